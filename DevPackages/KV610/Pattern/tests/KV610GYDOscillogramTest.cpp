// The KV610-GYD oscillograms over the emulated relay: the read-out sized by the length and the device
// variant, the rules' register values, the list's messages, and a saved pair loaded and completed again by
// the stored rules (the proposed name, the three registers read, one bar step a line, the derived line
// voltage).

#include "PatternAppointFixture.h"

#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "uDM.h"
#include "uKV610GYD_Appointment.h"
#include "uKV610GYD_DevInfo.h"
#include "uKV610GYD_Info.h"
#include "uKV610GYD_ModBusMap.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "uFrmPage.h"
#include "uMBLetters.h"

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

// Named: the test sources are compiled together.
namespace kv610_gyd_osc {

constexpr int cGYDLibID = 582;
// The rules' registers: UST_ToAI_Imax, UST_ToAI_Umax, UST_ToAI_Ncx.
const QList<std::uint32_t> cRuleRegs{1867, 1868, 1869};

class KV610GYDOscPage : public TPatternAppointFixture<TKV610GYD_ModBusMap, TKV610GYD_DevInfo, TKV610GYD_Info,
                                                      TKV610GYD_Appointment>
{
protected:
    void StartRelay()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GYD.db"), cGYDLibID));
        fMap = std::make_unique<TKV610GYD_ModBusMap>(KV610Pattern::ModelGYD());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        fInfo->Client->OnRead = [this](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                       TLetterOwner) { fReads << Start; };
    }
    // A new page over the relay, shown and activated once.
    void StartPage()
    {
        fPage = std::make_unique<TfrmKV610LNb_OscilRead>(nullptr, &KV610Pattern::ModelGYD());
        fPage->resize(900, 500);
        fPage->Init(fInfo);
        fPage->show();
        static_cast<TfrmPage*>(fPage.get())->KVActive();
    }
    void TearDown() override
    {
        fPage.reset();
        TPatternAppointFixture::TearDown();
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }
    static void Write(const QString& Path, const QStringList& Lines)
    {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TEncoding::OEM866()->GetBytes(Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    static QStringList Read(const QString& Path)
    {
        QFile f(Path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = TEncoding::OEM866()->GetString(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    std::unique_ptr<TfrmKV610LNb_OscilRead> fPage;
    QList<std::uint32_t> fReads;
};

// Five samples a record; the relay reads Lenght · 4 records, a test device one a 5 ms unit.
TEST_F(KV610GYDOscPage, TheReadOutIsSizedByTheLengthAndTheDeviceVariant)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const struct
    {
        bool TestDevice;
        int Lenght, Records, EndSamp;
    } cases[] = {{false, 200, 800, 4000}, {true, 200, 200, 1000}, {false, 2, 8, 40}, {true, 2, 2, 10}};
    for (const auto& c : cases) {
        fInfo->IsTestDev = c.TestDevice;
        ASSERT_NO_FATAL_FAILURE(StartPage());
        EXPECT_EQ(fPage->PointsPerCycle(), 5);
        EXPECT_EQ(fPage->RecordsToRead(c.Lenght), c.Records) << c.TestDevice << " " << c.Lenght;
        EXPECT_EQ(fPage->RecordsToRead(c.Lenght) * fPage->PointsPerCycle(), c.EndSamp);
    }
}

// The scheme's number is the connection scheme's first byte + 1; a register the page does not read is -1.
TEST_F(KV610GYDOscPage, TheRulesReadTheMaximaAndTheSchemeNumber)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const struct
    {
        const char* Ncx;
        double Scheme;
    } cases[] = {{"0000", 1}, {"0100", 2}};
    for (const auto& c : cases) {
        SetEmul(QStringLiteral("UST_ToAI_Ncx"), c.Ncx);
        fPage->dmSave->DBLetter->ReadAllRegs();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(fPage->GetOscilParamValue(QStringLiteral("UST_ToAI_Ncx")), c.Scheme) << c.Ncx;
    }
    EXPECT_EQ(fPage->GetOscilParamValue(QStringLiteral("UST_ToAI_Imax")), 1000);
    EXPECT_EQ(fPage->GetOscilParamValue(QStringLiteral("UST_ToAI_Umax")), 100);
    EXPECT_EQ(fPage->GetOscilParamValue(QStringLiteral("UST_ToAI_KRV_Inom")), -1);
}

// A busy oscillograph lists nothing; without oscillograms a save says so and reads nothing.
TEST_F(KV610GYDOscPage, TheListAndItsMessages)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TScopedRecordingMessageBoxes boxes;
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fPage->lblCount->Caption(), QStringLiteral("1"));
    EXPECT_TRUE(boxes.Requests().empty());

    SetEmul(QStringLiteral("Oscil_Indicat"), "FF00");
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(148));
    EXPECT_EQ(fPage->grd->RowCount() - fPage->grd->FixedRows(), 1);

    SetEmul(QStringLiteral("Oscil_Indicat"), "0000");
    SetEmul(QStringLiteral("Oscil_Count"), "0000");
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    fReads.clear();
    bool asked = false;
    const auto old = TFileDialog::SetRunner([&](TFileDialog&) {
        asked = true;
        return false;
    });
    fPage->btnSave->Click();
    TFileDialog::SetRunner(old);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, Text(150));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(fReads.isEmpty());
}

// A pair saved before (seven channels, Ua 10, Ub 4) loaded and saved: the name proposed is the device's
// with "_0", only the rules' three registers are read, the bar goes one step a line (over several
// turns of the event loop for a long file), and the new pair has the eighth channel Ua - Ub; unchecking
// the box forgets the loaded pair.
TEST_F(KV610GYDOscPage, ALoadedPairIsCompletedByTheStoredRules)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TScopedRecordingMessageBoxes boxes;
    EXPECT_TRUE(fPage->chkAddMoreChannels->Checked());
    EXPECT_FALSE(fPage->chkAddMoreChannels->isVisible());
    EXPECT_FALSE(fPage->btnLoad->isVisible());
    EXPECT_EQ(fPage->btnLoad->Caption(), QStringLiteral("Load files ..."));
    QTemporaryDir dir;
    QStringList config{QStringLiteral("ПС,KV610-GYD 1,1999"), QStringLiteral("7,7A,0D")};
    for (const char* name : {"Ia", "Ib", "Ic", "Ua", "Ub", "Uc", "3U0"})
        config << QString::number(config.size() - 1) + u',' + QLatin1String(name) + QStringLiteral(",,,A,1,0,0,-32767,32767,1,1,P");
    config << QStringList{"50", "1", "4000,10", "15/12/2026,09:30:04.500000", "15/12/2026,09:30:05.000000", "ASCII", "1"};
    for (const int lines : {10, 450}) {
        SCOPED_TRACE(lines);
        QStringList data;
        for (int p = 1; p <= lines; ++p) data << QStringLiteral("%1,%2,%1,%1,%1,10,4,0,0").arg(p).arg(250 * (p - 1));
        config[config.size() - 5] = QStringLiteral("4000,%1").arg(lines);
        const QString in = dir.filePath(QStringLiteral("in%1").arg(lines));
        ASSERT_NO_FATAL_FAILURE(Write(in + QStringLiteral(".cfg"), config));
        ASSERT_NO_FATAL_FAILURE(Write(in + QStringLiteral(".dat"), data));
        const QString out = dir.filePath(QStringLiteral("out%1").arg(lines));
        QString proposed;
        const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
            if (D.IsSaveDialog()) {
                proposed = D.FileName();
                D.SetFileName(out + QStringLiteral(".cfg"));
            } else
                D.SetFileName(in + QStringLiteral(".cfg"));
            return true;
        });
        fPage->btnLoadClick();
        EXPECT_TRUE(fPage->FilesAreLoaded());
        EXPECT_EQ(fPage->btnLoad->Caption(), QString::number(lines) + QStringLiteral(" Lines ..."));
        int steps = 0, last = 0;
        const auto counter = QObject::connect(fPage->pbWait, &QProgressBar::valueChanged, [&](int Value) {
            if (Value == last + 1) ++steps;
            last = Value;
        });
        fReads.clear();
        fPage->btnSave->Click();
        ASSERT_TRUE(SpinUntil([&] { return QFile::exists(out + QStringLiteral(".dat")); }));
        QObject::disconnect(counter);
        TFileDialog::SetRunner(old);
        EXPECT_EQ(proposed, QStringLiteral("KV610-GYD_0"));
        std::sort(fReads.begin(), fReads.end());
        EXPECT_EQ(fReads, cRuleRegs);
        EXPECT_EQ(steps, lines);
        EXPECT_FALSE(fPage->pnlWait->isVisible());
        const QStringList cfg = Read(out + QStringLiteral(".cfg"));
        ASSERT_GT(cfg.size(), 10);
        EXPECT_EQ(cfg[1], QStringLiteral("8,8A,0D"));
        EXPECT_TRUE(cfg[9].startsWith(QStringLiteral("8,Ua-Ub,"))) << cfg[9].toStdString();
        EXPECT_EQ(cfg.value(12), QStringLiteral("4000,%1").arg(lines));
        const QStringList dat = Read(out + QStringLiteral(".dat"));
        ASSERT_EQ(dat.size(), lines);
        EXPECT_EQ(dat.first(), QStringLiteral("1,0,1,1,1,10,4,0,0,6"));
        EXPECT_EQ(dat.last().split(u',').size(), 10);
    }
    EXPECT_TRUE(boxes.Requests().empty());
    fPage->chkAddMoreChannels->SetChecked(false);
    EXPECT_FALSE(fPage->FilesAreLoaded());
    EXPECT_EQ(fPage->btnLoad->Caption(), QStringLiteral("Load files ..."));
}

} // namespace kv610_gyd_osc
