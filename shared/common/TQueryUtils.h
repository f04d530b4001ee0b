#pragma once

#include "TVclUtils.h"

class QObject;
class TQueryList;
class TStrings;
class TWinControl;

// Trees of controls described in query lists ("name:class" items with "path=value" lines and a
// nested "$Children" list), and index trees of nested controls kept in query lists.
class TQueryUtils
{
public:
    TQueryUtils() = delete;

    // The three loaders create each described control and, for a windowed control with a query-list
    // description, its "$Children" one level down, the new control being owner and parent there.
    // LoadPages and LoadPageTree alternate by level; LoadPageTree first hands its owner to ObjProc.
    static void LoadPages(QObject* AOwner, TWinControl* AParent, TQueryList* PageList,
                          const TObjectProc& ObjProc);
    static void LoadPageTree(QObject* AOwner, TWinControl* AParent, TQueryList* TreeList,
                             const TObjectProc& ObjProc);
    static void LoadControlTree(QObject* AOwner, TWinControl* AParent, TQueryList* TreeList,
                                const TObjectProc& ObjProc = nullptr);

    // The child list under Obj's key ("$" + its object handle in 8 hex digits), made when missing.
    static TQueryList* GetChildListByObject(TQueryList* AOwner, QObject* Obj);
    static void FillWithChildren(TControl* AParent, TQueryList* TreeList, const TClassArray& TypeNameArray);
    static void FillWithChildrenEx(TControl* AParent, TQueryList* TreeList, const TClassArray& TypeNameArray,
                                   bool AddParent);
    // One line per leaf: its index path joined with Delimiter ("1-0"), the control as the line's object
    // (nullptr when the control has gone).
    static void FillWithObjects(TQueryList* QList, TStrings* Items, QChar Delimiter);
};
