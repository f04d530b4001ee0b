/*
 * Counts sleep periods on a worker thread and passes its events to the main thread through
 * Synchronize.
 */
#include "uBackThread.h"

TBackThread::TBackThread(int step, int count, TThreadNotifyEvent displayEvent,
                         TThreadNotifyEvent onTerminated)
    : FStep(step), FCount(count), FDisplayEvent(std::move(displayEvent)),
      FOnTerminated(std::move(onTerminated))
{
    SetFreeOnTerminate(true);
    Start();
}

void TBackThread::Execute()
{
    while (!Terminated()) {
        if (FCount < 0) break;
        if (FCount > 0) {
            if (FValue >= FCount) break;
            ++FValue;
        }
        Sleep(FStep);
        // Termination during the sleep skips the display event, although FValue has already
        // counted that step.
        if (Terminated()) break;
        if (FDisplayEvent) Synchronize([this] { FDisplayEvent(this); });
    }
    if (FOnTerminated) Synchronize([this] { FOnTerminated(this); });
}
