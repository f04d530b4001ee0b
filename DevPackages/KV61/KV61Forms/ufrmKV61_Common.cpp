/*
 * Ties a relay window to its device object: the constructor hooks the device's events and queues
 * FormCreate, InitDeviceInfo passes the remaining handlers, and CreatePageControl builds the page
 * control. Device events then come back to refresh caption, status bar and access icon.
 * Password-protected actions run through callbacks, at once or after a later answer. Closing goes
 * through FormCloseQuery, which can hold the window open until a save ends, and then DoOnClose,
 * which detaches from the device before it destroys the pages. The device object and the page
 * control are held by guarded pointers, so handlers test them before use.
 */
#include "KV61/KV61Forms/ufrmKV61_Common.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "TDialogUtils.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uBasicLib.h"
#include "TMBClient.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"
#include "uSplashForm.h"
#include "uDataFlow.h"

#include <QAction>
#include <QIcon>
#include <QMetaObject>
#include <QPixmap>

namespace ufrmKV61_Common_impl {

// The default also stands in when the library object does not exist or has no text for the key.
QString LangText(const QString& Key, const QString& Default)
{
    const QString text = KVLib ? KVLib->LangStrFunc(Key) : QString();
    return text.isEmpty() ? Default : text;
}

} // namespace ufrmKV61_Common_impl

using namespace ufrmKV61_Common_impl;

TfrmKV61_DevMain::TfrmKV61_DevMain(QObject* AOwner, QObject* DevInfo) : TForm(AOwner)
{
    fInfo = qobject_cast<TKV61Common_Info*>(DevInfo);
    // A null DevInfo fails here just like an object of another class.
    if (!fInfo) throw Exception::InvalidCast();
    if (KV61::KV61_Lib) KV61::KV61_Lib->LoadSetConVarValues();
    // The order matters: OnAfterPasswordChange picks the lock and unlock images by their
    // positions, 1 and 2.
    TKVImages::AddResImgsToImageList(ilToolBar, {"ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"}, clWhite);
    TKVImages::AddResImgsToImageList(ilMainMenu, {"ImgSave", "ImgOpen"}, clWhite);
    fInfo->ReadLastVirtualSpec();
    // Kept in a field because the destructor needs this same listener to take it off the device's
    // list.
    fReadAllRegsListener = TNotifyEvent(this, &TfrmKV61_DevMain::OnInfoReadAllReg);
    fInfo->OnLetterReadAllRegs.append(fReadAllRegsListener);
    fInfo->SetDevRootCtl(this);

    sb = new TStatusBar(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(this);
    sb->SetAlign(alBottom);
    for (int width : {200, 200, 300, 150})
        sb->AddPanel(width);
    OnClose = [this](QObject*, TCloseAction& Action) {
        DoOnClose();
        Action = caFree;
    };
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };

    KV61::setTitleSave = LangText(QStringLiteral("DataFlow\\SaveSettingsAs"), QStringLiteral("Сохранить настройки как ..."));
    KV61::setTitleOpen =
        LangText(QStringLiteral("DataFlow\\OpenSettingsFrom"), QStringLiteral("Открыть настройки из файла ..."));
    KV61::setFilter = LangText(QStringLiteral("DataFlow\\DialogFilter"), QString());
    ShowSplashForm();
    // The model's constructor adds menus, actions and pages first.
    const QPointer<TfrmKV61_DevMain> self(this);
    // Queued, so it runs from the event loop after the derived constructors have returned; the
    // guarded pointer turns null if the window is destroyed before that.
    QMetaObject::invokeMethod(
        this, [self] { Guarded([self] { if (self) self->FormCreate(); }); }, Qt::QueuedConnection);
}

// Out of line: the guarded pointer needs the complete class, which the header only declares.
TKV61Common_Info* TfrmKV61_DevMain::Info() const { return fInfo; }

TfrmKV61_DevMain::~TfrmKV61_DevMain()
{
    // Matters for a window destroyed without DoOnClose, which otherwise has emptied the list
    // already; the device object would keep a listener to a dead window.
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fReadAllRegsListener);
}

TUstToFile* TfrmKV61_DevMain::CreateUstToFile()
{
    return new TUstToFile(this);
}

std::uint8_t TfrmKV61_DevMain::DevAdres()
{
    return fInfo ? fInfo->GetAdres() : 0;
}

QString TfrmKV61_DevMain::DevName()
{
    return fInfo ? fInfo->AliasName() : QString();
}

void TfrmKV61_DevMain::InitDeviceInfo(QAction* AAccessAction)
{
    // Stored before the device test, so the access action is known even without a device.
    AccessAction = AAccessAction;
    if (!fInfo) return;
    fInfo->InitDevInfo(this, TNotifyEvent(this, &TfrmKV61_DevMain::OnInfoAllLetterRegsResive),
                       [this](QObject* Sender) { ClientWorkStart(Sender); },
                       TNotifyEvent(this, &TfrmKV61_DevMain::OnMBConError),
                       TNotifyEvent(this, &TfrmKV61_DevMain::OnAfterPasswordChange));
}

// PgcClass must create the control with this window as owner, since the lookup by name below
// searches the window's own components and raises an error when it finds another one or none.
TfrmMain61_Pgc* TfrmKV61_DevMain::CreatePageControl(const TfrmMain61_Pgc_Class& PgcClass, TWinControl* AParent,
                                                    QAction* AAccessAction)
{
    TfrmMain61_Pgc* control = PgcClass(this, fInfo, AAccessAction);
    // Set before CreateFrames, so code run while the pages are built can already reach the control
    // through MainPgc.
    frmMainPgc = control;
    control->SetName(QStringLiteral("frmMainPgc"));
    control->SetParent(AParent);
    if (FindComponent(QStringLiteral("frmMainPgc")) != control)
        throw Exception(QStringLiteral("Comp not found: frmMainPgc"));
    // The model's pages go onto the tabs once the control is whole.
    control->CreateFrames();
    return control;
}

// Proc may run before this returns or later from the password object's callback, so whatever it
// captures must live that long. Without a device or password object nothing runs.
void TfrmKV61_DevMain::ExecWithPassword(const std::function<void()>& Proc)
{
    TKV61_Password* password = fInfo ? fInfo->GetKVPassword() : nullptr;
    if (!password) return;
    if (password->CheckAccess()) {
        if (Proc) Proc();
        return;
    }
    // A cancelled or wrong entry after the re-read runs nothing.
    const QPointer<TKV61_Password> guard(password);
    // The callback holds its own copy of Proc and a guarded pointer, as the password object may be
    // gone by the time the answer comes.
    password->UpdatePassword([guard, Proc] {
        if (guard && guard->CheckAccess() && Proc) Proc();
    });
}

void TfrmKV61_DevMain::CheckPasswordForConfigPages(Tfrm61_DBTreePage* Page1, Tfrm61_DBTreePage* Page2, int EndSum,
                                                   const std::function<void()>& Proc)
{
    // The sum restarts at 0 so that keys granted in an earlier check do not count, and all three
    // fields are set before the call because the pages may answer during it.
    fPswdKeyOrSum = 0;
    fPswdKeyEndSum = EndSum;
    fAfterPswdCheck = Proc;
    // The pages' messages run the procedure, once every key was granted.
    KV61::CheckPasswordForPages(Page1, Page2, this, nullptr);
}

// Collects the keys bit by bit: with an end sum of 3, key 1 gives 1 and runs nothing, then key 2
// gives 3 and runs the procedure. A denied key (Access 0) is not added, so the sum stays short of
// it.
void TfrmKV61_DevMain::PasswordCheckMessage(std::intptr_t Key, std::intptr_t Access)
{
    if (Access == 0) return;
    fPswdKeyOrSum |= int(Key);
    if (fPswdKeyOrSum == fPswdKeyEndSum && Access == 1 && fAfterPswdCheck) fAfterPswdCheck();
}

void TfrmKV61_DevMain::SetMaskFormCaption()
{
    // Hyphens are replaced because the text becomes part of a component name: identity "A-1" at
    // address 5 names the window "frmA_1_5".
    const QString ident = fInfo ? fInfo->DevIdentName().replace(u'-', u'_') : QString();
    if (fInfo && fInfo->IsEmul()) {
        SetName(QStringLiteral("frm") + ident + QStringLiteral("_Emul"));
        fMaskFormCaption = KVLib && KVLib->Lang()
                               ? KVLib->Lang()->LangReadStr(QStringLiteral("KV61Forms"), QStringLiteral("frmMain"),
                                                            QStringLiteral("EmulCaption"), QStringLiteral("Caption"),
                                                            QStringLiteral("Error"))
                               : QStringLiteral("Error");
        if (fMaskFormCaption.isEmpty()) fMaskFormCaption = QStringLiteral("Error");
    } else {
        SetName(QStringLiteral("frm") + ident + u'_' + QString::number(DevAdres()));
        // A pattern, not the final caption: UpdateCaption passes it on together with the device's
        // present values.
        fMaskFormCaption = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
    }
}

void TfrmKV61_DevMain::UpdateCaption()
{
    if (!fInfo) return;
    SetCaption(TKVLibRoutines::KVMainFormCaption(fMaskFormCaption, fInfo->DeviceName(), DevAdres(), fInfo->Spec(),
                                                 fInfo->Fider(), fInfo->SubStation()));
}

void TfrmKV61_DevMain::FillStatusBar(int Mask)
{
    if (!sb || !fInfo) return;
    static const char* const elements[] = {"sbSpecCaption", "sbSerialCaption", "sbDevPOVerCaption"};
    static const char* const defaults[] = {"Спецификация:", "Серийный №:", "Версия ПО CPU:"};
    static const char* const tokens[] = {"{Spec}", "{Serial}", "{CPU}"};
    for (int i = 0; i < 3 && i < sb->Panels()->Count(); ++i) {
        if (((i + 1) & Mask) == 0) continue;
        const QString value = i == 0 ? fInfo->Spec() : i == 1 ? fInfo->Serial() : fInfo->GetPoVersion();
        const QString token = QString::fromLatin1(tokens[i]);
        // The text is a template from the language file or, when that is empty, the built-in label
        // plus token. The token is then replaced by the value, so "{Serial}" with serial 123 shows
        // 123; a template without the token is shown unchanged.
        QString text = KVLib && KVLib->Lang()
                           ? KVLib->Lang()->LangReadStr(QStringLiteral("KV61Forms"), QStringLiteral("TfrmKV61"),
                                                        QString::fromLatin1(elements[i]), QStringLiteral("Value"),
                                                        QString())
                           : QString();
        if (text.isEmpty()) text = QString::fromUtf8(defaults[i]) + u' ' + token;
        sb->Panel(i)->SetText(text.replace(token, value));
    }
}

void TfrmKV61_DevMain::UpdateVisibleItems(int Mask)
{
    UpdateCaption();
    FillStatusBar(Mask);
}

void TfrmKV61_DevMain::OnSetSpecValue(QObject*)
{
    UpdateVisibleItems(1);
}

void TfrmKV61_DevMain::OnInfoReadAllReg(QObject*) {}

void TfrmKV61_DevMain::OnInfoAllLetterRegsResive(QObject*)
{
    // The identity read brings type code, feeder and substation: the caption follows with the status bar.
    UpdateVisibleItems(7);
}

void TfrmKV61_DevMain::OnMBConError(QObject*) {}

void TfrmKV61_DevMain::ClientWorkStart(QObject*)
{
    if (!fInfo || !fInfo->WaitCursor) return;
    // While the measurements tab is active, the wait cursor is not attached to the client.
    if (frmMainPgc && frmMainPgc->pgc->ActivePage() == frmMainPgc->tsMeasurements) return;
    fInfo->WaitCursor->SetClient(fInfo->Client);
}

void TfrmKV61_DevMain::SetAccessImage(int Index)
{
    if (!AccessAction) return;
    // An action that belongs to the manager gets its image through it. Any other has the index
    // stored as a property and its icon set directly; an index outside the list leaves the old
    // icon.
    if (TActionManager* manager = GetActionManager(); manager && AccessAction->parent() == manager)
        manager->SetImageIndex(AccessAction, Index);
    else {
        AccessAction->setProperty("ImageIndex", Index);
        if (Index >= 0 && Index < ilToolBar.size()) AccessAction->setIcon(QIcon(QPixmap::fromImage(ilToolBar[Index])));
    }
}

void TfrmKV61_DevMain::OnAfterPasswordChange(QObject*)
{
    TKV61_Password* password = fInfo ? fInfo->GetKVPassword() : nullptr;
    if (!AccessAction || !password) return;
    AccessAction->setCheckable(true);
    AccessAction->setChecked(password->Access());
    SetAccessImage(password->Access() ? 2 : 1);
}

// Empties the device's whole read-all list, not just this window's entry, and drops the requests
// still waiting in the client's queue. That is why FormCloseQuery holds a close back while a save
// runs.
void TfrmKV61_DevMain::RemoveRegsReceiveEvent()
{
    if (!fInfo) return;
    fInfo->OnLetterReadAllRegs.clear();
    if (fInfo->Client) {
        fInfo->Client->OnWorkStart = nullptr;
        fInfo->Client->ClearWaitQueueAllLetters();
    }
}

bool TfrmKV61_DevMain::FormCloseQuery()
{
    // A close during a save would drop the writes still queued: the window waits for the save to end
    // and closes then. The same holds for the save the question below may start.
    if (fSavedAtClose) return true;
    if (frmMainPgc && frmMainPgc->IsSaving()) {
        CloseOnceSaved(false);
        return false;
    }
    if (!TBasicLib::KVChangeConfirmWithNeedRead(frmMainPgc.data(), QString(), false)) return false;
    // Tested a second time because answering the question may have started a save.
    if (frmMainPgc && frmMainPgc->IsSaving()) {
        CloseOnceSaved(true);
        return false;
    }
    return true;
}

// A further close attempt during the wait finds the timer in place and changes nothing.
void TfrmKV61_DevMain::CloseOnceSaved(bool Answered)
{
    if (fCloseAfterSave) return;
    fCloseAfterSave = new QTimer(this);
    fCloseAfterSave->setInterval(50);
    connect(fCloseAfterSave, &QTimer::timeout, this, [this, Answered] {
        // A page control that no longer exists also ends the wait.
        if (frmMainPgc && frmMainPgc->IsSaving()) return;
        // Deleted later because this code runs inside the timer's own signal; the pointer is
        // cleared at once so that a new wait can start.
        fCloseAfterSave->deleteLater();
        fCloseAfterSave = nullptr;
        // The save the user chose at the question is not read back: its controls still show a change,
        // and the question must not come again.
        fSavedAtClose = Answered;
        // Queued, so the close begins after the timer handler has returned. It passes through
        // FormCloseQuery again, which lets it through directly if Answered was true and asks about
        // remaining changes otherwise.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    });
    fCloseAfterSave->start();
}

void TfrmKV61_DevMain::DoOnClose()
{
    // Both the close handler and outside callers can get here, and the steps below must run only
    // once.
    if (fClosed) return;
    fClosed = true;
    // The order counts: events are detached first, so read answers no longer reach a window being
    // taken down, and the active tree pages are saved while the page control still exists.
    RemoveRegsReceiveEvent();
    if (fInfo) fInfo->SaveActiveTreePages();
    FrmStoregBeforeSavePlacement();
    SaveFormSizeAndState();
    if (fInfo) fInfo->ResetPasswordAccess();
    if (frmMainPgc) {
        frmMainPgc->DestroyFrames();
        // Deleted here instead of being left to the owner; the guarded pointer becomes null, so
        // later handlers skip the control.
        delete frmMainPgc.data();
    }
}
