// The KV610-W4 and KV610-W5 journals in the program: the emulated relays' journal tab with its counts, and
// over a line the alarm journal read in requests of three (W5 two) records with its event texts, and the
// event journal as a tree with the acceleration column.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonObject>
#include <QProgressBar>
#include <QTreeWidget>

using namespace scantest;

namespace {

class KV610W4W5Logs : public KV610PackagesFixture
{
protected:
    static TfrmKV610_pgcLog* ShowJournals(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        if (!pgc) return nullptr;
        pgc->pgc->SetActivePage(pgc->tsLog);
        pgc->pgc->OnChange()(pgc->pgc);
        return Window->findChild<TfrmKV610_pgcLog*>();
    }
    static void ShowPage(TfrmKV610_pgcLog* Log, TTabSheet* Tab)
    {
        Log->pgc->SetActivePage(Tab);
        Log->pgc->OnChange()(Log->pgc);
    }
    // A W4 alarm record (72 bytes, W5 82): code, group, acceleration bits, the date at 11, the distance at
    // 19, the channels from 21.
    static QString AlarmRecord(int Size, int Code, int FastBits, bool OutOfZone)
    {
        QByteArray r(Size, 0);
        r[0] = char(Code);
        r[1] = char(1);
        r[2] = char(FastBits);
        r.replace(11, 8, QByteArray::fromHex("180305 0A141E 002D"));
        r[19] = char(OutOfZone ? 0xFF : 0x00);
        r[20] = char(OutOfZone ? 0xFE : 0x0A);
        r[21] = char(0x03); // Ian 10.00
        r[22] = char(0xE8);
        return QString::fromLatin1(r.toHex(' '));
    }
    // Input 2 picked up; record 4 (the fifth) the first MTZ stage operating, accelerated (byte 0x31).
    static QString EventRecord(int Index)
    {
        QByteArray r(22, 0);
        r.replace(0, 8, QByteArray::fromHex("180305 0A14") + QByteArray(1, char(Index)) + QByteArray::fromHex("002D"));
        if (Index == 4) {
            r[9] = char(12);
            r[16] = char(0x01); // after: byte 1 bit 0, MTZ1
            r[20] = char(0x31);
        } else {
            r[9] = char(1);
            r[10] = char(0x01);
            r[15] = char(0x03);
        }
        return QString::fromLatin1(r.toHex(' '));
    }
    void StartJournalRelay(const QString& Model, int AlarmRecords, int AlarmSize)
    {
        QJsonObject alarms;
        for (int i = 0; i < AlarmRecords; ++i)
            alarms.insert(QString::number(i), AlarmRecord(AlarmSize, 1 + i % 2, i == 0 ? 0x01 : 0x00, i == 1));
        QJsonObject events;
        for (int i = 0; i < 12; ++i)
            events.insert(QString::number(i), EventRecord(i));
        QJsonObject scenario{{"files", QJsonObject{{"256", alarms}, {"768", events}}}};
        if (AlarmRecords != 7)
            scenario.insert("registers", QJsonObject{{"340", QStringLiteral("00 %1").arg(AlarmRecords, 2, 16, QLatin1Char('0'))}});
        StartRelay(Model, 5, {}, scenario);
    }
    QPointer<QWidget> OpenOverTheLine()
    {
        ScanRange(fSlave.MasterPath(), 5, 5);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (!WaitFor(3000, [&] { return Windows().size() == 1; })) return nullptr;
        return Windows()[0];
    }
    static QString Cell(TMBStructurDataSet* Cds, int Row, const QString& Field)
    {
        Cds->First();
        for (int i = 0; i < Row; ++i)
            Cds->Next();
        TField* f = Cds->FindField(Field);
        return f ? f->AsString() : QStringLiteral("<none>");
    }
    // Expected among the requests from Before on, in this order, other polls between them.
    bool SentInOrder(qsizetype Before, const QStringList& Expected)
    {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(Before))
            if (next < Expected.size() && r == Expected[next]) ++next;
        return next == Expected.size();
    }
};

} // namespace

// Both emulated relays: the two journals with their counts, no analog-input journal, the event tree's
// four columns; "Прочитать" sends nothing (file records go over a serial line only).
TEST_F(KV610W4W5Logs, TheEmulatedRelaysJournalTabShowsTheCountsAndFourEventColumns)
{
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        SCOPED_TRACE(model);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        TfrmKV610_pgcLog* log = ShowJournals(window);
        ASSERT_NE(log, nullptr);
        auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
        auto* events = log->findChild<TfrmKV610_LogEventTable*>();
        ASSERT_TRUE(alarms && events);
        EXPECT_EQ(log->findChild<TTabSheet*>(QStringLiteral("tsLogAI")), nullptr);
        EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }))
            << alarms->lblCount->Caption().toStdString();
        alarms->btnGet->Click();
        EXPECT_TRUE(WaitFor(3000, [&] { return alarms->btnGet->Enabled(); }));
        EXPECT_EQ(alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
        ShowPage(log, log->tsLogEventTable);
        EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("12"); }))
            << events->lblCount->Caption().toStdString();
        ASSERT_EQ(events->tree->columnCount(), 4);
        const QTreeWidgetItem* header = events->tree->headerItem();
        EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2), header->text(3)}),
                  (QStringList{"Событие", "До", "После", "Ускор."}));
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ(events->tree->columnWidth(c), 50) << c;
        ShowPage(log, log->tsLogAlarmTable);
        if (QLatin1String(model) == QLatin1String("KV610-W4")) {
            window->resize(760, 480);
            KeepGrab(window, QStringLiteral("kv610-w4-journals-emul.png"));
        }
        CloseWindow(window);
    }
}

// W4 over the line: the count, then seven records in requests of 3, 3 and 1 of 36 registers; the code
// texts with the stage's user name and the acceleration text; the event tree of twelve records, the
// protection event's accelerated change written with its own text.
TEST_F(KV610W4W5Logs, OverTheLineTheW4JournalsAreReadWithTheirTextsAndTheAccelerationColumn)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W4.db"), 7, 72));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }))
        << alarms->lblCount->Caption().toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    auto* bar = alarms->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    ASSERT_TRUE(WaitFor(10000, [&] { return alarms->btnGet->Enabled() && cds->RecordCount() == 7; }))
        << cds->RecordCount() << "\n" << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(SentInOrder(before, {"05 03 01 54 00 01 C5 A2",
                                     "05 14 15 06 01 00 00 00 00 24 06 01 00 00 01 00 24 06 01 00 00 02 00 24 C1 75",
                                     "05 14 15 06 01 00 00 03 00 24 06 01 00 00 04 00 24 06 01 00 00 05 00 24 90 54",
                                     "05 14 07 06 01 00 00 06 00 24 59 3A"}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("ItemNumber")), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("DateTime")), QStringLiteral("05.03.2024 10:20:30 045"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("UstGroup")), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Code")), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода), с ускр."));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Analog_Lkz")), QStringLiteral("1.0"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Analog_Ian")), QStringLiteral("10.00"));
    EXPECT_EQ(Cell(cds, 2, QStringLiteral("Code")), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода)"));
    // No zone text: the distance beyond the zone keeps its value.
    EXPECT_EQ(Cell(cds, 1, QStringLiteral("Code")), QStringLiteral("Срабатывание МТЗ2"));
    EXPECT_EQ(Cell(cds, 1, QStringLiteral("Analog_Lkz")), QStringLiteral("6553.4"));
    EXPECT_EQ(Cell(cds, 6, QStringLiteral("ItemNumber")), QStringLiteral("7"));

    ShowPage(log, log->tsLogEventTable);
    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("12"); }));
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return events->btnGet->Enabled() && events->tree->topLevelItemCount() == 12; }))
        << events->tree->topLevelItemCount();
    const QTreeWidgetItem* first = events->tree->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("001. (05.03.2024 10:20:00 045) - Входы DI"));
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(0)->text(0), QStringLiteral("DI2: 0 → 1"));
    EXPECT_EQ(first->child(1)->text(0), QStringLiteral("Подробно"));
    ASSERT_EQ(first->child(1)->childCount(), 33);
    EXPECT_EQ(first->child(1)->child(1)->text(3), QStringLiteral("0"));
    const QTreeWidgetItem* stage = events->tree->topLevelItem(4);
    EXPECT_EQ(stage->text(0), QStringLiteral("005. (05.03.2024 10:20:04 045) - Работа защит"));
    ASSERT_EQ(stage->childCount(), 2);
    EXPECT_EQ(stage->child(0)->text(0), QStringLiteral("МТЗ1: 0 → 1, с ускорением"));
    const QTreeWidgetItem* details = stage->child(1);
    QStringList accelerated;
    for (int i = 0; i < details->childCount(); ++i)
        if (details->child(i)->text(3) == QStringLiteral("1")) accelerated << details->child(i)->text(0);
    EXPECT_EQ(accelerated, QStringList{QStringLiteral("МТЗ1")});
    EXPECT_EQ(events->tree->topLevelItem(11)->text(0).left(4), QStringLiteral("012."));
    ShowPage(log, log->tsLogAlarmTable);
    window->resize(900, 480);
    KeepGrab(window, QStringLiteral("kv610-w4-journals-pty.png"));
    CloseWindow(window);
}

// W5: records of 82 bytes, two in a request.
TEST_F(KV610W4W5Logs, OverTheLineTheW5AlarmJournalReadsTwoRecordsOf41RegistersARequest)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W5.db"), 3, 82));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }))
        << alarms->lblCount->Caption().toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    ASSERT_TRUE(WaitFor(10000, [&] { return alarms->btnGet->Enabled() && cds->RecordCount() == 3; }))
        << cds->RecordCount() << "\n" << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(SentInOrder(before, {"05 14 0E 06 01 00 00 00 00 29 06 01 00 00 01 00 29 D3 10",
                                     "05 14 07 06 01 00 00 02 00 29 D9 3E"}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Code")), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода), с ускр."));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("DateTime")), QStringLiteral("05.03.2024 10:20:30 045"));
    EXPECT_EQ(Cell(cds, 2, QStringLiteral("ItemNumber")), QStringLiteral("3"));
    CloseWindow(window);
}
