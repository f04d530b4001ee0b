#pragma once

// A program folder for the KV61-E5P and KV61-E58 packages: the built program database (rows 303 and
// 304), the family forms database beside it, both model databases below DevMap/KV61 and the shared
// language database as the program's; the service object runs on them.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "SQLite.h"
#include "TestWait.h"
#include "uKVDevInfo.h"

#include <QDir>
#include <QFile>

class E5PProgram : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TESTLANG_DB), ProgFile("LangData.db")));
        QFile::setPermissions(ProgFile("LangData.db"), QFile::ReadOwner | QFile::WriteOwner);
        Run(ProgFile("LangData.db"), "CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, En TEXT, Ua TEXT)");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV61"));
        Install(VORNA_BUILD_DIR "/bin/KV610Forms.db", "KV610Forms.db");
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E5P.db", "DevMap/KV61/KV61_E5P.db");
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E58.db", "DevMap/KV61/KV61_E58.db");
    }
    void TearDown() override
    {
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    // The service object in the program language Lang, with device ID current (303 KV61-E5P, 304 KV61-E58).
    void StartProgram(int DeviceID = 303, const QString& Lang = QStringLiteral("Ru"))
    {
        Start();
        ProgLanguage.Ident = Lang;
        SetDeviceID(DeviceID);
    }

    QString ProgFile(const char* Name) const { return fProg.filePath(QString::fromLatin1(Name)); }
    void Install(const char* Built, const char* Name)
    {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(Built), ProgFile(Name))) << Built;
        QFile::setPermissions(ProgFile(Name), QFile::ReadOwner | QFile::WriteOwner);
    }
    static void Run(const QString& Path, const QString& Sql)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(Sql);
    }
};
