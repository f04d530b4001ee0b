#pragma once

#include "MBRegTypes.h"
#include "uKV_ModBusMap.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The register map of one KV61 or KV24 model: the model database of the device the program made current
// before loading the package, the identification register INFO_DEVNAME in its register group, and the
// family's own decoding of text, password, alarm time-stamp and two-input registers hooked into the
// type container. Models derive their map, set Encoding in their constructor and may override
// SetDataToValueFunc; a map is made through a TKV61_ModBusMap_Class, which calls Init_KV61 once the
// whole object exists (so the model's override is the one installed).
class TKV61_ModBusMap : public TKV_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_ModBusMap(QObject* AOwner = nullptr);
    ~TKV61_ModBusMap() override;

    // Character coding of the text registers: 0 Windows-1251 text, 1 the same (see DecodeString),
    // 2 the relays' display character set.
    std::uint8_t Encoding() const { return fEncoding; }
    void SetEncoding(std::uint8_t Value) { fEncoding = Value; }

    // Opens the current device's model database, takes the current device's names and fills the
    // identification register. DevNameInDB is not used: the device ID decides. Nothing escapes: a
    // failure goes to the diagnostic log and leaves the map unconnected.
    void Init_KV61(const QString& DevNameInDB);
    // Opens the model database of device DeviceID (0: the current device) under the current device's
    // names and fills the identification register; a missing file leaves the map unconnected, a file that
    // cannot be opened as well, with one diagnostic line naming it. Nothing escapes.
    void OpenModelDatabase(int DeviceID);
    // The register group holds exactly INFO_DEVNAME, filled from the database.
    void AddRegListAndFillRegInfo();
    // Installs the conversion chain in the type container; models override it to install their own.
    virtual void SetDataToValueFunc();

    // The conversion chain: step 1, then 2, then 3; each leaves Done False for registers it does not
    // decode, and the container then decodes them itself.
    TRegValue StrTypeDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                                 const QString& RegName);
    TRegValue tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                            const QString& RegName);
    TRegValue Std_DataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                              const QString& RegName);

private:
    std::uint8_t fEncoding = 0;
};

// Makes a model's register map, ready for use (Init_KV61 done); the caller owns it.
using TKV61_ModBusMap_Class = std::function<std::unique_ptr<TKV61_ModBusMap>()>;

// The factory of map class TMap.
template <class TMap> TKV61_ModBusMap_Class KV61_ModBusMapClass()
{
    return [] {
        std::unique_ptr<TKV61_ModBusMap> map = std::make_unique<TMap>();
        map->Init_KV61(QString());
        return map;
    };
}
