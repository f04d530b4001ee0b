// The KV61-JR journal tab in the program: over a line "Прочитать" waits for a request pending before it,
// then reads the count with the groups' compensation factors, then the three alarm records two a request, with the mode and acceleration texts
// and the loop values computed from the recorded phasors; the event journal lists its two events. In
// emulation the tab shows the counts.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TMBClient.h"
#include "uMBLetters.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonObject>
#include <QProgressBar>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

using namespace scantest;

namespace {

// An alarm record as the relay keeps it, built from the line as the page lays it out: code, date,
// group 1, mode and acceleration, Ua 57.70 at 0, Ub 57.70 at 240, Ia 1.00 at 0, Ib 1.00 at 240.
QString JRAlarmRecord(int Code, int State, int Fast)
{
    QByteArray line(102, 0);
    line[2] = char(Code);
    line.replace(3, 8, QByteArray::fromHex("1803050A141E01C8"));
    line[11] = char(1);
    line[12] = char(State);
    line[13] = char(Fast);
    line.replace(16, 2, QByteArray::fromHex("168A"));
    line.replace(20, 4, QByteArray::fromHex("168A0960"));
    line.replace(28, 2, QByteArray::fromHex("0064"));
    line.replace(32, 4, QByteArray::fromHex("00640960"));
    QByteArray raw(100, 0);
    raw[0] = line[2];
    raw.replace(13, 8, line.mid(3, 8));
    raw.replace(1, 12, line.mid(11, 12));
    raw.replace(21, 79, line.mid(23, 79));
    return QString::fromLatin1(raw.toHex(' '));
}

// An event of the inputs: DI2 picked up.
QString JREventRecord(int Second)
{
    QByteArray r(22, 0);
    r.replace(0, 8, QByteArray::fromHex("1803050A14") + QByteArray(1, char(Second)) + QByteArray::fromHex("002D"));
    r[9] = char(1);
    r[21] = char(0x02);
    return QString::fromLatin1(r.toHex(' '));
}

class KV61JRJournals : public KV610PackagesFixture
{
protected:
    void StartJournalRelay()
    {
        const QJsonObject alarms{{"0", JRAlarmRecord(1, 1, 1)}, {"1", JRAlarmRecord(2, 0, 0)},
                                 {"2", JRAlarmRecord(1, 0, 0)}};
        const QJsonObject events{{"0", JREventRecord(1)}, {"1", JREventRecord(2)}};
        const QJsonObject scenario{{"files", QJsonObject{{"256", alarms}, {"768", events}}}};
        StartRelay(QStringLiteral("KV61_JR.db"), 1, {}, scenario);
    }
};

} // namespace

TEST_F(KV61JRJournals, OverTheLineTheAlarmJournalIsReadWithItsComputedValues)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay());
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 560);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }));
    // Pressed while another request waits for its answer, "Прочитать" asks nothing until the line is free.
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo());
    TMBClient* client = main->DevInfo()->GetClient();
    ASSERT_TRUE(WaitFor(5000, [&] { return client->CountPendingTransactions() == 0; }));
    const qsizetype before = fSlave.RelaySimRequests().size();
    main->DevInfo()->DBLetter->ReadRegsByName({QStringLiteral("INFO_COD")});
    const int pending = client->CountPendingTransactions();
    ASSERT_GT(pending, 0);
    alarms->btnGet->Click();
    EXPECT_EQ(client->CountPendingTransactions(), pending);
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    ASSERT_TRUE(WaitFor(15000, [&] { return cds->RecordCount() == 3 && alarms->btnGet->Enabled(); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    const QStringList asked = fSlave.RelaySimRequests().mid(before);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("01 03 00 08"))) << asked.join('\n').toStdString();
    const qsizetype first =
        asked.indexOf(QStringLiteral("01 14 0E 06 01 00 00 00 00 32 06 01 00 00 01 00 32 91 65"));
    ASSERT_GE(first, 0) << asked.join('\n').toStdString();
    EXPECT_GT(asked.indexOf(QStringLiteral("01 14 07 06 01 00 00 02 00 32 D8 E0")), first);
    // Before the records: the counters and the compensation factors of groups 1 and 4 (KRe at 0x1336
    // and 0x4336).
    const QStringList reads = asked.mid(0, first);
    for (const char* group : {"01 03 05 10", "01 03 13 36", "01 03 43 36"})
        EXPECT_TRUE(std::any_of(reads.begin(), reads.end(),
                                [&](const QString& r) { return r.startsWith(QLatin1String(group)); }))
            << group << "\n" << reads.join('\n').toStdString();
    EXPECT_EQ(Cell(cds, 0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 0, "Code"), QStringLiteral("ОЗ 1, в реж. МТЗ, с ускр."));
    EXPECT_EQ(Cell(cds, 1, "Code"), QStringLiteral("ЗНЗ 1"));
    EXPECT_EQ(Cell(cds, 2, "Code"), QStringLiteral("ОЗ 1, в реж. ДЗ"));
    EXPECT_EQ(Cell(cds, 0, "Analog_Iab_Value"), QStringLiteral("1.73"));
    EXPECT_EQ(Cell(cds, 0, "Analog_Zab_Value"), QStringLiteral("57.70"));
    EXPECT_FALSE(alarms->findChild<QProgressBar*>()->isVisible());

    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    ASSERT_TRUE(WaitFor(8000, [&] { return events->lblCount->Caption() == QStringLiteral("2"); }));
    events->btnGet->Click();
    auto* tree = events->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(WaitFor(15000, [&] { return tree->topLevelItemCount() == 2; })) << tree->topLevelItemCount();
    log->pgc->SetActivePage(log->tsLogAlarmTable);
    log->pgc->OnChange()(log->pgc);
    KeepGrab(window, QStringLiteral("kv61-jr-journals-pty.png"));
    CloseWindow(window);
}

TEST_F(KV61JRJournals, InEmulationTheTabShowsBothJournalsWithTheirCounts)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_EQ(log->tsLogEventTable->Caption(), QStringLiteral("Журнал событий"));
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }));
    window->resize(1000, 560);
    KeepGrab(window, QStringLiteral("kv61-jr-journals-emul.png"));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}
