#pragma once

// The measurement tab of a KV24-SOLK device window: the input, output and LED windows, the device clock,
// the remote control, the events waiting for acknowledgement and the transfer scheme's state, each
// behind its button in the family's work area. The package keeps one status queue through which the
// channel windows and the clock of every KV24-SOLK window take their turns on the line, only while the
// measurement tab is shown.

#include "uKV24_frmMeasurement.h"

#include <QList>
#include <QPointer>

class TKV24_SOLK_AVR_Status;
class TKV24_SOLK_DIStatus;
class TKV24_SOLK_QuitStatus;
class TKV24_SOLK_frmKLStatus;
class TKV24_SOLK_frmTU;
class TKV24_SOLK_frmVDStatus;
class TKV24SOLK_frmStatus;
class TStatusQueue;
class TUpdDateTimeFrame;

// The package's status queue: made when the package is loaded, freed when it is unloaded; nullptr
// outside that time.
using TKV24_SOLK_StatusQueue = TStatusQueue;
TStatusQueue* KV24_SOLK_Queue();
void CreateKV24_SOLK_Queue();
void DestroyKV24_SOLK_Queue();

class TKV24_SOLK_frmMeasurement : public TKV24_frmMeasurement
{
    Q_OBJECT
public:
    explicit TKV24_SOLK_frmMeasurement(QObject* AOwner = nullptr);

    TKV24_SOLK_DIStatus* frmDIStatus = nullptr;
    TKV24_SOLK_frmKLStatus* frmKLStatus = nullptr;
    TKV24_SOLK_frmVDStatus* frmVDStatus = nullptr;
    TUpdDateTimeFrame* frmDateTime = nullptr;
    TKV24_SOLK_frmTU* frmTU = nullptr;
    TKV24_SOLK_QuitStatus* frmQuitStatus = nullptr;
    TKV24_SOLK_AVR_Status* frmAVRStatus = nullptr;

    void Init(TKV61Common_Info* Info) override;
    void FirstActive() override;

    // The children in button order.
    QList<TForm*> Children() const override;
    // A stored position beyond the work area's reach (left or top below 0 or above 2000) becomes 0.
    static void CorrectPosition(TForm* Form);

protected:
    TStatusQueue* Queue() const override;
    QStringList Glyphs() const override;

private:
    void InitStatusWindow(TKV24SOLK_frmStatus* Window, TKV61Common_Info* Info);
};
