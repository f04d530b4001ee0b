/*
 * Drives keyboard, wheel, drag and owner-draw events into real controls and checks which handlers
 * run, in what order and with what effect. Events go synchronously to the inner Qt widget, or for
 * drags to the list's own entry point, and the handlers write what they receive into lists that
 * the test then compares. A handler answers through its reference or pointer arguments: a zeroed
 * key, a handled flag or an accept flag decides whether the event goes further. Tests that need
 * geometry show the control and pump the event loop first, since scroll ranges and item rectangles
 * depend on a finished layout.
 */
#include "Exception.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TypInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A form whose published key handler form texts bind by name.
class TKeyPreviewForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList seen;
    // Q_INVOKABLE puts the method into the meta-object, so the form text's "OnKeyDown =
    // FormKeyDown" can be resolved by name. The key comes as a pointer, which lets the handler
    // change the caller's value.
    Q_INVOKABLE void FormKeyDown(QObject*, TKeyCode* Key, Vcl::TShiftState Shift)
    {
        seen << QString("%1 %2").arg(*Key).arg(int(Shift));
        // Writing zero is how a handler takes a key. Only A with exactly Ctrl is taken;
        // Ctrl+Shift+A would fail the equality test and pass on.
        if (*Key == 'A' && Shift == TShiftState(ssCtrl)) *Key = 0;
    }
};

void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& text = {})
{
    // sendEvent runs the handlers before it returns and does not take ownership, so the event can
    // live on the stack.
    QKeyEvent e(type, key, mods, text);
    QApplication::sendEvent(w, &e);
}

void SendWheel(QWidget* w, int delta)
{
    // The delta goes into the angle delta's vertical part, where 120 is one notch of a usual wheel
    // and a negative value scrolls down. The pixel delta stays empty.
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(KeyEvents, TheFormPreviewsKeysOnceAndAHandlerTakesThem)
{
    // The recorder must exist before a handler fails: it collects the message box requests that
    // are counted at the end.
    TScopedRecordingMessageBoxes boxes;
    // The form text names TMemo as a class, so the class is registered before the text is read.
    RegisterClass<TMemo>();
    TKeyPreviewForm form;
    ReadComponentFromText(&form, "object F: TForm\n"
                                 "  KeyPreview = True\n"
                                 "  OnKeyDown = FormKeyDown\n"
                                 "  object me: TMemo\n"
                                 "    Left = 0\n"
                                 "    Top = 0\n"
                                 "  end\n"
                                 "end\n");
    auto* memo = qobject_cast<TMemo*>(form.FindChildControl("me"));
    ASSERT_NE(memo, nullptr);
    memo->SetText("abc");
    // Keys are sent to the inner editor rather than to the memo, because that is the widget that
    // does the typing.
    QPlainTextEdit* editor = memo->Editor();

    // Ctrl+A is taken by the form: the editor never selects.
    SendKey(editor, QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    // Key code 65 is 'A', and the single entry proves that the form's handler ran once and not
    // again as the event travelled up through the parents.
    EXPECT_EQ(form.seen, QStringList({QString("65 %1").arg(int(ssCtrl))}));
    EXPECT_TRUE(editor->textCursor().selectedText().isEmpty());
    // Escape, which the editor passes on to its parents, still reaches the form once.
    SendKey(editor, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(form.seen.size(), 2);
    EXPECT_EQ(form.seen.last(), "27 0");
    // Keys without a key code reach no handler.
    SendKey(editor, QEvent::KeyPress, Qt::Key_Percent, Qt::NoModifier, "%");
    EXPECT_EQ(form.seen.size(), 2);

    // Without preview only the control's own handler runs; a key it does not take is typed, and a
    // failing handler is reported, not thrown into Qt.
    form.SetKeyPreview(false);
    // Presses are stored as positive codes and releases as negative ones, so one list shows both
    // the kind and the order of events.
    QList<int> memoKeys;
    memo->SetOnKeyDown(TKeyEvent([&](QObject* sender, TKeyCode& key, TShiftState) {
        EXPECT_EQ(sender, memo);
        memoKeys << key;
        // The key is recorded before the throw and is not zeroed, so a failed handler still leaves
        // the X to be typed.
        if (key == 'X') throw Exception("Key handler failed");
    }));
    memo->SetOnKeyUp(TKeyEvent([&](QObject*, TKeyCode& key, TShiftState) { memoKeys << -int(key); }));
    // The percent sign went in at the start of "abc", where the cursor stood. Moving to the end
    // makes the next keys append.
    editor->moveCursor(QTextCursor::End);
    SendKey(editor, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    SendKey(editor, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    SendKey(editor, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(form.seen.size(), 2);
    EXPECT_EQ(memoKeys, QList<int>({'B', 'X', -'X'}));
    // Traced: "abc" became "%abc" with the percent key, then b and x were appended. The x is there
    // although its handler threw.
    EXPECT_EQ(memo->Text(), "%abcbx");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Key handler failed.");
}

TEST(WheelEvents, GoFromTheControlUnderTheMouseToItsParentsUntilHandled)
{
    TForm form;
    form.SetBounds(0, 0, 200, 200);
    // The constructor argument sets the owner, which frees the control, while SetParent decides
    // where it is shown. Both are needed here.
    auto* panel = new TWinControl(&form);
    panel->SetParent(&form);
    panel->SetAlign(alClient);
    auto* list = new TListBox(&form);
    list->SetParent(panel);
    // Fifty rows in a height of 60 cannot all fit, so the scroll bar has a range to move in.
    list->SetBounds(0, 0, 100, 60);
    for (int i = 0; i < 50; ++i)
        list->Items()->Add(QString::number(i));
    form.Show();
    // Lets the pending layout run; without it the scroll bar might still have no range and the
    // later scroll check would mean nothing.
    QCoreApplication::processEvents();

    QStringList order;
    // This handler records the wheel but leaves the handled flag alone, so the event goes on to
    // the form.
    panel->SetOnMouseWheel(TMouseWheelEvent([&](QObject*, TShiftState, int delta, const QPoint&, bool&) {
        order << QString("panel %1").arg(delta);
    }));
    form.SetOnMouseWheel(
        TMouseWheelEvent([&](QObject* sender, TShiftState, int delta, const QPoint&, bool& handled) {
            order << QString("form %1").arg(delta);
            // The sender is the form whose handler runs, not the list under the mouse, so this
            // sets the flag to true and ends the walk.
            handled = sender == &form;
        }));
    QScrollBar* bar = list->ListWidget()->verticalScrollBar();
    // In a scroll area the wheel arrives at the viewport, so that is where the event is sent.
    SendWheel(list->ListWidget()->viewport(), -120);
    EXPECT_EQ(order, QStringList({"panel -120", "form -120"}));
    EXPECT_EQ(bar->value(), 0); // handled: the list did not scroll

    // Nobody handles it: the list scrolls by itself.
    form.SetOnMouseWheel(TMouseWheelEvent());
    SendWheel(list->ListWidget()->viewport(), -120);
    EXPECT_GT(bar->value(), 0);
    // Two entries came from the first wheel and one from the panel on the second; the form has no
    // handler any more.
    EXPECT_EQ(order.size(), 3);
}

TEST(ListBoxDrag, OffersDropsThroughItsEventsAndMovesNothingItself)
{
    TListBox list;
    list.SetBounds(0, 0, 120, 100);
    list.Items()->SetText("a\nb\nc");
    EXPECT_FALSE(list.ListWidget()->dragEnabled());
    list.SetDragMode(dmAutomatic);
    EXPECT_TRUE(list.ListWidget()->dragEnabled());
    QMimeData mime;
    // Qt delivers drag events only while a real drag runs, which the offscreen platform cannot
    // start: the events go straight to the layer's entry point, where the list's view sends them.
    const QPoint at(10, 20);

    // No OnDragOver: nothing is accepted.
    QDragMoveEvent refused(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.HandleDragEvent(&refused, at);
    EXPECT_FALSE(refused.isAccepted());

    struct Seen
    {
        QObject* source;
        QPoint at;
        TDragState state;
    };
    QList<Seen> over;
    QList<QPoint> drops;
    // Accepts by position only: x = 10 is taken and x = 80 is refused, which gives one case of
    // each.
    list.SetOnDragOver(
        TDragOverEvent([&](QObject*, QObject* source, int x, int y, TDragState state, bool& accept) {
            over << Seen{source, QPoint(x, y), state};
            accept = x < 60;
        }));
    list.SetOnDragDrop(TDragDropEvent([&](QObject* sender, QObject* source, int x, int y) {
        EXPECT_EQ(sender, &list);
        EXPECT_EQ(source, &list);
        drops << QPoint(x, y);
    }));
    // Sets the object that the handlers receive as source. It is cleared after the drop, so no
    // pointer to this local list stays behind.
    SetDragSource(&list);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.HandleDragEvent(&enter, at);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent outside(QPoint(80, 20), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.HandleDragEvent(&outside, QPoint(80, 20));
    EXPECT_FALSE(outside.isAccepted());
    // The refused move at the top is not counted, as it came before the handler was set.
    ASSERT_EQ(over.size(), 2);
    EXPECT_EQ(over[0].source, &list);
    EXPECT_EQ(over[0].at, at);
    EXPECT_EQ(over[0].state, dsDragEnter);
    EXPECT_EQ(over[1].state, dsDragMove);

    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.HandleDragEvent(&drop, at);
    SetDragSource(nullptr);
    EXPECT_EQ(drops, QList<QPoint>({at}));
    // After a drag that ends as a move, a Qt item view deletes the dragged rows itself. Reporting
    // IgnoreAction prevents that.
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction); // the source removes nothing
    EXPECT_EQ(list.Items()->ToStringList(), QStringList({"a", "b", "c"}));

    list.Show();
    QCoreApplication::processEvents();
    const QRect first = list.ListWidget()->visualItemRect(list.ListWidget()->item(0));
    // visualItemRect answers in viewport coordinates while ItemAtPos takes the list's own, so the
    // point is mapped between them.
    const QPoint onFirst = list.ListWidget()->viewport()->mapTo(&list, first.center());
    EXPECT_EQ(list.ItemAtPos(onFirst, true), 0);
    // At y = 95 the point lies below the three rows. With true the answer is -1; with false it is
    // the item count, 3, the index just past the end.
    EXPECT_EQ(list.ItemAtPos(QPoint(5, 95), true), -1);
    EXPECT_EQ(list.ItemAtPos(QPoint(5, 95), false), 3);
}

TEST(ListBoxDraw, OwnerDrawnItemsArePaintedByOnDrawItem)
{
    TListBox list;
    // Event properties by name, as form texts and property access find them.
    for (const char* name :
         {"OnDrawItem", "OnDragOver", "OnDragDrop", "OnMouseWheel", "OnKeyDown", "OnKeyUp"}) {
        const PPropInfo prop = GetPropInfo(&list, name);
        ASSERT_TRUE(prop.isValid()) << name;
        // A property alone is not enough: its type must also be known as an event type, or a
        // handler could not be bound by name.
        EXPECT_NE(FindEventType(prop.metaType()), nullptr) << name;
    }
    list.SetBounds(0, 0, 120, 100);
    list.Items()->SetText("a\nb\nc");
    list.SetStyle(lbOwnerDrawFixed);
    list.SetItemHeight(20);
    QList<int> drawn, selected;
    list.SetOnDrawItem(
        TDrawItemEvent([&](QObject* control, int index, const QRect& rect, TOwnerDrawState state) {
            // An ASSERT inside the lambda leaves only the lambda, so a failure here skips the
            // drawing and the test body carries on.
            ASSERT_EQ(control, &list);
            ASSERT_NE(list.Canvas(), nullptr);
            drawn << index;
            if (state.testFlag(odSelected)) selected << index;
            list.Canvas()->fillRect(rect, index == 1 ? Qt::red : Qt::white);
        }));
    list.SetItemIndex(1);
    list.Show();
    QCoreApplication::processEvents();
    const QImage shot = list.ListWidget()->viewport()->grab().toImage();
    const QRect second = list.ListWidget()->visualItemRect(list.ListWidget()->item(1));
    EXPECT_EQ(second.height(), 20);
    EXPECT_EQ(shot.pixelColor(second.center()), QColor(Qt::red));
    // Checked with contains, not an exact list, because showing and grabbing may each paint the
    // items.
    EXPECT_TRUE(drawn.contains(0) && drawn.contains(2));
    EXPECT_TRUE(selected.contains(1) && !selected.contains(0));
    // The canvas exists only while an item is being drawn; outside OnDrawItem there is nothing to
    // draw on.
    EXPECT_EQ(list.Canvas(), nullptr);
}

#include "KeyWheelDragTest.moc"
