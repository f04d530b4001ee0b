#include "TCompareUtils.h"

#include "SysUtils.h"
#include "uStringSearch.h"

int TCompareUtils::SameStrInt(const QString& Str, const QString& ALine)
{
    return ALine == Str ? 1 : 0;
}

int TCompareUtils::SameTextInt(const QString& Str, const QString& ALine)
{
    return AnsiSameText(ALine, Str) ? 1 : 0;
}

int TCompareUtils::StartsWithStrInt(const QString& Str, const QString& ALine)
{
    return ALine.startsWith(Str, Qt::CaseSensitive) ? 1 : 0;
}

int TCompareUtils::StartsWithTextInt(const QString& Str, const QString& ALine)
{
    return ALine.startsWith(Str, Qt::CaseInsensitive) ? 1 : 0;
}

int TCompareUtils::EndsWithStrInt(const QString& Str, const QString& ALine)
{
    return ALine.endsWith(Str, Qt::CaseSensitive) ? 1 : 0;
}

int TCompareUtils::EndsWithTextInt(const QString& Str, const QString& ALine)
{
    return ALine.endsWith(Str, Qt::CaseInsensitive) ? 1 : 0;
}

int TCompareUtils::AnsiPosNoCase(const QString& Str, const QString& ALine)
{
    return Pos(UpperCase(Str), UpperCase(ALine));
}

void TCompareUtils::AssignPosFunc(TGetPosFunc& Func, TLineCompareType cmpType, bool IgnoreCase)
{
    switch (cmpType) {
    case lctSameStr:
        Func = IgnoreCase ? &SameTextInt : &SameStrInt;
        break;
    case lctStartsWith:
        Func = IgnoreCase ? &StartsWithTextInt : &StartsWithStrInt;
        break;
    case lctEndsWith:
        Func = IgnoreCase ? &EndsWithTextInt : &EndsWithStrInt;
        break;
    case lctContains:
        if (IgnoreCase)
            Func = &AnsiPosNoCase;
        else
            Func = [](const QString& Str, const QString& ALine) { return Pos(Str, ALine); };
        break;
    default:
        Func = nullptr;
    }
}

TGetPosFunc TCompareUtils::IntCompareFunc(TLineCompareType CompareType, TLineCompareOptions CompareOptions)
{
    TGetPosFunc f;
    AssignPosFunc(f, CompareType, CompareOptions.Contains(cmpIgnoreCase));
    return f;
}

TStringCompareFunc GetStringCompareFunc(bool IgnoreCase)
{
    if (IgnoreCase) return [](const QString& a, const QString& b) { return AnsiSameText(a, b); };
    return [](const QString& a, const QString& b) { return a == b; };
}

TStringSortFunc GetStringSortFunc(bool IgnoreCase)
{
    return IgnoreCase ? &StdStrIComp : &StdStrComp;
}

TStringPosFunc GetStringPosFunc(bool IgnoreCase)
{
    if (IgnoreCase)
        return [](const QString& t, const QString& b, int offset) { return GetTextPos(t, b, offset); };
    return [](const QString& t, const QString& b, int offset) { return Pos(t, b, offset); };
}

int StdStrIComp(const QString& S1, const QString& S2)
{
    return AnsiCompareText(S1, S2);
}

int StdStrComp(const QString& S1, const QString& S2)
{
    return AnsiCompareStr(S1, S2);
}
