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
#include "MBSensitiveReads.h"
#include "uKVDevInfo.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uBaseTypes.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QBuffer;
class QIODevice;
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
class TObject;

namespace KV61RT {

class TComModuleMenu;

class TCluster;
class TNamedReply;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
class TRegWithData;
class TdmIntfData;
struct TTreeInfoRec;
class TUserInfoList;
class TfrmKV61RT_WorkData;
class TDevHolder;
class TfrmExcelExport;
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
    // True when the model keeps one CRC word over the whole settings image in the separate CRC cluster,
    // high byte first, and none inside the settings ("Flash\CRC_WholeImage"; no CRC register).
    bool WholeImageCRC() const;
    // The CRC word as its two bytes in the order the relay's memory holds it for this model.
    TBytes CRCWordBytes(int Crc) const;
    // The range a CRC type covers: type 0 before the CRC word, type 1 after it (with one word over the
    // whole image: only type 1, the whole image). False when unknown.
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

    // --- writing settings to the device ---
    // "Записать в устройство...": the safe write.
    void SaveChangesToDevice() { SaveSettingsToDeviceSafe(); }
    // Pauses the refresh, passes the gate and the password, applies pending edits and writes.
    void SaveSettingsToDeviceSafe();
    // Writes the image as it stands (the gate still applies): in emulation at once, on a relay inside an
    // edit session.
    void SaveSettingsToDeviceFast();
    // Pending edits of the page controls into the image; their count stays as unsaved registers.
    void ApplyAndSaveChangedData();
    // The clusters a write sends: the full set, or the changed ones with the CRC cluster after them.
    QStringList SaveDataClusterNames() const;
    void SaveDataToDevice();
    void SaveSettingsToDevice(const QStringList& ClusterNames);
    void SaveSettingsEvent();
    // Model packages hand their controls here; a control offering the request-callback hook gets the
    // window's (which does nothing).
    void AssignRequestCallBack(QObject* Control);
    // Recomputes both CRCs, writes the full set and closes the window after the completion.
    void Update_CRC_Save_and_Exit();
    void SetNeedFullWrite(bool Value) { fNeedFullWrite = Value; }
    int AllowClose() const { return fAllowClose; }
    bool CloseByMainForm() const { return fCloseByMainForm; }
    int RegNotSavedCount() const { return fRegNotSavedCount; }
    // Counts the writes that ended (completed sessions), for tests and the close sequence.
    int CompletedWrites() const { return fCompletedWrites; }

    // --- edit sessions with the relay ---
    // Opens a session unless one is open, then runs FollowUp (none: says the settings may be modified).
    void StartEditSettingsSafe(const std::function<void()>& FollowUp = {});
    // Completes an open session; CheckStatus wants the final status 6 or 7. A final status 8-10 (the
    // relay rejected the settings) is never taken as saved.
    void CompleteEditSettingsSafe(bool CheckStatus);
    void CancelEditEditSettings();
    void CompleteEditSettingsEx();
    void ShowStartEditWarning();
    void ShowStartEditDisabledWarning();
    void ShowCompleteEditWarning(int Code, int Key);
    void ShowSaveSettingsMessage();
    void ShowEditStatus();
    void ShowMBTimerValue();
    void ShowMBTimerValueEx(int Counter);
    void ShowDeviceIdent();
    // The status name without its "sts" prefix ("ApplyComplete"); empty above 10.
    static QString EditStatusName(int Status);
    // The device password read from the relay (or the emulation data); -1 before.
    void ReadDevPassword();

    // --- stage copy ---
    void CopyStageToStage();
    void BeforeCopyEvent();
    void AfterCopyEvent(int ChangeCount);
    void SaveAfterCopyEvent();

    // --- service and debug menus, keys, system-menu commands ---
    static constexpr int cmdSeparator = 1024;
    static constexpr int cmdShowChildCount = 2025;
    static constexpr int cmdCollectCompCaptions = 2026;
    static constexpr int cmdCollectCtlCaptions = 2027;
    static constexpr int cmdSaveMenuCaptions = 2028;
    static constexpr int cmdShowToolButtonProps = 2029;
    // Runs a command of the "Service" menu that stands for the system menu; false for another number.
    bool WMSysCommand(int Command);
    void FormKeyUp(int Key, Qt::KeyboardModifiers Modifiers);
    void QueryAndSaveDebugOption();
    void ShowDebugCommands(bool Show);
    void ShowNestedChildCount();
    bool NestedCountRunning() const { return fProgressActive; }
    void SaveMenuCaptions();
    QString ToolButtonPropsText() const;
    void ShowToolButtonProps();
    void ShowPageMetrics();
    void ShowFailMessages();
    // "Установка часов ...": the message in emulation, else (behind the gate) the clock dialog, or with
    // Ctrl the computer's time at once.
    void mnuSetClockValuesClick();
    void SetClockValues();
    void AfterSetClockValues();
    // The computer's clock for the Ctrl variant; the system clock unless replaced.
    void SetNowFunc(const std::function<QDateTime()>& Func) { fNowFunc = Func; }
    // Counts this window towards the main window's close of all device windows.
    void TryCloseMainForm();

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

    // --- log pages: erasing a log in the relay, then reading its page again ---
    // The log types and the order pending logs are erased in: failures, oscillograms, events.
    void mnuClearFailsLogsClick();
    void mnuClearEventLogsClick();
    void mnuClearOscilLogsClick();
    void Clear_All_Logs();
    void ClearLogActionByFlags(int Flags, bool WithMessage);
    void ClearLogAction(int Type, bool WithMessage);
    // The type of the first pending log, -1 when none.
    int GetNextLogActionIndex() const;
    // The next pending type whose page exists; types without a page lose their flag. False when none.
    bool GetNextOptionAndLogParent(int& Type, TWinControl*& Parent);
    bool RemoveOption(int Type);
    TWinControl* GetLogPageParent(int Type) const;
    void LogMessageEvent(TObject* Sender);
    void RefreshCurrentLogPage(TWinControl* Parent);
    void NextRefreshEvent(QObject* Sender);
    void ClearAllNextEvents();
    // Re-reads the log page inside Control (for the logs holder: its shown page).
    void LoadCurrentLogFromDevice(TWinControl* Control);
    void ShowLogExtraButtons();
    void SaveAIBuffer();
    void CheckRequestState();
    int LogActionByFlagsValue() const { return LogActionByFlags; }
    // --- work data page ---
    TfrmKV61RT_WorkData* WorkDataPage() const;

    // --- communication module ---
    void EditComModuleSettings();
    // The module menu as the model gives it: hidden with "IEC60870\Hide", else its caption and dump items.
    void ApplyComModuleModel();
    // The module menu's dump of the module memory into a file the user picks.
    void SaveComModuleData();
    // The module memory function of this window's device (the holder's, on the window's proxy).
    std::function<int(QIODevice*, int, int, int, const TNotifyEvent&)> GetMemDataFunc();
    TDevHolder* ComModuleHolder();

    // --- settings as an Excel workbook ---
    void ExportToExcel();
    void ImportFromExcel();
    // The window's export grid made and set up with the texts of TextSection; FreeExcelExport frees it.
    TfrmExcelExport* PrepareExcelGrid(const QString& TextSection);
    bool ExportMainClusterToExcel(const QString& FileName);
    bool ImportMainClusterFromExcel(const QString& FileName);
    QStringList GetDevInfoItems() const;
    QStringList GetDevInfoPageHeaders(const QString& Language) const;
    QStringList GetDevInfoPageColTokens() const;
    TColOrders GetDevInfoPageColOrders() const;
    QString ExportTypeName() const;
    int AddClusterToSortedList(const QString& ClusterName, bool Clear, bool Show);
    QString GenerateFileName(const QString& Prefix, const QString& Extension);
    bool ProcessCustomFile(TFileDialog* Dialog, const std::function<bool(const QString&)>& FileProc,
                           bool ShowFileInfo);
    void ShowImportErrors(TExcelImportErrors Errors);
    void SetExcelImportResult(TExcelImportError Kind);
    TExcelImportErrors ExcelImportErrorSet() const { return ExcelImportErrors; }
    // The settings list the last file or workbook gave.
    const QStringList& LastIniList() const { return IniList; }
    void ExportDataBase();
    TFileDialog* CreateFileDialogByFileType(const QString& TypeName, bool ForSave);
    void ExportDataBaseToFile(const QString& FileName);
    bool ClearAllLogsRunning() const { return fClear_All_Logs; }

protected:
    // The model's oscillogram layout (InitChannelVarsEx of its package-wide record).
    virtual void InitChannelVars() = 0;
    virtual void InitTreeInfoRecArrayFull(std::vector<TTreeInfoRec>& Arr, const QString& Root) = 0;
    virtual void CreateFrames();
    // Factories of the built-in pages; the model windows fill what they have.
    virtual void CreateAboutPage(TWinControl*) {}
    // Once per window: the work data page in Parent, bound to the map.
    virtual void CreateWorkDataFrame(TWinControl* Parent);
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
    // The events the window hands its pages: a page's progress (the sender carries the value) moves the
    // window's bar; its apply-data report enables the menus again when it ends.
    TNotifyEvent PageProgressEvent();
    TNotifyEvent PageApplyDataEvent();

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
    // Hands the source clusters' bytes to the control manager; Repoint only moves known sources to where
    // their bytes are now.
    void BindCtlSources(bool Repoint);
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
    // The stored CRC word at At of a CRC holder, and its replacement, in the model's byte order.
    bool ReadCRCWord(const TBytes& Holder, int At, quint16& Word) const;
    void WriteCRCWord(TBytes& Holder, int At, int Crc) const;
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
    // The password object holds the relay's password (InitPasswordValue found it).
    bool fPasswordGiven = false;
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
    int fRegNotSavedCount = 0; // loads applied to the image and not yet written to the relay
    // Settings grids whose applied edits are in the image but no write the relay confirmed carries yet.
    QList<QPointer<QObject>> fUnconfirmedGrids;
    int fLoadsDone = 0;
    qint64 fLoadStartMs = 0;
    std::shared_ptr<TSafeBoolObject> fLoadCancel;
    bool fUseMultiLine = false;
    bool fFirstShown = false;

    // Writing, edit sessions and closing.
    // Runs a named request of the command list; OnReply gets the reply counted from the function code
    // (an empty one when the list lacks the request). Extra bytes go after the stored request.
    void RunNamed(const QString& Name, const std::function<void(const TNamedReply&)>& OnReply,
                  const TBytes& Extra = {});
    void EnterSessionSensitiveWrite();
    void RemoveSessionSensitiveWrite();
    // The gate passed: in emulation the write at once, on a relay inside an edit session.
    void StartSaveDataToDevice();
    // The write behind the operation gate; ApplyFirst moves the pending edits into the image first.
    void SaveAfterGate(bool ApplyFirst);
    TMBSensitiveRead fSessionWrite;
    bool fSessionWriteEntered = false;
    void FinalStatusReply(int Status, bool CheckStatus);
    void ScheduleCloseAfterSave();
    void InsertCommands();
    void WireServiceMenus();
    void WalkNestedStep();
    int fCompletedWrites = 0;
    bool fCommandsReady = false;
    bool fProgressActive = false;
    bool fCloseAfterWrite = false;
    QList<QPointer<QObject>> fNestedWalk;
    int fNestedPos = 0;
    QTimer* tmrNested = nullptr;
    std::function<QDateTime()> fNowFunc;
    // Log erase runs.
    void CreateLogMenus();
    int LogActionByFlags = 0;
    bool fClear_All_Logs = false;
    QString CustomMessage;
    QPointer<TWinControl> WorkLogPage;
    std::shared_ptr<TUserInfoList> UserInfoList;
    QPointer<TfrmKV61RT_WorkData> fWorkData;
    std::unique_ptr<TComModuleMenu> fComMenu;
    std::shared_ptr<TDevHolder> fComHolder;
    // Excel export and import.
    void CreateExcelMenus();
    void XlsProgressEvent(int Sheet, int SheetTotal, int Row, int RowTotal);
    std::unique_ptr<TFileDialog> CreateExcelDialog(bool ForSave);
    bool ShowExcelDialog() const;
    void StoreExcelDialogChoice(TfrmExcelExport* Grid, bool Shown, const QString& FileName, bool Done);
    bool PrepareXLSExport(TfrmExcelExport* Grid, QString& StoppedAt);
    QString ExcelCellText(TRegWithData* Reg, TColumnKind Kind, bool Unknown, int Number, const QString& Value) const;
    void OnAfterOpenXlsFile();
    void DetectExcelHeadersRow(TfrmExcelExport* Grid, int InfoLines);
    bool CompleteXLSImport();
    bool XLSImportToList(TfrmExcelExport* Grid, const QStringList& DeviceInfoLines, QStringList& List);
    std::vector<TRegWithData*> RegSorter;
    QString MapRootCluster;
    int ExcelAddrCol = -1;
    int ExcelParamCol = -1;
    int ExcelValueCol = -1;
    int ExcelHeadersRow = -1;
    int ExcelNumberCol = -1;
    TExcelImportError FExcelImportResult = errGood;
    TExcelImportErrors ExcelImportErrors;
    bool fExcelImportAborted = false;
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
    int UnconfirmedGridCount() const;
    void ConfirmGridsOf(const QObject* Cluster);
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
    // The status page last chosen by the selection loop of ShowStatusFormModal ("FormKey=<key>").
    QString StatusFormKey() const { return fCustomMessage; }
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
