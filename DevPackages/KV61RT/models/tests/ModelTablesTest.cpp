// The tree tables of the ten models: row counts per tree name and group, the rows other code depends
// on, how a table is chosen by root cluster, and the captions of tree names.

#include "ModelProcs.h"
#include "ModelTestTraits.h"
#include "ModelTraits.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"

#include <gtest/gtest.h>

#include <QStringList>

using KV61RT::TTreeInfoRecArray;
using KV61RTModels::FindModelTraits;
using KV61RTModels::TModelTraits;

namespace {

const TModelTraits& Model(const char* Package)
{
    const TModelTraits* m = FindModelTraits(QString::fromLatin1(Package));
    EXPECT_NE(m, nullptr) << Package;
    return *m;
}

// The table of a tree name as the window asks for it: settings and user names under their roots.
TTreeInfoRecArray ModelTable(const TModelTraits& M, const QString& Tree)
{
    static const QStringList userTrees = {QStringLiteral("UserInfo"), QStringLiteral("UserNames"),
                                          QStringLiteral("UserWorkNames")};
    static const QStringList measTrees = {QStringLiteral("Meas"), QStringLiteral("MeasCalc")};
    TTreeInfoRecArray arr;
    const QString root = userTrees.contains(Tree)   ? QStringLiteral("MapSetingsB_UserInfo")
                         : measTrees.contains(Tree) ? QStringLiteral("MapRamAIRx_vrIOAI_RX")
                                                    : QStringLiteral("MapSetingsB_UST");
    KV61RTModels::InitTreeInfoRecArrayFull(M, arr, Tree, root);
    return arr;
}

const char* const cGroupA[] = {"kvgKV61G_JR6"};
const char* const cGroupB[] = {"kvgKV61RT_JR6_N4", "kvgKV61RT_RK6_N4", "kvgKV61RT_E6_N4", "kvgKV61G_RK6",
                               "kvgKV61G_RK6_TZO"};
const char* const cGroupC[] = {"kvgKV61RT_U6_N5", "kvgKV61RT_Y6_N4", "kvgKV61RT_U6_N4", "kvgKV61G_Y6"};

} // namespace

TEST(ModelTables, RowCountsPerTreeAndGroup)
{
    struct TCount
    {
        const char* Tree;
        int A, B, C;
    };
    const TCount counts[] = {
        {"Settings", 22, 18, 5}, {"Config", 4, 4, 4},       {"SetGroup", 2, 2, 2},   {"CfgRoot", 1, 1, 1},
        {"ConfigDI", 6, 6, 6},   {"ConfigKL", 12, 11, 10},  {"ConfigVD", 16, 16, 11}, {"ControlHV", 8, 6, 0},
        {"Oscil", 8, 8, 7},      {"EventLog", 8, 8, 7},     {"AlarmLog", 2, 2, 2},   {"UserWorkNames", 20, 17, 7},
        {"Meas", 7, 8, 5},       {"MeasCalc", 9, 0, 0},     {"UserNames", 2, 2, 2},  {"UserInfo", 2, 2, 2},
    };
    int packages = 0;
    for (const TCount& c : counts) {
        const QString tree = QString::fromLatin1(c.Tree);
        for (const char* p : cGroupA) EXPECT_EQ(ModelTable(Model(p), tree).size(), c.A) << p << " " << c.Tree;
        for (const char* p : cGroupB) EXPECT_EQ(ModelTable(Model(p), tree).size(), c.B) << p << " " << c.Tree;
        for (const char* p : cGroupC) EXPECT_EQ(ModelTable(Model(p), tree).size(), c.C) << p << " " << c.Tree;
    }
    for (auto m = KV61RTModels::ModelTraitsBegin(); m != KV61RTModels::ModelTraitsEnd(); ++m) ++packages;
    EXPECT_EQ(packages, 10);
}

TEST(ModelTables, RowsOtherCodeReadsByPosition)
{
    const TTreeInfoRecArray a = ModelTable(Model("kvgKV61G_JR6"), QStringLiteral("Settings"));
    ASSERT_GE(a.size(), 3);
    EXPECT_EQ(a[0].AMask, QStringLiteral("OZ"));
    EXPECT_EQ(a[0].ACaption, QStringLiteral("О3"));
    EXPECT_EQ(a[0].ADesc, a[0].ACaption);
    EXPECT_EQ(a[0].MinValue, 1);
    EXPECT_EQ(a[0].MaxValue, 7);
    EXPECT_EQ(a[0].Digits, 1);
    EXPECT_EQ(a[1].ADirCaption, QStringLiteral("Таймер-ОЗ"));
    // A node without a range has none.
    EXPECT_EQ(a[2].MinValue, 0);
    EXPECT_EQ(a[2].MaxValue, 0);
    EXPECT_EQ(a[2].Digits, 0);

    const TTreeInfoRecArray b = ModelTable(Model("kvgKV61RT_JR6_N4"), QStringLiteral("Settings"));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b[0].AMask + u'|' + b[0].ACaption, QStringLiteral("MTZ|MT3"));
    EXPECT_EQ(b[0].MaxValue, 8);
    const TTreeInfoRecArray c = ModelTable(Model("kvgKV61G_Y6"), QStringLiteral("Settings"));
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c[0].AMask + u'|' + c[0].ACaption, QStringLiteral("ZN|ЗН"));
    EXPECT_EQ(c[0].MaxValue, 8);

    const TTreeInfoRecArray kl = ModelTable(Model("kvgKV61G_JR6"), QStringLiteral("ConfigKL"));
    ASSERT_GE(kl.size(), 9);
    EXPECT_EQ(kl[8].Included, QStringLiteral("BatteryLow|WorkMem"));
    EXPECT_EQ(kl[8].AName, QStringLiteral("KL_ON_Others"));
    EXPECT_EQ(kl[8].ADirCaption, QStringLiteral("     KL%d     "));

    const TTreeInfoRecArray osc = ModelTable(Model("kvgKV61G_JR6"), QStringLiteral("Oscil"));
    ASSERT_FALSE(osc.isEmpty());
    EXPECT_EQ(osc.last().ARoot, QStringLiteral("."));
    EXPECT_EQ(osc.last().ALast, QStringLiteral("OSC|#KVT"));
    EXPECT_EQ(osc.last().Excluded, QStringLiteral("KVT|DIforACHRCH|NextMenuInput"));

    const TTreeInfoRecArray names = ModelTable(Model("kvgKV61RT_U6_N4"), QStringLiteral("UserNames"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].AMask, QStringLiteral("KL"));
    EXPECT_EQ(names[1].AMask, QStringLiteral("DI"));
    EXPECT_EQ(names[1].MaxValue, 40);
    EXPECT_EQ(names[1].PathCount, 0);
    const TTreeInfoRecArray info = ModelTable(Model("kvgKV61RT_U6_N4"), QStringLiteral("UserInfo"));
    ASSERT_EQ(info.size(), 2);
    EXPECT_EQ(info[0].ACaption, QStringLiteral("Назв. станции"));
    EXPECT_EQ(info[1].MaxValue, 0);
}

TEST(ModelTables, LastMeasRowLeavesOutZeroSequenceExceptInOneModel)
{
    const struct
    {
        const char* Package;
        const char* Excluded;
    } cases[] = {{"kvgKV61G_JR6", "a3Iom3Uom"},   {"kvgKV61RT_JR6_N4", "a3Iom3Uom"}, {"kvgKV61RT_RK6_N4", ""},
                 {"kvgKV61G_RK6_TZO", "a3Iom3Uom"}, {"kvgKV61G_Y6", ""}};
    for (const auto& c : cases) {
        const TTreeInfoRecArray meas = ModelTable(Model(c.Package), QStringLiteral("Meas"));
        ASSERT_FALSE(meas.isEmpty()) << c.Package;
        EXPECT_EQ(meas.last().AMask, QStringLiteral("$MeasData")) << c.Package;
        EXPECT_EQ(meas.last().Excluded, QString::fromLatin1(c.Excluded)) << c.Package;
    }
}

TEST(ModelTables, RootClusterChoosesTheTableAndUnknownNamesClearOrKeep)
{
    const TModelTraits& m = Model("kvgKV61G_JR6");
    TTreeInfoRecArray keep;
    KV61RT::AddTreeInfoConfigCustomChild(keep, QStringLiteral("X|Caller"), 0);

    TTreeInfoRecArray arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("Settings"), QStringLiteral("MapLogs"));
    EXPECT_EQ(arr.size(), 1) << "other roots leave the table as it was";

    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("settings"), QStringLiteral("MapSetingsB_UST"));
    EXPECT_TRUE(arr.isEmpty()) << "names are compared with case; settings tables start empty";

    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("Nothing"), QStringLiteral("MapSetingsB_UserInfo"));
    EXPECT_TRUE(arr.isEmpty());

    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("Nothing"), QStringLiteral("MapRamAIRx_vrIOAI_RX"));
    EXPECT_EQ(arr.size(), 1) << "measurement tables append";

    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("Meas"), QStringLiteral("MapRamAIRx_vrIOAI_RX"));
    EXPECT_EQ(arr.size(), 1 + 7);
    EXPECT_EQ(arr[0].AMask, QStringLiteral("X"));

    TTreeInfoRecArray sys;
    KV61RT::InitTreeInfoSysRootArray(sys);
    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("DevInfo"), QStringLiteral("MapSInfo_ERInfo"));
    EXPECT_EQ(arr.size(), 1 + sys.size());
    arr = keep;
    KV61RTModels::InitTreeInfoRecArrayFull(m, arr, QStringLiteral("Other"), QStringLiteral("MapSInfo_ERInfo"));
    EXPECT_EQ(arr.size(), 1);
}

TEST(ModelTables, CaptionsPassTheLanguageHookAndFollowTheRoot)
{
    KV61RT::SetPropLangFunc([](const QString&, const QString& Key) {
        return Key == u"Уставки" ? QStringLiteral("Settings") : Key == u"MT3" ? QStringLiteral("OC") : Key;
    });
    const QString settings = KV61RTModels::GetNodeCaptionFull(QStringLiteral("Settings"), QStringLiteral("MapSetingsB_UST"));
    const TTreeInfoRecArray b = ModelTable(Model("kvgKV61G_RK6"), QStringLiteral("Settings"));
    KV61RT::SetPropLangFunc(nullptr);
    EXPECT_EQ(settings, QStringLiteral("Settings"));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b[0].ACaption, QStringLiteral("OC"));

    EXPECT_EQ(KV61RTModels::GetNodeCaptionFull(QStringLiteral("Settings"), QStringLiteral("MapSetingsB_UST")),
              QStringLiteral("Уставки"));
    EXPECT_EQ(KV61RTModels::GetNodeCaptionFull(QStringLiteral("UserNames"), QStringLiteral("MapSetingsB_UserInfo")),
              QStringLiteral("Польз. имена"));
    EXPECT_EQ(KV61RTModels::GetNodeCaptionFull(QStringLiteral("Meas"), QStringLiteral("MapRamAIRx_vrIOAI_RX")),
              QStringLiteral("Измерения"));
    EXPECT_EQ(KV61RTModels::GetNodeCaptionFull(QStringLiteral("FLData"), QStringLiteral("MapLogs")), QString());
}
