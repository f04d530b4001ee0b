#pragma once

// The device display character coding of the KV61 family's text registers. The coding number is the
// register map's: 0 plain Windows-1251 text, 1 Windows-1251 capitals and small letters (the program's
// own code page is Windows-1251, so it changes nothing), 2 the relays' display character set.

#include "DynArrays.h"

#include <QString>

namespace KV61 {

// Bytes := Text in Windows-1251, then put into the display coding.
void EncodeString(TBytes& Bytes, const QString& Text, int Encoding);
// The readable text of bytes in the display coding; empty bytes give "".
QString DecodeString(const TBytes& Bytes, int Encoding);
// The first Count bytes of Buf converted in place (a Count beyond Buf stops at its end).
void EncodeSymbols(TBytes& Buf, int Count, int Encoding);
void DecodeSymbols(TBytes& Buf, int Count, int Encoding);
// The display text of the first Count codes: a code of the display set gives its text (up to three
// characters), any other byte its Windows-1251 character.
QString DecodeArray(const TBytes& Buf, int Count, int Encoding);

} // namespace KV61
