// The test model's device object talking to the relay simulator over a pseudo-terminal line at slave 5:
// identity, the processor version written and read back, the settings watcher's polling, the window's
// message and exception replies.
#include "KV610Model.h"

#include "KV610/KV610Forms/IEC/uComComands.h"
#include "udmComCheck.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610/KV610Forms/IEC/ufrmBinFileToDev.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParser.h"
#include "ScdWindow.h"
#include "TestImages.h"
#include "FileDialogs.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uChekUstUpdate.h"
#include "KV610Test.h"
#include "ModalDriver.h"
#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "uKVMessages.h"
#include "uMBErrorForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QEvent>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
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
    virtual QJsonObject Scenario() const { return {}; }
    // Run on the simulator's copy of the model before it starts.
    virtual QString ModelPatch() const { return {}; }
    // A patch file applied to the program's and the simulator's copies of the model.
    virtual QString PatchFile() const { return {}; }

    void SetUp() override
    {
        KV610Model::SetUp();
        if (!PatchFile().isEmpty()) ApplyPatch(Model(), PatchFile());
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        if (!ModelPatch().isEmpty()) Run(copy, ModelPatch());
        if (!PatchFile().isEmpty()) ApplyPatch(copy, PatchFile());
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, Scenario(), fSim.path(), Faults());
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

// A relay of the family with a communication board (type code "12222300") whose memory holds the
// board's versions and serial and an empty 103/104 table.
class KV610BoardOnTheLine : public KV610OnTheLine
{
protected:
    QStringList Faults() const override { return {"--family", "KV610"}; }
    QJsonObject Scenario() const override
    {
        return QJsonObject{{"memory", QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                                                  {"0x520000", QString(QByteArray(1280, 0).toHex())}}}};
    }
    QString ModelPatch() const override
    {
        return QStringLiteral("UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
    }
    void SetUp() override
    {
        KV610OnTheLine::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([&] { fInfo->GetAdditionalReg(); }));
        ASSERT_EQ(fInfo->Spec(), "12222300");
    }
    // Waits until no wait window is left.
    static bool WaitWindowGone() { return ProcessEventsUntil([] { return frmIECWaitForm.isNull(); }, 10000); }
};

// The same relay with the test model's three channels tagged for 103/104.
class KV610Board103OnTheLine : public KV610BoardOnTheLine
{
protected:
    QString PatchFile() const override { return QStringLiteral("Board103.sql"); }
    // The PDUs of the requests sent since the count Since.
    QStringList PdusSince(int Since) const { return fLine.RelaySimRequests(true).mid(Since); }
    bool AwaitRequests(int Count) const
    {
        return ProcessEventsUntil([&] { return int(fLine.RelaySimRequests().size()) >= Count; }, 5000);
    }
};

// The board does not answer its commands.
class KV610BoardOnTheLineDropping : public KV610BoardOnTheLine
{
protected:
    QStringList Faults() const override
    {
        return {"--family", "KV610", "--drop", "--fault-functions", "0x68"};
    }
};

} // namespace

TEST_F(KV610BoardOnTheLine, TheBoardIsReadWithOneRequestOfItsMemory)
{
    fInfo->CreateChekComInDev();
    TdmComCheck* check = fInfo->ComCheckInDev;
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->DezUdivuInDev(), cpidYes);
    int calls = 0;
    check->SendRequest([&calls](TdmComCheck*) { ++calls; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls > 0; }, 10000)) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Sent("05 43 50 00 00 08 55 47"), 1) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(check->Version(), "1.23");
    EXPECT_EQ(check->SerialNumber(), "0.23.42.1");
    EXPECT_EQ(check->VerPOBootLoad(), "1.01");
}

// Each board command is one request; during its wait the line tries once more at most and the client
// reports no missing answer; afterwards both are as they were.
TEST_F(KV610BoardOnTheLine, BoardCommandsSendOneRequestAndRestoreTheLineAfterTheirWait)
{
    fRtu.SetMaxRetries(3);
    int noneAnswers = 0;
    fInfo->Client->OnNoneAnswer = [&noneAnswers](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {
        ++noneAnswers;
    };
    struct TCase
    {
        const char* Name;
        void (*Command)(TMBClient*, QObject*, const TComComands::TProc&);
        const char* Frame;
        int PlannedMs;
    };
    const TCase cases[] = {
        {"Reload", &TComComands::Reload, "05 68 33 11 55 c8", 1500},
        {"ComDefaultSettings", &TComComands::ComDefaultSettings, "05 68 33 12 15 c9", 2100},
        {"EraseGooseTable", &TComComands::EraseGooseTable, "05 68 33 02 14 05", 500},
        {"EraseGooseLog", &TComComands::EraseGooseLog, "05 68 33 0d 54 01", 500},
    };
    QWidget owner;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int done = 0;
        c.Command(fInfo->Client, &owner, [&done] { ++done; });
        ASSERT_NE(frmIECWaitForm, nullptr);
        EXPECT_EQ(frmIECWaitForm->PlannedMs(), c.PlannedMs);
        EXPECT_EQ(fRtu.MaxRetries(), 1);
        EXPECT_FALSE(fInfo->Client->OnNoneAnswer);
        ASSERT_TRUE(WaitWindowGone());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Sent(c.Frame), 1) << fLine.RelaySimLog().join('\n').toStdString();
        EXPECT_EQ(fRtu.MaxRetries(), 3);
        ASSERT_TRUE(fInfo->Client->OnNoneAnswer);
    }
    EXPECT_EQ(noneAnswers, 0);

    // A second command during the wait takes the window over; the line is given back once, after it.
    int first = 0, second = 0;
    TComComands::Reload(fInfo->Client, &owner, [&first] { ++first; });
    QPointer<TfrmIECWaitForm> replaced = frmIECWaitForm.data();
    TComComands::EraseGooseLog(fInfo->Client, &owner, [&second] { ++second; });
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(fRtu.MaxRetries(), 1);
    ASSERT_TRUE(WaitWindowGone());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fRtu.MaxRetries(), 3);
    EXPECT_TRUE(fInfo->Client->OnNoneAnswer);

    // Slave address 0 is nobody's: nothing is sent, no window.
    fInfo->SetAdres(0);
    const int before = int(fLine.RelaySimRequests().size());
    TComComands::Reload(fInfo->Client, &owner);
    EXPECT_EQ(frmIECWaitForm, nullptr);
    ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(int(fLine.RelaySimRequests().size()), before);
}

// Freeing the owner ends the wait at once: the line and the client's report are given back, the
// completion never runs.
TEST_F(KV610BoardOnTheLine, FreeingTheOwnerDuringAWaitEndsItWithoutItsCompletion)
{
    fRtu.SetMaxRetries(3);
    const auto report = [](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {};
    fInfo->Client->OnNoneAnswer = report;
    auto* window = new QWidget;
    int done = 0;
    TComComands::Reload(fInfo->Client, window, [&done] { ++done; });
    ProcessEventsUntil([] { return false; }, 200);
    ASSERT_NE(frmIECWaitForm, nullptr);
    delete window;
    EXPECT_EQ(frmIECWaitForm, nullptr);
    EXPECT_EQ(fRtu.MaxRetries(), 3);
    EXPECT_TRUE(fInfo->Client->OnNoneAnswer);
    ProcessEventsUntil([] { return false; }, 1600);
    EXPECT_EQ(done, 0);
}

TEST_F(KV610BoardOnTheLineDropping, AnUnansweredCommandIsTriedTwiceAtMostAndNotReported)
{
    fRtu.SetMaxRetries(3);
    int noneAnswers = 0;
    fInfo->Client->OnNoneAnswer = [&noneAnswers](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {
        ++noneAnswers;
    };
    QWidget owner;
    TComComands::Reload(fInfo->Client, &owner);
    ASSERT_TRUE(WaitWindowGone());
    ProcessEventsUntil([] { return false; }, 300);
    const int sent = Sent("05 68 33 11 55 c8");
    EXPECT_GE(sent, 1);
    EXPECT_LE(sent, 2) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(noneAnswers, 0);
    EXPECT_EQ(fRtu.MaxRetries(), 3);
}

TEST_F(KV610Board103OnTheLine, TheAnalogTableNameAndFunctionTypeAreWrittenIntoTheBoard)
{
    TdmComInit_103_104 init;
    init.Init(fInfo.get());
    init.GetBinDataTbl();
    init.WriteBinDataTblToDev();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 65 52 00 00 20 03 00 00 00 00 00 00 00 03 30 01 02 e8 03 00 00 "
                                                     "05 31 00 83 80 0c 00 00 07 33 00 02 02 00 00 00 f7 d0") == 1;
                                   }, 5000))
        << fLine.RelaySimLog().join('\n').toStdString();

    init.WriteDevNameToDev();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 65 52 04 01 08 4b 56 36 31 30 2d 54 31 52 5a") == 1; }, 5000))
        << fLine.RelaySimLog().join('\n').toStdString();
    // The board keeps it: a read of the register gives it back.
    TMBReg* name = init.dmForms->DBLetter->Regs()->GetItemByName("COM_103_DevName");
    ASSERT_NE(name, nullptr);
    init.dmForms->DBLetter->ReadRegsByName({"COM_103_DevName"});
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 43 52 04 01 08 14 ae") == 1; }, 5000));
    ASSERT_TRUE(ProcessEventsUntil([&] { return name->DataAr() == QByteArray("KV610-T1"); }, 5000));

    init.SetDevName("Рел-5");
    init.WriteDevNameToDev();
    EXPECT_TRUE(ProcessEventsUntil([&] { return Sent("05 65 52 04 01 08 d0 e5 eb 2d 35 20 20 20 2d 02") == 1; }, 5000))
        << fLine.RelaySimLog().join('\n').toStdString();
    init.WriteDevFuncIdToDev();
    EXPECT_TRUE(ProcessEventsUntil([&] { return Sent("05 65 52 04 00 01 a2 7f 20") == 1; }, 5000))
        << fLine.RelaySimLog().join('\n').toStdString();
}

// A table longer than one piece goes out in pieces of at most 120 bytes at advancing addresses.
TEST_F(KV610Board103OnTheLine, ALongTableIsWrittenInPieces)
{
    for (int i = 0; i < 17; ++i)
        fMap->DBCon->ExecSQL("INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Prot_103_104_Tag) "
                             "VALUES (?, ?, 'T103_U', 'U', ?)",
                             {200 + i, 200 + i, 10 + i});
    TdmComInit_103_104 init;
    init.Init(fInfo.get());
    ASSERT_EQ(init.GetBinDataTbl()->RecordCount(), 20);
    const int before = int(fLine.RelaySimRequests().size());
    init.WriteBinDataTblToDev();
    ASSERT_TRUE(AwaitRequests(before + 2)) << fLine.RelaySimLog().join('\n').toStdString();
    ProcessEventsUntil([] { return false; }, 100);
    const QStringList pdus = PdusSince(before);
    ASSERT_EQ(pdus.size(), 2) << pdus.join('\n').toStdString();
    EXPECT_TRUE(pdus[0].startsWith("65 52 00 00 78 14 00 00 00 00 00 00 00 ")) << pdus[0].toStdString();
    EXPECT_EQ(pdus[0].split(' ').size(), 5 + 120);
    EXPECT_TRUE(pdus[1].startsWith("65 52 00 78 30 ")) << pdus[1].toStdString();
    EXPECT_EQ(pdus[1].split(' ').size(), 5 + 48);
}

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

// --- the GOOSE configuration writer ---

namespace {

// The relay with a board whose GOOSE area is empty and whose confirmation answers "Запись OK"; the line's
// receive time-out is 700 ms.
class KV610GooseWriter : public KV610BoardOnTheLine
{
protected:
    virtual QString Confirmation() const { return QStringLiteral("68 33 00 09 C7 E0 EF E8 F1 FC 20 4F 4B"); }
    QJsonObject Scenario() const override
    {
        QJsonObject scenario = KV610BoardOnTheLine::Scenario();
        QJsonObject memory = scenario.value("memory").toObject();
        memory.insert("0x510000", QString(QByteArray(1024, 0).toHex()));
        memory.insert("0x51FFC0", QString(QByteArray(64, 0).toHex()));
        scenario.insert("memory", memory);
        scenario.insert("replies", QJsonObject{{"68 33 00", Confirmation()}});
        return scenario;
    }
    void SetUp() override
    {
        KV610BoardOnTheLine::SetUp();
        if (HasFatalFailure()) return;
        fRtu.SetReceiveTimeout(700);
        // Listening before the window does: the confirmation's reply finds the time-out it was sent with.
        fInfo->Client->OnCastomTrunsaction.Add(this, [this](TModbusClient*, TModbusTransaction&, std::uint8_t Cmd) {
            if (Cmd == 0x68) fConfirmTimeout = int(fRtu.ReceiveTimeout());
        });
    }
    void TearDown() override
    {
        if (fInfo) fInfo->Client->OnCastomTrunsaction.Remove(this);
        KV610BoardOnTheLine::TearDown();
    }
    QString File(int Bytes)
    {
        QByteArray data;
        for (int i = 0; i < Bytes; ++i)
            data.append(char(i * 7 + 1));
        const QString path = fSim.filePath(QStringLiteral("goose%1.bin").arg(Bytes));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return path;
    }
    std::unique_ptr<TfrmBinFileToDev> Window()
    {
        auto w = std::make_unique<TfrmBinFileToDev>();
        w->SetInfo(fInfo.get());
        return w;
    }
    QStringList PdusSince(int Since) const { return fLine.RelaySimRequests(true).mid(Since); }
    // Waits for the memo to show something, or for the line to go quiet.
    bool Settled(const TfrmBinFileToDev& W)
    {
        return ProcessEventsUntil([&] { return !W.mm->Text().isEmpty() && fInfo->Client->CountPendingTransactions() == 0; },
                                  8000);
    }
    int fConfirmTimeout = 0;
};

class KV610GooseWriterEmptyAnswer : public KV610GooseWriter
{
    QString Confirmation() const override { return QStringLiteral("68 33 00 00"); }
};

class KV610GooseWriterOtherAnswer : public KV610GooseWriter
{
    QString Confirmation() const override { return QStringLiteral("68 33 01 02 4F 4B"); }
};

class KV610GooseWriterNoConfirmation : public KV610GooseWriter
{
    QStringList Faults() const override { return {"--family", "KV610", "--drop", "--fault-functions", "0x68"}; }
};

class KV610GooseWriterRefused : public KV610GooseWriter
{
    QStringList Faults() const override { return {"--family", "KV610", "--exception", "4", "--fault-functions", "0x65"}; }
};

} // namespace

// The binary goes out in chunks of 128 bytes at advancing addresses of the GOOSE area, all queued at once;
// after the last chunk's reply the board confirms at a 500 ms time-out and its answer is shown.
TEST_F(KV610GooseWriter, WritesTheFileInChunksThenShowsTheBoardsConfirmation)
{
    struct TCase
    {
        int Bytes;
        QStringList Heads; // the PDUs' first five bytes
    };
    const TCase cases[] = {{300, {"65 51 00 00 80", "65 51 00 80 80", "65 51 01 00 2C"}},
                           {128, {"65 51 00 00 80"}},
                           {12, {"65 51 00 00 0C"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        fConfirmTimeout = 0;
        const auto w = Window();
        EXPECT_EQ(w->Caption(), QStringLiteral("Записать бинарный файл в устройство"));
        EXPECT_EQ(w->edtFileName->Filter(), QStringLiteral("Файл с данными|*.bin"));
        EXPECT_EQ(w->edtFileName->DefaultExt(), QStringLiteral(".bin"));
        const int before = int(fLine.RelaySimRequests().size());
        w->edtFileName->SetFileName(File(c.Bytes));
        w->btnOk->Click();
        ASSERT_TRUE(Settled(*w)) << fLine.RelaySimLog().join('\n').toStdString();
        EXPECT_EQ(w->mm->Text(), QStringLiteral("Запись OK"));
        const QStringList pdus = PdusSince(before);
        ASSERT_EQ(pdus.size(), c.Heads.size() + 1) << pdus.join('\n').toStdString();
        for (int i = 0; i < c.Heads.size(); ++i)
            EXPECT_TRUE(pdus[i].startsWith(c.Heads[i] + ' ')) << pdus[i].toStdString();
        EXPECT_EQ(pdus.last(), "68 33 00");
        EXPECT_EQ(fConfirmTimeout, 500);
        EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
        // The last chunk carries the file's last bytes.
        QFile f(w->edtFileName->FileName());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        const qsizetype last = (data.size() - 1) / 128 * 128;
        EXPECT_EQ(pdus[c.Heads.size() - 1], c.Heads.last() + ' ' + QString::fromLatin1(data.mid(last).toHex(' ').toUpper()));
    }
}

// Nothing is sent for a file that does not exist or a forms database without the GOOSE register.
// A register near the end of the area wraps within it; closing the window gives the
// client back its write event.
TEST_F(KV610GooseWriter, WritesNothingWithoutAFileRegisterOrLineAndWrapsWithinTheArea)
{
    bool oldHeard = false;
    fInfo->Client->OnWrite = [&oldHeard](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&,
                                         TLetterOwner) { oldHeard = true; };
    const int before = int(fLine.RelaySimRequests().size());
    const void* key = nullptr;
    {
        const auto w = Window();
        key = w.get();
        w->edtFileName->SetFileName(fSim.filePath("missing.bin"));
        w->btnOk->Click();
        ProcessEventsUntil([] { return false; }, 300);
        EXPECT_EQ(int(fLine.RelaySimRequests().size()), before);
        // A binary handed over goes out as the window shows.
        w->BinAr = QByteArray(20, 1);
        w->Show();
        ASSERT_TRUE(Settled(*w)) << fLine.RelaySimLog().join('\n').toStdString();
        ASSERT_FALSE(PdusSince(before).isEmpty());
        EXPECT_EQ(PdusSince(before).first().left(14), "65 51 00 00 14");
    }
    EXPECT_TRUE(fInfo->Client->OnWrite);
    EXPECT_FALSE(fInfo->Client->OnCastomTrunsaction.Contains(key));
    // The event the client had before is its own again.
    ASSERT_TRUE(fInfo->Client->OnWrite);
    fInfo->Client->OnWrite(fInfo->Client, srNormalReply, 0x65, 0x510000, TBytes(), this);
    EXPECT_TRUE(oldHeard);

    Run(Forms(), "UPDATE AddressMap SET Address = 0x51FFC0 WHERE Name = 'COM_GooseInfo'");
    {
        const auto w = Window();
        const int from = int(fLine.RelaySimRequests().size());
        w->DataToDev(QByteArray(200, 2));
        ASSERT_TRUE(Settled(*w));
        const QStringList pdus = PdusSince(from);
        ASSERT_GE(pdus.size(), 2);
        EXPECT_TRUE(pdus[0].startsWith("65 51 FF C0 80 ")) << pdus[0].toStdString();
        EXPECT_TRUE(pdus[1].startsWith("65 51 00 40 48 ")) << pdus[1].toStdString();
    }
    Run(Forms(), "DELETE FROM AddressMap WHERE Name = 'COM_GooseInfo'");
    {
        const auto w = Window();
        const int from = int(fLine.RelaySimRequests().size());
        w->DataToDev(QByteArray(200, 2));
        ProcessEventsUntil([] { return false; }, 300);
        EXPECT_EQ(int(fLine.RelaySimRequests().size()), from);
        EXPECT_EQ(w->mm->Text(), "");
    }
    fInfo->Client->OnWrite = nullptr;
}

TEST_F(KV610GooseWriterEmptyAnswer, AnEmptyAnswerClearsTheMemo)
{
    const auto w = Window();
    w->mm->SetText("old");
    w->DataToDev(QByteArray(12, 0));
    ASSERT_TRUE(ProcessEventsUntil([&] { return w->mm->Text().isEmpty() && fConfirmTimeout == 500; }, 8000));
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
}

TEST_F(KV610GooseWriterOtherAnswer, AnAnswerOfAnotherCommandRestoresTheTimeOutAndShowsNothing)
{
    const auto w = Window();
    w->DataToDev(QByteArray(12, 0));
    ASSERT_TRUE(ProcessEventsUntil([&] { return fConfirmTimeout == 500; }, 8000));
    ProcessEventsUntil([] { return false; }, 100);
    EXPECT_EQ(w->mm->Text(), "");
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
}

// A lost confirmation or a refused chunk: the user is told, the line keeps its time-out.
TEST_F(KV610GooseWriterNoConfirmation, ALostConfirmationIsShownAndTheTimeOutRestored)
{
    const auto w = Window();
    w->DataToDev(QByteArray(12, 0));
    ASSERT_TRUE(Settled(*w)) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(w->mm->Text(), QStringLiteral("Запись не выполнена"));
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
}

TEST_F(KV610GooseWriterRefused, ARefusedChunkIsShownAndNoConfirmationAsked)
{
    const auto w = Window();
    const int before = int(fLine.RelaySimRequests().size());
    w->DataToDev(QByteArray(300, 0));
    ASSERT_TRUE(Settled(*w)) << fLine.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(w->mm->Text(), QStringLiteral("Запись не выполнена"));
    for (const QString& pdu : PdusSince(before))
        EXPECT_FALSE(pdu.startsWith("68")) << pdu.toStdString();
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
}

// Closed while the confirmation is under way: the line gets its time-out back at once.
TEST_F(KV610GooseWriterNoConfirmation, ClosingDuringTheConfirmationRestoresTheTimeOut)
{
    auto w = Window();
    w->DataToDev(QByteArray(12, 0));
    ASSERT_TRUE(ProcessEventsUntil([&] { return fRtu.ReceiveTimeout() == 500u; }, 8000));
    w.reset();
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
    ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 8000);
}

// Shown modally, "Закрыть" ends the window with the cancel result and writes nothing.
TEST_F(KV610GooseWriter, CloseEndsTheModalWindowWithoutWriting)
{
    auto w = Window();
    w->edtFileName->SetFileName(File(300));
    const int before = int(fLine.RelaySimRequests(true).size());
    WhenModal<TfrmBinFileToDev>([](TfrmBinFileToDev* W) { W->btnCancel->Click(); });
    EXPECT_EQ(w->ShowModal(), mrCancel);
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 0);
    EXPECT_TRUE(PdusSince(before).isEmpty());
    EXPECT_EQ(fRtu.ReceiveTimeout(), 700u);
}

// The SCD import on the relay at 5: "Записать в устройство" opens the write window without its file row
// and button, which sends the configuration in two chunks and asks the confirmation at once; the board's
// memory then holds the binary.
TEST_F(KV610GooseWriter, TheImportedConfigurationIsWrittenIntoTheBoard)
{
    TIECSCDParser parser;
    parser.Info = fInfo.get();
    const int before = int(fLine.RelaySimRequests(true).size());
    QString memo;
    bool fileRowHidden = false;
    bool buttonHidden = false;
    QImage grab;
    WhenModal<TfrmSCDParser>([&](TfrmSCDParser* W) {
        W->pgc->SetActivePage(W->tsResive);
        ScdAssign(*W->frmReceive, ScdLeaf(*W->frmReceive->tvDataSet), QStringLiteral("DI23"));
        WhenModal<TfrmBinFileToDev>([&](TfrmBinFileToDev* B) {
            fileRowHidden = B->edtFileName->isHidden();
            buttonHidden = B->btnOk->isHidden();
            Settled(*B);
            memo = B->mm->Text();
            B->btnCancel->Click();
        });
        W->btnOk->Click();
        grab = W->grab().toImage();
        W->btnCancel->Click();
    });
    parser.ParseSCDFile(QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd"));
    EXPECT_TRUE(fileRowHidden);
    EXPECT_TRUE(buttonHidden);
    EXPECT_EQ(memo, QStringLiteral("Запись OK"));
    const QStringList pdus = PdusSince(before);
    ASSERT_EQ(pdus.size(), 3) << pdus.join('\n').toStdString();
    EXPECT_TRUE(pdus[0].startsWith(QStringLiteral("65 51 00 00 80 "))) << pdus[0].toStdString();
    EXPECT_TRUE(pdus[1].startsWith(QStringLiteral("65 51 00 80 4B "))) << pdus[1].toStdString();
    EXPECT_EQ(pdus[2], QStringLiteral("68 33 00"));
    // The board keeps the configuration: its first 128 bytes read back from 0x510000.
    QByteArray back;
    const int owner = 0;
    fInfo->Client->OnReadList.Add(&owner, [&back](TMBClient*, TServerReply Reply, std::uint8_t Func, std::uint32_t,
                                                  const TBytes& Values, TLetterOwner) {
        if (Reply == srNormalReply && Func == 0x43) back = Values;
    });
    fInfo->Client->Read(0x43, 0x510000, 128, &owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !back.isEmpty(); }, 5000));
    fInfo->Client->OnReadList.Remove(&owner);
    EXPECT_EQ(back.toHex(' '), QByteArray::fromHex(pdus[0].mid(15).remove(u' ').toLatin1()).left(128).toHex(' '));
    EXPECT_TRUE(parser.findChildren<TfrmBinFileToDev*>().isEmpty());
    EXPECT_TRUE(parser.findChildren<TfrmSCDParser*>().isEmpty());
    EXPECT_TRUE(ImageNotBlank(grab));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-scd-import-pty.png")));
}
