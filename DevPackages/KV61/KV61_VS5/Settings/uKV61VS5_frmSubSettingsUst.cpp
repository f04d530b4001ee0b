/*
 * Lists the stage tabs of a setting group and tells the base page control how to create each page.
 * Every row carries two makers, the first for group 1 and the second for group 2, so one table
 * serves both groups. The group number given to the constructor goes to the base together with
 * that table.
 */
#include "uKV61VS5_frmSubSettingsUst.h"

#include "uKV61RK5_Info.h"
#include "uKV61VS5_APV.h"
#include "uKV61VS5_SettingsDiff.h"
#include "uKV61VS5_SettingsMTZ.h"
#include "uKV61VS5_SettingsZNZ.h"

namespace KV61VS5 {

namespace {

// Pairs creation with initialisation for one page class. The static_cast is unchecked, so the
// second function may only receive a page made by the first function of the same pair.
template <class P> TStagePageMaker Maker()
{
    return {[](QObject* Owner) -> TfrmPage* { return new P(Owner); },
            [](TfrmPage* Page, TKV61RK5_Info* Info) { static_cast<P*>(Page)->Init(Info); }};
}

} // namespace

const QList<TStageTab>& TfrmSubSettingsVS5Ust::VS5Tabs()
{
    using S = TStageTabShown;
    static const QList<TStageTab> tabs{
        {"tsMTZ1", "MTZ1", S::Always, Maker<TfrmSettingsMTZ1_1>(), Maker<TfrmSettingsMTZ1_2>()},
        {"tsMTZ2", "MTZ2", S::Always, Maker<TfrmSettingsMTZ2_1>(), Maker<TfrmSettingsMTZ2_2>()},
        {"tsMTZ3", "MTZ3", S::Always, Maker<TfrmSettingsMTZ3_1>(), Maker<TfrmSettingsMTZ3_2>()},
        {"tsMTZ4", "MTZ4", S::Always, Maker<TfrmSettingsMTZ4_1>(), Maker<TfrmSettingsMTZ4_2>()},
        {"tsZNZ1", "ZNZ1", S::Always, Maker<TfrmSettingsZNZ1_1>(), Maker<TfrmSettingsZNZ1_2>()},
        {"tsZNZ2", "ZNZ2", S::Always, Maker<TfrmSettingsZNZ2_1>(), Maker<TfrmSettingsZNZ2_2>()},
        {"tsOBR1", "OBR1", S::Always, Maker<TfrmSettingsOBR1_1>(), Maker<TfrmSettingsOBR1_2>()},
        {"tsOBR2", "OBR2", S::Always, Maker<TfrmSettingsOBR2_1>(), Maker<TfrmSettingsOBR2_2>()},
        {"tsDO1", "DO1", S::Always, Maker<TfrmSettingsDO1_1>(), Maker<TfrmSettingsDO1_2>()},
        {"tsDT1", "DT1", S::Always, Maker<TfrmSettingsDT1_1>(), Maker<TfrmSettingsDT1_2>()},
        {"tsAPV1", "APV1", S::Always, Maker<TfrmAPV1_1VS5>(), Maker<TfrmAPV1_2VS5>()},
        {"tsAPV2", "APV2", S::Always, Maker<TfrmAPV2_1VS5>(), Maker<TfrmAPV2_2VS5>()},
        {"tsUROV1", "UROV1", S::Always, Maker<TfrmUROV1VS5>(), Maker<TfrmUROV2VS5>()},
    };
    return tabs;
}

TfrmSubSettingsVS5Ust::TfrmSubSettingsVS5Ust(int Group, QObject* AOwner)
    : TfrmSubSettingsRK5Ust(Group, VS5Tabs(), AOwner)
{
}

// Captions are loaded in the final class's constructor, because during the base constructor the
// object's dynamic type is still the base.
TfrmSubSettingsVS5Ust1::TfrmSubSettingsVS5Ust1(QObject* AOwner) : TfrmSubSettingsVS5Ust(1, AOwner)
{
    LoadCaptions();
}

TfrmSubSettingsVS5Ust2::TfrmSubSettingsVS5Ust2(QObject* AOwner) : TfrmSubSettingsVS5Ust(2, AOwner)
{
    LoadCaptions();
}

} // namespace KV61VS5
