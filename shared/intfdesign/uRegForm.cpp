#include "uRegForm.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uAdvProcs.h"
#include "uBaseTextViewer.h"
#include "uDynaForm.h"
#include "uPropExprList.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegVars.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace uRegForm_impl {

// The hourglass while a page is built; back to normal also when the build raises.
class TBusyCursor
{
public:
    TBusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            fActive = true;
        }
    }
    ~TBusyCursor()
    {
        if (fActive) QGuiApplication::restoreOverrideCursor();
    }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    bool fActive = false;
};

// Takes a manager's restore event away for a scope and puts it back, also on an exception.
class TRestoreEventPause
{
public:
    explicit TRestoreEventPause(TRegCtlManager* Mgr) : fMgr(Mgr), fEvent(Mgr->RestoreEvent())
    {
        fMgr->SetRestoreEvent(nullptr);
    }
    ~TRestoreEventPause()
    {
        if (fMgr) fMgr->SetRestoreEvent(fEvent);
    }
    TRestoreEventPause(const TRestoreEventPause&) = delete;
    TRestoreEventPause& operator=(const TRestoreEventPause&) = delete;

private:
    QPointer<TRegCtlManager> fMgr;
    TRestoreFormEvent fEvent;
};

// Builds a page into FormParent (not modal); the partly built page stays with its owner on errors.
// What a build hands back besides the page: the parameter text and the extended properties.
struct TBuildResult
{
    QString Params;
    QStringList ExtProps;
    // The page as soon as it exists, so that a caller without an owner can free it after an error.
    QPointer<TRegForm> Page;
};

// The buttons show for no extended properties or a "ShowButtons" of exactly "1".
bool ButtonsShown(const QStringList& ExtProps)
{
    if (ExtProps.isEmpty()) return true;
    for (const QString& line : ExtProps) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq) == QLatin1String("ShowButtons")) return line.mid(eq + 1) == QLatin1String("1");
    }
    return false;
}

QString ExtValue(const QStringList& ExtProps, const QString& Name)
{
    for (const QString& line : ExtProps) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq) == Name) return line.mid(eq + 1);
    }
    return {};
}

TRegForm* BuildPage(TWinControl* FormParent, const QString& FormKey, const QString& TokenStr,
                    TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec, const TStrStrFunc& LangStrFunc,
                    bool AsClient, TBuildResult& Res)
{
    QString& Params = Res.Params;
    TBusyCursor busy;
    TStringList list;
    RequestFormAsList(&list, FormKey);
    AdvConvertToFrame(&list, nullptr, TConvertToFrameType::cftFrame);
    auto* page = new TRegForm(FormParent, ACompList, FormKeyValue(FormKey));
    Res.Page = page;
    page->InitCtlManager(DataSizeRec);
    ReplaceFormClassName(&list, QString::fromLatin1(page->metaObject()->className()));
    QString tokens;
    SplitTokenText(TokenStr, tokens, Params);
    if (list.Count() > 0) ReadComponentFromDFM(page, &list);
    page->SetName(TVclUtils::GetValidComponentName(FormParent, QString::fromLatin1(page->metaObject()->className()),
                                                   QString()));
    if (!AsClient)
        if (auto* sp = qobject_cast<IShowProcExposable*>(FormParent)) page->AcceptShowProc(sp->GetShowProc());
    list.Clear();
    RequestExtPropsAsList(&list, FormKey);
    for (int i = 0; i < list.Count(); ++i)
        Res.ExtProps << list.Strings(i);
    page->CollectRegControls();
    if (AsClient && !FormParent) page->ApplyTokenNameAndValue(tokens);
    page->SetLangStrFunc(LangStrFunc);
    page->OnShowEvent(page);
    if (AsClient) return page;
    if (FormParent) {
        page->SetParent(FormParent);
        if (auto* emb = qobject_cast<IEmbeddedShowAware*>(FormParent)) {
            emb->SetEmbedControl(page);
            page->AcceptTokens(tokens);
            const TObjIntEvent change = emb->GetChangeEvent();
            if (change) page->SetRestoreEvent([change](QObject* s, int o) { change(s, o); });
        } else {
            page->ApplyTokenNameAndValue(tokens);
        }
    } else {
        page->ApplyTokenNameAndValue(tokens);
    }
    return page;
}

} // namespace uRegForm_impl

// --- TDesignFrame ---

TDesignFrame::TDesignFrame(QObject* AOwner) : TFrame(AOwner)
{
    SetAlign(alClient);
    // Pages are laid out for Tahoma of 13 pixels.
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);
}

// --- TRegForm ---

TRegForm::TRegForm(QObject* AOwner) : TRegForm(AOwner, nullptr, QString()) {}

TRegForm::TRegForm(QObject* AOwner, TCompListHolder* ACompList, const QString& FormKey)
    : TDesignFrame(AOwner), fFormKey(FormKey)
{
    fCompList = std::make_unique<TCompListHolder>(this, ACompList ? ACompList->RegVars() : nullptr);
    fPropExprList = std::make_unique<TPropExprList>();
    fCtlManager = new TRegCtlManager(nullptr);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* dfmList = new QAction(QStringLiteral("DFM List"), this);
    connect(dfmList, &QAction::triggered, this, [this] { Guarded([this] { WMSysCommand(1025); }); });
    addAction(dfmList);
}

void TRegForm::WMSysCommand(int Command)
{
    if (Command != 1025) return;
    const QString caption = QStringLiteral("DFM List: ") + Caption();
    // The page writes its own text: ShowDFMList cuts a component out of a form's text and raises
    // for anything else, and a page is a frame.
    TStringList all, own;
    WriteComponentToList(this, &all, false);
    ExtractChildItemsEx(&all, &own, this, true, false);
    uBaseTextViewer::ViewListAsText(&own, QString(), caption);
}

TRegForm::~TRegForm()
{
    // The manager saves pending changes while the controls still exist.
    delete fCtlManager;
    fCtlManager = nullptr;
}

void TRegForm::InitCtlManager(const TDataSizeRec& DataSizeRec)
{
    fCtlManager->SetDataSizeRec(DataSizeRec);
    fCtlManager->SetOnRegisterEvent(TNotifyEvent(this, &TRegForm::OnRegisterEvent));
    QPointer<TRegForm> self(this);
    fCtlManager->SetFirstShowEvent([self](QObject* parent, const QString& key, const QString& tokens) {
        if (self) self->ShowEmbeddedForm(parent, key, tokens);
    });
    // Change tracking starts off; OnShowEvent turns it on once something registered.
    fCtlManager->SetEnableChanges(false);
}

void TRegForm::CollectRegControls()
{
    fCtlManager->SetNeedShow(true);
    try {
        CollectOwnerRegControls(this, false);
    } catch (...) {
        fCtlManager->SetNeedShow(false);
        throw;
    }
    fCtlManager->SetNeedShow(false);
}

void TRegForm::OnShowEvent(QObject*)
{
    if (fCtlManager->LoadCount() == 0) return;
    LoadPropEquations();
    if (fEqnsReady) ExecuteAllCodes(true);
    fCtlManager->SetEnableChanges(true);
}

void TRegForm::LoadPropEquations()
{
    if (fFormKey.isEmpty() || fEqnsReady) return;
    // The equations are compiled once, after the page's controls exist and are registered: parsing
    // looks every link ID up among them and hands the servers their keys.
    ::LoadPropEquations(fFormKey, [this](TStrings* List) {
        fPropExprList->ImportCompCode(List, [this](int Hash) { return ComponentByHash(Hash); });
        fEqnsReady = true;
    });
}

bool TRegForm::ApplyTokenNameAndValue(const QString& TokenNameAndValue)
{
    if (TokenNameAndValue.isEmpty()) return true;
    fCtlManager->SetTokenStr(TokenNameAndValue);
    FTokenStr = TokenNameAndValue;
    fTokensReady = false;
    ApplyTokens();
    ExecuteAllCodes(true);
    fTokensReady = true;
    return true;
}

void TRegForm::ApplyTokens()
{
    if (!FTokenStr.isEmpty() && !fTokensReady) fCtlManager->ApplyTokenNameAndValue(FTokenStr);
}

void TRegForm::LoadComponents()
{
    {
        uRegForm_impl::TRestoreEventPause pause(fCtlManager);
        fCtlManager->LoadAllControls(nullptr, nullptr);
    }
    ExecuteAllCodes(false);
}

void TRegForm::RestoreProc(QObject* Sender, int Option)
{
    fCtlManager->RestoreChangedData(Sender, Option);
    if (Option == -1) ExecuteAllCodes(true);
}

int TRegForm::GetRestoreCount()
{
    return fCtlManager->RestoreCount();
}

void TRegForm::SetChangedDataMode(bool IgnoreChanges)
{
    fCtlManager->SetIgnoreChangedData(IgnoreChanges);
}

bool TRegForm::PutCompAndHash(int Hash, QObject* Comp)
{
    if (fCompList->ContainsKey(Hash)) return false;
    fCompList->Add(Hash, Comp);
    return true;
}

bool TRegForm::GetCompByHash(int Hash, QObject*& Comp)
{
    return fCompList->TryGetValue(Hash, Comp);
}

void TRegForm::ClearCompList()
{
    fCompList->Clear();
}

void TRegForm::ExecuteAllCodes(bool DoStart)
{
    if (fEqnsReady) fPropExprList->ExecuteAllCodes(DoStart);
}

QObject* TRegForm::ComponentByHash(int Hash)
{
    QObject* comp = nullptr;
    return fCompList->TryGetValue(Hash, comp) ? comp : nullptr;
}

TNotifyEvent TRegForm::CreateCompEvent()
{
    return TNotifyEvent(this, &TRegForm::OnCreateComponent);
}

TObjKeyValueEvent TRegForm::GetEmbedShowEvent()
{
    return fCtlManager->GetEmbedShowEvent();
}

void TRegForm::OnCreateComponent(QObject* Sender)
{
    if (qobject_cast<TControl*>(Sender)) fCtlManager->UpdateControl(Sender, 200, 0);
}

void TRegForm::OnRegisterEvent(QObject* Control)
{
    ApplyTokensForControl(Control, FTokenStr);
}

void TRegForm::ShowEmbeddedForm(QObject* AParent, const QString& Key, const QString& Tokens)
{
    if (Key.isEmpty()) return;
    auto* parent = qobject_cast<TWinControl*>(AParent);
    TRegForm* page = ShowRegFormInsideParent(parent, Key, Tokens, fCompList.get(), fCtlManager->GetDataSizeRec(true),
                                             fLangStrFunc);
    // Bound late: the listener of this page as it is when the nested page reports.
    page->SetRestoreEvent(fCtlManager->ForwardingRestoreEvent(), fCtlManager);
    page->CtlManager()->SetRestoreActiveCheck([mgr = QPointer<TRegCtlManager>(fCtlManager)] {
        return mgr && mgr->HasRestoreEvent();
    });
}

void TRegForm::ShowEmbeddedForms()
{
    for (const QPointer<QObject>& c : QList<QPointer<QObject>>(AEmbeds))
        if (auto* e = qobject_cast<IEmbeddedShowAware*>(c.data())) e->ForceFirstShow();
}

void TRegForm::ResolveServerLinks(const QList<QObject*>& AServers)
{
    for (QObject* s : AServers) {
        auto* server = qobject_cast<IServerSide*>(s);
        if (!server) continue;
        const int hash = server->GetClientLink();
        if (auto* client = qobject_cast<TControl*>(ComponentByHash(hash))) server->SetClient(client, hash, 1);
    }
}

void TRegForm::AssignClickableEvents(QObject* Comp)
{
    if (auto* c = qobject_cast<IClickable*>(Comp)) {
        c->SetDisableClicks(false);
        c->SetCtrlClickEvent(TNotifyEvent());
    }
}

void TRegForm::AcceptTemplateRec(const TTemplateRec&)
{
    fCtlManager->SaveChangedData();
}

int TRegForm::NotSavedCount()
{
    return fCtlManager->NotSavedCount();
}

void TRegForm::SetRestoreEvent(const TRestoreFormEvent& Event, QObject* Guard)
{
    fCtlManager->SetRestoreEvent(Event, Guard);
}

TRestoreFormEvent TRegForm::GetRestoreProc()
{
    QPointer<TRegForm> self(this);
    return [self](QObject* Sender, int Option) {
        if (self) self->RestoreProc(Sender, Option);
    };
}

// --- TRegFrame ---

TRegFrame::TRegFrame(QObject* AOwner, TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec)
    : TFrame(AOwner), fCompList(ACompList)
{
    SetBounds(0, 0, 320, 240);
    fCtlManager = new TRegCtlManager(nullptr);
    // The record is the frame's main source: without one no template-bound control could bind.
    fCtlManager->SetDataSizeRec(DataSizeRec);
    fCtlManager->SetEnableChanges(false);
}

TRegFrame::~TRegFrame()
{
    // The manager saves pending changes while the controls still exist.
    delete fCtlManager;
    fCtlManager = nullptr;
}

bool TRegFrame::PutCompAndHash(int Hash, QObject* Comp)
{
    if (!fCompList || fCompList->ContainsKey(Hash)) return false;
    fCompList->Add(Hash, Comp);
    return true;
}

bool TRegFrame::GetCompByHash(int Hash, QObject*& Comp)
{
    Comp = nullptr;
    return fCompList && fCompList->TryGetValue(Hash, Comp);
}

TNotifyEvent TRegFrame::CreateCompEvent()
{
    return TNotifyEvent(this, &TRegFrame::OnCreateComponent);
}

void TRegFrame::OnCreateComponent(QObject* Sender)
{
    if (qobject_cast<TControl*>(Sender)) fCtlManager->UpdateControl(Sender, 200, 0);
}

void TRegFrame::AcceptTemplateRec(const TTemplateRec& TemplateRec)
{
    const bool enabled = fCtlManager->EnableChanges();
    fCtlManager->SetEnableChanges(false);
    try {
        fCtlManager->SaveChangedData();
        fCtlManager->LoadAllControls(&TemplateRec, nullptr);
        RefreshOwnerRegControls(this);
    } catch (...) {
        fCtlManager->SetEnableChanges(enabled);
        throw;
    }
    fCtlManager->SetEnableChanges(enabled);
}

void DisplayControlInsideWinControl(TWinControl* AParent, TControl* AControl)
{
    if (!AControl) return;
    AControl->SetParent(AParent);
    AControl->SetAlign(alClient);
}

TRegFrame* ShowRegFrameInsideParent(TWinControl* AParent, TCompListHolder* ACompList, TStrings* List,
                                    const QString&, const TDataSizeRec& DataSizeRec)
{
    auto* frame = new TRegFrame(AParent, ACompList, DataSizeRec);
    frame->SetName(QStringLiteral("RegForm"));
    DisplayControlInsideWinControl(AParent, frame);
    if (List) ReadParentChildren(frame, List);
    CollectOwnerRegControls(frame, false);
    frame->CtlManager()->SetEnableChanges(true);
    return frame;
}

// --- entry points ---

void SplitTokenText(const QString& TokenStr, QString& Tokens, QString& Params)
{
    const qsizetype at = TokenStr.indexOf(u'@');
    if (at < 0) {
        Tokens = TokenStr.trimmed();
        Params.clear();
        return;
    }
    Tokens = TokenStr.left(at).trimmed();
    Params = TokenStr.mid(at + 1).trimmed();
}

QString FormKeyValue(const QString& FormKey)
{
    const qsizetype eq = FormKey.indexOf(u'=');
    return eq < 0 ? QString() : FormKey.mid(eq + 1).trimmed();
}

TRegForm* CreateRegFormFast(TWinControl* FormParent, const QString& FormKey, const QString& TokenStr,
                            TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec,
                            const TStrStrFunc& LangStrFunc)
{
    uRegForm_impl::TBuildResult res;
    return uRegForm_impl::BuildPage(FormParent, FormKey, TokenStr, ACompList, DataSizeRec, LangStrFunc, false, res);
}

TRegForm* ShowRegFormInsideParent(TWinControl* AParent, const QString& FormKey, const QString& TokenStr,
                                  TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec,
                                  const TStrStrFunc& LangStrFunc)
{
    return CreateRegFormFast(AParent, FormKey, TokenStr, ACompList, DataSizeRec, LangStrFunc);
}

TRegForm* CreateRegFormPure(TWinControl* FormParent, const QString&, TCompListHolder* ACompList)
{
    auto* page = new TRegForm(FormParent, ACompList, QString());
    if (FormParent) page->SetParent(FormParent);
    return page;
}

// --- modal window ---

void TRegForm::FormCloseQuery(QObject* Sender, bool& CanClose)
{
    CanClose = true;
    if (fCtlManager->RestoreCount() == 0) return;
    const QString text = fLangStrFunc ? fLangStrFunc(QStringLiteral("MainProg\\QuitWithNoChanges"))
                                      : QStringLiteral("Confirm Quit|Quit without saving changes?");
    const qsizetype bar = text.indexOf(u'|');
    const QString caption = bar < 0 ? QString() : text.left(bar);
    const QString question = bar < 0 ? text : text.mid(bar + 1);
    CanClose = TDialogUtils::ShowYesNoQuestionDialog(caption, question);
    if (CanClose) fCtlManager->RestoreChangedData(Sender, -1);
}

TRegSmpForm::TRegSmpForm(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("RegSmpForm"));
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);
    SetClientWidth(732);
    SetClientHeight(534);
    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetAlign(alTop);
    pnlButtons->SetHeight(49);
    pnlButtons->SetBevelInner(bvLowered);
    pnlButtons->SetCaption(QString());
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlButtons);
    btnSave->SetBounds(16, 13, 75, 25);
    btnSave->SetCaption(QStringLiteral("Save"));
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent(this, &TRegSmpForm::btnSaveClick));
    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlButtons);
    btnCancel->SetBounds(97, 13, 75, 25);
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetEnabled(false);
    btnCancel->SetOnClick(TNotifyEvent(this, &TRegSmpForm::btnCancelClick));
    pnlControls = new TPanel(this);
    pnlControls->SetName(QStringLiteral("pnlControls"));
    pnlControls->SetParent(this);
    pnlControls->SetAlign(alClient);
    pnlControls->SetBevelOuter(bvNone);
    pnlControls->SetCaption(QString());
}

TWinControl* TRegSmpForm::ParentForControls()
{
    return pnlControls;
}

void TRegSmpForm::ShowButtons(bool Value)
{
    btnSave->SetVisible(Value);
    btnCancel->SetVisible(Value);
}

int TRegSmpForm::MinClientWidth() const
{
    return btnCancel->Left() + btnCancel->Width() + 10;
}

int TRegSmpForm::MinClientHeight() const
{
    return pnlButtons->Height();
}

void TRegSmpForm::SetParentSize(int W, int H)
{
    SetClientWidth(std::max(W, MinClientWidth()));
    SetClientHeight(H + MinClientHeight());
    TVclUtils::SpreadControlsWithEqualIntervals(pnlButtons, true, -1);
}

void TRegSmpForm::RestoreForm(QObject*, int Option)
{
    btnSave->SetEnabled(Option == 0);
    btnCancel->SetEnabled(Option == 0);
}

void TRegSmpForm::btnSaveClick(QObject* Sender)
{
    if (FRestoreAction) FRestoreAction(Sender, 1);
}

void TRegSmpForm::btnCancelClick(QObject* Sender)
{
    if (FRestoreAction) FRestoreAction(Sender, -1);
}

void TRegSmpForm::UpdateCaptions(const TStrStrFunc& LangStrFunc, const QString& MainKey)
{
    if (!LangStrFunc) return;
    UpdateCaptionAndSize(btnSave, LangStrFunc(QStringLiteral("MainProg\\SaveCaption")));
    UpdateCaptionAndSize(btnCancel, LangStrFunc(QStringLiteral("MainProg\\CancelCaption")));
    if (!MainKey.isEmpty()) UpdateCaptionAndSize(this, LangStrFunc(QStringLiteral("MainProg\\") + MainKey));
}

bool TRegSmpForm::GetBestBounds(QRect& Bounds, TControl* Child)
{
    TControl* ctl = Child;
    if (!ctl) {
        if (pnlControls->ControlCount() != 1) return false;
        ctl = pnlControls->Controls(0);
    }
    TControl* list = nullptr;
    auto* page = qobject_cast<TWinControl*>(DetectLinkPage(ctl, &list));
    if (!page || !TVclUtils::GetBestPageBounds(page, Bounds, true)) return false;
    if (!list) return true;
    if (!fUpdate)
        if (auto* u = qobject_cast<IUpdateEventAware*>(list)) {
            fUpdate = list;
            u->SetUpdateEvent(TNotifyEvent(this, &TRegSmpForm::AdjustSize));
        }
    auto* measure = qobject_cast<IMeasureItems*>(list);
    auto* items = qobject_cast<IListable*>(list);
    if (measure && items)
        Bounds.setHeight(std::max(Bounds.height(), measure->GetItemHeight() * items->GetItemCount()));
    return true;
}

void TRegSmpForm::AdjustSize(QObject* Sender)
{
    QRect r;
    if (!GetBestBounds(r, qobject_cast<TControl*>(Sender))) return;
    // The far corner lies just outside the page, 10 pixels of margin beyond it.
    TVclUtils::SetBoundByScreenBottomRight(this, QPoint(r.x() + r.width() + 10, r.y() + r.height() + 10));
    TVclUtils::CenterControlsHoriz(pnlButtons, false);
    AdjustPosition();
}

void TRegSmpForm::AdjustPosition()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const int screenH = screen->availableGeometry().height();
    const int hMax = screenH - 90;
    const int h = Height();
    if (Top() + h <= hMax) return;
    int top = (screenH - h) / 2;
    int bottom = top + h;
    if (bottom > hMax) {
        const int shift = bottom - hMax;
        top = std::max(10, top - shift);
        bottom = hMax;
    }
    SetBounds(Left(), top, Width(), bottom - top);
}

void UpdateCaptionAndSize(QObject* C, const QString& ACaption)
{
    if (!C) return;
    const QStringList parts = ACaption.split(u'|');
    C->setProperty("Caption", parts.value(0));
    if (parts.size() > 1) {
        bool ok = false;
        const int w = parts[1].trimmed().toInt(&ok);
        if (ok)
            if (auto* ctl = qobject_cast<TControl*>(C)) ctl->SetWidth(w);
    }
}

void PlaceFormAtScreenCenter(TForm* Form, bool CorrectSize)
{
    if (!Form) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    int w = Form->Width(), h = Form->Height();
    if (CorrectSize) {
        w = std::min(w, area.width() - 20);
        h = std::min(h, area.height() - 90);
    }
    const int left = std::max(0, (area.width() - w) / 2);
    const int top = std::max(0, (area.height() - h) / 2);
    Form->SetBounds(left, top, w, h);
}

void GetAndApplyScaleFactor(TRegForm* RegForm)
{
    double factor = GetScaleFactor();
    if (factor <= 0) factor = 1.0;
    ApplyScaleFactor(RegForm, factor, false);
}

void ShowRegForm(int& NotSavedCount, const QString& FormKey, const QString& TokenStr, TCompListHolder* ACompList,
                 const TDataSizeRec& DataSizeRec, const TStrStrFunc& LangStrFunc, bool, bool AsClient)
{
    NotSavedCount = 0;
    uRegForm_impl::TBuildResult res;
    std::unique_ptr<TRegForm> page;
    try {
        page.reset(
            uRegForm_impl::BuildPage(nullptr, FormKey, TokenStr, ACompList, DataSizeRec, LangStrFunc, AsClient, res));
    } catch (...) {
        delete res.Page.data();
        throw;
    }
    if (!AsClient) return;
    auto window = std::make_unique<TRegSmpForm>(nullptr);
    window->ShowButtons(uRegForm_impl::ButtonsShown(res.ExtProps));
    GetAndApplyScaleFactor(page.get());
    window->SetParentSize(page->Width(), page->Height());
    page->SetParent(window->ParentForControls());
    window->AdjustSize(nullptr);
    TRegSmpForm* w = window.get();
    QPointer<TRegSmpForm> guard(w);
    page->SetRestoreEvent([guard](QObject* s, int o) {
        if (guard) guard->RestoreForm(s, o);
    }, w);
    window->SetRestoreAction(page->GetRestoreProc());
    const QString captionKey = uRegForm_impl::ExtValue(res.ExtProps, QStringLiteral("CaptionKey"));
    window->UpdateCaptions(LangStrFunc, captionKey);
    const bool captionUsed = !captionKey.isEmpty() && LangStrFunc;
    if (!captionUsed && captionKey.isEmpty()) {
        for (const QString& entry : res.Params.split(u';')) {
            const qsizetype eq = entry.indexOf(u'=');
            if (eq >= 0 && entry.left(eq).trimmed() == QLatin1String("Caption")) window->SetCaption(entry.mid(eq + 1));
        }
    }
    TRegForm* p = page.get();
    window->OnCloseQuery = [p](QObject* s, bool& can) { p->FormCloseQuery(s, can); };
    PlaceFormAtScreenCenter(w, true);
    window->AdjustPosition();
    window->ShowModal();
    NotSavedCount = page->NotSavedCount();
    // The page goes first: its manager saves the changes still marked into the buffers.
    page.reset();
    window.reset();
}

// --- TRegNestedRunner ---

TRegNestedRunner::TRegNestedRunner(const TIntObjProc& GetSetProc, TCompListHolder* CompList,
                                   TRegOptionList* RegOptions)
    : fGetSetProc(GetSetProc), fCompList(CompList), fRegOptions(RegOptions)
{}

bool TRegNestedRunner::ApplyShowEvents(QObject* Sender)
{
    bool given = false;
    if (auto* sp = qobject_cast<IShowProcAcceptable*>(Sender)) {
        sp->AcceptShowProc([this](const QString& key, const QString& tokens) { ShowDesignForm(key, tokens); });
        given = true;
    }
    if (auto* emb = qobject_cast<IEmbeddedShowAware*>(Sender)) {
        emb->SetFirstShowEvent(
            [this](QObject* s, const QString& key, const QString& tokens) { ShowEmbeddedForm(s, key, tokens); });
        given = true;
    }
    return given;
}

void TRegNestedRunner::AssignNestedShowEvents(QObject* AOwner, const std::function<void(QObject*)>& EnumProc)
{
    if (!AOwner) return;
    if (EnumProc) EnumProc(AOwner);
    if (ApplyShowEvents(AOwner)) return;
    for (QObject* c : AOwner->children())
        if (OwnerOf(c) == AOwner) AssignNestedShowEvents(c, EnumProc);
}

void TRegNestedRunner::RequestForm(const QString& Key)
{
    if (!fGetSetProc) return;
    TStringList list;
    TStringObjRec rec{Key, &list};
    TRequestRec<TStringObjRec> request(rec);
    fGetSetProc(&request, 303);
}

void TRegNestedRunner::ShowDesignForm(const QString& Key, const QString&)
{
    RequestForm(Key);
}

void TRegNestedRunner::ShowEmbeddedForm(QObject*, const QString& Key, const QString&)
{
    if (Key.isEmpty()) return;
    RequestForm(Key);
}

// --- page detection ---

namespace uRegForm_impl {

TControl* FirstLinkPageAware(TWinControl* Parent, TControl*& ListCtl)
{
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        if (auto* l = qobject_cast<ILinkPageAware*>(c)) {
            ListCtl = c;
            return l->GetLinkPage();
        }
        if (auto* w = qobject_cast<TWinControl*>(c))
            if (TControl* page = FirstLinkPageAware(w, ListCtl); page || ListCtl) return page;
    }
    return nullptr;
}

} // namespace uRegForm_impl

TControl* DetectLinkPage(QObject* Component, TControl** ListCtl)
{
    auto* ctl = qobject_cast<TControl*>(Component);
    if (!ctl) return nullptr;
    if (qobject_cast<ITabAware*>(Component)) return ctl;
    if (auto* l = qobject_cast<ILinkPageAware*>(Component)) {
        if (ListCtl) *ListCtl = ctl;
        return l->GetLinkPage();
    }
    TControl* page = nullptr;
    if (qobject_cast<TForm*>(Component) || qobject_cast<TFrame*>(Component)) {
        TControl* list = nullptr;
        page = uRegForm_impl::FirstLinkPageAware(static_cast<TWinControl*>(ctl), list);
        if (list && ListCtl) *ListCtl = list;
    } else {
        page = FindParentPage(ctl, false);
    }
    if (!page)
        if (auto* w = qobject_cast<TWinControl*>(Component); w && w->ControlCount() > 0)
            if (w->Align() == alNone || w->Align() == alTop || w->Align() == alLeft) page = w;
    return page;
}
