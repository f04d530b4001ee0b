#pragma once

#include "DynArrays.h"

#include <QString>

// Operations on integer arrays, the counterpart of the string-array functions; indexes count from 0.
// Ranges an operation writes or reads are checked: out of range raises the list index error and
// changes nothing. Texts are read with the platform's integer parser (decimal, or hex after "$").
class TIntegerFuncs
{
public:
    TIntegerFuncs() = delete;

    // A conversion default of this value drops the entries that are not numbers.
    static constexpr int cSkipInvalid = 2147483647;

    static void Clear(TIntegerDynArray& Values);
    static void Append(TIntegerDynArray& Values, int Value);
    static void Append(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues);
    // Into an empty array Index is not used; otherwise -1 is the end, else 0 to the length.
    static void Insert(TIntegerDynArray& ResValues, int Value, int Index);
    static void Insert(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues, int Index);
    // Removes up to Count values from Index; a negative Index, an Index past the end or a Count below 1
    // changes nothing.
    static void Delete(TIntegerDynArray& Values, int Index, int Count);
    // Moves the block at OldIndex to NewIndex within the array's length; values pushed out are lost.
    static void Shift(TIntegerDynArray& Values, int OldIndex, int NewIndex);
    // NewValues[NewIndex + i] = OldValues[OldIndex + i]; a Count below 1 copies nothing.
    static void Copy(TIntegerDynArray& NewValues, const TIntegerDynArray& OldValues, int OldIndex,
                     int NewIndex, int Count);
    static void Duplicate(TIntegerDynArray& ResValues, const TIntegerDynArray& NewValues, bool DoTrim);
    static void Duplicate(TIntegerDynArray& Values, int Value, int Count);
    // Values[Index + i] = Start + i.
    static void Numerate(TIntegerDynArray& Values, int Index, int Count, int Start);
    static int IntToValue(int Value) { return Value; }
    static QString ValueToStr(int Value) { return QString::number(Value); }
    // Res[i] += Source[i] (wrapping) when the lengths agree; with Skip only where Skip[i] is false.
    static void AddArrays(const TIntegerDynArray& Source, TIntegerDynArray& Res);
    static void AddArrays(const TIntegerDynArray& Source, TIntegerDynArray& Res, const TBooleanArray& Skip);

    // Strings to integers: the numbers of the strings that parse, in order.
    static void Convert(TIntegerDynArray& ResValues, const TStringDynArray& NewValues);
    // DefValue where a string is not a number (cSkipInvalid drops it).
    static void Convert(TIntegerDynArray& ResValues, const TStringDynArray& NewValues, int DefValue);
    // The text split at every ",", empty parts kept.
    static void Convert(TIntegerDynArray& ResValues, const QString& NewValues, int DefValue);
    // One entry per string; Errors[i] is true (and ResValues[i] 0) where the string is not a number.
    static void Convert(TIntegerDynArray& ResValues, TBooleanArray& Errors, const TStringDynArray& NewValues);
    // Integers to strings.
    static void Convert(TStringDynArray& ResValues, const TIntegerDynArray& NewValues);
    // Hints[i] where Skips[i], else the number; Hints and Skips at least as long as NewValues.
    static void Convert(TStringDynArray& ResValues, const TIntegerDynArray& NewValues,
                        const TStringDynArray& Hints, const TBooleanArray& Skips);

    // Value split at every character of Delim (empty parts kept), then converted.
    static TIntegerDynArray FromString(const QString& Value, const QString& Delim, int DefValue);
    static TIntegerDynArray FromString(const QString& Value, const QString& Delim, TBooleanArray& Errors);
    // Count numbers from Start (-1: to the end) joined with Delim; "" when Count < 1.
    static QString ToStringEx(const TIntegerDynArray& Values, const QString& Delim, int Start, int Count);
    static QString ToString(const TIntegerDynArray& Values, const QString& Delim, int Count = -1);
    static QString ToStringWithHints(const TIntegerDynArray& Values, const QString& Delim, int Count,
                                     const TStringDynArray& Hints, const TBooleanArray& Skips);
    // One line on standard output.
    static void WriteLine(const TIntegerDynArray& Values, const QString& Delim, int Count = -1);
};
