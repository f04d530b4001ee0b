/*
 * Builds a device object over the databases that the fixture base supplies and checks what it
 * reads from them, what it writes back and how it fails. The device makes its own map from a meta
 * object, so a test has no map instance to configure beforehand; the database paths travel through
 * statics of the map class instead. SetUp therefore has to fill them before NewDevice runs its
 * four creation steps. Tests then reach the data through Info()->Basic() for decoded values and
 * Map()->DBDev() for the raw bytes behind them.
 */
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RTDBSupport.h"
#include "MBSensitiveReads.h"
#include "ModbusClient.h"

namespace {

// The test model's map class, found by its meta object as a model package's would be.
class KV61RTDeviceTestMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    // Q_INVOKABLE registers the constructor with the meta object; without it newInstance finds no
    // constructor to call.
    Q_INVOKABLE explicit KV61RTDeviceTestMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    // Static because the instance is created out of the test's reach; SetUp assigns both again for
    // each test, so no path of an earlier test stays in use.
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
};

// Supplies names only: the register list, info object and form come back null, so a test using
// this descriptor has no model-specific parts.
class KV61RTDeviceTestDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61RT-TEST"); }
    QString DevIdentName() const override { return QStringLiteral("KV61RT-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

class KV61RTDeviceTest : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        KV61RTDeviceTestMap::GlobalPath = GlobalDB();
        KV61RTDeviceTestMap::DevPath = TestDB();
        // Opening for writing creates an empty file; the folder has to exist already, or the open
        // fails and the test stops here.
        QFile f(Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Created as the descriptor does: Create, CreateMap, CreateInfo, Init.
    std::unique_ptr<KV61RT::TKV61RT_Dev> NewDevice(KV61RT::TKV61RT_InfoBase* Descriptor, quint8 Adres = 0)
    {
        auto dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, Descriptor);
        dev->CreateMap(&KV61RTDeviceTestMap::staticMetaObject, 60);
        dev->CreateInfo(Adres);
        dev->Init();
        return dev;
    }
    // The device receives a plain pointer to this member, which outlives the devices because the
    // tests hold them in local variables.
    KV61RTDeviceTestDescriptor Descriptor;
};

} // namespace

TEST_F(KV61RTDeviceTest, EmulatedIdentityAndNames)
{
    auto dev = NewDevice(&Descriptor);
    ASSERT_TRUE(dev->DBConnected());
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    EXPECT_EQ(basic->GetAdres(), 0);
    EXPECT_EQ(basic->Spec(), "61RT-2205-A1");
    EXPECT_EQ(basic->Serial(), "1234");
    EXPECT_EQ(basic->GetModbusBufferRange(), 61470);
    // Init set the names from the descriptor and emptied the alias; the descriptor's name wins.
    EXPECT_EQ(dev->Map()->DBDev()->DevName().fAlias, "");
    EXPECT_EQ(basic->DeviceName(), "KV61RT-TEST");
    EXPECT_EQ(basic->GetModbusBufferSize(), 240);
    // An explicit size replaces the 240 found after Init.
    basic->SetModbusBufferSize(100);
    EXPECT_EQ(basic->GetModbusBufferSize(), 100);

    int received = 0;
    basic->SetOnAdditionalRegResive(TNotifyEvent([&](QObject* s) {
        EXPECT_EQ(s, basic);
        ++received;
    }));
    // Still empty here: the texts appear after the cluster is loaded and GetAdditionalReg has run,
    // in that order.
    EXPECT_EQ(basic->SubStation(), "");
    dev->Map()->LoadClusterData(dev->Map()->FindCluster("MapSetingsB_UserInfo"));
    basic->GetAdditionalReg();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(basic->SubStation(), "ПС Северная");
    EXPECT_EQ(basic->Fider(), "Ф-12");
    dev->Map()->LoadClusterData(dev->Map()->FindCluster("MapSInfo_ERInfo"));
    // The leading apostrophe makes Excel keep 2.05 as text instead of a number; the $CPUVer token
    // below yields the version without it.
    EXPECT_EQ(basic->GetExcelVerCpuStr(), "'2.05");
    EXPECT_EQ(basic->GenerateFileName("txt"),
              TKVPaths::DataDir() + "Log_KV61RT-TEST_1234_Ф-12_ПС Северная.txt");
    EXPECT_EQ(basic->ReplaceDevInfoTokens("$DevName;$Serial;$Station;$Link;$CPUVer;$Spec", "."),
              "KV61RT-TEST;1234;ПС Северная;Ф-12;2.05;_61RT-2205-A1");
}

TEST_F(KV61RTDeviceTest, TypeCodeBytesAndSerialText)
{
    auto dev = NewDevice(&Descriptor);
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    KV61RT::TKV61RT_Dev_DB* db = dev->Map()->DBDev();
    // Twenty letters go in, but the field has 16 bytes: A to P are stored and the next byte is
    // still the 1 that begins the serial 1234.
    ASSERT_TRUE(basic->SetSpecValue("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(db->GetBinDataValue("ClusterData\\EEPROM_Trade").left(17), QByteArray("ABCDEFGHIJKLMNOP1"));
    // A short code is padded to the full 16 bytes, here 5 letters and 11 bytes of FF, so nothing
    // of the longer code remains.
    ASSERT_TRUE(basic->SetSpecValue("ABCDE"));
    EXPECT_EQ(db->GetBinDataValue("ClusterData\\EEPROM_Trade").left(16),
              QByteArray("ABCDE") + QByteArray(11, '\xFF'));
    EXPECT_EQ(KV61RT::TKV61RT_Dev_Info_Basic::TextUpToFF(QByteArray("1234\xFF\xFF")), "1234");

    // Relay texts cannot leave the data folder or break the file name.
    db->SetBinDataValueEx("ClusterData\\EEPROM_Trade", QByteArray("12/34\xFF"), 16);
    // A fresh device is built so that the serial is taken from the bytes just stored; its slash
    // turns up as an underscore in the name.
    auto second = NewDevice(&Descriptor);
    const QString name = second->Info()->Basic()->GenerateFileName("txt");
    EXPECT_TRUE(name.startsWith(TKVPaths::DataDir() + "Log_KV61RT-TEST_12_34_")) << name.toStdString();
}

TEST_F(KV61RTDeviceTest, FailuresWithoutMapOrDatabase)
{
    // Without a map the text getters answer with a marker, while GetAdditionalReg reports the same
    // state by an exception.
    KV61RT::TKV61RT_Dev_Info_Basic bare;
    EXPECT_EQ(bare.DeviceName(), "<Error>");
    EXPECT_EQ(bare.Spec(), "<Error>");
    try {
        bare.GetAdditionalReg();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GetAdditionalReg error");
    }
    {
        // The block ends this connection before NewDevice opens the same database.
        TFDConnection con;
        con.Params().SetValue("Database", TestDB());
        con.Params().SetValue("OpenMode", "ReadWrite");
        con.Open();
        con.Database().ExecScript("DELETE FROM tblAdresMap WHERE Name = 'MapSInfo_ERInfo';");
    }
    try {
        // The missing cluster row makes the map's Init fail, which the device turns into an
        // exception; unwinding then frees the half-built device inside NewDevice.
        NewDevice(&Descriptor);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error in TKV61RT_Dev.Init: fMap.Init failed");
    }
}

TEST_F(KV61RTDeviceTest, PasswordAreaReadsStayOutOfTheMonitor)
{
    auto dev = NewDevice(&Descriptor, 7);
    EXPECT_EQ(dev->Info()->Basic()->GetAdres(), 7);
    // The mark depends on the start address: F100 is covered and F000 is not, with the other
    // arguments equal.
    EXPECT_TRUE(IsSensitiveRead(7, 0x44, 0xF100, 16));
    EXPECT_FALSE(IsSensitiveRead(7, 0x44, 0xF000, 16));
    // The mark lasts as long as the device does, so destroying it must make the same query false.
    dev.reset();
    EXPECT_FALSE(IsSensitiveRead(7, 0x44, 0xF100, 16));
}

#include "KV61RTDeviceTest.moc"
