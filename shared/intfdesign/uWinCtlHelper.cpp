#include "uWinCtlHelper.h"

#include "Controls.h"
#include "uLibTypes.h"
#include "uRegCommon.h"

#include <QSysInfo>
#include <algorithm>
#include <cstdlib>

namespace uWinCtlHelper_impl {

bool IsRegChild(const TControl* c)
{
    return c && qobject_cast<IHashControl*>(const_cast<TControl*>(c));
}

int StartOf(const TControl* c, TOrientation o)
{
    return o == orHorizontal ? c->Left() : c->Top();
}

int EndOf(const TControl* c, TOrientation o)
{
    return o == orHorizontal ? c->Left() + c->Width() : c->Top() + c->Height();
}

// VCL rectangles end after their last pixel; QRect's right()/bottom() are the last pixel.
int RightOf(const QRect& r)
{
    return r.x() + r.width();
}

int BottomOf(const QRect& r)
{
    return r.y() + r.height();
}

TControl* CreateChild(TWinControl* ctl, const TSelectionRec& rec, bool skipBin, TCreateRegControlFunc func,
                      const TContainerChildEvent& childEvent, const TSpaceInfo& info, QPoint& location)
{
    TControl* child = func(OwnerOf(ctl), ctl, rec.ItemType, skipBin);
    if (!child) return nullptr;
    if (auto* acc = qobject_cast<IAcceptSelectionRec*>(child)) acc->AcceptSelectionRec(rec);
    if (childEvent) childEvent(child, 1);
    info.AdjustLocationEx(ctl, child, location);
    location = info.GetNextLocation(child);
    return child;
}

} // namespace uWinCtlHelper_impl

// --- TSpaceInfo ---

TSpaceInfo TSpaceInfo::Create(const QPoint& StartPoint, const QPoint& Spacing, TOrientation Orientation,
                              TAlign ChildAlign)
{
    TSpaceInfo res;
    res.FStartPoint = StartPoint;
    res.FSpacing = Spacing;
    res.FOrientation = Orientation;
    res.FChildAlign = ChildAlign;
    return res;
}

QPoint TSpaceInfo::GetStartLocation(TWinControl* Parent) const
{
    using namespace uWinCtlHelper_impl;
    if (!Parent || Parent->ControlCount() == 0) return FStartPoint;
    const QRect r = MaxBoundsRectForChildren(Parent);
    if (FOrientation == orHorizontal) return {RightOf(r) + FSpacing.x(), r.y()};
    return {r.x(), BottomOf(r) + FSpacing.y()};
}

QPoint TSpaceInfo::GetNextLocation(TControl* Child) const
{
    if (FOrientation == orHorizontal) return {Child->Left() + Child->Width() + FSpacing.x(), Child->Top()};
    return {Child->Left(), Child->Top() + Child->Height() + FSpacing.y()};
}

void TSpaceInfo::AdjustLocationEx(TWinControl* Parent, TControl* Child, const QPoint& Location,
                                  const QPoint* Delta) const
{
    if (!Child) return;
    int left = Child->Left(), top = Child->Top();
    if (FChildAlign == alLeft) {
        // A coordinate within the margin keeps the child where it is.
        if (Location.x() > FSpacing.x()) left = Location.x();
        if (Location.y() > FSpacing.y()) top = Location.y();
    } else if (FChildAlign == alRight && Parent) {
        top = Location.y();
        left = Parent->Width() - FSpacing.x() - Child->Width();
        if (Delta && Delta->x() > 0) left -= Delta->x();
    } else {
        return;
    }
    Child->SetBounds(left, top, Child->Width(), Child->Height());
}

// --- children ---

int GetChildrenCount(TWinControl* Ctl)
{
    return int(GetChildrenArray(Ctl).size());
}

void EnumChildren(TWinControl* Ctl, const std::function<void(TControl*)>& Proc)
{
    for (TControl* c : GetChildrenArray(Ctl))
        Proc(c);
}

QList<TControl*> GetChildrenArray(TWinControl* Ctl)
{
    return CollectChildrenWithFunc(Ctl, nullptr);
}

QList<TControl*> CollectChildrenWithFunc(TWinControl* Ctl, const std::function<bool(TControl*)>& Func)
{
    QList<TControl*> res;
    if (!Ctl) return res;
    for (TControl* c : Ctl->ControlList())
        if (uWinCtlHelper_impl::IsRegChild(c) && (!Func || Func(c))) res.append(c);
    return res;
}

QList<TControl*> CollectNestedChildren(TWinControl* Ctl, bool IncludeSelf)
{
    QList<TControl*> res;
    if (!Ctl) return res;
    if (IncludeSelf) res.append(Ctl);
    EnumNestedChildren(Ctl, [&](TControl* c) {
        if (c != Ctl && uWinCtlHelper_impl::IsRegChild(c)) res.append(c);
        return false;
    });
    return res;
}

QRect MaxBoundsRectForChildren(TWinControl* Ctl)
{
    QRect r;
    bool first = true;
    for (TControl* c : GetChildrenArray(Ctl)) {
        const QRect b = MaxBoundsRect(c);
        r = first ? b : r.united(b);
        first = false;
    }
    return first ? QRect(0, 0, 0, 0) : r;
}

void SortChildren(QList<TControl*>& List, const TSpaceInfo& Info)
{
    SortListOfControls(List, Info.FOrientation, true);
}

void RenumberChildrenEx(TWinControl* Ctl, const TSpaceInfo& Info)
{
    QList<TControl*> list = GetChildrenArray(Ctl);
    const qsizetype n = list.size();
    SortChildren(list, Info);
    if (list.size() != n) return;
    for (TControl* c : list)
        c->BringToFront();
}

void AdjustChildrenEx(TWinControl* Ctl, const TSpaceInfo& Info)
{
    QList<TControl*> list = GetChildrenArray(Ctl);
    SortChildren(list, Info);
    int coord = GetCoordValue(Info.FStartPoint, Info.FOrientation);
    const int spacing = GetCoordValue(Info.FSpacing, Info.FOrientation);
    for (TControl* c : list) {
        QPoint p(0, 0);
        SetCoordValue(p, coord, Info.FOrientation);
        Info.AdjustLocationEx(Ctl, c, p);
        coord += GetSortValue(c, Info.FOrientation, false) + spacing;
    }
}

void MoveChildren(TWinControl* Ctl, const QPoint& Delta, const TContainerChildEvent& ChildEvent)
{
    for (TControl* c : GetChildrenArray(Ctl)) {
        c->SetBounds(c->Left() + Delta.x(), c->Top() + Delta.y(), c->Width(), c->Height());
        if (ChildEvent) ChildEvent(c, 0);
    }
}

void RemoveChildrenEx(TWinControl* Ctl, const TContainerChildEvent& ChildEvent)
{
    for (TControl* c : GetChildrenArray(Ctl)) {
        if (ChildEvent) ChildEvent(c, -1);
        delete c;
    }
}

void UpdateChildrenEx(TWinControl* Ctl, const TContainerChildEvent& ChildEvent)
{
    if (!ChildEvent) return;
    for (TControl* c : GetChildrenArray(Ctl))
        ChildEvent(c, 1);
}

// --- fitting ---

bool GetClientSize(TWinControl* Ctl, QSize& ClientSize, QRect& Bounds, const TSpaceInfo& Info,
                   const TContainerChildEvent& ChildEvent, int Options)
{
    ClientSize = QSize(Ctl->ClientWidth(), Ctl->ClientHeight());
    if (Ctl->ControlCount() == 0) return false;
    Bounds = MaxBoundsRectForChildren(Ctl);
    QPoint d = Bounds.topLeft() - Info.FStartPoint;
    if (d.x() < 0 || (Options & csoNoShiftX)) d.setX(0);
    if (d.y() < 0 || (Options & csoNoShiftY)) d.setY(0);
    if (d.x() > 0 || d.y() > 0) {
        MoveChildren(Ctl, -d, ChildEvent);
        Bounds = MaxBoundsRectForChildren(Ctl);
    }
    ClientSize = QSize(Bounds.width() + Info.FSpacing.x() + Info.FStartPoint.x(),
                       Bounds.height() + Info.FSpacing.y() + Info.FStartPoint.y());
    return true;
}

void SetClientSize(TWinControl* Ctl, const QSize& ClientSize, int Options)
{
    if ((Options & csoSetWidth) && (!(Options & csoGrowWidth) || ClientSize.width() > Ctl->ClientWidth()))
        Ctl->SetClientWidth(ClientSize.width());
    if ((Options & csoSetHeight) && (!(Options & csoGrowHeight) || ClientSize.height() > Ctl->ClientHeight()))
        Ctl->SetClientHeight(ClientSize.height());
}

bool AdjustClientSize(TWinControl* Ctl, const TSpaceInfo& Info, const TContainerChildEvent& ChildEvent,
                      int Options)
{
    QSize size;
    QRect bounds;
    if (!GetClientSize(Ctl, size, bounds, Info, ChildEvent, Options)) return false;
    SetClientSize(Ctl, size, Options);
    const QRect now = MaxBoundsRectForChildren(Ctl);
    return now.x() < Info.FStartPoint.x() || now.y() < Info.FStartPoint.y();
}

void ResizeGroupEx(TWinControl* Ctl, const TSpaceInfo& Info, const TContainerChildEvent& ChildEvent,
                   int Options, bool NeedResize)
{
    if (!AdjustClientSize(Ctl, Info, ChildEvent, Options)) return;
    AdjustChildrenEx(Ctl, Info);
    if (NeedResize) AdjustClientSize(Ctl, Info, ChildEvent, Options);
}

void ResizeChildrenEx(TWinControl* Ctl, const std::function<bool(QPoint&)>& Func, bool MinAsDefault)
{
    const QList<TControl*> list = GetChildrenArray(Ctl);
    if (list.isEmpty()) return;
    QPoint size = GetMinMaxControlSize(list, MinAsDefault);
    if (!Func || Func(size)) SetSameControlSize(size, list);
}

void ResizeChildrenBySizeFunc(TWinControl* Ctl, const TGetSizeFunc& Func, bool MinAsDefault)
{
    if (!Func) {
        ResizeChildrenEx(Ctl, nullptr, MinAsDefault);
        return;
    }
    ResizeChildrenEx(
        Ctl,
        [&Func](QPoint& size) {
            const QSize s = Func(nullptr);
            if (s.isValid()) size = QPoint(s.width(), s.height());
            return true;
        },
        MinAsDefault);
}

void AcceptTokenStr(TWinControl* Ctl, const QString& TokenStr)
{
    for (TControl* c : GetChildrenArray(Ctl))
        if (auto* t = qobject_cast<ITokenAcceptable*>(c)) t->AcceptTokens(TokenStr);
}

// --- children from selections ---

int AcceptSelectionGroupEx(TWinControl* Ctl, const TSelectionRecArray& Group, const TSpaceInfo& Info,
                           const TContainerChildEvent& ChildEvent, TCreateRegControlFunc CreateFunc)
{
    using namespace uWinCtlHelper_impl;
    if (Group.isEmpty()) return 0;
    if (!CreateFunc || !Ctl) return int(Group.size());
    QPoint location = Info.GetStartLocation(Ctl);
    int refused = 0;
    const TSelectionRec& first = Group.first();
    const bool bitKind = first.ItemType == TypeIdentNames[tiBin] || first.ItemType == TypeIdentNames[tiImage];
    if (Group.size() == 1 && bitKind) {
        // One list over each bit of the record.
        for (int i = 0; i < first.Choices.size(); ++i) {
            TSelectionRec listRec;
            if (!first.ConvertBitTypeToList(i, listRec, true)) {
                TSelectionRec single = first;
                single.Choices = {first.Choices[i]};
                if (!single.ConvertBitTypeToList(0, listRec, true)) break;
            }
            if (!CreateChild(Ctl, listRec, false, CreateFunc, ChildEvent, Info, location)) ++refused;
        }
        return refused;
    }
    if (Group.size() == 1 && first.Countable && first.ItemType == TypeIdentNames[tiStr]) {
        for (const QString& choice : first.Choices) {
            TSelectionRec single = first;
            single.Choices = {choice};
            single.SetCountableTokenValue(-1);
            if (!CreateChild(Ctl, single, false, CreateFunc, ChildEvent, Info, location)) ++refused;
        }
        return refused;
    }
    for (const TSelectionRec& rec : Group)
        if (!CreateChild(Ctl, rec, true, CreateFunc, ChildEvent, Info, location)) ++refused;
    return refused;
}

// --- neighbouring groups ---

QList<TControl*> PickMatchingControls(const QList<TControl*>& Controls, int Tolerance, int& NextStart,
                                      TOrientation SortOrient, bool AccountForSize)
{
    using namespace uWinCtlHelper_impl;
    QList<TControl*> run;
    TControl* prev = nullptr;
    for (TControl* c : Controls) {
        if (StartOf(c, SortOrient) <= NextStart) continue;
        if (prev) {
            const bool match =
                std::abs(StartOf(c, SortOrient) - StartOf(prev, SortOrient)) < Tolerance &&
                (!AccountForSize || std::abs(EndOf(c, SortOrient) - EndOf(prev, SortOrient)) < Tolerance);
            if (match) {
                if (run.isEmpty()) run.append(prev);
                run.append(c);
            } else if (!run.isEmpty()) {
                break;
            }
        }
        prev = c;
    }
    if (run.isEmpty()) {
        NextStart = -1;
        return run;
    }
    NextStart = EndOf(run.first(), SortOrient);
    for (TControl* c : run)
        NextStart = std::max(NextStart, EndOf(c, SortOrient));
    return run;
}

bool DetectNearGroups(TWinControl* Ctl, int MaxDist, int Tolerance, int& NextStart, TOrientation Orientation,
                      bool UseEmpty, bool AccountForSize, QList<TControl*>& List)
{
    (void)MaxDist;
    List.clear();
    QList<TControl*> candidates;
    for (TControl* c : Ctl->ControlList()) {
        auto* w = qobject_cast<TWinControl*>(c);
        if (w && (UseEmpty || w->ControlCount() > 0)) candidates.append(c);
    }
    if (candidates.size() < 2) return false;
    const TOrientation across = Orientation == orHorizontal ? orVertical : orHorizontal;
    SortListOfControls(candidates, across, true);
    int start = NextStart;
    QList<TControl*> run = PickMatchingControls(candidates, Tolerance, start, across, false);
    if (run.size() > 1) {
        SortListOfControls(run, Orientation, true);
        if (AccountForSize) {
            int inner = -1;
            run = PickMatchingControls(run, Tolerance, inner, Orientation, true);
        }
    }
    if (run.size() < 2) return false;
    NextStart = start;
    List = run;
    return true;
}

bool AlignNearGroups(int Distance, TOrientation Orientation, bool AccountForSize,
                     const QList<TControl*>& List)
{
    QList<QRect> rects;
    ExportControlBounds(List, rects);
    for (qsizetype i = 1; i < rects.size(); ++i) {
        const QRect& prev = rects[i - 1];
        QRect r = rects[i];
        if (Orientation == orHorizontal) {
            r.moveTo(prev.x() + prev.width() + Distance, rects[0].y());
            if (AccountForSize) r.setHeight(rects[0].height());
        } else {
            r.moveTo(rects[0].x(), prev.y() + prev.height() + Distance);
            if (AccountForSize) r.setWidth(rects[0].width());
        }
        rects[i] = r;
    }
    return ImportControlBounds(rects, List);
}

// --- nested enumeration ---

bool EnumNestedChildren(TControl* Control, const std::function<bool(TControl*)>& Func)
{
    if (!Control) return false;
    if (Func(Control)) return true;
    if (auto* w = qobject_cast<TWinControl*>(Control))
        for (TControl* c : w->ControlList())
            if (EnumNestedChildren(c, Func)) return true;
    return false;
}

void EnumNestedChildrenWithLevel(TWinControl* Parent, const std::function<void(TControl*, int)>& Proc,
                                 int Level)
{
    if (!Parent) return;
    for (TControl* c : Parent->ControlList()) {
        Proc(c, Level);
        auto* w = qobject_cast<TWinControl*>(c);
        if (w && w->ControlCount() > 0) EnumNestedChildrenWithLevel(w, Proc, Level + 1);
    }
}

QString OSVersionStr()
{
    return QSysInfo::prettyProductName();
}
