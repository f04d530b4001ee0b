#include "uDataProcs.h"

#include "SysUtils.h"
#include "TEncoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace uDataProcs_impl {

[[noreturn]] void RaiseConvert(const char* text)
{
    throw TDataConvertException(QString::fromLatin1(text));
}

[[noreturn]] void RaiseOutside(TMemRec& MemRec)
{
    MemRec.ClearReady();
    RaiseConvert("Data range is outside the buffer");
}

// Bytes from the start of the bound field to the end of the buffer; -1 when not bound inside one.
qsizetype RoomAfterSrc(const TMemRec& rec)
{
    if (!rec.Src || rec.FRoot.empty()) return -1;
    const qsizetype start = rec.Src - rec.FRoot.data();
    if (start < 0 || start > qsizetype(rec.FRoot.size())) return -1;
    return qsizetype(rec.FRoot.size()) - start;
}

// The byte that holds bit BitIndex of the field must be readable and writable: inside the buffer, and
// in copy mode inside Mem.
void CheckBitByte(TMemRec& rec, int BitIndex)
{
    if (BitIndex < 0) return; // CalcBitParams raises its own error
    const int pos = BitIndex / 8;
    if (pos >= RoomAfterSrc(rec) || (!rec.UseSrc && pos >= int(rec.Mem.size()))) RaiseOutside(rec);
}

// The whole field (Size bytes) must lie inside the buffer, and in copy mode inside Mem.
void CheckFieldBytes(TMemRec& rec, int size)
{
    if (size > RoomAfterSrc(rec) || (!rec.UseSrc && size > int(rec.Mem.size()))) RaiseOutside(rec);
}

double RoundToDigits(double value, int digits)
{
    const double p = std::pow(10.0, digits);
    return std::floor(value * p + 0.5) / p;
}

} // namespace uDataProcs_impl

// --- bits and integers ---

bool GetBit(const std::uint8_t* Addr, int Index)
{
    return (Addr[Index / 8] >> (Index % 8)) & 1;
}

void SetBit(std::uint8_t* Addr, int Index, bool Value)
{
    const std::uint8_t mask = std::uint8_t(1u << (Index % 8));
    if (Value)
        Addr[Index / 8] |= mask;
    else
        Addr[Index / 8] &= std::uint8_t(~mask);
}

std::int16_t GetBitIndex(int BitIndex, bool Value)
{
    const int n = (BitIndex & 0xFF) + 1;
    return std::int16_t(Value ? n : -n);
}

TBoolRec GetBoolRec(std::int16_t BitIdx)
{
    if (BitIdx == 0) uDataProcs_impl::RaiseConvert("Failed to get data of Boolean type");
    TBoolRec res;
    res.Index = std::uint16_t(std::abs(int(BitIdx)) - 1);
    res.Value = BitIdx > 0;
    return res;
}

void InvertBytes(TMemBlock Bytes, int Count)
{
    const int n = std::clamp(Count, 0, int(Bytes.size()));
    std::reverse(Bytes.begin(), Bytes.begin() + n);
}

void CardinalToByteAr(std::uint32_t Value, int ByteCount, TMemBlock Dest)
{
    const int n = std::clamp(ByteCount, 0, 4);
    if (n > int(Dest.size()))
        throw Exception::RangeError(QStringLiteral("CardinalToByteAr: destination too short"));
    for (int i = 0; i < n; ++i)
        Dest[i] = std::uint8_t(Value >> (8 * (n - 1 - i)));
}

std::uint32_t ByteArToCardinal(TConstMemBlock Bytes, int ByteCount)
{
    const int n = std::clamp(ByteCount, 0, 4);
    if (n > int(Bytes.size()))
        throw Exception::RangeError(QStringLiteral("ByteArToCardinal: source too short"));
    std::uint32_t res = 0;
    for (int i = 0; i < n; ++i)
        res = (res << 8) | Bytes[i];
    return res;
}

std::uint8_t BitToByte(std::uint8_t B, int BitNum, bool BitValue)
{
    if (BitNum > 7 || BitNum < 0) uDataProcs_impl::RaiseConvert("Data size is too large");
    SetBit(&B, BitNum, BitValue);
    return B;
}

bool BitFromBits(const std::uint8_t* Bits, int Size, int Index, bool HiFirst)
{
    if (!Bits || Index < 0 || Index > Size * 8 - 1) throw Exception(QStringLiteral("BitNum error"));
    int byte = Index / 8;
    if (HiFirst) byte = Size - 1 - byte;
    return (Bits[byte] >> (Index % 8)) & 1;
}

bool BitFromAr(TConstMemBlock Bytes, int Index, bool HiFirst)
{
    return BitFromBits(Bytes.empty() ? nullptr : Bytes.data(), int(Bytes.size()), Index, HiFirst);
}

void WriteBitToAr(TMemBlock Bytes, int ArHigh, int BitNum, bool HiFirst, bool BitValue)
{
    if (BitNum < 0) throw Exception(QStringLiteral("BitNum error"));
    const int byte = HiFirst ? ArHigh - BitNum / 8 : BitNum / 8;
    if (byte < 0 || byte >= int(Bytes.size())) throw Exception(QStringLiteral("BitNum error"));
    Bytes[byte] = BitToByte(Bytes[byte], BitNum % 8, BitValue);
}

// --- fixed point ---

void FloatToByteAr(double Value, int IntPart, int RealPart, bool UseSign, TMemBytes& Result)
{
    Result.fill(0);
    if (Value == 0) return;
    if (IntPart < 0 || RealPart < 0 || IntPart + RealPart > int(Result.size()))
        uDataProcs_impl::RaiseConvert("Data size is too large");
    const double a = std::fabs(Value);
    double intValue = std::trunc(a);
    if (RealPart > 0) {
        const double scale = std::ldexp(1.0, 8 * RealPart);
        double frac = std::floor((a - intValue) * scale + 0.999);
        // Rounding the fraction up can reach a whole unit: carry it into the integer part.
        if (frac >= scale) {
            frac -= scale;
            intValue += 1;
        }
        std::uint64_t f = std::uint64_t(frac);
        for (int i = RealPart - 1; i >= 0; --i, f >>= 8)
            Result[IntPart + i] = std::uint8_t(f);
    }
    double limit = std::ldexp(1.0, 8 * std::min(IntPart, 4));
    if (UseSign && IntPart > 0 && IntPart <= 4) limit /= 2; // the top bit is the sign
    if (intValue >= limit)
        throw TDataConvertException(QStringLiteral("FloatToByteAr: %1 does not fit %2 integer byte(s)")
                                        .arg(FloatToStr(Value))
                                        .arg(IntPart));
    std::uint32_t iv = std::uint32_t(intValue);
    for (int i = IntPart - 1; i >= 0 && i >= IntPart - 4; --i, iv >>= 8)
        Result[i] = std::uint8_t(iv);
    if (UseSign && Value < 0 && IntPart + RealPart > 0) Result[0] |= 0x80;
}

double ByteArToFloat(TConstMemBlock Bytes, int IntPart, int RealPart, bool UseSign)
{
    const int n = IntPart + RealPart;
    if (IntPart < 0 || RealPart < 0 || n > int(Bytes.size()))
        throw Exception::RangeError(QStringLiteral("ByteArToFloat: %1 bytes expected").arg(n));
    if (n == 0) return 0;
    std::array<std::uint8_t, 16> copy{};
    const bool big = n > int(copy.size());
    const std::uint8_t* b = Bytes.data();
    bool negative = false;
    if (UseSign && (b[0] & 0x80) && !big) {
        std::copy_n(b, n, copy.begin());
        copy[0] &= 0x7F;
        b = copy.data();
        negative = true;
    }
    if (std::all_of(b, b + n, [](std::uint8_t x) { return x == 0; })) return 0;
    std::uint32_t intValue = 0;
    for (int i = 0; i < IntPart; ++i)
        intValue = (intValue << 8) | b[i];
    double frac = 0;
    for (int i = 0; i < RealPart; ++i)
        frac = frac * 256 + b[IntPart + i];
    const double res = double(intValue) + (RealPart > 0 ? std::ldexp(frac, -8 * RealPart) : 0.0);
    return negative ? -res : res;
}

double DataToFloat(TConstMemBlock Bytes, const TInfoRec& Info)
{
    const int intPart = int(Info.DataSize) - int(Info.fi.FracSize);
    const int realPart = Info.fi.FracSize;
    if (intPart < 0) uDataProcs_impl::RaiseConvert("Data size is wrong");
    if (int(Bytes.size()) < Info.DataSize) uDataProcs_impl::RaiseConvert("Data size is wrong");
    const auto field = Bytes.first(Info.DataSize);
    bool useSign = false;
    if (!std::all_of(field.begin(), field.end(), [](std::uint8_t x) { return x == 0xFF; }))
        useSign = ByteArToFloat(field, intPart, realPart, false) > Info.fi.MaxValue;
    const double v = ByteArToFloat(field, intPart, realPart, useSign);
    if (realPart == 0) return std::nearbyint(v);
    if (Info.fi.FloatDigits > 0) return uDataProcs_impl::RoundToDigits(v, Info.fi.FloatDigits);
    return v;
}

// --- binding ---

void SetPtrForMem(TMemBlock Root, const TInfoRec& Info, bool DoCopy, TMemRec& MemRec)
{
    MemRec.Mem.fill(0);
    MemRec.Offset = Info.Offset;
    MemRec.Size = Info.DataSize;
    MemRec.BitIdx = 0;
    if (Info.Offset < 0 || Root.empty() || std::size_t(Info.Offset) >= Root.size())
        uDataProcs_impl::RaiseOutside(MemRec);
    MemRec.SetPtr(Root, DoCopy);
    if (Info.DataType == dtBit) {
        if (Info.DataSize == 0) uDataProcs_impl::RaiseOutside(MemRec);
        uDataProcs_impl::CheckBitByte(MemRec, Info.BitIndex);
        MemRec.LoadByte(Info.BitIndex);
        const TBitParamRec bp = MemRec.CalcBitParams(Info.BitIndex, true);
        MemRec.BitIdx = GetBitIndex(Info.BitIndex, GetBit(bp.Addr, bp.Idx));
        return;
    }
    // Text is read from Src, never through Mem; other values must fit the private copy.
    if (Info.DataType != dtText && Info.DataSize > MemRec.Mem.size()) uDataProcs_impl::RaiseOutside(MemRec);
    if (qsizetype(Info.DataSize) > uDataProcs_impl::RoomAfterSrc(MemRec))
        uDataProcs_impl::RaiseOutside(MemRec);
    MemRec.Load();
}

void SetPtrForMem(const TDataSizeRec& Source, const TInfoRec& Info, bool DoCopy, TMemRec& MemRec)
{
    SetPtrForMem(Source.Block(), Info, DoCopy, MemRec);
}

void MemToDataVar(TMemRec& MemRec, const TInfoRec& Info, TDataRec& Data)
{
    using namespace uDataProcs_impl;
    if (Info.DataType == dtText) {
        if (!MemRec.Ready() || MemRec.Size > RoomAfterSrc(MemRec)) RaiseOutside(MemRec);
        if (MemRec.Str) {
            const QByteArray raw(reinterpret_cast<const char*>(MemRec.Src), MemRec.Size);
            *MemRec.Str = Trim(TEncoding::ANSI()->GetString(raw));
        }
        Data.VStr = MemRec.Str;
        return;
    }
    if (!MemRec.UseSrc) {
        if (Info.DataType == dtBit)
            MemRec.LoadByte(Info.BitIndex);
        else
            MemRec.CopySrcData();
    }
    switch (Info.DataType) {
    case dtBit: {
        Data.Clear();
        if (MemRec.Offset != Info.Offset) RaiseConvert("Data offset is wrong");
        const TBoolRec br = GetBoolRec(MemRec.BitIdx);
        if (br.Index != (Info.BitIndex & 0xFF)) RaiseConvert("Failed to get bit Index");
        bool value = br.Value;
        if (Info.BitShift == 0) {
            CheckBitByte(MemRec, Info.BitIndex);
            const TBitParamRec bp = MemRec.CalcBitParams(Info.BitIndex, true);
            value = GetBit(bp.Addr, bp.Idx);
        }
        MemRec.BitIdx = GetBitIndex(Info.BitIndex, value);
        Data.VBool = value;
        return;
    }
    case dtInteger:
    case dtFloat: {
        Data.Clear();
        if (MemRec.Offset != Info.Offset) RaiseConvert("Data offset is wrong");
        if (MemRec.Size != Info.DataSize) RaiseConvert("Data size is wrong");
        CheckFieldBytes(MemRec, MemRec.Size);
        const TConstMemBlock bytes(MemRec.GetPtr(), MemRec.Size);
        if (Info.DataType == dtInteger)
            Data.VInt = std::int32_t(ByteArToCardinal(bytes, MemRec.Size));
        else
            Data.VFloat = DataToFloat(bytes, Info);
        return;
    }
    default:
        RaiseConvert("Data is not of Integer type");
    }
}

void DataToMemVar(const TDataRec& Data, const TInfoRec& Info, TMemRec& MemRec)
{
    using namespace uDataProcs_impl;
    switch (Info.DataType) {
    case dtText:
        return;
    case dtBit: {
        // Src was checked for the bound offset; a record that moved must be bound again.
        if (MemRec.Ready() && MemRec.Offset != Info.Offset) RaiseConvert("Data offset is wrong");
        MemRec.BitIdx = GetBitIndex(Info.BitIndex, Data.VBool);
        MemRec.Offset = Info.Offset;
        MemRec.Size = Info.DataSize;
        CheckBitByte(MemRec, Info.BitIndex);
        const TBitParamRec bp = MemRec.CalcBitParams(Info.BitIndex, true);
        SetBit(bp.Addr, bp.Idx, Data.VBool);
        return;
    }
    case dtInteger:
    case dtFloat: {
        // The binding was checked for its own offset and size; a record that moved must be bound again.
        if (MemRec.Offset != Info.Offset) RaiseConvert("Data offset is wrong");
        if (MemRec.Size != Info.DataSize) RaiseConvert("Data size is wrong");
        CheckFieldBytes(MemRec, Info.DataSize);
        if (Info.DataType == dtInteger) {
            MemRec.Mem.fill(0);
            CardinalToByteAr(std::uint32_t(Data.VInt), Info.DataSize,
                             TMemBlock(MemRec.GetPtr(), Info.DataSize));
            MemRec.BitIdx = 0;
        } else {
            TMemBytes scratch{};
            const int intPart = int(Info.DataSize) - int(Info.fi.FracSize);
            if (intPart < 0) RaiseConvert("Data is not of Float type");
            FloatToByteAr(Data.VFloat, intPart, Info.fi.FracSize, Data.VFloat < 0, scratch);
            std::memcpy(MemRec.GetPtr(), scratch.data(), Info.DataSize);
        }
        return;
    }
    default:
        RaiseConvert("Data is not of Integer type");
    }
}

void SaveToRoot(TMemRec& MemRec)
{
    using namespace uDataProcs_impl;
    if (MemRec.Str) {
        if (!MemRec.Ready() || MemRec.Size > RoomAfterSrc(MemRec)) RaiseOutside(MemRec);
        QByteArray raw = TEncoding::ANSI()->GetBytes(*MemRec.Str);
        raw = raw.left(MemRec.Size);
        raw.append(QByteArray(MemRec.Size - raw.size(), ' '));
        std::memcpy(MemRec.Src, raw.constData(), MemRec.Size);
        return;
    }
    if (MemRec.UseSrc || !MemRec.Ready()) return;
    if (MemRec.BitIdx != 0) {
        const TBoolRec br = GetBoolRec(MemRec.BitIdx);
        CheckBitByte(MemRec, br.Index);
        SetBit(MemRec.Src, br.Index, br.Value);
        return;
    }
    CheckFieldBytes(MemRec, MemRec.Size);
    std::memcpy(MemRec.Src, MemRec.Mem.data(), MemRec.Size);
}

TMemRec DataToMem(const TDataRec& Data, const TInfoRec& Info)
{
    TMemRec res;
    res.UseSrc = false;
    res.Offset = Info.Offset;
    res.Size = Info.DataSize;
    switch (Info.DataType) {
    case dtBit:
        if (Info.BitIndex < 0 || Info.BitIndex / 8 >= int(res.Mem.size())) uDataProcs_impl::RaiseOutside(res);
        res.BitIdx = GetBitIndex(Info.BitIndex, Data.VBool);
        SetBit(res.Mem.data(), Info.BitIndex, Data.VBool);
        break;
    case dtInteger:
        if (Info.DataSize > res.Mem.size()) uDataProcs_impl::RaiseOutside(res);
        CardinalToByteAr(std::uint32_t(Data.VInt), Info.DataSize, res.Mem);
        break;
    case dtFloat:
        if (Info.DataSize > res.Mem.size() || Info.DataSize < Info.fi.FracSize)
            uDataProcs_impl::RaiseOutside(res);
        FloatToByteAr(Data.VFloat, Info.DataSize - Info.fi.FracSize, Info.fi.FracSize, Data.VFloat < 0,
                      res.Mem);
        break;
    default:
        break;
    }
    return res;
}
