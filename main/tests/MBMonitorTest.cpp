// The Modbus monitor: frame lines and their order, reply times, hidden functions, masked passwords,
// the memo refresh, saving and activation in the main window.

#include "Exception.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "MBSensitiveReads.h"
#include "MessageBoxService.h"
#include "ModbusConnection.h"
#include "uKVDevInfo.h"
#include "uKVPaths.h"
#include "uMBMonitor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Takes ints so that values above 0x7F, such as 0xC4, can stand in the braces; char(v) then keeps
// the low eight bits of each.
QByteArray Bytes(std::initializer_list<int> Values)
{
    QByteArray a;
    for (int v : Values)
        a.append(char(v));
    return a;
}

// A fixed start time: the reply times in the expected lines come from offsets to it, not from the
// clock.
const QDateTime T0 = QDateTime(QDate(2026, 1, 5), QTime(10, 0, 0));

// The read of ten registers from address 0 on slave 1 and its reply (CRC bytes as the line carries them).
const QByteArray Read10 = Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0xC5, 0xCD});
// The byte count 4 covers $12 to $78; the last two bytes stand in the place of the CRC.
const QByteArray Reply2 = Bytes({0x01, 0x03, 0x04, 0x12, 0x34, 0x56, 0x78, 0xAA, 0xBB});

class MBMonitor : public ::testing::Test
{
protected:
    // The monitor is given the address of connection, so connection has to stay declared before
    // it: members are built in that order and destroyed in reverse.
    MBMonitor() : monitor(nullptr, &connection)
    {
        // Fixed prefixes keep the expected lines independent of the language texts.
        monitor.SetSendStr(QStringLiteral("TX"));
        monitor.SetReceiveStr(QStringLiteral("RX"));
    }
    void HideFunc44()
    {
        // The answer has to be queued before the toggle, which asks within the call. The recorder
        // lives only in this function, so tests can set up their own afterwards. A second call
        // would take function 0x44 off the list again.
        TScopedRecordingMessageBoxes boxes;
        boxes.Answer({IDOK});
        monitor.ToggleCloseFunc44();
    }
    TModbusConnection connection;
    TfrmMBMonitor monitor;
};

TEST_F(MBMonitor, ListsRequestsAndRepliesNewestFirstWithTheirTime)
{
    // The lines are read right after the emit, with no event loop turn between, so the monitor has
    // to take frames in directly.
    emit connection.frameSent(Read10, T0);
    emit connection.frameReceived(Reply2, T0.addMSecs(12));
    // A request puts its line and a blank on top; the reply slips in between at index 1. The blank
    // therefore closes each pair.
    EXPECT_EQ(monitor.Lines(),
              QStringList({"TX $01 $03 $00 $00 $00 $0A $C5 $CD ", "RX (+12 ms): $01 $03 $04 $12 $34 $56 $78 $AA $BB ",
                           ""}));
    // A late reply has no time; the next request goes above the earlier pair, its reply under it.
    emit connection.frameSent(Read10, T0.addSecs(5));
    // 2001 ms after its request a reply counts as late and shows "-" where the first one showed
    // "+12 ms".
    emit connection.frameReceived(Reply2, T0.addSecs(5).addMSecs(2001));
    ASSERT_EQ(monitor.Lines().size(), 6);
    EXPECT_TRUE(monitor.Lines()[1].startsWith(QStringLiteral("RX (-): $01")));
    EXPECT_EQ(monitor.Lines()[3], monitor.Lines()[0]);
    // A short frame is listed as it came, never read past its end; a reply into an empty list goes on top.
    monitor.ClearData();
    // With no request before it there is no time to show, and no blank line is added, so the list
    // holds this one line.
    emit connection.frameReceived(Bytes({0x07}), T0);
    EXPECT_EQ(monitor.Lines(), QStringList({"RX (-): $07 "}));
}

TEST_F(MBMonitor, KeepsAtMostMaxLineLinesDroppingTheOldest)
{
    // Each request adds two lines, 1200 in all. The limit of 1000 drops 200 of them, which are
    // requests 0 to 99, so request 100 ($64) is the oldest left.
    for (int i = 0; i < 600; ++i)
        emit connection.frameSent(Bytes({1, 3, 0, i & 0xFF, 0, 1}), T0);
    ASSERT_EQ(monitor.Lines().size(), 1000);
    EXPECT_EQ(monitor.Lines().first(), QStringLiteral("TX $01 $03 $00 $57 $00 $01 ")); // 599 = 0x257
    EXPECT_EQ(monitor.Lines().last(), QString()); // the oldest line left is the blank of request 100
    EXPECT_EQ(monitor.Lines()[998], QStringLiteral("TX $01 $03 $00 $64 $00 $01 "));
}

TEST_F(MBMonitor, MemoFollowsOnlyOnTimerWhenChangedKeepingTheCaret)
{
    emit connection.frameSent(Read10, T0);
    // An arriving frame changes only the list. The test calls RefreshMemo itself instead of
    // waiting for the timer.
    EXPECT_TRUE(monitor.mm->toPlainText().isEmpty());
    monitor.RefreshMemo();
    EXPECT_EQ(monitor.mm->toPlainText(), monitor.Lines().join(u'\n'));
    QTextCursor c = monitor.mm->textCursor();
    c.setPosition(5);
    monitor.mm->setTextCursor(c);
    emit connection.frameReceived(Reply2, T0);
    monitor.RefreshMemo();
    // The reply went in as the second line, behind position 5, so the caret still stands at the
    // same character.
    EXPECT_EQ(monitor.mm->textCursor().position(), 5);
    EXPECT_FALSE(monitor.Changed());
    // This text serves as a marker: a refresh that rewrote the memo without a new frame would wipe
    // it out.
    monitor.mm->setPlainText(QStringLiteral("untouched"));
    monitor.RefreshMemo();
    EXPECT_EQ(monitor.mm->toPlainText(), QStringLiteral("untouched"));
}

TEST(MBMonitorCloseFuncs, ReadsTheStoredList)
{
    // Entries are decimal or, with "$", hexadecimal: 68 and $44 are the same function. One bad
    // entry, such as "x" or 300, which does not fit a byte, rejects the whole text and yields the
    // five default functions, not the readable part. An empty text is valid and hides nothing.
    struct TCase
    {
        const char* Text;
        QByteArray Funcs;
        bool Ok;
    } cases[] = {
        {"68|$66", Bytes({0x44, 0x66}), true},
        {"$44|x", Bytes({0x44, 0x66, 0x67, 0x43, 0x65}), false},
        {"300", Bytes({0x44, 0x66, 0x67, 0x43, 0x65}), false},
        {"", QByteArray(), true},
    };
    for (const TCase& t : cases) {
        // Starts as the opposite of the expected result, so a parser that leaves the flag alone
        // fails the case.
        bool ok = !t.Ok;
        EXPECT_EQ(ParseCloseFuncAr(QString::fromLatin1(t.Text), &ok), t.Funcs) << t.Text;
        EXPECT_EQ(ok, t.Ok) << t.Text;
    }
}

TEST_F(MBMonitor, HidesClosedFunctionsUntilToldToShowThem)
{
    EXPECT_TRUE(monitor.CloseFuncAr().isEmpty());
    HideFunc44();
    EXPECT_EQ(monitor.CloseFuncAr(), Bytes({0x44}));
    emit connection.frameSent(Bytes({1, 0x44, 0, 0}), T0);
    emit connection.frameReceived(Bytes({1, 0x44, 1, 2}), T0.addMSecs(3));
    // 0xC4 is 0x44 with the top bit set, the form of an exception reply; it has to be hidden
    // together with its function.
    emit connection.frameReceived(Bytes({1, 0xC4, 2, 0, 0}), T0.addMSecs(3));
    EXPECT_TRUE(monitor.Lines().isEmpty());
    // The hidden request still set the time the next reply is measured from.
    emit connection.frameReceived(Bytes({1, 3, 0}), T0.addMSecs(7));
    EXPECT_EQ(monitor.Lines(), QStringList({"RX (+7 ms): $01 $03 $00 "}));

    monitor.actShowCloseMBFunc->trigger();
    emit connection.frameSent(Bytes({1, 0x44, 0, 0}), T0);
    emit connection.frameReceived(Bytes({1, 0xC4, 2, 0, 0}), T0);
    // Request, reply and blank of the new pair above the single reply line left from before.
    EXPECT_EQ(monitor.Lines().size(), 4);
    EXPECT_TRUE(monitor.Lines()[1].endsWith(QStringLiteral("$C4 $02 $00 $00 ")));
}

TEST_F(MBMonitor, ServiceCommandAsksThenAppendsOrRemovesFunction44)
{
    TScopedRecordingMessageBoxes boxes;
    // One answer for each of the three toggles below, used in this order.
    boxes.Answer({IDOK, IDCANCEL, IDOK});
    monitor.ToggleCloseFunc44(); // appends
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Append command x44 to disabled array"));
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("Now disabled functions are: \nCommand of x44 is not disabled. Disable it?"));
    monitor.ToggleCloseFunc44(); // cancelled
    // Cancel leaves the list as it was; the next toggle therefore asks about removal once more.
    EXPECT_EQ(monitor.CloseFuncAr(), Bytes({0x44}));
    EXPECT_EQ(boxes.Requests()[1].Caption, QStringLiteral("Remove command x44 from disabled array"));
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("Now disabled functions are: x44\nIndex of x44 is: 0. Remove it?"));
    monitor.ToggleCloseFunc44();
    EXPECT_TRUE(monitor.CloseFuncAr().isEmpty());
    // The command's number travels in the action's data, where a service command can be looked up
    // without its caption.
    EXPECT_EQ(monitor.actCloseFunc44->data().toInt(), 2068);
}

TEST_F(MBMonitor, MasksRegisteredSensitiveValuesInListAndSavedFile)
{
    // Names slave 1, function 3 and address 0x40. An entry holds one function, so the write with
    // function 16 needs an entry of its own.
    const TMBSensitiveRead password{1, 3, 0x40, 4};
    const TMBSensitiveRead passwordWrite{1, 16, 0x40, 4};
    // The entries are kept outside the monitor and would outlive it, hence the removal further
    // down.
    AddSensitiveRead(password);
    AddSensitiveRead(passwordWrite);
    emit connection.frameSent(Bytes({1, 3, 0x00, 0x40, 0x00, 0x02, 0x11, 0x22}), T0);
    // The reply to function 3 carries no address. Whether it is masked can only follow from the
    // request before it, which is why the same data is masked here and clear after the read of
    // 0x50.
    emit connection.frameReceived(Bytes({1, 3, 4, 0x31, 0x32, 0x33, 0x34, 0x55, 0x66}), T0);
    // Another address and another slave stay in the clear.
    emit connection.frameSent(Bytes({1, 3, 0x00, 0x50, 0x00, 0x02, 0x11, 0x22}), T0);
    emit connection.frameReceived(Bytes({1, 3, 4, 0x31, 0x32, 0x33, 0x34, 0x55, 0x66}), T0);
    emit connection.frameSent(Bytes({1, 16, 0x00, 0x40, 0x00, 0x02, 4, 0x39, 0x38, 0x37, 0x36, 0x55, 0x66}), T0);
    emit connection.frameReceived(Bytes({1, 16, 0x00, 0x40, 0x00, 0x02, 0x77, 0x88}), T0);
    // Removed before the first ASSERT, which could leave the test early with the entries still
    // registered. The lines checked below keep their masks, so masking happens when a frame is
    // listed.
    RemoveSensitiveRead(password);
    RemoveSensitiveRead(passwordWrite);
    const QStringList& l = monitor.Lines();
    // Three groups of three lines, newest first: the write starts at 0, the read of 0x50 at 3, the
    // masked read at 6.
    ASSERT_EQ(l.size(), 9);
    // Only the four data bytes are masked; address, register count, byte count and CRC stay
    // readable. The reply to the write holds no data and is shown whole.
    EXPECT_EQ(l[0], QStringLiteral("TX $01 $10 $00 $40 $00 $02 $04 $** $** $** $** $55 $66 "));
    EXPECT_EQ(l[1], QStringLiteral("RX (+0 ms): $01 $10 $00 $40 $00 $02 $77 $88 "));
    EXPECT_EQ(l[4], QStringLiteral("RX (+0 ms): $01 $03 $04 $31 $32 $33 $34 $55 $66 "));
    EXPECT_EQ(l[6], QStringLiteral("TX $01 $03 $00 $40 $00 $02 $11 $22 "));
    EXPECT_EQ(l[7], QStringLiteral("RX (+0 ms): $01 $03 $04 $** $** $** $** $55 $66 "));

    monitor.RefreshMemo();
    QTemporaryDir dir;
    QString proposed;
    // Stands in for the dialog: it notes the proposed name, sets a file in the temporary directory
    // and accepts. The runner is shared by the whole class, so the previous one is put back after
    // saving.
    const auto previous = TSaveDialog::SetRunner([&](TFileDialog& d) {
        proposed = d.FileName();
        d.SetFileName(dir.filePath(QStringLiteral("saved.txt")));
        return true;
    });
    monitor.SaveData();
    TSaveDialog::SetRunner(previous);
    EXPECT_EQ(proposed, TKVPaths::DataDir() + QStringLiteral("MonitorData.txt"));
    QFile file(dir.filePath(QStringLiteral("saved.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_EQ(saved, l.join(u'\n'));
    // $39 occurs only in the written data. $31 would not do here, as the read of 0x50 rightly
    // leaves it in the file.
    EXPECT_FALSE(saved.contains(QStringLiteral("$39")));
}

// The smallest main window that offers IfrmMain; it only notes what the monitor passes to it on
// activation.
class TFakeMainWindow : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    void InsertToolBar(QWidget* ToolBar) override { Bar = ToolBar; }
    void SelectDevInList(const QString& DevName, std::uint8_t DevAdres, const QString&, bool Emul) override
    {
        Selected = QStringLiteral("%1/%2/%3").arg(DevName).arg(DevAdres).arg(Emul);
    }
    QWidget* Bar = nullptr;
    QString Selected;
};

TEST_F(MBMonitor, ActivationNeedsTheMainWindowInterface)
{
    // The main window pointer is global and is about to refer to local objects, so the old value
    // is put back before they go.
    QWidget* before = Application()->MainWindow();
    QWidget plain;
    Application()->SetMainWindow(&plain);
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the text and throws on, so that EXPECT_THROW still sees
                // the exception.
                monitor.FormActivate();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Main form must have IControlBar interface"));
                throw;
            }
        },
        Exception);
    TFakeMainWindow main;
    Application()->SetMainWindow(&main);
    monitor.FormActivate();
    Application()->SetMainWindow(before);
    EXPECT_EQ(main.Bar, monitor.tbMBMonitor);
    // An empty name, address 0 and the emulation flag set, joined by SelectDevInList above.
    EXPECT_EQ(main.Selected, QStringLiteral("/0/1"));
}

TEST(MBMonitorLife, DestructionUnchecksTheOwningAction)
{
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    TModbusConnection connection;
    {
        TfrmMBMonitor monitor(nullptr, &connection);
        // The action is only referred to, not owned; it has to outlive the inner block for the
        // check after it.
        monitor.Action = &action;
    }
    EXPECT_FALSE(action.isChecked());
    // A frame after the monitor went reaches nobody.
    emit connection.frameSent(Read10, T0);
}

// 100000 frames go in without memo work; one refresh of a full list stays short.
TEST(MBMonitorBenchmark, FramesAndRefresh)
{
    TModbusConnection connection;
    TfrmMBMonitor monitor(nullptr, &connection);
    QElapsedTimer t;
    t.start();
    // 50000 pairs make the 100000 frames that the time is divided by. The slots are called
    // directly, so signal delivery is not measured.
    for (int i = 0; i < 50000; ++i) {
        monitor.FrameSent(Read10, T0);
        monitor.FrameReceived(Reply2, T0);
    }
    const double usPerFrame = double(t.nsecsElapsed()) / 1000.0 / 100000.0;
    t.restart();
    monitor.RefreshMemo();
    const qint64 refreshMs = t.elapsed();
    RecordProperty("us_per_frame", QString::number(usPerFrame).toStdString());
    RecordProperty("refresh_ms", QString::number(refreshMs).toStdString());
    EXPECT_LT(usPerFrame, 200.0); // generous: debug builds and a shared machine
    EXPECT_LT(refreshMs, 2000);
}

} // namespace

#include "MBMonitorTest.moc"

// A memory write that matches an entry (the edit-session start with the device password) shows its data
// bytes masked; another address stays in the clear.
TEST_F(MBMonitor, MasksTheDataOfASensitiveMemoryWrite)
{
    // The address 0x00E010 is compared with the three bytes $00 $E0 $10 after the function code.
    // The next byte, $02, is the count, and the two bytes after it are the data to mask.
    const TMBSensitiveRead sessionStart{1, 0x66, 0x00E010, 2};
    AddSensitiveRead(sessionStart);
    emit connection.frameSent(Bytes({1, 0x66, 0x00, 0xE0, 0x10, 0x02, 0x00, 0x07, 0x55, 0x66}), T0);
    emit connection.frameSent(Bytes({1, 0x66, 0x00, 0xE0, 0x20, 0x01, 0x01, 0x55, 0x66}), T0);
    RemoveSensitiveRead(sessionStart);
    const QStringList& l = monitor.Lines();
    // Each request takes its line and a blank, so the second one is at 0 and the first, masked one
    // at 2.
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("TX $01 $66 $00 $E0 $20 $01 $01 $55 $66 "));
    EXPECT_EQ(l[2], QStringLiteral("TX $01 $66 $00 $E0 $10 $02 $** $** $55 $66 "));
}
