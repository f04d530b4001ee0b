#pragma once

// A stand-in log page for the device window's tests: it answers the log-page interfaces, records what the
// window asks of it and completes every reading on a single-shot timer, firing its follow-up event then.

#include "Controls.h"
#include "Events.h"
#include "KV61RT/LogPageHooks.h"
#include "uLibTypes.h"

#include <QPointer>
#include <QTimer>

class TKV61RTTestLogPage : public TWinControl,
                           public ILogFrame,
                           public IQueueItem,
                           public KV61RT::IKV61RTLogExtraButtons,
                           public KV61RT::IKV61RTAIBufferSaver
{
public:
    explicit TKV61RTTestLogPage(QObject* AOwner, TWinControl* AParent, const QString& AName)
        : TWinControl(AOwner)
    {
        setObjectName(AName);
        SetParent(AParent);
    }

    void ClearItems() override { ++Clears; }
    void RefreshItems() override
    {
        ++Reads;
        QPointer<TKV61RTTestLogPage> self(this);
        QTimer::singleShot(5, this, [self] {
            if (!self) return;
            ++self->Completed;
            // A copy: the event may replace itself.
            const TNotifyEvent next = self->Next;
            if (next.Assigned()) next(self.data());
        });
    }
    void SetNextEvent(const TNotifyEvent& Event) override { Next = Event; }
    void ShowExtraButtons() override { ++ExtraButtons; }
    void SaveAIBuffer() override { ++AIBufferSaves; }

    int Clears = 0;
    int Reads = 0;
    int Completed = 0;
    int ExtraButtons = 0;
    int AIBufferSaves = 0;
    TNotifyEvent Next;
};
