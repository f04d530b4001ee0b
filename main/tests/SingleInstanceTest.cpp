#include "uSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondGuardOnOneKeyIsRefusedAndActivatesTheFirst)
{
    QTemporaryDir dir;
    TSingleInstanceGuard first(dir.path(), QStringLiteral("vorna-test"));
    TSingleInstanceGuard second(dir.path(), QStringLiteral("vorna-test"));
    int activations = 0;
    QObject::connect(&first, &TSingleInstanceGuard::activateRequested, [&] { ++activations; });

    ASSERT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsPrimary());

    ASSERT_TRUE(second.ActivateRunningInstance());
    QElapsedTimer timer;
    timer.start();
    while (activations == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(activations, 1);

    // Another data folder is another program run: both are first there.
    QTemporaryDir other;
    TSingleInstanceGuard elsewhere(other.path(), QStringLiteral("vorna-test"));
    EXPECT_TRUE(elsewhere.TryAcquire());
    EXPECT_NE(elsewhere.ServerName(), first.ServerName());
}

TEST(SingleInstance, LockIsFreeAgainOnceTheFirstGuardIsGone)
{
    QTemporaryDir dir;
    {
        TSingleInstanceGuard first(dir.path(), QStringLiteral("vorna-test"));
        ASSERT_TRUE(first.TryAcquire());
    }
    TSingleInstanceGuard next(dir.path(), QStringLiteral("vorna-test"));
    EXPECT_TRUE(next.TryAcquire());
}
