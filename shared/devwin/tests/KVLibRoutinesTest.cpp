/*
 * Exercises the service routines of a device program: decoding of raw identification and date
 * bytes, error texts, emulation data kept in an SQLite model, window closing, deferred calls,
 * chart pictures and the log. Plain conversions run against tables of cases, while the database
 * tests work on a fixture's private copy of the model and read the stored bytes back with their
 * own SQL. Nothing here runs an event loop by itself, so serial replies, emulated transfers and
 * deferred calls advance only while a test pumps events. Several tests touch process-wide state
 * such as the environment, the program folder, the dialog runner and the exception handler, and
 * put it back so that test order does not matter.
 */
#include "uKVLibRoutines.h"

#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "ModbusLoopTransport.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKVDevInfo.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "TestBytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {


// Pumps the main thread's events until the condition holds. The condition is tested before the
// clock, so one that is already true succeeds without handling any event. A condition that is
// constantly false turns the call into a fixed wait, which some tests use to show that nothing
// happens.
bool ProcessEventsUntil(const std::function<bool()>& Done, int TimeoutMs = 2000)
{
    QElapsedTimer T;
    T.start();
    while (!Done()) {
        if (T.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep keeps an idle wait from spinning the processor, at the price of about a
        // millisecond of delay per pass.
        QThread::msleep(1);
    }
    return true;
}

// Turns a raised Exception into its text so that it can be compared in one expectation. Other
// exception types are not caught and fail the test. The marker text for a normal return cannot be
// mistaken for an exception with an empty message.
template <class F> QString ErrorOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// The routines with language texts from a map.
class TRoutines : public TKVLibRoutines
{
public:
    QString LangStrFunc(const QString& Section, const QString& Key) override
    {
        // Section and key are joined by one backslash, as in "MainProg\ReplyErrorShortMsg". A key
        // that is not in the map gives a null string, not an error.
        return Texts.value(Section + u'\\' + Key);
    }
    QMap<QString, QString> Texts;
};

// A register outside any list.
std::unique_ptr<TMBReg> MakeReg(const QString& Name, std::uint32_t Adress, int Bytes, std::uint8_t FuncWrite)
{
    auto Reg = std::make_unique<TMBReg>();
    // Only a null name skips the setter. An empty literal "" becomes an empty but non-null string
    // and is still set, which is why tests that need a nameless register set QString() afterwards.
    if (!Name.isNull()) Reg->SetName(Name);
    Reg->SetAdress(Adress);
    Reg->SetMBFuncWrite(FuncWrite);
    // With one byte per register the count equals the length in bytes, so a length of 6 means 6
    // registers of 1 byte. Odd lengths are possible this way too.
    Reg->SetBytesInOneReg(1);
    Reg->SetCount(Bytes);
    return Reg;
}

} // namespace

TEST(KVLibRoutines, IdentificationDecoders)
{
    // The number a cleared value holds is taken from Clear itself, so the table below does not
    // depend on which number that is.
    const TRegValue Cleared = [] {
        TRegValue V;
        V.Clear();
        return V;
    }();
    // Worked values: 00010203 drops its first byte and leaves 0x010203 = 66051. 01020304 reads as
    // 0x0102 = 258, then 3 and 4, while the number takes all four bytes. 010A prints its bytes in
    // decimal one after another, "1" and "10", but its number is 0x010A = 266. A wrong length
    // gives an empty text and the cleared number.
    const struct
    {
        TRegValue (*Decode)(const TBytes&);
        const char* Bytes;
        QString Srt;
        std::int32_t Int;
    } Cases[] = {
        {&TKVLibRoutines::DevSerial610, "00010203", "66051", 66051},
        {&TKVLibRoutines::DevSerial610, "FF010203", "66051", 66051}, // the first byte is no part of it
        {&TKVLibRoutines::DevSerial610, "010203", "", Cleared.Int},
        {&TKVLibRoutines::DevSerial, "01020304", "258 3/4", 0x01020304},
        {&TKVLibRoutines::DevSerial, "010203", "", Cleared.Int},
        {&TKVLibRoutines::DevCode, "010A", "110", 266},
        {&TKVLibRoutines::DevCode, "0102030405", "12345", Cleared.Int}, // too long for a number
        {&TKVLibRoutines::KV24_DevPOVer, "0207", "2.7", Cleared.Int},
        {&TKVLibRoutines::KV24_DevPOVer, "020700", "", Cleared.Int},
    };
    for (const auto& c : Cases) {
        const TRegValue V = c.Decode(Hex(c.Bytes));
        EXPECT_EQ(V.Srt, c.Srt) << c.Bytes;
        EXPECT_EQ(V.Int, c.Int) << c.Bytes;
    }
    EXPECT_TRUE(TKVLibRoutines::DevSerial610(Hex("010203")).IsCleared());
    EXPECT_TRUE(TKVLibRoutines::KV24_DevPOVer(Hex("")).IsCleared());
}

TEST(KVLibRoutines, DeviceDateTime)
{
    // The bytes are year since 2000, month, day, hour, minute and second: 18 05 1F 17 3B 3B is 24,
    // 5, 31, 23, 59, 59. One extra byte counts hundredths, so 0x63 = 99 gives 990 ms. Two extra
    // bytes count milliseconds, so 0x012C = 300. Fewer than six bytes give the zero date.
    const struct
    {
        const char* Bytes;
        TDateTime Expected;
    } Cases[] = {
        {"18051F173B3B63", EncodeDateTime(2024, 5, 31, 23, 59, 59, 990)},
        {"18051F173B3B", EncodeDateTime(2024, 5, 31, 23, 59, 59, 0)},
        {"18051F173B3B012C", EncodeDateTime(2024, 5, 31, 23, 59, 59, 300)},
        {"18051F173B", 0},
        {"", 0},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(TKVLibRoutines::ByteArToDateTime(Hex(c.Bytes)), c.Expected) << c.Bytes;

    // A month 13 or a millisecond count past 999 is no date.
    for (const char* Bad : {"180D1F173B3B", "18051F173B3B03E8"}) {
        // The kind of the exception matters here and not its text, so the catch is written out
        // instead of using ErrorOf. In the second input the last two bytes are 0x03E8 = 1000, one
        // past the largest millisecond count.
        try {
            TKVLibRoutines::ByteArToDateTime(Hex(Bad));
            ADD_FAILURE() << Bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Convert) << Bad;
        }
    }
}

TEST(KVLibRoutines, MainFormCaption)
{
    // Tokens are matched without regard to case: "@devname" is filled just as "@DevName" is below.
    EXPECT_EQ(TKVLibRoutines::KVMainFormCaption("@devname @Adres", "KV", 5, "", "", ""), "KV 5");
    // The arguments do not follow the order of the tokens in this template: the fourth, "S", fills
    // @Spec, the fifth @Fider and the sixth, "PS", @Substation.
    EXPECT_EQ(
        TKVLibRoutines::KVMainFormCaption("@SUBSTATION/@fider/@Spec: @DevName", "KV", 1, "S", "F", "PS"),
        "PS/F/S: KV");
    // A token a replacement brings in is replaced by the later steps, never by the earlier ones.
    EXPECT_EQ(TKVLibRoutines::KVMainFormCaption("@DevName @Spec", "@Fider", 7, "@DevName", "F", ""),
              "F @DevName");
}

TEST(KVLibRoutines, ModbusErrorTexts)
{
    TRoutines R;
    R.Texts["MainProg\\ReplyErrorShortMsg"] = "Device refused";
    R.Texts["MainProg\\ReplyErrorCmdAddrMsg"] = "Command $%s, register $%s";
    // Command 0x67 selects the short text and ignores the register address; commands 3 and 0x10
    // select the text with the two markers.
    EXPECT_EQ(R.ExeptionAnswerText(0x67, 0x100), "Device refused");
    // The command is padded to two hex digits and the address to at least four. The padding never
    // cuts, so 0x12345 keeps its five digits.
    EXPECT_EQ(R.ExeptionAnswerText(3, 0x1F), "Command $03, register $001F");
    EXPECT_EQ(R.ExeptionAnswerText(0x10, 0x12345), "Command $10, register $12345");
    // A translated text whose markers do not fit the arguments is shown as it is.
    R.Texts["MainProg\\ReplyErrorCmdAddrMsg"] = "Command %d";
    EXPECT_EQ(R.ExeptionAnswerText(3, 1), "Command %d");

    EXPECT_EQ(TKVLibRoutines::NoneAnswerText(3, 0x100),
              "Ответ отсутствует. Команда: $03 Адрес регистра: $0100");

    const struct
    {
        TServerReply Reply;
        QString Text;
    } Kinds[] = {
        {srNone, "Ответ отсутствует"},
        {srInvalidFrame, "Ошибка ответа"},
        {srUnexpectedReply, "Неожиданный ответ"},
        {srUnmatchedReply, "Ошибочный ответ"},
        {srExceptionReply, "Ошибочный ответ"},
        {srNormalReply, ""},
    };
    // The recorder has to be in place before the first OnMBError, since the boxes are counted from
    // its list.
    TScopedRecordingMessageBoxes Boxes;
    for (const auto& k : Kinds) {
        EXPECT_EQ(TKVLibRoutines::MBErrorText(k.Reply), k.Text);
        R.OnMBError(k.Reply);
    }
    // Six kinds go in and five boxes come out, because the normal reply has an empty text. Boxes
    // keep the order of the table, so index 3 is the one for srUnmatchedReply.
    ASSERT_EQ(Boxes.Requests().size(), 5u); // nothing for a normal reply
    EXPECT_EQ(Boxes.Requests()[3].Text, "Ошибочный ответ");
}

// A client on a line nobody answers: the no-reply handler ends in the one Modbus error window.
TEST(KVLibRoutines, NoReplyGoesToTheModbusErrorWindow)
{
    // The far end is held but never written to, so each request runs into the receive timeout. It
    // stays in scope to the end of the test, which keeps the pair whole.
    auto [Master, Far] = TModbusLoopTransport::CreatePair();
    // Declared before the client, so it is destroyed after the object that was given its address.
    TMBRTUConnection Rtu;
    Rtu.SetTransport(std::move(Master));
    Rtu.SetPort(QStringLiteral("loop"));
    // The short timeout and the single retry keep the unanswered reads well inside the two seconds
    // that ProcessEventsUntil allows.
    Rtu.SetReceiveTimeout(20);
    Rtu.SetMaxRetries(1);
    Rtu.Open();
    TMBClient Client;
    Client.Connection()->SetRTU(&Rtu);
    Client.SetAdres(1);
    TRoutines R;
    Client.OnNoneAnswer = [&R](TMBClient* S, TServerReply Reply, std::uint8_t Cmd, std::uint32_t Start) {
        R.OnMBClientNoneAnswer(S, Reply, Cmd, Start);
    };

    Client.Read(3, 0x100, 2, nullptr);
    // The window does not exist until the first error arrives, so its appearance marks the end of
    // the first request. Sending the second read only after that also fixes the order of the two
    // lines.
    ASSERT_TRUE(ProcessEventsUntil([] { return frmMBError() != nullptr; }));
    Client.Read(3, 0x2A, 2, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([] { return frmMBError()->mm->Lines()->Count() >= 2; }));
    TStrings* Lines = frmMBError()->mm->Lines();
    EXPECT_EQ(Lines->Strings(0), "Ответ отсутствует. Команда: $03 Адрес регистра: $0100");
    EXPECT_EQ(Lines->Strings(1), "Ответ отсутствует. Команда: $03 Адрес регистра: $002A");
    // The window is reached through a global accessor and belongs to no object of this test, so it
    // has to be deleted here or it would stay for the tests that follow.
    delete frmMBError();
}

// --- emulation data on a copy of the test model database ---

class KVLibRoutinesOnModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Path = Dir.filePath("TestModel.db");
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Path));
        // QFile::copy carries the source's permissions over. A read-only source would give a
        // read-only copy, and the tests that write would fail, so the owner's write bit is added.
        QFile::setPermissions(Path, QFile::permissions(Path) | QFileDevice::WriteOwner);
        Open(Con, Path);
    }

    static void Open(TFDConnection& C, const QString& File)
    {
        C.SetDriverName("SQLite");
        C.Params().SetValue("Database", File);
        C.Params().SetValue("OpenMode", "ReadWrite");
        C.Open();
    }

    // Reads the column with plain SQL instead of the routines under test, so an error in those
    // cannot hide itself. Without a connection argument the fixture's own is used; tests that
    // compare two database files pass another one.
    QByteArray Stored(const QString& Name, TFDConnection* C = nullptr)
    {
        return (C ? C : &Con)
            ->ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {Name})
            .toByteArray();
    }

    // Members are destroyed in reverse order, so the connection goes before the temporary folder
    // that holds its database file is removed.
    QTemporaryDir Dir;
    QString Path;
    TFDConnection Con;
};

TEST_F(KVLibRoutinesOnModel, EmulColumns)
{
    const TEmulColName Cols = TKVLibRoutines::GetEmulColName(&Con);
    EXPECT_EQ(Cols.EmulDataColName, "EmulData");
    EXPECT_EQ(Cols.EmulStatusColName, "Emul");
    // Without a connection the names come back empty and nothing is raised.
    EXPECT_TRUE(TKVLibRoutines::GetEmulColName(nullptr).EmulDataColName.isEmpty());

    // A second row marked 'emul' makes the choice of column ambiguous, which is an error. A table
    // with no rows, as after the DELETE, is not: it just gives empty names.
    Con.ExecSQL("INSERT INTO RegDataInfo VALUES ('emul', 'DevUstData', 'DevUst')");
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::GetEmulColName(&Con); }), "Column with emul data must be unique");
    Con.ExecSQL("DELETE FROM RegDataInfo");
    EXPECT_TRUE(TKVLibRoutines::GetEmulColName(&Con).EmulDataColName.isEmpty());
}

TEST_F(KVLibRoutinesOnModel, GetEmulData)
{
    // The old content shows that the result replaces the buffer and is not appended to it.
    TBytes Data("stale");
    auto Named = MakeReg("INFO_DEVNAME", 0, 16, 0);
    TKVLibRoutines::GetEmulData(Named.get(), Data, "EmulData", &Con);
    // The stored bytes come back unchanged: 9 characters and 7 spaces of padding make up the 16
    // bytes. This routine does no trimming.
    EXPECT_EQ(Data, QByteArray("KV61-TEST       "));

    // Without a name the register is found by its address, from address 3 on.
    auto ByAddress = MakeReg("", 9, 2, 0);
    // MakeReg has set an empty, non-null name; this makes it null.
    ByAddress->SetName(QString());
    TKVLibRoutines::GetEmulData(ByAddress.get(), Data, "EmulData", &Con);
    EXPECT_EQ(Data, Hex("0280"));
    // Below address 3 a nameless register is not looked up. The result is empty data without an
    // error, and the 0280 from the previous call is cleared.
    ByAddress->SetAdress(2);
    TKVLibRoutines::GetEmulData(ByAddress.get(), Data, "EmulData", &Con);
    EXPECT_TRUE(Data.isEmpty());
    ByAddress->SetAdress(30); // two map rows share it
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::GetEmulData(ByAddress.get(), Data, "EmulData", &Con); }),
              "RegName '' is not unique in table 'RegData'");

    auto Unknown = MakeReg("X", 0, 2, 0);
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::GetEmulData(Unknown.get(), Data, "EmulData", &Con); }),
              "RegName 'X' is not found in table 'RegData'");
}

// The data fetched ahead for a burst answers a register only as its single read would, and only while
// nothing has changed through the connection since the fetch; everything else goes the single way.
TEST_F(KVLibRoutinesOnModel, ReadAheadAnswersOnlyWhatTheSingleReadWouldGive)
{
    // Stores text instead of binary bytes in this row. The read-ahead must decline such a value
    // and leave it to the single read.
    Con.ExecSQL("UPDATE RegData SET EmulData = 'text' WHERE RegName = 'LIST_MODE'");
    auto Ident = MakeReg("INFO_DEVNAME", 0, 16, 0), Range = MakeReg("NUM_RANGE", 8, 2, 6),
         Text = MakeReg("LIST_MODE", 10, 2, 6), Unknown = MakeReg("X", 0, 2, 0), ByAddress = MakeReg("", 9, 2, 0);
    ByAddress->SetName(QString());
    // The burst holds bare pointers; the unique pointers above own the registers and must outlive
    // both fetches.
    const std::vector<const TMBReg*> Burst{Ident.get(), Range.get(), Text.get(), Unknown.get(), ByAddress.get()};
    TEmulReadAhead Ahead;
    Ahead.Fetch(Burst, "EmulData", &Con);
    // Two registers can be answered ahead. The other three are declined for different reasons: the
    // value is text, the name is not in the table, or there is no name to look up by.
    const struct
    {
        const TMBReg* Reg;
        bool Taken;
    } cases[] = {{Ident.get(), true}, {Range.get(), true}, {Text.get(), false}, {Unknown.get(), false},
                 {ByAddress.get(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reg->Name().toStdString());
        // The preset content proves that a declined Take leaves the caller's buffer alone, so the
        // caller can go on to the single read with it.
        TBytes Ahead_("kept"), Single;
        EXPECT_EQ(Ahead.Take(c.Reg, Ahead_, "EmulData", &Con), c.Taken);
        if (!c.Taken) {
            EXPECT_EQ(Ahead_, TBytes("kept"));
            continue;
        }
        // The expected value comes from the single read itself, because equality with it is the
        // rule being tested, not particular bytes.
        TKVLibRoutines::GetEmulData(const_cast<TMBReg*>(c.Reg), Single, "EmulData", &Con);
        EXPECT_EQ(Ahead_, Single);
    }
    TBytes Data;
    EXPECT_FALSE(Ahead.Take(Ident.get(), Data, "DevUstData", &Con)); // another column

    // A write through the connection, even of another register, leaves every register to the single read.
    TBytes Written = Hex("0102");
    TKVLibRoutines::SetEmulData(Range.get(), Written, "EmulData", &Con);
    EXPECT_FALSE(Ahead.Take(Ident.get(), Data, "EmulData", &Con));
    EXPECT_FALSE(Ahead.Take(Range.get(), Data, "EmulData", &Con));

    // So does the connection's next opening, even with nothing written.
    Ahead.Fetch(Burst, "EmulData", &Con);
    // A fresh fetch makes the data usable again and must hold the 0102 written above, not the
    // bytes of the first fetch.
    ASSERT_TRUE(Ahead.Take(Range.get(), Data, "EmulData", &Con));
    EXPECT_EQ(Data, Hex("0102"));
    Con.Close();
    Con.Open();
    EXPECT_FALSE(Ahead.Take(Range.get(), Data, "EmulData", &Con));

    // A fetch that fails (a column the table lacks) fetches nothing and raises nothing.
    Ahead.Fetch(Burst, "NoSuchColumn", &Con);
    EXPECT_FALSE(Ahead.Take(Ident.get(), Data, "NoSuchColumn", &Con));
}

// The column name comes from the model's data: only a column RegData has reaches the statement.
TEST_F(KVLibRoutinesOnModel, ColumnAndTableNamesMustBeInTheSchema)
{
    Con.ExecSQL("UPDATE RegDataInfo SET ValueColumn = ?", {"EmulData FROM RegData; DROP TABLE RegData; --"});
    // The odd column name is handed back exactly as the model holds it. The check comes later,
    // where the name is about to be used in a statement: column and table names cannot be bound as
    // parameters the way values can, so they are compared with the schema.
    const QString Col = TKVLibRoutines::GetEmulColName(&Con).EmulDataColName;
    TBytes Data = Hex("0001");
    auto Reg = MakeReg("NUM_RANGE", 8, 2, 6);
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::GetEmulData(Reg.get(), Data, Col, &Con); }),
              QStringLiteral("Unknown column '%1' in table 'RegData'").arg(Col));
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SetEmulData(Reg.get(), Data, Col, &Con); }),
              QStringLiteral("Unknown column '%1' in table 'RegData'").arg(Col));
    EXPECT_EQ(ErrorOf([&] {
                  TKVLibRoutines::DataToDB("RegData WHERE 0; DROP TABLE RegData", "RegName", "EmulData",
                                           "NUM_RANGE", Data, &Con);
              }),
              "Unknown table 'RegData WHERE 0; DROP TABLE RegData'");
    // After the three refusals the table still exists and the row has its first value, so no part
    // of the names was executed.
    EXPECT_EQ(Stored("NUM_RANGE"), Hex("01F4"));
}

TEST_F(KVLibRoutinesOnModel, SetEmulDataByWriteFunction)
{
    // Function 16: one word per address, under the names at the register's address and the next two.
    auto F16 = MakeReg("NUM_RANGE", 8, 6, 16);
    TBytes Data = Hex("111122223333");
    TKVLibRoutines::SetEmulData(F16.get(), Data, "EmulData", &Con);
    // On success the buffer is replaced by the number of words written: 6 bytes are 3 words, hence
    // 0003. The three words went to addresses 8, 9 and 10 in that order.
    EXPECT_EQ(Data, Hex("0003"));
    EXPECT_EQ(Stored("NUM_RANGE"), Hex("1111"));
    EXPECT_EQ(Stored("NUM_STEP"), Hex("2222"));
    EXPECT_EQ(Stored("LIST_MODE"), Hex("3333"));

    // Function 6 stores every byte under the name.
    auto F6 = MakeReg("LOG_REC", 100, 6, 6);
    // Five bytes for a register of six: function 6 does not compare the lengths, unlike functions
    // 0x65 and 0x66 below.
    Data = Hex("0102030405");
    TKVLibRoutines::SetEmulData(F6.get(), Data, "EmulData", &Con);
    EXPECT_EQ(Stored("LOG_REC"), Hex("0102030405"));

    // Functions 0x65/0x66 need the register's exact length and a name.
    auto F66 = MakeReg("COL_BF", 30, 2, 0x66);
    Data = Hex("A5A5");
    TKVLibRoutines::SetEmulData(F66.get(), Data, "EmulData", &Con);
    EXPECT_EQ(Stored("COL_BF"), Hex("A5A5"));
    // One byte for a register of two breaks the exact length rule and is refused.
    Data = Hex("A5");
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SetEmulData(F66.get(), Data, "EmulData", &Con); }),
              "TKVLib.SetEmulData - Error while writing emulation data");

    // Any other function stores nothing.
    auto F5 = MakeReg("BF_A", 30, 1, 5);
    Data = Hex("FF");
    TKVLibRoutines::SetEmulData(F5.get(), Data, "EmulData", &Con);
    // The row keeps 05 although FF was sent, and the call raises no error.
    EXPECT_EQ(Stored("BF_A"), Hex("05"));
}

// A function-16 write that reaches an address without a register, or ends inside a register, leaves the
// database as it was.
TEST_F(KVLibRoutinesOnModel, FunctionSixteenWritesAllWordsOrNone)
{
    auto Reg = MakeReg("NUM_SIGNED", 11, 8, 16); // 11 and the 4 bytes of 12-13 exist, 14 does not
    TBytes Data = Hex("AAAABBBBCCCCDDDD");
    // AAAA belongs to address 11 and BBBBCCCC to 12-13, so the failure shows only at DDDD for
    // address 14. By then the earlier words must not remain stored.
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SetEmulData(Reg.get(), Data, "EmulData", &Con); }),
              "Reg with adress 14not in DB");
    // Here AAAA fits address 11, but BBBB fills only half of the four-byte register at 12, so the
    // write ends inside it and is refused as a whole.
    Data = Hex("AAAABBBB");
    EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SetEmulData(Reg.get(), Data, "EmulData", &Con); }),
              "TKVLib.SetEmulData - Error while writing emulation data");
    EXPECT_EQ(Stored("NUM_SIGNED"), Hex("FF9C"));
    EXPECT_EQ(Stored("NUM_IDX"), Hex("00000064"));
    // A failed write leaves the caller's buffer as it was; the word count replaces it only on
    // success.
    EXPECT_EQ(Data, Hex("AAAABBBB"));
}

TEST_F(KVLibRoutinesOnModel, DataToDBAndRegisterLists)
{
    // The unsigned literal selects the overload that takes an address. It finds the row through
    // the register at address 10, which is LIST_MODE, while the string overload takes the key
    // value directly.
    TKVLibRoutines::DataToDB("RegData", "RegName", "EmulData", 10u, Hex("0007"), &Con);
    EXPECT_EQ(Stored("LIST_MODE"), Hex("0007"));
    EXPECT_EQ(
        ErrorOf([&] { TKVLibRoutines::DataToDB("RegData", "RegName", "EmulData", 5u, Hex("00"), &Con); }),
        "Reg with adress 5not in DB");
    EXPECT_EQ(
        ErrorOf([&] { TKVLibRoutines::DataToDB("RegData", "RegName", "EmulData", "X", Hex("00"), &Con); }),
        "RegName = X no in DB or it not unique");

    // Each register's bytes, as many as it holds.
    TMBRegs Regs;
    // Two registers of different length, 2 bytes and 1 byte, show that each row receives just its
    // own register's bytes.
    for (const auto& [Name, Bytes] : {std::pair{"NUM_RANGE", "0A0B"}, std::pair{"BF_B", "5A"}}) {
        TMBReg* Reg = Regs.Add();
        Reg->SetName(Name);
        Reg->SetBytesInOneReg(1);
        Reg->SetDataAr(Hex(Bytes));
    }
    TKVLibRoutines::WriteRegDataToDB(&Regs, "RegData", "RegName", "DevUstData", &Con);
    EXPECT_EQ(Con.ExecSQLScalar("SELECT DevUstData FROM RegData WHERE RegName = 'NUM_RANGE'").toByteArray(),
              Hex("0A0B"));
    EXPECT_EQ(Con.ExecSQLScalar("SELECT DevUstData FROM RegData WHERE RegName = 'BF_B'").toByteArray(),
              Hex("5A"));
}

TEST_F(KVLibRoutinesOnModel, BlobByKeyFields)
{
    QBuffer Dest;
    Dest.open(QIODevice::ReadWrite);
    // Key names are separated by semicolons and their values by vertical bars, paired by position:
    // RegName = NUM_STEP and Emul = 1. The buffer has to be open for writing before the call.
    EXPECT_EQ(TKVLibRoutines::ReadBlobDataToMemStreamEx(&Con, "RegData", "RegName;Emul", "NUM_STEP|1",
                                                        "EmulData", &Dest),
              2);
    EXPECT_EQ(Dest.data(), Hex("0280"));
    const struct
    {
        const char* Table;
        const char* Keys;
        const char* Values;
        const char* Field;
        int Result;
    } Checks[] = {
        {"RegData", "RegName", "NUM_STEP", "EmulData", 1}, {"RegData", "RegName", "NOPE", "EmulData", 0},
        {"NoTable", "RegName", "NUM_STEP", "EmulData", 0}, {"RegData", "RegName", "NUM_STEP", "NoField", 0},
        {"RegData", "NoKey", "NUM_STEP", "EmulData", 0},
    };
    // Without a destination the call only tells whether the value can be found: 1 if so, otherwise
    // 0. An unknown table, key or field counts as not found and raises nothing.
    for (const auto& c : Checks)
        EXPECT_EQ(
            TKVLibRoutines::ReadBlobDataToMemStreamEx(&Con, c.Table, c.Keys, c.Values, c.Field, nullptr),
            c.Result)
            << c.Table << " " << c.Keys << " " << c.Field;

    TRoutines R;
    // Before a program database is set the object's version answers 0; afterwards the same
    // arguments give 1.
    EXPECT_EQ(R.ReadBlobDataToMemStream("RegData", "RegName", "NUM_STEP", "EmulData", nullptr), 0);
    R.SetProgDBCon(&Con);
    EXPECT_EQ(R.ReadBlobDataToMemStream("RegData", "RegName", "NUM_STEP", "EmulData", nullptr), 1);
}

// A model database below the program folder is never written: the first write copies it into the data
// folder, and reads go on from the copy. Read and written through an emulated register group.
TEST_F(KVLibRoutinesOnModel, EmulatedGroupReadsAndWritesTheDataFolderCopy)
{
    QTemporaryDir ProgDir, DataHome;
    // A null result means that the variable was not set at all. The difference from an empty value
    // is kept so that the restore can unset it instead of setting it to nothing.
    const QByteArray OldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", DataHome.path().toUtf8());
    TKVPaths::SetProgramDir(ProgDir.path());
    // Restoring in a destructor also covers the early returns that a failed ASSERT makes. Without
    // it a failure here would leave later tests with folders that are already deleted.
    struct TRestore
    {
        QByteArray Xdg;
        ~TRestore()
        {
            TKVPaths::SetProgramDir(QString());
            if (Xdg.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", Xdg);
        }
    } Restore{OldXdg};

    const QString Shipped = ProgDir.filePath("DevMap/TestModel.db");
    QDir().mkpath(ProgDir.filePath("DevMap"));
    ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Shipped));
    TFDConnection Model;
    Open(Model, Shipped);
    const QString Col = TKVLibRoutines::GetEmulColName(&Model).EmulDataColName;

    TMBClient Client;
    Client.Connection()->SetConnectionType(mbEmul);
    // The handlers hold the connection by reference, so they follow it when the first write moves
    // it from the shipped file to the copy.
    Client.OnGetEmulData = [&](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::GetEmulData(Reg, Data, Col, &Model);
    };
    Client.OnSetEmulData = [&](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::SetEmulData(Reg, Data, Col, &Model);
    };
    TMBLetter Group;
    Group.SetClient(&Client);
    int ReadAll = 0, WriteAll = 0;
    Group.OnReadAllRegs = [&](TMBLetter*) { ++ReadAll; };
    Group.OnWriteAllRegs = [&](TMBLetter*) { ++WriteAll; };
    TMBReg* Ident = Group.Regs()->Add();
    Ident->SetName("INFO_DEVNAME");
    Ident->SetAdress(0);
    Ident->SetBytesInOneReg(2);
    Ident->SetCount(8);
    TMBReg* Range = Group.Regs()->Add();
    Range->SetName("NUM_RANGE");
    Range->SetAdress(8);
    Range->SetMBFuncWrite(16);
    Range->SetBytesInOneReg(2);
    // Two registers of two bytes cover addresses 8 and 9, so one write reaches two rows of the
    // table.
    Range->SetCount(2);

    Group.ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ReadAll > 0; }));
    // The 16 bytes end in spaces, as the fixture's GetEmulData test shows; the string form comes
    // without them.
    EXPECT_EQ(Ident->DataToStr(), "KV61-TEST");

    // Function 16 splits the data by address: 0102 goes to address 8, NUM_RANGE, and 0304 to
    // address 9, NUM_STEP.
    Group.WriteReg(Range, 0, Hex("01020304"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return WriteAll > 0; }));
    const QString Copy = TKVPaths::DataDir() + "DevMap/TestModel.db";
    // The connection itself now points to the copy, so later reads through it see the written
    // bytes.
    EXPECT_EQ(Model.Database().Path(), Copy);
    // Both files are opened through connections of their own, so the check does not depend on
    // where the model's connection points.
    TFDConnection Check;
    Open(Check, Copy);
    EXPECT_EQ(Stored("NUM_RANGE", &Check), Hex("0102"));
    EXPECT_EQ(Stored("NUM_STEP", &Check), Hex("0304"));
    TFDConnection Original;
    Open(Original, Shipped);
    EXPECT_EQ(Stored("NUM_RANGE", &Original), Hex("01F4"));
}

// An emulated function-16 write stores the bytes it carries whatever the register's size, and a read
// of the register afterwards gives them back.
TEST_F(KVLibRoutinesOnModel, EmulatedWordWriteStoresRegistersOfEverySize)
{
    const QString Col = TKVLibRoutines::GetEmulColName(&Con).EmulDataColName;
    TMBClient Client;
    Client.Connection()->SetConnectionType(mbEmul);
    Client.OnGetEmulData = [&](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::GetEmulData(Reg, Data, Col, &Con);
    };
    Client.OnSetEmulData = [&](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::SetEmulData(Reg, Data, Col, &Con);
    };
    struct Case
    {
        const char* name;
        int address, bytesInOneReg, count;
        const char* written;
    };
    // The sizes are one byte, one word and two words. The single byte is the special case, being
    // shorter than the word a function-16 write normally carries per address. Address 30 is shared
    // by two map rows, so the address alone would not tell which one takes the 5A.
    const Case cases[] = {
        {"BF_A", 30, 1, 1, "5A"},
        {"NUM_SIGNED", 11, 2, 1, "1234"},
        {"NUM_IDX", 12, 2, 2, "0A0B0C0D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new group for each case keeps the register lists and the write counter apart.
        TMBLetter Group;
        Group.SetClient(&Client);
        int WriteAll = 0;
        Group.OnWriteAllRegs = [&](TMBLetter*) { ++WriteAll; };
        TMBReg* Reg = Group.Regs()->Add();
        Reg->SetName(c.name);
        Reg->SetAdress(std::uint32_t(c.address));
        Reg->SetMBFuncWrite(16);
        Reg->SetBytesInOneReg(c.bytesInOneReg);
        Reg->SetCount(c.count);
        Group.WriteReg(Reg, 0, Hex(c.written));
        ASSERT_TRUE(ProcessEventsUntil([&] { return WriteAll > 0; }));
        EXPECT_EQ(Stored(c.name), Hex(c.written));
        TBytes back;
        // Calls the handler directly, so the bytes come from the database and not from what the
        // register still holds after the write.
        Client.OnGetEmulData(Reg, back);
        EXPECT_EQ(back, Hex(c.written));
    }
    EXPECT_EQ(Stored("BF_B"), Hex("A0")); // the neighbours keep their bytes
    EXPECT_EQ(Stored("UST_GRP1_I"), Hex("0064"));
}

// --- close helpers and deferred work ---

namespace {
// Stands in for a window that can be asked whether it may close, and records the calls it receives
// in order. Q_INTERFACES makes the interface visible to qobject_cast, and Q_OBJECT is the reason
// for the moc include at the end.
class TCloseQueryWindow : public QWidget, public ICloseQuery
{
    Q_OBJECT
    Q_INTERFACES(ICloseQuery)
public:
    int GetCloseState() override { return State; }
    bool IsOperationDisabled() override { return Busy; }
    void PrepareSaveChanges(bool Value) override
    {
        Calls << QStringLiteral("PrepareSaveChanges %1").arg(Value);
    }
    void ApplyAndSaveChanges() override
    {
        Calls << "ApplyAndSaveChanges";
        OnMainThread = QThread::currentThread() == qApp->thread();
    }
    void PrepareClose(bool IsMainCall) override
    {
        Calls << QStringLiteral("PrepareClose %1").arg(IsMainCall);
    }

    int State = 0;
    bool Busy = false;
    bool OnMainThread = false;
    QStringList Calls;
};
} // namespace

TEST(KVLibRoutines, DisableCloseByCloseState)
{
    QWidget Plain;
    // A widget without the close interface gives the same -1 as a null pointer, so the caller can
    // tell "cannot be asked" from the answers 0 and 1.
    EXPECT_EQ(TKVLibRoutines::DisableClose(&Plain, true), -1);
    EXPECT_EQ(TKVLibRoutines::DisableClose(nullptr, true), -1);

    // State 2 gives 1 and starts a save, unless an operation is running, in which case it still
    // gives 1 but saves nothing. State 0 gives 1 without a save; states 1 and 3 give 0.
    const struct
    {
        int State;
        bool Busy;
        int Result;
        bool Saves;
    } Cases[] = {
        {2, false, 1, true},  {2, true, 1, false},  {0, false, 1, false},
        {1, false, 0, false}, {3, false, 0, false},
    };
    for (const auto& c : Cases) {
        TCloseQueryWindow W;
        W.State = c.State;
        W.Busy = c.Busy;
        EXPECT_EQ(TKVLibRoutines::DisableClose(&W, true), c.Result) << c.State;
        // The save never runs inside the call: the caller is deciding whether to close.
        EXPECT_TRUE(W.Calls.isEmpty());
        // The wait ends at the first recorded call, yet all three are expected right after it, so
        // they have to be made within one pass of the event loop. Where no save is due, the 60 ms
        // only give an unwanted call the time to show up.
        ProcessEventsUntil([&] { return !W.Calls.isEmpty(); }, c.Saves ? 2000 : 60);
        const QStringList Expected =
            c.Saves ? QStringList{"PrepareClose 1", "PrepareSaveChanges 1", "ApplyAndSaveChanges"}
                    : QStringList{};
        EXPECT_EQ(W.Calls, Expected) << c.State;
    }

    // A window gone before the delay is over is left alone.
    auto* W = new TCloseQueryWindow;
    W->State = 2;
    EXPECT_EQ(TKVLibRoutines::DisableClose(W, false), 1);
    // The save has been scheduled but not run. The wait that follows lets its delay pass, and a
    // late call into the deleted window would surface there.
    delete W;
    ProcessEventsUntil([] { return false; }, 40);
}

TEST(KVLibRoutines, DeferredProcRunsOnTheMainThreadWithoutBlocking)
{
    QThread* Ran = nullptr;
    qint64 CallMs = -1;
    QElapsedTimer T;
    T.start();
    // The call is made from another thread to show that the procedure still runs on the main one.
    std::thread Worker([&] {
        QElapsedTimer Call;
        Call.start();
        TKVLibRoutines::ExecuteProcInThread([&] { Ran = QThread::currentThread(); }, 300);
        CallMs = Call.elapsed();
    });
    Worker.join();
    EXPECT_LT(CallMs, 150); // the caller did not sleep through the delay
    // The main thread has handled no events since the call, so the procedure cannot have run yet,
    // whatever the delay.
    EXPECT_EQ(Ran, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Ran != nullptr; }));
    EXPECT_EQ(Ran, qApp->thread());
    // One millisecond below the delay of 300 allows for rounding between the timer and the clock.
    // The clock started before the call, so it cannot read shorter than the delay for any other
    // reason.
    EXPECT_GE(T.elapsed(), 299);

    // An error of the procedure goes to the application's handler, not through the event loop.
    QString Handled;
    // The handler writes to a local string by reference, so the old one must be back before the
    // test ends. Only expectations that do not return early stand after it.
    TExceptionHandler Old =
        SetApplicationExceptionHandler([&](const Exception& e) { Handled = e.Message(); });
    TKVLibRoutines::ExecuteProcInThread([] { throw Exception("save failed"); }, 0);
    ProcessEventsUntil([&] { return !Handled.isEmpty(); });
    SetApplicationExceptionHandler(Old);
    EXPECT_EQ(Handled, "save failed");
}

TEST(KVLibRoutines, MdiChildIndexAndKeyboard)
{
    TRoutines R;
    QWidget First, Second, Stranger;
    EXPECT_EQ(R.IndexOfMDIChild(&First), -1); // no area registered
    QMdiArea Area;
    R.SetMDIArea(&Area);
    QMdiSubWindow* Sub1 = Area.addSubWindow(&First);
    Area.addSubWindow(&Second);
    // Indexes follow the order in which the windows were added, starting at 0. Both the inner
    // widget and its sub window are accepted as the argument.
    EXPECT_EQ(R.IndexOfMDIChild(&Second), 1);
    EXPECT_EQ(R.IndexOfMDIChild(Sub1), 0);
    EXPECT_EQ(R.IndexOfMDIChild(&Stranger), -1);
    EXPECT_EQ(R.IndexOfMDIChild(nullptr), -1);
    // The area is destroyed before the two widgets and would delete its sub windows together with
    // their content. Taking the widgets out first keeps these stack objects from being deleted
    // twice.
    Area.removeSubWindow(&First);
    Area.removeSubWindow(&Second);

    // Asking for no key at all gives false and does not count as a match with an untouched
    // keyboard.
    EXPECT_FALSE(TKVLibRoutines::TestKeyboardState(false, false, false));
    EXPECT_FALSE(TKVLibRoutines::TestKeyboardState(true, false, false)); // nothing is held down here
}

// --- chart pictures ---

namespace {
// A chart that paints a red square on an otherwise transparent face.
class TRedSquareChart : public QWidget
{
public:
    TRedSquareChart()
    {
        // Without a system background the pixels outside the square stay unpainted, so a white
        // area in the saved picture must come from the saving routine.
        setAttribute(Qt::WA_NoSystemBackground);
        resize(200, 100);
    }

protected:
    // The square covers pixels 20 to 59 in both directions, so (30, 30) lies inside it and (150,
    // 80) outside.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(20, 20, 40, 40, Qt::red); }
};

// Answers the chart dialog with a name (or cancels with ""), keeping what the dialog offered.
struct TChartDialogAnswer
{
    explicit TChartDialogAnswer(QString Answer)
    {
        // The runner replaces the real dialog and writes into this object through its pointer, so
        // the object must not be moved or outlived by it. The destructor puts the previous runner
        // back.
        fPrev = TFileDialog::SetRunner([this, Answer](TFileDialog& D) {
            Filter = D.Filter();
            DefaultExt = D.DefaultExt();
            // The offered name is kept before SetFileName overwrites it with the answer.
            Offered = D.FileName();
            Title = D.Title();
            Save = D.IsSaveDialog();
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
    }
    ~TChartDialogAnswer() { TFileDialog::SetRunner(fPrev); }
    QString Filter, DefaultExt, Offered, Title;
    bool Save = false;

private:
    TFileDialog::TRunner fPrev;
};
} // namespace

TEST(KVLibRoutines, ChartPictureIsSavedWhereTheDialogAnswers)
{
    QTemporaryDir Dir;
    TRedSquareChart Chart;
    const QString Png = Dir.filePath("x.png");
    {
        // The inner scope takes the runner off before the next answer is installed, so each one
        // restores the runner it found.
        TChartDialogAnswer Answer(Png);
        const QString Saved = TKVLibRoutines::SaveChartImageToFile(
            &Chart, "/data/KV61 - Диаграмма - Вид.chart", [](TSaveDialog* D) { D->SetTitle("asked"); });
        EXPECT_EQ(Saved, Png);
        EXPECT_EQ(Answer.Filter, "JPEG Image File (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|"
                                 "Bitmaps (*.bmp)|*.bmp");
        EXPECT_EQ(Answer.DefaultExt, "jpg");
        // The proposed name keeps its folder and swaps the extension for the default one; a name
        // without an extension, as with "chart" further down, gets it appended.
        EXPECT_EQ(Answer.Offered, "/data/KV61 - Диаграмма - Вид.jpg");
        EXPECT_EQ(Answer.Title, "asked"); // the caller's touch came before the dialog showed
        EXPECT_TRUE(Answer.Save);
    }
    QFile File(Png);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The first bytes are checked because the default kind is jpg: they show that the answered
    // extension chose the format and not just the file name.
    EXPECT_TRUE(File.read(4) == QByteArray("\x89PNG", 4)); // a PNG, as the extension asks
    const QImage Image(Png);
    ASSERT_EQ(Image.size(), QSize(200, 100));
    EXPECT_EQ(Image.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(150, 80), QColor(Qt::white)); // the unpainted face is white

    {
        TChartDialogAnswer Answer("");
        // A cancelled dialog gives an empty name and no error. The third argument may be left out.
        EXPECT_EQ(TKVLibRoutines::SaveChartImageToFile(&Chart, "chart"), "");
        EXPECT_EQ(Answer.Offered, "chart.jpg");
    }

    QObject NotAWidget;
    // A null pointer and an object that is no widget are refused with the same message, and no
    // dialog answer is needed since none is reached.
    for (QObject* Wrong : {static_cast<QObject*>(nullptr), &NotAWidget})
        EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SaveChartImageToFile(Wrong, "c"); }),
                  "Chart is not inherited from class: TCustomTeePanel");
    // A folder that is not there, and a kind no picture is written as.
    for (const QString& Bad : {Dir.filePath("missing/x.png"), Dir.filePath("x.gif")}) {
        TChartDialogAnswer Answer(Bad);
        EXPECT_EQ(ErrorOf([&] { TKVLibRoutines::SaveChartImageToFile(&Chart, "c"); }),
                  "Failed to save image to file: " + Bad);
    }
}

// --- diagnostic log ---

TEST(KVLibRoutines, DiagnosticLog)
{
    QTemporaryDir DataHome;
    const QByteArray OldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", DataHome.path().toUtf8());

    SetLogFile("routines-test.log", true, true);
    // A bare file name is placed in the data folder, which the environment variable set above
    // moves to a temporary place.
    EXPECT_EQ(LogFileName(), TKVPaths::DataDir() + "routines-test.log");
    WriteLogMessage("Опрос адреса 5");
    // This call adds neither number nor time and does not advance the count: the next numbered
    // line is 0002.
    WriteLogMessageOnly("raw line");
    SetLogDisabled(true);
    // A suppressed message uses up no number either, so the numbering in the file has no gaps.
    WriteLogMessage("suppressed");
    SetLogDisabled(false);
    WriteLogMessage("second");

    const auto Read = [] {
        QFile F(LogFileName());
        return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
    };
    // The pattern is anchored at both ends, so it also proves that nothing else was written. Lines
    // end in CR LF.
    const QRegularExpression Expected("^0001\\. \\d\\d:\\d\\d:\\d\\d : Опрос адреса 5\\r\\nraw "
                                      "line\\r\\n0002\\. \\d\\d:\\d\\d:\\d\\d : second\\r\\n$");
    EXPECT_TRUE(Expected.match(Read()).hasMatch()) << Read().toStdString();

    // A new file restarts the count; without the options a line is the message alone.
    SetLogFile("routines-test.log", false, false);
    WriteLogMessage("again");
    EXPECT_EQ(Read(), "again\r\n");

    // A name that leads out of the data folder is refused by leaving the log without a file. The
    // next write then has nowhere to go and must pass quietly.
    SetLogFile("../outside.log", true, true);
    EXPECT_TRUE(LogFileName().isEmpty());
    WriteLogMessage("nowhere");

    if (OldXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", OldXdg);
}

#include "KVLibRoutinesTest.moc"
