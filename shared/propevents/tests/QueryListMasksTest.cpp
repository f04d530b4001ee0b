/*
 * Checks how query lists expand name masks, keep groups of values, filter records and walk their
 * trees, along with two helpers for sorted integer arrays and temporary lists. Each test builds
 * its own small list, mostly from tab-indented text. Walks are driven by callbacks whose result
 * decides whether to go deeper, so the tests record the names visited and compare the order.
 */
#include "QueryListSupport.h"

#include <Exception.h>

#include <gtest/gtest.h>

namespace {

// Builds the tree from the text and returns the names that ReplaceTokens writes to a separate
// list.
QStringList Expand(const QString& text)
{
    TQueryList list;
    list.ImportFromStrWithTabs(text, false);
    TStringList res;
    list.ReplaceTokens(res, true);
    return res.ToStringList();
}

} // namespace

TEST(QueryListMasks, TokensExpandIntoNames)
{
    struct Case
    {
        QString tree;
        QStringList names;
    };
    // A mask takes its values from the child named after the token, where "1-3" stands for 1, 2
    // and 3. In the second row %B% hangs under the value X, so it applies to that value. In the
    // third, a falling range and one with a letter give no names, while "-3" is plain text. In the
    // last, a key starting with "@" and a mask without values give none.
    const Case cases[] = {
        {Lines({"AI%N%", "\t%N%", "\t\t1-3", "\t\t7"}), {"AI1", "AI2", "AI3", "AI7"}},
        {Lines({"K%A%.%B%", "\t%A%", "\t\tX", "\t\t\t%B%", "\t\t\t\t1-2"}), {"KX.1", "KX.2"}},
        {Lines({"R%N%", "\t%N%", "\t\t5-3", "\t\tA-3", "\t\t-3"}), {"R-3"}},
        {Lines({"plain", "@skipped", "M%N%"}), {"plain"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.tree), c.names) << c.tree.toStdString();

    TQueryList list;
    list.FindItemStrings(QStringLiteral("M%N%"), true, qlNewStringList)->Add(QStringLiteral("%N%"));
    TStringList res;
    EXPECT_THROW(list.ReplaceTokens(res, true), Exception); // a mask's child must be a query list
}

TEST(QueryListMasks, ValueGroups)
{
    TQueryGroupList group;
    // The result is the value's position in its group, counted from 1, or 0 when the group already
    // has it. Each option character has its own group, so "z" under "+" starts again at 1.
    EXPECT_EQ(group.AddValue(QStringLiteral("R"), QStringLiteral("K"), QStringLiteral("x"), u'-'), 1);
    EXPECT_EQ(group.AddValue(QStringLiteral("R"), QStringLiteral("K"), QStringLiteral("y"), u'-'), 2);
    EXPECT_EQ(group.AddValue(QStringLiteral("R"), QStringLiteral("K"), QStringLiteral("x"), u'-'), 0);
    EXPECT_EQ(group.AddValue(QStringLiteral("R"), QStringLiteral("K"), QStringLiteral("z"), u'+'), 1);

    struct Case
    {
        const char* value;
        const char* options;
        int index;
    };
    // The sign tells the two groups apart: "y" is second under "-" and gives -2, "z" is first
    // under "+" and gives 1. Zero means not found, and it is also the answer for no options or for
    // three, even though "x" is in the "-" group.
    for (const Case& c : {Case{"y", "-+", -2}, Case{"z", "-+", 1}, Case{"w", "-+", 0}, Case{"x", "-", -1},
                          Case{"x", "-+*", 0}, Case{"x", "", 0}})
        EXPECT_EQ(group.FindValueIndex(QStringLiteral("R"), QStringLiteral("K"), QString::fromLatin1(c.value),
                                       QString::fromLatin1(c.options)),
                  c.index)
            << c.value << " " << c.options;
    EXPECT_EQ(group.FindValueIndex(QStringLiteral("R"), QStringLiteral("none"), QStringLiteral("x"),
                                   QStringLiteral("-")),
              0);
}

TEST(QueryListMasks, FilterItems)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"R1", "\tName", "\t\tx", "\tOn", "\t\t1", "R2", "\tName", "\t\ty",
                                      "\tOn", "\t\t0", "R3", "\tOn", "\t\t1", "leaf"}),
                               false);
    TStringList dest;
    // "@Always" lets through every item that has a query-list child. The number kept with each
    // result is its index in the source list, so R3 has 2.
    list.FilterItems(dest, QString(), QStringLiteral("@Always"), QStringLiteral("1"), true, QString(),
                     QString(), false);
    EXPECT_EQ(dest.ToStringList(), QStringList({"R1", "R2", "R3"})); // "leaf" has no query-list child
    EXPECT_EQ(dest.IntObjects(2), 2);

    // R1 and R3 have On equal to 1. The row is put together from the named fields; R3 has no Name,
    // so "N%d" fills in with its place in the source counted from 1, giving N3. The earlier
    // contents of dest are gone.
    list.FilterItems(dest, QString(), QStringLiteral("On"), QStringLiteral("1"), true,
                     QStringLiteral("Name=N%d|On"), QString(), true);
    EXPECT_EQ(dest.ToStringList(), QStringList({"x|1", "N3|1"}));
    EXPECT_EQ(dest.IntObjects(1), 2);

    // With false in place of true, R2 comes through although its On is 0 and the value given is 1.
    list.FilterItems(dest, QStringLiteral("R2"), QStringLiteral("On"), QStringLiteral("1"), false, QString(),
                     QString(), false);
    EXPECT_EQ(dest.ToStringList(), QStringList({"R2"}));
}

TEST(QueryListMasks, Traversal)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"A", "\ta1", "\t\tdeep", "B", "\tb1", "\t\tx", "C", "\tc1", "\t\ty"}),
                               false);

    QStringList seen;
    ParseQueryChildren(&list, QStringLiteral("root"), [&](TQueryList*, const QString& name) {
        seen << name;
        return name != QStringLiteral("B"); // B's children are skipped, and C after it is not parsed
    });
    EXPECT_EQ(seen, QStringList({"root", "A", "a1", "B"}));

    seen.clear();
    // Here false skips A's children but the walk goes on to B and C. What the callback puts in
    // value is added to the path of the children: "/" from the unnamed root, then "B/", gives
    // "/B/b1".
    EnumQueryChildrenWithPath(&list, QString(), QString(),
                              [&](TQueryList*, const QString& name, const QString& path, QString& value) {
                                  seen << path + name;
                                  value = name + u'/';
                                  return name != QStringLiteral("A");
                              });
    EXPECT_EQ(seen, QStringList({"", "/A", "/B", "/B/b1", "/C", "/C/c1"}));

    int calls = 0;
    // A null list still gets one call, for the root.
    EnumQueryChildren(nullptr, QStringLiteral("none"), [&](TQueryList* l, const QString&) {
        ++calls;
        EXPECT_EQ(l, nullptr);
        return true;
    });
    EXPECT_EQ(calls, 1);

    TQueryListArray selected;
    SelectChildrenToArray(&list, selected, [](const QString&) { return true; });
    EXPECT_EQ(selected.size(), 6u); // A, a1, B, b1, C, c1: never the root, and leaves have no list
    // The array is ordered by address, not by place in the tree. std::less is used because plain <
    // on unrelated pointers has no guaranteed order.
    EXPECT_TRUE(std::is_sorted(selected.begin(), selected.end(), std::less<TQueryList*>()));
    EXPECT_EQ(std::count(selected.begin(), selected.end(), &list), 0);
}

TEST(QueryListMasks, QuickFindAndTemporaryLists)
{
    const TIntegerDynArray values{2, 4, 4, 9};
    struct Case
    {
        int count, item;
        bool found;
        int index;
    };
    // For equal values the first index is returned, and for a missing one the place to insert it:
    // 5 goes to 3. The count limits the search, so 9 is not found among the first two; a count of
    // 9 is cut to the array's size.
    for (const Case& c : {Case{4, 4, true, 1}, Case{4, 5, false, 3}, Case{4, 10, false, 4},
                          Case{2, 9, false, 2}, Case{9, 9, true, 3}, Case{0, 2, false, 0}}) {
        int index = -1;
        EXPECT_EQ(QuickFindItemPosition(values, c.count, c.item, index), c.found) << c.item;
        EXPECT_EQ(index, c.index) << c.item;
    }

    // Adds one to an outside counter when destroyed, so the count can be read after the object is
    // gone.
    struct Counted : TObject
    {
        int* freed;
        explicit Counted(int* f) : freed(f) {}
        ~Counted() override { ++*freed; }
    };
    int freed = 0;
    // The exception must reach the caller, and the temporary lists must still be destroyed with
    // the objects they hold: two lists with one object each make 2.
    EXPECT_THROW(ProcessProcWithQueryListArray(2,
                                               [&](const TQueryListArray& lists) {
                                                   ASSERT_EQ(lists.size(), 2u);
                                                   for (TQueryList* l : lists)
                                                       l->AddObject(QStringLiteral("k"), new Counted(&freed));
                                                   throw Exception(QStringLiteral("stop"));
                                               }),
                 Exception);
    EXPECT_EQ(freed, 2);
}
