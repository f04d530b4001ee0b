/*
 * Checks how register containers place, measure, create and remove their children, and how a
 * register panel handles title, tokens and size. The first tests call the layout helpers on bare
 * windows holding children of known bounds, so the expected rectangles can be worked out by hand.
 * The panel test then goes through one TRegPanel step by step, and its later checks build on the
 * state the earlier ones left.
 */
#include "ExtCtrls.h"
#include "TestControls.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegPanel.h"
#include "uWinCtlHelper.h"

#include <gtest/gtest.h>
#include <utility>

namespace ContainerLayoutTest_impl {

// A register child without a title label, so that its bounds are its outer rectangle.
TTestValueControl* Child(TWinControl* parent, int x, int y, int w, int h)
{
    auto* c = new TTestValueControl(parent);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
}

int gRefused = 0;
// Stands in for the creator callback: "str" is refused with null, "lst" gives a combo and other
// types a plain value control. The refusal lets a test see how the caller counts and skips what
// could not be made.
TControl* CreateOrRefuse(QObject* owner, TWinControl* parent, const QString& type, bool)
{
    if (type == "str") return nullptr;
    TControl* c = type == "lst" ? static_cast<TControl*>(new TRegCombo(owner)) : new TTestValueControl(owner);
    c->SetParent(parent);
    return c;
}

} // namespace ContainerLayoutTest_impl

TEST(ContainerLayout, PlacingFittingAndRemovingChildren)
{
    using namespace ContainerLayoutTest_impl;
    const TSpaceInfo right = TSpaceInfo::Create({10, 7}, {7, 7}, orVertical, alRight);

    TWinControl plain;
    plain.SetBounds(0, 0, 200, 100);
    auto* lbl = new TLabel(&plain);
    lbl->SetParent(&plain);
    lbl->SetBounds(50, 50, 10, 10);
    // A TLabel is not counted as a register child, and the layout leaves it where it was.
    EXPECT_EQ(GetChildrenCount(&plain), 0);
    AdjustChildrenEx(&plain, right);
    EXPECT_EQ(lbl->Left(), 50);

    TWinControl col;
    col.SetBounds(0, 0, 200, 100);
    TControl* a = Child(&col, 0, 40, 50, 20);
    TControl* b = Child(&col, 0, 90, 60, 30);
    AdjustChildrenEx(&col, right);
    // Right alignment puts the right edge 7 pixels inside the 200-pixel parent, so the lefts are
    // 143 and 133. The tops stack from the start y: 7 for the first child, then 7 + 20 + 7 = 34
    // for the second.
    EXPECT_EQ(QRect(a->Left(), a->Top(), a->Width(), a->Height()), QRect(200 - 7 - 50, 7, 50, 20));
    EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), QRect(200 - 7 - 60, 34, 60, 30));

    TWinControl left;
    TControl* c = Child(&left, 3, 20, 10, 10);
    // With alLeft the lone child stays at 3, 20 although the start point is 10, 7; under alRight
    // the first child above did move, from top 40 to 7.
    AdjustChildrenEx(&left, TSpaceInfo::Create({10, 7}, {7, 7}, orVertical, alLeft));
    EXPECT_EQ(c->Top(), 20) << "a start y equal to the spacing keeps the top";
    EXPECT_EQ(c->Left(), 3);

    for (const bool noShift : {false, true}) {
        TWinControl box;
        Child(&box, 15, 7, 10, 10);
        Child(&box, 20, 30, 10, 10);
        QList<int> events;
        QSize size;
        QRect bounds;
        const int opts = noShift ? csoNoShiftX : 0;
        // The children span x 15..30 and y 7..40, a box of 15 by 33. The size adds the start point
        // and the spacing, 15 + 10 + 7 = 32 by 33 + 7 + 7 = 47, with or without the shift. Without
        // csoNoShiftX the box moves left from 15 to 10 and the callback gets 0 for both children.
        EXPECT_TRUE(GetClientSize(
            &box, size, bounds, right, [&](TControl*, int o) { events.append(o); }, opts));
        EXPECT_EQ(bounds.x(), noShift ? 15 : 10);
        EXPECT_EQ(events, noShift ? QList<int>() : QList<int>({0, 0}));
        EXPECT_EQ(size, QSize(15 + 7 + 10, 33 + 7 + 7));
    }

    TWinControl wide;
    wide.SetBounds(0, 0, 300, 50);
    // With csoGrowWidth the width can grow but not shrink: 100 leaves the 300 alone, 400 replaces
    // it.
    SetClientSize(&wide, {100, 80}, csoSetWidth | csoGrowWidth);
    EXPECT_EQ(wide.ClientWidth(), 300);
    SetClientSize(&wide, {400, 80}, csoSetWidth | csoGrowWidth);
    EXPECT_EQ(wide.ClientWidth(), 400);

    TWinControl doomed;
    QPointer<TControl> first = Child(&doomed, 0, 0, 5, 5);
    int alive = 0;
    // The callback must run while the child still exists, with -1 as its event; the QPointer turns
    // null once the child is destroyed.
    RemoveChildrenEx(&doomed, [&](TControl* ch, int o) {
        EXPECT_EQ(o, -1);
        alive += ch == first.data() && first ? 1 : 0;
    });
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(first.isNull());
}

TEST(ContainerLayout, ChildrenFromSelectionsAndMatchingRuns)
{
    using namespace ContainerLayoutTest_impl;
    const TSpaceInfo info = TSpaceInfo::Create({10, 7}, {7, 7}, orVertical, alLeft);
    TWinControl box;
    EXPECT_EQ(AcceptSelectionGroupEx(&box, {}, info, nullptr, CreateOrRefuse), 0);

    TSelectionRec num, str;
    num.ItemType = "num";
    str.ItemType = "str";
    // The result counts the refused selections. The refusal in the middle does not stop the third
    // selection, so two children remain.
    EXPECT_EQ(AcceptSelectionGroupEx(&box, {num, str, num}, info, nullptr, CreateOrRefuse), 1);
    EXPECT_EQ(GetChildrenCount(&box), 2);

    TWinControl bits;
    TSelectionRec bin;
    bin.ItemType = "bin";
    bin.ItemPath = "Buf\\Flags";
    bin.ItemSize = 1;
    bin.Choices = {"0=Пуск|Нет;Да", "1=Стоп|Нет;Да", "2=Сброс|Нет;Да"};
    // One "bin" selection with three choices becomes three combos, one per bit. The two texts
    // after the bar, "Нет;Да", become the two items of a combo.
    EXPECT_EQ(AcceptSelectionGroupEx(&bits, {bin}, info, nullptr, CreateOrRefuse), 0);
    const QList<TControl*> combos = GetChildrenArray(&bits);
    ASSERT_EQ(combos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* combo = qobject_cast<TRegCombo*>(combos[i]);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->BitIndex(), i);
        EXPECT_EQ(combo->GetItemCount(), 2);
    }

    TWinControl row;
    TControl* c1 = Child(&row, 10, 0, 20, 10);
    TControl* c2 = Child(&row, 50, 0, 20, 10);
    TControl* c3 = Child(&row, 52, 0, 20, 10);
    int next = 0;
    // Lefts 50 and 52 lie within 5 of one another while 10 is 40 away, so the run is the last two
    // controls. The next position is the right edge of the farther one, 52 + 20 = 72.
    const QList<TControl*> run = PickMatchingControls({c1, c2, c3}, 5, next, orHorizontal, false);
    EXPECT_EQ(run, QList<TControl*>({c2, c3}));
    EXPECT_EQ(next, 72);
}

TEST(RegPanel, TitleTokensFittingAndEnabled)
{
    TWinControl page;
    auto* p = new TRegPanel(&page);
    p->SetParent(&page);
    p->SetName("pnlStage");
    EXPECT_EQ(p->SpaceInfo().FStartPoint, QPoint(10, 7));
    EXPECT_EQ(p->SpaceInfo().FSpacing, QPoint(7, 7));
    EXPECT_EQ(p->SpaceInfo().FOrientation, orVertical);
    EXPECT_EQ(p->SpaceInfo().FChildAlign, alRight);
    EXPECT_EQ(p->RemovePriority(), 10);

    // With no title set, the name serves as caption. Hiding the title empties the caption but
    // keeps the title itself.
    p->SetTitleVisible(true);
    EXPECT_EQ(p->Caption(), "pnlStage");
    p->SetTitle("X");
    EXPECT_EQ(p->Caption(), "X");
    p->SetTitleVisible(false);
    EXPECT_EQ(p->Caption(), "");
    EXPECT_EQ(p->GetTitle(), "X");

    auto* child = new TRegPanel(&page);
    child->SetParent(p);
    auto* plain = new TLabel(&page);
    plain->SetParent(p);
    p->AcceptTokens("Stg=2");
    EXPECT_EQ(child->GetTokens(), "Stg=2");
    // The child's tokens are emptied by hand, so a second delivery of the same tokens from the
    // panel would show up.
    child->AcceptTokens("");
    p->AcceptTokens("Stg=2");
    EXPECT_EQ(child->GetTokens(), "") << "the same tokens reach the children once";

    p->SetApplyDataType(adCaption);
    p->SetCaptionMask("Ступень %d");
    EXPECT_FALSE(p->ApplyTokenNameAndValue("Grp=1"));
    // The value counts from 0 and the caption from 1, so Stg=3 reads "Ступень 4". Tokens without
    // Stg are refused.
    EXPECT_TRUE(p->ApplyTokenNameAndValue("Grp=1|Stg=3"));
    EXPECT_EQ(p->Caption(), "Ступень 4");
    // Masks come from page texts: one that does not fit a number is shown as it stands.
    for (const auto& [mask, caption] :
         {std::pair{"Ступень %s", "Ступень %s"}, {"%.2d-%d", "%.2d-%d"}, {"Группа %.2d", "Группа 03"}}) {
        p->SetCaptionMask(QString::fromUtf8(mask));
        p->AcceptCaptionFromServer(2);
        EXPECT_EQ(p->Caption(), QString::fromUtf8(caption)) << mask;
    }

    auto* combo = new TRegCombo(&page);
    combo->SetParent(p);
    // Disabling the panel reaches the register combo inside it, but neither the plain label nor
    // the panel itself.
    p->SetEnabled(false);
    EXPECT_FALSE(combo->Enabled());
    EXPECT_TRUE(plain->Enabled());
    EXPECT_TRUE(p->Enabled());

    for (const int childWidth : {400, 20}) {
        TRegPanel q;
        q.SetBounds(0, 0, 200, 300);
        auto* c = new TTestValueControl(&q);
        c->SetParent(&q);
        c->SetBounds(0, 0, childWidth, 20);
        // The width grows for a 400-pixel child and stays at 200 for a 20-pixel one, while the
        // height shrinks from 300 in both rounds.
        q.ResizeGroupDef();
        if (childWidth > 200)
            EXPECT_GT(q.Width(), 400);
        else
            EXPECT_EQ(q.Width(), 200);
        EXPECT_LT(q.Height(), 300) << "the height follows the children";
    }
}
