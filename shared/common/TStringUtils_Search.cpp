#include "SysUtils.h"
#include "TCompareUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"
#include "uStringFuncs.h"

#include <algorithm>
#include <climits>

namespace {

// The search range of a list: LastIndex INT_MAX is the last item, below 0 it counts back from the
// last, otherwise it is capped there; a FirstIndex below 0 is added to that end.
struct ListRange
{
    int first;
    int last;
};

ListRange ResolveRange(int count, int firstIndex, int lastIndex)
{
    const int lastItem = count - 1;
    int last;
    if (lastIndex == INT_MAX)
        last = lastItem;
    else if (lastIndex < 0)
        last = lastItem + lastIndex;
    else
        last = std::min(lastIndex, lastItem);
    const int first = firstIndex < 0 ? last + firstIndex : firstIndex;
    return {std::max(first, 0), last};
}

QString ProcessLine(const QString& line, TLineProcessTypes types)
{
    QString r = line;
    if (types.Contains(lpTrimLeft)) r = TrimLeft(r);
    if (types.Contains(lpTrimRight)) r = TrimRight(r);
    return r;
}

int IndexOfNameIn(const QStringList& items, const QString& name, QString* value)
{
    if (value) value->clear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString n, v;
        SplitStrByChar(items[i], n, v, u'=', true);
        if (SameText(n, name)) {
            if (value) *value = v;
            return int(i);
        }
    }
    return -1;
}

// Hoare partition with the pivot followed by index; the smaller part is sorted by recursion and the
// larger one by the loop, so the stack stays logarithmic. Indexes stay inside L..R whatever the
// comparison answers.
template <class Compare, class Exchange>
void QuickSort(int L, int R, const Compare& cmp, const Exchange& exchange)
{
    while (L < R) {
        int i = L, j = R;
        int p = int((unsigned(L) + unsigned(R)) >> 1);
        do {
            while (i < R && cmp(i, p) < 0)
                ++i;
            while (j > L && cmp(j, p) > 0)
                --j;
            if (i <= j) {
                if (i != j) exchange(i, j);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - L < R - i) {
            if (L < j) QuickSort(L, j, cmp, exchange);
            L = i;
        } else {
            if (i < R) QuickSort(i, R, cmp, exchange);
            R = j;
        }
    }
}

} // namespace

// ================================================================ search in arrays

int TStringUtils::IndexOfStrValue(const QString& AText, const TStringDynArray& AValues, bool IgnoreCase)
{
    const TStringCompareFunc same = GetStringCompareFunc(IgnoreCase);
    for (qsizetype i = 0; i < AValues.size(); ++i)
        if (same(AText, AValues[i])) return int(i);
    return -1;
}

int TStringUtils::IndexOfStrValueP(const QString& AText, std::span<const QString> Values, int Count,
                                   bool IgnoreCase, int Step)
{
    const TStringCompareFunc same = GetStringCompareFunc(IgnoreCase);
    const qsizetype end = std::min<qsizetype>(Count, qsizetype(Values.size()));
    for (qsizetype i = 0; i < end; i += std::max(Step, 1))
        if (same(AText, Values[std::size_t(i)])) return int(i);
    return -1;
}

int TStringUtils::IndexOfStrValuePos(const QString& AText, const TStringDynArray& AValues, int* APos,
                                     bool IgnoreCase, bool Inverse)
{
    const TStringPosFunc pos = GetStringPosFunc(IgnoreCase);
    for (qsizetype i = 0; i < AValues.size(); ++i) {
        const int p = Inverse ? pos(AValues[i], AText, 1) : pos(AText, AValues[i], 1);
        if (p > 0) {
            if (APos) *APos = p;
            return int(i);
        }
    }
    if (APos) *APos = 0;
    return -1;
}

int TStringUtils::IndexOfValueByCompFunc(const TStringDynArray& AValues, const TRefStrBoolFunc& CompFunc)
{
    if (CompFunc)
        for (qsizetype i = 0; i < AValues.size(); ++i)
            if (CompFunc(AValues[i])) return int(i);
    return -1;
}

int TStringUtils::FindValueInArray(const TStringDynArray& Source, const QString& Key, QString& Value,
                                   QChar Delim, bool IgnoreCase)
{
    const TStringCompareFunc same = GetStringCompareFunc(IgnoreCase);
    for (qsizetype i = 0; i < Source.size(); ++i) {
        QString name, value;
        SplitStrByChar(Source[i], name, value, Delim, true);
        if (!name.isEmpty() && !value.isEmpty() && same(Key, name)) {
            Value = value;
            return int(i);
        }
    }
    Value.clear();
    return -1;
}

TIntegerDynArray TStringUtils::GetStrIndexes(const TStringDynArray& AData, const TStringDynArray& AValues,
                                             bool IgnoreCase)
{
    TIntegerDynArray r;
    for (const QString& v : AValues)
        r.append(IndexOfStrValue(v, AData, IgnoreCase));
    return r;
}

int TStringUtils::FindCommonStart(const TStrings* Source, const TStringDynArray& What, int* WhatIdx,
                                  bool IgnoreCase)
{
    for (qsizetype w = 0; w < What.size(); ++w) {
        const int i = IndexOfStr(Source, 0, INT_MAX, What[w], IgnoreCase);
        if (i >= 0) {
            if (WhatIdx) *WhatIdx = int(w);
            return i;
        }
    }
    if (WhatIdx) *WhatIdx = -1;
    return -1;
}

int TStringUtils::IndexOfChar(const QString& Chars, QChar Ch)
{
    return int(Chars.indexOf(Ch));
}

int TStringUtils::IndexOfName(const TStringDynArray& NameValues, const QString& Name, QString* PValue)
{
    return IndexOfNameIn(NameValues, Name, PValue);
}

QString TStringUtils::GetStrValue(const TStringDynArray& NameValues, const QString& Name,
                                  const QString& Default)
{
    QString value;
    return IndexOfName(NameValues, Name, &value) >= 0 ? value : Default;
}

// ================================================================ search in string lists

int TStringUtils::IndexInListByCompFunc(const TStrings* Source, int FirstIndex, int LastIndex,
                                        const TRefStrBoolFunc& CompFunc)
{
    if (!Source || !CompFunc) return -1;
    const ListRange r = ResolveRange(Source->Count(), FirstIndex, LastIndex);
    for (int i = r.first; i <= r.last; ++i)
        if (CompFunc(Source->Get(i))) return i;
    return -1;
}

int TStringUtils::IndexOfStr(const TStrings* Source, int FirstIndex, int LastIndex, const QString& Str,
                             bool IgnoreCase)
{
    const TStringCompareFunc same = GetStringCompareFunc(IgnoreCase);
    return IndexInListByCompFunc(Source, FirstIndex, LastIndex,
                                 [&](const QString& s) { return same(s, Str); });
}

int TStringUtils::IndexOfMaxFuncStr(const TStrings* Source, int FirstIndex, int LastIndex,
                                    const TRefStrIntFunc& Func)
{
    if (!Source || !Func) return 0;
    const ListRange r = ResolveRange(Source->Count(), FirstIndex, LastIndex);
    int best = Func(QString());
    int result = 0;
    for (int i = r.first; i <= r.last; ++i) {
        const int v = Func(Source->Get(i));
        if (v >= best) {
            best = v;
            result = i;
        }
    }
    return result;
}

int TStringUtils::IndexOfMaxLenStr(const TStrings* Source, int FirstIndex, int LastIndex)
{
    return IndexOfMaxFuncStr(Source, FirstIndex, LastIndex, [](const QString& s) { return int(s.size()); });
}

int TStringUtils::IndexInListByParams(const TStrings* Source, int FirstIndex, int LastIndex,
                                      const QString& Value, TLineProcessTypes ProcessTypes,
                                      TLineCompareType CompareType, TLineCompareOptions CompareOptions,
                                      const TGetPosFunc& CustomPosFunc)
{
    const TGetPosFunc func =
        CustomPosFunc ? CustomPosFunc : TCompareUtils::IntCompareFunc(CompareType, CompareOptions);
    if (!func) return -1;
    const bool inverse = ProcessTypes.Contains(lpInverse);
    return IndexInListByCompFunc(Source, FirstIndex, LastIndex, [&](const QString& item) {
        const QString line = ProcessLine(item, ProcessTypes);
        return (inverse ? func(line, Value) : func(Value, line)) != 0;
    });
}

int TStringUtils::IndexInListWithProc(const TStrings* Source, TStrings* Dest, TLineProcessTypes ProcessTypes,
                                      TLineCompareType CompareType, TLineCompareOptions CompareOptions,
                                      const TGetPosFunc& CustomPosFunc, const TRefIndexValueProc& Proc)
{
    int found = 0;
    for (int j = 0; j < Dest->Count(); ++j) {
        const int i = IndexInListByParams(Source, 0, INT_MAX, Dest->Get(j), ProcessTypes, CompareType,
                                          CompareOptions, CustomPosFunc);
        if (i >= 0) ++found;
        if (Proc)
            Proc(j, i);
        else
            Dest->SetIntObject(j, i + 1);
    }
    return found;
}

int TStringUtils::GetFirstIndexOf(const TStrings* List, const TStringDynArray& Items, int* ArrayIndex)
{
    for (qsizetype k = 0; k < Items.size(); ++k) {
        const int i = List->IndexOf(Items[k]);
        if (i >= 0) {
            if (ArrayIndex) *ArrayIndex = int(k);
            return i;
        }
    }
    if (ArrayIndex) *ArrayIndex = -1;
    return -1;
}

int TStringUtils::IndexOfName(const TStrings* List, const QString& Name, QString* PValue)
{
    return IndexOfNameIn(List->ToStringList(), Name, PValue);
}

QString TStringUtils::GetStrValue(const TStrings* List, const QString& Name, const QString& Default)
{
    QString value;
    return IndexOfName(List, Name, &value) >= 0 ? value : Default;
}

int TStringUtils::GetIntValue(const TStrings* List, const QString& Name, int Default)
{
    QString value;
    return IndexOfName(List, Name, &value) >= 0 ? StrToIntDef(value, Default) : Default;
}

// ================================================================ sorting and binary search

bool TStringUtils::QuickFindValue(int& Index, const TStrings* List, const QString& Value,
                                  const TRefStringSortFunc& SortFunc)
{
    const TRefStringSortFunc cmp = SortFunc ? SortFunc : TRefStringSortFunc(&StdStrIComp);
    int lo = 0, hi = List->Count() - 1;
    bool found = false;
    while (hi >= lo) {
        const int mid = (lo + hi) / 2;
        const int c = cmp(List->Get(mid), Value);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                lo = mid;
                found = true;
            }
        }
    }
    Index = lo;
    return found;
}

void TStringUtils::QuickSortList(TStrings* List, int L, int R, const TRefListCompareFunc& SCompare)
{
    if (!List || !SCompare) return;
    L = std::max(L, 0);
    R = std::min(R, List->Count() - 1);
    QuickSort(
        L, R, [&](int a, int b) { return SCompare(List, a, b); },
        [&](int a, int b) { List->Exchange(a, b); });
}

void TStringUtils::QuickSortWithFunc(TStringList* List, int L, int R, const TStringListSortCompFunc& SCompare)
{
    if (!List || !SCompare) return;
    L = std::max(L, 0);
    R = std::min(R, List->Count() - 1);
    QuickSort(
        L, R, [&](int a, int b) { return SCompare(List, a, b); },
        [&](int a, int b) { List->Exchange(a, b); });
}

void TStringUtils::CustomSortList(TStrings* List, const TRefListCompareFunc& SCompare)
{
    if (!List || List->Count() < 2) return;
    const TRefListCompareFunc cmp = SCompare ? SCompare : TRefListCompareFunc([](TStrings* l, int a, int b) {
        return AnsiCompareStr(l->Get(a), l->Get(b));
    });
    const TListUpdateScope update(List);
    QuickSortList(List, 0, List->Count() - 1, cmp);
}

void TStringUtils::SortListByIntObjects(TStrings* List)
{
    // The difference is taken in 64 bits, so far-apart values cannot wrap around.
    CustomSortList(List, [](TStrings* l, int a, int b) {
        const qint64 d = qint64(int(l->IntObjects(a))) - qint64(int(l->IntObjects(b)));
        return d < 0 ? -1 : (d > 0 ? 1 : 0);
    });
}

// ================================================================ common prefixes

bool TStringUtils::IsCommonPart(const TStrings* List, int CharCount)
{
    if (!List || List->Count() < 2) return false;
    const QString first = List->Get(0);
    if (first.size() < CharCount) return false;
    const QStringView head = QStringView(first).left(std::max(CharCount, 0));
    for (int i = 1; i < List->Count(); ++i)
        if (!List->Get(i).startsWith(head)) return false;
    return true;
}

int TStringUtils::MostCommonCharCount(const TStrings* List, int Start)
{
    if (!List || List->Count() == 0 || Start < 1) return 0;
    if (List->Count() == 1) return std::max(int(List->Get(0).size()), Start);
    int result = 0;
    for (int n = Start; n <= 255 && IsCommonPart(List, n); ++n)
        result = n;
    return result;
}

int TStringUtils::MostCommonItemCount(const TStrings* List, const QString& s, int Start,
                                      const QString& DelLastChars)
{
    int count = 0;
    for (int i = std::max(Start, 0); i < List->Count(); ++i) {
        QString item = List->Get(i);
        while (!item.isEmpty() && DelLastChars.contains(item.back()))
            item.chop(1);
        if (item != s) break;
        ++count;
    }
    return count;
}

int TStringUtils::GetCommonPart(QString& Common, int CharCount)
{
    const qsizetype p = Common.lastIndexOf(u'_') + 1; // 1-based, 0 when none
    if (p >= 3 && p < CharCount + 1) {
        Common.truncate(p - 1);
        return int(p - 1) + 2;
    }
    if (CharCount > 0) Common.truncate(CharCount);
    return CharCount;
}
