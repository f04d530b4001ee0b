// The device main window's life: creation steps, show, activation, window messages and placement.
#include "KV61/KV61Forms/ufrmKV61_Common.h"

#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Messages.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "Messages.h"
#include "SysUtils.h"
#include "TDialogUtils.h"
#include "TFDTable.h"
#include "uDMDiagActions.h"
#include "uFormPlacement.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uLanguage.h"
#include "uProgSettings.h"
#include "uMDIWorkArea.h"
#include "uSplashForm.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

void TfrmKV61_DevMain::FormCreate()
{
    if (fCreated) return;
    fCreated = true;
    AddConfigMenuItems();
    SetMaskFormCaption();
    UpdateVisibleItems(7);
    LoadMenuCaptions();
    ReplaceDevNameTokens();
    FrmStoregAfterRestorePlacement();
}

void TfrmKV61_DevMain::showEvent(QShowEvent* e)
{
    const bool first = !CommandsReady;
    TForm::showEvent(e);
    FormCreate();
    // Placement comes back once: a window shown again (after a minimise) keeps where the user put it.
    if (first) Guarded([this] { FormShow(); });
}

void TfrmKV61_DevMain::FormShow()
{
    LoadFormSizeAndState();
    InsertCommands();
    FollowSubWindowActivation();
}

void TfrmKV61_DevMain::FollowSubWindowActivation()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) return;
    // A sub-window gets no activation change of its own when the user switches between device
    // windows: the area says which one became active.
    connect(area, &QMdiArea::subWindowActivated, this, GuardedSlot([this, sub](QMdiSubWindow* active) {
                if (active == sub) FormActivate();
            }));
    // The area may have activated the sub-window before it was first shown.
    if (area->activeSubWindow() == sub) FormActivate();
}

void TfrmKV61_DevMain::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    // A top-level window only: every sub-window of the main window sees the main window's activation,
    // the one in front among them included, and the area reports that one.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        Guarded([this] { FormActivate(); });
}

void TfrmKV61_DevMain::FormActivate()
{
    IfrmMain* frmMain = nullptr;
    if (AddToolBarToMainForm(this, frmMain) && frmMain && fInfo)
        frmMain->SelectDevInList(fInfo->AliasName(), fInfo->GetAdres(), fInfo->Spec(), fInfo->IsEmul());
    CloseSplashForm();
}

bool TfrmKV61_DevMain::event(QEvent* e)
{
    if (e->type() == QEvent::Type(WM_KV61_PSWD_CHECK)) {
        if (TMessage* m = MessageOf(e)) {
            const std::intptr_t key = m->WParam;
            const std::intptr_t access = m->LParam;
            Guarded([this, key, access] { PasswordCheckMessage(key, access); });
        }
        return true;
    }
    if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO)) {
        Guarded([this] { UpdateUserInfoMessage(); });
        return true;
    }
    return TForm::event(e);
}

void TfrmKV61_DevMain::UpdateUserInfoMessage()
{
    UpdateCaption();
    PostUpdateUserInfo(fInfo.data());
}

QWidget* TfrmKV61_DevMain::PlacementWidget()
{
    return FormPlacement::Host(this);
}

void TfrmKV61_DevMain::LoadFormSizeAndState()
{
    if (!fInfo) return;
    FormPlacement::Apply(PlacementWidget(), fInfo->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")));
}

void TfrmKV61_DevMain::SaveFormSizeAndState()
{
    if (!fInfo) return;
    fInfo->SetMapStorageStrValue(QStringLiteral("MainForm\\FormSize"), FormPlacement::Text(PlacementWidget()));
}

void TfrmKV61_DevMain::FrmStoregAfterRestorePlacement()
{
    if (fDisableDiagActions || !fInfo || !fInfo->ModBusMap()) return;
    DiagEdit::CreateDiagActionsList(this, fInfo->ModBusMap()->tblStorage, Name(), ProgLanguage.Ident);
}

void TfrmKV61_DevMain::FrmStoregBeforeSavePlacement()
{
    if (fDisableDiagActions || !DiagEdit::DiagActionsList()) return;
    DiagEdit::EnableDesignMode(false, true);
    DiagEdit::DiagActionsList()->SaveDiagrams();
    DiagEdit::FreeDiagActionsList();
}
