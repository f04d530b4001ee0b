// The alarm and event logs of the model: the address map naming the registers an event changed, the
// decoding of both records into the log table, the reading one record a request over a line to the relay
// simulator (with a lost reply in the middle), and the emulated device that keeps no records.
#include "RK5StagePageFixture.h"

#include "ComCtrls.h"
#include "FormatFloat.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uKV61RK5_LogAlarmTable.h"
#include "uKV61RK5_pgcLog.h"
#include "uMBStructurDataSet.h"
#include "udmAddrMapRK5.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextStream>

namespace rk5_logs_test {

// The spaces only group the fields for the reader and are dropped, so "44 0001" gives the bytes
// 44, 00, 01. fromHex skips characters that are not hex digits and reports nothing, so a mistyped
// text yields a record of another length.
TBytes Hex(const QString& Text)
{
    return QByteArray::fromHex(Text.toLatin1().replace(' ', ""));
}

// Record comes by value, so the caller's bytes stay as they are. The patch overwrites as many
// bytes as Bytes decodes to, which keeps the length for a patch inside the record: With(alarm, 10,
// "14") changes byte 10 alone and the result still has 68 bytes.
TBytes With(TBytes Record, int Pos, const char* Bytes)
{
    const TBytes b = Hex(QString::fromLatin1(Bytes));
    Record.replace(Pos, b.size(), b);
    return Record;
}

// An alarm of MTZ stage 1 at 05.03.2025 14:07:09.12: Ia 5, 3I0 2, 3U0 1000, Ua 5770, the four angle forms,
// ratios 4000 / 1000 / 100, operating current 1234, mode 0xB1.
const QString cAlarm = QStringLiteral("44 0001 1903050E07090C 01 0005 0001"
                                      " 0005 0000 0000 0002 0000 0000 0000 0000 0000 03E8 0000 168A 0000 0000"
                                      " FFFF F8F8 1C20 1FA4 0000 0FA0 03E8 0064 04D2 0000 0000 B1 0000");
// Events: WriteByNetwork set to 1, a reset, an input change, the angle hysteresis set to -36.
const QString cEventParam = QStringLiteral("10 0001 1903050E07090C 0068 0001 0064");
// The code 000D is 13, which the address map names as a reset; the zero value is expected to show
// as an empty text, not as 0.
const QString cEventReset = QStringLiteral("10 0002 1903050E08000C 000D 0000 0000");
// The value 0005 is shown bit by bit, as 0000000000000101, so bits 0 and 2 read as set.
const QString cEventDI = QStringLiteral("10 0003 1903050E09000C 0007 0005 0000");
// FFDC is 65500 unsigned and -36 as a signed 16-bit word; the expected text "-36" holds the
// decoding to the sign.
const QString cEventAngle = QStringLiteral("10 0004 1903050E0A000C 0062 FFDC 0000");

// A reply frame of a log function carrying Records (the CRC is not looked at by the page).
TBytes Frame(int Func, int Length, const TBytes& Records)
{
    // Length is passed apart from Records and is not derived from their size, so a test can
    // announce more bytes than the frame carries.
    TBytes f;
    // Four bytes precede the records: address 5, the function, and the length with its high byte
    // first. A length of 68 goes out as 00 44, 200 as 00 C8.
    f.append(char(5)).append(char(Func)).append(char(Length >> 8)).append(char(Length & 0xFF));
    return f + Records + TBytes(2, '\0');
}

// The pages with the reading state a test sets.
template <class P> class TTestPage : public P
{
public:
    using P::P;
    // Opens the page for the next Records records and restarts its count, since replies beyond the
    // expected number add nothing. Rows already in the table stay, so later records go below them.
    void Expect(int Records)
    {
        this->fToRead = Records;
        this->fDataIdx = 0;
    }
    // Replaces the code digit that scales the zero-sequence current: with 5 the same raw 2 shows
    // as 20.000 instead of 2.000.
    void SetCode7(int Value) { this->fCode7 = Value; }
    int ToRead() const { return this->fToRead; }
};
using TAlarmPage = TTestPage<TfrmRK5_LogAlarmTable>;
using TEventPage = TTestPage<TfrmRK5_LogEventTable>;

// Row counts from 0. An unknown column or a row past the end gives "?", which equals none of the
// expected texts, so the comparison fails with a readable value instead of reading outside the
// table.
QString Cell(TfrmRK5_Ext_LogAlarmTable* Page, int Row, const QString& Column)
{
    TMBStructurDataSet* cds = Page->dmLogAlarmTable()->mbCDS;
    TField* f = cds->FindField(Column);
    if (!f || Row >= cds->RecordCount()) return QStringLiteral("?");
    return cds->RecordValue(Row, f->Index()).toString();
}

// Holds the pages and the address map a test builds on the shared device object fInfo. The order
// of teardown matters: the pages first, then the separator, then the base fixture.
class KV61RK5Logs : public RK5StagePageFixture
{
protected:
    void SetUp() override
    {
        RK5StagePageFixture::SetUp();
        fSeparator = FormatSettings.DecimalSeparator;
        // FormatSettings is global, and expected texts such as "200.00" need a point whatever the
        // system locale uses.
        FormatSettings.DecimalSeparator = u'.';
    }
    void TearDown() override
    {
        // The pages received fInfo as a plain pointer in Init, so they are destroyed before the
        // base fixture takes its own state down.
        fPageList.clear();
        FormatSettings.DecimalSeparator = fSeparator;
        RK5StagePageFixture::TearDown();
    }
    // Init hands over the device object before the page is shown and activated; on a live line
    // KVActive already sends a count request. fPageList owns the page, and the returned pointer is
    // valid until that list is cleared.
    template <class P> P* Page()
    {
        auto page = std::make_unique<P>();
        P* p = page.get();
        p->SetBounds(0, 0, 900, 400);
        p->Init(fInfo.get());
        p->show();
        p->KVActive();
        // The list holds QWidget pointers, so pages of different classes share it and are deleted
        // through QWidget's virtual destructor.
        fPageList.push_back(std::move(page));
        return p;
    }
    // The device object's identity registers, as the window has them before its pages open.
    void ReadIdentity()
    {
        fInfo->ReadAllRegs();
        // Both conditions are needed: Need_KTN0 becomes true from what was read, and an empty
        // queue means that no late identity request mixes with the ones a test counts afterwards.
        ASSERT_TRUE(SpinUntil(
            [&] { return fInfo->Need_KTN0() && fInfo->GetClient()->CountPendingTransactions() == 0; }, 8000));
    }
    // The rules of the model are set before Init gets the database and the language. fMap owns the
    // result, so a second call would destroy the first map and invalidate its pointer. Rows a test
    // adds to the tables go in before this call.
    KV61::TdmAddrMap* AddrMap()
    {
        fMap = std::make_unique<KV61::TdmAddrMap>();
        KV61RK5::SetAddrMapRules(*fMap);
        fMap->Init(fInfo->GetDevDBCon(), QStringLiteral("Ru"));
        return fMap.get();
    }

    // The separator in force before SetUp, put back in TearDown so that tests run later in the
    // same process find it unchanged.
    QChar fSeparator;
    std::unique_ptr<KV61::TdmAddrMap> fMap;
    std::vector<std::unique_ptr<QWidget>> fPageList;
};

// Covers three lookups: the name of a register, the text of an event code, and the text of an
// event's value with and without the OnAssignResultEvent hook. The extra rows sit at addresses
// 1200 to 1204.
TEST_F(KV61RK5Logs, TheAddressMapNamesParametersEventsAndValuesOfTheModel)
{
    StartInfo(QStringLiteral("Ru"));
    // Each row feeds one rule. The first name loses its unit and gets its step cut to four
    // decimals, "T, 0.0012". The next two differ in the channel index: 2 replaces the "!" and
    // gives "DI2 вход", while 0 leaves "DI! вход" as written. The last two provide a bit set and a
    // structure.
    fInfo->GetDevDBCon()->ExecSQL(
        "INSERT INTO AddressMap (Name, Address, ChanelIndex, ValueType, TypeName, Ru, En, Ua) VALUES "
        "('T_Long', 1200, -1, 'num', 'F_Time', 'T (с) @step 0.0012345', '', ''), "
        "('DI_Ch2', 1201, 2, 'list', 'lst_NoYes', 'DI! вход', '', ''), "
        "('DI_Ch0', 1202, 0, 'list', 'lst_NoYes', 'DI! вход', '', ''), "
        "('T_Bits', 1203, -1, 'bit', 'bin_Test', 'Биты', '', ''), "
        "('T_Struc', 1204, -1, 'structur', 'sNumTest', 'Структура', '', '')");
    // With 0 and 3 in Count as bit numbers, the value 0001 reads as A=1 and B=0.
    fInfo->GetDevDBCon()->ExecSQL("INSERT INTO TypeBinary (BinName, Count, Ru, En, Ua) VALUES "
                                  "('bin_Test', 0, 'A', 'A', 'A'), ('bin_Test', 3, 'B', 'B', 'B')");
    // Offset 4 and Size 4 select bits 4 to 7, which hold 5 in the word 0050. The text expected
    // below is 80, the number of the whole word.
    fInfo->GetDevDBCon()->ExecSQL(
        "INSERT INTO TypeStructur (StrucrurName, Name, \"Offset\", Size, ValueType, TypeName) "
        "VALUES ('sNumTest', 'N', 4, 4, 'num', 'NUM_KT')");
    KV61::TdmAddrMap* map = AddrMap();

    // Addresses 79 and 1296 have no name here: the map answers with an empty text and not with the
    // number.
    const struct
    {
        int Address;
        const char* Name;
    } names[] = {
        {79, ""},
        {1296, ""},
        {0x0068, "Запись уставок по сети"},
        {0x0060, "T задержки, 0.01"},
        {1200, "T, 0.0012"},
        {1201, "DI2 вход"},
        {1202, "DI! вход"},
    };
    for (const auto& n : names)
        EXPECT_EQ(map->ParamNameByAddress(std::uint16_t(n.Address)), QString::fromUtf8(n.Name)) << n.Address;

    // Three outcomes: 500 gets the general text for a changed parameter, 13 has a text of its own,
    // and 4 has none and gives an empty string.
    EXPECT_EQ(map->EventTypeByValue(500), QString::fromUtf8("Изменение параметра"));
    EXPECT_EQ(map->EventTypeByValue(13), QString::fromUtf8("Сброс"));
    EXPECT_EQ(map->EventTypeByValue(4), "");

    // Without a hook an event code's value is empty; the hook sees the value high byte first.
    EXPECT_EQ(map->EventValueByCode(4, Hex("1234")), "");
    QList<KV61::TEventAssignRec> seen;
    QStringList seenText;
    // The hook receives the text formed so far by reference, so it could change it. This one
    // leaves it alone and records it, which means the texts returned below are the map's own.
    map->OnAssignResultEvent = [&](const KV61::TEventAssignRec& Rec, QString& Res) {
        seen << Rec;
        seenText << Res;
    };
    map->EventValueByCode(4, Hex("1234"));
    // An ASSERT, since the next lines index the list and would read out of range if the hook had
    // not run.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].BitIndex, -1);
    EXPECT_EQ(seen[0].Value, 0x1234);

    seen.clear();
    EXPECT_EQ(map->EventValueByCode(0x0068, Hex("0001")), QString::fromUtf8("Да"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].BitIndex, -1);

    seen.clear();
    seenText.clear();
    // For a bit set the hook runs once, after the bits, with BitIndex 16. It still sees the
    // trailing separator, which the returned text no longer has.
    EXPECT_EQ(map->EventValueByCode(1203, Hex("0001")), "A=1 | B=0");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].BitIndex, 16);
    EXPECT_EQ(seenText[0], "A=1 | B=0 | ");

    // A structure's zero list field gives nothing; its bit fields are all listed.
    map->OnAssignResultEvent = nullptr;
    // Address 116 is not one of the rows added above, so its structure comes from the model
    // database itself.
    const QString di5 = map->EventValueByCode(116, Hex("0000"));
    EXPECT_FALSE(di5.isEmpty());
    for (const QString& entry : di5.split(QStringLiteral(" | ")))
        EXPECT_TRUE(entry.endsWith(QStringLiteral("=0"))) << entry.toStdString();

    // A number: the type's text of the event bytes; inside a structure the whole data still forms it (the
    // field alone would be 5).
    EXPECT_EQ(map->EventValueByCode(0x0060, Hex("0064")), "1");
    EXPECT_EQ(map->EventValueByCode(1204, Hex("0050")), "80");
}

// Each case sends a whole record through AddRecords and reads one cell, so the walk over the
// reply, the handling of the record and the formatting of the column are tested together. A case
// changes at most one byte or the type code.
TEST_F(KV61RK5Logs, AlarmRecordFieldsBecomeCells)
{
    StartInfo(QStringLiteral("En"));
    ReadIdentity();
    auto* page = Page<TAlarmPage>();
    ASSERT_NE(page->Ktn0_Reg(), nullptr); // version 1.36 needs the zero-sequence ratio
    // 0064 is 100, and at 0.01 a step the ratio is 1, so the raw 3U0 of 1000 shows as 1000.00.
    // SetDataAr takes the bytes alone; DataToValue has to follow to form the value.
    page->Ktn0_Reg()->SetDataAr(Hex("0064"));
    page->Ktn0_Reg()->DataToValue();

    const TBytes alarm = Hex(cAlarm);
    // 68 is 0x44, the size byte the record starts with. A slip in the hex text is caught here and
    // not as odd cell values further down.
    ASSERT_EQ(alarm.size(), 68);
    // Worked values: Ia is raw 5 with ratio 4000 and shows as 200.00, which is 5 x 40. FFFF is -1
    // and F8F8 is -1800, in tenths of a degree -0.1 and -180. The words 1C20 (7200) and 1FA4
    // (8100) are no angles and show as "-" and "--". The operating current 1234 shows as 123.40,
    // or as 12.340 when byte 10 holds 05.
    const struct
    {
        const char* What;
        TBytes Record;
        int Code7;
        const char* Column;
        const char* Text;
    } cases[] = {
        {"date", alarm, 0, "DateTime", "05.03.2025 14:07:09.120"},
        {"phase current", alarm, 0, "Ia", "200.00"},
        {"zero-sequence current", alarm, 0, "I0_mc", "2.000"},
        {"zero-sequence current, type code x5", alarm, 5, "I0_mc", "20.000"},
        {"angle FFFF", alarm, 0, "IaUbc", "-0.1"},
        {"angle F8F8", alarm, 0, "IbUca", "-180"},
        {"angle 7200", alarm, 0, "IcUab", "-"},
        {"angle 8100", alarm, 0, "I0_mcU0", "--"},
        {"characteristic of an MTZ alarm", alarm, 0, "ModeChar", "Зависимая"},
        {"characteristic of an external trip", With(alarm, 10, "14"), 0, "ModeChar", "-"},
        {"measurement mode", alarm, 0, "ModeU", "Secondary"},
        {"damaged phases", alarm, 0, "Analog_Damage", "AC"},
        {"phase voltage", alarm, 0, "Ua", "5770.00"},
        {"phase voltage, line-voltage mode", With(alarm, 65, "A1"), 0, "Ua", "-"},
        {"zero-sequence voltage", alarm, 0, "U0", "1000.00"},
        {"operating current", alarm, 0, "I_Work", "123.40"},
        {"operating current of a ZNZ alarm", With(alarm, 10, "05"), 0, "I_Work", "12.340"},
    };
    // Expect does not empty the table, so the number of the case is also its row, and row++ moves
    // on with the loop.
    int row = 0;
    for (const auto& c : cases) {
        // Set in every pass, so the 5 of one case does not scale the current of the next.
        page->SetCode7(c.Code7);
        page->Expect(1);
        page->AddRecords(Frame(0x20, 68, c.Record));
        EXPECT_EQ(Cell(page, row++, c.Column), QString::fromUtf8(c.Text)) << c.What;
    }

    // A short record reads as "no value" from the currents on.
    TBytes shortRec = With(alarm, 0, "0F");
    // The record is changed in place. Its size byte 0F is 15, so bytes 0 to 14 are kept and the
    // other 53 of the 68 become FF.
    page->Handle_LogAlarmRec(shortRec);
    EXPECT_EQ(shortRec.left(15), alarm.left(15).replace(0, 1, Hex("0F")));
    EXPECT_EQ(shortRec.mid(15), TBytes(53, char(0xFF)));
}

// Decodes single fields through OnLogDataToValue and then one record through the table. The code
// word decides how the value word is shown: as a list text, as bits, as a signed number, or as
// nothing.
TEST_F(KV61RK5Logs, EventRecordsAreNamedByTheRegisterTheyChanged)
{
    StartInfo(QStringLiteral("En"));
    auto* page = Page<TEventPage>();
    TMBTypeInfo* types = page->dmLogAlarmTable()->mbCDS->MBTypeInfo();
    // Passes the item's own bytes and the whole record, because the text of NewValue depends on
    // the code held elsewhere in that record.
    auto decode = [&](const QString& Rec, const char* Item) {
        TMBRegTypeStructure* item =
            types->TypeStructurs()->GetItemByName(QString::fromLatin1(Item), "sEventLog");
        EXPECT_NE(item, nullptr) << Item;
        // EXPECT_NE does not stop the lambda, and the fatal ASSERT forms cannot be used in a
        // function that returns a value, so null is caught by hand.
        if (!item) return QString();
        const TBytes rec = Hex(Rec);
        // Starts false, so a true afterwards proves that the page handled the field itself.
        bool done = false;
        const TRegValue v =
            page->OnLogDataToValue(item, page->dmLogAlarmTable()->mbCDS->ItemBytes(*item, rec), rec, done);
        EXPECT_TRUE(done) << Item;
        return v.Srt;
    };
    EXPECT_EQ(decode(cEventParam, "Code"), "Settings written over the network");
    EXPECT_EQ(decode(cEventParam, "NewValue"), QString::fromUtf8("Да"));
    EXPECT_EQ(decode(cEventParam, "EventSrc"), "100.00");
    EXPECT_EQ(decode(cEventReset, "Code"), "Reset");
    EXPECT_EQ(decode(cEventReset, "NewValue"), "");
    EXPECT_EQ(decode(cEventDI, "NewValue"), "0000000000000101");
    EXPECT_EQ(decode(cEventAngle, "NewValue"), "-36");

    // Through the table: the rows of a reply.
    page->Expect(1);
    page->AddRecords(Frame(0x18, 16, Hex(cEventParam)));
    EXPECT_EQ(Cell(page, 0, "DateTime"), "05.03.2025 14:07:09.120");
    EXPECT_EQ(Cell(page, 0, "Code"), "Settings written over the network");
}

// Follows DataIdx, the page's count of records, through replies whose sizes disagree. A bad record
// still uses up one expected place, so three replies fill the three places of Expect(3).
TEST_F(KV61RK5Logs, SizeBytesOutsideTheRecordOrTheFrameGiveErrorRows)
{
    StartInfo(QStringLiteral("En"));
    auto* page = Page<TAlarmPage>();
    const TBytes alarm = Hex(cAlarm);
    // A length word past the frame: the walk ends at the CRC after the one record.
    page->Expect(3);
    // The length word says 200, yet 68 record bytes and two CRC bytes follow, so DataIdx must
    // become 1 and not 2.
    page->AddRecords(Frame(0x20, 200, alarm));
    EXPECT_EQ(page->DataIdx(), 1);
    // L 0x44 with only 40 record bytes, then a size byte above the record size: counted, shown as errors.
    page->AddRecords(Frame(0x20, 0x44, alarm.left(40)));
    // 0x50 is 80, more than the 68 bytes of an alarm record; the number of bytes sent stays the
    // same.
    page->AddRecords(Frame(0x20, 0x44, With(alarm, 0, "50")));
    EXPECT_EQ(page->DataIdx(), 3);
    EXPECT_EQ(Cell(page, 0, "DateTime"), "05.03.2025 14:07:09.120");
    EXPECT_EQ(Cell(page, 1, "DateTime"), "<Error>");
    EXPECT_EQ(Cell(page, 2, "DateTime"), "<Error>");
    // A reply after the last expected record, or of another function, adds nothing.
    page->AddRecords(Frame(0x20, 68, alarm));
    // Opens the page again for one record, so the next frame can be turned away just for its
    // function 0x18 and not because the count is full.
    page->Expect(1);
    page->AddRecords(Frame(0x18, 68, alarm));
    EXPECT_EQ(page->dmLogAlarmTable()->mbCDS->RecordCount(), 3);
}

// The checks come straight after Click with no waiting, so a reading must not even start: the work
// type stays lwtNone and the client's queue stays empty.
TEST_F(KV61RK5Logs, TheEmulatedDeviceKeepsNoRecordsAndSendsNothing)
{
    StartInfo(QStringLiteral("Ru"));
    TfrmpgcLogRK5 pgc;
    pgc.SetBounds(0, 0, 900, 400);
    pgc.Init(fInfo.get());
    pgc.show();
    pgc.frmLogAlarmTableRK5->KVActive();
    pgc.frmLogEventTableRK5->KVActive();
    EXPECT_EQ(pgc.tsLogAlarmTable->Caption(), QString::fromUtf8("Журнал аварий"));
    EXPECT_EQ(pgc.tsLogEventTable->Caption(), QString::fromUtf8("Журнал событий"));
    // The two pages have different classes; the casts bring them to their common base so that one
    // loop checks both.
    for (TfrmRK5_Ext_LogAlarmTable* page :
         {static_cast<TfrmRK5_Ext_LogAlarmTable*>(pgc.frmLogAlarmTableRK5),
          static_cast<TfrmRK5_Ext_LogAlarmTable*>(pgc.frmLogEventTableRK5)}) {
        EXPECT_EQ(page->CountCaption(), QString::fromUtf8("Записей: 0 из 0"));
        page->btnGet->Click();
        EXPECT_EQ(page->dmLogAlarmTable()->WorkType(), KV61::lwtNone);
        EXPECT_FALSE(page->IsBusy());
        EXPECT_EQ(page->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
        EXPECT_GE(page->GridColCount(), 5);
    }
    EXPECT_EQ(fInfo->GetClient()->CountPendingTransactions(), 0);
}

// Record 256 would go out as record 0: a longer log is read to record 255 and the count line says so.
TEST_F(KV61RK5Logs, ALogOfMoreThan255RecordsIsReadTo255)
{
    StartInfo(QStringLiteral("En"));
    auto* page = Page<TAlarmPage>();
    page->dmLogAlarmTable()->LogItemCount = 300;
    // The low word is the number of records and the high word the capacity, so 300 and 500 appear
    // as "300 of 500" in the count line.
    page->ChangeTotalCount(300 | (500 << 16));
    page->ReadLogAlarmData();
    EXPECT_EQ(page->ToRead(), 255);
    EXPECT_EQ(page->CountCaption(), "Records: 300 of 500  The first 255 of 300 records were read");
}

// One page writes the setting and is destroyed, and a new one reads it, so the value has to come
// through the storage and not from the page object.
TEST_F(KV61RK5Logs, HiddenColumnsAreKeptInTheModelsStorageAndApplied)
{
    StartInfo(QStringLiteral("Ru"));
    QString key;
    {
        auto* page = Page<TAlarmPage>();
        page->SetHideColsIndex({QStringLiteral("2"), QStringLiteral("4")});
        // Taken before the list is cleared, since clearing it deletes the page.
        key = page->HiddenColumnsKey();
        fPageList.clear();
    }
    // A backslash parts section and key; the column numbers are stored as one text joined with
    // commas.
    EXPECT_EQ(key, "frmLogAlarmTableRK5\\HiddenColumns");
    EXPECT_EQ(KV61RK5_ModBusMap->GetStorageStrValue(key), "2,4");
    auto* again = Page<TAlarmPage>();
    EXPECT_EQ(again->GetHideColsIndex(), (QStringList{"2", "4"}));
}

// ---------------------------------------------------------------------------------------------------
// On the line

class KV61RK5LogsOnTheLine : public KV61RK5Logs
{
protected:
    // The steps depend on each other: the simulator starts first because it supplies the port's
    // path, then the port opens, emulation goes off, the port is attached and address 5 is set,
    // and the identity is read through all of it. Faults carries extra simulator options, such as
    // which requests go unanswered.
    void StartLine(const QStringList& Faults = {})
    {
        StartInfo(QStringLiteral("En"));
        // A non-empty text is the reason why the simulator cannot run, and it fails the test
        // rather than skipping it.
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const QString model = fSim.filePath("KV61_RK5.db");
        const QString forms = fSim.filePath("KV610Forms.db");
        ASSERT_TRUE(QFile::copy(Model(), model));
        ASSERT_TRUE(QFile::copy(ProgFile("KV610Forms.db"), forms));
        // QFile::copy carries over the permissions of the source, so a read-only model would give
        // a copy that cannot be written.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({model, forms}, Scenario(), fSim.path(), Faults);
        // Has to match SetAdres(5) below: a Modbus slave answers requests to its own address, so a
        // mismatch would end in timeouts.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 2, 300});
        fRtu.Open();
        fInfo->SetEmul(false);
        fInfo->GetClient()->Connection()->SetRTU(&fRtu);
        fInfo->SetAdres(5);
        ReadIdentity();
        // Marks where the identity requests end, so PageRequests begins with the first request a
        // page sends.
        fFirst = int(Requests().size());
    }
    // The requests after the identity read.
    QStringList Requests() const { return fLine.RelaySimRequests(); }
    QStringList PageRequests() const { return Requests().mid(fFirst); }
    int fFirst = 0;
    // Goes from the users to what they use: the pages, the client's pointer to fRtu, the port, the
    // simulator, then the base. fInfo can be null when the start failed early, hence the check.
    void TearDown() override
    {
        fPageList.clear();
        if (fInfo) fInfo->GetClient()->Connection()->SetRTU(nullptr);
        fRtu.Close();
        fLine.Stop();
        KV61RK5Logs::TearDown();
    }
    static QJsonObject Scenario()
    {
        // Bytes 1 and 2 hold the record number, so this is the same alarm as number 2.
        const QString alarm2 = QString::fromLatin1(With(Hex(cAlarm), 1, "0002").toHex());
        // The logs are keyed by function code. The capacity of 100 comes back as the "of 100" in
        // the count line, and the listed records make the count: two alarms and three events.
        return QJsonObject{
            {"family", "KV61"},
            {"logs",
             QJsonObject{
                 {"0x20", QJsonObject{{"capacity", 100}, {"records", QJsonArray{cAlarm, alarm2}}}},
                 {"0x18", QJsonObject{{"capacity", 100},
                                      {"records", QJsonArray{cEventParam, cEventReset, cEventDI}}}}}}};
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
};

// Compares whole frames, CRC included, so the order, number and content of the requests are all
// fixed. After the address and the function, the first word is the record number, where 0 asks for
// the count, and the second is 1 for a record and 0 for the count.
TEST_F(KV61RK5LogsOnTheLine, BothLogsAreReadOneRecordARequest)
{
    StartLine();
    TfrmpgcLogRK5 pgc;
    pgc.SetBounds(0, 0, 900, 400);
    pgc.Init(fInfo.get());
    pgc.show();
    auto* alarms = pgc.frmLogAlarmTableRK5.data();
    auto* events = pgc.frmLogEventTableRK5.data();
    alarms->KVActive();
    ASSERT_TRUE(SpinUntil([&] { return alarms->CountCaption() == "Records: 2 of 100"; }, 8000))
        << alarms->CountCaption().toStdString() << "\n"
        << Log().toStdString();
    EXPECT_EQ(PageRequests(), QStringList{"05 20 00 00 00 00 81 89"});

    alarms->btnGet->Click();
    ASSERT_TRUE(SpinUntil(
        [&] { return alarms->dmLogAlarmTable()->mbCDS->RecordCount() == 2 && !alarms->IsBusy(); }, 10000))
        << Log().toStdString();
    // mid(1) passes over the count sent on activation. The click asks for the count again, then
    // reads register 0103, then records 1 and 2.
    EXPECT_EQ(PageRequests().mid(1), (QStringList{"05 20 00 00 00 00 81 89", "05 03 01 03 00 01 74 72",
                                                  "05 20 00 01 00 01 11 89", "05 20 00 02 00 01 E1 89"}));
    // Record 2 was asked only after record 1 had come: the log shows the relay's order.
    EXPECT_LT(Log().indexOf("05 20 00 01 00 01"), Log().indexOf("05 20 00 02 00 01"));
    EXPECT_EQ(Cell(alarms, 1, "Ia"), "200.00");
    EXPECT_EQ(Cell(alarms, 0, "U0"), "1000.00");

    // CSV export of the page: the header and both rows.
    const QString csv = fSim.filePath("alarms.csv");
    alarms->ExportToCSV(csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The export ends its lines with CR LF; SkipEmptyParts drops the empty piece that a closing
    // line break would leave.
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("Date and time"));
    EXPECT_TRUE(lines[1].contains("05.03.2025 14:07:09.120"));

    const int before = int(Requests().size());
    events->KVActive();
    // Clicked right after the activation, without waiting for its count to come back, so two count
    // requests appear in the list below.
    events->btnGet->Click();
    ASSERT_TRUE(SpinUntil(
        [&] { return events->dmLogAlarmTable()->mbCDS->RecordCount() == 3 && !events->IsBusy(); }, 10000))
        << Log().toStdString();
    const QStringList eventRequests = Requests().mid(before);
    // The comparison takes the last five requests, so with fewer than five its start index would
    // be negative.
    ASSERT_GE(eventRequests.size(), 5) << Log().toStdString();
    // The first count is the page's activation, then the reading's two counts and the three records.
    EXPECT_EQ(eventRequests.mid(eventRequests.size() - 5),
              (QStringList{"05 18 00 00 00 00 20 4C", "05 18 00 00 00 00 20 4C", "05 18 00 01 00 01 B0 4C",
                           "05 18 00 02 00 01 40 4C", "05 18 00 03 00 01 11 8C"}));
    EXPECT_EQ(Cell(events, 0, "Code"), "Settings written over the network");
    EXPECT_EQ(Cell(events, 2, "NewValue"), "0000000000000101");
}

// Requests are counted from the start of the line: 1 to 4 are the identity, 5 the activation's
// count, 6 the reading's count and 7 the ratio, so 8, 9 and 10 are three tries at record 1.
TEST_F(KV61RK5LogsOnTheLine, ALostRecordReplyFreesThePageForTheNextReading)
{
    // After the identity read (four requests): the count of the activation, the reading's count, the
    // ratio, then record 1 and its retries go unanswered.
    StartLine({"--drop", "--fault-at", "8,9,10"});
    TfrmpgcLogRK5 pgc;
    pgc.SetBounds(0, 0, 900, 400);
    pgc.Init(fInfo.get());
    pgc.show();
    auto* alarms = pgc.frmLogAlarmTableRK5.data();
    alarms->KVActive();
    ASSERT_TRUE(SpinUntil([&] { return alarms->CountCaption() == "Records: 2 of 100"; }, 8000))
        << Log().toStdString();
    alarms->btnGet->Click();
    ASSERT_TRUE(SpinUntil(
        [&] {
            // Six page requests are the two counts, the ratio and the three tries. Without this
            // condition the wait could end at once, before the reading had begun.
            return PageRequests().size() >= 6 && !alarms->IsBusy() &&
                   alarms->dmLogAlarmTable()->WorkType() == KV61::lwtNone;
        },
        15000))
        << Log().toStdString();
    EXPECT_EQ(alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
    EXPECT_FALSE(alarms->pb->isVisible());

    // The request numbers to drop are used up by now, so the same page must read both records;
    // this shows that the failed attempt left nothing that blocks it.
    alarms->btnGet->Click();
    ASSERT_TRUE(SpinUntil(
        [&] { return alarms->dmLogAlarmTable()->mbCDS->RecordCount() == 2 && !alarms->IsBusy(); }, 10000))
        << Log().toStdString();
}

} // namespace rk5_logs_test
