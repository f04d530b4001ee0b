// The KV61-JR measurement page over the emulated relay: its seven windows in order with the chart last,
// the LED colours from their pair of words, the relay window's type menu, the remote control with the
// breaker position, the chart's twelve phasors with 3U0 on its own angle, and the automatic refresh only
// for this relay in front with nothing pending.

#include "PatternAppointFixture.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "Buttons.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "uFormDateTime.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610LNb_frmVDStatus.h"
#include "uKV610Pattern_Model.h"
#include "uKV61JR_Appointment.h"
#include "uKV61JR_DevInfo.h"
#include "uKV61JR_Info.h"
#include "uKV61JR_ModBusMap.h"
#include "uKVLib.h"
#include "uMBLetters.h"

#include <QMdiArea>

namespace {

using namespace KV610Pattern;

class KV61JRMeasurement : public TPatternAppointFixture<TKV61JR_ModBusMap, TKV61JR_DevInfo, TKV61JR_Info,
                                                        TKV610JR_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV61_JR.db"), 562));
        fMap = std::make_unique<TKV61JR_ModBusMap>(ModelJR());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        fInfo->SetVirtualSpec(QStringLiteral("12441100"));
        ASSERT_TRUE(Idle());
        fPage = std::make_unique<TfrmMeasurement>(nullptr, &ModelJR());
        fPage->resize(1200, 800);
        fPage->Init(fInfo);
        fPage->FirstActive();
        fPage->show();
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t Func, std::uint32_t Start,
                                        const TBytes& Values, TLetterOwner) {
            fWrites << QStringLiteral("%1 %2 %3").arg(Func).arg(Start, 0, 16).arg(QString::fromLatin1(Values.toHex()));
        };
    }
    void TearDown() override
    {
        fPage.reset();
        TPatternAppointFixture::TearDown();
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    void SetEmul(const char* RegName, const char* Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                      {QByteArray::fromHex(Hex), QString::fromLatin1(RegName)});
    }
    TKVRegVD::TVDColor Colour(int N) const
    {
        auto* tile = qobject_cast<TfrmMeasVDChanel*>(fPage->frmVDStatus->Chanel(N));
        return tile ? tile->VDColor() : TKVRegVD::TVDColor(-1);
    }

    std::unique_ptr<TfrmMeasurement> fPage;
    QStringList fWrites; // "function address(hex) data"
};

TEST_F(KV61JRMeasurement, SevenWindowsTheLEDColoursFromTheirPairAndTheRelayWindowsTypeMenu)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    ASSERT_NE(fPage->frmChart, nullptr);
    QList<TForm*> order{fPage->frmTeleMesurment, fPage->frmDIStatus, fPage->frmKLStatus,
                        fPage->frmVDStatus,      fPage->frmDateTime, fPage->frmTU};
    order << fPage->frmChart.data();
    EXPECT_EQ(fPage->ButtonOrder(), order);
    fPage->frmVDStatus->show();
    fPage->frmKLStatus->show();
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    // UST_VDs_ColorVD01_08 00 05 and _09_16 00 00: bit j of the last byte for LED j + 1 of each group.
    EXPECT_EQ(Colour(1), TKVRegVD::VDGreen);
    EXPECT_EQ(Colour(2), TKVRegVD::VDRed);
    EXPECT_EQ(Colour(3), TKVRegVD::VDGreen);
    EXPECT_EQ(Colour(9), TKVRegVD::VDRed);

    TKV610LNb_frmKLStatus* kl = fPage->frmKLStatus;
    EXPECT_TRUE(kl->btnType->isVisibleTo(kl));
    EXPECT_TRUE(kl->pmPhis->Checked());
    kl->ChooseType(kl->pmLogic);
    EXPECT_TRUE(kl->pmLogic->Checked());
    EXPECT_FALSE(kl->pmPhis->Checked());
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// A relay button whose state was never read sends nothing; after the read the commands write FF 00 to go
// on; the breaker picture follows bits 5 and 6 of the position word's last byte.
TEST_F(KV61JRMeasurement, TheRemoteControlWaitsForTheStatesAndShowsTheBreakerPosition)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610LNb_frmTU* tu = fPage->frmTU;
    ASSERT_NE(tu, nullptr);
    EXPECT_EQ(tu->btnGroup->Items()->Count(), 40);
    EXPECT_TRUE(tu->grpQ->isVisibleTo(tu));
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(fWrites.isEmpty()) << qPrintable(fWrites.join(u','));

    const struct
    {
        const char* Position;
        const char* Picture;
    } cases[] = {{"0060", "ImgMesQNone"}, {"0040", "ImgMesQOn"}, {"0020", "ImgMesQOff"}, {"0000", "ImgMesQNone"}};
    for (const auto& c : cases) {
        SetEmul("STATUS_DI_33_44_RPO", c.Position);
        tu->KVUpdate();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(tu->QImgResName(), QString::fromLatin1(c.Picture)) << c.Position;
    }
    EXPECT_EQ(tu->lblOscilInfo->Caption(), QStringLiteral("Tзаписи: 1.50 с"));
    tu->btnGroupButtonClicked(6);
    tu->btnKvit->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fWrites, (QStringList{"6 476 ff00", "6 4a2 ff00"}));
}

// Twelve phasors under "I", "U" and "Z" with their colours; 3U0 takes its own angle register, not 3I0's.
TEST_F(KV61JRMeasurement, TheChartHoldsTwelvePhasorsAnd3UoOnItsOwnAngle)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TfrmChart* chart = fPage->frmChart;
    EXPECT_FALSE(chart->frmRoundChart->btnResetU->Visible());
    QStringList parents;
    QStringList leaves;
    chart->TreeNodeEnum([&](TAdvTreeViewNode* Node) {
        if (Node->Count() > 0) parents << Node->Text(0);
        else leaves << Node->Text(0);
    });
    EXPECT_EQ(parents, (QStringList{"I", "U", "Z"}));
    EXPECT_EQ(leaves, (QStringList{"Ia", "Ib", "Ic", "3Io", "Ua", "Ub", "Uc", "3Uo", "Zao", "Zbo", "Zco", "Zp 0p"}));
    const struct
    {
        const char* Leaf;
        TColor Colour;
    } colours[] = {{"Ia", RGB(204, 204, 0)}, {"Ib", RGB(0, 128, 64)}, {"Ic", RGB(255, 0, 0)},
                   {"3Io", RGB(255, 128, 0)}, {"Zp 0p", RGB(255, 128, 0)}};
    for (const auto& c : colours) {
        KV61::TChanelInfo* info = KV61::TKV61_frmChart::InfoOf(chart->NodeByText(QString::fromLatin1(c.Leaf)));
        ASSERT_NE(info, nullptr) << c.Leaf;
        EXPECT_EQ(info->ChanelColor, c.Colour) << c.Leaf;
    }
    chart->KVUpdate();
    ASSERT_TRUE(Idle());
    const auto leaf = [&](const char* Caption) {
        TAdvTreeViewNode* node = chart->NodeByText(QString::fromLatin1(Caption));
        return node ? node->Text(1) : QStringLiteral("<none>");
    };
    EXPECT_EQ(leaf("Ia"), QStringLiteral("1.00 < 0"));
    EXPECT_EQ(leaf("Ib"), QStringLiteral("1.00 < -120"));
    EXPECT_EQ(leaf("3Uo"), QStringLiteral("0.00 < 30"));
    EXPECT_EQ(leaf("3Io"), QStringLiteral("0.00 < 45"));
}

// The automatic refresh's tick reads the visible windows only while this relay's window is in front and
// its client has nothing pending.
TEST_F(KV61JRMeasurement, TheTickReadsOnlyForThisRelayInFrontWithNothingPending)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fPage->frmChart->show();
    ExpectTickPollsOnlyInFrontWhenIdle(QStringLiteral("KV61-JR"), QStringLiteral("KV610-GHT"),
                                       [this] { fPage->OnAutoUpdate(); });
}

} // namespace
