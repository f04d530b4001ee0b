// The family's device object over the emulated test model: identity, board counts, firmware versions,
// written type code and processor version, register lists, storage, token texts and file names,
// listeners, the device window's message, reply errors and the confirmed settings refresh.
#include "KV610Model.h"

#include "Dialogs.h"
#include "uChekUstUpdate.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModbusTestSlave.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// A model whose database lacks the type code register.
class TNoSpecRootInfo : public TKV610Test_RootInfo
{
public:
    // Drops INFO_COD from the inherited list, so the object does not ask its map for a register
    // the model lacks. The test that uses this class deletes the register from AddressMap as well;
    // the two must agree.
    QStringList RegNameList() override
    {
        QStringList names = TKV610Test_RootInfo::RegNameList();
        names.removeAll("INFO_COD");
        return names;
    }
};

// A device object whose type code is the text given, for the board counts.
class TSpecRootInfo : public TKV610Test_RootInfo
{
public:
    // Set before the counts are asked for. Spec() hands it straight back, so the counts need no
    // model, map or register read.
    QString Text;
    QString Spec() override { return Text; }
};

// Counts the events of the window a device object reports to.
class TEventSink : public QObject
{
public:
    int Received = 0;
    bool event(QEvent* e) override
    {
        // The message number is compared as an int because it is not one of QEvent's named types.
        // The event still goes on to QObject::event, so the rest of QObject's handling is kept.
        if (int(e->type()) == WM_UPDATE_USER_INFO) ++Received;
        return QObject::event(e);
    }
};

// Takes the place of the real page control: a refresh only raises the counter, so a test can tell
// how often it was asked for.
class TCountingPgc : public TfrmMainPgc
{
public:
    int Updates = 0;
    void KVUpdate() override { ++Updates; }
};

// Builds device objects over the map of the base fixture. fMap belongs to the base and is lent to
// the object as a raw pointer, so an object must not outlive its test.
class KV610DeviceObject : public KV610Model
{
protected:
    void TearDown() override
    {
        // The error form outlives the test body that caused it, so it is removed here, before the
        // base takes the model down. Deleting a null pointer does nothing when no form was made.
        delete frmMBError();
        KV610Model::TearDown();
    }
    // In the order a descriptor follows.
    std::unique_ptr<TKV610_RootInfo> Device(std::unique_ptr<TKV610_RootInfo> Info = nullptr)
    {
        if (!Info) Info = std::make_unique<TKV610Test_RootInfo>();
        // The map has to be assigned first: InitKV610_ModBusMap throws "KV610_ModBusMap not
        // assigned" without it.
        Info->SetKV610_ModBusMap(fMap.get());
        // The appointment and the register group are built from the database, so without a
        // connection the object keeps just its map.
        if (fMap->DBConnected()) {
            Info->CreateAppointment();
            Info->InitKV610_ModBusMap();
        }
        Info->SetEmul(true);
        Info->SetAdres(0);
        return Info;
    }
    // Reads Names through the object's register group and waits for its listeners.
    static bool Await(TKV610_RootInfo& Info, const std::function<void()>& Start)
    {
        int reads = 0;
        const TNotifyEvent counter([&reads](QObject*) { ++reads; });
        // The listener goes in before Start runs, so an answer that comes quickly is not missed.
        Info.SetOnAdditionalRegResive(counter);
        Start();
        const bool done = ProcessEventsUntil([&] { return reads > 0; }, 5000);
        // The counter refers to the local variable reads, so it must leave the list before this
        // method returns; a later read would otherwise write to a dead variable. This happens on a
        // timeout too.
        Info.OnLetterReadAllRegs.removeAll(counter);
        return done;
    }
    // The emulation bytes the model now holds (the program's first write moved it to the data folder).
    QByteArray EmulBytes(const QString& Name)
    {
        std::unique_ptr<TDataSet> rows;
        fMap->DBCon->ExecSQL("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}, rows);
        // A failed query and an unknown register both give an empty array, which never equals the
        // hex texts the tests compare with.
        if (!rows || rows->IsEmpty()) return {};
        rows->First();
        return rows->Fields(0)->Value().toByteArray();
    }
};

} // namespace

TEST_F(KV610DeviceObject, IdentityAndBoardCountsComeFromTheEmulatedRelay)
{
    StartModel();
    const auto info = Device();
    EXPECT_TRUE(info->IsEmul());
    int heard = 0;
    info->SetOnAdditionalRegResive(TNotifyEvent([&heard](QObject*) { ++heard; }));
    info->GetAdditionalReg();
    ASSERT_TRUE(ProcessEventsUntil([&] { return heard > 0; }, 5000));
    // One more turn of the event loop gives a second notification the chance to arrive, so the
    // count of 1 below means exactly one for one request.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 1);
    // Each byte of INFO_COD becomes one digit: 01 02 03 04 01 01 00 00 reads as 12341100.
    EXPECT_EQ(info->Spec(), "12341100");
    EXPECT_EQ(info->Serial(), "123456");
    EXPECT_EQ(info->SubStation(), "ПС Северная");
    EXPECT_EQ(info->Fider(), "Фидер 12");
    EXPECT_EQ(info->DeviceName(), "KV610-Test");
    EXPECT_EQ(info->DevType(), "KV610_TEST_DEV01");
    EXPECT_EQ(info->DICount(), 44);
    EXPECT_EQ(info->KLCount(), 30);
    EXPECT_EQ(info->MaxDICount(), 44);
    EXPECT_EQ(info->MaxKLCount(), 40);
    EXPECT_EQ(info->GetMeasRegList(), QStringList({"Meas_Ia", "Meas_Ib", "Meas_Ua", "-"}));
    EXPECT_EQ(info->DevUstStatusColNameByPO_CPU(), "DevUst");
}

TEST_F(KV610DeviceObject, BoardCountsFollowTheSpecificationsDigits)
{
    StartModel();
    struct Case
    {
        const char* Spec;
        int KL;
        int DI;
    };
    // The third digit decides KL and the fourth DI. "1235" changes the fourth and loses DI alone,
    // "1204" changes the third and loses KL alone, and "12" has neither digit. An unknown, missing
    // or non-digit character gives -1.
    const Case cases[] = {
        {"1234", 30, 44}, {"12", -1, -1}, {"1235", 30, -1}, {"1204", -1, 44}, {"12X4", -1, 44}};
    TSpecRootInfo info;
    for (const Case& c : cases) {
        info.Text = c.Spec;
        EXPECT_EQ(info.KLCount(), c.KL) << c.Spec;
        EXPECT_EQ(info.DICount(), c.DI) << c.Spec;
    }
}

TEST_F(KV610DeviceObject, FirmwareVersionsAreReadAndShownWithAPointAfterTheFirstDigit)
{
    StartModel();
    const auto info = Device();
    // Two counters keep the events apart: one fires after every read, the other just after the
    // first. That is why the read below is done twice.
    int after = 0, first = 0;
    info->POVer.OnAfterRead = TNotifyEvent([&after](QObject*) { ++after; });
    info->POVer.OnAfterFirstRead = TNotifyEvent([&first](QObject*) { ++first; });
    EXPECT_EQ(info->POVer.Status, poVerNotSet);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Await(*info, [&] {
            info->GetPoVersion();
            // The status changes inside GetPoVersion itself, before the event loop has run, so a
            // caller can see at once that a query is under way.
            EXPECT_EQ(info->POVer.Status, poSendQuery);
        }));
        EXPECT_EQ(info->POVer.Status, poSetValue);
    }
    // INFO_VERCPU holds 007b, which is 123, and the point after the first digit makes it 1.23.
    EXPECT_EQ(info->POVer.CPU_AsString(), "1.23");
    EXPECT_EQ(info->POVer.AI_AsString(), "0.45");
    EXPECT_EQ(info->POVer.PW_AsString(), "1.26");
    EXPECT_EQ(after, 2);
    EXPECT_EQ(first, 1);

    TKV610_POVer ver;
    // Short values are filled with zeros to three digits before the point is set: 7 becomes 007
    // and then 0.07. A four-digit value keeps its point after the first digit, so 1234 is 1.234
    // and not 12.34.
    const std::pair<std::uint16_t, const char*> texts[] = {
        {7, "0.07"}, {0, "0.00"}, {1234, "1.234"}, {123, "1.23"}};
    for (const auto& [value, text] : texts) {
        ver.CPU = value;
        EXPECT_EQ(ver.CPU_AsString(), text);
    }
    // In thousandths the point stands before the last three digits of a short version.
    ver.Decimals = 3;
    // Here the filling goes to four digits: 89 becomes 0089 and then 0.089. For 1234 both settings
    // give the same text.
    const std::pair<std::uint16_t, const char*> thousandths[] = {
        {89, "0.089"}, {101, "0.101"}, {0, "0.000"}, {1234, "1.234"}};
    for (const auto& [value, text] : thousandths) {
        ver.CPU = value;
        EXPECT_EQ(ver.CPU_AsString(), text);
    }
    ver.Decimals = 2;
    // Only a two-byte register sets a version.
    TMBReg reg;
    ver.CPU = 5;
    // One byte is too short and three bytes are too long. Both calls leave the 5 set above, where
    // a wrong conversion would have replaced it.
    reg.SetDataAr(QByteArray::fromHex("01"));
    ver.SetCPU(&reg);
    reg.SetDataAr(QByteArray::fromHex("010203"));
    ver.SetCPU(&reg);
    EXPECT_EQ(ver.CPU, 5);
}

TEST_F(KV610DeviceObject, WrittenSpecificationAndProcessorVersionAreReadBack)
{
    StartModel();
    const auto info = Device();
    ASSERT_TRUE(Await(*info, [&] { info->SetVirtualSpec("12A4"); }));
    // Each character is stored as a byte with the digit's value, a character that is no digit as
    // 00, and the rest is filled with zeros up to eight bytes. So "12A4" becomes 01 02 00 04 and
    // four zero bytes.
    EXPECT_EQ(EmulBytes("INFO_COD").toHex(), "0102000400000000");
    EXPECT_EQ(info->Spec(), "12040000");
    ASSERT_TRUE(Await(*info, [&] { info->SetVirtualSpec("123456789"); }));
    // The register has room for eight digits, so the ninth is dropped.
    EXPECT_EQ(info->Spec(), "12345678");

    ASSERT_TRUE(Await(*info, [&] { info->SetVerCPU(0x0102); }));
    EXPECT_EQ(EmulBytes("INFO_VERCPU").toHex(), "0102");
    // The version object is filled by GetPoVersion, so the written value is queried before it is
    // compared. 0x0102 is 258, shown as 2.58.
    ASSERT_TRUE(Await(*info, [&] { info->GetPoVersion(); }));
    EXPECT_EQ(info->POVer.CPU_AsString(), "2.58");
}

TEST_F(KV610DeviceObject, AModelWithoutTheSpecificationRegisterRefusesToWriteIt)
{
    // The address goes but the RegData row stays, which lets the last check of this test prove
    // that the stored bytes were not touched. It must run before the model is opened.
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'INFO_COD'");
    StartModel();
    const auto info = Device(std::make_unique<TNoSpecRootInfo>());
    try {
        info->SetVirtualSpec("1234");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Reg with name 'INFO_COD' not foung in ModBus map");
    }
    try {
        // Reading fails with the same message as writing; a missing register is not passed off as
        // an empty type code.
        info->Spec();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Reg with name 'INFO_COD' not foung in ModBus map");
    }
    // Lets anything that was queued run first, so a late write would show in the bytes below.
    QCoreApplication::processEvents();
    EXPECT_EQ(EmulBytes("INFO_COD").toHex(), "0102030401010000");
}

TEST_F(KV610DeviceObject, RegisterListsByGroup)
{
    StartModel();
    const auto info = Device();
    EXPECT_EQ(info->RegNameList(),
              QStringList({"INFO_VERCPU", "INFO_VERAI", "INFO_VERPW", "INFO_COD", "INFO_INITFLAG", "INFO_SN",
                           "SET_STATION", "SET_LINK", "UST_KTT", "UST_KTN"}));
    // The registers of this group are not part of the default list above, so they have to be asked
    // for by their flag.
    EXPECT_EQ(info->GetRegNameList(rngUstChek), QStringList({"INFO_UstInfo", "UST_ToAI_TCCGr"}));
    // Flags combined with | give the union of their groups, in the order of the full list. The
    // version registers and INFO_COD belong to neither flag and drop out.
    EXPECT_EQ(info->GetRegNameList(rngKT | rngBasicInfo),
              QStringList({"INFO_INITFLAG", "INFO_SN", "SET_STATION", "SET_LINK", "UST_KTT", "UST_KTN"}));
    // Every listed register is in the object's group.
    EXPECT_EQ(info->DBLetter->Regs()->Count(), 10);

    ASSERT_TRUE(Await(*info, [&] { info->GetKTInfo(); }));
    // 0x03e8 is 1000, high byte first.
    EXPECT_EQ(info->DBLetter->Regs()->GetItemByName("UST_KTT")->DataAr().toHex(), "03e8");

    // This object is used without a map on purpose, which the fixture's Device() would have
    // assigned.
    TKV610Test_RootInfo bare;
    try {
        bare.InitKV610_ModBusMap();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "KV610_ModBusMap not assigned");
    }
}

TEST_F(KV610DeviceObject, StorageReadsTheModelFirstThenTheFormsDatabase)
{
    // 'Both' is stored in the two databases with different values to show which one wins, 'Num' in
    // the model alone, and the 'Family' sections in the forms database alone.
    Run(Model(),
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('Both', 'Key', 'model'), ('Num', 'Key', '7')");
    InstallForms();
    Run(Forms(), "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('Both', 'Key', 'forms'), "
                 "('Family', 'Key', 'family'), ('FamilyNum', 'Key', '12')");
    StartModel();
    const auto info = Device();
    EXPECT_EQ(info->GetStorageStrValue("Both\\Key"), "model");
    EXPECT_EQ(info->GetStorageStrValue("Family\\Key"), "family");
    EXPECT_EQ(info->GetStorageIntValue("FamilyNum\\Key"), 12);
    EXPECT_EQ(info->GetStorageIntValue("Num\\Key"), 7);
    // A key found in neither database is no error: it reads as an empty text or as 0.
    EXPECT_EQ(info->GetStorageStrValue("None\\Key"), "");
    EXPECT_EQ(info->GetStorageIntValue("None\\Key"), 0);
    // The Map variants look at the model alone, so a key of the forms database is not found. The
    // setters below write there too, which the last line confirms from the other side.
    EXPECT_EQ(info->GetMapStorageStrValue("Family\\Key"), "");
    info->SetMapStorageStrValue("Mine\\Key", "x");
    info->SetMapStorageIntValue("Mine\\Num", 3);
    EXPECT_EQ(info->GetMapStorageStrValue("Mine\\Key"), "x");
    EXPECT_EQ(info->GetMapStorageIntValue("Mine\\Num"), 3);
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("Mine\\Key"), "");
}

TEST_F(KV610DeviceObject, TokenTextsAndFileNamesCarryTheRelaysTextsSafely)
{
    StartModel();
    const auto info = Device();
    ASSERT_TRUE(Await(*info, [&] { info->GetAdditionalReg(); }));
    ASSERT_TRUE(Await(*info, [&] { info->GetPoVersion(); }));
    // The type of log comes from the second argument, not from the relay. The version's point
    // becomes an underscore here, 1.23 giving 1_23, so that it cannot be taken for the start of a
    // file extension.
    EXPECT_EQ(
        info->ReplaceDevInfoTokens("$DevName|$Serial|$Station|$Link|$LogType|$CPUVer|$Lang|$Spec", "Журнал"),
        "KV610-Test|123456|Фидер 12|ПС Северная|Журнал|1_23|Ru|12341100");
    EXPECT_EQ(info->GenerateFileNameEx("Osc_", "cfg"),
              TKVPaths::DataDir() + "Osc_KV610-Test_123456_Фидер 12_ПС Северная.cfg");

    // Texts anyone may store in the relay: "Фидер/12" and "../x".
    Run(Model(), "UPDATE RegData SET EmulData = ? WHERE RegName = 'SET_LINK'",
        {QByteArray::fromHex("D4E8E4E5F02F31322020202020202020")});
    Run(Model(), "UPDATE RegData SET EmulData = ? WHERE RegName = 'SET_STATION'",
        {QByteArray::fromHex("2E2E2F782020202020202020202020202020")});
    // The object still holds the texts of the earlier read, so it has to read the changed
    // registers before a name is made from them.
    ASSERT_TRUE(Await(*info, [&] { info->GetAdditionalReg(); }));
    const QString name = info->GenerateFileNameEx("Osc_", "cfg");
    EXPECT_TRUE(name.contains("_Фидер_12_")) << name.toStdString();
    // A slash left in either text would add a folder to the path, and the file would no longer lie
    // directly in the data folder.
    EXPECT_EQ(QFileInfo(name).absolutePath() + '/', TKVPaths::DataDir());
}

TEST_F(KV610DeviceObject, ListenersAreKeptOnceAndTheWindowHearsOnlyOverALine)
{
    StartModel();
    const auto info = Device();
    int calls = 0;
    const TNotifyEvent listener([&calls](QObject*) { ++calls; });
    info->SetOnAdditionalRegResive(listener);
    info->SetOnAdditionalRegResive(listener);
    // The same listener registered twice is kept once, so it would be called once per read.
    EXPECT_EQ(info->OnLetterReadAllRegs.size(), 1);
    // An empty event is not added but clears the whole list.
    info->SetOnAdditionalRegResive(TNotifyEvent());
    EXPECT_TRUE(info->OnLetterReadAllRegs.isEmpty());

    auto sink = std::make_unique<TEventSink>();
    info->SetDevRootCtl(sink.get());
    info->UpdateUserInfo(); // emulated: nothing
    // The message is posted, not sent, so nothing can be counted until the event loop has run.
    // Without this line the zero below would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(sink->Received, 0);

    info->SetEmul(false);
    EXPECT_FALSE(info->IsEmul());
    info->UpdateUserInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(sink->Received, 1);

    // A closed window is forgotten: nothing is posted to it.
    sink.reset();
    // The object notices by itself that the window is gone; nobody has told it. The call that
    // follows must simply do nothing.
    EXPECT_EQ(info->DevRootCtl(), nullptr);
    info->UpdateUserInfo();
    QCoreApplication::processEvents();
}

TEST_F(KV610DeviceObject, ExceptionRepliesSwitchTheWatcherOffAndAreReported)
{
    StartModel();
    const auto info = Device();
    ASSERT_NE(info->ChekUstUpdate, nullptr);
    int errors = 0;
    info->OnMBConError = TNotifyEvent([&errors](QObject*) { ++errors; });
    // Switched on first, since otherwise the final check that it is off would pass without any
    // reply being handled.
    info->ChekUstUpdate->SetEnabel(true);

    // The two calls differ in the last argument alone. With 40 the watcher stays on and nothing is
    // reported; with 8 it is switched off, the error event fires once and the error form appears.
    info->ClientExeptionAnswer(info->Client, srExceptionReply, 0x43, 40);
    EXPECT_TRUE(info->ChekUstUpdate->Enabel());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(frmMBError(), nullptr);

    info->ClientExeptionAnswer(info->Client, srExceptionReply, 0x43, 8);
    EXPECT_FALSE(info->ChekUstUpdate->Enabel());
    EXPECT_EQ(errors, 1);
    EXPECT_NE(frmMBError(), nullptr);
}

TEST_F(KV610DeviceObject, AConfirmedSettingsChangeRefreshesThePageControl)
{
    StartModel();
    const auto info = Device();
    auto pgc = std::make_unique<TCountingPgc>();
    info->frmMainPgc = pgc.get();
    {
        TScopedRecordingMessageBoxes boxes;
        // The answers are used in order, yes for the first change and no for the second. Both
        // calls ask, but just the first one refreshes.
        boxes.Answer({IDYES, IDNO});
        info->OnUstChangeEvent(nullptr);
        info->OnUstChangeEvent(nullptr);
        EXPECT_EQ(boxes.Requests().size(), 2u);
    }
    EXPECT_EQ(pgc->Updates, 1);
    // A freed page control is never refreshed.
    pgc.reset();
    TScopedRecordingMessageBoxes boxes;
    // The answer is yes, so the code gets as far as the refresh and has to notice there that the
    // page control no longer exists.
    boxes.Answer({IDYES});
    info->OnUstChangeEvent(nullptr);
}

TEST_F(KV610DeviceObject, ThePasswordObjectGuardsTheSettingsPasswordRegister)
{
    StartModel();
    const auto info = Device();
    info->CreateKVPasword();
    ASSERT_NE(info->KVPassword, nullptr);
    // A new password object starts with access closed.
    EXPECT_FALSE(info->KVPassword->Access());
}

TEST_F(KV610DeviceObject, MenuItemsForTheSpecificationAndTheProcessorVersion)
{
    InstallForms();
    // The Language row is given for mnuY alone. That item takes its caption from the database,
    // while mnuX has no row and keeps the text passed in.
    Run(Forms(), "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES "
                 "('KV610Forms', 'TfrmDevMain', 'mnuY', 'Caption', 'Версия', 'Version', 'Версія')");
    StartModel();
    const auto info = Device();
    // The type code has to be read beforehand because the query offers the present value as its
    // starting text.
    ASSERT_TRUE(Await(*info, [&] { info->GetAdditionalReg(); }));
    QObject owner;
    auto* root = new TMenuItem(&owner);

    TMenuItem* spec = info->CreateMenuForSpecValue(root, "mnuX", "Назначить …", TNotifyEvent());
    TMenuItem* version = info->CreateMenuForVerPOCPU(root, "mnuY", "Версия ПО", TNotifyEvent());
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(spec->Name(), "mnuX");
    EXPECT_EQ(spec->Caption(), "Назначить …");
    EXPECT_EQ(version->Caption(), "Версия");
    // A new item belongs to the owner of its parent item, or to the parent itself when that has
    // none.
    EXPECT_EQ(spec->Owner(), root->Owner() ? root->Owner() : root);

    QStringList asked;
    QString answer;
    // Replaces the input dialog by a function that notes what was asked and answers as if OK had
    // been pressed. It refers to local variables, so the old runner is put back at the end of the
    // test.
    const TInputQueryRunner old =
        SetInputQueryRunner([&](const QString& Caption, const QString& Prompt, QString& Value) {
            asked << Caption << Prompt << Value;
            Value = answer;
            return true;
        });
    answer = "1204";
    ASSERT_TRUE(Await(*info, [&] { spec->Click(); }));
    EXPECT_EQ(asked, QStringList({"Назначение спецификации", "Значение", "12341100"}));
    EXPECT_EQ(info->Spec(), "12040000");

    // Not digits: refused, nothing written.
    answer = "12a";
    {
        TScopedRecordingMessageBoxes boxes;
        version->Click();
        // Gives a wrongly queued write time to reach the model before the stored bytes are
        // compared.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, "Недопустимое значение версии ПО. Только цифры!");
    }
    EXPECT_EQ(EmulBytes("INFO_VERCPU").toHex(), "007b");
    answer = "258";
    ASSERT_TRUE(Await(*info, [&] { version->Click(); }));
    // The typed text is read as a decimal number: 258 is stored as 0x0102.
    EXPECT_EQ(EmulBytes("INFO_VERCPU").toHex(), "0102");

    // A click event given is the item's.
    int clicks = 0;
    TMenuItem* own =
        info->CreateMenuForSpecValue(root, "mnuZ", "Z", TNotifyEvent([&clicks](QObject*) { ++clicks; }));
    // No reply is waited for: the handler given here is called directly by the click.
    own->Click();
    EXPECT_EQ(clicks, 1);
    SetInputQueryRunner(old);
}
