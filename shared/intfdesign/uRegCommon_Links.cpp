/*
 * Wires an owner's registered controls together and keeps their links, pages and loadable children
 * up to date. A pass runs InitHandleRec, then HandleRegControl per component, then
 * CompleteHandleRec, which works from the lists the earlier steps left in THandleControlRec. Links
 * are stored as hash numbers, with 0 meaning no link, and become objects through the owner's
 * ICompListHolder, so registration has to fill that holder before links are resolved. Abilities
 * are found by casting to interfaces, and an object without one skips that step. The later
 * functions walk up the parent chain or down the child tree to find pages, tabs and embedded
 * controls.
 */
#include "uRegCommon.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "Exception.h"
#include "Forms.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uRegCtlTypes.h"

#include <QVariant>
#include <algorithm>
#include <climits>

namespace uRegCommon_links {

// Gives null both for a null object and for one that lacks the interface. The loops below rely on
// this: a QPointer whose object was deleted yields null here and is passed over.
template <class I> I* Cap(QObject* obj)
{
    return obj ? qobject_cast<I*>(obj) : nullptr;
}

void SetMessage(QObject* obj, const QString& text)
{
    if (auto* m = Cap<IMessageAware>(obj)) m->SetErrorMessage(text);
}

// The components of an owner in creation order; nothing for an object that owns none.
QList<QObject*> OwnedComponents(QObject* owner)
{
    QList<QObject*> res;
    if (const TComponentBase* comp = AsComponent(owner))
        for (int i = 0; i < comp->ComponentCount(); ++i)
            res.append(comp->Components(i));
    return res;
}

// Goes at most one level down: the recursive call passes descend as false. A component that
// HandleRegControl accepts is not searched for owned components, so only those without a hash
// interface are opened up.
void RegisterComponents(const QList<QObject*>& comps, THandleControlRec& rec, bool descend)
{
    for (QObject* c : comps) {
        if (!c) continue;
        if (!HandleRegControl(c, rec) && descend) RegisterComponents(OwnedComponents(c), rec, false);
    }
}

// Steps 1 and 2 of finishing a pass: resolves server and client links through the holder.
void ResolveLinks(ICompListHolder* holder, const QList<QPointer<QObject>>& servers,
                  const QList<QPointer<QObject>>& clients)
{
    // Servers go before clients. A hash the holder does not know leaves that link untouched,
    // without an error.
    for (const QPointer<QObject>& s : servers) {
        auto* side = Cap<IServerSide>(s.data());
        if (!side) continue;
        const int hash = side->GetClientLink();
        QObject* comp = nullptr;
        if (hash != 0 && holder->GetCompByHash(hash, comp) && comp) side->SetClient(AsControl(comp), hash, 1);
    }
    for (const QPointer<QObject>& c : clients) {
        auto* client = Cap<IRegDataClient>(c.data());
        if (!client) continue;
        const int hash = client->GetServerLink();
        QObject* comp = nullptr;
        if (hash != 0 && holder->GetCompByHash(hash, comp) && comp) client->NotifyServerOrClient(comp, 1);
    }
}

// Adds descendants depth first, each parent ahead of its own children. The starting control is not
// added; callers that want it put it in the list themselves.
void CollectNested(TControl* control, QList<TControl*>& res)
{
    auto* win = qobject_cast<TWinControl*>(control);
    if (!win) return;
    for (TControl* child : win->ControlList()) {
        res.append(child);
        CollectNested(child, res);
    }
}

} // namespace uRegCommon_links

// --- registration ---

bool InitHandleRec(QObject* AOwner, THandleControlRec& Rec, bool DesignMode)
{
    using namespace uRegCommon_links;
    // Starts from an empty record, so lists left from an earlier pass cannot leak into this one.
    Rec = THandleControlRec();
    Rec.IHolder = Cap<ICompListHolder>(AOwner);
    // HandleRegControl and CompleteHandleRec use IHolder without a null check, so a caller must
    // stop when this returns false.
    if (!Rec.IHolder) return false;
    Rec.DesignMode = DesignMode;
    Rec.FImageTree = GetDefImageTree();
    // The owner's events are optional; what it does not expose keeps the default from the fresh
    // record.
    if (auto* o = Cap<IRegControlOwner>(AOwner)) Rec.CreateEvent = o->CreateCompEvent();
    if (auto* o = Cap<IShowProcExposable>(AOwner)) Rec.ShowProc = o->GetShowProc();
    if (auto* o = Cap<IShowEventExposable>(AOwner)) Rec.ShowEvent = o->GetEmbedShowEvent();
    if (auto* o = Cap<IExposePageEvents>(AOwner)) o->CopyPageChangeEvents(Rec.ChangeEvent, Rec.ChangingEvent);
    return true;
}

// Registers one component and queues it for the work that must wait until the whole set is known.
// True means it has a hash interface and was registered; false lets RegisterComponents look at
// what it owns.
bool HandleRegControl(QObject* C, THandleControlRec& Rec)
{
    using namespace uRegCommon_links;
    // Queued ahead of the hash test, so a page control without a hash still gets its page events
    // in CompleteHandleRec, although false is returned for it.
    if (Cap<IPageChangeEvents>(C)) Rec.APages.append(C);
    auto* hashCtl = Cap<IHashControl>(C);
    if (!hashCtl) return false;
    const int hash = hashCtl->GetHashID();
    // Zero stands for "no link" throughout, so a component registered under it could never be
    // found by a link.
    if (hash == 0) throw Exception(QStringLiteral("HandleRegControl: HashID is absent"));
    Rec.IHolder->PutCompAndHash(hash, C);
    if (auto* i = Cap<IListObjectsAware>(C)) i->UpdateListObjects();
    if (auto* i = Cap<IEmbeddedShowAware>(C)) {
        i->SetFirstShowEvent(Rec.ShowEvent);
        TControl* ctl = AsControl(C);
        // The search starts at the parent, so the control itself does not count as its own page.
        // Only controls that lie on no operated page are queued for the forced first show.
        if (ctl && !FindParentPage(ctl->Parent(), true)) Rec.AEmbeds.append(C);
    }
    if (Cap<IOnlineReset>(C)) Rec.AResets.append(C);
    if (auto* i = Cap<INeedImageTree>(C)) i->SetImageTree(Rec.FImageTree);
    // Runs after the component is in the holder and before its links are read below, so a link the
    // handler sets or clears still counts in this pass.
    if (Rec.CreateEvent.Assigned()) Rec.CreateEvent(C);
    if (auto* i = Cap<IShowProcAcceptable>(C)) i->AcceptShowProc(Rec.ShowProc);
    if (auto* i = Cap<IEmbeddedPageHolder>(C)) i->InitFirstShowEvent(Rec.ShowEvent);
    // Links are queued, not resolved, because the other end may be a component that this pass has
    // not reached yet.
    if (auto* i = Cap<IServerSide>(C); i && i->GetClientLink() != 0) Rec.AServers.append(C);
    if (auto* i = Cap<IRegDataClient>(C); i && i->GetServerLink() != 0) Rec.AClients.append(C);
    if (Cap<IRegDataOperation>(C)) Rec.ARegOpers.append(C);
    if (Cap<IRegList>(C)) Rec.ARegLists.append(C);
    if (auto* i = Cap<IDesignMode>(C)) i->SetDesignMode(Rec.DesignMode);
    return true;
}

// A control without the property gets INT_MAX: it takes part, but sorts behind all explicit
// orders. A value that does not convert to a number gives 0, which CompleteHandleRec leaves out.
int GetResetOrder(const QObject* Control)
{
    const QVariant v = Control ? Control->property("ResetOrder") : QVariant();
    return v.isValid() ? v.toInt() : INT_MAX;
}

// Runs once all components are registered. Links are resolved first so that the data operations,
// forced shows and index resets that follow work with connected controls. The lists hold
// QPointers, so a component destroyed by an earlier step is skipped.
void CompleteHandleRec(QObject* AOwner, THandleControlRec& Rec)
{
    using namespace uRegCommon_links;
    ResolveLinks(Rec.IHolder, Rec.AServers, Rec.AClients);
    for (const QPointer<QObject>& o : Rec.ARegOpers) {
        auto* op = Cap<IRegDataOperation>(o.data());
        if (!op) continue;
        // The order matters: the operation gets its owner before it reloads, and it is enabled
        // before the refresh.
        op->ExecDataOperation(AOwner, dotSetOwner);
        op->ExecDataOperation(nullptr, dotReload);
        op->ExecDataOperation(nullptr, dotEnable);
        op->ExecDataOperation(nullptr, dotRefresh);
    }
    for (const QPointer<QObject>& o : Rec.AEmbeds)
        if (auto* e = Cap<IEmbeddedShowAware>(o.data())) e->ForceFirstShow();
    for (const QPointer<QObject>& o : Rec.APages)
        if (auto* p = Cap<IPageChangeEvents>(o.data())) {
            p->SetPageChangeEvent(Rec.ChangeEvent);
            p->SetPageChangingEvent(Rec.ChangingEvent);
        }
    // State is reset at run time only; in design mode the controls keep what they have.
    if (!Rec.DesignMode)
        for (const QPointer<QObject>& o : Rec.AResets)
            if (auto* r = Cap<IOnlineReset>(o.data())) r->ResetState();
    // A lone list is reset with true whatever its order, even 0 or negative, as it has no others
    // to be ordered against.
    if (Rec.ARegLists.size() == 1) {
        if (auto* l = Cap<IRegList>(Rec.ARegLists.first().data())) l->ResetIndex(true);
        return;
    }
    // Only lists with a positive order take part; the one first in the order is reset last, with true.
    QList<QObject*> lists;
    // With orders 2, 1, 0 and one list without the property, the 0 drops out and the sorted order
    // is 1, 2, none. The resets then run backwards: none with false, 2 with false, 1 with true.
    for (const QPointer<QObject>& o : Rec.ARegLists)
        if (o && GetResetOrder(o) > 0) lists.append(o);
    // A stable sort keeps lists of equal order in registration order, which also settles the order
    // among lists without the property.
    std::stable_sort(lists.begin(), lists.end(),
                     [](QObject* a, QObject* b) { return GetResetOrder(a) < GetResetOrder(b); });
    for (qsizetype i = lists.size() - 1; i >= 0; --i)
        if (auto* l = Cap<IRegList>(lists[i])) l->ResetIndex(i == 0);
}

// Runs a complete pass over the given controls and, for those without a hash interface, over what
// they own. An owner that is no ICompListHolder ends it before anything is touched.
void ProcessOwnerRegControls(QObject* AOwner, const QList<QObject*>& Controls, bool DesignMode)
{
    THandleControlRec rec;
    if (!InitHandleRec(AOwner, rec, DesignMode)) return;
    uRegCommon_links::RegisterComponents(Controls, rec, true);
    CompleteHandleRec(AOwner, rec);
}

void CollectOwnerRegControls(QObject* AOwner, bool DesignMode)
{
    const QList<QObject*> comps = uRegCommon_links::OwnedComponents(AOwner);
    if (comps.isEmpty()) return;
    ProcessOwnerRegControls(AOwner, comps, DesignMode);
}

// Resolves links again from the current link values against the holder as it stands. Nothing is
// registered, no events are set and no lists are reset, so components missing from the holder stay
// unresolved.
void RefreshOwnerRegControls(QObject* Owner)
{
    using namespace uRegCommon_links;
    auto* holder = Cap<ICompListHolder>(Owner);
    if (!holder) return;
    // Collected completely before any link is set. QPointers guard against a component that
    // disappears while earlier links are being resolved.
    QList<QPointer<QObject>> servers, clients;
    for (QObject* c : OwnedComponents(Owner)) {
        if (!Cap<IHashControl>(c)) continue;
        if (auto* s = Cap<IServerSide>(c); s && s->GetClientLink() != 0) servers.append(c);
        if (auto* d = Cap<IRegDataClient>(c); d && d->GetServerLink() != 0) clients.append(c);
    }
    ResolveLinks(holder, servers, clients);
}

void RefreshCompList(QObject* AOwner)
{
    using namespace uRegCommon_links;
    if (!AOwner) AOwner = GetDesignOwner();
    auto* holder = Cap<ICompListHolder>(AOwner);
    if (!holder) return;
    // Emptied first, so components that are gone or have lost their ID do not remain findable.
    holder->ClearCompList();
    for (QObject* c : OwnedComponents(AOwner)) {
        // The ID is read from the LinkID property, not from GetHashID as in HandleRegControl, so
        // components without the hash interface are listed too. Those with no readable ID are left
        // out instead of raising.
        const int id = GetLinkIDInt(c);
        if (id != 0) holder->PutCompAndHash(id, c);
    }
}

void AddControlToCompList(QObject* Owner, QObject* Control)
{
    if (auto* holder = uRegCommon_links::Cap<ICompListHolder>(Owner)) holder->PutCompAndHash(0, Control);
}

// --- links ---

void LinkClientAndServer(QObject* Server, QObject* Client, TStrings* Items, int Key, int ID,
                         TServerSideRec& SideRec)
{
    using namespace uRegCommon_links;
    // Clears the last message, so an error shown by an earlier attempt does not outlive a
    // successful one.
    SetMessage(Server, QString());
    auto* serverList = Cap<IListable>(Server);
    if (!serverList || serverList->GetItemCount() == 0) {
        SetMessage(Server, QStringLiteral("Item list is Empty"));
        return;
    }
    auto* clientList = Cap<IListable>(Client);
    if (!clientList) {
        SetMessage(Server, QStringLiteral("Interface IListable is not supported by the Client"));
        return;
    }
    if (clientList->GetItemCount() == 0) {
        // Declining leaves SideRec and the client as they were.
        if (!TDialogUtils::ShowYesNoQuestionDialog(
                QStringLiteral("Request for assigning item list"),
                QStringLiteral(
                    "Client's item list is empty. Would you like to fill it with current list items?")))
            return;
        clientList->AcceptList(Items);
    }
    // Counted again because the client may just have been filled. Links need equal counts: 4
    // server items against 3 client items give the message below, and SideRec stays unchanged.
    if (clientList->GetItemCount() == serverList->GetItemCount()) {
        SideRec.fClient = Client;
        // The cast to 32 unsigned bits keeps a negative ID from being sign-extended in a wider
        // pointer: -1 becomes FFFFFFFF, not sixteen F digits.
        SideRec.fClientLink = PtrToStr(std::uint32_t(ID));
        SideRec.fClientKey = Key;
        SideRec.fLinkActive = true;
        if (auto* ch = Cap<IChangeAware>(Server)) ch->OnChangeEvent(Server);
        InvokeDefChangeEvent(Server);
        InvokeDefChangeEvent(Client);
    } else {
        SetMessage(Server, QStringLiteral("Client ItemCount is not the same as that of the Server"));
    }
    auto* serverSide = Cap<IServerSide>(Server);
    auto* clientSide = Cap<IClientSide>(Client);
    if (serverSide && clientSide) clientSide->SetServerNotification(serverSide->GetRemoveLinkEvent(), Key);
}

// Keeps a client's record of its data sender in step with the server. Option 0 drops the link, 1
// makes it, 2 reports changed server data. DataSender and DataSenderID are the caller's own
// variables, changed in place.
void NotifyServerOrClientEx(QObject* Client, QObject* Server, int Option, QPointer<QObject>& DataSender,
                            QString& DataSenderID, const std::function<void()>& ApplyServerChange)
{
    using namespace uRegCommon_links;
    auto* server = Cap<IRegDataServer>(Server);
    // Dropping a link must work even without a usable server, so only option 0 gets past this test
    // then.
    if (!server && Option != 0) return;
    switch (Option) {
    case 0:
        // The client is taken off the server's list only if that server is the current sender. The
        // stored sender and its ID are cleared either way.
        if (Server && Server == DataSender.data()) {
            if (server) server->RemoveDataClient(Client);
        }
        DataSender = nullptr;
        DataSenderID.clear();
        break;
    case 1:
        DataSenderID = GetLinkIDValue(Server, false, true);
        // Sender and ID are stored before the callback runs, so ApplyServerChange already sees the
        // new server.
        DataSender = Server;
        server->AddDataClient(Client);
        if (ApplyServerChange) ApplyServerChange();
        break;
    case 2:
        // A change reported by a server other than the current sender is ignored.
        if (Server == DataSender.data() && ApplyServerChange) ApplyServerChange();
        break;
    default:
        break;
    }
}

void UpdateDataClients(QObject* Server, const QList<QPointer<QObject>>& List)
{
    // A client may add or remove itself while being notified, which would disturb a loop over the
    // live list. QList shares its data until one side changes, so the copy costs little.
    const QList<QPointer<QObject>> snapshot = List;
    for (const QPointer<QObject>& o : snapshot)
        if (auto* c = uRegCommon_links::Cap<IRegDataClient>(o.data())) c->NotifyServerOrClient(Server, 2);
}

void NotifyDataClientsEx(QObject* Server, const QList<QPointer<QObject>>& List, int Option)
{
    using namespace uRegCommon_links;
    const QList<QPointer<QObject>> snapshot = List;
    for (const QPointer<QObject>& o : snapshot) {
        if (!o) continue;
        // The data operation comes first, then the client notice. Option 1 has no matching
        // operation, so there only the notice is sent.
        if (auto* op = Cap<IRegDataOperation>(o.data())) {
            if (Option == 0)
                op->ExecDataOperation(Server, dtRemove);
            else if (Option == 2)
                op->ExecDataOperation(Server, dotRefresh);
        }
        // The operation may have destroyed the object or taken it off the server's list. The test
        // therefore looks at the live List, not at the snapshot, so that an unlinked client gets
        // no further notice.
        if (!o || !List.contains(o)) continue;
        if (auto* c = Cap<IRegDataClient>(o.data())) c->NotifyServerOrClient(Server, Option);
    }
}

// --- loadable children ---

void CollectLoadableChildrenEx(TControl* Control, QList<TControl*>& Children, bool DoClear)
{
    // Passing false lets a caller gather the children of several controls into one list.
    if (DoClear) Children.clear();
    // Also covers null. A control that is not a TWinControl adds nothing, even if it is loadable
    // itself.
    if (!qobject_cast<TWinControl*>(Control)) return;
    if (qobject_cast<ISmartLoadable*>(Control)) Children.append(Control);
    QList<TControl*> nested;
    uRegCommon_links::CollectNested(Control, nested);
    for (TControl* c : nested)
        if (qobject_cast<ISmartLoadable*>(c)) Children.append(c);
}

// A loadable control stands for itself and its descendants are not searched, whereas
// CollectLoadableChildrenEx returns both.
QList<TControl*> CollectLoadableChildren(TControl* Control)
{
    QList<TControl*> res;
    if (!Control) return res;
    if (qobject_cast<ISmartLoadable*>(Control)) return {Control};
    QList<TControl*> nested;
    uRegCommon_links::CollectNested(Control, nested);
    for (TControl* c : nested)
        if (qobject_cast<ISmartLoadable*>(c)) res.append(c);
    return res;
}

void RefreshLoadableChildrenFast(const QList<TControl*>& Children)
{
    for (TControl* c : Children)
        if (auto* l = qobject_cast<ISmartLoadable*>(c)) l->RefreshOutlook();
}

// Does its work once per request: the manager's need-update flag opens it and is cleared at the
// end, so repeated calls cost nothing until the flag is set again. The flag is also cleared when
// Control is not a TWinControl and nothing was updated.
void RefreshLoadableChildren(TControl* Control, QObject* Manager)
{
    auto* mgr = uRegCommon_links::Cap<IControlManager>(Manager);
    if (!mgr || !mgr->GetNeedUpdate()) return;
    if (qobject_cast<TWinControl*>(Control)) {
        QList<TControl*> all{Control};
        uRegCommon_links::CollectNested(Control, all);
        for (TControl* c : all)
            mgr->UpdateControl(c, 201, 0);
    }
    mgr->SetNeedUpdate(false);
}

// --- pages and tabs ---

int WinControlPageType(QObject* Parent)
{
    // Tested first, so a page control that also implements IPageHolder is handled through the
    // interface. GetActivePage switches on these codes and casts accordingly.
    if (qobject_cast<IPageHolder*>(Parent)) return 1;
    if (qobject_cast<TPageControl*>(Parent)) return 2;
    return 0;
}

// Starts with the control itself, so it can return its own argument, and stops at the form. With
// CheckOper, a tab counts only if its direct parent is an IPagerOperation; otherwise the climb
// goes on to outer tabs.
TControl* FindParentPage(TControl* Control, bool CheckOper)
{
    for (TControl* c = Control; c && !qobject_cast<TForm*>(c); c = c->Parent()) {
        if (!qobject_cast<ITabAware*>(c)) continue;
        if (!CheckOper || qobject_cast<IPagerOperation*>(c->Parent())) return c;
    }
    return nullptr;
}

int AssignRegVarIndex(QObject* Control, QObject* RegVars)
{
    auto* list = uRegCommon_links::Cap<IListable>(Control);
    if (!RegVars || !list) return -1;
    const int index = list->GetCurIndex();
    const char* prop = "GroupIdx";
    // The property is chosen by the control's role: its own page link wins, then lying on an
    // operated page, and GroupIdx is used when neither applies.
    if (qobject_cast<ILinkPageAware*>(Control))
        prop = "PageIdx";
    else if (FindParentPage(AsControl(Control), true))
        prop = "TabIndex";
    RegVars->setProperty(prop, index);
    return index;
}

void WinShowingChanged(QWidget* Handle, bool Showing)
{
    if (!Handle) return;
    const bool keep = Handle->testAttribute(Qt::WA_ShowWithoutActivating);
    // Showing a window would normally activate it and take the focus from the current one. The
    // attribute is set just for this call and then put back to the caller's setting.
    Handle->setAttribute(Qt::WA_ShowWithoutActivating, true);
    Handle->setVisible(Showing);
    Handle->setAttribute(Qt::WA_ShowWithoutActivating, keep);
}

void RefreshLoadableChildrenFast(TControl* const* Start, int Count)
{
    if (!Start) return;
    for (int i = 0; i < Count; ++i)
        if (auto* l = qobject_cast<ISmartLoadable*>(Start[i])) l->RefreshOutlook();
}

TControl* GetActivePage(TWinControl* Parent, int Index)
{
    switch (WinControlPageType(Parent)) {
    case 1: {
        auto* h = qobject_cast<IPageHolder*>(Parent);
        // A negative index asks for the active page. Here the holder judges an index that is too
        // large; for a page control the code below checks it and gives null.
        return Index < 0 ? h->GetActivePage() : h->GetPageByIndex(Index);
    }
    case 2: {
        auto* pc = qobject_cast<TPageControl*>(Parent);
        if (Index < 0) return pc->ActivePage();
        return Index < pc->PageCount() ? pc->Pages(Index) : nullptr;
    }
    default:
        return nullptr;
    }
}

// Returns the innermost tab at or above the control, below the form. SetActive affects that tab
// alone; outer tabs are not switched.
ITabAware* FindParentTab(TControl* Control, bool SetActive)
{
    for (TControl* c = Control; c && !qobject_cast<TForm*>(c); c = c->Parent())
        if (auto* tab = qobject_cast<ITabAware*>(c)) {
            if (SetActive) tab->SetActive();
            return tab;
        }
    return nullptr;
}

IListOperation* GetClientListOperIntf(QObject* Instance)
{
    auto* list = uRegCommon_links::Cap<IRegClientList>(Instance);
    if (!list) return nullptr;
    for (int i = 0; i < list->GetClientCount(); ++i)
        if (auto* op = uRegCommon_links::Cap<IListOperation>(list->GetClientObject(i))) return op;
    return nullptr;
}

QList<QObject*> GetAllIntfClients(QObject* Instance, const char* IID)
{
    QList<QObject*> res;
    auto* list = uRegCommon_links::Cap<IRegClientList>(Instance);
    if (!list) return res;
    for (int i = 0; i < list->GetClientCount(); ++i) {
        QObject* c = list->GetClientObject(i);
        // Without an IID, all non-null clients are returned. Otherwise qt_metacast matches the
        // text against class names and declared interface IDs, so it must be spelled exactly like
        // one of them.
        if (c && (!IID || c->qt_metacast(IID))) res.append(c);
    }
    return res;
}

TControl* FindEmbeddedControl(TWinControl* Parent, QObject* Manager)
{
    auto* mgr = uRegCommon_links::Cap<IControlManager>(Manager);
    if (!mgr) return nullptr;
    // Passing true makes a parent that has a template but no index raise an exception; a parent
    // without a template simply has no embedded control. Template "Main" at index 2 is looked up
    // as "Main\2".
    const QString tpl = GetControlTemplateWithIndex(Parent, true);
    return tpl.isEmpty() ? nullptr : mgr->GetControlByTemplate(tpl);
}

bool RefreshEmbeddedChild(TWinControl* Parent, QObject* Manager)
{
    if (!Parent) return false;
    TControl* embedded = FindEmbeddedControl(Parent, Manager);
    if (!embedded) return false;
    if (auto* t = qobject_cast<ITokenAcceptable*>(embedded)) {
        const QString tokens = BuildTokenStr(Parent->property("TokenSizeStr").toString(),
                                             Parent->property("TokenValueStr").toString());
        // Tokens are handed over before the control gets its new parent. The text is empty when
        // the parent has no values or more values than names, and then the control keeps its old
        // tokens.
        if (!tokens.isEmpty()) t->AcceptTokens(tokens);
    }
    embedded->SetParent(Parent);
    return true;
}

void UpdateEmbeddedChild(TWinControl* Control, QObject* Manager)
{
    if (!Control) return;
    TControl* first = Control->ControlCount() > 0 ? Control->Controls(0) : nullptr;
    // When the first child is a page holder, its change event is raised and nothing is embedded
    // into this control directly. An empty control gives a null child, which falls through to the
    // refresh.
    if (qobject_cast<IPageHolder*>(first)) {
        if (auto* ch = qobject_cast<IChangeAware*>(first)) ch->OnChangeEvent(first);
        return;
    }
    RefreshEmbeddedChild(Control, Manager);
}

// Goes through the whole tree below Control, hidden pages included, and forces the first show of a
// control before that of its descendants.
void RefreshActivePages(TWinControl* Control)
{
    if (!Control) return;
    for (TControl* c : Control->ControlList()) {
        if (auto* e = qobject_cast<IEmbeddedShowAware*>(c)) e->ForceFirstShow();
        if (auto* w = qobject_cast<TWinControl*>(c)) RefreshActivePages(w);
    }
}
