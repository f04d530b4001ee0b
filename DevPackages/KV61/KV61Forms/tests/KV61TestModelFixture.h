#pragma once

// The family's test model installed in the test's program folder, the program started on it and the family
// library and the model's register map made, so that a test can make an emulated device object of the family
// on it without loading the test package.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class KV61TestModelFixture : public FormsOnKVLib
{
protected:
    // Language empty keeps the program's own.
    void StartOnTheTestModel(const QString& Language = {})
    {
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
             "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db')");
        Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test')");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV61"));
        const QString model = fProg.filePath(QStringLiteral("DevMap/KV61/KV61Test.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        Start();
        if (!Language.isEmpty()) ProgLanguage.Ident = Language;
        KV61::CreateKV61_Lib();
        SetDeviceID(61);
        fMap = KV61_ModBusMapClass<TKV61_ModBusMap>()();
        ASSERT_TRUE(fMap->DBConnected());
    }

    // The emulated device object the descriptor TDevInfo makes on the model's map.
    template <class TDevInfo, class TInfo> std::unique_ptr<TInfo> MakeEmulatedInfo()
    {
        TDevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        return std::unique_ptr<TInfo>(static_cast<TInfo*>(descriptor.CreateDevInfo(0)));
    }

    std::unique_ptr<TKV61_ModBusMap> fMap;
};
