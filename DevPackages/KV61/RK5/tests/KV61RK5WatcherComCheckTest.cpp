// The settings-change watcher and the communication-module check of the root information, on an emulated
// client over the data folder's copies of the model and forms databases.

#include "RK5RootInfoFixture.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TMBClient.h"
#include "uDM.h"
#include "uKV61RK5_ChekUstUpdate.h"
#include "uKV61RK5_ComCheck.h"

namespace {

class KV61RK5Watcher : public RK5RootInfoProgram
{
protected:
    // One completed poll of the watcher whose register holds Hex.
    static void Poll(TChekUstUpdate& Watcher, const char* Hex)
    {
        TMBLetter* letter = Watcher.DM->DBLetter;
        TMBReg* reg = letter->Regs()->GetItemByName(Watcher.RegName);
        ASSERT_NE(reg, nullptr);
        reg->SetDataAr(QByteArray::fromHex(Hex));
        letter->OnReadAllRegs(letter);
    }
};

class KV61RK5ComCheck : public RK5RootInfoProgram
{
protected:
    std::unique_ptr<TdmComCheckRK5> MakeCheck(TKV61RK5_RootInfo& Root, const QString& Spec)
    {
        auto check = std::make_unique<TdmComCheckRK5>();
        check->Init(Root.Client, DB_KV61RK5Forms->ti, DB_KV61RK5Forms->DBCon, Spec);
        return check;
    }
    // SendRequest and the number of times its procedure ran.
    static int Request(TdmComCheck& Check)
    {
        int calls = 0;
        Check.SendRequest([&calls](TdmComCheck*) { ++calls; });
        SpinUntilRK5([&] { return calls > 0; });
        QCoreApplication::processEvents();
        return calls;
    }
};

// Collects what reaches the application's exception guard.
struct TGuardedErrors
{
    TGuardedErrors()
    {
        previous = SetApplicationExceptionHandler([this](const Exception& e) { Messages << e.Message(); });
    }
    ~TGuardedErrors() { SetApplicationExceptionHandler(previous); }
    QStringList Messages;
    TExceptionHandler previous;
};

} // namespace

TEST_F(KV61RK5Watcher, ReportsOnlyChangesThisProgramDidNotMake)
{
    StartPackage();
    const auto root = MakeRoot();
    TChekUstUpdateRK5& watcher = *root->ChekUstUpdate;
    int changes = 0;
    watcher.OnUstChange = TNotifyEvent([&](QObject* Sender) {
        EXPECT_EQ(Sender, &watcher);
        ++changes;
    });
    const struct
    {
        const char* Data;
        int Changes;
    } polls[] = {{"0400", 0}, {"0500", 1}, {"0500", 1}, {"0401", 2}};
    for (const auto& p : polls) {
        Poll(watcher, p.Data);
        EXPECT_EQ(changes, p.Changes) << p.Data;
    }

    // After a write of the watcher's client two polls are skipped and the third is the new reference.
    watcher.OnWrite(root->Client, srNormalReply, 16, 0, {}, nullptr);
    for (const char* data : {"0600", "0700", "0800", "0800"})
        Poll(watcher, data);
    EXPECT_EQ(changes, 2);
    Poll(watcher, "0900");
    EXPECT_EQ(changes, 3);

    // A letter without the register changes nothing.
    TMBLetter other;
    watcher.DM->DBLetter->OnReadAllRegs(&other);
    Poll(watcher, "0900");
    EXPECT_EQ(changes, 3);
}

TEST_F(KV61RK5Watcher, ItsTimerPollsTheRelayAndAWriteOfItsClientIsNoChange)
{
    StartPackage();
    const auto root = MakeRoot<TTestRootInfoRK5Boards>();
    TChekUstUpdateRK5& watcher = *root->ChekUstUpdate;
    int changes = 0;
    watcher.OnUstChange = TNotifyEvent([&](QObject*) { ++changes; });
    watcher.SetInterval(30);
    watcher.SetEnabel(true);
    ASSERT_TRUE(SpinUntilRK5([&] { return watcher.Counter().ChangeFlag() == 4; }));

    // The watcher hears the write before this listener, added after it, does.
    int flagAtWrite = 0;
    root->Client->OnWriteList.Add(this, [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&,
                                            TLetterOwner) { flagAtWrite = watcher.Counter().ChangeFlag(); });
    ASSERT_TRUE(Await(*root, [&] { root->SetVerCPU(0x0207); }));
    root->Client->OnWriteList.Remove(this);
    EXPECT_EQ(flagAtWrite, -3);
    ASSERT_TRUE(SpinUntilRK5([&] { return watcher.Counter().ChangeFlag() == 4; }));
    EXPECT_EQ(changes, 0);

    watcher.SetEnabel(false);
    EXPECT_FALSE(watcher.Enabel());
    watcher.BlockEnableChange = true;
    watcher.SetEnabel(true);
    EXPECT_FALSE(watcher.Enabel());
    watcher.BlockEnableChange = false;
    watcher.SetEnabel(true);
    EXPECT_TRUE(watcher.Enabel());
    watcher.BlockEnableChange = true;
    watcher.SetEnabel(false);
    EXPECT_TRUE(watcher.Enabel());
}

TEST_F(KV61RK5ComCheck, TheTypeCodeTellsWhetherAModuleIsFittedAndWhatItSpeaks)
{
    StartPackage();
    const auto root = MakeRoot();
    const TSetDezUdivuSupportProtocol withoutGoose = cpspModBusRTU | cpsp103 | cpsp104;
    struct TCase
    {
        const char* Spec;
        TDezUdivuInDev InDev;
        TSetDezUdivuSupportProtocol Protocols;
    } cases[] = {
        {"2143221x", cpidYes, withoutGoose},
        {"2143231x", cpidYes, withoutGoose | cpspGoose},
        {"2143321", cpidYes, withoutGoose},
        {"2143111x", cpidNo, {}},
        {"2143121x", cpidUnknown, {}},
        {"214311", cpidUnknown, {}},
        {"", cpidUnknown, {}},
    };
    for (const TCase& c : cases) {
        const auto check = MakeCheck(*root, c.Spec);
        EXPECT_EQ(check->DezUdivuInDev(), c.InDev) << c.Spec;
        EXPECT_EQ(check->SupportProtocol(), c.Protocols) << c.Spec;
        EXPECT_EQ(check->Version(), "-");
    }

    // Without a module the procedure runs at once and nothing is asked.
    const auto none = MakeCheck(*root, "214311");
    int calls = 0;
    none->SendRequest([&calls](TdmComCheck*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root->Client->CountPendingTransactions(), 0);

    EXPECT_THROW(MakeCheck(*root, "2143A11"), Exception);
}

TEST_F(KV61RK5ComCheck, TheModulesVersionsAreReadThroughTheDevicesClient)
{
    StartPackage();
    const auto root = MakeRoot();
    const auto check = MakeCheck(*root, "2143221x");
    EXPECT_EQ(Request(*check), 1);
    EXPECT_EQ(check->Version(), "1.20");
    EXPECT_EQ(check->SerialNumber(), "1.2.3.4");
    EXPECT_EQ(check->VerPOBootLoad(), "-");

    // An erased serial number shows no value.
    check->DBLetter->Regs()->GetItemByName("COM_SerialNumber")->SetDataAr(QByteArray::fromHex("FFFFFFFF"));
    check->DBLetter->OnReadAllRegs(check->DBLetter);
    EXPECT_EQ(check->SerialNumber(), "-");

    // The root information makes its check once, on its own type code.
    root->CreateChekComInDev();
    const QPointer<TdmComCheckRK5> made = root->ComCheckInDev;
    ASSERT_NE(made, nullptr);
    root->CreateChekComInDev();
    EXPECT_EQ(root->ComCheckInDev, made);
    EXPECT_EQ(made->DezUdivuInDev(), cpidUnknown); // the group's type code is not read yet
}

TEST_F(KV61RK5ComCheck, AMissingModuleRegisterIsReportedInTheModelsWordsAndTheCallerStillRuns)
{
    Run(ProgFile("KV610Forms.db"), "DELETE FROM AddressMap WHERE Name = 'COM_Ver'");
    StartPackage("En");
    const auto root = MakeRoot();
    const auto check = MakeCheck(*root, "2143221x");
    TGuardedErrors errors;
    EXPECT_EQ(Request(*check), 1);
    EXPECT_EQ(errors.Messages, QStringList({"No communication module version register"}));
    EXPECT_EQ(check->Version(), "-");
}
