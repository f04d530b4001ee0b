#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include "StdCtrlsExt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool WaitFor(const std::function<bool()>& Done, int TimeoutMs = 2000)
{
    QElapsedTimer T;
    T.start();
    while (!Done()) {
        if (T.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray Blob(const QString& File, const QString& Name)
{
    TFDConnection C;
    C.SetDriverName("SQLite");
    C.Params().SetValue("Database", File);
    C.Params().SetValue("OpenMode", "ReadWrite");
    C.Open();
    return C.ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}).toByteArray();
}

// The service object started on the built ProgSet.db in a program folder of its own, which also holds the
// test model database under DevMap/; the data folder is empty and private.
class RoutinesOnKVLib : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), Prog.filePath("ProgSet.db")));
        QDir().mkpath(Prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Model()));
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
    }
    void TearDown() override
    {
        delete frmMBError();
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QString Model() const { return Prog.filePath("DevMap/TestModel.db"); }

    QTemporaryDir Prog;
    QTemporaryDir Data;
    QByteArray OldXdg;
};

} // namespace

// The exception-reply texts come from the program's own language table.
TEST_F(RoutinesOnKVLib, ExceptionRepliesInTheModbusErrorWindow)
{
    KVLib->OnMBClientExeptionAnswer(nullptr, srExceptionReply, 3, 0x100);
    KVLib->OnMBClientExeptionAnswer(nullptr, srExceptionReply, 0x67, 0);
    ASSERT_NE(frmMBError(), nullptr);
    TStrings* Lines = frmMBError()->mm->Lines();
    ASSERT_EQ(Lines->Count(), 2);
    EXPECT_EQ(Lines->Strings(0), "Ошибочный ответ. Команда: $03 Адрес регистра: $0100");
    EXPECT_EQ(Lines->Strings(1), "Устройство отклонило команду");
}

// A device in emulation: the client's emulation data are the model's RegData, read from the installed file
// and written into its copy in the data folder.
TEST_F(RoutinesOnKVLib, EmulatedDeviceReadsAndWritesTheModel)
{
    TFDConnection Con;
    Con.SetDriverName("SQLite");
    Con.Params().SetValue("Database", Model());
    Con.Params().SetValue("OpenMode", "ReadWrite");
    Con.Open();
    const QString Col = KVLib->GetEmulColName(&Con).EmulDataColName;

    TMBClient Client;
    Client.SetConnection(KVLib->EmulConnection());
    Client.OnGetEmulData = [&](TMBReg* Reg, TBytes& Data) { KVLib->GetEmulData(Reg, Data, Col, &Con); };
    Client.OnSetEmulData = [&](TMBReg* Reg, TBytes& Data) { KVLib->SetEmulData(Reg, Data, Col, &Con); };
    TMBLetter Group;
    Group.SetClient(&Client);
    int ReadAll = 0, WriteAll = 0;
    Group.OnReadAllRegs = [&](TMBLetter*) { ++ReadAll; };
    Group.OnWriteAllRegs = [&](TMBLetter*) { ++WriteAll; };
    TMBReg* Ident = Group.Regs()->Add();
    Ident->SetName("INFO_DEVNAME");
    Ident->SetAdress(0);
    Ident->SetBytesInOneReg(2);
    Ident->SetCount(8);
    TMBReg* Step = Group.Regs()->Add();
    Step->SetName("NUM_STEP");
    Step->SetAdress(9);
    Step->SetMBFuncWrite(16);
    Step->SetBytesInOneReg(2);
    Step->SetCount(1);

    Group.ReadAllRegs();
    ASSERT_TRUE(WaitFor([&] { return ReadAll > 0; }));
    EXPECT_EQ(Ident->DataToStr(), "KV61-TEST");

    Group.WriteReg(Step, 0, QByteArray::fromHex("7788"));
    ASSERT_TRUE(WaitFor([&] { return WriteAll > 0; }));
    const QString Copy = TKVPaths::DataDir() + "DevMap/TestModel.db";
    EXPECT_EQ(Con.Database().Path(), Copy);
    EXPECT_EQ(Blob(Copy, "NUM_STEP"), QByteArray::fromHex("7788"));
    EXPECT_EQ(Blob(Model(), "NUM_STEP"), QByteArray::fromHex("0280"));
}
