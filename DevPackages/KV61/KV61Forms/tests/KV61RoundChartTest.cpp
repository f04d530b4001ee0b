// The family's phasor chart: scale maxima, arrows by caption, label places, buttons and the drawn figure.
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

#include "Buttons.h"
#include "StdCtrls.h"
#include "TestExceptions.h"

#include <QImage>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using KV61::TfrmRoundChart;

TEST(KV61RoundChart, MaximaRoundScaleTheirAxesAndResetToForget)
{
    TfrmRoundChart c;
    EXPECT_EQ(c.MaxURoundValue(), -1); // the first value sets it
    EXPECT_EQ(c.Axis("IBottom")->Maximum, 50);

    const struct
    {
        double Set;
        double Max;
    } cases[] = {{0.04, 0.1}, {12.2, 13}, {0, 0.1}, {0.26, 0.3}, {3, 3}};
    for (const auto& k : cases) {
        c.SetMaxURoundValue(k.Set);
        EXPECT_DOUBLE_EQ(c.MaxURoundValue(), k.Max) << k.Set;
    }
    c.SetMaxURoundValue(12.2);
    EXPECT_DOUBLE_EQ(c.Axis("ULeft")->Minimum, -13.65);
    EXPECT_DOUBLE_EQ(c.Axis("UBottom")->Maximum, 13.65);
    EXPECT_EQ(c.lblUMax->Caption(), "U max = 13.0 В");

    // The same maximum again changes nothing, the label included; a negative voltage maximum is ignored.
    c.lblUMax->SetCaption("untouched");
    c.lblUMax->SetVisible(true);
    c.SetMaxURoundValue(13);
    c.SetMaxURoundValue(-1);
    EXPECT_EQ(c.lblUMax->Caption(), "untouched");
    EXPECT_TRUE(c.lblUMax->Visible());
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), 13);

    // A negative current maximum is refused.
    EXPECT_EQ(ExceptionText([&] { c.SetMaxIRoundValue(-1); }), "Max value mus be greate then 0");
    c.SetMaxIRoundValue(2.3);
    EXPECT_EQ(c.lblIMax->Caption(), "I max = 3.0 A");
    c.ResetMaxIValue();
    EXPECT_EQ(c.MaxIRoundValue(), -1);
    EXPECT_DOUBLE_EQ(c.Axis("ILeft")->Maximum, 3.15); // kept until the next value
    EXPECT_EQ(c.lblIMax->Caption(), "I max = 3.0 A");
}

TEST(KV61RoundChart, ArrowsFollowTheirValuesByCaption)
{
    TfrmRoundChart c;
    c.AddUArrow("Ua", 0x0000FF);
    EXPECT_TRUE(c.lblUMax->Visible());
    EXPECT_FALSE(c.lblIMax->Visible());
    EXPECT_TRUE(c.NewUValue("Ua", 57.7, 0));
    EXPECT_DOUBLE_EQ(c.sUArrow.Points[0].X1, 57.7);
    EXPECT_NEAR(c.sUArrow.Points[0].Y1, 0, 1e-12);
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), 58); // a value beyond the maximum raises it
    EXPECT_FALSE(c.NewIValue("Ib", 1, 0));
    EXPECT_EQ(c.MaxIRoundValue(), -1);

    c.AddIArrow("Ua", 0xFF0000); // the caption belongs to a voltage arrow
    EXPECT_TRUE(c.sIArrow.Points.empty());
    c.NewBetwenUValue(0, 0, 10, 90, "Ua");
    EXPECT_NEAR(c.sUArrow.Points[0].X1, 0, 1e-12);
    EXPECT_DOUBLE_EQ(c.sUArrow.Points[0].Y1, 10);
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), 58);

    // After a reset the maximum is -1: small negative coordinates set no (refused) negative maximum.
    c.AddIArrow("Ia", 0xFF0000);
    EXPECT_EQ(ExceptionText([&] { c.NewBetwenIValue(0.5, 270, 0.5, 270, "Ia"); }), "<no exception>");
    EXPECT_EQ(c.MaxIRoundValue(), -1);

    // A label sits 15 pixels outside its arrow's tip: left of and above a tip at (-10, 20).
    c.NewBetwenUValue(0, 0, std::hypot(10, 20), qRadiansToDegrees(std::atan2(20, -10)), "Ua");
    const QPointF tip = c.HeadPoint(c.sUArrow, 0);
    EXPECT_LT(tip.x(), c.cht->Width() / 2.0);
    EXPECT_LT(tip.y(), c.cht->Height() / 2.0);
    EXPECT_EQ(c.LabelPoint(c.sUArrow, 0), tip + QPointF(-15, -15));

    c.AddUArrow("Ub", 0x00FF00);
    c.ChangeArrowColor("Ub", 0x123456);
    EXPECT_EQ(c.sUArrow.Points[1].Color, 0x123456);
    c.DeleteArrow("Ua");
    EXPECT_FALSE(c.HasArrow("Ua"));
    EXPECT_EQ(c.sUArrow.Points.size(), 1u);
    c.ClearAllArrow();
    EXPECT_TRUE(c.sUArrow.Points.empty() && c.sIArrow.Points.empty());
    EXPECT_FALSE(c.lblUMax->Visible() || c.lblIMax->Visible());
}

TEST(KV61RoundChart, TheFrameCentresASquareChartWithLabelsAndButtonsAtItsCorners)
{
    TfrmRoundChart c;
    EXPECT_EQ(QRect(c.cht->Left(), c.cht->Top(), c.cht->Width(), c.cht->Height()), QRect(76, 3, 299, 299));
    EXPECT_EQ(QPoint(c.lblIMax->Left(), c.lblIMax->Top()), QPoint(4, 4));
    EXPECT_EQ(c.lblUMax->Left(), 4);
    EXPECT_EQ(c.lblUMax->Top(), 305 - c.lblUMax->Height() - 4);
    EXPECT_EQ(c.btnResetI->Caption(), "I");
    EXPECT_EQ(c.btnResetI->Hint(), "Сбросить I макс.");
    EXPECT_EQ(c.btnResetU->Hint(), "Сбросить U макс.");
    EXPECT_GT(c.btnResetI->Left(), c.btnResetU->Left()); // "I" in the corner, "U" left of it
    EXPECT_GT(c.btnResetI->Left() + c.btnResetI->Width(), 451 - 5);
    c.SetMaxURoundValue(5);
    c.btnResetU->Click();
    EXPECT_EQ(c.MaxURoundValue(), -1);
}

TEST(KV61RoundChart, TheFigureIsDrawn)
{
    TfrmRoundChart c;
    const QImage img = c.cht->grab().toImage();
    ASSERT_EQ(img.width(), 299);
    const QPointF centre(img.width() / 2.0, img.height() / 2.0);
    const double px = img.width() / 2.0 / 105; // pixels per unit of the dial
    // Something is drawn near the given radius along an arc that no angle line crosses.
    auto drawnNear = [&](double Radius, double From, double To) {
        for (double a = From; a <= To; a += 0.25)
            for (double dr : {-0.6, 0.0, 0.6}) {
                const double r = (Radius + dr) * px;
                const QPoint p(int(centre.x() + r * std::cos(qDegreesToRadians(a))),
                               int(centre.y() - r * std::sin(qDegreesToRadians(a))));
                if (img.pixelColor(p) != QColor(Qt::white)) return true;
            }
        return false;
    };
    for (double r : {100, 75, 50, 25})
        EXPECT_TRUE(drawnNear(r, 40, 50)) << "circle " << r;
    // The lines at 30, 60, 120 and 150 degrees: along each, between the two outer circles.
    for (double a : {30, 60, 120, 150}) {
        bool drawn = false;
        for (double r = 80; r <= 95 && !drawn; r += 0.5) {
            const QPoint p(int(centre.x() + r * px * std::cos(qDegreesToRadians(a))),
                           int(centre.y() - r * px * std::sin(qDegreesToRadians(a))));
            drawn = img.pixelColor(p) != QColor(Qt::white);
        }
        EXPECT_TRUE(drawn) << "line " << a;
    }
}

} // namespace
