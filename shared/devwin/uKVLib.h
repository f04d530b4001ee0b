#pragma once

#include "Events.h"
#include "Format.h"
#include "uKVLibRoutines.h"
#include "uRegExpUtils.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Exception;
class QTimer;
class TDataSet;
class TFDConnection;
class TFDQuery;
class TFDTable;
class TField;
class TKVComEvent;
class TLang;
class TMBConnection;
class TMBRTUConnection;
class TMBTypeInfo;
class TProgSettings;
struct TComSet;

// A library row as the scan matches it.
struct TScanIdentRec
{
    int ID = 0; // LibID
    QString Ident;
    QString Name;
};

class TScanIdentList : public QList<TScanIdentRec>
{
public:
    // The first entry whose Ident equals the text exactly, or -1.
    int IndexOfIdent(const QString& Ident) const;
};

// A name with the LibID of its library row.
struct TNameID
{
    QString Name;
    int ID = 0;
    friend bool operator==(const TNameID&, const TNameID&) = default;
};
using TNameIDList = QList<TNameID>;

enum TLangDataType
{
    lngStorage,
    lngWords,
    lngUnics
};

enum TStatusList
{
    slUnKnown,
    slNormal
};
// One text per device state, filled when the service object starts; device packages show them.
extern std::array<QString, 2> StatusList;

// What a fatal error of the serial line hands the fatal handlers as sender: the error itself.
class TKVFatalError : public QObject
{
    Q_OBJECT
public:
    TKVFatalError(QObject* Connection, const QString& Message, QObject* parent = nullptr);
    QObject* Connection() const { return fConnection; }
    const QString& Message() const { return fMessage; }

private:
    QPointer<QObject> fConnection;
    QString fMessage;
};

using TFatalThreadExceptionEvent = std::function<void(QObject* Connection, const Exception& E)>;
// Builds a list entry's text from the library row the dataset stands on.
using TLibRowStrFunc = std::function<QString(TDataSet* Row)>;

// The program-wide service object: the program database (an in-memory copy of the working ProgSet.db,
// written back shortly after each change), language texts, the settings store, the device library list,
// the serial, wrapper and emulation connections and the serial settings. Created once by CreateKVLib.
// The emulation-data routines, decoders, Modbus error reports, IndexOfMDIChild with the MDI area the main
// window registers (SetMDIArea), ReadBlobDataToMemStream on DBCon and the diagnostic log come from
// TKVLibRoutines.
class TKVLib : public TKVLibRoutines
{
    Q_OBJECT
public:
    explicit TKVLib(QObject* AOwner = nullptr);
    ~TKVLib() override;

    // --- settings store over Storage; keys are "Section\Key" ---
    int GetStorageIntValue(const QString& Key) const;
    QString GetStorageStrValue(const QString& Key) const;
    int StorageIntValueDef(const QString& Key, int Def) const;
    QString StorageStrValueDef(const QString& Key, const QString& Def) const;
    bool StorageBoolValueDef(const QString& Key, bool Def) const; // "TRUE, YES, Y" / "FALSE, NO, N"
    void SetStorageIntValue(const QString& Key, int Value);
    void SetStorageStrValue(const QString& Key, const QString& Value);
    void SetStorageBoolValue(const QString& Key, bool Value);
    QString GetVendorName() const;
    void SetVendorName(const QString& Vendor);

    // --- program files ---
    QString GetDataDBName(const QString& Key) const;
    QString GetCommonDBName(int TypeID) const;
    // The file name stored as program variable, below the program folder; "" when unset or unsafe.
    static QString GetDBFileName(const QString& DevName, const QString& FormName, const QString& Name);
    void LoadProgVendorAndTitle(QString& Vendor, QString& Title) const;
    // The program folder (installed, read-only) and the data folder (written), each with "/".
    static QString MainDir();
    static QString DataDir();
    // The working copy of the program database this object writes back to.
    QString ProgSetFileName() const;

    // --- language ---
    QString LangIdent() const;
    QString LangName() const;
    QStringList GetAllowLangNames() const;
    // The text in the current language: from the language database when it is there, else from the
    // program database's Language table (device "MainProg", form "-"); "" when there is none.
    QString LangStrFunc(const QString& Section, const QString& Key) override;
    // "Key" (section "MainProg") or "Section\Key"; anything else gives "".
    QString LangStrFunc(const QString& SectionAndKey);
    // Lng "" means the current language; only the language database has other columns to offer.
    QString LangStrFuncEx(const QString& Section, const QString& Key, const QString& Lng);
    // The text formatted with Args ("%s", "%d", ...); "" stays "".
    QString FormatLangStrFunc(const QString& Section, const QString& Key, const std::vector<TVarRec>& Args);
    // The language database's "Storage", "tblWords" or "tblUnics", open; nullptr without that database.
    TDataSet* GetLangDataSet(TLangDataType DataType);

    // --- library list, current vendor, by LibID ---
    // Active -1 all rows, 0 inactive, 1 active; the query runs again only for a new Active value.
    TDataSet* GetLibInfoDataSet(int Active);
    TDataSet* GetLibInfoDataSet(int Active, TField*& LibID, TField*& ActiveField, TField*& Name,
                                TField*& Ident);
    QString GetLibraryPath(int LibID);
    QString GetLibraryPath(int LibID, TDataSet*& DataSet);
    QString GetDBPath(int LibID);
    QString GetAltDBPath(int LibID);
    int GetLibIDByKeyField(const QString& FieldName, const QVariant& Value);
    int GetLibIDByIdentName(const QString& Ident);
    bool Load_DB_and_Dev_Names(const QString& FormClass, QString& DBName, QString& DevName);
    bool GetDeviceAndIdentName(int ID, QString& Device_Name, QString& Ident_Name,
                               QString* PAlias_Name = nullptr);
    // A row names a device only with a library; one without holds another database of a model (an older
    // firmware's) and is listed nowhere.
    static bool HasLibrary(TDataSet* Row);
    void LoadDevNames(TNameIDList* DevNamesTrue, TNameIDList* DevNamesFalse, bool UseRefCount = false);
    void LoadIdentNames(TNameIDList* IdentNames, bool UseRefCount = false);
    void LoadLibNames(TNameIDList* LibNames, bool UseRefCount = false);
    void LoadLibNamesAll(TNameIDList* LibNames, TNameIDList* AltNames, bool UseRefCount = false);
    void LoadEntityNames(TNameIDList* List1, TNameIDList* List0,
                         const QString& EntityName = QStringLiteral("Name"),
                         const TLibRowStrFunc& StrFunc = {}, bool UseRefCount = false);
    void FillScanIdentList(TScanIdentList& List);
    void SaveDevNames(const QStringList& ActiveDevNames);
    void ActivateDevice(int LibID, bool IsActive);
    // Replaces the scan list variables by one per device name.
    void SaveDevListForScan(const QStringList& DeviceNames);
    void ChangeRefCount(int /*LibID*/, int /*Delta*/) {}
    bool IsRefCountZero(int /*LibID*/) const { return true; }
    void RefreshLibInfo() {}
    // The vendor's rows of AltInfo with their library's DBPath.
    TDataSet* LibNamesDataSet() const;

    // --- connections ---
    TMBRTUConnection* RTUConnection() const { return fRTUConnection; }
    TMBConnection* Connection() const { return fConnection; }
    TMBConnection* EmulConnection() const { return fEmulConnection; }
    TMBTypeInfo* MBTypeInfo() const { return fMBTypeInfo; }
    TKVComEvent* KVComEvent() const { return fKVComEvent; }

    // --- serial settings ---
    void LoadComSettings();
    void SaveComSettings();
    // Keeps ComPortName when it exists as a device file or the system lists it; else the last listed port
    // ("" with none). The index of the port in the list, or -1 (also for a kept device file).
    static int SetLastAvailableCOMPort(QString& ComPortName);
    // Handlers get the TKVFatalError on a fatal line error and the serial connection when it closes.
    void AddFatalHandler(const TNotifyEvent& AHandler);
    void RemoveFatalHandler(const TNotifyEvent& AHandler);
    TFatalThreadExceptionEvent OnFatalThreadException;

    // --- text replacement rules ---
    void LoadRegExpArray(const QString& EnableKey, const QString& StorageKey, const QString& ChildKey,
                         const QString& ParentKey);
    TRegExTaskArray* GetTaskArrayPtr() { return &fTaskArray; }

    // --- program database ---
    TFDConnection* DBCon() const { return fDBCon; }
    TProgSettings* ProgSettings() const { return fProgSettings; }
    TLang* Lang() const { return fLang; }
    TFDTable* Variables() const { return fdtVariables; }
    TFDTable* HexCodes() const { return fdtHexCodes; }
    // The program data database's Storage table; nullptr without ProgData.db.
    TFDTable* ProgStorage() const;
    TFDTable* LangStorage() const;
    // Writes the in-memory database to the working copy now (temporary file, then rename).
    void FlushProgSet();
    // How many times the working copy was written back since creation.
    int ProgSetWriteCount() const { return fWriteCount; }
    // The program database could not be opened: the object works without it and the program should end.
    bool DBFailed() const { return fDBFailed; }

    // --- vendor, title and program-wide values ---
    QString AppVendor() const { return fAppVendor; }
    QString AppTitle() const { return fAppTitle; }
    QString GlobalCode() const { return fGlobalCode; }
    int VendorID() const { return fVendorID; }
    void SetVendorID(int Value) { fVendorID = Value; }
    QString ProductVersion() const { return fProductVersion; }
    void SetProductVersion(const QString& Value) { fProductVersion = Value; }
    bool EnableScaling() const { return fEnableScaling; }
    void SetEnableScaling(bool Value) { fEnableScaling = Value; }

    // Asked when the start fails (the program cannot run); by default the application's event loop quits.
    static void SetTerminateHandler(std::function<void()> Handler);

signals:
    // The working copy of the program database was written.
    void progSetWritten();

private:
    // Called by SQLite's commit hook after every committed change of DBCon.
    Q_INVOKABLE void scheduleWriteBack();
    bool OpenProgDB();
    void LoadFileIntoMemory(const QString& Path);
    void OpenDataDBs();
    void OpenLibTables();
    void LoadStatusList();
    void BindConnectionEvents();
    void OnLineFatalError(const QString& Message);
    void OnLineClosed();
    void CallFatalHandlers(QObject* Sender);
    void OnComChange(int EventType, const QString& ComName);
    QString LibRowPath(TDataSet* Row) const;
    QString DBRowPath(const QString& DBDir, const QString& DBName) const;
    bool LocateLib(int LibID);

    TFDConnection* fDBCon = nullptr;
    TProgSettings* fProgSettings = nullptr;
    TLang* fLang = nullptr;
    TMBRTUConnection* fRTUConnection = nullptr;
    TMBConnection* fConnection = nullptr;
    TMBConnection* fEmulConnection = nullptr;
    TMBTypeInfo* fMBTypeInfo = nullptr;
    TKVComEvent* fKVComEvent = nullptr;
    TFDTable* tblStorage = nullptr;
    TFDQuery* fdqLibInfo = nullptr;
    TFDQuery* fdqLibNames = nullptr;
    TFDQuery* fdqVendors = nullptr;
    TFDTable* fdtVariables = nullptr;
    TFDTable* fdtHexCodes = nullptr;
    TFDConnection* dbcLangData = nullptr;
    TFDTable* fdtLangStorage = nullptr;
    TFDTable* fdtLangWords = nullptr;
    TFDTable* fdtLangUnics = nullptr;
    TFDConnection* dbcProgData = nullptr;
    TFDTable* fdtProgStorage = nullptr;
    QTimer* fWriteBackTimer = nullptr;

    QList<TNotifyEvent> fFatalHandlers;
    int fLibInfoActive;
    TRegExTaskArray fTaskArray;
    QString fAppVendor;
    QString fAppTitle;
    QString fGlobalCode;
    QString fProductVersion;
    int fVendorID = -1;
    bool fEnableScaling = false;
    bool fDBFailed = false;
    bool fHaveProgDB = false;
    bool fDirty = false;
    int fWriteCount = 0;
};

// The service object; nullptr before CreateKVLib and after DestroyKVLib.
extern TKVLib* KVLib;
// Creates the descriptor registries and then the service object; does nothing when it exists.
void CreateKVLib();
// Frees the service object, then the registries.
void DestroyKVLib();
