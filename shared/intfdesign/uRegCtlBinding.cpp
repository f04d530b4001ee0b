/*
 * Carries out the steps that page controls share for binding, loading and saving a value and for
 * staying in touch with linked controls. A load prepares the offset, binds once, refreshes the
 * display and then records the value as the state to return to; saving needs that binding. Links
 * to senders and clients are held as guarded pointers and pass changes on as option codes, where 0
 * announces a departure.
 */
#include "uRegCtlBinding.h"

#include "Exception.h"
#include "TStrings.h"
#include "uDataProcs.h"
#include "uRegCommon.h"
#include "uRegIniList.h"

#include <cstring>

bool BindToSource(const TDataSizeRec& Source, const TInfoRec& Info, bool DirectSave, TMemRec& Mem,
                  QString& Error)
{
    try {
        SetPtrForMem(Source, Info, !DirectSave, Mem);
    } catch (const Exception& e) {
        // Clearing the ready state makes the next LoadBySource try to bind again instead of
        // treating the value as loaded.
        Error = e.Message();
        Mem.ClearReady();
        return false;
    }
    return true;
}

void ClearBinding(TMemRec& Mem, TInfoRec& Info)
{
    Mem.ClearReady();
    Info.ResetOffset();
}

bool ReadDescription(TRegIniList& Ini, TStrings* List, TTypeIdent Ident, QString& Error)
{
    const int code = Ini.AcceptList(List, Ident);
    // Assigned on success too, so a message from an earlier read does not linger.
    Error = TRegIniList::GetErrorMessage(code, Ident);
    return TRegIniList::NoError(code, Ident);
}

void TakeItemPlace(const TRegIniList& Ini, TTemplateRec& TemplateRec, TInfoRec& Info)
{
    TemplateRec = {Ini.ItemPath(), Ini.TokenSizes(), Ini.TokenValues()};
    Info.Offset = Ini.ItemOffset();
    Info.DataSize = std::uint8_t(Ini.ItemSize());
}

QVariant ListItemData(TStrings* Items, int Index)
{
    // An index of -1 gives an invalid QVariant, which a caller can tell apart from an item that
    // carries 0.
    if (!Items || Index < 0 || Index >= Items->Count()) return {};
    return QVariant::fromValue(qlonglong(Items->IntObjects(Index)));
}

TNotifyEvent RemoveClientLinkEvent(QObject* Server, TServerSideRec& SideRec)
{
    // SideRec is a member of Server: it lives exactly as long as the guarded pointer is set.
    QPointer<QObject> server(Server);
    TServerSideRec* rec = &SideRec;
    return TNotifyEvent([server, rec](QObject*) {
        // The guard is tested before rec is touched, since rec points into the server. The whole
        // record returns to its defaults, not just the client pointer.
        if (server) *rec = TServerSideRec();
    });
}

void ActivateListClient(const TServerSideRec& SideRec, int Index, int ClientKey)
{
    if (!SideRec.fLinkActive || ClientKey != SideRec.fClientKey) return;
    if (auto* list = qobject_cast<IListable*>(SideRec.fClient.data())) list->SetCurIndex(Index);
}

TRegBoundValue::TRegBoundValue()
{
    fInfoRec.LinkID = NewLinkID();
}

void TRegBoundValue::LoadWithParams(const TDataSizeRec& Source, bool DirectSave,
                                    const TNotifyEvent& ChangeEvent)
{
    // Must be a named local: it has to last through LoadBySource, and a temporary would end with
    // its own statement.
    TChangeDetach detach(fChangeAttached);
    fOnControlChange = ChangeEvent;
    LoadBySource(Source, DirectSave);
}

void TRegBoundValue::LoadBySource(const TDataSizeRec& Source, bool DirectSave)
{
    // Taken before the refresh for comparison. If 5 was loaded and the refresh brings 7, the bytes
    // differ and ReloadChanged runs; a first load never runs it. Once bound, Source is ignored, so
    // moving to another buffer needs ClearReadyState first.
    const TDataRec kept = fDataRec;
    const bool wasLoaded = fMemRec.Ready();
    if (!wasLoaded) {
        PrepareBinding();
        if (!BindToSource(Source, fInfoRec, DirectSave, fMemRec, fErrorMessage)) return;
    }
    RefreshOutlook();
    if (wasLoaded && std::memcmp(&kept, &fDataRec, sizeof(TDataRec)) != 0) ReloadChanged();
    // Set last, so ReloadChanged still finds the previous state in fPrevData. A failed binding
    // returns earlier and leaves it untouched.
    fPrevData = fDataRec;
}

void TRegBoundValue::PrepareBinding()
{
    CalcRealOffsetForInfoRec(fInfoRec, fTemplateRec);
}

void TRegBoundValue::SaveBound()
{
    if (!fMemRec.Ready()) return;
    SaveToRoot(fMemRec);
    fPrevData = fDataRec;
}

TRegSenderLink::TRegSenderLink(QObject* Self, TApplyDataType ApplyDataType)
    : fApplyDataType(ApplyDataType), fSelf(Self)
{}

void TRegSenderLink::NotifyServerOrClient(QObject* Component, int Option)
{
    NotifyServerOrClientEx(fSelf, Component, Option, fDataSender, fDataSenderID,
                           [this] { ApplyServerChange(); });
}

// Has to run from the control's own destructor: ApplyServerChange is pure virtual here, and the
// control's version is gone once this base is being destroyed.
void TRegSenderLink::LeaveSender()
{
    if (fDataSender) NotifyServerOrClient(fDataSender.data(), 0);
}

void TRegClientList::AddDataClient(QObject* Component)
{
    if (Component && !fDataClients.contains(Component)) fDataClients.append(Component);
}

void TRegClientList::RemoveDataClient(QObject* Component)
{
    fDataClients.removeAll(Component);
    fDataClients.removeAll(nullptr);
}

// The leading :: selects the free function; without it the name would find this member, which
// takes no arguments.
void TRegClientList::UpdateDataClients()
{
    ::UpdateDataClients(fSelf, fDataClients);
}

void TRegClientList::NotifyClients(int Option)
{
    NotifyDataClientsEx(fSelf, fDataClients, Option);
}

void TRegClientList::ReleaseClients()
{
    // Notify before clearing, as the list is what tells whom to reach.
    NotifyClients(0);
    fDataClients.clear();
}
