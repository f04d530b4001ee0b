// The KV610-LNb descriptor and device object on a copy of the program database with the built model
// database under the family folder, as the loaded package finds them.

#include "PatternAppointFixture.h"

#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"

#include <QDir>
#include <memory>

namespace {

class KV610LNbDescriptor : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program, the family forms database and the model's map under the model's library ID.
    void StartModel(bool WithModelDatabase = true)
    {
        ASSERT_NO_FATAL_FAILURE(
            CopyPatternDatabases(fProg.path(), WithModelDatabase ? QStringLiteral("KV610_LNb.db") : QString()));
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(501);
        fMap = std::make_unique<TKV610LNb_ModBusMap>(KV610Pattern::ModelLNb());
    }

    std::unique_ptr<TKV610LNb_ModBusMap> fMap;
};

TEST_F(KV610LNbDescriptor, TheNamePlateIdentifiesTheModelOnlyWhenItMatchesAfterTrimming)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610LNb_DevInfo real(fMap.get(), false);
    ASSERT_TRUE(real.DBConnected());
    ASSERT_NE(real.GetHeadReg(), nullptr);
    EXPECT_EQ(real.DeviceName(), QStringLiteral("KV610-LNb"));
    struct TCase
    {
        QByteArray Reply;
        bool Identifies;
    };
    for (const TCase& c : {TCase{"K", false}, TCase{"  KV610-LNb  ", true}, TCase{"KV610-LNb       ", true},
                           TCase{"KV610-LNa", false}})
        EXPECT_EQ(real.CheckHeadReg(c.Reply), c.Identifies) << c.Reply.constData();
}

TEST_F(KV610LNbDescriptor, ADeviceObjectCarriesTheModelsGroupsAssignmentsAndSettingsColumn)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610LNb_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> object(emul.CreateDevInfo(3));
    auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(emul.LastInfo(), info);
    EXPECT_EQ(info->GetAdres(), 3);
    EXPECT_TRUE(info->IsEmul());
    EXPECT_EQ(info->DevSettingsGroupCount(), 16);
    ASSERT_NE(info->Appointment, nullptr);
    EXPECT_EQ(info->Appointment->KTRegNameAr().size(), 5);
    // Firmware 4.11 and later keep their settings image in a column of its own.
    info->POVer.CPU = 410;
    EXPECT_EQ(info->DevUstStatusColNameByPO_CPU(), QStringLiteral("DevUst"));
    info->POVer.CPU = 411;
    EXPECT_EQ(info->DevUstStatusColNameByPO_CPU(), QStringLiteral("DevUst_410"));
}

TEST_F(KV610LNbDescriptor, WithoutTheModelDatabaseTheModelIsNotRecognisedAndItsObjectsHaveNoAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(false));
    TKV610LNb_DevInfo real(fMap.get(), false);
    EXPECT_FALSE(real.DBConnected());
    EXPECT_EQ(real.GetHeadReg(), nullptr);
    std::unique_ptr<QObject> object(real.CreateDevInfo(1));
    auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Appointment, nullptr);
}

} // namespace

#include "TKVComboBox.h"
#include "uKV610LNb_GroupSettings.h"

namespace {

// The setting-group page on an emulated relay: the active group or up to four inputs, each input open only
// after the one before it.
TEST_F(KV610LNbDescriptor, TheGroupPageOpensEachInputOnlyAfterTheOneBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610LNb_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> object(emul.CreateDevInfo(1));
    auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    KV610Pattern::TfrmGroupSettings page;
    page.Init(info);
    page.KVActive();
    TKVComboBox* grp = page.GetCntrlByRegName(QStringLiteral("UST_CGroup_GRP"));
    QList<TKVComboBox*> in;
    for (const char* n : {"UST_CGroup_Inp_A", "UST_CGroup_Inp_B", "UST_CGroup_Inp_C", "UST_CGroup_Inp_D"})
        in << page.GetCntrlByRegName(QString::fromLatin1(n));
    ASSERT_NE(grp, nullptr);
    ASSERT_FALSE(in.contains(nullptr));
    auto enabled = [&] {
        QString s;
        for (TKVComboBox* b : in) s += b->Enabled() ? u'1' : u'0';
        return s;
    };
    // Right after the first activation only D is held back, whatever the values.
    EXPECT_EQ(enabled(), QStringLiteral("1110"));
    for (TKVComboBox* b : in) b->SetItemIndex(0);

    struct TStep
    {
        int Box; // -1 the group editor, else the input
        int Index;
        const char* Enabled;
        const char* Indices; // of the four inputs afterwards
    };
    const TStep steps[] = {
        {-1, 2, "0000", "0000"}, // a fixed group: no input can be chosen
        {-1, 0, "1000", "0000"}, // by inputs: A first
        {0, 3, "1100", "3000"},  {1, 4, "1110", "3400"}, {2, 5, "1111", "3450"},
        {1, 0, "1100", "3000"},  // clearing B clears C and D
        {1, 4, "1110", "3400"},  {0, 0, "1010", "0400"}, // clearing A keeps B but holds it back
    };
    for (const TStep& s : steps) {
        TKVComboBox* box = s.Box < 0 ? grp : in[s.Box];
        box->SetItemIndex(s.Index);
        page.OnControlChange(box);
        QString indices;
        for (TKVComboBox* b : in) indices += QString::number(b->ItemIndex());
        EXPECT_EQ(enabled(), QString::fromLatin1(s.Enabled)) << s.Box << ' ' << s.Index;
        EXPECT_EQ(indices, QString::fromLatin1(s.Indices)) << s.Box << ' ' << s.Index;
    }
}

} // namespace

#include "ExtCtrls.h"
#include "uKV610LNb_ConfigKvit.h"
#include "uKVRegComboBox.h"

namespace {

// The acknowledgement page takes the telecontrol bit only from CPU firmware 4.11.
TEST_F(KV610LNbDescriptor, TheAcknowledgementPageFollowsTheFirmwareVersion)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610LNb_DevInfo emul(fMap.get(), true);
    for (const auto& [cpu, expected] : {std::pair{410, QStringList{"UST_KVT_Input"}},
                                        std::pair{411, QStringList{"UST_KVT_Input", "UST_ResolutionTC"}}}) {
        std::unique_ptr<QObject> object(emul.CreateDevInfo(1));
        auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
        ASSERT_NE(info, nullptr);
        info->POVer.CPU = std::uint16_t(cpu);
        KV610Pattern::TfrmConfigKvit page;
        page.Init(info);
        page.KVActive();
        QStringList shown;
        for (TKVComboBox* box : page.pnlMain->findChildren<TKVComboBox*>()) shown << box->RegName();
        EXPECT_EQ(shown, expected) << cpu;
    }
}

} // namespace

#include <QLibrary>

namespace {

// The built plug-in registers one descriptor a registry while it is loaded and leaves both as they were.
TEST_F(KV610LNbDescriptor, LoadingThePackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_LNb/libkgKV610_LNb.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        EXPECT_EQ(DevInfoList()->Last()->DeviceName(), QStringLiteral("KV610-LNb"));
        EXPECT_EQ(EmulInfoList()->Last()->DeviceName(), QStringLiteral("KV610-LNb"));
        EXPECT_TRUE(DevInfoList()->Last()->DBConnected());
        EXPECT_TRUE(EmulInfoList()->Last()->DBConnected());
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

} // namespace

#include "Exception.h"

namespace {

// A window is made only for the family's device object; any other object is refused with the reason.
TEST_F(KV610LNbDescriptor, AWindowForADeviceObjectOfAnotherClassIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    for (bool isEmul : {false, true}) {
        TKV610LNb_DevInfo descriptor(fMap.get(), isEmul);
        QObject other;
        try {
            std::unique_ptr<QWidget> window(descriptor.CreateDevForm(nullptr, &other));
            ADD_FAILURE() << "a window was made, emulation " << isEmul;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("DevInfo object is not of TKV610_RootInfo class"));
        }
    }
}

} // namespace

#include "uKV610LNb_Appointment.h"

namespace {

// The mask tables the configuration pages expand: their sizes, the relay table as the concatenation of
// its three parts, and the oscillograph table by firmware version.
TEST_F(KV610LNbDescriptor, TheAssignmentMaskTablesOfTheModel)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV610LNb_Appointment a(KV610Pattern::ModelLNb());
    const std::pair<const char*, QStringList> tables[] = {
        {"KT", a.KTRegNameAr()},           {"DI", a.DIRegNameAr()},
        {"KLToOn", a.KLToOnRegNameAr()},   {"KLLogicOut", a.KLLogicOutRegNameAr()},
        {"KLReset", a.KLResetRegNameAr()}, {"KL", a.KLRegNameAr()},
        {"VD", a.VDRegNameAr()},           {"VDReset", a.VDResetRegNameAr()},
        {"VDToOn", a.VDToOnRegNameAr()},   {"VV", a.VVRegNameAr()},
        {"LogEvent", a.LogEventRegNameAr()}, {"LogAlarm", a.LogAlarmNameAr()}};
    const int sizes[] = {5, 11, 29, 7, 5, 41, 2, 5, 19, 14, 12, 5};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(tables[i].second.size(), sizes[i]) << tables[i].first;
    EXPECT_EQ(a.KLRegNameAr(), a.KLToOnRegNameAr() + a.KLLogicOutRegNameAr() + a.KLResetRegNameAr());
    EXPECT_EQ(a.KLToOnRegNameAr().first(), QStringLiteral("UST_KL!_OnKL_DI%|1|44|2"));
    EXPECT_EQ(a.VDToOnRegNameAr()[5], QStringLiteral("UST_VDs_VD!_ON_DIs_B6"));

    TKV610LNb_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> object(emul.CreateDevInfo(1));
    auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    info->POVer.Status = poVerNotSet;
    try {
        a.OScillConfigRegNameAr(info);
        ADD_FAILURE() << "no version, yet a table";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("PO CPU version is not set"));
    }
    info->POVer.Status = poSetValue;
    info->POVer.CPU = 410;
    EXPECT_EQ(a.OScillConfigRegNameAr(info).size(), 11);
    info->POVer.CPU = 411;
    const QStringList newer = a.OScillConfigRegNameAr(info);
    ASSERT_EQ(newer.size(), 12);
    EXPECT_EQ(newer.last(), QStringLiteral("UST_ResolutionTC[1]"));
}

} // namespace

#include "MessageBoxService.h"

#include <QMdiArea>

namespace {

// The emulated relay keeps one window in the work area; a closed window of a relay over a line forgets it
// too, so the next request makes a second emulation window.
TEST_F(KV610LNbDescriptor, ClosingARealWindowForgetsTheEmulationWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes; // a device object without a line reports its missing identity
    QMdiArea area;
    KVLib->SetMDIArea(&area);
    TKV610LNb_DevInfo emul(fMap.get(), true);
    TKV610LNb_DevInfo real(fMap.get(), false);
    std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
    std::unique_ptr<QObject> realInfo(real.CreateDevInfo(1));
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(first);
    area.addSubWindow(first);
    EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());

    QPointer<QWidget> lineWindow = real.CreateDevForm(nullptr, realInfo.get());
    ASSERT_TRUE(lineWindow);
    ASSERT_NE(lineWindow, first);
    delete lineWindow.data();
    QPointer<QWidget> second = emul.CreateDevForm(nullptr, emulInfo.get());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    delete second.data();
    area.removeSubWindow(first);
    delete first.data();
    KVLib->SetMDIArea(nullptr);
}

} // namespace
