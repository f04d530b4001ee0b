// The family's device object and descriptor over the test model, emulated: identity registers, the
// relay's file names and token texts, message and caption translations, passwords, listeners, the
// emulated type code, and the package's registration of its descriptors.
#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DataFlow.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "Menus.h"
#include "ModbusTestSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uBaseInputQuery.h"
#include "uKVMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include "ComCtrls.h"
#include <QLibrary>
#include <QMdiArea>
#include <QPushButton>

namespace {

// Descriptor used throughout these tests. Its info class is TKV61Test_Info, so the objects that
// CreateDevInfo returns can be cast to that type, as Device() does.
class TKV61Test_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Test_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// Counts the events sent to it, for the window a device object reports to.
class TEventSink : public QObject
{
public:
    int Received = 0;
    bool event(QEvent* e) override
    {
        // The event goes on to QObject::event whether or not it was counted, so counting does not
        // change how the sink handles it.
        if (int(e->type()) == WM_UPDATE_USER_INFO) ++Received;
        return QObject::event(e);
    }
};

// The test model's device window: it shows its relay's address and files itself in the program's
// document area, as the program's windows do.
class TKV61Test_Main : public TForm
{
public:
    TKV61Test_Main(QObject* AOwner, TKV61Common_Info* Info) : TForm(AOwner), Adres(Info->GetAdres())
    {
        // Needs KVLib and a document area set beforehand. With either missing the window is simply
        // not filed. Once it is added, the area's subwindow becomes its parent and destroys it
        // along with the area.
        if (QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr) area->addSubWindow(this);
    }
    // Copied from the device object at construction, so a test can tell which relay the window was
    // made for without keeping a pointer to that object.
    const int Adres;
};

// The page control of a device window, counting its refreshes.
class TCountingFrame : public TfrmKV61_Page
{
public:
    int Updates = 0;
    // Does not call the base refresh, so counting works without any real page content.
    void KVUpdate() override { ++Updates; }
};

// A model's page guarded by a password level.
class TLevelPage : public TfrmKV61_Page
{
public:
    // The key picks the password level: GetPagePassword asks the page for it and looks for the
    // level with the same number.
    explicit TLevelPage(int Key) : fKey(Key) {}
    int GetKVPasswordKey() override { return fKey; }

private:
    int fKey;
};

// Answers the next password dialog: its caption, then the text typed, or cancelled for an empty one.
void AnswerPassword(int& Shown, QString& Caption, const QString& Typed)
{
    // The handler runs after this function has returned. Typed is therefore captured by value,
    // while Shown and Caption are references that must outlive the dialog. One call prepares one
    // answer, so a test calls this again before a further dialog.
    WhenModal<TfrmPassword>([&Shown, &Caption, Typed](TfrmPassword* d) {
        ++Shown;
        Caption = d->Caption();
        if (Typed.isEmpty()) {
            d->btnCancel->Click();
            return;
        }
        d->edtPassword->SetText(Typed);
        d->btnOk->Click();
    });
}

// Lets queued work run for a while (nothing is expected to happen).
void SettleDeviceObject()
{
    // The condition is never true, so the wait runs to its limit. It is for checks that something
    // did not happen, where there is no event to wait for.
    ProcessEventsUntil([] { return false; }, 300);
}

// Each test gets its own copies of the model and family databases in the program folder, so rows
// can be added or files removed without touching the originals. SetUp only lays out files and
// rows. The test starts the program itself, after it has made its own changes to the data.
class KV61DeviceObject : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // LibID 61 is the number later passed to SetDeviceID. The Name and Ident given here are
        // what the tests expect back as DeviceName and DevIdentName.
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
             "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db')");
        Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test')");
        // QFile::copy does not create folders, so the path has to exist before the model is copied
        // into it.
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV61"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), Model()));
        // QFile::copy carries over the permissions of its source. Without this a read-only
        // original would give a copy that Run() cannot open for writing.
        QFile::setPermissions(Model(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61_FORMS_DB), fProg.filePath("KV610Forms.db")));
        QFile::setPermissions(fProg.filePath("KV610Forms.db"), QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        // Released from user to used: the registration with its descriptors first, then the map,
        // then the family library. Device objects held in a test's local variables are already
        // gone by now, so none of them still points at fMap.
        fRegistration.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    QString Model() const { return fProg.filePath(QStringLiteral("DevMap/KV61/KV61Test.db")); }
    // Executes one statement on a database file through a connection of its own, which is closed
    // on return. The statement is declared after the connection and is therefore destroyed before
    // it.
    static void Run(const QString& Path, const QString& Sql, const QVariantList& Values = {})
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement st(db, Sql);
        // SQLite numbers its parameters from 1, so Values[0] fills the first question mark.
        for (int i = 0; i < Values.size(); ++i)
            st.Bind(i + 1, Values[i]);
        st.Step();
    }
    // The program, the family library and the model's map, as a loaded package has them.
    void StartModel()
    {
        // The order matters: the program first, then the family library, then the device number,
        // and only then the map that is opened for that device.
        Start();
        KV61::CreateKV61_Lib();
        SetDeviceID(61);
        fMap = KV61_ModBusMapClass<TKV61_ModBusMap>()();
        ASSERT_TRUE(fMap->DBConnected());
    }
    // A device object of the model's emulated (or real) descriptor.
    std::unique_ptr<TKV61Test_Info> Device(bool Emul = true, std::uint8_t Adres = 0)
    {
        // The descriptor lives only for this call, and the returned object outlives it. The map
        // stays with the fixture and has to be set before CreateDevInfo, which hands it on to the
        // new object. The caller owns the result.
        TKV61Test_DevInfo descriptor(Emul);
        descriptor.ModBusMap = fMap.get();
        return std::unique_ptr<TKV61Test_Info>(static_cast<TKV61Test_Info*>(descriptor.CreateDevInfo(Adres)));
    }
    // Reads every register of the device object and waits for its listeners.
    static bool ReadAll(TKV61Common_Info& Info)
    {
        int reads = 0;
        const TNotifyEvent counter([&reads](QObject*) { ++reads; });
        Info.SetOnAdditionalRegResive(counter);
        Info.ReadAllRegs();
        const bool done = ProcessEventsUntil([&] { return reads > 0; }, 5000);
        // The listener refers to the local counter, so it must not stay in the list after return.
        // Removal works by comparing events, which is why the same object was kept in a variable.
        // If another listener has already emptied the list, nothing is left to remove.
        Info.OnLetterReadAllRegs.removeAll(counter);
        return done;
    }

    // Device objects and descriptors made in the tests hold plain pointers to this map, so it has
    // to outlive them.
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TDev61_Registration> fRegistration;
};

} // namespace

TEST_F(KV61DeviceObject, EmulatedIdentityComesFromTheModelsEmulationData)
{
    StartModel();
    const auto info = Device();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DeviceName(), "KV61-Test"); // no descriptor set yet: the map's name
    EXPECT_EQ(info->DevType(), "KV61_TEST");
    EXPECT_EQ(info->AliasName(), "KV61Test");
    EXPECT_TRUE(info->IsEmul());
    // Emulated objects talk over the program's emulation connection. The real ones at the end of
    // this test use the ordinary one.
    EXPECT_EQ(info->Client->Connection(), KVLib->EmulConnection());

    QList<QObject*> senders;
    info->SetOnAdditionalRegResive(TNotifyEvent([&senders](QObject* Sender) { senders.append(Sender); }));
    ASSERT_TRUE(ReadAll(*info));
    // Compares the whole list, so this checks both that the sender is the device object and that
    // one read calls the listener once.
    EXPECT_EQ(senders, QList<QObject*>{info.get()});

    EXPECT_EQ(info->Spec(), "2104");
    EXPECT_EQ(info->Serial(), "01212345");
    EXPECT_EQ(info->GetPoVersion(), "1.05");
    // The number is taken from a part of the version text: in "1.05" index 1 is "05", giving 5,
    // while index 2 has no part and gives 0.
    EXPECT_EQ(info->GetPoVersionInt(1), 5);
    EXPECT_EQ(info->GetPoVersionInt(2), 0);
    EXPECT_EQ(info->Get_CPU_Version(), "1.05");
    EXPECT_EQ(info->SubStation(), "ПС Северная");
    EXPECT_EQ(info->Fider(), "Фидер 12");
    // The flag chooses between the register's caption (true) and its value (false). The last
    // argument is the answer when the register is missing, as the bare object below shows.
    EXPECT_EQ(info->GetRegValue(irvSerial, true, "-"), "Серийный номер");
    EXPECT_EQ(info->GetRegValue(irvSpec, false, "-"), "2104");

    // A device object whose group lacks a register answers the defaults.
    TKV61Test_Info bare;
    EXPECT_EQ(bare.GetRegValue(irvSerial, true, "-"), "-");
    // Filled beforehand so that the check below proves the failing call empties both texts and
    // does not just leave them alone.
    QString caption = "x", value = "y";
    EXPECT_FALSE(bare.GetRegValues(irvVersion, caption, value));
    EXPECT_TRUE(caption.isEmpty() && value.isEmpty());
    EXPECT_EQ(bare.Serial(), "00000000");

    // Two relays of the model share the map; the descriptor remembers the last.
    TKV61Test_DevInfo real(false);
    real.ModBusMap = fMap.get();
    // The two are created from left to right, so the relay at address 7 is the last one made and
    // the one LastInfo must return.
    std::unique_ptr<QObject> five(real.CreateDevInfo(5)), seven(real.CreateDevInfo(7));
    auto* second = qobject_cast<TKV61Common_Info*>(seven.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(real.LastInfo(), second);
    EXPECT_EQ(qobject_cast<TKV61Common_Info*>(five.get())->GetAdres(), 5);
    EXPECT_EQ(second->GetAdres(), 7);
    EXPECT_EQ(second->ModBusMap(), fMap.get());
    EXPECT_EQ(second->Client->Connection(), KVLib->Connection());
}

TEST_F(KV61DeviceObject, FileNamesAndTokenTextsCarryTheRelaysIdentity)
{
    StartModel();
    // This is the text that the $Soft token is replaced with below.
    KVLib->SetProductVersion("9.9.1");
    const auto info = Device();
    ASSERT_TRUE(ReadAll(*info));

    EXPECT_EQ(info->GenerateFileNameEx("Ust_", "ust"),
              TKVPaths::DataDir() + "Ust_KV61-Test_01212345_Фидер 12_ПС Северная.ust");
    // Note which token carries what: $Station gives the feeder and $Link gives the substation.
    // $LogType is the second argument, passed through unchanged.
    EXPECT_EQ(info->ReplaceDevInfoTokens("$DevName|$Serial|$Station|$Link|$LogType|$CPUVer|$Lang|$Spec|$Soft",
                                         "Events"),
              "KV61-Test|01212345|Фидер 12|ПС Северная|Events|1.05|Ru|2104|9.9.1");
    // FormatSettings is global. It is changed to show that the version follows the decimal
    // separator, 1.05 becoming 1,05, and then put back so that other tests are not affected.
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u',';
    EXPECT_EQ(info->ReplaceDevInfoTokens("$CPUVer", ""), "1,05");
    FormatSettings = saved;

    // Texts stored in the relay cannot leave the data folder or make an invalid name.
    TMBReg* feeder = info->DBLetter->Regs()->GetItemByName("INFO_Fider");
    ASSERT_NE(feeder, nullptr);
    TRegValue v;
    // A slash would split the file name into a folder and a file. It is expected as an underscore,
    // while the separators within DataDir stay as they are.
    v.Srt = "Фидер/12";
    feeder->SetValue(v);
    EXPECT_EQ(info->GenerateFileNameEx("Ust_", "ust"),
              TKVPaths::DataDir() + "Ust_KV61-Test_01212345_Фидер_12_ПС Северная.ust");
    TMBReg* serial = info->DBLetter->Regs()->GetItemByName("INFO_SN");
    serial->SetDataAr({});
    // The serial conversion's text for data that is not four bytes.
    EXPECT_EQ(info->GenerateFileNameEx("Ust_", "ust"),
              TKVPaths::DataDir() + "Ust_KV61-Test_00000000_Фидер_12_ПС Северная.ust");
}

TEST_F(KV61DeviceObject, MessagesAndCaptionsComeFromTheModelOverTheFamily)
{
    // AskSave is stored in both databases with different texts and Ready only in the family's, so
    // the checks can tell overriding from falling back.
    Run(fProg.filePath("KV610Forms.db"),
        "INSERT INTO Storage (Section, Key, SubKey, Value) VALUES ('Messages;Ru', 'Strings', '', ?)",
        {QStringLiteral("AskSave=Семья|Текст семьи\r\nReady=Готово|Готово")});
    Run(fProg.filePath("KV610Forms.db"),
        "INSERT INTO Storage (Section, Key, SubKey, Value) VALUES ('Lib', 'Only', '', 'family')");
    // These rows go in before StartModel, so they are already there when the model's map is
    // opened. The second row carries the bytes that LoadCustomListFromBinData reads further down.
    Run(Model(),
        "INSERT INTO Storage (Section, \"Key\", SubKey, Value, BinData_Ru) VALUES "
        "('Messages;Ru', 'Strings', '', 'AskSave=Модель|Текст модели', NULL), "
        "('Help', 'Text', '', 'model', ?)",
        {QByteArray("Первая строка\r\nВторая строка")});
    StartModel();
    const auto info = Device();

    info->ReadLangTranslations();
    EXPECT_EQ(info->TransMsg("AskSave"), "Модель|Текст модели");
    EXPECT_EQ(info->TransMsg("Ready"), "Готово|Готово");
    // Adding the same section again must not let the family's AskSave replace the model's.
    info->AddTranslateMessages("Messages;Ru\\Strings");
    EXPECT_EQ(info->TransMsg("AskSave"), "Модель|Текст модели");
    EXPECT_EQ(info->SplitTransMsg("Ready", "|"), (QStringList{"Готово", "Готово"}));

    {
        TScopedRecordingMessageBoxes boxes;
        // A key without a text gives -1 and opens no box, so a caller can tell it from the answers
        // No (0) and Yes (1).
        EXPECT_EQ(info->ShowTranslateDlg("Nope", dlgInfo), -1);
        EXPECT_TRUE(boxes.Requests().empty());
        // The answers are used up in order: the first question gets No and returns 0, the second
        // gets Yes and returns 1.
        boxes.Answer({IDNO, IDYES});
        EXPECT_EQ(info->ShowTranslateDlg("AskSave", dlgQuery), 0);
        EXPECT_EQ(info->ShowTranslateDlg("AskSave", dlgQuery), 1);
        ASSERT_EQ(boxes.Requests().size(), 2u);
        // The stored message is split at the bar: "Модель|Текст модели" gives the caption before
        // it and the text after it.
        EXPECT_EQ(boxes.Requests()[0].Caption, "Модель");
        EXPECT_EQ(boxes.Requests()[0].Text, "Текст модели");
    }

    EXPECT_EQ(info->GetLangTranslation(""), "");
    // A text without a translation comes back unchanged, so callers can show the result without
    // checking it.
    EXPECT_EQ(info->GetLangTranslation("Ток"), "Ток");
    info->AddLangTranslations("Ток=Ток фазы", false);
    EXPECT_EQ(info->GetLangTranslation("Ток"), "Ток фазы");
    // With no short form loaded, the ordinary translation is used. Once ShortTransDict has an
    // entry for the same key, that entry wins.
    EXPECT_EQ(info->GetLangTranslationShort("Ток"), "Ток фазы");
    info->ShortTransDict.LoadFromStr("Ток=Iф");
    EXPECT_EQ(info->GetLangTranslationShort("Ток"), "Iф");

    TStringList lines;
    EXPECT_TRUE(info->LoadCustomListFromBinData(&lines, "Help\\Text"));
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Get(1), "Вторая строка");
    // The path must have exactly two parts, section and key: one part or three are refused.
    EXPECT_FALSE(info->LoadCustomListFromBinData(&lines, "Help"));
    EXPECT_FALSE(info->LoadCustomListFromBinData(&lines, "Help\\Text\\More"));
    // The model's value is used where it has one. Lib\Only exists only in the family database and
    // is found there.
    EXPECT_EQ(info->GetDevOrLibStrValue("Help\\Text"), "model");
    EXPECT_EQ(info->GetDevOrLibStrValue("Lib\\Only"), "family");
}

TEST_F(KV61DeviceObject, PasswordsByLevel)
{
    StartModel();
    const auto info = Device();
    info->InitDevInfo(nullptr, {}, {}, {}, {});
    // InitDevInfo has to come first, as it fills the list. Level n sits at index n - 1, so key 2
    // is Passwords()[1].
    ASSERT_EQ(info->Passwords().size(), 2u);
    info->KVPasswordKey = 2;
    ASSERT_NE(info->GetKVPassword(), nullptr);
    EXPECT_EQ(info->GetKVPassword()->PasswordKey, 2);
    EXPECT_EQ(info->GetKVPassword(), info->Passwords()[1].get());
    // One key below and one above the range 1 to 2: both give null, so callers must check the
    // result.
    for (int key : {0, 3}) {
        info->KVPasswordKey = key;
        EXPECT_EQ(info->GetKVPassword(), nullptr) << key;
    }
    info->Passwords()[0]->PasswordKey = 7;
    // Sets the keys by position again, so the first entry goes from 7 back to 1.
    info->AddPasswordKeys();
    EXPECT_EQ(info->Passwords()[0]->PasswordKey, 1);
    info->ResetPasswordAccess();
    EXPECT_TRUE(info->Passwords().empty());
}

TEST_F(KV61DeviceObject, ListenersRunOnceEachInOrderWhateverTheyDo)
{
    StartModel();
    const auto info = Device();
    QStringList calls;
    const TNotifyEvent a([&calls](QObject*) { calls << "a"; });
    info->SetOnAdditionalRegResive(a);
    // Registering an equal event again does not lengthen the list. The event is held in a variable
    // because separately written lambdas would not count as the same one.
    info->SetOnAdditionalRegResive(a);
    EXPECT_EQ(info->OnLetterReadAllRegs.size(), 1);
    // An empty event is not added as a listener but clears the list.
    info->SetOnAdditionalRegResive(TNotifyEvent());
    EXPECT_TRUE(info->OnLetterReadAllRegs.isEmpty());

    // A listener that empties the list mid-pass: the pass still runs those it started with; one whose
    // object is gone is passed over.
    auto gone = std::make_unique<TKV61Test_Info>();
    info->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) {
        calls << "clear";
        info->SetOnAdditionalRegResive(TNotifyEvent());
    }));
    info->SetOnAdditionalRegResive(
        TNotifyEvent(static_cast<TKV61Common_Info*>(gone.get()), &TKV61Common_Info::UpdateUserInfoEvent));
    info->SetOnAdditionalRegResive(a);
    gone.reset();
    // The list at the start is clear, the method of the destroyed object, a, and the counter that
    // ReadAll adds. The first one empties the list, yet a and the counter still run, so ReadAll
    // succeeds and calls holds "clear" and "a".
    ASSERT_TRUE(ReadAll(*info));
    EXPECT_EQ(calls, (QStringList{"clear", "a"}));
    EXPECT_TRUE(info->OnLetterReadAllRegs.isEmpty());

    calls.clear();
    info->SetSaveActivePageProc(TNotifyEvent([&calls](QObject*) { calls << "1"; }));
    info->SetSaveActivePageProc(TNotifyEvent([&calls](QObject*) {
        calls << "2";
        throw Exception("page gone");
    }));
    info->SetSaveActivePageProc(TNotifyEvent([&calls](QObject*) { calls << "3"; }));
    // The exception of the second listener ends the pass without reaching the caller, so the third
    // one is not called.
    EXPECT_NO_THROW(info->SaveActiveTreePages());
    EXPECT_EQ(calls, (QStringList{"1", "2"}));

    // Without a window nothing is read for it; an emulated relay posts nothing and stays listening.
    info->UpdateUserInfo();
    EXPECT_TRUE(info->OnLetterReadAllRegs.isEmpty());
    TEventSink window;
    info->SetDevRootCtl(&window);
    info->UpdateUserInfo();
    ASSERT_EQ(info->OnLetterReadAllRegs.size(), 1);
    info->UpdateUserInfoEvent(info.get());
    // Delivers anything already posted, so an event sent to the window would be counted before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Received, 0);
    EXPECT_EQ(info->OnLetterReadAllRegs.size(), 1);
}

TEST_F(KV61DeviceObject, EmulatedSpecificationIsWrittenDigitByDigitAndRemembered)
{
    StartModel();
    const auto info = Device();
    ASSERT_TRUE(ReadAll(*info));

    // A character that is not a digit becomes a space: "12A4" is stored as "12 4". The register
    // holds eight bytes, so four more spaces follow.
    info->SetVirtualSpec("12A4");
    // The write completes later, through the event loop, so the new code has to be waited for.
    ASSERT_TRUE(ProcessEventsUntil([&] { return info->Spec() == "12 4"; }, 5000))
        << info->Spec().toStdString();
    EXPECT_EQ(info->DBLetter->Regs()->GetItemByName("INFO_COD")->DataAr(), QByteArray("12 4    "));

    int written = 0;
    info->OnWriteVirtualSpec = TNotifyEvent([&](QObject* Sender) {
        EXPECT_EQ(Sender, info.get());
        ++written;
    });
    info->WriteLastVirtualSpec();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(fMap->GetStorageStrValue("SpecialEmulData\\LastDevCode"), "12 4");
    info->ReadLastVirtualSpec();
    EXPECT_EQ(info->LastSpec(), "12 4");

    // A real relay keeps nothing in the model.
    const auto real = Device(false, 3);
    real->OnWriteVirtualSpec = info->OnWriteVirtualSpec;
    // Emptied first, so that a value written by the real relay would show up. The shared counter
    // staying at 1 shows that its handler was not called either.
    fMap->SetStorageStrValue("SpecialEmulData\\LastDevCode", "");
    real->WriteLastVirtualSpec();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(fMap->GetStorageStrValue("SpecialEmulData\\LastDevCode"), "");
}

TEST_F(KV61DeviceObject, ATypeCodeTypedIntoTheMenuIsAppliedAndThePreviousOneRemembered)
{
    StartModel();
    auto info = Device();
    ASSERT_TRUE(ReadAll(*info));
    const QString before = info->Spec();
    // The code must differ from the one about to be typed, or the wait below would succeed without
    // any change.
    ASSERT_NE(before, "12 4");

    TForm window(nullptr);
    auto* root = new TMenuItem(&window);
    TMenuItem* item = KV61::CreateMenuForSpecValueAssignment(root, "miSpec", "Исполнение", info.get(), {});
    QString caption, shown;
    // Prepared before the call, because AssignSpecValueFunc does not return until its dialog is
    // closed.
    WhenModal<TfmBaseInputQuery>([&](TfmBaseInputQuery* f) {
        caption = f->Caption();
        shown = f->lbeValue->Text();
        f->lbeValue->SetText("12A4");
        f->OKBtn->PushButton()->click();
    });
    EXPECT_EQ(KV61::AssignSpecValueFunc(item), 1);
    EXPECT_EQ(caption, "Код исполнения");
    EXPECT_EQ(shown, before);
    EXPECT_EQ(fMap->GetStorageStrValue("SpecialEmulData\\LastDevCode"), before); // kept before the change
    ASSERT_TRUE(ProcessEventsUntil([&] { return info->Spec() == "12 4"; }, 5000)) << info->Spec().toStdString();

    info.reset(); // the item's device is gone: nothing is asked
    // The menu item outlives its device object here. The result is -2, unlike the 1 returned for
    // an accepted code.
    EXPECT_EQ(KV61::AssignSpecValueFunc(item), -2);
}

TEST_F(KV61DeviceObject, SpecificationNeedsItsRegister)
{
    StartModel();
    // A model whose group does not hold the type code register.
    TKV61Test_Info info;
    // The name must be taken out before AssignModBusMap, so that the group is built without this
    // register.
    info.DBAutoFill->RegNameList()->Delete(info.DBAutoFill->RegNameList()->IndexOf("INFO_COD"));
    info.SetEmul(true);
    info.AssignModBusMap(fMap.get());
    ASSERT_EQ(info.DBLetter->Regs()->GetItemByName("INFO_COD"), nullptr);
    // Written out instead of using EXPECT_THROW because the message is checked too: it has to name
    // the register that was not found.
    try {
        info.SetVirtualSpec("12A4");
        FAIL() << "no error";
    } catch (const ERegNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Reg with name 'INFO_COD' not found in ModBus map");
    }
}

TEST_F(KV61DeviceObject, APackageRegistersBothDescriptorsOverOneMapAndTakesThemBack)
{
    Start();
    SetDeviceID(61);
    // The lists belong to the whole program, so the test compares changes in their counts and does
    // not expect them to start empty.
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    fRegistration = std::make_unique<TDev61_Registration>(KV61_ModBusMapClass<TKV61_ModBusMap>(),
                                                          KV61Common_DevInfoClass<TKV61Test_DevInfo>());
    const TDev61_Info_Rec& rec = fRegistration->Rec();
    ASSERT_NE(rec.DevInfo, nullptr);
    ASSERT_NE(rec.DevInfo_Emul, nullptr);
    EXPECT_EQ(DevInfoList()->Count(), real + 1);
    EXPECT_EQ(EmulInfoList()->Count(), emul + 1);
    EXPECT_EQ(DevInfoList()->Last(), rec.DevInfo);
    EXPECT_EQ(EmulInfoList()->Last(), rec.DevInfo_Emul);
    EXPECT_FALSE(rec.DevInfo->Emul());
    EXPECT_TRUE(rec.DevInfo_Emul->Emul());
    // Both descriptors point at the one map that the record owns, so the map must live as long as
    // either of them.
    EXPECT_EQ(rec.DevInfo->ModBusMap, rec.ModBusMap.get());
    EXPECT_EQ(rec.DevInfo_Emul->ModBusMap, rec.ModBusMap.get());
    EXPECT_EQ(rec.DevInfo->DeviceName(), "KV61-Test");
    EXPECT_EQ(rec.DevInfo->DevIdentName(), "KV61-TEST");
    ASSERT_NE(rec.DevInfo->GetHeadReg(), nullptr);
    EXPECT_EQ(rec.DevInfo->GetHeadReg()->Name(), "INFO_DEVNAME");
    EXPECT_TRUE(rec.DevInfo->DBConnected());
    EXPECT_EQ(rec.DevInfo->CreateDevForm(nullptr, nullptr), nullptr); // no window class yet

    TDev61_Info_Rec second;
    // The same steps through the plain functions, without the owning object. Whoever calls
    // CreateDeviceModules has to hand the record to FreeDeviceModules, which takes out that
    // record's descriptors, leaves the first registration in place and clears the pointers.
    CreateDeviceModules(KV61_ModBusMapClass<TKV61_ModBusMap>(), KV61Common_DevInfoClass<TKV61Test_DevInfo>(),
                        second);
    EXPECT_EQ(DevInfoList()->Count(), real + 2);
    FreeDeviceModules(second);
    EXPECT_EQ(second.ModBusMap, nullptr);
    EXPECT_EQ(second.DevInfo, nullptr);
    EXPECT_EQ(second.DevInfo_Emul, nullptr);
    EXPECT_EQ(DevInfoList()->Count(), real + 1);
    EXPECT_EQ(EmulInfoList()->Count(), emul + 1);

    fRegistration.reset();
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

TEST_F(KV61DeviceObject, WithoutTheFamilyDatabaseTheDescriptorIsNotConnected)
{
    // Removed after SetUp has copied it and before the program starts. The model's own database is
    // still there, so the map connects and only the descriptor reports that it is not connected.
    QFile::remove(fProg.filePath("KV610Forms.db"));
    Start();
    SetDeviceID(61);
    fRegistration = std::make_unique<TDev61_Registration>(KV61_ModBusMapClass<TKV61_ModBusMap>(),
                                                          KV61Common_DevInfoClass<TKV61Test_DevInfo>());
    ASSERT_NE(fRegistration->Rec().DevInfo, nullptr);
    EXPECT_TRUE(fRegistration->Rec().ModBusMap->DBConnected());
    EXPECT_FALSE(fRegistration->Rec().DevInfo->DBConnected());
}

TEST_F(KV61DeviceObject, ADescriptorThatCannotBeMadeRegistersNothing)
{
    Start();
    SetDeviceID(61);
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QStringList errors;
    // The handler refers to the local list, so the previous one is put back as soon as the
    // constructor has returned.
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&errors](const Exception& e) { errors << e.Message(); });
    // The constructor does not throw. The error goes to the application's handler and the record
    // is left empty, including the map, so callers have to check DevInfo for null.
    fRegistration = std::make_unique<TDev61_Registration>(
        KV61_ModBusMapClass<TKV61_ModBusMap>(),
        [](bool) -> std::unique_ptr<TKV61Common_DevInfo> { throw Exception("descriptor failed"); });
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(errors, QStringList{"descriptor failed"});
    EXPECT_EQ(fRegistration->Rec().DevInfo, nullptr);
    EXPECT_EQ(fRegistration->Rec().ModBusMap, nullptr);
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

TEST_F(KV61DeviceObject, ALevelsPasswordIsAskedOnceForItsPages)
{
    StartModel();
    const auto info = Device();
    int changes = 0;
    info->InitDevInfo(nullptr, {}, {}, {}, TNotifyEvent([&changes](QObject*) { ++changes; }));

    TfrmKV61_Page plain;
    EXPECT_EQ(plain.GetKVPasswordKey(), 0);
    // Key 0 means the page is not guarded, so there is no password object to ask.
    EXPECT_EQ(GetPagePassword(&plain, info.get()), nullptr);
    TLevelPage page(1);
    TKV61_Password* pswd = GetPagePassword(&page, info.get());
    ASSERT_NE(pswd, nullptr);
    EXPECT_EQ(pswd->PasswordKey, 1);
    // Pages have to be added to the level: access gained by one entry is passed on to the pages in
    // its list, as page.Access() shows below.
    pswd->AddPage(&page);

    int shown = 0;
    QString caption;
    AnswerPassword(shown, caption, "0007"); // SET_PSWD holds 00 00 00 07
    pswd->First_Pass_Enter(&page);
    EXPECT_FALSE(pswd->IsFirst());
    // The entry only starts the exchange. Access opens later, once the typed text has been
    // compared with the register, so it has to be waited for.
    ASSERT_TRUE(ProcessEventsUntil([&] { return pswd->Access(); }, 5000));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Пароль доступа к уставкам");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(page.Access());

    // Entered once, the level stays open.
    pswd->First_Pass_Enter(&page);
    pswd->Second_Pass_Enter(&page);
    SettleDeviceObject();
    EXPECT_EQ(shown, 1);

    pswd->ResetAccess();
    EXPECT_FALSE(pswd->Access());
    EXPECT_EQ(pswd->PageCount(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(page.Access());
    // ResetAccess has emptied the level's page list, so the page must be added again before the
    // next entry.
    pswd->AddPage(&page);
    AnswerPassword(shown, caption, "");
    pswd->First_Pass_Enter(&page);
    // Shown already stood at 1 from the first entry, so 2 means that the dialog came up again
    // after the reset. Cancelling it leaves the level closed.
    EXPECT_TRUE(ProcessEventsUntil([&] { return shown == 2; }, 5000));
    EXPECT_FALSE(pswd->Access());
}

TEST_F(KV61DeviceObject, TheSecondEntryFollowsAFirstOneAndALevelWithoutCaptionKeepsTheDefault)
{
    // Takes away the caption of level 2 before the program starts, so that the dialog has to show
    // its own default.
    Exec("DELETE FROM Language WHERE FormName = '-' AND ElementName = 'PasswordForm' AND Name = '2'");
    StartModel();
    const auto info = Device();
    info->InitDevInfo(nullptr, {}, {}, {}, {});
    TLevelPage page(2);
    TKV61_Password* pswd = GetPagePassword(&page, info.get());
    ASSERT_NE(pswd, nullptr);
    EXPECT_EQ(pswd->PasswordKey, 2);
    pswd->AddPage(&page);

    int shown = 0;
    QString caption;
    AnswerPassword(shown, caption, "");
    // A second entry before any first one does nothing. The answer prepared above is therefore
    // still waiting and is used by the first entry below.
    pswd->Second_Pass_Enter(&page);
    SettleDeviceObject();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(pswd->IsFirst());

    pswd->First_Pass_Enter(&page); // cancelled
    ASSERT_TRUE(ProcessEventsUntil([&] { return shown == 1; }, 5000));
    EXPECT_EQ(caption, "Пароль");
    AnswerPassword(shown, caption, "0005"); // SET_PSWD_C holds 00 00 00 05
    // The first entry was cancelled but still counts as made, so this time the second entry does
    // open the dialog and can grant access.
    pswd->Second_Pass_Enter(&page);
    ASSERT_TRUE(ProcessEventsUntil([&] { return pswd->Access(); }, 5000));
    EXPECT_EQ(shown, 2);
}

TEST_F(KV61DeviceObject, ASettingsFileOfAnotherDeviceIsRefusedWithTheModelsMessage)
{
    Run(Model(),
        "INSERT INTO Storage (Section, \"Key\", SubKey, Value) VALUES ('Messages;Ru', 'Strings', '', ?)",
        {QStringLiteral("DataFlow\\SettingsFileCheck=Проверка|Файл другого устройства")});
    StartModel();
    const auto info = Device();
    info->ReadLangTranslations();
    TKV61_FileToDev flow;
    flow.InitWithInfo(info.get());
    EXPECT_EQ(flow.Info(), info.get());
    // The name that the file's text is compared with. A different name is refused with a message,
    // an equal one passes without any box.
    flow.DevName = info->DeviceName();

    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(flow.CheckDevInfoStr("KV61-OTHER"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Проверка");
    EXPECT_EQ(boxes.Requests()[0].Text, "Файл другого устройства");
    EXPECT_TRUE(flow.CheckDevInfoStr("KV61-Test"));
    EXPECT_EQ(boxes.Requests().size(), 1u);
    // A question the model has no text for is asked in the program's words, never answered unasked.
    flow.Ver_PO_CPU = QStringLiteral("1.05");
    boxes.Service().Answers = {IDNO};
    EXPECT_FALSE(flow.CheckDevInfoStr("KV61-Test|9.99"));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(boxes.Requests()[1].Text.contains(QStringLiteral("версии ПО")))
        << boxes.Requests()[1].Text.toStdString();
}

TEST_F(KV61DeviceObject, EachRelayGetsItsOwnWindowAndAskingAgainShowsIt)
{
    StartModel();
    QMdiArea area;
    // Set before any window is made, because TKV61Test_Main looks up the area in its constructor.
    KVLib->SetMDIArea(&area);
    TKV61Test_DevInfo real(false);
    real.ModBusMap = fMap.get();
    real.cKV61_DevMain = KV61_DevMainClass<TKV61Test_Main>();
    std::unique_ptr<QObject> three(real.CreateDevInfo(3)), five(real.CreateDevInfo(5));
    auto* w3 = dynamic_cast<TKV61Test_Main*>(real.CreateDevForm(nullptr, three.get()));
    auto* w5 = dynamic_cast<TKV61Test_Main*>(real.CreateDevForm(nullptr, five.get()));
    ASSERT_NE(w3, nullptr);
    ASSERT_NE(w5, nullptr);
    EXPECT_NE(w3, w5);
    EXPECT_EQ(w3->Adres, 3);
    EXPECT_EQ(w5->Adres, 5);
    EXPECT_EQ(real.CreateDevForm(nullptr, three.get()), w3);

    // Emulated relays all answer at address 0: the emulated descriptor keeps one window.
    TKV61Test_DevInfo emul(true);
    emul.ModBusMap = fMap.get();
    emul.cKV61_DevMain = real.cKV61_DevMain;
    std::unique_ptr<QObject> a(emul.CreateDevInfo(0)), b(emul.CreateDevInfo(0));
    QWidget* first = emul.CreateDevForm(nullptr, a.get());
    ASSERT_NE(first, nullptr);
    // A different device object with the same address gets the existing window, so windows are
    // told apart by address and not by object.
    EXPECT_EQ(emul.CreateDevForm(nullptr, b.get()), first);

    // A closed window is made anew.
    delete w3;
    QWidget* again = real.CreateDevForm(nullptr, three.get());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, w5);
    // The area is a local variable, so the program must let go of it before the test ends.
    KVLib->SetMDIArea(nullptr);
}

TEST_F(KV61DeviceObject, ASettingsChangeRefreshesThePagesWhenConfirmed)
{
    StartModel();
    const auto info = Device();
    TCountingFrame frame;
    info->frmMainPgc = &frame;
    TScopedRecordingMessageBoxes boxes;
    // Both changes ask, but only the one answered Yes refreshes the page: two boxes and one
    // update.
    boxes.Answer({IDYES, IDNO});
    info->OnUstChangeEvent(nullptr);
    info->OnUstChangeEvent(nullptr);
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(frame.Updates, 1);
}

TEST_F(KV61DeviceObject, LoadingTheTestPackageRegistersItsDescriptorsAndUnloadingTakesThemBack)
{
    Start();
    SetDeviceID(61); // the program names the device before it loads the package
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/TestPlugins/KV61/libkvgKV61Test.so"));
    ASSERT_TRUE(package.load()) << package.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    auto* realInfo = dynamic_cast<TKV61Common_DevInfo*>(DevInfoList()->Last());
    auto* emulInfo = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    ASSERT_TRUE(realInfo && emulInfo);
    EXPECT_FALSE(realInfo->Emul());
    EXPECT_TRUE(emulInfo->Emul());
    EXPECT_EQ(realInfo->DeviceName(), "KV61-Test");
    EXPECT_EQ(realInfo->DevIdentName(), "KV61-TEST");
    EXPECT_TRUE(realInfo->DBConnected());
    // A guarded pointer, which turns null when the map is destroyed. The last check uses it to see
    // that unloading really freed the map.
    QPointer<TKV61_ModBusMap> map = realInfo->ModBusMap;
    ASSERT_FALSE(map.isNull());
    EXPECT_EQ(emulInfo->ModBusMap, map);
    ASSERT_NE(realInfo->GetHeadReg(), nullptr);
    EXPECT_EQ(realInfo->GetHeadReg()->Name(), "INFO_DEVNAME");

    // The package's window shows the emulated relay's identity in its status bar.
    std::unique_ptr<QObject> device(emulInfo->CreateDevInfo(0));
    std::unique_ptr<QWidget> window(emulInfo->CreateDevForm(nullptr, device.get()));
    ASSERT_NE(window, nullptr);
    auto* bar = window->findChild<TStatusBar*>();
    ASSERT_NE(bar, nullptr);
    // Waits for the version in the third panel, because the identity is read through the event
    // loop. The other two panels are checked only after that.
    ASSERT_TRUE(ProcessEventsUntil([&] { return bar->Panel(2)->Text().endsWith("1.05"); }, 5000));
    EXPECT_EQ(bar->Panel(0)->Text(), "Спецификация: 2104");
    EXPECT_EQ(bar->Panel(1)->Text(), "Серийный №: 01212345");
    // The window goes before the device it shows, and both before unloading, because the code they
    // run, including their destructors, may lie in the package.
    window.reset();
    device.reset();

    // Unloading runs the package's own cleanup, which takes its descriptors out of the lists.
    // realInfo and emulInfo must not be used from here on.
    ASSERT_TRUE(package.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
    EXPECT_TRUE(map.isNull());
}
