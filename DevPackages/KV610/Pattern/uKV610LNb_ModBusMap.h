#pragma once

// The register map of a KV610-pattern model: the family map opened on the model's database.

#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"

struct TKV610PatternModel;

class TKV610Pattern_ModBusMap : public TKV610_ModBusMap
{
    Q_OBJECT
public:
    // Opens the database of the library being loaded (the current device ID); nothing escapes.
    explicit TKV610Pattern_ModBusMap(const TKV610PatternModel& Model, QObject* AOwner = nullptr);
    ~TKV610Pattern_ModBusMap() override;
    const TKV610PatternModel& Model() const { return fModel; }

private:
    const TKV610PatternModel& fModel;
};

using TKV610LNb_ModBusMap = TKV610Pattern_ModBusMap;
using TKV610W4_ModBusMap = TKV610Pattern_ModBusMap;
using TKV610W5_ModBusMap = TKV610Pattern_ModBusMap;
