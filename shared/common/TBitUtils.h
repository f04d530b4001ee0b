#pragma once

#include "uBaseTypes.h"

// Single bits and bit fields in memory blocks. Bit k is bit (k mod 8) of byte (k div 8). Bit indexes
// and counts often come from register buffers, so one outside the block raises the range error.
class TBitUtils
{
public:
    TBitUtils() = delete;

    using TCompareBitsProc = std::function<void(int Index, bool Bit1, bool Bit2)>;

    static bool GetBit(TConstMemBlock Addr, int Index);
    static void SetBit(TMemBlock Addr, int Index, bool Value);
    static void SetBitTrue(TMemBlock Addr, int Index) { SetBit(Addr, Index, true); }
    static void SetBitFalse(TMemBlock Addr, int Index) { SetBit(Addr, Index, false); }
    // Index of the highest set bit; -1 for 0.
    static int MaxBit(std::uint32_t Value);
    // Bits needed for the values 0 .. Value-1 (1 for a Value of 1, 32 above 2^31); -1 for 0.
    static int MaxBitSafe(std::uint32_t Value);
    // Items of ItemBits bits for BitCount bits, rounded up; ItemBits below 1 raises the range error.
    static int GetMaxSize(int BitCount, int ItemBits);
    static int GetLastStep(int BitCount, int ItemBits);
    static int ByteSize(int BitCount);
    static int MaxByteSize(std::uint32_t Value);
    static int MaxSizeByItemBits(std::uint32_t Value, int ItemBits);
    // Low Size bits of Value at BitShift, lowest first; Size 0 means the significant bits of Value.
    // A Value of 0 or 1 writes the single bit at BitShift whatever Size says.
    static void SetBits(TMemBlock Addr, int BitShift, std::uint32_t Value, int Size);
    // Without ChangeSrcBit the first source bit is written into all Count destination bits.
    static void CopyBits(TConstMemBlock Src, TMemBlock Dst, int SrcBitShift, int DstBitShift, int Count,
                         bool ChangeSrcBit = true);
    static int SelectBits(TConstMemBlock Addr, int BitShift, int Count);
    // The lowest set bit among bits 0 .. BitCount-1 (scanning upwards); -1 when none.
    static int MaxActiveBit(TConstMemBlock Addr, int BitCount);
    static void CompareBits(TConstMemBlock Addr1, TConstMemBlock Addr2, int Count,
                            const TCompareBitsProc& Proc);
    static void ProcessBits(TConstMemBlock Addr1, TConstMemBlock Addr2, TMemBlock PRes, int Count,
                            TBitProcType ProcType);
};
