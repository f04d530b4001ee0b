#include "KV61RT/ComModuleMenu.h"

#include "ExceptionGuard.h"
#include "KV61RT/Dev/Map.h"
#include "Menus.h"

#include <QBuffer>

namespace KV61RT {

TComModuleMenu::TComModuleMenu(QObject* Owner, QHash<QString, TMenuItem*>& Menus,
                               std::function<TMemDataFunc()> Memory)
    : fOwner(Owner), fMenus(Menus), fMemory(std::move(Memory)), fSelf(std::make_shared<TComModuleMenu*>(this))
{
}

void TComModuleMenu::ConnectSettings(std::function<void()> Edit)
{
    if (TMenuItem* settings = fMenus.value(QStringLiteral("mnuComModuleSettings")))
        settings->SetOnClick(TNotifyEvent([Edit = std::move(Edit)](QObject*) { Guarded([&] { Edit(); }); }));
}

void TComModuleMenu::ApplyModel(TKV61RT_Dev_Map* Map)
{
    TMenuItem* menu = fMenus.value(QStringLiteral("mnuComModule"));
    if (!menu || !Map || !fOwner) return;
    const QString caption = Map->GetStorageStrValue(QStringLiteral("IEC60870\\ComModuleCaption"));
    if (!caption.isEmpty()) menu->SetCaption(caption);
    if (Map->GetStorageIntValue(QStringLiteral("IEC60870\\EnableComModule")) == 0) return;
    if (fMenus.contains(QStringLiteral("mnuSaveEthData"))) return;
    auto* eth = new TMenuItem(fOwner);
    eth->setObjectName(QStringLiteral("mnuSaveEthData"));
    eth->SetCaption(QStringLiteral("Save Eth. Data"));
    eth->SetAutoCheck(true);
    menu->Add(eth);
    fMenus.insert(eth->objectName(), eth);
    auto* save = new TMenuItem(fOwner);
    save->setObjectName(QStringLiteral("mnuSaveComModuleData"));
    save->SetCaption(QStringLiteral("Save ComModule Data"));
    save->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SaveData(); }); }));
    menu->Add(save);
    fMenus.insert(save->objectName(), save);
}

bool TComModuleMenu::EthChecked() const
{
    const TMenuItem* eth = fMenus.value(QStringLiteral("mnuSaveEthData"));
    return eth && eth->Checked();
}

void TComModuleMenu::SaveData()
{
    const TMemDataFunc func = fMemory ? fMemory() : TMemDataFunc();
    if (!func) return;
    auto stream = std::make_shared<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    fStream = stream;
    // The completion saves the stream this dump started with, even if another dump replaced it since; a
    // menu gone meanwhile (its window closed) drops it.
    const std::weak_ptr<TComModuleMenu*> self = fSelf;
    const TNotifyEvent done([self, stream](QObject*) {
        if (const auto menu = self.lock()) Guarded([&] { (*menu)->OnReadData(stream); });
    });
    if (EthChecked())
        func(stream.get(), 0xA000, 0x8000, mdfRead | mdfEthParams | mdfEthTransfer, done);
    else
        func(stream.get(), 8, 423, mdfRead, done);
}

void TComModuleMenu::OnReadData(const std::shared_ptr<QBuffer>& Stream)
{
    if (Stream && fStream == Stream) fStream.reset();
    TDevHolder::SaveComModuleDump(fOwner, Stream.get(), EthChecked());
}

} // namespace KV61RT
