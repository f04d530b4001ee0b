// The register database fill on the shared test model database.
#include "DBAutoFillTestSupport.h"

#include "MBRegTypeItems.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <QRegularExpression>
#include <QVariant>

namespace {

// Fixture that joins a fill to a letter, a type container and a model database which the tests
// change through SQL. GoogleTest builds a new fixture for each test, so registers, types and names
// loaded by one test aren't seen by the next.
class DBAutoFill : public ::testing::Test
{
protected:
    DBAutoFill()
    {
        letter.Regs()->SetMBTypeInfo(&types);
        fill.SetMBLetter(&letter);
        fill.SetDBConnection(&model.con);
    }

    // Requests just this one name, by clearing the list first, and then looks the register up in
    // the letter. The result is null if the fill produced no register of that name, so callers
    // that can't be sure assert on it before use.
    TMBReg* Fill(const QString& Name)
    {
        fill.RegNameList()->Clear();
        fill.RegNameList()->Add(Name);
        fill.FillRegs();
        return letter.Regs()->GetItemByName(Name);
    }

    int RowCount(const QString& Table)
    {
        // Table is joined into the SQL text as it stands, so pass only a plain table name.
        return model.con.ExecSQLScalar("SELECT count(*) FROM " + Table).toInt();
    }

    // Members are destroyed in reverse order: fill goes before the letter and the connection it
    // points to, and letter goes before types.
    TestModelCopy model;
    TMBTypeInfo types;
    TMBLetterAutoFill letter;
    TDBMBRegsAutoFill fill;
};

// Lets a test hand the group a changed register the way a reply does.
class TReplyingLetter : public TMBLetterAutoFill
{
public:
    using TMBLetterAutoFill::RegDataChange;
};

} // namespace

// The ! in a name is replaced by ChanelID written with the mask: 2 with %.2d turns I!_A into
// I02_A, and -1 with %d gives I-1_A. A % followed by |1|3 yields one name for each index from 1 to
// 3. GetRegNameList replaces the entries of RegNameList with the expanded names.
TEST_F(DBAutoFill, ChannelMarkAndIndexMasksExpandIntoTheNameList)
{
    struct Case
    {
        int ChanelID;
        const char* Mask;
        const char* Name;
        QStringList Expected;
    };
    const Case cases[] = {
        {-1, "%d", "I!_A", {"I-1_A"}},
        {2, "%.2d", "I!_A", {"I02_A"}},
        {2, "%d", "UST_GRP!_I", {"UST_GRP2_I"}},
        {-1, "%d", "DI%|1|3", {"DI1", "DI2", "DI3"}},
    };
    for (const Case& c : cases) {
        // One fill serves all cases, so the names expanded for the previous case have to go first.
        fill.RegNameList()->Clear();
        fill.SetChanelID(c.ChanelID);
        fill.SetChanelIDMask(QString::fromLatin1(c.Mask));
        fill.RegNameList()->Add(QString::fromLatin1(c.Name));
        fill.GetRegNameList();
        EXPECT_EQ(fill.RegNameList()->ToStringList(), c.Expected) << c.Name;
    }
}

TEST_F(DBAutoFill, BoundControlGetsItsExpandedNamesAndTheListGrowsInOrder)
{
    // The last number is the width of the index: the range 1 to 4 with width 2 gives 01, 02, 03
    // and 04.
    TRecordingControl control(QStringLiteral("UseNameAlg_DI%|1|4|2"));
    TUnboundObject other;
    fill.AddKVControl(&other); // no interface: not bound
    fill.AddKVControl(&control);
    fill.RegNameList()->Add(QStringLiteral("LIST_MODE"));
    fill.FillRegs();

    const QString joined = QStringLiteral("UseNameAlg_DI01,UseNameAlg_DI02,UseNameAlg_DI03,UseNameAlg_DI04");
    // A name added directly comes before those of a bound control, even though the control was
    // bound first here.
    EXPECT_EQ(fill.RegNameList()->ToStringList(), QStringList{"LIST_MODE"} + joined.split(','));
    // The control is told its expanded names in a single call, as one list joined by commas.
    EXPECT_EQ(control.regNamesCalls, QStringList{joined});
    EXPECT_EQ(control.typeInfos, joined.split(',')); // once per register it shows
    EXPECT_EQ(letter.Regs()->Count(), 5);
    EXPECT_EQ(fill.ControlList().Items().size(), 1);
}

TEST_F(DBAutoFill, RegistersAreFilledFromTheirRows)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Adress;
        int ChanelIndex, FuncRead, FuncWrite, Bytes, Count;
        TRegType Type;
        const char* TypeName;
        QString Caption;
    };
    // COL_BF is a collection: it is expected as 2 registers of 1 byte, and its caption keeps the !
    // unexpanded. An empty TypeName, as for INFO_DEVNAME, means that the register names no type.
    const Case cases[] = {
        {"UST_GRP2_I", 21, 2, 3, 16, 2, 1, rtNum, "NUM_1000", "Ток ступени 2"},
        {"INFO_DEVNAME", 0, -1, 3, 0, 2, 8, rtStr, "", "Наименование устройства"},
        {"UseNameAlg_DI03", 2, -1, 1, 5, 1, 1, rtNum, "NUM_BIT", "Вход 3"},
        {"LIST_MODE", 10, -1, 3, 16, 2, 1, rtList, "MODE_LIST", "Режим"},
        {"REG_BITCASE", 50, -1, 3, 16, 2, 1, rtNone, "BF_A_BITS", "Регистр Bit"},
        {"COL_BF", 30, 1, 3, 16, 1, 2, rtBin, "COL_BF_T", "Биты канала !"},
    };
    for (const Case& c : cases) {
        const TMBReg* reg = Fill(QString::fromLatin1(c.Name));
        // Stops the test here, since the checks below dereference reg.
        ASSERT_TRUE(reg) << c.Name;
        EXPECT_EQ(reg->Adress(), c.Adress) << c.Name;
        EXPECT_EQ(reg->ChanelIndex(), c.ChanelIndex) << c.Name;
        EXPECT_EQ(reg->MBFuncRead(), c.FuncRead) << c.Name;
        EXPECT_EQ(reg->MBFuncWrite(), c.FuncWrite) << c.Name;
        EXPECT_EQ(reg->BytesInOneReg(), c.Bytes) << c.Name;
        EXPECT_EQ(reg->Count(), c.Count) << c.Name;
        EXPECT_EQ(reg->RegType(), c.Type) << c.Name;
        EXPECT_EQ(reg->RegTypeName(), QString::fromLatin1(c.TypeName)) << c.Name;
        EXPECT_EQ(reg->Caption(), c.Caption) << c.Name;
    }
    // Three registers use NUM_1000's neighbours; each number type is in the container once.
    Fill(QStringLiteral("UST_GRP1_I"));
    Fill(QStringLiteral("NUM_RANGE"));
    // Counted by name, because the cases above have loaded other number types, such as NUM_BIT,
    // into the same container.
    int num1000 = 0;
    for (const auto& t : *types.TypeNumbers())
        num1000 += t->Name() == QLatin1String("NUM_1000");
    EXPECT_EQ(num1000, 1);
}

TEST_F(DBAutoFill, CaptionFollowsTheCurrentLanguage)
{
    LanguageScope en(QStringLiteral("En"));
    EXPECT_EQ(Fill(QStringLiteral("UST_GRP2_I"))->Caption(), QStringLiteral("Stage current 2"));
    // The list must not be loaded yet. A loaded type is kept and not read again, so texts loaded
    // earlier under another language would spoil the check below.
    EXPECT_EQ(types.TypeLists()->GetItemByName(QStringLiteral("MODE_LIST")), nullptr);
    Fill(QStringLiteral("LIST_MODE"));
    // Key 3 has the text "Off" here, while the same row gives "Выведено" when the list is loaded
    // without the English scope.
    EXPECT_EQ(types.TypeLists()->GetItemByName(QStringLiteral("MODE_LIST"))->GetValue(3),
              QStringLiteral("Off"));
}

TEST_F(DBAutoFill, LanguageIdentIsNeverTakenAsSqlOrAMissingColumn)
{
    // The first ident carries SQL, the second is well formed but has no column in the model. Both
    // must raise, and done must stay false.
    for (const char* ident : {"Ru; DROP", "De"}) {
        LanguageScope scope(QString::fromLatin1(ident));
        TMBReg reg;
        reg.SetName(QStringLiteral("LIST_MODE"));
        bool done = false;
        EXPECT_FALSE(RaisedBy([&] { fill.GetRegInfo(&reg, done); }).isEmpty()) << ident;
        EXPECT_FALSE(done);
    }
    // All 20 rows are still there, so nothing in the ident was run as a statement.
    EXPECT_EQ(RowCount("AddressMap"), 20);
}

TEST_F(DBAutoFill, MissingRegistersAndMissingDatabase)
{
    TMBReg reg;
    reg.SetName(QStringLiteral("X"));
    bool done = true;
    EXPECT_EQ(RaisedBy([&] { fill.GetRegInfo(&reg, done); }), QStringLiteral("Reg with name='X' not in DB"));

    // With the connection closed, both calls return without raising, and done is the only sign
    // that nothing was read.
    model.con.Close();
    reg.SetName(QStringLiteral("LIST_MODE"));
    for (auto get : {&TDBMBRegsAutoFill::GetRegInfo, &TDBMBRegsAutoFill::GetRegInfoWithOutType}) {
        // Starts as true so that the check proves the call itself sets it to false.
        done = true;
        (fill.*get)(&reg, done);
        EXPECT_FALSE(done);
        EXPECT_EQ(reg.Adress(), 1u); // untouched
        EXPECT_EQ(reg.RegType(), rtNone);
    }
}

// The members' bits are joined into one set of 16. Bit n of the second member gets number 8 + n,
// so its first bit, "Start B0", is bit 8 and its last, "Start B7", is bit 15.
TEST_F(DBAutoFill, CollectionOfBitFieldsNumbersTheSecondMembersBitsOn)
{
    LanguageScope en(QStringLiteral("En"));
    const TMBReg* reg = Fill(QStringLiteral("COL_BF"));
    ASSERT_TRUE(reg);
    const TMBRegTypeBin* bits = types.TypeBins()->GetItemByName(QStringLiteral("COL_BF_T"));
    ASSERT_TRUE(bits);
    EXPECT_EQ(bits->Bits().Count(), 16);
    EXPECT_EQ(bits->Dictionary().Count(), 16);
    EXPECT_EQ(bits->GetBitName(0), QStringLiteral("Start A0"));
    EXPECT_EQ(bits->GetBitName(8), QStringLiteral("Start B0"));
    EXPECT_EQ(bits->GetBitName(15), QStringLiteral("Start B7"));
    EXPECT_EQ(bits->GetValue(8, true), QStringLiteral("Yes"));
    EXPECT_EQ(bits->GetValue(15, false), QStringLiteral("No"));
}

// Fields are copied one after another, so the exception leaves the register partly filled: the
// address 40 and read function 3 are in place, the write function is still 0. After this error the
// register can't be taken as unchanged.
TEST_F(DBAutoFill, CollectionWithDifferentWriteFunctionsStopsAfterAddressAndReadFunction)
{
    TMBReg reg;
    reg.SetName(QStringLiteral("COL_BAD"));
    reg.SetTypeInfo(&types);
    bool done = false;
    EXPECT_EQ(RaisedBy([&] { fill.GetRegInfo(&reg, done); }),
              QStringLiteral("Regs (COL_BAD) in collection have diferent write function"));
    EXPECT_EQ(reg.Adress(), 40u);
    EXPECT_EQ(reg.MBFuncRead(), 3);
    EXPECT_EQ(reg.MBFuncWrite(), 0); // not yet copied
}

// Both names are requested but only BF_A becomes a register. The collection is passed over without
// an error and doesn't stop the names after it.
TEST_F(DBAutoFill, CollectionWithoutTypesIsMarkedSoAFastFillSkipsIt)
{
    fill.RegNameList()->Add(QStringLiteral("COL_BF"));
    fill.RegNameList()->Add(QStringLiteral("BF_A"));
    fill.FillRegsFast({}, false);
    EXPECT_EQ(letter.Regs()->Count(), 1);
    EXPECT_TRUE(letter.Regs()->GetItemByName(QStringLiteral("BF_A")));
}

TEST_F(DBAutoFill, ValuesOutsideAByteAreRefusedNotTruncated)
{
    model.con.ExecSQL("INSERT INTO AddressMap (Name, Address, Size, Count) VALUES ('BIG', 60, 1, 1);");
    struct Case
    {
        const char* Column;
        int Value;
    };
    // Cut down to a byte, these would turn into plausible values: 300 into 44, 256 into 0, -1 into
    // 255 and 1000 into 232. 256 and -1 are the nearest values outside the range.
    for (const Case& c :
         {Case{"Count", 300}, Case{"Size", 256}, Case{"FuncRead", -1}, Case{"FuncWrite", 1000}}) {
        // Puts the whole row back in range, so that only the column under test can cause the error
        // and be named in the message.
        model.con.ExecSQL(
            "UPDATE AddressMap SET Size = 1, Count = 1, FuncRead = 3, FuncWrite = 16 WHERE Name = 'BIG';");
        // SQL can't bind a column name, so the column is written into the text while its value is
        // bound.
        model.con.ExecSQL(QStringLiteral("UPDATE AddressMap SET %1 = ? WHERE Name = 'BIG';").arg(c.Column),
                          {c.Value});
        TMBReg reg;
        reg.SetName(QStringLiteral("BIG"));
        bool done = false;
        EXPECT_EQ(RaisedBy([&] { fill.GetRegInfoWithOutType(&reg, done); }),
                  QStringLiteral("Reg BIG: %1 %2 out of range 0..255").arg(c.Column).arg(c.Value));
    }
    // In range but more than a register holds.
    model.con.ExecSQL("UPDATE AddressMap SET Size = 2, Count = 200, FuncWrite = 16 WHERE Name = 'BIG';");
    TMBReg reg;
    reg.SetName(QStringLiteral("BIG"));
    bool done = false;
    // Size 2 times Count 200 makes 400 bytes, over the limit of 250, although each column fits in
    // a byte.
    EXPECT_EQ(RaisedBy([&] { fill.GetRegInfoWithOutType(&reg, done); }),
              QStringLiteral("More then 250 bytes in reg"));
    // A type's byte columns likewise.
    model.con.ExecSQL("UPDATE TypeNumber SET IntPart = 260 WHERE NumName = 'NUM_1000';");
    EXPECT_EQ(RaisedBy([&] { fill.LoadType(rtNum, QStringLiteral("NUM_1000"), &types); }),
              QStringLiteral("Type NUM_1000: IntPart 260 out of range 0..255"));
}

TEST_F(DBAutoFill, TypesLoadOnceAndStructuresKeepOneSetWithTheLastCode)
{
    TMBRegTypeColItem* list = fill.LoadType(rtList, QStringLiteral("MODE_LIST"), &types);
    // The second load returns the very same object, so pointers held from the first load stay
    // good.
    EXPECT_EQ(fill.LoadType(rtList, QStringLiteral("MODE_LIST"), &types), list);
    EXPECT_EQ(types.TypeLists()->Count(), 1);
    EXPECT_EQ(static_cast<TMBRegTypeList*>(list)->Dictionary().ToStringList(),
              (QStringList{"0=Введено", "1=Сигнал", "3=Выведено"}));

    fill.LoadStructurType(QStringLiteral("LOG_STRUCT"), &types, 1);
    // Loading the structure again under another code adds no second set: there are still 4 items,
    // and each of them now carries 7 in place of 1.
    fill.LoadStructurType(QStringLiteral("LOG_STRUCT"), &types, 7);
    const TMBRegTypeStructureArray items =
        types.TypeStructurs()->ItemsByStructurName(QStringLiteral("LOG_STRUCT"));
    EXPECT_EQ(types.TypeStructurs()->Count(), 4);
    QStringList names;
    for (const TMBRegTypeStructure* item : items) {
        names << item->Name();
        EXPECT_EQ(item->Code, 7);
        // An item is linked to a loaded type exactly when it has a register type; rtNone goes with
        // a null pointer.
        EXPECT_EQ(item->MBRegTypeItem != nullptr, item->RegType() != rtNone) << item->Name().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Event", "Flags", "_res", "Value"}));
    EXPECT_EQ(items[1]->RegType(), rtBin);
    EXPECT_EQ(items[1]->Size, 1);
    EXPECT_EQ(types.TypeLists()->Count(), 1); // the list of Event was there already

    // The list type of structure codes loads every structure it names with its code.
    TMBTypeInfo other;
    // LoadType returns the common base, so the cast holds only because rtList was asked for.
    auto* codes = static_cast<TMBRegTypeList*>(fill.LoadType(rtList, QStringLiteral("LOG_CODES"), &other));
    fill.LoadStructurTypesByList(codes, &other);
    // This container began empty, so the four items under code 1 can only have come from the
    // structures named in the list.
    EXPECT_EQ(other.TypeStructurs()->ItemsByStructurCode(1).size(), 4);
}

TEST_F(DBAutoFill, StructureThatContainsItselfIsRefusedAndNestingStillLoads)
{
    // SELF refers to itself directly and LOOP_A does so by way of LOOP_B. OUTER holds LOG_STRUCT
    // twice, at offsets 0 and 5, which is repetition and not a cycle.
    model.con.ExecSQL(
        "INSERT INTO TypeStructur (StrucrurName, Name, \"Offset\", Size, ValueType, TypeName) VALUES "
        "('SELF', 'Me', 0, 2, 'structur', 'SELF'), "
        "('LOOP_A', 'B', 0, 2, 'structur', 'LOOP_B'), ('LOOP_B', 'A', 0, 2, 'structur', 'LOOP_A'), "
        "('OUTER', 'First', 0, 5, 'structur', 'LOG_STRUCT'), ('OUTER', 'Second', 5, 5, 'structur', "
        "'LOG_STRUCT');");
    // Both the direct and the indirect cycle must end in an error, not in endless recursion.
    for (const QString name : {QStringLiteral("SELF"), QStringLiteral("LOOP_A")})
        EXPECT_EQ(RaisedBy([&] { fill.LoadStructurType(name, &types, 1); }),
                  QStringLiteral("Structure %1 contains itself").arg(name));

    // A structure may hold another one more than once.
    fill.LoadStructurType(QStringLiteral("OUTER"), &types, 2);
    EXPECT_EQ(types.TypeStructurs()->ItemsByStructurName(QStringLiteral("OUTER")).size(), 2);
    // Although OUTER refers to it twice, LOG_STRUCT keeps a single set of 4 items.
    EXPECT_EQ(types.TypeStructurs()->ItemsByStructurName(QStringLiteral("LOG_STRUCT")).size(), 4);
}

// The number in brackets becomes FromIndex, while the type keeps its full name, brackets included,
// so a lookup has to use "NUM[2]".
TEST_F(DBAutoFill, NumberTypeNamedWithAnIndexReadsFromThatByte)
{
    auto* num = static_cast<TMBRegTypeNumber*>(fill.LoadType(rtNum, QStringLiteral("NUM[2]"), &types));
    ASSERT_TRUE(num);
    EXPECT_EQ(num->Name(), QStringLiteral("NUM[2]"));
    EXPECT_EQ(num->FromIndex, 2);
    EXPECT_EQ(num->DisplayFormat, QString());
    TMBReg* reg = Fill(QStringLiteral("NUM_IDX"));
    // Reading begins at byte 2 and so skips 00 00; the remaining 00 64 is hexadecimal 64, which is
    // 100.
    reg->SetDataAr(QByteArray::fromHex("00000064"));
    EXPECT_EQ(reg->DataToValue().Srt, QStringLiteral("100"));
    // Filling the register has added no second number type to the container.
    EXPECT_EQ(types.TypeNumbers()->Count(), 1);
}

TEST_F(DBAutoFill, NameListByStatusColumnsWithProgress)
{
    model.con.ExecSQL("CREATE TABLE T (Name TEXT, A INTEGER, B INTEGER);");
    model.con.ExecSQL("INSERT INTO T VALUES ('x', 1, 0), ('y', 0, 1), ('z', 0, 0), ('w', 1, 1);");
    QList<int> progress;
    // A row is taken if at least one of the status columns is set: x through A, y through B and w
    // through both, yet w is listed once. z has neither and is left out.
    fill.LoadRegNameListFromDB(QStringLiteral("T"), QStringLiteral("Name"), QStringLiteral("A;B"),
                               [&](int n) { progress << n; });
    EXPECT_EQ(fill.RegNameList()->ToStringList(), (QStringList{"x", "y", "w"}));
    // The callback runs once for each name taken and gets the total of 3 each time, not a running
    // count.
    EXPECT_EQ(progress, (QList<int>{3, 3, 3}));

    fill.RegNameList()->Clear();
    // Without status columns there is no filter, so z is taken as well.
    fill.LoadRegNameListFromDB(QStringLiteral("T"), QStringLiteral("Name"), QString());
    EXPECT_EQ(fill.RegNameList()->Count(), 4);
}

TEST_F(DBAutoFill, CallerNamesMustBeTablesAndColumnsAndValuesAreBound)
{
    // Table and column names can't be bound as SQL parameters, so they have to match names that
    // exist in the database. The whole text is compared, and an extra statement behind a real
    // table name makes it an unknown table.
    const QString injected = QStringLiteral("RegData; DROP TABLE RegData");
    EXPECT_EQ(RaisedBy([&] { fill.LoadRegNameListFromDB(injected, "RegName", "Emul"); }),
              QStringLiteral("Table '%1' not in database").arg(injected));
    // The condition is looked up as one column name, which the table doesn't have, and so never
    // becomes part of a WHERE clause.
    EXPECT_EQ(RaisedBy([&] { fill.LoadRegNameListFromDB("RegData", "RegName", "Emul=1 OR 1"); }),
              QStringLiteral("Column 'Emul=1 OR 1' not in table 'RegData'"));
    EXPECT_FALSE(RaisedBy([&] {
                     fill.LoadRegDataFromDB(letter.Regs(), "RegData", "RegName", "x\" FROM RegData --");
                 }).isEmpty());
    // The mask is a bound value, so the quotes are ordinary characters and match no name. In the
    // next call % still works as the wildcard and finds DI01 to DI04.
    fill.LoadRegNameFromDBByMask("AddressMap", "Name", "x' OR '1'='1");
    EXPECT_EQ(fill.RegNameList()->Count(), 0);
    fill.LoadRegNameFromDBByMask("AddressMap", "Name", "UseNameAlg_DI0%");
    EXPECT_EQ(fill.RegNameList()->Count(), 4);
    EXPECT_EQ(RowCount("RegData"), 20);
}

TEST_F(DBAutoFill, NamesBySqlRunOnlyOneReadingStatement)
{
    // One closing semicolon is accepted, as it doesn't begin a second statement.
    fill.LoadRegNameFromDBBySQL(
        QStringLiteral("Name"),
        QStringLiteral("SELECT Name FROM AddressMap WHERE Address = 10 AND FuncRead = 3;"));
    EXPECT_EQ(fill.RegNameList()->ToStringList(), QStringList{"LIST_MODE"});
    // These are a plain write, a write placed after a valid read, a write that returns a Name
    // column, and blank text. The third shows that producing the expected column isn't enough for
    // a statement to be accepted.
    for (const char* sql : {"DELETE FROM RegData", "SELECT 'a' AS Name; DELETE FROM RegData",
                            "DELETE FROM RegData RETURNING RegName AS Name", "  "}) {
        EXPECT_FALSE(
            RaisedBy([&] { fill.LoadRegNameFromDBBySQL("Name", QString::fromLatin1(sql)); }).isEmpty())
            << sql;
    }
    // An error alone wouldn't prove that no DELETE ran before it was raised; the row count does.
    EXPECT_EQ(RowCount("RegData"), 20);
}

TEST_F(DBAutoFill, StoredDataIntoRegisters)
{
    TMBReg* reg = Fill(QStringLiteral("LIST_MODE"));
    model.con.ExecSQL("UPDATE RegData SET DevUstData = X'010203' WHERE RegName = 'LIST_MODE';");
    int seen = 0;
    fill.LoadRegDataFromDB(letter.Regs(), "RegData", "RegName", "DevUstData", [&](TMBReg*) { ++seen; });
    EXPECT_EQ(reg->DataAr(), QByteArray::fromHex("010203")); // a longer value extends the data
    EXPECT_EQ(seen, 1);

    // 251 bytes is one more than a register may hold. The length is checked before the register is
    // written, so the earlier three bytes survive.
    model.con.ExecSQL(QStringLiteral("UPDATE RegData SET DevUstData = ? WHERE RegName = 'LIST_MODE';"),
                      {QByteArray(251, '\x07')});
    EXPECT_EQ(RaisedBy([&] { fill.LoadRegDataFromDB(letter.Regs(), "RegData", "RegName", "DevUstData"); }),
              QStringLiteral("More then 250 bytes in reg"));
    EXPECT_EQ(reg->DataAr(), QByteArray::fromHex("010203")); // untouched

    model.con.ExecSQL("DELETE FROM RegData WHERE RegName = 'LIST_MODE';");
    // A name without a row raises an error and isn't skipped; the message is shared with the case
    // of several rows.
    EXPECT_EQ(RaisedBy([&] { fill.LoadRegDataFromDB(letter.Regs(), "RegData", "RegName", "EmulData"); }),
              QStringLiteral("RegName not unique in DB or not exists."));
}

TEST_F(DBAutoFill, GroupHandsChangedRegistersToTheControlsThatShowThem)
{
    TReplyingLetter group;
    group.Regs()->SetMBTypeInfo(&types);
    // Points the fixture's fill at this group, so the registers land in group and not in letter.
    fill.SetMBLetter(&group);
    // Held by pointer so that the test can destroy the control while the group still has it bound.
    auto shows = std::make_unique<TRecordingControl>(QStringLiteral("NUM_RANGE,LIST_MODE"));
    TRecordingControl other(QStringLiteral("NUM_STEP"));
    group.AddKVControl(shows.get());
    group.AddKVControl(&other);
    fill.RegNameList()->Add(QStringLiteral("NUM_RANGE"));
    fill.RegNameList()->Add(QStringLiteral("LIST_MODE"));
    fill.FillRegs();

    TMBReg* list = group.Regs()->GetItemByName(QStringLiteral("LIST_MODE"));
    // The bytes 00 03 are the value 3, which MODE_LIST shows as "Выведено".
    list->SetDataAr(QByteArray::fromHex("0003"));
    list->DataToValue();
    group.RegDataChange(list);
    group.RegDataChange(list);
    // Handing over the same value twice notifies the control twice; repeats aren't filtered out.
    // The other control shows only NUM_STEP and gets nothing.
    EXPECT_EQ(shows->values, (QStringList{"LIST_MODE=Выведено", "LIST_MODE=Выведено"}));
    EXPECT_TRUE(other.values.isEmpty());

    TMBLetterAutoFill copy;
    copy.Assign(&group);
    // Assign takes over the bindings as well, so both groups now refer to the same two controls.
    EXPECT_EQ(copy.ControlList().Items().size(), 2);
    shows.reset(); // a control that goes leaves the lists
    // The change concerns a register that only the destroyed control showed, so the call must find
    // no target and leave just the other control bound.
    group.RegDataChange(list);
    EXPECT_EQ(group.ControlList().Items().size(), 1);
}

TEST_F(DBAutoFill, ControlFreedByAnotherControlsValueIsSkipped)
{
    // A control whose value closes the page that holds the next bound control.
    struct TClosingControl : TRecordingControl
    {
        using TRecordingControl::TRecordingControl;
        // Deletes the next control while the group is still handing out the change. The group must
        // notice that a target has gone before calling it, even if the target was found before the
        // loop began.
        void SetRegValue(const TMBReg& Reg) override
        {
            TRecordingControl::SetRegValue(Reg);
            delete next;
            next = nullptr;
        }
        TRecordingControl* next = nullptr;
    };
    TReplyingLetter group;
    TClosingControl closer(QStringLiteral("CHANGED"));
    // Belongs to closer, whose SetRegValue deletes it and clears the pointer, so the test must not
    // delete it again.
    closer.next = new TRecordingControl(QStringLiteral("CHANGED"));
    group.AddKVControl(&closer);
    group.AddKVControl(closer.next);
    TMBReg reg;
    reg.SetName(QStringLiteral("CHANGED"));
    group.RegDataChange(&reg);
    // One value shows that closer was called, and the single binding left shows that the deleted
    // control dropped out.
    EXPECT_EQ(closer.values.size(), 1);
    EXPECT_EQ(group.ControlList().Items().size(), 1);
}

// A lookup compares whole names between commas. LIST finds only single, although LIST_MODE begins
// with it, and MODE finds nothing. A joined list or an empty name finds nothing either.
TEST_F(DBAutoFill, ControlsAreFoundByWholeNamesInTheirCurrentList)
{
    TRecordingControl pair(QStringLiteral("NUM_RANGE,LIST_MODE"));
    TRecordingControl single(QStringLiteral("LIST"));
    TRecordingControl later(QStringLiteral("NUM_STEP"));
    TKVControlList list;
    for (QObject* control : {static_cast<QObject*>(&pair), static_cast<QObject*>(&single),
                             static_cast<QObject*>(&later)})
        list.Add(control);
    later.names = QStringLiteral("LIST_MODE,NUM_STEP"); // renamed after binding

    // Unwraps the guarded pointers so that results compare as plain lists. Order counts: for
    // LIST_MODE, pair comes before later, as they were bound.
    const auto found = [&](const char* Name) {
        QList<QObject*> r;
        for (const QPointer<QObject>& c : list.ControlsShowing(QString::fromLatin1(Name)))
            r.append(c.data());
        return r;
    };
    const struct
    {
        const char* name;
        QList<QObject*> controls;
    } cases[] = {
        {"NUM_RANGE", {&pair}},
        {"LIST_MODE", {&pair, &later}},
        {"LIST", {&single}},
        {"NUM_STEP", {&later}},
        {"MODE", {}},
        {"NUM_RANGE,LIST_MODE", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.name), c.controls) << c.name;
}

TEST_F(DBAutoFill, FillPreparesEachStatementOnce)
{
    QStringList sent;
    // Records the statements sent from here on, so the counts below cover this fill alone.
    model.con.SetOnTrace([&](const QString& sql) { sent << sql; });
    fill.RegNameList()->Add(QStringLiteral("UseNameAlg_DI%|1|4|2"));
    // No width is given, so the indexes come out as 1 and 2. With the four names above this makes
    // the 6 registers.
    fill.RegNameList()->Add(QStringLiteral("UST_GRP%_I|1|2"));
    fill.FillRegs();
    EXPECT_EQ(letter.Regs()->Count(), 6);
    EXPECT_EQ(fill.PreparedStatementCount(), 2); // AddressMap and TypeNumber
    // The six registers' map rows come from one statement for them all.
    EXPECT_EQ(sent.filter(QStringLiteral("AddressMap")).size(), 1);
    // The one prepared statement is sent twice for six registers, since a number type that is
    // already loaded isn't read again.
    EXPECT_EQ(sent.filter(QStringLiteral("TypeNumber")).size(), 2);
}
