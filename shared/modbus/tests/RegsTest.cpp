/*
 * Checks single registers and the TMBRegs collection that owns them: size limits, change events,
 * the name index, copying, type lookup, minimum values and the text file of register data. The
 * tests hold plain pointers to registers of a collection, which stay usable until the register is
 * deleted or the collection cleared. Exact error texts are compared through ExceptionText, and
 * file tests work in a temporary directory.
 */
#include "MBExceptions.h"
#include "ModbusTestSupport.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"

#include "TestExceptions.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Naming is what enters a register into the name index; Add alone does not. SetDataAr also sets
// the size from the bytes given, so no SetCount is needed.
TMBReg* AddNamed(TMBRegs& regs, const QString& name, const TBytes& data = {}, TRegType type = rtNone)
{
    TMBReg* reg = regs.Add();
    reg->SetName(name);
    reg->SetDataAr(data);
    reg->SetRegType(type);
    return reg;
}

// A file that cannot be opened reads as empty, which then shows up as an ordinary mismatch in the
// comparison.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone, not
    // the calling test. The file is closed when f goes out of scope, so a load right after the
    // call finds the bytes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(MBReg, NewRegisterDefaults)
{
    TMBRegs regs;
    regs.Add();
    const TMBReg* reg = regs.Add();
    // The default name carries a running number, while the default address is 1 for later
    // registers too.
    EXPECT_EQ(reg->Name(), "Reg1");
    EXPECT_EQ(reg->Adress(), 1u);
    EXPECT_EQ(reg->MBFuncRead(), 3);
    EXPECT_EQ(reg->MBFuncWrite(), 0);
    EXPECT_EQ(reg->BytesInOneReg(), 1);
    EXPECT_EQ(reg->ChanelIndex(), -1);
    EXPECT_EQ(reg->Count(), 0);
    EXPECT_TRUE(reg->DataAr().isEmpty());
    EXPECT_EQ(reg->ValueStr(), "");
    // Written as a difference because 2147483648 does not fit an int before the minus sign is
    // applied.
    EXPECT_EQ(reg->ValueInt(), -2147483647 - 1);
    EXPECT_EQ(reg->ValueRe(), -1.7976931348623157E+308);
    EXPECT_EQ(regs.IndexCount(), 0); // not indexed until renamed
    EXPECT_EQ(TMBReg().Name(), "Reg0");
}

TEST(MBReg, SizeLimitLeavesTheRegisterAsItWas)
{
    TMBReg reg;
    reg.SetBytesInOneReg(2);
    reg.SetCount(3);
    reg.SetData(0, 0xAB);
    // 126 units of 2 bytes make 252, above the limit of 250; 125 units make exactly 250 and pass.
    // The refused call must change neither count nor bytes.
    EXPECT_EQ(ExceptionText([&] { reg.SetCount(126); }), "More then 250 bytes in reg");
    EXPECT_EQ(reg.Count(), 3);
    EXPECT_EQ(reg.DataAr(), B({0xAB, 0, 0, 0, 0, 0}));
    reg.SetCount(125);
    EXPECT_EQ(reg.CountInByte(), 250);
    // Growing the register keeps the bytes it already had.
    EXPECT_EQ(reg.GetData(0), 0xAB);

    TMBReg units;
    units.SetCount(126);
    // The limit also holds when the unit size grows: 126 * 2 is 252. With 10 units the same call
    // passes and gives 20 bytes.
    EXPECT_EQ(ExceptionText([&] { units.SetBytesInOneReg(2); }), "More then 250 bytes in reg");
    EXPECT_EQ(units.BytesInOneReg(), 1);
    EXPECT_EQ(units.CountInByte(), 126);
    units.SetCount(10);
    units.SetBytesInOneReg(2); // the database sets the unit size before the count
    EXPECT_EQ(units.CountInByte(), 20);
    // With a unit size of 0 the count reads 0.
    units.SetBytesInOneReg(0);
    EXPECT_EQ(units.Count(), 0);
}

TEST(MBReg, ByteWritesAndNotifications)
{
    TMBRegs regs;
    TMBReg* reg = regs.Add();
    int dataChanges = 0;
    int updates = 0;
    reg->OnDataChange = [&](TMBReg* r) {
        EXPECT_EQ(r, reg);
        ++dataChanges;
    };
    regs.OnUpdate = [&](TRegNameCollection*, TMBReg*) { ++updates; };

    reg->SetCount(3);
    EXPECT_EQ(updates, 1);
    reg->SetData(3, 0x44); // exactly at the end: appends
    EXPECT_EQ(reg->DataAr(), B({0, 0, 0, 0x44}));
    // The register has four bytes, indexes 0 to 3. Writing at 4 would append, 5 would leave a gap
    // and is refused, and reading already fails at 4.
    EXPECT_EQ(ExceptionText([&] { reg->SetData(5, 1); }), "Array index error");
    EXPECT_THROW(reg->SetData(-1, 1), Exception);
    EXPECT_THROW(reg->GetData(4), Exception);
    reg->SetData(0, 0x11);
    // The two successful SetData calls count; the refused ones fire nothing.
    EXPECT_EQ(dataChanges, 2);
    EXPECT_EQ(updates, 3);
    reg->SetDataAr(B({1, 2}));
    // Replacing the whole array does not raise the per-byte event.
    EXPECT_EQ(dataChanges, 2);

    reg->SetMBFuncWrite(3); // the same number as the read function is stored
    EXPECT_EQ(reg->MBFuncWrite(), 3);
    reg->SetAdress(1); // unchanged: no notification
    EXPECT_EQ(updates, 4);
    // Between BeginUpdate and EndUpdate changes are gathered: two setters give one notification, 4
    // to 5.
    regs.BeginUpdate();
    reg->SetCaption("c");
    reg->SetAdress(7);
    regs.EndUpdate();
    EXPECT_EQ(updates, 5);
}

TEST(MBRegs, NameIndex)
{
    TMBRegs regs;
    TMBReg* mode = AddNamed(regs, "MTZ1_Mode");
    // The index ignores case and a bracketed suffix, so all three spellings reach one register.
    for (const char* name : {"MTZ1_Mode[2]", "mtz1_mode", "MTZ1_Mode"})
        EXPECT_EQ(regs.GetItemByName(QString::fromLatin1(name)), mode) << name;
    // A name must match as a whole; a prefix finds nothing.
    EXPECT_EQ(regs.GetItemByName("MTZ1"), nullptr);
    TMBReg* found = nullptr;
    EXPECT_FALSE(regs.TryGetRegByName("none", found));
    EXPECT_EQ(found, nullptr);

    TMBReg* second = AddNamed(regs, "mtz1_MODE"); // a second register of the same name
    // The first register keeps the index entry; the second is reachable by position only.
    EXPECT_EQ(regs.GetItemByName("MTZ1_Mode"), mode);
    EXPECT_EQ(regs.Items(1), second);

    mode->SetName("Renamed");
    EXPECT_EQ(regs.GetItemByName("renamed"), mode);
    // The old entry goes away with the renamed register. The duplicate still carries that name but
    // does not move up into the index.
    EXPECT_EQ(regs.GetItemByName("MTZ1_Mode"), nullptr);
}

TEST(MBRegs, RenamingTheUnindexedDuplicateKeepsTheFirst)
{
    TMBRegs regs;
    TMBReg* first = AddNamed(regs, "X");
    TMBReg* second = AddNamed(regs, "X");
    // The second X has no index entry of its own, so renaming it must not remove the entry that
    // belongs to the first.
    second->SetName("Y");
    EXPECT_EQ(regs.GetItemByName("X"), first);
    EXPECT_EQ(regs.GetItemByName("Y"), second);
}

TEST(MBRegs, RegistersLeaveTheIndexWhenFreed)
{
    TMBRegs regs;
    AddNamed(regs, "A");
    TMBReg* b = AddNamed(regs, "B");
    AddNamed(regs, "C");
    EXPECT_TRUE(regs.DeleteByName("a"));
    EXPECT_FALSE(regs.DeleteByName("A"));
    EXPECT_EQ(regs.GetItemByName("A"), nullptr);
    EXPECT_EQ(regs.Count(), 2);

    // Deleting by position has to clean the index just as deleting by name does, otherwise the
    // lookup would return a freed register. After both, C is the one entry left.
    regs.Delete(regs.IndexOf(b));
    EXPECT_EQ(regs.GetItemByName("B"), nullptr);
    EXPECT_EQ(regs.IndexCount(), 1);

    TMBReg source;
    source.SetName("C");
    source.SetAdress(99);
    TMBReg* c = regs.GetItemByName("C");
    // When the name exists, the present register is returned unchanged: its address stays 1, not
    // 99. An unknown name produces a new register holding the source's fields.
    EXPECT_EQ(regs.CloneReg(source), c);
    EXPECT_EQ(c->Adress(), 1u);
    source.SetName("D");
    TMBReg* d = regs.CloneReg(source);
    EXPECT_NE(d, &source);
    EXPECT_EQ(regs.GetItemByName("D"), d);
    EXPECT_EQ(d->Adress(), 99u);

    regs.Clear();
    EXPECT_EQ(regs.GetItemByName("D"), nullptr);
    EXPECT_EQ(regs.IndexCount(), 0);
}

TEST(MBRegs, ListsAndValues)
{
    TMBRegs regs;
    // An empty collection gives a null pointer, not an empty list, so callers must test it.
    EXPECT_EQ(regs.RegList(), nullptr);
    AddNamed(regs, "L1", {}, rtList);
    AddNamed(regs, "S", {}, rtStr);
    AddNamed(regs, "N", {}, rtNum);
    AddNamed(regs, "L2", {}, rtList);
    ASSERT_NE(regs.RegList(), nullptr);
    EXPECT_EQ(regs.RegList()->size(), 4);
    // The names come in the order of the collection, not of the requested types.
    EXPECT_EQ(regs.RegNameAr({rtList, rtNum}), QStringList({"L1", "N", "L2"}));

    regs.GetItemByName("S")->SetDataAr(B({0x20, 0xCF, 0xD0, 0x20, 0x01}));
    // The leading blank and the trailing 20 01 are dropped from the text.
    EXPECT_EQ(regs.RegValueByName("S").Srt, QStringLiteral("ПР")); // no type container: the text
    EXPECT_EQ(ExceptionText([&] { regs.RegValueByName("X"); }), "Reg: 'X'  - not in reg list");

    regs.GetItemByName("N")->OnDataToValue = [](const TBytes& data, TRegValue& v) {
        v.Int = int(data.size());
    };
    regs.GetItemByName("N")->SetDataAr(B({1, 2, 3}));
    EXPECT_EQ(regs.RegValueByName("N").Int, 3);

    TMBRegs other;
    AddNamed(other, "L1", B({9}));
    AddNamed(other, "Z", B({7, 7}));
    // Z has no namesake in regs and is passed over.
    regs.CopyRegDataByName(other);
    EXPECT_EQ(regs.GetItemByName("L1")->DataAr(), B({9}));
    // Names are paired by position: Z goes to L2, while the empty and the unknown name leave N and
    // S alone without an error.
    regs.CopyRegDataByName(other, {"Z", "", "none"}, {"L2", "N", "S"});
    EXPECT_EQ(regs.GetItemByName("L2")->DataAr(), B({7, 7}));
    EXPECT_EQ(ExceptionText([&] {
                  regs.CopyRegDataByName(other, {"Z", "L1"}, {"L2", "N", "S"});
              }),
              "Length of sourse and dest regnamelist not equele");
    // Clearing writes zeros but keeps the length.
    regs.ClearRegsData();
    EXPECT_TRUE(regs.GetItemByName("L2")->IsDataZero());
    EXPECT_EQ(regs.GetItemByName("L2")->CountInByte(), 2);
}

TEST(MBRegs, AssignCopiesFieldsBytesAndValue)
{
    TMBTypeInfo ti;
    TMBRegs regs;
    regs.SetMBTypeInfo(&ti);
    TMBReg source;
    source.SetName("Src[1]");
    source.SetAdress(0x120);
    source.SetChanelIndex(2);
    source.SetCaption("Caption");
    source.SetMBFuncRead(4);
    source.SetMBFuncWrite(6);
    source.SetBytesInOneReg(2);
    source.SetCount(2);
    source.SetRegType(rtList);
    source.SetRegTypeName("Modes");
    source.SetDataAr(B({1, 2, 3, 4}));
    TRegValue value;
    value.Srt = "v";
    value.Int = 5;
    value.R = 5.5;
    source.SetValue(value);

    TMBReg* reg = regs.Add();
    EXPECT_EQ(reg->TypeInfo(), &ti);
    QList<int> seen;
    // The handler records the size it sees, which proves that the register was resized before its
    // bytes arrived one by one.
    reg->OnDataChange = [&](TMBReg* r) { seen << r->CountInByte(); };
    reg->Assign(source);
    EXPECT_EQ(regs.GetItemByName("src"), reg);
    EXPECT_EQ(reg->Adress(), 0x120u);
    EXPECT_EQ(reg->ChanelIndex(), 2);
    EXPECT_EQ(reg->Caption(), "Caption");
    EXPECT_EQ(reg->MBFuncRead(), 4);
    EXPECT_EQ(reg->MBFuncWrite(), 6);
    EXPECT_EQ(reg->BytesInOneReg(), 2);
    EXPECT_EQ(reg->Count(), 2);
    EXPECT_EQ(reg->RegType(), rtList);
    EXPECT_EQ(reg->RegTypeName(), "Modes");
    EXPECT_EQ(reg->TypeInfo(), nullptr); // the source's container
    EXPECT_EQ(reg->DataAr(), B({1, 2, 3, 4}));
    EXPECT_EQ(seen, QList<int>({4, 4, 4, 4})); // one event per byte, after the size was set
    EXPECT_EQ(reg->Value(), value);

    // A register with many narrow units takes wide units from its source without failing on its old size.
    TMBReg narrow;
    narrow.SetCount(200);
    TMBReg wide;
    wide.SetBytesInOneReg(4);
    wide.SetCount(10);
    // Setting the unit size of 4 on the old 200 units would mean 800 bytes and hit the limit.
    // Assign must get past that, ending at 10 * 4 = 40.
    narrow.Assign(wide);
    EXPECT_EQ(narrow.CountInByte(), 40);
}

TEST(MBRegs, TypeContainerFollowsTheRegister)
{
    TMBRegs regs;
    // Held by pointer so that the container can be freed while registers still refer to it.
    auto ti = std::make_unique<TMBTypeInfo>();
    TMBRegTypeList* modes = ti->TypeLists()->Add();
    modes->SetName("Modes");
    modes->SetValue(3, "Off");
    regs.SetMBTypeInfo(ti.get());
    TMBReg* reg = AddNamed(regs, "M", B({0x00, 0x03}), rtList);
    reg->SetRegTypeName("Modes");
    EXPECT_EQ(reg->DataToValue().Srt, "Off");
    EXPECT_EQ(reg->GetRegTypeItem(), modes);
    // The type item is looked up by kind and name together, so "Modes" is not found among string
    // types.
    reg->SetRegType(rtStr);
    EXPECT_EQ(reg->GetRegTypeItem(), nullptr);
    ti.reset(); // a freed container is no longer used
    EXPECT_EQ(reg->TypeInfo(), nullptr);
    EXPECT_EQ(regs.MBTypeInfo(), nullptr);
}

TEST(MBRegs, DataToMin)
{
    TMBTypeInfo ti;
    const auto number = [&](const QString& name, int intPart, int realPart, double minValue,
                            double multiplier) {
        TMBRegTypeNumber* n = ti.TypeNumbers()->Add();
        n->SetName(name);
        n->IntPart = std::uint8_t(intPart);
        n->RealPart = std::uint8_t(realPart);
        n->MinValue = minValue;
        n->Multiplier = multiplier;
    };
    // The minimum of each type is chosen to show one rule of the encoding; the table below holds
    // the resulting bytes.
    number("Frac", 1, 1, 2.5, 1);
    number("Whole", 2, 0, 10, 1);
    number("Tens", 2, 0, 50, 10);
    number("Negative", 4, 0, -2, 1);
    number("NoMultiplier", 2, 0, 50, 0);
    number("Huge", 4, 0, 1e12, 1);

    struct Case
    {
        TRegType type;
        const char* typeName;
        TBytes before;
        TBytes after;
    };
    // 2.5 becomes 02 80, and 50 with multiplier 10 becomes 5. The -2 of a four-byte type is
    // sign-extended over all six bytes of its register. Strings are filled with blanks, lists with
    // zeros.
    const Case cases[] = {
        {rtNum, "Frac", B({9, 9}), B({0x02, 0x80})},
        {rtNum, "Whole", B({9, 9}), B({0x00, 0x0A})},
        {rtNum, "Tens", B({9, 9}), B({0x00, 0x05})}, // MinValue / Multiplier, as stored types expect
        {rtNum, "Negative", B({9, 9, 9, 9, 9, 9}), B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE})},
        {rtStr, "", B({1, 2, 3}), B({0x20, 0x20, 0x20})},
        {rtList, "", B({1, 2}), B({0, 0})},
    };
    for (const Case& c : cases) {
        TMBReg reg;
        reg.SetTypeInfo(&ti);
        reg.SetRegType(c.type);
        reg.SetRegTypeName(c.typeName);
        reg.SetDataAr(c.before);
        reg.DataToMin();
        EXPECT_EQ(reg.DataAr(), c.after) << c.typeName;
    }

    TMBReg reg;
    reg.SetTypeInfo(&ti);
    reg.SetRegType(rtNum);
    reg.SetDataAr(B({9, 9}));
    reg.SetRegTypeName("Missing");
    EXPECT_EQ(ExceptionText([&] { reg.DataToMin(); }), "Type Missingnot in DB");
    // One type would need a division by 0, the other a minimum of 1e12 that four bytes cannot
    // hold. Both must be refused before a byte is touched.
    for (const char* refused : {"NoMultiplier", "Huge"}) {
        reg.SetRegTypeName(QString::fromLatin1(refused));
        EXPECT_THROW(reg.DataToMin(), TOutBoundException) << refused;
        EXPECT_EQ(reg.DataAr(), B({9, 9})) << refused;
    }
    TMBReg untyped;
    untyped.SetDataAr(B({9}));
    untyped.DataToMin();
    EXPECT_EQ(untyped.DataAr(), B({9}));
}

TEST(MBRegs, DataFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("regs.txt");
    TMBRegs regs;
    AddNamed(regs, "A", B({0x01, 0xFF}));
    AddNamed(regs, "B");
    regs.SaveRegsDataToFile(path, "T");
    // The file starts with a UTF-8 byte order mark and the title line, followed by name=hex lines
    // ending in CR LF. B has no bytes and is left out.
    EXPECT_EQ(FileBytes(path), QByteArray("\xEF\xBB\xBFT\r\nA=01FF\r\n"));

    TMBRegs loaded;
    TMBReg* a = AddNamed(loaded, "a", B({0, 0}));
    int changes = 0;
    a->OnDataChange = [&](TMBReg*) { ++changes; };
    // The title is compared with case: "t" is not "T", and a mismatch loads nothing.
    EXPECT_FALSE(loaded.LoadRegsDataFromFile(path, "t"));
    EXPECT_EQ(a->DataAr(), B({0, 0}));
    EXPECT_TRUE(loaded.LoadRegsDataFromFile(path, "T"));
    EXPECT_EQ(a->DataAr(), B({0x01, 0xFF}));
    // Each loaded byte raises the event once.
    EXPECT_EQ(changes, 2);

    // A later register of the same name overwrites the earlier line.
    AddNamed(regs, "a", B({0x0A}));
    regs.SaveRegsDataToFile(path, "");
    // The literal is split because a following "a" would be read as one more digit of the hex
    // escape.
    EXPECT_EQ(FileBytes(path), QByteArray("\xEF\xBB\xBF"
                                          "a=0A\r\n"));

    WriteFile(path, "T\r\nA=0203\r\nUnknown=01\r\nC=05\r\n");
    TMBReg* c = AddNamed(loaded, "C", B({0}));
    // Loading stops at the first unknown name: A, which stands before it, is already loaded, while
    // C after it keeps its old byte.
    EXPECT_FALSE(loaded.LoadRegsDataFromFile(path, "T"));
    EXPECT_EQ(a->DataAr(), B({0x02, 0x03}));
    EXPECT_EQ(c->DataAr(), B({0}));

    // Too few bytes for a two-byte register, half a byte, and characters that are not hex digits
    // are all reported as conversion errors.
    for (const char* broken : {"A=01\r\n", "A=0\r\n", "A=01zz\r\n"}) {
        WriteFile(path, broken);
        try {
            loaded.LoadRegsDataFromFile(path, "");
            ADD_FAILURE() << broken;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Convert) << broken;
        }
    }
}
