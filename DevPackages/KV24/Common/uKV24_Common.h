#pragma once

// What both KV24 packages share: the two passwords of a KV24 relay, the serial-number text, the
// relay's erase commands and the file the settings dialogs propose.

#include "DynArrays.h"

#include <QString>
#include <cstdint>

class TFileDialog;
class TKV61Common_Info;
class TMBClient;

namespace KV24 {

// Key 1 guards the settings pages and remote control (register SET_PSWD), key 2 the configuration
// pages (register SET_PSWD_C).
inline const QString cSettingsPasswordReg = QStringLiteral("SET_PSWD");
inline const QString cConfigPasswordReg = QStringLiteral("SET_PSWD_C");
constexpr int cSettingsPasswordKey = 1;
constexpr int cConfigPasswordKey = 2;

// The family's settings password, then the configuration password; nothing when the object has its
// passwords already.
void CreatePasswords(TKV61Common_Info& Info);

// The register's bytes as decimal numbers one after another, leading zero bytes skipped, padded on the
// left with "0" to Width characters (never cut).
QString SerialText(const TBytes& Data, int Width);

// The relay's erase commands on function 0x67: the code and the erase guard.
enum TEraseCommand : std::uint8_t
{
    ecOscillograms = 0x01,
    ecAlarmLog = 0x03,
    ecEventLog = 0x04
};
// Sends the command through the device's client; an emulated device (or a client without a line) sends
// nothing. True when the request was queued.
bool SendEraseCommand(TMBClient* Client, bool Emul, TEraseCommand Command);

// Name with its extension replaced by Ext (".ust" or "ust"); an empty Ext keeps Name.
QString WithExtension(const QString& Name, const QString& Ext);
// The file a settings dialog proposes: the path stored under StorageKey ("DataFlow\SetFromFile",
// "DataFlow\UstToFile") while its folder exists, else the device's alias name in the user's data
// folder (the program folder is read-only); with the extension DefaultExt.
QString DialogStartFile(TKV61Common_Info* Info, const QString& StorageKey, const QString& DefaultExt);
// Dialog with the title, extension and filter, proposing DialogStartFile: the file chosen, empty when
// the dialog was cancelled.
QString ChooseFile(TFileDialog& Dialog, TKV61Common_Info* Info, const QString& StorageKey, const QString& Title,
                   const QString& DefaultExt, const QString& Filter);

} // namespace KV24
