#pragma once

#include "DynArrays.h"
#include "MBRegTypes.h"
#include "TFDMemTable.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TField;
class TMBRegTypeStructure;
class TMBStructurDataSet;
class TMBTypeInfo;

// One column of a structure table: a whole structure item, or one bit of a bit-field item.
struct TMBFieldInfo
{
    QString FieldName;
    QString Caption;
    TMBRegTypeStructure* StructurItem = nullptr; // not owned
    int BitNumber = -1;                          // -1: the whole item
    TRegValue Value;                             // the item's value in the last record added
};

// May take over decoding an item: ItemData holds the item's bytes, Data the whole record; setting
// Done makes the returned value the item's value.
using TOnStructurDataSetToValue =
    std::function<TRegValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                            const TBytes& ItemData, const TBytes& Data, bool& Done)>;
using TOnAddData = std::function<void(TMBStructurDataSet* Sender, const TBytes& Data)>;
using TOnAddFieldDef = std::function<void(TFieldDefs::TFieldDef& FieldDef)>;
using TOnAddFieldObj = std::function<void(TField* Field)>;

// An in-memory table whose columns are the items of one structure type and whose rows are records
// decoded from raw bytes (device logs and journals). Set MBTypeInfo and StructurName, build the table
// once with CreateMemTableByStructurName, then add one row per record.
class TMBStructurDataSet : public TFDMemTable
{
    Q_OBJECT
    Q_PROPERTY(QString StructurName READ StructurName WRITE SetStructurName)
    Q_PROPERTY(bool BoolValAs10 READ BoolValAs10 WRITE SetBoolValAs10)
    Q_PROPERTY(int BinDataSize READ BinDataSize WRITE SetBinDataSize)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(bool HiFirst READ HiFirst WRITE SetHiFirst)

public:
    explicit TMBStructurDataSet(QObject* AOwner = nullptr);
    ~TMBStructurDataSet() override;

    // Not owned; reads nullptr once the container is gone.
    TMBTypeInfo* MBTypeInfo() const;
    void SetMBTypeInfo(TMBTypeInfo* Value);
    const QString& StructurName() const { return fStructurName; }
    void SetStructurName(const QString& Value) { fStructurName = Value; }
    const std::vector<TMBFieldInfo>& FieldInfoAr() const { return fFieldInfoAr; }
    // Bit columns show "1" and "0" rather than the bit's value words.
    bool BoolValAs10() const { return fBoolValAs10; }
    void SetBoolValAs10(bool Value) { fBoolValAs10 = Value; }
    int BinDataSize() const { return fBinDataSize; }
    void SetBinDataSize(int Value) { fBinDataSize = std::uint8_t(qBound(0, Value, 255)); }
    int DataSize() const { return fDataSize; }
    void SetDataSize(int Value) { fDataSize = std::uint8_t(qBound(0, Value, 255)); }
    // Bit numbering of bit-field items: with HiFirst, bit 0 is the lowest bit of the item's last byte.
    bool HiFirst() const { return fHiFirst; }
    void SetHiFirst(bool Value) { fHiFirst = Value; }
    // Item offsets and sizes counted in bits, as some models' databases keep them: an item on whole
    // bytes gets those bytes, an item inside one byte that byte's bits shifted down to bit 0.
    bool OffsetsInBits() const { return fOffsetsInBits; }
    void SetOffsetsInBits(bool Value) { fOffsetsInBits = Value; }
    // The bytes of Item in Data by the offset rule in force.
    TBytes ItemBytes(const TMBRegTypeStructure& Item, const TBytes& Data) const;

    TOnStructurDataSetToValue OnDataToValue;
    TOnAddData OnAfterAddData;
    TOnAddFieldDef OnAddFieldDef;
    TOnAddFieldObj OnAddFieldObj;

    // Defines a text column per item (one per bit of a bit-field item, none for a reserved item whose
    // name begins with "_") and opens the table. Raises "Structure X is not found in data base" when the
    // type container holds no such structure. Field definitions stay, so a table is built once; a
    // bit-field item without its bit-name type stops the build before the table is opened.
    void CreateMemTableByStructurName();
    // Appends a row, decodes Data into it and posts it.
    void AddData(const TBytes& Data);
    // Decodes Data into the current row with the items the type container holds now (a structure
    // loaded again has new items); raises "Structure X is not found in data base" once it is gone.
    void AppendData(const TBytes& Data);
    // An empty info (no item, BitNumber -1, cleared value) when no column has that name.
    TMBFieldInfo FieldInfoByName(const QString& FieldName) const;
    int FieldInfoIndexByName(const QString& FieldName) const;

private:
    void AddColumn(const QString& Name, int Size, const QString& Caption, TMBRegTypeStructure* Item,
                   int BitNumber);
    QString BitText(const TMBFieldInfo& Info, const TBytes& Part) const;
    QString ItemText(TMBFieldInfo& Info, const TBytes& Part, const TBytes& Data);

    QPointer<TMBTypeInfo> fMBTypeInfo;
    QString fStructurName;
    std::vector<TMBFieldInfo> fFieldInfoAr;
    QString fColumnsOf;     // the structure the columns were built for
    QStringList fItemNames; // the item of each column
    bool fBoolValAs10 = true;
    std::uint8_t fBinDataSize = 10;
    std::uint8_t fDataSize = 30;
    bool fHiFirst = true;
    bool fOffsetsInBits = false;
};
