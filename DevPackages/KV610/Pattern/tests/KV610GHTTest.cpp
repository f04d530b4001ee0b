// The KV610-GHT model over the pattern units: the plug-in loaded and unloaded, descriptors and device
// objects on a copy of the program database with the built model database, the model's assignment tables
// against its database, the read-back over the emulated relay, and the windows with their configuration
// tabs.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "Exception.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "TField.h"
#include "TFDConnection.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "QBPanel.h"
#include "uKV610GHT_Appointment.h"
#include "uKV610GHT_ConfigOR.h"
#include "uKV610GHT_DevInfo.h"
#include "uKV610GHT_GroupSettings.h"
#include "uKV610GHT_KRV.h"
#include "uKV610GHT_OscillConfLst.h"
#include "uKV610GHT_Info.h"
#include "uKV610GHT_ModBusMap.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"
#include "ufrmKV610GHT.h"

#include <QDir>
#include <QLibrary>
#include <QMdiArea>
#include <QSet>
#include <memory>

namespace {

using TGHTEmul = TPatternEmul;

// The line a listing gives when nothing is assigned. The tests expect it as the sole line, so an
// empty list would not pass for "nothing assigned".
const QString cGHTNone = QStringLiteral("Нет назначений");

// Joins the lines with '|' so that both sides of a comparison are plain strings and a mismatch
// prints the readable text. Two lists are then equal when their lines and the order of those lines
// agree.
std::string GHTShown(const QStringList& Lines)
{
    return Lines.join(u'|').toStdString();
}

// Binds the four model classes to the shared fixture. The tests share its state: fMap, the
// descriptor built over it, the device object that descriptor creates, and fInfo and fAppoint,
// which point at that object and its assignments. A test calls StartModel alone when it needs to
// act before a device object exists, otherwise StartRelay.
class KV610GHT : public TPatternAppointFixture<TKV610GHT_ModBusMap, TKV610GHT_DevInfo, TKV610GHT_Info,
                                               TKV610GHT_Appointment>
{
protected:
    // The program, the family forms database and the model's map under library ID 561; the model
    // database copied (writable) into the program's folder unless told otherwise.
    void StartModel(bool WithModelDatabase = true, bool WithForms = true)
    {
        // A fatal failure inside a helper only leaves the helper. The wrapper makes this method
        // return too, so no map is built over a program that did not start. The callers wrap their
        // calls for the same reason.
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GHT.db"), 561, WithModelDatabase, WithForms));
        fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
    }
    // The emulated relay's device object and its assignment object.
    void StartRelay()
    {
        // The model comes first because a device object is created from a descriptor, and the
        // descriptor takes the map.
        ASSERT_NO_FATAL_FAILURE(StartModel());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
};

TEST_F(KV610GHT, LoadingThePackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The fixture's own map goes before the two counts are taken, so its removal cannot shift them
    // and the differences below come from the plug-in alone.
    fMap.reset();
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_GHT/libkgKV610_GHT.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        // Fatal, because Last() below would otherwise return some other descriptor and the checks
        // on it would mean nothing.
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        TKVDevInfo* added = DevInfoList()->Last();
        EXPECT_EQ(added->DeviceName(), QStringLiteral("KV610-GHT"));
        EXPECT_TRUE(added->DBConnected());
        TMBReg* head = added->GetHeadReg();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Name(), QStringLiteral("INFO_DEVNAME"));
        EXPECT_EQ(head->Adress(), 0u);
        EXPECT_EQ(head->DataAr().size(), 16);
        EXPECT_TRUE(EmulInfoList()->Last()->DBConnected());
        // QLibrary's destructor does not unload the library, so this explicit call is what
        // triggers the removal checked after the block. The pointers taken from the lists belong
        // to the plug-in's objects and must not be used after it; the block ends their scope here.
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The parameter is true for a run without the family forms database and false for a run without
// the model database.
class KV610GHTWithout : public KV610GHT, public testing::WithParamInterface<bool>
{};

// The suffix names the database that is left out: "Forms" for true, "Model" for false.
INSTANTIATE_TEST_SUITE_P(Databases, KV610GHTWithout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& Info) {
                             return std::string(Info.param ? "Forms" : "Model");
                         });

// Without the model database or without the family forms database: not connected, and a device object
// without an assignment object, nothing raised.
TEST_P(KV610GHTWithout, ObjectsHaveNoAssignments)
{
    const bool withoutForms = GetParam();
    // Exactly one of the two databases is left out in each run: true gives StartModel(true,
    // false), false gives StartModel(false, true).
    ASSERT_NO_FATAL_FAILURE(StartModel(withoutForms, !withoutForms));
    TKV610GHT_DevInfo real(fMap.get(), false);
    EXPECT_FALSE(real.DBConnected());
    std::unique_ptr<QObject> holder;
    // The object is created even though the descriptor is not connected. The holder takes
    // ownership inside the checked expression, so a throw leaves it empty and the cast below then
    // fails the test.
    EXPECT_NO_THROW(holder.reset(real.CreateDevInfo(3)));
    auto* info = qobject_cast<TKV610GHT_Info*>(holder.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Appointment, nullptr);
}

// The board counts from the emulated relay's type code, and a copy with a fifth KL digit.
TEST_F(KV610GHT, DeviceObjectsCarryTheModelsCountsAndGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // These limits are checked before any type code has been read here; the counts of the fitted
    // boards are checked in the loop after a read.
    EXPECT_EQ(fInfo->MaxDICount(), 44);
    EXPECT_EQ(fInfo->MaxKLCount(), 40);
    EXPECT_EQ(fInfo->DevSettingsGroupCount(), 2);
    EXPECT_EQ(fInfo->DevUstStatusColNameByPO_CPU(), QStringLiteral("DevUst"));
    // The third byte of the code decides the relay count: 04 gives 40 and 05, which has no count
    // in this model, gives -1. The fourth byte is 04 in both codes, and the input count stays 44.
    for (const auto& [cod, kl] : {std::pair{"0102040401010000", 40}, std::pair{"0102050401010000", -1}}) {
        ASSERT_NO_FATAL_FAILURE(Relay({{"INFO_COD", cod}}));
        int heard = 0;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&heard](QObject*) { ++heard; }));
        // The answer arrives through the event loop, so the counts are compared only after the
        // callback has been heard. Checking straight after the call could still see the previous
        // code's values.
        fInfo->GetAdditionalReg();
        ASSERT_TRUE(SpinUntil([&] { return heard > 0; }));
        EXPECT_EQ(fInfo->DICount(), 44) << cod;
        EXPECT_EQ(fInfo->KLCount(), kl) << cod;
    }
    // Left from the second code of the loop: the low digit of each byte of 01 02 05 04 01 01 00 00
    // gives 12541100. Reordering the codes changes this expectation.
    EXPECT_EQ(fInfo->Spec(), QStringLiteral("12541100"));
}

// The tables against the model's lists, then every name they and the frames made so far ask for, expanded
// for every input, relay and LED, found in the shipped database (a "[n]" suffix names a bit of the
// register without it).
TEST_F(KV610GHT, TheAssignmentTablesAndEveryNameTheyAskForIsInTheModelDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TKV610GHT_Appointment& a = *fAppoint;
    // Runs in parallel with the array of expected sizes below: entry i here is compared with entry
    // i there, so a new table needs a line in both, at the same place. The KL list's 61 equals the
    // 54, 2 and 5 of the three KL lists before it.
    const std::pair<const char*, int> sizes[] = {
        {"KT", a.KTRegNameAr().size()},           {"DI", a.DIRegNameAr().size()},
        {"KLToOn", a.KLToOnRegNameAr().size()},   {"KLLogicOut", a.KLLogicOutRegNameAr().size()},
        {"KLReset", a.KLResetRegNameAr().size()}, {"KL", a.KLRegNameAr().size()},
        {"VD", a.VDRegNameAr().size()},           {"VDReset", a.VDResetRegNameAr().size()},
        {"VDToOn", a.VDToOnRegNameAr().size()},   {"OScill", a.OScillConfigRegNameAr(fInfo).size()},
        {"LogEvent", a.LogEventRegNameAr().size()}, {"LogAlarm", a.LogAlarmNameAr().size()},
        {"VV", a.VVRegNameAr().size()},           {"OR", a.ORRegNameAr().size()},
        {"LR", a.LRRegNameAr().size()}};
    const int expected[] = {4, 13, 54, 2, 5, 61, 2, 5, 17, 8, 16, 4, 11, 6, 6};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
    // In a mask '!' takes the channel and '%' a running number, followed by first, last and digit
    // count. For relay 2 this one gives UST_KL02_OnKL_DI01 to UST_KL02_OnKL_DI44. The last mask
    // puts the running number in brackets, so it names bits 0 to 7 of one register.
    EXPECT_EQ(a.KLRegNameAr().first(), QStringLiteral("UST_KL!_OnKL_DI%|1|44|2"));
    EXPECT_EQ(a.KLRegNameAr().last(), QStringLiteral("UST_KL!_OffKL_DF[%]|0|7"));
    // No firmware rule: the same eight while the version is unknown and for any version.
    fInfo->POVer.CPU = 999;
    EXPECT_EQ(a.OScillConfigRegNameAr(fInfo).last(), QStringLiteral("UST_ResolutionTC[1]"));

    // The names are loaded once into a set, because thousands of lookups follow and a query for
    // each would be slow.
    QSet<QString> known;
    TFDConnection* db = fInfo->GetDevDBCon();
    {
        std::unique_ptr<TDataSet> rows;
        db->ExecSQL(QStringLiteral("SELECT Name FROM AddressMap"), rows);
        ASSERT_NE(rows, nullptr);
        for (; !rows->Eof(); rows->Next())
            known.insert(rows->Fields(0)->AsString());
    }
    // Expands masks for one channel, written with two digits, and cuts the bit suffix, since the
    // address table holds registers and not bits. Eight bit names such as UST_KL01_OffKL_DF[0] to
    // [7] therefore become the same register name eight times; the repeats stay in the list and
    // count towards its size.
    const auto expand = [](const QStringList& Masks, int Chanel) {
        QStringList out;
        for (const QString& m : TMBLib::RegStrDynArDecode(Masks, Chanel, QStringLiteral("%.2d")))
            out << TMBLib::DeleteBitFromRegName(m);
        return out;
    };
    QStringList wanted;
    for (int di = 1; di <= 44; ++di)
        wanted << expand(a.DIRegNameAr(), di);
    for (int kl = 1; kl <= 40; ++kl)
        wanted << expand(a.KLRegNameAr(), kl);
    for (int vd = 1; vd <= 14; ++vd)
        wanted << expand(a.VDRegNameAr() + a.VDResetRegNameAr() + a.VDToOnRegNameAr(), vd);
    // These lists are expanded once with channel 0, as they are not walked per input, relay or
    // LED.
    wanted << expand(a.KTRegNameAr() + a.VVRegNameAr() + a.ORRegNameAr() + a.LRRegNameAr() + a.LogEventRegNameAr() +
                         a.LogAlarmNameAr() + a.OScillConfigRegNameAr(fInfo),
                     0);
    for (const char* mask :
         {"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8", "UseNameAlg_DZMTZ%|1|8",
          "UseNameAlg_TO%|1|2", "UseNameAlg_ZN%|1|2", "UseNameAlg_DgZ%|1|2", "UseNameAlg_LZSh",
          "UseNameAlg_ACRC%|1|2", "UseNameAlg_CAPVC%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_KPM",
          "UseNameAlg_APV", "UseNameAlg_KRV", "UseNameAlg_BNN", "UseNameAlg_ACR%|1|2", "UseNameAlg_CAPV%|1|2"})
        wanted << expand({QString::fromLatin1(mask)}, 0);
    // Here '!' takes the settings group instead of a channel: for g = 2 the first mask gives
    // UST_GRP02_DF1_VS01 to UST_GRP02_DF8_VS01. Of the numbered VS inputs only 01 and 16 are
    // looked up.
    for (int g = 1; g <= 2; ++g)
        wanted << expand({QStringLiteral("UST_GRP!_DF%_VS01|1|8"), QStringLiteral("UST_GRP!_DF%_VS16|1|8"),
                          QStringLiteral("UST_GRP!_DF%_InvVS|1|8"), QStringLiteral("UST_GRP!_DF%_not|1|8"),
                          QStringLiteral("UST_GRP!_DF%_MODE|1|8"), QStringLiteral("UST_GRP!_DF%_TSRB|1|8")},
                         g);
    wanted << QStringList{"UST_ToAI_GYST", "UST_ToAI_AddFags", "UST_NextMenuInput", "UST_KVT_Input",
                          "UST_CGroup_GRP", "UST_CGroup_Inp_A", "UST_ToAI_BNN1_Mode", "UST_ToAI_BNN1_DI",
                          "UST_ToAI_BNN1_Unb", "UST_ToAI_BNN1_U1", "UST_ToAI_BNN1_I1min", "UST_ToAI_BNN1_I1max",
                          "UST_ToAI_BNN1_I2", "UST_ToAI_BNN1_U2"};
    // Guards against an empty pass: if the expansion returned little or nothing, no name could be
    // reported as absent and the next check would succeed without having tested anything.
    EXPECT_EQ(wanted.size() > 9000, true) << wanted.size();
    QStringList missing;
    for (const QString& n : wanted)
        if (!known.contains(n)) missing << n;
    // Only the first twenty names are printed, since one wrong mask can leave out a name for every
    // channel.
    EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(u' ').toStdString();

    // A few places and types of the address plan.
    struct TPlace
    {
        const char* Name;
        int Address, Count;
        const char* Type;
    };
    // Address, register count and type name, spot-checked against the database. Three registers
    // for UST_OSC_StOnDI_Bs give 48 bits, enough for one bit for each of the 44 inputs. The
    // addresses of UST_RzedObx_Modes and of other registers here are what the write checks of the
    // window tests rely on.
    for (const TPlace& p : {TPlace{"UST_ToAI_KT_KttF1", 64, 1, "tnKT"}, TPlace{"UST_ToAI_AddFags", 69, 1, "bfAddFlags"},
                            TPlace{"UST_OSC_TZAP", 75, 1, "tnOscT"}, TPlace{"UST_RzedObx_Modes", 0x6C, 1, "bfRzedModes"},
                            TPlace{"UST_OSC_StOnDI_Bs", 120, 3, "Osc_bfsDIs_State"}, TPlace{"UST_VD_Modes", 0x1F0, 1, "bfVDModes"},
                            TPlace{"UST_VD_VD02_OFF_DI", 0x220, 1, "lstsOffDIs"},
                            TPlace{"UseNameAlg_DI02", 0x808, 8, ""}, TPlace{"UST_GRP02_DF5_VS03", 0x22A2, 1, "lstsOffDIs"},
                            TPlace{"UST_GRP01_DF5_not", 0x12B0, 1, "bfsDFInv"}, TPlace{"UST_DI01_LogUse_BLK_DZMTZ1", 0x4000, 1, "pstsOffONpONn"},
                            TPlace{"UST_DI02_TDEMP", 0x4062, 1, "tnT"}, TPlace{"UST_KL02_OnKL_DI01", 0x5100, 1, "pstsOffONpONn"},
                            TPlace{"UST_KL01_LogUse_BLK_Bs", 0x5000 + 175, 1, "bftProtectionsB1"},
                            TPlace{"UST_KL01_MODE", 0x5000 + 179, 1, "lstKLMode"}}) {
        SCOPED_TRACE(p.Name);
        std::unique_ptr<TDataSet> row;
        db->ExecSQL(QStringLiteral("SELECT Address, Count, TypeName FROM AddressMap WHERE Name = ?"),
                    {QString::fromLatin1(p.Name)}, row);
        // Stops before the fields are read when the name has no row, which would otherwise mean
        // reading from an empty result.
        ASSERT_TRUE(row && !row->Eof());
        EXPECT_EQ(row->Fields(0)->AsInteger(), p.Address);
        EXPECT_EQ(row->Fields(1)->AsInteger(), p.Count);
        EXPECT_EQ(row->Fields(2)->AsString(), QString::fromLatin1(p.Type));
    }
    // This column supplies the words of the listings: the same text followed by "Вкл." is expected
    // for input 1 in the input test.
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT Ru FROM AddressMap WHERE Name = 'UST_DI01_LogUse_BLK_DZMTZ1'")).toString(),
              QStringLiteral("Блок. ДЗ/МТЗ 1"));
    // An underscore in LIKE matches any single character, so it is escaped to select only names
    // that begin with UST_. IS NOT compares NULL as a value: a row with one side NULL is counted,
    // while <> would give NULL there and let the row slip through.
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName LIKE 'UST\\_%' ESCAPE '\\' "
                                               "AND (DevUst <> 1 OR DevUstData IS NOT EmulData)"))
                  .toInt(),
              0);
}

// One input's list after the global input read, each case on the relay's own data otherwise.
TEST_F(KV610GHT, AnInputListsWhatIsAssignedToIt)
{
    // One row of the table: registers to overwrite in the emulated relay, the input to list and
    // the lines expected for it. Registers not named keep the relay's own data.
    struct TCase
    {
        const char* What;
        // Hex bytes in transfer order. A number has its high byte first, so 0007 is 7. A bit field
        // has its low byte first, so 0400 is bit 2, the third input, and 080000000000 is bit 3,
        // input 4.
        std::initializer_list<TGHTEmul> Data;
        int Input;
        QStringList Expected;
    };
    // DF registers hold the input number itself: 7 stands for input 7. The group selector's input
    // counts from zero: UST_CGroup_Inp_A of 0 is input 1, and it is listed only while
    // UST_CGroup_GRP is 0. With UST_CGroup_GRP at 1 the same Inp_A is ignored, leaving the input's
    // own blocking. INFO_UstInfo sets the active group; for 3 neither group's DF registers count.
    const TCase cases[] = {
        {"DF 5 input 3, inverted", {{"UST_GRP01_DF5_VS03", "0007"}, {"UST_GRP01_DF5_not", "0400"}}, 7,
         {"Д.Ф. 05: Вход 03 инв."}},
        {"DF 5 input 3, direct", {{"UST_GRP01_DF5_VS03", "0007"}, {"UST_GRP01_DF5_not", "0000"}}, 7,
         {"Д.Ф. 05: Вход 03 прямо."}},
        {"DF of group 2 while group 1 is active", {{"UST_GRP02_DF5_VS03", "0007"}}, 7, {cGHTNone}},
        {"no group register counts for group 3",
         {{"INFO_UstInfo", "0003"}, {"UST_GRP01_DF5_VS03", "0007"}, {"UST_GRP02_DF5_VS03", "0007"}}, 7, {cGHTNone}},
        {"group chosen by input", {{"UST_CGroup_Inp_A", "0000"}, {"UST_CGroup_GRP", "0000"}}, 1, {"Выбор гр. уст."}},
        {"group 1 fixed: the input's own blocking only",
         {{"UST_CGroup_Inp_A", "0000"}, {"UST_CGroup_GRP", "0001"}, {"UST_DI01_LogUse_BLK_DZMTZ1", "0001"}}, 1,
         {"Блок. ДЗ/МТЗ 1 Вкл."}},
        {"oscillograph start", {{"UST_OSC_StOnDI_Bs", "080000000000"}}, 4, {"Пуск осцилографа"}},
        {"nothing assigned", {}, 6, {cGHTNone}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QList<QPair<QString, QByteArray>> undo;
        // Writes the case's registers and keeps their former bytes in undo for the end of the
        // iteration.
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        // The listings work on data already read: true reads what the input lists need, false what
        // the relay lists need. The read has to follow the overwrite, or the list would show the
        // previous case.
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
        EXPECT_EQ(GHTShown(List(&TKV610GHT_Appointment::GetDIAppoint, std::uint8_t(c.Input))), GHTShown(c.Expected));
        // Puts the former bytes back. Without it an overwritten register, such as the active group
        // 3, would carry over into the cases after it.
        Restore(undo);
    }
    // Checked once after the loop, so an error reported during any case fails the test even when
    // the lists themselves matched.
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// A model copy without the DF's inversion word lists the input as direct.
TEST_F(KV610GHT, ADFWithoutItsInversionWordListsItsInputsAsDirect)
{
    // Only the model is started, not the relay: the database copy has to be changed before a
    // descriptor is built on it.
    ASSERT_NO_FATAL_FAILURE(StartModel());
    {
        // The block closes this connection before the descriptor below is made, so the edit is
        // complete by then.
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_GHT.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        // Removes the inversion word from the address map and lets the emulated relay answer 7 for
        // input 3 of DF 5. The bytes go into EmulData, the column the emulated relay's values come
        // from.
        db.ExecScript(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_GRP01_DF5_not';"
                                     "UPDATE RegData SET EmulData = X'0007' WHERE RegName = 'UST_GRP01_DF5_VS03';"));
    }
    fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
    // The relay is put together by hand in the order of dependence: map, emulation descriptor,
    // device object, assignment object. fObject owns the device object, while fInfo is only a
    // typed pointer to it.
    fDescriptor = std::make_unique<TKV610GHT_DevInfo>(fMap.get(), true);
    fObject.reset(fDescriptor->CreateDevInfo(1));
    fInfo = qobject_cast<TKV610GHT_Info*>(fObject.get());
    ASSERT_NE(fInfo, nullptr);
    fAppoint = dynamic_cast<TKV610GHT_Appointment*>(fInfo->Appointment);
    ASSERT_NE(fAppoint, nullptr);
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
    // With no inversion word there is no inversion bit to find, so the line must still appear and
    // say "прямо" instead of being dropped.
    EXPECT_EQ(GHTShown(List(&TKV610GHT_Appointment::GetDIAppoint, 7)), GHTShown({QStringLiteral("Д.Ф. 05: Вход 03 прямо.")}));
}

TEST_F(KV610GHT, ARelayListsWhatSwitchesItAndWhatItsLogicOutputsFeed)
{
    // As in the input test, with Logic choosing the getter: false lists what switches the relay,
    // true lists what its logic output feeds.
    struct TCase
    {
        const char* What;
        std::initializer_list<TGHTEmul> Data;
        bool Logic;
        int Relay;
        QStringList Expected;
    };
    // The bytes 0100 are low byte first, so they set bit 0, whose caption is the one expected.
    // Relay 40 in the last case is the highest number the model accepts.
    const TCase cases[] = {
        {"switched by an input", {{"UST_KL01_OnKL_DI01", "0001"}}, false, 1, {"DI01 Вкл."}},
        {"DF input of the active group", {{"UST_GRP01_DF2_VS10", "0003"}}, false, 3, {"Д.Ф. 02: Вход 10 прямо."}},
        {"logic output, bit 0", {{"UST_KL02_LogUse_BLK_Bs", "0100"}}, true, 2, {"Блокировка ДЗ/МТЗ 1"}},
        {"nothing assigned", {}, true, 4, {cGHTNone}},
        {"nothing switches it", {}, false, 40, {cGHTNone}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QList<QPair<QString, QByteArray>> undo;
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(false));
        EXPECT_EQ(GHTShown(List(c.Logic ? &TKV610GHT_Appointment::GetKLAppointLogic : &TKV610GHT_Appointment::GetKLAppointPhis,
                             std::uint8_t(c.Relay))),
                  GHTShown(c.Expected));
        Restore(undo);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

TEST_F(KV610GHT, ChannelsOutOfRangeAreRefusedAndLEDsListNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Returns the text of the raised Exception, or an empty string when nothing was raised, so a
    // call that wrongly succeeds shows up as a text mismatch. Another exception type is not caught
    // here and fails the test.
    const auto message = [](const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const TAppointIndexProc any = [](std::uint8_t, TStringList*) {};
    // The two numbers just outside 1 to 44. Input 44, the last valid one, is listed normally
    // further down, and relay 41 is the first beyond 40.
    for (std::uint8_t di : {std::uint8_t(0), std::uint8_t(45)})
        EXPECT_EQ(message([&] { fAppoint->GetDIAppoint(di, any); }), QStringLiteral("ChanelNumber not in range")) << int(di);
    EXPECT_EQ(message([&] { fAppoint->GetKLAppointPhis(41, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(GHTShown(List(&TKV610GHT_Appointment::GetDIAppoint, 44)), GHTShown({cGHTNone}));
    bool called = false;
    fAppoint->GetVDAppoint(1, [&](std::uint8_t, TStringList*) { called = true; });
    fAppoint->GetVDAppointPhis(1, [&](std::uint8_t, TStringList*) { called = true; });
    // Lets queued calls run before the flag is read. Without it the check would only prove that
    // the callback was not called at once.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

// Windows: two real objects at two addresses give two windows; the one emulation window while it is open.
// The configuration window's sixteen tabs in their order.
// "Группа уставок": the group and its selecting input 5 from the top; the input editor starts disabled
// and is enabled exactly while "По DI" is chosen.
TEST_F(KV610GHT, TheGroupPageEnablesTheInputOnlyForSelectionByInput)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ::KV610GHT::TfrmGroupSettings page;
    // Init has to come first, as it gives the page its device object; the editors are looked up by
    // register name after activation.
    page.Init(fInfo);
    page.KVActive();
    TKVComboBox* grp = page.Editor(QStringLiteral("UST_CGroup_GRP"));
    TKVComboBox* input = page.Editor(QStringLiteral("UST_CGroup_Inp_A"));
    ASSERT_NE(grp, nullptr);
    ASSERT_NE(input, nullptr);
    // Start top 5, the first editor one spacing of 10 below it.
    EXPECT_EQ(std::min(grp->Top(), input->Top()), 5 + 10);
    EXPECT_FALSE(input->isEnabled());
    // Item 0 is "По DI", items 1 and 2 are fixed groups. The order switches the input on, off, on
    // and off again, so the state must follow each choice and not only the first.
    for (const auto& [item, enabled] : {std::pair{0, true}, std::pair{2, false}, std::pair{0, true}, std::pair{1, false}}) {
        grp->SetItemIndex(item);
        // The handler is called by hand, since the choice is made from code and not by a user.
        page.OnControlChange(grp);
        EXPECT_EQ(input->isEnabled(), enabled) << grp->Text().toStdString();
    }
}

// "Конфиг. осциллографа": seventeen items over the model's start registers, each ending with the
// recording time, none on the breaker register; the input, arc-protection and telecontrol items' boxes.
TEST_F(KV610GHT, TheOscillographListHasTheModelsSeventeenItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TScopedRecordingMessageBoxes boxes;
    ::KV610GHT::TfrmOscillConfLst list;
    list.resize(1000, 600);
    list.Init(fInfo);
    list.KVAccess(true);
    list.KVActive();
    // Fatal, because the items are addressed by number below, up to 16.
    ASSERT_EQ(list.Count(), 17);
    EXPECT_EQ(list.SelectIndex(), 0);
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i) captions << list.lst->Items()->Get(i);
    EXPECT_EQ(captions, QStringList({"DI", "ДЗ/МТЗ", "ТО", "ЗН", "ДгЗ", "ЛЗШ", "УРОВ", "АЧРС", "ЧАПВС", "КПМ", "Д.Ф.",
                                     "КРВ", "БНН", "АПВ", "АЧР", "ЧАПВ", "ТУ"}));
    // The recording time must be the last register of an item, not merely one of them. The breaker
    // start register does not belong to this model's list.
    for (int i = 0; i < list.Count(); ++i) {
        const QStringList regs = list.GetItemDM(i)->DBAutoFill->RegNameList()->ToStringList();
        ASSERT_FALSE(regs.isEmpty()) << i;
        EXPECT_EQ(regs.last(), QStringLiteral("UST_OSC_TZAP")) << i;
        EXPECT_FALSE(regs.contains(QStringLiteral("UST_OSC_StOnVV"))) << i;
    }
    // Builds the names of bits From to To, both ends included: (Reg, 0, 2) gives Reg[0], Reg[1]
    // and Reg[2].
    const auto bits = [](const char* Reg, int From, int To) {
        QStringList out;
        for (int b = From; b <= To; ++b) out << QStringLiteral("%1[%2]").arg(QLatin1String(Reg)).arg(b);
        return out;
    };
    Tdm* di = list.GetItemDM(0);
    EXPECT_EQ(di->RegGroupNames, QStringLiteral("DI1-11|DI12-22|DI23-33|DI34-44"));
    // Captions count inputs from 1 and bits from 0, so "DI12-22" is bits 11 to 21. Four boxes of
    // eleven cover the 44 inputs, and the names and groups must keep the same order.
    EXPECT_EQ(di->RegGroups, (QList<QStringList>{bits("UST_OSC_StOnDI_Bs", 0, 10), bits("UST_OSC_StOnDI_Bs", 11, 21),
                                                 bits("UST_OSC_StOnDI_Bs", 22, 32), bits("UST_OSC_StOnDI_Bs", 33, 43)}));
    Tdm* arc = list.GetItemDM(4);
    ASSERT_EQ(arc->RegGroups.size(), 3);
    EXPECT_EQ(arc->RegGroups[2], bits("UST_OSC_StOnPAlg_PRs_Bs", 22, 23));
    EXPECT_EQ(arc->RegGroupNames.split(u'|').size(), 3);
    // The telecontrol item has a single box with one bit, bit 1 of UST_ResolutionTC, which is also
    // the last entry of the model's oscillograph register list.
    Tdm* tu = list.GetItemDM(16);
    EXPECT_EQ(tu->RegGroups, (QList<QStringList>{{"UST_ResolutionTC[1]"}}));
    EXPECT_EQ(tu->RegGroupNames, QStringLiteral("ТУ"));
    // The input item's page: four boxes of eleven bit editors and the recording time read.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    EXPECT_EQ(list.frmFunctionPage()->GroupBoxes.size(), 4);
    auto* page = qobject_cast<KV610Pattern::TfrmOscillConfPage*>(list.frmFunctionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->edtTRecord->Text(), QStringLiteral("1500"));
}

// "КРВ": seven editors 10 from the top; saving writes the flag register whole before the changed number.
TEST_F(KV610GHT, TheKRVPageWritesItsFlagRegisterThenTheChangedNumbers)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    QList<int> writes;
    // Records the start address of each write in the order the client reports them, so both the
    // choice of registers and their order can be checked.
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                 TLetterOwner) { writes << int(Start); };
    ::KV610GHT::TfrmKRV page;
    page.Init(fInfo);
    page.KVAccess(true);
    page.KVActive();
    page.KVUpdate();
    // The values must have arrived before a number is changed; the check on 10000 below confirms
    // that the editor held the relay's value and not a blank.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    QList<TControl*> editors;
    // Collects the number and list editors among the panel's controls and leaves out captions and
    // the like.
    TKVControlsLib::ChildProcControl(page.pnlMain, [&](TControl* c) {
        if (qobject_cast<TKVSpinEdit*>(c) || qobject_cast<TKVComboBox*>(c)) editors << c;
    });
    ASSERT_EQ(editors.size(), 7);
    int top = 1000;
    for (TControl* c : editors) top = std::min(top, c->Top());
    EXPECT_EQ(top, 10 + 10); // start top 10, one spacing of 10
    TKVSpinEdit* nonom = nullptr;
    for (TControl* c : editors)
        if (auto* e = qobject_cast<TKVSpinEdit*>(c); e && e->RegName() == QStringLiteral("UST_ToAI_KRV_Nonom")) nonom = e;
    ASSERT_NE(nonom, nullptr);
    EXPECT_EQ(nonom->Text(), QStringLiteral("10000"));
    nonom->SetText(QStringLiteral("9000"));
    page.btnSaveClick(nullptr);
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    // Register 90 holds the flags and is written although no flag was changed. Register 86 is the
    // edited number. It follows despite its lower address, so the order is not by address, and the
    // untouched numbers are not written.
    EXPECT_EQ(writes, (QList<int>{90, 86}));
}

// The disconnector drawing: ten elements, eight lines and four dots, the same for both tabs but the
// switch-on and switch-off texts.
TEST_F(KV610GHT, TheDisconnectorSchemeIsOneDrawingWithEachTabsTwoTexts)
{
    using E = ::KV610GHT::TDisconnectorElement;
    // The expected form of one drawing element. The rectangle is left, top, width, height; Stub is
    // the length of the connecting lines outside it.
    struct TRow
    {
        E::TKind Kind;
        QRect Rect;
        int Stub, TextHeight;
        QList<TIOType> Inputs;
        int Outputs;
        int TextId; // 1 and 2: the tab's switch-on and switch-off texts
    };
    const QList<TIOType> arrows{itArrow, itArrow, itArrow}, two{itDirect, itDirect};
    // Connection points follow from rectangle and stub. The last And gate, 780 + 40 wide + 20
    // stub, ends at x = 840, at half its height, y = 80 + 80 = 160. The first text, 860 - 20 stub,
    // begins at x = 840, y = 140 + 20 = 160. Moving one of them alone breaks the joint.
    const TRow rows[] = {
        {E::Or, {300, 40, 60, 120}, 40, 20, arrows, 1, 0},
        {E::Or, {300, 200, 60, 120}, 40, 20, arrows, 1, 0},
        {E::And, {460, 80, 40, 80}, 20, 20, two, 1, 0},
        {E::And, {460, 200, 40, 80}, 20, 20, two, 1, 0},
        {E::And, {600, 180, 40, 80}, 20, 20, two, 1, 0},
        {E::And, {780, 80, 40, 160}, 20, 20, {itDirect, itInversion}, 1, 0},
        {E::Trigger, {680, 160, 60, 80}, 20, 20, {itInversion, itDirect}, 1, 0},
        // Input 0 on output 0 of the last gate (840, 160), at (840, 300); output 0 at (440, 220).
        {E::Text, {860, 140, 60, 40}, 20, 15, {itDirect}, 0, 1},
        {E::Text, {860, 280, 60, 40}, 20, 15, {itDirect}, 0, 2},
        {E::Text, {380, 200, 40, 40}, 20, 15, {}, 1, 944},
    };
    // The text pairs of the two tabs. Everything except these two numbers must come out the same
    // from both calls.
    for (const auto& [on, off] : {std::pair{1862, 1863}, std::pair{1856, 1857}}) {
        SCOPED_TRACE(on);
        const auto s = ::KV610GHT::TDisconnectorScheme::Make(on, off);
        ASSERT_EQ(s.Elements.size(), int(std::size(rows)));
        for (int i = 0; i < s.Elements.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const E& e = s.Elements[i];
            const TRow& r = rows[i];
            EXPECT_EQ(e.Kind, r.Kind);
            EXPECT_EQ(e.Rect, r.Rect);
            EXPECT_EQ(e.Stub, r.Stub);
            EXPECT_EQ(e.TextHeight, r.TextHeight);
            EXPECT_EQ(e.Inputs, r.Inputs);
            EXPECT_EQ(e.Outputs, r.Outputs);
            // 1 and 2 in the table are replaced by the pair's texts; other numbers are compared as
            // they stand, so 944 is common to both tabs and 0 belongs to the elements without a
            // text.
            EXPECT_EQ(e.TextId, r.TextId == 1 ? on : r.TextId == 2 ? off : r.TextId);
        }
        EXPECT_EQ(s.Elements[6].InputCaptions, QStringList({"R", "S"}));
        EXPECT_EQ(s.Lines.size(), 8);
        // Element 6 is the trigger, at left 680 with a stub of 20, so its inputs are at x = 660.
        // This line runs from there to the dot at (580, 160).
        EXPECT_EQ(s.Lines[6], QPolygon({QPoint(660, 180), QPoint(660, 160), QPoint(580, 160)}));
        // Runs from the dot at (540, 240) to (840, 300), the connection point of the switch-off
        // text.
        EXPECT_EQ(s.Lines[7], QPolygon({QPoint(540, 240), QPoint(540, 300), QPoint(840, 300)}));
        EXPECT_EQ(s.Dots, QList<QPoint>({{580, 120}, {580, 160}, {440, 220}, {540, 240}}));
    }
}

// The OR tab: the drawing without any register, the four boxes and their editors after the first
// activation, and the save: the bit register once, then the changed number, over the emulated relay.
TEST_F(KV610GHT, TheBypassTabDrawsItsSchemeHoldsItsEditorsAndSavesTheModesOnce)
{
    // A pixel counts as drawn when its grey value is below 100. The four points are the dots of
    // the scheme, where lines meet.
    const auto lineDark = [](const QImage& I, QPoint P) { return qGray(I.pixel(P)) < 100; };
    const QPoint dots[] = {{580, 120}, {580, 160}, {440, 220}, {540, 240}};
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Without any register made: the drawing alone.
    QImage bare;
    {
        ::KV610GHT::TfrmConfigOR page;
        page.Init(fInfo);
        // Alignment is switched off so that the fixed bounds hold and the drawing's coordinates
        // equal the image's pixels.
        page.pnlShem->SetAlign(alNone);
        page.pnlShem->SetBounds(0, 0, 953, 409);
        // Grabbing the widget makes it paint without being shown; only then does Image() hold the
        // drawing.
        page.pnlShem->grab();
        bare = page.pnlShem->Image();
        for (QPoint p : dots) EXPECT_TRUE(lineDark(bare, p)) << p.x() << ',' << p.y();
        // A point of bare background. It keeps an image that is dark all over from passing the dot
        // checks.
        EXPECT_FALSE(lineDark(bare, QPoint(150, 20)));
    }
    QList<int> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                 TLetterOwner) { writes << int(Start); };
    ::KV610GHT::TfrmConfigOR page;
    page.resize(1200, 700);
    page.Init(fInfo);
    EXPECT_GT(page.pnlMain->Left(), 0); // the frame is wider than the panel: centred
    page.KVAccess(true);
    page.KVActive();
    page.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    EXPECT_EQ(page.pnlMain->Width(), 960);
    EXPECT_EQ(page.pnlMain->Height(), page.pnlBtn->Height() + 500);
    const auto rect = [](TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    EXPECT_EQ(rect(page.grpOn), QRect(20, 40, 240, 120));
    EXPECT_EQ(rect(page.grpOff), QRect(20, 200, 240, 120));
    EXPECT_EQ(rect(page.grpBK), QRect(20, 360, 240, 100));
    EXPECT_EQ(rect(page.grpNC), QRect(280, 360, 360, 100));
    // Describes the editors of a box in child order. A list editor for one bit gives register, bit
    // and caption; a negative bit number means the editor covers the whole register and gives only
    // its name.
    const auto editors = [](TWinControl* Box) {
        QStringList out;
        TKVControlsLib::ChildProcControl(Box, [&](TControl* c) {
            if (auto* cb = qobject_cast<TKVComboBox*>(c))
                out << (cb->BitNumber() >= 0 ? QStringLiteral("%1[%2] %3").arg(cb->RegName()).arg(cb->BitNumber())
                                                   .arg(cb->RegCaption()->Caption())
                                             : cb->RegName());
            else if (auto* e = qobject_cast<TKVSpinEdit*>(c))
                out << e->RegName();
        });
        return out;
    };
    // The bits of UST_RzedObx_Modes are spread over three boxes: 0 and 2 switch on, 1 and 3 switch
    // off, 4 is the circuit control. They share one register, which is why saving has to write it
    // once and whole.
    EXPECT_EQ(editors(page.grpOn),
              QStringList({"UST_RzedObx_Modes[0] Включение от кнопки", "UST_RzedObx_Modes[2] Включение по ТУ", "UST_RzedObx_OnDI"}));
    EXPECT_EQ(editors(page.grpOff),
              QStringList({"UST_RzedObx_Modes[1] Отключение от кнопки", "UST_RzedObx_Modes[3] Отключение по ТУ", "UST_RzedObx_OffDI"}));
    EXPECT_EQ(editors(page.grpBK), QStringList({"UST_RzedObx_RPV", "UST_RzedObx_RPO"}));
    EXPECT_EQ(editors(page.grpNC), QStringList({"UST_RzedObx_Modes[4] Контроль цепей ЭМ", "UST_RzedObx_TsrNCE"}));
    page.pnlShem->grab();
    // The picture is cut to the size of the first one before comparing, as the panel may be larger
    // here. Equality shows that the boxes and the values read leave the drawing unchanged.
    EXPECT_EQ(page.pnlShem->Image().copy(bare.rect()), bare);

    // After the read nothing has been edited, so there is nothing to save yet.
    EXPECT_FALSE(page.btnSave->Enabled());
    for (TKVComboBox* c : page.grpNC->findChildren<TKVComboBox*>()) {
        c->SetItemIndex(1);
        // Setting the index from code is followed by the change handler by hand, as a user's
        // choice would do; the save button must react to it.
        c->OnChange()(c);
    }
    EXPECT_TRUE(page.btnSave->Enabled());
    page.btnSaveClick(nullptr);
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    // 0x6C is UST_RzedObx_Modes, as in the address plan above. One changed bit gives one write of
    // the register.
    EXPECT_EQ(writes, (QList<int>{0x6C}));
    writes.clear();
    for (TKVSpinEdit* e : page.grpNC->findChildren<TKVSpinEdit*>()) e->SetText(QStringLiteral("1.50"));
    page.btnSaveClick(nullptr);
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    // Only the number was changed this time, yet the mode register is written first again, then
    // the number at 0x71. The list was cleared before, so these two belong to the second save
    // alone.
    EXPECT_EQ(writes, (QList<int>{0x6C, 0x71}));

    // A frame narrower than the panel leaves it where it is.
    ::KV610GHT::TfrmConfigLR narrow;
    narrow.resize(300, 300);
    // Gives the panel a known position, so that the later check shows Init did not move it to a
    // negative or centred one.
    narrow.pnlMain->SetLeft(0);
    narrow.Init(fInfo);
    EXPECT_EQ(narrow.pnlMain->Left(), 0);
    EXPECT_EQ(narrow.grpOn->Caption(), QStringLiteral("Вкл. ЛР:"));
}

// Every numbered caption of the model's input, LED, journal and user-name tables is in the shipped family
// table, a box caption with one part per box.
TEST_F(KV610GHT, EveryTextTheModelsListsNameIsInTheFamilyTable)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const KV610Pattern::TKV610ModelTables& t = KV610Pattern::ModelGHT().Tables;
    QStringList wrong;
    // Checks one caption against the family table. An Id of 0 or less has no numbered text and is
    // passed over. Empty text or "-" counts as absent. With Boxes above 0 the text must split at
    // '|' into that many parts: three boxes need "a|b|c", and a part that is only "-" fails too.
    // Boxes of 0 skips the count.
    const auto check = [&](const KV610Pattern::TKV610Caption& C, int Boxes) {
        if (C.Id <= 0) return;
        const QString text = DB_KV610Forms->getLangValue(C.Id);
        if (text.isEmpty() || text == QStringLiteral("-") ||
            (Boxes > 0 && text.split(u'|').size() != Boxes) || text.split(u'|').contains(QStringLiteral("-")))
            wrong << QStringLiteral("%1:%2 '%3'").arg(C.Id).arg(Boxes).arg(text);
    };
    // Input items keep one mask per box, while the other tables keep one group per box, so the
    // expected number of parts comes from a different member.
    for (const auto& i : t.InputItems) {
        check(i.Caption, 0);
        check(i.Boxes, int(i.Masks.size()));
    }
    // The LED and the two journal lists have the same item type, so one loop body serves the three
    // of them.
    for (const auto* list : {&t.LedItems, &t.Event, &t.Alarm})
        for (const auto& i : *list) {
            check(i.Caption, 0);
            check(i.Boxes, int(i.Groups.size()));
        }
    for (const auto& i : t.Names) {
        check(i.Caption, 0);
        check(i.Boxes, int(i.Groups.size()));
    }
    check(t.DF.TabCaption, 0);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

// Every register the model's LED and journal lists show bit by bit is a bit register whose type names
// every bit they show.
TEST_F(KV610GHT, EveryRegisterTheListsShowBitByBitHasATypeWithThoseBits)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const KV610Pattern::TKV610ModelTables& t = KV610Pattern::ModelGHT().Tables;
    QMap<QString, int> highest;
    // Keeps the highest bit shown for a register. The default of -1 lets a first run ending at bit
    // 0 count; runs ending at 7 and 15 for the same register leave 15.
    const auto note = [&](const QString& Reg, int Last) { highest[Reg] = std::max(highest.value(Reg, -1), Last); };
    // Only runs with a register and a first bit are noted; the others are not shown bit by bit.
    // The '!' of the prefix becomes 01, so LED 1 stands for the other LEDs.
    for (const auto& item : t.LedItems)
        for (const auto& box : item.Groups)
            for (const auto& run : box)
                if (run.Reg && run.First >= 0)
                    note(QString::fromLatin1(t.LedPrefix).replace(u'!', QStringLiteral("01")) + QLatin1String(run.Reg), run.Last);
    for (const auto* list : {&t.Event, &t.Alarm}) {
        for (const auto& item : *list) {
            // Declared outside the box loop because a run without a register of its own continues
            // the one named before it, even in the next box of the same item. It starts empty
            // again for each item.
            QString reg;
            for (const auto& box : item.Groups)
                for (const auto& run : box) {
                    if (run.Reg) reg = QLatin1String(run.Reg);
                    note(reg, run.Last);
                }
        }
    }
    // Stops the test when the lists yield few registers, as the loop below would then pass with
    // little or nothing checked.
    ASSERT_GT(highest.size(), 30);
    TFDConnection* db = fInfo->GetDevDBCon();
    QStringList wrong;
    for (auto it = highest.cbegin(); it != highest.cend(); ++it) {
        std::unique_ptr<TDataSet> row;
        // Takes the value type and the highest bit number its binary type names. If that is 15, a
        // register shown up to bit 15 passes and one shown up to bit 16 is reported; so is a
        // register without a row or of a type other than "bit".
        db->ExecSQL(QStringLiteral("SELECT a.ValueType, (SELECT max(Count) FROM TypeBinary WHERE BinName = a.TypeName) "
                                   "FROM AddressMap AS a WHERE a.Name = ?"),
                    {it.key()}, row);
        if (!row || row->Eof() || row->Fields(0)->AsString() != QStringLiteral("bit") || row->Fields(1)->AsInteger() < it.value())
            wrong << QStringLiteral("%1[%2]").arg(it.key()).arg(it.value());
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

TEST_F(KV610GHT, WindowsOfTheModelAndTheirConfigurationTabs)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes; // a device object without a line reports its missing identity
    QMdiArea area;
    // KVLib is shared by the whole program and only borrows the area, a local of this test. It is
    // therefore set back to null at the end, before the area is destroyed.
    KVLib->SetMDIArea(&area);
    // The descriptors are declared before the objects they create, so they are destroyed after
    // them.
    TKV610GHT_DevInfo emul(fMap.get(), true);
    TKV610GHT_DevInfo real(fMap.get(), false);
    std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
    std::unique_ptr<QObject> realA(real.CreateDevInfo(3));
    std::unique_ptr<QObject> realB(real.CreateDevInfo(4));
    ASSERT_NE(realA, realB);
    // A QPointer turns null when its window is destroyed, so a window that has gone is seen as
    // null instead of being used.
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->metaObject()->className(), QByteArray("TfrmKV610GHT"));
    area.addSubWindow(first);
    // While the emulation window is open, a second request must return that same window and not a
    // new one.
    EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());

    auto* w = qobject_cast<TfrmKV610GHT*>(first);
    ASSERT_NE(w, nullptr);
    KV610Pattern::TfrmConfig* config = w->frmModelConfig();
    ASSERT_NE(config, nullptr);
    QStringList shown;
    // Hidden pages are skipped, so the expected list covers what the user sees, in the order of
    // the tabs.
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) shown << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(shown, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                  "Управление ОР", "Управление ЛР", "Группа уставок", "Квитирование", "Журнал аварий",
                                  "Журнал событий", "Конфиг. осциллографа", "БНН", "КРВ",
                                  "Меню дежурного оператора", "Пользовательские имена"}));

    // The two real objects have addresses 3 and 4, so each gets its own window, unlike the
    // repeated request for the emulated one.
    QPointer<QWidget> lineA = real.CreateDevForm(nullptr, realA.get());
    QPointer<QWidget> lineB = real.CreateDevForm(nullptr, realB.get());
    ASSERT_TRUE(lineA && lineB);
    EXPECT_NE(lineA, lineB);
    delete lineA.data();
    delete lineB.data();
    // Removing the window from the area only detaches it; the deletion that follows is what closes
    // it.
    area.removeSubWindow(first);
    delete first.data();
    // After the first window is gone a request must work again. Only its existence is checked, as
    // a new window may get the same address in memory as the old one.
    QPointer<QWidget> again = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(again);
    delete again.data();
    KVLib->SetMDIArea(nullptr);
}

} // namespace
