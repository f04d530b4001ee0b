/*
 * Feeds item descriptions to the parser and checks what it reports and exports. A description is a
 * list of lines with an [Item] section followed by [Selections]. The result code is 0 for a broken
 * structure, 1 for a sound description of another kind than the one wanted, and 2 for success. The
 * export calls read what the last accepted description left in the parser.
 */
#include "TStrings.h"
#include "uRegCommon.h"
#include "uRegIniList.h"

#include <gtest/gtest.h>

namespace RegIniListTest_impl {

QStringList BinItem(const QString& selection)
{
    return {"[Item]",       "ItemType=bin", "ItemCaption=Flags", "MultipleBits=False", "",
            "[Selections]", selection};
}

// Numbers the parameters from 0, so that "MinValue|1" as the first one becomes the line
// "0=MinValue|1".
QStringList NumItem(const QStringList& params)
{
    QStringList list = {"[Item]", "ItemType=num", "ItemCaption=Ток", "", "[Selections]"};
    for (int i = 0; i < params.size(); ++i)
        list << QString::number(i) + u'=' + params[i];
    return list;
}

// The list lives only for this call, so whatever a test reads afterwards comes from the parser's
// own state.
int Accept(TRegIniList& ini, const QStringList& lines, TTypeIdent wait, bool fast = false)
{
    TStringList list;
    list.AddStrings(lines);
    return fast ? ini.AcceptListFast(&list, wait) : ini.AcceptList(&list, wait);
}

} // namespace RegIniListTest_impl

using namespace RegIniListTest_impl;

TEST(RegIniList, StructureAndKind)
{
    TRegIniList ini;
    // The selections stand before the item here, and that is reported as a structure error
    // although the kind would match.
    EXPECT_EQ(Accept(ini, {"[Selections]", "0=a", "[Item]", "ItemType=lst"}, tiList), 0);
    EXPECT_EQ(TRegIniList::GetErrorMessage(0, tiList), "Bad param list structure");
    const QStringList num = NumItem({"MinValue|1"});
    EXPECT_EQ(Accept(ini, num, tiList), 1);
    EXPECT_EQ(TRegIniList::GetErrorMessage(1, tiList), "TypeIdent is not 'lst'");
    EXPECT_EQ(Accept(ini, num, tiNum), 2);
    EXPECT_TRUE(TRegIniList::NoError(2, tiNum));
}

TEST(RegIniList, OneBitItemBecomesAListWhenAListIsWanted)
{
    // In "5=Mode|Off;On" 5 is the bit index, Mode the caption, and the rest the two states. Bare
    // states both carry the value 0, while "0=Off;1=On" gives 0 and 1. Three states cannot fit one
    // bit, so the item stays a bin and the result is 1.
    const struct
    {
        QString selection;
        int result;
        QList<int> values;
    } cases[] = {
        {"5=Mode|Off;On", 2, {0, 0}},
        {"5=Mode|0=Off;1=On", 2, {0, 1}},
        {"5=Mode|Off;On;Auto", 1, {}},
    };
    for (const auto& c : cases) {
        TRegIniList ini;
        ASSERT_EQ(Accept(ini, BinItem(c.selection), tiList), c.result) << c.selection.toStdString();
        if (c.result != 2) {
            EXPECT_EQ(ini.TypeIdent(), tiBin);
            continue;
        }
        EXPECT_EQ(ini.BitIndex(), 5);
        EXPECT_EQ(ini.ItemCaption(), "Mode");
        TStringList captions;
        EXPECT_EQ(ini.ExportCaptions(&captions, true, false, false), 2);
        EXPECT_EQ(captions[0], "Off");
        EXPECT_EQ(captions[1], "On");
        EXPECT_EQ(captions.IntObjects(0), c.values[0]);
        EXPECT_EQ(captions.IntObjects(1), c.values[1]);
    }
}

TEST(RegIniList, NumberParameters)
{
    const QStringList full = {"DataType|float", "FUnit|А",   "MinValue|1.5", "MaxValue|2",
                              "Step|0.01",      "IntPart|2", "RealPart|2",   "Multiplier|10"};
    TRegIniList ini;
    ASSERT_EQ(Accept(ini, NumItem(full), tiNum), 2);
    TRegNumberParams p;
    ASSERT_TRUE(ini.ExportFloatParams(p));
    // The multiplier of 10 scales the limits, 1.5 to 15 and 2 to 20, but not the step. The step of
    // 0.01 gives the precision of 2.
    EXPECT_DOUBLE_EQ(p.MinVal, 15);
    EXPECT_DOUBLE_EQ(p.MaxVal, 20);
    EXPECT_DOUBLE_EQ(p.IncVal, 0.01);
    EXPECT_EQ(p.PrecVal, 2);
    EXPECT_EQ(p.DecimPart, 2);
    EXPECT_EQ(p.MeasUnit, "А");

    QStringList noInt = full;
    // With no integer part the precision drops to 0, even though the step is still 0.01.
    noInt[5] = "IntPart|0";
    Accept(ini, NumItem(noInt), tiNum);
    ASSERT_TRUE(ini.ExportFloatParams(p));
    EXPECT_EQ(p.PrecVal, 0);

    // A step of 0 has no logarithm: no decimals rather than a garbage precision.
    QStringList zeroStep = full;
    zeroStep[4] = "Step|0";
    Accept(ini, NumItem(zeroStep), tiNum);
    ASSERT_TRUE(ini.ExportFloatParams(p));
    EXPECT_EQ(p.PrecVal, 0);

    // Only the first five parameters are kept, so IntPart, RealPart and Multiplier are absent. The
    // export then returns false and must leave the caller's record as it was.
    Accept(ini, NumItem(full.mid(0, 5)), tiNum);
    TRegNumberParams untouched;
    untouched.MinVal = 42;
    EXPECT_FALSE(ini.ExportFloatParams(untouched));
    EXPECT_DOUBLE_EQ(untouched.MinVal, 42);
}

// Without MultipleBits only the first selection's bit is reported; with it, the bits of both lines
// are joined by a comma.
TEST(RegIniList, BitString)
{
    QStringList lines = {"[Item]", "ItemType=bin", "MultipleBits=False", "", "[Selections]", "1=A", "3=B"};
    TRegIniList ini;
    Accept(ini, lines, tiBin, true);
    EXPECT_EQ(ini.BitStr(), "1");
    lines[2] = "MultipleBits=True";
    Accept(ini, lines, tiBin, true);
    EXPECT_EQ(ini.BitStr(), "1,3");
}
