/*
 * Checks a blinking frame made of four thin windows laid around a rectangle. The constructor fixes
 * the geometry, colour, delay and number of blinks, and showing it places the sides. With blinks
 * requested, the event loop drives the hiding and showing until the frame deletes itself, which is
 * why the last test pumps events.
 */
#include "uDrawBounds.h"

#include "Graphics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(DrawBounds, DelayIsClamped)
{
    EXPECT_EQ(TDrawBounds(QRect(), 1, 0, 5, 1).Delay, 10);
    EXPECT_EQ(TDrawBounds(QRect(), 1, 0, 5000, 1).Delay, 1000);
    EXPECT_EQ(TDrawBounds(QRect(), 1, 0, 300, 1).Delay, 300);
}

TEST(DrawBounds, SidesArePlacedAroundTheRectangle)
{
    // (100, 100, 300, 200) as left, top, right, bottom
    TDrawBounds b(QRect(QPoint(100, 100), QSize(200, 100)), 4, clRed, 10, 0);
    b.Show();
    // With thickness 4 the top bar starts at 98 = 100 - 4 / 2 and is 202 wide, ending at the right
    // edge, 300.
    EXPECT_EQ(b.FTop->Form->geometry(), QRect(98, 96, 202, 4));
    EXPECT_EQ(b.FBottom->Form->geometry(), QRect(98, 196, 202, 4));
    EXPECT_EQ(b.FLeft->Form->geometry(), QRect(98, 100, 4, 100));
    EXPECT_EQ(b.FRight->Form->geometry(), QRect(296, 96, 4, 100));
    // no blinks: placed, never shown
    EXPECT_FALSE(b.FTop->Form->isVisible());
    EXPECT_EQ(b.FTop->Form->palette().color(QPalette::Window), QColor(Qt::red));
}

TEST(DrawBounds, BlinksOnTheEventLoopAndFreesItself)
{
    QElapsedTimer clock;
    clock.start();
    // A guarded pointer, since the frame deletes itself.
    QPointer<TDrawBounds> frame = DrawBoundsAround(QRect(10, 10, 50, 50), 2, clBlue, 10, 2);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->FTop->Form->isVisible()); // the first show happens at once
    // Attached after the first show, so two blinks record three changes, not four.
    QStringList seen;
    frame->OnDisplay = [&seen](bool v) { seen << (v ? "show" : "hide"); };
    while (frame && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Pumping events by hand can leave a deferred deletion pending, so it is delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(seen, QStringList({"hide", "show", "hide"}));
}

} // namespace
