#include "uMBStructurDataSet.h"

#include "Exception.h"
#include "MBRegTypeItems.h"
#include "SysUtils.h"
#include "TField.h"
#include "TMBLib.h"
#include "TMBTypeInfo.h"

TMBStructurDataSet::TMBStructurDataSet(QObject* AOwner) : TFDMemTable(AOwner) {}

TMBStructurDataSet::~TMBStructurDataSet() = default;

TMBTypeInfo* TMBStructurDataSet::MBTypeInfo() const
{
    return fMBTypeInfo.data();
}

void TMBStructurDataSet::SetMBTypeInfo(TMBTypeInfo* Value)
{
    fMBTypeInfo = Value;
}

void TMBStructurDataSet::AddColumn(const QString& Name, int Size, const QString& Caption,
                                   TMBRegTypeStructure* Item, int BitNumber)
{
    TFieldDefs::TFieldDef def{Name, ftWideString, Size};
    if (OnAddFieldDef) OnAddFieldDef(def);
    FieldDefs().Add(def.Name, def.DataType, def.Size);
    TMBFieldInfo info;
    info.FieldName = def.Name;
    info.Caption = Caption;
    info.StructurItem = Item;
    info.BitNumber = BitNumber;
    fFieldInfoAr.push_back(info);
    fItemNames.append(Item->Name());
}

void TMBStructurDataSet::CreateMemTableByStructurName()
{
    if (!fMBTypeInfo || fStructurName.isEmpty()) return;
    fFieldInfoAr.clear();
    fItemNames.clear();
    fColumnsOf = fStructurName;
    const TMBRegTypeStructureArray items = fMBTypeInfo->TypeStructurs()->ItemsByStructurName(fStructurName);
    if (items.isEmpty())
        throw Exception(QStringLiteral("Structure %1 is not found in data base").arg(fStructurName));
    for (TMBRegTypeStructure* item : items) {
        if (item->RegType() == rtBin) {
            const auto* bin = dynamic_cast<const TMBRegTypeBin*>(item->MBRegTypeItem);
            if (!bin) return;
            const TTypeDictionary& words = bin->Dictionary();
            for (int i = 0; i < words.Count(); ++i) {
                const QString key = words.Names(i);
                const int bit = StrToInt(key);
                AddColumn(QStringLiteral("%1[%2]").arg(item->Name(), key), fBinDataSize, bin->GetBitName(bit),
                          item, bit);
            }
        } else if (item->RegType() == rtNone && item->Name().startsWith(u'_')) {
            continue;
        } else {
            AddColumn(item->Name(), fDataSize, item->Caption, item, -1);
        }
    }
    CreateDataSet();
    // Tables and grids head each column with its item's caption, centred.
    for (const TMBFieldInfo& info : fFieldInfoAr)
        if (TField* field = FindField(info.FieldName)) {
            field->SetDisplayLabel(info.Caption);
            field->SetAlignment(Qt::AlignHCenter);
        }
    if (OnAddFieldObj)
        for (const TMBFieldInfo& info : fFieldInfoAr)
            if (TField* field = FindField(info.FieldName)) OnAddFieldObj(field);
}

QString TMBStructurDataSet::BitText(const TMBFieldInfo& Info, const TBytes& Part) const
{
    // A record cut short by the device has no such bit.
    if (Info.BitNumber >= Part.size() * 8) return QStringLiteral("-");
    const bool bit = TMBLib::BitFromAr(Part, Info.BitNumber, fHiFirst);
    if (fBoolValAs10) return bit ? QStringLiteral("1") : QStringLiteral("0");
    const auto* bin = dynamic_cast<const TMBRegTypeBin*>(Info.StructurItem->MBRegTypeItem);
    return bin ? bin->GetValue(Info.BitNumber, bit) : QString();
}

QString TMBStructurDataSet::ItemText(TMBFieldInfo& Info, const TBytes& Part, const TBytes& Data)
{
    bool done = false;
    if (OnDataToValue) Info.Value = OnDataToValue(this, Info.StructurItem, Part, Data, done);
    if (!done) Info.Value = Info.StructurItem->DataToValue(Part);
    return Info.Value.Srt.isEmpty() ? QStringLiteral("-") : Info.Value.Srt;
}

TBytes TMBStructurDataSet::ItemBytes(const TMBRegTypeStructure& Item, const TBytes& Data) const
{
    if (!fOffsetsInBits) return Data.mid(Item.Offset, Item.Size);
    const int first = Item.Offset / 8;
    const int shift = Item.Offset % 8;
    if (shift == 0 && Item.Size % 8 == 0) return Data.mid(first, Item.Size / 8);
    // A field inside one byte; one reaching into the next byte is not a layout the relays use.
    if (first >= Data.size() || shift + Item.Size > 8) return {};
    const int mask = (1 << Item.Size) - 1;
    return TBytes(1, char((std::uint8_t(Data[first]) >> shift) & mask));
}

void TMBStructurDataSet::AppendData(const TBytes& Data)
{
    // The container frees a structure's items when it loads the structure again and when it goes
    // itself, so every record looks the items of its columns up anew.
    TMBRegTypeStructurs* structurs = fMBTypeInfo ? fMBTypeInfo->TypeStructurs() : nullptr;
    for (std::size_t i = 0; i < fFieldInfoAr.size(); ++i)
        fFieldInfoAr[i].StructurItem =
            structurs ? structurs->GetItemByName(fItemNames[qsizetype(i)], fColumnsOf) : nullptr;
    if (!structurs && !fFieldInfoAr.empty())
        throw Exception(QStringLiteral("Structure %1 is not found in data base").arg(fColumnsOf));
    for (TMBFieldInfo& info : fFieldInfoAr) {
        TMBRegTypeStructure* item = info.StructurItem;
        if (!item || item->Offset < 0) continue;
        const TBytes part = ItemBytes(*item, Data);
        TField* field = FindField(info.FieldName);
        if (!field) throw Exception(QStringLiteral("Field with name: %1 not in table").arg(info.FieldName));
        field->SetAsString(info.BitNumber >= 0 ? BitText(info, part) : ItemText(info, part, Data));
    }
}

void TMBStructurDataSet::AddData(const TBytes& Data)
{
    if (fFieldInfoAr.empty()) return;
    Append();
    try {
        AppendData(Data);
        Post();
    } catch (...) {
        // A record that cannot be decoded leaves no half-filled row behind.
        Cancel();
        throw;
    }
    if (OnAfterAddData) OnAfterAddData(this, Data);
}

int TMBStructurDataSet::FieldInfoIndexByName(const QString& FieldName) const
{
    for (std::size_t i = 0; i < fFieldInfoAr.size(); ++i)
        if (fFieldInfoAr[i].FieldName == FieldName) return int(i);
    return -1;
}

TMBFieldInfo TMBStructurDataSet::FieldInfoByName(const QString& FieldName) const
{
    const int i = FieldInfoIndexByName(FieldName);
    return i < 0 ? TMBFieldInfo{} : fFieldInfoAr[std::size_t(i)];
}

