// The KV61-Y7 package in the program: opened from the emulated-device list with its caption, status bar
// and pages, and found by the scan over the relay simulator, its configuration and first voltage channel
// read from and written to the relay, its whole settings saved to a file and written back.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "SQLite.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "uFormDateTime.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"
#include "uKVPaths.h"
#include "uScan.h"
#include "uMDIWorkArea.h"
#include "uTeleMeasurment.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QToolBar>

using namespace scantest;

namespace {

// The helpers reach controls by object name and give a marker instead of failing when one is
// absent: null, empty text, "none", -1 or -2. They can therefore be polled inside WaitFor while
// the window is still building its pages, and the marker shows up in the failure message.
class KV61Y7 : public KV610PackagesFixture
{
protected:
    // An absent bar or panel reads as empty text, the same as a panel with nothing in it.
    static QString Panel(QWidget* Window, int i)
    {
        auto* sb = Window->findChild<TStatusBar*>(QStringLiteral("sb"));
        return sb && sb->Panel(i) ? sb->Panel(i)->Text() : QString();
    }
    // The tab Main (of the main page control) and then the named tab of its page control, the password
    // answered when the tab asks for it first; the panel Frame on it.
    static TPnlFrame* OpenPage(QWidget* Window, TTabSheet* TfrmMainPgc::*Main, const char* Control, const char* Tab,
                               const char* Frame)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        if (!pgc) return nullptr;
        // The control's first load selects its tab again: after it, the password is asked once.
        if (!WaitFor(3000, [&] { return !pgc->tmrLoad->isActive(); })) return nullptr;
        // A tab that is already active is not shown again and no password answer is prepared for
        // it. Otherwise the answer is arranged before the tab is shown, because a modal dialog may
        // hold that call until somebody answers it. Main is a pointer to member, so callers can
        // name the tab before the page control has been found.
        if (pgc->pgc->ActivePage() != pgc->*Main) {
            AnswerPassword("0007");
            ShowTab(pgc, pgc->*Main);
        }
        auto* control = Window->findChild<TfrmPageControl*>(QString::fromLatin1(Control));
        if (!control) return nullptr;
        const QString name = QString::fromLatin1(Frame);
        // The panel may appear only some time after the outer tab is shown, so it is waited for
        // before the inner tab is chosen. Null means that it did not come within three seconds.
        if (!WaitFor(3000, [&] { return control->findChild<TPnlFrame*>(name) != nullptr; })) return nullptr;
        ShowTab(control, control->findChild<TTabSheet*>(QString::fromLatin1(Tab)));
        return control->findChild<TPnlFrame*>(name);
    }
    // The measurement tab's windows in the order of their buttons.
    static QList<TForm*> MeasWindows(QWidget* Page)
    {
        // A window that is not found is left out and leaves no null in the list, so a size below
        // eight tells the caller that one is absent.
        QList<TForm*> forms;
        for (const char* name : {"KV61Y7_frmTeleMeasurement", "KV61Y7_RPN", "KV61Y7_frmDIStatus", "KV61Y7_frmKLStatus",
                                 "KV61Y7_frmVDStatus", "frmDateTime", "KV61Y7_frmTU", "KV61Y7_frmCondition"})
            if (auto* f = Page->findChild<TForm*>(QString::fromLatin1(name))) forms << f;
        return forms;
    }
    // The measurement tab shown and every window of its work area opened by its button.
    static TfrmPage* OpenMeasurement(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        if (!pgc || !WaitFor(3000, [&] { return !pgc->tmrLoad->isActive(); })) return nullptr;
        ShowTab(pgc, pgc->tsMeasurements);
        auto* page = Window->findChild<TfrmPage*>(QStringLiteral("frmMeasurement"));
        auto* mdi = page ? page->findChild<TfrmMDIWithBtn*>() : nullptr;
        // The work area must have eight buttons and all eight named windows before any of them is
        // clicked. Otherwise the caller gets null instead of a tab that is only partly open.
        if (!mdi || mdi->ButtonCount() != 8 || MeasWindows(page).size() != 8) return nullptr;
        // Only a button that is not down is clicked. One already down counts as an open window and
        // is left as it is.
        for (TForm* w : MeasWindows(page))
            if (TToolButton* b = mdi->ButtonOf(w); b && !b->Down()) b->Click();
        return page;
    }
    // The window is named as well as the label, so a label of the same name in another measurement
    // window is not picked up.
    static QString Text(QWidget* Page, const char* Window, const char* Label)
    {
        auto* w = Page->findChild<TForm*>(QString::fromLatin1(Window));
        auto* l = w ? w->findChild<TLabel*>(QString::fromLatin1(Label)) : nullptr;
        return l ? l->Caption() : QStringLiteral("none");
    }
    // The pair's object name is built from the register name: "MEAS_U1" is looked up as
    // "frmPairMEAS_U1".
    static QString PairValue(QWidget* Page, const char* Reg)
    {
        auto* pair = Page->findChild<TfrmPair*>(QStringLiteral("frmPair") + QString::fromLatin1(Reg));
        return pair ? pair->lblValue->Caption() : QStringLiteral("none");
    }
    // An absent list gives -1, which keeps it apart from a list that is there and empty, 0.
    static int Listed(QWidget* Page, const char* List)
    {
        auto* l = Page->findChild<TListBox*>(QString::fromLatin1(List));
        return l ? l->Items()->Count() : -1;
    }
    // An absent window or lamp gives -2, so a comparison with the expected state 1 fails instead
    // of reading through a null pointer.
    static int LampState(QWidget* Page, const char* Window, const char* Lamp)
    {
        auto* w = Page->findChild<TForm*>(QString::fromLatin1(Window));
        auto* l = w ? w->findChild<TKVRegImage*>(QString::fromLatin1(Lamp)) : nullptr;
        return l ? l->IOState() : -2;
    }
    // The settings tab is one of those that ask for the password. OpenPage answers it, so a test
    // that calls this also ends up with the access granted.
    static TPnlFrame* Settings1U(QWidget* Window)
    {
        return OpenPage(Window, &TfrmMainPgc::tsSetting, "frmSettings", "tsSettings1U", "frmSettings1U");
    }
    static TMenuItem* Item(QWidget* Window, const char* Name)
    {
        return Window->findChild<TMenuItem*>(QString::fromLatin1(Name));
    }
    // A column of RegName's row in the data folder's copy of the model database.
    QByteArray Column(const QString& Reg, const char* Col)
    {
        // The search goes through the subfolders, so the test does not depend on where in the data
        // folder the copy lies. The first one found is used. The results "no copy", "none" for no
        // such row and "NULL" for an empty column keep the three failures apart.
        QDirIterator copies(fData.path(), {QStringLiteral("KV61_Y7.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return "no copy";
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        // A column name cannot be a bound parameter in SQL, so it is put into the text, while the
        // register name is bound. The connection is opened read-only, as the program works with
        // the same database.
        TSQLiteStatement st(db, QStringLiteral("SELECT %1 FROM RegData WHERE RegName = ?").arg(QString::fromLatin1(Col)));
        st.Bind(1, Reg);
        if (!st.Step()) return "none";
        return st.Column(0).isNull() ? QByteArray("NULL") : st.Column(0).toByteArray().toHex(' ').toUpper();
    }
    // A function-16 write from Before on whose registers cover Address with the word Word.
    bool WroteWord(qsizetype Before, int Address, const QString& Word)
    {
        // A settings file may be written in blocks of several registers, so a fixed frame cannot
        // be looked for. Each request is taken apart instead, and requests sent before the mark
        // are skipped.
        for (const QString& r : fSlave.RelaySimRequests().mid(Before)) {
            const QStringList b = r.split(u' ');
            // Nine bytes are the least that can hold a word: address, function, two bytes of
            // start, two of quantity, the byte count and one register. The bytes are hex text, so
            // "10" is function 16.
            if (b.size() < 9 || b[1] != u"10") continue;
            const int start = (b[2] + b[3]).toInt(nullptr, 16);
            const int count = (b[4] + b[5]).toInt(nullptr, 16);
            // Seven bytes stand before the data and each register takes two. In "01 10 00 40 00 01
            // 02 04 1A 2B 9B" the start is 0x40, so address 0x40 is at index 7, "04 1A". In a
            // longer block from the same start, address 0x42 would be at 7 + 2 * 2 = 11.
            const int at = 7 + 2 * (Address - start);
            if (Address >= start && Address < start + count && at + 1 < b.size() && b[at] + u' ' + b[at + 1] == Word)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(KV61Y7, FromTheEmulatedListTheWindowShowsItsCaptionStatusAndTheFirstChannelsSettings)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV61Y7"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV61_Y7_Emul"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KV61-Y7 - (Эмуляция)"));
    // Panel 2 is the one waited for. The other panels are compared right after it, with no wait of
    // their own, so they must be filled by then.
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.23"); }))
        << Panel(window, 2).toStdString();
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 71200001"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. №: 123456"));
    EXPECT_EQ(Panel(window, 3), QString());

    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    EXPECT_FALSE(pgc->tsWiring->TabVisible());
    EXPECT_FALSE(pgc->tsInfo->TabVisible());
    EXPECT_FALSE(pgc->tsOscil->TabVisible());

    TPnlFrame* basic = OpenPage(window, &TfrmMainPgc::tsConfig, "frmConfig", "tsBasic", "frmConfigBasic");
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* ktn = Editor(basic, QStringLiteral("CONFIG_KTN1"));
        return ktn && ktn->Text() == QStringLiteral("100");
    })) << Editors(basic).toStdString();

    TPnlFrame* u1 = Settings1U(window);
    ASSERT_NE(u1, nullptr);
    // The value and the visibility are awaited together, since an editor can exist before its
    // value has been read and before the page has decided whether to show it. The fifth editor
    // then has to exist too, but hidden.
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* u0 = Editor(u1, QStringLiteral("SETTINGS_1U_U0"));
        TKVSpinEdit* irtb = Editor(u1, QStringLiteral("SETTINGS_1U_IRTB_1"));
        return u0 && irtb && u0->Text() == QStringLiteral("100.0") && irtb->Text() == QStringLiteral("1.00") &&
               irtb->Visible();
    })) << Editors(u1).toStdString();
    TKVSpinEdit* five = Editor(u1, QStringLiteral("SETTINGS_1U_IRTB_5"));
    ASSERT_NE(five, nullptr);
    EXPECT_FALSE(five->Visible());

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv61-y7-emul.png"));
    // Active, the window's tool bar is in the main window.
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("tbKV61Y7"));
    // findChild looks through all descendants, so null here and a hit under the main window
    // together show that the bar has moved and was not merely hidden.
    EXPECT_EQ(bar, nullptr);
    EXPECT_NE(Main()->findChild<QToolBar*>(QStringLiteral("tbKV61Y7")), nullptr);
    // A second opening while the window is open shows the same window; after it closed a new one comes.
    EXPECT_EQ(OpenEmulated(QStringLiteral("KV61-Y7")), nullptr);
    EXPECT_EQ(Windows().size(), 1);
    CloseWindow(window);
    // The first window is closed by now, so a new pointer is expected here, while the attempt
    // above returned null and left one window open.
    QPointer<QWidget> again = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(again);
    CloseWindow(again);
}

TEST_F(KV61Y7, FromTheEmulatedListTheWindowOpensInsideTheWorkAreaAtAUsableSizeAndMaximises)
{
    // A fixed main window makes the work area large enough for the 900 by 600 used below, whatever
    // size an earlier test left.
    Main()->resize(1200, 800);
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    ExpectUsableInWorkArea(window);
    // The tab bar and the first page whole.
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    EXPECT_TRUE(pgc->pgc->TabBar()->isVisible());
    EXPECT_GT(pgc->pgc->ActivePage()->height(), 200);
    // Closed at another size, it opens again at that size.
    window->parentWidget()->resize(900, 600);
    CloseWindow(window);
    QPointer<QWidget> again = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(again);
    // The size is compared on the parent widget, the same one that was resized, because that is
    // the window's frame in the work area and not its content.
    EXPECT_EQ(again->parentWidget()->size(), QSize(900, 600));
    ExpectUsableInWorkArea(again);
    CloseWindow(again);
}

TEST_F(KV61Y7, TheScanFindsTheRelayAndTheFirstChannelsSettingsAreWrittenAndRestoredFromAFile)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db")));
    // Two addresses are scanned and one relay answers, so exactly one device is expected. A silent
    // address must not add an entry.
    ScanRange(fSlave.MasterPath(), 1, 2);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61-Y7"));

    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV61_Y7_1"));
    EXPECT_TRUE(WaitFor(5000, [&] { return window->windowTitle() == QStringLiteral("1. KV61-Y7_71200001__"); }))
        << window->windowTitle().toStdString();

    TPnlFrame* basic = OpenPage(window, &TfrmMainPgc::tsConfig, "frmConfig", "tsBasic", "frmConfigBasic");
    ASSERT_NE(basic, nullptr);
    // The page is expected to read 0x14 = 20 registers from 0x20 in one request.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return fSlave.RelaySimRequests().contains(QStringLiteral("01 03 00 20 00 14 44 0F"));
    })) << fSlave.RelaySimLog().join('\n').toStdString();

    // The mark is taken before the tab is opened, so that SentInOrder sees only what the tab
    // itself causes and not a similar read from the opening of the window.
    qsizetype before = fSlave.RelaySimRequests().size();
    TPnlFrame* u1 = Settings1U(window);
    ASSERT_NE(u1, nullptr);
    // Register 0x22 is read before the channel's block of 0x0E = 14 registers from 0x40. The order
    // is part of the check.
    const QStringList reads{"01 03 00 22 00 01 24 00", "01 03 00 40 00 0E C5 DA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, reads); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    TKVSpinEdit* u0 = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        u0 = Editor(u1, QStringLiteral("SETTINGS_1U_U0"));
        return u0 && u0->Text() == QStringLiteral("100.0");
    })) << Editors(u1).toStdString();

    before = fSlave.RelaySimRequests().size();
    u0->SetText(QStringLiteral("105.0"));
    u1->btnSave->Click();
    // 105.0 goes out in tenths: 1050 = 0x041A, high byte first, as one register at 0x40. Only the
    // changed register is written, then the page repeats both of its reads, so what it shows
    // afterwards comes from the relay.
    const QStringList save{"01 10 00 40 00 01 02 04 1A 2B 9B", "01 03 00 22 00 01 24 00", "01 03 00 40 00 0E C5 DA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, save); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return u0->Text() == QStringLiteral("105.0"); })) << Editors(u1).toStdString();

    // The whole settings to a file, then 100.0 written, then the file back: 105.0 again.
    const QString ust = fData.filePath(QStringLiteral("KV61-Y7.ust"));
    // The runner takes the place of the file dialog, so saving and loading both get this path
    // without a window. SetRunner returns the one before it, which is kept to be put back.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(ust);
        return true;
    });
    Item(window, "mmSaveUstToPC")->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return QFile::exists(ust); }));
    u0->SetText(QStringLiteral("100.0"));
    u1->btnSave->Click();
    // The relay must really hold 100.0 before the file is loaded, otherwise the later 105.0 would
    // prove nothing. The text alone changes as soon as it is typed, so the page must also report
    // no change left.
    ASSERT_TRUE(WaitFor(5000, [&] { return u0->Text() == QStringLiteral("100.0") && !u1->IsChange(); }));
    before = fSlave.RelaySimRequests().size();
    Item(window, "mmLoadUstToKV610")->Click();
    const bool loaded = WaitFor(15000, [&] { return WroteWord(before, 0x40, QStringLiteral("04 1A")); });
    // Put back before the ASSERT below, which leaves the test when it fails: the runner refers to
    // a local variable of this test.
    TFileDialog::SetRunner(previous);
    ASSERT_TRUE(loaded) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    QFile file(ust);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file keeps the low byte first: 105.0 is 0x041A, sent as 04 1A and written to the file as
    // $1A04.
    EXPECT_TRUE(text.contains("SETTINGS_1U_U0=$1A04")) << text.constData();
    EXPECT_TRUE(WaitFor(5000, [&] { return u0->Text() == QStringLiteral("105.0"); })) << Editors(u1).toStdString();

    // The hidden configurator keeps the relay's values as factory and as emulation values, with no password.
    Item(window, "mmSaveUstAsDefault")->Click();
    // The database keeps the bytes in the order of the line, high byte first, unlike the settings
    // file.
    EXPECT_EQ(Column(QStringLiteral("SETTINGS_1U_U0"), "DevUstData"), "04 1A");
    Item(window, "mmDevDataToEmul")->Click();
    EXPECT_EQ(Column(QStringLiteral("SETTINGS_1U_U0"), "EmulData"), "04 1A");

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv61-y7-pty.png"));
    CloseWindow(window);
}

// Every setting of the first channel changed and saved over a line that spoils one write reply in five (lost,
// with a broken CRC, or later than the wait for it): what the page shows as saved is the relay's, and the same
// seed gives the same outcome.
TEST_F(KV61Y7, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    // The lambda brings a freshly opened window to the state where saving can start, and hands
    // over the page, its letter, its save button and the request that ends a save. The fixture
    // does the saving and comparing. An empty result tells it that the page could not be prepared.
    SaveWholePageOverFaultyLines(QStringLiteral("KV61_Y7.db"), [](QWidget* Window) -> TSavedPage {
        TPnlFrame* u1 = Settings1U(Window);
        if (!u1) return {};
        // The access is granted by a function-16 write, which the line may spoil too: the window asks again.
        AnswerPassword("0007");
        // The page counts as ready only when the relay's 100.0 is shown. The wait is ten seconds,
        // longer than in the tests over a good line, because replies may be spoiled here and have
        // to be asked for again.
        const bool read = WaitFor(10000, [&] {
            TKVSpinEdit* u0 = Editor(u1, QStringLiteral("SETTINGS_1U_U0"));
            return u0 && u0->Text() == QStringLiteral("100.0");
        });
        if (!read) return {};
        // The save ends on the read-back of the channel's registers.
        return {u1, u1->DBLetter, u1->btnSave, QStringLiteral("03 00 40 00 0E")};
    }, 6);
}

TEST_F(KV61Y7, TheAccessButtonGrantsAndRevokesAndOnlyTheProtectedTabsAsk)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    auto* access = window->findChild<QAction*>(QStringLiteral("actAccess"));
    ASSERT_TRUE(pgc && access);
    // The journal and measurement tabs never ask.
    bool asked = false;
    // The watcher cancels the dialog if one appears, so an unexpected question is recorded in the
    // flag and does not stop the test behind a modal window.
    WhenModal<TfrmPassword>([&](TfrmPassword* f) {
        asked = true;
        f->btnCancel->Click();
    });
    ShowTab(pgc, pgc->tsLog);
    ShowTab(pgc, pgc->tsMeasurements);
    // The watcher gives up after some two seconds.
    Settle(3500);
    EXPECT_FALSE(asked);

    // The first watcher has run out by now. If it were still active, it could cancel the very
    // dialog that OpenPage has to answer with the password.
    ASSERT_NE(OpenPage(window, &TfrmMainPgc::tsConfig, "frmConfig", "tsBasic", "frmConfigBasic"), nullptr);
    ASSERT_TRUE(WaitFor(3000, [&] { return access->isChecked(); }));
    // Nothing on the page has been edited, so the second press takes the access away without
    // asking about unsaved values.
    access->trigger();
    EXPECT_TRUE(WaitFor(3000, [&] { return !access->isChecked(); }));
    CloseWindow(window);
}

TEST_F(KV61Y7, TheSettingsFileIsOfferedInTheDataFolderUnderTheDeviceNameAndACancelDoesNothing)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    QString title, filter, ext, folder, name;
    bool accept = false;
    const QString target = fData.filePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(target));
    // What the program offers is noted before the name is replaced. The flag is read at each call,
    // so the same runner refuses the first save and accepts the later ones.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        title = D.Title();
        filter = D.Filter();
        ext = D.DefaultExt();
        folder = D.InitialDir();
        name = D.FileName();
        D.SetFileName(target + QStringLiteral("/KV61-Y7.ust"));
        return accept;
    });
    // The file name is set even when the dialog is refused. That the file does not appear
    // therefore shows that the program goes by the dialog's result and not by the name left in it.
    Item(window, "mmSaveUstToPC")->Click();
    EXPECT_EQ(title, QStringLiteral("Сохранить уставки в файл"));
    EXPECT_EQ(filter, QStringLiteral("Уставки (*.ust)|*.ust"));
    EXPECT_EQ(ext, QStringLiteral(".ust"));
    EXPECT_EQ(QDir(folder), QDir(TKVPaths::DataDir()));
    EXPECT_EQ(name, QStringLiteral("KV61-Y7"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/KV61-Y7.ust")));

    accept = true;
    Item(window, "mmSaveUstToPC")->Click();
    const bool saved = WaitFor(5000, [&] { return QFile::exists(target + QStringLiteral("/KV61-Y7.ust")); });
    // This third save is made only to see which folder is offered after an accepted one. The
    // runner is restored before the results are asserted.
    Item(window, "mmSaveUstToPC")->Click();
    TFileDialog::SetRunner(previous);
    ASSERT_TRUE(saved);
    // The folder chosen is offered next time.
    EXPECT_EQ(QDir(folder), QDir(target));
    QFile file(target + QStringLiteral("/KV61-Y7.ust"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // 100.0 is 1000 in tenths, 0x03E8, and with the low byte first it is written as $E803.
    EXPECT_TRUE(text.contains("SETTINGS_1U_U0=$E803")) << text.constData();
    EXPECT_TRUE(text.contains("CONFIG_RPNSteps=$1300")) << text.constData();
    // The password register must stay out of a file that holds the other settings and can be
    // passed on.
    EXPECT_FALSE(text.contains("SET_PSWD")) << text.constData();
    CloseWindow(window);
}

TEST_F(KV61Y7, TheFactorySettingsAskThePasswordAndTheQuestionAndNoSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    // The requests of the opening window get time to finish, so that those after the mark belong
    // to the menu item.
    Settle(300);
    const qsizetype before = fSlave.RelaySimRequests().size();
    const std::size_t boxes = Boxes().size();
    // Both answers are prepared before the click, since the dialogs are modal. The number of boxes
    // was noted above, so a message shown earlier is not mistaken for this question.
    AnswerPassword("0007");
    AnswerBoxes({IDNO});
    Item(window, "mmDefaultUstToDev")->Click();
    // The password register first, the question after it.
    ASSERT_TRUE(WaitFor(5000, [&] { return Boxes().size() > boxes; })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // Two registers from 0x10 are read before the question is put.
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 03 00 10 00 02 C5 CE")))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("заводскими"))) << Boxes().back().Text.toStdString();
    // A write that should not happen cannot be waited for, so half a second is left for one to
    // show up. A request that begins with "01 10" would be a function-16 write to the relay.
    Settle(500);
    for (const QString& r : fSlave.RelaySimRequests().mid(before)) EXPECT_FALSE(r.startsWith(QStringLiteral("01 10"))) << r.toStdString();
    CloseWindow(window);
}

// A save still on its way when the tab changes reaches the relay: the tab change leaves the queue alone. The
// relay answers late (150 ms, inside the line's 300 ms reply wait), so the write is still queued then.
TEST_F(KV61Y7, ATabChangeRightAfterSaveLeavesTheWriteToReachTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db"), 1, {QStringLiteral("--delay"), QStringLiteral("150")}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    TPnlFrame* u1 = Settings1U(window);
    ASSERT_NE(u1, nullptr);
    TKVSpinEdit* u0 = nullptr;
    // Each reply comes 150 ms late, so the first reading gets ten seconds instead of the usual
    // five.
    ASSERT_TRUE(WaitFor(10000, [&] {
        u0 = Editor(u1, QStringLiteral("SETTINGS_1U_U0"));
        return u0 && u0->Text() == QStringLiteral("100.0");
    })) << Editors(u1).toStdString();
    // A refresh first, so that the write waits behind its reads when the tab changes.
    window->findChild<QAction*>(QStringLiteral("actPCUpdate"))->trigger();
    u0->SetText(QStringLiteral("105.0"));
    u1->btnSave->Click();
    auto* pgc = window->findChild<TfrmMainPgc*>();
    // What leaving the tab tells the window (the page's own save question is not this test's).
    bool allow = true;
    // The handlers are called directly, as the page control would call them when it is left, so
    // their effect on the queue is tested even apart from the tab change below.
    for (const TTabChangingEvent& e : pgc->OnPgcChanging) e(pgc, allow);
    // A value on its way to the relay is no unsaved change: the tab changes without a question.
    EXPECT_FALSE(u1->IsChange());
    int questions = 0;
    // The watcher covers only 300 ms around the tab change. If the question did appear, Cancel
    // would close it and the count would show it, so the test could go on to its checks.
    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* f) { ++questions; f->btnCancel->Click(); }, 300);
    ShowTab(pgc, pgc->tsMeasurements);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsMeasurements);
    // The complete frame must still reach the relay after the tab has changed. Had the queue been
    // emptied on leaving, the refresh and this write behind it would both be gone.
    EXPECT_TRUE(WaitFor(10000, [&] {
        return fSlave.RelaySimRequests().contains(QStringLiteral("01 10 00 40 00 01 02 04 1A 2B 9B"));
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    CloseWindow(window);
}

TEST_F(KV61Y7, ASecondAccessPressAsksAboutUnsavedValuesAndCancelKeepsTheAccessWhileSaveWritesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    auto* access = window->findChild<QAction*>(QStringLiteral("actAccess"));
    ASSERT_NE(access, nullptr);
    TPnlFrame* u1 = Settings1U(window);
    ASSERT_NE(u1, nullptr);
    TKVSpinEdit* u0 = nullptr;
    // Both conditions are needed: the value shows that the page has been read, and the checked
    // action that the access is granted, without which the press below would mean something else.
    ASSERT_TRUE(WaitFor(5000, [&] {
        u0 = Editor(u1, QStringLiteral("SETTINGS_1U_U0"));
        return u0 && u0->Text() == QStringLiteral("100.0") && access->isChecked();
    })) << Editors(u1).toStdString();
    // The page's reads settle before the value is typed, so none of them overwrites it.
    Settle(1500);
    u0->SetText(QStringLiteral("105.0"));
    ASSERT_TRUE(u1->IsChange());

    struct TCase
    {
        const char* Answer;
        bool AccessAfter;
        bool Written;
    };
    // The order of the cases matters. Cancel leaves the value unsaved and the access on, which is
    // just the state the second case starts from. Save ends both, so after it there would be
    // nothing left to ask about.
    for (const TCase& c : {TCase{"btnCancel", true, false}, TCase{"btnSave", false, true}}) {
        const qsizetype before = fSlave.RelaySimRequests().size();
        int asked = 0;
        const QString answer = QString::fromLatin1(c.Answer);
        // The watcher is set for one case at a time and presses the button by its object name. The
        // counter must come to exactly one, so the question is neither left out nor repeated.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* f) {
            ++asked;
            f->findChild<TButton*>(answer)->Click();
        });
        ASSERT_TRUE(u1->IsChange()) << c.Answer << ' ' << Editors(u1).toStdString();
        access->trigger();
        EXPECT_TRUE(WaitFor(3000, [&] { return asked == 1; })) << c.Answer;
        Settle(600);
        EXPECT_EQ(access->isChecked(), c.AccessAfter) << c.Answer;
        // With a limit of 0 the cancelled case is checked just once, after the pause above, and
        // must find no write. The saved case may take up to five seconds. Either way the outcome
        // has to equal Written.
        EXPECT_EQ(WaitFor(c.Written ? 5000 : 0,
                          [&] {
                              return fSlave.RelaySimRequests().mid(before).contains(
                                  QStringLiteral("01 10 00 40 00 01 02 04 1A 2B 9B"));
                          }),
                  c.Written)
            << c.Answer << '\n'
            << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    }
    // After the save the page has to be in agreement with the relay again: the new value is shown
    // and no change is left.
    EXPECT_TRUE(WaitFor(5000, [&] { return u0->Text() == QStringLiteral("105.0") && !u1->IsChange(); }))
        << Editors(u1).toStdString();
    CloseWindow(window);
}

TEST_F(KV61Y7, TheMeasurementTabFromTheEmulatedListOpensItsEightWindowsWithTheEmulatedValues)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    // The tab holds eight windows at once, so the device window is made larger than in the other
    // tests.
    window->resize(1280, 900);
    TfrmPage* page = OpenMeasurement(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    TToolButton* previous = nullptr;
    // MeasWindows gives the expected order, and each button must lie further right than the one
    // before it. That checks the places on the bar, not only that the buttons exist.
    for (TForm* w : MeasWindows(page)) {
        TToolButton* button = mdi->ButtonOf(w);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Down()) << qPrintable(w->Caption());
        if (previous) EXPECT_GT(button->x(), previous->x()) << qPrintable(w->Caption());
        previous = button;
    }
    page->KVUpdate();
    // The values belong to five different windows and may arrive one after another, so they are
    // all polled in a single condition. If any of them stays out, the test stops here.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return Text(page, "KV61Y7_frmDIStatus", "lblBCD") == QStringLiteral("15") &&
               Text(page, "KV61Y7_RPN", "lblLog") == QStringLiteral("7") && Listed(page, "lst3") == 2 &&
               PairValue(page, "MEAS_U1") == QStringLiteral("10.000") &&
               Text(page, "frmDateTime", "lblDate") == QStringLiteral("01.01.2030");
    })) << Text(page, "KV61Y7_frmDIStatus", "lblBCD").toStdString() << " " << PairValue(page, "MEAS_U1").toStdString()
        << " " << Text(page, "frmDateTime", "lblDate").toStdString();
    EXPECT_EQ(Text(page, "frmDateTime", "lblTime"), QStringLiteral("00:00:00.000"));
    // In emulation the clock write goes nowhere: the emulated clock keeps its time.
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    ASSERT_NE(clock, nullptr);
    clock->btnSave->Click();
    // The condition is never true, so this is a plain pause of 300 ms in which a clock write could
    // take effect if there were one.
    WaitFor(300, [] { return false; });
    EXPECT_EQ(Text(page, "frmDateTime", "lblDate"), QStringLiteral("01.01.2030"));
    KeepGrab(window, QStringLiteral("kv61-y7-measurement-emul.png"));
    CloseWindow(window);
}

TEST_F(KV61Y7, OverTheLineTheMeasurementWindowsReadTheRelayAndTheCommandsAskThePassword)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    window->resize(1280, 900);
    const qsizetype before = fSlave.RelaySimRequests().size();
    TfrmPage* page = OpenMeasurement(window);
    ASSERT_NE(page, nullptr);
    page->KVUpdate();
    // The request alone would not show that its reply was used, and the values alone would not
    // show that they came over the line. The condition therefore asks for a read of four registers
    // from 0x108 together with values in three windows.
    ASSERT_TRUE(WaitFor(8000, [&] {
        return fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 03 01 08 00 04 C4 37")) &&
               Text(page, "KV61Y7_frmDIStatus", "lblBCD") == QStringLiteral("15") &&
               LampState(page, "KV61Y7_frmKLStatus", "img2") == 1 && PairValue(page, "MEAS_U1") == QStringLiteral("10.000");
    })) << PairValue(page, "MEAS_U1").toStdString() << " visible "
        << page->findChild<TForm*>(QStringLiteral("KV61Y7_frmTeleMeasurement"))->isVisible() << " "
        << Text(page, "KV61Y7_frmDIStatus", "lblBCD").toStdString() << " " << LampState(page, "KV61Y7_frmKLStatus", "img2")
        << "\n" << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The commands after the password: a wrong one sends nothing, the right one the coil.
    auto* tu = page->findChild<TForm*>(QStringLiteral("KV61Y7_frmTU"));
    ASSERT_NE(tu, nullptr);
    auto button = [&](const char* Name) { return tu->findChild<TButton*>(QString::fromLatin1(Name)); };
    ASSERT_TRUE(button("btnKL1") && button("btnKL2") && button("btnKvit"));
    qsizetype sent = fSlave.RelaySimRequests().size();
    // Cancel follows OK so that the dialog closes even when a refused password leaves it open.
    // Otherwise it would stay in the way of the commands below.
    WhenModal<TfrmPassword>(
        [](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("1111"));
            f->btnOk->Click();
            f->btnCancel->Click();
        },
        3000);
    button("btnKL1")->Click();
    // A plain pause, long enough for a coil command to appear in the log if the refused password
    // had let one through. Function 5, "01 05", is the write of a single coil.
    WaitFor(1500, [] { return false; });
    for (const QString& r : fSlave.RelaySimRequests().mid(sent)) EXPECT_FALSE(r.startsWith(QStringLiteral("01 05"))) << r.toStdString();
    // The coils are 0x3000, 0x3001 and 0x3010, and FF 00 is Modbus for switching a coil on. The
    // last two bytes of each frame are its CRC.
    const struct
    {
        const char* Button;
        const char* Frame;
    } commands[] = {{"btnKL1", "01 05 30 00 FF 00 83 3A"}, {"btnKL2", "01 05 30 01 FF 00 D2 FA"},
                    {"btnKvit", "01 05 30 10 FF 00 82 FF"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Button);
        sent = fSlave.RelaySimRequests().size();
        // The password is expected before each command, so a new answer is prepared in every round
        // and before the click that brings the dialog up.
        WhenModal<TfrmPassword>(
            [](TfrmPassword* f) {
                f->edtPassword->SetText(QStringLiteral("0007"));
                f->btnOk->Click();
            },
            3000);
        button(c.Button)->Click();
        ASSERT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().mid(sent).contains(QString::fromLatin1(c.Frame)); }))
            << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
        // The window reads the relay and LED states back after its command.
        EXPECT_TRUE(WaitFor(5000, [&] {
            // Only requests behind the command's own frame count. The same two registers from
            // 0x101 are also read in the ordinary course of the tab, and such a read before the
            // command would tell nothing about its result.
            const QStringList after = fSlave.RelaySimRequests().mid(sent);
            const qsizetype at = after.indexOf(QString::fromLatin1(c.Frame));
            return at >= 0 && after.mid(at + 1).contains(QStringLiteral("01 03 01 01 00 02 94 37"));
        })) << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
    }
    // The clock set from the computer's time: one broadcast to every relay, no answer awaited, then the
    // clock read again shows the relay's new time.
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    ASSERT_NE(clock, nullptr);
    // The clock's source of the current time is replaced with a fixed moment, otherwise neither
    // the frame nor its CRC could be written down beforehand.
    clock->Now = [] { return QDateTime(QDate(2031, 3, 5), QTime(10, 20, 30, 450)); };
    clock->btnSinhron->Click();
    clock->rg->SetItemIndex(0);
    sent = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    // Address 00 is the Modbus broadcast. Four registers from 0x0110 carry eight bytes: 1F = 31
    // for the year, 03, 05, then 0A = 10, 14 = 20, 1E = 30 and 01 C2 = 450 milliseconds.
    const QString broadcast = QStringLiteral("00 10 01 10 00 04 08 1F 03 05 0A 14 1E 01 C2 BB EB");
    // The label is not enough on its own, as it could be set from the computer's time. A read of
    // the four clock registers from relay 1 must follow the broadcast.
    ASSERT_TRUE(WaitFor(5000, [&] {
        const QStringList after = fSlave.RelaySimRequests().mid(sent);
        const qsizetype at = after.indexOf(broadcast);
        return at >= 0 && after.mid(at + 1).contains(QStringLiteral("01 03 01 10 00 04 44 30")) &&
               clock->lblTime->Caption() == QStringLiteral("10:20:30.450");
    })) << clock->lblTime->Caption().toStdString() << '\n' << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
    // No relay answers a broadcast, so the silence must not be taken for a lost reply and the
    // frame sent again. It has to be in the log exactly once.
    EXPECT_EQ(fSlave.RelaySimRequests().mid(sent).count(broadcast), 1);
    EXPECT_EQ(clock->lblDate->Caption(), QStringLiteral("05.03.2031"));
    KeepGrab(window, QStringLiteral("kv61-y7-measurement-pty.png"));
    CloseWindow(window);
}
