/*
 * Decodes raw register bytes by kind and type name, and splits the bytes of a structure into a
 * list of texts. DataToValue lets its handler decide first and then passes the bytes to the named
 * type. The structure routine sorts the items by offset, cuts out the bytes of each and, except
 * for bit-name items, comes back through DataToValue. Structure items point at type items, so
 * structures are destroyed and cleared before the types, and TypeItemRemoving resets the pointers
 * to a type item that goes away.
 */
#include "TMBTypeInfo.h"

#include "SysUtils.h"
#include "TMBLib.h"

#include <algorithm>

namespace {

const bool gTMBTypeInfoRegistered = [] {
    RegisterClass<TMBTypeInfo>();
    return true;
}();

// Every "|"-separated part of a text, each as one entry.
void AppendParts(QStringList& values, const QString& text)
{
    // split keeps empty parts: "a||b" adds three entries and an empty text adds one, so an item
    // always leaves at least one entry.
    values << text.split(u'|');
}

} // namespace

// ---------------------------------------------------------------- TMBRegTypeStructurs

bool TMBRegTypeStructurs::StructureOrderLess(const TMBRegTypeStructure* a, const TMBRegTypeStructure* b)
{
    // The sign is ignored at first: offsets 4, -2 and 0 sort as 0, -2, 4.
    const int absA = std::abs(int(a->Offset));
    const int absB = std::abs(int(b->Offset));
    if (absA != absB) return absA < absB;
    const bool negA = a->Offset < 0;
    const bool negB = b->Offset < 0;
    // At the same distance a non-negative offset comes before a negative one, and two negative
    // ones go by size. Two equal non-negative offsets compare as equal.
    if (negA && negB) return a->Size < b->Size;
    return !negA && negB;
}

TMBRegTypeStructure* TMBRegTypeStructurs::GetItemByName(const QString& Name,
                                                        const QString& StructurName) const
{
    // Both names must match exactly, case included, and the first match in collection order is
    // returned.
    for (const auto& item : *this)
        if (item->Name() == Name && item->StructurName == StructurName) return item.get();
    return nullptr;
}

void TMBRegTypeStructurs::SetItemByName(const QString& Name, const QString& StructurName,
                                        const TMBRegTypeStructure& Item)
{
    if (TMBRegTypeStructure* target = GetItemByName(Name, StructurName)) target->Assign(Item);
}

TMBRegTypeStructureArray TMBRegTypeStructurs::ItemsByStructurName(const QString& StructurName) const
{
    TMBRegTypeStructureArray items;
    for (const auto& item : *this)
        if (item->StructurName == StructurName) items << item.get();
    // The stable sort keeps items that compare equal in collection order. The array holds pointers
    // to items the collection still owns.
    std::stable_sort(items.begin(), items.end(), StructureOrderLess);
    return items;
}

TMBRegTypeStructureArray TMBRegTypeStructurs::ItemsByStructurCode(std::int32_t Code) const
{
    TMBRegTypeStructureArray items;
    for (const auto& item : *this)
        if (item->Code == Code) items << item.get();
    std::stable_sort(items.begin(), items.end(), StructureOrderLess);
    return items;
}

void TMBRegTypeStructurs::ValuesByStructurName(const QString& StructurName, const TBytes& Data,
                                               TMBTypeInfo* TypeInfo,
                                               const TOnStructurDataToValue& OnDataToValue,
                                               QStringList& Values)
{
    ValuesByStructurNameEx(StructurName, Data, TypeInfo, OnDataToValue, QString(), Values);
}

void TMBRegTypeStructurs::ValuesByStructurNameEx(const QString& StructurName, const TBytes& Data,
                                                 TMBTypeInfo* TypeInfo,
                                                 const TOnStructurDataToValue& OnDataToValue,
                                                 const QString& FirstItemName, QStringList& Values)
{
    const TMBRegTypeStructureArray items = ItemsByStructurName(StructurName);
    if (Data.isEmpty() || items.isEmpty()) return;
    // The data must end exactly where the last sorted item ends: items at 0 with size 2 and at 2
    // with size 4 need 6 bytes. Values is cleared only after this test, so a refused call leaves
    // the caller's list as it was.
    if (Data.size() != qsizetype(items.last()->Offset) + items.last()->Size) return;
    Values.clear();
    bool started = FirstItemName.isEmpty();
    for (TMBRegTypeStructure* item : items) {
        // Items before FirstItemName are skipped without an entry; if no item has that name,
        // Values ends up empty.
        if (!started && item->Name() != FirstItemName) continue;
        started = true;
        // Offsets are signed and only the last item was checked against the data.
        if (item->Offset < 0 || qsizetype(item->Offset) + item->Size > Data.size()) {
            // The empty entry holds the item's place, so that the entries after it do not move up.
            Values << QString();
            continue;
        }
        const TBytes bytes = Data.mid(item->Offset, item->Size);
        // The caller's handler has the first say; the normal decoding below runs only if it leaves
        // done false.
        if (OnDataToValue) {
            bool done = false;
            const TRegValue v = OnDataToValue(this, item, bytes, Data, done);
            if (done) {
                AppendParts(Values, v.Srt);
                continue;
            }
        }
        if (!TypeInfo) {
            Values << QString();
        } else if (item->RegType() == rtBin) {
            // The bit-name type is called directly, so TypeInfo's own OnDataToValue handler is not
            // asked for these items. Its text can yield several entries, one for each part.
            const TMBRegTypeBin* bin = TypeInfo->TypeBins()->GetItemByName(item->RegTypeName);
            if (bin)
                AppendParts(Values, bin->DataToValue(bytes).Srt);
            else
                Values << QString();
        } else {
            Values << TypeInfo->DataToValue(item->RegType(), item->RegTypeName, bytes, item->Name(), -1).Srt;
        }
    }
}

int IndexOfRegTypeItem(const TMBRegTypeStructureArray& Items, const QString& Name)
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i]->Name() == Name) return i;
    return -1;
}

// ---------------------------------------------------------------- TMBTypeInfo

void TypeItemRemoving(TMBTypeInfo* Owner, const TMBRegTypeColItem* Item)
{
    // fTypeStructurs is null once the destructor has reset it, and then no structure item is left
    // to update.
    if (!Owner || !Owner->fTypeStructurs) return;
    for (const auto& structure : *Owner->fTypeStructurs)
        if (structure->MBRegTypeItem == Item) structure->MBRegTypeItem = nullptr;
}

TMBTypeInfo::TMBTypeInfo(QObject* AOwner)
    : TComponent(AOwner), fTypeLists(std::make_unique<TMBRegTypeLists>(this)),
      fTypeBins(std::make_unique<TMBRegTypeBins>(this)),
      fTypeNumbers(std::make_unique<TMBRegTypeNumbers>(this)),
      fTypeStructurs(std::make_unique<TMBRegTypeStructurs>(this))
{}

TMBTypeInfo::~TMBTypeInfo()
{
    // Structures go first because their items hold plain pointers into the other three
    // collections.
    fTypeStructurs.reset();
    fTypeNumbers.reset();
    fTypeBins.reset();
    fTypeLists.reset();
}

TRegValue TMBTypeInfo::DataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                   const QString& RegName, int) const
{
    if (OnDataToValue) {
        bool done = false;
        TRegValue v = OnDataToValue(RegType, TypeName, Data, done, RegName);
        // A value returned without done set is discarded, and decoding goes on by kind.
        if (done) return v;
    }
    switch (RegType) {
    case rtNone:
        return OnNoneType ? OnNoneType(RegName, Data) : TRegValue{};
    case rtList:
        if (const auto* type = fTypeLists->GetItemByName(TypeName)) return type->DataToValue(Data);
        return {};
    case rtBin:
        if (const auto* type = fTypeBins->GetItemByName(TypeName)) return type->DataToValue(Data);
        return {};
    case rtNum:
        if (const auto* type = fTypeNumbers->GetItemByName(TypeName)) return type->DataToValue(Data);
        return {};
    case rtStr: {
        TRegValue v;
        v.Srt = Trim(TMBLib::ByteArToStr(Data));
        return v;
    }
    case rtStructur: {
        // Unlike every other decoder, the least significant byte comes first here.
        TRegValue v;
        // More than four bytes do not fit the 32-bit result, so the value is returned empty.
        if (Data.size() > 4) return v;
        std::uint32_t n = 0;
        // Starting at the last byte makes the first one least significant: bytes 34 12 (hex) give
        // 0x1234, which is 4660. No data at all gives 0.
        for (qsizetype i = Data.size() - 1; i >= 0; --i)
            n = (n << 8) | std::uint8_t(Data[i]);
        // Only a full four bytes can turn negative: FF FF FF FF becomes -1, while FF FF stays
        // 65535.
        v.Int = std::int32_t(n);
        v.Srt = QString::number(v.Int);
        return v;
    }
    default:
        return {};
    }
}

QString TMBTypeInfo::ConstraintStr(TRegType RegType, const QString& TypeName) const
{
    const TMBRegTypeColItem* type = nullptr;
    switch (RegType) {
    case rtList:
        type = fTypeLists->GetItemByName(TypeName);
        break;
    case rtBin:
        type = fTypeBins->GetItemByName(TypeName);
        break;
    case rtNum:
        type = fTypeNumbers->GetItemByName(TypeName);
        break;
    default:
        break;
    }
    // type stays null both for a kind without constraints and for a name that was not found.
    return type ? type->ConstraintStr() : QString();
}

void TMBTypeInfo::ClearAllDataType()
{
    fTypeStructurs->Clear();
    fTypeLists->Clear();
    fTypeBins->Clear();
    fTypeNumbers->Clear();
}

void TMBTypeInfo::Assign(const TMBTypeInfo& Source)
{
    fTypeLists->Assign(*Source.fTypeLists);
    fTypeBins->Assign(*Source.fTypeBins);
    fTypeNumbers->Assign(*Source.fTypeNumbers);
}
