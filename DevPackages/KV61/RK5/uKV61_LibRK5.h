#pragma once

// The KV61-RK5 model library: the family library's forms database, settings and translation, plus the
// model's own display character table. The RK5's display shows "?" where other relays of the family show
// arrows and dashes, and its reverse table (text to display code) depends on exactly that, so the table is
// the package's data; the decode loop is the shared one of uLibObjects.

#include "DynArrays.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "uLibObjects.h"

#include <QHash>
#include <QString>
#include <cstdint>

using TStrByteDictionary = QHash<QString, std::uint8_t>;
using TCardByteDictionary = QHash<std::uint32_t, std::uint8_t>;

class TKV61_LibRK5 : public KV61::TKV61_Lib
{
public:
    // Opens the family forms database when it is there; only then the dictionaries are filled.
    TKV61_LibRK5();
    ~TKV61_LibRK5();

    // The package's instance exists and its forms database is open.
    static bool DBConnected();

    // The stored text of Section\Key; "" for a missing key, whatever Default says.
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;

    const TByteStrDictionary& PRusDict() const { return fRusDict; }
    const TStrByteDictionary& PRusDictRev() const { return fRusDictRev; }
    bool HasDictionaries() const { return fHasDictionaries; }
    // Clears both tables and fills them: the display codes column by column, then the reverse entries.
    void FillDictionary();

    // The text of the first Count display codes; a code outside the table gives its Windows-1251
    // character. Not trimmed.
    QString DecodeArray(const TBytes& AData, int Count) const;
    // Exactly Count display codes for AData: each character after the look-alike step by the reverse
    // table, else the low byte of its code; positions beyond the text are blanks (0x20).
    TBytes IncodeArray(const QString& AData, int Count) const;
    // Cyrillic letters the display shows in Latin shapes become those Latin letters; "Ь" becomes "ь".
    // The length stays.
    static QString Preprocess_StringFromRusToPseudoRus(const QString& InData);

private:
    TByteStrDictionary fRusDict;
    TStrByteDictionary fRusDictRev;
    bool fHasDictionaries = false;
};

// The package's instance; nullptr before CreateKV61_LibRK5 and after DestroyKV61_LibRK5.
extern TKV61_LibRK5* KV61_LibRK5;
// Creates the instance unless it exists.
void CreateKV61_LibRK5();
void DestroyKV61_LibRK5();
