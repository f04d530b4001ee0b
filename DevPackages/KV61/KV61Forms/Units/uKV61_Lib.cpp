#include "uKV61_Lib.h"

#include "TEncoding.h"
#include "uLibObjects.h"

namespace KV61 {

namespace {

// Coding 1 maps the Cyrillic letters of Windows-1251 onto the letters of the system code page; both
// are Windows-1251 here, so its tables would be the identity.
constexpr int DisplayCoding = 2;

QString AnsiText(const TBytes& Bytes)
{
    QString s;
    for (char b : Bytes)
        s += QChar(Cp1251ToUnicode(static_cast<unsigned char>(b)));
    return s;
}

} // namespace

void EncodeString(TBytes& Bytes, const QString& Text, int Encoding)
{
    Bytes.clear();
    for (QChar c : Text)
        Bytes.append(char(UnicodeToCp1251(c.unicode())));
    if (Encoding != 0 && !Text.isEmpty()) EncodeSymbols(Bytes, int(Bytes.size()), Encoding);
}

QString DecodeString(const TBytes& Bytes, int Encoding)
{
    if (Bytes.isEmpty()) return {};
    if (Encoding == DisplayCoding) return DecodeArray(Bytes, int(Bytes.size()), Encoding);
    TBytes copy = Bytes;
    DecodeSymbols(copy, int(copy.size()), Encoding);
    return AnsiText(copy);
}

void EncodeSymbols(TBytes& Buf, int Count, int Encoding)
{
    if (Encoding == DisplayCoding) ::EncodeSymbols(Buf, Count);
}

// No coding changes bytes in place when decoding: codings 0 and 1 read as Windows-1251, coding 2
// decodes to text (DecodeArray).
void DecodeSymbols(TBytes&, int, int) {}

QString DecodeArray(const TBytes& Buf, int Count, int)
{
    return ::DecodeSymbols(Buf, Count);
}

} // namespace KV61
