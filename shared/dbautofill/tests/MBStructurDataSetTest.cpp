/*
 * Checks how a TMBStructurDataSet turns binary records into table rows, using a small structure
 * named REC that is built in memory without a database. A test gives the data set the type
 * container and the structure name, calls CreateMemTableByStructurName to create the columns, then
 * feeds records through AddData and compares cells, field infos and hook calls. The container
 * belongs to the test and not to the data set, so some tests change or destroy it between records.
 * Further tests cover failures and check that no half-made row remains.
 */
#include "MBRegTypeItems.h"
#include "TField.h"
#include "TMBTypeInfo.h"
#include "uMBStructurDataSet.h"

#include "TestExceptions.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A six-byte record: a mode list (2 bytes), four flag bits (1 byte), a reserved byte, a spare byte
// without a type and a trailing item at a negative offset, which records do not hold.
class RecordTypes
{
public:
    // Builds both value types before the items, because the items hold plain pointers to them. The
    // type objects belong to the container; modes and flags are borrowed.
    RecordTypes()
    {
        modes = types.TypeLists()->Add();
        modes->SetName("MODES");
        modes->SetValue(1, "On");
        modes->SetValue(3, "Off");
        flags = types.TypeBins()->Add();
        flags->SetName("FLAGS4");
        for (int bit = 0; bit < 4; ++bit) {
            // Bit n gets the caption "Flag n", which becomes the label of the column "Flags[n]";
            // the two words are what a cell shows when bits are not displayed as 1 and 0.
            flags->SetBitName(bit, QStringLiteral("Flag %1").arg(bit));
            flags->SetValue(bit, false, "No");
            flags->SetValue(bit, true, "Yes");
        }
        // Event fills bytes 0 and 1, Flags byte 2, _res byte 3, Spare byte 4 and Code byte 5,
        // which makes six bytes. _res and Spare both have no type, yet Spare gets a column and
        // _res does not.
        Item("Event", 0, 2, rtList, modes, "Event");
        Item("Flags", 2, 1, rtBin, flags, "Flags");
        Item("_res", 3, 1, rtNone, nullptr, "Reserve");
        Item("Spare", 4, 1, rtNone, nullptr, "Spare byte");
        Item("Code", 5, 1, rtList, modes, "Code");
        Item("Extra", -6, 2, rtList, modes, "Extra");
    }

    // Adds an item under the structure name REC, the name the tests later select. Offset and Size
    // are narrowed to 16 bits, so callers must pass values that fit.
    TMBRegTypeStructure* Item(const QString& Name, int Offset, int Size, TRegType Type,
                              TMBRegTypeColItem* ItemType, const QString& Caption)
    {
        TMBRegTypeStructure* item = types.TypeStructurs()->Add();
        item->SetName(Name);
        item->StructurName = "REC";
        item->Offset = std::int16_t(Offset);
        item->Size = std::uint16_t(Size);
        item->SetRegType(Type);
        item->MBRegTypeItem = ItemType;
        item->Caption = Caption;
        return item;
    }

    TMBTypeInfo types;
    TMBRegTypeList* modes;
    TMBRegTypeBin* flags;
};

QStringList FieldNames(const TDataSet& ds)
{
    QStringList names;
    for (int i = 0; i < ds.FieldCount(); ++i)
        names << ds.Fields(i)->FieldName();
    return names;
}

QStringList RowTexts(const TDataSet& ds)
{
    QStringList texts;
    for (int i = 0; i < ds.FieldCount(); ++i)
        texts << ds.Fields(i)->AsString();
    return texts;
}

} // namespace

TEST(MBStructurDataSet, ColumnsPerItemAndPerBit)
{
    RecordTypes rec;
    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&rec.types);
    ds.SetStructurName("REC");
    QStringList defs;
    // Both hooks are set before the table is built because they are called during the build; defs
    // collects name and size, for example "Event/30".
    ds.OnAddFieldDef = [&](TFieldDefs::TFieldDef& def) {
        defs << QStringLiteral("%1/%2").arg(def.Name).arg(def.Size);
    };
    int fieldObjects = 0;
    ds.OnAddFieldObj = [&](TField*) { ++fieldObjects; };
    ds.CreateMemTableByStructurName();

    ASSERT_TRUE(ds.Active());
    // Structure order is by the offset's magnitude.
    const QStringList columns = {"Event",    "Flags[0]", "Flags[1]", "Flags[2]",
                                 "Flags[3]", "Spare",    "Code",     "Extra"};
    // Six items give eight columns: _res is left out and Flags is split into four, so 6 - 1 - 1 +
    // 4 = 8.
    EXPECT_EQ(FieldNames(ds), columns);
    EXPECT_EQ(defs.mid(0, 3), QStringList({"Event/30", "Flags[0]/10", "Flags[1]/10"}));
    EXPECT_EQ(fieldObjects, columns.size());
    ASSERT_EQ(ds.FieldInfoAr().size(), std::size_t(columns.size()));
    // The four bit columns share the structure item "Flags" and are told apart by BitNumber.
    EXPECT_EQ(ds.FieldInfoByName("Flags[2]").BitNumber, 2);
    EXPECT_EQ(ds.FieldInfoByName("Flags[2]").StructurItem->Name(), "Flags");
    EXPECT_EQ(ds.FieldByName("Flags[2]")->DisplayLabel(), "Flag 2");
    EXPECT_EQ(ds.FieldByName("Event")->DisplayLabel(), "Event");
    EXPECT_EQ(ds.FieldInfoIndexByName("_res"), -1);
    EXPECT_EQ(ds.FieldInfoByName("flags[2]").StructurItem, nullptr); // names match exactly
}

TEST(MBStructurDataSet, RecordsDecodeIntoRows)
{
    struct Case
    {
        const char* what;
        QByteArray record;
        bool as10;
        QStringList row; // Event, Flags[0..3], Spare, Code, Extra
    };
    // In the first record 0003 selects "Off", 05 sets bits 0 and 2, and the last byte 01 selects
    // "On". In the second, 0001 is "On", 02 sets bit 1 alone, and 03 is "Off". Extra stays empty
    // in every case.
    const Case cases[] = {
        {"bits as 1 and 0, untyped item shown as -",
         QByteArray::fromHex("0003050a0b01"),
         true,
         {"Off", "1", "0", "1", "0", "-", "On", ""}},
        {"bits as words",
         QByteArray::fromHex("0001020a0b03"),
         false,
         {"On", "No", "Yes", "No", "No", "-", "Off", ""}},
        // A record cut short by the device: the missing items have no value.
        {"short record", QByteArray::fromHex("0003"), true, {"Off", "-", "-", "-", "-", "-", "-", ""}},
    };
    for (const Case& c : cases) {
        RecordTypes rec;
        TMBStructurDataSet ds;
        ds.SetMBTypeInfo(&rec.types);
        ds.SetStructurName("REC");
        ds.SetBoolValAs10(c.as10);
        QByteArray added;
        // The hook receives the whole record as it was passed in, including bytes that have no
        // column.
        ds.OnAfterAddData = [&](TMBStructurDataSet* Sender, const TBytes& Data) {
            EXPECT_EQ(Sender, &ds);
            added = Data;
        };
        ds.CreateMemTableByStructurName();
        ds.AddData(c.record);
        EXPECT_EQ(ds.RecordCount(), 1) << c.what;
        EXPECT_EQ(RowTexts(ds), c.row) << c.what;
        EXPECT_EQ(added, c.record) << c.what;
    }
}

TEST(MBStructurDataSet, InfosKeepTheLastRecordsValues)
{
    RecordTypes rec;
    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&rec.types);
    ds.SetStructurName("REC");
    // The hook decodes Code itself and leaves the rest to the items' types.
    ds.OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& ItemData,
                          const TBytes& Data, bool& Done) {
        TRegValue v;
        // Done is left untouched here, so the returned empty value is ignored and the item's own
        // type decodes the bytes.
        if (Item->Name() != "Code") return v;
        Done = true;
        // For the second record the item's single byte is 9 and the record is six bytes long,
        // which gives "code 9 of 6".
        v.Srt = QStringLiteral("code %1 of %2").arg(int(ItemData.at(0))).arg(Data.size());
        v.Int = ItemData.at(0);
        return v;
    };
    ds.CreateMemTableByStructurName();
    ds.AddData(QByteArray::fromHex("000300000007"));
    ds.AddData(QByteArray::fromHex("000100000009"));

    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("Code")->AsString(), "code 9 of 6");
    EXPECT_EQ(ds.FieldInfoByName("Code").Value.Int, 9);
    EXPECT_EQ(ds.FieldInfoByName("Event").Value.Srt, "On");
    EXPECT_EQ(ds.FieldInfoByName("Event").Value.Int, 1);
    // The cell shows "-" but the value keeps its empty text.
    EXPECT_EQ(ds.FieldInfoByName("Spare").Value.Srt, "");
    EXPECT_TRUE(ds.FieldInfoByName("Flags[0]").Value.IsCleared());
    // Rows keep their own text while the field infos are overwritten by each record: the first row
    // still says "Off" although the info for Event now says "On".
    ds.First();
    EXPECT_EQ(ds.FieldByName("Event")->AsString(), "Off");
}

// A register fill loads a structure again by replacing its items, and the container may go before
// the table does: records are decoded by the items the container holds now, never by freed ones.
TEST(MBStructurDataSet, RecordsUseTheItemsTheContainerHoldsNow)
{
    // Held by a pointer so that the container can be destroyed while the data set still exists.
    auto rec = std::make_unique<RecordTypes>();
    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&rec->types);
    ds.SetStructurName("REC");
    ds.CreateMemTableByStructurName();

    TMBRegTypeStructurs* items = rec->types.TypeStructurs();
    // The count is taken before copying because Add makes the list longer; a loop up to Count()
    // would not end. Deleting index 0 that many times then removes the originals and leaves the
    // copies.
    const int loaded = items->Count();
    for (int i = 0; i < loaded; ++i)
        items->Add()->Assign(*items->GetItem(i));
    for (int i = 0; i < loaded; ++i)
        items->Delete(0);
    // Code is pointed at a different list, so byte 1 must now read "Uno" instead of "On". This
    // shows that the link is taken from the present item and not remembered from the build.
    TMBRegTypeList* words = rec->types.TypeLists()->Add();
    words->SetName("WORDS");
    words->SetValue(1, "Uno");
    items->GetItemByName("Code", "REC")->MBRegTypeItem = words;

    ds.AddData(QByteArray::fromHex("000300000001"));
    EXPECT_EQ(ds.FieldByName("Event")->AsString(), "Off");
    EXPECT_EQ(ds.FieldByName("Code")->AsString(), "Uno");
    EXPECT_EQ(ds.FieldInfoByName("Code").StructurItem, items->GetItemByName("Code", "REC"));

    // With the container gone, adding a record must raise an error, keep the one existing row and
    // leave every field info with a null item pointer.
    rec.reset();
    EXPECT_EQ(ExceptionText([&] { ds.AddData(QByteArray(6, 0)); }),
              "Structure REC is not found in data base");
    EXPECT_EQ(ds.RecordCount(), 1);
    for (const TMBFieldInfo& info : ds.FieldInfoAr())
        EXPECT_EQ(info.StructurItem, nullptr) << info.FieldName.toStdString();
}

TEST(MBStructurDataSet, FailuresLeaveNoRowBehind)
{
    RecordTypes rec;
    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&rec.types);

    ds.CreateMemTableByStructurName(); // no structure named yet: nothing
    EXPECT_FALSE(ds.Active());
    ds.SetStructurName("NOPE");
    EXPECT_EQ(ExceptionText([&] { ds.CreateMemTableByStructurName(); }),
              "Structure NOPE is not found in data base");

    ds.SetStructurName("REC");
    ds.CreateMemTableByStructurName();
    ds.OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes&, const TBytes&,
                          bool&) -> TRegValue {
        // Code comes after other columns have been handled, so the exception arrives in the middle
        // of a row. The row must be dropped and the data set must return to browse state, ready
        // for further use.
        if (Item->Name() == "Code") throw Exception("bad record");
        return {};
    };
    EXPECT_EQ(ExceptionText([&] { ds.AddData(QByteArray(6, 0)); }), "bad record");
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.State(), dsBrowse);

    // Closing takes the fields away, so AppendData fails at the first column it looks for, Event.
    ds.Close();
    EXPECT_EQ(ExceptionText([&] { ds.AppendData(QByteArray(6, 0)); }), "Field with name: Event not in table");
}

TEST(MBStructurDataSet, BitFieldWithoutItsTypeStopsTheBuild)
{
    RecordTypes rec;
    rec.types.TypeBins()->Delete(0); // the container clears the items' links to it
    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&rec.types);
    ds.SetStructurName("REC");
    // The build meets Flags without its bit type and stops without raising: the table stays closed
    // and one field info is left. The error comes later, when a record is added.
    ds.CreateMemTableByStructurName();
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldInfoAr().size(), 1u); // Event was defined before the build stopped
    EXPECT_THROW(ds.AddData(QByteArray(6, 0)), Exception);
}
