/*
 * Runs a tab control whose tabs carry a template and token values and can hold an embedded page.
 * AcceptIniParams builds the tabs from a description. A user's change passes OnChanging and then
 * TabChanged, while OnChangeEvent asks the page owner itself; both lead to ShowAfterChange, which
 * updates the page linked to a list on the active tab or shows the embedded page. A nested pager
 * joins its outer pager in ResetState. Child pagers and lists are held by weak pointers, so they
 * may be freed at any time. The functions at the end create pagers and tabs for a designer.
 */
#include "uRegPager.h"

#include "Classes.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBaseTypes.h"
#include "uCustomProcs.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <cstdint>
#include <cstdlib>

namespace uRegPager_impl {

int ParamIndex(void* Params)
{
    // The number travels in the pointer value itself; the pointer is not followed.
    return int(reinterpret_cast<std::intptr_t>(Params));
}

// The first name "<Prefix><n>" that Owner does not hold, counting from Start.
QString FreeName(QObject* Owner, const QString& Prefix, int Start)
{
    // If Owner holds "RegTab1" and "RegTab2" and Start is 1, the third probe answers "RegTab3".
    for (int n = Start;; ++n) {
        const QString name = Prefix + QString::number(n);
        if (!FindOwnedComponent(Owner, name)) return name;
    }
}

// Appends Control unless present; drops references to controls freed meanwhile.
void AddOrRemove(QList<QPointer<TControl>>& List, TControl* Control, int Option)
{
    List.removeAll(nullptr);
    // Option 0 takes Control out and 1 puts it in; another value just sheds the freed entries.
    if (Option == 0)
        List.removeAll(Control);
    else if (Option == 1 && Control && !List.contains(Control))
        List.append(Control);
}

} // namespace uRegPager_impl

// --- TRegTab ---

TRegTab::TRegTab(QObject* AOwner) : TRegSheet<TTabSheet>(AOwner, 10) {}

bool TRegTab::AcceptIniList(TRegIniList& RegList)
{
    try {
        fTemplateRec.Template = RegList.ItemPath();
        fTemplateRec.TokenSizeStr = RegList.TokenSizes();
        // PageIndex() goes into the token values, so the tab must already sit on its pager;
        // AddTabPages therefore adds the tab before calling this.
        fTemplateRec.TokenValueStr = GetLocalTokenValue(RegList.TokenValues(), PageIndex());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TRegTab::SetActive()
{
    // A tab lying in another kind of page control is left alone.
    if (auto* pager = qobject_cast<TRegPager*>(PageControl())) pager->SetCurIndex(PageIndex());
}

TWinControl* TRegTab::GetPageParent()
{
    return PageControl();
}

// --- TRegPager ---

TRegPager::TRegPager(QObject* AOwner) : TPageControl(AOwner)
{
    fLinkID = NewLinkID();
    // The page control asks before a user's change and shows the previous tab again on a refusal.
    OnChanging = [this](QObject*, bool& Allow) {
        // The handler is looked up at each change, so one set after construction counts too;
        // without one, Allow stays as the page control passed it.
        if (fOnPageChanging) fOnPageChanging(this, Allow);
    };
    SetOnChange(TNotifyEvent(this, &TRegPager::TabChanged));
}

TRegPager::~TRegPager()
{
    // Nested pagers forget their parent page before this one goes; NeedShowEmbedded then treats
    // them as outermost.
    UpdateChildPagers(0);
    fChildPagers.clear();
    fChildListers.clear();
}

int TRegPager::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

int TRegPager::ChildPagerCount() const
{
    int n = 0;
    // A freed child leaves a null entry until the next AddOrRemove, so the list's size could be
    // too high.
    for (const QPointer<TControl>& c : fChildPagers)
        if (c) ++n;
    return n;
}

int TRegPager::ChildListerCount() const
{
    int n = 0;
    for (const QPointer<TControl>& c : fChildListers)
        if (c) ++n;
    return n;
}

// --- tabs ---

bool TRegPager::SetActiveIndex(int Index)
{
    // Unlike SetCurIndex, this tells the caller when an index is refused.
    if (Index < 0 || Index >= PageCount()) return false;
    SetActivePageIndex(Index);
    return true;
}

TControl* TRegPager::GetPageByIndex(int Index)
{
    return Index >= 0 && Index < PageCount() ? Pages(Index) : nullptr;
}

void TRegPager::SetCurIndex(int Value)
{
    if (Value < PageCount()) SetActivePageIndex(Value);
}

QVariant TRegPager::GetData(int Index)
{
    TControl* tab = GetPageByIndex(Index);
    return tab ? QVariant::fromValue<QObject*>(tab) : QVariant();
}

TRegTab* TRegPager::AddRegTab(const QString& Caption)
{
    // The tab is owned by the pager's owner, not by the pager, and its name is made for that
    // owner.
    QObject* owner = Owner();
    auto* tab = new TRegTab(owner);
    tab->SetCaption(Caption);
    tab->SetName(NewCompName(owner, QStringLiteral("TRegTab")));
    tab->SetPageControl(this);
    return tab;
}

bool TRegPager::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    if (!ReadDescription(ini, Params, tiStructur, fErrorMessage)) return false;
    // Nothing is cleared first: the new tabs join those already there, and the first tab of all
    // becomes active.
    if (!AddTabPages(ini)) return false;
    SetActivePageIndex(0);
    return true;
}

bool TRegPager::AddTabPages(TRegIniList& RegList)
{
    TStringList captions;
    if (RegList.ExportCaptions(&captions, false, false, false) == 0) return false;
    for (int i = 0; i < captions.Count(); ++i)
        AddRegTab(captions[i])->AcceptIniList(RegList);
    return true;
}

bool TRegPager::AcceptCountableRec(const TSelectionRec& Selection)
{
    // The result is set inside the callback, so it stays false when no list is handed over.
    bool res = false;
    ::AcceptSelectionList(Selection, [&](TStrings* List) { res = SetOutlook(List); });
    return res;
}

void TRegPager::AcceptList(TStrings* List)
{
    if (!List) return;
    // An empty pager gets a tab for each string. With equal counts the tabs are just given new
    // captions, so what lies on them survives. Any other count changes nothing: 3 tabs and 4
    // strings leave the 3 captions as they are.
    if (PageCount() == 0) {
        for (int i = 0; i < List->Count(); ++i)
            AddRegTab(List->Strings(i));
    } else if (PageCount() == List->Count()) {
        for (int i = 0; i < List->Count(); ++i)
            Pages(i)->SetCaption(List->Strings(i));
    }
}

void TRegPager::OutputList(TStrings* List)
{
    if (!List) return;
    List->BeginUpdate();
    List->Clear();
    for (int i = 0; i < PageCount(); ++i)
        List->AddObject(Pages(i)->Caption(), static_cast<QObject*>(Pages(i)));
    List->EndUpdate();
}

void TRegPager::DeleteItem(int Index)
{
    // An index out of range yields null, and deleting null does nothing.
    delete GetPageByIndex(Index);
}

void TRegPager::ClearList()
{
    // The loop ends because a deleted tab leaves the page control, which lowers PageCount() and
    // makes the next tab number 0.
    while (PageCount() > 0)
        delete Pages(0);
}

void TRegPager::MoveTab(int From, int To)
{
    // This check also covers the ends: moving the first tab up asks for -1, moving the last one
    // down asks for PageCount(), and both are ignored.
    if (From < 0 || From >= PageCount() || To < 0 || To >= PageCount()) return;
    Pages(From)->SetPageIndex(To);
}

void TRegPager::ExecOperation(void* Params, TListOperType Oper)
{
    using namespace uRegPager_impl;
    switch (Oper) {
    case lotBeginUpdate:
    case lotEndUpdate:
        break;
    case lotGetIndex:
        // For the two get operations Params points to an int to fill; for set, delete, page up and
        // page down it is the index itself.
        if (Params) *static_cast<int*>(Params) = GetCurIndex();
        break;
    case lotSetIndex:
        SetCurIndex(ParamIndex(Params));
        break;
    case lotGetCount:
        if (Params) *static_cast<int*>(Params) = PageCount();
        break;
    case lotDelete:
        DeleteItem(ParamIndex(Params));
        break;
    case lotPageUp:
        MoveTab(ParamIndex(Params), ParamIndex(Params) - 1);
        break;
    case lotPageDown:
        MoveTab(ParamIndex(Params), ParamIndex(Params) + 1);
        break;
    case lotMovePageEx: {
        // The low 16 bits hold the source, read as signed, and the bits above hold the target. For
        // example 196609 is 3 * 65536 + 1 and moves tab 1 to place 3.
        const auto packed = reinterpret_cast<std::intptr_t>(Params);
        MoveTab(std::int16_t(packed & 0xFFFF), int(packed >> 16));
        break;
    }
    case lotAddPage:
        if (auto* rec = static_cast<TStringKeyRec*>(Params)) {
            TRegTab* tab = AddRegTab(rec->Str);
            // A Key outside the pages, such as -1, leaves the new tab where AddRegTab put it.
            MoveTab(tab->PageIndex(), rec->Key);
        }
        break;
    case lotFindIndex:
        if (auto* rec = static_cast<TStringKeyRec*>(Params)) {
            // The value -1 both reports "not found" and keeps the loop running, so the first match
            // wins: with captions A, B, B a search for B gives 1.
            rec->Key = -1;
            for (int i = 0; i < PageCount() && rec->Key < 0; ++i)
                if (Pages(i)->Caption() == rec->Str) rec->Key = i;
        }
        break;
    }
}

// --- changes ---

void TRegPager::TabChanged(QObject*)
{
    ShowAfterChange();
}

void TRegPager::OnChangeEvent(QObject*)
{
    if (fOnPageChanging) {
        bool allow = true;
        fOnPageChanging(this, allow);
        if (!allow) {
            // Goes back to the index last recorded by ShowAfterChange or ResetState. The return
            // skips both the embedded page and fOnPageChange for the refused tab.
            SetActivePageIndex(fPrevIndex);
            return;
        }
    }
    ShowAfterChange();
}

void TRegPager::ShowAfterChange()
{
    // With lists on the tabs, the page to update is the one linked to the list, not a child of the
    // tab itself.
    if (ChildListerCount() > 0)
        UpdateChildListers(2);
    else
        ShowEmbeddedForm();
    if (fOnPageChange.Assigned()) fOnPageChange(this);
    // Recorded last, so a handler of fOnPageChange can still compare PrevIndex() with the new
    // index.
    fPrevIndex = GetCurIndex();
}

void TRegPager::ResetIndex(bool DoUpdate)
{
    if (PageCount() == 0) return;
    SetActivePageIndex(0);
    // The page owner can still refuse here, and the pager then returns to fPrevIndex.
    if (DoUpdate) OnChangeEvent(this);
}

void TRegPager::ResetState()
{
    if (IsDesignMode() || PageCount() == 0) return;
    // The enclosing page is looked up anew at each reset. A TRegPager outside adds this pager
    // once, however often it is reset, because AddOrRemove skips a control already present.
    fParentPage = FindParentPage(Parent(), true);
    if (fParentPage)
        if (auto* outer = qobject_cast<IPagerOperation*>(fParentPage->Parent())) outer->AddRemoveChildPager(this, 1);
    if (fResetOrder == 0) SetActivePageIndex(0);
    fPrevIndex = 0;
}

// --- nested pagers and lists ---

void TRegPager::AddRemoveChildPager(TControl* Control, int Option)
{
    if (!IsDesignMode()) uRegPager_impl::AddOrRemove(fChildPagers, Control, Option);
}

void TRegPager::AddRemoveChildLister(TControl* Control, int Option)
{
    if (!IsDesignMode()) uRegPager_impl::AddOrRemove(fChildListers, Control, Option);
}

void TRegPager::UpdateChildPagers(int Option)
{
    // A copy: a child may go while it is told.
    const QList<QPointer<TControl>> pagers = fChildPagers;
    for (const QPointer<TControl>& p : pagers) {
        if (!p) continue;
        // Option 0 cuts the nested pagers off from their parent page; option 2 has them run their
        // own change, with themselves as sender. Other values do nothing.
        if (Option == 0) {
            if (auto* op = qobject_cast<IPagerOperation*>(p.data())) op->SetParentPage(nullptr);
        } else if (Option == 2) {
            if (auto* ch = qobject_cast<IChangeAware*>(p.data())) ch->OnChangeEvent(p.data());
        }
    }
}

void TRegPager::UpdateChildListers(int Option)
{
    if (Option != 2) return;
    TControl* active = ActivePage();
    const QList<QPointer<TControl>> lists = fChildListers;
    for (const QPointer<TControl>& l : lists) {
        // A list counts only if it lies on the active tab, and the first such list ends the
        // search, even when it has no linked page.
        if (!l || FindParentPage(l->Parent(), true) != active) continue;
        if (auto* link = qobject_cast<ILinkPageAware*>(l.data()))
            if (auto* page = qobject_cast<TWinControl*>(link->GetLinkPage())) UpdateEmbeddedChild(page, fManager);
        return;
    }
}

// --- embedded pages ---

bool TRegPager::NeedShowEmbedded()
{
    // A nested pager on a hidden outer tab thus does not bring up its page.
    return !fParentPage || IsPageActive(fParentPage.data());
}

void TRegPager::ShowEmbeddedForm()
{
    if (NeedShowEmbedded()) ShowEmbeddedFormEx(ActivePage(), true);
}

void TRegPager::ShowEmbeddedFormEx(TControl* Tab, bool DoShow)
{
    auto* tab = qobject_cast<TWinControl*>(Tab);
    if (!tab) return;
    // A tab is expected to hold exactly one control. Otherwise the child is refreshed with the
    // manager, outside design mode, and the count is taken again because the refresh may have
    // changed it.
    if (tab->ControlCount() != 1 && !IsDesignMode()) RefreshEmbeddedChild(tab, fManager);
    if (tab->ControlCount() != 1) return;
    auto* embedded = qobject_cast<IEmbeddedShowAware*>(tab->Controls(0));
    if (!embedded) return;
    // The event is handed over before ForceFirstShow, so that it is in place when the first show
    // happens.
    if (auto* shows = qobject_cast<IShowEventExposable*>(fManager.data()))
        embedded->SetFirstShowEvent(shows->GetEmbedShowEvent());
    if (DoShow) {
        embedded->SetOneTarget(false);
        embedded->ForceFirstShow();
    }
}

TControl* TRegPager::FindEmbeddedForm(TControl* Control)
{
    auto* manager = qobject_cast<IControlManager*>(fManager.data());
    auto* tpl = qobject_cast<ITemplateAware*>(Control);
    return manager && tpl ? manager->GetControlByTemplate(tpl->GetTemplate()) : nullptr;
}

TControl* TRegPager::GetPageTarget(int Index, bool UseCount)
{
    auto* tab = qobject_cast<TWinControl*>(GetPageByIndex(Index));
    if (!tab) return nullptr;
    if (tab->ControlCount() == 1) return tab->Controls(0);
    return tab->ControlCount() == 0 && UseCount ? tab : nullptr;
}

int TRegPager::PopulatePages(TCreateRegControlFunc CreateFunc)
{
    if (PageCount() < 2) return 0;
    // Tab 0 is the pattern: its only child must offer both a target and tokens, or nothing is
    // filled.
    QObject* source = GetPageTarget(0, false);
    auto* sourceTarget = qobject_cast<ITargetAware*>(source);
    auto* sourceTokens = qobject_cast<ITokenAcceptable*>(source);
    if (!sourceTarget || !sourceTokens) return 0;
    const QString target = sourceTarget->GetTargetStr();
    QStringList entries = sourceTokens->GetTokens().split(u'|', Qt::SkipEmptyParts);
    if (entries.isEmpty()) return 0;
    int filled = 0;
    for (int i = 1; i < PageCount(); ++i) {
        TControl* place = GetPageTarget(i, true);
        QObject* dest = qobject_cast<ITargetAware*>(place) ? place : nullptr;
        // A place that cannot take a target gets a new control from CreateFunc. If there is still
        // no target holder, the tab is skipped and the count does not advance for it.
        if (!dest && place && CreateFunc)
            dest = CreateFunc(Owner(), qobject_cast<TWinControl*>(place), QStringLiteral("@TRegEmbPnl"), false);
        auto* destTarget = qobject_cast<ITargetAware*>(dest);
        if (!destTarget) continue;
        destTarget->SetTargetStr(target);
        if (target.isEmpty()) continue;
        QString& last = entries.last();
        const qsizetype eq = last.indexOf(u'=');
        // The entries are changed in place, so the number grows from tab to tab: "A=1|B=4" on tab
        // 0 gives "A=1|B=5" on tab 1 and "A=1|B=6" on tab 2. Text that is no number counts as 0
        // and becomes 1. An entry without "=" is taken as the number itself, so "7" becomes "8".
        const int value = StrToIntDef(last.mid(eq + 1).trimmed(), 0) + 1;
        last = last.left(eq + 1) + QString::number(value);
        if (auto* tokens = qobject_cast<ITokenAcceptable*>(dest)) {
            tokens->AcceptTokens(entries.join(u'|'));
            ++filled;
        }
    }
    return filled;
}

void TRegPager::SaveChangedData()
{
    if (auto* manager = qobject_cast<IControlManager*>(fManager.data())) {
        manager->RestoreChangedData(this, 1);
        manager->SaveChangedData();
    }
}

// --- links ---

void TRegPager::SetServerNotification(const TNotifyEvent& Event, int Key)
{
    fClientSideRec.FNotifyEvent = Event;
    fClientSideRec.FNotifyKey = Key;
}

void TRegPager::EnableNotification(bool Value)
{
    // The sign of the key carries the state, negative for true and positive for false; taking the
    // absolute value first makes repeated calls with the same Value harmless.
    const int key = std::abs(fClientSideRec.FNotifyKey);
    fClientSideRec.FNotifyKey = Value ? -key : key;
}

// --- creation for the page designer ---

TControl* CreateRegPageControl(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption)
{
    const TClass cls = Caption.isEmpty() ? &TRegPager::staticMetaObject : &TRegTab::staticMetaObject;
    return TVclUtils::CreateControlByClassAndName(Owner, Parent, cls, Name, Caption);
}

void AddRegPagerTabs(QObject* Owner, TWinControl* Pager, const QStringList& Strings)
{
    for (int i = 0; i < Strings.size(); ++i) {
        QString name = QStringLiteral("RegTab%1").arg(i + 1);
        // If Owner already holds "RegTab1", the first string gets "RegTab2"; the second then finds
        // that name taken and gets "RegTab3".
        if (FindOwnedComponent(Owner, name)) name = uRegPager_impl::FreeName(Owner, QStringLiteral("RegTab"), 1);
        CreateRegPageControl(Owner, Pager, name, Strings[i]);
    }
}

TWinControl* CreateRegPagerWithTabs(QObject* Owner, TWinControl* Parent, const QStringList& Strings)
{
    // The free name is found first, because creating a control under a name already in use raises
    // an exception.
    const QString name = uRegPager_impl::FreeName(Owner, QStringLiteral("RegPager"), 1);
    auto* pager = qobject_cast<TWinControl*>(CreateRegPageControl(Owner, Parent, name, QString()));
    AddRegPagerTabs(Owner, pager, Strings);
    return pager;
}
