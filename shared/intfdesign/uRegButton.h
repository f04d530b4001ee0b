/*
 * Gives a push button a target, a token text, a caption mask and an action, set through properties
 * or interfaces and combined on a click. ClickEvent picks the action; ShowDesignForm passes the
 * target and the result of TokenWithParams to the procedure received by AcceptShowProc, which must
 * therefore come before the first click that opens a page. Changes of the data sender arrive
 * through ApplyServerChange and token texts through ApplyTokenNameAndValue, and both update the
 * caption through AcceptCaptionFromServer.
 */
#pragma once

// The push button of the device pages: it opens another page for the element the user works on (its
// target key, with tokens and a caption that follow a list, the manager's tokens or the copy-stage
// position of the page) through the show procedure of the page's owner, or closes its window.

#include "StdCtrls.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

#include <cstdint>
#include <memory>

class TStringList;
class TStrings;

// TButton has to stand first, as moc expects the QObject base there. qobject_cast finds an
// interface only if Q_INTERFACES names it, so a new interface belongs in both lists. The
// properties ending in "Code" show enum fields as plain numbers and are marked as not stored.
class TRegButton : public TButton,
                   public IApplyToken,
                   public TRegSenderLink,
                   public IShowProcAcceptable,
                   public ITargetAware,
                   public ITokenAcceptable,
                   public IActionTypeAware,
                   public IClickable,
                   public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IApplyToken IRegDataClient IShowProcAcceptable ITargetAware ITokenAcceptable IActionTypeAware
                     IClickable IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int ActionTypeCode READ ActionTypeCode WRITE SetActionTypeCode STORED false)
    Q_PROPERTY(bool UseTargetIdx READ UseTargetIdx WRITE SetUseTargetIdx)
    Q_PROPERTY(TStrings* TargetValues READ TargetValues WRITE SetTargetValues)
    Q_PROPERTY(int TargetIdx READ TargetIdx WRITE SetTargetIdx)
    Q_PROPERTY(QString TargetStr READ GetTargetStr WRITE SetTargetStr)
    Q_PROPERTY(QString TokenStr READ GetTokens WRITE AcceptTokens)
    Q_PROPERTY(QString ReplaceTokens READ ReplaceTokens WRITE SetReplaceTokens)
    Q_PROPERTY(int ModalTypeCode READ ModalTypeCode WRITE SetModalTypeCode STORED false)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
public:
    Q_INVOKABLE explicit TRegButton(QObject* AOwner = nullptr);
    // Defined in the source file, because fTargetValues can only be destroyed where TStringList is
    // a complete type.
    ~TRegButton() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    TRegActionType ActionType() const { return fActionType; }
    int ActionTypeCode() const { return fActionType; }
    // The number is cast without a range check; ClickEvent does nothing for a value it has no case
    // for.
    void SetActionTypeCode(int v) { fActionType = TRegActionType(v); }
    bool UseTargetIdx() const { return fUseTargetIdx; }
    // Switch this on before setting a target or an index, since both setters look at it to decide
    // whether the target list takes part.
    void SetUseTargetIdx(bool v) { fUseTargetIdx = v; }
    TStrings* TargetValues() const;
    void SetTargetValues(TStrings* Values);
    int TargetIdx() const { return fTargetIdx; }
    void SetTargetIdx(int Value);
    QString ReplaceTokens() const { return fReplaceTokens; }
    void SetReplaceTokens(const QString& v) { fReplaceTokens = v; }
    TModalType ModalType() const { return fModalType; }
    // Only remembers the type. ApplyModalType, or SetDisableClicks(false), puts it on the button.
    void SetModalType(TModalType v) { fModalType = v; }
    int ModalTypeCode() const { return fModalType; }
    void SetModalTypeCode(int v) { fModalType = TModalType(v); }
    QString CaptionMask() const { return fCaptionMask; }
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    bool DisableClicks() const { return fDisableClicks; }
    const TDesignFormDataRec& FormDataRec() const { return fFormDataRec; }

    // What a click does (Ctrl from the click's own modifiers).
    void ClickEvent(QObject* Sender);
    void Click() override;
    void DoCtrlClick();
    void ShowDesignForm();
    void CloseOwner();
    void ApplyModalType(TModalType Type);
    void AcceptCaptionFromServer(int Index);

    // The live index: group and tab packed into one number for adTabIndex, else the current index
    // of the sender's list; -1 when neither can be had.
    std::int64_t GetDataIndex();
    // Throws when the template's token value does not end in an integer.
    int TokenIndex();
    QString TokenStrDef();
    QString ApplyDataIndex(std::int64_t Index);
    static QString ApplyGrpTabIndex(const QString& Tokens, std::int64_t Index);
    QString ApplyCaptionMask(std::int64_t Index) const;
    QString ApplyGrpTabCaptionMask(std::int64_t Index) const;
    // The tokens and caption handed to the target page: "tokens@Caption=caption".
    QString TokenWithParams();
    // Fills fFormDataRec, which keeps its old content when the target does not parse.
    bool ParseTargetStr();

    // IApplyToken
    bool ApplyTokenEnabled() override { return fApplyDataType == adToken; }
    bool ApplyTokenNameAndValue(const QString& Text) override;
    // IShowProcAcceptable
    void AcceptShowProc(const TShowDesignFormProc& Proc) override { fShowProc = Proc; }
    void DelayedShow() override {}
    // ITargetAware: a target makes the button show a page.
    void SetTargetStr(const QString& Value) override;
    QString GetTargetStr() override { return fTargetRec.FTargetStr; }
    // ITokenAcceptable
    void AcceptTokens(const QString& Tokens) override { fTargetRec.FTokenStr = Tokens; }
    QString GetTokens() override { return fTargetRec.FTokenStr; }
    // IActionTypeAware
    void SetActionType(TRegActionType Value) override { fActionType = Value; }
    // IClickable
    void SetDisableClicks(bool Value) override;
    void SetCtrlClickEvent(const TNotifyEvent& Event) override { fCtrlClickEvent = Event; }
    // Nothing to do: Ctrl clicks come through Click with the modifiers seen by the event filter.
    void HandleMouseClick(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    // IHashControl
    int GetHashID() override;

protected:
    void ApplyServerChange() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateTargetValues();

    TDesignFormDataRec fFormDataRec;
    TTargetRec fTargetRec;
    std::unique_ptr<TStringList> fTargetValues;
    // Empty until AcceptShowProc is called; ShowDesignForm then shows a message instead of a page.
    TShowDesignFormProc fShowProc;
    TNotifyEvent fCtrlClickEvent;
    QString fLinkID;
    QString fCaptionMask;
    QString fReplaceTokens;
    // The last value taken from an accepted token text; while negative, TokenIndex looks in the
    // template.
    int fTokenIndex = -1;
    // Position in fTargetValues that mirrors the target, counted from 0; it matters only with
    // fUseTargetIdx.
    int fTargetIdx = -1;
    // Modifiers of the latest mouse press or release on the button, cleared by the next Click.
    Qt::KeyboardModifiers fClickModifiers;
    TRegActionType fActionType = regNoAction;
    TModalType fModalType = mtNone;
    bool fUseTargetIdx = false;
    bool fDisableClicks = false;
};

// Group index in bits 8 to 15, tab index in bits 0 to 7.
std::int64_t EncodeGrpTabToInt64(int GrpIndex, int TabIndex);
void DecodeInt64ToGrpTab(std::int64_t Value, int& GrpIndex, int& TabIndex);
