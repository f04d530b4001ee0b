#include "uKV61VS5_frmSettings.h"

#include "uKV61RK5_ModBusMap.h"
#include "uKV61VS5_frmSubSettingsUst.h"
#include "uLanguage.h"

namespace KV61VS5 {

TfrmSettingsVS5::TfrmSettingsVS5(QObject* AOwner) : TfrmSettingsRK5(AOwner)
{
    SetName(QStringLiteral("frmSettingsVS5"));
    // The base read the captions under its own class name.
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
}

TfrmSubSettingsRK5Ust* TfrmSettingsVS5::CreateGroup(int Group)
{
    if (Group == 1) return new TfrmSubSettingsVS5Ust1(this);
    return new TfrmSubSettingsVS5Ust2(this);
}

} // namespace KV61VS5
