#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTDBSupport.h"

namespace {

// A model map over the test folders: the global database and the test model below DevMap/KV61RT.
class KV61RTTestMap : public KV61RT::TKV61RT_Dev_Map
{
public:
    using TKV61RT_Dev_Map::TKV61RT_Dev_Map;
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
};

class KV61RTDevMapTest : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        KV61RTTestMap::GlobalPath = GlobalDB();
        KV61RTTestMap::DevPath = TestDB();
        // The interface database only has to be there for the model to open.
        QFile f(Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<KV61RTTestMap> NewMap()
    {
        return std::unique_ptr<KV61RTTestMap>(KV61RT::NewKV61RTDevMap<KV61RTTestMap>(60));
    }
};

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
    EXPECT_EQ(first->DBGlobal(), second->DBGlobal());
    EXPECT_EQ(first->MBInfoLib(), second->MBInfoLib());
    EXPECT_EQ(first->MBInfoLib(), first->DBGlobal()->MBInfoLib());
    EXPECT_NE(first->DBDev(), second->DBDev());
}

TEST_F(KV61RTDevMapTest, StorageFallsBackToTheGlobalDatabase)
{
    KV61RTDevMapExec(GlobalDB(), "INSERT OR REPLACE INTO tblStorage (Section, Key, Value) VALUES "
                                 "('MapTest', 'OnlyGlobal', 'g1'), ('MapTest', 'Both', 'g2');");
    KV61RTDevMapExec(TestDB(), "INSERT OR REPLACE INTO tblStorage (Section, Key, Value) VALUES "
                               "('MapTest', 'Both', '42');");
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    EXPECT_EQ(map->GetStorageStrValue("MapTest\\OnlyGlobal"), "g1");
    EXPECT_EQ(map->GetStorageStrValue("MapTest\\Both"), "42");
    EXPECT_EQ(map->GetStorageIntValue("MapTest\\Both"), 42);
    EXPECT_EQ(map->GetStorageIntValue("MapTest\\OnlyGlobal"), 0);
}

TEST_F(KV61RTDevMapTest, InitLoadsTheClustersEveryDeviceNeeds)
{
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    map->Init();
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
        int offset = -1, size = -1;
        KV61RT::TCluster* cluster = nullptr;
        ASSERT_TRUE(map->ClusterOffsetAndSizeForFragment(c.Fragment, cluster, offset, size));
        EXPECT_EQ(offset, c.Offset);
        EXPECT_EQ(size, c.Size);
    }
    int offset = -1, size = -1;
    EXPECT_EQ(map->GetFragmentOffsetAndSize("Nope\\x", offset, size), nullptr);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 0);
}

TEST_F(KV61RTDevMapTest, ClusterLoadingFailuresNameTheirCause)
{
    KV61RTDevMapExec(TestDB(), "DELETE FROM tblAdresMap WHERE Name = 'MapSInfo_ERInfo';");
    auto map = NewMap();
    ASSERT_TRUE(map->DBConnected());
    try {
        map->Init();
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
    EXPECT_EQ(map->RegDataByCustomPath("Nope\\ToAI_Ix_GRP1_Iset"), nullptr);
    KV61RT::TCluster* cluster = map->FindCluster("MapSetingsB_UST");
    const size_t regs = cluster->ListRegWithData().size();
    map->LoadClusterInfoAndUpdateFeatures("MapSetingsB_UST", true);
    EXPECT_EQ(map->FindCluster("MapSetingsB_UST"), cluster);
    EXPECT_EQ(cluster->ListRegWithData().size(), regs);
}

TEST_F(KV61RTDevMapTest, BrokenModelFileIsReportedNotRaised)
{
    {
        QFile f(TestDB());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    std::unique_ptr<KV61RTTestMap> map;
    ASSERT_NO_THROW(map = NewMap());
    EXPECT_FALSE(map->DBConnected());
    EXPECT_FALSE(map->DBOpenError().isEmpty());
}
