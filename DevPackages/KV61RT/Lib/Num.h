#pragma once

#include "DynArrays.h"

#include <QList>
#include <cstdint>
#include <span>

namespace KV61RT {

// Byte layouts of device memory: big-endian whole and fixed-point numbers, single bits, the CRCs.
// Areas are sized blocks; a count or bit beyond a block raises instead of reading past it.
class TLib_Num
{
public:
    TLib_Num() = delete;
    using TConstBlock = std::span<const std::uint8_t>;
    using TBlock = std::span<std::uint8_t>;

    // CRC-16/MODBUS over Count bytes of the block; 0xFFFF for no data or Count <= 0.
    static quint16 CRC16_Of_Data(TConstBlock AData, int Count);
    static quint16 CRC16(const TBytes& Value);
    // Reflected polynomial 0x8C, initial value 0xFF, no final XOR.
    static quint8 CRC8_Of_Data(TConstBlock AData, int Count);

    // The low ByteCount bytes (at most 4), most significant first.
    static TBytes CardinalToByteAr(quint32 Value, int ByteCount);
    // Size bytes (at most 4): most significant first with HiFirst, else least significant first.
    static TBytes CardinalToAr(quint32 Value, bool HiFirst, int Size);
    static quint32 ByteArToCardinal(const TBytes& Value);
    static bool TryByteArToCardinal(const TBytes& Value, quint32& C);
    static TBytes Int64ToByteAr(qint64 Value, int ByteCount);
    static qint64 ByteArToInt64(const TBytes& Value);
    // Byte Pos of C, 0 the least significant.
    static quint8 ByteFromCardinal(quint32 C, int Pos);

    // Fixed point: IntPart integer bytes then RealPart fraction bytes, each most significant first.
    // With UseSign the top bit of the first byte is the sign. First is kept for callers; unused.
    static double ByteArToReal(const TBytes& Value, int IntPart, int RealPart, int First, bool UseSign);
    // Raises TRangeException when the magnitude does not fit IntPart bytes.
    static TBytes RealToByteAr(double Value, int IntPart, int RealPart, int First, bool UseSign);

    static void InvertBytes(TBlock ABytes, int Count);
    // Exchanges the bytes of each pair in place; an odd last byte stays.
    static void SwapBytes(TBytes& ARes);
    // The same into ARes (resized to the source); an odd last byte is not copied.
    static void SwapBytes(const TBytes& ABytes, TBytes& ARes);

    // Bit Index of an area of 32-bit words.
    static bool GetBit(std::span<const quint32> Addr, int Index);
    static void SetBit(std::span<quint32> Addr, int Index, bool Value);
    // A bit number above 7 raises "BitNum error".
    static bool BitFromByte(quint8 B, int Index);
    static quint8 BitToByte(quint8 B, int BitNum, bool BitValue);
    // Size bytes of Bits; an index beyond them raises "BitNum error".
    static bool BitFromBits(TConstBlock Bits, int Size, int Index, bool HiFirst);
    static bool BitFromAr(const TBytes& BAr, int Index, bool HiFirst);
    // Nothing for an empty array; a bit beyond a non-empty one raises "BitNum error".
    static void WriteBitToAr(TBytes& BAr, int BitNum, bool Value, bool HiFirst);
    static TBytes BitToAr(TBytes BAr, int BitNum, bool Value, bool HiFirst);

    // Reads "," or "." as the decimal point; true only when the whole text is a number.
    static bool ConvertStrToValue(const QString& s, double* Res = nullptr);
    static int NumberCountAfterPoint(double Value);
    static int NumberCountBeforPoint(double Value);
    static QList<TBytes> SplitArray(const TBytes& Value, int OneArrayLength);
};

// The settings CRC word as the relay keeps it: low byte first. Every path that stores or checks it goes
// through these two, so a CRC written by one is accepted by the others.
void PutCRC16(quint16 Value, TBytes& Dest, int Offset = 0);
// The word at Offset; false (and Value 0) when the block is too short.
bool GetCRC16(const TBytes& Source, int Offset, quint16& Value);

} // namespace KV61RT
