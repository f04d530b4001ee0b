#include "uWaitProcs.h"

#include "Exception.h"
#include "Format.h"
#include "uProcessMessages.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

bool gWaiting = false;

// Waits on the main thread for the thread's end while the event loop keeps running.
void WaitServingEvents(TLongTaskThread* thread)
{
    if (gWaiting) throw Exception(QStringLiteral("ExecuteMainProc: another wait is already in progress"));
    gWaiting = true;
    struct Reset
    {
        ~Reset() { gWaiting = false; }
    } reset;

    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The thread ends by itself after Count steps; should they take far longer than Count x Delay (a main
    // thread too busy to serve the steps), the watchdog ends the counting.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, thread, [thread] { thread->Terminate(); });
    const qint64 bound = qint64(std::max(0, thread->Count())) * std::max(0, thread->Delay()) * 2 + 10'000;
    watchdog.start(int(std::min<qint64>(bound, std::numeric_limits<int>::max())));
    if (!thread->Finished()) {
        TDeferDeleteScope deferDeletes;
        loop.exec();
    }
    thread->wait();
}

} // namespace

TLongTaskThread::TLongTaskThread(int count, int delay, TSyncProc proc)
    : FProc(std::move(proc)), FCount(count), FDelay(delay)
{}

TLongTaskThread::~TLongTaskThread() = default;

void TLongTaskThread::SetProc(TSyncProc proc)
{
    FProc = std::move(proc);
}

void TLongTaskThread::Run()
{
    FCancelled = false;
    if (FProc) FProc(-FCount);
    FIndex = 0;
    fRun = true;
    // Not QThread::IdlePriority: on Linux that is SCHED_IDLE, which a busy machine starves, and the
    // steps are the time-out.
    Start(QThread::LowestPriority);
}

void TLongTaskThread::Execute()
{
    while (!Terminated() && !FCancelled && FIndex < FCount) {
        const int step = ++FIndex;
        // The cancel is set on the main thread, so looking at it there again means no step is reported
        // once the awaited work has ended.
        Synchronize([this, step] {
            if (!FCancelled && FProc) FProc(step);
        });
        Sleep(FDelay);
    }
}

void TLongTaskThreadFree::operator()(TLongTaskThread* thread) const
{
    if (!thread) return;
    thread->Cancel();
    thread->Free();
}

TLongTaskThreadPtr WaitForEndOfMainProc(const TMainProc& mainProc, const TSyncProc& syncProc, int count,
                                        int delay, bool doWait)
{
    if (doWait && TThread::IsMainThread() && gWaiting)
        throw Exception(QStringLiteral("ExecuteMainProc: another wait is already in progress"));
    TLongTaskThreadPtr thread(new TLongTaskThread(count, delay, syncProc));
    thread->Run();
    if (mainProc) mainProc(thread.get());
    if (doWait) {
        if (TThread::IsMainThread())
            WaitServingEvents(thread.get());
        else
            thread->WaitFor();
    }
    return thread;
}

bool ExecuteMainProc(const TMainProc& mainProc, const TSyncProc& syncProc, int count, int delay,
                     bool raiseException)
{
    TLongTaskThreadPtr thread = WaitForEndOfMainProc(mainProc, syncProc, count, delay, true);
    const bool cancelled = thread->Cancelled();
    thread.reset();
    if (raiseException && !cancelled)
        throw Exception(
            Format(QStringLiteral("No response was received within timeout of %d ms"), {count * delay}));
    return cancelled;
}

void StopLongTaskThread(QObject* obj)
{
    if (auto* thread = qobject_cast<TLongTaskThread*>(obj); thread && thread->WasRun()) thread->Cancel();
}
