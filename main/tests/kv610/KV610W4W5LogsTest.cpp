// The KV610-W4 and KV610-W5 journals and oscillograms in the program: the emulated relays' journal and
// oscillogram tabs with their counts; over a line the alarm journal read in requests of three (W5 two)
// records with its event texts, the event journal as a tree with the acceleration column, and an
// oscillogram of twelve channels saved as a COMTRADE pair, or nothing written when its read-out fails.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace scantest;

namespace {

// Tests the journal and oscillogram tabs of the KV610-W4 and KV610-W5 against emulated relays and
// against a relay simulator whose file records are built here byte by byte. StartJournalRelay puts
// alarm, event and oscillogram records into a scenario and starts the simulator at address 5; the
// tests then press the tab's buttons and compare requests, tables and saved files with those
// bytes. A change to a record builder therefore has to be matched by the expected texts. Where a
// file dialog would appear, a substitute runner supplies the name, and it has to be put back
// before its temporary folder goes.
class KV610W4W5Logs : public KV610PackagesFixture
{
protected:
    static void ShowPage(TfrmKV610_pgcLog* Log, TTabSheet* Tab)
    {
        // The page is switched from code and its change handler then called with the control as
        // sender, so the tab's reaction to being opened runs as part of this call.
        Log->pgc->SetActivePage(Tab);
        Log->pgc->OnChange()(Log->pgc);
    }
    // A W4 alarm record (72 bytes, W5 82): code, group, acceleration bits, the date at 11, the distance at
    // 19, the channels from 21.
    static QString AlarmRecord(int Size, int Code, int FastBits, bool OutOfZone)
    {
        // Zero-filled to the full record size, so the channels not set below read as zero and W4
        // and W5 can share one builder.
        QByteArray r(Size, 0);
        r[0] = char(Code);
        r[1] = char(1);
        r[2] = char(FastBits);
        // Two hex digits per field: 18 03 05 is 24-03-05, 0A 14 1E is 10:20:30 and 002D is 45 ms.
        // fromHex skips the space, and eight bytes replace eight, so the record keeps its length.
        r.replace(11, 8, QByteArray::fromHex("180305 0A141E 002D"));
        // The distance is in tenths, high byte first. 0x000A is 10 and shows as 1.0; 0xFFFE is
        // 65534 and shows as 6553.4.
        r[19] = char(OutOfZone ? 0xFF : 0x00);
        r[20] = char(OutOfZone ? 0xFE : 0x0A);
        // 0x03E8 is 1000 hundredths.
        r[21] = char(0x03); // Ian 10.00
        r[22] = char(0xE8);
        return QString::fromLatin1(r.toHex(' '));
    }
    // Input 2 picked up; record 4 (the fifth) the first MTZ stage operating, accelerated (byte 0x31).
    static QString EventRecord(int Index)
    {
        QByteArray r(22, 0);
        // The index takes the place of the seconds, so record 4 is stamped 10:20:04 and a row in
        // the tree can be traced to its record.
        r.replace(0, 8, QByteArray::fromHex("180305 0A14") + QByteArray(1, char(Index)) + QByteArray::fromHex("002D"));
        // Byte 9 selects the kind of event: 12 appears as "Работа защит" and 1 as "Входы DI". The
        // states before the event start at byte 10 and those after it at byte 15.
        if (Index == 4) {
            r[9] = char(12);
            r[16] = char(0x01); // after: byte 1 bit 0, MTZ1
            r[20] = char(0x31);
        } else {
            r[9] = char(1);
            // Before is 0x01 and after is 0x03: input 1 stays on and bit 1, input 2, goes from 0
            // to 1. That leaves one change to show, "DI2: 0 → 1".
            r[10] = char(0x01);
            r[15] = char(0x03);
        }
        return QString::fromLatin1(r.toHex(' '));
    }
    // Count: the alarm records the relay counts (the records it holds when below 0).
    void StartJournalRelay(const QString& Model, int AlarmRecords, int AlarmSize, const QJsonObject& Oscillograms = {},
                           QJsonObject Registers = {}, int Count = -1)
    {
        QJsonObject alarms;
        // Codes alternate 1, 2, 1 and so on. Record 0 is the accelerated one and record 1 the one
        // beyond the zone, so records 0 and 2 have the same code and differ in the acceleration
        // text.
        for (int i = 0; i < AlarmRecords; ++i)
            alarms.insert(QString::number(i), AlarmRecord(AlarmSize, 1 + i % 2, i == 0 ? 0x01 : 0x00, i == 1));
        QJsonObject events;
        for (int i = 0; i < 12; ++i)
            events.insert(QString::number(i), EventRecord(i));
        // Keys are file numbers in decimal: 256 is 0x0100 and 768 is 0x0300, as they appear in the
        // read requests.
        QJsonObject files{{"256", alarms}, {"768", events}};
        // Oscillogram files join the journals in the same object. An equal key would replace a
        // journal, so their numbers have to differ from 256 and 768.
        for (auto it = Oscillograms.begin(); it != Oscillograms.end(); ++it)
            files.insert(it.key(), it.value());
        QJsonObject scenario{{"files", files}};
        // A count below 0 means "as many as were built". Passing another number makes the relay
        // announce records it does not hold.
        if (Count < 0) Count = AlarmRecords;
        // Register 340 (0x0154) holds the alarm count. Seven is the value the database already
        // has, so it is left alone; 3 is written as "00 03".
        if (Count != 7) Registers.insert("340", QStringLiteral("00 %1").arg(Count, 2, 16, QLatin1Char('0')));
        if (!Registers.isEmpty()) scenario.insert("registers", Registers);
        StartRelay(Model, 5, {}, scenario);
    }
};

} // namespace

// Both emulated relays: the two journals with their counts, no analog-input journal, the event tree's
// four columns; "Прочитать" sends nothing (file records go over a serial line only).
TEST_F(KV610W4W5Logs, TheEmulatedRelaysJournalTabShowsTheCountsAndFourEventColumns)
{
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        // Both models run through one body, so the trace puts the model's name into a failure
        // message.
        SCOPED_TRACE(model);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        TfrmKV610_pgcLog* log = ShowJournals(window);
        ASSERT_NE(log, nullptr);
        auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
        auto* events = log->findChild<TfrmKV610_LogEventTable*>();
        ASSERT_TRUE(alarms && events);
        // The page must be absent altogether, not merely hidden, since a hidden one would still be
        // found.
        EXPECT_EQ(log->findChild<TTabSheet*>(QStringLiteral("tsLogAI")), nullptr);
        EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }))
            << alarms->lblCount->Caption().toStdString();
        alarms->btnGet->Click();
        // The button has to be usable again after a read that brings nothing. The table is then
        // checked to be still empty.
        EXPECT_TRUE(WaitFor(3000, [&] { return alarms->btnGet->Enabled(); }));
        EXPECT_EQ(alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
        ShowPage(log, log->tsLogEventTable);
        EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("12"); }))
            << events->lblCount->Caption().toStdString();
        // Fatal, because the header texts and widths below are read by column index.
        ASSERT_EQ(events->tree->columnCount(), 4);
        const QTreeWidgetItem* header = events->tree->headerItem();
        EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2), header->text(3)}),
                  (QStringList{"Событие", "До", "После", "Ускор."}));
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ(events->tree->columnWidth(c), 50) << c;
        ShowPage(log, log->tsLogAlarmTable);
        // The oscillogram tab counts the relay's two recordings.
        TfrmKV610_OscilRead* osc = ShowOscillograms(window);
        ASSERT_NE(osc, nullptr);
        auto* oscCount = osc->findChild<TLabel*>(QStringLiteral("lblCount"));
        ASSERT_NE(oscCount, nullptr);
        EXPECT_TRUE(WaitFor(5000, [&] { return oscCount->Caption() == QStringLiteral("2"); }))
            << oscCount->Caption().toStdString();
        // Goes back from the oscillograms, so the picture taken for the W4 shows the journals.
        ShowJournals(window);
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
    QPointer<QWidget> window = OpenOverTheLine(5);
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }))
        << alarms->lblCount->Caption().toStdString();
    // Marked after the count has been shown, so the count request expected below is the one made
    // by the button.
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    auto* bar = alarms->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    // The button alone would be enough too early if it were still enabled right after the click;
    // the row count shows that the read-out has really run.
    ASSERT_TRUE(WaitFor(10000, [&] { return alarms->btnGet->Enabled() && cds->RecordCount() == 7; }))
        << cds->RecordCount() << "\n" << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // First the count is read again from 0x0154. Then come file requests of seven bytes per
    // record: type 06, file 0x0100, record number, and 0x24 = 36 registers or 72 bytes. Three make
    // 0x15 = 21 bytes. In the reply a record takes 74 bytes, so three need 222, while four would
    // need 296, more than a Modbus frame holds.
    EXPECT_TRUE(SentInOrder(before, {"05 03 01 54 00 01 C5 A2",
                                     "05 14 15 06 01 00 00 00 00 24 06 01 00 00 01 00 24 06 01 00 00 02 00 24 C1 75",
                                     "05 14 15 06 01 00 00 03 00 24 06 01 00 00 04 00 24 06 01 00 00 05 00 24 90 54",
                                     "05 14 07 06 01 00 00 06 00 24 59 3A"}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(bar->isHidden());
    // One less than the number of records, for the seven read here.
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
    // The raw 0xFFFE is shown as the number 65534 / 10, with no text put in its place.
    EXPECT_EQ(Cell(cds, 1, QStringLiteral("Analog_Lkz")), QStringLiteral("6553.4"));
    EXPECT_EQ(Cell(cds, 6, QStringLiteral("ItemNumber")), QStringLiteral("7"));

    ShowPage(log, log->tsLogEventTable);
    auto* events = log->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("12"); }));
    events->btnGet->Click();
    // The row count is part of the condition because the tree is indexed up to 11 below, and
    // topLevelItem gives null for a missing row.
    ASSERT_TRUE(WaitFor(10000, [&] { return events->btnGet->Enabled() && events->tree->topLevelItemCount() == 12; }))
        << events->tree->topLevelItemCount();
    const QTreeWidgetItem* first = events->tree->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("001. (05.03.2024 10:20:00 045) - Входы DI"));
    // One child per changed signal, then the "Подробно" branch listing all the signals. A record
    // with one change therefore has two children.
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(0)->text(0), QStringLiteral("DI2: 0 → 1"));
    EXPECT_EQ(first->child(1)->text(0), QStringLiteral("Подробно"));
    ASSERT_EQ(first->child(1)->childCount(), 33);
    // An input event carries no acceleration, and the last column says so with "0" instead of
    // staying blank.
    EXPECT_EQ(first->child(1)->child(1)->text(3), QStringLiteral("0"));
    const QTreeWidgetItem* stage = events->tree->topLevelItem(4);
    EXPECT_EQ(stage->text(0), QStringLiteral("005. (05.03.2024 10:20:04 045) - Работа защит"));
    ASSERT_EQ(stage->childCount(), 2);
    EXPECT_EQ(stage->child(0)->text(0), QStringLiteral("МТЗ1: 0 → 1, с ускорением"));
    const QTreeWidgetItem* details = stage->child(1);
    // Collects the names of all the detail rows marked as accelerated. Comparing the whole list
    // shows that "МТЗ1" is marked and also that no other row is.
    QStringList accelerated;
    for (int i = 0; i < details->childCount(); ++i)
        if (details->child(i)->text(3) == QStringLiteral("1")) accelerated << details->child(i)->text(0);
    EXPECT_EQ(accelerated, QStringList{QStringLiteral("МТЗ1")});
    EXPECT_EQ(events->tree->topLevelItem(11)->text(0).left(4), QStringLiteral("012."));
    // The tree's workbook, read back by an independent reader: the relay's header lines above the tree.
    {
        // The folder lives until the end of this block, past the Python process that reads the
        // workbook from it.
        QTemporaryDir dir;
        events->ToExcel(dir.filePath(QStringLiteral("e.xlsx")));
        QProcess py;
        // Prints the first cell of rows 1 to 6 on the last sheet, one to a line, so the output
        // list below has the same order as the sheet's rows.
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[-1]\n"
                                 "for r in range(1, 7): print(ws.cell(r, 1).value)\n"),
                  dir.filePath(QStringLiteral("e.xlsx"))});
        ASSERT_TRUE(py.waitForFinished(30000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n');
        // Ensures the six header lines are there before they are read by index.
        ASSERT_GE(out.size(), 6) << out.join(u'\n').toStdString();
        // The export time differs from run to run, so only the label is compared. The model, order
        // code and serial number are fixed and compared in full.
        EXPECT_TRUE(out[0].startsWith(QStringLiteral("Время экспорта : "))) << out[0].toStdString();
        EXPECT_EQ(out.mid(1, 3), (QStringList{QStringLiteral("Устройство : KV610-W4"), QStringLiteral("Спецификация : 11331100"),
                                               QStringLiteral("Серийный номер : 123457")}));
        EXPECT_TRUE(out[4].startsWith(QStringLiteral("Подстанция : "))) << out[4].toStdString();
        EXPECT_TRUE(out[5].startsWith(QStringLiteral("Присоединение : "))) << out[5].toStdString();
    }
    ShowPage(log, log->tsLogAlarmTable);
    window->resize(900, 480);
    KeepGrab(window, QStringLiteral("kv610-w4-journals-pty.png"));
    CloseWindow(window);
}

// The relay counts 7 records but holds 6: the read ends with the six rows, the bar gone, "Прочитать"
// enabled again.
TEST_F(KV610W4W5Logs, AnAlarmJournalCutShortShowsTheRowsThatCame)
{
    // Six records are built while the count passed is 7, so the program asks for a seventh that
    // the simulator does not hold.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W4.db"), 6, 72, {}, {}, 7));
    QPointer<QWidget> window = OpenOverTheLine(5);
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("7"); }));
    alarms->btnGet->Click();
    // Waits for the button alone: the row count will not reach the announced 7, so it cannot serve
    // as the sign that reading has ended.
    ASSERT_TRUE(WaitFor(15000, [&] { return alarms->btnGet->Enabled(); }));
    EXPECT_EQ(alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 6);
    EXPECT_TRUE(alarms->findChild<QProgressBar*>()->isHidden());
    CloseWindow(window);
}

// W5: records of 82 bytes, two in a request.
TEST_F(KV610W4W5Logs, OverTheLineTheW5AlarmJournalReadsTwoRecordsOf41RegistersARequest)
{
    // Three records differ from the database's 7, so StartJournalRelay also sets the count
    // register. Being odd, the number gives one full request and one partial.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W5.db"), 3, 82));
    QPointer<QWidget> window = OpenOverTheLine(5);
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
    // 0x29 is 41 registers, or 82 bytes. Two records make 0x0E = 14 request bytes. In the reply a
    // record takes 84 bytes; three would give 252, and with address, function, length and CRC that
    // is 257, one over the 256 of a Modbus frame.
    EXPECT_TRUE(SentInOrder(before, {"05 14 0E 06 01 00 00 00 00 29 06 01 00 00 01 00 29 D3 10",
                                     "05 14 07 06 01 00 00 02 00 29 D9 3E"}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Code")), QStringLiteral("Срабатывание МТЗ1 (МТЗ ввода), с ускр."));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("DateTime")), QStringLiteral("05.03.2024 10:20:30 045"));
    EXPECT_EQ(Cell(cds, 2, QStringLiteral("ItemNumber")), QStringLiteral("3"));
    CloseWindow(window);
}

namespace {

// Oscillograms 513 and 514 (index 1 and 2, 05.03.2024 10:20:30.045, 10 × 5 ms); file 513 holds
// DataRecords records: the index, then three samples of 42 bytes. A sample's first channel reads 00 80,
// the second FF 7F, the third 00 FF; input 1 (bit 0 of the inputs' first byte) and relay 30 are on.
QJsonObject W4OscScenario(int DataRecords, const char* SampleIndex = "0001")
{
    // An entry of 14 bytes, seven registers: the file number (0x0201 = 513), the index, the date
    // and time to 45 ms, and the length 0x000A = 10. The index is what the samples are compared
    // with during a read-out.
    QJsonObject info{{"0", "02 01 00 01 18 03 05 0A 14 1E 00 2D 00 0A"},
                     {"1", "02 02 00 02 18 03 05 0A 14 1E 00 2D 00 0A"}};
    // A record is the two-byte index and three samples: 2 + 3 × 42 = 128 bytes, which is the 0x40
    // = 64 registers asked for in a data request.
    const QJsonObject data = OscDataRecords(DataRecords, SampleIndex, 42, [](QByteArray& s, int n) {
        s[0] = char(n & 0xFF);
        s[1] = char(n >> 8);
        // Sample time in microseconds at 1200 samples a second, 1000000 / 1200 being about 833.
        // Number and time are stored low byte first, unlike the journal records.
        const quint32 us = quint32(n) * 833;
        for (int b = 0; b < 4; ++b)
            s[4 + b] = char((us >> (8 * b)) & 0xFF);
        // Also low byte first: 00 80 is -32768, FF 7F is 32767 and 00 FF is -256. Twelve channels
        // of two bytes fill bytes 8 to 31, so the digital states begin at byte 32.
        s.replace(8, 6, QByteArray::fromHex("0080 FF7F 00FF"));
        s[32] = char(0x01);
        // The 33 inputs take the five bytes from 32, so the relays start at byte 37. Relay 30 is
        // bit 29 from there: byte 37 + 3 = 40, bit 5, which is 0x20.
        s[40] = char(0x20);
    });
    return QJsonObject{{"512", info}, {"513", data}};
}

} // namespace

// The list of two over a line; the first saved as a COMTRADE pair the independent checker accepts: 60
// samples at 1200/s, 12 analog channels with the model's coefficients and ratios, 63 digital channels
// counted from the first byte of their items.
TEST_F(KV610W4W5Logs, AW4OscillogramIsSavedAsAComtradePairOfTwelveChannels)
{
    // Input 5's user name "A,B" (at 24608): a comma would split its field.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W4.db"), 7, 72, W4OscScenario(20),
                                              QJsonObject{{"24608", "41 2C 42 20 20 20 20 20 20 20 20 20 20 20 20 20"}}));
    QPointer<QWidget> window = OpenOverTheLine(5);
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // Row 2 is the second and last recording. Once its date cell is filled, the list has come in
    // completely.
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; })) << osc->grd->RowCount() << " rows";
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 14 0E 06 02 00 00 00 00 07 06 02 00 00 01 00 07 D5 68")));
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("05.03.2024 10:20:30.045"));

    QTemporaryDir dir;
    // The substitute runner answers the save dialog with a fixed name. It refers to dir, so the
    // previous runner is put back while dir still exists.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("w4.cfg")));
        return true;
    });
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    // Checked straight after the click, before events are processed again, so the button has to be
    // disabled by the click itself.
    EXPECT_FALSE(osc->btnSave->Enabled()); // while the read-out runs
    // The samples are waited for, since the file holding them cannot be complete before the
    // read-out has finished.
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("w4.dat"))); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    EXPECT_TRUE(WaitFor(3000, [&] { return osc->btnSave->Enabled() && window->isEnabled(); }))
        << "save " << osc->btnSave->Enabled() << " window " << window->isEnabled() << " modal "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "none");
    const QStringList sent = fSlave.RelaySimRequests().mid(before);
    EXPECT_TRUE(sent.contains(QStringLiteral("05 14 07 06 02 01 00 00 00 40 85 23")));
    EXPECT_TRUE(sent.contains(QStringLiteral("05 14 07 06 02 01 00 13 00 40 74 E6")));
    // Twenty requests for twenty records, numbered 0 to 0x13 = 19: one apiece, with no repeats.
    EXPECT_EQ(sent.filter(QStringLiteral("05 14 07 06 02 01")).size(), 20);
    QProcess check;
    // The checker gets the text encoding as an argument because the .cfg file is written in code
    // page 866, which the test itself decodes further down.
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(VORNA_KV610_COMTRADE_CHECK), dir.filePath(QStringLiteral("w4.cfg")), QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("60"))) << out.toStdString();
    QFile cfg(dir.filePath(QStringLiteral("w4.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QString text = TEncoding::OEM866()->GetString(cfg.readAll());
    // The first line is the channel total, 12 analog + 63 digital = 75. Input 5 appears as "A B",
    // its comma replaced by a space, as a comma separates fields in this format.
    for (const char* line : {"75,12A,63D\r\n", "1200,60\r\n", "05/03/2024,10:20:30.045000\r\n", "05/03/2024,10:20:29.545000\r\n",
                             "4,Iak,A,,A,0.01,0,0,-32767,32767,120,1,S\r\n", "7,3I0,N,,A,0.001,0,0,-32767,32767,30,1,S\r\n",
                             "11,3U0,N,,V,0.01,0,0,-32767,32767,100,1,S\r\n", "12,Uf,,,V,0.01,0,0,-32767,32767,100,1,S\r\n",
                             "1,DI1 ,,,0\r\n", "5,DI5 (A B),,,0\r\n", "63,KL30 ,,,0\r\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_FALSE(text.contains(QStringLiteral("{")));
    QFile dat(dir.filePath(QStringLiteral("w4.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    // Sixty samples, each ended by a line break, give 61 parts when split; the last one is empty.
    ASSERT_EQ(lines.size(), 61);
    const QList<QByteArray> fields = lines[0].trimmed().split(',');
    ASSERT_EQ(fields.size(), 2 + 12 + 63);
    // Sample number, time, then the first three channels. The lowest 16-bit value -32768 is
    // written as 99999, the COMTRADE mark for a missing value, while 32767 and -256 pass
    // unchanged.
    EXPECT_EQ(fields.mid(0, 5), (QList<QByteArray>{"0", "0", "99999", "32767", "-256"}));
    // Two leading fields and twelve analog ones put the first digital channel at position 14.
    EXPECT_EQ(fields.mid(14, 2), (QList<QByteArray>{"1", "0"})); // DI1, DI2
    EXPECT_EQ(fields.last(), "1");                                // KL30
    KeepGrab(window, QStringLiteral("kv610-w4-osc-pty.png"));
    CloseWindow(window);
}

// A read-out cut short by an error answer (the relay holds 10 of the 20 records) writes nothing; the next
// save stops after its dialog without asking the relay, the one after reads again.
TEST_F(KV610W4W5Logs, AFailedW4ReadOutWritesNothingAndTheNextSaveIsIgnoredOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W4.db"), 7, 72, W4OscScenario(10)));
    QPointer<QWidget> window = OpenOverTheLine(5);
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; }));
    QTemporaryDir dir;
    int dialogs = 0;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        // Counts the dialogs, so the ignored save below can be shown to have got as far as asking
        // for a name.
        ++dialogs;
        D.SetFileName(dir.filePath(QStringLiteral("cut.cfg")));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    // Counts the data requests for file 0x0201 sent after a given mark. The bytes stop short of
    // the record number, so a request for any of its records is counted.
    const auto dataRequests = [&](qsizetype From) {
        return fSlave.RelaySimRequests().mid(From).filter(QStringLiteral("05 14 07 06 02 01")).size();
    };
    qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    // Ten records are answered and the eleventh request meets the error. "At least" leaves room
    // for that request being repeated.
    ASSERT_TRUE(WaitFor(30000, [&] { return dataRequests(before) >= 11 && osc->btnSave->Enabled(); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // A condition that stays false just lets the program run for half a second, so a file written
    // late would still be noticed by the checks below.
    WaitFor(500, [] { return false; });
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cut.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cut.dat"))));
    EXPECT_FALSE(osc->pbWait->isVisible());

    before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    // The first save and this one have each opened the dialog, which gives two.
    EXPECT_EQ(dialogs, 2);
    // Again a plain delay: it takes time to show that no request follows.
    WaitFor(1500, [] { return false; });
    EXPECT_EQ(dataRequests(before), 0) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(osc->btnSave->Enabled());

    before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    // One data request is enough to show that reading has started again; the outcome of this third
    // save is not examined.
    EXPECT_TRUE(WaitFor(10000, [&] { return dataRequests(before) > 0; }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    CloseWindow(window);
}

// The relay recorded over the oscillogram meanwhile (its samples carry index 2): the read-out stops with
// the oscillograph's warning and its second line, and nothing is written.
TEST_F(KV610W4W5Logs, AW4OscillogramRecordedOverDuringItsReadOutWarnsAndWritesNothing)
{
    // All twenty records are available, but their samples carry index 2 while the list gave 1 for
    // this recording. The index is thus the one thing that can stop the read-out.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(QStringLiteral("KV610_W4.db"), 7, 72, W4OscScenario(20, "0002")));
    QPointer<QWidget> window = OpenOverTheLine(5);
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; }));
    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("over.cfg")));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    // The recorded box is required before it is read as element 0 below, and the button must be
    // back, so the read-out has ended and not just paused on the warning.
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty() && osc->btnSave->Enabled(); }));
    TFileDialog::SetRunner(old);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Осциллограф"));
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("Осциллограмма в устройстве изменилась.\r\nПрочитайте список осциллограмм заново."));
    // Neither half of the pair may remain, since a .cfg without its .dat would look like a saved
    // oscillogram.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.dat"))));
    CloseWindow(window);
}
