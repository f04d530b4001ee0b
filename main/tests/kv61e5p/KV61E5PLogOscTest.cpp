// The log and oscillogram tabs of the KV61-E5P and KV61-E58 windows: from the emulated-device list they
// show the logs and the oscillogram the model database keeps and save it as a COMTRADE pair; over a line
// the KV61-E5P reads the same logs and oscillogram from the relay simulator, and its pair is the
// emulation's. The independent COMTRADE reader reads the pairs.

#include "KV61E5PFixture.h"

#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "TKVGrid.h"
#include "TKVRegLable.h"
#include "uLogTable.h"
#include "uOscilRead.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProgressBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

using namespace kv61e5p;

namespace {

// The relay's logs and oscillogram, as the model database stores them for emulation.
const char* const cAlarms[] = {
    "44 0001 19030405060759 01 0005 0001 0190 0190 0190 0064 0005 000A 000000000000 0039"
    " 0000000000000000000000000000 FFA6 00C8 0064 000A 0064 04D2 0032 00FA 0B 00 00",
    "0F 0002 19030406000000 04 0001 0002"};
// ExpectE5PLogs checks the rows by position, and Read waits for a count text that names three
// records. Reordering, adding or removing an entry here means changing both the expected rows and
// the count texts.
const char* const cEvents[] = {"10 0001 19030405060000 0100 0258 0003", "10 0002 19030405070000 000D 0000 0000",
                               "10 0003 19030405080000 0007 0005 0000"};
const char* const cOscHeader = "00 0002 0064 000A 0064 0064 190304050607037A 01 0028";
// The adjacent literals join into one string, so the zero run follows the first words without a
// space. The relay scenario sends this string twice as the records of oscillogram 1.
const char* const cOscRecord = "1388 0000 03E8" "0000000000000000000000000000000000000000000000000000000000000000"
                               " 0005 0003 0081 0001 0000 0009";

// Steps shared by the three tests: bring a tab to the front, read a log, list and save an
// oscillogram, check the saved pair. Cell has to stay public and static because ExpectE5PLogs, a
// free function, calls it through the class name.
class KV61E5PLogOsc : public E5PWindows
{
public:
    void TearDown() override
    {
        // ListAndSave installs a runner that belongs to the dialog class, not to this fixture.
        // Without the reset it would outlive the test and answer a later test's file dialog with
        // this test's path.
        TFileDialog::SetRunner({});
        E5PWindows::TearDown();
    }

    static void ShowTab(TfrmKV61_DevMain* Window, TTabSheet* Tab)
    {
        Window->MainPgc()->pgc->TabBar()->setCurrentIndex(Tab->TabIndex());
        QCoreApplication::processEvents();
    }
    // Tab 0 is the alarm log and 1 the event log. Both pages are of one class, so only the object
    // name tells them apart. The result is null when the log frame or the page is not found, so
    // callers check it before use.
    static TfrmKV61_LogAlarmTable* LogPage(TfrmKV61_DevMain* Window, int Tab)
    {
        ShowTab(Window, Window->MainPgc()->tsLog);
        auto* logs = Window->findChild<TfrmKV61_pgcLog*>(QStringLiteral("frmLog"));
        if (!logs) return nullptr;
        logs->pgc->TabBar()->setCurrentIndex(Tab);
        // Lets events posted by the tab change run before the page is looked up.
        QCoreApplication::processEvents();
        return logs->findChild<TfrmKV61_LogAlarmTable*>(Tab == 0 ? QStringLiteral("frmLogAlarmTable")
                                                                 : QStringLiteral("frmLogEventTable"));
    }
    static QString Count(TfrmKV61_LogAlarmTable* Page) { return Page->lblCountValue->property("Caption").toString(); }
    // A grid without a model gives -1, which keeps it apart from an empty log with 0 rows.
    static int Rows(TfrmLogTable* Page) { return Page->grd->model() ? Page->grd->model()->rowCount() : -1; }
    // The cell of the column titled Caption.
    static QString Cell(TfrmLogTable* Page, int Row, const QString& Caption)
    {
        // Without a model the loop is skipped. The text returned then, as for a missing column,
        // names the caption, so a failed comparison tells a missing column from an empty cell.
        QAbstractItemModel* m = Page->grd->model();
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == Caption) return m->index(Row, c).data().toString();
        return QStringLiteral("<no column %1>").arg(Caption);
    }
    // Reads the log as the button does, once its count is shown.
    static bool Read(TfrmKV61_LogAlarmTable* Page, const QString& CountText, int Records)
    {
        // The count text has to match in full, maximum included where the window shows one. If it
        // does not appear within 8 seconds, the button is not pressed and the read counts as
        // failed.
        if (!WaitFor(8000, [&] { return Count(Page) == CountText; })) return false;
        Page->btnGet->Click();
        // The row count alone could be reached while the progress bar is still up, so the read is
        // over only when the rows are there and the bar is hidden.
        return WaitFor(10000, [&] { return Rows(Page) == Records && !Page->pb->isVisible(); });
    }

    static TfrmOscilRead* OscPage(TfrmKV61_DevMain* Window)
    {
        ShowTab(Window, Window->MainPgc()->tsOscil);
        return Window->findChild<TfrmOscilRead*>(QStringLiteral("frmOscil"));
    }
    static QString OscCell(TfrmOscilRead* Page, int Row, const QString& Caption)
    {
        // Row 0 of this grid holds the titles, so the first oscillogram is row 1. Cells takes the
        // column first, the reverse of the model index used in Cell.
        for (int c = 0; c < Page->grd->ColCount(); ++c)
            if (Page->grd->Cells(c, 0) == Caption) return Page->grd->Cells(c, Row);
        return QStringLiteral("<no column %1>").arg(Caption);
    }
    // Lists the oscillograms and saves the first under Cfg.
    static bool ListAndSave(TfrmOscilRead* Page, const QString& Cfg)
    {
        Page->findChild<TButton*>(QStringLiteral("sbnRead"))->Click();
        // Two rows are the titles and one oscillogram. The cell is checked as well, because a grid
        // can have a second row that is still blank.
        if (!WaitFor(8000, [Page] { return Page->grd->RowCount() >= 2 && !Page->grd->Cells(0, 1).isEmpty(); }))
            return false;
        // The runner stands in for the user in the save dialog: it enters the path and accepts. It
        // must be set before the save button is pressed, and it holds Cfg by value because it
        // stays installed after this method returns.
        TFileDialog::SetRunner([Cfg](TFileDialog& D) {
            D.SetFileName(Cfg);
            return true;
        });
        Page->grd->SetRow(1);
        Page->btnSave->Click();
        // The name is changed in a copy, since replace works in place: osc.cfg gives osc.dat.
        return WaitFor(10000, [&] { return QFile::exists(QString(Cfg).replace(".cfg", ".dat")); });
    }
    // What the independent reader found in the pair of Cfg (code page 866); empty when it refused it.
    static QJsonObject Check(const QString& Cfg, QString& Error)
    {
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_COMTRADE_CHECK), Cfg, "cp866"});
        // Failing to start, running over 30 seconds and a non-zero exit code all count as a
        // refusal, and the script's error output goes to Error for the test's message.
        if (!py.waitForFinished(30000) || py.exitCode() != 0) {
            Error = QString::fromUtf8(py.readAllStandardError());
            return {};
        }
        // Output that is not JSON gives an empty object too, so the caller's isEmpty check also
        // stops on that.
        return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    }
    static QByteArray Bytes(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Grab(QWidget* Window, const QString& File)
    {
        // Room for the window's designed size, the count line under the grid included.
        Main()->resize(1400, 1000);
        if (QWidget* frame = Window->parentWidget()) frame->resize(1100, 720);
        // The condition is never true, so this is a fixed wait of 300 ms for the new sizes to take
        // effect before the picture is taken.
        WaitFor(300, [] { return false; });
        KeepGrab(Main(), File);
    }

    // The relay simulator at slave 1 over a copy of the shipped KV61-E5P model, with the logs and the
    // oscillogram of the emulation; then the scan and the window, its configuration password cancelled.
    QPointer<TfrmKV61_DevMain> OpenRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            // ASSERT macros need a void function. Failures here are therefore recorded with
            // ADD_FAILURE and a null window is returned, on which the caller's ASSERT_TRUE stops
            // the test.
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return nullptr;
        }
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        if (!QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_E5P.db"), model)) return nullptr;
        // QFile::copy carries over the permissions of the source, so a copy of a read-only model
        // would be read-only as well.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        QJsonArray alarms, events;
        for (const char* a : cAlarms)
            alarms.append(QString::fromLatin1(a));
        for (const char* e : cEvents)
            events.append(QString::fromLatin1(e));
        // The log keys come back as the second byte of the request frames the line test looks for,
        // 20 and 18. The capacities 100 and 200 are the maximums in the count texts, so these
        // values change together with the tests. The description and the records of an oscillogram
        // share one key, here "1".
        const QJsonObject scenario{
            {"family", "KV61"},
            {"logs", QJsonObject{{"0x20", QJsonObject{{"capacity", 100}, {"records", alarms}}},
                                 {"0x18", QJsonObject{{"capacity", 200}, {"records", events}}}}},
            {"oscillograms", QJsonObject{{"capacity", 16},
                                         {"descriptions", QJsonObject{{"1", cOscHeader}}},
                                         {"records", QJsonObject{{"1", QJsonArray{cOscRecord, cOscRecord}}}}}}};
        if (!fSlave.Start(TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path()))) {
            ADD_FAILURE() << fSlave.Error().toStdString();
            return nullptr;
        }
        ScanRange(fSlave.MasterPath(), 1, 1);
        // Set up before the window is opened: a modal dialog holds up the code that opened it, so
        // a handler installed after OpenFound would come too late to cancel it.
        WhenModal<TfrmPassword>([](TfrmPassword* d) { d->btnCancel->Click(); }, 1000);
        // A QPointer turns null if the window is destroyed while things settle, so the caller's
        // check still holds.
        QPointer<TfrmKV61_DevMain> window = OpenFound();
        Settle();
        return window;
    }
    QString Log() const { return fSlave.RelaySimLog().join('\n'); }

    // GoogleTest builds a new fixture for each test, so every test gets its own empty folder. That
    // lets two tests both write osc.cfg, and the wait for the .dat file cannot be satisfied by an
    // earlier test's file.
    QTemporaryDir fOut;
};

// The alarm log's first record (the short second one shows its date, code, inputs and relays only) and
// the three events, as both roads show them.
void ExpectE5PLogs(TfrmKV61_LogAlarmTable* Alarms, TfrmKV61_LogAlarmTable* Events)
{
    // Cells are found by column title, so the order of the columns is not checked, only their
    // titles and contents.
    const struct
    {
        const char* Caption;
        const char* First;
        const char* Second;
    } alarmCells[] = {{"Номер", "1", "2"},
                      {"Дата и время", "04.03.2025 05:06:07.890", "04.03.2025 06:00:00.000"},
                      {"Авария", "МТЗ-1", "Отключение от входа"},
                      {"Входы", "5", "1"},
                      {"Реле", "1", "2"},
                      {"Ia, А", "400.00", "-"},
                      {"3I0 изм., А", "1.000", "-"},
                      {"3I0 расч., А", "5.000", "-"},
                      {"3U0, В", "57.00", "-"},
                      {"Угол I0 изм.-U0, °", "-90.00", "-"},
                      {"Угол I0 расч.-U0, °", "-", "-"},
                      {"Iср, А", "123.40", "-"},
                      {"Tср, с", "0.50", "-"},
                      {"Tфакт, с", "2.50", "-"},
                      {"Режим", "Ib, Ic", "-"}};
    for (const auto& c : alarmCells) {
        EXPECT_EQ(KV61E5PLogOsc::Cell(Alarms, 0, QString::fromUtf8(c.Caption)), QString::fromUtf8(c.First)) << c.Caption;
        EXPECT_EQ(KV61E5PLogOsc::Cell(Alarms, 1, QString::fromUtf8(c.Caption)), QString::fromUtf8(c.Second)) << c.Caption;
    }
    const struct
    {
        const char* Code;
        const char* Value;
        const char* Source;
    } events[] = {{"Ток срабатывания", "6.00", "3.00"},
                  {"Квитирование", "-", "0.00"},
                  {"Изменение DI", "1010000000000000", "0.00"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(KV61E5PLogOsc::Cell(Events, r, "Событие"), QString::fromUtf8(events[r].Code)) << r;
        EXPECT_EQ(KV61E5PLogOsc::Cell(Events, r, "Новое значение"), QString::fromUtf8(events[r].Value)) << r;
        EXPECT_EQ(KV61E5PLogOsc::Cell(Events, r, "Источник"), QString::fromUtf8(events[r].Source)) << r;
    }
}

// The pair of Cfg as the reader reads it: Analog and Digital channels, 64 samples at 1600 a second.
void ExpectPair(const QJsonObject& Read, int Analog, int Digital, const char* Station)
{
    EXPECT_EQ(Read.value("station").toString(), QString::fromUtf8(Station));
    EXPECT_EQ(Read.value("analog").toArray().size(), Analog);
    EXPECT_EQ(Read.value("digital").toArray().size(), Digital);
    // An entry pairs a rate with the number of the last sample taken at it, as in a COMTRADE
    // configuration, so 64 is also the sample count here.
    const QJsonArray rate = Read.value("rates").toArray().first().toArray();
    EXPECT_EQ(rate.at(0).toDouble(), 1600);
    EXPECT_EQ(rate.at(1).toInt(), 64);
    const QJsonArray samples = Read.value("samples").toArray();
    // The loop below indexes 64 entries, so a wrong size must stop here. An ASSERT leaves only
    // this function: the calling test goes on.
    ASSERT_EQ(samples.size(), 64);
    for (int k = 0; k < 64; ++k)
        ASSERT_EQ(samples[k].toArray().at(1).toInt(), k * 625) << k;
    // In a COMTRADE data row the sample number and the time come first, so index 2 is the first
    // analog channel.
    EXPECT_EQ(samples[0].toArray().at(2).toInt(), 1414);
    EXPECT_EQ(Read.value("start").toString(), "04/03/2025,05:06:07.890000");
}

} // namespace

TEST_F(KV61E5PLogOsc, TheEmulatedE5PShowsItsStoredLogsAndSavesItsOscillogram)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QStringLiteral("KV61-E5P"));
    ASSERT_TRUE(window);
    auto* logs = window->findChild<TfrmKV61_pgcLog*>(QStringLiteral("frmLog"));
    ASSERT_NE(logs, nullptr);
    EXPECT_FALSE(logs->tsLoadLog->TabVisible());
    // The event log page carries this title while the load log page is hidden, so find the page by
    // its tab or object name, not by its title.
    EXPECT_EQ(logs->tsEventLog->Caption(), "Журнал нагрузок");
    // An unknown property name gives an invalid value that converts to 0, so the check also fails
    // if the property is missing.
    EXPECT_EQ(logs->property("frmLogIvent.pnlTree.Width").toInt(), 150);
    TfrmKV61_LogAlarmTable* alarms = LogPage(window, 0);
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(Read(alarms, "Записей: 2. Максимум: 100", 2)) << Count(alarms).toStdString() << Rows(alarms);
    Grab(window, QStringLiteral("e5p-logs.png"));
    TfrmKV61_LogAlarmTable* events = LogPage(window, 1);
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(Read(events, "Записей: 3. Максимум: 200", 3)) << Count(events).toStdString() << Rows(events);
    // The cells come from the grids' models, so the alarm log can still be checked while the event
    // log's tab is in front.
    ExpectE5PLogs(alarms, events);
    Grab(window, QStringLiteral("e5p-logs-events.png"));

    TfrmOscilRead* osc = OscPage(window);
    ASSERT_NE(osc, nullptr);
    const QString cfg = fOut.filePath(QStringLiteral("osc.cfg"));
    ASSERT_TRUE(ListAndSave(osc, cfg)) << BoxTexts().toStdString();
    // Stricter than ListAndSave, which accepts two or more rows: the titles and exactly one
    // oscillogram.
    EXPECT_EQ(osc->grd->RowCount(), 2);
    EXPECT_EQ(OscCell(osc, 1, "Дата и время"), "04.03.2025 05:06:07.890");
    // Agrees with the saved pair: 64 samples at 1600 a second last 0.040 s.
    EXPECT_EQ(OscCell(osc, 1, "Длит., с"), "0.040");
    QString error;
    const QJsonObject read = Check(cfg, error);
    ASSERT_FALSE(read.isEmpty()) << error.toStdString();
    ExpectPair(read, 6, 60, "Б-1");
    EXPECT_EQ(read.value("device").toString(), "Ф-12 KV61-E5P 00000042 1");
    Grab(window, QStringLiteral("e5p-osc.png"));
    // Checked at the end so that it covers the log reads and the save: none of them may have
    // brought up a message box.
    EXPECT_EQ(BoxTexts(), QString());
    CloseFrame(window.data());
}

TEST_F(KV61E5PLogOsc, TheEmulatedE58OpensOnItsAlarmLogAndSavesAFourChannelPair)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QStringLiteral("KV61-E58"));
    ASSERT_TRUE(window);
    auto* logs = window->findChild<TfrmKV61_pgcLog*>(QStringLiteral("frmLog"));
    ASSERT_NE(logs, nullptr);
    // Must come before LogPage, which selects the first tab itself and would hide a wrong opening
    // page.
    EXPECT_EQ(logs->pgc->ActivePage(), logs->tsAlarmLog);
    TfrmKV61_LogAlarmTable* alarms = LogPage(window, 0);
    ASSERT_NE(alarms, nullptr);
    // This model's count text has no maximum, unlike the KV61-E5P's.
    ASSERT_TRUE(Read(alarms, "Записей: 2", 2)) << Count(alarms).toStdString() << Rows(alarms);
    // Type code 11000030: not three-phase, and the zero-sequence ratio in thousandths.
    EXPECT_EQ(Cell(alarms, 0, "Ia, А"), "400.00");
    EXPECT_EQ(Cell(alarms, 0, "3I0, А"), "1.000");
    EXPECT_EQ(Cell(alarms, 0, "Iср, А"), "123.40");
    EXPECT_EQ(Cell(alarms, 1, "Ia, А"), "-");
    TfrmKV61_LogAlarmTable* events = LogPage(window, 1);
    ASSERT_TRUE(Read(events, "Записей: 3", 3));
    EXPECT_EQ(Cell(events, 2, "Новое значение"), "1010000000000000");
    Grab(window, QStringLiteral("e58-logs.png"));

    TfrmOscilRead* osc = OscPage(window);
    ASSERT_NE(osc, nullptr);
    const QString cfg = fOut.filePath(QStringLiteral("e58.cfg"));
    ASSERT_TRUE(ListAndSave(osc, cfg)) << BoxTexts().toStdString();
    QString error;
    const QJsonObject read = Check(cfg, error);
    ASSERT_FALSE(read.isEmpty()) << error.toStdString();
    ExpectPair(read, 4, 41, "Б-1");
    // "{Ktt0}" of the last current for rated-current character 3: no ratio.
    EXPECT_EQ(read.value("analog").toArray().at(3).toObject().value("a").toDouble(), 0.0);
    Grab(window, QStringLiteral("e58-osc.png"));
    CloseFrame(window.data());
}

TEST_F(KV61E5PLogOsc, OverTheLineTheE5PReadsTheRelaysLogsAndItsOscillogramGivesTheEmulationsPair)
{
    // The emulation's pair first.
    QPointer<TfrmKV61_DevMain> emulated = OpenEmulatedWindow(QStringLiteral("KV61-E5P"));
    ASSERT_TRUE(emulated);
    // Named differently from the line's pair, as both are saved in the same folder and compared at
    // the end.
    const QString emulCfg = fOut.filePath(QStringLiteral("emul.cfg"));
    ASSERT_TRUE(ListAndSave(OscPage(emulated), emulCfg));
    CloseFrame(emulated.data());

    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window) << Log().toStdString();
    TfrmKV61_LogAlarmTable* alarms = LogPage(window, 0);
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(Read(alarms, "Записей: 2. Максимум: 100", 2)) << Count(alarms).toStdString() << "\n" << Log().toStdString();
    TfrmKV61_LogAlarmTable* events = LogPage(window, 1);
    ASSERT_TRUE(Read(events, "Записей: 3. Максимум: 200", 3)) << Count(events).toStdString() << "\n" << Log().toStdString();
    // This list is taken before the oscillogram is read, so the check for the oscillogram request
    // further down fetches a new one.
    const QStringList requests = fSlave.RelaySimRequests();
    // Whole Modbus RTU frames, from the slave address to the two checksum bytes. Only their
    // presence is checked, so repeated or additional requests do not fail the test.
    for (const char* r : {"01 20 00 00 00 00 80 0D", "01 20 00 01 00 01 10 0D", "01 20 00 02 00 01 E0 0D",
                          "01 18 00 00 00 00 21 C8", "01 18 00 01 00 01 B1 C8"})
        EXPECT_TRUE(requests.contains(QString::fromLatin1(r))) << r;
    ExpectE5PLogs(alarms, events);

    TfrmOscilRead* osc = OscPage(window);
    ASSERT_NE(osc, nullptr);
    const QString cfg = fOut.filePath(QStringLiteral("osc.cfg"));
    ASSERT_TRUE(ListAndSave(osc, cfg)) << Log().toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains("01 14 00 00 00 00 31 C9"));
    EXPECT_EQ(Bytes(cfg), Bytes(emulCfg));
    EXPECT_EQ(Bytes(fOut.filePath("osc.dat")), Bytes(fOut.filePath("emul.dat")));
    // Bytes returns an empty array for a file it cannot open, so two unreadable files would
    // compare equal. This shows that the comparison above had real content.
    EXPECT_FALSE(Bytes(cfg).isEmpty());
    Grab(window, QStringLiteral("e5p-osc-line.png"));
    CloseFrame(window.data());
}
