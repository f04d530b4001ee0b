// The KV610-GHT oscillograms: the read-out's record count, a sample decoded item by item, the channels
// scaled by the model's table, the configuration's times and tokens, and the page over the emulated
// relay (its grid, the messages of an empty, unselected or busy list).

#include "PatternAppointFixture.h"

#include "Exception.h"
#include "MBRegTypeItems.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "uKV610GHT_Appointment.h"
#include "uKV610GHT_DevInfo.h"
#include "uKV610GHT_Info.h"
#include "uKV610GHT_ModBusMap.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "uFrmPage.h"

#include <QHash>
#include <QTableWidget>
#include <memory>

namespace {

namespace Comtrade = KV610LNbComtrade;

// Runs F and turns the raised Exception into its message, so a test can compare the exact text.
// When F returns normally the result is "<nothing>", which matches no expected message, so a raise
// that fails to happen also fails the comparison. An exception of another type passes through to
// the test framework.
QString RaisedBy(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nothing>");
}

TEST(KV610GHTOscComtrade, TheRecordsFollowTheLengthInFiveMillisecondUnits)
{
    const struct
    {
        // One record carries three samples, the second argument of NeedRecords. A length of 200 is
        // 200 · 5 ms = 1000 ms and needs 400 records, that is 1200 samples; 20 is 100 ms, 40
        // records and 120 samples. A length of zero must ask for no records at all.
        int Lenght, Records, Samples;
    } cases[] = {{200, 400, 1200}, {20, 40, 120}, {400, 800, 2400}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Comtrade::NeedRecords(c.Lenght, 3), c.Records) << c.Lenght;
        EXPECT_EQ(Comtrade::NeedRecords(c.Lenght, 3) * 3, c.Samples) << c.Lenght;
    }
}

// The items of GHT's sample, made as the register database loads them.
class KV610GHTOscItems : public testing::Test
{
protected:
    void SetUp() override
    {
        // Only twelve of the sixteen bits in the two-byte item get a name and texts, and the
        // decoded text is expected to stop after those twelve.
        fBits.SetName(QStringLiteral("bfDIs"));
        for (int b = 0; b < 12; ++b) {
            fBits.SetValue(b, false, QStringLiteral("Нет"));
            fBits.SetValue(b, true, QStringLiteral("Да"));
            fBits.SetBitName(b, QStringLiteral("DI%1").arg(b + 1));
        }
        // The offsets and sizes lay out one sample of 4 + 4 + 2 + 2 = 12 bytes. The first two
        // items carry neither a type nor a type name, the analog one is known by "fAI", and the
        // last has the binary type and so needs its bit description attached.
        Add("dwNumber", 0, 4, rtNone, "");
        Add("dwTime", 4, 4, rtNone, "");
        Add("If1", 8, 2, rtNone, "fAI");
        Add("DI", 10, 2, rtBin, "bfDIs")->MBRegTypeItem = &fBits;
    }
    // Builds one item and files it twice: fItems holds the plain pointers that SampleItems takes,
    // fOwned keeps the objects alive. Moving the unique_ptr leaves the object where it is, so the
    // pointer in fItems stays valid; the return value comes from there because item is empty after
    // the move.
    TMBRegTypeStructure* Add(const char* Name, int Offset, int Size, TRegType Type, const char* TypeName)
    {
        auto item = std::make_unique<TMBRegTypeStructure>();
        item->SetName(QString::fromLatin1(Name));
        item->Offset = std::int16_t(Offset);
        item->Size = std::uint16_t(Size);
        item->SetRegType(Type);
        item->RegTypeName = QString::fromLatin1(TypeName);
        fItems << item.get();
        fOwned.push_back(std::move(item));
        return fItems.last();
    }
    QStringList Texts(const char* Hex) const
    {
        // fromHex skips the blanks, so the samples can be written grouped by item. The last
        // argument is the message raised when an analog item has a wrong length.
        return Comtrade::SampleItems(fItems, QByteArray::fromHex(Hex), QStringLiteral("length"));
    }

    TMBRegTypeBin fBits;
    QList<TMBRegTypeStructure*> fItems;
    std::vector<std::unique_ptr<TMBRegTypeStructure>> fOwned;
};

TEST_F(KV610GHTOscItems, EachItemIsDecodedByItsNameAndType)
{
    // The bytes are little-endian: 01000000 is 1 and E8030000 is 0x03E8 = 1000. The analog word is
    // two's complement, so 0180 is 0x8001 = -32767, unlike the journal's sign and magnitude
    // values, where the same word reads -1. The word 0x8000 has no value of its own and comes out
    // as 99999 instead of -32768.
    const struct
    {
        const char* Sample;
        const char* Analog;
    } cases[] = {{"01000000 E8030000 0080 0500", "99999"},
                 {"01000000 E8030000 FF7F 0500", "32767"},
                 {"01000000 E8030000 0180 0500", "-32767"}};
    for (const auto& c : cases) {
        const QStringList texts = Texts(c.Sample);
        ASSERT_EQ(texts.size(), 4) << c.Sample;
        EXPECT_EQ(texts[0], QStringLiteral("1"));
        EXPECT_EQ(texts[1], QStringLiteral("1000"));
        EXPECT_EQ(texts[2], QString::fromLatin1(c.Analog));
        // Bits 0 and 2 of the first byte.
        EXPECT_EQ(texts[3], QStringLiteral("1|0|1|0|0|0|0|0|0|0|0|0"));
    }
    // A line leaves the low-range positions out, a trailing empty text too.
    EXPECT_EQ(Comtrade::ItemSampleLine({"1", "2", "3", "4", "5", "6", "7", "8", "9", ""}, {6, 7}),
              QStringLiteral("1,2,3,4,5,6,9"));
}

TEST_F(KV610GHTOscItems, AWrongAnalogLengthOrABitItemWithoutItsTypeRaises)
{
    // The sample grows by a byte along with the item, so the data is long enough and the refusal
    // comes from the item's size of 3, not from a short sample.
    fItems[2]->Size = 3;
    EXPECT_EQ(RaisedBy([&] { Texts("01000000 E8030000 000000 0500"); }), QStringLiteral("length"));
    // The size is put back first, so that the missing bit description is the one thing left to
    // raise. Its message takes the type name from the item's RegTypeName, as there is no
    // description to ask.
    fItems[2]->Size = 2;
    fItems[3]->MBRegTypeItem = nullptr;
    EXPECT_EQ(RaisedBy([&] { Texts("01000000 E8030000 0000 0500"); }),
              QStringLiteral("Structur type info not assigned. Type name: bfDIs"));
}

// The channels of GHT's table with the database's values; a = G·K/10000, b = K·(32767 − Z)·G/10000.
class KV610GHTOscScaling : public testing::Test
{
protected:
    // Builds the channels from the model's table through two lookups, one for scale factors by
    // type name and one for registers by name. A name absent from the maps gives an empty
    // optional, which TableChannels turns into an exception; removing a map entry is therefore how
    // a test imitates a gap in the database.
    std::vector<Comtrade::TChannel> Channels() const
    {
        return Comtrade::TableChannels(
            KV610Pattern::ModelGHT().Osc.Table,
            [this](const QString& T) -> std::optional<double> {
                return fTypes.contains(T) ? std::optional<double>(fTypes[T]) : std::nullopt;
            },
            [this](const QString& R) -> std::optional<int> {
                return fRegs.contains(R) ? std::optional<int>(fRegs[R]) : std::nullopt;
            });
    }
    // A configuration input with every field but the user names filled in. It calls Channels, so
    // it raises too when a factor or calibration value is absent from the maps.
    Comtrade::TConfigInput Input(const QString& Template) const
    {
        Comtrade::TConfigInput in;
        in.Template = Template;
        in.Station = QStringLiteral("ПС Северная");
        in.Feeder = QStringLiteral("Фидер 12");
        in.DeviceName = QStringLiteral("KV610-GHT");
        in.Serial = QStringLiteral("123456");
        in.Channels = Channels();
        in.EndSamp = 120;
        in.Start = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5, 123));
        return in;
    }

    QHash<QString, double> fTypes{{"tnOscil_K_I", 0.5}, {"tnOscil_K_U", 0.5}};
    // Worked through the formula, channel 1 gives a = 20000 · 0.5 / 10000 = 1 and b = 0, because
    // its zero is exactly 32767. Channel 2 gives a = 10000 · 0.5 / 10000 = 0.5 and b = 0.5 ·
    // (32767 − 32700) · 1 = 33.5, so a nonzero offset is covered as well.
    QHash<QString, int> fRegs{{"UST_ToAI_KT_KttF1", 200}, {"UST_ToAI_KT_KttF2", 300}, {"UST_ToAI_KT_KtnF1", 100},
                              {"UST_ToAI_KT_KtnSh", 110}, {"CalibFactor_1", 20000}, {"CalibZiro_1", 32767},
                              {"CalibFactor_2", 10000}, {"CalibZiro_2", 32700}, {"CalibFactor_3", 20000},
                              {"CalibZiro_3", 32767}, {"CalibFactor_4", 20000}, {"CalibZiro_4", 32767}};
};

TEST_F(KV610GHTOscScaling, EachChannelTakesItsFactorRatioAndCalibrationWithAPointWhateverTheSettings)
{
    const TFormatSettings saved = FormatSettings;
    // A comma is set as the global separator to show that the lines still get a point:
    // "0.5;33.5;300" would otherwise come out with commas. ConfigLines must also leave the global
    // setting as it found it, and the test then puts the saved settings back for the tests that
    // follow.
    FormatSettings.DecimalSeparator = u',';
    // The {if2_a} token is in lower case on purpose, since tokens are matched whatever their case.
    // The line break at the end of the template must not add an empty third line.
    const QStringList lines = Comtrade::ConfigLines(
        Input(QStringLiteral("{If1_A};{If1_B};{If1_KT}\n{if2_a};{If2_B};{If2_KT}\n{Uf1_KT};{Ush_KT}\n")), {});
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
    FormatSettings = saved;
    EXPECT_EQ(lines, (QStringList{"1;0;200", "0.5;33.5;300", "100;110"}));
}

TEST_F(KV610GHTOscScaling, AMissingTypeOrCalibrationRaisesBeforeAnythingIsWritten)
{
    // Each step puts back the entry removed before it, so exactly one value is missing every time
    // and the message can be tied to it. The register messages tell factor from zero but carry no
    // channel number.
    fTypes.remove(QStringLiteral("tnOscil_K_U"));
    EXPECT_EQ(RaisedBy([&] { Channels(); }), QStringLiteral("tnOscil_K_Unot in DB"));
    fTypes.insert(QStringLiteral("tnOscil_K_U"), 0.5);
    fRegs.remove(QStringLiteral("CalibZiro_3"));
    EXPECT_EQ(RaisedBy([&] { Channels(); }), QStringLiteral("CalibZiro reg not in DB"));
    fRegs.insert(QStringLiteral("CalibZiro_3"), 1);
    fRegs.remove(QStringLiteral("CalibFactor_4"));
    EXPECT_EQ(RaisedBy([&] { Channels(); }), QStringLiteral("CalibFactor reg not in DB"));
}

TEST_F(KV610GHTOscScaling, TheTemplatesTokensTimesAndUserNames)
{
    // {station} gives the station and the feeder with a blank between them, and a token that
    // occurs twice is replaced in both places. {DATETIMEHOME} lies 500 ms before the start, so
    // 09:30:05.123 becomes 09:30:04.623; the milliseconds are padded to six decimals.
    Comtrade::TConfigInput in = Input(
        QStringLiteral("{station} {DEVNAME},{SN},1999\n{dateTimeStart}\n{DATETIMEHOME}\n{endsamp} {endsamp}\n"
                       "x{UseNameAlg_DI01}y{UseNameAlg_DI02}z\n"));
    // A user name that is set goes into brackets, while an empty one removes its token without
    // leaving empty brackets, hence "x(Ввод 1)yz".
    in.UserNames = {{"UseNameAlg_DI01", "Ввод 1"}, {"UseNameAlg_DI02", ""}};
    EXPECT_EQ(Comtrade::ConfigLines(in, {}),
              (QStringList{"ПС Северная Фидер 12 KV610-GHT,123456,1999", "15/12/2026,09:30:05.123000",
                           "15/12/2026,09:30:04.623000", "120 120", "x(Ввод 1)yz"}));
    // Half a second before 12:00:00.300 is 11:59:59.800, so the subtraction has to carry through
    // seconds, minutes and hours.
    in.Start = QDateTime(QDate(2026, 12, 15), QTime(12, 0, 0, 300));
    in.Template = QStringLiteral("{DEVNAME},1999\n{dateTimeHome}");
    EXPECT_EQ(Comtrade::ConfigLines(in, {}), (QStringList{"KV610-GHT,1999", "15/12/2026,11:59:59.800000"}));
}

class KV610GHTOscPage : public TPatternAppointFixture<TKV610GHT_ModBusMap, TKV610GHT_DevInfo, TKV610GHT_Info,
                                                      TKV610GHT_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GHT.db"), 561));
        fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        fPage = std::make_unique<TfrmKV610LNb_OscilRead>(nullptr, &KV610Pattern::ModelGHT());
        fPage->resize(900, 500);
        fPage->Init(fInfo);
        fPage->show();
        // The first activation loads the structures and prepares the grid.
        static_cast<TfrmPage*>(fPage.get())->KVActive();
        // The hook is set after the first activation, so the reads that activation has already
        // sent are not recorded.
        fInfo->Client->OnRead = [this](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                       TLetterOwner) { fReads << Start; };
    }
    void TearDown() override
    {
        // The page works over fInfo, so it is destroyed before the base fixture takes its own
        // objects down.
        fPage.reset();
        TPatternAppointFixture::TearDown();
    }
    // Changes the bytes the emulated relay answers with for one register. The page shows the
    // change after its next read, which is why the tests call KVUpdate and wait for Idle
    // afterwards.
    void SetEmul(const char* Reg, const char* Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                      {QByteArray::fromHex(Hex), QString::fromLatin1(Reg)});
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }

    std::unique_ptr<TfrmKV610LNb_OscilRead> fPage;
    // Start addresses of the reads seen by the hook; a test clears the list just before the action
    // it wants to watch.
    QList<std::uint32_t> fReads;
};

// The list's header and its hidden index and file columns; what the three failures of a list say.
TEST_F(KV610GHTOscPage, TheListAndItsMessagesOverTheEmulatedRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    // The boxes are recorded from here on and none is cleared between the steps, so the indexes 0,
    // 1 and 2 below follow the order of the three failures.
    TScopedRecordingMessageBoxes boxes;
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fPage->grd->Cells(0, 0), QStringLiteral("П.п."));
    ASSERT_GT(fPage->grd->ColCount(), 4);
    EXPECT_TRUE(fPage->grd->Table()->isColumnHidden(1) && fPage->grd->Table()->isColumnHidden(2));
    // The label shows the relay's count register, not the rows of the grid: it reads 1 although no
    // record has arrived.
    EXPECT_EQ(fPage->lblCount->Caption(), QStringLiteral("1"));
    // The emulation sends no file records: the list stays empty, and a save has no row.
    EXPECT_EQ(fPage->grd->RowCount() - fPage->grd->FixedRows(), 1);
    // The one row left under the header is the blank row of an empty grid. With a count of 1 but
    // no record to select, the save answers with text 151.
    fPage->btnSave->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[0].Text, Text(151));

    SetEmul("Oscil_Count", "0000");
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    // Cleared after the refresh has finished, so the empty list below proves that a save with a
    // count of zero stops at its message and asks the relay for nothing.
    fReads.clear();
    fPage->btnSave->Click();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, Text(150));
    EXPECT_TRUE(fReads.isEmpty());

    // Here the refresh itself brings up the message; no save is clicked. The count is still zero
    // from the step before, yet text 148 is shown, not the text for an empty list.
    SetEmul("Oscil_Indicat", "FF00");
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[2].Caption, Text(149));
    EXPECT_EQ(boxes.Requests()[2].Text, Text(148));
}

TEST_F(KV610GHTOscPage, ASaveReadsTheRatiosSixChannelsCalibrationAndTheUserNames)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const QStringList names = fPage->SaveRegNames();
    // Four ratios, a factor and a zero for each of six channels, and seventeen entries for user
    // names: 33 in all. The order counts as well, as the checks below go by position: 0 to 3
    // ratios, 4 to 15 calibration, user names from 16.
    ASSERT_EQ(names.size(), 4 + 12 + 17);
    EXPECT_EQ(names.mid(0, 5), (QStringList{"UST_ToAI_KT_KttF1", "UST_ToAI_KT_KttF2", "UST_ToAI_KT_KtnF1",
                                            "UST_ToAI_KT_KtnSh", "CalibFactor_1"}));
    EXPECT_EQ(names[15], QStringLiteral("CalibZiro_6"));
    EXPECT_EQ(names[16], QStringLiteral("UseNameAlg_DI%|1|44|2"));
    EXPECT_EQ(names.last(), QStringLiteral("UseNameAlg_CAPV%|1|2"));
}

} // namespace
