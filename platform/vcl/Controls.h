#pragma once

#include "Classes.h"
#include "Events.h"
#include "Graphics.h"
#include "Keys.h"
#include "VclTypes.h"

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

class TWinControl;
struct TMessage;

// procedure(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer) of object
struct TMouseEvent : TMethod
{
    TMouseEvent() = default;
    explicit TMouseEvent(const TMethod& m) : TMethod(m) {}
    // A closure; it keeps what it captures and needs no object.
    explicit TMouseEvent(std::function<void(QObject*, TMouseButton, TShiftState, int, int)> fn);
    void operator()(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) const;
};
Q_DECLARE_METATYPE(TMouseEvent)

// procedure(Sender: TObject; Shift: TShiftState; X, Y: Integer) of object
struct TMouseMoveEvent : TMethod
{
    TMouseMoveEvent() = default;
    explicit TMouseMoveEvent(const TMethod& m) : TMethod(m) {}
    explicit TMouseMoveEvent(std::function<void(QObject*, TShiftState, int, int)> fn);
    void operator()(QObject* sender, TShiftState shift, int x, int y) const;
};
Q_DECLARE_METATYPE(TMouseMoveEvent)

// procedure(Sender: TObject; var Key: Word; Shift: TShiftState) of object. A handler takes the key
// by setting it to 0. Published handlers receive the key by pointer:
// void FormKeyDown(QObject* Sender, TKeyCode* Key, TShiftState Shift).
struct TKeyEvent : TMethod
{
    TKeyEvent() = default;
    explicit TKeyEvent(const TMethod& m) : TMethod(m) {}
    explicit TKeyEvent(std::function<void(QObject*, TKeyCode&, TShiftState)> fn);
    void operator()(QObject* sender, TKeyCode& key, TShiftState shift) const;
};
Q_DECLARE_METATYPE(TKeyEvent)

// procedure(Sender: TObject; Shift: TShiftState; WheelDelta: Integer; MousePos: TPoint;
// var Handled: Boolean) of object; MousePos in screen coordinates, Handled by pointer when published.
struct TMouseWheelEvent : TMethod
{
    TMouseWheelEvent() = default;
    explicit TMouseWheelEvent(const TMethod& m) : TMethod(m) {}
    explicit TMouseWheelEvent(std::function<void(QObject*, TShiftState, int, const QPoint&, bool&)> fn);
    void operator()(QObject* sender, TShiftState shift, int wheelDelta, const QPoint& mousePos,
                    bool& handled) const;
};
Q_DECLARE_METATYPE(TMouseWheelEvent)

// procedure(Sender, Source: TObject; X, Y: Integer; State: TDragState; var Accept: Boolean) of object;
// Accept by pointer when published.
struct TDragOverEvent : TMethod
{
    TDragOverEvent() = default;
    explicit TDragOverEvent(const TMethod& m) : TMethod(m) {}
    explicit TDragOverEvent(std::function<void(QObject*, QObject*, int, int, TDragState, bool&)> fn);
    void operator()(QObject* sender, QObject* source, int x, int y, TDragState state, bool& accept) const;
};
Q_DECLARE_METATYPE(TDragOverEvent)

// procedure(Sender, Source: TObject; X, Y: Integer) of object
struct TDragDropEvent : TMethod
{
    TDragDropEvent() = default;
    explicit TDragDropEvent(const TMethod& m) : TMethod(m) {}
    explicit TDragDropEvent(std::function<void(QObject*, QObject*, int, int)> fn);
    void operator()(QObject* sender, QObject* source, int x, int y) const;
};
Q_DECLARE_METATYPE(TDragDropEvent)

// procedure(Control: TWinControl; Index: Integer; Rect: TRect; State: TOwnerDrawState) of object;
// the control's Canvas paints while it runs.
struct TDrawItemEvent : TMethod
{
    TDrawItemEvent() = default;
    explicit TDrawItemEvent(const TMethod& m) : TMethod(m) {}
    explicit TDrawItemEvent(std::function<void(QObject*, int, const QRect&, TOwnerDrawState)> fn);
    void operator()(QObject* control, int index, const QRect& rect, TOwnerDrawState state) const;
};
Q_DECLARE_METATYPE(TDrawItemEvent)

// The platform's cursor numbers.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// The Qt cursor shape of a platform cursor number (crDefault: the arrow).
Qt::CursorShape CursorToQt(TCursor cursor);
// "crHandPoint" <-> crHandPoint, without regard to case; false / "" for an unknown name or number.
bool IdentToCursor(const QString& ident, TCursor& cursor);
QString CursorToIdent(TCursor cursor);

// The platform's control: a widget that is also a component. Its Qt parent is its visual Parent
// (a TWinControl, or a widget inside one that hosts children); its Owner is a separate link.
// Published properties carry the platform's names; geometry is the widget's geometry in the
// parent's client coordinates.
class TControl : public QWidget, public TComponentBase
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(std::intptr_t Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth STORED false)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight STORED false)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE SetOnDblClick)
    Q_PROPERTY(TNotifyEvent OnResize READ OnResize WRITE SetOnResize)
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE SetOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE SetOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE SetOnMouseUp)
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter)
    Q_PROPERTY(TNotifyEvent OnMouseLeave READ OnMouseLeave WRITE SetOnMouseLeave)
    Q_PROPERTY(TMouseWheelEvent OnMouseWheel READ OnMouseWheel WRITE SetOnMouseWheel)
    Q_PROPERTY(Vcl::TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(TDragOverEvent OnDragOver READ OnDragOver WRITE SetOnDragOver)
    Q_PROPERTY(TDragDropEvent OnDragDrop READ OnDragDrop WRITE SetOnDragDrop)
    Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
public:
    Q_INVOKABLE explicit TControl(QObject* AOwner = nullptr);
    ~TControl() override;

    TWinControl* Parent() const { return fParent; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return x(); }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    int Top() const { return y(); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    int Width() const { return width(); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    int Height() const { return height(); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return geometry(); }
    void SetBoundsRect(const QRect& r) { SetBounds(r.left(), r.top(), r.width(), r.height()); }
    // The client area in the control's own coordinates (the whole control: bevels, group frames
    // and tabs are drawn inside it, as on the platform; see TWinControl::AdjustClientRect).
    virtual QRect ClientRect() const;
    int ClientWidth() const { return ClientRect().width(); }
    void SetClientWidth(int value);
    int ClientHeight() const { return ClientRect().height(); }
    void SetClientHeight(int value);
    QPoint ClientOrigin() const { return mapToGlobal(ClientRect().topLeft()); }
    QPoint ClientToScreen(const QPoint& p) const { return mapToGlobal(p); }
    QPoint ScreenToClient(const QPoint& p) const { return mapFromGlobal(p); }

    TAlign Align() const { return fAlign; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return fAnchors; }
    void SetAnchors(TAnchors value) { fAnchors = value; }
    bool Visible() const { return fVisible; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so is every parent up to a form that is shown.
    bool Showing() const { return isVisible(); }
    bool Enabled() const { return fEnabled; }
    virtual void SetEnabled(bool value);

    TFont* Font() const { return fFont; }
    void SetFont(TFont* value);
    bool ParentFont() const { return fParentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool value);
    QString Hint() const { return fHint; }
    void SetHint(const QString& value);
    bool ShowHint() const { return fShowHint; }
    void SetShowHint(bool value) { fShowHint = value; }
    bool ParentShowHint() const { return fParentShowHint; }
    void SetParentShowHint(bool value) { fParentShowHint = value; }

    // The control's text; Caption and Text are the same text, as on the platform.
    virtual QString Text() const { return fText; }
    virtual void SetText(const QString& value);
    QString Caption() const { return Text(); }
    void SetCaption(const QString& value) { SetText(value); }

    TNotifyEvent OnClick() const { return fOnClick; }
    void SetOnClick(const TNotifyEvent& e) { fOnClick = e; }
    TNotifyEvent OnDblClick() const { return fOnDblClick; }
    void SetOnDblClick(const TNotifyEvent& e) { fOnDblClick = e; }
    TNotifyEvent OnResize() const { return fOnResize; }
    void SetOnResize(const TNotifyEvent& e) { fOnResize = e; }
    // Mouse positions are in the control's client coordinates.
    TMouseEvent OnMouseDown() const { return fOnMouseDown; }
    void SetOnMouseDown(const TMouseEvent& e) { fOnMouseDown = e; }
    TMouseMoveEvent OnMouseMove() const { return fOnMouseMove; }
    // Moves are reported without a button held too while a handler is set.
    void SetOnMouseMove(const TMouseMoveEvent& e);
    TMouseEvent OnMouseUp() const { return fOnMouseUp; }
    void SetOnMouseUp(const TMouseEvent& e) { fOnMouseUp = e; }
    TNotifyEvent OnMouseEnter() const { return fOnMouseEnter; }
    void SetOnMouseEnter(const TNotifyEvent& e) { fOnMouseEnter = e; }
    TNotifyEvent OnMouseLeave() const { return fOnMouseLeave; }
    void SetOnMouseLeave(const TNotifyEvent& e) { fOnMouseLeave = e; }
    // The wheel goes to the control under the mouse, then to its parents up to the form, until a
    // handler sets Handled; only then does the inner Qt widget scroll by itself.
    TMouseWheelEvent OnMouseWheel() const { return fOnMouseWheel; }
    void SetOnMouseWheel(const TMouseWheelEvent& e) { fOnMouseWheel = e; }
    // dmAutomatic: pressing and moving the mouse starts dragging the control (where the control
    // supports it: TListBox drags its items).
    TDragMode DragMode() const { return fDragMode; }
    virtual void SetDragMode(TDragMode value) { fDragMode = value; }
    // A drop is offered while OnDragOver accepts (Accept starts true with a handler, false without).
    TDragOverEvent OnDragOver() const { return fOnDragOver; }
    void SetOnDragOver(const TDragOverEvent& e);
    TDragDropEvent OnDragDrop() const { return fOnDragDrop; }
    void SetOnDragDrop(const TDragDropEvent& e) { fOnDragDrop = e; }

    // The handlers as the platform calls them (guarded). X, Y are client coordinates.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, const QPoint& MousePos);
    virtual bool DragOver(QObject* Source, int X, int Y, TDragState State);
    virtual void DragDrop(QObject* Source, int X, int Y);
    // Hands a Qt drag event (enter, move, leave, drop) at a point of the control to DragOver and
    // DragDrop, for the control or an inner widget of it. A drop never moves data by itself.
    void HandleDragEvent(QEvent* event, const QPoint& ClientPos);

    // The mouse cursor over the control, a platform cursor number (crDefault, crSizeWE, ...).
    TCursor Cursor() const { return fCursor; }
    void SetCursor(TCursor value);

    // Fires OnClick (callers from Qt signals go through the exception guard).
    virtual void Click();
    // Brings the pages that hold this control to front, as the platform does before focusing it.
    void BringToFront() { raise(); }
    void SendToBack() { lower(); }
    void Invalidate() { update(); }
    void Refresh() { repaint(); }

    // Moves and sizes without asking the parent to realign (for the parent's own layout).
    void SetBoundsDirect(const QRect& r);

    // Handles a window message sent or posted to the control (see Messages.h).
    virtual void WndProc(TMessage& message);

    // Scales the control's size and font, and the positions, sizes and fonts of every nested child, by
    // M/D (results rounded to the nearest pixel or point).
    void ScaleBy(int M, int D);

    // Control-style flags; csDesignHidden hides a control while a page is designed.
    enum TControlStyleFlag
    {
        csDesignHidden = 0x01
    };
    int ControlStyle() const { return fControlStyle; }
    void SetControlStyleFlag(TControlStyleFlag flag, bool on)
    {
        fControlStyle = on ? (fControlStyle | flag) : (fControlStyle & ~int(flag));
    }

protected:
    bool OwnerIsQtParent() const override { return false; }
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The handlers as the platform calls them (guarded), for subclasses and for code that forwards.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Applies the font to the widget (and any inner widget); called after every font change.
    virtual void FontChanged();
    // Applies the colour; the default fills the background unless the colour is the parent's.
    virtual void ColorChanged();
    void ApplyShowing();
    void RequestParentRealign();
    // Default size of a new control of the class.
    void SetInitialBounds(int width, int height);
    // Told once per change of size, whether it came from code (at once, shown or not) or from the
    // window system (through resizeEvent); windowed controls realign their children here.
    virtual void SizeChanged(const QSize& oldSize);

private:
    friend class TWinControl;
    void ParentFontChanged();
    void ParentColorChanged();
    void CheckSizeChange();

    QSize fHandledSize;

    TWinControl* fParent = nullptr;
    TAlign fAlign = alNone;
    TAnchors fAnchors = TAnchors(akLeft | akTop);
    bool fVisible = true;
    bool fEnabled = true;
    TFont* fFont;
    bool fParentFont = true;
    bool fApplyingParentFont = false;
    TColor fColor = clBtnFace;
    bool fParentColor = false;
    QString fHint;
    bool fShowHint = false;
    bool fParentShowHint = true;
    QString fText;
    TNotifyEvent fOnClick;
    TNotifyEvent fOnDblClick;
    TNotifyEvent fOnResize;
    TMouseEvent fOnMouseDown;
    TMouseMoveEvent fOnMouseMove;
    TMouseEvent fOnMouseUp;
    TNotifyEvent fOnMouseEnter;
    TNotifyEvent fOnMouseLeave;
    int fControlStyle = 0;
    TMouseWheelEvent fOnMouseWheel;
    TDragMode fDragMode = dmManual;
    TDragOverEvent fOnDragOver;
    TDragDropEvent fOnDragDrop;
    TCursor fCursor = crDefault;
};

// A control without children of its own (labels, tool buttons).
class TGraphicControl : public TControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TGraphicControl(QObject* AOwner = nullptr);
};

// The room a windowed control keeps free on each side inside the area its aligned children share.
class TPadding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
public:
    Q_INVOKABLE explicit TPadding(QObject* parent = nullptr) : QObject(parent) {}

    int Left() const { return fLeft; }
    void SetLeft(int value) { Set(fLeft, value); }
    int Top() const { return fTop; }
    void SetTop(int value) { Set(fTop, value); }
    int Right() const { return fRight; }
    void SetRight(int value) { Set(fRight, value); }
    int Bottom() const { return fBottom; }
    void SetBottom(int value) { Set(fBottom, value); }
    // The rectangle with the padding taken off its sides.
    QRect Inset(const QRect& rect) const { return rect.adjusted(fLeft, fTop, -fRight, -fBottom); }

    // Told after a side changed.
    std::function<void()> OnChange;

private:
    void Set(int& side, int value)
    {
        value = std::max(0, value);
        if (side == value) return;
        side = value;
        if (OnChange) OnChange();
    }

    int fLeft = 0;
    int fTop = 0;
    int fRight = 0;
    int fBottom = 0;
};

// A control that holds child controls. The platform lists non-windowed children first, then
// windowed ones, each in insertion order; Controls() keeps that order.
class TWinControl : public TControl
{
    Q_OBJECT
    Q_PROPERTY(TPadding* Padding READ Padding)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TKeyEvent OnKeyDown READ OnKeyDown WRITE SetOnKeyDown)
    Q_PROPERTY(TKeyEvent OnKeyUp READ OnKeyUp WRITE SetOnKeyUp)
public:
    Q_INVOKABLE explicit TWinControl(QObject* AOwner = nullptr);
    ~TWinControl() override;

    int ControlCount() const { return int(fGraphicControls.size() + fWinControls.size()); }
    TControl* Controls(int index) const; // raises the list index error out of range
    std::vector<TControl*> ControlList() const;
    bool ContainsControl(const TControl* control) const; // anywhere below
    // The direct child of that name (without regard to case), nullptr when none.
    TControl* FindChildControl(const QString& name) const;

    // Insets the area the aligned children share (after AdjustClientRect); a change realigns them.
    TPadding* Padding() const { return fPadding; }

    int TabOrder() const { return fTabOrder; }
    void SetTabOrder(int value) { fTabOrder = value; }
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool value) { fTabStop = value; }

    // Keys reach the focused control's OnKeyDown/OnKeyUp (its inner Qt widget's keys included), after
    // its form's handler when the form has KeyPreview. A handler that sets the key to 0 takes it:
    // then neither the control nor its Qt widget sees it.
    TKeyEvent OnKeyDown() const { return fOnKeyDown; }
    void SetOnKeyDown(const TKeyEvent& e) { fOnKeyDown = e; }
    TKeyEvent OnKeyUp() const { return fOnKeyUp; }
    void SetOnKeyUp(const TKeyEvent& e) { fOnKeyUp = e; }
    // The handlers as the platform calls them (guarded).
    virtual void KeyDown(TKeyCode& Key, TShiftState Shift);
    virtual void KeyUp(TKeyCode& Key, TShiftState Shift);

    // Places the aligned children: alTop, alBottom, alLeft, alRight, then alClient, each kind in
    // child order, within the client rectangle; done again on every resize.
    void Realign();
    void DisableAlign() { ++fAlignDisabled; }
    void EnableAlign();
    // The Qt widget that holds the children's widgets (this unless a subclass hosts them inside).
    virtual QWidget* ChildHost() { return this; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    // The part of the client area that aligned children share (inside bevels, below a title).
    virtual QRect AdjustClientRect(QRect rect) const { return rect; }
    // Returns what is left of the rectangle after the aligned children took their parts.
    virtual QRect AlignControls(QRect rect);
    // Told after a child joined or left.
    virtual void ControlsChanged() {}
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ApplyAnchors(const QSize& oldSize, const QSize& newSize);

    std::vector<TControl*> fGraphicControls;
    std::vector<TControl*> fWinControls;
    TPadding* fPadding;
    int fTabOrder = -1;
    bool fTabStop = false;
    int fAlignDisabled = 0;
    bool fAligning = false;
    TKeyEvent fOnKeyDown;
    TKeyEvent fOnKeyUp;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCustomControl(QObject* AOwner = nullptr);
};

// The control being dragged while a drag that a control started runs, else nullptr; what OnDragOver
// and OnDragDrop receive as Source. Set by the control that starts the drag.
TControl* DragSource();
void SetDragSource(TControl* control);

// The control that an object is, nullptr for other objects.
inline TControl* AsControl(QObject* obj)
{
    return qobject_cast<TControl*>(obj);
}
