/*
 * Lets the mouse drag a control and resize it by nodes set around it. AssignControlEvents routes a
 * control's mouse events to the Control handlers; a press starts a move, and PositionNodes frames
 * the control and remembers it as the one the Node handlers resize. CreateNodes has to run first,
 * because PositionNodes places only nodes in the list. A node's place in FNodes decides its
 * position and the edges it moves, and new nodes take their cursor by the same number, so these
 * orders must agree. Both kinds of drag share oldPos, the last mouse position on the screen.
 */
#include "uMoveResize.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"

#include <QWidget>
#include <algorithm>

namespace DiagEdit {

namespace uMoveResize_impl {

// The cursor of each node, in node order.
constexpr TCursor NodeCursors[TdmMoveResize::NodeCount] = {crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE,
                                                             crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE};

// The sender as a windowed control, or nullptr.
TWinControl* WinSender(QObject* Sender)
{
    return qobject_cast<TWinControl*>(Sender);
}

// Screen coordinates stay comparable while the sender itself moves under the mouse; coordinates
// relative to the sender would shift with each SetBounds.
QPoint ScreenPos(QObject* Sender, int X, int Y)
{
    auto* w = qobject_cast<QWidget*>(Sender);
    return w ? w->mapToGlobal(QPoint(X, Y)) : QPoint(X, Y);
}

} // namespace uMoveResize_impl

TdmMoveResize::TdmMoveResize(QObject* AOwner) : TDataModule(AOwner)
{
    DataModuleCreate();
}

TdmMoveResize::~TdmMoveResize()
{
    DataModuleDestroy();
}

void TdmMoveResize::DataModuleCreate()
{
    FEnableMoveResize = true;
    FNodes.clear();
}

void TdmMoveResize::DataModuleDestroy()
{
    // The nodes belong to their owner component; only the list goes.
    FNodes.clear();
}

void TdmMoveResize::CreateNodes(QObject* AOwner, TWinControl* AParent)
{
    for (int i = 0; i < NodeCount; ++i) {
        const QString name = QStringLiteral("_Node_%1").arg(i);
        // A node found by name is only added to the list if missing. Its parent, look and handlers
        // stay as they are, and a second call makes no duplicates.
        if (auto* existing = qobject_cast<TControl*>(FindOwnedComponent(AOwner, name))) {
            if (!FNodes.contains(existing)) FNodes.append(existing);
            continue;
        }
        auto* node = new TPanel(AOwner);
        node->SetParent(AParent);
        node->SetName(name);
        node->SetBevelOuter(bvNone);
        node->SetColor(clBlack);
        node->SetBounds(0, 0, NodeSize, NodeSize);
        node->SetVisible(false);
        node->SetCursor(uMoveResize_impl::NodeCursors[i]);
        node->SetOnMouseDown(TMouseEvent([this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            NodeMouseDown(s, b, sh, x, y);
        }));
        node->SetOnMouseMove(
            TMouseMoveEvent([this](QObject* s, TShiftState sh, int x, int y) { NodeMouseMove(s, sh, x, y); }));
        node->SetOnMouseUp(TMouseEvent([this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            NodeMouseUp(s, b, sh, x, y);
        }));
        FNodes.append(node);
    }
}

bool TdmMoveResize::AssignControlEvents(TControl* Control, bool SetEmpty)
{
    // Nodes keep their own handlers: replacing them would make a node move like a hosted control
    // instead of resizing the framed one.
    if (!Control || FNodes.contains(Control)) return false;
    if (SetEmpty) {
        Control->SetOnMouseDown(TMouseEvent());
        Control->SetOnMouseMove(TMouseMoveEvent());
        Control->SetOnMouseUp(TMouseEvent());
        return false;
    }
    Control->SetOnMouseDown(TMouseEvent([this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ControlMouseDown(s, b, sh, x, y);
    }));
    Control->SetOnMouseMove(
        TMouseMoveEvent([this](QObject* s, TShiftState sh, int x, int y) { ControlMouseMove(s, sh, x, y); }));
    Control->SetOnMouseUp(TMouseEvent([this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ControlMouseUp(s, b, sh, x, y);
    }));
    return true;
}

void TdmMoveResize::PositionNodes(TControl* Control)
{
    if (!Control) return;
    const int L = Control->Left();
    const int T = Control->Top();
    const int W = Control->Width();
    const int H = Control->Height();
    // The offset 2 centres a node of 5 pixels on the edge: Left 10 and Width 100 put the nodes at
    // x 8, 58 and 108. A change of NodeSize needs a matching offset here.
    const int xl = L - 2, xm = L + W / 2 - 2, xr = L + W - 2;
    const int yt = T - 2, ym = T + H / 2 - 2, yb = T + H - 2;
    const QPoint corners[NodeCount] = {{xl, yt}, {xm, yt}, {xr, yt}, {xr, ym},
                                       {xr, yb}, {xm, yb}, {xl, yb}, {xl, ym}};
    QWidget* from = Control->parentWidget();
    for (int i = 0; i < NodeCount && i < FNodes.size(); ++i) {
        TControl* node = FNodes[i].data();
        // The QPointer is null once a node has been destroyed; skipping the entry keeps the
        // indexes of the others.
        if (!node) continue;
        QPoint p = corners[i];
        // Nodes may live on another parent than the control: through screen coordinates.
        QWidget* to = node->parentWidget();
        if (from && to && from != to) p = to->mapFromGlobal(from->mapToGlobal(p));
        node->SetBounds(p.x(), p.y(), NodeSize, NodeSize);
        node->SetVisible(true);
        node->BringToFront();
    }
    FCurrentNodeControl = Control;
}

void TdmMoveResize::SetNodesVisible(bool Visible)
{
    for (const QPointer<TControl>& node : std::as_const(FNodes))
        if (node) node->SetVisible(Visible);
    // Forgetting the control stops NodeMouseMove from resizing something that is no longer framed.
    if (!Visible) FCurrentNodeControl = nullptr;
}

void TdmMoveResize::ControlMouseDown(QObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    TWinControl* control = uMoveResize_impl::WinSender(Sender);
    // The enable switch is tested at the press, not during the move, so turning it off does not
    // end a move under way.
    if (!FEnableMoveResize || !control) return;
    inReposition = true;
    oldPos = uMoveResize_impl::ScreenPos(Sender, X, Y);
    PositionNodes(control);
}

void TdmMoveResize::ControlMouseMove(QObject* Sender, TShiftState, int X, int Y)
{
    auto* control = qobject_cast<TControl*>(Sender);
    if (!inReposition || !control) return;
    Screen()->SetCursor(crSizeAll);
    const QPoint p = uMoveResize_impl::ScreenPos(Sender, X, Y);
    const QPoint delta = p - oldPos;
    control->SetBounds(control->Left() + delta.x(), control->Top() + delta.y(), control->Width(),
                       control->Height());
    // Each event applies only the step since the last one: x 100, 103, 105 shifts by 3 and then by
    // 2. Without this line the second shift would be 5.
    oldPos = p;
    PositionNodes(control);
}

void TdmMoveResize::ControlMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    // Without a move under way the screen cursor is left as it is.
    if (!inReposition) return;
    Screen()->SetCursor(crDefault);
    inReposition = false;
}

void TdmMoveResize::NodeMouseDown(QObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    if (!FEnableMoveResize || !uMoveResize_impl::WinSender(Sender)) return;
    FNodePositioning = true;
    oldPos = uMoveResize_impl::ScreenPos(Sender, X, Y);
}

void TdmMoveResize::NodeMouseMove(QObject* Sender, TShiftState, int X, int Y)
{
    TControl* control = FCurrentNodeControl.data();
    auto* node = qobject_cast<TControl*>(Sender);
    // Without a framed control there is nothing to resize.
    if (!FNodePositioning || !control || !node) return;
    const QPoint screen = uMoveResize_impl::ScreenPos(Sender, X, Y);
    QWidget* parent = control->parentWidget();
    // The control's bounds are relative to its parent, so the mouse position is brought into the
    // same coordinates before they are compared.
    const QPoint p = parent ? parent->mapFromGlobal(screen) : screen;
    int l = control->Left();
    int t = control->Top();
    int r = l + control->Width();
    int b = t + control->Height();
    // The moved edge stops one pixel beyond the opposite one: a control of no size could not be grabbed.
    auto moveLeft = [&] { l = std::min(p.x(), r - 1); };
    auto moveRight = [&] { r = std::max(p.x(), l + 1); };
    auto moveTop = [&] { t = std::min(p.y(), b - 1); };
    auto moveBottom = [&] { b = std::max(p.y(), t + 1); };
    // With l 10 and r 60, dragging node 7 to x 80 gives l 59 and width 1 while the right edge
    // stays put. A sender outside the list returns before anything has changed.
    switch (FNodes.indexOf(node)) {
    case 0: moveLeft(); moveTop(); break;
    case 1: moveTop(); break;
    case 2: moveRight(); moveTop(); break;
    case 3: moveRight(); break;
    case 4: moveRight(); moveBottom(); break;
    case 5: moveBottom(); break;
    case 6: moveLeft(); moveBottom(); break;
    case 7: moveLeft(); break;
    default: return;
    }
    control->SetBounds(l, t, r - l, b - t);
    const QPoint delta = screen - oldPos;
    node->SetBounds(node->Left() + delta.x(), node->Top() + delta.y(), node->Width(), node->Height());
    oldPos = screen;
    // The step above follows the mouse even where the edge has stopped; this puts the nodes back
    // on the control's new frame.
    PositionNodes(control);
}

void TdmMoveResize::NodeMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    if (!FNodePositioning) return;
    Screen()->SetCursor(crDefault);
    FNodePositioning = false;
}

} // namespace DiagEdit
