/*
 * Turns Qt widget events into the platform's control events and lays child controls out inside
 * their parents. Input comes in two ways: an application-wide filter offers keys and the wheel to
 * the handlers before the inner Qt widgets see them, while mouse, drag and resize events arrive
 * through the overridden Qt handlers. A size change runs through CheckSizeChange to SizeChanged,
 * which moves anchored children, realigns the aligned ones and then tells OnResize. Fonts and
 * colours flow from parent to child for as long as the child's ParentFont or ParentColor flag
 * stays set, so code that changes them must keep those flags right.
 */
#include "Controls.h"

#include <QCursor>
#include <QGuiApplication>

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

// --- mouse events ---

namespace Controls_impl {

// The constant exists for its initializer, which pairs the handler types with their event kinds
// during static initialization; nothing reads the value.
[[maybe_unused]] const bool MouseEventsRegistered = [] {
    RegisterEventType<TMouseEvent>(TEventKind::ekMouse);
    RegisterEventType<TMouseMoveEvent>(TEventKind::ekMouseMove);
    RegisterEventType<TKeyEvent>(TEventKind::ekOther);
    RegisterEventType<TMouseWheelEvent>(TEventKind::ekOther);
    RegisterEventType<TDragOverEvent>(TEventKind::ekOther);
    RegisterEventType<TDragDropEvent>(TEventKind::ekOther);
    RegisterEventType<TDrawItemEvent>(TEventKind::ekOther);
    return true;
}();

TMouseButton ToMouseButton(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// Merges keyboard modifiers and held mouse buttons into one set, so Shift with the left button
// down gives ssShift and ssLeft together.
TShiftState ToShiftState(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (keys & Qt::ShiftModifier) s |= ssShift;
    if (keys & Qt::AltModifier) s |= ssAlt;
    if (keys & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// A QPointer, so the source reads as nullptr once the dragged control is deleted in the middle of
// a drag.
QPointer<TControl> gDragSource;

// The control an inner Qt widget belongs to: the widget itself or its nearest ancestor that is one.
template <class T> T* OwningControl(QObject* obj)
{
    // A null object or one that is not a widget fails the cast, so the loop ends at once and the
    // result is nullptr.
    for (QWidget* w = qobject_cast<QWidget*>(obj); w; w = w->parentWidget())
        if (auto* c = qobject_cast<T*>(w)) return c;
    return nullptr;
}

// The search starts at the control itself, so a form is its own form; RouteKey has to test for
// that case.
TForm* FormOf(TControl* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* f = qobject_cast<TForm*>(w)) return f;
    return nullptr;
}

// Keys and the wheel must reach the platform's handlers before the inner Qt widgets (an editor,
// a list view, a scroll area) take them, so the layer looks at them for the whole application.
// Qt hands an ignored key or wheel event on to the receiver's parents with the same event object;
// those passes are recognised and left alone, so each event runs the handlers once.
class TInputRouter : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before its receiver sees it; false lets Qt deliver it as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: // comes before every key press
        case QEvent::MouseMove:        // the mouse moved: the next wheel starts anew
        case QEvent::Enter:
        case QEvent::Leave:
            // Forgetting the last event matters because a new event object may sit at the address
            // of an old one, and the pointer alone could not tell them apart.
            fLastEvent = nullptr;
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        // Qt also sends input to its window objects, which are not widgets; those passes are left
        // alone and the widget's own pass is routed.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || IsPassedOn(widget, event)) return false;
        // The event is remembered before the handlers run, so a pass to a parent that follows is
        // recognised by IsPassedOn.
        fLastEvent = event;
        fLastType = event->type();
        fLastReceiver = widget;
        if (event->type() == QEvent::Wheel) return RouteWheel(widget, static_cast<QWheelEvent*>(event));
        return RouteKey(widget, static_cast<QKeyEvent*>(event));
    }

private:
    bool IsPassedOn(QWidget* widget, QEvent* event) const
    {
        // A receiver deleted meanwhile leaves fLastReceiver null, and the event then counts as
        // new.
        if (event != fLastEvent || event->type() != fLastType || !fLastReceiver || widget == fLastReceiver)
            return false;
        // Qt passes it on to the parents, or a control's widget hands it to another of its widgets
        // (a scroll area gives the wheel to its scroll bar).
        return widget->isAncestorOf(fLastReceiver) ||
               OwningControl<TControl>(widget) == OwningControl<TControl>(fLastReceiver);
    }

    // Offers the key to the form first when it has KeyPreview, then to the control. A handler
    // swallows a key by setting it to 0: if the form's OnKeyDown clears VK_RETURN, neither the
    // control's handler nor the inner editor gets it.
    static bool RouteKey(QWidget* widget, QKeyEvent* event)
    {
        TKeyCode key = QtKeyToKeyCode(event->key());
        auto* control = OwningControl<TWinControl>(widget);
        // Keys without a platform code, and widgets outside any windowed control, go to Qt
        // untouched.
        if (!key || !control) return false;
        const TShiftState shift = ToShiftState(event->modifiers(), QGuiApplication::mouseButtons());
        const bool down = event->type() == QEvent::KeyPress;
        TForm* form = FormOf(control);
        // Without the form != control test, a key sent to the form itself would run its handler
        // twice.
        if (form && form != control && form->KeyPreview()) {
            down ? form->KeyDown(key, shift) : form->KeyUp(key, shift);
            if (!key) return true;
        }
        // The form may have replaced the key with another code; the control then sees the new one.
        down ? control->KeyDown(key, shift) : control->KeyUp(key, shift);
        return key == 0;
    }

    // Climbs from the control under the wheel through its parents until one reports the turn as
    // handled; if none does, Qt scrolls as usual. The position passed along is in screen
    // coordinates, unlike that of the mouse button events.
    static bool RouteWheel(QWidget* widget, QWheelEvent* event)
    {
        const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
        const int delta = event->angleDelta().y();
        const QPoint at = event->globalPosition().toPoint();
        for (TControl* c = OwningControl<TControl>(widget); c; c = OwningControl<TControl>(c->parentWidget()))
            if (c->DoMouseWheel(shift, delta, at)) return true;
        return false;
    }

    // Kept for comparison with later events and not to be dereferenced, since the event object may
    // be gone by then.
    const QEvent* fLastEvent = nullptr;
    QEvent::Type fLastType = QEvent::None;
    QPointer<QWidget> fLastReceiver;
};

// Each control's constructor calls this, and one filter serves them all. The application owns the
// router, so it dies with the application; the QPointer then turns null and a later application
// object gets a new one.
void EnsureInputRouter()
{
    static QPointer<TInputRouter> router;
    if (router || !QCoreApplication::instance()) return;
    router = new TInputRouter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(router);
}

struct TQtKeyCode
{
    int qt;
    TKeyCode vk;
};

// Several Qt keys may share one platform code: Qt reports Shift+Tab as Key_Backtab, which becomes
// VK_TAB here, and the shift state carries the difference.
constexpr TQtKeyCode cQtKeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},   {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
};

} // namespace Controls_impl

// Returns 0 for a key that has no counterpart, which is the same value a handler uses to swallow a
// key.
TKeyCode QtKeyToKeyCode(int qtKey)
{
    // Letters and digits have the same numbers in both.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return TKeyCode(qtKey);
    // Function keys run in sequence in both sets, so F5 lies 4 after F1 and becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return TKeyCode(VK_F1 + (qtKey - Qt::Key_F1));
    for (const auto& k : Controls_impl::cQtKeyCodes)
        if (k.qt == qtKey) return k.vk;
    return 0;
}

TControl* DragSource()
{
    return Controls_impl::gDragSource;
}

void SetDragSource(TControl* control)
{
    Controls_impl::gDragSource = control;
}

// Wraps a C++ function as method code that unpacks its arguments from a variant list. The key
// travels as a pointer, so the function changes the caller's own variable; a list that is too
// short or holds no key pointer makes the call do nothing.
TKeyEvent::TKeyEvent(std::function<void(QObject*, TKeyCode&, TShiftState)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 3)
            if (auto* key = a[1].value<TKeyCode*>())
                fn(a[0].value<QObject*>(), *key, a[2].value<TShiftState>());
        return QVariant();
    });
}

void TKeyEvent::operator()(QObject* sender, TKeyCode& key, TShiftState shift) const
{
    // The order here must match the indexes the constructor's wrapper reads. The variant holds the
    // address of the caller's key, which is valid just for the length of this call.
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(&key), QVariant::fromValue(shift)});
}

TMouseWheelEvent::TMouseWheelEvent(std::function<void(QObject*, TShiftState, int, const QPoint&, bool&)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        // The handled flag is the fifth value and comes as a pointer, so the answer reaches the
        // caller through it and not through the returned variant.
        if (a.size() >= 5)
            if (auto* handled = a[4].value<bool*>())
                fn(a[0].value<QObject*>(), a[1].value<TShiftState>(), a[2].toInt(), a[3].toPoint(), *handled);
        return QVariant();
    });
}

void TMouseWheelEvent::operator()(QObject* sender, TShiftState shift, int wheelDelta, const QPoint& mousePos,
                                  bool& handled) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(shift), wheelDelta, mousePos,
            QVariant::fromValue(&handled)});
}

TDragOverEvent::TDragOverEvent(std::function<void(QObject*, QObject*, int, int, TDragState, bool&)> fn)
{
    // As with the key, accept is a pointer into the caller, so what it held before the call stands
    // when the function leaves it alone.
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 6)
            if (auto* accept = a[5].value<bool*>())
                fn(a[0].value<QObject*>(), a[1].value<QObject*>(), a[2].toInt(), a[3].toInt(),
                   a[4].value<TDragState>(), *accept);
        return QVariant();
    });
}

void TDragOverEvent::operator()(QObject* sender, QObject* source, int x, int y, TDragState state,
                                bool& accept) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(source), x, y, QVariant::fromValue(state),
            QVariant::fromValue(&accept)});
}

TDragDropEvent::TDragDropEvent(std::function<void(QObject*, QObject*, int, int)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 4) fn(a[0].value<QObject*>(), a[1].value<QObject*>(), a[2].toInt(), a[3].toInt());
        return QVariant();
    });
}

void TDragDropEvent::operator()(QObject* sender, QObject* source, int x, int y) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(source), x, y});
}

TDrawItemEvent::TDrawItemEvent(std::function<void(QObject*, int, const QRect&, TOwnerDrawState)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 4)
            fn(a[0].value<QObject*>(), a[1].toInt(), a[2].toRect(), a[3].value<TOwnerDrawState>());
        return QVariant();
    });
}

void TDrawItemEvent::operator()(QObject* control, int index, const QRect& rect, TOwnerDrawState state) const
{
    Invoke({QVariant::fromValue(control), index, rect, QVariant::fromValue(state)});
}

TMouseEvent::TMouseEvent(std::function<void(QObject*, TMouseButton, TShiftState, int, int)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 5)
            fn(a[0].value<QObject*>(), a[1].value<TMouseButton>(), a[2].value<TShiftState>(), a[3].toInt(),
               a[4].toInt());
        return QVariant();
    });
}

void TMouseEvent::operator()(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(button), QVariant::fromValue(shift), x, y});
}

TMouseMoveEvent::TMouseMoveEvent(std::function<void(QObject*, TShiftState, int, int)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& a) {
        if (a.size() >= 4) fn(a[0].value<QObject*>(), a[1].value<TShiftState>(), a[2].toInt(), a[3].toInt());
        return QVariant();
    });
}

void TMouseMoveEvent::operator()(QObject* sender, TShiftState shift, int x, int y) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(shift), x, y});
}

// --- TControl ---

namespace Controls_impl {

// Rounds to the nearest whole number, halves away from zero: 23 scaled by 120/96 is 28.75 and
// gives 29. D must not be 0, which ScaleBy checks before it starts.
int ScaleValue(int value, int M, int D)
{
    return int(std::lround(double(value) * M / D));
}

// Moves, sizes and re-fonts a child and everything nested in it.
void ChangeScale(TControl* control, int M, int D)
{
    control->SetBounds(ScaleValue(control->Left(), M, D), ScaleValue(control->Top(), M, D),
                       ScaleValue(control->Width(), M, D), ScaleValue(control->Height(), M, D));
    // A child with ParentFont takes its size from the parent's font; scaling it here too would
    // apply the factor twice and, through FontChanged, end the inheritance.
    if (!control->ParentFont()) control->Font()->SetSize(ScaleValue(control->Font()->Size(), M, D));
    if (auto* win = qobject_cast<TWinControl*>(control))
        for (TControl* child : win->ControlList())
            ChangeScale(child, M, D);
}

} // namespace Controls_impl

// Scales the size of this control but not its position, while ChangeScale scales both for the
// children, whose places are relative to it. An equal M and D, or a zero D, changes nothing.
void TControl::ScaleBy(int M, int D)
{
    if (M == D || D == 0) return;
    SetBounds(Left(), Top(), Controls_impl::ScaleValue(Width(), M, D),
              Controls_impl::ScaleValue(Height(), M, D));
    Font()->SetSize(Controls_impl::ScaleValue(Font()->Size(), M, D));
    if (auto* win = qobject_cast<TWinControl*>(this))
        for (TControl* child : win->ControlList())
            Controls_impl::ChangeScale(child, M, D);
}

// The widget starts without a Qt parent: AOwner is recorded by AttachOwner, and the control gets
// its place on screen later through SetParent.
TControl::TControl(QObject* AOwner) : QWidget(nullptr), TComponentBase(this), fFont(new TFont(this))
{
    fFont->OnChange = [this] { FontChanged(); };
    // Nothing has reported a font change yet, so the widget's font is brought in line with fFont
    // by hand.
    setFont(fFont->ToQFont());
    AttachOwner(AOwner);
    Controls_impl::EnsureInputRouter();
}

TControl::~TControl()
{
    // Unhooked first, so that a font change during teardown cannot call FontChanged on a control
    // that is half gone.
    fFont->OnChange = nullptr;
    BeforeDestruction();
    if (fParent) fParent->RemoveControl(this);
}

// Moves the control from one parent's list to another's and takes over the new parent's font and
// colour where the flags ask for it. The check for cycles comes before any change, so a refused
// call leaves the control where it was.
void TControl::SetParent(TWinControl* parent)
{
    if (parent == fParent) return;
    if (parent == this || (parent && qobject_cast<TWinControl*>(this) &&
                           static_cast<TWinControl*>(this)->ContainsControl(parent)))
        throw Exception(QStringLiteral("Control '%1' cannot have itself as parent").arg(Name()));
    if (fParent) fParent->RemoveControl(this);
    // Must be set before the font and colour calls below, since both read from fParent.
    fParent = parent;
    if (parent) {
        QWidget::setParent(parent->ChildHost());
        parent->InsertControl(this);
        if (fParentFont) ParentFontChanged();
        if (fParentColor) ParentColorChanged();
    } else {
        QWidget::setParent(nullptr);
    }
    // Qt hides a widget when its parent changes, so its visibility has to be applied again.
    ApplyShowing();
    RequestParentRealign();
}

// Negative sizes become 0. For an aligned control the new place is a request: the parent realigns
// afterwards, so an alTop control given a height of 40 keeps the height but is put back to the
// full width.
void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect r(left, top, std::max(0, width), std::max(0, height));
    if (r == geometry()) return;
    SetBoundsDirect(r);
    if (fAlign != alNone) RequestParentRealign();
}

// Sets the geometry without asking the parent to realign; the layout code uses it for that reason.
void TControl::SetBoundsDirect(const QRect& r)
{
    setGeometry(r);
    CheckSizeChange();
}

// Runs SizeChanged once per new size, whichever of SetBoundsDirect and resizeEvent notices it
// first.
void TControl::CheckSizeChange()
{
    // A hidden widget gets its resize event only when shown; the platform lays out at once.
    if (size() == fHandledSize) return;
    const QSize old = fHandledSize;
    // Recorded before SizeChanged, so a resize made inside a handler is compared with the current
    // size and not with the old one.
    fHandledSize = size();
    SizeChanged(old);
}

void TControl::SizeChanged(const QSize& oldSize)
{
    (void)oldSize;
    // No OnResize while the form is loading, when sizes are still being set up.
    if (fOnResize.Assigned() && !IsLoading()) Guarded([this] { fOnResize(this); });
}

void TControl::SetInitialBounds(int width, int height)
{
    SetBoundsDirect(QRect(x(), y(), width, height));
}

QRect TControl::ClientRect() const
{
    return QRect(0, 0, width(), height());
}

// Adds the frame's share to the wanted width: at Width 200 and ClientWidth 190, asking for 300
// sets Width to 310.
void TControl::SetClientWidth(int value)
{
    SetWidth(Width() - ClientWidth() + value);
}

void TControl::SetClientHeight(int value)
{
    SetHeight(Height() - ClientHeight() + value);
}

void TControl::SetAlign(TAlign value)
{
    if (fAlign == value) return;
    fAlign = value;
    RequestParentRealign();
}

void TControl::SetVisible(bool value)
{
    if (fVisible == value) return;
    fVisible = value;
    ApplyShowing();
    RequestParentRealign();
}

// Brings the Qt visibility in line with fVisible. A parentless window that is meant to be visible
// is left as it is, so showing it is up to other code.
void TControl::ApplyShowing()
{
    // A control shows only inside a parent; a parentless one (other than a form) stays hidden.
    if (fParent)
        QWidget::setVisible(fVisible);
    else if (!isWindow() || !fVisible)
        QWidget::setVisible(false);
}

void TControl::SetEnabled(bool value)
{
    fEnabled = value;
    QWidget::setEnabled(value);
}

// Copies the values into the control's own font object; the caller keeps its font, and null or the
// same object is ignored.
void TControl::SetFont(TFont* value)
{
    if (value && value != fFont) fFont->Assign(*value);
}

void TControl::SetParentFont(bool value)
{
    fParentFont = value;
    if (value && fParent) ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!fParent || !fParentFont) return;
    // Assign reports back through FontChanged, which takes a change as the control's own and
    // clears fParentFont; the flag marks this one as inherited.
    fApplyingParentFont = true;
    fFont->Assign(*fParent->Font());
    fApplyingParentFont = false;
}

void TControl::FontChanged()
{
    if (!fApplyingParentFont) fParentFont = false;
    setFont(fFont->ToQFont());
    QPalette pal = palette();
    const QColor text = ColorToQColor(fFont->Color());
    // A font colour with no valid Qt colour leaves the palette's text colours as they were.
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::ButtonText, text);
        setPalette(pal);
    }
    update();
}

void TControl::SetColor(TColor value)
{
    fColor = value;
    // Cleared before ColorChanged, which paints no background of its own while the colour is
    // inherited.
    fParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    fParentColor = value;
    if (value) ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (fParent && fParentColor) {
        fColor = fParent->Color();
        ColorChanged();
    }
}

void TControl::ColorChanged()
{
    const QColor c = ColorToQColor(fColor);
    // With an inherited or invalid colour the control does not fill itself, so the parent's
    // background shows through.
    if (!c.isValid() || fParentColor) {
        setAutoFillBackground(false);
    } else {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, c);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    update();
}

void TControl::SetHint(const QString& value)
{
    fHint = value;
    // The platform's hint text may hold "short|long"; the tool tip shows the short part.
    setToolTip(value.section(u'|', 0, 0));
}

void TControl::SetText(const QString& value)
{
    if (fText == value) return;
    fText = value;
    update();
}

// Not guarded here, so code that calls Click directly gets the handler's exception; the mouse path
// wraps the call itself.
void TControl::Click()
{
    if (fOnClick.Assigned()) fOnClick(this);
}

void TControl::WndProc(TMessage& message)
{
    (void)message;
}

void TControl::customEvent(QEvent* event)
{
    // Posted platform messages go to WndProc; other custom events keep Qt's handling.
    if (TMessage* m = MessageOf(event)) {
        Guarded([&] { WndProc(*m); });
        return;
    }
    QWidget::customEvent(event);
}

void TControl::SetOnMouseMove(const TMouseMoveEvent& e)
{
    fOnMouseMove = e;
    // Without tracking, Qt reports mouse moves just while a button is held down.
    if (e.Assigned()) setMouseTracking(true);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (fOnMouseDown.Assigned()) Guarded([&] { fOnMouseDown(this, Button, Shift, X, Y); });
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (fOnMouseMove.Assigned()) Guarded([&] { fOnMouseMove(this, Shift, X, Y); });
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (fOnMouseUp.Assigned()) Guarded([&] { fOnMouseUp(this, Button, Shift, X, Y); });
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, const QPoint& MousePos)
{
    // Without a handler the answer is false, and RouteWheel goes on to the parent.
    bool handled = false;
    if (fOnMouseWheel.Assigned()) Guarded([&] { fOnMouseWheel(this, Shift, WheelDelta, MousePos, handled); });
    return handled;
}

void TControl::SetOnDragOver(const TDragOverEvent& e)
{
    fOnDragOver = e;
    // Qt delivers drag events just to widgets that accept drops, so assigning this handler is what
    // makes the control a target.
    if (e.Assigned()) setAcceptDrops(true);
}

bool TControl::DragOver(QObject* Source, int X, int Y, TDragState State)
{
    // No handler means no drop. With one, accept starts as true, so a handler that does nothing
    // accepts.
    if (!fOnDragOver.Assigned()) return false;
    bool accept = true;
    Guarded([&] { fOnDragOver(this, Source, X, Y, State, accept); });
    return accept;
}

void TControl::DragDrop(QObject* Source, int X, int Y)
{
    if (fOnDragDrop.Assigned()) Guarded([&] { fOnDragDrop(this, Source, X, Y); });
}

void TControl::HandleDragEvent(QEvent* event, const QPoint& ClientPos)
{
    // The source is the control whose drag runs; a drag from outside the program has none.
    QObject* source = Controls_impl::OwningControl<TControl>(
        event->type() == QEvent::DragLeave ? nullptr : static_cast<QDropEvent*>(event)->source());
    // Covers the leave event, which carries no source, and a source widget that belongs to no
    // control.
    if (!source) source = DragSource();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (DragOver(source, ClientPos.x(), ClientPos.y(),
                     event->type() == QEvent::DragEnter ? dsDragEnter : dsDragMove))
            e->acceptProposedAction();
        else
            e->ignore();
        break;
    }
    case QEvent::DragLeave:
        DragOver(source, ClientPos.x(), ClientPos.y(), dsDragLeave);
        break;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        // The handler moves what it wants; the drag's source must not remove anything afterwards.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        DragDrop(source, ClientPos.x(), ClientPos.y());
        break;
    }
    default:
        break;
    }
}

void TControl::dragEnterEvent(QDragEnterEvent* event)
{
    HandleDragEvent(event, event->position().toPoint());
}

void TControl::dragMoveEvent(QDragMoveEvent* event)
{
    HandleDragEvent(event, event->position().toPoint());
}

void TControl::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Qt's leave event has no position, so the cursor's current place is used and may lie outside
    // the control.
    HandleDragEvent(event, mapFromGlobal(QCursor::pos()));
}

void TControl::dropEvent(QDropEvent* event)
{
    HandleDragEvent(event, event->position().toPoint());
}

void TControl::mousePressEvent(QMouseEvent* event)
{
    // Qt's own implementation ignores the event, so accept has to come after it.
    QWidget::mousePressEvent(event);
    // A control takes its own mouse events; they do not go on to its parent.
    event->accept();
    const QPoint p = event->position().toPoint();
    MouseDown(Controls_impl::ToMouseButton(event->button()),
              Controls_impl::ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TControl::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    event->accept();
    const QPoint p = event->position().toPoint();
    MouseMove(Controls_impl::ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (fOnMouseEnter.Assigned()) Guarded([this] { fOnMouseEnter(this); });
}

void TControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (fOnMouseLeave.Assigned()) Guarded([this] { fOnMouseLeave(this); });
}

void TControl::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // As with the press: the release is the control's own and does not reach its parent's handler.
    event->accept();
    {
        const QPoint p = event->position().toPoint();
        // On a release Qt no longer counts the released button among the held ones, so Shift lacks
        // ssLeft when the left button goes up.
        MouseUp(Controls_impl::ToMouseButton(event->button()),
                Controls_impl::ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
    }
    // Click follows OnMouseUp, and a release outside the control makes no click, so the user can
    // cancel by dragging off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guarded([this] { Click(); });
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default passes the double click to mousePressEvent, so OnMouseDown runs for the second
    // press before OnDblClick.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && fOnDblClick.Assigned()) Guarded([this] { fOnDblClick(this); });
}

void TControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CheckSizeChange();
}

void TControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

// A control with alNone asks as well, because one that was just hidden or unaligned gives its room
// back to its siblings.
void TControl::RequestParentRealign()
{
    if (fParent && (fAlign != alNone || fParent->ControlCount() > 0)) fParent->Realign();
}

// --- TGraphicControl, TCustomControl ---

TGraphicControl::TGraphicControl(QObject* AOwner) : TControl(AOwner) {}

TCustomControl::TCustomControl(QObject* AOwner) : TWinControl(AOwner) {}

// --- TWinControl ---

TWinControl::TWinControl(QObject* AOwner) : TControl(AOwner), fPadding(new TPadding(this))
{
    fPadding->OnChange = [this] { Realign(); };
}

void TWinControl::KeyDown(TKeyCode& Key, TShiftState Shift)
{
    if (fOnKeyDown.Assigned()) Guarded([&] { fOnKeyDown(this, Key, Shift); });
}

void TWinControl::KeyUp(TKeyCode& Key, TShiftState Shift)
{
    if (fOnKeyUp.Assigned()) Guarded([&] { fOnKeyUp(this, Key, Shift); });
}

// Deletes the children from last to first. Each is taken off the list and loses its parent link
// before the delete, so its destructor does not call back into this half-destroyed parent.
TWinControl::~TWinControl()
{
    // Children go before the owner's components and before Qt tears the widget down, as on the
    // platform; each leaves this list as it is freed.
    while (ControlCount() > 0) {
        TControl* c = Controls(ControlCount() - 1);
        RemoveControl(c);
        c->fParent = nullptr;
        delete c;
    }
}

// Graphic controls come first, then windowed ones: with 2 graphic and 3 windowed controls, index 3
// is the second windowed one.
TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount()) throw Exception::ListIndexError(index);
    const int graphics = int(fGraphicControls.size());
    return index < graphics ? fGraphicControls[size_t(index)] : fWinControls[size_t(index - graphics)];
}

// Returns a copy, so a caller's loop is not upset when a child is added or removed meanwhile.
std::vector<TControl*> TWinControl::ControlList() const
{
    std::vector<TControl*> all(fGraphicControls);
    all.insert(all.end(), fWinControls.begin(), fWinControls.end());
    return all;
}

// True for controls nested at any depth but not for this control itself, which is why SetParent
// tests that case separately.
bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Parent() == this) return true;
    return false;
}

TControl* TWinControl::FindChildControl(const QString& name) const
{
    // Unnamed controls would match an empty name. The search covers direct children and ignores
    // case.
    if (name.isEmpty()) return nullptr;
    for (TControl* c : ControlList())
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void TWinControl::InsertControl(TControl* control)
{
    auto& list = qobject_cast<TWinControl*>(control) ? fWinControls : fGraphicControls;
    if (std::find(list.begin(), list.end(), control) == list.end()) list.push_back(control);
    ControlsChanged();
}

void TWinControl::RemoveControl(TControl* control)
{
    // Both lists are searched because a control removed from its own destructor can no longer be
    // cast to TWinControl.
    for (auto* list : {&fGraphicControls, &fWinControls})
        list->erase(std::remove(list->begin(), list->end(), control), list->end());
    if (!IsDestroying()) {
        ControlsChanged();
        if (control->Align() != alNone) Realign();
    }
}

// Disabling nests: the layout runs when the count drops to 0, and a call too many does nothing.
void TWinControl::EnableAlign()
{
    if (fAlignDisabled > 0 && --fAlignDisabled == 0) Realign();
}

void TWinControl::Realign()
{
    // Placing a child can lead back here, so fAligning stops the recursion.
    if (fAligning || fAlignDisabled > 0 || IsDestroying()) return;
    fAligning = true;
    try {
        AlignControls(fPadding->Inset(AdjustClientRect(ClientRect())));
    } catch (...) {
        // Without this reset, one exception would leave the control unable to align again.
        fAligning = false;
        throw;
    }
    fAligning = false;
}

// Hands out the edges in a fixed order, each child shrinking what is left, and returns the rest.
// In 200 x 100, an alTop child 20 high, an alBottom child 10 high and an alLeft child 50 wide
// leave alClient the area from (50, 20), 150 x 70.
QRect TWinControl::AlignControls(QRect rect)
{
    const auto children = ControlList();
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : children) {
            // Hidden children take no room. Within one kind the list order decides, so the first
            // alTop child is the topmost.
            if (c->Align() != kind || !c->Visible()) continue;
            QRect r = c->geometry();
            switch (kind) {
            case alTop:
                r = QRect(rect.left(), rect.top(), rect.width(), r.height());
                rect.setTop(rect.top() + r.height());
                break;
            case alBottom:
                // QRect's bottom is the last row inside, hence the + 1: with rows 0 to 99 and a
                // height of 10 the child starts at row 90.
                r = QRect(rect.left(), rect.bottom() + 1 - r.height(), rect.width(), r.height());
                rect.setBottom(rect.bottom() - r.height());
                break;
            case alLeft:
                r = QRect(rect.left(), rect.top(), r.width(), rect.height());
                rect.setLeft(rect.left() + r.width());
                break;
            case alRight:
                r = QRect(rect.right() + 1 - r.width(), rect.top(), r.width(), rect.height());
                rect.setRight(rect.right() - r.width());
                break;
            default:
                // The rest is not reduced here, so several alClient children share the same area;
                // a rest below zero becomes an empty size.
                r = QRect(rect.left(), rect.top(), std::max(0, rect.width()), std::max(0, rect.height()));
                break;
            }
            c->SetBoundsDirect(r);
        }
    }
    return rect;
}

// Moves or stretches unaligned children by the change in size. When the parent widens by 30, a
// child with akRight alone shifts 30 to the right, one with akLeft and akRight grows by 30, and
// one without akRight stays.
void TWinControl::ApplyAnchors(const QSize& oldSize, const QSize& newSize)
{
    const int dw = newSize.width() - oldSize.width();
    const int dh = newSize.height() - oldSize.height();
    // An invalid old size offers nothing to measure the change against.
    if ((dw == 0 && dh == 0) || !oldSize.isValid()) return;
    for (TControl* c : ControlList()) {
        if (c->Align() != alNone) continue;
        QRect r = c->geometry();
        const TAnchors a = c->Anchors();
        if (a.testFlag(akRight)) {
            if (a.testFlag(akLeft))
                r.setWidth(std::max(0, r.width() + dw));
            else
                r.moveLeft(r.left() + dw);
        }
        if (a.testFlag(akBottom)) {
            if (a.testFlag(akTop))
                r.setHeight(std::max(0, r.height() + dh));
            else
                r.moveTop(r.top() + dh);
        }
        if (r != c->geometry()) c->SetBoundsDirect(r);
    }
}

void TWinControl::SizeChanged(const QSize& oldSize)
{
    // While loading, the children keep the bounds they are given. Anchors come before Realign, and
    // OnResize comes last so its handler sees the finished layout.
    if (!IsLoading()) ApplyAnchors(oldSize, size());
    Realign();
    TControl::SizeChanged(oldSize);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    // Children without ParentFont return at once; the others copy the font and pass the change on
    // to their own children.
    for (TControl* c : ControlList())
        c->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* c : ControlList())
        c->ParentColorChanged();
}

// --- cursors ---

Qt::CursorShape CursorToQt(TCursor cursor)
{
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    // Takes crDefault, crArrow and any cursor not listed above.
    default: return Qt::ArrowCursor;
    }
}

namespace Controls_cursor_impl {

const std::pair<const char*, TCursor> CursorNames[] = {
    {"crDefault", crDefault},     {"crNone", crNone},         {"crArrow", crArrow},
    {"crCross", crCross},         {"crIBeam", crIBeam},       {"crSizeNESW", crSizeNESW},
    {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},     {"crVSplit", crVSplit},
    {"crNo", crNo},               {"crAppStart", crAppStart}, {"crHelp", crHelp},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
};

} // namespace Controls_cursor_impl

// Leaves cursor unchanged and returns false when the name is unknown; case does not matter.
bool IdentToCursor(const QString& ident, TCursor& cursor)
{
    for (const auto& [name, value] : Controls_cursor_impl::CursorNames)
        if (ident.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            cursor = value;
            return true;
        }
    return false;
}

// Returns an empty string for a cursor that has no name in the table.
QString CursorToIdent(TCursor cursor)
{
    for (const auto& [name, value] : Controls_cursor_impl::CursorNames)
        if (value == cursor) return QString::fromLatin1(name);
    return {};
}

void TControl::SetCursor(TCursor value)
{
    fCursor = value;
    // Unsetting lets the widget show its parent's cursor, while setting an arrow would override
    // it.
    if (value == crDefault)
        unsetCursor();
    else
        setCursor(CursorToQt(value));
}

