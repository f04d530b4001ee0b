/*
 * Drives the device map from loading clusters out of the model database to exchanging them with a
 * device. NewMap builds a map whose database paths come from static members, so SetUp has to fill
 * these first. Without a line the map works in emulation, where reads and writes use stored images
 * and are finished when the call returns. With a KV61RTLoopLine attached to its Modbus client,
 * requests go to a test slave and SpinUntil waits for their completion; such tests take the
 * connection off the client again before the line is destroyed.
 */
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/UserInfo.h"
#include "KV61RTDBSupport.h"
#include "KV61RTLoopLine.h"
#include "KV61RTTestSupport.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDevModBusProxyExt.h"

#include <QBuffer>
#include <QRegularExpression>

namespace {

// A model map over the test folders: the global database and the test model below DevMap/KV61RT.
class KV61RTTestMap : public KV61RT::TKV61RT_Dev_Map
{
public:
    using TKV61RT_Dev_Map::TKV61RT_Dev_Map;
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    // Static, so that the paths are known before a map exists: the map NewMap returns has already
    // tried to open its databases.
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    // The number is ignored, so each map of a test opens the same model file.
    QString DevDBFileName(int) const override { return DevPath; }
};

class KV61RTDevMapTest : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        // The base has to run first, because Prog and the paths used below belong to it.
        KV61RTDBFolders::SetUp();
        KV61RTTestMap::GlobalPath = GlobalDB();
        KV61RTTestMap::DevPath = TestDB();
        // The model opens only with its interface database beside it.
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_INTF_DB, Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db")));
    }
    std::unique_ptr<KV61RTTestMap> NewMap()
    {
        return std::unique_ptr<KV61RTTestMap>(KV61RT::NewKV61RTDevMap<KV61RTTestMap>(60));
    }
};

// The tests call this before NewMap, so that the new map already finds the changed rows when it
// opens its databases and loads its clusters.
void KV61RTDevMapExec(const QString& DB, const QString& SQL)
{
    TFDConnection con;
    con.Params().SetValue("Database", DB);
    con.Params().SetValue("OpenMode", "ReadWrite");
    con.Open();
    con.Database().ExecScript(SQL);
}

} // namespace

TEST_F(KV61RTDevMapTest, ModelWithoutCompanionStaysClosed)
{
    QFile::remove(Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db"));
    auto map = NewMap();
    // A missing companion leaves the model closed without an error text, unlike the unreadable
    // file in BrokenModelFileIsReportedNotRaised. The global database opens all the same.
    EXPECT_FALSE(map->DBConnected());
    EXPECT_TRUE(map->DBOpenError().isEmpty());
    ASSERT_NE(map->DBGlobal(), nullptr);
    EXPECT_TRUE(map->DBGlobal()->OpenStorage());
}

TEST_F(KV61RTDevMapTest, MapsShareOneGlobalDatabase)
{
    auto first = NewMap();
    auto second = NewMap();
    ASSERT_TRUE(first->DBConnected());
    // These compare pointers: both maps use one global database object and its MBInfoLib, so what
    // one map changes there the other sees too. The model database object belongs to one map
    // alone.
    EXPECT_EQ(first->DBGlobal(), second->DBGlobal());
    EXPECT_EQ(first->MBInfoLib(), second->MBInfoLib());
    EXPECT_EQ(first->MBInfoLib(), first->DBGlobal()->MBInfoLib());
    EXPECT_NE(first->DBDev(), second->DBDev());
}

TEST_F(KV61RTDevMapTest, StorageFallsBackToTheGlobalDatabase)
{
    // OnlyGlobal exists in one file and Both in two with different values, which shows the order
    // of the search: the model's 42 wins over the global g2, and g1 is found only by falling back.
    KV61RTDevMapExec(GlobalDB(), "INSERT OR REPLACE INTO tblStorage (Section, Key, Value) VALUES "
                                 "('MapTest', 'OnlyGlobal', 'g1'), ('MapTest', 'Both', 'g2');");
    KV61RTDevMapExec(TestDB(), "INSERT OR REPLACE INTO tblStorage (Section, Key, Value) VALUES "
                               "('MapTest', 'Both', '42');");
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    EXPECT_EQ(map->GetStorageStrValue("MapTest\\OnlyGlobal"), "g1");
    EXPECT_EQ(map->GetStorageStrValue("MapTest\\Both"), "42");
    EXPECT_EQ(map->GetStorageIntValue("MapTest\\Both"), 42);
    // The text g1 is no integer, and the integer form answers 0 instead of raising.
    EXPECT_EQ(map->GetStorageIntValue("MapTest\\OnlyGlobal"), 0);
}

TEST_F(KV61RTDevMapTest, InitLoadsTheClustersEveryDeviceNeeds)
{
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    map->Init();
    // A name with a backslash selects a part of a cluster, a bare name the whole of it from offset
    // 0. So rsSN is 8 bytes at offset 16 within the 32 bytes of EEPROM_Trade.
    const struct
    {
        const char* Fragment;
        int Offset, Size;
    } cases[] = {
        {"MapSetingsB_UserInfo\\Dev", 0, 64}, {"EEPROM_Trade\\rsSN", 16, 8}, {"EEPROM_User", 0, 16},
        {"MapSInfo_ERInfo", 0, 16},           {"EEPROM_Trade", 0, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fragment);
        // Starting at -1 proves that an expected offset of 0 was really written by the call.
        int offset = -1, size = -1;
        KV61RT::TCluster* cluster = nullptr;
        ASSERT_TRUE(map->ClusterOffsetAndSizeForFragment(c.Fragment, cluster, offset, size));
        EXPECT_EQ(offset, c.Offset);
        EXPECT_EQ(size, c.Size);
    }
    int offset = -1, size = -1;
    // An unknown fragment gives null and also clears both numbers, so old values cannot be
    // mistaken for a result.
    EXPECT_EQ(map->GetFragmentOffsetAndSize("Nope\\x", offset, size), nullptr);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 0);
}

TEST_F(KV61RTDevMapTest, ClusterLoadingFailuresNameTheirCause)
{
    // Init needs this cluster, as InitLoadsTheClustersEveryDeviceNeeds shows, so without its
    // address row it has to end in an exception.
    KV61RTDevMapExec(TestDB(), "DELETE FROM tblAdresMap WHERE Name = 'MapSInfo_ERInfo';");
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    try {
        map->Init();
        // Without this line a call that raises nothing would pass the test unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Error in TKV61RT_Dev_Map.Init: LoadClusterAndStructures[MapSetingsB_UserInfo, "
                  "cMapUserInfoRoot] failed");
    }
    try {
        map->FindOrAddCluster("Nope", true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to get address for Cluster: Nope");
    }
    EXPECT_THROW(map->LoadClusterInfo("MapSetingsB_UST", nullptr, 0, {}, true), KV61RT::TKV61RT_Exception);
}

TEST_F(KV61RTDevMapTest, RegistersByPathAndRepeatedLoads)
{
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    map->LoadClusterInfoFromDevDB("MapSetingsB_UST");
    EXPECT_NE(map->RegDataByCustomPath("MapSetingsB_UST\\ToAI_Ix_GRP1_Iset"), nullptr);
    // An unknown cluster in the path gives null, not an exception, so callers have to check the
    // pointer.
    EXPECT_EQ(map->RegDataByCustomPath("Nope\\ToAI_Ix_GRP1_Iset"), nullptr);
    KV61RT::TCluster* cluster = map->FindCluster("MapSetingsB_UST");
    map->UpdateStylesAndFeatures("MapSetingsB_UST");
    ASSERT_NE(cluster->RegFeatColn, nullptr);
    // The state after the first load is kept here, because a repeated load must change none of it:
    // the same cluster object, as many registers, the same feature collection and no further
    // import. Pointers taken from the first load therefore stay usable.
    const size_t regs = cluster->ListRegWithData().size();
    const int imports = map->FeatImportCount;
    auto* features = cluster->RegFeatColn;
    map->LoadClusterInfoAndUpdateFeatures("MapSetingsB_UST", true);
    EXPECT_EQ(map->FindCluster("MapSetingsB_UST"), cluster);
    EXPECT_EQ(cluster->ListRegWithData().size(), regs);
    EXPECT_EQ(cluster->RegFeatColn, features);
    EXPECT_EQ(map->FeatImportCount, imports);
    // A cluster loaded for the first time this way gets its features.
    map->LoadClusterInfoAndUpdateFeatures("MapSetingsB_UstCRC16", true);
    EXPECT_NE(map->FindCluster("MapSetingsB_UstCRC16")->RegFeatColn, nullptr);
}

TEST_F(KV61RTDevMapTest, BrokenModelFileIsReportedNotRaised)
{
    {
        // The inner block closes the file before the map opens it. 4096 bytes of x have no
        // database header, so opening succeeds on disk but fails as a database.
        QFile f(TestDB());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    std::unique_ptr<KV61RTTestMap> map;
    ASSERT_NO_THROW(map = NewMap());
    EXPECT_FALSE(map->DBConnected());
    EXPECT_FALSE(map->DBOpenError().isEmpty());
}

namespace {

// Counts the events of one cluster by kind, so that a test can tell a finished read, a finished
// write and a confirmation apart. The cluster keeps this object's address, so the object must
// neither move nor go away while events can still fire.
struct KV61RTMapListeners
{
    int Got = 0, Set = 0, Applied = 0;
    void OnGot(KV61RT::TCluster*) { ++Got; }
    void OnSet(KV61RT::TCluster*) { ++Set; }
    void OnApplied(KV61RT::TCluster*) { ++Applied; }
    void Attach(KV61RT::TCluster* C)
    {
        C->AddAfterGetDataEvent({this, &KV61RTMapListeners::OnGot});
        C->AddAfterSetDataEvent({this, &KV61RTMapListeners::OnSet});
        C->OnAfterApplyDataList().push_back({this, &KV61RTMapListeners::OnApplied});
    }
};

} // namespace

TEST_F(KV61RTDevMapTest, EmulationLoadsAndStoresTheImage)
{
    auto map = NewMap();
    ASSERT_TRUE(map->Emul());
    // Loading is done in two steps here so that the listeners can be attached in between: this
    // call builds the cluster and LoadClusterData brings its bytes. LoadClusterFromDevDB, used
    // further down, does both.
    KV61RT::TCluster* ust = map->LoadClusterInfoFromDevDB("MapSetingsB_UST");
    KV61RTMapListeners seen;
    seen.Attach(ust);
    map->LoadClusterData(ust);
    EXPECT_EQ(seen.Got, 1);
    EXPECT_EQ(quint8(ust->Data()->Bytes()[22]), 1);

    ust->Data()->SetData(22, 2);
    const QByteArray built = FileHash(TestDB());
    map->UpdateClusterData(ust, true);
    EXPECT_EQ(seen.Set, 1);
    EXPECT_EQ(seen.Applied, 1);
    EXPECT_EQ(FileHash(TestDB()), built); // only the data folder's copy is written

    // The second map has a model database object and clusters of its own, so the 2 can only come
    // from what the first map stored.
    auto second = NewMap();
    KV61RT::TCluster* again = second->LoadClusterFromDevDB("MapSetingsB_UST");
    EXPECT_EQ(quint8(again->Data()->Bytes()[22]), 2);
}

TEST_F(KV61RTDevMapTest, RangedTransferChecksItsArguments)
{
    auto map = NewMap();
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB("MapSetingsB_UST");
    auto dest = std::make_shared<TBytes>();
    // A size of -1 stands for the whole cluster, here 500 bytes.
    EXPECT_EQ(map->ReadClusterWithEvents(ust, dest, 0, -1, {}, {}), 500);
    EXPECT_EQ(*dest, ust->Data()->Bytes());
    // The end of the range is checked against the 500 bytes. Since -1 means the full length and
    // not the rest, offset 1 would end at 501 and is refused, as is 499 + 2 = 501. A size of 0 is
    // refused for itself.
    const struct
    {
        int Offset, Size;
        const char* Message;
    } cases[] = {
        {1, -1, "ReadClusterWithEvents: Reading over max position"},
        {0, 0, "ReadClusterWithEvents: Size is non-positive"},
        {499, 2, "ReadClusterWithEvents: Reading over max position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        try {
            // The destination may be null here because the range is checked before anything is
            // copied.
            map->ReadClusterWithEvents(ust, nullptr, c.Offset, c.Size, {}, {});
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // In emulation there is no request to number, and the clock call answers with all bits set.
    EXPECT_EQ(map->SetClockValues(24, 3, 15, 10, 20, 30), 0xFFFFFFFFu);
}

TEST_F(KV61RTDevMapTest, SettingsCrcIsStoredLowByteFirst)
{
    auto map = NewMap();
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB("MapSetingsB_UST");
    KV61RT::TCluster* crc = map->LoadClusterFromDevDB("MapSetingsB_UstCRC16");
    KV61RTMapListeners seen;
    seen.Attach(crc);
    // The changed byte goes into the CRC, so the expected word belongs to these settings with a 2
    // at offset 22. The word 0xBAAC is stored as AC BA.
    ust->Data()->SetData(22, 2);
    map->SaveCRCData(ust);
    EXPECT_EQ(crc->Data()->Bytes(), QByteArray::fromHex("ACBA"));
    // The CRC write replaced the listeners: the confirmation follows it.
    EXPECT_EQ(seen.Set, 0);
    EXPECT_EQ(seen.Applied, 1);

    // The source comes first and the two-byte CRC cluster second. Swapped names or an unknown
    // source give false, not an exception.
    EXPECT_TRUE(map->Set_CRC16_Bytes("MapSetingsB_UST", "MapSetingsB_UstCRC16"));
    EXPECT_FALSE(map->Set_CRC16_Bytes("MapSetingsB_UstCRC16", "MapSetingsB_UST"));
    EXPECT_FALSE(map->Set_CRC16_Bytes("Nope", "MapSetingsB_UstCRC16"));
}

TEST_F(KV61RTDevMapTest, ListsAndStreams)
{
    auto map = NewMap();
    map->Init();
    map->LoadClusterFromDevDB("MapSetingsB_UstCRC16");
    TStringList two;
    map->SaveClustersToList(two, {"MapSetingsB_UstCRC16", "MapSInfo_ERInfo"});
    TStringList crcOnly, erOnly;
    map->SaveClusterToList(crcOnly, "MapSetingsB_UstCRC16");
    map->SaveClusterToList(erOnly, "MapSInfo_ERInfo");
    // Two clusters are parted by exactly one empty line. Indexes start at 0, so that line stands
    // at crcOnly.Count().
    ASSERT_EQ(two.Count(), crcOnly.Count() + 1 + erOnly.Count());
    EXPECT_EQ(two[crcOnly.Count()], "");

    TStringList all;
    map->SaveAllClustersToList(all);
    // The list of all clusters has no such empty lines, and no line of it may show a name or value
    // containing PSW.
    for (int i = 0; i < all.Count(); ++i) {
        EXPECT_NE(all[i], "");
        EXPECT_FALSE(all[i].contains("PSW")) << all[i].toStdString();
    }

    TStringList info;
    map->SaveDevInfoToList(info, {"Ident", "Main", "Alias"});
    // Splitting on either line ending keeps the check independent of the one Text() uses, and the
    // empty part after the last line is skipped.
    EXPECT_EQ(info.Text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
              QStringList({"Ident=KV61RT-TEST", "Main=KV61RT-TEST", "Alias=Тестовое устройство"}));
    TStringList other;
    other.Add("Ident=KV61RT-TEST");
    other.Add("Main=OTHER");
    // The result counts differences: Ident agrees, Main differs and Alias is absent, which makes
    // 2. A list with no lines at all counts as no difference.
    EXPECT_EQ(map->CheckDevInfoFromList(other, {"Ident", "Main", "Alias"}), 2);
    EXPECT_EQ(map->CheckDevInfoFromList(TStringList(), {"Ident"}), 0);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    map->SaveClustersToStream(buffer, {"MapSetingsB_UstCRC16", "MapSInfo_ERInfo"});
    buffer.seek(0);
    // The result is the number of bytes taken from the stream, 2 for the CRC and 16 for
    // MapSInfo_ERInfo. The stream carries no names that the test passes along, so loading uses the
    // same order as saving.
    EXPECT_EQ(map->LoadClustersFromStream(buffer, {"MapSetingsB_UstCRC16", "MapSInfo_ERInfo"}), 2 + 16);
    buffer.seek(0);
    // An unknown name makes the result negative, which keeps a failure apart from a byte count.
    EXPECT_EQ(map->LoadClustersFromStream(buffer, {"MapSetingsB_UstCRC16", "Nope"}), -3);
}

TEST_F(KV61RTDevMapTest, ClockRequestOnTheLine)
{
    auto map = NewMap();
    KV61RTLoopLine line;
    line.Attach(map->ModBus()->MBClient());
    TModbusTestSlave& slave = *line.Slave;
    // The reply repeats five bytes of the request from the function code on, 69 F0 01 00 03,
    // without the slave address, the date and the time.
    slave.CustomHandler = [](const QByteArray& req) -> std::optional<QByteArray> { return req.mid(1, 5); };
    QStringList errors;
    SetModbusErrorHook([&](const QString& m) { errors << m; });
    int done = 0;
    EXPECT_NE(map->SetClockValues(24, 3, 15, 10, 20, 30, [&](TObject*) { ++done; }), 0u);
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 3000));
    EXPECT_NE(map->SetClockValues(2024, 3, 15, 10, 20, 30, [&](TObject*) { ++done; }), 0u);
    ASSERT_TRUE(SpinUntil([&] { return done == 2; }, 3000));
    // The year byte is the low byte of the year minus 2000: 2024 gives 0x18, while 24 gives -1976
    // and so 0x48. After it come 03 0F 0A 14 1E, which are month 3, day 15 and the time 10:20:30.
    EXPECT_EQ(slave.Requests(), QList<QByteArray>({QByteArray::fromHex("0169F001000348030F0A141E9599"),
                                                   QByteArray::fromHex("0169F001000318030F0A141E99C9")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The hook refers to the local list of errors, so it is removed before that list goes out of
    // scope.
    SetModbusErrorHook({});
    // The line was declared after the map and is destroyed before it, so the client has to let go
    // of its connection here.
    map->ModBus()->MBClient()->SetConnection(nullptr);
}

TEST_F(KV61RTDevMapTest, FragmentReadsCompleteEvenWhenTheLastIsUnknown)
{
    auto map = NewMap();
    map->Init();
    KV61RTLoopLine line;
    line.Attach(map->ModBus()->MBClient());
    TModbusTestSlave& slave = *line.Slave;
    // Puts 56565656 where rsSN lies, 16 bytes into the cluster at 0xF000.
    for (int i = 0; i < 8; ++i)
        slave.SetMemory(0xF000 + 16 + i, quint8('5' + i % 2));
    int done = 0;
    map->ReadDevMemFragments({"EEPROM_Trade\\rsSN", "MapSetingsB_UserInfo\\Dev", "Nope\\x"},
                             [&](TObject*) { ++done; });
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 3000));
    // The unknown third name sends nothing but must not swallow the completion. A read frame holds
    // the slave, function 44, three address bytes and the size: 00F010 with 08 for rsSN, then
    // 003000 with 40, which is 64 bytes.
    ASSERT_EQ(slave.Requests().size(), 2);
    EXPECT_EQ(slave.Requests()[0].left(6), QByteArray::fromHex("014400F01008"));
    EXPECT_EQ(slave.Requests()[1].left(6), QByteArray::fromHex("014400300040"));
    EXPECT_EQ(map->FindCluster("EEPROM_Trade")->Data()->Bytes().mid(16, 8), QByteArray("56565656"));
    // Nothing known: the completion comes at once.
    map->ReadDevMemFragments({"Nope\\x"}, [&](TObject*) { ++done; });
    EXPECT_EQ(done, 2);
    map->ModBus()->MBClient()->SetConnection(nullptr);
}

TEST_F(KV61RTDevMapTest, UserNamesFromTheModelsStorage)
{
    // char(13,10) puts a line break inside the value, so it holds two lines and thus two names.
    KV61RTDevMapExec(TestDB(), "INSERT INTO tblStorage (Section, Key, Value) VALUES ('UserInfo', 'Names', "
                               "'K1=En;Names_K1' || char(13,10) || 'K2=Trip');");
    auto map = NewMap();
    map->Init();
    KV61RT::TKV61RT_UserInfoNames names("MapSetingsB_UserInfo");
    std::vector<int> steps;
    names.InitAndFillValues(
        map.get(), "UserInfo\\Names", [&](int v) { steps.push_back(v); }, false);
    EXPECT_EQ(names.Count(), 2);
    // The first call carries the number of names negated, and then each name reports its position.
    EXPECT_EQ(steps, (std::vector<int>{-2, 1, 2}));
}

TEST_F(KV61RTDevMapTest, WholeClusterWriteThroughTheProxy)
{
    // An UPDATE does nothing unless the row exists, so the model has to bring PointCoef along. The
    // proxy takes its coefficient from there.
    KV61RTDevMapExec(TestDB(), "UPDATE tblStorage SET Value = '3' WHERE Section = 'OscilPage' AND "
                               "Key = 'PointCoef';");
    auto map = NewMap();
    map->Init();
    TDevModBusProxyExt* proxy = map->GetModBusProxyExt();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->PointCoef, 3);
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB("MapSetingsB_UST");
    KV61RTMapListeners seen;
    seen.Attach(ust);
    std::vector<int> progress;
    ust->ProgressEvent = [&](int v) { progress.push_back(v); };

    // In emulation nothing goes on the line: the image is stored as any other write stores it.
    EXPECT_TRUE(map->WriteClusterDataWithDevExt(ust));
    EXPECT_EQ(seen.Set, 1);

    KV61RTLoopLine line;
    line.Attach(map->ModBus()->MBClient());
    // Changed after the emulated write, so that the byte found in the slave can only come from the
    // write on the line.
    ust->Data()->SetData(22, 2);
    ASSERT_TRUE(map->WriteClusterDataWithDevExt(ust));
    // One request of the whole image; 500 bytes are not enough for a progress event.
    ASSERT_EQ(proxy->GetRequestCount(), 1);
    const TModBusInfoRec* info = proxy->GetLastInfoRec();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FuncNum, 0x66);
    EXPECT_EQ(info->TotalSize, 500);
    EXPECT_EQ(info->RetryCount, 10);
    EXPECT_EQ(info->DelayTime, 9);
    EXPECT_FALSE(info->OnProgressEvent);
    ASSERT_TRUE(SpinUntil([&] { return seen.Set == 2; }, 3000));
    const QList<QByteArray> requests = line.Slave->Requests();
    // The proxy's single request goes out as three frames of at most 0xF0 bytes: 240 + 240 + 20 =
    // 500. The last one starts at 0x2000 + 480 = 0x21E0 with size 0x14.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].left(6), QByteArray::fromHex("0166002000F0"));
    EXPECT_EQ(requests[2].left(6), QByteArray::fromHex("01660021E014"));
    // 0x2016 is 0x2000 + 22, the byte changed above.
    EXPECT_EQ(line.Slave->Memory(0x2016), 2);
    EXPECT_TRUE(progress.empty());
    map->ModBus()->MBClient()->SetConnection(nullptr);
}

TEST_F(KV61RTDevMapTest, MemoryAndSteppedReads)
{
    auto map = NewMap();
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB("MapSetingsB_UST");
    const QByteArray emul = ust->Data()->Bytes();
    int done = 0;
    const auto count = [&](TObject*) { ++done; };

    // Emulation: the model's image.
    TModBusImage mem;
    // Here a size of 0 means the whole cluster, whereas ReadClusterWithEvents refuses 0 and takes
    // -1 for that.
    EXPECT_EQ(map->ReadMemDataFromCluster(mem, ust, nullptr, 0, {}, count), 500u);
    EXPECT_EQ(*mem, emul);
    // The size comes before the callbacks and the offset after them: 4 bytes from offset 20.
    map->ReadMemDataFromCluster(mem, ust, nullptr, 4, {}, count, 20);
    EXPECT_EQ(*mem, emul.mid(20, 4));
    auto one = std::make_shared<TBytes>();
    // This call takes a device address, not an offset, hence Adres + 22.
    map->ReadMemDataEx(one, ust->Adres + 22, 1, {}, count, 0x44, ust);
    EXPECT_EQ(*one, emul.mid(22, 1));
    auto steps = std::make_shared<TBytes>();
    map->ReadClusterBySteps(ust, steps, 0, 2, {{0, 0}, {1, 22}}, {}, count);
    // Each step puts its two numbers before its data, as 32-bit values with the low byte first.
    // The step {1, 22} becomes 01000000 16000000, followed by the 2 bytes at offset 22.
    EXPECT_EQ(*steps, KV61RTBytes("00000000 00000000") + emul.mid(0, 2) + KV61RTBytes("01000000 16000000") +
                          emul.mid(22, 2));
    EXPECT_EQ(map->ReadFullClusterData(ust, {}, count), 0u);
    // Five calls were given the counter but four completions arrive, so a caller in emulation
    // cannot count on one for each of these reads.
    EXPECT_EQ(done, 4);

    // On the line: the relay's bytes.
    KV61RTLoopLine line;
    line.Attach(map->ModBus()->MBClient());
    // Each byte depends on its offset, so a block read from a wrong place shows up: offset 0x10
    // holds 90 and offset 0x20 holds A0.
    for (int i = 0; i < 500; ++i)
        line.Slave->SetMemory(0x2000 + i, quint8(0x80 ^ i));
    EXPECT_NE(map->ReadFullClusterData(ust, {}, count), 0u);
    ASSERT_TRUE(SpinUntil([&] { return done == 5; }, 3000));
    EXPECT_EQ(quint8(ust->Data()->Bytes()[499]), quint8(0x80 ^ 499));
    auto spaced = std::make_shared<TBytes>();
    map->ReadClusterByStepAndSize(ust, spaced, 0x10, 2, 0x10, 2, {}, count);
    ASSERT_TRUE(SpinUntil([&] { return done == 6; }, 3000));
    // Two blocks of 2 bytes lie 0x10 apart and keep that distance in the result, which makes 0x10
    // + 2 = 0x12 bytes.
    EXPECT_EQ(spaced->size(), 0x12);
    EXPECT_EQ(spaced->left(2), KV61RTBytes("9091"));
    EXPECT_EQ(spaced->mid(0x10), KV61RTBytes("A0A1"));
    EXPECT_NE(map->ReadMemDataFromCluster(mem, ust, nullptr, 2, {}, count, 4), 0u);
    ASSERT_TRUE(SpinUntil([&] { return done == 7; }, 3000));
    EXPECT_EQ(*mem, KV61RTBytes("8485"));
    map->ModBus()->MBClient()->SetConnection(nullptr);
}
