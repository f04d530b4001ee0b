#pragma once

// The KV24-SOLK register map: the family's map over the model database "KV24-SOLK", nothing of its own.

#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

class TKV24_SOLK_ModBusMap : public TKV61_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SOLK_ModBusMap(QObject* AOwner = nullptr) : TKV61_ModBusMap(AOwner) {}
};
