#pragma once

// The KV24-SQZ device window: the family's device window with the model's pages on its tabs, the model
// menu (settings and configuration files, default settings, configuration presets) and the hidden
// configurator menu (emulation data, register lists). The file commands are in ufrmKV24_SQZ_Files.cpp.

#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ufrmKV24_DevMain.h"

#include <QPointer>
#include <QString>
#include <memory>

class TKV24_SQZ_frmConfig;
class TKV24_SQZ_frmInfo;
class TKV24_SQZ_frmSettings;
class TKV24_SQZ_ConfigTargets;
class TKV24_SQZ_SettingsTargets;
class TMenuItem;
class TdmAddrNames;
class Tfrm61_DBTreePage;
class TfrmKV24_SQZ_OscilRead;
class TfrmKV24_SQZ_pgcLog;
class TKV24_SQZ_frmMeasurement;
class TfrmKV24_SQZ_Wiring;

class TfrmKV24_SQZ : public TfrmKV24_DevMain
{
    Q_OBJECT
    // Read by name, also where the window's class is not linked.
    Q_PROPERTY(QString ConfigFileName MEMBER ConfigFileName)
    Q_PROPERTY(bool IsConfigAccepted MEMBER IsConfigAccepted)
public:
    TfrmKV24_SQZ(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV24_SQZ() override;

    TMenuItem* mmSaveUstToPC = nullptr;
    TMenuItem* mmLoadUstFromPC = nullptr;
    TMenuItem* mmLoadDefUstFromPC = nullptr;
    TMenuItem* mmSaveDefUstToPC = nullptr;
    TMenuItem* mmSaveConfigToPC = nullptr;
    TMenuItem* mmLoadConfigFromPC = nullptr;
    TMenuItem* mmDefaultUstToDev = nullptr;
    TMenuItem* mmSaveAllToPC = nullptr;
    TMenuItem* mmLoadAllFromPC = nullptr;
    TMenuItem* mmLoadConfigFromDir = nullptr;
    TMenuItem* mnuExportUstToPC = nullptr;
    TMenuItem* mnuExportAsXLS = nullptr;
    TMenuItem* mnuImportUstFromPC = nullptr;
    TMenuItem* mnuImportFromXLS = nullptr;
    TMenuItem* mnuPrepare_Export_Captions = nullptr;
    TMenuItem* mnuOnlyExtraFunc = nullptr;
    TMenuItem* mnuOnlyCurrentPage = nullptr;
    TMenuItem* mmDevDataToEmul = nullptr;
    TMenuItem* mmShowRegListOfPage = nullptr;
    TMenuItem* mmShowTotalRegList = nullptr;

    // Old register names of the previous device generation.
    TdmAddrNames* dmAddrNames = nullptr;
    QPointer<TKV24_SQZ_frmInfo> frmInfo;
    QPointer<TfrmKV24_SQZ_pgcLog> frmpgcLog;
    QPointer<TKV24_SQZ_frmMeasurement> frmMeasurement;
    QPointer<TfrmKV24_SQZ_Wiring> frmWiring;
    QPointer<TfrmKV24_SQZ_OscilRead> frmGetOscil;
    QPointer<TKV24_SQZ_frmConfig> frmConfig;
    QPointer<TKV24_SQZ_frmSettings> frmSettings;
    // This window's target lists: its pages reach them through it, and they go with it.
    TKV24_SQZ_SettingsTargets* SettingsTargets() const { return fSettingsTargets.get(); }
    TKV24_SQZ_ConfigTargets* ConfigTargets() const { return fConfigTargets; }
    // The file of the last settings load or save with a file dialog.
    QString ConfigFileName;
    // The last transfer closed with OK.
    bool IsConfigAccepted = false;
    bool OnlyExtraFuncFlag = false;
    bool OnlyCurPageFlag = false;

    // --- hooks of the family window ---
    // ZNZ1_I_Work and ZNZ2_I_Work are typed by hardware variant: "F_ZNZ_I" and the first character of
    // SubKey (a file's type code), or of the device's type code without one.
    QString GetRegTypeName(TMBReg* Reg, const QString& CPUVersion, const QString& SubKey) override;
    // Lines of the Excel import into the device (configuration password).
    void LoadAllTextData(TStrings* List) override;
    // Every configuration and settings register of the device into the total register list.
    void FillTotalRegList() override;
    TUstToFile* CreateUstToFile() override;
    // Captions of the registers for the Excel export: the current configuration page's (with its assignment
    // buttons' registers), or the configuration page's under its tab's caption, then (unless only the extra
    // function counts) the settings page's under its tab's caption.
    void CollectExportCaptions(TStrStrDictionary* Dictionary) override;

    // --- password keys and pages ---
    // 1: the configuration page, 2: the settings page; nullptr for another key or a page not built.
    Tfrm61_DBTreePage* GetFrameByPassword(int Key) const;
    // Keys holds up to two keys, low byte first; Pages[0] and Pages[1] get their pages (the first one
    // found first) and the result ORs the keys whose page was found.
    int GetFramesByPassword(int Keys, Tfrm61_DBTreePage* Pages[2]) const;
    Q_INVOKABLE int GetFramesByPassword(int Keys) const;

    // --- the file workers (ufrmKV24_SQZ_Files.cpp) ---
    // Under the password of the first page of Keys: LoadConfigSteps.
    void LoadConfigToKV24(const QString& ATitle, const QString& ADefaultExt,
                          const TNotifyEvent& OnConfigAcceptedEvent, int Keys, const QString& AFileName,
                          const QString& AStatusCol, const QString& AFilter);
    // The load itself: a file (ATitle set: chosen in the open dialog unless AFileName names it), the
    // stored default settings AFileName "setDefValues" (no title), or the window's text data list (no
    // title, no name) into the device.
    // IsConfigAccepted tells whether the transfer closed with OK.
    Q_INVOKABLE void LoadConfigSteps(const QString& ATitle, const QString& ADefaultExt,
                                     const QString& AFileName, const QString& AStatusCol,
                                     const QString& AFilter);
    // The device's registers of AStatusCol into a file (ATitle set), the stored default settings AFileName
    // (no title) or the total register list (neither).
    void SaveConfigFromKV24(const QString& ATitle, const QString& ADefaultExt,
                            const TNotifyEvent& OnConfigAcceptedEvent, const QString& AFileName,
                            const QString& AStatusCol, const QString& AFilter);
    Q_INVOKABLE void SaveConfigFromKV24(const QString& ATitle, const QString& ADefaultExt,
                                        const QString& AFileName, const QString& AStatusCol,
                                        const QString& AFilter)
    {
        SaveConfigFromKV24(ATitle, ADefaultExt, TNotifyEvent(), AFileName, AStatusCol, AFilter);
    }
    // Fills the preset columns from the ".con" files of Dir, each named by its preset's caption.
    Q_INVOKABLE void LoadConfigFromDir(const QString& Dir);

    // --- menu commands ---
    void mmSaveUstToPCClick();
    void mmLoadUstFromPCClick();
    void mmLoadDefUstFromPCClick();
    void mmSaveDefUstToPCClick();
    void mmSaveConfigToPCClick();
    void mmLoadConfigFromPCClick();
    void mmDefaultUstToDevClick();
    void mmSaveAllToPCClick();
    void mmLoadAllFromPCClick();
    void mmLoadConfigFromDirClick();
    void mnuExportAsXLSClick();
    void mnuImportFromXLSClick();
    void mmDevDataToEmulClick();
    void mmShowRegListOfPageClick();
    void mmShowTotalRegListClick();
    void mnuPrepare_Export_CaptionsClick();
    // The keys of the window's caption dictionary as the last collection left them.
    Q_INVOKABLE QStringList CapRegDicKeys() const { return CapRegDic.Items().keys(); }
    // The total register list as the register-list viewer shows it.
    Q_INVOKABLE QStringList TotalRegLines() const;

private:
    std::unique_ptr<TKV24_SQZ_SettingsTargets> fSettingsTargets;
    TKV24_SQZ_ConfigTargets* fConfigTargets = nullptr; // a child of the window

    void CreateMenu();
    void CreateFrames();
    void SaveConfigAcceptedEvent(QObject* Sender);
    void LoadConfigAcceptedEvent(QObject* Sender);
    // Completion of an accepted load: status bar and message.
    void LoadCompleted(bool Defaults);
    QString DialogStartFile(const QString& StorageKey, const QString& DefaultExt) const;
};
