/*
 * Checks the layout and property helpers that the controls share, by calling them directly on
 * controls that are never shown. Results are read from bounds, returned values and the call
 * counters of the test controls. Some tests work as a sequence, where a later expectation rests on
 * what an earlier call left behind.
 */
#include "StdCtrls.h"
#include "TestControls.h"
#include "uRegCommon.h"

#include <gtest/gtest.h>

TEST(Geometry, ScaleFactor)
{
    TWinControl page;
    page.SetBounds(0, 0, 400, 200);
    auto* child = new TTestValueControl(&page);
    child->SetParent(&page);
    child->SetBounds(8, 4, 40, 20);
    // With the parent's font switched off the child has a size of its own, which the scaling must
    // change separately.
    child->SetParentFont(false);
    child->Font()->SetSize(8);

    // A factor this close to 1 counts as no change: the call returns false and touches neither
    // bounds nor counters.
    EXPECT_FALSE(ApplyScaleFactor(&page, 1.00004, true));
    EXPECT_FALSE(ApplyScaleFactor(&page, 0, true)); // never set: no scaling to nothing
    EXPECT_EQ(child->BoundsRect(), QRect(8, 4, 40, 20));
    EXPECT_EQ(child->AdjustCount, 0);

    // Position and size are both multiplied: 8, 4, 40, 20 become 10, 5, 50, 25, the font goes from
    // 8 to 10 and the page width from 400 to 500.
    EXPECT_TRUE(ApplyScaleFactor(&page, 1.25, true));
    EXPECT_EQ(child->BoundsRect(), QRect(10, 5, 50, 25));
    EXPECT_EQ(child->Font()->Size(), 10);
    EXPECT_EQ(page.Width(), 500);
    EXPECT_EQ(child->AdjustCount, 1);
}

TEST(Geometry, LabelAboveRightToLeftControl)
{
    TWinControl parent;
    TWinControl control;
    TWinControl label;
    control.SetBounds(100, 50, 80, 20);
    label.SetBounds(0, 0, 30, 13);
    TLabelPosition pos = lpLeft;
    // The top is 50 - 13 - 3 = 34, that is the control's top less the label's height and the gap.
    // The new position is also stored in pos.
    SetEditLabelPosition(&control, &label, Qt::AlignLeft, 3, pos, lpAbove);
    EXPECT_EQ(pos, lpAbove);
    EXPECT_EQ(label.BoundsRect(), QRect(100, 34, 30, 13));
    // Right to left, the label above lines up with the control's right edge at 180. The position
    // to the right is not mirrored: its left is 100 + 80 + 3 = 183 and its top 50 + (20 - 13) / 2
    // = 53, rounded down.
    control.setLayoutDirection(Qt::RightToLeft);
    SetEditLabelPosition(&control, &label, Qt::AlignLeft, 3, pos, lpAbove);
    EXPECT_EQ(label.Left() + label.Width(), control.Left() + control.Width());
    SetEditLabelPosition(&control, &label, Qt::AlignLeft, 3, pos, lpRight);
    EXPECT_EQ(label.BoundsRect(), QRect(183, 53, 30, 13));
}

TEST(Geometry, BoundsAndOrder)
{
    TWinControl a, b, c;
    a.SetBounds(30, 0, 10, 10);
    b.SetBounds(10, 0, 20, 5);
    c.SetBounds(20, 0, 15, 30);
    const QList<TControl*> all = {&a, &b, &c};
    // Two rectangles for three controls are refused as a whole, before the first control is moved.
    EXPECT_FALSE(ImportControlBounds({QRect(0, 0, 1, 1), QRect(0, 0, 2, 2)}, all));
    EXPECT_EQ(a.BoundsRect(), QRect(30, 0, 10, 10));
    // Widths and heights are judged separately, so the result need not be the size of one control:
    // the smallest width 10 comes from a, the smallest height 5 from b.
    EXPECT_EQ(GetMinMaxControlSize(all, true), QPoint(10, 5));
    EXPECT_EQ(GetMinMaxControlSize(all, false), QPoint(20, 30));
    QList<TControl*> sorted = all;
    SortListOfControls(sorted, orHorizontal, true);
    EXPECT_EQ(sorted, (QList<TControl*>{&b, &c, &a}));
    // The outline is closed by repeating the first point. The far corner is origin plus size, 1 +
    // 10 and 2 + 20, one more than QRect's own right() and bottom().
    EXPECT_EQ(Rect2Points(QRect(1, 2, 10, 20), true),
              (QList<QPoint>{{1, 2}, {11, 2}, {11, 22}, {1, 22}, {1, 2}}));
}

TEST(Geometry, PropertyAndNameHelpers)
{
    TLabel label;
    EXPECT_TRUE(SetPropValueByMask(&label, "Caption", "Ступень: ", "Stage %d-%d", 3, 2, true));
    EXPECT_EQ(label.Caption(), "Ступень: Stage 2-4");
    EXPECT_EQ(label.Tag(), 2);
    EXPECT_FALSE(SetPropValueByMask(&label, "NoSuchProperty", "", "x", 0, 0, false));

    EXPECT_EQ(GetTypeIdentByTypeName("LST"), tiList);
    EXPECT_EQ(GetTypeIdentByTypeName("error"), tiUnknown);
    EXPECT_EQ(GetTypeIdentByTypeName(""), tiUnknown);
    EXPECT_FALSE(IsValidCaption("?x"));
    EXPECT_FALSE(IsValidCaption(QString(QChar(0xB6)) + "x"));
    EXPECT_FALSE(IsValidCaption(""));
    EXPECT_TRUE(IsValidCaption("x"));
    EXPECT_FALSE(IsCoordName("left"));
    EXPECT_TRUE(IsCoordName("Left"));
    // The flag gives the direction: true turns the two characters backslash and n into a real CR
    // LF pair, false turns the pair back.
    EXPECT_EQ(ReplaceBreaks("a\\nb", true), "a\r\nb");
    EXPECT_EQ(ReplaceBreaks("a\r\nb", false), "a\\nb");

    TWinControl c;
    SetDesignModeOfControl(&c, true);
    EXPECT_TRUE(GetDesignModeOfControl(&c));
    SetDesignModeOfControl(&c, false);
    EXPECT_FALSE(GetDesignModeOfControl(&c));
}

TEST(Geometry, AdjustTitleOrder)
{
    TWinControl parent;
    TTestValueControl plain, aligned;
    TTestGroup group;
    aligned.SetParent(&parent);
    aligned.SetAlign(alTop);
    // The control aligned inside a parent is passed over, and the group gets a resize instead of a
    // title adjustment.
    AdjustTitleOfControls({&plain, &aligned, &group});
    EXPECT_EQ(plain.AdjustCount, 1);
    EXPECT_EQ(aligned.AdjustCount, 0);
    EXPECT_EQ(group.ResizeCount, 1);
    EXPECT_EQ(group.AdjustCount, 0);
    aligned.SetParent(nullptr);
}

TEST(Geometry, ComboObjects)
{
    TComboBox combo;
    EXPECT_EQ(IndexToObject(&combo, -1), -1);
    combo.Items()->AddIntObject("a", 10);
    combo.Items()->AddIntObject("b", 20);
    EXPECT_EQ(ObjectToIndex(&combo, 20), 1);
    EXPECT_EQ(IndexToObject(&combo, -1), 20);
    EXPECT_EQ(ObjectToIndex(&combo, 99), 0); // unknown: the first item
    EXPECT_EQ(IndexToObject(&combo, 5), -1);
    // "x" is not a number, so the second item takes -1 in place of its earlier 20.
    EXPECT_EQ(CombineStringsAndIntegers(combo.Items(), {"7", "x", "9"}), 2);
    EXPECT_EQ(combo.Items()->IntObjects(1), -1);
}
