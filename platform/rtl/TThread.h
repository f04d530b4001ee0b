#pragma once

#include <QThread>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>

// The platform's worker thread. A worker hands every call into user code and every window operation to the
// main thread with Synchronize and blocks until that call has run; the main thread serves those calls from
// its event loop, or directly while it waits for a worker (WaitFor). So the main thread never blocks on a
// worker that waits for it.
//
// Exceptions never leave a thread: one thrown by Execute, or by a synchronised call, is caught and handed
// to the exception handler on the main thread (by default a warning on the diagnostic output; the
// application installs its error handler).
class TThread : public QThread
{
    Q_OBJECT
public:
    // Created suspended: a subclass calls Start() once it is fully constructed.
    TThread() = default;
    // Waits for a started thread (serving its synchronised calls) before the object goes.
    ~TThread() override;

    // Starts a suspended thread (once).
    void Start(QThread::Priority priority = QThread::InheritPriority);
    // Asks the body to end; it looks at Terminated between its steps.
    void Terminate() { fTerminated = true; }
    bool Terminated() const { return fTerminated; }
    bool Started() const { return fStarted; }
    bool Finished() const { return fFinished; }

    // When set the object deletes itself (on the main thread) once the body has ended.
    bool FreeOnTerminate() const { return fFreeOnTerminate; }
    void SetFreeOnTerminate(bool on);

    // Frees the object: at once when it is not running, else it is terminated and deletes itself when its
    // body has ended. The caller must not use it afterwards.
    void Free();

    // Waits until the body has ended, serving synchronised calls meanwhile; false after timeoutMs
    // (negative: no limit). On the main thread only synchronised calls are served, no other events.
    bool WaitFor(int timeoutMs = -1);

    // Runs fn on the main thread and waits until it has run. On the main thread it runs at once. An
    // exception of fn goes to the exception handler on the main thread. Calls made while the application is
    // ending are dropped.
    static void Synchronize(const std::function<void()>& fn);
    // Runs the synchronised calls that are waiting; the main thread calls it (the event loop does it by
    // itself). Returns whether any ran.
    static bool CheckSynchronize();

    using TExceptionHandler = std::function<void(std::exception_ptr)>;
    // Installs the handler that receives, on the main thread, exceptions of thread bodies and synchronised
    // calls (nullptr restores the default). Returns the previous one.
    static TExceptionHandler SetExceptionHandler(TExceptionHandler handler);
    static void HandleException(std::exception_ptr error) noexcept;

    // Terminates every thread still running and waits for them (at most timeoutMs), serving their
    // synchronised calls. Runs by itself when the application is about to quit; later calls are dropped.
    static void TerminateAll(int timeoutMs = 5000);

    static bool IsMainThread();

protected:
    virtual void Execute() = 0;
    // Sleeps ms milliseconds in short slices, returning early once the thread is terminated.
    void Sleep(int ms) const;

private:
    void run() final;
    void BodyEnded();

    std::atomic<bool> fTerminated{false};
    std::atomic<bool> fFinished{false};
    bool fStarted = false;
    bool fFreeOnTerminate = false;
    bool fDeleteScheduled = false;
};
