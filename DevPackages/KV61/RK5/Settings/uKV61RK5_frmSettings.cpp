/*
 * Shows the two setting groups on two tabs and carries the index of the open tab from one window
 * to the next through the storage. Init has to run before the first activation, because
 * FirstActive hands fInfoRK5 on to both group pages. When the load timer fires, LoadWindow
 * restores the tab first and then runs PgcChange and KVUpdate, so both already work on the
 * restored tab.
 */
#include "uKV61RK5_frmSettings.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "uBasicLib.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_frmSubSettingsUst.h"
#include "uKV_ModBusMap.h"
#include "uLanguage.h"

#include <QScopedValueRollback>
#include <QTimer>

TfrmSettingsRK5::TfrmSettingsRK5(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetAutoScroll(true);
    auto sheet = [this](const char* Name, const QString& Caption) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(Name));
        ts->SetPageControl(pgc);
        ts->SetCaption(Caption);
        return ts;
    };
    tsSettings1Ust = sheet("tsSettings1Ust", QStringLiteral("1 группа уставок"));
    tsSettings2Ust = sheet("tsSettings2Ust", QStringLiteral("2 группа уставок"));
    pgc->SetActivePage(tsSettings1Ust);
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    // All earlier connections from the timer to this object go, so a timeout runs LoadWindow
    // alone.
    disconnect(tmrLoad, nullptr, this, nullptr);
    connect(tmrLoad, &QTimer::timeout, this, GuardedSlot([this] { LoadWindow(); }));
}

TfrmSettingsRK5::~TfrmSettingsRK5()
{
    if (fStorage) Guarded([this] { fStorage->SetStorageIntValue(TabIndexKey(), pgc->TabIndex()); });
}

void TfrmSettingsRK5::LoadWindow()
{
    tmrLoad->stop();
    if (fStorage) {
        const int stored = fStorage->StorageIntValueDef(TabIndexKey(), -1);
        // The default of -1 fails this check, as does an index past the last tab; the first tab,
        // chosen in the constructor, then stays.
        if (stored >= 0 && stored < pgc->PageCount()) pgc->SetTabIndex(stored);
    }
    PgcChange(pgc);
    if (OnAfterLoad.Assigned()) OnAfterLoad(this);
    KVUpdate();
}

void TfrmSettingsRK5::FirstActive()
{
    TfrmPageControl::FirstActive();
    frmSettings1Ust = CreateGroup(1);
    frmSettings1Ust->SetParent(tsSettings1Ust);
    frmSettings1Ust->Init(fInfoRK5);
    frmSettings2Ust = CreateGroup(2);
    frmSettings2Ust->SetParent(tsSettings2Ust);
    frmSettings2Ust->Init(fInfoRK5);
}

TfrmSubSettingsRK5Ust* TfrmSettingsRK5::CreateGroup(int Group)
{
    if (Group == 1) return new TfrmSubSettingsRK5Ust1(this);
    return new TfrmSubSettingsRK5Ust2(this);
}

void TfrmSettingsRK5::KVAccess(bool Value)
{
    TfrmPageControl::KVAccess(Value);
    if (fApplyingAccess) return; // the walk below comes back here first
    // The rollback resets the flag on an exception too; otherwise later calls would stop at the
    // check above.
    QScopedValueRollback<bool> guard(fApplyingAccess, true);
    TBasicLib::SetAccessToAllCntrl(this, Value);
}
