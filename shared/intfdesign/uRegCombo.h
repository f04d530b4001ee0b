/*
 * Declares a combo box that joins three roles: an editor bound to device memory, a client that
 * follows another control, and a server that others follow. The base classes bring the title, the
 * sender link, the binding and the client list, and the overrides here supply the parts that
 * depend on a list selection. Description records and list texts fill the items, the binding then
 * selects one of them, and user changes leave through OnChangeEvent. Token and index calls can
 * redirect the binding while the page is open.
 */
#pragma once

// The drop-down list of the device pages: an integer register value (or one bit) shown as one of a list
// of captions, and the page's main data server that other controls follow.

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QPointer>
#include <memory>

class TStringList;

// The titled control must stay the first base, because moc expects the QObject branch there. An
// interface added to the bases also needs an entry in Q_INTERFACES; without it qobject_cast does
// not find it and the control is passed over without an error.
class TRegCombo : public TRegTitledCtl<TComboBox>,
                  public TRegSenderLink,
                  public TRegBoundValue,
                  public IKeyEventServer,
                  public IExternalEventList,
                  public IRegDataAware,
                  public TRegClientList,
                  public IAcceptSelectionRec,
                  public IApplyToken,
                  public IMemAware,
                  public ICancelable,
                  public IParamsAware,
                  public IRegNameHolder,
                  public IOnlineReset,
                  public IAcceptIndex,
                  public IServerSide,
                  public IListValuesAware,
                  public IListObjectsAware,
                  public IListable,
                  public IUpdateColorAware,
                  public IChangeAware
{
    Q_OBJECT
    Q_INTERFACES(
        IRegDataClient IKeyEventServer IExternalEventList IRegDataAware IRegDataServer IAcceptSelectionRec
            IApplyToken IManagerAware ISmartLoadable ITitleAdjustable ITitleHolder IMemAware ICancelable
                IMessageAware IParamsAware IRegNameHolder IOnlineReset IBoundsAware IAcceptIndex IServerSide
                    IListValuesAware IListObjectsAware IListable IUpdateColorAware IChangeAware IHashControl)
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(QString ReplaceTokens READ ReplaceTokens WRITE SetReplaceTokens)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(TStrings* ValueList READ ValueList WRITE SetValueList)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int BitIndex READ BitIndex WRITE SetBitIndex)
    Q_PROPERTY(QString BitName READ BitName WRITE SetBitName)
    Q_PROPERTY(QString ApplyBitName READ ApplyBitName WRITE SetApplyBitName)
    Q_PROPERTY(int CurIndex READ GetCurIndex WRITE SetCurIndex STORED false)
    Q_PROPERTY(QString ClientLink READ ClientLink WRITE SetClientLink)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
public:
    // Invokable, so that the control can be created through its meta-object.
    Q_INVOKABLE explicit TRegCombo(QObject* AOwner = nullptr);
    ~TRegCombo() override;

    QString CaptionMask() const { return fCaptionMask; }
    void SetCaptionMask(const QString& v);
    QString ReplaceTokens() const { return fReplaceTokens; }
    void SetReplaceTokens(const QString& v) { fReplaceTokens = v; }
    // The list stays owned by the control; callers must not delete it.
    TStrings* ValueList() const;
    void SetValueList(TStrings* v);
    int BitIndex() const { return fInfoRec.BitIndex; }
    void SetBitIndex(int v);
    QString BitName() const { return fInfoRec.BitName; }
    void SetBitName(const QString& v) { fInfoRec.BitName = v; }
    QString ApplyBitName() const { return fInfoRec.ApplyBitName; }
    // When this name is set, token text is searched for it to find a bit index; when it is empty,
    // the text goes to the token values instead.
    void SetApplyBitName(const QString& v) { fInfoRec.ApplyBitName = v; }
    QString ClientLink() const { return fServerSideRec.fClientLink; }
    // Keeps the link text only; a client is attached through SetClient.
    void SetClientLink(const QString& v) { fServerSideRec.fClientLink = v; }

    void SetVisible(bool value) override;

    // The integer of the selected item; raises "Failed to get integer value of type list" without one.
    int Value();
    // Selects the first item if there is one; register data is not read here.
    void Load();
    int ResolveRefs() { return 0; }

    // IKeyEventServer, IExternalEventList
    void AcceptKeyEvent(int Key, const TIntegerEvent& Event) override;
    void AcceptExternalEvent(const TNotifyEvent& Event) override;
    void RemoveExternalEvent(const TNotifyEvent& Event) override;
    void ClearEventList() override { fExtEvents.clear(); }
    // IRegDataAware, IRegDataServer: the list's clients, then the list client.
    void UpdateDataClients() override;
    // IAcceptSelectionRec, IParamsAware
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    // Answers false even after a successful read, so the result cannot be used as a success flag.
    bool SetOutlook(TStrings* List) override;
    // IApplyToken
    bool ApplyTokenEnabled() override;
    bool ApplyTokenNameAndValue(const QString& Text) override;
    // ISmartLoadable: the control's own part
    void RefreshOutlook() override;
    void Save() override;
    // ICancelable, IRegNameHolder, IOnlineReset
    void Cancel() override;
    QString GetRegName() override { return fRegName; }
    void UpdateRegName() override {}
    void ResetState() override { AdjustTitle(); }
    // IAcceptIndex
    void AcceptIndexValue(int Value) override;
    // IServerSide
    void SetClient(TControl* Client, int ClientLink, int ClientKey) override;
    TControl* GetClient() override;
    // The link state lives in fServerSideRec, which the shared link routines receive by reference.
    bool IsLinkActive() override { return fServerSideRec.fLinkActive; }
    int GetClientLink() override;
    TNotifyEvent GetRemoveLinkEvent() override;
    void ActivateClient(int ClientLink, int ClientKey) override;
    // IListValuesAware, IListObjectsAware
    void AcceptListAndValues(TStrings* List) override;
    int CompareListAndValues(TStrings* List) override;
    void UpdateListObjects() override;
    // IListable
    int GetItemCount() override;
    // Answers -1 when nothing is selected, which followers read as "no choice".
    int GetCurIndex() override { return ItemIndex(); }
    void SetCurIndex(int Value) override;
    // Replaces the items without touching fValueList; AcceptListAndValues is the call that fills
    // both.
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override { Clear(); }
    QVariant GetData(int Index) override;
    // IUpdateColorAware; UpdateForColorUse answers through IsColorUsed.
    void UpdateForColorUse() override;
    void UpdateColor() override;
    // Holds the answer of the last UpdateForColorUse call, so it can be out of date after the bit
    // index or the colours change.
    bool IsColorUsed() const { return fColorUsed; }
    // IChangeAware
    void OnChangeEvent(QObject* Sender) override;

protected:
    // Above or below, the title lines up with the list's right edge whatever the alignment.
    Qt::Alignment TitleAlignment() const override { return Qt::AlignRight; }
    void FirstParented() override;
    void PrepareBinding() override;
    // A reload that brought a different value takes the same path as a user's choice, so clients
    // and listeners follow it too.
    void ReloadChanged() override { OnChangeEvent(this); }

private:
    // Selects the item carrying this integer without raising a change; for a bit the integer is 0
    // or 1.
    void ShowValue(int Value);
    // Filters the combo box's own event: only an attached control with a selection, outside
    // fShowing, goes on to OnChangeEvent.
    void ComboChanged(QObject* Sender);
    void ApplyServerChange() override;
    // Takes a bit index from a token text; answers whether it changed.
    bool ApplyBitIndexToken(const QString& Text);

    // Listeners are called in the order they were added.
    QList<TNotifyEvent> fExtEvents;
    // Value texts by item position, used to compare lists and to give the items their integers
    // again.
    std::unique_ptr<TStringList> fValueList;
    // One slot only: a later AcceptKeyEvent replaces the earlier key and handler.
    TKeyEventRec fKeyEventRec;
    // The one client switched by the selected index, kept apart from the data clients of
    // TRegClientList.
    TServerSideRec fServerSideRec;
    // The kind of description that SetOutlook asks the reader for.
    TTypeIdent fWaitForIdent = tiList;
    QString fRegName;
    QString fCaptionMask;
    QString fReplaceTokens;
    bool fColorUsed = false;
    // A counter rather than a flag, so that guards can be nested; changes are passed on only at 0.
    int fShowing = 0;
};
