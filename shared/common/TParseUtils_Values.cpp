/*
 * Turns delimited text into name/value records, integers, property values and dialog filter
 * entries, joins some of them back, and replaces tokens in a text. Fields come from ExtractTokens,
 * already trimmed, and SplitTrimmed then cuts a field into name and value. The record builders
 * differ only in the separators and the swap they pass on. Integer lists are converted in full
 * before an index is looked at, so one bad field raises the error whichever index was asked for.
 */
#include "Format.h"
#include "SysUtils.h"
#include "TIntegerUtils.h"
#include "TParseUtils.h"
#include "uStringFuncs.h"

#include <algorithm>

namespace {

// name/value of a field split at its first ch, both trimmed; without ch all of the field is the name.
void SplitTrimmed(const QString& field, QChar ch, QString& name, QString& value)
{
    SplitStrByChar(field, name, value, ch, true);
}

TNameValueInt ReadValueRec(const QString& item)
{
    QString left, right;
    const bool hasEq = item.contains(u'=');
    SplitTrimmed(item, u'=', left, right);
    TNameValueInt rec;
    // Only text behind the '=' makes this a pair, and it must be an integer. "=123" passes here
    // with an empty name.
    if (hasEq && !right.isEmpty()) {
        rec.Name = left;
        rec.Value = StrToInt(right);
        return rec;
    }
    int v;
    // Reached without '=' or with nothing behind it: "5" and "5=" both give the value 5, while
    // "name" and "name=" give the name with -1.
    if (TryStrToInt(left, v)) {
        rec.Value = v;
    } else {
        rec.Name = left;
        rec.Value = -1;
    }
    return rec;
}

TNameValueArrayRec NameValueRecs(const QString& s, QChar delim, QChar sep, bool swap)
{
    // delim and sep are recorded in the result and also used for the cutting below, so both must
    // get the same pair.
    TNameValueArrayRec rec = TNameValueArrayRec::Create(delim, sep);
    rec.Recs = TParseUtils::SplitIntoNameValueArray(s, delim, swap, sep);
    return rec;
}

int ResolveIndex(int index, qsizetype count)
{
    // For an empty list this gives -1, so callers must still check the range.
    return index < 0 ? int(count) - 1 : index;
}

} // namespace

// ================================================================ name/value items

TNameValueIntArray TParseUtils::SplitIntoValueRecs(const QString& s, QChar Delim)
{
    TNameValueIntArray recs;
    for (const QString& field : ExtractTokens(s, Delim))
        recs.append(ReadValueRec(field));
    return recs;
}

TNameValueIntArrayRec TParseUtils::SplitIntoValueRecsInt(const QString& s, QChar Delim, QChar Sep)
{
    TNameValueIntArrayRec rec = TNameValueIntArrayRec::Create(Delim, Sep);
    rec.Recs = SplitIntoValueRecs(s, Delim);
    return rec;
}

QString TParseUtils::JoinValueRecs(const TNameValueIntArray& Recs, QChar Delim, bool OnlyValues)
{
    QString r;
    for (qsizetype i = 0; i < Recs.size(); ++i) {
        if (i > 0 && !Delim.isNull()) r += Delim;
        // A record read from a bare name holds -1, and OnlyValues writes that out as "-1".
        r += OnlyValues ? QString::number(Recs[i].Value) : Recs[i].JoinFields();
    }
    return r;
}

QString TParseUtils::JoinNamesAndValues(const TNameValueIntArrayRec& Rec, QChar Delim, bool OnlyValues)
{
    return JoinValueRecs(Rec.Recs, Delim.isNull() ? Rec.fRecDelim : Delim, OnlyValues);
}

TNameValueArray TParseUtils::SplitIntoNameValueArray(const QString& s, QChar Delim, bool DoSwap, QChar Ch)
{
    TNameValueArray pairs;
    for (const QString& field : ExtractTokens(s, Delim)) {
        TNameValue nv;
        if (!field.contains(Ch)) {
            // Left out of the swap on purpose of the rule that a lone text is a name: with DoSwap
            // "a=b" gives the name "b", but "a" stays the name.
            nv.Name = field;
        } else {
            SplitTrimmed(field, Ch, nv.Name, nv.Value);
            if (DoSwap) std::swap(nv.Name, nv.Value);
        }
        pairs.append(nv);
    }
    return pairs;
}

TNameValueArrayRec TParseUtils::SplitIntoNameValueRecs(const QString& s, QChar Delim, QChar Sep)
{
    return NameValueRecs(s, Delim, Sep, false);
}

TNameValueArrayRec TParseUtils::SplitIntoNameValueRecsInv(const QString& s, QChar Delim, QChar Sep)
{
    return NameValueRecs(s, Delim, Sep, true);
}

TNameValueArrayRec TParseUtils::SplitIntoNameValueRecsSep(const QString& s, QChar TokenDelim,
                                                          QChar ValueDelim, bool DoSwap)
{
    return NameValueRecs(s, TokenDelim, ValueDelim, DoSwap);
}

int TParseUtils::SplitIntoNamesAndValues(const QString& s, QChar Delim, TStringDynArray& Names,
                                         TStringDynArray& Values)
{
    // Returns before the resize, so the arrays may still hold items of an earlier call; go by the
    // count.
    if (s.isEmpty()) return 0;
    const TStringDynArray fields = ExtractTokens(s, Delim);
    Names.resize(fields.size());
    Values.resize(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        SplitTrimmed(fields[i], u'=', Names[i], Values[i]);
    return int(fields.size());
}

int TParseUtils::GetIntValue(const QString& s, QChar Delim, int AIndex, bool* PRes)
{
    const TIntegerDynArray values = SplitIntoIntegers(s, Delim);
    // For "4;5;6" an AIndex of -1 resolves to 2 and gives 6.
    const int i = ResolveIndex(AIndex, values.size());
    const bool valid = i >= 0 && i < values.size();
    if (PRes) *PRes = valid;
    // -1 can also be a real list value; only *PRes tells it from an invalid index.
    return valid ? values[i] : -1;
}

QString TParseUtils::SetIntValue(const QString& s, QChar Delim, int AValue, int AIndex, bool* PRes)
{
    TIntegerDynArray values = SplitIntoIntegers(s, Delim);
    const int i = ResolveIndex(AIndex, values.size());
    const bool valid = i >= 0 && i < values.size();
    if (PRes) *PRes = valid;
    if (!valid) return s;
    values[i] = AValue;
    // The joiner does not depend on Delim: "1,2,3" with 9 at index 1 becomes "1|9|3", so a further
    // call on the result has to pass '|'.
    return TIntegerUtils::IntArrayToString(values, QStringLiteral("|"));
}

QString TParseUtils::SetEquIntValue(const QString& s, int AValue, bool* PRes)
{
    TNameValueInt rec;
    rec.Init(s);
    rec.Value = AValue;
    if (PRes) *PRes = true;
    return rec.JoinFields();
}

int TParseUtils::IndexOfName(const TStringDynArray& Items, const QString& AName, QString* AValue,
                             bool SkipEmptyValue, QChar Delim)
{
    for (qsizetype i = 0; i < Items.size(); ++i) {
        QString name, value;
        SplitTrimmed(Items[i], Delim, name, value);
        // Skipping goes on to later items of the same name: for "a=" and "a=5", SkipEmptyValue
        // gives index 1 instead of 0. AName is compared as given, so blanks around it prevent a
        // match.
        if (name != AName || (SkipEmptyValue && value.isEmpty())) continue;
        if (AValue) *AValue = value;
        return int(i);
    }
    return -1;
}

int TParseUtils::IndexOfNameInStr(const QString& Items, const QString& AName, QChar Delim, QString* AValue,
                                  bool SkipEmptyValue)
{
    // Delim separates the items here, whereas the Delim of IndexOfName separates name and value;
    // that one is fixed to '='.
    return IndexOfName(ExtractTokens(Items, Delim), AName, AValue, SkipEmptyValue, u'=');
}

QString TParseUtils::GetParamValue(const TStringDynArray& Params, const QString& AName)
{
    QString value;
    return IndexOfName(Params, AName, &value, true) >= 0 ? value : QString();
}

void TParseUtils::ExtractValuesByKeys(const QString& S, const QString& Keys, const QString& Delims,
                                      TStringDynArray& Values)
{
    Values.clear();
    // Values is cleared first, so unusable arguments give an empty list. Delims must hold exactly
    // two characters.
    if (S.isEmpty() || Keys.isEmpty() || Delims.size() != 2) return;
    struct Taken
    {
        qsizetype key;
        QString value;
    };
    QList<Taken> taken;
    for (const QString& field : ExtractTokens(S, Delims[0])) {
        if (!field.contains(Delims[1])) continue;
        QString name, value;
        SplitTrimmed(field, Delims[1], name, value);
        // Each character of Keys is a key of its own, so a field with a longer name is dropped.
        const qsizetype key = name.size() == 1 ? Keys.indexOf(name[0]) : -1;
        if (key >= 0 && !value.isEmpty()) taken.append({key, value});
    }
    // Sorting by place in Keys needs to be stable to keep repeated keys in text order:
    // "b=2;a=1;b=3" with Keys "ab" gives 1, 2, 3. Absent keys leave no gap, so Values does not run
    // parallel to Keys.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Taken& a, const Taken& b) { return a.key < b.key; });
    for (const Taken& t : taken)
        Values.append(t.value);
}

int TParseUtils::DetectIntChars(const QString& s, int& Start)
{
    qsizetype i = std::max(Start, 1) - 1;
    while (i < s.size() && !(s[i] >= u'0' && s[i] <= u'9'))
        ++i;
    if (i >= s.size()) {
        Start = 0;
        return 0;
    }
    // For "ab12c" and Start 1 this sets 3 and the method returns 2. A sign before the digits is
    // not included.
    Start = int(i) + 1;
    qsizetype j = i;
    while (j < s.size() && s[j] >= u'0' && s[j] <= u'9')
        ++j;
    return int(j - i);
}

// ================================================================ property strings

std::intptr_t TParseUtils::SplitPropStr(const QString& PropStr, QString& PropName, QVariant& PropValue,
                                        const std::function<std::intptr_t(int)>& IndexFunc)
{
    QString indexText, value;
    // The '.' is cut first, so later dots stay in the value: "3.Scale=1.5" gives index 3, "Scale"
    // and the text "1.5".
    SplitStrWithTwoChars(PropStr, u'.', u'=', indexText, PropName, value, true);
    const int index = StrToInt(indexText);
    int v;
    PropValue = TryStrToInt(value, v) ? QVariant(v) : QVariant(value);
    return IndexFunc ? IndexFunc(index) : std::intptr_t(index);
}

// ================================================================ dialog filters

QString TParseUtils::MakeFileFilter(const TStringDynArray& NameArray, const TStringDynArray& ExtArray,
                                    std::uint8_t Count)
{
    // The shorter array sets the limit, and Count can only lower it.
    qsizetype n = std::min(NameArray.size(), ExtArray.size());
    if (Count > 0 && Count < n) n = Count;
    QString r;
    // Extensions bring their own dot: "Text" and ".txt" give "Text (*.txt)|*.txt|", whose last bar
    // is chopped off after the loop.
    for (qsizetype i = 0; i < n; ++i)
        r += Format(QStringLiteral("%s (*%s)|*%s|"), {NameArray[i], ExtArray[i], ExtArray[i]});
    r.chop(1);
    return r;
}

int TParseUtils::IndexOfFileExt(const QString& Filter, const QString& Ext)
{
    if (Ext.isEmpty()) return 0;
    const QString bare = Ext.startsWith(u'.') ? Ext.mid(1) : Ext;
    const int i = GetExtIndexInArray(bare, ExtractTokens(Filter, u'|'));
    // Patterns sit at the odd places 1, 3, 5 of the split filter, which map to the filter indexes
    // 1, 2, 3.
    return i < 0 ? 0 : (i + 1) / 2;
}

QString TParseUtils::GetFileExtByIndex(const QString& Filter, int Index, bool DotPresent)
{
    return GetExtFromArray(Index, ExtractTokens(Filter, u'|'), DotPresent);
}

QString TParseUtils::GetExtFromArray(int Index, const TStringDynArray& A, bool DotPresent)
{
    if (Index < 1 || Index > A.size() / 2) return {};
    // The reverse mapping: filter index 2 reads item 3. The range test above keeps this inside the
    // array.
    QString pattern = A[2 * Index - 1];
    // "*.txt" gives "txt" here; with DotPresent only the star is removed, leaving ".txt".
    if (!DotPresent && pattern.startsWith(QStringLiteral("*."))) return pattern.mid(2);
    if (pattern.startsWith(u'*')) pattern.remove(0, 1);
    return pattern;
}

int TParseUtils::GetExtIndexInArray(const QString& Ext, const TStringDynArray& A)
{
    // Captions and patterns come in pairs, so an odd count is rejected.
    if (A.size() % 2 != 0) return -1;
    const QString pattern = QStringLiteral("*.") + Ext;
    for (qsizetype i = 1; i < A.size(); i += 2)
        if (A[i].compare(pattern, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// ================================================================ token replacement

QString TParseUtils::ReplaceTokens(const QString& s, const TStringDynArray& Tokens,
                                   const TGetSubTextFunc& Func, int MaxCount)
{
    QString r = s;
    if (!Func) return r;
    int count = 0;
    qsizetype from = 0;
    while (MaxCount <= 0 || count < MaxCount) {
        const qsizetype p = r.indexOf(u'$', from);
        if (p < 0) break;
        int token = -1;
        qsizetype tokenLen = 0;
        // The longest matching token wins, so "$name" is preferred to "$na" in any order. Tokens
        // must include their '$', since matching starts at that character.
        for (qsizetype i = 0; i < Tokens.size(); ++i)
            if (Tokens[i].size() > tokenLen && QStringView(r).mid(p).startsWith(Tokens[i])) {
                token = int(i);
                tokenLen = Tokens[i].size();
            }
        if (token < 0) break;
        int k = -1, n = 0;
        // r already contains the earlier replacements. In "a $id(5) b" p is 2 and the token has 3
        // characters, so Func gets 6, the 1-based position of "(".
        const QString answer = Func(r, token, int(p + tokenLen + 1));
        if (!answer.isEmpty()) {
            QString kText, nText;
            // k is handed to the second call and n is the number of characters behind the token to
            // replace with it. Both must be integers: "5|3" in the example takes in "(5)".
            SplitTrimmed(answer, u'|', kText, nText);
            k = StrToInt(kText);
            n = StrToInt(nText);
        }
        QString text = Func(QString(), token, k);
        if (text.startsWith(u'\'')) text.remove(0, 1);
        if (text.endsWith(u'\'')) text.chop(1);
        // Keeps the cut between the token itself and the end of the text, whatever n says. The
        // bounds are in order because the token was matched inside r.
        const qsizetype length = std::clamp<qsizetype>(tokenLen + n, tokenLen, r.size() - p);
        r.replace(p, length, text);
        ++count;
        // The search resumes behind the inserted text, so a '$' in a replacement is not expanded
        // again and cannot cause an endless loop.
        from = p + text.size();
    }
    return r;
}
