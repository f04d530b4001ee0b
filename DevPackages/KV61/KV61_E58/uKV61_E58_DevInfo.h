#pragma once

// The KV61-E58 package's descriptor, register map and device object: the KV61-E5P classes under the
// E58 names, the map installing its own text hook.

#include "uKV61_E5P_DevInfo.h"

class TKV61_E58_ModBusMap : public TKV61_E5P_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E58_ModBusMap(QObject* AOwner = nullptr) : TKV61_E5P_ModBusMap(AOwner) {}

    // Installs tiDataToValue below as the type container's hook.
    void SetDataToValueFunc() override;
    // The map's hook: the family's text decoding, then the family's conversion.
    TRegValue tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                            const QString& RegName);
};

class TKV61_E58_Info : public TKV61_E5P_Info
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E58_Info(QObject* AOwner = nullptr) : TKV61_E5P_Info(AOwner) {}
};

class TKV61_E58_DevInfo : public TKV61_E5P_DevInfo
{
public:
    explicit TKV61_E58_DevInfo(bool IsEmul);
};
