// The geometry of the DF and breaker-control schemes, computed without painting, checked against the
// element rules of the diagram library.

#include "QBPanel.h"
#include "uKV610LNb_ConfigVVScheme.h"
#include "uKV610LNb_ConfigVV_KC.h"
#include "uKV610LNb_DFScheme.h"
#include "uKVDiagrams.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace KV610Pattern;

namespace {

TDFSchemeInput DFPanel353()
{
    TDFSchemeInput in;
    in.Panel = QSize(353, 400);
    in.SignalLeft = 0;
    in.SignalWidth = 154;
    in.ComboHeight = 21;
    in.EditHeight = 21;
    for (int i = 0; i < 16; ++i) in.InvCentreY << 20 + 24 * i;
    return in;
}

TEST(KV610LNbSchemeLayout, TheDFElementTimerAndWiresOfA353By400Panel)
{
    const TDFSchemeLayout s = LayoutDFScheme(DFPanel353());
    EXPECT_EQ(s.L.Rect, QRect(234, 41, 54, 358));
    ASSERT_EQ(s.L.In.size(), 16);
    EXPECT_EQ(s.L.In[0], QPoint(214, 52));
    EXPECT_EQ(s.L.In[9], QPoint(214, 250));
    EXPECT_EQ(s.L.Out.value(0), QPoint(308, 220));
    EXPECT_EQ(s.Combo, QRect(234, 10, 54, 21));
    EXPECT_EQ(s.D.Rect, QRect(328, 202, 54, 36));
    // The vertical runs are staggered so that no two wires overlap.
    const struct { int Input, TurnX; } turns[] = {{0, 206}, {8, 174}, {15, 202}};
    for (const auto& t : turns) {
        const QPolygon& w = s.Wires[t.Input];
        EXPECT_EQ(w.first().x(), 154) << t.Input;
        EXPECT_EQ(w[1].x(), t.TurnX) << t.Input;
        EXPECT_EQ(w.last(), s.L.In[t.Input]) << t.Input;
    }
    // The timer editor inside the box; the start label twice its height above the delayed one.
    EXPECT_TRUE(s.D.Rect.contains(s.Edit.center()));
    EXPECT_EQ(s.Delayed.In.value(0), s.D.Out.value(0));
    EXPECT_EQ(s.Start.Rect.top(), s.Delayed.Rect.top() - 72);
    EXPECT_EQ(s.Branch.first(), s.D.In.value(0));
    EXPECT_EQ(s.Branch.last(), s.Start.In.value(0));
}

TEST(KV610LNbSchemeLayout, PinEndsAgreeWithTheDiagramElements)
{
    QImage img(400, 400, QImage::Format_RGB32);
    const TDFSchemeLayout s = LayoutDFScheme(DFPanel353());
    TElLogical L(&img);
    L.SetDeltaWidth(20);
    L.SetRect(s.L.Rect);
    L.SetInCount(16);
    L.SetOutCount(1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(L.Inputs()[i].P, s.L.In[i]) << i;
    EXPECT_EQ(L.OutPuts()[0].P, s.L.Out[0]);
}

TEST(KV610LNbSchemeLayout, BreakerGatesFollowTheirGroupsAndThePanel)
{
    TVVSchemeInput in;
    in.Shem = QSize(1200, 650);
    in.MainHeight = 680;
    in.BtnBarHeight = 30;
    in.VVOn = QRect(0, 0, 200, 190);
    in.Blocking = QRect(0, 200, 200, 90);
    in.VVOff = QRect(400, 0, 230, 140);
    in.Protect = QRect(400, 150, 230, 300);
    in.VVOnControls = 14;
    in.BlockingControls = 6;
    in.VVOffControls = 10;
    in.Button = QSize(51, 23);
    in.Switch = QSize(100, 21);
    const TVVSchemeLayout s = LayoutVVScheme(in);
    EXPECT_EQ(s.ProtectHeight, 680 - 30 - 150 - 10);
    EXPECT_EQ(s.ON.In.size(), 7);
    EXPECT_EQ(s.BL.In.size(), 3);
    EXPECT_EQ(s.OFF.In.size(), 5);
    EXPECT_EQ(s.EM.In.size(), s.ProtectHeight / 25);
    EXPECT_EQ(s.ON.Rect, QRect(210, 10, 40, 170));
    EXPECT_EQ(s.EN.Rect.topLeft(), QPoint(s.ON.Out[0].x() + 20, (290 - 80) / 2));
    // "КС" touches K1's first input; the switch stands 1.1 of its size left of K2's second input.
    EXPECT_EQ(s.Button.right() + 1, s.K1.In[0].x());
    EXPECT_EQ(s.Button.top(), s.K1.In[0].y() - 23 / 2);
    EXPECT_EQ(s.Switch.topLeft(), QPoint(s.K2.In[1].x() - 110, 650 - 23));
    EXPECT_EQ(s.K1.In[1], QPoint(s.BK.Out[0].x() + 60, s.BK.Out[0].y() - 42));
    EXPECT_EQ(s.OUT.In[0], s.K1.Out[0]);
    ASSERT_EQ(s.Texts.size(), 4);
    for (const TVVTextBox& t : s.Texts) EXPECT_EQ(t.Box.In[0].x(), 1200 - 90);
}

} // namespace

// The control-circuit dialog's fixed drawing: every element filled at its own place, the space between
// them left blank; the dialog as large as its drawing.
TEST(KV610LNbSchemeLayout, TheКСDrawingStandsAtItsFixedPlaces)
{
    TfrmConfigVV_KC dialog;
    dialog.CaptionAr = QStringList{QStringLiteral("Error")};
    dialog.show();
    QCoreApplication::processEvents();
    dialog.pnlMain->repaint();
    const QImage image = dialog.pnlMain->Image();
    ASSERT_EQ(image.size(), QSize(780, 375));
    const QColor fill(0xC0, 0xC0, 0xC0);
    // Inputs, the OR and AND gates, the latch, the last gates, the two outputs and the timer box.
    for (const QRect& r : {QRect(30, 30, 105, 30), QRect(30, 120, 105, 30), QRect(30, 180, 105, 30),
                           QRect(165, 105, 30, 120), QRect(255, 75, 30, 120), QRect(345, 90, 45, 180),
                           QRect(450, 90, 30, 120), QRect(540, 105, 30, 180), QRect(630, 135, 120, 30),
                           QRect(630, 225, 120, 30), QRect(270, 300, 150, 30)}) {
        EXPECT_EQ(image.pixelColor(r.right() - 3, r.bottom() - 3), fill) << r.x() << ' ' << r.y();
        EXPECT_NE(image.pixelColor(r.right() + 4, r.top() - 4), fill) << r.x() << ' ' << r.y();
    }
}
