#pragma once

// The service object on a copy of the program database, the family forms database and the built KV61-Y7
// model database in the program folder, and the package's register map opened under the model's library
// ID, as the loaded package has it.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "TFDConnection.h"
#include "uKV61Y7_ModBusMap.h"
#include "uKVDevInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

template <class F> bool WaitUntil(int Ms, F Done)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        if (Done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return Done();
}

class Y7Fixture : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        delete KV61Y7_ModBusMap;
        KV61Y7_ModBusMap = nullptr;
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    void StartModel(bool WithModel = true, bool WithForms = true)
    {
        if (WithModel) {
            ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
            const QString model = fProg.filePath(QStringLiteral("DevMap/KV610/KV61_Y7.db"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/KV61_Y7.db"), model));
            QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        }
        if (WithForms) {
            const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        }
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(563);
        KV61Y7_ModBusMap = new TKV61Y7_ModBusMap(nullptr);
    }
    // The emulated value of RegName in the model database the map reads.
    static void SetEmul(const char* RegName, const QByteArray& Data)
    {
        KV61Y7_ModBusMap->DBCon->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                         {Data, QString::fromLatin1(RegName)});
    }
};
