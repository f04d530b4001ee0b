#include "uFlashEvent.h"

TFlashThread::TFlashThread(TThreadNotifyEvent event, QObject* owner, int delay)
    : FDelay(delay), FEvent(std::move(event)), FOwner(owner), fHadOwner(owner != nullptr)
{
    SetFreeOnTerminate(true);
    Start();
}

void TFlashThread::Execute()
{
    if (Terminated() || FDelay <= 0) return;
    Sleep(FDelay);
    if (Terminated() || !FEvent) return;
    Synchronize([this] {
        if (!fHadOwner || FOwner) FEvent(FOwner.data());
    });
}

void FlashEventWithDelay(TThreadNotifyEvent event, QObject* owner, int delay)
{
    new TFlashThread(std::move(event), owner, delay);
}
