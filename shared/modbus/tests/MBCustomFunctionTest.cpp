/*
 * Reads log records with TMBFunction20 and oscillogram samples with TMBFunction41 and checks how
 * replies are cut into records. The first test hands reply bytes straight to DoReadReply, with no
 * client or line. The others go through a client and a pseudo-terminal to a simulator, whose
 * scenario is built with the same FnLogRecord and FnSample that later supply the expected bytes.
 * Results come through callbacks while the event loop runs.
 */
#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"
#include "TMBCustomFunction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray FnHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Gives each record its own bytes, so that a swapped or shifted record shows: record 1 is 07 to 16
// hex. From record 35 on the sum passes 255 and the cast keeps the low byte, 35 * 7 + 15 = 260
// becoming 04.
QByteArray FnLogRecord(int number)
{
    QByteArray record;
    for (int j = 0; j < 16; ++j)
        record.append(char(number * 7 + j));
    return record;
}

QByteArray FnSample(int number)
{
    return QByteArray(31, char(0x80 + number));
}

struct TOscilRecord
{
    int Oscil;
    int Number;
    QByteArray Data;
    bool operator==(const TOscilRecord&) const = default;
};

TEST(MBCustomFunctionReplies, CountsAndWholeRecords)
{
    TMBFunction20 log;
    QList<QByteArray> records;
    int counts = 0;
    log.OnGetRecord = [&](QObject*, const TBytes& r) { records << r; };
    log.OnGetCountInfo = [&](QObject*) { ++counts; };
    // Two big-endian words: 0064 is the total of 100, 0028 the 40 items.
    log.DoReadReply(srNormalReply, TMBCustomFunction::rkCounts, FnHex("00 64 00 28"));
    EXPECT_EQ(log.TotalItem, 100);
    EXPECT_EQ(log.ItemCount, 40);
    EXPECT_EQ(counts, 1);

    log.OneRecordLength = 4;
    log.DoReadReply(srNormalReply, TMBCustomFunction::rkRecords, FnHex("01 02 03 04 05 06 07 08 09 0A"));
    EXPECT_EQ(records, (QList<QByteArray>{FnHex("01 02 03 04"), FnHex("05 06 07 08")})); // no part record
    int errors = 0;
    log.OnErorAnswer = [&](QObject*) { ++errors; };
    log.DoReadReply(srExceptionReply, TMBCustomFunction::rkRecords, {});
    EXPECT_EQ(errors, 1);
    // A length of -1 or 0 cannot divide a reply, and 249 is one more than the 248 bytes given, so
    // none of them may yield a record.
    for (const int length : {-1, 0, 249}) {
        records.clear();
        log.OneRecordLength = length;
        log.DoReadReply(srNormalReply, TMBCustomFunction::rkRecords, QByteArray(248, '\x01'));
        EXPECT_TRUE(records.isEmpty()) << length;
    }

    TMBFunction41 osc;
    osc.OscilDataLength = 3;
    QList<TOscilRecord> samples;
    osc.OnGetOscilData = [&](QObject*, std::uint16_t o, std::uint16_t n, const TBytes& d) {
        samples.append({o, n, d});
    };
    // Of the four leading bytes, 02 gives the oscillogram and 000A the number of the first sample.
    // The six bytes after them make two samples of 3, and the second is counted on to 11.
    osc.DoReadReply(srNormalReply, TMBCustomFunction::rkOscilData, FnHex("05 02 00 0A  A1 A2 A3  B1 B2 B3"));
    EXPECT_EQ(samples, (QList<TOscilRecord>{{2, 10, FnHex("A1 A2 A3")}, {2, 11, FnHex("B1 B2 B3")}}));
}

// The readers against the relay simulator: 40 log records of 16 bytes and an oscillogram of 25 samples.
class MBCustomFunctionLine : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        QJsonArray records;
        for (int n = 1; n <= 40; ++n)
            records.append(QString::fromLatin1(FnLogRecord(n).toHex()));
        QJsonArray samples;
        for (int n = 1; n <= 25; ++n)
            samples.append(QString::fromLatin1(FnSample(n).toHex()));
        const QJsonObject scenario{
            {QStringLiteral("logs"),
             QJsonObject{{QStringLiteral("0x20"), QJsonObject{{QStringLiteral("capacity"), 100},
                                                              {QStringLiteral("records"), records}}}}},
            {QStringLiteral("oscillograms"),
             QJsonObject{{QStringLiteral("capacity"), 4},
                         {QStringLiteral("descriptions"), QJsonObject{{QStringLiteral("2"), QStringLiteral("0102030405")}}},
                         {QStringLiteral("records"), QJsonObject{{QStringLiteral("2"), samples}}}}}};
        return TPtyModbusSlave::RelaySimOptions({}, scenario, scenarioDir.path());
    }

    QTemporaryDir scenarioDir;
};

TEST_F(MBCustomFunctionLine, LogRecordsInOrder)
{
    if (!Ready()) return;
    TMBFunction20 log;
    log.SetMBClient(&client);
    bool counted = false;
    log.OnGetCountInfo = [&](QObject*) { counted = true; };
    log.ReadCountItem();
    ASSERT_TRUE(ProcessEventsUntil([&] { return counted; }, 5000));
    EXPECT_EQ(log.TotalItem, 100);
    EXPECT_EQ(log.ItemCount, 40);

    for (const int length : {-1, 0, 249}) {
        log.OneRecordLength = length;
        log.ReadAllItems();
    }
    QList<QByteArray> records;
    log.OnGetRecord = [&](QObject*, const TBytes& r) { records << r; };
    log.OneRecordLength = 16;
    log.ReadAllItems();
    ASSERT_TRUE(ProcessEventsUntil([&] { return records.size() == 40; }, 5000));
    for (int n = 1; n <= 40; ++n)
        ASSERT_EQ(records[n - 1], FnLogRecord(n)) << n;
    const QStringList requests = line.RelaySimLog().filter(QStringLiteral(" 01 20 00 "));
    ASSERT_EQ(requests.size(), 4); // the count and three record requests: invalid lengths sent nothing
    // Each request asks for 0f = 15 records, 240 bytes; a 16th would make 256 and leave no room in
    // an RTU frame for address and checksum. The starts are 1, 16 and 31, and the last request
    // reaches past record 40.
    EXPECT_TRUE(requests[1].contains(QStringLiteral("01 20 00 01 00 0f")));
    EXPECT_TRUE(requests[2].contains(QStringLiteral("01 20 00 10 00 0f")));
    EXPECT_TRUE(requests[3].contains(QStringLiteral("01 20 00 1f 00 0f")));
}

TEST_F(MBCustomFunctionLine, OscillogramSamplesWithTheirNumbers)
{
    if (!Ready()) return;
    TMBFunction41 osc;
    osc.SetMBClient(&client);
    osc.OscilDataLength = 31;
    osc.OscilInfoLength = 5;
    QList<TOscilRecord> samples;
    QList<QByteArray> infos;
    osc.OnGetOscilData = [&](QObject*, std::uint16_t o, std::uint16_t n, const TBytes& d) {
        samples.append({o, n, d});
    };
    osc.OnGetOscilInfo = [&](QObject*, const TBytes& d) { infos << d; };
    // The description is asked for first and has no wait of its own: it is taken to be answered
    // once the samples, asked for after it, are in.
    osc.RaedOscilInfo(2);
    osc.ReadOscilData(2, 20);
    ASSERT_TRUE(ProcessEventsUntil([&] { return samples.size() >= 20; }, 5000));
    // 20 samples of 31 bytes are 620 bytes, so they need several replies, and the simulator holds
    // 25. The extra 50 ms would show samples beyond the 20 asked for.
    ProcessEventsUntil([] { return false; }, 50);
    ASSERT_EQ(samples.size(), 20);
    for (int n = 1; n <= 20; ++n)
        ASSERT_EQ(samples[n - 1], (TOscilRecord{2, n, FnSample(n)})) << n;
    EXPECT_EQ(infos, QList<QByteArray>{FnHex("01 02 03 04 05")});
}

} // namespace
