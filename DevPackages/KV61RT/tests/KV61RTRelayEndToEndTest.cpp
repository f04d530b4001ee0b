/*
 * Drives a settings cluster through its whole exchange with a simulated relay: read, change, write
 * back, read again and confirm. The fixture builds the map from the databases, and Start then
 * joins its Modbus client to the simulator. Transfers run in the background, so a test starts one,
 * waits in Idle, and then looks at the frames, the progress steps, the event counters and the
 * error list. Idle also ends after a failed transfer, which is why errors are checked separately.
 */
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Map.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTDBSupport.h"
#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TestWait.h"

#include <QFile>

namespace {

// Bound to the cluster's event lists by address, so it has to stay in place while the cluster can
// still report.
struct KV61RTRelayCounter
{
    int Got = 0, Applied = 0;
    void OnGot(KV61RT::TCluster*) { ++Got; }
    void OnApplied(KV61RT::TCluster*) { ++Applied; }
};

// A map filled from the test model and the global database, its transfer component at slave 1 of the
// relay simulator serving a copy of the test model over a pty pair.
class KV61RTRelayLine : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        // The hook captures this fixture, so TearDown clears it again before the fixture is gone.
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
        Global.reset(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Dev_DB_Global>());
        Global->InitDB(GlobalDB());
        Map.reset(KV61RT::NewKV61RTMap<KV61RT::TMap>());
        // The information library of the global database must be in the map before FillCluster,
        // which receives it from there.
        Map->SetMBInfoLib(Global->MBInfoLib());
        auto db = OpenTestDB();
        Ust = new KV61RT::TCluster;
        Ust->setObjectName("MapSetingsB_UST");
        Ust->SetStructur(Map->StructurLib()->CreateItem("MapSetingsB_UST"));
        Map->ClusterLib()->AddItem(Ust);
        db->FillClusterInfo(Ust, false);
        db->FillCluster(Ust, Map->RegTypeLib(), Map->MBInfoLib());
        Ust->ProgressEvent = [this](int v) { Progress.push_back(v); };
        Ust->AddAfterGetDataEvent({&After, &KV61RTRelayCounter::OnGot});
        Ust->OnAfterApplyDataList().push_back({&After, &KV61RTRelayCounter::OnApplied});
        // The simulator gets a file of its own, so the writes of a test cannot reach the shared
        // model.
        SimDB = Data.filePath("Relay.db");
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, SimDB));
    }
    void TearDown() override
    {
        Close();
        SetModbusErrorHook({});
        KV61RTDBFolders::TearDown();
    }

    bool Start(const QStringList& Faults = {})
    {
        // Ends an earlier line first, so a test may start more than once.
        Close();
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({SimDB}, {}, {}, Faults)) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        Map->ModBus()->MBClient()->SetConnection(Connection.get());
        Map->ModBus()->MBClient()->SetServerAddress(1);
        return true;
    }
    void Close()
    {
        // The client lets go of the connection before that object is destroyed. The null checks
        // cover a SetUp that stopped early.
        if (Map && Map->ModBus()) Map->ModBus()->MBClient()->SetConnection(nullptr);
        if (Connection) Connection->Close();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
    }
    bool Idle()
    {
        return SpinUntil([&] { return !Map->ModBus()->IsOutstanding(Ust); }, 5000);
    }
    // The simulator's request frames, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests();
    }
    QStringList Column(KV61RT::TDirMaskRegWithData& Grid, int Col) const
    {
        QStringList cells;
        for (const KV61RT::TPathMaskRegWithData* row : Grid.Items)
            cells << row->RegWithDataArray[size_t(Col)]->ValueAsString();
        return cells;
    }

    // Declared before Map, so it is destroyed after the map that uses its information library.
    std::unique_ptr<KV61RT::TKV61RT_Dev_DB_Global> Global;
    std::unique_ptr<KV61RT::TMap> Map;
    KV61RT::TCluster* Ust = nullptr;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    QString SimDB;
    std::vector<int> Progress;
    KV61RTRelayCounter After;
    QStringList Errors;
};

} // namespace

TEST_F(KV61RTRelayLine, SettingsReadWrittenAndConfirmed)
{
    ASSERT_TRUE(Start());
    Map->ModBus()->ReadClusterData(Ust);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // The 500 bytes are split into steps of 240, 240 and 20 (F0, F0, 14), at 0x2000, 0x20F0 and
    // 0x21E0. Progress first announces the number of steps as -3 and then counts 1 to 3.
    EXPECT_EQ(Frames(),
              QStringList({"01 44 00 20 00 F0 F0 4B", "01 44 00 20 F0 F0 B4 4B", "01 44 00 21 E0 14 E8 00"}));
    EXPECT_EQ(Progress, (std::vector<int>{-3, 1, 2, 3}));
    EXPECT_EQ(After.Got, 1);
    QByteArray emul;
    OpenTestDB()->ReadClusterBytesDef("MapSetingsB_UST", emul);
    EXPECT_EQ(Ust->Data()->Bytes(), emul);

    KV61RT::TDirMaskRegWithData grid;
    grid.DirMask.Mask = "MapSetingsB_UST\\ToAI_Ix_GRP?";
    // The "?" runs over 1 and 2, which gives one grid column for each group.
    grid.DirMask.AddReplaceInfoItem("?", 1, 2, 1);
    grid.LoadItems(Map->ClusterLib(), 0);
    ASSERT_EQ(grid.Captions.size(), 2u);
    EXPECT_EQ(grid.Captions[0].GetCaption(), "Группа 1");
    EXPECT_EQ(grid.Captions[1].GetCaption(), "Группа 2");
    EXPECT_EQ(Column(grid, 0), QStringList({"12.5", "300", "Вкл", "Вкл", "Откл", "Зависимая", "-5"}));
    EXPECT_EQ(Column(grid, 1), QStringList({"20.0", "1000", "Откл", "Откл", "Вкл", "Крутая", "5"}));

    // Group 2's time to 500, written in three steps and read back.
    KV61RT::TRegWithData* tset = Ust->GetRegWithData("ToAI_Ix_GRP2_Tset");
    // The new value goes into the cluster's bytes first; WriteClusterData then sends the whole
    // cluster, in the same three steps as the read.
    tset->SetNewValue(500);
    tset->WriteNewValue();
    const int before = int(Frames().size());
    Map->ModBus()->WriteClusterData(Ust);
    ASSERT_TRUE(Idle());
    QStringList writes = Frames().mid(before);
    ASSERT_EQ(writes.size(), 3);
    EXPECT_TRUE(writes[0].startsWith("01 66 00 20 00 F0")) << writes[0].toStdString();
    EXPECT_TRUE(writes[1].startsWith("01 66 00 20 F0 F0"));
    EXPECT_TRUE(writes[2].startsWith("01 66 00 21 E0 14"));
    // Zeros replace the local copy, so the 500 found below must have come back from the relay. It
    // sits at offset 0x0A with the high byte first: 01 F4.
    Ust->Data()->AssignData(QByteArray(500, '\0'));
    Map->ModBus()->ReadClusterData(Ust);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Ust->Data()->Bytes().mid(0x0A, 2), QByteArray("\x01\xF4", 2));
    EXPECT_EQ(Ust->GetRegWithData("ToAI_Ix_GRP2_Tset")->ValueAsString(), "500");

    Map->ModBus()->ConfirmComandForPC(Ust);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Frames().last(), "01 67 02 FE FF 00 15 BA");
    EXPECT_EQ(After.Applied, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61RTRelayLine, ExceptionReplyReachesTheErrorHandlerOnce)
{
    // The second of the three read steps gets exception 2. The transfer then ends with one error
    // and no read event.
    ASSERT_TRUE(Start({"--exception", "2", "--fault-at", "2"}));
    Map->ModBus()->ReadClusterData(Ust);
    ASSERT_TRUE(SpinUntil([&] { return !Errors.isEmpty(); }, 5000));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains("Function: 44")) << Errors[0].toStdString();
    EXPECT_FALSE(Map->ModBus()->IsOutstanding(Ust));
    EXPECT_EQ(After.Got, 0);
    // The fault strikes once, so a new read passes; this shows that the failed one left nothing
    // behind to block the cluster.
    Map->ModBus()->ReadClusterData(Ust);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(After.Got, 1);
    EXPECT_EQ(Errors.size(), 1);
}
