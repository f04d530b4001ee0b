#pragma once

#include "uBaseTypes.h"

// Line-matching functions: each takes a searched text Str and a line ALine and answers 0 when the
// line does not match, non-zero when it does (for containment the 1-based position).
class TCompareUtils
{
public:
    TCompareUtils() = delete;

    static int SameStrInt(const QString& Str, const QString& ALine);
    static int SameTextInt(const QString& Str, const QString& ALine);
    static int StartsWithStrInt(const QString& Str, const QString& ALine);
    static int StartsWithTextInt(const QString& Str, const QString& ALine);
    static int EndsWithStrInt(const QString& Str, const QString& ALine);
    static int EndsWithTextInt(const QString& Str, const QString& ALine);
    // Position of Str in ALine with the letters A..Z folded; 0 when absent.
    static int AnsiPosNoCase(const QString& Str, const QString& ALine);
    // The function of a compare type; lctRegExp has none (Func is cleared).
    static void AssignPosFunc(TGetPosFunc& Func, TLineCompareType cmpType, bool IgnoreCase);
    // AssignPosFunc with IgnoreCase taken from the options (cmpWholeWords has no effect).
    static TGetPosFunc IntCompareFunc(TLineCompareType CompareType, TLineCompareOptions CompareOptions);
};

// A position function of (text, buffer, offset): 1-based position, 0 when absent.
using TStringPosFunc = std::function<int(const QString& AText, const QString& ABuffer, int Offset)>;

// Same-text test by the locale comparison, without regard to case when IgnoreCase.
TStringCompareFunc GetStringCompareFunc(bool IgnoreCase);
// StdStrIComp when IgnoreCase, else StdStrComp.
TStringSortFunc GetStringSortFunc(bool IgnoreCase);
// GetTextPos (without regard to case) when IgnoreCase, else the platform's Pos.
TStringPosFunc GetStringPosFunc(bool IgnoreCase);
// Negative, 0 or positive by the locale order, without regard to case / with case.
int StdStrIComp(const QString& S1, const QString& S2);
int StdStrComp(const QString& S1, const QString& S2);
