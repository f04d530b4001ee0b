/*
 * Drives TMBClient over an RTU line to a test slave and checks the frames sent, what the listeners
 * hear and how the queue is emptied. The fixture's wire records written frames, its slave answers
 * by itself, from queued replies or through CustomHandler, and reads, writes and log collect what
 * the listeners were told. Read and Write queue requests and return how many they made, so the
 * loop has to run, through Settle, WaitHeard or ProcessEventsUntil, before results are checked.
 * Several tests put more clients on the same line, where they share one queue but hear their own
 * replies.
 */
#include "Exception.h"
#include "KV610Command.h"
#include "MBClientTestSupport.h"
#include "MBRegTypeItems.h"
#include "ModbusErrors.h"
#include "ModbusFrame.h"
#include "TRTUClient.h"

#include <functional>

TEST_F(ClientOnLoop, RequestsOnTheWire)
{
    struct Case
    {
        const char* what;
        std::function<int(TMBClient&, TLetterOwner)> call;
        // A null entry stands for the odd FC16 frame, which the loop below builds itself.
        QList<const char*> frames;
        // The number of requests the call reports, 0 when it is refused.
        int answer;
    };
    // The size is in bytes for function 3 and in bits for function 1: 20 becomes 000A registers,
    // 16 becomes 0010 coils. Four bytes by FC6 make one frame per register, at 10 and 11. A 0x43
    // read is cut where the low 16 address bits wrap: 0x20 bytes from 01FFF0 become 0x10 there and
    // 0x10 at 020000, while a read that ends exactly on the boundary stays whole.
    const Case cases[] = {
        {"FC3",
         [](TMBClient& c, TLetterOwner o) { return c.Read(3, 0x100, 20, o); },
         {"01030100000AC431"},
         1},
        {"FC1", [](TMBClient& c, TLetterOwner o) { return c.Read(1, 5, 16, o); }, {"0101000500102DC7"}, 1},
        {"server ID", [](TMBClient& c, TLetterOwner o) { return c.Read(0x11, 0, 0, o); }, {"0111C02C"}, 1},
        {"FC6 by words",
         [](TMBClient& c, TLetterOwner o) { return c.Write(6, 10, Hex("00010002"), o); },
         {"0106000A00016808", "0106000B000279C9"},
         2},
        {"FC6 three bytes",
         [](TMBClient& c, TLetterOwner o) { return c.Write(6, 10, Hex("000100"), o); },
         {},
         0},
        {"FC16",
         [](TMBClient& c, TLetterOwner o) { return c.Write(0x10, 20, Hex("00010002"), o); },
         {"011000140002040001000223 51"},
         1},
        {"FC16 odd",
         [](TMBClient& c, TLetterOwner o) { return c.Write(0x10, 20, Hex("000100"), o); },
         {nullptr},
         1}, // quantity 1, byte count 3: built as given
        {"FC16 too long",
         [](TMBClient& c, TLetterOwner o) { return c.Write(0x10, 0, TBytes(248, 1), o); },
         {},
         0},
        {"0x43 split",
         [](TMBClient& c, TLetterOwner o) { return c.Read(0x43, 0x01FFF0, 0x20, o); },
         {"014301FFF0103005", "0143020000104471"},
         2},
        {"0x43 to the boundary",
         [](TMBClient& c, TLetterOwner o) { return c.Read(0x43, 0x00FFF0, 0x10, o); },
         {"014300FFF01031F9"},
         1},
        {"0x41",
         [](TMBClient& c, TLetterOwner o) { return c.InitCustomTransaction(0x41, Hex("0005"), o) ? 1 : 0; },
         {"0141000591CF"},
         1},
        {"0x41 empty", [](TMBClient& c, TLetterOwner o) { return c.Read(0x41, 0, 0, o); }, {}, 0},
        {"unknown function", [](TMBClient& c, TLetterOwner o) { return c.Read(0x30, 0, 2, o); }, {}, 0},
    };
    for (const Case& c : cases) {
        wire->ClearRecords();
        int workStarts = 0;
        // Set anew for each case, because the counter it refers to belongs to one pass of the
        // loop.
        client.OnWorkStart = [&](QObject* sender) {
            EXPECT_EQ(sender, &client);
            ++workStarts;
        };
        EXPECT_EQ(c.call(client, owner), c.answer) << c.what;
        // Without expected frames the wait only has to show that nothing is sent, so it is
        // shorter.
        Settle(c.frames.isEmpty() ? 20 : 50);
        QList<QByteArray> expected;
        for (const char* f : c.frames)
            expected.append(f ? Hex(f) : BuildRtuFrame(1, Hex("10 0014 0001 03 000100")));
        EXPECT_EQ(wire->Written(), expected) << c.what;
        // Work is announced once per call, not per frame: once for the split reads and also once
        // for calls refused for their arguments, such as function 0x30. The plain 0x41 case goes
        // through InitCustomTransaction and is left out of the check.
        if (QByteArray(c.what) != "0x41") EXPECT_EQ(workStarts, 1) << c.what;
    }
}

TEST_F(ClientOnLoop, RepliesReachTheListenersWithTheStartOfTheirRequest)
{
    slave->Holding(0x100) = 0x0102;
    slave->SetCoil(5, true);
    client.Read(3, 0x100, 4, owner);
    client.Read(1, 5, 16, owner);
    client.Write(0x10, 20, Hex("00010002"), owner);
    client.Read(0x43, 0x01FFF0, 0x20, owner);
    client.Read(0x11, 7, 0, owner);
    client.Write(0x66, 0x010203, Hex("AABBCC"), owner);
    // Six calls but seven answers, as the 0x43 read crosses a page and is heard as two reads.
    ASSERT_TRUE(WaitHeard(7));
    ASSERT_EQ(reads.size(), 5);
    EXPECT_EQ(reads[0].Values, Hex("01020000"));
    EXPECT_EQ(reads[0].Start, 0x100u);
    EXPECT_EQ(reads[0].Owner, owner);
    // Coil 5 is the first one asked for, so it lands in the lowest bit of the first byte.
    EXPECT_EQ(reads[1].Values, Hex("0100"));
    EXPECT_EQ(reads[2].Start, 0x01FFF0u); // each half of a page split answers for its own start
    EXPECT_EQ(reads[2].Values.size(), 16);
    EXPECT_EQ(quint8(reads[2].Values[0]), 0xF0);
    EXPECT_EQ(reads[3].Start, 0x020000u);
    EXPECT_EQ(quint8(reads[3].Values[0]), 0x00);
    EXPECT_EQ(reads[4].Func, 0x11);
    // The server ID request carries no address on the wire, yet the start given to Read comes back
    // to the listener.
    EXPECT_EQ(reads[4].Start, 7u);
    EXPECT_EQ(reads[4].Values, slave->ServerId);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].Func, 0x10);
    EXPECT_EQ(writes[0].Start, 20u);
    // For FC16 the listener gets the register quantity from the reply, here 2, and not the data
    // that was written.
    EXPECT_EQ(writes[0].Values, Hex("0002"));
    EXPECT_EQ(writes[1].Values, TBytes(3, 0)); // as many zeros as the echoed count
    for (const THeard& h : reads + writes)
        EXPECT_EQ(h.Reply, srNormalReply);
}

TEST_F(ClientOnLoop, F21ValuesStartAfterTheAddressByteForLowAddresses1And2)
{
    // Byte 3 of the request is the low address byte, after slave, function and high byte. For 1
    // and 2 the reply has one more byte, 04, ahead of the four values.
    slave->CustomHandler = [](const QByteArray& request) {
        return std::optional<QByteArray>(
            quint8(request[3]) == 1 || quint8(request[3]) == 2 ? Hex("2104AABBCCDD") : Hex("21AABBCCDD"));
    };
    // 0x0103 covers the layout in which the values follow the function code directly.
    for (std::uint32_t address : {0x0101u, 0x0102u, 0x0103u}) {
        // Emptied so that WaitHeard waits for the answer of this round and not an earlier one.
        reads.clear();
        client.Read(0x21, address, 0, owner);
        ASSERT_TRUE(WaitHeard(1));
        EXPECT_EQ(reads[0].Values, Hex("AABBCCDD")) << address;
    }
    // A reply too short for its four values: unmatched, nothing read past the frame.
    slave->CustomHandler = [](const QByteArray&) { return std::optional<QByteArray>(Hex("21AABB")); };
    reads.clear();
    client.Read(0x21, 0x0101, 0, owner);
    ASSERT_TRUE(WaitHeard(1));
    EXPECT_EQ(reads[0].Reply, srUnmatchedReply);
    EXPECT_TRUE(reads[0].Values.isEmpty());
}

TEST_F(ClientOnLoop, FailedRepliesAreReportedThenHeardWithoutValues)
{
    QByteArray badCrc = BuildRtuFrame(1, Hex("03020005"));
    // Index 6 is the last CRC byte of the seven-byte frame, so the contents stay right and only
    // the checksum fails.
    badCrc[6] = char(badCrc[6] ^ 0x0F);
    struct Case
    {
        QList<TModbusTestSlave::TReply> script;
        TServerReply reply;
        int frames;
        const char* report;
    };
    // Silence, a bad checksum and a foreign address are retried, four frames in all, so their
    // scripts hold four replies. An exception reply, or one with four bytes where two were asked,
    // ends the request after a single frame.
    const Case cases[] = {
        {QList<TModbusTestSlave::TReply>(4, TModbusTestSlave::Silence()), srNone, 4, "none 3 100"},
        {{TModbusTestSlave::Pdu(1, Hex("8302"))}, srExceptionReply, 1, "exception 4 3"},
        {QList<TModbusTestSlave::TReply>(4, TModbusTestSlave::Raw(badCrc)), srInvalidFrame, 4,
         "exception 1 3"},
        // Another slave's reply is no answer: each attempt waits on for its own.
        {QList<TModbusTestSlave::TReply>(4, TModbusTestSlave::Pdu(2, Hex("03020005"))), srUnexpectedReply, 4,
         "exception 2 3"},
        {{TModbusTestSlave::Pdu(1, Hex("0304000500 06"))}, srUnmatchedReply, 1, "exception 3 3"},
    };
    for (const Case& c : cases) {
        reads.clear();
        log.clear();
        wire->ClearRecords();
        for (const auto& r : c.script)
            slave->QueueReply(r);
        client.Read(3, 0x100, 2, owner);
        ASSERT_TRUE(WaitHeard(1)) << c.report;
        // The error report has to come before the read listener hears the failure.
        EXPECT_EQ(log, (QStringList{c.report, "read"}));
        EXPECT_EQ(reads[0].Reply, c.reply) << c.report;
        EXPECT_TRUE(reads[0].Values.isEmpty()) << c.report;
        EXPECT_EQ(wire->Written().size(), c.frames) << c.report;
    }
}

TEST_F(ClientOnLoop, WritesOfTheMemoryFunctionsAreLimitedTo128Bytes)
{
    try {
        // One byte over the limit raises an exception instead of returning 0 as the FC16 limit
        // does.
        client.Write(0x66, 0x010203, TBytes(129, 0), owner);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Максимально допустимое кол-во байт для записи по $66, $65 функции = 128"));
    }
    EXPECT_EQ(client.Write(0x65, 0x010203, TBytes(128, 0), owner), 1);
    Settle();
    // A single frame shows that the refused write left nothing in the queue.
    ASSERT_EQ(wire->Written().size(), 1);
    // Slave 1, function 65, the three address bytes, then the count: 0x80 is 128.
    EXPECT_EQ(wire->Written()[0].left(6), Hex("016501020380"));
}

TEST_F(ClientOnLoop, FileRecordsByStructure)
{
    auto item = std::make_unique<TMBRegTypeStructure>();
    // The array holds a pointer to the item, so the later changes of Offset and Size apply to the
    // following calls without building it again.
    const TMBRegTypeStructureArray structure{item.get()};
    // Parses the frames sent since the last call and clears the record, so each step sees its own
    // requests.
    const auto requests = [&] {
        QList<TModbusFileRecordList> sent;
        for (const QByteArray& frame : wire->Written()) {
            TModbusFileRecordList records;
            EXPECT_TRUE(records.ParseRequest(frame));
            sent.append(records);
        }
        wire->ClearRecords();
        return sent;
    };
    item->Offset = 8;
    item->Size = 2;
    // The record reaches to the end of the item, 8 + 2 = 10 bytes or 5 registers. At 20 records
    // per request, 45 records need 20 + 20 + 5, and the last request starts at record 40.
    EXPECT_EQ(client.ReadFileByStructur(6, 0, 45, structure, owner), 3);
    Settle(100);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].Count(), 20);
    EXPECT_EQ(sent[1].Count(), 20);
    EXPECT_EQ(sent[2].Count(), 5);
    EXPECT_EQ(sent[2].Items(0).FileId, 6);
    EXPECT_EQ(sent[2].Items(0).RecordNumber, 40);
    EXPECT_EQ(sent[2].Items(0).RegCount, 5);

    // An exact multiple makes no empty third request.
    EXPECT_EQ(client.ReadFileByStructur(6, 0, 40, structure, owner), 2);
    EXPECT_EQ(client.ReadFileByStructur(6, 1, 45, structure, owner), 2); // counts requests, not records
    Settle(100);
    sent = requests();
    // The first two requests belong to the call from 0. The call from 1 skips one full request of
    // 20 records, so its requests start at records 20 and 40.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[3].Items(0).RecordNumber, 40);
    EXPECT_EQ(sent[2].Items(0).RecordNumber, 20);
    EXPECT_EQ(sent[2].Count(), 20);

    // Record sizes: the refused ones send nothing; the accepted ones ask for as many records as keep both the
    // request (7 bytes each) and the reply (2 + the registers' bytes each) within 245 bytes.
    struct Size
    {
        int s;
        int perRequest; // 0: refused
    };
    // An odd size is rounded up to whole registers. Size 4 is bound by the request, 245 / 7 = 35;
    // size 10 by the reply, 245 / (2 + 10) = 20; size 9 counts as 10 and also gives 20. Size 242
    // still fits once with 244 bytes, while 243 becomes 244 + 2 = 246 and is refused.
    for (const Size& c : {Size{0, 0}, Size{4, 35}, Size{9, 20}, Size{249, 0}, Size{250, 0}, Size{6, 30},
                          Size{10, 20}, Size{19, 11}, Size{48, 4}, Size{242, 1}, Size{243, 0}, Size{248, 0}}) {
        item->Offset = 0;
        item->Size = std::uint16_t(c.s);
        if (c.perRequest == 0) {
            try {
                client.ReadFileByStructur(1, 0, 40, structure, owner);
                // Records the failure without leaving the test, so the remaining sizes are still
                // tried.
                ADD_FAILURE() << c.s;
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(),
                          QStringLiteral("ReadFileByStructur: record size %1 does not fit a Modbus frame")
                              .arg(c.s));
            }
        } else {
            // Asks for exactly one full request, which must go out as a single frame.
            client.ReadFileByStructur(1, 0, std::uint16_t(c.perRequest), structure, owner);
            Settle(30);
            sent = requests();
            ASSERT_EQ(sent.size(), 1) << c.s;
            EXPECT_EQ(sent[0].Count(), c.perRequest) << c.s;
        }
    }
    // An empty structure gives no record size and is refused as well.
    EXPECT_THROW(client.ReadFileByStructur(1, 0, 40, {}, owner), Exception);
}

TEST_F(ClientOnLoop, FileRecordListenersAndAFailureClearsTheQueuesFirst)
{
    QStringList order;
    // Both listeners write to one list, which makes their relative order visible.
    client.OnClearWaitQueue.Add(this, [&](QObject*) { order.append(QStringLiteral("clear")); });
    TModbusFileRecordList heard;
    client.OnReadFile.Add(
        this, [&](TMBClient*, TServerReply reply, const TModbusFileRecordList& records, TLetterOwner o) {
            order.append(QStringLiteral("file %1").arg(int(reply)));
            heard = records;
            EXPECT_EQ(o, owner);
        });
    TModbusFileRecordList records;
    records.Add(6, 3, 2);
    EXPECT_EQ(client.ReadFileRecord(records, owner), 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !order.isEmpty(); }));
    // The slave's values carry the file number in the high byte and the record number in the low
    // one: file 6, records 3 and 4.
    EXPECT_EQ(heard.Items(0).Values, (QList<quint16>{0x603, 0x604}));

    order.clear();
    // 0x94 is function 0x14 with the exception bit set. The queue is cleared before the file
    // listener hears the failure, whereas the successful read above logs no clearing.
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("9402")));
    client.ReadFileRecord(records, owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{"clear", QStringLiteral("file %1").arg(int(srExceptionReply))}));
}

TEST_F(ClientOnLoop, CustomFunctionsReachOnlyTheRawListeners)
{
    slave->CustomHandler = [](const QByteArray&) { return std::optional<QByteArray>(Hex("41000501")); };
    QList<QByteArray> raw;
    client.OnCastomTrunsaction.Add(this, [&](TModbusClient*, TModbusTransaction& t, std::uint8_t f) {
        EXPECT_EQ(f, 0x41);
        EXPECT_EQ(t.Reply(), srNormalReply);
        // Raw listeners get whole frames, with slave address and checksum, for the request as well
        // as the reply.
        raw.append(t.RequestBuffer());
        raw.append(t.ReplyBuffer());
    });
    EXPECT_TRUE(client.InitCustomTransaction(0x41, Hex("0005"), owner));
    ASSERT_TRUE(ProcessEventsUntil([&] { return raw.size() == 2; }));
    EXPECT_EQ(raw[0], Hex("0141000591CF"));
    EXPECT_EQ(raw[1], BuildRtuFrame(1, Hex("41000501")));
    // Leaves time for a stray call to the ordinary listeners before their lists are checked.
    Settle(20);
    EXPECT_TRUE(reads.isEmpty());
    EXPECT_TRUE(writes.isEmpty());
}

// The maker's four-byte bodies on 0x14 and 0x18: their replies follow neither standard layout and end by
// silence, reaching the raw listeners whole.
TEST_F(ClientOnLoop, MakerBodiesOnFileRecordAndFifoCodesArriveWhole)
{
    struct Case
    {
        const char* what;
        std::uint8_t function;
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {"0x14 counts", 0x14, "00000000", "14 0020 0002"},
        {"0x14 header", 0x14, "00010000", "14 0C 00 0003 18030F0A141E00FA 01"},
        {"0x18 records", 0x18, "01020003", "18 01 02 0002 1388 0000 0064 0003 0004 02"},
    };
    for (const Case& c : cases) {
        slave->QueueReply(TModbusTestSlave::Pdu(1, Hex(c.reply)));
        QList<QByteArray> frames;
        QList<TServerReply> replies;
        client.OnCastomTrunsaction.Add(this, [&](TModbusClient*, TModbusTransaction& t, std::uint8_t) {
            replies << t.Reply();
            frames << t.ReplyBuffer();
        });
        // The last argument is the request body to send; the number of requests is still returned.
        EXPECT_EQ(client.Read(c.function, 0, 4, owner, Hex(c.request)), 1) << c.what;
        ASSERT_TRUE(ProcessEventsUntil([&] { return !frames.isEmpty(); })) << c.what;
        EXPECT_EQ(replies.value(0), srNormalReply) << c.what;
        EXPECT_EQ(frames.value(0), BuildRtuFrame(1, Hex(c.reply))) << c.what;
        // The listener refers to lists of this pass, so it has to go before the next pass adds its
        // own.
        client.OnCastomTrunsaction.Remove(this);
    }
}

TEST_F(ClientOnLoop, ConfirmationCommandCarriesTheGuardAndReachesNoListener)
{
    int raw = 0;
    client.OnCastomTrunsaction.Add(this, [&](TModbusClient*, TModbusTransaction&, std::uint8_t) { ++raw; });
    // The slave echoes the command, so it completes normally and silence of the listeners is not
    // due to a missing reply.
    slave->CustomHandler = [](const QByteArray&) { return std::optional<QByteArray>(Hex("6702FEFF00")); };
    EXPECT_EQ(KV610CommandGuard(), Hex("FEFF00"));
    EXPECT_TRUE(client.ConfirmComandKV610());
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 1; }));
    // The request has arrived, but its reply still has to travel back before the counters mean
    // anything.
    Settle();
    EXPECT_EQ(wire->Written(), QList<QByteArray>{BuildRtuFrame(1, Hex("6702FEFF00"))});
    EXPECT_EQ(raw, 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ClientOnLoop, NothingOnAClosedPortOrWithoutSerialConnection)
{
    rtu.Close();
    int workStarts = 0;
    client.OnWorkStart = [&](QObject*) { ++workStarts; };
    EXPECT_EQ(client.Read(3, 0, 2, owner), 0);
    EXPECT_EQ(client.Write(6, 0, Hex("0001"), owner), 0);
    EXPECT_FALSE(client.InitCustomTransaction(0x41, Hex("00"), owner));
    EXPECT_FALSE(client.ConfirmComandKV610());
    EXPECT_EQ(client.Active(), 0);
    // A closed port stops the call before work is announced, unlike a call refused for its
    // arguments on an open one.
    EXPECT_EQ(workStarts, 0);

    // The port is open again, so from here the connection type alone keeps the requests back.
    rtu.Open();
    client.Connection()->SetConnectionType(mbEmul);
    EXPECT_EQ(client.Read(3, 0, 2, owner), 0);
    // Active is -1 in emulation and 1 for TCP, though neither sends a serial request.
    EXPECT_EQ(client.Active(), -1);
    client.Connection()->SetConnectionType(mbTCP);
    EXPECT_EQ(client.Read(3, 0, 2, owner), 0);
    EXPECT_EQ(client.Active(), 1);
    EXPECT_EQ(workStarts, 0);
    Settle();
    EXPECT_TRUE(wire->Written().isEmpty());
    EXPECT_TRUE(reads.isEmpty());
}

TEST_F(ClientOnLoop, TwoClientsOnOneLineHearOnlyTheirOwnReplies)
{
    TMBClient five, seven;
    QList<THeard> reads5, writes5, reads7, writes7;
    Listen(five, reads5, writes5);
    Listen(seven, reads7, writes7);
    five.SetAdres(5);
    seven.SetAdres(7);
    // The slave answers for address 5 alone, so the request to 7 runs out without a reply.
    slave->SetAddress(5);
    five.Read(3, 0, 2, owner);
    seven.Read(3, 0, 2, owner);
    five.SetAdres(9); // a later change does not move what is queued
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads5.size() + reads7.size() == 2; }));
    // The slave address is fixed when the request is queued: the frame still carries 5, not the 9
    // set afterwards.
    EXPECT_EQ(quint8(slave->Requests()[0][0]), 5);
    EXPECT_EQ(quint8(slave->Requests()[1][0]), 7);
    EXPECT_EQ(reads5.size(), 1);
    EXPECT_EQ(reads5[0].Reply, srNormalReply);
    // The failure of the second request goes to its own client and leaves the first one's list at
    // a single answer.
    EXPECT_EQ(reads7.size(), 1);
    EXPECT_EQ(reads7[0].Reply, srNone);
}

// A broadcast write on its own client: heard as done, with no values and no error report.
TEST_F(ClientOnLoop, ABroadcastWriteIsHeardDoneWithoutAReportOfAMissingAnswer)
{
    TMBClient all;
    QList<THeard> readsAll, writesAll;
    Listen(all, readsAll, writesAll);
    // Address 0 is the Modbus broadcast, which no slave answers.
    all.SetAdres(0);
    QList<TServerReply> raw;
    all.OnCastomTrunsaction.Add(this, [&](TModbusClient*, TModbusTransaction& t, std::uint8_t) {
        raw.append(t.Reply());
    });
    // The body is start 0110, quantity 0001, byte count 02 and the value 0102. Although it is
    // queued as a custom transaction, function 0x10 is heard by the write listeners and not by the
    // raw ones.
    EXPECT_TRUE(all.InitCustomTransaction(0x10, Hex("01100001020102"), owner));
    ASSERT_TRUE(ProcessEventsUntil([&] { return writesAll.size() == 1; }));
    EXPECT_EQ(writesAll[0].Reply, srNormalReply);
    EXPECT_EQ(writesAll[0].Func, 0x10);
    EXPECT_TRUE(writesAll[0].Values.isEmpty());
    // Only the write itself is logged; a report of a missing answer would stand before it.
    EXPECT_EQ(log, QStringList{QStringLiteral("write")});
    EXPECT_TRUE(raw.isEmpty());
    EXPECT_EQ(wire->Written(), QList<QByteArray>{BuildRtuFrame(0, Hex("1001100001020102"))});
}

// Writes and commands count from queueing until they end, the one on the wire included; reads and the
// other client's writes do not.
TEST_F(ClientOnLoop, PendingWritesAreThisClientsWritesAndCommandsUntilTheyEnd)
{
    TMBClient other;
    QList<THeard> otherReads, otherWrites;
    Listen(other, otherReads, otherWrites);
    // Silence keeps the first write on the wire while the counts are taken.
    slave->QueueReply(TModbusTestSlave::Silence());
    client.Write(0x10, 20, Hex("0001"), owner);
    client.Read(3, 0, 2, owner);
    other.Write(0x10, 20, Hex("0001"), owner);
    ASSERT_TRUE(client.ConfirmComandKV610());
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 1; }));
    // This count covers the whole line: two writes, one read and the confirmation command. The
    // write count of the first client takes its own write and the command, which makes 2.
    EXPECT_EQ(client.CountPendingTransactions(), 4);
    EXPECT_EQ(client.CountPendingWrites(), 2);
    EXPECT_EQ(other.CountPendingWrites(), 1);
    // Called on one client, it empties the queue for both.
    client.ClearWaitQueueAllLetters();
    EXPECT_EQ(client.CountPendingWrites(), 0);
    EXPECT_EQ(other.CountPendingWrites(), 0);
}

TEST_F(ClientOnLoop, ClearingTheQueueTellsEveryClientThatLostATransaction)
{
    TMBClient other;
    QList<THeard> otherReads, otherWrites;
    Listen(other, otherReads, otherWrites);
    int mineCleared = 0, otherCleared = 0;
    client.OnClearWaitQueue.Add(this, [&](QObject* sender) {
        EXPECT_EQ(sender, &client);
        ++mineCleared;
    });
    other.OnClearWaitQueue.Add(this, [&](QObject*) { ++otherCleared; });
    slave->QueueReply(TModbusTestSlave::Silence()); // its reply comes late, by hand, below
    client.Read(3, 0, 2, owner);
    other.Read(3, 0, 2, owner);
    client.Read(3, 0, 2, owner);
    EXPECT_EQ(client.CountPendingTransactions(), 3);
    // Waits until the first request is on the wire, so clearing has to abandon a running
    // transaction as well as queued ones.
    ASSERT_TRUE(ProcessEventsUntil([&] { return slave->Requests().size() == 1; }));
    client.ClearWaitQueueAllLetters();
    // The reply arrives after its request was given up, and must not be taken for an answer to
    // anything else.
    slave->Transport()->Write(BuildRtuFrame(1, Hex("03020001")));
    EXPECT_EQ(client.CountPendingTransactions(), 0);
    // This client lost two transactions but is told once.
    EXPECT_EQ(mineCleared, 1);
    EXPECT_EQ(otherCleared, 1);
    Settle(60);
    EXPECT_TRUE(reads.isEmpty()); // the late reply of the abandoned request is swallowed
    EXPECT_TRUE(otherReads.isEmpty());

    // Closing the port discards the same way.
    other.Read(3, 0, 2, owner);
    rtu.Close();
    EXPECT_EQ(otherCleared, 2);
    // The first client had nothing queued when the port closed, so its count stays at 1.
    EXPECT_EQ(mineCleared, 1);
}

TEST_F(ClientOnLoop, RequestRecordsDieWithTheirTransactions)
{
    // Taken before any request, so the check at the end is relative and does not depend on records
    // alive elsewhere.
    const long before = TLetterOwnerInfo::LiveCount();
    // 10 000 polls: each round queues a hundred, lets one complete and discards the rest.
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 100; ++i)
            client.Read(i % 2 ? 3 : 0x43, 0x00FFF8, 16, owner); // the 0x43 reads split in two records
        // Waiting for one more than this makes sure each round has a completed request as well as
        // discarded ones.
        const qsizetype heard = reads.size();
        ASSERT_TRUE(ProcessEventsUntil([&] { return reads.size() > heard; }));
        client.ClearWaitQueueAllLetters();
    }
    Settle(40);
    // Back at the starting count: completed, discarded and split requests have all released their
    // records.
    EXPECT_EQ(TLetterOwnerInfo::LiveCount(), before);
}

TEST_F(ClientOnLoop, AListenerThatRaisesIsReportedAndTheOthersStillHear)
{
    QStringList errors;
    SetModbusErrorHook([&](const QString& m) { errors.append(m); });
    // Serves both as the counter and, by its address, as the key of the two listeners added below.
    int second = 0;
    client.OnReadList.Add(
        &second,
        [](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&, TLetterOwner) {
            throw Exception(QStringLiteral("group failed"));
        },
        1);
    client.OnReadList.Add(
        &second,
        [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&, TLetterOwner) { ++second; },
        2);
    client.Read(3, 0, 2, owner);
    client.Read(3, 0, 2, owner);
    // An EXPECT here, so that a failure still reaches the line that clears the hook, which refers
    // to a local list.
    EXPECT_TRUE(ProcessEventsUntil([&] { return second == 2; }));
    SetModbusErrorHook(nullptr);
    EXPECT_EQ(reads.size(), 2);
    // One report per read: the listener that raises stays registered and is called again for the
    // second one.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("group failed")));
}

TEST_F(ClientOnLoop, MakerMemoryEventsOfTheRtuClient)
{
    QList<int> heard;
    client.RTUClient()->OnKV610Read = [&](TRTUClient*, const TTransactionInfo& info, std::uint8_t page,
                                          std::uint16_t start, std::uint8_t count, const TBytes& data) {
        heard << int(info.Reply) << page << start << count << int(data.size());
    };
    client.RTUClient()->OnKV610Write = [&](TRTUClient*, const TTransactionInfo& info, std::uint8_t page,
                                           std::uint16_t start, std::uint8_t count) {
        heard << int(info.Reply) << page << start << count;
    };
    // A default entry leaves the first answer to the slave itself, so the scripted wrong count
    // below meets the write and not the read.
    slave->QueueReply(TModbusTestSlave::TReply{});
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("66020304 02"))); // echoes another count
    client.Read(0x44, 0x020304, 5, owner);
    client.Write(0x66, 0x020304, Hex("0102030405"), owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return heard.size() == 9; }));
    // 0x020304 is split into page 2 and start 0x0304. The read reports count 5 and five data
    // bytes; the write reports the 5 it asked for, with the mismatch shown by its reply state
    // alone.
    EXPECT_EQ(heard, (QList<int>{srNormalReply, 2, 0x0304, 5, 5, srUnmatchedReply, 2, 0x0304, 5}));
    EXPECT_TRUE(reads.isEmpty()); // the events replace the default handling
    EXPECT_TRUE(writes.isEmpty());
}

TEST(MBClient, FreesOnlyTheConnectionItCreated)
{
    TMBClient client;
    EXPECT_EQ(client.Name(), QStringLiteral("MBClient"));
    // A QPointer turns null when its object is deleted, which makes the release of the connection
    // visible.
    QPointer<TMBConnection> own = client.Connection();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Name(), QStringLiteral("Connection"));
    EXPECT_EQ(own->ConnectionType(), mbRtu);

    // Lives on the stack, so no client may delete it.
    TMBConnection shared;
    shared.SetConnectionType(mbEmul);
    // Replacing the connection deletes the one the client made for itself.
    client.SetConnection(&shared);
    EXPECT_FALSE(own);
    EXPECT_EQ(client.Active(), -1);

    TMBClient other;
    // Assign makes the second client use the same connection without owning it.
    other.Assign(&client);
    EXPECT_EQ(other.Connection(), &shared);
    other.SetConnection(nullptr); // not owned: stays
    EXPECT_EQ(client.Connection(), &shared);
    // With no connection at all a read is refused with 0.
    EXPECT_EQ(other.Read(3, 0, 2, nullptr), 0);
    // Assigning from an object that is not a client raises an exception.
    EXPECT_THROW(other.Assign(&shared), Exception);
}
