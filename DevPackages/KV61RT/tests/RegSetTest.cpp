/*
 * Checks how a mask with placeholders expands into register paths and how a grid of registers is
 * built from it. Each expanded directory becomes a column and each register found below it a row,
 * so Items is indexed by row and then RegWithDataArray by column. Masks, name filters and the
 * cluster's feature collection have to be in place before LoadItems, which is where they take
 * effect. Captions and sizes can also be set by hand on a set that was never loaded.
 */
#include "KV61RT/Lib/RegInfo.h"
#include "KV61RTTestLayout.h"
#include "uRegFeatures.h"

#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// The row names of a register set (last level with bit name of the first column's register).
QStringList RegSetRowNames(const TDirMaskRegWithData& set)
{
    QStringList names;
    // A row is named after its first column alone, and it must have one, as front() on an empty
    // array is undefined.
    for (const TPathMaskRegWithData* row : set.Items)
        names.append(row->RegWithDataArray.front()->RegInfo()->fPath.RegWithBitName());
    return names;
}

QStringList RegSetColumnCaptions(const TDirMaskRegWithData& set)
{
    QStringList captions;
    for (const TDataCaption& c : set.Captions)
        captions.append(c.GetCaption());
    return captions;
}

// Both numbers are inclusive, so last = 2 gives the columns GRP1 and GRP2. The final 1 is the
// minimum number of digits, not a step.
void RegSetMask(TDirMaskRegWithData& set, int last)
{
    set.DirMask.Mask = QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP?");
    set.DirMask.AddReplaceInfoItem(QStringLiteral("?"), 1, qint16(last), 1);
}

TEST(KV61RTPathMask, ExpansionByNumbersAndItems)
{
    TPathMask mask;
    mask.Mask = QStringLiteral("MapSetingsB_UST\\UST_GRP#_ToAI");
    mask.AddReplaceInfoItem(QStringLiteral("#"), 1, 2, 1);
    mask.DoReplace();
    ASSERT_EQ(mask.FullClusterPathAr.size(), 2u);
    EXPECT_EQ(mask.FullClusterPathAr[0].FullPath(), QStringLiteral("MapSetingsB_UST\\UST_GRP1_ToAI"));
    EXPECT_EQ(mask.FullClusterPathAr[1].FullPath(), QStringLiteral("MapSetingsB_UST\\UST_GRP2_ToAI"));

    TPathMask items;
    items.Mask = QStringLiteral("C\\Ph#_N?");
    // A list of items takes the place of the number range, so # runs through A and B and the zeros
    // play no part.
    items.AddReplaceInfoItem(QStringLiteral("#"), 0, 0, 0, QStringLiteral("A,B"));
    // With a width of 2 the numbers are padded: 8 and 9 become 08 and 09.
    items.AddReplaceInfoItem(QStringLiteral("?"), 8, 9, 2);
    items.DoReplace();
    // Every item is combined with every number, 2 x 2 = 4 paths, and the final one takes the last
    // of both.
    ASSERT_EQ(items.FullClusterPathAr.size(), 4u);
    EXPECT_EQ(items.FullClusterPathAr[3].FullPath(), QStringLiteral("C\\PhB_N09"));

    // A placeholder that does not occur in the mask leaves no path at all, not the mask as it
    // stands.
    TPathMask missing;
    missing.Mask = QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP1");
    missing.AddReplaceInfoItem(QStringLiteral("#"), 1, 2, 1);
    missing.DoReplace();
    EXPECT_TRUE(missing.FullClusterPathAr.empty());
}

TEST(KV61RTRegSet, ColumnsRowsAndFilters)
{
    KV61RTTestLayout layout;
    struct Case
    {
        const char* excluded;
        const char* included;
        const char* bitMask;
        QStringList rows;
    };
    // Rows follow the order of the registers in the layout, and each named bit of Mode is a row of
    // its own, which makes seven.
    const QStringList all{"Iset", "Tset", "Mode[En]", "Mode[Trip]", "Mode[Block]", "Curve", "Shift"};
    const Case cases[] = {
        {"", "", "", all},
        {"Shift", "", "", {"Iset", "Tset", "Mode[En]", "Mode[Trip]", "Mode[Block]", "Curve"}},
        {"", "Iset|Tset", "", {"Iset", "Tset"}},
        {"", "", "#Block", {"Iset", "Tset", "Mode[En]", "Mode[Trip]", "Curve", "Shift"}},
        {"Shift", "Iset", "", all}, // both lists set: neither applies
    };
    for (const Case& c : cases) {
        // A fresh set for each case keeps the filters of one from acting on the next. They are
        // assigned before LoadItems because loading applies them.
        TDirMaskRegWithData set;
        RegSetMask(set, 2);
        set.ExcludedNames = QString::fromUtf8(c.excluded);
        set.IncludedNames = QString::fromUtf8(c.included);
        set.BitMaskComp = QString::fromUtf8(c.bitMask);
        set.LoadItems(layout.Lib.get(), 0);
        EXPECT_EQ(RegSetColumnCaptions(set), (QStringList{"Группа 1", "Группа 2"}));
        EXPECT_EQ(RegSetRowNames(set), c.rows) << c.excluded << c.included << c.bitMask;
    }
    TDirMaskRegWithData set;
    RegSetMask(set, 2);
    set.LoadItems(layout.Lib.get(), 0);
    ASSERT_EQ(set.RowCount(), 7);
    // Row 2 is Mode[En] and column 1 the second group, so the register must come from GRP2.
    EXPECT_EQ(set.Items[2]->RegWithDataArray[1]->RegInfo()->FullPath(),
              QStringLiteral("ToAI_Ix_GRP2_Mode[En]"));
}

TEST(KV61RTRegSet, FeaturesCaptionsAndMissingRegisters)
{
    KV61RTTestLayout layout;
    // Only registers of group 1 are altered here, yet the affected rows disappear for both
    // columns.
    layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Shift"))->RegInfo()->fCaption.fMask = QStringLiteral("Смещение*");
    layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset"))->RegInfo()->fCaption.fMask = QStringLiteral("Ток*");
    // Curve has no entry in the features below, just like Tset, which stays; the empty caption
    // alone is what takes its row out.
    layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Curve"))->RegInfo()->fCaption.fMask.clear();
    TClusterFeatureGroup features;
    // Depth is given by tabs: the cluster, a group inside it, then the registers with their
    // features. The callback turns the cluster name into the object that the collection is later
    // looked up by.
    features.ImportFromStr(
        QStringLiteral("MapSetingsB_UST\n\t0|*\n\t\tShift=Visible|0\n\t\tIset=Visible|1\n"),
        [&layout](const QString& name) -> QObject* { return layout.Lib->GetCluster(name); });
    layout.Cluster->RegFeatColn = features.GetFeatureCollection(layout.Cluster, false);
    ASSERT_NE(layout.Cluster->RegFeatColn, nullptr);

    TDirMaskRegWithData set;
    RegSetMask(set, 2);
    set.LoadItems(layout.Lib.get(), 0);
    // Shift is hidden by Visible|0, and Curve falls out for its empty caption. Iset, marked
    // Visible|1, and registers without an entry remain.
    EXPECT_EQ(RegSetRowNames(set), (QStringList{"Iset", "Tset", "Mode[En]", "Mode[Trip]", "Mode[Block]"}));
    // The asterisk at the end of the mask is not part of the caption shown.
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset"))->RegInfo()->fCaption.GetCaption(),
              QStringLiteral("Ток"));

    // The mask has no "?", so it expands to nothing, and the load ends with an empty set instead
    // of an error.
    TDirMaskRegWithData none;
    none.DirMask.Mask = QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP1");
    none.DirMask.AddReplaceInfoItem(QStringLiteral("?"), 1, 2, 1);
    none.LoadItems(layout.Lib.get(), 0);
    EXPECT_EQ(none.ColCount(), 0);
    EXPECT_EQ(none.RowCount(), 0);

    // A third group does not exist: three columns, and every row fails to load.
    TDirMaskRegWithData three;
    RegSetMask(three, 3);
    three.LoadItems(layout.Lib.get(), 0);
    EXPECT_EQ(three.ColCount(), 3);
    EXPECT_EQ(three.RowCount(), 0);

    // A single row loaded directly raises and names the path it could not find, whereas the set
    // above drops such rows silently.
    TPathMaskRegWithData row;
    row.PathMask.Mask = QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP?_Tset");
    row.PathMask.AddReplaceInfoItem(QStringLiteral("?"), 1, 3, 1);
    try {
        row.LoadItems(layout.Lib.get());
        FAIL();
    } catch (const TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Can't load reg with data: MapSetingsB_UST\\ToAI_Ix_GRP3_Tset"));
    }
}

TEST(KV61RTRegSet, SizeCaptionsAndCustomCaptions)
{
    TDirMaskRegWithData set;
    // Columns come first and rows second: three registers in each of two rows.
    set.SetSize(3, 2);
    ASSERT_EQ(set.RowCount(), 2);
    EXPECT_EQ(set.Items[1]->RegWithDataArray.size(), 3u);
    // In SetRegCaption index 0 addresses the header, so columns and rows count from 1: (2, 0) is
    // Captions[1] and (0, 2) is Titles[1]. With three columns, 4 is out of range.
    set.SetRegCaption(2, 0, QStringLiteral("B"));
    set.SetRegCaption(0, 2, QStringLiteral("Row 2"));
    EXPECT_EQ(set.Captions[1].GetCaption(), QStringLiteral("B"));
    EXPECT_EQ(set.Titles[1], QStringLiteral("Row 2"));
    EXPECT_THROW(set.SetRegCaption(4, 0, QStringLiteral("D")), TKV61RT_Exception);
    EXPECT_THROW(set.SetRegData(3, 0, nullptr), Exception);
    // Each item gives one caption, its letter in lower case right behind "Ток"; the second word of
    // the title is gone.
    set.FillCustomCaps(QStringLiteral("Ток фазы"), QStringLiteral("X_phs?"), QStringLiteral("A,B,C"));
    // Adjacent literals join into one string, so this list has three entries, not six.
    EXPECT_EQ(set.CustomCaps, (QStringList{"Ток"
                                           "a",
                                           "Ток"
                                           "b",
                                           "Ток"
                                           "c"}));
}

} // namespace
} // namespace KV61RT
