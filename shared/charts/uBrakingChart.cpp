/*
 * Computes the points of the braking curves and builds the Qt chart that shows them. The
 * computation touches no widget. On the drawing side NewChart comes first, since every series is
 * attached to the two axes it creates, and MakeLegendSwitches comes after the series are added,
 * since it handles only the legend markers present at that moment.
 */
#include "uBrakingChart.h"

#include "uWindowTexts.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace BrakingChart {

namespace {

QList<QPointF> ScaledY(const QList<QPointF>& Points, double K)
{
    QList<QPointF> out;
    for (const QPointF& p : Points)
        out << QPointF(p.x(), p.y() * K);
    return out;
}

void OnBothAxes(const TChart& Chart, QXYSeries* Series)
{
    // The series must belong to the chart before an axis can be attached to it. Adding it also
    // hands its ownership to the chart.
    Chart.View->chart()->addSeries(Series);
    Series->attachAxis(Chart.AxisX);
    Series->attachAxis(Chart.AxisY);
}

} // namespace

TBrakingCurves BrakingCurves(double It0, double ItEnd, double Idt0, double Kt, double Isr, double Ido,
                             double ResetK)
{
    TBrakingCurves c;
    // Level of the top of the slope. With It0 = 2, ItEnd = 10, Idt0 = 1 and Kt = 0.5 it is 8 * 0.5
    // + 1 = 5. An Ido of 2 then meets the slope at 2 + (2 - 1) / 0.5 = 4.
    c.L = (ItEnd - It0) * Kt + Idt0;
    c.XMax = 1.2 * ItEnd;
    c.YMax = 1.2 * std::max({Ido, Isr, c.L});
    // Lines stop just short of the right edge: for ItEnd = 10 the axis ends at 12 and they end at
    // 11.88.
    c.Xe = 0.99 * c.XMax;
    c.Main = {{0, Idt0}, {It0, Idt0}, {ItEnd, c.L}, {c.Xe, c.L}};
    c.DN = {{0, Isr}, {c.Xe, Isr}};
    // Below the top of the DT line the DO line joins the slope where it reaches Ido. Without a slope
    // there is no such point: the line stays flat at its own current.
    if (Ido > c.L || Kt == 0)
        c.DO = {{0, Ido}, {c.Xe, Ido}};
    else
        c.DO = {{0, Ido}, {It0 + (Ido - Idt0) / Kt, Ido}, {ItEnd, c.L}, {c.Xe, c.L}};
    // Only the currents on Y are scaled, so the bends of the dotted curves keep their X.
    c.MainDot = ScaledY(c.Main, ResetK);
    c.DNDot = ScaledY(c.DN, ResetK);
    c.DODot = ScaledY(c.DO, ResetK);
    return c;
}

TChart NewChart(QWidget* Parent)
{
    TChart c;
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    c.View = new QChartView(chart, Parent);
    c.View->setObjectName(QStringLiteral("Cht"));
    c.View->setRenderHint(QPainter::Antialiasing);
    // Installs itself as Parent's layout, so Parent must not have one already.
    auto* layout = new QVBoxLayout(Parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(c.View);

    c.AxisX = new QValueAxis;
    c.AxisX->setTitleText(QStringLiteral("It, A"));
    c.AxisX->setRange(0, 100);
    c.AxisY = new QValueAxis;
    c.AxisY->setTitleText(QStringLiteral("Id, A"));
    c.AxisY->setRange(0, 100);
    chart->addAxis(c.AxisX, Qt::AlignBottom);
    chart->addAxis(c.AxisY, Qt::AlignLeft);
    return c;
}

QLineSeries* AddLine(const TChart& Chart, const char* Name, const QString& Text, TColor Color, bool Dash,
                     bool Shown)
{
    auto* s = new QLineSeries;
    s->setObjectName(QString::fromLatin1(Name));
    s->setName(WindowTexts::Translate(Text));
    QPen pen(ColorToQColor(Color));
    pen.setWidth(2);
    if (Dash) pen.setStyle(Qt::DashLine);
    s->setPen(pen);
    OnBothAxes(Chart, s);
    s->setVisible(Shown);
    return s;
}

QScatterSeries* AddPoint(const TChart& Chart, const char* Name, const QString& Text, TColor Color)
{
    auto* s = new QScatterSeries;
    s->setObjectName(QString::fromLatin1(Name));
    s->setName(WindowTexts::Translate(Text));
    s->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    s->setMarkerSize(9);
    s->setBrush(ColorToQColor(Color));
    s->setPointLabelsFormat(QStringLiteral("(@xPoint; @yPoint)"));
    s->setPointLabelsVisible(true);
    OnBothAxes(Chart, s);
    s->setVisible(false);
    return s;
}

// Call once per set of markers: a second call would connect each click twice, and the two flips
// would cancel out.
void MakeLegendSwitches(QChart* Chart, QObject* Context)
{
    for (QLegendMarker* m : Chart->legend()->markers()) {
        auto restyle = [m] {
            QColor c = m->labelBrush().color();
            c.setAlphaF(m->series()->isVisible() ? 1.0 : 0.4);
            m->setLabelBrush(c);
            // Qt hides the marker together with its series. Without showing it again there would
            // be nothing left to click to bring the series back.
            m->setVisible(true);
        };
        // Styles the series that are already hidden, for which no visibleChanged signal is coming.
        restyle();
        QObject::connect(m->series(), &QAbstractSeries::visibleChanged, Context, restyle);
        QObject::connect(m, &QLegendMarker::clicked, Context,
                         [m] { m->series()->setVisible(!m->series()->isVisible()); });
    }
}

} // namespace BrakingChart
