// End to end with the shipped KV61-RK5 package: the log tab of its window. From the emulated-device list
// both logs show their columns and no records, and nothing is sent; over a pty from a scan of the relay
// simulator at address 5 both logs are read record by record from the scenario's logs.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "uFrmPageControl.h"
#include "uLogTable.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTableView>

using namespace scantest;

namespace KV61RK5LogsWindowTest_impl {

// Two alarms of MTZ stage 1 and three events (a parameter change, a reset, an input change).
const char* const cAlarm1 =
    "44 0001 1903050E07090C 01 0005 0001 0005 0000 0000 0002 0000 0000 0000 0000 0000 03E8"
    " 0000 168A 0000 0000 FFFF F8F8 1C20 1FA4 0000 0FA0 03E8 0064 04D2 0000 0000 B1 0000";
// The number of records here and in cEvents fixes the totals the line test waits for: two alarms
// give "2 из 100", three events give "3 из 100". Adding a record means changing the count label
// and the row count there too.
const char* const cAlarm2 =
    "44 0002 1903050E08000C 14 0001 0000 0010 0010 0010 0000 0000 0000 2710 2710 2710 0000"
    " 0000 0000 0000 0000 0000 0000 0000 0000 0000 0FA0 03E8 0064 0000 0000 0000 00 0000";
const char* const cEvents[] = {"10 0001 1903050E07090C 0068 0001 0064",
                               "10 0002 1903050E08000C 000D 0000 0000",
                               "10 0003 1903050E09000C 0007 0005 0000"};

// Both tests go through ShowLogs first and pass its page control to Page and ShowEvents.
// StartRelay is needed only by the test that reads over the line, and it must run before the scan.
class KV61RK5LogsWindow : public KV61FamilyWindows
{
protected:
    // Shows the log tab as a click does; the log page control then activates the log in front.
    static TfrmPageControl* ShowLogs(QWidget* Window)
    {
        // The tab position is taken from the sheet itself, so a change in the order of the tabs
        // does not break the lookup. A missing page control gives null, which the tests assert on.
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        if (!pgc) return nullptr;
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsLog->TabIndex());
        return Window->findChild<TfrmPageControl*>(QStringLiteral("frmpgcLogRK5"));
    }
    static TfrmLogTable* Page(TfrmPageControl* Logs, const char* Name)
    {
        return Logs->findChild<TfrmLogTable*>(QString::fromLatin1(Name));
    }
    // Switches to the second page of the log page control and then calls KVActive on the event
    // table explicitly, so the caller gets a page already told that it is in front. Gives null
    // when the table is not found.
    static TfrmLogTable* ShowEvents(TfrmPageControl* Logs)
    {
        Logs->pgc->TabBar()->setCurrentIndex(1);
        TfrmLogTable* events = Page(Logs, "frmLogEventTableRK5");
        if (events) events->KVActive();
        return events;
    }
    // -1 stands for a grid without a model, so that it cannot pass for an empty log, which gives
    // 0.
    static int Rows(TfrmLogTable* Page) { return Page->grd->model() ? Page->grd->model()->rowCount() : -1; }
    void Grab(QWidget* Window, const QString& File)
    {
        Main()->resize(1120, 680);
        // The window's frame tall enough for the count line under the grid.
        if (QWidget* frame = Window->parentWidget()) frame->resize(840, 520);
        // The result is not checked: the window gets up to three seconds to become enabled, and
        // the picture is taken either way.
        WaitFor(3000, [Window] { return Window->isEnabled(); });
        KeepGrab(Main(), File);
    }
    // Starts the simulator with both logs filled. A failed ASSERT or FAIL here ends only this
    // helper and not the test that called it, since these macros just return from the function
    // they stand in.
    void StartRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        // The simulator gets its own copy of the model, in the fixture's data folder. QFile::copy
        // carries over the permissions of the source, so owner write access is set afterwards in
        // case the shipped file is read-only.
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_RK5.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        QJsonArray events;
        for (const char* e : cEvents)
            events.append(QString::fromLatin1(e));
        // The keys tell the two logs apart: 0x20 holds the alarms and 0x18 the events. The
        // capacity of 100 is the second number in the count labels, as in "Записей: 2 из 100".
        const QJsonObject scenario{
            {"family", "KV61"},
            {"logs",
             QJsonObject{{"0x20", QJsonObject{{"capacity", 100}, {"records", QJsonArray{cAlarm1, cAlarm2}}}},
                         {"0x18", QJsonObject{{"capacity", 100}, {"records", events}}}}}};
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path());
        // Has to be set before Start and has to match the address given to ScanAddress, or the
        // scan would look for the device at an address where nobody answers.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    QString Log() const { return fSlave.RelaySimLog().join('\n'); }

};

} // namespace KV61RK5LogsWindowTest_impl

using namespace KV61RK5LogsWindowTest_impl;

TEST_F(KV61RK5LogsWindow, TheEmulatedDevicesLogsShowTheirColumnsAndNoRecords)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    // The version in the status bar shows that the window has been filled; only then are the logs
    // opened.
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    TfrmPageControl* logs = ShowLogs(window);
    ASSERT_NE(logs, nullptr);
    TfrmLogTable* alarms = Page(logs, "frmLogAlarmTableRK5");
    ASSERT_TRUE(alarms);
    ASSERT_TRUE(WaitFor(3000, [&] {
        return alarms->findChild<QLabel*>(QStringLiteral("lblCount"))->text() ==
               QStringLiteral("Записей: 0 из 0");
    })) << alarms->findChild<QLabel*>(QStringLiteral("lblCount"))->text().toStdString();
    EXPECT_GT(alarms->GridColCount(), 20);
    // Pressing the read button on an empty log must leave it empty. The row count is checked
    // straight after the click, with no wait.
    alarms->btnGet->Click();
    EXPECT_EQ(Rows(alarms), 0);
    Grab(window, QStringLiteral("rk5-logs-emul.png"));
    TfrmLogTable* events = ShowEvents(logs);
    ASSERT_TRUE(events);
    EXPECT_EQ(events->findChild<QLabel*>(QStringLiteral("lblCount"))->text(),
              QStringLiteral("Записей: 0 из 0"));
    events->btnGet->Click();
    EXPECT_EQ(Rows(events), 0);
    EXPECT_EQ(events->GridColCount(), 5);
    CloseWindow(window);
}

TEST_F(KV61RK5LogsWindow, OverTheLineBothLogsAreReadFromTheRelay)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << Log().toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    ASSERT_TRUE(
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    TfrmPageControl* logs = ShowLogs(window);
    ASSERT_NE(logs, nullptr);
    TfrmLogTable* alarms = Page(logs, "frmLogAlarmTableRK5");
    ASSERT_TRUE(alarms);
    // The count label has to be right before the button is pressed: it shows that the page already
    // knows how many records there are to read.
    ASSERT_TRUE(WaitFor(8000,
                        [&] {
                            return alarms->findChild<QLabel*>(QStringLiteral("lblCount"))->text() ==
                                   QStringLiteral("Записей: 2 из 100");
                        }))
        << alarms->findChild<QLabel*>(QStringLiteral("lblCount"))->text().toStdString() << "\n"
        << Log().toStdString();
    alarms->btnGet->Click();
    // Two rows alone do not show that reading has ended, so the progress bar must be hidden as
    // well before the requests and the picture are checked.
    ASSERT_TRUE(WaitFor(10000, [&] { return Rows(alarms) == 2 && !alarms->pb->isVisible(); }))
        << Log().toStdString();
    // The whole frame is compared: 05 is the slave address, 20 equals the key of the alarm log in
    // the scenario, and E1 89 is the Modbus checksum that closes the frame.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 20 00 02 00 01 E1 89")));
    Grab(window, QStringLiteral("rk5-logs.png"));

    TfrmLogTable* events = ShowEvents(logs);
    ASSERT_TRUE(events);
    // The event log gets its count only after its page is shown, so the same sequence is repeated:
    // wait for the label, press the button, wait for the rows and the hidden progress bar.
    ASSERT_TRUE(WaitFor(8000, [&] {
        return events->findChild<QLabel*>(QStringLiteral("lblCount"))->text() ==
               QStringLiteral("Записей: 3 из 100");
    })) << Log().toStdString();
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Rows(events) == 3 && !events->pb->isVisible(); }))
        << Log().toStdString();
    Grab(window, QStringLiteral("rk5-logs-events.png"));
    CloseWindow(window);
}
