#include "TMiscUtils.h"
#include "TVclUtils.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "Menus.h"
#include "TStrings.h"

#include <QMdiArea>

// --- walks ---

bool TVclUtils::EnumNestedChildren(TControl* AParent, const TControlFunc& Func)
{
    if (Func(AParent)) return true;
    if (auto* parent = qobject_cast<TWinControl*>(AParent))
        for (TControl* child : parent->ControlList())
            if (EnumNestedChildren(child, Func)) return true;
    return false;
}

bool TVclUtils::EnumNestedControlsWithFunc(TControl* AParent, const TControlFunc& Func)
{
    return EnumNestedChildren(AParent, Func);
}

bool TVclUtils::EnumNestedMenuItems(TMenuItem* AParent, const std::function<bool(TMenuItem*)>& Func)
{
    if (Func(AParent)) return true;
    for (int i = 0; i < AParent->Count(); ++i)
        if (EnumNestedMenuItems(AParent->Items(i), Func)) return true;
    return false;
}

void TVclUtils::EnumChildren(TWinControl* AParent, const TControlProc& Proc)
{
    for (TControl* child : AParent->ControlList())
        Proc(child);
}

void TVclUtils::EnumChildrenWithLevel(TWinControl* AParent, const TControlProc& Proc, int Level, int MaxLevel)
{
    if (Level >= MaxLevel) return;
    const TControlArray children = GetChildrenArray(AParent);
    for (TControl* child : children)
        Proc(child);
    for (TControl* child : children)
        if (auto* win = qobject_cast<TWinControl*>(child); win && win->ControlCount() > 0)
            EnumChildrenWithLevel(win, Proc, Level + 1, MaxLevel);
}

void TVclUtils::EnumComponents(QObject* AOwner, const TEnumCompsProc& Proc)
{
    const TComponentBase* owner = AsComponent(AOwner);
    if (!owner) return;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        Proc(owner->Components(i));
}

void TVclUtils::EnumComponents(const TComponentArray& AComps, const TEnumCompsProc& Proc)
{
    for (QObject* c : AComps)
        Proc(c);
}

int TVclUtils::GetNestedChildrenCount(TControl* AParent)
{
    int count = 0;
    EnumNestedChildren(AParent, [&](TControl*) {
        ++count;
        return false;
    });
    return count;
}

// --- searches ---

TControl* TVclUtils::GetFirstNestedChild(TControl* AParent, const TControlFunc& Func)
{
    TControl* found = nullptr;
    EnumNestedChildren(AParent, [&](TControl* c) {
        if (!Func(c)) return false;
        found = c;
        return true;
    });
    return found;
}

TControl* TVclUtils::FindControlByClass(TControl* AParent, TClass AClass)
{
    return GetFirstNestedChild(AParent, [&](TControl* c) { return InheritsFrom(c, AClass); });
}

TControl* TVclUtils::FindControlByName(TControl* AParent, const QString& AName)
{
    return GetFirstNestedChild(AParent, [&](TControl* c) { return c->Name() == AName; });
}

TControl* TVclUtils::FirstChildOfClass(TWinControl* AParent, TClass AClass)
{
    if (AParent)
        for (TControl* c : AParent->ControlList())
            if (InheritsFrom(c, AClass)) return c;
    return nullptr;
}

TControl* TVclUtils::FirstChildOfName(TWinControl* AParent, const QString& AName)
{
    if (AParent)
        for (TControl* c : AParent->ControlList())
            if (c->Name().compare(AName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

TControl* TVclUtils::FirstChildOfClassName(TWinControl* AParent, const QString& AClassName)
{
    if (AParent)
        for (TControl* c : AParent->ControlList())
            if (c->ClassName().compare(AClassName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

TControl* TVclUtils::GetFirstChild(TWinControl* AParent, bool CountIsOne)
{
    return AParent ? GetFirstChild(GetChildrenArray(AParent), CountIsOne) : nullptr;
}

TControl* TVclUtils::GetFirstChild(const TControlArray& Children, bool CountIsOne)
{
    if (Children.isEmpty() || (CountIsOne && Children.size() != 1)) return nullptr;
    return Children.first();
}

int TVclUtils::IndexOfClass(const QObject* Obj, const TClassArray& AClasses)
{
    for (int i = 0; i < AClasses.size(); ++i)
        if (InheritsFrom(Obj, AClasses[i])) return i;
    return -1;
}

int TVclUtils::IndexOfType(const QObject* Obj, const TClassArray& AClasses)
{
    return IndexOfClass(Obj, AClasses);
}

TForm* TVclUtils::FindParentForm(TControl* Control)
{
    for (TControl* c = Control; c; c = c->Parent())
        if (auto* form = qobject_cast<TForm*>(c)) return form;
    return nullptr;
}

TForm* TVclUtils::GetOwnerForm(QObject* AOwner)
{
    if (auto* form = qobject_cast<TForm*>(AOwner)) return form;
    if (auto* control = qobject_cast<TControl*>(AOwner)) {
        TForm* top = nullptr;
        for (TControl* c = control; c; c = c->Parent())
            if (auto* form = qobject_cast<TForm*>(c)) top = form;
        return top;
    }
    for (QObject* o = OwnerOf(AOwner); o; o = OwnerOf(o))
        if (auto* form = qobject_cast<TForm*>(o)) return form;
    return nullptr;
}

TWinControl* TVclUtils::FirstParentOfClass(TControl* Control, const TClassArray& AClasses, QObject* AOwner)
{
    if (!Control) return nullptr;
    QObject* owner = AOwner ? AOwner : Control->Owner();
    TControl* c = Control->Parent();
    while (c && c != owner && IndexOfClass(c, AClasses) < 0)
        c = c->Parent();
    if (!c) return nullptr;
    auto* win = qobject_cast<TWinControl*>(c);
    if (!win) throw Exception::InvalidCast();
    return win;
}

QObject* TVclUtils::FindComponentByTag(QObject* AOwner, std::intptr_t ATag)
{
    QObject* found = nullptr;
    EnumComponents(AOwner, [&](QObject* c) {
        if (!found && AsComponent(c)->Tag() == ATag) found = c;
    });
    return found;
}

TForm* TVclUtils::GetFirstMDIChild()
{
    TForm* main = Application()->MainForm();
    return main && main->MDIChildCount() > 0 ? main->MDIChildren(0) : nullptr;
}

// --- collections ---

void TVclUtils::CollectComponents(QObject* AOwner, TStrings* List)
{
    EnumComponents(AOwner, [&](QObject* c) { List->AddObject(c->objectName(), c); });
}

void TVclUtils::CollectCompNames(const TComponentArray& AComps, TStrings* List)
{
    for (QObject* c : AComps)
        List->AddObject(c->objectName(), c);
}

void TVclUtils::CollectCompsToArray(TComponentArray& AList, QObject* AOwner, const TComponentFunc& Func,
                                    bool DoClear)
{
    if (DoClear) AList.clear();
    EnumComponents(AOwner, [&](QObject* c) {
        if (Func(c)) AList << c;
    });
}

void TVclUtils::CollectCompsToArrayByGUID(TComponentArray& AList, QObject* AOwner,
                                          const QList<QByteArray>& IIDs, bool DoClear)
{
    CollectCompsToArray(
        AList, AOwner, [&](QObject* c) { return TMiscUtils::IndexOfSupportedGUID(c, IIDs) >= 0; }, DoClear);
}

void TVclUtils::CollectNestedChildren(TControlArray& AList, TControl* AParent, const TControlFunc& Func,
                                      bool DoClear)
{
    if (DoClear) AList.clear();
    EnumNestedChildren(AParent, [&](TControl* c) {
        if (Func(c)) AList << c;
        return false;
    });
}

void TVclUtils::CollectNestedChildrenByGUID(TControlArray& AList, TControl* AParent, const QByteArray& IID)
{
    CollectNestedChildren(
        AList, AParent, [&](TControl* c) { return TMiscUtils::IndexOfSupportedGUID(c, {IID}) >= 0; }, true);
}

void TVclUtils::CollectChildren(TWinControl* AParent, TControlArray& AList)
{
    AList = GetChildrenArray(AParent);
}

TControlArray TVclUtils::GetChildrenArray(TWinControl* AParent)
{
    TControlArray list;
    if (AParent)
        for (TControl* c : AParent->ControlList())
            list << c;
    return list;
}

void TVclUtils::FreeChildren(TWinControl* AParent)
{
    while (AParent && AParent->ControlCount() > 0)
        delete AParent->Controls(0);
}

// --- page navigation ---

TPageOrCount TVclUtils::StdGetPageOrCountByIndex(TWinControl* AControl, int Index)
{
    if (!AControl) return {};
    auto* pages = qobject_cast<TPageControl*>(AControl);
    switch (Index) {
    case -1:
        return {nullptr, pages ? pages->PageCount() : 0};
    case -2:
        return {pages ? pages->ActivePage() : nullptr, 0};
    case -3:
        return {FindControlByClass(AControl, &TPageControl::staticMetaObject), 0};
    case -4:
        return {nullptr, pages ? std::max(0, pages->ActivePageIndex()) : 0};
    default:
        if (pages && Index >= 0 && Index < pages->PageCount()) return {pages->Pages(Index), 0};
        return {};
    }
}

TPageOrCount TVclUtils::StdGetChildOrCountByIndex(TWinControl* AControl, int Index)
{
    if (!AControl) return {};
    if (Index >= 0) return {Index < AControl->ControlCount() ? AControl->Controls(Index) : nullptr, 0};
    if (Index == -1 || Index == -3) return {nullptr, AControl->ControlCount()};
    return {};
}

int TVclUtils::StdGetPageIndex(TWinControl* APage)
{
    auto* sheet = qobject_cast<TTabSheet*>(APage);
    return sheet ? sheet->PageIndex() : -1;
}

TPageOrCount TVclUtils::StdGetPageIndexOrParent(TControl* AControl, bool GetIndex)
{
    if (!AControl) return {nullptr, -1};
    if (!GetIndex) return {AControl->Parent(), 0};
    auto* sheet = qobject_cast<TTabSheet*>(AControl);
    return {nullptr, sheet ? sheet->PageIndex() : -1};
}

namespace {

TWinControl* AsPager(QObject* obj)
{
    if (!obj) return nullptr;
    auto* win = qobject_cast<TWinControl*>(obj);
    if (!win) throw Exception::InvalidCast();
    return win;
}

} // namespace

TWinControl* TVclUtils::GetLastActivePage(TWinControl* Pager, const TCustomGetPageOrCountFunc& GetPageFunc,
                                          const TObjectProc& PageProc)
{
    if (!Pager) return nullptr;
    const TCustomGetPageOrCountFunc func =
        GetPageFunc ? GetPageFunc : TCustomGetPageOrCountFunc(StdGetPageOrCountByIndex);
    if (!func(Pager, -2).Obj) Pager = AsPager(func(Pager, -3).Obj);
    TWinControl* result = nullptr;
    while (Pager) {
        auto* page = qobject_cast<TWinControl*>(func(Pager, -2).Obj);
        if (!page) break;
        if (PageProc) PageProc(page);
        result = page;
        Pager = AsPager(func(page, -3).Obj);
    }
    return result;
}

TIntegerDynArray TVclUtils::GetActivePageStepDownArray(TWinControl* Pager,
                                                       const TCustomGetPageOrCountFunc& GetPageFunc,
                                                       const TCustomGetPageIndexFunc& IndexFunc)
{
    TIntegerDynArray result;
    const TCustomGetPageIndexFunc index = IndexFunc ? IndexFunc : TCustomGetPageIndexFunc(StdGetPageIndex);
    GetLastActivePage(Pager, GetPageFunc,
                      [&](QObject* page) { result << index(qobject_cast<TWinControl*>(page)); });
    return result;
}

TIntegerDynArray TVclUtils::GetBackStepDownArray(TControl* Control,
                                                 const TCustomGetPageIndexOrParentFunc& IndexFunc)
{
    TIntegerDynArray result;
    const TCustomGetPageIndexOrParentFunc func =
        IndexFunc ? IndexFunc : TCustomGetPageIndexOrParentFunc(StdGetPageIndexOrParent);
    for (TControl* c = Control; c;) {
        const int index = func(c, true).Count;
        if (index != -1) result.prepend(index);
        c = qobject_cast<TControl*>(func(c, false).Obj);
    }
    return result;
}

void TVclUtils::EnumControlPages(TWinControl* AParent, const TCustomGetPageOrCountFunc& GetPageFunc,
                                 const TPageLevelProc& PageProc, bool AddChildrenStr)
{
    TCustomGetPageOrCountFunc func = GetPageFunc;
    if (!func && qobject_cast<TPageControl*>(AParent)) func = StdGetPageOrCountByIndex;
    if (!func || !PageProc) return;
    PageProc(AParent, 0, 0);
    EnumControlPagesEx(AParent, func, PageProc, AddChildrenStr, 0);
}

void TVclUtils::EnumParentChildren(TWinControl* AParent, const TPageLevelProc& PageProc, bool AddChildrenStr)
{
    if (!PageProc) return;
    PageProc(AParent, 0, 0);
    EnumControlPagesEx(AParent, StdGetChildOrCountByIndex, PageProc, AddChildrenStr, 0);
}

void TVclUtils::EnumControlPagesEx(TWinControl* AParent, const TCustomGetPageOrCountFunc& GetPageFunc,
                                   const TPageLevelProc& PageProc, bool AddChildrenStr, int Level)
{
    if (!AParent) return;
    int n = GetPageFunc(AParent, -1).Count;
    if (n == 0) {
        auto* pager = qobject_cast<TWinControl*>(GetPageFunc(AParent, -3).Obj);
        if (!pager) return;
        if (AddChildrenStr) PageProc(nullptr, -1, ++Level);
        PageProc(pager, 0, ++Level);
        AParent = pager;
        n = GetPageFunc(pager, -1).Count;
    }
    if (n <= 0) return;
    int pageLevel = Level + 1;
    if (AddChildrenStr) {
        PageProc(nullptr, -1, Level + 1);
        pageLevel = Level + 2;
    }
    for (int i = 0; i < n; ++i) {
        QObject* page = GetPageFunc(AParent, i).Obj;
        PageProc(page, i, pageLevel);
        if (auto* win = qobject_cast<TWinControl*>(page))
            EnumControlPagesEx(win, GetPageFunc, PageProc, AddChildrenStr, pageLevel);
    }
}
