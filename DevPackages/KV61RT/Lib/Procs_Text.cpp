#include "KV61RT/Lib/Procs.h"

#include "Exception.h"
#include "FormatFloat.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "TIntegerUtils.h"
#include "TMiscUtils.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace KV61RT {

namespace Procs_Text_impl {

bool IsAnsiBlank(char c)
{
    return std::uint8_t(c) <= 32;
}

QByteArray TrimAnsi(const QByteArray& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsAnsiBlank(s[b]))
        ++b;
    while (e > b && IsAnsiBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// A whole decimal integer, or nothing.
bool ParseDecimal(const QString& s, int& Value)
{
    bool ok = false;
    Value = s.toInt(&ok, 10);
    return ok && !s.isEmpty() && !s.startsWith(u'+') && !s.contains(u' ');
}

} // namespace Procs_Text_impl

bool EvalStrEx(const QString& Text, QChar DecimalSeparator, double& Value)
{
    TFormatSettings settings = FormatSettings;
    settings.DecimalSeparator = DecimalSeparator;
    return TryStrToFloat(Text, Value, settings);
}

QString FormatFloatEx(const QString& Format, double Value, bool UseDot)
{
    if (!UseDot) return FormatFloat(Format, Value);
    TFormatSettings settings = FormatSettings;
    settings.DecimalSeparator = u'.';
    return FormatFloat(Format, Value, settings);
}

QString IntsToStringEx(std::span<const int> Ints, int Count, const QString& Sep, int Index)
{
    return TIntegerUtils::IntsToStringEx(Ints, Count, Sep, Index);
}

QString WordsToStringEx(const TWords& Words, const QString& Sep, int Index, int Count)
{
    const QList<int> ints(Words.begin(), Words.end());
    if (Count == -1) Count = int(ints.size()) - Index;
    return TIntegerUtils::IntsToStringEx(ints, Count, Sep, Index);
}

QString BytesToStringEx(const TBytes& Bytes, const QString& Sep, int Index, int Count, int Digits, bool Hex)
{
    return TStringUtils::BytesToStringEx(Bytes, Sep, Index, Count, Digits, Hex);
}

TBytes AnsiStringToBytes(const QByteArray& S)
{
    TBytes r;
    for (const int v : AnsiStringToIntegers(S))
        r.append(char(v));
    return r;
}

TIntegerDynArray AnsiStringToIntegers(const QByteArray& S)
{
    return TIntegerUtils::AnsiStringToIntegers(S, ',');
}

QByteArray ExtractAnsiToken(const QByteArray& S, int& Pos, char Delim)
{
    if (Pos < 0 || Pos >= S.size()) {
        Pos = int(S.size());
        return {};
    }
    qsizetype end = S.indexOf(Delim, Pos);
    if (end < 0) end = S.size();
    const QByteArray token = Procs_Text_impl::TrimAnsi(S.mid(Pos, end - Pos));
    while (end < S.size() && S[end] == Delim)
        ++end;
    Pos = int(end);
    return token;
}

int ExtractAnsiTokens(const QByteArray& S, char Delim, const TAnsiTokenDelegate& Delegate)
{
    if (!Delegate) return 0;
    for (const QByteArray& part : S.split(Delim)) {
        const QByteArray token = Procs_Text_impl::TrimAnsi(part);
        Delegate(token.isEmpty() ? nullptr : token.constData(), int(token.size()));
    }
    return 0;
}

QByteArray GetAnsiString(TConstMemBlock P, int Len)
{
    return BytesToAnsiString(P, Len);
}

QByteArray BytesToAnsiString(TConstMemBlock P, int Len)
{
    if (P.empty() || Len <= 0) return {};
    if (std::size_t(Len) > P.size())
        throw Exception::RangeError(
            QStringLiteral("BytesToAnsiString: %1 bytes of %2").arg(Len).arg(P.size()));
    return QByteArray(reinterpret_cast<const char*>(P.data()), Len);
}

QByteArray BytesToAnsiString(const TBytes& Bytes)
{
    return Bytes;
}

QString SplitWithFirstChar(QString& S, QChar Ch)
{
    return TParseUtils::SplitWithFirstChar(S, Ch);
}

void SplitStrWithChar(const QString& S, QChar Ch, QString& Left, QString& Right, bool Trim)
{
    TParseUtils::SplitStrWithChar(S, Ch, Left, Right, Trim);
}

QString SplitWithLastChar(QString& S, QChar Ch)
{
    return TParseUtils::SplitWithLastChar(S, Ch);
}

QString SplitWithLastCharEx(QString& S, QChar Ch, int N, bool Swap)
{
    return TParseUtils::SplitWithLastCharEx(S, Ch, N, Swap);
}

QString SplitWithLastCharPtr(const QString& S, QChar Ch, int N, QString* Left, bool Swap)
{
    QString copy = S;
    const QString r = TParseUtils::SplitWithLastCharEx(copy, Ch, N, Swap);
    if (Left) *Left = copy;
    return r;
}

TSplitResult SplitStr(const QString& S, int Pos, int Skip, bool Trim)
{
    if (Pos == 0) {
        TSplitResult r;
        r.s1 = Trim ? S.trimmed() : S;
        r.flag = r.s1.isEmpty() ? 0 : 1;
        return r;
    }
    return TParseUtils::SplitStr(S, Pos, Skip, Trim);
}

TSplitResult SplitStr(const QString& S, QChar Ch, bool Trim)
{
    return SplitStr(S, int(S.indexOf(Ch) + 1), 0, Trim);
}

bool FirstTokenExists(const QString& S, QChar Ch, QString& Token)
{
    const qsizetype p = S.indexOf(Ch);
    Token = p < 0 ? QString() : S.left(p);
    return !Token.isEmpty();
}

bool SecondTokenExists(const QString& S, QChar Ch, QString& Token)
{
    const qsizetype p = S.indexOf(Ch);
    Token = p < 0 ? QString() : S.mid(p + 1);
    return !Token.isEmpty();
}

QString GetFirstToken(const QString& S, QChar Ch)
{
    return TParseUtils::GetFirstToken(S, Ch);
}

QString GetLastToken(const QString& S, QChar StartCh, QChar EndCh)
{
    return TParseUtils::GetLastToken(S, StartCh, EndCh);
}

QString CopyToken(const QString& S, int From, int To)
{
    return TParseUtils::CopyToken(S, From, To);
}

QString ExtractStrAndOptionsWithBrackets(QString& S, const QString& Src, const QString& Brackets)
{
    return TParseUtils::ExtractStrAndOptionsWithBrackets(S, Src, Brackets);
}

QString ExtractOptionsWithBrackets(const QString& S, const QString& Brackets, int Start)
{
    return TParseUtils::ExtractOptionsWithBrackets(S, Brackets, Start);
}

QString ExtractOptionsWithBracketsEx(int& OpenPos, int& ClosePos, const QString& S, const QString& Brackets,
                                     int Start)
{
    return TParseUtils::ExtractOptionsWithBracketsEx(OpenPos, ClosePos, S, Brackets, Start);
}

int PosAndIndexOfChar(const QString& S, const QString& Chars, int Offset, int* Index)
{
    return TParseUtils::PosAndIndexOfChar(S, Chars, Offset, Index);
}

int MinPosAndIndexOfChar(const QString& S, const QString& Chars, int Offset, int* Index)
{
    return TParseUtils::MinPosAndIndexOfChar(S, Chars, Offset, Index);
}

int CheckForFirstChar(QString& S, QChar Ch, bool Delete)
{
    return TStringUtils::CheckForFirstChar(S, Ch, Delete);
}

int CheckForLastChar(QString& S, QChar Ch, bool Delete)
{
    return TStringUtils::CheckForLastChar(S, Ch, Delete);
}

QString DeleteLastChar(const QString& S, int N)
{
    return TStringUtils::CutLastChars(S, N);
}

QString DeleteLastChars(const QString& S, const QString& Chars)
{
    return TStringUtils::DeleteLastChars(S, Chars);
}

QString DeleteLastDigits(const QString& S)
{
    return TStringUtils::DeleteLastDigits(S);
}

QString CharReplace(const QString& S, QChar Old, QChar New, bool All)
{
    QString r = S;
    if (All) return r.replace(Old, New);
    const qsizetype p = r.indexOf(Old);
    if (p >= 0) r[p] = New;
    return r;
}

QString ReplaceCharForEndOfLine(const QString& S, QChar Ch)
{
    QString r = S;
    return r.replace(Ch, QStringLiteral("\r\n"));
}

int ParseTitleForNumber(QString& Title)
{
    const qsizetype p = Title.lastIndexOf(u'#');
    if (p < 0) return 0;
    int n = 0;
    if (!Procs_Text_impl::ParseDecimal(Title.mid(p + 1), n) || n <= 0) return 0;
    Title = Title.left(p).replace(u'|', u'\r');
    return n;
}

int IndexOfStrValue(const QString& S, const TStringDynArray& Values, bool CaseSensitive)
{
    return TStringUtils::IndexOfStrValue(S, Values, !CaseSensitive);
}

QString GoodObjTypeName(const QMetaEnum& TypeInfo, int Value, int Skip)
{
    return TStringUtils::GoodObjTypeName(TypeInfo, Value, Skip);
}

QString GoodColumnKindValue(TColumnKind Kind)
{
    return TMiscUtils::GoodColumnKindValue(Kind);
}

void FillColOrders(TColOrders& Orders, const QStringList& Names)
{
    TMiscUtils::FillColOrders(Orders, Names);
}

int GetContainsPosIndex(const TStrings* List, const QString& S, int Pos, int Count, bool Forward, int Start)
{
    if (!List) return -1;
    const int n = List->Count();
    if (Count < 1 || Count > n) Count = n;
    const auto hit = [&](int i) {
        const QString item = List->Get(i);
        if (Pos == 0) return item.contains(S, Qt::CaseInsensitive);
        return Pos > 0 && Pos <= item.size() &&
               QStringView(item).mid(Pos - 1).startsWith(S, Qt::CaseInsensitive);
    };
    if (Forward) {
        for (int i = std::max(Start, 0); i < Count; ++i)
            if (hit(i)) return i;
    } else {
        for (int i = n - 1; i >= n - Count; --i)
            if (hit(i)) return i;
    }
    return -1;
}

QString ReplaceTokens(const QString& Text, const TStringDynArray& Tokens, const TGetSubTextFunc& GetSubText,
                      int MaxCount)
{
    // Continues behind each inserted text, so a replacement holding a token is not replaced again.
    return TParseUtils::ReplaceTokens(Text, Tokens, GetSubText, MaxCount);
}

int IndexOfStartStr(const TStrings* List, const QString& S, bool ItemIsStart)
{
    if (!List) return -1;
    for (int i = 0; i < List->Count(); ++i) {
        const QString item = List->Get(i);
        if (ItemIsStart ? S.startsWith(item) : item.startsWith(S)) return i;
    }
    return -1;
}

namespace Procs_Text_impl {

bool MatchesTemplate(const QString& Item, const QString& S)
{
    const qsizetype bar = Item.indexOf(u'|');
    if (bar < 0) return S.startsWith(Item);
    int n = 0;
    if (!ParseDecimal(Item.mid(bar + 1), n)) return false;
    const QString pattern = Item.left(bar);
    const qsizetype pct = pattern.indexOf(u'%');
    if (pct < 0) return S.startsWith(pattern);
    const QString prefix = pattern.left(pct);
    const QString suffix = pattern.mid(pct + 1);
    if (!S.startsWith(prefix)) return false;
    const qsizetype end = suffix.isEmpty() ? S.size() : S.indexOf(suffix, prefix.size());
    if (end < 0) return false;
    int v = 0;
    return ParseDecimal(S.mid(prefix.size(), end - prefix.size()), v) && v >= 1 && v <= n;
}

} // namespace Procs_Text_impl

int IndexOfTemplate(const TStrings* List, const QString& S)
{
    if (!List) return -1;
    for (int i = 0; i < List->Count(); ++i)
        if (Procs_Text_impl::MatchesTemplate(List->Get(i), S)) return i;
    return -1;
}

QString RemoveGroupToken(QString& S)
{
    for (const QString token : {QStringLiteral("$G_"), QStringLiteral("$G")})
        if (S.startsWith(token)) {
            S.remove(0, token.size());
            return token;
        }
    return {};
}

bool RestoreGroupToken(QString& S, const QString& Token)
{
    if (S.startsWith(QStringLiteral("$G"))) return false;
    S.prepend(Token);
    return true;
}

QString RemoveCustomToken(QString& S, QChar Ch, bool AtEnd)
{
    const qsizetype p = S.indexOf(Ch);
    if (p < 0) return {};
    QString cut;
    if (AtEnd) {
        cut = S.mid(p);
        S.truncate(p);
    } else {
        cut = S.left(p);
        S.remove(0, p);
    }
    return cut;
}

bool RestoreCustomToken(QString& S, const QString& Token, bool AtEnd)
{
    if (Token.isEmpty()) return false;
    if (AtEnd)
        S.append(Token);
    else
        S.prepend(Token);
    return true;
}

QString LeadingZeroMask(int N)
{
    return N == 0 ? QStringLiteral("%d") : QStringLiteral("%.%1d").arg(N);
}

QString DateTimeStrDef(TDateTime DT, bool WithMs, const QString& Default)
{
    return TConvertUtils::DateTimeStrDef(DT, WithMs, Default);
}

bool IsSpecialStr(const QString& S)
{
    return S.startsWith(u'$');
}

bool IsSharpStr(const QString& S)
{
    return S.startsWith(u'#');
}

QString DeleteSpecialChar(const QString& S)
{
    return IsSpecialStr(S) ? S.mid(1) : S;
}

QString DeleteFirstChar(const QString& S)
{
    return TStringUtils::DeleteFirstChar(S);
}

QHash<QString, QStringList> SplitIniSections(const QStringList& Lines, QStringList& Names)
{
    QHash<QString, QStringList> result;
    QString current;
    for (const QString& raw : Lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line.mid(1, line.size() - 2);
            if (!result.contains(current)) Names << current;
            result[current];
            continue;
        }
        if (line.isEmpty() || current.isEmpty()) continue;
        result[current] << line;
    }
    return result;
}

QStringList StoredLines(const QString& Text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return Text.split(lineEnd, Qt::SkipEmptyParts);
}

} // namespace KV61RT
