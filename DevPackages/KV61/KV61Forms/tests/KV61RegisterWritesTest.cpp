// Register writes from the controls of a settings page: texts and values of registers, values
// composed from bound controls and written in the register's own byte count, date-time registers,
// register names collected from a page, the page containers, and the bit writer of the settings import.
// The page sits on the family's test model, on an emulated client that records what is written.

#include "../../../../shared/controls/tests/KVControlsTestSupport.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_BitWriter.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "MBRegTypeItems.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace KV61;

namespace {

// The test model's page: a spin edit on SET_I1, a combo on SET_MODE, bit combos of SET_FLAGS (bits 0
// and 8) and SET_FLAGS32 (bits 0 and 17) and an edit on INFO_Station, read from the emulated relay.
class KV61RegisterPage : public ::testing::Test
{
protected:
    // Fills the bench's device with known bytes, binds the controls, and reads them back through
    // the group, so each test starts with controls and registers in agreement. A control that
    // differs afterwards was changed by the test.
    void SetUp() override
    {
        fSavedLang = ProgLanguage;
        ProgLanguage.Ident = QStringLiteral("En");
        const QString path = fDir.filePath("KV61Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        fCon.Params().Add("Database=" + path);
        fCon.Open();
        Fill.SetMBLetter(&B.Group);
        Fill.SetDBConnection(&fCon);
        for (const auto& [name, hex] : Device)
            B.Device.insert(name, QByteArray::fromHex(hex));

        I1 = Bind(new TKVSpinEdit(&B.Form), "I1", "SET_I1");
        Mode = Bind(new TKVComboBox(&B.Form), "Mode", "SET_MODE");
        Flags0 = BitCombo("Flags0", "SET_FLAGS", 0);
        Flags8 = BitCombo("Flags8", "SET_FLAGS", 8);
        Wide0 = BitCombo("Wide0", "SET_FLAGS32", 0);
        Wide17 = BitCombo("Wide17", "SET_FLAGS32", 17);
        Station = Bind(new TKVEdit(&B.Form), "Station", "INFO_Station");
        // No control shows DEV_DT, so it has to be named here to get into the group before
        // FillRegs.
        Fill.RegNameList()->Add("DEV_DT");
        Fill.FillRegs();
        ReadAll();
    }
    void TearDown() override { ProgLanguage = fSavedLang; }

    template <class T> T* Bind(T* C, const QString& Name, const QString& RegName)
    {
        C->SetParent(&B.Form);
        C->setObjectName(Name);
        C->SetRegName(RegName);
        C->SetMBRegsAutoFill(&Fill);
        C->SetMBLetterAutoFill(&B.Group);
        return C;
    }
    TKVComboBox* BitCombo(const QString& Name, const QString& RegName, int Bit)
    {
        auto* c = new TKVComboBox(&B.Form);
        // The bit is set before Bind gives the control its register, so that the register is never
        // attached without it.
        c->SetBitNumber(Bit);
        return Bind(c, Name, RegName);
    }
    void ReadAll()
    {
        bool done = false;
        B.Group.OnReadAllRegs = [&done](TMBLetter*) { done = true; };
        B.Group.ReadAllRegs();
        ASSERT_TRUE(SpinUntil([&] { return done; }, 5000));
        // The handler captures the local done by reference and has to go before the function
        // returns.
        B.Group.OnReadAllRegs = {};
    }
    // Shows Value in a combo (a bit's 0 or 1, a list's key).
    static void Select(TKVComboBox* C, int Value)
    {
        for (int i = 0; i < C->Items()->Count(); ++i)
            if (C->Items()->IntObjects(i) == Value) {
                C->SetItemIndex(i);
                return;
            }
        // A missing key fails the test at once; otherwise the old selection would stay and a later
        // check would fail for a reason hard to see.
        FAIL() << "no item " << Value << " in " << C->objectName().toStdString();
    }
    TMBReg* Reg(const QString& Name) const { return B.Group.Regs()->GetItemByName(Name); }
    // Lists the writes from index From on, as name and bytes. Tests take the number of writes
    // before acting and pass it here, so earlier writes don't matter.
    QStringList WritesSince(int From) const
    {
        QStringList out;
        for (int i = From; i < B.Writes.size(); ++i)
            out << B.Writes[i].first + ":" + QString::fromLatin1(B.Writes[i].second.toHex(' '));
        return out;
    }

    // The register bytes as the device would send them, high byte first: 01F4 is the 500 that the
    // spin edit shows.
    static inline const std::vector<std::pair<QString, QByteArray>> Device = {
        {"SET_I1", "01F4"},         {"SET_MODE", "0003"},
        {"SET_FLAGS", "1236"},      {"SET_FLAGS32", "00000000"},
        {"DEV_DT", "1A03050E0709"}, {"INFO_Station", "CFD120D1E5E2E5F0EDE0FF2020202020"}};

    TLangInfo fSavedLang;
    QTemporaryDir fDir;
    TFDConnection fCon;
    TKVBench B;
    TDBMBRegsAutoFill Fill;
    TKVSpinEdit* I1 = nullptr;
    TKVComboBox* Mode = nullptr;
    TKVComboBox* Flags0 = nullptr;
    TKVComboBox* Flags8 = nullptr;
    TKVComboBox* Wide0 = nullptr;
    TKVComboBox* Wide17 = nullptr;
    TKVEdit* Station = nullptr;
};

} // namespace

TEST_F(KV61RegisterPage, PageShowsWhatTheRelayHolds)
{
    EXPECT_EQ(I1->Text(), "500");
    EXPECT_EQ(Mode->Text(), "Off");
    EXPECT_EQ(Station->Text(), "ПС Северная");
}

// Goes through the text functions from one bit up to a whole register, with the edge cases of
// each: a bit outside the register, a default text, an unknown name.
TEST_F(KV61RegisterPage, TextsOfRegistersBitsAndLists)
{
    TMBReg* flags = Reg("SET_FLAGS"); // 12 36: bits 1, 2, 4, 5, 9, 12 set
    // The last argument chooses the byte order. Bit 2 is set in 0x1236 (low byte 36) but clear in
    // 0x3612 (low byte 12), so the two calls differ.
    EXPECT_EQ(GetBitValueFromReg(flags, 2, false), 0);
    EXPECT_EQ(GetBitValueFromReg(flags, 2, true), 1);
    // A 16-bit register ends at bit 15. This function throws beyond it, whereas GetStrValueByReg
    // below returns an empty text.
    EXPECT_THROW(GetBitValueFromReg(flags, 16, false), Exception);

    int v = 77;
    EXPECT_EQ(GetStrValueByReg(flags, 16, true, &v), "");
    // The output is not touched when the bit doesn't exist, so a caller has to give it a start
    // value.
    EXPECT_EQ(v, 77);
    EXPECT_EQ(GetStrValueByReg(Reg("SET_MODE"), 0, true, &v), "Off");
    EXPECT_EQ(v, 3);

    TMBTypeInfo* ti = Reg("SET_FLAGS")->TypeInfo();
    // The type's own text for bit 3 when clear, fetched from the type so that the test does not
    // depend on its wording.
    const QString clear3 = ti->TypeBins()->GetItemByName("FLAGS16")->GetValue(3, false);
    struct Case
    {
        QString Reg;
        int Index;
        QString Default;
        bool OnlyWhenSet;
        QString Expected;
    };
    // For a clear bit the default text is used if there is one, else the type's text. OnlyWhenSet
    // overrides both and gives nothing. A bit outside the register or an unknown name also gives
    // nothing, even with a default, as "NOPE" with "x" shows.
    const Case cases[] = {
        {"SET_FLAGS32", 0, "-", false, "-"}, {"SET_FLAGS32", 0, "-", true, ""},
        {"SET_FLAGS", 3, "", false, clear3}, {"SET_FLAGS", 40, "", false, ""},
        {"NOPE", 0, "x", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRegText(c.Reg, &B.Group, c.Index, c.Default, c.OnlyWhenSet), c.Expected)
            << c.Reg.toStdString();
    TKVBench::Receive(Reg("SET_MODE"), "0000");
    // The default stands in for a list register too when its value is 0. With an empty default the
    // list's own text for 0, "On", is used.
    EXPECT_EQ(GetRegText("SET_MODE", &B.Group, 0, "нет", false), "нет");
    EXPECT_EQ(GetRegText("SET_MODE", &B.Group, 0, "", false), "On");
    EXPECT_EQ(GetRegText("SET_MODE", &B.Group, 0, "нет", false, {},
                         [](const QString& Type, int Value) { return Type + QString::number(Value); }),
              "MODE_LIST0");
}

// Builds a structure type of three fields, then reads and composes a register through it. A field
// is addressed by a bit number: its first bit for the list field, the single bit for the bit
// field.
TEST_F(KV61RegisterPage, StructureFieldsByTheirFirstBit)
{
    // Mode in bits 0-1 (a list), Flags in bits 2-3 (bit names), Level in bits 4-7 (a number).
    TMBTypeInfo* ti = Reg("SET_MODE")->TypeInfo();
    auto item = [&](const QString& Name, int Offset, int Size, TMBRegTypeColItem* Sub) {
        TMBRegTypeStructure* s = ti->TypeStructurs()->Add();
        s->SetName(Name);
        s->StructurName = "STRUC_BITS";
        s->Offset = std::int16_t(Offset);
        s->Size = std::uint16_t(Size);
        s->MBRegTypeItem = Sub;
        return s;
    };
    item("Mode", 0, 2, ti->TypeLists()->GetItemByName("MODE_LIST"));
    item("Flags", 2, 2, ti->TypeBins()->GetItemByName("FLAGS16"));
    item("Level", 4, 4, nullptr);
    const QList<TMBRegTypeStructure*> items = ti->TypeStructurs()->ItemsByStructurName("STRUC_BITS");
    // Size by bit: 2 for the list field that starts at bit 0, 1 for bit 3 within the bit field,
    // and 0 for bit 5, which lies in the number field.
    EXPECT_EQ(GetStrucItemSize(items, 0), 2);
    EXPECT_EQ(GetStrucItemSize(items, 3), 1);
    EXPECT_EQ(GetStrucItemSize(items, 5), 0);

    TMBReg* s = B.AddReg("S_BITS", rtStructur, "STRUC_BITS", 2, 1);
    s->SetTypeInfo(ti);
    s->SetDataAr(QByteArray::fromHex("1D00"));
    s->SetValue([] {
        TRegValue v;
        // The value is set by hand next to the raw bytes. Read with its two bytes swapped, 0x1D00
        // becomes 0x001D: bits 0-1 hold 1, the list text "Alarm", and bit 3 is set.
        v.Int = 0x1D00;
        return v;
    }());
    int v = -1;
    EXPECT_EQ(GetStrValueByReg(s, 0, true, &v), "Alarm");
    EXPECT_EQ(v, 1);
    EXPECT_EQ(GetStrValueByReg(s, 3, true, &v), ti->TypeBins()->GetItemByName("FLAGS16")->GetValue(3, true));
    EXPECT_EQ(v, 1);
    // The number field has no text of its own, so asking for bit 4 gives an empty string.
    EXPECT_EQ(GetStrValueByReg(s, 4, true, &v), "");

    // Controls on the fields: the list field takes the control's value in its two bits, the bit field
    // its one bit; the number field has no size and takes nothing.
    auto field = [&](const QString& Name, int Bit, int Value) {
        auto* c = new TKVComboBox(&B.Form);
        c->SetParent(&B.Form);
        c->setObjectName(Name);
        c->SetRegName("S_BITS");
        c->SetBitNumber(Bit);
        // Keys 0 to 3 cover what the two-bit list field can hold.
        for (int i = 0; i < 4; ++i)
            c->Items()->AddIntObject(QString::number(i), i);
        Select(c, Value);
        return c;
    };
    field("ModeField", 0, 2);
    field("FlagsField", 2, 1);
    field("LevelField", 4, 3);
    bool found = false;
    // 2 goes into bits 0-1 and 1 into bit 2, which makes 6; the upper bits of 0x1D00 are kept.
    // Were the number field taken as well, its 3 at bit 4 would add 0x30.
    EXPECT_EQ(GetValueByRegName(&B.Form, B.Group.Regs(), "S_BITS", found), 0x1D06u);
    EXPECT_TRUE(found);

    TRegsListContainer page;
    page.InitQueryList(&B.Form, B.Group.Regs(), true);
    // The value was set by hand above, so it is rebuilt from the raw bytes here to give the base
    // that the next check works with.
    s->DataToValue();
    const auto base = std::uint32_t(s->ValueInt());
    int count = 0;
    EXPECT_EQ(TRegsListContainer::GetValueByCompList(page.QList.GetItemStrings("S_BITS"), count, {}),
              (base & ~0x7u) | 0x6u);
    // The number field's control is counted although it added nothing to the value, so count is
    // not the number of fields changed.
    EXPECT_EQ(count, 3);
}

TEST_F(KV61RegisterPage, ValueComposedFromTheBoundControls)
{
    // The register is cleared first, so that the bits of the result come from the two combos
    // alone: bit 0 and bit 8 make 0x0101.
    TKVBench::Receive(Reg("SET_FLAGS"), "0000");
    Select(Flags0, 1);
    Select(Flags8, 1);
    bool found = false;
    EXPECT_EQ(GetValueByRegName(&B.Form, B.Group.Regs(), "SET_FLAGS", found), 0x0101u);
    EXPECT_TRUE(found);

    // Bit 40 does not fit the register. GetValueByRegName passes over such a control and the value
    // stays the same.
    auto* beyond = BitCombo("Beyond", "SET_FLAGS", 40);
    (void)beyond;
    EXPECT_EQ(GetValueByRegName(&B.Form, B.Group.Regs(), "SET_FLAGS", found), 0x0101u);
    // No control is bound to DEV_DT, so the register's own value comes back with found set to
    // false. Callers need found to tell this from a composed value; an unknown name gives plain 0.
    EXPECT_EQ(GetValueByRegName(&B.Form, B.Group.Regs(), "DEV_DT", found),
              std::uint32_t(Reg("DEV_DT")->ValueInt()));
    EXPECT_FALSE(found);
    EXPECT_EQ(GetValueByRegName(&B.Form, B.Group.Regs(), "NOPE", found), 0u);
}

// Checks the number of bytes sent, not just the value: four for SET_FLAGS32, one for SET_ONE, and
// no write at all where no control contributes.
TEST_F(KV61RegisterPage, BitRegistersAreWrittenInTheirOwnByteCount)
{
    // Four bytes: bits 16-31 are kept and the high word comes first.
    Select(Wide0, 1);
    Select(Wide17, 1);
    const int before = int(B.Writes.size());
    WriteBinValuesByRegName(&B.Form, &B.Group, "SET_FLAGS32");
    ASSERT_TRUE(SpinUntil([&] { return B.Writes.size() > before; }, 2000));
    // Bits 17 and 0 give 0x00020001, sent with the high word first.
    EXPECT_EQ(WritesSince(before), QStringList{"SET_FLAGS32:00 02 00 01"});

    // One byte: no second byte spills into the next register.
    TMBReg* one = B.AddReg("SET_ONE", rtBin, "FLAGS16", 1, 1);
    TKVBench::Receive(one, "00");
    auto* c = BitCombo("One3", "SET_ONE", 3);
    // SET_ONE is added on the bench, not by the page's fill, so the combo is given its type and
    // value by hand. The type comes from SET_FLAGS, which uses bit names as well.
    c->SetRegTypeInfo(*Reg("SET_FLAGS"));
    c->SetRegValue(*one);
    Select(c, 1);
    WriteBinValuesByRegName(&B.Form, &B.Group, "SET_ONE");
    ASSERT_TRUE(SpinUntil([&] { return B.Writes.size() > before + 1; }, 2000));
    // Bit 3 alone is 0x08, in a single byte.
    EXPECT_EQ(WritesSince(before + 1), QStringList{"SET_ONE:08"});

    // Nothing contributed: nothing written.
    WriteBinValuesByRegName(&B.Form, &B.Group, "DEV_DT");
    WriteBinValuesByRegName(&B.Form, &B.Group, "NOPE");
    // Lets a write that was merely queued come through; without this the unchanged count would
    // prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(B.Writes.size(), before + 2);
}

TEST_F(KV61RegisterPage, DateTimeRegisters)
{
    const int before = int(B.Writes.size());
    SaveDateTimeToReg(&B.Group, "DEV_DT", EncodeDate(2026, 3, 5), EncodeTime(14, 7, 9, 0));
    ASSERT_TRUE(SpinUntil([&] { return B.Writes.size() > before; }, 2000));
    // The year goes out as its distance from 2000: 2026 is 26, or 1a.
    EXPECT_EQ(WritesSince(before), QStringList{"DEV_DT:1a 03 05 0e 07 09"});
    // An unknown register is passed over without an error and without a write.
    SaveDateTimeToReg(&B.Group, "NOPE", EncodeDate(2026, 3, 5), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(B.Writes.size(), before + 1);

    const TDateTime def = EncodeDate(2000, 1, 1);
    TKVBench::Receive(Reg("DEV_DT"), "1A03050E0709");
    EXPECT_DOUBLE_EQ(GetDateTimeFromReg(&B.Group, "DEV_DT", def), EncodeDateTime(2026, 3, 5, 14, 7, 9, 0));
    // The second byte is the month, and 0D is 13. Such a date can't be formed, so the default is
    // returned, as it is for an unknown register.
    TKVBench::Receive(Reg("DEV_DT"), "1A0D050E0709");
    EXPECT_DOUBLE_EQ(GetDateTimeFromReg(&B.Group, "DEV_DT", def), def);
    EXPECT_DOUBLE_EQ(GetDateTimeFromReg(&B.Group, "NOPE", def), def);
}

TEST_F(KV61RegisterPage, RegisterNamesCollectedFromThePage)
{
    TStringList names;
    SaveChildRegNamesToList(&B.Form, &names, "RegName", true);
    // Sorted so that the check doesn't depend on the order of the controls. SET_FLAGS appears once
    // although two combos use it, and DEV_DT is absent because no control names it.
    names.Sort();
    EXPECT_EQ(names.CommaText(), "INFO_Station,SET_FLAGS,SET_FLAGS32,SET_I1,SET_MODE");

    // Channels: a panel of Tag 203 makes three names of one mask; a container of negative Tag is
    // skipped with what it holds.
    TPanel channels, hidden;
    channels.SetParent(&B.Form);
    // The "!" of the mask is replaced by a two-digit number, 01 to 03, and the mask itself does
    // not reach the list.
    channels.SetTag(203);
    hidden.SetParent(&B.Form);
    hidden.SetTag(-1);
    auto* kl = new TKVComboBox(&channels);
    kl->SetParent(&channels);
    kl->SetRegName("KL!_Fn");
    auto* skipped = new TKVComboBox(&hidden);
    skipped->SetParent(&hidden);
    skipped->SetRegName("SKIPPED");
    TStringList list;
    SaveRegNamesToList(&B.Form, &list, "RegName", true, true);
    EXPECT_GE(list.IndexOf("KL01_Fn"), 0);
    EXPECT_GE(list.IndexOf("KL02_Fn"), 0);
    EXPECT_GE(list.IndexOf("KL03_Fn"), 0);
    EXPECT_LT(list.IndexOf("KL!_Fn"), 0);
    EXPECT_LT(list.IndexOf("SKIPPED"), 0);
    EXPECT_GE(list.IndexOf("SET_I1"), 0);
    delete kl;
    delete skipped;
}

TEST_F(KV61RegisterPage, QueryListOfTheBoundControls)
{
    // Bound after I1 but with a name that sorts before it, to show that the list is ordered by
    // name and not by creation.
    auto* second = Bind(new TKVSpinEdit(&B.Form), "A_I1", "SET_I1");
    TQueryList root;
    SaveChildRegNamesToQueryList(&B.Form, B.Group.Regs(), &root, true, true);
    TStrings* i1 = root.GetItemStrings("SET_I1");
    ASSERT_NE(i1, nullptr);
    ASSERT_EQ(i1->Count(), 3);
    // Entry 0 of each register's list is reserved for the register object under the name "@Reg";
    // the controls follow from 1. Code that walks the controls must start there.
    EXPECT_EQ(i1->Get(0), "@Reg");
    EXPECT_EQ(i1->Objects(0), Reg("SET_I1"));
    EXPECT_EQ(i1->Get(1), "A_I1");
    EXPECT_EQ(i1->QObjects(1), second);
    EXPECT_EQ(i1->Get(2), "I1");

    auto* nope = Bind(new TKVSpinEdit(&B.Form), "Nope", "NOPE");
    try {
        // An unknown register name stops the collection with an exception that names the register.
        SaveChildRegNamesToQueryList(&B.Form, B.Group.Regs(), &root, true, true);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ModBus RegName not found: NOPE");
    }
    // Removed because its unknown name would make any later collection over this form fail.
    delete nope;
}

// The lists carry controls as handle texts instead of raw pointers, so an entry can outlive its
// control: looking it up then gives null, not a dangling pointer.
TEST_F(KV61RegisterPage, ControlIdentitiesResolveOnlyWhileTheControlLives)
{
    TStringList all, changed;
    // With no group given and the filter for changes off, the controls are listed whether or not
    // they were edited.
    AddParentControlRegs(&B.Form, nullptr, &all, false, true, false);
    EXPECT_GE(all.IndexOf(ObjectHandleText(Station)), 0);
    for (int i = 0; i < all.Count(); ++i)
        EXPECT_NE(ObjectFromHandleText(all[i]), nullptr) << all[i].toStdString();

    Select(Flags8, 1);
    // Now limited to changed controls: of the two combos on SET_FLAGS just the edited one is
    // listed, with its register attached.
    AddParentControlRegs(&B.Form, &B.Group, &changed, true, true, false);
    ASSERT_EQ(changed.Count(), 1);
    EXPECT_EQ(ObjectFromHandleText(changed[0]), Flags8);
    EXPECT_EQ(changed.Objects(0), Reg("SET_FLAGS"));

    // The text is taken while the control is alive; afterwards it can no longer be made from the
    // pointer.
    const QString gone = ObjectHandleText(Station);
    delete Station;
    Station = nullptr;
    EXPECT_EQ(ObjectFromHandleText(gone), nullptr);
}

// Follows one container through a page's life: found by the page's name, asked for changes, used
// for writing in both byte orders, set read-only, and refreshed after a control was added.
TEST_F(KV61RegisterPage, ContainerOfThePageFindsChangesAndWritesThemOnce)
{
    // The container is filed under the page's object name, so the name has to be set before the
    // container is made. The lookup ignores case.
    B.Form.setObjectName("pgSettings");
    TRegsListContainers containers;
    TRegsListContainer* c = containers.AddContainerWithRegNames(&B.Form, &B.Group, true, false);
    EXPECT_EQ(containers.GetContainer("PGSETTINGS"), c);
    // Registers are counted, not controls: seven controls share five registers.
    EXPECT_EQ(c->RegsList.size(), 5);
    EXPECT_FALSE(c->IsValueChanged());
    EXPECT_EQ(c->FindFirstComp("SET_FLAGS"), Flags0);
    EXPECT_EQ(c->FindFirstComp("NOPE"), nullptr);

    Select(Flags8, 1);
    EXPECT_TRUE(c->IsValueChanged());
    int count = -1;
    // Bit 8 is set in the value the register holds: 0x1236 | 0x0100 = 0x1336. Count is 1, since
    // Flags0 sits on the same register but was not changed.
    EXPECT_EQ(TRegsListContainer::GetValueByCompList(c->QList.GetItemStrings("SET_FLAGS"), count, {}),
              0x1336u);
    EXPECT_EQ(count, 1);
    Select(Mode, 1);
    EXPECT_EQ(TRegsListContainer::GetValueByCompList(c->QList.GetItemStrings("SET_MODE"), count, {}), 1u);
    EXPECT_EQ(count, 1);
    // Back to the value the relay holds, so that SET_MODE counts as unchanged and must not appear
    // among the writes.
    Select(Mode, 3);

    I1->SetValue(600);
    // With the swap on, a register goes out high byte first: 600 = 0x0258 is sent as 02 58.
    c->NeedByteSwap = true;
    c->EnableWriteCount = true;
    const int before = int(B.Writes.size());
    c->WriteToDevAllControls(&B.Group, {});
    // Writes arrive through the event loop; the wait is for both registers, and the sort below
    // removes any dependence on their order.
    ASSERT_TRUE(SpinUntil([&] { return B.Writes.size() >= before + 2; }, 2000));
    QStringList writes = WritesSince(before);
    writes.sort();
    EXPECT_EQ(writes, (QStringList{"SET_FLAGS:13 36", "SET_I1:02 58"}));
    EXPECT_EQ(c->WriteCount, 2);
    // The written registers are remembered by address. These numbers are one above the address
    // sent on the line: SET_I1 goes out as 0x0050 = 80 and is kept as 81.
    EXPECT_EQ(c->Addresses(), (QList<std::uint32_t>{81, 84}));
    EXPECT_EQ(c->InsertAddress(90), 3);
    // Both calls return the number of addresses afterwards. Inserting one that is present, or
    // removing one that isn't, leaves the number unchanged.
    EXPECT_EQ(c->InsertAddress(90), 3);
    EXPECT_EQ(c->RemoveAddress(7), 3);
    EXPECT_EQ(c->RemoveAddress(90), 2);

    // Without the swap a register goes low byte first.
    Select(Flags8, 1);
    c->NeedByteSwap = false;
    const int next = int(B.Writes.size());
    c->WriteToDevAllControls(&B.Group, {});
    ASSERT_TRUE(SpinUntil([&] { return B.Writes.size() > next; }, 2000));
    EXPECT_EQ(WritesSince(next).value(0), "SET_FLAGS:36 13");

    c->SetReadOnly(true);
    // Read-only is passed on to the controls of the page, whatever their class.
    EXPECT_TRUE(I1->property("ReadOnly").toBool());
    EXPECT_TRUE(Flags0->property("ReadOnly").toBool());

    // Bit 32 can't exist in a 32-bit value. The items are added by hand so that Select has a key 1
    // to find.
    auto* wrong = BitCombo("Wrong", "SET_FLAGS", 32);
    wrong->Items()->AddIntObject("off", 0);
    wrong->Items()->AddIntObject("on", 1);
    // The same page gives the same container. Its list is collected anew by this call, which is
    // how the added combo gets in.
    TRegsListContainer* again = containers.AddContainerWithRegNames(&B.Form, &B.Group, true, true);
    EXPECT_EQ(again, c);
    Select(wrong, 1);
    try {
        // Unlike GetValueByRegName, which passes over a bit out of range, this function throws and
        // names the control.
        TRegsListContainer::GetValueByCompList(c->QList.GetItemStrings("SET_FLAGS"), count, {});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid BitNumber in : Wrong");
    }
}

// An entry is the pair of event and owner. Adding the same pair twice keeps one, while the same
// event with another owner is a second entry.
TEST(KV61NotifyEventList, KeepsEachPairOnceAndCallsByOwner)
{
    QObject a, b;
    QList<QObject*> called;
    const TNotifyEvent ev([&called](QObject* Sender) { called << Sender; });
    TNotifyEventList list;
    list.AddEvent(ev, &a);
    list.AddEvent(ev, &a);
    list.AddEvent(ev, &b);
    EXPECT_EQ(list.size(), 2);
    // A null owner calls every entry, each with its own owner as the sender; a given owner
    // restricts the call to its entries.
    list.Execute(nullptr);
    EXPECT_EQ(called, (QList<QObject*>{&a, &b}));
    called.clear();
    list.Execute(&b);
    EXPECT_EQ(called, QList<QObject*>{&b});
}

TEST(KV61QueryGroupList, AssignmentsCollectedByKeyAndNumber)
{
    TKV61_QueryGroupList groups;
    TQueryList* third = groups.FindItemList("Protections", true)->FindItemList("MTZ1", true);
    // Lines have the form key@name@number under a bracketed heading. The set includes a repeated
    // line, another key, and a number above the limit of 40 to see what is dropped.
    for (const char* line : {"[MTZ1]", "KL@Пуск@1", "KL@Откл@3", "DI@Блок@2", "KL@Пуск@1", "KL@Пуск@41"})
        third->Add(QString::fromUtf8(line));
    TQueryList values;
    // No line falls under the last two arguments 2 and 2, so not even an empty entry for "KL" is
    // made.
    groups.FillValuesByKey(&values, "KL", 40, 2, 2);
    EXPECT_EQ(values.Count(), 0);
    groups.FillValuesByKey(&values, "KL", 40, 1, 0);
    TQueryList* kl = values.GetItemList("KL");
    ASSERT_NE(kl, nullptr);
    ASSERT_NE(kl->GetItemStrings("1"), nullptr);
    // Entries are filed by number, and each text joins the item list's name and the line's name
    // with a semicolon. The repeated line appears once.
    EXPECT_EQ(kl->GetItemStrings("1")->Text(), "MTZ1;Пуск\r\n");
    EXPECT_EQ(kl->GetItemStrings("3")->Text(), "MTZ1;Откл\r\n");
    // Numbers 1 and 3 remain; 41 is over the limit and got no entry.
    EXPECT_EQ(kl->Count(), 2);
    EXPECT_EQ(values.GetItemList("DI"), nullptr);
}

TEST(KV61BitWriter, BitsOfImportedRowsBecomeTheRegistersValue)
{
    TKV61_BitWriter w(true);
    bool found = true;
    // The text is an address with the bit in brackets. The result says whether the row was
    // accepted, while found says whether the register already had an entry: false for its first
    // bit, true for the second.
    EXPECT_TRUE(w.AddBinData("0x0010[00]", "SET_FLAGS", "1", 2, &found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(w.AddBinData("0x0010[09]", "SET_FLAGS", "1", 2, &found));
    EXPECT_TRUE(found);
    // Each row breaks one rule: a value other than 0 or 1, an address that isn't hex, a bit
    // outside a two-byte register (twice), and no bit at all.
    for (const auto& [addr, value] : std::vector<std::pair<QString, QString>>{{"0x0010[01]", "2"},
                                                                              {"0xZZ[01]", "1"},
                                                                              {"0x0010[32]", "1"},
                                                                              {"0x0010[16]", "1"},
                                                                              {"0x0010", "1"}})
        EXPECT_FALSE(w.AddBinData(addr, "SET_FLAGS", value, 2)) << addr.toStdString();
    // Two bits of one register form one entry, and the refused rows left nothing behind.
    EXPECT_EQ(w.Count(), 1);

    TStringList lines;
    lines.Add("SET_FLAGS=");
    lines.Add("SET_MODE=$0003");
    lines.Add("OTHER=");
    w.ApplyBinData(&lines);
    // Bits 0 and 9 make 0x0001 + 0x0200 = 0x0201. Lines of registers without collected bits keep
    // their text, whether filled or empty.
    EXPECT_EQ(lines[0], "SET_FLAGS=$0201");
    EXPECT_EQ(lines[1], "SET_MODE=$0003");
    EXPECT_EQ(lines[2], "OTHER=");
    w.ClearBinData();
    EXPECT_EQ(w.Count(), 0);
}

TEST(KV61DataStream, HeaderChunksAndTheirChecks)
{
    QBuffer s;
    s.open(QIODevice::ReadWrite);
    s.write("junk");
    // A count of 0 means no data: the stream is emptied, including what was in it before.
    WriteHeaderToStream(s, 0, 10, 2);
    EXPECT_EQ(s.size(), 0);

    const QByteArray one(10, 'a'), two(10, 'b');
    WriteHeaderToStream(s, 3, 10, 2);
    WriteBytesToStream(s, one, 2, 0);
    // Numbers are two bytes, low byte first: count 3, chunk size 10, then the length 10 in front
    // of the first chunk.
    EXPECT_EQ(s.data().left(6).toHex(), "03000a000a00");
    // The result is the count from the header, 3, although a single chunk has been written so far.
    // An expected count or size of 0 means "don't check"; a different one gives -1.
    EXPECT_EQ(CheckDataStream(s, 2, 0, 0), 3);
    EXPECT_EQ(CheckDataStream(s, 2, 3, 10), 3);
    EXPECT_EQ(CheckDataStream(s, 2, 0, 12), -1);
    EXPECT_EQ(CheckDataStream(s, 2, 4, 0), -1);

    // Chunks are written at the current position, which the checks may have moved, so the stream
    // is set to its end first.
    s.seek(s.size());
    WriteBytesToStream(s, two, 2, 0);
    TBytes data;
    // Chunks are numbered from 1, so 2 is the one filled with 'b'.
    EXPECT_EQ(LoadStreamData(s, 2, 2, 10, data), 10);
    EXPECT_EQ(data, two);
    // The header promises three chunks but the third was never written. The call fails with -1 and
    // empties data, so the earlier chunk can't be taken for this one.
    EXPECT_EQ(LoadStreamData(s, 3, 2, 10, data), -1);
    EXPECT_TRUE(data.isEmpty());

    // A chunk length past the end is cut to what is there.
    QBuffer cut;
    cut.open(QIODevice::ReadWrite);
    WriteHeaderToStream(cut, 1, 10, 2);
    // With a null pointer the length goes in without data: the stream now claims 50 bytes, and the
    // three written next are all it gets.
    WriteDataToStream(cut, nullptr, 50, 2);
    cut.write("abc");
    // Skips the header of two two-byte numbers, so the next thing read is the chunk's length.
    cut.seek(4);
    EXPECT_EQ(CheckVarSize(cut, 2, cut.size(), true), 3);
    // The position has been moved past the shortened chunk, which here is the end of the stream.
    EXPECT_EQ(cut.pos(), cut.size());

    QBuffer header;
    header.open(QIODevice::ReadWrite);
    WriteHeaderToStream(header, 1, 10, 2);
    EXPECT_EQ(header.size(), 4);
    // A header with no chunk behind it is not accepted as a data stream.
    EXPECT_EQ(CheckDataStream(header, 2, 0, 0), -1);
}

TEST(KV61CustomRegNames, TheTenAlgorithmNameMasks)
{
    const QStringList names = CustomRegNamesArray();
    ASSERT_EQ(names.size(), 10);
    // The parts of an entry are separated by "|" and vary in number: four in the first entry,
    // three in the last. Code that splits them must not count on a fourth.
    EXPECT_EQ(names.first(), "UseNameAlg_DI%|1|44|2");
    EXPECT_EQ(names.last(), "UseNameAlg_BNN%|1|2");
}
