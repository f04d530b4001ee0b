/*
 * Measures how far a point lies from the straight lines through a polyline's segments and where an
 * upright or level line crosses one. IndexOfMinDistance filters the segments through Admits and
 * measures those left with TriangleHeight, which works from side lengths alone. The functions keep
 * no state and can be called in any order.
 */
#include "uGeometry.h"

#include "SysUtils.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace DiagEdit {

namespace uGeometry_impl {

double Distance(const QPoint& a, const QPoint& b)
{
    return std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
}

bool Admits(const QPoint& a, const QPoint& b, const QPoint& p, int containType)
{
    const bool inX = p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x());
    const bool inY = p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y());
    switch (containType) {
    case 1: return inX;
    case 2: return inY;
    case 3: return inX && inY;
    default: return true;
    }
}

} // namespace uGeometry_impl

TSides TriangleSides(const TIntTriangle& t)
{
    using uGeometry_impl::Distance;
    return {Distance(t.P2, t.P3), Distance(t.P1, t.P3), Distance(t.P1, t.P2)};
}

double TriangleHeight(const TIntTriangle& t)
{
    // Heron's formula gives the area from the sides, and twice the area over the base is the
    // height: (0,0), (4,0), (0,3) have sides 5, 3 and 4, half 6, product 36 and height 3.
    const TSides s = TriangleSides(t);
    if (s.C == 0) return MaxDistance;
    const double half = (s.A + s.B + s.C) / 2;
    // Rounding can make the product slightly negative for a point on the line: that is distance 0.
    const double product = std::max(0.0, half * (half - s.A) * (half - s.B) * (half - s.C));
    return 2 * std::sqrt(product) / s.C;
}

int IndexOfMinDistance(const QList<QPoint>& Points, int HighIndex, const QPoint& P, double* MinDist,
                       int ContainType)
{
    double best = MaxDistance;
    int result = -1;
    const int high = std::min<int>(HighIndex, int(Points.size()) - 1);
    for (int i = high; i >= 1; --i) {
        if (!uGeometry_impl::Admits(Points[i - 1], Points[i], P, ContainType)) continue;
        const double d = TriangleHeight({Points[i - 1], Points[i], P});
        // The test for result < 0 takes the first candidate even at MaxDistance, which a segment
        // of length 0 gives; d < best alone would leave -1.
        if (result < 0 || d < best) {
            best = d;
            result = i - 1;
        }
    }
    if (MinDist) *MinDist = best;
    return result;
}

QPoint QuickCrossCalc(const TIntSegment& Segment, int Kind, const QPoint& P)
{
    if (Kind < 1) return {-1, -1};
    QPoint result = P;
    const int vx = Segment.P2.x() - Segment.P1.x();
    const int vy = Segment.P2.y() - Segment.P1.y();
    if (Kind == 1) {
        // Working in double keeps the fraction until the rounding: (0,0)-(10,5) at x 4 gives y 2.
        result.setY(vx == 0 ? -1
                            : int(Round(Segment.P1.y() + double(vy) * (P.x() - Segment.P1.x()) / vx)));
    } else if (Kind == 2) {
        result.setX(vy == 0 ? -1
                            : int(Round(Segment.P1.x() + double(vx) * (P.y() - Segment.P1.y()) / vy)));
    }
    return result;
}

} // namespace DiagEdit
