#pragma once

// The device object of one KV61-VS5 relay: the KV61-RK5 device object over this model's register group
// (identity, the four transformer ratios, station and feeder). The model assigns no type code to its
// emulated relay, reads its own ratio registers, may be moved to another register map, and keeps the
// scan list's handler apart from the window's and pages' own listeners.

#include "uKV61VS5_Const.h"

#include <QList>

namespace KV61VS5 {

class TKV61VS5_Info : public TKV61RK5_Info
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61VS5_Info(QObject* AOwner = nullptr);

    // Reads CONFIG_KTT_vn, CONFIG_KTT_nn, CONFIG_KTT0 and CONFIG_KTN.
    void GetKTInfo() override;
    // Puts UST_ToAI_TCCGr and INFO_UstInfo into the group and reads them; the group's handlers follow.
    void GetUstTrGroupInfo() override;
    // The model keeps no assigned type code: nothing is stored or written.
    void SetVirtualSpec(const QString& Value) override;
    // Works on Map from now on: its emulation columns, database and types, the group filled again.
    void AssignModBusMap(TKV61VS5_ModBusMap* Map);
};

} // namespace KV61VS5

using TKV61VS5_Info = KV61VS5::TKV61VS5_Info;
