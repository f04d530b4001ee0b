#include "ExtCtrls.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uProgSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool WaitForControls(const std::function<bool()>& Done, int TimeoutMs = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!Done()) {
        if (t.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray EmulBlob(const QString& File, const QString& Name)
{
    TFDConnection c;
    c.SetDriverName("SQLite");
    c.Params().SetValue("Database", File);
    c.Params().SetValue("OpenMode", "ReadOnly");
    c.Open();
    return c.ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}).toByteArray();
}

// The service object on the built ProgSet.db in a program folder of its own, with the test model under
// DevMap/ and a private data folder.
class ControlsOnDataModule : public ::testing::Test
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
        SavedLanguage = ProgLanguage;
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
    }
    void TearDown() override
    {
        delete frmMBError();
        DestroyKVLib();
        ProgLanguage = SavedLanguage;
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QString Model() const { return Prog.filePath("DevMap/TestModel.db"); }

    QTemporaryDir Prog, Data;
    QByteArray OldXdg;
    TLangInfo SavedLanguage;
};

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

    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    dm.DBAutoFill->FillRegs();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(WaitForControls([&] { return reads == 1; }));
    EXPECT_EQ(spin->Value(), 500);
    EXPECT_EQ(label->Caption(), "2.5");
    EXPECT_EQ(combo->Text(), "Off");
    EXPECT_TRUE(lamp->IOEnable());
    EXPECT_EQ(edit->Text(), "KV61-TEST");
    EXPECT_FALSE(TKVControlsLib::ChekValToSave(&form));

    spin->SetValue(600);
    EXPECT_TRUE(spin->Font()->Style().testFlag(fsBold));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    form.grab().save(VORNA_BUILD_DIR "/artefacts/register-controls.png");

    TKVControlsLib::WriteToDevAllKVControls(&form);
    ASSERT_TRUE(WaitForControls([&] { return writes == 1; }));
    const QString copy = TKVPaths::DataDir() + "DevMap/TestModel.db";
    EXPECT_EQ(EmulBlob(copy, "NUM_RANGE"), QByteArray::fromHex("0258"));
    EXPECT_EQ(EmulBlob(Model(), "NUM_RANGE"), QByteArray::fromHex("01F4"));

    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(WaitForControls([&] { return reads == 2; }));
    EXPECT_EQ(spin->Value(), 600);
    EXPECT_FALSE(spin->Font()->Style().testFlag(fsBold));
}
