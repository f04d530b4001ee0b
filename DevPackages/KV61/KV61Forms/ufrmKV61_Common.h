#pragma once

// The main window of every KV61 and KV24 relay: it binds to the device object, names and captions
// itself from the relay's identity, shows type code, serial and firmware in its status bar, keeps its
// placement in the model's storage, carries the family's menu items and the password handshake of its
// settings and configuration pages, and hosts the device page control.

#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61_BitWriter.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "TMBRegSorter.h"
#include "TStrings.h"
#include "uBaseTypes.h"
#include "uKVDevInfo.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class TActionManager;
class TFileDialog;
class TKV61Common_Info;
class TMainMenu;
class TMenuItem;
class TStatusBar;
class TUstToFile;
class TWinControl;
class Tfrm61_DBTreePage;
class TfrmMain61_Pgc;

using TfrmMain61_Pgc_Class = std::function<TfrmMain61_Pgc*(QObject* AOwner, TKV61Common_Info* AInfo,
                                                           QAction* AccessAction)>;

class TfrmKV61_DevMain : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // DevInfo must be a family device object (else the invalid-cast error).
    TfrmKV61_DevMain(QObject* AOwner, QObject* DevInfo);
    ~TfrmKV61_DevMain() override;

    TStatusBar* sb;
    QList<QImage> ilToolBar;  // "ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"
    QList<QImage> ilMainMenu; // "ImgSave", "ImgOpen"

    TKV61Common_Info* Info() const;
    TfrmMain61_Pgc* MainPgc() const { return frmMainPgc; }
    QString MaskFormCaption() const { return fMaskFormCaption; }

    // IDevFormInfo
    std::uint8_t DevAdres() override;
    QString DevName() override;
    void DoOnClose() override;

    virtual TUstToFile* CreateUstToFile();

    void InitDeviceInfo(QAction* AccessAction);
    TfrmMain61_Pgc* CreatePageControl(const TfrmMain61_Pgc_Class& PgcClass, TWinControl* AParent,
                                      QAction* AccessAction);
    // Runs Proc when the device password grants access (asking for it); otherwise re-reads the password
    // and runs Proc only once the re-read's check grants access.
    void ExecWithPassword(const std::function<void()>& Proc);
    // Proc runs once the pages' password keys OR-ed together reach EndSum, each confirmed granted.
    void CheckPasswordForConfigPages(Tfrm61_DBTreePage* Page1, Tfrm61_DBTreePage* Page2, int EndSum,
                                     const std::function<void()>& Proc);

    // Mask bit i refreshes status-bar panel i (type code, serial, firmware).
    void FillStatusBar(int Mask);
    void UpdateCaption();
    void UpdateVisibleItems(int Mask);
    void OnSetSpecValue(QObject* Sender);
    void OnAfterPasswordChange(QObject* Sender);
    // The access action's "ImageIndex" and icon (1 locked, 2 unlocked).
    void SetAccessImage(int Index);
    void ClientWorkStart(QObject* Sender);

    // Menus: the items of the window's first main menu, found by name at any depth.
    TMainMenu* MainMenu() const;
    TActionManager* GetActionManager() const;
    TMenuItem* GetConfigMenuItem() const;
    TMenuItem* GetSpecMenuItem() const;
    TMenuItem* GetDeviceMenuItem();
    void AddConfigMenuItems();
    void ReplaceDevNameTokens();
    void UpdateDeviceMenuItems();
    void LoadMenuCaptions();
    void AssignSpecValueEvent(QObject* Sender);

    // The steps the form runs: after construction (once), at show, at activation, at close.
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();

    // Placement: "MainForm\FormSize" in the model's storage, eleven numbers.
    void LoadFormSizeAndState();
    void SaveFormSizeAndState();
    void FrmStoregAfterRestorePlacement();
    void FrmStoregBeforeSavePlacement();

    // Developer commands of the "Service" menu (2028-2030); true when the command is known.
    bool WMSysCommand(int Command);
    void InsertCommands();
    void ShowMenuCaptions();
    void ShowTabCaptions();
    void ShowActionCaptions();

    // --- settings files and Excel exchange of settings (ufrmKV61_Common_Excel.cpp) ---
    // Hooks of the model windows.
    virtual QString GetRegTypeName(TMBReg* Reg, const QString& CPUVersion, const QString& SubKey);
    // After a successful Excel import; the model shows or writes fGlobalDataList.
    virtual void LoadAllTextData(TStrings* List);
    virtual void FillTotalRegList();
    // Register name (or name, "@" and bit number) to "tab|node|-|protection" of the export rows.
    virtual void CollectExportCaptions(TStrStrDictionary* Dictionary);
    virtual int DefineGroupIndex(const QString& RegName);
    virtual void ShowCompleteExportMsg(bool Success);

    // The settings registers (status column StatusCol of "RegData") read into TotalRegList and, with
    // AskFile, saved to the ".ust" file the user chooses; false when cancelled or the read failed.
    bool SaveRegsToCompEx(TUstToFile* Transfer, const QString& StatusCol, const TNotifyEvent& OnComplete,
                          bool AskFile);
    // A read without a file; Proc, when given, runs instead of OnComplete with the transfer's auto-fill.
    bool SaveRegsToComp(const TNotifyEvent& OnComplete, const std::function<void(QObject*)>& Proc);
    void SaveRegsToCompEvent(QObject* Sender);
    QString GetFileDialogTitle(bool Save);
    QString GenerateFileName(const QString& Prefix, const QString& Ext);
    void ProcessCustomFile(TFileDialog* Dialog, const std::function<void(const QString&)>& Proc,
                           const QString& Prefix, bool ShowInfo);
    virtual void ShowFileSizeAndTime(const QString& FileName);

    // Excel export: the settings read, one row per setting (per listed bit of a bit register).
    bool PrepareXLSExport();
    // Raises "SaveRegsToExcelEvent: Bad TotalRegList.Count = <n>" when the lines do not match the read.
    void SaveRegsToExcelEvent(QObject* Sender);
    bool ExportSettingsToExcel(const QString& FileName);
    void ExportAsXLS();

    // Excel import: a sheet back into fGlobalDataList (device line, then "name=$hex" lines).
    bool ImportSettingsFromExcel(const QString& FileName);
    void ImportFromXLS();
    void OnAfterOpenXlsFile(QObject* Sender);
    void DetectExcelHeadersRow();
    void ShowImportErrors(TExcelImportErrors Errors);
    bool XLSImportToList(const QStringList& InfoList, TStrings* DataList, const TColOrders& ColOrders);
    bool XLSImportToListEx(QObject* Sender, const QStringList& InfoList, TStrings* DataList,
                           const TColOrders& ColOrders);
    bool CompleteXLSImport();
    void XlsProgressEvent() {}
    void SetExcelImportResult(TExcelImportError Value);

    // Column list of the workbook ("DevInfoPage\ColOrder", "DevInfoPage\ColWidths").
    TColOrders GetDevInfoPageColOrders();
    QStringList GetDevInfoPageHeaders(const QString& Lang);
    void ImportGridColWidths();
    int GetColOrdersAndTitles(TColOrders& Orders, QStringList& Titles, QList<int>& Widths);
    void GetColNamesAndTitles(QStringList& Names, QStringList& Titles);
    QStringList GetDevInfoItems();
    QString ExportTypeName();
    void ExportDeviceInfo(int StartCol);
    void Prepare_Export_Captions();
    void FillRegSorter(QObject* Letter);
    void AddExtraRegItems();

    TStrings* TotalRegs() const;
    TStrings* GlobalDataList() const;
    QString LastExcelFileName() const { return ExcelFileName; }
    TExcelImportErrors ImportErrors() const { return ExcelImportErrors; }

protected:
    TMBRegBitSorter RegSorter{QChar(u'@')};
    TKV61_BitWriter BitWriter{true};
    int fMBRegsCount = 0;
    std::function<void(QObject*)> SaveRegsToCompProc;
    int ExcelHeadersRow = -1, ExcelNumberCol = -1, ExcelAddrCol = -1, ExcelValueCol = -1, ExcelParamCol = -1;
    TExcelImportError FExcelImportResult = errGood;
    TExcelImportErrors ExcelImportErrors;
    bool Ctrl_Down = false;
    bool Captions_Ready = false;
    std::unique_ptr<TStringList> TotalRegList = std::make_unique<TStringList>();
    TStrStrDictionary TotalRegDic;
    TStrStrDictionary CapRegDic;
    std::unique_ptr<TStringList> fGlobalDataList = std::make_unique<TStringList>();
    QString ExcelFileName;
    // The file of the running export, named in its failure message.
    QString fExcelTarget;
    // The import stopped on an error already shown (an unknown sheet language).
    bool fExcelImportAborted = false;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // The placement host: the MDI sub-window when there is one, else the window itself.
    QWidget* PlacementWidget();
    void SetMaskFormCaption();
    // In the main window's work area: runs FormActivate each time this window's sub-window becomes the
    // active one.
    void FollowSubWindowActivation();

    QPointer<TfrmMain61_Pgc> frmMainPgc;
    bool fDisableDiagActions = false;
    bool DontReadAfterSave = false;
    bool fDefSetMode = false;

private:
    void OnInfoReadAllReg(QObject* Sender);
    void OnInfoAllLetterRegsResive(QObject* Sender);
    void OnMBConError(QObject* Sender);
    void PasswordCheckMessage(std::intptr_t Key, std::intptr_t Access);
    void UpdateUserInfoMessage();
    void AddDiagramMenuItems(TMenuItem* Parent);
    void RemoveRegsReceiveEvent();
    // Polls the page control and closes the window once no page is saving; Answered: the save is the
    // one the close question started.
    void CloseOnceSaved(bool Answered);

    QPointer<TKV61Common_Info> fInfo;
    QString fMaskFormCaption;
    QPointer<QAction> AccessAction;
    TNotifyEvent fReadAllRegsListener;
    int fPswdKeyOrSum = 0;
    int fPswdKeyEndSum = 0;
    std::function<void()> fAfterPswdCheck;
    bool fCreated = false;
    bool CommandsReady = false;
    bool fClosed = false;
    // Polls the page control while a close waits for a running save to end.
    QPointer<QTimer> fCloseAfterSave;
    bool fSavedAtClose = false;
};
