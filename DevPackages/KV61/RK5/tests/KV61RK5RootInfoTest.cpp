// The root information on an emulated client over the data folder's copy of the model: binding to the
// map, counts and versions, register groups, writes, storage, Modbus errors, the settings-change
// question and the menu items of the emulated relay.

#include "RK5RootInfoFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "uBaseInputQuery.h"
#include "uChekUstUpdate.h"
#include "uDM.h"
#include "uFrmPageControl.h"
#include "uKV61RK5_ChekUstUpdate.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Tests compare two views of a register: Data, taken from the root information, and Stored, taken
// from the database file. A write counts as done only when both hold the new bytes.
class KV61RK5RootInfo : public RK5RootInfoProgram
{
protected:
    void TearDown() override
    {
        // The Modbus error test expects frmMBError() to be null before its first error, so a form
        // left behind by one test would break another. Where no error was raised the pointer is
        // null and the delete does nothing.
        delete frmMBError();
        RK5RootInfoProgram::TearDown();
    }
    // The emulation bytes of Name in the data folder's copy of the model.
    QByteArray Stored(const char* Name)
    {
        // The folder is searched with its subfolders and the first match is taken. Both failure
        // results are plain text that no hex string can equal, so a failed comparison shows
        // whether the copy or the register was absent.
        QDirIterator copies(fData.path(), {"KV61_RK5.db"}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return "no copy";
        TSQLiteConnection db;
        // A second, read-only connection looks at the file itself, so it sees what the program has
        // written there and cannot change it.
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = '%1'")
                                    .arg(QLatin1String(Name)));
        // Bytes come back as upper-case pairs with a blank between them: 0x02 0x06 gives "02 06",
        // the form the expected values below are written in.
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
};

// Runs Call and returns the text of the Exception it throws. A call that throws nothing gives "no
// exception", so the comparison fails with a readable value; an exception of another type is not
// caught here and goes on to the test framework.
QString Message(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("no exception");
}

} // namespace

TEST_F(KV61RK5RootInfo, BindingToTheMapFillsTheGroupsRegistersAndMakesTheWatcher)
{
    StartPackage();
    TTestRootInfoRK5 unbound;
    // Without a map the binding throws and leaves the watcher null, so a root information must get
    // its map before ChekUstUpdate can be used.
    EXPECT_EQ(Message([&] { unbound.InitKV61RK5_ModBusMap(); }), "KV610_ModBusMap not assigned");
    EXPECT_EQ(unbound.ChekUstUpdate, nullptr);

    const auto root = MakeRoot();
    const QStringList all{"INFO_VERPO", "INFO_COD", "INFO_SN", "INFO_Station", "INFO_Fider", "CONFIG_KTT1",
                          "CONFIG_KTN1"};
    EXPECT_EQ(root->RegNameList(), all);
    EXPECT_EQ(root->GetRegNameList(rngUstChek), QStringList({"INFO_UstInfo", "UST_ToAI_TCCGr"}));
    // The argument is a set of group flags. Joined with |, two groups give the registers of both
    // in one list: two version and type registers, then the two CONFIG_ ones, without the serial
    // number or station names.
    EXPECT_EQ(root->GetRegNameList(rngPOInfo | rngKT), QStringList({"INFO_VERPO", "INFO_COD", "CONFIG_KTT1",
                                                                    "CONFIG_KTN1"}));
    EXPECT_FALSE(root->RegNameList().contains("INFO_UstInfo"));
    for (const QString& name : all)
        EXPECT_NE(root->DBLetter->Regs()->GetItemByName(name), nullptr) << name.toStdString();
    // The settings-change register stays out of the root's own letter and is found in the letter
    // of the watcher's data module instead, as checked below. The two sets of registers are
    // therefore read separately.
    EXPECT_EQ(root->DBLetter->Regs()->GetItemByName("INFO_UstInfo"), nullptr);

    TChekUstUpdateRK5* watcher = root->ChekUstUpdate;
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->RegName, "INFO_UstInfo");
    EXPECT_EQ(watcher->Interval(), 1000);
    // Binding only creates the watcher and connects its event. It stays off until something
    // enables it, which the reply tests further down rely on.
    EXPECT_FALSE(watcher->Enabel());
    EXPECT_TRUE(watcher->OnUstChange.Assigned());
    EXPECT_NE(watcher->DM->DBLetter->Regs()->GetItemByName("INFO_UstInfo"), nullptr);
    EXPECT_EQ(root->DevSettingsGroupCount(), 2);
    EXPECT_EQ(root->DevUstStatusColNameByPO_CPU(), "DevUst");
}

TEST_F(KV61RK5RootInfo, InputAndRelayCountsComeFromTheTypeCode)
{
    StartPackage();
    const auto root = MakeRoot();
    // The model's map shows the type code's bytes as their decimal values.
    struct TCase
    {
        // Bytes 02 01 04 03 01 01 02 00 give the text 21431120. Byte 0A takes two characters, so
        // 02 01 0A 03 gives 21103, and its fourth byte 3 no longer yields the 33 inputs it yields
        // in the first row. A count of -1 means the code names no known number; inputs and relays
        // are judged apart, so one can be -1 while the other is valid.
        const char* Data;
        const char* Spec;
        int DI, KL;
    } cases[] = {
        {"0201040301010200", "21431120", 33, 40}, {"0201040501010200", "21451120", -1, 40},
        {"0201010101010200", "21111120", 11, 10}, {"02010A03", "21103", -1, 10},
        {"0201", "21", -1, -1},
    };
    for (const TCase& c : cases) {
        SetData(*root, "INFO_COD", QByteArray::fromHex(c.Data));
        ASSERT_EQ(root->Spec(), c.Spec);
        EXPECT_EQ(root->DICount(), c.DI) << c.Spec;
        EXPECT_EQ(root->KLCount(), c.KL) << c.Spec;
    }
    // The last case left a code for which both counts are -1, so these maxima do not depend on the
    // type code that was read.
    EXPECT_EQ(root->MaxDICount(), 44);
    EXPECT_EQ(root->MaxKLCount(), 40);
}

TEST_F(KV61RK5RootInfo, BoardVersionsAreReadWhereTheModelHasThem)
{
    // The number is split in decimal, with the last two digits after the point and padded with a
    // zero: 205 gives "2.05" and 7 gives "0.07". Hexadecimal 0x0124 is 292, hence "2.92", not
    // "1.24".
    for (const auto& [version, text] : {std::pair{12, "0.12"}, {205, "2.05"}, {7, "0.07"}, {0x0124, "2.92"}}) {
        TKV61RK5_POVer ver;
        ver.CPU = ver.AI = ver.PW = std::uint16_t(version);
        EXPECT_EQ(ver.CPU_AsString(), text);
        EXPECT_EQ(ver.AI_AsString(), text);
        EXPECT_EQ(ver.PW_AsString(), text);
    }

    StartPackage();
    const auto root = MakeRoot();
    int after = 0, first = 0;
    QList<QObject*> senders;
    root->POVer.OnAfterRead = TNotifyEvent([&](QObject*) { ++after; });
    root->POVer.OnAfterFirstRead = TNotifyEvent([&](QObject*) { ++first; });
    root->SetOnAdditionalRegResive(TNotifyEvent([&](QObject* Sender) { senders << Sender; }));
    root->GetPoVersion();
    // The request only marks the versions as asked for. The values may be used once the reply has
    // moved Status on to poSetValue, so the test waits for that before it looks at CPU.
    EXPECT_EQ(root->POVer.Status, poSendQuery);
    ASSERT_TRUE(SpinUntilRK5([&] { return root->POVer.Status == poSetValue; }));
    EXPECT_EQ(root->POVer.CPU, 0x0124);
    EXPECT_EQ(root->POVer.CPU_AsString(), "2.92");
    EXPECT_EQ(root->POVer.AI, 0); // the base group holds neither board register
    EXPECT_EQ(root->POVer.PW, 0);
    // The second read tells the two events apart: OnAfterRead has now fired twice,
    // OnAfterFirstRead still once.
    ASSERT_TRUE(Await(*root, [&] { root->GetPoVersion(); }));
    EXPECT_EQ(after, 2);
    EXPECT_EQ(first, 1);
    ASSERT_FALSE(senders.isEmpty());
    // The additional-register event passes the letter that was read as its sender, not the root
    // information.
    EXPECT_EQ(senders.front(), root->DBLetter);

    // Any other read leaves the versions alone.
    ASSERT_TRUE(Await(*root, [&] { root->GetAdditionalReg(); }));
    EXPECT_EQ(after, 2);

    const auto boards = MakeRoot<TTestRootInfoRK5Boards>();
    boards->GetPoVersion();
    ASSERT_TRUE(SpinUntilRK5([&] { return boards->POVer.Status == poSetValue; }));
    EXPECT_EQ(boards->POVer.CPU, 0x0124);
    EXPECT_EQ(boards->POVer.AI, 0x0110);
    EXPECT_EQ(boards->POVer.PW, 0x0102);

    // Only a register of two bytes sets a version.
    TMBReg wide;
    wide.SetDataAr(QByteArray::fromHex("010203"));
    boards->POVer.SetCPU(&wide);
    EXPECT_EQ(boards->POVer.CPU, 0x0124);
    // Clearing resets more than the numbers: the first-reply flag is set again and the status goes
    // back to its starting value.
    boards->POVer.ClearValue();
    EXPECT_EQ(boards->POVer.CPU, 0);
    EXPECT_TRUE(boards->POVer.IsFirstResive);
    EXPECT_EQ(boards->POVer.Status, poVerNotSet);
}

TEST_F(KV61RK5RootInfo, TypeCodeAndProcessorVersionAreWrittenAndReadBack)
{
    StartPackage();
    const auto boards = MakeRoot<TTestRootInfoRK5Boards>();
    // The version is stored with the high byte first, so 0x0206 becomes 02 06 both in the register
    // and in the file.
    ASSERT_TRUE(Await(*boards, [&] { boards->SetVerCPU(0x0206); }));
    EXPECT_EQ(Data(*boards, "INFO_VERCPU"), "02 06");
    EXPECT_EQ(Stored("INFO_VERCPU"), "02 06");

    // Digit values over zeros: letters and the rest of the register stay 0.
    ASSERT_TRUE(Await(*boards, [&] { boards->SetVirtualSpec("12A4"); }));
    // Each character keeps its own byte. In "12A4" the letter leaves byte 2 at 0 and the 4 still
    // lands in byte 3; the four bytes past the text are 0 as well.
    EXPECT_EQ(Data(*boards, "INFO_COD"), "01 02 00 04 00 00 00 00");
    EXPECT_EQ(Stored("INFO_COD"), "01 02 00 04 00 00 00 00");

    const auto root = MakeRoot();
    // This root's register list lacks the three registers, so each call throws instead of
    // returning an empty value. The failed write reaches nothing: the file still holds the 02 06
    // written through the other root. The messages are compared letter for letter, spelling
    // included.
    EXPECT_EQ(Message([&] { root->SetVerCPU(0x0206); }),
              "Reg with name 'INFO_VERCPU' not foung in ModBus map");
    EXPECT_EQ(Message([&] { root->SubStation(); }), "Reg with name 'SET_STATION' not foung in ModBus map");
    EXPECT_EQ(Message([&] { root->Fider(); }), "Reg with name 'SET_LINK' not foung in ModBus map");
    EXPECT_EQ(Stored("INFO_VERCPU"), "02 06");
}

TEST_F(KV61RK5RootInfo, StationTextsTokensAndFileNames)
{
    StartPackage();
    const auto root = MakeRoot<TTestRootInfoRK5Boards>();
    ASSERT_TRUE(Await(*root, [&] { root->DBLetter->ReadRegsByName({"SET_STATION", "SET_LINK", "INFO_SN"}); }));
    EXPECT_TRUE(root->SubStation().startsWith("ПС-2")) << root->SubStation().toStdString();
    EXPECT_TRUE(root->Fider().startsWith("Л-7")) << root->Fider().toStdString();
    // The first place names the feeder, the second the station, as the family has it.
    EXPECT_EQ(root->ReplaceDevInfoTokens("$Station|$Link", ""), root->Fider() + "|" + root->SubStation());
    // No version has been read in this test and $CPUVer turns into empty text, while $LogType is
    // replaced by the second argument.
    EXPECT_EQ(root->ReplaceDevInfoTokens("[$CPUVer]$LogType", "Журнал"), "[]Журнал");

    // A station a user stored in the relay cannot lead the file out of the data folder.
    SetData(*root, "SET_STATION", QByteArray("../x").leftJustified(16, ' '));
    const QString file = root->GenerateFileNameEx("osc_", "cfg");
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(TKVPaths::DataDir()).absolutePath());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("osc_")) << file.toStdString();
    EXPECT_TRUE(file.endsWith(".cfg"));
    EXPECT_FALSE(QFileInfo(file).fileName().contains('/'));
}

TEST_F(KV61RK5RootInfo, StorageFallsBackToTheFormsDatabaseAndMeasuredRegistersComeInQueryOrder)
{
    // The rows go into the forms database before the package starts. The Model\OwnOnly row is
    // there to lose: the map's storage has the same key, and its value "model" must win.
    Run(ProgFile("KV610Forms.db"),
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('Forms', 'Only', 'forms');"
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('Model', 'OwnOnly', 'not this');");
    StartPackage();
    const auto root = MakeRoot();
    EXPECT_EQ(root->GetStorageStrValue("Model\\OwnOnly"), "model");
    EXPECT_EQ(root->GetStorageStrValue("Forms\\Only"), "forms");
    // The Map variant looks in the map's storage alone, so a key found only in the forms database
    // gives an empty string. The general getter tries the map first, then the forms, and gives an
    // empty string when both lack the key.
    EXPECT_EQ(root->GetMapStorageStrValue("Forms\\Only"), "");
    EXPECT_EQ(root->GetStorageStrValue("None\\There"), "");
    // The stored text "forms" is not a number, and the integer getter answers 0 for it instead of
    // throwing.
    EXPECT_EQ(root->GetStorageIntValue("Forms\\Only"), 0);
    root->SetMapStorageIntValue("Model\\Count", 12);
    EXPECT_EQ(root->GetStorageIntValue("Model\\Count"), 12);

    EXPECT_EQ(root->GetMeasRegList(), QStringList({"MEAS_Ia", "MEAS_Ub"}));
    TTestRootInfoRK5 unbound;
    // An unbound root has no map to list measured registers from, but its storage lookup still
    // reaches the forms database.
    EXPECT_TRUE(unbound.GetMeasRegList().isEmpty());
    EXPECT_EQ(unbound.GetStorageStrValue("Forms\\Only"), "forms");
}

TEST_F(KV61RK5RootInfo, ModbusErrorsStopTheWatcherExceptTheOptionalRead)
{
    StartPackage();
    const auto root = MakeRoot();
    int errors = 0;
    // The handler gets the root information as its sender, although the error itself came from the
    // client.
    root->OnMBConError = TNotifyEvent([&errors](QObject* Sender) {
        EXPECT_NE(qobject_cast<TKV61RK5_RootInfo*>(Sender), nullptr);
        ++errors;
    });
    TChekUstUpdateRK5* watcher = root->ChekUstUpdate;
    watcher->SetEnabel(true);

    // The error handlers are called directly, so no traffic is needed. A failed function 0x43 is
    // tolerated: the watcher keeps running and neither the event nor the error form appears. The
    // same error on function 0x03 stops the watcher, raises the event and brings up the form.
    root->Client->OnExeptionAnswer(root->Client, srExceptionReply, 0x43, 40);
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(frmMBError(), nullptr);

    root->Client->OnExeptionAnswer(root->Client, srExceptionReply, 0x03, 40);
    EXPECT_FALSE(watcher->Enabel());
    EXPECT_EQ(errors, 1);
    EXPECT_NE(frmMBError(), nullptr);

    // The previous error switched the watcher off. It is switched on again so that the check below
    // can show that a missing answer stops it too.
    watcher->SetEnabel(true);
    root->ClientNoneAnswer(root->Client, srNone, 0x03, 8);
    EXPECT_FALSE(watcher->Enabel());
    EXPECT_EQ(errors, 2);
}

TEST_F(KV61RK5RootInfo, ANormalReplySwitchesTheWatcherOnlyOnTheFirstSheetsOfTheActiveWindow)
{
    StartPackage();
    const auto root = MakeRoot();
    TChekUstUpdateRK5* watcher = root->ChekUstUpdate;
    // Hands a reply straight to the root's handler, so each case depends only on the reply kind,
    // the active page and the active window.
    const auto read = [&](TServerReply Reply) { root->ClientRead(root->Client, Reply, 3, 0, {}, nullptr); };

    // Without a page control a reply changes nothing.
    watcher->SetEnabel(true);
    read(srNormalReply);
    EXPECT_TRUE(watcher->Enabel());
    watcher->SetEnabel(false);

    QMdiArea area;
    // KVLib keeps a pointer to this local area, which is why it is set back to null at the end of
    // the test, before the area is destroyed.
    KVLib->SetMDIArea(&area);
    auto* window = new QWidget;
    auto* pgc = new TfrmMainPgc(window);
    pgc->setParent(window);
    root->frmMainPgc = pgc;
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->show();
    area.setActiveSubWindow(sub);
    ASSERT_EQ(area.activeSubWindow(), sub);
    ASSERT_NE(pgc->pgc, nullptr);
    // The cases below go up to page index 3, so at least four pages are needed.
    ASSERT_GE(pgc->pgc->PageCount(), 4);

    struct TCase
    {
        int Page;
        TServerReply Reply;
        bool On;
    } cases[] = {{0, srNormalReply, true}, {3, srNormalReply, false}, {2, srNormalReply, true},
                 {1, srNone, true}};
    for (const TCase& c : cases) {
        pgc->pgc->SetActivePageIndex(c.Page);
        read(c.Reply);
        EXPECT_EQ(watcher->Enabel(), c.On) << c.Page;
    }
    // Another window in front: off.
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    // Page 0 switched the watcher on while its own window was in front, so the result here comes
    // from the other window being active.
    pgc->pgc->SetActivePageIndex(0);
    read(srNormalReply);
    EXPECT_FALSE(watcher->Enabel());
    KVLib->SetMDIArea(nullptr);
}

TEST_F(KV61RK5RootInfo, ASettingsChangeAsksAndRefreshesThePagesWhenConfirmed)
{
    StartPackage();
    const auto root = MakeRoot();
    struct TCountingPgc : TfrmMainPgc
    {
        int Updates = 0;
        void KVUpdate() override { ++Updates; }
    };
    auto pgc = std::make_unique<TCountingPgc>();
    root->frmMainPgc = pgc.get();
    TScopedRecordingMessageBoxes boxes;
    // The answers are used in order. The first question comes through the watcher's event, which
    // shows that the event is connected, and gets Yes; the second comes from a direct call and
    // gets No. Both ask, but only the Yes refreshes the pages, so one update is counted.
    boxes.Answer({IDYES, IDNO});
    root->ChekUstUpdate->OnUstChange(root->ChekUstUpdate);
    root->OnUstChangeEvent(nullptr);
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(pgc->Updates, 1);
}

TEST_F(KV61RK5RootInfo, MenuItemsOfTheEmulatedRelay)
{
    StartPackage();
    auto root = MakeRoot<TTestRootInfoRK5Boards>();
    // The version and the type code must be in place before the items are clicked, because the
    // dialogs open with the current values: 292 for 0x0124 and 21431120.
    ASSERT_TRUE(Await(*root, [&] { root->GetPoVersion(); }));
    SetData(*root, "INFO_COD", QByteArray::fromHex("0201040301010200"));
    TPopupMenu menu(nullptr);
    auto* device = new TMenuItem(&menu);
    menu.Items()->Add(device);
    TMenuItem* spec = root->CreateMenuForSpecValue(device, "mnuSpec", "Спецификация");
    TMenuItem* version = root->CreateMenuForVerPOCPU(device, "mnuVer", "Версия ПО");
    ASSERT_EQ(device->Count(), 2);
    EXPECT_EQ(spec->Name(), "mnuSpec");
    EXPECT_EQ(spec->Caption(), "Спецификация");
    // A new item sits under the device item but is owned by the menu, the device item's own owner.
    EXPECT_EQ(version->Owner(), &menu);
    EXPECT_EQ(root->CreateMenuForSpecValue(nullptr, "x", "x"), nullptr);

    QStringList asked;
    // Must be called before the click, since the click does not return until the dialog closes. It
    // notes the caption and the text offered, then types and presses a button. Text and Ok are
    // captured by value because the handler runs after this call has returned.
    const auto answer = [&](const QString& Text, bool Ok) {
        WhenModal<TfmBaseInputQuery>([&asked, Text, Ok](TfmBaseInputQuery* f) {
            asked << f->Caption() << f->lbeValue->Text();
            f->lbeValue->SetText(Text);
            (Ok ? f->OKBtn : f->CancelBtn)->Click();
        });
    };
    answer("21431150", true);
    ASSERT_TRUE(Await(*root, [&] { spec->OnClick()(spec); }));
    EXPECT_EQ(asked, QStringList({"Назначение спецификации", "21431120"}));
    EXPECT_EQ(Stored("INFO_COD"), "02 01 04 03 01 01 05 00");

    asked.clear();
    // The dialog takes the plain number without a point: 290 is 0x0122 and is stored as 01 22.
    answer("290", true);
    ASSERT_TRUE(Await(*root, [&] { version->OnClick()(version); }));
    EXPECT_EQ(asked, QStringList({"Версия ПО CPU", "292"}));
    EXPECT_EQ(Stored("INFO_VERCPU"), "01 22");

    TScopedRecordingMessageBoxes boxes;
    // A letter in the version is refused with a message and nothing is written. A cancelled dialog
    // gives no message at all, and the file keeps 01 22 through both.
    answer("12a", true);
    version->OnClick()(version);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Недопустимое значение версии ПО. Только цифры!");
    answer("300", false);
    version->OnClick()(version);
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(Stored("INFO_VERCPU"), "01 22");

    // The item outlives its root information: a click asks nothing.
    root.reset();
    spec->OnClick()(spec);
    version->OnClick()(version);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(KV61RK5RootInfo, ThePasswordGuardsTheSettingsPasswordRegister)
{
    StartPackage();
    TTestRootInfoRK5 unbound;
    // Without a map no password object is made and the pointer stays null. With a map the object
    // exists but starts with access denied.
    unbound.CreateKVPasword();
    EXPECT_EQ(unbound.KVPassword, nullptr);
    const auto root = MakeRoot();
    root->CreateKVPasword();
    ASSERT_NE(root->KVPassword, nullptr);
    EXPECT_FALSE(root->KVPassword->Access());
    EXPECT_EQ(root->GetAppointment(), nullptr);
    EXPECT_TRUE(TKV61RK5_RootInfo::DB_KV61RK5_Connected());
}
