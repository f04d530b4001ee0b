#pragma once

// Compile-time constants of the KV610 family.

#include <QLatin1StringView>

namespace KV610 {

// Identification and information registers every model of the family has.
inline constexpr QLatin1StringView cRegDevName("INFO_DEVNAME");
inline constexpr QLatin1StringView cRegCod("INFO_COD");
inline constexpr QLatin1StringView cRegSN("INFO_SN");
inline constexpr QLatin1StringView cRegVerCPU("INFO_VERCPU");
inline constexpr QLatin1StringView cRegVerAI("INFO_VERAI");
inline constexpr QLatin1StringView cRegVerPW("INFO_VERPW");
inline constexpr QLatin1StringView cRegInitFlag("INFO_INITFLAG");
inline constexpr QLatin1StringView cRegUstInfo("INFO_UstInfo");
inline constexpr QLatin1StringView cRegUstTrGroup("UST_ToAI_TCCGr");
inline constexpr QLatin1StringView cRegStation("SET_STATION");
inline constexpr QLatin1StringView cRegLink("SET_LINK");
inline constexpr QLatin1StringView cRegPswd("SET_PSWD");

// The list type of the discrete-input board versions: two boards a register.
inline constexpr QLatin1StringView cTypePODI("fPODI");

// Section of the family forms database's texts by form.
inline constexpr QLatin1StringView cFormsDevName("KV610Forms");

// Polling interval of the settings-change watcher, ms.
inline constexpr int cUstCheckInterval = 1000;

} // namespace KV610
