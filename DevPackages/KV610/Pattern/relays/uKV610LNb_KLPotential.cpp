/*
 * Draws the potential mode as a trigger with two delayed inputs: one sets it after the signal has
 * come, the other resets it after the signal has gone. Build extends the layout that the base
 * class has begun with gate G, working backwards from the trigger to the delays.
 */
#include "uKV610LNb_KLPotential.h"

#include "StdCtrls.h"
#include "TKVSpinEdit.h"

namespace KV610Pattern {

TfrmKLPotential::TfrmKLPotential(QObject* AOwner) : TKLRelayScheme(AOwner, 665, 337, 4, {14, 10, 25, 0.8})
{
    SetName(QStringLiteral("frmKLPotential"));
    SetTag(1);
    edtTOff = NewEditor(QStringLiteral("edtTOff"));
}

// Caption entries 0 and 1 label the two delays, 2 and 3 fill the output box, hence the count of 4
// given to the constructor. At 665 by 337, u is 47 and p is 33.
void TfrmKLPotential::Build(TSchemeBuilder& B, TSchemeLayout& L) const
{
    const int p = L.P, u = L.U;
    const QPoint O = L.Element(QStringLiteral("G"))->Out();
    TElIORect* t = B.Make(TSchemeKind::Triger, 0, 0, 5 * p, 0.3, 2, 1);
    B.Place(t, 0, QPoint(O.x() + RoundEven(3.0 * u), O.y()), true);
    // Kept by value, since later Record calls append to the same list.
    const TSchemeElement T = B.Record(QStringLiteral("T"), t);
    TElIORect* d1 = MakeDelay(B, L, QStringLiteral("edtTWork"));
    B.Place(d1, 0, T.In(0), false);
    const TSchemeElement D1 = RecordDelay(B, d1, QStringLiteral("edtTWork"), 0);
    B.Line({D1.In(0), O});
    TElIORect* d2 = MakeDelay(B, L, QStringLiteral("edtTOff"));
    B.Place(d2, 0, T.In(1), false);
    const TSchemeElement D2 = RecordDelay(B, d2, QStringLiteral("edtTOff"), 1);
    // The drop-out path: the signal gone while the relay is still on.
    const int gh = L.Element(QStringLiteral("G"))->Rect.height();
    TElIORect* a = MakeGate(B, gh / 2, 0.4, 2, etAnd, {0});
    B.Place(a, 0, D2.In(0), false);
    const TSchemeElement A = B.Record(QStringLiteral("A"), a);
    B.Dot(O);
    B.Line({O, QPoint(O.x(), A.In(0).y()), A.In(0)});
    const int down = A.In(1).y() + RoundEven(1.5 * p);
    // The trigger's output is led back below the scheme to the gate's second input, so the
    // drop-out delay can start only while the relay is on.
    B.Line({A.In(1), QPoint(O.x(), A.In(1).y()), QPoint(O.x(), down), QPoint(T.Out().x(), down), T.Out()});
    B.Dot(T.Out());
    // From here on the point returned is used, as an inverter shifts the output to the right.
    const QPoint out = AddInverter(B, T.Out(), p, fKLInversion);
    const TSchemeElement& box = AddOutputBox(B, out, u, p, CaptionAr.value(2), CaptionAr.value(3));
    const int bh = RoundEven(1.5 * p);
    const QRect btn(out.x() + L.R, out.y() - bh / 2, u, bh);
    B.Control(QStringLiteral("btnDI"), btn, ButtonFont(L.T));
    B.Line({box.In(0), out, QPoint(btn.left(), out.y())});
    B.Dot(out);
}

} // namespace KV610Pattern
