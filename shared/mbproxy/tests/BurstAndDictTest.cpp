/*
 * Checks request batches and named requests against a test slave: what goes out, what comes back
 * and when completion is told. A batch is filled, started with Execute and read through
 * ProcessOutput after its completion callback; replies need the event loop, so the tests pump it.
 * The dictionary is tested first as a text parser without a proxy, then sending through one.
 */
#include "Exception.h"
#include "LoopLineFixture.h"
#include "uDevModBusProxyExt.h"
#include "uFastModBus.h"
#include "uModBusDict.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using mbproxy_tests::Hex;

using FastModBusLine = mbproxy_tests::LoopLineTest;

TEST_F(FastModBusLine, EmptyBatchRunsNothing)
{
    TFastModBus burst;
    burst.Init(&connection, 1);
    bool called = false;
    EXPECT_FALSE(burst.Execute([&] { called = true; }));
    // A completion posted to the event loop would run here, so the next check also covers a late
    // callback.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_TRUE(slave->Requests().isEmpty());
    EXPECT_TRUE(burst.WaitFor(0));
}

TEST_F(FastModBusLine, FirstFailedReplyEndsTheBatch)
{
    slave->Holding(0) = 0x0102;
    slave->Holding(1) = 0x0304;
    TFastModBus burst;
    burst.Init(&connection, 1);
    burst.AddTransaction(0x03, Hex("00 00 00 02"));
    burst.AddTransaction(Hex("03 00 00 00 01"));
    burst.AddTransaction(0x03, Hex("00 01 00 01"));
    // The empty entry leaves the first request to the slave's normal answer, which carries both
    // registers set above; the second request gets an exception reply with code 02.
    slave->QueueReply({});
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("83 02")));
    int completions = 0;
    int countAtCompletion = -1;
    ASSERT_TRUE(burst.Execute([&] {
        ++completions;
        countAtCompletion = burst.CompleteCount();
    }));
    EXPECT_TRUE(burst.Active());
    burst.AddTransaction(0x03, Hex("00 00 00 01")); // ignored while active
    EXPECT_EQ(burst.TransCount(), 3);
    int calls = 0;
    burst.ProcessOutput([&](int, quint8, const TBytes&, int) { ++calls; });
    EXPECT_EQ(calls, 0);

    // All three requests go out although the second one fails, so a reply still comes in after the
    // batch has ended and must not complete it again.
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 3; }));
    ProcessEventsUntil([] { return false; }, 60); // the third reply arrives after the end
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countAtCompletion, 1);
    EXPECT_FALSE(burst.CompleteOK());
    EXPECT_FALSE(burst.Active());

    QList<QPair<quint8, QByteArray>> records;
    burst.ProcessOutput([&](int id, quint8 command, const TBytes& data, int size) {
        EXPECT_EQ(id, records.size());
        EXPECT_EQ(size, data.size());
        records.append({command, data});
    });
    // The failed transaction is the last record: its command is 03 without the exception bit (0x83
    // - 0x80), its data the code 02. The third transaction leaves no record.
    EXPECT_EQ(records, (QList<QPair<quint8, QByteArray>>{{0x03, Hex("04 01 02 03 04")}, {0x03, Hex("02")}}));
}

TEST_F(FastModBusLine, OversizedTransactionRaisesAndAddsNothing)
{
    TFastModBus burst;
    // The limit counts the command byte in both overloads: 1 + 255 = 256 bytes are refused, 1 +
    // 254 = 255 are taken.
    EXPECT_THROW(burst.AddTransaction(0x10, QByteArray(255, '\0')), Exception);
    EXPECT_THROW(burst.AddTransaction(QByteArray(256, '\x10')), Exception);
    EXPECT_EQ(burst.TransCount(), 0);
    burst.AddTransaction(0x10, QByteArray(254, '\0'));
    EXPECT_EQ(burst.TransCount(), 1);
}

TEST(ModBusDictLoad, CommandListText)
{
    TModBusDict dict(nullptr);
    // Bytes in brackets may carry $ and commas or be run together; both forms give the same five
    // bytes. C has no brackets and is not loaded.
    const QString text = QStringLiteral("A\n\tRequest = [$43, $00, $10, $00, $20]\n\tReplySize = 36\n"
                                        "B\n\tRequest = [430010 0020]\n\tMenu = Read\n\tCaption = Read X\n"
                                        "C\n\tRequest = 43 00 10\n");
    EXPECT_EQ(dict.LoadFromString(text), 2);
    EXPECT_EQ(dict.Command(QStringLiteral("A")).Request, Hex("43 00 10 00 20"));
    EXPECT_EQ(dict.Command(QStringLiteral("B")).Request, Hex("43 00 10 00 20"));
    EXPECT_EQ(dict.Command(QStringLiteral("A")).Size, 36);
    EXPECT_EQ(dict.Command(QStringLiteral("B")).Caption, QStringLiteral("Read X"));
    EXPECT_FALSE(dict.Contains(QStringLiteral("C")));

    // The second A raises, but by then the older entries are gone and the first A is in, so one
    // command is left with request 01.
    EXPECT_THROW(dict.LoadFromString(QStringLiteral("A\n\tRequest = [01]\nA\n\tRequest = [02]\n")),
                 Exception);
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict.Command(QStringLiteral("A")).Request, Hex("01"));

    EXPECT_EQ(dict.LoadFromString(QString()), 0);
    EXPECT_EQ(dict.Count(), 0);
}

using ModBusDictLine = mbproxy_tests::LoopLineTest;

TEST_F(ModBusDictLine, NamedRequestsRunThroughTheProxy)
{
    TDevModBusProxyExt proxy(2);
    proxy.InitConnection(&connection, 1);
    TModBusDict dict(&proxy);
    dict.LoadFromString(QStringLiteral("ReadX\n\tRequest = [43 00 10 00 20]\n\tReplySize = 36\n"
                                       "WriteX\n\tRequest = [66 00 00 00 00]\n"));
    QByteArray data;
    ASSERT_TRUE(dict.ExecRequestWithProc(
        QStringLiteral("ReadX"), [&](const TBytes& d, int size) { data = d.left(size); }, false));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !data.isEmpty(); }));
    // The data begins behind the function code with the echoed address and count, so it has 4 +
    // 0x20 = 36 bytes, the ReplySize of ReadX.
    QByteArray expected = Hex("00 10 00 20");
    for (quint32 a = 0x001000; a < 0x001020; ++a)
        expected.append(char(slave->Memory(a)));
    EXPECT_EQ(data, expected);

    data.clear();
    ASSERT_TRUE(dict.ExecRequestWithData(
        QStringLiteral("WriteX"), 0xAB012345, Hex("0A 0B 0C"), 3,
        [&](const TBytes& d, int size) { data = d.left(size); }, true));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !data.isEmpty(); }));
    // The address has three bytes in the request, so the top byte AB of 0xAB012345 is dropped; the
    // count and the data follow it. The stored request keeps its zeros.
    EXPECT_EQ(RequestPdus().last(), Hex("66 01 23 45 03 0A 0B 0C"));
    EXPECT_EQ(data.size(), 3);
    EXPECT_EQ(dict.Command(QStringLiteral("WriteX")).Request, Hex("66 00 00 00 00"));

    const qsizetype sent = slave->Requests().size();
    EXPECT_FALSE(dict.ExecRequestWithProc(
        QStringLiteral("Nothing"), [](const TBytes&, int) {}, false));
    ProcessEventsUntil([] { return false; }, 30);
    EXPECT_EQ(slave->Requests().size(), sent);
}

} // namespace
