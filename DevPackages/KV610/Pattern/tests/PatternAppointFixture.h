#pragma once

// What the assignment tests of the KV610-pattern models share: the program with the family forms database
// and a copy of a built model database, the emulated relay's answers set as another program would set
// them, the whole device's reads and one channel's list.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ModbusErrors.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uKVDevInfo.h"

#include <QDir>
#include <QObject>
#include <initializer_list>
#include <memory>

// A register's emulated answer: its name and the bytes in hex.
struct TPatternEmul
{
    const char* Reg;
    const char* Hex;
};

template <class TMap, class TDescriptor, class TInfo, class TAppoint>
class TPatternAppointFixture : public FormsOnKVLib
{
protected:
    using TUndo = QList<QPair<QString, QByteArray>>;
    using TAsk = void (TAppoint::*)(std::uint8_t, const TAppointIndexProc&);

    void TearDown() override
    {
        SetModbusErrorHook({});
        fObject.reset();
        fDescriptor.reset();
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program with the forms database and a writable copy of the built model database Model, the
    // model's map under library LibID.
    void StartProgram(const QString& Model, int LibID, bool WithModelDatabase = true, bool WithForms = true)
    {
        if (WithModelDatabase) {
            ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
            const QString copy = fProg.filePath(QStringLiteral("DevMap/KV610/") + Model);
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + Model, copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        }
        if (WithForms)
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                    fProg.filePath(QStringLiteral("KV610Forms.db"))));
        Start();
        SetModbusErrorHook([this](const QString& Message) { fErrors << Message; });
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(LibID);
    }
    // The emulated relay's device object and its assignment object, over the map made before.
    void CreateRelay()
    {
        fDescriptor = std::make_unique<TDescriptor>(fMap.get(), true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        fInfo = qobject_cast<TInfo*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
        fAppoint = dynamic_cast<TAppoint*>(fInfo->Appointment);
        ASSERT_NE(fAppoint, nullptr);
    }
    // What the emulated relay answers for each register from now on; Undo keeps what it answered before.
    void Relay(std::initializer_list<TPatternEmul> Values, TUndo* Undo = nullptr)
    {
        TFDConnection* db = fInfo->GetDevDBCon();
        for (const TPatternEmul& v : Values) {
            const QString reg = QString::fromLatin1(v.Reg);
            ASSERT_EQ(
                db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName = ?"), {reg})
                    .toInt(),
                1)
                << v.Reg;
            if (Undo)
                Undo->append(
                    {reg, db->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"),
                                            {reg})
                              .toByteArray()});
            db->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                        {QByteArray::fromHex(v.Hex), reg});
        }
    }
    void Restore(const TUndo& Undo)
    {
        for (const auto& [reg, data] : Undo)
            fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                          {data, reg});
    }
    void ReadGlobal(bool Inputs)
    {
        bool done = false;
        if (Inputs)
            fAppoint->GetGlobalDIAppoint([&] { done = true; });
        else
            fAppoint->GetGlobalKLAppoint([&] { done = true; });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }
    QStringList List(TAsk Ask, std::uint8_t Chanel)
    {
        bool done = false;
        QStringList lines;
        (fAppoint->*Ask)(Chanel, [&](std::uint8_t Index, TStringList* List) {
            EXPECT_EQ(Index, Chanel);
            lines = List->ToStringList();
            done = true;
        });
        EXPECT_TRUE(SpinUntil([&] { return done; }));
        return lines;
    }

    std::unique_ptr<TMap> fMap;
    std::unique_ptr<TDescriptor> fDescriptor;
    std::unique_ptr<QObject> fObject;
    TInfo* fInfo = nullptr;
    TAppoint* fAppoint = nullptr;
    QStringList fErrors;
};
