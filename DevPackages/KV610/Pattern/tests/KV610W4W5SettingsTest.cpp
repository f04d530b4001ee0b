// The KV610-W4 and KV610-W5 settings windows on an emulated relay over the shipped model databases: the
// functions, groups and stages from the models' tables and numbered texts, and a page bound to group 2.

#include "PatternAppointFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"
#include "uKV610W4_Settings.h"
#include "uKV610W4_StartDialogs.h"
#include "ModalDriver.h"
#include "uJumpAllow.h"
#include <tuple>

#include <QDir>
#include <QTabBar>
#include <memory>

namespace {

using namespace KV610Pattern;

// One parameter set per relay model. Record is a function, so the constants below hold just its
// address and the model record is asked for when a test runs. File is the database copied for the
// model; LibID goes to the emulated relay together with the record.
struct TW4SettingsModel
{
    const char* Name;
    const TKV610PatternModel& (*Record)();
    int LibID;
    const char* File;
    // Expected length of the window's function list.
    int Functions;
    // Expected module total over every function and both settings groups.
    int Modules;
};

// W4's 82 modules are 41 in each of two groups: the ten functions whose tabs are checked below
// account for 30, and the other eleven for one each. W5 has 3 functions and 6 modules fewer, which
// fits three single-stage functions in two groups. Tests recognise the model by the address of
// these objects, so they are passed as pointers and not copied.
const TW4SettingsModel cW4Settings{"W4", &ModelW4, 502, "KV610_W4.db", 21, 82};
const TW4SettingsModel cW5Settings{"W5", &ModelW5, 503, "KV610_W5.db", 18, 76};

// Runs every test once per model. Each test calls StartWindow first, then usually Show to bring up
// a function, group and stage; the other helpers read the window that StartWindow built.
class KV610W4W5Settings : public TPatternRelayFixture<TKV610W4_ModBusMap, TKV610W4_DevInfo, TKV610W4_Info>,
                          public testing::WithParamInterface<const TW4SettingsModel*>
{
protected:
    // The window was given fInfo by Init, so it has to go before the base fixture takes the relay
    // down. Left to the unique_ptr, it would live until the fixture's destructor, which runs after
    // TearDown.
    void TearDown() override
    {
        fSettings.reset();
        TPatternRelayFixture::TearDown();
    }
    // The window on the model's emulated relay; MissingText is left out of the forms database first.
    void StartWindow(int MissingText = 0)
    {
        const TW4SettingsModel& m = *GetParam();
        // The recorder is in place before anything else starts; tests later count its requests to
        // show that no message box was raised.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        // An ASSERT inside a helper returns from that helper alone. The wrapper makes the caller
        // stop as well, which is why the tests wrap StartWindow and Show in the same way.
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QString::fromLatin1(m.File)));
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        if (MissingText > 0) {
            // The row is deleted from the copy in the program folder, not from the shipped
            // database, and before the window is built, so the window finds the text absent from
            // the start. The connection lives only in this block.
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + forms);
            con.Open();
            con.ExecSQL(QStringLiteral("DELETE FROM LanguageStrings WHERE id = ?"), {MissingText});
        }
        // The relay comes before the window, because Init below needs fInfo.
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(m.Record(), m.LibID));
        fSettings = std::make_unique<TfrmSettings>(m.Record());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    // Position of a function in the model's table, compared by content. The same number selects
    // the function in the window's list and picks its Chanel and Page, so the three keep the
    // table's order. Gives -1 for a name the model does not have.
    int Index(const char* Func) const
    {
        const auto& funcs = GetParam()->Record().SettingsFuncs;
        for (int i = 0; i < int(funcs.size()); ++i)
            if (QLatin1String(funcs[i].Name) == QLatin1String(Func)) return i;
        return -1;
    }
    // F is zero-based, as Index returns it, while Group and Stage count from 1 as on screen.
    // Show(mtz, 2, 3) clicks button 1, opens tab 2 and sets page index 1. Controls fetched before
    // this call may be gone after it, since rebinding makes the editors again.
    void Show(int F, int Group, int Stage)
    {
        fSettings->frmLstPage->SetSelectIndex(F);
        fSettings->GroupBtn->Button(Group - 1)->Click();
        TfrmSettingsChanel* c = fSettings->Chanel(F);
        c->pgc->SetActivePageIndex(Stage - 1);
        // The tab control holds the stage and the page index holds the group. Both are set before
        // KVUpdate, so the page is updated for the final pair.
        c->SetPageIndex(Group - 1);
        fSettings->Page(F)->KVUpdate();
        ASSERT_TRUE(Idle());
    }
    // Reads the captions from the list control, not from the model table, so the checks cover the
    // numbered texts as the user sees them.
    QStringList List() const
    {
        QStringList list;
        for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i)
            list << fSettings->frmLstPage->lst->Items()->Get(i);
        return list;
    }
    QStringList Tabs(int F) const
    {
        QStringList t;
        TPageControl* pgc = fSettings->Chanel(F)->pgc;
        for (int i = 0; i < pgc->PageCount(); ++i)
            t << pgc->Pages(i)->Caption();
        return t;
    }

    std::unique_ptr<TfrmSettings> fSettings;
};

// The generator makes the test names end in W4 or W5 instead of an index.
INSTANTIATE_TEST_SUITE_P(Models, KV610W4W5Settings, testing::Values(&cW4Settings, &cW5Settings),
                         [](const testing::TestParamInfo<const TW4SettingsModel*>& Info) {
                             return std::string(Info.param->Name);
                         });

TEST_P(KV610W4W5Settings, TheWindowListsTheModelsFunctionsWithTheirStagesInTwoGroups)
{
    const bool w4 = GetParam() == &cW4Settings;
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 2);
    EXPECT_EQ(fSettings->GroupBtn->Button(1)->Caption(), QStringLiteral("2"));
    const QStringList list = List();
    ASSERT_EQ(list.size(), GetParam()->Functions) << list.join(u'|').toStdString();
    EXPECT_EQ(list.first(), QStringLiteral("МТЗ"));
    EXPECT_EQ(list.contains(QStringLiteral("ДТ")), w4);
    EXPECT_EQ(list.last(), QStringLiteral("Общие уставки"));
    // Expected tab count and first caption of a function. Functions with several stages number
    // their captions, as in "МТЗ 1", while a single stage has the bare name, as in "ЗВЦ".
    struct TTabs
    {
        const char* Func;
        int Count;
        const char* First;
    };
    for (const TTabs& t : {TTabs{"MTZ", 4, "МТЗ 1"}, TTabs{"KAM", 3, "КАМ 1"}, TTabs{"ZNZ", 3, "ЗНЗ 1"},
                           TTabs{"OBR", 2, "ОБР 1"}, TTabs{"ZC", 2, "ЗЧ 1"}, TTabs{"ZN", 5, "ЗН 1"},
                           TTabs{"DF", 8, "Д.Ф. 1"}, TTabs{"ZVC", 1, "ЗВЦ"}, TTabs{"UROV", 1, "УРОВ"},
                           TTabs{"Basic", 1, "Общие уставки"}}) {
        SCOPED_TRACE(t.Func);
        const QStringList tabs = Tabs(Index(t.Func));
        ASSERT_EQ(tabs.size(), t.Count);
        EXPECT_EQ(tabs.first(), QString::fromUtf8(t.First));
    }
    EXPECT_EQ(Tabs(Index("MTZ")).last(), QStringLiteral("МТЗ 4"));
    ASSERT_NO_FATAL_FAILURE(Show(Index("MTZ"), 1, 1));
    EXPECT_EQ(fSettings->Page(Index("MTZ"))->cbbCopyGroup->Items()->ToStringList(), (QStringList{"1", "2", "все"}));
    // DictionaryList has one entry per settings group, so the sum runs over functions and groups
    // alike.
    int modules = 0;
    for (int f = 0; f < list.size(); ++f)
        for (const auto& group : fSettings->Chanel(f)->DictionaryList)
            modules += int(group.size());
    EXPECT_EQ(modules, GetParam()->Modules);

    // This second window never gets Init. Its constructor stays outside the try block, so that
    // only an exception from CreatelstPages can satisfy the check.
    TfrmSettings bare(GetParam()->Record());
    try {
        bare.CreatelstPages();
        ADD_FAILURE() << "built without a device object";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Info not assigned"));
        // The refusal must come before any function's channel is made, leaving no half-built
        // window.
        EXPECT_EQ(bare.Chanel(0), nullptr);
    }
}

// Text 732 captions the first MTZ tab. Without it the tab falls back to a dash, while the
// function's own name in the list comes from another text and stays.
TEST_P(KV610W4W5Settings, AMissingTextShowsADash)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow(732));
    EXPECT_EQ(List().first(), QStringLiteral("МТЗ"));
    EXPECT_EQ(Tabs(Index("MTZ")).first(), QStringLiteral("-"));
}

// Group 2, MTZ stage 3: one column of sixteen editors in mask order; the first stage's current differs by
// group.
TEST_P(KV610W4W5Settings, APageBindsTheShownGroupsRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int mtz = Index("MTZ");
    ASSERT_NO_FATAL_FAILURE(Show(mtz, 2, 3));
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(mtz));
    const QStringList masks = GetParam()->Record().SettingsFuncs[mtz].Masks;
    ASSERT_EQ(page->Editors().size(), 16);
    // Starting at -1 lets the first editor stand at 0. Each later one must be strictly lower, so
    // no two share a row.
    int top = -1;
    for (int i = 0; i < 16; ++i) {
        TControl* c = page->Editors()[i];
        QString name = c->property("RegName").toString();
        const QVariant bit = c->property("BitNumber");
        // A control bound to a single bit gets the bit appended, giving the "Name[3]" form that
        // masks use. A missing or negative BitNumber means the whole register.
        if (bit.isValid() && bit.toInt() >= 0) name += QStringLiteral("[%1]").arg(bit.toInt());
        // ExpandRegMask counts from zero: 1 is group 2 and 2 is stage 3, matching the Show call
        // above.
        EXPECT_EQ(name, TfrmSettingsChanel::ExpandRegMask(masks[i], 1, 2)) << i;
        EXPECT_GT(c->Top(), top) << i;
        top = c->Top();
        EXPECT_EQ(c->Left() + c->Width(), page->pnlSettings->Width() - 25) << i;
    }
    // The shipped values differ, 5.0 in group 1 and 4.0 in group 2, so a page that changed its
    // register names but kept the old values would fail here.
    for (const auto& [group, shown] : {std::pair{1, 5.0}, std::pair{2, 4.0}}) {
        ASSERT_NO_FATAL_FAILURE(Show(mtz, group, 1));
        // The editor is fetched again after every Show. value(1) gives null when the list is too
        // short, which the next check reports instead of reading past the end.
        auto* imtz = qobject_cast<TKVSpinEdit*>(page->Editors().value(1));
        ASSERT_NE(imtz, nullptr);
        EXPECT_EQ(imtz->RegName(), QStringLiteral("UST_GRP0%1_ToAI_MTZ1_Imtz").arg(group));
        EXPECT_DOUBLE_EQ(imtz->Value(), shown) << group;
    }
}

// The start buttons: UROV's under the second editor, APV's above every editor, each made again with the
// editors on every rebinding.
TEST_P(KV610W4W5Settings, TheStartButtonsStandInTheirColumns)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // Place is the button's index among the page's editors: 2 puts it after two of them, 0 ahead
    // of them all.
    struct TCase
    {
        const char* Func;
        int Text;
        int Place;
    };
    for (const TCase& c : {TCase{"UROV", 3039, 2}, TCase{"APV", 3032, 0}}) {
        SCOPED_TRACE(c.Func);
        const int f = Index(c.Func);
        ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
        auto* page = dynamic_cast<KV610W4::TStartButtonPage*>(fSettings->Page(f));
        ASSERT_NE(page, nullptr);
        // QPointer turns null when its object is destroyed, which is how the check after the group
        // change proves that the old button is really gone.
        QPointer<TButton> first = page->btnStart();
        ASSERT_TRUE(first);
        const TControlArray& list = page->Editors();
        // Both the button and the editor after it are indexed below, so the list must reach Place
        // + 1.
        ASSERT_GT(list.size(), c.Place + 1);
        EXPECT_EQ(list[c.Place], first.data());
        EXPECT_EQ(first->Caption(), DB_KV610Forms->getLangValue(c.Text));
        EXPECT_EQ(first->Width(), 100);
        EXPECT_EQ(first->Height(), 23);
        // UROV's button starts 7 below the second editor. It is 23 high and the next editor starts
        // 30 below its top, so the same gap of 7 follows it.
        if (c.Place == 0)
            EXPECT_EQ(first->Top(), 10);
        else
            EXPECT_EQ(first->Top(), list[1]->Top() + list[1]->Height() + 7);
        // The editor after the button 30 lower than the column would have it (the column starts at 14).
        EXPECT_EQ(list[c.Place + 1]->Top(), c.Place == 0 ? 14 + 30 : first->Top() + 30);
        for (TControl* e : list) EXPECT_EQ(e->Left() + e->Width(), page->pnlSettings->Width() - 25);
        // Changing the group rebinds the page, so neither list nor its controls may be used past
        // this point.
        ASSERT_NO_FATAL_FAILURE(Show(f, 2, 1));
        EXPECT_FALSE(first);
        ASSERT_NE(page->btnStart(), nullptr);
    }
}

// The breaker-failure start dialog of group 2: the protections in two columns of 13, the additional
// functions in the group box, every combo captioned with its bit's name; read-only without access.
TEST_P(KV610W4W5Settings, TheBreakerFailureStartDialogShowsTheShownGroupsStarts)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int f = Index("UROV");
    ASSERT_NO_FATAL_FAILURE(Show(f, 2, 1));
    auto* page = dynamic_cast<KV610W4::TStartButtonPage*>(fSettings->Page(f));
    ASSERT_NE(page, nullptr);
    QStringList left, center, functions;
    QString caption;
    // Starts as true, so a dialog that never opened or had no combos fails the read-only check at
    // the end.
    bool enabled = true;
    // The handler is set before the button is pressed, because OnbtnStartClick returns only once
    // the modal dialog has closed. Everything needed is copied into strings while the dialog is
    // open, and SetModalResult then ends it.
    WhenModal<KV610W4::TfrmStartDialog>([&](KV610W4::TfrmStartDialog* d) {
        caption = d->Caption();
        // Lists each combo as "Register[bit] caption". The order is that of the child objects, so
        // the first and last entries checked below depend on the order in which the dialog creates
        // its combos.
        const auto names = [](QWidget* Parent) {
            QStringList out;
            for (TKVComboBox* b : Parent->findChildren<TKVComboBox*>())
                out << b->RegName() + u'[' + QString::number(b->BitNumber()) + u']' +
                           (b->RegCaption() ? QStringLiteral(" ") + b->RegCaption()->Caption() : QString());
            return out;
        };
        left = names(d->StartPage->pnlLeft);
        if (d->StartPage->pnlCenter) center = names(d->StartPage->pnlCenter);
        functions = names(d->StartPage->grp);
        if (TKVComboBox* any = d->StartPage->pnlLeft->findChild<TKVComboBox*>())
            enabled = !any->property("ReadOnly").toBool();
        d->SetModalResult(mrCancel);
    });
    // No KVAccess(true) was given in this test, so the dialog has to open read-only.
    ASSERT_FALSE(page->Access());
    page->OnbtnStartClick();
    EXPECT_EQ(caption, QStringLiteral("Пуск УРОВ по факту работы защит"));
    ASSERT_EQ(left.size(), 13) << left.join(u'|').toStdString();
    ASSERT_EQ(center.size(), 13) << center.join(u'|').toStdString();
    ASSERT_EQ(functions.size(), 8) << functions.join(u'|').toStdString();
    // Both columns show one register: 13 combos take bits 0 to 12 on the left, so the centre
    // column begins at bit 13. The functions have a register of their own, where bit 7 is the
    // eighth.
    EXPECT_EQ(left.first(), QStringLiteral("UST_GRP02_ToAI_UROV_PuskZ_PRs_Bs[0] МТЗ1"));
    EXPECT_TRUE(center.first().startsWith(QStringLiteral("UST_GRP02_ToAI_UROV_PuskZ_PRs_Bs[13] "))) << center.first().toStdString();
    EXPECT_EQ(functions.last(), QStringLiteral("UST_GRP02_ToAI_UROV_PuskZ_DFs[7] Д.Ф.8"));
    EXPECT_FALSE(enabled);
}

// An edit is dropped without a question when another group is chosen (no message, no save form); another function asks first, and
// "Отмена" keeps the function shown.
TEST_P(KV610W4W5Settings, AGroupChangeDiscardsAnEditAndAFunctionChangeAsks)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int mtz = Index("MTZ");
    ASSERT_NO_FATAL_FAILURE(Show(mtz, 1, 1));
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(mtz));
    // Looks the editor up on every use, because a group or stage change replaces the editors and a
    // stored pointer would dangle.
    const auto imtz = [&] { return qobject_cast<TKVSpinEdit*>(page->Editors().value(1)); };
    ASSERT_NE(imtz(), nullptr);
    imtz()->SetText(QStringLiteral("7.00"));
    ASSERT_TRUE(page->IsChange());
    // Only requests made after this point count, whatever the start of the window recorded.
    const size_t asked = fBoxes->Requests().size();
    fSettings->GroupBtn->Button(1)->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fBoxes->Requests().size(), asked);
    ASSERT_NE(imtz(), nullptr);
    EXPECT_EQ(imtz()->RegName(), QStringLiteral("UST_GRP02_ToAI_MTZ1_Imtz"));
    // The register name changes with the binding, but the text depends on the value read from the
    // relay, so it is polled for.
    EXPECT_TRUE(SpinUntil([&] { return imtz()->Text() == QStringLiteral("4.00"); })) << imtz()->Text().toStdString();

    imtz()->SetText(QStringLiteral("7.00"));
    int questions = 0;
    // Waits for any form, whatever its class. The answer is given from inside SetSelectIndex
    // below, so the question has already been settled when that call returns.
    WhenModal<TForm>([&](TForm* f) {
        ++questions;
        f->SetModalResult(mrCancel);
    });
    fSettings->frmLstPage->SetSelectIndex(Index("KAM"));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fSettings->frmLstPage->SelectIndex(), mtz);
    EXPECT_EQ(imtz()->Text(), QStringLiteral("7.00"));
}

// A stage-tab change with an edit asks: "Отмена" keeps the stage and the edit, "Не сохранять" shows the next
// stage's registers as read.
TEST_P(KV610W4W5Settings, AStageTabChangeWithAnEditAsksAndCancelKeepsTheStage)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int mtz = Index("MTZ");
    ASSERT_NO_FATAL_FAILURE(Show(mtz, 1, 1));
    TfrmSettingsChanel* chanel = fSettings->Chanel(mtz);
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(mtz));
    const auto imtz = [&] { return qobject_cast<TKVSpinEdit*>(page->Editors().value(1)); };
    ASSERT_NE(imtz(), nullptr);
    imtz()->SetText(QStringLiteral("7.00"));
    ASSERT_TRUE(page->IsChange());
    // The order of the answers matters. Cancel leaves both the edit and stage 0 in place, so the
    // second pass can ask again with the same edit; mrIgnore drops it and would leave nothing to
    // ask about.
    for (const auto& [answer, stage, reg] :
         {std::tuple{mrCancel, 0, "UST_GRP01_ToAI_MTZ1_Imtz"}, std::tuple{mrIgnore, 1, "UST_GRP01_ToAI_MTZ2_Imtz"}}) {
        SCOPED_TRACE(stage);
        int questions = 0;
        // answer is a structured binding, which a lambda cannot capture by reference before C++20,
        // hence the copy under the same name.
        WhenModal<TfrmJumpAllow>([&, answer = answer](TfrmJumpAllow* f) {
            ++questions;
            f->SetModalResult(answer);
        });
        // On the second pass this signals a change only if the cancelled one really put the tab
        // bar back to 0, since setting the current index again does nothing.
        chanel->pgc->TabBar()->setCurrentIndex(1); // as a click on the tab does
        ASSERT_TRUE(Idle());
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(chanel->pgc->ActivePageIndex(), stage);
        ASSERT_NE(imtz(), nullptr);
        EXPECT_EQ(imtz()->RegName(), QLatin1String(reg));
        if (stage == 0) EXPECT_EQ(imtz()->Text(), QStringLiteral("7.00"));
    }
    EXPECT_FALSE(page->IsChange());
}

// A saved edit is the relay's value once the write is answered: the stage tab changes without a question, and
// the stage shows the saved value when it comes back.
TEST_P(KV610W4W5Settings, AStageTabChangeAfterSaveAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int mtz = Index("MTZ");
    ASSERT_NO_FATAL_FAILURE(Show(mtz, 1, 1));
    TfrmSettingsChanel* chanel = fSettings->Chanel(mtz);
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(mtz));
    const auto imtz = [&] { return qobject_cast<TKVSpinEdit*>(page->Editors().value(1)); };
    ASSERT_NE(imtz(), nullptr);
    imtz()->SetText(QStringLiteral("7.00"));
    ASSERT_TRUE(page->IsChange());
    page->btnSave->Click();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(page->IsChange());
    int questions = 0;
    // The handler is set although no question is expected: should one appear, it is counted and
    // cancelled instead of leaving the test stuck in a modal loop.
    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* f) {
        ++questions;
        f->SetModalResult(mrCancel);
    });
    chanel->pgc->TabBar()->setCurrentIndex(1);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(chanel->pgc->ActivePageIndex(), 1);
    // Going away and back binds the stage anew, so the text has to come from the relay. The
    // shipped value is 5.00; seeing 7.00 proves that the write arrived.
    chanel->pgc->TabBar()->setCurrentIndex(0);
    ASSERT_TRUE(Idle());
    ASSERT_NE(imtz(), nullptr);
    EXPECT_TRUE(SpinUntil([&] { return imtz()->Text() == QStringLiteral("7.00"); })) << imtz()->Text().toStdString();
    EXPECT_EQ(questions, 0);
}

// Closing the auto-reclose start dialog with an unticked bit asks: "Отмена" keeps it open, "Не сохранять"
// closes it and nothing is written.
TEST_P(KV610W4W5Settings, ClosingAStartDialogWithAnEditAsksAndDiscardingWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int f = Index("APV");
    ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
    // Without access the combos are read-only, as the breaker-failure test shows, and the edit
    // below could not be made.
    fSettings->KVAccess(true);
    auto* page = dynamic_cast<KV610W4::TStartButtonPage*>(fSettings->Page(f));
    ASSERT_NE(page, nullptr);
    // Reads the register's stored bytes as hex text, for comparison before and after the dialog.
    const auto emul = [&] {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"),
                            {QStringLiteral("UST_GRP01_ToAI_APV_PuskZ_PRs_Bs")})
            .toByteArray()
            .toHex();
    };
    const QByteArray before = emul();
    // A register absent from the table would give an empty text both times, and the final
    // comparison would then pass without proving anything.
    ASSERT_FALSE(before.isEmpty());
    int questions = 0;
    bool stayedOpen = false;
    bool edited = false;
    WhenModal<KV610W4::TfrmStartDialog>([&](KV610W4::TfrmStartDialog* d) {
        TKVComboBox* bit = d->StartPage->pnlLeft->findChild<TKVComboBox*>();
        // With no combo to edit the dialog is still closed, so the test ends and fails on edited
        // instead of hanging.
        if (!bit) return d->SetModalResult(mrCancel);
        // Flips the two-state combo, 0 to 1 or 1 to 0, so the edit is a real change whatever the
        // database holds. The change handler is then called directly, and the enabled save button
        // shows that the dialog noticed.
        bit->SetItemIndex(1 - bit->ItemIndex());
        bit->OnChange()(bit);
        edited = d->StartPage->btnSave->Enabled();
        // Each Close raises its own question, so a handler is set ahead of each. Close returns
        // after the answer, which lets the next line see whether Cancel kept the dialog on screen.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++questions;
            w->SetModalResult(mrCancel);
        });
        d->Close();
        stayedOpen = d->isVisible();
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++questions;
            w->SetModalResult(mrIgnore);
        });
        // The discarded edit lets the dialog end, and with it the OnbtnStartClick call that opened
        // it.
        d->Close();
    });
    page->OnbtnStartClick();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(edited);
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(emul(), before);
    // The dialog must be destroyed and not just hidden, so none may remain among fInfo's children.
    EXPECT_EQ(fInfo->findChildren<KV610W4::TfrmStartDialog*>().size(), 0);
}

} // namespace

#include "uKV610LNb_DFSettingsPage.h"

namespace {

// Group 2 and the fourth DF tab bind the page to that DF's registers; the output labels take their
// numbered texts, and choosing OR redraws the element before anything is saved.
TEST_P(KV610W4W5Settings, TheDFPageOfGroupTwoDFFourAndItsLabels)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int df = Index("DF");
    ASSERT_NO_FATAL_FAILURE(Show(df, 2, 4));
    auto* page = qobject_cast<TfrmDFSettingsPage*>(fSettings->Page(df));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cbbLogic->RegName(), QStringLiteral("UST_GRP02_DF4_MODE"));
    EXPECT_EQ(page->edtTWork->RegName(), QStringLiteral("UST_GRP02_DF4_TSRB"));
    // The sixteen inversion combos span two registers in list order, from bit 0 of the first to
    // bit 7 of the second.
    QStringList inversion;
    for (TControl* c : page->LocationCntrlList())
        if (auto* cb = qobject_cast<TKVComboBox*>(c)) inversion << cb->RegName() + u'[' + QString::number(cb->BitNumber()) + u']';
    ASSERT_EQ(inversion.size(), 16);
    EXPECT_EQ(inversion[0], QStringLiteral("UST_GRP02_DF4_not01_06[0]"));
    EXPECT_EQ(inversion[15], QStringLiteral("UST_GRP02_DF4_not09_16[7]"));
    const QString df7 = DB_KV610Forms->getLangValue(7);
    // Text 7 serves two of the four labels, so it is fetched once and expected in the second and
    // fourth places.
    EXPECT_EQ(page->CaptionAr,
              (QStringList{DB_KV610Forms->getLangValue(166), df7, DB_KV610Forms->getLangValue(167), df7}));
    EXPECT_EQ(page->Logic(), etAnd);
    // Index 1 is OR. The page's handler is called directly after the selection, and with no save
    // in between Logic() must follow the combo, not the stored register.
    page->cbbLogic->SetItemIndex(1);
    page->OnChange(page->cbbLogic);
    EXPECT_EQ(page->Logic(), etOr);
}

} // namespace
