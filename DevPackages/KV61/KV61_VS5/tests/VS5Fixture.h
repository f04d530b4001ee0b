#pragma once

// A program folder for the KV61-VS5 package: the built program database (row 302 of the package, 301 of
// the KV61-RK5 beside it), the family forms database, both model databases below DevMap/KV61 and the
// shared language database as the program's; the service object runs on them.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "SQLite.h"
#include "uKVDevInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

class VS5Program : public FormsOnKVLib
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
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_VS5.db", "DevMap/KV61/KV61_VS5.db");
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_RK5.db", "DevMap/KV61/KV61_RK5.db");
    }
    void TearDown() override
    {
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    // The service object in the program language Lang, with the package's device ID current.
    void StartProgram(const QString& Lang = QStringLiteral("Ru"))
    {
        Start();
        ProgLanguage.Ident = Lang;
        SetDeviceID(302);
    }

    QString ProgFile(const char* Name) const { return fProg.filePath(QString::fromLatin1(Name)); }
    QString Model() const { return ProgFile("DevMap/KV61/KV61_VS5.db"); }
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
    template <class F> static bool SpinUntil(F Done, int Ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!Done() && t.elapsed() < Ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return Done();
    }
};
