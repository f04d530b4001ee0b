/*
 * Specialises the RK5 list with this package's captions and a 0.01 factor for one primary value;
 * other names and kinds keep 1.
 */
#include "uKV61VS5_TeleMeasurement.h"

namespace KV61VS5 {

TKV61_VS5_TeleMeasurement::TKV61_VS5_TeleMeasurement(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_TeleMeasurement(AOwner, Queue)
{
    LoadLangCaptions(QStringLiteral("KV61_VS5"));
}

long double TKV61_VS5_TeleMeasurement::ScaleCoef(const QString& RegName, char Kind)
{
    if (Kind == 'P' && RegName == QStringLiteral("Meas_3I0_calc")) return 0.01L;
    return 1.0L;
}

} // namespace KV61VS5
