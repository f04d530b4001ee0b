#include "ModbusConnection.h"
#include "Exception.h"
#include "ModbusClient.h"
#include "ModbusErrors.h"
#include "ModbusFrame.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "SerialPortList.h"
#include "TObject.h"

#include "TestBytes.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {


struct TTag : TObject
{
    explicit TTag(int v) : Value(v) {}
    int Value;
};

// A master connection and a slave on an unpaced loop line; completions are collected in order.
class ModbusLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair();
        master = masterEnd.get();
        connection.SetTransport(std::move(masterEnd));
        slave = std::make_unique<TModbusTestSlave>(std::move(slaveEnd));
        connection.SetPort(QStringLiteral("loop"));
        connection.SetReceiveTimeout(30);
        connection.Open();
        Attach(client, 1);
    }

    void Attach(TModbusClient& c, quint8 address)
    {
        c.SetConnection(&connection);
        c.SetServerAddress(address);
        c.OnCustomTransactionComplete = [this](TModbusClient* sender, TModbusTransaction& t, quint8) {
            done.append(t.Info());
            replies.append(t.ReplyBuffer());
            senders.append(sender);
        };
    }

    bool WaitDone(qsizetype count)
    {
        return ProcessEventsUntil([&] { return done.size() >= count; });
    }

    TModbusConnection connection;
    TModbusLoopTransport* master = nullptr;
    std::unique_ptr<TModbusTestSlave> slave;
    TModbusClient client;
    QList<TTransactionInfo> done;
    QList<QByteArray> replies;
    QList<TModbusClient*> senders;
};

} // namespace

TEST_F(ModbusLine, NormalReplyArrivesFromTheEventLoopWithItsUserData)
{
    slave->Holding(0x100) = 0x1234;
    auto tag = std::make_shared<TTag>(7);
    const quint32 id = client.InitCustomTransaction(3, Hex("01000001"), tag);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(connection.PendingTransactionCount(), 1);
    EXPECT_TRUE(done.isEmpty()); // never inside the call
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(done[0].Reply, srNormalReply);
    EXPECT_EQ(done[0].Id, id);
    EXPECT_EQ(done[0].Attempts, 1);
    EXPECT_EQ(done[0].UserData.get(), tag.get());
    EXPECT_EQ(replies[0], BuildRtuFrame(1, Hex("03021234")));
    EXPECT_EQ(master->Written(), QList<QByteArray>{BuildRtuFrame(1, Hex("0301000001"))});
    EXPECT_EQ(connection.PendingTransactionCount(), 0);
}

TEST_F(ModbusLine, SilentSlaveIsAskedOnePlusMaxRetriesTimes)
{
    slave->QueueReplies(4, TModbusTestSlave::Silence());
    client.InitCustomTransaction(3, Hex("01000001"));
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(done[0].Reply, srNone);
    EXPECT_EQ(done[0].Attempts, 4);
    ASSERT_EQ(master->Written().size(), 4);
    for (const QByteArray& frame : master->Written())
        EXPECT_EQ(frame, master->Written().front());
    EXPECT_TRUE(replies[0].isEmpty());
}

// A frame that answers another request (another slave's, or a late reply to an earlier request) is no
// answer: the attempt waits on for its own reply, which may come right behind it.
TEST_F(ModbusLine, RepliesAreRetriedOnlyWhenInvalidOrMissing)
{
    QByteArray badCrc = BuildRtuFrame(1, Hex("03020005"));
    badCrc[5] = char(badCrc[5] ^ 0x55);
    const QByteArray lateThenOwn = BuildRtuFrame(1, Hex("1000400001")) + BuildRtuFrame(1, Hex("03020007"));
    struct Case
    {
        TModbusTestSlave::TReply first;
        TServerReply reply;
        int attempts;
        quint8 exception;
    };
    const Case cases[] = {
        {TModbusTestSlave::Raw(badCrc), srNormalReply, 2, 0},                     // retried, then good
        {TModbusTestSlave::Pdu(1, Hex("8302")), srExceptionReply, 1, 2},          // no retry
        {TModbusTestSlave::Pdu(2, Hex("03020005")), srNormalReply, 2, 0},         // other slave, then silence
        {TModbusTestSlave::Pdu(1, Hex("0304000500 06")), srUnmatchedReply, 1, 0}, // 2 registers for 1
        {TModbusTestSlave::Raw(lateThenOwn), srNormalReply, 1, 0},                // a late write reply first
    };
    for (const Case& c : cases) {
        done.clear();
        slave->QueueReply(c.first);
        client.InitCustomTransaction(3, Hex("01000001"));
        ASSERT_TRUE(WaitDone(1));
        EXPECT_EQ(done[0].Reply, c.reply) << int(c.reply);
        EXPECT_EQ(done[0].Attempts, c.attempts) << int(c.reply);
        EXPECT_EQ(done[0].ServerException, c.exception) << int(c.reply);
    }
    // Nothing but frames for other requests: the request ends after its attempts, saying what came.
    done.clear();
    slave->QueueReplies(4, TModbusTestSlave::Pdu(2, Hex("03020005")));
    client.InitCustomTransaction(3, Hex("01000001"));
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(done[0].Reply, srUnexpectedReply);
    EXPECT_EQ(done[0].Attempts, 4);
}

TEST_F(ModbusLine, TheTestSlaveRefusesWhatModbusForbids)
{
    client.InitCustomTransaction(3, Hex("0000007E")); // 126 registers
    client.InitCustomTransaction(0x30, QByteArray()); // no such function
    ASSERT_TRUE(WaitDone(2));
    EXPECT_EQ(done[0].Reply, srExceptionReply);
    EXPECT_EQ(done[0].ServerException, 3);
    EXPECT_EQ(done[1].ServerException, 1);
    EXPECT_EQ(ServerExceptionName(done[0].ServerException), QStringLiteral("Illegal data value"));
}

TEST_F(ModbusLine, RepliesOfUnknownLayoutEndAfterSilence)
{
    slave->CustomHandler = [](const QByteArray&) { return std::optional<QByteArray>(Hex("4101020304")); };
    client.InitCustomTransaction(0x41, Hex("0005"));
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(done[0].Reply, srNormalReply);
    EXPECT_EQ(replies[0], BuildRtuFrame(1, Hex("4101020304")));
}

TEST_F(ModbusLine, RequestsLeaveInCallOrderWithTheirClientsAddress)
{
    TModbusClient five, seven;
    Attach(five, 5);
    Attach(seven, 7);
    QList<quint8> seen;
    slave->CustomHandler = nullptr;
    slave->SetAddress(5);
    five.InitCustomTransaction(3, Hex("00000001"));
    seven.InitCustomTransaction(3, Hex("00000001"));
    five.SetServerAddress(6); // later changes do not touch what is queued
    ASSERT_TRUE(WaitDone(2));
    ASSERT_EQ(slave->Requests().size(), 2 + 3); // 7 is silent and asked four times
    EXPECT_EQ(quint8(slave->Requests()[0][0]), 5);
    EXPECT_EQ(quint8(slave->Requests()[1][0]), 7);
    EXPECT_EQ(senders, (QList<TModbusClient*>{&five, &seven}));
    EXPECT_EQ(done[0].Reply, srNormalReply);
    EXPECT_EQ(done[1].Reply, srNone);
}

// A broadcast is sent once and awaits no reply: it completes after the receive time-out as a normal reply without
// bytes, a frame arriving meanwhile is not taken for its reply, and the request behind it goes out as usual.
TEST_F(ModbusLine, ABroadcastIsSentOnceAndCompletesWithoutAReply)
{
    TModbusClient all;
    Attach(all, 0);
    QList<QByteArray> received;
    QObject::connect(&connection, &TModbusConnection::frameReceived,
                     [&](const QByteArray& f, const QDateTime&) { received.append(f); });
    slave->Holding(0x110) = 0x1F03;
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(all.InitCustomTransaction(0x10, Hex("01100004081F03050A141E01C2")), 0u);
    client.InitCustomTransaction(3, Hex("01100001"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 1; }));
    slave->Transport()->Write(BuildRtuFrame(1, Hex("0302AAAA"))); // a stray frame, nobody's answer
    ASSERT_TRUE(WaitDone(1));
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_EQ(senders[0], &all);
    EXPECT_EQ(done[0].Reply, srNormalReply);
    EXPECT_EQ(done[0].Attempts, 1);
    EXPECT_TRUE(replies[0].isEmpty());

    ASSERT_TRUE(WaitDone(2));
    EXPECT_EQ(done[1].Reply, srNormalReply);
    EXPECT_EQ(replies[1], BuildRtuFrame(1, Hex("03021F03")));
    EXPECT_EQ(received, (QList<QByteArray>{BuildRtuFrame(1, Hex("0302AAAA")), replies[1]}));
    EXPECT_EQ(master->Written(), (QList<QByteArray>{BuildRtuFrame(0, Hex("1001100004081F03050A141E01C2")),
                                                    BuildRtuFrame(1, Hex("0301100001"))}));
}

TEST_F(ModbusLine, DiscardDropsQueueAndSwallowsTheLateReply)
{
    TModbusClient other;
    Attach(other, 1);
    int discardedMine = 0, discardedOther = 0;
    client.OnTransactionsDiscarded = [&](TModbusClient*) { ++discardedMine; };
    other.OnTransactionsDiscarded = [&](TModbusClient*) { ++discardedOther; };
    slave->QueueReply(TModbusTestSlave::Silence()); // its reply comes late, by hand, below
    client.InitCustomTransaction(3, Hex("00000001"));
    other.InitCustomTransaction(3, Hex("00000001"));
    client.InitCustomTransaction(3, Hex("00000001"));
    EXPECT_EQ(connection.PendingTransactionCount(), 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 1; }));
    connection.DiscardPendingTransactions();
    EXPECT_EQ(connection.PendingTransactionCount(), 0);
    EXPECT_EQ(discardedMine, 1);
    EXPECT_EQ(discardedOther, 1);
    slave->Transport()->Write(BuildRtuFrame(1, Hex("0302AAAA")));

    slave->Holding(0) = 0xBBBB;
    client.InitCustomTransaction(3, Hex("00000001"));
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(done.size(), 1);
    EXPECT_EQ(replies[0], BuildRtuFrame(1, Hex("0302BBBB"))); // not the abandoned 0xAAAA
}

TEST_F(ModbusLine, ClosedLineQueuesNothingAndOversizedFramesAreRefused)
{
    EXPECT_EQ(client.InitCustomTransaction(0x10, QByteArray(253, 0)), 0u); // 256 + 1 bytes
    EXPECT_NE(client.InitCustomTransaction(0x10, QByteArray(252, 0)), 0u);
    connection.Close();
    EXPECT_EQ(client.InitCustomTransaction(3, Hex("00000001")), 0u);
    EXPECT_EQ(client.ReportServerId(), 0u);
    ProcessEventsUntil([] { return false; }, 50);
    EXPECT_TRUE(done.isEmpty());
}

TEST_F(ModbusLine, FramesAndPortStateAreSignalled)
{
    QList<QByteArray> sent, received;
    QStringList fatal;
    int closed = 0;
    QObject::connect(&connection, &TModbusConnection::frameSent,
                     [&](const QByteArray& f, const QDateTime&) { sent.append(f); });
    QObject::connect(&connection, &TModbusConnection::frameReceived,
                     [&](const QByteArray& f, const QDateTime&) { received.append(f); });
    QObject::connect(&connection, &TModbusConnection::closed, [&] { ++closed; });
    QObject::connect(&connection, &TModbusConnection::fatalError, [&](const QString& m) { fatal.append(m); });
    int discarded = 0;
    client.OnTransactionsDiscarded = [&](TModbusClient*) { ++discarded; };

    client.InitCustomTransaction(3, Hex("00000001"));
    ASSERT_TRUE(WaitDone(1));
    ASSERT_EQ(sent.size(), 1);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], replies[0]);

    // Bytes nobody waits for are shown, then dropped.
    slave->Transport()->Write(Hex("0102"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], Hex("0102"));

    slave->QueueReply(TModbusTestSlave::Silence());
    client.InitCustomTransaction(3, Hex("00000001"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return sent.size() == 2; }));
    master->Break(QStringLiteral("gone"));
    EXPECT_FALSE(connection.Active());
    EXPECT_EQ(connection.PendingTransactionCount(), 0);
    EXPECT_EQ(discarded, 1);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(fatal.size(), 1);
    EXPECT_EQ(fatal[0], QStringLiteral("gone"));
    EXPECT_THROW(connection.Open(), Exception); // the device is still missing
}

TEST_F(ModbusLine, AHandlerThatRaisesIsReportedAndTheLineGoesOn)
{
    QStringList errors;
    SetModbusErrorHook([&](const QString& m) { errors.append(m); });
    client.OnCustomTransactionComplete = [this](TModbusClient*, TModbusTransaction& t, quint8) {
        done.append(t.Info());
        if (done.size() == 1) throw Exception(QStringLiteral("listener failed"));
    };
    client.InitCustomTransaction(3, Hex("00000001"));
    client.InitCustomTransaction(3, Hex("00000001"));
    EXPECT_TRUE(WaitDone(2));
    SetModbusErrorHook(nullptr);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("listener failed")));
}

TEST_F(ModbusLine, ServerIdAndFileRecordCompletions)
{
    QByteArray id;
    TModbusFileRecordList read;
    TServerReply fileReply = srNone;
    client.OnServerIdReport = [&](TModbusClient*, const TTransactionInfo&, const QByteArray& data) {
        id = data;
    };
    client.OnFileRecordsRead = [&](TModbusClient*, const TTransactionInfo& info,
                                   const TModbusFileRecordList& r) {
        fileReply = info.Reply;
        read = r;
    };
    EXPECT_NE(client.ReportServerId(), 0u);
    TModbusFileRecordList records;
    records.Add(2, 3, 2);
    EXPECT_NE(client.ReadFileRecord(records), 0u);
    ASSERT_TRUE(ProcessEventsUntil([&] { return read.Count() == 1; }));
    EXPECT_EQ(id, slave->ServerId);
    EXPECT_EQ(fileReply, srNormalReply);
    EXPECT_EQ(read.Items(0).Values, (QList<quint16>{0x203, 0x204}));
    EXPECT_EQ(master->Written()[0], Hex("0111C02C"));
}

TEST(SerialPortList, FiltersRfcommAndSortsNaturally)
{
    EXPECT_EQ(FilterSerialPortNames(
                  {"/dev/ttyS10", "/dev/rfcomm0", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS2", ""}),
              (QStringList{"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0"}));
    SetSerialPortSource([] { return QStringList{"/dev/ttyACM1", "/dev/rfcomm3", "/dev/ttyACM0"}; });
    EXPECT_EQ(SerialPortNames(), (QStringList{"/dev/ttyACM0", "/dev/ttyACM1"}));
    SetSerialPortSource(nullptr);
}
