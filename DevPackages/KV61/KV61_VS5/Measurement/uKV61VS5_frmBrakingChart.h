#pragma once

// The braking characteristic of a KV61-VS5's transformer differential protection: the operate and reset
// curves of the biased stage (DT), the unbiased cut-off (DN) and the DO stage in the plane braking
// current against differential current, from the active setting group's settings, and each phase's
// present operating point. The window is outside the status queue: an update asks the device object for
// the connection group and the active setting group, then reads its own registers and draws.

#include "uBasicLib.h"
#include "Forms.h"
#include "Events.h"
#include "uBrakingChart.h"

#include <QPointer>
#include <QStringList>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class TDBMBRegsAutoFill;
class TMBLetter;
class TMBLetterAutoFill;

namespace KV61VS5 {

class TKV61VS5_Info;

// The curves of one set of settings; the slope of the group's DT stage ends at its DT1 braking current.
using BrakingChart::BrakingCurves;
using BrakingChart::TBrakingCurves;

class TfrmBrakingChartVS5 : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TfrmBrakingChartVS5(QObject* AOwner = nullptr);
    ~TfrmBrakingChartVS5() override;

    void Init(TKV61VS5_Info* Info);
    // Asks the device object for the groups; the next read of its group brings OnGetUstInfo.
    void KVUpdate() override;
    void KVAutoUpdate() override;
    void OnGetUstInfo(QObject* Sender);
    void DBLetterReadAllRegs(TMBLetter* Sender);
    // The window's register names for transformer group TrGroup and setting group Group.
    static QStringList RegList(int TrGroup, int Group);

    int TrGroup() const { return fTrGroup; }
    bool WaitInfo() const { return fWaitInfo; }

    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    QChartView* Cht;
    QLabel* lbl;
    QValueAxis* AxisX;
    QValueAxis* AxisY;
    QLineSeries *sMain, *sMain_Dot, *sDN, *sDN_Dot, *sDO, *sDO_Dot;
    QScatterSeries *sPointA, *sPointB, *sPointC;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawCharacteristics();
    void DrawOperatingPoints();
    void PlaceLabel();
    QString LangText(const QString& Name) const;
    double Real(const QString& Name) const;

    QPointer<TKV61VS5_Info> fInfoVS5;
    TNotifyEvent fUstInfoHandler;
    bool fWaitInfo = false;
    int fTrGroup = -1;
    int fGroup = 1;
};

} // namespace KV61VS5

using TfrmBrakingChartVS5 = KV61VS5::TfrmBrakingChartVS5;
