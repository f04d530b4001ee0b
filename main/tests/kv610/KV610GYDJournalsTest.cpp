// The KV610-GYD journal and oscillogram tabs in the program: in emulation the journals count two alarms
// and two events and the oscillograms one; over a line the two alarms of 55 bytes are read in one request
// of 28 registers a record and shown with their stage's user name and values.

#include "KV610PackagesFixture.h"

#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "uMBStructurDataSet.h"

using namespace scantest;

// Named: the test sources are compiled together.
namespace kv610_gyd_journals_program {

// An alarm record as the relay keeps it (55 bytes): the code, its value at 1 (high byte first), the date
// at 13.
QString GYDAlarmRecord(int Code, int Value)
{
    QByteArray r(55, 0);
    r[0] = char(Code);
    r[1] = char(Value >> 8);
    r[2] = char(Value & 0xFF);
    r.replace(13, 8, QByteArray::fromHex("1A0C0F091E0500C8"));
    return QString::fromLatin1(r.toHex(' '));
}

class KV610GYDJournals : public KV610PackagesFixture
{};


TEST_F(KV610GYDJournals, InEmulationTheJournalsCountTwoAndTwoAndTheOscillogramsOne)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_TRUE(alarms && events);
    EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("2"); }))
        << alarms->lblCount->Caption().toStdString();
    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("2"); }))
        << events->lblCount->Caption().toStdString();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return osc->findChild<TLabel*>(QStringLiteral("lblCount"))->Caption() == "1"; }));
    EXPECT_EQ(osc->grd->Cells(0, 0), QStringLiteral("П.п."));
    EXPECT_TRUE(Boxes().empty());
    CloseWindow(window);
}

TEST_F(KV610GYDJournals, OverTheLineTwoAlarmsAreReadInOneRequestWithTheirStagesNames)
{
    const QJsonObject alarms{{"0", GYDAlarmRecord(2, 32769)}, {"1", GYDAlarmRecord(1, 8000)}};
    ASSERT_NO_FATAL_FAILURE(
        StartRelay(QStringLiteral("KV610_GYD.db"), 1, {}, QJsonObject{{"files", QJsonObject{{"256", alarms}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 560);
    TMBStructurDataSet* cds =
        ReadAlarmsOverTheLine(window, 2, QStringLiteral("01 14 0E 06 01 00 00 00 00 1C 06 01 00 00 01 00 1C 92 ED"));
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(Cell(cds, 0, "Code"), QStringLiteral("Срабатывание МТЗП1 (МТЗ линии)"));
    EXPECT_EQ(Cell(cds, 0, "Value"), QStringLiteral("-1"));
    EXPECT_EQ(Cell(cds, 1, "Code"), QStringLiteral("Срабатывание ЗМН"));
    EXPECT_EQ(Cell(cds, 1, "Value"), QStringLiteral("-"));
    EXPECT_EQ(Cell(cds, 1, "DateTime"), QStringLiteral("15.12.2026 09:30:05 200"));
    EXPECT_TRUE(Boxes().empty());
    KeepGrab(window, QStringLiteral("kv610-gyd-journals-pty.png"));
    CloseWindow(window);
}

} // namespace kv610_gyd_journals_program
