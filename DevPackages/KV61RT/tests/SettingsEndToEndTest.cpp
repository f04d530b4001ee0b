/*
 * Runs settings lines through a whole cluster: loading from a list, showing the result in a grid,
 * and saving it again. LoadFromList looks up each name and hands problems to its first callback;
 * an optional second one receives the old and new values. The grid and SaveToList read the same
 * cluster data, so they show what the load has just written. Hooks on the cluster can refuse names
 * or registers, and they stay in force until replaced, which makes the order of the steps in the
 * second test matter.
 */
#include "KV61RT/Lib/RegInfo.h"
#include "KV61RTTestLayout.h"
#include "TStrings.h"

#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// Holds one call of the problem callback. The texts are copies, but reg is a plain pointer to the
// layout's register, valid only while the layout lives and null when the name was not found.
struct SettingsReport
{
    TRegWithData* reg;
    QString key;
    int status;
    QString text;
};

// One column of the settings grid, top to bottom.
QStringList SettingsColumn(const TDirMaskRegWithData& set, int col)
{
    QStringList cells;
    // The column must exist in every row, as the index is not checked.
    for (const TPathMaskRegWithData* row : set.Items)
        cells.append(row->RegWithDataArray[size_t(col)]->ValueAsString());
    return cells;
}

TEST(KV61RTSettingsEndToEnd, LoadedSettingsFileAsTheGridShowsIt)
{
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        KV61RTDecimalScope scope(sep);
        auto dec = [sep](QString s) { return s.replace(u'.', sep); };
        KV61RTTestLayout layout;
        layout.FillEmulation();

        TStringList lines;
        // $1900 is 25 + 0/256, or 25.0, and $8007 below is the sign bit with 7, or -7. GRP3 does
        // not exist, so its line is the only one to be reported.
        lines.Add(QStringLiteral("ToAI_Ix_GRP2_Iset=$1900"));
        lines.Add(QStringLiteral("ToAI_Ix_GRP1_Mode[Block]=1"));
        lines.Add(QStringLiteral("ToAI_Ix_GRP3_Iset=$0100"));
        lines.Add(QStringLiteral("ToAI_Ix_GRP2_Shift=$8007"));
        std::vector<SettingsReport> values;
        QStringList compared;
        layout.Cluster->LoadFromList(
            lines,
            [&values](TRegWithData* r, const QString& k, int s, const QString& t) {
                values.push_back({r, k, s, t});
            },
            [&compared](TRegWithData*, const QString&, int s, const QString& t) {
                EXPECT_EQ(s, 0);
                compared.append(t);
            });

        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0].reg, nullptr);
        // For an unknown register the key is the whole line, while for a known one it is just the
        // name.
        EXPECT_EQ(values[0].key, QStringLiteral("ToAI_Ix_GRP3_Iset=$0100"));
        EXPECT_EQ(values[0].status, 1);
        // Each entry shows the value before the load as display text, then the new one exactly as
        // the line gave it.
        EXPECT_EQ(compared, (QStringList{dec("20.0<>$1900"), "Откл<>1", "5<>$8007"}));

        TDirMaskRegWithData grid;
        grid.DirMask.Mask = QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP?");
        grid.DirMask.AddReplaceInfoItem(QStringLiteral("?"), 1, 2, 1);
        grid.LoadItems(layout.Lib.get(), 0);
        // The Block bit of group 1 is now on, and the rest of this column still shows the
        // emulation values.
        EXPECT_EQ(SettingsColumn(grid, 0),
                  (QStringList{dec("12.5"), "300", "Вкл", "Вкл", "Вкл", "Зависимая", "-5"}));
        EXPECT_EQ(SettingsColumn(grid, 1),
                  (QStringList{dec("25.0"), "1000", "Откл", "Откл", "Вкл", "Крутая", "-7"}));

        TStringList saved;
        layout.Cluster->SaveToList(saved);
        ASSERT_GT(saved.Count(), 2);
        // The cluster name in brackets heads the list. Numbers follow as hex bytes, while a bit is
        // saved as plain 0 or 1.
        EXPECT_EQ(saved[0], QStringLiteral("[MapSetingsB_UST]"));
        EXPECT_EQ(saved[1], QStringLiteral("ToAI_Ix_GRP1_Iset=$0C80"));
        EXPECT_GE(saved.IndexOf(QStringLiteral("ToAI_Ix_GRP1_Mode[Block]=1")), 0);
    }
}

TEST(KV61RTSettingsEndToEnd, ListLoadingStatusesHooksAndFailures)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    TStringList lines;
    lines.Add(QStringLiteral("ToAI_StDataAI_KT_In=$00FF"));
    lines.Add(QStringLiteral("Nothing=$01"));
    lines.Add(QStringLiteral("ToAI_Ix_GRP1_Iset=150"));
    lines.Add(QStringLiteral("ToAI_Ix_GRP1_Tset="));
    lines.Add(QStringLiteral("CGroup=$02"));
    std::vector<SettingsReport> values;
    int notFoundCalls = 0;
    layout.Cluster->OnNotFoundRegName = [&notFoundCalls](QObject*, const QString&) { ++notFoundCalls; };
    // The hook receives the name with its cluster in front; 0 refuses the register and 1 admits
    // it.
    layout.Cluster->OnAllowRegName = [](const QString& name) {
        return name == QStringLiteral("MapSetingsB_UST\\CGroup") ? 0 : 1;
    };
    layout.Cluster->LoadFromList(lines,
                                 [&values](TRegWithData* r, const QString& k, int s, const QString& t) {
                                     values.push_back({r, k, s, t});
                                 });
    EXPECT_EQ(notFoundCalls, 1);
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_StDataAI_KT_In"))->Data(), KV61RTBytes("00FF"));
    // Out of range: reported and loaded clamped; empty: reported and left alone; refused: untouched.
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset"))->Data(), KV61RTBytes("6400"));
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Tset"))->Data(), KV61RTBytes("012C"));
    EXPECT_EQ(layout.Reg(QStringLiteral("CGroup"))->Data(), KV61RTBytes("01"));
    // The unknown name, the value out of range and the empty value are reported. The refused
    // CGroup is not, although it was skipped.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].status, 1);
    EXPECT_EQ(values[1].key, QStringLiteral("ToAI_Ix_GRP1_Iset"));
    EXPECT_EQ(values[1].status, 5);
    EXPECT_EQ(values[1].text, QStringLiteral("150"));
    EXPECT_EQ(values[2].status, 2);

    // A bit text that is no number loads the type's minimum and is reported with status 4.
    TStringList bad;
    bad.Add(QStringLiteral("ToAI_Ix_GRP1_Mode[En]=x"));
    values.clear();
    // Removes the name hook, so the loads that follow are no longer filtered.
    layout.Cluster->OnAllowRegName = {};
    layout.Cluster->LoadFromList(bad, [&values](TRegWithData* r, const QString& k, int s, const QString& t) {
        values.push_back({r, k, s, t});
    });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].status, 4);
    // The bit was on before, so false shows that the minimum was really written.
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Mode[En]"))->Value(), QVariant(false));

    // A description whose bit lies outside its byte stops the load with the line named.
    auto* broken = new TRegInfo(QStringLiteral("Broken[Far]"), 30, 1, 9);
    broken->fRegType = &layout.Types.tbMode;
    broken->fCaption.Init(QStringLiteral("Сломанный"), QString());
    layout.Structur->AddRegInfo(broken);
    layout.Cluster->AddRegInfo(broken);
    TStringList far;
    far.Add(QStringLiteral("Broken[Far]=1"));
    try {
        layout.Cluster->LoadFromList(far, {});
        FAIL() << "the load must stop";
    } catch (const TKV61RT_Exception& e) {
        // The message quotes the value and counts lines from 0.
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to handle '1' at line 0"));
    }

    // Saving asks the hook first, then the caller's filter.
    TStringList saved;
    layout.Cluster->SaveToList(saved, [](TRegWithData* r, int) {
        return r->RegInfo()->fPath.GetDir() == QStringLiteral("ToAI_Ix_GRP2") ? 1 : 0;
    });
    // The filter keeps a register by returning 1. One heading and the seven registers of group 2
    // make eight lines.
    EXPECT_EQ(saved.Count(), 8);
    layout.Cluster->OnAllowRegData = [](TRegWithData*, int) { return 0; };
    saved.Clear();
    layout.Cluster->SaveToList(saved, [](TRegWithData*, int) { return 1; });
    // The hook's 0 outweighs the filter's 1 for every register, and only the heading is left.
    EXPECT_EQ(saved.Count(), 1);
}

} // namespace
} // namespace KV61RT
