/*
 * Checks how short masks expand into lists of names and how parent masks combine with child masks
 * into full names. Braces count or list values, angle brackets stand for bits whose names come
 * from a callback, and the first character of a mask can change how it is joined. The helpers turn
 * the string lists into QStringList so that whole results can be compared. The later tests cover
 * errors, grid positions and the limit on the number of names.
 */
#include "Exception.h"
#include "TStrings.h"
#include "uExpandStrings.h"

#include <gtest/gtest.h>

namespace ExpandStringsTest_impl {

QString BitName(const QString& /*Reg*/, int i)
{
    // A negative index asks for the highest bit and gets it as text, "7"; other indexes get a
    // name, so 2 gives "bit2".
    return i < 0 ? QStringLiteral("7") : QStringLiteral("bit%1").arg(i);
}

QStringList Parents(const QString& mask)
{
    TStringList list;
    // An entry left from before must vanish, which shows that the expansion clears the list first.
    list.Add(QStringLiteral("stale"));
    ExpandParentsToList(mask, &list, false);
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list[i];
    return out;
}

QStringList Children(const QString& parent, const QStringList& masks)
{
    TStringList src, dst;
    for (const QString& m : masks)
        src.Add(m);
    ExpandChildrenToList(parent, &src, &dst, BitName);
    QStringList out;
    for (int i = 0; i < dst.Count(); ++i)
        out << dst[i];
    return out;
}

} // namespace ExpandStringsTest_impl

TEST(ExpandStrings, ParentMasks)
{
    using namespace ExpandStringsTest_impl;
    struct Case
    {
        const char* mask;
        QStringList names;
    };
    // A lone number counts from 1, so {5} gives five names and {0} none. A comma lists single
    // values: {1,3} leaves out 2. A leading dot pads with zeros to the width of the largest
    // number, so {.12} starts at 01 while {.3-5} needs no padding.
    const Case cases[] = {
        {"GRP{4}", {"GRP1", "GRP2", "GRP3", "GRP4"}},
        {"GRP{.12}",
         {"GRP01", "GRP02", "GRP03", "GRP04", "GRP05", "GRP06", "GRP07", "GRP08", "GRP09", "GRP10", "GRP11",
          "GRP12"}},
        {"Ch{A|B|C}", {"ChA", "ChB", "ChC"}},
        {"K{2,5,7}", {"K2", "K5", "K7"}},
        {"{5}", {"1", "2", "3", "4", "5"}},
        {"{3-5}", {"3", "4", "5"}},
        {"{1,3}", {"1", "3"}},
        {"{0}", {}},
        {"{.3-5}", {"3", "4", "5"}},
        {"A<1>B{2}", {"A<1>B1", "A<1>B2"}}, // the {} group wins wherever it stands
        {"Plain", {"Plain"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parents(QString::fromUtf8(c.mask)), c.names) << c.mask; // the stale item is always gone
}

TEST(ExpandStrings, ChildMasksUnderAParent)
{
    using namespace ExpandStringsTest_impl;
    // Parent and child are joined by an underscore, and children keep the order of their masks.
    EXPECT_EQ(Children("GRP{1}", {"U{3}_Set", "Mode"}),
              QStringList({"GRP1_U1_Set", "GRP1_U2_Set", "GRP1_U3_Set", "GRP1_Mode"}));
    // A child that begins with a square bracket is joined to the parent without the underscore.
    EXPECT_EQ(Children("REG", {"[<0-2>]"}), QStringList({"REG[bit0]", "REG[bit1]", "REG[bit2]"}));
    // A single number in square brackets is one bit and is replaced by its name; it is not a
    // count.
    EXPECT_EQ(Children("GRP1", {"Flags[5]"}), QStringList({"GRP1_Flags[bit5]"}));
    // The exclamation mark inverts the bit list. The callback gives 7 as the highest bit, so
    // leaving 0 and 1 out of 0..7 yields bits 2 to 7.
    EXPECT_EQ(Children("GRP1", {"!Flags[]<0,1>"}),
              QStringList({"GRP1_Flags[]bit2", "GRP1_Flags[]bit3", "GRP1_Flags[]bit4", "GRP1_Flags[]bit5",
                           "GRP1_Flags[]bit6", "GRP1_Flags[]bit7"}));
    EXPECT_EQ(Children("GRP1", {"R<5>"}).size(), 6); // <5> is 0..5
    EXPECT_EQ(Children("GRP1", {"R<*>"}).size(), 8); // "*": the function names the range
    // A parent that begins with a dollar sign adds no prefix at all.
    EXPECT_EQ(Children("$Root", {"A", "B{2}"}), QStringList({"A", "B1", "B2"}));
    // A line that begins with a semicolon yields an empty child name but keeps its place, so the
    // children after it do not move up.
    EXPECT_EQ(Children("GRP{2}", {"A", ";B", "C"}),
              QStringList({"GRP1_A", "GRP1_", "GRP1_C", "GRP2_A", "GRP2_", "GRP2_C"}));
    // No child masks at all count as one empty child.
    EXPECT_EQ(Children("GRP1", {}), QStringList({"GRP1_"}));
}

TEST(ExpandStrings, ChildCountAndErrors)
{
    using namespace ExpandStringsTest_impl;
    TStringList lines;
    lines.Add("A");
    lines.Add(";B");
    lines.Add("C");
    TExpandStringRecGroup g;
    g.InitParentAndChildren("GRP1", &lines, BitName);
    EXPECT_EQ(g.GetActualChildCount(), 3);

    TStringList star;
    star.Add("U{*}");
    try {
        // The star is valid in angle brackets only. In braces it already fails here, when the
        // masks are read, not at decoding.
        g.InitParentAndChildren("GRP1", &star, BitName);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error in TStringRec.AddMask: Invalid usage * in: *"));
    }
    TStringList bits;
    bits.Add("R<3>");
    // Reading a bit mask without a callback succeeds; the error comes only when Decode needs a bit
    // name.
    g.InitParentAndChildren("GRP1", &bits, {});
    QStringList out;
    EXPECT_THROW(g.Decode(out), Exception); // a bit reference needs the function

    TStringRecGroup two;
    two.Init(QStringList({"A", "B"}), {}, {});
    int lo, hi;
    // A group built from the plain names A and B has no number range to give.
    EXPECT_THROW(two.GetRange(lo, hi), Exception);
    TStringRecGroup one;
    one.Init("K{2,5}");
    // The mask holds two values at indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(one.GetString(2), Exception); // beyond the index array
}

TEST(ExpandStrings, FirstRowAndColumnAndGridPositions)
{
    TStringList lines;
    lines.Add("A");
    lines.Add("B");
    TExpandStringRecGroup g;
    g.InitParentAndChildren("GRP{2}", &lines, {});
    QStringList calls;
    const auto record = [&](int a, int b, const QString& n) {
        calls << QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(n);
    };
    // Headings count from 1, with 0 marking the heading row or column. Decode below counts cells
    // from 0, so GRP2_B comes at 1,1 while its headings stand at 2 and 2.
    g.DecodeFirstRowAndColumn(record);
    EXPECT_EQ(calls, QStringList({"1,0,GRP1", "2,0,GRP2", "0,1,A", "0,2,B"}));
    calls.clear();
    g.Decode(record);
    EXPECT_EQ(calls, QStringList({"0,0,GRP1_A", "0,1,GRP1_B", "1,0,GRP2_A", "1,1,GRP2_B"}));
}

TEST(ExpandStrings, MasksFromADatabaseExpandToABoundedCount)
{
    using namespace ExpandStringsTest_impl;
    // The limit applies to the total. The third mask asks for 65537 names, one too many; the last
    // asks for 1 + 69996 = 69997.
    for (const char* mask : {"GRP{2000000000}", "GRP{0-2000000000}", "GRP{.1-65537}", "R{3,5-70000}"}) {
        try {
            Parents(QString::fromLatin1(mask));
            // Unlike FAIL, this records the failure and lets the loop go on to the remaining
            // masks.
            ADD_FAILURE() << mask << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Error in TStringRec.AddMask: more than 65536 names in: %1").arg(mask));
        }
    }
    EXPECT_THROW(Children("GRP1", {"R<70000>"}), Exception);
    // Exactly 65536 names are still allowed. The next check shows that the limit is on how many
    // names there are, not on how large a number is.
    EXPECT_EQ(Parents("GRP{65536}").size(), 65536);
    EXPECT_EQ(Parents("K{1,2000000000}"), QStringList({"K1", "K2000000000"}));
}
