/*
 * Lays out the impulse scheme, which is the shared first pulse followed directly by the optional
 * inverter and the output box. It needs no output gate, as there is one pulse only.
 */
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
    const auto [D1, RG, T, PU1] = BuildFirstPulse(B, L, QStringLiteral("edtTOn"));
    // The signal that ends the pulse also resets the trigger; the line drops 2 * p below RG's
    // input 1 to pass under the elements between them.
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
