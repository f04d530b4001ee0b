#pragma once

// The time-current characteristic of a KV24-SQZ overcurrent stage as a modal chart: the trip time
// against the multiple of the stage's pick-up current for the stage's characteristic type, the trip time
// of a chosen current (typed in, or clicked on the chart), axis ranges, and the chart saved as a picture.

#include "Forms.h"

#include <QPointF>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class TButton;
class TGroupBox;
class TJvSpinEdit;
class TLabel;
class TPanel;

// The stage's characteristic types, in the order of the relay's list.
enum TMTZ_ChartType
{
    chIndep,
    chNormDep,
    chStrongDep,
    chRTV1,
    chRTV4
};

// How the calculation point is given: as a current (A) or as a multiple of the pick-up current.
enum TCalcMode
{
    cuI,
    cuIoe
};

class TfrmKV24_SQZ_ChartView : public TForm
{
    Q_OBJECT
public:
    // Section is the device name the picture is named after; IMTZ the pick-up current (A), TMTZ the time
    // setting (s). A pick-up current of zero or less gives an empty chart and no readout.
    TfrmKV24_SQZ_ChartView(QObject* AOwner, const QString& Section, int ChartType, double IMTZ, double TMTZ,
                           const QString& ACaption);
    ~TfrmKV24_SQZ_ChartView() override;

    // The trip time (s) of the characteristic Type at current I; -1 where it is not defined (a dependent
    // type at exactly the pick-up current, an unknown type).
    static double GetY(int Type, double I, double Iset, double T);
    double GetY(double I) const { return GetY(fChartType, I, fIMTZ, fTMTZ); }

    void CalculateT(TCalcMode Mode, double X);
    void ToChart();
    // The calculation point at an x of the chart (a multiple of the pick-up current); none at or below 1.01.
    void LineToMouse(double X);

    void FormShow(QObject* Sender);
    void btnCloseClick(QObject* Sender);
    void btnResetClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void seIChange(QObject* Sender);
    void seXChange(QObject* Sender);
    void seYChange(QObject* Sender);

    bool IsUsable() const { return fUsable; }
    QChart* Chart() const;
    QChartView* ChartView() const { return fChartView; }

    QLineSeries* Series = nullptr;
    QLineSeries* SeriesLine = nullptr;
    QValueAxis* AxisX = nullptr;
    QValueAxis* AxisY = nullptr;
    TJvSpinEdit* seXMin = nullptr;
    TJvSpinEdit* seXMax = nullptr;
    TJvSpinEdit* seYMin = nullptr;
    TJvSpinEdit* seYMax = nullptr;
    TJvSpinEdit* seI = nullptr;
    TJvSpinEdit* seIoe = nullptr;
    TLabel* lblCalcValue = nullptr;
    TButton* btnReset = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnClose = nullptr;

private:
    void CreateControls();
    void CreateChart();
    void LoadCaptions();
    void SetYMaximum();
    void ShowMarker();
    void AxisChange(QObject* Sender, TJvSpinEdit* MinEdit, TJvSpinEdit* MaxEdit, QValueAxis* Axis);

    int fChartType = chIndep;
    double fIMTZ = 0;
    double fTMTZ = 0;
    QString fSection;
    bool fUsable = false;
    // Off while the dialog sets its own edits: their change handlers then do nothing.
    bool EnableChange = false;
    QChartView* fChartView = nullptr;
};
