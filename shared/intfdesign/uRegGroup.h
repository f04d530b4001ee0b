#pragma once

// Framed groups of the device pages, whose caption can follow the chosen element and which pass their
// enabled state and tokens on to their children, and the plain layout controls beside them: a scroll
// box and splitters that report a move as a change of the page.

#include "ExtCtrlsExt.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uWinCtlHelper.h"

class TRegGroup : public TGroupBox,
                  public TRegSenderLink,
                  public IAdjustParamsAware,
                  public IApplyToken,
                  public ITokenAcceptable,
                  public IAcceptSelectionGroup,
                  public IParamsAware,
                  public ITitleHolder,
                  public IRegNameHolder,
                  public IContainer,
                  public IControlGroup,
                  public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient IAdjustParamsAware IApplyToken ITokenAcceptable IAcceptSelectionGroup IParamsAware
                     ITitleHolder IRegNameHolder IContainer IControlGroup IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle STORED false)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
public:
    Q_INVOKABLE explicit TRegGroup(QObject* AOwner = nullptr);
    ~TRegGroup() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    QString CaptionMask() const { return fCaptionMask; }
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    TSpaceInfo& SpaceInfo() { return fSpaceInfo; }
    const TSpaceInfo& SpaceInfo() const { return fSpaceInfo; }
    bool TitleVisible() const { return fTitleVisible; }
    QString GetTemplate() const { return fTemplate; }
    void SetTemplate(const QString& v) { fTemplate = v; }

    // The sender's current index; -1 when it offers no list.
    int GetDataIndex();
    void AcceptIndex(int Index);
    // The mask formatted with Index + 1 (the rtl Format: a mask that does not fit one integer raises).
    void AcceptCaptionFromServer(int Index);
    // Enables or disables the group, then its register children.
    void SetEnabled(bool Value) override;
    void AdjustTitle() {}
    void ResizeSpaceInfo();

    // IAdjustParamsAware
    TAdjustParams* GetAdjustParamsPtr() override;
    // IApplyToken
    bool ApplyTokenEnabled() override { return fApplyDataType == adCaption; }
    bool ApplyTokenNameAndValue(const QString& Text) override;
    // ITokenAcceptable
    void AcceptTokens(const QString& Tokens) override;
    QString GetTokens() override { return fTokenStr; }
    // IAcceptSelectionGroup, IParamsAware
    int AcceptSelectionGroup(const TSelectionRecArray& Recs) override;
    bool SetOutlook(TStrings*) override { return false; }
    // ITitleHolder
    QString GetTitle() override { return Caption(); }
    void SetTitle(const QString& Value) override;
    void SetTitleVisible(bool Value) override;
    // IRegNameHolder
    QString GetRegName() override { return QString(); }
    void UpdateRegName() override {}
    // IContainer
    int GetChildCount() override { return ControlCount(); }
    TControl* GetChild(int Index) override;
    void SetChildEvent(const TContainerChildEvent& Event) override { fChildEvent = Event; }
    void RemoveChildren() override;
    void ResizeGroup(int Options) override;
    void AdjustChildren() override;
    void UpdateChildren() override;
    void RenumberChildren() override;
    bool CanResize() override;
    void ResizeChildren(const TGetSizeFunc& Func, bool Value) override;
    // IControlGroup
    void ResizeGroupDef() override;
    // IHashControl
    int GetHashID() override;

protected:
    void ApplyServerChange() override;
    // A caption read from page text is the title that SetTitleVisible(true) brings back.
    void Loaded() override;

private:
    TSpaceInfo fSpaceInfo;
    TAdjustParams fAdjustParams;
    TCreateRegControlFunc CreateFunc = nullptr;
    TContainerChildEvent fChildEvent;
    QString fLinkID;
    QString fTitle;
    QString fTemplate;
    QString fTokenStr;
    QString fCaptionMask;
    int fRemovePriority = 10;
    bool fTitleVisible = true;
};

class TRegScroll : public TScrollBox, public INeedAllClientArea, public IHashControl, public IScrollable
{
    Q_OBJECT
    Q_INTERFACES(INeedAllClientArea IHashControl IScrollable)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
public:
    Q_INVOKABLE explicit TRegScroll(QObject* AOwner = nullptr);

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    int GetHashID() override;

private:
    QString fLinkID;
};

// A splitter whose moves count as changes of the page.
class TRegSplit : public TSplitter, public IChangeAware, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IChangeAware IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
public:
    Q_INVOKABLE explicit TRegSplit(QObject* AOwner = nullptr);

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    // Fires the page's default change event.
    void OnChangeEvent(QObject* Sender) override;
    int GetHashID() override;

private:
    QString fLinkID;
};

class THorSplit : public TRegSplit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit THorSplit(QObject* AOwner = nullptr);
};

class TVerSplit : public TRegSplit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVerSplit(QObject* AOwner = nullptr);
};
