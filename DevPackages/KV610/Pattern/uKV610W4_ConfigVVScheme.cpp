/*
 * Computes the geometry of the breaker-control scheme from the positions and sizes of the setting
 * boxes; it fills a layout and paints nothing. The on and blocking gates lead into EN, the off and
 * protection gates into OC, and both paths meet in ST, then go on to T and BK. Elements must be
 * placed in this order, because later ones take their position from the In and Out points of
 * earlier ones.
 */
#include "uKV610W4_ConfigVVScheme.h"

#include <algorithm>
#include <cmath>

namespace KV610Pattern {

namespace {

QPolygon W4Line(std::initializer_list<QPoint> Points)
{
    QPolygon p;
    for (const QPoint& q : Points) p << q;
    return p;
}

TSchemeBox W4GroupGate(const QRect& Group, int Inputs)
{
    // A group 100 high gets a gate 80 high, starting 10 below the group's top and 10 to its right.
    return SchemeElement(QRect(Group.left() + Group.width() + 10, Group.top() + 10, 40, Group.height() - 20), Inputs,
                         1, 20);
}

TSchemeBox W4Placed(const QSize& Size, int Inputs, int Outputs, int k, const QPoint& P)
{
    // The element is built at the origin because SchemePlaceBy gives it its final position from P
    // and connection k.
    return SchemePlaceBy(SchemeElement(QRect(QPoint(0, 0), Size), Inputs, Outputs, 15), k, true, P, 15);
}

} // namespace

TVVSchemeLayout LayoutVVSchemeW4(const TVVSchemeInput& In)
{
    TVVSchemeLayout s;
    const int W = In.Shem.width(), H = In.Shem.height();
    // With a main height of 600, a button bar of 40 and a top of 150 this is 400, which gives the
    // EM gate 16 inputs.
    s.ProtectHeight = In.MainHeight - In.BtnBarHeight - In.Protect.top() - 10;
    QRect protect = In.Protect;
    protect.setHeight(s.ProtectHeight);

    // Two controls count as one gate input, so eight controls give four.
    s.ON = W4GroupGate(In.VVOn, In.VVOnControls / 2);
    s.BL = W4GroupGate(In.Blocking, In.BlockingControls / 2);
    s.OFF = W4GroupGate(In.VVOff, In.VVOffControls / 2);
    s.EM = W4GroupGate(protect, s.ProtectHeight / 25);
    const QPoint onOut = s.ON.Out.value(0), blOut = s.BL.Out.value(0);
    s.EN = SchemeElement(QRect(onOut.x() + 20, (In.Blocking.top() + In.Blocking.height() - In.VVOn.top() - 80) / 2, 30, 80),
                         2, 1, 20);
    s.Lines << W4Line({onOut, s.EN.In[0]}) << W4Line({blOut, s.EN.In[1]});

    const QPoint offOut = s.OFF.Out.value(0), emOut = s.EM.Out.value(0);
    s.OC = W4Placed(QSize(30, 60), 2, 1, 0, QPoint(emOut.x(), emOut.y() - s.ProtectHeight / 3));
    s.Lines << W4Line({offOut, QPoint(offOut.x(), protect.top() / 2), QPoint(emOut.x(), protect.top() / 2), s.OC.In[0]});
    s.Dots << offOut;
    s.Lines << W4Line({s.OC.In[1], emOut});
    s.Dots << emOut;

    // At a protection height of 400 the anchor lies 140 below OC's output.
    s.ST = W4Placed(QSize(30, 60), 2, 1, 0,
                    QPoint(s.OC.Out[0].x(), s.OC.Out[0].y() + int(std::lround(0.35 * s.ProtectHeight))));
    const QPoint enOut = s.EN.Out[0];
    const QPoint C(s.ST.In[1].x(), H - 5);
    s.Lines << W4Line({enOut, QPoint(enOut.x(), H - 5), C, s.ST.In[1]});
    s.Dots << C;
    s.Lines << W4Line({s.OC.Out[0], s.ST.In[0]});

    // T is placed straight from ST's output, so no line is added between them.
    s.T = W4Placed(QSize(40, 84), 2, 1, 0, s.ST.Out[0]);
    const QPoint tOut = s.T.Out[0];
    s.Dots << tOut;
    s.Lines << W4Line({s.T.In[1], QPoint(C.x(), s.T.In[1].y())});
    s.Dots << QPoint(C.x(), s.T.In[1].y());

    s.BK = W4Placed(QSize(30, 60), 2, 1, 1, QPoint(tOut.x(), H - 20));
    s.Lines << W4Line({tOut, s.BK.In[0]});
    s.Lines << W4Line({C, QPoint(s.BK.In[1].x(), C.y()), s.BK.In[1]});

    // 70 wide with its input at W - 90; a wider text widens the box to the left, its right edge kept.
    const int boxWidth = std::max(70, In.TextWidth + 10);
    // The anchor takes its height from the source point; at W 800 and a text 100 wide the box is
    // 110 wide and anchored at x 670.
    const auto text = [&](int Height, QList<int> Entries, const QPoint& From) {
        TVVTextBox t{W4Placed(QSize(boxWidth, Height), 1, 0, 0, QPoint(W - 20 - boxWidth, From.y())), Entries};
        s.Lines << W4Line({From, t.Box.In[0]});
        s.Texts << t;
    };
    text(20, {0}, offOut);
    // Two entries share this box, hence twice the height of the others.
    text(40, {1, 2}, emOut);
    text(20, {3}, tOut);
    text(20, {4}, s.BK.Out[0]);
    return s;
}

} // namespace KV610Pattern
