/*
 * Covers waiting for a background task while the event loop keeps running, and the small timed
 * helpers beside it. A wait counts steps of fixed length on a long-task thread, reports them on
 * the main thread, and ends by a cancel or by running out of steps. StopLongTaskThread is how a
 * completion handler ends it early. The remaining tests check that repeated and delayed events
 * come the right number of times and respect the lifetime of their objects.
 */
#include "Exception.h"
#include "uBackThread.h"
#include "uFlashEvent.h"
#include "uWaitProcs.h"

#include "TestWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The condition never holds, so the call lasts the full time. It is used to prove that no further
// event arrives.
void SpinFor(int ms)
{
    SpinUntil([] { return false; }, ms);
}

} // namespace

TEST(ExecuteMainProc, WithoutACancelItReportsEveryStepAndRaisesTheTimeOut)
{
    QList<int> steps;
    bool allOnMain = true;
    TLongTaskThread* seen = nullptr;
    try {
        ExecuteMainProc([&](TLongTaskThread* t) { seen = t; },
                        [&](int step) {
                            steps.append(step);
                            allOnMain = allOnMain && TThread::IsMainThread();
                        },
                        5, 20, true);
        FAIL() << "no time-out raised";
    } catch (const Exception& e) {
        // The time-out is steps times length, 5 * 20 = 100 ms.
        EXPECT_EQ(e.Message(), QStringLiteral("No response was received within timeout of 100 ms"));
    }
    EXPECT_NE(seen, nullptr);
    // The first report is the negated step count, given before step 1, so a handler can learn the
    // total from it.
    EXPECT_EQ(steps, QList<int>({-5, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(allOnMain);
    // With the last argument false, running out of time gives a false result and no exception.
    // Both callbacks may be null.
    EXPECT_FALSE(ExecuteMainProc(nullptr, nullptr, 2, 5, false));
}

TEST(ExecuteMainProc, ACancelEndsTheWaitAndNoFurtherStepIsReported)
{
    QList<int> steps;
    TLongTaskThread* thread = nullptr;
    const bool done = ExecuteMainProc([&](TLongTaskThread* t) { thread = t; },
                                      [&](int step) {
                                          steps.append(step);
                                          if (step == 2) StopLongTaskThread(thread); // the completion handler
                                      },
                                      5, 20, true);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, QList<int>({-5, 1, 2}));
}

TEST(ExecuteMainProc, EventsKeepArrivingWhileItWaits)
{
    // The completion comes from the event loop, as a Modbus reply would.
    QElapsedTimer timer;
    timer.start();
    const bool done = ExecuteMainProc(
        [](TLongTaskThread* t) { QTimer::singleShot(30, [t] { StopLongTaskThread(t); }); }, nullptr, 500, 20);
    EXPECT_TRUE(done);
    EXPECT_LT(timer.elapsed(), 5000); // the time-out would be 10 s
}

TEST(ExecuteMainProc, ASecondWaitWhileOneRunsIsRefused)
{
    QStringList refused;
    int nestedSteps = 0;
    const bool done = ExecuteMainProc(
        nullptr,
        [&](int step) {
            // Acts on a single step; the opening report of -3 and the later steps are passed over.
            if (step != 1) return;
            try {
                ExecuteMainProc(
                    nullptr, [&](int) { ++nestedSteps; }, 3, 5, false);
            } catch (const Exception& e) {
                refused.append(e.Message());
            }
        },
        3, 10, false);
    EXPECT_FALSE(done);
    EXPECT_EQ(refused.size(), 1);
    // The inner call raised before it made even its opening report.
    EXPECT_EQ(nestedSteps, 0);
    // Once the first wait is over a new one is allowed.
    EXPECT_FALSE(ExecuteMainProc(nullptr, nullptr, 1, 5, false));
}

TEST(StopLongTaskThread, LeavesOtherObjectsAndUnstartedThreadsAlone)
{
    QObject other;
    StopLongTaskThread(&other);
    StopLongTaskThread(nullptr);
    // Never started, so the stop request must not mark it as cancelled.
    TLongTaskThreadPtr idle(new TLongTaskThread(3, 10, nullptr));
    StopLongTaskThread(idle.get());
    EXPECT_FALSE(idle->Cancelled());

    // Returns while the thread is still running. Left alone it would take 1000 * 10 ms = 10 s, so
    // finishing within the 2 s below proves that the cancel worked.
    TLongTaskThreadPtr running = WaitForEndOfMainProc(nullptr, nullptr, 1000, 10, false);
    StopLongTaskThread(running.get());
    EXPECT_TRUE(running->Cancelled());
    EXPECT_TRUE(running->WaitFor(2000));
}

TEST(BackThread, RaisesTheDisplayEventCountTimesThenTerminatedOnce)
{
    QList<int> values;
    int terminated = 0;
    QPointer<TBackThread> thread = new TBackThread(
        10, 3, [&](QObject* s) { values.append(static_cast<TBackThread*>(s)->Value()); },
        [&](QObject*) { ++terminated; });
    // The QPointer turns null when the thread object is deleted. The test never deletes it, so
    // this shows that the thread frees itself after its terminated event.
    EXPECT_TRUE(SpinUntil([&] { return terminated == 1 && thread.isNull(); }));
    EXPECT_EQ(values, QList<int>({1, 2, 3}));

    int negative = 0;
    new TBackThread(
        1, -1, [&](QObject*) { ++negative; }, [&](QObject*) { negative += 100; });
    EXPECT_TRUE(SpinUntil([&] { return negative != 0; }));
    // Exactly 100 means one terminated event and no display event; a display event before or after
    // it would leave another number, such as 101.
    EXPECT_EQ(negative, 100);
}

TEST(FlashEvent, RaisedOnceAfterTheDelayNeverWithoutOne)
{
    QObject owner;
    QList<QObject*> senders;
    // A delay of 0 raises nothing at all, so the single sender expected below comes from the next
    // call.
    FlashEventWithDelay([&](QObject* s) { senders.append(s); }, &owner, 0);
    FlashEventWithDelay([&](QObject* s) { senders.append(s); }, &owner, 10);
    EXPECT_TRUE(SpinUntil([&] { return !senders.isEmpty(); }));
    SpinFor(50);
    EXPECT_EQ(senders, QList<QObject*>({&owner}));

    int late = 0;
    auto* gone = new QObject;
    FlashEventWithDelay([&](QObject*) { ++late; }, gone, 20);
    // The object goes before the 20 ms are over, and the pending event must go with it.
    delete gone;
    SpinFor(80);
    EXPECT_EQ(late, 0);
}
