// Automatic refresh of the KV61G window's measurement page, the busy state that keeps two refreshes from
// overlapping, the manual refresh and the resolution of the page shown.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Lib/WindowState.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uLibTypes.h"

#include <QAction>
#include <QKeyEvent>
#include <QTimer>

namespace KV61G {

namespace KV61GRefresh_impl {

// The emulated cycle counter starts again after this many ticks.
constexpr int cMaxTimerCycle = 100000;

} // namespace KV61GRefresh_impl

// The timer is created stopped, with the current period, and starts through EnableAutoUpdate or by
// a restart in SetAutoUpdatePeriod. Menu items and the action are looked up by name, and a name
// that is not found is skipped. Each handler runs inside Guarded.
void TKV61G_MainForm::ConnectRefreshCommands()
{
    tmrAutoUpdate = new QTimer(this);
    tmrAutoUpdate->setObjectName(QStringLiteral("tmrAutoUpdate"));
    tmrAutoUpdate->setInterval(FAutoUpdatePeriod);
    connect(tmrAutoUpdate, &QTimer::timeout, this, [this] { Guarded([this] { tmrAutoUpdateTimer(); }); });
    const std::pair<const char*, void (TKV61G_MainForm::*)()> items[] = {
        {"mnuRefresh", &TKV61G_MainForm::mnuRefreshClick},
        {"mnuEnableAutoRefresh", &TKV61G_MainForm::mnuEnableAutoRefreshClick},
        {"mnuAutoRefreshPeriod", &TKV61G_MainForm::SetAutoRefreshPeriod},
        {"mnuShowStatusBar", &TKV61G_MainForm::mnuShowStatusBarClick},
    };
    for (const auto& [name, handler] : items)
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name))) {
            // A structured binding cannot be captured by a lambda in C++17, so the member pointer
            // is copied to a plain variable first.
            auto h = handler;
            m->SetOnClick(TNotifyEvent([this, h](QObject*) { Guarded([this, h] { (this->*h)(); }); }));
        }
    if (QAction* a = fActions.value(QStringLiteral("actKVUpdate")))
        connect(a, &QAction::triggered, this, [this] { Guarded([this] { mnuRefreshClick(); }); });
}

bool TKV61G_MainForm::TimerRunning() const
{
    return tmrAutoUpdate && tmrAutoUpdate->isActive();
}

// If no setting can be read, the item is unchecked and the timer stopped, while FAutoUpdatePeriod
// keeps its value. Otherwise the period and the check mark are set first, because EnableAutoUpdate
// starts the timer from both.
void TKV61G_MainForm::ReadAutoRefreshPeriod()
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    KV61RT::WindowState::TRefreshSetting stored;
    if (!KV61RT::WindowState::ReadRefreshPeriod(fMap ? fMap->DBGlobal() : nullptr, stored)) {
        item->SetChecked(false);
        EnableAutoUpdate(true, false, false);
        return;
    }
    SetAutoUpdatePeriod(stored.Period);
    item->SetChecked(stored.Enabled);
    EnableAutoUpdate(true, stored.Enabled, false);
}

void TKV61G_MainForm::WriteAutoRefreshPeriod()
{
    KV61RT::WindowState::WriteRefreshPeriod(
        fMap ? fMap->DBGlobal() : nullptr,
        {FAutoUpdatePeriod, fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked()});
}

// A running timer is stopped for the change and started again with the new period; a stopped one
// stays stopped. The cycle count goes back to zero because ShowTimerCycle multiplies it by the
// current period, so ticks of two periods must not be mixed.
void TKV61G_MainForm::SetAutoUpdatePeriod(int Period)
{
    const bool running = tmrAutoUpdate->isActive();
    tmrAutoUpdate->stop();
    FAutoUpdatePeriod = Period;
    tmrAutoUpdate->setInterval(Period);
    FTimerCycle = 0;
    fMenus.value(QStringLiteral("mnuAutoRefreshPeriod"))
        ->SetCaption(KV61RT::WindowState::RefreshPeriodCaption(
            KV61RT::CommonLangValue(KV61RT::WindowState::DefaultRefreshPeriodCaption()), Period));
    if (running) tmrAutoUpdate->start();
}

// With Ask set, this is just the period dialog: an accepted value goes to SetAutoUpdatePeriod, and
// neither the busy flag nor the check mark changes. Without Ask it switches the timer, which runs
// when both Enable and the menu item's check mark allow it.
void TKV61G_MainForm::EnableAutoUpdate(bool Visible, bool Enable, bool Ask)
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    item->SetVisible(Visible);
    if (Ask) {
        int period = 0;
        if (Enable && KV61RT::WindowState::AskRefreshPeriod(FAutoUpdatePeriod, period))
            SetAutoUpdatePeriod(period);
        return;
    }
    // The busy flag is dropped on this path whatever Enable says, so a caller that wants the
    // window busy must set it after this call.
    IsBusy = false;
    if (Enable && item->Checked())
        tmrAutoUpdate->start();
    else
        tmrAutoUpdate->stop();
    if (!tmrAutoUpdate->isActive()) FTimerCycle = 0;
    TimerActive = tmrAutoUpdate->isActive();
}

void TKV61G_MainForm::mnuEnableAutoRefreshClick()
{
    EnableAutoUpdate(true, fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked(), false);
}

void TKV61G_MainForm::SetAutoRefreshPeriod()
{
    EnableAutoUpdate(true, true, true);
}

// Busy stops the timer; not busy starts it again if the menu item is checked. The flag is assigned
// last because EnableAutoUpdate has just cleared it.
void TKV61G_MainForm::AssignBusyState(bool Busy)
{
    EnableAutoUpdate(true, !Busy && fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked(), false);
    IsBusy = Busy;
}

void TKV61G_MainForm::RestoreBusyState(QObject*)
{
    AssignBusyState(false);
}

// --- the page shown ---

TPageControl* TKV61G_MainForm::GetActivePager() const
{
    if (pgcMain->ActivePage() == pLog) return pgcLogPager;
    if (pgcMain->ActivePage() == pMeasPager) return pgcMeasPager;
    return pgcMain;
}

// A negative Index means the active page, and one past the last page gives null. The two pages
// that hold a pager of their own are replaced by the active page inside them, so callers get the
// innermost page.
TTabSheet* TKV61G_MainForm::GetActivePageEx(TPageControl* Pager, int Index) const
{
    if (!Pager) return nullptr;
    TTabSheet* page = Index < 0 ? Pager->ActivePage() : Index < Pager->PageCount() ? Pager->Pages(Index) : nullptr;
    if (page == pLog) return pgcLogPager->ActivePage();
    if (page == pMeasPager) return pgcMeasPager->ActivePage();
    return page;
}

TTabSheet* TKV61G_MainForm::GetActivePage() const
{
    return GetActivePageEx(GetActivePager(), -1);
}

// The result is null when there is no page, when the page holds no tree, or when the tree's
// current grid is of another type; callers must test it.
TfrmPage_Grid* TKV61G_MainForm::GetActiveGridControl() const
{
    TTabSheet* page = GetActivePage();
    TfrmTreeBig* tree = page ? page->findChild<TfrmTreeBig*>() : nullptr;
    return tree ? dynamic_cast<TfrmPage_Grid*>(tree->GetCurrentGrid()) : nullptr;
}

// --- ticks and manual refresh ---

void TKV61G_MainForm::tmrAutoUpdateTimer()
{
    // A tick that finds the previous refresh unfinished is dropped, not queued. Port state 0 also
    // drops it, except in emulation, where no port is needed.
    if (IsBusy || (!IsEmul() && fComPortState == 0)) return;
    // The window is busy while settings are written: a read between the write's frames would clear the
    // running request and break the load apart.
    if (fLoadRunning || KV61RT::RequestIsRunning()) return;
    if (GetActivePage() != pMeas) return;
    IsBusy = true;
    if (!fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked()) return;
    // Emulation has nothing to wait for, so the flag is released within the tick. With a relay it
    // stays set until the refresh started below reports back through RestoreBusyState.
    if (IsEmul()) {
        ShowTimerCycle();
        IsBusy = false;
        return;
    }
    UpdateCurrentGridCells(pMeas);
}

void TKV61G_MainForm::ShowTimerCycle()
{
    using namespace KV61GRefresh_impl;
    // The count runs 1 to 100000 and then starts at 1 again. With a period of 2000, the third tick
    // shows "Timer Cycle: 3 (6000 ms)".
    FTimerCycle = FTimerCycle >= cMaxTimerCycle ? 1 : FTimerCycle + 1;
    if (TStatusPanel* p = sbStatus->Panel(0))
        p->SetText(QString::asprintf("Timer Cycle: %d (%d ms)", FTimerCycle, FTimerCycle * FAutoUpdatePeriod));
}

// Each way out leads to RestoreBusyState: at once when the page has changed or has no grid page,
// or from the grid's completion callback. A new branch must do the same, or later ticks would be
// dropped as busy.
void TKV61G_MainForm::UpdateCurrentGridCells(TTabSheet* Page)
{
    if (GetActivePage() != Page) {
        RestoreBusyState(this);
        return;
    }
    if (TfrmPage_Grid* grid = GetActiveGridControl()) {
        grid->RefreshCellValues({}, TNotifyEvent([this](QObject* Sender) { RestoreBusyState(Sender); }), true,
                                false);
        return;
    }
    // A page without a grid page updates its tree grid at once; nothing completes later, so the busy
    // state is released here or the timer would stay stopped.
    const QList<QWidget*> controls = Page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The first direct child widget alone is asked for the update interface; a page whose first
    // child lacks it is left as it is.
    if (!controls.isEmpty())
        if (auto* u = dynamic_cast<IUpdateTreeGridCells*>(controls.first())) u->UpdateTreeGridCells();
    RestoreBusyState(this);
}

// With a relay, an active connection is required and its absence is reported; emulation goes
// straight to the refresh.
void TKV61G_MainForm::mnuRefreshClick()
{
    if (!IsEmul()) {
        TModbusConnection* con = fMap && fMap->ModBus() && fMap->ModBus()->MBClient()
                                     ? fMap->ModBus()->MBClient()->Connection()
                                     : nullptr;
        if (!con || !con->Active()) {
            KV61RT::ShowConnectionErrorDlgDef();
            return;
        }
    }
    RefreshCurrentGrid();
}

// The timer is stopped before the read begins, so that no tick falls into it. RestoreBusyState
// starts it again afterwards if automatic refresh is checked.
void TKV61G_MainForm::RefreshCurrentGrid()
{
    AssignBusyState(true);
    UpdateCurrentGridCells(GetActivePage());
}

} // namespace KV61G

namespace KV61G {

// The keypad modifier is masked out because Qt may set it for arrow keys, and FormKeyUp compares
// modifiers exactly. If no handler took the key, the event goes on to the base form.
void TKV61G_MainForm::keyReleaseEvent(QKeyEvent* e)
{
    bool used = false;
    Guarded([&] { used = FormKeyUp(e->key(), e->modifiers() & ~Qt::KeypadModifier); });
    if (used)
        e->accept();
    else
        TForm::keyReleaseEvent(e);
}

bool TKV61G_MainForm::FormKeyUp(int Key, Qt::KeyboardModifiers Shift)
{
    // The shift state must match exactly: Alt held as well means another combination.
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    if (Shift == ctrlShift && Key == Qt::Key_F10) {
        ShowDebugMenuItems(true);
        return true;
    }
    if (Shift == ctrlShift && Key == Qt::Key_F11) {
        QueryAndSaveDebugOption();
        return true;
    }
    if (Shift == ctrlShift && Key == Qt::Key_F12) {
        TMenuItem* com = fMenus.value(QStringLiteral("mnuComModule"));
        com->SetVisible(!com->Visible());
        return true;
    }
    // The key is the spread command's: an edit of settings, behind the same gate as its menu item.
    if (Shift == Qt::ControlModifier && Key == Qt::Key_Right) {
        mnuSpreadCurrentValueClick();
        return true;
    }
    return false;
}

void TKV61G_MainForm::ShowDebugMenuItems(bool Show)
{
    TMenuItem* actions = fMenus.value(QStringLiteral("mnuActions"));
    // Everything from the splitter to the end of the menu is switched: with the splitter at 4 of 7
    // items, these are 4, 5 and 6. A negative index, when the splitter is not in this menu, skips
    // the loop.
    const int from = actions->IndexOf(fMenus.value(QStringLiteral("mnuSplitter")));
    for (int i = qMax(from, 0); from >= 0 && i < actions->Count(); ++i)
        actions->Items(i)->SetVisible(Show);
    for (const char* name : {"mnuLogs", "mnuSaveDefaults"})
        fMenus.value(QString::fromLatin1(name))->SetVisible(Show);
    ShowDebugCommands(Show);
}

void TKV61G_MainForm::QueryAndSaveDebugOption()
{
    KV61RT::TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!db) return;
    const int answer =
        KV61RT::WindowState::AskDebugOption(db->GetStorageIntValue(QStringLiteral("MainForm\\DebugOption")) == 1);
    // A negative answer leaves both the stored option and the menu as they are. Any other is
    // stored, and 1 shows the debug items while the rest hide them.
    if (answer < 0) return;
    db->SetStorageIntValue(QStringLiteral("MainForm\\DebugOption"), answer);
    ShowDebugMenuItems(answer == 1);
}

} // namespace KV61G
