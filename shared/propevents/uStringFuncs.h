#pragma once

#include <DynArrays.h>

#include <QChar>
#include <QString>

class TStrings;

// Lets a string array travel where a record is wanted.
struct TStringDynArrayRec
{
    TStringDynArray A;
};

// Small text routines: tokens, splits, number ranges. Positions in strings count from 1; 0 means not
// found. Trimming removes characters of code 32 and below.

// S without its last character when that is Ch, letter case ignored.
QString DeleteLastChar(const QString& S, QChar Ch);
// Moves the 1-based Pos over blanks (code 32): forward while within S, backward while Pos > 1.
void ScanBlanks(const QString& S, int& Pos, bool ScanForward);
// Pos (1-based) != 0: s1 = the first Pos - Back characters, s2 = s from Pos + Ahead; Pos 0: s1 = s, s2 = "".
void SplitStrByPos(const QString& s, QString& s1, QString& s2, int Pos, int Back, int Ahead);
// Splits at the first Ch: s1 before it, s2 after it; without Ch, s1 = s and s2 = "".
void SplitStrByChar(const QString& s, QString& s1, QString& s2, QChar Ch, bool DoTrim);
// Splits at the first Ch into s1 and a rest, the rest at its first Ch into s2 and s3; no trimming.
void SplitStrByChar(const QString& s, QString& s1, QString& s2, QString& s3, QChar Ch);
// Splits at the first Ch1 into s1 and a rest, the rest at its first Ch2 into s2 and s3.
void SplitStrByChars(const QString& s, QString& s1, QString& s2, QString& s3, QChar Ch1, QChar Ch2,
                     bool DoTrim);
// 1-based position of the Index-th (from 1) non-overlapping occurrence of Delim in s; 0 when there is none.
int ScanForDelim(const QString& s, const QString& Delim, int Index);
// Looks for the characters of Chars, in Chars's order, in s from the 1-based Start; for the first one
// found PosInStr gets its position in s and PosInChars its position in Chars (each when given).
bool ScanForChars(const QString& s, const QString& Chars, int Start, int* PosInStr = nullptr,
                  int* PosInChars = nullptr);
// The trimmed text from the 1-based Pos up to the next Delimiter or the end; Pos moves past the Delimiter.
QString ExtractToken(const QString& Tokens, int& Pos, QChar Delimiter);
// The token with the 0-based Index as ExtractToken cuts them; "" for a negative Index or too few tokens.
QString ExtractTokenByIndex(const QString& Tokens, QChar Delimiter, int Index);
// The trimmed text strictly between the first Ch1 and the first Ch2 after it; Ch2_Pos gets the 1-based
// position of that Ch2 (0 when absent) whenever Ch1 is found.
bool ExtractBetweenChars(const QString& S, QString& Res, int& Ch2_Pos, QChar Ch1 = u'(', QChar Ch2 = u')');
// "1,3-5,7" -> "1,3,4,5,7"; a descending range gives nothing, a range with a non-integer bound raises the
// conversion error.
QString ExpandStrAsIntArray(const QString& s);
// Every trimmed token as ExtractToken cuts them: a final delimiter adds no empty token.
TStringDynArray ExtractTokens(const QString& S, QChar Delimiter);
TStringDynArrayRec ExtractTokensRec(const QString& S, QChar Delimiter);
// Dest cleared and given the tokens; returns Dest's count.
int ExtractTokens(const QString& S, TStrings& Dest, QChar Delimiter);

// Operations on string arrays; indexes count from 0. Ranges an operation writes are checked: out of
// range raises the list index error and changes nothing.
class TStringFuncs
{
public:
    TStringFuncs() = delete;

    static void Clear(TStringDynArray& Values);
    static void Append(TStringDynArray& Values, const QString& Value);
    static void Append(TStringDynArray& ResValues, const TStringDynArray& NewValues);
    static void Insert(TStringDynArray& ResValues, const QString& Value, int Index);
    // Index -1 is the end; otherwise 0 to the length.
    static void Insert(TStringDynArray& ResValues, const TStringDynArray& NewValues, int Index);
    // Removes up to Count values from Index; a negative Index, an Index past the end or a Count below 1
    // changes nothing.
    static void Delete(TStringDynArray& Values, int Index, int Count);
    // Moves the block at OldIndex to NewIndex within the array's length; values pushed out are lost.
    static void Shift(TStringDynArray& Values, int OldIndex, int NewIndex);
    // NewValues[NewIndex + i] = OldValues[OldIndex + i]; Count -1 means to the end of OldValues.
    static void Copy(TStringDynArray& NewValues, const TStringDynArray& OldValues, int OldIndex, int NewIndex,
                     int Count);
    // NewValues becomes the Count values of OldValues from AIndex (-1: to the end), clipped to OldValues.
    static void Copy(TStringDynArray& NewValues, const TStringDynArray& OldValues, int AIndex, int Count);
    static void Duplicate(TStringDynArray& ResValues, const TStringDynArray& NewValues, bool DoTrim);
    static void Duplicate(TStringDynArray& Values, const QString& Value, int Count);
    // Values[Index + i] = decimal text of Start + i.
    static void Numerate(TStringDynArray& Values, int Index, int Count, int Start);
    static int IndexOf(const TStringDynArray& Values, const QString& s); // case-sensitive
    static int IndexOfToken(const TStringDynArray& Tokens, const TStringDynArray& Values,
                            const QString& Token, QString& Value);
    // Splits at every character of Delimiters, empty parts kept; an empty S gives an empty array.
    static void Split(TStringDynArray& Values, const QString& S, const QString& Delimiters, bool DoTrim);
    static TStringDynArray ToArray(const QString& Value, QChar Delim);
    static void FromArray(const TStringDynArray& Values, TStrings& Dest);
    static QString IntToValue(int Value);
    static QString ValueToStr(const QString& Value);
    // Count values from Start (-1: to the end) joined with Delim; "" when Count < 1.
    static QString ToStringEx(const TStringDynArray& Values, const QString& Delim, int Start, int Count);
    static QString ToString(const TStringDynArray& Values, const QString& Delim, int Count = -1);
    // One line on standard output.
    static void WriteLine(const TStringDynArray& Values, const QString& Delim, int Count = -1);
};
