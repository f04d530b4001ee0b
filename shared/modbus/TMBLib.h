#pragma once

#include "DateUtils.h"
#include "MBRegTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TStrings;

// Conversions between register bytes and numbers, bits and texts, and the expansion of register-name
// masks. Device data is big-endian; fixed-point numbers are integer bytes followed by fraction bytes
// in steps of 1/256; with HiFirst, bit 0 is the least significant bit of the last byte.
class TMBLib
{
public:
    TMBLib() = delete;

    // --- register-name masks: "!" channel, "%" running number, "|first|last[|digits]", "[bit]" ---
    static QStringList RegNameDecode(const QString& RegNameMask, const QString& CountStr,
                                     const QString& DelimStr, const QString& ChanelStr, int ChanelID,
                                     const QString& ChanelIDMask);
    static QStringList RegStrDynArDecode(const QStringList& RegNames, const QString& CountStr,
                                         const QString& DelimStr, const QString& ChanelStr, int ChanelID,
                                         const QString& ChanelIDMask);
    static QStringList RegStrDynArDecode(const QStringList& RegNames, int ChanelID,
                                         const QString& ChanelIDMask);
    // Replaces every line by its expansion, without channel substitution; nothing for no list.
    static void RegNameListDecode(TStrings* RegNameList, const QString& CountStr, const QString& DelimStr);
    static QString DeleteBitFromRegName(const QString& RegName);
    static int BitValueFromRegName(const QString& RegName); // -1 without a readable "[n]"
    static QString DeleteMaskFromRegName(const QString& RegName);
    static QString DeleteCountMaskFromRegName(const QString& RegName);

    // --- bytes and text ---
    // The bytes as Windows-1251 text; cut to Size characters when 0 < Size < length.
    static QString ByteArToStr(const TBytes& Value, int Size = 0);
    static QString WordToChar(std::uint16_t Value);
    static QString WordArToStr(const QList<std::uint16_t>& Value);
    static QString ByteToBinStr(std::uint8_t Value);
    static QString ByteArToBinStr(const TBytes& Value);
    static QString ByteArToBinStr(const TBytes& Value, bool HiFirst);
    static QString ByteArToHexStr(const TBytes& Value); // "$" + bytes, last byte first
    static QString ByteArrayToHexStr(const TBytes& Value, bool Inverse);
    static QString ByteArToHexStrSmooth(const TBytes& Value); // "$01 $A0"
    // The inverse of ByteArToHexStr; empty unless s is "$" and an even number of digits.
    static TBytes HexStrToByteAr(const QString& s);
    static TBytes HexStrToByteArray(const QString& s, bool Inverse);
    // The low byte of every part that is a hexadecimal number, with or without "$"; others are skipped.
    static TBytes HexStrToByteArSep(const QString& s, QChar Separator);

    // --- bits; a bit number outside the value raises "BitNum error" ---
    static bool BitFromByte(std::uint8_t Value, int BitNum);
    static bool BitFromWord(std::uint16_t Value, int BitNum);
    static bool BitFromCardinal(std::uint32_t Value, int BitNum);
    static bool BitFromAr(const TBytes& Value, int BitNum, bool HiFirst);
    static std::uint8_t BitToByte(std::uint8_t Value, int BitNum, bool BitValue);
    static std::uint32_t BitToCardinal(std::uint32_t Value, int BitNum, bool BitValue);
    // Changes Value itself and returns it; an empty array is returned unchanged.
    static TBytes& BitToAr(TBytes& Value, int BitNum, bool BitValue, bool HiFirst);
    static void BitCopy(const TBytes& Source, TBytes& Dest, int SourceBit, int DestBit, bool HiFirst);

    // --- numbers ---
    static std::uint8_t ByteFromCardinal(std::uint32_t Value, int Pos); // 0 = least significant; 0 past 3
    static std::uint16_t ToByteToWord(std::uint8_t Hi, std::uint8_t Lo);
    static TBytes CardinalToAr(std::uint32_t Value, bool HiFirst);
    static std::uint32_t ByteArToCardinal(const TBytes& Value); // the first 4 bytes at most, big-endian
    static std::int64_t ByteArToInt64(const TBytes& Value);     // the first 8 bytes at most, big-endian
    static std::int32_t CorrectIntValue(std::int32_t Value, int IntPart);
    // Fixed point read from First; raises "Length of data byte array error" when the bytes are not there.
    static double ByteArToReal(const TBytes& Value, int IntPart, int RealPart, int First);
    static double ByteArToSignedReal(const TBytes& Value, int IntPart, int RealPart, int First);
    // Negative values are refused; a value whose integer part does not fit IntPart bytes raises
    // TOutBoundException.
    static TBytes RealToByteAr(double Value, int IntPart, int RealPart);
    static bool InRange(double Value, double Min, double Max);
    static void ClearValue(TRegValue& Value);
    // A device time stamp of 8 bytes (milliseconds) or 7 bytes (tens of milliseconds); 0 otherwise.
    static TDateTime DateTimeToValue(const TBytes& Value);
    static void ReverseBytes(const TBytes& Source, TBytes& Dest, int Size);

    // --- string arrays ---
    static QString StringDynArrToString(const QStringList& Value, const QString& Delim);
    static QStringList ListToStrDynArray(const TStrings* List); // the non-empty lines
    static void StrDynArrayToList(TStrings* List, const QStringList& Value, bool DoClear);
    static QStringList DelStrFromStrDynAr(const QStringList& Value, const QString& s);
};
