#pragma once

#include <QList>
#include <QPoint>

// Distances and crossings used by the diagram's hit tests.
namespace DiagEdit {

struct TIntSegment
{
    QPoint P1;
    QPoint P2;
};

struct TIntTriangle
{
    QPoint P1;
    QPoint P2;
    QPoint P3;
};

// Side lengths of a triangle: A and B the sides at the third point, C the side P1-P2.
struct TSides
{
    double A = 0;
    double B = 0;
    double C = 0;
};

// The largest double: the distance of a segment of length 0, and of no candidate at all.
inline constexpr double MaxDistance = 1.7976931348623157e308;

TSides TriangleSides(const TIntTriangle& t);
// The height of the triangle over its side P1-P2: the distance of P3 to the straight line through
// P1 and P2 (MaxDistance when P1 equals P2).
double TriangleHeight(const TIntTriangle& t);

// The segment of Points[0..HighIndex] nearest to P (index from 0, -1 when none). ContainType limits the
// candidates to segments whose rectangle spans P's x (1), y (2) or both (3). Of equal distances the
// higher index wins. MinDist, when given, receives the best distance (MaxDistance without candidate).
int IndexOfMinDistance(const QList<QPoint>& Points, int HighIndex, const QPoint& P, double* MinDist,
                       int ContainType);

// Where a vertical (Kind 1) or horizontal (Kind 2) line through P meets the straight line through
// Segment; -1 for the coordinate that does not exist; P for Kind 3 or more; (-1, -1) below 1.
QPoint QuickCrossCalc(const TIntSegment& Segment, int Kind, const QPoint& P);

} // namespace DiagEdit
