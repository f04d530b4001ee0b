/*
 * Runs the transfer component against a test slave on a loop line and checks the request bytes,
 * the splitting into steps, the copying of replies and the events that follow. A start call
 * returns a nonzero number when the transfer is accepted and 0 when it is not; the outcome arrives
 * later, so tests spin the event loop until a condition holds. The slave records the frames it
 * gets, while the fixture gathers progress values, event counts and error texts. Several tests
 * fill the destination with 5A beforehand, so that a stray write shows.
 */
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RTLoopLine.h"
#include "KV61RTTestLayout.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "TestWait.h"
#include "uModBusQueue.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Counts the after-data calls of a cluster.
struct KV61RTAfterCounter
{
    // Kept apart so that a test can tell which of the three events ran: after a read, after a
    // write or after the confirmation.
    int Got = 0, Set = 0, Applied = 0;
    void OnGot(KV61RT::TCluster*) { ++Got; }
    void OnSet(KV61RT::TCluster*) { ++Set; }
    void OnApplied(KV61RT::TCluster*) { ++Applied; }
};

// The transfer component on an unpaced loop line to the test slave at address 1, with the settings
// cluster of the test layout (500 bytes at $2000, read with 0x44 and written with 0x66).
class KV61RTTransferLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Line.Attach(Bus.MBClient());
        // The cluster has no function codes of its own: they come from the structure, 0x44 for
        // reading and 0x66 for writing.
        Layout.Structur->MBInfo = &MBMem;
        const QByteArray image = KV61RTTestLayout::EmulationImage();
        // The slave's memory is addressed by byte, so cluster offset i lies at 0x2000 + i.
        for (int i = 0; i < image.size(); ++i)
            Line.Slave->SetMemory(0x2000 + i, quint8(image[i]));
        Cluster()->ProgressEvent = [this](int v) { Progress.push_back(v); };
        Cluster()->AddAfterGetDataEvent({&After, &KV61RTAfterCounter::OnGot});
        Cluster()->AddAfterSetDataEvent({&After, &KV61RTAfterCounter::OnSet});
        Cluster()->OnAfterApplyDataList().push_back({&After, &KV61RTAfterCounter::OnApplied});
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
    }
    // The hook holds this fixture's address, so it is removed before the fixture is destroyed.
    void TearDown() override { SetModbusErrorHook({}); }

    KV61RT::TCluster* Cluster() const { return Layout.Cluster; }
    // Strips the address byte in front and the two CRC bytes behind: a frame of 8 bytes gives a
    // PDU of 5. The list runs from the start of the test or from the last ClearRequests.
    QList<QByteArray> Pdus() const
    {
        QList<QByteArray> pdus;
        for (const QByteArray& f : Line.Slave->Requests())
            pdus << f.mid(1, f.size() - 3);
        return pdus;
    }
    // Gives false if the cluster is still outstanding after 3 seconds. A failed transfer ends the
    // wait as well, so a true result has to be followed by checks of the counters or errors.
    bool Idle()
    {
        return SpinUntil([&] { return !Bus.IsOutstanding(Cluster()); }, 3000);
    }

    // The order of these members matters on teardown, which runs backwards: Layout with its
    // cluster goes before MBMem, to which its structure points, and before Bus, and the line goes
    // last.
    KV61RTLoopLine Line;
    KV61RT::TDevModBus Bus;
    KV61RT::TMBInfo MBMem{"mbMem", 0x44, 0x66, 1};
    KV61RTTestLayout Layout;
    KV61RTAfterCounter After;
    std::vector<int> Progress;
    QStringList Errors;
};

} // namespace

TEST(KV61RTRequests, BuildersAndText)
{
    // 0x1200 and 0x34 are added to 0x1234, sent as three bytes with the high byte first, followed
    // by the count 16 as 10.
    EXPECT_EQ(KV61RT::Get_x44_Request_Str(0x1200, 0x34, 16), "44 00 12 34 10");
    TBytes r;
    // Step 2 of 240 bytes starts at 480 = 0x1E0, hence address 0x21E0; of the 500 bytes 20 are
    // left, hence the count 14. The function code is not part of the result.
    KV61RT::Fill_x44_Request(r, 2, 240, 500, 0, 0x2000, 0);
    EXPECT_EQ(r, KV61RTBytes("00 21 E0 14"));
    // Sized by the caller: three address bytes, one count byte and three data bytes.
    TBytes w(4 + 3, '\0');
    // The offset 2 counts twice: it moves the address from 0x10 to 0x12 and makes the copy start
    // at the third source byte, 03.
    KV61RT::Fill_x66_Request(w, 0, 0, 3, 2, 0x10, KV61RTBytes("0102030405"));
    EXPECT_EQ(w, KV61RTBytes("00 00 12 03 030405"));
}

TEST_F(KV61RTTransferLine, ClusterReadInThreeSteps)
{
    // Cleared first, so that the comparison at the end shows bytes that came over the line.
    Cluster()->Data()->AssignData(QByteArray(500, '\0'));
    EXPECT_NE(Bus.ReadClusterData(Cluster()), 0u);
    EXPECT_EQ(Bus.ReadClusterData(Cluster()), 0u); // outstanding: ignored
    ASSERT_TRUE(Idle());
    // 500 bytes split into 240 + 240 + 20, so the steps start at 0x2000, 0x20F0 and 0x21E0.
    EXPECT_EQ(Pdus(), QList<QByteArray>({KV61RTBytes("44 002000 F0"), KV61RTBytes("44 0020F0 F0"),
                                         KV61RTBytes("44 0021E0 14")}));
    // The first value announces the number of steps as a negative number; then comes the number of
    // each finished step.
    EXPECT_EQ(Progress, (std::vector<int>{-3, 1, 2, 3}));
    // One event for the whole cluster, not one per step.
    EXPECT_EQ(After.Got, 1);
    EXPECT_EQ(Cluster()->Data()->Bytes(), KV61RTTestLayout::EmulationImage());
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(KV61RTTransferLine, ClusterWriteAndConfirm)
{
    QByteArray image(500, '\0');
    for (int i = 0; i < 500; ++i)
        image[i] = char(i * 3);
    Cluster()->Data()->AssignData(image);
    // Only 480 of the 500 bytes are asked for, which makes two full steps and leaves the last 20
    // unsent.
    EXPECT_NE(Bus.WriteClusterDataEx(Cluster(), 0, 480), 0u);
    ASSERT_TRUE(Idle());
    const QList<QByteArray> pdus = Pdus();
    ASSERT_EQ(pdus.size(), 2);
    EXPECT_EQ(pdus[0].left(5), KV61RTBytes("66 002000 F0"));
    EXPECT_EQ(pdus[1], KV61RTBytes("66 0020F0 F0") + image.mid(240, 240));
    EXPECT_EQ(Line.Slave->Memory(0x2000 + 479), quint8(image[479]));
    EXPECT_EQ(After.Set, 1);

    // Drops the two write requests, so that the count below covers the confirmation alone.
    Line.Slave->ClearRequests();
    // The slave echoes the confirmation.
    Line.Slave->CustomHandler = [](const QByteArray& req) -> std::optional<QByteArray> {
        return req.mid(1, req.size() - 3);
    };
    EXPECT_NE(Bus.ConfirmComandForPC(Cluster()), 0u);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Line.Slave->Requests().size(), 1);
    // The whole frame is compared here: slave address, function 67, four data bytes and the CRC.
    EXPECT_EQ(Line.Slave->Requests()[0], KV61RTBytes("01 67 02 FE FF 00 15 BA"));
    EXPECT_EQ(After.Applied, 1) << Errors.join('\n').toStdString();
}

TEST_F(KV61RTTransferLine, ErrorReplyForgetsTheCluster)
{
    Line.Slave->QueueReply({});
    // C4 is function 0x44 with the error bit 0x80 set, and 04 is the exception code.
    Line.Slave->QueueReply(TModbusTestSlave::Pdu(1, KV61RTBytes("C4 04")));
    Bus.ReadClusterData(Cluster());
    ASSERT_TRUE(SpinUntil([&] { return !Errors.isEmpty(); }, 3000));
    // By the time the error is reported the cluster must already be free, or a retry at that point
    // would be ignored.
    EXPECT_FALSE(Bus.IsOutstanding(Cluster()));
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(After.Got, 0);
    // A new read is accepted at once and completes.
    EXPECT_NE(Bus.ReadClusterData(Cluster()), 0u);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(After.Got, 1);
}

TEST_F(KV61RTTransferLine, RepliesThatDoNotFitCopyNothing)
{
    // The first step asks for 240 bytes at $2000.
    const struct
    {
        const char* Name;
        QByteArray Pdu;
    } cases[] = {
        {"other address", KV61RTBytes("44 002100 04 01020304")},
        {"other count", KV61RTBytes("44 002000 04 01020304")},
        {"short data", KV61RTBytes("44 002000 F0 0102")},
        {"function 03 reply", KV61RTBytes("44 002000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        Cluster()->Data()->AssignData(QByteArray(500, '\x5A'));
        // Only the first step gets the bad reply, and that must be enough to give up the whole
        // read.
        Line.Slave->QueueReply(TModbusTestSlave::Pdu(1, c.Pdu));
        Bus.ReadClusterData(Cluster());
        ASSERT_TRUE(SpinUntil([&] { return !Errors.isEmpty(); }, 3000));
        EXPECT_FALSE(Bus.IsOutstanding(Cluster()));
        EXPECT_EQ(Cluster()->Data()->Bytes(), QByteArray(500, '\x5A'));
        SpinUntil([] { return false; }, 100); // let the discarded steps settle
    }
    EXPECT_EQ(After.Got, 0);
}

TEST_F(KV61RTTransferLine, DestroyedClusterIsForgotten)
{
    // Not added to the library, so the test can delete it while the read is under way.
    auto* c = new KV61RT::TCluster;
    c->SetStructur(Layout.Structur.get());
    c->Adres = 0x2000;
    c->CreateData(500);
    Bus.ReadClusterData(c);
    EXPECT_TRUE(Bus.IsOutstanding(c));
    delete c;
    // The cluster is gone, so IsOutstanding may compare this pointer but must not read through it.
    EXPECT_FALSE(Bus.IsOutstanding(c));
    // The three steps for 500 bytes still go out after the deletion; their replies find no
    // cluster, which must not count as an error.
    SpinUntil([&] { return Line.Slave->Requests().size() == 3; }, 3000);
    SpinUntil([] { return false; }, 100);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(KV61RTTransferLine, ReadFunctionThreeIsRefused)
{
    KV61RT::TMBInfo holding{"mbHold", 3, 16, 2};
    Layout.Structur->MBInfo = &holding;
    // Caught by hand because the message is checked too; ADD_FAILURE covers the case that nothing
    // is thrown.
    try {
        Bus.ReadClusterData(Cluster());
        ADD_FAILURE() << "no exception";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "function 03 is not supported");
    }
}

TEST_F(KV61RTTransferLine, TaggedStepsFillRecordsInReplyOrder)
{
    for (int i = 0; i < 8; ++i) {
        Line.Slave->SetMemory(0x1000 + i, quint8(0xA0 + i));
        Line.Slave->SetMemory(0x1100 + i, quint8(0xB0 + i));
    }
    // Two records of 16 bytes: a tag and an offset, 4 bytes each with the low byte first, then 8
    // data bytes. For the second step this gives 01000000, then 00010000 for 0x100, then the bytes
    // from 0x1100.
    auto dest = std::make_shared<TBytes>(32, '\0');
    std::vector<int> blocks;
    int done = 0;
    Bus.ReadArrayDataBySteps(
        0x1000, 0x44, 8, {{0, 0}, {1, 0x100}}, KV61RT::TTransferDest(dest),
        [&](int v) { blocks.push_back(v); }, [&](TObject*) { ++done; }, {});
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 3000)) << Errors.join('\n').toStdString();
    EXPECT_EQ(*dest, KV61RTBytes("00000000 00000000 A0A1A2A3A4A5A6A7 01000000 00010000 B0B1B2B3B4B5B6B7"));
    // Minus the number of steps at the start, then the data bytes received so far without the
    // record headers, and 0 at the end.
    EXPECT_EQ(blocks, (std::vector<int>{-2, 8, 16, 0}));
    // A step of 241 bytes is one more than the 240 that the cluster transfers use, and is refused
    // with an exception instead of a 0.
    EXPECT_THROW(Bus.ReadArrayDataBySteps(0x1000, 0x44, 241, {{0, 0}}, {}, {}, {}, {}),
                 KV61RT::TKV61RT_Exception);
}

TEST_F(KV61RTTransferLine, NothingIsSentAtServerAddressZero)
{
    Bus.MBClient()->SetServerAddress(0);
    QByteArray dest(16, '\0');
    auto answer = std::make_shared<TBytes>();
    const KV61RT::TTransferDest view(std::make_shared<TBytes>(16, '\0'));
    // Each way to start a transfer is wrapped in a call without arguments, so one loop can put the
    // same demand on them; a new start method belongs in this table.
    const std::function<quint32()> entries[] = {
        [&] { return Bus.ReadClusterData(Cluster()); },
        [&] { return Bus.WriteClusterData(Cluster()); },
        [&] { return Bus.ConfirmComandForPC(Cluster()); },
        [&] { return Bus.ExecCustomTransaction(0, 0x67, KV61RTBytes("05 FEFF00"), answer, {}); },
        [&] { return Bus.ExecCustomTransaction(0x1F0, 0x69, KV61RTBytes("010203040506"), answer, {}); },
        [&] { return Bus.ReadArrayData(0x1000, 0x44, 16, answer, {}, {}, {}); },
        [&] { return Bus.ReadArrayDataEx(0x1000, 0x44, 16, view, {}, {}, {}); },
        [&] { return Bus.WriteArrayDataEx(0x1000, 0x66, 16, dest, {}, {}, {}); },
        [&] {
            return Bus.ReadArrayDataBySteps(0x1000, 0x44, 8, {{0, 0}}, view, {}, {}, {});
        },
        [&] { return Bus.InitTransactionFast(0x67, KV61RTBytes("05 FEFF00"), {}); },
    };
    for (const auto& entry : entries)
        EXPECT_EQ(entry(), 0u);
    // A return of 0 doesn't prove that nothing was queued, so the line gets time to show a late
    // request.
    SpinUntil([] { return false; }, 100);
    EXPECT_TRUE(Line.Slave->Requests().isEmpty());
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(KV61RTTransferLine, QueueModeHandsRawRepliesToTheQueueOnly)
{
    int transferCalls = 0;
    // Counts calls of the ordinary transfer hook, which has to stay silent while the queue handles
    // the replies.
    Bus.TransferDataFunc = [&](const TBytes&, std::span<quint8>, int, quint8) { return ++transferCalls; };
    QList<QByteArray> raw;
    Bus.InitModBusQueue(
        [](const TModBusInfoRec& Info, TBytes& Request, int CurIndex, int DataSize) {
            Request.clear();
            KV61RT::Fill_x44_Request(Request, CurIndex, Info.ItemSize, DataSize, 0, Info.ExtraData, 0);
            // The count byte of the request is returned as the number of bytes asked for. Without
            // the quint8 cast a count of 128 would turn negative where char is signed.
            return int(quint8(Request[3]));
        },
        [&](const TBytes& Src, TBytes& Dst, int, int CurSize, const TModBusInfoRec&, TObject*) {
            raw << Src;
            // The queue hands over the raw frame, so the address and CRC are cut off here. In the
            // PDU the count is at index 4, after the function and three address bytes, and the
            // data starts at index 5.
            const QByteArray pdu = Src.mid(1, Src.size() - 3);
            const int n = pdu.size() >= 5 ? quint8(pdu[4]) : -1;
            // Checks both ends before copying: the reply must really hold n bytes and they must
            // fit behind CurSize in the target. -1 reports a bad reply, otherwise n says how many
            // bytes were added.
            if (n < 1 || pdu.size() < 5 + n || CurSize + n > Dst.size()) return -1;
            std::copy_n(pdu.constData() + 5, n, Dst.data() + CurSize);
            return n;
        });
    auto image = std::make_shared<TBytes>(300, '\0');
    int completions = 0;
    // 300 bytes in items of 128 make three requests of 128, 128 and 44 bytes. The start address
    // 0x2000 travels as the extra data that the request builder reads.
    Bus.AddQueueModBusInfo(0x44, 0, 300, 128, image, 0, 0, 0, 0, 0x2000, {}, {},
                           [&](TObject*) { ++completions; });
    Bus.RunModBusQueue();
    ASSERT_TRUE(SpinUntil([&] { return completions == 1; }, 3000)) << Errors.join('\n').toStdString();
    EXPECT_EQ(raw.size(), 3);
    EXPECT_EQ(raw[0].left(6), KV61RTBytes("01 44 002000 80"));
    EXPECT_EQ(*image, KV61RTTestLayout::EmulationImage().left(300));
    EXPECT_EQ(transferCalls, 0);
    // Queue transfers don't belong to a cluster, so its events must not run even though the
    // address range is the same.
    EXPECT_EQ(After.Got, 0);
}

TEST_F(KV61RTTransferLine, ArrayRepliesStayInsideTheirView)
{
    // The destination is 16 bytes inside a guarded buffer; each reply below is for a 16-byte read at $1000.
    const struct
    {
        // The first reply starts 8 bytes into the view and would run 8 past its end; the second
        // brings 32 bytes for 16 asked; the third promises 16 and brings 2.
        const char* Name;
        QByteArray Pdu;
    } cases[] = {
        {"beyond the view", KV61RTBytes("44 001008 10 000102030405060708090A0B0C0D0E0F")},
        {"other count", KV61RTBytes("44 001000 20") + QByteArray(32, '\1')},
        {"count above the data", KV61RTBytes("44 001000 10 0102")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        auto buffer = std::make_shared<TBytes>(48, '\x5A');
        // Covers bytes 16 to 31 of the 48, which leaves a guard of 16 bytes on either side.
        const KV61RT::TTransferDest view(buffer, 16, 16);
        Line.Slave->QueueReply(TModbusTestSlave::Pdu(1, c.Pdu));
        int done = 0;
        EXPECT_NE(Bus.ReadArrayDataEx(0x1000, 0x44, 16, view, {}, [&](TObject*) { ++done; }, {}), 0u);
        ASSERT_TRUE(SpinUntil([&] { return !Errors.isEmpty(); }, 3000));
        // Compares the view along with its guards: the part of a reply that would have fitted
        // isn't copied either.
        EXPECT_EQ(*buffer, QByteArray(48, '\x5A'));
        EXPECT_EQ(done, 0);
    }

    // Stepped records land at their reply address.
    SpinUntil([] { return false; }, 100);
    Errors.clear();
    for (int i = 0; i < 4; ++i)
        Line.Slave->SetMemory(0x1010 + i, quint8(0xC0 + i));
    auto dest = std::make_shared<TBytes>(20, '\0');
    int done = 0;
    // Two steps of 4 bytes, 0x10 apart. The target needs 0x10 + 4 = 20 bytes, because each piece
    // lands at its distance from 0x1000 and not right behind the previous one.
    Bus.ReadArrayDataByStep(0x1000, 0x44, 2, 0x10, 4, KV61RT::TTransferDest(dest), {},
                            [&](TObject*) { ++done; }, {});
    ASSERT_TRUE(SpinUntil([&] { return done == 1 || !Errors.isEmpty(); }, 3000));
    // The requests of the three cases above are still on record, so only the last two are
    // compared.
    EXPECT_EQ(Pdus().mid(Pdus().size() - 2),
              QList<QByteArray>({KV61RTBytes("44 001000 04"), KV61RTBytes("44 001010 04")}));
    // The 12 bytes between the two pieces are never read and keep their zeros.
    EXPECT_EQ(*dest, KV61RTBytes("00010203 000000000000000000000000 C0C1C2C3"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61RTTransferLine, ClockAndCommandTransactions)
{
    // The slave answers the clock with the request's four header bytes and echoes commands.
    Line.Slave->CustomHandler = [](const QByteArray& req) -> std::optional<QByteArray> {
        const QByteArray pdu = req.mid(1, req.size() - 3);
        // Five bytes are the function code and the four header bytes, so the clock data itself
        // isn't sent back.
        return pdu[0] == char(0x69) ? pdu.left(5) : pdu;
    };
    auto answer = std::make_shared<TBytes>();
    int completions = 0;
    EXPECT_NE(Bus.ExecCustomTransaction(0x1F0, 0x69, KV61RTBytes("010203040506"), answer,
                                        [&](TObject*) { ++completions; }),
              0u);
    ASSERT_TRUE(SpinUntil([&] { return completions == 1; }, 3000)) << Errors.join('\n').toStdString();
    // Unlike in the 0x44 requests, the address 0x1F0 goes out with its low byte first, and the 03
    // is half the number of the six data bytes.
    EXPECT_EQ(Pdus().last(), KV61RTBytes("69 F0 01 00 03 010203040506"));
    EXPECT_NE(Bus.ExecCustomTransaction(0, 0x67, KV61RTBytes("05 FEFF00"), answer,
                                        [&](TObject*) { ++completions; }),
              0u);
    ASSERT_TRUE(SpinUntil([&] { return completions == 2; }, 3000)) << Errors.join('\n').toStdString();
    // For 0x67 the data follows the function code directly, with neither an address nor a count in
    // between.
    EXPECT_EQ(Pdus().last(), KV61RTBytes("67 05 FEFF00"));
    // Function 03 isn't accepted as a custom transaction: the call gives 0 instead of throwing.
    EXPECT_EQ(Bus.ExecCustomTransaction(0, 0x03, KV61RTBytes("0000 0001"), answer, {}), 0u);
}

TEST_F(KV61RTTransferLine, LateRepliesNeverReachWhatIsGone)
{
    int done = 0;
    // One counter serves the whole test: it must reach 1 with the first read, stay there through
    // the two abandoned ones and reach 2 with the last.
    const auto count = [&](TObject*) { ++done; };
    // The caller lets go of its bytes before the reply: the transfer keeps them and completes.
    std::weak_ptr<TBytes> watch;
    {
        // Starts without bytes of its own; the read call supplies them, so watch can be taken only
        // after it.
        TModBusImage local;
        EXPECT_NE(Bus.ReadArrayData(0x2000, 0x44, 16, local, {}, count, {}), 0u);
        watch = local;
    }
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 3000)) << Errors.join('\n').toStdString();

    // A requester or a cluster destroyed before the reply: nothing is written and no event runs.
    auto requester = std::make_unique<QObject>();
    auto image = std::make_shared<TBytes>(16, '\x5A');
    Bus.ReadArrayDataEx(0x2000, 0x44, 16, KV61RT::TTransferDest(image, 0, 16, requester.get()), {}, count,
                        {});
    // Destroyed before the event loop runs again, so the reply is bound to come later. The image
    // itself lives on, which lets the test see that it stays untouched.
    requester.reset();
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(*image, QByteArray(16, '\x5A'));
    auto* cluster = new KV61RT::TCluster;
    // Needs no structure here, since the address and function are given in the call and the
    // cluster only supplies the target bytes.
    cluster->CreateData(16);
    Bus.ReadArrayDataEx(0x2000, 0x44, 16, KV61RT::TTransferDest(cluster, 0, 16), {}, count, {});
    delete cluster;
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(done, 1);

    // The component is free for the next transfer, whose bytes arrive.
    TModBusImage next;
    Bus.ReadArrayData(0x2000, 0x44, 16, next, {}, count, {});
    ASSERT_TRUE(SpinUntil([&] { return done == 2; }, 3000));
    EXPECT_EQ(*next, KV61RTTestLayout::EmulationImage().left(16));
    // The component has let go of the first image, so keeping the bytes during a transfer doesn't
    // hold them for good.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}
