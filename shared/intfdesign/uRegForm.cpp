#include "uRegForm.h"

#include "Exception.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uAdvProcs.h"
#include "uDynaForm.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegVars.h"

#include <QCursor>
#include <QGuiApplication>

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
TRegForm* BuildPage(TWinControl* FormParent, const QString& FormKey, const QString& TokenStr,
                    TCompListHolder* ACompList, const TDataSizeRec& DataSizeRec, const TStrStrFunc& LangStrFunc,
                    QString& Params)
{
    TBusyCursor busy;
    TStringList list;
    RequestFormAsList(&list, FormKey);
    AdvConvertToFrame(&list, nullptr, TConvertToFrameType::cftFrame);
    auto* page = new TRegForm(FormParent, ACompList, FormKeyValue(FormKey));
    page->InitCtlManager(DataSizeRec);
    ReplaceFormClassName(&list, QString::fromLatin1(page->metaObject()->className()));
    QString tokens;
    SplitTokenText(TokenStr, tokens, Params);
    if (list.Count() > 0) ReadComponentFromDFM(page, &list);
    page->SetName(TVclUtils::GetValidComponentName(FormParent, QString::fromLatin1(page->metaObject()->className()),
                                                   QString()));
    if (auto* sp = qobject_cast<IShowProcExposable*>(FormParent)) page->AcceptShowProc(sp->GetShowProc());
    list.Clear();
    RequestExtPropsAsList(&list, FormKey);
    page->CollectRegControls();
    page->SetLangStrFunc(LangStrFunc);
    page->OnShowEvent(page);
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
}

// --- TRegForm ---

TRegForm::TRegForm(QObject* AOwner) : TRegForm(AOwner, nullptr, QString()) {}

TRegForm::TRegForm(QObject* AOwner, TCompListHolder* ACompList, const QString& FormKey)
    : TDesignFrame(AOwner), fFormKey(FormKey)
{
    fCompList = std::make_unique<TCompListHolder>(this, ACompList ? ACompList->RegVars() : nullptr);
    fCtlManager = new TRegCtlManager(nullptr);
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
    fCtlManager->SetFirstShowEvent([self](TObject* parent, const QString& key, const QString& tokens) {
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
    if (fEqnsReady) ExecuteAllCodes();
    fCtlManager->SetEnableChanges(true);
}

void TRegForm::LoadPropEquations()
{
    if (fFormKey.isEmpty() || fEqnsReady) return;
    // The equations are compiled by the page's equation list once it exists; the text arriving marks
    // them ready so they are not requested again.
    ::LoadPropEquations(fFormKey, [this](TStrings*) { fEqnsReady = true; });
}

bool TRegForm::ApplyTokenNameAndValue(const QString& TokenNameAndValue)
{
    if (TokenNameAndValue.isEmpty()) return true;
    fCtlManager->SetTokenStr(TokenNameAndValue);
    FTokenStr = TokenNameAndValue;
    fTokensReady = false;
    ApplyTokens();
    ExecuteAllCodes();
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
    ExecuteAllCodes();
}

void TRegForm::RestoreProc(QObject* Sender, int Option)
{
    fCtlManager->RestoreChangedData(Sender, Option);
    if (Option == -1) ExecuteAllCodes();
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

void TRegForm::ShowEmbeddedForm(TObject* AParent, const QString& Key, const QString& Tokens)
{
    if (Key.isEmpty()) return;
    auto* parent = dynamic_cast<TWinControl*>(AParent);
    TRegForm* page = ShowRegFormInsideParent(parent, Key, Tokens, fCompList.get(), fCtlManager->GetDataSizeRec(true),
                                             fLangStrFunc);
    // Bound late: the listener of this page as it is when the nested page reports.
    page->SetRestoreEvent(fCtlManager->ForwardingRestoreEvent(), fCtlManager);
    page->CtlManager()->SetRestoreActiveCheck([mgr = QPointer<TRegCtlManager>(fCtlManager)] {
        return mgr && mgr->HasRestoreEvent();
    });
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
    QString params;
    return uRegForm_impl::BuildPage(FormParent, FormKey, TokenStr, ACompList, DataSizeRec, LangStrFunc, params);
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
