// The KV610-LNb measurement tab's own windows on an emulated relay over the shipped model database: the
// remote control (states, breaker picture, commands), the phasor chart and the device clock.

#include "PatternAppointFixture.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "Buttons.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "QtPrinters.h"
#include "TestWait.h"
#include "uFormDateTime.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmVDStatus.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uRoundChart.h"

#include <QDir>
#include <algorithm>
#include <memory>

namespace {

using namespace KV610Pattern;

class KV610LNbMeasurementPage : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    void TearDown() override
    {
        fPage.reset();
        TPatternRelayFixture::TearDown();
    }
    // The emulated relay over a copy of the shipped model database, ModelSql run on it first; the page
    // created, bound and activated as the window does.
    void StartPage(const QString& ModelSql = {})
    {
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        const QString model = PatternModelCopy(fProg.path(), QStringLiteral("KV610_LNb.db"));
        if (!ModelSql.isEmpty()) {
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + model);
            con.Open();
            con.ExecSQL(ModelSql);
        }
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
        fPage = std::make_unique<TfrmMeasurement>();
        fPage->resize(1000, 700);
        fPage->Init(fInfo);
        fPage->FirstActive();
        ASSERT_TRUE(fPage->frmTU && fPage->frmChart && fPage->frmDateTime);
        // Commands are not kept by the emulation: the client's writes are what counts.
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t Func, std::uint32_t Start,
                                        const TBytes& Values, TLetterOwner) {
            fWrites << QStringLiteral("%1 %2 %3").arg(Func).arg(Start).arg(QString::fromLatin1(Values.toHex()));
        };
    }
    // A read of the remote-control window's states, applied.
    void ReadTU()
    {
        fPage->frmTU->KVUpdate();
        ASSERT_TRUE(Idle());
    }
    int RelayImage(int Number) const
    {
        TGrpButtonItem* item = fPage->frmTU->btnGroup->Item(Number - 1);
        return item ? item->ImageIndex() : -2;
    }
    QString Leaf(const char* Caption) const
    {
        TAdvTreeViewNode* node = fPage->frmChart->NodeByText(QString::fromUtf8(Caption));
        return node ? node->Text(1) : QStringLiteral("<none>");
    }
    bool HasUArrow(const QString& Caption) const
    {
        return fPage->frmChart->frmRoundChart->sUArrow.IndexOf(Caption) >= 0;
    }

    std::unique_ptr<TfrmMeasurement> fPage;
    QStringList fWrites; // "function address data"
};

// Relay commands follow the state last shown and need one; the breaker, acknowledgement and
// oscillograph commands write FF 00 to their registers.
TEST_F(KV610LNbMeasurementPage, TheRemoteControlWritesOneRegisterACommandFromTheStateShown)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610LNb_frmTU* tu = fPage->frmTU;
    EXPECT_EQ(tu->KLCount(), 40);
    EXPECT_EQ(tu->KLColumns(), 5);
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    // Before the first read a relay button has no state: nothing is written.
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(fWrites.isEmpty()) << qPrintable(fWrites.join(u','));

    ASSERT_NO_FATAL_FAILURE(ReadTU());
    EXPECT_EQ(RelayImage(7), 1);
    EXPECT_EQ(RelayImage(8), 0);
    EXPECT_EQ(tu->QImgResName(), QStringLiteral("ImgMesQOn"));
    EXPECT_TRUE(tu->btnOscilStart->Enabled());
    EXPECT_EQ(tu->lblOscilInfo->Caption(), QStringLiteral("Tзаписи: 1.00 с"));

    tu->btnGroupButtonClicked(6);
    tu->btnGroupButtonClicked(7);
    tu->btnQGroupButtonClicked(0);
    tu->btnKvit->Click();
    tu->btnOscilStart->Click();
    ASSERT_TRUE(Idle());
    // TU_KL07 and TU_KL08 at 6 and 7, TU_Q_Off 41, TU_Kvit 42, TU_OscilStart 43.
    EXPECT_EQ(fWrites, (QStringList{"5 6 0000", "5 7 ff00", "5 41 ff00", "5 42 ff00", "5 43 ff00"}));
}

// The breaker position from bits 5 and 6 of the last byte; "Запись" waits while a start is pending (an
// emulated coil is on with bit 0 of its first byte set).
TEST_F(KV610LNbMeasurementPage, TheBreakerPictureAndTheRecordButtonFollowTheirRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610LNb_frmTU* tu = fPage->frmTU;
    const struct
    {
        const char* Position;
        const char* OscilStart;
        const char* Picture;
        bool Record;
    } cases[] = {{"0060", "FF00", "ImgMesQNone", false}, {"0040", "0000", "ImgMesQOn", true},
                 {"0020", "0200", "ImgMesQOff", true},   {"0000", "0100", "ImgMesQNone", false},
                 {"2040", "0000", "ImgMesQOn", true}};
    for (const auto& c : cases) {
        SetEmul(QStringLiteral("STATUS_DI_33_44_RPO"), c.Position);
        SetEmul(QStringLiteral("TU_OscilStart"), c.OscilStart);
        ASSERT_NO_FATAL_FAILURE(ReadTU());
        EXPECT_EQ(tu->QImgResName(), QString::fromLatin1(c.Picture)) << c.Position;
        EXPECT_EQ(tu->btnOscilStart->Enabled(), c.Record) << c.OscilStart;
    }
}

// A position register that is not binary leaves the picture; a relay channel without a button stops the
// read's application there.
TEST_F(KV610LNbMeasurementPage, AMapWithAWrongTypeOrChannelLeavesWhatItCannotShow)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(QStringLiteral(
        "UPDATE AddressMap SET ValueType = 'num', TypeName = 'tnMeas' WHERE Name = 'STATUS_DI_33_44_RPO';"
        "UPDATE AddressMap SET ChanelIndex = 41 WHERE Name = 'TU_KL40';")));
    TKV610LNb_frmTU* tu = fPage->frmTU;
    EXPECT_THROW(tu->DBLetterReadAllRegs(tu->DBLetter), Exception);
    try {
        tu->DBLetterReadAllRegs(tu->DBLetter);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("KL с таким номером нет. (41)"));
    }
    SetApplicationExceptionHandler([](const Exception&) {});
    ASSERT_NO_FATAL_FAILURE(ReadTU());
    SetApplicationExceptionHandler(nullptr);
    // The relays before the 40th were applied, the breaker and oscillograph registers after it not.
    EXPECT_EQ(RelayImage(7), 1);
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    EXPECT_EQ(tu->QImgResName(), QStringLiteral("ImgMesQNone"));
}

// Fourteen phasors under I, U and Z; 3U0 has no angle register of its own: no angle, no arrow.
TEST_F(KV610LNbMeasurementPage, TheChartShowsThePhasorsAnd3UoWithoutAnAngle)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TfrmChart* chart = fPage->frmChart;
    int leaves = 0;
    chart->TreeNodeEnum([&](TAdvTreeViewNode* Node) { leaves += Node->Count() == 0 ? 1 : 0; });
    EXPECT_EQ(leaves, 14);
    EXPECT_FALSE(chart->frmRoundChart->btnResetU->Visible());
    chart->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Leaf("Ia"), QStringLiteral("1.00 < 0"));
    EXPECT_EQ(Leaf("Ub"), QStringLiteral("57.70 < 240"));
    EXPECT_EQ(Leaf("Zp 0p"), QStringLiteral("20.00 < -"));
    EXPECT_EQ(Leaf("3Uo изм."), QStringLiteral("0.30 < 200"));
    EXPECT_EQ(Leaf("3Uo"), QStringLiteral("0.50 < -"));
    EXPECT_FALSE(HasUArrow(QStringLiteral("3Uo")));
    EXPECT_TRUE(HasUArrow(QStringLiteral("Ua")));
}

// A model database with an angle register for 3U0: the phasor takes it and is drawn.
TEST_F(KV610LNbMeasurementPage, A3UoAngleRegisterInTheModelIsShownAndDrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(QStringLiteral(
        "INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, "
        "Ru, En, Ua) VALUES ('MEAS_3U0_i_Angle', 524, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол 3U0', 'Angle 3U0', "
        "'Кут 3U0');"
        "INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410) "
        "VALUES ('MEAS_3U0_i_Angle', X'0000001E', 1, NULL, 0, 0);")));
    fPage->frmChart->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Leaf("3Uo"), QStringLiteral("0.50 < 30"));
    EXPECT_TRUE(HasUArrow(QStringLiteral("3Uo")));
}

// The clock shows the relay's date and time; a write is one request of function 0x47 over a serial
// line, and an emulated relay is only read again.
TEST_F(KV610LNbMeasurementPage, TheClockShowsTheRelaysTimeAndWritesItAsOneRequest)
{
    EXPECT_EQ(TfrmMeasurement::DateTimeRequest(40, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))).toHex(' '),
              "00 28 00 03 06 18 03 05 0a 14 1e");
    EXPECT_EQ(TfrmMeasurement::DateTimeRequest(0x1234, QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))).size(), 11);

    ASSERT_NO_FATAL_FAILURE(StartPage());
    TFormDateTime* clock = fPage->frmDateTime;
    fPage->show();
    clock->show(); // a shown clock reads
    ASSERT_TRUE(Idle());
    EXPECT_EQ(clock->lblDate->Caption(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:20:30"));
    SetEmul(QStringLiteral("Meas_DateTime_MinSec"), "151F");
    clock->btnSave->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:21:31"));
    EXPECT_EQ(Emul(QStringLiteral("Meas_DateTime_YearMonth")), "1803");
}

} // namespace

namespace {

// The input window's refresh lists what acts on each input from the device's assignments (the lists are
// hidden in this window, but filled).
TEST_F(KV610LNbMeasurementPage, TheInputWindowFillsItsTilesListsFromTheAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    // The type code (44 inputs) comes with the identity registers, as the window reads them.
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->DICount() == 44; }));
    TKV610LNb_DIStatus* di = fPage->frmDIStatus;
    di->Init(fInfo);
    fPage->show();
    di->show();
    ASSERT_TRUE(Idle());
    auto first = [&](int Input) {
        TfrmMeasIOChanel* tile = di->Chanel(Input);
        TComboBox* cbb = tile ? tile->ChannelComboBox() : nullptr;
        return cbb && cbb->Items()->Count() > 0 ? cbb->Items()->Get(0) : QString();
    };
    di->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return !first(1).isEmpty() && fInfo->Client->CountPendingTransactions() == 0; }));
    EXPECT_EQ(first(1), QStringLiteral("Пуск осцилографа"));
    EXPECT_EQ(first(2), QStringLiteral("Нет назначений"));
}

} // namespace

namespace {

// The relay window's "Назначения" menu: physical checked at first, choosing one unchecks the other.
TEST_F(KV610LNbMeasurementPage, TheRelayWindowChoosesPhysicalOrLogicalAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610LNb_frmKLStatus* kl = fPage->frmKLStatus;
    EXPECT_EQ(kl->btnType->Caption(), QStringLiteral("Назначения"));
    EXPECT_GT(kl->btnType->Left(), kl->btnView->Left());
    EXPECT_TRUE(kl->pmPhis->Checked());
    EXPECT_FALSE(kl->pmLogic->Checked());
    kl->pmLogic->Click();
    EXPECT_FALSE(kl->pmPhis->Checked());
    EXPECT_TRUE(kl->pmLogic->Checked());
    kl->pmPhis->Click();
    EXPECT_TRUE(kl->pmPhis->Checked());
    EXPECT_FALSE(kl->pmLogic->Checked());
}

} // namespace

namespace {

// The status windows' groups follow the type code's input and relay digits; the LEDs always have two
// groups of eight.
TEST_F(KV610LNbMeasurementPage, TheStatusGroupsFollowTheSpecification)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    auto captions = [](QWidget* Window) {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) { return a->Left() < b->Left(); });
        QStringList out;
        for (TGroupBox* b : boxes) out << b->Caption();
        return out;
    };
    const struct
    {
        const char* Spec;
        QStringList DI, KL;
    } cases[] = {
        {"12441100", {"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"},
         {"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}},
        {"12431100", {"DI01 - DI11", "DI12 - DI22", "DI23 - DI33"},
         {"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}},
        {"12X41100", {"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"}, {}},
        {"12451100", {}, {"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}},
    };
    for (const auto& c : cases) {
        fInfo->SetVirtualSpec(QString::fromLatin1(c.Spec)); // a letter other than a digit counts as 0
        ASSERT_TRUE(Idle());
        auto di = std::make_unique<TKV610LNb_DIStatus>();
        di->Init(fInfo);
        auto kl = std::make_unique<TKV610LNb_frmKLStatus>();
        kl->Init(fInfo);
        EXPECT_EQ(captions(di.get()), c.DI) << c.Spec;
        EXPECT_EQ(captions(kl.get()), c.KL) << c.Spec;
    }
    TKV610LNb_frmVDStatus* vd = fPage->frmVDStatus;
    fPage->show();
    vd->show(); // its groups come at the first showing
    ASSERT_TRUE(SpinUntil([&] { return captions(vd).size() == 2; }));
    EXPECT_EQ(captions(vd), (QStringList{"VD01 - VD08", "VD09 - VD16"}));
}

} // namespace
