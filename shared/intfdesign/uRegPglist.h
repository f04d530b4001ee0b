#pragma once

// A stack of pages without tabs, one page per element of a countable structure (stage, group, input),
// one page visible at a time. Each page carries the register template and the tokens of its element, so
// the controls on it address that element's block. Which page shows is decided by register data: the
// page list follows the current index of its data sender (a list, combo box or number control).

#include "Controls.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegCtlUtils.h"
#include "uWinCtlHelper.h"

#include <QList>
#include <QPointer>

class TRegIniList;
class TStrings;

// What a page of a page list and a tab of a pager share: the layout of their children, the register
// template and tokens of their element, a link ID and the last description error. TBase is the
// platform control; the concrete class declares the published properties and lists the interfaces.
template <class TBase>
class TRegSheet : public TBase,
                  public IAcceptSelectionGroup,
                  public IContainer,
                  public ITemplateAware,
                  public ITokenParams,
                  public ITabAware,
                  public IHashControl
{
public:
    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    QString Template() const { return fTemplateRec.Template; }
    QString TokenSizeStr() const { return fTemplateRec.TokenSizeStr; }
    QString TokenValueStr() const { return fTemplateRec.TokenValueStr; }
    const TTemplateRec& TemplateRec() const { return fTemplateRec; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    const TSpaceInfo& SpaceInfo() const { return fSpaceInfo; }
    void SetCreateFunc(TCreateRegControlFunc Func) { fCreateFunc = Func; }
    QString LastError() const { return fErrorMessage; }
    void SetErrorMessage(const QString& Text) { fErrorMessage = Text; }
    void OnChangeEvent(QObject*) {}

    // IAcceptSelectionGroup: one child per record through the create function; answers how many
    // records gave no child.
    int AcceptSelectionGroup(const TSelectionRecArray& Recs) override
    {
        return AcceptSelectionGroupEx(this, Recs, fSpaceInfo, fChildEvent, fCreateFunc);
    }
    // IContainer
    int GetChildCount() override { return this->ControlCount(); }
    TControl* GetChild(int Index) override
    {
        return Index >= 0 && Index < this->ControlCount() ? this->Controls(Index) : nullptr;
    }
    void SetChildEvent(const TContainerChildEvent& Event) override { fChildEvent = Event; }
    void RemoveChildren() override { RemoveChildrenEx(this, fChildEvent); }
    // Fits the client area to the children whatever Options say.
    void ResizeGroup(int) override { ResizeGroupEx(this, fSpaceInfo, fChildEvent, 3, true); }
    void AdjustChildren() override { AdjustChildrenEx(this, fSpaceInfo); }
    void UpdateChildren() override { UpdateChildrenEx(this, fChildEvent); }
    void RenumberChildren() override { RenumberChildrenEx(this, fSpaceInfo); }
    bool CanResize() override { return false; }
    void ResizeChildren(const TGetSizeFunc& Func, bool Value) override
    {
        ResizeChildrenBySizeFunc(this, Func, Value);
    }
    // ITemplateAware, ITokenParams
    void SetTemplate(const QString& Value) override { fTemplateRec.Template = Value; }
    QString GetTemplate() override { return fTemplateRec.Template; }
    void SetTokenSizeStr(const QString& Value) override { fTemplateRec.TokenSizeStr = Value; }
    void SetTokenValueStr(const QString& Value) override { fTemplateRec.TokenValueStr = Value; }
    // IHashControl
    int GetHashID() override { return LinkTextToInt(fLinkID); }

protected:
    TRegSheet(QObject* AOwner, int RemovePriority) : TBase(AOwner), fRemovePriority(RemovePriority)
    {
        fSpaceInfo = TSpaceInfo::Create({10, 18}, {7, 7}, orVertical, alRight);
        fCreateFunc = GetDefCreateCtlFunc();
        fLinkID = NewLinkID();
    }

    TSpaceInfo fSpaceInfo;
    TTemplateRec fTemplateRec;
    TCreateRegControlFunc fCreateFunc = nullptr;
    TContainerChildEvent fChildEvent;
    QString fLinkID, fErrorMessage;
    int fRemovePriority;
};

class TRegPglist;

// A page of a page list. Its caption carries square brackets ("[Stage 1]").
class TRegPage : public TRegSheet<TWinControl>
{
    Q_OBJECT
    Q_INTERFACES(IAcceptSelectionGroup IContainer ITemplateAware ITokenParams ITabAware IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
    // Which page shows is the page list's business; form text does not store it per page.
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible STORED false)
public:
    Q_INVOKABLE explicit TRegPage(QObject* AOwner = nullptr);

    // Text in square brackets unless it already is.
    static QString QuotedCaption(const QString& Text);
    // Template and token sizes of an accepted description; its token values with the last one replaced
    // by TokenValue. False (the token values left as they were) when they cannot take it.
    bool AcceptIniList(TRegIniList& RegList, int TokenValue);
    // A description of its own: caption, template and tokens as they stand.
    bool AcceptIniParams(TStrings* Params);
    bool AcceptSelectionRec(const TSelectionRec& Selection);

    // ITabAware
    int GetParentIndex() override;
    void SetActive() override;
    TWinControl* GetPageParent() override;

private:
    TRegPglist* PageList() const;
};

class TRegPglist : public TWinControl,
                   public TRegSenderLink,
                   public INeedAllClientArea,
                   public IPageHolder,
                   public IListOperation,
                   public IClientSide,
                   public IAcceptSelectionList,
                   public IManagerAware,
                   public IMessageAware,
                   public IBoundsAware,
                   public IListable,
                   public IHashControl,
                   public IRegPageList,
                   public IParamsAware,
                   public IAcceptSelectionRec,
                   public IChangeAware
{
    Q_OBJECT
    Q_INTERFACES(INeedAllClientArea IRegDataClient IPageChangeEvents IPageHolder IListOperation IClientSide
                     IAcceptSelectionList IManagerAware IMessageAware IBoundsAware IListable IHashControl
                         IRegPageList IParamsAware IAcceptSelectionRec IChangeAware)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int CurIndex READ GetCurIndex WRITE SetCurIndex STORED false)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    // Read by the template routines, which ask the parent of a page how it follows its sender.
    Q_PROPERTY(int ApplyDataType READ ApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
public:
    Q_INVOKABLE explicit TRegPglist(QObject* AOwner = nullptr);
    ~TRegPglist() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    TRegPage* ActivePage() const { return fActivePage; }
    QObject* Manager() const { return fManager; }
    int NotifyKey() const { return fClientSideRec.FNotifyKey; }
    bool WasShown() const { return fWasShown; }

    // Pages from a countable description, behind the pages present.
    bool AcceptIniParams(TStrings* Params);
    bool AcceptCountableRec(const TSelectionRec& Selection) { return AcceptSelectionRec(Selection); }
    TRegPage* AddRegPage(const QString& Caption);
    void AddPage(TStringKeyRec& KeyRec);
    void MovePageEx(std::intptr_t Param);
    void FindIndex(TStringKeyRec& KeyRec);
    // Tells a linked server to drop its link (while the key is 1) and leaves the data sender.
    void NotifyOnDestroy();
    void UpdateControlsOnPage(TControl* Page);
    void ShowEmbeddedForm();
    void ShowEmbeddedFormEx(TControl* Page, bool DoShow, const TObjKeyValueEvent& Event);
    TControl* FindEmbeddedForm(TControl* Control);
    // Shows page Value and reloads what needs it there; only when the page list follows the index.
    void ApplyIndex(int Value);
    void SetErrorCode(int Code);

    // IPageHolder
    void SetPageChangeEvent(const TNotifyEvent& Event) override { fOnPageChange = Event; }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { fOnPageChanging = Event; }
    TControl* GetActivePage() override { return fActivePage; }
    bool SetActiveIndex(int Index) override;
    TControl* GetPageByIndex(int Index) override;
    int GetPageCount() override { return int(fPages.size()); }
    // IListOperation: an index, a packed pair of indexes or a TStringKeyRec pointer in Params.
    void ExecOperation(void* Params, TListOperType Oper) override;
    // IClientSide
    void SetServerNotification(const TNotifyEvent& Event, int Key) override;
    void EnableNotification(bool Value) override;
    // IAcceptSelectionList
    void AcceptSelectionList(const TSelectionRecArray& Recs) override;
    // IManagerAware
    void SetManager(QObject* Manager) override { fManager = Manager; }
    // IMessageAware: the page list never reports its error text.
    QString GetLastErrorMessage() override { return QString(); }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    QString StoredError() const { return fErrorMessage; }
    // IBoundsAware
    QRect GetUnionRect() override { return BoundsRect(); }
    // IListable
    int GetItemCount() override { return GetPageCount(); }
    int GetCurIndex() override;
    void SetCurIndex(int Value) override;
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override;
    QVariant GetData(int Index) override;
    // IHashControl
    int GetHashID() override { return LinkTextToInt(fLinkID); }
    // IParamsAware, IAcceptSelectionRec
    bool SetOutlook(TStrings* List) override { return AcceptIniParams(List); }
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    // IChangeAware: shows what belongs on the active page (a nested page list refreshed by its parent).
    void OnChangeEvent(QObject* Sender) override;

protected:
    void ControlsChanged() override;

private:
    friend class TRegPage;
    void ApplyServerChange() override;
    void SetActivePage(TRegPage* Page);
    void PageChanged();
    void MovePage(int From, int To);

    QList<TRegPage*> fPages;
    TRegPage* fActivePage = nullptr;
    QPointer<QObject> fManager;
    TNotifyEvent fOnPageChange;
    TTabChangingEvent fOnPageChanging;
    TClientSideRec fClientSideRec;
    QString fLinkID, fErrorMessage;
    int fRemovePriority = 30;
    bool fWasApplied = false;
    bool fWasShown = false;
};
