// The window's communication-module service: the settings dialog, the menu set-up and the dumps of the
// module's memory or its Ethernet table to a file.

#include "KV61RT/MainForm.h"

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

void TKV61RT_MainForm::CreateComModuleMenus()
{
    // The settings item comes from the window's menu table; here it gets its command.
    if (TMenuItem* settings = fMenus.value(QStringLiteral("mnuComModuleSettings")))
        settings->SetOnClick(TNotifyEvent([this](QObject*) { EditComModuleSettings(); }));
}

void TKV61RT_MainForm::SetComModuleCaption()
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !fMap) return;
    const QString caption = fMap->GetStorageStrValue(QStringLiteral("IEC60870\\ComModuleCaption"));
    if (!caption.isEmpty()) menu->SetCaption(caption);
}

void TKV61RT_MainForm::AddComModuleMenuItem()
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !fMap) return;
    menu->SetVisible(fMap->GetStorageIntValue(QStringLiteral("IEC60870\\Hide")) == 0);
    if (!menu->Visible() || fMap->GetStorageIntValue(QStringLiteral("IEC60870\\EnableComModule")) == 0)
        return;
    if (fMenus.contains(QStringLiteral("mnuSaveEthData"))) return;
    mnuSaveEthData = new TMenuItem(this);
    mnuSaveEthData->setObjectName(QStringLiteral("mnuSaveEthData"));
    mnuSaveEthData->SetCaption(QStringLiteral("Save Eth. Data"));
    mnuSaveEthData->SetAutoCheck(true);
    menu->Add(mnuSaveEthData);
    fMenus.insert(mnuSaveEthData->objectName(), mnuSaveEthData);
    auto* save = new TMenuItem(this);
    save->setObjectName(QStringLiteral("mnuSaveComModuleData"));
    save->SetCaption(QStringLiteral("Save ComModule Data"));
    save->SetOnClick(TNotifyEvent([this](QObject*) { SaveComModuleData(); }));
    menu->Add(save);
    fMenus.insert(save->objectName(), save);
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
    const TMemDataFunc func = GetMemDataFunc();
    if (!func) return;
    auto stream = std::make_shared<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    DataStream = stream;
    const bool eth = mnuSaveEthData && mnuSaveEthData->Checked();
    QPointer<TKV61RT_MainForm> self(this);
    // The completion saves the stream this dump started with, even if another dump replaced it since.
    const TNotifyEvent done([self, stream](QObject*) {
        if (!self) return;
        self->OnReadComModuleData(stream);
    });
    if (eth)
        func(stream.get(), 0xA000, 0x8000, mdfRead | mdfEthParams | mdfEthTransfer, done);
    else
        func(stream.get(), 8, 423, mdfRead, done);
}

void TKV61RT_MainForm::OnReadComModuleData(const std::shared_ptr<QBuffer>& Stream)
{
    if (Stream && DataStream == Stream) DataStream.reset();
    TDevHolder::SaveComModuleDump(this, Stream.get(), mnuSaveEthData && mnuSaveEthData->Checked());
}

} // namespace KV61RT
