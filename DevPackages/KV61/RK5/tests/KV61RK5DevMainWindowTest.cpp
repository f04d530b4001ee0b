// The KV61-RK5 device window on the emulated relay, in a test main window with a work area: its
// construction, caption, name and status bar, menus, activation, password, closing, the descriptor's
// window, and the whole-settings transfers into files and the data folder's model database.

#include "RK5StagePageFixture.h"

#include "ModalDriver.h"
#include "TestExceptions.h"
#include "uBaseInputQuery.h"
#include "uKV61RK5_DevInfo.h"
#include "uKV61RK5_frmSettings.h"
#include "uKV61RK5_frmSubSettingsUst.h"
#include "uKV61_RK5frmInfo.h"
#include "uKVSpinEditRK5.h"
#include "ufrmKV61RK5.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"
#include "uKVMessages.h"
#include "uKVPassword.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolBar>

namespace {

// A main window with a work area and a control bar, recording what device windows tell it.
class TRK5TestMain : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    // The area is a child of this window and its central widget, so it goes, with its subwindows,
    // when the window is destroyed.
    TRK5TestMain()
    {
        Area = new QMdiArea(this);
        setCentralWidget(Area);
        resize(1000, 700);
    }
    // A real QToolBar is reparented and docked here, so it becomes this window's child. Inserted
    // records whatever was passed, toolbar or not, and is used only to compare pointers.
    void InsertToolBar(QWidget* ToolBar) override
    {
        if (auto* bar = qobject_cast<QToolBar*>(ToolBar)) {
            bar->setParent(this);
            addToolBar(bar);
        }
        Inserted = ToolBar;
    }
    // The call is kept as one string, for example "KV61-RK5|1|21431120|1", where the last field is
    // 1 for an emulated relay.
    void SelectDevInList(const QString& DevName, std::uint8_t Adres, const QString& Spec, bool Emul) override
    {
        Selected << QStringLiteral("%1|%2|%3|%4").arg(DevName).arg(Adres).arg(Spec).arg(Emul);
    }
    // The cast relies on the event type alone, so whatever posts this type must post a
    // TUpdateUserInfoEvent. The event is noted and still handed to QMainWindow, as are the others.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO))
            UserInfo << static_cast<TUpdateUserInfoEvent*>(e)->DevObj.data();
        return QMainWindow::event(e);
    }

    QMdiArea* Area;
    QWidget* Inserted = nullptr;
    QStringList Selected;
    QList<QObject*> UserInfo;
};

// The condition is never true, so this spins for the full Ms. It serves checks that something does
// not happen, or lets work already started finish, since there is no state to wait for in either
// case.
void Settle(int Ms)
{
    SpinUntil([] { return false; }, Ms);
}

// Has to be called before the action that opens the dialog, because that action returns only after
// the dialog is closed. An empty Text presses Cancel instead of OK. Text is captured by value
// because the answer runs after this function has returned.
void AnswerPassword(const QString& Text)
{
    WhenModal<TfrmPassword>([Text](TfrmPassword* d) {
        d->edtPassword->SetText(Text);
        if (Text.isEmpty())
            d->btnCancel->Click();
        else
            d->btnOk->Click();
    });
}

} // namespace

class KV61RK5DevMainWindow : public RK5StagePageFixture
{
protected:
    // The application's main window and the file dialog runner are shared by the whole process, so
    // the old values are kept here and put back in TearDown.
    void SetUp() override
    {
        RK5StagePageFixture::SetUp();
        fOldMain = Application()->MainWindow();
        fMain = std::make_unique<TRK5TestMain>();
        Application()->SetMainWindow(fMain.get());
        // File dialogs are answered without being shown: the title is recorded, an empty
        // fDialogFile counts as a cancelled dialog, and otherwise its path is the file chosen.
        fOldRunner = TFileDialog::SetRunner([this](TFileDialog& d) {
            fDialogs << d.Title();
            if (fDialogFile.isEmpty()) return false;
            d.SetFileName(fDialogFile);
            return true;
        });
    }
    void TearDown() override
    {
        // Device windows still open get their close handling first, while the main window they
        // report to exists. Only then is fMain destroyed, which takes the area and its subwindows
        // along, and the base fixture is torn down last.
        for (QMdiSubWindow* sub : fMain->Area->subWindowList())
            if (auto* w = qobject_cast<TfrmKV61RK5*>(sub->widget())) w->DoOnClose();
        fMain.reset();
        Application()->SetMainWindow(fOldMain);
        TFileDialog::SetRunner(fOldRunner);
        // CatchErrors installs a handler that captures this fixture, so it must be removed before
        // the fixture goes.
        SetApplicationExceptionHandler(nullptr);
        RK5StagePageFixture::TearDown();
    }
    // Must run before Open, which uses fInfo by default. A test that needs changed texts in a
    // database writes them before this call.
    void Start(const QString& Lang = QStringLiteral("Ru"))
    {
        StartInfo(Lang);
        KVLib->SetMDIArea(fMain->Area);
        fMain->show();
    }
    // The window in the work area, once the identity read filled its status bar.
    TfrmKV61RK5* Open(QObject* Info = nullptr)
    {
        // The window has no owner of its own. addSubWindow wraps it in a subwindow that takes it
        // over, so tests hold the returned pointer without deleting it.
        auto* w = new TfrmKV61RK5(nullptr, Info ? Info : fInfo.get());
        fMain->Area->addSubWindow(w)->show();
        w->show();
        // The result of the wait is dropped: after three seconds the window is returned whether or
        // not the panel shows this text. Tests with other captions rely on that and check the
        // panels themselves.
        SpinUntil([w] { return w->sb->Panel(2)->Text() == "Версия ПО: 1.36"; }, 3000);
        return w;
    }
    // Shows the settings tab as a click does, answering the password with Text.
    TfrmSettingsRK5* ShowSettings(TfrmKV61RK5* w, const QString& Text = QStringLiteral("0007"))
    {
        // The answer is set up first because changing the tab can open the password dialog inside
        // setCurrentIndex.
        AnswerPassword(Text);
        w->MainPgc()->pgc->TabBar()->setCurrentIndex(w->MainPgc()->tsSetting->TabIndex());
        return w->SettingsWindow();
    }
    // The edit may not exist yet when its page is first shown, so the search is repeated for up to
    // three seconds. The result is null if it never appears, and callers must check it.
    TKVSpinEditRK5* Edit(TfrmKV61RK5* w, const char* Name)
    {
        TKVSpinEditRK5* e = nullptr;
        SpinUntil([&] { return (e = w->findChild<TKVSpinEditRK5*>(QString::fromLatin1(Name))) != nullptr; }, 3000);
        return e;
    }
    // Reads one column of one register from the data folder's copy as upper-case hex, such as "01
    // 2C". A missing row gives "none" and an SQL null gives "NULL", so the two can be told apart.
    // The column name is put into the SQL text because only values can be bound. The database is
    // opened anew for each call, so MakeCopy or another write must have created the copy.
    QByteArray Column(const QString& Reg, const char* Col)
    {
        TSQLiteConnection db;
        db.Open(Copy(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT %1 FROM RegData WHERE RegName = ?").arg(QLatin1String(Col)));
        st.Bind(1, Reg);
        if (!st.Step()) return "none";
        const QVariant v = st.Column(0);
        return v.isNull() ? QByteArray("NULL") : v.toByteArray().toHex(' ').toUpper();
    }
    // The data folder's copy of the model database exists once something was written.
    void MakeCopy() { SetEmul("Meas_Mode", "0000"); }
    QStringList Errors()
    {
        return fErrors;
    }
    void CatchErrors()
    {
        // From here on, exceptions that reach the application's handler are collected as texts
        // instead of being shown, so a test can demand that there were none or exactly one.
        SetApplicationExceptionHandler([this](const Exception& e) { fErrors << e.Message(); });
    }

    std::unique_ptr<TRK5TestMain> fMain;
    QWidget* fOldMain = nullptr;
    TFileDialog::TRunner fOldRunner;
    QString fDialogFile;
    QStringList fDialogs;
    QStringList fErrors;
};

TEST_F(KV61RK5DevMainWindow, BuildsItsPagesCaptionsAndStatusBarAndWiresTheDeviceObject)
{
    Start();
    // A plain QObject is not the device object the window needs, so the constructor must raise
    // instead of building a window around it.
    QObject stranger;
    EXPECT_EQ(ExceptionText([&] { TfrmKV61RK5 w(nullptr, &stranger); }),
              "Объект устройства не является объектом KV61-RK5");

    TfrmKV61RK5* w = Open();
    EXPECT_EQ(w->Name(), "frmKV61_RK5_Emul");
    EXPECT_EQ(w->Caption(), "KV61-RK5 — эмуляция");
    EXPECT_EQ(w->DevName(), "KV61-RK5");
    EXPECT_EQ(w->DevAdres(), 1);
    // A cast to an interface by qobject_cast works only if the class lists it in Q_INTERFACES,
    // which the compiler does not demand. Comparing with the static cast catches a forgotten
    // entry.
    EXPECT_EQ(qobject_cast<IDevFormInfo*>(w), static_cast<IDevFormInfo*>(w));
    EXPECT_EQ(fInfo->DevRootCtl(), w);

    TfrmMainPgc* pgc = w->MainPgc();
    ASSERT_NE(pgc, nullptr);
    EXPECT_FALSE(pgc->tsWiring->TabVisible());
    // Ties each tab to the page member and the exact class expected on it. The class name comes
    // from the meta object, so a page of a base class would not pass.
    const struct
    {
        TTabSheet* Sheet;
        TfrmPage* Page;
        const char* Class;
    } sheets[] = {{pgc->tsConfig, w->frmConfigRK5, "TfrmConfigRK5"},
                  {pgc->tsSetting, w->frmSettingsRK5, "TfrmSettingsRK5"},
                  {pgc->tsMeasurements, w->frmMeasurementRK5, "TfrmMeasurementRK5"},
                  {pgc->tsLog, w->frmpgcLogRK5, "TfrmpgcLogRK5"},
                  {pgc->tsOscil, w->frmOscilRK5, "TfrmKV61_RK5_OscilRead"},
                  {pgc->tsInfo, w->frmInfoDevice, "TKV61_RK5frmInfo"}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.Class);
        ASSERT_NE(s.Page, nullptr);
        EXPECT_STREQ(s.Page->metaObject()->className(), s.Class);
        // Parent and owner differ on purpose: the tab sheet shows the page, while the window owns
        // it.
        EXPECT_EQ(s.Page->Parent(), s.Sheet);
        EXPECT_EQ(s.Page->Owner(), w);
    }
    // Only the settings and the configuration need the password.
    TKVPassword* password = fInfo->KVPassword;
    ASSERT_NE(password, nullptr);
    // Two registered pages, together with the two lookups that must succeed below, leave no room
    // for a third.
    EXPECT_EQ(password->PageCount(), 2);
    EXPECT_GE(password->PageIndex(w->frmSettingsRK5), 0);
    EXPECT_GE(password->PageIndex(w->frmConfigRK5), 0);

    QList<int> widths;
    for (int i = 0; i < w->sb->Panels()->Count(); ++i) widths << w->sb->Panel(i)->Width();
    EXPECT_EQ(widths, (QList<int>{180, 150, 300, 150}));
    EXPECT_EQ(w->sb->Panel(0)->Text(), "Спецификация: 21431120");
    EXPECT_EQ(w->sb->Panel(1)->Text(), "Зав. №: 00000123");
    EXPECT_EQ(w->sb->Panel(2)->Text(), "Версия ПО: 1.36");
}

// After a new type code: the name, the caption pattern and every panel from the item captions; a mask
// of 1 touches panels 0 and 2 only; a list of fewer than three items leaves the missing caption empty.
TEST_F(KV61RK5DevMainWindow, UpdateVisibleItemsRenamesRecaptionsAndRefillsThePanelsOfItsMask)
{
    // Changed before Start so that the window is built with these captions. There are two items
    // and neither ends in a colon, so panel 2 has no caption of its own and shows " 1.36", with
    // only the separating space.
    Run(Model(), "UPDATE Language SET Ru = 'Спецификация|Зав. №' WHERE ElementName = 'sbCaptAr'");
    Start();
    TfrmKV61RK5* w = Open();
    fInfo->SetVirtualSpec("21431150");
    // The new type code does not arrive at once. UpdateVisibleItems would work with the old one if
    // it ran before Spec() changed.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431150"; }));
    w->UpdateVisibleItems(3);
    EXPECT_EQ(w->Name(), "frmKV61_RK5_Emul");
    EXPECT_EQ(w->Caption(), "KV61-RK5 (21431150) — эмуляция");
    EXPECT_EQ(w->sb->Panel(0)->Text(), "Спецификация 21431150");
    EXPECT_EQ(w->sb->Panel(1)->Text(), "Зав. № 00000123");
    EXPECT_EQ(w->sb->Panel(2)->Text(), " 1.36");
    // The panels are overwritten so that a refill can be seen. After the mask of 1, the "x" left
    // in panel 1 proves that it was not touched.
    for (int i = 0; i < 3; ++i) w->sb->Panel(i)->SetText("x");
    w->FillStatusBar(1);
    EXPECT_EQ(w->sb->Panel(0)->Text(), "Спецификация 21431150");
    EXPECT_EQ(w->sb->Panel(1)->Text(), "x");
    EXPECT_EQ(w->sb->Panel(2)->Text(), " 1.36");
}

TEST_F(KV61RK5DevMainWindow, MenusNameTheModelAndTheConfiguratorToggles)
{
    // The program's texts of the type-code entry and of the question after it.
    Run(ProgFile("LangData.db"),
        "INSERT INTO Storage VALUES ('MainProg', 'AssignSpecValue', 'Код исполнения|Введите код исполнения', '', '');"
        "INSERT INTO Storage VALUES ('MainProg', 'ApplyNewSpecValue', "
        "'Спецификация|Закрыть окно устройства, чтобы применить новую спецификацию?', '', '');");
    Start();
    TfrmKV61RK5* w = Open();
    EXPECT_EQ(w->mmDevName->Caption(), "KV61-RK5");
    EXPECT_EQ(w->mmSaveUstToPC->Caption(), "Сохранить все уставки KV61-RK5 на ПК");
    EXPECT_EQ(w->mmLoadUstToKV610->Caption(), "Записать все уставки с ПК в KV61-RK5");
    EXPECT_EQ(w->mmSaveUstAsDefault->Caption(), "Сохранить уставки KV61-RK5 как заводские");
    EXPECT_FALSE(w->mmKalibLog->Visible());
    // The entry is looked up by name in the whole menu, and its parent is checked separately to
    // make sure that it hangs under the device's own item.
    TMenuItem* assign = w->mm->FindItem("mnuAssignSpecValue");
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->Parent(), w->mmDevName);
    EXPECT_EQ(assign->Caption(), "Назначить спецификацию ...");

    EXPECT_EQ(w->actConfiguratorView->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    EXPECT_FALSE(w->mmConfigurator->Visible());
    // The same action shows the configurator menu and hides it again, so it is triggered twice,
    // starting from the hidden state.
    w->actConfiguratorView->trigger();
    EXPECT_TRUE(w->mmConfigurator->Visible());
    w->actConfiguratorView->trigger();
    EXPECT_FALSE(w->mmConfigurator->Visible());

    // A new type code accepted and the question answered Yes: the window closes, after the menu is done.
    TScopedRecordingMessageBoxes boxes;
    // Both answers are prepared before the click: Yes for the question, and the new code for the
    // input dialog. The click runs the two one after the other and returns only when both are
    // closed.
    boxes.Answer({IDYES});
    WhenModal<TfmBaseInputQuery>([](TfmBaseInputQuery* f) {
        f->lbeValue->SetText("21431150");
        f->OKBtn->Click();
    });
    QPointer<TfrmKV61RK5> window(w);
    assign->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    // The window must still be alive right after the click, since the menu item being handled
    // belongs to it. Its deletion follows once control is back in the event loop.
    EXPECT_TRUE(window);
    EXPECT_TRUE(SpinUntil([&] { return window.isNull(); }, 3000));
}

TEST_F(KV61RK5DevMainWindow, ActivationHandsOverTheToolBarAndNeedsTheControlBar)
{
    Start();
    TfrmKV61RK5* w = Open();
    // Called directly, so the test does not depend on the desktop giving the window focus.
    w->FormActivate();
    EXPECT_EQ(fMain->Inserted, w->tbKV61RK5.data());
    EXPECT_EQ(fMain->Selected.last(), "KV61-RK5|1|21431120|1");

    // A bare QMainWindow does not implement the interface the device window asks for, so
    // activation must raise a clear error.
    QMainWindow plain;
    Application()->SetMainWindow(&plain);
    EXPECT_EQ(ExceptionText([&] { w->FormActivate(); }), "Главное окно программы не поддерживает IControlBar");
    // Put back before plain goes out of scope, so the application is not left with a pointer to a
    // destroyed window.
    Application()->SetMainWindow(fMain.get());
}

// The settings tab asks for the password on its first entry, the measurement tab never; "Доступ"
// withdraws the access granted and asks for it again.
TEST_F(KV61RK5DevMainWindow, ThePasswordGuardsTheSettingsAndTheAccessActionFollowsIt)
{
    Start();
    TfrmKV61RK5* w = Open();
    TKVPassword* password = fInfo->KVPassword;
    TfrmMainPgc* pgc = w->MainPgc();
    Settle(150);
    // No password answer is prepared here, because these two tabs must not ask for one. IsFirst
    // still being true shows that the password has not been used yet.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
    Settle(100);
    EXPECT_TRUE(password->IsFirst());

    ShowSettings(w);
    ASSERT_TRUE(SpinUntil([&] { return password->Access(); }, 3000));
    EXPECT_TRUE(w->actAccess->isChecked());
    // The action's picture follows its state: 2 while access is granted, 1 after it is withdrawn.
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 2);
    TKVSpinEditRK5* iWork = Edit(w, "sedtMTZ1_1_I_Work");
    ASSERT_NE(iWork, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return iWork->Text() == "5.00"; }, 3000));
    EXPECT_FALSE(iWork->ReadOnly());

    // Withdrawing access needs no dialog and takes effect at once, so the results are checked
    // without waiting. An edit that is already open becomes read-only too.
    w->actAccess->trigger();
    EXPECT_FALSE(password->Access());
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);
    EXPECT_TRUE(iWork->ReadOnly());

    // The same action now has to ask, so the answer is prepared before it is triggered.
    AnswerPassword("0007");
    w->actAccess->trigger();
    EXPECT_TRUE(SpinUntil([&] { return password->Access() && w->actAccess->isChecked(); }, 3000));
    EXPECT_FALSE(iWork->ReadOnly());
}

// A changed value keeps the window on "Отмена"; a close drops the pending requests before the pages go,
// and the surviving device object reads its identity without the window.
TEST_F(KV61RK5DevMainWindow, ClosingAsksAboutChangesAndLeavesTheDeviceObjectUnwired)
{
    Start();
    TfrmKV61RK5* w = Open();
    ShowSettings(w);
    TKVSpinEditRK5* tWork = Edit(w, "sedtMTZ1_1_T_Work");
    ASSERT_NE(tWork, nullptr);
    // Waits for the value read from the relay and for access. A value set earlier could be
    // overwritten by the reading that was still to come.
    ASSERT_TRUE(SpinUntil([&] { return tWork->Text() == "1.00" && fInfo->KVPassword->Access(); }, 3000));
    tWork->SetValue(2.5);
    QPointer<TfrmKV61RK5> window(w);
    // Cancel in the question about unsaved changes must stop the close. The pause after it gives a
    // deferred deletion time to show itself before the window is checked.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* d) { d->btnCancel->Click(); });
    w->close();
    Settle(100);
    ASSERT_TRUE(window);
    EXPECT_TRUE(w->isVisible());

    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* d) { d->btnNoSave->Click(); });
    w->close();
    ASSERT_TRUE(SpinUntil([&] { return window.isNull(); }, 3000));
    // The device object outlives the window, so the handlers the window had set on it must be
    // gone. One left behind would be called with the window already destroyed.
    EXPECT_EQ(fInfo->DevRootCtl(), nullptr);
    EXPECT_TRUE(fInfo->OnLetterReadAllRegs.isEmpty());
    EXPECT_FALSE(bool(fInfo->GetClient()->OnWorkStart));
    int reads = 0;
    // A fresh handler counts the identity readings, which must still complete with no window
    // attached.
    fInfo->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { ++reads; }));
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return reads > 0; }));
    // With no window to pass it on, the main window must record nothing, even after time for a
    // posted event to arrive.
    fInfo->UpdateUserInfo();
    Settle(50);
    EXPECT_TRUE(fMain->UserInfo.isEmpty());
    EXPECT_TRUE(fMain->Area->subWindowList().isEmpty());

    // The access granted stays with the device object: a new window starts with it.
    TfrmKV61RK5* again = Open();
    // The password object belongs to fInfo, not to the window, so the second window shows the
    // granted access without asking again.
    EXPECT_TRUE(again->actAccess->isChecked());
    EXPECT_TRUE(again->frmSettingsRK5->Access());
}

// Message 2054 of a real relay's object: the caption again and one message with the object to the main
// window; none once the window has gone.
TEST_F(KV61RK5DevMainWindow, ARealRelaysUserInfoMessageReachesTheMainWindowOnce)
{
    Start();
    // Keeps a message about the unanswered line from opening a real box and stopping the test.
    TScopedRecordingMessageBoxes boxes; // the closed line answers nothing
    // Lives on the stack and is used by the window, which is why the window is closed and its
    // deletion awaited before this scope ends.
    TKV61RK5_Info real;
    real.SetEmul(false);
    real.SetAdres(5);
    auto* w = new TfrmKV61RK5(nullptr, &real);
    fMain->Area->addSubWindow(w)->show();
    // A real relay's window is named by its address, here 5, while the emulated one has a fixed
    // name. That keeps the windows of several relays apart.
    EXPECT_EQ(w->Name(), "frmKV61_RK5_5");
    EXPECT_TRUE(w->Caption().startsWith("5. KV61-RK5_")) << w->Caption().toStdString();
    real.UpdateUserInfo();
    // Posted: on a loaded machine it may take longer than one short settle to arrive.
    ASSERT_TRUE(SpinUntil([&] { return !fMain->UserInfo.isEmpty(); }, 3000));
    // The message has already arrived. The extra pause is there to catch a second one, which the
    // count of 1 would then reveal.
    Settle(50);
    ASSERT_EQ(fMain->UserInfo.size(), 1);
    EXPECT_EQ(fMain->UserInfo[0], &real);
    QPointer<TfrmKV61RK5> window(w);
    w->close();
    ASSERT_TRUE(SpinUntil([&] { return window.isNull(); }, 3000));
    real.UpdateUserInfo();
    Settle(50);
    EXPECT_EQ(fMain->UserInfo.size(), 1);
}

TEST_F(KV61RK5DevMainWindow, TheEmulatedRelayHasOneWindowAndRealRelaysOneEach)
{
    Start();
    TKV61RK5_DevInfo emul;
    emul.SetEmul(true);
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, fInfo.get());
    ASSERT_TRUE(first);
    fMain->Area->addSubWindow(first)->show();
    // While the first emulated window is open, asking for another returns the same one. After it
    // is closed and deleted, the next request builds a new window instead of returning the old
    // pointer.
    EXPECT_EQ(emul.CreateDevForm(nullptr, fInfo.get()), first.data());
    first->close();
    ASSERT_TRUE(SpinUntil([&] { return first.isNull(); }, 3000));
    QPointer<QWidget> second = emul.CreateDevForm(nullptr, fInfo.get());
    EXPECT_TRUE(second);
    // This window was never added to the area, so nothing else would delete it.
    delete second.data();

    TScopedRecordingMessageBoxes boxes;
    TKV61RK5_DevInfo realDesc;
    // The device objects are declared before their windows. Locals are destroyed in reverse order,
    // so each window goes while the object it uses still exists.
    std::unique_ptr<QObject> at3(realDesc.CreateDevInfo(3)), at5(realDesc.CreateDevInfo(5));
    std::unique_ptr<QWidget> w3(realDesc.CreateDevForm(nullptr, at3.get()));
    std::unique_ptr<QWidget> w5(realDesc.CreateDevForm(nullptr, at5.get()));
    EXPECT_NE(w3.get(), w5.get());
    EXPECT_EQ(w3->objectName(), "frmKV61_RK5_3");
    EXPECT_EQ(w5->objectName(), "frmKV61_RK5_5");
}

// Save to a file, change a value in it, write it back after the password; a refused password writes
// nothing.
TEST_F(KV61RK5DevMainWindow, TheWholeSettingsGoToAFileAndBackAfterThePassword)
{
    Start();
    TfrmKV61RK5* w = Open();
    // The runner from SetUp returns this path for both the save and the later load. The folder is
    // created first because the save has to write into it.
    fDialogFile = fData.filePath("folder/rk5.ust");
    QDir().mkpath(fData.filePath("folder"));
    w->mmSaveUstToPCClick();
    QFile file(fDialogFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The byte order mark is removed so that the first line compares as plain text. Lines end in
    // CR LF.
    QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split("\r\n", Qt::SkipEmptyParts);
    file.close();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "KV61-RK5");
    // The file holds the low byte first: $6400 is 0x0064, or 100, which the edit shows as 1.00.
    // The database keeps the high byte first.
    EXPECT_TRUE(lines.contains("MTZ1_1_T_Work=$6400"));
    EXPECT_TRUE(lines.contains("CONFIG_KTT1=$C800"));
    for (const QString& l : lines) EXPECT_FALSE(l.startsWith("INFO_") || l.startsWith("SET_PSWD")) << l.toStdString();
    TSQLiteConnection model;
    model.Open(Model(), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement count(model, "SELECT COUNT(*) FROM RegData WHERE DevUst = 1");
    ASSERT_TRUE(count.Step());
    // The line count without the heading must equal the number of registers marked DevUst in the
    // model, so none is missing or doubled.
    EXPECT_EQ(lines.size() - 1, count.Column(0).toInt());
    // The folder of the chosen file is remembered for the next dialog, without the file name.
    EXPECT_EQ(KV61RK5_ModBusMap->GetStorageStrValue("DataFlow\\UstToFile"), fData.filePath("folder"));

    // The value becomes 0x00FA, or 250, so a successful write can be told from the value that was
    // there before. It is found in the emulated data below as "00 FA".
    lines.replaceInStrings("MTZ1_1_T_Work=$6400", "MTZ1_1_T_Work=$FA00");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join("\r\n").toUtf8() + "\r\n");
    file.close();

    // Earlier writes are forgotten, so the list shows only what the load does.
    fWrites.clear();
    // An empty text makes the helper press Cancel, and the load must then end without a single
    // write.
    AnswerPassword(QString());
    w->mmLoadUstToKV610Click();
    Settle(300);
    EXPECT_TRUE(fWrites.isEmpty()) << fWrites.join(',').toStdString();

    AnswerPassword("0007");
    w->mmLoadUstToKV610Click();
    ASSERT_TRUE(SpinUntil([&] { return fWrites.contains("MTZ1_1_T_Work"); }, 5000));
    // The awaited register may be written before others in the file. The pause lets the rest
    // finish before the database is read.
    Settle(200);
    EXPECT_EQ(Column("MTZ1_1_T_Work", "EmulData"), "00 FA");
}

TEST_F(KV61RK5DevMainWindow, FactorySettingsNeedThePasswordTheQuestionAndTheirStoredLines)
{
    Start();
    TfrmKV61RK5* w = Open();
    CatchErrors();
    TScopedRecordingMessageBoxes boxes;
    // The password is accepted but the question is answered No, so nothing may be written: both
    // are needed.
    boxes.Answer({IDNO});
    AnswerPassword("0007");
    w->mmDefaultUstToDevClick();
    ASSERT_TRUE(SpinUntil([&] { return boxes.Requests().size() == 1; }, 3000));
    Settle(100);
    EXPECT_TRUE(fWrites.isEmpty());

    // No password answer is prepared this time, since access was granted in the first attempt.
    // Only the question comes up again.
    boxes.Answer({IDYES});
    w->mmDefaultUstToDevClick();
    ASSERT_TRUE(SpinUntil([&] { return fWrites.contains("MTZ1_1_T_Work"); }, 5000));
    Settle(200);
    EXPECT_TRUE(w->IsConfigAccepted);
    EXPECT_EQ(Column("MTZ1_1_T_Work", "EmulData"), "01 2C");
    EXPECT_EQ(Column("MTZ1_1_I_Work", "EmulData"), "01 F4");
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();

    // Every rated-value digit of the type code has its factory settings.
    for (const char* spec : {"21431110", "21431150"}) {
        SCOPED_TRACE(spec);
        fInfo->SetVirtualSpec(spec);
        ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == spec; }));
        // The register is moved off its factory value first. Otherwise 01 2C from the previous
        // round would pass even if nothing had been written.
        SetEmul("MTZ1_1_T_Work", "0064");
        fWrites.clear();
        boxes.Answer({IDYES});
        w->mmDefaultUstToDevClick();
        ASSERT_TRUE(SpinUntil([&] { return fWrites.contains("MTZ1_1_T_Work"); }, 5000));
        Settle(200);
        EXPECT_EQ(Column("MTZ1_1_T_Work", "EmulData"), "01 2C");
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    }

    // A type code whose factory settings the model does not keep: nothing is written.
    fInfo->SetVirtualSpec("21431190");
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431190"; }));
    // Cleared so that the previous round's writes do not hide the check that this one wrote
    // nothing.
    fWrites.clear();
    boxes.Answer({IDYES});
    w->mmDefaultUstToDevClick();
    ASSERT_TRUE(SpinUntil([&] { return !Errors().isEmpty(); }, 3000));
    // The whole list is compared, so exactly one error is expected, and it must come from this
    // last attempt.
    EXPECT_EQ(Errors(), QStringList{"Error: Default settings were not found in DB"});
    EXPECT_TRUE(fWrites.isEmpty());

    // The key ends in the seventh character of the type code: 2 for 21431120 and 5 for 2143115. A
    // code of six characters or none has no such digit and gives an empty key.
    const struct
    {
        const char* Spec;
        const char* Key;
    } keys[] = {{"21431120", "DefConfig_DevUst\\setDefValues_2"}, {"2143115", "DefConfig_DevUst\\setDefValues_5"},
                {"214311", ""}, {"", ""}};
    for (const auto& k : keys)
        EXPECT_EQ(TfrmKV61RK5::DefaultSettingsKey("DevUst", "setDefValues", k.Spec), k.Key) << k.Spec;
}

// The configurator's copies take the relay's bytes, never its password.
TEST_F(KV61RK5DevMainWindow, TheConfiguratorCopiesTheSettingsButNotThePassword)
{
    Start();
    TfrmKV61RK5* w = Open();
    TMBClient* client = fInfo->GetClient();
    // The original handler is kept and called first, so other registers answer as before and only
    // the password is replaced. It is captured by value, because the member it came from is
    // overwritten next.
    auto fetch = client->OnGetEmulData;
    // The relay answers its own password, not the emulated one.
    client->OnGetEmulData = [fetch](TMBReg* Reg, TBytes& Bytes) {
        fetch(Reg, Bytes);
        if (Reg->Name() == "SET_PSWD") Bytes = TBytes::fromHex("000004D2");
    };
    SetEmul("MTZ2_1_I_Work", "0123");
    w->mmSaveUstAsDefaultClick();
    EXPECT_EQ(Column("MTZ2_1_I_Work", "DevUstData"), "01 23");
    // The password column stays null although the relay did answer with a value, while the
    // ordinary setting above is copied.
    EXPECT_EQ(Column("SET_PSWD", "DevUstData"), "NULL");
    // Copies in the other direction, into the emulated data. The emulated password must keep its
    // own value there instead of taking the one the relay answered.
    w->mmDevDataToEmulClick();
    EXPECT_EQ(Column("SET_PSWD", "EmulData"), "00 00 00 07");
    EXPECT_EQ(Column("INFO_COD", "EmulData"), "32 31 34 33 31 31 32 30");
}

#include "KV61RK5DevMainWindowTest.moc"
