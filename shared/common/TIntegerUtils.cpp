/*
 * Searches and totals integer blocks, packs several small indexes into one integer, and converts
 * integer lists to and from text. The packing half rests on FieldWidths, which gives each index
 * its own bit field with the first index in the lowest bits; GetIndexByCounts writes that layout,
 * MapIndexes reads it, and the two enumerators walk through it. The text half writes plain,
 * hexadecimal or grouped lists such as "3-5,9" and parses delimited or grouped ones. No state is
 * kept between calls, and routines that take a count pass it to CheckBlockRange before they read
 * elements.
 */
#include "TIntegerUtils.h"

#include "SysUtils.h"
#include "TBitUtils.h"
#include "uIntegerFuncs.h"
#include "uMemCheck.h"

#include <algorithm>
#include <climits>

namespace {

// Returns the first position where pred holds, or -1. A zero count or a block without data is
// answered before the range check, so an empty search is an ordinary miss and not an error.
template <typename T, typename Pred>
int IndexWhere(const char* routine, std::span<const T> source, int count, Pred pred)
{
    if (count == 0 || source.data() == nullptr) return -1;
    CheckBlockRange(routine, 0, count, qint64(source.size()));
    const auto end = source.begin() + count;
    const auto it = std::find_if(source.begin(), end, pred);
    return it == end ? -1 : int(it - source.begin());
}

// Field widths of the counts; raises for a count below 1 or a packed value of 31 bits or more.
TIntegerDynArray FieldWidths(const char* routine, std::span<const int> counts)
{
    TIntegerDynArray widths;
    int total = 0;
    for (int c : counts) {
        if (c < 1)
            throw Exception::RangeError(
                QStringLiteral("%1: count %2 leaves no index").arg(QLatin1String(routine)).arg(c));
        widths << TBitUtils::MaxBitSafe(std::uint32_t(c));
        total += widths.back();
        // At most 30 bits in total are let through, so a packed value is never negative as an int
        // and 1 << total in GetMaxCount cannot overflow.
        if (total >= 31)
            throw Exception::RangeError(QStringLiteral("%1: the packed indexes need %2 bits or more")
                                            .arg(QLatin1String(routine))
                                            .arg(total));
    }
    return widths;
}

// better must be a strict comparison, so the first of several equal extremes wins: the maximum of
// {3, 7, 7} is reported at index 1. With a count of 0 or below the result is -1 and *value is left
// as it was.
template <typename Better>
int IndexOfExtreme(const char* routine, std::span<const std::int32_t> source, int count, int* value,
                   Better better)
{
    if (count <= 0) return -1;
    CheckBlockRange(routine, 0, count, qint64(source.size()));
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (better(source[i], source[best])) best = i;
    if (value) *value = source[best];
    return best;
}

} // namespace

// The dividend is taken as unsigned while the divisor keeps its sign: -1 divided by 2 is
// 4294967295 / 2, which gives 2147483647 and remainder 1. The 64-bit arithmetic holds every such
// dividend, but a quotient above the int range wraps when it is stored.
void TIntegerUtils::DivModLong(int Dividend, int Divisor, int& Result, int& Remainder)
{
    if (Divisor == 0)
        throw Exception::RangeError(QStringLiteral("TIntegerUtils.DivModLong: division by zero"));
    const qint64 dividend = std::uint32_t(Dividend);
    Result = int(dividend / Divisor);
    Remainder = int(dividend % Divisor);
}

int TIntegerUtils::IndexOfIntValue(std::int32_t Value, std::span<const std::int32_t> Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfIntValue", Source, Count,
                      [Value](std::int32_t v) { return v == Value; });
}

int TIntegerUtils::IndexOfWordValue(std::uint16_t Value, std::span<const std::uint16_t> Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfWordValue", Source, Count,
                      [Value](std::uint16_t v) { return v == Value; });
}

int TIntegerUtils::IndexOfByteValue(std::uint8_t Value, TConstMemBlock Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfByteValue", Source, Count,
                      [Value](std::uint8_t v) { return v == Value; });
}

// A result of -1 means that the first Count elements all equal Value, or that there was nothing to
// search.
int TIntegerUtils::IndexOfLongNotEqual(std::int32_t Value, std::span<const std::int32_t> Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfLongNotEqual", Source, Count,
                      [Value](std::int32_t v) { return v != Value; });
}

int TIntegerUtils::IndexOfWordNotEqual(std::uint16_t Value, std::span<const std::uint16_t> Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfWordNotEqual", Source, Count,
                      [Value](std::uint16_t v) { return v != Value; });
}

int TIntegerUtils::IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock Source, int Count)
{
    return IndexWhere("TIntegerUtils.IndexOfByteNotEqual", Source, Count,
                      [Value](std::uint8_t v) { return v != Value; });
}

int TIntegerUtils::BinarySearchInt(std::span<const int> A, int Lo, int Hi, int Target)
{
    if (Hi < Lo) return -1;
    CheckBlockRange("TIntegerUtils.BinarySearchInt", Lo, qint64(Hi) - Lo + 1, qint64(A.size()));
    // The sum is formed in 64 bits because Lo + Hi could overflow an int.
    const int middle = int((qint64(Lo) + Hi) / 2);
    if (A[middle] == Target) return middle;
    return A[middle] < Target ? BinarySearchInt(A, middle + 1, Hi, Target)
                              : BinarySearchInt(A, Lo, middle - 1, Target);
}

// Gives the size of the packed value range, a power of two, and not the product of the counts.
// Passed as TotalCount to the enumerators, it lets them reach every combination.
int TIntegerUtils::GetMaxCount(std::span<const int> Counts)
{
    if (Counts.empty()) return 0;
    int total = 0;
    for (int w : FieldWidths("TIntegerUtils.GetMaxCount", Counts))
        total += w;
    return 1 << total;
}

// The inverse of MapIndexes when that is given the same field widths. Empty or unequal lists give
// -1, whereas a negative index or a count below 2 raises. The caller must keep each index below
// its count, as only negative ones are tested here.
int TIntegerUtils::GetIndexByCounts(std::span<const int> Indexes, std::span<const int> Counts)
{
    if (Indexes.empty() || Indexes.size() != Counts.size()) return -1;
    for (std::size_t i = 0; i < Counts.size(); ++i) {
        if (Indexes[i] < 0)
            throw Exception(QStringLiteral("TIntegerUtils.GetIndexByCounts: Bad CurIndex Value"));
        if (Counts[i] < 2)
            throw Exception(QStringLiteral("TIntegerUtils.GetIndexByCounts: Bad MaxBit Value"));
    }
    // The same field widths as the enumeration, so every index below its count fits its field.
    const TIntegerDynArray widths = FieldWidths("TIntegerUtils.GetIndexByCounts", Counts);
    std::array<std::uint8_t, 4> packed{};
    int shift = 0;
    for (std::size_t i = 0; i < Counts.size(); ++i) {
        TBitUtils::SetBits(packed, shift, std::uint32_t(Indexes[i]), widths[i]);
        shift += widths[i];
    }
    // The bytes are joined lowest first by shifts, so the result does not depend on the machine's
    // byte order. The top byte is widened to unsigned first, because shifting it by 24 as an int
    // could reach the sign bit.
    return int(packed[0] | packed[1] << 8 | packed[2] << 16 | std::uint32_t(packed[3]) << 24);
}

// Splits Value into fields from the lowest bit up. With widths 2 and 3 and counts 3 and 4, the
// value 9 (binary 01001) gives the indexes 1 and 2, while the value 3 gives a first field of 3,
// which is not below its count, and returns false.
bool TIntegerUtils::MapIndexes(int Value, std::span<int> Indexes, std::span<const int> Counts,
                               std::span<const int> BitCounts)
{
    CheckBlockRange("TIntegerUtils.MapIndexes", 0, qint64(Counts.size()), qint64(Indexes.size()));
    CheckBlockRange("TIntegerUtils.MapIndexes", 0, qint64(Counts.size()), qint64(BitCounts.size()));
    const std::uint32_t bits = std::uint32_t(Value);
    int shift = 0;
    // Fields are gathered apart from Indexes, so a false result leaves the caller's array
    // unchanged.
    TIntegerDynArray fields(qsizetype(Counts.size()));
    for (std::size_t i = 0; i < Counts.size(); ++i) {
        const int width = BitCounts[i];
        if (width < 0 || shift + width > 32)
            throw Exception::RangeError(
                QStringLiteral("TIntegerUtils.MapIndexes: fields wider than 32 bits"));
        // Shifting a 32-bit value by 32 is undefined, so a full-width field gets its mask
        // directly. For the same reason a field of width 0 skips the shift below, as shift may
        // already be 32.
        const std::uint32_t mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1);
        const int field = width == 0 ? 0 : int((bits >> shift) & mask);
        if (field >= Counts[i]) return false;
        fields[i] = field;
        shift += width;
    }
    std::copy(fields.begin(), fields.end(), Indexes.begin());
    return true;
}

// On entry only the length of Sizes matters; its contents are replaced by the field widths. The
// result is the number of calls made, 0 for empty or unequal lists and -1 without a Proc.
int TIntegerUtils::EnumIndexes(TIntegerDynArray& Sizes, const TIntegerDynArray& Counts, int TotalCount,
                               const TEnumIndexesProc& Proc)
{
    if (!Proc) return -1;
    if (Counts.isEmpty() || Sizes.size() != Counts.size()) return 0;
    Sizes = FieldWidths("TIntegerUtils.EnumIndexes", Counts);
    TIntegerDynArray indexes(Counts.size());
    int calls = 0;
    for (int v = 0; v < TotalCount; ++v) {
        // Fields span powers of two, so some packed values hold an index at or above its count.
        // Those are skipped, and the number of calls can be lower than TotalCount.
        if (!MapIndexes(v, indexes, Counts, Sizes)) continue;
        Proc(Sizes, indexes, int(indexes.size()));
        ++calls;
    }
    return calls;
}

// Walks the values as EnumIndexes does, but hands Proc the packed value itself together with the
// indexes. Values arrive in ascending order, so the first index changes fastest.
int TIntegerUtils::EnumIndexesWithCounts(const TIntegerDynArray& Counts, int TotalCount,
                                         const TEnumIndexesWithCountsProc& Proc)
{
    if (!Proc) return -1;
    if (Counts.isEmpty()) return 0;
    const TIntegerDynArray widths = FieldWidths("TIntegerUtils.EnumIndexesWithCounts", Counts);
    TIntegerDynArray indexes(Counts.size());
    int calls = 0;
    for (int v = 0; v < TotalCount; ++v) {
        if (!MapIndexes(v, indexes, Counts, widths)) continue;
        Proc(v, indexes);
        ++calls;
    }
    return calls;
}

// The total wraps modulo 2^32: 16843009 bytes of 255 still fit exactly, and one more wraps.
std::uint32_t TIntegerUtils::SumOfBytes(TConstMemBlock Source, int Count)
{
    if (Count <= 0) return 0;
    CheckBlockRange("TIntegerUtils.SumOfBytes", 0, Count, qint64(Source.size()));
    std::uint32_t sum = 0;
    for (int i = 0; i < Count; ++i)
        sum += Source[i];
    return sum;
}

std::int64_t TIntegerUtils::MultiplyInts(std::span<const std::int32_t> Source, int Count)
{
    // No elements give 0, not the 1 of an empty product.
    if (Count <= 0) return 0;
    CheckBlockRange("TIntegerUtils.MultiplyInts", 0, Count, qint64(Source.size()));
    std::uint64_t product = 1; // unsigned, so an overflow wraps instead of being undefined
    for (int i = 0; i < Count; ++i)
        product *= std::uint64_t(std::int64_t(Source[i]));
    return std::int64_t(product);
}

int TIntegerUtils::IndexOfMaxInt(std::span<const std::int32_t> Source, int Count, int* PValue)
{
    return IndexOfExtreme("TIntegerUtils.IndexOfMaxInt", Source, Count, PValue, std::greater<>());
}

int TIntegerUtils::IndexOfMinInt(std::span<const std::int32_t> Source, int Count, int* PValue)
{
    return IndexOfExtreme("TIntegerUtils.IndexOfMinInt", Source, Count, PValue, std::less<>());
}

// Gives the size of the next portion on the way to TotalSize. With portions of 4 and a total of
// 10, an OldSize of 8 gives 2, 10 gives 0 for finished, and 12 gives -1 for past the end.
int TIntegerUtils::CorrectItemSize(int OldSize, int ItemSize, int TotalSize)
{
    if (OldSize == TotalSize) return 0;
    if (OldSize > TotalSize) return -1;
    return int(qMin<qint64>(ItemSize, qint64(TotalSize) - OldSize));
}

QString TIntegerUtils::ConvertToStr(const TIntegerDynArray& Src, const QString& Delim)
{
    return TIntegerFuncs::ToString(Src, Delim);
}

// Compares only the two ends with the length, so the values must be strictly ascending: {3, 4, 5}
// passes because 5 - 3 = 2, but {1, 1, 3} would pass as well.
bool TIntegerUtils::CheckForOneSegment(std::span<const int> A)
{
    return !A.empty() && qint64(A.back()) - A.front() == qint64(A.size()) - 1;
}

// Writes a run that starts at Base as its last value alone: {1, 2, 3} with Base 1 gives "3". A
// single value is refused, and S is empty whenever the result is false.
bool TIntegerUtils::PackOneSegment(std::span<const int> A, QString& S, int Base)
{
    S.clear();
    if (A.size() < 2 || A.front() != Base || !CheckForOneSegment(A)) return false;
    S = QString::number(A.back());
    return true;
}

// Two neighbours such as {3, 4} form a run and give false; {3, 7} gives true.
bool TIntegerUtils::CheckForTwoValues(std::span<const int> A)
{
    return A.size() == 2 && qint64(A[1]) - A[0] != 1;
}

void TIntegerUtils::CopyIntArray(const TIntegerDynArray& Src, TIntegerDynArray& Dst)
{
    Dst = Src;
}

// Collects the values of AMin..AMax that Src lacks: {2, 4} over 1..5 gives {1, 3, 5}. Building the
// list in r lets Src and Dst be the same array, and the 64-bit counter lets the loop end when AMax
// is the largest int.
void TIntegerUtils::ExcludeIntArray(const TIntegerDynArray& Src, int AMin, int AMax, TIntegerDynArray& Dst)
{
    TIntegerDynArray r;
    for (qint64 v = AMin; v <= AMax; ++v)
        if (!Src.contains(int(v))) r << int(v);
    Dst = r;
}

TIntegerDynArray TIntegerUtils::AnsiStringToIntegers(const QByteArray& s, char Delimiter)
{
    return StringToIntArray(QString::fromLatin1(s), QChar::fromLatin1(Delimiter));
}

TIntegerDynArray TIntegerUtils::StringToIntArray(const QString& s, QChar Delimiter)
{
    TIntegerDynArray r;
    // Splitting an empty string would yield one empty part, so it is answered here with an empty
    // array. Empty parts inside a longer text, as in "1,,2", do reach StrToInt.
    if (s.isEmpty()) return r;
    for (const QString& part : s.split(Delimiter))
        r << StrToInt(part);
    return r;
}

// Count is the number of values taken from Start, not an end index: {5, 6, 7, 8} with Start 1 and
// Count 2 gives 6 and 7.
QString TIntegerUtils::IntsToStringEx(std::span<const int> Values, int Count, const QString& Delim, int Start)
{
    if (Count <= 0) return {};
    CheckBlockRange("TIntegerUtils.IntsToStringEx", Start, Count, qint64(Values.size()));
    QStringList parts;
    for (int i = Start; i < Start + Count; ++i)
        parts << QString::number(Values[i]);
    return parts.join(Delim);
}

QString TIntegerUtils::IntArrayToString(std::span<const int> Values, const QString& Delim)
{
    return IntsToStringEx(Values, int(Values.size()), Delim, 0);
}

QString TIntegerUtils::ByteArrayToString(const TBytes& Values, const QString& Delim)
{
    QStringList parts;
    // The cast makes a byte of 0xFF print as 255 where a signed char would print as -1.
    for (char b : Values)
        parts << QString::number(std::uint8_t(b));
    return parts.join(Delim);
}

QString TIntegerUtils::BytesToHex(const TBytes& Values, int Count, const QString& Delim, int Start)
{
    if (Count <= 0) return {};
    CheckBlockRange("TIntegerUtils.BytesToHex", Start, Count, qint64(Values.size()));
    // Each byte becomes two upper-case digits, so 10 and 255 give "0A" and "FF". Upper-casing
    // happens before the join and leaves Delim as given.
    QStringList parts;
    for (int i = Start; i < Start + Count; ++i)
        parts << QStringLiteral("%1").arg(std::uint8_t(Values[i]), 2, 16, QChar(u'0')).toUpper();
    return parts.join(Delim);
}

// Values must be ascending for runs to be found. {3, 4, 5, 9} with Base 1 and a comma gives
// "3-5,9"; a list that is one run from Base is shortened by PackOneSegment to its last value.
QString TIntegerUtils::GroupIntegers(std::span<const int> Values, QChar Delim, int Base)
{
    const int n = int(Values.size());
    if (n == 0) return {};
    if (n == 1) return QString::number(Values[0]);
    QString single;
    if (Values[0] == Base && PackOneSegment(Values, single, Base)) return single;
    QString text;
    for (int s = 0; s < n;) {
        int l = s;
        while (l + 1 < n && qint64(Values[l + 1]) == qint64(Values[l]) + 1)
            ++l;
        // For {1, 2, 3, 7} with Base 1 the loop writes "3,7", and the step after it makes that
        // "1-3,7". For {1, 5, 6} the first part is already "1", so nothing is put in front.
        if (Values[s] == Base)
            text += QString::number(Values[l]);
        else if (l == s)
            text += QString::number(Values[s]);
        else
            text += QString::number(Values[s]) + u'-' + QString::number(Values[l]);
        text += Delim;
        s = l + 1;
    }
    text.chop(1);
    // A leading run from Base is written by its last value only; put "Base-" back in front of it.
    if (!text.isEmpty() && Values[0] == Base && text.section(Delim, 0, 0) != QString::number(Base))
        text.prepend(QString::number(Base) + u'-');
    return text;
}

// Delim1 separates items and Delim2 marks a range. "1-3,7" with a comma and a hyphen adds 1, then
// 2 and 3 for the range, then 7. Characters that are not digits only separate numbers, and a text
// without digits gives an empty array.
TIntegerDynArray TIntegerUtils::UnGroupIntegers(const QString& s, QChar Delim1, QChar Delim2)
{
    int whole = 0;
    if (TryStrToInt(s, whole) && whole >= 0) return {whole};
    TIntegerDynArray items;
    int previous = 0;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i].unicode() < u'0' || s[i].unicode() > u'9') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < s.size() && s[i].unicode() >= u'0' && s[i].unicode() <= u'9')
            ++i;
        bool ok = false;
        const int number = s.mid(start, i - start).toInt(&ok);
        if (!ok)
            throw Exception::ConvertError(
                QStringLiteral("'%1' is not a valid integer value").arg(s.mid(start, i - start)));
        if (items.isEmpty()) {
            items << number;
            previous = number;
            continue;
        }
        // Numbers that do not rise are dropped, which keeps the result strictly ascending: "5,3,8"
        // gives 5 and 8.
        if (number <= previous) continue;
        // Only the character directly before the digits decides the case, so a blank after a
        // delimiter hides that delimiter; the number is then added only if it is previous + 1.
        const QChar before = start > 0 ? s[start - 1] : QChar();
        if (number == previous + 1 || before == Delim1)
            items << number;
        else if (before == Delim2)
            for (qint64 v = qint64(items.back()) + 1; v <= number; ++v)
                items << int(v);
        previous = number;
    }
    return items;
}
