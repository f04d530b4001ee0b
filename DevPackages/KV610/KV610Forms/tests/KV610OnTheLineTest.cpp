// The test model's device object talking to the relay simulator over a pseudo-terminal line at slave 5:
// identity, the processor version written and read back, the settings watcher's polling, the window's
// message and exception replies.
#include "KV610Model.h"

#include "KV610/KV610Forms/Units/uChekUstUpdate.h"
#include "KV610Test.h"
#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "uKVMessages.h"
#include "uMBErrorForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

namespace {

class TWindowSink : public QObject
{
public:
    int Received = 0;
    bool event(QEvent* e) override
    {
        if (int(e->type()) == WM_UPDATE_USER_INFO) ++Received;
        return QObject::event(e);
    }
};

class KV610OnTheLine : public KV610Model
{
protected:
    virtual QStringList Faults() const { return {}; }

    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, Faults());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();

        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    void TearDown() override
    {
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    bool Await(const std::function<void()>& Start)
    {
        int reads = 0;
        const TNotifyEvent counter([&reads](QObject*) { ++reads; });
        fInfo->SetOnAdditionalRegResive(counter);
        Start();
        const bool done = ProcessEventsUntil([&] { return reads > 0; }, 10000);
        fInfo->OnLetterReadAllRegs.removeAll(counter);
        return done;
    }
    // How many requests of these bytes the simulator logged.
    int Sent(const char* Hex) const
    {
        return int(fLine.RelaySimLog().join('\n').count(QStringLiteral(" %1 fault").arg(QLatin1String(Hex))));
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

// The simulator answers every request of function 0x43 with exception 2.
class KV610OnTheLineWith43Exceptions : public KV610OnTheLine
{
protected:
    QStringList Faults() const override { return {"--exception", "2", "--fault-functions", "0x43"}; }
};

} // namespace

TEST_F(KV610OnTheLine, IdentityProcessorVersionAndTheWatchersPolling)
{
    ASSERT_FALSE(fInfo->IsEmul());
    ASSERT_TRUE(Await([&] { fInfo->GetAdditionalReg(); }));
    EXPECT_EQ(fInfo->Spec(), "12341100");
    EXPECT_EQ(fInfo->Serial(), "123456");
    EXPECT_EQ(fInfo->SubStation(), "ПС Северная");
    EXPECT_EQ(fInfo->Fider(), "Фидер 12");

    ASSERT_TRUE(Await([&] { fInfo->SetVerCPU(0x0102); }));
    EXPECT_EQ(Sent("05 10 00 0e 00 01 02 01 02 15 ef"), 1) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Sent("05 03 00 0e 00 01 e4 4d"), 1);
    ASSERT_TRUE(Await([&] { fInfo->GetPoVersion(); }));
    EXPECT_EQ(fInfo->POVer.CPU_AsString(), "2.58");

    // The watcher asks for the settings counter once an interval.
    fInfo->ChekUstUpdate->SetInterval(50);
    fInfo->ChekUstUpdate->SetEnabel(true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 03 00 12 00 01 25 8b") >= 3; }, 10000));
    fInfo->ChekUstUpdate->SetEnabel(false);

    // Over a line the window hears of new user information once; a closed one hears nothing.
    auto window = std::make_unique<TWindowSink>();
    fInfo->SetDevRootCtl(window.get());
    fInfo->UpdateUserInfo();
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Received > 0; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Received, 1);
    window.reset();
    fInfo->UpdateUserInfo();
    QCoreApplication::processEvents();
}

TEST_F(KV610OnTheLineWith43Exceptions, OnlyTheOptionalReadsExceptionIsNoDeviceError)
{
    int errors = 0;
    fInfo->OnMBConError = TNotifyEvent([&errors](QObject*) { ++errors; });
    fInfo->ChekUstUpdate->SetEnabel(true);
    int replies = 0;
    fInfo->Client->OnReadList.Add(this, [&](TMBClient*, TServerReply, std::uint8_t Func, std::uint32_t,
                                            const TBytes&, TLetterOwner) { replies += Func == 0x43; });
    const int owner = 0;

    fInfo->Client->Read(0x43, 40, 2, &owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return replies > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fInfo->ChekUstUpdate->Enabel());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(frmMBError(), nullptr);

    fInfo->Client->Read(0x43, 8, 2, &owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return replies > 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fInfo->ChekUstUpdate->Enabel());
    EXPECT_EQ(errors, 1);
    EXPECT_NE(frmMBError(), nullptr);
    fInfo->Client->OnReadList.Remove(this);
}
