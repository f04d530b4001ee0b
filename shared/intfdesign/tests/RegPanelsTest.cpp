/*
 * Renders panel controls into images and reads single pixels back, so painting is judged by the
 * colours that come out. The stream hook, the bitmap list and the background request are tested
 * through recorded calls and lookups, where the order and number of calls count. The last test
 * sets a design owner that outlives the call, so it has to take it back before its own window goes
 * away.
 */
#include "PictureTestSupport.h"
#include "TestControls.h"
#include "uRegCommon.h"
#include "uRegPanels.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace RegPanelsTest_impl {

QImage Grab(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    // No test paints with magenta, so a pixel the widget left alone cannot pass for an expected
    // colour.
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

// Records the stream hook's flags.
class THookedPanel : public TRegImagePanel
{
public:
    QList<int> Flags;

protected:
    void StreamProc(QIODevice*, int f) override { Flags << f; }
};

} // namespace RegPanelsTest_impl

TEST(RegPanels, CanvasPanelFramesKeepClearOfChildrenAndSitInside)
{
    TCanvasPanel panel;
    panel.SetBounds(0, 0, 40, 30);
    panel.SetColor(clWhite);
    panel.SetFrameColor(clRed);
    panel.SetFrameWidth(3);
    panel.SetFrame(TCanvasPanel::feLeft | TCanvasPanel::feTop);
    // A framed side is padded by the frame width plus one, 3 + 1 = 4, which keeps aligned children
    // off the line; an unframed side stays at 0.
    EXPECT_EQ(panel.Padding()->Left(), 4);
    EXPECT_EQ(panel.Padding()->Top(), 4);
    EXPECT_EQ(panel.Padding()->Right(), 0);
    int painted = 0;
    panel.SetOnPaint(TNotifyEvent([&](QObject*) { ++painted; }));
    const QImage grab = RegPanelsTest_impl::Grab(panel);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(grab.pixelColor(2, 15), QColor(Qt::red)) << "the left line, 2 pixels in";
    EXPECT_EQ(grab.pixelColor(20, 2), QColor(Qt::red)) << "the top line";
    EXPECT_EQ(grab.pixelColor(20, 15), QColor(Qt::white));
    EXPECT_EQ(grab.pixelColor(38, 15), QColor(Qt::white)) << "no right frame";
}

TEST(RegPanels, GraphicPanelShowsItsPictureOrItsColour)
{
    TRegGfxPnl panel;
    panel.SetBounds(0, 0, 20, 20);
    panel.SetColor(clYellow);
    panel.SetFrame(TCanvasPanel::feLeft);
    EXPECT_EQ(RegPanelsTest_impl::Grab(panel).pixelColor(0, 10), QColor(Qt::yellow)) << "the fill covers the line";
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    panel.SetGraphic(green);
    QImage grab = RegPanelsTest_impl::Grab(panel);
    EXPECT_EQ(grab.pixelColor(1, 1), QColor(Qt::green)) << "at (0, 0) in its own size";
    EXPECT_NE(grab.pixelColor(10, 10), QColor(Qt::green));
    // In its own size the 4x4 picture stops well short of (10, 10). With auto size it fills the
    // 20x20 panel and so reaches (18, 18).
    panel.SetAutoSize(true);
    grab = RegPanelsTest_impl::Grab(panel);
    EXPECT_EQ(grab.pixelColor(18, 18), QColor(Qt::green)) << "stretched";
    EXPECT_NE(panel.GetHashID(), 0);
}

TEST(RegPanels, StreamHookFlags)
{
    RegPanelsTest_impl::THookedPanel panel;
    QBuffer stream;
    stream.setData(PictureTestPng(Qt::green));
    stream.open(QIODevice::ReadWrite);
    EXPECT_TRUE(panel.LoadPicture(&stream, 0));
    // A load that works calls the hook twice, with 10 and then 18. Given a null stream, the first
    // call still comes but the second does not.
    EXPECT_EQ(panel.Flags, (QList<int>{10, 18}));
    EXPECT_EQ(panel.Graphic().width(), 4);

    panel.Flags.clear();
    EXPECT_FALSE(panel.LoadPicture(nullptr, 0));
    EXPECT_EQ(panel.Flags, QList<int>{10});

    panel.Flags.clear();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    EXPECT_TRUE(panel.SavePicture(&out, false));
    EXPECT_EQ(panel.Flags, (QList<int>{12, 20}));
    EXPECT_GT(out.size(), 0);

    panel.Flags.clear();
    panel.ClearPicture();
    EXPECT_EQ(panel.Flags, QList<int>{17});
    // Flags is not cleared before this save, so the lone 17 from ClearPicture must still be the
    // whole list.
    EXPECT_FALSE(panel.SavePicture(&out, false));
    EXPECT_EQ(panel.Flags, QList<int>{17}) << "nothing to save calls nothing";
}

TEST(RegPanels, BitmapListByKeyOrNameWithoutCase)
{
    TRegBmpList list;
    QImage a(1, 1, QImage::Format_ARGB32), b(2, 2, QImage::Format_ARGB32), c(3, 3, QImage::Format_ARGB32);
    list.AddBitmap("$K1", "Feeder", a);
    list.AddBitmap("$k2", "feeder", b); // a taken name: only the key is new
    list.AddBitmap("$K1", "Other", c);  // a taken key: only the name is new
    // Text that starts with $ is looked up as a key, other text as a name: "k1" finds nothing
    // although "$K1" exists. "FEEDER" gives width 1 because the second add could not take over the
    // name.
    struct
    {
        const char* text;
        int width; // 0: none
    } const cases[] = {{"$k1", 1}, {"$K2", 2}, {"FEEDER", 1}, {"other", 3}, {"", 0}, {"$nope", 0}, {"k1", 0}};
    for (const auto& k : cases)
        EXPECT_EQ(list.GetBitmap(k.text).width(), k.width) << k.text;
    EXPECT_EQ(list.Count(), 2);
    list.ClearAll();
    EXPECT_TRUE(list.GetBitmap("Feeder").isNull());
}

TEST(RegPanels, ImagePanelAsksForItsBackgroundOncePerTarget)
{
    TTestDeviceWindow window(0x00340002);
    SetDesignOwner(&window);
    TPictureTestHost host;
    host.Images.insert("back", PictureTestPng(Qt::blue, 5));
    SetDefEditIntfEvent([&host](TObject* o, int c) { host(o, c); });

    TRegImgPnl panel;
    panel.SetTargetStr("back");
    panel.SetTargetStr("back");
    // Setting the same target again must not ask the host a second time, hence one log entry for
    // two calls.
    EXPECT_EQ(host.Log, QStringList{"404:back"});
    ASSERT_NE(panel.Picture(), nullptr);
    EXPECT_EQ(panel.Picture()->Width(), 5);
    EXPECT_EQ(panel.GetTargetName(), "back name");
    panel.SetTargetStr("missing");
    EXPECT_EQ(panel.Picture()->Width(), 5) << "a missing image keeps the picture";
    panel.SetTargetStr("");
    EXPECT_TRUE(panel.Picture()->Empty());

    TSimpleImage image;
    EXPECT_NE(image.GetHashID(), 0);
    // The window is a local, so the owner is reset while it still exists.
    SetDesignOwner(nullptr);
    RemoveWorkInfo(-1);
}
