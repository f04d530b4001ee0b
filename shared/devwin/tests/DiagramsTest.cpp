// Logic-scheme elements and time lines painted onto a diagram panel's image, read back pixel by pixel,
// and the diagram frame's fixed aspect ratio.

#include "Canvas.h"
#include "Graphics.h"
#include "QBPanel.h"
#include "Spin.h"
#include "uFrmDiagram.h"
#include "uKVDiagrams.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QColor Px(const TQBPanel& Panel, int X, int Y)
{
    return Panel.Image().pixelColor(X, Y);
}

class Diagrams : public ::testing::Test
{
protected:
    Diagrams()
    {
        panel.SetBounds(0, 0, 400, 300);
        panel.SetColor(clWhite);
        panel.ClearImage();
    }
    TQBPanel panel;
};

TEST_F(Diagrams, PlacesConnectionsAndMovesByThem)
{
    TElIORect el(panel.Handle());
    el.SetRect(QRect(100, 40, 30, 60));
    el.SetInCount(3);
    el.SetOutCount(3);
    QList<int> in, out;
    for (const TIO& io : el.Inputs())
        in << io.P.y() - 40;
    for (const TIO& io : el.OutPuts())
        out << io.P.y() - 40;
    EXPECT_EQ(in, QList<int>({10, 30, 50}));
    EXPECT_EQ(out, QList<int>({15, 30, 45}));
    EXPECT_EQ(el.Inputs()[0].P.x(), 100 - el.DeltaWidth());
    EXPECT_EQ(el.OutPuts()[0].P.x(), 130 + el.DeltaWidth());

    const auto before = el.Inputs();
    el.SetInPosEx(2, 1, 0, 100);
    el.SetInPosEx(0, 5, 0, 100);
    EXPECT_EQ(el.Inputs()[1].P, before[1].P);

    el.LocateByIO(1, QPoint(20, 200), true);
    EXPECT_EQ(el.Inputs()[1].P, QPoint(20, 200));
    el.LocateByIO(2, QPoint(300, 100), false);
    EXPECT_EQ(el.OutPuts()[2].P, QPoint(300, 100));
    EXPECT_EQ(el.Rect().size(), QSize(30, 60));

    TElRect ratio(panel.Handle());
    ratio.SetRatio(2);
    ratio.SetRect(QRect(0, 0, 10, 40));
    EXPECT_EQ(ratio.Rect().width(), 80);
}

TEST_F(Diagrams, PaintsElementsOntoThePanelImage)
{
    TElLogical andEl(panel.Handle());
    andEl.ElType = etAnd;
    andEl.SetTextHeight(18);
    andEl.SetRect(QRect(100, 50, 60, 60));
    andEl.SetInCount(2);
    andEl.SetOutCount(1);
    andEl.SetInputType(0, itInversion);
    andEl.Paint();
    EXPECT_EQ(Px(panel, 130, 100), QColor(0xC0, 0xC0, 0xC0)); // silver inside, away from the sign
    EXPECT_EQ(Px(panel, 100, 105), QColor(Qt::black));        // the outline
    EXPECT_EQ(Px(panel, 159, 105), QColor(Qt::black));        // right edge at Right - 1
    // The inverted input: a white circle of radius TextHeight div 3 centred on the edge.
    const int y0 = andEl.Inputs()[0].P.y();
    EXPECT_EQ(Px(panel, 100 - 2, y0 - 2), QColor(Qt::white));
    EXPECT_EQ(Px(panel, 100 - 6, y0), QColor(Qt::black));
    EXPECT_EQ(Px(panel, 95, andEl.Inputs()[1].P.y()), QColor(Qt::black)); // a direct input's line
    // The "&" sign near (Left + Width div 4, Top + TextHeight div 4).
    int dark = 0;
    for (int x = 115; x < 130; ++x)
        for (int y = 54; y < 72; ++y)
            dark += Px(panel, x, y).lightness() < 100;
    EXPECT_GT(dark, 5);

    TELLamp lamp(panel.Handle());
    lamp.Radius = 20;
    lamp.Color = clRed;
    lamp.Paint(QPoint(300, 200));
    EXPECT_EQ(Px(panel, 300 + 10, 200 - 2), QColor(Qt::red));
    EXPECT_EQ(Px(panel, 300, 200).lightness() < 100, true); // the cross through the centre
    EXPECT_EQ(Px(panel, 300 + 8, 200 + 8).lightness() < 100, true);

    TJvSpinEdit edit(&panel);
    edit.SetParent(&panel);
    TElDelay delay(panel.Handle());
    delay.SetRect(QRect(200, 100, 80, 40));
    delay.Edit = &edit;
    delay.Paint();
    EXPECT_TRUE(delay.Rect().contains(edit.geometry()));
}

TEST_F(Diagrams, TrigerLettersSitInTheirQuarters)
{
    TElTriger tr(panel.Handle());
    tr.SetTextHeight(16);
    tr.SetRect(QRect(100, 100, 80, 80));
    tr.Paint();
    auto darkIn = [&](QRect R) {
        int n = 0;
        for (int x = R.left() + 2; x < R.right() - 1; ++x)
            for (int y = R.top() + 2; y < R.bottom() - 1; ++y)
                n += Px(panel, x, y).lightness() < 100 && x != 140 && y != 140;
        return n;
    };
    EXPECT_GT(darkIn(QRect(100, 100, 40, 40)), 5); // S
    EXPECT_GT(darkIn(QRect(100, 140, 40, 40)), 5); // R
    EXPECT_GT(darkIn(QRect(140, 100, 40, 25)), 5); // T near the top of the right half
    EXPECT_EQ(darkIn(QRect(142, 135, 36, 40)), 0); // nothing low in the right half
    EXPECT_EQ(Px(panel, 140, 170), QColor(Qt::black)); // the middle line
}

TEST_F(Diagrams, TimeLineDrawsPercentLinesAndFills)
{
    TTimeLine line(panel.Handle());
    line.Rect = QRect(50, 50, 200, 200);
    line.SetDeltaWidth(10);
    line.PaintLines({0, 50, 100});
    for (int x : {50, 150, 250}) {
        int dark = 0;
        for (int y = 50; y < 250; ++y)
            dark += Px(panel, x, y).lightness() < 100;
        EXPECT_GT(dark, 60) << x;
        EXPECT_LT(dark, 200) << x; // dashed
    }
    EXPECT_EQ(Px(panel, 100, 150), QColor(Qt::white));

    line.FillBetwinLine(10, 30, 50, clRed);
    // From Left + 20 to Left + 60, the band above the axis 100 px high.
    EXPECT_EQ(Px(panel, 70, 200), QColor(Qt::red));
    EXPECT_EQ(Px(panel, 109, 200), QColor(Qt::red));
    EXPECT_EQ(Px(panel, 110, 200), QColor(Qt::white));
    EXPECT_EQ(Px(panel, 69, 200), QColor(Qt::white));

    line.Paint();
    EXPECT_EQ(Px(panel, 60, 120), QColor(Qt::black)); // the Y axis at Left + DW
    EXPECT_EQ(Px(panel, 200, 240), QColor(Qt::black)); // the X axis at Bottom - DW
}

TEST(DiagramFrame, KeepsThePanelsRatioCentred)
{
    TfrmDiagram frame;
    EXPECT_EQ(frame.pnl->geometry().size(), QSize(401, 241));
    frame.resize(800, 300);
    frame.FitPanel();
    EXPECT_EQ(frame.pnl->geometry(), QRect(151, 1, 497, 298));
    EXPECT_EQ(frame.pnl->Image().size(), QSize(497, 298));
}

} // namespace
