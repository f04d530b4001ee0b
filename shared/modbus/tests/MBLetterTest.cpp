/*
 * Runs register groups against the test slave and compares the requests sent, the bytes that land
 * in the registers and the group's own account of the run. A typical test adds registers, starts a
 * read or write run, waits for readAll or writeAll to rise, then takes the requests the slave saw.
 * Both counters keep their value between runs, so a test with several runs zeroes them or waits
 * for a higher count. With mbEmul the client answers from callbacks and no slave is asked.
 */
#include "Exception.h"
#include "LetterTestSupport.h"
#include "TMBConnection.h"
#include "TStrings.h"

#include <functional>

namespace {

QStringList RegNames(const QList<TMBReg*>& regs)
{
    QStringList names;
    for (const TMBReg* reg : regs)
        names << reg->Name();
    return names;
}

} // namespace

// Requests per group read, as the slave sees them (function, start, quantity; 0x43/0x44: page, start,
// byte count), and OnReg once per request.
TEST_F(LetterOnLoop, ReadCutsBlocksPerFunction)
{
    QList<TRegSpec> contiguous;
    // constData points into these arrays. They are static and not changed once filled, so the
    // pointers handed to the specs hold for the whole test.
    static QByteArray names[128];
    for (int i = 0; i < 128; ++i) {
        names[i] = "R" + QByteArray::number(i);
        contiguous.append({names[i].constData(), std::uint32_t(i), 1});
    }
    struct Case
    {
        const char* what;
        QList<TRegSpec> regs;
        QStringList pdus;
    };
    // A touching pair joins: A covers 10 and 11 and B starts at 12, which makes 3 registers from
    // 000a. Touching is not enough at 0x100, where a new request starts after 00ff. For 0x43 the
    // sizes add up: 100 + 40 = 140 bytes pass 128 and are split into 64 and 28 hex, while 60 + 40
    // = 100 stay one request. 128 holding registers become 125 (7d) and 3.
    const Case cases[] = {
        {"gap splits, touching joins",
         {{"A", 10, 2}, {"B", 12, 1}, {"C", 20, 1}},
         {"03000a0003", "0300140001"}},
        {"one register apart", {{"A", 0xFE, 1}, {"B", 0x100, 1}}, {"0300fe0001", "0301000001"}},
        {"new block at low byte 0", {{"A", 0xFF, 1}, {"B", 0x100, 1}}, {"0300ff0001", "0301000001"}},
        {"0x43 over 128 bytes",
         {{"A", 0x1000, 100, 1, 0x43}, {"B", 0x1064, 40, 1, 0x43}},
         {"4300100064", "4300106428"}},
        {"0x43 within 128 bytes", {{"A", 0x1000, 60, 1, 0x43}, {"B", 0x103C, 40, 1, 0x43}}, {"4300100064"}},
        {"125 holding registers at most", contiguous, {"030000007d", "03007d0003"}},
        {"function order, unread functions",
         {{"H44", 0x20, 2, 1, 0x44},
          {"In", 5, 1, 2, 4},
          {"Coil", 7, 1, 1, 1},
          {"Hold", 5, 1, 2, 3},
          {"Disc", 9, 1, 1, 2},
          {"F21", 3, 1, 2, 0x21},
          {"M43", 0x10, 4, 1, 0x43},
          {"None", 1, 1, 2, 0},
          {"Id", 2, 1, 2, 0x11}},
         {"0100070001", "0200090001", "0300050001", "0400050001", "2100030000", "4300001004", "4400002002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group.Regs()->Clear();
        for (const TRegSpec& spec : c.regs)
            AddReg(group, spec);
        readAll = 0;
        int onReg = 0;
        group.ReadAllRegs([&](TMBReg*) { ++onReg; });
        // The callback has run for each request by the time ReadAllRegs returns, so this needs no
        // wait. In the last case nine registers give seven requests: those with read function 0
        // and 0x11 send nothing.
        EXPECT_EQ(onReg, c.pdus.size());
        EXPECT_TRUE(WaitReadAll());
        EXPECT_EQ(readAll, 1);
        EXPECT_EQ(TakeRequests(), c.pdus);
    }
}

TEST_F(LetterOnLoop, PageSplitReadFillsEachHalf)
{
    // Sixteen bytes A0 to AF lie across the boundary: FFF8 to FFFF hold A0 to A7, 10000 to 10007
    // hold A8 to AF.
    for (std::uint32_t a = 0xFFF8; a < 0x10008; ++a)
        slave->SetMemory(a, std::uint8_t(0xA0 + (a - 0xFFF8)));
    TMBReg* low = AddReg(group, {"Low", 0x00FFF8, 8, 1, 0x43});
    TMBReg* high = AddReg(group, {"High", 0x010000, 8, 1, 0x43});
    group.ReadAllRegs();
    // Low ends where High begins, yet they cannot share a request: the page byte changes from 00
    // to 01 at 0x10000.
    EXPECT_EQ(group.WaitCount(0x43), 2u);
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(readAll, 1);
    EXPECT_EQ(repliesAtReadAll, 2);
    // Whole frames this time: slave address, function, page, start, byte count and the two
    // checksum bytes.
    EXPECT_EQ(wire->Written(), (QList<QByteArray>{Hex("014300FFF8083633"), Hex("014301000008443F")}));
    EXPECT_EQ(low->DataAr(), Hex("A0A1A2A3A4A5A6A7"));
    EXPECT_EQ(high->DataAr(), Hex("A8A9AAABACADAEAF"));
    EXPECT_FALSE(group.RunFailed());

    // A register across the page boundary is requested in two halves, neither of which holds all of it.
    group.Regs()->Clear();
    TMBReg* across = AddReg(group, {"Across", 0x00FFFC, 8, 1, 0x43});
    readAll = 0;
    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_TRUE(across->IsDataZero());
    // Normal replies and refreshed registers are separate findings. Across runs from FFFC to
    // 10003, both halves of 4 bytes were answered, and still nothing was stored.
    EXPECT_TRUE(group.RunAllNormal());
    EXPECT_EQ(RegNames(group.RunNotRefreshed()), QStringList{"Across"});
}

// Bytes land only in the registers a reply covers, at the offsets of their functions.
TEST_F(LetterOnLoop, ReplyBytesGoToCoveredRegisters)
{
    // Register i reads as 0x1100 + i, so A at 10 expects 110A 110B and X at 20 expects 1114.
    for (int i = 0; i < 30; ++i)
        slave->Holding(quint16(i)) = quint16(0x1100 + i);
    slave->SetCoil(5, true);
    slave->SetCoil(7, false);
    slave->SetCoil(12, true);
    TMBReg* a = AddReg(group, {"A", 10, 2});
    TMBReg* b = AddReg(group, {"B", 12, 1});
    TMBReg* c5 = AddReg(group, {"C5", 5, 1, 2, 1});
    TMBReg* c7 = AddReg(group, {"C7", 7, 1, 1, 1});
    TMBReg* c12 = AddReg(group, {"C12", 12, 1, 1, 1});
    TMBReg* m = AddReg(group, {"M", 0x203, 2, 1, 0x44});
    TMBReg* x = AddReg(group, {"X", 20, 1});
    TMBReg* wide = AddReg(group, {"Wide", 21, 1, 4}); // 4 bytes per unit: the block asks for 2 registers
    QStringList changed;
    group.OnRegDataChange = [&](TMBLetter*, TMBReg* r) { changed << r->Name(); };

    TMBLetter other; // same addresses, another owner
    Watch(other);
    other.SetClient(&client);
    TMBReg* otherA = AddReg(other, {"A", 10, 2});

    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(readAll, 1);
    EXPECT_EQ(a->DataAr(), Hex("110A110B"));
    EXPECT_EQ(b->DataAr(), Hex("110C"));
    // A coil that is on puts 01 in each byte of its register, and C5 has two bytes per unit.
    EXPECT_EQ(c5->DataAr(), Hex("0101"));
    EXPECT_EQ(c7->DataAr(), Hex("00"));
    EXPECT_EQ(c12->DataAr(), Hex("01"));
    // The test sets no memory at 0x203; the two bytes expected are the low bytes of the addresses
    // 0x203 and 0x204.
    EXPECT_EQ(m->DataAr(), Hex("0304"));
    EXPECT_EQ(x->DataAr(), Hex("1114"));
    EXPECT_TRUE(wide->IsDataZero());
    // Each register once: C7 and C12 lie in the padding bits of the replies for C5 and C7, which must not
    // fill them.
    EXPECT_EQ(changed.size(), 7);
    // Wide is the one of the eight registers that gets no event. C7 does get one although its byte
    // is 00 before and after: the event tells of a fill, not of a different value.
    EXPECT_FALSE(changed.contains("Wide"));
    EXPECT_EQ(RegNames(group.RunNotRefreshed()), QStringList{"Wide"});

    // The second group shares the client and the addresses but asked for nothing, so the replies
    // must leave both its registers and its counters at zero.
    EXPECT_TRUE(otherA->IsDataZero());
    for (int f = 0; f < 256; ++f)
        EXPECT_EQ(other.WaitCount(std::uint8_t(f)), 0u);
}

TEST_F(LetterOnLoop, FailedRepliesAreReportedAndCounted)
{
    AddRegs(group, {{"Present", 10, 1}, {"Absent", 300, 1}});
    // Queued replies are used in the order of the requests, and register 10 is asked for before
    // 300.
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("0300"))); // 10: too short for one register
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("8302"))); // 300: illegal data address
    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(readAll, 1);
    // A normal reply with no data counts as an exception answer, just like the refusal 8302.
    // Either one still takes its request off the counter, or the run would not end.
    EXPECT_EQ(letterLog, (QStringList{"exception 3", "exception 3"}));
    EXPECT_EQ(group.WaitCount(3), 0u);
    EXPECT_TRUE(group.RunFailed());
    EXPECT_EQ(RegNames(group.RunNotRefreshed()), (QStringList{"Present", "Absent"}));

    // The next run starts afresh; silence is reported as no answer.
    letterLog.clear();
    readAll = 0;
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("03021234")));
    // The silences go to the request for 300. The group hears of one missing answer, although four
    // are queued.
    slave->QueueReplies(4, TModbusTestSlave::Silence());
    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(letterLog, QStringList{"none 3"});
    // Present was filled with 1234 this time and has left the list: what failed in the first run
    // is not carried over.
    EXPECT_EQ(RegNames(group.RunNotRefreshed()), QStringList{"Absent"});

    // Only the one absent register fails: the run names it.
    group.Regs()->Clear();
    AddReg(group, {"Absent", 300, 1});
    readAll = 0;
    slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("8302")));
    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_FALSE(group.RunAllNormal());
    EXPECT_EQ(RegNames(group.RunNotRefreshed()), QStringList{"Absent"});
}

TEST_F(LetterOnLoop, CountersCountWhatTheClientQueued)
{
    AddRegs(group, {{"A", 10, 1}, {"B", 11, 1, 2, 3, 0x30}});
    rtu.Close();
    group.ReadAllRegs();
    group.WriteAllRegs();
    // Nothing can be queued on a closed connection, so no counter may go up; otherwise the group
    // would wait for replies that do not come.
    EXPECT_FALSE(group.RunActive());
    rtu.Open();
    group.WriteRegByName("B", 0, Hex("0001")); // a write function the client does not build
    EXPECT_FALSE(group.RunActive());

    // A reply after the queue was cleared leaves the counter at 0 and marks the run incomplete.
    group.ReadRegsByName({"A", "nonexistent"});
    EXPECT_EQ(group.WaitCount(3), 1u);
    group.ClearWaitQueue();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(group.WaitCount(3), 0u);
    EXPECT_FALSE(group.RunAllNormal());
    EXPECT_EQ(TakeRequests(), QStringList{"03000a0001"});
}

TEST_F(LetterOnLoop, WordWritesCompleteAfterTheLastReply)
{
    AddRegs(group, {{"W1", 1, 1}, {"W2", 2, 1}, {"W3", 3, 1}, {"W4", 4, 1}, {"Two", 10, 2}});
    // Byte i of a register becomes address * 16 + i, so a request shows where its data came from:
    // W1 holds 10 11 and Two, at address 10, holds A0 A1 A2 A3.
    for (const auto& reg : *group.Regs())
        for (int i = 0; i < reg->CountInByte(); ++i)
            reg->SetData(i, std::uint8_t(reg->Adress() * 16 + i));
    group.WriteAllRegs();
    // Function 6 writes one register per request: four for W1 to W4 and two for Two, at 000a and
    // 000b.
    EXPECT_EQ(group.WaitCount(6), 6u);
    ASSERT_TRUE(WaitWriteAll());
    EXPECT_EQ(writeAll, 1);
    EXPECT_EQ(repliesAtWriteAll, 6);
    EXPECT_EQ(TakeRequests(), (QStringList{"0600011011", "0600022021", "0600033031", "0600044041",
                                           "06000aa0a1", "06000ba2a3"}));
    EXPECT_FALSE(group.RunFailed());

    TMBReg* two = group.Regs()->GetItemByName("Two");
    try {
        // Two holds 2 registers of 2 bytes, so 3 bytes do not fill it. The exception has to come
        // before the first word is sent, or half the register would be written; the check after
        // Settle proves that.
        group.WriteReg(two, 0, Hex("000102"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "WriteReg: value too short for register Two");
    }
    Settle();
    EXPECT_TRUE(TakeRequests().isEmpty());
}

TEST_F(LetterOnLoop, BlockWritesMergeUpTo127Bytes)
{
    struct Case
    {
        int second;
        QStringList heads; // function, address, byte count of each write
    };
    // Second starts right behind First, as 0x200 + 100 is 0x264. With 27 bytes the block has 127
    // (7f) and goes out whole; with 28 it would have 128 and is split into 100 (64) and 28 (1c).
    for (const Case& c : {Case{27, {"660002007f"}}, Case{28, {"6600020064", "660002641c"}}}) {
        SCOPED_TRACE(c.second);
        group.Regs()->Clear();
        AddRegs(group, {{"First", 0x200, 100, 1, 0x43, 0x66}, {"Second", 0x264, c.second, 1, 0x43, 0x66}});
        writeAll = 0;
        group.WriteAllRegs();
        ASSERT_TRUE(WaitWriteAll());
        EXPECT_EQ(writeAll, 1);
        QStringList heads;
        // The first ten hex digits are function, page, address and byte count; the data behind
        // them is cut off.
        for (const QString& pdu : TakeRequests())
            heads << pdu.left(10);
        EXPECT_EQ(heads, c.heads);
        EXPECT_FALSE(group.RunFailed());
    }
}

TEST_F(LetterOnLoop, MixedWritesReportOnceAllFunctionsAreDone)
{
    slave->CustomHandler = [](const QByteArray& request) -> std::optional<QByteArray> {
        return request.mid(1, 5); // 0x6C answers like FC6
    };
    AddRegs(group, {{"A", 20, 1, 2, 3, 0x10},
                    {"B", 21, 1, 2, 3, 0x10},
                    {"C", 22, 1, 2, 3, 0x10},
                    {"W", 30, 1},
                    {"X", 40, 1, 2, 3, 0x6C}});
    // The second data byte is the register's address, so the order of the values in a request can
    // be read off: 14, 15 and 16 hex for A, B and C.
    for (const auto& reg : *group.Regs())
        reg->SetDataAr(Hex("00") + QByteArray(1, char(reg->Adress())));

    // The names are given out of order on purpose: a function-16 block needs rising addresses, so
    // the request starts at A (0014) with the values in the order A, B, C.
    group.WriteRegsF10({"C", "A", "B"});
    group.WriteRegByName("W", 0, Hex("0102"));
    ASSERT_TRUE(WaitWriteAll());
    EXPECT_EQ(writeAll, 1);
    // Two replies for four registers, since A, B and C share one request. The report waits until
    // both functions 0x10 and 6 are answered.
    EXPECT_EQ(repliesAtWriteAll, 2);
    EXPECT_EQ(TakeRequests(), (QStringList{"100014000306001400150016", "06001e0102"}));
    EXPECT_FALSE(group.RunFailed());

    writeAll = 0;
    // Emptied so that the second part counts afresh: two replies are expected again, not four.
    writes.clear();
    group.WriteRegByName("W", 0, Hex("0304"));
    group.WriteRegByName("X", 0, Hex("0506"));
    // The false comes from W, whose function 6 is still waiting. The pending 0x6C request of X
    // lies outside the functions this check looks at, but the end of the run waits for it all the
    // same.
    EXPECT_TRUE(group.ChekAllRegsResive() == false);
    ASSERT_TRUE(WaitWriteAll());
    EXPECT_EQ(writeAll, 1);
    EXPECT_EQ(repliesAtWriteAll, 2);
}

TEST_F(LetterOnLoop, WriteRegsF10Refusals)
{
    AddRegs(group, {{"A", 20, 1, 2, 3, 0x10},
                    {"B", 21, 1, 2, 3, 0x10},
                    {"Gap", 23, 1, 2, 3, 0x10},
                    {"Six", 22, 1, 2, 3, 6}});
    // One refusal for each condition: a name not in the group, a register with another write
    // function, and a hole, as A and B end at 21 and Gap stands at 23. Each must throw before a
    // request is queued, for the slave must see none.
    const struct
    {
        QStringList names;
        const char* message;
    } cases[] = {
        {{"A", "Nope"}, "Regs with name Nope not in regs list"},
        {{"A", "Six"}, "Not all regs have write function $10"},
        {{"A", "B", "Gap"}, "Max hole between regs must be 0"},
    };
    for (const auto& c : cases) {
        try {
            group.WriteRegsF10(c.names);
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    Settle();
    EXPECT_TRUE(TakeRequests().isEmpty());
}

TEST_F(LetterOnLoop, EmulationReadsEveryRegisterButFunctionTwo)
{
    client.Connection()->SetConnectionType(mbEmul);
    client.OnGetEmulData = [](TMBReg* reg, TBytes& data) {
        data = TBytes(reg->CountInByte(), char(reg->Adress()));
    };
    TMBReg* hold = AddReg(group, {"Hold", 7, 2});
    TMBReg* disc = AddReg(group, {"Disc", 8, 1, 1, 2});
    TMBReg* coil = AddReg(group, {"Coil", 9, 1, 1, 1});
    int onReg = 0;
    group.ReadAllRegs([&](TMBReg*) { ++onReg; });
    // Hold and Coil are asked for one by one. Disc with function 2 is left out and keeps its
    // zeros, and as it was not asked for, the run does not count as failed.
    EXPECT_EQ(onReg, 2);
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(readAll, 1);
    ASSERT_EQ(reads.size(), 2);
    EXPECT_EQ(reads[0].Reply, srNormalReply);
    EXPECT_EQ(reads[1].Reply, srNormalReply);
    EXPECT_EQ(hold->DataAr(), Hex("07070707"));
    // The callback supplies 09 for this coil, but the register takes it as on and stores 01.
    EXPECT_EQ(coil->DataAr(), Hex("01"));
    EXPECT_TRUE(disc->IsDataZero());
    EXPECT_FALSE(group.RunFailed());
}

// A group of hundreds of registers, answered one register at a time in emulation: each reply reaches
// exactly the registers at its address, also after a register moved to another one.
TEST_F(LetterOnLoop, InALargeGroupEachReplyReachesTheRegistersAtItsAddress)
{
    client.Connection()->SetConnectionType(mbEmul);
    // The addresses run to 199 and fit in one byte, so the data of each reply tells which register
    // it was made for.
    client.OnGetEmulData = [](TMBReg* reg, TBytes& data) { data = TBytes(2, char(reg->Adress())); };
    std::vector<TMBReg*> regs;
    std::vector<QByteArray> names;
    for (int i = 0; i < 200; ++i) {
        names.push_back("R" + QByteArray::number(i));
        regs.push_back(AddReg(group, {names.back().constData(), std::uint32_t(i), 1}));
    }
    QMap<QString, int> changed;
    group.OnRegDataChange = [&](TMBLetter*, TMBReg* r) { ++changed[r->Name()]; };
    group.ReadAllRegs();
    ASSERT_TRUE(WaitReadAll());
    EXPECT_EQ(changed.size(), 200);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(changed.value(regs[i]->Name()), 1) << i;
        EXPECT_EQ(regs[i]->DataAr(), TBytes(2, char(i))) << i;
    }

    regs[5]->SetAdress(150); // now two registers at 150: either reply fills both
    changed.clear();
    group.ReadAllRegs();
    // readAll still stands at 1 from the first run, so the second run is over when it reaches 2.
    ASSERT_TRUE(WaitReadAll(2));
    EXPECT_EQ(regs[5]->DataAr(), TBytes(2, char(150)));
    // R5 and R150 are each asked for on their own, so address 150 is answered twice and both
    // registers are filled each time. Their neighbours still change once.
    EXPECT_EQ(changed.value("R5"), 2);
    EXPECT_EQ(changed.value("R150"), 2);
    EXPECT_EQ(changed.value("R4"), 1);
    EXPECT_EQ(changed.value("R6"), 1);
}

TEST_F(LetterOnLoop, ClientEntriesFollowTheGroup)
{
    TMBClient second;
    // Adds up three yes-or-no answers: 3 means the group is entered in all these lists of the
    // client, 0 in none.
    const auto entries = [this](TMBClient& c) {
        return c.OnReadList.Contains(&group) + c.OnWriteList.Contains(&group) +
               c.OnClearWaitQueue.Contains(&group);
    };
    EXPECT_EQ(entries(client), 3);
    group.SetClient(&second);
    EXPECT_EQ(entries(client), 0);
    EXPECT_EQ(entries(second), 3);
    {
        TMBLetter copy;
        // Assign takes over the client too, and the copy enters itself in that client's lists
        // under its own address.
        copy.Assign(&group);
        EXPECT_EQ(copy.Client(), &second);
        EXPECT_TRUE(second.OnReadList.Contains(&copy));
    }
    // The copy is destroyed at the end of the block and must take its entries along, or the client
    // would go on calling a group that no longer exists. The one left is that of group.
    EXPECT_EQ(second.OnReadList.Count(), 1);
    group.SetClient(nullptr);
    EXPECT_EQ(entries(second), 0);

    AddReg(group, {"A", 1, 1});
    TMBRegList list{group.Regs()->Items(0)};
    // Without a client, reading, writing one register and writing all must each throw the same
    // message and not go on to use a null client.
    const std::function<void()> calls[] = {
        [&] { group.ReadRegs(list); },
        [&] { group.WriteReg(list[0], 0, Hex("0001")); },
        [&] { group.WriteAllF66F65(&list); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "MBClient not assigned");
        }
    }
}

TEST(MBLetter, ListOperations)
{
    TMBLetter group;
    AddRegs(group, {{"C", 30, 1}, {"A", 10, 2, 2, 3, 0x10}, {"B", 20, 1, 1, 4}});
    // When nothing matches, the result is a null pointer and not an empty list, so a caller has to
    // test it before use.
    EXPECT_EQ(group.CreateOptimizedRegList({"nothing"}, 3), nullptr);
    const auto blocks = group.CreateOptimizedRegList({"C", "A", "B"}, 3);
    ASSERT_TRUE(blocks);
    ASSERT_EQ(blocks->size(), 2u);
    // B has read function 4 and is left out. The two blocks come in address order, A at 10 and
    // then C at 30, although C was named first.
    EXPECT_EQ((*blocks)[0]->Adress(), 10u);
    EXPECT_EQ((*blocks)[0]->Count(), 2);
    EXPECT_EQ((*blocks)[1]->Adress(), 30u);

    std::unique_ptr<TMBRegList> all = group.Regs()->RegList();
    TMBRegList empty;
    EXPECT_EQ(TMBLetter::ListByFunc(&empty, 3, false), nullptr);
    EXPECT_EQ(TMBLetter::ListByFunc(all.get(), 0x44, false), nullptr);
    // With true the write function is compared: B and C have the default 6, A has 0x10.
    EXPECT_EQ(TMBLetter::ListByFunc(all.get(), 6, true)->size(), 2);
    // The read functions are 3, 3 and 4, and the registers are 2, 4 and 1 bytes long.
    EXPECT_FALSE(TMBLetter::ChekSameMBFuncRead(*all));
    EXPECT_FALSE(TMBLetter::ChekSameSize(*all));
    // An empty list has no first register to compare with, so these checks throw; they do not
    // answer true or false.
    const std::function<bool()> checks[] = {
        [&] { return TMBLetter::ChekSameMBFuncRead(empty); },
        [&] { return TMBLetter::ChekSameMBFuncRead(TMBRegs()); },
        [&] { return TMBLetter::ChekSameMBFuncWrite(empty); },
        [&] { return TMBLetter::ChekSameRegType(empty); },
        [&] { return TMBLetter::ChekSameSize(empty); },
    };
    for (const auto& check : checks) {
        try {
            check();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Empty array");
        }
    }

    TMBReg r1, r2;
    r1.SetName("N");
    r2.Assign(r1);
    EXPECT_TRUE(TMBLetter::SameReg(r1, r2));
    // Each change alone makes the registers differ: name, address, count or bytes per unit. Names
    // are compared with case here, N against n.
    for (const std::function<void(TMBReg&)>& change : std::initializer_list<std::function<void(TMBReg&)>>{
             [](TMBReg& r) { r.SetName("n"); }, [](TMBReg& r) { r.SetAdress(2); },
             [](TMBReg& r) { r.SetCount(2); }, [](TMBReg& r) { r.SetBytesInOneReg(2); }}) {
        TMBReg r3;
        r3.Assign(r1);
        change(r3);
        EXPECT_FALSE(TMBLetter::SameReg(r1, r3));
    }

    // Copies go between namesakes of the same address and length.
    TMBLetter source;
    AddRegs(source, {{"A", 10, 2}, {"B", 21, 1, 1, 4}, {"C", 30, 2}});
    for (const auto& reg : *source.Regs())
        reg->SetDataAr(TBytes(reg->CountInByte(), '\x5A'));
    QObject notALetter;
    EXPECT_EQ(group.CopyRegValues(&notALetter, {"A"}), -1);
    // Just A is copied: B stands at 21 in one group and at 20 in the other, C is 2 registers long
    // against 1, and D is in neither. The result counts the copies, while -1 above means that the
    // source is no group.
    EXPECT_EQ(group.CopyRegValues(&source, {"A", "B", "C", "D"}), 1);
    EXPECT_EQ(group.Regs()->GetItemByName("A")->DataAr(), Hex("5A5A5A5A"));
    EXPECT_TRUE(group.Regs()->GetItemByName("C")->IsDataZero());

    TStringList names;
    names.SetText("a\r\nD\r\nB");
    // Works both ways: D has no register and leaves the names, C is not named and leaves the
    // group. Case is ignored here, so a keeps register A.
    group.RemoveNotFoundRegNames(&names);
    EXPECT_EQ(names.ToStringList(), (QStringList{"a", "B"}));
    EXPECT_EQ(group.Regs()->Count(), 2);
    EXPECT_EQ(group.Regs()->GetItemByName("C"), nullptr);
}

TEST(MBLetter, PendingCountersOfReadAndWriteFunctions)
{
    TMBClient client;
    client.Connection()->SetConnectionType(mbEmul);
    TMBLetter group;
    group.SetClient(&client);
    AddRegs(group, {{"X", 40, 1, 2, 3, 0x6C}});
    EXPECT_TRUE(group.ChekAllRegsResive());
    group.WriteAllRegs();
    // Emulation does not answer within the call: the counter is up when WriteAllRegs returns and
    // goes down once events run.
    EXPECT_EQ(group.WaitCount(0x6C), 1u);
    EXPECT_TRUE(group.ChekAllRegsResive()); // functions 1 to 0x66 only
    EXPECT_TRUE(group.RunActive());
    int writeAll = 0;
    group.OnWriteAllRegs = [&](TMBLetter*) { ++writeAll; };
    ProcessEventsUntil([&] { return writeAll > 0; });
    EXPECT_EQ(writeAll, 1);
    EXPECT_FALSE(group.RunActive());
}

TEST_F(LetterOnLoop, WriteConfirmationsNameTheWrittenRegisters)
{
    QStringList confirmed;
    group.OnWriteReg = [&](TMBLetter*, TMBReg* reg) { confirmed << reg->Name(); };
    // Both halves of a merged block are confirmed, not just the first.
    AddRegs(group, {{"First", 0x200, 100, 1, 0x43, 0x66}, {"Second", 0x264, 27, 1, 0x43, 0x66}});
    // 100 + 27 = 127 bytes go out as one request, so a single reply has to confirm both registers.
    group.WriteAllRegs();
    ASSERT_TRUE(WaitWriteAll());
    EXPECT_EQ(confirmed, (QStringList{"First", "Second"}));

    // A coil write's echo belongs to the written coil, whatever stands before it in the group.
    group.Regs()->Clear();
    confirmed.clear();
    writeAll = 0;
    TMBReg* c6 = AddReg(group, {"C6", 6, 1, 1, 1, 5});
    TMBReg* c5 = AddReg(group, {"C5", 5, 1, 1, 1, 5});
    // FF00 is the value with which function 5 switches a coil on.
    group.WriteReg(c5, 0, Hex("FF00"));
    ASSERT_TRUE(WaitWriteAll());
    EXPECT_EQ(confirmed, QStringList{"C5"});
    // The echo carries two bytes and the register holds one, so it keeps the first, FF.
    EXPECT_EQ(c5->DataAr(), Hex("FF"));
    EXPECT_EQ(c6->DataAr(), Hex("00"));
}

TEST(MBLetter, EmulatedWriteAllWritesEachRegisterOnce)
{
    TMBClient client;
    client.Connection()->SetConnectionType(mbEmul);
    QStringList stored;
    client.OnSetEmulData = [&](TMBReg* reg, TBytes&) { stored << reg->Name(); };
    TMBLetter group;
    group.SetClient(&client);
    AddRegs(group, {{"Word", 1, 1}, {"Block", 0x100, 4, 1, 0x43, 0x66}, {"Words", 2, 2, 2, 3, 0x10}});
    int writeAll = 0;
    group.OnWriteAllRegs = [&](TMBLetter*) { ++writeAll; };
    group.WriteAllRegs();
    ProcessEventsUntil([&] { return writeAll > 0; });
    // A second write or a second report would turn up in this time.
    ProcessEventsUntil([] { return false; }, 30);
    // The order follows the write functions, not the group: Block with 0x66 comes first, then Word
    // with 6 and Words with 0x10. Words has two registers but is stored in one go.
    EXPECT_EQ(stored, (QStringList{"Block", "Word", "Words"}));
    EXPECT_EQ(writeAll, 1);
    EXPECT_FALSE(group.RunFailed());
}

// A read that was on the line before a function-16 write of the same register answers with what the relay held
// before the write: it must not stand for the register afterwards. A confirmed write gives the register the
// written bytes; a refused one leaves it as it was.
TEST_F(LetterOnLoop, AReadAnsweredWhileAWriteIsOnItsWayDoesNotOverwriteTheWrite)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        group.Regs()->Clear();
        readAll = writeAll = 0;
        TMBReg* a = AddReg(group, {"A", 10, 1, 2, 3, 0x10});
        TMBReg* b = AddReg(group, {"B", 11, 1, 2, 3, 0x10});
        // Set again on each pass, because the confirmed write of the first pass puts 0007 into
        // register 10.
        slave->Holding(10) = 0x0001;
        slave->Holding(11) = 0x0002;
        QStringList shown;
        group.OnRegDataChange = [&](TMBLetter*, TMBReg* r) {
            shown << r->Name() + u'=' + QString::fromLatin1(r->DataAr().toHex());
        };
        group.ReadAllRegs(); // answered before the write below: A=0001
        if (refused) {
            // Queued replies are used up in order, so the read needs an entry of its own; without
            // it the refusal would answer the read and not the write.
            slave->QueueReply(TModbusTestSlave::TReply{});              // the read as usual
            slave->QueueReply(TModbusTestSlave::Pdu(1, Hex("9002"))); // the write refused
        }
        // This write is queued before events run, so it is already pending for A when the read's
        // reply is handled.
        group.WriteReg(a, 0, Hex("0007"));
        // The group's run ends with the write's reply, behind the read's.
        ASSERT_TRUE(WaitWriteAll());
        EXPECT_EQ(TakeRequests(), (QStringList{"03000a0002", "10000a00010200" "07"}));
        // A refused write leaves 0000, what A held before the run, and not the 0001 the read
        // brought: that value was dropped when the reply came and is not put in later.
        EXPECT_EQ(a->DataAr(), refused ? Hex("0000") : Hex("0007"));
        // B had no write on its way: the read stands for it.
        EXPECT_EQ(b->DataAr(), Hex("0002"));
        // The read's reply shows B alone. A follows with the write's reply if that was confirmed,
        // and a refused write shows nothing and leaves A among the registers not refreshed.
        EXPECT_EQ(shown, refused ? QStringList{"B=0002"} : (QStringList{"B=0002", "A=0007"}));
        EXPECT_EQ(RegNames(group.RunNotRefreshed()), refused ? QStringList{"A"} : QStringList{});
    }
}
