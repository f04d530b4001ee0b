#pragma once

// The measurements tab of the KV61-E5P device window: the family's work area with the child windows the
// model database lists under "VisibleTabs" (telemeasurement, protection status, technical information,
// clock, remote control, and the input, relay and LED windows with the tiles and back assignment the page's
// "Layouts" and "Assignments" describe). The status
// windows take turns on the line through the package's status queue, and only while this window's tab
// is shown and the window is in front. The KV61-E58 page is the same code with its own children and queue.

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "DynArrays.h"
#include "uStatusQueue.h"

#include <QDateTime>

#include <QList>
#include <QPointer>
#include <memory>

class TForm;
class TFormDateTime;
class TKV61_E5P_ProtectStatus;
class TKV61_E5P_TechInfo;
class TKV61_E5P_TeleMeasurement;
class TKV61_E5P_frmTU;
class TKV61_E5P_MeasIOForm;
class TQueryList;
class TUpdDateTimeFrame;

// The package's status queue: one per plug-in (each plug-in has its own copy of this code).
class TKV61_E5P_StatusQueue : public TStatusQueue
{
    Q_OBJECT
public:
    using TStatusQueue::TStatusQueue;
};
extern TKV61_E5P_StatusQueue* E5P_Queue;
extern TKV61_E5P_StatusQueue* E58_Queue;

// The classes of a model's child windows.
struct TKV61_E5X_MeasClasses
{
    std::function<TKV61_E5P_ProtectStatus*(QObject* AOwner)> NewProtectStatus;
    std::function<TKV61_E5P_frmTU*(QObject* AOwner)> NewTU;
    std::function<TKV61_E5P_TeleMeasurement*(QObject* AOwner)> NewTeleMeasurement;
    // The input, relay and LED windows by tab key ("DI", "KL", "VD").
    std::function<TKV61_E5P_MeasIOForm*(const QString& Key, QObject* AOwner)> NewMeasIO;
};

class TKV61_E5P_frmMeasurement : public TKV61_frmMeasurment
{
    Q_OBJECT
public:
    explicit TKV61_E5P_frmMeasurement(QObject* AOwner = nullptr);
    ~TKV61_E5P_frmMeasurement() override;

    QPointer<TKV61_E5P_TechInfo> frm_TechInfo;
    QPointer<TKV61_E5P_ProtectStatus> frmProtectStatus;
    QPointer<TUpdDateTimeFrame> frmDateTime;
    QPointer<TKV61_E5P_frmTU> frmTU;
    QPointer<TKV61_E5P_TeleMeasurement> frmTeleMeasurement;
    QPointer<TKV61_E5P_MeasIOForm> frmDI;
    QPointer<TKV61_E5P_MeasIOForm> frmKL;
    QPointer<TKV61_E5P_MeasIOForm> frmVD;
    // The parsed page description and its lists (not owned; absent when the text lacks them).
    std::unique_ptr<TQueryList> QTabList;
    TQueryList* VisibleTabs = nullptr;
    TQueryList* Layouts = nullptr;
    TQueryList* AsgnList = nullptr;

    void Init(TKV61Common_Info* Info) override;
    void FirstActive() override;
    bool IsChange() { return false; }
    void KVActive() override;
    void KVDeActive() override;
    void UpdateNextUpdatableObject() override;
    void SaveChildFormPos() override;

    bool IsTabVisible(const QString& Key) const;
    void OnDateTimeRead(TFormDateTime* Frame);
    void OnDateTimeWrite();
    // The eight bytes the clock is written with: year - 2000, month, day, hour, minute, second, the
    // milliseconds shifted right by 8, 0.
    static TBytes ClockBytes(const QDateTime& Value);
    TStatusQueue* Queue() const { return QueueOf(); }
    TStatusQueue* StatusQueue() const override { return QueueOf(); }
    // The children in the order their buttons appear.
    QList<TForm*> ButtonOrder() const;

protected:
    virtual TKV61_E5P_StatusQueue* QueueOf() const { return E5P_Queue; }
    virtual TKV61_E5X_MeasClasses Classes() const;
    // The tab keys in the order Init creates the children.
    virtual QStringList CreationOrder() const;
    void LoadVisibleTabs();
    void CreateChild(const QString& Key);
    void AddFormsToMDI();
    void AddStatusObjects();
    bool QueueHoldsMine() const;

private:
    void CreateDateTime();
    void InitMeasIO(TKV61_E5P_MeasIOForm* Form, TKV61Common_Info* Info);
    bool fFirstDone = false;
};

// The KV61-E58 page: its own children and queue, created in its order.
class TKV61_E58_frmMeasurement : public TKV61_E5P_frmMeasurement
{
    Q_OBJECT
public:
    using TKV61_E5P_frmMeasurement::TKV61_E5P_frmMeasurement;

protected:
    TKV61_E5P_StatusQueue* QueueOf() const override { return E58_Queue; }
    TKV61_E5X_MeasClasses Classes() const override;
    QStringList CreationOrder() const override;
};
