// The KV610-VS6 model over the pattern units: descriptors and device objects on a copy of the program
// database with the built model databases, the register list, the switch to the older database for CPU
// firmware below 0.089, the windows, and the plug-in loaded and unloaded.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "Events.h"
#include "PatternAppointFixture.h"
#include "Exception.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKV610LNb_Info.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uKV610VS6_Appointment.h"
#include "uKV610VS6_DevInfo.h"
#include "uKV610VS6_Info.h"
#include "uKV610VS6_ModBusMap.h"
#include "uMBLetters.h"
#include "ufrmKV610VS6.h"
#include "AdvTreeView.h"
#include "Grids.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "Buttons.h"
#include "uFormDateTime.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610VS6_frmProtectStatus.h"
#include "uMDIWorkArea.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "TKVRegLable.h"
#include "inputs/uKV610LNb_DI.h"
#include "inputs/uKV610LNb_DIMode.h"
#include "inputs/uKV610LNb_DIFunctionLst.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_KLReset.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "ModalDriver.h"
#include "uJumpAllow.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "TMBLib.h"
#include <QSet>
#include <algorithm>
#include "inputs/uKV610LNb_VD.h"
#include "TKVComboBox.h"
#include "uBasicLib.h"
#include "inputs/uKV610LNb_VDMode.h"
#include "relays/uKV610LNb_KL.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_ConfigFrame.h"
#include "ScrollBox.h"
#include "TKVEdit.h"
#include "uKV610LNb_CustomNameLst.h"
#include "uKV610LNb_OscillConfLst.h"
#include "uKV610VS6_ConfigVV.h"
#include "relays/uKV610LNb_KLConfig.h"
#include "relays/uKV610LNb_KLImpuls.h"
#include "relays/uKV610LNb_KLMode.h"

#include <QDir>
#include <QLibrary>
#include <QMdiArea>
#include <memory>

namespace {

// Library ID of the model's row in the program database. StartModel makes it current before it
// builds the map; the firmware test later replaces it with 501, to show that the database switch
// still finds this model's older database when another row is current.
constexpr int cVS6LibID = 571;

// Base fixture of the tests below. It puts the databases into the test's program folder, starts
// the program there and keeps one map, which the descriptors take by plain pointer. Descriptors
// and device objects must therefore be gone before TearDown drops the map; those that are locals
// of a test body are, because the body ends first.
class KV610VS6 : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        // The map holds an open connection to the copied model database, so it goes first, before
        // the base fixture takes the program down.
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program, the family forms database and the model's map under its library ID; the older
    // database beside the main one.
    void StartModel(bool WithModelDatabase = true)
    {
        // Skipping this block leaves the program folder without a model database. One test uses
        // that to get a map that is not connected, while the rest of the start stays the same.
        if (WithModelDatabase) {
            ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
            for (const char* file : {"KV610_VS6.db", "KV610_VS6_Old.db"}) {
                const QString db = QStringLiteral("DevMap/KV610/") + QLatin1String(file);
                const QString copy = fProg.filePath(db);
                // A failed ASSERT returns from this helper, not from the test that called it. That
                // is why callers wrap StartModel in ASSERT_NO_FATAL_FAILURE: without it a test
                // would go on with a null map.
                ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/") + db, copy)) << file;
                // QFile::copy carries over the permissions of the source. A read-only file in the
                // build folder would give a read-only copy, and later tests change register data
                // in it, so the owner's right to write is set here.
                QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        // The copies are in place before the program starts. The library ID is then made current
        // before the map is built, so the map belongs to this model's row; a new step that needs
        // the map has to come after the last line.
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(cVS6LibID);
        fMap = std::make_unique<TKV610VS6_ModBusMap>(KV610Pattern::ModelVS6());
    }
    TKV610VS6_Info* NewInfo(TKV610VS6_DevInfo& Descriptor, std::unique_ptr<QObject>& Holder, int Adres = 1)
    {
        // The holder owns the new object and the returned pointer only borrows it, so calling this
        // again with the same holder destroys the earlier object. The result is null when the
        // descriptor made something other than a TKV610VS6_Info, which callers check.
        Holder.reset(Descriptor.CreateDevInfo(std::uint8_t(Adres)));
        return qobject_cast<TKV610VS6_Info*>(Holder.get());
    }
    QString Generation() const
    {
        // The query goes through the map's connection of the moment, so after a switch it answers
        // from the older database. This makes the value a direct sign of which file is in use. Key
        // is quoted because it is also an SQL keyword.
        return fMap->DBCon->ExecSQLScalar(QStringLiteral(
                                              "SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Generation'"))
            .toString();
    }

    std::unique_ptr<TKV610VS6_ModBusMap> fMap;
};

TEST_F(KV610VS6, TheNamePlateIdentifiesTheModelOnlyWhenItMatchesAfterTrimming)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The second argument tells the two kinds of descriptor apart throughout these tests: false is
    // a real device, true the emulated one.
    TKV610VS6_DevInfo real(fMap.get(), false);
    ASSERT_TRUE(real.DBConnected());
    TMBReg* head = real.GetHeadReg();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), QStringLiteral("INFO_DEVNAME"));
    EXPECT_EQ(real.DeviceName(), QStringLiteral("KV610-VS6"));
    EXPECT_EQ(real.DevIdentName(), QStringLiteral("KV610-VS6"));
    // The nine characters of the name are padded with seven spaces to sixteen, as a fixed-length
    // register would hold them, and still match. The name in the next check has the same length
    // and differs in its last character, so trimming alone does not make a match.
    EXPECT_TRUE(real.CheckHeadReg(QByteArray("KV610-VS6").leftJustified(16, ' ')));
    EXPECT_FALSE(real.CheckHeadReg("KV610-VS5"));
    EXPECT_EQ(Generation(), QStringLiteral("0.089"));
}

TEST_F(KV610VS6, WithoutTheModelDatabaseNothingIsRecognisedAndObjectsHaveNoAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(false));
    TKV610VS6_DevInfo real(fMap.get(), false);
    EXPECT_FALSE(real.DBConnected());
    EXPECT_EQ(real.GetHeadReg(), nullptr);
    std::unique_ptr<QObject> holder;
    // A missing database does not stop the descriptor from making a device object. Code that uses
    // Appointment has to allow for null in this state.
    TKV610VS6_Info* info = NewInfo(real, holder);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Appointment, nullptr);
}

// The device object's list carries the group registers before the nine ratios; the pattern's own device
// object (of another model) has no INFO_UstInfo.
TEST_F(KV610VS6, TheRegisterListHasTheGroupRegistersAndTheRatios)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610VS6_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610VS6_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Appointment, nullptr);
    EXPECT_EQ(info->MaxDICount(), 44);
    EXPECT_EQ(info->MaxKLCount(), 40);
    EXPECT_EQ(info->DevSettingsGroupCount(), 2);
    // The comparison covers order and repeats. The first ten names end with INFO_UstInfo and
    // UST_ToAI_TCCGr, and the last nine are the ratios, which end with UST_ToAI_TCCGr again. The
    // register thus stands twice among the 19 names, and dropping the repeat would break the ratio
    // block.
    const QStringList expected{"INFO_VERCPU",     "INFO_VERAI",     "INFO_VERPW",    "INFO_COD",
                               "INFO_INITFLAG",   "INFO_SN",        "SET_STATION",   "SET_LINK",
                               "INFO_UstInfo",    "UST_ToAI_TCCGr", "UST_ToAI_KttVN", "UST_ToAI_KttSN",
                               "UST_ToAI_KttNN",  "UST_ToAI_KttIn1", "UST_ToAI_KttIn2", "UST_ToAI_KvVN",
                               "UST_ToAI_KvSN",   "UST_ToAI_KvNN",  "UST_ToAI_TCCGr"};
    EXPECT_EQ(info->RegNameList(), expected);
    // The base object is built from the same model table as the object above. INFO_UstInfo is
    // therefore added by the derived device object and does not come from the table.
    TKV610Pattern_Info base(KV610Pattern::ModelVS6());
    EXPECT_FALSE(base.RegNameList().contains(QStringLiteral("INFO_UstInfo")));
}

// The firmware check after each read of the device object's group: below 0.089 the shared map takes the
// older database, keeps the model's names and does not switch back.
struct TFirmwareCase
{
    // Raw register words in the order they are read, one finished group read for each. The word
    // counts thousandths: 0x0058 is 88, or 0.088, and 0x0059 is 89, or 0.089, the first version
    // that keeps the main database.
    std::vector<std::uint16_t> Versions;
    // Generation stored in the database that is in use after the last of these reads.
    const char* Generation;
};

class KV610VS6Firmware : public KV610VS6, public testing::WithParamInterface<TFirmwareCase>
{};

// The first two cases stand on either side of the limit. In the third, 88 has already caused the
// switch and a later 89 changes nothing, so the choice of the older database is final for this
// map. In the fourth, zero must not be taken for a version below the limit, or an unread register
// would switch the database.
INSTANTIATE_TEST_SUITE_P(Versions, KV610VS6Firmware,
                         testing::Values(TFirmwareCase{{0x0058}, "0.088"}, TFirmwareCase{{0x0059}, "0.089"},
                                         TFirmwareCase{{0x0058, 0x0059}, "0.088"},
                                         // A read before the identity's: the version still unread (zero).
                                         TFirmwareCase{{0x0000, 0x0059}, "0.089"}));

TEST_P(KV610VS6Firmware, TheCPUFirmwareChoosesTheDatabase)
{
    const TFirmwareCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610VS6_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610VS6_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    // Another model's row is current when the switch comes.
    SetDeviceID(501);
    TMBReg* ver = info->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_VERCPU"));
    ASSERT_NE(ver, nullptr);
    for (std::uint16_t v : c.Versions) {
        // The register's data is high byte first, so 0x0058 is stored as 00 58.
        TBytes data(2, '\0');
        data[0] = char(v >> 8);
        data[1] = char(v & 0xFF);
        ver->SetDataAr(data);
        // The handler is called directly, as if a read of the group had just ended. No request
        // goes out, so the version the check sees is the one set above.
        info->DBLetter->OnReadAllRegs(info->DBLetter);
    }
    EXPECT_EQ(Generation(), QLatin1String(c.Generation));
    // A switch must leave the map usable: connected, and still under the model's own names,
    // because descriptors that share the map identify devices by them.
    EXPECT_TRUE(fMap->DBConnected());
    EXPECT_EQ(fMap->DevName(), QStringLiteral("KV610-VS6"));
    EXPECT_EQ(fMap->DevIdentName(), QStringLiteral("KV610-VS6"));
}

TEST_F(KV610VS6, AGroupWithoutTheCPUVersionIsReportedAndTheFamilyHandlerDoesNotRun)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes;
    TKV610VS6_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610VS6_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    int listened = 0;
    // The listener stands in for whatever follows the family's handling of a finished read. It
    // must stay at zero, because the missing version stops the handler before the listeners are
    // told.
    info->OnLetterReadAllRegs.append(TNotifyEvent([&](QObject*) { ++listened; }));
    TMBRegs* regs = info->DBLetter->Regs();
    // The register is taken out of the group itself, so the check cannot find it by name. This is
    // a different case from a version that is present but still zero, which the firmware cases
    // cover.
    regs->Delete(regs->IndexOf(regs->GetItemByName(QStringLiteral("INFO_VERCPU"))));
    info->DBLetter->OnReadAllRegs(info->DBLetter);
    EXPECT_EQ(listened, 0);
    bool reported = false;
    // Other messages may have been recorded before this one, so the loop looks through the whole
    // list instead of comparing the first entry.
    for (const TMessageBoxRequest& r : boxes.Requests())
        reported = reported || r.Text.contains(QStringLiteral("Reg INFO_VERCPU not found"));
    EXPECT_TRUE(reported);
}

// Windows: a new one for each real request; the one emulation window while it is open.
TEST_F(KV610VS6, TheEmulationWindowIsOneWhileItIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes; // a device object without a line reports its missing identity
    QMdiArea area;
    // The program's library object keeps a pointer to this local area. It is set back to null at
    // the end of the test, before the area goes out of scope.
    KVLib->SetMDIArea(&area);
    TKV610VS6_DevInfo emul(fMap.get(), true);
    TKV610VS6_DevInfo real(fMap.get(), false);
    std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
    std::unique_ptr<QObject> realInfo(real.CreateDevInfo(1));
    // QPointer turns null when its widget is deleted, so the checks below would notice a window
    // that was destroyed behind the test's back.
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    EXPECT_EQ(first->minimumSize(), QSize(600, 400));
    area.addSubWindow(first);
    // While the first emulation window is open, a second request gives back the same widget. The
    // real descriptor gives two different windows for two requests on the same device object.
    EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());
    QPointer<QWidget> lineA = real.CreateDevForm(nullptr, realInfo.get());
    QPointer<QWidget> lineB = real.CreateDevForm(nullptr, realInfo.get());
    ASSERT_TRUE(lineA && lineB);
    EXPECT_NE(lineA, lineB);
    delete lineA.data();
    delete lineB.data();
    // The area wraps the widget in a subwindow. Taking it out first gives the widget back to the
    // test, which then deletes it itself.
    area.removeSubWindow(first);
    delete first.data();
    // The check asks for a window and does not compare it with the first one, because a new widget
    // may be placed at the address of the deleted one. What matters is that the descriptor did not
    // hand out the deleted window.
    QPointer<QWidget> second = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(second);
    delete second.data();
    KVLib->SetMDIArea(nullptr);
}

TEST_F(KV610VS6, LoadingThePackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The fixture's own map is released first, since from here on the loaded package supplies the
    // descriptors, and the map behind them, itself.
    fMap.reset();
    // Both lists are global and may hold entries of other models, so the test compares with the
    // counts before loading instead of fixed numbers.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        // Loading the library alone has to add the descriptors; no function of it is called. The
        // explicit unload below matters too, because a QLibrary object does not unload its library
        // when it is destroyed.
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_VS6/libkvgKV610_VS6.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        EXPECT_EQ(DevInfoList()->Last()->DeviceName(), QStringLiteral("KV610-VS6"));
        EXPECT_TRUE(EmulInfoList()->Last()->DBConnected());
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The older database's row has no library: it is listed nowhere as a device, while its database is found.
TEST_F(KV610VS6, TheOlderDatabasesRowIsNoDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The three list calls are the ways in which the program offers devices: names switched on or
    // off, library names and the identities used in a scan. The older database's row must be
    // missing from them, yet GetDBPath must still resolve it, because the firmware switch needs
    // the path.
    TNameIDList on, off;
    KVLib->LoadDevNames(&on, &off);
    TNameIDList libs;
    KVLib->LoadLibNames(&libs);
    TScanIdentList scan;
    KVLib->FillScanIdentList(scan);
    for (const TNameIDList* list : {&on, &off, &libs})
        for (const auto& e : *list)
            EXPECT_NE(e.ID, 771) << e.Name.toStdString();
    for (const auto& e : scan)
        EXPECT_NE(e.ID, 771);
    EXPECT_TRUE(KVLib->GetDBPath(771).endsWith(QStringLiteral("DevMap/KV610/KV610_VS6_Old.db")));
}

// --- the assignment read-back over the emulated relay ---

struct TVS6Emul
{
    // Register name exactly as in RegData; Relay checks that it occurs there once.
    const char* Reg;
    // Register data as hex bytes in the order the relay sends them: 0005 is the bytes 00 05. A
    // one-byte register is given as two digits.
    const char* Hex;
};

// The line a list shows when nothing is assigned to the channel. An empty answer is therefore
// never the expected result in these tests.
const QString cVS6None = QStringLiteral("Нет назначений");

// Joining the lines into one std::string lets a failed comparison print both lists as readable
// text.
std::string VS6Shown(const QStringList& Lines)
{
    return Lines.join(u'|').toStdString();
}

// Adds an emulated relay to the base fixture. Register data lives in the RegData table of the
// model database: Relay changes it, a global read takes it into the assignment object's data
// modules, and List then asks for the text lines of one channel. Changed data has no effect on the
// lists until the next global read.
class KV610VS6Appoint : public KV610VS6
{
protected:
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before anything else goes. After it the
        // order is the reverse of the start: device object, descriptor, then the map in the base
        // class.
        SetModbusErrorHook({});
        fObject.reset();
        fDescriptor.reset();
        KV610VS6::TearDown();
    }
    // The emulated relay's device object and its assignment object; the model database may be changed
    // first.
    void StartRelay(const QString& ModelScript = QString())
    {
        ASSERT_NO_FATAL_FAILURE(StartModel());
        SetModbusErrorHook([this](const QString& Message) { fErrors << Message; });
        if (!ModelScript.isEmpty()) {
            // The script needs the database file for itself and must take effect before the map
            // sees the tables. The map is therefore closed first, the inner block closes the
            // writing connection, and a new map is then built over the changed file.
            fMap.reset();
            {
                TSQLiteConnection db;
                db.Open(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_VS6.db")),
                        TSQLiteConnection::TOpenMode::ReadWrite);
                db.ExecScript(ModelScript);
            }
            fMap = std::make_unique<TKV610VS6_ModBusMap>(KV610Pattern::ModelVS6());
        }
        fDescriptor = std::make_unique<TKV610VS6_DevInfo>(fMap.get(), true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        // Both pointers below are borrowed: the device object belongs to fObject, and the
        // assignment object is reached through it. They are valid until TearDown resets fObject.
        fInfo = qobject_cast<TKV610VS6_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
        fAppoint = dynamic_cast<TKV610VS6_Appointment*>(fInfo->Appointment);
        ASSERT_NE(fAppoint, nullptr);
    }
    // What the emulated relay answers for each register from now on; Undo keeps what it answered before.
    void Relay(std::initializer_list<TVS6Emul> Values, QList<QPair<QString, QByteArray>>* Undo = nullptr)
    {
        TFDConnection* db = fInfo->GetDevDBCon();
        for (const TVS6Emul& v : Values) {
            const QString reg = QString::fromLatin1(v.Reg);
            // An UPDATE with a misspelled name would change no row and report nothing, and the
            // case would then test the relay's old data. The count makes such a name fail at once.
            ASSERT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName = ?"), {reg}).toInt(), 1)
                << v.Reg;
            // The old bytes are read before they are overwritten. With Undo, a register should
            // stand only once in Values: a second entry would record the first new value, and
            // Restore, which goes through the list from the front, would end on that one.
            if (Undo)
                Undo->append(
                    {reg, db->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {reg}).toByteArray()});
            db->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"), {QByteArray::fromHex(v.Hex), reg});
        }
    }
    void Restore(const QList<QPair<QString, QByteArray>>& Undo)
    {
        // Restore changes the stored data but not what the modules have already read, so the next
        // case has to start with a global read of its own.
        for (const auto& [reg, data] : Undo)
            fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"), {data, reg});
    }
    int ReadGlobal(bool Inputs)
    {
        // Returns how many times the end procedure ran. The wait stops at the first call; the
        // extra round of events after it gives a wrongly repeated call the chance to arrive, so
        // the tests can insist on exactly 1.
        int done = 0;
        if (Inputs)
            fAppoint->GetGlobalDIAppoint([&] { ++done; });
        else
            fAppoint->GetGlobalKLAppoint([&] { ++done; });
        EXPECT_TRUE(SpinUntil([&] { return done > 0; }));
        QCoreApplication::processEvents();
        return done;
    }
    using TAsk = void (TKV610VS6_Appointment::*)(std::uint8_t, const TAppointIndexProc&);
    QStringList List(TAsk Ask, int Chanel)
    {
        // The list object belongs to the callee, so its lines are copied inside the callback. The
        // callback writes to local variables, which is why this function does not return before
        // the wait has ended.
        bool done = false;
        QStringList lines;
        (fAppoint->*Ask)(std::uint8_t(Chanel), [&](std::uint8_t Index, TStringList* List) {
            EXPECT_EQ(Index, Chanel);
            lines = List->ToStringList();
            done = true;
        });
        EXPECT_TRUE(SpinUntil([&] { return done; }));
        return lines;
    }
    static QString Message(const std::function<void()>& F)
    {
        // Runs the call and gives back the text of the exception it throws, or an empty string
        // when it throws none. An expected text thus also fails if nothing was thrown.
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    std::unique_ptr<TKV610VS6_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    // Borrowed from fObject. Null means that the relay has not been started yet, which StartWindow
    // uses to start it only once.
    TKV610VS6_Info* fInfo = nullptr;
    TKV610VS6_Appointment* fAppoint = nullptr;
    // Modbus errors since StartRelay, collected by the hook. Tests that read with changed data
    // check at the end that the list is still empty.
    QStringList fErrors;
};

TEST_F(KV610VS6Appoint, TheMaskTablesFollowTheFirmware)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // These are masks, not names: the ! stands where the relay number goes and a part such as
    // DI%|1|44|2 stands for a run of numbers. Thirty-eight masks therefore cover far more
    // registers.
    const QStringList kl = fAppoint->KLRegNameAr();
    ASSERT_EQ(kl.size(), 38);
    EXPECT_EQ(kl.first(), QStringLiteral("UST_KL!_OnKL_DI%|1|44|2"));
    EXPECT_EQ(kl[30], QStringLiteral("UST_KL!_LogUse_blocking_B1"));
    EXPECT_EQ(kl.last(), QStringLiteral("UST_KL!_OffKL_DF[%]|0|7"));
    // The version is set by hand instead of being read. At 100 the oscillograph table has 8
    // entries and at 101 it has 9, with the new one at the end. The same object gives both
    // answers, so the table has to be worked out on each call and not kept from the first.
    fInfo->POVer.CPU = 100;
    fInfo->POVer.Status = poSetValue;
    EXPECT_EQ(fAppoint->OScillConfigRegNameAr(fInfo).size(), 8);
    fInfo->POVer.CPU = 101;
    const QStringList newer = fAppoint->OScillConfigRegNameAr(fInfo);
    ASSERT_EQ(newer.size(), 9);
    EXPECT_EQ(newer.last(), QStringLiteral("UST_ResolutionTC[1]"));
}

// One input's list after the global input read; each case on the relay's own data otherwise.
TEST_F(KV610VS6Appoint, AnInputListsWhatIsAssignedToItInTheActiveGroup)
{
    struct TCase
    {
        const char* What;
        // The arrays behind these lists live as long as the cases array, because aggregate
        // initialisation extends their life. A copied TCase would not carry the values with it, so
        // the loop takes the cases by reference.
        std::initializer_list<TVS6Emul> Data;
        int Input;
        QStringList Expected;
    };
    // A register that names an input holds its number, with 44 added when inverted: 002D is 45, so
    // input 1 inverted. UST_CGroup_Inp_A counts from zero, so 0004 is input 5. Bit masks run from
    // the first byte: in UST_GRP01_DF3_not, 02 is bit 1 and stands for input 2; in UST_OSC_StOnDI
    // the second byte 02 is bit 8 + 1 = 9 and stands for input 10.
    const TCase cases[] = {
        {"nothing assigned", {}, 3, {cVS6None}},
        {"the input's own blocking, inverted", {{"UST_DI07_LogUse_blocking_MTZ2", "0002"}}, 7,
         {"DI7: Блокировка МТЗ2 Инверсный"}},
        {"DF 3 input 2, inverted", {{"UST_GRP01_DF3_VS02", "0005"}, {"UST_GRP01_DF3_not", "0200"}}, 5,
         {"Д.Ф. 03: Д.Ф.3: Вход 02 инв."}},
        {"DF 3 input 2, direct", {{"UST_GRP01_DF3_VS02", "0005"}, {"UST_GRP01_DF3_not", "0000"}}, 5,
         {"Д.Ф. 03: Д.Ф.3: Вход 02 прямо."}},
        {"DF of group 2 while group 1 is active", {{"UST_GRP02_DF1_VS01", "0007"}}, 7, {cVS6None}},
        {"DF of group 2 while group 2 is active",
         {{"INFO_UstInfo", "0002"}, {"UST_GRP02_DF1_VS01", "0007"}, {"UST_GRP02_DF1_not", "0100"},
          {"UST_GRP01_DF2_VS01", "0007"}},
         7, {"Д.Ф. 01: Д.Ф.1: Вход 01 инв."}},
        {"closed position, inverted (51 = 7 + 44)", {{"UST_CVV_RPV", "0033"}}, 7, {"Вход РПВ (инверсный)"}},
        {"closed position, direct", {{"UST_CVV_RPV", "0007"}}, 7, {"Вход РПВ (прямой)"}},
        {"open position, inverted", {{"UST_CVV_RPO", "002D"}}, 1, {"Вход РПО (инверсный)"}},
        {"acknowledgement input", {{"UST_KVT_Input", "0009"}}, 9, {"Вход квитирования"}},
        {"group chosen by input", {{"UST_CGroup_GRP", "00"}, {"UST_CGroup_Inp_A", "0004"}}, 5, {"Выбор гр. уст."}},
        {"group 1 fixed", {{"UST_CGroup_GRP", "01"}, {"UST_CGroup_Inp_A", "0004"}}, 5, {cVS6None}},
        {"oscillograph start, bit 9", {{"UST_OSC_StOnDI", "000200000000"}}, 10, {"Пуск осцилографа"}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // The relay is started once for all cases. Each case changes its registers, reads everything
    // again, asks for one input and puts the old bytes back, so a case can be added or moved
    // without affecting the others.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QList<QPair<QString, QByteArray>> undo;
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        EXPECT_EQ(ReadGlobal(true), 1);
        EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetDIAppoint, c.Input)), VS6Shown(c.Expected));
        Restore(undo);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// A group byte no database holds: no group register is read, no DF line is given, and both global reads
// still end in their procedure, once.
TEST_F(KV610VS6Appoint, AGroupOutsideOneAndTwoReadsNoGroupRegister)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // The DF registers of both groups point at input 5 or relay 3 on purpose. If group 3 were
    // wrongly treated as group 1 or 2, their lines would show up in the lists checked below.
    ASSERT_NO_FATAL_FAILURE(Relay({{"INFO_UstInfo", "0003"}, {"UST_GRP01_DF3_VS02", "0005"},
                                   {"UST_GRP02_DF3_VS02", "0005"}, {"UST_GRP01_DF2_VS09", "0003"},
                                   {"UST_KVT_Input", "0005"}}));
    EXPECT_EQ(ReadGlobal(true), 1);
    EXPECT_EQ(ReadGlobal(false), 1);
    // The relay holds values in both groups' DF registers; the modules never got them.
    const auto value = [](const Tdm* DM, const char* Name) {
        // An absent register gives the word missing, so 0000 really means that the module has the
        // register and never received the relay's 0005 or 0003.
        const TMBReg* reg = DM->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        return reg ? reg->DataAr().toHex().toStdString() : std::string("missing");
    };
    EXPECT_EQ(value(fAppoint->GlobalDI(), "UST_GRP01_DF3_VS02"), "0000");
    EXPECT_EQ(value(fAppoint->GlobalDI(), "UST_GRP02_DF3_VS02"), "0000");
    EXPECT_EQ(value(fAppoint->GlobalKL(), "UST_GRP01_DF2_VS09"), "0000");
    // The counter-check: a register outside the groups did arrive, so the zeros above are not the
    // result of a read that failed altogether.
    EXPECT_EQ(value(fAppoint->GlobalDI(), "UST_KVT_Input"), "0005");
    EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetDIAppoint, 5)), VS6Shown({"Вход квитирования"}));
    EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetKLAppointPhis, 3)), VS6Shown({cVS6None}));
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

TEST_F(KV610VS6Appoint, ARelayAndAnLEDListWhatSwitchesThemOn)
{
    enum TView { Phis, Logic, Led };
    struct TCase
    {
        const char* What;
        // As with the input cases, the values live only as long as the cases array they were
        // written in.
        std::initializer_list<TVS6Emul> Data;
        TView View;
        int Chanel;
        QStringList Expected;
    };
    // Three cases expect or rule out this line. The register UST_GRP01_DF2_VS09 holding 3 names
    // relay 3 as the source of the DF's input 9, and both the physical and the logical view have
    // to list it.
    const QString df = QStringLiteral("Д.Ф. 02: Д.Ф.2: Вход 09 прямо.");
    // Bits are counted from the lowest bit of the first byte. In 4100 the first byte 0x41 has bits
    // 0 and 6; after the six MTZ stages, bit 6 is the first TZ stage. In 1000 the byte 0x10 is bit
    // 4, so LED 5. Read from the other byte it would be bit 12, so LED 13 is checked to be empty.
    // The single byte 81 has bits 0 and 7, so DI1 and DI8.
    const TCase cases[] = {
        {"switched by an input", {{"UST_KL2_OnKL_DI05", "0001"}}, Phis, 2, {"KL2: DI5 Прямой"}},
        {"logic output, bits 0 and 6", {{"UST_KL3_LogUse_blocking_B1", "4100"}}, Logic, 3,
         {"KL3: Блокировка МТЗ1", "KL3: Блокировка ТЗ1"}},
        {"DF input of the active group, physical", {{"UST_GRP01_DF2_VS09", "0003"}}, Phis, 3, {df}},
        {"DF input of the active group, logical", {{"UST_GRP01_DF2_VS09", "0003"}}, Logic, 3, {df}},
        {"DF input of the other group", {{"UST_GRP02_DF2_VS09", "0003"}}, Phis, 3, {cVS6None}},
        {"nothing switches it", {}, Phis, 40, {cVS6None}},
        {"LED 5 by the reclosing, bit 4 of the first byte", {{"UST_VDs_OnByAPV", "1000"}}, Led, 5,
         {"Светодиоды от АПВ"}},
        {"the same register names no other LED", {{"UST_VDs_OnByAPV", "1000"}}, Led, 13, {cVS6None}},
        {"LED 5 by inputs 1 and 8", {{"UST_VDs_VD05_ON_DIs_B1", "81"}}, Led, 5, {"DI1", "DI8"}},
        {"nothing lights it", {}, Led, 16, {cVS6None}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QList<QPair<QString, QByteArray>> undo;
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        EXPECT_EQ(ReadGlobal(false), 1);
        // The view picks the member function that is asked. LEDs have a second, physical query as
        // well, and the check after the first one requires the same lines from it.
        const TAsk ask = c.View == Phis    ? &TKV610VS6_Appointment::GetKLAppointPhis
                         : c.View == Logic ? &TKV610VS6_Appointment::GetKLAppointLogic
                                           : &TKV610VS6_Appointment::GetVDAppoint;
        EXPECT_EQ(VS6Shown(List(ask, c.Chanel)), VS6Shown(c.Expected));
        if (c.View == Led) EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetVDAppointPhis, c.Chanel)), VS6Shown(c.Expected));
        Restore(undo);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// A model database without the DF's inversion word: its inputs are listed as direct.
TEST_F(KV610VS6Appoint, ADFWithoutItsInversionWordListsItsInputsAsDirect)
{
    // The script removes the inversion words from the address map and sets the DF inputs in the
    // same pass. It runs before the map is built, so the registers are unknown from the start, not
    // merely unread. A missing word counts as no inversion, and the inputs still have to be
    // listed.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral(
        "DELETE FROM AddressMap WHERE Name IN ('UST_GRP01_DF3_not', 'UST_GRP01_DF2_not');"
        "UPDATE RegData SET EmulData = X'0005' WHERE RegName = 'UST_GRP01_DF3_VS02';"
        "UPDATE RegData SET EmulData = X'0003' WHERE RegName = 'UST_GRP01_DF2_VS09';")));
    EXPECT_EQ(ReadGlobal(true), 1);
    EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetDIAppoint, 5)), VS6Shown({"Д.Ф. 03: Д.Ф.3: Вход 02 прямо."}));
    EXPECT_EQ(ReadGlobal(false), 1);
    EXPECT_EQ(VS6Shown(List(&TKV610VS6_Appointment::GetKLAppointPhis, 3)), VS6Shown({"Д.Ф. 02: Д.Ф.2: Вход 09 прямо."}));
}

TEST_F(KV610VS6Appoint, ChannelsOutOfRangeAndQueriesStillBeingReadAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const TAppointIndexProc any = [](std::uint8_t, TStringList*) {};
    // Each number is one above its range: 16 LEDs, 44 inputs and 40 relays. The refusal is thrown
    // by the call itself, so the callback is not needed and does nothing.
    EXPECT_EQ(Message([&] { fAppoint->GetVDAppoint(17, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(Message([&] { fAppoint->GetDIAppoint(45, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(Message([&] { fAppoint->GetKLAppointLogic(41, any); }), QStringLiteral("ChanelNumber not in range"));
    int calls = 0;
    // The first query for input 3 is still being read when the second one comes, because no events
    // have been processed in between. The second is refused, and the first must still end in its
    // own callback, so a refused call may not disturb the one under way.
    fAppoint->GetDIAppoint(3, [&](std::uint8_t, TStringList*) { ++calls; });
    EXPECT_EQ(Message([&] { fAppoint->GetDIAppoint(3, any); }), QStringLiteral("DBLetter.Tag <> 0"));
    EXPECT_TRUE(SpinUntil([&] { return calls == 1; }));
}

// --- the settings window ---

class KV610VS6Settings : public KV610VS6Appoint
{
protected:
    void TearDown() override
    {
        // The window uses the device object, so it goes before the relay does. The error form is
        // global and would carry its messages into the next test; deleting it is harmless when it
        // was never made, since delete accepts null.
        fSettings.reset();
        delete frmAppError();
        KV610VS6Appoint::TearDown();
    }
    // The window on the emulated relay whose device code (INFO_COD) is Code (digits as bytes, its length the
    // register's data).
    void StartWindow(const QByteArray& Code = QByteArray())
    {
        // A test may call this several times. The relay is started on the first call only, while
        // the window is built anew each time, so a changed device code is taken into account.
        if (!fInfo) ASSERT_NO_FATAL_FAILURE(StartRelay());
        fSettings.reset();
        if (!Code.isEmpty()) {
            // The digits become byte values, so 44444414 gives eight bytes 4 4 4 4 4 4 1 4. The
            // data goes straight into the register without a read, and before the window is built,
            // because the stages choose their registers by it.
            TBytes data;
            for (char c : Code)
                data.append(char(c - '0'));
            fInfo->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_COD"))->SetDataAr(data);
        }
        fSettings = std::make_unique<KV610Pattern::TfrmSettings>(KV610Pattern::ModelVS6());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    bool Idle()
    {
        // True once the client has no transaction left. A false result means that the wait gave
        // up, and the caller's ASSERT then stops the test before it looks at half-read values.
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    static int Index(const char* Func)
    {
        // Looks a function up by its name in the model's table, so tests do not depend on its
        // position. An unknown name gives -1, which is no valid index for the calls that follow.
        const auto& funcs = KV610Pattern::ModelVS6().SettingsFuncs;
        for (int i = 0; i < int(funcs.size()); ++i)
            if (QLatin1String(funcs[i].Name) == QLatin1String(Func)) return i;
        return -1;
    }
    void Show(int F, int Group, int Stage)
    {
        // Group and stage count from 1 here and from 0 in the controls, hence the three
        // subtractions. The function, group and stage are chosen first, so that the update after
        // them reads the registers of the page now shown.
        fSettings->frmLstPage->SetSelectIndex(F);
        fSettings->GroupBtn->Button(Group - 1)->Click();
        TfrmSettingsChanel* c = fSettings->Chanel(F);
        c->pgc->SetActivePageIndex(Stage - 1);
        c->SetPageIndex(Group - 1);
        fSettings->Page(F)->KVUpdate();
        ASSERT_TRUE(Idle());
    }
    QStringList Tabs(int F) const
    {
        QStringList t;
        TPageControl* pgc = fSettings->Chanel(F)->pgc;
        for (int i = 0; i < pgc->PageCount(); ++i)
            t << pgc->Pages(i)->Caption();
        return t;
    }
    // The register names of one stage's data module.
    QStringList Names(int F, int Group, int Stage) const
    {
        // Gives the names from the stage's own data module, so a stage can be checked without
        // being shown. Group and Stage count from 1, as in Show.
        return fSettings->Chanel(F)->DMOf(Group - 1, Stage - 1)->DBAutoFill->RegNameList()->ToStringList();
    }

    std::unique_ptr<KV610Pattern::TfrmSettings> fSettings;
};

TEST_F(KV610VS6Settings, TheWindowListsTheFunctionsWithTheirStagesInTwoGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    {
        // A window without Init has no device object to build its pages from. It has to refuse
        // with this message instead of going on.
        KV610Pattern::TfrmSettings bare(KV610Pattern::ModelVS6());
        EXPECT_EQ(Message([&] { bare.CreatelstPages(); }), QStringLiteral("MTZ info not assigned"));
    }
    EXPECT_EQ(fSettings->GetGroupCount(), 2);
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i)
        list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list.join(u'|').toStdString(), "ДО|ДТ|ДН|МТЗ|ТЗ|ТЗНП|ОБР|Д.Ф.|АПВ|УРОВ|Блокировки");
    EXPECT_EQ(Tabs(Index("MTZ")).join(u'|').toStdString(), "МТЗ 1|МТЗ 2|МТЗ 3|МТЗ 4|МТЗ 5|МТЗ 6");
    EXPECT_EQ(Tabs(Index("TZ")).join(u'|').toStdString(), "ТЗ 1|ТЗ 2");
    EXPECT_EQ(Tabs(Index("DF")).size(), 8);
    EXPECT_EQ(Tabs(Index("DO")).join(u'|').toStdString(), "ДО");

    // The differential cut-off of group 1 as the relay holds it (02 58).
    const int f = Index("DO");
    ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
    // The editor is found by its register, not by its position on the page, so a changed layout
    // does not matter here.
    auto* page = static_cast<KV610Pattern::TSettingsColumnPage*>(fSettings->Page(f));
    TKVSpinEdit* ido = nullptr;
    for (TControl* c : page->Editors())
        if (auto* e = qobject_cast<TKVSpinEdit*>(c); e && e->RegName() == u"UST_GRP01_ToAI_DO_Ido") ido = e;
    ASSERT_NE(ido, nullptr);
    // The relay's bytes 02 58 are 0x0258, or 600, and the editor shows them with two decimals as
    // 6.00. The text may be filled in after the client has gone idle, so the check waits for it.
    EXPECT_TRUE(SpinUntil([&] { return ido->Text() == QStringLiteral("6.00"); })) << ido->Text().toStdString();
    // Every function's stage finds its registers in the model database.
    for (const char* func : {"DO", "DT", "DN", "MTZ", "TZ", "TZNP", "OBR", "DF", "APV", "UROV", "Bloc"})
        EXPECT_FALSE(Names(Index(func), 2, 1).isEmpty()) << func;
}

// The TZ stages by the 7th character of the device code (INFO_COD); a code too short keeps both thresholds
// and says so once per data module.
TEST_F(KV610VS6Settings, TheDeviceCodeChoosesTheTZThresholds)
{
    struct TCase
    {
        const char* Code;
        bool H1, L1, H2, L2;
    };
    // The columns give the expected IsrH and IsrL of stage 1, then of stage 2. A seventh digit 1
    // leaves the high threshold in both stages, 2 changes stage 1 to low, and 3 changes both.
    // Digit 9 is outside these and keeps both thresholds, as the three-digit code does.
    const TCase cases[] = {
        {"44444414", true, false, true, false},
        {"44444424", false, true, true, false},
        {"44444434", false, true, false, true},
        {"44444494", true, true, true, true},
        {"444", true, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        ASSERT_NO_FATAL_FAILURE(StartWindow(QByteArray(c.Code)));
        const int f = Index("TZ");
        for (int group : {1, 2}) {
            const QStringList s1 = Names(f, group, 1), s2 = Names(f, group, 2);
            const QString g = QStringLiteral("UST_GRP0%1_ToAI_TZ").arg(group);
            EXPECT_EQ(s1.contains(g + QStringLiteral("1_IsrH")), c.H1);
            EXPECT_EQ(s1.contains(g + QStringLiteral("1_IsrL")), c.L1);
            EXPECT_EQ(s2.contains(g + QStringLiteral("2_IsrH")), c.H2);
            EXPECT_EQ(s2.contains(g + QStringLiteral("2_IsrL")), c.L2);
            // The time register belongs to the stage whichever threshold is left out, so the
            // filter must not remove it.
            EXPECT_TRUE(s1.contains(g + QStringLiteral("1_T_Sr")));
        }
        const QString short734 = DB_KV610Forms->getLangValue(734);
        // The error form exists only once something has been reported, so its pointer is tested
        // before its text. The code ending in 94 has an unlisted digit but its full length, and it
        // must not be reported; among these cases only 444 is.
        const bool reported = frmAppError() && frmAppError()->mm->Lines()->Text().contains(short734);
        EXPECT_EQ(reported, QByteArray(c.Code).size() < 8);
        // The form is removed after each case. Otherwise the message of one case would count as
        // reported in the next.
        delete frmAppError();
    }
}

TEST_F(KV610VS6Settings, ATZDataModuleOfAThirdStageIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    TfrmSettingsChanel* c = fSettings->Chanel(Index("TZ"));
    // DMOf counts from zero, so this is the data module of group 1, stage 2. Its index is then set
    // to 2, which would be a third stage, and building its register list has to fail. The true
    // index is put back so that the window closes with a valid module.
    Tdm* dm = c->DMOf(0, 1);
    ASSERT_NE(dm, nullptr);
    dm->IndexInList = 2;
    EXPECT_EQ(Message([&] { c->InitDMInfo(dm); }), QStringLiteral("TZ index out of range"));
    dm->IndexInList = 1;
}

// The APV and UROV pages: three boxes of editors bound to the shown group.
TEST_F(KV610VS6Settings, TheReclosingAndBreakerFailurePagesFillTheirBoxes)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    struct TCase
    {
        const char* Func;
        int Main, DF, Prot;
        const char* First;
    };
    // The numbers are the editors expected in the main, DF and protection boxes. Group 2 is shown,
    // so the first editor's register must begin with UST_GRP02; a page still bound to group 1
    // would fail there.
    for (const TCase& c : {TCase{"UROV", 4, 8, 14, "UST_GRP02_ToAI_UROV_BlocI"}, TCase{"APV", 6, 8, 13, "UST_GRP02_ToAI_APV_Treadi"}}) {
        SCOPED_TRACE(c.Func);
        const int f = Index(c.Func);
        ASSERT_NO_FATAL_FAILURE(Show(f, 2, 1));
        auto* page = dynamic_cast<KV610Pattern::TSettingsBoxPage*>(fSettings->Page(f));
        ASSERT_NE(page, nullptr);
        // Only direct children that carry a RegName property are counted. Labels and the inner
        // parts of compound editors stay out of the number.
        const auto count = [](QWidget* Box) {
            int n = 0;
            for (QWidget* w : Box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                n += w->property("RegName").isValid() ? 1 : 0;
            return n;
        };
        EXPECT_EQ(count(page->grpSettingsMain), c.Main);
        EXPECT_EQ(count(page->grpSettingsDF), c.DF);
        EXPECT_EQ(count(page->grpSettingsProtect), c.Prot);
        ASSERT_FALSE(page->Editors().isEmpty());
        EXPECT_EQ(page->Editors().first()->property("RegName").toString(), QString::fromLatin1(c.First));
        // The settings window is never shown in this test, so isVisible would be false for
        // everything in it. isVisibleTo asks whether the panel would appear if the page did.
        EXPECT_TRUE(page->pnlSettings->isVisibleTo(page));
    }
}

// The measurement page of the emulated relay: its windows in button order, the ratios read first, the
// protection grid by the states the relay reports, 4 x 11 inputs with their lists, the clock, and the
// chart of the three sides' currents.
class KV610VS6Measurement : public KV610VS6Appoint
{
protected:
    void TearDown() override
    {
        // The page is destroyed before the recorded messages are looked at, so a message raised
        // while it closes is counted as well. The relay goes last.
        fPage.reset();
        // Nothing the page did may have needed a message.
        for (const TMessageBoxRequest& r : fBoxes.Requests()) ADD_FAILURE() << r.Text.toStdString();
        KV610VS6Appoint::TearDown();
    }
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartRelay());
        // The client is left to finish the requests of the device object first. What a test
        // observes afterwards then comes from the page.
        ASSERT_TRUE(Idle());
        fPage = std::make_unique<KV610Pattern::TfrmMeasurement>(nullptr, &KV610Pattern::ModelVS6());
        fPage->resize(1200, 800);
        fPage->Init(fInfo);
        fPage->FirstActive();
        fPage->show();
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    // Records message boxes instead of showing them, from before the test body until the fixture
    // ends. A box that was shown would block the test.
    TScopedRecordingMessageBoxes fBoxes;
    std::unique_ptr<KV610Pattern::TfrmMeasurement> fPage;
};

TEST_F(KV610VS6Measurement, TheWindowsStandInButtonOrderAndARefreshReadsTheRatiosFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    QStringList order;
    for (TForm* f : fPage->ButtonOrder()) order << f->Name();
    EXPECT_EQ(order.join(u' ').toStdString(), "frmTeleMesurment frmBrakingChart frmProtectStatus frmDIStatus "
                                              "frmKLStatus frmVDStatus frmDateTime frmTU frmChart");
    EXPECT_EQ(fPage->frmMDIWithBtn->ButtonCount(), 9);
    EXPECT_FALSE(fPage->IsChange());
    QList<std::uint32_t> reads;
    // The observer notes the start address of each finished read in order. It captures a local
    // list, so it is removed before the test goes on.
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        reads << Start;
    };
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    fInfo->Client->OnRead = nullptr;
    ASSERT_FALSE(reads.isEmpty());
    // The ratios have to arrive before the measured values that are scaled by them, so the first
    // read of a refresh must start at their address.
    EXPECT_EQ(reads.first(), 40u); // UST_ToAI_KttVN
    fPage->KVActive();
    // Activating the page and leaving it again must stop the timer, otherwise a hidden page would
    // keep polling the relay.
    fPage->KVDeActive();
    EXPECT_FALSE(fPage->frmMDIWithBtn->tmrAutoUpdate->isActive());
}

TEST_F(KV610VS6Measurement, TheProtectionGridShowsThePictureOfEachStateAndAcknowledges)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TKV610VS6_frmProtectStatus* w = fPage->frmProtectStatus;
    ASSERT_NE(w, nullptr);
    // A state beyond the pictures shows nothing.
    Relay({{"STATUS_DT_Kvit", "0007"}});
    w->show();
    w->KVUpdate();
    ASSERT_TRUE(Idle());
    QStringList rows;
    for (int r = 1; r <= 24; ++r) rows << w->grd->Cells(0, r);
    EXPECT_EQ(rows.join(u'|').toStdString(),
              "Д.Ф.1|Д.Ф.2|Д.Ф.3|Д.Ф.4|Д.Ф.5|Д.Ф.6|Д.Ф.7|Д.Ф.8|МТЗ1|МТЗ2|МТЗ3|МТЗ4|МТЗ5|МТЗ6|ТЗ1|ТЗ2|ТЗНП1|ТЗНП2|"
              "ОБР1|ОБР2|ДО|ДТ|ДН|УРОВ");
    // The two calls take their arguments in opposite order: CellRegName wants row and column, the
    // grid's ImageIdx and Cells want column and row. Columns 1 to 3 are Start, Work and Kvit, so
    // CellRegName(24, 3) and ImageIdx(3, 24) mean the same cell.
    EXPECT_EQ(w->CellRegName(1, 1), QStringLiteral("STATUS_DF1_Start"));
    EXPECT_EQ(w->CellRegName(24, 3), QStringLiteral("STATUS_UROV_Kvit"));
    EXPECT_EQ(w->grd->ImageIdx(2, 9), 2);  // STATUS_MTZ1_Work 00 02
    EXPECT_EQ(w->grd->ImageIdx(1, 1), 1);  // STATUS_DF1_Start 00 01
    EXPECT_EQ(w->grd->ImageIdx(1, 9), 0);
    EXPECT_EQ(w->grd->ImageIdx(3, 22), 0); // 7
    // States appear as pictures alone. Text in one of these cells would mean that a raw register
    // value had been written into the grid.
    for (int r = 1; r <= 24; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_TRUE(w->grd->Cells(c, r).isEmpty()) << r << ' ' << c;
    QList<std::uint32_t> writes;
    // One click has to cause a single write. The stored data is read back afterwards, so both the
    // address and the value are proved.
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    w->btnKvit->Click();
    ASSERT_TRUE(Idle());
    fInfo->Client->OnWrite = nullptr;
    EXPECT_EQ(writes, QList<std::uint32_t>{0x0860u});
    EXPECT_EQ(fInfo->GetDevDBCon()
                  ->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'TU_Kvit'"))
                  .toString(),
              QStringLiteral("FF00"));
}

TEST_F(KV610VS6Measurement, TheStatusWindowsClockAndChartFollowTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    for (QWidget* w : std::initializer_list<QWidget*>{fPage->frmDIStatus, fPage->frmKLStatus, fPage->frmDateTime, fPage->frmChart})
        w->show();
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    const auto captions = [](QWidget* Window) {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        // findChildren returns the boxes in the order of the object tree, which need not be the
        // order on screen. Sorting by the left edge makes the captions read from left to right.
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) { return a->Left() < b->Left(); });
        QStringList out;
        for (TGroupBox* b : boxes) out << b->Caption();
        return out.join(u'|').toStdString();
    };
    EXPECT_EQ(captions(fPage->frmDIStatus), "DI01 - DI11|DI12 - DI22|DI23 - DI33|DI34 - DI44");
    EXPECT_EQ(captions(fPage->frmKLStatus), "KL01 - KL10|KL11 - KL20|KL21 - KL30|KL31 - KL40");
    // False also stands for a missing tile or a missing picture. The negative checks below would
    // pass on such a tile, so each of them stands beside positive ones for the same window.
    const auto on = [](TfrmMeasIOStatus* W, int N) {
        TfrmMeasIOChanel* tile = W->Chanel(N);
        return tile && tile->GetButtonImage() && tile->GetButtonImage()->IOEnable();
    };
    EXPECT_TRUE(on(fPage->frmDIStatus, 1) && on(fPage->frmDIStatus, 5) && !on(fPage->frmDIStatus, 2));
    EXPECT_TRUE(on(fPage->frmKLStatus, 2) && !on(fPage->frmKLStatus, 1));
    const auto list = [](TfrmMeasIOStatus* W, int N) {
        TfrmMeasIOChanel* tile = W->Chanel(N);
        TComboBox* cbb = tile ? tile->ChannelComboBox() : nullptr;
        return cbb ? cbb->Items()->ToStringList() : QStringList();
    };
    // The assignment lists are filled by further reads that start after the states have come in.
    // Waiting for an idle client alone could end too early, so the condition asks for lines in the
    // list as well.
    ASSERT_TRUE(SpinUntil([&] { return !list(fPage->frmDIStatus, 3).isEmpty() && Idle(); }));
    EXPECT_EQ(list(fPage->frmDIStatus, 3), QStringList{cVS6None});
    EXPECT_EQ(fPage->frmDateTime->lblDate->Caption(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(fPage->frmDateTime->lblTime->Caption(), QStringLiteral("10:20:30"));

    KV610Pattern::TfrmChart* chart = fPage->frmChart;
    EXPECT_FALSE(chart->frmRoundChart->btnResetU->Visible());
    const QStringList names = chart->DM->DBAutoFill->RegNameList()->ToStringList();
    // Each of the 23 leaves counted below has a value register and an angle register, which makes
    // 46 names, in pairs.
    ASSERT_EQ(names.size(), 46);
    EXPECT_EQ(names.mid(0, 3).join(u' ').toStdString(), "MEAS_Ia_vn MEAS_Ia_vn_Angle MEAS_Ib_vn");
    EXPECT_EQ(names.last(), QStringLiteral("MEAS_Id_c_Angle"));
    QStringList parents;
    int leaves = 0;
    QMap<QString, TColor> colours;
    // Nodes without a parent are the headings. Information is asked only of nodes without
    // children, since those stand for measured channels.
    chart->TreeNodeEnum([&](TAdvTreeViewNode* Node) {
        if (!Node->Parent()) parents << Node->Text(0);
        if (KV61::TChanelInfo* info = Node->Count() == 0 ? TKV610_frmChart::InfoOf(Node) : nullptr) {
            ++leaves;
            colours[info->ValueRegName] = info->ChanelColor;
        }
    });
    EXPECT_EQ(parents.join(u'|').toStdString(), "ВН|СН|НН|In|3I0|ВН (расч.)|СН (расч.)|Id");
    EXPECT_EQ(leaves, 23);
    const struct
    {
        const char* Reg;
        int R, G, B;
    } tints[] = {{"MEAS_Ia_vn", 204, 204, 0}, {"MEAS_Ib_cn", 0, 128, 64}, {"MEAS_Ic_nn", 255, 0, 0}, {"MEAS_In2", 255, 128, 0}};
    for (const auto& t : tints) EXPECT_EQ(colours.value(QString::fromLatin1(t.Reg)), RGB(t.R, t.G, t.B)) << t.Reg;
    chart->KVUpdate();
    ASSERT_TRUE(Idle());
    TAdvTreeViewNode* ib = chart->NodeByText(QStringLiteral("Ib ВН"));
    ASSERT_NE(ib, nullptr);
    // The second column shows the magnitude and the angle together, both from the pair of
    // registers read by the update.
    EXPECT_EQ(ib->Text(1), QStringLiteral("1.00 < 240"));
}

// The timer's tick polls only when this relay's window is in front and its client has nothing pending.
TEST_F(KV610VS6Measurement, OnlyTheFrontWindowOfThisRelayWithNothingPendingIsPolled)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fPage->frmProtectStatus->show();
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    KVLib->SetMDIArea(&area);
    // The cases differ from the last one in one point each: no window, the address, the model
    // name, or a request under way. Relay and page are on address 1, so a poll in an earlier case
    // would show which condition was missed.
    const struct
    {
        const char* What;
        int Adres; // -1: no window in front
        const char* Name;
        bool Pending, Polled;
    } cases[] = {
        {"no window", -1, "", false, false},
        {"another address", 2, "KV610-VS6", false, false},
        {"another model at this address", 1, "KV610-W4", false, false},
        {"this relay with a request pending", 1, "KV610-VS6", true, false},
        {"this relay idle", 1, "KV610-VS6", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::unique_ptr<TPatternFrontWindow> front;
        if (c.Adres >= 0) {
            front = std::make_unique<TPatternFrontWindow>(std::uint8_t(c.Adres), QString::fromLatin1(c.Name));
            area.setActiveSubWindow(area.addSubWindow(front.get()));
            front->show();
        }
        ASSERT_TRUE(Idle());
        // One request is started and left unfinished, because no events are processed before the
        // tick. The count taken next is therefore 1 in this case and 0 in the others, which the
        // ASSERT makes sure of.
        if (c.Pending) fInfo->DBLetter->ReadRegsByName({QStringLiteral("INFO_UstInfo")});
        const int before = fInfo->Client->CountPendingTransactions();
        ASSERT_EQ(before, c.Pending ? 1 : 0);
        fPage->OnAutoUpdate();
        // A poll shows as a growing number of pending transactions. With a request already under
        // way the number must stay at 1, so the tick adds nothing to a line that is still busy.
        EXPECT_EQ(fInfo->Client->CountPendingTransactions() > before, c.Polled);
        ASSERT_TRUE(Idle());
        // The window belongs to the unique_ptr, so it is taken out of the area before the pointer
        // deletes it at the end of the round.
        if (front) area.removeSubWindow(front.get());
    }
    KVLib->SetMDIArea(nullptr);
}

// The configuration window: its thirteen tabs in order, and the relay, input and LED lists with the
// registers each item reads.
class KV610VS6Config : public KV610VS6Appoint
{
protected:
    void TearDown() override
    {
        // The configuration window goes first, so messages raised while it closes are still
        // counted. A test that answers questions on purpose has to clear the recorded requests
        // itself.
        fConfig.reset();
        for (const TMessageBoxRequest& r : fBoxes.Requests()) ADD_FAILURE() << r.Text.toStdString();
        KV610VS6Appoint::TearDown();
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    static QStringList Items(TlstFrame* List)
    {
        QStringList out;
        for (int i = 0; i < List->lst->Items()->Count(); ++i) out << List->lst->Items()->Get(i);
        return out;
    }
    static QStringList Names(TlstFrame* List, int Index)
    {
        // Gives the register names in the order of the item's letter. An item without a data
        // module gives an empty list, so a wrong index shows up as a failed comparison and not as
        // a crash.
        Tdm* dm = List->GetItemDM(Index);
        QStringList out;
        for (int i = 0; dm && i < dm->DBLetter->Regs()->Count(); ++i) out << dm->DBLetter->Regs()->Items(i)->Name();
        return out;
    }
    // What the emulated relay holds in register Name.
    QByteArray Stored(const char* Name)
    {
        // Reads the stored bytes directly from the emulated relay's table, past the client and the
        // editors. It shows what a save really left behind.
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {QString::fromLatin1(Name)})
            .toByteArray();
    }
    template <class F> F* Open(const char* Field)
    {
        // The page is looked up by its field name; a missing page or one of another type gives
        // null. Access is granted before the first activation, and the reads this starts are
        // finished before the page is returned.
        auto* f = qobject_cast<F*>(fConfig->Frame(QString::fromLatin1(Field)));
        if (!f) return nullptr;
        f->KVAccess(true);
        f->FirstActive();
        EXPECT_TRUE(Idle());
        return f;
    }

    TScopedRecordingMessageBoxes fBoxes;
    std::unique_ptr<KV610Pattern::TfrmConfig> fConfig;
};

TEST_F(KV610VS6Config, TheTabsStandInOrderAndTheListsNameTheirChannelsRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    fConfig = std::make_unique<KV610Pattern::TfrmConfig>(KV610Pattern::ModelVS6());
    fConfig->resize(1000, 700);
    fConfig->Init(fInfo);
    fConfig->FirstActive();
    QStringList tabs;
    // Only tabs that can be seen are collected. A tab that the model hides must neither appear in
    // the list nor be counted.
    for (int i = 0; i < fConfig->pgc->PageCount(); ++i)
        if (fConfig->pgc->Pages(i)->TabVisible()) tabs << fConfig->pgc->Pages(i)->Caption();
    EXPECT_EQ(tabs.join(u'|').toStdString(),
              "Общие настройки|Выходы KL|Входы DI|Светодиоды VD|АУВ|Группа уставок|Квитирование|Журнал аварий|"
              "Журнал событий|Конфиг. осцилографа|НЦЭВО|Пользовательские имена|Дополнительно");
    EXPECT_EQ(fConfig->tmrLoad->interval(), 10);

    auto* kl = Open<KV610Pattern::TfrmKL>("frmKL");
    ASSERT_NE(kl, nullptr);
    const QStringList relays = Items(kl);
    ASSERT_EQ(relays.size(), 40);
    EXPECT_EQ(relays.first() + u' ' + relays.last(), QStringLiteral("KL1 KL40"));
    // List items count from zero, so item 6 is relay 7 and its registers carry KL7. The input list
    // below works the same way, except that its numbers have two digits, as in DI07.
    EXPECT_EQ(Names(kl, 6).join(u' ').toStdString(), "UST_KL7_MODE UST_KL7_TPulse UST_KL7_TSRB UST_KL7_TOff UST_KL7_LOGIC");

    auto* di = Open<KV610Pattern::TfrmDI>("frmDI");
    ASSERT_NE(di, nullptr);
    ASSERT_EQ(Items(di).size(), 44);
    EXPECT_EQ(Items(di).last(), QStringLiteral("DI44"));
    EXPECT_EQ(Names(di, 6), QStringList{QStringLiteral("UST_DI07_TDEMP")});
    di->SetSelectIndex(6);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(di->frmDIMode->lblChnlName->Caption(), QStringLiteral("DI7"));
    EXPECT_EQ(di->frmDIMode->lblNameCopy->Caption(), QStringLiteral("Вход DI7"));

    auto* vd = Open<KV610Pattern::TfrmVD>("frmVD");
    ASSERT_NE(vd, nullptr);
    ASSERT_EQ(Items(vd).size(), 16);
    // These names hold no LED number. The registers are shared by all LEDs, and an LED is picked
    // out by its bit, unlike relays and inputs, which have registers of their own.
    EXPECT_EQ(Names(vd, 1).join(u' ').toStdString(),
              "UST_VDs_ModeVD UST_VDs_ColorVD UST_VDs_OffKVT UST_VDs_OffByOnVV UST_VDs_OffByOffVV");
    vd->SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(vd->frmVDMode->lblChnlName->Caption(), QStringLiteral("VD2"));
    EXPECT_EQ(vd->frmVDMode->lblNameCopy->Caption(), QStringLiteral("Светодиод VD2"));

    // The alarm, event and oscillograph lists build the model's items over its registers.
    for (const char* field : {"frmLogAlarm", "frmLogEventLst", "frmOscillConfLst", "frmCustomNameLst"}) {
        auto* list = qobject_cast<TlstFrame*>(fConfig->Frame(QString::fromLatin1(field)));
        ASSERT_NE(list, nullptr) << field;
        list->FirstActive();
        EXPECT_TRUE(Idle());
        EXPECT_GT(list->Count(), 0) << field;
    }

    // The general, group, acknowledgement, breaker, NCEVO and additional pages find their registers in the
    // model database.
    for (const char* field :
         {"frmConfigBasic", "frmGroupSetting", "frmConfigKvit", "frmVV", "frmConfigNTZVOV", "frmConfigAdition"}) {
        auto* page = qobject_cast<KV610Pattern::TConfigFrame*>(fConfig->Frame(QString::fromLatin1(field)));
        ASSERT_NE(page, nullptr) << field;
        // Counts the widgets tied to a register. The exact number does not matter here; zero would
        // mean that the page found none of its registers.
        const auto bound = [page] {
            int n = 0;
            for (QWidget* w : page->findChildren<QWidget*>()) n += w->property("RegName").toString().isEmpty() ? 0 : 1;
            return n;
        };
        // Some pages have their editors right after the window's Init and others build them when
        // first opened. Only a page that is still empty is activated here.
        if (bound() == 0) page->FirstActive();
        EXPECT_TRUE(Idle());
        EXPECT_GT(bound(), 0) << field;
    }
}

// The input and relay function lists: the model's items by numbered texts, the boxes each the expansion
// of its masks for the channel.
TEST_F(KV610VS6Config, TheFunctionListsOfAnInputAndARelayFollowTheModelsItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    // Two helpers because the masks number their channels differently. This one pads to two
    // digits, so inputs 1 to 11 become DI01 to DI11; the next one writes plain numbers, as in
    // MTZ1.
    const auto range = [](const char* Mask, int From, int To) {
        QStringList out;
        for (int k = From; k <= To; ++k) out << QString::fromLatin1(Mask).arg(k, 2, 10, QChar(u'0'));
        return out;
    };
    const auto stages = [](const char* Mask, int Count) {
        QStringList out;
        for (int k = 1; k <= Count; ++k) out << QString::fromLatin1(Mask).arg(k);
        return out;
    };

    KV610Pattern::TfrmDIFunctionLst inputs;
    inputs.SetInfo(fInfo);
    // The channel is set before Init, because Init expands the masks into register names for it.
    inputs.ChanelID = 7;
    inputs.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    ASSERT_EQ(Items(&inputs).size(), 10);
    EXPECT_EQ(Items(&inputs).join(u'|').toStdString(), "ДО|ДТ|ДН|МТЗ|ТЗ|ТЗНП|ОБР|АПВ|УРОВ|ТУ");
    Tdm* mtz = inputs.GetItemDM(3);
    ASSERT_NE(mtz, nullptr);
    // Item 3 is MTZ. Its two groups become the two boxes of the page, one register for each of the
    // six stages in each box, all for input 7.
    ASSERT_EQ(mtz->RegGroups.size(), 2);
    EXPECT_EQ(mtz->RegGroups[0], stages("UST_DI07_LogUse_blocking_MTZ%1", 6));
    EXPECT_EQ(mtz->RegGroups[1], stages("UST_DI07_LogUse_AcceP_MTZ%1", 6));
    EXPECT_EQ(mtz->RegGroupNames, DB_KV610Forms->getLangValue(632));
    EXPECT_EQ(inputs.GetItemDM(9)->RegGroups, QList<QStringList>{QStringList{QStringLiteral("UST_DI07_BLTU")}});

    KV610Pattern::TfrmKLFunctionLst relays;
    QString title;
    // The relay list gets its captions and items from the model first, then its channel, and is
    // initialised last. The other order would build the pages from an empty table.
    ASSERT_TRUE(KV610Pattern::ModelRelayList(fInfo, false, title, relays.CaptionAr, relays.Items, relays.GroupCaptions));
    relays.RequiredCaptionCount = -1;
    relays.ChanelID = 3;
    relays.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    ASSERT_EQ(Items(&relays).size(), 14);
    EXPECT_EQ(Items(&relays).value(9), QStringLiteral("DI"));
    const QList<QStringList> di = relays.GetItemDM(9)->RegGroups;
    // The 44 inputs are split into four boxes of 11: 1 to 11, 12 to 22, 23 to 33 and 34 to 44. The
    // first and the last box are compared in full.
    ASSERT_EQ(di.size(), 4);
    EXPECT_EQ(di[0], range("UST_KL3_OnKL_DI%1", 1, 11));
    EXPECT_EQ(di[3], range("UST_KL3_OnKL_DI%1", 34, 44));
    EXPECT_EQ(Items(&relays).value(12), DB_KV610Forms->getLangValue(645));
    EXPECT_EQ(relays.GetItemDM(12)->RegGroups,
              (QList<QStringList>{{"UST_KL3_OnKL_CS_OFF", "UST_KL3_OnKL_CS_ErrOFF"}, {"UST_KL3_OnKL_CS_ON", "UST_KL3_OnKL_CS_RBM"}}));
    EXPECT_EQ(relays.GetItemDM(3)->RegGroups.size(), 3);
    EXPECT_EQ(relays.GetItemDM(3)->RegGroups[2], stages("UST_KL3_OnKL_AcceWP_MTZ%1", 6));
}

// An LED is one bit of the shared mode register: LED 2's mode box edits bit 1; a copy to LED 5 moves the
// bit to bit 4 with LED 2's own registers, a copy to "все" sets it in every LED.
TEST_F(KV610VS6Config, AnLedEditsItsBitOfTheModeRegisterAndCopiesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    // In 0200 the first byte is 02, which is bit 1 and so LED 2. The LED also gets a register of
    // its own with a value, so that the copy has something to move besides the shared bit.
    Relay({{"UST_VDs_ModeVD", "0200"}, {"UST_VDs_VD02_OFF_DI", "0005"}});
    KV610Pattern::TfrmVD leds;
    leds.resize(900, 500);
    leds.Init(fInfo);
    leds.KVAccess(true);
    leds.FirstActive();
    TBasicLib::SetAccessToAllCntrl(&leds, true);
    ASSERT_TRUE(Idle());
    leds.SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    KV610Pattern::TfrmVDMode* mode = leds.frmVDMode;
    EXPECT_EQ(mode->cbbMode->RegName(), QStringLiteral("UST_VDs_ModeVD"));
    // The box reads and writes one bit of the shared register. Item 1 being selected means that
    // the bit set above has arrived.
    EXPECT_EQ(mode->cbbMode->BitNumber(), 1);
    EXPECT_EQ(mode->cbbMode->ItemIndex(), 1);
    const auto emul = [&](const char* Reg) {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT lower(hex(EmulData)) FROM RegData WHERE RegName = ?"),
                            {QString::fromLatin1(Reg)})
            .toString()
            .toStdString();
    };
    // Index 3 is VD5 and not VD4, which fits a list that leaves out the source: VD1, VD3, VD4,
    // VD5. The text is checked so that a change in the list cannot send the copy elsewhere
    // unnoticed.
    mode->cbbCopy->SetItemIndex(3);
    ASSERT_EQ(mode->cbbCopy->Text(), QStringLiteral("VD5"));
    // The copy asks for confirmation, so the answer is queued before the click.
    fBoxes.Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    // Bit 1 stays and bit 4 is added: 0x02 + 0x10 = 0x12 in the first byte. VD05 has taken over
    // the value 5, while VD04 still holds zero, so the neighbour was not written.
    EXPECT_EQ(emul("UST_VDs_ModeVD"), "1200");
    EXPECT_EQ(emul("UST_VDs_VD05_OFF_DI"), "0005");
    EXPECT_EQ(emul("UST_VDs_VD04_OFF_DI"), "0000");

    mode->KVUpdate();
    ASSERT_TRUE(Idle());
    // The last entry stands for all LEDs. With 16 of them both bytes become ff, and the last LED
    // also receives the source's own register.
    mode->cbbCopy->SetItemIndex(mode->cbbCopy->Items()->Count() - 1);
    fBoxes.Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(emul("UST_VDs_ModeVD"), "ffff");
    EXPECT_EQ(emul("UST_VDs_VD16_OFF_DI"), "0005");
    // The answered questions are not failures of this test.
    fBoxes.Service().Requests.clear();
}

// Relay 3's reset dialog: the reset input and LOGIC bits 3-5 in the main panel, the DF resets in the box;
// saving writes the reset input, then LOGIC, then the DF resets.
TEST_F(KV610VS6Config, TheResetDialogOfRelay3WritesItsInputLogicBitsAndDFResetsInOrder)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    Tdm relay(nullptr);
    relay.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    // The dialog takes its relay number from this data module, so 3 is set before it opens and
    // turns the masks into UST_KL3 names.
    relay.DBAutoFill->SetChanelID(3);
    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    bool seen = false;
    // ShowKLReset does not return until the dialog is closed. The steps are therefore handed over
    // beforehand and run while it is open, and the last of them closes it.
    WhenModal<TForm>([&](TForm* f) {
        seen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Сброс KL3"));
        auto* page = f->findChild<TfrmFunctionPage*>(QStringLiteral("KLResetPage"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Idle());
        QList<TKVComboBox*> main = page->pnlMain->findChildren<TKVComboBox*>(Qt::FindDirectChildrenOnly);
        // The boxes are put in the order seen on screen: the reset input on top, then bits 3, 4
        // and 5 of the logic word. The positions used below rely on this sorting.
        std::sort(main.begin(), main.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
        ASSERT_EQ(main.size(), 4);
        EXPECT_EQ(main[0]->RegName(), QStringLiteral("UST_KL3_OffKL_DI"));
        EXPECT_EQ(main[1]->RegName() + u'/' + QString::number(main[1]->BitNumber()), QStringLiteral("UST_KL3_LOGIC/3"));
        EXPECT_EQ(main[3]->BitNumber(), 5);
        auto* grp = page->findChild<TGroupBox*>(QStringLiteral("grp"));
        ASSERT_NE(grp, nullptr);
        EXPECT_EQ(grp->Caption(), QStringLiteral("Сброс по доп. функциям"));
        const QList<TKVComboBox*> df = grp->findChildren<TKVComboBox*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(df.size(), 8);
        EXPECT_EQ(df[0]->RegName(), QStringLiteral("UST_KL3_OffKL_DF"));
        for (TKVComboBox* c : {main[0], main[1], df[0]}) {
            c->SetItemIndex(1);
            // The change handler is called by hand after the new choice is set. This is what tells
            // the page that there is something to save, and the Save button is checked next.
            c->OnChange()(c);
        }
        ASSERT_TRUE(page->btnSave->Enabled());
        page->btnSave->Click();
        EXPECT_TRUE(Idle());
        f->Close();
    });
    KV610Pattern::ShowKLReset(nullptr, fInfo, &relay, true);
    // Without this check the test would also pass if the dialog never opened, since its
    // expectations stand inside the callback.
    ASSERT_TRUE(seen);
    fInfo->Client->OnWrite = nullptr;
    // Relay 3's block from 0x2100: OffKL_DI +116, LOGIC +110, OffKL_DF +117.
    EXPECT_EQ(writes, (QList<std::uint32_t>{0x2174, 0x216E, 0x2175}));
}

// The editors of a box top to bottom: register, "/bit" for a bit, "=" the caption.
QString VS6Editors(QWidget* Box)
{
    QList<TKVComboBox*> boxes = Box->findChildren<TKVComboBox*>();
    std::sort(boxes.begin(), boxes.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
    QStringList out;
    // A bit number below zero means that the box edits the whole register, so no bit is written:
    // UST_CVV_ON_DI=… stands beside UST_CVV_ON_Ss/0=…. A box without a caption label ends in a
    // bare equals sign.
    for (TKVComboBox* c : boxes)
        out << c->RegName() + (c->BitNumber() >= 0 ? u'/' + QString::number(c->BitNumber()) : QString()) + u'=' +
                   (c->RegCaption() ? c->RegCaption()->Caption() : QString());
    return out.join(u'|');
}

// The breaker tab: W4's boxes over the model's ten registers, the trip box with the DF bits and both
// protection registers, the family's scheme texts; saving writes each bit register once, then the changed
// input, then confirms.
TEST_F(KV610VS6Config, TheBreakerTabShowsTheModelsRegistersAndSavesEachOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ::KV610VS6::TfrmConfigVV frame;
    // The frame's type above is written with a leading :: because inside this test the plain name
    // KV610VS6 means the fixture class and not the namespace.
    frame.resize(1000, 600);
    frame.Init(fInfo);
    frame.KVAccess(true);
    frame.FirstActive();
    frame.KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(VS6Editors(frame.grpVVOn).toStdString(),
              "UST_CVV_ON_DI=Вход включения ВВ|UST_CVV_ON_Ss/0=От входа|UST_CVV_ON_Ss/1=От кнопки|UST_CVV_ON_Ss/2=По ТУ|"
              "UST_CVV_ON_Ss/3=От АПВ|UST_CVV_ON_Ss/4=От АВР");
    EXPECT_EQ(VS6Editors(frame.grpBlocking).toStdString(),
              "UST_CVV_ON_Ss/5=Блокировка от РПВ|UST_CVV_ON_Ss/6=Блокировка от неисправности");
    EXPECT_EQ(VS6Editors(frame.grpBKV).toStdString(), "UST_CVV_RPV=Вход РПВ|UST_CVV_RPO=Вход РПО");
    EXPECT_EQ(VS6Editors(frame.grpVVOff).toStdString(),
              "UST_CVV_OFF_DI=Вход отключения ВВ|UST_CVV_OFF_Ss/0=От кнопки|UST_CVV_OFF_Ss/1=По ТУ");
    const QStringList trip = VS6Editors(frame.sbProtect).split(u'|');
    // One input, 8 DF bits and two registers of 8 protection bits make 25. Positions 1 to 8 are
    // the DFs, 9 to 16 the first protection register and 17 to 24 the second, so position 21 is
    // its bit 4 and 24 its bit 7.
    ASSERT_EQ(trip.size(), 25);
    EXPECT_EQ(trip[0].section(u'=', 0, 0), QStringLiteral("UST_CVV_ErrOFF_DI"));
    EXPECT_EQ(trip[1], QStringLiteral("UST_CVV_ErrOFF_OnWAlg_DFs/0=Д.Ф.1"));
    EXPECT_EQ(trip[9], QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_B1/0=МТЗ1"));
    EXPECT_EQ(trip[21], QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_B2/4=ДО"));
    EXPECT_EQ(trip[24], QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_B2/7=УРОВ"));
    EXPECT_EQ(frame.btnKC, nullptr);
    EXPECT_EQ(frame.CaptionAr.value(0), QStringLiteral("Откл. ВВ"));
    EXPECT_EQ(frame.Layout().Texts.size(), 4);

    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    TKVComboBox* input = nullptr;
    TKVComboBox* differential = nullptr;
    // One whole register and one single bit are changed, because a save treats the two kinds
    // differently.
    for (TKVComboBox* c : frame.findChildren<TKVComboBox*>()) {
        if (c->RegName() == u"UST_CVV_ON_DI") input = c;
        if (c->RegName() == u"UST_CVV_ErrOFF_OnWAlg_PRs_B2" && c->BitNumber() == 4) differential = c;
    }
    ASSERT_TRUE(input && differential);
    for (TKVComboBox* c : {input, differential}) {
        c->SetItemIndex(1);
        c->OnChange()(c);
    }
    ASSERT_TRUE(frame.btnSave->Enabled());
    frame.btnSave->Click();
    EXPECT_TRUE(Idle());
    fInfo->Client->OnWrite = nullptr;
    // The sources, the DF and protection bits from 0x0727, then the close input at 0x0602.
    EXPECT_EQ(writes, (QList<std::uint32_t>{0x0727, 0x0728, 0x0729, 0x072A, 0x072B, 0x0602}));
    // Bits counted from the first byte, as the relay's other masks.
    EXPECT_EQ(Stored("UST_CVV_ErrOFF_OnWAlg_PRs_B2").toHex(' ').toStdString(), "10 00");
    EXPECT_EQ(Stored("UST_CVV_ON_DI").toHex(' ').toStdString(), "00 01");
}

// A relay's block scheme: the logic word's gate and inversion switches by name, the family's numbered
// texts in the drawing, which is laid out.
TEST_F(KV610VS6Config, ARelaysBlockSchemeIsDrawnWithTheFamilysTextsAndItsLogicSwitches)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    KV610Pattern::TfrmKL relays;
    relays.resize(1100, 640);
    relays.Init(fInfo);
    relays.KVAccess(true);
    relays.FirstActive();
    ASSERT_TRUE(Idle());
    ASSERT_NE(relays.frmKLMode, nullptr);
    // The scheme is nested: the list holds the mode page, that holds the configuration, and the
    // drawing sits inside it. The first step is checked for null before the next one is taken.
    KV610Pattern::TfrmKLConfig* config = relays.frmKLMode->frmKLConfig;
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->cbbLogic->RegCaption()->Caption() + u'=' + config->cbbLogic->Text(), QStringLiteral("Логика=И"));
    EXPECT_EQ(config->cbbInverse->RegCaption()->Caption(), QStringLiteral("Инверсия выхода"));
    KV610Pattern::TfrmKLImpuls* pulse = config->frmKLImpuls;
    EXPECT_EQ(pulse->CaptionAr.value(0), DB_KV610Forms->getLangValue(1810));
    EXPECT_EQ(pulse->CaptionAr.value(3), QStringLiteral("KL"));
    // The drawing is laid out for its size, so it gets a definite one before its elements are
    // asked for.
    pulse->resize(700, 400);
    EXPECT_FALSE(pulse->CurrentLayout().Elements.empty());
}

// The user names: eleven items by the model's table, the inputs' names in four boxes of eleven over the
// registers from 0x4000; the first input's emulated name shows and an edited one is written as its eight
// registers.
TEST_F(KV610VS6Config, TheUserNamesStandInTheModelsItemsAndAreWrittenAsEightRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    KV610Pattern::TfrmCustomNameLst names;
    names.resize(1000, 600);
    names.Init(fInfo);
    names.KVAccess(true);
    names.FirstActive();
    ASSERT_TRUE(Idle());
    const QStringList items = Items(&names);
    EXPECT_EQ(items.join(u'|').toStdString(), "Объект|DI|KL|Д.Ф.|МТЗ|ТЗ|ТЗНП|ОБР|ДО|ДТ|ДН");
    // Item 1 is DI, after the item for the object itself.
    names.SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    TfrmFunctionPage* page = names.frmFunctionPage();
    ASSERT_EQ(page->GroupBoxes.size(), 4);
    QStringList boxes;
    for (TGroupBox* b : page->GroupBoxes) boxes << b->Caption() + u':' + QString::number(b->findChildren<TKVEdit*>().size());
    EXPECT_EQ(boxes.join(u' ').toStdString(), "DI1-11:11 DI12-22:11 DI23-33:11 DI34-44:11");
    TKVEdit* first = nullptr;
    // The editor is looked up by its register because the order of findChildren says nothing about
    // the position in the box.
    for (TKVEdit* e : page->GroupBoxes[0]->findChildren<TKVEdit*>())
        if (e->RegName() == u"UseNameAlg_DI01") first = e;
    ASSERT_NE(first, nullptr);
    // The name fills its registers with trailing spaces, so it is trimmed before the comparison.
    EXPECT_EQ(first->Text().trimmed(), QStringLiteral("Ввод 1"));

    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    first->SetText(QStringLiteral("Ввод 2"));
    // Setting the text from code is followed by an explicit check for changes, which enables the
    // Save button.
    page->ChekChange();
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    EXPECT_TRUE(Idle());
    fInfo->Client->OnWrite = nullptr;
    EXPECT_EQ(writes, QList<std::uint32_t>{0x4000});
    // Eight registers are 16 bytes. The text takes six of them in the Windows Cyrillic code page,
    // c2 e2 ee e4 for the word, 20 for the space and 32 for the digit, and ten spaces fill the
    // rest. Without the padding the end of a longer old name would remain.
    EXPECT_EQ(Stored("UseNameAlg_DI01").toHex(' ').toStdString(), "c2 e2 ee e4 20 32 20 20 20 20 20 20 20 20 20 20");
    EXPECT_EQ(first->Text().trimmed(), QStringLiteral("Ввод 2"));
}

// The oscillograph page: the recording time with its range beside the boxes; saving writes it first, then
// the item's bit register; a page without boxes is 200 pixels higher than its top panel.
TEST_F(KV610VS6Config, TheOscillographPageWritesTheRecordingTimeThenTheBits)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    KV610Pattern::TfrmOscillConfLst list;
    list.resize(1000, 600);
    list.Init(fInfo);
    list.KVAccess(true);
    list.FirstActive();
    ASSERT_TRUE(Idle());
    list.SetSelectIndex(0);
    ASSERT_TRUE(Idle());
    auto* page = qobject_cast<KV610Pattern::TfrmOscillConfPage*>(list.frmFunctionPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GroupBoxes.size(), 4);
    EXPECT_EQ(page->edtTRecord->RegName(), QStringLiteral("UST_OSC_TZAP"));
    EXPECT_EQ(page->edtTRecord->Text(), QStringLiteral("1000"));
    // With boxes on the page, the main panel is as high as the top panel and the first box
    // together, plus 5 pixels.
    EXPECT_EQ(page->pnlMain->Height(), page->pnlTop->Height() + page->GroupBoxes.first()->Height() + 5);

    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    auto* bit = page->GroupBoxes[0]->findChildren<TKVComboBox*>().value(0);
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->RegName(), QStringLiteral("UST_OSC_StOnDI"));
    // The bit is edited before the time, while the save below must write the time first. The order
    // of writing is thus shown to be fixed and not to follow the order of the edits.
    bit->SetItemIndex(1);
    page->OnCntrlChange(bit);
    page->edtTRecord->SetText(QStringLiteral("2000"));
    page->ChekChange();
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    EXPECT_TRUE(Idle());
    fInfo->Client->OnWrite = nullptr;
    EXPECT_EQ(writes, (QList<std::uint32_t>{0x092C, 0x0607}));

    // A data module without register groups gives a page without boxes. The height rule for boxes
    // has nothing to measure then, and the fixed 200 pixels apply.
    Tdm empty(nullptr);
    empty.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    KV610Pattern::TfrmOscillConfPage bare;
    bare.resize(800, 500);
    bare.SetDM(&empty);
    EXPECT_TRUE(bare.GroupBoxes.isEmpty());
    EXPECT_EQ(bare.pnlMain->Height(), bare.pnlTop->Height() + 200);
}

// Every mask of the model's tables names registers of the shipped database, and no two registers share an
// address.
TEST_F(KV610VS6Config, TheModelsTablesNameRegistersOfTheDatabaseAtDistinctAddresses)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TFDConnection* db = fInfo->GetDevDBCon();
    QSet<QString> names;
    // The names are fetched once and kept in a set, because the loops below look up the registers
    // of 44 inputs, 40 relays and 16 LEDs.
    for (const QString& n : db->ExecSQLScalar(QStringLiteral("SELECT group_concat(Name, '|') FROM AddressMap")).toString().split(u'|'))
        names.insert(n);
    const TKV610AppointTables& t = KV610Pattern::ModelVS6().Appoint;
    QStringList missing;
    // Expands the masks for one channel and looks the names up. A bit in brackets at the end of a
    // name is cut off first, since the address map lists whole registers. Missing names are
    // collected, so that one run shows them together.
    const auto check = [&](const QStringList& Masks, int Channel, const QString& Format) {
        for (const QString& reg : TMBLib::RegStrDynArDecode(Masks, Channel, Format))
            if (!names.contains(TMBLib::DeleteBitFromRegName(reg))) missing << reg;
    };
    // These tables have no channel of their own, which is what -1 stands for. The loops below pass
    // real numbers, with two digits for inputs and LEDs and plain numbers for relays, as the
    // register names are written.
    check(t.VV + t.LogEvent + t.LogAlarm + t.OScillConfig + t.VD + KV610Pattern::ModelVS6().KTRegNames, -1,
          QStringLiteral("%.2d"));
    for (int n = 1; n <= 44; ++n) check(t.DI, n, QStringLiteral("%.2d"));
    for (int n = 1; n <= 40; ++n)
        check(t.KLToOn + t.KLLogicOut + t.KLReset +
                  QStringList{"UST_KL!_MODE", "UST_KL!_TPulse", "UST_KL!_TSRB", "UST_KL!_TOff"},
              n, QStringLiteral("%d"));
    for (int n = 1; n <= 16; ++n) check(t.VDToOn.mid(0, 15) + t.VDReset, n, QStringLiteral("%.2d"));
    // The user names: name i of the list's expansion at 0x4000 + 8 i, eight registers, and no other.
    const QStringList users = TMBLib::RegStrDynArDecode(KV610Pattern::ModelVS6().Tables.NameMasks, -1, QStringLiteral("%.2d"));
    QStringList misplaced;
    int i = 0;
    for (const QString& name : users) {
        // The expansion also holds names that are not user names, such as the station register.
        // They are skipped without counting, so i stays the position among the user names.
        if (!name.startsWith(u"UseNameAlg_")) continue;
        const QString at = db->ExecSQLScalar(QStringLiteral("SELECT Address || '/' || Count FROM AddressMap WHERE Name = ?"), {name})
                               .toString();
        // The database gives the address in decimal, so the first name must read 16384/8 and the
        // second 16392/8.
        if (at != QStringLiteral("%1/8").arg(0x4000 + 8 * i)) misplaced << name + u' ' + at;
        ++i;
    }
    // 107 is what 44 inputs, 40 relays, 8 DFs, 6 MTZ stages, two each of TZ, TZNP and OBR, and one
    // each of DO, DT and DN add up to. The count by LIKE below then proves that the table has no
    // further user name outside the list.
    EXPECT_EQ(i, 107);
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.mid(0, 5).join(u' ').toStdString();
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name LIKE 'UseNameAlg%'")).toInt(), i);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << ": " << missing.mid(0, 10).join(u' ').toStdString();
    // Rows are sorted by address and each is compared with the end of the row before it. Size is
    // in bytes and an address covers two, so a row with Size 4 and Count 2 at 100 ends at 104, and
    // a next row at 103 would be reported. max(1, …) gives a one-byte value a full address, so two
    // rows at the same address are found too.
    const QString overlaps = db->ExecSQLScalar(QStringLiteral(
        "SELECT group_concat(Prev || '/' || Name, ' ') FROM (SELECT Name, Address, lag(Name) OVER w AS Prev, "
        "lag(Address + max(1, Size / 2) * Count) OVER w AS PrevEnd FROM AddressMap WINDOW w AS (ORDER BY Address)) "
        "WHERE Address < PrevEnd"))
                                 .toString();
    // Without an overlap the query gives no text. Splitting an empty string would still give one
    // empty part, so empty parts are skipped.
    const QStringList pairs = overlaps.split(u' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(pairs.isEmpty()) << pairs.size() << ": " << pairs.mid(0, 10).join(u' ').toStdString();
}

// Leaving an input's function item with an unsaved edit asks; "Отмена" keeps the item selected.
TEST_F(KV610VS6Config, LeavingAnEditedInputItemAndCancellingKeepsItSelected)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    KV610Pattern::TfrmDI inputs;
    inputs.resize(900, 500);
    inputs.Init(fInfo);
    inputs.KVAccess(true);
    inputs.FirstActive();
    TBasicLib::SetAccessToAllCntrl(&inputs, true);
    ASSERT_TRUE(Idle());
    inputs.SetSelectIndex(6);
    ASSERT_TRUE(Idle());
    KV610Pattern::TfrmDIFunctionLst* list = inputs.frmDIMode->frmDIFunctionLst;
    list->SetSelectIndex(3);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(list->frmFunctionPage()->GroupBoxes.size(), 2);
    auto* combo = list->frmFunctionPage()->GroupBoxes[0]->findChildren<TKVComboBox*>().value(0);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->RegName().startsWith(QStringLiteral("UST_DI07_LogUse_blocking_MTZ"))) << combo->RegName().toStdString();
    combo->SetItemIndex(1);
    // The edit is made inside the function list, yet the Save button that must react belongs to
    // the mode page around it.
    list->frmFunctionPage()->OnCntrlChange(combo);
    EXPECT_TRUE(inputs.frmDIMode->btnSave->Enabled());
    bool asked = false;
    // The answer to the dialog is prepared first, because SetSelectIndex below opens it and waits
    // inside the call.
    WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
        asked = true;
        w->SetModalResult(mrCancel);
    });
    list->SetSelectIndex(4);
    // Both checks are needed: the question must have been asked, and the list must still stand on
    // item 3, where the unsaved edit is.
    EXPECT_TRUE(asked);
    EXPECT_EQ(list->SelectIndex(), 3);
}

} // namespace

