// The window's pages are reached through their family classes: the package's own classes live in the
// plug-in.
// The KV24-SQZ window's log and oscillogram tabs: opened from the emulation list they show the records and
// the oscillograms stored in the model database; over a line the relay simulator of the KV24 family
// serves two alarm records, a load record and two oscillograms, and the saved COMTRADE pair matches the
// emulated one.

#include "ExternalTools.h"
#include "KV24Fixture.h"

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "TMBClient.h"
#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"
#include "TField.h"
#include "TKVGrid.h"
#include "uMBStructurDataSet.h"

#include <QJsonArray>


using namespace kv24;

namespace kv24_logs_osc_test {

// Drives the log and oscillogram tabs twice, over the emulated device and over a simulated line,
// and checks the grids, the requests sent and the saved files. Scenario() packs the hex strings
// below into the simulator's JSON. ReadLogs() and SaveOscillogram() then make the same clicks in
// both tests. Each stores the request count just before a click, and LogRequests() later cuts the
// trace from that mark, so the helper has to run before the expectation that uses its mark.
const char* const cAlarmA = "28 00 01 18 03 0F 0A 14 1E 00 05 00 00 00 FA 00 C8 00 96 00 78 02 41 00 00 00 04 00 02 00 01 00 28 01 2C 00 96 00 00 00 00";
const char* const cAlarmB = "28 00 02 18 03 0F 0B 05 00 0A 07 00 00 00 64 00 50 00 3C 00 30 01 20 13 88 00 04 00 02 00 01 00 28 01 2C 00 96 00 00 00 00";
const char* const cLoad = "1F 00 01 18 03 0F 0A 00 00 00 FA 00 C8 00 96 00 78 02 41 13 88 00 04 00 02 00 01 00 28 00 00";
const char* const cHeader1 = "01 00 00 14 18 03 0F 0A 14 1E 01 00 28 00 64 00 0A 00 64 00 64 00 14 00 00 00";
// The second oscillogram gets a description in Scenario() but no samples: it has to appear in the
// list, while the tests save oscillogram 1.
const char* const cHeader2 = "00 01 00 0C 18 03 0F 0B 05 00 02 00 28 00 64 00 0A 00 64 00 32 00 0C 00 00 00";
// Twenty samples in recording order, matching the 20 line ends expected in the emulated ".dat".
// The line test compares both ".dat" files byte for byte, so a value changed here needs the same
// change in the oscillogram stored in the model database.
const char* const cSamples[] = {
    "00 00 00 64 FF FB 00 00 00 00 00 00 01 00 00 00 04 00",
    "00 00 00 61 FF E6 FF B9 00 03 FF F8 01 00 00 00 04 00",
    "00 00 00 57 00 00 FF A9 00 06 FF F1 01 00 00 00 04 00",
    "00 00 00 47 00 1A FF 9F 00 08 FF EB 01 00 00 00 04 00",
    "00 00 00 32 00 32 FF 9C 00 0A FF E6 01 00 00 00 04 00",
    "00 00 00 1A 00 47 FF 9F 00 0C FF E3 01 00 00 00 04 00",
    "00 00 00 00 00 57 FF A9 00 0C FF E2 01 00 00 00 04 00",
    "00 00 FF E6 00 61 FF B9 00 0C FF E3 01 00 00 00 04 00",
    "00 00 FF CE 00 64 FF CE 00 0A FF E6 01 00 00 00 04 00",
    "00 00 FF B9 00 61 FF E6 00 08 FF EB 01 01 01 00 04 00",
    "00 00 FF A9 00 57 00 00 00 06 FF F1 01 01 01 00 04 00",
    "00 00 FF 9F 00 47 00 1A 00 03 FF F8 01 01 01 02 04 00",
    "00 00 FF 9C 00 32 00 32 00 00 00 00 01 01 01 02 04 00",
    "00 00 FF 9F 00 1A 00 47 FF FD 00 08 01 01 01 02 04 00",
    "00 00 FF A9 00 00 00 57 FF FA 00 0F 01 01 01 02 04 00",
    "00 00 FF B9 FF E6 00 61 FF F8 00 15 01 01 01 02 04 00",
    "00 00 FF CE FF CE 00 64 FF F6 00 1A 01 01 01 02 04 00",
    "00 00 FF E6 FF B9 00 61 FF F4 00 1D 01 01 01 02 04 00",
    "00 00 00 00 FF A9 00 57 FF F4 00 1E 01 01 01 02 04 00",
    "00 00 00 1A FF 9F 00 47 FF F4 00 1D 01 01 01 02 04 00"};

QJsonObject Scenario()
{
    QJsonArray samples;
    for (const char* s : cSamples)
        samples << QString::fromLatin1(s);
    // The log keys are the function codes that requests carry as their second byte: "0x20" belongs
    // to "01 20 ...", "0x24" to "01 24 ...". The record counts, two alarms and one load, are the
    // ones ReadLogs() waits for over a line.
    return {{"logs", QJsonObject{{"0x20", QJsonObject{{"capacity", 100}, {"records", QJsonArray{cAlarmA, cAlarmB}}}},
                                 {"0x24", QJsonObject{{"capacity", 100}, {"records", QJsonArray{cLoad}}}}}},
            {"oscillograms", QJsonObject{{"capacity", 32},
                                         {"descriptions", QJsonObject{{"1", cHeader1}, {"2", cHeader2}}},
                                         {"records", QJsonObject{{"1", samples}}}}}};
}

// Holds the steps shared by both tests and the request marks they leave behind. GoogleTest builds
// a new object for each test, so the marks start at 0 again.
class KV24LogsOsc : public KV24Windows
{
protected:
    // The log view's rows: the named columns of its dataset.
    static QList<QStringList> Rows(TfrmKV61_Ext_LogAlarmTable* View, const QStringList& Columns)
    {
        QList<QStringList> rows;
        TMBStructurDataSet* cds = View->dmLogAlarmTable()->mbCDS;
        // A closed dataset gives an empty list, which lets WaitFor() poll this before the first
        // read has filled the view.
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r) {
            QStringList row;
            for (const QString& c : Columns) {
                TField* f = cds->FindField(c);
                // An unknown column yields "?" instead of a null access, so a renamed field shows
                // up as a readable mismatch.
                row << (f ? cds->RecordValue(r, f->Index()).toString() : QStringLiteral("?"));
            }
            rows << row;
        }
        return rows;
    }
    // Both log views have the same class, so the object name tells them apart. The result is null
    // when the view is absent; the tests assert it before ReadLogs() dereferences it.
    static TfrmKV61_Ext_LogAlarmTable* AlarmView(TfrmKV61_pgcLog* Logs)
    {
        return Logs->findChild<TfrmKV61_Ext_LogAlarmTable*>(QStringLiteral("frmKV24_SQZ_LogAlarmTable"));
    }
    static TfrmKV61_Ext_LogAlarmTable* LoadView(TfrmKV61_pgcLog* Logs)
    {
        return Logs->findChild<TfrmKV61_Ext_LogAlarmTable*>(QStringLiteral("frmKV24_SQZ_LogLoadTable"));
    }
    // Searches column 0 from row 1, leaving out row 0. Returns -1 when the number is not listed,
    // which is why callers test for a result above 0.
    static int RowOfNumber(TKVGrid* Grid, const QString& Number)
    {
        for (int r = 1; r < Grid->RowCount(); ++r)
            if (Grid->Cells(0, r) == Number) return r;
        return -1;
    }
    // The requests of the user functions 0x20, 0x24 and 0x41 since From.
    QStringList LogRequests(qsizetype From) const
    {
        QStringList out;
        // Characters 3 and 4 of a frame are its second byte, the function code: "01 24 00 00 ..."
        // gives "24". Requests with other codes are dropped and cannot disturb the exact list
        // comparisons.
        for (const QString& frame : fSlave.RelaySimRequests().mid(From))
            if (frame.mid(3, 2) == u"20" || frame.mid(3, 2) == u"24" || frame.mid(3, 2) == u"41") out << frame;
        return out;
    }
    // A missing file and an empty one both give an empty array, so equality of two reads alone
    // does not prove that the files exist.
    static QByteArray Read(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Shows the log tab and reads both logs; the alarm log's tab stays in front.
    void ReadLogs(TfrmKV61_DevMain* Window, TfrmKV61_pgcLog* Logs, bool OverLine)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        pgc->pgc->SetActivePage(pgc->tsLog);
        Logs->pgc->SetActivePage(Logs->tsLoadLog);
        // Settling before the mark is taken keeps requests set off by the tab change out of the
        // counted range.
        Settle(500);
        fLogsFrom = RequestCount();
        LoadView(Logs)->btnGet->Click();
        // The scenario holds one load record, the model database two. A timeout is not reported
        // here; the size assertions in the tests catch it.
        WaitFor(5000, [&] { return Rows(LoadView(Logs), {"ID"}).size() >= (OverLine ? 1 : 2); });
        Logs->pgc->SetActivePage(Logs->tsAlarmLog);
        Settle(500);
        fAlarmsFrom = RequestCount();
        AlarmView(Logs)->btnGet->Click();
        WaitFor(5000, [&] { return Rows(AlarmView(Logs), {"ID"}).size() >= 2; });
        Settle(300);
    }
    // Lists the oscillograms and saves oscillogram 1 as Name in the data folder.
    void SaveOscillogram(TfrmKV61_DevMain* Window, TfrmKV61_E5X_OscilRead* Page, const char* Name)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        pgc->pgc->SetActivePage(pgc->tsOscil);
        Settle(800);
        fOscFrom = RequestCount();
        Page->sbnRead->Click();
        WaitFor(5000, [&] { return RowOfNumber(Page->grd, "1") > 0 && RowOfNumber(Page->grd, "2") > 0; });
        // The row is looked up by the oscillogram's number, so the order of the list does not
        // matter. It has to be selected before the save button is clicked.
        Page->grd->SetRow(RowOfNumber(Page->grd, "1"));
        fSaveFrom = RequestCount();
        // The answer is prepared before the click, because the click is what brings up the file
        // dialog.
        AnswerDialogs(DataFile(Name));
        Page->btnSave->Click();
        // The dialog is given the ".cfg" name, but the wait is for its partner: "line.cfg" leads
        // to "line.dat".
        const QString dat = DataFile(Name).replace(".cfg", ".dat");
        WaitFor(8000, [&] { return QFile::exists(dat); });
        Settle(300);
        // Without a ".dat" the pair check is skipped; the tests then report the missing file
        // together with the message box texts.
        if (QFile::exists(dat)) TestTools::CheckComtradePair(DataFile(Name));
    }

    qsizetype fLogsFrom = 0, fAlarmsFrom = 0, fOscFrom = 0, fSaveFrom = 0;
};

TEST_F(KV24LogsOsc, TheEmulatedWindowShowsTheStoredLogsAndSavesTheStoredOscillogram)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    EXPECT_TRUE(pgc->tsLog->TabVisible());
    EXPECT_TRUE(pgc->tsOscil->TabVisible());
    auto* logs = window->findChild<TfrmKV61_pgcLog*>();
    auto* osc = window->findChild<TfrmKV61_E5X_OscilRead*>();
    ASSERT_TRUE(logs && osc && AlarmView(logs) && LoadView(logs));
    EXPECT_FALSE(logs->tsEventLog->TabVisible());
    // The tab captions of the program's language.
    EXPECT_EQ(logs->tsAlarmLog->Caption(), "Журнал аварий");
    EXPECT_EQ(logs->tsLoadLog->Caption(), "Журнал нагрузок");

    ReadLogs(window, logs, false);
    const QStringList cols = {"ID", "Ia", "Ib", "Ic", "3I0", "3U0", "I_Work", "T_Work"};
    const QList<QStringList> alarms = Rows(AlarmView(logs), cols);
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms[0], (QStringList{"1", "10.00", "8.00", "6.00", "6.000", "57.700", "7.500", "1.50"}));
    // Index 6 in cols is I_Work. The two alarms differ in value and in decimals, 7.500 against
    // 3.00.
    EXPECT_EQ(alarms[1].value(6), "3.00");
    const QList<QStringList> loads = Rows(LoadView(logs), {"ID", "Ia", "3I0", "3U0"});
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0], (QStringList{"1", "10.00", "6.000", "57.700"}));
    KeepGrab(Main(), QStringLiteral("kv24-sqz-logs-emul.png"));

    SaveOscillogram(window, osc, "emul.cfg");
    EXPECT_TRUE(QFile::exists(DataFile("emul.cfg"))) << BoxTexts().toStdString();
    EXPECT_EQ(Read(DataFile("emul.dat")).count("\r\n"), 20);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-oscil-emul.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

TEST_F(KV24LogsOsc, OverALineTheLogsAreReadAndTheOscillogramIsSavedLikeTheEmulatedOne)
{
    Main()->resize(1400, 1000);
    StartKV24(Scenario());
    // A failed ASSERT inside a helper leaves just that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* logs = window->findChild<TfrmKV61_pgcLog*>();
    auto* osc = window->findChild<TfrmKV61_E5X_OscilRead*>();
    ASSERT_TRUE(logs && osc && AlarmView(logs) && LoadView(logs));

    ReadLogs(window, logs, true);
    // Number 0 asks for the count, number 1 for the first record; the last two bytes are the
    // Modbus checksum. The alarm list below is compared whole, so a repeated or additional 0x20
    // request fails it.
    EXPECT_EQ(LogRequests(fLogsFrom).mid(0, 2),
              (QStringList{"01 24 00 00 00 00 71 CD", "01 24 00 01 00 01 E1 CD"}));
    EXPECT_EQ(LogRequests(fAlarmsFrom),
              (QStringList{"01 20 00 00 00 00 80 0D", "01 20 00 01 00 01 10 0D", "01 20 00 02 00 01 E0 0D"}));
    const QList<QStringList> alarms = Rows(AlarmView(logs), {"ID", "Ia", "3I0", "3U0", "I_Work"});
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms[0], (QStringList{"1", "10.00", "6.000", "57.700", "7.500"}));
    EXPECT_EQ(alarms[1].value(4), "3.00");
    const QList<QStringList> loads = Rows(LoadView(logs), {"ID", "Ia", "3I0", "3U0"});
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0], (QStringList{"1", "10.00", "6.000", "57.700"}));
    KeepGrab(Main(), QStringLiteral("kv24-sqz-logs-pty.png"));

    SaveOscillogram(window, osc, "line.cfg");
    const QStringList osc41 = LogRequests(fOscFrom);
    // The range from fOscFrom also contains the later save requests, hence the cut to the first
    // three.
    EXPECT_EQ(osc41.mid(0, 3), (QStringList{"01 41 00 00 00 00 3D C5", "01 41 00 01 00 00 6C 05",
                                            "01 41 00 02 00 00 9C 05"}));
    // The twenty samples are fetched in blocks: 9 from sample 1, 9 from sample 10 (0A) and 2 from
    // sample 19 (13), 9 + 9 + 2 = 20.
    EXPECT_EQ(LogRequests(fSaveFrom),
              (QStringList{"01 41 09 01 00 01 AE 59", "01 41 09 01 00 0A EF 9E", "01 41 02 01 00 13 2C 70"}));
    ASSERT_TRUE(QFile::exists(DataFile("line.dat"))) << BoxTexts().toStdString();
    KeepGrab(Main(), QStringLiteral("kv24-sqz-oscil-pty.png"));
    CloseFrame(window.data());

    // The emulated relay's stored oscillogram is the same one: its ".dat" is the same file.
    QPointer<TfrmKV61_DevMain> emul = OpenEmulatedWindow();
    ASSERT_TRUE(emul);
    SaveOscillogram(emul, emul->findChild<TfrmKV61_E5X_OscilRead*>(), "emul.cfg");
    EXPECT_EQ(Read(DataFile("line.dat")), Read(DataFile("emul.dat")));
    // Two unreadable files would compare equal above, so the content is also required to be there.
    EXPECT_FALSE(Read(DataFile("line.dat")).isEmpty());
    CloseFrame(emul.data());
}

} // namespace kv24_logs_osc_test
