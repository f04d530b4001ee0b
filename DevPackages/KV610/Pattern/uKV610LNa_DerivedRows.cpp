/*
 * Computes table rows 50 to 58 from phasors fetched on demand through the caller's Read function.
 * DerivedRow picks the pair of phasors by row number, Line subtracts them, and OrNone or
 * Quadrature turns the result into one number. No state is kept between calls, so each row reads
 * its phasors afresh.
 */
#include "uKV610LNa_DerivedRows.h"

#include "uCmplxValue.h"

namespace KV610LNa {

namespace {

constexpr double cMinLineVoltage = 1.2;
constexpr double cMinCurrent = 0.1;

// X - Y of two phasors; no value when either is unread.
TCmplxValue Line(const TPhasorRead& Read, const char* X, const char* Y)
{
    double xm = 0, xa = 0, ym = 0, ya = 0;
    if (!Read(QString::fromLatin1(X), xm, xa) || !Read(QString::fromLatin1(Y), ym, ya)) {
        TCmplxValue none;
        // Modulus and angle are both marked, because the callers test the modulus alone.
        none.Modul = TCmplxValue::NoValue;
        none.SetAngle(TCmplxValue::NoValue);
        return none;
    }
    return LineValue(xm, xa, ym, ya);
}

// The angle of line voltage X - Y against phase current I, plus 90 degrees, in 0..360.
double Quadrature(const TPhasorRead& Read, const char* X, const char* Y, const char* I)
{
    const TCmplxValue u = Line(Read, X, Y);
    double im = 0, ia = 0;
    // The voltage is judged first, so the current is not read when the line voltage is unusable. A
    // voltage of exactly 1.2 passes, a current of exactly 0.1 does not.
    if (u.Modul == TCmplxValue::NoValue || u.Modul < cMinLineVoltage || !Read(QString::fromLatin1(I), im, ia)
        || im <= cMinCurrent)
        return TCmplxValue::NoValue;
    TCmplxValue out;
    // With Ub 100 at 240°, Uc 100 at 120° and Ia at 330°, the line voltage stands at 270°, and 270
    // - 330 + 90 gives 30.
    out.SetAngle(u.Angle() - ia + 90);
    return out.Angle();
}

double OrNone(const TCmplxValue& V, bool Angle)
{
    if (V.Modul == TCmplxValue::NoValue) return TCmplxValue::NoValue;
    return Angle ? V.Angle() : V.Modul;
}

} // namespace

std::optional<double> DerivedRow(int Id, const TPhasorRead& Read)
{
    switch (Id) {
    case 50:
    case 51: return OrNone(Line(Read, "Ia", "Ib"), Id == 51);
    case 52:
    case 53: return OrNone(Line(Read, "Ib", "Ic"), Id == 53);
    case 54:
    case 55: return OrNone(Line(Read, "Ic", "Ia"), Id == 55);
    case 56: return Quadrature(Read, "Ub", "Uc", "Ia");
    case 57: return Quadrature(Read, "Uc", "Ua", "Ib");
    case 58: return Quadrature(Read, "Ua", "Ub", "Ic");
    default: return std::nullopt;
    }
}

} // namespace KV610LNa
