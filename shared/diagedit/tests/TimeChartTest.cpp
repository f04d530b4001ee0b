#include "Canvas.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "uTimeChart.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace TimeChartTest_impl {

class TimeChartPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image = QImage(500, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        form = std::make_unique<TForm>();
        lbl = new TLabel(form.get());
        lbl->SetParent(form.get());
        lbl2 = new TLabel(form.get());
        lbl2->SetParent(form.get());
        chart = std::make_unique<DiagEdit::TTimeChart>(&image);
    }

    void TearDown() override
    {
        chart.reset();
        form.reset();
    }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    void Prepare() { chart->PrepareRectArea(12, 10, 60, 20, 400, 200, lbl, QStringLiteral("t, c"), clWhite, false); }
    bool Dark(int x, int y) const { return At(x, y).lightness() < 128; }
    // Any dark pixel of img in row y from x0 to x1.
    static bool DarkInRow(const QImage& img, int y, int x0, int x1)
    {
        for (int x = x0; x <= x1; ++x)
            if (img.pixelColor(x, y).lightness() < 128) return true;
        return false;
    }

    QImage image;
    std::unique_ptr<TForm> form;
    TLabel* lbl = nullptr;
    TLabel* lbl2 = nullptr;
    std::unique_ptr<DiagEdit::TTimeChart> chart;
};

} // namespace TimeChartTest_impl

using TimeChartTest_impl::TimeChartPage;

TEST_F(TimeChartPage, AxesArrowheadCaptionAndLabel)
{
    Prepare();
    EXPECT_EQ(At(70, 100), QColor(Qt::black));
    EXPECT_EQ(At(300, 210), QColor(Qt::black));
    EXPECT_EQ(At(66, 28), QColor(Qt::white)); // no arrowhead on the vertical axis
    EXPECT_EQ(At(450, 205), QColor(Qt::black));
    EXPECT_EQ(At(455, 207), QColor(Qt::black));
    EXPECT_EQ(At(450, 215), QColor(Qt::black));

    // The caption: its right end at the area's right edge, its top at the area's bottom.
    int minX = 500, maxX = -1, minY = 500;
    for (int y = 215; y < 260; ++y)
        for (int x = 300; x < 500; ++x)
            if (y > 216 && Dark(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
            }
    EXPECT_LE(maxX, 460);
    EXPECT_GE(maxX, 450);
    EXPECT_GE(minY, 220);

    EXPECT_EQ(lbl->BoundsRect(), QRect(0, 20, 60, 200));
    EXPECT_TRUE(lbl->Visible());
    EXPECT_FALSE(lbl->AutoSize());
    EXPECT_TRUE(lbl->WordWrap());
    EXPECT_EQ(lbl->Layout(), Vcl::tlCenter);
}

TEST_F(TimeChartPage, FillsSpansAndDrawsLines)
{
    Prepare();
    chart->FillBetweenLines(5, 80, 50, clRed);
    for (const QPoint p : {QPoint(80, 150), QPoint(379, 150), QPoint(200, 111), QPoint(200, 208)})
        EXPECT_EQ(At(p.x(), p.y()), QColor(Qt::red)) << p.x() << "," << p.y();
    EXPECT_NE(At(79, 150), QColor(Qt::red));
    EXPECT_NE(At(380, 150), QColor(Qt::red));
    EXPECT_EQ(At(200, 110), QColor(Qt::black));
    EXPECT_EQ(chart->Canvas()->Brush()->Color(), clWhite);

    chart->PaintLines({0, 50, 100}, 1, psDash);
    for (int x : {60, 260, 460}) {
        int dark = 0;
        for (int y = 21; y < 100; ++y)
            dark += Dark(x, y) ? 1 : 0;
        EXPECT_GT(dark, 10) << x;
        EXPECT_LT(dark, 79) << x; // dashed, not solid
    }
}

TEST_F(TimeChartPage, SpansWithAndWithoutTextOrLines)
{
    Prepare();
    // Without a text colour: no dimension line between the span's edges at its height.
    chart->ShowRectWithArrow(10, 30, 20, 60, clRed, clNone, QStringLiteral("T1"), true, 1, psSolid);
    EXPECT_EQ(At(140, 100), QColor(Qt::white));
    EXPECT_TRUE(Dark(100, 60)); // the span's left line
    // Without lines: fill and text only.
    chart->ShowRectWithArrow(50, 70, 20, 60, clRed, clBlue, QStringLiteral("T2"), false, 1, psSolid);
    EXPECT_EQ(At(300, 100), QColor(Qt::blue));
    EXPECT_EQ(At(260, 60), QColor(Qt::white));
    EXPECT_EQ(chart->Canvas()->Pen()->Color(), clBlack);
}

TEST_F(TimeChartPage, ShiftMovesTheAreaAndOddMarginsHalveDown)
{
    Prepare();
    chart->ShiftRectArea(0, 240, 0, 0, lbl2, QString(), true);
    EXPECT_EQ(chart->Area(), QRect(60, 260, 400, 200));
    EXPECT_EQ(lbl2->BoundsRect(), QRect(0, 260, 60, 200));
    // The arrowhead's two strokes half way down, either side of the axis.
    EXPECT_TRUE(DarkInRow(image, 265, 66, 68));
    EXPECT_TRUE(DarkInRow(image, 265, 72, 74));

    QImage odd(200, 200, QImage::Format_RGB32);
    odd.fill(Qt::white);
    DiagEdit::TTimeChart c(&odd);
    c.PrepareRectArea(12, 9, 20, 20, 100, 100, lbl, QString(), clWhite, true);
    // Margin 9: the arrowhead of the vertical axis spans 4 either side of it.
    EXPECT_TRUE(DarkInRow(odd, 28, 24, 26));
    EXPECT_TRUE(DarkInRow(odd, 28, 32, 34));
    EXPECT_FALSE(DarkInRow(odd, 28, 15, 23));
    EXPECT_FALSE(DarkInRow(odd, 28, 35, 40));
}
