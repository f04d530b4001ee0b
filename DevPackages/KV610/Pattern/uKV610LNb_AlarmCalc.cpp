/*
 * Derives line values, loop impedances and angles from a fault record's phasors, and separately
 * reorders and formats raw record bytes. CalculateValues drives the first part: it forms the line
 * voltages and currents once, feeds them to the division and angle helpers, and collects named
 * columns through Add and AddAngle. A missing measurement travels through every step as NoValue
 * instead of raising an error. The byte functions share no state with the calculation and answer
 * bad input with an empty line, "-", "Error" or false.
 */
#include "uKV610LNb_AlarmCalc.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace KV610LNbAlarm {

namespace {

constexpr double cNo = TCmplxValue::NoValue;
constexpr double cMinCurrent = 0.1;
constexpr double cMinVoltage = 1.2;

bool Has(double Value)
{
    return Value != cNo;
}

// Rounding noise must not turn 0° into "360".
double Normalised(double Angle)
{
    // The marker is passed on before folding, which would otherwise turn it into an ordinary
    // angle.
    if (!Has(Angle)) return cNo;
    const double a = TCmplxValue::AngleTo360(Angle);
    return a > 360 - 1e-6 ? 0 : a;
}

TCmplxValue None()
{
    TCmplxValue v;
    v.Modul = v.Re = v.Im = cNo;
    v.SetAngle(cNo);
    return v;
}

// Does not check for missing parts; callers test Complete first.
TCmplxValue Of(const TPhasor& P)
{
    TCmplxValue v;
    v.CreateByMA(P.Modul, P.Angle);
    return v;
}

// Modulus |U|/|I| and angle ∠U − ∠I; no value below the least current.
TCmplxValue Divide(const TCmplxValue& U, const TCmplxValue& I)
{
    // The least current also keeps the division away from zero; exactly 0.1 is still divided. A
    // voltage of 100 at 0° over a current of 5 at -30° gives 20 at 30°.
    if (!Has(U.Modul) || !Has(U.Angle()) || !Has(I.Modul) || !Has(I.Angle()) || I.Modul < cMinCurrent) return None();
    TCmplxValue z;
    z.Modul = U.Modul / I.Modul;
    z.SetAngle(U.Angle() - I.Angle());
    return z;
}

// The compensation current K0 · 3Io / 3; zero unless the factor and 3Io are fully known.
TCmplxValue CompensationCurrent(const TInput& Input)
{
    TCmplxValue zero;
    zero.CreateByRI(0, 0);
    if (!Input.K0 || !Input.I0.Complete()) return zero;
    TCmplxValue k0;
    k0.CreateByRI(Input.K0->first, Input.K0->second);
    if (!Has(k0.Modul) || !Has(k0.Angle())) return zero;
    TCmplxValue ki0;
    // I0 already holds 3Io, hence the division by 3. K0 = (0.6, 0.8) has modulus 1 at 53.13°; with
    // 3Io = 6 at -60° the result is 2 at -6.87°.
    ki0.CreateByMA(k0.Modul * Input.I0.Modul / 3, k0.Angle() + Input.I0.Angle);
    return ki0;
}

TCmplxValue PhaseToEarth(const TPhasor& U, const TPhasor& I, const TCmplxValue& KI0)
{
    if (!U.Complete() || !I.Complete()) return None();
    TCmplxValue current;
    // Currents at different angles add only by real and imaginary parts. A phase current of 5 at
    // 0° with a compensation of 1 at 180° makes 4, so 100 V gives 25. The least-current test in
    // Divide then applies to this sum.
    current.CreateByRI(Of(I).Re + KI0.Re, Of(I).Im + KI0.Im);
    return Divide(Of(U), current);
}

TCmplxValue ZeroSequence(const TPhasor& U0, const TPhasor& I0)
{
    // Modulus and angle are decided separately: too small a current or voltage removes the modulus
    // but leaves the angle if both angles are known.
    TCmplxValue z = None();
    if (Has(I0.Modul) && Has(U0.Modul) && I0.Modul >= cMinCurrent && U0.Modul >= cMinVoltage)
        z.Modul = U0.Modul / I0.Modul;
    if (Has(U0.Angle) && Has(I0.Angle)) z.SetAngle(U0.Angle - I0.Angle);
    return z;
}

// ∠Line − ∠I + 90: where the current stands against the voltage of the other two phases.
double CurrentToLineAngle(const TCmplxValue& Line, const TPhasor& I)
{
    if (!Has(Line.Modul) || !Has(Line.Angle()) || Line.Modul < cMinVoltage) return cNo;
    // A current of exactly 0.1 is refused here, while Divide accepts it. The result may lie
    // outside 0..360 until AddAngle folds it.
    if (!I.Complete() || I.Modul <= cMinCurrent) return cNo;
    return Line.Angle() - I.Angle + 90;
}

void Add(std::vector<TCalcField>& Out, const QString& Name, const TCmplxValue& V)
{
    // Only a copy is normalised, so text and stored value agree while the caller's phasor stays as
    // computed.
    TCmplxValue shown = V;
    shown.SetAngle(Normalised(V.Angle()));
    Out.push_back({QStringLiteral("Analog_%1_Value").arg(Name), shown.ModulToStr(), shown.Modul});
    Out.push_back({QStringLiteral("Analog_%1_Angle").arg(Name), shown.AngleToStr(), shown.Angle()});
}

void AddAngle(std::vector<TCalcField>& Out, const QString& Name, double Angle)
{
    TCmplxValue shown = None();
    shown.SetAngle(Normalised(Angle));
    // The names passed in already end in "_Angle", so no suffix is added.
    Out.push_back({QStringLiteral("Analog_%1").arg(Name), shown.AngleToStr(), shown.Angle()});
}

} // namespace

TCmplxValue LineABValue(const TPhasor& A, const TPhasor& B)
{
    if (!A.Complete() || !B.Complete()) return None();
    TCmplxValue v;
    // 3 at 0° minus 4 at 90° is 3 - 4j, that is 5 at -53.13°, which Add shows as 306.87.
    v.CreateByRI(Of(A).Re - Of(B).Re, Of(A).Im - Of(B).Im);
    return v;
}

std::vector<TCalcField> CalculateValues(const TInput& In)
{
    std::vector<TCalcField> out;
    // The pairs run in a cycle (ab, bc, ca) for voltages and currents alike, so each impedance
    // divides values taken in the same direction.
    const TCmplxValue uab = LineABValue(In.Ua, In.Ub), ubc = LineABValue(In.Ub, In.Uc), uca = LineABValue(In.Uc, In.Ua);
    const TCmplxValue iab = LineABValue(In.Ia, In.Ib), ibc = LineABValue(In.Ib, In.Ic), ica = LineABValue(In.Ic, In.Ia);
    Add(out, QStringLiteral("Uab"), uab);
    Add(out, QStringLiteral("Ubc"), ubc);
    Add(out, QStringLiteral("Uca"), uca);
    Add(out, QStringLiteral("Iab"), iab);
    Add(out, QStringLiteral("Ibc"), ibc);
    Add(out, QStringLiteral("Ica"), ica);
    Add(out, QStringLiteral("Zab"), Divide(uab, iab));
    Add(out, QStringLiteral("Zbc"), Divide(ubc, ibc));
    Add(out, QStringLiteral("Zca"), Divide(uca, ica));
    const TCmplxValue ki0 = CompensationCurrent(In);
    Add(out, QStringLiteral("Za0"), PhaseToEarth(In.Ua, In.Ia, ki0));
    Add(out, QStringLiteral("Zb0"), PhaseToEarth(In.Ub, In.Ib, ki0));
    Add(out, QStringLiteral("Zc0"), PhaseToEarth(In.Uc, In.Ic, ki0));
    Add(out, QStringLiteral("Z0"), ZeroSequence(In.U0, In.I0));
    AddAngle(out, QStringLiteral("Ia_Ubc_Angle"), CurrentToLineAngle(ubc, In.Ia));
    AddAngle(out, QStringLiteral("Ib_Uca_Angle"), CurrentToLineAngle(uca, In.Ib));
    AddAngle(out, QStringLiteral("Ic_Uab_Angle"), CurrentToLineAngle(uab, In.Ic));
    return out;
}

QByteArray RearrangeRecord(const QByteArray& Record, int RecordNumber, int Size, int DateAt)
{
    // The date must leave room for the code byte before it and end within Size, or the slices
    // below would overlap or run short.
    if (Record.size() != RecordArrivalBytes(Size) || DateAt < 1 || DateAt + 8 > Size) return {};
    QByteArray line;
    line.reserve(Record.size() + 2);
    line.append(char((RecordNumber >> 8) & 0xFF));
    line.append(char(RecordNumber & 0xFF));
    // With the defaults, byte 0 goes to 2, the date bytes 13..20 to 3..10, bytes 1..12 to 11..22,
    // and bytes 21..99 to 23..101.
    line.append(Record.at(0));
    line.append(Record.mid(DateAt, 8));
    line.append(Record.mid(1, DateAt - 1));
    line.append(Record.mid(DateAt + 8));
    return line;
}

QString F20UText(const QByteArray& Bytes)
{
    if (Bytes.size() < 2) return QStringLiteral("-");
    const int v = (quint8(Bytes.at(0)) << 8) | quint8(Bytes.at(1));
    if (v == 8000) return QStringLiteral("-");
    // Above 32768 the top bit acts as a minus sign: 80 05 is 32773 and reads "-5".
    return QString::number(v <= 32768 ? v : 32768 - v);
}

QString DateTimeText(const QByteArray& Bytes)
{
    if (Bytes.size() < 8) return QStringLiteral("Error");
    auto b = [&](int i) { return int(quint8(Bytes.at(i))); };
    const QDate date(2000 + b(0), b(1), b(2));
    // Two bytes can hold more than 999 ms; such a value fails the time check below. The bytes 18
    // 03 05 0A 07 09 00 2A read "05.03.2024 10:07:09 042".
    const int ms = (b(6) << 8) | b(7);
    if (!date.isValid() || !QTime::isValid(b(3), b(4), b(5), ms)) return QStringLiteral("Error");
    return QStringLiteral("%1.%2.%3 %4:%5:%6 %7")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(b(3), 2, 10, QLatin1Char('0'))
        .arg(b(4), 2, 10, QLatin1Char('0'))
        .arg(b(5), 2, 10, QLatin1Char('0'))
        .arg(ms, 3, 10, QLatin1Char('0'));
}

bool OutOfZone(const QByteArray& LkzBytes)
{
    return LkzBytes.size() >= 2 && quint8(LkzBytes.at(0)) == 0xFF && quint8(LkzBytes.at(1)) == 0xFE;
}

} // namespace KV610LNbAlarm
