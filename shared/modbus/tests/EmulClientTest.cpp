/*
 * Checks a client in emulation mode, where reads and writes are answered from callbacks instead of
 * a line. The fixture switches the connection to mbEmul, lets OnGetEmulData supply read bytes,
 * records what the read and write listeners hear, and counts the EmulMessage events that reach the
 * emulation client. The tests queue entries with ReadEmul or WriteEmul and then run the event loop
 * through ProcessEventsUntil, because the answers come from a drain started by an event and not
 * from the call itself. The event count then tells how many drains were needed.
 */
#include "Exception.h"
#include "ModbusErrors.h"
#include "ModbusTestSlave.h"
#include "TEmulClient.h"
#include "TMBClient.h"
#include "TMBReg.h"

#include <QEvent>
#include <gtest/gtest.h>

namespace {

// One answer as a listener heard it; the owner argument is not kept.
struct THeardEmul
{
    TServerReply Reply;
    std::uint8_t Func;
    std::uint32_t Start;
    TBytes Values;
};

// Counts the events the emulation client posts itself.
class TEventCounter : public QObject
{
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Type(TEmulClient::EmulMessage)) ++Count;
        // False lets the event go on to the emulation client; returning true would swallow it and
        // no entry would be answered.
        return false;
    }
};

class EmulatedClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        client.Connection()->SetConnectionType(mbEmul);
        client.EmulClient()->installEventFilter(&posted);
        const auto record = [](QList<THeardEmul>& list) {
            // The inner lambda keeps a reference to the list, so the list has to be a fixture
            // member and not a local of SetUp.
            return [&list](TMBClient*, TServerReply reply, std::uint8_t f, std::uint32_t start,
                           const TBytes& values, TLetterOwner) {
                list.append(THeardEmul{reply, f, start, values});
            };
        };
        client.OnReadList.Add(this, record(reads));
        client.OnWriteList.Add(this, record(writes));
        client.OnGetEmulData = [](TMBReg* reg, TBytes& data) {
            // One name plays the register whose data cannot be found, so a test can make a single
            // entry fail among good ones.
            if (reg->Name() == QLatin1String("Missing"))
                throw Exception(QStringLiteral("RegName 'Missing' is not found in table 'RegData'"));
            // The answer is the register's own name, which shows which register an answer was made
            // for.
            data = reg->Name().toLatin1();
        };
    }

    // The caller owns the register and may free or change it after queueing; some tests do so on
    // purpose.
    static std::unique_ptr<TMBReg> Reg(const char* name, std::uint32_t address, std::uint8_t read,
                                       std::uint8_t write = 6)
    {
        auto reg = std::make_unique<TMBReg>();
        reg->SetName(QString::fromLatin1(name));
        reg->SetAdress(address);
        reg->SetMBFuncRead(read);
        reg->SetMBFuncWrite(write);
        return reg;
    }

    TMBClient client;
    TEventCounter posted;
    QList<THeardEmul> reads, writes;
    // Only its address is used, as the owner handed over with a request.
    const int ownerObject = 0;
};

} // namespace

TEST_F(EmulatedClient, ReadsOfOneSequenceShareOneEventAndAnswerInOrderLater)
{
    auto a = Reg("A", 10, 3), b = Reg("B", 11, 2), c = Reg("C", 12, 0x43);
    int workStarts = 0;
    client.OnWorkStart = [&](QObject*) { ++workStarts; };
    client.ReadEmul(a.get(), &ownerObject);
    client.ReadEmul(b.get(), &ownerObject);
    client.ReadEmul(c.get(), &ownerObject);
    // Nothing is heard inside the calls, yet all three already count as pending and each has
    // announced its start of work.
    EXPECT_TRUE(reads.isEmpty());
    EXPECT_EQ(client.CountPendingTransactions(), 3);
    EXPECT_EQ(workStarts, 3);
    a.reset(); // the caller's register may go before the answer comes
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads.size() == 3; }));
    // Three entries share one event: a single drain answers the whole queue.
    EXPECT_EQ(posted.Count, 1);
    EXPECT_EQ(client.CountPendingTransactions(), 0);
    // The register was freed before the drain, so its name, address and function must come from a
    // copy taken at the call.
    EXPECT_EQ(reads[0].Values, TBytes("A"));
    EXPECT_EQ(reads[0].Start, 10u);
    EXPECT_EQ(reads[0].Func, 3);
    EXPECT_TRUE(reads[1].Values.isEmpty()); // function 2 has no emulated data
    EXPECT_EQ(reads[2].Values, TBytes("C"));
    for (const THeardEmul& h : reads)
        EXPECT_EQ(h.Reply, srNormalReply);
}

TEST_F(EmulatedClient, EntriesQueuedWhileDrainingAreAnsweredInTheSameDrain)
{
    auto a = Reg("A", 1, 3), b = Reg("B", 2, 4);
    QList<int> pendingSeen;
    client.OnReadList.Add(&pendingSeen, [&](TMBClient* c, TServerReply, std::uint8_t, std::uint32_t start,
                                            const TBytes&, TLetterOwner) {
        // Queues B from inside the answer to A, while the drain is still running.
        if (start == 1) c->ReadEmul(b.get(), &ownerObject);
        pendingSeen.append(c->CountPendingTransactions());
    });
    client.ReadEmul(a.get(), &ownerObject);
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads.size() == 2; }));
    EXPECT_EQ(posted.Count, 1);
    // An entry has left the count by the time its listeners run: during A's answer only the new B
    // is pending, giving 1, and during B's answer nothing is, giving 0.
    EXPECT_EQ(pendingSeen, (QList<int>{1, 0}));
}

// The registers a walk is about to answer are told ahead once, those queued during the walk when their
// turn comes, and an empty list ends the walk; only functions with emulated data are told.
TEST_F(EmulatedClient, AWalkTellsTheReadsItIsAboutToAnswerBeforeAnsweringThem)
{
    auto a = Reg("A", 1, 3), b = Reg("B", 2, 2), c = Reg("C", 3, 4), d = Reg("D", 4, 0x43);
    QStringList told;
    client.OnGetEmulDataAhead = [&](const std::vector<const TMBReg*>& regs) {
        QStringList names;
        for (const TMBReg* reg : regs)
            names << reg->Name();
        // An empty list is logged as "end", so the close of the walk has its place in the order as
        // well.
        told << (names.isEmpty() ? QStringLiteral("end") : names.join(u','));
    };
    client.OnReadList.Add(&told, [&](TMBClient* cl, TServerReply, std::uint8_t, std::uint32_t start,
                                     const TBytes& values, TLetterOwner) {
        told << QString::number(start) + u'=' + QString::fromLatin1(values);
        if (start == 1) cl->ReadEmul(d.get(), &ownerObject);
    });
    client.ReadEmul(a.get(), &ownerObject);
    client.ReadEmul(b.get(), &ownerObject);
    client.ReadEmul(c.get(), &ownerObject);
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads.size() == 4; }));
    // B uses function 2, so it is missing from "A,C" and answers empty. D is queued while A is
    // answered, after the first list was made, and is therefore told alone once C is done.
    EXPECT_EQ(told, (QStringList{"A,C", "1=A", "2=", "3=C", "D", "4=D", "end"}));
}

TEST_F(EmulatedClient, WritesAnswerWithACopyTakenAtTheCall)
{
    auto w = Reg("W", 20, 3, 0x10);
    QString storedName;
    client.OnSetEmulData = [&](TMBReg* reg, TBytes& data) {
        storedName = reg->Name();
        // The store may change the bytes through the reference, and the listener hears the changed
        // ones: ABCD goes in, 00 01 comes out. The length is given because a leading zero byte
        // would otherwise end the literal.
        data = TBytes("\x00\x01", 2);
    };
    client.WriteEmul(w.get(), TBytes("ABCD"), &ownerObject);
    w->SetName(QStringLiteral("Changed"));
    w->SetAdress(99);
    client.WriteEmul(w.get(), TBytes(), &ownerObject); // empty: nothing queued
    EXPECT_EQ(client.CountPendingTransactions(), 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return writes.size() == 1; }));
    // Name and address were changed after the call, so W and 20 show that the entry kept its own
    // copy.
    EXPECT_EQ(storedName, QStringLiteral("W"));
    EXPECT_EQ(writes[0].Start, 20u);
    EXPECT_EQ(writes[0].Func, 0x10);
    EXPECT_EQ(writes[0].Values, TBytes("\x00\x01", 2));

    client.OnSetEmulData = nullptr; // without a store the bytes become empty
    client.WriteEmul(w.get(), TBytes("AB"), &ownerObject);
    ASSERT_TRUE(ProcessEventsUntil([&] { return writes.size() == 2; }));
    EXPECT_EQ(writes[1].Reply, srNormalReply);
    EXPECT_TRUE(writes[1].Values.isEmpty());
    // One event for each of the two writes that carried bytes; the empty one posted none.
    EXPECT_EQ(posted.Count, 2);
}

TEST_F(EmulatedClient, AnEntryWithoutDataIsAnsweredAsInvalidAndTheDrainGoesOn)
{
    QStringList errors;
    SetModbusErrorHook([&](const QString& m) { errors.append(m); });
    auto missing = Reg("Missing", 1, 3), present = Reg("P", 2, 3);
    client.ReadEmul(missing.get(), &ownerObject);
    client.ReadEmul(present.get(), &ownerObject);
    const bool answered = ProcessEventsUntil([&] { return reads.size() == 2; });
    // The hook holds a reference to the local list and is cleared before the assertion, since a
    // failing ASSERT_TRUE leaves the test at once.
    SetModbusErrorHook(nullptr);
    ASSERT_TRUE(answered);
    // An exception from the data callback turns into an invalid frame without values for that
    // entry, and its message goes to the error hook.
    EXPECT_EQ(reads[0].Reply, srInvalidFrame);
    EXPECT_TRUE(reads[0].Values.isEmpty());
    EXPECT_EQ(reads[1].Reply, srNormalReply);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("not found in table 'RegData'")));
}

// A read asked after a write sees the written value even when an earlier read's event is still on
// its way: reads and writes are answered in the order they were asked.
TEST_F(EmulatedClient, AReadAskedAfterAWriteSeesTheWrittenValue)
{
    auto reg = Reg("Spec", 5, 3, 0x10);
    // Both callbacks work on this one value, so the text of a read tells whether the write came
    // before it.
    TBytes stored("2104");
    client.OnGetEmulData = [&](TMBReg*, TBytes& data) { data = stored; };
    client.OnSetEmulData = [&](TMBReg*, TBytes& data) { stored = data; };
    QStringList order;
    client.OnReadList.Add(
        &order, [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes& v, TLetterOwner) {
            order.append(QStringLiteral("read ") + QString::fromLatin1(v));
        });
    client.OnWriteList.Add(
        &order, [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes& v, TLetterOwner) {
            order.append(QStringLiteral("write ") + QString::fromLatin1(v));
        });
    client.ReadEmul(reg.get(), &ownerObject); // a poll already queued
    client.WriteEmul(reg.get(), TBytes("2105"), &ownerObject);
    client.ReadEmul(reg.get(), &ownerObject); // the read-back
    EXPECT_EQ(client.CountPendingTransactions(), 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (QStringList{"read 2104", "write 2105", "read 2105"}));
    // The listeners refer to a local that ends with this body, while the client lives on in the
    // fixture.
    client.OnReadList.Remove(&order);
    client.OnWriteList.Remove(&order);
}
