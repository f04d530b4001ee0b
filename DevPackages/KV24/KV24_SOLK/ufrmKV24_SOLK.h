#pragma once

// The KV24-SOLK device window: the family's device window with the model's information, configuration,
// settings, event-log and measurement pages on its tabs, the model menu (settings files, default settings, factory settings)
// and the hidden configurator menu (the relay's erase commands are the common window's; no menu item
// offers them). The file commands are in ufrmKV24_SOLK_Files.cpp.

#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ufrmKV24_DevMain.h"
#include "uKV24_SOLK_frmConfig.h"
#include "uKV24_SOLK_frmInfo.h"
#include "uKV24_SOLK_frmSettings.h"

#include <QPointer>
#include <QString>
#include <functional>

class TKV24_SOLK_frmConfig;
class TKV24_SOLK_frmInfo;
class TKV24_SOLK_frmMeasurement;
class TKV24_SOLK_frmSettings;
class TfrmKV24_SOLK_pgcLog;
class TMenuItem;

class TfrmKV24_SOLK : public TfrmKV24_DevMain
{
    Q_OBJECT
    Q_PROPERTY(QString ConfigFileName MEMBER ConfigFileName)
    Q_PROPERTY(bool IsConfigAccepted MEMBER IsConfigAccepted)
public:
    TfrmKV24_SOLK(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV24_SOLK() override;

    TMenuItem* mmSaveUstToPC = nullptr;
    TMenuItem* mmLoadUstToKV24SQ = nullptr;
    TMenuItem* mniLoadDefUstToKV24SQ = nullptr;
    TMenuItem* mmSaveDefUstFromPC = nullptr;
    TMenuItem* mmSaveConfigToKV24SQ = nullptr;
    TMenuItem* mmLoadConfigToKV24SQ = nullptr;
    TMenuItem* mmDefaultUstToDev = nullptr;
    TMenuItem* mmSaveAllToPC = nullptr;
    TMenuItem* mmLoadAllFromPC = nullptr;
    TMenuItem* mmSaveUstAsDefault = nullptr;
    TMenuItem* mmDevDataToEmul = nullptr;

    QPointer<TKV24_SOLK_frmInfo> frmInfo;
    QPointer<TKV24_SOLK_frmConfig> frmConfig;
    QPointer<TKV24_SOLK_frmSettings> frmSettings;
    QPointer<TfrmKV24_SOLK_pgcLog> frmpgcLog;
    QPointer<TKV24_SOLK_frmMeasurement> frmMeasurement;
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

private:
    void CreateMenu();
    void CreateFrames();
    // The device's values of the settings registers into value column Column of RegData.
    void DevToDB(const QString& StatusCol, const QString& Column);
    // The steps of a load once the password is granted.
    void LoadSteps(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                   const QString& AStatusCol, const QString& AFileName,
                   const std::function<void()>& OnConfigAccepted);
};
