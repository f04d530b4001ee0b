#pragma once

// The measurement tab of the KV610-LNb device window: a work area of floating child windows with a tool
// bar of toggle buttons, one a window, in this order: the family's telemeasurement table, the input,
// relay and LED status windows, the device clock, the remote control and the phasor chart. With "Авто."
// down the work area refreshes every 500 ms while this device's window is the one worked in and its
// client has nothing pending. A model's record may fix the status windows' groups, show their lists and
// leave the remote control and the chart out (W4, W5); it may add a protection status window, give the
// chart its own phasors and order the buttons (VS6); it may bring its own remote-control class and the
// breaker-control inputs window (GYD).

#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointer>

#include <cstdint>

class TForm;
class TFormDateTime;
class TfrmMDIWithBtn;
class TfrmTeleMesurment;
class TKV610VS6_frmProtectStatus;
namespace KV610VS6 {
class TfrmBrakingChart;
}
namespace KV610GYD {
class TfrmCntrl_BV_DI;
}
struct TKV610PatternModel;

namespace KV610Pattern {

class TKV610LNb_DIStatus;
class TKV610LNb_frmKLStatus;
class TKV610LNb_frmVDStatus;
class TKV610LNb_frmTU;
class TfrmChart;

class TfrmMeasurement : public TKV610_frmMeasurment
{
    Q_OBJECT
public:
    explicit TfrmMeasurement(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    ~TfrmMeasurement() override;

    // Builds the child windows (once).
    void Init(TKV610_RootInfo* Info) override;
    // Puts the child windows into the work area with their buttons (first activation of the tab).
    void FirstActive() override;
    void KVActive() override;
    void KVDeActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }

    // The child windows in the order of their buttons.
    QList<TForm*> ButtonOrder() const;

    // The timer's tick: a refresh only in this device's active window with nothing pending.
    void OnAutoUpdate();
    // The clock's three registers into its device date-time.
    void OnDateTimeRead(TFormDateTime* Sender);
    // The clock window's value as one request of function 0x47 (serial line only), then a read.
    void OnDateTimeWrite();
    // The 11 bytes of that request: the first register's address, three registers, six data bytes.
    static QByteArray DateTimeRequest(std::uint16_t Address, const QDateTime& Value);
    // The measurement table's current row computed by the model's rule, both columns alike; an error is
    // reported in the error window and the row is left as it stood.
    void OnTeleMeasCalcValue();

    QPointer<TfrmTeleMesurment> frmTeleMesurment;
    // Only for a model whose record names protection rows.
    QPointer<TKV610VS6_frmProtectStatus> frmProtectStatus;
    QPointer<KV610VS6::TfrmBrakingChart> frmBrakingChart;
    QPointer<TKV610LNb_DIStatus> frmDIStatus;
    QPointer<TKV610LNb_frmKLStatus> frmKLStatus;
    QPointer<TKV610LNb_frmVDStatus> frmVDStatus;
    QPointer<TFormDateTime> frmDateTime;
    QPointer<TKV610LNb_frmTU> frmTU;
    QPointer<TfrmChart> frmChart;
    // Only for a model whose record asks for the breaker-control inputs (GYD).
    QPointer<KV610GYD::TfrmCntrl_BV_DI> frmCntrl_BV_DI;
    TfrmMDIWithBtn* frmMDIWithBtn = nullptr;

private:
    const TKV610PatternModel* fModel = nullptr;
};

} // namespace KV610Pattern
