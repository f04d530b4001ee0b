/*
 * Checks how query lists find and change values by key, by path and by index. A key's value is the
 * first line of its child list, and most tests build a small tree from tab-indented text or with
 * the setters, then read it back or compare its Dump. The cases also fix what a miss does: the
 * caller's default comes back, and the tree grows only where creation was asked for.
 */
#include "QueryListSupport.h"

#include <Exception.h>
#include <SysUtils.h>

#include <cmath>
#include <gtest/gtest.h>

TEST(QueryListLookup, ValueByKeyAndCreateIfNil)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"Speed", "\t9600"}), false);
    EXPECT_EQ(list.GetValueByKey(QStringLiteral("Speed"), QStringLiteral("x")), QStringLiteral("9600"));
    EXPECT_EQ(list.GetIntValueByKey(QStringLiteral("Speed"), 0), 9600);
    EXPECT_EQ(list.GetValueByKey(QStringLiteral("Parity"), QStringLiteral("x")), QStringLiteral("x"));
    // A miss returns the default and adds nothing while CreateIfNil is off.
    EXPECT_EQ(list.Count(), 1);

    list.SetCreateIfNil(true);
    // With CreateIfNil on, the default is still what comes back, but the key is added with an
    // empty child list. The default itself is not stored, hence the count of 0 below.
    EXPECT_EQ(list.GetValueByKey(QStringLiteral("Parity"), QStringLiteral("x")), QStringLiteral("x"));
    ASSERT_EQ(list.Count(), 2);
    TQueryList* added = list.GetItemList(QStringLiteral("Parity"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Count(), 0);
}

TEST(QueryListLookup, TypedValues)
{
    struct IntCase
    {
        const char* value;
        int expected;
    };
    // "$" marks hexadecimal. $FFFFFFFF fills 32 bits and reads as -1, while $100000000 needs a
    // 33rd bit and gives the default 99, as do a fraction and an empty value.
    for (const IntCase& c : {IntCase{"$1F", 31}, IntCase{"$FFFFFFFF", -1}, IntCase{"-7", -7},
                             IntCase{"$100000000", 99}, IntCase{"1.5", 99}, IntCase{"", 99}}) {
        TQueryList list;
        list.SetValueByKey(QStringLiteral("k"), QString::fromLatin1(c.value));
        EXPECT_EQ(list.GetIntValueByKey(QStringLiteral("k"), 99), c.expected) << c.value;
    }

    struct FloatCase
    {
        const char* value;
        double expected;
    };
    // Either a comma or a dot may be the decimal separator, but just one of them once: "2,5" is
    // 2.5, while "2,5,1" gives the default 7. "inf" is not taken as a number either.
    for (const FloatCase& c :
         {FloatCase{"2,5", 2.5}, FloatCase{"2.5", 2.5}, FloatCase{"-1e3", -1000}, FloatCase{"2,5,1", 7},
          FloatCase{"2.5.1", 7}, FloatCase{"", 7}, FloatCase{"inf", 7}}) {
        TQueryList list;
        list.SetValueByKey(QStringLiteral("k"), QString::fromLatin1(c.value));
        EXPECT_DOUBLE_EQ(list.GetFloatValueByKey(QStringLiteral("k"), 7), c.expected) << c.value;
    }

    // FormatSettings is global, so it is put back after the loop; otherwise later tests would run
    // with a dot as the separator.
    const TFormatSettings saved = FormatSettings;
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        FormatSettings.DecimalSeparator = separator;
        TQueryList list;
        for (double v : {1234.5678, 1.0 / 3, -2.5e-7}) {
            list.SetFloatValueByKey(QStringLiteral("f"), v);
            // The tolerance scales with the value, about 1.2e-11 for 1234.5678, because the number
            // passes through text and need not come back bit for bit.
            EXPECT_NEAR(list.GetFloatValueByKey(QStringLiteral("f"), 0), v, std::abs(v) * 1e-14)
                << int(separator.unicode());
        }
    }
    FormatSettings = saved;

    struct EnabledCase
    {
        const char* value;
        bool enabled;
    };
    // The value is compared as text, not as a number: "0" disables the key, but "00" and an empty
    // value leave it enabled. A missing key counts as enabled too.
    for (const EnabledCase& c : {EnabledCase{"0", false}, EnabledCase{"00", true}, EnabledCase{"", true}}) {
        TQueryList list;
        list.SetValueByKey(QStringLiteral("k"), QString::fromLatin1(c.value));
        EXPECT_EQ(list.IsKeyEnabled(QStringLiteral("k")), c.enabled) << c.value;
    }
    TQueryList empty;
    EXPECT_TRUE(empty.IsKeyEnabled(QStringLiteral("missing")));
}

TEST(QueryListLookup, SetValueByKeyReplacesTheFirstLine)
{
    TQueryList plain;
    plain.ImportFromStrWithTabs(Lines({"k", "\ta", "\tb"}), false);
    // In a plain list just the first line changes, so {a,b} becomes {c,b}.
    plain.SetValueByKey(QStringLiteral("k"), QStringLiteral("c"));
    EXPECT_EQ(Dump(&plain), QStringLiteral("k{c,b}"));

    TQuerySortedList sorted;
    TStrings* child = sorted.FindItemStrings(QStringLiteral("k"), true, qlNewQueryList);
    child->Add(QStringLiteral("a"));
    child->Add(QStringLiteral("b"));
    // In the sorted list the new value takes the place of all the child's lines, so {a,b} becomes
    // {c}.
    sorted.SetValueByKey(QStringLiteral("k"), QStringLiteral("c"));
    EXPECT_EQ(Dump(&sorted), QStringLiteral("k{c}"));

    // The quotes are stored as given; DequoteValueByKey drops the outer pair and turns the doubled
    // quote into one.
    plain.SetValueByKey(QStringLiteral("q"), QStringLiteral("'it''s'"));
    EXPECT_EQ(plain.DequoteValueByKey(QStringLiteral("q"), QString()), QStringLiteral("it's"));
}

TEST(QueryListLookup, Paths)
{
    TQueryGroupList group;
    // Blanks around each part are trimmed, so the keys made are "A", "B" and "C". Later searches
    // pass false and must reach this same child, not an equal copy.
    TStrings* c = group.FindItemsByPath(QStringLiteral(" A | B | C "), u'|', true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Dump(&group), QStringLiteral("A{B{C}}"));
    EXPECT_EQ(group.FindItemsByPath(QStringLiteral("A|B|C"), u'|', false), c);
    EXPECT_EQ(group.FindItemsByPath(QStringLiteral("A|B|C|"), u'|', false), c);
    // An empty path means the list itself, yet an empty array gives nullptr below, even with
    // creation on.
    EXPECT_EQ(group.FindItemsByPath(QString(), u'|', false), &group);
    EXPECT_EQ(group.FindItemsByPath(QStringLiteral("A|X"), u'|', false), nullptr);
    EXPECT_EQ(group.FindItemsByStrArray({}, true), nullptr);
    EXPECT_EQ(group.FindItemsByStrArray({"A", "B", "C"}, false), c);
    EXPECT_EQ(group.FindItemsByArray({QVariant(QStringLiteral("A")), QVariant(QStringLiteral("B"))}, false),
              group.FindItemsByPath(QStringLiteral("A.B"), u'.', false));
    EXPECT_EQ(static_cast<TQueryList*>(c)->PathFromRoot(u'|'), QStringLiteral("A|B|C"));
    EXPECT_EQ(group.GetItemList(QStringLiteral("A"))->GetItemList(QStringLiteral("B"))->PathFromRoot(u'|'),
              QStringLiteral("A|B"));
    // Each key is the first at its level, so the path by index is three zeros.
    EXPECT_EQ(static_cast<TQueryList*>(c)->IndexPathFromRoot(u'.'), QStringLiteral("0.0.0"));

    TQueryList plain;
    // A plain TQueryList does not build the path even when asked to, and the two setters below
    // leave it empty without raising an error.
    EXPECT_EQ(plain.FindItemsByPath(QStringLiteral("A|B"), u'|', true), nullptr);
    plain.SetValueByPath(QStringLiteral("A|B"), QStringLiteral("v"));
    plain.SetIntValueByPath(QStringLiteral("A|B"), 5);
    EXPECT_EQ(plain.Count(), 0);
}

TEST(QueryListLookup, ValueByPathRoundTrip)
{
    TQueryGroupList group;
    group.SetValueByPath(QStringLiteral("Port|Speed"), QStringLiteral("9600"));
    EXPECT_EQ(group.GetValueByPath(QStringLiteral("Port|Speed"), QString()), QStringLiteral("9600"));
    group.SetIntValueByPath(QStringLiteral("Port|Speed"), 19200);
    EXPECT_EQ(group.GetIntValueByPath(QStringLiteral("Port|Speed"), 0), 19200);
    EXPECT_EQ(Dump(&group), QStringLiteral("Port{Speed{19200}}"));
    // A read that misses returns the default and leaves no Parity key behind, as the unchanged
    // dump shows.
    EXPECT_EQ(group.GetValueByPath(QStringLiteral("Port|Parity"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(Dump(&group), QStringLiteral("Port{Speed{19200}}"));
}

TEST(QueryListLookup, PropNameAndValueFollowsOneLineChains)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"Font", "\tStyle", "\t\tbold", "Size", "\t8", "\t9"}), false);
    QString name, value;
    // The keys are joined with dots while each level has one line, and the last line is the value.
    // Size has two lines, so it is refused; index 2 is past the end.
    EXPECT_TRUE(GetPropNameAndValue(&list, 0, name, value));
    EXPECT_EQ(name, QStringLiteral("Font.Style"));
    EXPECT_EQ(value, QStringLiteral("bold"));
    EXPECT_FALSE(GetPropNameAndValue(&list, 1, name, value));
    EXPECT_FALSE(GetPropNameAndValue(&list, 2, name, value));
}

TEST(QueryListLookup, IndexAccessAndLevelEdits)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"b", "\t\"2\"", "a", "\t1", "c"}), false);
    QString key, value;
    EXPECT_TRUE(list.GetKeyAndValue(2, QStringLiteral("-"), key, value));
    EXPECT_EQ(key + value, QStringLiteral("c-"));
    EXPECT_FALSE(list.GetKeyAndValue(3, QString(), key, value));
    EXPECT_EQ(list.GetValueByIndex(-1, QStringLiteral("d")), QStringLiteral("d"));
    // Quote characters come out as blanks, so "2" in quotes becomes a 2 between two blanks. A key
    // without a child gives an empty string, which keeps the array in step with the keys.
    EXPECT_EQ(list.ChildrenToArray(), QStringList({" 2 ", "1", ""}));

    list.RenumberItems(QStringLiteral("Item%.2d"), 1);
    EXPECT_EQ(Dump(&list), QStringLiteral("Item01{\"2\"},Item02{1},Item03"));
    // The format must accept an integer. "%s" raises before the first key is changed, so the list
    // keeps its old names.
    EXPECT_THROW(list.RenumberItems(QStringLiteral("%s"), 0), Exception);
    EXPECT_EQ(list[0], QStringLiteral("Item01"));

    TStringList keep;
    keep.Add(QStringLiteral("item02"));
    // Names are matched without regard to case: "item02" keeps Item02 and its child, and the other
    // two keys are deleted.
    list.DeleteNotFoundItems(keep);
    EXPECT_EQ(Dump(&list), QStringLiteral("Item02{1}"));
}
