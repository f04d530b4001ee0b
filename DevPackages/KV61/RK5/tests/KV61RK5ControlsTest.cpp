// The package's register combo box, edit and spin edit on a page of the control test model: what they
// show, how they mark a change and the bytes they write, on an emulated client over a copy of the
// fixture database, in English.

#include "RK5ControlsFixture.h"

#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uKVComboBoxRK5.h"
#include "uKVEditRK5.h"
#include "uKVSpinEditRK5.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TestWait.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVEditorState.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QDir>
#include <memory>


TEST_F(KV61RK5Controls, AListShowsTheDeviceValueMarksAChangeAndWritesIt)
{
    auto* c = Bound<TKVComboBoxRK5>("LST_MODE");
    int changes = 0;
    c->SetOnChange(TNotifyEvent([&](QObject*) { ++changes; }));
    // Gives the box its caption and its list from the register's description; the value comes
    // later, with Receive.
    fDM->DBAutoFill->FillRegs();
    EXPECT_EQ(c->RegCaption()->Caption(), "Mode");
    EXPECT_EQ(c->Items()->ToStringList(), (QStringList{"Выведено", "Введено", "Сигнал"}));

    Receive("LST_MODE", "00000001");
    EXPECT_EQ(c->Text(), "Введено");
    EXPECT_FALSE(Bold(c));
    EXPECT_FALSE(c->IsValueChange());
    // The change event fires for a value from the device as well, not only for a user's choice.
    EXPECT_EQ(changes, 1);

    c->SetItemIndex(2); // the user's choice
    EXPECT_TRUE(Bold(c));
    EXPECT_TRUE(c->IsValueChange());
    // An item's value is not its index: the three items stand for 0, 1 and 5, so index 2 gives 5.
    EXPECT_EQ(c->GetRegValue(), 5u);
    c->WriteToDev();
    EXPECT_EQ(NextWrite(), "00 00 00 05");
    EXPECT_EQ(fWrites.size(), 1);
    // The mark goes only when the device itself reports the chosen value; the write alone is not
    // the proof tested here.
    Receive("LST_MODE", "00000005");
    EXPECT_FALSE(Bold(c));

    // A value the list does not know is shown, not taken.
    changes = 0;
    // No item stands for 7. The box keeps its last item, turns to the error colour, puts the raw
    // number in its hint and fires no change event.
    Receive("LST_MODE", "00000007");
    EXPECT_EQ(c->Color(), KVEditorState::ErrorColor);
    EXPECT_EQ(c->Hint(), "7");
    EXPECT_TRUE(c->ShowHint());
    EXPECT_EQ(c->Text(), "Сигнал");
    EXPECT_EQ(changes, 0);
    // The next known value clears the colour and the hint again.
    Receive("LST_MODE", "00000000");
    EXPECT_EQ(c->Text(), "Выведено");
    EXPECT_EQ(c->Color(), clWindow);
    EXPECT_FALSE(c->ShowHint());
}

// OnRegValue is published but never fired: the device value always reaches the box.
TEST_F(KV61RK5Controls, TheBoxNeverHandsItsValueToOnRegValue)
{
    auto* c = Bound<TKVComboBoxRK5>("LST_MODE");
    bool fired = false;
    // Sets both flags if it is ever called, so a call would show in fired even if the box ignored
    // IsChange.
    c->OnRegValue = [&](QObject*, const TMBReg&, bool& IsChange) { fired = IsChange = true; };
    fDM->DBAutoFill->FillRegs();
    Receive("LST_MODE", "00000005");
    EXPECT_FALSE(fired);
    EXPECT_EQ(c->Text(), "Сигнал");
}

TEST_F(KV61RK5Controls, WithoutItsRegisterTheBoxReadsAndWritesNothing)
{
    // Two ways of having no register: this box has a name but is bound to nothing, while the next
    // is bound under a name the model does not have. Both must answer -1 and stay silent on a
    // write.
    auto* loose = new TKVComboBoxRK5(fForm.get());
    loose->SetRegName("LST_MODE");
    EXPECT_EQ(loose->RegValue(), -1);
    auto* absent = Bound<TKVComboBoxRK5>("LST_NONE");
    absent->Items()->AddIntObject("x", 1);
    absent->SetItemIndex(0);
    EXPECT_EQ(absent->RegValue(), -1);
    absent->WriteToDev();
    loose->Items()->AddIntObject("x", 1);
    loose->SetItemIndex(0);
    loose->WriteToDev();
    // Waits 200 for a write; "none" means that neither box sent one.
    EXPECT_EQ(NextWrite(200), "none");
}

TEST_F(KV61RK5Controls, ALongListRegisterTakesTheValueInItsLastFourBytes)
{
    auto* c = Bound<TKVComboBoxRK5>("LST_LONG");
    fDM->DBAutoFill->FillRegs();
    Receive("LST_LONG", "0000000000000000");
    c->SetItemIndex(2);
    c->WriteToDev();
    // The register is eight bytes long and the item's value 5 takes the last four; the first four
    // are sent as zeros.
    EXPECT_EQ(NextWrite(), "00 00 00 00 00 00 00 05");
}

TEST_F(KV61RK5Controls, OneBitOfARegister)
{
    auto* fresh = new TKVComboBoxRK5(fForm.get());
    EXPECT_EQ(fresh->BitNumber(), 0);
    EXPECT_FALSE(fresh->HiFirst());

    // HiFirst decides which byte holds bits 0 to 7. The bytes 00 08 read high byte first give
    // 0x0008, where bit 3 is set; read low byte first they give 0x0800, where it is clear.
    struct TCase
    {
        bool HiFirst, UseMask;
        int Value;
        TColor Color;
        const char* Caption;
    };
    int top = 10;
    for (const TCase& k : {TCase{true, false, 1, KVEditorState::BitOnColor, "Block 3"},
                           TCase{false, true, 0, KVEditorState::BitOffColor, "Blocking: Block 3"}}) {
        SCOPED_TRACE(k.HiFirst);
        auto* c = Bound<TKVComboBoxRK5>("BIN_BLOCK", top += 30);
        c->SetBitNumber(3);
        c->SetHiFirst(k.HiFirst);
        c->SetUseMask(k.UseMask);
        // The mask is set in both cases but used only with UseMask, where it puts the register's
        // caption before the bit's; otherwise the bit's caption stands alone.
        c->SetRegCaptionMask("@RegStr: @BitStr");
        fDM->DBAutoFill->FillRegs();
        c->SetRegTypeInfo(*Reg("BIN_BLOCK"));
        EXPECT_EQ(c->Items()->ToStringList(), (QStringList{"Нет", "Да"}));
        EXPECT_EQ(c->RegCaption()->Caption(), k.Caption);
        Receive("BIN_BLOCK", "0008");
        EXPECT_EQ(c->SelectedValue(), k.Value);
        EXPECT_EQ(c->Color(), k.Color);
        delete c;
    }

    // Writing bit 2 sends the register's bytes with only that bit changed.
    for (const auto& [hiFirst, bytes] : {std::pair{true, "12 3c"}, std::pair{false, "16 38"}}) {
        // Both cases start from the bytes 12 38. With the high byte first, bit 2 lies in 0x38 and
        // setting it gives 0x3c; with the low byte first, it lies in 0x12 and gives 0x16. The
        // other byte goes back as it was received.
        auto* c = Bound<TKVComboBoxRK5>("BIN_BLOCK", top += 30);
        c->SetBitNumber(2);
        c->SetHiFirst(hiFirst);
        fDM->DBAutoFill->FillRegs();
        c->SetRegTypeInfo(*Reg("BIN_BLOCK"));
        Receive("BIN_BLOCK", "1238");
        // The bit must be clear at the start, or choosing item 1 would change nothing.
        ASSERT_EQ(c->SelectedValue(), 0) << hiFirst;
        c->SetItemIndex(1);
        c->WriteToDev();
        EXPECT_EQ(NextWrite(), bytes) << hiFirst;
        delete c;
    }

    auto* beyond = Bound<TKVComboBoxRK5>("BIN_BLOCK", top += 30);
    // A two-byte register has bits 0 to 15, so 16 is the first number beyond it and the list stays
    // empty.
    beyond->SetBitNumber(16);
    beyond->SetRegTypeInfo(*Reg("BIN_BLOCK"));
    EXPECT_EQ(beyond->Items()->Count(), 0);
}

// A value for a box whose bit lies beyond the register is skipped; the other boxes of the read still
// get theirs.
TEST_F(KV61RK5Controls, ABitBeyondTheRegisterDoesNotStopTheRead)
{
    // Bound before the valid box on purpose: both take part in the same read, and the failing one
    // must not keep the other from its value.
    auto* beyond = Bound<TKVComboBoxRK5>("BIN_BLOCK", 10);
    beyond->SetBitNumber(16);
    auto* bit3 = Bound<TKVComboBoxRK5>("BIN_BLOCK", 40);
    bit3->SetBitNumber(3);
    bit3->SetHiFirst(true);
    ReadAll();
    EXPECT_EQ(beyond->Items()->Count(), 0);
    EXPECT_EQ(bit3->Text(), "Да");
}

TEST_F(KV61RK5Controls, BitWritesOutsideTheRegisterRaiseTheModelsTexts)
{
    auto* wide = Bound<TKVComboBoxRK5>("BIN_WIDE", 10);
    // Bit 3 is itself within 31, so the text expected for this box comes from the width of the
    // register and not from the bit chosen.
    wide->SetBitNumber(3);
    auto* block = Bound<TKVComboBoxRK5>("BIN_BLOCK", 40);
    block->SetBitNumber(3);
    ReadAll();
    // Makes a real change, tries to write it and returns the text of the exception, or a phrase of
    // its own when nothing was raised.
    const auto message = [](TKVComboBoxRK5* c) -> QString {
        // Whichever item is not the device's value.
        c->SetItemIndex(0);
        if (!c->IsValueChange()) c->SetItemIndex(1);
        try {
            c->WriteToDev();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "nothing raised";
    };
    EXPECT_EQ(message(wide), "Max bit number = 31");
    block->SetBitNumber(20); // forced after the items were made
    EXPECT_EQ(message(block), "Bit number must be in [0..15]");
    // The texts are looked up at the time of the error. With the language table empty the write
    // must still raise, now with the plain word "Error".
    fCon->ExecSQL("DELETE FROM Language");
    EXPECT_EQ(message(wide), "Error");
    EXPECT_EQ(message(block), "Error");
    // Four attempts were refused above, and none of them may have sent anything before raising.
    EXPECT_EQ(NextWrite(200), "none");
}

TEST_F(KV61RK5Controls, AFieldOfTheRegistersOwnStructure)
{
    struct TCase
    {
        bool HiFirst;
        int Bit, Value;
    };
    int top = 10;
    // The bytes 02 01 are exchanged in a structure, so the register's value is 0x0102. With
    // HiFirst the field at bit 8 gives 1 and the one-bit field at 0 gives 0. Without it the word
    // is taken as 0x0201, and the same fields give 2 and 1.
    for (const TCase& k : {TCase{false, 8, 2}, TCase{false, 0, 1}, TCase{true, 8, 1}, TCase{true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << k.HiFirst << " bit " << k.Bit);
        auto* c = Bound<TKVComboBoxRK5>("STR_OPT", top += 30);
        c->SetBitNumber(k.Bit);
        c->SetHiFirst(k.HiFirst);
        fDM->DBAutoFill->FillRegs();
        ASSERT_NE(Reg("STR_OPT"), nullptr);
        c->SetRegTypeInfo(*Reg("STR_OPT"));
        EXPECT_EQ(c->Items()->Count(), k.Bit == 8 ? 4 : 2); // the structure's own list, not sAlt's
        Receive("STR_OPT", "0201");
        EXPECT_EQ(Reg("STR_OPT")->ValueInt(), 0x0102);
        EXPECT_EQ(c->SelectedValue(), k.Value);
        // The page writes structures; the box by itself does not.
        c->SetItemIndex(c->ItemIndex() == 0 ? 1 : 0);
        c->WriteToDev();
    }
    // Checked once after all four boxes, so a write from any of them would be found here.
    EXPECT_EQ(NextWrite(200), "none");
}

TEST_F(KV61RK5Controls, TheEditWritesStationNamesInDisplayCodesAndOtherTextsInWindows1251)
{
    auto* station = Bound<TKVEditRK5>("INFO_Station", 10);
    auto* note = Bound<TKVEditRK5>("TXT_NOTE", 40);
    // The edit stays disabled until its register is known; ReadAll below enables it.
    EXPECT_FALSE(station->Enabled());
    ReadAll();
    EXPECT_TRUE(station->Enabled());
    EXPECT_EQ(station->MaxLength(), 16);
    EXPECT_EQ(station->RegCaption()->Caption(), "Substation");

    station->SetText("Ячейка");
    EXPECT_TRUE(Bold(station));
    station->WriteToDev();
    // Six letters in the display's own codes, then blanks (0x20) up to the register's 16 bytes.
    // Codes such as 65 and 61 show that some Cyrillic letters share the code of a Latin letter of
    // the same shape.
    EXPECT_EQ(NextWrite(), "b1 c0 65 b9 ba 61 20 20 20 20 20 20 20 20 20 20");
    note->SetText("Ток");
    note->WriteToDev();
    // Three letters in Windows-1251, filled with blanks to the eight bytes of this register.
    EXPECT_EQ(NextWrite(), "d2 ee ea 20 20 20 20 20");
    // Lifts the limit on typing, so a text longer than the register reaches the write. Ten letters
    // are cut to eight, and the edit then shows the cut text.
    note->SetMaxLength(0);
    note->SetText("ABCDEFGHIJ");
    note->WriteToDev();
    EXPECT_EQ(NextWrite(), "41 42 43 44 45 46 47 48");
    EXPECT_EQ(note->Text(), "ABCDEFGH");

    // Without the display table a station name is not written at all rather than in the wrong code.
    DestroyKV61_LibRK5();
    station->SetText("Сеть");
    station->WriteToDev();
    EXPECT_EQ(NextWrite(200), "none");
}

TEST_F(KV61RK5Controls, TheEditWritesANumberOnlyThroughOnWrite)
{
    auto* c = Bound<TKVEditRK5>("NUM_T");
    ReadAll();
    c->SetText("12");
    c->WriteToDev();
    // The text "12" is not turned into a number: without a handler nothing is sent.
    EXPECT_EQ(NextWrite(200), "none");
    // The handler supplies the finished bytes and sets IsChange; they go out as returned, whatever
    // the text says.
    c->OnWrite = [](QObject*, const TMBReg&, bool& IsChange) {
        IsChange = true;
        return QByteArray::fromHex("0309");
    };
    c->WriteToDev();
    EXPECT_EQ(NextWrite(), "03 09");

    // Unlike the combo box, the edit does call OnRegValue. Setting IsChange there tells it that
    // the value has been dealt with, so the text stays.
    c->OnRegValue = [](QObject*, const TMBReg&, bool& IsChange) { IsChange = true; };
    c->SetText("mine");
    Receive("NUM_T", "01F4");
    EXPECT_EQ(c->Text(), "mine");
}

TEST_F(KV61RK5Controls, TheCaptionLabelFollowsTheControl)
{
    struct TCase
    {
        TLabelPosition Position;
        int Left, Top, MBWidth;
    };
    // The control stands at 200, 50 and measures 100 by 21, the label 80 by 13, with a gap of 5.
    // On the left the label starts at 200 - 80 - 5 = 115 and is centred at 50 + (21 - 13) / 2 =
    // 54; on the right it starts at 305. Above it stands at 50 - 13 - 5 = 32 and below at 76, with
    // right edges in line at 300. Only a label at the side adds its 80 to MBWidth.
    for (const TCase& k : {TCase{lpLeft, 115, 54, 180}, TCase{lpRight, 305, 54, 180}, TCase{lpAbove, 220, 32, 100},
                           TCase{lpBelow, 220, 76, 100}}) {
        SCOPED_TRACE(int(k.Position));
        std::unique_ptr<TControl> c[] = {std::make_unique<TKVComboBoxRK5>(), std::make_unique<TKVEditRK5>(),
                                         std::make_unique<TKVSpinEditRK5>()};
        for (auto& control : c) {
            control->SetParent(fForm.get());
            control->SetBounds(200, 50, 100, 21);
            // The three classes are handled alike through this interface and through Qt
            // properties, so one loop tests them all.
            auto* editor = dynamic_cast<IMBSize*>(control.get());
            TLabel* label = control->property("RegCaption").value<TLabel*>();
            ASSERT_NE(label, nullptr);
            // Must come before the bounds, otherwise the label could fit itself to its text and
            // the sums would not hold.
            label->SetAutoSize(false);
            label->SetBounds(0, 0, 80, 13);
            control->setProperty("RegCaptionPosition", QVariant::fromValue(k.Position));
            EXPECT_EQ(label->Left(), k.Left);
            EXPECT_EQ(label->Top(), k.Top);
            EXPECT_EQ(editor->MBWidth(), k.MBWidth);
            // Moves the control by 10 each way; the label has to follow without the position being
            // set again.
            control->SetBounds(210, 60, 100, 21);
            EXPECT_EQ(label->Left(), k.Left + 10);
            control->SetVisible(false);
            EXPECT_FALSE(label->Visible());
            control->SetEnabled(false);
            EXPECT_FALSE(label->Enabled());
        }
    }
}

// A page opened without access leaves every one of the package's controls read-only; the shared page
// routine that assembles bit registers from TKVComboBox boxes does not take the package's box for one.
TEST_F(KV61RK5Controls, APageWithoutAccessMakesTheControlsReadOnly)
{
    auto* combo = Bound<TKVComboBoxRK5>("LST_MODE", 10);
    auto* edit = Bound<TKVEditRK5>("TXT_NOTE", 40);
    auto* spin = Bound<TKVSpinEditRK5>("NUM_T", 70);
    TBasicLib::AccessToKVCntrl(combo, false);
    TBasicLib::AccessToKVCntrl(edit, false);
    TBasicLib::AccessToKVCntrl(spin, false);
    EXPECT_TRUE(combo->ReadOnly());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(spin->ReadOnly());
    // The package's box is not derived from TKVComboBox, so a cast to that class gives null.
    EXPECT_EQ(qobject_cast<TKVComboBox*>(combo), nullptr);
}

TEST_F(KV61RK5Controls, DestroyingAControlUnbindsItFirst)
{
    auto* c = Bound<TKVComboBoxRK5>("LST_MODE");
    auto* e = Bound<TKVEditRK5>("TXT_NOTE", 40);
    delete c;
    delete e;
    // An entry left in either list would refer to a control that no longer exists.
    EXPECT_TRUE(fDM->DBLetter->ControlList().Items().isEmpty());
    EXPECT_TRUE(fDM->DBAutoFill->ControlList().Items().isEmpty());
}

// A page of the package's controls on the emulated relay: one read shows every value, two edits are
// written into the data folder's copy of the model, and the next read shows them as the relay's.
TEST_F(KV61RK5Controls, APageReadsWritesAndReadsAgain)
{
    auto* mode = Bound<TKVComboBoxRK5>("LST_MODE", 10);
    // Two boxes show neighbouring bits of one register, and a single read must serve both.
    auto* bit2 = Bound<TKVComboBoxRK5>("BIN_BLOCK", 40);
    bit2->SetBitNumber(2);
    bit2->SetHiFirst(true);
    auto* bit3 = Bound<TKVComboBoxRK5>("BIN_BLOCK", 70);
    bit3->SetBitNumber(3);
    bit3->SetHiFirst(true);
    auto* station = Bound<TKVEditRK5>("INFO_Station", 100);
    auto* time = Bound<TKVSpinEditRK5>("NUM_T", 130);
    fForm->show();
    ReadAll();
    EXPECT_EQ(mode->Text(), "Введено");
    EXPECT_EQ(bit2->Text(), "Нет");
    EXPECT_EQ(bit3->Text(), "Да");
    EXPECT_EQ(station->Text(), "");
    EXPECT_EQ(time->Value(), 500);

    mode->SetItemIndex(2);
    station->SetText("Ячейка");
    // Saves a picture of the page with its unsaved changes for viewing; no check depends on it.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    fForm->grab().save(VORNA_BUILD_DIR "/artefacts/rk5-controls.png");
    mode->WriteToDev();
    EXPECT_EQ(NextWrite(), "00 00 00 05");
    station->WriteToDev();
    EXPECT_EQ(NextWrite(), "b1 c0 65 b9 ba 61 20 20 20 20 20 20 20 20 20 20");
    // Reads the stored bytes directly, so the writes are confirmed apart from what the controls
    // show.
    const QString sql = QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?");
    EXPECT_EQ(fCon->ExecSQLScalar(sql, {"LST_MODE"}).toByteArray().toHex(), "00000005");
    EXPECT_EQ(fCon->ExecSQLScalar(sql, {"INFO_Station"}).toByteArray().toHex(), "b1c065b9ba6120202020202020202020");
    EXPECT_NE(QDir::cleanPath(fCon->Database().Path()), QDir::cleanPath(Fixture()));
    // A second connection opens the fixture file itself, read-only, to show that it still holds 1
    // after 5 was written to the copy.
    TFDConnection installed;
    installed.SetDriverName("SQLite");
    installed.Params().SetValue("Database", Fixture());
    installed.Params().SetValue("OpenMode", "ReadOnly");
    installed.Open();
    EXPECT_EQ(installed.ExecSQLScalar(sql, {"LST_MODE"}).toByteArray().toHex(), "00000001");

    // Bold marks a difference from the device. After this read the written values are the device's
    // own, so the marks must be gone.
    ReadAll();
    EXPECT_EQ(mode->Text(), "Сигнал");
    EXPECT_FALSE(Bold(mode));
    EXPECT_FALSE(Bold(station));
}

// The same list and bit writes on a serial line to a Modbus slave this project did not write: the
// frames as the relay receives them.
TEST_F(KV61RK5Controls, WritesOnTheLineAreTheRelaysFrames)
{
    TPtyModbusSlave slave;
    const QString why = TPtyModbusSlave::Unavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    TPtyModbusSlave::TOptions options;
    // Address 0x10 holds the list value 1 in two words and 0x12 the bit register in one, matching
    // the start values checked below.
    options.Registers = {{0x10, QByteArray::fromHex("00000001")}, {0x12, QByteArray::fromHex("1238")}};
    ASSERT_TRUE(slave.Start(options)) << slave.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{slave.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    TMBTypeInfo types;
    Tdm dm;
    dm.Init(&client, &types, fCon.get());
    int reads = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };

    auto* mode = new TKVComboBoxRK5(fForm.get());
    auto* bit2 = new TKVComboBoxRK5(fForm.get());
    for (TKVComboBoxRK5* c : {mode, bit2}) {
        // These boxes are bound to the local module and its serial client, not to the fixture's
        // emulated one.
        c->SetParent(fForm.get());
        c->SetMBRegsAutoFill(dm.DBAutoFill);
        c->SetMBLetterAutoFill(dm.DBLetter);
    }
    mode->SetRegName("LST_MODE");
    bit2->SetRegName("BIN_BLOCK");
    bit2->SetBitNumber(2);
    bit2->SetHiFirst(true);
    // The registers' descriptions come first; the boxes need their lists before a value can be
    // shown as an item.
    dm.DBAutoFill->FillRegs();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 5000));
    ASSERT_EQ(mode->Text(), "Введено");
    ASSERT_EQ(bit2->Text(), "Нет");

    // Counts how often a frame occurs in the slave's log, without regard to case. A count of
    // exactly 1 also rules out a repeated write.
    const auto frames = [&](const QByteArray& Frame) { return int(slave.Output().toLower().count(Frame)); };
    mode->SetItemIndex(2);
    mode->WriteToDev();
    // Slave 01, function 10 (write multiple registers), address 0010, two words, four bytes, the
    // value 5 and the checksum.
    EXPECT_TRUE(SpinUntil([&] { return frames("request 01 10 00 10 00 02 04 00 00 00 05 32 a0") == 1; }, 5000))
        << slave.Output().toStdString();
    bit2->SetItemIndex(1);
    bit2->WriteToDev();
    // A single word goes out with function 06 instead. Setting bit 2 turns 0x1238 into 0x123c.
    EXPECT_TRUE(SpinUntil([&] { return frames("request 01 06 00 12 12 3c 25 7e") == 1; }, 5000))
        << slave.Output().toStdString();
    // The boxes belong to the fixture's form, which outlives the local module they are bound to,
    // so they are deleted while that module still exists.
    delete mode;
    delete bit2;
    rtu.Close();
    slave.Stop();
}
