// The KV61-E5P page builder on an emulated relay: which pages get a frame, the group boxes and controls
// the layout rows describe, register masks, item expansion, channel sets, the combo tracker, the ZNZ
// pairing, group buttons, the characteristic button and the text registers of station and feeder.

#include "E5PPagesFixture.h"

#include "Buttons.h"
#include "ObjectHandles.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "uKV61_E5P_ChartView.h"
#include "uMBLetters.h"
#include "uPropUtils.h"

#include <QRegularExpression>

namespace {

// The helpers find controls by the dynamic properties RegName and BitNumber instead of by object
// name, so the tests follow the register binding and not the naming of the widgets.
class KV61E5PConfigFrame : public E5PPages
{
protected:
    // The register-bound control of RegName (and bit) below Parent.
    static TControl* Control(QWidget* Parent, const QString& RegName, int Bit = -1)
    {
        // Searches all levels below Parent and returns the first match. Where two group boxes show
        // the same register, pass the box and not the frame.
        for (TControl* c : Parent->findChildren<TControl*>()) {
            if (c->property("RegName").toString() != RegName) continue;
            const QVariant bit = c->property("BitNumber");
            // A control without BitNumber matches whatever Bit is asked for; one that has it must
            // match exactly. Asking for MTZ1_2_Block with bit 4 skips the controls of bits 2, 5
            // and 6.
            if (!bit.isValid() || bit.toInt() == Bit) return c;
        }
        return nullptr;
    }
    static QStringList RegNames(QWidget* Parent)
    {
        QStringList names;
        // The names come in the order of the child lists, so comparing with a QStringList checks
        // the order of the controls as well as their presence.
        for (TControl* c : Parent->findChildren<TControl*>()) {
            const QString name = c->property("RegName").toString();
            // Labels, buttons and other controls without a register are left out.
            if (name.isEmpty()) continue;
            const QVariant bit = c->property("BitNumber");
            // A control for one bit is listed as MTZ1_2_Block[4]; a missing or negative bit number
            // leaves the plain name.
            names << (bit.isValid() && bit.toInt() >= 0 ? name + u'[' + QString::number(bit.toInt()) + u']' : name);
        }
        return names;
    }
    // Direct children only: a box nested in another one would otherwise shift the indexes the
    // tests use.
    static QList<TGroupBox*> Boxes(QWidget* Frame) { return Frame->findChildren<TGroupBox*>(Qt::FindDirectChildrenOnly); }
};

} // namespace

TEST_F(KV61E5PConfigFrame, AStagePageGetsOneFrameWithTheGroupsOfItsTab)
{
    StartDevice();
    // Five pages are requested at once: two that must get a frame and three that must not. All
    // three reasons for having no frame are checked at the end.
    TE5PHostPage* host = Shown({"jvpg_MTZ_1_2", "jvpg_ZNZ_1_1", "jvpg_Nothing", "Twice", "jvpg_Cfg_NoGroups"},
                               "jvpg_MTZ_1_2", "frmSettings");
    auto* frame = host->FrameOn("jvpg_MTZ_1_2");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Name(), "frmKV61_E5P_Cfg_DI3_10");
    EXPECT_EQ(frame->Parent(), host->Page("jvpg_MTZ_1_2"));
    EXPECT_EQ(frame->Align(), alNone);
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 1024, 800));

    const QList<TGroupBox*> boxes = Boxes(frame);
    // ASSERT, because the lines below index both boxes.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->Caption(), "МТЗ-1 группа 2");
    EXPECT_EQ(boxes[1]->Caption(), "Блокировки");
    // Column 2 of row 1: right of the first box.
    EXPECT_GE(boxes[1]->Left(), boxes[0]->Left() + boxes[0]->Width());
    EXPECT_EQ(boxes[1]->Top(), boxes[0]->Top());
    EXPECT_GE(boxes[0]->ClientHeight(), 180);
    EXPECT_EQ(RegNames(boxes[0]),
              (QStringList{"MTZ1_2_Mode", "MTZ1_2_I_Work", "MTZ1_2_T_Work", "MTZ1_2_Char", "MTZ1_2_Work"}));
    // One register gives a control for each listed bit; bit 3 is not among them.
    EXPECT_EQ(RegNames(boxes[1]), (QStringList{"MTZ1_2_Block[2]", "MTZ1_2_Block[4]", "MTZ1_2_Block[5]",
                                               "MTZ1_2_Block[6]"}));
    EXPECT_EQ(Control(frame, "MTZ1_2_Extra"), nullptr);
    // Every control keeps its register's caption.
    EXPECT_EQ(GetObjPropString(Control(frame, "MTZ1_2_Mode"), "RegCaption.Caption"), "Режим работы");
    EXPECT_EQ(GetObjPropString(Control(frame, "MTZ1_2_Block", 4), "RegCaption.Caption"), "Бит 4");
    auto* current = qobject_cast<TKVSpinEdit*>(Control(frame, "MTZ1_2_I_Work"));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Text(), "5.00");
    EXPECT_EQ(current->Font()->Size(), 9);
    EXPECT_EQ(current->RegCaption()->Font()->Size(), 8);

    // Button 7 of the extra group, captioned from its row, below the lowest box.
    auto* button = frame->findChild<TButton*>(QStringLiteral("btnGroup7"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Другая 7");
    // Compared with both boxes, since either may be the lower one.
    for (TGroupBox* box : boxes)
        EXPECT_GE(button->Top(), box->Top() + box->Height());
    // ... hidden on the ZNZ pages.
    auto* znz = host->FrameOn("jvpg_ZNZ_1_1");
    ASSERT_NE(znz, nullptr);
    EXPECT_EQ(znz->findChild<TButton*>(QStringLiteral("btnGroup7")), nullptr);
    // Both frames are of one class; the number at the end keeps their names apart.
    EXPECT_EQ(znz->Name(), "frmKV61_E5P_Cfg_DI3_11");

    // No tab, two tabs, no groups: no frame.
    for (const char* page : {"jvpg_Nothing", "Twice", "jvpg_Cfg_NoGroups"})
        EXPECT_EQ(host->FrameOn(page), nullptr) << page;
}

TEST_F(KV61E5PConfigFrame, MasksTakeThePageNamePartsOrTheChannel)
{
    StartDevice();
    // The frame has no parent and is never shown. ApplyChannel needs just the split page name and
    // the channel, which the loop sets directly.
    TfrmKV61_E5P_Cfg_DI3 frame(nullptr, fConfig.get());
    // "!" takes the first number of the page name and falls back to the channel: jvpg_MTZ_1_2
    // gives 1, jvpg_Cfg_X with channel 3 gives 3, and with channel 0 the mark stays. Only the
    // first "!" is replaced, so A!_B! becomes A1_B!. In $S!_$L_Mode the parts are MTZ, 1 and 2.
    const struct
    {
        const char* Page;
        int Channel;
        const char* Mask;
        const char* Result;
    } cases[] = {{"jvpg_MTZ_1_2", 0, "UST_MTZ!_I_Work", "UST_MTZ1_I_Work"},
                 {"jvpg_Cfg_X", 3, "UST_MTZ!_I_Work", "UST_MTZ3_I_Work"},
                 {"jvpg_MTZ_1_2", 0, "A!_B!", "A1_B!"},
                 {"jvpg_MTZ_1_2", 0, "$S!_$L_Mode", "MTZ1_2_Mode"},
                 {"jvpg_Cfg_X", 0, "DI!_T", "DI!_T"},
                 // A tab without a channel: its low word.
                 {"jvpg_Cfg_X", 65535, "DI!_T", "DI65535_T"}};
    for (const auto& c : cases) {
        // Cleared so that no part of the previous row's page name is left when the next name does
        // not fill the record.
        frame.FPageNameRec = {};
        KV61::SplitPageName(QString::fromLatin1(c.Page), frame.FPageNameRec);
        frame.FChannel = std::uint16_t(c.Channel);
        EXPECT_EQ(frame.ApplyChannel(QString::fromLatin1(c.Mask)), c.Result) << c.Page << " " << c.Mask;
    }
    // A mask filled with 65535 names no register of the model.
    EXPECT_FALSE(fConfig->RegNameExists("DI65535_T"));
    // "$S" translated only when asked.
    KV61::SplitPageName("jvpg_MTZ_1_2", frame.FPageNameRec);
    // The translated form is Cyrillic, the other stays in Latin letters as the register names need
    // it. The "!" is filled in both.
    EXPECT_EQ(frame.ApplyChannel("$S-!", true), "МТЗ-1");
    EXPECT_EQ(frame.ApplyChannel("$S-!", false), "MTZ-1");
}

TEST_F(KV61E5PConfigFrame, ItemsExpandToTheRegistersTheModelHolds)
{
    StartDevice();
    TE5PHostPage* host = Host({"jvpg_Cfg_Items"});
    // Tabs give the nesting: the list name, its registers, then @Captions with one caption per
    // register in the same order. The list has to be in place before FirstActive builds the frame.
    host->CustomRegList.ImportFromStrWithTabs(
        "#KTT\n\tCONFIG_KTT\n\tCONFIG_KTT0\n\t@Captions\n\t\tКтт фазный\n\t\tКтт нулевой", false);
    host->FirstActive();
    Read(host);
    auto* frame = host->FrameOn("jvpg_Cfg_Items");
    ASSERT_NE(frame, nullptr);
    // A bare name; "%" of the bit list for each register that exists; the custom list with its captions.
    EXPECT_EQ(RegNames(frame), (QStringList{"CONFIG_KTN", "KL_Out1", "KL_Out3", "CONFIG_KTT", "CONFIG_KTT0",
                                            "INFO_Station"}));
    EXPECT_EQ(GetObjPropString(Control(frame, "CONFIG_KTT"), "RegCaption.Caption"), "Ктт фазный");
    EXPECT_EQ(GetObjPropString(Control(frame, "CONFIG_KTT0"), "RegCaption.Caption"), "Ктт нулевой");

    // The station text is written in the relay's display code, blank-padded to the register.
    auto* station = qobject_cast<TKVEdit*>(Control(frame, "INFO_Station"));
    ASSERT_NE(station, nullptr);
    // The value arrives from the emulated relay while events are processed, so the test waits for
    // up to 3 seconds instead of reading at once.
    ASSERT_TRUE(SpinUntil([&] { return station->Text() == "Б-1"; }, 3000));
    station->SetText("Б-2");
    station->WriteToDev();
    // Three characters give A0 2D 32, and 13 blanks (20) fill the register to 16 bytes. The old
    // text was just as long, so the check waits for the new last character.
    EXPECT_TRUE(SpinUntil([&] { return EmulHex("INFO_Station") == "A02D32" + QString("20").repeated(13); }, 3000))
        << EmulHex("INFO_Station").toStdString();

    // A name the letter does not hold, and "%" without a bit list.
    try {
        frame->CheckRegName("NOT_IN_LETTER", false);
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "RegName not found: NOT_IN_LETTER");
    }
    TE5PHostPage* bad = Host({"jvpg_Cfg_NoBits"});
    try {
        // Builds the frames directly, without activating a page, so the exception reaches this try
        // block.
        bad->CreateGroupsForAllPages();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Provide Channel number instead of %% in KL_Out%");
    }
}

TEST_F(KV61E5PConfigFrame, ChannelSetsAndTheCombosThatGovernTheOtherGroups)
{
    StartDevice();
    TE5PHostPage* host = Shown({"jvpg_Cfg_DI2", "jvpg_Cfg_DI4", "jvpg_Cfg_DI5"}, "jvpg_Cfg_DI2");
    // Three states of the same kind of delay editor: shown but disabled, shown and enabled, and
    // hidden while still enabled. The last one shows that hiding and disabling are separate.
    const struct
    {
        const char* Page;
        const char* Reg;
        bool Enabled;
        bool Hidden;
    } cases[] = {{"jvpg_Cfg_DI2", "DI2_T_Work", false, false},
                 {"jvpg_Cfg_DI4", "DI4_T_Work", true, false},
                 {"jvpg_Cfg_DI5", "DI5_T_Work", true, true}};
    for (const auto& c : cases) {
        TControl* delay = Control(host->FrameOn(c.Page), c.Reg);
        ASSERT_NE(delay, nullptr) << c.Page;
        EXPECT_EQ(delay->Enabled(), c.Enabled) << c.Page;
        // isHidden looks at the control's own flag. isVisible would also be false for controls on
        // pages that are not in front, and only DI2 is the active page here.
        EXPECT_EQ(delay->isHidden(), c.Hidden) << c.Page;
    }

    // Input 4: bit 4 of its options governs the other editor of its group and the box of group 2.
    auto* frame4 = host->FrameOn("jvpg_Cfg_DI4");
    TControl* tracker = Control(frame4, "DI4_Options", 4);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(frame4->ComboTracker(), tracker);
    // The frame and its host have to name the same combo.
    EXPECT_EQ(host->Special["jvpg_Cfg_DI4"], tracker);
    const QList<TGroupBox*> boxes = Boxes(frame4);
    ASSERT_EQ(boxes.size(), 2);
    // The list holds guarded pointers; they are turned into plain ones for the comparison.
    QList<TControl*> governed;
    for (const QPointer<TControl>& c : KV61E5P::GovernedControls(tracker))
        governed << c.data();
    // The order counts: first the editor in the tracker's own group, then the whole box of the
    // other group. The tracker itself is not in the list.
    EXPECT_EQ(governed, (QList<TControl*>{Control(frame4, "DI4_Options", 0), boxes[1]}));
    // Input 2 has no such combo.
    EXPECT_EQ(host->FrameOn("jvpg_Cfg_DI2")->ComboTracker(), nullptr);
    EXPECT_EQ(host->Special["jvpg_Cfg_DI2"], nullptr);

    // A tracker of a later group takes the place of the first one.
    TE5PHostPage* two = Shown({"jvpg_Cfg_Two"}, "jvpg_Cfg_Two");
    auto* frameTwo = two->FrameOn("jvpg_Cfg_Two");
    // Both boxes are searched separately because they hold controls of the same registers; a
    // search over the frame would stop at the first box.
    EXPECT_EQ(frameTwo->ComboTracker(), Control(Boxes(frameTwo)[1], "DI5_Options", 4));
    // Sets count in their own group: the second group's delay stays shown.
    EXPECT_TRUE(Control(Boxes(frameTwo)[0], "DI5_T_Work")->isHidden());
    EXPECT_FALSE(Control(Boxes(frameTwo)[1], "DI5_T_Work")->isHidden());
}

TEST_F(KV61E5PConfigFrame, ZNZRegistersTakeTheTypesOfTheModuleFiltersAndPairTheirEditors)
{
    StartDevice();
    // The two patterns do not overlap: ZNZ1_1_I_Work fits the first alone, since the second wants
    // Work right after the second number, as in ZNZ1_1_Work.
    const QRegularExpression number(QStringLiteral("ZNZ[1,2]_[1,2]_I_Work"));
    const QRegularExpression list(QStringLiteral("ZNZ[1,2]_[1,2]_Work"));
    // Without filters the registers keep their types.
    TE5PHostPage* plain = Shown({"jvpg_ZNZ_1_1"}, "jvpg_ZNZ_1_1", "frmSettings");
    EXPECT_EQ(plain->DBLetter->Regs()->GetItemByName("ZNZ1_1_I_Work")->RegTypeName(), "F4_I_ZNZ1_Work");
    EXPECT_EQ(Control(plain->FrameOn("jvpg_ZNZ_1_1"), "ZNZ1_1_Work")->Tag(), 0);

    // The module keeps raw pointers to the two local patterns. They have to be set before the host
    // builds its frame.
    fConfig->ZNZ_RegEx_Num = &number;
    fConfig->ZNZ_RegEx_List = &list;
    fConfig->ZNZ_Num_Type_Name = QStringLiteral("F4_I_ZNZ2_Work");
    fConfig->ZNZ_List_Type_Name = QStringLiteral("lst_Stage_Mode");
    TE5PHostPage* host = Host({"jvpg_ZNZ_1_1"}, "frmSettings");
    // The replacement types are loaded into this letter's type information before FirstActive, so
    // that they are there when the registers change to them.
    host->DBAutoFill->LoadType(rtNum, "F4_I_ZNZ2_Work", host->DBLetter->Regs()->MBTypeInfo());
    host->DBAutoFill->LoadType(rtList, "lst_Stage_Mode", host->DBLetter->Regs()->MBTypeInfo());
    host->FirstActive();
    auto* frame = host->FrameOn("jvpg_ZNZ_1_1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(host->DBLetter->Regs()->GetItemByName("ZNZ1_1_I_Work")->RegTypeName(), "F4_I_ZNZ2_Work");
    EXPECT_EQ(host->DBLetter->Regs()->GetItemByName("ZNZ1_1_Work")->RegTypeName(), "lst_Stage_Mode");
    TControl* listCombo = Control(frame, "ZNZ1_1_Work");
    TControl* spin = Control(frame, "ZNZ1_1_I_Work");
    ASSERT_TRUE(listCombo && spin);
    // Tag holds a handle to the paired control, not a number with a meaning of its own; 0 on the
    // plain page stood for no pair.
    EXPECT_EQ(ObjectFromHandle(TObjectHandle(listCombo->Tag())), spin);
    EXPECT_EQ(KV61E5P::ZNZNumberReg(spin), host->DBLetter->Regs()->GetItemByName("ZNZ1_1_I_Work"));
    // The patterns end with this test while the module belongs to the fixture, so the pointers are
    // cleared here.
    fConfig->ZNZ_RegEx_Num = nullptr;
    fConfig->ZNZ_RegEx_List = nullptr;
}

TEST_F(KV61E5PConfigFrame, TheCharacteristicButtonShowsTheStageCharacteristic)
{
    StartDevice();
    struct TCall
    {
        QString Section, Caption, Lang;
        int ID = 0;
        double I = 0, T = 0, IBef = 0;
    };
    QList<TCall> calls;
    // Replaces the chart dialog with a recorder, so a click only notes its arguments and opens
    // nothing.
    SetDefShowChartViewDialog([&](const QString& S, int ID, double I, double T, double IBef, const QString& C,
                                  const QString& L, TdmKV61_E5P_Config*) { calls.append({S, C, L, ID, I, T, IBef}); });
    TE5PHostPage* host = Shown({"jvpg_MTZ_1_2"}, "jvpg_MTZ_1_2", "frmSettings");
    auto* frame = host->FrameOn("jvpg_MTZ_1_2");
    ASSERT_NE(frame, nullptr);
    auto* combo = qobject_cast<TKVComboBox*>(Control(frame, "MTZ1_2_Char"));
    auto* spin = Control(frame, "MTZ1_2_I_Work");
    ASSERT_NE(combo, nullptr);
    // Combo and button refer to each other through their Tag handles, so either one can find its
    // partner.
    auto* button = qobject_cast<TSpeedButton*>(ObjectFromHandle(TObjectHandle(combo->Tag())));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ObjectFromHandle(TObjectHandle(button->Tag())), combo);
    EXPECT_EQ(QSize(button->Width(), button->Height()), QSize(24, 21));
    // The combo moves left by 26, which is the button's width of 24 plus the gap of 2. With
    // editors of equal width, the button's right edge then lines up with that of the spin edit.
    EXPECT_EQ(combo->Left(), spin->Left() - 26);
    EXPECT_EQ(button->Left(), combo->Left() + combo->Width() + 2);
    EXPECT_EQ(button->Top(), combo->Top());
    EXPECT_FALSE(button->Glyph().isNull());
    EXPECT_EQ(button->Hint(), "Пусковой орган");

    // After the page's read its event list names the characteristic, and the hint follows the combo.
    host->EventList()->Execute(nullptr);
    EXPECT_EQ(button->Hint(), "Нормально инверсная");
    combo->SetItemIndex(0);
    EXPECT_EQ(button->Hint(), "Независимая");
    // Back to index 1, which is characteristic 2. The click below expects that ID, so leaving
    // index 0 would change it.
    combo->SetItemIndex(1);

    // Without the page's container: the message; with it, the chart of the stage's settings.
    TScopedRecordingMessageBoxes boxes;
    button->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Failed to show ChartViewDialog");
    EXPECT_TRUE(calls.isEmpty());
    // The container was the missing piece: the same click that gave the message now reaches the
    // recorder.
    frame->SetRegsContainer(host->ContainerOf(host->Page("jvpg_MTZ_1_2")));
    button->Click();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Section, "KV61-E5P");
    // The ID is 2 for item index 1. The current of 5.0 is the one shown in MTZ1_2_I_Work.
    EXPECT_EQ(calls[0].ID, 2);
    EXPECT_DOUBLE_EQ(calls[0].I, 5.0);
    EXPECT_DOUBLE_EQ(calls[0].T, 1.0);
    EXPECT_DOUBLE_EQ(calls[0].IBef, 4.0);
    EXPECT_EQ(calls[0].Caption, "Характеристика");
    EXPECT_EQ(calls[0].Lang, "Ru");
    // The dialog of the chart itself, as the frame opens it by default.
    SetDefShowChartViewDialog(fPreviousChart);
    bool chart = false;
    // Registered before the click, which blocks until this callback closes the dialog.
    WhenModal<TfrmKV61_E5P_ChartView>([&](TfrmKV61_E5P_ChartView* d) {
        chart = d->ChartID() == 2;
        d->SetModalResult(mrCancel);
    });
    button->Click();
    EXPECT_TRUE(chart);
    // The recorder is needed again: the count below shows that the last click opened no chart.
    SetDefShowChartViewDialog([&](const QString& S, int ID, double I, double T, double IBef, const QString& C,
                                  const QString& L, TdmKV61_E5P_Config*) { calls.append({S, C, L, ID, I, T, IBef}); });
    // Without the time spin edit: the message again.
    delete Control(frame, "MTZ1_2_T_Work");
    button->Click();
    // Still the one call from before; the real dialog in between was not recorded. The message
    // count goes from 1 to 2.
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(boxes.Requests().size(), 2u);
}

TEST_F(KV61E5PConfigFrame, TheDialogRowNamesTheButtonsActionAndPicture)
{
    // An empty Caption means the picture was found, and *** stands in for a missing one. A null
    // Message means the click must do nothing.
    const struct
    {
        const char* Img;
        const char* Proc;
        const char* Caption;
        const char* Message;
    } cases[] = {{"ImgCharView", "Run_APV_Proc", "", "Run_APV_Proc"},
                 // Only the two actions bind: a slot of the frame does not.
                 {"ImgCharView", "deleteLater", "", nullptr},
                 {"NoSuchPicture", "Run_APV_Proc", "***", "Run_APV_Proc"}};
    StartDevice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Proc);
        // The row is changed before the host is created. Each case builds a new host, so its
        // button is made from the new picture and procedure names.
        Exec(QStringLiteral("UPDATE BtnDialogs SET ImgName = '%1', ProcName = '%2' WHERE GrpName = 'T_Start'")
                 .arg(QString::fromLatin1(c.Img), QString::fromLatin1(c.Proc)));
        TE5PHostPage* host = Host({"jvpg_MTZ_1_2"}, "frmSettings");
        host->FirstActive();
        // A guarded pointer becomes null if the frame is deleted, which is how the deleteLater
        // case would show.
        QPointer<TfrmKV61_E5P_Cfg_DI3> frame = host->FrameOn("jvpg_MTZ_1_2");
        ASSERT_TRUE(frame);
        auto* button = frame->findChild<TSpeedButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), c.Caption);
        // A button has either a picture or a caption: the glyph must be missing exactly when the
        // expected caption is not empty.
        EXPECT_EQ(button->Glyph().isNull(), *c.Caption != 0);
        TScopedRecordingMessageBoxes boxes;
        button->Click();
        // deleteLater takes effect only when its posted event is delivered. Delivering it here
        // makes sure that the check below would notice a frame that was marked for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame);
        if (c.Message) {
            // ASSERT before indexing; the recorded text is the name of the action that ran.
            ASSERT_EQ(boxes.Requests().size(), 1u);
            EXPECT_EQ(boxes.Requests()[0].Text, c.Message);
        } else {
            EXPECT_TRUE(boxes.Requests().empty());
        }
    }
}
