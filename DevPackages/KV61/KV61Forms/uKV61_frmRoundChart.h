#pragma once

// The family's phasor chart: voltages (U) and currents (I) on the shared dial. A value beyond a
// quantity's maximum raises it, a reset forgets the maximum (the next value sets it, the axes keep their
// range until then), a negative current maximum is refused and a negative voltage one ignored. The
// current's label sits top left, the voltage's bottom left; the "I" button is the rightmost.

#include "uRoundChart.h"

class TLabel;
class TSpeedButton;

namespace KV61 {

class TfrmRoundChart : public TRoundChart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRoundChart(QObject* AOwner = nullptr);
    // The family's scaling rules, which a model's frame adjusts.
    static TRoundChartRules FamilyRules();

    void AddUArrow(const QString& Caption, TColor Color) { AddArrow(u'U', Caption, Color); }
    void AddIArrow(const QString& Caption, TColor Color) { AddArrow(u'I', Caption, Color); }
    bool NewUValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(u'U', Caption, Value, Angle);
    }
    bool NewIValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(u'I', Caption, Value, Angle);
    }
    void NewBetwenUValue(double ArrowFromValue, double ArrowFromAngle, double ArrowToValue, double ArrowToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(u'U', ArrowFromValue, ArrowFromAngle, ArrowToValue, ArrowToAngle, Caption);
    }
    void NewBetwenIValue(double ArrowFromValue, double ArrowFromAngle, double ArrowToValue, double ArrowToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(u'I', ArrowFromValue, ArrowFromAngle, ArrowToValue, ArrowToAngle, Caption);
    }
    void ResetMaxUValue() { ResetMaxValue(u'U'); }
    void ResetMaxIValue() { ResetMaxValue(u'I'); }

    double MaxURoundValue() const { return MaxRoundValue(u'U'); }
    double MaxIRoundValue() const { return MaxRoundValue(u'I'); }
    // Negative values are ignored.
    void SetMaxURoundValue(double X) { SetMaxRoundValue(u'U', X); }
    // Raises "Max value mus be greate then 0" for a negative value.
    void SetMaxIRoundValue(double X) { SetMaxRoundValue(u'I', X); }

    TRoundArrowSeries& sUArrow;
    TRoundArrowSeries& sIArrow;
    TLabel* lblUMax = nullptr;
    TLabel* lblIMax = nullptr;
    TSpeedButton* btnResetI = nullptr;
    TSpeedButton* btnResetU = nullptr;

protected:
    TfrmRoundChart(QObject* AOwner, TRoundChartRules Rules);
};

} // namespace KV61
