#pragma once

// The telemeasurement window of the KV24-SQZ measurement page: the family's list of measured values in
// primary and secondary units; the relay sends every value in tenths, and the window's status steps go
// to the package's queue.

#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"

class TKV24_SQZ_TeleMeasurement : public TKV61_frmTeleMeasurment
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_TeleMeasurement(QObject* AOwner = nullptr);

    // The divisor of a value: 10 for the primary ("P") and the secondary ("S") value, 1 otherwise.
    long double ScaleCoef(const QString& RegName, char Kind) override;

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
};
