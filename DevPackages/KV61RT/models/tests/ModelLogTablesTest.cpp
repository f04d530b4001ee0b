// The log tables of the ten models: the row counts the packages differ in, the rows other code keys on,
// captions, unknown names and foreign roots, as the model pages answer their platform pages.

#include "ModelForms.h"
#include "ModelLogPages.h"
#include "ModelLogProcs.h"
#include "ModelTestTraits.h"
#include "ModelTraits.h"

#include <gtest/gtest.h>

#include "KV61RT/Lib/Procs.h"

#include <QStringList>
#include <functional>
#include <memory>

using KV61RT::TTreeInfoRecArray;
using KV61RTModels::TModelLog;

namespace {

// The model pages with their table and caption answers reachable.
struct TTestFailsPage : KV61RTModels::TModel_LogFailsPage
{
    using TModel_LogFailsPage::GetConfigStrings;
    using TModel_LogFailsPage::InitTreeInfoRecArrayFull;
};
// The using-declarations only make inherited members public here; nothing is overridden, so the
// calls run the page's own code.
struct TTestEventsPage : KV61RTModels::TModel_LogEventsPage
{
    using TModel_LogEventsPage::GetConfigStrings;
    using TModel_LogEventsPage::InitTreeInfoRecArrayFull;
};
struct TTestLoadsPage : KV61RTModels::TModel_LogLoadsPage
{
    using TModel_LogLoadsPage::GetConfigStrings;
    using TModel_LogLoadsPage::InitTreeInfoRecArrayFull;
};
// GetChannelVars is opened as well, because this page is also asked for its channel table.
struct TTestOscilPage : KV61RTModels::TModel_LogOscilPage
{
    using TModel_LogOscilPage::GetChannelVars;
    using TModel_LogOscilPage::GetConfigStrings;
    using TModel_LogOscilPage::InitTreeInfoRecArrayFull;
};

// Starts from an empty table, so the result holds just the rows of that log and tree. Package must
// be one of the ten names, since the record found is used without a check.
TTreeInfoRecArray LogTable(const char* Package, TModelLog Log, const char* Tree)
{
    TTreeInfoRecArray arr;
    KV61RTModels::InitLogTreeInfo(*KV61RTModels::FindModelTraits(QString::fromLatin1(Package)), Log, arr,
                                  QString::fromUtf8(Tree));
    return arr;
}

// Keeps the table order, so comparing two mask lists also catches a missing, extra or moved row.
QStringList Masks(const TTreeInfoRecArray& Arr)
{
    QStringList masks;
    for (const KV61RT::TTreeInfoRec& rec : Arr)
        masks << rec.AMask;
    return masks;
}

} // namespace

// Checks the package masks through their results, one case per package, so a wrong bit in a row
// shows up as a wrong count.
TEST(ModelLogTables, PackagesDifferInTheirMeasurementAndGroupRows)
{
    const struct
    {
        const char* Package;
        // For the KV61RT packages both counts agree, because their load table is the failure one.
        // For kvgKV61G_JR6 they differ: LDMeas adds PPV_phs? and I_phs? but has no Ucx, so 7
        // becomes 8.
        int FLMeas, LDMeas;
        // FirstExcluded holds for the packages of cG3, Mode for kvgKV61G_JR6 alone and PlainData
        // for the two of cU6.
        bool FirstExcluded, Mode, PlainData;
    } cases[] = {
        {"kvgKV61G_JR6", 7, 8, true, true, false},       {"kvgKV61RT_JR6_N4", 7, 7, false, false, false},
        {"kvgKV61RT_RK6_N4", 8, 8, false, false, false}, {"kvgKV61RT_E6_N4", 6, 6, false, false, false},
        {"kvgKV61G_RK6", 8, 8, true, false, false},      {"kvgKV61G_RK6_TZO", 8, 8, true, false, false},
        {"kvgKV61RT_U6_N5", 1, 1, false, false, true},   {"kvgKV61RT_Y6_N4", 5, 5, false, false, false},
        {"kvgKV61RT_U6_N4", 1, 1, false, false, true},   {"kvgKV61G_Y6", 5, 5, false, false, false},
    };
    for (const auto& c : cases) {
        // Names the package in a failure message, as the cases share the same lines.
        SCOPED_TRACE(c.Package);
        const TTreeInfoRecArray meas = LogTable(c.Package, TModelLog::Fails, "FLMeas");
        // Asserted and not just expected, because meas[0] is read below and an empty table has no
        // such element.
        ASSERT_EQ(meas.size(), c.FLMeas);
        EXPECT_EQ(LogTable(c.Package, TModelLog::Loads, "LDMeas").size(), c.LDMeas);
        // Six general rows and five measurements in each package; the feeder model swaps in five
        // measurement rows of its own, so the sum stays 11.
        EXPECT_EQ(LogTable(c.Package, TModelLog::Fails, "AlarmList").size(), 11);
        EXPECT_EQ(LogTable(c.Package, TModelLog::Fails, "FLMode").size(), c.Mode ? 1 : 0);
        // The voltage-only models show their measurement root; the others start with the common values.
        const bool measRoot = QByteArray(c.Package).contains("Y6");
        // Only the two names containing "Y6" set measRoot. Their rows come from the "Meas" tree
        // table, whose first row is PhV_phs? and has no filter.
        EXPECT_EQ(meas[0].AMask, measRoot ? u"PhV_phs?" : u"$Common");
        if (!measRoot) EXPECT_EQ(meas[0].AName, u"LogCommon");
        EXPECT_EQ(meas[0].Excluded, c.FirstExcluded ? u"a3Iom3Uom" : u"");
        const TTreeInfoRecArray data = LogTable(c.Package, TModelLog::Fails, "FLData");
        ASSERT_EQ(data.size(), 1);
        EXPECT_EQ(data[0].AMask, c.PlainData ? u"Data" : u"$Root");
        EXPECT_EQ(data[0].Included, c.PlainData ? u"NUst" : u"");
        // The FLWork row is masked with ~cU6, the same two packages that have PlainData set.
        EXPECT_EQ(LogTable(c.Package, TModelLog::Fails, "FLWork").size(), c.PlainData ? 0 : 1);
        // Event and oscillogram tables are the same in every package.
        EXPECT_EQ(Masks(LogTable(c.Package, TModelLog::Events, "EVDateTime")), QStringList({"Date", "Time"}));
        EXPECT_EQ(Masks(LogTable(c.Package, TModelLog::Events, "EV_DEPCOD")), QStringList({"$Bytes"}));
        // EVData has a caption but no rows, so its table is empty for each package.
        EXPECT_TRUE(LogTable(c.Package, TModelLog::Events, "EVData").isEmpty());
        EXPECT_EQ(Masks(LogTable(c.Package, TModelLog::Oscil, "OscCommon")), QStringList({"$Common"}));
        EXPECT_EQ(Masks(LogTable(c.Package, TModelLog::Oscil, "OscDateTime")), QStringList({"Date", "Time"}));
    }
}

// Follows single rows through the parsing of their node string, and checks the order of whole
// tables.
TEST(ModelLogTables, RowsAreParsedNodeStrings)
{
    // The feeder model's failure record ends with its currents.
    const TTreeInfoRecArray e6 = LogTable("kvgKV61RT_E6_N4", TModelLog::Fails, "AlarmList");
    ASSERT_EQ(e6.size(), 11);
    // mid(6) drops the general rows that come first, which leaves the five measurements.
    EXPECT_EQ(Masks(e6.mid(6)), QStringList({"Data_Meas_A_phs?", "Data_Meas_I_phs?", "Data_Meas_3Uo_m",
                                             "Data_Meas_3Io_c", "Data_Meas_3Io_m"}));
    EXPECT_EQ(e6[6].ACaption, QStringLiteral("I фазное"));
    EXPECT_EQ(e6[6].PathCount, 0);
    // "Data_Meas_A_phs?|I фазное|0|A,B,C" splits at the bars into mask, caption, path count 0 and
    // the replacement items.
    EXPECT_EQ(e6[6].RepItems, QStringLiteral("A,B,C"));
    // Log rows carry no instance count, unlike the tree tables, so both bounds stay 0.
    EXPECT_EQ(e6[6].MinValue, 0);
    EXPECT_EQ(e6[6].MaxValue, 0);
    EXPECT_EQ(e6[6].Digits, 0);
    const TTreeInfoRecArray jr6 = LogTable("kvgKV61G_JR6", TModelLog::Fails, "AlarmList");
    EXPECT_EQ(jr6[1].Included, QStringLiteral("NUst"));
    EXPECT_EQ(jr6[6].AMask, QStringLiteral("Data_Meas_PhV_phs?"));
    // mid(1) skips "$Common". PPV_phs? and I_phs? are missing because their FLMeas masks leave out
    // cJR6.
    EXPECT_EQ(Masks(LogTable("kvgKV61G_JR6", TModelLog::Fails, "FLMeas").mid(1)),
              QStringList({"PhV_phs?", "A_phs?", "3Uo_m", "3Io_c", "3Io_m", "Ucx"}));
    // Four rows come from the cAllG mask and Uni from pG_Y6; the current rows belong to cG3 and do
    // not appear.
    EXPECT_EQ(Masks(LogTable("kvgKV61G_Y6", TModelLog::Loads, "LDMeas")),
              QStringList({"$Common", "PhV_phs?", "PPV_phs?", "3Uo_m", "Uni"}));
    // A KV61RT load record holds the package's failure measurements.
    EXPECT_EQ(Masks(LogTable("kvgKV61RT_E6_N4", TModelLog::Loads, "LDMeas")),
              Masks(LogTable("kvgKV61RT_E6_N4", TModelLog::Fails, "FLMeas")));
    // Both rows have the mask "$States", so Included is what tells the relay outputs from the
    // inputs.
    const TTreeInfoRecArray states = LogTable("kvgKV61RT_U6_N4", TModelLog::Fails, "LogStates");
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].Included, QStringLiteral("KLs"));
    EXPECT_EQ(states[1].Included, QStringLiteral("DIs"));
    EXPECT_EQ(LogTable("kvgKV61G_JR6", TModelLog::Fails, "FLMode")[0].Included, QStringLiteral("Mode"));
    // Names are compared exactly and belong to their own log.
    EXPECT_TRUE(LogTable("kvgKV61G_JR6", TModelLog::Fails, "flmeas").isEmpty());
    // The log is part of the key: a name known to the failure log finds nothing in the event log.
    EXPECT_TRUE(LogTable("kvgKV61G_JR6", TModelLog::Events, "FLMeas").isEmpty());
}

// Covers three ways to an empty caption: a tree with rows but no caption (AlarmList), a caption of
// another package (FLMode) and an unknown name. FLWork shows the opposite, a caption where the
// package has no row.
TEST(ModelLogTables, CaptionsOfTheTreeGroups)
{
    const struct
    {
        const char* Package;
        TModelLog Log;
        const char* Tree;
        const char* Caption;
    } cases[] = {
        {"kvgKV61RT_JR6_N4", TModelLog::Fails, "FLMeas", "Аналог. измерения"},
        {"kvgKV61RT_JR6_N4", TModelLog::Fails, "AlarmList", ""},
        {"kvgKV61RT_JR6_N4", TModelLog::Fails, "DateTime", "Дата и время"},
        {"kvgKV61G_JR6", TModelLog::Fails, "FLMode", "Режимы"},
        {"kvgKV61G_RK6", TModelLog::Fails, "FLMode", ""},
        {"kvgKV61RT_U6_N5", TModelLog::Fails, "FLWork", "Работы"},
        {"kvgKV61G_Y6", TModelLog::Events, "EV_DEPCOD", "Доп. данные"},
        {"kvgKV61G_Y6", TModelLog::Events, "EVData", "Данные"},
        {"kvgKV61RT_E6_N4", TModelLog::Loads, "LDMeas", "Аналог. измерения"},
        {"kvgKV61RT_E6_N4", TModelLog::Oscil, "OscDateTime", "Дата и время"},
        {"kvgKV61RT_E6_N4", TModelLog::Oscil, "Unknown", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KV61RTModels::LogTreeCaption(*KV61RTModels::FindModelTraits(QString::fromLatin1(c.Package)),
                                               c.Log, QString::fromUtf8(c.Tree)),
                  QString::fromUtf8(c.Caption))
            << c.Package << " " << c.Tree;
}

// Checks that the pages choose between keeping and replacing the caller's rows by the root cluster
// alone, and that captions follow the page's own log.
TEST(ModelLogTables, PagesFillOnlyTablesOfTheLogArea)
{
    // Declared before the pages, so it is in force when they are made and is destroyed after them.
    KV61RTModels::TScopedTestModel model(KV61RTModels::FindModelTraits(u"kvgKV61RT_RK6_N4"));
    TTestFailsPage fails;
    TTestEventsPage events;
    TTestLoadsPage loads;
    TTestOscilPage oscil;
    TTreeInfoRecArray stale;
    // A marker row that no model table contains; whether it survives shows if a call touched the
    // array.
    KV61RT::AddTreeInfoConfigCustomChild(stale, QStringLiteral("Old|Старое|0"), 0);

    // Another root leaves the caller's rows; the log area replaces them, with nothing for unknown names.
    TTreeInfoRecArray arr = stale;
    fails.InitTreeInfoRecArrayFull(arr, QStringLiteral("FLMeas"), QStringLiteral("MapSetingsB_UST"));
    EXPECT_EQ(Masks(arr), QStringList({"Old"}));
    // The array still holds the marker here, so a size of 8 and not 9 proves that the rows are
    // replaced and not appended.
    fails.InitTreeInfoRecArrayFull(arr, QStringLiteral("FLMeas"), QStringLiteral("MapLogs"));
    EXPECT_EQ(arr.size(), 8);
    arr = stale;
    fails.InitTreeInfoRecArrayFull(arr, QStringLiteral("NoSuchTree"), QStringLiteral("MapLogs"));
    // An unknown name still clears the array when the root is "MapLogs".
    EXPECT_TRUE(arr.isEmpty());
    arr = stale;
    events.InitTreeInfoRecArrayFull(arr, QStringLiteral("EVDateTime"), QStringLiteral("MapLogs"));
    EXPECT_EQ(Masks(arr), QStringList({"Date", "Time"}));
    // The two event rows are still in the array, so appending would give 10. The 8 rows are this
    // KV61RT package's failure measurements.
    loads.InitTreeInfoRecArrayFull(arr, QStringLiteral("LDMeas"), QStringLiteral("MapLogs"));
    EXPECT_EQ(arr.size(), 8);
    arr = stale;
    oscil.InitTreeInfoRecArrayFull(arr, QStringLiteral("OscCommon"), QStringLiteral("MapRamAIRx_vrIOAI_RX"));
    EXPECT_EQ(Masks(arr), QStringList({"Old"}));
    // Compares addresses: the page has to answer with the shared table itself, not an equal copy.
    EXPECT_EQ(oscil.GetChannelVars(), &KV61RTModels::ModelChannelVars());

    // The caption comes from the log's table whatever the platform page answers (no record is chosen,
    // so it answers false, and that is what the model page returns).
    const struct
    {
        // Lets one case table call pages of different types. The lambdas capture the pages by
        // reference, so the pages must outlive the table.
        std::function<bool(KV61RT::TConfigStringRec&, const QString&)> Ask;
        const char* Tree;
        const char* Caption;
    } cases[] = {
        {[&](auto& r, auto& n) { return fails.GetConfigStrings(r, n, 0); }, "LogStates", "Состояния"},
        {[&](auto& r, auto& n) { return fails.GetConfigStrings(r, n, 0); }, "EVCommon", ""},
        {[&](auto& r, auto& n) { return events.GetConfigStrings(r, n, 0); }, "EVCommon", "Общие"},
        {[&](auto& r, auto& n) { return loads.GetConfigStrings(r, n, 0); }, "LDDateTime", "Дата и время"},
        {[&](auto& r, auto& n) { return oscil.GetConfigStrings(r, n, 0); }, "OscCommon", "Общие"},
    };
    for (const auto& c : cases) {
        KV61RT::TConfigStringRec rec;
        // Filled beforehand so that a caption left unwritten is noticed, above all in the case
        // that expects an empty one.
        rec.NodeCaption = QStringLiteral("stale");
        EXPECT_FALSE(c.Ask(rec, QString::fromUtf8(c.Tree))) << c.Tree;
        EXPECT_EQ(rec.NodeCaption, QString::fromUtf8(c.Caption)) << c.Tree;
        // The root name is set even when the tree has no caption in that log.
        EXPECT_EQ(rec.RootName, QStringLiteral("MapLogs")) << c.Tree;
    }
}

namespace {

// Makes CreateAlarmLogFrame callable from the test; the form's behaviour is unchanged.
struct TTestRTForm : KV61RTModels::TModelRT_Form
{
    using TModelRT_Form::CreateAlarmLogFrame;
};
struct TTestGForm : KV61RTModels::TModelG_Form
{
    using TModelG_Form::CreateAlarmLogFrame;
};

} // namespace

TEST(ModelLogTables, APageThatCannotReadItsDeviceIsNotLeftBehind)
{
    KV61RTModels::TScopedTestModel model(KV61RTModels::FindModelTraits(u"kvgKV61RT_JR6_N4"));
    TTestRTForm form;
    TWinControl tab;
    // A window without its device: the page raises in its set-up and goes with the error.
    EXPECT_ANY_THROW(form.CreateAlarmLogFrame(&tab, {}));
    // findChild searches the whole subtree, so a page left under the tab at any depth would be
    // found. The form is searched as well, since the page could have been parented there.
    EXPECT_EQ(tab.findChild<KV61RT::TKV61RT_LogPage*>(), nullptr);
    EXPECT_EQ(form.findChild<KV61RT::TKV61RT_LogPage*>(), nullptr);
    // The form must not keep a pointer to the failed page either, or later calls would reach a
    // destroyed object.
    EXPECT_EQ(form.LogPage(TModelLog::Fails), nullptr);
}

// The KV61G packages make the KV61G pages; one that cannot read its device goes as on the other platform.
TEST(ModelLogTables, KV61GPackagesMakeTheKV61GPages)
{
    KV61RTModels::TScopedTestModel model(KV61RTModels::FindModelTraits(u"kvgKV61G_JR6"));
    // No parent is passed, so the array alone owns the pages and frees them at the end of the
    // test.
    std::unique_ptr<KV61RT::TKV61RT_LogPage> pages[] = {
        std::make_unique<KV61RTModels::TModelG_LogFailsPage>(), std::make_unique<KV61RTModels::TModelG_LogEventsPage>(),
        std::make_unique<KV61RTModels::TModelG_LogLoadsPage>(), std::make_unique<KV61RTModels::TModelG_LogOscilPage>()};
    // The cast goes to the platform's own page class and gives null for an object of another type,
    // so it proves the base of each model page. The indexes follow the order of creation above.
    EXPECT_NE(qobject_cast<KV61G::TKV61G_LogFailsPage*>(pages[0].get()), nullptr);
    EXPECT_NE(qobject_cast<KV61G::TKV61G_LogEventsPage*>(pages[1].get()), nullptr);
    EXPECT_NE(qobject_cast<KV61G::TKV61G_LogLoadsPage*>(pages[2].get()), nullptr);
    EXPECT_NE(qobject_cast<KV61G::TKV61G_LogOscilPage*>(pages[3].get()), nullptr);

    TTestGForm form;
    TWinControl tab;
    // The same expectations as for the KV61RT form: the error reaches the caller, and neither a
    // child page nor a stored pointer remains.
    EXPECT_ANY_THROW(form.CreateAlarmLogFrame(&tab, {}));
    EXPECT_EQ(tab.findChild<KV61RT::TKV61RT_LogPage*>(), nullptr);
    EXPECT_EQ(form.findChild<KV61RT::TKV61RT_LogPage*>(), nullptr);
    EXPECT_EQ(form.LogPage(TModelLog::Fails), nullptr);
}
