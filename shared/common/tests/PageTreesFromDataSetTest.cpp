/*
 * Turns small in-memory record sets into nested page controls and checks the resulting tree
 * through component tags. A page carries its record ID as tag, and the page control that holds the
 * children of a record carries 10000 plus that parent ID, which is how the tests find both.
 * Further cases cover hidden pages, a custom creator with a handler that logs its calls, and the
 * index of records by level and order, whose text keys decide the sorting.
 */
#include "TVclUtils.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "ExtCtrls.h"
#include "QueryList.h"
#include "TStrings.h"
#include "TFDMemTable.h"

#include <QPointer>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One page record: ID, Parent_ID, Level, OrdNum, caption, CompName (null: none), Visible (absent: 1).
struct PageRow
{
    int id, parent, level, ord;
    // The texts are not copied, so they must outlive the row; the tests pass string literals.
    const char* caption;
    const char* compName = nullptr;
    QVariant visible = true;
};

// Fields must be defined before CreateDataSet, and rows are posted in the order given, so any
// sorting seen later is the loader's work. Without withVisible the column does not exist and the
// rows' visible values are ignored. A null compName leaves that field unassigned instead of
// storing an empty text.
std::unique_ptr<TFDMemTable> PageRecords(const std::vector<PageRow>& rows, bool withVisible = false)
{
    auto ds = std::make_unique<TFDMemTable>();
    for (const char* f : {"ID", "Parent_ID", "Level", "OrdNum"}) ds->FieldDefs().Add(f, ftInteger);
    ds->FieldDefs().Add("Caption", ftWideString, 50);
    ds->FieldDefs().Add("CompName", ftWideString, 50);
    if (withVisible) ds->FieldDefs().Add("Visible", ftBoolean);
    ds->CreateDataSet();
    for (const PageRow& r : rows) {
        ds->Append();
        ds->FieldByName("ID")->SetAsInteger(r.id);
        ds->FieldByName("Parent_ID")->SetAsInteger(r.parent);
        ds->FieldByName("Level")->SetAsInteger(r.level);
        ds->FieldByName("OrdNum")->SetAsInteger(r.ord);
        ds->FieldByName("Caption")->SetAsString(QString::fromUtf8(r.caption));
        if (r.compName) ds->FieldByName("CompName")->SetAsString(QString::fromUtf8(r.compName));
        if (withVisible) ds->FieldByName("Visible")->SetValue(r.visible);
        ds->Post();
    }
    return ds;
}

QStringList Captions(TPageControl* pages)
{
    QStringList out;
    for (int i = 0; i < pages->PageCount(); ++i) out << pages->Pages(i)->Caption();
    return out;
}

// Null means either that no component has the tag or that the one found is not a page control.
TPageControl* PagerByTag(QObject* owner, std::intptr_t tag)
{
    return qobject_cast<TPageControl*>(TVclUtils::FindComponentByTag(owner, tag));
}

} // namespace

TEST(PageTreesFromDataSet, BuildsNestedPageControlsTaggedByParentFromRoot100)
{
    TForm form;
    // Rows are deliberately out of order: B comes first but has OrdNum 2, so it must end up behind
    // A. Record 106 names a parent, 555, that is not in the set.
    auto ds = PageRecords({{101, 100, 1, 2, "B"},
                           {102, 100, 1, 1, "A", "Main"},
                           {103, 102, 2, 120, "A3"},
                           {104, 102, 2, 5, "A1"},
                           {105, 102, 2, 12, "A2"},
                           {106, 555, 2, 1, "orphan"}});
    TVclUtils::LoadPagesFromDataSet(&form, &form, ds.get(), nullptr, nullptr, TNotifyEvent(), "Caption", 100);

    // The tag is 10000 plus the root ID passed to the loader, here 100. Likewise the control for
    // the children of page 102 has tag 10102.
    TPageControl* root = PagerByTag(&form, 10100);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), &form);
    EXPECT_EQ(Captions(root), QStringList({"A", "B"}));
    // The page keeps its CompName; the page control made for its children has a generated name.
    EXPECT_EQ(root->Pages(0)->Name(), "Main");
    EXPECT_EQ(root->Pages(0)->Tag(), 102);

    TPageControl* inner = PagerByTag(&form, 10102);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Parent(), root->Pages(0));
    EXPECT_EQ(Captions(inner), QStringList({"A1", "A2", "A3"})); // 0005 < 0012 < 0120
    EXPECT_FALSE(inner->Name().isEmpty());
    EXPECT_NE(inner->Name(), "Main");
    // The record whose parent has no page gets a page control of its own, on no parent.
    TPageControl* orphanPager = PagerByTag(&form, 10555);
    ASSERT_NE(orphanPager, nullptr);
    EXPECT_EQ(orphanPager->Parent(), nullptr);
    delete orphanPager;
}

TEST(PageTreesFromDataSet, HiddenTopPagesLeaveOnlyTheRootAndOldChildrenGo)
{
    TForm form;
    auto* old = new TPanel(&form);
    old->SetParent(&form);
    // QPointer turns null when its object is destroyed, so this tells a deleted panel from one
    // that was merely detached. The form is still alive at the check, so its own cleanup cannot be
    // the cause.
    QPointer<TPanel> watch(old);
    // An empty Visible value hides a page just as false does. Record 3 is itself visible, but its
    // parent 1 gets no page, so nothing of it appears on the form.
    auto ds = PageRecords({{1, 0, 1, 1, "x", nullptr, QVariant()}, {2, 0, 1, 2, "y", nullptr, false}, {3, 1, 2, 1, "z"}},
                          true);
    TVclUtils::LoadPagesFromDataSet(&form, &form, ds.get(), nullptr, nullptr, TNotifyEvent(), "Caption", 0);
    EXPECT_TRUE(watch.isNull());
    ASSERT_EQ(form.ControlCount(), 1);
    auto* root = qobject_cast<TPageControl*>(form.Controls(0));
    ASSERT_NE(root, nullptr);
    // The root page control is created even when it has no page to hold; root ID 0 gives tag
    // 10000.
    EXPECT_EQ(root->Tag(), 10000);
    EXPECT_EQ(root->PageCount(), 0);
}

TEST(PageTreesFromDataSet, HandlerSeesRootPageControlsAndPagesAndUnnamedPagesGetClassNames)
{
    TForm form;
    auto ds = PageRecords({{12, 0, 1, 1, "top"}, {13, 12, 2, 1, "child"}, {14, 12, 2, 2, "gone"}});
    // A creator of unnamed controls that makes no page for "gone".
    const TCreatePageControlFunc create = [](QObject* owner, TWinControl* parent, const QString&,
                                             const QString& caption) -> TControl* {
        // Returning null is allowed: the loader goes on, and the handler is not called for that
        // record, so ID 14 is absent from the calls below.
        if (caption == "gone") return nullptr;
        // An empty caption is the request for a page control; any other caption asks for a page
        // inside the given parent.
        if (caption.isEmpty()) {
            auto* pc = new TPageControl(owner);
            pc->SetParent(parent);
            return pc;
        }
        auto* ts = new TTabSheet(owner);
        ts->SetPageControl(qobject_cast<TPageControl*>(parent));
        ts->SetCaption(caption);
        return ts;
    };
    struct Call
    {
        int key;
        QObject* control;
        QObject* owner;
        bool withEvent;
    };
    std::vector<Call> calls;
    const TNotifyEvent childEvent([](QObject*) {});
    // The key is the record ID for a page and 0 for a page control. Whether the event is assigned
    // is stored as a flag, since the handlers themselves are not compared.
    const TCreatePageHandler handler = [&](int key, TWinControl* c, QObject* owner, const TNotifyEvent& e) {
        calls.push_back({key, c, owner, e.Assigned()});
    };
    TVclUtils::LoadPagesFromDataSet(&form, &form, ds.get(), create, handler, childEvent, "Caption", 0);

    TControl* root = AsControl(TVclUtils::FindComponentByTag(&form, 10000));
    TControl* inner = AsControl(TVclUtils::FindComponentByTag(&form, 10012));
    TControl* page12 = AsControl(TVclUtils::FindComponentByTag(&form, 12));
    TControl* page13 = AsControl(TVclUtils::FindComponentByTag(&form, 13));
    ASSERT_TRUE(root && inner && page12 && page13);
    // The order is parent first: root control, page 12, the control inside it, page 13. Of the two
    // page controls just the root comes with the event; both pages have it.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].key == 0 && calls[0].control == root && calls[0].owner == &form && calls[0].withEvent);
    EXPECT_TRUE(calls[1].key == 12 && calls[1].control == page12 && calls[1].withEvent);
    EXPECT_TRUE(calls[2].key == 0 && calls[2].control == inner && !calls[2].withEvent);
    EXPECT_TRUE(calls[3].key == 13 && calls[3].control == page13 && calls[3].withEvent);
    // The creator ignored the name it was given, so this name was set afterwards from the class
    // name without its T and the record ID.
    EXPECT_EQ(page12->Name(), "TabSheet12");
    TStringList work;
    EXPECT_EQ(TVclUtils::LoadPagesFromDataSetEx(&form, ds.get(), &work, 3, create, nullptr, TNotifyEvent(), "Caption"),
              0);
}

TEST(PageTreesFromDataSet, LevelIndexKeysAreHexAndSortByText)
{
    auto ds = PageRecords({{65536, 0, 1, 255, "a"}, {1, 0, 1, 255, "b"}, {0x2000, 0, 1, 1, "c"}, {7, 0, 0, 1, "skip"},
                           {3, 0, 2, 1, "d"}});
    TQueryList index;
    // The index nests three deep: level, then order number, then record ID. The record at level 0
    // is left out, so the outer list starts at $0001. Order 255 becomes $00FF, padded to four
    // digits so that text order and number order agree up to $FFFF.
    TVclUtils::ParseDataSetByLevels(ds.get(), "Level", "OrdNum", "ID", &index);
    EXPECT_EQ(index.ToStringList(), QStringList({"$0001", "$0002"}));
    TQueryList* level1 = index.FindItemList("$0001", false);
    ASSERT_NE(level1, nullptr);
    EXPECT_EQ(level1->ToStringList(), QStringList({"$0001", "$00FF"}));
    // Keys of one order keep the order they came in; 65536 gets five digits.
    EXPECT_EQ(level1->FindItemList("$00FF", false)->ToStringList(), QStringList({"$10000", "$0001"}));

    TQueryList keys;
    for (const char* k : {"$2000", "$10000"}) keys.Add(k);
    // Beyond four digits the two orders part: $10000 is 65536 and $2000 is 8192, yet the longer
    // key sorts first because its first digit is smaller.
    SortQueryListItems(&keys, true);
    EXPECT_EQ(keys.ToStringList(), QStringList({"$10000", "$2000"}));
}
