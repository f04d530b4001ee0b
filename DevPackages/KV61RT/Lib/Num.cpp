#include "KV61RT/Lib/Num.h"

#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "SysUtils.h"
#include "TMemUtils.h"
#include "uMemCheck.h"

#include <array>
#include <cmath>

namespace KV61RT {

namespace uNum_impl {

[[noreturn]] void RaiseBitNum()
{
    throw Exception(QStringLiteral("BitNum error"), ExceptionKind::Range);
}

// The Dallas/Maxim 1-Wire table: reflected polynomial 0x8C.
constexpr std::array<quint8, 256> MakeCrc8Table()
{
    std::array<quint8, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint8 crc = quint8(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint8((crc >> 1) ^ 0x8C) : quint8(crc >> 1);
        table[i] = crc;
    }
    return table;
}
constexpr std::array<quint8, 256> cCrc8Table = MakeCrc8Table();

// Byte and bit of bit n in an area of size bytes, in the order HiFirst asks for.
bool LocateBit(qsizetype size, int n, bool hiFirst, qsizetype& byteIndex, int& bitIndex)
{
    if (n < 0 || qint64(n) >= qint64(size) * 8) return false;
    byteIndex = hiFirst ? size - 1 - n / 8 : n / 8;
    bitIndex = n % 8;
    return true;
}

quint64 ReadBigEndian(const TBytes& bytes, int first, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[first + i]);
    return value;
}

void WriteBigEndian(TBytes& bytes, int first, int count, quint64 value)
{
    for (int i = count - 1; i >= 0; --i) {
        bytes[first + i] = char(value & 0xFF);
        value >>= 8;
    }
}

} // namespace uNum_impl

quint16 TLib_Num::CRC16_Of_Data(TConstBlock AData, int Count)
{
    return TMemUtils::CRC16_Of_Data(AData, Count);
}

quint16 TLib_Num::CRC16(const TBytes& Value)
{
    return CRC16_Of_Data(ConstMemBlock(Value), int(Value.size()));
}

quint8 TLib_Num::CRC8_Of_Data(TConstBlock AData, int Count)
{
    if (AData.data() == nullptr || Count <= 0) return 0xFF;
    CheckBlockRange("TLib_Num.CRC8_Of_Data", 0, Count, qint64(AData.size()));
    quint8 crc = 0xFF;
    for (int i = 0; i < Count; ++i)
        crc = uNum_impl::cCrc8Table[crc ^ AData[i]];
    return crc;
}

TBytes TLib_Num::CardinalToByteAr(quint32 Value, int ByteCount)
{
    return CardinalToAr(Value, true, ByteCount);
}

TBytes TLib_Num::CardinalToAr(quint32 Value, bool HiFirst, int Size)
{
    const int size = qBound(0, Size, 4);
    TBytes result(size, '\0');
    for (int i = 0; i < size; ++i)
        result[HiFirst ? size - 1 - i : i] = char((Value >> (8 * i)) & 0xFF);
    return result;
}

quint32 TLib_Num::ByteArToCardinal(const TBytes& Value)
{
    quint32 result = 0;
    for (char b : Value)
        result = (result << 8) | quint8(b);
    return result;
}

bool TLib_Num::TryByteArToCardinal(const TBytes& Value, quint32& C)
{
    if (Value.size() > 4) return false;
    C = ByteArToCardinal(Value);
    return true;
}

TBytes TLib_Num::Int64ToByteAr(qint64 Value, int ByteCount)
{
    const int size = qBound(0, ByteCount, 8);
    TBytes result(size, '\0');
    uNum_impl::WriteBigEndian(result, 0, size, quint64(Value));
    return result;
}

qint64 TLib_Num::ByteArToInt64(const TBytes& Value)
{
    quint64 result = 0;
    for (char b : Value)
        result = (result << 8) | quint8(b);
    return qint64(result);
}

quint8 TLib_Num::ByteFromCardinal(quint32 C, int Pos)
{
    if (Pos < 0 || Pos > 3) return 0;
    return quint8((C >> (8 * Pos)) & 0xFF);
}

double TLib_Num::ByteArToReal(const TBytes& Value, int IntPart, int RealPart, int First, bool UseSign)
{
    (void)First;
    if (IntPart < 0 || RealPart < 0 || IntPart > 8 || RealPart > 8 || Value.size() < IntPart + RealPart)
        throw TRangeException(QStringLiteral("Length of data byte array error"));
    const int total = IntPart + RealPart;
    if (total == 0) return 0;
    TBytes bytes = Value.left(total);
    const bool negative = UseSign && (quint8(bytes[0]) & 0x80);
    if (UseSign) bytes[0] = char(quint8(bytes[0]) & 0x7F);
    const double intValue = double(uNum_impl::ReadBigEndian(bytes, 0, IntPart));
    const double fracValue =
        double(uNum_impl::ReadBigEndian(bytes, IntPart, RealPart)) / std::ldexp(1.0, 8 * RealPart);
    const double magnitude = intValue + fracValue;
    return negative ? -magnitude : magnitude;
}

TBytes TLib_Num::RealToByteAr(double Value, int IntPart, int RealPart, int First, bool UseSign)
{
    (void)First;
    if (IntPart < 0 || RealPart < 0 || IntPart > 4 || RealPart > 4)
        throw TRangeException(QStringLiteral("Length of data byte array error"));
    TBytes result(IntPart + RealPart, '\0');
    if (Value == 0 || !std::isfinite(Value)) return result;
    const double magnitude = std::fabs(Value);
    const double fracScale = std::ldexp(1.0, 8 * RealPart);
    double intValue = std::trunc(magnitude);
    // Banker's rounding like the platform's Round; a fraction that rounds up to a whole one carries.
    double fracValue = std::nearbyint((magnitude - intValue) * fracScale);
    if (fracValue >= fracScale) {
        fracValue -= fracScale;
        intValue += 1;
    }
    const int valueBits = 8 * IntPart - ((UseSign && Value < 0) ? 1 : 0);
    if (intValue >= std::ldexp(1.0, valueBits))
        throw TRangeException(
            QStringLiteral("Value %1 does not fit %2 integer byte(s)").arg(FloatToStr(Value)).arg(IntPart));
    uNum_impl::WriteBigEndian(result, 0, IntPart, quint64(intValue));
    uNum_impl::WriteBigEndian(result, IntPart, RealPart, quint64(fracValue));
    if (UseSign && Value < 0 && !result.isEmpty()) result[0] = char(quint8(result[0]) | 0x80);
    return result;
}

void TLib_Num::InvertBytes(TBlock ABytes, int Count)
{
    if (Count <= 0) return;
    CheckBlockRange("TLib_Num.InvertBytes", 0, Count, qint64(ABytes.size()));
    std::reverse(ABytes.begin(), ABytes.begin() + Count);
}

void TLib_Num::SwapBytes(TBytes& ARes)
{
    for (qsizetype i = 0; i + 1 < ARes.size(); i += 2)
        std::swap(ARes[i], ARes[i + 1]);
}

void TLib_Num::SwapBytes(const TBytes& ABytes, TBytes& ARes)
{
    ARes = TBytes(ABytes.size(), '\0');
    for (qsizetype i = 0; i + 1 < ABytes.size(); i += 2) {
        ARes[i] = ABytes[i + 1];
        ARes[i + 1] = ABytes[i];
    }
}

bool TLib_Num::GetBit(std::span<const quint32> Addr, int Index)
{
    if (Index < 0 || qsizetype(Index / 32) >= qsizetype(Addr.size())) uNum_impl::RaiseBitNum();
    return (Addr[Index / 32] >> (Index % 32)) & 1u;
}

void TLib_Num::SetBit(std::span<quint32> Addr, int Index, bool Value)
{
    if (Index < 0 || qsizetype(Index / 32) >= qsizetype(Addr.size())) uNum_impl::RaiseBitNum();
    const quint32 mask = 1u << (Index % 32);
    Addr[Index / 32] = Value ? (Addr[Index / 32] | mask) : (Addr[Index / 32] & ~mask);
}

bool TLib_Num::BitFromByte(quint8 B, int Index)
{
    if (Index < 0 || Index > 7) uNum_impl::RaiseBitNum();
    return (B >> Index) & 1;
}

quint8 TLib_Num::BitToByte(quint8 B, int BitNum, bool BitValue)
{
    if (BitNum < 0 || BitNum > 7) uNum_impl::RaiseBitNum();
    return BitValue ? quint8(B | (1 << BitNum)) : quint8(B & ~(1 << BitNum));
}

bool TLib_Num::BitFromBits(TConstBlock Bits, int Size, int Index, bool HiFirst)
{
    if (Bits.data() == nullptr || Size < 0 || qsizetype(Size) > qsizetype(Bits.size()))
        uNum_impl::RaiseBitNum();
    qsizetype byteIndex;
    int bitIndex;
    if (!uNum_impl::LocateBit(Size, Index, HiFirst, byteIndex, bitIndex)) uNum_impl::RaiseBitNum();
    return (Bits[byteIndex] >> bitIndex) & 1;
}

bool TLib_Num::BitFromAr(const TBytes& BAr, int Index, bool HiFirst)
{
    if (BAr.isEmpty()) uNum_impl::RaiseBitNum();
    return BitFromBits(ConstMemBlock(BAr), int(BAr.size()), Index, HiFirst);
}

void TLib_Num::WriteBitToAr(TBytes& BAr, int BitNum, bool Value, bool HiFirst)
{
    if (BAr.isEmpty()) return;
    qsizetype byteIndex;
    int bitIndex;
    if (!uNum_impl::LocateBit(BAr.size(), BitNum, HiFirst, byteIndex, bitIndex)) uNum_impl::RaiseBitNum();
    BAr[byteIndex] = char(BitToByte(quint8(BAr[byteIndex]), bitIndex, Value));
}

TBytes TLib_Num::BitToAr(TBytes BAr, int BitNum, bool Value, bool HiFirst)
{
    WriteBitToAr(BAr, BitNum, Value, HiFirst);
    return BAr;
}

bool TLib_Num::ConvertStrToValue(const QString& s, double* Res)
{
    QString text = s;
    const int comma = int(text.indexOf(u','));
    if (comma >= 0) text[comma] = u'.';
    TFormatSettings pointSettings = FormatSettings;
    pointSettings.DecimalSeparator = u'.';
    pointSettings.ThousandSeparator = u' ';
    double value = 0;
    const bool ok = TryStrToFloat(text, value, pointSettings);
    if (Res) *Res = ok ? value : 0;
    return ok;
}

int TLib_Num::NumberCountAfterPoint(double Value)
{
    constexpr double cEps = 1e-7;
    double x = std::fabs(Value);
    int count = 0;
    auto fracPart = [](double v) {
        const double f = v - std::trunc(v);
        return std::min(f, 1 - f);
    };
    while (count < 6 && fracPart(x) > cEps) {
        x *= 10;
        ++count;
    }
    return count;
}

int TLib_Num::NumberCountBeforPoint(double Value)
{
    double x = std::trunc(std::fabs(Value));
    int count = 0;
    while (x >= 1 && count < 14) {
        x = std::trunc(x / 10);
        ++count;
    }
    return count;
}

QList<TBytes> TLib_Num::SplitArray(const TBytes& Value, int OneArrayLength)
{
    QList<TBytes> result;
    if (OneArrayLength <= 0) return result;
    for (qsizetype i = 0; i < Value.size(); i += OneArrayLength)
        result.append(Value.mid(i, OneArrayLength));
    return result;
}

void RaiseDuplicateKey(const QString& Key)
{
    throw Exception(QStringLiteral("Duplicates not allowed: '%1'").arg(Key), ExceptionKind::ListIndex);
}

void PutCRC16(quint16 Value, TBytes& Dest, int Offset)
{
    if (Offset < 0) throw TRangeException(QStringLiteral("PutCRC16: negative offset"));
    if (Dest.size() < Offset + 2) Dest.resize(Offset + 2, '\0');
    Dest[Offset] = char(Value & 0xFF);
    Dest[Offset + 1] = char(Value >> 8);
}

bool GetCRC16(const TBytes& Source, int Offset, quint16& Value)
{
    Value = 0;
    if (Offset < 0 || Source.size() < Offset + 2) return false;
    Value = quint16(quint8(Source[Offset]) | (quint8(Source[Offset + 1]) << 8));
    return true;
}

} // namespace KV61RT
