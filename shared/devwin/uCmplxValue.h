#pragma once

#include <QString>
#include <limits>

// A phasor kept in rectangular and polar form at once. The lowest finite double stands for "no value"
// in every field and argument; the angle is in degrees, 0 <= angle < 360.
struct TCmplxValue
{
    static constexpr double NoValue = std::numeric_limits<double>::lowest();

    double Re = 0;
    double Im = 0;
    double Modul = 0;
    QString FormatModul = QStringLiteral("%.2f");
    QString FormatAngle = QStringLiteral("%.0f");

    double Angle() const { return fAngle; }
    // Stores the angle brought into 0..360 (no value beyond ten thousand degrees).
    void SetAngle(double Value) { fAngle = AngleTo360(Value); }

    void CreateByRI(double ARe, double AIm);
    void CreateByMA(double AModul, double AAngle);
    void CalcMA();
    void CalcMA(double ARe, double AIm);
    void CalcRI();
    void CalcRI(double AModul, double AAngle);
    static double CalcModul(double ARe, double AIm);
    static double CalcAngle(double ARe, double AIm);
    static double CalcRe(double AModul, double AAngle);
    static double CalcIm(double AModul, double AAngle);
    static double AngleTo360(double Angle);
    void AngleTo360() { fAngle = AngleTo360(fAngle); }

    void PlusValue(double Value);
    void PlusValue(const TCmplxValue& Value);
    void DivOnValue(double Value);
    void DivOnValue(const TCmplxValue& Value);

    // The value through the printf-style format, "-" for no value.
    QString ModulToStr(const QString& FormatStr) const;
    QString ModulToStr() const { return ModulToStr(FormatModul); }
    QString AngleToStr(const QString& FormatStr) const;
    QString AngleToStr() const { return AngleToStr(FormatAngle); }

private:
    double fAngle = 0;
};

// The phase-to-phase value A - B of two phasors given by magnitude and angle.
TCmplxValue LineValue(double AModul, double AAngle, double BModul, double BAngle);
// The impedance U / I; no value for a current below 0.1.
TCmplxValue CalcZValue(const TCmplxValue& U, const TCmplxValue& I);
