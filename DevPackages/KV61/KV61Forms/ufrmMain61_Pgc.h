#pragma once

// The tabbed page control of a KV61 or KV24 device main window. It keeps the window's access action in
// step with the password of the page shown, empties the relay's request queue when the user leaves a
// tab, and lets other views jump to a named configuration page.

#include "uFrmPageControl.h"

#include <QPointer>
#include <memory>

class QAction;
class TKV61Common_Info;
class TKV61_Password;
class TQueryList;
class Tfrm61_DBTreePage;

class TfrmMain61_Pgc : public TfrmMainPgc
{
    Q_OBJECT
public:
    TfrmMain61_Pgc(QObject* AOwner, TKV61Common_Info* AInfo, QAction* AccessAction);
    ~TfrmMain61_Pgc() override;

    void KVActive() override {}
    // Model packages put their pages on the tabs here.
    virtual void CreateFrames() {}
    // Takes the change listeners away; the window calls it before freeing the control.
    virtual void DestroyFrames();

    TKV61Common_Info* Info() const;
    QAction* AccessAction() const { return actAccess; }
    TQueryList* VisibleTabs() const { return FVisibleTabs.get(); }

    // "VisibleTabs" of the model's storage (section "MainForm", key the control's name), then the
    // language captions of the tabs.
    void LoadVisibleTabs();
    void SetVisibleTabs(TQueryList* List);
    void LoadTabCaptions();

    // The first control on the settings / configuration tab (a checked cast); DoActivate shows the tab.
    Tfrm61_DBTreePage* GetSettingsPage(bool DoActivate);
    Tfrm61_DBTreePage* GetConfigPage(bool DoActivate);

    void RefreshPageControl();
    // True while a family page of the control writes a save and reads it back: its requests must
    // reach the relay, or the relay is left half-written.
    bool IsSaving() const;
    // nullptr for an empty tab; raises for a tab holding something else than a family page.
    TKV61_Password* GetPasswordObj();
    void ChangePasswordStatus(TKV61_Password* Password);

    void OnPgc_Change(QObject* Sender);
    void OnPgc_Changing(QObject* Sender, bool& AllowChange);
    void ActionAccessExecute();
    void AddChangeEvents();
    void DelChangeEvents();

protected:
    void PgcChanging(QObject* Sender, bool& AllowChange) override;

private:
    Tfrm61_DBTreePage* TreePageOn(TTabSheet* Sheet, bool DoActivate);

    QPointer<TKV61Common_Info> fInfo;
    QPointer<QAction> actAccess;
    std::unique_ptr<TQueryList> FVisibleTabs;
    QMetaObject::Connection fAccessConnection;
};

// The factory of page-control class TPgc, as the device window creates its control.
template <class TPgc> auto MainPgcClass()
{
    return [](QObject* AOwner, TKV61Common_Info* AInfo, QAction* AccessAction) -> TfrmMain61_Pgc* {
        return new TPgc(AOwner, AInfo, AccessAction);
    };
}

// Shows the configuration page "jvpg_Cfg_" + Key (+ Sender's Tag when positive) of the device window
// in front. The window in front must be a family device window (else the invalid-cast error).
void ActivateConfigPage(QObject* Sender, const QString& Key);
