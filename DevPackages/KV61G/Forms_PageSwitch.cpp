// Switching pages of the KV61G window: a grid page left with edits asks first, a log page keeps its tab
// while its read runs, the measurement timer pauses while its page is hidden, and the remote-control
// frame reads the oscillograph parameters when its tab is chosen.

#include "KV61G/MainForm.h"
#include "KV61RT/PropLanguage.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/RemoteControl.h"
#include "uCancelWindow.h"
#include "uLibTypes.h"

#include <QTimer>

namespace KV61G {

namespace KV61GPageSwitch_impl {

// The first control placed on a page (a tree frame, a log page), as the page's own.
QObject* FirstControlOf(TWinControl* Page)
{
    return Page && Page->ControlCount() > 0 ? Page->Controls(0) : nullptr;
}

} // namespace KV61GPageSwitch_impl

void TKV61G_MainForm::ConnectPageAndCloseEvents()
{
    pgcMain->OnChanging = [this](QObject* Sender, bool& AllowChange) {
        Guarded([&] { pgcMainChanging(Sender, AllowChange); });
    };
    pgcMain->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { pgcMainChange(); }); }));
    pgcMeasPager->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { pgcMeasPagerChange(); }); }));
    pgcLogPager->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { pgcLogPagerChange(); }); }));
    OnCloseQuery = [this](QObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
}

TfrmPage_Grid* TKV61G_MainForm::AllowPageChange(int FromIndex, int ToIndex, QWidget* OwnerWindow,
                                                TPageControl* Pager, int& Answer)
{
    Answer = 1;
    // A settings load runs while the cancel window shows: its pages stay as they are.
    if (CancelWindowVisible()) {
        Answer = 0;
        return nullptr;
    }
    if (!Pager) Pager = GetActivePager();
    TTabSheet* page = GetActivePageEx(Pager, FromIndex);
    if (page && page == pMeas) {
        TimerActive = TimerRunning();
        tmrAutoUpdate->stop();
    }
    if ((Pager->ActivePage() == pLog || (page && page == pOscil)) && KV61RT::RequestIsRunning() &&
        ToIndex >= 0 && ToIndex < Pager->PageCount()) {
        auto* target =
            dynamic_cast<IReadOnlyData*>(KV61GPageSwitch_impl::FirstControlOf(Pager->Pages(ToIndex)));
        if (target && !target->DataIsReadOnly()) {
            KV61RT::ShowInfoWaitForEndDialogDef();
            Answer = 0;
            return nullptr;
        }
    }
    ActiveGrid = nullptr;
    TfrmTreeBig* tree = page ? page->findChild<TfrmTreeBig*>() : nullptr;
    auto* grid = tree ? dynamic_cast<TfrmPage_GridsWithTopBtn*>(tree->GetCurrentGrid()) : nullptr;
    if (!grid) return nullptr;
    ActiveGrid = grid;
    grid->AllowFrameExit(Answer, OwnerWindow, true);
    // Answer 2: the grid applied its edits, which are still to be written. Answer 0 leaves them pending in
    // the grid instead of applying them, so that the next close asks again rather than dropping applied
    // but unwritten values without a word.
    if (Answer == 2) ++fNotSaveCount;
    return grid;
}

void TKV61G_MainForm::pgcMainChanging(QObject* Sender, bool& AllowChange)
{
    auto* pager = qobject_cast<TPageControl*>(Sender);
    TTabSheet* target = pager ? pager->ChangingTo() : nullptr;
    int answer = 1;
    AllowPageChange(-1, target ? target->PageIndex() : -1, nullptr, pager, answer);
    AllowChange = answer != 0;
}

void TKV61G_MainForm::pgcMainChange()
{
    // Back on the measurement tab: its inner pager decides whether the timer runs again.
    if (pgcMain->ActivePage() == pMeasPager) pgcMeasPagerChange();
    // A page built on its first showing comes with its texts in Russian.
    KV61RT::TranslateControlTexts(pgcMain->ActivePage());
}

void TKV61G_MainForm::pgcMeasPagerChange()
{
    if (pgcMeasPager->ActivePage() == pMeasControl) {
        if (pMeasControl->TabVisible()) {
            if (auto* rc = qobject_cast<TfrmKV61G_RemoteControl*>(frmRemoteControl.data()))
                rc->ReadOscilParams();
        } else if (pMeas->TabVisible()) {
            pgcMeasPager->SetActivePage(pMeas);
        }
    }
    if (pgcMeasPager->ActivePage() == pMeas && pMeas->TabVisible() && TimerActive) tmrAutoUpdate->start();
}

void TKV61G_MainForm::ShowDebugCommands(bool Show)
{
    TTabSheet* page = GetActivePage();
    if (!page) return;
    for (QObject* c : page->findChildren<QObject*>())
        if (auto* secret = dynamic_cast<ISecretCommands*>(c)) {
            secret->ShowSecretCommands(Show);
            return;
        }
}

} // namespace KV61G
