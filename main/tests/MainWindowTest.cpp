// The main window and the program's start and end on a copy of the built program database with the
// test packages: package loading, language readiness, the serial port, hidden keys, closing and the
// error path of handlers.

#include "ScanFixture.h"

#include "ExceptionGuard.h"
#include "Forms.h"
#include "StdCtrlsExt.h"
#include "TMBRTUConnection.h"
#include "uAppErrorForm.h"
#include "uKVComEvent.h"
#include "uKVDevInfo.h"
#include "uKVMessages.h"
#include "uLanguage.h"
#include "uMBMonitor.h"
#include "uModbusTerminal.h"
#include "uScan.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace scantest;

namespace {

// A pseudo-terminal whose far end the serial connection opens as its port.
class TPty
{
public:
    TPty()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        fd = posix_openpt(O_RDWR | O_NOCTTY);
        // The far end can be opened only after grantpt and unlockpt. If a step fails, path stays
        // empty, which the tests check before they use it.
        if (fd >= 0 && grantpt(fd) == 0 && unlockpt(fd) == 0) path = QString::fromLocal8Bit(ptsname(fd));
    }
    ~TPty()
    {
        // -1 means that nothing was opened; otherwise the object owns the descriptor.
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    QString path;
};

// A device window that answers the close question and resets its controls when told.
class TProbeForm : public TForm, public ICloseQuery, public IResetControls
{
    Q_OBJECT
    Q_INTERFACES(ICloseQuery IResetControls)
public:
    // State is the fixed answer to the close question: with 0 the window counts as busy and blocks
    // closing, with 1 it lets the main window close.
    explicit TProbeForm(int State) : fState(State) {}
    int GetCloseState() override { return fState; }
    bool IsOperationDisabled() override { return true; }
    void PrepareSaveChanges(bool) override {}
    void ApplyAndSaveChanges() override {}
    void PrepareClose(bool) override {}
    // Passes the value on to the whole window, so a test can read the outcome from isEnabled().
    void SetEnabledValueForControls(bool Value) override { setEnabled(Value); }

private:
    int fState;
};

// A window without the close question whose own close query refuses or allows.
class TPlainForm : public TForm
{
public:
    explicit TPlainForm(bool CanClose)
    {
        // CanClose is captured by value: the handler runs long after the constructor's parameter
        // is gone.
        OnCloseQuery = [CanClose](QObject*, bool& Allowed) { Allowed = CanClose; };
    }
};

// Fetches the expected status text from the language library, so the checks follow the language in
// the database. A missing entry gives the empty default.
QString LangCon(const char* Name)
{
    return KVLib->Lang()->LangReadStr(QStringLiteral("MainProg"), QStringLiteral("frmMain"),
                                      QStringLiteral("Connection"), QString::fromLatin1(Name), QString());
}

class MainWindow : public TProgramFixture
{
protected:
    // The port of the serial connection.
    void SetPort(const QString& Port)
    {
        // Reads the current settings, changes two fields and writes them back, so the other line
        // settings stay as stored. The speed is the one the status text shows as "/115200".
        TMBRTUConnection* con = KVLib->RTUConnection();
        TComSet set = con->ComSettings();
        set.Name = Port;
        set.Speed = br115200;
        con->SetComSettings(set);
    }
    bool PortOpen() const { return KVLib->RTUConnection()->Active(); }

    // A device of plug-in A at Address listed by the scan, with its window in the MDI area.
    QWidget* ListDeviceWithWindow(int Address)
    {
        // Type 1 is plug-in A. The scan list and the window are tied together only by the same
        // type and address, so both calls have to use the same pair. Without a device object
        // nothing is listed and the caller gets null.
        QObject* obj = ScanTypeList->CreateDevObject(1, Address);
        if (!obj) return nullptr;
        MainScan->AddFoundDevice(obj);
        return Main()->AddDevForm(ScanTypeList->CreateChildControl(1, Address));
    }

    void SendKey(int Key, Qt::KeyboardModifiers Mods)
    {
        // The main window acts on the release of a key, not on the press. sendEvent delivers at
        // once and leaves the event with the caller, so it may live on the stack and no focus is
        // needed.
        QKeyEvent event(QEvent::KeyRelease, Key, Mods);
        QCoreApplication::sendEvent(Main(), &event);
    }

    // A box that has Part in both its text and its caption counts once.
    int CountBoxes(const QString& Part) const
    {
        int n = 0;
        for (const TMessageBoxRequest& box : Boxes())
            if (box.Text.contains(Part) || box.Caption.contains(Part)) ++n;
        return n;
    }
};

class MainWindowFirstStart : public MainWindow
{
protected:
    // A user who never ran the program: no stored variables at all.
    QString ExtraSQL() const override
    {
        // Without these rows the window finds no stored sizes or switches and has to fall back on
        // its defaults.
        return QStringLiteral("DELETE FROM Variables WHERE DevName = 'MainProg';");
    }
};

class MainWindowPackages : public MainWindow
{
protected:
    // Libraries in the order A, a missing file, B; Russian texts under "-" for B only. No stored
    // variables, so the list of emulated devices does not load types of its own.
    QString ExtraSQL() const override
    {
        // B moves from ID 2 to 3 in both tables first, as the missing file then takes ID 2. Placed
        // between A and B, it shows that loading goes on after a failure. The readiness list is a
        // tree indented by tabs: the outer calls turn ">" into a tab and "~" into a line feed, so
        // "1~>Ru~>>-~>>>3" becomes 1, below it Ru, below that "-", and below that 3.
        return QStringLiteral(
            "DELETE FROM Variables WHERE DevName = 'MainProg';"
            "UPDATE LibNames SET LibID = 3 WHERE LibID = 2; UPDATE LibInfo SET LibID = 3 WHERE LibID = 2;"
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(2, 'NVL', 1, 7, 'TestDevGone', 'TESTDEV-G', 'libTestPluginGone.so', 'TestModel.db');"
            "INSERT INTO LibInfo (LibID, Active) VALUES (2, 1);"
            "UPDATE Storage SET Value = replace(replace('1~>Ru~>>-~>>>3~>>+~>>>0~>En~>>-~>>>1', '>', "
            "char(9)), "
            "'~', char(10)) WHERE Section = 'MainProg' AND Key = 'LangReadyList';");
    }
};

} // namespace

// A device family that ships its own package rows changes no device list of these tests; a test that
// asks for the shipped packages gets them all.
class MainWindowFamilyRows : public TProgramFixture
{
protected:
    // Adds one package row on top of those the program database brings. Both fixtures use it and
    // differ only in WithModelPackages, so the two tests see the effect of that switch alone.
    QString ShippedSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) "
            "VALUES (399, 'NVL', 1, 61, 'KV61-NEW', 'KV61-NEW', 'KV61/libkvgKV61_NEW.so', "
            "'NEW.db');"
            "INSERT INTO LibInfo (LibID, Active) VALUES (399, 1);");
    }
    // Keeps the order in which the library returns the names; the first test below compares the
    // whole list, order included.
    QStringList DeviceNames() const
    {
        TNameIDList on;
        KVLib->LoadDevNames(&on, nullptr);
        QStringList names;
        for (const TNameID& n : on)
            names << n.Name;
        return names;
    }
};

class MainWindowFamilyRowsKept : public MainWindowFamilyRows
{
protected:
    // The one difference from the base fixture: the shipped rows are kept.
    bool WithModelPackages() const override { return true; }
};

TEST_F(MainWindowFamilyRows, ShippedPackageRowsStayOut)
{
    // The whole list is compared, so a row that slipped through would fail the test, whatever its
    // name.
    EXPECT_EQ(DeviceNames(), QStringList({"TestDevA", "TestDevB"}));
}

TEST_F(MainWindowFamilyRowsKept, ShippedPackageRowsComeWhenAsked)
{
    // Only membership is checked, as the number of shipped packages may change. KV61G-JR6 is not
    // added by this fixture, so it shows that the database's own rows came too.
    const QStringList names = DeviceNames();
    EXPECT_TRUE(names.contains("KV61-NEW"));
    EXPECT_TRUE(names.contains("KV61G-JR6"));
    EXPECT_TRUE(names.contains("TestDevA"));
}

TEST_F(MainWindowFirstStart, ShowsNeitherListNorPanelAndThePortIsClosed)
{
    // Made here and not through Main(), since the test deletes this window and starts a second one
    // on the same stored settings.
    TfrmMain* main = new TfrmMain();
    fMain = main;
    main->show();
    // Lets the events posted by show() run before the state of the window is read.
    QCoreApplication::processEvents();

    EXPECT_EQ(main->VirtualList(), nullptr);
    EXPECT_FALSE(main->Action(QStringLiteral("actVirtual"))->isChecked());
    EXPECT_FALSE(main->Action(QStringLiteral("actMBMonitor"))->isChecked());
    EXPECT_FALSE(main->ScanPanel()->isVisible());
    EXPECT_EQ(main->ScanPanel()->width(), 160);
    // The width without the terminal button; the hidden key test sees it grow to 232 when that
    // button appears.
    EXPECT_EQ(main->MainToolBar()->width(), 196);
    EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("VORNA ")));
    EXPECT_EQ(main->StatusText(0), LangCon("Text"));
    EXPECT_EQ(main->StatusText(1), LangCon("DisCon"));
    EXPECT_FALSE(PortOpen());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Application()->MainWindow(), main);

    // Closing stores what the next start restores.
    main->Action(QStringLiteral("actScanPnl"))->trigger();
    main->Action(QStringLiteral("actVirtual"))->trigger();
    ASSERT_TRUE(main->close());
    delete main;
    auto stored = [](const char* Name) {
        // The default -1 tells a value that was never stored from a stored 0.
        return KVLib->ProgSettings()
            ->VariableRead(QStringLiteral("MainProg"), QStringLiteral("frmMain"), QString::fromLatin1(Name),
                           -1, {})
            .Number;
    };
    EXPECT_EQ(stored("actVirtualDown"), 1);
    EXPECT_EQ(stored("actScanPnlVisible"), 1);
    EXPECT_EQ(stored("pnlScanWidth"), 160);
    // The actual width is left open; a missing entry would read as -1 and fail.
    EXPECT_GT(stored("Width"), 0);

    // The second window reads what the first stored on closing, so both switches turned on above
    // have to show again.
    TfrmMain* again = new TfrmMain();
    fMain = again;
    again->show();
    QCoreApplication::processEvents();
    EXPECT_NE(again->VirtualList(), nullptr);
    EXPECT_TRUE(again->ScanPanel()->isVisible());
}

TEST_F(MainWindowPackages, MissingPackageIsReportedOnceAndTheOthersLoad)
{
    // Called for its effect: making the window loads the packages, and the boxes shown meanwhile
    // are recorded.
    Main();
    EXPECT_EQ(CountBoxes(QStringLiteral("libTestPluginGone.so")), 1);
    // Together with the count above: the missing file causes one box and nothing else does.
    EXPECT_EQ(Boxes().size(), 1u);
    ASSERT_EQ(EmulTypeList->Count(), 2);
    for (int id : {1, 3}) {
        const TKVDevInfoRec* rec = EmulTypeList->Record(id);
        ASSERT_NE(rec, nullptr) << id;
        // After the start each loaded type has one entry, the emulated device at address 0.
        ASSERT_EQ(rec->Items.size(), 1u) << id;
        EXPECT_EQ(rec->Items[0].Address, 0);
        EXPECT_NE(rec->Items[0].DevObj, nullptr);
        // The info has to come from the package and must not be the empty substitute type.
        EXPECT_EQ(dynamic_cast<TKVDevInfo_Empty*>(rec->Info), nullptr) << id;
    }
    // The missing type leaves no entry behind, not even an empty one.
    EXPECT_FALSE(EmulTypeList->Contains(2));
    EXPECT_NE(EmulTypeList->GetDevInfo(1), EmulTypeList->GetDevInfo(3));
    // Both loaded types are scan types at once, so a scan right after the start polls them.
    EXPECT_EQ(MainLib->DevListForScan().size(), 2u);
}

TEST_F(MainWindowPackages, LanguageReadinessAndEmulationCaptions)
{
    Main();
    AnswerBoxes({});
    // Loading has already reported the missing package, so the checks compare with this count and
    // not with zero.
    const size_t before = Boxes().size();
    // "0" under "+" makes every device ready, but not one listed under "-".
    EXPECT_TRUE(MainLib->LangIsReady(1, QStringLiteral("TestDevA")));
    EXPECT_EQ(Boxes().size(), before);
    EXPECT_FALSE(MainLib->LangIsReady(3, QStringLiteral("TestDevB")));
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("TestDevB")));
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("Русский")));
    EXPECT_EQ(Boxes().back().Icon(), MB_ICONERROR);
    // Without a name nothing is shown.
    EXPECT_FALSE(MainLib->LangIsReady(3, QString()));
    EXPECT_EQ(Boxes().size(), before + 1);

    // Address 0 stands for the emulated device and gets the word for emulation; other addresses
    // are shown as numbers.
    EXPECT_EQ(EmulDevCaption(QStringLiteral("X"), 0), QStringLiteral("X Эмуляция"));
    EXPECT_EQ(EmulDevCaption(QStringLiteral("X"), 5), QStringLiteral("X Адрес 5"));
}

TEST_F(MainWindowPackages, AtTheEndNoWindowOrDeviceObjectOutlivesItsPackage)
{
    QTemporaryDir logDir;
    const QString log = logDir.filePath(QStringLiteral("unload.log"));
    // Set before Main() loads the plug-ins. On unloading they write to this file how many of their
    // windows and objects still exist.
    qputenv("VORNA_TESTPLUGIN_LOG", log.toUtf8());
    Main();
    // One window in the MDI area, one that was made and never placed there.
    ASSERT_NE(ListDeviceWithWindow(4), nullptr);
    // This window gets no place in the main window, so closing that window does not free it; the
    // end of the program has to.
    ASSERT_NE(EmulTypeList->CreateChildControl(3, 0), nullptr);
    // The program's end: the window goes, then the program objects.
    fMain->close();
    delete fMain.data();
    // Runs after the window is gone. Packages may be unloaded only once nothing of theirs is left,
    // because the destructors of their windows and objects lie in the library's code.
    DoneMainProgram();
    // The variable belongs to the whole process and would otherwise reach the tests that follow.
    qunsetenv("VORNA_TESTPLUGIN_LOG");

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Zero in both counts means that everything was freed before the library went; a leftover
    // window or object would show up here.
    EXPECT_TRUE(text.contains(QStringLiteral("A unload windows=0 objects=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B unload windows=0 objects=0"))) << text.toStdString();
}

TEST_F(MainWindow, ConnectingShowsThePortAndAMissingPortLeavesItClosed)
{
    TPty pty;
    ASSERT_FALSE(pty.path.isEmpty());
    Main();
    SetPort(pty.path);
    // ComPortExecute is a toggle: it opens a closed port and closes an open one.
    Main()->ComPortExecute();
    ASSERT_TRUE(PortOpen());
    // ComState is 1 while connected and -1 after the user disconnected or opening failed. The
    // reopening test below also meets 0, for a line that was lost.
    EXPECT_EQ(Main()->ComState(), 1);
    EXPECT_EQ(Main()->StatusText(1),
              LangCon("Con") + QStringLiteral(" ModBus RTU (") + pty.path + QStringLiteral("/115200)"));
    QAction* port = Main()->Action(QStringLiteral("actComPort"));
    // The caption names what the next click does, so it reads "disconnect" while the port is open.
    EXPECT_EQ(port->text(), QStringLiteral("Отключиться"));
    EXPECT_TRUE(port->isChecked());
    // The port settings are locked while connected, and the scan is enabled only with an open
    // port; both turn round on disconnecting.
    EXPECT_FALSE(Main()->Action(QStringLiteral("actComSettings"))->isEnabled());
    EXPECT_TRUE(MainScan->Enabled());

    Main()->ComPortExecute();
    EXPECT_FALSE(PortOpen());
    EXPECT_EQ(Main()->ComState(), -1);
    EXPECT_EQ(Main()->StatusText(1), LangCon("DisCon"));
    EXPECT_EQ(port->text(), QStringLiteral("Подключиться"));
    EXPECT_FALSE(port->isChecked());
    EXPECT_TRUE(Main()->Action(QStringLiteral("actComSettings"))->isEnabled());
    EXPECT_FALSE(MainScan->Enabled());
    EXPECT_TRUE(Boxes().empty());

    // No such device exists, so opening fails: the state stays -1 and one error box appears.
    SetPort(QStringLiteral("/dev/ttyVORNA-missing"));
    Main()->ComPortExecute();
    EXPECT_FALSE(PortOpen());
    EXPECT_EQ(Main()->ComState(), -1);
    ASSERT_EQ(Boxes().size(), 1u);
    // The language entry has parts divided by "|", and the box text is what follows the first bar:
    // from "a|b" it would be "b".
    EXPECT_EQ(Boxes()[0].Text,
              KVLib->LangStrFunc(QStringLiteral("MainProg\\COMPortError")).section(QLatin1Char('|'), 1));
    EXPECT_EQ(Boxes()[0].Icon(), MB_ICONERROR);
}

TEST_F(MainWindow, AnotherPortWithDevicesListedAsksAndFreesTheirWindows)
{
    TPty first, second;
    ASSERT_FALSE(second.path.isEmpty());
    Main();
    SetPort(first.path);
    Main()->ComPortExecute();
    ASSERT_TRUE(PortOpen());
    // The guarded pointer turns null when the window is deleted, which the checks below use to see
    // whether it still lives.
    QPointer<QWidget> window = ListDeviceWithWindow(4);
    ASSERT_NE(window, nullptr);

    // The same port again: no question.
    Main()->ComPortExecute();
    // The first call closed the port and this one opens it again under the same name, which must
    // not raise the question.
    Main()->ComPortExecute();
    EXPECT_TRUE(PortOpen());
    EXPECT_TRUE(Boxes().empty());

    // Another port: the question; No leaves the port closed and the list as it is.
    Main()->ComPortExecute();
    SetPort(second.path);
    // Queued before the call, since the question is asked and answered within it.
    AnswerBoxes({IDNO});
    Main()->ComPortExecute();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Caption, KVLib->LangStrFunc(QStringLiteral("MainProg\\NewConnectionCap")));
    EXPECT_TRUE(Boxes()[0].Text.contains(KVLib->LangStrFunc(QStringLiteral("MainProg\\NewConnectionMsg3"))));
    // After No nothing is opened, not even the former port, and the listed device keeps its
    // window.
    EXPECT_FALSE(PortOpen());
    EXPECT_EQ(MainScan->FoundDevices().size(), 1);
    ASSERT_TRUE(window);

    // Yes: each listed device's window is told and freed without a question, the list empties.
    bool told = false;
    // When destroyed() is emitted, the guarded pointer is already null, so a plain pointer is
    // captured by value. The dynamic property can still be read at that moment; afterwards it is
    // gone.
    QObject::connect(window, &QObject::destroyed,
                     [&, w = window.data()] { told = w->property("DoOnCloseCalled").toBool(); });
    AnswerBoxes({IDYES});
    Main()->ComPortExecute();
    // One question from each of the two attempts; freeing the device window added none.
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_TRUE(PortOpen());
    EXPECT_FALSE(window);
    EXPECT_TRUE(told);
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
    EXPECT_TRUE(Windows().isEmpty());
    // The new name is now the one that the next connection is compared with, so connecting to it
    // again would not ask.
    EXPECT_EQ(Main()->OldComPort(), second.path);
}

TEST_F(MainWindow, PortThatComesBackReopensOnlyWithDevicesListed)
{
    TPty pty;
    ASSERT_FALSE(pty.path.isEmpty());
    Main();
    // Far shorter than the 100 ms the test waits below, so a reopening that is due has happened by
    // then.
    Main()->SetReopenDelay(10);
    QStringList ports{pty.path};
    // Replaces the search for real ports. The lambda holds a reference, so changing the list makes
    // the port go and come back.
    Main()->ComEvent()->SetEnumerator([&ports] { return ports; });
    SetPort(pty.path);

    // First without a device, then with one. The first pass ends with the port still closed, so
    // the toggle at the top of the second pass opens it again.
    for (bool listed : {false, true}) {
        Main()->ComPortExecute();
        ASSERT_TRUE(PortOpen());
        if (listed) ASSERT_NE(ListDeviceWithWindow(4), nullptr);
        // The port goes; the line is lost with it.
        ports.clear();
        // The port's disappearance has to be noticed before it is put back, otherwise the second
        // CheckPorts would see no change.
        Main()->ComEvent()->CheckPorts();
        KVLib->RTUConnection()->Close();
        // 0 marks a lost line, in contrast to -1 after a wanted disconnect.
        EXPECT_EQ(Main()->ComState(), 0) << listed;
        ports = QStringList{pty.path};
        Main()->ComEvent()->CheckPorts();
        // Waits for the delayed reopening; in the pass without devices the same wait shows that
        // none comes.
        Settle(100);
        EXPECT_EQ(PortOpen(), listed) << listed;
        EXPECT_EQ(Main()->ComState(), listed ? 1 : 0) << listed;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindow, HiddenKeysToggleTheOptionsMenuAndTheTerminalWithExactModifiers)
{
    QMenu* options = Main()->OptionsMenu();
    QAction* terminal = Main()->Action(QStringLiteral("actModBusTerminal"));
    ASSERT_FALSE(options->menuAction()->isVisible());

    // Alt on top of the right keys must not count: the modifiers have to match exactly, not merely
    // include Ctrl and Shift.
    SendKey(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(options->menuAction()->isVisible());

    SendKey(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(options->menuAction()->isVisible());
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_EQ(Main()->MainToolBar()->width(), 232);
    // Switched on so that the second F11 can be seen to switch it off: hiding the menu must not
    // leave an option active that the user can no longer reach.
    Main()->findChild<QAction*>(QStringLiteral("mnuExtendedRegList"))->setChecked(true);
    EXPECT_TRUE(Main()->ExtRegListEnabled());

    SendKey(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(options->menuAction()->isVisible());
    EXPECT_FALSE(terminal->isVisible());
    EXPECT_EQ(Main()->MainToolBar()->width(), 196);
    EXPECT_FALSE(Main()->ExtRegListEnabled());

    QAction* comModule = Main()->ShowComModuleItem();
    SendKey(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(comModule->isVisible());
}

TEST_F(MainWindow, ChildThatIsBusyOrHoldsChangesBlocksClosing)
{
    Main();
    struct
    {
        const char* Name;
        // A function and not a finished window, so that each case makes its own window only when
        // its turn comes.
        std::function<QWidget*()> Make;
        bool MayClose;
    } const cases[] = {
        {"busy", [] { return new TProbeForm(0); }, false},
        {"idle", [] { return new TProbeForm(1); }, true},
        {"own query refuses", [] { return new TPlainForm(false); }, false},
        {"own query allows", [] { return new TPlainForm(true); }, true},
    };
    for (const auto& c : cases) {
        QWidget* child = Main()->AddDevForm(c.Make());
        // CloseQuery only asks; the main window stays open for the next case.
        EXPECT_EQ(Main()->CloseQuery(), c.MayClose) << c.Name;
        // The child sits in a frame of the MDI area. Deleting the frame takes the child along; a
        // refusing child left behind would spoil the cases after it.
        delete child->parentWidget();
    }

    Main()->AddDevForm(new TProbeForm(0));
    EXPECT_FALSE(Main()->close());
    EXPECT_TRUE(Main()->isVisible());
    // The refused close must not have removed the child either.
    EXPECT_EQ(Windows().size(), 1);
}

TEST_F(MainWindow, UserInfoEventRedrawsThatDevicesScanEntry)
{
    Main();
    // The devices are listed in the order they are added: address 2 in row 0, address 6 in row 1.
    QObject* first = ScanTypeList->CreateDevObject(1, 2);
    QObject* second = ScanTypeList->CreateDevObject(1, 6);
    MainScan->AddFoundDevice(first);
    MainScan->AddFoundDevice(second);
    QList<int> redrawn;
    QObject::connect(MainScan->ScanFrame()->lst->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& From, const QModelIndex&) { redrawn << From.row(); });

    ASSERT_TRUE(PostUpdateUserInfo(second));
    // A device object freed before the event arrives is simply not there.
    QObject* gone = ScanTypeList->CreateDevObject(1, 9);
    ASSERT_TRUE(PostUpdateUserInfo(gone));
    // Deleted between posting and delivery; the handler must not touch the object through the
    // pointer it was given.
    delete gone;
    // The updates are only posted so far; here they are delivered.
    QCoreApplication::processEvents();
    // One redraw, of row 1 alone: neither the other entry nor the deleted object causes one.
    EXPECT_EQ(redrawn, QList<int>{1});
}

TEST_F(MainWindow, ErrorInAHandlerEndsInTheErrorWindowWithTheProgramUsableAgain)
{
    Main();
    auto* child = new TProbeForm(1);
    Main()->AddDevForm(child);
    // A locked window and a wait cursor are what a handler leaves when it breaks off halfway; the
    // error path has to undo both.
    child->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Main()->InsertExtraCommands();
    QAction* raise = nullptr;
    // The command is found by the number in its data, so its caption does not matter.
    for (QAction* a : Main()->ServiceMenu()->actions())
        if (a->data().toInt() == 2032) raise = a;
    ASSERT_NE(raise, nullptr);

    // The handler throws. The exception must be caught before it reaches Qt's event handling, so
    // trigger() returns normally.
    raise->trigger();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(child->isEnabled());
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_TRUE(frmAppError()->mm->Text().contains(QStringLiteral("Test AppError Exception")));
    // The error is shown in the error window only, without a message box beside it.
    EXPECT_TRUE(Boxes().empty());
    // frmAppError() is global, so a window left here would still be there for later tests.
    delete frmAppError();
}

#include "MainWindowTest.moc"

TEST_F(MainWindowFirstStart, ModbusMonitorFollowsItsActionAndReopensAtStart)
{
    TfrmMain* main = new TfrmMain();
    fMain = main;
    main->show();
    QCoreApplication::processEvents();
    QAction* action = main->Action(QStringLiteral("actMBMonitor"));
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_NE(main->MBMonitor(), nullptr);
    EXPECT_EQ(main->MBMonitor()->Action, action);
    EXPECT_TRUE(main->DevForms().contains(main->MBMonitor()));
    // No prefix was set by the test, so the text comes from the language library.
    EXPECT_EQ(main->MBMonitor()->ReceiveStr(), QStringLiteral("Ответ"));
    // Frames of the program's connection reach it.
    emit KVLib->RTUConnection()->frameSent(QByteArray("\x01\x03", 2), QDateTime::currentDateTime());
    // The request's line and the blank below it.
    EXPECT_EQ(main->MBMonitor()->Lines().size(), 2);
    main->MBMonitor()->RefreshMemo();
    QCoreApplication::processEvents();
    // The active monitor's tool bar sits in the main window beside the main one.
    EXPECT_EQ(main->MBMonitor()->tbMBMonitor->parentWidget(), main);
    QDir().mkpath(ArtefactDir());
    main->grab().save(ArtefactDir() + QStringLiteral("/mbmonitor.png"));
    // The bar now has the main window as its parent and would not go with the monitor by itself,
    // so its end is watched separately.
    QPointer<QToolBar> bar = main->MBMonitor()->tbMBMonitor;
    action->trigger();
    EXPECT_EQ(main->MBMonitor(), nullptr);
    EXPECT_TRUE(bar.isNull());

    // The view menu shows whether the monitor exists, whoever closed it.
    action->trigger();
    ASSERT_NE(main->MBMonitor(), nullptr);
    // Deleting the frame goes past the action; the monitor's destructor has to clear the check
    // mark.
    delete main->MBMonitor()->parentWidget();
    EXPECT_FALSE(action->isChecked());
    // setChecked does not emit triggered, so no monitor is opened and the mark is wrong on
    // purpose. The menu has to put it right when it is about to show.
    action->setChecked(true);
    QMenu* view = main->findChild<QMenu*>(QStringLiteral("mnuView"));
    ASSERT_NE(view, nullptr);
    emit view->aboutToShow();
    EXPECT_FALSE(action->isChecked());

    // Closing with the monitor open opens it at the next start; a monitor that fails leaves it off.
    action->trigger();
    // Closing stores that the monitor was open, which the next window reads at its start.
    ASSERT_TRUE(main->close());
    delete main;
    TfrmMain* again = new TfrmMain();
    fMain = again;
    again->show();
    QCoreApplication::processEvents();
    EXPECT_NE(again->MBMonitor(), nullptr);
    EXPECT_TRUE(again->Action(QStringLiteral("actMBMonitor"))->isChecked());
    ASSERT_TRUE(again->close());
    delete again;
    fMain = nullptr;

    // Set before the window is made, as the stored state makes the start itself open the monitor.
    // The failure has to stay with the monitor: the window still shows and the action ends up off.
    TfrmMBMonitor::FailNextCreate = true;
    TfrmMain* third = new TfrmMain();
    fMain = third;
    third->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(third->MBMonitor(), nullptr);
    EXPECT_FALSE(third->Action(QStringLiteral("actMBMonitor"))->isChecked());
    EXPECT_TRUE(third->isVisible());
}

TEST_F(MainWindow, TerminalActionOpensTheTerminalOnTheProgramsConnection)
{
    // The terminal's action shows only after this hidden key.
    SendKey(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    QAction* action = Main()->Action(QStringLiteral("actModBusTerminal"));
    ASSERT_TRUE(action->isEnabled());
    // Without a selected emulated entry the terminal has no library.
    if (Main()->VirtualList()) Main()->VirtualList()->hide();
    action->trigger();
    TfrmModbusTerminal* terminal = nullptr;
    // The terminal is a window of its own and not a child in the MDI area, so it is looked for
    // among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TfrmModbusTerminal*>(w)) terminal = t;
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isVisible());
    // 0 means that no library is chosen; the window title carries the same number.
    EXPECT_EQ(terminal->CurID(), 0);
    EXPECT_TRUE(terminal->windowTitle().endsWith(QStringLiteral("ID: 0")));
    delete terminal;
}
