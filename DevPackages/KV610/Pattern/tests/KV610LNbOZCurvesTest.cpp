// The zone characteristic of an OZ stage as curves, without a window: the shapes, their directional and
// load cuts, and the settings that give no boundary at all.

#include "uKV610LNb_OZCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace KV610Pattern;

// The whole degrees at which a curve is off the origin, as "a..b" runs.
std::string Support(const TOZCurve& c)
{
    // The loop runs one step past the last degree: at e = 360 the check on e comes before c[e], so
    // the curve is not read there, but a run still open at 359 gets closed. A sector across 0
    // therefore comes out as two runs, as in "0..10,330..359".
    std::string out;
    int start = -1;
    for (int e = 0; e <= 360; ++e) {
        const bool on = e < 360 && c[e] > 1e-9;
        if (on && start < 0) start = e;
        if (!on && start >= 0) {
            out += (out.empty() ? "" : ",") + std::to_string(start) + ".." + std::to_string(e - 1);
            start = -1;
        }
    }
    return out;
}

TEST(KV610LNbOZCurves, ACurrentCircleIsCutToItsDirectionalSectorTheReturnSectorWiderByTheHysteresis)
{
    struct TCase
    {
        const char* Why;
        TDiagramParamCircute Param;
        bool Direct;
        std::string P, Q;
    };
    // The sector is the sensitivity angle plus and minus half the width: 45 and 90 give 0..90 for
    // P. Q gets 5 degrees more on both sides, -5..95, which wraps to 0..95 and 355..359. With 350
    // and 40 the sector is 330..370, so it wraps past 0. A width of 0 means no cut, not an empty
    // zone.
    const TCase cases[] = {
        {"no direction", {0.95, 5}, false, "0..359", "0..359"},
        {"Fms 45, Fw 90, GYST 5", {0.95, 5, 45, 90, 5}, true, "0..90", "0..95,355..359"},
        {"no width, no hysteresis", {0.95, 5, 45, 0, 0}, true, "0..359", "0..359"},
        {"sector across 0", {1.05, 10, 350, 40, 0}, true, "0..10,330..359", "0..10,330..359"},
    };
    for (const TCase& c : cases) {
        const TOZCurves k = CircleCurves(c.Param, c.Direct);
        EXPECT_EQ(Support(k.P), c.P) << c.Why;
        EXPECT_EQ(Support(k.Q), c.Q) << c.Why;
    }
    // Away from any cut P is the setting itself and Q is the setting times the first field, 0.95 *
    // 5 = 4.75.
    const TOZCurves whole = CircleCurves({0.95, 5}, false);
    EXPECT_DOUBLE_EQ(whole.P[123], 5);
    EXPECT_DOUBLE_EQ(whole.Q[123], 4.75);
}

TEST(KV610LNbOZCurves, TheLoadCutFlattensTheZoneNearTheRealAxisOnly)
{
    TDiagramParamCircute p{1.05, 10};
    p.angleLock = 30;
    p.valueLock = 4;
    const TOZCurves k = CircleCurves(p, false);
    // Directions less than 30 degrees from 0 or from 180 are held to 4. The limit itself is
    // outside the cut: 29 gives 4, while 30 in the next loop keeps the full 10.
    for (int e : {0, 29, 151, 180, 209, 331, 359})
        EXPECT_DOUBLE_EQ(k.P[e], 4) << e;
    for (int e : {30, 90, 150, 210, 270, 330})
        EXPECT_DOUBLE_EQ(k.P[e], 10) << e;
    // Zero angle and zero value switch the cut off, so the radius at 0 degrees is not pulled down
    // to zero.
    p.angleLock = p.valueLock = 0;
    EXPECT_DOUBLE_EQ(CircleCurves(p, false).P[0], 10);
}

TEST(KV610LNbOZCurves, AnEllipseLiesAlongTheSensitivityAngleThroughTheOrigin)
{
    TDiagramParamEliptical p;
    p.koff = 1.05;
    p.value = 10;
    p.angleMaxSensitivity = 90;
    p.kElliptical = 0.5;
    const TOZCurves k = EllipseCurves(p);
    EXPECT_NEAR(k.P[90], 10, 1e-9);
    EXPECT_NEAR(k.P[0], 0, 1e-9);
    // The long half-axis is 5 and the short one 0.5 * 5 = 2.5, centred 5 up the 90-degree line. At
    // 45 degrees off that line the radius is 2 * 5 * 6.25 * 0.7071 / (6.25 * 0.5 + 25 * 0.5) =
    // 2.828.
    EXPECT_NEAR(k.P[45], 2.828, 1e-3);
    EXPECT_NEAR(k.Q[90], 10.5, 1e-9);
    EXPECT_EQ(Support(k.P), "1..179");
}

TEST(KV610LNbOZCurves, APolygonMeetsItsFourSidesAndTurnsBeyond180Degrees)
{
    TDiagramParamPoligon p;
    p.koff = 1.05;
    p.Xy = 10;
    p.Rnp = 20;
    p.Fpr = 60;
    p.angleBandWidthSensitivity = 360;
    TOZCurves k = PolygonCurves(p);
    struct TAt
    {
        int e;
        double v;
    };
    // One direction for each side: 20 at 0 degrees is Rnp and 10 at 90 degrees is Xy.
    for (const TAt& a : {TAt{0, 20}, TAt{90, 10}, TAt{180, 10}, TAt{270, 10}})
        EXPECT_NEAR(k.P[a.e], a.v, 1e-9) << a.e;
    // At 200 degrees the figure is turned by half a revolution: the 20 and the 10 on the real axis
    // change places.
    p.angleMaxSensitivity = 200;
    k = PolygonCurves(p);
    EXPECT_NEAR(k.P[0], 10, 1e-9);
    EXPECT_NEAR(k.P[180], 20, 1e-9);
    // The top side now lies below the real axis.
    EXPECT_NEAR(k.P[270], 10, 1e-9);
}

// Settings with no boundary draw the plane alone instead of failing inside the paint.
TEST(KV610LNbOZCurves, SettingsWithoutABoundaryGiveEmptyCurves)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The same field order as in the cases below. These settings do have a boundary and serve as
    // the control at the end of the test, without which builders that always returned empty curves
    // would pass.
    TDiagramParamPoligon poly{1.05, 10, 20, 60, 0, 360};
    struct TCase
    {
        const char* Why;
        TOZCurves Curves;
    };
    // The curves are built while this table is initialised. In the R + t case R is -10 / tan 60,
    // about -5.77, which cancels the shift t that the slanted side gets from X and F.
    const TCase cases[] = {
        {"polygon F 0", PolygonCurves({1.05, 10, 20, 0, 0, 360})},
        {"polygon X 0", PolygonCurves({1.05, 0, 20, 60, 0, 360})},
        {"polygon R + t 0",
         PolygonCurves({1.05, 10, -10 / std::tan(60 * std::acos(-1.0) / 180), 60, 0, 360})},
        {"polygon NaN", PolygonCurves({1.05, nan, 20, 60, 0, 360})},
        {"ellipse K 0", EllipseCurves({1.05, 90, 0, 0, 0, 10})},
        {"ellipse infinite reach", EllipseCurves({1.05, 90, 0, 0, 0.5, inf})},
        {"circle NaN", CircleCurves({0.95, nan}, false)},
        {"all zero", CircleCurves({}, true)},
    };
    for (const TCase& c : cases)
        EXPECT_TRUE(c.Curves.IsEmpty()) << c.Why;
    EXPECT_FALSE(PolygonCurves(poly).IsEmpty());
}

TEST(KV610LNbOZCurves, TheSensitivityLineReachesHalfTheWidthWhateverTheScale)
{
    // The centre is (150, 150) and the line is half the width long, so 45 degrees gives 150 *
    // 0.7071 = 106 in both directions. Screen y grows downwards, hence the minus.
    const QPoint end = SensitivityArrowEnd(300, 300, 45);
    EXPECT_EQ(end, QPoint(150 + 106, 150 - 106));
    EXPECT_EQ(SensitivityArrowEnd(300, 300, 0), QPoint(300, 150));
    // A value equal to the scale is drawn at 135 of the 150 pixels, nine tenths of the way to the
    // edge.
    EXPECT_EQ(CurvePoint(300, 300, 90, 10, 10), QPoint(150, 150 - 135));
}

} // namespace
