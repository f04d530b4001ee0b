// The messages of the KV61-Y7 ratio-meter calibration table.

#include "uKV61Y7_KalibLog_Exchange.h"

#include <gtest/gtest.h>

namespace kalibtest {

using KV61Y7Kalib::TRecord;
using KV61Y7Kalib::cFieldCount;

// Turns spaced hex text into bytes; spaces are dropped first, so "64 46" gives two bytes.
QByteArray KHex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text).replace(' ', ""));
}

// Reading and writing share function 0x64, so the words behind it have to tell them apart. A zero
// word followed by a record number reads, with number 0 asking for the counts; the marker 64 46
// writes.
TEST(KV61Y7Kalib, RequestsCarryTheRecordNumberAndAWriteRepeatsTheCountAfterItsMarker)
{
    EXPECT_EQ(KV61Y7Kalib::CountRequest(), KHex("00 00 00 00"));
    EXPECT_EQ(KV61Y7Kalib::ReadRequest(1), KHex("00 00 00 01"));
    EXPECT_EQ(KV61Y7Kalib::ReadRequest(3), KHex("00 00 00 03"));
    TRecord one;
    one.Fields[0] = 1;
    // Fields[0] is the record's own count and appears twice, once behind the marker and once as
    // the first of the eight fields: 2 + 2 + 16 = 20 bytes.
    EXPECT_EQ(KV61Y7Kalib::WriteRequest(one), KHex("64 46 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_TRUE(KV61Y7Kalib::IsWriteRequest(KHex("01 64 64 46 00 01")));
    EXPECT_FALSE(KV61Y7Kalib::IsWriteRequest(KHex("01 64 00 00 00 01")));
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00 00 00 03 30 03")), 3);
    // Record 0 is the count request, a valid answer; a frame too short to hold a number gives -1
    // instead, so the two cannot be confused.
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00 00 00 00 70 02")), 0);
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00")), -1);
    const auto counts = KV61Y7Kalib::CountsOf(KHex("01 64 00 03 00 02 00 00"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->Capacity, 3);
    EXPECT_EQ(counts->Records, 2);
    // With the second word absent the optional is empty, so callers have to test it before use.
    EXPECT_FALSE(KV61Y7Kalib::CountsOf(KHex("01 64 00 03")));
}

// The number of fields set is the smallest of three limits: half the announced byte count, half
// the data bytes that are there, and the eight fields of a record.
TEST(KV61Y7Kalib, AReadReplySetsNoMoreFieldsThanTheRecordHasOrTheFrameHolds)
{
    // The words are numbered from 1, so field i must hold i + 1 and a shifted read would show at
    // once.
    const QByteArray words = KHex("00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A");
    const QByteArray crc(2, '\0');
    struct Case
    {
        int B;
        int DataBytes;
        int Set;
    };
    // 20 bytes offer ten words but only eight fit. With 16 announced and 8 present, four are set;
    // the two CRC bytes behind them must not count as a fifth word.
    for (const Case& c : {Case{16, 16, 8}, Case{8, 8, 4}, Case{20, 20, 8}, Case{16, 8, 4}, Case{255, 2, 1},
                          Case{16, 0, 0}}) {
        const QByteArray reply = KHex("01 64") + char(c.B >> 8) + char(c.B) + words.left(c.DataBytes) + crc;
        const TRecord r = KV61Y7Kalib::RecordOf(reply);
        EXPECT_EQ(r.FieldsSet, c.Set) << "B " << c.B << ", " << c.DataBytes << " bytes";
        for (int i = 0; i < c.Set; ++i)
            EXPECT_EQ(r.Fields[std::size_t(i)], i + 1);
        // Fields the reply did not reach stay zero, so a short record can still be stored whole.
        for (int i = c.Set; i < cFieldCount; ++i)
            EXPECT_EQ(r.Fields[std::size_t(i)], 0);
    }
    EXPECT_EQ(KV61Y7Kalib::RecordOf(KHex("01 64 00")).FieldsSet, 0);
}

} // namespace kalibtest

// ---------------------------------------------------------------------------------------------------
// The exchange's runs, their requests caught on their way to the line and the relay's replies handed back.

#include "Y7Fixture.h"

#include "Exception.h"
#include "FileDialogs.h"
#include "ModbusFrame.h"
#include "SQLite.h"
#include "uKV61Y7_DevInfo.h"
#include "uKV61Y7_Info.h"
#include "uKVPaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <memory>

namespace kalibtest {

using Exchange = TKalibLog_Exchange;

// Upper case with spaces, the form in which the expected frames are written in the tests.
QString FrameText(const QByteArray& Frame)
{
    return QString::fromLatin1(Frame.toHex(' ').toUpper());
}

// Replaces the exchange's Send so that no line is needed: each request is kept as a full frame in
// fSent, and Answer pairs a reply with the request at a given index. A test can therefore answer
// in any order, late, or not at all.
class KV61Y7KalibExchange : public Y7Fixture
{
protected:
    void SetUp() override
    {
        Y7Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fExchange = std::make_unique<Exchange>();
        fExchange->Init(nullptr, nullptr, KV61Y7_ModBusMap);
        // The exchange hands over only the data behind the function code; the hook adds address,
        // function and CRC as they would appear on the line. Returning true tells the exchange
        // that the request was sent.
        fExchange->Send = [this](const TBytes& Data, TReplyFraming) {
            fSent << BuildRtuFrame(1, QByteArray(1, char(0x64)) + Data);
            return true;
        };
        fFile = QDir(fData.path()).filePath(QStringLiteral("table.kl"));
        fExchange->SetFileName(fFile);
    }
    void TearDown() override
    {
        // The Send hook holds a pointer to this fixture, so the exchange is destroyed while the
        // fixture is still whole.
        fExchange.reset();
        Y7Fixture::TearDown();
    }
    // The reply to the request sent at Index: PDU bytes after the function code.
    void Answer(int Index, const char* Pdu)
    {
        ASSERT_LT(Index, fSent.size());
        // The original request is passed back along with the reply; a read reply can then be
        // assigned to the record it was asked for.
        fExchange->OnAnswer(fSent[Index], BuildRtuFrame(1, KHex("64") + KHex(Pdu)));
    }
    QStringList Sent() const
    {
        QStringList s;
        for (const QByteArray& f : fSent)
            s << FrameText(f);
        return s;
    }

    std::unique_ptr<Exchange> fExchange;
    QList<QByteArray> fSent;
    QString fFile;
};

TEST_F(KV61Y7KalibExchange, InitNeedsTheWorkTextsAndTakesTheDialogFoldersFromTheStorage)
{
    const QString saveDir = fData.path() + QStringLiteral("/save");
    const QString loadDir = fData.path() + QStringLiteral("/load");
    ASSERT_TRUE(QDir().mkpath(saveDir) && QDir().mkpath(loadDir));
    Exchange bare;
    // With nothing stored yet, both dialogs start in the data folder.
    bare.Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.dlgSave->InitialDir(), TKVPaths::DataDir());
    EXPECT_EQ(bare.dlgOpen->InitialDir(), TKVPaths::DataDir());
    EXPECT_EQ(bare.dlgSave->DefaultExt(), QStringLiteral("kl"));
    EXPECT_EQ(bare.actSave->text(), QStringLiteral("Сохранить колбр. коэф. логометра на ПК"));
    EXPECT_EQ(bare.SWork.size(), 6);
    KV61Y7_ModBusMap->SetStorageStrValue(QStringLiteral("SaveFileDir/KalibLog_Exchange"), saveDir);
    KV61Y7_ModBusMap->SetStorageStrValue(QStringLiteral("LoadFileDir/KalibLog_Exchange"), loadDir);
    Exchange stored;
    stored.Init(nullptr, nullptr, KV61Y7_ModBusMap);
    EXPECT_EQ(stored.dlgSave->InitialDir(), saveDir);
    EXPECT_EQ(stored.dlgOpen->InitialDir(), loadDir);

    // The text is cut to two parts, and Init raises instead of going on with an incomplete list.
    KV61Y7_ModBusMap->DBCon->ExecSQL(QStringLiteral(
        "UPDATE Language SET Ru = 'Нет|Сохранение' WHERE FormName = 'TKalibLog_Exchange' AND ElementName = 'SWorkType'"));
    Exchange broken;
    try {
        broken.Init(nullptr, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lang string read error"));
    }
}

// The run has two steps: the count request, then one read request per record, all issued as soon
// as the count arrives. The replies are gathered and the file appears only when none is
// outstanding.
TEST_F(KV61Y7KalibExchange, SaveReadsEveryRecordAndWritesTheFileAfterTheLast)
{
    fExchange->SetWorkType(Exchange::wtSave);
    fExchange->SaveStart();
    EXPECT_EQ(Sent(), QStringList{"01 64 00 00 00 00 70 02"});
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Чтение количества"));
    Answer(0, "00 03 00 03");
    EXPECT_EQ(Sent().mid(1), (QStringList{"01 64 00 00 00 01 B1 C2", "01 64 00 00 00 02 F1 C3", "01 64 00 00 00 03 30 03"}));
    // 00 10 announces 16 bytes, which is eight fields; 00 0B to 00 11 are the values 11 to 17
    // checked below.
    Answer(1, "00 10 00 01 00 0B 00 0C 00 0D 00 0E 00 0F 00 10 00 11");
    Answer(2, "00 08 00 02 00 15 00 16 00 17");
    // Two of three records have arrived, and a partial table must not reach the disk.
    EXPECT_FALSE(QFile::exists(fFile));
    Answer(3, "00 10 00 03 00 1F 00 20 00 21 00 22 00 23 00 24 00 25");
    ASSERT_TRUE(QFile::exists(fFile));
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Таблица сохранена"));
    EXPECT_EQ(fExchange->Work(), Exchange::wNone);
    // Reading the file back with LoadTable checks both directions of the file format.
    const Exchange::TRecords rows = Exchange::LoadTable(fFile);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Fields, (std::array<std::uint16_t, 8>{1, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(rows[1].Fields, (std::array<std::uint16_t, 8>{2, 21, 22, 23, 0, 0, 0, 0})); // B 8: four fields
    EXPECT_EQ(rows[2].Fields[7], 37);
}

// A file that cannot be written is not reported saved.
TEST_F(KV61Y7KalibExchange, ATableThatCannotBeWrittenEndsWithError)
{
    // The folder "missing" is never created, so the file cannot be opened for writing.
    fExchange->SetFileName(QDir(fData.path()).filePath(QStringLiteral("missing/table.kl")));
    fExchange->SetWorkType(Exchange::wtSave);
    fExchange->SaveStart();
    Answer(0, "00 01 00 01");
    // The only record completes the run, so the failing save happens inside this answer. The
    // exception reaches the caller, and the run is still closed with its label on Error.
    EXPECT_THROW(Answer(1, "00 10 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"), Exception);
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Error"));
    EXPECT_EQ(fExchange->Work(), Exchange::wNone);
}

TEST_F(KV61Y7KalibExchange, ACountTheRelayCannotHoldOrNoRecordsReadNothing)
{
    struct TCase
    {
        const char* Count;
        const char* Label;
        Exchange::TWork Work;
    };
    // Three records in a capacity of two ends the run with an error. Zero records is a valid
    // count: no read request follows, no file is written, and the run stays in wReadItem.
    for (const TCase& c : {TCase{"00 02 00 03", "Error", Exchange::wNone},
                           TCase{"00 05 00 00", "Чтение записей", Exchange::wReadItem}}) {
        SCOPED_TRACE(c.Count);
        // Emptied so that index 0 again means this case's own count request.
        fSent.clear();
        fExchange->ResetAll();
        fExchange->SetWorkType(Exchange::wtSave);
        fExchange->SaveStart();
        Answer(0, c.Count);
        EXPECT_EQ(fSent.size(), 1);
        EXPECT_EQ(fExchange->LabelText(), QString::fromUtf8(c.Label));
        EXPECT_EQ(fExchange->Work(), c.Work);
        EXPECT_FALSE(QFile::exists(fFile));
    }
}

TEST_F(KV61Y7KalibExchange, AnExceptionAnswerEndsTheRunWithErrorAndLateRepliesLeaveIt)
{
    fExchange->SetWorkType(Exchange::wtSave);
    fExchange->SaveStart();
    // Two records are due, so the read requests now stand at index 1 and 2.
    Answer(0, "00 03 00 02");
    fExchange->DBLetterExeptionAnswer();
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Error"));
    EXPECT_EQ(fExchange->Work(), Exchange::wNone);
    EXPECT_EQ(fExchange->WorkType(), Exchange::wtNone);
    // A well-formed reply to record 2 that comes after the run was ended must neither revive it
    // nor replace the Error label.
    Answer(2, "00 10 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Error"));
    EXPECT_FALSE(QFile::exists(fFile));
}

// A load reads and checks the file, then sends one write per row. The closing label waits until
// each write has been acknowledged.
TEST_F(KV61Y7KalibExchange, LoadWritesEveryRowOfTheFileAndOnlyATableOfOursIsLoaded)
{
    Exchange::TRecords rows(2);
    rows[0].Fields[0] = 1;
    rows[1].Fields = {2, 3, 4, 5, 6, 7, 8, 9};
    Exchange::SaveTable(fFile, rows);
    fExchange->SetWorkType(Exchange::wtLoad);
    fExchange->LoadStart();
    ASSERT_EQ(fSent.size(), 2);
    EXPECT_EQ(FrameText(fSent[0]), QStringLiteral("01 64 64 46 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D2 1E"));
    // mid(2, 20) leaves out the address and function in front and the CRC behind, so only marker,
    // count and the eight fields are compared.
    EXPECT_EQ(fSent[1].mid(2, 20).toHex(' '), QByteArray("64 46 00 02 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09"));
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Запись в устройство"));
    // One acknowledgement of two leaves the label as it was.
    Answer(0, "64 46 00 01");
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Запись в устройство"));
    Answer(1, "64 46 00 02");
    EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Таблица записана в устройство"));

    // Not a table of ours: a text file, a database without the table, a value out of range.
    const QString text = QDir(fData.path()).filePath(QStringLiteral("text.kl"));
    const QString other = QDir(fData.path()).filePath(QStringLiteral("other.kl"));
    const QString wide = QDir(fData.path()).filePath(QStringLiteral("wide.kl"));
    {
        // The inner block closes the file, and with it flushes the text, before the exchange opens
        // it below.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Count;I1\n1;2\n");
    }
    {
        TSQLiteConnection db;
        db.Open(other, TSQLiteConnection::TOpenMode::CreateUTF8);
        db.ExecScript(QStringLiteral("CREATE TABLE Other (A INTEGER);"));
    }
    Exchange::SaveTable(wide, rows);
    {
        TSQLiteConnection db;
        db.Open(wide, TSQLiteConnection::TOpenMode::ReadWrite);
        // The table is first saved in good form and then changed by SQL, because the 16-bit fields
        // of a record, at most 65535, cannot carry 70000.
        db.ExecScript(QStringLiteral("UPDATE KalibLog SET K = 70000 WHERE Count = 2;"));
    }
    for (const QString& file : {text, other, wide, fFile + QStringLiteral(".none")}) {
        SCOPED_TRACE(file.toStdString());
        fSent.clear();
        fExchange->ResetAll();
        fExchange->SetFileName(file);
        fExchange->SetWorkType(Exchange::wtLoad);
        fExchange->LoadStart();
        // In the wide table the first row is good and only the second is out of range. Nothing
        // being sent shows that the whole file is checked before the first write, so the device is
        // never left half written.
        EXPECT_TRUE(fSent.isEmpty());
        EXPECT_EQ(fExchange->LabelText(), QStringLiteral("Error"));
    }
}

TEST_F(KV61Y7KalibExchange, AnEmulatedRelayIsNeverAskedAndTheRunStaysAtItsFirstStep)
{
    TKV61Y7_DevInfo descriptor(true);
    std::unique_ptr<QObject> object(descriptor.CreateDevInfo(1));
    auto* info = qobject_cast<TKV61Y7_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    // Declared after the device object, so it is destroyed first and never outlives the Client it
    // was given.
    Exchange emulated;
    emulated.Init(info->Client, nullptr, nullptr);
    emulated.SetWorkType(Exchange::wtSave);
    emulated.SaveStart();
    // The condition never holds, so this is a plain 200 ms wait in which an unwanted reply could
    // still arrive.
    WaitUntil(200, [] { return false; });
    EXPECT_EQ(emulated.Work(), Exchange::wReadCount);
    EXPECT_EQ(emulated.LabelText(), QStringLiteral("Чтение количества"));
}

} // namespace kalibtest
