// The group dialog of a KV61-E5P page on an emulated relay: opened by a group button, it reads its
// registers, writes what changed and asks before unsaved changes are left; the bytes written for bit
// registers, from the dialog and from a page; and the KV61-E58 frame and dialog.

#include "E5PPagesFixture.h"

#include "ComCtrls.h"
#include "KeyState.h"
#include "MBRegTypeCollections.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uJumpAllow.h"
#include "uMBLetters.h"

#include <QKeyEvent>

namespace {

// Drives the group dialog as a user would, on an emulated relay whose register bytes are read back
// after each step. A test starts the device, shows a page, and clicks a group button through
// InDialog, which runs the test's steps while the dialog is modal. Reads and writes finish some
// time after the click that starts them, so results are awaited with SpinUntil and not checked at
// once. RecordWrites notes which registers were written, to show that unchanged ones are left
// alone. The E58 tests run the same helpers on that model's frame and dialog.
class KV61E5PCustomGroup : public E5PPages
{
protected:
    // Puts a recorder in front of the handler already installed and passes each write on to it, so
    // the emulation still does its own work. It needs a started device, as it reaches through
    // Info->Client. A second call on the same client would stack another recorder and list each
    // write twice.
    void RecordWrites()
    {
        const TOnEmul set = Info->Client->OnSetEmulData;
        Info->Client->OnSetEmulData = [this, set](TMBReg* Reg, TBytes& Data) {
            Writes.append(Reg->Name());
            if (set) set(Reg, Data);
        };
    }
    // Finds an editor by the register name stored on it as a property. An editor without a
    // BitNumber property matches whatever Bit is asked for; one that has it must agree, so Bit 3
    // finds the editor of bit 3 and not its neighbour. Null when nothing matches.
    template <class T> static T* Bound(QWidget* Parent, const QString& RegName, int Bit = -1)
    {
        for (T* c : Parent->findChildren<T*>()) {
            if (c->property("RegName").toString() != RegName) continue;
            const QVariant bit = c->property("BitNumber");
            if (!bit.isValid() || bit.toInt() == Bit) return c;
        }
        return nullptr;
    }
    // Delivers the key straight to the widget and returns after it was handled, so the test
    // doesn't depend on which window has the focus.
    static void Key(QWidget* W, int K)
    {
        QKeyEvent press(QEvent::KeyPress, K, Qt::NoModifier);
        QCoreApplication::sendEvent(W, &press);
    }
    // Clicks the page's group button and runs Action in its dialog.
    static bool InDialog(TfrmKV61_E5P_Cfg_DI3* Frame, int ButtonID, const std::function<void(TKV61_E5P_CustomGroup*)>& Action)
    {
        auto* button = Frame->findChild<TButton*>(QStringLiteral("btnGroup%1").arg(ButtonID));
        if (!button) return false;
        bool ran = false;
        // Has to be set up before the click: Click() doesn't return until the dialog has closed.
        WhenModal<TKV61_E5P_CustomGroup>([&](TKV61_E5P_CustomGroup* d) {
            ran = true;
            Action(d);
            // Closes a dialog that Action left open, for example when a failed ASSERT returned
            // from it early; otherwise Click() would never return.
            if (d->isVisible()) d->SetModalResult(mrCancel);
        });
        button->Click();
        // True needs both: the action ran, and no dialog is registered as active after the click.
        return ran && !ActiveCustomGroup();
    }
    QStringList Writes;
};

} // namespace

TEST_F(KV61E5PCustomGroup, TheButtonsDialogReadsWritesAndReadsAgain)
{
    StartDevice();
    TE5PHostPage* host = Shown({"jvpg_MTZ_1_2"}, "jvpg_MTZ_1_2", "frmSettings");
    RecordWrites();
    auto* frame = host->FrameOn("jvpg_MTZ_1_2");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(InDialog(frame, 7, [&](TKV61_E5P_CustomGroup* d) {
        EXPECT_EQ(d->Caption(), "Другая 7");
        ASSERT_NE(d->FGroupControl, nullptr);
        EXPECT_EQ(d->FGroupControl->Name(), "GroupControl");
        // Only the extra register, and the form as wide as its frame's content with a margin of 10.
        auto* extra = Bound<TKVSpinEdit>(d, "MTZ1_2_Extra");
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(d->findChildren<TKVSpinEdit*>().size(), 1);
        EXPECT_EQ(d->ClientWidth(), 10 + KV61::GetAutoWidthForParent(d->FGroupControl) + 10);
        // Spread and centred buttons.
        EXPECT_LT(d->btnSave->Left() + d->btnSave->Width(), d->btnClose->Left());
        EXPECT_LT(d->btnClose->Left() + d->btnClose->Width(), d->btnUpdate->Left());
        EXPECT_EQ(d->btnSave->Top(), (d->pnlButtons->ClientHeight() - d->btnSave->Height()) / 2);

        // The dialog opens before its values have been read, so the first value is waited for. 500
        // is the stored 01F4.
        ASSERT_TRUE(SpinUntil([&] { return extra->Text() == "500"; }, 3000)) << extra->Text().toStdString();
        EXPECT_FALSE(d->btnSave->Enabled());
        extra->SetValue(600);
        EXPECT_TRUE(d->btnSave->Enabled());
        d->btnSave->Click();
        // 600 is 0x0258, stored with the high byte first.
        EXPECT_TRUE(SpinUntil([&] { return EmulHex("MTZ1_2_Extra") == "0258"; }, 3000));
        // One entry, so saving wrote the changed register once and nothing else.
        EXPECT_EQ(Writes, QStringList{"MTZ1_2_Extra"});
        // "Update" reads again; then Escape leaves without a question.
        extra->SetValue(700);
        // Drops the unsaved 700: the reading brings back 600 and switches Save off. That is why
        // the Escape that follows finds no change to ask about.
        d->btnUpdate->Click();
        EXPECT_TRUE(SpinUntil([&] { return extra->Text() == "600" && !d->btnSave->Enabled(); }, 3000));
        Key(d, Qt::Key_Escape);
        EXPECT_EQ(d->ModalResult(), mrCancel);
    }));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(KV61E5PCustomGroup, LeavingChangedValuesAsksWhetherToSaveThem)
{
    StartDevice();
    TE5PHostPage* host = Shown({"jvpg_MTZ_1_2"}, "jvpg_MTZ_1_2", "frmSettings");
    RecordWrites();
    auto* frame = host->FrameOn("jvpg_MTZ_1_2");
    ASSERT_NE(frame, nullptr);
    const struct
    {
        // Object name of the button pressed in the question. 01F4 is the old 500 and 0320 the new
        // 800, so just the last answer changes the register.
        const char* Answer;
        bool Closes;
        const char* Written;
    } cases[] = {{"btnCancel", false, "01F4"}, {"btnNoSave", true, "01F4"}, {"btnSave", true, "0320"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        EXPECT_TRUE(InDialog(frame, 7, [&](TKV61_E5P_CustomGroup* d) {
            auto* extra = Bound<TKVSpinEdit>(d, "MTZ1_2_Extra");
            ASSERT_TRUE(SpinUntil([&] { return extra->Text() == "500"; }, 3000));
            extra->SetValue(800);
            QString question;
            // Set up before Close is clicked, as the question opens inside that click and blocks
            // it until answered.
            WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* q) {
                question = q->lbl->Caption();
                q->findChild<TButton*>(QString::fromLatin1(c.Answer))->Click();
            });
            d->btnClose->Click();
            EXPECT_EQ(question.trimmed(), "Данные изменились. Сохранить?");
            // After btnCancel the result is still mrNone and the dialog stays open; InDialog then
            // closes it.
            EXPECT_EQ(d->ModalResult() != mrNone, c.Closes);
            EXPECT_TRUE(SpinUntil([&] { return EmulHex("MTZ1_2_Extra") == c.Written; }, 3000));
        }));
        // Puts 500 back, the value each round waits for at its start.
        Exec("UPDATE RegData SET EmulData = X'01F4' WHERE RegName = 'MTZ1_2_Extra'");
    }
}

TEST_F(KV61E5PCustomGroup, NoFrameABuilderErrorReadOnlyAccessAndTheDiagnosticBytes)
{
    // Turns the status bar on through the stored settings; the byte panels checked at the end of
    // the test are on it.
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Storage (Section, \"Key\", SubKey, Value, Comments) "
                                   "VALUES ('frmCustomGroup', 'sbStatus', 'Visible', '1', 'i')");
    StartDevice();
    // No page is shown in this test, so the key name is set here and the dialog is opened directly
    // with ShowCustomGroup.
    fConfig->SetKeyName("frmSettings");
    // A button whose configuration gives no frame: an empty panel on which nothing reads or writes.
    TCreateGroupRec none;
    none.AButtonID = 99;
    none.AFrameParentName = QStringLiteral("jvpg_Cfg_NoGroups");
    bool shown = false;
    WhenModal<TKV61_E5P_CustomGroup>([&](TKV61_E5P_CustomGroup* d) {
        shown = true;
        // With no group control, Update, SaveChange and Escape must all cope with the null
        // pointer.
        EXPECT_EQ(d->FGroupControl, nullptr);
        EXPECT_EQ(d->pnlGroup->ControlCount(), 0);
        EXPECT_FALSE(d->IsChange());
        d->btnUpdate->Click();
        d->SaveChange();
        Key(d, Qt::Key_Escape);
    });
    ShowCustomGroup(CreateGroupFrame, fConfig.get(), none, {}, "Пусто");
    EXPECT_TRUE(shown);

    // The builder's exception leaves the call; the dialog is gone.
    TCreateGroupRec rec;
    try {
        ShowCustomGroup([](TdmKV61_E5P_Config*, TWinControl*, TMBLetterAutoFill*, TCreateGroupRec&, TStrings*) {
            throw Exception(QStringLiteral("builder"));
        }, fConfig.get(), rec, {}, "X");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "builder");
    }
    EXPECT_EQ(ActiveCustomGroup(), nullptr);

    // Without access the editors are read-only; with Ctrl held the first register's bytes show.
    const KeyState::TModifierSource previous = KeyState::SetModifierSource([] { return Qt::ControlModifier; });
    TCreateGroupRec locked;
    locked.AButtonID = 7;
    locked.AFrameParentName = QStringLiteral("jvpg_MTZ_1_2");
    locked.Lang = QStringLiteral("Ru");
    locked.Access = false;
    shown = false;
    // The callback receives the dialog before it goes modal, which is the moment to set up the
    // modal action. d is captured by value because the parameter may be gone by the time that
    // action runs.
    ShowCustomGroup(CreateGroupFrame, fConfig.get(), locked, [&](TKV61_E5P_CustomGroup* d) {
        WhenModal<TKV61_E5P_CustomGroup>([&, d](TKV61_E5P_CustomGroup*) {
            shown = true;
            auto* extra = Bound<TKVSpinEdit>(d, "MTZ1_2_Extra");
            ASSERT_NE(extra, nullptr);
            EXPECT_TRUE(extra->ReadOnly());
            // The two bytes of 500: 1 * 256 + 244.
            EXPECT_TRUE(SpinUntil([&] { return d->sbStatus->Panel(1)->Text() == "D[1]: 244"; }, 3000));
            EXPECT_EQ(d->sbStatus->Panel(0)->Text(), "D[0]: 1");
            d->SetModalResult(mrCancel);
        });
    }, "Заблокировано");
    KeyState::SetModifierSource(previous);
    EXPECT_TRUE(shown);
}

TEST_F(KV61E5PCustomGroup, BitRegistersAreWrittenWithJustTheChangedBitDifferent)
{
    // GetSetRegValueFunc: a register outside the hi-first list has its low word's bytes exchanged, the
    // upper word kept; a hi-first one keeps its value.
    const struct
    {
        bool HiFirst;
        bool Flag;
        // For a register outside the list the low word 5678 becomes 7856 and the upper 1234 stays,
        // giving 0x12347856. Flag makes no difference to any of the four results.
        std::uint32_t Value, Result;
    } cases[] = {{false, false, 0x12345678u, 0x12347856u},
                 {false, true, 0x12345678u, 0x12347856u},
                 {true, true, 0x12345678u, 0x12345678u},
                 {true, false, 0x12345678u, 0x12345678u}};
    for (const auto& c : cases)
        EXPECT_EQ(TKV61_E5P_CustomGroup::GetSetRegValue(c.HiFirst, c.Value, c.Flag), c.Result)
            << c.HiFirst << c.Flag;

    // Both words read 12 34; bit 3 is bit 3 of the first byte in the plain word and of the last byte in the
    // hi-first one.
    StartDevice();
    TE5PHostPage* host = Shown({"jvpg_Cfg_Bits", "jvpg_Cfg_BitsDlg"}, "jvpg_Cfg_Bits");
    RecordWrites();
    EXPECT_TRUE(host->IsRegHiFirst("BIN_HiFirst"));
    EXPECT_FALSE(host->IsRegHiFirst("BIN_LoFirst"));
    auto* page = host->FrameOn("jvpg_Cfg_Bits");
    ASSERT_NE(page, nullptr);
    auto* lo = Bound<TKVComboBox>(page, "BIN_LoFirst", 3);
    auto* hi = Bound<TKVComboBox>(page, "BIN_HiFirst", 3);
    ASSERT_TRUE(lo && hi);
    // Bit 3 is clear in both bytes concerned, 12 (0001 0010) and 34 (0011 0100), so both lists
    // start at item 0.
    EXPECT_EQ(lo->ItemIndex(), 0);
    EXPECT_EQ(hi->ItemIndex(), 0);
    host->SaveChange();
    // Waits the full 200 ms, giving an unwanted write time to arrive before the list is checked.
    SpinUntil([] { return false; }, 200);
    EXPECT_TRUE(Writes.isEmpty()) << Writes.join(' ').toStdString();
    lo->SetItemIndex(1);
    hi->SetItemIndex(1);
    host->SaveChange();
    // Setting bit 3 adds 08: 12 becomes 1A in the plain word, and 34 becomes 3C in the hi-first
    // one.
    EXPECT_TRUE(SpinUntil([&] { return EmulHex("BIN_LoFirst") == "1A34" && EmulHex("BIN_HiFirst") == "123C"; }, 3000))
        << EmulHex("BIN_LoFirst").toStdString() << " " << EmulHex("BIN_HiFirst").toStdString();

    // The same through the dialog of button 9, from the bytes written by the page.
    Writes.clear();
    EXPECT_TRUE(InDialog(host->FrameOn("jvpg_Cfg_BitsDlg"), 9, [&](TKV61_E5P_CustomGroup* d) {
        EXPECT_TRUE(d->IsRegHiFirst("BIN_HiFirst"));
        auto* dlo = Bound<TKVComboBox>(d, "BIN_LoFirst", 11);
        auto* dhi = Bound<TKVComboBox>(d, "BIN_HiFirst", 11);
        ASSERT_TRUE(dlo && dhi);
        // The dialog reads what the page left, 1A34 and 123C. Bit 11 falls in byte 34 of the first
        // and byte 12 of the second, and is clear in both.
        ASSERT_TRUE(SpinUntil([&] { return dlo->ItemIndex() == 0 && dhi->ItemIndex() == 0; }, 3000));
        d->SaveChange();
        SpinUntil([] { return false; }, 200);
        EXPECT_TRUE(Writes.isEmpty());
        dlo->SetItemIndex(1);
        dhi->SetItemIndex(1);
        d->btnSave->Click();
        // Bit 11: bit 3 of the second byte of the plain word, of the first byte of the hi-first one.
        EXPECT_TRUE(SpinUntil([&] { return EmulHex("BIN_LoFirst") == "1A3C" && EmulHex("BIN_HiFirst") == "1A3C"; }, 3000))
            << EmulHex("BIN_LoFirst").toStdString() << " " << EmulHex("BIN_HiFirst").toStdString();
        d->btnUpdate->Click();
        // With Save off again no change is pending when InDialog closes the dialog.
        SpinUntil([&] { return !d->btnSave->Enabled(); }, 3000);
    }));
}

TEST_F(KV61E5PCustomGroup, TheE58FrameTakesTheEarthFaultRangeOfItsRatedCurrent)
{
    const struct
    {
        // The codes differ in the seventh character: 2, 5 and 3 lead to the ZNZ2, ZNZ3 and ZNZ1
        // types.
        const char* Spec;
        const char* Type;
    } cases[] = {{"11000020", "F4_I_ZNZ2_Work"}, {"11000050", "F4_I_ZNZ3_Work"}, {"11000030", "F4_I_ZNZ1_Work"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spec);
        // Each round needs a device with another code, so the earlier one is taken down first,
        // users before what they use: the window, then the configuration module, then the device
        // object. In the first round there is nothing to release.
        fWindow.reset();
        fConfig.reset();
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        StartDevice(304, QString(), QString::fromLatin1(c.Spec));
        TE5PHostPage* host = Shown({"jvpg_ZNZ_1_1"}, "jvpg_ZNZ_1_1", "frmSettings");
        auto* frame = host->FrameOn<TfrmKV61_E58_Cfg_DI3>("jvpg_ZNZ_1_1");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Height(), 768);
        TMBReg* reg = host->DBLetter->Regs()->GetItemByName("ZNZ1_1_I_Work");
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->RegTypeName(), c.Type);
        // The type was loaded into the device's types for it.
        EXPECT_NE(reg->TypeInfo()->TypeNumbers()->GetItemByName(QString::fromLatin1(c.Type)), nullptr);
    }
    // The first tracker of a frame stays; a channel set of one group counts in the next.
    TE5PHostPage* host = Shown({"jvpg_Cfg_Two"}, "jvpg_Cfg_Two");
    auto* frame = host->FrameOn<TfrmKV61_E58_Cfg_DI3>("jvpg_Cfg_Two");
    ASSERT_NE(frame, nullptr);
    // Direct children, so a box nested in another isn't counted; the size is asserted before the
    // two are indexed.
    const QList<TGroupBox*> boxes = frame->findChildren<TGroupBox*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(frame->ComboTracker(), Bound<TKVComboBox>(boxes[0], "DI5_Options", 4));
    // isHidden() tells the widget's own state; isVisible() would also be false merely because a
    // parent isn't shown.
    EXPECT_TRUE(Bound<TKVSpinEdit>(boxes[1], "DI5_T_Work")->isHidden());
}

TEST_F(KV61E5PCustomGroup, TheE58DialogWritesAsTheE5POne)
{
    StartDevice(304);
    TE5PHostPage* host = Shown({"jvpg_MTZ_1_2"}, "jvpg_MTZ_1_2", "frmSettings");
    RecordWrites();
    auto* frame = host->FrameOn<TfrmKV61_E58_Cfg_DI3>("jvpg_MTZ_1_2");
    ASSERT_NE(frame, nullptr);
    // InDialog accepts the E58 frame and dialog through their E5P base types; the class name read
    // at run time shows that the E58 dialog was really created.
    EXPECT_TRUE(InDialog(frame, 7, [&](TKV61_E5P_CustomGroup* d) {
        EXPECT_STREQ(d->metaObject()->className(), "TKV61_E58_CustomGroup");
        auto* extra = Bound<TKVSpinEdit>(d, "MTZ1_2_Extra");
        ASSERT_NE(extra, nullptr);
        ASSERT_TRUE(SpinUntil([&] { return extra->Text() == "500"; }, 3000));
        extra->SetValue(600);
        d->btnSave->Click();
        EXPECT_TRUE(SpinUntil([&] { return EmulHex("MTZ1_2_Extra") == "0258"; }, 3000));
        d->btnUpdate->Click();
        SpinUntil([&] { return !d->btnSave->Enabled(); }, 3000);
    }));
}
