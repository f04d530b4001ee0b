/*
 * Shows a characteristic as a curve of trip time over the current ratio I/Iy, with a marker and a
 * calculator for a single current. The constructor prepares the expression object, builds the
 * controls and the chart, and sets FIsReady only if the preparation succeeded; the curve and the
 * calculator depend on that flag. BuildChart samples GetY into Series when the form is shown, and
 * ShowVertLine takes the marker's height from those points, so it has to run after it. The axis
 * edits only move the visible range, while a new prior current goes into the expression's
 * variables and the curve is sampled again.
 */
#include "uKV61_E5P_ChartView.h"

#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "uKV61_E58_ChartView.h"
#include "uKV61_E5P_CharExpr.h"
#include "udmKV61_E58_Config.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uProgSettings.h"

#include "uWindowTexts.h"
#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMenu>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TColor CurveColor = 0xA36644; // the platform's BGR order
constexpr double MaxTripTime = 1000;    // longer trip times are left off the curve
// Keeps the marker to the right of ratio 1, where GetY gives no value.
constexpr double MinMarkerRatio = 1.01;

// The chart widget of the form: hands the cursor to the form in axis values.
class TCharChartView : public QChartView
{
public:
    TCharChartView(QChart* Chart, TfrmKV61_E5P_ChartView* Form, QWidget* Parent)
        : QChartView(Chart, Parent), fForm(Form)
    {
        // Without tracking, Qt reports moves only while a button is held, and the coordinate
        // panels would not follow the cursor.
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    QPointF ValueAt(const QPointF& Pos) const
    {
        // The position goes from widget to scene to chart coordinates and then to axis values.
        // Series picks the axes used for the last step; SeriesLine is attached to the same two.
        return chart()->mapToValue(chart()->mapFromScene(mapToScene(Pos.toPoint())), fForm->Series);
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        QChartView::mouseMoveEvent(Event);
        // Qt does not support exceptions leaving an event handler, so the form's code runs inside
        // a guard.
        Guarded([&] { fForm->chtMouseMove(ValueAt(Event->position())); });
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        QChartView::mouseReleaseEvent(Event);
        Guarded([&] { fForm->chtMouseUp(Event->button(), Event->modifiers(), ValueAt(Event->position())); });
    }
    // The dialog's own context menu (the system-menu commands) shows over the chart too.
    void contextMenuEvent(QContextMenuEvent* Event) override { Event->ignore(); }

private:
    TfrmKV61_E5P_ChartView* fForm;
};

// The control that holds the chart widget and keeps it filling its area.
class TChartHost : public TWinControl
{
public:
    explicit TChartHost(QObject* AOwner) : TWinControl(AOwner) {}
    QWidget* View = nullptr;

protected:
    void SizeChanged(const QSize& oldSize) override
    {
        // A resize can arrive before CreateChart has assigned View, hence the check.
        if (View) View->setGeometry(rect());
        TWinControl::SizeChanged(oldSize);
    }
};

// The form is the owner and Parent only places the control. Ownership is what lets LoadCaptions
// and ShowCtlCaptions find it among the form's components, and they need its name as well.
template <class T> T* NewControl(TForm* Owner, TWinControl* Parent, const char* Name)
{
    auto* control = new T(Owner);
    control->SetName(QString::fromLatin1(Name));
    control->SetParent(Parent);
    return control;
}

TLabel* NewLabel(TForm* Owner, TWinControl* Parent, const char* Name, const QString& Caption, int Left,
                 int Top)
{
    auto* label = NewControl<TLabel>(Owner, Parent, Name);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

TJvSpinEdit* NewFloatEdit(TForm* Owner, TWinControl* Parent, const char* Name, const QRect& Bounds,
                          double Step, int Decimals = 2)
{
    auto* edit = NewControl<TJvSpinEdit>(Owner, Parent, Name);
    edit->SetValueType(vtFloat);
    edit->SetDecimal(Decimals);
    edit->SetIncrement(Step);
    edit->SetBoundsRect(Bounds);
    return edit;
}

void SetLimits(TJvSpinEdit* Edit, double Min, double Max)
{
    Edit->SetCheckMinValue(true);
    Edit->SetCheckMaxValue(true);
    Edit->SetMinValue(Min);
    Edit->SetMaxValue(Max);
}

// Fixed notation with three decimals and a point whatever the locale: 1.23456 gives 1.235. The
// cursor panels use it for both axes, not just for times.
QString TimeText(double Value)
{
    return QString::number(Value, 'f', 3);
}

// Lowest and largest y of the points; both 0 for none.
std::pair<double, double> YRange(const QList<QPointF>& Points)
{
    // For an empty list minmax_element returns the end iterator twice, which must not be
    // dereferenced.
    if (Points.isEmpty()) return {0, 0};
    const auto [lo, hi] = std::minmax_element(
        Points.begin(), Points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return {lo->y(), hi->y()};
}

} // namespace

TfrmKV61_E5P_ChartView::TfrmKV61_E5P_ChartView(QObject* AOwner, const QString& Section, int ChartID,
                                               double IMTZ, double TMTZ, double IBef, const QString& ACaption,
                                               const QString& ALang, TdmKV61_E5P_Config* AConfig)
    : TfrmKV61_E5P_ChartView(AOwner, QStringLiteral("frmKV61_E5P_ChartView"), Section, ChartID, IMTZ, TMTZ,
                             IBef, ACaption,
                             std::make_unique<TKV61_E5P_CharExpr>(AConfig, QStringLiteral("Char"), ALang))
{}

// The constructor that does the work. It takes ownership of the expression object, so a caller can
// supply one of its own together with the form name under which captions are looked up.
TfrmKV61_E5P_ChartView::TfrmKV61_E5P_ChartView(QObject* AOwner, const QString& AName, const QString& Section,
                                               int ChartID, double IMTZ, double TMTZ, double IBef,
                                               const QString& /*ACaption*/,
                                               std::unique_ptr<TKV61_E5P_CharExpr> Expr)
    : TForm(AOwner), FChartID(ChartID), fIMTZ(IMTZ), fTMTZ(TMTZ), fSection(Section), CharExpr(std::move(Expr))
{
    SetName(AName); // the form's caption is stored under it
    SetCaption(QStringLiteral("График ВТХ"));
    SetBorderStyle(bsSizeable);
    SetPosition(poOwnerFormCenter);
    SetScaled(false);
    SetKeyPreview(true);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    SetClientWidth(893);
    SetClientHeight(561);
    SetOnShow(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::FormShow));
    OnClose = [this](QObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    SetOnKeyDown(TKeyEvent(
        [this](QObject* Sender, TKeyCode& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); }));

    // A current setting of zero or less (or none at all) has no curve: the ratios would divide by it.
    const bool settingUsable = std::isfinite(IMTZ) && IMTZ > 0;
    // The arguments are Tu, Ia and Iu in that order, so the time setting comes first and the
    // current setting last. A result of 0 is a success too: it means there are no variable
    // formulas. The equations follow because the parser checks variable names while compiling.
    if (settingUsable && CharExpr->PrepareAndAcceptVars(TMTZ, IBef, IMTZ) >= 0)
        FIsReady = CharExpr->PrepareEquations(ChartID);

    // The order matters: the chart title needs the chart, and LoadCaptions can only reach
    // components that already exist.
    CreateControls();
    CreateChart();
    if (settingUsable) SetQuiet(seI, IMTZ);
    seI->SetMinValue(settingUsable ? IMTZ : 0);
    LoadCaptions();
    Chart()->setTitle(CharExpr->GetExprTitle(ChartID));

    if (ChartID >= 8) {
        // The prior current has to stay below the setting: with IMTZ 5 the edit accepts 0 to 4.95.
        // With an unusable setting both limits are 0.
        SetLimits(seIBef, 0, settingUsable ? 0.99 * IMTZ : 0);
        SetQuiet(seIBef, IBef);
    } else {
        lblIBef->SetVisible(false);
        seIBef->SetVisible(false);
        // The hidden row is closed up by its own height. With an edit 22 high, the button moves
        // from 168 to 146 and the panel shrinks from 200 to 178.
        btnReset->SetTop(btnReset->Top() - seIBef->Height());
        pnlChartSettings->SetHeight(pnlChartSettings->Height() - seIBef->Height());
    }
    if (FIsReady) {
        // The calculator starts 10 % above the setting: IMTZ 5 gives 5.5 A and a ratio of 1.1.
        CalculateT(cuI, 1.1 * IMTZ);
        // Series has no points yet, so this only empties the marker; FormShow draws the line once
        // the curve is there.
        ShowVertLine();
    }
}

// Defined here, where the classes held by the unique_ptr members are complete types, as deleting
// them requires.
TfrmKV61_E5P_ChartView::~TfrmKV61_E5P_ChartView() = default;

void TfrmKV61_E5P_ChartView::CreateControls()
{
    pnlRight = NewControl<TPanel>(this, this, "pnlRight");
    pnlRight->SetCaption(QString());
    pnlRight->SetBevelOuter(bvNone);
    pnlRight->SetWidth(200);
    pnlRight->SetAlign(alRight);

    pnlChartSettings = NewControl<TPanel>(this, pnlRight, "pnlChartSettings");
    pnlChartSettings->SetCaption(QString());
    pnlChartSettings->SetHeight(200);
    pnlChartSettings->SetAlign(alTop);
    lblChartSettings =
        NewLabel(this, pnlChartSettings, "lblChartSettings", QStringLiteral("Настройки отображения"), 8, 6);
    lblChartSettings->Font()->SetStyle(TFontStyles(fsBold));

    grpX = NewControl<TGroupBox>(this, pnlChartSettings, "grpX");
    grpX->SetCaption(QStringLiteral("Ось X"));
    grpX->SetBounds(6, 26, 188, 52);
    lblXMin = NewLabel(this, grpX, "lblXMin", QStringLiteral("Мин."), 8, 24);
    seXMin = NewFloatEdit(this, grpX, "seXMin", QRect(38, 20, 54, 22), 0.1, 1);
    // The limits of each pair leave room for the gap that AxisEditChange keeps. The highest X
    // minimum, 9, plus 1 is the highest maximum, 10, and the lowest maximum, 1, less 1 is 0. On
    // the Y axis 590 plus 10 makes 600 in the same way.
    SetLimits(seXMin, 0, 9);
    lblXMax = NewLabel(this, grpX, "lblXMax", QStringLiteral("Макс."), 98, 24);
    seXMax = NewFloatEdit(this, grpX, "seXMax", QRect(130, 20, 54, 22), 0.1, 1);
    SetLimits(seXMax, 1, 10);
    SetQuiet(seXMax, 10);

    grpY = NewControl<TGroupBox>(this, pnlChartSettings, "grpY");
    grpY->SetCaption(QStringLiteral("Ось Y"));
    grpY->SetBounds(6, 82, 188, 52);
    lblYMin = NewLabel(this, grpY, "lblYMin", QStringLiteral("Мин."), 8, 24);
    seYMin = NewFloatEdit(this, grpY, "seYMin", QRect(38, 20, 54, 22), 1, 0);
    SetLimits(seYMin, 0, 590);
    lblYMax = NewLabel(this, grpY, "lblYMax", QStringLiteral("Макс."), 98, 24);
    seYMax = NewFloatEdit(this, grpY, "seYMax", QRect(130, 20, 54, 22), 10, 0);
    SetLimits(seYMax, 10, 600);
    SetQuiet(seYMax, 600);

    lblIBef = NewLabel(this, pnlChartSettings, "lblIBef", QStringLiteral("Ток Iдоавар, A"), 8, 144);
    seIBef = NewFloatEdit(this, pnlChartSettings, "seIBef", QRect(110, 140, 84, 22), 0.01);
    seIBef->SetOnKeyDown(TKeyEvent(
        [this](QObject* Sender, TKeyCode& Key, TShiftState Shift) { seIBefKeyPress(Sender, Key, Shift); }));
    btnReset = NewControl<TButton>(this, pnlChartSettings, "btnReset");
    btnReset->SetCaption(QStringLiteral("Сбросить"));
    btnReset->SetBounds(6, 168, 188, 25);

    grpCalculate = NewControl<TGroupBox>(this, pnlRight, "grpCalculate");
    grpCalculate->SetCaption(QStringLiteral("Расчетное значение"));
    grpCalculate->SetHeight(120);
    grpCalculate->SetAlign(alTop);
    lblI = NewLabel(this, grpCalculate, "lblI", QStringLiteral("Ток I, А:"), 8, 26);
    seI = NewFloatEdit(this, grpCalculate, "seI", QRect(96, 22, 88, 22), 0.01);
    seI->SetCheckMinValue(true);
    lblIoe = NewLabel(this, grpCalculate, "lblIoe", QStringLiteral("I/Iy:"), 8, 54);
    seIoe = NewFloatEdit(this, grpCalculate, "seIoe", QRect(96, 50, 88, 22), 0.01);
    seIoe->SetCheckMinValue(true);
    // The lower limit keeps the edit off ratio 1.
    seIoe->SetMinValue(MinMarkerRatio);
    lblCalcTitle =
        NewLabel(this, grpCalculate, "lblCalcTitle", QStringLiteral("Время срабатывания, с:"), 8, 80);
    lblCalcValue = NewLabel(this, grpCalculate, "lblCalcValue", QStringLiteral("0.00"), 8, 98);
    lblCalcValue->Font()->SetStyle(TFontStyles(fsBold));

    pnlXCoord = NewControl<TPanel>(this, pnlRight, "pnlXCoord");
    pnlYCoord = NewControl<TPanel>(this, pnlRight, "pnlYCoord");
    for (TPanel* coord : {pnlXCoord, pnlYCoord}) {
        coord->SetCaption(QString());
        coord->SetAlignment(taLeftJustify);
        coord->SetHeight(24);
        coord->SetAlign(alTop);
    }

    pnlButtons = NewControl<TPanel>(this, pnlRight, "pnlButtons");
    pnlButtons->SetCaption(QString());
    pnlButtons->SetBevelOuter(bvNone);
    pnlButtons->SetHeight(41);
    pnlButtons->SetAlign(alBottom);
    btnSave = NewControl<TButton>(this, pnlButtons, "btnSave");
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetBounds(6, 8, 90, 25);
    btnClose = NewControl<TButton>(this, pnlButtons, "btnClose");
    btnClose->SetCaption(QStringLiteral("Закрыть"));
    btnClose->SetCancel(true);
    btnClose->SetBounds(104, 8, 90, 25);

    // The change handlers are attached last. They work on AxisX and AxisY, which CreateChart makes
    // only after this method, so a change fired by the settings above would reach axes that do not
    // exist.
    seXMin->SetOnChange(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::seXChange));
    seXMax->SetOnChange(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::seXChange));
    seYMin->SetOnChange(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::seYChange));
    seYMax->SetOnChange(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::seYChange));
    btnReset->SetOnClick(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::btnResetClick));
    btnSave->SetOnClick(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::btnSaveClick));
    btnClose->SetOnClick(TNotifyEvent(this, &TfrmKV61_E5P_ChartView::btnCloseClick));
}

void TfrmKV61_E5P_ChartView::CreateChart()
{
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    QLinearGradient wall(0, 0, 0, 1);
    // In object mode the gradient runs from 0 to 1 across the filled area, so it spans the whole
    // plot from top to bottom at any size.
    wall.setCoordinateMode(QGradient::ObjectMode);
    wall.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    wall.setColorAt(1, Qt::white);
    chart->setPlotAreaBackgroundBrush(wall);
    chart->setPlotAreaBackgroundVisible(true);

    Series = new QLineSeries(chart);
    Series->setName(QStringLiteral("Series"));
    QPen pen(ColorToQColor(CurveColor));
    pen.setWidth(2);
    Series->setPen(pen);
    SeriesLine = new QLineSeries(chart);
    SeriesLine->setName(QStringLiteral("SeriesLine"));
    SeriesLine->setColor(ColorToQColor(clRed));
    // The marker is sometimes a single point, which has no line to draw and would be invisible
    // without this.
    SeriesLine->setPointsVisible(true);
    chart->addSeries(Series);
    chart->addSeries(SeriesLine);

    AxisX = new QValueAxis(chart);
    AxisX->setTitleText(QStringLiteral("I/Iy"));
    AxisX->setRange(0, 10);
    AxisY = new QValueAxis(chart);
    AxisY->setTitleText(WindowTexts::Translate(QStringLiteral("Т, с")));
    // Both axes start with the full range that the edits allow.
    AxisY->setRange(0, 600);
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    // A series can be attached to an axis only after both have been added to the chart.
    for (QLineSeries* series : {Series, SeriesLine}) {
        series->attachAxis(AxisX);
        series->attachAxis(AxisY);
    }

    auto* host = new TChartHost(this);
    host->SetName(QStringLiteral("cht"));
    host->SetParent(this);
    host->SetAlign(alClient);
    fChartView = new TCharChartView(chart, this, host);
    host->View = fChartView;
    // The host was aligned before it knew the view, so the view is given its first size here;
    // later ones come through SizeChanged.
    fChartView->setGeometry(host->rect());
    cht = host;
}

QChart* TfrmKV61_E5P_ChartView::Chart() const
{
    return fChartView->chart();
}

void TfrmKV61_E5P_ChartView::LoadCaptions()
{
    // Without the library object the captions set in the code stay.
    if (!KV61::KV61_Lib) return;
    // The form itself heads the list so that its own caption is localized too.
    QList<QObject*> components{this};
    for (int i = 0; i < ComponentCount(); ++i)
        components.append(Components(i));
    KV61::KV61_Lib->ReadLocalizedCaptions(QStringLiteral("KV61Forms"), QStringLiteral("ChartView"),
                                          components);
}

// Sets a value without running the edit's change handler, which is taken off for the moment and
// then put back.
void TfrmKV61_E5P_ChartView::SetQuiet(TJvSpinEdit* Edit, double Value)
{
    const TNotifyEvent handler = Edit->OnChange();
    Edit->SetOnChange({});
    Edit->SetValue(Value);
    Edit->SetOnChange(handler);
}

// Gives the trip time at ratio Ri, or -1 when there is none: the expression is not ready, the
// ratio is exactly 1, or the parser returned its missing value, an infinity or NaN. Each call
// computes the common part again, because it may depend on Ri.
double TfrmKV61_E5P_ChartView::GetY(double Ri)
{
    if (Ri == 1 || !FIsReady) return -1;
    const double y = CharExpr->ComputeValue(Ri, true);
    return TKV61_E5P_CharExpr::ValidValue(y) && std::isfinite(y) ? y : -1;
}

void TfrmKV61_E5P_ChartView::BuildChart()
{
    QList<QPointF> points;
    // FIsReady also guards the loop below: the constructor sets it only for a finite setting above
    // zero, and with a negative one x would never pass 10 to end the loop.
    if (FIsReady) {
        // Samples the current in steps of 0.1 A from 0.4 A and keeps ratios above 1. With a
        // setting of 2 A the first kept step is b = 21 (x = 1.05) and the last b = 201 (x =
        // 10.05), so the curve reaches just past the right edge. The number of steps grows with
        // the setting: 100 A takes about 10000.
        for (int b = 4;; ++b) {
            const double current = b * 0.1;
            const double x = current / fIMTZ;
            if (x > 1) {
                const double y = GetY(x);
                if (y < MaxTripTime) points.append(QPointF(x, y));
            }
            if (x > 10) break;
        }
    }
    Series->replace(points);
    // The colours are keyed by point index, so they have to be rebuilt whenever the number of
    // points changes.
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> colours;
    const QHash<QXYSeries::PointConfiguration, QVariant> green{
        {QXYSeries::PointConfiguration::Color, ColorToQColor(clGreen)}};
    for (int i = 0; i < points.size(); ++i)
        colours.insert(i, green);
    Series->setPointsConfiguration(colours);
    const double top = YRange(points).second;
    // Leaves 5 % of space above the curve: a longest time of 40 s gives an axis up to 42. Without
    // a positive time the axis keeps its range.
    if (top > 0) AxisY->setRange(0, 1.05 * top);
}

void TfrmKV61_E5P_ChartView::RebuildChart()
{
    // AcceptValue also computes the variable formulas again, so those that use Ia are up to date
    // before the curve is sampled.
    if (FChartID == 8 && !CharExpr->AcceptValue(QStringLiteral("Ia"), seIBef->Value(), true))
        throw Exception(QStringLiteral("Variable [Ia] not found"));
    BuildChart();
}

void TfrmKV61_E5P_ChartView::ReplaceMarker(const QList<QPointF>& Points)
{
    SeriesLine->replace(Points);
    SeriesLine->setColor(ColorToQColor(clRed));
}

void TfrmKV61_E5P_ChartView::ShowVertLine()
{
    if (Series->count() == 0) {
        ReplaceMarker({});
        return;
    }
    // The line spans the curve's lowest to highest time at the ratio held by seIoe, so that edit
    // has to be set before this is called.
    const auto [lo, hi] = YRange(Series->points());
    const double r = seIoe->Value();
    ReplaceMarker({QPointF(r, lo), QPointF(r, hi)});
}

void TfrmKV61_E5P_ChartView::CalculateT(TCalcMode Mode, double X)
{
    // Filling one edit changes the other, and the flag makes seIChange ignore those changes
    // instead of calculating again. The local struct clears it even when an exception is thrown.
    FIsBusy = true;
    struct TBusyEnd
    {
        bool& Busy;
        ~TBusyEnd() { Busy = false; }
    } busyEnd{FIsBusy};
    // The edits are linked by I = ratio * setting. With a setting of 5, cuI and 7.5 give a ratio
    // of 1.5, and cuIoe with 1.5 gives 7.5 back.
    if (Mode == cuI) {
        seI->SetValue(X);
        seIoe->SetValue(X / fIMTZ);
    } else {
        seI->SetValue(X * fIMTZ);
        seIoe->SetValue(X);
    }
    // The ratio is read back from the edit, so the time shown belongs to the value the edit really
    // holds.
    lblCalcValue->SetCaption(TimeText(GetY(seIoe->Value())));
}

void TfrmKV61_E5P_ChartView::FormShow(QObject*)
{
    BuildChart();
    ShowVertLine();
    SystemMenu();
}

void TfrmKV61_E5P_ChartView::FormClose(QObject*, TCloseAction& Action)
{
    // Closing only hides the form: ShowChartViewDialog holds it in a unique_ptr, and a form that
    // freed itself would be deleted twice.
    Action = caHide;
}

void TfrmKV61_E5P_ChartView::FormKeyDown(QObject*, TKeyCode& Key, TShiftState)
{
    if (Key != VK_ESCAPE) return;
    // Clearing the key marks it as handled.
    Key = 0;
    SetModalResult(mrCancel);
}

void TfrmKV61_E5P_ChartView::chtMouseMove(const QPointF& Value)
{
    pnlXCoord->SetCaption(QStringLiteral("  ") + AxisX->titleText() + QStringLiteral(": ") +
                          TimeText(Value.x()));
    pnlYCoord->SetCaption(QStringLiteral("  ") + AxisY->titleText() + QStringLiteral(": ") +
                          TimeText(Value.y()));
}

void TfrmKV61_E5P_ChartView::chtMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                        const QPointF& Value)
{
    // Only a left click with Shift or Ctrl moves the marker; other clicks do nothing here.
    if (Button != Qt::LeftButton || !(Shift & (Qt::ShiftModifier | Qt::ControlModifier))) return;
    // The negated comparison also turns away NaN, which a plain "less or equal" test would let
    // through.
    if (!FIsReady || !(Value.x() > MinMarkerRatio)) return;
    // CalculateT stores the ratio in seIoe, and ShowVertLine then reads it from there.
    CalculateT(cuIoe, Value.x());
    ShowVertLine();
}

void TfrmKV61_E5P_ChartView::chtClickBackground(Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                                const QPointF& Value)
{
    if (Button != Qt::LeftButton || !(Shift & (Qt::ShiftModifier | Qt::ControlModifier))) return;
    if (FIsReady && Value.x() > MinMarkerRatio) CalculateT(cuIoe, Value.x());
}

// An edit set past its partner is put one step (Gap) on its own side of it; each edit's value becomes
// its end of the axis. Sender nil checks both.
void TfrmKV61_E5P_ChartView::AxisEditChange(QObject* Sender, TJvSpinEdit* MinEdit, TJvSpinEdit* MaxEdit,
                                            QValueAxis* Axis, double Gap)
{
    if (auto* edit = qobject_cast<TJvSpinEdit*>(Sender); edit && edit->Value() > edit->MaxValue()) {
        edit->SetValue(edit->MaxValue());
        return; // the change runs this again
    }
    if (Sender != MaxEdit) {
        // With a maximum of 5 and a gap of 1, a minimum of 6 is put back to 4. Setting it fires
        // the change handler again, and that second run moves the axis.
        if (MinEdit->Value() < MaxEdit->Value())
            Axis->setMin(MinEdit->Value());
        else
            MinEdit->SetValue(MaxEdit->Value() - Gap);
    }
    if (Sender != MinEdit) {
        if (MaxEdit->Value() > MinEdit->Value()) {
            Axis->setMax(MaxEdit->Value());
            // A new upper end on the Y axis reduces the marker to one point at that height;
            // ShowVertLine brings the full line back.
            if (Axis == AxisY) ReplaceMarker({QPointF(seIoe->Value(), seYMax->Value())});
        } else {
            MaxEdit->SetValue(MinEdit->Value() + Gap);
        }
    }
}

void TfrmKV61_E5P_ChartView::seXChange(QObject* Sender)
{
    AxisEditChange(Sender, seXMin, seXMax, AxisX, 1);
}

void TfrmKV61_E5P_ChartView::seYChange(QObject* Sender)
{
    AxisEditChange(Sender, seYMin, seYMax, AxisY, 10);
}

void TfrmKV61_E5P_ChartView::seIChange(QObject* Sender)
{
    if (FIsBusy || !FIsReady) return;
    if (Sender == seI)
        CalculateT(cuI, seI->Value());
    else if (Sender == seIoe)
        CalculateT(cuIoe, seIoe->Value());
    else
        return;
    ReplaceMarker({QPointF(seIoe->Value(), seYMax->Value())});
}

void TfrmKV61_E5P_ChartView::seIBefKeyPress(QObject*, TKeyCode& Key, TShiftState)
{
    // Typing alone does not rebuild the curve, since sampling it means evaluating the expressions
    // for every step; Return does.
    if (Key != VK_RETURN) return;
    Key = 0;
    // The key never reaches the box, so the typed text is taken here.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(seIBef->Editor())) box->interpretText();
    RebuildChart();
}

void TfrmKV61_E5P_ChartView::btnResetClick(QObject*)
{
    // The minimums go down first. Their lowest value, 0, is below every allowed maximum, so no
    // edit is pushed aside by its partner.
    seXMin->SetValue(seXMin->MinValue());
    seYMin->SetValue(seYMin->MinValue());
    seXMax->SetValue(seXMax->MaxValue());
    seYMax->SetValue(seYMax->MaxValue());
    // Needed after the Y edits, whose change handler may have cut the marker down to a point.
    ShowVertLine();
    if (seIBef->Visible()) {
        // The default prior current is 80 % of the setting, 4 A for a setting of 5 A. RebuildChart
        // then passes it to the expression.
        seIBef->SetValue(0.8 * fIMTZ);
        RebuildChart();
    }
}

void TfrmKV61_E5P_ChartView::btnSaveClick(QObject*)
{
    KV61::TKV61_Lib::SaveChartImageToFile(
        fChartView, KV61::TKV61_Lib::GetChartImageFileName(fSection, Caption(), Chart()->title()));
}

QPrinter* TfrmKV61_E5P_ChartView::Printer()
{
    if (!fPrinter) fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return fPrinter.get();
}

void TfrmKV61_E5P_ChartView::btnPrintClick(QObject*)
{
    QPainter painter;
    if (!painter.begin(Printer())) throw Exception(QStringLiteral("Printing of the chart failed"));
    const QRect page = painter.viewport();
    const QSize picture = fChartView->size().scaled(page.size(), Qt::KeepAspectRatio);
    fChartView->render(&painter, QRectF(page.topLeft(), picture), fChartView->rect());
    painter.end();
}

void TfrmKV61_E5P_ChartView::btnCloseClick(QObject*)
{
    SetModalResult(mrOk);
}

void TfrmKV61_E5P_ChartView::ShowCtlCaptions()
{
    // The list pairs control names with the captions now on screen, and it is offered only while
    // those are the Russian ones.
    if (ProgLanguage.Ident != QLatin1String("Ru")) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Show CtlCaptions"),
                                      QStringLiteral("CtlCaptions are enabled only for Russian language!"));
        return;
    }
    // Controls without a caption (edits, the chart) have nothing to translate.
    TStringList list;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* control = qobject_cast<TControl*>(Components(i));
        if (!control || control->Name().isEmpty()) continue;
        const QVariant caption = control->property("Caption");
        // One line per control: the name, a tab, the caption, as in btnSave, tab, Сохранить. An
        // empty caption is still a valid QVariant, so such a control is listed too.
        if (caption.isValid()) list.Add(control->Name() + u'\t' + caption.toString());
    }
    TDialogUtils::ViewListAsText(&list, QString(),
                                 QString::fromLatin1(metaObject()->className()) +
                                     QStringLiteral(".ShowCtlCaptions"));
}

QMenu* TfrmKV61_E5P_ChartView::SystemMenu()
{
    // The menu is made on first use and kept; the form owns it as its parent. FormShow and
    // contextMenuEvent both come through here.
    if (!fSystemMenu) {
        fSystemMenu = new QMenu(this);
        fSystemMenu->addSeparator();
        QAction* item = fSystemMenu->addAction(QStringLiteral("Show Ctl. Captions..."));
        // The command number travels in the action's data, so the single connection to the menu's
        // triggered signal serves all its items and WMSysCommand tells them apart.
        item->setData(cmdShowCtlCaptions);
        connect(fSystemMenu, &QMenu::triggered, this,
                GuardedSlot([this](QAction* Action) { WMSysCommand(Action->data().toInt()); }));
    }
    return fSystemMenu;
}

void TfrmKV61_E5P_ChartView::WMSysCommand(int Command)
{
    if (Command == cmdShowCtlCaptions) ShowCtlCaptions();
}

void TfrmKV61_E5P_ChartView::contextMenuEvent(QContextMenuEvent* Event)
{
    // Right clicks on the chart arrive here as well: its view ignores the event, and Qt passes an
    // ignored one on to the parent widget.
    SystemMenu()->popup(Event->globalPos());
    Event->accept();
}

void ShowChartViewDialog(const QString& Section, int ChartID, double IMTZ, double TMTZ, double IBef,
                         const QString& ACaption, const QString& ALang, TdmKV61_E5P_Config* AConfig)
{
    // The KV61-E58 pages run this package's page code on their own configuration module.
    if (qobject_cast<TdmKV61_E58_Config*>(AConfig)) {
        KV61_E58::ShowChartViewDialog(Section, ChartID, IMTZ, TMTZ, IBef, ACaption, ALang, AConfig);
        return;
    }
    // The form gets no owner, so the unique_ptr alone deletes it once the modal loop has ended.
    const std::unique_ptr<TfrmKV61_E5P_ChartView> dialog = std::make_unique<TfrmKV61_E5P_ChartView>(
        nullptr, Section, ChartID, IMTZ, TMTZ, IBef, ACaption, ALang, AConfig);
    dialog->ShowModal();
}
