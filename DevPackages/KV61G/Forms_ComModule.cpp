// The window as host of the communication module's settings dialog: its parameters, the module memory
// (the relay's or the emulation data's), the Ethernet measurement list, the module menu and the memory
// dumps. The memory work itself is the platform's device holder, shared with the KV61RT window.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/ComModuleMenu.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KeyState.h"
#include "Menus.h"
#include "uComModuleSettings.h"
#include "uLibTypes.h"

#include <QBuffer>
#include <QPointer>

namespace KV61G {

void TKV61G_MainForm::ConnectComModuleMenus()
{
    fComMenu = std::make_unique<KV61RT::TComModuleMenu>(this, fMenus, [this] { return GetMemDataFunc(); });
    fComMenu->ConnectSettings([this] { EditComModuleSettings(); });
}

KV61RT::TDevHolder* TKV61G_MainForm::ComModuleHolder()
{
    if (!fComHolder && fDev && fMap) {
        fComHolder = std::make_shared<KV61RT::TDevHolder>();
        // The window's password object is already bound to the window.
        fComHolder->Init(fDev, false);
    }
    return fComHolder.get();
}

TFDConnection* TKV61G_MainForm::GetDBConnection() const
{
    return fComHolder ? fComHolder->GetDBConnection()
                      : (fMap && fMap->DBDev() ? fMap->DBDev()->Connection() : nullptr);
}

KV61RT::TMemDataFunc TKV61G_MainForm::GetMemDataFunc()
{
    KV61RT::TDevHolder* holder = ComModuleHolder();
    return holder ? holder->GetMemDataFunc() : KV61RT::TMemDataFunc();
}

void TKV61G_MainForm::FillEthMeasRegArray(TEtherFloatEditParamsArray& Params)
{
    Params.clear();
    if (KV61RT::TDevHolder* holder = ComModuleHolder()) holder->FillEthMeasRegArray(Params);
}

void TKV61G_MainForm::GetComModuleDlgParams(TComModuleDlgParams& Params)
{
    KV61RT::TDevHolder* holder = ComModuleHolder();
    if (!holder) return;
    holder->GetComModuleDlgParams(Params);
    // The emulation is the memory function's business: the dialog itself always works as on a relay.
    Params.IsEmul = false;
    Params.InitWithZero = Ctrl_Down;
}

void TKV61G_MainForm::EditComModuleSettings()
{
    if (!fDev || OperationDisabled(true)) return;
    Ctrl_Down = KeyState::HeldModifiers() & Qt::ControlModifier;
    TComModuleDlgParams params;
    GetComModuleDlgParams(params);
    ShowComModuleSettings(params);
    // The module's version may have changed: the information page shows it again.
    if (pDevInfo)
        for (QObject* child : pDevInfo->findChildren<QObject*>())
            if (auto* tree = dynamic_cast<IUpdateTreeGridCells*>(child)) tree->UpdateTreeGridCells();
}

void TKV61G_MainForm::SaveComModuleData()
{
    fComMenu->SaveData();
}

QBuffer* TKV61G_MainForm::ComModuleDataStream() const
{
    return fComMenu ? fComMenu->DataStream() : nullptr;
}

} // namespace KV61G
