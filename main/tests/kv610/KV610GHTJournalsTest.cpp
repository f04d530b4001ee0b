// The KV610-GHT journal tab in the program: over a line "Прочитать" waits for a request pending before it,
// then reads the stages' user names and the count, then the three alarm records two a request, the first one's code with the stage's name, mode
// and acceleration; the event journal lists its two events. In emulation the tab shows the counts.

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
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "uFrmPageControl.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonObject>
#include <QProgressBar>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

using namespace scantest;

namespace {

// An alarm record as the relay keeps it: code, group, mode and acceleration flags, If1 1.00, the date.
QString GHTAlarmRecord(int Code, int State, int Fast)
{
    QByteArray r(100, 0);
    r[0] = char(Code);
    r[1] = char(1);
    r[2] = char(State);
    r[3] = char(Fast);
    r.replace(4, 2, QByteArray::fromHex("0064"));
    r.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
    return QString::fromLatin1(r.toHex(' '));
}

// An event of the inputs: DI2 picked up.
QString GHTEventRecord(int Second)
{
    QByteArray r(22, 0);
    r.replace(0, 8, QByteArray::fromHex("1803050A14") + QByteArray(1, char(Second)) + QByteArray::fromHex("002D"));
    r[9] = char(1);
    r[15] = char(0x00);
    r[21] = char(0x02);
    return QString::fromLatin1(r.toHex(' '));
}

class KV610GHTJournals : public KV610PackagesFixture
{
protected:
    void StartJournalRelay()
    {
        const QJsonObject alarms{{"0", GHTAlarmRecord(1, 1, 1)}, {"1", GHTAlarmRecord(2, 0, 0)},
                                 {"2", GHTAlarmRecord(1, 0, 0)}};
        const QJsonObject events{{"0", GHTEventRecord(1)}, {"1", GHTEventRecord(2)}};
        const QJsonObject scenario{{"files", QJsonObject{{"256", alarms}, {"768", events}}}};
        StartRelay(QStringLiteral("KV610_GHT.db"), 1, {}, scenario);
    }
};

} // namespace

TEST_F(KV610GHTJournals, OverTheLineTheAlarmAndEventJournalsAreRead)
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
    // Before the records: the count and the names from the DF functions' (0xAA0) on; the inputs' and
    // relays' names (0x800 on) not at all.
    const QStringList reads = asked.mid(0, first);
    EXPECT_TRUE(reads.contains(QStringLiteral("01 03 05 10 00 01 85 03")));
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(),
                            [](const QString& r) { return r.startsWith(QStringLiteral("01 03 0A A0")); }));
    EXPECT_FALSE(std::any_of(asked.begin(), asked.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("01 03 08")) || r.startsWith(QStringLiteral("01 03 09"));
    }));
    EXPECT_EQ(Cell(cds, 0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 2, "ItemNumber"), QStringLiteral("3"));
    EXPECT_EQ(Cell(cds, 0, "Code"), QStringLiteral("ДЗ/МТЗ 1 (Ввод 1)") + DB_KV610Forms->getLangValue(1281)
                                        + DB_KV610Forms->getLangValue(686));
    EXPECT_EQ(Cell(cds, 0, "Analog_If1"), QStringLiteral("100"));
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
    KeepGrab(window, QStringLiteral("kv610-ght-journals-pty.png"));
    CloseWindow(window);
}

TEST_F(KV610GHTJournals, InEmulationTheTabShowsBothJournalsWithTheirCounts)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_EQ(log->tsLogEventTable->Caption(), QStringLiteral("Журнал событий"));
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}
