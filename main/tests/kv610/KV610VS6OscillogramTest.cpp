// The KV610-VS6 oscillogram tab in the program: over a line the list of one oscillogram read from file 512,
// its four records of file 3 saved as an eleven-channel COMTRADE pair an independent reader accepts, and
// the saves whose configuration cannot be made (no template, a type code naming no neutral
// factor, a calibration register the database lacks) reported with the data written alone; in emulation
// the tab opens with its count.

#include "KV610PackagesFixture.h"

#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "SQLite.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "TEncoding.h"
#include "uFrmPageControl.h"
#include "uScan.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTableWidget>

#include <functional>

using namespace scantest;

namespace {

class KV610VS6Oscillograms : public KV610PackagesFixture
{
protected:
    // The relay over a copy of the shipped database, after SQL on that copy.
    void StartOscRelay(const QString& Sql = {}, const char* Index = "0007")
    {
        StartRelay(QStringLiteral("KV610_VS6.db"), 1, {}, KV610VS6OscScenario(Index), Sql);
    }
    // The listed oscillogram saved under Base in Dir; true once its data file is there.
    bool Save(TfrmKV610_OscilRead* Osc, const QTemporaryDir& Dir, const QString& Base)
    {
        const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
            D.SetFileName(Dir.filePath(Base + QStringLiteral(".cfg")));
            return true;
        });
        Osc->grd->SetRow(1);
        Osc->btnSave->Click();
        const bool done = WaitFor(20000, [&] { return QFile::exists(Dir.filePath(Base + QStringLiteral(".dat"))); });
        TFileDialog::SetRunner(old);
        return done;
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }
    using TChange = std::function<void(TKV610_RootInfo*, TfrmKV610_OscilRead*)>;
    void SaveWithoutConfiguration(const QString& RelaySql, const TChange& Change, int Caption, const QString& Text);
};

} // namespace

TEST_F(KV610VS6Oscillograms, TheOscillogramIsListedAndSavedAsAnElevenChannelComtradePair)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay());
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    window->resize(900, 500);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(2, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_GE(fSlave.RelaySimRequests().indexOf(QStringLiteral("01 14 07 06 02 00 00 00 00 07 B9 04")), 0);
    EXPECT_EQ(osc->grd->Cells(2, 1), QStringLiteral("15.12.2026 09:30:05.000"));
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("0.010"));
    KeepGrab(window, QStringLiteral("kv610-vs6-osc-pty.png"));

    QTemporaryDir dir;
    const qsizetype before = fSlave.RelaySimRequests().size();
    ASSERT_TRUE(Save(osc, dir, QStringLiteral("osc"))) << fSlave.RelaySimLog().mid(before, 8).join('\n').toStdString();
    QStringList records;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 14 07 06 00 03"))) records << r;
    ASSERT_EQ(records.size(), 4);
    // 46 registers a record: its index word and three points of 30 bytes.
    EXPECT_EQ(records.first(), QStringLiteral("01 14 07 06 00 03 00 00 00 2E 3D 38"));
    EXPECT_EQ(records.last(), QStringLiteral("01 14 07 06 00 03 00 03 00 2E CD 38"));

    QFile dat(dir.filePath(QStringLiteral("osc.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = dat.readAll().split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), QByteArray("1,0,99999,1,1,1,1,1,1,1,1,1,1\r"));
    EXPECT_EQ(lines[11], QByteArray("12,9163,12,12,12,12,12,12,12,12,12,12,12\r"));

    QFile raw(dir.filePath(QStringLiteral("osc.cfg")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QStringList cfg = TEncoding::OEM866()->GetString(raw.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(cfg.size(), 20);
    EXPECT_EQ(cfg[0], QStringLiteral("ПС Южная Т-1,KV610-VS6 123456,1999"));
    EXPECT_EQ(cfg[1], QStringLiteral("11,11A,0D"));
    // Ratios: the high side 200, the middle 400, the low 1000, the neutrals 100; A = 20000 · K / 10000.
    EXPECT_EQ(cfg[2], QStringLiteral("1,Ia_vn,,,A,1,0,0,-32767,32767,200,1,P"));
    EXPECT_EQ(cfg[5], QStringLiteral("4,Ia_sn,,,A,1,0,0,-32767,32767,400,1,P"));
    EXPECT_EQ(cfg[10], QStringLiteral("9,Ic_nn,,,A,1,0,0,-32767,32767,1000,1,P"));
    EXPECT_EQ(cfg[11], QStringLiteral("10,In1,,,A,0.5,0,0,-32767,32767,100,1,P"));
    EXPECT_TRUE(cfg.contains(QStringLiteral("1200,12")));
    const qsizetype home = cfg.indexOf(QStringLiteral("15/12/2026,09:30:04.500000"));
    ASSERT_GE(home, 0);
    EXPECT_EQ(cfg.value(home + 1), QStringLiteral("15/12/2026,09:30:05.000000"));

    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_KV610_COMTRADE_CHECK),
                                                     dir.filePath(QStringLiteral("osc.cfg")), QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString()
                                   << check.readAllStandardOutput().toStdString();
    CloseWindow(window);
}

// What keeps the configuration from being made is said in a box (Caption, Text); the data is written alone.
// The code comes from the relay (RelaySql on its copy); Change takes the template from the program's model
// database or a register from what the page reads.
void KV610VS6Oscillograms::SaveWithoutConfiguration(const QString& RelaySql,
                                                    const TChange& Change, int Caption, const QString& Text)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay(RelaySql));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(2, 1).size() > 1; }));
    if (Change) {
        auto* main = qobject_cast<TfrmDevMain*>(window.data());
        ASSERT_TRUE(main && main->DevInfo() && main->DevInfo()->KV610_ModBusMap());
        ASSERT_NO_FATAL_FAILURE(Change(main->DevInfo(), osc));
    }
    TScopedRecordingMessageBoxes boxes;
    QTemporaryDir dir;
    ASSERT_TRUE(Save(osc, dir, QStringLiteral("osc")));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, KV610VS6Oscillograms::Text(Caption));
    EXPECT_EQ(boxes.Requests()[0].Text, Text);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("osc.cfg"))));
    QFile dat(dir.filePath(QStringLiteral("osc.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_EQ(dat.readAll().count('\n'), 12);
    CloseWindow(window);
}

TEST_F(KV610VS6Oscillograms, WithoutATemplateTheSaveSaysSoAndWritesTheDataAlone)
{
    SaveWithoutConfiguration(
        {},
        [](TKV610_RootInfo* Info, TfrmKV610_OscilRead*) {
            for (const char* lang : {"Ru", "En", "Ua"})
                Info->KV610_ModBusMap()->SetStorageStrValue(
                    QStringLiteral("frmGetOscil\\ComTradeConfigFile_") + QLatin1String(lang), QString());
        },
        149, Text(155));
}

TEST_F(KV610VS6Oscillograms, ACodeNamingNoNeutralFactorIsReportedAndTheDataWrittenAlone)
{
    SaveWithoutConfiguration(QStringLiteral("UPDATE RegData SET EmulData = X'0404040400000700' WHERE RegName = 'INFO_COD';"),
                             {}, 727, Text(725) + QStringLiteral("7") + Text(726));
}

TEST_F(KV610VS6Oscillograms, ACalibrationRegisterTheDatabaseLacksIsReportedAndTheDataWrittenAlone)
{
    SaveWithoutConfiguration(
        {},
        [](TKV610_RootInfo*, TfrmKV610_OscilRead* Osc) {
            // The save's registers as a model database without CalibZiro_11 gives them.
            int removed = 0;
            for (Tdm* dm : Osc->findChildren<Tdm*>()) {
                TMBRegs* regs = dm->DBLetter->Regs();
                if (TMBReg* reg = regs->GetItemByName(QStringLiteral("CalibZiro_11"))) {
                    regs->Delete(regs->IndexOf(reg));
                    ++removed;
                }
            }
            ASSERT_EQ(removed, 1);
        },
        727, QStringLiteral("Reg CalibZiro_11 not in DB"));
}

TEST_F(KV610VS6Oscillograms, AnOscillogramRecordedOverDuringItsReadOutIsNotSaved)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay({}, "0008"));
    QPointer<QWidget> window = OpenOverTheLine();
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(2, 1).size() > 1; }));
    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("over.cfg")));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty(); }));
    TFileDialog::SetRunner(old);
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(152) + QStringLiteral("\r\n") + Text(153));
    scantest::Settle(500);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.dat"))));
    EXPECT_TRUE(osc->btnSave->Enabled());
    CloseWindow(window);
}

TEST_F(KV610VS6Oscillograms, InEmulationTheTabOpensWithItsCount)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return osc->findChild<TLabel*>(QStringLiteral("lblCount"))->Caption() == "1"; }));
    EXPECT_EQ(osc->grd->Cells(0, 0), QStringLiteral("П.п."));
    // Columns Number, StartTime, Lenght, Index: the start and the length are shown.
    ASSERT_EQ(osc->grd->ColCount(), 5);
    for (int col = 1; col < 5; ++col)
        EXPECT_EQ(osc->grd->Table()->isColumnHidden(col), col == 1 || col == 4) << col;
    window->resize(900, 500);
    KeepGrab(window, QStringLiteral("kv610-vs6-osc-emul.png"));
    CloseWindow(window);
}
