// The KV610-VS6 model over the pattern units: descriptors and device objects on a copy of the program
// database with the built model databases, the register list, the switch to the older database for CPU
// firmware below 0.089, the windows, and the plug-in loaded and unloaded.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "Events.h"
#include "MessageBoxService.h"
#include "SQLite.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKV610LNb_Info.h"
#include "uKV610Pattern_Model.h"
#include "uKV610VS6_DevInfo.h"
#include "uKV610VS6_Info.h"
#include "uKV610VS6_ModBusMap.h"
#include "uMBLetters.h"
#include "ufrmKV610VS6.h"

#include <QDir>
#include <QLibrary>
#include <QMdiArea>
#include <memory>

namespace {

constexpr int cVS6LibID = 571;

class KV610VS6 : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program, the family forms database and the model's map under its library ID; the older
    // database beside the main one.
    void StartModel(bool WithModelDatabase = true)
    {
        if (WithModelDatabase) {
            ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
            for (const char* file : {"KV610_VS6.db", "KV610_VS6_Old.db"}) {
                const QString db = QStringLiteral("DevMap/KV610/") + QLatin1String(file);
                const QString copy = fProg.filePath(db);
                ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/") + db, copy)) << file;
                QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(cVS6LibID);
        fMap = std::make_unique<TKV610VS6_ModBusMap>(KV610Pattern::ModelVS6());
    }
    TKV610VS6_Info* NewInfo(TKV610VS6_DevInfo& Descriptor, std::unique_ptr<QObject>& Holder, int Adres = 1)
    {
        Holder.reset(Descriptor.CreateDevInfo(std::uint8_t(Adres)));
        return qobject_cast<TKV610VS6_Info*>(Holder.get());
    }
    QString Generation() const
    {
        return fMap->DBCon->ExecSQLScalar(QStringLiteral(
                                              "SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Generation'"))
            .toString();
    }

    std::unique_ptr<TKV610VS6_ModBusMap> fMap;
};

TEST_F(KV610VS6, TheNamePlateIdentifiesTheModelOnlyWhenItMatchesAfterTrimming)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610VS6_DevInfo real(fMap.get(), false);
    ASSERT_TRUE(real.DBConnected());
    TMBReg* head = real.GetHeadReg();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), QStringLiteral("INFO_DEVNAME"));
    EXPECT_EQ(real.DeviceName(), QStringLiteral("KV610-VS6"));
    EXPECT_EQ(real.DevIdentName(), QStringLiteral("KV610-VS6"));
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
    const QStringList expected{"INFO_VERCPU",     "INFO_VERAI",     "INFO_VERPW",    "INFO_COD",
                               "INFO_INITFLAG",   "INFO_SN",        "SET_STATION",   "SET_LINK",
                               "INFO_UstInfo",    "UST_ToAI_TCCGr", "UST_ToAI_KttVN", "UST_ToAI_KttSN",
                               "UST_ToAI_KttNN",  "UST_ToAI_KttIn1", "UST_ToAI_KttIn2", "UST_ToAI_KvVN",
                               "UST_ToAI_KvSN",   "UST_ToAI_KvNN",  "UST_ToAI_TCCGr"};
    EXPECT_EQ(info->RegNameList(), expected);
    TKV610Pattern_Info base(KV610Pattern::ModelVS6());
    EXPECT_FALSE(base.RegNameList().contains(QStringLiteral("INFO_UstInfo")));
}

// The firmware check after each read of the device object's group: below 0.089 the shared map takes the
// older database, keeps the model's names and does not switch back.
struct TFirmwareCase
{
    std::vector<std::uint16_t> Versions;
    const char* Generation;
};

class KV610VS6Firmware : public KV610VS6, public testing::WithParamInterface<TFirmwareCase>
{};

INSTANTIATE_TEST_SUITE_P(Versions, KV610VS6Firmware,
                         testing::Values(TFirmwareCase{{0x0058}, "0.088"}, TFirmwareCase{{0x0059}, "0.089"},
                                         TFirmwareCase{{0x0058, 0x0059}, "0.088"}));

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
        TBytes data(2, '\0');
        data[0] = char(v >> 8);
        data[1] = char(v & 0xFF);
        ver->SetDataAr(data);
        info->DBLetter->OnReadAllRegs(info->DBLetter);
    }
    EXPECT_EQ(Generation(), QLatin1String(c.Generation));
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
    info->OnLetterReadAllRegs.append(TNotifyEvent([&](QObject*) { ++listened; }));
    TMBRegs* regs = info->DBLetter->Regs();
    regs->Delete(regs->IndexOf(regs->GetItemByName(QStringLiteral("INFO_VERCPU"))));
    info->DBLetter->OnReadAllRegs(info->DBLetter);
    EXPECT_EQ(listened, 0);
    bool reported = false;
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
    KVLib->SetMDIArea(&area);
    TKV610VS6_DevInfo emul(fMap.get(), true);
    TKV610VS6_DevInfo real(fMap.get(), false);
    std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
    std::unique_ptr<QObject> realInfo(real.CreateDevInfo(1));
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    EXPECT_EQ(first->minimumSize(), QSize(600, 400));
    area.addSubWindow(first);
    EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());
    QPointer<QWidget> lineA = real.CreateDevForm(nullptr, realInfo.get());
    QPointer<QWidget> lineB = real.CreateDevForm(nullptr, realInfo.get());
    ASSERT_TRUE(lineA && lineB);
    EXPECT_NE(lineA, lineB);
    delete lineA.data();
    delete lineB.data();
    area.removeSubWindow(first);
    delete first.data();
    QPointer<QWidget> second = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(second);
    delete second.data();
    KVLib->SetMDIArea(nullptr);
}

TEST_F(KV610VS6, LoadingThePackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    fMap.reset();
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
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

} // namespace
