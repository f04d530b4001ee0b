#pragma once

// The time-current characteristic of a protection stage as a modal chart: trip time T against the current
// ratio I/Iy, computed from the characteristic's equations with the stage's current and time settings; a
// vertical marker with the trip time at a chosen ratio (Shift or Ctrl and a left click moves it), axis
// ranges, the chart saved as a picture and, for the thermal characteristic (ID 8), the pre-fault current.

#include "Forms.h"

#include <QPointF>
#include <memory>

class QChart;
class QChartView;
class QLineSeries;
class QMenu;
class QPrinter;
class QValueAxis;
class TButton;
class TGroupBox;
class TJvSpinEdit;
class TKV61_E5P_CharExpr;
class TLabel;
class TPanel;
class TdmKV61_E5P_Config;

// How CalculateT is given the marker: as a current (A) or as a ratio to the current setting.
enum TCalcMode
{
    cuI,
    cuIoe
};

class TfrmKV61_E5P_ChartView : public TForm
{
    Q_OBJECT
public:
    // The curve of characteristic ChartID for the current setting IMTZ (A), the time setting TMTZ (s)
    // and the pre-fault current IBef (A; only characteristics from 8 on use it). Section is the device
    // name the picture file is named after; ACaption is not used.
    TfrmKV61_E5P_ChartView(QObject* AOwner, const QString& Section, int ChartID, double IMTZ, double TMTZ,
                           double IBef, const QString& ACaption, const QString& ALang,
                           TdmKV61_E5P_Config* AConfig);
    ~TfrmKV61_E5P_ChartView() override;

    // The system-menu command of the control captions; the window manager owns the system menu, so the
    // dialog's context menu carries it (its action's data is the command).
    static constexpr int cmdShowCtlCaptions = 2027;

    bool IsReady() const { return FIsReady; }
    int ChartID() const { return FChartID; }
    QChartView* ChartView() const { return fChartView; }
    QChart* Chart() const;
    // The printer btnPrintClick prints on; the system's default printer until a caller changes it.
    QPrinter* Printer();

    // The trip time at ratio Ri; -1 at 1 and where the characteristic cannot be computed.
    double GetY(double Ri);
    void BuildChart();
    // Takes the pre-fault current of seIBef into the thermal characteristic and builds the curve again.
    void RebuildChart();
    void ShowVertLine();
    void CalculateT(TCalcMode Mode, double X);
    void ShowCtlCaptions();
    // The dialog's system-menu commands (made once); a chosen entry runs WMSysCommand with its data.
    QMenu* SystemMenu();
    void WMSysCommand(int Command);

    // Handlers; the chart's take the cursor in axis values (x: I/Iy, y: T).
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);
    void chtMouseMove(const QPointF& Value);
    void chtMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPointF& Value);
    void chtClickBackground(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPointF& Value);
    void seXChange(QObject* Sender);
    void seYChange(QObject* Sender);
    void seIChange(QObject* Sender);
    void seIBefKeyPress(QObject* Sender, TKeyCode& Key, TShiftState Shift);
    void btnResetClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void btnPrintClick(QObject* Sender);
    void btnCloseClick(QObject* Sender);

    QLineSeries* Series = nullptr;
    QLineSeries* SeriesLine = nullptr;
    QValueAxis* AxisX = nullptr;
    QValueAxis* AxisY = nullptr;
    TWinControl* cht = nullptr;
    TPanel* pnlRight = nullptr;
    TPanel* pnlChartSettings = nullptr;
    TLabel* lblChartSettings = nullptr;
    TGroupBox* grpX = nullptr;
    TLabel* lblXMin = nullptr;
    TJvSpinEdit* seXMin = nullptr;
    TLabel* lblXMax = nullptr;
    TJvSpinEdit* seXMax = nullptr;
    TGroupBox* grpY = nullptr;
    TLabel* lblYMin = nullptr;
    TJvSpinEdit* seYMin = nullptr;
    TLabel* lblYMax = nullptr;
    TJvSpinEdit* seYMax = nullptr;
    TLabel* lblIBef = nullptr;
    TJvSpinEdit* seIBef = nullptr;
    TButton* btnReset = nullptr;
    TGroupBox* grpCalculate = nullptr;
    TLabel* lblI = nullptr;
    TJvSpinEdit* seI = nullptr;
    TLabel* lblIoe = nullptr;
    TJvSpinEdit* seIoe = nullptr;
    TLabel* lblCalcTitle = nullptr;
    TLabel* lblCalcValue = nullptr;
    TPanel* pnlXCoord = nullptr;
    TPanel* pnlYCoord = nullptr;
    TPanel* pnlButtons = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnClose = nullptr;

protected:
    // The KV61-E58 dialog brings its own name and equation object.
    TfrmKV61_E5P_ChartView(QObject* AOwner, const QString& AName, const QString& Section, int ChartID,
                           double IMTZ, double TMTZ, double IBef, const QString& ACaption,
                           std::unique_ptr<TKV61_E5P_CharExpr> Expr);
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void CreateControls();
    void CreateChart();
    void LoadCaptions();
    // Sets an edit's value without its change handler.
    void SetQuiet(TJvSpinEdit* Edit, double Value);
    void ReplaceMarker(const QList<QPointF>& Points);
    void AxisEditChange(QObject* Sender, TJvSpinEdit* MinEdit, TJvSpinEdit* MaxEdit, QValueAxis* Axis,
                        double Gap);
    void FormKeyDown(QObject* Sender, TKeyCode& Key, TShiftState Shift);

    int FChartID = 0;
    double fIMTZ = 0;
    double fTMTZ = 0;
    QString fSection;
    std::unique_ptr<TKV61_E5P_CharExpr> CharExpr;
    bool FIsReady = false;
    bool FIsBusy = false;
    QChartView* fChartView = nullptr;
    std::unique_ptr<QPrinter> fPrinter;
    QMenu* fSystemMenu = nullptr;
};

// Shows the chart dialog modally and frees it afterwards (also when it fails); on a KV61-E58
// configuration module the KV61-E58 dialog.
void ShowChartViewDialog(const QString& Section, int ChartID, double IMTZ, double TMTZ, double IBef,
                         const QString& ACaption, const QString& ALang, TdmKV61_E5P_Config* AConfig);
