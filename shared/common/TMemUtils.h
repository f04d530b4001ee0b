#pragma once

#include "uBaseTypes.h"

// Memory blocks and byte arrays. Every block comes with its size; a count, start or offset outside it
// raises the range error instead of reading or writing past it.
class TMemUtils
{
public:
    TMemUtils() = delete;

    static TListRec ListRec(std::initializer_list<void*> A);
    // -1 (nullptr) for no array or an empty one.
    template <typename A> static int DynArrayLength(const A* Arr)
    {
        return (Arr && !Arr->isEmpty()) ? int(Arr->size()) : -1;
    }
    template <typename A> static auto DynArrayData(A* Arr) -> decltype(Arr->data())
    {
        return (Arr && !Arr->isEmpty()) ? Arr->data() : nullptr;
    }
    // Overlapping blocks are copied correctly.
    static void MoveMemory(TMemBlock Destination, TConstMemBlock Source, int Length);
    static void CopyMemory(TMemBlock Destination, TConstMemBlock Source, int Length);
    static void FillMemory(TMemBlock Destination, int Length, std::uint8_t Fill);
    static void ZeroMemory(TMemBlock Destination, int Length);

    // A separately allocated byte array; pair with DestroyFrameData.
    static PFrameData CreateFrameData(int Capacity);
    static void DestroyFrameData(PFrameData& Buffer);

    // Dst[i] = Src[Count-1-i]; the blocks must not overlap.
    static void InvertBytes(TConstMemBlock Src, TMemBlock Dst, int Count);
    static void InvertBytes(TMemBlock ABytes, int Count);
    static void InvertBytes(TBytes& ABytes);
    static TBytes GetInvertBytes(TConstMemBlock Src, int Count);
    static bool CompareBytes(const TBytes& A1, const TBytes& A2);
    static void CopyBytes(const TBytes& Source, TBytes& Dest);
    static void AppendBytes(const TBytes& Source, TBytes& Dest);
    // min(Count, length of Source) bytes into the block.
    static void CopyBytes(const TBytes& Source, TMemBlock Dest, int Count);
    static void CopyBytes(TBytes& Source, TMemBlock Dest, int Count)
    {
        CopyBytes(static_cast<const TBytes&>(Source), Dest, Count);
    }
    // ABytes becomes Count bytes of AData.
    static void CopyBytes(TBytes& ABytes, TConstMemBlock AData, int Count);
    // Dest gets Count bytes: Source's, or zeros for an empty Source.
    static void CopyBytes(TConstMemBlock Source, int Count, TBytes& Dest);
    // Count above 0 copies; below 0 copies -Count bytes reversed; 0 nothing.
    static void CopyBytes(TMemBlock ADest, TConstMemBlock ASource, int Count);
    static QString BytesToStr(TConstMemBlock Source, int Count, const QString& BeforeStr,
                              const QString& BetweenStr, const QString& AfterStr, bool AsHex);
    static TBytes GetBytes(TConstMemBlock Source, int Count);
    static int IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock Source, int Count);
    // Offsets count from the start of the block; -1 when nothing matches.
    static int FastLocateByte(TConstMemBlock Where, int Start, int BSize, std::uint8_t What);
    static int FastLocateWord(TConstMemBlock Where, int Start, int BSize, std::uint16_t What);
    static int FastLocateInt(std::span<const std::int32_t> Where, int BSize, std::int32_t What);
    // Binary search over an ascending list: true and the item's index, or false and the insert position.
    static bool QuickFindItemIndex(std::span<void* const> List, int Count, const void* Item,
                                   const TRefSortCompareFunc& SCompare, int& Index);
    // The pointers whose key is above 0, ascending by key.
    static QList<void*> SortPtrList(std::span<void* const> Source, int Count,
                                    const std::function<int(void*)>& KeyFunc);
    static void SwapBytes(const TBytes& ABytes, TBytes& ARes);
    // CRC-16 of Modbus RTU over Count bytes; 0xFFFF for no data or a Count of 0 or below.
    static std::uint16_t CRC16_Of_Data(TConstMemBlock AData, int Count);

    // -- text to bytes
    // "$" and hexadecimal digits (at least one character after "$"): their bytes; any other text: none.
    static TBytes StrToBytes(const QString& s);
};
