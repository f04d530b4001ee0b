/*
 * Turns mouse input into moving and resizing of the parent control. A press on the caption bar or
 * the corner mark stores the starting point and geometry and sets ma; FrameMouseMove works out new
 * bounds from those stored values until ma returns to maNone. The parent's mouse events lead to
 * the same handlers, because the parent holds the mouse grab during a caption drag. Dragging needs
 * fActive, which ActivateCaption sets.
 */
#include "uPanelFrame.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "TypInfo.h"
#include "Variants.h"
#include "uPropUtils.h"

namespace uPanelFrame_impl {

// Side of the square corner mark in pixels, and the depth of the zone that NearBRCorner tests.
constexpr int MarkSize = 6;

// A handler of the frame bound by its published name, as form texts bind them.
TMethod Handler(TPanelFrame* frame, const char* name)
{
    return TMethod{TMethodCode::Published(name), frame};
}

// Where a mouse event of Sender at (X, Y) happened on the screen.
QPoint ScreenPoint(QObject* Sender, int X, int Y)
{
    auto* w = qobject_cast<QWidget*>(Sender);
    // A sender that isn't a widget can't be mapped, so its coordinates are taken as screen ones.
    return w ? w->mapToGlobal(QPoint(X, Y)) : QPoint(X, Y);
}

} // namespace uPanelFrame_impl

TPanelFrame::TPanelFrame(QObject* AOwner) : TFrame(AOwner)
{
    using uPanelFrame_impl::Handler;
    SetColor(clBtnFace);
    SetParentFont(false);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11); // 13 pixels at 96 pixels per inch

    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(24);
    pnlTop->SetCaption(QStringLiteral("Caption"));
    pnlTop->SetColor(clInactiveCaption);
    pnlTop->SetOnMouseDown(TMouseEvent(Handler(this, "pnlTopMouseDown")));

    sbnClose = new TSpeedButton(this);
    sbnClose->SetName(QStringLiteral("sbnClose"));
    sbnClose->SetParent(pnlTop);
    sbnClose->SetBounds(0, 1, 30, 22);
    sbnClose->SetAlign(alRight);
    sbnClose->SetCaption(QStringLiteral("X"));
    sbnClose->SetParentFont(false);
    sbnClose->Font()->SetStyle(TFontStyles(fsBold));
    sbnClose->SetOnClick(TNotifyEvent(Handler(this, "sbnCloseClick")));

    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetShowCaption(false);

    shpMark = new TPanel(this);
    shpMark->SetName(QStringLiteral("shpMark"));
    // The mark gets no alignment, so PlaceMarkAtCorner has to position it by hand.
    shpMark->SetParent(this);
    shpMark->SetColor(clTeal);
    shpMark->SetBevelOuter(bvNone);
    shpMark->SetShowCaption(false);
    shpMark->SetOnMouseDown(TMouseEvent(Handler(this, "shpMarkMouseDown")));
    shpMark->SetOnMouseEnter(TNotifyEvent(Handler(this, "shpMarkMouseEnter")));
    shpMark->SetOnMouseLeave(TNotifyEvent(Handler(this, "shpMarkMouseLeave")));
    shpMark->SetOnMouseMove(TMouseMoveEvent(Handler(this, "shpMarkMouseMove")));
    shpMark->SetOnMouseUp(TMouseEvent(Handler(this, "shpMarkMouseUp")));

    SetOnMouseDown(TMouseEvent(Handler(this, "FrameMouseDown")));
    SetOnMouseMove(TMouseMoveEvent(Handler(this, "FrameMouseMove")));
    SetOnMouseUp(TMouseEvent(Handler(this, "FrameMouseUp")));
}

TPanelFrame::~TPanelFrame()
{
    // With ma at maNone, a late move event no longer changes the parent's bounds.
    ma = maNone;
    shpMark->Hide();
}

TPanel* TPanelFrame::ParentPanel() const
{
    // Null when there is no parent or it isn't a TPanel; callers then leave out the parent's
    // events, grab and cursor.
    return qobject_cast<TPanel*>(Parent());
}

// Needs the parent to be set already, since without a parent panel no events are assigned.
void TPanelFrame::Init()
{
    shpMark->SetBounds(shpMark->Left(), shpMark->Top(), uPanelFrame_impl::MarkSize, uPanelFrame_impl::MarkSize);
    shpMark->Hide();
    AssignEvents();
}

void TPanelFrame::SetCaption(const QString& ACaption)
{
    pnlTop->SetCaption(ACaption);
}

void TPanelFrame::ActivateCaption(bool Value)
{
    pnlTop->SetColor(Value ? clActiveCaption : clInactiveCaption);
    // Placed before it is shown, because the frame may have changed size since the last placement.
    PlaceMarkAtCorner();
    shpMark->SetVisible(Value);
    // pnlMain fills the frame, so the mark has to be raised above it to be seen and clicked.
    if (Value) shpMark->BringToFront();
    fActive = Value;
}

void TPanelFrame::PlaceMarkAtCorner()
{
    // In a frame of 300 by 200 the mark's top left corner goes to (294, 194).
    shpMark->SetTop(Height() - uPanelFrame_impl::MarkSize);
    shpMark->SetLeft(Width() - uPanelFrame_impl::MarkSize);
}

// Passing false stores empty methods. Handlers the parent had before are replaced, not kept for
// later.
void TPanelFrame::SetParentMouseEvents(bool Assign)
{
    using uPanelFrame_impl::Handler;
    TPanel* parent = ParentPanel();
    if (!parent) return;
    // Set by property, as any handler bound by name.
    SetMethodProp(parent, GetPropInfo(parent, QStringLiteral("OnMouseDown")),
                  Assign ? Handler(this, "FrameMouseDown") : TMethod());
    SetMethodProp(parent, GetPropInfo(parent, QStringLiteral("OnMouseMove")),
                  Assign ? Handler(this, "FrameMouseMove") : TMethod());
    SetMethodProp(parent, GetPropInfo(parent, QStringLiteral("OnMouseUp")),
                  Assign ? Handler(this, "FrameMouseUp") : TMethod());
}

void TPanelFrame::AssignEvents()
{
    SetParentMouseEvents(true);
}

void TPanelFrame::AssignParentEvents(bool Value)
{
    TPanel* parent = ParentPanel();
    if (!parent) return;
    if (Value) {
        // Qt lets only a visible widget grab the mouse.
        if (parent->isVisible()) parent->grabMouse();
    } else if (QWidget::mouseGrabber() == parent) {
        // Reached only if the parent is the grabber, so another widget's grab stays intact.
        parent->releaseMouse();
    }
    SetParentMouseEvents(Value);
}

bool TPanelFrame::NearBRCorner(int X, int Y) const
{
    // At 300 by 200, (295, 195) leaves 5 and 5 and is near; x = 294 leaves 6 and is not. Points
    // past the right or bottom edge count as near too.
    return Width() - X < uPanelFrame_impl::MarkSize && Height() - Y < uPanelFrame_impl::MarkSize;
}

void TPanelFrame::SetCursorShape(Qt::CursorShape Shape)
{
    setCursor(Shape);
    if (TPanel* parent = ParentPanel()) parent->setCursor(Shape);
}

void TPanelFrame::pnlTopMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState, int X, int Y)
{
    if (Button != mbLeft) return;
    // Kept in screen coordinates because local ones would shift as the parent moves under the
    // pointer.
    LastPt = uPanelFrame_impl::ScreenPoint(Sender, X, Y);
    ma = maMove;
    if (TWinControl* parent = Parent()) {
        ParentPt = QPoint(parent->Left(), parent->Top());
        // A form panel activates itself and deactivates its sibling.
        SetObjPropValue(parent, QStringLiteral("Active"), true, false, varBoolean);
    }
    // A form panel parent has set fActive by now through ActivateCaption, and the move and release
    // handlers need it. The grab keeps moves coming when the pointer leaves the panel.
    AssignParentEvents(true);
    PlaceMarkAtCorner();
}

void TPanelFrame::FrameMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState, int X, int Y)
{
    if (!fActive || Button != mbLeft) return;
    ma = maResize;
    LastPt = uPanelFrame_impl::ScreenPoint(Sender, X, Y);
    if (TWinControl* parent = Parent()) ParentSz = QPoint(parent->Width(), parent->Height());
}

void TPanelFrame::FrameMouseMove(QObject* Sender, Vcl::TShiftState Shift, int X, int Y)
{
    if (!fActive) return;
    TWinControl* parent = Parent();
    if (ma == maMove && Shift.testFlag(ssLeft) && parent) {
        NextPt = uPanelFrame_impl::ScreenPoint(Sender, X, Y);
        // LastPt stays at the press point, so each move applies the whole offset. A parent at
        // (100, 50), pressed at (400, 300) with the pointer now at (410, 295), goes to (110, 45).
        parent->SetBounds(ParentPt.x() + NextPt.x() - LastPt.x(), ParentPt.y() + NextPt.y() - LastPt.y(),
                          parent->Width(), parent->Height());
        SetCursorShape(Qt::SizeAllCursor);
    } else if (ma == maResize && parent) {
        NextPt = uPanelFrame_impl::ScreenPoint(Sender, X, Y);
        // The top left corner stays fixed; a parent of 300 by 200 dragged by (20, -10) becomes 320
        // by 190.
        parent->SetBounds(parent->Left(), parent->Top(), ParentSz.x() + NextPt.x() - LastPt.x(),
                          ParentSz.y() + NextPt.y() - LastPt.y());
        PlaceMarkAtCorner();
        SetCursorShape(Qt::SizeFDiagCursor);
    } else {
        SetCursorShape(Qt::ArrowCursor);
    }
}

void TPanelFrame::FrameMouseUp(QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int)
{
    if (!fActive || ma == maNone) return;
    ma = maNone;
    SetCursorShape(Qt::ArrowCursor);
    // This also clears the parent's handlers; the next caption press sets them again.
    AssignParentEvents(false);
}

void TPanelFrame::sbnCloseClick(QObject*)
{
    if (fOnClose.Assigned()) fOnClose(this);
}

void TPanelFrame::shpMarkMouseDown(QObject*, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (!fActive) return;
    // The frame is passed on as the sender, so the point must be in frame coordinates for
    // ScreenPoint to map it correctly.
    const QPoint p = shpMark->mapTo(this, QPoint(X, Y));
    FrameMouseDown(this, Button, Shift, p.x(), p.y());
}

void TPanelFrame::shpMarkMouseEnter(QObject*)
{
    SetCursorShape(Qt::SizeFDiagCursor);
}

void TPanelFrame::shpMarkMouseLeave(QObject*)
{
    SetCursorShape(Qt::ArrowCursor);
    ma = maNone;
}

void TPanelFrame::shpMarkMouseMove(QObject*, Vcl::TShiftState Shift, int X, int Y)
{
    // Only a resize is driven from the mark; a move arrives through the parent's events.
    if (!fActive || ma != maResize) return;
    const QPoint p = shpMark->mapTo(this, QPoint(X, Y));
    FrameMouseMove(this, Shift, p.x(), p.y());
}

void TPanelFrame::shpMarkMouseUp(QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int)
{
    SetCursorShape(Qt::ArrowCursor);
    // A resize begun on the mark took no mouse grab, so there is none to release and the parent's
    // handlers stay set.
    ma = maNone;
}
