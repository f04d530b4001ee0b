/*
 * Sorts a model's breaker registers into the boxes of the base tab. Options builds the W4 and W5
 * sets, and both constructors end with options passed through WithW4Frame, so a tab over other
 * registers, such as LNa's, gets the same frame.
 */
#include "uKV610W4_ConfigVV.h"

#include "uKV610Pattern_Model.h"

namespace KV610W4 {

namespace {

// Both ends are included: 0 to 4 gives five names, "[0]" to "[4]".
QStringList W4VVBits(const QString& Name, int First, int Last)
{
    QStringList out;
    for (int b = First; b <= Last; ++b) out << QStringLiteral("%1[%2]").arg(Name).arg(b);
    return out;
}

// The W4 tab's frame: no control-circuit path, stretched above 500 pixels.
KV610Pattern::TVVFrameOptions WithW4Frame(KV610Pattern::TVVFrameOptions o)
{
    o.KCPath = false;
    o.StretchAbove = 500;
    return o;
}

} // namespace

KV610Pattern::TVVFrameOptions TfrmConfigVV::Options(bool WithDODTDN)
{
    // The indexes below reach 8, so the model must list at least nine registers.
    const QStringList& vv = KV610Pattern::ModelW4().Appoint.VV;
    KV610Pattern::TVVFrameOptions o;
    o.Regs = vv;
    o.On = QStringList{vv[2]} + W4VVBits(vv[3], 0, 4);
    o.Blocking = QStringList{vv[3] + QStringLiteral("[5]"), vv[3] + QStringLiteral("[6]")};
    o.BKV = QStringList{vv[0], vv[1]};
    o.Off = QStringList{vv[4]} + W4VVBits(vv[5], 0, 1);
    o.Protect = QStringList{vv[6]} + W4VVBits(vv[7], 0, 7);
    // Leaving out bits 12-14 gives 26 names of this register instead of 29.
    if (WithDODTDN)
        o.Protect << W4VVBits(vv[8], 0, 28);
    else
        o.Protect << W4VVBits(vv[8], 0, 11) << W4VVBits(vv[8], 15, 28);
    return WithW4Frame(o);
}

TfrmConfigVV::TfrmConfigVV(bool WithDODTDN, QObject* AOwner) : KV610Pattern::TfrmConfigVV(Options(WithDODTDN), AOwner) {}

TfrmConfigVV::TfrmConfigVV(const KV610Pattern::TVVFrameOptions& Registers, QObject* AOwner)
    : KV610Pattern::TfrmConfigVV(WithW4Frame(Registers), AOwner)
{}

} // namespace KV610W4

namespace KV610LNa {

TfrmConfigVV::TfrmConfigVV(QObject* AOwner) : KV610W4::TfrmConfigVV(KV610Pattern::LNbVVOptions(), AOwner) {}

} // namespace KV610LNa
