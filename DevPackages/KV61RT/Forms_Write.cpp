// The operation gate every load and write of the window passes, and reading the settings back from the
// relay (or the emulation data) into the image and the pages.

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
    for (QObject* p = page; p && type == TPageType::pgNone; p = p->parent())
        type = GetPageType(p);
    if (type == TPageType::pgConfig)
        LoadSettingsFromDevice();
    else if (type == TPageType::pgMeasCtl)
        LaunchAutoUpdateProc(!TimerRunning(), page);
}

void TKV61RT_MainForm::LoadSettingsFromDeviceEvent()
{
    ReloadAfterDeviceRead(IsEmul() ? QStringLiteral("LoadFromDevDBEvent") : QStringLiteral("LoadFromDevDevEvent"));
}

void TKV61RT_MainForm::ReloadAfterDeviceRead(const QString& MessageKey)
{
    SetSettingChanged(false);
    ImportStatusOK = LoadControlsByManager();
    fCtlManager->ClearUpdateList();
    SetApplyEnabledState(false);
    ShowCustomMessageDlg(QStringLiteral("MainProg\\") + MessageKey, {}, dlgInfo);
}

} // namespace KV61RT
