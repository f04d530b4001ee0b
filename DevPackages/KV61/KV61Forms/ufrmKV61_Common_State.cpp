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
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uLanguage.h"
#include "uProgSettings.h"
#include "uMDIWorkArea.h"
#include "uSplashForm.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr int cPlacementLength = 44;
// Show commands of the placement record.
constexpr int cShowNormal = 1;
constexpr int cShowMinimized = 2;
constexpr int cShowMaximized = 3;

} // namespace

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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void TfrmKV61_DevMain::LoadFormSizeAndState()
{
    if (!fInfo) return;
    const QStringList parts = fInfo->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")).split(u',');
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok) return;
        values << v;
    }
    if (values.size() != 11 || values[0] != cPlacementLength) return;
    const int left = values[7], top = values[8], right = values[9], bottom = values[10];
    if (right <= left || bottom <= top) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Loading Error"), QStringLiteral("Failed to restore placement"));
        return;
    }
    QWidget* host = PlacementWidget();
    host->setGeometry(left, top, right - left, bottom - top);
    if (values[2] == cShowMaximized) host->showMaximized();
    else if (values[2] == cShowMinimized) host->showMinimized();
}

void TfrmKV61_DevMain::SaveFormSizeAndState()
{
    if (!fInfo) return;
    QWidget* host = PlacementWidget();
    const int show = host->isMaximized() ? cShowMaximized : host->isMinimized() ? cShowMinimized : cShowNormal;
    // A sub-window shows its normal rectangle again once restored; a top-level window keeps it apart.
    const QRect r = host->isWindow() && show != cShowNormal ? host->normalGeometry() : host->geometry();
    const QList<int> values{cPlacementLength, 0, show, -1, -1, -1, -1, r.left(), r.top(), r.left() + r.width(),
                            r.top() + r.height()};
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    fInfo->SetMapStorageStrValue(QStringLiteral("MainForm\\FormSize"), texts.join(u','));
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
