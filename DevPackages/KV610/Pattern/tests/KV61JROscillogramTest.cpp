// The KV61-JR oscillograms: the ten channels' factors and ratios from the model's table, and the page over
// the emulated relay: its list, the model's own messages, the registers a save reads.

#include "PatternAppointFixture.h"

#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "uFrmPage.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610Pattern_Model.h"
#include "uKV61JR_Appointment.h"
#include "uKV61JR_DevInfo.h"
#include "uKV61JR_Info.h"
#include "uKV61JR_ModBusMap.h"
#include "ufrmKV610LNb_OscilRead.h"

#include <QHash>
#include <QTableWidget>
#include <memory>

namespace {

namespace Comtrade = KV610LNbComtrade;

// 3I0 takes its own factor and the zero-sequence CT ratio, 3U0 the zero-sequence VT ratio, Uni and Ucx
// the phase VT ratio.
TEST(KV61JROscScaling, EachChannelTakesItsFactorAndRatio)
{
    // The three factors differ from one another and so do the four ratios, so a channel that took
    // a neighbour's type or ratio register would show a wrong K or KT below.
    const QHash<QString, double> types{{"tnOscil_K_I", 0.01}, {"tnOscil_K_3I0", 0.001}, {"tnOscil_K_U", 0.1}};
    const QHash<QString, int> regs{{"UST_ToAI_KT_KTT", 200}, {"UST_ToAI_KT_KTT0", 30}, {"UST_ToAI_KT_KTN", 100},
                                   {"UST_ToAI_KT_KTN0", 60}};
    QHash<QString, int> all = regs;
    for (int n = 1; n <= 10; ++n) {
        // The ten calibration pairs share the same values, so the CF check below shows that a
        // calibration factor arrives, not which channel's register it came from.
        all.insert(QStringLiteral("CalibFactor_%1").arg(n), 10000);
        all.insert(QStringLiteral("CalibZiro_%1").arg(n), 32767);
    }
    const std::vector<Comtrade::TChannel> channels = Comtrade::TableChannels(
        KV610Pattern::ModelJR().Osc.Table,
        [&](const QString& T) -> std::optional<double> {
            // A name missing from the map answers nullopt rather than the zero QHash would give,
            // so an unknown type is not taken for a factor of 0.
            return types.contains(T) ? std::optional<double>(types[T]) : std::nullopt;
        },
        [&](const QString& R) -> std::optional<int> {
            return all.contains(R) ? std::optional<int>(all[R]) : std::nullopt;
        });
    // This must stop the test on a mismatch, because the cases below index the vector up to 9.
    ASSERT_EQ(channels.size(), 10u);
    const struct
    {
        int At;
        const char* Name;
        double K;
        int KT;
    } cases[] = {{0, "Ia", 0.01, 200}, {3, "3I0", 0.001, 30}, {4, "Ua", 0.1, 100},
                 {7, "3U0", 0.1, 60},  {8, "Uni", 0.1, 100},  {9, "Ucx", 0.1, 100}};
    for (const auto& c : cases) {
        const Comtrade::TChannel& ch = channels[std::size_t(c.At)];
        EXPECT_EQ(ch.Name, QLatin1String(c.Name));
        EXPECT_DOUBLE_EQ(ch.K, c.K) << c.Name;
        EXPECT_EQ(ch.KT, c.KT) << c.Name;
        EXPECT_EQ(ch.CF, 10000) << c.Name;
    }
}

class KV61JROscPage : public TPatternAppointFixture<TKV61JR_ModBusMap, TKV61JR_DevInfo, TKV61JR_Info,
                                                    TKV610JR_Appointment>
{
protected:
    void StartPage()
    {
        // A fatal assertion leaves just the function it stands in, so each nested start is
        // wrapped, and the test wraps StartPage in turn.
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV61_JR.db"), 562));
        fMap = std::make_unique<TKV61JR_ModBusMap>(KV610Pattern::ModelJR());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        fPage = std::make_unique<TfrmKV610LNb_OscilRead>(nullptr, &KV610Pattern::ModelJR());
        fPage->resize(900, 500);
        fPage->Init(fInfo);
        fPage->show();
        static_cast<TfrmPage*>(fPage.get())->KVActive();
    }
    void TearDown() override
    {
        // The page was initialised with fInfo, so it goes before the base fixture takes its own
        // objects down.
        fPage.reset();
        TPatternAppointFixture::TearDown();
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }

    std::unique_ptr<TfrmKV610LNb_OscilRead> fPage;
};

TEST_F(KV61JROscPage, TheListTheModelsMessageAndTheRegistersASaveReads)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    // The recorder is in place before the first refresh, so the save's message ends up in
    // Requests().
    TScopedRecordingMessageBoxes boxes;
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fPage->grd->Cells(0, 0), QStringLiteral("П.п."));
    ASSERT_GT(fPage->grd->ColCount(), 4);
    EXPECT_TRUE(fPage->grd->Table()->isColumnHidden(1) && fPage->grd->Table()->isColumnHidden(2));
    EXPECT_EQ(fPage->lblCount->Caption(), QStringLiteral("1"));

    // The new count reaches the page only through the next KVUpdate, so the refresh has to finish
    // before the save is clicked.
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = X'0000' WHERE RegName = 'Oscil_Count'"));
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    fPage->btnSave->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Нет записаных осциллограмм"));

    // The seven ratios, ten calibration pairs and the stages' user names.
    const QStringList names = fPage->SaveRegNames();
    // The list holds 40 names: 0 to 6 are the ratios, 7 to 26 the calibration pairs and 27 to 39
    // the user names. The slice from 6 therefore crosses from the last ratio into the first pair,
    // and CalibZiro_10 stands at 7 + 19 = 26.
    ASSERT_EQ(names.size(), 7 + 20 + 13);
    EXPECT_EQ(names.mid(6, 3), (QStringList{"SysData_Ktn0DivKtt", "CalibFactor_1", "CalibFactor_2"}));
    EXPECT_EQ(names[26], QStringLiteral("CalibZiro_10"));
    EXPECT_EQ(names.last(), QStringLiteral("UseNameAlg_ZC%|1|2"));
}

} // namespace
