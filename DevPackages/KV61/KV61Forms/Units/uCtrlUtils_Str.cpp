// Splitting, tokens, number lists, string lists, page names and translation of the family's utility
// module.
#include "uCtrlUtils.h"

#include "Exception.h"
#include "FormatFloat.h"
#include "RangeChecks.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "uPropUtils.h"
#include "uStringFuncs.h"

#include <QMetaEnum>
#include <algorithm>

namespace KV61 {

namespace {

// Ranges written out as every number come from database texts: a mistyped bound must not exhaust
// memory.
void CheckRangeSize(const QString& Part, qint64 Lo, qint64 Hi)
{
    if (Hi - Lo + 1 > MaxRangeValues)
        throw Exception::ConvertError(QStringLiteral("Range '%1' has too many values").arg(Part));
}

// Inserts Value into the ascending Bytes unless it is there.
void InsertSortedByte(TBytes& Bytes, std::uint8_t Value)
{
    int index = 0;
    if (!BinSearchByte(Bytes, Value, index)) Bytes.insert(std::max(index, 0), char(Value));
}

// Text with its first Mark replaced by Value.
QString ReplaceFirst(QString Text, const QString& Mark, const QString& Value)
{
    const qsizetype p = Text.indexOf(Mark);
    if (p >= 0) Text.replace(p, Mark.size(), Value);
    return Text;
}

bool IsNumberText(const QString& S)
{
    int v = 0;
    return TryStrToInt(S, v);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Splitting

TSplitResult SplitStr(const QString& S, int Pos, int Back)
{
    return TParseUtils::SplitStr(S, Pos, Back, false);
}

TSplitResult SplitStr(const QString& S, QChar Ch)
{
    return TParseUtils::SplitStr(S, Ch, false);
}

TSplitResult SplitStrFast(const QString& S, int Pos, int Back)
{
    return Pos == 0 ? TSplitResult{} : SplitStr(S, Pos, Back);
}

TSplitResult SplitStrFast(const QString& S, QChar Ch)
{
    return SplitStr(S, Ch);
}

TStringDynArray SplitString(const QString& S, const QString& Delimiters)
{
    TStringDynArray parts;
    if (S.isEmpty()) return parts;
    QString part;
    for (QChar c : S) {
        if (Delimiters.contains(c)) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.append(part);
    return parts;
}

void SplitStrToStrings(const QString& S, const QString& Delimiters, TStrings* Strings, bool DoClear)
{
    const TStringDynArray parts = SplitString(S, Delimiters);
    ArrayToStrings(parts, int(parts.size()) - 1, Strings, DoClear, true);
}

TBytes SplitStrToBytes(const QString& S, int Default, bool Sorted)
{
    TBytes bytes;
    for (const QString& part : SplitString(S, QStringLiteral(","))) {
        const auto value = std::uint8_t(Default >= 0 ? StrToInt(part) : StrToIntDef(part, Default));
        if (Sorted)
            InsertSortedByte(bytes, value);
        else
            bytes.append(char(value));
    }
    return bytes;
}

bool SplitMaskAndArray(const QString& S, QString& Mask, TBytes& Bytes, bool Sorted)
{
    Mask.clear();
    Bytes.clear();
    const TSplitResult r = SplitStr(S, u'!');
    if (r.s1.isEmpty()) return false;
    Mask = r.s1 + u'!';
    if (!r.s2.isEmpty()) Bytes = SplitStrToBytes(r.s2, 0, Sorted);
    return true;
}

TBytes ExpandStrToBytes(const QString& S, const QString& ListSep, const QString& RangeSep)
{
    TBytes bytes;
    if (S.isEmpty()) return bytes;
    for (const QString& part : S.split(ListSep)) {
        const qsizetype p = RangeSep.isEmpty() ? -1 : part.indexOf(RangeSep);
        const QString lo = p < 0 ? part : part.left(p);
        const QString hi = p < 0 ? QString() : part.mid(p + RangeSep.size());
        if (lo.isEmpty() || hi.isEmpty()) {
            bytes.append(char(StrToInt(lo)));
            continue;
        }
        const qint64 a = StrToInt(lo), b = StrToInt(hi);
        CheckRangeSize(part, a, b);
        for (qint64 v = a; v <= b; ++v)
            bytes.append(char(v));
    }
    return bytes;
}

QString ExpandStringAsIntArray(const QString& S)
{
    QStringList numbers;
    for (const QString& part : S.split(u',')) {
        const TSplitResult r = SplitStr(part, u'-');
        int a = 0, b = 0;
        if (r.flag == 3 && TryStrToInt(r.s1, a) && TryStrToInt(r.s2, b)) {
            CheckRangeSize(part, a, b);
            for (qint64 v = a; v <= b; ++v)
                numbers.append(QString::number(v));
            continue;
        }
        QString digits = part;
        digits.remove(u'-');
        if (TryStrToInt(digits, a) && a >= 0) numbers.append(QString::number(a));
    }
    return numbers.join(u',');
}

TLongRec GetBoundsFromStr(const QString& S, QChar Ch)
{
    const TSplitResult r = SplitStr(S, Ch);
    return TLongRec{std::uint16_t(StrToIntDef(r.s1, 0)), std::uint16_t(StrToIntDef(r.s2, 0))};
}

bool TryGetBoundsFromStr(TLongRec& Bounds, const QString& S, QChar Ch)
{
    if (S.isEmpty()) return false;
    const TSplitResult r = SplitStr(S, Ch);
    if (r.flag != 3) return false;
    int v = 0;
    if (!TryStrToInt(r.s1, v)) return false;
    Bounds.Lo = std::uint16_t(v);
    if (!TryStrToInt(r.s2, v)) return false;
    Bounds.Hi = std::uint16_t(v);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Tokens and markers

QString FirstToken(const QString& S, QChar Ch)
{
    const qsizetype p = S.indexOf(Ch);
    return p < 0 ? S : S.left(p).trimmed();
}

QString CopyToken(const QString& S, int StartPos, int EndPos)
{
    return Copy(S, StartPos + 1, EndPos - StartPos - 1);
}

QString ExtractOptionsWithBrackets(const QString& S, const QString& Brackets, int Pos)
{
    return TParseUtils::ExtractOptionsWithBrackets(S, Brackets, Pos);
}

QString ExtractStrAndOptionsWithBrackets(QString& Str, const QString& Values, const QString& Brackets)
{
    return TParseUtils::ExtractStrAndOptionsWithBrackets(Str, Values, Brackets);
}

TStringDynArray ExtractMarkerValues(const QString& S, const QString& Marker, bool Skip)
{
    TStringDynArray values;
    if (Marker.isEmpty()) return values;
    for (qsizetype p = S.indexOf(Marker); p >= 0; p = S.indexOf(Marker, p + Marker.size())) {
        const QString next = S.mid(p + Marker.size(), 1);
        values.append(Skip ? next : Marker + next);
    }
    return values;
}

QString ExtractMarkerChars(const QString& S, const QString& Marker)
{
    return ExtractMarkerValues(S, Marker, true).join(QString());
}

QString GetLastCharsOf(const QString& S, const QString& Chars)
{
    qsizetype p = S.size();
    while (p > 0 && Chars.contains(S[p - 1]))
        --p;
    return S.mid(p);
}

QString GetNextCharsOf(const QString& S, const QString& Chars, int Pos)
{
    if (Pos < 1) return {};
    qsizetype end = Pos - 1;
    while (end < S.size() && Chars.contains(S[end]))
        ++end;
    return S.mid(Pos - 1, end - (Pos - 1));
}

int GetLastNumberOf(const QString& S, const QString& Digits, int Default)
{
    return StrToIntDef(GetLastCharsOf(S, Digits), Default);
}

int GetNextNumberOf(const QString& S, int Pos, const QString& Digits, int Default)
{
    return StrToIntDef(GetNextCharsOf(S, Digits, Pos), Default);
}

QString DeleteFirstChar(const QString& S, QChar Ch)
{
    return ::DeleteFirstChar(S, Ch);
}

QString DeleteLastChar(const QString& S, QChar Ch)
{
    return ::DeleteLastChar(S, Ch);
}

QString DeleteLastChars(const QString& S, const QString& Chars)
{
    QString r = S;
    for (QChar c : Chars)
        if (r.endsWith(c)) r.chop(1);
    return r;
}

QString DequoteStr(const QString& S, const QString& Quotes)
{
    if (S.isEmpty() || Quotes.isEmpty()) return S;
    const QChar close = Quotes.size() > 1 ? Quotes[1] : Quotes[0];
    return KV61::DeleteLastChar(KV61::DeleteFirstChar(S, Quotes[0]), close);
}

QString StuffStr(const QString& S, int Pos, int Len, const QString& Sub)
{
    return Copy(S, 1, Pos - 1) + Sub + Copy(S, Pos + std::max(Len, 0), INT_MAX);
}

QString JoinParts(const QString& A, const QString& B, const QString& C)
{
    QString s = A + u'@' + B;
    if (!C.isEmpty()) s += u'@' + C;
    return s;
}

QString ApplyFormatStr(const QString& Text, const QString& S1, const QString& S2, const QString& S3)
{
    QString s = ReplaceFirst(Text, QStringLiteral("$"), S1);
    s = ReplaceFirst(s, QStringLiteral("#"), S2);
    return ReplaceFirst(s, QStringLiteral("!"), S3);
}

QString ValueToStr(double Value, const QString& Format)
{
    QString s = FormatFloat(Format, Value);
    return s.replace(FormatSettings.DecimalSeparator, u'.');
}

QString GoodObjTypeName(const QMetaEnum& TypeInfo, int Value, int PrefixLen)
{
    return ::GoodObjTypeName(TypeInfo, Value, PrefixLen);
}

void AddOrdTypeNames(const QMetaEnum& TypeInfo, TStrings* Strings, int PrefixLen)
{
    ::AddOrdTypeNames(TypeInfo, Strings, quint8(std::clamp(PrefixLen, 0, 255)));
}

// ---------------------------------------------------------------------------------------------------
// Lists and arrays

std::unique_ptr<TStringList> ListFromStr(const QString& S, QChar Delimiter)
{
    auto list = std::make_unique<TStringList>();
    if (Delimiter.isNull()) {
        list->SetText(S);
    } else {
        list->SetDelimiter(Delimiter);
        list->SetDelimitedText(S);
    }
    return list;
}

void StringsToArray(const TStrings* Strings, TStringDynArray& Arr)
{
    Arr = StringsToArrayOfStr(Strings);
}

TStringDynArray StringsToArrayOfStr(const TStrings* Strings)
{
    TStringDynArray lines;
    if (!Strings) return lines;
    for (int i = 0; i < Strings->Count(); ++i)
        lines.append(Strings->Get(i));
    return lines;
}

void AddStringsToArray(const TStrings* Strings, TStringDynArray& Arr, bool Unique)
{
    if (!Strings) return;
    const qsizetype old = Arr.size();
    Arr.resize(old + Strings->Count());
    for (int i = 0; i < Strings->Count(); ++i) {
        const QString line = Strings->Get(i);
        if (!Unique || !Arr.contains(line)) Arr[old + i] = line;
    }
}

void ObjectsToArray(const TStrings* Strings, TIntegerDynArray& Arr)
{
    Arr.clear();
    if (!Strings) return;
    for (int i = 0; i < Strings->Count(); ++i)
        Arr.append(int(Strings->IntObjects(i)));
}

void StringsAndObjectsToArrays(const TStrings* Strings, TStringDynArray& Texts, TIntegerDynArray& Objects)
{
    StringsToArray(Strings, Texts);
    ObjectsToArray(Strings, Objects);
}

void ArrayToStrings(const TStringDynArray& Arr, int High, TStrings* Strings, bool DoClear, bool Unique)
{
    if (!Strings) return;
    CheckArrayRange(Arr.size(), 0, High + 1);
    Strings->BeginUpdate();
    if (DoClear) Strings->Clear();
    for (int i = 0; i <= High; ++i)
        if (!Unique || Strings->IndexOf(Arr[i]) < 0) Strings->Add(Arr[i]);
    Strings->EndUpdate();
}

QString ArrayToStringEx(const TStringDynArray& Arr, const QString& Separator, int First, int Last)
{
    if (Last == -1) Last = int(Arr.size()) - 1;
    if (Last < First) return {};
    CheckArrayRange(Arr.size(), First, Last - First + 1);
    return Arr.mid(First, Last - First + 1).join(Separator);
}

int GetContainsPosIndex(const TStrings* Strings, const QString& Text, int Pos, int Count, bool Forward,
                        int Start)
{
    if (!Strings) return -1;
    const int n = Strings->Count();
    if (Count < 1 || Count > n) Count = n;
    const auto matches = [&](int i) {
        const qsizetype p = Strings->Get(i).indexOf(Text, 0, Qt::CaseInsensitive);
        return p >= 0 && (Pos == 0 || p + 1 == Pos);
    };
    if (Forward) {
        for (int i = std::max(Start, 0); i < Count; ++i)
            if (matches(i)) return i;
    } else {
        for (int i = n - 1; i >= n - Count; --i)
            if (matches(i)) return i;
    }
    return -1;
}

void ReplaceCharInList(const TStrings* Source, TStrings* Dest, QChar Old, QChar New)
{
    if (!Source || !Dest) return;
    Dest->SetText(Source->Text().replace(Old, New));
}

const TStrings* ReplaceChannelInList(const TStrings* Source, TStrings* Dest, int Channel)
{
    if (Channel <= 0 || !Dest || !Source) return Source;
    Dest->SetText(Source->Text().replace(u'!', QString::number(Channel)));
    return Dest;
}

void UpdateKeysAndValuesInStrings(const TStrings* Source, TStrings* Dest)
{
    if (!Source || !Dest) return;
    for (int i = 0; i < Source->Count(); ++i) {
        const QString line = Source->Get(i);
        const TSplitResult r = SplitStr(line, u'=');
        const int k = Dest->IndexOfName(r.s1);
        if (k >= 0)
            Dest->Put(k, r.s1 + Dest->NameValueSeparator() + r.s2);
        else
            Dest->Add(line);
    }
}

// ---------------------------------------------------------------------------------------------------
// Page names and translation

bool SplitPageName(const QString& Name, TPageNameRec& Rec)
{
    Rec = {};
    if (Name.size() <= 2) return false;
    // Parts from the end: Level, Target, Source; the first two must be numbers to go on.
    QStringList parts;
    qsizetype end = Name.size();
    qsizetype cut = -1;
    while (parts.size() < 3) {
        const qsizetype p = end > 0 ? Name.lastIndexOf(u'_', end - 1) : -1;
        if (p < 0) break;
        parts.append(Name.mid(p + 1, end - p - 1));
        cut = p;
        end = p;
        if (parts.size() < 3 && !IsNumberText(parts.last())) break;
    }
    if (parts.size() < 2) return false;
    Rec.First = Name.left(cut);
    if (parts.size() == 2) {
        Rec.Source = parts[1];
        Rec.Target = parts[0];
    } else {
        Rec.Level = parts[0];
        Rec.Target = parts[1];
        Rec.Source = parts[2];
    }
    return true;
}

QString DeMaskStrWithPageNameRec(const QString& S, const TPageNameRec& Rec)
{
    QString s = ReplaceFirst(S, QStringLiteral("!"), Rec.Target);
    s = ReplaceFirst(s, QStringLiteral("$L"), Rec.Level);
    return ReplaceFirst(s, QStringLiteral("$S"), Rec.Source);
}

QString TranslateWithDigits(const QString& Text, const TTranslateFunc& Translate)
{
    const qsizetype p =
        std::find_if(Text.begin(), Text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) - Text.begin();
    if (p == Text.size()) return Translate(Text);
    const QString head = Text.left(p);
    const QString tail = Text.mid(p);
    qsizetype kept = head.size();
    while (kept > 0 && head[kept - 1] == u' ')
        --kept;
    const QString spaces(head.size() - kept, u' ');
    QString result = Translate(head.left(kept)) + spaces;
    QString rest;
    if (result == head) {
        // No translation of the whole head: translate its first word, keep the rest readable.
        const qsizetype sep = std::find_if(head.begin(), head.end(),
                                           [](QChar c) { return c == u' ' || c == u'_' || c == u'-'; }) -
                              head.begin();
        result = Translate(head.left(sep));
        rest = head.mid(sep).replace(u'_', u' ');
    }
    return result + rest + tail;
}

} // namespace KV61
