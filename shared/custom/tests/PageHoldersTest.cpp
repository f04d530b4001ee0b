/*
 * Checks page holders nested inside each other's pages: their naming, finding and reopening the
 * active page, the change events, and reading holders from form text. The Nesting fixture builds
 * three levels before each of its tests, and the helpers are expected to walk them from the
 * outside in. A page's position is expressed as a path with one index per level.
 */
#include "uCustomProcs.h"

#include "Forms.h"
#include "TStrings.h"
#include "uDynaForm.h"

#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Gives null when the control is no page control.
TPageControl* Pages(TControl* c)
{
    return qobject_cast<TPageControl*>(c);
}

// Three nested holders on a form: outer (3 pages) > its page 1 holds middle (2 pages) > its page 1 holds
// inner (3 pages). Every holder starts on page 0.
struct Nesting : ::testing::Test
{
    void SetUp() override
    {
        outer = Pages(CreateStdPageHolder(&form, &form, "Outer", ""));
        AddPages(outer, 3, "o");
        // Needs the outer pages to exist already, since its parent is one of them; the inner
        // holder depends on the middle one in the same way.
        middle = Pages(CreateStdPageHolder(&form, outer->Pages(1), "Middle", ""));
        AddPages(middle, 2, "m");
        inner = Pages(CreateStdPageHolder(&form, middle->Pages(1), "Inner", ""));
        AddPages(inner, 3, "i");
        // Set once all pages exist, so the start does not depend on which page the creation left
        // active.
        for (TPageControl* p : {outer, middle, inner}) p->SetActivePageIndex(0);
    }
    void AddPages(TPageControl* holder, int n, const QString& prefix)
    {
        // With a holder as parent the same function creates a page instead of another holder:
        // prefix "o" yields pages named tso0, tso1 and tso2.
        for (int i = 0; i < n; ++i) CreateStdPageHolder(&form, holder, prefix + QString::number(i), prefix + QString::number(i));
    }

    TForm form;
    TPageControl* outer = nullptr;
    TPageControl* middle = nullptr;
    TPageControl* inner = nullptr;
};

} // namespace

TEST_F(Nesting, HoldersAndPagesAreNamedAndAnswerTheirInterfaces)
{
    EXPECT_EQ(outer->Name(), "pgcOuter");
    EXPECT_EQ(outer->Align(), alClient);
    EXPECT_EQ(outer->Pages(2)->Name(), "tso2");
    EXPECT_NE(qobject_cast<IPageItem*>(outer->Pages(0)), nullptr);
    EXPECT_NE(qobject_cast<IPageHolder*>(outer), nullptr);
    // The same name again: the class name and the first free number.
    TControl* again = CreateStdPageHolder(&form, outer->Pages(2), "Outer", "");
    EXPECT_EQ(again->Name(), "StdPageHolder1");
    // An empty name takes the same fallback, and the number moves on because 1 is now in use.
    EXPECT_EQ(CreateStdPageHolder(&form, outer->Pages(0), "", "")->Name(), "StdPageHolder2");

    TControl* adv = CreateAdvPageHolder(&form, outer->Pages(0), "Adv", "");
    EXPECT_TRUE(qobject_cast<TAdvPageHolder*>(adv));
    EXPECT_TRUE(qobject_cast<IPageItem*>(CreateAdvPageHolder(&form, qobject_cast<TWinControl*>(adv), "x", "X")));
    EXPECT_EQ(qobject_cast<IMultiLine*>(adv), nullptr);

    auto* multi = qobject_cast<IMultiLine*>(outer);
    // The argument -1 only asks for the state; 1 and 0 switch it on and off, and the result is the
    // state afterwards.
    EXPECT_FALSE(multi->GetSetMultiLine(-1));
    EXPECT_TRUE(multi->GetSetMultiLine(1));
    EXPECT_TRUE(multi->GetSetMultiLine(-1));
    EXPECT_FALSE(multi->GetSetMultiLine(0));
}

TEST_F(Nesting, APathRecordedDownThreeLevelsReopensThePage)
{
    outer->SetActivePageIndex(1);
    middle->SetActivePageIndex(1);
    inner->SetActivePageIndex(2);
    TControl* target = inner->Pages(2);
    EXPECT_EQ(GetActivePageFast(&form), target);
    EXPECT_EQ(GetLastActivePage(&form), target);
    EXPECT_EQ(GetActivePageSmart(outer), target);
    EXPECT_EQ(GetActivePageHolder(outer), inner);
    const TIntegerDynArray path = GetPageStepDownIntArray(target);
    // One index per level from the outside in: page 1 of outer, page 1 of middle, page 2 of inner.
    EXPECT_EQ(path, TIntegerDynArray({1, 1, 2}));
    EXPECT_TRUE(GetPageStepDownIntArray(inner->Pages(0)).isEmpty()); // not active

    // Moves away from the target first, or the check after SetLastActivePage would pass without it
    // doing anything.
    for (TPageControl* p : {outer, middle, inner}) p->SetActivePageIndex(0);
    SetLastActivePage(&form, path);
    EXPECT_TRUE(IsPageActive(target));
    EXPECT_EQ(GetActivePageFast(&form), target);

    // An index the holder refuses is skipped and the next one applies at the same level.
    for (TPageControl* p : {outer, middle, inner}) p->SetActivePageIndex(0);
    // 1 opens page 1 of outer; middle has two pages and refuses 7, so the next 1 goes to middle
    // and 2 to inner.
    SetLastActivePage(&form, {1, 7, 1, 2});
    EXPECT_EQ(GetActivePageFast(&form), target);

    EXPECT_EQ(GetPageByName(middle, "tsm1"), middle->Pages(1));
    // Page names are compared with regard to case.
    EXPECT_EQ(GetPageByName(middle, "TSM1"), nullptr);
    // With true as the last argument the page found is also activated, as the next check shows.
    EXPECT_EQ(IndexOfPageInHolder(outer, outer->Pages(2), true), 2);
    EXPECT_EQ(outer->ActivePageIndex(), 2);
    // The form is no page holder, so there is no index to give.
    EXPECT_EQ(IndexOfPageInHolder(&form, outer->Pages(2), true), -1);

    // Every holder is the single control of the page that holds it.
    TMultiLineArray lines;
    FillMultiLineArray(outer, lines);
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(Nesting, ChangeEventsGoToThePageControlAndAChangingEventCanRefuse)
{
    auto* holder = qobject_cast<IPageHolder*>(outer);
    int changes = 0;
    bool allow = false;
    holder->SetPageChangeEvent(TNotifyEvent([&](QObject*) { ++changes; }));
    // Captures allow by reference, so the same handler refuses the first attempt and lets the
    // second through.
    holder->SetPageChangingEvent([&](QObject*, bool& a) { a = allow; });
    outer->TabBar()->setCurrentIndex(2); // the user picks a tab
    EXPECT_EQ(outer->ActivePageIndex(), 0);
    EXPECT_EQ(changes, 0);
    allow = true;
    // Qt's tab bar emits no change signal for the index it already has, so this second pick works
    // only because the refusal moved the bar back.
    outer->TabBar()->setCurrentIndex(2);
    EXPECT_EQ(outer->ActivePageIndex(), 2);
    EXPECT_EQ(changes, 1);
    // The pages are 0..2; an index past them is answered with false, or with null below, and not
    // with an exception.
    EXPECT_FALSE(holder->SetActiveIndex(3));
    EXPECT_EQ(holder->GetPageByIndex(3), nullptr);
}

TEST(PageHolders, RegisteredClassesReadFromFormText)
{
    // Has to come before the text is read, because the reader finds classes by the names written
    // there.
    RegisterPageHolders();
    for (const char* name : {"TTabSheet", "TAdvTabSheet", "TStdPageHolder", "TAdvPageHolder"})
        EXPECT_NE(GetClass(name), nullptr) << name;
    TForm form;
    TStringList text;
    text.AddStrings(QStringList({"object Form1: TForm", "  object pgcMain: TStdPageHolder", "    object tsOne: TTabSheet",
                                 "      Caption = 'One'", "    end", "    object tsTwo: TAdvTabSheet",
                                 "      Caption = 'Two'", "    end", "  end", "end"}));
    ReadComponentFromList(&form, &text);
    auto* holder = qobject_cast<TStdPageHolder*>(GetFirstPageHolder(&form));
    // Stops the test here, since the checks below use the pointer.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->PageCount(), 2);
    // A standard holder also takes a page of the other family, which keeps the class named in the
    // text.
    EXPECT_TRUE(qobject_cast<TAdvTabSheet*>(holder->Pages(1)));
}
