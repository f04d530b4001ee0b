// The KV610-GYD oscillogram tab in the program over a line: the list of one oscillogram read from file 512,
// its eight records of five points of file 3 saved as a COMTRADE pair the stored rules complete with the
// line voltage Ua - Ub, which an independent reader accepts; the template's user names; rules the
// generator refuses and a missing or empty template write nothing; an oscillogram recorded over during its
// read-out is not saved.

#include "KV610PackagesFixture.h"

#include "FileDialogs.h"
#include "KV610/KV610Forms/Osc/uKV610_OscilRead.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "MBRegTypeItems.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "MessageBoxService.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uScan.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

using namespace scantest;

// Named: the test sources are compiled together.
namespace kv610_gyd_osc_program {

constexpr int cGYDLibID = 582;

// The KV610-GYD oscillogram of the relay simulator: file 3, 15.12.2026 09:30:05.000, 2 x 5 ms, index 7;
// its eight records of five points, point p (1-40) numbered p at 200 (p - 1) with every current p, Ua 10,
// Ub 4, Uc and 3U0 0; each record's first word Index.
QJsonObject GYDOscScenario(const char* Index = "0007")
{
    const QJsonObject data = OscDataRecords(
        8, Index, 22,
        [](QByteArray& s, int i) {
            const int p = i + 1;
            s[0] = char(p);
            s[4] = char((200 * (p - 1)) & 0xFF);
            s[5] = char((200 * (p - 1)) >> 8);
            for (int c = 0; c < 3; ++c) s[8 + 2 * c] = char(p);
            s[14] = char(10);
            s[16] = char(4);
        },
        5);
    return QJsonObject{{"files", QJsonObject{{"512", QJsonObject{{"0", "00 03 1A 0C 0F 09 1E 05 00 00 00 02 00 07"}}},
                                             {"3", data}}}};
}

QStringList Lines(const QString& Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = TEncoding::OEM866()->GetString(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class KV610GYDOscillograms : public KV610PackagesFixture
{
protected:
    // The relay over a copy of the shipped database; with ProgramSql, the program's own copy of the model
    // database changed by it first, as a data folder's copy the user's program holds.
    void StartOscRelay(const char* Index = "0007", const QString& ProgramSql = {})
    {
        if (!ProgramSql.isEmpty()) {
            const QString shipped = KVLib->GetDBPath(cGYDLibID);
            const QString copy = TKVPaths::DataDir() + TKVPaths::RelativeToFolders(shipped);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
            ASSERT_TRUE(QFile::copy(shipped, copy)) << copy.toStdString();
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            TSQLiteConnection db;
            db.Open(copy, TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(ProgramSql);
        }
        ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1, {}, GYDOscScenario(Index)));
        fWindow = OpenOverTheLine();
        ASSERT_TRUE(fWindow);
        fWindow->resize(900, 500);
        fOsc = ShowOscillograms(fWindow);
        ASSERT_NE(fOsc, nullptr);
        ASSERT_TRUE(WaitFor(8000, [&] { return fOsc->grd->Cells(2, 1).size() > 1; }))
            << fSlave.RelaySimLog().join('\n').toStdString();
        fInfo = qobject_cast<TfrmDevMain*>(fWindow.data())->DevInfo();
        ASSERT_TRUE(fInfo && fInfo->KV610_ModBusMap());
    }
    void TearDown() override
    {
        if (fWindow) CloseWindow(fWindow);
        KV610PackagesFixture::TearDown();
    }
    // The listed oscillogram saved under Base in the test's folder, the name the dialog proposed kept; true
    // once the simulator served the last record and the page is idle again.
    bool Save(const QString& Base)
    {
        const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
            fProposed = D.FileName();
            D.SetFileName(fDir.filePath(Base + QStringLiteral(".cfg")));
            return true;
        });
        fBefore = fSlave.RelaySimRequests().size();
        fOsc->grd->SetRow(1);
        fOsc->btnSave->Click();
        const bool done = WaitFor(20000, [&] {
            return fSlave.RelaySimRequests().mid(fBefore).contains(QStringLiteral("01 14 07 06 00 03 00 07 00 38 0D 37"))
                   && fOsc->btnSave->Enabled() && !fOsc->pnlWait->isVisible();
        });
        TFileDialog::SetRunner(old);
        return done;
    }
    void SetStored(const QString& Key, const QString& Value)
    {
        fInfo->KV610_ModBusMap()->SetStorageStrValue(QStringLiteral("frmGetOscil\\") + Key, Value);
    }
    bool Written(const QString& Base) const
    {
        return QFile::exists(fDir.filePath(Base + QStringLiteral(".cfg"))) || QFile::exists(fDir.filePath(Base + QStringLiteral(".dat")));
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }

    QPointer<QWidget> fWindow;
    TfrmKV610_OscilRead* fOsc = nullptr;
    TKV610_RootInfo* fInfo = nullptr;
    QTemporaryDir fDir;
    QString fProposed;
    qsizetype fBefore = 0;
};


TEST_F(KV610GYDOscillograms, OverTheLineTheOscillogramIsSavedCompletedByTheDerivedLineVoltage)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay());
    EXPECT_GE(fSlave.RelaySimRequests().indexOf(QStringLiteral("01 14 07 06 02 00 00 00 00 07 B9 04")), 0);
    EXPECT_EQ(fOsc->grd->Cells(2, 1), QStringLiteral("15.12.2026 09:30:05.000"));
    EXPECT_EQ(fOsc->grd->Cells(3, 1), QStringLiteral("0.010"));
    KeepGrab(fWindow, QStringLiteral("kv610-gyd-osc-pty.png"));

    TScopedRecordingMessageBoxes boxes;
    int steps = 0, last = 0;
    const auto counter = QObject::connect(fOsc->pbWait, &QProgressBar::valueChanged, fOsc, [&](int Value) {
        if (Value == last + 1) ++steps;
        last = Value;
    });
    const bool saved = Save(QStringLiteral("osc"));
    QObject::disconnect(counter);
    ASSERT_TRUE(saved) << fSlave.RelaySimLog().mid(fBefore, 12).join('\n').toStdString();
    EXPECT_EQ(fProposed, fInfo->DeviceName() + QStringLiteral("_1"));
    QStringList records;
    for (const QString& r : fSlave.RelaySimRequests().mid(fBefore))
        if (r.startsWith(QStringLiteral("01 14 07 06 00 03"))) records << r;
    // 56 registers a record: its index word and five points of 22 bytes; a bar step a record.
    ASSERT_EQ(records.size(), 8);
    EXPECT_EQ(records.first(), QStringLiteral("01 14 07 06 00 03 00 00 00 38 BC F6"));
    EXPECT_EQ(records.last(), QStringLiteral("01 14 07 06 00 03 00 07 00 38 0D 37"));
    EXPECT_EQ(steps, 8);

    const QStringList dat = Lines(fDir.filePath(QStringLiteral("osc.dat")));
    ASSERT_EQ(dat.size(), 40);
    EXPECT_EQ(dat.first(), QStringLiteral("1,0,1,1,1,10,4,0,0,6"));
    EXPECT_EQ(dat.last(), QStringLiteral("40,7800,40,40,40,10,4,0,0,6"));
    const QStringList cfg = Lines(fDir.filePath(QStringLiteral("osc.cfg")));
    ASSERT_GT(cfg.size(), 16);
    EXPECT_EQ(cfg[1], QStringLiteral("8,8A,0D"));
    EXPECT_TRUE(cfg[9].startsWith(QStringLiteral("8,Ua-Ub,"))) << cfg[9].toStdString();
    EXPECT_TRUE(cfg.contains(QStringLiteral("4000,40")));
    const qsizetype home = cfg.indexOf(QStringLiteral("15/12/2026,09:30:04.500000"));
    ASSERT_GE(home, 0);
    EXPECT_EQ(cfg.value(home + 1), QStringLiteral("15/12/2026,09:30:05.000000"));
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_KV610_COMTRADE_CHECK),
                                                     fDir.filePath(QStringLiteral("osc.cfg")), QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString()
                                   << check.readAllStandardOutput().toStdString();
    EXPECT_TRUE(boxes.Requests().empty());

    // A user name in the template: in parentheses, or gone when the name is blank.
    const QString key = QStringLiteral("ComTradeConfigFile_Ru");
    const QString shipped = fInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\") + key);
    QString named = shipped;
    named.replace(QStringLiteral("{SN},1999"), QStringLiteral("{SN}{UseNameAlg_MTZP1}{UseNameAlg_DI01},1999"));
    SetStored(key, named);
    ASSERT_TRUE(Save(QStringLiteral("named")));
    const QString station = Lines(fDir.filePath(QStringLiteral("named.cfg"))).value(0);
    EXPECT_TRUE(station.endsWith(QStringLiteral("(МТЗ линии),1999"))) << station.toStdString();
    EXPECT_FALSE(station.contains(u'{')) << station.toStdString();
    SetStored(key, shipped);

    // Rules the generator refuses (a quantity the page does not read is -1): nothing is written.
    const QString rules = fInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\ExtraChannels"));
    SetStored(QStringLiteral("ExtraChannels"),
              QString(rules).replace(QStringLiteral("#UST_ToAI_Imax"), QStringLiteral("#UST_ToAI_KRV_Inom")));
    ASSERT_TRUE(Save(QStringLiteral("refused")));
    Settle(300);
    EXPECT_FALSE(Written(QStringLiteral("refused")));
    EXPECT_TRUE(boxes.Requests().empty());
    SetStored(QStringLiteral("ExtraChannels"), rules);

    // An empty template (blanks only): the box says so and nothing is written.
    for (const char* lang : {"Ru", "En", "Ua"})
        SetStored(QStringLiteral("ComTradeConfigFile_") + QLatin1String(lang), QStringLiteral(" \r\n"));
    ASSERT_TRUE(Save(QStringLiteral("empty")));
    ASSERT_TRUE(WaitFor(3000, [&] { return !boxes.Requests().empty(); }));
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(156));
    EXPECT_FALSE(Written(QStringLiteral("empty")));
    SetStored(key, shipped);

    // An analog item of three bytes, as a model database might give it: the read-out ends with text 2523 in
    // the program's error window.
    auto* reader = fOsc->findChild<TOscilRead*>();
    ASSERT_NE(reader, nullptr);
    for (TMBRegTypeStructure* item : reader->StructureDataAr)
        if (item && item->Name() == u"Ia") item->Size = 3;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(fDir.filePath(QStringLiteral("long.cfg")));
        return true;
    });
    fOsc->grd->SetRow(1);
    fOsc->btnSave->Click();
    const auto errors = [] { return frmAppError() ? frmAppError()->mm->Lines()->Text() : QString(); };
    const bool told = WaitFor(15000, [&] { return errors().contains(Text(2523)); });
    TFileDialog::SetRunner(old);
    EXPECT_TRUE(told) << errors().toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return fOsc->btnSave->Enabled() && !fOsc->pnlWait->isVisible(); }));
    EXPECT_FALSE(Written(QStringLiteral("long")));
}

// A model database without the templates: the save says so and writes nothing.
TEST_F(KV610GYDOscillograms, WithoutATemplateTheSaveSaysSoAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(
        StartOscRelay("0007", QStringLiteral("DELETE FROM Storage WHERE Section = 'frmGetOscil' AND \"Key\" LIKE 'ComTradeConfigFile%';")));
    TScopedRecordingMessageBoxes boxes;
    ASSERT_TRUE(Save(QStringLiteral("osc")));
    ASSERT_TRUE(WaitFor(3000, [&] { return !boxes.Requests().empty(); }));
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(155));
    EXPECT_FALSE(Written(QStringLiteral("osc")));
}

TEST_F(KV610GYDOscillograms, AnOscillogramRecordedOverDuringItsReadOutIsNotSaved)
{
    ASSERT_NO_FATAL_FAILURE(StartOscRelay("0008"));
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(fDir.filePath(QStringLiteral("over.cfg")));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    fOsc->grd->SetRow(1);
    fOsc->btnSave->Click();
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty(); }));
    TFileDialog::SetRunner(old);
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(152) + QStringLiteral("\r\n") + Text(2522));
    Settle(500);
    EXPECT_FALSE(Written(QStringLiteral("over")));
    EXPECT_TRUE(fOsc->btnSave->Enabled());
}

} // namespace kv610_gyd_osc_program
