#include "uGeometry.h"

#include <gtest/gtest.h>

namespace DiagEdit {

TEST(DiagGeometry, IndexOfMinDistanceTiesAndLimits)
{
    // Two segments at the same distance: the higher index wins.
    const QList<QPoint> pts = {{0, 0}, {100, 0}, {200, 0}};
    double d = -1;
    EXPECT_EQ(IndexOfMinDistance(pts, 2, QPoint(100, 0), &d, 0), 1);
    EXPECT_EQ(d, 0);
    const QList<QPoint> corner = {{0, 0}, {100, 0}, {100, 100}};
    EXPECT_EQ(IndexOfMinDistance(corner, 2, QPoint(90, 50), &d, 0), 1);
    EXPECT_NEAR(d, 10, 1e-9);
    EXPECT_EQ(IndexOfMinDistance(corner, 2, QPoint(90, 5), &d, 0), 0);
    // ContainType 1 keeps only segments spanning P's x.
    EXPECT_EQ(IndexOfMinDistance(pts, 2, QPoint(50, 5), &d, 1), 0);
    EXPECT_EQ(IndexOfMinDistance(pts, 2, QPoint(300, 5), &d, 1), -1);
    EXPECT_EQ(d, MaxDistance);
    // A point on a slanted line: distance 0, never NaN.
    const QList<QPoint> slant = {{0, 0}, {7, 3}};
    EXPECT_EQ(IndexOfMinDistance(slant, 1, QPoint(14, 6), &d, 0), 0);
    EXPECT_EQ(d, 0);
    // A segment of length 0 has the largest distance.
    EXPECT_EQ(IndexOfMinDistance({{5, 5}, {5, 5}}, 1, QPoint(0, 0), &d, 0), 0);
    EXPECT_EQ(d, MaxDistance);
}

TEST(DiagGeometry, QuickCrossCalcKinds)
{
    const TIntSegment vertical{{10, 0}, {10, 100}};
    const TIntSegment slanted{{0, 0}, {100, 50}};
    const struct { TIntSegment s; int kind; QPoint p; QPoint expected; } cases[] = {
        {vertical, 1, {5, 7}, {5, -1}},     {vertical, 2, {5, 7}, {10, 7}}, {vertical, 0, {5, 7}, {-1, -1}},
        {vertical, 3, {5, 7}, {5, 7}},      {slanted, 1, {40, 0}, {40, 20}}, {slanted, 2, {0, 30}, {60, 30}},
        {slanted, 1, {200, 0}, {200, 100}}, // beyond the segment's end
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickCrossCalc(c.s, c.kind, c.p), c.expected) << c.kind << " " << c.p.x();
}

} // namespace DiagEdit
