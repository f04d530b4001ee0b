#pragma once

// The window of one KV61-Y7 (real or emulated) in the program's work area: the device's menu and tool
// bar, a status bar with its type code, serial number and firmware version, and the main page control
// with the measurement, configuration, settings and journal tabs. It wires itself to the device object
// while it is open, guards the configuration and settings tabs with the device's password, and saves the
// whole settings to a file, writes them back and writes the factory settings.

#include "Events.h"
#include "Forms.h"
#include "uKVDevInfo.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QToolBar;
class TActionManager;
class TDataFlow;
class TKalibLog_Exchange;
class TKV61Y7_Info;
class TKVPassword;
class TMainMenu;
class TMenuItem;
class TStatusBar;
class TTabSheet;
class TfrmMainPgc;
class TfrmPage;

namespace KV61Y7 {
class TfrmConfig;
class TfrmSettings;
} // namespace KV61Y7

class TfrmKV61Y7 : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // DevInfo must be a KV61-Y7 device object, else "DevInfo object not is TKV61Y7_Info class" is raised.
    TfrmKV61Y7(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV61Y7() override;

    TStatusBar* sb;
    QPointer<QToolBar> tbKV61Y7; // handed to the main window while this window is active
    QList<QImage> ilToolBar;     // "ImgPCUpdate", "ImgLock", "ImgUnLock", "ImgKvit"
    QList<QImage> ilMainMenu;    // "ImgSave", "ImgOpen"
    TActionManager* actmgr;
    QAction* actPCUpdate;
    QAction* actAccess;
    QAction* actConfiguratorView;
    TMainMenu* mm;
    TMenuItem* mmKV61_Y7;
    TMenuItem* mmSaveUstToPC;
    TMenuItem* mmLoadUstToKV610;
    TMenuItem* mmDefaultUstToDev;
    TMenuItem* mmKalibLog;
    TMenuItem* mmSaveLog;
    TMenuItem* mmLoadLog;
    TMenuItem* mmConfigurator;
    TMenuItem* mmSaveUstAsDefault;
    TMenuItem* mmDevDataToEmul;

    QPointer<KV61Y7::TfrmConfig> frmConfig;
    QPointer<KV61Y7::TfrmSettings> frmSettings;
    QPointer<TfrmPage> frmMeasurement;
    QPointer<TfrmPage> frmpgcLog;
    QPointer<TKalibLog_Exchange> KalibLog_Exchange;

    TKV61Y7_Info* Info() const { return fInfo; }
    TfrmMainPgc* MainPgc() const { return frmMainPgc; }

    // IDevFormInfo
    std::uint8_t DevAdres() override;
    QString DevName() override;
    // Leaves the device object's read-all listeners; once.
    void DoOnClose() override;

    void ApplyDeviceNameToMenu();
    void FillStatusBar();
    void FormActivate();
    bool FormCloseQuery();
    void actPCUpdateExecute();
    void actAccessExecute();
    void actConfiguratorViewExecute();
    void OnAfterPaswordChange(QObject* Sender);
    void OnPgcChange(QObject* Sender);
    void OnPgcChanging(QObject* Sender, bool& AllowChange);
    void ClientWorkStart(QObject* Sender);
    void OnMBConError(QObject* Sender);
    void OnInfoAllLetterRegsResive(QObject* Sender);

    void mmSaveUstToPCClick();
    void mmLoadUstToKV610Click();
    void mmDefaultUstToDevClick();
    void mmSaveUstAsDefaultClick();
    void mmDevDataToEmulClick();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateActions();
    void CreateMenu();
    void CreateMainPgc();
    void CreateFrames();
    void DestroyFrames();
    void RestorePlacement();
    void SavePlacement();
    TKVPassword* Password() const;
    QString Text(const QString& Element, const QString& Name) const;
    // A transfer on the map's database and the device's client, its register table and columns set.
    void InitTransfer(TDataFlow* Flow, const QString& StatusCol, const QString& DataCol) const;
    // Reads the password again; Step runs when access is granted, then the open page reads again.
    void WithPassword(const std::function<void()>& Step);
    void DevToDB(const QString& StatusCol, const QString& DataCol);
    QString StoredFolder(const QString& Key) const;
    void StoreFolder(const QString& Key, const QString& FileName);
    TTabSheet* ActiveSheet() const;

    QPointer<TKV61Y7_Info> fInfo;
    QPointer<TfrmMainPgc> frmMainPgc;
    QString fSpecCaption;
    QString fSerialCaption;
    QString fDevPOVerCaption;
    TNotifyEvent fAllRegsHandler;
    bool fPgcLoaded = false;
    bool fClosed = false;
    bool fPlacementRestored = false;
};
