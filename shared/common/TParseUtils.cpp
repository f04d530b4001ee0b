/*
 * Cuts short texts at characters, positions and brackets and hands back the pieces as strings,
 * arrays or callback arguments, keeping no state between calls. Searches use either PosOf, which
 * counts from 1 and gives 0 for no hit, or QString's indexOf, which counts from 0 and gives -1, so
 * check which one a method uses before changing its arithmetic. The delimited-field methods share
 * WalkFields, which calls ExtractParamField until the position passes the end and passes each
 * field to a lambda. A change to how that position moves therefore reaches the arrays, lists,
 * integers and bytes alike.
 */
#include "TParseUtils.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"

#include <climits>

namespace {

// 1-based position of the first ch at or after start; 0 when absent.
int PosOf(QChar ch, const QString& s, int start = 1)
{
    if (start < 1)
        start = 1;
    // Covers an empty s too, where no start is valid.
    if (start > s.size())
        return 0;
    // indexOf gives -1 for no hit, so the added 1 turns a miss into 0 and a hit into a 1-based
    // position.
    return int(s.indexOf(ch, start - 1)) + 1;
}

QChar ClosingBracket(const QString& brackets)
{
    // brackets must not be empty. A single character serves as both ends, so "%" encloses the b in
    // "a%b%c".
    return brackets.size() > 1 ? brackets[1] : brackets[0];
}

std::uint8_t SplitFlag(const QString& s1, const QString& s2)
{
    // Value 1 marks a non-empty s1 and value 2 a non-empty s2, so 3 means both parts hold text.
    return std::uint8_t((s1.isEmpty() ? 0 : 1) | (s2.isEmpty() ? 0 : 2));
}

// Walks the fields of S; visit(field, index, next position) answers whether to go on.
template <typename Visit>
int WalkFields(const QString& S, QChar Delimiter, Visit visit)
{
    const int length = int(S.size());
    int pos = 1;
    int index = 0;
    // An empty S gives no field and a count of 0. The loop ends only because ExtractParamField
    // moves pos forward on each call.
    while (pos <= length) {
        const QString field = TParseUtils::ExtractParamField(S, pos, Delimiter);
        // pos has already moved, so visit receives the start of the next field: for "a;b;" it gets
        // 3, 4 and 5 with the fields "a", "b" and "".
        const bool goOn = visit(field, index, pos);
        // Counted before the test, so the field that stops the walk is included in the result.
        ++index;
        if (!goOn)
            break;
    }
    return index;
}

} // namespace

// --- splitting at one position or character ---

TSplitResult TParseUtils::SplitStr(const QString& s, int Pos, int Shift, bool DoTrim)
{
    TSplitResult r;
    if (Pos < 0)
        return r;
    if (Pos == 0) {
        r.s1 = s;
    } else {
        r.s1 = Copy(s, 1, Pos - 1);
        // Shift 0 drops the character at Pos and Shift 1 keeps it: "a=b" with Pos 2 gives "b" or
        // "=b".
        r.s2 = Copy(s, Pos + 1 - Shift, INT_MAX);
    }
    if (DoTrim) {
        r.s1 = Trim(r.s1);
        r.s2 = Trim(r.s2);
    }
    // Computed after trimming, so a part made of blanks counts as empty only when DoTrim is on.
    r.flag = SplitFlag(r.s1, r.s2);
    return r;
}

TSplitResult TParseUtils::SplitStr(const QString& s, QChar Delim, bool DoTrim)
{
    // A missing Delim gives position 0, which the other overload reads as the place after the end,
    // so all of s lands in s1.
    return SplitStr(s, PosOf(Delim, s), 0, DoTrim);
}

QString TParseUtils::JoinParts(const TSplitResult& Parts, QChar Delim)
{
    return Parts.s1 + Delim + Parts.s2;
}

void TParseUtils::SplitStrWithChar(const QString& s, QChar Ch, QString& s1, QString& s2, bool DoTrim)
{
    // The result is complete before s1 and s2 are written, so either of them may be the same
    // string as s.
    const TSplitResult r = SplitStr(s, Ch, DoTrim);
    s1 = r.s1;
    s2 = r.s2;
}

void TParseUtils::SplitStrWithTwoChars(const QString& s, QChar Ch1, QChar Ch2, QString& s1, QString& s2,
                                       QString& s3, bool DoTrim)
{
    // Ch2 is searched only behind the first Ch1. With '.' and '=' the text "a.b=c" gives "a", "b"
    // and "c", but "a=b.c" gives "a=b", "c" and an empty s3.
    QString rest;
    SplitStrWithChar(s, Ch1, s1, rest, DoTrim);
    if (Ch2.isNull()) {
        s2 = rest;
        s3.clear();
    } else {
        SplitStrWithChar(rest, Ch2, s2, s3, DoTrim);
    }
}

TSplitRec TParseUtils::SplitStr2Rec(const QString& s, QChar Delim1, QChar Delim2, bool DoTrim)
{
    TSplitRec r;
    SplitStrWithTwoChars(s, Delim1, Delim2, r.s1, r.s2, r.s3, DoTrim);
    return r;
}

QString TParseUtils::SplitWithFirstChar(QString& s, QChar Ch)
{
    const qsizetype p = s.indexOf(Ch);
    QString r;
    if (p < 0) {
        // The swap hands over the whole text and empties s, so repeated calls use up a list such
        // as "a,b" piece by piece.
        r.swap(s);
        return r;
    }
    r = s.left(p);
    s = s.mid(p + 1);
    return r;
}

QString TParseUtils::SplitWithLastChar(QString& s, QChar Ch)
{
    return SplitWithLastCharEx(s, Ch, 1, false);
}

QString TParseUtils::SplitWithLastCharEx(QString& s, QChar Ch, int BackIndex, bool DoSwap)
{
    // A BackIndex below 1 counts as 1. For "a.b.c" and BackIndex 2, p is 2: s keeps "a" and "b.c"
    // is returned, or the reverse with DoSwap.
    const int p = TStringUtils::LastDelimiterEx(QString(Ch), s, qMax(BackIndex, 1));
    if (p == 0)
        return {};
    QString front = s.left(p - 1);
    QString back = s.mid(p);
    if (DoSwap)
        front.swap(back);
    s = front;
    return back;
}

QString TParseUtils::SplitWithLastCharPtr(const QString& s, QChar Ch, int BackIndex, QString* Remainder,
                                          bool DoSwap)
{
    // The cut is made on a copy because the called method changes its argument. When Ch is absent,
    // *Remainder receives all of s.
    QString copy = s;
    const QString r = SplitWithLastCharEx(copy, Ch, BackIndex, DoSwap);
    if (Remainder)
        *Remainder = copy;
    return r;
}

void TParseUtils::SplitStrByPos(const QString& s, int APos, int ASkip, QString& s1, QString& s2)
{
    // s is read again after s1 is written, so s1 must be a different string. "key: val" with APos
    // 3 and ASkip 5 gives "key" and "val"; the characters between are dropped.
    s1 = Copy(s, 1, APos);
    s2 = Copy(s, ASkip + 1, INT_MAX);
}

int TParseUtils::Split(const QString& s, QString& AName, QString& AKey, QChar Delim, const QString& DefKey)
{
    const qsizetype p = s.indexOf(Delim);
    if (p < 0) {
        AName = s;
        AKey.clear();
    } else {
        AName = s.left(p);
        AKey = s.mid(p + 1);
    }
    // The default covers both a missing Delim and an empty text after it; only the returned index
    // tells the two apart.
    if (AKey.isEmpty())
        AKey = DefKey;
    return int(p);
}

QString TParseUtils::CopyToken(const QString& s, int p1, int p2)
{
    // p1 and p2 are the positions of two enclosing characters. In "a(b)c", 2 and 4 give "b"; a p2
    // not beyond p1, such as 0, gives the text before p1, here "a".
    return p2 > p1 ? Copy(s, p1 + 1, p2 - p1 - 1) : Copy(s, 1, p1 - 1);
}

QString TParseUtils::StuffToken(const QString& s, const QString& t, int p1, int p2)
{
    // Replaces characters p1 to p2, both included: "a(b)c" with 2, 4 and "X" gives "aXc". With p2
    // = p1 - 1 nothing is removed and t is inserted before p1.
    return Copy(s, 1, p1 - 1) + t + Copy(s, qMax(p2, 0) + 1, INT_MAX);
}

int TParseUtils::MinPosAndIndexOfChar(const QString& s, const QString& Chars, int Start, int* CharIndex)
{
    if (Chars.isEmpty())
        return 0;
    // The outer loop runs over the text, so the leftmost hit wins. For "a=b;c" and Chars ";=" the
    // result is 2 with index 2. *CharIndex keeps its old value when nothing is found.
    for (qsizetype i = qMax(Start, 1) - 1; i < s.size(); ++i) {
        const qsizetype k = Chars.indexOf(s[i]);
        if (k >= 0) {
            if (CharIndex)
                *CharIndex = int(k + 1);
            return int(i + 1);
        }
    }
    return 0;
}

int TParseUtils::PosAndIndexOfChar(const QString& s, const QString& Chars, int Start, int* CharIndex)
{
    // Here the outer loop runs over Chars, so their order sets the priority: "a=b;c" with ";="
    // gives 4 with index 1.
    for (qsizetype k = 0; k < Chars.size(); ++k) {
        const int p = PosOf(Chars[k], s, Start);
        if (p > 0) {
            if (CharIndex)
                *CharIndex = int(k + 1);
            return p;
        }
    }
    return 0;
}

// --- tokens before and after a character ---

QString TParseUtils::GetFirstToken(const QString& s, QChar Ch)
{
    const qsizetype p = s.indexOf(Ch);
    return Trim(p < 0 ? s : s.left(p));
}

QString TParseUtils::GetFirstTokenEx(const QString& s, const QString& Delims, int* DPos, int StartIdx,
                                     bool DoTrim)
{
    const int p = MinPosAndIndexOfChar(s, Delims, StartIdx);
    if (DPos)
        *DPos = p;
    if (p == 0)
        return s;
    // StartIdx only moves the search; the token still begins at character 1. "a.b.c" with StartIdx
    // 3 gives "a.b".
    const QString r = s.left(p - 1);
    return DoTrim ? Trim(r) : r;
}

QString TParseUtils::GetSecondToken(const QString& s, QChar Ch, const QString& DefValue)
{
    const qsizetype p = s.indexOf(Ch);
    const QString r = p < 0 ? QString() : Trim(s.mid(p + 1));
    // A second part made only of blanks counts as missing after trimming. DefValue itself is
    // returned untrimmed.
    return r.isEmpty() ? DefValue : r;
}

QString TParseUtils::GetSecondTokenSafe(const QString& s, QChar Ch)
{
    // With s as the default, both "abc" and "a=" come back unchanged for '='.
    return GetSecondToken(s, Ch, s);
}

QString TParseUtils::GetNameToken(const QString& s)
{
    return GetFirstToken(s, u'=');
}

QString TParseUtils::GetValueToken(const QString& s)
{
    return GetSecondToken(s, u'=');
}

QString TParseUtils::GetValueTokenEx(const QString& s, const QString& Name, QChar Delim)
{
    // Quotes are handled before the split, so they are expected around the whole pair and not
    // around the value alone.
    const TSplitResult r = SplitStr(TStringUtils::DequoteStr(s, QStringLiteral("'")), Delim, true);
    // The comparison is case-sensitive. An empty result can mean another name or an empty value.
    return r.s1 == Name ? r.s2 : QString();
}

QString TParseUtils::GetLastToken(const QString& s, QChar Ch1, QChar Ch2, const QString& DefValue)
{
    const qsizetype p = s.lastIndexOf(Ch1);
    if (p < 0)
        return DefValue;
    QString r;
    if (Ch2.isNull()) {
        r = s.mid(p + 1);
    } else {
        // The search for Ch2 begins behind the last Ch1, so "a[b]c[d]" gives "d". Without a
        // closing Ch2 there the default is returned, not the open rest.
        const qsizetype q = s.indexOf(Ch2, p + 1);
        if (q < 0)
            return DefValue;
        r = s.mid(p + 1, q - p - 1);
    }
    return r.isEmpty() ? DefValue : r;
}

QString TParseUtils::CutLastToken(const QString& s, QChar Ch1, bool* PRes)
{
    const qsizetype p = s.lastIndexOf(Ch1);
    // Tells a caller whether a cut took place.
    if (PRes)
        *PRes = p >= 0;
    return p < 0 ? s : s.left(p);
}

QString TParseUtils::SetFirstToken(const QString& s, const QString& t, QChar Ch)
{
    const qsizetype p = s.indexOf(Ch);
    const QString rest = p < 0 ? QString() : Trim(s.mid(p + 1));
    // Ch is written only when text follows it: with t "x", "a=b" becomes "x=b" but "a=" becomes
    // "x".
    return rest.isEmpty() ? t : t + Ch + rest;
}

QString TParseUtils::SetFirstToken(const QString& s, const QString& t, int Pos)
{
    // The character at Pos is kept, so Pos can be the position of the delimiter itself: "a=b" with
    // Pos 2 and "x" gives "x=b".
    return Pos <= 0 ? t : t + Copy(s, Pos, INT_MAX);
}

QString TParseUtils::SetSecondToken(const QString& s, const QString& t, QChar Ch)
{
    // All text behind the first Ch is replaced; when s has no Ch, one is added.
    return GetFirstToken(s, Ch) + Ch + t;
}

// --- delimited parameter fields ---

QString TParseUtils::ExtractParamField(const QString& Fields, int& Pos, QChar Delimiter)
{
    const int length = int(Fields.size());
    int place = PosOf(Delimiter, Fields, Pos);
    // The end of the text acts as a delimiter one place behind the last character, so the last
    // field needs none of its own.
    if (place == 0)
        place = length + 1;
    // An empty field must always push Pos past its delimiter. If Pos stayed on a delimiter that
    // ends the text, each further call would return the same empty field and WalkFields would
    // never finish.
    const QString field = Trim(Copy(Fields, Pos, place - Pos));
    // A delimiter that ends the text leaves Pos on itself, so the next call yields the empty last field.
    if (field.isEmpty() || place < length)
        Pos = place + 1;
    else
        Pos = place;
    return field;
}

QString TParseUtils::ExtractParamFieldByIndex(const QString& S, int Index, QChar Delimiter)
{
    QString result;
    WalkFields(S, Delimiter, [&](const QString& field, int index, int) {
        // An Index outside the list walks all fields and leaves the result empty, the same as for
        // an empty field.
        if (index != Index)
            return true;
        result = field;
        return false;
    });
    return result;
}

int TParseUtils::ExtractParamFields(const QString& S, const TRefIntStrProc& Proc, QChar Delimiter)
{
    return WalkFields(S, Delimiter, [&](const QString& field, int index, int) {
        Proc(field, index);
        return true;
    });
}

int TParseUtils::ExtractParamFieldsEx(const QString& S, const TRefKeyValStrProc& Proc, QChar Delimiter)
{
    return WalkFields(S, Delimiter, [&](const QString& field, int index, int next) {
        Proc(field, index, next);
        return true;
    });
}

int TParseUtils::ExtractParamFieldsWithFunc(const QString& S, const TRefStrIntBoolFunc& Func, QChar Delimiter)
{
    // Func answers true to stop while visit answers true to go on, hence the negation.
    return WalkFields(S, Delimiter, [&](const QString& field, int, int next) { return !Func(field, next); });
}

int TParseUtils::ExtractParamFieldsToList(const QString& S, TStrings* List, QChar Delimiter)
{
    TListUpdateScope bracket(List);
    // List must not be null. Its old items are dropped, so the count returned below covers this
    // call only.
    List->Clear();
    WalkFields(S, Delimiter, [&](const QString& field, int index, int) {
        List->AddIntObject(field, index);
        return true;
    });
    return List->Count();
}

int TParseUtils::ExtractParamFieldsToArray(const QString& S, TStringDynArray& Items, QChar Delimiter)
{
    Items = ExtractTokens(S, Delimiter);
    return int(Items.size());
}

TStringDynArray TParseUtils::ExtractTokens(const QString& S, QChar Delimiter)
{
    TStringDynArray items;
    WalkFields(S, Delimiter, [&](const QString& field, int, int) {
        items << field;
        return true;
    });
    return items;
}

TStringDynArray TParseUtils::ExtractTrimmedTokens(const QString& S, QChar Delimiter)
{
    // ExtractParamField already trims each field, so no further step is needed.
    return ExtractTokens(S, Delimiter);
}

TStringArrayRec TParseUtils::ExtractTokensRec(const QString& S, QChar Delimiter)
{
    return TStringArrayRec{ExtractTokens(S, Delimiter)};
}

void TParseUtils::EnumStringItems(const TStringDynArray& Items, const TRefIntStrProc& Proc)
{
    for (int i = 0; i < Items.size(); ++i)
        Proc(Items[i], i);
}

TIntegerDynArray TParseUtils::ExtractIntegers(const QString& S, QChar Delimiter)
{
    TIntegerDynArray values;
    // A bad field keeps its place, so indexes still match the text: "1;x;3" gives 1, 0, 3.
    for (const QString& field : ExtractTokens(S, Delimiter))
        values << StrToIntDef(field, 0);
    return values;
}

TBytes TParseUtils::ExtractBytes(const QString& S, QChar Delimiter)
{
    TBytes bytes;
    // The mask wraps values instead of limiting them: 256 becomes 0 and -1 becomes 255.
    for (const QString& field : ExtractTokens(S, Delimiter))
        bytes.append(char(StrToIntDef(field, 0) & 0xFF));
    return bytes;
}

TIntegerDynArray TParseUtils::SplitIntoIntegers(const QString& s, QChar Delim)
{
    TIntegerDynArray values;
    // A closing delimiter yields an empty last field, so "1;2;" raises the error while an empty s
    // gives an empty array.
    for (const QString& field : ExtractTokens(s, Delim))
        values << StrToInt(field);
    return values;
}

void TParseUtils::CopyTokens(const QString& s, QChar Delimiter, TStrPointerArray* Dst, int Count, int* LastPos)
{
    // The smaller of Count and the array size bounds the writes; a null Dst makes the limit 0, so
    // nothing is written and *LastPos stays as it was.
    const int limit = Dst ? qMin(Count, int(Dst->size())) : 0;
    WalkFields(s, Delimiter, [&](const QString& field, int index, int next) {
        if (index < limit) {
            (*Dst)[index] = field;
            if (LastPos)
                *LastPos = next - 1;
        }
        return true;
    });
}

// --- bracketed text ---

QString TParseUtils::ExtractOptionsWithBrackets(const QString& s, const QString& Brackets, int Start)
{
    int p1 = 0;
    int p2 = 0;
    return ExtractOptionsWithBracketsEx(p1, p2, s, Brackets, Start);
}

QString TParseUtils::ExtractOptionsWithBracketsEx(int& p1, int& p2, const QString& s, const QString& Brackets,
                                                  int Start)
{
    // p1 is reset on each call, but p2 is written only once an opening bracket is found. Test p1
    // before using p2.
    p1 = 0;
    if (Brackets.size() < 2)
        return {};
    p1 = PosOf(Brackets[0], s, Start);
    if (p1 == 0)
        return {};
    p2 = PosOf(Brackets[1], s, p1 + 1);
    // p1 counts from 1, so as a 0-based index it already points behind the bracket: "F(a)" has p1
    // 2 and p2 4, giving one character from index 2. The nearest closing bracket counts, so
    // "F(a(b))" gives "a(b".
    return p2 == 0 ? QString() : s.mid(p1, p2 - p1 - 1);
}

QString TParseUtils::ExtractStrAndOptionsWithBrackets(QString& Str, const QString& s, const QString& Brackets)
{
    Str.clear();
    // Texts of up to two characters give two empty results, even "()" or "ab".
    if (s.size() <= 2 || Brackets.size() < 2)
        return {};
    const qsizetype open = s.indexOf(Brackets[0]);
    if (open < 0)
        return {};
    // Str is set before the closing bracket is sought, so an unclosed text returns nothing but
    // still fills Str.
    Str = s.left(open);
    qsizetype close = s.size() - 1;
    // The close <= open test matters when both brackets are the same character and it occurs only
    // at the end: that one character must not close itself.
    if (s[close] != Brackets[1] || close <= open)
        close = s.indexOf(Brackets[1], open + 1);
    return close < 0 ? QString() : s.mid(open + 1, close - open - 1);
}

bool TParseUtils::SplitStrWithBrackets(const QString& s, const QString& Brackets, int& PosBefore,
                                       int& PosAfter, int Start)
{
    if (Brackets.isEmpty())
        return false;
    const int p1 = PosOf(Brackets[0], s, Start);
    if (p1 == 0)
        return false;
    const int p2 = PosOf(ClosingBracket(Brackets), s, p1 + 1);
    if (p2 == 0)
        return false;
    // The positions are written only on success, so a caller's values survive a false result.
    PosBefore = p1;
    PosAfter = p2;
    return true;
}

bool TParseUtils::SplitStrWithBrackets(const QString& s, const QString& Brackets, QString& Before,
                                       QString& After, QString& Value, int Start)
{
    return SplitStrWithBracketsPtr(s, Brackets, &Before, &After, &Value, Start);
}

bool TParseUtils::SplitStrWithBracketsPtr(const QString& s, const QString& Brackets, QString* PBefore,
                                          QString* PAfter, QString* PValue, int Start)
{
    int p1 = 0;
    int p2 = 0;
    if (!SplitStrWithBrackets(s, Brackets, p1, p2, Start))
        return false;
    // PBefore must not point to s, because the text after the brackets is cut from s once *PBefore
    // is written.
    const QString value = s.mid(p1, p2 - p1 - 1);
    if (PBefore)
        *PBefore = s.left(p1 - 1);
    if (PAfter)
        *PAfter = s.mid(p2);
    if (PValue)
        *PValue = value;
    // For "a()b" the outputs are filled with "a", "b" and "" although the result is false.
    return !value.isEmpty();
}
