#include "uKV610VS6_ConfigVV.h"

#include "uKV610W4_ConfigVV.h"
#include "uKV610Pattern_Model.h"

namespace KV610VS6 {

// W4's boxes with the trip box over the DF bits and both protection registers, bits 0-7 of each.
KV610Pattern::TVVFrameOptions TfrmConfigVV::Options()
{
    const QStringList& vv = KV610Pattern::ModelVS6().Appoint.VV;
    KV610Pattern::TVVFrameOptions o = KV610W4::TfrmConfigVV::Options(true);
    o.Regs = vv;
    o.Protect = QStringList{vv.value(6)};
    for (int reg = 7; reg <= 9; ++reg)
        for (int bit = 0; bit <= 7; ++bit) o.Protect << QStringLiteral("%1[%2]").arg(vv.value(reg)).arg(bit);
    return o;
}

TfrmConfigVV::TfrmConfigVV(QObject* AOwner) : KV610Pattern::TfrmConfigVV(Options(), AOwner) {}

} // namespace KV610VS6
