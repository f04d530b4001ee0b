#pragma once

#include "Events.h"

#include <QList>

namespace KV61RK5 {

// The listeners of a device object's completed reads: the window and its pages add theirs to Listeners
// directly; those given from outside the window (the scan list, the emulated list) come through
// SetOnAdditionalRegResive and are kept in Outside too. An unassigned handler, with which the lists detach
// before they go, takes back only the outside ones: the window keeps following the relay.
inline void SetOutsideListener(QList<TNotifyEvent>& Listeners, QList<TNotifyEvent>& Outside,
                               const TNotifyEvent& Value)
{
    if (!Value.Assigned()) {
        for (const TNotifyEvent& h : std::as_const(Outside))
            Listeners.removeAll(h);
        Outside.clear();
        return;
    }
    if (Listeners.contains(Value)) return;
    Listeners.append(Value);
    Outside.append(Value);
}

} // namespace KV61RK5
