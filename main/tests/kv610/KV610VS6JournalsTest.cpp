// The KV610-VS6 journal tab in the program: over a line "Прочитать" reads the count, then seven alarm
// records three a request, each code with its stage's user name and, when its acceleration byte is set,
// the acceleration text; the event journal lists its two events. In emulation the tab shows the counts.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonObject>
#include <QProgressBar>
#include <QTabBar>
#include <QTreeWidget>

using namespace scantest;

namespace {

// An alarm record as the relay keeps it (72 bytes): code, acceleration, the date.
QString VS6AlarmRecord(int Code, int Fast)
{
    // 72 bytes are the 36 registers (hex 24) that each group of the read requests asks for. The
    // eight date bytes replace exactly eight, so the record keeps its length and nothing after
    // them shifts.
    QByteArray r(72, 0);
    r[0] = char(Code);
    r[1] = char(Fast);
    r.replace(2, 8, QByteArray::fromHex("1A0C0F091E0500C8"));
    return QString::fromLatin1(r.toHex(' '));
}

// An event of the inputs: DI2 picked up.
QString VS6EventRecord(int Second)
{
    QByteArray r(22, 0);
    // Five fixed bytes, the second and two more make eight, the length replaced, so offsets 9 and
    // 16 below stay true. Second must fit one byte; it is all that tells the two events apart.
    r.replace(0, 8, QByteArray::fromHex("1A0C0F091E") + QByteArray(1, char(Second)) + QByteArray::fromHex("002D"));
    r[9] = char(1);
    r[16] = char(0x02);
    return QString::fromLatin1(r.toHex(' '));
}

// Serves both journals from the relay simulator, so that the count and the records come over the
// line.
class KV610VS6Journals : public KV610PackagesFixture
{
protected:
    void StartJournalRelay()
    {
        // Keys are record numbers within a file. Records 1 and 2 share code 2 and differ in the
        // acceleration byte alone, which lets the test pin the added text to that byte.
        QJsonObject alarms{{"0", VS6AlarmRecord(1, 0)}, {"1", VS6AlarmRecord(2, 1)}, {"2", VS6AlarmRecord(2, 0)}};
        for (int r = 3; r < 7; ++r) alarms.insert(QString::number(r), VS6AlarmRecord(1, 0));
        const QJsonObject events{{"0", VS6EventRecord(1)}, {"1", VS6EventRecord(2)}};
        const QJsonObject scenario{{"files", QJsonObject{{"256", alarms}, {"768", events}}}};
        // The count register is set to 7 on the relay's database to agree with the seven records
        // above; the two have to change together. File 256 is hex 0100 in the requests.
        StartRelay(QStringLiteral("KV610_VS6.db"), 1, {}, scenario,
                   QStringLiteral("UPDATE RegData SET EmulData = X'0007' WHERE RegName = 'Log_Alarm_Count';"));
    }
};

} // namespace

TEST_F(KV610VS6Journals, OverTheLineSevenAlarmsAreReadThreeARequestWithTheirCodeTexts)
{
    // A fatal assertion inside a helper returns from the helper only; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay());
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 560);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_EQ(log->tsLogEventTable->Caption(), QStringLiteral("Журнал событий"));
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }));
    // Taken once the count is shown, so that the requests examined below are those sent from the
    // click on.
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    // A full table is not enough: the button must be enabled as well before the requests are
    // counted.
    ASSERT_TRUE(WaitFor(15000, [&] { return cds->RecordCount() == 7 && alarms->btnGet->Enabled(); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    QStringList records;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 14"))) records << r;
    // Three requests of 3, 3 and 1 records of 36 registers.
    ASSERT_EQ(records.size(), 3) << records.join('\n').toStdString();
    // Address 01, function 14 (read file record), then hex 15 = 21 bytes: three groups of seven.
    // Each group holds reference type 06, file 0100, the record number and length 0024. The last
    // two bytes are the checksum, which the two prefix checks below leave out.
    EXPECT_EQ(records[0],
              QStringLiteral("01 14 15 06 01 00 00 00 00 24 06 01 00 00 01 00 24 06 01 00 00 02 00 24 B3 A0"));
    EXPECT_TRUE(records[1].startsWith(QStringLiteral("01 14 15 06 01 00 00 03 00 24 06 01 00 00 04 00 24 06 01 00 00 05 00 24")))
        << records[1].toStdString();
    // The seventh record goes alone: one group, so the byte count is 07.
    EXPECT_TRUE(records[2].startsWith(QStringLiteral("01 14 07 06 01 00 00 06 00 24"))) << records[2].toStdString();
    // Item numbers start at 1 while the relay's records start at 0: row 0 shows 1 and row 6 shows
    // 7.
    EXPECT_EQ(Cell(cds, 0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 0, "Code"), QStringLiteral("Срабатывание ДТ"));
    EXPECT_EQ(Cell(cds, 1, "Code"), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода)") + DB_KV610Forms->getLangValue(686));
    EXPECT_EQ(Cell(cds, 2, "Code"), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода)"));
    EXPECT_EQ(Cell(cds, 6, "ItemNumber"), QStringLiteral("7"));

    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    // The page is made active before its change handler is called by hand, so the handler runs
    // with the events page already current.
    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    ASSERT_TRUE(WaitFor(8000, [&] { return events->lblCount->Caption() == QStringLiteral("2"); }));
    events->btnGet->Click();
    auto* tree = events->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(WaitFor(15000, [&] { return tree->topLevelItemCount() == 2; })) << tree->topLevelItemCount();
    // Back to the alarm page, so that the picture shows the alarm table.
    log->pgc->SetActivePage(log->tsLogAlarmTable);
    log->pgc->OnChange()(log->pgc);
    KeepGrab(window, QStringLiteral("kv610-vs6-journals-pty.png"));
    CloseWindow(window);
}

TEST_F(KV610VS6Journals, InEmulationTheTabShowsBothJournalsWithTheirCounts)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_TRUE(alarms && events);
    // No relay is started here, so the 3 is the emulated count, not the 7 set for the line test.
    EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }));
    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("2"); }));
    EXPECT_FALSE(log->tsComGoose->TabVisible());
    window->resize(1000, 560);
    KeepGrab(window, QStringLiteral("kv610-vs6-journals-emul.png"));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    // Moving the Qt tab bar itself emits its change signal, as a click would, so the window leaves
    // the journal tab before it is closed.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}
