/*
 * Lays out the latching scheme: input gate, operate delay, trigger, optional inverter and output
 * box, with a second gate for the reset conditions. The forward path is placed from left to right,
 * and the reset path is then fitted between the trigger's input 1 and that second gate.
 */
#include "uKV610LNb_KLFixation.h"

#include "StdCtrls.h"
#include "TKVSpinEdit.h"

namespace KV610Pattern {

TfrmKLFixation::TfrmKLFixation(QObject* AOwner) : TKLRelayScheme(AOwner, 769, 385, 3, {11, 10, 30, 1.0})
{
    SetName(QStringLiteral("frmKLFixation"));
    SetTag(2);
    btnKLReset = NewButton(QStringLiteral("btnKLReset"), QStringLiteral("Условия сброса"));
}

void TfrmKLFixation::Build(TSchemeBuilder& B, TSchemeLayout& L) const
{
    const int p = L.P, u = L.U;
    // The input gate and the settings button must already be in the layout when Build runs,
    // because the reset branch is positioned from both.
    const TSchemeElement G = *L.Element(QStringLiteral("G"));
    const QRect btn = L.Controls.value(QStringLiteral("btnKLSettings")).Rect;
    // Sits p below the settings button with the same left edge: for a button at top 40 and height
    // 60, p = 10 gives top 110, width 42 and height 30.
    const QRect reset(btn.left(), btn.top() + btn.height() + p, RoundEven(0.7 * btn.height()), 3 * p);
    B.Control(QStringLiteral("btnKLReset"), reset, L.T);
    // The reset conditions gather in a gate like the input gate, below it.
    TElIORect* g2 = MakeGate(B, G.Rect.height(), 0.4, 3, etOr);
    g2->SetRect(QRect(G.Rect.left(), reset.top(), G.Rect.width(), G.Rect.height()));
    g2->AllInputsType(itArrow);
    const TSchemeElement G2 = B.Record(QStringLiteral("G2"), g2);
    TElIORect* d1 = MakeDelay(B, L, QStringLiteral("edtTWork"));
    B.Place(d1, 0, G.Out(), true);
    const TSchemeElement D1 = RecordDelay(B, d1, QStringLiteral("edtTWork"), 0);
    TElIORect* t = B.Make(TSchemeKind::Triger, 0, 0, 5 * p, 0.3, 2, 1);
    B.Place(t, 0, QPoint(D1.Out().x() + RoundEven(1.5 * u), D1.Out().y()), true);
    const TSchemeElement T = B.Record(QStringLiteral("T"), t);
    // A reset takes effect only once the forcing signal is gone.
    TElIORect* a = MakeGate(B, RoundEven(G2.Rect.height() * 0.7), 0.4, 2, etAnd, {0});
    B.Place(a, 0, T.In(1), false);
    const TSchemeElement A = B.Record(QStringLiteral("A"), a);
    B.Line({D1.Out(), T.In(0)});
    B.Line({A.In(0), QPoint(A.In(0).x(), D1.Out().y())});
    B.Dot(QPoint(A.In(0).x(), D1.Out().y()));
    B.Line({A.In(1), QPoint(A.In(1).x(), G2.Out().y()), G2.Out()});
    const QPoint out = AddInverter(B, T.Out(), p, fKLInversion);
    const TSchemeElement& box = AddOutputBox(B, out, u, p, CaptionAr.value(1), CaptionAr.value(2));
    // Half of the height goes above the output line, which centres the button on it: p = 8 gives
    // height 12, starting 6 above.
    const int bh = RoundEven(1.5 * p);
    const QRect di(out.x() + L.R, out.y() - bh / 2, u, bh);
    B.Control(QStringLiteral("btnDI"), di, L.T);
    B.Line({box.In(0), out, QPoint(di.left(), out.y())});
    B.Dot(out);
}

} // namespace KV610Pattern
