// The KV61-JR model over the pattern units: the plug-in loaded and unloaded, the device object's counts,
// settings column and oscillograph table by firmware, the model's tables against its database, the
// read-back over the emulated relay, the setting-group page, the windows with their configuration tabs,
// and the settings window of four groups with its OZ and ZNZ pages laid out by mode.

#include "PatternAppointFixture.h"
#include "PatternSettingsWindow.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_ConfigVV.h"
#include "uKV610LNb_ConfigVV_KC.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uKV61JR_Appointment.h"
#include "uKV61JR_DevInfo.h"
#include "uKV61JR_GroupSettings.h"
#include "uKV61JR_Info.h"
#include "uKV61JR_ModBusMap.h"
#include "uKV61JR_OZSettingsPage.h"
#include "ufrmKV61JR.h"

#include <QApplication>
#include <QLibrary>
#include <QMdiArea>
#include <QTimer>
#include <QSet>
#include <algorithm>
#include <memory>

namespace {

using namespace KV610Pattern;

// The read-back gives this one line for a channel that nothing is assigned to.
const QString cJRNone = QStringLiteral("Нет назначений");

// The lines are joined into one std::string, which gtest prints readably when a comparison fails.
std::string JRShown(const QStringList& Lines)
{
    return Lines.join(u'|').toStdString();
}

// Runs F and returns the message of the Exception it raised, or an empty string when it raised
// none. An exception of another type passes through and fails the test.
QString Raised(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// The three start methods build on one another: StartModel gives the program and the map,
// StartRelay adds the emulated relay, and StartSettings adds the settings window. A test calls the
// one it needs, once, before it uses fMap, fInfo or fSettings.
class KV61JR : public TPatternAppointFixture<TKV61JR_ModBusMap, TKV61JR_DevInfo, TKV61JR_Info, TKV610JR_Appointment>
{
protected:
    void TearDown() override
    {
        // The window holds fInfo and has to go before the base fixture's teardown. fBoxes lives on
        // until the fixture itself is destroyed, so a message shown while the window closes is
        // still recorded.
        fSettings.reset();
        TPatternAppointFixture::TearDown();
    }
    // The program, the family forms database and the model's map under library ID 562.
    void StartModel(bool WithModelDatabase = true, bool WithForms = true)
    {
        // The program is started before the map is built, and a failure here returns before fMap
        // is set.
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV61_JR.db"), 562, WithModelDatabase, WithForms));
        fMap = std::make_unique<TKV61JR_ModBusMap>(ModelJR());
    }
    void StartRelay()
    {
        ASSERT_NO_FATAL_FAILURE(StartModel());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
    bool Idle()
    {
        // Replies arrive through the event loop, so a test that has caused a read must wait here
        // before it looks at the result. Callers assert the returned value.
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    // The settings window over the emulated relay.
    void StartSettings()
    {
        ASSERT_NO_FATAL_FAILURE(StartRelay());
        // The recorder is created before the window, so messages from Init and KVActive are
        // recorded too.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        fSettings = std::make_unique<TfrmSettings>(ModelJR());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        // Activation may start reads, so the helper returns only once the client has nothing
        // pending.
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    // Finds a function's position by its name, so the tests keep working when the model's function
    // list is reordered.
    static int Index(const char* Func) { return SettingsFuncIndex(ModelJR(), Func); }
    // Function F shown for group and stage (both from 1), read.
    void Show(int F, int Group, int Stage)
    {
        // The group and stage are remembered only after the read has finished. Shown() expands its
        // masks with them, so it describes the stage of the last Show that succeeded.
        ShowSettingsStage(fSettings.get(), F, Group, Stage);
        ASSERT_TRUE(Idle());
        fGroup = Group;
        fStage = Stage;
    }
    // The cast is unchecked and holds only for functions laid out by mode. The tests use it for OZ
    // and ZNZ; APV and UROV have pages of another type.
    TSettingsModePage* ModePage(int F) { return static_cast<TSettingsModePage*>(fSettings->Page(F)); }
    TKVComboBox* Combo(int F, const QString& Mask)
    {
        // Starting from null lets the cast give null both for a missing control and for one that
        // is not a combo box. Callers assert the pointer before using it.
        TControl* c = nullptr;
        fSettings->Page(F)->CntrlByRegMask(Mask, c);
        return qobject_cast<TKVComboBox*>(c);
    }
    // The mask endings (after Prefix) of the editors shown, top to bottom.
    QStringList Shown(int F, const QString& Prefix)
    {
        // Works on the group and stage stored by Show, so a call before any Show reads as group 1,
        // stage 1.
        return ShownSettingsEditors(ModePage(F), Prefix, fGroup, fStage);
    }

    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
    std::unique_ptr<TfrmSettings> fSettings;
    int fGroup = 1;
    int fStage = 1;
};

// Counts are compared with those taken before loading, not with fixed numbers, so descriptors that
// are already registered do not disturb the test.
TEST_F(KV61JR, LoadingThePackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The fixture's own map is dropped before the counts are taken, so the differences that follow
    // come from loading and unloading the package.
    fMap.reset();
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        // The inner scope keeps the pointers added and head from being used after the unload, when
        // the package's code and objects are gone. QLibrary's destructor does not unload the
        // library, hence the explicit call at the end.
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV61_JR/libkgKV61_JR.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        TKVDevInfo* added = DevInfoList()->Last();
        EXPECT_EQ(added->DeviceName(), QStringLiteral("KV61-JR"));
        EXPECT_EQ(EmulInfoList()->Last()->DeviceName(), QStringLiteral("KV61-JR"));
        EXPECT_TRUE(added->DBConnected());
        TMBReg* head = added->GetHeadReg();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Name(), QStringLiteral("INFO_DEVNAME"));
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The map decodes the three measurement registers of no type from one byte each.
TEST_F(KV61JR, TheMapDecodesTheMeasurementRegistersOfNoType)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // Two different bytes show which one a register takes: MEAS_2A and MEAS_2C give 5 from the
    // first, MEAS_2B gives 7 from the second. INFO_INITFLAG has no type either and gives an empty
    // text.
    const TBytes data = TBytes::fromHex("0507");
    for (const auto& [reg, shown] : {std::pair{"MEAS_2A", "5"}, std::pair{"MEAS_2B", "7"}, std::pair{"MEAS_2C", "5"},
                                     std::pair{"INFO_INITFLAG", ""}}) {
        const TRegValue value = fMap->ti->DataToValue(rtNone, QString(), data, QString::fromLatin1(reg));
        EXPECT_EQ(value.Srt, QString::fromLatin1(shown)) << reg;
    }
}

// Counts and groups; the settings column and the oscillograph table follow the CPU firmware, which the
// table refuses to guess.
TEST_F(KV61JR, TheDeviceObjectsColumnAndOscillographTableFollowTheFirmware)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    EXPECT_EQ(fInfo->MaxDICount(), 44);
    EXPECT_EQ(fInfo->MaxKLCount(), 40);
    EXPECT_EQ(fInfo->DevSettingsGroupCount(), 4);
    // With no version known the table raises an error instead of falling back to either list.
    fInfo->POVer.Status = poVerNotSet;
    EXPECT_EQ(Raised([&] { fAppoint->OScillConfigRegNameAr(fInfo); }), QStringLiteral("PO CPU version not set"));
    struct TCase
    {
        int CPU;
        const char* Column;
        int OscEntries;
    };
    // 103 and 104 are the two sides of the limit. Firmware 103 still uses the column DevUst and 11
    // entries, while 104 uses DevUst_103 and a twelfth entry, UST_ResolutionTC[1], at the end.
    for (const TCase& c : {TCase{103, "DevUst", 11}, TCase{104, "DevUst_103", 12}}) {
        fInfo->POVer.Status = poSetValue;
        fInfo->POVer.CPU = std::uint16_t(c.CPU);
        EXPECT_EQ(fInfo->DevUstStatusColNameByPO_CPU(), QLatin1String(c.Column)) << c.CPU;
        const QStringList osc = fAppoint->OScillConfigRegNameAr(fInfo);
        EXPECT_EQ(osc.size(), c.OscEntries) << c.CPU;
        EXPECT_EQ(osc.last(), c.OscEntries == 12 ? QStringLiteral("UST_ResolutionTC[1]") : QStringLiteral("UST_OSC_TZAP"));
    }

    // Read from the relay, the version stays known while the information tab reads it again: the
    // oscillograph list shown in between is built, not left empty.
    fInfo->POVer.ClearValue();
    // GetPoVersion only sends the query. Right after it the version is still unknown and the table
    // raises; the status becomes poSetValue once the reply has been handled.
    fInfo->GetPoVersion();
    EXPECT_EQ(Raised([&] { fAppoint->OScillConfigRegNameAr(fInfo); }), QStringLiteral("PO CPU version not set"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(fInfo->POVer.Status, poSetValue);
    // The repeated query puts the status back to poSendQuery, but the version read before is kept.
    // The list therefore has its 12 entries while the reply is outstanding, unlike after the first
    // query.
    fInfo->GetPoVersion();
    ASSERT_EQ(fInfo->POVer.Status, poSendQuery);
    EXPECT_EQ(fAppoint->OScillConfigRegNameAr(fInfo).size(), 12);
    // The second query is finished as well, so no transaction is left pending when the fixture is
    // torn down.
    ASSERT_TRUE(Idle());
}

// The tables against the model's lists; every name they, the user-name list, the settings of the four
// groups and the frames ask for, expanded for every input, relay and LED, in the shipped database.
TEST_F(KV61JR, TheTablesAndEveryNameTheyAskForAreInTheModelDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // The version is set by hand because the oscillograph list below raises without one. 104
    // selects the longer list, so its extra register is looked up in the database too.
    fInfo->POVer.Status = poSetValue;
    fInfo->POVer.CPU = 104;
    TKV610JR_Appointment& a = *fAppoint;
    const std::pair<const char*, qsizetype> sizes[] = {
        {"DI", a.DIRegNameAr().size()},         {"KT", a.KTRegNameAr().size()},
        {"KLToOn", a.KLToOnRegNameAr().size()}, {"KLLogicOut", a.KLLogicOutRegNameAr().size()},
        {"KLReset", a.KLResetRegNameAr().size()}, {"VD", a.VDRegNameAr().size()},
        {"VDToOn", a.VDToOnRegNameAr().size()}, {"VDReset", a.VDResetRegNameAr().size()},
        {"LogEvent", a.LogEventRegNameAr().size()}, {"LogAlarm", a.LogAlarmNameAr().size()},
        {"VV", a.VVRegNameAr().size()}};
    // The numbers are matched to sizes by position, and the loop runs over the length of sizes. A
    // list added to one array needs its number at the same place in the other.
    const qsizetype expected[] = {15, 7, 35, 7, 5, 2, 19, 5, 12, 5, 14};
    for (std::size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
    // The relay list is the three partial lists in this order, 35 + 7 + 5 = 47 masks.
    EXPECT_EQ(a.KLRegNameAr(), a.KLToOnRegNameAr() + a.KLLogicOutRegNameAr() + a.KLResetRegNameAr());

    QSet<QString> known;
    TFDConnection* db = fInfo->GetDevDBCon();
    {
        std::unique_ptr<TDataSet> rows;
        db->ExecSQL(QStringLiteral("SELECT Name FROM AddressMap"), rows);
        ASSERT_NE(rows, nullptr);
        for (; !rows->Eof(); rows->Next()) known.insert(rows->Fields(0)->AsString());
    }
    // Expands the masks for one channel, padded to two digits, so channel 5 becomes 05. The bit
    // suffix is then cut off, because AddressMap is searched for whole registers.
    const auto expand = [](const QStringList& Masks, int Chanel) {
        QStringList out;
        for (const QString& m : TMBLib::RegStrDynArDecode(Masks, Chanel, QStringLiteral("%.2d")))
            out << TMBLib::DeleteBitFromRegName(m);
        return out;
    };
    QStringList wanted;
    for (int di = 1; di <= 44; ++di) wanted << expand(a.DIRegNameAr(), di);
    for (int kl = 1; kl <= 40; ++kl) wanted << expand(a.KLRegNameAr(), kl);
    for (int vd = 1; vd <= 16; ++vd) wanted << expand(a.VDRegNameAr() + a.VDResetRegNameAr() + a.VDToOnRegNameAr(), vd);
    // These lists do not belong to a single input, relay or LED, so they are expanded with channel
    // 0. A mask such as UseNameAlg_DI%|1|44|2 carries its own range, here 1 to 44 in two digits.
    wanted << expand(a.KTRegNameAr() + a.VVRegNameAr() + a.LogEventRegNameAr() + a.LogAlarmNameAr() +
                         a.OScillConfigRegNameAr(fInfo),
                     0);
    wanted << expand(LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                                 "UseNameAlg_OZ%|1|8", "UseNameAlg_ZNZ%|1|4", "UseNameAlg_OBR%|1|2",
                                 "UseNameAlg_ZN%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_ACHR%|1|2",
                                 "UseNameAlg_APV%|1|2", "UseNameAlg_CAPV%|1|2", "UseNameAlg_MTZ%|1|2",
                                 "UseNameAlg_ZC%|1|2", "SET_LINK", "SET_STATION"}),
                     0);
    // Group and stage count from 0 here, while the names count from 1: g = 1 and s = 2 turn the OZ
    // mode mask into UST_GRP02_ToAI_OZ3_Mode.
    for (const TKV610SettingsFunc& f : ModelJR().SettingsFuncs)
        for (int g = 0; g < 4; ++g)
            for (int s = 0; s < f.Stages; ++s)
                for (const QString& mask : f.Masks) {
                    const QString name = TfrmSettingsChanel::ExpandRegMask(mask, g, s);
                    // Several editors share one register and differ by an index in brackets. FL[5]
                    // is therefore looked up as FL, and a name without a bracket is kept whole.
                    wanted << name.left(name.indexOf(u'[') < 0 ? name.size() : name.indexOf(u'['));
                }
    // Unlike the settings masks above, this one is expanded with the group counted from 1, giving
    // names such as UST_GRP03_DF2_not.
    for (int g = 1; g <= 4; ++g) wanted << expand({QStringLiteral("UST_GRP!_DF%_not|1|8")}, g);
    wanted << LatinNames({"UST_ToAI_GYST", "UST_ToAI_AddFags", "UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP",
                          "UST_CGroup_Inp_A", "UST_CGroup_Inp_B", "UST_NCV_Mode", "UST_NCV_Tsr", "UST_ToAI_BNN1_Mode",
                          "UST_ToAI_BNN1_DI", "UST_ToAI_BNN1_Unb", "UST_ToAI_BNN1_U1", "UST_ToAI_BNN1_I1min",
                          "UST_ToAI_BNN1_I1max", "UST_ToAI_BNN1_I2", "UST_ToAI_BNN1_U2"});
    // Missing names are collected first and reported together, so one run shows up to twenty of
    // them instead of stopping at the first.
    QStringList missing;
    for (const QString& n : wanted)
        if (!known.contains(n)) missing << n;
    EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(u' ').toStdString();

    // Places and types of the address plan.
    struct TPlace
    {
        // Chanel is the stored ChanelIndex, -1 where the row has none. Its base differs: the group
        // inputs A and B hold 0 and 1, whereas OZ3 holds 3 and LED 02 holds 2.
        const char* Name;
        int Address, Count, Chanel;
        const char* Type;
    };
    // The samples spread over the address blocks. In the setting groups the leading hex digit is
    // the group, 0x2046 for group 2 and 0x411C for group 4. Input 02 starts 0x40 after input 01,
    // so its TDEMP is at 0x5040 + 45.
    for (const TPlace& p :
         {TPlace{"UST_ToAI_KT_KTT", 64, 1, -1, "tnKT"}, TPlace{"UST_CGroup_GRP", 76, 1, -1, "lstCGroup"},
          TPlace{"UST_CGroup_Inp_A", 77, 1, 0, "lstsDIs"}, TPlace{"UST_CGroup_Inp_B", 78, 1, 1, "lstsDIs"},
          TPlace{"UST_OSC_TZAP", 79, 1, -1, "tnOscT"}, TPlace{"UST_NCV_Tsr", 89, 1, -1, "tnT"},
          TPlace{"UST_CVV_RPV", 96, 1, -1, "lstsOffDIsPN"}, TPlace{"UST_CVV_Mode", 109, 1, -1, "lstCVVMode"},
          TPlace{"UST_OSC_StOnDI", 110, 3, -1, "Osc_bfsDIs_State"}, TPlace{"UST_VDs_ModeVD", 0x1F0, 1, -1, "bfVDModes"},
          TPlace{"UST_VDs_VD02_OFF_DI", 0x220, 1, 2, "lstsOffDIs"}, TPlace{"UseNameAlg_DI02", 0x808, 8, -1, ""},
          TPlace{"UST_GRP02_ToAI_OZ3_Isrb", 0x2046, 1, 3, "tnI"}, TPlace{"UST_GRP04_ToAI_ZNZ2_3Uo", 0x411C, 1, 2, "tnU"},
          TPlace{"UST_GRP01_ToAI_OZ1_K", 0x1003, 1, 1, "tnK"}, TPlace{"UST_GRP01_ToAI_OZ1_CH", 0x1001, 1, 1, "lstOZCH"},
          TPlace{"UST_GRP03_DF2_not", 0x31F4, 1, 2, "bfsDFInv"}, TPlace{"UST_GRP01_ToAI_KC_DItoPKB", 0x132B, 1, 1, "lstsOffDIs"},
          TPlace{"UST_GRP01_ToAI_OMP5_ZUD", 0x1349, 1, 1, "tnZ"}, TPlace{"UST_DI01_LogUse_blocking_OZ1", 0x5000, 1, 1, "pstsOffONpONn"},
          TPlace{"UST_DI02_TDEMP", 0x5040 + 45, 1, 2, "tnT"}, TPlace{"UST_KL02_OnKL_DI01", 0x6100, 1, 2, "pstsOffONpONn"},
          TPlace{"UST_KL01_LogUse_blocking_B4", 0x6000 + 142, 1, 1, "bftProtectionsB4"},
          TPlace{"UST_KL01_TOff", 0x6000 + 151, 1, 1, "tnT"}}) {
        SCOPED_TRACE(p.Name);
        std::unique_ptr<TDataSet> row;
        db->ExecSQL(QStringLiteral("SELECT Address, Count, ChanelIndex, TypeName FROM AddressMap WHERE Name = ?"),
                    {QString::fromLatin1(p.Name)}, row);
        // The fields may be read only when the query returned a row, and SCOPED_TRACE names the
        // register that had none.
        ASSERT_TRUE(row && !row->Eof());
        EXPECT_EQ(row->Fields(0)->AsInteger(), p.Address);
        EXPECT_EQ(row->Fields(1)->AsInteger(), p.Count);
        EXPECT_EQ(row->Fields(2)->AsInteger(), p.Chanel);
        EXPECT_EQ(row->Fields(3)->AsString(), QString::fromLatin1(p.Type));
    }
    // The underscore is a wildcard in LIKE, so it is escaped to match names that really begin with
    // UST_. IS NOT also compares NULLs, so a row with data in just one of DevUstData and EmulData
    // counts as a difference.
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName LIKE 'UST\\_%' ESCAPE '\\' "
                                               "AND (DevUst <> 1 OR DevUst_103 <> 1 OR DevUstData IS NOT EmulData)"))
                  .toInt(),
              0);
}

// The read-back over the emulated relay: a relay switched by an input, the fixed texts, the channel
// range.
TEST_F(KV61JR, TheReadBackListsAssignmentsAndRefusesChannelsOutOfRange)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // The assignment has to be in the emulated relay before ReadGlobal, since the lists are made
    // from what was read. Relay 2 gets nothing and shows that the assignment stays with relay 1.
    ASSERT_NO_FATAL_FAILURE(Relay({{"UST_KL01_OnKL_DI01", "0001"}}));
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(false));
    EXPECT_EQ(JRShown(List(&TKV610JR_Appointment::GetKLAppointPhis, 1)), JRShown({QStringLiteral("DI01 Вкл.")}));
    EXPECT_EQ(JRShown(List(&TKV610JR_Appointment::GetKLAppointPhis, 2)), JRShown({cJRNone}));
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
    EXPECT_EQ(JRShown(List(&TKV610JR_Appointment::GetDIAppoint, 44)), JRShown({cJRNone}));
    // DF 5 of the active group takes input 7 on its third input, inverted by bit 2 of its word.
    for (const auto& [inv, shown] : {std::pair{"0400", "Д.Ф. 05: Вход 03 инв."}, std::pair{"0000", "Д.Ф. 05: Вход 03 прямо."}}) {
        // Each pass puts both registers back, so the second text depends on its own inversion word
        // and the relay is left as it was found.
        TUndo undo;
        ASSERT_NO_FATAL_FAILURE(Relay({{"UST_GRP01_DF5_VS03", "0007"}, {"UST_GRP01_DF5_not", inv}}, &undo));
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
        EXPECT_EQ(JRShown(List(&TKV610JR_Appointment::GetDIAppoint, 7)), JRShown({QString::fromUtf8(shown)})) << inv;
        Restore(undo);
    }
    // The callback does nothing, because the range check is what is tested: 45 and 41 are each one
    // past the last input and the last relay.
    const TAppointIndexProc any = [](std::uint8_t, TStringList*) {};
    EXPECT_EQ(Raised([&] { fAppoint->GetDIAppoint(45, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(Raised([&] { fAppoint->GetKLAppointPhis(41, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// "Управление ВВ" is LNb's frame: its scheme texts and those of the "КС" dialog come from the model's own
// rows of the forms database, and "КС" opens the dialog, freed once closed.
TEST_F(KV61JR, TheBreakerSchemeAndItsКСDialogTakeTheModelsTexts)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TForm host;
    host.SetBounds(0, 0, 1200, 640);
    auto* frame = new TfrmConfigVV(&host);
    frame->SetParent(&host);
    frame->SetBounds(0, 0, 1200, 640);
    frame->Init(fInfo);
    frame->FirstActive();
    ASSERT_TRUE(Idle());
    host.show();
    // An entry reading Error counts as a failure. The size is checked as well, because an empty
    // list would contain no Error either.
    EXPECT_GT(frame->CaptionAr.size(), 1);
    EXPECT_FALSE(frame->CaptionAr.contains(QStringLiteral("Error"))) << qPrintable(frame->CaptionAr.join('|'));
    ASSERT_NE(frame->btnKC, nullptr);
    QStringList texts;
    QString caption;
    // The timer must be queued before the click, because the click does not return until the
    // dialog is closed. The lambda runs in the dialog's own event loop, copies the texts and the
    // title while the dialog exists, and closes it. Without it the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* kc = qobject_cast<TfrmConfigVV_KC*>(w); kc && kc->isVisible()) {
                texts = kc->CaptionAr;
                caption = kc->windowTitle();
                kc->close();
            }
    });
    frame->btnKC->Click();
    EXPECT_EQ(caption, QStringLiteral("Логическая схема КС"));
    EXPECT_EQ(texts.size(), 11) << qPrintable(texts.join('|'));
    EXPECT_FALSE(texts.contains(QStringLiteral("Error")));
    // The dialog is looked for among the frame's children after closing, so one that was merely
    // hidden would be found and fail the test.
    EXPECT_EQ(frame->findChild<TfrmConfigVV_KC*>(), nullptr);
}

// "Группа уставок": the memo of two lines over the three editors; input B starts disabled; selection by
// inputs enables both, a fixed group disables both; clearing B leaves A.
TEST_F(KV61JR, TheGroupPageEnablesBothInputsOnlyForSelectionByInputs)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ::KV61JR::TfrmGroupSettings page;
    // The page's class is written with a leading :: because inside this test KV61JR means the
    // fixture, not the namespace of that name.
    page.Init(fInfo);
    page.KVActive();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(page.grp->Caption(), QStringLiteral("Выбор группы уставок:"));
    // Line ends are brought to a single form first, so the comparison covers the wording and the
    // line break but not the kind of line end.
    EXPECT_EQ(page.mm->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("    При выборе групы уставок по дискретному входу, номер группы задается в \n"
                                              "двоичном виде. "));
    TKVComboBox* grp = page.GetCntrlByRegName(QStringLiteral("UST_CGroup_GRP"));
    TKVComboBox* a = page.GetCntrlByRegName(QStringLiteral("UST_CGroup_Inp_A"));
    TKVComboBox* b = page.GetCntrlByRegName(QStringLiteral("UST_CGroup_Inp_B"));
    ASSERT_TRUE(grp && a && b);
    // page.grp is the box with the memo, while the local grp is the combo box. The highest of the
    // three editors must start at or below the lower edge of the box.
    EXPECT_GE(std::min({grp->Top(), a->Top(), b->Top()}), page.grp->Top() + page.grp->Height());
    EXPECT_FALSE(b->isEnabled());
    // Item 0 is selection by inputs; 3 and 4 are fixed groups. Returning to 0 in between shows
    // that the inputs are enabled again after being disabled. The handler is called directly, so
    // the result does not depend on SetItemIndex sending a change.
    for (const auto& [item, enabled] : {std::pair{0, true}, std::pair{3, false}, std::pair{0, true}, std::pair{4, false}}) {
        grp->SetItemIndex(item);
        page.OnControlChange(grp);
        EXPECT_EQ(a->isEnabled(), enabled) << item;
        EXPECT_EQ(b->isEnabled(), enabled) << item;
    }
    // Starts from selection by inputs with a value in A, then reports a change of B to its item 0.
    // A must keep item 5, and B must stay enabled so that it can be set again.
    grp->SetItemIndex(0);
    a->SetItemIndex(5);
    b->SetItemIndex(0);
    page.OnControlChange(b);
    EXPECT_EQ(a->ItemIndex(), 5);
    EXPECT_TRUE(b->isEnabled());
}

// Windows: two real objects give two windows, the one emulation window while it is open; the
// configuration window's fourteen tabs in their order.
TEST_F(KV61JR, WindowsOfTheModelAndTheirConfigurationTabs)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes;
    QMdiArea area;
    // KVLib keeps a pointer to this local area, so it is reset to null at the end, before the area
    // is destroyed.
    KVLib->SetMDIArea(&area);
    // The second argument tells the emulated descriptor from the real one; both use the same map.
    TKV61JR_DevInfo emul(fMap.get(), true);
    TKV61JR_DevInfo real(fMap.get(), false);
    std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
    std::unique_ptr<QObject> realA(real.CreateDevInfo(3));
    std::unique_ptr<QObject> realB(real.CreateDevInfo(4));
    // A QPointer turns null when its window is deleted, so the checks below never compare a
    // dangling address.
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->metaObject()->className(), QByteArray("TfrmKV61JR"));
    area.addSubWindow(first);
    // Asking again for the emulated relay returns the window that is already open. The two real
    // relays further down each get a window of their own.
    EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());
    auto* w = qobject_cast<TfrmKV61JR*>(first);
    ASSERT_NE(w, nullptr);
    KV610Pattern::TfrmConfig* config = w->frmModelConfig();
    ASSERT_NE(config, nullptr);
    // Captions and image indexes are gathered in one pass over the visible tabs, so the two lists
    // correspond by position. Image 11 occurs twice, for the eleventh tab and for the last one.
    QStringList shown;
    QList<int> images;
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) {
            shown << config->pgc->Pages(i)->Caption();
            images << config->pgc->Pages(i)->ImageIndex();
        }
    EXPECT_EQ(images, (QList<int>{0, 1, 2, 3, 15, 4, 5, 8, 7, 6, 11, 9, 12, 11}));
    EXPECT_EQ(config->tmrLoad->interval(), 10);
    EXPECT_EQ(shown, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                  "Группа уставок", "Квитирование", "Журнал аварий", "Журнал событий",
                                  "Конфиг. осциллографа", "НЦЭВО", "БНН", "Меню дежурного оператора",
                                  "Пользовательские имена"}));
    QPointer<QWidget> lineA = real.CreateDevForm(nullptr, realA.get());
    QPointer<QWidget> lineB = real.CreateDevForm(nullptr, realB.get());
    ASSERT_TRUE(lineA && lineB);
    EXPECT_NE(lineA, lineB);
    // These two windows were created without a parent and never added to the area, so they are
    // deleted by hand, before the device objects they were made for.
    delete lineA.data();
    delete lineB.data();
    // removeSubWindow takes the widget out of the area without deleting it, so the delete after it
    // is needed.
    area.removeSubWindow(first);
    delete first.data();
    KVLib->SetMDIArea(nullptr);
}

// The settings window: four groups, the thirteen functions with their stage tabs and mask lists, and no
// list without a device object.
TEST_F(KV61JR, TheSettingsWindowListsThirteenFunctionsInFourGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 4);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(fSettings->GroupBtn->Button(g)->Caption(), QString::number(g + 1));
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i) list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list, QStringList({"ОЗ", "ЗНЗ", "МТЗ", "ЗЧ", "ОБР", "ЗН", "Д.Ф.", "АПВ", "АЧР/ЧАПВ", "УРОВ", "КС",
                                 "Общие уставки", "ОМП"}));
    // The numbers follow the order of the function list above. APV has 33 masks and UROV 30, and
    // the editor counts checked below add up to the same totals.
    QList<int> masks;
    for (const TKV610SettingsFunc& f : ModelJR().SettingsFuncs) masks << int(f.Masks.size());
    EXPECT_EQ(masks, (QList<int>{22, 16, 15, 6, 8, 8, 20, 33, 3, 30, 16, 10, 10}));
    const auto tabs = [&](const char* Func) {
        QStringList t;
        TPageControl* pgc = fSettings->Chanel(Index(Func))->pgc;
        for (int i = 0; i < pgc->PageCount(); ++i) t << pgc->Pages(i)->Caption();
        return t;
    };
    QStringList oz;
    for (int s = 1; s <= 8; ++s) oz << QStringLiteral("ОЗ %1").arg(s);
    EXPECT_EQ(tabs("OZ"), oz);
    EXPECT_EQ(tabs("ZNZ"), QStringList({"ЗНЗ 1", "ЗНЗ 2", "ЗНЗ 3", "ЗНЗ 4"}));
    EXPECT_EQ(tabs("AChRChAPV"), QStringList({"АЧР 1/ЧАПВ 1", "АЧР 2/ЧАПВ 2"}));
    EXPECT_EQ(tabs("Basic"), QStringList{"Общие настройки"});
    // The data module's name counts group and stage from 0, so DM_3_1 belongs to group 4, stage 2,
    // and its first register is UST_GRP04_ToAI_ZC2_Mode.
    Tdm* dm = fSettings->Chanel(Index("ZC"))->findChild<Tdm*>(QStringLiteral("DM_3_1"));
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->DBAutoFill->RegNameList()->ToStringList().first(), QStringLiteral("UST_GRP04_ToAI_ZC2_Mode"));

    // APV and UROV of stage 2 in their three boxes.
    for (const auto& [func, main] : {std::pair{"APV", 7}, std::pair{"UROV", 4}}) {
        ASSERT_NO_FATAL_FAILURE(Show(Index(func), 3, 2));
        auto* page = static_cast<TSettingsBoxPage*>(fSettings->Page(Index(func)));
        EXPECT_EQ(page->Editors().size(), main + 8 + 18) << func;
        // findChildren also descends into the editors and counts the controls inside them, so the
        // number is a lower limit and not an exact count.
        EXPECT_GE(page->grpSettingsDF->findChildren<TControl*>().size(), 8) << func;
        EXPECT_GE(page->grpSettingsProtect->findChildren<TControl*>().size(), 18) << func;
    }

    // This window never had Init called, so it has no device object, and building the list must
    // raise instead of showing an empty one.
    TfrmSettings bare(ModelJR());
    EXPECT_EQ(Raised([&] { bare.CreatelstPages(); }), QStringLiteral("OZ info not assigned"));
}

// OZ: the editors a mode and characteristic use, in the table's order 5 px apart under the mode; a
// characteristic without a column raises before anything moves; other editors only update "Сохранить";
// another stage shows the mode alone again.
TEST_F(KV61JR, TheOZPageShowsTheEditorsOfTheModeAndCharacteristic)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    const int f = Index("OZ");
    ASSERT_NO_FATAL_FAILURE(Show(f, 2, 3));
    const QString prefix = QStringLiteral("UST_GRP!_ToAI_OZ%_");
    EXPECT_EQ(Shown(f, prefix), QStringList{"Mode"});
    TKVComboBox* mode = Combo(f, prefix + QStringLiteral("Mode"));
    TKVComboBox* ch = Combo(f, prefix + QStringLiteral("CH"));
    ASSERT_TRUE(mode && ch);
    EXPECT_EQ(mode->RegName(), QStringLiteral("UST_GRP02_ToAI_OZ3_Mode"));
    TSettingsModePage* page = ModePage(f);
    struct TCase
    {
        // M and C are item indexes of the mode and the characteristic, with -1 for no
        // characteristic selected.
        int M, C;
        QStringList Shown;
    };
    // Mode 1 needs no characteristic and does not show CH, while modes 2 and 3 do. Mode 0 comes
    // after a full layout to show that the other editors are hidden again. Characteristic 1 in
    // mode 2 brings Zsrb and K, which characteristic 2 in mode 3 leaves out.
    const TCase cases[] = {
        {1, -1, {"Mode", "FL[5]", "Isrb", "FL[1]", "Fms", "Fw", "Tmtz", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[2]",
                 "FL[6]", "BlocBNN", "BlocU"}},
        {0, -1, {"Mode"}},
        {2, 1, {"Mode", "CH", "Zsrb", "K", "FL[4]", "Zsz", "FL[5]", "Isrb", "Fms", "T_Sr", "Tmtz", "FL[0]", "T_VAU",
                "T_SrAU", "T_SrOU", "FL[2]", "BlocBNN", "BlocU", "FL[3]"}},
        {3, 2, {"Mode", "CH", "FL[4]", "Zsz", "FL[5]", "Isrb", "Fms", "Fw", "T_Sr", "Tmtz", "FL[0]", "T_VAU", "T_SrAU",
                "T_SrOU", "FL[2]", "BlocBNN", "BlocU", "FL[3]"}},
    };
    for (const TCase& c : cases) {
        // The characteristic is set before the handler runs, since the layout depends on both
        // values. The last case leaves mode 3 with characteristic 2, which the checks below start
        // from.
        ch->SetItemIndex(c.C);
        mode->SetItemIndex(c.M);
        page->OnChange(mode);
        EXPECT_EQ(Shown(f, prefix), c.Shown) << c.M << ' ' << c.C;
    }
    QList<TControl*> shown;
    for (TControl* c : page->Editors())
        if (c->Visible()) shown << c;
    // Editors() need not be in screen order, so the visible ones are sorted by Top before each is
    // compared with the lower edge of the one above it.
    std::sort(shown.begin(), shown.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    for (int i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i]->Top(), shown[i - 1]->Top() + shown[i - 1]->Height() + 5);

    const QStringList before = Shown(f, prefix);
    // Clearing the characteristic in a mode that needs one leaves the layout as it is and raises
    // nothing.
    ch->SetItemIndex(-1);
    page->OnChange(ch);
    EXPECT_EQ(Shown(f, prefix), before);
    // The extra item makes index 3 selectable, and the table has no column for it. Comparing with
    // the earlier list afterwards shows that the error came before any editor was hidden or moved.
    ch->Items()->Add(QStringLiteral("x"));
    ch->SetItemIndex(3);
    EXPECT_EQ(Raised([&] { page->OnChange(ch); }), QStringLiteral("Недупустимое значение хар-ки"));
    EXPECT_EQ(Shown(f, prefix), before);
    // value(7) gives null past the end of the list, and the cast gives null for another kind of
    // editor, so a changed mask order stops at the assertion below.
    auto* isrb = qobject_cast<TKVSpinEdit*>(page->Editors().value(7));
    ASSERT_NE(isrb, nullptr);
    isrb->SetText(QStringLiteral("7.00"));
    // A change of an ordinary editor must reach the save button but not the layout. The button is
    // compared with IsChange() and also required to be enabled, so the two cannot agree on false.
    page->OnChange(isrb);
    EXPECT_EQ(page->btnSave->Enabled(), page->IsChange());
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_EQ(Shown(f, prefix), before);

    // Stage 3 was left with a full layout, so this shows that the visible editors are not carried
    // over to the next stage.
    ASSERT_NO_FATAL_FAILURE(Show(f, 2, 4));
    EXPECT_EQ(Shown(f, prefix), QStringList{"Mode"});
}

// ZNZ: one column of the table per mode 0-4; a mode above 4 changes nothing.
TEST_F(KV61JR, TheZNZPageShowsTheEditorsOfTheMode)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    const int f = Index("ZNZ");
    ASSERT_NO_FATAL_FAILURE(Show(f, 1, 2));
    const QString prefix = QStringLiteral("UST_GRP!_ToAI_ZNZ%_");
    TKVComboBox* mode = Combo(f, prefix + QStringLiteral("Mode"));
    ASSERT_NE(mode, nullptr);
    // The position in the list is the mode. The pickup editor differs by mode: Isrb in 1, Zsrb in
    // 3, IsrbL in 4 and none in 2. 3Uo appears in modes 1, 2 and 4.
    const QList<QStringList> columns{
        {"Mode"},
        {"Mode", "Isrb", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[3]", "3Uo"},
        {"Mode", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "3Uo"},
        {"Mode", "Zsrb", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[2]"},
        {"Mode", "IsrbL", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[2]", "FL[3]", "3Uo"},
    };
    for (int m = 0; m < int(columns.size()); ++m) {
        mode->SetItemIndex(m);
        ModePage(f)->OnChange(mode);
        EXPECT_EQ(Shown(f, prefix), columns[m]) << m;
    }
    // The added item makes index 5 selectable, one past the last column. The loop ended on mode 4,
    // so its layout has to remain, and unlike an unknown OZ characteristic this raises nothing.
    mode->Items()->Add(QStringLiteral("y"));
    mode->SetItemIndex(5);
    ModePage(f)->OnChange(mode);
    EXPECT_EQ(Shown(f, prefix), columns[4]);
}

} // namespace
