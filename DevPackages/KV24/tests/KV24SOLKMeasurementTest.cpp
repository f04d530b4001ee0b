// The KV24-SOLK measurement page and event log without a program window: the state tables' rules, the
// event record's short form and number, the relay clock's bytes, and the windows over an emulated device
// of the shipped model database.

#include "KV24Fixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "Log/ufrmKV24_SOLK_Log.h"
#include "Measurement/uKV24SOLK_ChanelWindows.h"
#include "Measurement/uKV24SOLK_CtrlStatus.h"
#include "Measurement/uKV24SOLK_frmTU.h"
#include "Measurement/uKV24_SOLK_frmMeasurement.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uFormDateTime.h"
#include "uKV24_Common.h"
#include "uKV24_DevClock.h"
#include "uKV24_SOLK_Info.h"
#include "uKV24_SOLK_ModBusMap.h"
#include "uKVPassword.h"
#include "uMDIWorkArea.h"
#include "uProgSettings.h"
#include "uStatusQueue.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------------------------------
// State rules

QStringList Decode(const QString& Rules, std::uint32_t Value, QString* Error = nullptr)
{
    // Gives the decoded rows as "index:name=text". When a rule raises, the rows given before it
    // are still returned and the message goes to Error, so a test can check both.
    TStringList text;
    text.SetText(Rules);
    TQueryList list;
    list.ImportFromStrings(text, QString(), true);
    QStringList rows;
    try {
        KV24::DecodeCtrlStates(list, Value, [&](const QString& Name, const QString& Text, int Index) {
            // The name and the text are put in by one call, so a percent sign in the name cannot
            // be taken for a place marker.
            rows << QStringLiteral("%1:%2=%3").arg(Index).arg(Name, Text);
        });
    } catch (const Exception& e) {
        if (Error) *Error = e.Message();
    }
    return rows;
}

// Bit 2 has no entry, so the third row, with index 2, reads bit 3: the index counts rows, not
// bits.
const QString cKvit = QStringLiteral("[Options]\nRanges=Kvit\n[BitValues_Kvit]\n0=Срабатывание АВР1\n1=Срабатывание "
                                     "АВР2\n3=Неисправность\n[ErrorNames_Kvit]\n0=Нет\n1=Требует квитирования\n");
// The entry "0,1" reads two bits as one number from 0 to 3, while the Mode group reads bit 4
// alone. The row index runs on from one group to the next.
const QString cCommon = QStringLiteral("[Options]\nRanges=State,Mode\n[BitValues_State]\n0,1=Состояние "
                                       "схемы\n[ErrorNames_State]\n0=Исходное\n1=Готовность\n2=Пуск\n3=Работа\n"
                                       "[BitValues_Mode]\n4=Режим\n[ErrorNames_Mode]\n0=Автоматический\n1=Ручной\n");

TEST(KV24SOLKStateRules, RegistersDecodeByTheirRules)
{
    // The value 0x13 is 1 0011 in binary: bits 0 and 1 give 3, the text "Работа", and bit 4 gives
    // 1, "Ручной". The bytes 08 00 give the number 8, because the first byte is the lowest, and so
    // set bit 3.
    const struct
    {
        const char* Case;
        QString Rules;
        std::uint32_t Value;
        QStringList Rows;
    } cases[] = {
        {"acknowledgement, bit 3",
         cKvit,
         KV24::StateRegValue(TBytes::fromHex("0800")),
         {"0:Срабатывание АВР1=Нет", "1:Срабатывание АВР2=Нет", "2:Неисправность=Требует квитирования"}},
        {"two bits read together, then one", cCommon, 2, {"0:Состояние схемы=Пуск", "1:Режим=Автоматический"}},
        {"both groups set", cCommon, 0x13, {"0:Состояние схемы=Работа", "1:Режим=Ручной"}},
        {"bytes 00 01 are 256", QStringLiteral("[Options]\nRanges=A\n[BitValues_A]\n8=P\n[ErrorNames_A]\n0=off\n1=on"),
         KV24::StateRegValue(TBytes::fromHex("0001")), {"0:P=on"}},
        {"a bit beyond 31 reads 0", QStringLiteral("[Options]\nRanges=A\n[BitValues_A]\n40=P\n[ErrorNames_A]\n0=off\n1=on"),
         0xFFFFFFFF, {"0:P=off"}},
        {"a value without text", QStringLiteral("[Options]\nRanges=A\n[BitValues_A]\n0,1=P\n[ErrorNames_A]\n0=a\n1=b\n2=c"),
         3, {"0:P="}},
        {"no options", QStringLiteral("[BitValues_A]\n0=P\n[ErrorNames_A]\n0=off\n1=on"), 1, {}},
        {"a group without its value names is skipped",
         QStringLiteral("[Options]\nRanges=A,B\n[BitValues_A]\n0=P\n[BitValues_B]\n0=Q\n[ErrorNames_B]\n0=off\n1=on"),
         1, {"0:Q=on"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.Rules, c.Value), c.Rows) << c.Case;

    // A bit entry that is no number raises after the rows before it were given.
    QString error;
    // The entry x follows a valid one, which shows that decoding gives its rows as it goes and
    // does not check the rules beforehand.
    EXPECT_EQ(Decode(QStringLiteral("[Options]\nRanges=A\n[BitValues_A]\n0=P\nx=Q\n[ErrorNames_A]\n0=off\n1=on"), 1,
                     &error),
              (QStringList{"0:P=on"}));
    EXPECT_FALSE(error.isEmpty());

    // The register value: four bytes at most, the first the lowest; missing bytes are 0.
    EXPECT_EQ(KV24::StateRegValue(TBytes::fromHex("02000000")), 2u);
    // The fifth byte is left out, and the first becomes the lowest: 01 02 03 04 reads as
    // 0x04030201.
    EXPECT_EQ(KV24::StateRegValue(TBytes::fromHex("0102030405")), 0x04030201u);
    EXPECT_EQ(KV24::StateRegValue(TBytes()), 0u);
}

// ---------------------------------------------------------------------------------------------------
// Event record and relay clock

TEST(KV24SOLKEventLog, ShortRecordsGetEmptyStateWordsAndTheNumberComesFromTheBytes)
{
    // A whole record of 20 bytes: the size (0x14), a spare byte, the number in bytes 2 and 3,
    // seven bytes of time, the code, and four state words from byte 12 on.
    const TBytes full = TBytes::fromHex("14000001" "1803050A141E00" "01" "0005000200020010");
    const struct
    {
        int Size;
        const char* StateWords;
    } cases[] = {{12, "FFFFFFFFFFFFFFFF"}, {20, "0005000200020010"}, {25, "0005000200020010"}, {16, "FFFFFFFF00020010"}};
    // Byte 0 decides how much is blanked from byte 12 on: size 12 fills 20 - 12 = 8 bytes with FF,
    // size 16 fills four and keeps the rest, and sizes of 20 and more change nothing.
    for (const auto& c : cases) {
        TBytes rec = full;
        rec[0] = char(c.Size);
        KV24::FillShortEventRecord(rec);
        EXPECT_EQ(rec.mid(12).toHex().toUpper(), QByteArray(c.StateWords)) << c.Size;
        // The first twelve bytes must stay as they were, apart from the size that the test itself
        // put in.
        EXPECT_EQ(rec.left(12), full.left(12).replace(0, 1, TBytes(1, char(c.Size)))) << c.Size;
    }
    // A record cut short is never written past its end.
    TBytes cut = TBytes::fromHex("0C000001");
    KV24::FillShortEventRecord(cut);
    EXPECT_EQ(cut.size(), 4);

    int count = 0;
    // Bytes 2 and 3 are read high byte first: 01 2C is 300. With only two bytes there is no
    // number, and the call answers false.
    ASSERT_TRUE(KV24::EventRecordCount(TBytes::fromHex("1400012C"), count));
    EXPECT_EQ(count, 300);
    EXPECT_FALSE(KV24::EventRecordCount(TBytes::fromHex("1400"), count));

    TfrmKV24_SOLK_LogEventTable page;
    // With a record size of 20 only a chunk of 25 bytes is accepted, which is five more than the
    // record. The length 45, room for two records and the five bytes, is refused.
    for (int length : {24, 25, 26, 45})
        EXPECT_EQ(page.VerifyChunkSize(length, TBytes(), 20), length == 25) << length;
    EXPECT_EQ(page.GetStructurName(), "EVItem");
    EXPECT_EQ(page.BinDataSectionKey(), "BinData\\LogEvents");
    // Records in the order of their numbers (bytes 2 and 3).
    const auto compare = page.GetRecordComparer();
    // Byte 1 is FF in the smaller record on purpose: comparing whole records byte by byte would
    // give the opposite order. The pair 0x0200 and 0x01FF shows that the high byte counts first.
    EXPECT_LT(compare(TBytes::fromHex("14FF0001"), TBytes::fromHex("14000100")), 0);
    EXPECT_GT(compare(TBytes::fromHex("14000200"), TBytes::fromHex("14FF01FF")), 0);
}

TEST(KV24DevClock, TheClockWordsBothWays)
{
    // Each part is one byte, the year counted from 2000: 24, 3, 5, 10, 20 and 30 are 18 03 05 0A
    // 14 1E in hex. The last word is zero.
    EXPECT_EQ(KV24::TDevClock::WriteBytes(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))).toHex().toUpper(),
              "1803050A141E0000");
    TUpdDateTimeFrame frame;
    // The frame must start without registers, so that the first reading finds none and the loop
    // below supplies them.
    frame.DBAutoFill->RegNameList()->Clear();
    // Without the registers the date stays.
    frame.DevDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    // A failed reading answers false and must not touch the date already shown.
    EXPECT_FALSE(KV24::TDevClock::Read(&frame));
    EXPECT_EQ(frame.DevDate.date(), QDate(2000, 1, 1));
    const QStringList names = KV24::TDevClock::RegNames();
    const char* const words[] = {"1803", "050A", "141E"};
    for (int i = 0; i < 3; ++i) {
        TMBReg* reg = frame.DBLetter->Regs()->Add();
        reg->SetName(names[i]);
        reg->SetDataAr(TBytes::fromHex(words[i]));
    }
    // Reads back the three words that hold the same moment as the written bytes above, so the two
    // directions are shown to agree.
    ASSERT_TRUE(KV24::TDevClock::Read(&frame));
    EXPECT_EQ(frame.DevDate.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), "05.03.2024 10:20:30");
}

// ---------------------------------------------------------------------------------------------------
// Windows over an emulated device of the shipped model

class KV24SOLKWindows : public KV24Program
{
protected:
    // The base set-up comes first because it makes the program folder and DevMap/KV24, into which
    // the second model database is copied.
    void SetUp() override
    {
        KV24Program::SetUp();
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV24/KV24_SOLK.db", "DevMap/KV24/KV24_SOLK.db");
    }
    // The device object goes before the map, to which it was given a plain pointer. The language
    // is a global that one test changes, so it is put back for the tests after it.
    void TearDown() override
    {
        fSolk.reset();
        fSolkMap.reset();
        ProgLanguage = fLanguage;
        KV24Program::TearDown();
    }
    // Builds an emulated device 402 and has to be called before the other helpers, which use fSolk
    // and fSolkMap unchecked. The fixture keeps the object; the caller gets a plain pointer.
    TKV24_SOLK_Info* MakeSOLK(const QString& Sql = QString())
    {
        // The script has to run before the map is made, so that the map finds the changed data; it
        // changes only this test's copy of the database.
        if (!Sql.isEmpty()) Run(ProgFile("DevMap/KV24/KV24_SOLK.db"), Sql);
        Start();
        SetDeviceID(402);
        fSolkMap = KV61_ModBusMapClass<TKV24_SOLK_ModBusMap>()();
        fSolk = std::make_unique<TKV24_SOLK_Info>();
        fSolk->SetEmul(true);
        fSolk->AssignModBusMap(fSolkMap.get());
        KV24::CreatePasswords(*fSolk);
        return fSolk.get();
    }
    // Makes a status window of the type W on the client and database of the fixture's device. The
    // test owns it and has to drop it before TearDown deletes the device.
    template <class W> std::unique_ptr<W> Channels()
    {
        auto w = std::make_unique<W>();
        w->Init(fSolk->Client, fSolkMap->ti, fSolkMap->DBCon);
        return w;
    }
    static QStringList Rows(TKV24SOLK_CtrlStatus* View)
    {
        QStringList rows;
        // Row 0 holds the column titles, so the data starts at 1 and a table without data gives an
        // empty list.
        for (int i = 1; i < View->vleStates->RowCount(); ++i)
            rows << View->vleStates->Keys(i) + u'=' + View->vleStates->Values(View->vleStates->Keys(i));
        return rows;
    }
    QByteArray Emulated(const QString& RegName) const
    {
        // Reads the stored bytes from the database instead of the window's register, so a test
        // sees whether a command has really arrived at the emulated device.
        return fSolkMap->DBCon
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {RegName})
            .toByteArray();
    }

    // Looks up the password with the key 1 at each call and answers nullptr when there is none, so
    // waiting loops test the pointer first.
    TKV61_Password* PasswordOf1() const
    {
        for (const auto& password : fSolk->Passwords())
            if (password->PasswordKey == 1) return password.get();
        return nullptr;
    }

    // Declared before fSolk, so that the map would outlive the device object even without
    // TearDown, since members are destroyed in reverse order.
    std::unique_ptr<TKV61_ModBusMap> fSolkMap;
    std::unique_ptr<TKV24_SOLK_Info> fSolk;
    // A copy taken when the fixture is constructed, before a test body can change the program's
    // language.
    TLangInfo fLanguage = ProgLanguage;
};

TEST_F(KV24SOLKWindows, ChannelWindowsSizeThemselvesAndShowTheirBits)
{
    MakeSOLK();
    auto di = Channels<TKV24_SOLK_DIStatus>();
    auto kl = Channels<TKV24_SOLK_frmKLStatus>();
    auto vd = Channels<TKV24_SOLK_frmVDStatus>();
    // One row for each window type: the panel's size, the number of channels, the register they
    // share, and the first and last label.
    const struct
    {
        TKV24SOLK_frmStatus* Window;
        QSize Panel;
        int Count;
        const char* Reg;
        const char* First;
        const char* Last;
        const char* Caption;
    } windows[] = {{di.get(), {200, 226}, 15, "STATE_DIs", "DI 01", "DI 15", "Состояние DI"},
                   {kl.get(), {300, 142}, 9, "STATE_KLs", "KL 01", "KL 09", "Состояние KL"},
                   {vd.get(), {500, 226}, 15, "STATE_VDs", "VD 01", "VD 15", "Состояние VD"}};
    for (const auto& w : windows) {
        EXPECT_EQ(w.Window->pnlMain->Width(), w.Panel.width()) << w.Reg;
        EXPECT_EQ(w.Window->pnlMain->Height(), w.Panel.height()) << w.Reg;
        EXPECT_EQ(w.Window->Columns().size(), 2);
        EXPECT_EQ(w.Window->Caption(), w.Caption);
        const auto chanels = w.Window->Chanels();
        // The count has to stop the test when it is wrong, because first() and last() need a list
        // that is not empty.
        ASSERT_EQ(chanels.size(), w.Count) << w.Reg;
        EXPECT_EQ(chanels.first()->lbl->Caption(), w.First);
        EXPECT_EQ(chanels.last()->lbl->Caption(), w.Last);
        for (int i = 0; i < chanels.size(); ++i) {
            EXPECT_EQ(chanels[i]->img->RegName(), w.Reg);
            // The bit index starts at 0 while the labels start at 1, so "DI 01" shows bit 0.
            EXPECT_EQ(chanels[i]->img->IOIndex(), i);
        }
    }
    // The emulated values: DI 01 and DI 03 on (00 05), KL 02 (00 02), VD 06 (00 20, green).
    ASSERT_TRUE(SpinUntil([&] { return vd->Chanels()[5]->img->IOEnable(); }, 5000));
    // The values arrive while events are being handled, so the test waits for one lit channel of
    // each window before it looks at the rest.
    ASSERT_TRUE(SpinUntil([&] { return di->Chanels()[0]->img->IOEnable() && kl->Chanels()[1]->img->IOEnable(); }, 5000));
    // Collects all lit inputs, not only the expected ones, so a wrongly lit channel fails as well:
    // 00 05 has bits 0 and 2 set, which are DI 01 and DI 03.
    QList<int> lit;
    for (int i = 0; i < 15; ++i)
        if (di->Chanels()[i]->img->IOEnable()) lit << i + 1;
    EXPECT_EQ(lit, (QList<int>{1, 3}));
    EXPECT_EQ(di->Chanels()[0]->img->OnResourceName(), "LedRed");
    EXPECT_EQ(kl->Chanels()[1]->img->OnResourceName(), "KLOn");
    QList<int> green;
    for (int i = 0; i < 15; ++i)
        if (static_cast<TKVRegVD*>(vd->Chanels()[i]->img)->VDColor() == TKVRegVD::VDGreen) green << i + 1;
    EXPECT_EQ(green, (QList<int>{6, 7, 9, 12}));
    auto* vd6 = static_cast<TKV24SOLK_VDChanelFrame*>(vd->Chanels()[5]);
    EXPECT_EQ(vd6->lblName->Caption(), "Готовность АВР");
    EXPECT_EQ(static_cast<TKV24SOLK_VDChanelFrame*>(vd->Chanels()[14])->lblName->Caption(), "Связь");

    // Resized, the columns stay equally wide, rounded half to even.
    di->show();
    // Half of 301 is 150.5 and goes down to the even 150; half of 303 is 151.5 and goes up to the
    // even 152. Plain rounding up would fail the first check, cutting off the second.
    di->SetClientWidth(301);
    EXPECT_EQ(di->Columns()[0]->Width(), 150);
    EXPECT_EQ(di->Columns()[1]->Left(), 150);
    di->SetClientWidth(303);
    EXPECT_EQ(di->Columns()[1]->Width(), 152);
    // Not owned by a measurement page, a window never takes a turn.
    EXPECT_FALSE(di->IsUpdatePossible());
}

TEST_F(KV24SOLKWindows, StateTablesFollowTheStoredRulesOfTheProgramsLanguage)
{
    // The views below read through this device object, so it has to exist before their Init.
    MakeSOLK();
    TKV24_SOLK_QuitStatus quit;
    quit.Init(fSolk.get());
    TKV24_SOLK_AVR_Status avr;
    avr.Init(fSolk.get());
    EXPECT_EQ(quit.Caption(), "Квитирование");
    EXPECT_EQ(quit.Hint(), "События для квитирования");
    EXPECT_EQ(quit.frmCtrlStatus->parent(), quit.grpStates);
    EXPECT_EQ(quit.frmCtrlStatus->Align(), alClient);
    EXPECT_EQ(avr.Caption(), "Статус АВР");
    EXPECT_EQ(avr.pgc->ActivePage(), avr.tsCommon);
    EXPECT_EQ(avr.tsCommon->Caption(), "АВР Общий");
    EXPECT_EQ(avr.tsSimple->Caption(), "АВР");
    EXPECT_EQ(avr.frm_AVR_Common->Name(), "frm_AVR_Common");
    EXPECT_EQ(avr.frm_AVR_Simple->Name(), "frm_AVR_Simple");
    EXPECT_EQ(quit.frmCtrlStatus->vleStates->Cells(0, 0), "Параметр");
    EXPECT_EQ(quit.frmCtrlStatus->vleStates->Cells(1, 0), "Значение");
    EXPECT_EQ(quit.frmCtrlStatus->vleStates->ColWidths(0), 200);

    // The rows appear only once the register has been read, and an ASSERT on the wait keeps a
    // timeout from being reported as wrong texts.
    ASSERT_TRUE(SpinUntil([&] { return Rows(quit.frmCtrlStatus).size() == 3; }, 5000));
    EXPECT_EQ(Rows(quit.frmCtrlStatus), (QStringList{"Срабатывание АВР1=Нет", "Срабатывание АВР2=Нет",
                                                    "Неисправность=Требует квитирования"}));
    ASSERT_TRUE(SpinUntil([&] { return Rows(avr.frm_AVR_Common).size() == 2; }, 5000));
    EXPECT_EQ(Rows(avr.frm_AVR_Common), (QStringList{"Состояние схемы=Пуск", "Режим=Автоматический"}));
    ASSERT_TRUE(SpinUntil([&] { return Rows(avr.frm_AVR_Simple).size() == 4; }, 5000));

    // A second decoding updates the same rows.
    avr.frm_AVR_Common->DecodeRegValue(3);
    EXPECT_EQ(Rows(avr.frm_AVR_Common), (QStringList{"Состояние схемы=Работа", "Режим=Автоматический"}));

    // Rules kept for another language name are not read: the view holds no register and stays empty.
    ProgLanguage.Caption = QStringLiteral("Deutsch");
    TKV24SOLK_CtrlStatus other;
    other.Init(fSolk.get(), QStringLiteral("EventKvit_Names"), QStringLiteral("INFO_EventKvit"));
    EXPECT_EQ(other.DBLetter->Regs()->Count(), 0);
    // An update without a register must pass quietly and add no row.
    other.KVUpdate();
    EXPECT_TRUE(Rows(&other).isEmpty());
}

// The remote control asks the settings password once per window and writes its commands into the emulated
// device's data.
TEST_F(KV24SOLKWindows, RemoteControlWritesUnderThePasswordOncePerWindow)
{
    MakeSOLK();
    TKV24_SOLK_frmTU tu;
    tu.Init(fSolk->Client, fSolkMap->ti, fSolkMap->DBCon);
    tu.SetInfo(fSolk.get());
    tu.show();
    EXPECT_EQ(tu.ClientWidth(), 220);
    // The panel holds six frames of 40, which make 240, another 20, and the reset button.
    EXPECT_EQ(tu.pnlMain->ClientHeight(), tu.btnReset->Height() + 260);
    ASSERT_EQ(tu.Frames.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(tu.Frames[k]->Height(), 40);
        if (k > 0) EXPECT_EQ(tu.Frames[k]->Top() - tu.Frames[k - 1]->Top(), 40);
        // The tag carries the output's number, counted from 1, while the frames are indexed from
        // 0: Frames[2] is KL3.
        EXPECT_EQ(tu.Frames[k]->btnOn->Tag(), k + 1);
        EXPECT_EQ(tu.Frames[k]->btnOff->Tag(), k + 1);
        EXPECT_EQ(tu.Frames[k]->lbl->Caption(), QStringLiteral("KL%1").arg(k + 1));
    }
    EXPECT_EQ(tu.btnReset->Caption(), "Квитировать");
    EXPECT_TRUE(SpinUntil([&] { return tu.Frames[2]->img->IOEnable(); }, 5000));
    // The device's password has to be known before an answer can be compared with it, so the test
    // gives the reading time here.
    SpinUntil([&] { return PasswordOf1() && PasswordOf1()->HasPassword(); }, 3000);

    int asked = 0;
    // Has to be called before the click that opens the dialog, because the click does not return
    // while the dialog is open. It counts the dialogs and types the given password.
    const auto answer = [&](const char* Password) {
        WhenModal<TfrmPassword>([&, Password](TfrmPassword* d) {
            ++asked;
            d->edtPassword->SetText(QString::fromLatin1(Password));
            d->btnOk->Click();
            // A refused password leaves the dialog open with mrNone; without Cancel the click
            // under test would never come back.
            if (d->ModalResult() == mrNone) d->btnCancel->Click();
        });
    };
    answer("1234");
    tu.Frames[2]->btnOn->Click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(tu.IsAccessed);
    // After a refused password the emulated data must be unchanged, which means that no command
    // was written.
    EXPECT_EQ(Emulated("TU_KL3").toHex(), "0000");

    answer("0007");
    tu.Frames[2]->btnOn->Click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(tu.IsAccessed);
    // On is stored as FF 00 and off as 00 00. The write takes place while events are handled,
    // hence the wait.
    EXPECT_TRUE(SpinUntil([&] { return Emulated("TU_KL3").toHex() == "ff00"; }, 3000));
    // Withdrawn elsewhere, the password is still not asked again in this window.
    PasswordOf1()->SetAccess(false);
    // No answer is prepared for these two clicks; IsAccessed, set by the accepted password, has to
    // be enough, and the count stays at 2.
    tu.Frames[2]->btnOff->Click();
    tu.btnReset->Click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(SpinUntil([&] { return Emulated("TU_KL3").toHex() == "0000"; }, 3000));
    // The reset button writes FF 00 as well, into a register of its own.
    EXPECT_TRUE(SpinUntil([&] { return Emulated("TU_Kvit").toHex() == "ff00"; }, 3000));
}

TEST_F(KV24SOLKWindows, ACommandWithoutItsRegisterNamesIt)
{
    MakeSOLK();
    TKV24_SOLK_frmTU tu;
    tu.Init(fSolk->Client, fSolkMap->ti, fSolkMap->DBCon);
    tu.SetInfo(fSolk.get());
    // Set directly, so that the commands get past the password and reach the search for the
    // register.
    tu.IsAccessed = true;
    // A group whose registers are not all there, as a register map without them would fill it.
    for (const char* name : {"TU_KL6", "TU_Kvit"})
        tu.DBLetter->Regs()->Delete(tu.DBLetter->Regs()->IndexOf(tu.DBLetter->Regs()->GetItemByName(name)));
    // Runs the call and gives the text it raised. When nothing is raised, the marker text makes
    // the comparison fail with a readable result.
    const auto message = [](const std::function<void()>& Run) {
        try {
            Run();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nothing raised>");
    };
    // The two messages differ in form: the output command gives the bare register name, the reset
    // puts it in quotes. Frames[5] belongs to KL6, one of the registers deleted above.
    EXPECT_EQ(message([&] { tu.OutputCommand(tu.Frames[5]->btnOff, 0x00); }), "Reg not found: TU_KL6");
    EXPECT_EQ(message([&] { tu.btnResetClick(); }), "Reg not found: 'TU_Kvit'");
}


// The page makes its seven windows in order, gives each a button at its first showing and lets the
// channel windows and the clock take turns through the package's queue while its tab is shown.
TEST_F(KV24SOLKWindows, TheMeasurementPageMakesItsWindowsAndDrivesTheQueue)
{
    MakeSOLK();
    // The queue has to exist before the page, whose windows sign in to it, and is destroyed only
    // after the page is gone.
    CreateKV24_SOLK_Queue();
    TStatusQueue* queue = KV24_SOLK_Queue();
    // A DI window stored far outside the work area opens at its corner.
    fSolk->SetMapStorageStrValue(QStringLiteral("KV24_SOLK_DIStatus\\Placement"), QStringLiteral("2500,-5,200,226"));
    {
        // The page lives in its own block so that it is deleted while the queue still exists,
        // which the last part of the test needs.
        TKV24_SOLK_frmMeasurement page;
        page.Init(fSolk.get());
        EXPECT_EQ(page.frmDIStatus->Left(), 0);
        EXPECT_EQ(page.frmDIStatus->Top(), 0);
        QStringList names;
        for (TForm* child : page.Children())
            names << child->Name();
        EXPECT_EQ(names, (QStringList{"KV24_SOLK_DIStatus", "KV24_SOLK_frmKLStatus", "KV24_SOLK_frmVDStatus",
                                      "frmDateTime", "KV24_SOLK_frmTU", "KV24_SOLK_QuitStatus",
                                      "KV24_SOLK_AVR_Status"}));
        // Init makes the windows but no buttons; the seven appear with the first KVActive.
        EXPECT_EQ(page.MDIWithBtn()->ButtonCount(), 0);
        page.KVActive();
        EXPECT_EQ(page.MDIWithBtn()->ButtonCount(), 7);
        QStringList captions;
        for (TForm* child : page.Children())
            captions << page.MDIWithBtn()->ButtonOf(child)->Caption();
        EXPECT_EQ(captions, (QStringList{"Состояние DI", "Состояние KL", "Состояние VD", page.frmDateTime->Caption(),
                                         "ТУ", "Квитирование", "Статус АВР"}));
        // The windows that take turns: the channel windows and the clock.
        EXPECT_EQ(queue->RegisteredCount(), 4);
        for (TForm* child : {static_cast<TForm*>(page.frmDIStatus), static_cast<TForm*>(page.frmKLStatus),
                             static_cast<TForm*>(page.frmVDStatus), static_cast<TForm*>(page.frmDateTime)})
            EXPECT_TRUE(queue->IsStatusObject(child)) << child->Name().toStdString();
        EXPECT_FALSE(page.IsChange());

        // Leaving the tab pauses the queue, and coming back releases it; the page itself stays as
        // it is.
        page.KVDeActive();
        EXPECT_TRUE(queue->AutoUpdatePaused());
        EXPECT_FALSE(page.IsTabActive());
        page.KVActive();
        EXPECT_FALSE(queue->AutoUpdatePaused());
        // Shown on its active tab, a channel window may take its turn.
        page.show();
        // A turn needs both conditions: the window is shown and its page's tab is active. The
        // KVDeActive below takes away only the second, and the answer becomes false.
        page.MDIWithBtn()->frmMDIWorkArea->SetFormShown(page.frmDIStatus, true);
        EXPECT_TRUE(page.frmDIStatus->IsUpdatePossible());
        page.KVDeActive();
        EXPECT_FALSE(page.frmDIStatus->IsUpdatePossible());
    }
    // Closing the page leaves the queue no dangling window: a turn finds nobody to ask.
    EnableAutoUpdate(1);
    queue->CountStatusObjects();
    // The turn would call into deleted windows if the page had left them registered.
    queue->UpdateNextUpdatableObject();
    EnableAutoUpdate(0);
    DestroyKV24_SOLK_Queue();
}

} // namespace
