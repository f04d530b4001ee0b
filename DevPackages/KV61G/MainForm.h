#pragma once

// The device window of every KV61G model. It reads the device's main memory areas (or takes them from
// the emulation data), then fills its tabs: settings, configuration, measurement and user-information
// trees of register grids built from the model's tree tables or, where the model database says so, from
// tree texts stored in it; the device-information page; the log tabs through the model's factories.
// Unlike the KV61RT window it posts nothing to the main window and reads no interface database.
//
// A model package derives its window from this class: InitChannelVars and InitTreeInfoRecArrayFull are
// its to fill, the log factories its to override.
//
// The header is MainForm.h, not Forms.h: a Forms.h here would hide the platform's Forms.h from the
// package's own units.

#include <DynArrays.h>
#include <Forms.h>

#include "KV61G/Dev.h"
#include "KV61RT/DevHolder.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/Pages/MeasGrid.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/TypeCodeDecode.h"
#include "uBaseTypes.h"
#include "uEtherTypes.h"
#include "uKVDevInfo.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QBuffer;
class TFDConnection;
class QMenuBar;
class QTimer;
class QToolBar;
class TFileDialog;
class TJclCounter;
class TfrmExcelExportBase;
class TMenuItem;
class TModBusDict;
class TObject;
class TPageControl;
class TPanel;
class TProgressBar;
class TSafeBoolObject;
class TStatusBar;
class TStatusProgressUpdater;
class TTabSheet;
struct TComModuleDlgParams;

namespace KV61RT {
class TCluster;
class TComModuleMenu;
class TfrmExcelExport;
class TfrmKV61RT_RemoteControl;
class TfrmKV61RT_WorkData;
class TfrmPage_GridsUserInfo;
class TRegWithData;
class TKV61RT_LogPage;
class TUserInfoList;
} // namespace KV61RT

namespace KV61G {

// The platform's pages, used by the KV61G window under the names its models know.
using TfrmTreeBig = KV61RT::TfrmTreeBig;
using TMainTreeInfo = KV61RT::TMainTreeInfo;
using TfrmPage_Grid = KV61RT::TfrmPage_Grid;
using TfrmPage_GridsWithTopBtn = KV61RT::TfrmPage_GridsWithTopBtn;
using TfrmPage_MeasGrid = KV61RT::TfrmPage_MeasGrid;
using TfrmKV61G_SpecDecode = KV61RT::TfrmKV61RT_SpecDecode;
using TfrmKV61G_RemoteControl = KV61RT::TfrmKV61RT_RemoteControl;
using TfrmPage_GridsUserInfo = KV61RT::TfrmPage_GridsUserInfo;
using TfrmKV61G_WorkData = KV61RT::TfrmKV61RT_WorkData;
using TTreeInfoRec = KV61RT::TTreeInfoRec;
using TTreeInfoRecArray = KV61RT::TTreeInfoRecArray;
using TConfigStringRec = KV61RT::TConfigStringRec;
using TChannelVars = KV61RT::TChannelVars;

class TKV61G_MainForm;

// Pages of the platform that the window places but that live elsewhere: the grid of the user and device
// information areas, the work-data page and the remote-control frame. Until a package sets them the
// information areas use the grid with buttons and the other two tabs stay empty.
struct TKV61GPageFactories
{
    std::function<TfrmPage_Grid*(TKV61G_MainForm* Owner)> NewUserInfoGrid;
    std::function<QWidget*(TKV61G_MainForm* Owner, TWinControl* Parent)> NewWorkDataPage;
    std::function<QWidget*(TKV61G_MainForm* Owner, TWinControl* Parent)> NewRemoteControlFrame;
};
TKV61GPageFactories& KV61GPageFactories();

class TKV61G_MainForm : public TForm,
                        public IResetControls,
                        public IDisConnectAction,
                        public IDevFormInfo,
                        public ICloseChildForm
{
    Q_OBJECT
    Q_INTERFACES(IResetControls IDisConnectAction IDevFormInfo ICloseChildForm)
public:
    // Posted to the window itself (the main window gets nothing from it).
    static constexpr int WM_CancelWindow = 0x401;
    static constexpr int WM_PasswordAccess = 0x402;
    static constexpr int WM_ControlProps = 0x403;
    // The key sum of the six main areas in emulation.
    static constexpr int cCompareFlags = 123;

    explicit TKV61G_MainForm(QObject* AOwner = nullptr);
    ~TKV61G_MainForm() override;

    // Binds the device and starts the start-up read; raises "Device is not Assigned" without one.
    void Init(TKV61G_Dev* Dev);
    TKV61G_Dev* DevObj() const { return fDev; }
    KV61RT::TKV61RT_Dev_Map* Map() const { return fMap; }
    bool IsEmul() const;

    // --- IDevFormInfo, IResetControls, IDisConnectAction ---
    std::uint8_t DevAdres() override;
    QString DevName() override;
    void DoOnClose() override { IsClosing = true; }
    void SetEnabledValueForControls(bool Value) override { EnableMainMenu(Value); }
    // Negative: remember whether the line was open; the rest comes with reconnection.
    void DisConnectPort(int Mode) override;

    // --- caption and toolbar ---
    QString GetDefaultCaption();
    QToolBar* ToolBar() const { return acttbKV61G; }
    QAction* Action(const QString& Name) const { return fActions.value(Name); }
    TMenuItem* MenuItem(const QString& Name) const { return fMenus.value(Name); }
    // On activation inside the main window: the tool bar goes there and the device is selected in its list.
    void InsertToolBarIntoMainForm();
    void FormActivate();
    void FormShow();

    // --- progress: the sender carries an integer (see TfrmPage_Grid::ProgressValue) ---
    void ClusterProgressEvent(QObject* Sender);
    void MainProgressEvent(QObject* Sender);
    void ClusterProgress(int Value);
    // Told every progress value the window gets, shown or throttled.
    std::function<void(int Value)> OnProgress;
    TProgressBar* ProgressBar() const { return pbProgress; }
    TStatusBar* StatusBar() const { return sbStatus; }
    TJclCounter* Counter() const { return TimeCounter.get(); }

    // --- oscillogram channels ---
    void InitChannelVarsEx(TChannelVars& Vars);
    TChannelVars* ChannelVars() const { return fChVars; }

    // --- start-up state ---
    int LoadedFlags() const { return fLoadedFlags; }
    int CompareFlags() const { return fCompareFlags; }
    bool Loaded() const { return fCompleted; }
    void FatalExceptionHandler(QObject* Sender);
    void OnReadIdentFatalException();
    // For one write of a grid page: a failure on the line is reported as any other, then OnFail runs, and
    // a close that waited for the write asks again; EndWriteWatch (the write's completion) puts the
    // window's own failure handling back.
    void WatchWriteFailure(const std::function<void()>& OnFail);
    void EndWriteWatch() { RestoreFatalHandler(); }
    void EnableMainMenu(bool Enabled);
    TModBusDict* ModBusDict() const { return fModBusDict.get(); }

    // --- pages ---
    TPageControl* pgcMain = nullptr;
    TPageControl* pgcMeasPager = nullptr;
    TPageControl* pgcLogPager = nullptr;
    TTabSheet *pMeasPager = nullptr, *pMeas = nullptr, *pMeasControl = nullptr, *pConfig = nullptr,
              *pSettings = nullptr, *pDevInfo = nullptr, *pLog = nullptr, *pEventLog = nullptr,
              *pAlarmLog = nullptr, *pLoadLog = nullptr, *pOscil = nullptr, *pUserInfo = nullptr,
              *pWorkData = nullptr, *pAboutInfo = nullptr;
    TPanel* pnlMain = nullptr;

    void CreateFramesDef();
    virtual bool GetConfigStrings(TConfigStringRec& Rec, const QString& ConfigKey);
    TfrmTreeBig* CreateConfigFrameEx(TWinControl* Parent, const QStringList& Keys);
    TfrmTreeBig* CreateSettingsFrameEx(TWinControl* Parent);
    TfrmTreeBig* LoadConfigFrameEx(TWinControl* Parent, const QString& StorageKey, bool ActiveCellShow,
                                   bool ReadOnly, const QString& ClusterName, int GroupCount);
    TfrmTreeBig* LoadConfigFrame(TWinControl* Parent);
    TfrmTreeBig* LoadSettingsFrame(TWinControl* Parent);
    TfrmPage_Grid* CreateGridsWithTopBtn(const QString& ClusterName, bool UseMeasRoot,
                                         const QString& MainClusterName = {});
    QString GetClusterNameByTabControl(const QObject* Parent) const;
    // The tree-table way: the trees of the keys that pass (Infos), in a new tree frame on Parent.
    void FillTreeInfoArray(TfrmTreeBig*& Tree, QList<TMainTreeInfo>& Infos, const QString& MainClusterName,
                           const QStringList& ConfigKeys, TWinControl* Parent);
    void ApplyInfoRecArray(TMainTreeInfo& TreeInfo, TTreeInfoRecArray& Recs, const QString& MainClusterName,
                           int GroupIndex, bool ReadOnly, const QString& NamePrefix,
                           const QString& ConfigPath);
    void ApplyDataEvent(QObject* Sender);
    void AssignPageProperties();
    void ShowOrHideTabs_Old();
    // The registers of the settings pages, ordered by offset.
    KV61RT::TRegWithDataSorter& RegSorter() { return fRegSorter; }

    // --- Excel exchange of settings (Forms_Excel.cpp) ---
    // The menu command: asks for the workbook (Ctrl held also shows the export window) and exports.
    void mnuExportToExcelClick();
    // The settings area, one row per register of RegSorter under the device-information block; false
    // when nothing was written (no registers, a value the register type cannot show, a refused window).
    bool ExportMainClusterToExcel(const QString& FileName);
    bool PrepareXLSExport(TfrmExcelExportBase* Form);
    // "0x" and the offset as eight hexadecimal digits, "[nn]" after it for a bit register.
    static QString ExcelAddressText(int Offset, int Bit);
    // The formatted language message (each "\n" a line break) in the application error window.
    void ShowExportError(const QString& Section, const QString& MsgKey, const QStringList& Args,
                         const QString& CaptionKey);
    // The workbook proposed by the file dialog: the stored last one, else one named after the device.
    QString GenerateFileName(const QString& Prefix, const QString& Ext);
    // Whether the export window is shown before writing (Ctrl held or "MainForm\ShowExportDlg").
    bool Ctrl_Down = false;
    // Reads a workbook of the export's layout, checks it, turns it into the settings text
    // (ImportedSettings) and writes that as a settings load does, its CRC computed from the new image;
    // false on a refused sheet, with nothing sent to the device.
    bool ImportMainClusterFromExcel(const QString& FileName);
    bool CompleteXLSImport(TfrmExcelExportBase* Form);
    void OnAfterOpenXlsFile(TfrmExcelExportBase* Form);
    void DetectExcelHeadersRow(TfrmExcelExportBase* Form);
    bool XLSImportToList(TfrmExcelExportBase* Form, QStringList& Out);
    void ShowImportErrors(TExcelImportErrors Errors);
    TExcelImportErrors ExcelImportErrors;
    int ExcelAddrCol = -1, ExcelParamCol = -1, ExcelValueCol = -1, ExcelNumberCol = -1, ExcelHeadersRow = -1;
    // The settings text of the last accepted workbook, in the form of a settings file.
    QStringList ImportedSettings;
    void mnuImportFromExcelClick();
    // Status panel 1: the file's size in bytes and its time; panel 2: its name.
    void ShowFileSizeAndTime(const QString& FileName);
    // Binds the Excel items of the settings menu.
    void ConnectExcelMenus();
    // The platform's shared export form, made for one export or import with the texts of Section; the
    // caller frees it (KV61RT::FreeExcelExport) when done.
    KV61RT::TfrmExcelExport* PrepareExcelForm(const QString& Section);

    // --- information pages ---
    void CreateUserInfoFrameDef(TWinControl* Parent);
    void CreateRemoteControlFrame(TWinControl* Parent);
    void LoadControlProps();
    void LoadInfoFrameDivider(TWinControl* Page);
    void SaveInfoFrameDivider(TWinControl* Page);
    // The share a stored divider gives: 5..95, else 70.
    static int ValidFrameDivider(int Stored);
    QWidget* WorkDataPage() const { return frmWorkData; }
    QWidget* RemoteControlFrame() const { return frmRemoteControl; }

    // --- settings files, whole-area writes and the password (Forms_Settings.cpp) ---
    void mnuSaveToFileClick();
    void mnuLoadFromFileClick();
    void mnuLoadDefaultsClick();
    // True (with ShowMessages: the reason shown) while the line is down, a request runs or the password
    // refuses.
    bool OperationDisabled(bool ShowMessages);
    // The text the settings file holds: the identifier, then the settings and their CRC.
    QStringList SettingsFileLines();
    bool SaveSettingsToFile(const QString& FileName);
    void LoadSettingsFromFile(bool NamesOnly);
    void LoadSettingsFromTempFile(bool NamesOnly);
    void LoadDefaults();
    bool CheckIniListBySection(const QStringList& List, const QString& Section);
    void LoadFromIniList(const QStringList& List, const QString& FileName);
    void WriteClusterDataWithEvents(KV61RT::TCluster* Cluster, KV61RT::TCluster* CRCCluster, const TBytes* Data,
                                    int Offset, int Size, const std::function<void(int)>& OnProgress,
                                    const std::function<void()>& OnComplete);
    // The two CRC lines an Excel import writes for the settings image: high byte first, lower-case hex.
    static QStringList ExcelCRCLines(const TBytes& Data);
    // The settings area, and the area of its CRC.
    static inline const QString SettingsAreaName = QStringLiteral("MapSetingsB_UST");
    static inline const QString SettingsCRCAreaName = QStringLiteral("MapSetingsB_UstCRC16");
    // The CRC area's image := the CRC of the settings image, high byte first (as the relay keeps it).
    static void StoreSettingsCRC(KV61RT::TCluster* Settings, KV61RT::TCluster* CRC);
    void SetImportFromExcelMode(bool Value) { ImportFromExcelMode = Value; }
    void OnLoadSettingsEvent();
    void OnApplyDataEvent();
    void OnApplyFailEvent();
    void InitPasswordValue();
    void ChangePasswordAccess();
    void OnAfterPasswordChange(int Level);
    QString LastSettingsFile() const { return SettingsFileName; }
    const QStringList& NotFoundNames() const { return NotFoundRegNames; }
    TJclCounter* LoadCounter() const { return ElapseCounter.get(); }

    // --- automatic refresh and the active page (Forms_Refresh.cpp) ---
    int AutoUpdatePeriod() const { return FAutoUpdatePeriod; }
    void SetAutoUpdatePeriod(int Period);
    void WriteAutoRefreshPeriod();
    void EnableAutoUpdate(bool Visible, bool Enable, bool Ask);
    void AssignBusyState(bool Busy);
    void RestoreBusyState(QObject* Sender);
    bool Busy() const { return IsBusy; }
    bool TimerRunning() const;
    int TimerCycle() const { return FTimerCycle; }
    void tmrAutoUpdateTimer();
    void RefreshCurrentGrid();
    void mnuRefreshClick();
    void SetAutoRefreshPeriod();
    TPageControl* GetActivePager() const;
    TTabSheet* GetActivePageEx(TPageControl* Pager, int Index) const;
    TTabSheet* GetActivePage() const;
    TfrmPage_Grid* GetActiveGridControl() const;

    // --- reconnection (Forms_State.cpp) ---
    void UpdateAfterReconnect();
    void ReadIdentAndUpdateAfterReconnect();
    void ReadIdentAndReconnectEvent();
    void UpdateAfterReconnectEvent();
    void OnDisconnectEvent();
    void BindDisconnectEvent();
    bool ReadIdentMode() const { return fReadIdentMode; }

    // --- saved window state (Forms_State.cpp) ---
    void SaveFormSizeAndState();
    void SavePageIndexes();
    void SaveExtraSettings();
    void SetStatusBarVisible(bool Visible);
    bool GetStatusBarVisible() const;
    void mnuShowStatusBarClick();
    void SaveOnClose();

    // --- hidden key combinations (Forms_Refresh.cpp) ---
    void ShowDebugMenuItems(bool Show);
    void QueryAndSaveDebugOption();
    // True when the key was one of the window's combinations.
    bool FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    int LoadsLeft() const { return fLoadSettingsCount; }

    // --- page switching (Forms_PageSwitch.cpp) ---
    // Whether the page at FromIndex of Pager (the active pager when none; its active page for a negative
    // index) may be left for the page at ToIndex (none when negative). Answer 1 leave, 2 leave, the edits
    // of the grid page left having been applied, 0 stay. Returns the editable grid page of the page left,
    // when it has one.
    TfrmPage_Grid* AllowPageChange(int FromIndex, int ToIndex, QWidget* OwnerWindow, TPageControl* Pager,
                                   int& Answer);
    void pgcMainChanging(QObject* Sender, bool& AllowChange);
    void pgcMainChange();
    void pgcMeasPagerChange();
    void pgcLogPagerChange() {}
    // The first control of the shown page that has hidden commands shows or hides them.
    void ShowDebugCommands(bool Show);
    // The editable grid page of the page shown last, or the one left with edits.
    TfrmPage_Grid* ActiveGridPage() const { return ActiveGrid; }
    unsigned NotSaveCount() const { return fNotSaveCount; }

    // --- closing (Forms_Close.cpp) ---
    void PrepareClose() override { CloseByMainForm = true; }
    void AskForClose(int& State) override;
    void PerformClose() override;
    bool IsCloseEnabled() override;
    void PerformDelayedClose();
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // 0 not asked yet, 1 the window may close, 2 it closes after its grid page has been saved.
    int AllowCloseState() const { return AllowClose; }
    bool ClosingByMainForm() const { return CloseByMainForm; }
    // --- communication module (Forms_ComModule.cpp) ---
    void EditComModuleSettings();
    void GetComModuleDlgParams(TComModuleDlgParams& Params);
    // The module memory function of the mode: the relay through the request proxy, else the emulation data.
    KV61RT::TMemDataFunc GetMemDataFunc();
    void FillEthMeasRegArray(TEtherFloatEditParamsArray& Params);
    TFDConnection* GetDBConnection() const;
    // Dumps the module memory (with "Save Eth. Data" the Ethernet table) into a file the user picks.
    void SaveComModuleData();
    // The stream of the dump still running, null when none.
    QBuffer* ComModuleDataStream() const;

    // --- device commands and diagnostic views (Forms_Commands.cpp) ---
    void mnuClearFailsLogsClick();
    void mnuClearEventLogsClick();
    void mnuClearOscilLogsClick();
    void Clear_All_Logs();
    void ClearLogActionByFlags(int Flags, bool Individual);
    void ClearLogAction(int Key, bool Individual);
    // The completion of one erase; raises "Invalid Log Message Sender" for anything but an item of this run.
    void LogMessageEvent(TObject* Sender);
    int PendingLogActions() const { return LogActionByFlags; }
    void mnuSetClockValuesClick();
    void SetClockValues();
    void ShowFirmwareDate();
    void mnuShowCopyColumnDlgClick();
    void mnuSpreadCurrentValueClick();
    void mnuSaveDefaultsClick();
    void GetRawData();
    void GetRawDataList();
    void GetFullDataList();
    void ShowStepDownStructure();
    void ExportDataBase();
    void SaveClusterData();
    void ShowLogExtraButtons();
    void ShowPagesTree();
    void ShowTreeStructure();
    void SelectLineColor();
    void ShowRawSQL();
    void EditActiveGridCaptions();
    void ShowDBTree();
    void GetRegNames();
    void ReadProperties();
    void CheckRequestState();
    void ShowFailMessages();
    void SetDefaultCellSize();
    void ShowPageMetrics();
    // The tree frame on the active page, null when there is none.
    TfrmTreeBig* GetActiveTree() const;
    // The computer's time for the clock command (tests set their own).
    std::function<QDateTime()> NowFunc;

protected:
    // The model's oscillogram layout (InitChannelVarsEx of its package-wide record).
    virtual void InitChannelVars() = 0;
    // The model's tree table of a configuration key.
    virtual void InitTreeInfoRecArrayFull(TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                          const QString& RootName) = 0;
    virtual void CreateAboutPage(TWinControl*) {}
    virtual void CreateWorkDataFrame(TWinControl* Parent);
    virtual void CreateEventLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateAlarmLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateOscilLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateLoadLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateSettingsFrame(TWinControl* Parent);
    virtual void CreateConfigFrame(TWinControl* Parent);
    virtual void CreateMeasFrame(TWinControl* Parent);
    virtual void CreateInfoFrame(TWinControl* Parent);
    virtual void CreateUserInfoFrame(TWinControl* Parent);
    virtual void CreateFrames();
    virtual int GetSettingsGroupCount() { return 2; }
    // Hands a log page the window's request callback (which does nothing) when it takes one.
    void AssignRequestCallBack(QObject* Page);
    // What every log factory of a model does with its page (made with the window as owner): kept in
    // Field, placed over the whole of Parent, read from "MapLogs" with the window's progress event and,
    // with ApplyData (all but the event page), its apply-data event.
    void PlaceLogPage(QObject*& Field, KV61RT::TKV61RT_LogPage* Page, TWinControl* Parent,
                      const TNotifyEvent& OnChange, bool ApplyData);
    void OnChangeRecListItem(QObject*) {}

    // The stored state the window restores when complete; they come with the saved window state.
    virtual void LoadPageIndexes();
    virtual void LoadFormSizeAndState();
    virtual void ReadAutoRefreshPeriod();
    virtual void LoadExtraSettings();
    virtual void mnuEnableAutoRefreshClick();

    bool event(QEvent* e) override;
    // The size the window is designed for, for the window that hosts it.
    QSize sizeHint() const override { return QSize(800, 600); }
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

    TKV61G_Dev* fDev = nullptr;
    QObject* frmEvents = nullptr;
    QObject* frmFails = nullptr;
    QObject* frmOscil = nullptr;
    QObject* frmLoads = nullptr;
    KV61RT::TCluster* MapRootCluster = nullptr;

private:
    // Forms.cpp
    void CreateComponents();
    // The tabs' and menus' captions in the program's language.
    void TranslateFixedTexts();
    TTabSheet* AddTab(TPageControl* Pager, const QString& Name, const QString& Caption);
    void CreateMenus();
    void CreateToolBar();
    void InitWorkVars();
    void LoadElementCaptions();
    void SetModbusMaxBufSize();
    void InitProxy();
    void LoadGlobalFileTypes();
    void InitDisabledConfigList();
    void LoadMainClusterData();
    void OnCluster(KV61RT::TCluster* Cluster);
    void LoadClusterDataByDevProxy(const QStringList& Names, const std::function<void()>& Done);
    KV61RT::TCluster* LoadClusterAndStructure(const QString& Name, int Key);
    void CreateFramesEvent();
    void BuildPages(const std::function<void()>& Build);
    void CompleteInit();
    void ShowLoadingTime();
    void ApplyCustomPropList();
    void ResetProgress();
    void SetTimeMark();
    void ReleaseCursor();
    void RemoveClusterEvents();
    QString GetDeviceNameDef();
    // Forms_Pages.cpp
    void CreateMapLogsCluster();
    void LoadMeasuringTab();
    void OnMeasCluster(KV61RT::TCluster* Cluster);
    bool CheckConfigRec(const TConfigStringRec& Rec) const;

    QPointer<KV61RT::TKV61RT_Dev_Map> fMap;
    TChannelVars* fChVars = nullptr;
    std::unique_ptr<TJclCounter> TimeCounter;
    double fLastProgressTime = -1;
    std::unique_ptr<TStatusProgressUpdater> ProgressUpdater;
    std::unique_ptr<TModBusDict> fModBusDict;
    KV61RT::TRegWithDataSorter fRegSorter;
    QPointer<QWidget> frmWorkData;
    QPointer<QWidget> frmRemoteControl;
    TNotifyEvent fFatalHandler;
    bool fFatalHandlerAdded = false;

    TStatusBar* sbStatus = nullptr;
    TProgressBar* pbProgress = nullptr;
    QMenuBar* mm = nullptr;
    QToolBar* acttbKV61G = nullptr;
    QHash<QString, TMenuItem*> fMenus;
    QHash<QString, QAction*> fActions;

    std::int8_t fComPortState = -1;
    int fLoadedFlags = 0;
    int fCompareFlags = 0;
    QHash<QString, int> fClusterKeys;
    QString fDeviceName;
    QStringList DisabledConfigList;
    QString DlgFileTypes;
    bool ShowHiddenRegs = false;
    bool fReadIdentMode = false;
    bool IsActivated = false;
    bool IsLoaded = false;
    bool IsClosing = false;
    bool fCompleted = false;
    bool fCursorOverridden = false;

    // Forms_Settings.cpp
    void SetApplyDataStrings();
    void ShowIniListNames();
    bool InitFileSettingsDialog(TFileDialog& Dialog, const QString& Title);
    void RefreshActiveGrid();
    void RecomputeSettingsGrids();
    void ConnectSettingsCommands();
    TSafeBoolObject* LoadCancel();
    // The queue's fatal event back to the identification handler once a settings run is over.
    void RestoreFatalHandler();
    void ShowLoadCancelWindow();
    std::shared_ptr<TSafeBoolObject> fLoadCancel;
    bool ShowCancelStatus = false;
    bool fLoadRunning = false;
    // Forms_Refresh.cpp
    void ConnectRefreshCommands();
    void ShowTimerCycle();
    void UpdateCurrentGridCells(TTabSheet* Page);
    QTimer* tmrAutoUpdate = nullptr;
    int FAutoUpdatePeriod = 250;
    int FTimerCycle = 0;
    bool IsBusy = false;
    bool TimerActive = false;
    // Forms_State.cpp
    std::shared_ptr<TBytes> fIdentArray;
    std::unique_ptr<TJclCounter> ElapseCounter;
    QString SettingsFileName;
    QString TempFileName;
    QStringList IniList;
    QStringList Sections;
    QStringList ItemsList;
    QStringList NotFoundRegNames;
    QString ApplyDataMessage;
    QString ApplyDataCaption;
    int fLoadSettingsCount = 0;
    int fLoadCountTotal = 0;
    bool ImportFromExcelMode = false;
    bool fPasswordInitDone = false;
    // Forms_PageSwitch.cpp, Forms_Close.cpp
    void ConnectPageAndCloseEvents();
    void BindPasswordChange();
    QPointer<TfrmPage_Grid> ActiveGrid;
    QPointer<TfrmPage_Grid> GridToClose;
    unsigned fNotSaveCount = 0;
    int AllowClose = 0;
    bool CloseByMainForm = false;
    // Forms_ComModule.cpp
    void ConnectComModuleMenus();
    KV61RT::TDevHolder* ComModuleHolder();
    std::shared_ptr<KV61RT::TDevHolder> fComHolder;
    std::unique_ptr<KV61RT::TComModuleMenu> fComMenu;
    // Forms_Commands.cpp
    void ConnectCommandMenus();
    TMenuItem* AddCommandItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                              const std::function<void()>& Proc);
    void ShowLogMessage();
    void SendNextErase();
    QList<int> fEraseKeys;
    bool fEraseRunning = false;
    std::unique_ptr<KV61RT::TUserInfoList> UserInfoList;
    int LogActionByFlags = 0;
    QString CustomMessage;
    QPointer<TTabSheet> WorkLogPage;
};

} // namespace KV61G
