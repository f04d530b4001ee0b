#pragma once

// The window of one KV61-RK5 relay (real or emulated) in the program's work area: the relay's menu and
// tool bar, a status bar with its type code, serial number and software version, and the main page
// control whose tabs hold the configuration, settings, measurement, log, oscillogram and information
// pages. It wires the device object to itself while it is open, guards the settings and configuration
// pages with the relay's password, saves and loads the whole settings and writes the factory settings,
// and passes the device object's news of changed station and feeder names on to the main window.
// No wheel redirect is needed: Qt already hands a wheel event to the widget under the pointer.

#include "Events.h"
#include "Forms.h"
#include "uKVDevInfo.h"

#include <QImage>
#include <QToolBar>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class TActionManager;
class TDataFlow;
class TKV61RK5_Info;
class TKV61RK5_ModBusMap;
class TKV61_RK5frmInfo;
class TKVPassword;
class TMainMenu;
class TMenuItem;
class TStatusBar;
class TTabSheet;
class TfrmMainPgc;
class TfrmPage;
class TfrmSettingsRK5;

class TfrmKV61RK5;

// What CreateFrames does with a page beside making it and giving it the device object.
enum TKV61RK5FrameStep : unsigned
{
    fsPlaceBeforeInit = 1, // placement bound before the device object is given
    fsPlaceAfterInit = 2,  // placement bound (and restored) after it
    fsAllEnabled = 4,      // every control enabled: the page needs no password
    fsSpecEvent = 8,       // the window hears of a newly decoded type code (set before the device object)
};

// One page of the main page control: how it is made, where it goes, what follows. Later pages of a
// package replace a placeholder's factory in its row and change nothing else.
struct TKV61RK5FrameRow
{
    const char* Name;
    TTabSheet* TfrmMainPgc::*Sheet;
    QPointer<TfrmPage> TfrmKV61RK5::*Field;
    TfrmPage* (*Create)(TfrmKV61RK5* Owner);
    void (*Init)(TfrmPage* Page, TKV61RK5_Info* Info);
    void (*Place)(TfrmPage* Page);
    unsigned Steps;
};

// What a model's window built on this one names differently, and the pages it makes.
struct TKV61RK5WindowModel
{
    const char* FormKey;      // the window's texts in the model's language table
    const char* NamePrefix;   // the window's name before the address or "Emul"
    const char* PlacementKey; // storage section of the window's size
    const char* ToolBarName;
    const TKV61RK5FrameRow* Frames;
    int FrameCount;
};

class TfrmKV61RK5 : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // DevInfo must be a KV61-RK5 device object (else the model's "DevInfo" text is raised).
    TfrmKV61RK5(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV61RK5() override;

    // A placeholder page for a tab whose page is not made yet, and an Init that gives it nothing.
    static TfrmPage* PlaceholderPage(TfrmKV61RK5* Owner);
    static void NoPageInit(TfrmPage* Page, TKV61RK5_Info* Info);

    TStatusBar* sb;
    // Handed to the main window while this window is active; it goes with this window.
    QPointer<QToolBar> tbKV61RK5;
    QList<QImage> ilToolBar;  // "ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"
    QList<QImage> ilMainMenu; // "ImgSave", "ImgOpen"
    TActionManager* actmgr;
    QAction* actKVUpdate;
    QAction* actAccess;
    QAction* actConfiguratorView;
    TMainMenu* mm;
    TMenuItem* mmDevName;
    TMenuItem* mmSaveUstToPC;
    TMenuItem* mmLoadUstToKV610;
    TMenuItem* mmDefaultUstToDev;
    TMenuItem* mmKalibLog;
    TMenuItem* mmConfigurator;
    TMenuItem* mmSaveUstAsDefault;
    TMenuItem* mmDevDataToEmul;

    // The six pages, owned by the window; nullptr once freed.
    QPointer<TfrmPage> frmConfigRK5;
    QPointer<TfrmPage> frmSettingsRK5;
    QPointer<TfrmPage> frmMeasurementRK5;
    QPointer<TfrmPage> frmInfoDevice;
    QPointer<TfrmPage> frmpgcLogRK5;
    QPointer<TfrmPage> frmOscilRK5;

    QString MaskFormCaption;
    // The settings file last chosen, and whether the last transfer of LoadConfigToPC ended with OK.
    QString ConfigFileName;
    bool IsConfigAccepted = false;

    TKV61RK5_Info* InfoRK5() const;
    TfrmMainPgc* MainPgc() const;
    TfrmSettingsRK5* SettingsWindow() const;
    TKV61_RK5frmInfo* InfoPage() const;

    // IDevFormInfo
    std::uint8_t DevAdres() override;
    QString DevName() override;
    // Unwires the device object and frees the pages and the main page control; once.
    void DoOnClose() override;

    // Caption, names, status bar and menu texts.
    void UpdateCaption();
    void UpdateVisibleItems(int Mask);
    void FillStatusBar1();
    // Bit i of Mask (i = 0, 1, 2) refreshes panel i: type code, serial number, software version.
    void FillStatusBar(int Mask);
    void ApplyDeviceNameToMenu();
    void AddConfigMenuItems();
    void AssignSpecValueEvent(QObject* Sender);

    void FormActivate();
    bool FormCloseQuery();
    void actKVUpdateExecute();
    void actAccessExecute();
    void actConfiguratorViewExecute();
    void OnAfterPaswordChange(QObject* Sender);
    void OnPgcChange(QObject* Sender);
    void OnPgcChanging(QObject* Sender, bool& AllowChange);
    void ClientWorkStart(QObject* Sender);
    void OnMBConError(QObject* Sender);
    void OnInfoAllLetterRegsResive(QObject* Sender);
    void OnSetSpecValue(QObject* Sender);

    // The whole-settings transfers of the menus.
    void mmSaveUstToPCClick();
    void mmLoadUstToKV610Click();
    virtual void mmDefaultUstToDevClick();
    void mmSaveUstAsDefaultClick();
    void mmDevDataToEmulClick();
    // Reads the password, then (with access) writes a settings file, or with no title the factory settings
    // of the model database, to the relay; OnConfigAccepted gets the window after an accepted transfer.
    void LoadConfigToPC(const QString& ATitle, const QString& ADefaultExt, const QString& AFileName,
                        const QString& AStatusCol, const QString& AFilter, const TNotifyEvent& OnConfigAccepted);
    // The key of the factory settings for the type code Spec; empty when the code is too short to name one.
    static QString DefaultSettingsKey(const QString& AStatusCol, const QString& AFileName, const QString& Spec);

protected:
    // A sister model's window: its own names and pages over this window's code.
    TfrmKV61RK5(QObject* AOwner, QObject* DevInfo, const TKV61RK5WindowModel& Model);
    // A transfer on the map's database and the relay's client, its register table and columns set.
    void InitTransfer(TDataFlow* Flow, const QString& StatusCol, const QString& DataCol) const;
    // Reads the password again, then runs Step when the window is still open and access is granted.
    void AfterPassword(const std::function<void()>& Step);
    // A text of the model's language table ("Error" when it has none).
    static QString ModelText(const QString& Form, const QString& Element, const QString& Name);
    QString FormKey() const { return QString::fromLatin1(fModel.FormKey); }
    TKVPassword* Password() const;

    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateActions();
    void CreateMenu();
    void CreateMainPgc();
    void CreateFrames();
    void DestroyFrames();
    void FreeMainPgc();
    // Size and place from the map's store under the model's placement key.
    void RestorePlacement();
    void SavePlacement();
    void LoadUstAfterPassword();
    void LoadConfigAfterPassword(const QString& ATitle, const QString& ADefaultExt, const QString& AFileName,
                                 const QString& AStatusCol, const QString& AFilter,
                                 const TNotifyEvent& OnConfigAccepted);
    // The device's settings into a column of the data folder's model database.
    void DevToDB(const QString& StatusCol, const QString& DataCol);
    TTabSheet* ActiveSheet() const;

    TKV61RK5WindowModel fModel;
    QPointer<TKV61RK5_Info> fInfoRK5;
    QPointer<TfrmMainPgc> frmMainPgcRK5;
    QString fSpecCaption;
    QString fSerialCaption;
    QString fDevPOVerCaption;
    TNotifyEvent fAllRegsHandler;
    bool fPgcLoaded = false;
    bool fClosed = false;
    bool fPlacementRestored = false;
};
