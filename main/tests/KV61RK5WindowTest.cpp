// End to end with the shipped KV61-RK5 package: its device window opened from the emulated-device list
// and, over a pty, from a scan of the relay simulator at address 5. The window captions itself from the
// relay's identity, asks for the relay's password on the settings tab, and a stage time saved there
// reaches the relay (the data folder's model copy in emulation) and reads back.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"

#include <QDirIterator>
#include <QTabBar>

using namespace scantest;

namespace KV61RK5WindowTest_impl {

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
