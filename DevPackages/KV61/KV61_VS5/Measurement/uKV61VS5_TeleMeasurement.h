#pragma once

// The telemeasurement list of a KV61-VS5 measurement page: RK5's list over this package's queue and
// language texts. The relay sends the calculated 3I0 in hundredths of its primary value; the complex
// channels ("#" names) are the phase A currents of both transformer sides as modulus and angle, the
// low-voltage angle taken against the high-voltage one.

#include "uKV61_RK5_TeleMeasurement.h"

namespace KV61VS5 {

using Tfm_VS5_MeasRawValues = TfmMeasRawValues;
using TfrmVS5_TeleMeaseView = TfrmTeleMeaseView;
using TKV61_VS5_TeleMeas_Base = TKV61_RK5_TeleMeas_Base;
using TKV61_VS5_dmTeleMeasurement = TKV61_RK5_dmTeleMeasurement;

class TKV61_VS5_TeleMeasurement : public TKV61_RK5_TeleMeasurement
{
    Q_OBJECT
public:
    explicit TKV61_VS5_TeleMeasurement(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    // 0.01 for the primary value of Meas_3I0_calc (the value is multiplied by 100); 1 otherwise.
    long double ScaleCoef(const QString& RegName, char Kind) override;
};

} // namespace KV61VS5

using TKV61_VS5_TeleMeasurement = KV61VS5::TKV61_VS5_TeleMeasurement;
