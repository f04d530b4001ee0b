#pragma once

// Layout of register page controls inside the page containers: placing them in a row or a column,
// fitting the container to them, creating them from selection records and passing tokens down.
// A child here is always a direct child control that is a register page control (IHashControl);
// plain controls of a container are never enumerated, moved, resized or freed.

#include "VclTypes.h"
#include "uDesignTypes.h"
#include "uRegCtlTypes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>

class TControl;
class TWinControl;

struct TSpaceInfo
{
    QPoint FStartPoint;
    QPoint FSpacing;
    TOrientation FOrientation = orVertical;
    TAlign FChildAlign = alRight;

    static TSpaceInfo Create(const QPoint& StartPoint, const QPoint& Spacing, TOrientation Orientation,
                             TAlign ChildAlign);
    QPoint GetStartLocation(TWinControl* Parent) const;
    QPoint GetNextLocation(TControl* Child) const;
    void AdjustLocationEx(TWinControl* Parent, TControl* Child, const QPoint& Location,
                          const QPoint* Delta = nullptr) const;
};

// Options of fitting a container (SetClientSize, GetClientSize, ResizeGroupEx).
enum : int
{
    csoSetWidth = 1,
    csoSetHeight = 2,
    csoGrowWidth = 4,
    csoGrowHeight = 8,
    csoNoShiftX = 16,
    csoNoShiftY = 32
};

int GetChildrenCount(TWinControl* Ctl);
void EnumChildren(TWinControl* Ctl, const std::function<void(TControl*)>& Proc);
QList<TControl*> GetChildrenArray(TWinControl* Ctl);
QList<TControl*> CollectChildrenWithFunc(TWinControl* Ctl, const std::function<bool(TControl*)>& Func);
QList<TControl*> CollectNestedChildren(TWinControl* Ctl, bool IncludeSelf);
QRect MaxBoundsRectForChildren(TWinControl* Ctl);
void SortChildren(QList<TControl*>& List, const TSpaceInfo& Info);
void RenumberChildrenEx(TWinControl* Ctl, const TSpaceInfo& Info);
void AdjustChildrenEx(TWinControl* Ctl, const TSpaceInfo& Info);
void MoveChildren(TWinControl* Ctl, const QPoint& Delta, const TContainerChildEvent& ChildEvent);
void RemoveChildrenEx(TWinControl* Ctl, const TContainerChildEvent& ChildEvent);
void UpdateChildrenEx(TWinControl* Ctl, const TContainerChildEvent& ChildEvent);
bool GetClientSize(TWinControl* Ctl, QSize& ClientSize, QRect& Bounds, const TSpaceInfo& Info,
                   const TContainerChildEvent& ChildEvent, int Options);
void SetClientSize(TWinControl* Ctl, const QSize& ClientSize, int Options);
bool AdjustClientSize(TWinControl* Ctl, const TSpaceInfo& Info, const TContainerChildEvent& ChildEvent,
                      int Options);
void ResizeGroupEx(TWinControl* Ctl, const TSpaceInfo& Info, const TContainerChildEvent& ChildEvent,
                   int Options, bool NeedResize);
void ResizeChildrenEx(TWinControl* Ctl, const std::function<bool(QPoint&)>& Func, bool MinAsDefault);
// The containers' ResizeChildren: the size the function answers (when valid) replaces the children's
// common size; without a function the children take their common minimum or maximum size.
void ResizeChildrenBySizeFunc(TWinControl* Ctl, const TGetSizeFunc& Func, bool MinAsDefault);
void AcceptTokenStr(TWinControl* Ctl, const QString& TokenStr);
// Answers how many records gave no control.
int AcceptSelectionGroupEx(TWinControl* Ctl, const TSelectionRecArray& Group, const TSpaceInfo& Info,
                           const TContainerChildEvent& ChildEvent, TCreateRegControlFunc CreateFunc);
bool DetectNearGroups(TWinControl* Ctl, int MaxDist, int Tolerance, int& NextStart, TOrientation Orientation,
                      bool UseEmpty, bool AccountForSize, QList<TControl*>& List);
bool AlignNearGroups(int Distance, TOrientation Orientation, bool AccountForSize,
                     const QList<TControl*>& List);

bool EnumNestedChildren(TControl* Control, const std::function<bool(TControl*)>& Func);
void EnumNestedChildrenWithLevel(TWinControl* Parent, const std::function<void(TControl*, int)>& Proc,
                                 int Level);
// The run of neighbouring controls after NextStart; NextStart becomes its largest end, -1 without a run.
QList<TControl*> PickMatchingControls(const QList<TControl*>& Controls, int Tolerance, int& NextStart,
                                      TOrientation SortOrient, bool AccountForSize);
QString OSVersionStr();
