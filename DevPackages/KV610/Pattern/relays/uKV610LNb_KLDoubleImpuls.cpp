/*
 * Lays out the double-impulse block scheme and keeps its two pulse editors equal. Build takes the
 * first pulse from the shared BuildFirstPulse, adds the output gate, then works backwards from
 * that gate through the second pulse, its delay and the pause. Each element is recorded before its
 * pins are used as anchors, so the order of the steps is part of the layout.
 */
#include "uKV610LNb_KLDoubleImpuls.h"

#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"

namespace KV610Pattern {

TfrmKLDoubleImpulse::TfrmKLDoubleImpulse(QObject* AOwner)
    : TKLRelayScheme(AOwner, 641, 265, 6, {20, 10, 26, 1.0})
{
    SetName(QStringLiteral("frmKLDoubleImpulse"));
    SetTag(3);
    edtTOn1 = NewEditor(QStringLiteral("edtTOn1"));
    edtTOn2 = NewEditor(QStringLiteral("edtTOn2"));
    edtTOn2->SetReadOnly(true);
    edtOff = NewEditor(QStringLiteral("edtOff"));
    edtTOn1->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { edtTOn1Change(s); }); }));
    edtTOn2->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { edtTOn2Change(s); }); }));
}

// The inequality test ends the echo between the two handlers: text copied here may fire
// edtTOn2Change, which finds both texts equal and writes nothing back.
void TfrmKLDoubleImpulse::edtTOn1Change(QObject*)
{
    if (edtTOn2->Text() != edtTOn1->Text()) edtTOn2->SetText(edtTOn1->Text());
}

void TfrmKLDoubleImpulse::edtTOn2Change(QObject*)
{
    if (edtTOn1->Text() != edtTOn2->Text()) edtTOn1->SetText(edtTOn2->Text());
}

void TfrmKLDoubleImpulse::Build(TSchemeBuilder& B, TSchemeLayout& L) const
{
    const int p = L.P, u = L.U;
    const auto [D1, RG, T, PU1] = BuildFirstPulse(B, L, QStringLiteral("edtTOn1"));
    B.Dot(PU1.In(1));
    // The output gate joins both pulses.
    TElIORect* og = MakeGate(B, RoundEven(PU1.Rect.height() * 2.5), 0.2, 2, etOr);
    B.Place(og, 0, QPoint(PU1.Out().x() + RoundEven(4.5 * u), PU1.Out().y()), true);
    const TSchemeElement OG = B.Record(QStringLiteral("OG"), og);
    B.Line({PU1.Out(), OG.In(0)});
    const QPoint out = AddInverter(B, OG.Out(), p, fKLInversion);
    const TSchemeElement box = AddOutputBox(B, out, u, p, CaptionAr.value(2), CaptionAr.value(3));
    B.Line({out, box.In(0)});
    B.Line({out, QPoint(box.Rect.left(), out.y())});
    B.Dot(out);
    const int bh = 2 * p;
    B.Control(QStringLiteral("btnDI"), QRect(box.Rect.left(), out.y() - bh / 2, u, bh), L.T);
    // Second pulse, started when the pause after the first one has run out.
    TElIORect* pu2 = MakeGate(B, PU1.Rect.height(), 0.4, 2, etAnd, {1});
    B.Place(pu2, 0, OG.In(1), false);
    const TSchemeElement PU2 = B.Record(QStringLiteral("PU2"), pu2);
    TElIORect* d3 = MakeDelay(B, L, QStringLiteral("edtTOn2"));
    B.Place(d3, 0, PU2.In(1), false);
    const TSchemeElement D3 = RecordDelay(B, d3, QStringLiteral("edtTOn2"), 4);
    // The return to the trigger runs below the delay so that it does not cross it; with p = 8 it
    // lies 12 under D3's output.
    const int down = D3.Out().y() + RoundEven(1.5 * p);
    B.Dot(D3.Out());
    B.Line({D3.Out(), QPoint(D3.Out().x(), down), QPoint(RG.In(1).x(), down), RG.In(1)});
    TElIORect* d4 = MakeDelay(B, L, QStringLiteral("edtOff"));
    // Taking x from D3's input and y from PU2's puts the end of the pause on a corner that feeds
    // both.
    B.Place(d4, 0, QPoint(D3.In(0).x(), PU2.In(0).y()), false);
    const TSchemeElement D4 = RecordDelay(B, d4, QStringLiteral("edtOff"), 5);
    B.Line({PU2.In(0), D4.Out(), D3.In(0)});
    B.Dot(D4.Out());
    // The pause starts from PU1.In(1), the signal that ends the first pulse.
    B.Line({D4.In(0), QPoint(PU1.In(1).x(), D4.In(0).y()), PU1.In(1)});
}

} // namespace KV610Pattern
