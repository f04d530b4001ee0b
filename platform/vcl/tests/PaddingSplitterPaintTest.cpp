/*
 * Checks padding of aligned children, the moved event of a splitter, painting through a paint
 * box's canvas, and the cancel button's answer to Escape. Each test builds its controls in code,
 * sends events or renders synchronously, then compares rectangles, pixels or a counter that a
 * handler raises. Alignment follows each property change at once, so the rectangles are read
 * without pumping the event loop.
 */
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace PaddingSplitterPaintTest_impl {

// Positions are relative to the widget that receives the event; the global position is derived
// from them at the time of the call.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace PaddingSplitterPaintTest_impl

TEST(Padding, InsetsTheAreaAlignedChildrenShare)
{
    TPanel panel;
    // Without this the bevel could take room at the edges, and the exact rectangles below would
    // not hold.
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 200, 100);
    auto* client = new TPanel(&panel);
    client->SetParent(&panel);
    // The client is aligned before the top panel exists, yet it ends up with what the top panel
    // leaves: the order of creation does not decide who gets room first.
    client->SetAlign(alClient);
    auto* top = new TPanel(&panel);
    top->SetParent(&panel);
    top->SetAlign(alTop);
    top->SetHeight(20);
    EXPECT_EQ(client->BoundsRect(), QRect(0, 20, 200, 80));

    panel.Padding()->SetLeft(4);
    panel.Padding()->SetTop(3);
    panel.Padding()->SetBottom(-2); // no negative room
    EXPECT_EQ(panel.Padding()->Bottom(), 0);
    // The left padding of 4 narrows 200 to 196, and the top padding of 3 moves the panel down
    // while its height stays 20.
    EXPECT_EQ(top->BoundsRect(), QRect(4, 3, 196, 20));
    // The client starts at 3 + 20 = 23 and keeps 100 - 23 = 77, as the bottom padding was held at
    // 0.
    EXPECT_EQ(client->BoundsRect(), QRect(4, 23, 196, 77));
    EXPECT_EQ(panel.property("Padding").value<TPadding*>(), panel.Padding()) << "published";
}

TEST(Splitter, UserDragFiresOnMovedOnceWhenItEnds)
{
    using namespace PaddingSplitterPaintTest_impl;
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    auto* left = new TPanel(&form);
    left->SetParent(&form);
    left->SetAlign(alLeft);
    left->SetWidth(100);
    auto* splitter = new TSplitter(&form);
    splitter->SetParent(&form);
    // Puts the splitter to the right of the panel that ends at 100, so that panel is the one it
    // resizes.
    splitter->SetLeft(150);
    int moves = 0;
    splitter->SetOnMoved(TNotifyEvent([&](QObject*) { ++moves; }));
    SendMouse(splitter, QEvent::MouseButtonPress, {1, 10}, Qt::LeftButton, Qt::LeftButton);
    // Three moves in one drag show that the event is not raised per step; the button stays held in
    // each of them.
    for (int x : {6, 11, 21})
        SendMouse(splitter, QEvent::MouseMove, {x, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(moves, 0) << "not while the drag runs";
    SendMouse(splitter, QEvent::MouseButtonRelease, {21, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moves, 1);
    EXPECT_GT(left->Width(), 100);

    // A click without a move tells nothing.
    SendMouse(splitter, QEvent::MouseButtonPress, {1, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(splitter, QEvent::MouseButtonRelease, {1, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moves, 1);
}

TEST(PaintBox, OnPaintDrawsThroughTheCanvas)
{
    TPaintBox box;
    box.SetBounds(0, 0, 10, 10);
    int paints = 0;
    box.SetOnPaint(TNotifyEvent([&](QObject* sender) {
        ++paints;
        EXPECT_EQ(sender, &box);
        // Checked first because the painter is used on the next line; the canvas has one only
        // while a paint runs.
        ASSERT_TRUE(box.Canvas()->InPaint());
        box.Canvas()->Painter()->fillRect(QRect(0, 0, 10, 10), Qt::red);
    }));
    QImage grab(10, 10, QImage::Format_ARGB32);
    grab.fill(Qt::white);
    // render paints into the image directly, so the box needs no window on screen and exactly one
    // paint is counted.
    box.render(&grab);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(grab.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(box.Canvas()->InPaint());
}

TEST(Button, CancelButtonAnswersEscape)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    auto* cancel = new TButton(&form);
    cancel->SetParent(&form);
    cancel->SetLeft(100);
    int clicks = 0;
    cancel->SetOnClick(TNotifyEvent([&](QObject*) { ++clicks; }));
    cancel->SetCancel(true);
    form.show();
    // Focus needs an active window; the OK button takes it so that Escape starts at a control
    // other than the cancel button.
    QApplication::setActiveWindow(&form);
    ok->setFocus();
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    // Sends the shortcut override, the press and the release in that order, as a real key stroke
    // arrives. The target is looked up on each call and falls back to the form when nothing has
    // focus.
    auto escape = [&] {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &down);
        QCoreApplication::sendEvent(target, &up);
    };
    escape();
    EXPECT_EQ(clicks, 1);
    // Clearing the property must also remove the Escape binding, so the second key stroke leaves
    // the counter at 1.
    cancel->SetCancel(false);
    escape();
    EXPECT_EQ(clicks, 1) << "stored only while set";
}
