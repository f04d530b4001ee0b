// The KV610-GHT measurement page over the emulated relay: its six windows in order, the input and relay
// groups by the type code, the one LED colour register, the clock and the remote control without the
// breaker, its relay buttons following the relay count.

#include "PatternAppointFixture.h"

#include "ButtonGroup.h"
#include "Buttons.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "Menus.h"
#include "uFormDateTime.h"
#include "uKV610GHT_Appointment.h"
#include "uKV610GHT_DevInfo.h"
#include "uKV610GHT_Info.h"
#include "uKV610GHT_ModBusMap.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610LNb_frmVDStatus.h"
#include "uKV610Pattern_Model.h"

#include <algorithm>

namespace {

class KV610GHTMeasurement : public TPatternAppointFixture<TKV610GHT_ModBusMap, TKV610GHT_DevInfo, TKV610GHT_Info,
                                                          TKV610GHT_Appointment>
{
protected:
    // The emulated relay with type code TypeCode and its measurement page, built and activated as the window
    // does; the relay's writes recorded.
    void StartPage(const QString& TypeCode = QStringLiteral("12441100"))
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GHT.db"), 561));
        fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        ASSERT_NO_FATAL_FAILURE(NewPage(TypeCode));
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t Func, std::uint32_t Start,
                                        const TBytes& Values, TLetterOwner) {
            fWrites << QStringLiteral("%1 %2 %3").arg(Func).arg(Start, 0, 16).arg(QString::fromLatin1(Values.toHex()));
        };
    }
    // A new page over the relay with type code TypeCode.
    void NewPage(const QString& TypeCode)
    {
        fPage.reset();
        fInfo->SetVirtualSpec(TypeCode);
        ASSERT_TRUE(Idle());
        fPage = std::make_unique<KV610Pattern::TfrmMeasurement>(nullptr, &KV610Pattern::ModelGHT());
        fPage->resize(1200, 800);
        fPage->Init(fInfo);
        fPage->FirstActive();
        fPage->show();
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
    static bool On(TfrmMeasIOStatus* Window, int N)
    {
        TfrmMeasIOChanel* tile = Window->Chanel(N);
        return tile && tile->GetButtonImage() && tile->GetButtonImage()->IOEnable();
    }
    int RelayImage(int Number) const
    {
        TGrpButtonItem* item = fPage->frmTU->btnGroup->Item(Number - 1);
        return item ? item->ImageIndex() : -2;
    }

    std::unique_ptr<KV610Pattern::TfrmMeasurement> fPage;
    QStringList fWrites; // "function address(hex) data"
};

TEST_F(KV610GHTMeasurement, SixWindowsTheStatesByTheTypeCodeOneLEDColourRegisterAndTheClock)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const QList<TForm*> order = fPage->ButtonOrder();
    ASSERT_EQ(order.size(), 6);
    EXPECT_EQ(order, (QList<TForm*>{fPage->frmTeleMesurment, fPage->frmDIStatus, fPage->frmKLStatus,
                                    fPage->frmVDStatus, fPage->frmDateTime, fPage->frmTU}));
    EXPECT_EQ(fPage->frmChart, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{fPage->frmDIStatus, fPage->frmKLStatus, fPage->frmVDStatus,
                                                      fPage->frmDateTime})
        w->show();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(GroupCaptions(fPage->frmDIStatus), (QStringList{"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"}));
    EXPECT_EQ(GroupCaptions(fPage->frmKLStatus), (QStringList{"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}));
    EXPECT_EQ(GroupCaptions(fPage->frmVDStatus), (QStringList{"VD01 - VD08", "VD09 - VD16"}));
    EXPECT_FALSE(fPage->frmKLStatus->btnType->isVisibleTo(fPage->frmKLStatus));
    EXPECT_TRUE(fPage->frmKLStatus->pmPhis->Checked());

    // A refresh reads states only: the input window asks no assignments.
    QList<std::uint32_t> reads;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                TLetterOwner) { reads << Start; };
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    fInfo->Client->OnRead = nullptr;
    EXPECT_TRUE(std::none_of(reads.begin(), reads.end(), [](std::uint32_t a) { return a >= 0x4000; }));
    EXPECT_TRUE(On(fPage->frmDIStatus, 2) && !On(fPage->frmDIStatus, 1));
    EXPECT_TRUE(On(fPage->frmKLStatus, 5) && !On(fPage->frmKLStatus, 7));
    EXPECT_TRUE(On(fPage->frmVDStatus, 3));
    const auto colour = [&](int N) {
        auto* tile = qobject_cast<TfrmMeasVDChanel*>(fPage->frmVDStatus->Chanel(N));
        return tile ? tile->VDColor() : TKVRegVD::TVDColor(-1);
    };
    // UST_VD_Colors 00 08: bit 11 counted from the first byte.
    EXPECT_EQ(colour(12), TKVRegVD::VDGreen);
    EXPECT_EQ(colour(1), TKVRegVD::VDRed);
    EXPECT_EQ(colour(4), TKVRegVD::VDRed);
    EXPECT_EQ(fPage->frmDateTime->lblDate->Caption(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(fPage->frmDateTime->lblTime->Caption(), QStringLiteral("10:20:30"));
}

// The type code's third and fourth digits give the relay and input boards; outside 1-4 no groups and no
// message.
TEST_F(KV610GHTMeasurement, TheInputAndRelayGroupsFollowTheTypeCode)
{
    const struct
    {
        const char* TypeCode;
        QStringList DI;
        int KLGroups;
    } cases[] = {{"12421100", {"DI01 - DI11", "DI12 - DI22"}, 4},
                 {"12451100", {}, 4},
                 {"12341100", {"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"}, 3}};
    ASSERT_NO_FATAL_FAILURE(StartPage());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TypeCode);
        ASSERT_NO_FATAL_FAILURE(NewPage(QString::fromLatin1(c.TypeCode)));
        fPage->frmDIStatus->show();
        fPage->frmKLStatus->show();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(GroupCaptions(fPage->frmDIStatus), c.DI);
        EXPECT_EQ(GroupCaptions(fPage->frmKLStatus).size(), c.KLGroups);
        EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
    }
}

// The remote control: relay buttons as the relay has relays, no breaker box, text 146 with the recording
// time, "Запись" enabled while no start is pending; the commands write FF 00 to go on, 00 00 to go off and
// nothing while a relay's state is unknown.
TEST_F(KV610GHTMeasurement, TheRemoteControlFollowsTheRelayCountAndWritesItsCommands)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    KV610Pattern::TKV610LNb_frmTU* tu = fPage->frmTU;
    ASSERT_NE(tu, nullptr);
    EXPECT_EQ(tu->btnGroup->Items()->Count(), 40);
    EXPECT_FALSE(tu->grpQ->isVisibleTo(tu));
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(fWrites.isEmpty()) << qPrintable(fWrites.join(u','));

    tu->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RelayImage(5), 1);
    EXPECT_EQ(RelayImage(7), 0);
    EXPECT_EQ(tu->lblOscilInfo->Caption(), QStringLiteral("Tзаписи: 1.50 с"));
    EXPECT_TRUE(tu->btnOscilStart->Enabled());
    tu->btnGroupButtonClicked(6);
    tu->btnGroupButtonClicked(4);
    tu->btnKvit->Click();
    tu->btnOscilStart->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fWrites, (QStringList{"6 476 ff00", "6 474 0000", "6 4a2 ff00", "6 4a3 ff00"}));

    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'TU_OscilStart'"));
    tu->KVAutoUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
}

TEST_F(KV610GHTMeasurement, WithThirtyRelaysTheRemoteControlIgnoresTheStatesAboveThem)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(QStringLiteral("12341100")));
    KV610Pattern::TKV610LNb_frmTU* tu = fPage->frmTU;
    EXPECT_EQ(tu->btnGroup->Items()->Count(), 30);
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = X'0001' WHERE RegName LIKE 'TU_KL3%'"));
    // The window's registers hold all forty relays: applying them all changes no button and raises nothing.
    tu->DBLetter->ReadRegsByName({QStringLiteral("TU_KL30"), QStringLiteral("TU_KL31"), QStringLiteral("TU_KL40")});
    ASSERT_TRUE(Idle());
    EXPECT_NO_THROW(tu->DBLetterReadAllRegs(tu->DBLetter));
    EXPECT_EQ(RelayImage(30), 1);
    EXPECT_EQ(RelayImage(31), -2);
}

} // namespace
