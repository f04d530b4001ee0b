/*
 * Edits int arrays in place and converts them to and from text. Single-value and append calls
 * funnel into the array form of Insert, which, like Delete, moves elements with Shift; Insert then
 * fills the gap with Copy. Parsing splits the text into parts and passes them to a Convert
 * overload, whose choice decides whether bad parts are dropped, replaced by a default or flagged.
 * No state is kept between calls: everything works on the arrays passed in.
 */
#include "uIntegerFuncs.h"
#include "RangeChecks.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QTextStream>
#include <algorithm>
#include <cstdlib>

namespace {

// Splits at every character of delims, empty parts kept; an empty text has no parts.
TStringDynArray SplitAtChars(const QString& s, const QString& delims)
{
    TStringDynArray parts;
    if (s.isEmpty()) return parts;
    qsizetype start = 0;
    // The loop runs one step past the last character to emit the final part, and the size test
    // comes first so that s[i] is not read there. "1,,2" gives "1", "" and "2"; "1," gives "1" and
    // "".
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || delims.contains(s[i])) {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

void TIntegerFuncs::Clear(TIntegerDynArray& Values)
{
    Values.clear();
}

void TIntegerFuncs::Append(TIntegerDynArray& Values, int Value)
{
    Insert(Values, Value, -1);
}

void TIntegerFuncs::Append(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues)
{
    Insert(ResValues, NewValues, -1);
}

void TIntegerFuncs::Insert(TIntegerDynArray& ResValues, int Value, int Index)
{
    Insert(ResValues, TIntegerDynArray{Value}, Index);
}

// Index -1 appends; other values must lie in 0..length, or a list index error is raised. Inserting
// 9 at 1 into 1,2,3 grows the array to four, shifts it to 1,2,2,3 and then overwrites the gap,
// giving 1,9,2,3.
void TIntegerFuncs::Insert(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues, int Index)
{
    // An empty target takes NewValues whole before Index is looked at, so any Index is accepted
    // here.
    if (ResValues.isEmpty()) {
        ResValues = NewValues;
        return;
    }
    const int oldLength = int(ResValues.size());
    if (Index == -1) Index = oldLength;
    if (Index < 0 || Index > oldLength) throw Exception::ListIndexError(Index);
    const TIntegerDynArray added = NewValues; // NewValues may be ResValues itself
    // Grow first: Shift never resizes, and without the extra room the tail would be lost.
    ResValues.resize(oldLength + added.size());
    Shift(ResValues, Index, Index + int(added.size()));
    Copy(ResValues, added, 0, Index, int(added.size()));
}

void TIntegerFuncs::Delete(TIntegerDynArray& Values, int Index, int Count)
{
    const int length = int(Values.size());
    if (Index < 0 || Index >= length || Count < 1) return;
    // Clamping before the sum below keeps Index + Count within the array even for a huge Count.
    // Deleting 2 at index 1 from 1,2,3,4 shifts to 1,4,3,4 and then cuts to 1,4.
    Count = std::min(Count, length - Index);
    Shift(Values, Index + Count, Index);
    Values.resize(length - Count);
}

// Moves the elements from OldIndex on so that they start at NewIndex. The size stays the same,
// elements pushed past an end are lost, and vacated slots keep their old numbers until the caller
// overwrites or cuts them.
void TIntegerFuncs::Shift(TIntegerDynArray& Values, int OldIndex, int NewIndex)
{
    const int high = int(Values.size()) - 1;
    const int d = std::abs(NewIndex - OldIndex);
    if (d == 0 || OldIndex < 0 || NewIndex < 0) return;
    if (NewIndex < OldIndex) {
        // The ranges overlap, so direction matters: moving down copies from the front and moving
        // up copies from the back, otherwise elements would be overwritten before they were read.
        for (int i = NewIndex; i <= high - d; ++i)
            Values[i] = Values[i + d];
    } else {
        for (int i = high - d; i >= OldIndex; --i)
            Values[i + d] = Values[i];
    }
}

// NewValues is not enlarged; the Count slots from NewIndex must already exist.
void TIntegerFuncs::Copy(TIntegerDynArray& NewValues, const TIntegerDynArray& OldValues, int OldIndex,
                         int NewIndex, int Count)
{
    if (Count < 1) return;
    CheckArrayRange(OldValues.size(), OldIndex, Count);
    CheckArrayRange(NewValues.size(), NewIndex, Count);
    const TIntegerDynArray source = OldValues.mid(OldIndex, Count); // the arrays may be one
    std::copy(source.begin(), source.end(), NewValues.begin() + NewIndex);
}

void TIntegerFuncs::Duplicate(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues, bool DoTrim)
{
    Q_UNUSED(DoTrim); // numbers have nothing to trim
    ResValues = NewValues;
}

void TIntegerFuncs::Duplicate(TIntegerDynArray& Values, int Value, int Count)
{
    // A negative Count is treated as 0 and gives an empty array.
    Values = TIntegerDynArray(std::max(Count, 0), Value);
}

// Writes Start, Start + 1 and so on into existing slots: Start 5 and Count 3 give 5,6,7 from Index
// on.
void TIntegerFuncs::Numerate(TIntegerDynArray& Values, int Index, int Count, int Start)
{
    if (Count < 1) return;
    CheckArrayRange(Values.size(), Index, Count);
    // Adding as unsigned makes overflow wrap instead of being undefined: 2147483647 is followed by
    // -2147483648.
    for (int i = 0; i < Count; ++i)
        Values[Index + i] = int(std::uint32_t(Start) + std::uint32_t(i));
}

// Adds element by element into Res, with sums that wrap. Arrays of different lengths leave Res
// unchanged, with no error raised.
void TIntegerFuncs::AddArrays(const TIntegerDynArray& Source, TIntegerDynArray& Res)
{
    if (Source.size() != Res.size()) return;
    for (qsizetype i = 0; i < Res.size(); ++i)
        Res[i] = int(std::uint32_t(Res[i]) + std::uint32_t(Source[i]));
}

void TIntegerFuncs::AddArrays(const TIntegerDynArray& Source, TIntegerDynArray& Res,
                              const TBooleanArray& Skip)
{
    if (Source.size() != Res.size() || Skip.size() != Res.size()) return;
    for (qsizetype i = 0; i < Res.size(); ++i)
        if (!Skip[i]) Res[i] = int(std::uint32_t(Res[i]) + std::uint32_t(Source[i]));
}

void TIntegerFuncs::Convert(TIntegerDynArray& ResValues, const TStringDynArray& NewValues)
{
    Convert(ResValues, NewValues, cSkipInvalid);
}

// With cSkipInvalid as DefValue, unreadable texts are dropped, so the result can be shorter and
// positions no longer match the input: "1","x","3" gives 1,3. With DefValue 0 it gives 1,0,3. That
// one number therefore cannot serve as a default.
void TIntegerFuncs::Convert(TIntegerDynArray& ResValues, const TStringDynArray& NewValues, int DefValue)
{
    TIntegerDynArray r;
    r.reserve(NewValues.size());
    for (const QString& s : NewValues) {
        int v = 0;
        if (TryStrToInt(s, v))
            r << v;
        else if (DefValue != cSkipInvalid)
            r << DefValue;
    }
    ResValues = r;
}

void TIntegerFuncs::Convert(TIntegerDynArray& ResValues, const QString& NewValues, int DefValue)
{
    Convert(ResValues, SplitAtChars(NewValues, QStringLiteral(",")), DefValue);
}

// Keeps one result and one flag per text, so positions match the input; look at Errors before
// using a number.
void TIntegerFuncs::Convert(TIntegerDynArray& ResValues, TBooleanArray& Errors,
                            const TStringDynArray& NewValues)
{
    TIntegerDynArray r(NewValues.size(), 0);
    TBooleanArray e(NewValues.size(), false);
    for (qsizetype i = 0; i < NewValues.size(); ++i)
        e[i] = !TryStrToInt(NewValues[i], r[i]);
    ResValues = r;
    Errors = e;
}

void TIntegerFuncs::Convert(TStringDynArray& ResValues, const TIntegerDynArray& NewValues)
{
    TStringDynArray r;
    r.reserve(NewValues.size());
    for (int v : NewValues)
        r << QString::number(v);
    ResValues = r;
}

// Where Skips is set, the hint replaces the number. Hints and Skips must cover all of NewValues.
// The result is built aside, so Hints may be the same array as ResValues.
void TIntegerFuncs::Convert(TStringDynArray& ResValues, const TIntegerDynArray& NewValues,
                            const TStringDynArray& Hints, const TBooleanArray& Skips)
{
    CheckArrayRange(Hints.size(), 0, int(NewValues.size()));
    CheckArrayRange(Skips.size(), 0, int(NewValues.size()));
    TStringDynArray r;
    r.reserve(NewValues.size());
    for (qsizetype i = 0; i < NewValues.size(); ++i)
        r << (Skips[i] ? Hints[i] : QString::number(NewValues[i]));
    ResValues = r;
}

// Delim is a set of single-character separators here, whereas ToStringEx joins with it as one
// text. Reading "1; 2" with "; " yields the parts "1", "" and "2", and the empty one is converted
// like any other.
TIntegerDynArray TIntegerFuncs::FromString(const QString& Value, const QString& Delim, int DefValue)
{
    TIntegerDynArray r;
    Convert(r, SplitAtChars(Value, Delim), DefValue);
    return r;
}

TIntegerDynArray TIntegerFuncs::FromString(const QString& Value, const QString& Delim, TBooleanArray& Errors)
{
    TIntegerDynArray r;
    Convert(r, Errors, SplitAtChars(Value, Delim));
    return r;
}

QString TIntegerFuncs::ToStringEx(const TIntegerDynArray& Values, const QString& Delim, int Start, int Count)
{
    const int length = int(Values.size());
    Start = std::clamp(Start, 0, length);
    // Comparing with length - Start avoids the overflow that Start + Count could cause. Of five
    // values, Start 3 and Count 10 give the last two; Count -1 means all the rest, and other
    // counts below 1 give an empty text.
    if (Count == -1 || Count > length - Start) Count = length - Start;
    if (Count < 1) return {};
    QStringList parts;
    parts.reserve(Count);
    for (int i = Start; i < Start + Count; ++i)
        parts << QString::number(Values[i]);
    return parts.join(Delim);
}

QString TIntegerFuncs::ToString(const TIntegerDynArray& Values, const QString& Delim, int Count)
{
    return ToStringEx(Values, Delim, 0, Count);
}

// Values 5,7 with the second skipped and its hint "n/a" give "5,n/a" for the delimiter ",". Hints
// and Skips need cover only the Count items written, not all of Values.
QString TIntegerFuncs::ToStringWithHints(const TIntegerDynArray& Values, const QString& Delim, int Count,
                                         const TStringDynArray& Hints, const TBooleanArray& Skips)
{
    if (Count == -1 || Count > Values.size()) Count = int(Values.size());
    if (Count < 1) return {};
    CheckArrayRange(Hints.size(), 0, Count);
    CheckArrayRange(Skips.size(), 0, Count);
    QStringList parts;
    parts.reserve(Count);
    for (int i = 0; i < Count; ++i)
        parts << (Skips[i] ? Hints[i] : QString::number(Values[i]));
    return parts.join(Delim);
}

void TIntegerFuncs::WriteLine(const TIntegerDynArray& Values, const QString& Delim, int Count)
{
    QTextStream out(stdout);
    // Qt::endl flushes as well as ending the line, so the text reaches stdout at once.
    out << ToString(Values, Delim, Count) << Qt::endl;
}
