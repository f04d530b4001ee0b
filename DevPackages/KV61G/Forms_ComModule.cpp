// The window as host of the communication module's settings dialog: its parameters, the module memory
// (the relay's or the emulation data's), the Ethernet measurement list, the module menu and the memory
// dumps. The memory work itself is the platform's device holder, shared with the KV61RT window.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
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
    // The settings item comes from the window's menu table; here it gets its command.
    if (TMenuItem* settings = fMenus.value(QStringLiteral("mnuComModuleSettings")))
        settings->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { EditComModuleSettings(); }); }));
}

void TKV61G_MainForm::SetComModuleCaption()
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !fMap) return;
    const QString caption = fMap->GetStorageStrValue(QStringLiteral("IEC60870\\ComModuleCaption"));
    if (!caption.isEmpty()) menu->SetCaption(caption);
}

void TKV61G_MainForm::AddComModuleMenuItem()
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !fMap || fMenus.contains(QStringLiteral("mnuSaveEthData"))) return;
    if (fMap->GetStorageIntValue(QStringLiteral("IEC60870\\EnableComModule")) == 0) return;
    mnuSaveEthData = new TMenuItem(this);
    mnuSaveEthData->setObjectName(QStringLiteral("mnuSaveEthData"));
    mnuSaveEthData->SetCaption(QStringLiteral("Save Eth. Data"));
    mnuSaveEthData->SetAutoCheck(true);
    menu->Add(mnuSaveEthData);
    fMenus.insert(mnuSaveEthData->objectName(), mnuSaveEthData);
    auto* save = new TMenuItem(this);
    save->setObjectName(QStringLiteral("mnuSaveComModuleData"));
    save->SetCaption(QStringLiteral("Save ComModule Data"));
    save->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SaveComModuleData(); }); }));
    menu->Add(save);
    fMenus.insert(save->objectName(), save);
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
    const KV61RT::TMemDataFunc func = GetMemDataFunc();
    if (!func) return;
    // The dump owns its stream until it is saved; a window closed meanwhile drops it with itself.
    auto stream = std::make_shared<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    DataStream = stream;
    const bool eth = mnuSaveEthData && mnuSaveEthData->Checked();
    QPointer<TKV61G_MainForm> self(this);
    const TNotifyEvent done([self, stream](QObject*) {
        if (self) Guarded([&] { self->OnReadComModuleData(stream); });
    });
    if (eth)
        func(stream.get(), 0xA000, 0x8000, KV61RT::mdfRead | KV61RT::mdfEthParams | KV61RT::mdfEthTransfer, done);
    else
        func(stream.get(), 8, 423, KV61RT::mdfRead, done);
}

void TKV61G_MainForm::OnReadComModuleData(const std::shared_ptr<QBuffer>& Stream)
{
    if (Stream && DataStream == Stream) DataStream.reset();
    KV61RT::TDevHolder::SaveComModuleDump(this, Stream.get(), mnuSaveEthData && mnuSaveEthData->Checked());
}

} // namespace KV61G
