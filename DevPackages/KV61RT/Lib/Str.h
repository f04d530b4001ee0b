#pragma once

#include "DynArrays.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

class TStrings;

namespace KV61RT {

enum TGetSubStrOption
{
    gssBefore,
    gssAfter
};

// Texts of the platform: its 8-bit code pages, register names with bit names, bytes as texts.
class TKV61RT_Lib_Str
{
public:
    TKV61RT_Lib_Str() = delete;

    // Windows-1251, whatever the machine's locale.
    static TBytes ANSIStrToByteAr(const QString& Value);
    static QString ByteArToANSIStr(const TBytes& Value);
    // Characters and bytes above 127 become "?".
    static TBytes ASCIIStrToByteAr(const QString& Value);
    static QString ByteArToASCIIStr(const TBytes& Value);
    // Count bytes of the block as ASCII; empty for no data or a Count of 0.
    static QString DataToStr(std::span<const std::uint8_t> AData, int Count);

    static bool IsStrСontains(const QString& Str, const QString& SubStr);
    // The whole Str when Limiter does not occur.
    static QString GetSubStr(const QString& Str, const QString& Limiter, TGetSubStrOption ResultOptions);
    // The text between the first "[" and the first "]"; "-" when there is none.
    static QString GetBitName(const QString& RegName);
    static QString ExtractBitName(QString& RegName);
    // Empty when RegName has no brackets.
    static QString DelBitName(const QString& RegName);
    static void AddStrToAr(QStringList& StrAr, const QString& S);

    static QString DataToStrCount(const TBytes& Value, int Count, bool InHex);
    static QString DataToStr(const TBytes& Value, const QString& BeforeStr, const QString& BetweenStr,
                             const QString& AfterStr, bool InHex);
    // Decimal bytes without separators.
    static QString DataToStr(const TBytes& Value);
    // "$" and two upper-case hex digits per byte.
    static QString DataToHexStr(const TBytes& Value);
    // "$" and an even number of hex digits; with Inverse the pairs give the bytes in written order,
    // without it the last pair is byte 0. Any other text gives no bytes; a pair that is no hex number
    // raises the conversion error.
    static TBytes HexStrToByteAr(const QString& Value, bool Inverse);
};

// Exact-case dictionary from text to text, loaded from "key=value" lines.
class TStrStrDictionary
{
public:
    // Clears first; a repeated key raises the duplicate error.
    void LoadFromStrings(const TStrings& AStrings);
    void LoadFromStrings(const QStringList& AStrings);
    void LoadFromStr(const QString& S);
    QString Transform(const QString& Value, const QString& Default) const;
    QString Transform(int Value, const QString& Default) const;
    int Count() const { return int(fDic.size()); }

private:
    QHash<QString, QString> fDic;
};

} // namespace KV61RT
