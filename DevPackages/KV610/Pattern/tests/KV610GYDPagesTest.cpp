// The KV610-GYD measurement page over the emulated relay and the shipped model database: its seven
// windows in order, the status windows as GHT's for 44 inputs, 40 relays and 14 LEDs, the refresh tick,
// the remote control's commands and read-back with the disconnector group, the breaker-control inputs
// window, and the clock's write request.

#include "PatternAppointFixture.h"

#include "ButtonGroup.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "uFormDateTime.h"
#include "uKV610GYD_Appointment.h"
#include "uKV610GYD_DevInfo.h"
#include "uKV610GYD_Info.h"
#include "uKV610GYD_ModBusMap.h"
#include "uKV610GYD_frmCntrl_BV_di.h"
#include "uKV610GYD_frmTU.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmVDStatus.h"
#include "uKV610Pattern_Model.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"

#include <QMdiArea>

#include <algorithm>

namespace {

using KV610GYD::TfrmCntrl_BV_DI;
using KV610GYD::TKV610GYD_frmTU;

constexpr int cGYDPagesLibID = 582;

class KV610GYDPages : public TPatternAppointFixture<TKV610GYD_ModBusMap, TKV610GYD_DevInfo, TKV610GYD_Info,
                                                   TKV610GYD_Appointment>
{
protected:
    // The emulated relay and its measurement page, built and activated as the window does; the relay's
    // writes recorded.
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GYD.db"), cGYDPagesLibID));
        fMap = std::make_unique<TKV610GYD_ModBusMap>(KV610Pattern::ModelGYD());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        // The type code first: the status windows take their counts from it.
        fInfo->DBLetter->ReadRegsByName({KV610::cRegCod});
        ASSERT_TRUE(Idle());
        fPage = std::make_unique<KV610Pattern::TfrmMeasurement>(nullptr, &KV610Pattern::ModelGYD());
        fPage->resize(1200, 800);
        fPage->Init(fInfo);
        fPage->FirstActive();
        fPage->show();
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t Func, std::uint32_t Start,
                                        const TBytes& Values, TLetterOwner) {
            fWrites << QStringLiteral("%1 %2").arg(Func).arg(Start, 0, 16);
        };
    }
    void TearDown() override
    {
        fPage.reset();
        TPatternAppointFixture::TearDown();
    }
    TKV610GYD_frmTU* TU() const { return qobject_cast<TKV610GYD_frmTU*>(fPage->frmTU.data()); }
    // The remote-control window after a read of the registers Names from the relay.
    void ReadTU(const QStringList& Names)
    {
        TU()->DBLetter->ReadRegsByName(Names);
        ASSERT_TRUE(Idle());
    }
    static int Image(TButtonGroup* Group, int Index)
    {
        const TGrpButtonItem* item = Group->Item(Index);
        return item ? item->ImageIndex() : -2;
    }
    // Value of the shipped model database's query Sql.
    QVariant Shipped(const QString& Sql, const QVariantList& Args = {})
    {
        return fInfo->GetDevDBCon()->ExecSQLScalar(Sql, Args);
    }

    std::unique_ptr<KV610Pattern::TfrmMeasurement> fPage;
    QStringList fWrites; // "function address(hex)"
};

// The shipped database holds the page's registers where the relay keeps them, with the emulated relay's
// values, and the seven measured values in the telemeasurement list without ratios.
TEST_F(KV610GYDPages, TheModelDatabaseHoldsThePagesRegistersAndMeasuredChannels)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const struct
    {
        const char* Name;
        int Address, FuncWrite;
        const char* ValueType;
    } regs[] = {{"Meas_DateTime_YearMonth", 0x0800, 16, "none"}, {"Meas_DateTime_MinSec", 0x0802, 16, "none"},
                {"MEAS_DI01", 0x0880, 0, "num"},     {"MEAS_DI49", 0x08B0, 0, "num"},
                {"MEAS_KL01", 0x08C0, 0, "num"},     {"MEAS_KL42", 0x08E9, 0, "num"},
                {"MEAS_VD01", 0x08F0, 0, "num"},     {"MEAS_VD14", 0x08FD, 0, "num"},
                {"MEAS_AI", 0x08FE, 0, "num"},       {"TU_KL01", 0x0900, 16, "none"},
                {"TU_KL40", 0x0927, 16, "none"},     {"TU_OscilStart", 0x0928, 16, "none"},
                {"TU_Q_On", 0x0929, 16, "none"},     {"TU_Q_Off", 0x092A, 16, "none"},
                {"STATUS_DI_33_44_RPO", 0x092B, 0, "bit"}, {"TU_REL_On", 0x092C, 16, "none"},
                {"TU_REL_Off", 0x092D, 16, "none"},  {"TU_Kvit", 0x092E, 16, "none"},
                {"MEAS_Ia", 0x0A00, 0, "num"},       {"MEAS_3U0", 0x0A06, 0, "num"}};
    for (const auto& r : regs) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(Shipped(QStringLiteral("SELECT Address || '/' || FuncWrite || '/' || ValueType FROM AddressMap "
                                         "WHERE Name = ?"),
                          {QString::fromLatin1(r.Name)})
                      .toString(),
                  QStringLiteral("%1/%2/%3").arg(r.Address).arg(r.FuncWrite).arg(QLatin1String(r.ValueType)));
    }
    EXPECT_EQ(Shipped(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name LIKE 'TU\\_KL%' ESCAPE '\\' "
                                     "AND ChanelIndex = CAST(substr(Name, 6) AS INTEGER)"))
                  .toInt(),
              40);
    // The breaker position word holds sixteen named bits; the tiles read numbers.
    EXPECT_EQ(Shipped(QStringLiteral("SELECT count(*) FROM TypeBinary WHERE BinName = "
                                     "(SELECT TypeName FROM AddressMap WHERE Name = 'STATUS_DI_33_44_RPO')"))
                  .toInt(),
              16);
    EXPECT_EQ(Shipped(QStringLiteral("SELECT TypeName FROM AddressMap WHERE Name = 'MEAS_DI45'")).toString(),
              QStringLiteral("tnState"));
    for (const auto& [reg, hex] : {std::pair{"MEAS_DI45", "0001"}, {"MEAS_KL41", "0001"}, {"MEAS_DI46", "0000"},
                                   {"UST_ToAI_AddFags", "6000"}, {"Meas_DateTime_YearMonth", "1805"},
                                   {"Meas_DateTime_DayHour", "060a"}, {"Meas_DateTime_MinSec", "0b0c"}})
        EXPECT_EQ(Emul(QString::fromLatin1(reg)), QByteArray(hex)) << reg;
    EXPECT_EQ(Shipped(QStringLiteral("SELECT group_concat(Id || ':' || RegName || ':' || coalesce(KTRegName, ''), ' ') "
                                     "FROM (SELECT * FROM AnalogChannels ORDER BY Id)"))
                  .toString(),
              QStringLiteral("1:MEAS_Ia: 2:MEAS_Ib: 3:MEAS_Ic: 4:MEAS_Ua: 5:MEAS_Ub: 6:MEAS_Uc: 7:MEAS_3U0:"));
    EXPECT_GE(Shipped(QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Version'")).toInt(),
              3);
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// Seven windows in the Part's button order with GHT's status windows: inputs and relays as the relay has
// them, fourteen LEDs, no chart and no protection grid; the telemeasurements show the measured values.
TEST_F(KV610GYDPages, SevenWindowsInOrderWithTheStatusWindowsOfTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    EXPECT_EQ(fPage->ButtonOrder(),
              (QList<TForm*>{fPage->frmTeleMesurment, fPage->frmDIStatus, fPage->frmKLStatus, fPage->frmVDStatus,
                             fPage->frmDateTime, fPage->frmTU, fPage->frmCntrl_BV_DI}));
    EXPECT_EQ(fPage->frmChart, nullptr);
    EXPECT_TRUE(fPage->frmProtectStatus.isNull());
    EXPECT_NE(TU(), nullptr);
    ASSERT_EQ(fPage->frmMDIWithBtn->ButtonCount(), 7);
    EXPECT_EQ(fPage->frmMDIWithBtn->ButtonOf(fPage->frmDIStatus)->Hint(), QStringLiteral("Состояние дискретных входов"));
    QImage glyph;
    TKVImages::GetResource(&glyph, QStringLiteral("ImgMesChecked"));
    EXPECT_FALSE(glyph.isNull());

    for (QWidget* w : std::initializer_list<QWidget*>{fPage->frmDIStatus, fPage->frmKLStatus, fPage->frmVDStatus,
                                                      fPage->frmDateTime})
        w->show();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fPage->frmDIStatus->DIKLCount(), 44);
    EXPECT_EQ(fPage->frmKLStatus->DIKLCount(), 40);
    EXPECT_EQ(GroupCaptions(fPage->frmVDStatus), (QStringList{"VD01 - VD07", "VD08 - VD14"}));
    EXPECT_FALSE(fPage->frmKLStatus->btnType->isVisibleTo(fPage->frmKLStatus));
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fPage->frmDateTime->lblDate->Caption(), QStringLiteral("06.05.2024"));
    EXPECT_EQ(fPage->frmDateTime->lblTime->Caption(), QStringLiteral("10:11:12"));
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// The automatic refresh's tick reads only while this relay's window is in front and its client has
// nothing pending.
TEST_F(KV610GYDPages, TheTickReadsOnlyForThisRelayInFrontWithNothingPending)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fPage->frmCntrl_BV_DI->show();
    ASSERT_TRUE(Idle());
    ExpectTickPollsOnlyInFrontWhenIdle(fInfo->DeviceName(), QStringLiteral("KV610-GHT"),
                                       [this] { fPage->OnAutoUpdate(); });
}

// Each button writes its register once with function 16: a relay FF 00 to go on and 00 00 to go off and
// nothing before its state is read; the breaker and disconnector buttons FF 00 while they show off (a
// disconnector state not read yet counts as off), 00 00 while on; the start and acknowledgement FF 00.
TEST_F(KV610GYDPages, TheRemoteControlWritesEachCommandAsItsButtonShows)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610GYD_frmTU* tu = TU();
    ASSERT_NE(tu, nullptr);
    EXPECT_EQ(tu->btnGroup->Items()->Count(), 40);
    EXPECT_EQ(tu->grpREL->Caption(), QStringLiteral("Разъеденитель:"));
    EXPECT_EQ(tu->btnRELGroup->Item(0)->Caption(), QStringLiteral("Откл."));
    EXPECT_EQ(tu->btnRELGroup->Item(1)->Caption(), QStringLiteral("Вкл."));
    EXPECT_FALSE(tu->imgQ->isVisibleTo(tu));
    EXPECT_TRUE(tu->grpQ->isVisibleTo(tu));

    // Reg: the register the press writes with Data (the relay keeps it); none: nothing written.
    const struct
    {
        const char* What;
        std::vector<TPatternEmul> Relay; // answered before the read
        std::function<void(TKV610GYD_frmTU*)> Press;
        const char* Reg;
        int Address;
        const char* Data;
    } cases[] = {
        {"relay 7 not read yet", {}, [](TKV610GYD_frmTU* t) { t->btnGroupButtonClicked(6); }, nullptr, 0, ""},
        {"disconnector off not read yet", {}, [](TKV610GYD_frmTU* t) { t->btnRELGroupButtonClicked(0); },
         "TU_REL_Off", 0x92D, "ff00"},
        {"relay 7 off", {{"TU_KL07", "0000"}}, [](TKV610GYD_frmTU* t) { t->btnGroupButtonClicked(6); }, "TU_KL07",
         0x906, "ff00"},
        {"relay 7 on", {{"TU_KL07", "0001"}}, [](TKV610GYD_frmTU* t) { t->btnGroupButtonClicked(6); }, "TU_KL07",
         0x906, "0000"},
        {"breaker off button", {{"TU_Q_Off", "0000"}}, [](TKV610GYD_frmTU* t) { t->btnQGroupButtonClicked(0); },
         "TU_Q_Off", 0x92A, "ff00"},
        {"breaker on button shown on", {{"TU_Q_On", "0001"}},
         [](TKV610GYD_frmTU* t) { t->btnQGroupButtonClicked(1); }, "TU_Q_On", 0x929, "0000"},
        {"disconnector on", {{"TU_REL_On", "0000"}}, [](TKV610GYD_frmTU* t) { t->btnRELGroupButtonClicked(1); },
         "TU_REL_On", 0x92C, "ff00"},
        {"disconnector off shown on", {{"TU_REL_Off", "0001"}},
         [](TKV610GYD_frmTU* t) { t->btnRELGroupButtonClicked(0); }, "TU_REL_Off", 0x92D, "0000"},
        {"oscillograph start", {{"TU_OscilStart", "0000"}}, [](TKV610GYD_frmTU* t) { t->btnOscilStart->Click(); },
         "TU_OscilStart", 0x928, "ff00"},
        {"acknowledgement", {}, [](TKV610GYD_frmTU* t) { t->btnKvit->Click(); }, "TU_Kvit", 0x92E, "ff00"},
    };
    bool read = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const TPatternEmul& e : c.Relay) SetEmul(QString::fromLatin1(e.Reg), e.Hex);
        if (!c.Relay.empty() || read) {
            tu->KVAutoUpdate();
            ASSERT_TRUE(Idle());
            read = true;
        }
        // A mark the write must replace.
        if (c.Reg) SetEmul(QString::fromLatin1(c.Reg), "5555");
        fWrites.clear();
        c.Press(tu);
        ASSERT_TRUE(Idle());
        if (!c.Reg) {
            EXPECT_TRUE(fWrites.isEmpty()) << qPrintable(fWrites.join(u','));
            continue;
        }
        EXPECT_EQ(fWrites, QStringList{QStringLiteral("16 %1").arg(c.Address, 0, 16)});
        EXPECT_EQ(Emul(QString::fromLatin1(c.Reg)), QByteArray(c.Data));
    }
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// A completed read sets the buttons, the breaker state from bits 5 and 6 of the position word (counted
// from its last byte), the start button and the recording time; the refresh asks for the relays, both
// breaker and both disconnector commands and the start, not the position word.
TEST_F(KV610GYDPages, AReadBackSetsTheButtonsTheBreakerStateAndTheRecordingTime)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610GYD_frmTU* tu = TU();
    ASSERT_NE(tu, nullptr);
    QStringList names;
    for (int n = 1; n <= 40; ++n) names << QStringLiteral("TU_KL%1").arg(n, 2, 10, QLatin1Char('0'));
    names << "TU_Q_On" << "TU_Q_Off" << "TU_REL_On" << "TU_REL_Off" << "TU_OscilStart";
    EXPECT_EQ(tu->AutoUpdateNames(), names);

    ASSERT_NO_FATAL_FAILURE(Relay({{"TU_KL03", "0001"}, {"TU_REL_On", "0001"}, {"TU_REL_Off", "0000"},
                                   {"TU_OscilStart", "0001"}, {"UST_OSC_TZAP", "05DC"}}));
    tu->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Image(tu->btnGroup, 2), 1);
    EXPECT_EQ(Image(tu->btnGroup, 3), 0);
    EXPECT_EQ(Image(tu->btnRELGroup, 1), 1);
    EXPECT_EQ(Image(tu->btnRELGroup, 0), 0);
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    EXPECT_EQ(tu->lblOscilInfo->Caption(), QStringLiteral("Tзаписи: 1.50 с"));
    ASSERT_NO_FATAL_FAILURE(Relay({{"TU_OscilStart", "0000"}}));
    tu->KVAutoUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(tu->btnOscilStart->Enabled());

    const struct
    {
        const char* Word;
        TQStatus State;
    } states[] = {{"0060", QNone}, {"0000", QNone}, {"0040", QOn}, {"0020", QOff}, {"6000", QNone}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.Word);
        ASSERT_NO_FATAL_FAILURE(Relay({{"STATUS_DI_33_44_RPO", s.Word}}));
        ASSERT_NO_FATAL_FAILURE(ReadTU({QStringLiteral("STATUS_DI_33_44_RPO")}));
        EXPECT_EQ(tu->QStatus(), s.State);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// The breaker-control inputs: eight rows top-down with their registers' captions, DI45 and KL41 lit as the
// relay answers; bit 6 of the additional flags marks DI46, bit 7 DI47 (from the first byte); the picture
// follows bit 5 and is loaded again only when that bit changes.
TEST_F(KV610GYDPages, TheBreakerControlInputsFollowTheAdditionalFlags)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TfrmCntrl_BV_DI* w = fPage->frmCntrl_BV_DI;
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(Idle());
    QList<TfrmCntrl_BV_DI::TRow> rows = w->Rows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Panel->Top() < b.Panel->Top(); });
    QStringList order, captions;
    for (const auto& r : rows) {
        order << r.Indicator->Name();
        captions << r.Label->Caption();
    }
    EXPECT_EQ(order, (QStringList{"DI45", "DI46", "DI47", "DI48", "DI49", "KL41", "KL42", "MeasAI"}));
    EXPECT_EQ(captions, (QStringList{"Состояние DI45", "Состояние DI46 (инверсия)", "Состояние DI47",
                                     "Состояние DI48", "Состояние DI49", "Состояние KL41", "Состояние KL42",
                                     "Исправность аналоговой части"}));
    EXPECT_TRUE(rows[0].Indicator->IOEnable());
    EXPECT_FALSE(rows[1].Indicator->IOEnable());
    EXPECT_TRUE(rows[5].Indicator->IOEnable());
    EXPECT_EQ(w->PicName(), QStringLiteral("Pic_BV_DI_1"));
    EXPECT_FALSE(w->img->Picture()->Empty());
    EXPECT_GE(w->pnlMain->Width(), w->pnlStatus->Width() + w->img->Picture()->Width());

    const struct
    {
        const char* Flags;
        bool DI46, DI47;
        const char* Pic;
        bool Reloaded;
    } cases[] = {{"6000", true, false, "Pic_BV_DI_1", false}, {"8000", false, true, "Pic_BV_DI_2", true},
                 {"2000", false, false, "Pic_BV_DI_1", true}, {"E000", true, true, "Pic_BV_DI_1", false},
                 {"0000", false, false, "Pic_BV_DI_2", true}};
    const QString mark = QStringLiteral(" (инверсия)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Flags);
        ASSERT_NO_FATAL_FAILURE(Relay({{"UST_ToAI_AddFags", c.Flags}}));
        const int loads = w->PicLoads();
        w->KVAutoUpdate();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(w->LabelOf(QStringLiteral("MEAS_DI46"))->Caption().endsWith(mark), c.DI46);
        EXPECT_EQ(w->LabelOf(QStringLiteral("MEAS_DI47"))->Caption().endsWith(mark), c.DI47);
        EXPECT_EQ(w->PicName(), QLatin1String(c.Pic));
        EXPECT_EQ(w->PicLoads() > loads, c.Reloaded);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << qPrintable(fErrors.join(u'\n'));
}

// The clock's write: the first register's address, three registers, six bytes, then the date and time.
TEST(KV610GYDClock, TheDateIsSentAfterTheFiveHeaderBytes)
{
    const QByteArray request =
        KV610Pattern::TfrmMeasurement::DateTimeRequest(0x0800, QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12)));
    EXPECT_EQ(request.toHex(' '), QByteArray("08 00 00 03 06 18 05 06 0a 0b 0c"));
}

} // namespace
