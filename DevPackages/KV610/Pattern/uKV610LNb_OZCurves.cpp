/*
 * Turns a stage's settings into radii per whole degree, P for pickup and Q for return. Each of the
 * three builders rejects non-finite input, fills P, derives Q through koff, applies the load and
 * direction cuts and passes the result through OZFinite. The cuts change finished arrays, so both
 * curves must be filled first. The last two functions turn angles and radii into pixels; nothing
 * here keeps state between calls.
 */
#include "uKV610LNb_OZCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KV610Pattern {

namespace {

double OZSin(double Deg)
{
    return std::sin(Deg * std::numbers::pi / 180.0);
}

double OZCos(double Deg)
{
    return std::cos(Deg * std::numbers::pi / 180.0);
}

double OZTan(double Deg)
{
    return std::tan(Deg * std::numbers::pi / 180.0);
}

double OZArcTan(double x)
{
    return std::atan(x) * 180.0 / std::numbers::pi;
}

// The rtl's Round: to the nearest integer, halves to even.
int OZRound(double x)
{
    return int(std::nearbyint(x));
}

// Zero outside the sector (a, b); a sector with a >= b lies across 0 degrees, a = b cuts nothing.
void OZSectorCut(TOZCurve& Curve, double a, double b)
{
    for (int e = 0; e < 360; ++e) {
        // With a = 350 and b = 170 the second form applies: degrees 171 to 349 become zero, and
        // 350 to 359 and 0 to 170 stay.
        const bool outside = a < b ? (e < a || e > b) : (b < e && e < a);
        if (outside) Curve[e] = 0;
    }
}

// The zone cut to radius Rho within Lambda degrees of the real axis on both sides; the return curve's cut
// is narrower by the hysteresis on each side.
void OZLoadCut(TOZCurves& c, double Lambda, double Rho, double k, double h)
{
    // Written as a negation so that NaN returns as well; Lambda = 0 passes, but the strict
    // comparisons below then match no degree.
    if (!(Lambda >= 0)) return;
    for (int e = 0; e < 360; ++e) {
        // Lambda = 30 limits P at 0 to 29, 151 to 209 and 331 to 359 degrees; with h = 5, Q is
        // limited only at 0 to 24, 156 to 204 and 336 to 359.
        if (e < Lambda || (180 - Lambda < e && e < 180 + Lambda) || e > 360 - Lambda)
            c.P[e] = std::min(c.P[e], Rho);
        if (e < Lambda - h || (180 - Lambda + h < e && e < 180 + Lambda - h) || e > 360 - Lambda + h)
            c.Q[e] = std::min(c.Q[e], Rho * k);
    }
}

void OZDirectionCut(TOZCurves& c, double ms, double HalfWidth, double h)
{
    OZSectorCut(c.P, AngleTo360(ms - HalfWidth), AngleTo360(ms + HalfWidth));
    OZSectorCut(c.Q, AngleTo360(ms - HalfWidth - h), AngleTo360(ms + HalfWidth + h));
}

// Curves with a value that is no finite number are no boundary at all.
TOZCurves OZFinite(const TOZCurves& c)
{
    for (int e = 0; e < 360; ++e)
        if (!std::isfinite(c.P[e]) || !std::isfinite(c.Q[e])) return {};
    return c;
}

bool OZAllFinite(std::initializer_list<double> Values)
{
    // Inputs are tested before use because std::min(P, NaN) returns P: a NaN load radius would
    // vanish silently and OZFinite could not notice it.
    return std::all_of(Values.begin(), Values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

bool TOZCurves::IsEmpty() const
{
    for (int e = 0; e < 360; ++e)
        if (P[e] > 0 || Q[e] > 0) return false;
    return true;
}

double AngleTo360(double x)
{
    // Infinity would never leave the loops below. Note that 0 becomes 360, -10 becomes 350 and 370
    // becomes 10.
    if (!std::isfinite(x)) return x;
    while (x <= 0)
        x += 360;
    while (x > 360)
        x -= 360;
    return x;
}

TOZCurves CircleCurves(const TDiagramParamCircute& p, bool DirectEnable)
{
    if (!OZAllFinite({p.koff, p.value, p.angleMaxSensitivity, p.angleBandWidthSensitivity, p.angleHysteresis,
                      p.angleLock, p.valueLock}))
        return {};
    TOZCurves c;
    c.P.fill(p.value);
    c.Q.fill(p.value * p.koff);
    if (DirectEnable)
        OZDirectionCut(c, p.angleMaxSensitivity, p.angleBandWidthSensitivity / 2, p.angleHysteresis);
    OZLoadCut(c, p.angleLock, p.valueLock, p.koff, p.angleHysteresis);
    return OZFinite(c);
}

TOZCurves EllipseCurves(const TDiagramParamEliptical& p)
{
    if (!OZAllFinite({p.koff, p.value, p.angleMaxSensitivity, p.angleHysteresis, p.kElliptical, p.angleLock,
                      p.valueLock}) ||
        p.kElliptical == 0)
        return {};
    TOZCurves c;
    const double ke2 = p.kElliptical * p.kElliptical;
    for (int e = 0; e < 360; ++e) {
        const double phi = e - p.angleMaxSensitivity;
        const double cs = OZCos(phi);
        const double sn = OZSin(phi);
        // Polar form of an ellipse through the origin: the radius is value at phi = 0. For value
        // 10 and phi = 60 a ratio of 1 gives 5, a ratio of 0.5 gives 5 / 3.25, about 1.54. Behind
        // the origin v is negative and becomes 0.
        const double v = p.value * cs / (cs * cs + sn * sn / ke2);
        c.P[e] = v < 0 ? 0 : v;
        c.Q[e] = c.P[e] * p.koff;
    }
    OZLoadCut(c, p.angleLock, p.valueLock, p.koff, p.angleHysteresis);
    OZDirectionCut(c, p.angleMaxSensitivity, 90, p.angleHysteresis);
    return OZFinite(c);
}

TOZCurves PolygonCurves(const TDiagramParamPoligon& p)
{
    if (!OZAllFinite({p.koff, p.Xy, p.Rnp, p.Fpr, p.angleMaxSensitivity, p.angleBandWidthSensitivity,
                      p.angleHysteresis, p.angleLock, p.valueLock}))
        return {};
    const double X = p.Xy;
    const double R = p.Rnp;
    const double F = p.Fpr;
    const double tanF = OZTan(F);
    // Sides that never meet: no quadrilateral.
    if (X == 0 || tanF == 0) return {};
    const double t = F >= 90 ? 0 : X / tanF;
    if (R + t == 0) return {};
    // The corner angles a1 to a4 belong to (R + t, X), (-R/2, X), (-R/2, -X) and (R - t, -X). X =
    // R = 10 and F = 45 give t = 10 and about 26.6, 116.6, 243.4 and 270 degrees.
    const double a1 = OZArcTan(X / (R + t));
    const double a2 = 90 + OZArcTan(R / (2 * X));
    const double a3 = 360 - a2;
    const double d = R - t;
    const double a4 = d > 0 ? 270 + OZArcTan(d / X) : d < 0 ? 270 - OZArcTan(std::fabs(d / X)) : 270;
    // Here the right side, y = tanF * (x - R), crosses the left line x = -R/2 at y = -1.5 * R *
    // tanF; R cancels out of the angle.
    const double a5 = 270 + OZArcTan(-1 / (3 * tanF));
    const auto top = [&](int e) { return X / OZSin(e); };
    const auto left = [&](int e) { return std::fabs(R / (2 * OZCos(180 - e))); };
    const auto bottom = [&](int e) { return std::fabs(X / OZSin(e)); };
    const auto right = [&](int e) { return tanF * R / (tanF * OZCos(e) - OZSin(e)); };
    TOZCurves c;
    for (int e = 0; e < 360; ++e) {
        if (a3 < a4) {
            if (a1 <= e && e < a2)
                c.P[e] = top(e);
            else if (a2 <= e && e < a3)
                c.P[e] = left(e);
            else if (a3 <= e && e < a4)
                c.P[e] = bottom(e);
            else
                c.P[e] = right(e);
        } else {
            // The right side meets the left one above the bottom side.
            if (a1 <= e && e < a2)
                c.P[e] = top(e);
            else if (a2 <= e && e < a5)
                c.P[e] = left(e);
            else if (e >= a5)
                c.P[e] = right(e);
            else
                c.P[e] = left(e);
        }
    }
    // Must precede the Q loop, so that the return curve is turned too.
    if (p.angleMaxSensitivity > 180)
        for (int i = 0; i < 180; ++i)
            std::swap(c.P[i], c.P[i + 180]);
    for (int e = 0; e < 360; ++e)
        c.Q[e] = c.P[e] * p.koff;
    OZLoadCut(c, p.angleLock, p.valueLock, p.koff, p.angleHysteresis);
    OZDirectionCut(c, p.angleMaxSensitivity, p.angleBandWidthSensitivity / 2, p.angleHysteresis);
    return OZFinite(c);
}

QPoint SensitivityArrowEnd(int Width, int Height, double AngleMaxSensitivity)
{
    const int L = Width / 2;
    // Screen y grows downwards, hence the minus.
    return {Width / 2 + OZRound(OZCos(AngleMaxSensitivity) * L),
            Height / 2 - OZRound(OZSin(AngleMaxSensitivity) * L)};
}

QPoint CurvePoint(int Width, int Height, int e, double Value, double MaxValue)
{
    // Width 300 puts MaxValue 135 pixels from the centre; a maximum not above 0 puts every point
    // on the centre.
    const double s = MaxValue > 0 ? (Width / 2 - Width / 20) / MaxValue : 0;
    return {Width / 2 + OZRound(OZCos(e) * s * Value), Height / 2 - OZRound(OZSin(e) * s * Value)};
}

} // namespace KV610Pattern
