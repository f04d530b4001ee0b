#pragma once

// The KV61-E5P package's descriptor, register map and device object over the KV61 family's. The
// KV61-E58 package derives its classes from these (uKV61_E58_DevInfo.h) and changes only what differs.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

#include <QString>
#include <memory>

// The model's register map: relay display code for the text registers and a larger page cache.
class TKV61_E5P_ModBusMap : public TKV61_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E5P_ModBusMap(QObject* AOwner = nullptr);

    // Runs once the model database is open (the family's Init_KV61): the connection's cache.
    void AfterInit();
};

// Makes a model's map as the family's factory does, then finishes it.
template <class TMap> TKV61_ModBusMap_Class KV61_E5X_ModBusMapClass()
{
    return [] {
        auto map = std::make_unique<TMap>();
        map->Init_KV61(QString());
        map->AfterInit();
        return std::unique_ptr<TKV61_ModBusMap>(std::move(map));
    };
}

// The device object of one KV61-E5P relay: identity with station and feeder, the configuration password
// beside the settings password, and the status word decoded by the names of its bits.
class TKV61_E5P_Info : public TKV61Common_Info
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E5P_Info(QObject* AOwner = nullptr);

    // The status word of register "Dev_Status" (high byte first): the names of its set bits joined by
    // " ,", or the normal text when no named bit is set.
    QString DevStatus(bool& Halth) override;
    int DICount() override { return 15; }
    int KLCount() override { return 8; }
    // The settings password (key 1) and the configuration password on "SET_PSWD_C" (key 2).
    void CreateKVPassword() override;
};

class TKV61_E5P_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61_E5P_DevInfo(bool IsEmul);
};
