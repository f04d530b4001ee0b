// The line to the relay closed and reopened under the window: after the reopening the window checks that
// the same relay answers and reads its settings again. Also the copy of one protection stage or setting
// group into another on the settings pages.

#include "KV61RT/MainForm.h"

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uDevModBusProxyExt.h"
#include "KV61RT/Dev/DB.h"
#include "uCopyStageUtils.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uRegCtlManager.h"
#include "ufrmCopyColumn.h"

#include <QPointer>
#include <span>

namespace KV61RT {

namespace Forms_Reconnect_impl {

TModbusConnection* LineOf(TKV61RT_Dev_Map* Map)
{
    return Map && Map->ModBus() && Map->ModBus()->MBClient() ? Map->ModBus()->MBClient()->Connection() : nullptr;
}

// The identification register's data: 16 bytes, the ident and the run status.
constexpr int cIdentSize = 16;

} // namespace Forms_Reconnect_impl

void TKV61RT_MainForm::DisConnectPort(int Mode)
{
    using namespace Forms_Reconnect_impl;
    TModbusConnection* line = LineOf(fMap);
    if (Mode < 0) {
        fComPortState = line && line->Active();
        fIsBusy = false;
        return;
    }
    if (Mode > 0) {
        // Lost: whatever runs is stopped as a failure, then the line goes down.
        fIsBusy = true;
        if (fMap && fMap->DevExt()) fMap->DevExt()->ClearModBusQueue();
        FatalExceptionHandler(nullptr);
        if (line && line->Active()) line->Close();
        return;
    }
    if (fIsClosed) return;
    if (!IsEmul() && line && !line->Active()) line->Open();
    fIsBusy = false;
    const TMenuItem* ask = fMenus.value(QStringLiteral("mnuShowReconnectDlg"));
    if (ask && ask->Checked()) UpdateAfterReconnect();
}

void TKV61RT_MainForm::UpdateAfterReconnect()
{
    if (IsEmul()) return;
    AfterReconnectType = ShowYesNoDlgWithKey(QStringLiteral("MainProg\\AfterReconnectCap\\AfterReconnectMsg")) ? 1 : 0;
    if (AfterReconnectType == 0) {
        UpdateRefreshActivity();
        return;
    }
    ReadIdentAndUpdateAfterReconnect();
}

void TKV61RT_MainForm::ReadIdentAndUpdateAfterReconnect()
{
    using namespace Forms_Reconnect_impl;
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (!proxy) return;
    fReadIdentMode = true;
    // Exactly the identification data the reply carries: the head register's 16 bytes.
    fIdentArray = std::make_shared<TBytes>(cIdentSize, '\0');
    proxy->ClearModBusQueue();
    QPointer<TKV61RT_MainForm> self(this);
    proxy->AddQueueModBusInfo(0x11, 0, cIdentSize, cIdentSize, fIdentArray, 0, 0, 3, 0, 0, {}, {},
                              [self](TObject*) {
                                  if (self) self->ReadIdentAndReconnectEvent();
                              });
    proxy->RunModBusQueue();
}

void TKV61RT_MainForm::ReadIdentAndReconnectEvent()
{
    const TKV61RT_InfoBase* descriptor = fDev ? fDev->BaseOwner() : nullptr;
    if (!descriptor || !fIdentArray || !descriptor->CheckHeadReg(*fIdentArray)) {
        OnReadIdentFatalException();
        return;
    }
    fReadIdentMode = false;
    LoadSaveClusterDataByDevProxy({QStringLiteral("MapSetingsB_UstCRC16"), QStringLiteral("MapSetingsB_UST"),
                                   QStringLiteral("MapSInfo_ERInfo")},
                                  false, [this] { UpdateAfterReconnectEvent(); });
}

void TKV61RT_MainForm::UpdateAfterReconnectEvent()
{
    ReloadAfterDeviceRead(QStringLiteral("AfterReconnectRead"));
}

void TKV61RT_MainForm::OnReadIdentFatalException()
{
    using namespace Forms_Reconnect_impl;
    QString key = QStringLiteral("DeviceWorkError");
    if (fReadIdentMode) {
        // Another relay (or none) answers on this line: the program lets go of the port.
        key = QStringLiteral("RestoreConnectionError");
        if (TModbusConnection* line = LineOf(fMap); line && line->Active()) line->Close();
    }
    fReadIdentMode = false;
    ShowCustomMessageDlg(QStringLiteral("MainProg\\") + key, {}, dlgError);
    FatalExceptionHandler(nullptr);
}

// --- stage copy ---

void TKV61RT_MainForm::CopyStageToStage()
{
    TCopyStageParams params;
    // The search starts at the main panel: the shown tab holds its page's design frame, and the stage
    // list with its pages lies inside that frame, not among the tab's own children.
    switch (DefineCopyStageParams(pnlMain, params)) {
    case cseNoGroupOrStage:
        ShowCustomMessageDlg(QStringLiteral("MainProg\\CopyNoGroupOrStage"), {}, dlgError);
        return;
    case cseBadGroupOrStage:
        ShowCustomMessageDlg(QStringLiteral("MainProg\\BadGroupOrStage"), {}, dlgError);
        return;
    default:
        break;
    }
    params.LangStrFunc = [](const QString& Key) {
        return KVLib ? KVLib->LangStrFunc(Key.section(u'\\', 0, 0), Key.section(u'\\', 1)) : QString();
    };
    if (SelectCopyStageIndex(params, -1) < 0) return;
    QPointer<TKV61RT_MainForm> self(this);
    CheckOperationWithProc(
        [self, params](bool Granted) mutable {
            if (!self || !Granted) return;
            TKV61RT_MainForm* w = self.data();
            // What host request 324 answers: the device the copy dialog builds its tree for.
            params.DevRec.VendID = KVLib ? KVLib->VendorID() : 0;
            params.DevRec.DevID = w->fDev ? w->fDev->DevID() : 0;
            params.DevRec.IsEmul = w->IsEmul() ? 1 : 0;
            params.DevRec.DevName = w->DevName();
            const TDataSizeRec main = w->fCtlManager->GetDataSizeRec(true);
            params.EventParams.MemSrc = std::span<std::uint8_t>(main.FData, main.FData ? std::size_t(main.FSize) : 0);
            params.EventParams.PrepEvent = [self](const TCopyStageRec&) {
                if (self) self->BeforeCopyEvent();
            };
            params.EventParams.CopyEvent = [self](const TCopyStageRec& Rec) {
                if (self) self->AfterCopyEvent(Rec.ChangeCount);
            };
            params.EventParams.SaveEvent = TNotifyEvent([self](QObject*) {
                if (self) self->SaveAfterCopyEvent();
            });
            params.CopyBitStr = w->fMap ? w->fMap->GetStorageStrValue(QStringLiteral("CopyParams\\CopyBitList")) : QString();
            params.Lang = ProgLanguage.Ident;
            params.ShowTemplate = false;
            TKV61RT_Dev_DB* db = w->fMap ? w->fMap->DBDev() : nullptr;
            ShowCopyColumnDlg(w, db ? db->Connection() : nullptr, params);
        },
        true);
}

void TKV61RT_MainForm::BeforeCopyEvent()
{
    ApplyAndSaveChangedData();
}

void TKV61RT_MainForm::AfterCopyEvent(int ChangeCount)
{
    LoadControlsByManager();
    fCtlManager->IncExtraChangeCount(ChangeCount);
    // The copied registers are part of the next write.
    fCtlManager->AddRoots({fCtlManager->MainSourceName()});
    if (ChangeCount > 0) SetSettingChanged(true);
}

void TKV61RT_MainForm::SaveAfterCopyEvent()
{
    SaveSettingsToDeviceFast();
}

} // namespace KV61RT
