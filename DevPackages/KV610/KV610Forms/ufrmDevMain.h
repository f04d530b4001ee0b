#pragma once

// The device window of every KV610-pattern relay, real or emulated: it binds to the device object, names
// and captions itself from the relay's identity, shows type code, serial and firmware in its status
// bar, hosts the six pages, guards the configuration and settings pages with the relay password and
// carries the device menu (settings files, factory settings, the hidden configurator).
// Each package derives its window, creates the six page frames in CreateFrames, returns its action
// manager and calls AfterConstruction at the end of its constructor.

#include "Forms.h"
#include "TMBClient.h"
#include "uBaseTypes.h"
#include "uEtherTypes.h"
#include "uLibTypes.h"
#include "uKVDevInfo.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QIODevice;
class TDevModBusProxyExt;
class TModbusClient;
class TFDConnection;
struct TComModuleDlgParams;
class QToolBar;
class QTimer;
class TActionManager;
class TfrmDevConfig;
class TfrmDevInfo;
class TfrmDevSettings;
class TfrmKV610_OscilRead;
class TfrmKV610_pgcLog;
class TfrmMainPgc;
class TIEC61850;
class TKV610_frmMeasurment;
class TKV610_RootInfo;
class TMainMenu;
class TMenuItem;
class TOpenDialog;
class TStatusBar;
class TStrings;
namespace KV610 {
class TfrmExcelExport;
}

class TfrmDevMain : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // DevInfoObject must be a TKV610_RootInfo ("DevInfo object is not of TKV610_RootInfo class").
    TfrmDevMain(QObject* AOwner, QObject* DevInfoObject);
    ~TfrmDevMain() override;

    TStatusBar* sb;
    QToolBar* tbKV610;
    QList<QImage> ilToolBar;  // "ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"
    QList<QImage> ilMainMenu; // "ImgSave", "ImgOpen"
    TActionManager* actlst;
    QAction* actKVUpdate;
    QAction* actAccess;
    QAction* actConfiguratorView;
    TMainMenu* mm;
    TMenuItem* mmKV610;
    TMenuItem* mmSaveUstToPC;
    TMenuItem* mmLoadUstToKV610;
    TMenuItem* mmDefaultUstToDev;
    TMenuItem* mnuShowNACount;
    // The separator in front of the board and Excel submenus, and those submenus.
    TMenuItem* mmS2;
    TMenuItem* mnuExportUstToPC;
    TMenuItem* mnuImportUstFromPC;
    // The communication module's menu; made by AddComModuleMenuItem when the model allows it.
    TMenuItem* mnuComModule = nullptr;
    TMenuItem* mnuComModuleSettings = nullptr;
    TMenuItem* mmConfigurator;
    TMenuItem* mmSaveUstAsDefault;
    TMenuItem* mmDevDataToEmul;
    TMenuItem* mmClear;
    TMenuItem* mmClearLogEvent;
    TMenuItem* mmClearLogAlarm;
    TMenuItem* mmClearOscil;
    TMenuItem* mmClearCtrlSizeAndPos;
    TMenuItem* mmCkearAll;
    TMenuItem* mnuEnableDiagramEdit;
    TMenuItem* mnuShowPageListTree;
    TMenuItem* mnuShowActivePageTree;
    TMenuItem* mnuFillWithObjects;

    // The communication board's and IEC commands; shown by board detection.
    TMenuItem* mmIEC618501 = nullptr;
    TMenuItem* mmicd = nullptr;
    TMenuItem* mmscd = nullptr;
    TMenuItem* mmIEC61850IIDFileGen = nullptr;
    TMenuItem* mmEthernetSettings = nullptr;
    TMenuItem* mmDezUdivu = nullptr;
    TMenuItem* mmBIN = nullptr;
    TMenuItem* mmCOMInit = nullptr;
    TMenuItem* mmEraseGooseTable = nullptr;
    TMenuItem* mmSaveCOMToPC = nullptr;
    TMenuItem* mmLoadCOMFromPC = nullptr;
    TMenuItem* mmEraseGooseLog = nullptr;
    TMenuItem* mmPr_103_104 = nullptr;
    TMenuItem* mmPr_103_104_tblAIGen = nullptr;
    TMenuItem* mm103Ident = nullptr;
    TMenuItem* mnuDetectComInDev = nullptr;

    QPointer<TfrmMainPgc> frmMainPgc;
    // Filled by board detection.
    QPointer<TIEC61850> IEC61850;

    // Runs the steps that need the package's frames (CreateFrames, InitFrames, password pages, name and
    // caption, status bar, the emulation items); once.
    void AfterConstruction();

    TKV610_RootInfo* DevInfo() const;
    QString MaskFormCaption() const { return fMaskFormCaption; }

    // IDevFormInfo
    std::uint8_t DevAdres() override;
    QString DevName() override;
    void DoOnClose() override;

    // Replaces "{DevName}" in the captions of every main-menu item and its children.
    void InitMainMenu(const QString& DevCaption);
    // The type code, serial number and versions; "Fatal error" in the last panel while the relay's init flag
    // is not set. Never a box: the window may still be under construction.
    virtual void FillStatusBar();
    // Whether byte 0 of the init flag register holds 0x81.
    bool InitFlagSet() const;
    void UpdateCaption();

    // --- window life ---
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    bool FormCloseQuery();
    void LoadFormSizeAndState();
    void SaveFormSizeAndState();

    // --- actions ---
    void actKVUpdateExecute();
    void actAccessExecute();
    void actConfiguratorViewExecute();
    void OnAfterPasswordChange(QObject* Sender);

    // --- settings files and factory settings ---
    void mmSaveUstToPCClick();
    void mmLoadUstToKV610Click();
    void mmDefaultUstToDevClick();
    void mmSaveUstAsDefaultClick();
    void mmDevDataToEmulClick();
    void LoadUstFromList(TStrings* List);
    void LoadUstFromFile(const QString& FileName);
    void LoadUstWithDialog();
    QString GenerateFileName(const QString& Prefix, const QString& Ext);
    QString GetDefaultFileName(const QString& Prefix, const QString& Ext);
    void ProcessCustomFile(TOpenDialog* Dialog, const std::function<void(const QString&)>& Proc, bool ShowInfo,
                           const QString& Prefix);
    virtual void ShowFileSizeAndTime(const QString&) {}

    // --- settings as an Excel workbook ---
    void ExportAsXLS();
    // False, and no file, when no setting was read.
    bool ExportSettingsToExcel(const QString& FileName);
    void ImportFromXLS();
    // True when the sheet's settings went to the transfer.
    bool ImportSettingsFromExcel(const QString& FileName);
    void ShowImportErrors(TExcelImportErrors Errors);
    TExcelImportErrors ExcelImportErrors;

    // --- communication board or module ---
    // Decides which of the two the relay carries and offers the matching menu.
    void Show_Old_Or_New_ComModule_Menus();
    // Hides the old board's menus (a no-op once they are hidden).
    void HideComDevMenuItems();
    void AddComModuleMenuItem();
    // The module's settings dialog, behind the password; Ctrl held starts it from zeros.
    void EditComModuleSettings();
    TComModuleDlgParams GetComModuleDlgParams();
    // The module memory access the dialog is given: the relay's through the proxy, or the stored images.
    // Option bits: 1 read (else write), 4 the Ethernet image (emulation), 8 an Ethernet transfer (relay).
    THandleMemDataOptionFunc GetMemDataFunc();
    // The bytes the stream must hold for the transfer; 0 when nothing was queued.
    int HandleMemDataFuncDev(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& OnCompleteEvent);
    int HandleMemDataFuncEmulOption(QIODevice* Stream, int Start, int Size, int Option,
                                    const TNotifyEvent& OnCompleteEvent);
    int HandleMemDataFuncEmul(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& OnCompleteEvent);
    int HandleEthDataFuncEmul(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& OnCompleteEvent);
    // Key "ComModule|Params" or "ComModule|EthParams" of the model's BinData; the byte count stored or read.
    int HandleMemDataFuncEmulEx(TFDConnection* Connection, QIODevice* Stream, int Start, int Size, bool Read,
                                const QString& Key, const TNotifyEvent& OnCompleteEvent);
    TFDConnection* GetDBConnection() const;
    // One entry per row of the model's MeasEthView, ordered by ID; empty without the view.
    void FillEthMeasRegArray(TEtherFloatEditParamsArray& Dst);
    // The window's own request proxy on the relay's line (real device only); freed with the window.
    void CreateModBusProxyExt();
    void FreeModBusProxyExt();
    TDevModBusProxyExt* DevExt() const { return fDevExt.get(); }
    // The probe has started and not decided yet.
    bool ProbeRunning() const { return fProbing; }
    // A fatal error of the proxy's queue: "MainProg\DeviceWorkError".
    void OnReadIdentFatalException(QObject* Sender);
    // Board detection: the client's no-answer handler is swapped for ComInDevNoneAnswer meanwhile.
    void PrepareCreateChekComInDev();
    void RestoreInitialNoneAnswer();
    void ComInDevNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                            std::uint32_t StartAdres);
    // The firmware versions and the assignment tables, which the probe's decisions rest on.
    void ExecDevInfoProcs();

    // --- the communication board and IEC commands ---
    // Reads the board from the relay's type code and registers and shows the commands it allows.
    void DetectComInDev();
    void mnuDetectComInDevClick();
    void mmDezUdivuClick();
    void mmBINClick();
    void mmCOMInitClick();
    void mmEraseGooseTableClick();
    void mmEraseGooseLogClick();
    void mmSaveCOMToPCClick();
    void mmLoadCOMFromPCClick();
    void mmicdClick();
    void mmIEC61850IIDFileGenClick();
    void mmicdClickSimple();
    void mmscdClick();
    void mmPr_103_104_tblAIGenClick();
    void mm103IdentClick();
    // Proc with the settings-change watcher paused; resumed also when Proc fails.
    void DoSomeThingWithDezUdivu(const std::function<void()>& Proc);
    // A board settings file's registers are the forms database's; raises "DezUdivu ust save error" for
    // a sender that is no transfer.
    void ComUstSaveAfterUstListLoad(QObject* Sender);
    void PauseWatcher();
    void ResumeWatcher();

    // --- service and configurator commands ---
    void mmClearLogAlarmClick();
    void mmClearLogEventClick();
    void mmClearOscilClick();
    void mmCkearAllClick();
    void mmClearCtrlSizeAndPosClick();
    void mnuEnableDiagramEditClick();
    void mnuShowNACountClick();
    // 1 alarm journal, 2 event journal, 3 oscillograms.
    void SendClearComand(std::uint8_t ComType);
    void ShowPagesTree();
    void ShowActivePageTree();
    void ShowListWithTreeObjects();
    void AssignSpecValueEvent(QObject* Sender);
    void AssignCPUVersionEvent(QObject* Sender);

protected:
    // The package's action manager: its "ToolBar" actions join the tool bar.
    virtual TActionManager* GetActionManager() = 0;
    // The package makes all six page frames.
    virtual void CreateFrames() {}
    virtual void InitFrames();
    virtual void DestroyFrames() {}
    virtual void OnAfterFirstVerPoResive(QObject*) {}
    virtual void OnInfoAllLetterRegsResive(QObject* Sender);

    // The form's designed size: a sub-window sizes itself from it when no placement is stored.
    QSize sizeHint() const override { return {760, 520}; }
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    TfrmDevInfo* frmInfo = nullptr;
    TfrmDevConfig* frmConfig = nullptr;
    TfrmDevSettings* frmSettings = nullptr;
    TKV610_frmMeasurment* frmMeasurement = nullptr;
    TfrmKV610_pgcLog* frmpgcLog = nullptr;
    TfrmKV610_OscilRead* frmGetOscil = nullptr;

    bool Ctrl_Down = false;
    int FNoneAnswerCount = 0;
    TClientExceptEvent FOldNoneAnswer;
    bool fNoneAnswerSwapped = false;
    std::unique_ptr<TDevModBusProxyExt> fDevExt;
    std::unique_ptr<TModbusClient> fDevExtClient; // the proxy's client on the device's line

    // A menu item under Parent, its click (when given) through the exception guard; model windows add
    // theirs so.
    TMenuItem* AddItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                       void (TfrmDevMain::*Handler)() = nullptr);

private:
    void CreateMenu();
    void CreateBoardMenu();
    void DetectComInDevDone();
    void CreateIEC61850();
    // Template Key of the forms database into IEC61850, then Generate with the watcher paused.
    void GenerateWithTemplate(const QString& Key, void (TIEC61850::*Generate)(const std::function<void()>&));
    bool fWatcherWasOn = false;
    int fWatcherPauses = 0;
    void CreateActions();
    void LoadMenuCaptions(TMenuItem* Item);
    void SetNameAndCaptionMask();
    void AddEmulMenuItems();
    void PgcChanging(QObject* Sender, bool& AllowChange);
    void PgcChange(QObject* Sender);
    void ClientWorkStart(QObject* Sender);
    void SwitchWatcher(bool On);
    // Runs Proc once the re-read password grants access.
    void ExecWithPassword(const std::function<void()>& Proc);
    // The relay's apply command after a completed transfer; the pages are refreshed either way.
    void ApplyAfterTransfer(int Result);
    // The stored folder of Key, else the user's data folder.
    QString StoredFolder(const QString& Key) const;
    // Closes the window once the queued writes have ended.
    void CloseOnceWritten();
    bool WritesPending() const;
    void PostClose();
    // Excel exchange helpers: every setting read through a settings transfer, OnRead getting the filled
    // register source; the sheet's rows; the sheet's layout check; the sheet turned into settings lines.
    bool ReadAllSettings(const std::function<void(QObject*)>& OnRead);
    int SaveRegsToExcelEvent(QObject* Sender);
    QStringList GetDevInfoPageColTokens() const;
    void CheckImportSheet(KV610::TfrmExcelExport* Form, const QStringList& InfoLines);
    void XLSImportToList(QObject* Sender, KV610::TfrmExcelExport* Form, const QStringList& InfoLines,
                         TStrings* DataList, QStringList& Errors);
    int ExcelHeadersRow = -1, ExcelNumberCol = -1, ExcelValueCol = -1, ExcelParamCol = -1, ExcelAddrCol = -1;

    QPointer<TKV610_RootInfo> fInfo;
    QString fMaskFormCaption;
    QString fsbSpecCaption, fsbSerialCaption, fsbDevPOVerCaption;
    int fSepMenuItemCount = 1;
    bool fFirstPOVer = false;
    // A read of the relay found its init flag not set: told once the window shows, once per such spell.
    void ReportInitFlagWhenShown();
    bool fInitFlagBoxDue = false;
    bool fInitFlagReported = false;
    bool fConstructed = false;
    bool fShown = false;
    bool fClosed = false;
    bool fPgcActivated = false;
    QPointer<QTimer> fCloseAfterWrites;
    TNotifyEvent fReadAllListener;
    // The probe's two module reads through the proxy.
    void StartProbeWhenIdle(int Waited);
    bool fProbing = false;
    void ProbeModuleName();
    void ProbeModuleKind();
};
