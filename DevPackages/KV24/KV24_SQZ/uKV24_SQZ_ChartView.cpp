/*
 * Plots trip time against the multiple of the pick-up current and keeps a calculation point in
 * step between the current edit, the ratio edit, the result label and the red marker line. The
 * constructor builds the edits and then the chart, sets the limits from the stage's settings and
 * finishes with a reset, which gives the axes their ranges. The curve itself is filled when the
 * form is shown. User changes pass through the edit handlers or the chart's mouse events to
 * CalculateT and ShowMarker, or to AxisChange. EnableChange is the shared switch that keeps a
 * programmatic edit change from starting these handlers again.
 */
#include "uKV24_SQZ_ChartView.h"

#include "KV61/KV61Forms/Units/uKV61_Lib.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Spin.h"
#include "StdCtrls.h"

#include "uWindowTexts.h"
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <cmath>

namespace {

// Lowest multiple accepted for the calculation point. The dependent formulas divide by a term that
// reaches zero at 1, so the point stays a little above it.
constexpr double MinMarkerRatio = 1.01;

// The chart widget: a left click, or a move with the left button alone held, sets the calculation point.
class TSQZChartView : public QChartView
{
public:
    // Form is kept as a plain pointer and is not owned. The view sits inside a control that the
    // form owns, and it reads the form's Series whenever it maps a position.
    TSQZChartView(QChart* Chart, TfrmKV24_SQZ_ChartView* Form, QWidget* Parent)
        : QChartView(Chart, Parent), fForm(Form)
    {
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    double XAt(const QPointF& Pos) const
    {
        // The position goes from widget to scene to chart and then to axis values. Series is
        // passed because the mapping follows the axes attached to it, so the result is a multiple
        // of the pick-up current and not a pixel.
        return chart()->mapToValue(chart()->mapFromScene(mapToScene(Pos.toPoint())), fForm->Series).x();
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        QChartView::mousePressEvent(Event);
        // Qt does not support exceptions leaving an event handler, hence the wrapper around the
        // form's call here and in the move handler.
        if (Event->button() == Qt::LeftButton) Guarded([&] { fForm->LineToMouse(XAt(Event->position())); });
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        QChartView::mouseMoveEvent(Event);
        // buttons() holds the whole set of pressed buttons, so a drag with left and right held
        // together does not move the point.
        if (Event->buttons() == Qt::LeftButton) Guarded([&] { fForm->LineToMouse(XAt(Event->position())); });
    }

private:
    TfrmKV24_SQZ_ChartView* fForm;
};

// Lets the Qt chart view take part in the form's alignment: the host is aligned like other
// controls and stretches View over its whole area.
class TChartHost : public TWinControl
{
public:
    explicit TChartHost(QObject* AOwner) : TWinControl(AOwner) {}
    QWidget* View = nullptr;

protected:
    void SizeChanged(const QSize& oldSize) override
    {
        // View is still null while CreateChart aligns the host, so an early size change has
        // nothing to resize. CreateChart therefore sets the geometry once itself after assigning
        // View.
        if (View) View->setGeometry(rect());
        TWinControl::SizeChanged(oldSize);
    }
};

// Creates a control owned by the form, so callers keep plain pointers and must not delete them.
// The name matters beyond debugging: LoadCaptions hands the form's components to the language
// table, whose captions go by control name.
template <class T> T* NewControl(TForm* Owner, TWinControl* Parent, const char* Name)
{
    auto* control = new T(Owner);
    control->SetName(QString::fromLatin1(Name));
    control->SetParent(Parent);
    return control;
}

TLabel* NewLabel(TForm* Owner, TWinControl* Parent, const char* Name, const QString& Caption, int Left, int Top)
{
    auto* label = NewControl<TLabel>(Owner, Parent, Name);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

// Builds a floating-point edit that checks both limits. Later code changes these limits at run
// time and reads them back, for example as the values a reset returns to.
TJvSpinEdit* NewEdit(TForm* Owner, TWinControl* Parent, const char* Name, const QRect& Bounds, double Min,
                     double Max, double Step, int Decimals)
{
    auto* edit = NewControl<TJvSpinEdit>(Owner, Parent, Name);
    edit->SetValueType(vtFloat);
    edit->SetDecimal(Decimals);
    edit->SetIncrement(Step);
    edit->SetCheckMinValue(true);
    edit->SetCheckMaxValue(true);
    edit->SetMinValue(Min);
    edit->SetMaxValue(Max);
    edit->SetBoundsRect(Bounds);
    return edit;
}

} // namespace

// Works on the ratio d = I / Iset, except for chIndep, which returns T before Iset is looked at.
// For chStrongDep with T = 0.5, I = 10 and Iset = 5, d is 2 and the result is 0.5 * 9.00045 / 1,
// about 4.5 s. The formulas suit d above 1: below it chNormDep and chStrongDep turn negative for a
// positive T, and chRTV4 raises a negative base to a fractional power, which gives NaN.
double TfrmKV24_SQZ_ChartView::GetY(int Type, double I, double Iset, double T)
{
    if (Type == chIndep) return T;
    // Written as a negation so that a NaN setting is refused along with zero and negative ones.
    if (!(Iset > 0)) return -1;
    const double d = I / Iset;
    if (d == 1) return -1;
    switch (Type) {
    case chNormDep: return T * 0.047124 / (std::pow(d, 0.02) - 1);
    case chStrongDep: return T * 9.00045 / (d - 1);
    case chRTV1: return T + 1 / (30 * std::pow(d - 1, 3));
    case chRTV4: return T + 1 / (20 * std::pow((d - 1) / 6, 1.8));
    default: return -1;
    }
}

TfrmKV24_SQZ_ChartView::TfrmKV24_SQZ_ChartView(QObject* AOwner, const QString& Section, int ChartType,
                                               double IMTZ, double TMTZ, const QString& ACaption)
    : TForm(AOwner), fChartType(ChartType), fIMTZ(IMTZ), fTMTZ(TMTZ), fSection(Section),
      fUsable(std::isfinite(IMTZ) && IMTZ > 0)
{
    SetName(QStringLiteral("frmKV24_SQZ_ChartView"));
    SetBorderStyle(bsSizeable);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(742);
    SetClientHeight(503);
    SetOnShow(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::FormShow));
    CreateControls();
    CreateChart();
    SetCaption(ACaption);
    // With a usable setting the current cannot go below the pick-up current, which corresponds to
    // a multiple of 1.
    seI->SetMinValue(fUsable ? IMTZ : 0);
    LoadCaptions();
    // The captions of the language table name this form's controls; its caption is the stage's.
    SetCaption(ACaption);
    // Titles are numbered from 1 while the chart types start at 0, so chIndep asks for title 1.
    Chart()->setTitle(KV61::KV61_Lib ? KV61::KV61_Lib->GetDevCharTitle(QStringLiteral("KV24-SQ"), ChartType + 1)
                                     : QString());
    if (fUsable) {
        // The starting point is 10 % above pick-up: a setting of 5 A gives 5.5 A and a ratio of
        // 1.1. SetYMaximum uses the same 1.1, so the scale is chosen for the trip time at this
        // point.
        CalculateT(cuI, 1.1 * IMTZ);
        SetYMaximum();
    } else {
        // No pick-up current, no ratio: an empty chart and no trip time.
        lblCalcValue->SetCaption(QString());
        seI->SetEnabled(false);
        seIoe->SetEnabled(false);
    }
    // Handlers are let through from here on. The reset must come after SetYMaximum, because it
    // copies the edits' limits into their values and the axes, and it also draws the first marker.
    EnableChange = true;
    btnResetClick(this);
}

TfrmKV24_SQZ_ChartView::~TfrmKV24_SQZ_ChartView() = default;

void TfrmKV24_SQZ_ChartView::CreateControls()
{
    auto* right = NewControl<TPanel>(this, this, "pnlRight");
    right->SetCaption(QString());
    right->SetBevelOuter(bvNone);
    right->SetWidth(200);
    right->SetAlign(alRight);

    auto* settings = NewControl<TPanel>(this, right, "pnlChartSettings");
    settings->SetCaption(QString());
    settings->SetHeight(176);
    settings->SetAlign(alTop);
    NewLabel(this, settings, "lblChartSettings", QStringLiteral("Настройки отображения"), 8, 6);
    auto* grpX = NewControl<TGroupBox>(this, settings, "grpX");
    grpX->SetCaption(QStringLiteral("Ось X"));
    grpX->SetBounds(6, 26, 188, 52);
    NewLabel(this, grpX, "lblXMin", QStringLiteral("Мин."), 8, 24);
    // The two X edits have ranges shifted by one, 0 to 9 and 1 to 10, so either end can move
    // without leaving the chart's 0 to 10 span. The Y edits below are shifted by 10 in the same
    // way.
    seXMin = NewEdit(this, grpX, "seXMin", QRect(38, 20, 54, 22), 0, 9, 0.1, 1);
    NewLabel(this, grpX, "lblXMax", QStringLiteral("Макс."), 98, 24);
    seXMax = NewEdit(this, grpX, "seXMax", QRect(130, 20, 54, 22), 1, 10, 0.1, 1);
    seXMax->SetValue(10);
    auto* grpY = NewControl<TGroupBox>(this, settings, "grpY");
    grpY->SetCaption(QStringLiteral("Ось Y"));
    grpY->SetBounds(6, 82, 188, 52);
    NewLabel(this, grpY, "lblYMin", QStringLiteral("Мин."), 8, 24);
    seYMin = NewEdit(this, grpY, "seYMin", QRect(38, 20, 54, 22), 0, 590, 10, 0);
    NewLabel(this, grpY, "lblYMax", QStringLiteral("Макс."), 98, 24);
    seYMax = NewEdit(this, grpY, "seYMax", QRect(130, 20, 54, 22), 10, 600, 10, 0);
    seYMax->SetValue(300);
    btnReset = NewControl<TButton>(this, settings, "btnReset");
    btnReset->SetCaption(QStringLiteral("Сбросить"));
    btnReset->SetBounds(6, 142, 188, 25);

    auto* calc = NewControl<TGroupBox>(this, right, "grpCalculate");
    calc->SetCaption(QStringLiteral("Расчетное значение"));
    calc->SetHeight(120);
    calc->SetAlign(alTop);
    NewLabel(this, calc, "lblI", QStringLiteral("Ток I, А:"), 8, 26);
    seI = NewEdit(this, calc, "seI", QRect(96, 22, 88, 22), 0, 1e6, 0.01, 2);
    NewLabel(this, calc, "lblIoe", QStringLiteral("I/Iy:"), 8, 54);
    seIoe = NewEdit(this, calc, "seIoe", QRect(96, 50, 88, 22), MinMarkerRatio, 1e6, 0.01, 2);
    NewLabel(this, calc, "lblCalcTitle", QStringLiteral("Время срабатывания, с:"), 8, 80);
    lblCalcValue = NewLabel(this, calc, "lblCalcValue", QStringLiteral("0.00"), 8, 98);
    lblCalcValue->Font()->SetStyle(TFontStyles(fsBold));

    auto* buttons = NewControl<TPanel>(this, right, "pnlButtons");
    buttons->SetCaption(QString());
    buttons->SetBevelOuter(bvNone);
    buttons->SetHeight(41);
    buttons->SetAlign(alBottom);
    btnSave = NewControl<TButton>(this, buttons, "btnSave");
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetBounds(6, 8, 90, 25);
    btnClose = NewControl<TButton>(this, buttons, "btnClose");
    btnClose->SetCaption(QStringLiteral("Закрыть"));
    btnClose->SetCancel(true);
    btnClose->SetBounds(104, 8, 90, 25);

    // Handlers are attached after the initial values are set. The axes and the marker series do
    // not exist until CreateChart has run, and EnableChange stays off until the constructor's end,
    // so no handler can reach them too early.
    seXMin->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seXChange));
    seXMax->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seXChange));
    seYMin->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seYChange));
    seYMax->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seYChange));
    seI->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seIChange));
    seIoe->SetOnChange(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::seIChange));
    btnReset->SetOnClick(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::btnResetClick));
    btnSave->SetOnClick(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::btnSaveClick));
    btnClose->SetOnClick(TNotifyEvent(this, &TfrmKV24_SQZ_ChartView::btnCloseClick));
}

void TfrmKV24_SQZ_ChartView::CreateChart()
{
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    Series = new QLineSeries(chart);
    Series->setName(QStringLiteral("Series"));
    QPen pen(Qt::darkGreen);
    pen.setWidth(3);
    Series->setPen(pen);
    SeriesLine = new QLineSeries(chart);
    SeriesLine->setName(QStringLiteral("SeriesLine"));
    SeriesLine->setColor(Qt::red);
    // Qt wants series and axes added to the chart before attachAxis links them. The chart then
    // owns them, and the view created below owns the chart.
    chart->addSeries(Series);
    chart->addSeries(SeriesLine);
    AxisX = new QValueAxis(chart);
    AxisX->setTitleText(WindowTexts::Translate(QStringLiteral("I/Iу")));
    AxisX->setRange(0, 10);
    AxisY = new QValueAxis(chart);
    AxisY->setTitleText(WindowTexts::Translate(QStringLiteral("Т, с")));
    AxisY->setRange(0, 300);
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    // Both series share the same axes, so the marker's x is read on the same scale as the curve.
    for (QLineSeries* series : {Series, SeriesLine}) {
        series->attachAxis(AxisX);
        series->attachAxis(AxisY);
    }
    auto* host = new TChartHost(this);
    host->SetName(QStringLiteral("cht"));
    host->SetParent(this);
    host->SetAlign(alClient);
    // Chart() reads fChartView, so it can be used only after this assignment.
    fChartView = new TSQZChartView(chart, this, host);
    host->View = fChartView;
    fChartView->setGeometry(host->rect());
}

QChart* TfrmKV24_SQZ_ChartView::Chart() const
{
    return fChartView->chart();
}

void TfrmKV24_SQZ_ChartView::LoadCaptions()
{
    if (!KV61::KV61_Lib) return;
    // The form itself goes in first, so its own caption can be replaced as well; the constructor
    // sets the caption again after this call.
    QList<QObject*> components{this};
    for (int i = 0; i < ComponentCount(); ++i)
        components.append(Components(i));
    KV61::KV61_Lib->ReadLocalizedCaptions(QStringLiteral("KV61Forms"), QStringLiteral("ChartView"), components);
}

// The Y range's top: the trip time just above the pick-up current, at least 600 s, in tens.
void TfrmKV24_SQZ_ChartView::SetYMaximum()
{
    const double y = GetY(1.1 * fIMTZ);
    // A trip time that is not finite, or is 1e9 or more, counts as 0 here, and the checks below
    // then take the top from the edits' own limits.
    double b = std::isfinite(y) && std::abs(y) < 1e9 ? std::round(y) + 1 : 0;
    if (seYMax->MinValue() >= b) b = seYMax->MinValue() + 1;
    if (seYMin->MaxValue() >= b) b = seYMin->MaxValue() + 1;
    // For chStrongDep with T = 10 the time at 1.1 is about 900.05 s, which gives 901 and then a
    // top of 900.
    b = std::round(b / 10) * 10;
    // The limit is set before the value because the edit checks its value against the maximum. The
    // text length follows the digits of the top, three for 900.
    seYMax->SetMaxValue(b);
    seYMax->SetValue(b);
    seYMax->SetMaxLength(int(QString::number(qint64(b)).size()));
}

// Takes X as a current or as a ratio and fills in the other: with a 5 A setting, a ratio of 2
// gives 10 A. The trip time comes from the unrounded current, not from the text in the edit. The
// marker is not touched, so callers follow up with ShowMarker.
void TfrmKV24_SQZ_ChartView::CalculateT(TCalcMode Mode, double X)
{
    if (!fUsable) return;
    // Setting either edit would call seIChange and come back here. The old state is restored
    // rather than set to true, because the constructor calls this while handlers must stay off.
    const bool enabled = EnableChange;
    EnableChange = false;
    const double i = Mode == cuI ? X : X * fIMTZ;
    seI->SetValue(i);
    seIoe->SetValue(Mode == cuI ? X / fIMTZ : X);
    lblCalcValue->SetCaption(QString::number(GetY(i), 'f', 3));
    EnableChange = enabled;
}

// Samples the curve in steps of 0.1 A starting at 0.4 A and plots each point at its multiple.
// Points at or below the pick-up current are left out, since the formulas have no usable value
// there.
void TfrmKV24_SQZ_ChartView::ToChart()
{
    Series->clear();
    if (!fUsable) return;
    QList<QPointF> points;
    for (int n = 4;; ++n) {
        // The current is computed from a whole counter, so rounding errors of 0.1 do not add up
        // over many steps.
        const double i = n * 0.1;
        const double d = i / fIMTZ;
        if (d > 1) points.append(QPointF(d, GetY(i)));
        // Checked after the append, so the first point past 10 is kept and the line runs to the
        // right edge. With 5 A that point is 50.1 A, or 10.02.
        if (d > 10) break;
    }
    Series->replace(points);
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> colours;
    const QHash<QXYSeries::PointConfiguration, QVariant> green{{QXYSeries::PointConfiguration::Color,
                                                                QColor(Qt::green)}};
    for (int k = 0; k < points.size(); ++k)
        colours.insert(k, green);
    Series->setPointsConfiguration(colours);
}

// Draws a vertical line at the ratio held in seIoe, from 0 up to the value of seYMax. Both edits
// must therefore be up to date before the call.
void TfrmKV24_SQZ_ChartView::ShowMarker()
{
    if (!fUsable) {
        SeriesLine->clear();
        return;
    }
    const double x = seIoe->Value();
    SeriesLine->replace({QPointF(x, 0), QPointF(x, seYMax->Value())});
}

void TfrmKV24_SQZ_ChartView::LineToMouse(double X)
{
    // The negated comparison also drops a NaN position. The bound equals the minimum of seIoe, so
    // a click cannot ask for a value the edit would refuse.
    if (!fUsable || !(X > MinMarkerRatio)) return;
    CalculateT(cuIoe, X);
    ShowMarker();
}

void TfrmKV24_SQZ_ChartView::FormShow(QObject*)
{
    ToChart();
}

void TfrmKV24_SQZ_ChartView::btnCloseClick(QObject*)
{
    SetModalResult(mrOk);
}

void TfrmKV24_SQZ_ChartView::btnResetClick(QObject*)
{
    const bool enabled = EnableChange;
    // With handlers off, AxisChange does not push one edit while the other still holds its old
    // value. For the same reason the axes have to be set by hand below.
    EnableChange = false;
    seXMin->SetValue(seXMin->MinValue());
    seYMin->SetValue(seYMin->MinValue());
    seXMax->SetValue(seXMax->MaxValue());
    seYMax->SetValue(seYMax->MaxValue());
    ShowMarker();
    AxisX->setRange(seXMin->Value(), seXMax->Value());
    AxisY->setRange(seYMin->Value(), seYMax->Value());
    EnableChange = enabled;
}

void TfrmKV24_SQZ_ChartView::btnSaveClick(QObject*)
{
    KV61::TKV61_Lib::SaveChartImageToFile(
        fChartView, KV61::TKV61_Lib::GetChartImageFileName(fSection, Caption(), Chart()->title()));
}

void TfrmKV24_SQZ_ChartView::seIChange(QObject* Sender)
{
    if (!EnableChange || !fUsable) return;
    // The edit that changed decides how its number is read; the other one is then overwritten by
    // CalculateT.
    if (Sender == seI)
        CalculateT(cuI, seI->Value());
    else if (Sender == seIoe)
        CalculateT(cuIoe, seIoe->Value());
    else
        return;
    ShowMarker();
}

// An edit set to or past its partner moves the partner one step away, and the edit's value becomes its end
// of the axis. The maximum's lowest value follows the minimum; the minimum keeps its own range, so that it
// can push the maximum up.
void TfrmKV24_SQZ_ChartView::AxisChange(QObject* Sender, TJvSpinEdit* MinEdit, TJvSpinEdit* MaxEdit,
                                        QValueAxis* Axis)
{
    auto* edit = qobject_cast<TJvSpinEdit*>(Sender);
    if (!EnableChange || !edit) return;
    EnableChange = false;
    // A number typed past the maximum is cut back first, so neither the partner nor the axis takes
    // it over.
    if (edit->Value() > edit->MaxValue()) edit->SetValue(edit->MaxValue());
    if (edit == MinEdit) {
        const double step = MinEdit->Increment();
        // With a step of 0.1, a minimum of 5 against a maximum of 4 moves the maximum to 5.1, and
        // the axis then runs from 5 to 5.1.
        if (MinEdit->Value() >= MaxEdit->Value()) MaxEdit->SetValue(MinEdit->Value() + step);
        MaxEdit->SetMinValue(MinEdit->Value() + step);
        // Qt shifts the other end of the axis when a new minimum lies above the current maximum,
        // so both ends are written and the second call settles the range.
        Axis->setMin(MinEdit->Value());
        Axis->setMax(MaxEdit->Value());
    } else {
        const double step = MaxEdit->Increment();
        if (MinEdit->Value() >= MaxEdit->Value()) MinEdit->SetValue(MaxEdit->Value() - step);
        Axis->setMax(MaxEdit->Value());
        Axis->setMin(MinEdit->Value());
    }
    // Plain true is correct here because the method returns at the top when the switch is off.
    EnableChange = true;
}

void TfrmKV24_SQZ_ChartView::seXChange(QObject* Sender)
{
    AxisChange(Sender, seXMin, seXMax, AxisX);
}

void TfrmKV24_SQZ_ChartView::seYChange(QObject* Sender)
{
    AxisChange(Sender, seYMin, seYMax, AxisY);
    // The marker reaches up to the value of seYMax, so a new top means drawing it again.
    if (Sender == seYMax && EnableChange) ShowMarker();
}
