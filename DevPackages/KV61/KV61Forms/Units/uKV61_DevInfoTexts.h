#pragma once

// Texts of a device's identity shared by the family's device objects: the tokens of the common token list
// and the names of the files written for a relay.

#include "uBaseConst.h"

#include <QString>
#include <functional>

namespace KV61 {

// A device's answer to a token of the common token list; ReplaceDevInfoTokens answers the log type, the
// date and time, the language and the program version itself.
using TDevTokenAnswer = std::function<QString(TDevInfoTokenKind Token)>;
// AText with every token of the common list replaced.
QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName, const TDevTokenAnswer& Answer);
// A version text rewritten in the program's number format ("2.50" as 2.5), other texts as they are.
QString VersionAsNumber(const QString& Version);
// In the user's data folder: "%s%s_%s.%s" of Prefix, device name "_" serial, feeder "_" station and Ext,
// every part made safe for a file name (station and feeder are texts anyone may store in the relay).
QString DevInfoFileName(const QString& Prefix, const QString& DevName, const QString& Serial,
                        const QString& Feeder, const QString& Station, const QString& Ext);

} // namespace KV61
