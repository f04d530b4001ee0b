#pragma once

// The measurement tab of the KV61-Y7 window: a work area of floating windows with a tool bar of toggle
// buttons, in this order: the two voltage and current pairs, the tap-changer position, inputs, relays,
// LEDs, the device clock, the remote control and the condition lists. With "Авто." down the area refreshes while this
// device's window is the one worked in and its client has nothing pending.

#include "uFrmPage.h"
#include "uTeleMeasurment.h"
#include "DynArrays.h"

#include <QDateTime>
#include <cstdint>

#include <QList>
#include <QPointer>

class TFormDateTime;
class TfrmMDIWithBtn;
class TKV61Y7_Info;

namespace KV61Y7 {

class TfrmCondition;
class TfrmDIStatus;
class TfrmKLStatus;
class TfrmRPN;
class TfrmTU;
class TfrmVDStatus;

// The voltage and current pairs in primary or secondary units; each pair's ratio follows its ratio
// register after every read of the device's identification group.
class TfrmTeleMeasurement : public TfrmTeleMeasurment, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TfrmTeleMeasurement(QObject* AOwner = nullptr);
    // Raises "Lang unit error" for a unit text that is not two parts.
    void Init(TKV61Y7_Info* Info);
    void KVUpdate() override;
    void KVAutoUpdate() override;
    // The pairs' ratios from the device's ratio registers; with Raise, raises "KT Reg not in regs list. "
    // for a ratio register the model lacks.
    void ApplyKT(bool Raise = true);

private:
    QPointer<TKV61Y7_Info> fInfo;
};

class TfrmMeasurement : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmMeasurement(QObject* AOwner = nullptr);
    ~TfrmMeasurement() override;

    void Init(TKV61Y7_Info* Info);
    void FirstActive() override;
    void KVActive() override;
    void KVDeActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }

    // The child windows in the order of their buttons.
    QList<TForm*> ButtonOrder() const;
    // The timer's tick: a refresh only in this device's active window with nothing pending.
    void OnAutoUpdate();
    // The clock window's "Запись в устройство": the chosen time broadcast to the clock registers, then the
    // clock read again.
    void OnDateTimeWrite();
    // Function 16's data for the four clock registers from Address: year − 2000, month, day, hour, minute,
    // second and the milliseconds as a word.
    static TBytes ClockWriteData(std::uint16_t Address, const QDateTime& Value);

    QPointer<TfrmTeleMeasurement> frmTeleMeasurement;
    QPointer<TfrmRPN> frmRPN;
    QPointer<TfrmDIStatus> frmDIStatus;
    QPointer<TfrmKLStatus> frmKLStatus;
    QPointer<TfrmVDStatus> frmVDStatus;
    QPointer<TFormDateTime> frmDateTime;
    QPointer<TfrmTU> frmTU;
    QPointer<TfrmCondition> frmCondition;
    TfrmMDIWithBtn* frmMDIWithBtn = nullptr;

private:
    QPointer<TKV61Y7_Info> fInfo;
    bool fPlaced = false;
};

} // namespace KV61Y7
