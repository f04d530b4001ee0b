// The KV610-LNb inputs and LEDs tabs on an emulated relay over the shipped model database: binding of an
// input and an LED, the function lists, the copies and switching off, and the LED dialogs.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uBasicLib.h"
#include "uDM.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"
#include "uKV610LNb_DI.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_DIMode.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_VD.h"
#include "uKV610LNb_VDConfig.h"
#include "uKV610LNb_VDFunction.h"
#include "uKV610LNb_VDFunctionLst.h"
#include "uKV610LNb_VDMode.h"
#include "uKV610LNb_VDReset.h"
#include "uKV610LNb_VDResetPage.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QDir>
#include <memory>

namespace {

using namespace KV610Pattern;

// Every test runs StartRelay first, then opens one tab, then selects a channel. A register set
// through SetEmul before the tab opens is what the page reads; one set after the selection changes
// only the emulated relay. The helpers use fatal assertions, which leave just the helper itself,
// so tests wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class KV610LNbInputsLEDs : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    // The tabs were handed fInfo by Init, so they are destroyed while the base fixture is still
    // whole; only then does the base class tear down.
    void TearDown() override
    {
        fDI.reset();
        fVD.reset();
        TPatternRelayFixture::TearDown();
    }
    // The emulated relay over copies of the shipped databases; FormsSql runs on the forms copy first.
    void StartRelay(const QString& FormsSql = {})
    {
        // Recording starts before anything that might show a message box, so a test can later
        // queue answers or check that no box was requested.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        if (!FormsSql.isEmpty()) {
            // The connection lives only in this block, so it is gone before the relay starts over
            // the same forms database.
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + forms);
            con.Open();
            con.ExecSQL(FormsSql);
        }
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
        // The password test uses fInfo->KVPassword, so the password object is made here, as soon
        // as the device object exists.
        fInfo->CreateKVPasword();
    }
    // Init supplies the device object before the first activation. Idle must succeed before a test
    // looks at the page, since the values come from the emulated relay.
    void OpenInputs()
    {
        fDI = std::make_unique<TfrmDI>();
        fDI->resize(900, 500);
        fDI->Init(fInfo);
        fDI->KVAccess(true);
        fDI->FirstActive();
        // As the password grants it to the window's pages.
        TBasicLib::SetAccessToAllCntrl(fDI.get(), true);
        ASSERT_TRUE(Idle());
    }
    // Follows the same order as OpenInputs. No LED is selected explicitly, and the tests that go
    // straight on work with VD1.
    void OpenLEDs()
    {
        fVD = std::make_unique<TfrmVD>();
        fVD->resize(900, 500);
        fVD->Init(fInfo);
        fVD->KVAccess(true);
        fVD->FirstActive();
        TBasicLib::SetAccessToAllCntrl(fVD.get(), true);
        ASSERT_TRUE(Idle());
    }
    // Reads the captions from the list control itself, so the tests compare what the list
    // displays, in its order.
    static QStringList Items(TlstFrame* List)
    {
        QStringList out;
        for (int i = 0; i < List->lst->Items()->Count(); ++i)
            out << List->lst->Items()->Get(i);
        return out;
    }
    // The register names (with the bit) of the combos in a box, top to bottom.
    static QStringList Combos(QWidget* Box)
    {
        QList<TKVComboBox*> all = Box->findChildren<TKVComboBox*>();
        std::sort(all.begin(), all.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
        QStringList out;
        // A negative bit number means the combo edits a whole register, and its name stands alone.
        // With a bit, the result looks like UST_VDs_OffKVT[2].
        for (TKVComboBox* c : all)
            out << (c->BitNumber() >= 0 ? QStringLiteral("%1[%2]").arg(c->RegName()).arg(c->BitNumber()) : c->RegName());
        return out;
    }
    // Takes the number as printed on the relay, counted from 1, while the list index counts from
    // 0: SelectInput(7) selects index 6, DI7.
    void SelectInput(int N)
    {
        fDI->SetSelectIndex(N - 1);
        ASSERT_TRUE(Idle());
    }
    void SelectLed(int N)
    {
        fVD->SetSelectIndex(N - 1);
        ASSERT_TRUE(Idle());
    }

    std::unique_ptr<TfrmDI> fDI;
    std::unique_ptr<TfrmVD> fVD;
};

// Checks the binding twice, on DI7 and then on DI8, through the same mode frame and list pointers.
// This shows that selecting another input rebinds the existing frames.
TEST_F(KV610LNbInputsLEDs, AnInputBindsItsDebounceTimeAndBuildsItsSevenFunctionsAgainForEachInput)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    EXPECT_EQ(fDI->Count(), 44);
    EXPECT_EQ(Items(fDI.get()).last(), QStringLiteral("DI44"));
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    TfrmDIMode* mode = fDI->frmDIMode;
    EXPECT_EQ(mode->lblChnlName->Caption(), QStringLiteral("DI7"));
    EXPECT_EQ(mode->lblNameCopy->Caption(), QStringLiteral("Вход DI7"));
    EXPECT_EQ(mode->edtTDemf->RegName(), QStringLiteral("UST_DI07_TDEMP"));
    EXPECT_EQ(mode->edtTDemf->Text(), QStringLiteral("10"));

    TfrmDIFunctionLst* list = mode->frmDIFunctionLst;
    EXPECT_EQ(Items(list), (QStringList{"ОЗ", "ЗНЗ", "ОБР", "ЗН", "УРОВ", "АПВ", "ТУ"}));
    const struct
    {
        // Zero-based position in the seven captions above: 2 is "ОБР", 4 is "УРОВ" and 6 is "ТУ".
        int Item;
        QList<QStringList> Groups;
    } cases[] = {
        {2, {{"UST_DI07_LogUse_blocking_OBR1", "UST_DI07_LogUse_blocking_OBR2"},
             {"UST_DI07_LogUse_AcceP_OBR1", "UST_DI07_LogUse_AcceP_OBR2"}}},
        {4, {{"UST_DI07_LogUse_blocking_UROV1", "UST_DI07_LogUse_blocking_UROV2"}}},
        {6, {{"UST_DI07_BLTU"}}},
    };
    // Each inner list of RegGroups is one group of registers. Item 2 has two groups of two, item 4
    // a single group of two, and item 6 one group with one register.
    for (const auto& c : cases) {
        Tdm* dm = list->GetItemDM(c.Item);
        ASSERT_NE(dm, nullptr);
        EXPECT_EQ(dm->RegGroups, c.Groups) << c.Item;
    }
    // The group names come as one text split by a bar, in the order of the groups: the first part
    // names the blocking group, the second the acceleration group.
    EXPECT_EQ(list->GetItemDM(0)->RegGroupNames, QStringLiteral("Блокировка|Ускорение"));
    EXPECT_EQ(list->GetItemDM(0)->DBLetter->Regs()->Count(), 16);

    // The OBR item's page: two boxes, blocking then acceleration, DI7's OBR1 blocking read as on.
    list->SetSelectIndex(2);
    ASSERT_TRUE(Idle());
    QList<TGroupBox*> boxes = list->frmFunctionPage()->GroupBoxes;
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->Caption(), QStringLiteral("Блокировка"));
    EXPECT_EQ(Combos(boxes[1]), (QStringList{"UST_DI07_LogUse_AcceP_OBR1", "UST_DI07_LogUse_AcceP_OBR2"}));
    // value(0) gives null for an empty list instead of failing, so the assertion below can report
    // a missing combo.
    auto* obr1 = boxes[0]->findChildren<TKVComboBox*>().value(0);
    ASSERT_NE(obr1, nullptr);
    // The value may reach the combo some time after the page is built, so the index is polled
    // instead of read once.
    EXPECT_TRUE(SpinUntil([&] { return obr1->ItemIndex() == 1; }));

    ASSERT_NO_FATAL_FAILURE(SelectInput(8));
    // The last item now names DI8's register, although the list object is the one used for DI7.
    // The selection is also back at 0, having been 2 before the input changed.
    EXPECT_EQ(list->GetItemDM(6)->RegGroups, (QList<QStringList>{{"UST_DI08_BLTU"}}));
    EXPECT_EQ(mode->edtTDemf->RegName(), QStringLiteral("UST_DI08_TDEMP"));
    EXPECT_EQ(list->SelectIndex(), 0);
}

// A model without DI7's debounce register: DI7's editor stays unbound, its neighbours are bound as usual.
TEST_F(KV610LNbInputsLEDs, WithoutItsDebounceRegisterAnInputsEditorStaysUnbound)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // The row has to go before the tab opens, so that the page already finds no such register when
    // it binds DI7.
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_DI07_TDEMP'"));
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    EXPECT_TRUE(fDI->frmDIMode->edtTDemf->RegName().isEmpty());
    // The missing debounce register affects the editor alone: all seven functions are still
    // listed, and no message box is raised at the end.
    EXPECT_EQ(fDI->frmDIMode->frmDIFunctionLst->Count(), 7);
    ASSERT_NO_FATAL_FAILURE(SelectInput(8));
    EXPECT_EQ(fDI->frmDIMode->edtTDemf->RegName(), QStringLiteral("UST_DI08_TDEMP"));
    EXPECT_TRUE(fBoxes->Requests().empty());
}

// An unsaved edit guards the function list: choosing another item opens a modal question, and
// cancelling it leaves item 2 selected instead of moving to item 3.
TEST_F(KV610LNbInputsLEDs, LeavingAnEditedFunctionAndCancellingKeepsItSelected)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    TfrmDIFunctionLst* list = fDI->frmDIMode->frmDIFunctionLst;
    list->SetSelectIndex(2);
    ASSERT_TRUE(Idle());
    auto* combo = list->frmFunctionPage()->GroupBoxes[0]->findChildren<TKVComboBox*>().value(1);
    ASSERT_NE(combo, nullptr);
    combo->SetItemIndex(1);
    // The index is set from code, so the page's change handler is called by hand to make this
    // count as an edit. The enabled save button confirms that it did.
    list->frmFunctionPage()->OnCntrlChange(combo);
    EXPECT_TRUE(fDI->frmDIMode->btnSave->Enabled());
    // The reply is armed before the selection changes, because the question is modal and
    // SetSelectIndex does not return until it is closed.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* w) { w->SetModalResult(mrCancel); });
    list->SetSelectIndex(3);
    EXPECT_EQ(list->SelectIndex(), 2);
}

// Copy to every input: the debounce time and the eleven assignment masks of DI7 reach the 43 others;
// DI7 itself is not written (its device value, changed behind the page's back, stays).
TEST_F(KV610LNbInputsLEDs, CopyingAnInputToAllWritesEveryOtherInputButNotItself)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Set before the tab opens, so the page reads this mask as part of DI7 and the copy has a
    // second nonzero assignment to carry.
    SetEmul(QStringLiteral("UST_DI07_LogUse_AcceP_ZN2"), "0002");
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    // Set after DI7 was read, so the page still holds 10 (000a) while the relay holds 20 (0014).
    // The targets below receive 000a, which shows that the copy takes the page's values, and 0014
    // surviving in DI7 shows that the source is skipped.
    SetEmul(QStringLiteral("UST_DI07_TDEMP"), "0014");
    TfrmDIMode* mode = fDI->frmDIMode;
    // The source is left out of the list: 43 other inputs and the closing entry "все" make 44,
    // which puts that entry at index 43.
    ASSERT_EQ(mode->cbbCopy->Items()->Count(), 44);
    mode->cbbCopy->SetItemIndex(43);
    EXPECT_EQ(mode->cbbCopy->Text(), QStringLiteral("все"));
    // The answer is queued before the click, since the confirmation is asked inside the button's
    // handler.
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    // Samples both ends of the range and both neighbours of the source. The number is padded to
    // two digits, so 6 gives UST_DI06_.
    for (int n : {1, 6, 8, 44}) {
        const QString di = QStringLiteral("UST_DI%1_").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Emul(di + "TDEMP"), "000a") << n;
        EXPECT_EQ(Emul(di + "LogUse_blocking_OBR1"), "0001") << n;
        EXPECT_EQ(Emul(di + "LogUse_AcceP_ZN2"), "0002") << n;
        EXPECT_EQ(Emul(di + "BLTU"), "0000") << n;
    }
    EXPECT_EQ(Emul(QStringLiteral("UST_DI07_TDEMP")), "0014");
}

// Without access a copy to "все" asks the channel frame's password and then the input frame's own; the
// second refused, nothing is written.
TEST_F(KV610LNbInputsLEDs, CopyingAnInputWithoutAccessAsksBothPasswordsAndARefusalWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    // A value different from DI7's 10 (000a), so that a write to DI8 would be visible.
    SetEmul(QStringLiteral("UST_DI08_TDEMP"), "0014");
    TfrmDIMode* mode = fDI->frmDIMode;
    mode->KVAccess(false);
    ASSERT_FALSE(mode->Access());
    mode->cbbCopy->SetItemIndex(43);
    // The password has to be loaded before the copy; HasPassword below confirms that there is one
    // to ask for.
    fInfo->KVPassword->UpdatePassword([] {});
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(fInfo->KVPassword->HasPassword());
    int asked = 0;
    // The second handler is armed inside the first, before the first dialog is accepted, so it is
    // ready when the next dialog opens. Counting both proves that the refusal came at the second
    // question and not at the first.
    WhenModal<TfrmPassword>([&](TfrmPassword* first) {
        ++asked;
        WhenModal<TfrmPassword>([&](TfrmPassword* second) {
            ++asked;
            second->SetModalResult(mrCancel);
        });
        first->SetModalResult(mrOk);
    });
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Emul(QStringLiteral("UST_DI08_TDEMP")), "0014");
    EXPECT_EQ(Emul(QStringLiteral("UST_DI08_LogUse_blocking_OBR1")), "0000");
}

TEST_F(KV610LNbInputsLEDs, SwitchingAnInputOffClearsOnlyItsOwnFunctions)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Together with the OBR1 blocking already on in DI7, this puts nonzero masks into two
    // different function items, so clearing only one item would be noticed. The DI6 mask set next
    // is the control that must survive.
    SetEmul(QStringLiteral("UST_DI07_LogUse_AcceP_OZ8"), "0001");
    SetEmul(QStringLiteral("UST_DI06_LogUse_blocking_OBR1"), "0001");
    ASSERT_NO_FATAL_FAILURE(OpenInputs());
    ASSERT_NO_FATAL_FAILURE(SelectInput(7));
    fBoxes->Answer({IDYES});
    fDI->frmDIMode->frmDIFunctionLst->btnOffAll->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Emul(QStringLiteral("UST_DI07_LogUse_blocking_OBR1")), "0000");
    EXPECT_EQ(Emul(QStringLiteral("UST_DI07_LogUse_AcceP_OZ8")), "0000");
    // The debounce time is not a function assignment, so switching everything off leaves it at 10
    // (000a).
    EXPECT_EQ(Emul(QStringLiteral("UST_DI07_TDEMP")), "000a");
    EXPECT_EQ(Emul(QStringLiteral("UST_DI06_LogUse_blocking_OBR1")), "0001");
}

// Every shared bit lies at bit n - 1 of its word, byte (n - 1) div 8 first: VD3 on bit 2, VD9 on the
// second byte's bit 0.
TEST_F(KV610LNbInputsLEDs, AnLedEditsItsBitOfTheSharedModeAndColourRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // All colour bits start at zero, so after the save the register shows VD9's bit alone.
    SetEmul(QStringLiteral("UST_VDs_ColorVD"), "0000");
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    EXPECT_EQ(fVD->Count(), 16);
    ASSERT_NO_FATAL_FAILURE(SelectLed(3));
    TfrmVDMode* mode = fVD->frmVDMode;
    EXPECT_EQ(mode->cbbMode->RegName(), QStringLiteral("UST_VDs_ModeVD"));
    EXPECT_EQ(mode->cbbMode->BitNumber(), 2);
    EXPECT_EQ(mode->cbbMode->Items()->Count(), 2);
    EXPECT_EQ(mode->lblNameCopy->Caption(), QStringLiteral("Светодиод VD3"));
    // Every scheme edits the same colour bit of the selected LED, whichever of them is shown for
    // the current mode.
    for (TVDLedScheme* s : mode->frmVDConfig->BlockSchemes()) {
        EXPECT_EQ(s->cbb->RegName(), QStringLiteral("UST_VDs_ColorVD"));
        EXPECT_EQ(s->cbb->BitNumber(), 2);
        EXPECT_EQ(s->lbl->Caption(), QStringLiteral("0"));
        EXPECT_EQ(s->btnVDFunction->Caption(), QStringLiteral("Назначение на VD3"));
    }

    ASSERT_NO_FATAL_FAILURE(SelectLed(9));
    TKVComboBox* colour = mode->frmVDConfig->frmVDPotential->cbb;
    colour->SetItemIndex(1);
    mode->OnEdtChange(colour);
    EXPECT_EQ(mode->frmVDConfig->frmVDPotential->lbl->Caption(), QStringLiteral("1"));
    ASSERT_TRUE(mode->btnSave->Enabled());
    mode->btnSave->Click();
    ASSERT_TRUE(Idle());
    // The text lists the bytes in order: 00 holds VD1 to VD8, and 01 is VD9's bit, since (9 - 1)
    // div 8 is 1 and the remainder is 0.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ColorVD")), "0001");
    // Selecting VD1 and returning rebinds the same combo, so the index checked next has to come
    // from the saved register and not from the edit.
    ASSERT_NO_FATAL_FAILURE(SelectLed(1));
    ASSERT_NO_FATAL_FAILURE(SelectLed(9));
    EXPECT_EQ(colour->ItemIndex(), 1);
}

TEST_F(KV610LNbInputsLEDs, TheSchemesFollowTheModeBeforeSavingAndAfterEachRead)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    TfrmVDConfig* config = fVD->frmVDMode->frmVDConfig;
    // Hidden schemes contribute empty strings, and simplified() removes the spare spaces they
    // leave: "potential", "", "time potential", "" becomes "potential time potential".
    const auto shown = [&] {
        return QStringList{config->frmVDPotential->Visible() ? "potential" : "",
                           config->frmFixation->Visible() ? "fixation" : "",
                           config->frmVDTimePotential->Visible() ? "time potential" : "",
                           config->frmVDTimeFixation->Visible() ? "time fixation" : ""}
            .join(u' ')
            .simplified();
    };
    EXPECT_EQ(shown(), QStringLiteral("potential time potential"));
    ASSERT_NO_FATAL_FAILURE(SelectLed(2));
    EXPECT_EQ(shown(), QStringLiteral("fixation time fixation"));
    ASSERT_NO_FATAL_FAILURE(SelectLed(1));
    fVD->frmVDMode->cbbMode->SetItemIndex(1);
    // Calling the handler switches the schemes at once, before anything is saved.
    fVD->frmVDMode->cbbModeChange(fVD->frmVDMode->cbbMode);
    EXPECT_EQ(shown(), QStringLiteral("fixation time fixation"));
    EXPECT_TRUE(fVD->frmVDMode->btnSave->Enabled());
    // The relay still holds only VD2's bit (02 is bit 1). Had VD1's new mode been written, the
    // first byte would be 03.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ModeVD")), "0200");
}

// The LED drawings take their texts from the shipped forms database, each text held there once; both time
// diagrams draw with the potential diagram's axis name.
TEST_F(KV610LNbInputsLEDs, TheLedDrawingsTakeTheirTextsFromTheFormsDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    {
        TFDConnection con;
        con.Params().Add(QStringLiteral("Database=") + fProg.filePath(QStringLiteral("KV610Forms.db")));
        con.Open();
        // The inner query gives one row for each key that occurs more than once, so the result
        // counts duplicated keys, not surplus rows; three equal rows would count as 1.
        const QVariant twice = con.ExecSQLScalar(QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT 1 FROM Language WHERE DevName = 'KV610-LNb' "
            "GROUP BY FormName, ElementName, Name HAVING COUNT(*) > 1)"));
        EXPECT_EQ(twice.toInt(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    ASSERT_NO_FATAL_FAILURE(SelectLed(2));
    TfrmVDConfig* config = fVD->frmVDMode->frmVDConfig;
    // The scheme breaks a button's caption into lines that fit the button.
    const auto unwrapped = [](TButton* b) { return b->Caption().replace(QLatin1Char('\n'), QLatin1Char(' ')); };
    EXPECT_EQ(unwrapped(config->frmFixation->btnReset), QStringLiteral("Назначение на сброс"));
    EXPECT_EQ(unwrapped(config->frmFixation->btnVDFunction), QStringLiteral("Назначение на VD2"));
    EXPECT_EQ(config->frmVDTimeFixation->lblReset->Caption(), QStringLiteral("Появление сигнала сброса"));
    for (TTimeDiagramFrame* d : config->TimeDiagrams()) {
        EXPECT_EQ(d->CaptionAr, QStringList{QStringLiteral("t")}) << d->objectName().toStdString();
        EXPECT_TRUE(d->Layout(401, 241).Drawn);
    }
    // The layout is computed afresh before it is read, so the check does not depend on the frame
    // having been painted.
    config->frmFixation->Relayout();
    EXPECT_TRUE(config->frmFixation->CurrentLayout().Drawn);
}

TEST_F(KV610LNbInputsLEDs, TheFunctionDialogOfAnLedWritesAnItemsRegistersWholeKeepingTheOtherBits)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    ASSERT_NO_FATAL_FAILURE(SelectLed(2));
    QString caption;
    QStringList items, auv, obr;
    QList<QStringList> inputs;
    // The handler runs while the click below is blocked in the modal dialog. It gathers its
    // findings in the outer variables, and most checks follow once the dialog has closed.
    WhenModal<TfrmVDFunction>([&](TfrmVDFunction* d) {
        caption = d->Caption();
        TfrmVDFunctionLst* list = d->frmVDFunctionLst;
        items = Items(list);
        list->SetSelectIndex(10);
        for (TGroupBox* b : list->frmFunctionPage()->GroupBoxes) auv << Combos(b);
        list->SetSelectIndex(11);
        for (TGroupBox* b : list->frmFunctionPage()->GroupBoxes) inputs << Combos(b);
        // The item to be edited is visited last, because SaveChange is called on the page now
        // shown. The wait lets its registers arrive first: they are written whole, so the bits
        // that are not edited must already be known.
        list->SetSelectIndex(2);
        Idle();
        for (TGroupBox* b : list->frmFunctionPage()->GroupBoxes) obr << Combos(b);
        auto pusk = list->frmFunctionPage()->GroupBoxes[0]->findChildren<TKVComboBox*>();
        // Sorted by position so that pusk[0] is the top combo, bound to bit 0 of
        // UST_VDs_VD02_ON_Pusk_PRs_B3.
        std::sort(pusk.begin(), pusk.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
        pusk[0]->SetItemIndex(0);
        list->frmFunctionPage()->SaveChange();
        Idle();
        d->SetModalResult(mrOk);
    });
    fVD->frmVDMode->frmVDConfig->frmFixation->btnVDFunction->Click();
    EXPECT_EQ(caption, QStringLiteral("Назначения на светодиоды"));
    EXPECT_EQ(items.size(), 12);
    EXPECT_EQ(obr, (QStringList{"UST_VDs_VD02_ON_Pusk_PRs_B3[0]", "UST_VDs_VD02_ON_Pusk_PRs_B3[1]",
                                "UST_VDs_VD02_ON_Working_PRs_B3[0]", "UST_VDs_VD02_ON_Working_PRs_B3[1]",
                                "UST_VDs_VD02_ON_AcceWP_B3[0]", "UST_VDs_VD02_ON_AcceWP_B3[1]"}));
    EXPECT_EQ(auv, (QStringList{"UST_VDs_VD02_ON_VV[0]", "UST_VDs_VD02_ON_VV[1]", "UST_VDs_VD02_ON_VV[2]",
                                "UST_VDs_VD02_ON_VV[3]", "UST_VDs_VD02_ON_DIs_B6[4]"}));
    // Four boxes of 11 cover the 44 inputs, eight to a register. DI11 is bit 2 of B2; DI44 is bit
    // 3 of B6, as 43 = 5 * 8 + 3. Bit 4 of B6 lies past the inputs and appears in item 10 instead.
    ASSERT_EQ(inputs.size(), 4);
    for (const QStringList& g : inputs) EXPECT_EQ(g.size(), 11);
    EXPECT_EQ(inputs[0].first(), QStringLiteral("UST_VDs_VD02_ON_DIs_B1[0]"));
    EXPECT_EQ(inputs[0].last(), QStringLiteral("UST_VDs_VD02_ON_DIs_B2[2]"));
    EXPECT_EQ(inputs[3].last(), QStringLiteral("UST_VDs_VD02_ON_DIs_B6[3]"));
    // 0e is bits 1 to 3. Only bit 0 was switched off; bits 2 and 3 have no combo on this page and
    // still survived the write. The two other registers of the item keep all four bits.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD02_ON_Pusk_PRs_B3")), "0e00");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD02_ON_Working_PRs_B3")), "0f00");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD02_ON_AcceWP_B3")), "0f00");
}

// The language default has one part: the first item gets it, the others stay empty, all twelve are built.
TEST_F(KV610LNbInputsLEDs, WithoutItsTextsTheLedFunctionListIsStillBuilt)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("DELETE FROM Language WHERE FormName = 'TfrmVDFunctionLst'")));
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    QStringList items;
    // Starts at a count no page can have, so a dialog that never opened cannot pass for one
    // without boxes.
    int boxes = -1;
    WhenModal<TfrmVDFunction>([&](TfrmVDFunction* d) {
        items = Items(d->frmVDFunctionLst);
        d->frmVDFunctionLst->SetSelectIndex(11);
        boxes = int(d->frmVDFunctionLst->frmFunctionPage()->GroupBoxes.size());
        d->SetModalResult(mrOk);
    });
    fVD->frmVDMode->frmVDConfig->frmVDPotential->btnVDFunction->Click();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[0], QStringLiteral("Error"));
    EXPECT_EQ(items.mid(1), QStringList(11, QString()));
    EXPECT_EQ(boxes, 4);
}

TEST_F(KV610LNbInputsLEDs, TheResetDialogShowsTheLedsResetConditions)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    ASSERT_NO_FATAL_FAILURE(SelectLed(3));
    QString caption, grpCaption;
    QStringList main, grp;
    WhenModal<TfrmVDReset>([&](TfrmVDReset* d) {
        caption = d->Caption();
        TfrmVDResetPage* page = d->frmVDResetPage;
        // Only direct children are taken, which keeps the combos inside the group box out of this
        // list; they are collected separately below.
        for (TControl* c : page->pnlMain->findChildren<TControl*>(Qt::FindDirectChildrenOnly)) {
            if (auto* cb = qobject_cast<TKVComboBox*>(c))
                main << (cb->BitNumber() >= 0 ? QStringLiteral("%1[%2]").arg(cb->RegName()).arg(cb->BitNumber())
                                              : cb->RegName());
        }
        grp = Combos(page->grp);
        grpCaption = page->grp->Caption();
        d->SetModalResult(mrOk);
    });
    fVD->frmVDMode->frmVDConfig->frmFixation->btnReset->Click();
    EXPECT_EQ(caption, QStringLiteral("Сброс VD3"));
    // The first register belongs to VD3 alone and is edited whole. The other three are shared by
    // the LEDs, so VD3 uses bit 2 of each.
    EXPECT_EQ(main, (QStringList{"UST_VDs_VD03_OFF_DI", "UST_VDs_OffKVT[2]", "UST_VDs_OffByOnVV[2]",
                                 "UST_VDs_OffByOffVV[2]"}));
    EXPECT_EQ(grp.size(), 8);
    EXPECT_EQ(grp.first(), QStringLiteral("UST_VDs_VD03_OFF_PuskDF[0]"));
    EXPECT_EQ(grpCaption, QStringLiteral("Сброс по доп. функциям"));
}

// Closing the reset dialog with an unsaved edit asks: "Отмена" stays, "Не сохранять" closes unwritten.
TEST_F(KV610LNbInputsLEDs, ClosingTheResetDialogWithAnEditAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    ASSERT_NO_FATAL_FAILURE(SelectLed(3));
    int asked = 0;
    bool stayed = false;
    // The first close is cancelled and the second discards the edit. Each reply is armed just
    // before its Close, because the question is asked inside that call.
    WhenModal<TfrmVDReset>([&](TfrmVDReset* d) {
        TfrmVDResetPage* page = d->frmVDResetPage;
        auto* df1 = page->grp->findChildren<TKVComboBox*>().value(0);
        ASSERT_NE(df1, nullptr);
        df1->SetItemIndex(1);
        page->OnCntrlChange(df1);
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrCancel);
        });
        d->Close();
        // Recorded between the two attempts, since the dialog is gone by the time the click
        // returns and the checks run.
        stayed = d->isVisible();
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrIgnore);
        });
        d->Close();
    });
    fVD->frmVDMode->frmVDConfig->frmFixation->btnReset->Click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD03_OFF_PuskDF")), "0000");
}

// VD1 -> VD5: bit 0 of each shared register into bit 4, then VD1's own registers; to all: every bit.
TEST_F(KV610LNbInputsLEDs, CopyingAnLedMovesItsBitsAndItsOwnRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    SetEmul(QStringLiteral("UST_VDs_VD01_ON_Pusk_PRs_B3"), "0300");
    SetEmul(QStringLiteral("UST_VDs_VD01_OFF_DI"), "0005");
    ASSERT_NO_FATAL_FAILURE(OpenLEDs());
    TfrmVDMode* mode = fVD->frmVDMode;
    // VD1 is the source and is missing from the list, so the entries start with VD2 at index 0 and
    // VD5 is at index 3.
    mode->cbbCopy->SetItemIndex(3);
    ASSERT_EQ(mode->cbbCopy->Text(), QStringLiteral("VD5"));
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    // The first byte 11 is bits 0 and 4: VD1's colour and its copy in VD5. The 01 after it is
    // VD9's bit, left alone. VD1's mode bit is 0, so the mode register keeps only VD2's bit.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ColorVD")), "1101");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ModeVD")), "0200");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD05_ON_Pusk_PRs_B3")), "0300");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD05_OFF_DI")), "0005");
    // VD4 lies next to the target, so a copy that landed one LED too low would show here.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD04_OFF_DI")), "0000");

    // Refreshes the page after the first copy has changed the shared registers, before they serve
    // as the source again.
    mode->KVUpdate();
    ASSERT_TRUE(Idle());
    mode->cbbCopy->SetItemIndex(mode->cbbCopy->Items()->Count() - 1);
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    // VD1's colour bit 1 fills all 16 bits, while its mode bit 0 also clears the bit that VD2 had,
    // turning 0200 into 0000.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ColorVD")), "ffff");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ModeVD")), "0000");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD16_OFF_DI")), "0005");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD02_ON_Pusk_PRs_B3")), "0300");
}

} // namespace
