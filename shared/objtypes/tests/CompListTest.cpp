/*
 * Checks how a component list takes the names of an owner's components, looks them up and pairs
 * them with registered patterns. AddCompNames fills the list, AddRegEx adds patterns with a value,
 * and ProcessComponents hands each matching component and its value to a callback. Patterns are
 * tried in the order of registration.
 */
#include "Classes.h"
#include "Exception.h"
#include "uCompList.h"

#include <gtest/gtest.h>

namespace CompListTest_impl {

// An owner with the components Edit1, Edit2, Label1 and Button, in that order.
struct Form
{
    TComponent owner;
    Form()
    {
        for (const char* n : {"Edit1", "Edit2", "Label1", "Button"})
            (new TComponent(&owner))->SetName(QString::fromLatin1(n));
    }
};

} // namespace CompListTest_impl

TEST(CompList, NamesAndLookups)
{
    CompListTest_impl::Form form;
    TRegExComponentList list;
    // AddCompNames replaces the content: this entry is gone afterwards and the count is 4, not 5.
    list.Add(QStringLiteral("stale"));
    list.AddCompNames(&form.owner);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[2], QStringLiteral("Label1"));
    EXPECT_EQ(list.QObjects(3), form.owner.Components(3));
    EXPECT_EQ(list.Index_Of_Name([](const QString& s) { return s.startsWith(u'L'); }), 2);
    EXPECT_EQ(list.Index_Of_Comp([&](QObject* c) { return c == form.owner.Components(1); }), 1);
    EXPECT_EQ(list.Index_Of_Name([](const QString&) { return false; }), -1);

    EXPECT_TRUE(list.AddRegEx(QStringLiteral("dit"), QStringLiteral("first")));
    // Adding a known pattern again still returns true, but the value stored first stays.
    EXPECT_TRUE(list.AddRegEx(QStringLiteral("dit"), QStringLiteral("second")));
    EXPECT_EQ(list.ValDic.value(QStringLiteral("dit")), QStringLiteral("first"));
    EXPECT_EQ(list.Index_Of_RegEx(QStringLiteral("dit")), 0);     // unanchored: "Edit1" merely contains it
    EXPECT_EQ(list.Index_Of_RegEx(QStringLiteral("^Label")), -1); // never registered
    // The unclosed bracket makes the pattern invalid, which is reported by an exception and not by
    // false.
    EXPECT_THROW(list.AddRegEx(QStringLiteral("(x"), {}), Exception);
}

TEST(CompList, ProcessComponentsDropsUnmatchedOnes)
{
    CompListTest_impl::Form form;
    TRegExComponentList list;
    list.AddCompNames(&form.owner);
    QStringList calls;
    const auto record = [&](QObject* c, const QString& v) { calls << c->objectName() + u'=' + v; };
    list.ProcessComponents(record); // no patterns: nothing happens, nothing is dropped
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_NE(list.QObjects(3), nullptr);

    list.AddRegEx(QStringLiteral("^Edit1$"), QStringLiteral("one"));
    list.AddRegEx(QStringLiteral("Edit"), QStringLiteral("any"));
    list.AddRegEx(QStringLiteral("Label"), QStringLiteral("lab"));
    list.ProcessComponents(record);
    // Edit1 matches both "^Edit1$" and "Edit" and is reported once, with the value of the earlier
    // pattern.
    EXPECT_EQ(calls, QStringList({"Edit1=one", "Edit2=any", "Label1=lab"})); // registration order decides
    // An unmatched entry keeps its name but loses its object, so the pattern added for it below
    // comes too late.
    EXPECT_EQ(list.QObjects(3), nullptr);
    EXPECT_EQ(list[3], QStringLiteral("Button"));

    calls.clear();
    list.AddRegEx(QStringLiteral("Button"), QStringLiteral("b"));
    list.ProcessComponents(record);
    EXPECT_EQ(calls.size(), 3); // the button was passed over
}
