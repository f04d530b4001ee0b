#include "Format.h"
#include "SysUtils.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"
#include "uMemCheck.h"
#include "uStringFuncs.h"

#include <algorithm>
#include <climits>

namespace {

// The inclusive range IdxBeg .. IdxEnd (below 0: the last) clamped to count items; empty when end < beg.
struct Range
{
    int beg;
    int end;
};

Range Clamp(qsizetype count, int begIdx, int endIdx)
{
    const int last = int(count) - 1;
    return {std::max(begIdx, 0), endIdx < 0 ? last : std::min(endIdx, last)};
}

bool MaskBit(TConstMemBlock mask, int index)
{
    const std::size_t byte = std::size_t(index) / 8;
    return index >= 0 && byte < mask.size() && (mask[byte] & (1u << (index % 8)));
}

TStringDynArray Filtered(const TStringDynArray& lines, const TRefStrBoolFunc& func)
{
    if (!func) return lines;
    TStringDynArray r;
    for (const QString& s : lines)
        if (func(s)) r.append(s);
    return r;
}

TStringDynArray LinesOf(const QString& text)
{
    TStringList list;
    list.SetText(text);
    return list.ToStringList();
}

void ClearIf(TStrings* list, bool doClear)
{
    if (doClear) list->Clear();
}

// Items beg .. end (inside the source) with their slots, in one update of dest.
void AppendRange(const TStrings* source, TStrings* dest, int beg, int end, bool doClear)
{
    if (source == dest) return;
    const TListUpdateScope update(dest);
    ClearIf(dest, doClear);
    for (int i = std::max(beg, 0); i <= end && i < source->Count(); ++i)
        dest->AddSlot(source->Get(i), source->GetSlot(i));
}

} // namespace

// ================================================================ arrays, records and variants

TStrRec TStringUtils::StrRec(const QString& s)
{
    return GetStrRec(s);
}

TStrListRec TStringUtils::StrListRec(const QString& s)
{
    return GetStrListRec(s);
}

void TStringUtils::StringArray2VarArray(const TStringDynArray& Values, TVariantDynArray& Dest)
{
    Dest.clear();
    Dest.reserve(Values.size());
    for (const QString& v : Values)
        Dest.append(QVariant(v));
}

TVariantDynArray TStringUtils::GetVarArray(const TStringDynArray& Values)
{
    TVariantDynArray r;
    StringArray2VarArray(Values, r);
    return r;
}

void TStringUtils::AssignValues(TStrPointerArray* Dst, int Count, const QString& Value)
{
    if (!Dst) return;
    const int n = std::clamp(Count, 0, int(Dst->size()));
    std::fill_n(Dst->begin(), n, Value);
}

void TStringUtils::AssignStrValues(TStringDynArray* Dst, const QString& Value, int BegIdx, int EndIdx)
{
    if (!Dst) return;
    const Range r = Clamp(Dst->size(), BegIdx, EndIdx);
    for (int i = r.beg; i <= r.end; ++i)
        (*Dst)[i] = Value;
}

TStringDynArray TStringUtils::CopyArrayItems(const TStringDynArray& Source, int IdxBeg, int IdxEnd)
{
    const Range r = Clamp(Source.size(), IdxBeg, IdxEnd);
    return r.end < r.beg ? TStringDynArray() : Source.mid(r.beg, r.end - r.beg + 1);
}

void TStringUtils::ProcessArrayItems(const TStringDynArray& Source, const TRefIntStrProc& Proc, int IdxBeg,
                                     int IdxEnd)
{
    if (!Proc) return;
    const Range r = Clamp(Source.size(), IdxBeg, IdxEnd);
    for (int i = r.beg; i <= r.end; ++i)
        Proc(Source[i], i);
}

void TStringUtils::ProcessValues(std::span<QString> Values, int Count,
                                 const std::function<void(QString*, int)>& Proc, int Step)
{
    if (!Proc || Count <= 0) return;
    if (Step < 0) throw Exception::RangeError(QStringLiteral("TStringUtils.ProcessValues: negative step"));
    CheckBlockRange("TStringUtils.ProcessValues", 0, qint64(Count - 1) * Step + 1, qint64(Values.size()));
    for (int i = 0; i < Count; ++i)
        Proc(&Values[std::size_t(i) * std::size_t(Step)], i);
}

TStringDynArray TStringUtils::FilterArray(const TStringDynArray& Source, const TRefStrBoolFunc& Func)
{
    return Filtered(Source, Func);
}

void TStringUtils::ExcludeListItems(const TStringDynArray& Source, TStringDynArray& Dest)
{
    QList<bool> taken(Dest.size(), false);
    for (const QString& s : Source)
        for (qsizetype i = 0; i < Dest.size(); ++i)
            if (!taken[i] && Dest[i] == s) {
                taken[i] = true;
                break;
            }
    for (qsizetype i = Dest.size() - 1; i >= 0; --i)
        if (taken[i]) Dest.removeAt(i);
}

QString TStringUtils::JoinArrayItems(const TStringDynArray& Items, QChar Delim, int IdxBeg, int IdxEnd,
                                     std::optional<TConstMemBlock> CheckedBits)
{
    const Range r = Clamp(Items.size(), IdxBeg, IdxEnd);
    QString s;
    bool first = true;
    for (int i = r.beg; i <= r.end; ++i) {
        if (CheckedBits && !MaskBit(*CheckedBits, i)) continue;
        if (!first && !Delim.isNull()) s += Delim;
        s += Items[i];
        first = false;
    }
    return s;
}

TStringDynArray TStringUtils::CreateArrayWithFunc(const QString& Section, const TStringDynArray& Keys,
                                                  const TStorageStrFunc& LangFunc)
{
    TStringDynArray r;
    for (qsizetype i = 0; i < Keys.size(); ++i) {
        const QString text = LangFunc ? LangFunc(Section, Keys[i]) : QString();
        r.append(text.isEmpty() ? u'$' + QString::number(i) : text);
    }
    return r;
}

TStringDynArray TStringUtils::CreateArrayFrom(const QString& AText)
{
    return LinesOf(AText);
}

TStringDynArray TStringUtils::LoadArrayFromStr(const QString& AText, const TRefStrBoolFunc& Func)
{
    return Filtered(LinesOf(AText), Func);
}

TStringDynArray TStringUtils::LoadArrayFromTextA(const QString& AText, const TRefStrBoolFunc& Func)
{
    return LoadArrayFromStr(AText, Func);
}

TStringDynArray TStringUtils::LoadArrayFromList(const TStrings* List, const TRefStrBoolFunc& Func)
{
    return List ? Filtered(List->ToStringList(), Func) : TStringDynArray();
}

TStringDynArray TStringUtils::LoadArrayFromListA(const TStrings* List, const TRefStrBoolFunc& Func)
{
    return LoadArrayFromList(List, Func);
}

// ================================================================ lists from texts, arrays and formats

std::unique_ptr<TStringList> TStringUtils::CreateListFrom(const QString& AText)
{
    auto list = std::make_unique<TStringList>();
    list->SetText(AText);
    return list;
}

void TStringUtils::ProcessStringAsList(const QString& AText, int Param, const TListDelegate& Proc)
{
    if (!Proc) return;
    TStringList list;
    list.SetText(AText);
    Proc(&list, Param);
}

void TStringUtils::LoadListFromArray(TStrings* List, const TStringDynArray& Source, bool DoClear)
{
    LoadListFromStringArray(List, Source, DoClear);
}

void TStringUtils::LoadListFromStringArray(TStrings* List, const TStringDynArray& Source, bool DoClear,
                                           int IdxBeg, int IdxEnd, int ObjStart)
{
    const TListUpdateScope update(List);
    ClearIf(List, DoClear);
    const Range r = Clamp(Source.size(), IdxBeg, IdxEnd);
    for (int i = r.beg; i <= r.end; ++i) {
        if (ObjStart >= 0)
            List->AddIntObject(Source[i], ObjStart + i);
        else
            List->Add(Source[i]);
    }
}

void TStringUtils::LoadListByDelim(TStrings* List, const QString& Source, QChar Delim, bool)
{
    QString text = Source;
    text.replace(Delim, u'\n');
    List->SetText(text);
}

void TStringUtils::LoadListFromString(TStrings* List, const QString& Source, QChar Delim, bool)
{
    const QChar old = List->Delimiter();
    List->SetDelimiter(Delim);
    List->SetDelimitedText(Source);
    List->SetDelimiter(old);
}

QString TStringUtils::SaveListToString(TStrings* List, QChar Delim)
{
    const QChar old = List->Delimiter();
    List->SetDelimiter(Delim);
    const QString r = List->DelimitedText();
    List->SetDelimiter(old);
    return r;
}

QString TStringUtils::ApplyFormat(const QString& AFormat, const QString& StrVal, int IntVal, bool Inverse)
{
    if (StrVal.isEmpty()) return Format(AFormat, {IntVal});
    if (Inverse) return Format(AFormat, {StrVal, IntVal});
    return Format(AFormat, {IntVal, StrVal});
}

void TStringUtils::LoadListByFormat(TStrings* List, int Count, int Shift, const QString& AFormat,
                                    const QString& AValue, bool Inverse, bool DoClear)
{
    const TListUpdateScope update(List);
    ClearIf(List, DoClear);
    for (int i = 0; i < Count; ++i)
        List->Add(ApplyFormat(AFormat, AValue, i + Shift, Inverse));
}

void TStringUtils::SaveListToArray(const TStrings* List, TStringDynArray& Dest, bool DoClear)
{
    if (DoClear) Dest.clear();
    Dest.append(List->ToStringList());
}

void TStringUtils::SaveObjectsToArray(const TStrings* List, TIntegerDynArray& Dest, int Shift)
{
    Dest.clear();
    for (int i = 0; i < List->Count(); ++i)
        Dest.append(int(List->IntObjects(i)) + Shift);
}

void TStringUtils::SaveObjectsAsIntStrValues(const TStrings* Source, TStrings* Dest, bool DoClear)
{
    const TListUpdateScope update(Dest);
    ClearIf(Dest, DoClear);
    for (int i = 0; i < Source->Count(); ++i)
        Dest->Add(QString::number(int(Source->IntObjects(i))));
}

void TStringUtils::LoadFragment(const TStrings* Source, TStrings* Dest, int Start, int Count, bool DoClear)
{
    CopyListItems(Source, Dest, Start, Count, DoClear);
}

void TStringUtils::CopyListItems(const TStrings* Source, TStrings* Dest, int FirstIndex, int LastIndex,
                                 bool DoClear)
{
    const Range r = Clamp(Source->Count(), FirstIndex, LastIndex);
    AppendRange(Source, Dest, r.beg, r.end, DoClear);
}

void TStringUtils::AddListItemsEx(const TStrings* Source, TStrings* Dest, const QString& Before,
                                  const QString& After, bool DoClear)
{
    const TListUpdateScope update(Dest);
    ClearIf(Dest, DoClear);
    for (int i = 0; i < Source->Count(); ++i)
        Dest->AddSlot(Before + Source->Get(i) + After, Source->GetSlot(i));
}

void TStringUtils::AddListItemsWithObjects(TStrings* Dest, const QString& Values, QChar Delim, bool DoClear)
{
    const TNameValueIntArrayRec recs = TParseUtils::SplitIntoValueRecsInt(Values, Delim, u'=');
    const TListUpdateScope update(Dest);
    ClearIf(Dest, DoClear);
    for (const TNameValueInt& rec : recs.Recs)
        Dest->AddIntObject(rec.Name, rec.Value);
}

void TStringUtils::JoinIniKeyValues(const TStrings* Source, TStrings* Dest)
{
    const TListUpdateScope update(Dest);
    for (int i = 0; i < Source->Count(); ++i) {
        const QString line = Source->Get(i);
        if (!line.contains(u'=')) continue;
        QString name, value;
        SplitStrByChar(line, name, value, u'=', true);
        Dest->SetValue(name, value);
    }
}

int TStringUtils::SplitItemsIntoParts(const TStrings* Src, TStrings* Dst, bool ValueAsObj, bool SwapParts,
                                      bool OnlyFirst)
{
    const TListUpdateScope update(Dst);
    Dst->Clear();
    int taken = 0;
    for (int i = 0; i < Src->Count(); ++i) {
        const QString line = Src->Get(i);
        QString first, text;
        if (line.contains(u'|')) {
            QString dropped;
            TParseUtils::SplitStrWithTwoChars(line, u'=', u'|', first, dropped, text, true);
        } else {
            SplitStrByChar(line, first, text, u'=', false);
        }
        int number;
        if (!TryStrToInt(first, number) || number < 0) continue;
        if (ValueAsObj)
            Dst->AddIntObject(text, number);
        else if (SwapParts && OnlyFirst)
            Dst->Add(QString::number(number));
        else if (SwapParts)
            Dst->Add(QString::number(number) + u'=' + text);
        else if (OnlyFirst)
            Dst->Add(text);
        else
            Dst->Add(text + u'=' + QString::number(number));
        ++taken;
    }
    return taken;
}

int TStringUtils::SplitListIntoParts(const TStrings* Src, TStrings* Dst1, TStrings* Dst2,
                                     const TStringDynArray& Separators, int* ArrayIndex, bool IncSepLine)
{
    const int s = GetFirstIndexOf(Src, Separators, ArrayIndex);
    const int count = Src->Count();
    AppendRange(Src, Dst1, 0, s < 0 ? count - 1 : s - 1, true);
    AppendRange(Src, Dst2, s < 0 ? count : (IncSepLine ? s : s + 1), count - 1, true);
    return s;
}

int TStringUtils::DeleteLastEmpty(TStrings* List)
{
    while (List->Count() > 0 && Trim(List->Get(List->Count() - 1)).isEmpty())
        List->Delete(List->Count() - 1);
    return List->Count();
}

void TStringUtils::ProcessListItems(TStrings* List, int Index, int Count, const QString& Prefix, bool DoTrim)
{
    for (int i = 0; i < List->Count(); ++i) {
        const QString item = List->Get(i);
        QString r;
        if (Index == 0)
            r = Prefix + item;
        else if (Count <= 0)
            r = Prefix + item.left(std::max<qsizetype>(0, item.size() + Count));
        else
            r = Prefix + Copy(item, Index, Count);
        List->Put(i, DoTrim ? Trim(r) : r);
    }
}

void TStringUtils::PackList(TStrings* Src, TStrings* Dst, bool DoTrim)
{
    if (Src->Count() > 1) {
        const int n = MostCommonCharCount(Src, 1);
        const QString prefix = Src->Get(0).left(n);
        ProcessListItems(Src, n + 1, INT_MAX, QString(), DoTrim);
        Src->SetDelimiter(u'|');
        Src->SetText(Format(QStringLiteral("%s{%s}"), {prefix, Src->DelimitedText()}));
    }
    AppendRange(Src, Dst, 0, Src->Count() - 1, true);
}

// ================================================================ moving, set operations, joining

int TStringUtils::MoveItem(TStrings* Items, int Index, int Delta, int FirstIdx, int LastIdx)
{
    if (Delta == 0 || Index < 0 || Index >= Items->Count()) return Index;
    const int lo = std::max(FirstIdx, 0);
    const int hi = std::min(LastIdx, Items->Count() - 1);
    if (lo > hi) return Index;
    const int target = std::clamp(Index + Delta, lo, hi);
    if (target == Index) return Index;
    if (std::abs(target - Index) == 1)
        Items->Exchange(Index, target);
    else
        Items->Move(Index, target);
    return target;
}

void TStringUtils::SubtractListItems(const TStrings* Source, const TStrings* List, TStrings* Dest,
                                     bool DoClear)
{
    const TListUpdateScope update(Dest);
    ClearIf(Dest, DoClear);
    for (int i = 0; i < Source->Count(); ++i)
        if (List->IndexOf(Source->Get(i)) < 0) Dest->Add(Source->Get(i));
}

void TStringUtils::IncludeListItems(const TStrings* Source, TStrings* Dest)
{
    QList<int> missing;
    for (int i = 0; i < Source->Count(); ++i)
        if (Dest->IndexOf(Source->Get(i)) < 0) missing.append(i);
    const TListUpdateScope update(Dest);
    for (int i : missing)
        Dest->AddSlot(Source->Get(i), Source->GetSlot(i));
}

void TStringUtils::ExcludeListItems(const TStrings* Source, TStrings* Dest)
{
    QList<bool> taken(Dest->Count(), false);
    for (int s = 0; s < Source->Count(); ++s) {
        const QString text = Source->Get(s);
        for (int i = 0; i < Dest->Count(); ++i)
            if (!taken[i] && Dest->CompareStrings(Dest->Get(i), text) == 0) {
                taken[i] = true;
                break;
            }
    }
    const TListUpdateScope update(Dest);
    for (int i = Dest->Count() - 1; i >= 0; --i)
        if (taken[i]) Dest->Delete(i);
}

void TStringUtils::CollectListItems(const TStrings* Src, TStrings* Dst, const TRefIntBoolFunc& EnableFunc)
{
    const TListUpdateScope update(Dst);
    for (int i = 0; i < Src->Count(); ++i)
        if (!EnableFunc || EnableFunc(i)) Dst->AddSlot(Src->Get(i), Src->GetSlot(i));
}

void TStringUtils::CollectListItems(const TStrings* Src, TStrings* Dst, TConstMemBlock EnableBits)
{
    CollectListItems(Src, Dst, [EnableBits](int i) { return MaskBit(EnableBits, i); });
}

void TStringUtils::EnumListItems(const TStrings* Items, const TRefIntStrProc& Proc)
{
    if (!Proc) return;
    Proc(QString(), -Items->Count());
    for (int i = 0; i < Items->Count(); ++i)
        Proc(Items->Get(i), i);
}

QString TStringUtils::JoinListItems(const TStrings* Items, QChar Delim)
{
    return JoinArrayItems(Items->ToStringList(), Delim);
}

QString TStringUtils::JoinListItemsObj(const TStrings* Items, QChar Delim, QChar EquChar)
{
    TStringDynArray parts;
    for (int i = 0; i < Items->Count(); ++i)
        parts.append(Items->Get(i) + EquChar + QString::number(int(Items->IntObjects(i))));
    return JoinArrayItems(parts, Delim);
}
