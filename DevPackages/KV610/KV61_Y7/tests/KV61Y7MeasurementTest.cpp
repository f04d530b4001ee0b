// The KV61-Y7 measurement tab and its windows, offscreen, on an emulated device.

#include "Y7Fixture.h"

#include "Exception.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TStrings.h"
#include "uFormDateTime.h"
#include "uKV61Y7_DevInfo.h"
#include "uKV61Y7_Info.h"
#include "uKV61Y7_frmMeasurement.h"
#include "uKV61Y7_frmStatus.h"
#include "uMBLetters.h"
#include "uTeleMeasurment.h"
#include "uProgSettings.h"
#include "uMDIWorkArea.h"
#include "ComCtrls.h"

#include <QTimer>
#include <memory>

namespace {

// Leaves starting the device to each test, unlike a fixture that does it in SetUp: a test can then
// change the model database between StartModel and the creation of the device object.
class KV61Y7Meas : public Y7Fixture
{
protected:
    void StartDevice()
    {
        // Stops here if the model did not start; the callers wrap StartDevice in the same way, as
        // a fatal failure ends only the function it occurs in.
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fDescriptor = std::make_unique<TKV61Y7_DevInfo>(true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        fInfo = qobject_cast<TKV61Y7_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
    }
    void TearDown() override
    {
        // The device object goes before its descriptor, and both before the base fixture's
        // TearDown.
        fObject.reset();
        fDescriptor.reset();
        Y7Fixture::TearDown();
    }
    // The window shown and read once.
    template <class T> bool ShowAndRead(T& Window)
    {
        Window.Init(fInfo);
        Window.show();
        Window.KVUpdate();
        // Reading runs in the background. The result is false if the run has not ended within
        // three seconds, and values may be checked only after true.
        return WaitUntil(3000, [&] { return !Window.DBLetter->RunActive(); });
    }
    // A row without a lamp counts as not lit.
    static bool Lit(KV61Y7::TfrmStatus& W, int Row) { return W.RowLamp(Row) && W.RowLamp(Row)->IOState() == 1; }

    std::unique_ptr<TKV61Y7_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    // Borrowed from fObject and valid only as long as that is.
    TKV61Y7_Info* fInfo = nullptr;
};

// The inputs' functions depend on settings, so each case sets five registers and opens a new
// window. The first case assigns every function, the second none.
TEST_F(KV61Y7Meas, TheInputWindowShowsWhatEachInputDoesAndTheBCDPosition)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    struct TCase
    {
        const char* TimeSet;
        const char* CntrlChanel;
        const char* DI67;
        const char* RPNMode;
        const char* DIKvit;
        QStringList DI05;
        bool DI67Names;
        bool DI08Shown;
        bool DI09Shown;
    };
    const QString empty = QStringLiteral("Не назначен");
    // An empty DI05 list stands for the two register captions, which can be read only from a
    // window that has been initialised.
    for (const TCase& c : {TCase{"0001", "0004", "0001", "0002", "0001", {}, true, true, true},
                           TCase{"0000", "0000", "0000", "0001", "0000", {empty}, false, false, false}}) {
        SCOPED_TRACE(c.TimeSet);
        // The emulated values are set before the window exists, as it is read only once.
        SetEmul("CONFIG_TimeSet", QByteArray::fromHex(c.TimeSet));
        SetEmul("CONFIG_CntrlChanel", QByteArray::fromHex(c.CntrlChanel));
        SetEmul("CONFIG_DI6DI7Work", QByteArray::fromHex(c.DI67));
        SetEmul("CONFIG_RPNMode", QByteArray::fromHex(c.RPNMode));
        SetEmul("CONFIG_DIKvit", QByteArray::fromHex(c.DIKvit));
        KV61Y7::TfrmDIStatus di;
        ASSERT_TRUE(ShowAndRead(di));
        ASSERT_EQ(di.RowCount(), 16);
        QStringList items;
        for (int i = 0; i < di.cbbDI05->Items()->Count(); ++i) items << di.cbbDI05->Items()->Strings(i);
        const QStringList expected = c.DI05.isEmpty() ? QStringList{di.Reg(QStringLiteral("CONFIG_TimeSet"))->Caption(),
                                                                    di.Reg(QStringLiteral("CONFIG_CntrlChanel"))->Caption()}
                                                      : c.DI05;
        EXPECT_EQ(items, expected);
        EXPECT_EQ(di.cbbDI05->ItemIndex(), 0);
        EXPECT_EQ(di.lblFunction[0]->Caption(), c.DI67Names ? QStringLiteral("DI 06") : empty);
        EXPECT_EQ(di.lblFunction[1]->Caption(), c.DI67Names ? QStringLiteral("DI 07") : empty);
        EXPECT_EQ(di.lblFunction[2]->Caption(),
                  c.DI08Shown ? di.Reg(QStringLiteral("CONFIG_RPNMode"))->Caption() : empty);
        EXPECT_EQ(di.lblFunction[3]->Caption(), c.DI09Shown ? di.Reg(QStringLiteral("CONFIG_DIKvit"))->Caption() : empty);
        // 2A 00: DI 10, 12 and 14.
        EXPECT_TRUE(Lit(di, 9) && Lit(di, 11) && Lit(di, 13));
        // Rows count from 0, so DI 10 is row 9 and bit 9 of the word.
        EXPECT_FALSE(Lit(di, 0) || Lit(di, 10) || Lit(di, 14));
        // The drive position is coded from bit 9 up: units 1, 2, 4, 8 in bits 9 to 12, tens from
        // bit 13. 2A 00 has bits 9, 11 and 13 set, which gives 1 + 4 + 10 = 15.
        EXPECT_EQ(di.lblBCD->Caption(), QStringLiteral("15"));
    }
    // Only bit 14 is set, the second bit of the tens, so the position is 20.
    SetEmul("MEAS_DI", QByteArray::fromHex("4000"));
    KV61Y7::TfrmDIStatus di;
    ASSERT_TRUE(ShowAndRead(di));
    EXPECT_EQ(di.lblBCD->Caption(), QStringLiteral("20"));
}

TEST_F(KV61Y7Meas, RelayAndLedWindowsLightTheirBits)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // Set before the windows open, because VD 17 takes its state from the input register and not
    // from a register of its own.
    SetEmul("MEAS_DI", QByteArray::fromHex("0008")); // bit 3: VD 17
    KV61Y7::TfrmKLStatus kl;
    ASSERT_TRUE(ShowAndRead(kl));
    ASSERT_EQ(kl.RowCount(), 8);
    EXPECT_EQ(kl.RowLabel(1)->Caption(), QStringLiteral("KL 02"));
    EXPECT_TRUE(Lit(kl, 1));
    EXPECT_FALSE(Lit(kl, 0));
    // KL 01 … 04 left, KL 05 … 08 right, four rows of 28.
    EXPECT_LT(kl.RowLamp(3)->Left(), kl.RowLamp(4)->Left());
    // The fifth relay starts the right column at the height of the first, so eight relays need
    // four rows: 4 * 28 + 2 = 114 in height.
    EXPECT_EQ(kl.RowLamp(4)->Top(), kl.RowLamp(0)->Top());
    EXPECT_EQ(kl.ClientWidth(), 500);
    EXPECT_EQ(kl.ClientHeight(), 4 * 28 + 2);

    KV61Y7::TfrmVDStatus vd;
    ASSERT_TRUE(ShowAndRead(vd));
    ASSERT_EQ(vd.RowCount(), 18);
    EXPECT_TRUE(Lit(vd, 0));
    EXPECT_FALSE(Lit(vd, 1));
    EXPECT_TRUE(Lit(vd, 16));
    EXPECT_FALSE(Lit(vd, 17));
    EXPECT_EQ(vd.RowLamp(16)->RegName(), QStringLiteral("MEAS_DI"));
    // Bit 2 is clear in 00 08, so VD 18 stays dark beside the lit VD 17.
    EXPECT_EQ(vd.RowLamp(17)->IOIndex(), 2);
    for (int n = 0; n < 18; ++n) {
        // Rows 0, 1, 2 and 7 are VD 01, VD 02, VD 03 and VD 08; the rest light red.
        const bool green = n == 0 || n == 1 || n == 2 || n == 7;
        EXPECT_EQ(vd.RowLamp(n)->OnResourceName(), green ? QStringLiteral("LedGreen") : QStringLiteral("LedRed")) << n;
    }
}

TEST_F(KV61Y7Meas, ConditionListsAndPositionShowTheDevicesState)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmCondition cond;
    ASSERT_TRUE(ShowAndRead(cond));
    EXPECT_EQ(cond.grp[0]->Caption(), QStringLiteral("События для квитирования"));
    EXPECT_EQ(cond.grp[1]->Caption(), QStringLiteral("Состояние блокировок"));
    EXPECT_EQ(cond.grp[2]->Caption(), QStringLiteral("Состояние устройства"));
    EXPECT_EQ(cond.lst[2]->Items()->ToStringList(),
              (QStringList{QStringLiteral("Питание в норме"), QStringLiteral("Связь с датчиком")}));
    // The emulated device reports no events and no blockings, and the lists stay empty instead of
    // showing a filler line.
    EXPECT_EQ(cond.lst[0]->Items()->Count(), 0);
    EXPECT_EQ(cond.lst[1]->Items()->Count(), 0);
    // Fewer than three parts keep the captions there are.
    cond.SetGroupCaptions(QStringLiteral("A|B"));
    EXPECT_EQ(cond.grp[1]->Caption(), QStringLiteral("B"));
    EXPECT_EQ(cond.grp[2]->Caption(), QStringLiteral("Состояние устройства"));

    KV61Y7::TfrmRPN rpn;
    ASSERT_TRUE(ShowAndRead(rpn));
    EXPECT_EQ(rpn.lblLogCaption->Caption(), QStringLiteral("Логическое положение"));
    EXPECT_EQ(rpn.lblLog->Caption(), QStringLiteral("7"));
    EXPECT_EQ(rpn.lblPhisCaption->Caption(), QStringLiteral("Физическое положение"));
    EXPECT_EQ(rpn.lblPhis->Caption(), QStringLiteral("7"));
}

// Follows the ratios through the page: the device object reads them, the pairs take them over as
// KT, and a pair multiplies its secondary reading by KT while primary values are chosen.
TEST_F(KV61Y7Meas, ThePageHoldsItsWindowsInButtonOrderWithThePairsAndTheClock)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmMeasurement page;
    page.Init(fInfo);
    page.resize(1200, 800);
    page.show();
    page.KVActive();
    const QList<TForm*> order = page.ButtonOrder();
    // Fatal, since the eight indexed checks below would run past a shorter list.
    ASSERT_EQ(order.size(), 8);
    EXPECT_EQ(order[0], page.frmTeleMeasurement.data());
    EXPECT_EQ(order[1], page.frmRPN.data());
    EXPECT_EQ(order[2], page.frmDIStatus.data());
    EXPECT_EQ(order[3], page.frmKLStatus.data());
    EXPECT_EQ(order[4], page.frmVDStatus.data());
    EXPECT_EQ(order[5], page.frmDateTime.data());
    EXPECT_EQ(order[6], page.frmTU.data());
    EXPECT_EQ(order[7], page.frmCondition.data());

    // The ratios arrive with the device object's read; KTN1 100 makes 100.00 V a primary 10.000 kV.
    fInfo->GetKTInfo();
    // The ratios have to be in before the tele-measurement window is updated, or the pairs would
    // not yet have the KT checked below.
    ASSERT_TRUE(WaitUntil(3000, [&] { return !fInfo->DBLetter->RunActive(); }));
    KV61Y7::TfrmTeleMeasurement& tele = *page.frmTeleMeasurement;
    ASSERT_EQ(tele.PairList.size(), 4);
    tele.show();
    tele.KVAutoUpdate();
    ASSERT_TRUE(WaitUntil(3000, [&] { return !tele.DBLetter->RunActive(); }));
    TfrmPair* u1 = tele.PairList[0];
    EXPECT_EQ(u1->KT, 100);
    // 100.00 V times 100 is 10000 V, shown in kilovolts as 10.000.
    EXPECT_EQ(u1->lblValue->Caption(), QStringLiteral("10.000"));
    EXPECT_EQ(u1->UnitPrim, QStringLiteral("кВ"));
    EXPECT_EQ(u1->UnitSecond, QStringLiteral("В"));
    EXPECT_EQ(tele.PairList[1]->UnitPrim, QStringLiteral("А"));
    EXPECT_EQ(u1->ValueText(100.0), QStringLiteral("10.000"));
    // With primary values off the ratio is not applied and the same 100.0 is shown in volts with
    // two decimals.
    u1->SetIsPrimaryValue(false);
    EXPECT_EQ(u1->ValueText(100.0), QStringLiteral("100.00"));
    // A ratio set to 120 and read again gives its pair KT 120.
    SetEmul("CONFIG_KTT2", QByteArray::fromHex("0078"));
    fInfo->GetKTInfo();
    // Waits for the effect itself: 00 78 is 120, and it must reach the fourth pair from the device
    // object's read, without the window being initialised again.
    ASSERT_TRUE(WaitUntil(3000, [&] { return tele.PairList[3]->KT == 120; }));

    TFormDateTime& clock = *page.frmDateTime;
    clock.show();
    clock.KVUpdate();
    // The date is invalid until the clock registers have been read, so its validity marks the end
    // of the read.
    ASSERT_TRUE(WaitUntil(3000, [&] { return clock.DevDate.isValid(); }));
    EXPECT_EQ(clock.lblDate->Caption(), QStringLiteral("01.01.2030"));
    EXPECT_EQ(clock.lblTime->Caption(), QStringLiteral("00:00:00.000"));
}

// The window captions and the remote-control buttons come from the model database in the program's language.
TEST_F(KV61Y7Meas, TheWindowTextsFollowTheProgramsLanguage)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // The language is global to the program. It is put back at the end, as later tests in the same
    // process compare Russian texts.
    const TLangInfo saved = ProgLanguage;
    struct TCase
    {
        const char* Lang;
        QStringList Captions; // tele-measurement, position, DI, KL, VD, remote control, condition
        const char* On;
        const char* Kvit;
        const char* BCD;
    };
    for (const TCase& c :
         {TCase{"Ru",
                {"Телеизмерения", "Положение РПН", "Состояние DI", "Состояние KL", "Состояние VD", "ТУ", "Состояние"},
                "Вкл.", "Квитировать", "Положение привода РПН\nпо BCD матрице:"},
          TCase{"En",
                {"Telemeasurements", "Tap position", "DI states", "KL states", "VD states", "Remote control",
                 "Condition"},
                "On", "Acknowledge", "Drive position\nby the BCD matrix:"}}) {
        SCOPED_TRACE(c.Lang);
        // Set before the page is made, because Init is where the windows fetch their texts.
        ProgLanguage.Ident = QString::fromLatin1(c.Lang);
        KV61Y7::TfrmMeasurement page;
        page.Init(fInfo);
        QStringList captions;
        // The windows have different types, so the list names TForm* to bring them to their common
        // base.
        for (TForm* f : std::initializer_list<TForm*>{page.frmTeleMeasurement, page.frmRPN, page.frmDIStatus,
                                                      page.frmKLStatus, page.frmVDStatus, page.frmTU, page.frmCondition})
            captions << f->Caption();
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(page.frmTU->btnKL[0]->Caption(), QString::fromUtf8(c.On));
        EXPECT_EQ(page.frmTU->btnKL[1]->Caption(), QString::fromUtf8(c.On));
        EXPECT_EQ(page.frmTU->btnKvit->Caption(), QString::fromUtf8(c.Kvit));
        // The label is looked up by its object name; renaming it makes this return null.
        EXPECT_EQ(page.frmDIStatus->findChild<TLabel*>(QStringLiteral("lblBCDCaption"))->Caption(),
                  QString::fromUtf8(c.BCD));
    }
    ProgLanguage = saved;
}

// Function 16's data for the clock: the register address, four registers in eight bytes, then the time.
TEST(KV61Y7Clock, TheBroadcastCarriesTheTimeToTheMillisecond)
{
    // The date and time use the byte layout of a journal record: 2031 becomes 1f, counted from
    // 2000, and 450 ms takes the last two bytes, 01 c2.
    const QDateTime t(QDate(2031, 3, 5), QTime(10, 20, 30, 450));
    EXPECT_EQ(KV61Y7::TfrmMeasurement::ClockWriteData(0x110, t).toHex(' '),
              QByteArray("01 10 00 04 08 1f 03 05 0a 14 1e 01 c2"));
}

TEST_F(KV61Y7Meas, AUnitTextOfOnePartStopsThePage)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // All three languages are changed, so the outcome does not depend on the one the program is
    // set to. The unit text needs more than one part, and a single part has no entry for the other
    // unit.
    KV61Y7_ModBusMap->DBCon->ExecSQL(
        QStringLiteral("UPDATE Language SET Ru = 'кВ', En = 'kV', Ua = 'кВ' WHERE FormName = 'TfrmMeasurement' AND ElementName = 'VUnits'"));
    KV61Y7::TfrmTeleMeasurement tele;
    try {
        // The text is read during Init, so a bad one stops the window there and not later at the
        // first value.
        tele.Init(fInfo);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lang unit error"));
    }
}

} // namespace

namespace {

TEST_F(KV61Y7Meas, StoredReplacementsRenameTheRelayAndInputRowsWhileSwitchedOn)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // Tabs give the depth: a root, one node for each kind of row, and in it the text to find and
    // its replacement. KL and DI have a node, VD has none.
    KV61Y7_ModBusMap->SetStorageStrValue(QStringLiteral("GlobalOptions\\Replacements"),
                                         QStringLiteral("Replacements\n\tKL\n\t\tSubText = KL 01\n\t\tReplace = Прибавить\n"
                                                        "\tDI\n\t\tSubText = DI 09\n\t\tReplace = Квитирование\n"));
    // The second pass leaves the replacements stored and only turns the switch off, so the
    // original names must return.
    for (int on : {1, 0}) {
        SCOPED_TRACE(on);
        KV61Y7_ModBusMap->SetStorageIntValue(QStringLiteral("GlobalOptions\\DoReplace"), on);
        KV61Y7::TfrmKLStatus kl;
        KV61Y7::TfrmTU tu;
        KV61Y7::TfrmDIStatus di;
        KV61Y7::TfrmVDStatus vd;
        // The windows are made after the switch is set and build their row captions in Init, so no
        // device read is needed here.
        kl.Init(fInfo);
        tu.Init(fInfo);
        di.Init(fInfo);
        vd.Init(fInfo);
        EXPECT_EQ(kl.RowLabel(0)->Caption(), on ? QStringLiteral("Прибавить") : QStringLiteral("KL 01"));
        EXPECT_EQ(kl.RowLabel(1)->Caption(), QStringLiteral("KL 02"));
        // The remote-control window applies the KL entry as well, so a relay has the same name in
        // both windows.
        EXPECT_EQ(tu.RowLabel(0)->Caption(), on ? QStringLiteral("Прибавить") : QStringLiteral("KL 01"));
        EXPECT_EQ(di.RowLabel(8)->Caption(), on ? QStringLiteral("Квитирование") : QStringLiteral("DI 09"));
        // No replacement is stored for the LED rows, so they keep their names in both passes.
        EXPECT_EQ(vd.RowLabel(0)->Caption(), QStringLiteral("VD 01"));
    }
}

} // namespace

namespace {

// Two conditions are tested apart: the timer needs an active page with the button down, and a tick
// reads only if a device window is in front.
TEST_F(KV61Y7Meas, TheAutoUpdateRunsOnlyWhileThePageIsActiveWithAutoDownAndReadsOnlyForTheFrontWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmMeasurement page;
    page.Init(fInfo);
    page.show();
    TfrmMDIWithBtn* mdi = page.findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    for (bool down : {true, false}) {
        SCOPED_TRACE(down);
        // The press sets the program's one switch, which the activation then shows.
        mdi->btnAutoUpdate->SetDown(down);
        mdi->btnAutoUpdate->Click();
        page.KVActive();
        EXPECT_EQ(mdi->tmrAutoUpdate->isActive(), down);
        page.KVDeActive();
        // Leaving the page stops the timer even though the button is still down in the first pass.
        EXPECT_FALSE(mdi->tmrAutoUpdate->isActive());
    }
    // No device window in front: a tick reads nothing, so KL 02 keeps the state the activation read.
    KV61Y7::TfrmKLStatus& kl = *page.frmKLStatus;
    // The activation's own read must be finished first. Otherwise it could pick up the value
    // changed below and look like a read by the tick.
    ASSERT_TRUE(WaitUntil(3000, [&] { return kl.RowLamp(1)->IOState() == 1; }));
    SetEmul("MEAS_KL", QByteArray::fromHex("0000"));
    // The tick is called directly, as the last pass left the timer off.
    page.OnAutoUpdate();
    WaitUntil(200, [] { return false; });
    EXPECT_EQ(kl.RowLamp(1)->IOState(), 1);
    // The counterpart to the check above: an explicit update does fetch the new value, so the lamp
    // stayed lit only because the tick did not read.
    kl.KVUpdate();
    EXPECT_TRUE(WaitUntil(3000, [&] { return kl.RowLamp(1)->IOState() == 0; }));
}

} // namespace

namespace {

// A register absent from the model must not prevent the page from being built; the error is raised
// only when ApplyKT needs the ratio.
TEST_F(KV61Y7Meas, AModelWithoutARatioRegisterBuildsThePageAndRaisesWhenTheRatiosAreApplied)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // Both tables are cleared of the register, and before the device object is created, which is
    // when its register list is made up. FindReg then confirms that it is gone.
    KV61Y7_ModBusMap->DBCon->ExecSQL(QStringLiteral("DELETE FROM RegData WHERE RegName = 'CONFIG_KTT2'"));
    KV61Y7_ModBusMap->DBCon->ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'CONFIG_KTT2'"));
    fDescriptor = std::make_unique<TKV61Y7_DevInfo>(true);
    fObject.reset(fDescriptor->CreateDevInfo(1));
    fInfo = qobject_cast<TKV61Y7_Info*>(fObject.get());
    ASSERT_NE(fInfo, nullptr);
    ASSERT_EQ(fInfo->FindReg(QStringLiteral("CONFIG_KTT2")), nullptr);
    KV61Y7::TfrmTeleMeasurement tele;
    ASSERT_NO_THROW(tele.Init(fInfo));
    try {
        tele.ApplyKT();
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The blank at the end belongs to the message.
        EXPECT_EQ(e.Message(), QStringLiteral("KT Reg not in regs list. "));
    }
}

} // namespace

namespace {

// Clicks both relay buttons and the acknowledge button, then checks two effects: no password
// object was created, and the stored command value is unchanged.
TEST_F(KV61Y7Meas, InEmulationTheCommandsAskNothingAndWriteNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmTU tu;
    tu.Init(fInfo);
    for (TButton* b : {tu.btnKL[0], tu.btnKL[1], tu.btnKvit}) b->Click();
    // Leaves 200 ms for a delayed write or prompt to show itself before the checks.
    WaitUntil(200, [] { return false; });
    EXPECT_EQ(fInfo->KVPassword, nullptr);
    // Reads the emulated data from the database itself, where a command carried out in emulation
    // would leave its mark; for the first relay it must still be two zero bytes.
    EXPECT_EQ(KV61Y7_ModBusMap->DBCon
                  ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = 'TU_KL1'"), {})
                  .toByteArray()
                  .toHex(),
              QByteArray("0000"));
}

} // namespace
