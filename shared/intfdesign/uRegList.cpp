/*
 * Turns a selection in a list box into updates of everything that depends on it. A user's click
 * arrives through ListClicked and a programmed change through SetCurIndex; both end in
 * OnChangeEvent, which may put the old index back or pass the new one to the data clients, the
 * linked client and the update event. fPrevIndex holds the index to go back to, and fChanging
 * blocks a nested SetCurIndex. Filling the items, by AcceptIniParams or AcceptList, tells no
 * client.
 */
#include "uRegList.h"

#include "Controls.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBaseTypes.h"
#include "uDataClients.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <QScopedValueRollback>
#include <cstdint>

namespace uRegList_impl {

// The index a list operation carries in its pointer-sized parameter.
int OperIndex(void* Params)
{
    // The pointer value is itself the number and must not be dereferenced; a null pointer means
    // index 0.
    return int(reinterpret_cast<std::intptr_t>(Params));
}

bool InRange(int Index, int Count)
{
    return Index >= 0 && Index < Count;
}

// Moves item From to To; an index outside the items leaves them as they are.
void MoveItem(TStrings* Items, int From, int To)
{
    if (InRange(From, Items->Count()) && InRange(To, Items->Count()) && From != To) Items->Move(From, To);
}

} // namespace uRegList_impl

TRegList::TRegList(QObject* AOwner) : TListBox(AOwner), fClients(std::make_unique<TDataClientList>(this))
{
    fLinkID = NewLinkID();
    // Starts with link number 0 in the text form that the ClientLink property uses.
    fServerSideRec.fClientLink = PtrToStr(0);
    SetOnClick(TNotifyEvent(this, &TRegList::ListClicked));
}

TRegList::~TRegList()
{
    // The client list is a member and is destroyed only after this body, so the clients can still
    // be reached here.
    NotifyDataClients(0);
}

int TRegList::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- description ---

bool TRegList::AcceptIniParams(TStrings* Params)
{
    using namespace uRegList_impl;
    Items()->BeginUpdate();
    // Cleared before reading, so a description that fails leaves an empty list and not the old
    // items.
    Items()->Clear();
    TRegIniList ini;
    const bool read = ReadDescription(ini, Params, tiStructur, fErrorMessage);
    if (read) {
        fTemplateRec = {ini.ItemPath(), ini.TokenSizes(), ini.TokenValues()};
        TStringList lines;
        ini.ReadSectionValues(QStringLiteral("Selections"), lines);
        for (int i = 0; i < lines.Count(); ++i) {
            bool ok = false;
            // Position and stored index can differ: "0=A", "x=B" and "2=C" give A and C at
            // positions 0 and 1 with the objects 0 and 2.
            const int index = lines.Names(i).trimmed().toInt(&ok);
            if (ok && index >= 0) Items()->AddIntObject(lines.ValueFromIndex(i).trimmed(), index);
        }
    }
    Items()->EndUpdate();
    // A readable description without one usable selection line also counts as a failure.
    if (!read || Count() == 0) return false;
    SetItemIndex(0);
    return true;
}

bool TRegList::AcceptSelectionRec(const TSelectionRec& Rec)
{
    bool res = false;
    // The result stays false unless the callback runs and SetOutlook accepts the list.
    AcceptSelectionList(Rec, [&](TStrings* List) { res = SetOutlook(List); });
    return res;
}

void TRegList::SetErrorCode(int Code)
{
    fErrorMessage = TRegIniList::GetErrorMessage(Code, tiStructur);
}

// --- selection ---

void TRegList::ListClicked(QObject* Sender)
{
    OnChangeEvent(Sender);
}

void TRegList::SetCurIndex(int Value)
{
    // fChanging stops a client that sets the index again while it is being told of a change. An
    // index past the end is ignored, but -1 gets through and clears the selection.
    if (fChanging || Value == ItemIndex() || Value >= Count()) return;
    QScopedValueRollback<bool> changing(fChanging, true);
    // Kept before the move so that a refusal can undo it: going from 1 to 3, a refused change sets
    // 1 again.
    fPrevIndex = ItemIndex();
    SetItemIndex(Value);
    OnChangeEvent(this);
}

void TRegList::OnChangeEvent(QObject* Sender)
{
    (void)Sender;
    if (fOnPageChanging) {
        // A handler that leaves the flag alone accepts the change.
        bool allow = true;
        fOnPageChanging(this, allow);
        if (!allow) {
            // Selecting programmatically clicks nothing, so the handler does not run again.
            SetItemIndex(fPrevIndex);
            return;
        }
    }
    UpdateDataClients();
    ActivateClient(ItemIndex(), 1);
    if (fOnUpdate.Assigned()) fOnUpdate(this);
    // Set last, so the clients and the update handler can still read the former index through
    // PrevIndex.
    fPrevIndex = ItemIndex();
}

void TRegList::ResetIndex(bool DoUpdate)
{
    if (Count() == 0) return;
    SetCurIndex(0);
    // SetCurIndex returns early when item 0 is already chosen; DoUpdate makes sure that the
    // clients are told even then.
    if (DoUpdate) OnChangeEvent(this);
}

void TRegList::ResetState()
{
    if (Count() == 0) return;
    TControl* tab = FindParentPage(Parent(), true);
    if (!tab) return;
    // Nothing happens when the parent of the page is not a pager.
    if (auto* pager = qobject_cast<IPagerOperation*>(tab->Parent())) pager->AddRemoveChildLister(this, 1);
}

TControl* TRegList::GetLinkPage()
{
    auto* holder = qobject_cast<IPageHolder*>(GetDataClientByIntf(IPageHolder_iid));
    if (!holder || ItemIndex() < 0) return nullptr;
    // The page is looked up by the item's position, not by the index stored as its object.
    return holder->GetPageByIndex(ItemIndex());
}

// --- items ---

QString TRegList::GetItemText(int Index)
{
    return uRegList_impl::InRange(Index, Count()) ? Items()->Strings(Index) : QString();
}

void TRegList::AcceptList(TStrings* List)
{
    if (List) Items()->Assign(*List);
}

void TRegList::OutputList(TStrings* List)
{
    if (List) List->Assign(*Items());
}

void TRegList::DeleteItem(int Index)
{
    if (!uRegList_impl::InRange(Index, Count())) return;
    // The selection goes with the deleted item, as on the platform, so that the neighbour chosen next
    // counts as a change even at the same index.
    if (Index == ItemIndex()) SetItemIndex(-1);
    // The helper hands over the index to select as a pointer to an int, unlike lotSetIndex in
    // ExecOperation, where the pointer is the number.
    TVclUtils::DeleteItemInListEx(Items(), Index, [this](void* Param, TListOperType Oper) {
        if (Oper == lotSetIndex && Param) SetCurIndex(*static_cast<int*>(Param));
    });
}

QVariant TRegList::GetData(int Index)
{
    return ListItemData(Items(), Index);
}

void TRegList::ExecOperation(void* Params, TListOperType Oper)
{
    using namespace uRegList_impl;
    // Params changes its meaning with Oper: the two get operations write through it as an int
    // pointer, lotAddPage and lotFindIndex take a record, and the others that use it read a number
    // from the pointer value.
    switch (Oper) {
    case lotBeginUpdate:
        Items()->BeginUpdate();
        break;
    case lotEndUpdate:
        Items()->EndUpdate();
        break;
    case lotGetIndex:
        if (Params) *static_cast<int*>(Params) = ItemIndex();
        break;
    case lotSetIndex:
        SetCurIndex(OperIndex(Params));
        break;
    case lotGetCount:
        if (Params) *static_cast<int*>(Params) = Count();
        break;
    case lotDelete:
        // Deletes the item only; the choice of a neighbour belongs to DeleteItem.
        if (InRange(OperIndex(Params), Count())) Items()->Delete(OperIndex(Params));
        break;
    case lotPageUp:
        // For the first item the target is -1, which MoveItem rejects, so the item stays;
        // lotPageDown on the last item ends the same way.
        MoveItem(Items(), OperIndex(Params), OperIndex(Params) - 1);
        break;
    case lotPageDown:
        MoveItem(Items(), OperIndex(Params), OperIndex(Params) + 1);
        break;
    case lotMovePageEx: {
        const auto packed = reinterpret_cast<std::intptr_t>(Params);
        // The low 16 bits are the source and the rest is the target: 0x00030001 moves item 1 to 3.
        // The cast keeps the sign, so 0xFFFF becomes -1 and is rejected.
        MoveItem(Items(), std::int16_t(packed & 0xFFFF), int(packed >> 16));
        break;
    }
    case lotAddPage:
        // A key equal to the count is valid and appends. With three items, key 1 inserts before
        // the second, while 3, 9 or -1 adds at the end.
        if (auto* rec = static_cast<TStringKeyRec*>(Params))
            Items()->Insert(InRange(rec->Key, Count() + 1) ? rec->Key : Count(), rec->Str);
        break;
    case lotFindIndex:
        // The record carries the text in and the position out, -1 when no item matches.
        if (auto* rec = static_cast<TStringKeyRec*>(Params)) rec->Key = Items()->IndexOf(rec->Str);
        break;
    }
}

// --- data clients ---

void TRegList::AddDataClient(QObject* Component)
{
    fClients->Add(Component);
}

void TRegList::RemoveDataClient(QObject* Component)
{
    fClients->Remove(Component);
}

void TRegList::UpdateDataClients()
{
    fClients->ApplyIndex(ItemIndex());
}

void TRegList::NotifyDataClients(int Option)
{
    NotifyDataClientsEx(this, fClients->Comps(), Option);
}

int TRegList::GetClientCount()
{
    return fClients->Count();
}

QObject* TRegList::GetClientObject(int Index)
{
    return uRegList_impl::InRange(Index, fClients->Count()) ? fClients->Items(Index) : nullptr;
}

QObject* TRegList::GetDataClientByIntf(const char* IID)
{
    // The first client that knows the interface name wins. A null IID ends the loop at once, and
    // null entries are skipped.
    for (int i = 0; IID && i < fClients->Count(); ++i)
        if (QObject* c = fClients->Items(i); c && c->qt_metacast(IID)) return c;
    return nullptr;
}

// --- the linked list client ---

void TRegList::SetClient(TControl* Client, int ClientLink, int ClientKey)
{
    // The helper takes the key before the link, the reverse of this method's parameters.
    LinkClientAndServer(this, Client, Items(), ClientKey, ClientLink, fServerSideRec);
}

TControl* TRegList::GetClient()
{
    return AsControl(fServerSideRec.fClient.data());
}

int TRegList::GetClientLink()
{
    return LinkTextToInt(fServerSideRec.fClientLink);
}

TNotifyEvent TRegList::GetRemoveLinkEvent()
{
    return RemoveClientLinkEvent(this, fServerSideRec);
}

void TRegList::ActivateClient(int Value, int ClientKey)
{
    // OnChangeEvent comes here with the chosen index and key 1.
    ActivateListClient(fServerSideRec, Value, ClientKey);
}
