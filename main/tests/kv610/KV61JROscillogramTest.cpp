// The KV61-JR oscillogram tab in the program: over a line the list of one oscillogram read from file 512,
// the oscillogram of file 513 saved as a COMTRADE pair of ten analog channels whose configuration an
// independent reader accepts; in emulation the tab opens with its count and an empty list.

#include "KV610PackagesFixture.h"

#include "Exception.h"
#include "ExceptionGuard.h"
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

// One oscillogram: file 513, index 5, 15.12.2026 09:30:05.123, 20 x 5 ms; its 40 records of three samples
// whose numbers count from 1, the first word of each record the index.
QJsonObject JROscScenario()
{
    const QJsonObject data = OscDataRecords(40, "0005", 36, [](QByteArray& s, int i) {
        const int n = i + 1;
        s[0] = char(n & 0xFF);
        s[1] = char(n >> 8);
        // The time stamp in microseconds, all four bytes of it.
        for (int b = 0; b < 4; ++b) s[4 + b] = char((n * 833) >> (8 * b));
        // Ia 100, Ib 00 80, Ic 32767, 3I0 1 ... Ucx 11; the low-range 3U0 (the ninth item) 9.
        s.replace(8, 22, QByteArray::fromHex("6400 0080 FF7F 0100 0200 0300 0400 0500 0900 0A00 0B00"));
        s[30] = char(0x05); // DI1 and DI3
    });
    return QJsonObject{{"files", QJsonObject{{"512", QJsonObject{{"0", "02 01 00 05 1A 0C 0F 09 1E 05 00 7B 00 14"}}},
                                             {"513", data}}}};
}

class KV61JROscillograms : public KV610PackagesFixture
{
protected:
    void StartOscRelay(const QJsonObject& Scenario)
    {
        StartRelay(QStringLiteral("KV61_JR.db"), 1, {}, Scenario);
    }
};

} // namespace

TEST_F(KV61JROscillograms, TheOscillogramIsListedAndSavedAsAComtradePairOfTenChannels)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay(JROscScenario()));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    window->resize(900, 500);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const QStringList list = fSlave.RelaySimRequests();
    const qsizetype count = list.indexOf(QStringLiteral("01 03 04 E0 00 02 C4 CD"));
    EXPECT_GE(count, 0);
    EXPECT_GT(list.indexOf(QStringLiteral("01 14 07 06 02 00 00 00 00 07 B9 04")), count);
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("15.12.2026 09:30:05.123"));
    EXPECT_EQ(osc->grd->Cells(4, 1), QStringLiteral("0.100"));
    KeepGrab(window, QStringLiteral("kv61-jr-oscillograms-pty.png"));

    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("jr.cfg")));
        return true;
    });
    osc->grd->SetRow(1);
    const qsizetype before = fSlave.RelaySimRequests().size();
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(30000, [&] { return QFile::exists(dir.filePath(QStringLiteral("jr.dat"))); }))
        << fSlave.RelaySimLog().mid(before, 8).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    QStringList records;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 14 07 06 02 01"))) records << r;
    ASSERT_EQ(records.size(), 40);
    // Records of 55 registers: the index and three samples of 36 bytes.
    EXPECT_EQ(records.first(), QStringLiteral("01 14 07 06 02 01 00 00 00 37 84 D0"));

    QFile dat(dir.filePath(QStringLiteral("jr.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = dat.readAll().split('\n');
    ASSERT_EQ(lines.size(), 121);
    EXPECT_TRUE(lines.takeLast().isEmpty());
    const QList<QByteArray> fields = lines.first().trimmed().split(',');
    // The low-range 3U0 is left out: Uni and Ucx follow 3U0; the 44 inputs each a digital value.
    ASSERT_EQ(fields.size(), 2 + 10 + 44);
    EXPECT_EQ(fields.mid(0, 12), (QList<QByteArray>{"1", "833", "100", "99999", "32767", "1", "2", "3", "4", "5",
                                                     "10", "11"}));
    EXPECT_EQ(fields.mid(12, 4), (QList<QByteArray>{"1", "0", "1", "0"}));

    // Both files as the reader finds them: every line of the data as the configuration declares it.
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(VORNA_KV610_COMTRADE_CHECK), dir.filePath(QStringLiteral("jr.cfg")),
                 QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    const QJsonObject cfg = QJsonDocument::fromJson(check.readAllStandardOutput()).object();
    EXPECT_EQ(cfg.value("analog").toArray().size(), 10);
    EXPECT_EQ(cfg.value("digital").toArray().size(), 44);
    EXPECT_EQ(cfg.value("digital").toArray().last().toObject().value("name").toString(), QStringLiteral("DI44"));
    EXPECT_EQ(cfg.value("samples").toArray().size(), 120);
    EXPECT_EQ(cfg.value("rates").toArray().last().toArray().last().toInt(), 120);
    EXPECT_EQ(cfg.value("start").toString(), QStringLiteral("15/12/2026,09:30:04.623000"));
    EXPECT_EQ(cfg.value("analog").toArray().first().toObject().value("primary").toDouble(), 200);

    // Without its template the save raises the model's error and writes neither file.
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo() && main->DevInfo()->KV610_ModBusMap());
    main->DevInfo()->KV610_ModBusMap()->SetStorageStrValue(QStringLiteral("frmGetOscil\\ComTradeConfigFile"), QString());
    QStringList errors;
    const TExceptionHandler previous = SetApplicationExceptionHandler([&](const Exception& E) { errors << E.Message(); });
    const auto again = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("bare.cfg")));
        return true;
    });
    osc->btnSave->Click();
    const bool raised = WaitFor(30000, [&] { return !errors.isEmpty(); });
    TFileDialog::SetRunner(again);
    SetApplicationExceptionHandler(previous);
    ASSERT_TRUE(raised);
    EXPECT_EQ(errors.first(), QStringLiteral("ufrmKV61JR_OscilRead.TfrmGetOscil.SaveConfigFile: Error reading mask from "
                                             "ComTrade configuration file"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bare.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bare.dat"))));
    CloseWindow(window);
}

TEST_F(KV61JROscillograms, InEmulationTheTabOpensWithItsCountAndAnEmptyList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return osc->findChild<TLabel*>(QStringLiteral("lblCount"))->Caption() == "1"; }));
    EXPECT_EQ(osc->grd->Cells(0, 0), QStringLiteral("П.п."));
    EXPECT_TRUE(osc->grd->Cells(3, 1).isEmpty());
    window->resize(900, 500);
    KeepGrab(window, QStringLiteral("kv61-jr-oscillograms-emul.png"));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}
