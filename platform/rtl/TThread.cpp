#include "TThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace {

struct SyncRequest
{
    std::function<void()> fn;
    bool done = false;
};

// One lock for the queue of synchronised calls, the set of running threads and their end flags, so a
// waiting main thread wakes for either.
std::mutex gLock;
std::condition_variable gWake;
std::deque<SyncRequest*> gQueue;
std::set<TThread*> gLive;
bool gDropSync = false;
bool gQuitHooked = false;
TThread::TExceptionHandler gHandler;

const std::thread::id gLoadThread = std::this_thread::get_id();

void DefaultHandler(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("Exception in a worker thread: %s", e.what());
    } catch (...) {
        qWarning("Unknown exception in a worker thread");
    }
}

void RunGuarded(const std::function<void()>& fn) noexcept
{
    try {
        fn();
    } catch (...) {
        TThread::HandleException(std::current_exception());
    }
}

void PostToMainThread(std::function<void()> fn)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// After the application object has started to go, no user code may run any more: waiting calls are
// released unrun and the remaining threads are waited for.
void LateShutdown()
{
    {
        std::lock_guard guard(gLock);
        gDropSync = true;
        for (SyncRequest* r : gQueue)
            r->done = true;
        gQueue.clear();
        for (TThread* t : gLive)
            t->Terminate();
    }
    gWake.notify_all();
    TThread::TerminateAll(5000);
}

void HookApplicationEnd()
{
    if (gQuitHooked) return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        gQuitHooked = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { TThread::TerminateAll(); });
        qAddPostRoutine(LateShutdown);
    }
}

} // namespace

TThread::~TThread()
{
    if (isRunning()) {
        Terminate();
        WaitFor();
        wait();
    }
    std::lock_guard guard(gLock);
    gLive.erase(this);
}

void TThread::Start(QThread::Priority priority)
{
    if (fStarted) return;
    fStarted = true;
    HookApplicationEnd();
    {
        std::lock_guard guard(gLock);
        gLive.insert(this);
    }
    start(priority);
}

void TThread::SetFreeOnTerminate(bool on)
{
    if (fFreeOnTerminate == on) return;
    fFreeOnTerminate = on;
    if (!on) return;
    connect(this, &QThread::finished, this, [this] {
        if (!fDeleteScheduled) {
            fDeleteScheduled = true;
            deleteLater();
        }
    });
    if (isFinished() && !fDeleteScheduled) {
        fDeleteScheduled = true;
        deleteLater();
    }
}

void TThread::Free()
{
    if (!fStarted || (fFinished && !isRunning())) {
        delete this;
        return;
    }
    Terminate();
    SetFreeOnTerminate(true);
}

bool TThread::WaitFor(int timeoutMs)
{
    if (!fStarted || QThread::currentThread() == this) return fFinished;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!IsMainThread()) {
        std::unique_lock lock(gLock);
        if (timeoutMs < 0) {
            gWake.wait(lock, [this] { return fFinished.load(); });
            return true;
        }
        return gWake.wait_until(lock, deadline, [this] { return fFinished.load(); });
    }
    for (;;) {
        CheckSynchronize();
        std::unique_lock lock(gLock);
        if (fFinished) return true;
        auto ready = [this] { return fFinished.load() || !gQueue.empty(); };
        if (timeoutMs < 0)
            gWake.wait(lock, ready);
        else if (!gWake.wait_until(lock, deadline, ready))
            return fFinished;
    }
}

void TThread::Synchronize(const std::function<void()>& fn)
{
    if (IsMainThread()) {
        RunGuarded(fn);
        return;
    }
    SyncRequest request{fn};
    {
        std::lock_guard guard(gLock);
        if (gDropSync) return;
        gQueue.push_back(&request);
    }
    gWake.notify_all();
    PostToMainThread([] { CheckSynchronize(); });
    std::unique_lock lock(gLock);
    gWake.wait(lock, [&request] { return request.done; });
}

bool TThread::CheckSynchronize()
{
    if (!IsMainThread()) return false;
    bool any = false;
    for (;;) {
        SyncRequest* request = nullptr;
        {
            std::lock_guard guard(gLock);
            if (gQueue.empty()) break;
            request = gQueue.front();
            gQueue.pop_front();
        }
        RunGuarded(request->fn);
        {
            std::lock_guard guard(gLock);
            request->done = true;
        }
        gWake.notify_all();
        any = true;
    }
    return any;
}

TThread::TExceptionHandler TThread::SetExceptionHandler(TExceptionHandler handler)
{
    std::lock_guard guard(gLock);
    TExceptionHandler previous = std::move(gHandler);
    gHandler = std::move(handler);
    return previous;
}

void TThread::HandleException(std::exception_ptr error) noexcept
{
    if (!IsMainThread()) {
        PostToMainThread([error] { HandleException(error); });
        return;
    }
    TExceptionHandler handler;
    {
        std::lock_guard guard(gLock);
        handler = gHandler;
    }
    try {
        if (handler)
            handler(error);
        else
            DefaultHandler(error);
    } catch (...) {
        DefaultHandler(error);
    }
}

void TThread::TerminateAll(int timeoutMs)
{
    if (!IsMainThread()) return;
    {
        std::lock_guard guard(gLock);
        for (TThread* t : gLive)
            t->Terminate();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        CheckSynchronize();
        std::unique_lock lock(gLock);
        if (gLive.empty()) return;
        if (!gWake.wait_until(lock, deadline, [] { return gLive.empty() || !gQueue.empty(); })) return;
    }
}

bool TThread::IsMainThread()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return std::this_thread::get_id() == gLoadThread;
}

void TThread::Sleep(int ms) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fTerminated) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        QThread::msleep(std::min<qint64>(left.count(), 10));
    }
}

void TThread::run()
{
    try {
        Execute();
    } catch (...) {
        HandleException(std::current_exception());
    }
    BodyEnded();
}

void TThread::BodyEnded()
{
    {
        std::lock_guard guard(gLock);
        fFinished = true;
        gLive.erase(this);
    }
    gWake.notify_all();
}
