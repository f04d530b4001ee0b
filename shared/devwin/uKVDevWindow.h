#pragma once

// What the device windows of the models do alike around their frame, tool bar, password and size: the
// status bar and the tool bar's actions, closing with the work-area frame, becoming the active window,
// handing the tool bar to the main window, the access button, the password asked for when a guarded tab
// opens, and the window's size kept in the model's store. Each window keeps its own pages and texts and
// calls these from its handlers.

#include <QSize>
#include <QString>
#include <functional>

class IDevGlobalInfo;
class IfrmMain;
class QAction;
class QEvent;
class QMdiSubWindow;
class QObject;
class QToolBar;
class QWidget;
class TActionManager;
class TForm;
class TKVPassword;
class TKV_ModBusMap;
class TStatusBar;
class TTabSheet;
class TfrmMainPgc;

namespace KVDevWindow {

// "sb" at the bottom of Form with its four panels.
TStatusBar* AddStatusBar(TForm* Form);
// Closing runs DoOnClose and frees Form; its work-area frame goes with it.
void FreeOnClose(TForm* Form, const std::function<void()>& DoOnClose);

// The window's "actmgr" with the refresh action (named UpdateName), the access button and the hidden
// configurator menu's shortcut (Ctrl+Shift+F10), and the tool bar of the first two, hidden until handed
// to the main window. The window binds the actions to its handlers.
struct TToolActions
{
    TActionManager* Manager;
    QAction* Update;
    QAction* Access;
    QAction* ConfiguratorView;
    QToolBar* ToolBar;
};
TToolActions AddToolActions(TForm* Form, const QString& UpdateName, const QString& ToolBarName);
// A tool bar the main window took goes with the window; one still on Form goes with Form.
void ReleaseToolBar(const QWidget* Form, QToolBar* ToolBar);

// Calls Activate whenever Form's work-area sub-window becomes the active one, and once, queued, when it
// already is (it may have become active before the window showed). A window without a sub-window: nothing.
void WatchSubWindowActivation(QWidget* Form, const std::function<void()>& Activate);
// Whether e tells that Form, a top-level window, became the active one.
bool BecameActive(const QWidget* Form, const QEvent* e);

// The main window's control bar; Exception(ErrorText) when the main window has none.
IfrmMain* ControlBar(const QString& ErrorText);
// Hands ToolBar to Bar; once the main window holds it, it shows and Info's device is chosen in the list.
void HandToolBar(IfrmMain* Bar, const QWidget* Form, QToolBar* ToolBar, IDevGlobalInfo* Info, bool Emul);

// The access button. Without access the password entry opens; with it, access is given up once Confirm
// lets the open page's changes go, and the page reads again. The button shows the access that results
// (the entry may still be on its way).
void ToggleAccess(TKVPassword* Password, QAction* Button, TfrmMainPgc* Pgc, const std::function<bool(QObject*)>& Confirm);
// The access on the button and its picture (1 locked, 2 open in the tool bar's images); the access.
bool ShowAccess(const TKVPassword* Password, TActionManager* Actions, QAction* Button);
// The page on Sheet asks for the password the first time it opens, when it is registered with Password.
void AskPasswordOnOpen(TKVPassword* Password, TTabSheet* Sheet);

// Form's host (its sub-window, else Form) at the size stored under Key ("Width", "Height") when that size
// is sane, else at Client (at least Form's minimum) inside the host's frame; a sub-window is never smaller
// than its contents' least size and lies inside its work area.
void RestoreSize(QWidget* Form, QSize Client, const TKV_ModBusMap* Store, const QString& Key);
// Sub at Size, as far as its work area holds it and at least its least size, moved to lie inside the area.
void FitInWorkArea(QMdiSubWindow* Sub, QSize Size);
// The host's size into Store under Key, while Form shows.
void SaveSize(QWidget* Form, TKV_ModBusMap* Store, const QString& Key);

} // namespace KVDevWindow
