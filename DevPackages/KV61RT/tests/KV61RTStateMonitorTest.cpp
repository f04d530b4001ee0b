// The state monitor on the demo model's map in emulation: the physical map text, the records it gives,
// the emulated read with its combining, and the state listing.

#include "KV61RTWindowFixture.h"

#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uStateMonTools.h"
#include "KV61RT/uStateMonitor.h"
#include "TStrings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shared by the parser, emulation and line tests. It repeats DIs and xVD, gives xVD addresses that
// are not hex numbers, and has a register and a segment type that the parser drops.
const char* const StateMonPM = "DSEG DIs 6000\r\nDSEG KLs 6010\r\nDSEG xVD zz\r\nDSEG xVD ?\r\n"
                               "DSEG SW_VV 6020\r\nDSEG DIs 7000\r\nXSEG KLs 7010";

// Returns a copy of part of the GlobalState image. A missing cluster or missing data gives an
// empty array, which fails the caller's comparison.
QByteArray StateMonImage(KV61RT::TKV61RT_MainForm* W, int Offset, int Size)
{
    KV61RT::TCluster* c = W->Map()->FindCluster(QStringLiteral("GlobalState"));
    return c && c->Data() ? c->Data()->Bytes().mid(Offset, Size) : QByteArray();
}

// Runs the event loop until Done or a second has passed.
bool StateMonWait(const std::function<bool()>& Done)
{
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // Done is asked once more, so a condition met just at the deadline still counts. A Done that
    // is always false simply runs the event loop for the full second.
    return Done();
}

} // namespace

TEST(KV61RTStateMonTools, ParsesUsedLinesWithTheirKeys)
{
    KV61RT::TStateMonContainer c;
    // The added lines end in a bare \n, so both kinds of line end are covered. A class may stand
    // before a backslash, as in Other\xVDI; without one it is GlobalState.
    c.ParseStateMonStr(QString::fromLatin1(StateMonPM) + "\nDSEG Other\\xVDI 10\nDSEG Plain 20\nNOTE DI 1");
    struct Row
    {
        const char *Key, *Cls, *Reg, *Hex;
    };
    // The key follows the end of the register name, leaving out a plural s: DIs and xVDI both give
    // DI, xVD gives VD. Repeated registers keep their own records at this stage.
    const Row rows[] = {{"DI", "GlobalState", "DIs", "6000"}, {"KL", "GlobalState", "KLs", "6010"},
                        {"VD", "GlobalState", "xVD", "zz"},   {"VD", "GlobalState", "xVD", "?"},
                        {"DI", "GlobalState", "DIs", "7000"}, {"DI", "Other", "xVDI", "10"}};
    ASSERT_EQ(c.GetRecCount(), int(std::size(rows))) << "SW_VV, Plain and non-DSEG lines are dropped";
    for (int i = 0; i < c.GetRecCount(); ++i) {
        const KV61RT::TStateMonParseRec* r = c.GetRecPtrFast(i);
        EXPECT_EQ(r->RegKey, rows[i].Key) << i;
        EXPECT_EQ(r->ClsName, rows[i].Cls) << i;
        EXPECT_EQ(r->RegName, rows[i].Reg) << i;
        EXPECT_EQ(r->HexAddr, rows[i].Hex) << i;
    }
    EXPECT_EQ(c.IndexOfRecByEnding("KLs"), 1);
    EXPECT_EQ(c.IndexOfRecByEnding("Nope"), -1);
    EXPECT_EQ(c.FindRecByEnding("Nope"), nullptr);
    c.ParseStateMonList({"DSEG KLs 1"});
    EXPECT_EQ(c.GetRecCount(), 1) << "parsing replaces the contents";
}

class KV61RTStateMonitor : public KV61RTWindowFixture
{
protected:
    KV61RT::TKV61RT_MainForm* Open()
    {
        // The physical map must be stored before the window opens and the monitor is initialised
        // from the window's map.
        DevStorage("DevInfo\\PhysMap", QString::fromLatin1(StateMonPM));
        KV61RT::TKV61RT_MainForm* w = OpenWindow();
        // Without a window the monitor stays uninitialised and null goes back, so callers must
        // assert on the result first.
        if (w) Mon.Init(w->Map(), w->Map()->GetModBusProxyExt());
        return w;
    }
    KV61RT::TStateMonitor Mon;
};

TEST_F(KV61RTStateMonitor, BuildsRecordsFromTheMapAndTheRegisterTree)
{
    ASSERT_NE(Open(), nullptr);
    // DIs and xVD occur twice in the text, yet each key appears once.
    ASSERT_EQ(Mon.Keys(), QStringList({"DI", "KL", "VD"}));
    struct Row
    {
        const char* Key;
        int Addr, Offset, Size;
        TBitProcType Proc;
        const char* Title;
    };
    // The blocks lie one after another in the image: 4 bytes at 0, 2 at 4, 2 at 6. DI takes the
    // address from its first line, 6000 and not 7000, and is the only one combined with AND.
    const Row rows[] = {{"DI", 0x6000, 0, 4, bpAnd, "Дискретные входы"},
                        {"KL", 0x6010, 4, 2, bpNone, "Выходные реле"},
                        {"VD", 0x013006, 6, 2, bpNone, "Светодиоды"}};
    for (const Row& r : rows) {
        const KV61RT::TStateMonRec* rec = Mon.RecByKey(r.Key);
        ASSERT_NE(rec, nullptr) << r.Key;
        EXPECT_EQ(rec->PhysAddr, r.Addr) << r.Key;
        EXPECT_EQ(rec->Offset, r.Offset) << r.Key;
        EXPECT_EQ(rec->Size, r.Size) << r.Key;
        // A state is one bit, so the 4 bytes of DI give 32 states.
        EXPECT_EQ(rec->Count, 8 * r.Size) << r.Key;
        EXPECT_EQ(rec->ProcType, r.Proc) << r.Key;
        EXPECT_EQ(rec->Title, QString::fromUtf8(r.Title)) << r.Key;
    }
}

TEST_F(KV61RTStateMonitor, EmulatedReadCombinesCopiesAndRefusesWhileBusy)
{
    KV61RT::TKV61RT_MainForm* w = Open();
    ASSERT_NE(w, nullptr);
    KV61RT::TCluster* gs = w->Map()->FindCluster(QStringLiteral("GlobalState"));
    ASSERT_NE(gs, nullptr);
    // Marks in the bytes the combining must leave, and in the LEDs the stored block of the wrong size must
    // not reach.
    gs->Data()->Bytes()[2] = char(0x5A);
    gs->Data()->Bytes()[3] = char(0xA5);
    gs->Data()->Bytes()[6] = char(0x77);
    int first = 0, second = 0;
    EXPECT_TRUE(Mon.GetRealStatesWithProc([&](TObject*) { ++first; }));
    EXPECT_TRUE(Mon.IsBusy());
    // The monitor takes one read at a time; the second call is refused with false and its callback
    // must not run.
    EXPECT_FALSE(Mon.GetRealStates([&](TObject*) { ++second; }));
    EXPECT_EQ(first, 0) << "the completion comes from the event loop";
    ASSERT_TRUE(StateMonWait([&] { return first > 0; }));
    // Waits the whole second on purpose, giving a wrongly kept second request time to show up.
    StateMonWait([] { return false; }); // a refused request must not complete later either
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(Mon.IsBusy());
    // The combined DI result fills bytes 0 and 1, so the marks 5A A5 behind it survive. KL is
    // copied to bytes 4 and 5, and the 77 in byte 6 has become 00.
    EXPECT_EQ(StateMonImage(w, 0, 8), QByteArray::fromHex("F000 5AA5 0500 0000"));

    TStringList list;
    ASSERT_TRUE(Mon.SaveStatesToList(&list)) << "in emulation the listing comes at once";
    const QStringList head{"Cluster=GlobalState", "RegCount=3", "=====================", "Path=DI",
                           "Title=Дискретные входы", "PhysAddr= $6000 (24576)", "Offset=0", "Count=32"};
    ASSERT_GE(list.Count(), head.size());
    for (int i = 0; i < head.size(); ++i)
        EXPECT_EQ(list.Strings(i), head[i]) << i;
    EXPECT_EQ(list.IndexOf("DIs[04]=1"), 12);
    EXPECT_EQ(list.IndexOf("DIs[00]=0"), 8);
    EXPECT_GE(list.IndexOf("xVD[15]=0"), 0);
}

TEST_F(KV61RTStateMonitor, KeyFilterAndNoKeysCompleteAtOnce)
{
    ASSERT_NE(Open(), nullptr);
    // Turns every key down, so there is nothing to read.
    Mon.SetEnableKeyFunc([](const QString&) { return false; });
    int calls = 0;
    EXPECT_TRUE(Mon.SaveStatesWithProc([&](TObject*) { ++calls; }));
    // No event loop has run since the call, so the completion must have come from within it.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Mon.IsBusy());
}

// --- on the line: the demo model at address 1 of the relay simulator over a pty pair ---

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RTLineMap.h"
#include "KV61RTDBSupport.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TestWait.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"

#include "SQLite.h"

#include <QFile>

class KV61RTStateMonLine : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        // The base goes first: the program and data folders used below come from it.
        KV61RTDBFolders::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = Prog.filePath("DevMap/KV61RT/RTDemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61RT_DEMO_DIR "/RTDemo.db"), model));
        // The copy takes over the source's permissions and may be read-only; the test has to write
        // to it.
        QFile::setPermissions(model, QFile::permissions(model) | QFileDevice::WriteOwner);
        {
            // The block closes the database before the simulator and the device open the same
            // file.
            TSQLiteConnection db;
            db.Open(model, TSQLiteConnection::TOpenMode::ReadWrite);
            // The model's own map gives way to this test's.
            db.ExecScript(QStringLiteral("DELETE FROM tblStorage WHERE Section = 'DevInfo' AND Key = 'PhysMap';"));
            TSQLiteStatement ins(db, QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) "
                                                    "VALUES ('DevInfo', 'PhysMap', ?1)"));
            // Bound as a parameter, so the line breaks in the map reach the table unchanged.
            ins.Bind(1, QString::fromLatin1(StateMonPM));
            ins.Step();
        }
        // The paths are static and must be set before CreateMap, which is given just the map's
        // meta-object and a number.
        KV61RTLineMap::GlobalPath = GlobalDB();
        KV61RTLineMap::DevPath = model;

        // The relay's state blocks at their own addresses.
        const QJsonObject scenario{
            {"memory", QJsonObject{{"0x6000", "F0 0F FF 00"}, {"0x6010", "08 00"}, {"0x6020", "02"}}}};
        Line = std::make_unique<TPtyModbusSlave>();
        // The simulator has to be running before the connection can be opened on its pty.
        ASSERT_TRUE(Line->StartRelaySim({model}, scenario, Data.path(), SimFaults())) << Line->Error().toStdString();
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);

        Dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        Dev->CreateMap(&KV61RTLineMap::staticMetaObject, 50);
        Dev->CreateInfo(1);
        Dev->Init();
        Dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        // An address other than 0 keeps the map out of emulation, so reads go over the line.
        Dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        // The cluster and its data are loaded before the monitor is initialised, because its reads
        // land in this image.
        KV61RT::TCluster* gs = Dev->Map()->LoadClusterInfoFromDevDB(QStringLiteral("GlobalState"));
        ASSERT_NE(gs, nullptr);
        Dev->Map()->LoadClusterDataFromDevDB(gs);
        Dev->Map()->CreateDevExt();
        Mon.Init(Dev->Map(), Dev->Map()->GetModBusProxyExt());
    }
    void TearDown() override
    {
        // The client drops the connection before either is destroyed. The null checks matter
        // because TearDown also runs after SetUp has stopped at a failed assertion.
        if (Dev) Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        Dev.reset();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        KV61RTDBFolders::TearDown();
    }
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }
    // Extra simulator options. SetUp asks for them at run time, so a derived fixture can change
    // the relay's behaviour by overriding this alone.
    virtual QStringList SimFaults() const { return {}; }
    QByteArray Image(int Offset, int Size) const
    {
        KV61RT::TCluster* c = Dev->Map()->FindCluster(QStringLiteral("GlobalState"));
        return c && c->Data() ? c->Data()->Bytes().mid(Offset, Size) : QByteArray();
    }

    // Declared before Dev, which keeps a pointer to it, and therefore destroyed after it.
    KV61RTLineDescriptor Descriptor;
    std::unique_ptr<KV61RT::TKV61RT_Dev> Dev;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    KV61RT::TStateMonitor Mon;
};

TEST_F(KV61RTStateMonLine, ReadsTheWantedBlocksFromTheRelayAndCombinesThem)
{
    ASSERT_EQ(Mon.Keys(), QStringList({"DI", "KL", "VD"}));
    // Leaves VD out, so just two requests are expected on the line.
    Mon.SetEnableKeyFunc([](const QString& Key) { return Key != "VD"; });
    int done = 0;
    ASSERT_TRUE(Mon.GetRealStates([&](TObject*) { ++done; }));
    ASSERT_TRUE(SpinUntil([&] { return done > 0; }, 5000)) << Frames().join(" | ").toStdString();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Mon.IsBusy());
    // The request carries the address and the size in bytes: 60 00 with 04 for DI, 60 10 with 02
    // for KL.
    EXPECT_EQ(Frames(), QStringList({"44 00 60 00 04", "44 00 60 10 02"}));
    // The relay's four DI bytes F0 0F FF 00 are ANDed half by half: F0 & FF = F0 and 0F & 00 = 00.
    // The result goes to bytes 0 and 1, bytes 2 and 3 stay as they were, and KL's 08 00 is copied.
    EXPECT_EQ(Image(0, 6), QByteArray::fromHex("F000 0000 0800"));

    // Queued only: the raw blocks straight into the image once the caller runs the queue.
    int queued = 0;
    Mon.FillModBusQueue([&](TObject*) { ++queued; }, true);
    // Filling only queues the two blocks; nothing is read until the caller runs the queue.
    EXPECT_EQ(Dev->Map()->GetModBusProxyExt()->GetRequestCount(), 2);
    Dev->Map()->GetModBusProxyExt()->RunModBusQueue();
    ASSERT_TRUE(SpinUntil([&] { return queued > 0; }, 5000));
    // On this path nothing is combined: all four DI bytes arrive as sent, now overwriting bytes 2
    // and 3 as well.
    EXPECT_EQ(Image(0, 6), QByteArray::fromHex("F00FFF000800"));
}

// Every request answered with an exception: the read fails and the proxy never calls its completion.
class KV61RTStateMonFailingLine : public KV61RTStateMonLine
{
protected:
    QStringList SimFaults() const override { return {"--exception", "2"}; }
};

TEST_F(KV61RTStateMonFailingLine, AFailedReadDoesNotKeepTheMonitorBusy)
{
    int done = 0;
    ASSERT_TRUE(Mon.GetRealStates([&](TObject*) { ++done; }));
    EXPECT_FALSE(Mon.GetRealStates([&](TObject*) { ++done; })) << "refused while the first read runs";
    TDevModBusProxyExt* ext = Dev->Map()->GetModBusProxyExt();
    // The end of the queue is what to wait for here, since done stays at 0 when the read fails.
    ASSERT_TRUE(SpinUntil([&] { return !ext->ModBusQueue()->Running(); }, 5000));
    EXPECT_EQ(done, 0);
    // The number of frames so far is also the index of the next one, used below to pick the first
    // frame of the new read.
    const qsizetype sent = Frames().size();
    EXPECT_TRUE(Mon.GetRealStates([&](TObject*) { ++done; })) << "the failed read no longer blocks the next";
    ASSERT_TRUE(SpinUntil([&] { return !ext->ModBusQueue()->Running(); }, 5000));
    EXPECT_GT(Frames().size(), sent) << "the next read went out";
    // The new read starts again with the DI block. value() gives an empty string if no such frame
    // exists, so the check fails without reading out of range.
    EXPECT_EQ(Frames().value(int(sent)), "44 00 60 00 04");
}

#include "KV61RTStateMonitorTest.moc"
