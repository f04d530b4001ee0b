// The phasor dial: scale maxima, labels, arrow heads and their label positions, layout.

#include "KV61RTTestSupport.h"

#include "KV61RT/uKV61RT_frmRoundChart.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace {

using KV61RT::TfrmRoundChart;

class KV61RTRoundChart : public ::testing::Test
{
protected:
    // Declared before Chart because members are constructed in order: the dot is already the
    // separator when the chart is built, and captions such as "3.0" do not depend on the locale.
    KV61RTDecimalScope Dot{u'.'};
    TfrmRoundChart Chart;
};

TEST_F(KV61RTRoundChart, ScaleMaximaRoundAndSetTheirAxes)
{
    // The values below 1 go to the nearest tenth, with 0.25 falling to 0.2 and 0.04 held at 0.1
    // instead of 0. From 1 up, 2.3 rises to the next whole number, and whole numbers stay.
    const struct
    {
        double Set;
        double Max;
    } cases[] = {{0.04, 0.1}, {0.26, 0.3}, {0.25, 0.2}, {2.3, 3}, {3, 3}, {7, 7}};
    for (const auto& c : cases) {
        Chart.SetMaxURoundValue(c.Set);
        EXPECT_DOUBLE_EQ(Chart.MaxURoundValue(), c.Max) << c.Set;
    }
    Chart.SetMaxURoundValue(2.3);
    // The axes reach 5 % beyond the maximum on both sides: 3 x 1.05 = 3.15.
    EXPECT_DOUBLE_EQ(Chart.Axis("ULeft")->Minimum, -3.15);
    EXPECT_DOUBLE_EQ(Chart.Axis("UBottom")->Maximum, 3.15);
    EXPECT_EQ(Chart.lblUMax->Caption(), "U max = 3.0 В");

    // The same maximum again leaves everything, the label included.
    Chart.lblUMax->SetCaption("untouched");
    Chart.SetMaxURoundValue(3);
    EXPECT_EQ(Chart.lblUMax->Caption(), "untouched");

    // A negative value hides the label and keeps the maximum.
    Chart.lblUMax->SetVisible(true);
    Chart.SetMaxURoundValue(-1);
    EXPECT_FALSE(Chart.lblUMax->Visible());
    EXPECT_DOUBLE_EQ(Chart.MaxURoundValue(), 3);

    Chart.SetMaxIRoundValue(0.04);
    EXPECT_EQ(Chart.lblIMax->Caption(), "I max = 0.1 A");
    // The bounds come first, since the Z label is placed from the right edge: chart width less
    // label width less 4.
    Chart.SetBounds(0, 0, 300, 200);
    Chart.SetMaxZRoundValue(3);
    EXPECT_EQ(Chart.lblZMax->Caption(), "Z max = 3.0 Ω");
    EXPECT_EQ(Chart.lblZMax->Left(), 300 - Chart.lblZMax->Width() - 4);
}

TEST_F(KV61RTRoundChart, ArrowsMoveByCaptionAndLabelsSitOutside)
{
    Chart.SetBounds(0, 0, 300, 200);
    // The dial is a square taken from the smaller side, with a margin of 3: 200 - 6 = 194. It is
    // centred across the width, (300 - 194) / 2 = 53.
    EXPECT_EQ(Chart.cht->Width(), 194);
    EXPECT_EQ(Chart.cht->Height(), 194);
    EXPECT_EQ(Chart.cht->Left(), 53);
    EXPECT_EQ(Chart.cht->Top(), 3);

    Chart.AddUArrow("Ua", 255);
    EXPECT_TRUE(Chart.lblUMax->Visible());
    Chart.AddIArrow("Ua", 0); // the caption is taken by a U arrow
    EXPECT_TRUE(Chart.sIArrow.Points.empty());
    EXPECT_FALSE(Chart.lblIMax->Visible());

    // Angles are in degrees and run anticlockwise from the right: 90 points up, 180 left.
    ASSERT_TRUE(Chart.NewUValue("Ua", 1, 90));
    EXPECT_NEAR(Chart.sUArrow.Points[0].X1, 0, 1e-12);
    EXPECT_NEAR(Chart.sUArrow.Points[0].Y1, 1, 1e-12);
    ASSERT_TRUE(Chart.NewUValue("Ua", 1, 180));
    EXPECT_NEAR(Chart.sUArrow.Points[0].X1, -1, 1e-12);
    EXPECT_NEAR(Chart.sUArrow.Points[0].Y1, 0, 1e-12);
    // The caption is the key within one kind of arrow, so an unknown caption, or one belonging to
    // another kind, changes nothing and returns false.
    EXPECT_FALSE(Chart.NewUValue("Ub", 1, 0));
    EXPECT_FALSE(Chart.NewIValue("Ua", 1, 0)); // not an I arrow

    Chart.NewUValue("Ua", 1, 225); // to the lower left
    const QPointF head = Chart.HeadPoint(Chart.sUArrow, 0);
    const QPointF label = Chart.LabelPoint(Chart.sUArrow, 0);
    // The centre is at 97, half of 194. Pixel y grows downwards, so an arrow to the lower left has
    // a smaller x and a larger y, and its label moves 15 further out along both axes.
    EXPECT_LT(head.x(), 97);
    EXPECT_GT(head.y(), 97);
    EXPECT_DOUBLE_EQ(label.x(), head.x() - 15);
    EXPECT_DOUBLE_EQ(label.y(), head.y() + 15);

    Chart.AddZArrow("Z1", 65280);
    Chart.NewBetwenZValue(0, 0, 5, 0, "Z1");
    // The new value widens the Z scale to 5 by itself; no separate call sets the maximum.
    EXPECT_DOUBLE_EQ(Chart.MaxZRoundValue(), 5);
    Chart.ChangeArrowColor("Z1", 1);
    EXPECT_EQ(Chart.sZArrow.Points[0].Color, 1);
    Chart.ResetMaxUValue();
    EXPECT_DOUBLE_EQ(Chart.MaxURoundValue(), 1);

    Chart.ClearAllArrow();
    EXPECT_TRUE(Chart.sUArrow.Points.empty() && Chart.sZArrow.Points.empty());
    for (TLabel* l : {Chart.lblUMax, Chart.lblIMax, Chart.lblZMax})
        EXPECT_FALSE(l->Visible());
}

} // namespace
