#pragma once

// The communication-module menu of a device window, the same in the KV61RT and KV61G windows: the settings
// item's command, the menu's caption from the model, and the module-memory dump (its two items, the read
// of the module's memory or of its Ethernet table, and the offer to save it).

#include "KV61RT/DevHolder.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QBuffer;
class QObject;
class TMenuItem;

namespace KV61RT {

class TKV61RT_Dev_Map;

class TComModuleMenu
{
public:
    // Owner owns the items and answers for the dialogs; Menus is its list of menu items by name, which
    // the dump items join; Memory gives the window's module memory function at every dump.
    TComModuleMenu(QObject* Owner, QHash<QString, TMenuItem*>& Menus, std::function<TMemDataFunc()> Memory);

    // The settings item ("mnuComModuleSettings" of the window's menu table) runs Edit.
    void ConnectSettings(std::function<void()> Edit);
    // Once the model is known: the caption "IEC60870\ComModuleCaption" where it gives one, and the dump
    // items where "IEC60870\EnableComModule" is set (added once).
    void ApplyModel(TKV61RT_Dev_Map* Map);

    // Reads the module's memory (addresses 8..430), or with "Save Eth. Data" checked its Ethernet table
    // (0xA000, 0x8000 bytes), into a new stream; its end offers the file (TDevHolder::SaveComModuleDump).
    void SaveData();
    // The stream of the dump under way; nullptr when none is.
    QBuffer* DataStream() const { return fStream.get(); }

private:
    void OnReadData(const std::shared_ptr<QBuffer>& Stream);
    bool EthChecked() const;

    QPointer<QObject> fOwner;
    QHash<QString, TMenuItem*>& fMenus;
    std::function<TMemDataFunc()> fMemory;
    std::shared_ptr<QBuffer> fStream;
    // Lets a completion that comes after the menu went do nothing.
    std::shared_ptr<TComModuleMenu*> fSelf;
};

} // namespace KV61RT
