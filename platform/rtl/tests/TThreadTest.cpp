#include "TThread.h"
#include "Exception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class LambdaThread : public TThread
{
public:
    explicit LambdaThread(std::function<void(LambdaThread&)> body) : fBody(std::move(body)) {}
    using TThread::Sleep;

protected:
    void Execute() override { fBody(*this); }

private:
    std::function<void(LambdaThread&)> fBody;
};

bool SpinUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace

TEST(TThread, SynchronisedCallsRunOnTheMainThreadWhileItWaits)
{
    QList<int> steps;
    QList<bool> onMain;
    LambdaThread thread([&](LambdaThread&) {
        for (int i = 1; i <= 3; ++i)
            TThread::Synchronize([&, i] {
                steps.append(i);
                onMain.append(TThread::IsMainThread());
            });
    });
    thread.Start();
    ASSERT_TRUE(thread.WaitFor(5000)); // no event loop: WaitFor itself serves the calls
    EXPECT_EQ(steps, QList<int>({1, 2, 3}));
    EXPECT_EQ(onMain, QList<bool>({true, true, true}));
}

TEST(TThread, ExceptionsOfBodiesAndSynchronisedCallsReachTheHandlerOnTheMainThread)
{
    QStringList seen;
    QList<bool> onMain;
    auto previous = TThread::SetExceptionHandler([&](std::exception_ptr error) {
        onMain.append(TThread::IsMainThread());
        try {
            std::rethrow_exception(error);
        } catch (const Exception& e) {
            seen.append(e.Message());
        }
    });
    bool afterSync = false;
    LambdaThread thread([&](LambdaThread&) {
        TThread::Synchronize([] { throw Exception(QStringLiteral("in a synchronised call")); });
        afterSync = true; // the worker goes on
        throw Exception(QStringLiteral("in the body"));
    });
    thread.Start();
    ASSERT_TRUE(thread.WaitFor(5000));
    EXPECT_TRUE(SpinUntil([&] { return seen.size() == 2; }));
    TThread::SetExceptionHandler(previous);
    EXPECT_TRUE(afterSync);
    EXPECT_EQ(seen, QStringList({QStringLiteral("in a synchronised call"), QStringLiteral("in the body")}));
    EXPECT_EQ(onMain, QList<bool>({true, true}));
}

TEST(TThread, FreeingARunningThreadEndsItAndDeletesItLater)
{
    auto* thread = new LambdaThread([](LambdaThread& self) {
        while (!self.Terminated())
            self.Sleep(1000);
    });
    QPointer<TThread> watch(thread);
    thread->Start();
    thread->Free();
    EXPECT_TRUE(SpinUntil([&] { return watch.isNull(); }));

    auto* unstarted = new LambdaThread([](LambdaThread&) {});
    unstarted->Free(); // deleted at once; nothing to wait for
}

TEST(TThread, TerminateAllEndsSleepingThreads)
{
    LambdaThread sleeper([](LambdaThread& self) { self.Sleep(60'000); });
    sleeper.Start();
    QElapsedTimer timer;
    timer.start();
    TThread::TerminateAll(5000);
    EXPECT_TRUE(sleeper.Finished());
    EXPECT_LT(timer.elapsed(), 2000);
}
