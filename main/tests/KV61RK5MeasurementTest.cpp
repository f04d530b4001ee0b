// End to end with the shipped KV61-RK5 package: the measurement tab of its device window, opened from the
// emulated-device list and over a pty from a scan of the relay simulator at address 5. With "Авто." down
// the refreshing windows read in turn, one at a time; the device clock is written in one request and read
// back.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QDirIterator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <map>

using namespace scantest;

namespace KV61RK5MeasurementTest_impl {

// ShowMeasurements comes first in each test, because it sets fWindow, which CountTurns and
// TeleValue use without a check. PressAuto follows CountTurns, so that turns are counted from the
// first one.
class KV61RK5Measurement : public KV61FamilyWindows
{
protected:
    void TearDown() override
    {
        // An ASSERT that fails while "Авто." is down skips the test's own PressAuto(area, false).
        // Switching the refresh off here, before the base class tears down, keeps it from running
        // on into the cleanup or the next test.
        EnableAutoUpdate(0);
        KV61FamilyWindows::TearDown();
    }
    // The measurement tab shown as a click shows it; its work area once the list shows its channels.
    TfrmMDIWithBtn* ShowMeasurements(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        if (!pgc) return nullptr;
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
        TfrmMDIWithBtn* area = nullptr;
        // The windows are looked up anew on each poll, because they may not exist yet just after
        // the tab change. The wait's result is not checked: the caller gets the area found by the
        // last poll, or null.
        WaitFor(5000, [&] {
            area = Window->findChild<TfrmMDIWithBtn*>(QStringLiteral("frmMDIWithBtn"));
            QWidget* tele = Window->findChild<QWidget*>(QStringLiteral("frmTeleMeasurement"));
            auto* lv = tele ? tele->findChild<TListView*>(QStringLiteral("lv")) : nullptr;
            return area && lv && lv->Items()->Count() > 0;
        });
        fWindow = Window;
        return area;
    }
    // Counts the turns (status messages) each refreshing window is given.
    void CountTurns()
    {
        for (const char* name : cRefreshing) {
            QWidget* w = fWindow->findChild<QWidget*>(QString::fromLatin1(name));
            if (!w) {
                // A missing window is recorded as a failure, but the loop goes on so that the
                // others are still counted and reported.
                ADD_FAILURE() << "no window " << name;
                continue;
            }
            w->installEventFilter(&fTurns);
        }
    }
    // Text of the first subitem in the given row, counted from 0. A missing list or row gives an
    // empty string, so the comparison in the test fails instead of reading past the end.
    QString TeleValue(int Row) const
    {
        QWidget* tele = fWindow->findChild<QWidget*>(QStringLiteral("frmTeleMeasurement"));
        auto* lv = tele ? tele->findChild<TListView*>(QStringLiteral("lv")) : nullptr;
        return lv && Row < lv->Items()->Count() ? lv->Items()->Item(Row)->SubItems()->Get(0) : QString();
    }
    // The device window maximised and the area's windows side by side, for the picture.
    void ShowAllTiled(QWidget* Window, TfrmMDIWithBtn* Area)
    {
        Main()->resize(1600, 1000);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) sub->showMaximized();
        if (auto* mdi = Area->findChild<QMdiArea*>()) mdi->tileSubWindows();
        // A plain pause of 400 ms that lets the resized and tiled windows lay out and paint before
        // the picture is taken.
        WaitFor(400, [] { return false; });
    }
    static void PressAuto(TfrmMDIWithBtn* Area, bool Down)
    {
        TToolButton* button = Area->btnAutoUpdate;
        // The wanted state is set before the click, so the one helper serves both for switching
        // the refresh on and for switching it off.
        button->SetDown(Down);
        button->Click();
    }
    struct TTurns : QObject
    {
        std::map<QString, int> Count;
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            // Turns are kept by object name, the same names as in cRefreshing. The event is only
            // counted and then passed on, so the window still gets its turn. Asking for a name
            // that never had one yields 0.
            if (int(Event->type()) == WM_UPDATE_STATUS) ++Count[Watched->objectName()];
            return false;
        }
    } fTurns;
    // Seven names, while the area is expected to hold eight windows: the remaining one is not
    // checked for turns. CountTurns finds the windows by these names, so a renamed window shows up
    // as "no window".
    static constexpr const char* cRefreshing[] = {"frmTeleMeasurement", "frmDIStatus", "frmKLStatus",
                                                  "frmVDStatus", "frmProtectStatus", "frmDateTimeRK5", "frmChart"};
    QPointer<QWidget> fWindow;

    // Extra is handed on to the simulator as additional arguments; the clock failure test uses it
    // to inject faults.
    void StartRelay(const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        // QFile::copy does not overwrite, so a leftover file of the same name would make the copy
        // fail.
        QFile::remove(model);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_RK5.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Extra);
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    // Scans address 5 and opens the device found. Null means that there was not exactly one device
    // or not exactly one window, so the tests assert on the result before using it.
    QPointer<QWidget> OpenScanned()
    {
        ScanAddress(fSlave.MasterPath(), 5);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (Windows().size() != 1) return nullptr;
        return Windows()[0];
    }

    void ClockWriteFailureKeepsRefreshing(const QStringList& Faults);

};

} // namespace KV61RK5MeasurementTest_impl

using namespace KV61RK5MeasurementTest_impl;

TEST_F(KV61RK5Measurement, FromTheEmulatedListEveryWindowRefreshesInTurn)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    Main()->resize(1280, 900);
    TfrmMDIWithBtn* area = ShowMeasurements(window);
    ASSERT_NE(area, nullptr);
    int windows = 0;
    // EnumChildForms calls the function once per form, so counting the calls gives the number of
    // windows.
    area->EnumChildForms([&](TForm*) { ++windows; });
    EXPECT_EQ(windows, 8);
    CountTurns();
    PressAuto(area, true);
    // Two seconds of refreshing, in which each window must get at least two turns. One turn would
    // not show that the round starts again after the last window.
    WaitFor(2000, [] { return false; });
    PressAuto(area, false);
    for (const char* name : cRefreshing)
        EXPECT_GE(fTurns.Count[QString::fromLatin1(name)], 2) << name;
    EXPECT_EQ(TeleValue(2), QStringLiteral("300.0"));
    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("rk5-measurement.png"));
    CloseWindow(window);
}

TEST_F(KV61RK5Measurement, OverTheLineTheWindowsReadOneAtATimeAndTheClockIsWrittenInOneRequest)
{
    StartRelay();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    Main()->resize(1280, 900);
    TfrmMDIWithBtn* area = ShowMeasurements(window);
    ASSERT_NE(area, nullptr) << fSlave.RelaySimLog().join('\n').toStdString();
    CountTurns();
    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTimeRK5"));
    ASSERT_NE(clock, nullptr);
    TMBClient* client = clock->DBLetter->Client();
    // Lets the reads started by opening the tab finish first, so that they do not add to the peak
    // measured below.
    WaitFor(3000, [&] { return client->CountPendingTransactions() == 0; });
    int busyMax = 0;
    QTimer watch;
    // The timer fires while WaitFor runs the event loop and keeps the highest number of pending
    // transactions seen. It is declared after busyMax, which it writes by reference, and so is
    // destroyed before it, also when an ASSERT leaves the test early.
    QObject::connect(&watch, &QTimer::timeout, [&] { busyMax = std::max(busyMax, client->CountPendingTransactions()); });
    watch.start(1);
    PressAuto(area, true);
    // One turn of the chart and a second one of the telemetry list show that the round has gone
    // past its first window and come back.
    WaitFor(6000, [&] { return fTurns.Count["frmChart"] >= 1 && fTurns.Count["frmTeleMeasurement"] >= 2; });
    PressAuto(area, false);
    // With the refresh off the queue must drain before the clock is written; a read still under
    // way could otherwise land among the requests checked below.
    WaitFor(3000, [&] { return client->CountPendingTransactions() == 0; });
    watch.stop();
    for (const char* name : cRefreshing)
        EXPECT_GE(fTurns.Count[QString::fromLatin1(name)], 1) << name;
    // One window's read at a time: a read is at most its blocks, and the blocks go one after another.
    EXPECT_LE(busyMax, 5);
    EXPECT_EQ(TeleValue(2), QStringLiteral("300.0"));

    // Requests up to this point belong to the refresh. Taking the list from this index on leaves
    // the clock's write and its read back.
    const qsizetype before = fSlave.RelaySimRequests().size();
    clock->FillFields(QDateTime(QDate(2031, 12, 24), QTime(10, 5, 30)));
    clock->btnSave->Click();
    // The date changes only once the device's clock has been read back. The time of day is left
    // out of the comparison.
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->DevDate.date() == QDate(2031, 12, 24); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // A repeated request would shift the positions, so retries are removed before the first two
    // entries are checked.
    const QStringList after = TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(before));
    ASSERT_GE(after.size(), 2);
    // Device 5, function 10 (write several registers), start 0430, 4 registers, 8 data bytes. The
    // data is the entered moment in hex: 1F 0C 18 is 31-12-24 and 0A 05 1E is 10:05:30, so the
    // year goes out as 2031 - 2000 = 31. Two zero bytes and the checksum follow.
    EXPECT_EQ(after[0], QStringLiteral("05 10 04 30 00 04 08 1F 0C 18 0A 05 1E 00 00 8A E2"));
    // Function 03 on the same start and count reads back exactly the four registers just written.
    EXPECT_TRUE(after[1].startsWith(QStringLiteral("05 03 04 30 00 04"))) << after.join('|').toStdString();
    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("rk5-measurement-pty.png"));
    CloseWindow(window);
}

// A clock write the relay refuses or never answers brings no read back: the paused refresh must resume
// all the same.
void KV61RK5MeasurementTest_impl::KV61RK5Measurement::ClockWriteFailureKeepsRefreshing(const QStringList& Faults)
{
    // The fault is limited to function 0x10, the clock write. Reads are still answered, so a
    // refresh that stops can only come from the failed write.
    StartRelay(Faults + QStringList{QStringLiteral("--fault-functions"), QStringLiteral("0x10")});
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    TfrmMDIWithBtn* area = ShowMeasurements(window);
    ASSERT_NE(area, nullptr);
    CountTurns();
    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTimeRK5"));
    ASSERT_NE(clock, nullptr);
    PressAuto(area, true);
    // The refresh must be running before the write, otherwise there would be nothing to pause and
    // resume.
    ASSERT_TRUE(WaitFor(4000, [&] { return fTurns.Count["frmTeleMeasurement"] >= 1; }));
    clock->FillFields(QDateTime(QDate(2031, 12, 24), QTime(10, 5, 30)));
    clock->btnSave->Click();
    // Waits until the write has reached the simulator, recognised by its address, function and
    // start register; without this the test could pass before the fault had happened.
    ASSERT_TRUE(WaitFor(4000, [&] {
        for (const QString& r : fSlave.RelaySimRequests())
            if (r.startsWith(QStringLiteral("05 10 04 30"))) return true;
        return false;
    }));
    WaitFor(500, [] { return false; });
    // The count is taken half a second after the write was seen, so turns given around the write
    // do not pass for a resumed refresh. A further one must come within six seconds.
    const int before = fTurns.Count["frmTeleMeasurement"];
    EXPECT_TRUE(WaitFor(6000, [&] { return fTurns.Count["frmTeleMeasurement"] > before; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The refresh must still be switched on at this point, before the button is released.
    EXPECT_TRUE(EnableAutoUpdate(-1));
    PressAuto(area, false);
    CloseWindow(window);
}

TEST_F(KV61RK5Measurement, AClockWriteAnsweredByAnExceptionDoesNotStopTheRefresh)
{
    // The relay answers the write with exception code 4, so the client gets a prompt refusal and
    // does not have to wait for a timeout.
    ClockWriteFailureKeepsRefreshing({QStringLiteral("--exception"), QStringLiteral("4")});
}
