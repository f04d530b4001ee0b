/*
 * Connects the settings channels to a device: Init remembers the device and hands its client,
 * types, database and password to the base, while the static helpers read one function's masks
 * straight from the model.
 */
#include "uKV610LNb_SettingsChanels.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKV610Pattern_Model.h"

namespace KV610Pattern {

void TSettingsChanel::Init(TKV610_RootInfo* Info, int GroupCount, int ChanelCount, const QString& ChanelMask)
{
    fDevInfo = Info;
    // A null device clears the stored pointer and leaves the base uninitialised.
    if (!Info) return;
    TfrmSettingsChanel::Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon(), GroupCount,
                             ChanelCount, ChanelMask, Info->KVPassword);
}

QStringList TfrmAPVSettingsChanel::APVRegs()
{
    const TKV610SettingsFunc* f = ModelLNb().SettingsFunc("APV");
    // A model without this function gives an empty list.
    return f ? f->Masks : QStringList();
}

QStringList TfrmUROVSettingsChanel::Regs()
{
    const TKV610SettingsFunc* f = ModelLNb().SettingsFunc("UROV");
    return f ? f->Masks : QStringList();
}

} // namespace KV610Pattern
