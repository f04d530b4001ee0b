// Words, bits, byte arrays, searching, comparers and angles of the family's utility module.
#include "uCtrlUtils.h"

#include "Exception.h"
#include "Format.h"
#include "TBitUtils.h"
#include "TConvertUtils.h"
#include "TEncoding.h"
#include "TMBLib.h"
#include "Variants.h"
#include "uKVLibRoutines.h"
#include "uMemCheck.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace KV61 {

namespace {

// The element type is char, which may be signed; the cast keeps a byte such as 0xF0 at 240 when it
// is widened.
std::uint8_t ByteAt(const TBytes& Bytes, int i)
{
    return std::uint8_t(Bytes[i]);
}

// The big-endian word at Offset, checked against the block.
std::uint16_t BigEndianWord(const char* routine, TConstMemBlock Data, int Offset)
{
    // The check comes before the indexing, which has no bounds test of its own. Bytes 12 34 (hex)
    // give 0x1234.
    CheckBlockRange(routine, Offset, 2, qint64(Data.size()));
    return std::uint16_t(Data[std::size_t(Offset)] << 8 | Data[std::size_t(Offset) + 1]);
}

// Separator follows every digit, the last one included. The elements of Bits are the numbers 0 and
// 1, not characters.
QString BitDigits(const TBytes& Bits, const QString& Separator)
{
    QString s;
    for (char b : Bits)
        s += QString::number(int(b)) + Separator;
    return s;
}

constexpr double RadToDeg = 180.0 / std::numbers::pi;

// Adds or subtracts 2 pi once to bring an angle into -pi .. pi.
double NormalizeAngle(double a)
{
    // One turn is enough for the difference of two atan2 results, which lies within -2 pi .. 2 pi.
    // An angle of 3.5 becomes about -2.78; exactly pi or -pi stays as it is.
    if (a < -std::numbers::pi) return a + 2 * std::numbers::pi;
    if (a > std::numbers::pi) return a - 2 * std::numbers::pi;
    return a;
}

// The leftmost position at which Compare(element at i) is not below zero, over 0 .. Count-1.
bool LeftmostMatch(int Count, const std::function<int(int)>& CompareAt, int& Index)
{
    // The elements must already be in ascending order under the same comparison. Without a match
    // Index is the place where the value would be inserted, up to Count. In 2, 4, 4, 7 a search
    // for 4 gives 1 and true, a search for 5 gives 3 and false.
    int lo = 0, hi = Count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareAt(mid) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    Index = lo;
    return lo < Count && CompareAt(lo) == 0;
}

// L and R are both inclusive. Compare must be a consistent ordering, because the two inner scans
// have no bounds test and rely on it to stop. Equal elements may change places, so the sort is not
// stable.
template <typename T, typename Cmp> void QuickSortRange(QList<T>& A, int L, int R, const Cmp& Compare)
{
    while (L < R) {
        int i = L, j = R;
        // The pivot is a copy, since the swaps below can move the element it was taken from.
        const T pivot = A[L + (R - L) / 2];
        while (i <= j) {
            while (Compare(A[i], pivot) < 0)
                ++i;
            while (Compare(A[j], pivot) > 0)
                --j;
            // Both indexes step past the swapped pair even when the elements are equal to the
            // pivot; otherwise a run of equal values would hold the loop in place.
            if (i <= j) std::swap(A[i++], A[j--]);
        }
        // Recurse into the smaller part so the depth stays logarithmic.
        if (j - L < R - i) {
            QuickSortRange(A, L, j, Compare);
            L = i;
        } else {
            QuickSortRange(A, i, R, Compare);
            R = j;
        }
    }
}

void CheckSortRange(const char* routine, qsizetype Size, int L, int R)
{
    // A range with L at or above R has nothing to sort and passes unchecked, so an empty array can
    // be given as 0 .. -1. The count is computed in 64 bits to keep it from overflowing.
    if (L < R) CheckBlockRange(routine, L, qint64(R) - L + 1, Size);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Words and bits

std::uint16_t MakeWord(std::uint8_t Lo, std::uint8_t Hi)
{
    // The low byte is the first argument: MakeWord(0x34, 0x12) is 0x1234.
    return std::uint16_t(Hi << 8 | Lo);
}

std::uint32_t MakeLong(std::uint16_t Lo, std::uint16_t Hi)
{
    // Hi is widened to unsigned before the shift; as a promoted int, its top bit would be shifted
    // into the sign.
    return std::uint32_t(Hi) << 16 | Lo;
}

std::uint16_t HiWord(std::uint32_t Value)
{
    return std::uint16_t(Value >> 16);
}

std::uint8_t HiByte(std::uint16_t Value)
{
    return std::uint8_t(Value >> 8);
}

std::uint16_t WSwap(std::uint16_t Value)
{
    // The shifts work on a promoted int, and the cast drops what lands above bit 15: 0x1234
    // becomes 0x3412.
    return std::uint16_t(Value << 8 | Value >> 8);
}

void SwapArgs(std::int32_t& A, std::int32_t& B)
{
    std::swap(A, B);
}

int GetBit(TConstMemBlock Data, int N)
{
    return TBitUtils::GetBit(Data, N) ? 1 : 0;
}

void SetBit(TMemBlock Data, int N, bool Value)
{
    TBitUtils::SetBit(Data, N, Value);
}

QString GetBitStr(TConstMemBlock Data, int Count, bool WithIndex)
{
    // Count is in bits, so the block size is multiplied by eight. Two bits 1 and 0 read as "10",
    // or as "0:1,1:0" with indexes once the trailing comma is gone.
    CheckBlockRange("GetBitStr", 0, Count, qint64(Data.size()) * 8);
    QString s;
    for (int i = 0; i < Count; ++i)
        s += WithIndex ? Format(QStringLiteral("%d:%d,"), {i, GetBit(Data, i)})
                       : Format(QStringLiteral("%d"), {GetBit(Data, i)});
    return KV61::DeleteLastChar(s, u',');
}

// Element i is bit Start + i, lowest first, stored as the number 0 or 1. Value 6 with Start 1 and
// Count 3 gives 1, 1, 0. A negative Count gives an empty array.
TBytes Bit_Get(std::uint32_t Value, int Start, int Count)
{
    TBytes bits(std::max(Count, 0), '\0');
    for (int i = 0; i < bits.size(); ++i) {
        const int n = Start + i;
        // Positions outside 0 .. 31 read as 0, because a 32-bit shift by such an amount is
        // undefined.
        bits[i] = char(n >= 0 && n < 32 ? (Value >> n) & 1 : 0);
    }
    return bits;
}

QString DataToBinStr(TConstMemBlock Data, int Count)
{
    return TConvertUtils::DataToBinStr(Data, Count);
}

QString BytesToBinStr(const TBytes& Bytes)
{
    return DataToBinStr(ConstMemBlock(Bytes), int(Bytes.size()));
}

// ---------------------------------------------------------------------------------------------------
// Byte arrays

std::uint16_t ArrayByte_To_UInt16(TConstMemBlock Data, int Offset)
{
    return BigEndianWord("ArrayByte_To_UInt16", Data, Offset);
}

std::int16_t ArrayByte_To_Int16(TConstMemBlock Data, int Offset)
{
    // The cast reinterprets the word as signed: FF FE gives -2.
    return std::int16_t(BigEndianWord("ArrayByte_To_Int16", Data, Offset));
}

QString ArrayByte_To_String_Binary(TConstMemBlock Data, int Offset, int StartBit, int Count,
                                   const QString& Separator)
{
    // Offset is checked before subspan, which is undefined past the end of the block. StartBit
    // then counts from the byte at Offset, and the bits may run on into later bytes.
    CheckBlockRange("ArrayByte_To_String_Binary", Offset, 0, qint64(Data.size()));
    const TConstMemBlock from = Data.subspan(std::size_t(Offset));
    CheckBlockRange("ArrayByte_To_String_Binary", StartBit, Count, qint64(from.size()) * 8);
    QString s;
    for (int i = 0; i < Count; ++i)
        s += QString::number(GetBit(from, StartBit + i)) + Separator;
    return s;
}

QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock Data, int Offset, int StartBit, int Count,
                                           const QString& Separator)
{
    // Bits are numbered from the low end of the big-endian word, so bit 0 lies in the second byte.
    // Bytes 01 80 with StartBit 7, Count 2 and a comma give "1,1,". Bits above 15 read as 0.
    const std::uint16_t value = BigEndianWord("ArrayByte_To_String_Binary_Inverse", Data, Offset);
    return BitDigits(Bit_Get(value, StartBit, Count), Separator);
}

QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock Data, int Offset, int ByteCount, int StartBit,
                                           int Count, const QString& Separator)
{
    // With a count below 1 the index of the last byte would fall before Offset.
    if (ByteCount < 1)
        throw Exception::RangeError(
            QStringLiteral("ArrayByte_To_String_Binary_Inverse: byte count %1 is below 1").arg(ByteCount));
    CheckBlockRange("ArrayByte_To_String_Binary_Inverse", Offset, ByteCount, qint64(Data.size()));
    const std::size_t last = std::size_t(Offset) + std::size_t(ByteCount) - 1;
    // The field's last two bytes form the value, or its one byte if there is no more. With
    // ByteCount 4 at Offset 0 these are bytes 2 and 3, and the earlier ones do not take part.
    const std::uint16_t value = ByteCount == 1 ? Data[last] : std::uint16_t(Data[last - 1] << 8 | Data[last]);
    return BitDigits(Bit_Get(value, StartBit, Count), Separator);
}

QString ConvertBytesToStr(const TBytes& Bytes, const QString& Text, QChar Separator)
{
    return TConvertUtils::BytesToHexStr(Bytes, Text, Separator);
}

TBytes ReverseBytesArray(const TBytes& Bytes)
{
    TBytes reversed;
    TMBLib::ReverseBytes(Bytes, reversed, int(Bytes.size()));
    return reversed;
}

// Reads two big-endian words and prints each with at least four decimal digits. Bytes 00 0C 00 22
// are 12 and 34, giving "00120034". A word above 9999 makes the text longer, and the last eight
// characters are kept.
QString SerialBytesToStr(const TBytes& Bytes)
{
    if (Bytes.size() != 4) return QStringLiteral("00000000");
    const TConstMemBlock data = ConstMemBlock(Bytes);
    const QString s = Format(QStringLiteral("%.4d%.4d"),
                             {int(ArrayByte_To_UInt16(data, 0)), int(ArrayByte_To_UInt16(data, 2))});
    return s.right(8);
}

QString FastSerialBytesToStr(const TBytes& Bytes)
{
    if (Bytes.size() != 4) return QStringLiteral("00000000");
    // The first byte is the lowest, so 39 30 00 00 is 0x3039 and prints as "00012345". The value
    // is formatted as a signed 32-bit number.
    const std::uint32_t v = std::uint32_t(ByteAt(Bytes, 3)) << 24 | std::uint32_t(ByteAt(Bytes, 2)) << 16 |
                            std::uint32_t(ByteAt(Bytes, 1)) << 8 | ByteAt(Bytes, 0);
    return Format(QStringLiteral("%.8d"), {int(std::int32_t(v))});
}

QString ReverseSerialBytesToStr(const TBytes& Bytes)
{
    if (Bytes.size() != 4) return QStringLiteral("00000000");
    // Reversing first makes the bytes count as big-endian: 00 00 30 39 also gives "00012345".
    return FastSerialBytesToStr(ReverseBytesArray(Bytes));
}

QString ByteArrayToString(const TBytes& Bytes, const QString& Format, bool SkipLeadingZeros)
{
    QString s;
    // Without a format the bytes are turned into Windows-1251 text, and SkipLeadingZeros plays no
    // part.
    if (Format.isEmpty()) {
        for (char b : Bytes)
            s += QChar(Cp1251ToUnicode(static_cast<unsigned char>(b)));
        return s;
    }
    int first = 0;
    // Only zeros before the first non-zero byte are skipped: 0, 5, 16 with "%d" gives "516". An
    // array of zeros gives an empty string.
    if (SkipLeadingZeros)
        while (first < Bytes.size() && Bytes[first] == 0)
            ++first;
    for (int i = first; i < Bytes.size(); ++i)
        s += ::Format(Format, {int(ByteAt(Bytes, i))});
    // The parameter Format hides the function of that name, hence the global qualifier.
    return s;
}

TDateTime KV61_DateTimeToValue(const TBytes& Bytes)
{
    return TKVLibRoutines::ByteArToDateTime(Bytes);
}

double ConvertArrayToFloat(const TBytes& Bytes, int IntBytes, int FracBytes, double Factor, int Start)
{
    return TMBLib::ByteArToReal(Bytes, IntBytes, FracBytes, Start) * Factor;
}

// ---------------------------------------------------------------------------------------------------
// Searching and sorting

bool BinSearchByte(TConstMemBlock Data, int Count, std::uint8_t Value, int& Index)
{
    CheckBlockRange("BinSearchByte", 0, Count, qint64(Data.size()));
    // An empty range reports -1 here, while the other binary searches report position 0 for it.
    if (Count == 0) {
        Index = -1;
        return false;
    }
    return LeftmostMatch(
        Count, [&](int i) { return int(Data[std::size_t(i)]) - int(Value); }, Index);
}

bool BinSearchByte(const TBytes& Bytes, std::uint8_t Value, int& Index)
{
    return BinSearchByte(ConstMemBlock(Bytes), int(Bytes.size()), Value, Index);
}

// A linear search that needs no sorted data and returns the first occurrence, or -1.
int SearchByte(std::uint8_t Value, TConstMemBlock Data, int Count)
{
    CheckBlockRange("SearchByte", 0, Count, qint64(Data.size()));
    const auto end = Data.begin() + Count;
    const auto it = std::find(Data.begin(), end, Value);
    return it == end ? -1 : int(it - Data.begin());
}

bool SearchByte(const TBytes& Bytes, std::uint8_t Value, int& Index)
{
    Index = SearchByte(Value, ConstMemBlock(Bytes), int(Bytes.size()));
    return Index >= 0;
}

bool QuickFindItemPosition(const TIntegerDynArray& Values, int Count, int Value,
                           const TIntCompareFunc& Compare, int& Index)
{
    CheckBlockRange("QuickFindItemPosition", 0, Count, Values.size());
    // The stored element is the first argument and the sought value the second; the sign tells the
    // search which half to keep. The values must be sorted by this same comparison.
    const auto cmp = [&](int i) { return Compare ? Compare(Values[i], Value) : Values[i] - Value; };
    return LeftmostMatch(Count, cmp, Index);
}

bool QuickFindItemIndex(const QList<const void*>& Items, int Count, const void* Item,
                        const TItemCompareFunc& Compare, int& Index)
{
    // Bare pointers have no order of their own to fall back on, so a comparer is required.
    if (!Compare) throw Exception(QStringLiteral("QuickFindItemIndex: SCompare func is not defined"));
    CheckBlockRange("QuickFindItemIndex", 0, Count, Items.size());
    return LeftmostMatch(
        Count, [&](int i) { return Compare(Items[i], Item); }, Index);
}

void QuickSortIntArray(TIntegerDynArray& Values, int L, int R, const TIntCompareFunc& Compare)
{
    // R is the last index to sort, not a count: a whole array is 0 .. size - 1.
    CheckSortRange("QuickSortIntArray", Values.size(), L, R);
    // The element difference would overflow for values far apart; its sign is what counts.
    const auto cmp = [&](int a, int b) { return Compare ? Compare(a, b) : (a > b) - (a < b); };
    QuickSortRange(Values, L, R, cmp);
}

void QuickSortItemArray(QList<const void*>& Items, int L, int R, const TItemCompareFunc& Compare)
{
    if (!Compare) throw Exception(QStringLiteral("QuickSortItemArray: SCompare func is not defined"));
    CheckSortRange("QuickSortItemArray", Items.size(), L, R);
    QuickSortRange(Items, L, R, Compare);
}

TRecordComparer GetCustomRecordComparer(int Offset, int Size)
{
    // Other sizes give an empty function, which the caller has to test for before calling it.
    if (Size != 1 && Size != 2 && Size != 4) return {};
    return [Offset, Size](TConstMemBlock A, TConstMemBlock B) {
        CheckBlockRange("GetCustomRecordComparer", Offset, Size, qint64(A.size()));
        CheckBlockRange("GetCustomRecordComparer", Offset, Size, qint64(B.size()));
        const std::size_t o = std::size_t(Offset);
        switch (Size) {
        case 1:
            return int(A[o]) - int(B[o]);
        case 2:
            // A two-byte field is read high byte first, whereas the four-byte case reads low byte
            // first. Fields 01 00 and 00 FF compare as 256 - 255 = 1.
            return int(A[o] << 8 | A[o + 1]) - int(B[o] << 8 | B[o + 1]);
        default: {
            const auto le = [o](TConstMemBlock r) {
                return std::int32_t(std::uint32_t(r[o]) | std::uint32_t(r[o + 1]) << 8 |
                                    std::uint32_t(r[o + 2]) << 16 | std::uint32_t(r[o + 3]) << 24);
            };
            // Wraps like the 32-bit difference the packages expect.
            return int(std::uint32_t(le(A)) - std::uint32_t(le(B)));
        }
        }
    };
}

// ---------------------------------------------------------------------------------------------------
// Numbers

int VarToIntDef(const QVariant& Value, int Default)
{
    return VarIsNull(Value) ? Default : VarToInt(Value);
}

void CalcArcSin(double Hyp, double Opp, double& Angle, bool InDegrees)
{
    // A non-positive Hyp or an Opp longer than Hyp gives 0, which avoids a division by zero and
    // the NaN of asin outside -1 .. 1. Hyp 2 and Opp 1 give 30 degrees.
    Angle = Hyp > 0 && std::abs(Opp) <= Hyp ? std::asin(Opp / Hyp) : 0.0;
    if (InDegrees) Angle *= RadToDeg;
}

void CalcPolarCoords(double X, double Y, double& Magnitude, double& Angle, bool InDegrees)
{
    Magnitude = std::sqrt(X * X + Y * Y);
    // A vector this short has no meaningful direction, so both results are set to exactly zero.
    // The early return needs no unit conversion, as zero is the same in degrees.
    if (std::abs(Magnitude) < 1e-8) {
        Magnitude = 0;
        Angle = 0;
        return;
    }
    // A vertical vector points down for a negative Y, as atan2 has it.
    if (std::abs(X) <= 1e-9)
        Angle = Y < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    else
        Angle = NormalizeAngle(std::atan2(Y, X));
    if (InDegrees) Angle *= RadToDeg;
}

void CalculateComplexValues(const QList<std::int16_t>& Pairs, QList<double>& Re, QList<double>& Im,
                            QList<double>& Magnitude, QList<double>& Angle, double MinMagnitude)
{
    // Only the first 32 pairs fit the set of valid pairs; the rest are left at zero.
    constexpr int MaxValidPairs = 32;
    // Pairs holds real and imaginary parts in turn; an odd last element is dropped by the
    // division.
    const qsizetype n = Pairs.size() / 2;
    Re = QList<double>(n, 0.0);
    Im = QList<double>(n, 0.0);
    Magnitude = QList<double>(n, 0.0);
    Angle = QList<double>(n, 0.0);
    QList<int> valid;
    for (int j = 0; j < std::min<qsizetype>(n, MaxValidPairs); ++j) {
        Re[j] = Pairs[2 * j];
        Im[j] = Pairs[2 * j + 1];
        // The magnitude is scaled by 0.01 while Re and Im stay raw, so 300 and 400 give 5.0.
        // MinMagnitude is compared with the scaled value.
        Magnitude[j] = std::sqrt(Re[j] * Re[j] + Im[j] * Im[j]) * 0.01;
        if (Magnitude[j] < MinMagnitude) {
            Magnitude[j] = 0;
            continue;
        }
        // A zero real part is replaced by a tiny positive one, so the angle comes out as pi / 2
        // with the sign of Im.
        Angle[j] = std::atan2(Im[j], std::abs(Re[j]) < 1e-8 ? 1e-99 : Re[j]);
        valid.append(j);
    }
    // With a single valid pair there is nothing to relate it to, and it keeps its absolute angle
    // in radians.
    if (valid.size() < 2) return;
    // Saved before the loop, which sets this very element to zero. Angles of 170 and -170 degrees
    // become 0 and 20, since the difference of -340 is brought back by one turn.
    const double first = Angle[valid.front()];
    for (int j : valid)
        Angle[j] = NormalizeAngle(Angle[j] - first);
}

} // namespace KV61
