#pragma once

// The platform's phasor dial: voltages (U), currents (I) and impedances (Z) on the shared dial. A reset
// scales a quantity to its longest phasor, a new value leaves the scale alone, and a negative maximum
// hides the quantity's label; the Z label sits bottom right and Z has no reset button, only the menu.

#include "uRoundChart.h"

class TLabel;
class TPopupMenu;
class TSpeedButton;

namespace KV61RT {

using ::TRoundArrow;
using ::TRoundArrowSeries;
using ::TRoundAxis;
using ::TRoundChartArea;

class TfrmRoundChart : public TRoundChart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRoundChart(QObject* AOwner = nullptr);

    void AddUArrow(const QString& Caption, TColor Color) { AddArrow(u'U', Caption, Color); }
    void AddIArrow(const QString& Caption, TColor Color) { AddArrow(u'I', Caption, Color); }
    void AddZArrow(const QString& Caption, TColor Color) { AddArrow(u'Z', Caption, Color); }
    bool NewUValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(u'U', Caption, Value, Angle);
    }
    bool NewIValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(u'I', Caption, Value, Angle);
    }
    bool NewZValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(u'Z', Caption, Value, Angle);
    }
    void NewBetwenUValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(u'U', FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void NewBetwenIValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(u'I', FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void NewBetwenZValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(u'Z', FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void ResetMaxUValue() { ResetMaxValue(u'U'); }
    void ResetMaxIValue() { ResetMaxValue(u'I'); }
    void ResetMaxZValue() { ResetMaxValue(u'Z'); }

    double MaxURoundValue() const { return MaxRoundValue(u'U'); }
    double MaxIRoundValue() const { return MaxRoundValue(u'I'); }
    double MaxZRoundValue() const { return MaxRoundValue(u'Z'); }
    void SetMaxURoundValue(double X) { SetMaxRoundValue(u'U', X); }
    void SetMaxIRoundValue(double X) { SetMaxRoundValue(u'I', X); }
    void SetMaxZRoundValue(double X) { SetMaxRoundValue(u'Z', X); }

    TRoundArrowSeries& sUArrow;
    TRoundArrowSeries& sIArrow;
    TRoundArrowSeries& sZArrow;
    TLabel* lblUMax = nullptr;
    TLabel* lblIMax = nullptr;
    TLabel* lblZMax = nullptr;
    TSpeedButton* btnResetI = nullptr;
    TSpeedButton* btnResetU = nullptr;
    TPopupMenu* pmReset = nullptr;
};

} // namespace KV61RT
