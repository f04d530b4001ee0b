#pragma once

#include "TThread.h"

#include <functional>

class QObject;

// An event with a sender; a TNotifyEvent or any callable fits.
using TThreadNotifyEvent = std::function<void(QObject* Sender)>;

// Steps a value every Step ms and raises the display event on the main thread after each step; with Count
// above 0 it stops after Count steps, with 0 it runs until terminated, with a negative Count it stops at
// once. OnTerminated is raised on the main thread at the end. Starts when created and frees itself.
class TBackThread final : public TThread
{
    Q_OBJECT
public:
    TBackThread(int step, int count, TThreadNotifyEvent displayEvent, TThreadNotifyEvent onTerminated);

    int Value() const { return FValue; }

protected:
    void Execute() override;

private:
    std::atomic<int> FValue{0};
    const int FStep;
    const int FCount;
    TThreadNotifyEvent FDisplayEvent;
    TThreadNotifyEvent FOnTerminated;
};
