// The family's device main window on the test model's emulated relay: name, caption, status bar and
// menus from the identity, its placement record, the page-password handshake, the access action in
// step with the tab shown, the developer caption lists, and the information page's type-code table.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Messages.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestMain.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uBaseTextViewer.h"
#include "uDMDiagActions.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"

#include "ModalDriver.h"
#include "TestWait.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <memory>

namespace {

class TKV61Main_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Main_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// The answers still waiting for their dialog, and the test they belong to: an answer left over from
// one test never types into the next one's dialog.
int gPendingAnswers = 0;
int gAnswerGeneration = 0;

// Answers the password dialogs that come, in turn: a typed password, or Escape for an empty one.
void AnswerPasswords(QStringList Typed)
{
    if (Typed.isEmpty()) return;
    gPendingAnswers += int(Typed.size());
    const int generation = gAnswerGeneration;
    WhenModal<TfrmPassword>([Typed, generation](TfrmPassword* d) mutable {
        if (generation != gAnswerGeneration) return;
        const QString typed = Typed.takeFirst();
        --gPendingAnswers;
        gPendingAnswers -= int(Typed.size());
        AnswerPasswords(Typed);
        if (typed.isEmpty()) {
            d->btnCancel->Click();
            return;
        }
        d->edtPassword->SetText(typed);
        d->btnOk->Click();
    });
}

QStringList Rows(TValueListEditor* List)
{
    QStringList rows;
    for (int i = 0; i < List->Strings()->Count(); ++i)
        rows << List->Strings()->Strings(i);
    return rows;
}

class KV61DevMainWindow : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        BeforeStart();
        StartOnTheTestModel(Language());
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TKV61Main_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
        fPreviousHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors.append(e.Message()); });
    }
    void TearDown() override
    {
        ++gAnswerGeneration;
        gPendingAnswers = 0;
        SetApplicationExceptionHandler(fPreviousHandler);
        delete Window.data();
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // Changes to the shipped program database, and the program's language.
    virtual void BeforeStart() {}
    virtual QString Language() const { return QStringLiteral("Ru"); }
    // The test model's window, made and its identity read.
    TfrmKV61Test_Main* Open()
    {
        Window = new TfrmKV61Test_Main(nullptr, Info.get());
        SpinUntil([this] { return Window->sb->Panel(2)->Text().endsWith("1.05"); }, 5000);
        return Window;
    }
    // Logs what the emulated relay is written ("W name:bytes") and asked for ("R name"), in order.
    void RecordTraffic(QStringList& Log)
    {
        const TOnEmul set = Info->Client->OnSetEmulData;
        Info->Client->OnSetEmulData = [&Log, set](TMBReg* Reg, TBytes& Data) {
            Log.append("W " + Reg->Name() + ":" +
                       QString::fromLatin1(
                           QByteArray(reinterpret_cast<const char*>(Data.data()), int(Data.size())).toHex(' ')));
            if (set) set(Reg, Data);
        };
        const TOnEmul get = Info->Client->OnGetEmulData;
        Info->Client->OnGetEmulData = [&Log, get](TMBReg* Reg, TBytes& Data) {
            Log.append("R " + Reg->Name());
            if (get) get(Reg, Data);
        };
    }
    // Shows the settings tab as a click on it does, answering the settings password, and waits for the
    // page's first read to show I1.
    TfrmKV61Test_Settings* ShowSettings(TfrmKV61Test_Main* W, const QString& I1 = QStringLiteral("500"))
    {
        AnswerPasswords({"0007"});
        W->Pgc->pgc->TabBar()->setCurrentIndex(W->Pgc->tsSetting->TabIndex());
        auto* page = static_cast<TfrmKV61Test_Settings*>(W->Pgc->GetSettingsPage(false));
        EXPECT_TRUE(SpinUntil([&] { return gPendingAnswers == 0 && !page->IsBusy() && page->I1->Text() == I1; }, 8000))
            << page->I1->Text().toStdString();
        return page;
    }
    static QString Viewed(const std::function<void()>& Action)
    {
        QString seen;
        WhenModal<TBaseTextViewer>([&seen](TBaseTextViewer* v) {
            seen = v->Caption() + "|" + v->meTextViewer->Text().replace("\r\n", "\n");
            v->Close();
        });
        Action();
        return seen;
    }

    std::unique_ptr<TKV61Test_Info> Info;
    QPointer<TfrmKV61Test_Main> Window;
    QStringList Errors;
    TExceptionHandler fPreviousHandler;
    TScopedRecordingMessageBoxes Boxes;
};

} // namespace

TEST_F(KV61DevMainWindow, NamesCaptionsAndFillsItsStatusBarAndMenusFromTheIdentity)
{
    TfrmKV61Test_Main* w = Open();
    EXPECT_EQ(w->Name(), "frmKV61_TEST_Emul");
    EXPECT_EQ(w->Caption(), "KV61-Test - (Эмуляция)");
    EXPECT_EQ(w->sb->Panels()->Count(), 4);
    EXPECT_EQ(w->sb->Panel(0)->Text(), "Спецификация: 2104");
    EXPECT_EQ(w->sb->Panel(1)->Text(), "Серийный №: 01212345");
    EXPECT_EQ(w->sb->Panel(2)->Text(), "Версия ПО CPU: 1.05");
    // Mask 1 touches the type code and the firmware only.
    w->sb->Panel(1)->SetText("x");
    w->sb->Panel(2)->SetText("y");
    w->FillStatusBar(1);
    EXPECT_EQ(w->sb->Panel(1)->Text(), "x");
    EXPECT_EQ(w->sb->Panel(2)->Text(), "Версия ПО CPU: 1.05");
    EXPECT_EQ(w->DevAdres(), 0);
    EXPECT_EQ(w->DevName(), "KV61Test");
    EXPECT_EQ(KV61::setTitleSave, "Сохранить настройки как ...");
    EXPECT_EQ(KV61::setTitleOpen, "Открыть настройки из файла ...");
    EXPECT_EQ(KV61::setFilter, "Уставки (*.set)|*.set");

    TMenuItem* device = w->GetSpecMenuItem();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->Visible());
    auto item = [w](const char* Name) { return w->mmMain->FindItem(QString::fromLatin1(Name)); };
    EXPECT_EQ(item("mmSaveDefUstFromPC")->Caption(), "Сохранить KV61-Test ...");
    EXPECT_FALSE(item("mmSaveDefUstToPC")->Visible());
    EXPECT_TRUE(item("mmLoadDefUstFromPC")->Visible());
    TMenuItem* config = w->GetConfigMenuItem();
    EXPECT_EQ(config->Caption(), "Конфигуратор KV61-Test");
    EXPECT_FALSE(config->Visible());
    QStringList names;
    for (int i = 0; i < config->Count(); ++i)
        names << config->Items(i)->Name();
    EXPECT_EQ(names, (QStringList{"mm_SaveDefUst_FromPC", "mnuEnableDiagramEdit", "mnuLoadDiagram", "mnuSaveDiagram",
                                  "mnuClearDiagram", "mnuSetControlBounds"}));
    config->Items(0)->Click();
    EXPECT_EQ(w->SaveDefUstClicks, 1);
    EXPECT_EQ(item("mnuAssignSpecValue")->Caption(), "Назначить спецификацию ...");
    EXPECT_EQ(item("mnuAssignSpecValue")->Parent(), device);

    // The diagram items: a declined clear asks once; bounds without a current control say so.
    Boxes.Answer({mrNo});
    item("mnuClearDiagram")->Click();
    item("mnuSetControlBounds")->Click();
    ASSERT_EQ(Boxes.Requests().size(), 2u);
    EXPECT_EQ(Boxes.Requests()[0].Caption, "Confirm action");
    EXPECT_EQ(Boxes.Requests()[0].Text, "Are you sure to clear control data?");
    EXPECT_EQ(Boxes.Requests()[1].Text, "Current node control is not detected");

    // A type-code item without a device object fails loudly.
    try {
        w->AssignSpecValueEvent(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "AssignSpecValueEvent: AssignSpecValueFunc failed.\r\nMay be lang entry for ApplyNewSpecValue not found");
    }
    // Chosen in the menu, the error goes to the exception guard.
    item("mnuAssignSpecValue")->SetTag(0);
    item("mnuAssignSpecValue")->Action()->trigger();
    EXPECT_EQ(Errors, QStringList{"AssignSpecValueEvent: AssignSpecValueFunc failed.\r\nMay be lang entry for "
                                  "ApplyNewSpecValue not found"});
}

TEST_F(KV61DevMainWindow, PlacementRecordRestoresOnlyAWholeRecordAndIsWrittenAtClose)
{
    const struct
    {
        const char* Stored;
        QRect Geometry; // empty: unchanged
        bool Maximized;
        bool Error;
    } cases[] = {
        {"44,0,1,-1,-1,-1,-1,10,20,610,420", QRect(10, 20, 600, 400), false, false},
        {"44,0,3,-1,-1,-1,-1,10,20,610,420", QRect(), true, false},
        {"44,0,1,-1,-1,-1,-1,10,20,610", QRect(), false, false},
        {"43,0,1,-1,-1,-1,-1,10,20,610,420", QRect(), false, false},
        {"44,0,1,-1,-1,-1,-1,610,20,10,420", QRect(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        Info->SetMapStorageStrValue("MainForm\\FormSize", c.Stored);
        TfrmKV61Test_Main* w = Open();
        w->setGeometry(200, 200, 300, 300);
        const std::size_t boxes = Boxes.Requests().size();
        w->LoadFormSizeAndState();
        if (!c.Geometry.isEmpty()) EXPECT_EQ(w->geometry(), c.Geometry);
        else if (!c.Maximized) EXPECT_EQ(w->geometry(), QRect(200, 200, 300, 300));
        EXPECT_EQ(w->isMaximized(), c.Maximized);
        EXPECT_EQ(Boxes.Requests().size() - boxes, c.Error ? 1u : 0u);
        if (c.Error) {
            EXPECT_EQ(Boxes.Requests().back().Caption, "Loading Error");
            EXPECT_EQ(Boxes.Requests().back().Text, "Failed to restore placement");
        }
        delete w;
    }
    TfrmKV61Test_Main* w = Open();
    EXPECT_NE(DiagEdit::DiagActionsList(), nullptr) << "made after the placement came back";
    w->setGeometry(10, 20, 600, 400);
    w->DoOnClose();
    EXPECT_EQ(DiagEdit::DiagActionsList(), nullptr) << "saved and freed at close";
    EXPECT_EQ(Info->GetStorageStrValue("MainForm\\FormSize"), "44,0,1,-1,-1,-1,-1,10,20,610,420");
    EXPECT_EQ(w->MainPgc(), nullptr) << "freed at close";
}

TEST_F(KV61DevMainWindow, PasswordMessagesRunTheProcedureOnceEveryKeyWasGranted)
{
    TfrmKV61Test_Main* w = Open();
    int runs = 0;
    const auto post = [w](int Key, int Access) {
        PostMessage(w, WM_KV61_PSWD_CHECK, Key, Access);
        QCoreApplication::processEvents();
    };
    w->CheckPasswordForConfigPages(nullptr, nullptr, 3, [&runs] { ++runs; });
    post(1, 0); // refused: nothing counts
    post(2, 1);
    EXPECT_EQ(runs, 0);
    post(1, 1);
    EXPECT_EQ(runs, 1);

    w->CheckPasswordForConfigPages(nullptr, nullptr, 3, [&runs] { ++runs; });
    post(1, 1);
    post(2, 0);
    EXPECT_EQ(runs, 1);
    post(2, 1);
    EXPECT_EQ(runs, 2);

    // With the pages: each asks its own password, and the procedure runs once.
    AnswerPasswords({"0007", "0005"});
    w->CheckPasswordForConfigPages(w->Pgc->frmSettings, w->Pgc->frmConfig, 3, [&runs] { ++runs; });
    SpinUntil([&] { return runs == 3; }, 8000);
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61DevMainWindow, ExecWithPasswordRunsOnlyAfterAGrantedEntry)
{
    TfrmKV61Test_Main* w = Open();
    int runs = 0;
    // The settings level; an unread password is read, then asked for.
    Info->KVPasswordKey = 1;
    AnswerPasswords({"0007"});
    w->ExecWithPassword([&runs] { ++runs; });
    SpinUntil([&] { return runs > 0; }, 5000);
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 2);

    // Withdrawn: asked at once, then again after the re-read; Escape at both runs nothing. The current
    // key follows whichever page last asked for its password (the log and measurement pages read too), so
    // the settings level is named again.
    Info->KVPasswordKey = 1;
    ASSERT_NE(Info->GetKVPassword(), nullptr);
    Info->GetKVPassword()->SetAccess(false);
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);
    AnswerPasswords({"", ""});
    w->ExecWithPassword([&runs] { ++runs; });
    EXPECT_TRUE(SpinUntil([] { return gPendingAnswers == 0; }, 5000)) << "both dialogs shown";
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);
}

TEST_F(KV61DevMainWindow, TheAccessActionFollowsThePageShownAndVisibleTabsComeFromStorage)
{
    TfrmKV61Test_Main* w = Open();
    TfrmKV61Test_Pgc* pgc = w->Pgc;
    ASSERT_EQ(pgc->pgc->PageCount(), 7);
    EXPECT_EQ(pgc->Name(), "frmMainPgc");
    pgc->pgc->SetActivePage(pgc->tsSetting);
    pgc->RefreshPageControl();
    EXPECT_TRUE(w->actAccess->isEnabled());
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);
    pgc->pgc->SetActivePage(pgc->tsInfo);
    pgc->RefreshPageControl();
    EXPECT_FALSE(w->actAccess->isEnabled());
    EXPECT_TRUE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 2);
    EXPECT_EQ(pgc->GetSettingsPage(false), pgc->frmSettings);
    EXPECT_EQ(pgc->GetConfigPage(false), pgc->frmConfig);

    // A plain panel on the active tab is no family page.
    auto* panel = new TPanel(pgc);
    panel->SetParent(pgc->tsWiring);
    pgc->pgc->SetActivePage(pgc->tsWiring);
    EXPECT_THROW(pgc->GetPasswordObj(), Exception);

    Info->SetMapStorageStrValue("MainForm\\frmMainPgc", "VisibleTabs\n\ttsSetting\n\ttsInfo");
    pgc->LoadVisibleTabs();
    QStringList visible;
    for (int i = 0; i < pgc->pgc->PageCount(); ++i)
        if (pgc->pgc->Pages(i)->TabVisible()) visible << pgc->pgc->Pages(i)->Name();
    EXPECT_EQ(visible, (QStringList{"tsSetting", "tsInfo"}));
    // The hidden tab shown gives way to the first visible one at the next change.
    pgc->RefreshPageControl();
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsSetting);
}

TEST_F(KV61DevMainWindow, ASaveRunningAtATabChangeOrACloseReachesTheRelayAndTheCloseWaitsForIt)
{
    TfrmKV61Test_Main* w = Open();
    w->show();
    TfrmKV61Test_Pgc* pgc = w->Pgc;
    // What the emulated relay is written and asked for, in order, and every emptying of the queue.
    QStringList log;
    int clears = 0;
    RecordTraffic(log);
    QObject listener;
    Info->Client->OnClearWaitQueue.Add(&listener, [&clears](QObject*) { ++clears; });

    TfrmKV61Test_Settings* page = ShowSettings(w);
    ASSERT_FALSE(HasFailure());
    // Two registers changed and saved; the check comes while their writes are still queued.
    const auto save = [page](int I1) {
        page->I1->SetValue(I1);
        page->Mode->SetItemIndex(page->Mode->ItemIndex() == 0 ? 1 : 0);
        ASSERT_TRUE(page->btnSave->Enabled());
        page->btnSave->Click();
        ASSERT_TRUE(page->IsBusy());
    };
    // Both writes, each before the read that checks it.
    const auto writtenAndReadBack = [&log](const QString& I1) {
        const qsizetype i1 = log.indexOf("W SET_I1:" + I1);
        const qsizetype mode = log.indexOf(QRegularExpression("W SET_MODE:.*"));
        return i1 >= 0 && mode >= 0 && log.indexOf("R SET_I1", i1) > i1 && log.indexOf("R SET_MODE", mode) > mode;
    };

    log.clear();
    clears = 0;
    save(600);
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    EXPECT_EQ(clears, 0);
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy() && page->DataSaved(); }, 5000));
    EXPECT_TRUE(writtenAndReadBack("02 58")) << log.join('\n').toStdString();
    EXPECT_EQ(page->I1->Text(), "600");
    // With no save running a tab change drops the queued reads.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
    EXPECT_EQ(clears, 1);
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));

    log.clear();
    save(700);
    w->Close();
    EXPECT_TRUE(w->isVisible()) << "the close waits for the save";
    ASSERT_TRUE(SpinUntil([this] { return Window.isNull(); }, 5000)) << "closed once the save ended";
    EXPECT_TRUE(writtenAndReadBack("02 bc")) << log.join('\n').toStdString();
    EXPECT_TRUE(Boxes.Requests().empty()) << "no save question after the save";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// Closing with a setting changed and not saved asks the save question: "Отмена" keeps the window and the
// change, "Сохранить" writes every changed register and closes once the relay has them, "Не сохранять"
// closes at once and writes nothing.
TEST_F(KV61DevMainWindow, ClosingWithAnUnsavedChangeAsksTheSaveQuestion)
{
    QStringList log;
    const auto closeAnswering = [this](const char* Button) {
        QString question;
        WhenModal<TfrmJumpAllow>([&question, Button](TfrmJumpAllow* f) {
            question = f->lbl->Caption();
            f->findChild<TButton*>(QString::fromLatin1(Button))->Click();
        });
        Window->Close();
        return question;
    };
    const auto writes = [&log] { return log.filter(QRegularExpression("^W ")); };

    TfrmKV61Test_Main* w = Open();
    w->show();
    RecordTraffic(log);
    TfrmKV61Test_Settings* page = ShowSettings(w);
    ASSERT_FALSE(HasFailure());
    page->I1->SetValue(650);
    page->Mode->SetItemIndex(page->Mode->ItemIndex() == 0 ? 1 : 0);
    log.clear();
    EXPECT_EQ(closeAnswering("btnCancel"), "   Вкладка содержит несохраненные данные. Сохранить?");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(page->IsChange());

    closeAnswering("btnSave");
    EXPECT_TRUE(w->isVisible()) << "the close waits for the writes";
    ASSERT_TRUE(SpinUntil([this] { return Window.isNull(); }, 5000)) << log.join('\n').toStdString();
    EXPECT_EQ(writes().size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("W SET_I1:02 8a")) << log.join('\n').toStdString();
    EXPECT_EQ(KV61::LoadStrFromStorage(Info.get(), "frmSettings", "ActiveTabSheet", QChar()), "pgMain");

    // A new window, the change dropped.
    w = Open();
    w->show();
    page = ShowSettings(w, "650");
    ASSERT_FALSE(HasFailure()) << "the save reached the relay";
    page->I1->SetValue(700);
    log.clear();
    closeAnswering("btnNoSave");
    EXPECT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_TRUE(writes().isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// The access button on the settings tab: unlocked with a change not saved, it asks the save question
// first, then withdraws access; locked, it asks for the password.
TEST_F(KV61DevMainWindow, TheAccessButtonAsksBeforeLockingAndAsksThePasswordToUnlock)
{
    TfrmKV61Test_Main* w = Open();
    w->show();
    TfrmKV61Test_Settings* page = ShowSettings(w);
    ASSERT_FALSE(HasFailure());
    TKV61_Password* password = KV61::GetPasswordObjByPage(page, Info.get());
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(password->Access());
    ASSERT_TRUE(w->actAccess->isChecked());

    page->I1->SetValue(650);
    int questions = 0;
    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* f) {
        ++questions;
        f->btnCancel->Click();
    });
    w->actAccess->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(password->Access()) << "kept after Cancel";
    EXPECT_TRUE(w->actAccess->isChecked());

    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* f) {
        ++questions;
        f->btnNoSave->Click();
    });
    w->actAccess->trigger();
    EXPECT_EQ(questions, 2);
    EXPECT_FALSE(password->Access());
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);

    // The password is read again before its dialog.
    AnswerPasswords({"0007"});
    w->actAccess->trigger();
    EXPECT_TRUE(SpinUntil([password] { return gPendingAnswers == 0 && password->Access(); }, 5000));
    EXPECT_TRUE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// The family window alone, without the model's menu, action manager or pages: its menu steps do nothing,
// the action list says there is no action manager, and a page control it does not own is refused.
TEST_F(KV61DevMainWindow, ABareWindowHasNoMenusAndRefusesAPageControlItDoesNotOwn)
{
    TfrmKV61_DevMain bare(nullptr, Info.get());
    EXPECT_NO_THROW(bare.FormCreate());
    EXPECT_EQ(bare.GetSpecMenuItem(), nullptr);
    EXPECT_EQ(bare.GetConfigMenuItem(), nullptr);
    EXPECT_NO_THROW(bare.ReplaceDevNameTokens());
    bare.ShowActionCaptions();
    ASSERT_EQ(Boxes.Requests().size(), 1u);
    EXPECT_EQ(Boxes.Requests()[0].Caption, "Show ActionCaptions");
    EXPECT_EQ(Boxes.Requests()[0].Text, "Failed to get ActionManager!");
    try {
        bare.CreatePageControl(
            [](QObject*, TKV61Common_Info* I, QAction* A) -> TfrmMain61_Pgc* { return new TfrmMain61_Pgc(nullptr, I, A); },
            &bare, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Comp not found: frmMainPgc");
    }
    bare.DoOnClose();
}

TEST_F(KV61DevMainWindow, CaptionListsAreForRussianOnly)
{
    TfrmKV61Test_Main* w = Open();
    // The developer commands come once, however often the window is shown.
    for (int i = 0; i < 2; ++i) {
        w->show();
        w->hide();
    }
    int services = 0;
    for (QAction* a : w->mmMain->MenuBar()->actions())
        if (a->text() == "Service") {
            ++services;
            ASSERT_NE(a->menu(), nullptr);
            EXPECT_EQ(a->menu()->actions().size(), 4) << "a separator and three commands";
        }
    EXPECT_EQ(services, 1);
    const QString menus = Viewed([w] { w->WMSysCommand(2028); });
    EXPECT_TRUE(menus.startsWith("TfrmKV61_DevMain.ShowMenuCaptions|")) << menus.toStdString();
    EXPECT_TRUE(menus.contains("mmSaveDefUstFromPC\tСохранить ~Name ...\t - Visible")) << menus.toStdString();
    EXPECT_TRUE(menus.contains("mmLoadDefUstFromPC\tЗагрузить уставки из ПК\t - Visible"));
    EXPECT_FALSE(menus.contains("Show Menu Captions")) << "the service menu is not the model's";
    const QString tabs = Viewed([w] { w->WMSysCommand(2029); });
    EXPECT_TRUE(tabs.contains("tsSetting\tУставки")) << tabs.toStdString();
    const QString actions = Viewed([w] { w->WMSysCommand(2030); });
    EXPECT_EQ(actions, "TfrmKV61_DevMain.ShowActionCaptions|actAccess\tДоступ");

    ProgLanguage.Ident = "En";
    for (int command : {2028, 2029, 2030})
        w->WMSysCommand(command);
    ASSERT_EQ(Boxes.Requests().size(), 3u);
    EXPECT_EQ(Boxes.Requests()[0].Caption, "Show MenuCaptions");
    EXPECT_EQ(Boxes.Requests()[0].Text, "MenuCaptions are enabled only for Russian language!");
    EXPECT_EQ(Boxes.Requests()[2].Text, "ActionCaptions are enabled only for Russian language!");
    ProgLanguage.Ident = "Ru";
}

TEST_F(KV61DevMainWindow, InformationPageShowsVersionsAndTheDecodedTypeCode)
{
    TfrmKV61Test_Main* w = Open();
    TKV61_frmDevInfo* page = w->Pgc->frmDevInfo;
    w->Pgc->pgc->SetActivePage(w->Pgc->tsInfo);
    w->Pgc->RefreshPageControl();
    EXPECT_EQ(Rows(page->lstPoVer).size(), 2);
    // The page's read tells the window, which shows the type code again.
    w->sb->Panel(0)->SetText("x");
    page->KVUpdate();
    SpinUntil([page] { return Rows(page->lstSpec).size() == 5; }, 5000);
    EXPECT_TRUE(SpinUntil([w] { return w->sb->Panel(0)->Text() == "Спецификация: 2104"; }, 3000));
    EXPECT_EQ(Rows(page->lstSpec),
              (QStringList{"KV61-Test=2104", "Тип=Фидерная", "Ток=1 А", "Вариант=0", "Лишнее="}));
    EXPECT_TRUE(Rows(page->lstPoVer)[0].endsWith("=1.05")) << Rows(page->lstPoVer).join(',').toStdString();
    EXPECT_TRUE(Rows(page->lstPoVer)[1].endsWith("=01212345"));

    page->mnuCopySpecLinesClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Rows(page->lstSpec).join("\r\n"));
    ASSERT_FALSE(Boxes.Requests().empty());
    EXPECT_EQ(Boxes.Requests().back().Caption, "Information");
    EXPECT_EQ(Boxes.Requests().back().Text, "Spec Info is copied");
}

// Under "En" with a status-bar pattern and a tab caption of its own, and without the rows of the emulated
// caption and of the settings-file filter.
class KV61DevMainWindowTexts : public KV61DevMainWindow
{
protected:
    void BeforeStart() override
    {
        // The test's own pattern in place of the shipped one.
        Exec("DELETE FROM Language WHERE FormName = 'TfrmKV61' AND ElementName = 'sbSpecCaption'");
        Exec("INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES "
             "('KV61Forms', 'TfrmKV61', 'sbSpecCaption', 'Value', 'string', 'Спец. {Spec}', 'Spec. {Spec}', ''), "
             "('KV61Forms', 'PageItems', 'tsSetting', 'Caption', 'string', 'Уставки', 'Settings', '')");
        Exec("DELETE FROM Language WHERE (FormName = 'frmMain' AND ElementName = 'EmulCaption') OR "
             "(ElementName = 'DataFlow' AND Name = 'DialogFilter')");
    }
    QString Language() const override { return QStringLiteral("En"); }
};

TEST_F(KV61DevMainWindowTexts, ComeFromTheLanguageRowsOrFallBack)
{
    TfrmKV61Test_Main* w = Open();
    EXPECT_EQ(w->sb->Panel(0)->Text(), "Spec. 2104");
    EXPECT_EQ(w->Pgc->tsSetting->Caption(), "Settings");
    EXPECT_EQ(w->Caption(), "Error");
    EXPECT_EQ(KV61::setFilter, "");
}

TEST(KV61DevInfoDecoding, RowsTakeCaptionsAndCodeMeaningsKeepingExtraOldRows)
{
    const QStringList specs{"[CodeNames]", "0=~Name", "1=Type", "3=Version", "7=Beyond", "[Code1]", "A=Feeder",
                            "[Code3]", "2=Second"};
    const struct
    {
        QStringList Old;
        QStringList Expected;
    } cases[] = {
        {{}, {"Dev=A12", "Type=Feeder", "Version=Second", "Beyond="}},
        {{"a=1", "b=2", "c=3", "d=4", "e=5", "f=6", "g=7"},
         {"Dev=A12", "Type=Feeder", "Version=Second", "Beyond=", "e=5", "f=6", "g=7"}},
        {{"a=1", "b=2", "c=3"}, {"Dev=A12", "Type=Feeder", "Version=Second", "Beyond="}},
    };
    for (const auto& c : cases) {
        TValueListEditor list;
        for (const QString& row : c.Old)
            list.InsertRow(row.section('=', 0, 0), row.section('=', 1), true);
        TKV61_frmDevInfo::DecodeSpecList(specs, &list, "A12", "Dev");
        EXPECT_EQ(Rows(&list), c.Expected);
    }
    // A character its section lacks means "0"; an empty text changes nothing.
    TValueListEditor list;
    TKV61_frmDevInfo::DecodeSpecList(specs, &list, "B12", "Dev");
    EXPECT_EQ(Rows(&list)[1], "Type=0");
    TKV61_frmDevInfo::DecodeSpecList({}, &list, "A12", "Dev");
    EXPECT_EQ(Rows(&list)[1], "Type=0");
}
