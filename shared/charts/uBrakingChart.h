#pragma once

// The parts of a transformer differential protection's braking characteristic that every relay family
// draws the same way: the chart with its restraint-current and differential-current axes, its line and
// point series with legend entries that switch them, and the operate and reset lines of one set of
// settings. The windows keep their registers, sizes and texts.

#include "Graphics.h"

#include <QList>
#include <QPointF>
#include <QString>

class QChart;
class QChartView;
class QLineSeries;
class QObject;
class QScatterSeries;
class QValueAxis;
class QWidget;

namespace BrakingChart {

// The lines of one set of settings. It0, ItEnd: restraint currents where the slope begins and ends;
// Idt0: the flat part's operate current; Kt: the slope; Isr: the DN threshold; Ido: the DO operate
// current. Each reset line is its operate line with the currents times ResetK.
struct TBrakingCurves
{
    double L = 0;    // differential current at the end of the slope
    double XMax = 0; // axis maxima
    double YMax = 0;
    double Xe = 0; // right end of every line
    QList<QPointF> Main, MainDot, DN, DNDot, DO, DODot;
};
TBrakingCurves BrakingCurves(double It0, double ItEnd, double Idt0, double Kt, double Isr, double Ido,
                             double ResetK = 0.95);

// A chart view filling Parent, its chart without animation, and the axes It (bottom) and Id (left),
// both 0..100.
struct TChart
{
    QChartView* View = nullptr;
    QValueAxis* AxisX = nullptr;
    QValueAxis* AxisY = nullptr;
};
TChart NewChart(QWidget* Parent);

// A line of the chart on both axes: two pixels wide, dashed for a reset line. Its legend entry, Text, and
// that of a point (below) show in the program's language.
QLineSeries* AddLine(const TChart& Chart, const char* Name, const QString& Text, TColor Color, bool Dash,
                     bool Shown);
// An operating point: a labelled circle, hidden until there is one to show.
QScatterSeries* AddPoint(const TChart& Chart, const char* Name, const QString& Text, TColor Color);

// The legend's entries become the series' switches: a click shows or hides the series, a hidden series
// keeps its entry, greyed. Context owns the connections.
void MakeLegendSwitches(QChart* Chart, QObject* Context);

} // namespace BrakingChart
