#include "uSafeObjects.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(SafeObjects, StartValuesAndCrossThreadWrites)
{
    TSafeBoolObject flag;
    TSafeIntObject counter;
    TSafeStrObject text;
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_EQ(text.Value(), QString());

    std::thread writer([&] {
        flag.SetValue(true);
        counter.SetValue(-123456);
        text.SetValue(QStringLiteral("written on a worker"));
    });
    writer.join();
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(counter.Value(), -123456);
    EXPECT_EQ(text.Value(), QStringLiteral("written on a worker"));
}

TEST(SafeObjects, StoredStringIsIndependentOfTheWritersCopy)
{
    TSafeStrObject text;
    QString mine = QStringLiteral("abc");
    text.SetValue(mine);
    mine[0] = u'X';
    mine += QStringLiteral("def");
    EXPECT_EQ(text.Value(), QStringLiteral("abc"));
}

TEST(SafeObjects, ConcurrentWritersLeaveValidValues)
{
    TSafeBoolObject flag;
    TSafeStrObject text;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i) {
                flag.SetValue((i + t) % 2 == 0);
                text.SetValue(i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
                const QString seen = text.Value();
                ASSERT_TRUE(seen == QStringLiteral("odd") || seen == QStringLiteral("even"));
            }
        });
    for (auto& th : threads)
        th.join();
    const bool v = flag.Value();
    EXPECT_TRUE(v == true || v == false);
    const unsigned char raw = *reinterpret_cast<const unsigned char*>(&v);
    EXPECT_LE(raw, 1);
}

TEST(SyncEvent, WaitEndsWhenAnotherThreadSetsItOrAfterTheTimeOut)
{
    TSyncEvent gate;
    gate.ResetEvent();
    EXPECT_FALSE(gate.WaitFor(20));

    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        gate.SetEvent();
    });
    EXPECT_TRUE(gate.WaitFor(TSyncEvent::INFINITE));
    setter.join();
    EXPECT_TRUE(gate.WaitFor(0)); // manual reset: stays set
    gate.ResetEvent();
    EXPECT_FALSE(gate.WaitFor(0));
}
