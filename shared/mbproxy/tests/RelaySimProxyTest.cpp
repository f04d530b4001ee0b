// The queue, proxy and named requests against the relay simulator on a pty line, serving the test model.
#include "LoopLineFixture.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusTestSlave.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "uDevModBusProxyExt.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Base address passed as ExtraData; the proxy subtracts it from the address in a memory reply to
// get a position in the image.
constexpr quint32 ClusterStart = 0x010000;

// The cast keeps the low eight bits, so the pattern wraps: i = 51 gives 256, which becomes 0.
quint8 ClusterByte(int i)
{
    return quint8(i * 5 + 1); // MapSetingsB_UST's emulation data in the test model
}

// 0x01012C is ClusterStart + 300, so a read running past the 300 cluster bytes continues here, and
// a byte from the wrong side of the border shows up as a wrong value.
quint8 ExtraByte(int i)
{
    return quint8(0xC0 + i); // the scenario's memory after the cluster, from 0x01012C
}

// Sixteen consecutive values, 0x10 to 0x1F for record 1. Only the low byte is kept, so records 16
// numbers apart, such as 1 and 17, have equal contents.
QByteArray LogRecord(int number)
{
    QByteArray record;
    for (int j = 0; j < 16; ++j)
        record.append(char(number * 16 + j));
    return record;
}

QByteArray SampleRecord(int number)
{
    return QByteArray(31, char(number));
}

using mbproxy_tests::Hex;

QString HexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Runs a real proxy and connection against a simulator process line. SetUp only builds the
// scenario; each test calls Start itself, as the fault arguments differ, and then reads the
// outcome from states, fatal and the simulator's log.
class RelaySimLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // FAIL returns from SetUp and googletest then skips the test body, so a machine without
        // the simulator reports a failure and not a silent pass.
        if (const QString why = TPtyModbusSlave::RelaySimUnavailable(); !why.isEmpty())
            FAIL() << why.toStdString();
        QByteArray extra;
        for (int i = 0; i < 32; ++i)
            extra.append(char(ExtraByte(i)));
        scenario[QStringLiteral("memory")] = QJsonObject{{QStringLiteral("0x01012C"), HexText(extra)}};
        QJsonArray records;
        for (int n = 1; n <= 40; ++n)
            records.append(HexText(LogRecord(n)));
        QJsonArray samples;
        for (int n = 1; n <= 25; ++n)
            samples.append(HexText(SampleRecord(n)));
        scenario[QStringLiteral("logs")] =
            QJsonObject{{QStringLiteral("0x20"), QJsonObject{{QStringLiteral("capacity"), 100},
                                                             {QStringLiteral("records"), records}}},
                        {QStringLiteral("0x18"),
                         QJsonObject{{QStringLiteral("capacity"), 50},
                                     {QStringLiteral("records"), QJsonArray{QStringLiteral("D1D2")}}}}};
        scenario[QStringLiteral("oscillograms")] = QJsonObject{
            {QStringLiteral("capacity"), 4},
            {QStringLiteral("descriptions"), QJsonObject{{QStringLiteral("2"), QStringLiteral("0102")}}},
            {QStringLiteral("records"), QJsonObject{{QStringLiteral("2"), samples}}}};
    }

    // Also runs after a failed SetUp or Start, when some of the objects do not exist; Stop copes
    // with that.
    void TearDown() override { Stop(); }

    // Starts the simulator with these fault arguments and opens the line; false (with a failure) else.
    bool Start(const QStringList& faults = {})
    {
        // Tests that loop over fault settings call Start again, so the previous proxy, connection
        // and line must go first.
        Stop();
        line = std::make_unique<TPtyModbusSlave>();
        if (!line->StartRelaySim({QStringLiteral(VORNA_TESTMODEL_DB)}, scenario, dir.path(), faults)) {
            ADD_FAILURE() << line->Error().toStdString();
            return false;
        }
        connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*connection, *line);
        proxy = std::make_unique<TDevModBusProxyExt>(2, [this](bool running) { states.append(running); });
        proxy->InitConnection(connection.get(), 1);
        proxy->ModBusQueue()->OnFatalException = [this](TObject*, const QString& m) { fatal.append(m); };
        // Cleared once setup is done, so that WaitStopped and the checks on fatal see only what
        // the test's own requests cause.
        states.clear();
        fatal.clear();
        return true;
    }

    // Takes things down from the user to the used: the proxy's client works on the connection, and
    // the connection has the pty open. Resetting an empty pointer does nothing, so repeated calls
    // are harmless.
    void Stop()
    {
        proxy.reset();
        if (connection) connection->Close();
        connection.reset();
        line.reset();
    }

    // Waits until the newest reported state is "not running". An empty list does not count as
    // stopped, so the wait cannot end before the queue has reported anything. A completion
    // callback may still be due afterwards, which is why tests go on processing events.
    bool WaitStopped()
    {
        return ProcessEventsUntil([&] { return !states.isEmpty() && !states.last(); }, 8000);
    }

    // The simulator's log lines of requests of this function, in order.
    QStringList Requests(const char* functionHex)
    {
        QStringList found;
        // Matches slave address 01 followed by the function code; the spaces at both ends keep it
        // from matching inside a longer run of digits.
        const QString marker = QStringLiteral(" 01 %1 ").arg(QLatin1String(functionHex));
        for (const QString& l : line->RelaySimLog())
            if (l.contains(QStringLiteral(" request ")) && l.contains(marker)) found << l;
        return found;
    }

    QTemporaryDir dir;
    QJsonObject scenario;
    // Members are destroyed in reverse order, so line, connection, proxy must stay declared in
    // this order to match the teardown in Stop.
    std::unique_ptr<TPtyModbusSlave> line;
    std::unique_ptr<TModbusConnection> connection;
    std::unique_ptr<TDevModBusProxyExt> proxy;
    // Every running state the queue reported since Start, oldest first.
    QList<bool> states;
    QStringList fatal;
};

// Takes one proxy through a split read, a write and a confirmation, checking the bytes on the wire
// each time and, for the read, the bytes around the target range.
TEST_F(RelaySimLine, ClusterReadWriteAndConfirmation)
{
    ASSERT_TRUE(Start());
    auto image = std::make_shared<TBytes>(340, char(0xEE));
    bool done = false;
    // Reads 300 bytes in parts of up to 128 to image offset 32. The offset shifts the device
    // address as well: the parts start at 0x010020, 0x0100A0 and 0x010120, and the last has 300 -
    // 256 = 44 (0x2C) bytes.
    proxy->AddQueueModBusInfo(0x44, 0, 300, 128, image, 0, 32, 0, 0, ClusterStart, {}, {},
                              [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(WaitStopped());
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    const QStringList reads = Requests("44");
    ASSERT_EQ(reads.size(), 3);
    EXPECT_TRUE(reads[0].contains(QStringLiteral("01 44 01 00 20 80")));
    EXPECT_TRUE(reads[1].contains(QStringLiteral("01 44 01 00 a0 80")));
    EXPECT_TRUE(reads[2].contains(QStringLiteral("01 44 01 01 20 2c")));
    for (int offset = 0; offset < 340; ++offset) {
        // The read covers offsets 32 to 331. Those below 300 come from the cluster, the last 32
        // from the extra memory, and the 0xEE fill on both sides must survive.
        const quint8 expected = offset < 32 || offset >= 332 ? 0xEE
                                : offset < 300               ? ClusterByte(offset)
                                                             : ExtraByte(offset - 300);
        ASSERT_EQ(quint8((*image)[offset]), expected) << offset;
    }

    // The finished request has to leave the queue before the next is added. From here the test
    // waits for done and not WaitStopped, as states still holds the reports of the first run.
    proxy->ClearModBusQueue();
    done = false;
    // For a write the image is the source of the data. Ten bytes fit in one part, so one request
    // with count 0x0A is expected.
    proxy->AddQueueModBusInfo(0x66, 0, 10, 128,
                              std::make_shared<TBytes>(Hex("00 01 02 03 04 05 06 07 08 09")), 0, 0, 0, 0,
                              ClusterStart, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }, 5000));
    ASSERT_EQ(Requests("66").size(), 1);
    EXPECT_TRUE(
        Requests("66")[0].contains(QStringLiteral("01 66 01 00 00 0a 00 01 02 03 04 05 06 07 08 09 ")));

    proxy->ClearModBusQueue();
    done = false;
    // No image is needed: the proxy makes the request bytes itself and copies nothing from the
    // confirmation's reply.
    proxy->AddQueueModBusInfo(0x67, 2, 4, 4, {}, 0, 0, 0, 0, 0, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }, 5000));
    EXPECT_TRUE(Requests("67")[0].contains(QStringLiteral("01 67 02 fe ff 00 ")));
}

// A RetryCount of 2 allows three attempts. With replies 1 and 2 dropped the third succeeds; with
// all three dropped the request ends with one fail message and one fatal call, and its completion
// is not called.
TEST_F(RelaySimLine, DroppedRepliesAreRetriedAndTheThirdFailureEndsTheRequest)
{
    for (const bool thirdDropped : {false, true}) {
        SCOPED_TRACE(thirdDropped);
        ASSERT_TRUE(Start({QStringLiteral("--drop"), QStringLiteral("--fault-at"),
                           thirdDropped ? QStringLiteral("1,2,3") : QStringLiteral("1,2")}));
        bool done = false;
        proxy->AddQueueModBusInfo(0x44, 0, 16, 16, std::make_shared<TBytes>(16, '\0'), 0, 0, 2, 0,
                                  ClusterStart, {}, {}, [&](TObject*) { done = true; });
        proxy->RunModBusQueue();
        ASSERT_TRUE(WaitStopped());
        // Lets a completion that is still queued arrive, so that a wrong one is seen in the case
        // where done must stay false.
        QCoreApplication::processEvents();
        EXPECT_EQ(done, !thirdDropped);
        EXPECT_EQ(proxy->GetFailMessages().size(), thirdDropped ? 1 : 0);
        if (thirdDropped) {
            EXPECT_EQ(fatal.size(), 1);
            EXPECT_TRUE(proxy->GetFailMessages()[0].contains(QStringLiteral("\r\nFunction: 44\r\nReason: ")));
        }
    }
}

// The reply's count no longer fits. A read part announcing 129 over 128 data bytes is too short
// for its own count, and a write echo of 129 differs from the 128 sent; both are rejected before
// anything is copied.
TEST_F(RelaySimLine, CountOneAboveTheDataFailsAndLeavesTheImage)
{
    struct Case
    {
        quint8 function;
        const char* faultFunction;
        int total;
    };
    const Case cases[] = {{0x44, "0x44", 300}, {0x66, "0x66", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.function));
        ASSERT_TRUE(Start({QStringLiteral("--corrupt"), QStringLiteral("count:1.0"),
                           QStringLiteral("--fault-functions"), QLatin1String(c.faultFunction)}));
        auto image = std::make_shared<TBytes>(c.total, char(0xA5));
        bool done = false;
        // RetryCount 0 makes the first bad reply final.
        proxy->AddQueueModBusInfo(c.function, 0, c.total, 128, image, 0, 0, 0, 0, ClusterStart, {}, {},
                                  [&](TObject*) { done = true; });
        proxy->RunModBusQueue();
        ASSERT_TRUE(WaitStopped());
        QCoreApplication::processEvents();
        EXPECT_FALSE(done);
        EXPECT_EQ(fatal.size(), 1);
        EXPECT_EQ(*image, QByteArray(c.total, char(0xA5)));
    }
}

// Three parts of 16 bytes with a DelayTime of 50 give two gaps to measure, taken from the
// simulator's log and not from the proxy's own clock.
TEST_F(RelaySimLine, DelayTimeSpacesPartsOnTheWire)
{
    ASSERT_TRUE(Start());
    int ticks = 0;
    QTimer ticker;
    // Counts turns of the event loop: a delay that blocked the thread would keep this timer from
    // firing.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    proxy->AddQueueModBusInfo(0x44, 0, 48, 16, std::make_shared<TBytes>(48, '\0'), 0, 0, 0, 50, ClusterStart,
                              {}, {}, {});
    proxy->RunModBusQueue();
    ASSERT_TRUE(WaitStopped());
    const QStringList reads = Requests("44");
    ASSERT_EQ(reads.size(), 3);
    QList<double> times;
    for (const QString& l : reads)
        times << l.section(u' ', 0, 0).toDouble();
    // One millisecond below the delay of 50, as tolerance for timer and log rounding.
    EXPECT_GE(times[1] - times[0], 0.049);
    EXPECT_GE(times[2] - times[1], 0.049);
    EXPECT_GE(ticks, 4); // the 10 ms timer kept running through both waits
}

// Sends the same request twice, differing only in framing. The Modbus standard gives function 0x18
// a reply layout with a length of its own, so this body is accepted only when the end of the frame
// is found by silence.
TEST_F(RelaySimLine, MakerBodyOnFunction18NeedsItsOwnFraming)
{
    ASSERT_TRUE(Start());
    // A client of the test's own shares the proxy's connection; the proxy has nothing queued
    // meanwhile.
    TModbusClient client;
    client.SetConnection(connection.get());
    client.SetServerAddress(1);
    QList<TServerReply> replies;
    QByteArray last;
    client.OnCustomTransactionComplete = [&](TModbusClient*, TModbusTransaction& t, quint8) {
        replies << t.Reply();
        last = t.ReplyBuffer();
    };
    client.InitCustomTransaction(0x18, Hex("00 00 00 00"), {}, TReplyFraming::Silence());
    client.InitCustomTransaction(0x18, Hex("00 00 00 00"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return replies.size() == 2; }, 5000));
    EXPECT_EQ(replies[0], srNormalReply);
    EXPECT_NE(replies[1], srNormalReply);
}

// Runs a request defined by the model database and not by the test, once on a healthy line and
// once with corrupted counts, where the data procedure must not be called with any bytes.
TEST_F(RelaySimLine, NamedRequestOfTheModelDatabase)
{
    TSQLiteConnection db;
    db.Open(QStringLiteral(VORNA_TESTMODEL_DB), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(
        db, QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Flash' AND Key = 'CommandList'"));
    ASSERT_TRUE(query.Step());
    const QString commands = query.Column(0).toString();

    for (const bool corrupt : {false, true}) {
        SCOPED_TRACE(corrupt);
        ASSERT_TRUE(Start(corrupt
                              ? QStringList{QStringLiteral("--corrupt"), QStringLiteral("count:1.0"),
                                            QStringLiteral("--fault-functions"), QStringLiteral("0x43,0x44")}
                              : QStringList{}));
        TModBusDict dict(proxy.get());
        ASSERT_EQ(dict.LoadFromString(commands), 1);
        QByteArray data;
        ASSERT_TRUE(dict.ExecRequestWithProc(
            QStringLiteral("ReadX"), [&](const TBytes& d, int size) { data = d.left(size); }, true));
        // Without retries the first corrupted reply ends the request, giving exactly one fatal
        // message.
        proxy->GetLastInfoRec()->RetryCount = 0;
        ASSERT_TRUE(WaitStopped());
        QCoreApplication::processEvents();
        if (corrupt) {
            EXPECT_TRUE(data.isEmpty());
            EXPECT_EQ(fatal.size(), 1);
            // No data will come in this case, so the wait below would only time out.
            continue;
        }
        QByteArray expected = Hex("00 10 00 20");
        for (int i = 0; i < 32; ++i)
            expected.append(char(i * 3 + 7)); // MapTest's emulation data
        // The queue may report its stop before the data procedure has run, so the data gets a wait
        // of its own.
        ASSERT_TRUE(ProcessEventsUntil([&] { return !data.isEmpty(); }));
        EXPECT_EQ(data, expected);
    }
}

} // namespace
