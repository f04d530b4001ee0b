/*
 * Runs whole device objects against a relay simulator at the other end of a pseudo-terminal. SetUp
 * builds a program folder, registers the test model, creates KVLib, starts the simulator on its
 * own database copies and opens KVLib's serial connection to it; NewDevice then puts a device on
 * top. One test uses address 1 and compares the exact request frames. The other uses address 0,
 * where stored images answer and no frame may appear. TearDown removes the devices before the line
 * and library they work through.
 */
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTDBSupport.h"
#include "ModbusClient.h"
#include "ModbusErrors.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uKVLib.h"

namespace {

// The test model's map class, created by its meta object as a model package's would be; it finds its
// databases through the program's settings.
class KV61RTE2EMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    // Qt creates an object from its meta object only through a constructor marked Q_INVOKABLE. As
    // the class is declared in a .cpp, the .moc include at the end is needed too.
    Q_INVOKABLE explicit KV61RTE2EMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
};

// Offers only the two names, which repeat the Ident that SetUp writes to LibNames. The pointers it
// returns are null.
class KV61RTE2EDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61RT-TEST"); }
    QString DevIdentName() const override { return QStringLiteral("KV61RT-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

struct KV61RTE2EListeners
{
    int Applied = 0;
    void OnApplied(KV61RT::TCluster*) { ++Applied; }
};

// Runs one statement with bound values, so that raw bytes can go into a column without being
// written out as SQL text.
void KV61RTE2EExec(const QString& DB, const QString& SQL, const QVariantList& Values = {})
{
    TFDConnection con;
    con.Params().SetValue("Database", DB);
    con.Params().SetValue("OpenMode", "ReadWrite");
    con.Open();
    con.ExecSQL(SQL, Values);
}

// A device object of the test model in the program folder, its relay the simulator at slave 1 serving a
// copy of the test model and a copy of the global database with the relay's own identity.
class KV61RTDeviceEndToEnd : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        // A fatal failure in SetUp skips the test body but still runs TearDown, which therefore
        // has to cope with a half-built fixture.
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_INTF_DB, Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db")));
        // The program database registers the test model as library 60, in a folder of its own directly
        // below the root folder (folder 0 is the root: its name would be counted twice).
        const QString progSet = Prog.filePath("ProgSet.db");
        ASSERT_TRUE(QFile::copy(VORNA_BUILD_DIR "/bin/ProgSet.db", progSet));
        // A copy takes over the permissions of its source, and the inserts below need a writable
        // file.
        QFile::setPermissions(progSet, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        KV61RTE2EExec(progSet, "INSERT INTO DirList (DirID, DirName) VALUES (60, '')");
        KV61RTE2EExec(progSet,
                      "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, DBName) "
                      "VALUES (60, 'NVL', 1, 60, 'KV61RT-TEST', 'KV61RT-TEST', 'KV61RT/KV61RT_Test.db')");
        KV61RTE2EExec(progSet, "INSERT INTO LibInfo (LibID, Active) VALUES (60, 1)");
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
        // The simulator works on separate copies, so its answers cannot be confused with the
        // program's stored images: it reports B7 and 5678, the emulated relay A1 and 1234.
        SimModel = Data.filePath("SimModel.db");
        SimGlobal = Data.filePath("SimGlobal.db");
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, SimModel));
        ASSERT_TRUE(QFile::copy(KV61RT_GLOBAL_DB, SimGlobal));
        QFile::setPermissions(SimGlobal, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Fills the 32 bytes of the cluster: 12 characters and 4 bytes FF bring the number 5678 to
        // offset 16, and 12 more FF follow. The FF bytes must not show up in the texts read back.
        const QByteArray trade =
            QByteArray("61RT-2205-B7") + QByteArray(4, '\xFF') + QByteArray("5678") + QByteArray(12, '\xFF');
        KV61RTE2EExec(SimGlobal, "UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'EEPROM_Trade'", {trade});
        KV61RTE2EExec(SimGlobal, "UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'EEPROM_User'",
                      {QByteArray::fromHex("3039")});
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({SimModel, SimGlobal})) << Line->Error().toStdString();
        // The program's serial connection on the other end of the line.
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
    }
    // Line and Connection may still be null if SetUp stopped early. Devices go first, while the
    // library and the line still exist, and the hook is removed because it refers to this fixture.
    void TearDown() override
    {
        Devices.clear();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        DestroyKVLib();
        SetModbusErrorHook({});
        KV61RTDBFolders::TearDown();
    }

    // Created as the descriptor does: Create, CreateMap, CreateInfo, Init; the map's client on the line.
    KV61RT::TKV61RT_Dev* NewDevice(quint8 Adres)
    {
        // Address 1 reaches the simulator, address 0 gives an emulated relay.
        auto dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        dev->CreateMap(&KV61RTE2EMap::staticMetaObject, 60);
        dev->CreateInfo(Adres);
        dev->Init();
        // The fixture owns the device. The returned pointer stays valid when further devices are
        // added, because only the owning pointers move as the vector grows.
        Devices.push_back(std::move(dev));
        return Devices.back().get();
    }
    // The simulator's request frames, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests();
    }
    // Gives just the frames of one step, if the caller noted Frames().size() before starting it.
    QStringList FramesAfter(int Seen) const { return Frames().mid(Seen); }
    // Waits until no named cluster has a request outstanding, and gives false after five seconds.
    // The clusters have to be loaded beforehand, because the lookup result is passed on unchecked.
    bool Idle(KV61RT::TKV61RT_Dev_Map* Map, const QStringList& Names)
    {
        return SpinUntil(
            [&] {
                for (const QString& n : Names)
                    if (Map->ModBus()->IsOutstanding(Map->FindCluster(n))) return false;
                return true;
            },
            5000);
    }
    // Changes only the register's value in the cluster; UpdateClusterData then takes the cluster
    // to the relay or the stored image. A failed assertion here leaves this helper, not the test
    // that called it.
    static void ChooseGroup2(KV61RT::TKV61RT_Dev_Map* Map)
    {
        KV61RT::TRegWithData* group = Map->RegDataByCustomPath("MapSetingsB_UST\\CGroup");
        ASSERT_NE(group, nullptr);
        // The value behind the caption the user picks.
        group->SetNewValue(group->RegInfo()->RegType()->StrToVar(QStringLiteral("Группа 2")));
        group->WriteNewValue();
        ASSERT_EQ(group->ValueAsString(), "Группа 2");
    }

    KV61RTE2EDescriptor Descriptor;
    QString SimModel, SimGlobal;
    std::unique_ptr<TPtyModbusSlave> Line;
    // KVLib provides the connection, and QPointer becomes null by itself when the object is
    // deleted.
    QPointer<TMBRTUConnection> Connection;
    std::vector<std::unique_ptr<KV61RT::TKV61RT_Dev>> Devices;
    QStringList Errors;
};

} // namespace

TEST_F(KV61RTDeviceEndToEnd, RelayOnTheSerialLine)
{
    KV61RT::TKV61RT_Dev* dev = NewDevice(1);
    ASSERT_TRUE(dev->DBConnected());
    KV61RT::TKV61RT_Dev_Map* map = dev->Map();
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    // The condition is never true, so this simply handles events for 100 ms, giving an unwanted
    // frame time to appear. Creating a device must send nothing.
    SpinUntil([] { return false; }, 100);
    EXPECT_TRUE(Frames().isEmpty()) << Frames().join('\n').toStdString();

    // The identity the scan list shows.
    int received = 0;
    basic->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { ++received; }));
    basic->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return received == 1; }, 5000)) << Errors.join('\n').toStdString();
    // The three reads take 0x20 bytes at F000, 0x40 at 3000 and 0x10 at F100. The last two bytes
    // of a frame are its checksum.
    EXPECT_EQ(Frames(),
              QStringList({"01 44 00 F0 00 20 F0 2E", "01 44 00 30 00 40 F0 3A", "01 44 00 F1 00 10 A1 FA"}));
    EXPECT_EQ(basic->Spec(), "61RT-2205-B7");
    EXPECT_EQ(basic->Serial(), "5678");
    EXPECT_EQ(basic->SubStation(), "ПС Северная");
    EXPECT_EQ(basic->Fider(), "Ф-12");

    // The settings cycle: read, choose group 2, write, then the CRC and its confirmation.
    const QStringList names{"MapSetingsB_UST", "MapSetingsB_UstCRC16"};
    int seen = int(Frames().size());
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB(names[0]);
    KV61RT::TCluster* crc = map->LoadClusterFromDevDB(names[1]);
    // On the line the loads return before the answers arrive. Choosing the group earlier would let
    // a late answer overwrite it.
    ASSERT_TRUE(Idle(map, names));
    // The 500 bytes of settings are read as 240 + 240 + 20. The CRC word follows directly, at
    // 0x2000 + 500 = 0x21F4.
    EXPECT_EQ(FramesAfter(seen), QStringList({"01 44 00 20 00 F0 F0 4B", "01 44 00 20 F0 F0 B4 4B",
                                              "01 44 00 21 E0 14 E8 00", "01 44 00 21 F4 02 66 CE"}));
    ChooseGroup2(map);
    KV61RTE2EListeners after;
    crc->OnAfterApplyDataList().push_back({&after, &KV61RTE2EListeners::OnApplied});
    seen = int(Frames().size());
    map->UpdateClusterData(ust, false);
    // The settings have to be through before SaveCRCData starts, so that the frames of the two
    // steps can be checked apart.
    ASSERT_TRUE(Idle(map, names));
    const QStringList writes = FramesAfter(seen);
    ASSERT_EQ(writes.size(), 3);
    for (const QString& w : writes)
        EXPECT_TRUE(w.startsWith("01 66 00 2")) << w.toStdString();
    seen = int(Frames().size());
    map->SaveCRCData(ust);
    ASSERT_TRUE(SpinUntil([&] { return after.Applied == 1; }, 5000)) << Errors.join('\n').toStdString();
    // The CRC goes out low byte first as AC BA, and the frame with function 67 follows it. The
    // apply event comes only after this pair.
    EXPECT_EQ(FramesAfter(seen), QStringList({"01 66 00 21 F4 02 AC BA 54 85", "01 67 02 FE FF 00 15 BA"}));

    // What the relay now holds, read back through the map.
    auto group = std::make_shared<TBytes>();
    auto word = std::make_shared<TBytes>();
    int done = 0;
    // Reads into separate buffers, so the check sees what the relay holds and not the cluster's
    // own bytes. 0x2016 is offset 22 of the settings, the byte that group 2 sets to 2. The buffers
    // are shared because the read ends after the call returns.
    map->ReadMemDataEx(
        group, 0x2016, 1, {}, [&](TObject*) { ++done; }, 0x44, ust);
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 5000));
    map->ReadMemDataEx(
        word, 0x21F4, 2, {}, [&](TObject*) { ++done; }, 0x44, crc);
    ASSERT_TRUE(SpinUntil([&] { return done == 2; }, 5000));
    EXPECT_EQ(*group, QByteArray::fromHex("02"));
    EXPECT_EQ(*word, QByteArray::fromHex("ACBA"));
    // Leaves time for a second confirmation or a late error, neither of which may come.
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(after.Applied, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61RTDeviceEndToEnd, EmulatedRelay)
{
    KV61RT::TKV61RT_Dev* dev = NewDevice(0);
    KV61RT::TKV61RT_Dev_Map* map = dev->Map();
    KV61RT::TKV61RT_Dev_Info_Basic* basic = dev->Info()->Basic();
    // In emulation these two are known right after Init, while the substation stays empty until
    // MapSetingsB_UserInfo is loaded below.
    EXPECT_EQ(basic->Spec(), "61RT-2205-A1");
    EXPECT_EQ(basic->Serial(), "1234");
    EXPECT_EQ(basic->SubStation(), "");
    // The basic information emptied the alias: two identity lines, and a listed alias is no difference.
    TStringList info;
    map->SaveDevInfoToList(info, {"Ident", "Main", "Alias"});
    EXPECT_EQ(info.Count(), 2);
    info.Add("Alias=Тестовое устройство");
    EXPECT_EQ(map->CheckDevInfoFromList(info, {"Ident", "Main", "Alias"}), 0);
    int received = 0;
    basic->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { ++received; }));
    map->LoadClusterData(map->FindCluster("MapSetingsB_UserInfo"));
    basic->GetAdditionalReg();
    // No waiting is needed, as the emulated request reports back within the call.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(basic->SubStation(), "ПС Северная");

    const QByteArray built = FileHash(TestDB());
    KV61RT::TCluster* ust = map->LoadClusterFromDevDB("MapSetingsB_UST");
    KV61RT::TCluster* crc = map->LoadClusterFromDevDB("MapSetingsB_UstCRC16");
    KV61RTE2EListeners after;
    crc->OnAfterApplyDataList().push_back({&after, &KV61RTE2EListeners::OnApplied});
    ChooseGroup2(map);
    map->UpdateClusterData(ust, false);
    map->SaveCRCData(ust);
    EXPECT_EQ(after.Applied, 1);
    EXPECT_EQ(FileHash(TestDB()), built); // the data folder's copy took the images
    QByteArray stored;
    // Reads the stored image itself, past the cluster in memory, to show that the write reached
    // the database.
    map->DBDev()->ReadClusterBytesDef("MapSetingsB_UST", stored);
    // Has to stop the test if the image is too short, since the next line reads index 22.
    ASSERT_GT(stored.size(), 22);
    EXPECT_EQ(quint8(stored[22]), 2);
    map->DBDev()->ReadClusterBytesDef("MapSetingsB_UstCRC16", stored);
    EXPECT_EQ(stored, QByteArray::fromHex("ACBA"));

    // A device created later starts from the stored images, so it already shows the group chosen
    // on the first one.
    KV61RT::TKV61RT_Dev* second = NewDevice(0);
    second->Map()->LoadClusterFromDevDB("MapSetingsB_UST");
    EXPECT_EQ(second->Map()->RegDataByCustomPath("MapSetingsB_UST\\CGroup")->ValueAsString(), "Группа 2");

    // The serial line is open throughout, so an empty frame list shows that address 0 never uses
    // it.
    SpinUntil([] { return false; }, 100);
    EXPECT_TRUE(Frames().isEmpty()) << Frames().join('\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

#include "KV61RTDeviceEndToEndTest.moc"

#include <QFile>
