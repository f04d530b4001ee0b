// The KV610-GHT oscillogram tab in the program: over a line the list of one oscillogram read from file 512,
// the oscillogram of file 513 saved as a COMTRADE pair whose configuration an independent reader accepts,
// and one recorded over during its read-out not saved; in emulation the tab opens with its list empty.

#include "KV610PackagesFixture.h"

#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "uFrmPageControl.h"
#include "uScan.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTabBar>

#include <algorithm>

using namespace scantest;

namespace {

// One oscillogram: index 5, file 513, 15.12.2026 09:30:05.123, 20 × 5 ms; its 40 records of three samples
// whose numbers count from 1, the first word of each record Index.
QJsonObject GHTOscScenario(const char* Index = "0005")
{
    // A sample takes 26 bytes, so a record is the index word and three samples: 2 + 3 × 26 = 80
    // bytes, the 0028 = 40 words each record request asks for. Forty records give 120 samples, and
    // i runs through them from 0.
    const QJsonObject data = OscDataRecords(40, Index, 26, [](QByteArray& s, int i) {
        // Numbers in a sample go low byte first, unlike the index word in front of the record.
        // Sample 2 has the time 2 × 833 = 1666 = 0x0682, stored as 82 06 00 00; from sample 79 on
        // (65807) two bytes no longer hold it.
        const int n = i + 1;
        s[0] = char(n & 0xFF);
        s[1] = char(n >> 8);
        // The time stamp in microseconds, all four bytes of it.
        for (int b = 0; b < 4; ++b) s[4 + b] = char((n * 833) >> (8 * b));
        // Six words, low byte first: 100, 0x8000, 32767, 1, 2, 3. The first four come back as the
        // analog values of the data file, where 0x8000 turns into 99999. The spaces are skipped by
        // fromHex, so the replacement is exactly 12 bytes and the sample keeps its length.
        s.replace(8, 12, QByteArray::fromHex("6400 0080 FF7F 0100 0200 0300"));
        s[20] = char(0x05); // DI1 and DI3
    });
    // The list entry is seven words, high byte first: 0005 is the index, 0201 the file 513, 1A 0C
    // 0F 09 1E 05 the date and time from the year down to the second, 007B the 123 milliseconds
    // and 0014 the 20 steps of 5 ms.
    return QJsonObject{{"files", QJsonObject{{"512", QJsonObject{{"0", "00 05 02 01 1A 0C 0F 09 1E 05 00 7B 00 14"}}},
                                             {"513", data}}}};
}

// The tests differ in the index their data records carry. With the listed index 5 the read-out
// runs to its end and is saved; with another one the program must give it up.
class KV610GHTOscillograms : public KV610PackagesFixture
{
protected:
    // Comes before the window is opened, since the window talks to this relay. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE because a failed ASSERT inside a helper leaves the helper and not
    // the test.
    void StartOscRelay(const QJsonObject& Scenario)
    {
        StartRelay(QStringLiteral("KV610_GHT.db"), 1, {}, Scenario);
    }
};

} // namespace

TEST_F(KV610GHTOscillograms, TheOscillogramIsListedAndSavedAsAComtradePair)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay(GHTOscScenario()));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    window->resize(900, 500);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const QStringList list = fSlave.RelaySimRequests();
    const qsizetype count = list.indexOf(QStringLiteral("01 03 04 E0 00 02 C4 CD"));
    // indexOf answers -1 for a missing frame, and any found position is greater than that, so the
    // order check below needs this one.
    EXPECT_GE(count, 0);
    EXPECT_GT(list.indexOf(QStringLiteral("01 14 07 06 02 00 00 00 00 07 B9 04")), count);
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("15.12.2026 09:30:05.123"));
    // 20 steps of 5 ms are 100 ms, shown in seconds.
    EXPECT_EQ(osc->grd->Cells(4, 1), QStringLiteral("0.100"));
    KeepGrab(window, QStringLiteral("kv610-ght-oscillograms-pty.png"));

    QTemporaryDir dir;
    // Stands in for the user: the runner puts in the file name and answers true, as if the dialog
    // had been accepted. SetRunner hands back the former runner, which is put back after the save.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("ght.cfg")));
        return true;
    });
    // Row 0 holds the headings, so the oscillogram is row 1.
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("ght.dat"))); }))
        << fSlave.RelaySimLog().mid(before, 8).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    const QStringList asked = fSlave.RelaySimRequests().mid(before);
    // The ratios (64-67) and the calibration are read before the records.
    const qsizetype first = asked.indexOf(QStringLiteral("01 14 07 06 02 01 00 00 00 28 C5 18"));
    ASSERT_GE(first, 0);
    // The search stops at the first record request, so ratios read later would not satisfy it.
    EXPECT_TRUE(std::any_of(asked.begin(), asked.begin() + first,
                            [](const QString& r) { return r.startsWith(QStringLiteral("01 03 00 40 00 04")); }))
        << asked.mid(0, first).join('\n').toStdString();
    QStringList records;
    for (const QString& r : asked)
        if (r.startsWith(QStringLiteral("01 14 07 06 02 01"))) records << r;
    // Exactly one request for each record, none repeated. Records count from 0, so the last is
    // 0027 = 39.
    EXPECT_EQ(records.size(), 40);
    EXPECT_EQ(records.last(), QStringLiteral("01 14 07 06 02 01 00 27 00 28 75 13"));

    QFile dat(dir.filePath(QStringLiteral("ght.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = dat.readAll().split('\n');
    // 120 sample lines and the empty piece behind the last line end. That piece is taken off next,
    // so that last() further down is sample 120.
    ASSERT_EQ(lines.size(), 121);
    EXPECT_TRUE(lines.takeLast().isEmpty());
    const QList<QByteArray> fields = lines.first().trimmed().split(',');
    // Four analog values, then the 44 inputs each a digital value.
    ASSERT_EQ(fields.size(), 2 + 4 + 44);
    // Sample number, time in microseconds, then the analog values. 99999 is the COMTRADE mark for
    // a missing value and stands where the relay sent 0x8000.
    EXPECT_EQ(fields.mid(0, 6), (QList<QByteArray>{"1", "833", "100", "99999", "32767", "1"}));
    EXPECT_EQ(fields.mid(6, 4), (QList<QByteArray>{"1", "0", "1", "0"}));
    EXPECT_TRUE(lines.last().startsWith("120,")) << lines.last().toStdString();

    // Both files as the reader finds them: every line of the data as the configuration declares it.
    QProcess check;
    // The reader is a separate script that gets the configuration's path and its code page, and
    // answers with JSON on its standard output and an exit code.
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(VORNA_KV610_COMTRADE_CHECK), dir.filePath(QStringLiteral("ght.cfg")),
                 QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    const QJsonObject cfg = QJsonDocument::fromJson(check.readAllStandardOutput()).object();
    EXPECT_EQ(cfg.value("analog").toArray().size(), 4);
    EXPECT_EQ(cfg.value("digital").toArray().size(), 44);
    EXPECT_EQ(cfg.value("digital").toArray().first().toObject().value("name").toString(), QStringLiteral("DI1"));
    EXPECT_EQ(cfg.value("samples").toArray().size(), 120);
    EXPECT_EQ(cfg.value("rates").toArray().last().toArray().last().toInt(), 120);
    // The trigger is the time from the list; the record starts half a second earlier, 05.123 -
    // 0.500 = 04.623.
    EXPECT_EQ(cfg.value("start").toString(), QStringLiteral("15/12/2026,09:30:04.623000"));
    EXPECT_EQ(cfg.value("trigger").toString(), QStringLiteral("15/12/2026,09:30:05.123000"));
    EXPECT_EQ(cfg.value("analog").toArray().first().toObject().value("primary").toDouble(), 200);
    QFile raw(dir.filePath(QStringLiteral("ght.cfg")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Read as raw bytes, because the text the reader returns is already decoded and would not show
    // the code page on the disk.
    EXPECT_TRUE(raw.readAll().startsWith(QByteArray::fromHex("8F9120")));

    // With an empty template the configuration is written empty beside the data.
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo() && main->DevInfo()->KV610_ModBusMap());
    // The template is kept per language; all three are emptied so that the result does not depend
    // on the language the program runs in.
    for (const char* lang : {"Ru", "En", "Ua"})
        main->DevInfo()->KV610_ModBusMap()->SetStorageStrValue(
            QStringLiteral("frmGetOscil\\ComTradeConfigFile_") + QLatin1String(lang), QString());
    const auto again = TFileDialog::SetRunner([&](TFileDialog& D) {
        // A new name, so that the wait below cannot be met by the first pair.
        D.SetFileName(dir.filePath(QStringLiteral("bare.cfg")));
        return true;
    });
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("bare.dat"))); }));
    TFileDialog::SetRunner(again);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("bare.cfg"))).size(), 0);
    // The data does not depend on the template, so its size equals that of the first save.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("bare.dat"))).size(), dat.size());
    CloseWindow(window);
}

TEST_F(KV610GHTOscillograms, AnOscillogramRecordedOverDuringItsReadOutIsNotSaved)
{
    // The list still says index 5 while the records carry 6, as when a new oscillogram has taken
    // the place of the listed one.
    ASSERT_NO_FATAL_FAILURE(StartOscRelay(GHTOscScenario("0006")));
    QPointer<QWidget> window = OpenOverTheLine();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 1).size() > 1; }));
    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("over.cfg")));
        return true;
    });
    // Created after the window has opened, so the first box recorded belongs to the save.
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty(); }));
    TFileDialog::SetRunner(old);
    EXPECT_EQ(boxes.Requests()[0].Caption, DB_KV610Forms->getLangValue(149));
    EXPECT_EQ(boxes.Requests()[0].Text,
              DB_KV610Forms->getLangValue(152) + QStringLiteral("\r\n") + DB_KV610Forms->getLangValue(153));
    // Gives requests or files that might still follow the message time to appear before they are
    // ruled out.
    scantest::Settle(500);
    int records = 0;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 14 07 06 02 01"))) ++records;
    // The read-out must break off early and not run through all 40 records first.
    EXPECT_LT(records, 40);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.dat"))));
    EXPECT_TRUE(osc->btnSave->Enabled());
    CloseWindow(window);
}

TEST_F(KV610GHTOscillograms, InEmulationTheTabOpensWithItsHeaderAndAnEmptyList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // The count is shown although the list stays empty, so it serves as the sign that the tab has
    // been filled before the empty row is checked.
    ASSERT_TRUE(WaitFor(5000, [&] { return osc->findChild<TLabel*>(QStringLiteral("lblCount"))->Caption() == "1"; }));
    EXPECT_EQ(osc->grd->Cells(0, 0), QStringLiteral("П.п."));
    EXPECT_TRUE(osc->grd->Cells(3, 1).isEmpty());
    window->resize(900, 500);
    KeepGrab(window, QStringLiteral("kv610-ght-oscillograms-emul.png"));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}
