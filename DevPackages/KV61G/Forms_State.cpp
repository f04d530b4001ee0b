// The KV61G window and the serial line under it: the main window closes and reopens the port, and after a
// reopening the window checks that the same relay answers before it reads the settings again.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Log.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Lib/WindowState.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uCancelWindow.h"
#include "uDevModBusProxyExt.h"
#include "uLibObjects.h"
#include "uLibTypes.h"
#include "uModBusQueue.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QTimer>

namespace KV61G {

namespace KV61GState_impl {

TModbusConnection* LineOf(KV61RT::TKV61RT_Dev_Map* Map)
{
    return Map && Map->ModBus() && Map->ModBus()->MBClient() ? Map->ModBus()->MBClient()->Connection() : nullptr;
}

} // namespace KV61GState_impl

void TKV61G_MainForm::DisConnectPort(int Mode)
{
    using namespace KV61GState_impl;
    if (IsClosing) return;
    TModbusConnection* line = IsEmul() ? nullptr : LineOf(fMap);
    if (Mode < 0) {
        fComPortState = line && line->Active() ? 1 : 0;
        if (tmrAutoUpdate) AssignBusyState(false);
        return;
    }
    if (Mode > 0) {
        AssignBusyState(true);
        if (fMap && fMap->DevExt()) fMap->DevExt()->ClearModBusQueue();
        FatalExceptionHandler(this);
        if (line && line->Active()) line->Close();
        return;
    }
    if (line && !line->Active()) line->Open();
    fComPortState = line && line->Active() ? 1 : 0;
    const TMenuItem* ask = fMenus.value(QStringLiteral("mnuShowReconnectDlg"));
    if (ask && ask->Checked())
        UpdateAfterReconnect();
    else
        mnuEnableAutoRefreshClick();
}

void TKV61G_MainForm::UpdateAfterReconnect()
{
    if (IsEmul()) return;
    if (!KV61RT::ShowYesNoQuestionDialog(
            KV61RT::CommonLangValue(QStringLiteral("Восстановление уставок устройства")),
            KV61RT::CommonLangValue(
                QStringLiteral("Уставки устройства могли измениться со времени последнего "
                               "подключения. Обновить уставки устройства?")))) {
        mnuEnableAutoRefreshClick();
        return;
    }
    ReadIdentAndUpdateAfterReconnect();
}

void TKV61G_MainForm::ReadIdentAndUpdateAfterReconnect()
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (!proxy) return;
    fReadIdentMode = true;
    // The relay reports its identifier and a run-status byte: exactly what the check compares.
    const KV61RT::TKV61RT_InfoBase* descriptor = fDev ? fDev->BaseOwner() : nullptr;
    const int size = descriptor ? int(descriptor->Ident_Name().size()) + 1 : 17;
    fIdentArray = std::make_shared<TBytes>(size, '\0');
    proxy->ClearModBusQueue();
    RestoreFatalHandler();
    QPointer<TKV61G_MainForm> self(this);
    proxy->AddQueueModBusInfo(0x11, 0, size, size, fIdentArray, 0, 0, 1, 0, 0, {}, {}, [self](TObject*) {
        if (self) Guarded([&] { self->ReadIdentAndReconnectEvent(); });
    });
    proxy->RunModBusQueue();
}

void TKV61G_MainForm::ReadIdentAndReconnectEvent()
{
    const KV61RT::TKV61RT_InfoBase* descriptor = fDev ? fDev->BaseOwner() : nullptr;
    if (!descriptor || !fIdentArray || !descriptor->CheckHeadReg(*fIdentArray)) {
        OnReadIdentFatalException();
        return;
    }
    if (ProgressUpdater) ProgressUpdater->SetActive(true);
    fReadIdentMode = false;
    LoadClusterDataByDevProxy({QStringLiteral("MapSetingsB_UstCRC16"), QStringLiteral("MapSetingsB_UST"),
                               QStringLiteral("MapSInfo_ERInfo")},
                              [this] { UpdateAfterReconnectEvent(); });
}

void TKV61G_MainForm::UpdateAfterReconnectEvent()
{
    if (pgcMain->ActivePage() == pConfig || pgcMain->ActivePage() == pSettings) RecomputeSettingsGrids();
    if (pDevInfo)
        for (QWidget* w : pDevInfo->findChildren<QWidget*>())
            if (auto* u = dynamic_cast<IUpdateTreeGridCells*>(w)) u->UpdateTreeGridCells();
    // The work data live on the relay too: what it holds now.
    if (auto* u = dynamic_cast<IUpdateTreeGridCells*>(frmWorkData.data())) u->UpdateTreeGridCells();
    ResetProgress();
    if (ProgressUpdater) ProgressUpdater->Stop();
    mnuEnableAutoRefreshClick();
    KV61RT::ShowInfoDialog(
        KV61RT::CommonLangValue(QStringLiteral("Информация")),
        KV61RT::CommonLangValue(QStringLiteral("Уставки устройства прочитаны заново после подключения.")));
}

void TKV61G_MainForm::BindDisconnectEvent()
{
    if (!fMap || !fMap->ModBus()) return;
    QPointer<TKV61G_MainForm> self(this);
    fMap->ModBus()->OnDisconnectEvent = [self](QObject*) {
        if (self) self->OnDisconnectEvent();
    };
}

void TKV61G_MainForm::OnDisconnectEvent()
{
    // After the handler that reports the loss has returned, on this thread; nothing when the window is gone.
    QPointer<TKV61G_MainForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        Guarded([&] {
            self->ReleaseCursor();
            KV61RT::SetRequestState(false);
            self->EnableMainMenu(true);
        });
    });
}

} // namespace KV61G

namespace KV61G {

void TKV61G_MainForm::LoadFormSizeAndState()
{
    if (!fMap || !fMap->DBDev()) return;
    KV61RT::WindowState::TPlacement placement;
    if (!KV61RT::WindowState::PlacementToApply(
            fMap->DBDev()->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")), placement))
        return;
    SetBoundsRect(placement.Normal);
    if (placement.ShowCmd == 2) showMinimized();
    if (placement.ShowCmd == 3) showMaximized();
}

void TKV61G_MainForm::SaveFormSizeAndState()
{
    if (!fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\FormSize"),
                                      KV61RT::WindowState::WindowPlacementText(this, BoundsRect()));
}

void TKV61G_MainForm::LoadPageIndexes()
{
    if (!fMap || !fMap->DBDev()) return;
    const int packed = fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\PageIndexes"));
    const std::pair<TPageControl*, int> pagers[] = {
        {pgcMain, packed & 0xFF}, {pgcLogPager, (packed >> 8) & 0xFF}, {pgcMeasPager, (packed >> 16) & 0xFF}};
    for (const auto& [pager, index] : pagers)
        if (pager && index < pager->PageCount()) pager->SetActivePage(pager->Pages(index));
    // The grid a close asks about first: the editable one of the page shown.
    TfrmPage_Grid* grid = GetActiveGridControl();
    ActiveGrid = grid && grid->CanEdit() ? grid : nullptr;
}

void TKV61G_MainForm::SavePageIndexes()
{
    if (!fMap || !fMap->DBDev()) return;
    const auto index = [](TPageControl* P) { return P ? qBound(0, P->ActivePageIndex(), 255) : 0; };
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\PageIndexes"),
                                      index(pgcMain) | index(pgcLogPager) << 8 | index(pgcMeasPager) << 16);
}

void TKV61G_MainForm::LoadExtraSettings()
{
    if (!fMap || !fMap->DBDev()) return;
    SetStatusBarVisible(fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\StatusBar.Visible")) != 0);
    fMenus.value(QStringLiteral("mnuShowReconnectDlg"))
        ->SetChecked(fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowReconnectDlg")) != 0);
}

void TKV61G_MainForm::SaveExtraSettings()
{
    if (!fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\StatusBar.Visible"), GetStatusBarVisible() ? 1 : 0);
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\ShowReconnectDlg"),
                                      fMenus.value(QStringLiteral("mnuShowReconnectDlg"))->Checked() ? 1 : 0);
    SaveInfoFrameDivider(pDevInfo);
}

void TKV61G_MainForm::SetStatusBarVisible(bool Visible)
{
    sbStatus->SetVisible(Visible);
    fMenus.value(QStringLiteral("mnuShowStatusBar"))->SetChecked(Visible);
}

bool TKV61G_MainForm::GetStatusBarVisible() const
{
    return sbStatus->Visible();
}

void TKV61G_MainForm::mnuShowStatusBarClick()
{
    SetStatusBarVisible(fMenus.value(QStringLiteral("mnuShowStatusBar"))->Checked());
}

void TKV61G_MainForm::SaveOnClose()
{
    KV61RT::SetUpdateValuesStatus(false);
    if (tmrAutoUpdate) EnableAutoUpdate(false, false, false);
    if (fLoadCancel) FreeCancelWindow();
    SavePageIndexes();
    // The event and failure pages stop following the log area before the window's objects go.
    for (QObject* page : {frmEvents, frmFails})
        if (auto* log = qobject_cast<KV61RT::TKV61RT_LogPage*>(page)) log->Close();
    if (fMap) RemoveClusterEvents();
    WriteAutoRefreshPeriod();
    SaveFormSizeAndState();
    SaveExtraSettings();
}

} // namespace KV61G
