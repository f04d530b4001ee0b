#pragma once

// Constants of the KV61 family: the information registers and the texts of the settings and
// configuration file dialogs.

#include "uBaseTypes.h"

#include <QString>
#include <array>

namespace KV61 {

// Every information register of a device, and the two the user may edit.
inline const std::array<QString, 5> cUserInfoTotal{
    QStringLiteral("INFO_COD"), QStringLiteral("INFO_SN"), QStringLiteral("INFO_VERPO"),
    QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")};
inline const std::array<QString, 2> cUserInfoArray{QStringLiteral("INFO_Station"),
                                                   QStringLiteral("INFO_Fider")};

// The register name of each information-register type.
QString InfoRegName(TInfoRegValueType Type);

// The file-dialog texts of settings (set) and configuration (con) files, in the current language.
// The family library fills them when it loads its language texts; they are empty before that and
// emptied when the library unloads.
extern QString setTitleSave;
extern QString setTitleOpen;
extern QString setFilter;
extern QString conTitleSave;
extern QString conTitleOpen;
extern QString conFilter;

} // namespace KV61
