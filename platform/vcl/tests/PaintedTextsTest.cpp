#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "QBPanel.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QStringList Shown(const QObject& O)
{
    return O.property("PaintedTexts").toStringList();
}

} // namespace

// A diagram draws with canvases of its own on the panel's image: the panel tells what they wrote, the
// relay's values apart, once per text however often the diagram is drawn again, and nothing after the
// image was cleared or replaced by a resize.
TEST(PaintedTexts, APanelTellsWhatTheCanvasesOnItsImageWrote)
{
    TForm form;
    auto* panel = new TQBPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 100);
    {
        TCanvas element(panel->Handle());
        TCanvas other(panel->Handle());
        for (int pass = 0; pass < 2; ++pass) {
            element.TextOut(5, 5, QStringLiteral("Pick-up"));
            other.TextOut(5, 30, QStringLiteral("12.5"), PaintedTexts::TKind::Data);
            QPainter p(panel->Handle());
            p.drawText(5, 60, QStringLiteral("Relay on"));
            p.end();
            PaintedTexts::Record(panel->Handle(), QStringLiteral("Relay on"));
        }
    }
    EXPECT_EQ(Shown(*panel), QStringList({QStringLiteral("Pick-up"), QStringLiteral("Relay on")}));
    EXPECT_EQ(PaintedTexts::DataOf(panel->Image()), QStringList{QStringLiteral("12.5")});
    panel->ClearImage();
    EXPECT_TRUE(Shown(*panel).isEmpty());
    EXPECT_TRUE(PaintedTexts::DataOf(panel->Image()).isEmpty());
    panel->Canvas()->TextOut(0, 0, QStringLiteral("Drop-out"));
    panel->SetBounds(0, 0, 300, 120);
    EXPECT_TRUE(Shown(*panel).isEmpty());
}

// An image drawn elsewhere and handed to an image control carries its texts there; the picture's stored
// form and its file do not carry them.
TEST(PaintedTexts, AnImageCarriesItsTextsToTheControlButNotIntoItsFile)
{
    QImage drawn(60, 60, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    TCanvas(&drawn).TextOut(1, 1, QStringLiteral("90"));
    TImage image;
    image.Picture()->SetImage(drawn.copy());
    EXPECT_EQ(Shown(image), QStringList{QStringLiteral("90")});

    TPicture restored;
    restored.SetData(image.Picture()->Data());
    EXPECT_TRUE(PaintedTexts::Of(restored.Image()).isEmpty());
    EXPECT_EQ(restored.Image().pixel(30, 30), drawn.pixel(30, 30));

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PaintedTexts::Stripped(image.Picture()->Image()).save(&buffer, "PNG");
    EXPECT_FALSE(png.contains("PaintedTexts"));
}

// A paint box tells the texts of its last paint only.
TEST(PaintedTexts, APaintBoxTellsTheTextsOfItsLastPaint)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* box = new TPaintBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 200, 100);
    QString caption = QStringLiteral("Operate delay");
    box->SetOnPaint(TNotifyEvent([&](QObject*) {
        box->Canvas()->TextOut(2, 2, caption);
        box->Canvas()->TextOut(2, 30, QStringLiteral("0.50"), PaintedTexts::TKind::Data);
    }));
    form.Show();
    box->grab();
    EXPECT_EQ(Shown(*box), QStringList{caption});
    caption = QStringLiteral("Drop-out delay");
    box->grab();
    EXPECT_EQ(Shown(*box), QStringList{caption});
}
