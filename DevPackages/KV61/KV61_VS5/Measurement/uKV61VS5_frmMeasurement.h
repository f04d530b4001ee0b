#pragma once

// The measurement tab of a KV61-VS5 device window: RK5's work area and turn-taking over this package's
// status queue, with the model's windows (DI, KL and VD lamps, device clock, remote control, protection
// status, vector diagram).

#include "uKV61RK5_frmMeasurement.h"
#include "uKV61VS5_Const.h"

namespace KV61VS5 {

class TKV61VS5_frmChart;
class TfrmTUVS5;
class TfrmBrakingChartVS5;
class TKV61_VS5_TeleMeasurement;

using TKV61VS5_frmMeasurment_Base = TKV61RK5_frmMeasurment_Base;

class TfrmMeasurementVS5 : public TfrmMeasurementRK5
{
    Q_OBJECT
public:
    explicit TfrmMeasurementVS5(QObject* AOwner = nullptr);

    QList<QWidget*> Windows() const override;

    TKV61VS5_frmChart* frmChartVS5 = nullptr;
    TfrmTUVS5* frmTUVS5 = nullptr;
    TKV61_VS5_TeleMeasurement* frmTeleMeasurementVS5 = nullptr;
    TfrmBrakingChartVS5* frmBrakingChartVS5 = nullptr;

protected:
    void CreateWindows(TKV61RK5_Info* Info, TStatusQueue* Queue) override;
    void InitWindows(TKV61RK5_Info* Info) override;
    QStringList WindowGlyphs() const override;
    bool WriteClock(const TBytes& Bytes) override;
    // The braking characteristic refreshes after the device object's reads, not in the queue.
    bool TakesQueueTurns(QWidget* W) const override;
};

} // namespace KV61VS5

using TfrmMeasurementVS5 = KV61VS5::TfrmMeasurementVS5;
