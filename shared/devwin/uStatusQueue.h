#pragma once

#include "uKVDevInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <mutex>

class TSafeBoolObject;

// The program-wide automatic-refresh switch: a negative Value only reads it, otherwise it becomes
// Value != 0. Answers the switch after the call. Off at start.
bool EnableAutoUpdate(std::int8_t Value);

// The message a status window posts itself when the queue gives it its turn (WM_USER + 4100).
constexpr int WM_UPDATE_STATUS = 0x0400 + 4100;

// Lets the status, measurement and chart windows of one device window take turns on the shared line:
// with automatic refresh on at most one of them has a read outstanding, and when its reply has been
// processed the next window that wants fresh data is told to read, round robin. Windows take part
// through IUpdateStatus and report every step with UpdateStatus. With manual refresh every registered
// window may read; each window processes its own reply whatever order the replies come back in, and
// leaves the queue with its usAfter. Automatic refresh goes on once no read is outstanding.
//
// Registered windows and queued readers are held weakly: a window destroyed while registered or while
// its read is outstanding leaves both lists, and the turn moves on as if it had reported usAfter.
class TStatusQueue : public QObject
{
    Q_OBJECT
public:
    explicit TStatusQueue(QObject* parent = nullptr);
    ~TStatusQueue() override;

    // Registers Obj when it is not nil, implements IUpdateStatus and is not yet registered.
    void AddStatusObject(QObject* Obj);
    void ClearStatusObjects();
    // Restarts the round robin over the objects registered now.
    void CountStatusObjects();
    bool EnableStatusQueue(std::int8_t Value);
    // True pauses automatic refresh and remembers its state (a pause while paused keeps the first
    // saved state); false restores it. Answers whether refresh is paused.
    bool PauseAutoUpdate(bool Value);
    bool StatusQueueIsEmpty() const;
    int UpdatingObjectsCount(QObject* SkipObject) const;
    bool AppendStatusObject(QObject* Obj);
    bool CheckStatusObject(QObject* Obj) const;
    // Obj is one of the registered objects (CheckStatusObject looks only at the reads in progress).
    bool IsStatusObject(QObject* Obj) const;
    int SetObjectAsCurrent(QObject* Obj);
    bool RemoveStatusObject(QObject* Obj);
    void UpdateNextUpdatableObject();
    void UpdateNextStatusObject(QObject* Obj);
    // Withdraws Obj's outstanding read (DoRemove) or only checks for it; true when it had one.
    bool ProcessStatusObject(QObject* Obj, bool DoRemove);
    // A status window whose client discarded its transactions calls this: the reads that will never be
    // answered leave the queue, so the turn does not stall.
    void ResetInProgress();

    bool UpdateStatus(QObject* Obj, TUpdateStatusKind Kind);

    int StatusIndex() const { return fStatusIndex; }
    int StatusCount() const { return fStatusCount; }
    int RegisteredCount() const { return int(fStatusObjects.size()); }
    bool AutoUpdatePaused() const { return fAutoUpdatePaused; }

private:
    void ObjectDestroyed(QObject* Obj);
    QObject* HeadLocked() const;

    std::unique_ptr<TSafeBoolObject> fEnableQueue;
    QList<QPointer<QObject>> fStatusObjects;
    QList<QPointer<QObject>> fInProgress;
    mutable std::recursive_mutex fQueueLock;
    mutable std::recursive_mutex fListLock;
    int fStatusIndex = 0;
    int fStatusCount = 0;
    bool fAutoUpdatePaused = false;
    bool fLastAutoUpdate = false;
};
