// The root information on a serial line to the relay simulator at slave 5 over the tests' copies of the
// model and forms databases: the settings-change question when another master changes the relay's
// settings, none after its own write, and the communication module's versions.

#include "RK5RootInfoFixture.h"

#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV61RK5_ChekUstUpdate.h"
#include "uKV61RK5_ComCheck.h"
#include "uMBErrorForm.h"

#include <QTemporaryDir>

namespace {

class KV61RK5RootInfoOnTheLine : public RK5RootInfoProgram
{
protected:
    void SetUp() override
    {
        RK5RootInfoProgram::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // check for it before going on.
        if (HasFatalFailure()) return;
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const QString model = fSim.filePath("KV61_RK5.db");
        const QString forms = fSim.filePath("KV610Forms.db");
        // The simulator gets its own files in a temporary directory, apart from those the program
        // opens.
        ASSERT_TRUE(QFile::copy(Model(), model));
        ASSERT_TRUE(QFile::copy(ProgFile("KV610Forms.db"), forms));
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model, forms}, {}, fSim.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        // The line must be started first, because the path of the master's end is taken from it.
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        StartPackage();
        fRoot = MakeRoot<TTestRootInfoRK5Boards>(false);
        fRoot->Client->Connection()->SetRTU(&fRtu);
    }
    // Tears down from the user to the used: the root object, whose client talks through the port,
    // then the port, then the simulator behind it.
    void TearDown() override
    {
        delete frmMBError();
        fRoot.reset();
        fRtu.Close();
        fLine.Stop();
        // The list is searched for entries equal to the whole text, which begins at the function
        // code, without the slave address; hex 33 is register 51.
        RK5RootInfoProgram::TearDown();
    }
    // Polls of the settings counter (function 3 at 51, one register) the simulator has seen.
    int Polls() const { return int(fLine.RelaySimRequests(true).count(QStringLiteral("03 00 33 00 01"))); }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    // Declared after the connection, so that even without TearDown it would be destroyed before
    // the port it uses.
    std::unique_ptr<TTestRootInfoRK5Boards> fRoot;
};

} // namespace

TEST_F(KV61RK5RootInfoOnTheLine, AnotherMastersSettingsChangeIsAskedAboutOnceAndOwnWritesNever)
{
    ASSERT_FALSE(fRoot->IsEmul());
    TScopedRecordingMessageBoxes boxes;
    // More answers than the single question expected, so the count below is what proves there was
    // no second one.
    boxes.Answer({IDNO, IDNO, IDNO});
    TChekUstUpdateRK5& watcher = *fRoot->ChekUstUpdate;
    watcher.SetInterval(200);
    watcher.SetEnabel(true);
    // Waits until the watcher has read the starting value 4, so that the write of 5 is a change
    // from a known value.
    ASSERT_TRUE(SpinUntilRK5([&] { return watcher.Counter().ChangeFlag() == 4; }, 10000))
        << fLine.RelaySimLog().join('\n').toStdString();

    // A second master on the same line changes the counter.
    TMBClient other;
    // Shares the port but is a separate client, which is what makes its write foreign to the
    // watcher.
    other.Connection()->SetRTU(&fRtu);
    other.SetAdres(5);
    Tdm dm;
    dm.Init(&other, KV61RK5_ModBusMap->ti, KV61RK5_ModBusMap->DBCon);
    dm.DBAutoFill->RegNameList()->Add("INFO_UstInfo");
    dm.DBAutoFill->FillRegs();
    // The low byte comes first: 05 00 is read back as 5.
    dm.DBLetter->WriteRegByName("INFO_UstInfo", 0, QByteArray::fromHex("0500"));
    ASSERT_TRUE(SpinUntilRK5([&] { return !boxes.Requests().empty(); }, 10000));
    // Three further polls give a repeated question time to appear; if the count is 12 here, the
    // wait ends at 15.
    const int after = Polls();
    ASSERT_TRUE(SpinUntilRK5([&] { return Polls() >= after + 3; }, 10000));
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Buttons(), MB_YESNO);
    EXPECT_EQ(watcher.Counter().ChangeFlag(), 5);

    // The object's own client writes the counter: no question.
    watcher.DM->DBLetter->WriteRegByName("INFO_UstInfo", 0, QByteArray::fromHex("0600"));
    // The watcher must first see the 6, then poll twice more, before an unchanged question count
    // means anything.
    ASSERT_TRUE(SpinUntilRK5([&] { return watcher.Counter().ChangeFlag() == 6; }, 10000));
    const int own = Polls();
    ASSERT_TRUE(SpinUntilRK5([&] { return Polls() >= own + 2; }, 10000));
    EXPECT_EQ(boxes.Requests().size(), 1u);
    // Stopped while the message recorder still exists, so no later poll can raise a real box.
    watcher.SetEnabel(false);
}

TEST_F(KV61RK5RootInfoOnTheLine, TheCommunicationModulesVersionsComeFromTheRelay)
{
    TdmComCheckRK5 check;
    check.Init(fRoot->Client, DB_KV61RK5Forms->ti, DB_KV61RK5Forms->DBCon, "2143221x");
    ASSERT_EQ(check.DezUdivuInDev(), cpidYes);
    int calls = 0;
    // The answer arrives later through the callback, so the test spins until it has run and then
    // checks that it ran exactly once.
    check.SendRequest([&calls](TdmComCheck*) { ++calls; });
    ASSERT_TRUE(SpinUntilRK5([&] { return calls > 0; }, 10000)) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(check.Version(), "1.20");
    EXPECT_EQ(check.SerialNumber(), "1.2.3.4");
    EXPECT_EQ(check.VerPOBootLoad(), "-");
    // Function 3 from hex 48 for six registers, so one request covers registers 72 to 77.
    EXPECT_TRUE(fLine.RelaySimRequests(true).contains("03 00 48 00 06"))
        << fLine.RelaySimRequests(true).join('\n').toStdString();
}
