/*
 * Drives a TTimeCounter with a hand-set nanosecond clock, so marks, intervals and the final time
 * are checked without waiting.
 */
#include "uTimeCounter.h"

#include <gtest/gtest.h>

TEST(TimeCounter, MarksAndIntervalsFollowTheInjectedClock)
{
    std::int64_t nowNs = 0;
    TTimeCounter counter;
    counter.SetClock([&] { return nowNs; });
    counter.Start();
    counter.SetTimeMark(true);

    // 0.3 s is short of 0.4, so the mark stays at 0.
    nowNs = 300'000'000;
    EXPECT_FALSE(counter.IsTimeElapsed(0.4));
    EXPECT_DOUBLE_EQ(counter.LastTime, 0);
    nowNs = 400'000'000;
    EXPECT_TRUE(counter.IsTimeElapsed(0.4));
    EXPECT_DOUBLE_EQ(counter.LastTime, 0.4);

    nowNs = 1'000'000'000;
    EXPECT_NEAR(counter.ElapsedInterval(), 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(counter.LastTime, 1.0);

    // A quarter done in 1 s leaves 3 s.
    EXPECT_NEAR(counter.RemainedTime(0.25), 3.0, 1e-12);

    nowNs = 2'500'000'000;
    EXPECT_DOUBLE_EQ(counter.Stop(), 2.5);
    EXPECT_FALSE(counter.Counting());
    // The clock moves on after Stop, but the run time must not.
    nowNs = 9'000'000'000;
    EXPECT_DOUBLE_EQ(counter.RunElapsedTime(), 2.5);
}
