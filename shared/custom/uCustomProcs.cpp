/*
 * Gives two kinds of page control one interface and finds, records and reopens pages through
 * nested holders. The searches alternate between a holder's active page and the first holder that
 * is a direct child of that page, until a page contains none. A path is collected from the inner
 * page outwards and replayed from the outermost holder inwards. Controls without pages are
 * answered with nullptr, -1 or an empty path, so the routines can be chained without checks in
 * between.
 */
#include "uCustomProcs.h"

#include "Classes.h"
#include "Exception.h"
#include "TVclUtils.h"

namespace uCustomProcs_impl {

// Failure shows in two ways: an exception, for instance from an index without a page, or a control
// that simply stays where it was. Comparing the index afterwards catches the second, and
// SetLastActivePage relies on the false to skip an entry.
bool ActivateIndex(TPageControl* pages, int index)
{
    try {
        pages->SetActivePage(pages->Pages(index));
        return pages->ActivePageIndex() == index;
    } catch (const std::exception&) {
        return false;
    }
}

TControl* PageAt(TPageControl* pages, int index)
{
    return index >= 0 && index < pages->PageCount() ? pages->Pages(index) : nullptr;
}

IPageHolder* HolderOf(QObject* obj)
{
    return qobject_cast<IPageHolder*>(obj);
}

// A new holder of class T placed in AParent and named, or a new page of class P in the page control.
template <class T, class P>
TControl* CreateHolderOrPage(QObject* AOwner, TWinControl* AParent, const QString& AName, const QString& ACaption)
{
    // The caption decides what is made: empty means a holder, anything else a page.
    if (ACaption.isEmpty()) {
        auto* holder = new T(AOwner);
        holder->SetParent(AParent);
        holder->SetAlign(alClient);
        const QString wanted = AName.isEmpty() ? QString() : QStringLiteral("pgc") + AName;
        // The leading T is dropped from the class name, so TStdPageHolder gives the base
        // StdPageHolder for numbered names.
        const QString base = QString::fromLatin1(T::staticMetaObject.className()).mid(1);
        holder->SetName(TVclUtils::GetUniqueName(AOwner, base, wanted));
        return holder;
    }
    auto* pages = qobject_cast<TPageControl*>(AParent);
    // Checked before the page is created, so a wrong parent leaves no stray page with the owner.
    if (!pages) throw Exception::InvalidCast();
    auto* page = new P(AOwner);
    page->SetPageControl(pages);
    page->SetCaption(ACaption);
    // The prefix goes in front of the whole name: "tabMain" becomes "tstabMain".
    if (!AName.isEmpty()) TrySetName(AOwner, page, QStringLiteral("ts") + AName);
    return page;
}

} // namespace uCustomProcs_impl

// ================================================================ holders

bool TStdPageHolder::SetActiveIndex(int Index)
{
    return uCustomProcs_impl::ActivateIndex(this, Index);
}

TControl* TStdPageHolder::GetPageByIndex(int Index)
{
    return uCustomProcs_impl::PageAt(this, Index);
}

bool TStdPageHolder::GetSetMultiLine(std::int8_t Value)
{
    // A negative value only asks, 0 switches to one row and a positive value to several. The
    // result is the state afterwards.
    if (Value >= 0) SetMultiLine(Value > 0);
    return MultiLine();
}

bool TAdvPageHolder::SetActiveIndex(int Index)
{
    return uCustomProcs_impl::ActivateIndex(this, Index);
}

TControl* TAdvPageHolder::GetPageByIndex(int Index)
{
    return uCustomProcs_impl::PageAt(this, Index);
}

// ================================================================ creating

void RegisterPageHolders()
{
    RegisterClass<TTabSheet>();
    RegisterClass<TAdvTabSheet>();
    RegisterClass<TStdPageHolder>();
    RegisterClass<TAdvPageHolder>();
}

TControl* CreateStdPageHolder(QObject* AOwner, TWinControl* AParent, const QString& AName, const QString& ACaption)
{
    return uCustomProcs_impl::CreateHolderOrPage<TStdPageHolder, TStdPageItem>(AOwner, AParent, AName, ACaption);
}

TControl* CreateAdvPageHolder(QObject* AOwner, TWinControl* AParent, const QString& AName, const QString& ACaption)
{
    return uCustomProcs_impl::CreateHolderOrPage<TAdvPageHolder, TAdvPageItem>(AOwner, AParent, AName, ACaption);
}

void TrySetName(QObject* AOwner, QObject* Comp, const QString& AName)
{
    TComponentBase* comp = AsComponent(Comp);
    // A name already taken is no error: the component just keeps the name it had. Without an owner
    // there is nothing to compare with, and the name is set.
    if (!comp || AName.isEmpty() || (AOwner && FindOwnedComponent(AOwner, AName))) return;
    comp->SetName(AName);
}

// ================================================================ finding pages

TWinControl* GetFirstPageHolder(TWinControl* AParent)
{
    if (!AParent) return nullptr;
    // Only direct children are looked at, so a holder inside a frame or panel on the page is not
    // found.
    for (TControl* child : AParent->ControlList()) {
        auto* win = qobject_cast<TWinControl*>(child);
        if (win && uCustomProcs_impl::HolderOf(win)) return win;
    }
    return nullptr;
}

TControl* GetPageByIndexInHolder(TControl* Holder, int Index)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Holder);
    if (!h) return nullptr;
    return Index < 0 ? h->GetActivePage() : h->GetPageByIndex(Index);
}

int IndexOfPageByIntf(IPageHolder* Holder, TControl* Page)
{
    if (!Holder || !Page) return -1;
    for (int i = 0; i < Holder->GetPageCount(); ++i)
        if (Holder->GetPageByIndex(i) == Page) return i;
    return -1;
}

int IndexOfPageInHolder(TControl* Holder, TControl* Page, bool DoActivate)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Holder);
    const int index = IndexOfPageByIntf(h, Page);
    // The index is returned whether or not the holder accepts the activation.
    if (index >= 0 && DoActivate) h->SetActiveIndex(index);
    return index;
}

TControl* GetCurrentPage(TControl* Holder)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Holder);
    return h ? h->GetActivePage() : nullptr;
}

TControl* GetActivePageHolder(TControl* Holder)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Holder);
    if (!h) return nullptr;
    TControl* inner = nullptr;
    // This and FindActiveHolderByPage call each other, going one active page deeper each time.
    // With an inner holder on the active page of an outer one, the outer call ends up returning
    // the inner holder, provided that its own active page has none.
    if (FindActiveHolderByPage(h->GetActivePage(), inner)) return inner;
    return Holder;
}

bool FindActiveHolderByPage(TControl* Page, TControl*& Holder)
{
    TWinControl* child = GetFirstPageHolder(qobject_cast<TWinControl*>(Page));
    // Holder is left as it was when the page has no holder inside, so the caller must go by the
    // result.
    if (!child) return false;
    Holder = GetActivePageHolder(child);
    return Holder != nullptr;
}

TControl* GetActivePageFast(TWinControl* AParent)
{
    TWinControl* holder = GetFirstPageHolder(AParent);
    return holder ? GetCurrentPage(GetActivePageHolder(holder)) : nullptr;
}

TControl* GetLastActivePage(TWinControl* AParent)
{
    // The -1 asks for the active page. When AParent has no holder, the nullptr passes through all
    // three calls.
    return GetPageByIndexInHolder(GetActivePageHolder(GetFirstPageHolder(AParent)), -1);
}

TControl* GetActivePageSmart(TControl* Control)
{
    // Accepts either a holder or a control that contains one, such as a page or a form.
    if (uCustomProcs_impl::HolderOf(Control)) return GetCurrentPage(GetActivePageHolder(Control));
    return GetLastActivePage(qobject_cast<TWinControl*>(Control));
}

TControl* GetPageByName(TControl* Holder, const QString& Name)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Holder);
    for (int i = 0; h && i < h->GetPageCount(); ++i) {
        TControl* page = h->GetPageByIndex(i);
        if (page && page->Name() == Name) return page;
    }
    return nullptr;
}

bool IsPageActive(TControl* Page)
{
    // Only the page's own holder is asked; a page can be active here while an outer holder shows
    // another one.
    IPageHolder* h = Page ? uCustomProcs_impl::HolderOf(Page->Parent()) : nullptr;
    return h && h->GetActivePage() == Page;
}

// ================================================================ paths of page indexes

TIntegerDynArray GetPageStepDownIntArray(TControl* Page)
{
    TIntegerDynArray path;
    // Only the starting page has to be active; further out, the index of the containing page is
    // recorded without that check.
    if (!IsPageActive(Page)) return path;
    while (Page) {
        IPageHolder* h = uCustomProcs_impl::HolderOf(Page->Parent());
        if (!h) break;
        const int index = IndexOfPageByIntf(h, Page);
        if (index < 0) break;
        path.prepend(index);
        // Page to holder to outer page: this works when the holder lies directly on the page, just
        // as GetFirstPageHolder expects. With another control in between, the walk stops there and
        // the path covers only the inner levels.
        Page = Page->Parent()->Parent(); // the page of the next outer holder
    }
    return path;
}

void SetLastActivePage(TWinControl* AParent, const TIntegerDynArray& Indexes)
{
    TWinControl* holder = uCustomProcs_impl::HolderOf(AParent) ? AParent : GetFirstPageHolder(AParent);
    IPageHolder* h = uCustomProcs_impl::HolderOf(holder);
    if (!h) return;
    for (int index : Indexes) {
        // A refused index does not go down a level: with {5, 1} on a holder of two pages, 5 is
        // skipped and 1 is tried on the same holder.
        if (!h->SetActiveIndex(index)) continue;
        auto* page = qobject_cast<TWinControl*>(h->GetActivePage());
        if (!page) return;
        holder = GetFirstPageHolder(page);
        h = uCustomProcs_impl::HolderOf(holder);
        // The path may be longer than the nesting; the remaining indexes are then ignored.
        if (!h) return;
    }
}

void FillMultiLineArray(TControl* Control, TMultiLineArray& Arr)
{
    IPageHolder* h = uCustomProcs_impl::HolderOf(Control);
    if (!h) return;
    // Holders without IMultiLine, such as TAdvPageHolder, are left out, but their pages are still
    // searched. Arr is not cleared first, and it holds plain pointers to the controls.
    if (auto* multi = qobject_cast<IMultiLine*>(Control)) Arr.append(multi);
    for (int i = 0; i < h->GetPageCount(); ++i) {
        auto* page = qobject_cast<TWinControl*>(h->GetPageByIndex(i));
        if (page && page->ControlCount() == 1) FillMultiLineArray(page->Controls(0), Arr);
    }
}
