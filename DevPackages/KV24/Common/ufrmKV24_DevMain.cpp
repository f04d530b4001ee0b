/*
 * Builds the common frame of a device window from a layout record: size, status panels, actions,
 * tool bar and the two top menus. The constructor does only this part; the derived window then
 * adds its menu items, calls CreateMainPgc, and calls ShowFirstVisibleTab once the pages exist.
 * User actions and menu handlers run through Guarded. Refresh requests go to the page control, and
 * erase requests go to the device client through the shared helper.
 */
#include "ufrmKV24_DevMain.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "uKV24_Common.h"
#include "uMDIWorkArea.h"

#include <QAction>
#include <QKeySequence>
#include <QToolBar>

TfrmKV24_DevMain::TfrmKV24_DevMain(QObject* AOwner, QObject* DevInfo, const TKV24WindowLayout& Layout)
    : TfrmKV61_DevMain(AOwner, DevInfo)
    , fStartOnGuardedTab(Layout.StartOnGuardedTab)
{
    SetCaption(Layout.Caption);
    setMinimumSize(600, 400);
    SetClientWidth(1016);
    SetClientHeight(Layout.ClientHeight);
    // Taken after the client size is set, because sizeHint returns this value from then on in
    // place of the base class's hint.
    fDesignedSize = size();
    fDisableDiagActions = true;
    // The status bar may be absent and may have fewer panels than the layout lists widths for;
    // surplus widths are skipped.
    if (sb)
        for (int i = 0; i < Layout.PanelWidths.size(); ++i)
            if (TStatusPanel* panel = sb->Panel(i)) panel->SetWidth(Layout.PanelWidths[i]);
    // Must run before CreateMainPgc, which hands actAccess on to the device info and the page
    // control.
    CreateActions(Layout.ToolBarName);

    mmMain = new TMainMenu(this);
    mmMain->SetName(QStringLiteral("mmMain"));
    mniKV61 = AddItem(mmMain->Items(), "mniKV61", Layout.ModelMenuCaption, true);
    mmConfigurator = AddItem(mmMain->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"), false);
}

TfrmKV24_DevMain::~TfrmKV24_DevMain() = default;

void TfrmKV24_DevMain::CreateActions(const QString& ToolBarName)
{
    amMain = new TActionManager(this);
    amMain->SetName(QStringLiteral("amMain"));
    amMain->SetImages(ilToolBar);
    actKVUpdate = amMain->AddAction(QStringLiteral("actKVUpdate"), QStringLiteral("Обновить"),
                                    QStringLiteral("Basic"), 0);
    actKVUpdate->setToolTip(QStringLiteral("Обновить информацию на открытой вкладке"));
    connect(actKVUpdate, &QAction::triggered, this, [this] { Guarded([this] { actKVUpdateExecute(); }); });
    actAccess =
        amMain->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("Basic"), 1);
    actAccess->setToolTip(QStringLiteral("Разрешение изменения уставок"));
    actConfiguratorView = amMain->AddAction(QStringLiteral("actConfiguratorView"),
                                            QStringLiteral("actConfiguratorView"), QStringLiteral("mm"));
    actConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actConfiguratorView->setShortcutContext(Qt::WindowShortcut);
    // This action is not put on the tool bar, and Qt fires a shortcut only for an action that
    // belongs to a widget, so it is added to the window itself.
    addAction(actConfiguratorView);
    connect(actConfiguratorView, &QAction::triggered, this,
            [this] { Guarded([this] { actConfiguratorViewExecute(); }); });

    tbMain = new QToolBar(this);
    tbMain->setObjectName(ToolBarName);
    AddActionsToToolBarEx(tbMain, {actKVUpdate, actAccess}, QStringLiteral("Basic"), false);
}

TMenuItem* TfrmKV24_DevMain::AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                                     const std::function<void()>& Handler)
{
    auto* item = new TMenuItem(this);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(Caption);
    item->SetVisible(Visible);
    // Without a handler no click event is set, as for the two top menus. The lambda keeps its own
    // copy of Handler, since the reference ends with this call.
    if (Handler) item->SetOnClick(TNotifyEvent([Handler](QObject*) { Guarded(Handler); }));
    Parent->Add(item);
    return item;
}

TfrmMain61_Pgc* TfrmKV24_DevMain::CreateMainPgc()
{
    // The device's identity is set up before the page control is created, and the tabs are loaded
    // after it, so neither step can be moved past the creation.
    InitDeviceInfo(actAccess);
    TfrmMain61_Pgc* pgc = CreatePageControl(MainPgcClass<TfrmMain61_Pgc>(), this, actAccess);
    pgc->SetAlign(alClient);
    pgc->LoadVisibleTabs();
    // The family library may be absent; the window then keeps the properties set in code.
    if (KV61::KV61_Lib)
        // Component, property, value and kind of the form's rows under "Main" of the family database.
        KV61::KV61_Lib->InitPropValues(this, QStringLiteral("Main"), QStringLiteral("Key"),
                                       QStringLiteral("SubKey"), QStringLiteral("Value"),
                                       QStringLiteral("Comments"));
    return pgc;
}

void TfrmKV24_DevMain::ShowFirstVisibleTab()
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return;
    // The tab shown at start was chosen before the pages existed, possibly one the model hides: the first
    // visible tab takes its place. A model whose window opens asking nothing skips the guarded tabs.
    const bool guardedToo = fStartOnGuardedTab;
    const auto startable = [pgc, guardedToo](TTabSheet* Tab) {
        // With fStartOnGuardedTab false, the configuration and settings tabs are refused even when
        // visible, so they are passed over here although the user can still select them.
        return Tab && Tab->TabVisible() && (guardedToo || (Tab != pgc->tsConfig && Tab != pgc->tsSetting));
    };
    TTabSheet* active = pgc->pgc->ActivePage();
    // The loop does not run at all when the active tab already qualifies, and it stops at the
    // first tab that does. If the active tab is hidden and pages 0 and 1 are refused, page 2
    // becomes active; if none qualifies, the active page stays as it was.
    for (int i = 0; !startable(active) && i < pgc->pgc->PageCount(); ++i)
        if (startable(pgc->pgc->Pages(i))) {
            active = pgc->pgc->Pages(i);
            pgc->pgc->SetActivePage(active);
        }
    // Done even when the active tab did not change, because its page was created after the tab had
    // been selected and has not been activated by that selection. Pages without the IKVActive
    // interface are skipped.
    if (auto* shown = qobject_cast<IKVActive*>(pgc->ActivePageControl())) shown->KVActive();
}

void TfrmKV24_DevMain::RefreshActivePage()
{
    if (TfrmMain61_Pgc* pgc = MainPgc()) pgc->KVUpdate();
}

void TfrmKV24_DevMain::actKVUpdateExecute()
{
    RefreshActivePage();
}

void TfrmKV24_DevMain::actConfiguratorViewExecute()
{
    // Each trigger flips the menu, so the same shortcut shows it and hides it again.
    if (mmConfigurator) mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

QString TfrmKV24_DevMain::SpecText() const
{
    return Info() ? Info()->Spec().trimmed() : QString();
}

void TfrmKV24_DevMain::mmClearLogAlarmClick()
{
    // The result is dropped: with no client or in emulation the click does nothing and gives no
    // message.
    if (TKV61Common_Info* info = Info()) KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecAlarmLog);
}

void TfrmKV24_DevMain::mmClearLogEventClick()
{
    if (TKV61Common_Info* info = Info()) KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecEventLog);
}

void TfrmKV24_DevMain::mmClearOscilClick()
{
    if (TKV61Common_Info* info = Info())
        KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecOscillograms);
}
