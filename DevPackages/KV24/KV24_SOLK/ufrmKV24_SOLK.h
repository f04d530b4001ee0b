#pragma once

// The KV24-SOLK device window: the family's device window with the model's information, configuration
// and settings pages on its tabs, the model menu (settings files, default settings, factory settings)
// and the hidden configurator menu. The file commands are in ufrmKV24_SOLK_Files.cpp.

#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "uKV24_SOLK_frmConfig.h"
#include "uKV24_SOLK_frmInfo.h"
#include "uKV24_SOLK_frmSettings.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QToolBar;
class TActionManager;
class TKV24_SOLK_frmConfig;
class TKV24_SOLK_frmInfo;
class TKV24_SOLK_frmSettings;
class TMainMenu;
class TMenuItem;

class TfrmKV24_SOLK : public TfrmKV61_DevMain
{
    Q_OBJECT
    Q_PROPERTY(QString ConfigFileName MEMBER ConfigFileName)
    Q_PROPERTY(bool IsConfigAccepted MEMBER IsConfigAccepted)
public:
    TfrmKV24_SOLK(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV24_SOLK() override;

    TMainMenu* mmMain = nullptr;
    TActionManager* amMain = nullptr;
    QToolBar* tbKV24_SQ = nullptr;
    QAction* actKVUpdate = nullptr;
    QAction* actAccess = nullptr;
    QAction* actConfiguratorView = nullptr;
    TMenuItem* mniKV61 = nullptr;
    TMenuItem* mmSaveUstToPC = nullptr;
    TMenuItem* mmLoadUstToKV24SQ = nullptr;
    TMenuItem* mniLoadDefUstToKV24SQ = nullptr;
    TMenuItem* mmSaveDefUstFromPC = nullptr;
    TMenuItem* mmSaveConfigToKV24SQ = nullptr;
    TMenuItem* mmLoadConfigToKV24SQ = nullptr;
    TMenuItem* mmDefaultUstToDev = nullptr;
    TMenuItem* mmSaveAllToPC = nullptr;
    TMenuItem* mmLoadAllFromPC = nullptr;
    TMenuItem* mmConfigurator = nullptr;
    TMenuItem* mmSaveUstAsDefault = nullptr;
    TMenuItem* mmDevDataToEmul = nullptr;

    QPointer<TKV24_SOLK_frmInfo> frmInfo;
    QPointer<TKV24_SOLK_frmConfig> frmConfig;
    QPointer<TKV24_SOLK_frmSettings> frmSettings;
    // The file of the last load or save run with a dialog title.
    QString ConfigFileName;
    // The last load's transfer closed with OK.
    bool IsConfigAccepted = false;

    // --- the file workers (ufrmKV24_SOLK_Files.cpp) ---
    // Under the password of key Keys (re-read first): a file (ATitle set: chosen in the open dialog unless
    // AFileName names it) or the stored default settings AFileName (no title) into the device. Accepted,
    // OnConfigAccepted runs.
    void LoadConfigToKV24(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                          const QString& AStatusCol, const QString& AFileName, int Keys,
                          const std::function<void()>& OnConfigAccepted = {});
    // The device's registers of AStatusCol into a file (ATitle set) or the stored default settings AFileName
    // (no title); afterwards OnConfigAccepted runs, unless a dialog was cancelled.
    void SaveConfigFromKV24(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                            const QString& AStatusCol, const QString& AFileName,
                            const std::function<void()>& OnConfigAccepted = {});

    // --- menu commands ---
    void mmSaveUstToPCClick();
    void mmLoadUstToKV24SQClick();
    void mniLoadDefUstToKV24SQClick();
    void mmSaveDefUstFromPCClick();
    void mmSaveConfigToKV24SQClick();
    void mmLoadConfigToKV24SQClick();
    void mmDefaultUstToDevClick();
    void mmSaveAllToPCClick();
    void mmLoadAllFromPCClick();
    void mmSaveUstAsDefaultClick();
    void mmDevDataToEmulClick();
    void actKVUpdateExecute();
    void actConfiguratorViewExecute();
    // The relay's erase commands; nothing in emulation. No menu item offers them.
    Q_INVOKABLE void mmClearLogAlarmClick();
    Q_INVOKABLE void mmClearLogEventClick();
    Q_INVOKABLE void mmClearOscilClick();

    QSize sizeHint() const override
    {
        return fDesignedSize.isValid() ? fDesignedSize : TfrmKV61_DevMain::sizeHint();
    }

private:
    void CreateActions();
    void CreateMenu();
    void CreateFrames();
    TMenuItem* AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                       void (TfrmKV24_SOLK::*Handler)());
    void RefreshActivePage();
    // The device's values of the settings registers into value column Column of RegData.
    void DevToDB(const QString& StatusCol, const QString& Column);
    // The steps of a load once the password is granted.
    void LoadSteps(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                   const QString& AStatusCol, const QString& AFileName,
                   const std::function<void()>& OnConfigAccepted);
    QString SpecText() const;
    QSize fDesignedSize;
};
