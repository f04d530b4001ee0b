#include "uKV610LNb_KLImpuls.h"

#include "StdCtrls.h"
#include "TKVSpinEdit.h"

namespace KV610Pattern {

TfrmKLImpuls::TfrmKLImpuls(QObject* AOwner) : TKLRelayScheme(AOwner, 553, 233, 4, {12, 8, 20, 0.75})
{
    SetName(QStringLiteral("frmKLImpuls"));
    SetTag(0);
    edtTOn = NewEditor(QStringLiteral("edtTOn"));
}

void TfrmKLImpuls::Build(TSchemeBuilder& B, TSchemeLayout& L) const
{
    const int p = L.P, u = L.U;
    const TSchemeElement G = *L.Element(QStringLiteral("G"));
    // Operate delay behind the input gate.
    TElIORect* d1 = MakeDelay(B, L, QStringLiteral("edtTWork"));
    B.Place(d1, 0, G.Out(), true);
    const TSchemeElement D1 = RecordDelay(B, d1, QStringLiteral("edtTWork"), 0);
    B.Dot(D1.In(0));
    // Trigger set by the delayed signal, reset while the undelayed signal is gone.
    TElIORect* t = B.Make(TSchemeKind::Triger, 0, 0, 5 * p, 0.3, 2, 1);
    B.Place(t, 0, D1.Out(), true);
    TElIORect* rg = MakeGate(B, 2 * p, 0.4, 2, etAnd, {0});
    B.Place(rg, 0, t->Inputs()[1].P, false);
    const TSchemeElement RG = B.Record(QStringLiteral("RG"), rg);
    const TSchemeElement T = B.Record(QStringLiteral("T"), t);
    B.Line({D1.In(0), QPoint(D1.In(0).x(), RG.In(0).y()), RG.In(0)});
    // The pulse: the trigger's output until the pulse delay has run out.
    const int span = D1.Out().x() - D1.In(0).x();
    TElIORect* pu1 = MakeGate(B, RoundEven(RG.Rect.height() * 1.5), 0.4, 2, etAnd, {1});
    B.Place(pu1, 0, QPoint(T.Out().x() + span, T.Out().y()), true);
    const TSchemeElement PU1 = B.Record(QStringLiteral("PU1"), pu1);
    TElIORect* d2 = MakeDelay(B, L, QStringLiteral("edtTOn"));
    B.Place(d2, 0, PU1.In(1), false);
    const TSchemeElement D2 = RecordDelay(B, d2, QStringLiteral("edtTOn"), 1);
    B.Dot(T.Out());
    B.Line({T.Out(), QPoint(T.Out().x(), D2.In(0).y()), D2.In(0)});
    B.Line({T.Out(), PU1.In(0)});
    B.Line({RG.In(1), QPoint(RG.In(1).x(), RG.In(1).y() + 2 * p), QPoint(PU1.In(1).x(), RG.In(1).y() + 2 * p),
            PU1.In(1)});
    B.Dot(PU1.In(1));
    // Output, the optional inverter, the output box and the logic-output button.
    const QPoint out = AddInverter(B, PU1.Out(), RoundEven(PU1.Rect.height() / 3.0), fKLInversion);
    const TSchemeElement& box = AddOutputBox(B, out, u, p, CaptionAr.value(2), CaptionAr.value(3));
    B.Line({out, box.In(0)});
    B.Line({out, QPoint(box.Rect.left(), out.y())});
    B.Dot(out);
    const int bh = RoundEven(1.5 * p);
    B.Control(QStringLiteral("btnDI"), QRect(box.Rect.left(), out.y() - bh / 2, u, bh), ButtonFont(L.T));
}

} // namespace KV610Pattern
