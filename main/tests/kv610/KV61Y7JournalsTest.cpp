// The KV61-Y7 journal tab in the program: its three journals on an emulated device, and over the relay
// simulator the counts and records of each journal read with the journal's own function.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uLogTable.h"
#include "uScan.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QTableView>

using namespace scantest;

namespace {

// The tests go from the window to its journal tab, from there to one journal, and read the grid's
// model instead of what is painted. The helpers return null when something on that path is absent,
// so a test checks the result with ASSERT before it uses the page.
class KV61Y7Journals : public KV610PackagesFixture
{
protected:
    // The journal tab of the window shown (it needs no password); its page control.
    static TfrmPageControl* OpenJournals(QWidget* Window)
    {
        // The page control's load timer has to stop first, since the first load selects a tab
        // itself and would undo a tab shown earlier. Null comes back when there is no page control
        // or the timer still runs after three seconds.
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        if (!pgc || !WaitFor(3000, [&] { return !pgc->tmrLoad->isActive(); })) return nullptr;
        ShowTab(pgc, pgc->tsLog);
        return Window->findChild<TfrmPageControl*>(QStringLiteral("frmpgcLog"));
    }
    // Shows the sheet before it looks for the page. The sheet matters as much as the result: over
    // the line, showing a journal is what makes it ask the relay for its count. Both names are
    // object names, not captions.
    static TfrmLogTable* Journal(TfrmPageControl* Log, const char* Sheet, const char* Page)
    {
        ShowTab(Log, Log->findChild<TTabSheet*>(QString::fromLatin1(Sheet)));
        return Log->findChild<TfrmLogTable*>(QString::fromLatin1(Page));
    }
    // Counts the rows of the grid's model, so 0 means that no record has been added yet, whatever
    // the count label says.
    static int Rows(TfrmLogTable* Page) { return Page->grd->model()->rowCount(); }

    // Records as the relay keeps them: each behind a byte holding its size.
    static QJsonArray Records(int Count, int Length, const QString& Body)
    {
        // The leading byte counts itself too. With Length 31 it is 1 + 31 = 0x20, and a Body of 16
        // bytes gets 15 zero bytes behind it, 32 bytes in all. A Body longer than Length is not
        // cut, so it must fit, and Length must stay at 254 or below for the size to keep two hex
        // digits. All Count records are equal.
        QJsonArray out;
        for (int i = 0; i < Count; ++i) {
            QString hex = QStringLiteral("%1 ").arg(1 + Length, 2, 16, QLatin1Char('0')) + Body;
            const int have = int(Body.split(u' ', Qt::SkipEmptyParts).size());
            for (int k = have; k < Length; ++k) hex += QStringLiteral(" 00");
            out << hex.toUpper();
        }
        return out;
    }
};

} // namespace

TEST_F(KV61Y7Journals, EmulatedTheThreeJournalsAreThereAndTheirCountsStayUnread)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    TfrmPageControl* log = OpenJournals(window);
    ASSERT_NE(log, nullptr);
    // The sheet and its page are separate objects with their own names. The caption belongs to the
    // sheet, while the grid, the count and the button belong to the page.
    const struct
    {
        const char* Sheet;
        const char* Page;
        const char* Caption;
    } journals[] = {{"tsLogAlarmTable", "frmLogAlarmTable", "Журнал аварий"},
                    {"tsLogEventTable", "frmLogEventTable", "Журнал событий"},
                    {"tsLogSwitchTable", "frmLogSwitchTable", "Журнал переключений"}};
    for (const auto& j : journals) {
        TfrmLogTable* page = Journal(log, j.Sheet, j.Page);
        ASSERT_NE(page, nullptr) << j.Page;
        EXPECT_EQ(log->findChild<TTabSheet*>(QString::fromLatin1(j.Sheet))->Caption(), QString::fromUtf8(j.Caption));
        EXPECT_TRUE(page->isVisible()) << j.Page;
        EXPECT_GE(page->grd->model()->columnCount(), 3) << j.Page;
        // A dash, not 0, marks a count that has not been read, so a journal that is really empty
        // can be told from one that never got an answer. The button stays disabled along with it.
        EXPECT_EQ(page->lblCount->Caption(), QStringLiteral("-")) << j.Page;
        EXPECT_FALSE(page->btnGet->isEnabled()) << j.Page;
    }
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv61-y7-journals-emul.png"));
    CloseWindow(window);
}

TEST_F(KV61Y7Journals, OverTheLineEachJournalReadsItsCountWhenShownAndItsRecordsOnRead)
{
    // Year 0x1F = 31, month 3, day 5, then 0x0A = 10 hours, 0x14 = 20 minutes, 0x1E = 30 seconds
    // and 0x01C2 = 450 milliseconds. The grid is expected to show it as 05/03/2031 10:20:30 450.
    const QString time = QStringLiteral("1F 03 05 0A 14 1E 01 C2");
    QJsonObject logs;
    logs[QStringLiteral("0x20")] = QJsonObject{{QStringLiteral("capacity"), 255},
                                               {QStringLiteral("records"), Records(5, 31, time + " 00 01 03 E8 03 E8 00 05")}};
    // The event records are the short ones: 15 bytes and the size byte, so 16 each, against 32 in
    // the other two journals. Twenty of them are more than one request of 13 can bring, which
    // makes the page ask twice.
    logs[QStringLiteral("0x18")] = QJsonObject{{QStringLiteral("capacity"), 255},
                                               {QStringLiteral("records"), Records(20, 15, time + " 00 0C 00 01")}};
    logs[QStringLiteral("0x17")] = QJsonObject{{QStringLiteral("capacity"), 255},
                                               {QStringLiteral("records"), Records(4, 31, time + " 12 10 00 03 00 04")}};
    // The journals' functions are the KV61 family's forms of the simulator.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db"), 1, {QStringLiteral("--family"), QStringLiteral("KV61")},
                                       QJsonObject{{QStringLiteral("logs"), logs}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    TfrmPageControl* log = OpenJournals(window);
    ASSERT_NE(log, nullptr);

    TfrmLogTable* alarms = Journal(log, "tsLogAlarmTable", "frmLogAlarmTable");
    ASSERT_NE(alarms, nullptr);
    // Nothing has been clicked yet, so the count can come only from showing the tab. Its request
    // is the journal's function with start 0 and quantity 0, and the last two bytes are the CRC.
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 20 00 00 00 00 80 0D")));

    TfrmLogTable* events = Journal(log, "tsLogEventTable", "frmLogEventTable");
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("20"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 18 00 00 00 00 21 C8")));
    events->btnGet->Click();
    // The rows alone are not enough: the progress bar must be hidden as well, so that the reading
    // has ended before the test moves on to another journal on the same line.
    ASSERT_TRUE(WaitFor(8000, [&] { return Rows(events) == 20 && !events->pb->isVisible(); }))
        << Rows(events) << "\n" << fSlave.RelaySimLog().join('\n').toStdString();
    // Records are numbered from 1 and asked for in blocks of 0x0D = 13: first 1 to 13, then from
    // 0x0E = 14. The second request keeps the full quantity although only seven of the 20 records
    // are left.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 18 00 01 00 0D B1 CD")));
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 18 00 0E 00 0D 81 CE")));
    // Row 19 is the last one and came with the second block. The records are all equal, so this
    // checks how they are decoded, not the order of the rows.
    EXPECT_EQ(events->grd->model()->index(19, 0).data().toString(), QStringLiteral("05/03/2031 10:20:30 450"));
    EXPECT_EQ(events->grd->model()->index(19, 2).data().toString(), QStringLiteral("Летнее время"));

    // Back on the first journal, the click waits until its button is enabled. The alarm records
    // are longer and are read four at a time, so five records take a request from 1 and another
    // from 5.
    alarms = Journal(log, "tsLogAlarmTable", "frmLogAlarmTable");
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->btnGet->isEnabled(); }));
    alarms->btnGet->Click();
    ASSERT_TRUE(WaitFor(8000, [&] { return Rows(alarms) == 5 && !alarms->pb->isVisible(); }))
        << Rows(alarms) << "\n" << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 20 00 01 00 04 D0 0E")));
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 20 00 05 00 04 91 CF")));
    EXPECT_EQ(alarms->grd->model()->index(0, 1).data().toString(), QStringLiteral("Недопустимое напряжение"));

    TfrmLogTable* switches = Journal(log, "tsLogSwitchTable", "frmLogSwitchTable");
    ASSERT_NE(switches, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return switches->lblCount->Caption() == QStringLiteral("4"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 17 00 00 00 00 75 C9")));
    switches->btnGet->Click();
    ASSERT_TRUE(WaitFor(8000, [&] { return Rows(switches) == 4; })) << fSlave.RelaySimLog().join('\n').toStdString();
    // Four records fill one block of four exactly, so a single request from record 1 covers the
    // journal.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 17 00 01 00 04 25 CA")));
    EXPECT_EQ(switches->grd->model()->index(0, 1).data().toString(), QStringLiteral("Убавить (дист.)"));
    EXPECT_EQ(switches->grd->model()->index(0, 2).data().toString(), QStringLiteral("Авто - успешно"));

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv61-y7-journals-pty.png"));
    CloseWindow(window);
}

TEST_F(KV61Y7Journals, RepliesCutShortByTheLineAddNoRowsAndTheOtherJournalsStillRead)
{
    QJsonObject logs;
    logs[QStringLiteral("0x20")] = QJsonObject{{QStringLiteral("capacity"), 255},
                                               {QStringLiteral("records"), Records(5, 31, QStringLiteral("1F 03 05"))}};
    logs[QStringLiteral("0x18")] = QJsonObject{{QStringLiteral("capacity"), 255},
                                               {QStringLiteral("records"), Records(20, 15, QStringLiteral("1F 03 05"))}};
    // The fault is limited to function 0x18, the event journal. Function 0x20 is answered whole
    // over the same line, which lets the test tell a bad reply from a line that no longer works.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db"), 1,
                                       {QStringLiteral("--family"), QStringLiteral("KV61"), QStringLiteral("--corrupt"),
                                        QStringLiteral("short"), QStringLiteral("--fault-functions"), QStringLiteral("0x18")},
                                       QJsonObject{{QStringLiteral("logs"), logs}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    TfrmPageControl* log = OpenJournals(window);
    ASSERT_NE(log, nullptr);
    TfrmLogTable* events = Journal(log, "tsLogEventTable", "frmLogEventTable");
    ASSERT_NE(events, nullptr);
    // The wait is for the request, not for the label: the label is expected not to change, so it
    // could not show that the journal had asked at all.
    ASSERT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().contains(QStringLiteral("01 18 00 00 00 00 21 C8")); }));
    // A frame one byte short of its length is no answer: nothing counted, nothing added.
    Settle(1500);
    EXPECT_EQ(events->lblCount->Caption(), QStringLiteral("-"));
    EXPECT_EQ(Rows(events), 0);
    TfrmLogTable* alarms = Journal(log, "tsLogAlarmTable", "frmLogAlarmTable");
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The alarm journal is read to the end after the failed one, which shows that the short
    // replies have not blocked the requests that follow them.
    alarms->btnGet->Click();
    EXPECT_TRUE(WaitFor(8000, [&] { return Rows(alarms) == 5; }));
    CloseWindow(window);
}
