// The reader of the maker's user function over a serial line to the relay simulator: the count, the
// headers, the records in steps and their normalised frames, the raw stream, failed replies and two
// readers sharing one client.
#include "KV61/KV61Forms/tests/KV61OscTestSupport.h"

#include "ModbusErrors.h"
#include "ModbusFrame.h"

#include <QBuffer>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace KV61OscTest;

namespace KV61OscReaderOnTheLineTest_impl {

// Binds one reader to the base fixture's client before each test, with record and header sizes
// that match the scenario's bytes. A test calls the reader, runs the event loop until a callback
// fires or a completion message reaches the sink, and then compares the raw requests and the
// collected data.
class KV61OscReaderOnTheLine : public OscLineFixture
{
protected:
    void SetUp() override
    {
        OscLineFixture::SetUp();
        // An unready line leaves the reader without a client, which is why each test asserts
        // Ready() before using it.
        if (!Ready()) return;
        reader.MBFuncValue = 0x14;
        // A header of the scenario is 1 + 2 + 8 + 1 = 12 bytes and a record is five words and a
        // byte, 5 * 2 + 1 = 11. Changing those strings means changing these two lengths.
        reader.OscilInfoLength = 12;
        reader.OscilDataLength = 11;
        reader.EndEventHandle = &sink;
        reader.SetMBClientEx(info.Client);
    }
    // Adds oscillogram 3 with five records, which steps of two cannot divide evenly, so a short
    // last step is covered.
    bool WithThird() const override { return true; }

    QObject page; // the owner the data steps travel with
    TKV61_CustomFunction reader{&page};
    TMessageSink sink;
};

TEST_F(KV61OscReaderOnTheLine, CountThenEveryHeaderThenOneCompletion)
{
    ASSERT_TRUE(Ready());
    int counts = 0;
    QList<QByteArray> items;
    reader.OnGetCountInfo = [&](QObject*) { ++counts; };
    reader.OnGetItemData = [&](QObject*, const TBytes& Data) { items << Data; };

    reader.ReadAllItems(); // ItemCount still -1: nothing goes out
    reader.ReadCountItem();
    ASSERT_TRUE(ProcessEventsUntil([&] { return counts > 0; }, 5000));
    EXPECT_EQ(Requests(), QStringList{"01 14 00 00 00 00 31 C9"});
    EXPECT_EQ(reader.TotalItem, 32);
    // Two, although the scenario also holds records for a third oscillogram: that one has no
    // header.
    EXPECT_EQ(reader.ItemCount, 2);
    EXPECT_EQ(reader.WorkType(), KV61::lwtNone);

    reader.ReadAllItems();
    ASSERT_TRUE(ProcessEventsUntil([&] { return sink.Count(WM_KV61_OSC_HEADERS) > 0; }, 5000));
    // One request per header, numbered from 1 in the fourth byte; mid(1) skips the count request
    // already checked.
    EXPECT_EQ(Requests().mid(1), (QStringList{"01 14 00 01 00 00 60 09", "01 14 00 02 00 00 90 09"}));
    EXPECT_EQ(items, (QList<QByteArray>{Hex(Header1), Hex(Header2)}));
    // The message comes once for the whole list, not once per header.
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_EQ(sink.Messages[0].LParam, 2);
    EXPECT_EQ(counts, 1);

    // A count of zero must end like the unknown count of -1: no request and no completion. The
    // three requests are the one for the count and the two for the headers.
    reader.ItemCount = 0;
    reader.ReadAllItems();
    QCoreApplication::processEvents();
    EXPECT_EQ(Requests().size(), 3);
    EXPECT_EQ(sink.Messages.size(), 1);
}

TEST_F(KV61OscReaderOnTheLine, RecordsInStepsBecomeOneFrameEach)
{
    ASSERT_TRUE(Ready());
    QList<int> progress;
    reader.OnGetOscilData = [](QObject*, std::uint16_t, std::uint16_t, const TBytes&) {};
    reader.OnReadSubItems = [&](QObject*, int Value) { progress << Value; };
    reader.ReadOscilData(3, 5, 2);
    ASSERT_TRUE(ProcessEventsUntil([&] { return sink.Count(WM_KV61_OSC_DATA_READ) > 0; }, 5000));
    // After the function code come the records in the step, the oscillogram, and the first record
    // as a word counted from 1. Five records by two start at 1, 3 and 5, and the last step asks
    // for one record only.
    EXPECT_EQ(Requests(),
              (QStringList{"01 14 02 03 00 01 01 B1", "01 14 02 03 00 03 80 70", "01 14 01 03 00 05 00 36"}));
    // The total comes first as a negative number, then the running sum after each step: 2, 2 + 2,
    // 4 + 1.
    EXPECT_EQ(progress, (QList<int>{-5, 2, 4, 5}));
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_EQ(sink.Messages[0].WParam, 5);
    EXPECT_EQ(sink.Messages[0].LParam, 3);

    // Two records of a step became two frames of 6 + 11 + 2 bytes: one record, its own number less one,
    // zeros in the CRC place; the last step's single record came whole, CRC included.
    const TBytes data = reader.TempData();
    ASSERT_EQ(data.size(), 5 * 19);
    // The first four records came in pairs, so their frames are rebuilt. For r = 1, the second
    // record of the first reply, the count byte becomes 01 and the record number 0001.
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(data.mid(r * 19, 19), Hex("01 14 01 03 00") + char(r) + Hex(Record) + Hex("0000"));
    }
    EXPECT_EQ(data.mid(4 * 19), BuildRtuFrame(1, Hex("14 01 03 0004") + Hex(Record)));

    // The raw stream: count, frame size and length little-endian, then the frames; and back.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    reader.SaveTempDataToStream(&stream);
    // Five frames of 19 bytes make 95, which is 5F hex; the length has to equal count times size.
    EXPECT_EQ(stream.data().left(6), Hex("0500 1300 5F00"));
    EXPECT_EQ(stream.data().mid(6), data);
    TKV61_CustomFunction other;
    // Nothing rewinds the stream between saving and loading, so the two methods must deal with the
    // position themselves.
    EXPECT_TRUE(other.LoadTempDataFromStream(&stream));
    EXPECT_EQ(other.RecordCount(), 5);
    EXPECT_EQ(other.TempData(), data);

    struct Bad
    {
        const char* what;
        QByteArray bytes;
    };
    // The first header agrees with itself, 1 x 1 = 1, so only the shortness of the stream can
    // refuse it. The second promises 2 x 19 = 38 bytes but states 19, and exactly 19 follow.
    for (const Bad& b : {Bad{"seven bytes", Hex("01000100010000")},
                         Bad{"size x count is not the length", Hex("0200 1300 1300") + data.left(19)}}) {
        QBuffer in;
        in.setData(b.bytes);
        in.open(QIODevice::ReadOnly);
        EXPECT_FALSE(other.LoadTempDataFromStream(&in)) << b.what;
        // A refused stream must leave the frames and the count of the earlier good load untouched.
        EXPECT_EQ(other.TempData(), data) << b.what;
        EXPECT_EQ(other.RecordCount(), 5) << b.what;
    }
}

TEST_F(KV61OscReaderOnTheLine, OneRecordAStepKeepsEachFrameWhole)
{
    ASSERT_TRUE(Ready());
    reader.OnGetOscilData = [](QObject*, std::uint16_t, std::uint16_t, const TBytes&) {};
    // With one record a step no reply has to be split, so both frames keep the CRC they arrived
    // with.
    reader.ReadOscilData(2, 2, 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return sink.Count(WM_KV61_OSC_DATA_READ) > 0; }, 5000));
    EXPECT_EQ(reader.TempData(), BuildRtuFrame(1, Hex("14 01 02 0000") + Hex(Record)) +
                                     BuildRtuFrame(1, Hex("14 01 02 0001") + Hex(Record)));

    TKV61_CustomFunction unbound;
    unbound.MBFuncValue = 0x14;
    unbound.ReadCountItem(); // without a client nothing goes out
    unbound.ReadOscilData(1, 3, 1);
    QCoreApplication::processEvents();
    // Both requests belong to the bound reader above.
    EXPECT_EQ(Requests().size(), 2);
}

// Two readers on one client, each with its own owner: each takes only the replies of its own requests.
TEST_F(KV61OscReaderOnTheLine, TwoReadersOnOneClientTakeOnlyTheirOwnReplies)
{
    ASSERT_TRUE(Ready());
    QObject otherPage;
    TKV61_CustomFunction second(&otherPage);
    second.MBFuncValue = 0x14;
    second.OscilInfoLength = 12;
    second.OscilDataLength = 11;
    second.SetMBClientEx(info.Client);
    int firstCounts = 0, secondCounts = 0;
    reader.OnGetCountInfo = [&](QObject*) { ++firstCounts; };
    second.OnGetCountInfo = [&](QObject*) { ++secondCounts; };
    QList<int> firstRecords, secondRecords;
    reader.OnGetOscilData =
        second.OnGetOscilData = [](QObject*, std::uint16_t, std::uint16_t, const TBytes&) {};
    reader.OnReadSubItems = [&](QObject*, int v) { firstRecords << v; };
    second.OnReadSubItems = [&](QObject*, int v) { secondRecords << v; };

    // Both requests are issued without waiting in between, so the replies have to be told apart by
    // the reader that asked.
    reader.ReadCountItem();
    second.ReadOscilData(1, 3, 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return firstCounts > 0 && !secondRecords.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(firstCounts, 1);
    EXPECT_EQ(secondCounts, 0);
    EXPECT_TRUE(firstRecords.isEmpty());
    EXPECT_EQ(secondRecords, (QList<int>{-3, 3}));
    // Still the starting value: the count reply went to the first reader and did not leak into
    // this one.
    EXPECT_EQ(second.ItemCount, -1);
}

class KV61OscReaderCannedReplies : public KV61OscReaderOnTheLine
{
protected:
    // Keys are requests without address and CRC, so each must match the first step of a
    // ReadOscilData call in the test: (1, 3, 2) sends 14 02 01 00 01. In the exception reply, 94
    // is function 14 with the high bit set.
    QJsonObject Replies() const override
    {
        const QString rec = QString::fromLatin1(Record);
        return {// three records to a request of two
                {"14 02 01 00 01", "14 03 01 0000 " + rec + rec + rec},
                // a first record beyond the oscillogram's three
                {"14 03 02 00 01", "14 01 02 0009 " + rec},
                // an exception for oscillogram 3's first step
                {"14 01 03 00 01", "94 02"}};
    }
};

TEST_F(KV61OscReaderCannedReplies, TooManyRecordsRaiseARecordBeyondTheEndStillCompletesAFailureEndsTheRead)
{
    ASSERT_TRUE(Ready());
    QStringList errors;
    SetModbusErrorHook([&](const QString& m) { errors << m; });
    int failures = 0;
    reader.OnErorAnswer = [&](QObject*) { ++failures; };
    reader.OnGetOscilData = [](QObject*, std::uint16_t, std::uint16_t, const TBytes&) {};

    reader.ReadOscilData(1, 3, 2);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !errors.isEmpty(); }, 5000));
    EXPECT_TRUE(errors[0].contains("TKV61_CustomFunction: fRecordsInStep is 3 but must be <= than 2"))
        << errors[0].toStdString();
    // Back to idle after the error, so the same reader can start the next read.
    EXPECT_EQ(reader.WorkType(), KV61::lwtNone);

    reader.ReadOscilData(2, 3, 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return sink.Count(WM_KV61_OSC_DATA_READ) > 0; }, 5000));
    EXPECT_TRUE(reader.TempData().isEmpty());
    // The reply numbers its record 0009 counting from 0, so the message reports 10. Being past the
    // requested three, it ends the read, and no frame is kept.
    EXPECT_EQ(sink.Messages.back().WParam, 10);

    // Earlier reads may have raised the event too, so only an increase counts.
    const int before = failures;
    reader.ReadOscilData(3, 5, 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return failures > before; }, 5000));
    EXPECT_EQ(reader.WorkType(), KV61::lwtNone);
    // The single message is from the second read; a failed read posts none.
    EXPECT_EQ(sink.Count(WM_KV61_OSC_DATA_READ), 1);
    // The hook refers to the local list, so it has to be removed before the list goes out of
    // scope.
    SetModbusErrorHook({});
}

} // namespace KV61OscReaderOnTheLineTest_impl
