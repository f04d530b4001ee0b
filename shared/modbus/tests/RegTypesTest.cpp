/*
 * Checks how typed descriptions of device registers turn raw bytes into values and user text back
 * into bytes. The fixture fills one TMBTypeInfo with number, list and bit types; the tests decode
 * through it or call single type items, then compare text, integer and real results. Several tests
 * change those types in place or add structure items, which stays local because gtest builds a new
 * fixture object for each test.
 */
#include "MBExceptions.h"
#include "ModbusTestSupport.h"
#include "TMBTypeInfo.h"

#include <memory>

namespace {

// IntPart and RealPart are byte counts: with 1 and 1 the bytes 02 80 read as 2 + 128/256 = 2.5.
// The returned item belongs to the type list, so callers may set further fields on it but do not
// free it.
TMBRegTypeNumber* AddNumber(TMBTypeInfo& ti, const QString& name, int intPart, int realPart,
                            double multiplier, double minValue, double maxValue, double step = 0)
{
    TMBRegTypeNumber* n = ti.TypeNumbers()->Add();
    n->SetName(name);
    n->IntPart = std::uint8_t(intPart);
    n->RealPart = std::uint8_t(realPart);
    n->Multiplier = multiplier;
    n->MinValue = minValue;
    n->MaxValue = maxValue;
    // The step goes through its setter because Precision() follows from it: a step of 0.1 gives
    // -1, one decimal.
    n->SetStep(step);
    return n;
}

// Items with the same StructurName form one structure, whatever order they are added in. The
// offset is narrowed to a signed 16-bit value, so the negative offsets used below survive.
TMBRegTypeStructure* AddItem(TMBTypeInfo& ti, const QString& structure, const QString& name, int offset,
                             int size, TRegType type, const QString& typeName)
{
    TMBRegTypeStructure* item = ti.TypeStructurs()->Add();
    item->SetName(name);
    item->StructurName = structure;
    item->Offset = std::int16_t(offset);
    item->Size = std::uint16_t(size);
    item->SetRegType(type);
    item->RegTypeName = typeName;
    return item;
}

class RegTypes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ti = std::make_unique<TMBTypeInfo>();
        AddNumber(*ti, "N2", 2, 0, 1, 0, 1000);
        AddNumber(*ti, "Big", 3, 0, 1, 0, 1000000);
        AddNumber(*ti, "Small", 1, 0, 0.0001, 0, 255);
        AddNumber(*ti, "Signed", 2, 0, 1, -100, 100);
        // Tenths and Halves differ in the step alone, so the same bytes 02 80 show what the step
        // does to rounding: 2.5 against 3.
        AddNumber(*ti, "Tenths", 1, 1, 1, 0, 10, 0.1);
        AddNumber(*ti, "Halves", 1, 1, 1, 0, 10, 0);
        AddNumber(*ti, "Scaled", 2, 0, 10, 0, 100);
        // FromIndex skips leading bytes: of 09 00 07 09 the number is taken from 00 07, giving 7.
        AddNumber(*ti, "Middle", 2, 0, 1, 0, 1000)->FromIndex = 1;
        AddNumber(*ti, "Shown", 2, 0, 1, 0, 1000)->DisplayFormat = "%.2f A";
        TMBRegTypeList* list = ti->TypeLists()->Add();
        list->SetName("Modes");
        // Key 2 is absent, so the list has a gap between its smallest and largest value.
        list->Dictionary().SetText("1=On\r\n3=Off");
        TMBRegTypeBin* bin = ti->TypeBins()->Add();
        bin->SetName("Relay");
        // The text before the bar is for a clear bit, the one after it for a set bit. Bits() holds
        // separate names for the bits themselves.
        bin->Dictionary().SetText("0=open|closed");
        bin->Bits().SetText("0=K1\r\n1=K2");
    }

    std::unique_ptr<TMBTypeInfo> ti;
};

} // namespace

// Text, integer and real are compared together because each kind fills a different subset. A whole
// number fills all three, a fractional one leaves the integer unset, and lists and bit masks leave
// the real unset.
TEST_F(RegTypes, DecodeTable)
{
    struct Case
    {
        TRegType type;
        const char* typeName;
        TBytes data;
        const char* text;
        std::int32_t i;
        double r;
    };
    // These mark a field that was not filled, so a row can tell "no value" from a decoded zero.
    const std::int32_t noInt = TRegValue::NoInt;
    const double noReal = TRegValue::NoReal;
    // Numbers are read most significant byte first: 01 F4 is 1 * 256 + 244 = 500, and FF 9C in
    // two's complement is 65436 - 65536 = -100. The Relay rows end in seven bars because all eight
    // bits of the byte get a place, though only bit 0 has texts.
    const Case cases[] = {
        {rtNum, "N2", B({0x01, 0xF4}), "500", 500, 500},
        {rtNum, "N2", B({0x04, 0x00}), "", noInt, noReal},  // 1024 is out of range
        {rtNum, "N2", B({0xFF, 0xFF}), "-", noInt, noReal}, // blank on the device
        {rtNum, "Big", B({0x01, 0x86, 0xA0}), "100000", 100000, 100000},
        {rtNum, "Small", B({0x01}), "0.0001", noInt, 0.0001},
        {rtNum, "Small", B({0xFF}), "0.0255", noInt, 0.0255}, // one byte: FF is a number
        {rtNum, "Signed", B({0xFF, 0x9C}), "-100", -100, -100},
        {rtNum, "Tenths", B({0x02, 0x80}), "2.5", noInt, 2.5},
        {rtNum, "Halves", B({0x02, 0x80}), "3", 3, 3}, // step 0 rounds to an integer
        {rtNum, "Scaled", B({0x00, 0x05}), "50", 50, 50},
        {rtNum, "Middle", B({0x09, 0x00, 0x07, 0x09}), "7", 7, 7},
        {rtNum, "Shown", B({0x00, 0x07}), "7.00 A", 7, 7},
        {rtNum, "Unknown", B({0x00, 0x07}), "", noInt, noReal},
        {rtList, "Modes", B({0x00, 0x03}), "Off", 3, noReal},
        {rtList, "Modes", B({0x00, 0x05}), "", 5, noReal},
        {rtList, "Modes", B({0, 0, 0, 0, 3}), "", noInt, noReal},
        {rtBin, "Relay", B({0x01}), "closed|||||||", 1, noReal},
        {rtBin, "Relay", B({0x00}), "open|||||||", 0, noReal},
        {rtStr, "", B({0x20, 0xCF, 0xD0, 0x00}), "ПР", noInt, noReal},
        {rtStructur, "", B({0x01, 0x02}), "513", 513, noReal}, // least significant byte first
        {rtStructur, "", B({1, 2, 3, 4, 5}), "", noInt, noReal},
        {rtCollection, "", B({0x01}), "", noInt, noReal},
        {rtNone, "", B({0x01}), "", noInt, noReal},
    };
    for (const Case& c : cases) {
        const TRegValue v = ti->DataToValue(c.type, c.typeName, c.data, "R");
        // All rows fail at the same source line, so the message has to carry the type name and the
        // bytes.
        const QString label = QString("%1 %2").arg(c.typeName, QString::fromLatin1(c.data.toHex()));
        // The expected texts are UTF-8 literals, while the device bytes CF D0 are the Windows-1251
        // codes of the two Cyrillic letters.
        EXPECT_EQ(v.Srt, QString::fromUtf8(c.text)) << label.toStdString();
        EXPECT_EQ(v.Int, c.i) << label.toStdString();
        EXPECT_DOUBLE_EQ(v.R, c.r) << label.toStdString();
    }
    EXPECT_THROW(ti->DataToValue(rtNum, "N2", B({0x01}), "R"), Exception); // fewer bytes than the type
}

TEST_F(RegTypes, HooksTakeOverDecoding)
{
    // Receives data of type rtNone; the register name "R" and two bytes give "R2".
    ti->OnNoneType = [](const QString& regName, const TBytes& data) {
        TRegValue v;
        v.Srt = regName + QString::number(data.size());
        return v;
    };
    EXPECT_EQ(ti->DataToValue(rtNone, "", B({1, 2}), "R").Srt, "R2");

    int calls = 0;
    ti->OnDataToValue = [&](TRegType type, const QString& typeName, const TBytes&, bool& done,
                            const QString&) {
        ++calls;
        TRegValue v;
        v.Srt = "hooked";
        // The hook sees every decoding but claims N2 alone, so the list call below must fall
        // through to the normal path.
        done = type == rtNum && typeName == "N2";
        return v;
    };
    EXPECT_EQ(ti->DataToValue(rtNum, "N2", B({0x01, 0xF4}), "R").Srt, "hooked");
    // Without Done the hook's value is dropped and the type decodes.
    EXPECT_EQ(ti->DataToValue(rtList, "Modes", B({0x01}), "R").Srt, "On");
    // The declined call counts too: the hook ran for both.
    EXPECT_EQ(calls, 2);
}

TEST_F(RegTypes, BitNames)
{
    TMBRegTypeBin* bin = ti->TypeBins()->GetItemByName("Relay");
    // Only bits with a dictionary line are printed. 05 is binary 101, so bits 0 and 2 print "0"
    // and bit 1 prints "1".
    bin->Dictionary().SetText("0=a|b\r\n1=c|d\r\n2=e|f");
    // A set bit prints TrueVal: callers pass "0" for it.
    EXPECT_EQ(bin->DataToString(B({0x05}), "|", "0", "1"), "0|1|0");
    bin->Dictionary().SetText("0=a|b\r\n2=e|f\r\n9=x|y");
    EXPECT_THROW(bin->DataToString(B({0x05}), "|", "0", "1"), Exception); // bit 9 of one byte
    bin->Dictionary().Clear();
    EXPECT_EQ(bin->DataToString(B({0x05}), "|", "0", "1"), "");

    // The two texts of one bit are set separately and must end up in one line; a bit given just
    // its set text keeps an empty first half, as in "5=|on".
    bin->SetValue(4, false, "low");
    bin->SetValue(4, true, "high");
    bin->SetValue(5, true, "on");
    EXPECT_EQ(bin->Dictionary().ToStringList(), QStringList({"4=low|high", "5=|on"}));
    EXPECT_EQ(bin->GetValue(4, true), "high");
    EXPECT_EQ(bin->GetValue(7, true), "");
    EXPECT_EQ(bin->BitValues(4), "0: low; 1: high");
    // The constraint text comes from the bit names, not from the dictionary changed above.
    EXPECT_EQ(bin->ConstraintStr(), "0: K1; 1: K2");
    EXPECT_EQ(bin->TrueBitNameAr(B({0x03})), QStringList({"K1", "K2"}));
    // Read most significant byte first, 10 00 is 0x1000, which is bit 12. That bit has no
    // dictionary line, so its text stays empty.
    const TRegValue bit = bin->BitNumToValue(B({0x10, 0x00}), 12, true);
    EXPECT_EQ(bit.Int, 1);
    EXPECT_EQ(bit.Srt, "");
}

TEST_F(RegTypes, UserTextToValues)
{
    const TMBRegTypeList* list = ti->TypeLists()->GetItemByName("Modes");
    EXPECT_EQ(list->StrToVar("3").toInt(), 3);
    EXPECT_EQ(list->StrToData("3", 2), B({0x03, 0x00})); // least significant byte first
    // The message is checked as well as the class, which EXPECT_THROW alone cannot do. Text that
    // is no number raises the index exception; a number without an entry, as 7 below, raises the
    // bound exception.
    try {
        list->StrToVar("x");
        ADD_FAILURE();
    } catch (const TListIndexException& e) {
        EXPECT_EQ(e.Message(), "Error in TMBRegTypeList.StrToVar: Str Value x is not found");
    }
    try {
        list->StrToVar("7");
        ADD_FAILURE();
    } catch (const TListBoundException& e) {
        EXPECT_EQ(e.Message(), "Error in TMBRegTypeList.StrToVar: Int Value 7 is not found");
    }
    const TMBRegTypeBin* bin = ti->TypeBins()->GetItemByName("Relay");
    EXPECT_EQ(bin->StrToVar("1").toInt(), 1);
    // Every out-of-range kind is caught as one class.
    for (auto convert : std::initializer_list<std::function<void()>>{
             [&] { list->StrToVar("x"); }, [&] { list->StrToVar("7"); }, [&] { bin->StrToVar("2"); }})
        EXPECT_THROW(convert(), TOutBoundException);

    TMBRegTypeNumber* tenths = ti->TypeNumbers()->GetItemByName("Tenths");
    // The fraction 0.5 becomes 0.5 * 256 = 128, the byte 80.
    EXPECT_EQ(tenths->StrToData("2.5", 0), B({0x02, 0x80}));
    EXPECT_THROW(tenths->StrToData("abc", 0), Exception);
    EXPECT_THROW(tenths->StrToData("-1", 0), Exception);
    // 57 / 10 is 5.7, and the stored whole number is 5: the rest is cut off, not rounded up.
    EXPECT_EQ(ti->TypeNumbers()->GetItemByName("Scaled")->StrToData("57", 0), B({0x00, 0x05}));
    // Text is divided by the multiplier on its way to bytes, so a multiplier of 0 has to be
    // refused.
    TMBRegTypeNumber* noMultiplier = AddNumber(*ti, "Zero", 2, 0, 0, 0, 10);
    EXPECT_THROW(noMultiplier->StrToData("5", 0), TOutBoundException);
    EXPECT_THROW(ti->TypeNumbers()->GetItemByName("N2")->StrToData("70000", 0), TOutBoundException);
}

TEST_F(RegTypes, ConstraintTextsAndSteps)
{
    EXPECT_EQ(ti->ConstraintStr(rtList, "Modes"), "1: On; 3: Off");
    // The limits are shown multiplied: 100 * 10 = 1000 here, 255 * 0.0001 = 0.0255 below.
    EXPECT_EQ(ti->ConstraintStr(rtNum, "Scaled"), "Min: 0; Max: 1000");
    EXPECT_EQ(ti->ConstraintStr(rtNum, "Small"), "Min: 0; Max: 0.0255");
    EXPECT_EQ(ti->ConstraintStr(rtNum, "Unknown"), "");
    EXPECT_EQ(ti->ConstraintStr(rtStr, "Modes"), "");

    struct Case
    {
        double step;
        int precision;
    };
    TMBRegTypeNumber n;
    // Precision is minus the number of decimals the step needs: 0.05 needs two, 2.5 one. 0.7 has
    // no exact binary form and must still count as one decimal, and 1e-9 stops at six.
    for (const Case& c : {Case{0.05, -2}, Case{1, 0}, Case{0.1, -1}, Case{0.7, -1}, Case{0.001, -3},
                          Case{0, 0}, Case{2.5, -1}, Case{1e-9, -6}}) {
        n.SetStep(c.step);
        EXPECT_EQ(n.Precision(), c.precision) << c.step;
    }
}

TEST_F(RegTypes, StructureOrderAndDecoding)
{
    // Inserted out of order: |Offset| ascending, a positive offset before the negative one, two
    // negative ones by size.
    AddItem(*ti, "S", "neg2big", -2, 4, rtNone, "");
    AddItem(*ti, "S", "pos2", 2, 2, rtNum, "N2");
    AddItem(*ti, "S", "bits", 0, 1, rtBin, "Relay");
    AddItem(*ti, "S", "neg2small", -2, 1, rtNone, "");
    AddItem(*ti, "S", "mode", 4, 2, rtList, "Modes");
    AddItem(*ti, "Other", "x", 1, 1, rtNone, "")->Code = 7;
    QStringList names;
    for (const TMBRegTypeStructure* item : ti->TypeStructurs()->ItemsByStructurName("S"))
        names << item->Name();
    EXPECT_EQ(names, QStringList({"bits", "pos2", "neg2small", "neg2big", "mode"}));
    EXPECT_EQ(ti->TypeStructurs()->ItemsByStructurCode(7).size(), 1);
    // The index refers to the sorted order, where "bits" comes first, not to the order of
    // insertion.
    EXPECT_EQ(IndexOfRegTypeItem(ti->TypeStructurs()->ItemsByStructurName("S"), "pos2"), 1);

    // Negative offsets point outside the data: one empty entry each, the rest still decodes.
    QStringList values{"kept"};
    // A bit item spreads over several entries: "closed|||||||" splits at the bars into eight. Then
    // 01 F4 at offset 2 gives 500, the two negative offsets one empty entry each, and 00 03 at
    // offset 4 gives "Off". The old content is replaced.
    ti->TypeStructurs()->ValuesByStructurName("S", B({0x01, 0x00, 0x01, 0xF4, 0x00, 0x03}), ti.get(), nullptr,
                                              values);
    EXPECT_EQ(values, QStringList({"closed", "", "", "", "", "", "", "", "500", "", "", "Off"}));

    values = QStringList{"kept"};
    // The structure ends at offset 4 + 2 = 6. Seven bytes do not match it, and the list is left
    // untouched rather than emptied.
    ti->TypeStructurs()->ValuesByStructurName("S", B({1, 2, 3, 4, 5, 6, 7}), ti.get(), nullptr, values);
    EXPECT_EQ(values, QStringList{"kept"});
    ti->TypeStructurs()->ValuesByStructurName("Missing", B({1}), ti.get(), nullptr, values);
    EXPECT_EQ(values, QStringList{"kept"});

    // Output starts at the named item in sorted order, so "neg2big" and "mode" remain.
    ti->TypeStructurs()->ValuesByStructurNameEx("S", B({0x01, 0x00, 0x01, 0xF4, 0x00, 0x03}), ti.get(),
                                                nullptr, "neg2big", values);
    EXPECT_EQ(values, QStringList({"", "Off"}));

    // The hook gets the item's own bytes first and the whole data second. Its text is split at the
    // bar like any other, so "2 of 6|x" fills two entries.
    const TOnStructurDataToValue hook = [](TMBRegTypeStructurs*, TMBRegTypeStructure* item,
                                           const TBytes& bytes, const TBytes& data, bool& done) {
        TRegValue v;
        done = item->Name() == "mode";
        v.Srt = QString("%1 of %2|x").arg(bytes.size()).arg(data.size());
        return v;
    };
    ti->TypeStructurs()->ValuesByStructurNameEx("S", B({0x01, 0x00, 0x01, 0xF4, 0x00, 0x03}), ti.get(), hook,
                                                "pos2", values);
    EXPECT_EQ(values, QStringList({"500", "", "", "2 of 6", "x"}));
}

TEST_F(RegTypes, AssignCopiesTypesButNoStructures)
{
    // The item points straight at a type owned by the list, which is the link examined further
    // down when that type is replaced.
    AddItem(*ti, "S", "mode", 0, 2, rtList, "Modes")->MBRegTypeItem = ti->TypeLists()->GetItemByName("Modes");
    TMBTypeInfo copy;
    copy.Assign(*ti);
    EXPECT_EQ(copy.TypeLists()->Count(), 1);
    EXPECT_EQ(copy.TypeBins()->Count(), 1);
    EXPECT_EQ(copy.TypeNumbers()->Count(), ti->TypeNumbers()->Count());
    EXPECT_EQ(copy.TypeStructurs()->Count(), 0);
    EXPECT_EQ(copy.DataToValue(rtList, "Modes", B({0x03}), "R").Srt, "Off");
    const TMBRegTypeNumber* tenths = copy.TypeNumbers()->GetItemByName("Tenths");
    EXPECT_EQ(tenths->Precision(), -1);
    EXPECT_EQ(copy.DataToValue(rtNum, "Tenths", B({0x02, 0x80}), "R").Srt, "2.5");
    // Copies are independent of their source.
    ti->TypeLists()->GetItemByName("Modes")->SetValue(3, "Aus");
    EXPECT_EQ(copy.DataToValue(rtList, "Modes", B({0x03}), "R").Srt, "Off");

    // A structure item never keeps pointing at a type that was freed.
    const TMBRegTypeStructure* mode = ti->TypeStructurs()->GetItemByName("mode", "S");
    EXPECT_EQ(mode->DataToValue(B({0x03})).Srt, "Aus");
    // Assign replaces the types but leaves the structure items in place, so mode is still valid to
    // read while its old type is gone.
    ti->Assign(copy);
    EXPECT_EQ(mode->MBRegTypeItem, nullptr);
    EXPECT_TRUE(mode->DataToValue(B({0x03})).IsCleared());

    TMBRegTypeList list;
    // A list type cannot take over a number type.
    EXPECT_THROW(list.Assign(*tenths), Exception);
    TMBTypeInfo fresh;
    fresh.TypeLists()->Add();
    // Default names are numbered per list: the second list type gets 2, the first structure item
    // 1.
    EXPECT_EQ(fresh.TypeLists()->Add()->Name(), "TypeList2");
    EXPECT_EQ(fresh.TypeStructurs()->Add()->Name(), "TypeStructur1");
    ti->ClearAllDataType();
    EXPECT_EQ(ti->TypeNumbers()->Count() + ti->TypeStructurs()->Count(), 0);
}
