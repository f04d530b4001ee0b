// The KV610-GYD model over the pattern units: the plug-in's three descriptors with the test variant, the
// map's decoding of the measured bytes of no type, the assignment tables against the shipped database, the
// read-back over the emulated relay, and the settings window's twelve functions in four groups with the
// two-box overcurrent pages.

#include "PatternAppointFixture.h"
#include "PatternSettingsWindow.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "SQLite.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610GYD_Appointment.h"
#include "uKV610GYD_DevInfo.h"
#include "uKV610GYD_Info.h"
#include "uKV610GYD_MTZSettingsPage.h"
#include "uKV610GYD_ModBusMap.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_OscillConfLst.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "relays/uKV610LNb_KLFunction.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_LogicOut.h"
#include "relays/uKV610LNb_LogicOutLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "ModalDriver.h"
#include "StdCtrlsExt.h"
#include "uMBLetters.h"

#include <QHash>
#include <QLibrary>
#include <QListWidget>
#include <QSet>
#include <memory>

namespace {

using namespace KV610Pattern;

constexpr int cGYDLibID = 582;
// Both idents are sixteen characters long: nine of name and seven spaces, or nine of name, six
// spaces and the mark x in the last place. They differ only in that last character, so a match on
// the leading nine would accept either.
const QByteArray cGYDName = QByteArray("KV610-GYD").leftJustified(16, ' ');
const QByteArray cGYDTestName = QByteArray("KV610-GYD      x");

// The three Start helpers build on one another: StartModel gives the program and the map,
// StartRelay adds the emulated relay, StartWindow the settings window. A test calls just the
// highest one it needs; fInfo and fAppoint are used only after StartRelay.
class KV610GYDModel : public TPatternAppointFixture<TKV610GYD_ModBusMap, TKV610GYD_DevInfo, TKV610GYD_Info,
                                               TKV610GYD_Appointment>
{
protected:
    // The window was initialised with fInfo, so it is destroyed first, while the objects it was
    // given still exist; the base's teardown follows.
    void TearDown() override
    {
        fSettings.reset();
        TPatternAppointFixture::TearDown();
    }
    void StartModel()
    {
        // A failed ASSERT inside a helper returns from that helper alone. The wrapper makes the
        // caller stop too, so every call of a helper that asserts needs it.
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GYD.db"), cGYDLibID));
        fMap = std::make_unique<TKV610GYD_ModBusMap>(ModelGYD());
    }
    void StartRelay()
    {
        ASSERT_NO_FATAL_FAILURE(StartModel());
        // StartModel has set fMap by now, so the map exists before the relay is created.
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
    void StartWindow()
    {
        ASSERT_NO_FATAL_FAILURE(StartRelay());
        // The recorder is in place before the window is built, so message boxes raised during its
        // creation and first activation are recorded as well.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        fSettings = std::make_unique<TfrmSettings>(ModelGYD());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    // Tests address a function by its name in the model's table, so a change in the order of the
    // functions does not silently point them at another page.
    static int Index(const char* Func) { return SettingsFuncIndex(ModelGYD(), Func); }
    void Show(int F, int Group, int Stage)
    {
        // Group and Stage count from one here: Show(f, 1, 2) brings up the registers of GRP01,
        // stage 2. The window's data modules are named from zero instead, so DM_2_0 belongs to
        // GRP03, stage 1.
        ShowSettingsStage(fSettings.get(), F, Group, Stage);
        ASSERT_TRUE(Idle());
    }
    QStringList Tabs(int F) const { return SettingsTabs(fSettings.get(), F); }

    std::unique_ptr<TfrmSettings> fSettings;
};

// Loads the built plug-in as a library and compares the two global descriptor lists before, during
// and after. The order of registration matters, because the new descriptors are picked by their
// position behind the ones already there.
TEST_F(KV610GYDModel, ThePluginRegistersTwoRealDescriptorsThenTheEmulatedOneAndUnloadingRemovesAllThree)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The fixture's own map is released before the counts are taken, so the test keeps none of its
    // own beside the plug-in's.
    fMap.reset();
    // The lists need not be empty at this point. All later checks are relative to these two
    // counts: the relay's descriptor is expected at index real, the test variant's at real + 1.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_GYD/libkgKV610_GYD.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 2);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        TKVDevInfo* relay = DevInfoList()->Items(real);
        TKVDevInfo* test = DevInfoList()->Items(real + 1);
        TKVDevInfo* emulated = EmulInfoList()->Last();
        EXPECT_EQ(relay->DeviceName(), QStringLiteral("KV610-GYD"));
        EXPECT_EQ(test->DeviceName(), QStringLiteral("KV610-GYDx"));
        EXPECT_EQ(test->DevIdentName(), QStringLiteral("KV610-GYD      x"));
        EXPECT_EQ(emulated->DeviceName(), QStringLiteral("KV610-GYD"));
        EXPECT_TRUE(emulated->DBConnected());
        // Which descriptor recognises which name register.
        struct TCase
        {
            QByteArray Name;
            bool Relay, Test;
        };
        // Each descriptor must take its own ident and refuse the other's, or a relay and a test
        // device would be mistaken for one another. The third name, of the same length but another
        // model, must be refused by both.
        for (const TCase& c : {TCase{cGYDName, true, false}, TCase{cGYDTestName, false, true},
                               TCase{QByteArray("KV610-GHT").leftJustified(16, ' '), false, false}}) {
            SCOPED_TRACE(c.Name.toStdString());
            EXPECT_EQ(relay->CheckHeadReg(c.Name), c.Relay);
            EXPECT_EQ(test->CheckHeadReg(c.Name), c.Test);
        }
        // The plug-in's own copy of the class: reached through the family's base.
        std::unique_ptr<QObject> info(test->CreateDevInfo(1));
        ASSERT_NE(info, nullptr);
        // The class exists both in this test and in the plug-in, and qobject_cast compares
        // meta-object addresses, not names. The class name is therefore compared as text, and the
        // cast below goes to the base class.
        EXPECT_EQ(info->metaObject()->className(), QByteArray("TKV610GYD_Info"));
        auto* root = qobject_cast<TKV610_RootInfo*>(info.get());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->DeviceName(), QStringLiteral("KV610-GYDx"));
        EXPECT_NE(root->Appointment, nullptr);
        // The object's destructor and virtual table lie in the library, so it must be gone before
        // the unload; deleting it afterwards would call code no longer mapped.
        info.reset();
        // Unloading is explicit because the destructor of QLibrary leaves the library loaded;
        // without this call the counts below would still include the three descriptors.
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The test flag reaches the device object before its assignment object is made; the names carry the mark
// once, also when the object answers through the test descriptor that owns it.
TEST_F(KV610GYDModel, TheTestDescriptorMarksItsObjectsNames)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    for (const bool testDev : {false, true}) {
        SCOPED_TRACE(testDev);
        TKV610GYD_DevInfo descriptor(fMap.get(), false, testDev);
        // The holder owns the new object; info is only a typed view of it and must not be deleted
        // separately.
        std::unique_ptr<QObject> holder(descriptor.CreateDevInfo(1));
        auto* info = qobject_cast<TKV610GYD_Info*>(holder.get());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->IsTestDev, testDev);
        EXPECT_NE(info->Appointment, nullptr);
        ASSERT_TRUE(descriptor.AssignBaseOwner(info));
        // The device name takes the x directly, giving KV610-GYDx, while the ident keeps six
        // spaces before it so that the x stays the sixteenth character. Without the mark the ident
        // is returned unpadded, unlike the name register's sixteen characters.
        EXPECT_EQ(info->DeviceName(), testDev ? QStringLiteral("KV610-GYDx") : QStringLiteral("KV610-GYD"));
        EXPECT_EQ(info->DevIdentName(), testDev ? QStringLiteral("KV610-GYD      x") : QStringLiteral("KV610-GYD"));
    }
}

// MEAS_2A and MEAS_2C show the first byte of 05 09, MEAS_2B the second.
TEST_F(KV610GYDModel, TheMapDecodesTheMeasuredBytesOfNoType)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    const TBytes data = TBytes::fromHex("0509");
    for (const auto& [name, value] : {std::pair{"MEAS_2A", 5}, std::pair{"MEAS_2B", 9}, std::pair{"MEAS_2C", 5}}) {
        // The type is rtNone and the type name is empty, so the register's name is all that tells
        // the three calls apart: the same two bytes 05 09 give 5 for MEAS_2A and 9 for MEAS_2B.
        // Number and text of the result must agree.
        const TRegValue v = fMap->ti->DataToValue(rtNone, QString(), data, QString::fromLatin1(name));
        EXPECT_EQ(v.Int, value) << name;
        EXPECT_EQ(v.Srt, QString::number(value)) << name;
    }
}

// The tables' sizes, then every name they ask for expanded for every input, relay and LED, found in the
// shipped database, and no two names on one address but each DF's inversion word and its second name.
TEST_F(KV610GYDModel, TheAssignmentTablesAndEveryNameTheyAskForIsInTheModelDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TKV610GYD_Appointment& a = *fAppoint;
    const std::pair<const char*, int> sizes[] = {
        {"KT", a.KTRegNameAr().size()},           {"DI", a.DIRegNameAr().size()},
        {"KLToOn", a.KLToOnRegNameAr().size()},   {"KLLogicOut", a.KLLogicOutRegNameAr().size()},
        {"KLReset", a.KLResetRegNameAr().size()}, {"KL", a.KLRegNameAr().size()},
        {"VD", a.VDRegNameAr().size()},           {"VDReset", a.VDResetRegNameAr().size()},
        {"VDToOn", a.VDToOnRegNameAr().size()},   {"OScill", a.OScillConfigRegNameAr(fInfo).size()},
        {"LogEvent", a.LogEventRegNameAr().size()}, {"LogAlarm", a.LogAlarmNameAr().size()},
        {"VV", a.VVRegNameAr().size()},           {"OR", a.ORRegNameAr().size()},
        {"LR", a.LRRegNameAr().size()}};
    // The expected sizes are matched to the tables by position, so a table added above needs its
    // number at the same place here. The 60 of KL equals the 54, 1 and 5 of its switch-on,
    // logic-output and reset tables.
    const int expected[] = {0, 15, 54, 1, 5, 60, 2, 5, 8, 9, 10, 2, 15, 0, 8};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
    // Index 53 is the last place of a first part of 54 entries, which pins where the switch-on
    // names end inside the 60. This name carries no channel mark: it is relay 1's register for
    // whichever relay is asked.
    EXPECT_EQ(a.KLRegNameAr().value(53), QStringLiteral("UST_KL01_OnKL_RabProt_FaultMAI"));
    EXPECT_EQ(a.KLRegNameAr().last(), QStringLiteral("UST_KL!_OffKL_DF[%]|0|7"));
    EXPECT_TRUE(a.VVRegNameAr().value(0).isEmpty() && a.VVRegNameAr().value(1).isEmpty());
    // The list may not end differently for an old or a new processor version. The loop leaves the
    // version at 500, and the expansion further down uses the list in that state.
    for (int cpu : {0, 500}) {
        fInfo->POVer.CPU = std::uint16_t(cpu);
        EXPECT_EQ(a.OScillConfigRegNameAr(fInfo).last(), QStringLiteral("UST_ResolutionTC[1]")) << cpu;
    }

    TFDConnection* db = fInfo->GetDevDBCon();
    // Two views of the same rows: address gives a name's first register, byAddress gives the names
    // lying on each register. A row with Address 100 and Count 2 is entered under 100 and 101, so
    // partial overlaps show up too, not just equal starts.
    QHash<QString, int> address;
    QHash<int, QStringList> byAddress;
    {
        std::unique_ptr<TDataSet> rows;
        db->ExecSQL(QStringLiteral("SELECT Name, Address, Count FROM AddressMap"), rows);
        ASSERT_NE(rows, nullptr);
        for (; !rows->Eof(); rows->Next()) {
            const QString name = rows->Fields(0)->AsString();
            address.insert(name, rows->Fields(1)->AsInteger());
            for (int r = 0; r < rows->Fields(2)->AsInteger(); ++r)
                byAddress[rows->Fields(1)->AsInteger() + r] << name;
        }
    }
    // Fills the channel into the masks with two digits, so 7 becomes 07, skips empty entries and
    // cuts off the bit part, because the database is searched by the register's name without its
    // bit.
    const auto expand = [](const QStringList& Masks, int Chanel) {
        QStringList out;
        for (const QString& m : TMBLib::RegStrDynArDecode(Masks, Chanel, QStringLiteral("%.2d")))
            if (!m.isEmpty()) out << TMBLib::DeleteBitFromRegName(m);
        return out;
    };
    QStringList wanted;
    for (int di = 1; di <= 44; ++di)
        wanted << expand(a.DIRegNameAr(), di);
    // The KL table is expanded alone, whereas the LED tables for reset and switch-on are added to
    // VD explicitly. KT and OR are left out of the expansion, as both are expected to be empty.
    for (int kl = 1; kl <= 40; ++kl)
        wanted << expand(a.KLRegNameAr(), kl);
    for (int vd = 1; vd <= 14; ++vd)
        wanted << expand(a.VDRegNameAr() + a.VDResetRegNameAr() + a.VDToOnRegNameAr(), vd);
    wanted << expand(a.VVRegNameAr() + a.LRRegNameAr() + a.LogEventRegNameAr() + a.LogAlarmNameAr() +
                         a.OScillConfigRegNameAr(fInfo),
                     0);
    // The names are collected first and checked once, so a failure shows up to twenty of them
    // together instead of stopping at the first.
    QStringList missing;
    for (const QString& n : wanted)
        if (!address.contains(n)) missing << n;
    EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(u' ').toStdString();

    QStringList shared;
    for (auto it = byAddress.cbegin(); it != byAddress.cend(); ++it) {
        if (it.value().size() < 2) continue;
        // Sharing is accepted for exactly two names, one with _InvVS and one with _not. A third
        // name on the same register, or any other pair, is reported.
        const bool pair = it.value().size() == 2 && it.value().filter(QStringLiteral("_InvVS")).size() == 1 &&
                          it.value().filter(QStringLiteral("_not")).size() == 1;
        if (!pair) shared << it.value().join(u'=');
    }
    EXPECT_TRUE(shared.isEmpty()) << shared.mid(0, 10).join(u' ').toStdString();

    // The places the plan fixes.
    for (const auto& [name, at] : {std::pair{"UST_GRP01_ToAI_ZMN_Modes", 0x011E}, std::pair{"UST_GRP01_ToAI_ZMN_Uy", 0x0120},
                                   std::pair{"UST_GRP04_ToAI_Common_SPCh", 0x04DB}, std::pair{"UST_DI44_TDEMP", 0x1560},
                                   std::pair{"UST_KL02_OnKL_DI01", 0x2080}, std::pair{"UST_VD_VD14_OFF_DI", 0x34D0},
                                   std::pair{"UST_VD_Modes", 0x3600}, std::pair{"UST_KVT_Input", 0x0600},
                                   std::pair{"UST_CVV_ON_DI", 0x0700}, std::pair{"UST_ToAI_AddFags", 0x070B},
                                   std::pair{"UST_REL_OnDI", 0x0720}, std::pair{"MEAS_2B", 51}})
        EXPECT_EQ(address.value(QString::fromLatin1(name), -1), at) << name;
    // In LIKE an underscore matches any character, hence the escape. IS NOT also counts a row
    // where just one of the two data fields is NULL; with <> the comparison would yield NULL and
    // such a row would go unnoticed.
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName LIKE 'UST\\_%' ESCAPE '\\' "
                                               "AND (DevUst <> 1 OR DevUstData IS NOT EmulData)"))
                  .toInt(),
              0);
}

// One input's list after the global input read, each case on the relay's own data otherwise.
TEST_F(KV610GYDModel, AnInputListsWhatIsAssignedToIt)
{
    struct TCase
    {
        const char* What;
        std::initializer_list<TPatternEmul> Data;
        int Input;
        QStringList Expected;
    };
    // The word 0006 in VS03 assigns input 6 to the third input of DF 2. In the inversion word 0400
    // the first byte is 04, that is bit 2 counted from zero, which again is the third input; with
    // 0000 the same assignment reads as direct.
    const TCase cases[] = {
        {"DF 2 input 3, inverted", {{"UST_GRP01_DF2_VS03", "0006"}, {"UST_GRP01_DF2_not", "0400"}}, 6,
         {"Д.Ф. 02: Вход 03 инв."}},
        {"DF 2 input 3, direct", {{"UST_GRP01_DF2_VS03", "0006"}, {"UST_GRP01_DF2_not", "0000"}}, 6,
         {"Д.Ф. 02: Вход 03 прямо."}},
        {"nothing assigned", {}, 9, {QStringLiteral("Нет назначений")}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TUndo undo;
        // The case's registers are laid over the relay's data and the old values kept in undo. The
        // global read must come next, since the list is built from what it fetched, and Restore at
        // the end gives the following case the original data again.
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
        EXPECT_EQ(List(&TKV610GYD_Appointment::GetDIAppoint, std::uint8_t(c.Input)).join(u'|'), c.Expected.join(u'|'));
        Restore(undo);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    // The LEDs are not the read-back's: neither of their lists answers.
    int answered = 0;
    // The callbacks only count. Idle() is awaited before the count is checked, so an answer that
    // arrives late would be caught too, and no callback runs after the local counter is gone.
    fAppoint->GetVDAppoint(1, [&](std::uint8_t, TStringList*) { ++answered; });
    fAppoint->GetVDAppointPhis(1, [&](std::uint8_t, TStringList*) { ++answered; });
    EXPECT_TRUE(Idle());
    EXPECT_EQ(answered, 0);
}

// The relay dialogs take the model's items: twenty switch-on items whose boxes follow the switch-on table,
// captions of several parts; thirteen logic outputs, single bits for the functions but ACR.
TEST_F(KV610GYDModel, TheRelayDialogsTakeTheModelsItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    QString title;
    QStringList captions;
    QList<TRelayListItem> items;
    QHash<QString, QString> groups;
    // The flag chooses the list: false for the switch-on items, true for the logic outputs. The
    // second call below reuses the same variables and must leave exactly 13 items, so a call
    // replaces the earlier contents and does not append to them.
    ASSERT_TRUE(ModelRelayList(fInfo, false, title, captions, items, groups));
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(captions.first(), QStringLiteral("DI"));
    EXPECT_EQ(captions.value(7), QStringLiteral("ЗМН"));
    // One string holds the captions of all parts, separated by bars: here 44 inputs in four parts
    // of eleven.
    EXPECT_EQ(groups.value(items[0].GroupKey), QStringLiteral("Входы 1-11|Входы 12-22|Входы 23-33|Входы 34-44"));
    EXPECT_EQ(groups.value(items[1].GroupKey), QStringLiteral("Д.Ф. Пуск|Д.Ф. Работа"));
    // One inner list per box, in the order of the two captions above: the start registers, then
    // the operation registers. The ending |1|8 stands for the numbers 1 to 8 put in place of the
    // percent sign.
    EXPECT_EQ(items[1].Boxes, (QList<QStringList>{{"UST_KL!_OnKL_PskDF%|1|8"}, {"UST_KL!_OnKL_RabDF%|1|8"}}));
    EXPECT_EQ(items[17].Boxes.size(), 2);
    EXPECT_EQ(items[18].Boxes, (QList<QStringList>{{"UST_KL!_LOGIC[6]"}}));
    // This mask has no exclamation mark to take the relay's number, so the item names relay 1's
    // register for any relay.
    EXPECT_EQ(items[19].Boxes, (QList<QStringList>{{"UST_KL01_OnKL_RabProt_FaultMAI"}}));
    ASSERT_TRUE(ModelRelayList(fInfo, true, title, captions, items, groups));
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items[0].Boxes, (QList<QStringList>{{"UST_KL!_LogUse_BLK_Bs[%]|0|1"}}));
    EXPECT_EQ(items[5].Boxes, (QList<QStringList>{{"UST_KL!_LogUse_BLK_Bs[10]"}}));
    EXPECT_EQ(captions.last(), QStringLiteral("ЧАПВ"));
    EXPECT_EQ(groups.value(items[0].GroupKey), QStringLiteral("МТЗ прямая Блокировка"));
}

// The dialogs opened for relay 7: the function list always shows its vertical scroll bar, its DF item edits
// relay 7's start registers and its last item relay 1's analog-module fault whatever the relay; the
// logic-output list lists its thirteen items with the pattern's scroll bar.
TEST_F(KV610GYDModel, TheRelayDialogsOpenForARelayWithTheModelsItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    Tdm dm;
    dm.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    // The channel and its two-digit mask decide which registers the dialogs edit: with 7 the mark
    // in UST_KL! becomes 07.
    dm.DBAutoFill->SetChanelID(7);
    dm.DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    TScopedRecordingMessageBoxes boxes;
    // The registers the editors of the item's page show.
    const auto shown = [&](TfrmFunctionLst* List, int Item) {
        // Selecting an item changes the page shown, so the combo boxes are collected only after
        // the selection has been worked off.
        List->SetSelectIndex(Item);
        Idle();
        QStringList names;
        for (TKVComboBox* c : List->frmFunctionPage()->findChildren<TKVComboBox*>()) names << c->RegName();
        return names;
    };
    // The handler is set up before the call that opens the dialog, because that call returns only
    // when the dialog closes. The handler must therefore close it itself, or the test would hang.
    WhenModal<TfrmKLFunction>([&](TfrmKLFunction* f) {
        Idle();
        TfrmFunctionLst* list = f->frmKLList;
        EXPECT_EQ(list->Count(), 20);
        EXPECT_EQ(list->lst->ListWidget()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QStringList df = shown(list, 1);
        for (int k = 1; k <= 8; ++k)
            EXPECT_TRUE(df.contains(QStringLiteral("UST_KL07_OnKL_PskDF%1").arg(k))) << k << df.join(u' ').toStdString();
        EXPECT_EQ(shown(list, 19), QStringList{QStringLiteral("UST_KL01_OnKL_RabProt_FaultMAI")});
        f->Close();
    });
    ShowKLFunction(nullptr, fInfo, &dm, true);
    // Filled inside the handler and checked after the dialog has closed. Starting from 0, it also
    // reveals a handler that never ran.
    int logicOut = 0;
    WhenModal<TfrmLogicOut>([&](TfrmLogicOut* f) {
        Idle();
        logicOut = f->frmLogicOutList->Count();
        EXPECT_NE(f->frmLogicOutList->lst->ListWidget()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        f->Close();
    });
    ShowLogicOut(nullptr, fInfo, &dm, true);
    EXPECT_EQ(logicOut, 13);
    EXPECT_TRUE(boxes.Requests().empty());
}

// The oscillograph list of a test device raises the record time's limit to 64000 in the map's types, for
// every device of the model from then on; a relay's list leaves it.
TEST_F(KV610GYDModel, ATestDevicesOscillographListRaisesTheRecordTimesLimit)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // Reads the limit from the map's own types, which both passes share. A missing type gives -1,
    // which matches neither expected value.
    const auto limit = [&] {
        TMBRegTypeNumber* type = fMap->ti->TypeNumbers()->GetItemByName(QStringLiteral("f20L1000h15000s100"));
        return type ? type->MaxValue : -1.0;
    };
    // The order matters: the raised limit stays in the shared map, so the relay's pass has to run
    // first to see 15000. The other way round it would find 64000 left by the test device.
    for (const bool testDev : {false, true}) {
        SCOPED_TRACE(testDev);
        TKV610GYD_DevInfo descriptor(fMap.get(), true, testDev);
        std::unique_ptr<QObject> holder(descriptor.CreateDevInfo(1));
        auto* info = qobject_cast<TKV610GYD_Info*>(holder.get());
        ASSERT_NE(info, nullptr);
        TfrmOscillConfLst list;
        list.Init(info);
        list.FirstActive();
        EXPECT_EQ(list.Count(), 17);
        EXPECT_DOUBLE_EQ(limit(), testDev ? 64000.0 : 15000.0);
    }
}

// Checks the window's structure against the model: the function list in its displayed order, the
// stage tabs, and one data module for each function, group and stage. It ends with a window that
// was never given a device.
TEST_F(KV610GYDModel, TheWindowListsTwelveFunctionsInFourGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    EXPECT_EQ(fSettings->GetGroupCount(), 4);
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 4);
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i)
        list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list, QStringList({"МТЗ", "ЗСНТ", "ДЗ", "ЗМН", "ЗПН", "ЗПТ", "УРОВ", "ВТЗ", "ЗНХХ", "АПВ", "АЧР/ЧАПВ",
                                 "Д.Ф."}));
    EXPECT_EQ(Tabs(Index("MTZ")), QStringList({"МТЗ 1", "МТЗ 2"}));
    EXPECT_EQ(Tabs(Index("ZSNT")), QStringList({"ЗСНТ 1", "ЗСНТ 2"}));
    EXPECT_EQ(Tabs(Index("DZ")), QStringList({"ДЗ 1", "ДЗ 2"}));
    // A function with a single stage still has one tab; only its number is checked, not its
    // caption.
    for (const char* one : {"ZMN", "ZPN", "ZPT", "UROV", "VTZ", "ZNXX", "APV", "ACR_CAPV"})
        EXPECT_EQ(Tabs(Index(one)).size(), 1) << one;
    QStringList df;
    for (int s = 1; s <= 8; ++s) df << QStringLiteral("Д.Ф. %1").arg(s);
    EXPECT_EQ(Tabs(Index("DF")), df);
    // Every function holds a module per group and stage, each naming only registers the database has.
    TFDConnection* db = fInfo->GetDevDBCon();
    for (const TKV610SettingsFunc& f : ModelGYD().SettingsFuncs)
        for (int g = 0; g < 4; ++g)
            for (int s = 0; s < f.Stages; ++s) {
                // The modules are found by object name, with group and stage counted from zero:
                // DM_0_1 is the first group's second stage. A renamed module appears here as a
                // null pointer.
                Tdm* dm = fSettings->Chanel(Index(f.Name))->findChild<Tdm*>(QStringLiteral("DM_%1_%2").arg(g).arg(s));
                ASSERT_NE(dm, nullptr) << f.Name << " " << g << " " << s;
                // Each name must occur exactly once in the database after its bit part is cut off:
                // 0 means an unknown register, 2 a duplicate.
                for (const QString& n : dm->DBAutoFill->RegNameList()->ToStringList())
                    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"),
                                                {TMBLib::DeleteBitFromRegName(n)})
                                  .toInt(),
                              1)
                        << n.toStdString();
            }
    // Group index 2 must give names with GRP03. The whole list is compared, so an additional
    // register or another order fails as well.
    Tdm* acr = fSettings->Chanel(Index("ACR_CAPV"))->findChild<Tdm*>(QStringLiteral("DM_2_0"));
    ASSERT_NE(acr, nullptr);
    EXPECT_EQ(acr->DBAutoFill->RegNameList()->ToStringList(),
              QStringList({"UST_GRP03_ACRCAPV_ACHRDI", "UST_GRP03_ACRCAPV_CAPVDI", "UST_GRP03_ACRCAPV_Ton1",
                           "UST_GRP03_ACRCAPV_Ton2"}));

    // This window gets no Init, so it has no device object. Building the pages must throw before
    // the first function page is made, which the empty child list below confirms.
    TfrmSettings bare(ModelGYD());
    try {
        bare.CreatelstPages();
        ADD_FAILURE() << "built without a device object";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Info not assigned"));
    }
    EXPECT_TRUE(bare.findChildren<TfrmSettingsChanel*>().isEmpty());
}

// The overcurrent pages: the stage's editors in a forward and a reverse box, the settings area sized to
// them; "Сохранить" follows the edits. The other pages' classes as the model gives them.
TEST_F(KV610GYDModel, TheOvercurrentPagesShowTwoDirectionBoxes)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    struct TCase
    {
        const char* Func;
        const char* Forward;
        const char* Reverse;
        const char* FirstReg;
    };
    for (const TCase& c : {TCase{"MTZ", "МТЗ прямая", "МТЗ обратная", "UST_GRP01_ToAI_MTZP2_Ton"},
                           TCase{"ZSNT", "ЗСНТ прямая", "ЗСНТ обратная", "UST_GRP01_ToAI_ZSNTP2_Ton"}}) {
        SCOPED_TRACE(c.Func);
        const int f = Index(c.Func);
        ASSERT_NO_FATAL_FAILURE(Show(f, 1, 2));
        auto* page = qobject_cast<KV610GYD::TfrmMTZSettingsPage*>(fSettings->Page(f));
        ASSERT_NE(page, nullptr);
        QStringList boxes;
        for (TGroupBox* b : page->sb->findChildren<TGroupBox*>()) boxes << b->Caption();
        // The order of findChildren says nothing about the layout, so the captions are sorted; the
        // reverse box then comes before the forward one because о precedes п.
        boxes.sort();
        EXPECT_EQ(boxes, QStringList({QString::fromUtf8(c.Reverse), QString::fromUtf8(c.Forward)}));
        EXPECT_TRUE(page->pnlSettings->Visible());
        EXPECT_GT(page->pnlSettings->Width(), 40);
        // Six editors for both boxes together. The register named FirstReg is that of the editor
        // at index 1, not of the one at index 0.
        ASSERT_EQ(page->Editors().size(), 6);
        auto* ton = qobject_cast<TKVSpinEdit*>(page->Editors().value(1));
        ASSERT_NE(ton, nullptr);
        EXPECT_EQ(ton->RegName(), QString::fromLatin1(c.FirstReg));
        EXPECT_FALSE(page->btnSave->Enabled());
        // The button follows the difference from the stored setting, not the mere fact of an edit:
        // 1.5 enables it and going back to 0 disables it again. This relies on the emulated relay
        // holding 0 for this register.
        ton->SetValue(1.5);
        EXPECT_TRUE(page->btnSave->Enabled());
        ton->SetValue(0);
        EXPECT_FALSE(page->btnSave->Enabled());
        // Shown again for the other group: the boxes of the module before are gone.
        ASSERT_NO_FATAL_FAILURE(Show(f, 2, 2));
        EXPECT_EQ(page->sb->findChildren<TGroupBox*>().size(), 2);
    }
    for (const char* column : {"DZ", "ZMN", "ZPN", "ZPT", "UROV", "VTZ", "ZNXX", "ACR_CAPV"})
        EXPECT_NE(qobject_cast<TSettingsColumnPage*>(fSettings->Page(Index(column))), nullptr) << column;
    auto* apv = qobject_cast<TSettingsBoxPage*>(fSettings->Page(Index("APV")));
    ASSERT_NE(apv, nullptr);
    ASSERT_NO_FATAL_FAILURE(Show(Index("APV"), 1, 1));
    // Spin edits and combo boxes are counted together, so the ten fixes the number of editors in
    // the main box but not the split between the two kinds.
    EXPECT_EQ(apv->grpSettingsMain->findChildren<TKVSpinEdit*>().size() + apv->grpSettingsMain->findChildren<TKVComboBox*>().size(), 10);
    EXPECT_EQ(apv->grpSettingsDF->findChildren<TKVComboBox*>().size(), 8);
    EXPECT_EQ(apv->grpSettingsProtect->findChildren<TKVComboBox*>().size(), 13);
    EXPECT_NE(qobject_cast<TfrmDFSettingsPage*>(fSettings->Page(Index("DF"))), nullptr);
    // The recorder has run since before the window was created, so this covers its opening and
    // every page shown above.
    EXPECT_TRUE(fBoxes->Requests().empty());
}

} // namespace

namespace {

// The test device answers under its marked ident and device names: every language row of the model has
// its twin under both, and the family texts of the settings window are there.
TEST(KV610GYDForms, EveryRowOfTheModelHasItsTwinsAndTheFunctionTextsAreShipped)
{
    TSQLiteConnection db;
    db.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), TSQLiteConnection::TOpenMode::ReadOnly);
    for (const char* twin : {"KV610-GYD      x", "KV610-GYDx"}) {
        // Counts the model's rows that have no equal row under the twin's name. IS treats two NULL
        // texts as equal, where = would report the row as missing. The check runs one way: rows
        // that exist only under the twin are not counted.
        TSQLiteStatement missing(db, QStringLiteral(
                                         "SELECT count(*) FROM Language AS l WHERE l.DevName = 'KV610-GYD' AND NOT EXISTS "
                                         "(SELECT 1 FROM Language AS t WHERE t.DevName = ? AND t.FormName = l.FormName "
                                         "AND t.ElementName = l.ElementName AND t.Name = l.Name AND t.Ru IS l.Ru)"));
        missing.Bind(1, QString::fromLatin1(twin));
        ASSERT_TRUE(missing.Step());
        EXPECT_EQ(missing.Column(0).toInt(), 0) << twin;
    }
    TSQLiteStatement rows(db, QStringLiteral("SELECT count(*) FROM Language WHERE DevName = 'KV610-GYD'"));
    ASSERT_TRUE(rows.Step());
    // Without this lower bound the check above would also pass on a database with no rows for the
    // model, since nothing could then lack a twin.
    EXPECT_GE(rows.Column(0).toInt(), 15);
    // The Russian texts are compared exactly, so the trailing space in the first two and the
    // exclamation mark in the ДЗ and ЗСНТ patterns are part of what is checked.
    const std::pair<int, const char*> texts[] = {{2525, "МТЗ "},    {2529, "ЗСНТ "}, {2526, "прямая"}, {2527, "обратная"},
                                                 {2528, "ЗСНТ !"}, {2524, "ДЗ !"},  {9, "ЗМН"},       {2450, "ЗНХХ"},
                                                 {618, "МТЗ"},     {1885, "АЧР/ЧАПВ"}};
    for (const auto& [id, ru] : texts) {
        TSQLiteStatement text(db, QStringLiteral("SELECT Ru, En, Ua FROM LanguageStrings WHERE id = ?"));
        text.Bind(1, id);
        // Step must have found a row before its columns are read, so an absent id ends the test
        // here and is named in the message.
        ASSERT_TRUE(text.Step()) << id;
        EXPECT_EQ(text.Column(0).toString(), QString::fromUtf8(ru)) << id;
        // For English and Ukrainian it is enough that a text exists; its wording is not fixed
        // here.
        EXPECT_FALSE(text.Column(1).toString().isEmpty() || text.Column(2).toString().isEmpty()) << id;
    }
}

} // namespace
