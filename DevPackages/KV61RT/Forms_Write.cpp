// The operation gate every load and write of the window passes, writing the settings (to the relay
// inside an edit session, or to the emulation data), and reading them back into the image and the pages.

#include "KV61RT/MainForm.h"

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/uKV61RT_Password.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uKVLib.h"
#include "uRegCtlManager.h"
#include "Exception.h"

#include <QAction>
#include <QPointer>

namespace KV61RT {

bool TKV61RT_MainForm::CheckConnection(bool ShowError)
{
    if (IsEmul()) return true;
    TModbusConnection* con = fMap && fMap->ModBus() && fMap->ModBus()->MBClient()
                                 ? fMap->ModBus()->MBClient()->Connection()
                                 : nullptr;
    if (con && con->Active()) return true;
    if (ShowError) ShowConnectionErrorDlgDef();
    return false;
}

namespace Forms_Write_impl {

// The checks every load and write passes before the password: the line, a running request and the value
// being edited.
bool GateRefuses(TKV61RT_MainForm* Form, bool ShowError)
{
    if (!Form->CheckConnection(ShowError)) return true;
    if (RequestIsRunning()) {
        if (ShowError) ShowInfoWaitForEndDialogDef();
        return true;
    }
    return !Form->CheckActiveValue(nullptr, ShowError);
}

} // namespace Forms_Write_impl

bool TKV61RT_MainForm::OperationDisabled(bool ShowError)
{
    if (Forms_Write_impl::GateRefuses(this, ShowError)) return true;
    // A save needs the device password: with messages the entry form is offered, otherwise the present
    // access decides.
    TKV61RT_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd || pswd->GetAccess()) return false;
    if (!ShowError) return true;
    try {
        return !pswd->CheckAccess();
    } catch (const Exception& e) {
        ShowErrorDialog(Caption(), e.Message());
        return true;
    }
}

void TKV61RT_MainForm::CheckOperationWithProc(const std::function<void(bool Granted)>& Proc, bool ShowError)
{
    if (Forms_Write_impl::GateRefuses(this, ShowError)) {
        if (Proc) Proc(false);
        return;
    }
    TKV61RT_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd) {
        if (Proc) Proc(true);
        return;
    }
    pswd->CheckAccessWithProc([Proc](bool Granted) {
        if (Proc) Proc(Granted);
    });
}

void TKV61RT_MainForm::LoadSettingsFromDevice()
{
    if (!ShowYesNoDlgWithKey(QStringLiteral("MainProg\\LoadFromDevCap\\LoadFromDevMsg"))) return;
    const QStringList names = {QStringLiteral("MapSetingsB_UST"), QStringLiteral("MapSetingsB_UstCRC16")};
    if (IsEmul()) {
        LoadSaveClusterDataByDevEmul({names[1], names[0]}, false, [this] { LoadSettingsFromDeviceEvent(); });
        return;
    }
    LoadSaveClusterDataByDevProxy(names, false, [this] { LoadSettingsFromDeviceEvent(); });
}

void TKV61RT_MainForm::LoadSettingsOrAutoUpdate()
{
    if (!CheckConnection(true)) return;
    // The kind of the shown page decides: a settings page is read anew, a measuring page refreshed once.
    TPageType type = TPageType::pgNone;
    TWinControl* page = ActivePage();
    QObject* typed = nullptr;
    for (QObject* p = page; p && type == TPageType::pgNone; p = p->parent()) {
        type = GetPageType(p);
        typed = p;
    }
    if (type == TPageType::pgConfig)
        LoadSettingsFromDevice();
    else if (type == TPageType::pgMeasCtl)
        LaunchAutoUpdateProc(!TimerRunning(), page);
    else if (type == TPageType::pgLog || type == TPageType::pgOscil)
        LoadCurrentLogFromDevice(qobject_cast<TWinControl*>(typed));
    else if (type == TPageType::pgNone)
        // A log page shown outside the logs holder (a model's own tab) is read as well.
        LoadCurrentLogFromDevice(page);
}

void TKV61RT_MainForm::LoadSettingsFromDeviceEvent()
{
    ReloadAfterDeviceRead(IsEmul() ? QStringLiteral("LoadFromDevDBEvent") : QStringLiteral("LoadFromDevDevEvent"));
}

void TKV61RT_MainForm::ReloadAfterDeviceRead(const QString& MessageKey)
{
    SetSettingChanged(false);
    // The image is the relay's again: the grids' applied edits are gone from it.
    fUnconfirmedGrids.clear();
    ImportStatusOK = LoadControlsByManager();
    fCtlManager->ClearUpdateList();
    SetApplyEnabledState(false);
    ShowCustomMessageDlg(QStringLiteral("MainProg\\") + MessageKey, {}, dlgInfo);
}

// --- writing ---

void TKV61RT_MainForm::SaveSettingsToDeviceSafe()
{
    PauseAutoUpdate();
    SaveAfterGate(true);
}

void TKV61RT_MainForm::SaveSettingsToDeviceFast()
{
    SaveAfterGate(false);
}

void TKV61RT_MainForm::SaveAfterGate(bool ApplyFirst)
{
    QPointer<TKV61RT_MainForm> self(this);
    CheckOperationWithProc(
        [self, ApplyFirst](bool Granted) {
            if (!self) return;
            if (!Granted) {
                self->fCloseAfterWrite = false;
                self->ResumeAutoUpdate();
                return;
            }
            if (ApplyFirst) self->ApplyAndSaveChangedData();
            self->StartSaveDataToDevice();
        },
        true);
}

void TKV61RT_MainForm::StartSaveDataToDevice()
{
    // No refresh tick between the write's steps; the session's end resumes it.
    PauseAutoUpdate();
    if (IsEmul()) {
        SaveDataToDevice();
        return;
    }
    QPointer<TKV61RT_MainForm> self(this);
    StartEditSettingsSafe([self] {
        if (self) self->SaveDataToDevice();
    });
}

void TKV61RT_MainForm::ApplyAndSaveChangedData()
{
    // The edits stay counted as unsaved registers until a session completes: a failed write must not
    // let the window close as if nothing were pending.
    const int pending = fCtlManager->NotSavedCount();
    ApplyChangedData();
    fCtlManager->SaveChangedData();
    if (pending > 0) {
        fRegNotSavedCount += pending;
        SetSettingChanged(true);
    }
}

QStringList TKV61RT_MainForm::SaveDataClusterNames() const
{
    QStringList names;
    const QString crc = QStringLiteral("MapSetingsB_UstCRC16");
    for (const TMainClusterEntry& e : MainClusterTable) {
        const QString name = QString::fromLatin1(e.Name);
        if (fNeedFullWrite) {
            if (!(e.Flags & mcfNoFullWrite)) names << name;
            continue;
        }
        if (!fCtlManager->RootWasChanged(name)) continue;
        if (!names.contains(name)) names << name;
        if ((e.Flags & mcfCRCFollows) && !names.contains(crc)) names << crc;
    }
    return names;
}

void TKV61RT_MainForm::SaveDataToDevice()
{
    SaveSettingsToDevice(SaveDataClusterNames());
}

void TKV61RT_MainForm::SaveSettingsToDevice(const QStringList& ClusterNames)
{
    ZeroNotFoundBits();
    if (ClusterNames.contains(QStringLiteral("MapSetingsB_UstCRC16"))) Update_Mem_CRC_Values(-1, nullptr, true);
    ResetProgress();
    fCtlManager->ClearExtraChangeCount();
    QPointer<TKV61RT_MainForm> self(this);
    const auto done = [self] {
        if (self) self->SaveSettingsEvent();
    };
    if (ClusterNames.isEmpty()) {
        done();
        return;
    }
    if (IsEmul())
        LoadSaveClusterDataByDevEmul(ClusterNames, true, done);
    else
        LoadSaveClusterDataByDevProxy(ClusterNames, true, done);
}

void TKV61RT_MainForm::SaveSettingsEvent()
{
    ResetProgress();
    if (IsEmul())
        CompleteEditSettingsEx();
    else
        CompleteEditSettingsSafe(false);
}

void TKV61RT_MainForm::AssignRequestCallBack(QObject*)
{
    // No control of the platform offers the request-callback hook; the window's callback does nothing.
}

void TKV61RT_MainForm::Update_CRC_Save_and_Exit()
{
    fNeedFullWrite = true;
    fCloseAfterWrite = true;
    SaveSettingsToDeviceSafe();
}

} // namespace KV61RT
