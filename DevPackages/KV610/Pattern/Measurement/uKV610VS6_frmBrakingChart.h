#pragma once

// The braking characteristic of a transformer differential-protection relay of the KV610 family: the
// operate and reset lines of the restrained stage DT, the unrestrained stage DO and the threshold DN of the
// active setting group, and each phase's present operating point (restraint current It against
// differential current Id) from the measured side currents. An update asks the device object for the
// connection group and the active setting group; their arrival picks the registers the window reads.

#include "Events.h"
#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>
#include <QStringList>

class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class TDBMBRegsAutoFill;
class TKV610_RootInfo;
class TMBLetter;
class TMBLetterAutoFill;

namespace KV610VS6 {

// Where the models that run this window differ.
struct TBrakingChartVariant
{
    // Showing the window asks for the group information.
    bool UpdateOnShow = true;
    // The side currents read for connection group 2.
    QStringList Group2Currents;
    // Connection group 2: phase c's high-voltage current is Ic_vn - Ia_vn (both read) instead of Ic_vn_cf.
    bool Group2PhaseCByDifference = false;
};
const TBrakingChartVariant& BrakingChartVS6();
// Two sides: nothing asked when shown; group 2 reads Ic_vn and Ia_vn for phase c.
const TBrakingChartVariant& BrakingChartVS5();

class TfrmBrakingChart : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TfrmBrakingChart(QObject* AOwner = nullptr,
                              const TBrakingChartVariant& Variant = BrakingChartVS6());
    ~TfrmBrakingChart() override;

    void Init(TKV610_RootInfo* Info);
    // Asks the device object for the groups; its next read brings OnGetUstInfo.
    void KVUpdate() override;
    void KVAutoUpdate() override;
    void GetUstTrGroupInfo();
    void OnGetUstInfo(QObject* Sender);
    void DBLetterReadAllRegs(TMBLetter* Sender);
    // The register names for connection group TrGroup ("!" the setting group); text 690 for a group
    // outside 0..2.
    QStringList RegList() const;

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
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The group information has come: the chart's registers for it, read.
    void ReadChartRegs();
    void DrawLines();
    void DrawPoints();
    void PlaceAnnotation();
    double Real(const QString& Name) const;
    // The active group's slope register.
    QString KtName() const;

    TBrakingChartVariant fVariant;
    QPointer<TKV610_RootInfo> fInfo;
    TNotifyEvent fUstInfoHandler;
    bool fWaitInfo = false;
    int fTrGroup = -1;
};

} // namespace KV610VS6

using TfrmBrakingChart = KV610VS6::TfrmBrakingChart;
