// The KV610-VS5 model over the KV610-VS6 units: its plug-in registered and unregistered beside the
// KV610-VS6 one, the name plate, the firmware switch to its own older database, the register list, the
// settings it lacks against KV610-VS6, and its measurement page's activation.

#include "PatternAppointFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "Measurement/uKV610VS6_frmBrakingChart.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uKV610VS5_Info.h"
#include "uKV610VS5_TZSettingsChanel.h"
#include "uKV610VS5_frmMeasurement.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "ufrmKV610VS5.h"

#include <QDir>
#include <QLibrary>
#include <QMdiArea>

#include <cstring>
#include <memory>

namespace {

// One of the two models: its library ID, record and databases.
struct TVS5Model
{
    // Passed to SetDeviceID before a map is built or a plug-in is loaded.
    int LibID;
    // Kept as a function, so the file-scope tables below hold just an address and the record is
    // first asked for when a test runs.
    const TKV610PatternModel& (*Model)();
    const char* DB;
    const char* OldDB;
    // Appended to the build directory without a separator, so it has to begin with a slash.
    const char* Plugin;
};

// StartModel and the measurement test recognise this model by the address of this object, so a
// copy of it would not count as VS5.
const TVS5Model cVS5{572, KV610Pattern::ModelVS5, "KV610_VS5.db", "KV610_VS5_Old.db",
                     "/bin/DevPackages/KV610/KV610_VS5/libkvgKV610_VS5.so"};
const TVS5Model cVS5Sibling{571, KV610Pattern::ModelVS6, "KV610_VS6.db", "KV610_VS6_Old.db",
                            "/bin/DevPackages/KV610/KV610_VS6/libkvgKV610_VS6.so"};

// Serves both models: the path comes from the record passed in, whatever the function's name
// suggests.
QString VS5Plugin(const TVS5Model& M)
{
    return QStringLiteral(VORNA_BUILD_DIR) + QLatin1String(M.Plugin);
}

// The map type is VS5's even when a test runs VS6: StartModel hands the chosen record to the map's
// constructor, and that record decides which model is exercised.
class KV610VS5Package : public TPatternRelayFixture<TKV610VS5_ModBusMap, TKV610VS5_DevInfo, TKV610VS6_Info>
{
protected:
    // The program with both models' databases beside it and the family forms database; Model's map, its
    // emulated relay's descriptor and device object when Map is set.
    void StartModel(const TVS5Model& Model = cVS5, bool Map = true)
    {
        // Entered while KVLib is unset, so a test that calls StartModel for several cases starts
        // the program once and goes on with the same database copies.
        if (!KVLib) {
            // Both models are copied whichever one is asked for, because a later call in the same
            // test may switch to the other and skips this block. The last argument is true for
            // just one of the four copies, VS5's main database.
            for (const TVS5Model* m : {&cVS5, &cVS5Sibling})
                for (const char* file : {m->DB, m->OldDB})
                    ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QLatin1String(file), m == &cVS5 && file == m->DB));
            // A failed ASSERT inside a helper leaves only that helper; the wrapper makes
            // StartModel return as well instead of going on half started.
            ASSERT_NO_FATAL_FAILURE(Start());
            TDB_KV610Forms::Create_DB_KV610Forms();
        }
        // Done before the early return too: the plug-in tests create no map here but load their
        // library with this ID current.
        SetDeviceID(Model.LibID);
        if (!Map) return;
        // Users go before what they use: the device object, then its descriptor, and the old map
        // last, when the assignment below replaces it. The new map is constructed before the old
        // one is destroyed, so the two overlap briefly.
        fObject.reset();
        fDescriptor.reset();
        fMap = std::make_unique<TKV610VS5_ModBusMap>(Model.Model());
        ASSERT_NO_FATAL_FAILURE(CreateEmulatedRelay());
    }
    // Asks through the map's own connection, so after a firmware switch the answer comes from the
    // database the map is on now.
    QString Generation() const
    {
        return fMap->DBCon
            ->ExecSQLScalar(QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Generation'"))
            .toString();
    }
    // The descriptor of that name in a registry, or none.
    static TKVDevInfo* Named(TDevInfoListProxy* List, const QString& Name)
    {
        for (int i = 0; i < List->Count(); ++i)
            if (List->Items(i)->DeviceName() == Name) return List->Items(i);
        return nullptr;
    }
};

// No function of the library is called to register anything: load() alone has to add the two
// descriptors and unload() alone has to take them away.
TEST_F(KV610VS5Package, ThePluginRegistersOneRealAndOneEmulatedDescriptorAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cVS5, false));
    // Compared as differences, so descriptors already in the registries do not disturb the test.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        QLibrary package(VS5Plugin(cVS5));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        // Last() finds the new descriptors because registration appends them. Both pointers die
        // with the library, hence the scope that ends right after the unload.
        TKVDevInfo* line = DevInfoList()->Last();
        TKVDevInfo* emulated = EmulInfoList()->Last();
        EXPECT_EQ(line->DeviceName(), QStringLiteral("KV610-VS5"));
        EXPECT_EQ(line->DevIdentName(), QStringLiteral("KV610-VS5"));
        EXPECT_EQ(emulated->DeviceName(), QStringLiteral("KV610-VS5"));
        EXPECT_TRUE(emulated->DBConnected());
        ASSERT_NE(line->GetHeadReg(), nullptr);
        EXPECT_EQ(line->GetHeadReg()->Name(), QStringLiteral("INFO_DEVNAME"));
        // The register holds 16 characters: the nine of the name and seven blanks. The second
        // check differs in the last digit alone, so a comparison of the common prefix would fail
        // it.
        EXPECT_TRUE(line->CheckHeadReg(QByteArray("KV610-VS5").leftJustified(16, ' ')));
        EXPECT_FALSE(line->CheckHeadReg(QByteArray("KV610-VS6").leftJustified(16, ' ')));
        // The device object of the plug-in's own class, on the model's database.
        std::unique_ptr<QObject> info(emulated->CreateDevInfo(1));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->metaObject()->className(), QByteArray("TKV610VS5_Info"));
        // The object's class lives in the plug-in, so it must be destroyed while the library is
        // loaded; its destructor would otherwise run code that is no longer mapped.
        info.reset();
        // Unloaded explicitly, since the destructor of QLibrary leaves the library in memory.
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The two plug-ins each carry their own map and records: with the KV610-VS6 one gone, the KV610-VS5
// descriptors still work and its emulated window opens with every page.
TEST_F(KV610VS5Package, BesideTheVS6PluginItKeepsWorkingWhenThatOneIsUnloaded)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(cVS5Sibling, false));
    TScopedRecordingMessageBoxes boxes; // a device object without a line reports its missing identity
    QLibrary vs6(VS5Plugin(cVS5Sibling));
    ASSERT_TRUE(vs6.load()) << vs6.errorString().toStdString();
    // The current ID is moved to VS5 between the two loads, so each library is loaded under its
    // own model's ID.
    SetDeviceID(cVS5.LibID);
    QLibrary vs5(VS5Plugin(cVS5));
    ASSERT_TRUE(vs5.load()) << vs5.errorString().toStdString();
    ASSERT_NE(Named(EmulInfoList(), QStringLiteral("KV610-VS6")), nullptr);
    ASSERT_NE(Named(EmulInfoList(), QStringLiteral("KV610-VS5")), nullptr);
    ASSERT_TRUE(vs6.unload());
    EXPECT_EQ(Named(EmulInfoList(), QStringLiteral("KV610-VS6")), nullptr);
    EXPECT_EQ(Named(DevInfoList(), QStringLiteral("KV610-VS6")), nullptr);
    ASSERT_NE(Named(DevInfoList(), QStringLiteral("KV610-VS5")), nullptr);
    TKVDevInfo* emul = Named(EmulInfoList(), QStringLiteral("KV610-VS5"));
    ASSERT_NE(emul, nullptr);
    ASSERT_TRUE(emul->DBConnected());
    {
        QMdiArea area;
        KVLib->SetMDIArea(&area);
        std::unique_ptr<QObject> info(emul->CreateDevInfo(0));
        ASSERT_NE(info, nullptr);
        // A QPointer turns null if the window is destroyed elsewhere, and the delete below then
        // does nothing.
        QPointer<QWidget> window = emul->CreateDevForm(nullptr, info.get());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS5"));
        EXPECT_EQ(window->minimumSize(), QSize(600, 400));
        auto* pgc = window->findChild<TPageControl*>(QStringLiteral("pgc"));
        ASSERT_NE(pgc, nullptr);
        int shown = 0;
        // Hidden tabs do not count, and the check is a lower bound, so a further visible page
        // would not break it.
        for (int i = 0; i < pgc->PageCount(); ++i) shown += pgc->Pages(i)->TabVisible() ? 1 : 0;
        EXPECT_GE(shown, 6);
        // Teardown order matters: the window works on the device object, the object's code is in
        // the library, and KVLib must let go of the work area before that local goes out of scope.
        delete window.data();
        info.reset();
        KVLib->SetMDIArea(nullptr);
    }
    ASSERT_TRUE(vs5.unload());
    EXPECT_EQ(Named(EmulInfoList(), QStringLiteral("KV610-VS5")), nullptr);
}

TEST_F(KV610VS5Package, TheRegisterListEndsWithTheRatiosOfTwoSides)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    EXPECT_EQ(fInfo->metaObject()->className(), QByteArray("TKV610VS5_Info"));
    ASSERT_NE(fInfo->Appointment, nullptr);
    EXPECT_EQ(fInfo->DevSettingsGroupCount(), 2);
    const QStringList list = fInfo->RegNameList();
    const QStringList tail{"UST_ToAI_KttVN", "UST_ToAI_KttNN", "UST_ToAI_KttIn1", "UST_ToAI_KttIn2",
                           "UST_ToAI_KvVN",  "UST_ToAI_KvNN",  "UST_ToAI_TCCGr"};
    // With a shorter list the start position computed below would be negative.
    ASSERT_GE(list.size(), tail.size());
    // Compares the last seven names and their order; what stands before them is left open. The two
    // medium-side names are then refused anywhere in the list, not just in this tail.
    EXPECT_EQ(list.mid(list.size() - tail.size()), tail) << list.join(u' ').toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("INFO_UstInfo")));
    EXPECT_FALSE(list.contains(QStringLiteral("UST_ToAI_KttSN")));
    EXPECT_FALSE(list.contains(QStringLiteral("UST_ToAI_KvSN")));
}

// CPU firmware 0.088 puts the map on the older VS5 database (library ID + 200); 0.089 keeps the main one;
// the names stay the model's whichever row is current.
TEST_F(KV610VS5Package, TheCPUFirmwareChoosesTheVS5Database)
{
    struct TCase
    {
        std::uint16_t Version;
        const char* Generation;
    };
    // The low byte is the number after the point: 0x58 is 88, so 0.088, and 0x59 is 89, so 0.089.
    // The two cases stand on either side of the switch.
    for (const TCase& c : {TCase{0x0058, "0.088"}, TCase{0x0059, "0.089"}}) {
        SCOPED_TRACE(c.Generation);
        // A new map for each case, so the second does not begin on the older database the first
        // one switched to.
        ASSERT_NO_FATAL_FAILURE(StartModel());
        // Moves the current ID off the model's 572 once the map exists, so the names checked below
        // cannot pass by following the current ID.
        SetDeviceID(501);
        TMBReg* ver = fInfo->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_VERCPU"));
        ASSERT_NE(ver, nullptr);
        TBytes data(2, '\0');
        // High byte first: 0x0058 is stored as 00 58.
        data[0] = char(c.Version >> 8);
        data[1] = char(c.Version & 0xFF);
        ver->SetDataAr(data);
        // Calls the read-completed handler directly instead of waiting for a read, so the version
        // has to be in the register beforehand.
        fInfo->DBLetter->OnReadAllRegs(fInfo->DBLetter);
        EXPECT_EQ(Generation(), QLatin1String(c.Generation));
        // The cast is needed because SQLite never treats a text and a blob as equal; the literal
        // is the name padded with blanks to 16 bytes.
        EXPECT_TRUE(fMap->DBCon->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName = 'INFO_DEVNAME' "
                                                              "AND EmulData = CAST('KV610-VS5       ' AS BLOB)"))
                        .toInt() == 1);
        EXPECT_EQ(fMap->DevName(), QStringLiteral("KV610-VS5"));
        EXPECT_EQ(fMap->DevIdentName(), QStringLiteral("KV610-VS5"));
    }
}

// What VS5 lacks against VS6 in the settings window, the rest being the same: one table of both models.
TEST_F(KV610VS5Package, TheSettingsWindowLacksTheMediumSide)
{
    struct TCase
    {
        const TVS5Model* Model;
        const char* Func;
        int Editors;
        std::vector<const char*> Absent;
    };
    // Each VS5 count is VS6's less the registers listed as absent: 10 - 1 = 9 for DT and 18 - 4 =
    // 14 for Bloc. The VS6 rows list none, so there the count alone is checked.
    const std::vector<TCase> cases{
        // The mode stands once as its list, so VS6's thirteen masks (the mode's four bits) are ten editors.
        {&cVS5, "DT", 9, {"UST_GRP02_ToAI_DT_Kt_sn"}},
        {&cVS5Sibling, "DT", 10, {}},
        {&cVS5,
         "Bloc",
         14,
         {"UST_GRP02_ToAI_HB_P2gMid", "UST_GRP02_ToAI_HB_T2gMid", "UST_GRP02_ToAI_HB_P2g3IoMid",
          "UST_GRP02_ToAI_HB_T2g3IoMid"}},
        {&cVS5Sibling, "Bloc", 18, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Model->DB) + " " + c.Func);
        ASSERT_NO_FATAL_FAILURE(StartModel(*c.Model));
        const TKV610PatternModel& model = c.Model->Model();
        KV610Pattern::TfrmSettings settings(model);
        settings.resize(900, 600);
        settings.Init(fInfo);
        settings.KVActive();
        ASSERT_TRUE(Idle());
        QStringList list;
        for (int i = 0; i < settings.frmLstPage->lst->Items()->Count(); ++i)
            list << settings.frmLstPage->lst->Items()->Get(i);
        EXPECT_EQ(list.join(u'|').toStdString(), "ДО|ДТ|ДН|МТЗ|ТЗ|ТЗНП|ОБР|Д.Ф.|АПВ|УРОВ|Блокировки");
        // The function's position in the model's table serves below as the list row and as the
        // index of its channel and page, so these must keep one order. It stays -1 when the name
        // is not found, which ends the test.
        int f = -1;
        for (int i = 0; i < int(model.SettingsFuncs.size()); ++i)
            if (QLatin1String(model.SettingsFuncs[i].Name) == QLatin1String(c.Func)) f = i;
        ASSERT_GE(f, 0);
        settings.frmLstPage->SetSelectIndex(f);
        // Buttons count from 0, so this picks setting group 2, the one the absent UST_GRP02 names
        // belong to; DMOf(1, 0) below takes the same index.
        settings.GroupBtn->Button(1)->Click();
        TfrmSettingsChanel* chanel = settings.Chanel(f);
        chanel->pgc->SetActivePageIndex(0);
        chanel->SetPageIndex(1);
        settings.Page(f)->KVUpdate();
        ASSERT_TRUE(Idle());
        auto* page = dynamic_cast<KV610Pattern::TSettingsColumnPage*>(settings.Page(f));
        ASSERT_NE(page, nullptr);
        // Every editor carries its register in a dynamic property; the names serve both the
        // absence check and the failure message.
        QStringList names;
        for (TControl* e : page->Editors()) names << e->property("RegName").toString();
        EXPECT_EQ(page->Editors().size(), c.Editors) << names.join(u' ').toStdString();
        // The data module keeps its own register list, where a name could remain with no editor
        // showing it, so both places are checked.
        const QStringList module = chanel->DMOf(1, 0)->DBAutoFill->RegNameList()->ToStringList();
        for (const char* reg : c.Absent) {
            EXPECT_FALSE(names.contains(QLatin1String(reg))) << reg;
            EXPECT_FALSE(module.contains(QLatin1String(reg))) << reg;
        }
    }
}

// The TZ stages take their thresholds by the 7th character of the device code, a code too short is
// reported (text 734), as in VS6.
TEST_F(KV610VS5Package, TheDeviceCodeChoosesTheTZThresholdsAsInVS6)
{
    struct TCase
    {
        const char* Code;
        bool H1, L1, H2, L2;
    };
    // In 44444424 the 7th character is 2, which leaves stage 1 its L threshold and stage 2 its H
    // one. With three characters there is no 7th, and all four thresholds stay.
    for (const TCase& c : {TCase{"44444424", false, true, true, false}, TCase{"444", true, true, true, true}}) {
        SCOPED_TRACE(c.Code);
        ASSERT_NO_FATAL_FAILURE(StartModel());
        TBytes code;
        // The register takes digit values, not characters: '4' becomes the byte 4, one byte per
        // digit.
        for (const char* d = c.Code; *d; ++d) code.append(char(*d - '0'));
        fInfo->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_COD"))->SetDataAr(code);
        KV610Pattern::TfrmSettings settings(cVS5.Model());
        settings.Init(fInfo);
        settings.KVActive();
        ASSERT_TRUE(Idle());
        int f = -1;
        for (int i = 0; i < int(cVS5.Model().SettingsFuncs.size()); ++i)
            if (QLatin1String(cVS5.Model().SettingsFuncs[i].Name) == QLatin1String("TZ")) f = i;
        ASSERT_GE(f, 0);
        ASSERT_NE(dynamic_cast<KV610VS5::TfrmTZSettingsChanel*>(settings.Chanel(f)), nullptr);
        // Stages are named from 1 but indexed from 0, and group index 0 corresponds to the
        // UST_GRP01 names checked below.
        const auto names = [&](int Stage) {
            return settings.Chanel(f)->DMOf(0, Stage - 1)->DBAutoFill->RegNameList()->ToStringList();
        };
        EXPECT_EQ(names(1).contains(QStringLiteral("UST_GRP01_ToAI_TZ1_IsrH")), c.H1);
        EXPECT_EQ(names(1).contains(QStringLiteral("UST_GRP01_ToAI_TZ1_IsrL")), c.L1);
        EXPECT_EQ(names(2).contains(QStringLiteral("UST_GRP01_ToAI_TZ2_IsrH")), c.H2);
        EXPECT_EQ(names(2).contains(QStringLiteral("UST_GRP01_ToAI_TZ2_IsrL")), c.L2);
        // The error form may not exist, which counts as no report. One is expected for the 3-digit
        // code and none for the 8-digit one.
        const bool reported = frmAppError() && frmAppError()->mm->Lines()->Text().contains(DB_KV610Forms->getLangValue(734));
        EXPECT_EQ(reported, std::strlen(c.Code) < 8);
        // Removes the form so that its text is not taken for a report of a later case; deleting
        // null does nothing.
        delete frmAppError();
    }
}

// Activating the VS5 measurement page leaves the hidden braking chart alone (VS6 refreshes it); the
// page's refresh reaches the chart once it is shown.
TEST_F(KV610VS5Package, ActivatingTheMeasurementPageDoesNotRefreshTheBrakingChart)
{
    TScopedRecordingMessageBoxes boxes;
    for (const TVS5Model* m : {&cVS5, &cVS5Sibling}) {
        SCOPED_TRACE(m->DB);
        ASSERT_NO_FATAL_FAILURE(StartModel(*m));
        ASSERT_TRUE(Idle());
        // Declared inside the loop, so the page is gone before the next StartModel replaces the
        // device object it was initialised with.
        std::unique_ptr<KV610Pattern::TfrmMeasurement> page;
        if (m == &cVS5)
            page = std::make_unique<KV610VS5::TfrmMeasurement>(nullptr, &m->Model());
        else
            page = std::make_unique<KV610Pattern::TfrmMeasurement>(nullptr, &m->Model());
        page->resize(1200, 800);
        page->Init(fInfo);
        page->show();
        // The first activation puts the windows into the work area.
        page->KVActive();
        KV610VS6::TfrmBrakingChart* chart = page->frmBrakingChart;
        ASSERT_NE(chart, nullptr);
        TfrmMDIWorkArea* area = page->frmMDIWithBtn->frmMDIWorkArea;
        area->SetFormShown(chart, false);
        // Lets the requests of the first activation finish, so that a raised WaitInfo afterwards
        // can come only from the second one.
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        ASSERT_TRUE(Idle());
        page->KVActive();
        // Checked at once, without spinning, because the flag drops again when the answer arrives:
        // VS6 has just asked, VS5 has not.
        EXPECT_EQ(chart->WaitInfo(), m != &cVS5);
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        ASSERT_TRUE(Idle());
        area->SetFormShown(chart, true);
        // Showing the chart may itself start a request; it has to end before KVUpdate, or the flag
        // would prove nothing about the refresh.
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        ASSERT_TRUE(Idle());
        page->KVUpdate();
        EXPECT_TRUE(chart->WaitInfo());
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        // Deactivated and left to settle before the page is destroyed at the end of the pass.
        page->KVDeActive();
        ASSERT_TRUE(Idle());
    }
}

} // namespace
