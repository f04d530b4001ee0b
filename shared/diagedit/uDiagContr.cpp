/*
 * Joins a host window to its diagram: mouse input, menu commands and files become calls on the
 * lists of elements, connections and hosted controls. Without a canvas the first two lists do not
 * exist, so their commands return early and just the hosted controls are served. A press on an
 * element with Shift held in design mode starts a drag, and FResizeMode then holds back line
 * painting and re-routing until the release. Other releases set FSelObj, the current element, or
 * FSelInfo, the current segment. The commands further down act on that pair, so a selection has to
 * come before them.
 */
#include "uDiagContr.h"

#include "Canvas.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "KeyState.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uControlList.h"
#include "uDiagConnections.h"
#include "uDMDiagActions.h"
#include "uDiagStream.h"
#include "uMoveResize.h"
#include "ufmEditSegmentParams.h"
#include "ufmEditSizeValue.h"
#include "ufmSelectItem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <cstdlib>

namespace DiagEdit {

namespace uDiagContr_impl {

// "a,b,c,d" (each trimmed) into left, top, right, bottom; missing numbers stay 0, numbers beyond the
// diagram's bound raise the conversion error.
QRect RectFromText(const QString& text)
{
    int v[4] = {0, 0, 0, 0};
    StringToIntArray(text, v, 4);
    return EdgeRect(v[0], v[1], v[2], v[3]);
}

// Uses RightOf and BottomOf because QRect::right() and bottom() are left + width - 1 and top +
// height - 1 in Qt. RectFromText reads the numbers back through EdgeRect, so both functions must
// keep the same idea of an edge.
QString RectToText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(RightOf(r)).arg(BottomOf(r));
}

// "x,y" as two integers; raises the conversion error otherwise.
QPoint PairFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) StrToInt(text); // raises the conversion error for the whole answer
    // Blanks around either number are dropped, so "3, -4" gives the point (3, -4).
    return QPoint(StrToInt(parts[0].trimmed()), StrToInt(parts[1].trimmed()));
}

// Never returns, so callers carry on after their check knowing that the file step succeeded. The
// reason passed in is the device's own error text.
[[noreturn]] void RaiseFileError(const QString& FileName, const QString& why)
{
    throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, why), ExceptionKind::File);
}

} // namespace uDiagContr_impl

// The answer of the box is dropped: the user can read and copy the four numbers, but typing over
// them changes nothing.
void ShowRectParams(const QRect& Rect, const QString& Caption)
{
    InputBox(Caption, QStringLiteral("Left, Top, Right, Bottom"), uDiagContr_impl::RectToText(Rect));
}

// Rect is assigned only after the text has been converted. Cancel answers false, a bad number
// leaves by exception, and Rect keeps its old value in both cases.
bool SetRectParams(QRect& Rect, const QString& Caption)
{
    QString text = uDiagContr_impl::RectToText(Rect);
    if (!InputQuery(Caption, QStringLiteral("Left, Top, Right, Bottom"), text)) return false;
    Rect = uDiagContr_impl::RectFromText(text);
    return true;
}

void ErrorMessageDlg(const QString& Msg)
{
    MessageBox(Msg, ApplicationTitle(), MB_OK | MB_ICONERROR);
}

// Asks the keyboard state instead of the event's shift state, which the mouse handlers here
// ignore.
bool TDiagContainer::ShiftHeld()
{
    return IsKeyDown(VK_SHIFT);
}

TDiagContainer::TDiagContainer(TWinControl* AParent, TCanvas* ACanvas, TdmMoveResize* AMoveResize)
    : FParent(AParent), FCanvas(ACanvas), dmMoveResize(AMoveResize)
{
    // The element and connection lists are made together and only with a canvas, so testing
    // FCanvas, FObjList or FConList elsewhere answers the same question.
    if (FCanvas) {
        FConList = std::make_unique<TDiagConnectList>(FCanvas);
        FObjList = std::make_unique<TDiagObjectList>(AParent);
    }
    AssignPaintEvent();
    // Has to exist before the parent's children are bound, because the binding reads and fills
    // this list.
    FCntList = std::make_unique<TControlList>(AParent);
    AssignControlEventsForParent();
}

TDiagContainer::~TDiagContainer()
{
    // The override cursor belongs to the whole application, so a container destroyed in the middle
    // of a drag would otherwise leave it on screen.
    DropCursor();
    // Handlers bound on the parent stop at this object's end; clear those still ours so the parent
    // does not keep dead entries.
    if (FParent) {
        const PPropInfo prop = GetPropInfo(FParent.data(), QStringLiteral("OnPaint"));
        if (prop.isValid()) {
            const TMethod m = GetMethodProp(FParent.data(), prop);
            if (m.Assigned() && m.Data == this) SetMethodProp(FParent.data(), prop, TMethod());
        }
        if (FParent->OnMouseUp().Assigned() && FParent->OnMouseUp().Data == this)
            FParent->SetOnMouseUp(TMouseEvent());
    }
    // The delete hook calls into FConList, which goes before the elements do. This object still
    // counts as alive to the hook's QPointer here, so the hook is cleared by hand before the lists
    // are torn down.
    if (FObjList) FObjList->OnDeleteObject = nullptr;
    FConList.reset();
    FObjList.reset();
    FCntList.reset();
}

// --- binding ---

void TDiagContainer::AssignPaintEvent()
{
    // The paint event is looked up by property name because the parent's type need not have one; a
    // parent without OnPaint is left alone and the lines are then not drawn through it.
    if (!FParent) return;
    const PPropInfo prop = GetPropInfo(FParent.data(), QStringLiteral("OnPaint"));
    if (!prop.isValid()) return;
    if (FCanvas) {
        SetMethodProp(FParent.data(), prop, TNotifyEvent(this, &TDiagContainer::PaintEvent));
    } else {
        SetMethodProp(FParent.data(), prop, TMethod());
    }
}

void TDiagContainer::AssignControlEventsForParent()
{
    if (!dmMoveResize || !FParent) return;
    dmMoveResize->CreateNodes(FParent.data(), FParent.data());
    AssignControlEventsForChildren(false);
}

void TDiagContainer::AssignControlEventsForChildren(bool Disable)
{
    if (!dmMoveResize || !FParent) return;
    // FCntList remembers which children accepted the handlers. Once it has entries, binding and
    // unbinding work on it alone, so a child added to the parent later is not picked up until the
    // list has been emptied, as Clear does.
    if (FCntList->Count() > 0) {
        for (int i = 0; i < FCntList->Count(); ++i)
            dmMoveResize->AssignControlEvents(FCntList->Items(i), Disable);
        return;
    }
    for (int i = 0; i < FParent->ControlCount(); ++i) {
        TControl* child = FParent->Controls(i);
        // Children that are not TWinControl descendants are passed over, and the others join the
        // list only when the mover accepts them.
        if (!qobject_cast<TWinControl*>(child)) continue;
        if (dmMoveResize->AssignControlEvents(child, false)) FCntList->Add(child);
    }
}

void TDiagContainer::SetParentMouseUp(bool On)
{
    if (!FParent) return;
    if (!On) {
        FParent->SetOnMouseUp(TMouseEvent());
        return;
    }
    // The handler can outlive this container on the parent, so it holds a guarded pointer and does
    // nothing once the container is gone.
    QPointer<TDiagContainer> self(this);
    TMouseEvent e([self](QObject* sender, TMouseButton b, TShiftState sh, int x, int y) {
        if (self) self->ParentMouseUp(sender, b, sh, x, y);
    });
    // Marks the handler as this container's; the destructor compares Data with itself before
    // clearing the parent's event.
    e.Data = this;
    FParent->SetOnMouseUp(e);
}

void TDiagContainer::AssignContextMenus(TPopupMenu* AConnections, TPopupMenu* AObjects)
{
    FpmConnections = AConnections;
    FpmObjects = AObjects;
    // The parent's handler stays on only with both menus and design mode. Since that one handler
    // also selects segments, passing a null menu turns off segment picking by mouse too.
    SetParentMouseUp(AConnections && AObjects && FDesignMode);
}

void TDiagContainer::SetDesignMode(bool Value)
{
    FDesignMode = Value;
    // The flag is stored for any parent, but handlers and selection change only when the parent is
    // a TCustomControl.
    if (!qobject_cast<TCustomControl*>(FParent.data())) return;
    if (Value) {
        if (FCanvas) {
            SetParentMouseUp(true);
            for (int i = 0; i < FObjList->Count(); ++i)
                AssignObjEventsForDesignMode(FObjList->Items(i));
            // Passes the stored menus back in for the side effect: this call has the last word on
            // the parent's mouse handler and removes the one set above if either menu is null.
            AssignContextMenus(FpmConnections, FpmObjects);
        }
        AssignControlEventsForChildren(false);
        return;
    }
    SetParentMouseUp(false);
    // Leaving design mode forgets both current items, so commands that need an element or a
    // segment find no target. The marks kept inside the two lists are cleared separately below.
    FSelObj = nullptr;
    FSelInfo = 0;
    if (FCanvas) {
        FObjList->DeselectAll(nullptr);
        FConList->DeselectAll(nullptr);
        for (int i = 0; i < FObjList->Count(); ++i)
            AssignObjEventsForDesignMode(FObjList->Items(i));
        AssignContextMenus(FpmConnections, FpmObjects);
    }
    if (dmMoveResize) dmMoveResize->SetNodesVisible(false);
    AssignControlEventsForChildren(true);
    InvalidateParent();
}

// With OnlyControls the elements and lines stay, and so does the current element, but the segment
// reference is reset either way.
void TDiagContainer::Clear(bool OnlyControls)
{
    if (!OnlyControls && FCanvas) {
        FObjList->Clear();
        FConList->Clear();
        FSelObj = nullptr;
    }
    FCntList->Clear();
    FSelInfo = 0;
    InvalidateParent();
}

void TDiagContainer::Refresh()
{
    if (!FCanvas) return;
    FObjList->Refresh();
    FConList->Refresh();
    InvalidateParent();
}

TControl* TDiagContainer::GetCurrentNodeControl() const
{
    return dmMoveResize ? dmMoveResize->CurrentNodeControl() : nullptr;
}

void TDiagContainer::InvalidateParent() const
{
    if (FParent) FParent->Invalidate();
}

// ParentPoint is in the parent's client coordinates, so a caller holding a point within an element
// must add the element's location first. A null menu shows nothing.
void TDiagContainer::PopupAt(TPopupMenu* Menu, const QPoint& ParentPoint) const
{
    if (!Menu || !FParent) return;
    const QPoint p = FParent->ClientToScreen(ParentPoint);
    Menu->Popup(p.x(), p.y());
}

// --- streams and files ---

void TDiagContainer::SaveToStream(QIODevice& Stream) const
{
    const TDiagramLists lists{FObjList.get(), FConList.get(), FCntList.get()};
    // The selected element is stored by its key, with 0 for none, because pointers mean nothing in
    // a later session; loading looks the key up again.
    SaveDiagramToStream(Stream, lists, FSelInfo, FSelObj ? FSelObj->ObjKey() : 0);
}

void TDiagContainer::LoadFromStream(QIODevice& Stream)
{
    // Four bytes or fewer left count as no diagram at all: the call ends silently and the current
    // content stays.
    if (Stream.size() - Stream.pos() <= 4) return;
    if (!FCanvas) {
        // Nowhere to put elements and connections: a whole diagram is checked and its records skipped,
        // so only the hosted controls take their stored bounds.
        if (!CheckDiagramStream(Stream, true)) {
            ErrorMessageDlg(QStringLiteral("Invalid file format"));
            return;
        }
        // Reading starts again at the diagram's first byte, so this relies on the check above
        // leaving the stream position where it found it.
        TDiagStreamReader r(Stream);
        // Each field must be read in stored order even though its value is dropped, since that
        // alone moves the stream on to the hosted controls, which follow the last connection
        // record.
        r.ReadInt32();
        const std::int32_t objects = r.ReadInt32();
        for (std::int32_t i = 0; i < objects; ++i)
            r.ReadDiagObjectRec();
        const std::int32_t connections = r.ReadInt32();
        for (std::int32_t i = 0; i < connections; ++i)
            r.ReadDiagConnectionRec();
        FCntList->LoadFromStream(Stream);
        // The last two integers are read and dropped so that the stream ends up behind the whole
        // diagram, where a caller may have stored more.
        r.ReadInt32();
        r.ReadInt32();
        InvalidateParent();
        return;
    }
    const TDiagramLists lists{FObjList.get(), FConList.get(), FCntList.get()};
    std::uint32_t selSegment = 0;
    std::uint32_t selKey = 0;
    // The callbacks run on the loaded items: elements get their handlers, and connections, which
    // carry only keys, look up their end elements in FObjList. The lookup works only if the
    // elements are in the list before the connections are resolved.
    const TDiagramLoadResult result = LoadDiagramFromStream(
        Stream, lists, [this](TDiagObject* obj) { AssignObjEvents(obj); },
        [this](TDiagConnection* con) { ResolveObjLinks(con); }, selSegment, selKey);
    // An ignored or invalid stream returns before the selection is touched; only the invalid one
    // is reported to the user.
    if (result == TDiagramLoadResult::Ignored) return;
    if (result == TDiagramLoadResult::InvalidFormat) {
        ErrorMessageDlg(QStringLiteral("Invalid file format"));
        return;
    }
    // The old selection is dropped before the stored one is applied. A stored key that matches no
    // element simply leaves no element selected.
    FSelObj = nullptr;
    FSelInfo = selSegment;
    if (FSelInfo != 0) FConList->SelectSegmentByLongRec(FSelInfo);
    if (TDiagObject* obj = FObjList->FindObjByKey(selKey)) {
        FSelObj = obj;
        obj->SetSelected(true);
    }
    AssignPaintEvent();
    InvalidateParent();
}

void TDiagContainer::SaveDiagramToFile(const QString& FileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an exception
    // or failed write on the way leaves the previous diagram file intact.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) uDiagContr_impl::RaiseFileError(FileName, file.errorString());
    SaveToStream(file);
    // Commit also fails if an earlier write failed, so this one check covers everything
    // SaveToStream wrote.
    if (!file.commit()) uDiagContr_impl::RaiseFileError(FileName, file.errorString());
}

void TDiagContainer::LoadDiagramFromFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) uDiagContr_impl::RaiseFileError(FileName, file.errorString());
    LoadFromStream(file);
    InvalidateParent();
}

void TDiagContainer::SaveDefaultDiagramFile() const
{
    SaveDiagramToFile(TdmDiagActions::DiagramWritePath(QStringLiteral("vorna.dgm")));
}

void TDiagContainer::LoadDefaultDiagramFile()
{
    const QString path = TdmDiagActions::DiagramReadPath(QStringLiteral("vorna.dgm"));
    // An empty path means that no default diagram was found, which is not an error: nothing is
    // loaded and the current diagram stays.
    if (!path.isEmpty()) LoadDiagramFromFile(path);
}

void TDiagContainer::SaveDiagramToText(const QString& FileName) const
{
    QByteArray text;
    // Only elements go into the text form, each with type and bounds. Connections, titles and
    // hosted controls are not written, so this is no substitute for the stream format.
    if (FObjList) {
        for (int i = 0; i < FObjList->Count(); ++i) {
            const TDiagObject* obj = FObjList->Items(i);
            // Elements made here have no name; numbering keeps their sections apart on reading.
            const QString name = obj->Name().isEmpty() ? QStringLiteral("Element%1").arg(i + 1) : obj->Name();
            const QString type = QStringLiteral("do") + GoodDiagObjTypeName(obj->DiagObjType());
            // The three values are filled in by a single arg call; chained calls would treat a
            // "%2" inside an element's name as a place to fill.
            text += QStringLiteral("[%1]\r\nType=%2\r\nBounds=%3\r\n").arg(name, type, obj->SaveBoundsToStr()).toUtf8();
        }
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) uDiagContr_impl::RaiseFileError(FileName, file.errorString());
    // A short write counts as failure just like a failed commit, and the old file survives both.
    if (file.write(text) != text.size() || !file.commit())
        uDiagContr_impl::RaiseFileError(FileName, file.errorString());
}

void TDiagContainer::LoadDiagramFromText(const QString& FileName)
{
    TMemIniFile ini(FileName);
    TStringList sections;
    ini.ReadSections(sections);
    // Elements are added to those already present; nothing is cleared first. Bounds that do not
    // convert raise out of the loop, with the elements of earlier sections already made.
    for (int i = 0; i < sections.Count(); ++i) {
        const QString section = sections[i];
        const QString bounds = ini.ReadString(section, QStringLiteral("Bounds"), QString());
        const QString type = ini.ReadString(section, QStringLiteral("Type"), QString());
        if (bounds.isEmpty() || type.isEmpty()) continue;
        const QRect r = uDiagContr_impl::RectFromText(bounds);
        // The type text is compared, ignoring case, with "do" plus the name of each creatable
        // type, the same form SaveDiagramToText writes. A text that matches none creates nothing.
        for (int t = doText; t <= doRSTrigger; ++t) {
            if (type.compare(QStringLiteral("do") + GoodDiagObjTypeName(TDiagObjectType(t)), Qt::CaseInsensitive) == 0)
                CreateObjByDiagType(TDiagObjectType(t), r);
        }
    }
    InvalidateParent();
}

// --- elements ---

TDiagObject* TDiagContainer::CreateObjByDiagType(TDiagObjectType AType, const QRect& ARect)
{
    // The result is null without a canvas and for a type outside the four cases below, so a caller
    // that uses it must test it.
    if (!FObjList) return nullptr;
    TDiagObjectList* o = FObjList.get();
    const int l = ARect.left(), t = ARect.top(), w = ARect.width(), h = ARect.height();
    switch (AType) {
    case doText: return new TDiagText(o, l, t, w, h, QStringLiteral("Text"), 0, 0, true);
    case doAndLogic: return new TDiagAndLogic(o, l, t, w, h, 0, 15, true);
    case doOrLogic: return new TDiagOrLogic(o, l, t, w, h, 0, 15, true);
    case doRSTrigger: return new TDiagRSTrigger(o, l, t, w, h, 0.65, 0.5, true, QStringLiteral("R|S|T"));
    default: return nullptr;
    }
}

TDiagObject* TDiagContainer::CreateObjectAtMousePos(TDiagObjectType AType)
{
    // The top left corner goes to FClickPoint, the last mouse release on the parent, so choosing
    // from the popup menu puts the element where the menu was opened.
    const QPoint size = DefaultObjectSize(AType);
    return CreateObjByDiagType(AType, QRect(FClickPoint, QSize(size.x(), size.y())));
}

void TDiagContainer::CreateDiagObEvent(QObject* Sender)
{
    auto* item = qobject_cast<TComponent*>(Sender);
    if (!item) return;
    // One handler serves the items of all element types: the item's Tag holds the type number, and
    // a tag outside the range is ignored.
    const int tag = int(item->Tag());
    if (tag < doText || tag > doRSTrigger) return;
    if (TDiagObject* obj = CreateObjectAtMousePos(TDiagObjectType(tag))) AssignObjEvents(obj);
    InvalidateParent();
}

void TDiagContainer::AssignObjEventsEx(TDiagObject* Element, bool Remove)
{
    if (!Element) return;
    if (Remove) {
        Element->OnModifyBounds = nullptr;
        Element->OnModifyMarkers = nullptr;
        Element->SetOnMouseMove(TMouseMoveEvent());
        Element->SetOnMouseDown(TMouseEvent());
        Element->SetOnMouseUp(TMouseEvent());
        if (FObjList) FObjList->OnDeleteObject = nullptr;
        return;
    }
    QPointer<TDiagContainer> self(this);
    // Moved bounds and changed markers share one handler, since the line ends hang on the markers
    // and need re-routing in both cases.
    auto modify = [self](QObject* sender) {
        if (self) self->OnModifyBounds(sender);
    };
    Element->OnModifyBounds = modify;
    Element->OnModifyMarkers = modify;
    TMouseMoveEvent move([self](QObject* s, TShiftState sh, int x, int y) {
        if (self) self->DiagMouseMove(s, sh, x, y);
    });
    move.Data = this;
    Element->SetOnMouseMove(move);
    TMouseEvent down([self](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        if (self) self->DiagMouseDown(s, b, sh, x, y);
    });
    down.Data = this;
    Element->SetOnMouseDown(down);
    TMouseEvent up([self](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        if (self) self->DiagMouseUp(s, b, sh, x, y);
    });
    up.Data = this;
    Element->SetOnMouseUp(up);
    // This hook belongs to the list, not to the element, so binding several elements just sets the
    // same hook again. It lets attached lines react while the element still exists.
    if (FObjList) {
        FObjList->OnDeleteObject = [self](QObject* sender) {
            if (self && self->FConList) self->FConList->UpdateBeforeDelete(qobject_cast<TDiagObject*>(sender));
        };
    }
}

void TDiagContainer::ResolveObjLinks(TDiagConnection* Connection)
{
    // A key that matches no element passes null to the setter. The elements must already be in
    // FObjList when this runs.
    if (!Connection || !FObjList) return;
    Connection->SetSrcObject(FObjList->FindObjByKey(Connection->SrcKey()));
    Connection->SetDstObject(FObjList->FindObjByKey(Connection->DstKey()));
}

void TDiagContainer::OnModifyBounds(QObject* Sender)
{
    // A drag changes the bounds on each mouse move; re-routing waits for the release, which calls
    // UpdatePath once. ShiftByDelta sets the mode itself to get the same pause.
    if (FResizeMode != 0 || !FConList) return;
    if (auto* obj = qobject_cast<TDiagObject*>(Sender)) FConList->UpdatePath(obj);
}

void TDiagContainer::PaintEvent(QObject*)
{
    // Lines are left out during a drag because their points still belong to the element's old
    // place.
    if (FConList && FConList->Count() > 0 && FResizeMode == 0) FConList->Paint();
}

// --- mouse ---

int TDiagContainer::CornerDistance(const TDiagObject* Element, const QPoint& Cursor) const
{
    const QPoint corner = Element->mapToGlobal(QPoint(Element->Width(), Element->Height()));
    const QPoint d = Cursor - corner;
    // The larger of the two offsets counts, which makes the resize zone a square around the bottom
    // right corner. With the corner at (200, 150), a cursor at (190, 140) is 10 away and resizes,
    // while (180, 148) is 20 away and moves.
    return std::max(std::abs(d.x()), std::abs(d.y()));
}

void TDiagContainer::DropCursor()
{
    // Qt stacks override cursors, so the flag pairs one restore with one set; an unmatched restore
    // could take away a cursor set elsewhere.
    if (!FCursorSet) return;
    QGuiApplication::restoreOverrideCursor();
    FCursorSet = false;
}

void TDiagContainer::DiagMouseDown(QObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    auto* obj = qobject_cast<TDiagObject*>(Sender);
    if (!obj || !FDesignMode || !ShiftHeld()) return;
    obj->SetDisableFullPaint(false);
    // The event's point on the screen is where the cursor was when it happened.
    FOldPos = obj->mapToGlobal(QPoint(X, Y));
    // Mode 1 moves and mode 2 resizes. The mode is fixed at the press, so it does not change when
    // the pointer leaves the corner zone or Shift is let go.
    FResizeMode = CornerDistance(obj, FOldPos) >= 15 ? 1 : 2;
    obj->SetResizeMode(FResizeMode);
}

void TDiagContainer::DiagMouseMove(QObject* Sender, TShiftState, int X, int Y)
{
    auto* obj = qobject_cast<TDiagObject*>(Sender);
    if (!obj) return;
    const QPoint cursor = obj->mapToGlobal(QPoint(X, Y));
    if (FResizeMode == 1 || FResizeMode == 2) {
        MoveDiagObj(obj, cursor);
        return;
    }
    // Only a hint while no drag runs: it uses the same Shift test and 15 pixel limit as the press,
    // so the cursor shows what a press would start.
    const bool resizeZone = ShiftHeld() && CornerDistance(obj, cursor) < 15;
    obj->setCursor(resizeZone ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
}

void TDiagContainer::MoveDiagObj(TDiagObject* Element, const QPoint& Cursor)
{
    if (FResizeMode <= 0) return;
    // The cursor is set on the first move rather than at the press, and only once per drag, to
    // match the single restore in DropCursor.
    if (!FCursorSet) {
        QGuiApplication::setOverrideCursor(FResizeMode == 1 ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
        FCursorSet = true;
    }
    const QPoint now = Cursor;
    // Both points are on the screen, because the element moves under the pointer and a point
    // measured within it would shift along.
    const QPoint d = now - FOldPos;
    // Moving keeps the size, resizing keeps the top left corner. Neither side goes below 50: a
    // width of 60 with a step of -20 becomes 50, not 40.
    if (FResizeMode == 1)
        Element->SetBounds(Element->Left() + d.x(), Element->Top() + d.y(), Element->Width(), Element->Height());
    else
        Element->SetBounds(Element->Left(), Element->Top(), std::max(50, Element->Width() + d.x()),
                           std::max(50, Element->Height() + d.y()));
    // The bounds already contain this step, so the next one must be measured from here or it would
    // be added twice.
    FOldPos = now;
}

void TDiagContainer::DiagMouseUp(QObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    auto* obj = qobject_cast<TDiagObject*>(Sender);
    if (!obj) return;
    // The release ends the drag and does not count as a click. The mode returns to 0 before the
    // repaint, as PaintEvent draws no lines otherwise, and the path update makes up for the
    // re-routing skipped on the way.
    if (FResizeMode >= 1) {
        DropCursor();
        FResizeMode = 0;
        obj->SetDisableFullPaint(false);
        obj->SetResizeMode(0);
        if (FConList) FConList->UpdatePath(obj);
        InvalidateParent();
        return;
    }
    if (!FObjList || FObjList->IndexOf(obj) < 0) return;
    FSelObj = obj;
    const bool wasSelected = obj->Selected();
    // The event's point is within the element; adding the element's location gives the parent
    // coordinates that the popup needs.
    const QPoint p = QPoint(X, Y) + obj->Location();
    const int m = obj->SelectNearestMarker(p, false, 8.0);
    if (Button == mbLeft) {
        // Picking a marker takes two clicks: the first selects the element, the next one on a
        // marker chooses it. A click on a selected element away from its markers deselects it.
        if (wasSelected && m != 0) {
            obj->SetSelMarkerIndex(m);
            return;
        }
        obj->SetSelected(!wasSelected);
        if (obj->Selected()) FObjList->DeselectAll(obj);
    } else if (Button == mbRight) {
        // The connection menu opens only over a marker of an element that was already selected; a
        // right click leaves the selected state as it is.
        PopupAt(wasSelected && m != 0 ? FpmConnections.data() : FpmObjects.data(), p);
    }
}

void TDiagContainer::ParentMouseUp(QObject*, TMouseButton Button, TShiftState, int X, int Y)
{
    if (!FCanvas) return;
    // Kept for CreateObjectAtMousePos, which may run later from the popup menu.
    FClickPoint = QPoint(X, Y);
    // Must come before the menu is chosen, since FSelInfo decides which of the two opens.
    SelectBestSegment(FClickPoint);
    if (Button == mbRight) PopupAt(FSelInfo != 0 ? FpmConnections.data() : FpmObjects.data(), FClickPoint);
}

void TDiagContainer::SelectBestSegment(const QPoint& P)
{
    if (!FConList) return;
    const std::uint32_t r = FConList->FindBestSegment(P, nullptr, true, 0);
    if (r != 0) {
        FConList->SelectSegmentByLongRec(r);
        InvalidateParent();
    }
    // Stored even when it is 0, so a click away from every line leaves the segment commands
    // without a target.
    FSelInfo = r;
}

// --- connection commands ---

bool TDiagContainer::SelMarkerReady() const
{
    // FSelObj also remembers an element that the last click deselected, so the selected state has
    // to be tested as well. Marker index 0 means that no marker is chosen.
    return FSelObj && FSelObj->Selected() && FSelObj->SelMarkerIndex() != 0;
}

TDiagText* TDiagContainer::SelText() const
{
    // Null both when nothing is current and when the current element is not a TDiagText, which
    // ends the text and marker commands quietly.
    return qobject_cast<TDiagText*>(FSelObj.data());
}

void TDiagContainer::AddSegmentToConnection()
{
    if (!FConList) return;
    TSegmentParamRec rec;
    rec.Size = 100;
    rec.Angle = 0;
    // Without a current segment only a new connection can result, and its first segment takes a
    // size but no angle.
    rec.AngleFixed = FSelInfo == 0;
    if (!EditSegmentParams(rec)) return;
    // A chosen marker with no line on it comes first and starts a new connection, even when a
    // segment is current; otherwise the current connection is extended.
    if (SelMarkerReady() && FConList->ConnectIndex(FSelObj.data(), 0) == 0) {
        const int m = FSelObj->SelMarkerIndex();
        // Negative marker numbers are inputs and positive ones outputs, so the sign picks the side
        // to count. Fewer than three markers there give a single connection without asking.
        const int count = int(m < 0 ? FSelObj->Inputs().size() : FSelObj->Outputs().size());
        if (count < 3) {
            AddDiagConnection(rec.Size, true);
            return;
        }
        const int answer = MessageBox(QStringLiteral("Add several connections"), ApplicationTitle(),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer == IDYES)
            AddDiagConnections(rec.Size, true);
        else if (answer == IDNO)
            AddDiagConnection(rec.Size, true);
        return;
    }
    if (FSelInfo == 0) return;
    const int con = int(FSelInfo >> 16);
    // References count from 1, list indexes from 0, and angles go in steps of 45 degrees. From
    // connection 2, segment 3 with an angle of 90, the call gets index 1 and step 2; if it answers
    // 3, the new reference is connection 2, segment 4.
    const int n = FConList->AddSegmentToConnection(con - 1, rec.Size, rec.Angle / 45);
    FSelInfo = MakeSegmentRef(con, n + 1);
    FConList->SelectSegmentByLongRec(FSelInfo);
    InvalidateParent();
}

bool TDiagContainer::AddDiagConnection(int Size, bool Repaint)
{
    if (!FConList || !SelMarkerReady()) return false;
    // Anything but 0 means that the chosen marker already has a line, and it is refused with a
    // message. A missing marker just answers false.
    if (FConList->ConnectIndex(FSelObj.data(), 0) != 0) {
        ErrorMessageDlg(QStringLiteral("Marker is not free"));
        return false;
    }
    const int c = FConList->AddConnection(FSelObj.data(), 0, Size);
    // The list answers an index from 0 while the reference counts from 1; the new connection has
    // one segment, so that is the current one.
    FSelInfo = MakeSegmentRef(c + 1, 1);
    FConList->SelectSegmentByLongRec(FSelInfo);
    if (Repaint) InvalidateParent();
    return true;
}

void TDiagContainer::AddDiagConnections(int Size, bool Repaint)
{
    if (!FConList || !SelMarkerReady()) return;
    const int m = FSelObj->SelMarkerIndex();
    const int s = m < 0 ? -1 : 1;
    const int count = int(m < 0 ? FSelObj->Inputs().size() : FSelObj->Outputs().size());
    // Markers count from 1 on either side. With marker -2 chosen among 5 inputs, the limit can be
    // 2 to 5; a limit of 4 connects -2, -3 and -4.
    const int first = std::abs(m);
    int last = count;
    if (!EditSizeValue(last, first, count, 1, QStringLiteral("Set Max Index"))) return;
    for (int i = first; i <= last; ++i) {
        // Markers that already have a line are passed over without a message, so the command can
        // be repeated to fill the gaps.
        if (FConList->ConnectIndex(FSelObj.data(), i * s) == 0) FConList->AddConnection(FSelObj.data(), i * s, Size);
    }
    if (Repaint) InvalidateParent();
}

void TDiagContainer::EditSegmentOfConnection()
{
    if (!FConList || FSelInfo == 0) return;
    TSegmentParamRec rec;
    // The last argument chooses the direction: true reads the segment's values into rec, false
    // further down writes them back.
    FConList->EditSegmentOfConnection(FSelInfo, rec.Size, rec.Angle, true);
    rec.Angle *= 45;
    rec.AngleFixed = false;
    if (!EditSegmentParams(rec)) return;
    // Whole division drops what is no multiple of 45, so an answer of 100 becomes step 2, which is
    // 90 degrees.
    rec.Angle /= 45;
    FConList->EditSegmentOfConnection(FSelInfo, rec.Size, rec.Angle, false);
    InvalidateParent();
}

void TDiagContainer::DeleteCurSegment()
{
    if (!FConList || FSelInfo == 0) return;
    // FSelInfo is passed by reference, so the list can put another segment or 0 in place of the
    // deleted one.
    FConList->DeleteSegmentByLongRec(FSelInfo);
    InvalidateParent();
}

void TDiagContainer::AlignCurSegment()
{
    if (!FConList || FSelInfo == 0 || !FSelObj) return;
    FConList->AlignSegmentWithDiagObject(FSelInfo, FSelObj.data());
    InvalidateParent();
}

void TDiagContainer::EndDiagConnection()
{
    if (!FConList || FSelInfo == 0 || !SelMarkerReady()) return;
    // The arguments choose the kind of end: an element here, neither element nor reference for a
    // crossing, and a reference alone for a given segment.
    FConList->EndConnectionByLongRec(FSelInfo, FSelObj.data(), nullptr);
    InvalidateParent();
}

void TDiagContainer::EndConnectionWithCross()
{
    if (!FConList || FSelInfo == 0) return;
    FConList->EndConnectionByLongRec(FSelInfo, nullptr, nullptr);
    InvalidateParent();
}

void TDiagContainer::EndConnectionWithSegment()
{
    if (!FConList) return;
    if (FSelInfo == 0) {
        ErrorMessageDlg(QStringLiteral("No any segment selected"));
        return;
    }
    std::uint32_t proposal = 0;
    // The list takes the connection's index from 0. When it finds no segment to propose, the
    // command ends before anything is asked.
    if (FConList->LookForBestSegment(int(FSelInfo >> 16) - 1, proposal) <= 0) return;
    QString text = QStringLiteral("%1,%2").arg(proposal >> 16).arg(proposal & 0xFFFF);
    if (!InputQuery(QStringLiteral("Segment Index"), QStringLiteral("Con,Idx"), text)) return;
    const QPoint answer = uDiagContr_impl::PairFromText(text);
    // The answer "3,2" becomes connection 3 in the high half and segment 2 in the low half. Text
    // that does not convert raises before the connection is changed.
    const std::uint32_t dest = MakeSegmentRef(answer.x(), answer.y());
    FConList->EndConnectionByLongRec(FSelInfo, nullptr, &dest);
    InvalidateParent();
}

void TDiagContainer::ShowSegmentIndex()
{
    if (FSelInfo == 0) {
        ErrorMessageDlg(QStringLiteral("No any segment selected"));
        return;
    }
    InputBox(QStringLiteral("Segment Index"), QStringLiteral("Con,Idx"),
             QStringLiteral("%1,%2").arg(FSelInfo >> 16).arg(FSelInfo & 0xFFFF));
}

void TDiagContainer::ShowSegmentRect()
{
    if (FSelInfo == 0 || !FConList) {
        ErrorMessageDlg(QStringLiteral("No any segment selected"));
        return;
    }
    ShowRectParams(FConList->GetSegmentRect(FSelInfo), QStringLiteral("Segment Rect"));
}

// --- element commands ---

void TDiagContainer::DelSelectedObject()
{
    if (!FSelObj || !FObjList) return;
    FObjList->DeleteObject(FSelObj.data(), true);
    FSelObj = nullptr;
    InvalidateParent();
}

void TDiagContainer::ShiftByDelta()
{
    if (!FSelObj) return;
    QString text = QStringLiteral("0,0");
    if (!InputQuery(QStringLiteral("Shift x,y Values"), QStringLiteral("Values:"), text)) return;
    const QPoint d = uDiagContr_impl::PairFromText(text);
    // The texts move with the element; their positions within it stay.
    const QString positions = FSelObj->TextPosValues();
    // The attached points move by the same delta below; re-routing on the bounds change would move
    // them twice.
    const int mode = std::exchange(FResizeMode, 1);
    FSelObj->ShiftByDelta(d);
    // Restored before the repaint is asked for, because PaintEvent draws no lines while the mode
    // is not 0.
    FResizeMode = mode;
    FSelObj->SetTextPosValues(positions);
    if (FConList) FConList->ShiftByDelta(FSelObj.data(), d);
    InvalidateParent();
}

void TDiagContainer::SetTextValues()
{
    if (!FSelObj) return;
    QString text = FSelObj->TextValues();
    if (!InputQuery(QStringLiteral("Text Titles"), QStringLiteral("Values, delimited by |"), text)) return;
    // Read before the titles change and put back afterwards, so the new titles stand where the old
    // ones stood.
    const QString positions = FSelObj->TextPosValues();
    FSelObj->SetTextValues(text);
    FSelObj->SetTextPosValues(positions);
    InvalidateParent();
}

void TDiagContainer::SetTextPosValues()
{
    if (!FSelObj) return;
    QString text = FSelObj->TextPosValues();
    if (!InputQuery(QStringLiteral("Text Pos Values"), QStringLiteral("Values, delimited by |"), text)) return;
    FSelObj->SetTextPosValues(text);
    InvalidateParent();
}

void TDiagContainer::SetTextHeights()
{
    if (!FSelObj) return;
    QString text = FSelObj->TextHeights();
    if (!InputQuery(QStringLiteral("Text Heights"), QStringLiteral("Values, delimited by |"), text)) return;
    FSelObj->SetTextHeights(text);
    InvalidateParent();
}

void TDiagContainer::AlignTitles()
{
    if (!FSelObj) return;
    FSelObj->UpdateAlignments();
    InvalidateParent();
}

void TDiagContainer::SetHorizMargin()
{
    TDiagText* text = SelText();
    if (!text) return;
    int value = text->DeltaWidth();
    if (!EditSizeValue(value, 4, 30, 1, QStringLiteral("Horiz Margin"))) return;
    text->SetDeltaWidth(value);
    InvalidateParent();
}

void TDiagContainer::SetInputCount()
{
    TDiagText* text = SelText();
    if (!text) return;
    int value = text->InCount();
    if (!EditSizeValue(value, 0, 30, 1, QStringLiteral("Input Count"))) return;
    // The count takes effect before the type is asked for, so cancelling the second dialog keeps
    // the new count and leaves the types unchanged.
    text->SetInCount(value);
    QStringList names;
    for (int i = 0; i < GoodMarkerTypeCount; ++i)
        names << GoodMarkerTypeName(i);
    const int type = SelectItemFromArray(QStringLiteral("Select marker type"), names, 0);
    if (type >= 0) text->AllInputsType(TIOType(type), 0, -1);
    InvalidateParent();
}

void TDiagContainer::SetOutputCount()
{
    TDiagText* text = SelText();
    if (!text) return;
    int value = text->OutCount();
    if (!EditSizeValue(value, 0, 30, 1, QStringLiteral("Output Count"))) return;
    text->SetOutCount(value);
    InvalidateParent();
}

void TDiagContainer::ChangeMarkerSize()
{
    TDiagText* text = SelText();
    if (!text) return;
    const int m = text->SelMarkerIndex();
    if (m == 0) return;
    const QString caption = m < 0 ? QStringLiteral("Input #%1 Size").arg(-m) : QStringLiteral("Output #%1 Size").arg(m);
    int value = text->SelMarkerSize();
    if (!EditSizeValue(value, 4, 30, 1, caption)) return;
    text->SetSelMarkerSize(value);
    InvalidateParent();
}

void TDiagContainer::ChangeMarkerPos()
{
    TDiagText* text = SelText();
    if (!text) return;
    const int m = text->SelMarkerIndex();
    if (m == 0) {
        ErrorMessageDlg(QStringLiteral("There is no markers available"));
        return;
    }
    const int p = text->SelMarkerPos();
    // A negative position is the element's answer for a marker it cannot find, so it is reported
    // instead of offered for editing.
    if (p < 0) {
        ErrorMessageDlg(QStringLiteral("Marker was not found"));
        return;
    }
    const QString caption = m < 0 ? QStringLiteral("Input #%1 Pos").arg(-m) : QStringLiteral("Output #%1 Pos").arg(m);
    int value = p;
    // The limits follow the current position: from 150 the user can go to 50 at the least and 250
    // at the most in one edit.
    if (!EditSizeValue(value, p - 100, p + 100, 1, caption)) return;
    text->SetSelMarkerPos(value);
    InvalidateParent();
}

void TDiagContainer::ChangeMarkerType(QObject* Sender)
{
    TDiagText* text = SelText();
    auto* item = qobject_cast<TComponent*>(Sender);
    if (!text || !item) return;
    const int m = text->SelMarkerIndex();
    const int tag = int(item->Tag());
    // The item's Tag is used directly as the marker type, so it must lie within the known types
    // before the cast.
    if (m == 0 || tag < 0 || tag >= GoodMarkerTypeCount) return;
    // Marker numbers count from 1 with a sign, the type setters from 0. Marker -3 gives index 2,
    // and passing it as both first and last changes that one input.
    const int k = std::abs(m) - 1;
    if (m > 0)
        text->AllOutputsType(TIOType(tag), k, k);
    else
        text->AllInputsType(TIOType(tag), k, k);
    InvalidateParent();
}

} // namespace DiagEdit
