/*
 * Holds the steps a device window calls from its own handlers to run its frame, tool bar, password
 * button and size. Nothing is kept between calls; the state lives in the form, sub-window, store
 * and password object passed in. Where the form sits in a QMdiSubWindow, that sub-window is what
 * gets closed, watched and sized. The tool bar starts hidden on the form, goes to the main window
 * through ControlBar and HandToolBar, and is ended there by ReleaseToolBar. SaveSize writes the
 * two numbers RestoreSize reads under the same key.
 */
#include "uKVDevWindow.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVDevInfo.h"
#include "uKVPassword.h"
#include "uKV_ModBusMap.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QToolBar>

#include <algorithm>

namespace KVDevWindow {

TStatusBar* AddStatusBar(TForm* Form)
{
    auto* sb = new TStatusBar(Form);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(Form);
    sb->SetAlign(alBottom);
    for (int width : {180, 150, 300, 150})
        sb->AddPanel(width);
    return sb;
}

void FreeOnClose(TForm* Form, const std::function<void()>& DoOnClose)
{
    Form->OnClose = [Form, DoOnClose](QObject*, TCloseAction& Action) {
        // Runs before the form is marked for freeing, so the callback still finds the window
        // whole. If it throws, neither the action nor the sub-window is touched.
        DoOnClose();
        Action = caFree;
        // The sub-window is the form's parent, so closing it waits for the event loop until the
        // form's own close is done. It may be gone by then, hence the QPointer.
        if (QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget()))
            QMetaObject::invokeMethod(
                sub, [sub] { if (sub) sub->close(); }, Qt::QueuedConnection);
    };
}

TToolActions AddToolActions(TForm* Form, const QString& UpdateName, const QString& ToolBarName)
{
    TToolActions a{};
    a.Manager = new TActionManager(Form);
    a.Manager->SetName(QStringLiteral("actmgr"));
    a.Update = a.Manager->AddAction(UpdateName, QStringLiteral("Обновить"), QStringLiteral("ToolBar"), 0);
    a.Update->setToolTip(QStringLiteral("Обновить информацию на открытой вкладке"));
    a.Access = a.Manager->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("ToolBar"), 1);
    a.Access->setToolTip(QStringLiteral("Разрешение изменения уставок"));
    a.Access->setCheckable(true);
    a.ConfiguratorView = a.Manager->AddAction(QStringLiteral("actConfiguratorView"), QString());
    a.ConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    a.ConfiguratorView->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A Qt shortcut works only for an action attached to a widget, and this one is not on the tool
    // bar. The context limits it to focus inside this form, so several open device windows do not
    // compete for the same keys.
    Form->addAction(a.ConfiguratorView);

    a.ToolBar = new QToolBar(Form);
    a.ToolBar->setObjectName(ToolBarName);
    a.ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    a.ToolBar->addAction(a.Update);
    a.ToolBar->addAction(a.Access);
    a.ToolBar->hide();
    return a;
}

void ReleaseToolBar(const QWidget* Form, QToolBar* ToolBar)
{
    // The parent tells who holds the bar: while it is Form, Form's destruction deletes it as a
    // child.
    if (!ToolBar || ToolBar->parentWidget() == Form) return;
    ToolBar->hide();
    ToolBar->deleteLater();
}

void WatchSubWindowActivation(QWidget* Form, const std::function<void()>& Activate)
{
    const QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget());
    if (!sub) return;
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, Form,
                     GuardedSlot([Activate](Qt::WindowStates Old, Qt::WindowStates New) {
                         // The signal also comes for minimizing and maximizing, so only the step
                         // from inactive to active counts.
                         if (New.testFlag(Qt::WindowActive) && !Old.testFlag(Qt::WindowActive)) Activate();
                     }));
    // Form is the context object, so the call is dropped if Form is destroyed first. An activation
    // between the connect and this call runs Activate twice, so Activate must bear repetition.
    QMetaObject::invokeMethod(
        Form,
        [Activate, sub] {
            if (sub && sub->windowState().testFlag(Qt::WindowActive)) Guarded([&] { Activate(); });
        },
        Qt::QueuedConnection);
}

bool BecameActive(const QWidget* Form, const QEvent* e)
{
    // ActivationChange comes for losing activation too, which isActiveWindow sorts out. A form
    // inside a sub-window is no top-level window and gives false here.
    return e->type() == QEvent::ActivationChange && Form->isWindow() && Form->isActiveWindow();
}

IfrmMain* ControlBar(const QString& ErrorText)
{
    QWidget* main = Application() ? Application()->MainWindow() : nullptr;
    auto* bar = main ? qobject_cast<IfrmMain*>(main) : nullptr;
    if (!bar) throw Exception(ErrorText);
    return bar;
}

// Bar is used unchecked, so pass the result of ControlBar, which throws rather than return
// nullptr.
void HandToolBar(IfrmMain* Bar, const QWidget* Form, QToolBar* ToolBar, IDevGlobalInfo* Info, bool Emul)
{
    if (!ToolBar) return;
    Bar->InsertToolBar(ToolBar);
    // The parent shows whether the bar was taken. If it was not, it stays hidden and the device
    // list keeps its selection.
    if (!ToolBar->parentWidget() || ToolBar->parentWidget() == Form) return;
    ToolBar->show();
    if (Info) Bar->SelectDevInList(Info->DeviceName(), Info->GetAdres(), Info->Spec(), Emul);
}

void ToggleAccess(TKVPassword* Password, QAction* Button, TfrmMainPgc* Pgc, const std::function<bool(QObject*)>& Confirm)
{
    if (!Password) return;
    if (!Password->Access()) {
        Password->ShowEnterPasswordForm();
    } else if (Confirm(Pgc ? Pgc->ActivePageControl() : nullptr)) {
        Password->SetAccess(false);
        if (Pgc) Pgc->KVUpdate();
    }
    // A checkable button flips by itself on a click, so it is set back to the real access, also
    // when Confirm refused.
    Button->setChecked(Password->Access());
}

bool ShowAccess(const TKVPassword* Password, TActionManager* Actions, QAction* Button)
{
    const bool access = Password && Password->Access();
    Button->setChecked(access);
    Actions->SetImageIndex(Button, access ? 2 : 1);
    return access;
}

void AskPasswordOnOpen(TKVPassword* Password, TTabSheet* Sheet)
{
    if (!Sheet || !Password || Sheet->ControlCount() == 0) return;
    Password->FirstPassEnter(qobject_cast<TfrmPage*>(Sheet->Controls(0)));
}

void RestoreSize(QWidget* Form, QSize Client, const TKV_ModBusMap* Store, const QString& Key)
{
    // The work area sizes a new sub-window by its contents' hint, which a form of aligned controls does not
    // give: the window comes back at its stored size, or at its initial client size inside the frame. The
    // frame is taken from the sub-window's margins: while it is being shown the first time, its own size is
    // not laid out yet.
    auto* sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget());
    QWidget* host = sub ? static_cast<QWidget*>(sub) : Form;
    const QMargins frame = sub ? sub->contentsMargins() : QMargins();
    const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Client is the inner size, so the frame is added: 800 x 600 with margins 4, 30, 4, 4 gives
    // 808 x 634. The stored size already includes the frame, because SaveSize takes it from the
    // host.
    QSize target = Client.expandedTo(Form->minimumSize()) + border;
    if (Store) {
        const int w = Store->StorageIntValueDef(Key + QStringLiteral("Width"), -1);
        const int h = Store->StorageIntValueDef(Key + QStringLiteral("Height"), -1);
        // A missing value reads as -1 and fails the test, so one bad number discards both.
        if (w >= 200 && h >= 150 && w <= 10000 && h <= 10000) target = QSize(w, h);
    }
    if (!sub) {
        host->resize(target);
        return;
    }
    target = target.expandedTo(Form->minimumSize() + border).expandedTo(sub->minimumSizeHint());
    FitInWorkArea(sub, target);
}

void FitInWorkArea(QMdiSubWindow* Sub, QSize Size)
{
    // Never larger than the work area while it can hold the window's least size, and moved back inside it.
    QMdiArea* area = Sub->mdiArea();
    if (!area) {
        Sub->resize(Size);
        return;
    }
    const QSize room = area->viewport()->size();
    const QSize least = Sub->minimumSizeHint().expandedTo(Sub->minimumSize());
    // The least size is applied last and so wins over a small area: 1200 x 900 in a room of 1000 x
    // 700 becomes 1000 x 700, but never less than least.
    if (room.isValid() && !room.isEmpty()) Size = Size.boundedTo(room).expandedTo(least);
    Sub->resize(Size);
    // With x 500, width 800 and room 1000 the window moves to x 200. The inner max keeps the upper
    // limit from going below 0, which std::clamp requires, and puts an oversized window at the
    // left edge.
    const int x = std::clamp(Sub->x(), 0, std::max(0, room.width() - Size.width()));
    const int y = std::clamp(Sub->y(), 0, std::max(0, room.height() - Size.height()));
    Sub->move(x, y);
}

void SaveSize(QWidget* Form, TKV_ModBusMap* Store, const QString& Key)
{
    if (!Store || !Form->isVisible()) return;
    QWidget* host = qobject_cast<QMdiSubWindow*>(Form->parentWidget()) ? Form->parentWidget() : Form;
    Guarded([&] {
        Store->SetStorageIntValue(Key + QStringLiteral("Width"), host->width());
        Store->SetStorageIntValue(Key + QStringLiteral("Height"), host->height());
    });
}

} // namespace KVDevWindow
