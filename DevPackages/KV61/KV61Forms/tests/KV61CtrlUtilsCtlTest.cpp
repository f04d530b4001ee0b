// Finding controls, components and menu items, and arranging a control's children with the family's
// control utilities.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBasicLib.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KV61;

namespace {

template <class T>
T* Make(QObject* owner, TWinControl* parent, const QString& name)
{
    auto* c = new T(owner);
    c->SetName(name);
    if (parent) c->SetParent(parent);
    return c;
}

// A form holding a panel with an edit and, one level deeper, a box holding another edit.
struct Page
{
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TPanel* panel = Make<TPanel>(form.get(), form.get(), "pnl");
    TEdit* upper = Make<TEdit>(form.get(), panel, "Edit1");
    TPanel* box = Make<TPanel>(form.get(), panel, "box");
    TEdit* lower = Make<TEdit>(box, box, "edit1"); // owners keep names unique without regard to case
    TComboBox* combo = Make<TComboBox>(form.get(), box, "cbb");
};

} // namespace

TEST(KV61CtrlUtilsCtl, FindsControlsByNameClassAndIndex)
{
    Page p;
    p.upper->SetText("up");
    p.box->SetCaption("Box caption");
    p.combo->Items()->Add("a");
    p.combo->Items()->Add("b");
    p.combo->SetItemIndex(1);

    EXPECT_EQ(FindControlByName(p.panel, "EDIT1"), p.lower); // both match, the last visited wins
    EXPECT_EQ(FindControlByName(p.panel, "none"), nullptr);
    EXPECT_EQ(FindControlByName(nullptr, "Edit1"), nullptr);
    EXPECT_EQ(FindChildByName(p.panel, "box", false), p.box);
    EXPECT_EQ(FindChildByName(p.panel, "cbb", false), nullptr); // not below the direct children
    EXPECT_EQ(FindChildByName(p.panel, "Box caption", false), nullptr);
    EXPECT_EQ(FindChildByName(p.panel, "Box caption", true), p.box);
    EXPECT_EQ(FindChildByName(nullptr, "box", true), nullptr);
    EXPECT_EQ(FindTextOfControlByName(p.form.get(), "unknown", "dflt"), "dflt");
    EXPECT_EQ(FindIndexOfComboByName(p.form.get(), "cbb", -7), 1);
    EXPECT_EQ(FindIndexOfComboByName(p.form.get(), "box", -7), -7); // not a combo box

    EXPECT_EQ(FirstCompOfClass(p.form.get(), &TEdit::staticMetaObject), p.upper);
    EXPECT_EQ(FirstCompOfClass(p.form.get(), &TProgressBar::staticMetaObject), nullptr);
    EXPECT_EQ(FirstOwnerOfClass(p.lower, &TForm::staticMetaObject), p.form.get());
    EXPECT_EQ(FirstOwnerOfClass(p.form.get(), &TForm::staticMetaObject), nullptr); // not itself
    EXPECT_EQ(FirstChildOfClass(p.panel, &TPanel::staticMetaObject), p.box);
    EXPECT_EQ(GetChildByIndex(p.panel, 1, nullptr), p.box);
    EXPECT_EQ(GetChildByIndex(p.panel, 1, &TEdit::staticMetaObject), nullptr); // class filter
    EXPECT_EQ(GetChildByIndex(p.panel, 2, nullptr), nullptr);
    EXPECT_EQ(GetChildByIndex(p.panel, -1, nullptr), nullptr);
}

TEST(KV61CtrlUtilsCtl, GroupControlByLevelFollowsFirstChildren)
{
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    auto* a = Make<TPanel>(form.get(), form.get(), "a");
    auto* b = Make<TPanel>(form.get(), a, "b");
    Make<TLabel>(form.get(), b, "lbl");
    const struct { int level; TWinControl* expected; } cases[] = {{0, form.get()}, {1, a}, {2, b}, {3, b}, {5, b}};
    for (const auto& c : cases) EXPECT_EQ(GetGroupControlByLevel(c.level, form.get()), c.expected) << c.level;
}

TEST(KV61CtrlUtilsCtl, NewInstanceNameSkipsTakenNames)
{
    Page p;
    auto* taken = Make<TEdit>(p.form.get(), nullptr, "Edit_1");
    EXPECT_EQ(NewInstanceName(taken, 1, "%s_%d"), "Edit_2");
    TEdit orphan(nullptr);
    EXPECT_EQ(NewInstanceName(&orphan, 1, "%s_%d"), "");
}

TEST(KV61CtrlUtilsCtl, WalksStopAtTheFirstTrue)
{
    Page p;
    QStringList seen;
    EXPECT_TRUE(EnumNestedChildren(p.panel, [&](TControl* c) {
        seen << c->Name();
        return c == p.lower;
    }));
    EXPECT_EQ(seen, QStringList({"pnl", "Edit1", "box", "edit1"}));
    EXPECT_FALSE(EnumNestedChildren(p.panel, [](TControl*) { return false; }));

    TMenuItem root(nullptr);
    auto* a = new TMenuItem(&root);
    auto* b = new TMenuItem(&root);
    root.Add(a);
    a->Add(b);
    int calls = 0;
    EXPECT_TRUE(EnumNestedMenuItems(&root, [&](TMenuItem* m) { return ++calls, m == a; }));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(EnumNestedMenuItems(nullptr, [](TMenuItem*) { return true; }));
}

TEST(KV61CtrlUtilsCtl, MenuItemsByNameAndTokens)
{
    TMenuItem root(nullptr);
    root.SetCaption("$N и $N");
    auto* sub = new TMenuItem(&root);
    sub->SetName("miSub");
    sub->SetCaption("Пункт $N");
    root.Add(sub);
    EXPECT_EQ(FindMenuItemByName(&root, "miSub", false), sub);
    EXPECT_EQ(FindMenuItemByName(&root, "Пункт $N", true), sub);
    EXPECT_EQ(FindMenuItemByName(&root, "Пункт $N", false), nullptr);
    ReplaceTokensInMenu(&root, "$N", "1");
    EXPECT_EQ(root.Caption(), "1 и $N");
    EXPECT_EQ(sub->Caption(), "Пункт 1");
    ReplaceTokensInMenu(nullptr, "$N", "1");
}

TEST(KV61CtrlUtilsCtl, ProgressAndTextWidth)
{
    TProgressBar bar(nullptr);
    IntProgressEvent(&bar, -50);
    IntProgressEvent(&bar, 10);
    EXPECT_EQ(bar.Max(), 50);
    EXPECT_EQ(bar.Position(), 10);
    TFont font;
    EXPECT_EQ(GetTextWidth("Строка текста", &font), TVclUtils::GetTextWidth("Строка текста", &font));
    EXPECT_GT(GetTextWidth("Строка текста", &font), 0);
    int calls = 0;
    int lines = -1;
    ProcessListWithProc([&](TStrings* list) {
        ++calls;
        list->Add("x");
        lines = list->Count();
    });
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(calls, 1);
}

TEST(KV61CtrlUtilsCtl, SpreadsChildrenWithEqualGaps)
{
    const struct { int start; int l1, l2, l3; } cases[] = {{-1, 10, 40, 70}, {5, 5, 45, 85}};
    for (const auto& c : cases) {
        TPanel host(nullptr);
        host.SetBounds(0, 0, 100, 50);
        host.SetBevelOuter(bvNone);
        host.SetBorderWidth(0);
        ASSERT_EQ(host.ClientWidth(), 100);
        TPanel a(nullptr), b(nullptr), d(nullptr);
        // Given out of order: the position along the direction decides.
        for (auto [ctl, left] : {std::pair{&d, 60}, std::pair{&a, 0}, std::pair{&b, 30}}) {
            ctl->SetParent(&host);
            ctl->SetBounds(left, 0, 20, 20);
        }
        SpreadControlsWithEqualIntervals(&host, true, c.start);
        EXPECT_EQ(QList<int>({a.Left(), b.Left(), d.Left()}), QList<int>({c.l1, c.l2, c.l3})) << c.start;
    }
}

TEST(KV61CtrlUtilsCtl, ChildrenCentredAlongTheGivenSides)
{
    const struct { TKVCenter sides; QRect small, wide; } cases[] = {
        // a 20 x 10 child and one wider than its 100 x 60 parent, both first at 3, 4
        {{true, false}, {40, 4, 20, 10}, {0, 4, 120, 10}},
        {{false, true}, {3, 25, 20, 10}, {3, 25, 120, 10}},
        {{true, true}, {40, 25, 20, 10}, {0, 25, 120, 10}},
        {{false, false}, {3, 4, 20, 10}, {3, 4, 120, 10}},
    };
    for (const auto& c : cases) {
        TPanel host(nullptr);
        host.SetBounds(0, 0, 100, 60);
        TPanel small(nullptr), wide(nullptr);
        small.SetParent(&host);
        small.SetBounds(3, 4, 20, 10);
        wide.SetParent(&host);
        wide.SetBounds(3, 4, 120, 10);
        CenterChildControls(&host, c.sides);
        EXPECT_EQ(small.BoundsRect(), c.small) << c.sides.Hor << c.sides.Vert;
        EXPECT_EQ(wide.BoundsRect(), c.wide) << c.sides.Hor << c.sides.Vert;
    }
    CenterChildControls(nullptr, {true, true});
}

TEST(KV61CtrlUtilsCtl, ChildAtATakenPositionStaysAndCountsInTheTotal)
{
    TPanel host(nullptr);
    host.SetBevelOuter(bvNone);
    host.SetBorderWidth(0);
    host.SetBounds(0, 0, 100, 50);
    TPanel a(nullptr), twin(nullptr), hidden(nullptr);
    for (TPanel* p : {&a, &twin, &hidden}) {
        p->SetParent(&host);
        p->SetBounds(7, 0, 20, 20);
    }
    hidden.SetVisible(false);
    SpreadControlsWithEqualIntervals(&host, true, -1);
    EXPECT_EQ(a.Left(), 30); // free 100 - 40 over two gaps
    EXPECT_EQ(twin.Left(), 7);
    EXPECT_EQ(hidden.Left(), 7);

    EXPECT_EQ(GetTotalChildrenHeight(&host, nullptr), 40);
    EXPECT_EQ(GetTotalChildrenHeight(&host, &twin), 20);
    EXPECT_EQ(GetAutoWidthForParent(&host), 50); // the hidden child counts here
    EXPECT_EQ(GetAutoWidthForParent(nullptr), 0);
}
