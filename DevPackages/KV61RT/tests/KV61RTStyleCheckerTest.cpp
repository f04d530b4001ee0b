/*
 * Loads a tab-indented rule text into the style checker and checks which rule a group of registers
 * selects and which column options come with it. The registers come from the test layout and are
 * wrapped as path-mask elements; the checker answers with a rule index, or -1, and fills a
 * TColumnInfo. The first test also sends the log to a temporary folder to count the messages about
 * a bad pattern.
 */
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/StyleChecker.h"
#include "KV61RTTestLayout.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Source elements whose first registers are the given paths of the test layout.
struct KV61RTStyleSource
{
    // Owns the elements that Items points to. Each one is allocated separately, so growth of the
    // vector doesn't move them.
    std::vector<std::unique_ptr<KV61RT::TPathMaskRegWithData>> Owned;
    std::vector<KV61RT::TPathMaskRegWithData*> Items;

    KV61RTStyleSource(const KV61RTTestLayout& Layout, std::initializer_list<const char*> Paths)
    {
        for (const char* p : Paths) {
            Owned.push_back(std::make_unique<KV61RT::TPathMaskRegWithData>());
            // The register still belongs to the layout, which must outlive this source.
            Owned.back()->RegWithDataArray.push_back(Layout.Reg(p));
            Items.push_back(Owned.back().get());
        }
    }
};

// Tab depth gives the meaning: cluster, pattern, option, and below ColTitles one title per line.
// KT_ stands under both clusters with different options, and "(broken" has an unclosed group.
const char* const cKV61RTRules =
    "MapSetingsB_UST\n"
    "\tGRP\\d_Iset\n"
    "\t\tCheckAll = 1\n\t\tIsVert = 1\n\t\tFixedRH = 40\n"
    "\t\tColTitles = Current|Time\n\t\tColWidths = 80|60\n"
    "\tKT_\n"
    "\t\tCheckAll = 0\n\t\tMultiLine = 1\n\t\tColTitles\n\t\t\tRatio of\n\t\t\tcurrent\n"
    "\t(broken\n"
    "\t\tCheckAll = 0\n"
    "Other\n"
    "\tKT_\n"
    "\t\tCheckAll = 0\n\t\tFixedRH = 7\n";

} // namespace

TEST(KV61RTStyleChecker, RulesPerClusterAndMatching)
{
    QTemporaryDir data;
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    // Set before the log file is chosen, so that Styles.log is created in the temporary folder and
    // is read back from there.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    SetLogFile("Styles.log", false, false);

    KV61RTTestLayout layout;
    KV61RT::TStyleChecker checker;
    checker.LoadFromStr(cKV61RTRules);
    // Counts clusters, not the four pattern lines.
    EXPECT_EQ(checker.Count(), 2);
    TColumnInfo info;

    // All sources must match a CheckAll rule.
    KV61RTStyleSource both(layout, {"ToAI_Ix_GRP1_Iset", "ToAI_Ix_GRP2_Iset"});
    EXPECT_EQ(checker.IndexOfColumnInfo({}, both.Items, info), 0);
    EXPECT_EQ(info.Titles, QStringList({"Current", "Time"}));
    EXPECT_EQ(info.ColWidths, QList<int>({80, 60}));
    EXPECT_TRUE(info.IsVert);
    EXPECT_EQ(info.FixedRH, 40);
    KV61RTStyleSource mixed(layout, {"ToAI_Ix_GRP1_Iset", "ToAI_Ix_GRP1_Tset"});
    // The second path ends in _Tset and fails GRP\d_Iset, and with CheckAll one miss is enough to
    // drop the rule.
    EXPECT_EQ(checker.IndexOfColumnInfo({}, mixed.Items, info), -1);

    // Without CheckAll only the first source counts; the shared pattern keeps the options read last.
    KV61RTStyleSource ratios(layout, {"ToAI_StDataAI_KT_In", "CGroup"});
    // CGroup doesn't contain KT_, yet the rule applies because the first source does.
    EXPECT_EQ(checker.IndexOfColumnInfo({}, ratios.Items, info), 1);
    EXPECT_EQ(info.FixedRH, 7);
    // MultiLine was set only in the first cluster's KT_ block, so the later block replaces the
    // options instead of merging with them.
    EXPECT_FALSE(info.MultiLine);
    EXPECT_EQ(checker.IndexOfColumnInfo("Other", ratios.Items, info), -1); // not in Other's own list
    EXPECT_EQ(checker.IndexOfColumnInfo("Nope", ratios.Items, info), -1);
    EXPECT_EQ(checker.IndexOfColumnInfo({}, {}, info), -1);

    // A pattern that is no expression never matches and is reported once.
    KV61RTStyleSource any(layout, {"CGroup"});
    // Index 2 is the broken pattern, tried here by its number.
    EXPECT_EQ(checker.IndexOfLayout(any.Items, {2}), -1);
    QFile log(TKVPaths::DataDir() + "Styles.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count("(broken"), 1) << text.toStdString();

    SetLogFile("", false, false);
    qputenv("XDG_DATA_HOME", oldXdg);
}

TEST(KV61RTStyleChecker, MultiLineTitlesAndOneCluster)
{
    KV61RTTestLayout layout;
    KV61RT::TStyleChecker checker;
    // With only this cluster loaded, the KT_ block of Other can't replace the options, so
    // MultiLine stays set.
    checker.LoadFromStr(cKV61RTRules, "MapSetingsB_UST");
    EXPECT_EQ(checker.Count(), 1);
    TColumnInfo info;
    KV61RTStyleSource ratios(layout, {"ToAI_StDataAI_KT_Un"});
    EXPECT_EQ(checker.IndexOfColumnInfo({}, ratios.Items, info), 1);
    EXPECT_TRUE(info.MultiLine);
    EXPECT_EQ(info.Titles, QStringList({"Ratio of", "current"}));
}
