/*
 * Runs device pages, password dialogs, the channel copy and the status queue on a copy of the test
 * model. SetUp lays out temporary program and data folders, and StartLib then creates the service
 * object and connects Client to the model; a test that needs extra registers inserts them between
 * the two. Requests are answered only while events are processed, so tests wait with WaitOnModel,
 * and Sent keeps the emulated writes in order. Modal dialogs are answered by timers, since the
 * call that opens one does not return before it closes. The service object, the language, the
 * hooks and the refresh switch are global.
 */
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "ModbusErrors.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFormDateTime.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMDIWorkArea.h"
#include "uProgSettings.h"
#include "uStatusQueue.h"
#include <QTabBar>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Processes events until Done is true or the time runs out, and tells which. Done is tested first,
// so a condition that already holds returns at once without processing an event. With a Done that
// is never true, the call just lets time pass while events run, which is how tests look for
// something that must not happen.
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

// Reads the stored bytes through a read-only connection of its own, so the result is what reached
// the file and not what Con may hold. A missing file gives an empty array, which lets a caller
// wait for a data copy that does not exist yet.
QByteArray ModelBlob(const QString& File, const QString& Name)
{
    if (!QFile::exists(File)) return {};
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
    // Points the data folder and the program folder at temporary directories and copies both
    // databases there, so writes do not reach the files of the build. This has to happen before
    // StartLib, which creates the service object on these paths.
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), Prog.filePath("ProgSet.db")));
        // QFile::copy carries the permissions over, so a read-only source would give a read-only
        // copy. Write access for the owner is added because tests change this database.
        QFile::setPermissions(Prog.filePath("ProgSet.db"),
                              QFile::permissions(Prog.filePath("ProgSet.db")) | QFileDevice::WriteOwner);
        QDir().mkpath(Prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Model()));
        SavedLanguage = ProgLanguage;
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }
    // Kept apart from SetUp so that a test can first add registers to the model. The ASSERTs here
    // leave only this function, not the test that calls it.
    void StartLib()
    {
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
        Con.SetDriverName("SQLite");
        Con.Params().SetValue("Database", Model());
        Con.Params().SetValue("OpenMode", "ReadWrite");
        Con.Open();
        // The name of the data column depends on the opened model. It is asked for once and copied
        // into both handlers, so reads and writes use the same column.
        const QString col = KVLib->GetEmulColName(&Con).EmulDataColName;
        Client.SetConnection(KVLib->EmulConnection());
        Client.OnGetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) {
            KVLib->GetEmulData(Reg, Bytes, col, &Con);
        };
        // Notes the write before passing it on, so Sent shows the order of writes as name and hex
        // bytes. The new value ends up in the data copy, while the model in the program folder
        // keeps its own.
        Client.OnSetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) {
            Sent.append(Reg->Name() + "=" + QString::fromLatin1(Bytes.toHex()));
            KVLib->SetEmulData(Reg, Bytes, col, &Con);
        };
    }
    // The model connection is closed before the service object goes. Deleting a null pointer does
    // nothing, so a test that never raised the error form can pass here too.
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

    // Members are destroyed in reverse order, so the folders, declared first, go last, after the
    // connection that has a file open in them.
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
    // The value of an item is known only while it is selected, so the loop moves the selection
    // until the value fits. Without a match the last item stays selected and the test is marked as
    // failed.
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
    // Turns the listed names into registers, so it comes after the last Add and before controls
    // are made from them.
    dm.DBAutoFill->FillRegs();
    int reads = 0, writes = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };
    dm.DBLetter->OnWriteAllRegs = [&](TMBLetter*) { ++writes; };

    TPanel page;
    page.SetBounds(0, 0, 400, 300);
    // BF_A[0,3] asks for one combo box per listed bit, which gives 1 + 2 = 3 controls. UNKNOWN is
    // not in the register list and ends the run, so NUM_RANGE behind it gets no control here
    // although it is known.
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
        // Each control starts 7 below the bottom of the one before, the first at 5 + 7 = 12. The
        // left edge is 400 - 120 - 10 = 270.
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
    // The controls were made without access and are read-only so far; this unlocks them all before
    // the choices are made.
    TBasicLib::SetAccessToAllCntrl(&page, true);
    EXPECT_FALSE(bit3->ReadOnly());
    SelectValue(qobject_cast<TKVComboBox*>(made[1]), 0);
    SelectValue(bit3, 1);
    // With empty bytes the value read before is the base: 05 is 0101, clearing bit 0 and setting
    // bit 3 gives 1100, that is 0c.
    TBasicLib::WriteBinRegToDev(&page, "BF_A", TBytes(), 0);
    ASSERT_TRUE(WaitOnModel([&] { return writes == 1; }));
    EXPECT_EQ(Sent, QStringList({"BF_A=0c"}));

    // No combo box of that name: nothing is sent. A bit outside the register is skipped.
    TBasicLib::WriteBinRegToDev(&page, "BF_B", TBytes(), 0);
    bit3->SetBitNumber(9);
    QStringList reported;
    SetModbusErrorHook([&](const QString& m) { reported.append(m); });
    // Here the base is the given 05, not the 0c written before. Bit 0 is cleared by its combo box,
    // which leaves 04, and bit 9 does not exist in the one-byte register, so it is reported and
    // left out.
    TBasicLib::WriteBinRegToDev(&page, "BF_A", TBytes::fromHex("05"), 0);
    // The hook above fills a local list and must not outlive it. The new one turns the message
    // into an exception for the common handler.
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
    // ControlChangeEvent ties the controls to the frame: an edit in one of them is what enables
    // btnSave below.
    const TControlArray made =
        TBasicLib::AddKVControls(frame.pnlMain, {"NUM_RANGE", "LIST_MODE"}, frame.DBAutoFill, frame.DBLetter,
                                 frame.ControlChangeEvent(), true, 0, 10, 120, 7);
    ASSERT_EQ(made.size(), 2);
    frame.show();
    // The main panel is centred; the integer division gives 175 / 2 = 87.
    EXPECT_EQ(frame.pnlMain->Left(), (600 - 425) / 2);

    int reads = 0;
    // The frame's own handler is kept and called first. When the counter rises, the frame has
    // already dealt with the answer, so the checks after the wait see its final state.
    auto readHandler = frame.DBLetter->OnReadAllRegs;
    frame.DBLetter->OnReadAllRegs = [&](TMBLetter* l) {
        readHandler(l);
        ++reads;
    };
    frame.KVUpdate();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 1; }));
    EXPECT_FALSE(frame.btnSave->Enabled());
    EXPECT_FALSE(frame.IsChange());

    // 700 is 02BC in hex, the value expected in the write and in the data copy.
    qobject_cast<TKVSpinEdit*>(made[0])->SetValue(700);
    EXPECT_TRUE(frame.btnSave->Enabled());
    frame.btnSave->Click();
    // Saving is followed by a new read, so waiting for the second read covers the write as well.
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
        // The tab is remembered beyond the window's life: the block ends this window, and the next
        // one has to open on the same tab.
        pc.pgc->SetActivePage(pc.tsLog);
    }
    {
        TfrmMainPgc pc;
        bool loaded = false;
        // The handler is set after construction and still gets called, because the stored tab is
        // loaded only once events run. The active page is therefore checked after the wait.
        pc.OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { loaded = true; }));
        ASSERT_TRUE(WaitOnModel([&] { return loaded; }));
        EXPECT_EQ(pc.pgc->ActivePage(), pc.tsLog);
    }

    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    {
        TfrmMainPgc pc;
        EXPECT_EQ(pc.tsMeasurements->Caption(), "Measurements and control");
        EXPECT_EQ(pc.tsInfo->Caption(), "Information");
        TfrmPassword dlg;
        EXPECT_EQ(dlg.Caption(), "Password");
        EXPECT_EQ(dlg.btnCancel->Caption(), "Cancel");
    }
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};

    auto boxes = std::make_unique<TRecordingBoxes>();
    TRecordingBoxes* seen = boxes.get();
    // The service now belongs to the library, and seen only points to it. It must not be used
    // after the former service is put back.
    auto old = SetMessageBoxService(std::move(boxes));
    EXPECT_TRUE(TBasicLib::ConfirmDefaultUstWriteToDev());
    ASSERT_EQ(seen->Asked.size(), 1);
    EXPECT_EQ(seen->Asked[0].Caption, "Внимание");
    EXPECT_EQ(seen->Asked[0].Text,
              "Все уставки в устройстве будут заменены заводскими значениями. Продолжить?");
    // The stored text (the program database ships one) replaces the built-in default.
    KVLib->DBCon()->ExecSQL(
        "DELETE FROM Language WHERE ElementName = 'MainProg' AND Name = 'ReplaceDefValues';"
        "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) "
        "VALUES ('MainProg', '-', 'MainProg', 'ReplaceDefValues', 'Заголовок|Текст', 'T|X', 'T|X')");
    seen->Answer = IDNO;
    EXPECT_FALSE(TBasicLib::ConfirmDefaultUstWriteToDev());
    ASSERT_EQ(seen->Asked.size(), 2);
    // The stored value is one string with caption and text parted by "|". The language is Russian
    // again here, so the Ru column is taken.
    EXPECT_EQ(seen->Asked[1].Caption, "Заголовок");
    EXPECT_EQ(seen->Asked[1].Text, "Текст");
    SetMessageBoxService(std::move(old));

    // Without the service object the lookup returns the default passed in. TearDown calls
    // DestroyKVLib once more, so a second call has to be accepted.
    DestroyKVLib();
    EXPECT_EQ(TBasicLib::LangStrValue("MainProg\\ReplaceDefValues", "def"), "def");
}

namespace {

// Types Text into the next password dialog and presses "Да" (or Escape when Text is null); counts the
// dialogs and keeps the status text shown after each press.
struct PasswordAnswer
{
    // Members are initialised in the order of their declaration, so fTexts is already filled when
    // fEscape looks at it. The flag tells a list that was empty from the start, which means
    // Escape, from one that has been used up.
    explicit PasswordAnswer(QStringList Texts) : fTexts(std::move(Texts)), fEscape(fTexts.isEmpty())
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            // The tested code opens the dialog in an event loop of its own, so this timer can act
            // while that call is still waiting.
            auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
            if (!f) return;
            // fLast turns null when its dialog is deleted, so a later dialog is counted as new
            // even if it gets the same address.
            if (f != fLast) {
                fLast = f;
                ++Dialogs;
            }
            if (fTexts.isEmpty()) {
                // All texts have been typed: a dialog that is still open is left alone, and no
                // Escape is sent.
                if (!fEscape) return;
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(f, &esc);
                return;
            }
            f->edtPassword->SetText(fTexts.takeFirst());
            f->btnOk->Click();
            Status.append(f->lblStatus->Caption());
            EditAfter.append(f->edtPassword->Text());
        });
        fTimer.start();
    }
    int Dialogs = 0;
    QStringList Status, EditAfter;
    QStringList fTexts;
    bool fEscape;
    QPointer<TfrmPassword> fLast;
    QTimer fTimer;
};

} // namespace

TEST_F(PagesOnModel, PasswordGrantsAccessToItsPages)
{
    {
        // The rows go in before StartLib, through a connection that ends with this block.
        // PASS_NOROW gets an address but no row in RegData, which later makes its read fail.
        TFDConnection m;
        m.SetDriverName("SQLite");
        m.Params().SetValue("Database", Model());
        m.Open();
        m.ExecSQL(
            "INSERT INTO AddressMap VALUES ('PASS', 70, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'П', 'P', 'П')");
        m.ExecSQL("INSERT INTO AddressMap VALUES ('PASS_BIG', 71, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'П', "
                  "'P', 'П')");
        m.ExecSQL("INSERT INTO AddressMap VALUES ('PASS_NOROW', 72, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'П', "
                  "'P', 'П')");
        m.ExecSQL("INSERT INTO RegData VALUES ('PASS', X'0007', 1, NULL, 0)");
        // 3039 in hex is 12345, one digit more than the four of "0007" that the dialog accepts for
        // the stored 7.
        m.ExecSQL("INSERT INTO RegData VALUES ('PASS_BIG', X'3039', 1, NULL, 0)");
    }
    StartLib();
    Client.SetAdres(5);
    TPnlFrame page;
    page.InitFrame(&Client, &Types, &Con);
    page.DBAutoFill->RegNameList()->Add("NUM_RANGE");
    page.DBAutoFill->FillRegs();
    const TControlArray made = TBasicLib::AddKVControls(page.pnlMain, {"NUM_RANGE"}, page.DBAutoFill,
                                                        page.DBLetter, TNotifyEvent(), false, 0, 10, 100, 7);
    ASSERT_EQ(made.size(), 1);
    auto* spin = qobject_cast<TKVSpinEdit*>(made[0]);
    ASSERT_NE(spin, nullptr);

    auto pass = std::make_unique<TKVPassword>();
    pass->Init("PASS", &Client, &Types, &Con);
    // From Init until the object is destroyed, the read of address 70 on device 5 counts as
    // sensitive. The check after pass.reset() shows the other end, so the device address must be
    // set before Init.
    EXPECT_TRUE(IsSensitiveRead(5, 3, 70, 2));
    EXPECT_FALSE(pass->EnterPassword()); // nothing read yet, nothing shown
    EXPECT_THROW(pass->AddPage(nullptr), Exception);
    pass->AddPage(&page);
    // Adding the same page twice must leave one entry, as the count shows.
    pass->AddPage(&page);
    EXPECT_EQ(pass->PageCount(), 1);
    int changes = 0, updates = 0;
    pass->OnPasswordChange = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++changes; }));
    pass->OnPasswordUpdate = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++updates; }));

    {
        // Escape leaves access as it was.
        PasswordAnswer esc({});
        pass->FirstPassEnter(&page);
        ASSERT_TRUE(WaitOnModel([&] { return updates == 1; }));
        EXPECT_EQ(esc.Dialogs, 1);
        EXPECT_FALSE(pass->Access());
        // Even a cancelled dialog ends the first-time state, while access stays denied.
        EXPECT_FALSE(pass->IsFirst());
    }
    {
        // The stored 7 is compared as the four-digit text 0007. The first try, "7", is refused
        // with a message and an emptied field, the second is accepted in the same dialog: two
        // statuses, one dialog.
        PasswordAnswer answer({"7", "0007"});
        pass->FirstPassEnter(&page); // later calls ask only for a page without access
        ASSERT_TRUE(WaitOnModel([&] { return updates == 2; }));
        EXPECT_EQ(answer.Dialogs, 1);
        ASSERT_EQ(answer.Status.size(), 2);
        EXPECT_EQ(answer.Status[0], KVLib->LangStrFunc("PasswordForm", "IncorrectPassword"));
        EXPECT_FALSE(answer.Status[0].isEmpty());
        EXPECT_EQ(answer.EditAfter[0], "");
    }
    EXPECT_TRUE(pass->Access());
    // The granted access reaches the added page and unlocks its controls, which were made
    // read-only.
    EXPECT_TRUE(page.Access());
    EXPECT_FALSE(spin->ReadOnly());
    EXPECT_EQ(changes, 1);
    // Setting the value it already has must not raise OnPasswordChange again, so the count stays
    // at 1.
    pass->SetAccess(true);
    EXPECT_EQ(changes, 1);
    {
        // With an empty list this would close any dialog by Escape, so a dialog opened by mistake
        // shows up in the count and does not block the test.
        PasswordAnswer none({});
        pass->FirstPassEnter(&page);
        WaitOnModel([] { return false; }, 150);
        EXPECT_EQ(none.Dialogs, 0);
    }
    pass.reset();
    EXPECT_FALSE(IsSensitiveRead(5, 3, 70, 2));

    // A register without an emulation row: the read fails, no password, no dialog.
    QStringList reported;
    SetModbusErrorHook([&](const QString& m) { reported.append(m); });
    TKVPassword noRow;
    noRow.Init("PASS_NOROW", &Client, &Types, &Con);
    int noRowUpdates = 0;
    noRow.OnPasswordUpdate = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++noRowUpdates; }));
    {
        PasswordAnswer none({});
        noRow.ShowEnterPasswordForm();
        WaitOnModel([] { return false; }, 300);
        EXPECT_EQ(none.Dialogs, 0);
    }
    EXPECT_EQ(noRowUpdates, 0);
    EXPECT_FALSE(noRow.HasPassword());
    EXPECT_FALSE(noRow.Access());

    // Five digits: the error reaches the Modbus error hook when the dialog would open.
    TKVPassword big;
    big.Init("PASS_BIG", &Client, &Types, &Con);
    // The list still holds the errors of the register before, and the check below expects exactly
    // one message.
    reported.clear();
    big.ShowEnterPasswordForm();
    WaitOnModel([&] { return !reported.isEmpty(); });
    SetModbusErrorHook([](const QString& m) { HandleException(Exception(m)); });
    EXPECT_EQ(reported, QStringList({"Read password error"}));
}

// A second request while the dialog is open (the window's stored tab and the user's click) opens no second
// dialog over the first: it runs once the first is answered, on the access just granted.
TEST_F(PagesOnModel, ARequestWhileThePasswordDialogIsOpenWaitsForIt)
{
    {
        TFDConnection m;
        m.SetDriverName("SQLite");
        m.Params().SetValue("Database", Model());
        m.Open();
        m.ExecSQL(
            "INSERT INTO AddressMap VALUES ('PASS', 70, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'П', 'P', 'П')");
        m.ExecSQL("INSERT INTO RegData VALUES ('PASS', X'0007', 1, NULL, 0)");
    }
    StartLib();
    Client.SetAdres(5);
    TKVPassword pass;
    pass.Init("PASS", &Client, &Types, &Con);
    int dialogs = 0, seconds = 0;
    bool asked = false;
    QPointer<TfrmPassword> last;
    QElapsedTimer shown;
    QTimer answer;
    answer.setInterval(5);
    // This runs inside the event loop of the open dialog. The first tick that sees it makes the
    // second request, and the ticks after that wait until 150 ms have passed before they type the
    // password.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
        if (!f) return;
        if (f != last) {
            last = f;
            ++dialogs;
            shown.start();
        }
        if (!asked) {
            asked = true;
            // Its callback must stay uncalled while the first dialog is open and run once after
            // the answer, which is what seconds counts.
            pass.EnterAndCheckPassword([&](TKVPassword*) { ++seconds; });
            return;
        }
        // Time for the second request's read and step, were they to run now.
        if (shown.elapsed() < 150) return;
        f->edtPassword->SetText("0007");
        f->btnOk->Click();
    });
    answer.start();
    pass.ShowEnterPasswordForm();
    ASSERT_TRUE(WaitOnModel([&] { return seconds == 1; }));
    // Gives a late second dialog or callback another 100 ms to appear before both counts are
    // checked.
    WaitOnModel([] { return false; }, 100);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(seconds, 1);
    EXPECT_TRUE(pass.Access());
}

TEST_F(PagesOnModel, ChannelCopyWritesThenConfirmsOnlyAfterANormalRun)
{
    StartLib();
    // The two ends are joined in memory: the connection sends real RTU frames into one, and the
    // test slave answers on the other.
    auto [master, slaveEnd] = TModbusLoopTransport::CreatePair();
    TModbusTestSlave slave(std::move(slaveEnd));
    // Byte 0 of a request is the device address and byte 1 the function. Function 0x67 is answered
    // with its own code and the byte after it, here 67 02; for others nullopt leaves the reply to
    // the slave itself.
    slave.CustomHandler = [](const QByteArray& request) -> std::optional<QByteArray> {
        if (request.size() > 1 && quint8(request[1]) == 0x67) return request.mid(1, 2);
        return std::nullopt;
    };
    KVLib->RTUConnection()->SetTransport(std::move(master));
    KVLib->RTUConnection()->SetPort(QStringLiteral("loop"));
    KVLib->RTUConnection()->Open();
    TMBClient rtu;
    rtu.SetConnection(KVLib->Connection());
    rtu.SetAdres(1);
    Tdm dm;
    dm.Init(&rtu, &Types, &Con);
    slave.Holding(20) = 0x1234;
    slave.Holding(21) = 0;
    QStringList reported;
    SetModbusErrorHook([&](const QString& m) { reported.append(m); });

    auto pdus = [&] {
        QStringList r;
        // A frame holds one address byte in front and two checksum bytes at the end, so starting
        // at 1 and taking three bytes less leaves function and data.
        for (const QByteArray& f : slave.Requests())
            r.append(QString::fromLatin1(f.mid(1, f.size() - 3).toHex()));
        return r;
    };
    TBasicLib::CopyRegDataByMask(&dm, {"UST_GRP!_I"}, 1, {2}, "%d");
    ASSERT_TRUE(WaitOnModel([&] { return slave.Requests().size() >= 3; }));
    // Lets surplus requests arrive, so that the comparison sees every frame and not only the first
    // three.
    WaitOnModel([] { return false; }, 100);
    // The order matters: function 03 reads one register at 0014 hex, which is 20; function 10
    // writes 1234 to 0015, which is 21; the 67 command comes last.
    EXPECT_EQ(pdus(), QStringList({"0300140001", "1000150001021234", "6702feff00"}));
    EXPECT_EQ(slave.Holding(21), 0x1234);
    EXPECT_TRUE(reported.isEmpty());

    // The source read fails: nothing is written and nothing confirmed.
    slave.ClearRequests();
    // Replaces the slave's next reply. 83 is function 03 with the error bit 80 set, followed by
    // exception code 02.
    slave.QueueReply(TModbusTestSlave::Pdu(1, QByteArray::fromHex("8302")));
    TBasicLib::CopyRegDataByMask(&dm, {"UST_GRP!_I"}, 1, {2}, "%d");
    ASSERT_TRUE(WaitOnModel([&] { return !reported.isEmpty(); }));
    WaitOnModel([] { return false; }, 100);
    EXPECT_EQ(pdus(), QStringList({"0300140001"}));
    EXPECT_EQ(reported, QStringList({"TBasicLib.CopyRegDataByMask - source channel 1 was not read"}));

    // A write answered with an exception is not confirmed.
    slave.ClearRequests();
    reported.clear();
    // The default reply stands for the read and lets it succeed, so the queued exception meets the
    // write: 90 is function 10 with the error bit, code 04.
    slave.QueueReply(TModbusTestSlave::TReply{});
    slave.QueueReply(TModbusTestSlave::Pdu(1, QByteArray::fromHex("9004")));
    TBasicLib::CopyRegDataByMask(&dm, {"UST_GRP!_I"}, 1, {2}, "%d");
    ASSERT_TRUE(WaitOnModel([&] { return !reported.isEmpty(); }));
    WaitOnModel([] { return false; }, 100);
    // Read and write are there, but no 67 command follows the refused write.
    EXPECT_EQ(pdus(), QStringList({"0300140001", "1000150001021234"}));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("channel 2 failed")) << reported[0].toStdString();
    SetModbusErrorHook([](const QString& m) { HandleException(Exception(m)); });
    KVLib->RTUConnection()->Close();
}

TEST_F(PagesOnModel, ControlsWithBoundsAndGroupBoxes)
{
    {
        TFDConnection m;
        m.SetDriverName("SQLite");
        m.Params().SetValue("Database", Model());
        m.Open();
        // A list register whose type has no items. It has to be in the model before StartLib opens
        // it.
        m.ExecSQL("INSERT INTO AddressMap VALUES ('LIST_EMPTY', 80, -1, 3, 16, 2, 1, 'list', 'NO_ITEMS', "
                  "'Л', 'L', 'Л')");
    }
    StartLib();
    Tdm dm;
    dm.Init(&Client, &Types, &Con);
    const QStringList five = {"NUM_RANGE", "NUM_STEP", "LIST_MODE", "NUM_SIGNED", "INFO_DEVNAME"};
    for (const QString& n : five + QStringList{"LIST_EMPTY", "BF_A"})
        dm.DBAutoFill->RegNameList()->Add(n);
    dm.DBAutoFill->FillRegs();

    TPanel page;
    page.SetBounds(0, 0, 400, 300);
    // The list register without items gets no combo box and leaves no gap: the next control takes
    // the first place at 5 + 7 = 12. That leaves one spin edit and two bit boxes.
    TControlArray made = TBasicLib::AddKVControlsEx(&page, {"LIST_EMPTY", "NUM_RANGE", "BF_A[0,3]"},
                                                    dm.DBAutoFill, dm.DBLetter, true, 5, 10, 120, 30, 7);
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(made[0]->Name(), "sedtNUM_RANGE");
    EXPECT_EQ(made[0]->Top(), 12); // in the place of the dropped combo box
    EXPECT_GE(made[0]->Height(), 30);
    EXPECT_EQ(made[1]->Name(), "cbBitBF_A0");
    EXPECT_EQ(made[2]->Name(), "cbBitBF_A3");
    EXPECT_EQ(FindOwnedComponent(&page, "cbLIST_EMPTY"), nullptr);

    TPanel page2;
    page2.SetBounds(0, 0, 400, 300);
    made = TBasicLib::AddKVControlsWithBounds(&page2, {"NUM_RANGE", "NUM_STEP"}, dm.DBAutoFill, dm.DBLetter,
                                              true, 0, 10, 120, 20, 7,
                                              [](int Key, TSmallBound& B) {
                                                  // Returning true puts the given bounds in force,
                                                  // false keeps the calculated place. Only control 0
                                                  // is moved; control 1 then follows 7 below it and is
                                                  // back at the usual left edge of 270.
                                                  if (Key != 0) return false;
                                                  B.FTop = 100;
                                                  B.FLeft = 3;
                                                  return true;
                                              },
                                              {});
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0]->Top(), 100);
    EXPECT_EQ(made[0]->Left(), 3);
    EXPECT_EQ(made[1]->Top(), made[0]->Top() + made[0]->Height() + 7);
    EXPECT_EQ(made[1]->Left(), 400 - 120 - 10);

    // This module carries only the names to show. It gets neither Init nor FillRegs, since the
    // filled registers come from dm.
    Tdm source;
    for (const QString& n : five)
        source.DBAutoFill->RegNameList()->Add(n);
    struct Case
    {
        bool steps;
        QList<int> perBox;
    };
    // Five controls divided by 2 in both ways: without steps into two boxes of 3 and 2, with steps
    // into boxes of at most two, which gives 2, 2 and 1.
    for (const Case& c : {Case{false, {3, 2}}, Case{true, {2, 2, 1}}}) {
        TPanel host;
        host.SetBounds(0, 0, 800, 600);
        TControlArray list;
        QPoint total;
        TBasicLib::AddGroupBoxesWithKVControls(list, total, &host, &source, &dm, 2, QPoint(5, 5), 30, 20,
                                               "Ступень ", {"1", "2"}, TNotifyEvent(), true, c.steps, true);
        QList<int> made2;
        for (int k = 0; k < host.ControlCount(); ++k) {
            auto* box = qobject_cast<TGroupBox*>(host.Controls(k));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Name(), QStringLiteral("GroupBox%1").arg(k));
            int n = 0;
            // The list runs through all boxes without a break, so the parent tells which box a
            // control sits in.
            for (TControl* ctl : list)
                if (ctl->Parent() == box) ++n;
            made2.append(n);
        }
        EXPECT_EQ(made2, c.perBox) << c.steps;
        EXPECT_EQ(list.size(), 5);
        // The first box is the fullest and sets the height: 30 * 3 + 20 = 110 without steps, 30 *
        // 2 + 20 = 80 with them.
        EXPECT_EQ(total.y(), 30 * c.perBox[0] + 20);
    }
    Tdm one;
    one.DBAutoFill->RegNameList()->Add("NUM_RANGE");
    TPanel host;
    TControlArray list;
    QPoint total;
    // A single register is too few for a split by 2 here, so neither a box nor a control is made.
    TBasicLib::AddGroupBoxesWithKVControls(list, total, &host, &one, &dm, 2, QPoint(), 30, 20, "", {},
                                           TNotifyEvent(), true, false, false);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(host.ControlCount(), 0);
}

namespace {

// A status window of a device package: reads NUM_STEP when the queue gives it the turn.
class TTestStatusWin : public TForm, public IMDIMeasurment, public IUpdateStatus
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment IUpdateStatus)
public:
    // The queue and both counters are shared with the test by reference, so they must be alive
    // whenever a read of this window is answered.
    TTestStatusWin(TStatusQueue& Q, TMBClient* Client, TMBTypeInfo* Types, TFDConnection* Con, int& InFlight,
                   int& MaxInFlight)
        : fQ(Q), fInFlight(InFlight), fMaxInFlight(MaxInFlight)
    {
        SetCaption("Статус");
        SetBounds(0, 0, 160, 80);
        fDM.Init(Client, Types, Con);
        fDM.DBAutoFill->RegNameList()->Add("NUM_STEP");
        fDM.DBAutoFill->FillRegs();
        // An answer counts, and lowers the number of reads under way, only if the queue accepts it
        // through usBefore. usAfter is reported in either case.
        fDM.DBLetter->OnReadAllRegs = [this](TMBLetter*) {
            if (fQ.UpdateStatus(this, TUpdateStatusKind::usBefore)) {
                ++Reads;
                --fInFlight;
            }
            fQ.UpdateStatus(this, TUpdateStatusKind::usAfter);
        };
    }
    int Reads = 0;
    void KVUpdate() override
    {
        // Without the turn nothing is sent, and the counters stay as they are.
        if (!fQ.UpdateStatus(this, TUpdateStatusKind::usUpdate)) return;
        // The peak is taken after the count is raised. A peak of 2 would mean that two windows
        // were reading at the same time.
        fMaxInFlight = std::max(fMaxInFlight, ++fInFlight);
        fDM.DBLetter->ReadAllRegs();
    }
    void KVAutoUpdate() override {}
    void PostUpdateStatusMessage() override { PostMessage(this, WM_UPDATE_STATUS); }
    bool IsUpdatePossible() override { return isVisible(); }
    bool event(QEvent* e) override
    {
        // The message posted by PostUpdateStatusMessage arrives here through the event loop and
        // starts the read, so the queue does not run it inside its own call.
        if (int(e->type()) == WM_UPDATE_STATUS) {
            KVUpdate();
            return true;
        }
        return TForm::event(e);
    }

private:
    TStatusQueue& fQ;
    Tdm fDM;
    int& fInFlight;
    int& fMaxInFlight;
};

// The settings page of the test device: asks for the password at its first activation.
class TTestSettingsPage : public TPnlFrame
{
    Q_OBJECT
public:
    TKVPassword* Password = nullptr;
    // The pointer is borrowed from the test; while it is null, the page opens without asking.
    void FirstActive() override
    {
        if (Password) Password->FirstPassEnter(this);
    }
};

// Answers modal dialogs of one class: the jump question with a result, the password with a text.
struct TModalDriver
{
    // A modal dialog holds up the call that opened it, so a timer has to answer. A dialog is left
    // alone while its answer is unset, that is, with JumpResult 0 or an empty PasswordText.
    TModalDriver()
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* j = qobject_cast<TfrmJumpAllow*>(w); j && JumpResult) {
                ++Jumps;
                j->SetModalResult(JumpResult);
            } else if (auto* p = qobject_cast<TfrmPassword*>(w); p && !PasswordText.isEmpty()) {
                ++Passwords;
                p->edtPassword->SetText(PasswordText);
                p->btnOk->Click();
            }
        });
        fTimer.start();
    }
    int JumpResult = 0, Jumps = 0, Passwords = 0;
    QString PasswordText;
    QTimer fTimer;
};

} // namespace

TEST_F(PagesOnModel, DeviceWindowEndToEnd)
{
    {
        TFDConnection m;
        m.SetDriverName("SQLite");
        m.Params().SetValue("Database", Model());
        m.Open();
        m.ExecSQL(
            "INSERT INTO AddressMap VALUES ('PASS', 70, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'П', 'P', 'П')");
        m.ExecSQL("INSERT INTO RegData VALUES ('PASS', X'0007', 1, NULL, 0)");
    }
    StartLib();
    const bool savedSwitch = EnableAutoUpdate(-1);
    // The refresh stays off while the window is put together; the click on btnAutoUpdate turns it
    // on later.
    EnableAutoUpdate(0);
    TModalDriver driver;
    driver.PasswordText = "0007";

    TForm window;
    window.SetCaption("KV-TEST");
    window.SetBounds(0, 0, 760, 520);
    auto* pgc = new TfrmMainPgc(&window);
    pgc->SetParent(&window);
    pgc->SetAlign(alClient);
    pgc->LoadPgcImage();

    // Settings behind the password.
    TKVPassword password;
    password.Init("PASS", &Client, &Types, &Con);
    auto* settings = new TTestSettingsPage;
    settings->SetParent(pgc->tsSetting);
    settings->Password = &password;
    settings->InitFrame(&Client, &Types, &Con);
    settings->DBAutoFill->RegNameList()->Add("NUM_RANGE");
    settings->DBAutoFill->FillRegs();
    const TControlArray made =
        TBasicLib::AddKVControls(settings->pnlMain, {"NUM_RANGE"}, settings->DBAutoFill, settings->DBLetter,
                                 settings->ControlChangeEvent(), false, 10, 20, 120, 7);
    ASSERT_EQ(made.size(), 1);
    auto* spin = qobject_cast<TKVSpinEdit*>(made[0]);
    // Joins the page to the password, so that a granted access unlocks its controls, which were
    // made read-only.
    password.AddPage(settings);

    // Measurements: the clock and a status window taking turns.
    TStatusQueue queue;
    int inFlight = 0, maxInFlight = 0, clockReads = 0;
    auto* area = new TfrmMDIWithBtn(&window);
    area->SetParent(pgc->tsMeasurements);
    area->SetAlign(alClient);
    auto* clock = new TUpdDateTimeFrame;
    clock->Init(&Client, &Types, &Con, {"NUM_SIGNED"},
                [&](TFormDateTime* f) { f->DevDate = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
    // Passes each question on to the queue and keeps the same count as TTestStatusWin: an accepted
    // usUpdate starts a read, an accepted usBefore ends one. Both windows share the counters, so
    // the peak covers both.
    clock->OnUpdateStatus = [&](QObject* s, TUpdateStatusKind k) {
        const bool r = queue.UpdateStatus(s, k);
        if (k == TUpdateStatusKind::usUpdate && r) maxInFlight = std::max(maxInFlight, ++inFlight);
        if (k == TUpdateStatusKind::usBefore && r) {
            --inFlight;
            ++clockReads;
        }
        return r;
    };
    // If the client drops its queue, the answer to a running read never comes. The reset then
    // frees the turn, which would otherwise stay taken.
    clock->WatchClientQueue(&Client, [&] { queue.ResetInProgress(); });
    auto* status = new TTestStatusWin(queue, &Client, &Types, &Con, inFlight, maxInFlight);
    area->AddFormWithBtn(clock, "Часы", QImage(), "Дата и время");
    area->AddFormWithBtn(status, "Статус", QImage(), "Статус");
    queue.AddStatusObject(clock);
    queue.AddStatusObject(status);
    // Comes after both windows have been added, so that each is included.
    queue.CountStatusObjects();
    // A tick gives the turn to one window, and only if the client has nothing pending, so a slow
    // answer does not let requests build up.
    QObject::connect(area->tmrAutoUpdate, &QTimer::timeout, area, GuardedSlot([&] {
                         if (Client.CountPendingTransactions() == 0) queue.UpdateNextUpdatableObject();
                     }));
    window.show();
    pgc->pgc->SetActivePage(pgc->tsMeasurements);
    // Changes the page through the tab bar, as a user's click does, instead of calling
    // SetActivePage.
    auto clickTab = [&](TTabSheet* ts) { pgc->pgc->TabBar()->setCurrentIndex(ts->TabIndex()); };

    area->btnAutoUpdate->SetDown(true);
    area->btnAutoUpdate->Click();
    ASSERT_TRUE(EnableAutoUpdate(-1));
    // At 500 ms per tick, 2000 ms bring about four ticks, two turns for each of the two windows.
    WaitOnModel([] { return false; }, 2000);
    // A loaded machine may need longer for two turns each.
    WaitOnModel([&] { return clockReads >= 2 && status->Reads >= 2; }, 6000);
    area->btnAutoUpdate->SetDown(false);
    area->btnAutoUpdate->Click();
    // A read may still be under way when the timer stops; this gives its answer time to arrive.
    WaitOnModel([&] { return inFlight == 0; }, 500);
    EXPECT_GE(clockReads, 2);
    EXPECT_GE(status->Reads, 2);
    EXPECT_LE(maxInFlight, 1);
    EXPECT_EQ(clock->lblDate->Caption(), "15.03.2024");

    // The settings tab asks for the password; an edit, then leaving the tab asks to save.
    clickTab(pgc->tsSetting);
    ASSERT_TRUE(WaitOnModel([&] { return password.Access(); }));
    EXPECT_EQ(driver.Passwords, 1);
    EXPECT_FALSE(spin->ReadOnly());
    // 500 is the stored 01F4 from the model. The edit waits for it, because an answer arriving
    // later could overwrite the new value.
    ASSERT_TRUE(WaitOnModel([&] { return spin->Value() == 500; }));
    spin->SetValue(650);
    EXPECT_TRUE(settings->btnSave->Enabled());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    window.grab().save(VORNA_BUILD_DIR "/artefacts/device-window.png");
    // Set only now, so the jump question is answered when the tab is left. The changed value is
    // then written: 650 is 028A in hex.
    driver.JumpResult = 1;
    clickTab(pgc->tsMeasurements);
    // The dialog opens and is answered within the tab change itself, so the count can be checked
    // without waiting.
    EXPECT_EQ(driver.Jumps, 1);
    ASSERT_TRUE(
        WaitOnModel([&] { return ModelBlob(DataCopy(), "NUM_RANGE") == QByteArray::fromHex("028A"); }));
    // The model in the program folder still holds the old 500; only the data copy was changed.
    EXPECT_EQ(ModelBlob(Model(), "NUM_RANGE"), QByteArray::fromHex("01F4"));
    window.grab().save(VORNA_BUILD_DIR "/artefacts/device-window-measurements.png");
    EnableAutoUpdate(savedSwitch ? 1 : 0);
}

TEST_F(PagesOnModel, DeviceFormKeepsItsSizeOnlyWhenAsked)
{
    StartLib();
    // Counts the rows stored under the device name KV. Both forms use this name, so the 0 after
    // the first one shows that it left nothing behind.
    auto stored = [] {
        return KVLib->DBCon()
            ->ExecSQLScalar("SELECT COUNT(*) FROM Variables WHERE DevName = 'KV'", {})
            .toInt();
    };
    {
        TKVForm plain;
        plain.setObjectName("frmPlain");
        plain.SetDevName("KV");
        plain.SetBounds(10, 10, 300, 200);
    }
    EXPECT_EQ(stored(), 0);
    {
        TKVForm f;
        f.setObjectName("frmSized");
        // The object name and this switch are set before SetDevName. The second form of this name
        // has the stored size right after that call, without being shown.
        f.SetLoadWinSize(true);
        f.SetDevName("KV");
        // The block ends this form before the rows are counted, so the size is stored by then at
        // the latest.
        f.SetBounds(10, 10, 333, 222);
    }
    EXPECT_GT(stored(), 0);
    TKVForm again;
    again.setObjectName("frmSized");
    again.SetLoadWinSize(true);
    again.SetDevName("KV");
    EXPECT_EQ(again.Width(), 333);
    EXPECT_EQ(again.Height(), 222);
}

TEST_F(PagesOnModel, ClockRefreshNeverPilesUpRequests)
{
    StartLib();
    TFormDateTime clock;
    int reads = 0;
    clock.Init(&Client, &Types, &Con, {"NUM_STEP"}, [&](TFormDateTime* f) {
        ++reads;
        f->DevDate = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    });
    clock.show();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 1; })); // showing reads once
    // This starts the second read. The automatic refresh right after it finds that read unanswered
    // and sends nothing, so the count reaches 2 and not 3.
    clock.KVUpdate();
    clock.KVAutoUpdate(); // the first read is still unanswered
    WaitOnModel([] { return false; }, 100);
    EXPECT_EQ(reads, 2);
    // Nothing is outstanding any more, so the same call now does send a read.
    clock.KVAutoUpdate();
    ASSERT_TRUE(WaitOnModel([&] { return reads == 3; }));
    EXPECT_EQ(clock.lblTime->Caption(), "10:20:30");

    // The client drops its queue: the status read that will never be answered leaves the turn.
    TStatusQueue queue;
    TUpdDateTimeFrame frame;
    queue.AddStatusObject(&frame);
    queue.CountStatusObjects();
    frame.WatchClientQueue(&Client, [&] { queue.ResetInProgress(); });
    const bool saved = EnableAutoUpdate(-1);
    EnableAutoUpdate(1);
    // Takes the turn by hand. The frame never had Init, so no read is sent and no answer could
    // give the turn back.
    ASSERT_TRUE(queue.UpdateStatus(&frame, TUpdateStatusKind::usUpdate));
    // The argument -1 only asks: the queue reports false while a turn is taken and true again once
    // it has been reset.
    EXPECT_FALSE(queue.EnableStatusQueue(-1));
    // Dropping the queue calls the function given to WatchClientQueue, which resets the turn. The
    // checks follow at once, without processing events.
    Client.ClearWaitQueueAllLetters();
    EXPECT_TRUE(queue.StatusQueueIsEmpty());
    EXPECT_TRUE(queue.EnableStatusQueue(-1));
    EnableAutoUpdate(saved ? 1 : 0);
}

#include "PageFramesOnModelTest.moc"
