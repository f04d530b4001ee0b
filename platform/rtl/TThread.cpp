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
// waiting main thread wakes for either. The state is never destroyed: threads that free themselves may
// still touch it while the process ends.
struct SharedState
{
    std::mutex lock;
    std::condition_variable wake;
    std::deque<SyncRequest*> queue;
    std::set<TThread*> live;
    bool dropSync = false;
    bool quitHooked = false;
    TThread::TExceptionHandler handler;
};
SharedState& State()
{
    static SharedState* state = new SharedState();
    return *state;
}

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
        std::lock_guard guard(State().lock);
        State().dropSync = true;
        for (SyncRequest* r : State().queue)
            r->done = true;
        State().queue.clear();
        for (TThread* t : State().live)
            t->Terminate();
    }
    State().wake.notify_all();
    TThread::TerminateAll(5000);
}

void HookApplicationEnd()
{
    if (State().quitHooked) return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        State().quitHooked = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { TThread::TerminateAll(); });
        qAddPostRoutine(LateShutdown);
    }
}

} // namespace

TThread::~TThread()
{
    if (fStarted) {
        Terminate();
        WaitFor();
        // The body has ended; wait until the thread itself has let go of this object.
        wait();
    }
    std::lock_guard guard(State().lock);
    State().live.erase(this);
}

void TThread::Start(QThread::Priority priority)
{
    if (fStarted) return;
    fStarted = true;
    HookApplicationEnd();
    {
        std::lock_guard guard(State().lock);
        State().live.insert(this);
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
        std::unique_lock lock(State().lock);
        if (timeoutMs < 0) {
            State().wake.wait(lock, [this] { return fFinished.load(); });
            return true;
        }
        return State().wake.wait_until(lock, deadline, [this] { return fFinished.load(); });
    }
    for (;;) {
        CheckSynchronize();
        std::unique_lock lock(State().lock);
        if (fFinished) return true;
        auto ready = [this] { return fFinished.load() || !State().queue.empty(); };
        if (timeoutMs < 0)
            State().wake.wait(lock, ready);
        else if (!State().wake.wait_until(lock, deadline, ready))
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
        std::lock_guard guard(State().lock);
        if (State().dropSync) return;
        State().queue.push_back(&request);
    }
    State().wake.notify_all();
    PostToMainThread([] { CheckSynchronize(); });
    std::unique_lock lock(State().lock);
    State().wake.wait(lock, [&request] { return request.done; });
}

bool TThread::CheckSynchronize()
{
    if (!IsMainThread()) return false;
    bool any = false;
    for (;;) {
        SyncRequest* request = nullptr;
        {
            std::lock_guard guard(State().lock);
            if (State().queue.empty()) break;
            request = State().queue.front();
            State().queue.pop_front();
        }
        RunGuarded(request->fn);
        {
            std::lock_guard guard(State().lock);
            request->done = true;
        }
        State().wake.notify_all();
        any = true;
    }
    return any;
}

TThread::TExceptionHandler TThread::SetExceptionHandler(TExceptionHandler handler)
{
    std::lock_guard guard(State().lock);
    TExceptionHandler previous = std::move(State().handler);
    State().handler = std::move(handler);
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
        std::lock_guard guard(State().lock);
        handler = State().handler;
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
        std::lock_guard guard(State().lock);
        for (TThread* t : State().live)
            t->Terminate();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        CheckSynchronize();
        std::unique_lock lock(State().lock);
        if (State().live.empty()) return;
        if (!State().wake.wait_until(lock, deadline,
                                     [] { return State().live.empty() || !State().queue.empty(); }))
            return;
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
        std::lock_guard guard(State().lock);
        fFinished = true;
        State().live.erase(this);
    }
    State().wake.notify_all();
}
