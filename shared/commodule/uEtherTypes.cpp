#include "uEtherTypes.h"

#include "DynArrays.h"
#include "Format.h"
#include "SysUtils.h"
#include "TParseUtils.h"

#include <algorithm>

namespace uEtherTypes_impl {

constexpr int cMaxKey = 65535;

// Inserts Key into the ascending, unique list; returns its position.
int InsertSorted(std::vector<std::uint16_t>& Data, int Key)
{
    auto it = std::ranges::lower_bound(Data, std::uint16_t(Key));
    if (it == Data.end() || *it != Key)
        it = Data.insert(it, std::uint16_t(Key));
    return int(it - Data.begin());
}

} // namespace uEtherTypes_impl

// ---- TEtherNodeRange ----

std::vector<std::uint16_t> TEtherNodeRange::GetKeys() const
{
    std::vector<std::uint16_t> keys;
    for (int k = AMin; k <= AMax; ++k)
        keys.push_back(std::uint16_t(k));
    return keys;
}

void TEtherNodeRange::EnumKeysAndValues(int ID, const QString& Name, const TKeyValueRangeProc& Proc) const
{
    for (int k = AMin; k <= AMax; ++k)
        Proc(k, GetValue(k), Name, ID);
}

// ---- TEtherNodeRangeRec ----

int TEtherNodeRangeRec::AddRange(const QString& S, QChar Delim)
{
    using namespace uEtherTypes_impl;
    const TIntegerDynArray numbers = TParseUtils::ExtractIntegers(S, Delim);
    if (numbers.size() < 2)
        return -1;
    const int first = numbers[0];
    const int count = numbers[1];
    if (first < 0 || first > cMaxKey || count < 0 || first + count - 1 > cMaxKey || RangeIndex(first) >= 0)
        return -1;
    TEtherNodeRange range;
    range.AMin = first;
    range.SetCount(count);
    range.AStart = numbers.size() > 2 ? numbers[2] : 1;
    Ranges.push_back(range);
    return count;
}

int TEtherNodeRangeRec::RangeIndex(int Key) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Ranges[std::size_t(i)].InKeyRange(Key))
            return i;
    return -1;
}

int TEtherNodeRangeRec::ValueIndex(int Value) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Ranges[std::size_t(i)].InValueRange(Value))
            return i;
    return -1;
}

int TEtherNodeRangeRec::GetKey(int Value, int AIndex) const
{
    if (AIndex < 0)
        AIndex = ValueIndex(Value);
    if (AIndex < 0 || AIndex >= GetCount())
        return -1;
    return Ranges[std::size_t(AIndex)].GetKey(Value);
}

int TEtherNodeRangeRec::GetValue(int Key, int AIndex) const
{
    if (AIndex < 0)
        AIndex = RangeIndex(Key);
    if (AIndex < 0 || AIndex >= GetCount())
        return -1;
    return Ranges[std::size_t(AIndex)].GetValue(Key);
}

int TEtherNodeRangeRec::GetKeyCount(int AIndex) const
{
    return AIndex >= 0 && AIndex < GetCount() ? Ranges[std::size_t(AIndex)].GetCount() : 0;
}

void TEtherNodeRangeRec::SetKeyCount(int AIndex, int KeyCount)
{
    if (AIndex >= 0 && AIndex < GetCount())
        Ranges[std::size_t(AIndex)].SetCount(std::max(0, KeyCount));
}

int TEtherNodeRangeRec::TotalKeyCount() const
{
    int total = 0;
    for (const TEtherNodeRange& r : Ranges)
        total += std::max(0, r.GetCount());
    return total;
}

int TEtherNodeRangeRec::FindInfNum(int LineIdx) const
{
    if (LineIdx <= 0)
        return -1;
    for (const TEtherNodeRange& r : Ranges) {
        const int count = std::max(0, r.GetCount());
        if (LineIdx <= count)
            return r.AMin + LineIdx - 1;
        LineIdx -= count;
    }
    return -1;
}

int TEtherNodeRangeRec::AddKeyToData(int Key, int AIndex)
{
    if (AIndex < 0)
        AIndex = RangeIndex(Key);
    if (AIndex < 0 || AIndex >= GetCount() || !Ranges[std::size_t(AIndex)].InKeyRange(Key))
        return -1;
    return uEtherTypes_impl::InsertSorted(AData, Key);
}

bool TEtherNodeRangeRec::DelKeyFromData(int Key)
{
    auto it = std::ranges::find(AData, std::uint16_t(Key));
    if (Key < 0 || it == AData.end())
        return false;
    AData.erase(it);
    return true;
}

void TEtherNodeRangeRec::FillKeyData()
{
    AData.clear();
    for (const TEtherNodeRange& r : Ranges)
        for (int k = r.AMin; k <= r.AMax; ++k)
            AData.push_back(std::uint16_t(k));
    std::ranges::sort(AData);
    AData.erase(std::unique(AData.begin(), AData.end()), AData.end());
}

void TEtherNodeRangeRec::EnumDataItems(const TKeyIDProc& Proc) const
{
    for (std::uint16_t k : AData)
        Proc(k, AnID);
}

void TEtherNodeRangeRec::EnumDataItemsFull(const TKeyValueRangeProc& Proc) const
{
    for (std::uint16_t k : AData)
        Proc(k, GetValue(k), AName, AnID);
}

void TEtherNodeRangeRec::EnumKeysAndValues(int ID, const QString& Name, const TKeyValueRangeProc& Proc) const
{
    for (const TEtherNodeRange& r : Ranges)
        r.EnumKeysAndValues(ID, Name, Proc);
}

void TEtherNodeRangeRec::Clear()
{
    Ranges.clear();
    AnID = 0;
    AName.clear();
}

// ---- TEtherNodeRec ----

bool TEtherNodeRec::InRange(int Value)
{
    AValue = Value;
    return AMin <= Value && Value <= AMax;
}

bool TEtherNodeRec::Equal(const QString& Key, int Value) const
{
    return (Key.isEmpty() || Key == AKey) && Value == AValue;
}

void TEtherNodeRec::GetIDAndValue(std::uint16_t& ID, std::uint16_t& Value) const
{
    ID = std::uint16_t(AnID);
    Value = std::uint16_t(AValue);
}

int GetNodeRecIndexByNum(TEtherNodeRecArray& Nodes, int InfNum)
{
    for (std::size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i].InRange(InfNum))
            return int(i);
    return -1;
}

int GetNodeRecIndexByKey(const TEtherNodeRecArray& Nodes, const QString& Key)
{
    for (std::size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i].AKey == Key)
            return int(i);
    return -1;
}

// ---- TEtherNodeKeyRangeRecs ----

TEtherNodeRangeRec* TEtherNodeKeyRangeRecs::AddRangeRec(const QString& Name, int ID)
{
    if (IndexOfName(Name) >= 0)
        return nullptr;
    TEtherNodeRangeRec rec;
    rec.AName = Name;
    rec.AnID = std::uint16_t(ID);
    Recs.push_back(std::move(rec));
    return &Recs.back();
}

int TEtherNodeKeyRangeRecs::IndexOfName(const QString& Name) const
{
    for (std::size_t i = 0; i < Recs.size(); ++i)
        if (Recs[i].AName == Name)
            return int(i);
    return -1;
}

QString TEtherNodeKeyRangeRecs::GetRecName(int AIndex) const
{
    return AIndex >= 0 && AIndex < RangeRecCount() ? Recs[std::size_t(AIndex)].AName : QString();
}

TEtherNodeRangeRec* TEtherNodeKeyRangeRecs::GetNodeRangeRec(const QString& Name)
{
    const int i = IndexOfName(Name);
    return i < 0 ? nullptr : &Recs[std::size_t(i)];
}

const TEtherNodeRangeRec* TEtherNodeKeyRangeRecs::GetNodeRangeRec(const QString& Name) const
{
    const int i = IndexOfName(Name);
    return i < 0 ? nullptr : &Recs[std::size_t(i)];
}

int TEtherNodeKeyRangeRecs::GetKeyCount(int AIndex) const
{
    return AIndex >= 0 && AIndex < RangeRecCount() ? Recs[std::size_t(AIndex)].TotalKeyCount() : 0;
}

void TEtherNodeKeyRangeRecs::RemoveRec(int AIndex)
{
    if (AIndex >= 0 && AIndex < RangeRecCount())
        Recs.erase(Recs.begin() + AIndex);
}

void TEtherNodeKeyRangeRecs::Pack()
{
    std::erase_if(Recs, [](const TEtherNodeRangeRec& r) { return r.TotalKeyCount() == 0; });
}

int TEtherNodeKeyRangeRecs::FindInfNum(const QString& Name, int LineIdx) const
{
    const TEtherNodeRangeRec* rec = GetNodeRangeRec(Name);
    return rec ? rec->FindInfNum(LineIdx) : -1;
}

std::vector<std::uint16_t> TEtherNodeKeyRangeRecs::GetKeyData(const QString& Name) const
{
    const TEtherNodeRangeRec* rec = GetNodeRangeRec(Name);
    return rec ? rec->AData : std::vector<std::uint16_t>{};
}

int TEtherNodeKeyRangeRecs::ClearKeyData(const QString& Name)
{
    const int i = IndexOfName(Name);
    if (i >= 0)
        Recs[std::size_t(i)].ClearKeyData();
    return i;
}

int TEtherNodeKeyRangeRecs::FillKeyData(const QString& Name)
{
    const int i = IndexOfName(Name);
    if (i >= 0)
        Recs[std::size_t(i)].FillKeyData();
    return i;
}

void TEtherNodeKeyRangeRecs::AddKeyToData(int Key, const QString& Name)
{
    for (TEtherNodeRangeRec& rec : Recs)
        if ((Name.isEmpty() || rec.AName == Name) && rec.AddKeyToData(Key) >= 0)
            return;
}

int TEtherNodeKeyRangeRecs::RemoveKeyFromData(int Key, const QString& Name)
{
    const int i = IndexOfName(Name);
    if (i >= 0)
        Recs[std::size_t(i)].DelKeyFromData(Key);
    return i;
}

bool TEtherNodeKeyRangeRecs::FindAndExportNodeRec(int Key, TEtherNodeRec* NodeRec, const QString& Name, bool AddKey)
{
    if (!Name.isEmpty() && IndexOfName(Name) < 0)
        return false;
    for (TEtherNodeRangeRec& rec : Recs) {
        if (!Name.isEmpty() && rec.AName != Name)
            continue;
        const int r = rec.RangeIndex(Key);
        if (r < 0)
            continue;
        if (AddKey)
            rec.AddKeyToData(Key, r);
        if (!NodeRec)
            return false;
        const TEtherNodeRange& range = rec.Ranges[std::size_t(r)];
        NodeRec->AKey = rec.AName;
        NodeRec->AMin = range.AMin;
        NodeRec->AMax = range.AMax;
        NodeRec->AStart = range.AStart;
        NodeRec->AValue = Key;
        NodeRec->AnID = rec.AnID;
        return true;
    }
    return false;
}

bool TEtherNodeKeyRangeRecs::FindAndExportCellData(int Key, TEtherCellData& CellData) const
{
    for (const TEtherNodeRangeRec& rec : Recs) {
        const int r = rec.RangeIndex(Key);
        if (r >= 0) {
            CellData.AText = rec.AName;
            CellData.AIndex = rec.GetValue(Key, r);
            return true;
        }
    }
    return false;
}

bool TEtherNodeKeyRangeRecs::FindRecAndRangeIndex(int Key, int& RecIdx, int& RangeIdx, const TRangeRecProc& Proc)
{
    for (std::size_t i = 0; i < Recs.size(); ++i) {
        const int r = Recs[i].RangeIndex(Key);
        if (r >= 0) {
            RecIdx = int(i);
            RangeIdx = r;
            if (Proc)
                Proc(Recs[i], r);
            return true;
        }
    }
    return false;
}

void TEtherNodeKeyRangeRecs::EnumNames(const TNameProc& Proc) const
{
    for (const TEtherNodeRangeRec& rec : Recs)
        Proc(rec.AName);
}

void TEtherNodeKeyRangeRecs::EnumDataItems(const TKeyIDProc& Proc) const
{
    for (const TEtherNodeRangeRec& rec : Recs)
        rec.EnumDataItems(Proc);
}

void TEtherNodeKeyRangeRecs::EnumDataItemsFull(const TKeyValueRangeProc& Proc) const
{
    for (const TEtherNodeRangeRec& rec : Recs)
        rec.EnumDataItemsFull(Proc);
}

void TEtherNodeKeyRangeRecs::EnumKeysAndValues(const TKeyValueRangeProc& Proc) const
{
    for (const TEtherNodeRangeRec& rec : Recs) {
        Proc(0, 0, rec.AName, rec.AnID);
        rec.EnumKeysAndValues(rec.AnID, rec.AName, Proc);
    }
}

// ---- TConvertHintRec ----

TConvertHintRec::TConvertHintRec(const QString& S, const QString& ADelim, QChar Sep)
{
    if (S.trimmed().isEmpty())
        return;
    QStringList tokens = TParseUtils::ExtractTokens(S, Sep);
    for (QString& t : tokens)
        t = t.trimmed();
    Delim = ADelim;
    fmt = tokens.value(0);
    if (!fmt.contains(QLatin1Char('%'))) {
        Count = -1;
        return;
    }
    Count = tokens.size() == 1 ? 1 : StrToInt(tokens[1]);
    if (tokens.size() > 2)
        Brackets = tokens[2];
}

QString TConvertHintRec::Convert(int Index) const
{
    QStringList parts;
    for (int i = 0; i < Count; ++i)
        parts << Format(fmt, {Index * Count + i + 1});
    QString result = parts.join(Delim);
    if (!result.isEmpty() && Brackets.size() == 1)
        result = Brackets + result + Brackets;
    else if (!result.isEmpty() && Brackets.size() >= 2)
        result = Brackets.left(1) + result + Brackets.mid(1, 1);
    return result;
}
