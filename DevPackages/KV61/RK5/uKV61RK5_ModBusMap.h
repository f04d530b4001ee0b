#pragma once

// The KV61-RK5 register map: the model database of the device ID the package was loaded under, the
// identification register INFO_DEVNAME, the model's settings store and language table, and the model's
// conversions (input pairs, device code, station and feeder in the display code, the password digits)
// hooked into the map's register types, so that every group using those types decodes them alike.

#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "uRegExpUtils.h"

#include <QPointer>

class TLang;

class TKV61RK5_ModBusMap_Base : public TKV61_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RK5_ModBusMap_Base(QObject* AOwner = nullptr);
    ~TKV61RK5_ModBusMap_Base() override;

    // The device ID the map was opened under; 0 until the first opening.
    int DevID() const { return fDevID; }

    // Opens the model database of device ID DevID + Inc_DevID (DevID taken from the current device ID when
    // still 0) under that ID's names. DevNameInDB is not used. Nothing escapes: a database that cannot be
    // opened leaves the map unconnected, with one diagnostic line naming the file.
    void Init_KV61RK5(const QString& DevNameInDB, int Inc_DevID);
    // The tasks stored under StorageKey (ParentKey and ChildKey select them), only when the integer under
    // EnableKey is not 0.
    void LoadRegExpArray(const QString& EnableKey, const QString& StorageKey, const QString& ParentKey,
                         const QString& ChildKey, TRegExTaskArray& AResult) const;
    void SetDataToValueFunc() override;

    // The model's rules: input pairs of "fPODI", the device code of INFO_COD, the display texts of
    // INFO_Station and INFO_Fider; Done stays false for every other register.
    TRegValue tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                            const QString& RegName);

private:
    int fDevID = 0;
};

class TKV61RK5_ModBusMap : public TKV61RK5_ModBusMap_Base
{
    Q_OBJECT
public:
    // Opens the model database and installs the model's conversions, with or without it.
    Q_INVOKABLE explicit TKV61RK5_ModBusMap(QObject* AOwner = nullptr);
    ~TKV61RK5_ModBusMap() override;

    TLang* Lang; // owned, on the map's connection

    // The conversion of untyped registers: the password SET_PSWD from its decimal digits, most
    // significant first; any other register gets an empty value.
    TRegValue tiNoneType(const QString& RegName, const TBytes& Data);
};

// The package's map; nullptr while the package is not loaded.
extern TKV61RK5_ModBusMap* KV61RK5_ModBusMap;
