// The client against a Modbus slave this project did not write (Debian's libmodbus, through
// tools/mbslave), over a pseudo-terminal pair made by socat. Skipped where socat or the slave is missing.
#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"

#include <gtest/gtest.h>

namespace {

struct THeardPty
{
    TServerReply Reply;
    std::uint8_t Func;
    TBytes Values;
};

// Reads and writes go into one list in the order the client reports them, and Next takes them out
// one by one. The received frames are kept as well, for checks on the raw bytes.
class LibmodbusSlave : public PtyClientFixture
{
protected:
    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        const auto record = [this](TMBClient*, TServerReply reply, std::uint8_t f, std::uint32_t,
                                   const TBytes& v, TLetterOwner) {
            heard.append(THeardPty{reply, f, v});
        };
        client.OnReadList.Add(this, record);
        client.OnWriteList.Add(this, record);
        QObject::connect(&rtu, &TModbusConnection::frameReceived,
                         [this](const QByteArray& frame, const QDateTime&) { received.append(frame); });
    }

    // The next listener call, after waiting for it.
    THeardPty Next()
    {
        // Counting from taken hands out a reply that came earlier first. After 5 s without one the
        // test is marked failed and an srNone with no values returned; a request left unanswered
        // is heard as srNone too, but without the failure.
        const qsizetype want = taken + 1;
        EXPECT_TRUE(ProcessEventsUntil([&] { return heard.size() >= want; }, 5000));
        return heard.size() >= want ? heard[taken++] : THeardPty{srNone, 0, {}};
    }

    QList<THeardPty> heard;
    qsizetype taken = 0;
    QList<QByteArray> received;
};

// Register i holds base + i, high byte first: (0, 2, 0x1000) gives 10 00 10 01.
QByteArray Registers(int first, int count, std::uint16_t base)
{
    QByteArray bytes;
    for (int i = first; i < first + count; ++i) {
        bytes.append(char((base + i) >> 8));
        bytes.append(char((base + i) & 0xFF));
    }
    return bytes;
}

} // namespace

TEST_F(LibmodbusSlave, ReadsWritesIdentificationAndRefusals)
{
    const int owner = 0;
    // The third argument counts bytes: 20 bytes are the 10 registers (000A) looked for in the
    // slave's output at the end.
    client.Read(3, 0, 20, &owner);
    THeardPty h = Next();
    EXPECT_EQ(h.Reply, srNormalReply);
    EXPECT_EQ(h.Values, Registers(0, 10, 0x1000));

    client.Read(1, 5, 16, &owner); // coils 5..20: on at 6, 9, 12, 15, 18, bits 1, 4, 7, 10, 13
    h = Next();
    EXPECT_EQ(h.Reply, srNormalReply);
    // The first coil is the lowest bit: bits 1, 4 and 7 make 92, and bits 10 and 13, which are
    // bits 2 and 5 of the second byte, make 24.
    EXPECT_EQ(h.Values, QByteArray::fromHex("9224"));

    client.Write(6, 3, QByteArray::fromHex("1234"), &owner);
    h = Next();
    EXPECT_EQ(h.Reply, srNormalReply);
    EXPECT_EQ(h.Values, QByteArray::fromHex("1234"));
    client.Write(0x10, 4, QByteArray::fromHex("ABCDEF01"), &owner);
    h = Next();
    EXPECT_EQ(h.Reply, srNormalReply);
    // Function 6 echoes the value, function 0x10 the number of registers written, here 2.
    EXPECT_EQ(h.Values, QByteArray::fromHex("0002"));
    client.Read(3, 2, 8, &owner);
    EXPECT_EQ(Next().Values, QByteArray::fromHex("1002 1234 ABCD EF01"));

    client.Read(0x11, 0, 0, &owner);
    h = Next();
    EXPECT_EQ(h.Reply, srNormalReply);
    EXPECT_EQ(h.Func, 0x11);
    EXPECT_TRUE(h.Values.contains("LMB")) << h.Values.toHex().constData();

    received.clear();
    client.Read(3, 0, 252, &owner); // 126 registers: one more than Modbus allows
    h = Next();
    EXPECT_EQ(h.Reply, srExceptionReply);
    ASSERT_FALSE(received.isEmpty());
    // The address byte is skipped: 83 is function 3 with the top bit set, 03 the code for an
    // illegal data value.
    EXPECT_EQ(received.last().mid(1, 2), QByteArray::fromHex("8303"));

    client.SetAdres(2);
    client.Read(3, 0, 2, &owner);
    EXPECT_EQ(Next().Reply, srNone);
    EXPECT_TRUE(SlaveOutput().contains("request 01 03 00 00 00 0A"));
}

TEST_F(LibmodbusSlave, LosingTheLineClosesTheConnectionAndDiscardsTheQueue)
{
    const int owner = 0;
    int cleared = 0;
    QStringList fatal;
    client.OnClearWaitQueue.Add(this, [&](QObject*) { ++cleared; });
    QObject::connect(&rtu, &TModbusConnection::fatalError, [&](const QString& m) { fatal.append(m); });
    int sent = 0;
    QObject::connect(&rtu, &TModbusConnection::frameSent,
                     [&](const QByteArray&, const QDateTime&) { ++sent; });
    client.SetAdres(2); // nobody answers: the read is still waiting when the line goes
    client.Read(3, 0, 2, &owner);
    client.Read(3, 0, 2, &owner);
    // Once a frame has left, the first read is on the line and the second waits behind it. The cut
    // has to clear both with one call of OnClearWaitQueue.
    ASSERT_TRUE(ProcessEventsUntil([&] { return sent > 0; }, 5000));
    line.Cut();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fatal.isEmpty(); }, 5000));
    EXPECT_FALSE(rtu.Active());
    EXPECT_EQ(client.CountPendingTransactions(), 0);
    EXPECT_EQ(cleared, 1);
    // Time for late reports: the discarded reads must not reach the listeners, not even as srNone.
    ProcessEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(heard.isEmpty());
}
