// The KV61G window and the serial line under it: the main window closes and reopens the port, and after a
// reopening the window checks that the same relay answers before it reads the settings again.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/VclProcs.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uDevModBusProxyExt.h"
#include "uLibTypes.h"

#include <QGuiApplication>
#include <QPointer>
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
    if (!KV61RT::ShowYesNoQuestionDialog(QStringLiteral("Восстановление уставок устройства"),
                                         QStringLiteral("Уставки устройства могли измениться со времени последнего "
                                                        "подключения. Обновить уставки устройства?"))) {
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
    ResetProgress();
    if (ProgressUpdater) ProgressUpdater->Stop();
    mnuEnableAutoRefreshClick();
    KV61RT::ShowInfoDialog(QStringLiteral("Информация"),
                           QStringLiteral("Уставки устройства прочитаны заново после подключения."));
}

void TKV61G_MainForm::OnDisconnectEvent()
{
    // After the handler that reports the loss has returned, on this thread; nothing when the window is gone.
    QPointer<TKV61G_MainForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        Guarded([&] {
            QGuiApplication::restoreOverrideCursor();
            KV61RT::SetRequestState(false);
            self->EnableMainMenu(true);
        });
    });
}

} // namespace KV61G
