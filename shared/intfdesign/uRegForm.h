#pragma once

// A device page built at run time from the form text the host keeps for it: the text is read into a
// TRegForm frame, every register control is bound through the page's control manager, page tokens are
// applied and the page is put into its parent.

#include "Forms.h"
#include "uBaseTypes.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <memory>

class TButton;
class TCompListHolder;
class TPanel;
class TPropExprList;
class TRegCtlManager;
class TRegOptionList;

// The base frame of every page: fills its parent's client area.
class TDesignFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDesignFrame(QObject* AOwner = nullptr);
};

class TRegForm : public TDesignFrame,
                 public IApplyToken,
                 public ILoadComponents,
                 public IRestoreProc,
                 public IRestoreCount,
                 public IChangeCount,
                 public IChangedData,
                 public ITokenAcceptable,
                 public IShowProcExposable,
                 public ICompListHolder,
                 public IRegControlOwner,
                 public IShowEventExposable
{
    Q_OBJECT
    Q_INTERFACES(IApplyToken ILoadComponents IRestoreProc IRestoreCount IChangeCount IChangedData
                     ITokenAcceptable IShowProcExposable ICompListHolder IRegControlOwner IShowEventExposable)
public:
    // ACompList lends its register variables; the page keeps its own table of components.
    TRegForm(QObject* AOwner, TCompListHolder* ACompList, const QString& FormKey);
    Q_INVOKABLE explicit TRegForm(QObject* AOwner = nullptr);
    ~TRegForm() override;

    // IApplyToken
    bool ApplyTokenEnabled() override { return true; }
    bool ApplyTokenNameAndValue(const QString& TokenNameAndValue) override;
    // ILoadComponents
    void LoadComponents() override;
    // IRestoreProc
    void RestoreProc(QObject* Sender, int Option) override;
    // IRestoreCount, IChangeCount
    int GetRestoreCount() override;
    int GetChangeCount() override { return NotSavedCount(); }
    // IChangedData
    void SetChangedDataMode(bool IgnoreChanges) override;
    // ITokenAcceptable
    void AcceptTokens(const QString& TokenStr) override { ApplyTokenNameAndValue(TokenStr); }
    QString GetTokens() override { return FTokenStr; }
    // IShowProcExposable
    TShowDesignFormProc GetShowProc() override { return FShowProc; }
    // ICompListHolder
    bool PutCompAndHash(int Hash, QObject* Comp) override;
    bool GetCompByHash(int Hash, QObject*& Comp) override;
    void ClearCompList() override;
    // IRegControlOwner
    TNotifyEvent CreateCompEvent() override;
    // IShowEventExposable: embedded panels on the page build their pages through it.
    TObjKeyValueEvent GetEmbedShowEvent() override;

    void AcceptTemplateRec(const TTemplateRec& TemplateRec);
    int NotSavedCount();
    void SetRestoreEvent(const TRestoreFormEvent& Event, QObject* Guard = nullptr);
    TRestoreFormEvent GetRestoreProc();
    void AcceptShowProc(const TShowDesignFormProc& Proc) { FShowProc = Proc; }
    void SetLangStrFunc(const TStrStrFunc& Func) { fLangStrFunc = Func; }
    TStrStrFunc LangStrFunc() const { return fLangStrFunc; }

    TRegCtlManager* CtlManager() const { return fCtlManager; }
    TCompListHolder* CompList() const { return fCompList.get(); }
    QString FormKey() const { return fFormKey; }
    bool EqnsReady() const { return fEqnsReady; }
    TPropExprList* PropExprList() const { return fPropExprList.get(); }
    TWinControl* ParentForControls() { return this; }

    // System command 1025 shows the page's own form text; the window manager owns the system menu,
    // so the page's context menu carries the entry "DFM List".
    void WMSysCommand(int Command);

    // Close query of the modal window: asks once when changes since the last Save/Cancel are pending.
    void FormCloseQuery(QObject* Sender, bool& CanClose);

    // Steps of the build that the entry points run.
    void InitCtlManager(const TDataSizeRec& DataSizeRec);
    void CollectRegControls();
    void OnShowEvent(QObject* Sender);

    // Embedded page panels that ShowEmbeddedForms shows; nothing fills it while building a page.
    QList<QPointer<QObject>> AEmbeds;
    // Helpers a designer calls on a built page; building a page needs none of them.
    // Forces the first show of every member of AEmbeds that is an embedded page panel.
    void ShowEmbeddedForms();
    // Gives each data server the page's control whose hash is the server's client link.
    void ResolveServerLinks(const QList<QObject*>& AServers);
    // A clickable component gets its clicks enabled and no Ctrl-click event.
    void AssignClickableEvents(QObject* Comp);
    void InitRegOptions(const QList<QObject*>&) {}

protected:
    void ApplyTokens();
    void OnCreateComponent(QObject* Sender);
    void OnRegisterEvent(QObject* Control);
    void ShowEmbeddedForm(QObject* AParent, const QString& Key, const QString& Tokens);
    void LoadPropEquations();
    QObject* ComponentByHash(int Hash);
    // Reruns the page's equations; with DoStart their start values are applied afterwards.
    void ExecuteAllCodes(bool DoStart);

private:
    TRegCtlManager* fCtlManager = nullptr;
    std::unique_ptr<TCompListHolder> fCompList;
    std::unique_ptr<TPropExprList> fPropExprList;
    TStrStrFunc fLangStrFunc;
    TShowDesignFormProc FShowProc;
    QString fFormKey;
    QString FTokenStr;
    bool fTokensReady = false;
    bool fEqnsReady = false;
};

// A frame filled from form-text lines its caller supplies. Its manager binds the controls to the
// record it was created with; the holder is lent, never cleared or freed by the frame.
class TRegFrame : public TFrame, public ICompListHolder, public IRegControlOwner
{
    Q_OBJECT
    Q_INTERFACES(ICompListHolder IRegControlOwner)
public:
    TRegFrame(QObject* AOwner, TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec);
    ~TRegFrame() override;

    // ICompListHolder
    bool PutCompAndHash(int Hash, QObject* Comp) override;
    bool GetCompByHash(int Hash, QObject*& Comp) override;
    void ClearCompList() override {}
    // IRegControlOwner
    TNotifyEvent CreateCompEvent() override;

    // Saves the changes, then loads every control again for the template record, with change
    // tracking off meanwhile.
    void AcceptTemplateRec(const TTemplateRec& TemplateRec);
    TRegCtlManager* CtlManager() const { return fCtlManager; }

private:
    void OnCreateComponent(QObject* Sender);
    TRegCtlManager* fCtlManager = nullptr;
    TCompListHolder* fCompList = nullptr;
};

// Puts AControl into AParent, filling its client area.
void DisplayControlInsideWinControl(TWinControl* AParent, TControl* AControl);
// A TRegFrame named "RegForm" inside AParent with the components of List, registered and tracking
// changes. Tokens are not applied.
TRegFrame* ShowRegFrameInsideParent(TWinControl* AParent, TCompListHolder* ACompList, TStrings* List,
                                    const QString& Tokens, const TDataSizeRec& DataSizeRec);

// The page tokens (before the first "@", trimmed; the whole text without one) and the parameter text.
void SplitTokenText(const QString& TokenStr, QString& Tokens, QString& Params);
// The value part of a page locator "name=value", trimmed; empty without "=".
QString FormKeyValue(const QString& FormKey);

TRegForm* CreateRegFormFast(TWinControl* FormParent, const QString& FormKey, const QString& TokenStr,
                            TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec,
                            const TStrStrFunc& LangStrFunc);
TRegForm* ShowRegFormInsideParent(TWinControl* AParent, const QString& FormKey, const QString& TokenStr,
                                  TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec,
                                  const TStrStrFunc& LangStrFunc);
TRegForm* CreateRegFormPure(TWinControl* FormParent, const QString& FormKey, TCompListHolder* ACompList);

// The modal Save/Cancel window of a page.
class TRegSmpForm : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TRegSmpForm(QObject* AOwner = nullptr);

    TWinControl* ParentForControls();
    void ShowButtons(bool Value);
    int MinClientWidth() const;
    int MinClientHeight() const;
    void SetParentSize(int W, int H);
    // Buttons enabled after a change (0), disabled after Save, save-all or Cancel.
    void RestoreForm(QObject* Sender, int Option);
    void SetRestoreAction(const TRestoreFormEvent& Event) { FRestoreAction = Event; }
    void UpdateCaptions(const TStrStrFunc& LangStrFunc, const QString& MainKey);
    // Fits the client area to the page the window shows (to the page Sender, a page list, selects):
    // the page with all its nested controls and a margin of 10; then centres the buttons and keeps
    // the window on the screen. Nothing for a window whose page is no single fixed page.
    void AdjustSize(QObject* Sender);
    // Keeps a window taller than the screen inside it: top at 10 at the least, bottom at height - 90.
    void AdjustPosition();

    TPanel* pnlButtons = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnCancel = nullptr;
    TPanel* pnlControls = nullptr;

private:
    // The screen bounds of the page Child shows (the only child of pnlControls without one); a page
    // list seen first here refits the window whenever it changes pages. False without a page.
    bool GetBestBounds(QRect& Bounds, TControl* Child);
    void btnSaveClick(QObject* Sender);
    void btnCancelClick(QObject* Sender);
    TRestoreFormEvent FRestoreAction;
    QPointer<QObject> fUpdate; // the page list that refits the window
};

// "text|width": the text becomes the Caption, an integer width the control's width.
void UpdateCaptionAndSize(QObject* C, const QString& ACaption);
void PlaceFormAtScreenCenter(TForm* Form, bool CorrectSize);
// A factor never set (0 or less) counts as 1, so a page is never scaled to nothing.
void GetAndApplyScaleFactor(TRegForm* RegForm);

// The page a control shows (and, for a page list, the list control that selects it in ListCtl).
TControl* DetectLinkPage(QObject* Component, TControl** ListCtl);

// Shows the page modally in a Save/Cancel window (AsClient) and answers its not-saved count in
// NotSavedCount; without AsClient the page is built, never shown, and freed.
void ShowRegForm(int& NotSavedCount, const QString& FormKey, const QString& TokenStr, TCompListHolder* ACompList,
                 const TDataSizeRec& DataSizeRec, const TStrStrFunc& LangStrFunc, bool AddSysMenu, bool AsClient);

// Hands show procedures to controls of a design host; its own show operations only ask the host for
// the page text (request 303) and discard it. It owns none of what it is given.
class TRegNestedRunner
{
public:
    TRegNestedRunner(const TIntObjProc& GetSetProc, TCompListHolder* CompList, TRegOptionList* RegOptions);

    bool ApplyShowEvents(QObject* Sender);
    void AssignShowEvents(QObject* Sender) { ApplyShowEvents(Sender); }
    void AssignNestedShowEvents(QObject* AOwner, const std::function<void(QObject*)>& EnumProc);
    void ShowDesignForm(const QString& Key, const QString& Tokens);
    void ShowEmbeddedForm(QObject* Sender, const QString& Key, const QString& Tokens);
    void ShowNestedControls(TWinControl*, const QString&) {}
    void NestedFormEvent(QObject*) {}
    void AddOptionEvent(QObject*) {}

private:
    void RequestForm(const QString& Key);
    TIntObjProc fGetSetProc;
    TCompListHolder* fCompList;
    TRegOptionList* fRegOptions;
};
