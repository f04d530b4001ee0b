// End to end with the shipped KV61-RK5 package: its device window opened from the emulated-device list
// and, over a pty, from a scan of the relay simulator at address 5. The window captions itself from the
// relay's identity, asks for the relay's password on the settings tab, and a stage time saved there
// reaches the relay (the data folder's model copy in emulation) and reads back.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "FaultyLineSave.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"
#include "uKVMessages.h"
#include "uKVPassword.h"

#include <QDirIterator>
#include <QTabBar>

using namespace scantest;

namespace KV61RK5WindowTest_impl {

// Counts the events of one type an object gets.
class TEventCounter : public QObject
{
public:
    explicit TEventCounter(QEvent::Type Type) : fType(Type) {}
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == fType) ++Count;
        return QObject::eventFilter(Watched, Event);
    }

private:
    QEvent::Type fType;
};

class KV61RK5Window : public ModelPackagesEmulation
{
protected:
    void SetUp() override
    {
        ModelPackagesEmulation::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        QFile::setPermissions(fProg.filePath(QStringLiteral("KV610Forms.db")), QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }
    static TStatusBar* Bar(QWidget* Window) { return Window->findChild<TStatusBar*>(QStringLiteral("sb")); }
    static QString Panel(QWidget* Window, int i)
    {
        TStatusBar* sb = Bar(Window);
        return sb && sb->Panel(i) ? sb->Panel(i)->Text() : QString();
    }
    // Shows the settings tab as a click does, answering the password.
    static void ShowSettings(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        ASSERT_NE(pgc, nullptr);
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0007"));
            d->btnOk->Click();
        });
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
    }
    // Shows the configuration tab as a click does, answering the password, then the page on Sheet.
    static void ShowConfig(QWidget* Window, const char* Sheet)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        ASSERT_NE(pgc, nullptr);
        // On a busy machine the password dialog may come late: the answer waits for it up to ten seconds
        // rather than leave a dialog that nobody closes.
        WhenModal<TfrmPassword>(
            [](TfrmPassword* d) {
                d->edtPassword->SetText(QStringLiteral("0007"));
                d->btnOk->Click();
            },
            1000);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsConfig->TabIndex());
        TfrmPageControl* config = nullptr;
        ASSERT_TRUE(WaitFor(5000, [&] {
            config = Window->findChild<TfrmPageControl*>(QStringLiteral("frmConfigRK5"));
            return config && Window->findChild<TTabSheet*>(QString::fromLatin1(Sheet));
        }));
        auto* ts = Window->findChild<TTabSheet*>(QString::fromLatin1(Sheet));
        config->pgc->TabBar()->setCurrentIndex(ts->TabIndex());
    }
    // The configuration tabs shown, in order.
    static QStringList ConfigTabs(QWidget* Window)
    {
        QStringList tabs;
        auto* config = Window->findChild<TfrmPageControl*>(QStringLiteral("frmConfigRK5"));
        if (!config) return tabs;
        for (int i = 0; i < config->pgc->PageCount(); ++i)
            if (config->pgc->Pages(i)->TabVisible()) tabs << config->pgc->Pages(i)->objectName();
        return tabs;
    }
    static TComboBox* Combo(QWidget* Window, const char* Name)
    {
        return Window->findChild<TComboBox*>(QString::fromLatin1(Name));
    }
    // Chooses an item as the user does; the change event follows.
    static void Choose(QWidget* Window, const char* Name, int Item)
    {
        TComboBox* cb = Combo(Window, Name);
        ASSERT_NE(cb, nullptr) << Name;
        cb->SetItemIndex(Item);
        if (cb->OnChange().Assigned()) cb->OnChange()(cb);
    }
    static TKVSpinEdit* Edit(QWidget* Window, const char* Name)
    {
        return Window->findChild<TKVSpinEdit*>(QString::fromLatin1(Name));
    }
    static QString Text(QWidget* Window, const char* Name)
    {
        TKVSpinEdit* e = Edit(Window, Name);
        return e ? e->Text() : QString();
    }
    // Edits the first group's MTZ 1 time and saves the page.
    static void SaveTWork(QWidget* Window, double Value)
    {
        auto* page = Window->findChild<TPnlFrame*>(QStringLiteral("frameMTZ1_1"));
        ASSERT_NE(page, nullptr);
        TKVSpinEdit* t = Edit(Window, "sedtMTZ1_1_T_Work");
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->ReadOnly());
        t->SetValue(Value);
        ASSERT_TRUE(page->btnSave->Enabled());
        page->btnSave->Click();
        ASSERT_TRUE(WaitFor(5000, [page] { return !page->btnSave->Enabled(); }));
    }
    static QString TabCaption(QWidget* Window, const char* Sheet)
    {
        auto* ts = Window->findChild<TTabSheet*>(QString::fromLatin1(Sheet));
        return ts ? ts->Caption() : QString();
    }
    // The main window wide enough for the device window, once the reads have let the window go.
    void Grab(QWidget* Window, const QString& File)
    {
        Main()->resize(1120, 620);
        WaitFor(3000, [Window] { return Window->isEnabled(); });
        KeepGrab(Main(), File);
    }
    QByteArray EmulData(const QString& Reg)
    {
        QDirIterator copies(fData.path(), {QStringLiteral("KV61_RK5.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return "no copy";
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
        st.Bind(1, Reg);
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    // The relay simulator at address 5 on a copy of the shipped model database.
    void StartRelay(const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_RK5.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Extra);
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    // The relay's window, opened from the scan list once its status bar shows the identity.
    QPointer<QWidget> OpenScanned()
    {
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (Windows().size() != 1) return nullptr;
        QPointer<QWidget> window = Windows()[0];
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); });
        return window;
    }

    TPtyModbusSlave fSlave;
};

} // namespace KV61RK5WindowTest_impl

using namespace KV61RK5WindowTest_impl;

TEST_F(KV61RK5Window, OpensFromTheEmulatedListAndSavesAStageTimeAfterThePassword)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    EXPECT_STREQ(window->metaObject()->className(), "TfrmKV61RK5");
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }))
        << Panel(window, 2).toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KV61-RK5 — эмуляция"));
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 21431120"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. №: 00000123"));

    ShowSettings(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Text(window, "sedtMTZ1_1_I_Work") == QStringLiteral("5.00"); }))
        << Text(window, "sedtMTZ1_1_I_Work").toStdString();
    ASSERT_TRUE(WaitFor(3000, [&] { return Edit(window, "sedtMTZ1_1_T_Work") && !Edit(window, "sedtMTZ1_1_T_Work")->ReadOnly(); }));
    EXPECT_EQ(TabCaption(window, "tsMTZ1"), QStringLiteral("МТЗ 1"));
    Grab(window, QStringLiteral("rk5-emul.png"));

    SaveTWork(window, 2.5);
    EXPECT_EQ(EmulData(QStringLiteral("MTZ1_1_T_Work")), "00 FA");
    Edit(window, "sedtMTZ1_1_T_Work")->SetValue(1.0);
    window->findChild<TPnlFrame*>(QStringLiteral("frameMTZ1_1"))->KVUpdate();
    EXPECT_TRUE(WaitFor(5000, [&] { return Text(window, "sedtMTZ1_1_T_Work") == QStringLiteral("2.50"); }))
        << Text(window, "sedtMTZ1_1_T_Work").toStdString();
    CloseWindow(window);
}

// The emulated list refreshed with the window open takes back only its own listeners: the window's status
// bar still follows what the relay's object reads.
TEST_F(KV61RK5Window, AListRefreshLeavesTheWindowFollowingTheRelay)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    TfrmVirtualList* list = Main()->VirtualList();
    list->LoadDevItems();
    ASSERT_EQ(Windows().size(), 1);
    Bar(window)->Panel(2)->SetText(QString());
    int row = -1;
    for (int i = 0; i < list->List()->count(); ++i)
        if (list->List()->item(i)->text() == u"KV61-RK5") row = i;
    int id = -1;
    ASSERT_TRUE(row >= 0 && EmulTypeList->FindDevInfo(list->EntryInfo(row), id));
    auto* info = qobject_cast<IDevGlobalInfo*>(EmulTypeList->CreateDevObject(id, 0));
    ASSERT_NE(info, nullptr);
    info->GetAdditionalReg();
    EXPECT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }))
        << Panel(window, 2).toStdString();
    CloseWindow(window);
}

TEST_F(KV61RK5Window, OverTheLineCaptionsFromTheIdentityAndWritesOneStageRegister)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV61_RK5_5"));
    EXPECT_TRUE(WaitFor(3000, [&] { return window->windowTitle() == QStringLiteral("5. KV61-RK5_21431120_Ф-12_Б-3"); }))
        << window->windowTitle().toStdString();
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 21431120"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. №: 00000123"));

    ShowSettings(window);
    ASSERT_TRUE(WaitFor(8000, [&] { return Text(window, "sedtMTZ1_1_I_Work") == QStringLiteral("5.00"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    ASSERT_TRUE(WaitFor(3000, [&] { return !Edit(window, "sedtMTZ1_1_T_Work")->ReadOnly(); }));
    // The reads of the tabs shown end first.
    WaitFor(500, [] { return false; });
    Grab(window, QStringLiteral("rk5-pty.png"));
    const qsizetype before = fSlave.RelaySimRequests().size();
    SaveTWork(window, 2.5);
    ASSERT_TRUE(WaitFor(3000, [&] { return Text(window, "sedtMTZ1_1_T_Work") == QStringLiteral("2.50"); }));
    QStringList writes;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("05 10"))) writes << r;
    ASSERT_EQ(writes.size(), 5) << writes.join('\n').toStdString();
    EXPECT_EQ(writes[4], QStringLiteral("05 10 10 03 00 01 02 00 FA 05 21"));
    CloseWindow(window);
}

// Every value of the first group's MTZ 1 page changed and saved over a line that spoils one write reply in five
// (lost, with a broken CRC, or later than the wait for it): what the page shows as saved is the relay's, and the
// same seed gives the same outcome.
TEST_F(KV61RK5Window, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    faultyline::ForEachFaultTwice([&](const QStringList& Options, QStringList& Changed) {
        QFile::remove(fData.filePath(QStringLiteral("relay.db")));
        StartRelay(Options);
        if (HasFatalFailure()) return;
        const qsizetype start = fSlave.RelaySimRequests().size();
        ScanAddress(fSlave.MasterPath(), 5);
        ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
        QPointer<QWidget> window = OpenScanned();
        ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(ShowSettings(window));
        ASSERT_TRUE(WaitFor(8000, [&] {
            return Text(window, "sedtMTZ1_1_I_Work") == QStringLiteral("5.00") &&
                   !Edit(window, "sedtMTZ1_1_T_Work")->ReadOnly();
        })) << fSlave.RelaySimLog().join('\n').toStdString();
        auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frameMTZ1_1"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(WaitFor(5000, [&] { return page->DBLetter->Client()->CountPendingTransactions() == 0; }));
        ASSERT_NO_FATAL_FAILURE(faultyline::SaveAndCheck(
            page, page->DBLetter, page->btnSave, fSlave, start,
            [&](qsizetype Before) {
                bool wrote = false;
                for (const QString& r : fSlave.RelaySimRequests().mid(Before))
                    wrote = wrote || r.startsWith(QStringLiteral("05 10"));
                return wrote && page->DBLetter->Client()->CountPendingTransactions() == 0;
            },
            3, 2, Changed));
        // Values the relay did not confirm are still changes: closing asks, and they are dropped.
        if (!Changed.isEmpty()) WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); });
        CloseWindow(window);
        KVLib->RTUConnection()->Close();
        fSlave.Stop();
    });
}

// The password read is still on the line when the window closes: its reply must not reach the window.
TEST_F(KV61RK5Window, AWindowClosedBeforeThePasswordReplyWritesNothing)
{
    StartRelay({QStringLiteral("--delay"), QStringLiteral("500")});
    Main();
    TfrmScan* frame = MainScan->ScanFrame();
    frame->edtMax->setValue(5);
    frame->edtMin->setValue(5);
    TMBRTUConnection* con = KVLib->RTUConnection();
    TComSet set = con->ComSettings();
    set.Name = fSlave.MasterPath();
    set.Speed = br115200;
    set.MaxRetries = 1;
    set.ReceiveTimeout = 2000;
    con->SetComSettings(set);
    Main()->ComPortExecute();
    ASSERT_TRUE(con->Active());
    frame->btnScan->click();
    ASSERT_TRUE(WaitFor(20000, [] { return !MainScan->Scanning(); }));
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    WaitFor(1500, [] { return false; });

    const qsizetype before = fSlave.RelaySimRequests().size();
    // "Записать все уставки с ПК в ..." starts with the password read.
    auto* item = window->findChild<TMenuItem*>(QStringLiteral("mmLoadUstToKV610"));
    ASSERT_NE(item, nullptr);
    item->Click();
    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
    WaitFor(1500, [] { return false; });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        EXPECT_FALSE(r.startsWith(QStringLiteral("05 10"))) << r.toStdString();
}

// The configuration tab of the emulated relay: ten tabs; the inputs page locks DI5's options when its
// option 4 is set, and the save lands in the data folder's copy.
TEST_F(KV61RK5Window, ConfigurationTabFromTheEmulatedListLocksAndSavesTheInputOptions)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    ShowConfig(window, "tsBasic");
    ASSERT_TRUE(WaitFor(5000, [&] { return Text(window, "sedtCONFIG_KTT1") == QStringLiteral("200"); }))
        << Text(window, "sedtCONFIG_KTT1").toStdString();
    EXPECT_EQ(ConfigTabs(window), (QStringList{"tsBasic", "tsDI", "tsKL", "tsDT", "tsNCEVO", "tsZOCH", "tsSignal",
                                               "tsOMP", "tsStationFider", "tsOscilParams"}));
    EXPECT_EQ(TabCaption(window, "tsDI"), QStringLiteral("Входы DI"));
    Grab(window, QStringLiteral("rk5-config.png"));

    ShowConfig(window, "tsDI");
    ASSERT_TRUE(WaitFor(5000, [&] { return Combo(window, "cbBitDI5_Options4") != nullptr; }));
    ASSERT_TRUE(WaitFor(3000, [&] { return Combo(window, "cbBitDI5_Options4")->ItemIndex() == 0; }));
    Choose(window, "cbBitDI5_Options1", 1);
    Choose(window, "cbBitDI5_Options4", 1);
    EXPECT_FALSE(Combo(window, "cbBitDI5_Options1")->Enabled());
    EXPECT_EQ(Combo(window, "cbBitDI5_Options1")->ItemIndex(), 0);
    auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigDIRK5"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->btnSave->Enabled());
    Grab(window, QStringLiteral("rk5-config-di.png"));
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [page] { return !page->btnSave->Enabled(); }));
    EXPECT_EQ(EmulData(QStringLiteral("DI5_Options")), "00 10");
    EXPECT_FALSE(Combo(window, "cbBitDI5_Options1")->Enabled());
    CloseWindow(window);
}

// Over the line: the inputs page reads its 59 adjacent registers in one request, a DI5 option goes as one
// structure word after the relay-action words, and the station page hands the names to the window.
TEST_F(KV61RK5Window, OverTheLineTheInputsPageReadsInOneRequestAndWritesTheOptionWord)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    ShowConfig(window, "tsDI");
    ASSERT_TRUE(WaitFor(8000, [&] { return fSlave.RelaySimRequests().contains(QStringLiteral("05 03 00 69 00 3B D5 81")); }))
        << fSlave.RelaySimRequests().join('\n').toStdString();
    auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigDIRK5"));
    ASSERT_NE(page, nullptr);
    // Access comes with the relay's password reply.
    ASSERT_TRUE(WaitFor(8000, [&] {
        auto* cb = window->findChild<TJvComboBox*>(QStringLiteral("cbBitDI5_Options1"));
        return cb && !cb->ReadOnly() && window->isEnabled();
    }));
    WaitFor(500, [] { return false; });
    Grab(window, QStringLiteral("rk5-config-pty.png"));
    const qsizetype before = fSlave.RelaySimRequests().size();
    Choose(window, "cbBitDI5_Options1", 1);
    ASSERT_TRUE(page->btnSave->Enabled()) << Combo(window, "cbBitDI5_Options1")->ItemIndex();
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(8000, [page] { return !page->btnSave->Enabled(); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    QStringList writes;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("05 10"))) writes << r;
    ASSERT_EQ(writes.size(), 15) << writes.join('\n').toStdString();
    EXPECT_EQ(writes[14], QStringLiteral("05 10 00 74 00 01 02 00 02 1F E5"));

    // The station page's read posts the names to the window, which passes them to the device list.
    TEventCounter userInfo{QEvent::Type(WM_UPDATE_USER_INFO)};
    window->installEventFilter(&userInfo);
    ShowConfig(window, "tsStationFider");
    ASSERT_TRUE(WaitFor(8000, [&] {
        return fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("05 03 00 10 00 10 44 47"));
    })) << fSlave.RelaySimRequests().join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return userInfo.Count == 1; })) << userInfo.Count;
    window->removeEventFilter(&userInfo);
    CloseWindow(window);
}

// The package's library goes with the program and is loaded again when the program starts again in the
// same process: the inputs page of the relay opened then is bound to its registers as the first one was,
// shows the relay's options and has nothing to save.
TEST_F(KV61RK5Window, TheInputsPageAfterThePackageIsLoadedAgainShowsTheRelaysOptions)
{
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "window " << pass);
        QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
        ASSERT_TRUE(window);
        ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
        ShowConfig(window, "tsDI");
        ASSERT_TRUE(WaitFor(5000, [&] { return Combo(window, "cbLstDI5_Options8") != nullptr; }));
        ASSERT_TRUE(WaitFor(3000, [&] {
            return Combo(window, "cbBitDI5_Options4")->ItemIndex() == 0 &&
                   Combo(window, "cbLstDI5_Options8")->ItemIndex() == 0 &&
                   Combo(window, "cbBitDI16_Options15")->ItemIndex() == 0;
        })) << Combo(window, "cbBitDI5_Options4")->ItemIndex();
        auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigDIRK5"));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->btnSave->Enabled());
        CloseWindow(window);
        if (pass == 1) {
            delete fMain.data();
            DoneMainProgram();
            InitMainProgram();
        }
    }
}
