/*
 * Gathers many small interfaces in one panel class, so that code holding a plain control can reach
 * its layout, tokens, title or template through qobject_cast. Setters such as SetCaptionMask and
 * SetCreateFunc just store a value, which takes effect when a later layout, token or sender call
 * reads it. The data type of the sender link steers both inputs: ApplyServerChange picks its
 * action by it, and ApplyTokenEnabled uses it to decide whether token texts are taken.
 */
#pragma once

// The plain container of the device pages: a panel that lays out register controls in a column or a row,
// fits itself to them, passes token strings down and can take its caption from a data sender.

#include "ExtCtrls.h"
#include "uDesignTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uWinCtlHelper.h"

#include <QPointer>

// TPanel stands first because moc needs the QObject base at the head of the list. An interface
// must also be named in Q_INTERFACES, or qobject_cast to it gives null.
class TRegPanel : public TPanel,
                  public TRegSenderLink,
                  public IAdjustParamsAware,
                  public ITokenAcceptable,
                  public IAcceptSelectionGroup,
                  public IParamsAware,
                  public ITitleHolder,
                  public IContainer,
                  public IApplyToken,
                  public ITemplateAware,
                  public IControlGroup,
                  public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IAdjustParamsAware IRegDataClient ITokenAcceptable IAcceptSelectionGroup IParamsAware
                     ITitleHolder IContainer IApplyToken ITemplateAware IControlGroup IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString TokenStr READ GetTokens WRITE AcceptTokens)
    Q_PROPERTY(QString Template READ GetTemplate WRITE SetTemplate)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(int RemovePriority READ RemovePriority WRITE SetRemovePriority)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle STORED false)
public:
    // Q_INVOKABLE lets the meta-object system build the panel without knowing its type at compile
    // time.
    Q_INVOKABLE explicit TRegPanel(QObject* AOwner = nullptr);
    ~TRegPanel() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    QString CaptionMask() const { return fCaptionMask; }
    // The caption changes at the next index or token, not here. A mask without "%" turns such
    // captions off.
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    int RemovePriority() const { return fRemovePriority; }
    void SetRemovePriority(int v) { fRemovePriority = v; }
    const TSpaceInfo& SpaceInfo() const { return fSpaceInfo; }
    // Hands out the live record: changes show at the next layout call, but ResizeGroupDef
    // overwrites the start point and spacing.
    TSpaceInfo& SpaceInfo() { return fSpaceInfo; }
    bool TitleVisible() const { return fTitleVisible; }
    // Read by AcceptSelectionGroup, so controls already on the panel are not affected.
    void SetCreateFunc(TCreateRegControlFunc Func) { CreateFunc = Func; }

    // Passes Enabled to the register children; the panel's own state stays.
    void SetEnabled(bool value) override;
    void AcceptCaptionFromServer(int Index);
    void AdjustTitle() {}
    QString GetRegName() { return QString(); }
    void UpdateRegName() {}
    int ResolveRefs() { return 0; }

    // IAdjustParamsAware
    TAdjustParams* GetAdjustParamsPtr() override;
    // ITokenAcceptable
    void AcceptTokens(const QString& Tokens) override;
    QString GetTokens() override { return fTokenStr; }
    QString GetTokens() const { return fTokenStr; }
    // IAcceptSelectionGroup, IParamsAware
    int AcceptSelectionGroup(const TSelectionRecArray& Recs) override;
    bool SetOutlook(TStrings*) override { return false; }
    // ITitleHolder
    QString GetTitle() override;
    QString GetTitle() const;
    void SetTitle(const QString& Value) override;
    void SetTitleVisible(bool Value) override;
    // IContainer
    int GetChildCount() override { return ControlCount(); }
    TControl* GetChild(int Index) override;
    // Set the event before the calls that should use it: adding, removing, resizing and updating
    // children pass it on, while AdjustChildren and RenumberChildren work without it.
    void SetChildEvent(const TContainerChildEvent& Event) override { fChildEvent = Event; }
    void RemoveChildren() override;
    void ResizeGroup(int Options) override;
    void AdjustChildren() override;
    void UpdateChildren() override;
    void RenumberChildren() override;
    // False for a panel aligned to an edge or filling its parent, since the alignment then decides
    // its size.
    bool CanResize() override;
    void ResizeChildren(const TGetSizeFunc& Func, bool Value) override;
    // IApplyToken
    bool ApplyTokenEnabled() override { return fApplyDataType == adCaption || fApplyDataType == adToken; }
    // True once the pair with the panel's own name holds a whole number, even if the mask then
    // leaves the caption as it is.
    bool ApplyTokenNameAndValue(const QString& Text) override;
    // ITemplateAware
    void SetTemplate(const QString& Value) override { fTemplate = Value; }
    QString GetTemplate() override { return fTemplate; }
    QString GetTemplate() const { return fTemplate; }
    // IControlGroup
    void ResizeGroupDef() override;
    // IHashControl
    int GetHashID() override;

private:
    void ApplyServerChange() override;
    void ApplyTitle();

    TSpaceInfo fSpaceInfo;
    // A member rather than a local, because GetAdjustParamsPtr returns its address; the pointer is
    // good for as long as the panel lives.
    TAdjustParams fAdjustParams;
    QString fCaptionMask;
    QString fTokenStr;
    // Held apart from the caption so that a hidden title is not lost.
    QString fTitle;
    QString fTemplate;
    TCreateRegControlFunc CreateFunc = nullptr;
    TContainerChildEvent fChildEvent;
    // Starts as a fresh ID and is replaced when a stored LinkID is read. GetHashID is computed
    // from it, so a new ID also means a new hash.
    QString fLinkID;
    bool fTitleVisible = false;
    int fRemovePriority = 10;
};

// A custom panel that adds nothing of its own.
class THackPanel : public TPanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit THackPanel(QObject* AOwner = nullptr) : TPanel(AOwner) {}
};
