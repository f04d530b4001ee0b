#pragma once

// What both KV24 device windows set up alike: the family's device window sized to the model, the
// "Обновить" and "Доступ" actions on the model's tool bar, the hidden configurator menu on
// Ctrl+Shift+F10, the model menu the family names the device in, the page control with the model's
// visible tabs, and the relay's erase commands. A model window adds its menu items, then its pages.

#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QToolBar;
class TActionManager;
class TMainMenu;
class TMenuItem;
class TfrmMain61_Pgc;

// The model's part of the window's set-up.
struct TKV24WindowLayout
{
    // The caption until the device names the window.
    QString Caption;
    int ClientHeight = 600;
    QString ToolBarName;
    // Widths of the status panels from the first; empty keeps the family's.
    QList<int> PanelWidths;
    // The model menu's caption ("~Name" takes the device's name).
    QString ModelMenuCaption;
    // Whether the window may open on a tab whose page asks a password (configuration, settings).
    bool StartOnGuardedTab = true;
};

class TfrmKV24_DevMain : public TfrmKV61_DevMain
{
    Q_OBJECT
public:
    TfrmKV24_DevMain(QObject* AOwner, QObject* DevInfo, const TKV24WindowLayout& Layout);
    ~TfrmKV24_DevMain() override;

    TMainMenu* mmMain = nullptr;
    TActionManager* amMain = nullptr;
    QToolBar* tbMain = nullptr;
    QAction* actKVUpdate = nullptr;
    QAction* actAccess = nullptr;
    QAction* actConfiguratorView = nullptr;
    // The model menu; the family finds it by its name.
    TMenuItem* mniKV61 = nullptr;
    TMenuItem* mmConfigurator = nullptr;

    void actKVUpdateExecute();
    void actConfiguratorViewExecute();
    // The relay's erase commands; nothing in emulation.
    Q_INVOKABLE void mmClearLogAlarmClick();
    Q_INVOKABLE void mmClearLogEventClick();
    Q_INVOKABLE void mmClearOscilClick();

    QSize sizeHint() const override
    {
        return fDesignedSize.isValid() ? fDesignedSize : TfrmKV61_DevMain::sizeHint();
    }

protected:
    // Once the model's menu items are in: the device's identity, the page control and its visible tabs,
    // the form's stored properties.
    TfrmMain61_Pgc* CreateMainPgc();
    // Once the pages are in. The tab shown at start was chosen before the pages existed, possibly one the
    // model hides: the first visible tab takes its place and its page is activated now.
    void ShowFirstVisibleTab();

    TMenuItem* AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                       const std::function<void()>& Handler = {});
    template <class W>
    TMenuItem* AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                       void (W::*Handler)())
    {
        W* window = static_cast<W*>(this);
        return AddItem(Parent, Name, Caption, Visible, [window, Handler] { (window->*Handler)(); });
    }

    void RefreshActivePage();
    // The device's type code.
    QString SpecText() const;

private:
    bool fStartOnGuardedTab = true;
    void CreateActions(const QString& ToolBarName);
    QSize fDesignedSize;
};
