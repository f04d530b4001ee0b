#include "uMem32TextBits.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TBitUtils.h"
#include "TRttiUtils.h"
#include "TStrings.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>

namespace uMem32TextBits_impl {

const TRttiField cTokenParamFields[] = {
    {"Template", &RttiTypes::String, offsetof(TTokenParamRec, Template)},
    {"TokenSizeStr", &RttiTypes::String, offsetof(TTokenParamRec, TokenSizeStr)},
    {"TokenValueStr", &RttiTypes::String, offsetof(TTokenParamRec, TokenValueStr)},
    {"TypeName", &RttiTypes::String, offsetof(TTokenParamRec, TypeName)},
};
const TRttiType cTokenParamType{
    .Kind = tkRecord, .Name = "TTokenParamRec", .Size = sizeof(TTokenParamRec), .Fields = cTokenParamFields};

const QString cNFBits = QStringLiteral("NFBits");
const QString cParams = QStringLiteral("Params");

// Trimmed of blanks and control characters, as the bit strings are written by hand at times.
QString TrimmedPart(const QString& S)
{
    int b = 0, e = int(S.size());
    while (b < e && S[b] <= u' ')
        ++b;
    while (e > b && S[e - 1] <= u' ')
        --e;
    return S.mid(b, e - b);
}

// Bits needed for the values 0 .. Count-1 (1 for a count of 1).
int CountWidth(int Count)
{
    int w = 1;
    while ((std::int64_t(1) << w) < Count)
        ++w;
    return w;
}

// Visits every index combination below the counts, index 0 varying fastest. False, visiting nothing,
// when the counts cannot be enumerated.
bool EnumIndexes(const TIntegerDynArray& Sizes, const TIntegerDynArray& Counts,
                 const std::function<void(const TIntegerDynArray& Indexes, int Offset)>& Visit)
{
    if (Counts.isEmpty() || Counts.size() != Sizes.size()) return false;
    int widths = 0;
    for (int c : Counts) {
        if (c < 1) return false;
        widths += CountWidth(c);
    }
    if (widths >= 32) return false;
    if (!Visit) return true;
    TIntegerDynArray indexes(Counts.size(), 0);
    const int n = int(Counts.size());
    for (;;) {
        Visit(indexes, CalcOffset(Sizes, indexes, n));
        int d = 0;
        while (d < n && ++indexes[d] >= Counts[d])
            indexes[d++] = 0;
        if (d == n) return true;
    }
}

} // namespace uMem32TextBits_impl

// --- TBitIndexRec ---

bool TBitIndexRec::GetBit(int Index) const
{
    return Index >= 0 && Index < cMaxBits && TBitUtils::GetBit(IdxData, Index);
}

void TBitIndexRec::AddIndex(int Index)
{
    if (Index >= 0 && Index < cMaxBits) TBitUtils::SetBit(IdxData, Index, true);
}

bool TBitIndexRec::BitIndexExists(int BitIndex, bool Value, bool UseBits) const
{
    if (!Value && !UseBits)
        return std::find(NotUsedData.begin(), NotUsedData.end(), BitIndex) != NotUsedData.end();
    return BitIndex >= 0 && BitIndex < Count && GetBit(BitIndex) == Value;
}

void TBitIndexRec::ForEach(bool Value, const std::function<void(int)>& Proc) const
{
    if (!Proc) return;
    if (!Value) {
        for (std::int32_t i : NotUsedData)
            Proc(i);
        return;
    }
    for (int i = 0; i < Count; ++i)
        if (GetBit(i)) Proc(i);
}

void TBitIndexRec::SetBitStr(const QString& BitStr)
{
    using uMem32TextBits_impl::TrimmedPart;
    const qsizetype eq = BitStr.indexOf(u'=');
    const QString countText = TrimmedPart(eq < 0 ? BitStr : BitStr.left(eq));
    const QString rest = eq < 0 ? QString() : BitStr.mid(eq + 1);
    const qsizetype bar = rest.indexOf(u'|');
    const QString valueText = TrimmedPart(bar < 0 ? rest : rest.left(bar));
    const QString listText = bar < 0 ? QString() : TrimmedPart(rest.mid(bar + 1));

    const int count = StrToInt(countText);
    const bool value = (StrToInt(valueText) & 0xFF) != 0;
    if (count < 0 || count > cMaxBits)
        throw Exception(QStringLiteral("TBitIndexRec.SetBitStr: Count %1 exceeds %2").arg(count).arg(cMaxBits),
                        ExceptionKind::Range);
    Count = std::uint16_t(count);
    IdxData.fill(value ? 0 : 0xFF);
    for (const QString& field : listText.split(u',', Qt::SkipEmptyParts)) {
        const QString f = TrimmedPart(field);
        if (f.isEmpty()) continue;
        const int index = StrToIntDef(f, 0);
        if (index >= 0 && index < count) TBitUtils::SetBit(IdxData, index, value);
    }
    NotUsedData.clear();
    for (int i = 0; i < count; ++i)
        if (!GetBit(i)) NotUsedData.push_back(i);
    NotUsedCount = std::int32_t(NotUsedData.size());
}

void TBitIndexRec::LoadFromBitStr(const QString& BitStr, int BitValue)
{
    SetBitStr(QStringLiteral("%1=%2|%3").arg(Count).arg(BitValue).arg(BitStr));
}

QString TBitIndexRec::GetBitStr(int BitValue) const
{
    QStringList list;
    for (int i = 0; i < Count; ++i)
        if (int(GetBit(i)) == (BitValue != 0 ? 1 : 0)) list << QString::number(i);
    return QStringLiteral("%1=%2|%3").arg(Count).arg(BitValue != 0 ? 1 : 0).arg(list.join(u','));
}

QString TBitIndexRec::GetAllBitStr() const
{
    if (Count == 0) return QStringLiteral("'");
    QStringList list;
    for (int i = 0; i < Count; ++i)
        list << QStringLiteral("%1:%2").arg(i).arg(int(GetBit(i)));
    return list.join(u',');
}

void TBitIndexRec::EnumAllBits(const std::function<void(int, bool)>& Proc) const
{
    if (!Proc) return;
    if (Count == 0) {
        Proc(-1, false);
        return;
    }
    for (int i = 0; i < Count; ++i)
        Proc(i, GetBit(i));
}

void TBitIndexRec::SetParams(const QString& Template, const QString& TokenSizeStr, const QString& TokenValueStr)
{
    Params.Template = Template;
    Params.TokenSizeStr = TokenSizeStr;
    Params.TokenValueStr = TokenValueStr;
}

void TBitIndexRec::LoadParams(TStrings* List)
{
    TRttiUtils::ProcessVariableWithList(&uMem32TextBits_impl::cTokenParamType, &Params, QString(), List, false, true,
                                        true);
}

void TBitIndexRec::SaveParams(TStrings* List)
{
    TRttiUtils::ProcessVariableWithList(&uMem32TextBits_impl::cTokenParamType, &Params, QString(), List, false, true,
                                        false);
}

// --- TAny32Bits ---

TBitIndexRec* TAny32Bits::CreateBitRec(std::int32_t Key, int BitCount)
{
    if (BitCount > TBitIndexRec::cMaxBits || BitCount < 0) return nullptr;
    TAny32BitRec* entry = Insert(Key);
    if (!entry->Rec) entry->Rec = std::make_unique<TBitIndexRec>();
    entry->Rec->Count = std::uint16_t(BitCount);
    return entry->Rec.get();
}

TBitIndexRec* TAny32Bits::BitRec(std::int32_t Key)
{
    TAny32BitRec* entry = LookFor(Key);
    return entry ? entry->Rec.get() : nullptr;
}

void TAny32Bits::AddBit(std::int32_t Key, int BitIndex)
{
    TBitIndexRec* rec = BitRec(Key);
    if (rec && BitIndex < rec->Count) rec->AddIndex(BitIndex);
}

bool TAny32Bits::BitIndexExists(std::int32_t Key, int BitIndex, bool Value, bool UseBits)
{
    const TBitIndexRec* rec = BitRec(Key);
    return rec && rec->BitIndexExists(BitIndex, Value, UseBits);
}

void TAny32Bits::ForEachKey(const std::function<void(std::int32_t Key, TBitIndexRec* Rec)>& Proc)
{
    if (!Proc) return;
    for (TAny32BitRec& entry : FRecs)
        Proc(entry.Key, entry.Rec.get());
}

// --- TAny32TextBits ---

void TAny32TextBits::LoadSet(TQueryList& Set, bool SkipWithoutBits)
{
    Clear();
    for (int i = 0; i < Set.Count(); ++i) {
        TQueryList* item = Set.GetDataList(i);
        if (!item || item->Count() == 0) continue;
        const QString keyText = Set.Strings(i);
        const QString bits = item->GetValueByKey(uMem32TextBits_impl::cNFBits, QString());
        if (SkipWithoutBits && bits.isEmpty()) continue;
        TBitIndexRec* rec = CreateBitRec(StrToInt(keyText.trimmed()), TBitIndexRec::cMaxBits);
        if (bits.isEmpty()) continue;
        rec->SetBitStr(bits);
        TQueryList* params = item->GetItemList(uMem32TextBits_impl::cParams);
        if (!params)
            throw Exception(QStringLiteral("TAny32TextBits.LoadFromStr: Failed to read params for Key ") + keyText);
        rec->LoadParams(params);
    }
}

void TAny32TextBits::LoadFromStr(const QString& S)
{
    TQueryList set;
    set.ImportFromStrWithTabs(S, false);
    LoadSet(set, false);
}

void TAny32TextBits::LoadFromList(TStrings* List)
{
    TQueryList set;
    if (List) set.ImportFromListWithTabs(*List, false);
    LoadSet(set, true);
}

void TAny32TextBits::SaveSet(TQueryList& Set, const std::function<void(TQueryList*)>& ChildProc)
{
    for (TAny32BitRec& entry : FRecs) {
        TQueryList* item = Set.FindItemList(QString::number(entry.Key), true);
        item->SetValueByKey(uMem32TextBits_impl::cNFBits, entry.Rec->GetBitStr(0));
        entry.Rec->SaveParams(item->FindItemList(uMem32TextBits_impl::cParams, true));
        if (ChildProc) ChildProc(item);
    }
}

QString TAny32TextBits::SaveToStr()
{
    TQueryList set;
    SaveSet(set, {});
    return set.GetTextWithTabs();
}

void TAny32TextBits::SaveToList(TStrings* List, const std::function<void(TQueryList* KeyList)>& ChildProc)
{
    if (!List) return;
    TQueryList set;
    SaveSet(set, ChildProc);
    List->Clear();
    set.ExportToListWithTabs(*List);
}

// --- TMem32TextBits ---

void TMem32TextBits::Init()
{
    fLastKey = -1;
    fLastValue = -1;
}

void TMem32TextBits::LoadFromList(TStrings* List)
{
    TAny32TextBits::LoadFromList(List);
    FillOffsets();
}

void TMem32TextBits::FillOffsets()
{
    fOffsetDic.Clear();
    fOffsetList.Clear();
    for (TAny32BitRec& entry : FRecs) {
        TIntegerDynArray offsets;
        if (!CalcOffsets(offsets, entry.Rec->Params)) offsets = {0};
        TAny32OffsetsRec* rec = fOffsetList.Insert(entry.Key);
        rec->Offsets.clear();
        for (int offset : offsets) {
            const std::int64_t absolute = std::int64_t(entry.Key) + offset;
            if (absolute < INT32_MIN || absolute > INT32_MAX) continue;
            bool inserted = false;
            // The structure with the lower key keeps an offset two structures share.
            TAny32KeyValueRec* at = fOffsetDic.Insert(std::int32_t(absolute), &inserted);
            if (inserted) at->Value = entry.Key;
            rec->Offsets.push_back(offset);
        }
    }
}

bool TMem32TextBits::BitIndexExists(std::int32_t Key, int BitIndex, bool Value, bool UseBits)
{
    std::int32_t structure = -1;
    if (Key == fLastKey && fLastValue >= 0) {
        structure = fLastValue;
    } else if (const TAny32KeyValueRec* at = fOffsetDic.LookFor(Key)) {
        fLastKey = Key;
        fLastValue = at->Value;
        structure = at->Value;
    }
    return structure >= 0 && TAny32TextBits::BitIndexExists(structure, BitIndex, Value, UseBits);
}

void TMem32TextBits::EnumBitsByKey(std::int32_t Key, const std::function<void(int, bool)>& Proc)
{
    if (const TBitIndexRec* rec = BitRec(Key)) rec->EnumAllBits(Proc);
}

int TMem32TextBits::ZeroBits(TMemBlock Image)
{
    int skipped = 0;
    for (int i = 0; i < fOffsetList.Count(); ++i) {
        const TAny32OffsetsRec& entry = fOffsetList.Items(i);
        const TBitIndexRec* rec = BitRec(entry.Key);
        if (!rec) continue;
        const std::int64_t bytes = (rec->Count + 7) / 8;
        for (int offset : entry.Offsets) {
            const std::int64_t start = std::int64_t(entry.Key) + offset;
            if (start < 0 || start + bytes > std::int64_t(Image.size())) {
                ++skipped;
                continue;
            }
            const TMemBlock instance = Image.subspan(size_t(start), size_t(bytes));
            for (std::int32_t bit : rec->NotUsedData)
                TBitUtils::SetBit(instance, bit, false);
        }
    }
    return skipped;
}

void TMem32TextBits::ExportOffsetList(TStrings* List)
{
    if (!List) return;
    TQueryList text;
    for (int i = 0; i < fOffsetList.Count(); ++i) {
        const TAny32OffsetsRec& entry = fOffsetList.Items(i);
        QStringList offsets;
        for (int offset : entry.Offsets)
            offsets << QString::number(offset);
        text.FindItemList(QString::number(entry.Key), true)->SetValueByKey(QStringLiteral("Offsets"), offsets.join(u','));
    }
    List->Clear();
    text.ExportToListWithTabs(*List);
}

bool TMem32TextBits::EnumOffsetsBySizesAndCounts(const TIntegerDynArray& Sizes, const TIntegerDynArray& Counts,
                                                 const TOffsetsProc& Proc)
{
    return uMem32TextBits_impl::EnumIndexes(Sizes, Counts, [&](const TIntegerDynArray& Indexes, int Offset) {
        if (Proc) Proc(Sizes, Indexes, Offset, int(Sizes.size()));
    });
}

// --- offsets ---

int CalcOffset(const TIntegerDynArray& Sizes, const TIntegerDynArray& Indexes, int Count)
{
    std::int64_t sum = 0;
    const int n = std::min({Count, int(Sizes.size()), int(Indexes.size())});
    for (int i = 0; i < n; ++i)
        sum += std::int64_t(Sizes[i]) * Indexes[i];
    return int(sum);
}

bool CalcOffsetsByIndexes(TIntegerDynArray& Offsets, const TIntegerDynArray& Sizes, const TIntegerDynArray& Counts)
{
    Offsets.clear();
    if (!uMem32TextBits_impl::EnumIndexes(Sizes, Counts, {})) return false;
    // The same combinations as the enumeration, with the offset kept running instead of summed anew.
    // The dimension with the largest size varies slowest, so a usual layout (each size covering the
    // dimensions below it) comes out ascending and needs no sorting.
    const qsizetype n = Counts.size();
    std::vector<qsizetype> order(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return Sizes[a] < Sizes[b]; });
    std::int64_t total = 1;
    for (int c : Counts)
        total *= c;
    std::vector<int> all;
    all.reserve(size_t(total));
    std::vector<int> indexes(size_t(n), 0);
    std::int64_t offset = 0;
    for (;;) {
        all.push_back(int(offset));
        qsizetype k = 0;
        for (; k < n; ++k) {
            const qsizetype d = order[size_t(k)];
            if (++indexes[size_t(d)] < Counts[d]) {
                offset += Sizes[d];
                break;
            }
            offset -= std::int64_t(Sizes[d]) * (Counts[d] - 1);
            indexes[size_t(d)] = 0;
        }
        if (k == n) break;
    }
    if (!std::is_sorted(all.begin(), all.end()))     std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    Offsets = TIntegerDynArray(all.begin(), all.end());
    return true;
}

bool CalcOffsets(TIntegerDynArray& Offsets, const TTokenParamRec& Params)
{
    Offsets.clear();
    if (Params.TokenValueStr.trimmed().isEmpty()) return false;
    TIntegerDynArray counts;
    for (const QString& c : Params.TokenValueStr.split(u'|'))
        counts.append(StrToIntDef(c.trimmed(), 0));
    const QStringList tokens = Params.TokenSizeStr.split(u'|');
    if (tokens.size() != counts.size()) throw Exception(QStringLiteral("CalcOffsets: Failed to Calc Offset"));
    TIntegerDynArray sizes;
    for (const QString& token : tokens) {
        const qsizetype eq = token.indexOf(u'=');
        const QString size = eq < 0 || eq + 1 >= token.size() ? token : token.mid(eq + 1);
        sizes.append(StrToInt(size.trimmed()));
    }
    return CalcOffsetsByIndexes(Offsets, sizes, counts);
}
