#pragma once

// The main window of every KV61 and KV24 relay: it binds to the device object, names and captions
// itself from the relay's identity, shows type code, serial and firmware in its status bar, keeps its
// placement in the model's storage, carries the family's menu items and the password handshake of its
// settings and configuration pages, and hosts the device page control.

#include "Forms.h"
#include "uKVDevInfo.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class QAction;
class TActionManager;
class TKV61Common_Info;
class TMainMenu;
class TMenuItem;
class TStatusBar;
class TUstToFile;
class TWinControl;
class Tfrm61_DBTreePage;
class TfrmMain61_Pgc;

using TfrmMain61_Pgc_Class = std::function<TfrmMain61_Pgc*(QObject* AOwner, TKV61Common_Info* AInfo,
                                                           QAction* AccessAction)>;

class TfrmKV61_DevMain : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // DevInfo must be a family device object (else the invalid-cast error).
    TfrmKV61_DevMain(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV61_DevMain() override;

    TStatusBar* sb;
    QList<QImage> ilToolBar;  // "ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"
    QList<QImage> ilMainMenu; // "ImgSave", "ImgOpen"

    TKV61Common_Info* Info() const;
    TfrmMain61_Pgc* MainPgc() const { return frmMainPgc; }
    QString MaskFormCaption() const { return fMaskFormCaption; }

    // IDevFormInfo
    std::uint8_t DevAdres() override;
    QString DevName() override;
    void DoOnClose() override;

    virtual TUstToFile* CreateUstToFile();

    void InitDeviceInfo(QAction* AccessAction);
    TfrmMain61_Pgc* CreatePageControl(const TfrmMain61_Pgc_Class& PgcClass, TWinControl* AParent,
                                      QAction* AccessAction);
    // Runs Proc when the device password grants access (asking for it); otherwise re-reads the password
    // and runs Proc only once the re-read's check grants access.
    void ExecWithPassword(const std::function<void()>& Proc);
    // Proc runs once the pages' password keys OR-ed together reach EndSum, each confirmed granted.
    void CheckPasswordForConfigPages(Tfrm61_DBTreePage* Page1, Tfrm61_DBTreePage* Page2, int EndSum,
                                     const std::function<void()>& Proc);

    // Mask bit i refreshes status-bar panel i (type code, serial, firmware).
    void FillStatusBar(int Mask);
    void UpdateCaption();
    void UpdateVisibleItems(int Mask);
    void OnSetSpecValue(QObject* Sender);
    void OnAfterPasswordChange(QObject* Sender);
    // The access action's "ImageIndex" and icon (1 locked, 2 unlocked).
    void SetAccessImage(int Index);
    void ClientWorkStart(QObject* Sender);

    // Menus: the items of the window's first main menu, found by name at any depth.
    TMainMenu* MainMenu() const;
    TActionManager* GetActionManager() const;
    TMenuItem* GetConfigMenuItem() const;
    TMenuItem* GetSpecMenuItem() const;
    TMenuItem* GetDeviceMenuItem();
    void AddConfigMenuItems();
    void ReplaceDevNameTokens();
    void UpdateDeviceMenuItems();
    void LoadMenuCaptions();
    void AssignSpecValueEvent(QObject* Sender);

    // The steps the form runs: after construction (once), at show, at activation, at close.
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();

    // Placement: "MainForm\FormSize" in the model's storage, eleven numbers.
    void LoadFormSizeAndState();
    void SaveFormSizeAndState();
    void FrmStoregAfterRestorePlacement();
    void FrmStoregBeforeSavePlacement();

    // Developer commands of the "Service" menu (2028-2030); true when the command is known.
    bool WMSysCommand(int Command);
    void InsertCommands();
    void ShowMenuCaptions();
    void ShowTabCaptions();
    void ShowActionCaptions();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // The placement host: the MDI sub-window when there is one, else the window itself.
    QWidget* PlacementWidget();
    void SetMaskFormCaption();

    QPointer<TfrmMain61_Pgc> frmMainPgc;
    bool fDisableDiagActions = false;
    bool DontReadAfterSave = false;
    bool fDefSetMode = false;

private:
    void OnInfoReadAllReg(QObject* Sender);
    void OnInfoAllLetterRegsResive(QObject* Sender);
    void OnMBConError(QObject* Sender);
    void PasswordCheckMessage(std::intptr_t Key, std::intptr_t Access);
    void UpdateUserInfoMessage();
    void AddDiagramMenuItems(TMenuItem* Parent);
    void RemoveRegsReceiveEvent();

    QPointer<TKV61Common_Info> fInfo;
    QString fMaskFormCaption;
    QPointer<QAction> AccessAction;
    TNotifyEvent fReadAllRegsListener;
    int fPswdKeyOrSum = 0;
    int fPswdKeyEndSum = 0;
    std::function<void()> fAfterPswdCheck;
    bool fCreated = false;
    bool CommandsReady = false;
    bool fClosed = false;
    // Polls the page control while a close waits for a running save to end.
    QPointer<QTimer> fCloseAfterSave;
};
