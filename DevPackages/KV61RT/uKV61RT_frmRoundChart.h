#pragma once

// A dial of phasors: voltages (U), currents (I) and impedances (Z) drawn as arrows from the centre,
// each quantity on its own scale whose maximum lands on the outer circle. The series and axes are
// plain data of the frame; the chart area paints them.

#include "Forms.h"

#include "Graphics.h"
#include <QSize>

#include <QPointF>
#include <QString>
#include <vector>

class TLabel;
class TPopupMenu;
class TSpeedButton;

namespace KV61RT {

struct TRoundArrow
{
    QString Caption;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    TColor Color = 0;
};

struct TRoundArrowSeries
{
    QString Name; // "sUArrow", "sIArrow", "sZArrow"
    std::vector<TRoundArrow> Points;
    int IndexOf(const QString& Caption) const;
};

struct TRoundAxis
{
    QString Title;
    bool Horizontal = true;
    double Minimum = -1.05, Maximum = 1.05;
};

class TRoundChartArea;

class TfrmRoundChart : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRoundChart(QObject* AOwner = nullptr);

    void AddUArrow(const QString& Caption, TColor Color) { AddArrow(sUArrow, Caption, Color); }
    void AddIArrow(const QString& Caption, TColor Color) { AddArrow(sIArrow, Caption, Color); }
    void AddZArrow(const QString& Caption, TColor Color) { AddArrow(sZArrow, Caption, Color); }
    bool NewUValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(sUArrow, Caption, Value, Angle);
    }
    bool NewIValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(sIArrow, Caption, Value, Angle);
    }
    bool NewZValue(const QString& Caption, double Value, double Angle)
    {
        return NewValue(sZArrow, Caption, Value, Angle);
    }
    void NewBetwenUValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(sUArrow, FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void NewBetwenIValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(sIArrow, FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void NewBetwenZValue(double FromValue, double FromAngle, double ToValue, double ToAngle,
                         const QString& Caption)
    {
        NewBetwenValue(sZArrow, FromValue, FromAngle, ToValue, ToAngle, Caption);
    }
    void ChangeArrowColor(const QString& ArrowCaption, TColor NewColor);
    void DeleteArrow(const QString& ArrowCaption);
    void ClearAllArrow();
    // The longest phasor of the series; -1 for an empty one.
    static double CalcMaxValue(const TRoundArrowSeries& Series);
    void ResetMaxUValue();
    void ResetMaxIValue();
    void ResetMaxZValue();

    double MaxURoundValue() const { return fMaxURoundValue; }
    double MaxIRoundValue() const { return fMaxIRoundValue; }
    double MaxZRoundValue() const { return fMaxZRoundValue; }
    void SetMaxURoundValue(double X);
    void SetMaxIRoundValue(double X);
    void SetMaxZRoundValue(double X);

    const TRoundAxis* Axis(const QString& Title) const;
    bool HasArrow(const QString& Caption) const;
    // Where the chart draws an arrow's head and its label, in the chart area's pixels.
    QPointF HeadPoint(const TRoundArrowSeries& Series, int Index) const;
    QPointF LabelPoint(const TRoundArrowSeries& Series, int Index) const;

    TRoundArrowSeries sUArrow, sIArrow, sZArrow;
    TRoundChartArea* cht = nullptr;
    TLabel* lblUMax = nullptr;
    TLabel* lblIMax = nullptr;
    TLabel* lblZMax = nullptr;
    TSpeedButton* btnResetI = nullptr;
    TSpeedButton* btnResetU = nullptr;
    TPopupMenu* pmReset = nullptr;

protected:
    void SizeChanged(const QSize& OldSize) override;

private:
    void AddArrow(TRoundArrowSeries& Series, const QString& Caption, TColor Color);
    bool NewValue(TRoundArrowSeries& Series, const QString& Caption, double Value, double Angle);
    void NewBetwenValue(TRoundArrowSeries& Series, double FromValue, double FromAngle, double ToValue,
                        double ToAngle, const QString& Caption);
    void SetMax(double& Max, double X, TLabel* Label, const QString& Quantity, const QString& Fmt);
    TLabel* LabelOf(const TRoundArrowSeries& Series) const;
    void SetMaxOf(const TRoundArrowSeries& Series, double X);
    void PlaceZLabel();

    double fMaxURoundValue = 0, fMaxIRoundValue = 0, fMaxZRoundValue = 0;
    std::vector<TRoundAxis> fAxes;

    friend class TRoundChartArea;
};

// The painted square of the dial.
class TRoundChartArea : public TWinControl
{
    Q_OBJECT
public:
    explicit TRoundChartArea(TfrmRoundChart* Chart);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TfrmRoundChart* fChart;
};

} // namespace KV61RT
