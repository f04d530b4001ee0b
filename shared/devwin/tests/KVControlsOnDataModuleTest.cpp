/*
 * Takes one page of register controls through a whole cycle against an emulated device. The client
 * gets and stores register bytes through two callbacks on the model database, the data module's
 * fill and letter serve the five bound controls, and two counters tell when a read or a write has
 * finished. An edited value must show on screen, land in the data folder's copy and come back with
 * the next read.
 */
#include "ExtCtrls.h"
#include "KVLibFolderFixture.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A page of register controls needs the service object on a program folder of its own.
class ControlsOnDataModule : public KVLibFolderFixture
{
};

// Takes the fill and the letter from the same data module, so that the control's description and
// its value concern one register set. The object name is the register name in lower case:
// NUM_RANGE gives num_range.
template <class T> T* Bound(TPanel& Form, Tdm& DM, const QString& RegName, int Top)
{
    auto* c = new T(&Form);
    c->SetParent(&Form);
    c->setObjectName(RegName.toLower());
    c->SetLeft(200);
    c->SetTop(Top);
    c->SetRegName(RegName);
    c->SetMBRegsAutoFill(DM.DBAutoFill);
    c->SetMBLetterAutoFill(DM.DBLetter);
    return c;
}

} // namespace

// A page of register controls on a data module in emulation: read, edit, write back, read again.
TEST_F(ControlsOnDataModule, ReadEditWriteAndReadAgain)
{
    TFDConnection con;
    con.SetDriverName("SQLite");
    con.Params().SetValue("Database", Model());
    con.Params().SetValue("OpenMode", "ReadWrite");
    con.Open();
    // The column name is fetched once and captured by reference in both callbacks, together with
    // the connection, so these locals have to live as long as the client may call back.
    const QString col = KVLib->GetEmulColName(&con).EmulDataColName;
    TMBClient client;
    client.SetConnection(KVLib->EmulConnection());
    client.OnGetEmulData = [&](TMBReg* Reg, TBytes& Bytes) { KVLib->GetEmulData(Reg, Bytes, col, &con); };
    client.OnSetEmulData = [&](TMBReg* Reg, TBytes& Bytes) { KVLib->SetEmulData(Reg, Bytes, col, &con); };
    TMBTypeInfo types;
    Tdm dm;
    dm.Init(&client, &types, &con);
    int reads = 0, writes = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };
    dm.DBLetter->OnWriteAllRegs = [&](TMBLetter*) { ++writes; };

    TPanel form;
    form.SetBounds(0, 0, 420, 220);
    form.SetColor(clBtnFace);
    auto* spin = Bound<TKVSpinEdit>(form, dm, "NUM_RANGE", 10);
    auto* label = Bound<TKVRegLable>(form, dm, "NUM_STEP", 45);
    auto* combo = Bound<TKVComboBox>(form, dm, "LIST_MODE", 75);
    auto* lamp = Bound<TKVRegDI>(form, dm, "BF_A", 110);
    auto* edit = Bound<TKVEdit>(form, dm, "INFO_DEVNAME", 140);
    label->SetShowRegStrValue(true);
    form.show();

    // The fixture has set Russian; English must be in force before FillRegs for the list text to
    // read Off. The fixture's TearDown restores the saved language.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    dm.DBAutoFill->FillRegs();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 3000));
    EXPECT_EQ(spin->Value(), 500);
    EXPECT_EQ(label->Caption(), "2.5");
    EXPECT_EQ(combo->Text(), "Off");
    EXPECT_TRUE(lamp->IOEnable());
    EXPECT_EQ(edit->Text(), "KV61-TEST");
    EXPECT_FALSE(TKVControlsLib::ChekValToSave(&form));

    spin->SetValue(600);
    // Bold marks an edit the device has not confirmed yet; it is gone after the second read below.
    EXPECT_TRUE(spin->Font()->Style().testFlag(fsBold));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    form.grab().save(VORNA_BUILD_DIR "/artefacts/register-controls.png");

    TKVControlsLib::WriteToDevAllKVControls(&form);
    ASSERT_TRUE(SpinUntil([&] { return writes == 1; }, 3000));
    const QString copy = TKVPaths::DataDir() + "DevMap/TestModel.db";
    // 600 is 0258 in hex and belongs in the copy, while the source model still holds 01F4, the 500
    // of the first read.
    EXPECT_EQ(EmulData(copy, "NUM_RANGE"), QByteArray::fromHex("0258"));
    EXPECT_EQ(EmulData(Model(), "NUM_RANGE"), QByteArray::fromHex("01F4"));

    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return reads == 2; }, 3000));
    EXPECT_EQ(spin->Value(), 600);
    EXPECT_FALSE(spin->Font()->Style().testFlag(fsBold));
}
