#include "TBitUtils.h"

#include "uMemCheck.h"

#include <bit>

namespace {

void CheckBits(const char* routine, int first, int count, std::size_t bytes)
{
    CheckBlockRange(routine, first, count, qint64(bytes) * 8);
}

void CheckItemBits(const char* routine, int itemBits)
{
    if (itemBits < 1)
        throw Exception::RangeError(
            QStringLiteral("TBitUtils.%1: ItemBits %2 is below 1").arg(QLatin1String(routine)).arg(itemBits));
}

bool Bit(TConstMemBlock a, int k)
{
    return (a[std::size_t(k) / 8] >> (k % 8)) & 1;
}

void PutBit(TMemBlock a, int k, bool value)
{
    const std::uint8_t mask = std::uint8_t(1u << (k % 8));
    if (value)
        a[std::size_t(k) / 8] |= mask;
    else
        a[std::size_t(k) / 8] &= std::uint8_t(~mask);
}

} // namespace

bool TBitUtils::GetBit(TConstMemBlock Addr, int Index)
{
    CheckBits("TBitUtils.GetBit", Index, 1, Addr.size());
    return Bit(Addr, Index);
}

void TBitUtils::SetBit(TMemBlock Addr, int Index, bool Value)
{
    CheckBits("TBitUtils.SetBit", Index, 1, Addr.size());
    PutBit(Addr, Index, Value);
}

int TBitUtils::MaxBit(std::uint32_t Value)
{
    return Value == 0 ? -1 : int(std::bit_width(Value)) - 1;
}

int TBitUtils::MaxBitSafe(std::uint32_t Value)
{
    if (Value == 0) return -1;
    if (Value == 1) return 1;
    return int(std::bit_width(Value - 1));
}

int TBitUtils::GetMaxSize(int BitCount, int ItemBits)
{
    CheckItemBits("GetMaxSize", ItemBits);
    return int((qint64(BitCount) + ItemBits - 1) / ItemBits);
}

int TBitUtils::GetLastStep(int BitCount, int ItemBits)
{
    CheckItemBits("GetLastStep", ItemBits);
    const int rest = BitCount % ItemBits;
    return rest == 0 ? ItemBits : rest;
}

int TBitUtils::ByteSize(int BitCount)
{
    return GetMaxSize(BitCount, 8);
}

int TBitUtils::MaxByteSize(std::uint32_t Value)
{
    return Value == 0 ? -1 : ByteSize(MaxBit(Value) + 1);
}

int TBitUtils::MaxSizeByItemBits(std::uint32_t Value, int ItemBits)
{
    CheckItemBits("MaxSizeByItemBits", ItemBits);
    return Value == 0 ? -1 : GetMaxSize(MaxBit(Value) + 1, ItemBits);
}

void TBitUtils::SetBits(TMemBlock Addr, int BitShift, std::uint32_t Value, int Size)
{
    if (Size < 0 || Size > 32)
        throw Exception::RangeError(
            QStringLiteral("TBitUtils.SetBits: Size %1 is not within 0 .. 32").arg(Size));
    if (Value <= 1)
        Size = 1;
    else if (Size == 0)
        Size = MaxBit(Value) + 1;
    CheckBits("TBitUtils.SetBits", BitShift, Size, Addr.size());
    for (int i = 0; i < Size; ++i)
        PutBit(Addr, BitShift + i, (Value >> i) & 1);
}

void TBitUtils::CopyBits(TConstMemBlock Src, TMemBlock Dst, int SrcBitShift, int DstBitShift, int Count,
                         bool ChangeSrcBit)
{
    if (Count <= 0) return;
    CheckBits("TBitUtils.CopyBits", SrcBitShift, ChangeSrcBit ? Count : 1, Src.size());
    CheckBits("TBitUtils.CopyBits", DstBitShift, Count, Dst.size());
    const bool first = Bit(Src, SrcBitShift);
    for (int i = 0; i < Count; ++i)
        PutBit(Dst, DstBitShift + i, ChangeSrcBit ? Bit(Src, SrcBitShift + i) : first);
}

int TBitUtils::SelectBits(TConstMemBlock Addr, int BitShift, int Count)
{
    if (Count > 32)
        throw Exception::RangeError(QStringLiteral("TBitUtils.SelectBits: Count %1 is above 32").arg(Count));
    if (Count <= 0) return 0;
    CheckBits("TBitUtils.SelectBits", BitShift, Count, Addr.size());
    std::uint32_t r = 0;
    for (int i = 0; i < Count; ++i)
        r |= std::uint32_t(Bit(Addr, BitShift + i)) << i;
    return int(r);
}

int TBitUtils::MaxActiveBit(TConstMemBlock Addr, int BitCount)
{
    if (BitCount <= 0) return -1;
    CheckBits("TBitUtils.MaxActiveBit", 0, BitCount, Addr.size());
    for (int k = 0; k < BitCount; ++k)
        if (Bit(Addr, k)) return k;
    return -1;
}

void TBitUtils::CompareBits(TConstMemBlock Addr1, TConstMemBlock Addr2, int Count,
                            const TCompareBitsProc& Proc)
{
    if (!Proc || Count <= 0) return;
    CheckBits("TBitUtils.CompareBits", 0, Count, Addr1.size());
    CheckBits("TBitUtils.CompareBits", 0, Count, Addr2.size());
    for (int k = 0; k < Count; ++k)
        Proc(k, Bit(Addr1, k), Bit(Addr2, k));
}

void TBitUtils::ProcessBits(TConstMemBlock Addr1, TConstMemBlock Addr2, TMemBlock PRes, int Count,
                            TBitProcType ProcType)
{
    if (ProcType == bpNone || Count <= 0) return;
    CheckBits("TBitUtils.ProcessBits", 0, Count, Addr1.size());
    CheckBits("TBitUtils.ProcessBits", 0, Count, Addr2.size());
    CheckBits("TBitUtils.ProcessBits", 0, Count, PRes.size());
    for (int k = 0; k < Count; ++k) {
        const bool a = Bit(Addr1, k);
        const bool b = Bit(Addr2, k);
        PutBit(PRes, k, ProcType == bpAnd ? (a && b) : ProcType == bpOr ? (a || b) : (a != b));
    }
}
