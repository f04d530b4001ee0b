#pragma once

// The tabbed counterpart of the page list: one tab per element of a countable structure, switched by the
// user. It asks the page owner before a tab change, knows the pagers and lists that lie on its tabs, and
// on a change brings up the embedded page of the new tab (or of the page linked to the list there).

#include "ComCtrls.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uRegPglist.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TRegIniList;
class TStrings;

class TRegPager;

// A tab of a pager; its caption is plain text.
class TRegTab : public TRegSheet<TTabSheet>, public ITokenAcceptable
{
    Q_OBJECT
    Q_INTERFACES(ITokenAcceptable IAcceptSelectionGroup IContainer ITemplateAware ITokenParams ITabAware
                     IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
public:
    Q_INVOKABLE explicit TRegTab(QObject* AOwner = nullptr);

    // Template and token sizes of an accepted description; its token values with the last entry's value
    // replaced by the tab's index (names kept). False when they cannot take it.
    bool AcceptIniList(TRegIniList& RegList);

    // ITokenAcceptable
    void AcceptTokens(const QString& TokenStr) override { SetTokenValueStr(TokenStr); }
    QString GetTokens() override { return TokenValueStr(); }
    // ITabAware
    int GetParentIndex() override { return PageIndex(); }
    void SetActive() override;
    TWinControl* GetPageParent() override;
};

class TRegPager : public TPageControl,
                  public IPageHolder,
                  public IEmbeddedPageHolder,
                  public INeedAllClientArea,
                  public IPopulatePages,
                  public IRegList,
                  public IOnlineReset,
                  public IClientSide,
                  public IPagerOperation,
                  public IClickable,
                  public IMessageAware,
                  public IChangeAware,
                  public IBoundsAware,
                  public IListOperation,
                  public IListable,
                  public IManagerAware,
                  public IHashControl,
                  public ISpecialControl,
                  public IParamsAware
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IPageHolder IEmbeddedPageHolder INeedAllClientArea IPopulatePages IRegList
                     IOnlineReset IClientSide IPagerOperation IClickable IMessageAware IChangeAware IBoundsAware
                         IListOperation IListable IManagerAware IHashControl ISpecialControl IParamsAware)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int CurIndex READ GetCurIndex WRITE SetCurIndex STORED false)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
    Q_PROPERTY(int ResetOrder READ ResetOrder WRITE SetResetOrder)
public:
    Q_INVOKABLE explicit TRegPager(QObject* AOwner = nullptr);
    ~TRegPager() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    int ResetOrder() const { return fResetOrder; }
    void SetResetOrder(int v) { fResetOrder = v; }
    int PrevIndex() const { return fPrevIndex; }
    QString StoredError() const { return fErrorMessage; }
    int ChildPagerCount() const;
    int ChildListerCount() const;

    bool AcceptIniParams(TStrings* Params);
    bool AcceptCountableRec(const TSelectionRec& Selection);
    TRegTab* AddRegTab(const QString& Caption);
    bool AddTabPages(TRegIniList& RegList);
    // True without an enclosing pager tab, or while that tab is the one its pager shows.
    bool NeedShowEmbedded();
    void ShowEmbeddedForm();
    void ShowEmbeddedFormEx(TControl* Tab, bool DoShow);
    TControl* FindEmbeddedForm(TControl* Control);
    // The only child of tab Index; an empty tab itself when UseCount; otherwise none.
    TControl* GetPageTarget(int Index, bool UseCount);
    void SaveChangedData();

    // IPageHolder
    void SetPageChangeEvent(const TNotifyEvent& Event) override { fOnPageChange = Event; }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { fOnPageChanging = Event; }
    TControl* GetActivePage() override { return ActivePage(); }
    bool SetActiveIndex(int Index) override;
    TControl* GetPageByIndex(int Index) override;
    int GetPageCount() override { return PageCount(); }
    // IEmbeddedPageHolder: the pager shows embedded pages through its manager and keeps no event.
    void InitFirstShowEvent(const TObjKeyValueEvent&) override {}
    // IPopulatePages: the target and tokens of tab 0's embedded page copied to the other tabs, the last
    // token counting up; answers the number of tabs filled.
    int PopulatePages(TCreateRegControlFunc CreateFunc) override;
    // IRegList
    void ResetIndex(bool DoUpdate) override;
    // IOnlineReset: joins an enclosing pager.
    void ResetState() override;
    // IClientSide
    void SetServerNotification(const TNotifyEvent& Event, int Key) override;
    void EnableNotification(bool Value) override;
    // IPagerOperation
    void UpdateChildPagers(int Option) override;
    void AddRemoveChildPager(TControl* Control, int Option) override;
    void UpdateChildListers(int Option) override;
    void AddRemoveChildLister(TControl* Control, int Option) override;
    TControl* GetParentPage() override { return fParentPage.data(); }
    void SetParentPage(TControl* Value) override { fParentPage = Value; }
    // IClickable
    void SetDisableClicks(bool Value) override { fDisableClicks = Value; }
    void SetCtrlClickEvent(const TNotifyEvent&) override {}
    void HandleMouseClick(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    // IMessageAware: the pager never reports its error text.
    QString GetLastErrorMessage() override { return QString(); }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    // IChangeAware: asks the page owner, then shows what belongs on the active tab.
    void OnChangeEvent(QObject* Sender) override;
    // IBoundsAware
    QRect GetUnionRect() override { return BoundsRect(); }
    // IListOperation: an index, a packed pair of indexes or a TStringKeyRec pointer in Params.
    void ExecOperation(void* Params, TListOperType Oper) override;
    // IListable
    int GetItemCount() override { return PageCount(); }
    int GetCurIndex() override { return ActivePageIndex(); }
    void SetCurIndex(int Value) override;
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override;
    QVariant GetData(int Index) override;
    // IManagerAware
    void SetManager(QObject* Manager) override { fManager = Manager; }
    // IHashControl
    int GetHashID() override;
    // IParamsAware
    bool SetOutlook(TStrings* List) override { return AcceptIniParams(List); }

private:
    // After the user's change, which the page control already let the page owner refuse.
    void TabChanged(QObject* Sender);
    void ShowAfterChange();
    void MoveTab(int From, int To);

    QPointer<QObject> fManager;
    QPointer<TControl> fParentPage;
    QList<QPointer<TControl>> fChildPagers, fChildListers;
    TNotifyEvent fOnPageChange;
    TTabChangingEvent fOnPageChanging;
    TClientSideRec fClientSideRec;
    QString fLinkID, fErrorMessage;
    int fRemovePriority = 30;
    int fPrevIndex = -1;
    int fResetOrder = 0;
    bool fDisableClicks = false;
};

// For the page designer: with a Caption a TRegTab on the pager Parent, without one a TRegPager in
// Parent; owned by Owner and named Name. Raises "Component with name <Name> already exists".
TControl* CreateRegPageControl(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption);
// One tab a string, named "RegTab<i+1>" (or the first free "RegTab<n>") and captioned with it.
void AddRegPagerTabs(QObject* Owner, TWinControl* Pager, const QStringList& Strings);
// A pager named "RegPager1" (or the first free "RegPager<n>") with a tab a string.
TWinControl* CreateRegPagerWithTabs(QObject* Owner, TWinControl* Parent, const QStringList& Strings);
