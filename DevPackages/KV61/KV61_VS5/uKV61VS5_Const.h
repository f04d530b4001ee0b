#pragma once

// Names of the KV61-VS5 package: the registers of its device object, and the KV61-RK5 units it carries
// under its own names. The package links the KV61-RK5 units themselves; in its plug-in they read the
// plug-in's own copies of the package objects (register map, model library, status queue, forms module),
// which the package entry makes for this model.

#include "KV61/KV61Forms/Units/uStrDict.h"
#include "uKV61RK5_DB_KV61RK5Forms.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uKV61_RK5_StatusQueue.h"
#include "uKVComboBoxRK5.h"
#include "uKVEditRK5.h"
#include "uKVSpinEditRK5.h"
#include "ufrmKV61RK5_Page.h"

#include <QStringList>
#include <array>

namespace KV61VS5 {

// The identity registers the scan list shows.
inline QStringList cUserInfoTotal()
{
    return {QStringLiteral("INFO_COD"), QStringLiteral("INFO_SN"), QStringLiteral("INFO_VERPO"),
            QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")};
}

// The texts in the display character code.
inline QStringList cUserInfoArray()
{
    return {QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")};
}

// The device object's register group, in its order: identity, the transformer ratios of both sides, the
// zero-sequence CT and the VT, then station and feeder.
inline QStringList cDevInfoRegs()
{
    return {QStringLiteral("INFO_COD"),      QStringLiteral("INFO_SN"),       QStringLiteral("INFO_VERPO"),
            QStringLiteral("CONFIG_KTT_vn"), QStringLiteral("CONFIG_KTT_nn"), QStringLiteral("CONFIG_KTT0"),
            QStringLiteral("CONFIG_KTN"),    QStringLiteral("INFO_Station"),  QStringLiteral("INFO_Fider")};
}

// The ratio registers GetKTInfo reads.
inline QStringList cKTRegs()
{
    return {QStringLiteral("CONFIG_KTT_vn"), QStringLiteral("CONFIG_KTT_nn"), QStringLiteral("CONFIG_KTT0"),
            QStringLiteral("CONFIG_KTN")};
}

using TInfoRegValueTypeVS5 = KV61RK5::TInfoRegValueType;

// The register that carries each kind of identity value.
inline constexpr std::array<const char*, 5> cInfoRegValueTypeNames = {"INFO_VERPO", "INFO_SN", "INFO_COD",
                                                                      "INFO_Station", "INFO_Fider"};

} // namespace KV61VS5

// The carried classes under this package's names.
using TKV61VS5_ModBusMap_Base = TKV61RK5_ModBusMap_Base;
using TKV61VS5_ModBusMap = TKV61RK5_ModBusMap;
using TKV61_LibVS5 = TKV61_LibRK5;
using TDB_KV61VS5Forms = TDB_KV61RK5Forms;
using TKVComboBoxVS5 = TKVComboBoxRK5;
using TKVEditVS5 = TKVEditRK5;
using TKVSpinEditVS5 = TKVSpinEditRK5;
using TStrStrListVS5 = TStrStrList;
using TfrmKV61VS5_Page = TfrmKV61RK5_Page;

// The package objects, which in this package's plug-in are its own.
inline TKV61VS5_ModBusMap*& KV61VS5_ModBusMap = KV61RK5_ModBusMap;
inline TKV61_LibVS5*& KV61_LibVS5 = KV61_LibRK5;
inline TStatusQueue*& VS5_Queue = RK5_Queue;
inline QPointer<TDB_KV61VS5Forms>& DB_KV61VS5Forms = DB_KV61RK5Forms;
