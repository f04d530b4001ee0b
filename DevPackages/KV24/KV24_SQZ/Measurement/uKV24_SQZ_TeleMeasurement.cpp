/*
 * Adapts the family's list to this relay through its window size, its divisors and the shared
 * queue.
 */
#include "uKV24_SQZ_TeleMeasurement.h"

#include "uKV24_SQZ_frmMeasurement.h"
#include "uStatusQueue.h"

TKV24_SQZ_TeleMeasurement::TKV24_SQZ_TeleMeasurement(QObject* AOwner) : TKV61_frmTeleMeasurment(AOwner)
{
    SetName(QStringLiteral("frmTeleMeasurement"));
    SetClientWidth(610);
    SetClientHeight(380);
}

long double TKV24_SQZ_TeleMeasurement::ScaleCoef(const QString&, char Kind)
{
    return Kind == 'P' || Kind == 'S' ? 10.0L : 1.0L;
}

bool TKV24_SQZ_TeleMeasurement::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = KV24_SQZ_Queue();
    // Without a queue the step reports true at once, since there is no turn to ask for.
    return !queue || queue->UpdateStatus(this, Kind);
}
