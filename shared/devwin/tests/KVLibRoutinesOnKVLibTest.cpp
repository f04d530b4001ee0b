#include "KVLibFolderFixture.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"

#include "StdCtrlsExt.h"

#include <gtest/gtest.h>

namespace {

// The service routines need the service object on a program folder of its own.
class RoutinesOnKVLib : public KVLibFolderFixture
{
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
    ASSERT_TRUE(SpinUntil([&] { return ReadAll > 0; }, 2000));
    EXPECT_EQ(Ident->DataToStr(), "KV61-TEST");

    Group.WriteReg(Step, 0, QByteArray::fromHex("7788"));
    ASSERT_TRUE(SpinUntil([&] { return WriteAll > 0; }, 2000));
    const QString Copy = TKVPaths::DataDir() + "DevMap/TestModel.db";
    EXPECT_EQ(Con.Database().Path(), Copy);
    EXPECT_EQ(EmulData(Copy, "NUM_STEP"), QByteArray::fromHex("7788"));
    EXPECT_EQ(EmulData(Model(), "NUM_STEP"), QByteArray::fromHex("0280"));
}
