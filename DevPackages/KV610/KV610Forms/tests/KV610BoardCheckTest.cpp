// The communication board check of a KV610 relay: what the type code says about a board, the board's
// versions and serial read through the emulated relay, erased values, a forms database without one of
// the board's registers, and the device object making its checker once.
#include "KV610Model.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "udmComCheck.h"
#include "KV610Test.h"
#include "ModbusTestSlave.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"

#include <QCoreApplication>

namespace {

class KV610BoardCheck : public KV610Model
{
protected:
    // The emulated relay with the type-code bytes given, its identity read.
    std::unique_ptr<TKV610_RootInfo> Device(const QByteArray& Cod = QByteArray::fromHex("0102020202030000"))
    {
        Run(Model(), "UPDATE RegData SET EmulData = ? WHERE RegName = 'INFO_COD'", {Cod});
        StartModel();
        auto info = std::make_unique<TKV610Test_RootInfo>();
        info->SetKV610_ModBusMap(fMap.get());
        info->CreateAppointment();
        info->InitKV610_ModBusMap();
        info->SetEmul(true);
        info->SetAdres(0);
        int reads = 0;
        const TNotifyEvent counter([&reads](QObject*) { ++reads; });
        info->SetOnAdditionalRegResive(counter);
        info->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return reads > 0; }, 5000));
        info->OnLetterReadAllRegs.removeAll(counter);
        return info;
    }
    // Sends the check's request and waits for its procedure; how often it ran.
    static int Check(TdmComCheck& Check)
    {
        int calls = 0;
        Check.SendRequest([&calls](TdmComCheck*) { ++calls; });
        ProcessEventsUntil([&] { return calls > 0; }, 5000);
        QCoreApplication::processEvents();
        return calls;
    }
};

// Collects what reaches the application's exception guard.
struct TBoardErrors
{
    TBoardErrors()
    {
        previous = SetApplicationExceptionHandler([this](const Exception& e) { Messages << e.Message(); });
    }
    ~TBoardErrors() { SetApplicationExceptionHandler(previous); }
    QStringList Messages;
    TExceptionHandler previous;
};

} // namespace

TEST_F(KV610BoardCheck, TheSpecificationTellsWhetherABoardIsFittedAndWhatItSpeaks)
{
    const auto info = Device();
    const TSetDezUdivuSupportProtocol withoutGoose = cpspModBusRTU | cpsp103 | cpsp104;
    struct TCase
    {
        const char* Spec;
        TDezUdivuInDev InDev;
        TSetDezUdivuSupportProtocol Protocols;
    };
    const TCase cases[] = {
        {"12222300", cpidYes, withoutGoose | cpspGoose},
        {"12223200", cpidYes, withoutGoose},
        {"12223300", cpidYes, withoutGoose | cpspGoose},
        {"12221100", cpidNo, {}},
        {"12221200", cpidUnknown, {}},
        {"12224200", cpidUnknown, {}},
        {"12345", cpidUnknown, {}},
        {"123456", cpidUnknown, {}},
        {"", cpidUnknown, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spec);
        TdmComCheck check;
        check.Init(info->Client, DB_KV610Forms->ti, DB_KV610Forms->DBCon, QString::fromLatin1(c.Spec));
        EXPECT_EQ(check.DezUdivuInDev(), c.InDev);
        EXPECT_EQ(check.SupportProtocol(), c.Protocols);
        EXPECT_EQ(check.Version(), "-");
        QStringList names;
        for (int i = 0; i < check.DBLetter->Regs()->Count(); ++i)
            names << check.DBLetter->Regs()->Items(i)->Name();
        EXPECT_EQ(names, QStringList({"COM_Ver", "COM_SerialNumber", "COM_VerPO_BootLoad"}));
        if (c.InDev == cpidYes) continue;
        // Without a board the procedure runs at once and nothing is read.
        int calls = 0;
        check.SendRequest([&calls](TdmComCheck*) { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(check.DBLetter->WaitCount(0x43), 0u);
        EXPECT_EQ(check.Version(), "-");
    }
    TdmComCheck bad;
    EXPECT_THROW(bad.Init(info->Client, DB_KV610Forms->ti, DB_KV610Forms->DBCon, "1234X300"), Exception);
}

TEST_F(KV610BoardCheck, TheDeviceObjectsCheckerReadsTheBoardsVersionsOnce)
{
    const auto info = Device();
    ASSERT_EQ(info->Spec(), "12222300");
    ASSERT_EQ(info->ComCheckInDev, nullptr);
    info->CreateChekComInDev();
    TdmComCheck* check = info->ComCheckInDev;
    ASSERT_NE(check, nullptr);
    info->CreateChekComInDev();
    EXPECT_EQ(info->ComCheckInDev, check);
    EXPECT_EQ(check->DezUdivuInDev(), cpidYes);

    EXPECT_EQ(Check(*check), 1);
    EXPECT_EQ(check->Version(), "1.23");
    EXPECT_EQ(check->SerialNumber(), "0.23.42.1");
    EXPECT_EQ(check->VerPOBootLoad(), "1.01");

    // Erased values read as none; the version is none again from the start of every read.
    fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName = 'COM_SerialNumber'",
                         {QByteArray::fromHex("FFFFFFFF")});
    fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName IN ('COM_VerPO_BootLoad', 'COM_Ver')",
                         {QByteArray::fromHex("FFFF")});
    int calls = 0;
    check->SendRequest([&calls](TdmComCheck*) { ++calls; });
    EXPECT_EQ(check->Version(), "-");
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls > 0; }, 5000));
    EXPECT_EQ(check->SerialNumber(), "-");
    EXPECT_EQ(check->VerPOBootLoad(), "-");
}

TEST_F(KV610BoardCheck, AFormsDatabaseWithoutABoardRegisterIsReportedAndTheProcedureStillRuns)
{
    InstallForms();
    Run(Forms(), "DELETE FROM AddressMap WHERE Name = 'COM_VerPO_BootLoad'");
    const auto info = Device();
    info->CreateChekComInDev();
    ASSERT_NE(info->ComCheckInDev, nullptr);
    TBoardErrors errors;
    EXPECT_EQ(Check(*info->ComCheckInDev), 1);
    EXPECT_EQ(errors.Messages, QStringList({"Reg not found: 'COM_VerPO_BootLoad'"}));
    EXPECT_EQ(info->ComCheckInDev->Version(), "1.23");
    EXPECT_EQ(info->ComCheckInDev->SerialNumber(), "0.23.42.1");
}
