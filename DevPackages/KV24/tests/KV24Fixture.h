#pragma once

// A program folder for the KV24-SQZ package: the built program database (row 401), the family forms
// database beside it, the model database below DevMap/KV24 and the shared language database as the
// program's; the service object runs on them. Models are made in-process over the current device 401.

#include "../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "MessageBoxService.h"
#include "QtPrinters.h"
#include "SQLite.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uKV24_SQZ_Info.h"
#include "uKV24_SQZ_ModBusMap.h"
#include "uKVDevInfo.h"
#include "uMBLetters.h"

#include <QDir>
#include <QFile>
#include <memory>

class KV24Program : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // The shipped language database: the transfers' questions and messages are its texts.
        Install(VORNA_BUILD_DIR "/bin/LangData.db", "LangData.db");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV24"));
        Install(VORNA_BUILD_DIR "/bin/KV610Forms.db", "KV610Forms.db");
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV24/KV24_SQZ.db", "DevMap/KV24/KV24_SQZ.db");
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
    }
    void TearDown() override
    {
        fInfo.reset();
        fMap.reset();
        fBoxes.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    void StartProgram()
    {
        Start();
        SetDeviceID(401);
    }
    // The model's map made in-process, after Sql ran on the program's copy of the model database.
    TKV24_SQZ_ModBusMap* MakeMap(const QString& Sql = QString())
    {
        if (!Sql.isEmpty()) Run(ModelFile(), Sql);
        StartProgram();
        fMap = KV61_ModBusMapClass<TKV24_SQZ_ModBusMap>()();
        return static_cast<TKV24_SQZ_ModBusMap*>(fMap.get());
    }
    // An emulated device object over the map, its identity read.
    TKV24_SQZ_Info* MakeInfo(const QString& Sql = QString())
    {
        MakeMap(Sql);
        fInfo = std::make_unique<TKV24_SQZ_Info>();
        fInfo->SetEmul(true);
        fInfo->AssignModBusMap(fMap.get());
        fInfo->ReadAllRegs();
        SpinUntil([&] { return !fInfo->Fider().isEmpty(); }, 5000);
        return fInfo.get();
    }
    // The named registers in the object's group, holding the given bytes.
    static void SetRegs(TKV61Common_Info& Info, const QList<QPair<QString, QByteArray>>& Values)
    {
        bool added = false;
        for (const auto& [name, bytes] : Values)
            if (!Info.DBLetter->Regs()->GetItemByName(name)) {
                Info.DBAutoFill->RegNameList()->Add(name);
                added = true;
            }
        if (added) Info.DBAutoFill->FillRegs();
        for (const auto& [name, bytes] : Values)
            if (TMBReg* reg = Info.DBLetter->Regs()->GetItemByName(name)) {
                reg->SetDataAr(TBytes(bytes));
                reg->DataToValue();
            }
    }

    QString ProgFile(const char* Name) const { return fProg.filePath(QString::fromLatin1(Name)); }
    QString ModelFile() const { return ProgFile("DevMap/KV24/KV24_SQZ.db"); }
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
    // The bytes stored for a register in a column of the model database the map works on.
    QByteArray Stored(const QString& Column, const QString& RegName) const
    {
        return fMap->DBCon
            ->ExecSQLScalar(QStringLiteral("SELECT %1 FROM RegData WHERE RegName = ?").arg(Column), {RegName})
            .toByteArray();
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : fBoxes->Requests())
            texts << box.Text;
        return texts;
    }

    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TKV24_SQZ_Info> fInfo;
    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
};
