#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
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
#include <memory>

namespace {

bool WaitOnModel(const std::function<bool()>& Done, int TimeoutMs = 3000)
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

QByteArray ModelBlob(const QString& File, const QString& Name)
{
    TFDConnection c;
    c.SetDriverName("SQLite");
    c.Params().SetValue("Database", File);
    c.Params().SetValue("OpenMode", "ReadOnly");
    c.Open();
    return c.ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}).toByteArray();
}

// Answers every message box with one answer and keeps what it was asked.
class TRecordingBoxes : public TMessageBoxService
{
public:
    int Answer = IDYES;
    QList<TMessageBoxRequest> Asked;
    int Show(const TMessageBoxRequest& r) override
    {
        Asked.append(r);
        return Answer;
    }
};

// The service object on the built ProgSet.db with the test model, and an emulated client on it.
class PagesOnModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), Prog.filePath("ProgSet.db")));
        QFile::setPermissions(Prog.filePath("ProgSet.db"),
                              QFile::permissions(Prog.filePath("ProgSet.db")) | QFileDevice::WriteOwner);
        QDir().mkpath(Prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Model()));
        SavedLanguage = ProgLanguage;
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }
    void StartLib()
    {
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
        Con.SetDriverName("SQLite");
        Con.Params().SetValue("Database", Model());
        Con.Params().SetValue("OpenMode", "ReadWrite");
        Con.Open();
        const QString col = KVLib->GetEmulColName(&Con).EmulDataColName;
        Client.SetConnection(KVLib->EmulConnection());
        Client.OnGetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) { KVLib->GetEmulData(Reg, Bytes, col, &Con); };
        Client.OnSetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) { Sent.append(Reg->Name() + "=" + QString::fromLatin1(Bytes.toHex()));
            KVLib->SetEmulData(Reg, Bytes, col, &Con); };
    }
    void TearDown() override
    {
        delete frmMBError();
        Con.Close();
        DestroyKVLib();
        ProgLanguage = SavedLanguage;
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QString Model() const { return Prog.filePath("DevMap/TestModel.db"); }
    QString DataCopy() const { return TKVPaths::DataDir() + "DevMap/TestModel.db"; }

    QTemporaryDir Prog, Data;
    QByteArray OldXdg;
    TLangInfo SavedLanguage;
    TFDConnection Con;
    TMBClient Client;
    TMBTypeInfo Types;
    QStringList Sent; // the register writes that reached the emulation, "NAME=hex"
};

// Selects the item of a register combo box that carries Value.
void SelectValue(TKVComboBox* cb, int Value)
{
    for (int i = 0; i < cb->Items()->Count(); ++i) {
        cb->SetItemIndex(i);
        if (cb->SelectedValue() == Value) return;
    }
    ADD_FAILURE() << "no item with value " << Value;
}

} // namespace

TEST_F(PagesOnModel, ControlsFromDecoratedNamesAndBitWrites)
{
    StartLib();
    Tdm dm;
    dm.Init(&Client, &Types, &Con);
    const QStringList all = {"LIST_MODE", "BF_A", "NUM_RANGE", "INFO_DEVNAME"};
    for (const QString& n : all)
        dm.DBAutoFill->RegNameList()->Add(n);
    dm.DBAutoFill->FillRegs();
    int reads = 0, writes = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };
    dm.DBLetter->OnWriteAllRegs = [&](TMBLetter*) { ++writes; };

    TPanel page;
    page.SetBounds(0, 0, 400, 300);
    const TControlArray made =
        TBasicLib::AddKVControls(&page, {"LIST_MODE", "BF_A[0,3]{Ступень @BitStr}", "UNKNOWN", "NUM_RANGE"},
                                 dm.DBAutoFill, dm.DBLetter, TNotifyEvent(), false, 5, 10, 120, 7);
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(made[0]->Name(), "cbLIST_MODE");
    EXPECT_EQ(made[1]->Name(), "cbBitBF_A0");
    EXPECT_EQ(made[2]->Name(), "cbBitBF_A3");
    EXPECT_EQ(FindOwnedComponent(&page, "sedtNUM_RANGE"), nullptr);
    int top = 5;
    for (TControl* c : made) {
        EXPECT_EQ(c->Top(), top + 7) << c->Name().toStdString();
        EXPECT_EQ(c->Left(), 400 - 120 - 10);
        top = c->Top() + c->Height();
    }
    auto* bit3 = qobject_cast<TKVComboBox*>(made[2]);
    EXPECT_TRUE(bit3->UseMask());
    EXPECT_EQ(bit3->RegCaptionMask(), "Ступень @BitStr");
    EXPECT_TRUE(bit3->ReadOnly());

    const TControlArray num = TBasicLib::AddKVControls(&page, {"NUM_RANGE", "INFO_DEVNAME"}, dm.DBAutoFill,
                                                       dm.DBLetter, TNotifyEvent(), true, 0, 10, 120, 7);
    ASSERT_EQ(num.size(), 2);
    EXPECT_EQ(num[0]->Name(), "sedtNUM_RANGE");
    EXPECT_EQ(num[1]->Name(), "edtINFO_DEVNAME");

    // BF_A holds 05: bit 0 is cleared and bit 3 set by their combo boxes, in one write.
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 1; }));
    TBasicLib::SetAccessToAllCntrl(&page, true);
    EXPECT_FALSE(bit3->ReadOnly());
    SelectValue(qobject_cast<TKVComboBox*>(made[1]), 0);
    SelectValue(bit3, 1);
    TBasicLib::WriteBinRegToDev(&page, "BF_A", TBytes(), 0);
    ASSERT_TRUE(WaitOnModel([&] { return writes == 1; }));
    EXPECT_EQ(Sent, QStringList({"BF_A=0c"}));

    // No combo box of that name: nothing is sent. A bit outside the register is skipped.
    TBasicLib::WriteBinRegToDev(&page, "BF_B", TBytes(), 0);
    bit3->SetBitNumber(9);
    QStringList reported;
    SetModbusErrorHook([&](const QString& m) { reported.append(m); });
    TBasicLib::WriteBinRegToDev(&page, "BF_A", TBytes::fromHex("05"), 0);
    SetModbusErrorHook([](const QString& m) { HandleException(Exception(m)); });
    ASSERT_TRUE(WaitOnModel([&] { return writes == 2; }));
    EXPECT_EQ(Sent, QStringList({"BF_A=0c", "BF_A=04"}));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("bit 9"));

    EXPECT_THROW(TBasicLib::WriteAllReg(nullptr, dm.DBLetter, &page), Exception);
}

TEST_F(PagesOnModel, PanelPageSavesOnlyChangesAndRefreshes)
{
    StartLib();
    TPnlFrame frame;
    frame.SetBounds(0, 0, 600, 500);
    frame.InitFrame(&Client, &Types, &Con);
    for (const QString& n : {"NUM_RANGE", "LIST_MODE"})
        frame.DBAutoFill->RegNameList()->Add(n);
    frame.DBAutoFill->FillRegs();
    const TControlArray made =
        TBasicLib::AddKVControls(frame.pnlMain, {"NUM_RANGE", "LIST_MODE"}, frame.DBAutoFill, frame.DBLetter,
                                 frame.ControlChangeEvent(), true, 0, 10, 120, 7);
    ASSERT_EQ(made.size(), 2);
    frame.show();
    EXPECT_EQ(frame.pnlMain->Left(), (600 - 425) / 2);

    int reads = 0;
    auto readHandler = frame.DBLetter->OnReadAllRegs;
    frame.DBLetter->OnReadAllRegs = [&](TMBLetter* l) {
        readHandler(l);
        ++reads;
    };
    frame.KVUpdate();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 1; }));
    EXPECT_FALSE(frame.btnSave->Enabled());
    EXPECT_FALSE(frame.IsChange());

    qobject_cast<TKVSpinEdit*>(made[0])->SetValue(700);
    EXPECT_TRUE(frame.btnSave->Enabled());
    frame.btnSave->Click();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 2; }));
    EXPECT_EQ(Sent, QStringList({"NUM_RANGE=02bc"})); // the unchanged list is not written
    EXPECT_EQ(ModelBlob(DataCopy(), "NUM_RANGE"), QByteArray::fromHex("02BC"));
    EXPECT_EQ(ModelBlob(DataCopy(), "LIST_MODE"), QByteArray::fromHex("0003"));
    EXPECT_FALSE(frame.btnSave->Enabled());
}

TEST_F(PagesOnModel, TabIndexIsKeptAndTextsComeFromTheServiceObject)
{
    StartLib();
    {
        TfrmMainPgc pc;
        pc.pgc->SetActivePage(pc.tsLog);
    }
    {
        TfrmMainPgc pc;
        bool loaded = false;
        pc.OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { loaded = true; }));
        ASSERT_TRUE(WaitOnModel([&] { return loaded; }));
        EXPECT_EQ(pc.pgc->ActivePage(), pc.tsLog);
    }

    auto boxes = std::make_unique<TRecordingBoxes>();
    TRecordingBoxes* seen = boxes.get();
    auto old = SetMessageBoxService(std::move(boxes));
    EXPECT_TRUE(TBasicLib::ConfirmDefaultUstWriteToDev());
    ASSERT_EQ(seen->Asked.size(), 1);
    EXPECT_EQ(seen->Asked[0].Caption, "Внимание");
    EXPECT_EQ(seen->Asked[0].Text, "Все уставки в устройстве будут заменены заводскими значениями. Продолжить?");
    KVLib->DBCon()->ExecSQL("INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) "
                            "VALUES ('MainProg', '-', 'MainProg', 'ReplaceDefValues', 'Заголовок|Текст', 'T|X', 'T|X')");
    seen->Answer = IDNO;
    EXPECT_FALSE(TBasicLib::ConfirmDefaultUstWriteToDev());
    ASSERT_EQ(seen->Asked.size(), 2);
    EXPECT_EQ(seen->Asked[1].Caption, "Заголовок");
    EXPECT_EQ(seen->Asked[1].Text, "Текст");
    SetMessageBoxService(std::move(old));

    DestroyKVLib();
    EXPECT_EQ(TBasicLib::LangStrValue("MainProg\\ReplaceDefValues", "def"), "def");
}
