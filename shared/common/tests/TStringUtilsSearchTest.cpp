#include "SysUtils.h"
#include "TCompareUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"

#include "TestStrings.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

} // namespace

TEST(TCompareUtils, LineMatchingFunctions)
{
    struct Case
    {
        TLineCompareType type;
        bool ignoreCase;
        const char* str;
        const char* line;
        int expected;
    };
    for (const Case& c : {
             Case{lctSameStr, false, "Ток", "ток", 0}, Case{lctSameStr, true, "Ток", "ток", 1},
             Case{lctStartsWith, false, "Ab", "Abc", 1}, Case{lctStartsWith, false, "ab", "Abc", 0},
             Case{lctStartsWith, true, "ab", "Abc", 1}, Case{lctEndsWith, true, "BC", "abc", 1},
             Case{lctEndsWith, false, "BC", "abc", 0}, Case{lctContains, false, "b", "abcb", 2},
             Case{lctContains, true, "B", "abcb", 2},
             Case{lctContains, true, "Т", "ток", 0}, // folding covers A..Z only
         }) {
        TGetPosFunc f;
        TCompareUtils::AssignPosFunc(f, c.type, c.ignoreCase);
        ASSERT_TRUE(f);
        EXPECT_EQ(f(c.str, c.line), c.expected) << c.str << " / " << c.line;
    }
    TGetPosFunc none = TCompareUtils::IntCompareFunc(lctRegExp, {cmpIgnoreCase});
    EXPECT_FALSE(none);
    EXPECT_EQ(TCompareUtils::IntCompareFunc(lctSameStr, {cmpIgnoreCase, cmpWholeWords})("a", "A"), 1);

    EXPECT_LT(GetStringSortFunc(true)("a", "B"), 0);
    EXPECT_EQ(GetStringSortFunc(true)("Ток", "ТОК"), 0);
    EXPECT_NE(GetStringSortFunc(false)("Ток", "ТОК"), 0);
    EXPECT_EQ(GetStringPosFunc(true)("ОК", "ток", 1), 2);
    EXPECT_EQ(GetStringPosFunc(false)("ОК", "ток", 1), 0);
}

TEST(TStringUtilsSearch, Arrays)
{
    EXPECT_EQ(TStringUtils::IndexOfStrValue("key", {"Name", "KEY"}, true), 1);
    EXPECT_EQ(TStringUtils::IndexOfStrValue("key", {"Name", "KEY"}, false), -1);

    int pos = -1;
    EXPECT_EQ(TStringUtils::IndexOfStrValuePos("ab", {"xaby", "ab"}, &pos), 0);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(TStringUtils::IndexOfStrValuePos("zab", {"xaby", "ab"}, &pos, false, true), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(TStringUtils::IndexOfStrValuePos("q", {"xaby"}, &pos), -1);
    EXPECT_EQ(pos, 0);

    const std::array<QString, 6> grid{"a", "1", "b", "2", "c", "3"};
    EXPECT_EQ(TStringUtils::IndexOfStrValueP("C", grid, 6, true, 2), 4);
    EXPECT_EQ(TStringUtils::IndexOfStrValueP("3", grid, 6, false, 2), -1);
    EXPECT_EQ(TStringUtils::IndexOfStrValueP("c", grid, 100, false, 2), 4); // never past the array

    QString value = "old";
    EXPECT_EQ(TStringUtils::FindValueInArray({"key=", "key=1"}, "key", value), 1);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(TStringUtils::FindValueInArray({"key="}, "key", value), -1);
    EXPECT_TRUE(value.isEmpty());

    EXPECT_EQ(TStringUtils::IndexOfName({"a=1", " Mode = x "}, "MODE", &value), 1);
    EXPECT_EQ(value, "x");
    EXPECT_EQ(TStringUtils::GetStrValue({"a="}, "a", "def"), "");
    EXPECT_EQ(TStringUtils::GetStrValue({"a="}, "b", "def"), "def");
    EXPECT_EQ(TStringUtils::GetStrIndexes({"a", "b"}, {"B", "x"}, true), TIntegerDynArray({1, -1}));
    EXPECT_EQ(TStringUtils::IndexOfChar("abc", u'c'), 2);
    EXPECT_EQ(TStringUtils::IndexOfChar("", u'c'), -1);
}

TEST(TStringUtilsSearch, ListRanges)
{
    TStringList list;
    Fill(list, {"0", "1", "2", "3", "4"});
    QStringList seen;
    auto record = [&](const QString& s) {
        seen << s;
        return false;
    };
    struct Case
    {
        int first, last;
        QStringList visited;
    };
    for (const Case& c : {Case{0, -1, {"0", "1", "2", "3"}}, Case{0, INT_MAX, {"0", "1", "2", "3", "4"}},
                          Case{-2, INT_MAX, {"2", "3", "4"}}, Case{3, 99, {"3", "4"}}, Case{4, 2, {}}}) {
        seen.clear();
        EXPECT_EQ(TStringUtils::IndexInListByCompFunc(&list, c.first, c.last, record), -1);
        EXPECT_EQ(seen, c.visited) << c.first << ".." << c.last;
    }

    Fill(list, {"xyz", "   Abcdef", "Abc"});
    EXPECT_EQ(TStringUtils::IndexInListByParams(&list, 0, INT_MAX, "Abc", {lpTrimLeft}, lctStartsWith, {}),
              1);
    EXPECT_EQ(TStringUtils::IndexInListByParams(&list, 0, INT_MAX, "Abc", {}, lctStartsWith, {}), 2);
    EXPECT_EQ(TStringUtils::IndexInListByParams(&list, 0, INT_MAX, "Abcdef!", {lpTrimLeft, lpInverse},
                                                lctStartsWith, {}),
              1);
    EXPECT_EQ(TStringUtils::IndexInListByParams(&list, 0, INT_MAX, "a", {}, lctRegExp, {}), -1);

    TStringList wanted;
    Fill(wanted, {"ABC", "nope"});
    EXPECT_EQ(TStringUtils::IndexInListWithProc(&list, &wanted, {}, lctSameStr, {cmpIgnoreCase}), 1);
    EXPECT_EQ(wanted.IntObjects(0), 3);
    EXPECT_EQ(wanted.IntObjects(1), 0);

    Fill(list, {"a", "ccc", "bb", "ddd", ""});
    EXPECT_EQ(TStringUtils::IndexOfMaxLenStr(&list), 3);
    TStringList empty;
    EXPECT_EQ(TStringUtils::IndexOfMaxLenStr(&empty), 0);

    Fill(list, {"Speed=9600", "Port = COM1", "Bad=x"});
    EXPECT_EQ(TStringUtils::GetStrValue(&list, "port"), "COM1");
    EXPECT_EQ(TStringUtils::GetIntValue(&list, "SPEED", -1), 9600);
    EXPECT_EQ(TStringUtils::GetIntValue(&list, "Bad", -1), -1);
    int which = -2;
    EXPECT_EQ(TStringUtils::GetFirstIndexOf(&list, {"x", "bad=X"}, &which), 2);
    EXPECT_EQ(which, 1);
}

TEST(TStringUtilsSearch, BinarySearchAndSorting)
{
    TStringList list;
    Fill(list, {"a", "c"});
    int index = -1;
    EXPECT_FALSE(TStringUtils::QuickFindValue(index, &list, "b"));
    EXPECT_EQ(index, 1);
    Fill(list, {"a", "b", "c"});
    EXPECT_TRUE(TStringUtils::QuickFindValue(index, &list, "B"));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(TStringUtils::QuickFindValue(index, &list, "z"));
    EXPECT_EQ(index, 3);

    list.Clear();
    list.AddIntObject("three", 3);
    list.AddIntObject("minus", -1);
    list.AddIntObject("two", 2);
    list.AddIntObject("low", INT_MIN);
    list.AddIntObject("high", INT_MAX);
    TStringUtils::SortListByIntObjects(&list);
    EXPECT_EQ(list.ToStringList(), QStringList({"low", "minus", "two", "three", "high"}));

    int changes = 0;
    list.OnChange = [&](TStrings*) { ++changes; };
    Fill(list, {"d", "B", "a", "C", "a"});
    changes = 0;
    TStringUtils::CustomSortList(&list);
    EXPECT_EQ(changes, 1); // one update bracket
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LE(AnsiCompareStr(list[i - 1], list[i]), 0);
    list.OnChange = nullptr;

    // A comparison that answers nonsense must not take the sort outside the range.
    Fill(list, {"5", "1", "4", "2", "3"});
    TStringUtils::QuickSortList(&list, 1, 3, [](TStrings*, int, int) { return -1; });
    EXPECT_EQ(list[0], "5");
    EXPECT_EQ(list[4], "3");
}

TEST(TStringUtilsSearch, CommonPrefixes)
{
    TStringList list;
    Fill(list, {"Feeder1", "Feeder2"});
    EXPECT_EQ(TStringUtils::MostCommonCharCount(&list, 1), 6);
    EXPECT_TRUE(TStringUtils::IsCommonPart(&list, 0));
    EXPECT_FALSE(TStringUtils::IsCommonPart(&list, 8));
    Fill(list, {"x", "y"});
    EXPECT_EQ(TStringUtils::MostCommonCharCount(&list, 1), 0);
    EXPECT_TRUE(TStringUtils::IsCommonPart(&list, 0));
    Fill(list, {"ab"});
    EXPECT_EQ(TStringUtils::MostCommonCharCount(&list, 5), 5);
    EXPECT_FALSE(TStringUtils::IsCommonPart(&list, 0));
    Fill(list, {"a1", "a2", "a12", "b1"});
    EXPECT_EQ(TStringUtils::MostCommonItemCount(&list, "a", 0, "0123456789"), 3);

    QString common = "Stage_Block_Extra";
    EXPECT_EQ(TStringUtils::GetCommonPart(common, 15), 13);
    EXPECT_EQ(common, "Stage_Block");
    common = "Stage_Block_Extra";
    EXPECT_EQ(TStringUtils::GetCommonPart(common, 4), 4);
    EXPECT_EQ(common, "Stag");
}
