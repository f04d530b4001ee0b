/*
 * Turns sizes and editor positions into the rectangles, pins and wires of a function's scheme.
 * SchemeElement fixes where pins end, SchemePlaceBy moves an element by one of them, and
 * LayoutDFScheme chains both from the logic element to the timer and its labels. The breaker
 * scheme uses the same helpers.
 */
#include "uKV610LNb_DFScheme.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace KV610Pattern {

int DFRound(double Value)
{
    return int(std::lround(Value));
}

// The step is an integer quotient, so the remainder gathers at the bottom: height 358 with 16
// inputs gives step 11, the first pin at 11 and the last at 341. A count of zero skips its loop
// and so never divides.
TSchemeBox SchemeElement(const QRect& Rect, int Inputs, int Outputs, int Pin)
{
    TSchemeBox e;
    e.Rect = Rect;
    const int h = Rect.height();
    const int right = Rect.left() + Rect.width();
    for (int i = 0; i < Inputs; ++i)
        e.In << QPoint(Rect.left() - Pin, Rect.top() + (2 * i + 1) * (h / (2 * Inputs)));
    for (int i = 0; i < Outputs; ++i)
        e.Out << QPoint(right + Pin, Rect.top() + (i + 1) * (h / (Outputs + 1)));
    return e;
}

// The element is rebuilt at its new place, so Pin must be the length E was made with. An index
// without a pin returns E unmoved.
TSchemeBox SchemePlaceBy(const TSchemeBox& E, int k, bool Input, const QPoint& P, int Pin)
{
    const QList<QPoint>& pins = Input ? E.In : E.Out;
    if (k < 0 || k >= pins.size()) return E;
    const QPoint shift = P - pins[k];
    return SchemeElement(E.Rect.translated(shift), int(E.In.size()), int(E.Out.size()), Pin);
}

TDFSchemeLayout LayoutDFScheme(const TDFSchemeInput& In)
{
    constexpr int r = TDFSchemeLayout::PinLength;
    TDFSchemeLayout s;
    const int n = int(In.InvCentreY.size());

    // A panel 400 high with a combo of 21 gives an element 358 high and 54 wide, its top at 41;
    // the combo is centred in the strip above, at 10.
    const int lh = DFRound(In.Panel.height() - 2.0 * In.ComboHeight);
    const int lw = DFRound(lh * 0.15);
    const int x0 = In.SignalLeft + In.SignalWidth;
    s.L = SchemeElement(QRect(x0 + 4 * r, In.Panel.height() - lh - 1, lw, lh), n, 1, r);
    s.Combo = QRect(s.L.Rect.left(), (s.L.Rect.top() - In.ComboHeight) / 2, lw, In.ComboHeight);

    for (int i = 0; i < n; ++i) {
        const QPoint pin = s.L.In[i];
        // Outer wires turn further right than middle ones, which keeps their vertical parts apart:
        // with 16 inputs, wire 0 turns at x0 + 52 and wire 8 at x0 + 20. The pins end at x0 + 60,
        // which up to 20 inputs do not pass.
        const int turn = x0 + (pin.x() - x0) / 3 + 2 * std::abs(n - 2 * i);
        QPolygon w;
        w << QPoint(x0, In.InvCentreY[i]) << QPoint(turn, In.InvCentreY[i]) << QPoint(turn, pin.y()) << pin;
        s.Wires << w;
    }

    const int dh = DFRound(0.1 * lh);
    const TSchemeBox d = SchemeElement(QRect(0, 0, DFRound(dh * 1.5), dh), 1, 1, r);
    s.D = s.L.Out.isEmpty() ? d : SchemePlaceBy(d, 0, true, s.L.Out[0], r);
    s.Edit = QRect(s.D.Rect.left() + 2, s.D.Rect.top() + (dh - In.EditHeight) / 2, s.D.Rect.width() - 4,
                   In.EditHeight);

    QRect label = s.D.Rect;
    label.setWidth(std::max(label.width(), In.LabelTextWidth + 10));
    s.Delayed = SchemePlaceBy(SchemeElement(label, 1, 0, r), 0, true, s.D.Out[0], r);
    // The copy keeps the same left edge, so both label pins share one x and the branch needs a
    // single corner.
    s.Start = SchemeElement(s.Delayed.Rect.translated(0, -2 * dh), 1, 0, r);
    const QPoint din = s.D.In[0];
    s.Branch << din << QPoint(din.x(), s.Start.In[0].y()) << s.Start.In[0];
    return s;
}

} // namespace KV610Pattern
