/*
 * Lays out an LED scheme from left to right: the button, a three-input gate, two AND gates and the
 * LED. Each step takes its position from elements already recorded, so the order matters. The
 * gate's output and the combo's bit feed both AND gates, one of them through an inversion, so the
 * bit chooses the lamp.
 */
#include "uKV610LNb_VDPotential.h"

namespace KV610Pattern {

TfrmVDPotential::TfrmVDPotential(QObject* AOwner) : TVDLedScheme(AOwner, 401, 241)
{
    SetName(QStringLiteral("frmVDPotential"));
}

TSchemeLayout TfrmVDPotential::Layout(int W, int H) const
{
    TSchemeLayout L;
    if (W <= 0 || H <= 0) return L;
    L.Drawn = true;
    // A 401 × 241 panel gives U = 28, P = 24, T = 9 and q = 4; the button is then 32 wide and 72
    // high.
    L.U = W / 14;
    L.P = H / 10;
    L.T = H / 25;
    const int q = L.U / 6, u = L.U, p = L.P;
    L.R = 3 * q;
    TSchemeBuilder B(L, L.T, 3 * q);
    const QRect btn(u, p, RoundEven(8.0 * q), 3 * p);
    B.Control(QStringLiteral("btnVDFunction"), btn, L.T);
    TElIORect* g =
        B.Make(TSchemeKind::Logical, btn.left() + btn.width() + 3 * q, btn.top(), btn.height(), 0.4, 3, 1);
    g->AllInputsType(itArrow);
    // A copy stays valid while later records grow the Elements vector.
    const TSchemeElement G = B.Record(QStringLiteral("G"), g);
    const int cbbTop = RoundEven(3.0 * p) + btn.top() + btn.height();
    PlaceCombo(B, L, cbbTop, btn.left(), G.Rect.left() + G.Rect.width(), q);
    // Reads back what PlaceCombo has just stored, so it must follow that call.
    const TControlPlace combo = L.Controls.value(QStringLiteral("cbb"));
    TSchemeBuilder C(L, L.T, 2 * q);
    TElIORect* ag = C.Make(TSchemeKind::Logical, 0, 0, btn.height(), 0.4, 2, 1);
    static_cast<TElLogical*>(ag)->ElType = etAnd;
    // Input 1 takes the height of G's output, which keeps their link horizontal.
    C.Place(ag, 1, QPoint(G.Out().x() + 3 * u + ag->Rect().width(), G.Out().y()), true);
    const TSchemeElement AG = C.Record(QStringLiteral("AG"), ag);
    TElIORect* ar = C.Make(TSchemeKind::Logical, 0, 0, btn.height(), 0.4, 2, 1);
    static_cast<TElLogical*>(ar)->ElType = etAnd;
    // With the combo's bit set AG passes the signal to green; with it clear AR passes it to red.
    ar->SetInputType(1, itInversion);
    const int cbbMid = combo.Rect.top() + combo.Rect.height() / 2;
    C.Place(ar, 1, QPoint(AG.In(1).x(), cbbMid), true);
    const TSchemeElement AR = C.Record(QStringLiteral("AR"), ar);
    B.Line({G.Out(), AG.In(1)});
    B.Line({QPoint(combo.Rect.left() + combo.Rect.width(), cbbMid), AR.In(1)});
    // The combo's branch rises u left of the gates and the signal's branch below drops at 2u, so
    // the two verticals stay apart. Dots mark where each joins its source line.
    B.Line({AG.In(0), QPoint(AG.In(0).x() - u, AG.In(0).y()), QPoint(AG.In(0).x() - u, AR.In(1).y())});
    B.Dot(QPoint(AG.In(0).x() - u, AR.In(1).y()));
    B.Line(
        {AR.In(0), QPoint(AR.In(0).x() - 2 * u, AR.In(0).y()), QPoint(AR.In(0).x() - 2 * u, AG.In(1).y())});
    B.Dot(QPoint(AR.In(0).x() - 2 * u, AG.In(1).y()));
    B.Line({AG.Out(), QPoint(AG.Out().x() + u, AG.Out().y())});
    B.Line({AR.Out(), QPoint(AR.Out().x() + u, AR.Out().y())});
    AddLed(L, AG.Out().x() + u, AG, AR);
    return L;
}

} // namespace KV610Pattern
