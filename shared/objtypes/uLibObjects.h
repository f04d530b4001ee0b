#pragma once

#include "TObject.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

// --- relay display characters ---
// The relays' front-panel displays have their own single-byte code: Latin letters and digits at the ASCII
// codes, the Cyrillic letters without a Latin look-alike and some symbols at 0xA0..0xFF.

using TByteStrDictionary = QHash<std::uint8_t, QString>;

class TKV61G_Lib : public TObject
{
public:
    TKV61G_Lib();
    ~TKV61G_Lib() override;

    TByteStrDictionary RusDict; // display code -> readable text (0xA0..0xFF)

    void FillDictionary();
};

// The process-wide dictionary object, created when the library is loaded.
extern TKV61G_Lib* KV61G_Lib;
void CreateKV61G_Lib();
void DestroyKV61G_Lib();

// Replaces each of the first count bytes (Windows-1251 text) by its display code; a count beyond the buffer
// stops at its end, a count below 1 changes nothing.
void EncodeSymbols(QByteArray& data, int count);
// The readable text of the first count display codes: codes of the dictionary give their text, any other
// byte its Windows-1251 character.
QString DecodeSymbols(const QByteArray& data, int count);
