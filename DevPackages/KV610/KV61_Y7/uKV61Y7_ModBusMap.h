#pragma once

// The KV61-Y7 register map: the family's map opened on the model database of the library being loaded,
// with the model's language table (every window of the package takes its texts from it) and the
// decoding of the untyped password register.

#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"

class TDBMBRegsAutoFill;
class TLang;

class TKV61Y7_ModBusMap : public TKV610_ModBusMap
{
    Q_OBJECT
public:
    // Opens the database of the current device ID; nothing escapes, a missing file leaves it unconnected.
    Q_INVOKABLE explicit TKV61Y7_ModBusMap(QObject* AOwner = nullptr);
    ~TKV61Y7_ModBusMap() override;

    TLang* Lang; // owned, on the map's connection

    // "SET_PSWD" read as decimal digits, most significant first (01 02 03 04 is 1234); every other
    // register without a type keeps the empty value it came with.
    static TRegValue tiNoneType(const QString& RegName, const TBytes& Data);
    // A text of the language table; "Error" without one.
    QString LangText(const QString& Form, const QString& Element, const QString& Name) const;
};

// Fills the group of Fill with each name of its list that the model database holds; a name it lacks is
// left out, and the list is kept.
void KV61Y7FillEachReg(TDBMBRegsAutoFill* Fill);

// The package's map while the package is loaded.
extern TKV61Y7_ModBusMap* KV61Y7_ModBusMap;
