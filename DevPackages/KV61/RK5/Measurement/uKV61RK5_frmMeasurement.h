#pragma once

// The measurement tab of a KV61-RK5 device window: a work area with eight windows switched by tool
// buttons (tele-measurements, DI, KL and VD lamps, device clock, remote control, protection status,
// vector diagram). No timer polls: "Авто." or showing the tab starts one turn of the package's status
// queue, which goes round the showing windows while the tab is active and this device window is in front.

#include "uFrmPage.h"
#include "uKV61RK5_RootInfo.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPointer>

class TKV61RK5_Info;
class TKV61_RK5_TeleMeasurement;
class TKV61_RK5_frmDIStatus;
class TKV61_RK5_frmKLStatus;
class TKV61_RK5_frmVDStatus;
class TKV61_RK5_ProtectStatus;
class TfrmChart;
class TfrmMDIWithBtn;
class TfrmTURK5;
class TStatusQueue;
class TUpdDateTimeFrame;

// The family's tab-activity question.
using ITabActive = IUpdateGroup;

class TKV61RK5_frmMeasurment_Base : public TfrmPage
{
    Q_OBJECT
public:
    explicit TKV61RK5_frmMeasurment_Base(QObject* AOwner = nullptr) : TfrmPage(AOwner) {}
    virtual void Init(TKV61RK5_RootInfo* Info) { fDevInfo = Info; }

protected:
    QPointer<TKV61RK5_RootInfo> fDevInfo;
};

class TfrmMeasurementRK5 : public TKV61RK5_frmMeasurment_Base, public ITabActive
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame IKVActive IUpdateGroup)
public:
    // Queue: the status queue of the package (RK5_Queue by default); a sister model passes its own.
    explicit TfrmMeasurementRK5(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    ~TfrmMeasurementRK5() override;

    void Init(TKV61RK5_Info* Info);
    using TKV61RK5_frmMeasurment_Base::Init;
    void FirstActive() override;
    void KVActive() override;
    void KVDeActive() override;
    void KVUpdate() override;
    bool IsChange() { return false; }
    bool IsTabActive() override { return FIsTabActive; }

    void OnAutoUpdateChange(bool Value);
    // Starts a turn when this device's window is in front and its line is idle.
    void OnAutoUpdate();
    void OnDateTimeRead();
    void OnDateTimeWrite();
    // Read-complete handler on the device object; it does nothing.
    void OnKTInfoRead(QObject*) {}
    // The windows in button order.
    virtual QList<QWidget*> Windows() const;

    TfrmMDIWithBtn* frmMDIWithBtn = nullptr; // owned
    TUpdDateTimeFrame* frmDateTimeRK5 = nullptr;
    TKV61_RK5_TeleMeasurement* frmTeleMeasurement = nullptr;
    TKV61_RK5_frmVDStatus* frmVDStatusRK5 = nullptr;
    TKV61_RK5_frmKLStatus* frmKLStatusRK5 = nullptr;
    TKV61_RK5_frmDIStatus* frmDIStatusRK5 = nullptr;
    TfrmTURK5* frmTURK5 = nullptr;
    TKV61_RK5_ProtectStatus* frmProtectStatus = nullptr;
    TfrmChart* frmChart = nullptr;

    TStatusQueue* Queue() const;
    bool IsUpdating() const { return fIsUpdating; }

protected:
    // A sister model makes and first-activates its own set of windows; the clock is common to all.
    virtual void CreateWindows(TKV61RK5_Info* Info, TStatusQueue* Queue);
    virtual void InitWindows(TKV61RK5_Info* Info);
    // The tool-button glyphs, one per entry of Windows().
    virtual QStringList WindowGlyphs() const;
    // Sends the clock's eight bytes (year … second, two zero bytes); false when nothing could be sent.
    virtual bool WriteClock(const TBytes& Bytes);
    // Whether the window takes turns in the status queue (the remote control refreshes through its own
    // controls only).
    virtual bool TakesQueueTurns(QWidget* W) const;

private:
    void AddFormsToMDI();
    void AddStatusObjects();
    // The queue serves every RK5 window: another one may have put its own windows in place of these.
    bool QueueHoldsMine() const;
    void ResumeAfterClockWrite();

    QPointer<TKV61RK5_Info> fInfoRK5;
    QPointer<TStatusQueue> fQueue;
    TNotifyEvent fKTInfoHandler;
    bool fIsUpdating = false;
    bool FIsTabActive = false;
    bool fClockWritePending = false;
};
