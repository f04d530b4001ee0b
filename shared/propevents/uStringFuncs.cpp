#include "uStringFuncs.h"
#include "RangeChecks.h"

#include <Exception.h>
#include <SysUtils.h>
#include <TStrings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QString TrimIf(const QString& s, bool doTrim)
{
    return doTrim ? Trim(s) : s;
}

} // namespace

QString DeleteLastChar(const QString& S, QChar Ch)
{
    if (!S.isEmpty() && S.back().toCaseFolded() == Ch.toCaseFolded()) return S.left(S.size() - 1);
    return S;
}

void ScanBlanks(const QString& S, int& Pos, bool ScanForward)
{
    if (ScanForward) {
        while (Pos >= 1 && Pos <= S.size() && S[Pos - 1] == u' ')
            ++Pos;
    } else {
        while (Pos > 1 && Pos <= S.size() && S[Pos - 1] == u' ')
            --Pos;
    }
}

void SplitStrByPos(const QString& s, QString& s1, QString& s2, int Pos, int Back, int Ahead)
{
    if (Pos == 0) {
        s1 = s;
        s2.clear();
        return;
    }
    s1 = Copy(s, 1, Pos - Back);
    s2 = Copy(s, Pos + Ahead, int(s.size()));
}

void SplitStrByChar(const QString& s, QString& s1, QString& s2, QChar Ch, bool DoTrim)
{
    SplitStrByPos(s, s1, s2, int(s.indexOf(Ch)) + 1, 1, 1);
    s1 = TrimIf(s1, DoTrim);
    s2 = TrimIf(s2, DoTrim);
}

void SplitStrByChar(const QString& s, QString& s1, QString& s2, QString& s3, QChar Ch)
{
    QString rest;
    SplitStrByChar(s, s1, rest, Ch, false);
    SplitStrByChar(rest, s2, s3, Ch, false);
}

void SplitStrByChars(const QString& s, QString& s1, QString& s2, QString& s3, QChar Ch1, QChar Ch2,
                     bool DoTrim)
{
    QString rest;
    SplitStrByChar(s, s1, rest, Ch1, DoTrim);
    SplitStrByChar(rest, s2, s3, Ch2, DoTrim);
}

int ScanForDelim(const QString& s, const QString& Delim, int Index)
{
    if (s.isEmpty() || Delim.isEmpty() || Index < 1) return 0;
    qsizetype from = 0;
    for (int found = 0;; ++found) {
        const qsizetype p = s.indexOf(Delim, from);
        if (p < 0) return 0;
        if (found + 1 == Index) return int(p) + 1;
        from = p + Delim.size();
    }
}

bool ScanForChars(const QString& s, const QString& Chars, int Start, int* PosInStr, int* PosInChars)
{
    for (int i = 0; i < Chars.size(); ++i) {
        const int p = Pos(QString(Chars[i]), s, Start);
        if (p > 0) {
            if (PosInStr) *PosInStr = p;
            if (PosInChars) *PosInChars = i + 1;
            return true;
        }
    }
    return false;
}

QString ExtractToken(const QString& Tokens, int& Pos, QChar Delimiter)
{
    if (Pos < 1) Pos = 1;
    int i = Pos;
    while (i <= Tokens.size() && Tokens[i - 1] != Delimiter)
        ++i;
    const QString token = Trim(Copy(Tokens, Pos, i - Pos));
    if (i <= Tokens.size()) ++i;
    Pos = i;
    return token;
}

QString ExtractTokenByIndex(const QString& Tokens, QChar Delimiter, int Index)
{
    if (Index < 0) return {};
    int pos = 1;
    for (int i = 0; pos <= Tokens.size(); ++i) {
        const QString token = ExtractToken(Tokens, pos, Delimiter);
        if (i == Index) return token;
    }
    return {};
}

bool ExtractBetweenChars(const QString& S, QString& Res, int& Ch2_Pos, QChar Ch1, QChar Ch2)
{
    const int p = Pos(QString(Ch1), S);
    if (p == 0) return false;
    Ch2_Pos = Pos(QString(Ch2), S, p);
    if (p >= Ch2_Pos) return false;
    Res = Trim(Copy(S, p + 1, Ch2_Pos - p - 1));
    return true;
}

QString ExpandStrAsIntArray(const QString& s)
{
    TStringDynArray parts;
    TStringFuncs::Split(parts, s, QStringLiteral(","), false);
    if (s.isEmpty()) parts << QString();
    QString r;
    for (const QString& part : parts) {
        QString from, to;
        SplitStrByChar(part, from, to, u'-', true);
        if (from.isEmpty() || to.isEmpty()) {
            r += part + u',';
            continue;
        }
        const int first = StrToInt(from);
        const int last = StrToInt(to);
        if (qint64(last) - first >= MaxRangeValues)
            throw Exception::ConvertError(QStringLiteral("Range '%1' has too many values").arg(part));
        for (qint64 v = first; v <= last; ++v)
            r += QString::number(v) + u',';
    }
    return DeleteLastChar(r, u',');
}

TStringDynArray ExtractTokens(const QString& S, QChar Delimiter)
{
    TStringDynArray r;
    int pos = 1;
    while (pos <= S.size())
        r << ExtractToken(S, pos, Delimiter);
    return r;
}

TStringDynArrayRec ExtractTokensRec(const QString& S, QChar Delimiter)
{
    return TStringDynArrayRec{ExtractTokens(S, Delimiter)};
}

int ExtractTokens(const QString& S, TStrings& Dest, QChar Delimiter)
{
    Dest.BeginUpdate();
    Dest.Clear();
    Dest.AddStrings(ExtractTokens(S, Delimiter));
    Dest.EndUpdate();
    return Dest.Count();
}

// ================================================================ TStringFuncs

void TStringFuncs::Clear(TStringDynArray& Values)
{
    Values.clear();
}

void TStringFuncs::Append(TStringDynArray& Values, const QString& Value)
{
    Insert(Values, Value, -1);
}

void TStringFuncs::Append(TStringDynArray& ResValues, const TStringDynArray& NewValues)
{
    Insert(ResValues, NewValues, -1);
}

void TStringFuncs::Insert(TStringDynArray& ResValues, const QString& Value, int Index)
{
    Insert(ResValues, TStringDynArray{Value}, Index);
}

void TStringFuncs::Insert(TStringDynArray& ResValues, const TStringDynArray& NewValues, int Index)
{
    const int oldLength = int(ResValues.size());
    if (Index == -1) Index = oldLength;
    if (Index < 0 || Index > oldLength) throw Exception::ListIndexError(Index);
    const TStringDynArray added = NewValues; // NewValues may be ResValues itself
    ResValues.resize(oldLength + added.size());
    Shift(ResValues, Index, Index + int(added.size()));
    Copy(ResValues, added, 0, Index, int(added.size()));
}

void TStringFuncs::Delete(TStringDynArray& Values, int Index, int Count)
{
    const int length = int(Values.size());
    if (Index < 0 || Index >= length || Count < 1) return;
    Count = std::min(Count, length - Index);
    Shift(Values, Index + Count, Index);
    Values.resize(length - Count);
}

void TStringFuncs::Shift(TStringDynArray& Values, int OldIndex, int NewIndex)
{
    const int high = int(Values.size()) - 1;
    const int d = std::abs(NewIndex - OldIndex);
    if (d == 0 || OldIndex < 0 || NewIndex < 0) return;
    if (NewIndex < OldIndex) {
        if (high - d >= NewIndex)
            for (int i = NewIndex; i <= high - d; ++i)
                Values[i] = Values[i + d];
    } else if (high - d >= OldIndex) {
        for (int i = high - d; i >= OldIndex; --i)
            Values[i + d] = Values[i];
    }
}

void TStringFuncs::Copy(TStringDynArray& NewValues, const TStringDynArray& OldValues, int OldIndex,
                        int NewIndex, int Count)
{
    if (Count == -1) Count = int(OldValues.size()) - OldIndex;
    CheckArrayRange(OldValues.size(), OldIndex, Count);
    CheckArrayRange(NewValues.size(), NewIndex, Count);
    const TStringDynArray source = OldValues.mid(OldIndex, Count); // the arrays may be one
    for (int i = 0; i < Count; ++i)
        NewValues[NewIndex + i] = source[i];
}

void TStringFuncs::Copy(TStringDynArray& NewValues, const TStringDynArray& OldValues, int AIndex, int Count)
{
    AIndex = std::clamp(AIndex, 0, int(OldValues.size()));
    if (Count == -1) Count = int(OldValues.size()) - AIndex;
    NewValues = Count > 0 ? OldValues.mid(AIndex, Count) : TStringDynArray();
}

void TStringFuncs::Duplicate(TStringDynArray& ResValues, const TStringDynArray& NewValues, bool DoTrim)
{
    TStringDynArray r;
    r.reserve(NewValues.size());
    for (const QString& v : NewValues)
        r << TrimIf(v, DoTrim);
    ResValues = r;
}

void TStringFuncs::Duplicate(TStringDynArray& Values, const QString& Value, int Count)
{
    Values = TStringDynArray(std::max(Count, 0), Value);
}

void TStringFuncs::Numerate(TStringDynArray& Values, int Index, int Count, int Start)
{
    CheckArrayRange(Values.size(), Index, Count);
    for (int i = 0; i < Count; ++i)
        Values[Index + i] = QString::number(qint64(Start) + i);
}

int TStringFuncs::IndexOf(const TStringDynArray& Values, const QString& s)
{
    return int(Values.indexOf(s));
}

int TStringFuncs::IndexOfToken(const TStringDynArray& Tokens, const TStringDynArray& Values,
                               const QString& Token, QString& Value)
{
    const int i = IndexOf(Tokens, Token);
    Value = i >= 0 && i < Values.size() ? Values[i] : QString();
    return i;
}

void TStringFuncs::Split(TStringDynArray& Values, const QString& S, const QString& Delimiters, bool DoTrim)
{
    Values.clear();
    if (S.isEmpty()) return;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= S.size(); ++i) {
        if (i == S.size() || Delimiters.contains(S[i])) {
            Values << TrimIf(S.mid(start, i - start), DoTrim);
            start = i + 1;
        }
    }
}

TStringDynArray TStringFuncs::ToArray(const QString& Value, QChar Delim)
{
    return ExtractTokens(Value, Delim);
}

void TStringFuncs::FromArray(const TStringDynArray& Values, TStrings& Dest)
{
    Dest.BeginUpdate();
    Dest.Clear();
    Dest.AddStrings(Values);
    Dest.EndUpdate();
}

QString TStringFuncs::IntToValue(int Value)
{
    return QString::number(Value);
}

QString TStringFuncs::ValueToStr(const QString& Value)
{
    return Value;
}

QString TStringFuncs::ToStringEx(const TStringDynArray& Values, const QString& Delim, int Start, int Count)
{
    Start = std::clamp(Start, 0, int(Values.size()));
    if (Count == -1) Count = int(Values.size()) - Start;
    if (Count < 1) return {};
    return Values.mid(Start, Count).join(Delim);
}

QString TStringFuncs::ToString(const TStringDynArray& Values, const QString& Delim, int Count)
{
    return ToStringEx(Values, Delim, 0, Count);
}

void TStringFuncs::WriteLine(const TStringDynArray& Values, const QString& Delim, int Count)
{
    const QByteArray line = ToString(Values, Delim, Count).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fflush(stdout);
}
