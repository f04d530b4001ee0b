// The assignment read-back of KV610-LNb on an emulated relay over a small model database: the identity
// registers, one register per listing rule and the rest of the registers it reads, generated.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ModbusErrors.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"

#include <QDir>
#include <memory>

namespace {

class KV610LNbAppoint : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        SetModbusErrorHook({});
        fObject.reset();
        fDescriptor.reset();
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // An emulated relay at address 1 on a copy of the model database.
    void StartRelay()
    {
        ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
        const QString model = fProg.filePath(QStringLiteral("DevMap/KV610/KV610_LNb.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_LNB_APPOINT_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        Start();
        // After the service object, which installs the program's error window.
        SetModbusErrorHook([this](const QString& Message) { fErrors << Message; });
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(501);
        fMap = std::make_unique<TKV610LNb_ModBusMap>(KV610Pattern::ModelLNb());
        fDescriptor = std::make_unique<TKV610LNb_DevInfo>(fMap.get(), true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        fInfo = qobject_cast<TKV610LNb_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
        fAppoint = dynamic_cast<TKV610LNb_Appointment*>(fInfo->Appointment);
        ASSERT_NE(fAppoint, nullptr);
    }
    // What the emulated relay answers for the register from now on.
    void Relay(const char* RegName, const char* Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                      {QByteArray::fromHex(Hex), QString::fromLatin1(RegName)});
    }
    void ReadGlobalDI()
    {
        bool done = false;
        fAppoint->GetGlobalDIAppoint([&] { done = true; });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }
    void ReadGlobalKL()
    {
        bool done = false;
        fAppoint->GetGlobalKLAppoint([&] { done = true; });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }
    using TAsk = void (TKV610LNb_Appointment::*)(std::uint8_t, const TAppointIndexProc&);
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
    QStringList Input(std::uint8_t N) { return List(&TKV610LNb_Appointment::GetDIAppoint, N); }
    QStringList Phis(std::uint8_t N) { return List(&TKV610LNb_Appointment::GetKLAppointPhis, N); }
    QStringList Logic(std::uint8_t N) { return List(&TKV610LNb_Appointment::GetKLAppointLogic, N); }

    std::unique_ptr<TKV610LNb_ModBusMap> fMap;
    std::unique_ptr<TKV610LNb_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    TKV610LNb_Info* fInfo = nullptr;
    TKV610LNb_Appointment* fAppoint = nullptr;
    QStringList fErrors;
};

// Input 5 after the global read in group 1: each rule contributes its line, in the order of the device's
// registers after the input's own. A relay's line names the relay from the register's name, not the input.
TEST_F(KV610LNbAppoint, AnInputListsEveryFunctionAssignedToIt)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    struct TCase
    {
        const char* Why;
        std::vector<std::pair<const char*, const char*>> Relay;
        std::uint8_t Input;
        QStringList Lines;
    };
    const QStringList all = {
        "Блокировка ОЗ1 Инв.",      "Пуск осцилографа", "Включение ВВ (инв.)", "Вход выбора группы B",
        "Д.Ф. 02: Сигнал 1 прямо.", "ЧАПВ 1",           "KL07 Вкл.",           "VD03 от входов 1-8"};
    QStringList inverted = all;
    inverted[4] = QStringLiteral("Д.Ф. 02: Сигнал 1 инв.");
    QStringList fixedGroup = all;
    fixedGroup.removeAt(3);
    const TCase cases[] = {
        {"every rule", {}, 5, all},
        {"DF signal inverted", {{"UST_GRP01_DF2_not01_06", "0100"}}, 5, inverted},
        {"fixed setting group",
         {{"UST_GRP01_DF2_not01_06", "0000"}, {"UST_CGroup_GRP", "0003"}},
         5,
         fixedGroup},
        {"breaker input direct",
         {{"UST_CGroup_GRP", "0000"}, {"UST_CVV_ON_DI", "0005"}},
         5,
         [&] {
             QStringList l = all;
             l[2] = QStringLiteral("Включение ВВ");
             return l;
         }()},
        {"nothing on input 4", {}, 4, {}},
    };
    for (const TCase& c : cases) {
        for (const auto& [name, hex] : c.Relay)
            Relay(name, hex);
        ASSERT_NO_FATAL_FAILURE(ReadGlobalDI());
        EXPECT_EQ(Input(c.Input), c.Lines) << c.Why;
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// After the active group changes, the next global read lists the new group's DF signals and no longer the
// old group's, neither as DF lines nor as plain captions.
TEST_F(KV610LNbAppoint, TheInputListsFollowAChangeOfTheActiveGroup)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ASSERT_NO_FATAL_FAILURE(ReadGlobalDI());
    EXPECT_TRUE(Input(5).contains(QStringLiteral("Д.Ф. 02: Сигнал 1 прямо.")));
    Relay("INFO_UstInfo", "0002");
    ASSERT_NO_FATAL_FAILURE(ReadGlobalDI());
    EXPECT_EQ(fAppoint->GroupUstNumber(), 2);
    const QStringList lines = Input(5);
    EXPECT_TRUE(lines.contains(QStringLiteral("Д.Ф. 03: Сигнал 2 гр. 2 прямо.")))
        << lines.join(u'|').toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("Сигнал 1"))) << line.toStdString();
}

// Relay 7: what switches it on (the telecontrol bit as the relay pages write it), the protections its logic
// outputs block, and the active group's DF signals, whatever the group's number.
TEST_F(KV610LNbAppoint, ARelayListsItsSwitchOnFunctionsLogicOutputsAndTheActiveGroupsDFSignals)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    struct TCase
    {
        const char* Group;
        const char* Logic;
        QString DF; // the DF line of relay 7, empty for none
    };
    const TCase cases[] = {
        {"0001", "0400", QStringLiteral("Д.Ф. 02: Сигнал 9 прямо.")},
        {"0002", "0400", QStringLiteral("Д.Ф. 02: Сигнал 9 гр. 2 прямо.")},
        // Group 3 and later: only group 03's register counts; group 01's, also naming relay 7, adds nothing.
        {"0003", "0400", QStringLiteral("Д.Ф. 02: Сигнал 9 гр. 3 инв.")},
        {"0001", "0004", QStringLiteral("Д.Ф. 02: Сигнал 9 прямо.")},
    };
    for (const TCase& c : cases) {
        Relay("INFO_UstInfo", c.Group);
        Relay("UST_KL07_LOGIC", c.Logic);
        ASSERT_NO_FATAL_FAILURE(ReadGlobalKL());
        // The relay's own switch-on registers, its logic register's text when telecontrol is on, the DF line.
        const QStringList phis = Phis(7);
        const bool telecontrol = QByteArray(c.Logic) == "0400";
        ASSERT_EQ(phis.size(), telecontrol ? 4 : 3)
            << c.Group << ' ' << c.Logic << phis.join(u'|').toStdString();
        EXPECT_EQ(phis.mid(0, 2), (QStringList{"KL07 от DI05 Вкл.", "Пуск ОЗ1 Вкл."}));
        EXPECT_EQ(phis.last(), c.DF) << c.Group;
        EXPECT_EQ(Logic(7), (QStringList{"Блокирует ОЗ1", "Блокирует ОЗ4", c.DF})) << c.Group;
    }
    EXPECT_EQ(Logic(8), QStringList{QStringLiteral("Нет назначений")});
    EXPECT_TRUE(Phis(8).isEmpty());
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// Channel numbers out of range and completed reads nobody waits for are errors; the LED side lists nothing.
TEST_F(KV610LNbAppoint, ChannelsOutOfRangeAndReadsWithoutAContinuationAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    auto message = [](const std::function<void()>& Run) {
        try {
            Run();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const TAppointIndexProc any = [](std::uint8_t, TStringList*) {};
    EXPECT_EQ(message([&] { fAppoint->GetDIAppoint(45, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(message([&] { fAppoint->GetKLAppointPhis(41, any); }),
              QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(message([&] { fAppoint->GetKLAppointLogic(0, any); }),
              QStringLiteral("ChanelNumber not in range"));
    bool called = false;
    fAppoint->GetVDAppoint(1, [&](std::uint8_t, TStringList*) { called = true; });
    fAppoint->GetVDAppointPhis(1, [&](std::uint8_t, TStringList*) { called = true; });

    fAppoint->GetGlobalDIAppoint({});
    fAppoint->GetGlobalKLAppoint({});
    ASSERT_TRUE(SpinUntil([&] { return fErrors.size() >= 2; }));
    EXPECT_EQ(fErrors, (QStringList{"KV610 assignment input read: Proc not assigned",
                                    "KV610 assignment relay read: Proc not assigned"}));
    EXPECT_FALSE(called);
}

// A model database without the group register: neither global read can start.
TEST_F(KV610LNbAppoint, WithoutTheGroupRegisterNeitherGlobalReadStarts)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'INFO_UstInfo'"));
    TKV610LNb_Appointment appoint(KV610Pattern::ModelLNb());
    appoint.Init(fInfo->GetClient(), fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    try {
        appoint.GetGlobalDIAppoint([] {});
        ADD_FAILURE() << "input read started";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'INFO_UstInfo' reg not assigned"));
    }
    try {
        appoint.GetGlobalKLAppoint([] {});
        ADD_FAILURE() << "relay read started";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("INFO_UstInfo reg not assigned"));
    }
}

} // namespace
