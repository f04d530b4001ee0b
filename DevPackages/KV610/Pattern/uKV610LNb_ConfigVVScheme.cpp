/*
 * Places the breaker-control drawing from left to right, deriving each element from pins already
 * placed, so the order of statements in LayoutVVScheme is also their order of dependency. The
 * later elements are put down by one input pin through Placed, which lets pin ends coincide or
 * line up and keeps the joining wires straight. All state is local to one call, so equal inputs
 * give equal layouts.
 */
#include "uKV610LNb_ConfigVVScheme.h"

#include <algorithm>

namespace KV610Pattern {

namespace {

QPolygon VVLine(std::initializer_list<QPoint> Points)
{
    QPolygon p;
    for (const QPoint& q : Points) p << q;
    return p;
}

// QRect::bottom() is top + height - 1, one pixel short of the edge wanted here: top 10 and height
// 20 give 30, not 29. VVRight does the same for the right edge.
int VVBottom(const QRect& R)
{
    return R.top() + R.height();
}

int VVRight(const QRect& R)
{
    return R.left() + R.width();
}

// The gate that collects a group box: 40 wide, 20 shorter than the box, beside it.
TSchemeBox GroupGate(const QRect& Group, int Inputs)
{
    return SchemeElement(QRect(VVRight(Group) + 10, Group.top() + 10, 40, Group.height() - 20), Inputs, 1, 20);
}

// Builds the element at the origin, then shifts it until pin k ends at P. Both calls must use the
// same pin length, 15, or the pin would miss P.
TSchemeBox Placed(const QSize& Size, int Inputs, int Outputs, int k, bool Input, const QPoint& P)
{
    return SchemePlaceBy(SchemeElement(QRect(QPoint(0, 0), Size), Inputs, Outputs, 15), k, Input, P, 15);
}

} // namespace

TVVSchemeLayout LayoutVVScheme(const TVVSchemeInput& In)
{
    TVVSchemeLayout s;
    const int W = In.Shem.width(), H = In.Shem.height();
    s.ProtectHeight = In.MainHeight - In.BtnBarHeight - In.Protect.top() - 10;
    QRect protect = In.Protect;
    protect.setHeight(s.ProtectHeight);

    // Two child controls count as one input, and the integer division drops an odd one: 9 controls
    // give 4 inputs.
    s.ON = GroupGate(In.VVOn, In.VVOnControls / 2);
    s.BL = GroupGate(In.Blocking, In.BlockingControls / 2);
    s.OFF = GroupGate(In.VVOff, In.VVOffControls / 2);
    // One input for each full 25 pixels of the recomputed box height: 250 gives 10.
    s.EM = GroupGate(protect, s.ProtectHeight / 25);

    const QPoint onOut = s.ON.Out.value(0), blOut = s.BL.Out.value(0);
    // The offset of 20 equals the pin length, so the inputs end at onOut.x() and the wire from ON
    // is vertical.
    s.EN = SchemeElement(QRect(onOut.x() + 20, (VVBottom(In.Blocking) - In.VVOn.top() - 80) / 2, 30, 80), 2, 1, 20);
    s.Lines << VVLine({onOut, s.EN.In[0]}) << VVLine({blOut, s.EN.In[1]});

    const QPoint offOut = s.OFF.Out.value(0), emOut = s.EM.Out.value(0);
    s.OC = Placed(QSize(30, 60), 2, 1, 0, true, QPoint(offOut.x(), offOut.y() + 30));
    s.Lines << VVLine({offOut, QPoint(offOut.x(), protect.top() / 2), QPoint(emOut.x(), protect.top() / 2),
                       s.OC.In[0]});
    s.Dots << offOut;
    s.Lines << VVLine({s.OC.In[1], emOut});
    const QPoint J(s.OC.In[1].x(), s.OC.In[1].y() + 30);
    s.Dots << J;

    s.ST = Placed(QSize(30, 60), 2, 1, 0, true, QPoint(s.OC.Out[0].x(), s.OC.Out[0].y() + 78));
    const QPoint enOut = s.EN.Out[0];
    const QPoint C(s.ST.In[1].x() - 30 / 2, H - 5);
    s.Lines << VVLine({enOut, QPoint(enOut.x(), H - 5), C, QPoint(C.x(), s.ST.In[1].y()), s.ST.In[1]});
    s.Dots << C;
    s.Lines << VVLine({s.OC.Out[0], s.ST.In[0]});

    s.T = Placed(QSize(40, 84), 2, 1, 0, true, s.ST.Out[0]);
    const QPoint tOut = s.T.Out[0];
    s.Dots << tOut;
    s.Lines << VVLine({s.T.In[1], QPoint(C.x(), s.T.In[1].y())});
    s.Dots << QPoint(C.x(), s.T.In[1].y());

    s.BK = Placed(QSize(30, 60), 2, 1, 1, true, QPoint(s.ST.In[0].x(), H - 60));
    s.Lines << VVLine({tOut, QPoint(tOut.x(), tOut.y() + 63), QPoint(s.BK.In[0].x(), tOut.y() + 63), s.BK.In[0]});
    s.Lines << VVLine({C, QPoint(s.BK.In[1].x(), C.y()), s.BK.In[1]});
    const QPoint P = s.BK.Out[0];

    const int boxWidth = std::max(70, In.TextWidth + 10);
    const auto text = [&](int Height, QList<int> Entries, int Y, const QPoint& From) {
        // The pin is 15 long, so the box's right edge stays at W - 5 whatever its width: with W
        // 800 and width 100 the pin ends at 680 and the box spans 695 to 795.
        TVVTextBox t{Placed(QSize(boxWidth, Height), 1, 0, 0, true, QPoint(W - 20 - boxWidth, Y)), Entries};
        s.Lines << VVLine({From, t.Box.In[0]});
        s.Texts << t;
    };
    text(20, {0}, offOut.y(), offOut);
    text(40, {1, 2}, J.y(), J);
    text(20, {3}, tOut.y(), tOut);

    // Hung by its second input, 42 above P; the first input then lies 72 above P, and the button
    // is centred on that height with its right edge at the pin.
    s.K1 = Placed(QSize(15, 60), 2, 1, 1, true, QPoint(P.x() + 60, P.y() - 42));
    s.Dots << P;
    const QPoint k1In0 = s.K1.In[0];
    s.Button = QRect(k1In0.x() - In.Button.width(), k1In0.y() - In.Button.height() / 2, In.Button.width(),
                     In.Button.height());
    const int buttonMid = s.Button.top() + In.Button.height() / 2;
    s.Lines << VVLine({P, QPoint(P.x(), buttonMid), QPoint(s.Button.left(), buttonMid)});
    // K2 has K1's size and input x, so both outputs share one x and the wire from K2 up to OUT is
    // vertical.
    s.K2 = Placed(QSize(15, 60), 2, 1, 0, true, QPoint(s.K1.In[1].x(), P.y()));
    s.Dots << s.K2.In[1];
    s.Switch = QRect(s.K2.In[1].x() - DFRound(1.1 * In.Switch.width()), H - DFRound(1.1 * In.Switch.height()),
                     In.Switch.width(), In.Switch.height());
    s.Lines << VVLine({P, s.K2.In[0]}) << VVLine({s.K2.In[1], s.K1.In[1]});
    const int switchMid = s.Switch.top() + In.Switch.height() / 2;
    s.Lines << VVLine({QPoint(VVRight(s.Switch), switchMid), QPoint(s.K1.In[1].x(), switchMid), s.K1.In[1]});

    s.OUT = Placed(QSize(15, 60), 2, 1, 0, true, s.K1.Out[0]);
    s.Lines << VVLine({s.K2.Out[0], s.OUT.In[1]});
    text(20, {4}, s.OUT.Out[0].y(), s.OUT.Out[0]);
    return s;
}

} // namespace KV610Pattern
