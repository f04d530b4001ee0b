#pragma once

// The selector of a device page: a list box whose items are the elements of a countable structure
// (stages, groups, inputs). The chosen item drives the page: every registered data client is told the
// index, one linked list client (usually a page list) selects the same index, and the page list among
// the clients names the page of the chosen item.

#include "StdCtrlsExt.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <memory>

class TDataClientList;
class TRegIniList;
class TStrings;

class TRegList : public TListBox,
                 public IPageChangeEvents,
                 public IAcceptSelectionRec,
                 public IMessageAware,
                 public IBoundsAware,
                 public IServerSide,
                 public IMeasureItems,
                 public IListItems,
                 public IListable,
                 public IUpdateEventAware,
                 public IChangeAware,
                 public IListOperation,
                 public ILinkPageAware,
                 public IOnlineReset,
                 public IRegClientList,
                 public IDataClientsAware,
                 public IDesignMode,
                 public IRegDataServer,
                 public IHashControl,
                 public IRegList,
                 public IRegListComp,
                 public IParamsAware
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IAcceptSelectionRec IMessageAware IBoundsAware IServerSide IMeasureItems
                     IListItems IListable IUpdateEventAware IChangeAware IListOperation ILinkPageAware
                         IOnlineReset IRegClientList IDataClientsAware IDesignMode IRegDataServer IHashControl
                             IRegList IRegListComp IParamsAware)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(int CurIndex READ GetCurIndex WRITE SetCurIndex STORED false)
    Q_PROPERTY(QString ClientLink READ ClientLink WRITE SetClientLink)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
    Q_PROPERTY(int ResetOrder READ ResetOrder WRITE SetResetOrder)
public:
    Q_INVOKABLE explicit TRegList(QObject* AOwner = nullptr);
    ~TRegList() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    QString Template() const { return fTemplateRec.Template; }
    void SetTemplate(const QString& v) { fTemplateRec.Template = v; }
    QString TokenSizeStr() const { return fTemplateRec.TokenSizeStr; }
    void SetTokenSizeStr(const QString& v) { fTemplateRec.TokenSizeStr = v; }
    QString TokenValueStr() const { return fTemplateRec.TokenValueStr; }
    void SetTokenValueStr(const QString& v) { fTemplateRec.TokenValueStr = v; }
    QString ClientLink() const { return fServerSideRec.fClientLink; }
    void SetClientLink(const QString& v) { fServerSideRec.fClientLink = v; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    int ResetOrder() const { return fResetOrder; }
    void SetResetOrder(int v) { fResetOrder = v; }
    int PrevIndex() const { return fPrevIndex; }

    // The items of a countable description: one per "[Selections]" line whose index is a non-negative
    // integer, carrying that index as its object; item 0 selected without running the change handler.
    bool AcceptIniParams(TStrings* Params);
    bool AcceptCountableRec(const TSelectionRec& Selection) { return AcceptSelectionRec(Selection); }
    // Stores the text of a description result code.
    void SetErrorCode(int Code);
    // Every data client is told Option (0: the list goes).
    void NotifyDataClients(int Option);

    // IPageChangeEvents: the page-changing event may refuse a change; the page-change event is kept only.
    void SetPageChangeEvent(const TNotifyEvent& Event) override { fOnPageChange = Event; }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { fOnPageChanging = Event; }
    // IAcceptSelectionRec, IParamsAware
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    bool SetOutlook(TStrings* List) override { return AcceptIniParams(List); }
    // IMessageAware
    QString GetLastErrorMessage() override { return fErrorMessage; }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    // IBoundsAware
    QRect GetUnionRect() override { return BoundsRect(); }
    // IServerSide
    void SetClient(TControl* Client, int ClientLink, int ClientKey) override;
    TControl* GetClient() override;
    bool IsLinkActive() override { return fServerSideRec.fLinkActive; }
    int GetClientLink() override;
    TNotifyEvent GetRemoveLinkEvent() override;
    void ActivateClient(int Value, int ClientKey) override;
    // IMeasureItems, IListItems
    int GetItemHeight() override { return ItemHeight(); }
    QString GetItemText(int Index) override;
    // IListable
    int GetItemCount() override { return Count(); }
    int GetCurIndex() override { return ItemIndex(); }
    void SetCurIndex(int Value) override;
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override { Clear(); }
    QVariant GetData(int Index) override;
    // IUpdateEventAware
    void SetUpdateEvent(const TNotifyEvent& Event) override { fOnUpdate = Event; }
    // IChangeAware: asks the page-changing event, then tells the clients, the linked client and the
    // update event.
    void OnChangeEvent(QObject* Sender) override;
    // IListOperation: an index, a packed pair of indexes or a TStringKeyRec pointer in Params.
    void ExecOperation(void* Params, TListOperType Oper) override;
    // ILinkPageAware: the page of the chosen item in the first client that holds pages.
    TControl* GetLinkPage() override;
    // IOnlineReset: joins the pager whose tab holds the list.
    void ResetState() override;
    // IRegClientList, IDataClientsAware
    int GetClientCount() override;
    QObject* GetClientObject(int Index) override;
    QObject* GetDataClientByIntf(const char* IID) override;
    // IDesignMode
    void SetDesignMode(bool) override {}
    // IRegDataServer
    void AddDataClient(QObject* Component) override;
    void RemoveDataClient(QObject* Component) override;
    void UpdateDataClients() override;
    // IHashControl
    int GetHashID() override;
    // IRegList
    void ResetIndex(bool DoUpdate) override;

private:
    void ListClicked(QObject* Sender);

    std::unique_ptr<TDataClientList> fClients;
    TTemplateRec fTemplateRec;
    TServerSideRec fServerSideRec;
    TNotifyEvent fOnPageChange, fOnUpdate;
    TTabChangingEvent fOnPageChanging;
    QString fLinkID, fErrorMessage;
    int fRemovePriority = 100;
    int fResetOrder = 0;
    int fPrevIndex = -1;
    bool fChanging = false;
};
