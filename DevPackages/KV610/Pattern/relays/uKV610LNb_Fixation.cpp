/*
 * Draws the block scheme of a latching LED, worked out anew from the frame's size on every call of
 * Layout. Positions flow from left to right: the two buttons fix their gates, the gates fix the
 * trigger, and the trigger with the colour combo fixes the two output gates and the LED. Each
 * element is therefore recorded before the next one reads its pins.
 */
#include "uKV610LNb_Fixation.h"

#include "StdCtrls.h"

namespace KV610Pattern {

TfrmFixation::TfrmFixation(QObject* AOwner) : TVDLedScheme(AOwner, 449, 281)
{
    SetName(QStringLiteral("frmFixation"));
    SetTag(1);
    btnReset = NewButton(QStringLiteral("btnReset"), QStringLiteral("Назначение на сброс"));
}

TSchemeLayout TfrmFixation::Layout(int W, int H) const
{
    TSchemeLayout L;
    if (W <= 0 || H <= 0) return L;
    L.Drawn = true;
    L.U = W / 11;
    L.P = H / 11;
    L.T = H / 25;
    // All distances are whole parts of the size. At 449 by 281, u is 40, p is 25 and q is 6, so
    // the first button is 48 wide and 50 high and the second starts at 100.
    const int q = L.U / 6, u = L.U, p = L.P;
    L.R = 3 * q;
    TSchemeBuilder B(L, L.T, 3 * q);
    const QRect btn(u, p, RoundEven(8.0 * q), 2 * p);
    const QRect reset(btn.left(), btn.top() + btn.height() + p, btn.width(), btn.height());
    B.Control(QStringLiteral("btnVDFunction"), btn, L.T);
    B.Control(QStringLiteral("btnReset"), reset, L.T);
    const auto gate = [&](const QString& Name, int Top) {
        TElIORect* g =
            B.Make(TSchemeKind::Logical, btn.left() + btn.width() + 3 * q, Top, btn.height(), 0.4, 3, 1);
        g->AllInputsType(itArrow);
        return B.Record(Name, g);
    };
    const TSchemeElement G1 = gate(QStringLiteral("G1"), btn.top());
    const TSchemeElement G2 = gate(QStringLiteral("G2"), reset.top());
    const int cbbTop = RoundEven(2.0 * p) + reset.top() + reset.height();
    PlaceCombo(B, L, cbbTop, btn.left(), G1.Rect.left() + G1.Rect.width(), q);
    const TControlPlace combo = L.Controls.value(QStringLiteral("cbb"));
    TElIORect* t = B.Make(TSchemeKind::Triger, 0, 0, 3 * p, 0.4, 2, 1);
    B.Place(t, 0, QPoint(G1.Out().x() + 2 * u, G1.Out().y()), true);
    const TSchemeElement T = B.Record(QStringLiteral("T"), t);
    // The trigger is cleared by G2 and not G1, so when set and reset are active together the set
    // wins. The gate is placed with its output on the trigger's second input, so no line joins
    // them.
    TElIORect* a = B.Make(TSchemeKind::Logical, 0, 0, 2 * p, 0.4, 2, 1);
    static_cast<TElLogical*>(a)->ElType = etAnd;
    a->SetInputType(0, itInversion);
    B.Place(a, 0, T.In(1), false);
    const TSchemeElement A = B.Record(QStringLiteral("A"), a);
    B.Line({A.In(0), QPoint(A.In(0).x(), G1.Out().y())});
    B.Dot(QPoint(A.In(0).x(), G1.Out().y()));
    B.Line({G1.Out(), T.In(0)});
    B.Line({A.In(1), QPoint(A.In(1).x(), G2.Out().y()), G2.Out()});
    const int cbbMid = combo.Rect.top() + combo.Rect.height() / 2;
    // Both output gates take the trigger and the colour bit, but this one inverts the bit: at 0 it
    // passes the trigger, at 1 the gate above does. They are never on together.
    TElIORect* ar = B.Make(TSchemeKind::Logical, 0, 0, btn.height(), 0.4, 2, 1);
    static_cast<TElLogical*>(ar)->ElType = etAnd;
    ar->SetInputType(1, itInversion);
    B.Place(ar, 1, QPoint(T.Out().x() + 4 * q, cbbMid), true);
    const TSchemeElement AR = B.Record(QStringLiteral("AR"), ar);
    TElIORect* ag = B.Make(TSchemeKind::Logical, 0, 0, btn.height(), 0.4, 2, 1);
    static_cast<TElLogical*>(ag)->ElType = etAnd;
    B.Place(ag, 0, QPoint(AR.In(0).x(), AR.Rect.top() - ag->Rect().height() - p), true);
    const TSchemeElement AG = B.Record(QStringLiteral("AG"), ag);
    B.Line({QPoint(combo.Rect.left() + combo.Rect.width(), cbbMid), AR.In(1)});
    B.Line({AG.In(0), AR.In(1)});
    B.Dot(AR.In(1));
    const QPoint P(AR.In(0).x() - 3 * q, AG.In(1).y());
    B.Line({AR.In(0), QPoint(P.x(), AR.In(0).y()), P});
    B.Dot(P);
    B.Line({P, QPoint(P.x(), T.Out().y()), T.Out()});
    B.Line({P, AG.In(1)});
    AddLed(L, AG.Out().x(), AG, AR);
    return L;
}

} // namespace KV610Pattern
