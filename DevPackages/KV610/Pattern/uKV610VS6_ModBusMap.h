#pragma once

// The register map of the KV610-VS6 relays: the pattern's map, which relays before CPU firmware 0.089
// switch to the older database (library ID + 200). The map is shared by every KV610-VS6 device object, so
// the switch holds for every open window and never goes back.

#include "uKV610LNb_ModBusMap.h"

class TKV610VS6_ModBusMap : public TKV610Pattern_ModBusMap
{
    Q_OBJECT
public:
    explicit TKV610VS6_ModBusMap(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    // The library ID step of the older database.
    static constexpr int cOldDBStep = 200;
    // Opens the older database once; the device and identification names stay the model's, whichever
    // device ID is current.
    void UseOldFirmwareDB();
    bool OnOldFirmwareDB() const { return fOld; }

private:
    bool fOld = false;
};
