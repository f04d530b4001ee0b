#include "TQueryUtils.h"

#include "Controls.h"
#include "ObjectHandles.h"
#include "QueryList.h"

namespace {

// The step every loader takes for item i: the control and, when it may hold children, the nested
// description (nullptr when there is none).
TWinControl* BuildItem(QObject* owner, TWinControl* parent, TQueryList* list, int i, TQueryList*& nested)
{
    nested = nullptr;
    TStrings* items = list->GetData(i);
    TControl* control = CreateControlAndLoadProps(owner, parent, list->Get(i), items);
    auto* win = qobject_cast<TWinControl*>(control);
    auto* description = dynamic_cast<TQueryList*>(items);
    if (!win || !description) return nullptr;
    nested = dynamic_cast<TQueryList*>(
        description->FindItemStrings(QStringLiteral("$Children"), false, qlNewQueryList));
    return win;
}

} // namespace

void TQueryUtils::LoadPages(QObject* AOwner, TWinControl* AParent, TQueryList* PageList,
                            const TObjectProc& ObjProc)
{
    if (!PageList) return;
    for (int i = 0; i < PageList->Count(); ++i) {
        TQueryList* nested = nullptr;
        if (TWinControl* win = BuildItem(AOwner, AParent, PageList, i, nested))
            LoadPageTree(win, win, nested, ObjProc);
    }
}

void TQueryUtils::LoadPageTree(QObject* AOwner, TWinControl* AParent, TQueryList* TreeList,
                               const TObjectProc& ObjProc)
{
    if (ObjProc) ObjProc(AOwner);
    if (!TreeList) return;
    for (int i = 0; i < TreeList->Count(); ++i) {
        TQueryList* nested = nullptr;
        if (TWinControl* win = BuildItem(AOwner, AParent, TreeList, i, nested))
            LoadPages(win, win, nested, ObjProc);
    }
}

void TQueryUtils::LoadControlTree(QObject* AOwner, TWinControl* AParent, TQueryList* TreeList,
                                  const TObjectProc& ObjProc)
{
    (void)ObjProc; // not used below the first level, as on the platform
    if (!TreeList) return;
    for (int i = 0; i < TreeList->Count(); ++i) {
        TQueryList* nested = nullptr;
        if (TWinControl* win = BuildItem(AOwner, AParent, TreeList, i, nested))
            LoadPageTree(win, win, nested, nullptr);
    }
}

TQueryList* TQueryUtils::GetChildListByObject(TQueryList* AOwner, QObject* Obj)
{
    return AOwner ? AOwner->FindItemList(ObjectHandleText(Obj), true) : nullptr;
}

void TQueryUtils::FillWithChildren(TControl* AParent, TQueryList* TreeList, const TClassArray& TypeNameArray)
{
    auto* parent = qobject_cast<TWinControl*>(AParent);
    if (!parent || !TreeList) return;
    for (TControl* child : parent->ControlList()) {
        TQueryList* list = TVclUtils::IndexOfType(child, TypeNameArray) >= 0
                               ? GetChildListByObject(TreeList, child)
                               : TreeList;
        FillWithChildren(child, list, TypeNameArray);
    }
}

void TQueryUtils::FillWithChildrenEx(TControl* AParent, TQueryList* TreeList,
                                     const TClassArray& TypeNameArray, bool AddParent)
{
    if (!TreeList) return;
    TreeList->Clear();
    if (AddParent) TreeList = GetChildListByObject(TreeList, AParent);
    FillWithChildren(AParent, TreeList, TypeNameArray);
}

void TQueryUtils::FillWithObjects(TQueryList* QList, TStrings* Items, QChar Delimiter)
{
    if (!QList || !Items) return;
    for (int i = 0; i < QList->Count(); ++i) {
        TStrings* child = QList->GetData(i);
        auto* childList = dynamic_cast<TQueryList*>(child);
        if (child && child->Count() > 0) {
            if (childList) FillWithObjects(childList, Items, Delimiter);
            continue;
        }
        const QString path = QList->IndexPathFromRoot(Delimiter);
        const QString line = path.isEmpty() ? QString::number(i) : path + Delimiter + QString::number(i);
        Items->AddObject(line, ObjectFromHandleText(QList->Get(i)));
    }
}
