/*
 * Narrows the base device object to this model's registers and guards what may be added or
 * rebound.
 */
#include "uKV61VS5_Info.h"

#include "uDBAutoFill.h"

namespace KV61VS5 {

TKV61VS5_Info::TKV61VS5_Info(QObject* AOwner) : TKV61RK5_Info(AOwner, cDevInfoRegs()) {}

void TKV61VS5_Info::GetKTInfo()
{
    DBLetter->ReadRegsByName(cKTRegs());
}

void TKV61VS5_Info::GetUstTrGroupInfo()
{
    const QStringList names = {QStringLiteral("UST_ToAI_TCCGr"), QStringLiteral("INFO_UstInfo")};
    for (const QString& name : names) {
        // Names already in the group are skipped, so repeated calls add no duplicates.
        if (DBLetter->Regs()->GetItemByName(name)) continue;
        DBAutoFill->RegNameList()->Clear();
        DBAutoFill->RegNameList()->Add(name);
        DBAutoFill->FillRegs();
    }
    DBLetter->ReadRegsByName(names);
}

void TKV61VS5_Info::SetVirtualSpec(const QString&) {}

void TKV61VS5_Info::AssignModBusMap(TKV61VS5_ModBusMap* Map)
{
    // A null map or one without a connected database leaves the present binding untouched.
    if (!Map || !Map->DBConnected()) return;
    BindMap(Map);
}

} // namespace KV61VS5
