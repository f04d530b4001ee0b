/*
 * Checks how device names and database paths come from the library list in the program database.
 * The fixture adds two libraries to a private copy of that database and then starts the service
 * object, which the lookups and descriptors consult through the current device ID. That ID is
 * global, so each test sets it before the calls that depend on it.
 */
#include "SQLite.h"
#include "TEncoding.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A descriptor that learns its names from the library list, as packages write them.
class TBaseInfo : public TKVDevInfo_Base
{
public:
    // These three overrides do nothing; the names and the head register check come from the base
    // class, which is what the tests are about.
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// The service object on the shipped program database with two libraries added, in a program folder and
// a data folder of its own.
class KVDevInfoLib : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fProgDir.isValid() && fDataHome.isValid());
        // Folders and database must be ready before CreateKVLib, because the service object is to
        // start on them and not on the user's own data.
        fOldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fDataHome.path().toUtf8());
        TKVPaths::SetProgramDir(fProgDir.path());
        const QString progSet = fProgDir.filePath("ProgSet.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), progSet));
        // QFile::copy takes over the permissions of the source, which may be read-only, and the
        // inserts below need write access.
        QFile::setPermissions(progSet, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The connection lives in a block of its own, so it is gone before the service object
            // is created on the same file.
            TSQLiteConnection db;
            db.Open(progSet, TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(QStringLiteral(
                "INSERT INTO DirList (DirID, DirName) VALUES (2, 'KV610/'), (3, 'KV61/');"
                "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES"
                " (7, 'NVL', 1, 2, 'KV610', 'МТЗ-610', 'libKV610.so', 'KV610.db'),"
                " (8, 'NVL', 1, 3, 'KV61', 'МТЗ-61', 'libKV61.so', 'KV61.db');"
                "INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES"
                " (7, 1, 'Feeder relay', 'TFRMKV610'), (8, 1, '', 'TFRMKV61');"));
        }
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
    }
    void TearDown() override
    {
        DestroyKVLib();
        // The device ID outlives the service object, so it is reset for the next test.
        SetDeviceID(0);
        TKVPaths::SetProgramDir(QString());
        // A null value means the variable was not set at all; it is then removed, since setting it
        // to an empty string would be a different state.
        if (fOldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", fOldDataHome);
    }

    QTemporaryDir fProgDir;
    QTemporaryDir fDataHome;
    QByteArray fOldDataHome;
};

} // namespace

TEST_F(KVDevInfoLib, DatabaseNameOfZeroIsThatOfTheCurrentDevice)
{
    // Library 7 has DirID 2, which is the folder KV610/, and with its DBName this gives
    // KV610/KV610.db.
    const QString db7 = KVLib->GetDBPath(7);
    ASSERT_FALSE(db7.isEmpty());
    EXPECT_TRUE(db7.endsWith("KV610/KV610.db")) << db7.toStdString();
    SetDeviceID(7);
    EXPECT_EQ(GetDeviceDBName(0), db7);
    EXPECT_EQ(GetDeviceDBName(8), KVLib->GetDBPath(8));
    EXPECT_NE(GetDeviceDBName(8), db7);
    // An ID missing from the list gives an empty path and does not fall back to the current
    // device.
    EXPECT_EQ(GetDeviceDBName(99), QString());

    QString name, ident, alias;
    EXPECT_TRUE(GetCurrentDeviceAndIdentNames(name, ident, &alias));
    EXPECT_EQ(name, "KV610");
    EXPECT_EQ(ident, "МТЗ-610");
    EXPECT_EQ(alias, "Feeder relay");
    // Both names still hold the values of library 7 here, so the check shows that a failed lookup
    // clears them.
    SetDeviceID(99);
    EXPECT_FALSE(GetCurrentDeviceAndIdentNames(name, ident));
    EXPECT_TRUE(name.isEmpty() && ident.isEmpty());
}

TEST_F(KVDevInfoLib, RegisteredDescriptorTakesTheNamesOfTheCurrentLibrary)
{
    SetDeviceID(7);
    TDevInfoRegistration kv610(std::make_unique<TBaseInfo>(), std::make_unique<TBaseInfo>());
    SetDeviceID(99); // a library the list does not know
    TDevInfoRegistration unknown(std::make_unique<TBaseInfo>(), std::make_unique<TKVDevInfo_Empty>());
    // Changing the current device after both registrations shows that a descriptor takes its ID
    // and names when it is registered: the first stays with 7 and KV610, not 8 and KV61.
    SetDeviceID(8);

    auto* real = static_cast<TKVDevInfo_Base*>(kv610.Real());
    EXPECT_EQ(real->Device_ID(), 7);
    EXPECT_EQ(real->DeviceName(), "KV610");
    EXPECT_EQ(real->DevIdentName(), "МТЗ-610");
    EXPECT_EQ(static_cast<TKVDevInfo_Base*>(kv610.Emul())->DeviceName(), "KV610");
    EXPECT_EQ(DevInfoList()->GetDevInfo("KV610"), real);
    // The identification register of a KV610 answers its ident in Windows-1251.
    EXPECT_TRUE(real->CheckHeadReg(TEncoding::GetEncoding(1251)->GetBytes(QStringLiteral("МТЗ-610  "))));

    auto* none = static_cast<TKVDevInfo_Base*>(unknown.Real());
    EXPECT_EQ(none->Device_ID(), 99);
    EXPECT_TRUE(none->DeviceName().isEmpty());
    EXPECT_TRUE(none->DevIdentName().isEmpty());
    EXPECT_FALSE(none->CheckHeadReg(QByteArray(2, '\0'))); // an empty ident matches no reply of blanks
}
