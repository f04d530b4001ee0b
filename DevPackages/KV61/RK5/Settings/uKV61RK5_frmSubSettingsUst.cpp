/*
 * Drives one setting group from a table of stage tabs: the constructor makes a sheet per table
 * row, and FirstActive later hides the sheets the relay's version rules out and puts pages on the
 * others. The table, fSheets and fPages run in parallel, so one index addresses all three. The
 * device object must be set before activation, because the version is read from it and the pages
 * receive it. The timer leads to LoadGroup, which activates the control and then updates it.
 */
#include "uKV61RK5_frmSubSettingsUst.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_SettingsAPVUROV.h"
#include "uKV61RK5_SettingsMTZ.h"
#include "uKV61RK5_SettingsOBR.h"
#include "uKV61RK5_SettingsZMNZPN.h"
#include "uKV61RK5_SettingsZNZ.h"
#include "uLanguage.h"

#include <QTimer>

namespace {

// Both lambdas capture nothing, so they convert to the plain function pointers of TStagePageMaker.
// The static_cast holds because Init is given the page that Create of the same maker returned.
template <class P> TStagePageMaker Maker()
{
    return {[](QObject* Owner) -> TfrmPage* { return new P(Owner); },
            [](TfrmPage* Page, TKV61RK5_Info* Info) { static_cast<P*>(Page)->Init(Info); }};
}

} // namespace

const QList<TStageTab>& TfrmSubSettingsRK5Ust::Tabs()
{
    using S = TStageTabShown;
    // Static because the constructor keeps a pointer to the table, not a copy; the row order is
    // also the tab order and the index for Sheet and Page.
    static const QList<TStageTab> tabs{
        {"tsMTZ1", "MTZ1", S::Always, Maker<TfrmSettingsMTZ1_1>(), Maker<TfrmSettingsMTZ1_2>()},
        {"tsMTZ2", "MTZ2", S::Always, Maker<TfrmSettingsMTZ2_1>(), Maker<TfrmSettingsMTZ2_2>()},
        {"tsMTZ3", "MTZ3", S::Always, Maker<TfrmSettingsMTZ3_1>(), Maker<TfrmSettingsMTZ3_2>()},
        {"tsMTZ4", "MTZ4", S::Always, Maker<TfrmSettingsMTZ4_1>(), Maker<TfrmSettingsMTZ4_2>()},
        {"tsZNZ1", "ZNZ1", S::Always, Maker<TfrmSettingsZNZ1_1>(), Maker<TfrmSettingsZNZ1_2>()},
        {"tsZNZ2", "ZNZ2", S::Always, Maker<TfrmSettingsZNZ2_1>(), Maker<TfrmSettingsZNZ2_2>()},
        {"tsOBR1", "OBR1", S::BeforeV2, Maker<TfrmSettingsOBR1_1>(), Maker<TfrmSettingsOBR1_2>()},
        {"tsOBR2", "OBR2", S::BeforeV2, Maker<TfrmSettingsOBR2_1>(), Maker<TfrmSettingsOBR2_2>()},
        {"tsZMN1", "ZMN1", S::Always, Maker<TfrmSettingsZMN1_1>(), Maker<TfrmSettingsZMN1_2>()},
        {"tsZMN2", "ZMN2", S::Always, Maker<TfrmSettingsZMN2_1>(), Maker<TfrmSettingsZMN2_2>()},
        {"tsZPN1", "ZPN1", S::FromV2, Maker<TfrmSettingsZPN1_1>(), Maker<TfrmSettingsZPN1_2>()},
        {"tsZPN2", "ZPN2", S::FromV2, Maker<TfrmSettingsZPN2_1>(), Maker<TfrmSettingsZPN2_2>()},
        {"tsAPV1", "APV1", S::Always, Maker<TfrmAPV1_1RK5>(), Maker<TfrmAPV1_2RK5>()},
        {"tsAPV2", "APV2", S::Always, Maker<TfrmAPV2_1RK5>(), Maker<TfrmAPV2_2RK5>()},
        {"tsUROV1", "UROV1", S::Always, Maker<TfrmUROV1RK5>(), Maker<TfrmUROV2RK5>()},
    };
    return tabs;
}

TfrmSubSettingsRK5Ust::TfrmSubSettingsRK5Ust(int Group, QObject* AOwner) : TfrmSubSettingsRK5Ust(Group, Tabs(), AOwner)
{
}

TfrmSubSettingsRK5Ust::TfrmSubSettingsRK5Ust(int Group, const QList<TStageTab>& StageTabs, QObject* AOwner)
    : TfrmPageControl(AOwner), fGroup(Group), fTabs(&StageTabs)
{
    // The null entry keeps fPages as long as the table, so FirstActive can assign by index and
    // Page gives nullptr until then.
    for (const TStageTab& t : StageTabs) {
        auto* sheet = new TTabSheet(this);
        sheet->SetName(t.Tab);
        sheet->SetPageControl(pgc);
        sheet->SetCaption(t.Tab);
        fSheets << sheet;
        fPages << QPointer<TfrmPage>();
    }
    if (Group == 1) fSheets.first()->SetCaption(QStringLiteral("МТЗ 1-1"));
    pgc->SetActivePage(fSheets.first());
    // The group's first stage page is built and read when the timer fires, whether the group is shown
    // or not; the group keeps no tab of its own.
    disconnect(tmrLoad, nullptr, this, nullptr);
    connect(tmrLoad, &QTimer::timeout, this, GuardedSlot([this] { LoadGroup(); }));
}

void TfrmSubSettingsRK5Ust::LoadCaptions()
{
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
}

void TfrmSubSettingsRK5Ust::LoadGroup()
{
    tmrLoad->stop();
    // The timer is already stopped here, so without a device object nothing is activated and this
    // timer does not try again.
    if (!fInfoRK5) return;
    KVActive();
    if (OnAfterLoad.Assigned()) OnAfterLoad(this);
    KVUpdate();
}

void TfrmSubSettingsRK5Ust::FirstActive()
{
    TfrmPageControl::FirstActive();
    const bool v2 = fInfoRK5 && IsV2(fInfoRK5->POVers());
    for (int i = 0; i < fTabs->size(); ++i) {
        const TStageTab& t = fTabs->at(i);
        // For a version "2.1" v2 is true: FromV2 gives true == true and shows, BeforeV2 gives
        // false == true and hides. For "1.4", or without a device object, v2 is false and the
        // results swap.
        const bool shown = t.Shown == TStageTabShown::Always || (t.Shown == TStageTabShown::FromV2) == v2;
        if (!shown) {
            fSheets.at(i)->SetTabVisible(false);
            continue;
        }
        const TStagePageMaker& make = fGroup == 1 ? t.Group1 : t.Group2;
        if (!make.Create) continue;
        TfrmPage* page = make.Create(this);
        page->SetName(QStringLiteral("frame%1_%2").arg(t.Stage).arg(fGroup));
        page->SetParent(fSheets.at(i));
        fPages[i] = page;
        make.Init(page, fInfoRK5);
    }
}

TfrmSubSettingsRK5Ust1::TfrmSubSettingsRK5Ust1(QObject* AOwner) : TfrmSubSettingsRK5Ust(1, AOwner)
{
    // Called here and not in the base constructor, where the object's dynamic class would still be
    // TfrmSubSettingsRK5Ust.
    LoadCaptions();
}

TfrmSubSettingsRK5Ust2::TfrmSubSettingsRK5Ust2(QObject* AOwner) : TfrmSubSettingsRK5Ust(2, AOwner)
{
    LoadCaptions();
}
