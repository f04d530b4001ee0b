/*
 * Keeps a complex value as real and imaginary parts and as magnitude and angle, and converts
 * between the two forms. The create and add methods change one form and then derive the other
 * through CalcMA or CalcRI; code that sets a field directly has to call the matching one itself.
 * The static conversions return NoValue when either argument holds it, which carries a gap from
 * one form to the other. LineValue and CalcZValue build on these methods.
 */
#include "uCmplxValue.h"

#include "Format.h"

#include <cmath>
#include <numbers>

namespace uCmplxValue_impl {

bool IsValue(double v)
{
    // The comparison is exact, so NoValue has to be tested before dividing: half of it would pass
    // for a real value.
    return v != TCmplxValue::NoValue;
}

QString ValueText(const QString& FormatStr, double v)
{
    return IsValue(v) ? Format(FormatStr, {TVarRec(v)}) : QStringLiteral("-");
}

} // namespace uCmplxValue_impl

void TCmplxValue::CreateByRI(double ARe, double AIm)
{
    Re = ARe;
    Im = AIm;
    CalcMA();
    FormatModul = QStringLiteral("%.2f");
    FormatAngle = QStringLiteral("%.0f");
}

void TCmplxValue::CreateByMA(double AModul, double AAngle)
{
    Modul = AModul;
    // The angle must be stored before CalcRI, which reads it; 370 is stored as 10.
    SetAngle(AAngle);
    CalcRI();
    FormatModul = QStringLiteral("%.2f");
    FormatAngle = QStringLiteral("%.0f");
}

void TCmplxValue::CalcMA()
{
    Modul = CalcModul(Re, Im);
    fAngle = CalcAngle(Re, Im);
}

void TCmplxValue::CalcMA(double ARe, double AIm)
{
    Re = ARe;
    Im = AIm;
    CalcMA();
}

void TCmplxValue::CalcRI()
{
    Re = CalcRe(Modul, fAngle);
    Im = CalcIm(Modul, fAngle);
}

void TCmplxValue::CalcRI(double AModul, double AAngle)
{
    Modul = AModul;
    SetAngle(AAngle);
    CalcRI();
}

double TCmplxValue::CalcModul(double ARe, double AIm)
{
    if (!uCmplxValue_impl::IsValue(ARe) || !uCmplxValue_impl::IsValue(AIm)) return NoValue;
    return std::sqrt(ARe * ARe + AIm * AIm);
}

double TCmplxValue::CalcAngle(double ARe, double AIm)
{
    if (!uCmplxValue_impl::IsValue(ARe) || !uCmplxValue_impl::IsValue(AIm)) return NoValue;
    double a;
    if (ARe == 0) {
        // A zero vector has no direction, so its magnitude is 0 but its angle is NoValue. Running
        // CalcRI on such a value then sets Re and Im to NoValue.
        if (AIm == 0) return NoValue;
        a = AIm > 0 ? 90 : -90;
    } else if (AIm == 0) {
        a = ARe > 0 ? 0 : 180;
    } else {
        // atan yields only -90 to 90 degrees, so the left half-plane is shifted by 180. For Re -1,
        // Im 1 it gives -45, corrected to 135; for Re -1, Im -1 it gives 45, corrected to -135 and
        // returned as 225.
        a = std::atan(AIm / ARe) * 180 / std::numbers::pi;
        if (ARe < 0 && AIm > 0)
            a += 180;
        else if (ARe < 0 && AIm < 0)
            a -= 180;
    }
    return AngleTo360(a);
}

double TCmplxValue::CalcRe(double AModul, double AAngle)
{
    if (!uCmplxValue_impl::IsValue(AModul) || !uCmplxValue_impl::IsValue(AAngle)) return NoValue;
    return AModul * std::cos(AAngle * std::numbers::pi / 180);
}

double TCmplxValue::CalcIm(double AModul, double AAngle)
{
    if (!uCmplxValue_impl::IsValue(AModul) || !uCmplxValue_impl::IsValue(AAngle)) return NoValue;
    return AModul * std::sin(AAngle * std::numbers::pi / 180);
}

double TCmplxValue::AngleTo360(double Angle)
{
    // The negated test also catches NaN, for which any comparison is false. NoValue is far beyond
    // the limit, so it comes back as NoValue.
    if (!(std::fabs(Angle) <= 10000)) return NoValue;
    // fmod keeps the walk to 0..360 exact for whole degrees.
    double a = std::fmod(Angle, 360.0);
    // fmod keeps the sign of its argument, so -450 becomes -90 here and then 270.
    if (a < 0) a += 360;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay
    // inside the range.
    if (a >= 360) a -= 360;
    return a;
}

void TCmplxValue::PlusValue(double Value)
{
    Re += Value;
    CalcMA();
}

void TCmplxValue::PlusValue(const TCmplxValue& Value)
{
    Re += Value.Re;
    Im += Value.Im;
    CalcMA();
}

void TCmplxValue::DivOnValue(double Value)
{
    if (Value != 0 && uCmplxValue_impl::IsValue(Value) && uCmplxValue_impl::IsValue(Modul))
        Modul = Modul / Value;
    else
        Modul = NoValue;
    // A zero or absent divisor has made Modul NoValue, and this call passes that on to Re and Im.
    CalcRI();
}

void TCmplxValue::DivOnValue(const TCmplxValue& Value)
{
    // The difference may be negative, and SetAngle wraps it: 10 - 350 = -340 is stored as 20.
    const double angle = uCmplxValue_impl::IsValue(fAngle) && uCmplxValue_impl::IsValue(Value.fAngle)
                             ? fAngle - Value.fAngle
                             : NoValue;
    DivOnValue(Value.Modul);
    SetAngle(angle);
    // The scalar division has computed Re and Im from the old angle, so they are derived again
    // from the new one.
    CalcRI();
}

QString TCmplxValue::ModulToStr(const QString& FormatStr) const
{
    return uCmplxValue_impl::ValueText(FormatStr, Modul);
}

QString TCmplxValue::AngleToStr(const QString& FormatStr) const
{
    return uCmplxValue_impl::ValueText(FormatStr, fAngle);
}

TCmplxValue LineValue(double AModul, double AAngle, double BModul, double BAngle)
{
    using uCmplxValue_impl::IsValue;
    TCmplxValue result;
    // The result is empty only when all four arguments are absent.
    if (!IsValue(AModul) && !IsValue(AAngle) && !IsValue(BModul) && !IsValue(BAngle)) {
        result.Modul = TCmplxValue::NoValue;
        result.SetAngle(TCmplxValue::NoValue);
        result.Re = result.Im = TCmplxValue::NoValue;
        return result;
    }
    TCmplxValue a, b;
    // A phasor lacking its magnitude or angle stays at zero, so with B incomplete the result
    // equals A. With both known, 100 at 0 degrees minus 100 at 240 degrees gives Re 150, Im 86.6,
    // that is 173.2 at 30 degrees.
    if (IsValue(AModul) && IsValue(AAngle)) a.CreateByMA(AModul, AAngle);
    if (IsValue(BModul) && IsValue(BAngle)) b.CreateByMA(BModul, BAngle);
    result.CreateByRI(a.Re - b.Re, a.Im - b.Im);
    return result;
}

TCmplxValue CalcZValue(const TCmplxValue& U, const TCmplxValue& I)
{
    TCmplxValue result;
    // The lower limit on the current also keeps the division below away from zero.
    if (!uCmplxValue_impl::IsValue(I.Modul) || I.Modul < 0.1 || !uCmplxValue_impl::IsValue(U.Modul)) {
        result.Modul = TCmplxValue::NoValue;
        result.SetAngle(TCmplxValue::NoValue);
        result.Re = result.Im = TCmplxValue::NoValue;
        return result;
    }
    const double angle = uCmplxValue_impl::IsValue(U.Angle()) && uCmplxValue_impl::IsValue(I.Angle())
                             ? U.Angle() - I.Angle()
                             : TCmplxValue::NoValue;
    result.CreateByMA(U.Modul / I.Modul, angle);
    return result;
}
