// The relay page and dialogs over the model database: the mode frame bound to one relay, the registers
// and group boxes of each dialog item, the caption-count rule of the assignment list, and the logic-output
// list when the language gives fewer captions than it has items.

#include "PatternAppointFixture.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TKVComboBox.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "relays/uKV610LNb_KLConfig.h"
#include "relays/uKV610LNb_KLDoubleImpuls.h"
#include "relays/uKV610LNb_KL.h"
#include "relays/uKV610LNb_KLFixation.h"
#include "relays/uKV610LNb_KLFunction.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLImpuls.h"
#include "relays/uKV610LNb_KLMode.h"
#include "relays/uKV610LNb_KLPotential.h"
#include "relays/uKV610LNb_KLTimeDoubleImpuls.h"
#include "relays/uKV610LNb_KLTimeFixation.h"
#include "relays/uKV610LNb_KLTimeImpuls.h"
#include "relays/uKV610LNb_KLTimePotential.h"
#include "relays/uKV610LNb_LogicOut.h"
#include "relays/uKV610LNb_LogicOutLst.h"
#include "TestWait.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uJumpAllow.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"

#include <QDir>
#include <memory>

using namespace KV610Pattern;

namespace {

// Puts a private copy of the model database and an emulated relay behind each test. Build drives
// the two list frames on their own, while OpenRelays brings up the whole relay tab. Emul and
// SetEmul reach the registers of the emulated device directly, so a test can compare what a form
// wrote with what the device holds.
class KV610LNbRelayLists : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // A fatal failure in either step ends SetUp at once, and googletest then skips the test
        // body, so no test runs on a missing database or a relay that did not start.
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
    }
    template <class L> void Build(L& List, int Relay)
    {
        // The relay number has to be in place before Init, which builds the items and their
        // register names for it. Captions and items must be assigned by the caller beforehand for
        // the same reason.
        List.ChanelID = Relay;
        List.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    }
    // The "Выходы KL" tab on the emulated relay, first activated with access granted.
    std::unique_ptr<TfrmKL> OpenRelays()
    {
        fInfo->CreateKVPasword();
        auto kl = std::make_unique<TfrmKL>();
        kl->resize(900, 500);
        kl->Init(fInfo);
        kl->KVAccess(true);
        kl->FirstActive();
        TBasicLib::SetAccessToAllCntrl(kl.get(), true);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns the tab.
        EXPECT_TRUE(Idle());
        return kl;
    }
    static QStringList Captions(TlstFrame& List)
    {
        QStringList c;
        // Reads as many rows as the frame has items, so an item without a caption appears as an
        // empty string instead of dropping out.
        for (int i = 0; i < List.Count(); ++i)
            c << List.lst->Items()->Strings(i);
        return c;
    }
};

// Both ends are included and the number is padded to two digits: From 1 and To 11 give DI01 to
// DI11, eleven names. From greater than To gives an empty list.
QStringList Range(const QString& Mask, int From, int To)
{
    QStringList r;
    for (int i = From; i <= To; ++i)
        r << Mask.arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

} // namespace

// Items are addressed by position here, so the order of LNbFunctionItems is part of what is
// checked. Item 13 holds the 44 DI registers in four groups of eleven (1–11, 12–22, 23–33, 34–44),
// and item 14 holds a single bit.
TEST_F(KV610LNbRelayLists, TheAssignmentListOfRelay12GroupsItsRegistersByItem)
{
    TfrmKLFunctionLst list;
    list.CaptionAr = RelayLangText(fInfo, QStringLiteral("TfrmKLFunctionLst"), QStringLiteral("CaptionAr"),
                                   QStringLiteral("Items"))
                         .split(u'|');
    list.Items = LNbFunctionItems(ModelLNb().Appoint.KLToOn);
    list.GroupCaptions = RelayGroupCaptions(fInfo, QStringLiteral("TfrmKLFunctionLst"), list.Items);
    Build(list, 12);
    // Fatal, because the lines below take items up to index 14 out of the list.
    ASSERT_EQ(list.Count(), 15);
    Tdm* di = list.GetItemDM(13);
    ASSERT_EQ(di->RegGroups.size(), 4);
    EXPECT_EQ(di->RegGroups[0], Range(QStringLiteral("UST_KL12_OnKL_DI%1"), 1, 11));
    EXPECT_EQ(di->RegGroups[3], Range(QStringLiteral("UST_KL12_OnKL_DI%1"), 34, 44));
    // The group names travel as one string with a bar between them, one name per entry of
    // RegGroups and in the same order.
    EXPECT_EQ(di->RegGroupNames, QStringLiteral("DI1–DI11|DI12–DI22|DI23–DI33|DI34–DI44"));
    EXPECT_EQ(di->DBLetter->Regs()->Count(), 44);
    EXPECT_EQ(list.GetItemDM(11)->RegGroups,
              (QList<QStringList>{{"UST_KL12_OnKL_CS_ON", "UST_KL12_OnKL_CS_RBM"},
                                  {"UST_KL12_OnKL_CS_OFF", "UST_KL12_OnKL_CS_ErrOFF"}}));
    EXPECT_EQ(list.GetItemDM(8)->RegGroups,
              (QList<QStringList>{{"UST_KL12_OnKL_RabProt_KC", "UST_KL12_OnKL_RabProt_KCKON"}}));
    EXPECT_EQ(list.GetItemDM(14)->RegGroups, (QList<QStringList>{{"UST_KL12_LOGIC[2]"}}));
    EXPECT_EQ(list.GetItemDM(0)->RegGroups.size(), 3);
    QStringList stages;
    // The stage numbers have no leading zero, unlike the DI names, so Range cannot build this
    // list.
    for (int s = 1; s <= 8; ++s)
        stages << QStringLiteral("UST_KL12_OnKL_AcceWP_OZ%1").arg(s);
    EXPECT_EQ(list.GetItemDM(0)->RegGroups[2], stages);
    EXPECT_EQ(list.GetItemDM(0)->RegGroupNames, QStringLiteral("Пуск|Работа|Ускорение"));

    // Fourteen captions: the list stays empty.
    TfrmKLFunctionLst short14;
    // One caption fewer than the fifteen items. This list demands a caption for each item and
    // builds none of them otherwise; the logic-output list below follows a different rule.
    short14.CaptionAr = list.CaptionAr.mid(0, 14);
    short14.Items = list.Items;
    Build(short14, 12);
    EXPECT_EQ(short14.Count(), 0);
}

// Items 2 and 3 use the same two registers: bits 0 and 1 belong to item 2, bits 2 and 3 to item 3.
// Each group lists the bits of one register, with the bit number in brackets.
TEST_F(KV610LNbRelayLists, LogicOutputItemsShareTheirRegistersBitByBit)
{
    TfrmLogicOutLst list;
    list.CaptionAr = QStringList{"ОЗ", "ЗНЗ", "ОБР", "ЗН", "УРОВ", "АПВ", "ЧАПВ"};
    list.Items = LNbLogicOutItems(ModelLNb().Appoint.KLLogicOut);
    Build(list, 12);
    ASSERT_EQ(list.Count(), 7);
    Tdm* obr = list.GetItemDM(2);
    Tdm* zn = list.GetItemDM(3);
    EXPECT_EQ(zn->RegGroups,
              (QList<QStringList>{{"UST_KL12_LogUse_blocking_B3[2]", "UST_KL12_LogUse_blocking_B3[3]"},
                                  {"UST_KL12_LogUse_AcceP_B3[2]", "UST_KL12_LogUse_AcceP_B3[3]"}}));
    EXPECT_EQ(obr->RegGroups[0],
              (QStringList{"UST_KL12_LogUse_blocking_B3[0]", "UST_KL12_LogUse_blocking_B3[1]"}));
    // Both items hold both whole registers: a save of either writes them from its own last read.
    for (Tdm* dm : {obr, zn}) {
        // Two registers for four bit masks: masks that differ only in the bit number lead to one
        // register in the letter, so it is read and written once.
        ASSERT_EQ(dm->DBLetter->Regs()->Count(), 2);
        EXPECT_EQ(dm->DBLetter->Regs()->GetItem(0)->Name(), QStringLiteral("UST_KL12_LogUse_blocking_B3"));
        EXPECT_EQ(dm->DBLetter->Regs()->GetItem(1)->Name(), QStringLiteral("UST_KL12_LogUse_AcceP_B3"));
    }
}

// A language text of one caption ("Error" for a missing one) builds all seven items, the rest captionless,
// instead of reading past the captions it has.
TEST_F(KV610LNbRelayLists, TheLogicOutputListBuildsEveryItemWhenCaptionsAreMissing)
{
    TfrmLogicOutLst list;
    list.CaptionAr = RelayLangText(fInfo, QStringLiteral("TfrmLogicOutLst"), QStringLiteral("NoSuchElement"),
                                   QStringLiteral("Items"))
                         .split(u'|');
    // Checks the precondition of the test: the unknown element must come back as exactly one
    // caption, otherwise the comparison at the end would prove nothing about missing ones.
    ASSERT_EQ(list.CaptionAr, QStringList{QStringLiteral("Error")});
    list.Items = LNbLogicOutItems(ModelLNb().Appoint.KLLogicOut);
    Build(list, 3);
    EXPECT_EQ(Captions(list), (QStringList{"Error", "", "", "", "", "", ""}));
}

namespace {

// A relay data module for relay 7 holding the registers of Masks.
std::unique_ptr<Tdm> RelayModule(TKV610LNb_Info* Info, const QStringList& Masks)
{
    auto dm = std::make_unique<Tdm>();
    dm->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    // The masks, the channel number and its format all have to be set before FillItemRegs, which
    // makes register names from them. With channel 7 and a two-digit format, UST_KL!_MODE becomes
    // UST_KL07_MODE.
    for (const QString& m : Masks)
        dm->DBAutoFill->RegNameList()->Add(m);
    dm->DBAutoFill->SetChanelID(7);
    dm->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    TlstFrame::FillItemRegs(dm.get());
    return dm;
}

// The mode mask stays first: a later test drops it with mid(1) to get a module that lacks only the
// mode register.
const QStringList kFiveMasks{"UST_KL!_MODE", "UST_KL!_TPulse", "UST_KL!_TSRB", "UST_KL!_TOff",
                             "UST_KL!_LOGIC"};

} // namespace

TEST_F(KV610LNbRelayLists, TheModeFrameBindsRelay7AndShowsTheDiagramsOfItsMode)
{
    TfrmKLMode mode;
    mode.SetInfo(fInfo);
    auto dm = RelayModule(fInfo, kFiveMasks);
    // The frame counts relays from zero, so 6 is captioned KL7. The register names come from the
    // data module, which counts from one and was made for 7; the two must name the same relay.
    mode.SetChanelId(6);
    mode.SetDM(dm.get());
    EXPECT_EQ(mode.lblChnlName->Caption(), QStringLiteral("KL7"));
    EXPECT_EQ(mode.lblNameCopy->Caption(), QStringLiteral("Реле KL7"));
    EXPECT_EQ(mode.cbbMode->RegName(), QStringLiteral("UST_KL07_MODE"));
    TfrmKLConfig* page = mode.frmKLConfig;
    EXPECT_EQ(page->frmKLDoubleImpulse->edtTOn2->RegName(), QStringLiteral("UST_KL07_TPulse"));
    EXPECT_EQ(page->frmKLPotential->edtTOff->RegName(), QStringLiteral("UST_KL07_TOff"));
    EXPECT_EQ(page->cbbInverse->BitNumber(), 1);
    struct TCase
    {
        int Mode;
        QObject* Scheme;
        QObject* Time;
    };
    // Each valid mode shows one scheme and its timing diagram. The values -1 and 4 lie just
    // outside the range 0 to 3 and must hide all eight frames.
    for (const TCase& c : {TCase{0, page->frmKLImpuls, page->frmTimeImpuls},
                           TCase{1, page->frmKLPotential, page->frmKLTimePotential},
                           TCase{2, page->frmKLFixation, page->frmKLTimeFixation},
                           TCase{3, page->frmKLDoubleImpulse, page->frmKLTimeDoubleImpuls},
                           TCase{-1, nullptr, nullptr}, TCase{4, nullptr, nullptr}}) {
        page->SetActiveDiagram(c.Mode);
        QStringList shown;
        // The mode frame itself is not shown in this test, so isVisible would be false for all its
        // children. isHidden tells which of them were hidden individually.
        for (QWidget* w :
             QList<QWidget*>{page->frmKLImpuls, page->frmKLPotential, page->frmKLFixation,
                             page->frmKLDoubleImpulse, page->frmTimeImpuls, page->frmKLTimePotential,
                             page->frmKLTimeFixation, page->frmKLTimeDoubleImpuls})
            if (!w->isHidden()) shown << w->objectName();
        QStringList expected;
        if (c.Scheme) expected << c.Scheme->objectName() << c.Time->objectName();
        // Sorted on both sides because only the set of shown frames matters, not the order in
        // which they were collected.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.Mode;
    }
    // Typing the first pulse shows it in the second one, which reaches the Save check.
    page->SetActiveDiagram(3);
    EXPECT_FALSE(mode.btnSave->Enabled());
    // The text goes into the first pulse editor, but the one bound to UST_KL07_TPulse above is the
    // second. The value has to be mirrored there for the edit to count as a change and enable
    // Save.
    page->frmKLDoubleImpulse->edtTOn1->SetText(QStringLiteral("2.00"));
    EXPECT_EQ(page->frmKLDoubleImpulse->edtTOn2->Text(), QStringLiteral("2.00"));
    EXPECT_TRUE(mode.btnSave->Enabled());
}

// The frame treats the two gaps differently. A missing timing register makes SetDM raise an
// exception that names it, whereas without the mode register SetDM goes on, leaves the mode editor
// unbound and still binds the others.
TEST_F(KV610LNbRelayLists, AMissingRelayRegisterIsNamedButAMissingModeIsNot)
{
    TfrmKLMode mode;
    mode.SetInfo(fInfo);
    auto noPulse = RelayModule(fInfo, {"UST_KL!_MODE", "UST_KL!_TSRB", "UST_KL!_TOff", "UST_KL!_LOGIC"});
    try {
        mode.SetDM(noPulse.get());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Reg with name: UST_KL07_TPulsenot in Regs list"));
    }
    TfrmKLMode other;
    other.SetInfo(fInfo);
    auto noMode = RelayModule(fInfo, kFiveMasks.mid(1));
    EXPECT_NO_THROW(other.SetDM(noMode.get()));
    EXPECT_TRUE(other.cbbMode->RegName().isEmpty());
    EXPECT_EQ(other.frmKLConfig->cbbLogic->RegName(), QStringLiteral("UST_KL07_LOGIC"));
}

// A copy of relay 1 to "все" gives every other relay its mode, timings and logic, then its assignment,
// logic-output and reset registers; relay 1 itself keeps what the device holds.
TEST_F(KV610LNbRelayLists, CopyingRelay1ToAllGivesEveryOtherRelayItsWholeSetUp)
{
    // Written before the tab is opened, one register each from the assignment, reset and
    // logic-output sets, so that the copy has recognisable values to carry beyond the mode page.
    SetEmul(QStringLiteral("UST_KL01_OnKL_RabDF3"), "0001");
    SetEmul(QStringLiteral("UST_KL01_OffKL_DF"), "0500");
    SetEmul(QStringLiteral("UST_KL01_LogUse_AcceP_B2"), "0300");
    const auto kl = OpenRelays();
    TfrmKLMode* mode = kl->frmKLMode;
    // The 39 other relays plus the entry for all of them, which is last and therefore has index
    // 39.
    ASSERT_EQ(mode->cbbCopy->Items()->Count(), 40);
    mode->cbbCopy->SetItemIndex(39);
    EXPECT_EQ(mode->cbbCopy->Text(), QStringLiteral("все"));
    TScopedRecordingMessageBoxes boxes;
    // The answer is queued before the click, since the question is asked while Click is still
    // running.
    boxes.Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    for (int k : {2, 7, 40}) {
        const QString r = QStringLiteral("UST_KL%1_").arg(k, 2, 10, QLatin1Char('0'));
        for (const char* reg : {"MODE", "TPulse", "TSRB", "TOff", "LOGIC", "OnKL_RabDF3", "OffKL_DF",
                                "LogUse_AcceP_B2", "OnKL_DI05"})
            EXPECT_EQ(Emul(r + reg), Emul(QStringLiteral("UST_KL01_") + reg)) << k << ' ' << reg;
    }
    // Fixed values as well: the comparisons above would also hold if the source and the targets
    // had both lost their contents.
    EXPECT_EQ(Emul(QStringLiteral("UST_KL07_MODE")), "0000");
    EXPECT_EQ(Emul(QStringLiteral("UST_KL40_OnKL_RabDF3")), "0001");
}

// Leaving an edited relay and answering "Отмена" keeps it selected, its edit kept.
TEST_F(KV610LNbRelayLists, LeavingAnEditedRelayAndCancellingKeepsItSelected)
{
    const auto kl = OpenRelays();
    TKVComboBox* inverse = kl->frmKLMode->frmKLConfig->cbbInverse;
    inverse->SetItemIndex(1);
    // The handler is called directly so that the frame learns of the edit; the ASSERT on the Save
    // button confirms that it did before the test moves on.
    inverse->OnChange()(inverse);
    ASSERT_TRUE(kl->frmKLMode->btnSave->Enabled());
    // Armed before the selection changes, because SetSelectIndex does not return until the
    // question has been answered.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* w) { w->SetModalResult(mrCancel); });
    kl->SetSelectIndex(1);
    EXPECT_EQ(kl->SelectIndex(), 0);
    EXPECT_EQ(inverse->ItemIndex(), 1);
    EXPECT_EQ(inverse->RegName(), QStringLiteral("UST_KL01_LOGIC"));
}

// "Откл. все" of relay 12's assignment dialog: every register of its fifteen items to its minimum, other
// relays untouched; closing with an unsaved edit asks, and "Отмена" keeps the dialog open.
TEST_F(KV610LNbRelayLists, SwitchingOffRelay12sAssignmentsClearsOnlyItsRegistersAndClosingWithChangesAsks)
{
    SetEmul(QStringLiteral("UST_KL12_OnKL_DI44"), "0001");
    SetEmul(QStringLiteral("UST_KL12_OnKL_RabProt_KCKON"), "0001");
    SetEmul(QStringLiteral("UST_KL12_OnKL_PskDF2"), "0001");
    // The control value: the same register of the neighbouring relay, which must survive the
    // switch-off.
    SetEmul(QStringLiteral("UST_KL11_OnKL_DI44"), "0001");
    fInfo->CreateKVPasword();
    auto dm = RelayModule(fInfo, kFiveMasks);
    // RelayModule sets channel 7. The number given here is the one the dialog works for, as its
    // title and the registers it clears show.
    dm->DBAutoFill->SetChanelID(12);
    TScopedRecordingMessageBoxes boxes;
    QString title;
    int items = 0;
    int asked = 0;
    bool stayedOpen = false;
    // ShowKLFunction blocks until the dialog is closed, so all the steps run from this callback.
    // What the checks need is copied into locals, because the dialog no longer exists afterwards.
    WhenModal<TfrmKLFunction>([&](TfrmKLFunction* f) {
        title = f->windowTitle();
        items = f->frmKLList->Count();
        boxes.Answer({IDYES});
        f->frmKLList->btnOffAll->Click();
        Idle();
        // An edit, then closing: asked; "Отмена" keeps the dialog, "Не сохранять" lets it close.
        f->frmKLList->SetSelectIndex(13);
        // Lets the newly selected item finish reading before its editors are touched.
        Idle();
        auto* combo = f->frmKLList->frmFunctionPage()->GroupBoxes.value(0)->findChildren<TKVComboBox*>().value(0);
        combo->SetItemIndex(1);
        f->frmKLList->frmFunctionPage()->OnCntrlChange(combo);
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrCancel);
        });
        f->Close();
        stayedOpen = f->isVisible();
        // A second watch for the second closing, since the first one was used up by the cancelled
        // question. Each must be armed before its Close call.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrIgnore);
        });
        f->Close();
    });
    ShowKLFunction(nullptr, fInfo, dm.get(), true);
    EXPECT_EQ(title, QStringLiteral("Назначение на реле KL12"));
    EXPECT_EQ(items, 15);
    for (const char* reg : {"OnKL_DI44", "OnKL_RabProt_KCKON", "OnKL_PskDF2"})
        EXPECT_EQ(Emul(QStringLiteral("UST_KL12_") + reg), "0000") << reg;
    EXPECT_EQ(Emul(QStringLiteral("UST_KL11_OnKL_DI44")), "0001");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(frmKLFunction.isNull());
}

// The logic-output dialog of relay 12: saving the ZN item writes both of its registers whole, the OBR bits
// as this item last read them; an unsaved edit lets the dialog close without a question.
TEST_F(KV610LNbRelayLists, SavingALogicOutputItemWritesBothRegistersWholeAndClosingAsksNothing)
{
    // In these bit registers the first byte holds the low bits: 0300 means bits 0 and 1 are set,
    // which are the two bits of the OBR item.
    SetEmul(QStringLiteral("UST_KL12_LogUse_blocking_B3"), "0300");
    SetEmul(QStringLiteral("UST_KL12_LogUse_AcceP_B3"), "0000");
    fInfo->CreateKVPasword();
    auto dm = RelayModule(fInfo, kFiveMasks);
    dm->DBAutoFill->SetChanelID(12);
    int asked = 0;
    WhenModal<TfrmLogicOut>([&](TfrmLogicOut* f) {
        TfrmLogicOutLst* list = f->frmLogicOutList;
        list->SetSelectIndex(3);
        Idle();
        TfrmFunctionPage* page = list->frmFunctionPage();
        TKVComboBox* bit2 = nullptr;
        // The editor is searched by register and bit together, because the box also holds an
        // editor for bit 3 of the same register.
        for (TKVComboBox* c : page->GroupBoxes.value(0)->findChildren<TKVComboBox*>())
            if (c->RegName() == QLatin1String("UST_KL12_LogUse_blocking_B3") && c->BitNumber() == 2) bit2 = c;
        ASSERT_NE(bit2, nullptr);
        // The device changes the OBR bits after the item was read: the save keeps what the item read.
        SetEmul(QStringLiteral("UST_KL12_LogUse_blocking_B3"), "0100");
        bit2->SetItemIndex(1);
        page->OnCntrlChange(bit2);
        ASSERT_TRUE(page->btnSave->Enabled());
        // The item read 0300, and adding bit 2 gives 0700. A save built on the device's present
        // 0100 would give 0500 instead, so the result shows which value was used.
        page->btnSave->Click();
        Idle();
        // A new edit, left unsaved on purpose, so that closing has something it could ask about.
        bit2->SetItemIndex(0);
        page->OnCntrlChange(bit2);
        WhenModal<TfrmJumpAllow>(
            [&](TfrmJumpAllow* w) {
                ++asked;
                w->SetModalResult(mrIgnore);
            },
            20);
        f->Close();
    });
    ShowLogicOut(nullptr, fInfo, dm.get(), true);
    SpinUntil([] { return false; }, 400); // the question's watch runs out
    EXPECT_EQ(Emul(QStringLiteral("UST_KL12_LogUse_blocking_B3")), "0700");
    EXPECT_EQ(Emul(QStringLiteral("UST_KL12_LogUse_AcceP_B3")), "0000");
    EXPECT_EQ(asked, 0);
}
