#include "Controls.h"

#include <QCursor>
#include <QGuiApplication>

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Messages.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

// --- mouse events ---

namespace Controls_impl {

[[maybe_unused]] const bool MouseEventsRegistered = [] {
    RegisterEventType<TMouseEvent>(TEventKind::ekMouse);
    RegisterEventType<TMouseMoveEvent>(TEventKind::ekMouseMove);
    return true;
}();

TMouseButton ToMouseButton(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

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

} // namespace Controls_impl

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

TControl::TControl(QObject* AOwner) : QWidget(nullptr), TComponentBase(this), fFont(new TFont(this))
{
    fFont->OnChange = [this] { FontChanged(); };
    setFont(fFont->ToQFont());
    AttachOwner(AOwner);
}

TControl::~TControl()
{
    fFont->OnChange = nullptr;
    BeforeDestruction();
    if (fParent) fParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == fParent) return;
    if (parent == this || (parent && qobject_cast<TWinControl*>(this) &&
                           static_cast<TWinControl*>(this)->ContainsControl(parent)))
        throw Exception(QStringLiteral("Control '%1' cannot have itself as parent").arg(Name()));
    if (fParent) fParent->RemoveControl(this);
    fParent = parent;
    if (parent) {
        QWidget::setParent(parent->ChildHost());
        parent->InsertControl(this);
        if (fParentFont) ParentFontChanged();
        if (fParentColor) ParentColorChanged();
    } else {
        QWidget::setParent(nullptr);
    }
    ApplyShowing();
    RequestParentRealign();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect r(left, top, std::max(0, width), std::max(0, height));
    if (r == geometry()) return;
    SetBoundsDirect(r);
    if (fAlign != alNone) RequestParentRealign();
}

void TControl::SetBoundsDirect(const QRect& r)
{
    setGeometry(r);
    CheckSizeChange();
}

void TControl::CheckSizeChange()
{
    // A hidden widget gets its resize event only when shown; the platform lays out at once.
    if (size() == fHandledSize) return;
    const QSize old = fHandledSize;
    fHandledSize = size();
    SizeChanged(old);
}

void TControl::SizeChanged(const QSize& oldSize)
{
    (void)oldSize;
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
    if (TMessage* m = MessageOf(event)) {
        Guarded([&] { WndProc(*m); });
        return;
    }
    QWidget::customEvent(event);
}

void TControl::SetOnMouseMove(const TMouseMoveEvent& e)
{
    fOnMouseMove = e;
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

void TControl::mousePressEvent(QMouseEvent* event)
{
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
    {
        const QPoint p = event->position().toPoint();
        MouseUp(Controls_impl::ToMouseButton(event->button()),
                Controls_impl::ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guarded([this] { Click(); });
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event)
{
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

void TControl::RequestParentRealign()
{
    if (fParent && (fAlign != alNone || fParent->ControlCount() > 0)) fParent->Realign();
}

// --- TGraphicControl, TCustomControl ---

TGraphicControl::TGraphicControl(QObject* AOwner) : TControl(AOwner) {}

TCustomControl::TCustomControl(QObject* AOwner) : TWinControl(AOwner) {}

// --- TWinControl ---

TWinControl::TWinControl(QObject* AOwner) : TControl(AOwner) {}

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

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount()) throw Exception::ListIndexError(index);
    const int graphics = int(fGraphicControls.size());
    return index < graphics ? fGraphicControls[size_t(index)] : fWinControls[size_t(index - graphics)];
}

std::vector<TControl*> TWinControl::ControlList() const
{
    std::vector<TControl*> all(fGraphicControls);
    all.insert(all.end(), fWinControls.begin(), fWinControls.end());
    return all;
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Parent() == this) return true;
    return false;
}

TControl* TWinControl::FindChildControl(const QString& name) const
{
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
    for (auto* list : {&fGraphicControls, &fWinControls})
        list->erase(std::remove(list->begin(), list->end(), control), list->end());
    if (!IsDestroying()) {
        ControlsChanged();
        if (control->Align() != alNone) Realign();
    }
}

void TWinControl::EnableAlign()
{
    if (fAlignDisabled > 0 && --fAlignDisabled == 0) Realign();
}

void TWinControl::Realign()
{
    if (fAligning || fAlignDisabled > 0 || IsDestroying()) return;
    fAligning = true;
    try {
        AlignControls(AdjustClientRect(ClientRect()));
    } catch (...) {
        fAligning = false;
        throw;
    }
    fAligning = false;
}

QRect TWinControl::AlignControls(QRect rect)
{
    const auto children = ControlList();
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : children) {
            if (c->Align() != kind || !c->Visible()) continue;
            QRect r = c->geometry();
            switch (kind) {
            case alTop:
                r = QRect(rect.left(), rect.top(), rect.width(), r.height());
                rect.setTop(rect.top() + r.height());
                break;
            case alBottom:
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
                r = QRect(rect.left(), rect.top(), std::max(0, rect.width()), std::max(0, rect.height()));
                break;
            }
            c->SetBoundsDirect(r);
        }
    }
    return rect;
}

void TWinControl::ApplyAnchors(const QSize& oldSize, const QSize& newSize)
{
    const int dw = newSize.width() - oldSize.width();
    const int dh = newSize.height() - oldSize.height();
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
    if (!IsLoading()) ApplyAnchors(oldSize, size());
    Realign();
    TControl::SizeChanged(oldSize);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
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

bool IdentToCursor(const QString& ident, TCursor& cursor)
{
    for (const auto& [name, value] : Controls_cursor_impl::CursorNames)
        if (ident.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            cursor = value;
            return true;
        }
    return false;
}

QString CursorToIdent(TCursor cursor)
{
    for (const auto& [name, value] : Controls_cursor_impl::CursorNames)
        if (value == cursor) return QString::fromLatin1(name);
    return {};
}

void TControl::SetCursor(TCursor value)
{
    fCursor = value;
    if (value == crDefault)
        unsetCursor();
    else
        setCursor(CursorToQt(value));
}

void TScreen::SetCursor(TCursor value)
{
    if (value == fCursor) return;
    if (fCursor != crDefault) QGuiApplication::restoreOverrideCursor();
    fCursor = value;
    if (value != crDefault) QGuiApplication::setOverrideCursor(QCursor(CursorToQt(value)));
}

TScreen* Screen()
{
    static TScreen screen;
    return &screen;
}
