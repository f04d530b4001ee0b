#pragma once

// The KV61-E5P device window: the family's device window with the pages the model database switches on,
// the model menu (settings files, stored default settings, factory settings) and the hidden configurator
// menu. The KV61-E58 window is this window under its own class name.

#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QToolBar;
class TActionManager;
class TKV61Common_Info;
class TKV61_E5P_frmInfo;
class TKV61_E5P_frmConfig;
class TKV61_E5P_frmSettings;
class TfrmKV61_E5P_OscilRead;
class TfrmKV61_E5P_pgcLog;
class TKV61_E5P_frmMeasurement;
class TMainMenu;
class TMenuItem;

// The page classes a model's window builds on its configuration and settings tabs.
struct TKV61_E5X_PageClasses
{
    std::function<TKV61_E5P_frmConfig*(QObject* AOwner)> NewConfig;
    std::function<TKV61_E5P_frmSettings*(QObject* AOwner)> NewSettings;
    std::function<TfrmKV61_E5P_pgcLog*(QObject* AOwner)> NewLog;
    std::function<TfrmKV61_E5P_OscilRead*(QObject* AOwner)> NewOscil;
    std::function<TKV61_E5P_frmMeasurement*(QObject* AOwner)> NewMeasurement;
};

class TfrmKV61_E5P : public TfrmKV61_DevMain
{
    Q_OBJECT
    // Read by name, also where the window's class is not linked.
    Q_PROPERTY(QString ConfigFileName MEMBER ConfigFileName)
    Q_PROPERTY(bool IsConfigAccepted MEMBER IsConfigAccepted)
public:
    TfrmKV61_E5P(QObject* AOwner, QObject* DevInfo);
    // A model's window with its own page classes.
    TfrmKV61_E5P(QObject* AOwner, QObject* DevInfo, const TKV61_E5X_PageClasses& Pages);
    ~TfrmKV61_E5P() override;

    TMainMenu* mmMain = nullptr;
    TActionManager* amMain = nullptr;
    QToolBar* tbMain = nullptr;
    QAction* actKVUpdate = nullptr;
    QAction* actAccess = nullptr;
    QAction* actConfiguratorView = nullptr;
    TMenuItem* mniKV61 = nullptr;
    TMenuItem* mmSaveUstToPC = nullptr;
    TMenuItem* mmLoadUstFromPC = nullptr;
    TMenuItem* mmSaveDefUstToPC = nullptr;
    TMenuItem* mmLoadDefUstFromPC = nullptr;
    TMenuItem* mmSaveConfigToPC = nullptr;
    TMenuItem* mmLoadConfigFromPC = nullptr;
    TMenuItem* mmDefaultUstToDev = nullptr;
    TMenuItem* mmSaveAllToPC = nullptr;
    TMenuItem* mmLoadAllFromPC = nullptr;
    TMenuItem* mmConfigurator = nullptr;
    TMenuItem* mmSaveUstAsDefault = nullptr;
    TMenuItem* mmDevDataToEmul = nullptr;

    QPointer<TKV61_E5P_frmInfo> frmInfo;
    QPointer<TKV61_E5P_frmConfig> frmConfig;
    QPointer<TKV61_E5P_frmSettings> frmSettings;
    QPointer<TfrmKV61_E5P_pgcLog> frmLog;
    QPointer<TfrmKV61_E5P_OscilRead> frmOscil;
    QPointer<TKV61_E5P_frmMeasurement> frmMeasurement;
    // The last settings file chosen in a dialog.
    QString ConfigFileName;
    // The last transfer into the device was confirmed.
    bool IsConfigAccepted = false;

    // Builds the pages of the visible tabs.
    void CreateFrames();
    void CreateFramesAfterReadInfo(QObject* Sender);

    // A file (ATitle set: chosen in the open dialog unless AFileName names it) or the stored default
    // settings AFileName (ATitle empty) into the device, once the password of PasswordKey grants access.
    void LoadConfigToKV61(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                          const QString& AStatusCol, const QString& AFileName, int PasswordKey,
                          const TNotifyEvent& OnConfigAccepted);
    // The device's registers of AStatusCol into a file (ATitle set) or into the stored default settings
    // AFileName (ATitle empty).
    void SaveConfigFromKV61(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                            const QString& AStatusCol, const QString& AFileName, const TNotifyEvent& OnConfigAccepted);
    // The storage key of the default settings Name of the device's type code, e.g.
    // "DefConfig_DevUst\setDefValues_2"; empty when the type code has no seventh character.
    QString DefaultSettingsKey(const QString& StatusCol, const QString& Name) const;

    // The menu commands.
    void mmSaveUstToPCClick();
    void mmLoadUstFromPCClick();
    void mmSaveDefUstToPCClick();
    void mmLoadDefUstFromPCClick();
    void mmSaveConfigToPCClick();
    void mmDefaultUstToDevClick();
    void mmSaveUstAsDefaultClick();
    void mmDevDataToEmulClick();
    void SaveFullData();
    void LoadFullData();
    void SaveConfigAcceptedEvent(QObject* Sender);
    void LoadConfigAcceptedEvent(QObject* Sender);
    void actKVUpdateExecute();
    void actConfiguratorViewExecute();

    // The designed size: the sub-window the program puts the window in starts at it.
    QSize sizeHint() const override { return fDesignedSize.isValid() ? fDesignedSize : TfrmKV61_DevMain::sizeHint(); }

private:
    QSize fDesignedSize;
    TKV61_E5X_PageClasses fPageClasses;
    void CreateActions();
    void CreateMenu();
    TMenuItem* AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                       void (TfrmKV61_E5P::*Handler)());
    void RefreshActivePage();
    // The password of the device object's current key, or of key 2 when that key has none (a page of key
    // 0 in front): the file commands write the same registers as the configuration pages.
    class TKV61_Password* PasswordOfCurrentKey() const;
    void RunDevToDB(const QString& StatusCol, const QString& DataCol);
    QString DialogStartFile(const QString& StorageKey, const QString& DefaultExt) const;
};
