#pragma once

#include "uBaseTypes.h"

// Searches in blocks of integers, index combinations packed into bit fields, grouped integer texts
// («1-3,5») and integer arrays as text. Blocks carry their size; a Count beyond it raises the range
// error.
class TIntegerUtils
{
public:
    TIntegerUtils() = delete;

    // Proc(field widths, indexes, number of indexes)
    using TEnumIndexesProc =
        std::function<void(std::span<const int> Sizes, std::span<const int> Indexes, int Count)>;
    // Proc(packed value, indexes)
    using TEnumIndexesWithCountsProc = std::function<void(int Value, std::span<const int> Indexes)>;

    // Dividend taken as unsigned 32-bit, truncating; a zero divisor raises the range error.
    static void DivModLong(int Dividend, int Divisor, int& Result, int& Remainder);
    // First item equal to (differing from) Value among the first Count; -1 when none, Count 0 or no block.
    static int IndexOfIntValue(std::int32_t Value, std::span<const std::int32_t> Source, int Count);
    static int IndexOfWordValue(std::uint16_t Value, std::span<const std::uint16_t> Source, int Count);
    static int IndexOfByteValue(std::uint8_t Value, TConstMemBlock Source, int Count);
    static int IndexOfLongNotEqual(std::int32_t Value, std::span<const std::int32_t> Source, int Count);
    static int IndexOfWordNotEqual(std::uint16_t Value, std::span<const std::uint16_t> Source, int Count);
    static int IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock Source, int Count);
    // Recursive halving over A[Lo .. Hi] (ascending); -1 when absent.
    static int BinarySearchInt(std::span<const int> A, int Lo, int Hi, int Target);

    // 2 to the sum of the field widths (MaxBitSafe of each count); 0 for no counts. Counts below 1 and
    // a total width of 31 bits or more raise the range error.
    static int GetMaxCount(std::span<const int> Counts);
    // Packs the indexes, field i MaxBitSafe(Counts[i]) bits wide, index 0 lowest; -1 for empty or unequal
    // arrays.
    static int GetIndexByCounts(std::span<const int> Indexes, std::span<const int> Counts);
    // Unpacks Value with the field widths BitCounts; true when every field is below its count.
    static bool MapIndexes(int Value, std::span<int> Indexes, std::span<const int> Counts,
                           std::span<const int> BitCounts);
    // Calls Proc for every packed value below TotalCount that MapIndexes accepts; Sizes gets the field
    // widths. Returns the number of calls; -1 without Proc; 0 for no counts or unequal lengths.
    static int EnumIndexes(TIntegerDynArray& Sizes, const TIntegerDynArray& Counts, int TotalCount,
                           const TEnumIndexesProc& Proc);
    static int EnumIndexesWithCounts(const TIntegerDynArray& Counts, int TotalCount,
                                     const TEnumIndexesWithCountsProc& Proc);

    static std::uint32_t SumOfBytes(TConstMemBlock Source, int Count);
    static std::int64_t MultiplyInts(std::span<const std::int32_t> Source, int Count);
    static int IndexOfMaxInt(std::span<const std::int32_t> Source, int Count, int* PValue = nullptr);
    static int IndexOfMinInt(std::span<const std::int32_t> Source, int Count, int* PValue = nullptr);
    // The next item's size: ItemSize or what remains; 0 when done, -1 past the end.
    static int CorrectItemSize(int OldSize, int ItemSize, int TotalSize);

    static QString ConvertToStr(const TIntegerDynArray& Src, const QString& Delim);
    // Not empty, ascending without gaps.
    static bool CheckForOneSegment(std::span<const int> A);
    static bool PackOneSegment(std::span<const int> A, QString& S, int Base);
    static bool CheckForTwoValues(std::span<const int> A);
    static void CopyIntArray(const TIntegerDynArray& Src, TIntegerDynArray& Dst);
    // The integers AMin .. AMax not in Src, ascending.
    static void ExcludeIntArray(const TIntegerDynArray& Src, int AMin, int AMax, TIntegerDynArray& Dst);
    // Split at every Delimiter, each part converted strictly (the conversion error otherwise).
    static TIntegerDynArray AnsiStringToIntegers(const QByteArray& s, char Delimiter);
    static TIntegerDynArray StringToIntArray(const QString& s, QChar Delimiter);
    static QString IntsToStringEx(std::span<const int> Values, int Count, const QString& Delim,
                                  int Start = 0);
    static QString IntArrayToString(std::span<const int> Values, const QString& Delim);
    static QString ByteArrayToString(const TBytes& Values, const QString& Delim);
    static QString BytesToHex(const TBytes& Values, int Count, const QString& Delim, int Start = 0);
    // Ascending values as runs «0-2,5-6,9»; runs starting at Base are written by their last value.
    static QString GroupIntegers(std::span<const int> Values, QChar Delim = u',', int Base = 0);
    static TIntegerDynArray UnGroupIntegers(const QString& s, QChar Delim1 = u',', QChar Delim2 = u'-');
};
