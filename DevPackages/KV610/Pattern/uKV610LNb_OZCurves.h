#pragma once

// The zone characteristic of an impedance stage as two curves over the plane: for every whole degree e
// (0..359, counter-clockwise from the positive real axis) the distance of the pickup boundary P and of the
// return boundary Q from the origin. Pure functions of the stage's parameters, recomputed at every paint.
// Settings that give no finite boundary (a zero ellipse ratio, a polygon whose sides do not meet, any
// value that is not a number) give empty curves: the diagram then shows the plane alone.

#include <QPoint>

#include <array>

namespace KV610Pattern {

enum TFunctionName
{
    fnCircute,
    fnEliptical,
    fnPoligon,
    fnPoligonx2
};

struct TDiagramParamCircute
{
    double koff = 0;
    double value = 0;
    double angleMaxSensitivity = 0;
    double angleBandWidthSensitivity = 0;
    double angleHysteresis = 0;
    double angleLock = 0;
    double valueLock = 0;
};

struct TDiagramParamEliptical
{
    double koff = 0;
    double angleMaxSensitivity = 0;
    double angleHysteresis = 0;
    double angleBandWidthSensitivity = 0;
    double kElliptical = 0;
    double value = 0;
    double angleLock = 0;
    double valueLock = 0;
};

struct TDiagramParamPoligon
{
    double koff = 0;
    double Xy = 0;
    double Rnp = 0;
    double Fpr = 0;
    double angleMaxSensitivity = 0;
    double angleBandWidthSensitivity = 0;
    double angleHysteresis = 0;
    double angleLock = 0;
    double valueLock = 0;
};

using TOZCurve = std::array<double, 360>;

struct TOZCurves
{
    TOZCurve P{}; // pickup
    TOZCurve Q{}; // return: pickup times the return factor
    // Neither curve has a point off the origin: nothing but the plane is drawn, not even the arrow.
    bool IsEmpty() const;
};

// x moved into (0, 360] by whole turns.
double AngleTo360(double x);

// A circle of the reach; with DirectEnable cut to the directional sector (the return sector wider by
// the hysteresis on each side); then the load cut.
TOZCurves CircleCurves(const TDiagramParamCircute& Param, bool DirectEnable);
// The ellipse through the origin along the angle of maximum sensitivity, cut to the half plane around it.
TOZCurves EllipseCurves(const TDiagramParamEliptical& Param);
// The quadrilateral of reactance and resistive reach with its right side at angle Fpr; turned by half a
// turn when the angle of maximum sensitivity lies beyond 180 degrees.
TOZCurves PolygonCurves(const TDiagramParamPoligon& Param);

// The end of the line of maximum sensitivity on a drawing of Width: half the width from the centre,
// whatever the scale.
QPoint SensitivityArrowEnd(int Width, int Height, double AngleMaxSensitivity);
// Point e of a curve value on a drawing of Width x Height scaled so that MaxValue lies at
// Width div 2 - Width div 20 from the centre.
QPoint CurvePoint(int Width, int Height, int e, double Value, double MaxValue);

} // namespace KV610Pattern
