/*
 * Checks mouse handlers bound from form text and set in code, the click and group behaviour of
 * speed buttons, and where centred forms land when shown. Synthetic mouse events are sent straight
 * to a widget and run its handlers before the call returns, so results can be compared at once.
 * Handlers write to the form's list or to local counters, and a handler that throws must end up as
 * a recorded message box. Position checks allow a small distance, because the window frame shifts
 * the centre.
 */
#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "TypInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A form whose published mouse handlers form texts bind by name.
class TMouseForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    QList<QString> seen;
    // Keeps all arguments in one string, so a single comparison covers sender, button, shift state
    // and position. The sender must be a TControl, since the cast result is used without a check.
    Q_INVOKABLE void PanelMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
    {
        seen << QString("down %1 %2 %3 %4,%5")
                    .arg(qobject_cast<TControl*>(Sender)->Name())
                    .arg(int(Button))
                    .arg(int(Shift))
                    .arg(X)
                    .arg(Y);
    }
    Q_INVOKABLE void PanelMouseUp(QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int)
    {
        throw Exception("Mouse handler failed");
    }
};

// As in Qt, button is the one that caused the event and held is the state after it: a press
// includes the button in both, a release leaves it out of held, and a move has no causing button.
void Press(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, keys);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(MouseEvents, FormTextBindsThemAndTheyRunGuarded)
{
    TScopedRecordingMessageBoxes boxes;
    RegisterClass<TPanel>();
    TMouseForm form;
    ReadComponentFromText(&form, "object F: TForm\n"
                                 "  object pnl: TPanel\n"
                                 "    Left = 10\n"
                                 "    Top = 10\n"
                                 "    Width = 100\n"
                                 "    Height = 50\n"
                                 "    OnMouseDown = PanelMouseDown\n"
                                 "    OnMouseUp = PanelMouseUp\n"
                                 "  end\n"
                                 "end\n");
    auto* pnl = qobject_cast<TPanel*>(form.FindChildControl("pnl"));
    ASSERT_NE(pnl, nullptr);
    // Reads the bound handler back through the property, which shows that the text was resolved to
    // the named method.
    EXPECT_EQ(GetMethodProp(pnl, GetPropInfo(pnl, "OnMouseDown")).Code->MethodName(), "PanelMouseDown");

    Press(pnl, QEvent::MouseButtonPress, {7, 9}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    // The shift state joins the keyboard and the held buttons, so Shift with the right button
    // gives ssShift and ssRight together. The position 7,9 is relative to the panel, not to the
    // form.
    EXPECT_EQ(form.seen, QStringList({QString("down pnl %1 %2 7,9").arg(int(mbRight)).arg(int(ssShift | ssRight))}));
    Press(pnl, QEvent::MouseButtonRelease, {7, 9}, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(boxes.Requests().size(), 1u); // the error reached the user, not Qt
    EXPECT_EQ(boxes.Requests()[0].Text, "Mouse handler failed.");

    // Native handlers for move, enter and leave; clearing a handler by property stops it.
    int moves = 0, enters = 0;
    // Adds 10 when the left button is held and x otherwise, so the total tells which branch ran.
    pnl->SetOnMouseMove(TMouseMoveEvent([&](QObject*, TShiftState s, int x, int) { moves += s.testFlag(ssLeft) ? 10 : x; }));
    pnl->SetOnMouseEnter(TNotifyEvent([&](QObject*) { ++enters; }));
    Press(pnl, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(moves, 10);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(pnl, &enter);
    EXPECT_EQ(enters, 1);
    // An empty TMethod unbinds the handler. Were it still bound, the next move, with no button
    // held and x = 3, would raise the total from 10 to 13.
    SetMethodProp(pnl, GetPropInfo(pnl, "OnMouseMove"), TMethod());
    Press(pnl, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(moves, 10);
}

TEST(SpeedButton, ClickFiresOnClickAndGroupedButtonsStayDown)
{
    TForm form;
    auto* sb = new TSpeedButton(&form);
    sb->SetParent(&form);
    sb->SetCaption("X");
    int clicks = 0;
    sb->SetOnClick(TNotifyEvent([&](QObject*) { ++clicks; }));
    Press(sb, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    Press(sb, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    // Without a group the button comes back up after the click; only a grouped button stays down.
    EXPECT_FALSE(sb->Down());
    sb->SetGroupIndex(1);
    // A release alone is enough to put the grouped button down, with no press before it.
    Press(sb, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(sb->Down());
    // No width was set, so 23 is the control's own default.
    EXPECT_EQ(sb->Width(), 23);
}

TEST(FormPosition, CentredFormsArePlacedWhenShown)
{
    // The available area leaves out space taken by panels and docks, and it is the area the form
    // is centred in.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TForm dialog;
    dialog.SetBounds(0, 0, 200, 100);
    dialog.SetPosition(poScreenCenter);
    dialog.Show();
    // Centred up to the window frame's margins.
    EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 8);
    dialog.Hide();

    TForm owner;
    // The owner's centre is near (250, 210), away from the centre of the screen, so the two kinds
    // of centring give different places.
    owner.SetBounds(50, 60, 400, 300);
    owner.Show();
    auto* child = new TForm(&owner);
    child->SetBounds(0, 0, 100, 50);
    child->SetPosition(poOwnerFormCenter);
    child->Show();
    EXPECT_LE((child->geometry().center() - owner.frameGeometry().center()).manhattanLength(), 8);
    // Rules out that the child was centred on the screen instead, which the check against the
    // owner alone would not show if both centres were close.
    EXPECT_GT((child->geometry().center() - screen.center()).manhattanLength(), 50);

    auto* adv = new TAdvPageControl(&owner);
    adv->SetParent(&owner);
    auto* sheet = new TAdvTabSheet(&owner);
    // Giving the sheet its page control is what adds the page; having the same owner does not.
    sheet->SetPageControl(adv);
    EXPECT_EQ(adv->PageCount(), 1);
}

#include "MouseAndPositionTest.moc"
