#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage WhiteImage()
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

bool Black(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

TEST(Canvas, PixelRulesOnAnImage)
{
    QImage img = WhiteImage();
    TCanvas c(&img);
    int changes = 0;
    c.OnChange = [&] { ++changes; };
    c.MoveTo(2, 2);
    c.LineTo(10, 2); // leaves out its end point
    EXPECT_TRUE(Black(img, 2, 2));
    EXPECT_TRUE(Black(img, 9, 2));
    EXPECT_FALSE(Black(img, 10, 2));
    EXPECT_EQ(c.PenPos(), QPoint(10, 2));
    c.MoveTo(30, 2);
    c.LineTo(30, 10);
    EXPECT_TRUE(Black(img, 30, 9));
    EXPECT_FALSE(Black(img, 30, 10));

    c.Brush()->SetColor(clRed);
    c.Rectangle(5, 10, 15, 20); // outline on 5..14 x 10..19, filled inside
    EXPECT_TRUE(Black(img, 5, 10));
    EXPECT_TRUE(Black(img, 14, 19));
    EXPECT_FALSE(Black(img, 15, 19));
    EXPECT_FALSE(Black(img, 14, 20));
    EXPECT_EQ(img.pixelColor(10, 15), QColor(Qt::red));

    c.Brush()->SetColor(clBlue);
    c.FillRect(QRect(20, 20, 5, 5)); // 20..24
    EXPECT_EQ(img.pixelColor(24, 24), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(25, 24), QColor(Qt::white));
    EXPECT_EQ(changes, 4);
}

TEST(Canvas, WidgetDrawsOnlyInsideItsPaint)
{
    TForm form;
    form.SetBounds(0, 0, 100, 100);
    auto* shape = new TShape(&form);
    shape->SetParent(&form);
    shape->SetBounds(10, 10, 40, 40);
    form.Show();
    int changes = 0;
    shape->Canvas()->OnChange = [&] { ++changes; };
    shape->Canvas()->Rectangle(0, 0, 10, 10); // outside a paint: nothing drawn, a repaint asked
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shape->Canvas()->Handle(), shape);
    // Pen and brush changed while painting ask for no further paint: the shape paints once.
    QApplication::processEvents();
    const QImage img = shape->grab().toImage();
    EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::white)); // the default white brush
}
