#pragma once

#include "TThread.h"

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// Step procedure of a waiting thread: called on the main thread with -Count first, then with 1..Count.
using TSyncProc = std::function<void(int)>;

// Counts Count steps of Delay ms while the main thread waits for an operation whose completion arrives
// later (a Modbus reply): the completion handler cancels the thread; the steps times the delay are the
// time-out. Only the counter runs on the worker; the step procedure runs on the main thread.
class TLongTaskThread : public TThread
{
    Q_OBJECT
public:
    TLongTaskThread(int count, int delay, TSyncProc proc);
    ~TLongTaskThread() override;

    void SetProc(TSyncProc proc);
    // Clears Cancelled, reports -Count to the step procedure, sets the step to 0 and starts the thread.
    void Run();
    void Cancel() { FCancelled = true; }
    bool Cancelled() const { return FCancelled; }
    bool WasRun() const { return fRun; }
    int Index() const { return FIndex; }
    int Count() const { return FCount; }
    int Delay() const { return FDelay; }

protected:
    void Execute() override;

private:
    TSyncProc FProc;
    std::atomic<int> FIndex{0};
    const int FCount;
    const int FDelay;
    std::atomic<bool> FCancelled{false};
    bool fRun = false;
};

// Frees a thread the way the platform does: a running one is cancelled and deletes itself when it ends.
struct TLongTaskThreadFree
{
    void operator()(TLongTaskThread* thread) const;
};
using TLongTaskThreadPtr = std::unique_ptr<TLongTaskThread, TLongTaskThreadFree>;

using TMainProc = std::function<void(TLongTaskThread*)>;

// Starts a counting thread (lowest priority), then calls mainProc with it on the calling thread; with doWait
// waits until the thread has ended. On the main thread the wait runs a local event loop, so replies and
// the thread's synchronised calls are served meanwhile; windows closed during the wait are deleted after
// it. Only one such wait may run at a time: a second one raises the exception class.
TLongTaskThreadPtr WaitForEndOfMainProc(const TMainProc& mainProc, const TSyncProc& syncProc, int count,
                                        int delay, bool doWait);
// Waits as above and answers whether the thread was cancelled, that is whether the awaited work ended in
// time. Without a cancel and with raiseException it raises "No response was received within timeout of
// <Count x Delay> ms".
bool ExecuteMainProc(const TMainProc& mainProc, const TSyncProc& syncProc, int count, int delay,
                     bool raiseException = true);
// Cancels the thread when obj is a started TLongTaskThread; anything else is left alone.
void StopLongTaskThread(QObject* obj);
