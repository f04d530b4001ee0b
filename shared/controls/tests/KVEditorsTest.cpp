/*
 * Checks how the spin, text and combo editors turn register bytes into a shown value and a shown
 * value back into bytes. A case usually defines a type, adds a register that uses it, binds an
 * editor and feeds it bytes through Receive followed by SetRegValue; the second call is needed
 * because the editor does not follow the register by itself. Edits are sent with WriteToDev and
 * compared with what the emulated client records. Colour, hint and bold font are checked as the
 * signs of values that are out of range, unknown or not yet saved.
 */
#include "KVControlsTestSupport.h"
#include "MBExceptions.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "uKVEditorState.h"

#include <QLineEdit>

namespace {

// The first three fields describe the number type, the last two what the editor should make of it.
// Decimals is compared for float editors alone.
struct TSpinCase
{
    double Step, Mult;
    int RealPart;
    TValueType Type;
    int Decimals;
};

// A spin edit bound to NUM of the bench's group.
TKVSpinEdit* BoundSpin(TKVBench& B, TMBReg* Reg)
{
    auto* s = new TKVSpinEdit(&B.Form);
    s->SetParent(&B.Form);
    s->SetRegName(Reg->Name());
    s->SetMBLetterAutoFill(&B.Group);
    // This passes on the type, range and caption but no device value; a case that needs one calls
    // SetRegValue itself.
    s->SetRegTypeInfo(*Reg);
    return s;
}

} // namespace

TEST(KVSpinEdit, NumberTypeChoosesTheEditor)
{
    // A fractional step or a fractional part in the register makes the editor a float one. Step
    // 0.05 needs two decimals even with RealPart 0, while RealPart 1 with step 1 gives one
    // decimal.
    for (const TSpinCase& c : {TSpinCase{0.05, 1, 0, vtFloat, 2}, TSpinCase{1, 1, 0, vtInteger, 0},
                               TSpinCase{1, 1, 1, vtFloat, 1}}) {
        TKVBench B;
        B.AddNumber("N", 0, 100, c.Step, c.Mult, 2, c.RealPart);
        TKVSpinEdit* s = BoundSpin(B, B.AddReg("NUM", rtNum, "N", 2, 1, "Set @min..@max"));
        EXPECT_EQ(s->ValueType(), c.Type) << c.Step << " " << c.RealPart;
        if (c.Type == vtFloat) EXPECT_EQ(s->Decimal(), c.Decimals) << c.Step;
        EXPECT_EQ(s->MaxValue(), 100);
        // With an empty range mask the caption is followed by one blank.
        EXPECT_EQ(s->RegCaption()->Caption(), "Set 0..100 ");
    }
}

TEST(KVSpinEdit, WritesTheValueSnappedToTheStep)
{
    TKVBench B;
    B.AddNumber("F", 0, 100, 0.5, 1, 1, 1);
    TMBReg* reg = B.AddReg("F_REG", rtNum, "F", 2, 1);
    // One byte holds the whole part and one the fraction in 256ths, so 0100 is 1.0.
    TKVBench::Receive(reg, "0100");
    TKVSpinEdit* s = BoundSpin(B, reg);
    s->SetRegValue(*reg);
    // Two decimals let 7.25 reach the snapping unrounded.
    s->SetDecimal(2);
    // 7.3 / 0.5 = 14.6 goes to 15 steps, or 7.5, written as 07 80 because 0x80 is half of 256.
    // 7.25 / 0.5 = 14.5 is a tie and goes to the even 14, or 7.0.
    for (const auto& [shown, bytes] : {std::pair{7.3, "07 80"}, std::pair{7.25, "07 00"}}) {
        s->SetValue(shown);
        s->WriteToDev();
        EXPECT_EQ(B.NextWrite(), bytes) << shown;
    }
}

TEST(KVSpinEdit, IntegerWritesAndTheirLimits)
{
    struct TCase
    {
        int IntPart;
        double Min, Value;
        const char* Bytes; // nullptr: refused
    };
    // IntPart is the byte count. -2 is written in two's complement over 2 or 4 bytes, 200 fits one
    // byte as c8, and 300 does not fit although the type allows up to 1000. With 3 bytes -2 is
    // refused.
    for (const TCase& c : {TCase{2, -100, -2, "ff fe"}, TCase{1, 0, 200, "c8"}, TCase{1, 0, 300, nullptr},
                           TCase{3, -100, -2, nullptr}, TCase{4, -100, -2, "ff ff ff fe"}}) {
        TKVBench B;
        B.AddNumber("I", c.Min, 1000, 1, 1, c.IntPart, 0);
        TMBReg* reg = B.AddReg("I_REG", rtNum, "I", c.IntPart, 1);
        TKVSpinEdit* s = BoundSpin(B, reg);
        s->SetValue(c.Value);
        // No device value has arrived, yet the typed value already counts as a change.
        ASSERT_TRUE(s->IsValueChange());
        if (c.Bytes) {
            s->WriteToDev();
            EXPECT_EQ(B.NextWrite(), c.Bytes) << c.Value;
        } else {
            EXPECT_THROW(s->WriteToDev(), TOutBoundException) << c.Value;
            // The refusal comes before anything is sent, so nothing may turn up at the client.
            EXPECT_EQ(B.NextWrite(200), "none");
        }
    }
}

TEST(KVSpinEdit, MissingTypeRaises)
{
    TKVBench B;
    B.AddNumber("I", 0, 1000, 1, 1, 2, 0);
    TMBReg* reg = B.AddReg("I_REG", rtNum, "I", 2, 1);
    TKVSpinEdit* s = BoundSpin(B, reg);
    s->SetValue(5);
    // The type is looked up by name at the time of writing, so a name changed after binding is
    // enough to make the write fail.
    reg->SetRegTypeName("GONE");
    try {
        s->WriteToDev();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Type GONE not in TypeCollection");
    }
}

TEST(KVSpinEdit, DeviceValueOutsideTheRangeIsShownNotRefused)
{
    TKVBench B;
    B.Form.show();
    B.AddNumber("R", 0, 1000, 1, 1, 2, 0);
    TMBReg* reg = B.AddReg("R_REG", rtNum, "R", 2, 1);
    TKVSpinEdit* s = BoundSpin(B, reg);
    TKVBench::Receive(reg, "0400");
    // 0x0400 is 1024, above the maximum of 1000, so the register itself gives no integer. The
    // editor still has to show the number.
    ASSERT_EQ(reg->ValueInt(), TRegValue::NoInt);
    s->SetRegValue(*reg);
    EXPECT_EQ(s->Value(), 1024);
    EXPECT_EQ(s->Color(), KVEditorState::ErrorColor);
    EXPECT_EQ(s->Hint(), "1024");
    EXPECT_TRUE(s->ShowHint());
    // The upper limit is stretched to one above the shown value so that the editor can hold it.
    EXPECT_EQ(s->MaxValue(), 1025);
    // An out-of-range value that came from the device is no edit by the user.
    EXPECT_FALSE(s->IsValueChange());

    // 0x01f4 is 500. A value within the range must undo the colour, the hint and the stretched
    // limit.
    TKVBench::Receive(reg, "01f4");
    s->SetRegValue(*reg);
    EXPECT_EQ(s->Value(), 500);
    EXPECT_EQ(s->Color(), clWindow);
    EXPECT_FALSE(s->ShowHint());
    EXPECT_EQ(s->MaxValue(), 1000);
}

TEST(KVSpinEdit, BoldWhileTheShownValueDiffers)
{
    TKVBench B;
    B.AddNumber("R", 0, 1000, 1, 1, 2, 0);
    TMBReg* reg = B.AddReg("R_REG", rtNum, "R", 2, 1);
    TKVSpinEdit* s = BoundSpin(B, reg);
    TKVBench::Receive(reg, "01f4");
    s->SetRegValue(*reg);
    const auto bold = [&] { return s->Font()->Style().testFlag(fsBold); };
    EXPECT_FALSE(bold());
    s->SetValue(600);
    EXPECT_TRUE(bold());
    // Typing the device's value again clears the mark: the comparison is with the value, not with
    // whether an edit took place.
    s->SetValue(500);
    EXPECT_FALSE(bold());
    s->SetValue(600);
    // 0x0258 is 600, so the device catches up with the editor and the difference is gone.
    TKVBench::Receive(reg, "0258"); // the device now holds what was typed
    s->SetRegValue(*reg);
    EXPECT_FALSE(bold());
}

// A written value is the device's once the write is sent; only a refused write makes it a change again.
TEST(KVSpinEdit, AWrittenValueCountsAsSavedUnlessTheDeviceRefusesIt)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        TKVBench B;
        B.AddNumber("R", 0, 1000, 1, 1, 2, 0);
        TMBReg* reg = B.AddReg("R_REG", rtNum, "R", 2, 1);
        TKVSpinEdit* s = BoundSpin(B, reg);
        TKVBench::Receive(reg, "01f4");
        s->SetRegValue(*reg);
        // The exception stands for a device that rejects the write. The handler replaces the
        // bench's recorder, so this round adds nothing to Writes.
        if (refused) B.Client.OnSetEmulData = [](TMBReg*, TBytes&) { throw Exception(QStringLiteral("refused")); };
        bool answered = false;
        // This event arrives in both rounds, which makes it usable as the end of the write.
        B.Group.OnWriteAllRegs = [&answered](TMBLetter*) { answered = true; };
        s->SetValue(600);
        ASSERT_TRUE(s->IsValueChange());
        s->WriteToDev();
        // Checked before waiting, while the answer is still outstanding.
        EXPECT_FALSE(s->IsValueChange());
        ASSERT_TRUE(SpinUntil([&] { return answered; }));
        EXPECT_EQ(s->IsValueChange(), refused);
        EXPECT_EQ(s->Font()->Style().testFlag(fsBold), refused);
        // Even after a refusal the typed value stays in the editor, ready to be sent again.
        EXPECT_EQ(s->Value(), 600);
    }
}

TEST(KVEdit, TextRegisterLengthAndBytes)
{
    TKVBench B;
    TMBReg* reg = B.AddReg("NAME", rtStr, "", 2, 4, "Name");
    auto* e = new TKVEdit(&B.Form);
    e->SetParent(&B.Form);
    e->SetRegName("NAME");
    e->SetMBLetterAutoFill(&B.Group);
    // The editor stays disabled until a first device value arrives.
    EXPECT_FALSE(e->Enabled());
    e->SetRegTypeInfo(*reg);
    // Four registers of two bytes hold 8 characters.
    EXPECT_EQ(e->MaxLength(), 8);
    EXPECT_EQ(e->RegCaption()->Caption(), "Name");
    // 4b 56 is "KV"; the six trailing blanks are not shown.
    TKVBench::Receive(reg, "4b56202020202020");
    e->SetRegValue(*reg);
    EXPECT_TRUE(e->Enabled());
    EXPECT_EQ(e->Text(), "KV");
    // Short text is filled up with blanks (20) to the full 8 bytes. Cyrillic letters take one byte
    // each, in Windows-1251.
    for (const auto& [text, bytes] : {std::pair{QString("AB"), "41 42 20 20 20 20 20 20"},
                                      std::pair{QString("Ток"), "d2 ee ea 20 20 20 20 20"}}) {
        e->SetText(text);
        EXPECT_TRUE(e->Font()->Style().testFlag(fsBold));
        e->WriteToDev();
        EXPECT_EQ(B.NextWrite(), bytes);
    }
}

TEST(KVComboBox, ListItemsAndUnknownValues)
{
    TKVBench B;
    TMBRegTypeList* t = B.Types.TypeLists()->Add();
    t->SetName("L");
    // The values are added out of numeric order, and the items must keep this order.
    t->SetValue(3, "Off");
    t->SetValue(1, "On");
    t->SetValue(5, "Test");
    TMBReg* reg = B.AddReg("MODE", rtList, "L", 2, 1, "Mode");
    auto* c = new TKVComboBox(&B.Form);
    c->SetParent(&B.Form);
    c->SetRegName("MODE");
    c->SetMBLetterAutoFill(&B.Group);
    c->SetRegTypeInfo(*reg);
    EXPECT_EQ(c->Items()->ToStringList(), (QStringList{"Off", "On", "Test"}));
    EXPECT_EQ(c->RegCaption()->Caption(), "Mode");
    TKVBench::Receive(reg, "0001");
    c->SetRegValue(*reg);
    EXPECT_EQ(c->Text(), "On");
    // 7 is not in the list. The last known item stays shown, and the colour and hint report the
    // actual number.
    TKVBench::Receive(reg, "0007");
    c->SetRegValue(*reg);
    EXPECT_EQ(c->Text(), "On");
    EXPECT_EQ(c->Color(), KVEditorState::ErrorColor);
    EXPECT_EQ(c->Hint(), "7");
    // The third item stands for value 5, so the value is written, not the item index.
    c->SetItemIndex(2);
    c->WriteToDev();
    EXPECT_EQ(B.NextWrite(), "00 05");
}

TEST(KVComboBox, BitOfARegister)
{
    for (const bool hiFirst : {false, true}) {
        TKVBench B;
        TMBRegTypeBin* t = B.Types.TypeBins()->Add();
        t->SetName("B");
        t->SetBitName(3, "K3");
        t->SetValue(3, false, "open");
        t->SetValue(3, true, "closed");
        TMBReg* reg = B.AddReg("BITS", rtBin, "B", 2, 1, "Relays");
        auto* c = new TKVComboBox(&B.Form);
        c->SetParent(&B.Form);
        c->SetRegName("BITS");
        c->SetBitNumber(3);
        c->SetHiFirst(hiFirst);
        c->SetUseMask(true);
        c->SetRegCaptionMask("@RegStr: @BitStr");
        c->SetMBLetterAutoFill(&B.Group);
        c->SetRegTypeInfo(*reg);
        EXPECT_EQ(c->Items()->ToStringList(), (QStringList{"open", "closed"}));
        EXPECT_EQ(c->RegCaption()->Caption(), "Relays: K3");
        // a5 is 1010 0101, with bit 3 clear. As both bytes are equal, the bit reads 0 in either
        // byte order; setting it gives a5 + 08 = ad.
        TKVBench::Receive(reg, "a5a5");
        c->SetRegValue(*reg);
        EXPECT_EQ(c->SelectedValue(), 0);
        EXPECT_EQ(c->Color(), KVEditorState::BitOffColor);
        c->SetItemIndex(1);
        EXPECT_EQ(c->Color(), KVEditorState::BitOnColor);
        c->WriteToDev();
        // Only bit 3 changes: in byte 0 when the low byte comes first, else in byte 1.
        EXPECT_EQ(B.NextWrite(), hiFirst ? "a5 ad" : "ad a5") << hiFirst;
    }
}

TEST(KVComboBox, BitNumberBeyondTheRegister)
{
    struct TCase
    {
        int Bytes, Bit;
        QString Message;
    };
    // A two-byte register has bits 0 to 15, so 20 is refused. With six bytes the register itself
    // is too wide for bit access, and even bit 3 is refused.
    for (const TCase& c : {TCase{2, 20, "Bit number must be in [0..15]"}, TCase{6, 3, "Max bit number = 31"}}) {
        TKVBench B;
        TMBReg* reg = B.AddReg("BITS", rtBin, "B", c.Bytes, 1);
        auto* combo = new TKVComboBox(&B.Form);
        combo->SetRegName("BITS");
        combo->SetBitNumber(c.Bit);
        combo->SetMBLetterAutoFill(&B.Group);
        // The items are added by hand because no type information is given to this combo.
        combo->Items()->AddIntObject("open", 0);
        combo->Items()->AddIntObject("closed", 1);
        // Two hex digits per byte, so this gives a register of zero bytes.
        TKVBench::Receive(reg, QByteArray(c.Bytes * 2, '0'));
        combo->SetItemIndex(1);
        try {
            combo->WriteToDev();
            // Records the failure without leaving the loop, so the other case still runs.
            ADD_FAILURE() << c.Bit;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

// A structure register: the list item at offset BitNumber gives the items, its bits the value.
TEST(KVComboBox, FieldOfABitStructure)
{
    TKVBench B;
    TMBRegTypeList* l = B.Types.TypeLists()->Add();
    l->SetName("L");
    l->SetValue(0, "A");
    l->SetValue(1, "B");
    l->SetValue(2, "C");
    // Two fields share the register: "lo" takes bits 0 to 3 and "field" takes bits 4 and 5.
    for (const auto& [name, kind, type, offset, size] :
         {std::tuple{"lo", rtBin, "X", 0, 4}, std::tuple{"field", rtList, "L", 4, 2}}) {
        TMBRegTypeStructure* s = B.Types.TypeStructurs()->Add();
        s->SetName(name);
        s->SetRegType(kind);
        s->StructurName = "S";
        s->RegTypeName = type;
        s->Offset = std::int16_t(offset);
        s->Size = std::uint16_t(size);
        s->Caption = QString(name) + " caption";
    }
    TMBReg* reg = B.AddReg("ST", rtStructur, "S", 2, 1);
    auto* c = new TKVComboBox(&B.Form);
    c->SetRegName("ST");
    // 4 is the offset of "field", which selects that field, its list L and its caption.
    c->SetBitNumber(4);
    c->SetHiFirst(true);
    c->SetRegTypeInfo(*reg);
    EXPECT_EQ(c->Items()->ToStringList(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(c->RegCaption()->Caption(), "field caption");
    // A separate register outside the group, so it carries its own type name and container.
    TMBReg value;
    value.SetRegType(rtStructur);
    value.SetRegTypeName("S");
    value.SetTypeInfo(&B.Types);
    // 0x25 is 10 0101 in binary. Shifted right by 4 and cut to 2 bits it gives 2, which is "C";
    // the low 0101 belongs to "lo".
    value.SetValue(TRegValue{QString(), 0x25, 0});
    c->SetRegValue(value);
    EXPECT_EQ(c->Text(), "C");
}
