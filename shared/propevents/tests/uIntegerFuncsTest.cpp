/*
 * Checks the helpers that turn delimited text into integer arrays and back, and those that edit
 * such arrays in place. The cases fix which bad arguments raise an exception and which are quietly
 * ignored, and that an array is unchanged after a refused edit.
 */
#include "uIntegerFuncs.h"
#include "Exception.h"

#include <gtest/gtest.h>

TEST(TIntegerFuncs, FromStringDefaultsDropsAndErrorFlags)
{
    EXPECT_EQ(TIntegerFuncs::FromString("1,x,3", ",", 0), QList<int>({1, 0, 3}));
    // With the largest int as default a bad item is dropped instead of replaced, so the items
    // after it move up.
    EXPECT_EQ(TIntegerFuncs::FromString("1,x,3", ",", 2147483647), QList<int>({1, 3}));
    EXPECT_EQ(TIntegerFuncs::FromString("$10", ",", 0), QList<int>({16}));
    EXPECT_EQ(TIntegerFuncs::FromString("7,,8", ",", 0), QList<int>({7, 0, 8}));
    // Each character of the delimiter text separates on its own: the semicolon splits 1 from 2 and
    // the space splits 2 from 3.
    EXPECT_EQ(TIntegerFuncs::FromString("1;2 3", "; ", 0), QList<int>({1, 2, 3}));
    EXPECT_EQ(TIntegerFuncs::FromString("", ",", 0), QList<int>());
    TBooleanArray errors;
    // The bad item keeps its slot in the result, so the flags and the values line up by index.
    const TIntegerDynArray values = TIntegerFuncs::FromString("1,x,3", ",", errors);
    EXPECT_EQ(values.size(), 3);
    EXPECT_EQ(errors, QList<bool>({false, true, false}));

    TIntegerDynArray fromText;
    TIntegerFuncs::Convert(fromText, QStringLiteral("4,,y"), -1);
    EXPECT_EQ(fromText, QList<int>({4, -1, -1}));
}

TEST(TIntegerFuncs, TextsWithHints)
{
    const TIntegerDynArray values{1, 2, 3};
    EXPECT_EQ(TIntegerFuncs::ToString(values, ","), "1,2,3");
    EXPECT_EQ(TIntegerFuncs::ToString(values, ",", 2), "1,2");
    EXPECT_EQ(TIntegerFuncs::ToStringEx(values, ",", 1, 0), "");
    const TStringDynArray hints{"", "n/a", ""};
    const TBooleanArray skips{false, true, false};
    // The -1 puts no limit on the count. Index 1 is marked in skips, so its hint "n/a" stands in
    // for the number.
    EXPECT_EQ(TIntegerFuncs::ToStringWithHints(values, ",", -1, hints, skips), "1,n/a,3");
    TStringDynArray texts;
    TIntegerFuncs::Convert(texts, values, hints, skips);
    EXPECT_EQ(texts, QStringList({"1", "n/a", "3"}));
    // Hint and skip arrays shorter than the values are refused.
    EXPECT_THROW(TIntegerFuncs::ToStringWithHints(values, ",", -1, hints, {false}), Exception);
    EXPECT_THROW(TIntegerFuncs::Convert(texts, values, {"x"}, skips), Exception);
}

TEST(TIntegerFuncs, ArrayEdits)
{
    TIntegerDynArray res{10, 20};
    TIntegerFuncs::AddArrays({1, 2}, res);
    EXPECT_EQ(res, QList<int>({11, 22}));
    TIntegerDynArray three{10, 20, 30};
    // Arrays of different length are not added at all, not even over their common part.
    TIntegerFuncs::AddArrays({1, 2}, three);
    EXPECT_EQ(three, QList<int>({10, 20, 30}));
    // A true flag leaves its element alone: 10+1 and 30+3 are added, 20 stays.
    TIntegerFuncs::AddArrays({1, 2, 3}, three, {false, true, false});
    EXPECT_EQ(three, QList<int>({11, 20, 33}));

    TIntegerDynArray a{1, 2};
    TIntegerFuncs::Insert(a, 7, 1);
    EXPECT_EQ(a, QList<int>({1, 7, 2}));
    TIntegerDynArray empty;
    // For an empty array the index is ignored; in a filled one an index beyond the end raises, as
    // the call with 4 shows.
    TIntegerFuncs::Insert(empty, 7, 5);
    EXPECT_EQ(empty, QList<int>({7}));
    EXPECT_THROW(TIntegerFuncs::Insert(a, 9, 4), Exception);
    EXPECT_EQ(a, QList<int>({1, 7, 2}));

    // Deleting more than follows the index keeps the values before it.
    TIntegerDynArray d{1, 2, 3, 4};
    TIntegerFuncs::Delete(d, 2, 5);
    EXPECT_EQ(d, QList<int>({1, 2}));
    // A negative index or a count of 0 does nothing and raises nothing.
    TIntegerFuncs::Delete(d, -1, 1);
    TIntegerFuncs::Delete(d, 0, 0);
    EXPECT_EQ(d, QList<int>({1, 2}));

    TIntegerDynArray target{0, 0, 0};
    // Here a count of -1 copies nothing, unlike in ToStringWithHints, where it takes all values.
    TIntegerFuncs::Copy(target, {5, 6}, 0, 1, -1);
    EXPECT_EQ(target, QList<int>({0, 0, 0}));
    TIntegerFuncs::Copy(target, {5, 6}, 0, 1, 2);
    EXPECT_EQ(target, QList<int>({0, 5, 6}));
    // Two values placed from index 2 would need an index 3, which a three-element array lacks.
    EXPECT_THROW(TIntegerFuncs::Copy(target, {5, 6}, 0, 2, 2), Exception);
    TIntegerFuncs::Numerate(target, 1, 2, 100);
    EXPECT_EQ(target, QList<int>({0, 100, 101}));
    // The range is checked before anything is written, so element 2 keeps its 101.
    EXPECT_THROW(TIntegerFuncs::Numerate(target, 2, 2, 0), Exception);
    EXPECT_EQ(target, QList<int>({0, 100, 101}));

    TIntegerDynArray shifted{1, 2, 3, 4};
    // The values 1 and 2 land on indexes 2 and 3, and their old places are not cleared.
    TIntegerFuncs::Shift(shifted, 0, 2);
    EXPECT_EQ(shifted, QList<int>({1, 2, 1, 2}));
}
