// The KV610-W4 and KV610-W5 models over the pattern units: descriptors and device objects on a copy of the
// program database with the built model databases, their assignment tables, the general frames of the
// configuration window, and the plug-ins loaded and unloaded.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBTypeInfo.h"
#include "TestWait.h"
#include "SQLite.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_ConfigBasic.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610Pattern_Model.h"
#include "uKV610W4_ConfigKvit.h"
#include "uKV610W4_GroupSettings.h"
#include "uFrmPageControl.h"
#include "ufrmKV610W4.h"

#include <QDir>
#include <cmath>
#include <QLibrary>
#include <QMdiArea>
#include <memory>

namespace {

// Holds what the fixture and the tests need to tell the two models apart. Tests receive a pointer
// to one of the two constants below and compare it with &cW4 to pick the expected values.
struct TW4Model
{
    const char* Name;
    // A function address, not the record itself: the record is fetched only when a test calls it,
    // so these constants need nothing else to be initialised first.
    const TKV610PatternModel& (*Record)();
    // Passed to SetDeviceID before the model's map is built.
    int LibID;
    // Serves two paths: with ".db" added it names the model database to copy, and in the package
    // test it gives both the plug-in's folder and the end of its file name.
    const char* Folder;
};

// The address of this object is its identity: tests compare GetParam() with &cW4, so a copy with
// the same content would be taken for W5.
const TW4Model cW4 {"KV610-W4", &KV610Pattern::ModelW4, 502, "KV610_W4"};
const TW4Model cW5 {"KV610-W5", &KV610Pattern::ModelW5, 503, "KV610_W5"};

// Prepares one model for a test and takes it down again. StartModel must have run before a
// descriptor is built on fMap, which is null until then.
class KV610W4W5 : public FormsOnKVLib
{
protected:
    // Undoes StartModel in reverse: the map goes first, then the device ID set for it, then the
    // base fixture's state. Descriptors and device objects are locals of the test bodies, so they
    // are gone before this runs.
    void TearDown() override
    {
        // Also correct when the map was never built or a test has released it already, as reset on
        // an empty unique_ptr does nothing.
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program, the family forms database and the model's map under the model's library ID.
    void StartModel(const TW4Model& Model, bool WithModelDatabase = true)
    {
        // A fatal failure leaves only this helper, not the test that called it. That is why the
        // callers wrap StartModel in ASSERT_NO_FATAL_FAILURE as well; without it a test would go
        // on with a null fMap.
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(
            fProg.path(), WithModelDatabase ? QString::fromLatin1(Model.Folder) + QStringLiteral(".db") : QString()));
        // The copies must be in place before the program starts on them.
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        // Set before the map is constructed on the next line, so that the map is built under this
        // model's ID and not under the 0 left by the previous TearDown.
        SetDeviceID(Model.LibID);
        fMap = std::make_unique<TKV610W4_ModBusMap>(Model.Record());
    }
    // Ownership stays with Holder; the returned pointer is only a view of it and is null when the
    // created object is of another class, hence the ASSERT_NE after the calls. The tests declare
    // Holder after the descriptor, so the device object is destroyed before the descriptor that
    // made it.
    TKV610W4_Info* NewInfo(TKV610W4_DevInfo& Descriptor, std::unique_ptr<QObject>& Holder, int Adres = 1)
    {
        // The address is cut to one byte, so a value above 255 would wrap: 257 would become 1.
        Holder.reset(Descriptor.CreateDevInfo(std::uint8_t(Adres)));
        return qobject_cast<TKV610W4_Info*>(Holder.get());
    }

    // Owned here and lent to descriptors as a raw pointer, so it has to outlive each descriptor
    // built on it.
    std::unique_ptr<TKV610W4_ModBusMap> fMap;
};

// The same behaviour of both models.
class KV610W4W5Model : public KV610W4W5, public testing::WithParamInterface<const TW4Model*>
{};

INSTANTIATE_TEST_SUITE_P(Models, KV610W4W5Model, testing::Values(&cW4, &cW5),
                         [](const testing::TestParamInfo<const TW4Model*>& Info) {
                             // Supplies the suffix of the test names. GoogleTest accepts only
                             // letters, digits and underscores there, so the device names with
                             // their hyphen could not be used.
                             return std::string(Info.param == &cW4 ? "W4" : "W5");
                         });

TEST_P(KV610W4W5Model, TheNamePlateIdentifiesEachModelOnlyWhenItMatchesAfterTrimming)
{
    const TW4Model* model = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(StartModel(*model));
        // The second argument chooses the kind of descriptor: false for a real device, true for an
        // emulated one.
        TKV610W4_DevInfo real(fMap.get(), false);
        ASSERT_TRUE(real.DBConnected());
        ASSERT_NE(real.GetHeadReg(), nullptr);
        EXPECT_EQ(real.DeviceName(), QString::fromLatin1(model->Name));
        // For W4 this gives " KV610-W4 ", with one space at each end, so the check below passes
        // only if both ends are trimmed.
        const QByteArray own = QByteArray(" ") + model->Name + " ";
        const QByteArray other = model == &cW4 ? "KV610-W5" : "KV610-W4";
        EXPECT_TRUE(real.CheckHeadReg(own));
        // A mere beginning of the name must not match; otherwise one model could be taken for its
        // sibling, as the two names differ only in the last character.
        EXPECT_FALSE(real.CheckHeadReg("K"));
        EXPECT_FALSE(real.CheckHeadReg(other));
    }
}

// A missing database must not stop a device object from being created: the descriptor reports
// itself as not connected, and the object simply comes without its assignment tables.
TEST_F(KV610W4W5, WithoutTheModelDatabaseNothingIsRecognisedAndObjectsHaveNoAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cW4, false));
    TKV610W4_DevInfo real(fMap.get(), false);
    EXPECT_FALSE(real.DBConnected());
    EXPECT_EQ(real.GetHeadReg(), nullptr);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(real, holder);
    // Checked fatally because the next line dereferences it; the object is expected even though
    // the descriptor has no database.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Appointment, nullptr);
}

// Registers of no type: W4 decodes its three measurement registers from one byte each, W5 none of them.
TEST_P(KV610W4W5Model, RegistersOfNoTypeDecodeByModel)
{
    struct TCase
    {
        const TW4Model* Model;
        const char* Reg;
        QString Shown;
    };
    // Two different bytes show which one is decoded: MEAS_2B gives 7, the second byte, while
    // MEAS_2A and MEAS_2C give 5, the first.
    const TBytes data = TBytes::fromHex("0507");
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    // An empty Shown means that the register must decode to no text. MEAS_2A stands in the table
    // twice because the same bytes give 5 on W4 and nothing on W5.
    for (const TCase& c : {TCase{&cW4, "MEAS_2B", "7"}, TCase{&cW4, "MEAS_2A", "5"}, TCase{&cW4, "MEAS_2C", "5"},
                           TCase{&cW4, "INFO_INITFLAG", ""}, TCase{&cW5, "MEAS_2A", ""}}) {
        // The table covers both models, and each run of the test takes only the rows of its own.
        if (c.Model != GetParam()) continue;
        SCOPED_TRACE(c.Reg);
        const TRegValue value = fMap->ti->DataToValue(rtNone, QString(), data, QString::fromLatin1(c.Reg));
        EXPECT_EQ(value.Srt, c.Shown);
        // The integer is compared only where a value is expected, as an empty text has no number
        // to compare with.
        if (!c.Shown.isEmpty()) EXPECT_EQ(value.Int, c.Shown.toInt());
        // A reply too short for the byte gives no value.
        if (!c.Shown.isEmpty())
            EXPECT_TRUE(fMap->ti->DataToValue(rtNone, QString(), TBytes(), QString::fromLatin1(c.Reg)).IsCleared());
    }
}

TEST_P(KV610W4W5Model, DeviceObjectsCarryTheModelsCountsGroupsAndSettingsColumn)
{
    const TW4Model* model = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(StartModel(*model));
        TKV610W4_DevInfo emul(fMap.get(), true);
        std::unique_ptr<QObject> holder;
        TKV610W4_Info* info = NewInfo(emul, holder, 3);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->MaxDICount(), 33);
        EXPECT_EQ(info->MaxKLCount(), 30);
        EXPECT_EQ(info->DevSettingsGroupCount(), 2);
        // The settings column must keep its name whatever the CPU firmware is, so a low and a high
        // version are tried on the same object.
        for (std::uint16_t cpu : {std::uint16_t(100), std::uint16_t(411)}) {
            info->POVer.CPU = cpu;
            EXPECT_EQ(info->DevUstStatusColNameByPO_CPU(), QStringLiteral("DevUst")) << cpu;
        }
    }
}

// The mask tables of both models: sizes, the entries W5 leaves out, and the oscillograph table's firmware
// rule (six entries before any version is known).
TEST_P(KV610W4W5Model, TheAssignmentMaskTables)
{
    struct TSizes
    {
        const TW4Model* Model;
        int DI, KLToOn, KL;
    };
    // W5 has three input masks fewer than W4 (17 against 20) and six fewer in each of the two
    // relay tables (41 against 47, 48 against 54).
    const TSizes s = GetParam() == &cW4 ? TSizes{&cW4, 20, 47, 54} : TSizes{&cW5, 17, 41, 48};
    {
        ASSERT_NO_FATAL_FAILURE(StartModel(*s.Model));
        TKV610W4_DevInfo emul(fMap.get(), true);
        std::unique_ptr<QObject> holder;
        TKV610W4_Info* info = NewInfo(emul, holder);
        ASSERT_NE(info, nullptr);
        // The device object exposes its tables through a general pointer; the cast also proves
        // that the model got the appointment class of this family.
        auto* a = qobject_cast<TKV610W4_Appointment*>(info->Appointment);
        ASSERT_NE(a, nullptr);
        // Sizes written as plain numbers are the same for both models; those taken from s differ.
        EXPECT_EQ(a->KTRegNameAr().size(), 4);
        EXPECT_EQ(a->DIRegNameAr().size(), s.DI);
        EXPECT_EQ(a->KLToOnRegNameAr().size(), s.KLToOn);
        EXPECT_EQ(a->KLRegNameAr().size(), s.KL);
        EXPECT_EQ(a->VVRegNameAr().size(), 9);
        EXPECT_EQ(a->LogEventRegNameAr().size(), 7);
        EXPECT_EQ(a->LogAlarmNameAr().size(), 2);
        EXPECT_EQ(a->VDToOnRegNameAr().size(), 11);
        // Checks one of the entries by name, since a matching size alone would not show that the
        // right ones were left out.
        EXPECT_EQ(a->DIRegNameAr().contains(QStringLiteral("UST_DI!_LogUse_blocking_DT")), s.Model == &cW4);
        // The last entry is the same in both models although the tables differ in length, so the
        // omissions lie before the end.
        EXPECT_EQ(a->KLToOnRegNameAr().last(), QStringLiteral("UST_KL!_LOGIC[2]"));
        // 100 and 101 are the two sides of the firmware limit: version 100 still gives six
        // entries, 101 adds the seventh.
        for (const auto& [cpu, count] : {std::pair{0, 6}, std::pair{100, 6}, std::pair{101, 7}}) {
            // The table is computed from the version held by the object that is passed in, so one
            // appointment object answers differently from call to call.
            info->POVer.CPU = std::uint16_t(cpu);
            const QStringList osc = a->OScillConfigRegNameAr(info);
            EXPECT_EQ(osc.size(), count) << cpu;
            if (count == 7) EXPECT_EQ(osc.last(), QStringLiteral("UST_ResolutionTC[1]"));
        }
    }
}

// "Общие настройки": the four ratios and the hysteresis with their ranges, the flag bit without.
TEST_F(KV610W4W5, TheGeneralPageShowsSixEditorsWithTheirRanges)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cW4));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    KV610Pattern::TfrmConfigBasic page;
    page.Init(info);
    // Init binds the page to the device object and has to come before activation; the editors are
    // searched for only after both.
    page.KVActive();
    QStringList captions;
    // An editor without a caption adds an empty string instead of being skipped. The count then
    // still tells how many editors there are, and the missing caption fails the check for the step
    // text.
    for (TKVSpinEdit* e : page.pnlMain->findChildren<TKVSpinEdit*>())
        captions << (e->RegCaption() ? e->RegCaption()->Caption() : QString());
    ASSERT_EQ(captions.size(), 5) << captions.join(u'|').toStdString();
    for (const QString& c : captions) EXPECT_TRUE(c.contains(QStringLiteral(", с шагом "))) << c.toStdString();
    // Indexes follow the order in which findChildren returns the editors: 0 is the first ratio and
    // 4 the hysteresis. The fatal size check above keeps both within the list.
    EXPECT_TRUE(captions[0].endsWith(QStringLiteral("от 1 до 10000, с шагом 1"))) << captions[0].toStdString();
    EXPECT_TRUE(captions[4].endsWith(QStringLiteral("от 0 до 10, с шагом 1"))) << captions[4].toStdString();
    const QList<TKVComboBox*> boxes = page.pnlMain->findChildren<TKVComboBox*>();
    ASSERT_EQ(boxes.size(), 1);
    ASSERT_NE(boxes[0]->RegCaption(), nullptr);
    // A flag has no range, so its caption must not get the range and step text that the numeric
    // editors carry.
    EXPECT_FALSE(boxes[0]->RegCaption()->Caption().contains(QStringLiteral("с шагом")));
}

// "Группа уставок": the input is usable only while selection by input is chosen, after a read as well as
// after a change.
TEST_F(KV610W4W5, TheGroupPageFollowsTheGroupValueReadAndChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cW4));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    // Places the value 2 in the emulated register before the page exists, so that the page's own
    // read, not a user's choice, brings it to the box.
    info->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                 {QByteArray::fromHex("0002"), QStringLiteral("UST_CGroup_GRP")});
    KV610W4::TfrmGroupSettings page;
    page.Init(info);
    page.KVActive();
    page.KVUpdate();
    TKVComboBox* grp = page.Editor(QStringLiteral("UST_CGroup_GRP"));
    TKVComboBox* input = page.Editor(QStringLiteral("UST_CGroup_Inp_A"));
    ASSERT_NE(grp, nullptr);
    ASSERT_NE(input, nullptr);
    // The read finishes asynchronously, so the test waits up to three seconds for the box to reach
    // item 2 before it looks at the dependent input.
    ASSERT_TRUE(SpinUntil([&] { return grp->ItemIndex() == 2; }, 3000)) << grp->ItemIndex();
    EXPECT_FALSE(input->isEnabled());
    grp->SetItemIndex(0);
    // The handler is called directly, so the result does not depend on whether setting the index
    // from code reports a change by itself. Index 0 enables the input; 1 here and 2 from the read
    // disable it.
    page.OnControlChange(grp);
    EXPECT_TRUE(input->isEnabled());
    grp->SetItemIndex(1);
    page.OnControlChange(grp);
    EXPECT_FALSE(input->isEnabled());
}

// "Квитирование": the telecontrol acknowledgement bit from CPU firmware 1.01.
TEST_F(KV610W4W5, TheAcknowledgementPageFollowsTheFirmwareVersion)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cW4));
    TKV610W4_DevInfo emul(fMap.get(), true);
    // Version 100 shows one box and 101 shows two, which pins the limit between them. Lists are
    // compared whole, so the order of the boxes counts too.
    for (const auto& [cpu, expected] : {std::pair{100, QStringList{"UST_KVT_Input"}},
                                        std::pair{101, QStringList{"UST_KVT_Input", "UST_ResolutionTC"}}}) {
        // A new device object for each version keeps the two passes apart; it is declared before
        // the page and so outlives it.
        std::unique_ptr<QObject> holder;
        TKV610W4_Info* info = NewInfo(emul, holder);
        ASSERT_NE(info, nullptr);
        // The version must be set before the page is initialised, because the boxes it shows
        // depend on it.
        info->POVer.CPU = std::uint16_t(cpu);
        KV610W4::TfrmConfigKvit page;
        page.Init(info);
        page.KVActive();
        QStringList shown;
        for (TKVComboBox* box : page.pnlMain->findChildren<TKVComboBox*>()) shown << box->RegName();
        EXPECT_EQ(shown, expected) << cpu;
    }
}

// Each built plug-in registers one descriptor a registry while it is loaded and leaves both as they were.
TEST_P(KV610W4W5Model, LoadingEachPackageRegistersBothDescriptorsAndUnloadingRemovesThem)
{
    const TW4Model* model = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(StartModel(*model));
        // The package brings its own descriptors, so the fixture's map is not used here and is
        // released before the library is loaded.
        fMap.reset();
        // Counts before loading serve as the base line, so the checks hold whatever else is
        // registered already.
        const int real = DevInfoList()->Count();
        const int emul = EmulInfoList()->Count();
        {
            const QString folder = QString::fromLatin1(model->Folder);
            // QString::arg replaces both occurrences of %1, so for W4 the path ends in
            // KV610_W4/libkgKV610_W4.so.
            QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/%1/libkg%1.so").arg(folder));
            ASSERT_TRUE(package.load()) << package.errorString().toStdString();
            // Fatal, because the checks below take the last entry of each registry as the one this
            // package has just added.
            ASSERT_EQ(DevInfoList()->Count(), real + 1);
            ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
            EXPECT_EQ(DevInfoList()->Last()->DeviceName(), QString::fromLatin1(model->Name));
            EXPECT_TRUE(EmulInfoList()->Last()->DBConnected());
            // The descriptors come from the library's code, so no pointer to them may be kept past
            // this line; the counts afterwards show that the registries dropped them as well.
            ASSERT_TRUE(package.unload());
        }
        EXPECT_EQ(DevInfoList()->Count(), real);
        EXPECT_EQ(EmulInfoList()->Count(), emul);
    }
}

// Windows: a new one for each real request; the one emulation window while it is open; closing any window
// of the model (a real one too) forgets the emulation window. The configuration window's fifteen tabs.
TEST_P(KV610W4W5Model, WindowsOfTheModelAndTheirConfigurationTabs)
{
    const TW4Model* model = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(StartModel(*model));
        TScopedRecordingMessageBoxes boxes; // a device object without a line reports its missing identity
        QMdiArea area;
        // The library gets a pointer to a local object, which therefore has to be taken back at
        // the end of the test before area is destroyed.
        KVLib->SetMDIArea(&area);
        TKV610W4_DevInfo emul(fMap.get(), true);
        TKV610W4_DevInfo real(fMap.get(), false);
        std::unique_ptr<QObject> emulInfo(emul.CreateDevInfo(0));
        std::unique_ptr<QObject> realInfo(real.CreateDevInfo(1));
        // A QPointer becomes null when the window is destroyed, so the test can hold windows
        // without owning them and never reads a stale address.
        QPointer<QWidget> first = emul.CreateDevForm(nullptr, emulInfo.get());
        ASSERT_TRUE(first);
        // The QByteArray makes this a comparison of text; two plain char pointers would be
        // compared as addresses.
        EXPECT_EQ(first->metaObject()->className(),
                  QByteArray(model == &cW4 ? "TfrmKV610W4" : "TfrmKV610W5"));
        EXPECT_EQ(first->minimumSize(), QSize(600, 400));
        area.addSubWindow(first);
        // While the emulation window is open, a second request must return that same window and
        // not make another.
        EXPECT_EQ(emul.CreateDevForm(nullptr, emulInfo.get()), first.data());

        // The cast has to succeed for W5 too: its window reports a class name of its own but
        // derives from the W4 window.
        auto* w = qobject_cast<TfrmKV610W4*>(first);
        ASSERT_NE(w, nullptr);
        KV610Pattern::TfrmConfig* config = w->frmModelConfig();
        ASSERT_NE(config, nullptr);
        QStringList shown;
        for (int i = 0; i < config->pgc->PageCount(); ++i)
            if (config->pgc->Pages(i)->TabVisible()) shown << config->pgc->Pages(i)->Caption();
        EXPECT_EQ(shown.size(), 15);
        EXPECT_TRUE(shown.contains(QStringLiteral("БНН2")));
        EXPECT_FALSE(shown.contains(QStringLiteral("БК")));
        EXPECT_EQ(config->pgc->ActivePage()->Name(), QStringLiteral("tsConfigDuty"));

        // The same device object is used for both requests, so the two windows show that real
        // windows are not shared even for one device.
        QPointer<QWidget> lineA = real.CreateDevForm(nullptr, realInfo.get());
        QPointer<QWidget> lineB = real.CreateDevForm(nullptr, realInfo.get());
        ASSERT_TRUE(lineA && lineB);
        EXPECT_NE(lineA, lineB);
        // Closing a real window is enough to make the model forget its emulation window, which the
        // next request shows.
        delete lineA.data();
        QPointer<QWidget> second = emul.CreateDevForm(nullptr, emulInfo.get());
        ASSERT_TRUE(second);
        // The first window still exists at this point, so its address cannot have been reused and
        // a different pointer really means a new window.
        EXPECT_NE(second, first);
        delete second.data();
        delete lineB.data();
        // The window is taken out of the area before it is deleted. The other windows were created
        // without a parent and not added to the area, so the test deletes them itself.
        area.removeSubWindow(first);
        delete first.data();
        KVLib->SetMDIArea(nullptr);
    }
}

// The window over a record that gives no configuration frames, measurement or oscillogram page: those
// pages are not made and their tabs are hidden, the information page in front.
TEST_F(KV610W4W5, AWindowHidesTheTabsOfThePagesItsRecordDoesNotGive)
{
    // Lets the test hand a record of its own to the window's constructor instead of one of the two
    // model records.
    struct TWindow : TfrmKV610W4
    {
        TWindow(const TKV610PatternModel& Model, QObject* Info) : TfrmKV610W4(Model, nullptr, Info) {}
    };
    // Static, because the window takes the record by reference and it must not end before the
    // window does. The lambda is called at once and runs a single time.
    static const TKV610PatternModel record = [] {
        // Works on a copy, so the W4 record that other tests use keeps its frames and pages.
        TKV610PatternModel m = KV610Pattern::ModelW4();
        m.ConfigFrames.clear();
        m.Meas.InWindow = false;
        m.Osc.InWindow = false;
        m.EmulWindow = nullptr;
        return m;
    }();
    ASSERT_NO_FATAL_FAILURE(StartModel(cW4));
    TScopedRecordingMessageBoxes boxes;
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> info(emul.CreateDevInfo(0));
    TWindow window(record, info.get());
    // Fatal, since everything below reads the tabs through this pointer.
    ASSERT_NE(window.frmMainPgc, nullptr);
    TfrmMainPgc* pgc = window.frmMainPgc;
    // With no configuration frames the accessor must give null, so callers have to test it before
    // use.
    EXPECT_EQ(window.frmModelConfig(), nullptr);
    EXPECT_FALSE(pgc->tsConfig->TabVisible());
    EXPECT_FALSE(pgc->tsMeasurements->TabVisible());
    EXPECT_FALSE(pgc->tsOscil->TabVisible());
    EXPECT_TRUE(pgc->tsInfo->TabVisible());
    EXPECT_TRUE(pgc->tsSetting->TabVisible());
    EXPECT_TRUE(pgc->tsLog->TabVisible());
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsInfo);
}

} // namespace

#include "ExtCtrls.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "uKV610W4_ConfigVV.h"
#include "uKV610W4_ConfigVVScheme.h"

namespace {

// Breaker control: the emergency group's switches by model, the stretch above 500 pixels, and the scheme
// computed from the frame's own boxes on a 900 x 600 frame (no control-circuit path).
TEST_P(KV610W4W5Model, TheBreakerControlTabAndItsScheme)
{
    // The breaker frame takes the model as a flag, and the same flag selects the expected values
    // here.
    const bool w4 = GetParam() == &cW4;
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    KV610W4::TfrmConfigVV frame(w4, nullptr);
    frame.Init(info);
    frame.resize(900, 520);
    frame.KVActive();
    // Layout work triggered by the resize may be posted as events; without handling them the sizes
    // read next could still be the old ones.
    QCoreApplication::processEvents();
    // A frame 520 high leaves the main panel at 500. The frame is then made 600 high, the size the
    // scheme below is checked at.
    EXPECT_EQ(frame.pnlMain->Height(), 500);
    frame.resize(900, 600);
    QCoreApplication::processEvents();

    QStringList protect;
    // Each box is written as register/bit, because several boxes share one register and only the
    // bit tells them apart.
    for (TKVComboBox* box : frame.sbProtect->findChildren<TKVComboBox*>()) protect << box->RegName() + u'/' + QString::number(box->BitNumber());
    // The difference of three boxes (38 against 35) is accounted for by bits 12, 13 and 14 of the
    // trip register, checked below as present on W4 only.
    EXPECT_EQ(protect.size(), w4 ? 38 : 35) << protect.join(u' ').toStdString();
    const QString trip = QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_Bs/");
    for (int bit : {12, 13, 14}) EXPECT_EQ(protect.contains(trip + QString::number(bit)), w4) << bit;
    EXPECT_TRUE(protect.contains(trip + QStringLiteral("28")));
    // Neither the member nor a child of that name may exist: a button created but not stored in
    // the member would be caught by the second check.
    EXPECT_EQ(frame.btnKC, nullptr);
    EXPECT_EQ(frame.findChild<TButton*>(QStringLiteral("btnKC")), nullptr);

    // Read only after the second resize, as the positions depend on the sizes taken on the next
    // line.
    const KV610Pattern::TVVSchemeLayout& s = frame.Layout();
    const int h = frame.grpProtect->Height(), W = frame.pnlShem->Width(), H = frame.pnlShem->Height();
    // Fatal because Out[0] is indexed directly below. The other pins use value(), which gives a
    // default point for a missing pin, so a gap shows up as a mismatch and not as an access out of
    // range.
    ASSERT_FALSE(s.EM.Out.isEmpty());
    struct TPin
    {
        const char* What;
        QPoint Got, Expected;
    };
    const QPoint em = s.EM.Out[0], oc = s.OC.Out.value(0), t = s.T.Out.value(0);
    // Expected positions are relative, with y growing downwards. For h = 100 the OC input lies 33
    // above the EM output (integer division), and the ST input 35 below the OC output (0.35 * h
    // rounded). The T input coincides with the ST output, and BK input 1 lies 20 above the panel's
    // bottom.
    for (const TPin& p : {TPin{"OC input 0", s.OC.In.value(0), QPoint(em.x(), em.y() - h / 3)},
                          TPin{"ST input 0", s.ST.In.value(0), QPoint(oc.x(), oc.y() + int(std::lround(0.35 * h)))},
                          TPin{"T input 0", s.T.In.value(0), s.ST.Out.value(0)},
                          TPin{"BK input 1", s.BK.In.value(1), QPoint(t.x(), H - 20)}})
        EXPECT_EQ(p.Got, p.Expected) << p.What;
    ASSERT_EQ(s.Texts.size(), 4);
    // Maps the four text boxes to positions in CaptionAr. The second box shows captions 1 and 2
    // together, so five captions fit into four boxes.
    const QList<QList<int>> entries{{0}, {1, 2}, {3}, {4}};
    for (int i = 0; i < 4; ++i) {
        // 70 wide at W - 90 unless a text needs more; the right edge stays.
        EXPECT_LE(s.Texts[i].Box.In.value(0).x(), W - 90) << i;
        // The edge is computed as left plus width; right() of a QRect would be one less.
        EXPECT_EQ(s.Texts[i].Box.Rect.left() + s.Texts[i].Box.Rect.width(), W - 5) << i;
        EXPECT_EQ(s.Texts[i].Entries, entries[i]) << i;
    }
    EXPECT_EQ(frame.CaptionAr.value(0), QStringLiteral("Откл. ВВ"));
    EXPECT_EQ(frame.CaptionAr.value(4), QStringLiteral("Команда вкл."));
    // Elements that belong to the path left out of this scheme must have no pins at all.
    EXPECT_TRUE(s.K1.In.isEmpty() && s.K2.In.isEmpty() && s.OUT.In.isEmpty());
}

} // namespace

#include "relays/uKV610LNb_KLConfig.h"
#include "relays/uKV610LNb_KLDoubleImpuls.h"
#include "relays/uKV610LNb_KLFixation.h"
#include "relays/uKV610LNb_KLImpuls.h"
#include "relays/uKV610LNb_KLPotential.h"
#include "relays/uKV610LNb_KLTimeDoubleImpuls.h"
#include "relays/uKV610LNb_KLTimeFixation.h"
#include "relays/uKV610LNb_KLTimeImpuls.h"
#include "relays/uKV610LNb_KLTimePotential.h"

namespace {

// The relay diagrams of W4 and W5 take the family table's numbered texts and draw whatever the language
// table holds for the model (it holds no captions of their frames); the impulse and potential schemes'
// buttons have the font height t.
TEST_P(KV610W4W5Model, TheRelayDiagramsDrawWithTheFamilysNumberedTexts)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    KV610Pattern::TfrmKLConfig page;
    page.SetInfo(info);
    // Builds the expected captions from text numbers. Literal goes in at index 3, so at least
    // three numbers must be given with it: {1810, 35, 36, 35, 37} with "KL" puts KL between 36 and
    // the second 35.
    const auto texts = [](std::initializer_list<int> Ids, const char* Literal = nullptr) {
        QStringList out;
        for (int id : Ids) out << DB_KV610Forms->getLangValue(id);
        if (Literal) out.insert(3, QString::fromLatin1(Literal));
        return out;
    };
    // Expected is the caption list in drawing order; ButtonFontT marks the schemes whose settings
    // button takes its font height from the layout's T.
    struct TScheme
    {
        KV610Pattern::TKLRelayScheme* Frame;
        QStringList Expected;
        bool ButtonFontT;
    };
    const QStringList impuls{texts({1810, 35, 36}) << QStringLiteral("KL")};
    for (const TScheme& s : {TScheme{page.frmKLImpuls, impuls, true},
                             TScheme{page.frmKLPotential, texts({1810, 37, 36}) << QStringLiteral("KL"), true},
                             TScheme{page.frmKLDoubleImpulse, texts({1810, 35, 36, 35, 37}, "KL"), false},
                             TScheme{page.frmKLFixation, texts({1810, 36}) << QStringLiteral("KL"), false}}) {
        SCOPED_TRACE(s.Frame->Name().toStdString());
        // Joining the lists makes a failure print both in full, and a missing or moved caption
        // shows up as well as a wrong one.
        EXPECT_EQ(s.Frame->CaptionAr.join(u'|').toStdString(), s.Expected.join(u'|').toStdString());
        const KV610Pattern::TSchemeLayout l = s.Frame->Layout(640, 320);
        // Fatal, because the font check next uses values that a layout which was not drawn would
        // not have filled.
        ASSERT_TRUE(l.Drawn);
        if (s.ButtonFontT) EXPECT_EQ(l.Controls.value(QStringLiteral("btnKLSettings")).FontHeight, l.T);
        // Fewer texts than entries: still drawn.
        s.Frame->CaptionAr.removeLast();
        EXPECT_TRUE(s.Frame->Layout(640, 320).Drawn);
    }
    // The expected lists come from the same table as the frames' captions, so an empty lookup
    // would satisfy both sides. This one literal text shows that the table really delivers.
    EXPECT_EQ(texts({1810}).value(0), QStringLiteral("Задержка срабатывания"));
    struct TTime
    {
        KV610Pattern::TTimeDiagramFrame* Frame;
        QStringList Expected;
    };
    // Text numbers may repeat within a diagram, such as 59 in the double impulse: each position
    // has its own caption even when the wording is the same.
    for (const TTime& t : {TTime{page.frmTimeImpuls, texts({56, 57, 58, 59})},
                           TTime{page.frmKLTimeDoubleImpuls, texts({56, 57, 58, 59, 60, 59})},
                           TTime{page.frmKLTimePotential, texts({56, 57, 58, 66, 60, 66, 60})},
                           TTime{page.frmKLTimeFixation, texts({56, 57, 58, 64, 64})}}) {
        SCOPED_TRACE(t.Frame->Name().toStdString());
        EXPECT_EQ(t.Frame->CaptionAr.join(u'|').toStdString(), t.Expected.join(u'|').toStdString());
        EXPECT_TRUE(t.Frame->Layout(400, 240).Drawn);
    }
}

} // namespace

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_LogicOutLst.h"
#include "TMBLib.h"
#include "uDM.h"

namespace {

// The relay dialogs' lists by numbered texts: titles, items by model, the boxes of relay 12, and every
// group caption holding a part for each of its item's boxes.
TEST_P(KV610W4W5Model, TheRelayDialogListsTakeTheModelsItemsAndTexts)
{
    const bool w4 = GetParam() == &cW4;
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    // Both lists come from the same function; the flag chooses between relay functions and logic
    // outputs.
    for (bool logic : {false, true}) {
        SCOPED_TRACE(logic ? "logic outputs" : "functions");
        QString title;
        QStringList captions;
        QList<KV610Pattern::TRelayListItem> items;
        QHash<QString, QString> groups;
        // Fills title, captions, items and groups through its parameters. captions and items run
        // in parallel, and an item finds its group captions through GroupKey.
        ASSERT_TRUE(KV610Pattern::ModelRelayList(info, logic, title, captions, items, groups));
        EXPECT_EQ(title, DB_KV610Forms->getLangValue(logic ? 67 : 40));
        // The title still contains its "!" placeholder here; the relay number is put in when a
        // dialog is opened.
        EXPECT_TRUE(title.contains(u'!'));
        // W5 has three items fewer in both lists: 24 against 27 functions and 15 against 18 logic
        // outputs.
        EXPECT_EQ(items.size(), logic ? (w4 ? 18 : 15) : (w4 ? 27 : 24));
        for (int i = 0; i < items.size(); ++i) {
            // A group caption holds the titles of an item's boxes separated by "|". There may be
            // more parts than boxes but not fewer, or a box would be left without a title.
            const QStringList parts = groups.value(items[i].GroupKey).split(u'|');
            EXPECT_GE(parts.size(), items[i].Boxes.size()) << i << ' ' << items[i].GroupKey.toStdString();
            EXPECT_NE(captions[i], QStringLiteral("-")) << i;
            for (const QStringList& box : items[i].Boxes)
                for (const QString& m : box) EXPECT_FALSE(m.endsWith(u"[25]")) << m.toStdString();
        }
        // The caption with this number belongs to an item that only W4 has, which ties the
        // different sizes to a concrete entry.
        EXPECT_EQ(captions.contains(DB_KV610Forms->getLangValue(623)), w4);
        if (logic) continue;
        KV610Pattern::TfrmKLFunctionLst list;
        // The list is driven by data, so captions, items, group captions and the relay number are
        // all assigned before Init, and the checks after it look at the finished items.
        list.CaptionAr = captions;
        list.Items = items;
        list.GroupCaptions = groups;
        list.RequiredCaptionCount = -1;
        // Takes the place of the relay number in the register masks, which gives the KL12 in the
        // names expected below.
        list.ChanelID = 12;
        list.Init(info->Client, info->GetMBTypeInfo(), info->GetDevDBCon());
        ASSERT_EQ(list.Count(), items.size());
        // Expands a mask over the stages from 1 to Last: "UST_KL12_OnKL_PskProt_MTZ%1" with 4
        // gives the names ending in MTZ1 to MTZ4.
        const auto stages = [](const char* Mask, int Last) {
            QStringList out;
            for (int s = 1; s <= Last; ++s) out << QString::fromLatin1(Mask).arg(s);
            return out;
        };
        // The first item has three boxes with the four stages each. Comparing nested lists checks
        // the split into boxes as well as the names.
        EXPECT_EQ(list.GetItemDM(0)->RegGroups,
                  (QList<QStringList>{stages("UST_KL12_OnKL_PskProt_MTZ%1", 4), stages("UST_KL12_OnKL_RabProt_MTZ%1", 4),
                                      stages("UST_KL12_OnKL_AcceWP_MTZ%1", 4)}));
        const int di = captions.indexOf(QStringLiteral("DI"));
        // The position counts from the end, so the same check holds for 27 and for 24 items. A
        // missing caption gives -1 and fails here before it is used as an index.
        ASSERT_EQ(di, items.size() - 2);
        ASSERT_EQ(list.GetItemDM(di)->RegGroups.size(), 3);
        // The third box runs from DI23 to DI33, eleven inputs; together with the other two boxes
        // the item reads 33 registers, the number of inputs the device object reports.
        EXPECT_EQ(list.GetItemDM(di)->RegGroups[2].first(), QStringLiteral("UST_KL12_OnKL_DI23"));
        EXPECT_EQ(list.GetItemDM(di)->RegGroups[2].last(), QStringLiteral("UST_KL12_OnKL_DI33"));
        EXPECT_EQ(list.GetItemDM(di)->DBLetter->Regs()->Count(), 33);
        // Looked up by caption, not by a fixed index, since the two models' lists differ in
        // length.
        const int overheat = captions.indexOf(DB_KV610Forms->getLangValue(2999));
        ASSERT_GE(overheat, 0);
        EXPECT_EQ(list.GetItemDM(overheat)->RegGroups,
                  (QList<QStringList>{{"UST_KL12_OnKL_PskProt_OverheatAlarm"}, {"UST_KL12_OnKL_RabProt_Overheat"}}));
    }
}

} // namespace

#include "ModalDriver.h"
#include "relays/uKV610LNb_KLFunction.h"
#include "relays/uKV610LNb_LogicOut.h"
#include "uDBAutoFill.h"

namespace {

// The dialogs as the relay page opens them for relay 12: numbered titles with the relay, the model's items.
TEST_P(KV610W4W5Model, TheRelayDialogsOfRelay12TakeTheirTitlesAndItems)
{
    const bool w4 = GetParam() == &cW4;
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    // Stands in for the relay page's data module: the dialogs take the relay number from it, so
    // the channel is set before they are opened.
    Tdm relay;
    relay.Init(info->Client, info->GetMBTypeInfo(), info->GetDevDBCon());
    relay.DBAutoFill->SetChanelID(12);
    struct TCase
    {
        bool Logic;
        int Title;
        int Items;
    };
    for (const TCase& c : {TCase{false, 40, w4 ? 27 : 24}, TCase{true, 67, w4 ? 18 : 15}}) {
        SCOPED_TRACE(c.Logic ? "logic outputs" : "functions");
        QString title;
        // Stays at -1 when the dialog never appears or holds no list, which no expected count can
        // match.
        int items = -1;
        // Registered before the dialog is opened, because the Show call blocks until the dialog
        // ends. The handler reads what it needs and then sets the result that lets the call
        // return.
        WhenModal<TForm>([&](TForm* d) {
            title = d->Caption();
            if (auto* list = d->findChild<TfrmFunctionLst*>()) items = list->Count();
            d->SetModalResult(mrOk);
        });
        if (c.Logic)
            KV610Pattern::ShowLogicOut(nullptr, info, &relay, true);
        else
            KV610Pattern::ShowKLFunction(nullptr, info, &relay, true);
        // The table's text has "!" where the relay number belongs, so the expected title is that
        // text with 12 in its place.
        EXPECT_EQ(title, DB_KV610Forms->getLangValue(c.Title).replace(u'!', QStringLiteral("12")));
        EXPECT_EQ(items, c.Items);
    }
}

} // namespace

#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "uJumpAllow.h"
#include "TMBClient.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "StdCtrlsExt.h"

namespace {

// "Откл. все" of relay 12's assignment dialog on the emulated relay: every register of its items to its
// minimum, relay 11 untouched; closing with an unsaved edit asks, "Отмена" keeps the dialog open.
TEST_P(KV610W4W5Model, SwitchingOffRelay12sAssignmentsClearsOnlyItsRegistersAndClosingWithAnEditAsks)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    TFDConnection* db = info->GetDevDBCon();
    // Writes straight to the table behind the emulated relay, past the client, so the starting
    // state does not depend on the code under test.
    const auto setEmul = [&](const char* Reg, const char* Hex) {
        db->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                    {QByteArray::fromHex(Hex), QString::fromLatin1(Reg)});
    };
    const auto emulOf = [&](const char* Reg) {
        return db->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"),
                                 {QString::fromLatin1(Reg)})
            .toByteArray()
            .toHex();
    };
    // Registers from different items of the dialog; clearing only the item on display would leave
    // some of them set.
    const char* const cOn[] = {"UST_KL12_OnKL_DI05", "UST_KL12_OnKL_RabProt_MTZ2", "UST_KL12_OnKL_PskDF3",
                               "UST_KL12_OnKL_CS_OFF"};
    for (const char* reg : cOn) setEmul(reg, "0001");
    // The same input on the neighbouring relay is the control: it must still read 0001 after relay
    // 12 has been cleared.
    setEmul("UST_KL11_OnKL_DI05", "0001");
    info->CreateKVPasword();
    Tdm relay;
    relay.Init(info->Client, info->GetMBTypeInfo(), info->GetDevDBCon());
    relay.DBAutoFill->SetChanelID(12);
    // Waits until the client has no pending transactions and tells whether that state was reached,
    // so emulated registers are not read before the writes have arrived.
    const auto Idle = [&] { return SpinUntil([&] { return info->Client->CountPendingTransactions() == 0; }); };
    TScopedRecordingMessageBoxes boxes;
    int asked = 0;
    bool stayedOpen = false;
    // Lets the last check cover both outcomes: the dialog may be destroyed when the call returns
    // or merely hidden.
    QPointer<TForm> dialog;
    WhenModal<TForm>([&](TForm* d) {
        dialog = d;
        auto* list = d->findChild<TfrmFunctionLst*>();
        // Each way out of this handler has to end the dialog, or ShowKLFunction would not return.
        // An early exit leaves asked at 0, so the test still fails further down.
        if (!list) return d->SetModalResult(mrOk);
        // The answer is queued before the click, since the confirmation is asked from within
        // Click.
        boxes.Answer({IDYES});
        list->btnOffAll->Click();
        // Lets the writes of the switch-off finish before another item is selected and read.
        Idle();
        list->SetSelectIndex(1);
        Idle();
        auto* page = list->frmFunctionPage();
        // value(0) gives null for an empty list, so a page without boxes ends in the check below
        // and not in an access out of range.
        auto* combo = page && !page->GroupBoxes.isEmpty()
                          ? page->GroupBoxes.value(0)->findChildren<TKVComboBox*>().value(0)
                          : nullptr;
        if (!combo) return d->SetModalResult(mrOk);
        // Makes an edit that is not written: the index is set from code and the page is told
        // through its handler, which leaves something to ask about on closing.
        combo->SetItemIndex(1);
        page->OnCntrlChange(combo);
        // Set up before Close, because Close shows the question modally and returns only after it
        // is answered. Cancel must leave the dialog on screen, which is noted right after.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrCancel);
        });
        d->Close();
        stayedOpen = d->isVisible();
        // A new handler is needed for the second question. Ignore drops the edit and lets the
        // dialog close, so the edit does not reach the registers checked below.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
            ++asked;
            w->SetModalResult(mrIgnore);
        });
        d->Close();
    });
    KV610Pattern::ShowKLFunction(nullptr, info, &relay, true);
    EXPECT_TRUE(Idle());
    for (const char* reg : cOn) EXPECT_EQ(emulOf(reg), "0000") << reg;
    EXPECT_EQ(emulOf("UST_KL11_OnKL_DI05"), "0001");
    // Two attempts to close must give exactly two questions; this also shows that the handler
    // above ran to its end.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

} // namespace

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "Menus.h"
#include "TKVRegImage.h"
#include "uFormDateTime.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610LNb_frmVDStatus.h"

#include <algorithm>

namespace {

// The measurement page of the emulated relay: five windows; the status windows with 3 x 11 inputs, 3 x 10
// relays and 2 x 8 LEDs whatever the type code, every tile with its list; the input lists from the
// assignments, the relay lists physical or logical as chosen; LED colours, the clock.
TEST_P(KV610W4W5Model, TheMeasurementPageShowsFiveWindowsWithFixedGroupsAndTheirLists)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    const auto idle = [&] { return SpinUntil([&] { return info->Client->CountPendingTransactions() == 0; }); };
    // Gives relay 1 one physical assignment and one logical one. They are what its list shows
    // later, first as DI05 and, after the switch to logic, as the blocking entry.
    for (const auto& [reg, hex] : {std::pair{"UST_KL01_OnKL_DI05", "0001"}, std::pair{"UST_KL01_LogUse_blocking_Bs", "01000000"}})
        info->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                     {QByteArray::fromHex(hex), QString::fromLatin1(reg)});
    info->SetVirtualSpec(QStringLiteral("11431100"));
    ASSERT_TRUE(idle());
    KV610Pattern::TfrmMeasurement page(nullptr, &GetParam()->Record());
    page.resize(1200, 800);
    page.Init(info);
    page.FirstActive();
    EXPECT_EQ(page.ButtonOrder().size(), 5);
    // The pages for these two are not made for the models, so their pointers stay null and must be
    // tested before use.
    EXPECT_TRUE(!page.frmTU && !page.frmChart);
    page.show();
    for (QWidget* w : std::initializer_list<QWidget*>{page.frmDIStatus, page.frmKLStatus, page.frmVDStatus, page.frmDateTime})
        w->show();
    ASSERT_TRUE(idle());
    // Group boxes are sorted by their left edge, because findChildren returns them in child order,
    // which need not be the order on screen.
    const auto captions = [](QWidget* Window) {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) { return a->Left() < b->Left(); });
        QStringList out;
        for (TGroupBox* b : boxes) out << b->Caption();
        return out;
    };
    EXPECT_EQ(captions(page.frmDIStatus), (QStringList{"DI01 - DI11", "DI12 - DI22", "DI23 - DI33"}));
    EXPECT_EQ(captions(page.frmKLStatus), (QStringList{"KL01 - KL10", "KL11 - KL20", "KL21 - KL30"}));
    EXPECT_EQ(captions(page.frmVDStatus), (QStringList{"VD01 - VD08", "VD09 - VD16"}));
    for (TfrmMeasIOStatus* w : std::initializer_list<TfrmMeasIOStatus*>{page.frmDIStatus, page.frmKLStatus, page.frmVDStatus}) {
        ASSERT_NE(w->Chanel(1), nullptr) << w->objectName().toStdString();
        // isVisibleTo asks whether the list would show if its window did, so the result does not
        // depend on the state of the windows around it.
        EXPECT_TRUE(w->Chanel(1)->ChannelComboBox()->isVisibleTo(w)) << w->objectName().toStdString();
    }
    const auto on = [](TfrmMeasIOStatus* W, int N) {
        TfrmMeasIOChanel* tile = W->Chanel(N);
        return tile && tile->GetButtonImage() && tile->GetButtonImage()->IOEnable();
    };
    // A refresh reads the four transformer ratios first on W5 only (KTT is the first, at 42); W4 starts with
    // its windows in their button order, and the first, the telemeasurement table, reads the ratios with its
    // channels: one read from 42 on W4, two on W5.
    QList<std::uint32_t> reads;
    // Records the start address of each read in the order of arrival. The handler refers to the
    // local list, so it is removed again as soon as the refresh is complete.
    info->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        reads << Start;
    };
    page.KVUpdate();
    ASSERT_TRUE(idle());
    info->Client->OnRead = nullptr;
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_EQ(reads.first(), 42u);
    EXPECT_EQ(reads.count(42u), GetParam() == &cW5 ? 2 : 1);
    EXPECT_TRUE(on(page.frmDIStatus, 2) && on(page.frmDIStatus, 5) && !on(page.frmDIStatus, 3));
    EXPECT_TRUE(on(page.frmKLStatus, 3) && !on(page.frmKLStatus, 1));
    // A missing tile gives a colour value of -1 and so fails the comparison instead of being
    // dereferenced.
    const auto colour = [&](int N) {
        auto* tile = qobject_cast<TfrmMeasVDChanel*>(page.frmVDStatus->Chanel(N));
        return tile ? tile->VDColor() : TKVRegVD::TVDColor(-1);
    };
    EXPECT_EQ(colour(1), TKVRegVD::VDGreen);
    EXPECT_EQ(colour(9), TKVRegVD::VDRed);
    EXPECT_EQ(page.frmDateTime->lblDate->Caption(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(page.frmDateTime->lblTime->Caption(), QStringLiteral("10:20:30"));

    // Returns an empty list for a missing tile or box as well as for a list without entries.
    const auto list = [](TfrmMeasIOStatus* W, int N) {
        TfrmMeasIOChanel* tile = W->Chanel(N);
        TComboBox* cbb = tile ? tile->ChannelComboBox() : nullptr;
        return cbb ? cbb->Items()->ToStringList() : QStringList();
    };
    page.frmDIStatus->KVUpdate();
    // Filling the lists takes reads of its own, so the test waits for both a filled list and a
    // client with nothing pending.
    ASSERT_TRUE(SpinUntil([&] { return !list(page.frmDIStatus, 6).isEmpty() && idle(); }));
    // An input without assignments shows one line saying so, not an empty list.
    EXPECT_EQ(list(page.frmDIStatus, 6), QStringList{QStringLiteral("Нет назначений")});
    // The first DF of the active group takes input 3 as its inverted signal 1.
    EXPECT_EQ(list(page.frmDIStatus, 3), QStringList{QStringLiteral("Д.Ф. 01: Сигнал 01 инв.")});
    page.frmKLStatus->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return !list(page.frmKLStatus, 1).isEmpty() && idle(); }));
    EXPECT_EQ(list(page.frmKLStatus, 1), QStringList{QStringLiteral("DI05 Вкл.")});
    // Switching to logic only changes what the next refresh will load; the entries on display stay
    // until then.
    page.frmKLStatus->pmLogic->Click();
    EXPECT_EQ(list(page.frmKLStatus, 1), QStringList{QStringLiteral("DI05 Вкл.")}); // until the next refresh
    page.frmKLStatus->KVUpdate();
    // Waits for the list to change, not to be filled: it still holds the physical entry, so a
    // check for a non-empty list would pass at once with the old content.
    ASSERT_TRUE(SpinUntil([&] { return list(page.frmKLStatus, 1) != QStringList{QStringLiteral("DI05 Вкл.")} && idle(); }));
    EXPECT_EQ(list(page.frmKLStatus, 1), QStringList{QStringLiteral("Блокировка МТЗ1")});
    page.frmVDStatus->KVUpdate();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(list(page.frmVDStatus, 1).isEmpty());

    // The automatic refresh reads the group at every call, also while the previous read is still out
    // (the family's window skips it).
    for (const bool whilePending : {true, false}) {
        SCOPED_TRACE(whilePending);
        // The two calls follow each other directly, so the first read is still out at the second.
        // With the flag set both read, a difference of 2; without it the second is skipped, a
        // difference of 1.
        page.frmDIStatus->ReadsWhilePending = whilePending;
        const int before = page.frmDIStatus->ReadCount();
        page.frmDIStatus->KVAutoUpdate();
        page.frmDIStatus->KVAutoUpdate();
        EXPECT_EQ(page.frmDIStatus->ReadCount() - before, whilePending ? 2 : 1);
        // Empties the queue between the rounds, so a read left over from the first cannot cause a
        // skip in the second.
        ASSERT_TRUE(idle());
    }
    page.close();
}

} // namespace

#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "StdCtrlsExt.h"
#include "TField.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uMBStructurDataSet.h"
#include "ufrmKV610LNb_LogAlarmTable.h"

namespace {

// An alarm row: the code's text with the acceleration text when the bit its code names is set; without the
// list that names the bit (or without "Code") the row stays as decoded and the error window says why.
TEST_P(KV610W4W5Model, AnAlarmRowGetsItsAccelerationTextOrReportsTheMissingListAndStays)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(*GetParam()));
    TKV610W4_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> holder;
    TKV610W4_Info* info = NewInfo(emul, holder);
    ASSERT_NE(info, nullptr);
    {
        TfrmKV610LNb_LogAlarmTable page(nullptr, &GetParam()->Record());
        try {
            page.Init(nullptr);
            // Reached only when Init accepts a null device object; the exception must come from
            // Init itself and carry the exact text checked below.
            ADD_FAILURE() << "no device object taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("DevInfo not Assigned"));
        }
    }
    // The row's length depends on the model, and the record built below must have exactly this
    // size.
    const int size = GetParam() == &cW5 ? 82 : 72;
    // The order matters: the last case deletes the list from the database for good, so cases that
    // need it have to come before.
    const struct
    {
        bool WithList;
        int FastBits;
        const char* Code;
        const char* Error;
    } cases[] = {{true, 0x01, "Срабатывание МТЗ1, с ускр.", nullptr},
                 {true, 0x02, "Срабатывание МТЗ1", nullptr},
                 {false, 0x01, "Срабатывание МТЗ1", "Ошибка записи журнала: TypeList 'lstAlarmLog_Fast_RegBit' not assigned"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        if (!c.WithList)
            info->GetDevDBCon()->ExecSQL(QStringLiteral("DELETE FROM TypeList WHERE ListName = 'lstAlarmLog_Fast_RegBit'"));
        // A new page for each case, created after the deletion, so that it cannot hold a list read
        // earlier.
        TfrmKV610LNb_LogAlarmTable page(nullptr, &GetParam()->Record());
        page.Init(info);
        TdmKV610_LogAlarmTable* dm = page.dmLogAlarmTable();
        // Starts as zeros, so only the bytes set below carry a meaning for the row.
        QByteArray record(size, 0);
        record[0] = char(1); // MTZ1
        // The value 0x01 sets the bit that the list names for this code, which adds the
        // acceleration text; 0x02 sets a neighbouring bit and must leave the text alone.
        record[2] = char(c.FastBits);
        // fromHex skips the spaces, so this is eight bytes put over bytes 11 to 18 and the record
        // keeps its length.
        record.replace(11, 8, QByteArray::fromHex("180305 0A141E 002D"));
        // Together with the next byte this is 0xFFFE, high byte first: 65534, shown with one
        // decimal as 6553.4. The opposite byte order would give 6527.9.
        record[19] = char(0xFF); // beyond the zone: the value stays
        record[20] = char(0xFE);
        // The same order as for a row that is loaded: the handler before, the data itself, the
        // handler after. Only then can the text and the reported error be checked.
        dm->OnBeforAddRecord(dm, 0, record);
        dm->mbCDS->AddData(record);
        dm->OnAfterAddRecord(dm, 0, record);
        ASSERT_EQ(dm->mbCDS->RecordCount(), 1);
        EXPECT_EQ(dm->mbCDS->FindField(QStringLiteral("Code"))->AsString(), QString::fromUtf8(c.Code));
        EXPECT_EQ(dm->mbCDS->FindField(QStringLiteral("Analog_Lkz"))->AsString(), QStringLiteral("6553.4"));
        // The error window exists only after an error was reported, so its absence counts as no
        // message.
        const QString errors = frmAppError() ? frmAppError()->mm->Lines()->Text() : QString();
        if (c.Error) EXPECT_TRUE(errors.contains(QString::fromUtf8(c.Error))) << errors.toStdString();
        else EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        // Removes the window with its text, so a message from one case cannot be taken for one of
        // the next; deleting null does nothing.
        delete frmAppError();
    }
}

} // namespace
