#pragma once

// The package's program folder with the root-information registers added to the copies of the model and
// forms databases, the package's library, map and forms module, and small concrete descendants of the
// root information: two setting groups and the two ratio registers "CONFIG_KTT1" and "CONFIG_KTN1".

#include "RK5Fixture.h"

#include "uKV61RK5_Appointment.h"
#include "uKV61RK5_DB_KV61RK5Forms.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_RootInfo.h"
#include "uKV61_LibRK5.h"

#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <memory>

class TTestAppointmentRK5 : public TKV61RK5_Appointment
{
public:
    using TKV61RK5_Appointment::TKV61RK5_Appointment;
    QStringList KTRegNameAr() const override { return {QStringLiteral("CONFIG_KTT1"), QStringLiteral("CONFIG_KTN1")}; }
};

class TTestRootInfoRK5 : public TKV61RK5_RootInfo
{
public:
    using TKV61RK5_RootInfo::TKV61RK5_RootInfo;
    std::uint8_t DevSettingsGroupCount() override { return 2; }
    void CreateAppointment() override
    {
        delete Appointment;
        Appointment = new TTestAppointmentRK5(this);
        Appointment->Init(Client, GetMBTypeInfo(), GetDevDBCon());
    }
};

// A model whose group also holds the board versions and the station texts.
class TTestRootInfoRK5Boards : public TTestRootInfoRK5
{
public:
    using TTestRootInfoRK5::TTestRootInfoRK5;
    QStringList RegNameList() override
    {
        return TTestRootInfoRK5::RegNameList()
               << QStringLiteral("INFO_VERAI") << QStringLiteral("INFO_VERPW") << QStringLiteral("INFO_VERCPU")
               << QStringLiteral("SET_STATION") << QStringLiteral("SET_LINK");
    }
};

inline bool SpinUntilRK5(const std::function<bool()>& Done, int Ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return Done();
}

class RK5RootInfoProgram : public RK5Program
{
protected:
    void SetUp() override
    {
        RK5Program::SetUp();
        if (HasFatalFailure()) return;
        ApplyPatch(Model(), "RK5RootInfoModel.sql");
        ApplyPatch(ProgFile("KV610Forms.db"), "RK5RootInfoForms.sql");
    }
    void TearDown() override
    {
        delete DB_KV61RK5Forms.data();
        delete KV61RK5_ModBusMap;
        KV61RK5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }
    static void ApplyPatch(const QString& Path, const char* Patch)
    {
        QFile file(QStringLiteral(VORNA_RK5_PATCH_DIR "/") + QLatin1String(Patch));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Patch;
        Run(Path, QString::fromUtf8(file.readAll()));
    }
    // The program, the package's library, map and forms module.
    void StartPackage(const QString& Lang = QStringLiteral("Ru"))
    {
        StartProgram(Lang);
        CreateKV61_LibRK5();
        KV61RK5_ModBusMap = new TKV61RK5_ModBusMap(nullptr);
        TDB_KV61RK5Forms::Create_DB_KV61RK5Forms();
    }
    // A root information of class T at address 5, bound to the package's map.
    template <class T = TTestRootInfoRK5> std::unique_ptr<T> MakeRoot(bool Emul = true)
    {
        auto root = std::make_unique<T>();
        root->SetEmul(Emul);
        root->SetAdres(5);
        root->SetKV61RK5_ModBusMap(KV61RK5_ModBusMap);
        root->CreateAppointment();
        root->InitKV61RK5_ModBusMap();
        return root;
    }
    // Runs Start and waits for the next completed read of the root's group.
    static bool Await(TKV61RK5_RootInfo& Root, const std::function<void()>& Start)
    {
        int reads = 0;
        const TNotifyEvent counter([&reads](QObject*) { ++reads; });
        Root.SetOnAdditionalRegResive(counter);
        Start();
        const bool done = SpinUntilRK5([&] { return reads > 0; });
        Root.OnLetterReadAllRegs.removeAll(counter);
        return done;
    }
    static QByteArray Data(TKV61RK5_RootInfo& Root, const char* Name)
    {
        const TMBReg* reg = Root.DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        return reg ? reg->DataAr().toHex(' ').toUpper() : QByteArray("none");
    }
    static void SetData(TKV61RK5_RootInfo& Root, const char* Name, const QByteArray& Bytes)
    {
        TMBReg* reg = Root.DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(Bytes);
    }
};
