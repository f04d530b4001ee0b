/*
 * Drives the proxy's request queue against a test slave and checks the frames sent, the bytes
 * stored in the image and the progress, completion, failure and cancel callbacks. A test clears
 * the queue, adds requests that the proxy splits into parts, starts the run and pumps the event
 * loop until the recorded state falls back to false. Some callbacks may arrive after that, so
 * tests wait for them separately. The last two tests need no line: they hand reply frames to the
 * reply handler and compare the requests built for single parts.
 */
#include "Exception.h"
#include "LoopLineFixture.h"
#include "ModbusFrame.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"
#include "uSafeObjects.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using mbproxy_tests::Hex;
using mbproxy_tests::PduOf;

// A proxy on an unpaced loop line to the test slave; the line does not retry, so every dropped reply is
// one failed part of the queue.
class ProxyLine : public mbproxy_tests::LoopLineTest
{
protected:
    // The base comes first because the proxy is then tied to its connection and the memory pattern
    // is written to its slave.
    void SetUp() override
    {
        LoopLineTest::SetUp();
        proxy = std::make_unique<TDevModBusProxyExt>(2, [this](bool running) { states.append(running); });
        proxy->InitConnection(&connection, 1);
        proxy->ModBusQueue()->OnFatalException = [this](TObject*, const QString& message) {
            fatal.append(message);
        };
        // Neighbouring bytes differ by 7 and a value returns only after 256 addresses, so data
        // stored at a slightly wrong offset does not compare equal.
        for (quint32 a = 0x010000; a < 0x010200; ++a)
            slave->SetMemory(a, quint8(a * 7 + 3));
    }

    // The proxy goes here because its callbacks write into states and fatal, which are declared
    // after it and so would be destroyed before it.
    void TearDown() override { proxy.reset(); }

    // The queue has stopped: its request state went back to false.
    bool WaitStopped(int timeoutMs = 3000)
    {
        return ProcessEventsUntil([&] { return !states.isEmpty() && !states.last(); }, timeoutMs);
    }

    // Empties the queue and sets the fatal handler on the queue that ModBusQueue() returns after
    // the clear, so fatal goes on collecting. The lists themselves are not cleared; a test that
    // reuses them does so itself.
    void RestartQueue()
    {
        proxy->ClearModBusQueue();
        proxy->ModBusQueue()->OnFatalException = [this](TObject*, const QString& message) {
            fatal.append(message);
        };
    }

    std::unique_ptr<TDevModBusProxyExt> proxy;
    // The reported request states in order; one full run adds true, then false.
    QList<bool> states;
    QStringList fatal;
};

// 300 bytes in parts of 128 make 128 + 128 + 44. The image offset 32 is also added to the device
// address, so the parts start at 0x010020, 0x0100A0 and 0x010120, and the last one asks for 0x2C =
// 44 bytes.
TEST_F(ProxyLine, MemoryReadLandsAtTheImageOffsetsOfItsParts)
{
    RestartQueue();
    auto image = std::make_shared<TBytes>(340, char(0x5A));
    int completions = 0;
    QList<int> progress;
    proxy->AddQueueModBusInfo(
        0x44, 0, 300, 128, image, 0, 32, 0, 0, 0x010000, {}, [&](int v) { progress << v; },
        [&](TObject*) { ++completions; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(WaitStopped());
    EXPECT_EQ(RequestPdus(),
              (QList<QByteArray>{Hex("44 01 00 20 80"), Hex("44 01 00 A0 80"), Hex("44 01 01 20 2C")}));
    // Completion has its own wait, so the test does not depend on it coming before the stopped
    // state.
    ASSERT_TRUE(ProcessEventsUntil([&] { return completions == 1; }));
    for (int offset = 32; offset < 332; ++offset)
        ASSERT_EQ(quint8((*image)[offset]), slave->Memory(0x010000 + offset)) << offset;
    // The bytes just before and after the range 32..331 keep their fill value, so no part wrote
    // outside it.
    EXPECT_EQ((*image)[31], char(0x5A));
    EXPECT_EQ((*image)[332], char(0x5A));
    // The first value is the total, negated, which lets a receiver tell it from progress; the
    // others are the bytes done so far.
    EXPECT_EQ(progress, (QList<int>{-300, 128, 256, 300}));
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_TRUE(fatal.isEmpty());
}

// A run cleared before its end (its window closed) says it is over: the flag that makes every other
// command wait must not stay up.
TEST_F(ProxyLine, ClearingARunningQueueEndsItsRequestState)
{
    RestartQueue();
    auto image = std::make_shared<TBytes>(300, char(0));
    proxy->AddQueueModBusInfo(0x44, 0, 300, 128, image, 0, 0, 0, 0, 0x010000, {}, {}, {});
    proxy->RunModBusQueue();
    // The state is up before RunModBusQueue returns, and the clear below takes it down again
    // without any turn of the event loop.
    ASSERT_EQ(states, QList<bool>{true});
    proxy->ClearModBusQueue();
    EXPECT_EQ(states, (QList<bool>{true, false}));
    // Clearing an idle queue tells nobody anything.
    proxy->ClearModBusQueue();
    EXPECT_EQ(states, (QList<bool>{true, false}));
}

// Ten bytes fit into one part of up to 128, so a single frame carries the address, the count 0A
// and the whole image.
TEST_F(ProxyLine, ShortWriteIsOnePartAndEndsOnItsEcho)
{
    RestartQueue();
    auto image = std::make_shared<TBytes>(Hex("00 01 02 03 04 05 06 07 08 09"));
    bool done = false;
    proxy->AddQueueModBusInfo(0x66, 0, 10, 128, image, 0, 0, 0, 0, 0x010100, {}, {},
                              [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    ASSERT_EQ(slave->Requests().size(), 1);
    EXPECT_EQ(PduOf(slave->Requests()[0]), Hex("66 01 01 00 0A") + *image);
    EXPECT_EQ(slave->Memory(0x010109), 9);
}

TEST_F(ProxyLine, FailedPartsAreRetriedUpToRetryCount)
{
    // With a retry count of 2 a part is sent at most 1 + 2 = 3 times, which is why two silences
    // still complete and three do not.
    struct Case
    {
        int silences;
        bool withFailProc;
        int requests;
        bool completes;
    };
    const Case cases[] = {
        {2, false, 3, true},  // two dropped replies, then the part goes through
        {3, false, 3, false}, // the third failure ends the request
        {1, true, 1, false},  // a failure handler ends it at the first failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silences);
        RestartQueue();
        slave->ClearRequests();
        states.clear();
        fatal.clear();
        slave->QueueReplies(c.silences, TModbusTestSlave::Silence());
        auto image = std::make_shared<TBytes>(16, '\0');
        bool done = false;
        int failProcCalls = 0;
        TModBusInfoRec* info = proxy->AddQueueModBusInfo(0x44, 0, 16, 16, image, 0, 0, 2, 0, 0x010000, {}, {},
                                                         [&](TObject*) { done = true; });
        // The handler is set on the queued record before the run starts. With it the first failure
        // ends the request in spite of the retry count, and the fatal handler is not called.
        if (c.withFailProc) info->FailRstProc = [&](const TTransactionInfo&) { ++failProcCalls; };
        proxy->RunModBusQueue();
        ASSERT_TRUE(WaitStopped());
        // Lets a posted completion run, so that done staying false means something.
        QCoreApplication::processEvents();
        EXPECT_EQ(slave->Requests().size(), c.requests);
        EXPECT_EQ(done, c.completes);
        if (c.completes) continue;
        // One message stands for the whole request, not one for each try, and those of the round
        // before are gone after the restart.
        ASSERT_EQ(proxy->GetFailMessages().size(), 1);
        // The query is the full frame: unit 01, function 44, address 010000 and count 0x10 = 16.
        // The compared text stops before the checksum.
        EXPECT_TRUE(proxy->GetFailMessages()[0].startsWith(QStringLiteral("Query: 01 44 01 00 00 10 ")));
        EXPECT_TRUE(
            proxy->GetFailMessages()[0].contains(QStringLiteral("\r\nReply: \r\nFunction: 44\r\nReason: ")));
        EXPECT_EQ(failProcCalls, c.withFailProc ? 1 : 0);
        EXPECT_EQ(fatal.size(), c.withFailProc ? 0 : 1);
    }
}

TEST_F(ProxyLine, CancelEndsTheRunAtTheNextReplyOrWait)
{
    for (const int delay : {0, 150}) {
        SCOPED_TRACE(delay);
        RestartQueue();
        slave->ClearRequests();
        states.clear();
        int cancels = 0;
        // Passes the client the proxy already has, only to set the cancel handler of this round.
        proxy->InitWithClient(proxy->MBClient(), [&](TObject*) { ++cancels; });
        bool done = false;
        auto image = std::make_shared<TBytes>(64, '\0');
        proxy->AddQueueModBusInfo(0x44, 0, 64, 16, image, 0, 0, 0, delay, 0x010000, {}, {},
                                  [&](TObject*) { done = true; });
        // Set while the first part is on the line, or during the wait after its reply.
        QMetaObject::Connection onSent;
        if (delay == 0)
            onSent = QObject::connect(&connection, &TModbusConnection::frameSent,
                                      [&] { proxy->GetCancelObj()->SetValue(true); });
        proxy->RunModBusQueue();
        if (delay != 0) {
            // The image starts as zeros and the slave holds 3 at 0x010000 (the low byte of
            // 0x010000 * 7 is 0, plus 3), so a match means that the first part has arrived and the
            // 150 ms wait has begun.
            ASSERT_TRUE(ProcessEventsUntil([&] { return quint8((*image)[0]) == slave->Memory(0x010000); }));
            proxy->GetCancelObj()->SetValue(true);
        }
        ASSERT_TRUE(WaitStopped());
        ProcessEventsUntil([] { return false; }, 50);
        // Without this the frameSent handler would live on into the second round and cancel while
        // the part is on the line instead of during the wait.
        QObject::disconnect(onSent);
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(done);
        // 64 bytes in parts of 16 would take four requests; the cancel leaves it at one.
        EXPECT_EQ(slave->Requests().size(), 1);
    }
}

// A cancel given to a run that its caller clears before the run could report it is reported then, once;
// the flag goes down with the run, so neither it nor a flag raised while nothing runs ends a later run.
TEST_F(ProxyLine, CancelOfAClearedRunIsReportedOnceAndEndsNoLaterRun)
{
    RestartQueue();
    int cancels = 0;
    proxy->InitWithClient(proxy->MBClient(), [&](TObject*) { ++cancels; });
    auto image = std::make_shared<TBytes>(64, '\0');
    // The delay of 1000 ms holds the run in its wait, so the clear below comes before the run
    // itself can act on the flag.
    proxy->AddQueueModBusInfo(0x44, 0, 64, 16, image, 0, 0, 0, 1000, 0x010000, {}, {}, {});
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return quint8((*image)[0]) == slave->Memory(0x010000); }));
    proxy->GetCancelObj()->SetValue(true); // in the wait after the first part
    RestartQueue();
    // The report comes from within the clear; no events are processed in between.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(proxy->GetCancelObj()->GetValue());
    EXPECT_EQ(states, (QList<bool>{true, false}));
    RestartQueue();
    proxy->GetCancelObj()->SetValue(true); // between runs
    RestartQueue();
    EXPECT_EQ(cancels, 1);

    slave->ClearRequests();
    bool done = false;
    proxy->AddQueueModBusInfo(0x44, 0, 64, 16, image, 0, 0, 0, 0, 0x010000, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    // All four parts go out, so the flag raised between the runs has not carried over.
    EXPECT_EQ(slave->Requests().size(), 4);
    EXPECT_EQ(cancels, 1);
}

TEST_F(ProxyLine, ProgressByRequestOrByBytesDirectOrPosted)
{
    struct Case
    {
        bool byIndex;
        bool direct;
        QList<int> expected;
    };
    // By index the values count the requests of the whole queue: -2 for two requests, then 1 and
    // 2. By bytes each request starts anew with its own negated total, so -8, 8 appears twice.
    const Case cases[] = {
        {true, true, {-2, 1, 2}},
        {true, false, {-2, 1, 2}},
        {false, false, {-8, 8, -8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.byIndex << c.direct);
        RestartQueue();
        states.clear();
        proxy->SetUseIndexAsProgressValue(c.byIndex);
        proxy->SetDirectProgressCall(c.direct);
        QList<int> progress;
        for (int i = 0; i < 2; ++i)
            proxy->AddQueueModBusInfo(0x44, 0, 8, 8, std::make_shared<TBytes>(8, '\0'), 0, 0, 0, 0, 0x010000,
                                      {}, [&](int v) { progress << v; }, {});
        proxy->RunModBusQueue();
        ASSERT_TRUE(WaitStopped());
        // Posted progress calls may still be waiting in the event loop when the run has stopped.
        ASSERT_TRUE(ProcessEventsUntil([&] { return progress.size() >= c.expected.size(); }));
        EXPECT_EQ(progress, c.expected);
    }
}

TEST_F(ProxyLine, RawRequestExpectsItsReplySize)
{
    slave->CustomHandler = [](const QByteArray& request) -> std::optional<QByteArray> {
        // The request is a full frame with the unit address first, so the function code is the
        // second byte.
        if (quint8(request[1]) != 0x70) return std::nullopt;
        return Hex("70 01 02 03 04 05 06 07 08 09");
    };
    QByteArray received;
    // A negative size goes with the length of the request: 5 bytes and -4 match the 9 data bytes
    // that arrive behind the function code. Below, 2 bytes and -9 ask for more than the same reply
    // holds.
    proxy->RunRequestWithProc(
        Hex("70 AA BB CC DD"), [&](const TBytes& data, int size) { received = data.left(size); }, -4, false);
    ASSERT_TRUE(WaitStopped());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, Hex("01 02 03 04 05 06 07 08 09"));

    // A reply shorter than expected fails instead of handing on bytes that never came.
    states.clear();
    fatal.clear();
    bool called = false;
    proxy->RunRequestWithProc(
        Hex("70 AA"), [&](const TBytes&, int) { called = true; }, -9, true);
    ASSERT_TRUE(WaitStopped());
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_EQ(fatal, QStringList{QStringLiteral("GoodModbusReplyFunc: Invalid DataSize = -1")});

    // The inner block checks the message and throws again, so the outer check still sees the
    // exception type.
    EXPECT_THROW(
        {
            try {
                proxy->RunRequestWithProc(
                    TBytes(), [](const TBytes&, int) {}, 0, false);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Failed to add Custom Modbus Function"));
                throw;
            }
        },
        Exception);
}

TEST_F(ProxyLine, DelayTimeSpacesPartsWithoutBlockingTheEventLoop)
{
    RestartQueue();
    QList<qint64> sentAt;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&connection, &TModbusConnection::frameSent, [&] { sentAt << clock.elapsed(); });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    // 48 bytes in parts of 16 give three frames with a wait of 50 ms between each two.
    proxy->AddQueueModBusInfo(0x44, 0, 48, 16, std::make_shared<TBytes>(48, '\0'), 0, 0, 0, 50, 0x010000, {},
                              {}, {});
    proxy->RunModBusQueue();
    ASSERT_TRUE(WaitStopped());
    ASSERT_EQ(sentAt.size(), 3);
    EXPECT_GE(sentAt[1] - sentAt[0], 50);
    EXPECT_GE(sentAt[2] - sentAt[1], 50);
    // Two waits of 50 ms leave room for about ten ticks; asking for four allows for a slow
    // machine.
    EXPECT_GE(ticks, 4); // the 10 ms timer kept running through both waits
}

TEST_F(ProxyLine, AnalogInputBlocksAndPreHistory)
{
    proxy->SetAICoefAndBlockSize(3, 4);
    proxy->SetCPUPredCount(0);
    EXPECT_EQ(proxy->CPUPointsCount(), 100);
    int channel = 5;
    slave->CustomHandler = [&](const QByteArray& request) -> std::optional<QByteArray> {
        if (quint8(request[1]) != 0x46) return std::nullopt;
        const int block = quint8(request[5]);
        // Channel and block each follow a zero byte, then come the four data bytes of the block
        // and two closing bytes. The request is shorter there: its channel takes one byte, its
        // block number two.
        return Hex("46 01 00") + char(channel) + Hex("00") + char(block) + Hex("A0 A1 A2 A3") + Hex("FF FF");
    };
    RestartQueue();
    auto image = std::make_shared<TBytes>(8, '\0');
    bool done = false;
    proxy->AddQueueModBusInfo(0x46, 1, 8, 4, image, 5, 0, 0, 0, 0, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    EXPECT_EQ(proxy->AIPredCount(), 200);
    EXPECT_EQ(PduOf(slave->Requests()[1]), Hex("46 01 05 00 01"));
    // Each of the two blocks is stored at its number times the block size, so block 1 fills bytes
    // 4 to 7.
    EXPECT_EQ(*image, Hex("A0 A1 A2 A3 A0 A1 A2 A3"));

    channel = 6; // the device answers for another channel
    RestartQueue();
    states.clear();
    done = false;
    proxy->AddQueueModBusInfo(0x46, 1, 8, 4, image, 5, 0, 0, 0, 0, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(WaitStopped());
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    EXPECT_EQ(fatal.last(), QStringLiteral("GoodModbusReplyFunc: Invalid DataSize = -1"));
}

TEST_F(ProxyLine, ConfirmationSendsTheStoredGuard)
{
    slave->CustomHandler = [](const QByteArray& request) -> std::optional<QByteArray> {
        return PduOf(request); // echo
    };
    RestartQueue();
    bool done = false;
    // The request has no image, since the reply brings nothing to store. The caller gives only
    // function 67 and sub-function 2; the proxy itself adds the bytes FE FF 00.
    proxy->AddQueueModBusInfo(0x67, 2, 4, 4, {}, 0, 0, 0, 0, 0, {}, {}, [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    EXPECT_EQ(PduOf(slave->Requests()[0]), Hex("67 02 FE FF 00"));
}

TEST_F(ProxyLine, ServerIdentificationLandsInTheImage)
{
    RestartQueue();
    auto image = std::make_shared<TBytes>(slave->ServerId.size(), '\0');
    bool done = false;
    // Total and part size both equal the length of the identification, so one request fetches all
    // of it.
    proxy->AddQueueModBusInfo(0x11, 0, int(image->size()), int(image->size()), image, 0, 0, 0, 0, 0, {}, {},
                              [&](TObject*) { done = true; });
    proxy->RunModBusQueue();
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
    EXPECT_EQ(*image, slave->ServerId);
}

// Replies that do not fit their request are refused by the handler (-1), whatever the device sends.
TEST(DevModBusProxyReplies, FramesThatDoNotFitAreRefused)
{
    TDevModBusProxyExt proxy(2);
    proxy.SetAICoefAndBlockSize(3, 4);
    // This read covers device addresses 0x010020 to 0x01014B, that is 0x010000 + 32 and the 300
    // bytes from there; the cases below step just over either end.
    TModBusInfoRec read;
    read.FuncNum = 0x44;
    read.TotalSize = 300;
    read.ItemSize = 128;
    read.DataOffset = 32;
    read.ExtraData = 0x010000;
    TModBusInfoRec write = read;
    write.FuncNum = 0x66;
    write.TotalSize = 10;
    TModBusInfoRec ai;
    ai.FuncNum = 0x46;
    ai.SubFunc = 1;
    ai.TotalSize = 8;
    ai.ItemSize = 4;
    ai.DataIndex = -1;
    TModBusInfoRec confirm;
    confirm.FuncNum = 0x67;
    TModBusInfoRec raw;
    raw.DoCustomRequest = true;
    raw.TotalSize = 4;

    const QByteArray lastPart = Hex("44 01 01 20 2C") + QByteArray(44, '\x11');
    struct Case
    {
        const char* what;
        const TModBusInfoRec* info;
        QByteArray pdu;
        int curSize;
        int expected;
    };
    // The last part comes with 256 bytes already done, so 300 - 256 = 44 are still due. Two bytes
    // from 0x01014B would end one past the range, and block 2 of 4 bytes would start at 8, the
    // total size. An accepted echo returns the size of its part.
    const Case cases[] = {
        {"last part of the read is taken", &read, lastPart, 256, 44},
        {"count longer than the frame", &read, Hex("44 01 00 20 10 01 02"), 0, -1},
        {"range before the data offset", &read, Hex("44 01 00 1F 02 01 02"), 0, -1},
        {"range past the total size", &read, Hex("44 01 01 4B 02 01 02"), 0, -1},
        {"address below the image", &read, Hex("44 00 FF FF 01 01"), 0, -1},
        {"block past the image", &ai, Hex("46 01 00 00 00 02 A0 A1 A2 A3 00 01"), 0, -1},
        {"pre-history past the frame", &ai, Hex("46 01 00 00 00 00 A0 A1 A2 A3 00"), 0, -1},
        {"write echo of the part", &write, Hex("66 01 00 20 0A"), 0, 10},
        {"write echo of another address", &write, Hex("66 01 00 21 0A"), 0, -1},
        {"write echo of another count", &write, Hex("66 01 00 20 09"), 0, -1},
        {"confirmation echo", &confirm, Hex("67 02 FE FF 00"), 0, 4},
        {"confirmation echo with another code", &confirm, Hex("67 03 FE FF 00"), 0, -1},
        {"raw reply shorter than expected", &raw, Hex("70 01 02 03"), 0, -1},
        {"unknown function", &read, Hex("50 01 02 03 04"), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBytes image(332, '\0');
        // The frame is built with its unit address and checksum around each reply, so what is
        // refused is the content and not a damaged frame.
        EXPECT_EQ(proxy.HandleReplyFunc(BuildRtuFrame(1, c.pdu), image, c.info->TotalSize, c.curSize, *c.info,
                                        nullptr),
                  c.expected);
    }
}

TEST(DevModBusProxyRequests, PartsOfEachFunction)
{
    TDevModBusProxyExt proxy(2);
    TModBusInfoRec info;
    info.TotalSize = 300;
    info.ItemSize = 128;
    info.DataOffset = 32;
    info.ExtraData = 0x010000;
    info.DataIndex = 7;
    // The write request takes its payload from this buffer, hence the 44 bytes of 0x22 in its
    // expected frame.
    info.ReplyData = std::make_shared<TBytes>(340, '\x22');
    struct Case
    {
        quint8 func, sub;
        int index;
        QByteArray request;
        int size;
    };
    // The requests come without the function code, and the result is the size of the part. Index 2
    // gives offset 32 + 2 * 128 = 288 = 0x120 and the remaining 44 bytes; block 258 is sent as 01
    // 02, high byte first, behind sub-function 1 and channel 7.
    const Case cases[] = {
        {0x44, 0, 2, Hex("01 01 20 2C"), 44},  {0x66, 0, 2, Hex("01 01 20 2C") + QByteArray(44, '\x22'), 44},
        {0x45, 2, 3, Hex("03 02 03 01"), 128}, {0x46, 1, 258, Hex("01 07 01 02"), 128},
        {0x46, 4, 0, Hex("04"), 128},          {0x67, 2, 0, Hex("02 FE FF 00"), 4},
        {0x68, 0, 0, Hex("00 00"), 2},         {0x42, 0, 0, Hex("00 00 00 00"), 4},
        {0x11, 0, 0, QByteArray(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.func));
        info.FuncNum = c.func;
        info.SubFunc = c.sub;
        TBytes request;
        EXPECT_EQ(proxy.GenerateRequestFunc(info, request, c.index, info.TotalSize), c.size);
        EXPECT_EQ(request, c.request);
    }
}

} // namespace
