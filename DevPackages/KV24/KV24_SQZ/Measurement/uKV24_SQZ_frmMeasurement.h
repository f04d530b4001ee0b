#pragma once

// The measurement tab of a KV24-SQZ device window: telemeasurement, remote control, protection status,
// the relay clock and the DI, KL and VD status windows, each behind its button in the family's work
// area. The package keeps one status queue through which the windows of every KV24-SQZ window take their
// turns on the line, only while the measurement tab is shown.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uKV24_frmMeasurement.h"

#include <QList>

class TKV24_SQZ_DI_MeasIOForm;
class TKV24_SQZ_KL_MeasIOForm;
class TKV24_SQZ_ProtectStatus;
class TKV24_SQZ_TeleMeasurement;
class TKV24_SQZ_VD_MeasIOForm;
class TKV24_SQZ_frmTU;
class TStatusQueue;
class TUpdDateTimeFrame;

// The package's status queue: made when the package is loaded, freed when it is unloaded; nullptr
// outside that time.
using TKV24_SQZ_StatusQueue = TStatusQueue;
TStatusQueue* KV24_SQZ_Queue();
void CreateKV24_SQZ_Queue();
void DestroyKV24_SQZ_Queue();

class TKV24_SQZ_frmMeasurement : public TKV24_frmMeasurement
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_frmMeasurement(QObject* AOwner = nullptr);

    TKV24_SQZ_DI_MeasIOForm* frm_DI_MeasIOForm = nullptr;
    TKV24_SQZ_KL_MeasIOForm* frm_KL_MeasIOForm = nullptr;
    TKV24_SQZ_VD_MeasIOForm* frm_VD_MeasIOForm = nullptr;
    TKV24_SQZ_ProtectStatus* frmProtectStatus = nullptr;
    TUpdDateTimeFrame* frmDateTime = nullptr;
    TKV24_SQZ_frmTU* frmTU = nullptr;
    TKV24_SQZ_TeleMeasurement* frmTeleMeasurement = nullptr;

    void Init(TKV61Common_Info* Info) override;
    void FirstActive() override;

    // The children in button order.
    QList<TForm*> Children() const override;

protected:
    TStatusQueue* Queue() const override;
    QStringList Glyphs() const override;
};
