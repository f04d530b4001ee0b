// The window's communication-module service: the settings dialog and the module menu (the menu and its
// dumps are the platform's TComModuleMenu, shared with the KV61G window).

#include "KV61RT/MainForm.h"

#include "KV61RT/ComModuleMenu.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/DevHolder.h"
#include "KV61RT/InfoCreate.h"
#include "Menus.h"
#include "uKVDevInfo.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>

namespace KV61RT {

void TKV61RT_MainForm::ApplyComModuleModel()
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !fMap) return;
    // Only the KV61RT models can hide the module menu; a hidden one gets no dump items.
    menu->SetVisible(fMap->GetStorageIntValue(QStringLiteral("IEC60870\\Hide")) == 0);
    if (menu->Visible()) fComMenu->ApplyModel(fMap);
}

void TKV61RT_MainForm::EditComModuleSettings()
{
    if (!fDev || OperationDisabled(true)) return;
    // Through the descriptor, as the scan list's service entry does; a device object of another
    // descriptor gets the same holder directly.
    if (auto* descriptor = dynamic_cast<TKV61RT_InfoCreate*>(fDev->BaseOwner());
        descriptor && fDev->Info() && fDev->Info()->Basic()) {
        descriptor->CreateCustomForm(qApp, fDev->Info()->Basic(), KVServiceCode);
        return;
    }
    TDevHolder holder;
    holder.Init(fDev);
    holder.EditComModuleSettings();
}

TDevHolder* TKV61RT_MainForm::ComModuleHolder()
{
    if (!fComHolder && fDev) {
        fComHolder = std::make_shared<TDevHolder>();
        // The window's password object is already bound to the window.
        fComHolder->Init(fDev, false);
    }
    return fComHolder.get();
}

TMemDataFunc TKV61RT_MainForm::GetMemDataFunc()
{
    TDevHolder* holder = ComModuleHolder();
    return holder ? holder->GetMemDataFunc() : TMemDataFunc();
}

void TKV61RT_MainForm::SaveComModuleData()
{
    fComMenu->SaveData();
}

} // namespace KV61RT
