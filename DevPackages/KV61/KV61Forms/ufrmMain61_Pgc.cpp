#include "KV61/KV61Forms/ufrmMain61_Pgc.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "QueryList.h"
#include "TMBClient.h"
#include "uBasicLib.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

TfrmMain61_Pgc::TfrmMain61_Pgc(QObject* AOwner, TKV61Common_Info* AInfo, QAction* AccessAction)
    : TfrmMainPgc(AOwner), fInfo(AInfo), actAccess(AccessAction)
{
    if (actAccess)
        fAccessConnection = connect(actAccess, &QAction::triggered, this, [this] { ActionAccessExecute(); });
    AddChangeEvents();
    LoadPgcImage();
    FVisibleTabs = std::make_unique<TQueryList>();
    if (fInfo) fInfo->frmMainPgc = this;
}

// Out of line: the guarded pointer needs the complete class, which the header only declares.
TKV61Common_Info* TfrmMain61_Pgc::Info() const { return fInfo; }

TfrmMain61_Pgc::~TfrmMain61_Pgc()
{
    DestroyFrames();
}

void TfrmMain61_Pgc::DestroyFrames()
{
    DelChangeEvents();
}

void TfrmMain61_Pgc::AddChangeEvents()
{
    DelChangeEvents();
    OnPgcChange.append(TNotifyEvent(this, &TfrmMain61_Pgc::OnPgc_Change));
    OnPgcChanging.append([this](QObject* Sender, bool& AllowChange) { OnPgc_Changing(Sender, AllowChange); });
}

void TfrmMain61_Pgc::DelChangeEvents()
{
    OnPgcChange.removeAll(TNotifyEvent(this, &TfrmMain61_Pgc::OnPgc_Change));
    // The changing listeners are plain functions: this control's is the only one it adds.
    OnPgcChanging.clear();
}

void TfrmMain61_Pgc::LoadVisibleTabs()
{
    if (fInfo) {
        TQueryList options;
        options.ImportFromStrWithTabs(fInfo->GetStorageStrValue(QStringLiteral("MainForm\\") + Name()), false);
        if (TQueryList* tabs = options.FindItemList(QStringLiteral("VisibleTabs"), false)) SetVisibleTabs(tabs);
    }
    LoadTabCaptions();
}

void TfrmMain61_Pgc::SetVisibleTabs(TQueryList* List)
{
    if (!List) return;
    FVisibleTabs->AssignFrom(List);
    // Only the tabs the list names (and does not switch off) stay: every tab gets its explicit value.
    TQueryList options;
    for (int i = 0; i < pgc->PageCount(); ++i) {
        const QString name = pgc->Pages(i)->Name();
        int index = -1;
        const bool named = FVisibleTabs->FindItem(name, index) && FVisibleTabs->IsKeyEnabled(name);
        options.SetValueByKey(name, named ? QStringLiteral("1") : QStringLiteral("0"));
    }
    KV61::SetVisibleTabsForPageControl(pgc, &options);
}

void TfrmMain61_Pgc::LoadTabCaptions()
{
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("PageItems"), this);
}

Tfrm61_DBTreePage* TfrmMain61_Pgc::TreePageOn(TTabSheet* Sheet, bool DoActivate)
{
    QObject* first = Sheet->ControlCount() > 0 ? Sheet->Controls(0) : nullptr;
    auto* page = qobject_cast<Tfrm61_DBTreePage*>(first);
    if (!page) throw Exception::InvalidCast();
    if (DoActivate) pgc->SetActivePage(Sheet);
    return page;
}

Tfrm61_DBTreePage* TfrmMain61_Pgc::GetSettingsPage(bool DoActivate)
{
    return TreePageOn(tsSetting, DoActivate);
}

Tfrm61_DBTreePage* TfrmMain61_Pgc::GetConfigPage(bool DoActivate)
{
    return TreePageOn(tsConfig, DoActivate);
}

void TfrmMain61_Pgc::RefreshPageControl()
{
    PgcChange(pgc);
}

void TfrmMain61_Pgc::OnPgc_Change(QObject*)
{
    // A hidden tab restored as the active one gives way to the first visible tab.
    TTabSheet* active = pgc->ActivePage();
    if ((!active || !active->TabVisible()) && pgc->PageCount() > 0) {
        for (int i = 0; i < pgc->PageCount(); ++i)
            if (pgc->Pages(i)->TabVisible()) {
                pgc->SetActivePage(pgc->Pages(i));
                break;
            }
        active = pgc->ActivePage();
    }
    if (!active) return;
    QObject* page = ActivePageControl();
    TKV61_Password* password = page ? KV61::GetPasswordObjByPage(page, fInfo) : nullptr;
    if (password) password->Second_Pass_Enter(qobject_cast<TfrmPage*>(page));
    ChangePasswordStatus(password);
}

bool TfrmMain61_Pgc::IsSaving() const
{
    const auto pages = findChildren<Tfrm61_DBTreePage*>();
    for (const Tfrm61_DBTreePage* page : pages)
        if (page->IsBusy() && !page->DataSaved()) return true;
    return false;
}

void TfrmMain61_Pgc::PgcChanging(QObject* Sender, bool& AllowChange)
{
    if (!IsSaving()) {
        TfrmPageControl::PgcChanging(Sender, AllowChange);
        return;
    }
    // The page's change is on its way to the relay: no save question, the tab may change at once.
    AllowChange = true;
    for (const TTabChangingEvent& e : OnPgcChanging) {
        if (e) e(this, AllowChange);
        if (!AllowChange) return;
    }
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl())) active->KVDeActive();
}

void TfrmMain61_Pgc::OnPgc_Changing(QObject*, bool& AllowChange)
{
    AllowChange = true;
    // The reads of the tab left are dropped so that the new tab reads at once; a running save keeps
    // its writes and read-back.
    if (IsSaving()) return;
    if (fInfo && fInfo->Client) fInfo->Client->ClearWaitQueueAllLetters();
}

void TfrmMain61_Pgc::ChangePasswordStatus(TKV61_Password* Password)
{
    if (!actAccess) return;
    const bool access = Password ? Password->Access() : true;
    actAccess->setEnabled(Password != nullptr);
    actAccess->setCheckable(true);
    actAccess->setChecked(access);
    auto* window = qobject_cast<TfrmKV61_DevMain*>(Owner());
    const int image = Password ? int(access) + 1 : 2;
    if (window) window->SetAccessImage(image);
    else actAccess->setProperty("ImageIndex", image);
}

void TfrmMain61_Pgc::ActionAccessExecute()
{
    if (!actAccess) return;
    auto* page = qobject_cast<TfrmKV61_Page*>(ActivePageControl());
    TKV61_Password* password = page ? KV61::GetPasswordObjByPage(page, fInfo) : nullptr;
    if (!password) return;
    // The action checks itself when triggered: what counts is the state before the click.
    if (!password->Access()) {
        password->ShowEnterPasswordForm();
        actAccess->setChecked(password->Access());
    } else if (TBasicLib::KVChangeConfirm(static_cast<QObject*>(page), QString())) {
        password->SetAccess(false);
        KVUpdate();
        actAccess->setChecked(false);
    } else {
        actAccess->setChecked(true);
    }
}

TKV61_Password* TfrmMain61_Pgc::GetPasswordObj()
{
    TControl* first = ActivePageControl();
    if (!first) return nullptr;
    auto* page = qobject_cast<TfrmKV61_Page*>(first);
    if (!page) throw Exception(QStringLiteral("ActivePage is not of TfrmKV61_Page class"));
    return KV61::GetPasswordObjByPage(page, fInfo);
}

void ActivateConfigPage(QObject* Sender, const QString& Key)
{
    QWidget* front = nullptr;
    if (KVLib && KVLib->MDIArea())
        if (QMdiSubWindow* sub = KVLib->MDIArea()->activeSubWindow()) front = sub->widget();
    auto* window = qobject_cast<TfrmKV61_DevMain*>(front);
    if (!window || !window->MainPgc()) throw Exception::InvalidCast();
    TfrmMain61_Pgc* control = window->MainPgc();
    Tfrm61_DBTreePage* page = control->GetConfigPage(false);
    QString name = QStringLiteral("jvpg_Cfg_") + Key;
    const TComponentBase* sender = Sender ? AsComponent(Sender) : nullptr;
    if (sender && sender->Tag() > 0) name += QString::number(sender->Tag());
    QObject* found = page->ActivatePageByName(name, false);
    if (!found || found->objectName() != name) return;
    // The named page first, so that the tab change reads that page when it activates the configuration.
    if (page->WasActive()) page->ActivatePageByName(name, true);
    else page->FirstActiveEx(name);
    if (control->pgc->ActivePage() == control->tsConfig)
        control->RefreshPageControl();
    else
        control->pgc->SetActivePage(control->tsConfig);
}
