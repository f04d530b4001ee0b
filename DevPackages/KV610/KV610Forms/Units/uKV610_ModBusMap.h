#pragma once

#include "MBRegTypes.h"
#include "uKV_ModBusMap.h"
#include "uRegExpUtils.h"

#include <QString>

// The register map of one KV610 model: the model database of the package's library row (or of a row a
// fixed step above it, for an older firmware generation), the identification register INFO_DEVNAME in its
// register group, and the family's decoding of board versions, type code and serial number hooked into
// the type container. Each model package derives one map and calls Init_KV610 in its constructor.
class TKV610_ModBusMap : public TKV_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV610_ModBusMap(QObject* AOwner = nullptr);
    ~TKV610_ModBusMap() override;

    // Opens (again) the model database of library ID + Inc_DevID; the library ID is the current device ID
    // of the first call and stays. The names are the current device ID's. DevNameInDB is not used. Nothing
    // escapes: a failure goes to the diagnostic log and leaves the map unconnected.
    void Init_KV610(const QString& DevNameInDB, int Inc_DevID);
    // The register group holds exactly INFO_DEVNAME, filled from the database.
    void AddRegListAndFillRegInfo();
    // The family's decoding; Done stays false for registers the type container decodes itself.
    TRegValue tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                            const QString& RegName) const;
    // The text-replacement tasks stored under StorageKey (children ChildKey of node ParentKey of a
    // tab-indented text), when the storage value EnableKey is not 0; else none.
    void LoadRegExpArray(const QString& EnableKey, const QString& StorageKey, const QString& ParentKey,
                         const QString& ChildKey, TRegExTaskArray& AResult) const;

    int DevID() const { return fDevID; }

private:
    int fDevID = 0;
};
