#pragma once

// The window of one KV61RT device, real or emulated. It reads the device's main memory areas into the
// map's clusters, checks the settings CRCs, builds its pages from the interface database (page tree and
// form texts), binds their register controls to the raw cluster buffers, refreshes live pages on a
// timer and keeps its placement, page and options between runs.
//
// Model packages derive from it (InitChannelVars and InitTreeInfoRecArrayFull are theirs to fill).

#include "Forms.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/uDataBlock.h"
#include "DynArrays.h"
#include "uKVDevInfo.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QShowEvent;
class QMenuBar;
class QTimer;
class QToolBar;
class TCompListHolder;
class TFDQuery;
class TFileDialog;
class TPropExprList;
class TMenuItem;
class TModBusDict;
class TPanel;
class TProgressBar;
class TRegCtlManager;
class TSafeBoolObject;
class TStatusBar;
class TTabSheet;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
class TRegWithData;
class TdmIntfData;
struct TTreeInfoRec;
struct TConfigStringRec;
struct TMainTreeInfo;
class TfrmMeasChView;
class TfrmMeasStatus;
class TfrmPage_Grid;
class TfrmPage_GridsWithTopBtn;
class TfrmSwitchRes;
class TfrmTreeBig;
class TStateMonitor;

// Kinds of the well-known pages.
enum class TPageType
{
    pgNone,
    pgMeasCtl,
    pgMeasChild,
    pgConfig,
    pgLog,
    pgOscil,
    pgInfo,
};

// Flags of the main-cluster table.
enum TMainClusterFlag : int
{
    mcfCRCFollows = 1,    // the separate CRC cluster is written after this one
    mcfSource = 2,        // a data source of the control manager
    mcfNamesEnd = 8,      // transferred up to the end of its "Names" part
    mcfStatusSource = 16, // the control manager's status source
    mcfMainSource = 32,   // the control manager's main source
    mcfNoFullWrite = 64,  // left out of a full write
};

// The main clusters in table order and their flags; 0 for a name outside the table.
struct TMainClusterEntry
{
    const char* Name;
    int Flags;
};
extern const TMainClusterEntry MainClusterTable[5];
int MainClusterFlags(const QString& ClusterName);

// What a text settings file holds.
enum TSettingsKind : int
{
    stkSettings = 1,
    stkUserNames = 2,
};
using TSettingsKinds = int;

// The choices after a CRC problem at the start, in the order the dialog lists them.
enum TLoadActionType : int
{
    latCancel = 0,
    latRepeat = 1,
    latLoadDefault = 2,
    latLoadFile = 3,
};

// The pictures pages name, shared by every window of the process: how many carry Name.
int KV61RTBitmapCount(const QString& Name);
// Forgets the shared pictures and frame set-up (package unload).
void KV61RTReleaseBitmaps();

class TKV61RT_MainForm : public TForm,
                         public IExposePageEvents,
                         public IFormKeyList,
                         public IShowEventExposable,
                         public IShowProcExposable,
                         public IParentKeyList,
                         public IResetControls,
                         public ICloseQuery,
                         public IDisConnectAction,
                         public IRegControlOwner,
                         public ICompListHolder,
                         public IDevIDAware,
                         public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(
        IExposePageEvents IFormKeyList IShowEventExposable IShowProcExposable IParentKeyList IResetControls
            ICloseQuery IDisConnectAction IRegControlOwner ICompListHolder IDevIDAware IDevFormInfo)
public:
    // Posted to the window: the edit status for the start, and the password object's access change.
    static constexpr int WM_CheckLoad = 0x405;
    static constexpr int WM_PasswordAccessChanged = 0x40C;

    explicit TKV61RT_MainForm(QObject* AOwner = nullptr);
    ~TKV61RT_MainForm() override;

    // Binds the device and starts the window; raises "Device is not Assigned" without one.
    void Init(TKV61RT_Dev* Dev);
    TKV61RT_Dev* DevObj() const { return fDev; }
    TKV61RT_Dev_Map* Map() const { return fMap; }

    // --- identity and caption ---
    std::uint8_t DevAdres() override;
    QString DevName() override;
    void DoOnClose() override { SaveOnClose(); }
    int GetDevID() override;
    bool IsEmul() const;
    QString GetDefaultCaption();
    void SetSettingChanged(bool Value);
    bool SettingChanged() const { return fSettingChanged; }

    // --- oscillogram channels ---
    void InitChannelVarsEx(TChannelVars& Vars);
    PChannelVars ChannelVars() const { return fChVars; }

    // --- main clusters and CRC ---
    static QString GetClusterNameByTabControl(const TKV61RT_MainForm* Form, const QObject* Page);
    QString GetClusterNameByTabControl(const QObject* Page) const
    {
        return GetClusterNameByTabControl(this, Page);
    }
    TPageType GetPageType(const QObject* Page) const;
    TCluster* Get_CRC_Cluster(int Type) const;
    // The offset of the CRC word in the settings cluster; -1 when unknown.
    int Get_CRC_Offset() const;
    // The range a CRC type covers: type 0 before the CRC word, type 1 after it. False when unknown.
    bool Get_CRC_Range(int Type, int& Offset, int& Size) const;
    int Detect_CRC_Type(int Offset, int Size) const;
    // The CRC of the type's range; Stored gets the stored word (0 when absent). -1 when unknown.
    int Calc_CRC_Value(int Type, int* Stored = nullptr) const;
    // Computes the CRCs (Index < 0: both), replaces a stored 0 and, with Write, stores them; the CRC of
    // type Index or -1.
    int Update_Mem_CRC_Values(int Index, int* Stored, bool Write);
    // Both CRCs agree with the stored words (a stored 0 is accepted and replaced).
    bool CheckMemCRCValues();
    int Get_CRC_Address(int Type) const;
    QString Mem_CRC_ValuesText();
    void Show_Mem_CRC_Values();
    // "Firmware date: dd.mm.yyyy hh:nn:ss"; raises "Failed to get FirmwareDateTimeRoot" without the cluster.
    QString FirmwareDateText();
    void ShowFirmwareDate();
    void ClearAfterGetDataList();
    int LoadedFlags() const { return fLoadedFlags; }
    int CompareFlags() const { return fCompareFlags; }
    int ProgressMax() const { return fProgressMax; }

    // --- pages ---
    TWinControl* pMain() const { return fPMain; }
    TPanel* pnlMainPanel() const { return pnlMain; }
    TdmIntfData* IntfData() const { return dmIntfData; }
    TRegCtlManager* CtlManager() const { return fCtlManager; }
    // Fills an empty page on first use; nullptr: the active page.
    void LoadControlsOnPage(TWinControl* Page);
    // The host request hook of the page framework.
    void EditFormEvent(TObject* Rec, int Code);
    TWinControl* WellKnownPage(const QString& Name) const { return fWellKnown.value(Name); }
    TWinControl* ActivePage() const;
    // The innermost page holder's active pages from the outermost inwards.
    QList<int> ActivePageIndexes() const;
    void SelectPageIndexes(const QList<int>& Indexes);
    bool CheckActiveValue(QObject* Control, bool ShowMessage);
    void ApplyChangedData();
    void CancelChangedData();
    // Answers a page change of a holder: true allows it.
    bool PageChanging();
    int EquationRuns(const QString& FormKey) const { return fEqnRuns.value(FormKey); }
    int EquationRequests(const QString& FormKey) const { return fEqnRequests.value(FormKey); }
    // Answers the save-change question in place of the dialog (0 cancel edits, 1 apply, 2 stay).
    void SetSaveChangeQuestion(std::function<int()> Question) { fSaveChangeQuestion = std::move(Question); }

    // --- refresh, busy state and scale ---
    int AutoUpdatePeriod() const { return FAutoUpdatePeriod; }
    void SetAutoUpdatePeriod(int Period);
    void ReadAutoRefreshPeriod();
    void WriteAutoRefreshPeriod();
    void EnableAutoUpdate(bool ShowMenu, bool Enable, bool AskPeriod);
    void UpdateRefreshActivity();
    void PauseAutoUpdate();
    void ResumeAutoUpdate();
    void LaunchAutoUpdateProc(bool Force, TWinControl* Page);
    void AssignBusyState(bool Busy);
    void RestoreBusyState(QObject* Sender);
    bool IsBusy() const { return fIsBusy; }
    bool TimerRunning() const;
    int RefreshCount() const { return fRefreshCount; }
    void ReadScaleFactor();
    void WriteScaleFactor();
    void SetScaleFactor(double Value);
    void ShowScaleFactorDialog();
    double TotalScale() const { return fTotalScale; }
    int ScaleFactorUsed() const { return fScaleFactorUsed; }

    // --- window state, menus and closing ---
    void LoadFormSizeAndState();
    void SaveFormSizeAndState();
    void LoadPageIndexes();
    void SavePageIndexes();
    void LoadMenuCaptions();
    void LoadBitwiseColors();
    void ApplyCustomPropList();
    void CheckDebugOption();
    void ShowDebugMenuItems(bool Show);
    // "MultiLine Mode": every page holder shows its tabs in several rows, or one.
    void SetMultiLineMode(bool On);
    bool MultiLineMode() const { return fUseMultiLine; }
    // "Set Default Cell Size...": the grid pages' font size (8..14), used from the next opening.
    void SetDefaultCellSize();
    void SaveOnClose();
    void EnableMainMenu(bool Enable);
    TMenuItem* MenuItem(const QString& Name) const;
    QAction* Action(const QString& Name) const;
    QToolBar* ToolBar() const { return fToolBar; }
    TStatusBar* StatusBar() const { return sbStatus; }
    void ChangePasswordAccess();
    // Activation: design owner, tool bar into the main window, the device password on the first one.
    void FormActivate();
    // The device password's value read on the first activation; -1 before.
    int DevPassword() const { return fDevPassword; }

    // --- start with a relay: edit status, main clusters and their CRC ---
    TModBusDict* ModBusDict() const { return fModBusDict.get(); }
    void CheckEditStatus_And_LoadClusterData(bool Repeat);
    void LoadClusterDataWithQuery(int EditStatus);
    void LoadClusterDataByDevProxy();
    void LoadClusterDataWithTempFileName();
    void LoadMainClusterDataAndFrames();
    void LoadClusterAndStructures(const QStringList& Names, int Key);
    void CreateStructureOfCluster(const QString& Name);
    // Queues the clusters on the proxy, the completion after the last; raises for a cluster of no size.
    void LoadSaveClusterDataByDevProxy(const QStringList& Names, bool Write, const std::function<void()>& OnComplete);
    void LoadSaveClusterDataByDevEmul(const QStringList& Names, bool Write, const std::function<void()>& OnComplete);
    void LoadSaveCustomDataByDevProxy(int Address, int Size, bool Write, std::shared_ptr<TBytes> Dest,
                                      const std::function<void(TObject*)>& Event);
    bool NeedFullWrite() const { return fNeedFullWrite; }
    bool StartFailed() const { return fStartFailed; }

    // --- settings files ---
    static void WriteCRCToEndOfMemStream(TBytes& Stream);
    static bool CheckMemStreamCRC(const TBytes& Stream);
    // Binary records (address, size, bytes) for Clusters in order; the images change only when every
    // record fits its cluster. The bytes read, or -1.
    static int ReadSettingsRecords(const TBytes& Stream, const QList<TCluster*>& Clusters);
    TSettingsKinds GetSettingsKinds(QString& Text);
    QStringList GetClustersNames(TSettingsKinds Kinds) const;
    bool InitFileSettingsDialog(TFileDialog& Dialog, const QString& Title, bool ForSave);
    void mnuSaveToFileClick();
    bool SaveSettingsToFile(const QString& FileName);
    TBytes SettingsBinImage();
    bool SaveSettingsAsBinFile(const QString& FileName);
    bool SaveSettingsAsTextFile(const QString& FileName);
    QStringList SettingsTextLines();
    void WriteSettingsFileNameToDB();
    void ShowFileSizeAndTime(const QString& FileName);
    void ZeroNotFoundBits();
    void mnuLoadFromFileClick();
    void LoadSettingsFromFile(bool NamesOnly);
    void LoadSettingsFromNamedFile(const QString& FileName, bool NamesOnly);
    void LoadSettingsFromBinFile();
    void LoadSettingsWithTempFileName(bool NamesOnly);
    void LoadSettingsFromTempFile(bool NamesOnly);
    bool CheckIniListBySection(const QStringList& List, const QString& Section);
    bool LoadFromIniList(const QStringList& List, const QString& FileName);
    void ClearImportErrors();
    void AddImportErrorValues(const QString& Path, const QString& Text, int Kind);
    void AddImportNotEqualValues(const QString& Path, const QString& Text);
    void mnuLoadDefaultsClick();
    void LoadDefaults();
    void mnuSaveDefaultsClick();
    void SaveClusterDataByName(const QString& ClusterName, const QString& FileName);
    void OnApplyData();
    void OnApplyDataEvent();
    void ShowImportList();
    void ShowImportFileName();
    void ShowNotEqualValues();
    void ResetMapLoadState() { fMapLoadState = 0; }
    void LoadSaveMainDataBlock(bool Save);
    // The settings blocks' CRCs agree with their stored words (a stored 0 counts as agreeing).
    bool CRC_Is_Valid();
    // Lists "CRC1"/"CRC2" with the stored and computed words for each block whose CRC does not agree.
    void Add_CRC_Error();
    // The texts the applied data is reported with (file, defaults or Excel sheet).
    void SetApplyDataStrings();
    // One load done: the next of a repeated load, or the end (OnApplyDataEvent).
    void OnLoadSettingsEvent();
    void OnApplyFailEvent();
    // An Excel sheet fills the list: no CRC or error collection, no file name shown.
    void SetImportFromExcelMode(bool Value) { ImportFromExcelMode = Value; }
    bool ImportFromExcel() const { return ImportFromExcelMode; }
    const QString& ApplyMessage() const { return ApplyDataMessage; }
    const QString& ApplyCaption() const { return ApplyDataCaption; }
    int NotSaveCount() const { return fNotSaveCount; }
    int LoadsDone() const { return fLoadsDone; }
    // "Save Cluster Data...": a cluster of the model database chosen, then its file.
    void SaveClusterData();
    bool SelectClusterName(QString& Name);
    const QMap<QString, QStringList>& ImportErrors() const { return ImportErrorList; }
    QString ImportListText() const;
    const QStringList& NotEqualList() const { return NotEqualValues; }
    int LoadSettingsCount() const { return fLoadSettingsCount; }

    // --- operation gate and reading back ---
    bool CheckConnection(bool ShowError);
    bool OperationDisabled(bool ShowError);
    void CheckOperationWithProc(const std::function<void(bool Granted)>& Proc, bool ShowError);
    void LoadSettingsFromDevice();
    void LoadSettingsFromDeviceEvent();
    // "Обновить": the settings page reads the settings back, a measuring page refreshes once.
    void LoadSettingsOrAutoUpdate();

    // --- reconnect ---
    void UpdateAfterReconnect();
    void ReadIdentAndUpdateAfterReconnect();
    void ReadIdentAndReconnectEvent();
    void UpdateAfterReconnectEvent();
    void OnReadIdentFatalException();
    bool ReadIdentMode() const { return fReadIdentMode; }
    int AfterReconnectAnswer() const { return AfterReconnectType; }

    // --- interfaces ---
    void CopyPageChangeEvents(TNotifyEvent& ChangeEvent, TTabChangingEvent& ChangingEvent) override;
    void AcceptFormKey(TWinControl* AParent, const QString& FormKey) override;
    void AcceptParentKey(TWinControl* AParent, int Key) override;
    TObjKeyValueEvent GetEmbedShowEvent() override;
    TShowDesignFormProc GetShowProc() override;
    void SetEnabledValueForControls(bool Value) override { EnableMainMenu(Value); }
    int GetCloseState() override;
    bool IsOperationDisabled() override;
    void PrepareSaveChanges(bool Value) override;
    void ApplyAndSaveChanges() override;
    void PrepareClose(bool IsMainCall) override;
    void DisConnectPort(int Mode) override;
    TNotifyEvent CreateCompEvent() override;
    bool PutCompAndHash(int Hash, QObject* Component) override;
    bool GetCompByHash(int Hash, QObject*& Component) override;
    void ClearCompList() override;

protected:
    // The model's oscillogram layout (InitChannelVarsEx of its package-wide record).
    virtual void InitChannelVars() = 0;
    virtual void InitTreeInfoRecArrayFull(std::vector<TTreeInfoRec>& Arr, const QString& Root) = 0;
    virtual void CreateFrames();
    // Factories of the built-in pages; the model windows fill what they have.
    virtual void CreateAboutPage(TWinControl*) {}
    virtual void CreateWorkDataFrame(TWinControl*) {}
    virtual void CreateEventLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateAlarmLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateOscilLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateLoadLogFrame(TWinControl*, const TNotifyEvent&) {}
    virtual void CreateSettingsFrame(TWinControl* Parent);
    virtual void CreateConfigFrame(TWinControl* Parent);
    virtual void CreateMeasFrame(TWinControl* Parent);
    virtual void CreateInfoFrame(TWinControl* Parent);
    virtual void CreateUserInfoFrame(TWinControl*) {}
    virtual int GetSettingsGroupCount() { return 2; }

    bool event(QEvent* e) override;
    // The size the window is designed for (or was last placed with), for the window that hosts it.
    QSize sizeHint() const override { return fDesignSize; }
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Forms.cpp
    void CreateComponents();
    void Insert_Images_In_ToolBar();
    void AddActionsToToolBar();
    void RegisterPageClasses();
    void FatalExceptionHandler(QObject* Sender);
    void OnDisconnectEvent(QObject* Sender);
    QString GetDeviceNameDef();
    void InitDisabledConfigList();
    void CompleteInit();
    void InitPasswordValue();
    void ClusterProgressEvent(int Value);
    void SetActionImageIndex(const QString& Name, int Index);
    void ResetProgress();
    // Forms_Clusters.cpp
    void LoadMainClusterData();
    void LoadEmulCluster(const QString& Name, int Key, bool AddBaseInfo, bool Report);
    void ClusterLoaded(TCluster* Cluster);
    void CheckCRC_And_CreateFramesEvent();
    TCluster* Cluster(const QString& Name) const;
    static int MainClusterKey(const QString& Name);
    // Forms_Pages.cpp
    void CreatePages();
    bool CreateAndInitIntfData();
    void InitCtlManager();
    void LoadBitmapList();
    void BuildPageTree();
    static void FreeChildrenOf(TWinControl* Parent);
    void CreatePageEvent(int ID, TWinControl* Page);
    bool BindPageControls(TWinControl* Page);
    QString ExtPropsKey(const QString& KeyStr) const;
    void TrySetParentObj(TWinControl* Page);
    bool LoadPageWithDFM(TWinControl* Page, int ID);
    void LoadPageOnline(TWinControl* Page);
    void LoadLastPropEquations(TWinControl* Page);
    void RunEquations(const QString& FormKey, bool DoStart);
    QObject* ComponentByHash(int Hash);
    void OnCreateComponent(QObject* Component);
    void PageChangeEvent(QObject* Sender);
    void PageChangingEvent(QObject* Sender, bool& Allow);
    void RestoreFormEvent(QObject* Sender, int Flag);
    void SetApplyEnabledState(bool Enabled);
    void ShowEmbeddedForm(QObject* Parent, const QString& FormKey, const QString& Caption);
    // Forms_Refresh.cpp
    void SetRefreshPeriodCaption(int Period);
    void AutoUpdateProc(TWinControl* Page);
    void tmrAutoUpdateTimer();
    // Forms_Clusters.cpp (with a relay)
    void InitModBusDict();
    void FailStart(const QString& Text);
    void PostClose();
    bool HandleCheckLoad(QEvent* e);
    // Forms_Files.cpp
    QString DefaultSettingsFolder() const;
    bool IsBitAbsent(TRegWithData* Reg) const;
    bool CheckLoadGate();
    static bool ReadIniFile(const QString& FileName, QStringList& Lines);
    bool CheckMemCRCValuesNoFix() const;
    void AddCRCErrors();
    bool LoadControlsByManager();
    void ShowIniListNames();
    // Forms_Reconnect.cpp
    void ReloadAfterDeviceRead(const QString& MessageKey);
    // Forms_Files.cpp: the repeated load's cancel flag (the proxy's, else the window's own)
    TSafeBoolObject* LoadCancelObj();
    // Forms_State.cpp
    void LoadExtraSettings();
    void SaveExtraSettings();
    void SetStatusBarVisible(bool Visible);
    QString CtlCaption(const QString& Name, const QString& Prop, const QString& Default) const;
    void OnFormCloseQuery(bool& CanClose);

    TKV61RT_Dev* fDev = nullptr;
    QPointer<TKV61RT_Dev_Map> fMap;
    PChannelVars fChVars = nullptr;
    TdmIntfData* dmIntfData = nullptr;
    TRegCtlManager* fCtlManager = nullptr;
    std::unique_ptr<TCompListHolder> fCompList;
    TNotifyEvent fFatalHandler;
    bool fFatalHandlerAdded = false;

    // Components.
    TPanel* pnlMain = nullptr;
    TStatusBar* sbStatus = nullptr;
    TProgressBar* pbProgress = nullptr;
    QMenuBar* mmMain = nullptr;
    QToolBar* fToolBar = nullptr;
    QTimer* tmrAutoUpdate = nullptr;
    QHash<QString, TMenuItem*> fMenus;
    QHash<QString, QAction*> fActions;
    QList<QIcon> fToolImages;

    // Pages.
    TWinControl* fPMain = nullptr;
    QHash<QString, QPointer<TWinControl>> fWellKnown;
    QStringList FormKeyList;
    QHash<TWinControl*, int> fParKeyList;
    QHash<TWinControl*, QString> fPageKeyList;
    QHash<QString, int> fEqnRuns;
    QHash<QString, std::shared_ptr<TPropExprList>> fExprLists;
    std::unique_ptr<TFDQuery> fPageData;
    QHash<QString, int> fEqnRequests;
    QPointer<QObject> LastActiveControl;
    QStringList DisabledConfigList;
    int fFillDepth = 0;
    std::function<int()> fSaveChangeQuestion;

    // Main clusters.
    int fLoadedFlags = 0;
    int fCompareFlags = 0;
    int fLoadedCount = 0;
    int fProgressMax = 0;
    int fProgressPos = 0;
    QHash<QString, int> fClusterKeys;

    // Refresh and scale.
    int FAutoUpdatePeriod = 250;
    int fPauseTag = 0;
    bool fIsBusy = false;
    bool fTimerActive = false;
    int fRefreshCount = 0;
    double fTotalScale = 1.0;
    double fScaleFactor = 1.0;
    int fScaleFactorUsed = 0;

    // State.
    QString fDeviceName;
    bool fSettingChanged = false;
    bool fCursorOverridden = true;
    QSize fDesignSize{800, 600};
    bool fShowHiddenRegs = false;
    bool fComPortState = false;
    bool fIsLoaded = false;
    bool fIsClosed = false;
    bool fIsActivated = false;
    bool fSaved = false;
    bool fNeedFullWrite = false;
    bool fStartFailed = false;
    bool fStartRunning = false;
    int fDevPassword = -1;

    // Start with a relay, settings files and reconnect.
    std::unique_ptr<TModBusDict> fModBusDict;
    QString SettingsFileName;
    QString TempFileName;
    bool IsBinFile = false;
    QStringList IniList;
    QMap<QString, QStringList> ImportErrorList;
    QStringList NotEqualValues;
    int fLoadSettingsCount = 0;
    int fLoadCountTotal = 0;
    int fNotSaveCount = 0;
    int fMapLoadState = 0;
    bool ImportFromExcelMode = false;
    bool ImportStatusOK = false;
    bool LoadBeforeCreate = false;
    bool fCtrlDown = false;
    bool fDlgPriorSaveUst = false;
    bool fSettingsLoaded = false;
    TSettingsKinds SettingsKinds = stkSettings;
    TBigDataBlock fDataBlock;
    bool fDataBlockSaved = false;
    bool fReadIdentMode = false;
    std::shared_ptr<TBytes> fIdentArray;
    int AfterReconnectType = -1;
    int fAllowClose = 1;
    bool fCloseByMainForm = false;
    QString ApplyDataMessage;
    QString ApplyDataCaption;
    int RegNotSavedCount = 0; // loads applied to the image and not yet written to the relay
    int fLoadsDone = 0;
    qint64 fLoadStartMs = 0;
    std::shared_ptr<TSafeBoolObject> fLoadCancel;
    bool fUseMultiLine = false;
    bool fFirstShown = false;

    // --- page factories, settings trees, monitor and measuring tabs, grid services ---
public:

    // Forms_Factories.cpp
    virtual bool GetConfigStrings(TConfigStringRec& Rec, const QString& Root);
    bool CheckConfigRec(const TConfigStringRec& Rec) const;
    bool IsConfigPathDisabled(const QString& Path) const;
    TfrmPage_GridsWithTopBtn* CreateGridsWithTopBtn(const QString& ClusterName, bool MeasGrid,
                                                    const QString& MainClusterName = {});
    // A tree over Roots in Parent (none when Parent is missing or filled); Infos gets the root nodes.
    TfrmTreeBig* FillTreeInfoArray(QList<TMainTreeInfo>& Infos, const QString& MainClusterName,
                                   const QStringList& Roots, TWinControl* Parent);
    void ApplyInfoRecArray(TMainTreeInfo& TreeInfo, std::vector<TTreeInfoRec>& Arr, const QString& MainClusterName,
                           int Index, bool ReadOnly, const QString& Prefix, const QString& Root);
    TfrmTreeBig* CreateConfigFrameEx(TWinControl* Parent, const QStringList& Roots);
    TfrmTreeBig* CreateSettingsFrameEx(TWinControl* Parent);
    TfrmTreeBig* LoadConfigFrameEx(TWinControl* Parent, const QString& Key, bool ActiveCellShow, bool ReadOnly,
                                   const QString& ClusterName, int GroupCount);
    TfrmTreeBig* LoadConfigFrame(TWinControl* Parent);
    TfrmTreeBig* LoadSettingsFrame(TWinControl* Parent);
    TWinControl* CreateFailsLogFrame(TWinControl* Parent);
    TWinControl* CreateSwitchResFrame(TWinControl* Page, const QString& Name = QStringLiteral("gbxSwitchRes"));
    TWinControl* CreateRemoteControlFrame(TWinControl* Parent);
    void UpdateSwitchRes();
    void PrepareMeasRoot();
    void UpdateInfoFrame();
    void ApplyChangeEvent(QObject* Sender);
    TfrmMeasChView* MeasView() const;
    bool MeasViewReady() const { return fMeasViewReady; }
    TWinControl* RemoteControl() const { return fRemoteCtl.data(); }

    // Forms_Monitor.cpp
    void LoadMeasuringTab();
    void FillMonitorTab();
    void FillMonitorEvent();
    // The captions of the five status kinds, in their order.
    QStringList LoadMonitorFormCaptions() const;
    void CreateMeasDiagChart(TfrmMeasStatus* StatusFrame);
    void CreateMeasClusterSafe();
    void RefreshMonitorEvent();
    bool DiagChartVisible() const;
    void SaveMonitorChildrenPos();
    void ShowSensorStates();
    void ShowStatusFormModal(const QString& FormKey);
    void ShowMonitoring();
    // Without a value: the refresh menu's check; with one: sets it and updates the refresh.
    bool AutoUpdateFunc(const bool* Value);
    TfrmMeasStatus* Monitor() const;
    TStateMonitor* StateMon() const { return fStateMon; }
    TWinControl* RCParent() const { return fRCParent.data(); }
    TWinControl* DiagPanel() const { return fDiagPanel.data(); }

    // Forms_GridServices.cpp
    TWinControl* GetActivePager() const;
    TWinControl* GetActiveTabPage() const;
    TfrmTreeBig* GetActiveGridParent() const;
    TfrmPage_Grid* GetActiveGridControlEx(bool ShowError) const;
    TfrmPage_Grid* GetActiveGridControl() const { return GetActiveGridControlEx(false); }
    bool GetRegNames(const QStringList& Lines, const QString& Source);
    bool ShowStepDownStructure();
    bool ShowActiveControlInfo();
    void GetRawData();
    bool GetRawDataAddrAndSize(int& Address, int& Size);
    // The lowest device offset of the page's registers in their cluster and the byte count to the
    // highest; nullptr without a grid page.
    const quint8* GetPageOffsetAndSize(int& Offset, int& Size) const;
    int Auto_Detect_CRC_Type() const;
    int EditGridCaptions();
    void Show_CRC_Value();
    void ReadCustomData();
    void SavePageToDeviceSafe();
    void SavePageToDevice();
    void WaitForEditStatusEnabled(int Milliseconds);
    void WaitForGoodEditStatus();
    bool EditStatusGood() const { return fEditStatusGood; }
    bool WaitingForEditStatus() const { return fWaitingForEditStatus; }
    // The page write's edit session: Start runs its follow-up inside a granted session, Complete ends it
    // without a status check. The window's session chain installs them; without them a page write on a
    // relay runs outside a session.
    using TSessionStart = std::function<void(const std::function<void()>& FollowUp)>;
    void SetPageSessionHooks(TSessionStart Start, std::function<void(bool CheckStatus)> Complete);
    // The time source of the status wait (milliseconds since an arbitrary start).
    void SetWaitClock(std::function<qint64()> Clock) { fWaitClock = std::move(Clock); }
    // The colour dialog: answers false when cancelled.
    using TColorRunner = std::function<bool(TColor& Color)>;
    void SetColorRunner(TColorRunner Runner) { fColorRunner = std::move(Runner); }
    void SetSelectedLineColor();
    void SpreadCurrentValue(bool WithGate);
    void RunClockCommand();
    void ShowDBTree();
    void ReadProperties();
    // Command 2026 (components) or 2027 (controls) of the service menu; the menu's "Collect Comp.
    // Captions..." with Filtered false.
    void CollectComponentCaptions(bool Filtered = true);
    void CollectControlCaptions();

private:
    void InsertGridServiceItems();
    bool HandlePageWriteStatus(int Status);
    bool StartPageWriteOnce(int Status);
    void OnMeasCluster(TCluster* Cluster);
    bool CollectCaptionsFilter(QObject* C, TStringDynArray& Values, int CaptionCol, int ItemsCol, int CellsCol);
    void ShowCollectedCaptions(const QString& Title, TStrings& List);

    QPointer<TfrmMeasChView> fMeasView;
    bool fMeasViewReady = false;
    QPointer<TWinControl> fRemoteCtl;
    QPointer<TfrmSwitchRes> fSwitchRes;
    QPointer<TfrmMeasStatus> fMonitor;
    QPointer<TWinControl> fDiagPanel;
    QPointer<QObject> fDiagChart;
    TStateMonitor* fStateMon = nullptr;
    QPointer<TWinControl> fRCParent;
    bool fUseStatusDSR = false;
    bool fEditStatusGood = false;
    bool fWaitingForEditStatus = false;
    qint64 fWaitTimeMark = 0;
    int fWaitLimitMs = 5000;
    std::function<qint64()> fWaitClock;
    TSessionStart fSessionStart;
    std::function<void(bool)> fSessionComplete;
    TColorRunner fColorRunner;
    QString fCustomMessage;
};

} // namespace KV61RT
