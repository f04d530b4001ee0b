/*
 * Starts from W4's frame options, replaces the registers with this model's list and, when that has
 * more than ten entries, adds entries 9 and 10 to BKV.
 */
#include "uKV610GHT_ConfigVV.h"

#include "uKV610W4_ConfigVV.h"
#include "uKV610Pattern_Model.h"

namespace KV610GHT {

KV610Pattern::TVVFrameOptions TfrmConfigVV::Options()
{
    const QStringList& vv = KV610Pattern::ModelGHT().Appoint.VV;
    KV610Pattern::TVVFrameOptions o = KV610W4::TfrmConfigVV::Options(true);
    o.Regs = vv;
    if (vv.size() > 10) o.BKV << vv[9] << vv[10];
    return o;
}

TfrmConfigVV::TfrmConfigVV(QObject* AOwner) : KV610Pattern::TfrmConfigVV(Options(), AOwner) {}

} // namespace KV610GHT
