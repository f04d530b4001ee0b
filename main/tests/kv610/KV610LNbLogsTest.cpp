// The KV610-LNb journals in the program: the emulated relay's journal tab with its counts, and over a line
// the alarm journal read in requests of two records with its event texts and computed values, and the
// event journal as a tree in record order.

#include "KV610PackagesFixture.h"
#include "TEncoding.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "TKVGrid.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTreeWidget>

using namespace scantest;

namespace {

// The helpers build journal records byte for byte and hand them to a simulated relay, so the tests
// can compare grid texts and request frames with known bytes. Changing a byte here changes
// expected texts in several tests below.
class KV610LNbLogs : public KV610PackagesFixture
{
protected:
    // The package's classes live in its plug-in: the test reaches its pages through the family's bases.
    static TfrmKV610_LogAlarmTable* Alarms(TfrmKV610_pgcLog* Log)
    {
        // findChild searches the whole tree of child objects and gives null if no such page
        // exists, so each caller asserts the result before using it.
        return Log->findChild<TfrmKV610_LogAlarmTable*>();
    }
    static TfrmKV610_LogEventTable* Events(TfrmKV610_pgcLog* Log)
    {
        return Log->findChild<TfrmKV610_LogEventTable*>();
    }
    // The read button doubles as the sign of a running read: the tests click it and then wait
    // until it is enabled again.
    static bool Idle(const TButton* Get) { return Get->Enabled(); }
    // An alarm record as the relay keeps it: code, group, distance, flags, date at 13, phasors from 21.
    static QString AlarmRecord(int Code, int Flags)
    {
        // All bytes not set below stay zero. The size matters: 100 bytes are the 50 registers
        // (0x32) that each alarm record takes in the expected requests.
        QByteArray r(100, 0);
        r[0] = char(Code);
        r[1] = char(1); // settings group
        r[2] = char(0x00);
        r[3] = char(0x0A); // 1.0 km
        // Flags is this helper's own packing, not the relay's: bit 0 goes to byte 4 and bit 1 to
        // byte 5. Flags 3 sets both, which the event text shows as "в реж. МТЗ, с ускр."; flags 0
        // gives "в реж. ДЗ".
        r[4] = char(Flags & 1);        // acceleration
        r[5] = char((Flags >> 1) & 1); // the stage in its overcurrent mode
        // The eight bytes are year, month, day, hour, minute, second and a two-byte millisecond
        // count, high byte first: 18 03 05 0A 14 1E 002D is 05.03.2024 10:20:30 045. fromHex skips
        // the spaces. The replacement is as long as what it replaces, so the phasors still start
        // at 21.
        r.replace(13, 8, QByteArray::fromHex("180305 0A141E 002D"));
        // Ua, Ub, Uc 100 V at 0, 240, 120°; Ia, Ib, Ic 10 A at the same angles (value ×0.01).
        const int values[] = {10000, 0, 10000, 240, 10000, 120, 1000, 0, 1000, 240, 1000, 120};
        // Twelve values of two bytes each, magnitude and angle in turn, fill bytes 21 to 44 with
        // the high byte first. 10000 is 0x2710 and goes in as 27 10; 240 goes in as 00 F0.
        for (int i = 0; i < 12; ++i) {
            r[21 + 2 * i] = char(values[i] >> 8);
            r[22 + 2 * i] = char(values[i] & 0xFF);
        }
        // The scenario carries records as text, hex pairs parted by spaces.
        return QString::fromLatin1(r.toHex(' '));
    }
    // Inputs 01 → 03 (input 2 picked up); the second record a protection event, stage 1 starting.
    static QString EventRecord(int Second)
    {
        // The record is 18 bytes: the time in bytes 0 to 7, the kind of event in byte 9, the state
        // before in bytes 10 to 13 and the state after in bytes 14 to 17. Each state is 32 bits,
        // which is why the details of an event list 32 lines.
        QByteArray r(18, 0);
        r.replace(0, 8, QByteArray::fromHex("180305 0A14") + QByteArray(1, char(Second)) + QByteArray::fromHex("002D"));
        // Second serves as both the seconds of the time and the choice of kind. Record 1 alone
        // gets kind 3, shown as "Работа защит", with bit 0 going from 0 to 1; the others get kind
        // 1, shown as "Входы DI", where 01 → 03 changes bit 1, that is DI2.
        const bool stage = Second == 1;
        r[9] = char(stage ? 3 : 1);
        r[10] = char(stage ? 0x00 : 0x01);
        r[14] = char(stage ? 0x01 : 0x03);
        return QString::fromLatin1(r.toHex(' '));
    }
    // AlarmRecords sets how many records can be read, not the count the relay reports: with 4
    // records the page still shows 5, and one test uses that gap to lose a reply. Registers lets a
    // test put its own values in place, such as the oscillogram count.
    void StartJournalRelay(int AlarmRecords, QJsonObject Oscillograms = {}, QJsonObject AIJournal = {},
                           QJsonObject Registers = {})
    {
        QJsonObject alarms;
        // The keys are record numbers from 0. Codes run 1 to 8 and start over, and just record 0
        // has its two flags set, so records 0 and 1 cover both wordings of the event text.
        for (int i = 0; i < AlarmRecords; ++i)
            alarms.insert(QString::number(i), AlarmRecord(1 + i % 8, i == 0 ? 3 : 0));
        QJsonObject events;
        for (int i = 0; i < 30; ++i)
            events.insert(QString::number(i), EventRecord(i));
        // File numbers are decimal here and hexadecimal in the request frames: 256 is 01 00 and
        // 768 is 03 00. The oscillogram files, 512 and up, are added after them; insert replaces a
        // file that has the same key.
        QJsonObject files{{"256", alarms}, {"768", events}};
        for (auto it = Oscillograms.begin(); it != Oscillograms.end(); ++it)
            files.insert(it.key(), it.value());
        QJsonObject scenario{{"files", files}};
        // An empty object means the test has no wish for that part, and the key is then left out
        // of the scenario altogether.
        if (!AIJournal.isEmpty()) scenario.insert("aiJournal", AIJournal);
        if (!Registers.isEmpty()) scenario.insert("registers", Registers);
        StartRelay(QStringLiteral("KV610_LNb.db"), 1, {}, scenario);
    }
};

} // namespace

// This test opens the program's own emulation instead of a line, so it can check counts and
// captions but gets no file records. It goes through the tabs in turn and waits for each count,
// since the labels are filled after the page is shown.
TEST_F(KV610LNbLogs, TheEmulatedRelaysJournalTabShowsItsCounts)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    TfrmKV610_LogAlarmTable* alarms = Alarms(log);
    TfrmKV610_LogEventTable* events = Events(log);
    ASSERT_NE(alarms, nullptr);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(alarms->objectName(), QStringLiteral("frmLogAlarmTable"));
    EXPECT_EQ(log->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }))
        << alarms->lblCount->Caption().toStdString();
    log->pgc->SetActivePage(log->tsLogEventTable);
    // Selecting the page is followed by a direct call of its change handler, with the control as
    // sender. The tests do both wherever a page has to fetch its data, and wait for the count only
    // afterwards.
    log->pgc->OnChange()(log->pgc);
    EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("30"); }))
        << events->lblCount->Caption().toStdString();
    EXPECT_EQ(events->tree->headerItem()->text(0), QStringLiteral("Событие"));
    // The oscillogram tab counts the relay's two recordings.
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->SetActivePage(pgc->tsOscil);
    pgc->pgc->OnChange()(pgc->pgc);
    auto* osc = window->findChild<TfrmKV610_OscilRead*>();
    ASSERT_NE(osc, nullptr);
    auto* oscCount = osc->findChild<TLabel*>(QStringLiteral("lblCount"));
    ASSERT_NE(oscCount, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return oscCount->Caption() == QStringLiteral("2"); })) << oscCount->Caption().toStdString();
    pgc->pgc->SetActivePage(pgc->tsLog);
    pgc->pgc->OnChange()(pgc->pgc);
    // The analog-input journal's function goes over a serial line only.
    auto* aiTab = log->findChild<TTabSheet*>(QStringLiteral("tsLogAI"));
    ASSERT_NE(aiTab, nullptr);
    EXPECT_EQ(aiTab->Caption(), QStringLiteral("Журнал AI"));
    log->pgc->SetActivePage(aiTab);
    log->pgc->OnChange()(log->pgc);
    auto* aiCount = log->findChild<QLabel*>(QStringLiteral("lblCount"), Qt::FindChildrenRecursively);
    QLabel* notAvailable = nullptr;
    for (QLabel* l : log->findChildren<QLabel*>(QStringLiteral("lblCount")))
        if (l->text() == QStringLiteral("Недоступно при этом подключении")) notAvailable = l;
    // Several labels under the log bear the name lblCount, so the wait looks for the text among
    // all of them instead of taking the first match. The search is repeated at each check, so a
    // text that is set late is still found.
    EXPECT_TRUE(WaitFor(3000, [&] {
        for (QLabel* l : log->findChildren<QLabel*>(QStringLiteral("lblCount")))
            if (l->text() == QStringLiteral("Недоступно при этом подключении")) return true;
        return false;
    }));
    (void)aiCount;
    (void)notAvailable;
    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    // File records go over a serial line only: "Прочитать" ends at once with nothing read.
    events->btnGet->Click();
    EXPECT_TRUE(WaitFor(3000, [&] { return Idle(events->btnGet); }));
    EXPECT_EQ(events->tree->topLevelItemCount(), 0);
    // The page is set without its change handler: this is for the picture alone and needs no new
    // data.
    log->pgc->SetActivePage(log->tsLogAlarmTable);
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-lnb-logs-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610LNbLogs, OverTheLineTheJournalsAreReadWithTheirTextsAndValues)
{
    // A fatal assertion inside a helper leaves just that helper. The macro makes the test itself
    // stop there, so that it does not go on with a relay that failed to start.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    TfrmKV610_LogAlarmTable* alarms = Alarms(log);
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }))
        << alarms->lblCount->Caption().toStdString();
    // The log also holds the requests made while the window opened. Its size before the click
    // marks where this read begins, and mid(before) cuts off the rest.
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    // Both conditions are needed: the row count alone could be reached while the read is still
    // finishing, and an idle button alone does not show that five rows came.
    ASSERT_TRUE(WaitFor(10000, [&] { return Idle(alarms->btnGet) && cds->RecordCount() == 5; }))
        << cds->RecordCount() << " rows, idle " << Idle(alarms->btnGet);
    const QStringList requests = fSlave.RelaySimRequests().mid(before);
    // In the first frame 14 is Modbus "read file record" and 0E the 14 bytes that follow, two
    // groups of seven: type 06, file 01 00, record 00 00 or 00 01, length 00 32. The last two
    // bytes are the CRC. Five records make requests of 2, 2 and 1, so the third frame has just one
    // group and a length of 07.
    for (const char* r : {"01 14 0E 06 01 00 00 00 00 32 06 01 00 00 01 00 32 91 65",
                          "01 14 0E 06 01 00 00 02 00 32 06 01 00 00 03 00 32 91 6F",
                          "01 14 07 06 01 00 00 04 00 32 38 E1"})
        EXPECT_TRUE(requests.contains(QString::fromLatin1(r))) << r << "\n" << requests.join('\n').toStdString();
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("ItemNumber")), QStringLiteral("1"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("DateTime")), QStringLiteral("05.03.2024 10:20:30 045"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Code")), QStringLiteral("Срабатывание ОЗ1 (Дист. 1 ст.), в реж. МТЗ, с ускр."));
    EXPECT_EQ(Cell(cds, 1, QStringLiteral("Code")), QStringLiteral("Срабатывание ОЗ2, в реж. ДЗ"));
    // The expected values follow from the balanced phasors: Uab is 100 V × √3 = 173.21 V, and the
    // difference of Ia and Ib is 10 A × √3 = 17.32 A, so Zab is 10.00. The phase currents sum to
    // zero, so the earth-loop value comes to 100 V / 10 A as well.
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Analog_Uab_Value")), QStringLiteral("173.21"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Analog_Zab_Value")), QStringLiteral("10.00"));
    EXPECT_EQ(Cell(cds, 0, QStringLiteral("Analog_Za0_Value")), QStringLiteral("10.00"));
    // The grid's exports, read back by independent readers: every CSV cell quoted, the workbook with the
    // relay's header lines in column 1 and the table two rows below them, a PDF that is not empty.
    {
        // The directory and the exported files are removed when this block ends, so the script
        // that reads them has to finish inside it.
        QTemporaryDir dir;
        alarms->ExportToCSV(dir.filePath(QStringLiteral("a.csv")));
        alarms->ExportToExcel(dir.filePath(QStringLiteral("a.xlsx")));
        alarms->ExportToPDF(dir.filePath(QStringLiteral("a.pdf")));
        QFile csvFile(dir.filePath(QStringLiteral("a.csv")));
        ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> csvLines = csvFile.readAll().split('\n');
        // One header line and five records make six lines at least; split also returns the empty
        // piece after a final line end.
        ASSERT_GE(csvLines.size(), 6);
        EXPECT_TRUE(csvLines[1].startsWith('"')) << csvLines[1].toStdString();
        EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("a.pdf"))).size(), 1000);
        QProcess py;
        // The script prints seven lines: the CSV's row count with the first cell of its first
        // record, five header cells from rows 2 to 6 of the last sheet, and a line on rows 7 to 9.
        // utf-8-sig drops a byte order mark if there is one, and newline='' leaves line ends to
        // the csv module.
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, sys, openpyxl\n"
                                 "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')))\n"
                                 "print(len(rows), rows[1][0])\n"
                                 "ws = openpyxl.load_workbook(sys.argv[2]).worksheets[-1]\n"
                                 "for r in range(2, 7): print(ws.cell(r, 1).value)\n"
                                 "print(ws.cell(7, 1).value, ws.cell(8, 1).value == rows[0][0], ws.cell(9, 1).value)\n"),
                  dir.filePath(QStringLiteral("a.csv")), dir.filePath(QStringLiteral("a.xlsx"))});
        ASSERT_TRUE(py.waitForFinished(30000));
        // An exception in the script, such as a missing openpyxl or a file that does not parse,
        // gives a nonzero exit code, and its text is then shown from the error stream.
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n');
        ASSERT_GE(out.size(), 7) << out.join(u'\n').toStdString();
        // Six rows are the header and five records; the 1 is the first record's number.
        EXPECT_EQ(out[0], QStringLiteral("6 1"));
        EXPECT_EQ(out.mid(1, 5), (QStringList{QStringLiteral("Устройство : KV610-LNb"),
                                               QStringLiteral("Спецификация : 12441100"),
                                               QStringLiteral("Серийный номер : 123456"),
                                               QStringLiteral("Подстанция : ПС Северная"),
                                               QStringLiteral("Присоединение : Фидер 12")}));
        // Row 7 is empty, row 8 starts with the same column title as the CSV, and row 9 starts
        // with record 1.
        EXPECT_EQ(out[6], QStringLiteral("None True 1"));
    }

    log->pgc->SetActivePage(log->tsLogEventTable);
    log->pgc->OnChange()(log->pgc);
    TfrmKV610_LogEventTable* events = Events(log);
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("30"); }));
    events->btnGet->Click();
    // Each record becomes one top-level item, so 30 items mean the whole journal arrived.
    ASSERT_TRUE(WaitFor(10000, [&] { return Idle(events->btnGet) && events->tree->topLevelItemCount() == 30; }));
    ASSERT_EQ(events->tree->topLevelItemCount(), 30);
    EXPECT_EQ(events->tree->topLevelItem(0)->text(0), QStringLiteral("001. (05.03.2024 10:20:00 045) - Входы DI"));
    // Numbers are padded to three digits, so the last of 30 records starts with "030.".
    EXPECT_EQ(events->tree->topLevelItem(29)->text(0).left(4), QStringLiteral("030."));
    // The inputs' state 01 00 00 00 → 03 00 00 00: one change, then every input in the details.
    const QTreeWidgetItem* first = events->tree->topLevelItem(0);
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(0)->text(0), QStringLiteral("DI2: 0 → 1"));
    EXPECT_EQ(first->child(1)->text(0), QStringLiteral("Подробно"));
    ASSERT_EQ(first->child(1)->childCount(), 32);
    EXPECT_EQ(first->child(1)->child(0)->text(0), QStringLiteral("DI1"));
    // Columns 1 and 2 hold the state before and after. DI1 is bit 0, set in both 01 and 03, so it
    // reads 1 and 1 and does not appear among the changes.
    EXPECT_EQ(first->child(1)->child(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(first->child(1)->child(0)->text(2), QStringLiteral("1"));
    // A protection event: its fields carry the stages' user names where the relay has one.
    const QTreeWidgetItem* stage = events->tree->topLevelItem(1);
    EXPECT_EQ(stage->text(0), QStringLiteral("002. (05.03.2024 10:20:01 045) - Работа защит"));
    ASSERT_EQ(stage->childCount(), 2);
    // Bit 0 is the first stage, which has a user name, shown in parentheses. The second stage
    // below has none and appears as plain "ОЗ2".
    EXPECT_EQ(stage->child(0)->text(0), QStringLiteral("ОЗ1 (Дист. 1 ст.): 0 → 1"));
    ASSERT_EQ(stage->child(1)->childCount(), 32);
    EXPECT_EQ(stage->child(1)->child(1)->text(0), QStringLiteral("ОЗ2"));
    EXPECT_TRUE(events->pnlPB->isHidden());

    log->pgc->SetActivePage(log->tsLogAlarmTable);
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-lnb-logs-pty.png"));
    CloseWindow(window);
}

// A reply that does not come ends the read: the rows that arrived are shown and the bar goes.
TEST_F(KV610LNbLogs, AJournalCutShortShowsTheRecordsThatCame)
{
    // Four records against a reported count of five: the pairs 0–1 and 2–3 are answered, and the
    // single request for record 4 is the one that fails.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(4));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    TfrmKV610_LogAlarmTable* alarms = Alarms(log);
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }));
    alarms->btnGet->Click();
    // The wait is longer than in the full read, as the client first has to give up on the reply
    // that does not come.
    ASSERT_TRUE(WaitFor(15000, [&] { return Idle(alarms->btnGet); }));
    EXPECT_EQ(alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 4);
    EXPECT_TRUE(alarms->btnGet->Enabled());
    CloseWindow(window);
}

namespace {

// Oscillogram 1: file 513, index 7, 05.03.2024 10:20:30.045, 0.500 s; oscillogram 2 a short one.
QJsonObject OscScenario(int DataRecords, const char* SampleIndex = "0007")
{
    // Each 14-byte record holds file number, index, time and length, high byte first. In the
    // first, 02 01 is file 513, 00 07 the index, and 00 64 = 100 is shown as 0.500 s, so a unit is
    // 5 ms. Samples are supplied for file 513 alone, so tests that save choose row 1.
    QJsonObject info{{"0", "02 01 00 07 18 03 05 0A 14 1E 00 2D 00 64"},
                     {"1", "02 02 00 08 18 03 05 0B 00 00 01 00 00 0A"}};
    // Three samples of 30 bytes behind a two-byte index make 92 bytes, the 46 registers (0x2E)
    // asked for in each sample request. The index has to equal the one in the list, 0007, for the
    // recording to count as the same.
    const QJsonObject data = OscDataRecords(DataRecords, SampleIndex, 30, [](QByteArray& s, int n) {
        s[0] = char(n & 0xFF);
        s[1] = char(n >> 8);
        // 833 µs is about one period at 1200 samples a second. Samples store the low byte first,
        // unlike the list records: sample 2 has 1666 = 0x0682, written 82 06 00 00.
        const quint32 us = quint32(n) * 833;
        for (int b = 0; b < 4; ++b)
            s[4 + b] = char((us >> (8 * b)) & 0xFF);
        // Read low byte first, these are the extremes -32768 and 32767, and then -256. They check
        // the sign and the byte order; the first has no place in the file's range of -32767 to
        // 32767.
        s.replace(8, 6, QByteArray::fromHex("0080 FF7F 00FF"));
        s[29] = char(0x10); // DI5
    });
    return QJsonObject{{"512", info}, {"513", data}};
}

} // namespace

// The oscillogram tab over a line: the list of two, the first saved as a COMTRADE pair an independent
// reader accepts, with its 600 samples and the trigger time.
TEST_F(KV610LNbLogs, AnOscillogramIsSavedAsAComtradePair)
{
    // 200 records of three samples give 600 samples, which at 1200 a second is the 0.500 s shown
    // in the list.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, OscScenario(200)));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    pgc->pgc->SetActivePage(pgc->tsOscil);
    pgc->pgc->OnChange()(pgc->pgc);
    auto* osc = window->findChild<TfrmKV610_OscilRead*>();
    ASSERT_NE(osc, nullptr);
    // The cell belongs to the second recording, the last row to be filled, so the wait covers the
    // whole list. Arguments are column, then row, and row 0 is the header.
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; }))
        << osc->grd->RowCount() << " rows, fixed " << osc->grd->FixedRows() << ": " << osc->grd->Cells(0, 1).toStdString()
        << "|" << osc->grd->Cells(1, 1).toStdString() << "|" << osc->grd->Cells(3, 1).toStdString() << "|"
        << osc->grd->Cells(3, 2).toStdString() << "|" << osc->grd->ColCount();
    // File 02 00 is the list; its two records of 7 registers, 14 bytes each, are asked for in one
    // request.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 14 0E 06 02 00 00 00 00 07 06 02 00 00 01 00 07 97 A9")));
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("05.03.2024 10:20:30.045"));
    EXPECT_EQ(osc->grd->Cells(4, 1), QStringLiteral("0.500"));

    QTemporaryDir dir;
    // The runner stands in for the file dialog and answers at once. It refers to this test's dir,
    // so the former runner has to be back before dir goes. The name ends in .txt, yet the result
    // is a .cfg and a .dat with the same base name.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("rec.txt")));
        return true;
    });
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("rec.dat"))); }))
        << fSlave.RelaySimLog().mid(before, 5).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    // File 02 01 is 513, the number given in the chosen list record; 00 2E is one sample record of
    // 46 registers.
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 14 07 06 02 01 00 00 00 2E 45 1A")));
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_KV610_COMTRADE_CHECK),
                                                     dir.filePath(QStringLiteral("rec.cfg")), QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("600"))) << out.toStdString();
    QFile cfg(dir.filePath(QStringLiteral("rec.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    // The header file is written in code page 866. Decoded any other way, the Cyrillic name of
    // input 5 below would not match.
    const QString text = TEncoding::OEM866()->GetString(cfg.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("1200,600\r\n")));
    // The two times lie 0.500 s apart, the length of the recording: 30.045 is the time from the
    // list and 29.545 the moment the samples start.
    EXPECT_TRUE(text.contains(QStringLiteral("05/03/2024,10:20:30.045000\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("05/03/2024,10:20:29.545000\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("1,Ia,A,,A,0.01,0,0,-32767,32767,120,1,S")));
    // The relay's user names: input 5's in parentheses, the blank ones leave no token.
    EXPECT_TRUE(text.contains(QStringLiteral("5,DI5 (Пуск АВР),,,0\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("6,DI6 ,,,0\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("{UseName")));
    QFile dat(dir.filePath(QStringLiteral("rec.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    // 600 samples, and the empty piece that split returns after the last line end.
    EXPECT_EQ(lines.size(), 601);
    // The stored -32768 comes out as 99999, COMTRADE's mark for a missing value, since it lies
    // below the declared minimum; 32767 and -256 pass unchanged.
    EXPECT_TRUE(lines[0].startsWith("0,0,99999,32767,-256,")) << lines[0].toStdString();
    KeepGrab(window, QStringLiteral("kv610-lnb-osc-pty.png"));
    CloseWindow(window);
}

// The analog-input journal over a line: the count asked at the tab's update, "Прочитать" asking four
// records a request, the table newest first.
TEST_F(KV610LNbLogs, TheAnalogInputJournalIsReadFourRecordsARequest)
{
    QJsonArray records;
    for (int i = 0; i < 10; ++i) {
        // Thirteen bytes, and one more appended below, make a 14-byte record that starts with
        // year, month, day, hour, minute and second; 17 is 2023.
        QByteArray r = QByteArray::fromHex("17030500000000000000000000");
        r[5] = char(i);   // second
        // The top bit of the year byte tells the kind of event: set, it is "Возврат AI", clear,
        // "Пуск AI". Odd records have it set, so 0x97 must still be read as the year 23.
        r[0] = char(0x17 | (i % 2 ? 0x80 : 0));
        r.append(char(0));
        records.append(QString::fromLatin1(r.toHex(' ')));
    }
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, {}, QJsonObject{{"code", "0"}, {"records", records}}));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* aiTab = log->findChild<TTabSheet*>(QStringLiteral("tsLogAI"));
    ASSERT_NE(aiTab, nullptr);
    const qsizetype before = fSlave.RelaySimRequests().size();
    log->pgc->SetActivePage(aiTab);
    log->pgc->OnChange()(log->pgc);
    QWidget* page = aiTab->findChild<QWidget*>(QStringLiteral("frmLogAI"));
    ASSERT_NE(page, nullptr);
    auto* count = page->findChild<QLabel*>(QStringLiteral("lblCount"));
    ASSERT_TRUE(WaitFor(8000, [&] { return count->text() == QStringLiteral("10"); }))
        << count->text().toStdString() << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 45 04 00 00 05 FF B7 85")));
    auto* get = page->findChild<TButton*>(QStringLiteral("btnGet"));
    auto* grid = page->findChild<QTableWidget*>();
    ASSERT_TRUE(get && grid);
    get->Click();
    // Count replies of earlier updates still on the way are not taken for records.
    ASSERT_TRUE(WaitFor(8000, [&] { return grid->rowCount() == 10; })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The byte before the CRC is the first record wanted: 0, 4 and 8, so ten records come as 4, 4
    // and 2.
    for (const char* r : {"01 45 04 00 00 00 00 F4 95", "01 45 04 00 00 00 04 F5 56", "01 45 04 00 00 00 08 F5 53"})
        EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QString::fromLatin1(r))) << r;
    // Newest first, numbered anew.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1"));
    // Record 9, the latest by its seconds, is in the top row, and being odd it is a return; record
    // 0 ends up at the bottom.
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("2023.03.05 00:00:09.000"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Возврат AI"));
    const int last = grid->rowCount() - 1;
    EXPECT_EQ(grid->item(last, 2)->text(), QStringLiteral("2023.03.05 00:00:00.000"));
    EXPECT_EQ(grid->item(last, 1)->text(), QStringLiteral("Пуск AI"));
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-lnb-logs-ai-pty.png"));
    CloseWindow(window);
}

// Records the board garbled or cut short: one with month 13 is left out, and a reply one byte short of
// its last record never completes; the read ends with the records that came, the bar gone.
TEST_F(KV610LNbLogs, TheAnalogInputJournalSkipsBadRecordsAndEndsOnALostReply)
{
    QJsonArray records;
    for (int i = 0; i < 6; ++i) {
        QByteArray r = QByteArray::fromHex("1703050000000000000000000000");
        r[5] = char(i);
        // Record 1 spoils just itself. Record 5, one byte short, spoils its whole reply, so record
        // 4 in the same request is lost too.
        if (i == 1) r[1] = char(13);
        if (i == 5) r.chop(1);
        records.append(QString::fromLatin1(r.toHex(' ')));
    }
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, {}, QJsonObject{{"code", "0"}, {"records", records}}));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* aiTab = log->findChild<TTabSheet*>(QStringLiteral("tsLogAI"));
    ASSERT_NE(aiTab, nullptr);
    log->pgc->SetActivePage(aiTab);
    log->pgc->OnChange()(log->pgc);
    QWidget* page = aiTab->findChild<QWidget*>(QStringLiteral("frmLogAI"));
    ASSERT_NE(page, nullptr);
    auto* count = page->findChild<QLabel*>(QStringLiteral("lblCount"));
    // The count is the relay's own and includes the bad records, so it differs from the rows shown
    // later.
    ASSERT_TRUE(WaitFor(8000, [&] { return count->text() == QStringLiteral("6"); })) << count->text().toStdString();
    auto* get = page->findChild<TButton*>(QStringLiteral("btnGet"));
    auto* grid = page->findChild<QTableWidget*>();
    auto* bar = page->findChild<QProgressBar*>();
    ASSERT_TRUE(get && grid && bar);
    get->Click();
    // The first reply brings records 0 to 3 and loses record 1, the second never completes: three
    // rows stay, with seconds 3, 2 and 0.
    ASSERT_TRUE(WaitFor(20000, [&] { return grid->rowCount() == 3 && bar->isHidden(); }))
        << grid->rowCount() << " rows, bar shown " << !bar->isHidden();
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("2023.03.05 00:00:03.000"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("2023.03.05 00:00:00.000"));
    CloseWindow(window);
}

// The relay gives only 30 of the 200 sample records: the pair holds the 90 samples that came. Without a
// row chosen "Сохранить" warns and asks nothing; during the read-out it is disabled.
TEST_F(KV610LNbLogs, AnOscillogramCutShortIsSavedWithTheSamplesThatCame)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, OscScenario(30)));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    pgc->pgc->SetActivePage(pgc->tsOscil);
    pgc->pgc->OnChange()(pgc->pgc);
    auto* osc = window->findChild<TfrmKV610_OscilRead*>();
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; }));

    QTemporaryDir dir;
    int dialogs = 0;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        ++dialogs;
        D.SetFileName(dir.filePath(QStringLiteral("cut.txt")));
        return true;
    });
    // While this object lives, message boxes are recorded instead of waiting for a user.
    TScopedRecordingMessageBoxes boxes;
    // Row 0 is the header, so no recording is chosen.
    osc->grd->SetRow(0);
    osc->btnSave->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Осциллограф"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Осциллограмма не выбрана"));
    // The warning comes before the file dialog, so the user is not asked for a name in vain.
    EXPECT_EQ(dialogs, 0);

    osc->grd->SetRow(1);
    osc->btnSave->Click();
    // Checked right after the click, with no wait between, while the read-out is still under way.
    EXPECT_FALSE(osc->btnSave->Enabled());
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("cut.dat"))); }));
    TFileDialog::SetRunner(old);
    // The button may come back a little after the file appears, so it gets a wait of its own.
    EXPECT_TRUE(WaitFor(3000, [&] { return osc->btnSave->Enabled(); }));
    QFile cfg(dir.filePath(QStringLiteral("cut.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(TEncoding::OEM866()->GetString(cfg.readAll()).contains(QStringLiteral("1200,90\r\n")));
    QFile dat(dir.filePath(QStringLiteral("cut.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    // 30 records of three samples, one line each.
    EXPECT_EQ(dat.readAll().count("\r\n"), 90);
    CloseWindow(window);
}


// A count above a byte's range (300) reads the first 255 records of the list, not 300 & 0xFF of them.
TEST_F(KV610LNbLogs, AnOscillogramCountAboveAByteReadsTheFirst255)
{
    QJsonObject info;
    for (int i = 0; i < 300; ++i)
        info.insert(QString::number(i), QStringLiteral("02 01 00 07 18 03 05 0A 14 1E 00 2D 00 64"));
    // Register 604 holds the number of recordings, and 01 2C is 300. Cut to its low byte it would
    // be 44.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, QJsonObject{{"512", info}}, {}, QJsonObject{{"604", "01 2C"}}));
    QPointer<QWidget> window = OpenOverTheLine();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // Row 255 is the last one expected. At two records a request the list takes 128 requests,
    // hence the long limit.
    ASSERT_TRUE(WaitFor(60000, [&] { return osc->grd->Cells(3, 255).size() > 1; }))
        << osc->grd->RowCount() << " rows";
    EXPECT_EQ(osc->grd->RowCount() - osc->grd->FixedRows(), 255);
    CloseWindow(window);
}

// The relay marks its list unavailable (Oscil_Indicat FF): a warning, and the list is not asked.
TEST_F(KV610LNbLogs, AnUnavailableOscillogramListWarnsAndAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, OscScenario(1), {}, QJsonObject{{"605", "FF 00"}}));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    // The recorder has to exist before the tab is shown, because the warning appears on showing it
    // and not on a click.
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return !boxes.Requests().empty(); }));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Осциллограф"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Список осциллограмм недоступен"));
    // The prefix is a request for two records from a file numbered 02 xx, the form in which the
    // list is read; the alarm and event journals have 01 and 03 there.
    for (const QString& r : fSlave.RelaySimRequests())
        EXPECT_FALSE(r.startsWith(QStringLiteral("01 14 0E 06 02"))) << r.toStdString();
    CloseWindow(window);
}

// The relay recorded over the oscillogram during the read-out (its samples carry index 8, the list said
// 7): a warning, the client's queue emptied, no file. With no oscillogram recorded "Сохранить" says so.
TEST_F(KV610LNbLogs, AnOscillogramRecordedOverDuringItsReadOutIsNotSaved)
{
    // The list gives index 7 while the sample records carry 8, which is how the client can tell
    // that the recording is a different one.
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, OscScenario(200, "0008")));
    QPointer<QWidget> window = OpenOverTheLine();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 2).size() > 1; }));
    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("over.txt")));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty(); }));
    TFileDialog::SetRunner(old);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Осциллограф"));
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("Осциллограмма в устройстве изменилась.\r\nПрочитайте список осциллограмм заново."));
    EXPECT_TRUE(osc->btnSave->Enabled());
    // The pause gives requests still queued time to show up in the log; counting at once would
    // miss them.
    scantest::Settle(500);
    // The first sample request answered, the rest of the 200 dropped.
    const QStringList asked = fSlave.RelaySimRequests().mid(before);
    // Up to two are allowed, as a second request may already have gone out when the first reply is
    // judged.
    EXPECT_LE(std::count_if(asked.begin(), asked.end(),
                            [](const QString& r) { return r.startsWith(QStringLiteral("01 14 07 06 02 01")); }),
              2);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.dat"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.cfg"))));
    CloseWindow(window);
}

// The list file still holds two records here and just the count in register 604 is zero, so the
// message has to follow from the count.
TEST_F(KV610LNbLogs, WithNoOscillogramRecordedSavingSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(StartJournalRelay(5, OscScenario(1), {}, QJsonObject{{"604", "00 00"}}));
    QPointer<QWidget> window = OpenOverTheLine();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // With no recordings there is no cell to wait for, so a fixed pause lets the count arrive
    // before the click.
    scantest::Settle(1500);
    TScopedRecordingMessageBoxes boxes;
    osc->btnSave->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Нет записанных осциллограмм"));
    for (const QString& r : fSlave.RelaySimRequests())
        EXPECT_FALSE(r.startsWith(QStringLiteral("01 14 0E 06 02"))) << r.toStdString();
    CloseWindow(window);
}
