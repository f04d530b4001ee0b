/*
 * Checks the TKVControlsLib helpers that search, measure and write register controls in a
 * container, and the links between controls and the two autofill partners that feed them. Most
 * cases place controls on the panel of an emulated bench, give them a device value and then a
 * shown value, and compare what a helper finds or sends. Writes and reads through the bench finish
 * later, so those cases wait for them before checking.
 */
#include "KVControlsTestSupport.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "uKVControlsLib.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// A bit combo of register Name standing for Bit, showing Value (0 or 1) with the device holding Device.
TKVComboBox* BitCombo(TKVBench& B, TWinControl* Parent, const QString& Name, int Bit, int Value, int Device = 0)
{
    auto* c = new TKVComboBox(Parent);
    c->SetParent(Parent);
    c->SetRegName(Name);
    c->SetBitNumber(Bit);
    c->SetMBLetterAutoFill(&B.Group);
    c->Items()->AddIntObject(QStringLiteral("off"), 0);
    c->Items()->AddIntObject(QStringLiteral("on"), 1);
    TMBReg reg;
    reg.SetName(Name);
    reg.SetRegType(rtBin);
    reg.SetBytesInOneReg(2);
    reg.SetCount(1);
    // A nonzero Device sets all 16 bits, so the control's own bit reads 1 whatever its number. The
    // two bytes match one register of two bytes.
    reg.SetDataAr(QByteArray(2, char(Device ? 0xFF : 0)));
    c->SetRegValue(reg);
    // The choice is made after the device value arrives, since taking a register value sets the
    // shown item too. Value and Device can therefore differ, which makes the control count as
    // changed.
    c->SetItemIndex(Value);
    return c;
}

} // namespace

TEST(KVControlsLib, BindingKeepsEachPartnerListInStep)
{
    TKVBench B;
    TMBLetterAutoFill other;
    TDBMBRegsAutoFill fill;
    auto* edit = new TKVEdit;
    edit->SetMBLetterAutoFill(&B.Group);
    edit->SetMBRegsAutoFill(&fill);
    // A repeated assignment must not enter the control twice in the partner's list.
    edit->SetMBLetterAutoFill(&B.Group); // the same partner again
    EXPECT_EQ(B.Group.ControlList().Items(), QList<QObject*>{edit});
    EXPECT_EQ(fill.ControlList().Items(), QList<QObject*>{edit});

    // Changing the partner takes the control off the old list as well as adding it to the new one.
    edit->SetMBLetterAutoFill(&other);
    EXPECT_TRUE(B.Group.ControlList().Items().isEmpty());
    EXPECT_EQ(other.ControlList().Items(), QList<QObject*>{edit});

    // Deleting the control has to clear it from both kinds of partner.
    delete edit;
    EXPECT_TRUE(other.ControlList().Items().isEmpty());
    EXPECT_TRUE(fill.ControlList().Items().isEmpty());

    TPanel plain;
    // A plain panel is no register control, so the group leaves it out of its list.
    B.Group.AddKVControl(&plain);
    EXPECT_TRUE(B.Group.ControlList().Items().isEmpty());
}

// A partner that goes first leaves nothing dangling in the control.
TEST(KVControlsLib, PartnerFreedBeforeTheControl)
{
    auto group = std::make_unique<TMBLetterAutoFill>();
    TKVRegLable label;
    label.SetMBLetterAutoFill(group.get());
    group.reset();
    EXPECT_EQ(label.MBLetterAutoFill(), nullptr);
}

TEST(KVControlsLib, MaskTexts)
{
    // The decimal separator is global and affects how the numbers are printed. The EXPECT checks
    // do not leave the test when they fail, so the saved settings are still put back at the end.
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u'.';
    // Placeholders are recognised in any letter case, and the next check shows that a repeated one
    // is replaced each time.
    EXPECT_EQ(TKVControlsLib::SpinEditMaskToStr("@MIN .. @max, step @Step", 0, 10, 0.5), "0 .. 10, step 0.5");
    EXPECT_EQ(TKVControlsLib::SpinEditMaskToStr("@min/@min", -1.25, 0, 0), "-1.25/-1.25");
    EXPECT_EQ(TKVControlsLib::ComboBoxMaskToStr("@RegStr: @bitstr", "Mode", "Bit 3"), "Mode: Bit 3");
    FormatSettings = saved;
}

TEST(KVControlsLib, ChangedValuesAndWidths)
{
    TKVBench B;
    B.AddNumber("N", 0, 100, 1, 1, 2, 0);
    TMBReg* reg = B.AddReg("NUM", rtNum, "N", 2, 1);
    TKVBench::Receive(reg, "0005");
    auto* spin = new TKVSpinEdit(&B.Form);
    spin->SetParent(&B.Form);
    spin->SetRegName("NUM");
    spin->SetRegTypeInfo(*reg);
    spin->SetRegValue(*reg);
    // The register moves from 5 to 3 without the spin edit being told. It still compares with the
    // 5 it was given, so it does not count as changed.
    TKVBench::Receive(reg, "0003");
    auto* combo = BitCombo(B, &B.Form, "BITS", 2, 0);
    EXPECT_FALSE(TKVControlsLib::ChekValToSave(&B.Form));
    // The device bit is 0 and the shown one is now 1; one changed control is enough for the whole
    // container.
    combo->SetItemIndex(1);
    EXPECT_TRUE(TKVControlsLib::ChekValToSave(&B.Form));

    TPanel empty;
    // A container without register controls gives -1 instead of a width.
    EXPECT_EQ(TKVControlsLib::MaxWidthAllKVControls(&empty, 1.2), -1);
    spin->SetShowRegCaption(false);
    spin->SetRegCaptionPosition(lpAbove);
    spin->SetWidth(107);
    combo->SetRegCaptionPosition(lpAbove);
    combo->SetWidth(90);
    // The wider control decides: 107 * 1.5 = 160.5. Neither caption adds width, one being hidden
    // and the other above its editor.
    EXPECT_EQ(TKVControlsLib::MaxWidthAllKVControls(&B.Form, 1.5), 160); // 160.5 goes to the even side
    spin->SetVisible(false);
    // A hidden control is skipped, which leaves the 90 of the combo.
    EXPECT_EQ(TKVControlsLib::MaxWidthAllKVControls(&B.Form, 1.0), 90);
}

TEST(KVControlsLib, FindsControlsByNameAndMask)
{
    TKVBench B;
    TPanel inner;
    inner.SetParent(&B.Form);
    auto* bit3 = BitCombo(B, &inner, "MODE", 3, 0);
    auto* bit5 = BitCombo(B, &B.Form, "MODE", 5, 0);
    auto* grp = BitCombo(B, &B.Form, "UST_GRP01_I2", -1, 0);
    // Children are visited before their container: the form's own MODE control comes last.
    EXPECT_EQ(TKVControlsLib::CntrlByRegName(&B.Form, "MODE[3]"), bit3);
    // Without a bit number both MODE controls fit, and the one visited last is returned.
    EXPECT_EQ(TKVControlsLib::CntrlByRegName(&B.Form, "MODE"), bit5);
    EXPECT_EQ(TKVControlsLib::CntrlByRegName(&B.Form, "mode"), nullptr);
    TControl* found = nullptr;
    // The first number stands for "!" and the second for "%". Here 1 matches the two-digit "01"
    // and 2 matches the end of the name.
    EXPECT_TRUE(TKVControlsLib::CntrlByRegMask(&B.Form, "UST_GRP!_I%", 1, 2, found));
    EXPECT_EQ(found, grp);
    EXPECT_FALSE(TKVControlsLib::CntrlByRegMask(&B.Form, "UST_GRP!_I%", 1, 3, found));

    auto* a = BitCombo(B, &B.Form, "CH1_A", -1, 0);
    auto* b = BitCombo(B, &B.Form, "CH1_B", -1, 0);
    a->SetHeight(20);
    b->SetHeight(20);
    int top = 10;
    // The running top is passed by reference and each shown control is placed 5 below it: 10 + 5 =
    // 15, plus height 20 gives 35, then 35 + 5 = 40 and 60.
    TKVControlsLib::CntrlVisibleByRegMask(&B.Form, "CH%_A", 0, 1, true, top);
    TKVControlsLib::CntrlVisibleByRegMask(&B.Form, "CH%_B", 0, 1, true, top);
    EXPECT_EQ(a->Top(), 15);
    EXPECT_EQ(b->Top(), 40);
    EXPECT_EQ(top, 60);
    // Hiding a control does not move the running top.
    TKVControlsLib::CntrlVisibleByRegMask(&B.Form, "CH%_B", 0, 1, false, top);
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(top, 60);
}

TEST(KVControlsLib, BitRegisterFromBitControls)
{
    TKVBench B;
    BitCombo(B, &B.Form, "FLAGS", 0, 1);
    BitCombo(B, &B.Form, "FLAGS", 3, 1);
    // The device holds 1 here but the control shows 0, and the shown value counts. None of the
    // other bits in its 0xFF reach the result either.
    BitCombo(B, &B.Form, "FLAGS", 5, 0, 1);
    BitCombo(B, &B.Form, "FLAGS,OTHER", 7, 1); // treated as a control of FLAGS
    bool exists = false;
    // Bits 0, 3 and 7 are shown as set: 0x01 + 0x08 + 0x80 = 0x89.
    EXPECT_EQ(TKVControlsLib::GetBinRegToWrite(&B.Form, "FLAGS", exists), 0x89u);
    EXPECT_TRUE(exists);
    // A result of 0 alone is ambiguous, so the flag tells an all-clear register from one that has
    // no controls.
    EXPECT_EQ(TKVControlsLib::GetBinRegToWrite(&B.Form, "OTHER", exists), 0u);
    EXPECT_FALSE(exists);
}

// With no channel the "!" stays, so only a control named with "!" literally is written.
TEST(KVControlsLib, WritesControlsOfNamedRegisters)
{
    TKVBench B;
    B.AddReg("CH!_MODE", rtBin, "", 2, 1);
    B.AddReg("CH1_MODE", rtBin, "", 2, 1);
    BitCombo(B, &B.Form, "CH!_MODE", 0, 1);
    BitCombo(B, &B.Form, "CH1_MODE", 1, 1);

    TKVControlsLib::WriteToDevKVControlWithRegName(&B.Form, {"CH!_MODE"}, 0);
    // Bit 0 lands in the first byte because the low byte goes first here. The ASSERT also guards
    // the next line, which reads the last recorded write.
    ASSERT_EQ(B.NextWrite(), "01 00");
    EXPECT_EQ(B.Writes.back().first, "CH!_MODE");
    TKVControlsLib::WriteToDevKVControlWithRegName(&B.Form, {"CH!_MODE"}, 1);
    // Channel 1 turns the mask into CH1_MODE, whose control sets bit 1, hence 02.
    ASSERT_EQ(B.NextWrite(), "02 00");
    EXPECT_EQ(B.Writes.back().first, "CH1_MODE");
    TKVControlsLib::WriteToDevKVControlWithRegName(&B.Form, {"NONE"}, 1);
    // No control matches, so the short wait has to run out without a write.
    EXPECT_EQ(B.NextWrite(200), "none");
}

// The database fill hands the type to the controls that name the register exactly; the group hands
// them every value it reads.
TEST(KVControlsLib, FillAndGroupTellTheControlsTheirRegisters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TestModel.db");
    ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, path));
    // QFile::copy carries the permissions over, so a read-only source would otherwise give a
    // read-only copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    TFDConnection con;
    con.Params().Add("Database=" + path);
    con.Open();
    TKVBench B;
    // 0x0064 is 100, the caption expected at the end.
    B.Device.insert("UST_GRP1_I", QByteArray::fromHex("0064"));
    TDBMBRegsAutoFill fill;
    fill.SetMBLetter(&B.Group);
    fill.SetDBConnection(&con);

    QStringList types, values;
    TKVRegLable exact, other;
    exact.setObjectName("exact");
    other.setObjectName("other");
    exact.SetRegName("LIST_MODE,UST_GRP1_I");
    other.SetRegName("ust_grp1_i");
    for (TKVRegLable* l : {&exact, &other}) {
        l->OnRegTypeInfo = [&](QObject* s, const TMBReg& r) { types << s->objectName() + ":" + r.Name(); };
        l->OnRegValue = [&](QObject* s, const TMBReg& r, bool&) { values << s->objectName() + ":" + r.Name(); };
    }
    exact.SetMBRegsAutoFill(&fill);
    exact.SetMBLetterAutoFill(&B.Group);
    fill.FillRegs();
    EXPECT_EQ(types, (QStringList{"exact:LIST_MODE", "exact:UST_GRP1_I"}));
    // A name that differs in case only is another name.
    other.SetMBRegsAutoFill(&fill);
    other.SetMBLetterAutoFill(&B.Group);
    // Emptied so that the next check sees only what the single-register request reports.
    types.clear();
    bool found = false;
    fill.GetRegInfo(B.Group.Regs()->GetItemByName("UST_GRP1_I"), found);
    EXPECT_EQ(types, QStringList{"exact:UST_GRP1_I"});
    int done = 0;
    B.Group.OnReadAllRegs = [&](TMBLetter*) { ++done; };
    B.Group.ReadAllRegs();
    // The read finishes later, and the group's event marks its end.
    ASSERT_TRUE(SpinUntil([&] { return done > 0; }, 2000));
    EXPECT_TRUE(values.contains("exact:UST_GRP1_I"));
    EXPECT_FALSE(values.join(",").contains("other"));
    EXPECT_EQ(exact.Caption(), "100");
}
