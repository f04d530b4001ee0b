#pragma once

#include "uBackThread.h"

#include <QPointer>

// Raises an event once, on the main thread, after a delay; frees itself.
class TFlashThread final : public TThread
{
    Q_OBJECT
public:
    TFlashThread(TThreadNotifyEvent event, QObject* owner, int delay);

protected:
    void Execute() override;

private:
    const int FDelay;
    TThreadNotifyEvent FEvent;
    QPointer<QObject> FOwner;
    const bool fHadOwner;
};

// Raises event with owner as sender after delay ms; with a delay of 0 or less never. An owner that is
// freed meanwhile cancels the event.
void FlashEventWithDelay(TThreadNotifyEvent event, QObject* owner, int delay);
