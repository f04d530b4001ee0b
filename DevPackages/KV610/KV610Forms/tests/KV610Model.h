#pragma once

// The program on a copy of the built program database with the family forms database and the family's test
// model installed under the family folder (library row 64, folder 63), as a loaded KV610 package finds them.
#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610Test.h"
#include "uKVDevInfo.h"

#include <QDir>
#include <QVariantList>
#include <memory>

class KV610Model : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // Test rows keep library IDs below 100 and the family's folder row 63.
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
             "(64, 'NVL', 1, 63, 'KV610-Test', 'KV610-TEST-DEV01', 'KV610/libkvgKV610Test.so', "
             "'KV610Test.db')");
        Exec("INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (64, 1, 'KV610-Test', "
             "'TFRMKV610TEST_MAIN')");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV610"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), Model()));
        QFile::setPermissions(Model(), QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    QString Model() const { return fProg.filePath(QStringLiteral("DevMap/KV610/KV610Test.db")); }
    QString Forms() const { return fProg.filePath(QStringLiteral("KV610Forms.db")); }
    void InstallForms()
    {
        if (QFile::exists(Forms())) return;
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV610_FORMS_DB), Forms()));
        QFile::setPermissions(Forms(), QFile::ReadOwner | QFile::WriteOwner);
        // The test package's own caption: the title of its configuration page's time diagram.
        Run(Forms(), "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES "
                     "('KV610-TEST-DEV01', 'TKV610Test_frmDiagram', 'lblTitle', 'Caption', 'Импульсный режим', "
                     "'Pulse mode', 'Імпульсний режим')");
    }
    // Runs one statement on the database at Path with the values bound in order.
    static void Run(const QString& Path, const QString& Sql, const QVariantList& Values = {})
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement st(db, Sql);
        for (int i = 0; i < Values.size(); ++i)
            st.Bind(i + 1, Values[i]);
        st.Step();
    }
    // Runs the SQL text of the file Name of the tests' patches on the database at Path.
    static void ApplyPatch(const QString& Path, const QString& Name)
    {
        QFile file(QStringLiteral(KV610_TEST_PATCHES "/") + Name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Name.toStdString();
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QString::fromUtf8(file.readAll()));
    }
    // The program with the family forms database and the model's map, as a loaded package has them.
    void StartModel()
    {
        InstallForms();
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(64);
        fMap = std::make_unique<TKV610Test_ModBusMap>();
        ASSERT_TRUE(fMap->DBConnected());
    }

    std::unique_ptr<TKV610_ModBusMap> fMap;
};
