// End to end with the shipped KV61-RK5 package: the oscillogram tab of its window. From the emulated-device
// list it lists the two oscillograms the model database keeps and saves the second as a twelve-channel
// COMTRADE pair; over a pty from a scan of the relay simulator at address 5 it reads the same two from the
// relay and saves the first. The independent COMTRADE reader reads both pairs.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "uFrmPageControl.h"
#include "uOscilRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>

using namespace scantest;

namespace KV61RK5OscilWindowTest_impl {

// Oscillogram 1: three records (Ia 1000, 1000, 2000), oscillogram 2: one record, line voltages measured.
const char* const cHeader1 = "0000030FA003E8271000C81903050E070900780001 00";
const char* const cHeader2 = "0100010FA003E8271000C81903050E080000000002 04";

// Builds one record as hex digits with only Ia variable: %1 takes IaM as four zero-padded hex
// digits, so 1000 becomes 03e8 and 2000 becomes 07d0. A value above 65535 would need a fifth digit
// and shift everything after it.
QString Record(int IaM)
{
    return QStringLiteral("1388 0000 %1 00000000000000000000000000000000 03E8 0000000000000000000000000000 "
                          "0005 0001 0001 000000000000")
        .arg(IaM, 4, 16, QChar(u'0'));
}

// Drives the oscillogram tab through its own widgets: ShowOscil opens it, List fills the grid,
// Save writes one row, and Check hands the result to the outside reader. The helpers that can fail
// return null, false or an empty object, and the tests assert on that.
class KV61RK5OscilWindow : public KV61FamilyWindows
{
protected:
    void TearDown() override
    {
        // The runner is static and outlives the test, so it is cleared here; otherwise the next
        // dialog in this process would be answered with this test's file name.
        TFileDialog::SetRunner({});
        KV61FamilyWindows::TearDown();
    }
    // Null when the page control or the page is not found. The page is looked up only after the
    // tab has been switched, and KVActive is then called on it directly.
    static TfrmOscilRead* ShowOscil(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        if (!pgc) return nullptr;
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsOscil->TabIndex());
        auto* page = Window->findChild<TfrmOscilRead*>(QStringLiteral("frmOscilRK5"));
        if (page) page->KVActive();
        return page;
    }
    static TButton* Button(QWidget* Page, const char* Name)
    {
        return Page->findChild<TButton*>(QString::fromLatin1(Name));
    }
    // Lists the oscillograms as a click on the read button does.
    static bool List(TfrmOscilRead* Page)
    {
        Button(Page, "sbnRead")->Click();
        // Row 0 is the heading, so two oscillograms need three rows. The row count alone is not
        // enough: the wait ends once the last row also has its number in column 0.
        return WaitFor(8000,
                       [Page] { return Page->grd->RowCount() >= 3 && !Page->grd->Cells(0, 2).isEmpty(); });
    }
    // Saves grid row Row under File (the save dialog answered).
    static void Save(TfrmOscilRead* Page, int Row, const QString& File)
    {
        // File is captured by value because the runner stays set after Save returns. Returning
        // true stands for the user accepting the dialog. Save does not wait for the files; the
        // caller does.
        TFileDialog::SetRunner([File](TFileDialog& D) {
            D.SetFileName(File);
            return true;
        });
        Page->grd->SetRow(Row);
        Button(Page, "btnSave")->Click();
    }
    // What the independent reader found in the pair of Cfg; an empty object when it refused it.
    static QJsonObject Check(const QString& Cfg, QString& Error)
    {
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_COMTRADE_CHECK), Cfg});
        // waitForFinished is also false when the interpreter cannot be started or runs past 30
        // seconds. Output that is not a JSON object gives an empty result too, but then Error is
        // left as it was.
        if (!py.waitForFinished(30000) || py.exitCode() != 0) {
            Error = QString::fromUtf8(py.readAllStandardError());
            return {};
        }
        return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    }
    void Grab(QWidget* Window, const QString& File)
    {
        Main()->resize(1120, 680);
        if (QWidget* frame = Window->parentWidget()) frame->resize(840, 520);
        // The result is ignored on purpose: the wait only gives the window up to three seconds to
        // become enabled before the picture is taken.
        WaitFor(3000, [Window] { return Window->isEnabled(); });
        KeepGrab(Main(), File);
    }
    // Must stay void, since FAIL and ASSERT_TRUE leave the function by a plain return.
    void StartRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_RK5.db"), model));
        // QFile::copy carries the source's permissions over, so a read-only shipped database would
        // give a read-only copy.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        // Descriptions and records are matched by the same keys, "1" and "2". The record arrays
        // hold three and one entries, as the two headers announce.
        const QJsonObject scenario{
            {"family", "KV61"},
            {"oscillograms",
             QJsonObject{{"capacity", 32},
                         {"descriptions", QJsonObject{{"1", cHeader1}, {"2", cHeader2}}},
                         {"records", QJsonObject{{"1", QJsonArray{Record(1000), Record(1000), Record(2000)}},
                                                 {"2", QJsonArray{Record(1000)}}}}}}};
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }

    // Made afresh for each test and removed with it, so a wait for a .dat file cannot be met by
    // one left from an earlier run.
    QTemporaryDir fOut;
};

} // namespace KV61RK5OscilWindowTest_impl

using namespace KV61RK5OscilWindowTest_impl;

TEST_F(KV61RK5OscilWindow, TheEmulatedDeviceSavesItsSecondOscillogramAsATwelveChannelPair)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    TfrmOscilRead* page = ShowOscil(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(List(page));
    EXPECT_EQ(page->grd->Cells(0, 1), "1");
    EXPECT_EQ(page->grd->Cells(0, 2), "2");
    const QString cfg = fOut.filePath(QStringLiteral("two.cfg"));
    Save(page, 2, cfg);
    // The click may return before the pair is written, so the reader is started only once the .dat
    // file exists.
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(fOut.filePath(QStringLiteral("two.dat"))); }));
    QString error;
    const QJsonObject read = Check(cfg, error);
    ASSERT_FALSE(read.isEmpty()) << error.toStdString();
    EXPECT_EQ(read.value("analog").toArray().size(), 12);
    EXPECT_EQ(read.value("digital").toArray().size(), 66);
    // One record gives 32 samples; the three records read over the line in the other test give 96.
    EXPECT_EQ(read.value("samples").toArray().size(), 32);
    Grab(window, QStringLiteral("rk5-oscil-emul.png"));
    CloseWindow(window);
}

TEST_F(KV61RK5OscilWindow, OverTheLineTheOscillogramsAreReadAndTheFirstSaved)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    // The QPointer turns null if the window is destroyed while events run, hence the check before
    // Panel is called.
    ASSERT_TRUE(
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    TfrmOscilRead* page = ShowOscil(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(List(page)) << fSlave.RelaySimLog().join('\n').toStdString();
    const QStringList requests = fSlave.RelaySimRequests();
    // Listing asks for record 0 of each oscillogram: the fourth byte is the oscillogram's number,
    // and the last two are the Modbus CRC.
    EXPECT_TRUE(requests.contains("05 14 00 01 00 00 61 8D"));
    EXPECT_TRUE(requests.contains("05 14 00 02 00 00 91 8D"));
    // Counted before the save, so that mid(before) below leaves out the requests made by the scan
    // and the listing.
    const qsizetype before = requests.size();
    const QString cfg = fOut.filePath(QStringLiteral("one.cfg"));
    Save(page, 1, cfg);
    ASSERT_TRUE(WaitFor(8000, [&] { return QFile::exists(fOut.filePath(QStringLiteral("one.dat"))); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    QStringList asked;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith("05 14") || r.startsWith("05 03 01 03")) asked << r;
    // Exact order and count matter: one read of register 0x0103, then records 1, 2 and 3 of
    // oscillogram 1, each once. A repeated or skipped record fails here even if the saved file
    // looks right.
    EXPECT_EQ(asked, (QStringList{"05 03 01 03 00 01 74 72", "05 14 01 01 00 01 A1 B1",
                                  "05 14 01 01 00 02 E1 B0", "05 14 01 01 00 03 20 70"}));
    QString error;
    const QJsonObject read = Check(cfg, error);
    ASSERT_FALSE(read.isEmpty()) << error.toStdString();
    EXPECT_EQ(read.value("analog").toArray().size(), 9);
    EXPECT_EQ(read.value("samples").toArray().size(), 96);
    // At 1600 samples a second the 96 samples cover 60 ms, 20 ms for each record.
    EXPECT_EQ(read.value("rates").toArray().first().toArray().first().toDouble(), 1600);
    Grab(window, QStringLiteral("rk5-oscil.png"));
    CloseWindow(window);
}
