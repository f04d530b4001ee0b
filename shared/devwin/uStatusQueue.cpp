#include "uStatusQueue.h"

#include <algorithm>

#include "uSafeObjects.h"

namespace uStatusQueue_impl {

TSafeBoolObject& AutoUpdateSwitch()
{
    // Made on first use, so it exists before any window or timer asks.
    static TSafeBoolObject value;
    return value;
}

IUpdateStatus* AsUpdateStatus(QObject* Obj)
{
    return Obj ? qobject_cast<IUpdateStatus*>(Obj) : nullptr;
}

bool WantsUpdate(QObject* Obj)
{
    IUpdateStatus* us = AsUpdateStatus(Obj);
    return us && us->IsUpdatePossible();
}

} // namespace uStatusQueue_impl

bool EnableAutoUpdate(std::int8_t Value)
{
    TSafeBoolObject& sw = uStatusQueue_impl::AutoUpdateSwitch();
    if (Value >= 0) sw.SetValue(Value != 0);
    return sw.GetValue();
}

TStatusQueue::TStatusQueue(QObject* parent)
    : QObject(parent), fEnableQueue(std::make_unique<TSafeBoolObject>())
{
    fEnableQueue->SetValue(true);
}

TStatusQueue::~TStatusQueue() = default;

void TStatusQueue::AddStatusObject(QObject* Obj)
{
    if (!uStatusQueue_impl::AsUpdateStatus(Obj)) return;
    {
        std::lock_guard lock(fListLock);
        for (const auto& p : fStatusObjects)
            if (p == Obj) return;
        fStatusObjects.append(QPointer<QObject>(Obj));
    }
    connect(Obj, &QObject::destroyed, this, [this](QObject* o) { ObjectDestroyed(o); });
}

void TStatusQueue::ClearStatusObjects()
{
    std::lock_guard lock(fListLock);
    for (const auto& p : fStatusObjects)
        if (p) disconnect(p.data(), &QObject::destroyed, this, nullptr);
    fStatusObjects.clear();
}

void TStatusQueue::CountStatusObjects()
{
    std::lock_guard lock(fListLock);
    fStatusIndex = 0;
    fStatusCount = int(fStatusObjects.size());
}

bool TStatusQueue::EnableStatusQueue(std::int8_t Value)
{
    if (Value >= 0) fEnableQueue->SetValue(Value != 0);
    return fEnableQueue->GetValue();
}

bool TStatusQueue::PauseAutoUpdate(bool Value)
{
    if (Value) {
        // A second pause must not save the state the first one switched off, or one resume would
        // leave refresh off for good.
        if (!fAutoUpdatePaused) fLastAutoUpdate = EnableAutoUpdate(-1);
        fAutoUpdatePaused = true;
        EnableAutoUpdate(0);
    } else if (fAutoUpdatePaused) {
        EnableAutoUpdate(fLastAutoUpdate ? 1 : 0);
        fAutoUpdatePaused = false;
    }
    return fAutoUpdatePaused;
}

bool TStatusQueue::StatusQueueIsEmpty() const
{
    std::lock_guard lock(fQueueLock);
    return fInProgress.isEmpty();
}

int TStatusQueue::UpdatingObjectsCount(QObject* SkipObject) const
{
    std::lock_guard lock(fListLock);
    int n = 0;
    for (const auto& p : fStatusObjects)
        if (p && p != SkipObject && uStatusQueue_impl::WantsUpdate(p)) ++n;
    return n;
}

QObject* TStatusQueue::HeadLocked() const
{
    return fInProgress.isEmpty() ? nullptr : fInProgress.first().data();
}

bool TStatusQueue::AppendStatusObject(QObject* Obj)
{
    const bool automatic = EnableAutoUpdate(-1);
    bool mayStart = false;
    if (automatic) {
        std::lock_guard lock(fListLock);
        mayStart = fEnableQueue->GetValue() && fStatusIndex >= 0 && fStatusIndex < fStatusObjects.size() &&
                   fStatusObjects[fStatusIndex] == Obj;
    } else {
        std::lock_guard lock(fListLock);
        for (const auto& p : fStatusObjects)
            if (p && p == Obj) mayStart = true;
    }
    if (!mayStart || !Obj) return false;

    std::lock_guard lock(fQueueLock);
    fEnableQueue->SetValue(false);
    // A manual read queues beside the reads still outstanding rather than forgetting them, so each
    // window still processes its own reply. Forgetting them left every window but the last one shown
    // without its data.
    const bool accept = fInProgress.isEmpty() || fAutoUpdatePaused || HeadLocked() != Obj;
    // A window already waiting for its reply reads again into the same register group, which reports
    // both reads with one completion: a second entry would never leave the queue.
    if (accept && !fInProgress.contains(QPointer<QObject>(Obj))) fInProgress.append(QPointer<QObject>(Obj));
    return accept;
}

bool TStatusQueue::IsStatusObject(QObject* Obj) const
{
    std::lock_guard<std::recursive_mutex> lock(fListLock);
    return Obj && std::any_of(fStatusObjects.begin(), fStatusObjects.end(),
                              [Obj](const QPointer<QObject>& O) { return O.data() == Obj; });
}

bool TStatusQueue::CheckStatusObject(QObject* Obj) const
{
    // With manual refresh several reads are outstanding, and their replies need not come back in the
    // order of the reads: a register group of several requests completes after a group of one that
    // went on the line after it. A reply is its window's to process as long as its read is queued.
    std::lock_guard lock(fQueueLock);
    return Obj && fInProgress.contains(QPointer<QObject>(Obj));
}

int TStatusQueue::SetObjectAsCurrent(QObject* Obj)
{
    std::lock_guard lock(fListLock);
    for (int i = 0; i < fStatusObjects.size(); ++i)
        if (Obj && fStatusObjects[i] == Obj) {
            fStatusIndex = i;
            return i;
        }
    return -1;
}

bool TStatusQueue::RemoveStatusObject(QObject* Obj)
{
    // The entry leaves wherever it sits: one left behind a reply that came out of order, or behind a
    // turn that sent nothing, would hold the queue for good. The next automatic read waits until no
    // read is outstanding.
    std::lock_guard lock(fQueueLock);
    if (!Obj || !fInProgress.removeOne(QPointer<QObject>(Obj))) return false;
    if (fInProgress.isEmpty()) fEnableQueue->SetValue(true);
    return true;
}

void TStatusQueue::UpdateNextUpdatableObject()
{
    if (!EnableAutoUpdate(-1)) return;
    for (int attempt = 0; attempt < fStatusCount; ++attempt) {
        ++fStatusIndex;
        if (fStatusIndex >= fStatusCount) fStatusIndex = 0;
        QObject* obj = fStatusIndex < fStatusObjects.size() ? fStatusObjects[fStatusIndex].data() : nullptr;
        if (uStatusQueue_impl::WantsUpdate(obj)) {
            uStatusQueue_impl::AsUpdateStatus(obj)->PostUpdateStatusMessage();
            return;
        }
    }
}

void TStatusQueue::UpdateNextStatusObject(QObject* Obj)
{
    if (RemoveStatusObject(Obj) && StatusQueueIsEmpty()) UpdateNextUpdatableObject();
}

bool TStatusQueue::ProcessStatusObject(QObject* Obj, bool DoRemove)
{
    return DoRemove ? RemoveStatusObject(Obj) : CheckStatusObject(Obj);
}

void TStatusQueue::ResetInProgress()
{
    std::lock_guard lock(fQueueLock);
    fInProgress.clear();
    fEnableQueue->SetValue(true);
}

void TStatusQueue::ObjectDestroyed(QObject*)
{
    // The weak references of the destroyed object are already empty.
    bool lastGone = false;
    {
        std::lock_guard lock(fQueueLock);
        const bool gone = fInProgress.removeIf([](const QPointer<QObject>& p) { return p.isNull(); }) > 0;
        lastGone = gone && fInProgress.isEmpty();
        if (lastGone) fEnableQueue->SetValue(true);
    }
    {
        std::lock_guard lock(fListLock);
        for (int i = int(fStatusObjects.size()) - 1; i >= 0; --i)
            if (fStatusObjects[i].isNull()) {
                fStatusObjects.removeAt(i);
                if (i < fStatusCount) --fStatusCount;
                if (i < fStatusIndex) --fStatusIndex;
            }
        if (fStatusIndex >= fStatusCount) fStatusIndex = 0;
    }
    if (lastGone && StatusQueueIsEmpty()) UpdateNextUpdatableObject();
}

bool TStatusQueue::UpdateStatus(QObject* Obj, TUpdateStatusKind Kind)
{
    switch (Kind) {
    case TUpdateStatusKind::usShow:
        if (UpdatingObjectsCount(Obj) > 0) return false;
        return SetObjectAsCurrent(Obj) >= 0;
    case TUpdateStatusKind::usUpdate:
        return AppendStatusObject(Obj);
    case TUpdateStatusKind::usBefore:
        return CheckStatusObject(Obj);
    case TUpdateStatusKind::usAfter:
        UpdateNextStatusObject(Obj);
        return false;
    case TUpdateStatusKind::usPause:
        return PauseAutoUpdate(false);
    case TUpdateStatusKind::usWrite:
        if (IUpdateStatus* us = uStatusQueue_impl::AsUpdateStatus(Obj)) {
            us->PostUpdateStatusMessage();
            return true;
        }
        return false;
    }
    return false;
}
