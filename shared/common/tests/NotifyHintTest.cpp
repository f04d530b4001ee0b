/*
 * Checks where a hint window is placed and what makes it disappear: its delay or a click. Hints
 * shown through the global function are found by searching the application's widgets, while the
 * component hands out its own window. Clicks are sent straight to the label, so their effect can
 * be checked at once.
 */
#include "Forms.h"
#include "uNotifyHint.h"

#include "TestWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Hidden windows are skipped, so null means that no hint is showing, even if a window object still
// exists.
QWidget* VisibleHint()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("NotifyHintWindow") && w->isVisible()) return w;
    return nullptr;
}

// The release is delivered synchronously and without a press before it. A failed ASSERT here
// leaves just this helper; the calling test goes on.
void ClickOn(QWidget* hintWindow)
{
    QLabel* label = hintWindow->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
}

} // namespace

TEST(NotifyHint, PlacementCodes)
{
    const QSize size(40, 20);
    const QRect area(100, 200, 300, 100);
    const QPoint margin(5, 5);
    struct Case
    {
        std::uint16_t pos;
        QRect expected;
    };
    // Read as two bytes, 257 is 1,1 (centred) and 514 is 2,2 (far corner less the margin).
    // Horizontally that is 100 + (300 - 40) / 2 = 230 and 100 + 300 - 40 - 5 = 355. Code 0 ignores
    // the margin, 65535 takes the whole area, and 3 falls back to the origin.
    for (const Case& c :
         {Case{0, QRect(100, 200, 40, 20)}, Case{257, QRect(230, 240, 40, 20)},
          Case{514, QRect(355, 275, 40, 20)}, Case{65535, area}, Case{3, QRect(0, 0, 40, 20)}})
        EXPECT_EQ(TNotifyHint::PlaceHint(size, area, margin, c.pos), c.expected) << c.pos;
}

TEST(NotifyHint, AppHintSitsAtTheWorkAreaCornerAndHidesAfterTheDelay)
{
    TForm parent;
    parent.Show();
    ShowAppHint(&parent, QStringLiteral("Settings written"), 40, 514, btScreen);
    QWidget* hint = VisibleHint();
    ASSERT_NE(hint, nullptr);
    const QRect work = parent.screen()->availableGeometry();
    const QRect g = hint->geometry();
    // Left plus width is used because QRect::right() lies one less than the true edge.
    EXPECT_EQ(g.left() + g.width(), work.left() + work.width() - 5);
    EXPECT_EQ(g.top() + g.height(), work.top() + work.height() - 5);
    EXPECT_GT(g.width(), g.height());
    EXPECT_EQ(hint->findChild<QLabel*>()->text(), QStringLiteral("Settings written"));
    EXPECT_TRUE(SpinUntil([] { return VisibleHint() == nullptr; }));
}

TEST(NotifyHint, AClickHidesTheHintAtOnce)
{
    TForm parent;
    parent.Show();
    ShowAppHint(&parent, QStringLiteral("Click me"), 500, 257, btParent);
    QWidget* hint = VisibleHint();
    ASSERT_NE(hint, nullptr);
    // No event loop runs between the click and the check, so the delay of 500 cannot be what hides
    // the hint.
    ClickOn(hint);
    EXPECT_EQ(VisibleHint(), nullptr);
}

TEST(NotifyHint, ClickWithAnEventHandlerOrWithout)
{
    TForm parent;
    parent.Show();
    TNotifyHint hint;
    hint.SetClickType(clkEvent);
    hint.SetBoundsType(btCustom);
    hint.SetCustomBounds(QRect(10, 20, 300, 200));
    hint.SetCustomSizeOnly(true);
    hint.SetHintPos(0);
    hint.DisplayHint(&parent, QStringLiteral("x"));
    ASSERT_NE(hint.HintWindow(), nullptr);
    EXPECT_EQ(hint.HintWindow()->geometry(), QRect(10, 20, 300, 200));

    ClickOn(hint.HintWindow()); // clkEvent without a handler: nothing happens
    EXPECT_NE(hint.HintWindow(), nullptr);

    QList<QObject*> senders;
    hint.SetOnClick(TNotifyEvent([&](QObject* s) { senders.append(s); }));
    ClickOn(hint.HintWindow());
    EXPECT_EQ(hint.HintWindow(), nullptr);
    EXPECT_EQ(senders, QList<QObject*>({&hint}));
}
