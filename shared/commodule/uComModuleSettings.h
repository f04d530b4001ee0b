#pragma once

// The settings dialog of the relay's plug-in communication board. It has no fixed pages: it reads the
// board's hardware version, finds the module in ComModule.db and builds every page and control from
// the description texts stored there, then binds each control to its bytes of the memory image. The
// board itself is only reached through the host's memory function.

#include "Classes.h"
#include "Forms.h"
#include "uBaseTypes.h"
#include "uEthData.h"
#include "uEtherTypes.h"
#include "uLibTypes.h"
#include "udmComModule.h"

#include <QBuffer>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class TBitMatrix;
class TButton;
class TdmComModule;
class TExpressionParser;
class TFDConnection;
class TLabel;
class TOpenDialog;
class TPanel;
class TQueryList;
class TRegExComponentList;
class TSaveDialog;
class TStatusBar;
class TStrings;
class TStringList;
class TWinControl;
class TSafeBoolObject;
class TStatusProgressUpdater;

// What the host gives the dialog, read once.
struct TComModuleDlgParams
{
    TFDConnection* DevCon = nullptr;        // the device's database (settings storage)
    TEtherFloatParamsArrayProc EthRegProc;  // measurement values for the table; may be unset
    THandleMemDataOptionFunc MemDataFunc;   // reads and writes module memory; required
    TStrStrFunc LangStrFunc;                // host texts by "Section\Key"; required
    TSaveChangeMsgFunc SaveChangeFunc;      // asks what to do with unsaved changes; required
    QString LangName;                       // names the text column of the description
    QString DevName;
    QString DevIdent;
    QString DBFileFolder;                   // folder of ComModule.db with trailing separator; "" = beside the program
    QString HiddenEthKeys;                  // comma-separated keys hiding parts of the table
    QString StorageName;                    // the device's settings table (Section, Key, Value)
    bool InitWithZero = false;
    bool IsEmul = false;
};

// What happens once a control exists.
enum TDezUdivuValueType
{
    vtDesign = 1,   // its design properties are applied
    vtDatabase = 2, // it is bound to memory
    vtLabel = 4,    // its label is created
    vtCheckBox = 8, // its check box is created
};
using TDezUdivuValueTypes = int;
constexpr TDezUdivuValueTypes vtAllValueTypes = vtDesign | vtDatabase | vtLabel | vtCheckBox;

struct TExtraValuesRec
{
    TDezUdivuValueTypes ValueTypes = vtAllValueTypes;
    bool IsDataObj = true;
    void Init()
    {
        ValueTypes = vtAllValueTypes;
        IsDataObj = true;
    }
};

enum TCompareType
{
    cmpLE,
    cmpEQ,
    cmpGT,
    cmpNE
};

class TfrmComModuleSettings : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmComModuleSettings(QObject* AOwner = nullptr);
    ~TfrmComModuleSettings() override;

    // --- life cycle ---
    void SetDefaultPosition(bool DoShow);
    // Exceptions of the build leave to the caller.
    void AcceptParams(const TComModuleDlgParams& Params);
    // False (and nothing read) when ComModule.db is missing or cannot be opened.
    bool Init();
    void LoadHardwareInfo(const TNotifyEvent& Completion);
    void CreateAndInitControls(QObject* Sender);
    bool IsReady() const { return fIsReady; }
    // Runs the dialog modally: the message panel shows once the data are loaded.
    void ShowModalDlg();
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // The end of every full load: image into the controls, tracking on, initial image taken.
    void CompleteLoadingData();
    // The host's progress reports: below 0 a run starts, above 0 units done, 0 clears.
    void EthDataProgressEvent(int Value);
    void AcceptCancelObj(TSafeBoolObject* Obj) { fCancelObj = Obj; }
    TSafeBoolObject* CancelObj() const { return fCancelObj; }

    // --- module memory ---
    void DetectMinMaxValues();
    void LoadData(bool InitWithZero);
    void OnLoadDataComplete(QObject* Sender);
    void LoadEthData(bool InitData);
    void ReadFromDev();
    int EmulDataFunc(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& OnCompleteEvent);
    void SaveData(bool SaveCurrent);
    bool CommonDataChanged() const;
    void OnSaveDataComplete(QObject* Sender);
    void OnSaveDataAllComplete(QObject* Sender);
    void OnInitDataComplete(QObject* Sender);
    void Write_CRC_Sums();
    // Marker 0x5A after the group, then the sum of the group and the marker; returns the sum.
    std::uint8_t Write_CRC_Sum(int Offset, int Size);
    void SaveCtlData();
    void OnSaveControlDataComplete(QObject* Sender);
    void ShowProgressUpdaterStage(int Stage);
    std::uint16_t GetMemStreamCRCValue() const;
    const QByteArray& InitImage() const { return fInitStream; }

    // --- change tracking ---
    void UpdateChangeCount(QObject* Sender);
    int ControlDataChanged(QObject* Control, bool& Changed);
    void CollectGroupCheckBoxChanges(QObject* Sender);
    void AddWriteOption(int Option, bool AddOper);
    bool IsWriteOption(int Option) const;
    bool DataAreNotSaved() const { return IsWriteOption(0); }
    int WriteFlags() const { return fWriteFlags; }
    void UpdateSaveStatus();
    void InitNotChangedBits();
    bool IsControlChanged(const QObject* Control) const;
    bool TrackChanges() const { return fTrackChanges; }
    bool DataFromFile() const { return fIgnoreDataFunc; }

    // --- checks and service commands ---
    void DetectBadMacAddress();
    bool GetDataOffsetRange(QObject* Control, int& Offset, int& Size);
    QString GetRangeStr(const QObject* Control) const;
    // The text "Show Pnt Name" shows for a control.
    QString ParentNameText(QObject* Active) const;
    void ShowParentName();

    // --- settings files ---
    void actLoadFromExecute();
    void actSaveToExecute();
    void LoadFromFile(bool UseRawData);
    void SaveToFile(bool UseRawData);
    QString SelectFileNameDef(const QString& DevName, const QString& Ext) const;
    void PrepareDialog(TOpenDialog* Dialog, bool DoSave, const QString& Ext);
    void ProcessFileWithDlg(TOpenDialog* Dialog, const std::function<void(const QString&)>& Proc);
    void ShowFileSizeAndTime(const QString& FileName);
    void WriteStreamToTextFile(const QString& FileName);
    bool ReadStreamFromTextFile(const QString& FileName);
    // Applies the value lines to Image (a scratch copy): every line or none.
    void LoadDataFromList(TStrings* List, QByteArray& Image);
    void ApplyMemStream(bool SaveToDev);
    bool AutoSaveData() const { return fAutoSaveData; }

    // --- the description language ---
    void PushParams(const QStringList& List);
    void PopParams();
    QStringList GetLastParams(int Level) const;
    QString ReplaceParams(const QStringList& AParams, const QString& AName, const QString& AFormat,
                          QObject* ASelf, QObject* ALink, int MaxCount = 0);
    QString ReplaceSpecialChars(const QString& Text, int StackLevelDef);
    QString GetValueByKeyFromStack(TQueryList* List, const QString& Key);
    QString GetValueByKeyWithParams(TQueryList* List, const QString& Key, const QStringList& Params);
    QString ReplaceMath(const QString& Text);
    QString ReplaceParamsWithMath(const QString& Text, const QStringList& AParams, QObject* ASelf,
                                  QObject* ALink);
    void ReplaceParamsWithArguments(QStringList& Values, bool UseMath);
    bool GetSysFuncStr(const QString& Expr, QString& Result);
    int GetSysFuncValue(const QString& Func, const QString& Arg, QString& Result);
    QString ReplaceObjectProps(TClass Class, QObject* Object, const QString& Token, const QString& Text);

    // --- conditions and event actions ---
    bool EstimateCondition(const QString& Line, const QStringList& Params, bool Default);
    bool EstimateConditions(TStrings* List, const QStringList& Params, bool AndLogic);
    int EstimateConditionByList(QStringList& Params, TQueryList* Entry, const QString& Key);
    bool DisableCreation(TQueryList* Entry);
    void LinkEventList(QObject* Control, TQueryList* Entry, const QStringList& AParams);
    void ExecuteActions(QObject* Control, TQueryList* ActionList, const QString& Param);
    void ExecuteAllActions();
    // The "OnChange" actions of one control.
    void ExecuteAllActions(QObject* Control);
    void ExecuteAllEvents();

    // --- building ---
    static void RegisterObjTypes();
    void CreateControls(bool InitWithZero);
    // Entries: a list whose items are object entries (their children their keys).
    void CreateControlsEx(TQueryList* Entries, TQueryList* TypeList, const QString& MapNameParams,
                          TWinControl* Parent);
    void SetDesignProperties(QObject* Control, TQueryList* Props, QObject* ALink, const QStringList& AParams);
    QObject* FindObjectByParentOrOwner(QObject* Control, const QString& Name) const;

    // --- binding ---
    void LinkBaseParams(QObject* Control, TQueryList* BaseEntry, bool DoMinMax, const QStringList& AParams);
    void LinkBitNumOfControls();
    void AddBitOffset(QObject* Control, int Offset);
    QList<quint16> GetBitNumbers(int Offset) const;
    void WriteDataToControl(QObject* Control, const TBaseInfoChangeRec& Rec);
    void ReadDataFromControlEx(QObject* Control, const TBaseInfoChangeRec& Rec);
    void ReadDataFromStream();
    void WriteDataToStream(bool WriteCRC);
    void SaveOffsetsToSorter();
    static TTypeIdent GetTypeIdent(const QObject* Control);
    bool FindBaseRec(const QObject* Control, TBaseInfoChangeRec& Rec) const;
    QString GetMapNameStr(const QObject* Control) const { return fCtlMapNameDic.value(Control); }
    // The memory image (the bytes the controls show).
    QByteArray& MemImage() { return fMemStream->buffer(); }
    TEthGenRndBytes& EthBytes() { return fEthBytes; }
    int MinOffset() const { return FMin; }
    int MaxOffset() const { return FMax; }
    const std::map<int, QPointer<QObject>>& IntCtlSorter() const { return fIntCtlSorter; }

    // --- module recognition and visibility ---
    QString HW_Version() const { return fHW_Version; }
    QString Mod_Name() const { return fMod_Name; }
    bool IsDNP3() const { return fIsDNP3; }
    QString Get_HW_Version() const;
    void Assign_HW_Version();
    void FillHiddenControls();
    void AddDeviceHiddenControls();
    void ShowHideTabSheets();
    bool IsControlHiddenStr(const QString& Name) const;
    const QStringList& HiddenControls() const { return fHiddenControls; }
    void SetFormCaption();
    void LoadControlCaptions();
    bool HasEthernet();
    bool SkipEthKeys() const { return IsEthKeyHidden(QStringLiteral("Eth")); }
    bool IsEthKeyHidden(const QString& Key) const;
    bool IsOneEthKeyHidden(const QString& Keys) const;
    bool AreExtraControlsHidden() const { return IsEthKeyHidden(fIsDNP3 ? QStringLiteral("Dnp") : QStringLiteral("Eth")); }
    bool IsExtraConfigHidden() const { return IsEthKeyHidden(QStringLiteral("Cfg")); }

    // --- device settings storage ---
    QString GetDevStorageStr(const QString& SectionKey) const;
    bool SetDevStorageStr(const QString& SectionKey, const QString& Value);

    TdmComModule* dmComModule() const { return fDM.get(); }
    TQueryList* CfgDevList() const { return fCfgDevList.get(); }
    TQueryList* CfgDevTypes() const { return fCfgDevTypes.get(); }

    // --- the form's components ---
    TPanel* pnlButtons = nullptr;
    TButton* btnLoadFromFile = nullptr;
    TButton* btnSaveToFile = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnReadFromDev = nullptr;
    QToolButton* btnExtCmds = nullptr;
    QMenu* pmExtCmds = nullptr;
    TButton* btnClose = nullptr;
    TLabel* lbl_CRC_Byte = nullptr;
    TPanel* pnlControls = nullptr;
    TStatusBar* sbStatus = nullptr;
    QAction* actLoadFrom = nullptr;
    QAction* actSaveTo = nullptr;
    QAction* actSaveToDev = nullptr;
    QAction* actReadFromDev = nullptr;
    QAction* actSaveCtlData = nullptr;
    QAction* actShowParentName = nullptr;
    QAction* actExtMode = nullptr;
    TOpenDialog* dlgOpen = nullptr;
    TSaveDialog* dlgSave = nullptr;

    void btnCloseClick(QObject* Sender);
    void actExtModeExecute();
    void actSaveToDevExecute();

private:
    void CreateFormComponents();
    // The value of an arithmetic text; the parser's error when it has none.
    double EvaluateMath(const QString& Text);
    void LoadBitMatrix();
    void FillHiddenControlsEx(TBitMatrix* Matrix);
    void ShowHideTabSheetsEx(TBitMatrix* Matrix);
    void LoadConfigList();
    std::unique_ptr<TQueryList> LoadDevQueryList(const QString& SectionKey) const;

    // building steps
    QObject* CreateControlObject(const QString& Name, TQueryList* Entry, TQueryList* TypeList,
                                 TWinControl* Parent, const QString& MapNameParams);
    QObject* CreateControlObjectEx(TWinControl* Parent, const QString& Name, TQueryList* Entry,
                                   TQueryList* TypeList, TDezUdivuValueTypes ValueTypes, QObject* LinkControl,
                                   bool IsDataObj, const QString& MapNameParams, bool DefineExtraValues);
    QObject* CreateControl(TWinControl* Parent, const QString& Name, const QString& ArgText,
                           TQueryList* TypeEntry, bool SetBaseParams, QStringList& Args);
    QObject* CreateControlByClassAndName(TWinControl* Parent, TClass Class, const QString& Name);
    void CreateChildren(QObject* Control, TQueryList* Entry, const QStringList& AParams);
    void CreateSubControlsByCycle(TWinControl* Parent, TQueryList* Cycle, const QString& MapNameParams);
    void CreateControlLabel(QObject* Control, TQueryList* Entry, TQueryList* TypeEntry, TQueryList* TypeList,
                            const QStringList& Args);
    void CreateControlCheckBox(QObject* Control, TQueryList* Entry, TQueryList* TypeEntry,
                               TQueryList* TypeList, const QStringList& Args);
    TQueryList* FindType(const QString& TypeName, TQueryList* TypeList);
    void GetExtraValues(TQueryList* TypeEntry, TExtraValuesRec& Rec) const;
    QString EntryPath(TQueryList* Entry) const;
    [[noreturn]] void RaiseEntryError(const QString& Text, const QString& Name, TWinControl* Parent,
                                      TQueryList* Entry) const;

    // binding steps
    void ReadPropValues(QObject* Control, TQueryList* Entry, TDezUdivuValueTypes ValueTypes,
                        QObject* LinkControl, const QStringList& Params, const QString& MapNameParams);
    void AddBitControlToArray(QObject* Control, const QString& Name);
    QVariant ConvertControlPropValue(QObject* Control, const TBaseInfoChangeRec& Rec, const QVariant& Value,
                                     bool DoRead) const;
    static QString GetPropName(const QObject* Control);
    // The record's bytes, empty when they do not lie wholly inside their block.
    TMemBlock GetDataPtr(const TBaseInfoChangeRec& Rec, const QObject* Control);

    // actions
    void AddControlEvent(QObject* Control, const QString& EventName, const QStringList& AParams,
                         TQueryList* ActionList);
    void OnCustomControlEvent(QObject* Sender, const QString& EventName);
    void ApplyAssignments(QObject* Control, TStrings* Lines, const QStringList& Params);
    void SetCustomControlEvent(QObject* Control);
    void SetCheckBoxCaption(QObject* Sender);
    void ControlChanged(QObject* Sender);

    // A host transfer of the image whose completion runs Method on this dialog while it is open. The
    // completion keeps the stream alive: a host may write into it after the dialog has gone.
    using TCompletionMethod = void (TfrmComModuleSettings::*)(QObject*);
    int CallMemFunc(const THandleMemDataOptionFunc& Func, int Start, int Size, int Option,
                    TCompletionMethod Method);
    TNotifyEvent MakeCompletion(TCompletionMethod Method);
    void PostCloseMessage();
    QString LangText(const QString& Key) const;
    void SetStatusText(int Panel, const QString& Text);
    void EnsureImageSize(int Size);
    void WriteControlGroupToStream(QObject* Control);
    bool CompareControlBytes(QObject* Control, const TBaseInfoChangeRec& Rec) const;
    void SetNotChangedBit(int Index, bool Value);
    QStringList SaveDataToList();
    QObject* FindActiveBaseControl() const;
    // The control holding the keyboard focus in this dialog, else the form's active control.
    TControl* CurrentControl() const;

    std::unique_ptr<TdmComModule> fDM;
    std::unique_ptr<TQueryList> fCPObjects;
    std::unique_ptr<TQueryList> fCPTypes;
    TQueryList* fTypeList = nullptr; // the "Types" item of fCPTypes
    std::map<QString, std::unique_ptr<TQueryList>> fDBTypeLists;
    std::unique_ptr<TQueryList> fHWGroups;
    std::unique_ptr<TQueryList> fCfgDevList;
    std::unique_ptr<TQueryList> fCfgDevTypes;
    std::unique_ptr<TExpressionParser> fParser;
    std::unique_ptr<TBitMatrix> fBitMatrix;
    std::unique_ptr<TBitMatrix> fDevMatrix;
    std::unique_ptr<TRegExComponentList> fRegExComps;
    QStringList fParams;       // the parameter stack
    QStringList fHiddenControls; // sorted, compared without regard to case
    QStringList fHiddenEthKeys;

    QStringList fEntryPath;    // names of the entries being created, for error texts

    // per-control tables
    TCtlBaseDic fCtlBaseDic;
    TCtlLabelDic fCtlLabelDic;
    QHash<QString, TControlReplyRec> fCtlEventsDic; // "name@event"
    std::vector<std::unique_ptr<TQueryList>> fEventLists; // copies of the action lists the events run
    QHash<const QObject*, QList<QPointer<QObject>>> fNotifyObjs; // objects with the caption handler
    QHash<const QObject*, QString> fCtlMapNameDic;
    QMap<QString, QList<QPointer<QObject>>> fMapNameCtlDic;
    QMap<QString, QPointer<QObject>> fNameCtlDic;
    std::map<int, QPointer<QObject>> fIntCtlSorter;
    std::map<int, QList<quint16>> fBitOffsets;
    std::vector<QPointer<QObject>> fCtlOrder; // bound controls in registration order

    std::shared_ptr<QBuffer> fMemStream;
    QByteArray fInitStream;
    TEthGenRndBytes fEthBytes;
    TEthGenRndBytes fEthInitBytes;
    int FMin = 0;
    int FMax = 0;

    THandleMemDataOptionFunc fMemDevDataFunc;
    THandleMemDataOptionFunc fMemDataFunc;
    TStrStrFunc fLangStrFunc;
    TSaveChangeMsgFunc fSaveChangeFunc;
    TEtherFloatParamsArrayProc fEthRegProc;
    TFDConnection* fDevCon = nullptr;
    QString fDevName;
    QString fDevIdent;
    QString fDBFileFolder;
    QString fStorageName;
    QString fLang;
    QString fHW_Version;
    QString fMod_Name;
    bool fIsDNP3 = false;
    bool fIgnoreEthernet = false;
    bool fInitWithZero = false;
    bool fEmul = false;
    bool fIsReady = false;
    bool fAllDataLoaded = false;
    bool fTrackChanges = false;
    bool fDestroying = false;     // built controls going away fire no actions
    bool fInAcceptParams = false; // a completion arriving now is the host's synchronous answer
    bool fIgnoreDataFunc = false; // the data came from a file
    bool fAutoSaveData = false;
    bool fNeedClose = false;
    bool fClosed = false;         // late completions of a closed dialog do nothing
    bool fWasStopped = false;
    int fWriteFlags = 0;
    int fHostCallDepth = 0;       // inside a host call: its completion is a synchronous answer
    std::vector<bool> fNotChangedBits;
    QList<QPointer<QObject>> fChangedControls;
    QString fProcessDeviceKey;
    QString fDeviceTimeKey;
    TSafeBoolObject* fCancelObj = nullptr; // the host's, never owned
    std::unique_ptr<TStatusProgressUpdater> fProgress;
};

// The exported routines. One dialog runs at a time; they act on it.
void ShowComModuleSettings(const TComModuleDlgParams& Params);
// The running dialog's progress handler; empty when none runs.
void SetEthProgressEvent(TIntEvent& Event);
// Hands the running dialog the host's cancel flag of a long transfer (never owned).
void AcceptCancelObj(TSafeBoolObject* Obj);
// The running dialog, nullptr when none.
TfrmComModuleSettings* ComModuleSettingsDlg();
