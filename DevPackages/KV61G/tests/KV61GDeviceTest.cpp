#include "KV61G/Dev.h"
#include "KV61G/Forms/DevInfo.h"
#include "KV61GTestSupport.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TestWait.h"

#include <QFile>
#include <QTableWidget>

namespace {

// The map a model package of key 71EBA52C would give its devices.
class KV61GModelMap : public KV61G::TKV61G_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit KV61GModelMap(QObject* AOwner = nullptr) : TKV61G_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("71EBA52C"); }
};

// A key the program's variables do not name.
class KV61GUnknownMap : public KV61G::TKV61G_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit KV61GUnknownMap(QObject* AOwner = nullptr) : TKV61G_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("00000000"); }
};

class KV61GDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61G-JR6"); }
    QString DevIdentName() const override { return QStringLiteral("KV61G-JR6"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

QStringList KV61GRows(const QTableWidget* List)
{
    QStringList rows;
    for (int r = 0; r < List->rowCount(); ++r)
        rows << List->item(r, 0)->text() + " | " + List->item(r, 1)->text();
    return rows;
}

const QStringList cKV61GDecoded = {"Код | 15A42", "Исполнение | Фидерное", "Номинальный ток | 5 А",
                                   "Исп. входов | 0", "Резерв | "};

// The program started on its folder (program database, global and model databases of key 71EBA52C).
class KV61GDevice : public KV61GFolders
{
protected:
    void SetUp() override
    {
        KV61GFolders::SetUp();
        CreateKVLib();
        ASSERT_TRUE(KVLib);
        Built = {FileHash(GlobalDB()), FileHash(ModelDB())};
    }
    void TearDown() override
    {
        if (Dev && Dev->Map() && Dev->Map()->ModBus())
            Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        Dev.reset();
        Connection.reset();
        if (Line) Line->Stop();
        // Nothing was written into the installed files, only into the data folder's copies.
        EXPECT_EQ(QList<QByteArray>({FileHash(GlobalDB()), FileHash(ModelDB())}), Built);
        KV61GFolders::TearDown();
    }
    // Created as a descriptor does: Create, CreateMap, CreateInfo, Init.
    KV61G::TKV61G_Dev* NewDevice(const QMetaObject* MapClass, quint8 Adres = 0)
    {
        Dev = std::make_unique<KV61G::TKV61G_Dev>(nullptr, &Descriptor);
        Dev->CreateMap(MapClass, 1);
        Dev->CreateInfo(Adres);
        Dev->Init();
        return Dev.get();
    }
    // The relay simulator at slave 1 serving the model's areas and the platform's trade and user areas.
    bool StartLine()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return false;
        }
        const QString sim = Data.filePath("Relay.db");
        if (!QFile::copy(ModelDB(), sim)) return false;
        QFile::setPermissions(sim, QFile::permissions(sim) | QFileDevice::WriteOwner);
        {
            TSQLiteConnection db;
            db.Open(sim, TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(QStringLiteral("ATTACH DATABASE '%1' AS g;"
                                         "INSERT INTO tblAdresMap SELECT * FROM g.tblAdresMap"
                                         " WHERE Name IN ('EEPROM_Trade', 'EEPROM_User');"
                                         "UPDATE tblAdresMap SET EmulData = (SELECT Value FROM tblBinData"
                                         " WHERE Section = 'ClusterData' AND \"Key\" = 'EEPROM_Trade')"
                                         " WHERE Name = 'EEPROM_Trade';"
                                         "DETACH DATABASE g;")
                              .arg(GlobalDB()));
        }
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({sim})) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        return true;
    }
    // The simulator's request frames, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests();
    }

    KV61GDescriptor Descriptor;
    std::unique_ptr<KV61G::TKV61G_Dev> Dev;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    QList<QByteArray> Built;
};

} // namespace

TEST_F(KV61GDevice, MapOpensTheModelOfItsKeyAndTheGlobalDatabase)
{
    {
        TSQLiteConnection g;
        g.Open(GlobalDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        g.ExecScript("INSERT INTO tblStorage VALUES ('Dev', 'BasicInfo\\Alias', 'global alias');");
        Built[0] = FileHash(GlobalDB());
    }
    KV61G::TKV61G_Dev* dev = NewDevice(&KV61GModelMap::staticMetaObject);
    KV61RT::TKV61RT_Dev_Map* map = dev->Map();
    ASSERT_TRUE(map->DBConnected());
    EXPECT_TRUE(map->DBOpenError().isEmpty());
    EXPECT_EQ(map->DBDev()->LangIdent(), "Ru");
    EXPECT_EQ(map->DBGlobal()->CaptionRule().NoConnectionText, "No connection to KV61G global DB");
    const struct
    {
        const char* Cluster;
        QStringList Some;
    } loaded[] = {{"EEPROM_Trade", {"COD@0+16", "rsSN@16+8"}},
                  {"EEPROM_User", {"PSW@0+2"}},
                  {"MapSetingsB_UserInfo",
                   {"Dev_STATION_C@0+16", "Dev_LINK_C@16+16", "Names_USER1_C@32+16", "Names_KL1_C@64+16",
                    "Names_DI40_C@1328+16", "Names_Works_DF1_C@1344+16", "WorcData_TimePLL0@2176+1",
                    "WorcData_TimePLL5@2181+1", "WorcData_Rswi@2182+2", "Res@2184+24"}},
                  {"MapSInfo_ERInfo", {"VerCPU_C@0+2", "VerAI_C@6+2", "VerCOM_C@10+2", "VerKL4_C@28+2", "Res@31+1"}}};
    for (const auto& c : loaded) {
        KV61RT::TCluster* cluster = map->FindCluster(c.Cluster);
        ASSERT_TRUE(cluster) << c.Cluster;
        const QStringList layout = Layout(cluster);
        for (const QString& reg : c.Some)
            EXPECT_TRUE(layout.contains(reg)) << c.Cluster << " " << reg.toStdString();
    }
    EXPECT_EQ(map->FindCluster("MapSetingsB_UserInfo")->Data()->GetCount(), 2208);
    EXPECT_EQ(map->GetStorageStrValue("Grids\\SelectLineColor"), "15389333"); // global only
    EXPECT_EQ(map->GetStorageStrValue("Dev\\BasicInfo\\Alias"), "KV61G_JR6"); // in both: the model's

    auto unknown = std::make_unique<KV61G::TKV61G_Dev>(nullptr, &Descriptor);
    unknown->CreateMap(&KV61GUnknownMap::staticMetaObject, 2);
    EXPECT_FALSE(unknown->DBConnected());
    // Both maps share the one KV61G global database of the process.
    EXPECT_EQ(unknown->Map()->DBGlobal(), map->DBGlobal());
}

TEST_F(KV61GDevice, EmulatedIdentityNamesAndDecodedTypeCode)
{
    KV61G::TKV61G_Dev* dev = NewDevice(&KV61GModelMap::staticMetaObject);
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    EXPECT_EQ(basic->Spec(), "15A42");
    EXPECT_EQ(basic->Serial(), "00012345");
    EXPECT_EQ(basic->SubStation(), "");
    dev->Map()->LoadClusterData(dev->Map()->FindCluster("MapSetingsB_UserInfo"));
    basic->GetAdditionalReg();
    EXPECT_EQ(basic->SubStation(), "Подстанция 1");
    EXPECT_EQ(basic->Fider(), "Фидер 3");

    KV61G::TfrmKV61G_DevInfo frame;
    frame.Init(dev);
    EXPECT_EQ(KV61GRows(frame.lstSpec()), cKV61GDecoded);
    EXPECT_EQ(frame.lstSpec()->columnCount(), 2);
    EXPECT_EQ(frame.lstSpec()->selectionBehavior(), QAbstractItemView::SelectRows);

    // A write goes to the data folder's copy of the model.
    ASSERT_TRUE(basic->SetSpecValue("25A42"));
    EXPECT_EQ(dev->Map()->DBDev()->GetBinDataValue("ClusterData\\EEPROM_Trade").left(5), "25A42");
}

TEST_F(KV61GDevice, IdentityAndNamesReadFromTheRelay)
{
    ASSERT_TRUE(StartLine());
    KV61G::TKV61G_Dev* dev = NewDevice(&KV61GModelMap::staticMetaObject, 1);
    dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    int received = 0;
    basic->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { ++received; }));
    basic->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return received == 1; }, 10000));
    EXPECT_EQ(Frames(),
              QStringList({"01 44 00 F0 00 20 F0 2E", "01 44 01 05 00 20 E1 E0", "01 44 00 F1 00 10 A1 FA"}));
    EXPECT_EQ(basic->Spec(), "15A42");
    EXPECT_EQ(basic->Serial(), "00012345");
    EXPECT_EQ(basic->SubStation(), "Подстанция 1");
    EXPECT_EQ(basic->Fider(), "Фидер 3");

    KV61G::TfrmKV61G_DevInfo frame;
    frame.Init(dev);
    EXPECT_EQ(KV61GRows(frame.lstSpec()), cKV61GDecoded);
}

TEST(KV61GSpecDecoding, PositionsAndMissingCharacters)
{
    const QString desc = "[CodeNames]\n0=Код\nx=Весь код\n-1=Минус\n2=Ток\n3=Вход\n9=Далеко\nbad line\n"
                         "[Code2]\n5=5 А\n[Code3]\n1=24 В\n";
    const KV61G::TSpecRows rows = KV61G::TfrmKV61G_DevInfo::DecodeSpec(desc, "15A42");
    const KV61G::TSpecRows expected = {{"Код", "15A42"}, {"Весь код", "15A42"}, {"Минус", ""},
                                       {"Ток", "5 А"},   {"Вход", "0"},         {"Далеко", ""}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(KV61G::TfrmKV61G_DevInfo::DecodeSpec("", "15A42").isEmpty());

    // A frame without a device, or over a description that is empty, lists nothing.
    KV61G::TfrmKV61G_DevInfo frame;
    frame.Init(nullptr);
    EXPECT_EQ(frame.lstSpec()->rowCount(), 0);
}

#include "KV61GDeviceTest.moc"
