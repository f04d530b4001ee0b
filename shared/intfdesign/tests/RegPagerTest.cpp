/*
 * Checks the tabbed pager: building tabs, copying a panel across them, nesting, refusing a change,
 * and writing to form text and back. Tabs come from a list or from a description, whose last token
 * counts up by one per tab. Child pagers and lists register with the pager that encloses them, and
 * a tab change goes from the tab bar through the changing event to the change event and the
 * children. Children may be deleted before their pager, which then has to pass them over.
 */
#include "FormStreaming.h"
#include "Forms.h"
#include "ManagerProbes.h"
#include "NavigationProbes.h"
#include "TestHelpers.h"
#include "uRegControls.h"
#include "uRegEmbPanel.h"
#include "uRegList.h"
#include "uRegPager.h"

#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

namespace RegPagerTest_impl {

// The nested holder on a linked page: counts how often it is told to refresh.
class TRefreshCounter : public TWinControl, public IPageHolder, public IChangeAware
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IPageHolder IChangeAware)
public:
    using TWinControl::TWinControl;
    void SetPageChangeEvent(const TNotifyEvent&) override {}
    void SetPageChangingEvent(const TTabChangingEvent&) override {}
    TControl* GetActivePage() override { return nullptr; }
    bool SetActiveIndex(int) override { return false; }
    TControl* GetPageByIndex(int) override { return nullptr; }
    int GetPageCount() override { return 0; }
    // The only member that matters here; the rest of the interface does nothing, so the count
    // shows just the refresh calls.
    void OnChangeEvent(QObject*) override { ++Refreshed; }
    int Refreshed = 0;
};

// The form owns each pager while the parent only places it, so a pager can also sit on another
// pager's tab.
TRegPager* NewPager(TForm& form, TWinControl* parent, int tabs)
{
    auto* pager = new TRegPager(&form);
    pager->SetParent(parent);
    for (int i = 0; i < tabs; ++i)
        pager->AddRegTab(QStringLiteral("T%1").arg(i));
    return pager;
}

} // namespace RegPagerTest_impl

TEST(RegPager, TabsFromDescriptionsAndLists)
{
    using namespace RegPagerTest_impl;
    TForm form;
    TRegPager* pager = NewPager(form, &form, 2);
    TStringList three;
    three.AddStrings(QStringList{"x", "y", "z"});
    // Only a pager without tabs takes its tabs from a list; one that has two is not rebuilt for
    // three lines.
    pager->AcceptList(&three);
    EXPECT_EQ(pager->PageCount(), 2) << "another count changes nothing";
    TRegPager* empty = NewPager(form, &form, 0);
    empty->AcceptList(&three);
    ASSERT_EQ(empty->PageCount(), 3);
    EXPECT_EQ(empty->Pages(2)->Caption(), "z") << "tabs carry no brackets";

    struct
    {
        const char* tokens;
        // The last token grows with the tab index: STG=0 becomes STG=2 on the third tab while GRP
        // stays 3. Without tokens the tabs have none either.
        const char* tab2;
    } const cases[] = {{"GRP=3|STG=0", "GRP=3|STG=2"}, {"", ""}};
    for (const auto& k : cases) {
        TRegPager* p = NewPager(form, &form, 0);
        auto d = NavDescription("struc", k.tokens, {"A", "B", "C"});
        EXPECT_TRUE(p->SetOutlook(d.get()));
        ASSERT_EQ(p->PageCount(), 3);
        EXPECT_EQ(static_cast<TRegTab*>(p->Pages(2))->TokenValueStr(), k.tab2) << k.tokens;
        EXPECT_EQ(p->GetCurIndex(), 0);
    }
    auto bad = NavDescription("num", "0", {"A"});
    EXPECT_FALSE(empty->SetOutlook(bad.get()));
    // The refusal is held as the stored error, while the general error message stays empty.
    EXPECT_EQ(empty->StoredError(), "TypeIdent is not 'struc'");
    EXPECT_EQ(empty->GetLastErrorMessage(), "");
}

TEST(RegPager, PopulationCountsTheLastTokenUp)
{
    using namespace RegPagerTest_impl;
    RegisterControls();
    for (const char* target : {"FormKey=Stage", ""}) {
        TForm form;
        TRegPager* pager = NewPager(form, &form, 4);
        // The panel on the first tab is the pattern; PopulatePages makes one like it on each of
        // the other three tabs.
        auto* source = new TRegEmbPnl(&form);
        source->SetParent(static_cast<TWinControl*>(pager->Pages(0)));
        source->SetTargetStr(target);
        source->AcceptTokens("A=0|B=5");
        const int filled = pager->PopulatePages(&CreateRegControl);
        QStringList tokens;
        for (int i = 1; i < 4; ++i) {
            auto* dest = qobject_cast<TRegEmbPnl*>(pager->GetPageTarget(i, false));
            ASSERT_NE(dest, nullptr) << "tab " << i;
            EXPECT_EQ(dest->GetTargetStr(), target);
            tokens << dest->GetTokens();
        }
        // B=5 on the first tab grows to 6, 7 and 8, and A keeps its 0. Without a target the panels
        // are still created, but they get no tokens and none counts as filled.
        if (*target) {
            EXPECT_EQ(filled, 3);
            EXPECT_EQ(tokens, QStringList({"A=0|B=6", "A=0|B=7", "A=0|B=8"}));
        } else {
            EXPECT_EQ(filled, 0);
            EXPECT_EQ(tokens, QStringList({"", "", ""}));
        }
    }
}

TEST(RegPager, CreatedByNameForTheDesigner)
{
    TForm form;
    auto* pager = CreateRegPagerWithTabs(&form, &form, {"One", "Two"});
    ASSERT_NE(qobject_cast<TRegPager*>(pager), nullptr);
    EXPECT_EQ(pager->Name(), "RegPager1");
    auto* tabs = static_cast<TRegPager*>(pager);
    ASSERT_EQ(tabs->PageCount(), 2);
    EXPECT_EQ(tabs->Pages(1)->Name(), "RegTab2");
    EXPECT_EQ(tabs->Pages(1)->Caption(), "Two");
    // A name asked for by hand must be free, and a taken one raises. Without a given name the next
    // number is used, so the following pager is "RegPager2".
    EXPECT_EQ(ErrorText([&] { CreateRegPageControl(&form, &form, "RegPager1", ""); }),
              "Component with name RegPager1 already exists");
    EXPECT_EQ(CreateRegPagerWithTabs(&form, &form, {})->Name(), "RegPager2");
    RegisterControls();
    InitRegControls();
    // InitRegControls installs these two functions as the defaults, so code that asks for them
    // needs no direct tie to the pager or the panel.
    EXPECT_EQ(GetDefCreateObjWithTabsFunc(), &CreateRegPagerWithTabs);
    EXPECT_EQ(GetDefTargetCreateCtlFunc(), &CreateRegEmbPnl);
}

TEST(RegPager, NestedPagerJoinsOnceAndShowsOnlyOnTheActiveTab)
{
    using namespace RegPagerTest_impl;
    TForm form;
    TRegPager* outer = NewPager(form, &form, 2);
    TRegPager* inner = NewPager(form, static_cast<TWinControl*>(outer->Pages(1)), 2);
    // With a reset order set, ResetState leaves the current tab alone, so the index is still 1
    // afterwards.
    inner->SetResetOrder(2);
    inner->SetActivePageIndex(1);
    inner->ResetState();
    // The second reset proves that joining the outer pager does not add a second entry.
    inner->ResetState();
    EXPECT_EQ(outer->ChildPagerCount(), 1);
    EXPECT_EQ(inner->GetParentPage(), outer->Pages(1));
    EXPECT_EQ(inner->GetCurIndex(), 1) << "a reset order leaves the tab";

    // The inner pager sits on the outer one's second tab while the first is showing, so it has
    // nothing to embed until that tab is active.
    EXPECT_FALSE(inner->NeedShowEmbedded()) << "its tab is hidden";
    outer->SetActivePageIndex(1);
    EXPECT_TRUE(inner->NeedShowEmbedded());

    // A nested pager freed first is passed over.
    delete inner;
    EXPECT_EQ(outer->ChildPagerCount(), 0);
    outer->UpdateChildPagers(2);
    outer->UpdateChildPagers(0);
}

TEST(RegPager, OnlyTheFirstListOnTheActiveTabIsRefreshed)
{
    using namespace RegPagerTest_impl;
    TForm form;
    TRegPager* pager = NewPager(form, &form, 2);
    auto* tab = static_cast<TWinControl*>(pager->Pages(1));
    TRefreshCounter* counters[2];
    TLinkListProbe* lists[2];
    // Both lists sit on the second tab, and each one links to its own page holding a counter, so
    // the counters tell which list was refreshed.
    for (int i = 0; i < 2; ++i) {
        auto* page = new TWinControl(&form);
        page->SetParent(&form);
        counters[i] = new TRefreshCounter(&form);
        counters[i]->SetParent(page);
        lists[i] = new TLinkListProbe(&form);
        lists[i]->SetParent(tab);
        lists[i]->Page = page;
        pager->AddRemoveChildLister(lists[i], 1);
    }
    // Switching through the tab bar takes the path of a user's click, which runs the whole change.
    pager->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(counters[0]->Refreshed, 1);
    EXPECT_EQ(counters[1]->Refreshed, 0);

    // A list freed while the pager lives is passed over.
    delete lists[0];
    // The second tab is already showing, so the pager has to leave it and come back to cause
    // another change. The remaining list is now the first and gets the refresh.
    pager->TabBar()->setCurrentIndex(0);
    pager->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(counters[1]->Refreshed, 1);
    EXPECT_EQ(pager->ChildListerCount(), 1);
}

TEST(RegPager, RefusedChangeKeepsTheTab)
{
    using namespace RegPagerTest_impl;
    TForm form;
    TRegPager* pager = NewPager(form, &form, 3);
    int changes = 0;
    bool allow = false;
    pager->SetPageChangeEvent(TNotifyEvent([&](QObject*) { ++changes; }));
    pager->SetPageChangingEvent([&](QObject*, bool& Allow) { Allow = allow; });
    // The tab bar has already moved when the change is refused, so both it and the pager's index
    // must be put back, and no change event may follow.
    pager->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(pager->GetCurIndex(), 0);
    EXPECT_EQ(pager->TabBar()->currentIndex(), 0);
    EXPECT_EQ(changes, 0);
    allow = true;
    pager->TabBar()->setCurrentIndex(2);
    EXPECT_EQ(pager->GetCurIndex(), 2);
    EXPECT_EQ(changes, 1);
    // Once a change has gone through, the previous index is brought up to the current tab.
    EXPECT_EQ(pager->PrevIndex(), 2);
    // There are three tabs, so 5 is ignored and -1 is answered with false; neither moves the
    // selection.
    pager->SetCurIndex(5);
    EXPECT_EQ(pager->GetCurIndex(), 2);
    EXPECT_FALSE(pager->SetActiveIndex(-1));
}

TEST(RegPager, FormTextKeepsTabsAndTheirTokens)
{
    RegisterControls();
    TForm form;
    auto* pager = new TRegPager(&form);
    pager->SetName("Tabs");
    pager->SetParent(&form);
    auto d = NavDescription("struc", "GRP=3|STG=0", {"A", "B"});
    pager->SetOutlook(d.get());
    // The added line end closes the last line; the same is done below, so the two texts compare
    // exactly.
    const QString text = WriteComponentToLines(&form).join("\r\n") + "\r\n";
    TForm read;
    ReadComponentFromText(&read, text);
    auto* copy = read.findChild<TRegPager*>("Tabs");
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->PageCount(), 2);
    EXPECT_EQ(copy->Pages(1)->Caption(), "B");
    EXPECT_EQ(static_cast<TRegTab*>(copy->Pages(1))->TokenValueStr(), "GRP=3|STG=1");
    EXPECT_EQ(copy->GetCurIndex(), 0);
    // Writing the form that was read must give the very same text, which also catches a property
    // lost or changed that no check above looks at.
    EXPECT_EQ(WriteComponentToLines(&read).join("\r\n") + "\r\n", text);
}

#include "RegPagerTest.moc"
