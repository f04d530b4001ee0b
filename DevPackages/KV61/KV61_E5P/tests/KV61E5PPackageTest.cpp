// The built plug-ins loaded and unloaded as the program loads them, under rows 303 and 304 of the program
// database: what they register, the identification check, each package reading its own model, a package
// without its model database, and the stored values of the data folder's copy across a reload.

#include "E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "Forms.h"
#include "TMBReg.h"
#include "uKVDevInfo.h"

#include <QCryptographicHash>
#include <QLibrary>
#include <QWidget>
#include <memory>

namespace {

// The fixture gives a package what it meets in the running program: the base fixture's program
// files, an application main window, and a current device ID set before the library is loaded.
// Each test then loads real shared libraries and watches the two descriptor lists, DevInfoList for
// real devices and EmulInfoList for emulated ones. Descriptors, maps and device objects run code
// from the loaded library, so whatever a test creates from them has to be gone before that library
// is unloaded.
class KV61E5PPackage : public E5PProgram
{
protected:
    void SetUp() override
    {
        E5PProgram::SetUp();
        fMain = std::make_unique<QWidget>();
        Application()->SetMainWindow(fMain.get());
    }
    void TearDown() override
    {
        // The application lets go of the window before the widget is deleted, so it is not left
        // with a dangling pointer while the base fixture shuts down.
        Application()->SetMainWindow(nullptr);
        fMain.reset();
        E5PProgram::TearDown();
    }
    // Loads a package as the program does: its device made current first.
    static bool Load(QLibrary& Lib, int DeviceID)
    {
        // Registration happens inside load(), so the device ID has to be set before it; setting it
        // afterwards would be too late for the descriptors.
        SetDeviceID(DeviceID);
        return Lib.load();
    }
    static QByteArray Hash(const QString& File)
    {
        // A file that can't be opened gives an empty array instead of a digest.
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
    }
    // An emulated device object of the descriptor, its identity read.
    static std::unique_ptr<TKV61Common_Info> ReadEmulated(TKVDevInfo* Descriptor)
    {
        // A descriptor that makes an object of another class yields null here, which the callers
        // assert on.
        std::unique_ptr<TKV61Common_Info> info(qobject_cast<TKV61Common_Info*>(Descriptor->CreateDevInfo(0)));
        if (!info) return nullptr;
        info->ReadAllRegs();
        // The feeder text serves as the sign that the identity has arrived. The result of the wait
        // is not checked: after a timeout the object is returned as it stands, and the callers'
        // comparisons decide.
        SpinUntil([&] { return !info->Fider().isEmpty(); }, 5000);
        return info;
    }
    std::unique_ptr<QWidget> fMain;
};

TEST_F(KV61E5PPackage, LoadingRegistersBothDescriptorsAndUnloadingTakesThemBack)
{
    StartProgram();
    // Counts are taken before loading and compared as differences, so the test does not depend on
    // what else is registered.
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary lib(QStringLiteral(VORNA_E5P_DIR "/libkgKV61_E5P.so"));
    ASSERT_TRUE(Load(lib, 303)) << lib.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    // The counts have just grown by one, so the last entry of each list is the package's own.
    auto* r = dynamic_cast<TKV61Common_DevInfo*>(DevInfoList()->Last());
    auto* e = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    ASSERT_TRUE(r && e);
    EXPECT_FALSE(r->Emul());
    EXPECT_TRUE(e->Emul());
    EXPECT_EQ(r->DeviceName(), "KV61-E5P");
    EXPECT_TRUE(r->DBConnected());
    // The real and the emulated descriptor share one map object, so a change made through one is
    // seen through the other.
    EXPECT_EQ(r->ModBusMap.data(), e->ModBusMap.data());
    EXPECT_EQ(r->ModBusMap->Encoding(), 2);
    // SQLite keeps cache_size per connection, so it has to be asked through the map's own
    // connection.
    EXPECT_EQ(r->ModBusMap->DBCon->ExecSQLScalar("PRAGMA cache_size").toInt(), 50000);

    const struct
    {
        // The accepted reply is the eight-character name padded with eight spaces to 16 bytes. The
        // refused ones are a sibling name differing in its last character and a name one character
        // short, so neither a common beginning nor a truncated name may match.
        QByteArray Reply;
        bool Match;
    } cases[] = {{QByteArray("KV61-E5P") + QByteArray(8, ' '), true}, {"KV61-E58", false}, {"KV61-E5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(r->CheckHeadReg(c.Reply), c.Match) << c.Reply.constData();

    // QPointer turns null when its object is destroyed, which shows that unloading frees the map.
    // The raw pointers r and e are not to be used after the unload.
    QPointer<TKV61_ModBusMap> map = r->ModBusMap;
    ASSERT_TRUE(lib.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
    EXPECT_TRUE(map.isNull());
}

TEST_F(KV61E5PPackage, BothPackagesReadTheirOwnModelsAndOneUnloadsAlone)
{
    StartProgram();
    const int emul = EmulInfoList()->Count();
    QLibrary e5p(QStringLiteral(VORNA_E5P_DIR "/libkgKV61_E5P.so"));
    QLibrary e58(QStringLiteral(VORNA_E58_DIR "/libkgKV61_E58.so"));
    ASSERT_TRUE(Load(e5p, 303)) << e5p.errorString().toStdString();
    ASSERT_TRUE(Load(e58, 304)) << e58.errorString().toStdString();
    ASSERT_EQ(EmulInfoList()->Count(), emul + 2);
    // Descriptors are appended in load order: E5P sits at the old count and E58 right after it.
    TKVDevInfo* e5pEmul = EmulInfoList()->Items(emul);
    TKVDevInfo* e58Emul = EmulInfoList()->Items(emul + 1);
    EXPECT_NE(dynamic_cast<TKV61Common_DevInfo*>(e5pEmul)->ModBusMap.data(),
              dynamic_cast<TKV61Common_DevInfo*>(e58Emul)->ModBusMap.data());

    // The E58 map decodes station and feeder through its own hook: the same texts.
    const struct
    {
        TKVDevInfo* Descriptor;
        const char* Name;
        const char* Spec;
    } models[] = {{e5pEmul, "KV61-E5P", "11000020"}, {e58Emul, "KV61-E58", "11000030"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.Name);
        // The object lives for one turn of the loop, so both are destroyed before the first
        // package is unloaded below.
        std::unique_ptr<TKV61Common_Info> info = ReadEmulated(m.Descriptor);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->DeviceName(), m.Name);
        EXPECT_EQ(info->Spec(), m.Spec);
        EXPECT_EQ(info->Serial(), "00000042");
        EXPECT_EQ(info->GetPoVersion(), "3.07");
        EXPECT_EQ(info->SubStation(), "Б-1");
        EXPECT_EQ(info->Fider(), "Ф-12");
        EXPECT_EQ(info->DICount(), 15);
        EXPECT_EQ(info->KLCount(), 8);
        info->CreateKVPassword();
        for (int key : {1, 2}) {
            // The same device object must hand out the password object of whichever key was set
            // last.
            info->KVPasswordKey = key;
            ASSERT_NE(info->GetKVPassword(), nullptr);
            EXPECT_EQ(info->GetKVPassword()->PasswordKey, key);
        }
    }

    ASSERT_TRUE(e5p.unload());
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    // With the E5P entry gone, the E58 descriptor has moved down to index emul.
    std::unique_ptr<TKV61Common_Info> left = ReadEmulated(EmulInfoList()->Items(emul));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Spec(), "11000030");
    // The object's code lies in the E58 library, so it goes before the unload.
    left.reset();
    e58.unload();
}

TEST_F(KV61E5PPackage, WithoutItsModelDatabaseThePackageStillRegisters)
{
    // The file is removed before the program starts, so neither the program nor the package can
    // find it; the assertion stops the test if there was nothing to remove.
    ASSERT_TRUE(QFile::remove(ProgFile("DevMap/KV61/KV61_E5P.db")));
    StartProgram();
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary lib(QStringLiteral(VORNA_E5P_DIR "/libkgKV61_E5P.so"));
    ASSERT_TRUE(Load(lib, 303)) << lib.errorString().toStdString();
    EXPECT_EQ(DevInfoList()->Count(), real + 1);
    EXPECT_EQ(EmulInfoList()->Count(), emul + 1);
    EXPECT_FALSE(DevInfoList()->Last()->DBConnected());
    EXPECT_FALSE(EmulInfoList()->Last()->DBConnected());
    lib.unload();
}

TEST_F(KV61E5PPackage, StoredValuesLiveInTheDataFolderCopyAcrossAReload)
{
    StartProgram();
    // The digest of the installed database is taken before the package first loads and compared
    // after the last unload, so a write to that file at any point between shows up.
    const QByteArray installed = Hash(ProgFile("DevMap/KV61/KV61_E5P.db"));
    {
        QLibrary lib(QStringLiteral(VORNA_E5P_DIR "/libkgKV61_E5P.so"));
        ASSERT_TRUE(Load(lib, 303));
        auto* e = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
        // The stored text contains the separator "|" and has to come back unchanged.
        e->ModBusMap->SetStorageStrValue("DefConfig_DevUst\\setDefValues_2", "KV61-E5P|11000020");
        e->ModBusMap->SetStorageStrValue("DataFlow\\UstToFile", "/tmp/relay.set");
        lib.unload();
    }
    QLibrary lib(QStringLiteral(VORNA_E5P_DIR "/libkgKV61_E5P.so"));
    ASSERT_TRUE(Load(lib, 303));
    // The first map went with the first unload, so this descriptor has a new one, and the values
    // it returns must come from what was stored on disk.
    auto* e = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    EXPECT_EQ(e->ModBusMap->GetStorageStrValue("DefConfig_DevUst\\setDefValues_2"), "KV61-E5P|11000020");
    EXPECT_EQ(e->ModBusMap->GetStorageStrValue("DataFlow\\UstToFile"), "/tmp/relay.set");
    lib.unload();
    EXPECT_EQ(Hash(ProgFile("DevMap/KV61/KV61_E5P.db")), installed);
}

} // namespace
