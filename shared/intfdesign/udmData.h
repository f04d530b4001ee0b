#pragma once

// The data module of the interface design tools: the eight design-time databases (program settings,
// the family's global map, a model's map and interface databases, the common interface database and the
// designer's own design, customisation and language databases), their named datasets and the
// operations that find, read, write and renumber pages and tree nodes. Main thread only; the operations
// share the module's datasets, so each leaves its datasets where the next one finds them.

#include "Classes.h"
#include "uAdvProcs.h"
#include "uBaseTypes.h"
#include "uDesignTypes.h"
#include "uRegCtlTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QSize;
class TDataSet;
class TFDCommand;
class TFDConnection;
class TFDCustomQuery;
class TFDQuery;
class TFDTable;
class TField;
class TStringList;
class TStrings;
class TTranslator;

namespace IntfDesign {

struct TDevInfo
{
    QString Ident, DBName, DirName;
};

struct TIDInfoRec
{
    std::uint8_t LangID = 0, VendID = 0, DevID = 0, TreeID = 0;
    std::uint16_t FormID = 0;
    void ExportInfo(TStrings& List) const; // "TreeID=", "FormID=" lines (uDFMCompTypes.cpp)
};

using TDataSetFunc = std::function<void(TDataSet* DataSet)>;
using TLinesDataSetProc = std::function<void(TStrings* Lines, TDataSet* DataSet)>;

// Program variables of a settings database (table Variables): the object library's.
using ::StrVariableRead;
using ::VariableExists;
using ::VariableSave;

// High in the upper 16 bits, the low 16 bits of Low.
int MakeLong(int Low, int High);
// 0 for NULL and for anything that is no whole number (no exception, unlike the rtl's VarToInt).
int VarToInt(const QVariant& V);
// The field's truth value, false for NULL; a missing field counts as disabled, neither lazy nor visible.
// The first two are the object library's.
using ::IsValueDisabled;
using ::IsValueLazy;
bool IsValueVisible(TField* Field);

// A language-text request handed to the module's language event as its sender: Rec.Arg holds
// "Section\\Key", the handler stores the text of the working language in Rec.Res.
class TLangStrRequest : public QObject
{
    Q_OBJECT
public:
    TString2Rec Rec;
};

class TdmData : public TDataModule
{
    Q_OBJECT

public:
    explicit TdmData(QObject* AOwner = nullptr);
    ~TdmData() override;

    int LangID() const { return fLangID; }
    QString LangName() const { return fLangName; }
    TFDConnection* TreeViewCon() const { return IntfDevCon; }

    // --- databases ---
    bool InitDB(const QString& Path);
    bool InitGlobalDB(const QString& Path);
    bool InitDeviceDB(const QString& Path);
    // An empty Path re-opens the interface database on its current file.
    bool InitDevIntfDB(const QString& Path);
    // These three keep a connection that is already open (true, whatever Path says).
    bool InitIntfDB(const QString& Path);
    bool InitDesignDB(const QString& Path);
    bool InitCustomDB(const QString& Path);
    bool InitLangDB(const QString& Path);
    QString GetGlobalDBName(const QString& DevCode);

    // --- settings values: "Section\Key" (or "Section|Key") ---
    QString CustomStrFunc(TDataSet* DataSet, const QString& StorageKey);
    QString GlobalStrFunc(const QString& StorageKey);
    QString ProgStrFunc(const QString& StorageKey);
    QString GetExtStrValue(const QString& StorageKey);
    void SetExtStrValue(const QString& StorageKey, const QString& Value);
    QString GetDevStrValue(const QString& StorageKey);
    void SetDevStrValue(const QString& StorageKey, const QString& Value);
    QString DevOrGlobalStrFunc(const QString& StorageKey);

    // --- lists for the designer ---
    void GetVendorList(TStrings* List, TStrings* CodeList);
    void GetDevList(TStrings* List, const QString& Vendor);
    int ProcessLibNames(const QString& Vendor, int Active, const TDataSetFunc& Func);
    void GetTreeList(TStrings* List);
    int ProcessTreeTypes(int TreeID, const TDataSetFunc& Func);
    QString FindDeviceName(int VendorID, int LibID);
    TDevInfo GetDevInfo(int ID);

    // --- other services ---
    // The module's dataset "fdq" + Key, opened; nullptr when there is none.
    TDataSet* GetCustomDataSet(const QString& Key);
    // Start is the least key a missing column needs to be added, Width its VARCHAR width (TEXT for 0).
    bool AddTextColumnsWithDialog(TFDConnection* Con, const QString& Caption, const QString& Table,
                                  std::vector<TStringKeyRec>& Keys, int Start, int Width,
                                  const QString& Prefixes);
    int CheckColumnsInTable(TFDConnection* Con, const QString& Table, std::vector<TStringKeyRec>& Keys,
                            const QString& Prefix, QStringList& Missing);
    int AddTextColumns(TFDConnection* Con, const QString& Table, std::vector<TStringKeyRec>& Keys,
                       const QString& Prefix, int Start, int Width);
    bool ShowYesNoAddColDialog(const QString& Caption, const QString& Table, const QStringList& Missing);

    // --- language state ---
    void SetLangInfo(int ALangID, const QString& ALangName);
    void SaveLangNameToDB();
    void LoadLangNameFromDB();
    QString GetDFMFieldName() const;
    QString GetNodeFieldName() const;

    // --- language data ---
    // "ID | Ident | Caption" of the allowed languages, ID as each line's number; the line count.
    int LoadLangList(TStrings* List);
    // The dictionary translation of W (trimmed) into the column Lang; W unchanged (but trimmed) and
    // false when there is none.
    bool TranslateStr(QString& W, const QString& Lang, bool UseNumTitle);
    // The ID of the plain (not numbered-title) word whose Ru text is Value, exact first, then
    // ignoring case; -1 when none.
    int StrIndexFunc(const QString& Value);
    // Writes the translation of Prefix+SrcLang into Prefix+DstLang for every row of ATable on Con (the
    // text itself where there is none), in one transaction; the rows processed, -1 for a missing
    // column. An unknown table raises the data layer's error.
    int FillWithTranslation(TFDConnection* Con, const QString& ATable, const QString& OrderName,
                            const QString& Prefix, const QString& SrcLang, const QString& DstLang);
    // Prefill of the working language's node names and page texts from the base language.
    int InitTreeDataCaptions(int DevID, int TreeID);
    int InitLangForms2(int DevID, int TreeID);
    int InitLangForms1();
    int InitLangForms(int DevID, int TreeID);
    // Device caption tables: rows per language (a Lang column) or a column per language.
    int InitLangCaptions();
    int InitLangCaptions2();
    // "Section\Key" of the language database's Storage in the working language; "" when missing.
    QString LangStrFunc(const QString& SectionAndKey);
    QString ShortLangStrFunc(const QString& Section, const QString& Key);
    // The event form: Sender is a TLangStrRequest (other senders are left alone).
    void LangStrEvent(QObject* Sender);
    // Rec.Event := the module's LangStrEvent (the event carries the module as its object).
    void GetLangEvent(TEventObjRec& Rec);
    TDataSet* GetLangDataSet(const QString& FormKey);
    TDataSet* GetLangItemsSet(const QString& FormKey);

    // --- images and charts: a key ending in "L" names a row of the model's FmImages (without the
    // "L"), any other key a row of the common tblImages ---
    TDataSet* GetImageDataSet(const QString& ImageKey);
    TDataSet* GetChartDataSet(const QString& ChartKey);
    void ClearImageDataSet();
    // Replaces the common images by the readable files of PicList, each under a new key and named after
    // its file; all or nothing: a file that cannot be read raises and the old images stay.
    int FillImageDataSet(TStrings* PicList);
    void PrepareImageDataSet(const QString& ImageKey, bool KeyAsName, bool& Found, QString& Key,
                             TDataSet*& DataSet);
    // Reads an active row's bytes into Stream or writes Stream (from its start) into the row, adding it
    // when missing; the bytes moved, -1 for a missing or inactive row and for writing by name; an empty
    // key gives the row count.
    int LoadSaveImageData(const QString& ImageKey, QIODevice* Stream, QString& ImageName, bool DoRead,
                          bool KeyAsName);
    int LoadSaveChartData(const QString& ImageKey, TStrings* List, QString& ImageName, QSize& ImageSize,
                          bool DoRead, bool KeyAsName);
    void LoadSaveChartDataStr(const QString&, const QString&, QString&, bool) {}

    // --- equations of a page (empty CtlHash) or of one of its controls ---
    int LoadSaveEqnDataStr(const QString& FormKey, const QString& CtlHash, QString& Str, bool DoRead);
    int SaveListToEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List);
    int LoadListFromEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List);
    int LoadSaveListFromEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List, bool DoLoad);

    // --- device map data ---
    QString GetClusterType(const QString& ClusterName);
    // "Name | Adres" of the names that are clusters of the map, Adres as the line's number.
    int AddClusterNames(TStrings* ANames, const QStringList& Names);
    int LoadSaveDevDataByClusterName(QIODevice* Stream, const QString& ClusterName, bool DoRead);
    int LoadSaveDevDataWithStream(QIODevice* Stream, bool Option);
    int GetDevDataLength();
    int LoadSaveDevBinData(QIODevice* Stream, const QString& Section, const QString& Key, bool DoRead);
    void LoadSaveDefSettingsInDB(TStrings* List, bool DoRead);
    void SaveDefSettingsToDB(TStrings* List) { LoadSaveDefSettingsInDB(List, false); }
    void LoadDefSettingsFromDB(TStrings* List) { LoadSaveDefSettingsInDB(List, true); }
    void SaveBitListToDB(TStrings* List);
    void LoadBitListFromDB(TStrings* List);
    void SaveNumInfoRecsToDB(TStrings* List);
    void LoadNumInfoRecsFromDB(TStrings* List);
    int GetPhysMapKeys(TStrings* ANames);

    // --- the common table of the interface database ---
    int FillCommonValues(TStrings* Values, const QString& Section, const QString& Key, bool DoCheck);
    int FillClusterNames(TStrings* ANames);
    int FillMeasImageNames(TStrings* ANames);
    bool FillAdvHeaders();

    // --- page identifiers ---
    static int ConvertID(int TreeID, int ID);
    static bool CompareIDs(int TreeID, int OldID, int NewID);

    // --- page and tree datasets ---
    bool InitTreeData(int DevID, int TreeID, int Option);
    bool InitFormData(int DevID, int TreeID, int Option);
    // fdqFormIDData on the row of the converted ID; nullptr when there is none.
    TDataSet* InitFormDataFast(int TreeID, int ID, int* NewID = nullptr);
    bool InitFormDataWithID(int DevID, int TreeID, int ID);
    bool InitEqnDataWithID(int DevID, int TreeID, int ID);
    bool InitFormDataWithIDLong(int DevID, int TreeID, int ID);
    bool InitAllFormsDataWithID(int DevID, int TreeID, int ID);
    TDataSet* GetFormDataSetForTreeID(int TreeID);
    TDataSet* GetFormDataSet(const QString& FormKey);

    // --- form texts in the working language ---
    bool LoadFormDataWithID(int DevID, int TreeID, int ID, TStrings* List);
    int SaveLangFormToDB(TStrings* List, int DevID, int TreeID, int ID, const QString& FormKey = {},
                         const TDataSetFunc& Proc = nullptr);
    int SaveLoadLangFormWithDB(TStrings* List, int DevID, int TreeID, int ID, const QString& FormKey,
                               bool DoLoad, const TDataSetFunc& Proc);
    bool SaveFormDataWithID(int DevID, int TreeID, int ID, TStrings* List, const QString& FormKey = {},
                            const TDataSetFunc& Proc = nullptr);
    bool SaveFormDataWithID_fdc(int DevID, int TreeID, int ID, TStrings* List);
    bool LoadEqnDataWithID(int DevID, int TreeID, int ID, TStrings* List);
    void SaveFormToLines(const QString& KeyStr, TStrings* Lines);
    void SaveFormInfoToLines(const QString& KeyStr, TStrings* Lines);
    void SaveFormImageToStream(const QString& KeyStr, QIODevice* Stream);

    // --- values by page ID ---
    // Field must be a column of FormData ("no such column: <name>" otherwise); the rows changed.
    int SaveVarByID(const QVariant& Value, int ID, const QString& Field);
    int SaveTextByID(const QString& Text, int ID, const QString& Field);
    int SaveBytesByID(const QByteArray& Bytes, int ID, const QString& Field);
    bool AssignFormFieldValue(int DevID, int TreeID, int ID, const QString& FieldName, const QVariant& Value);
    QString GetCompName(int ID);
    bool IsVisible(int ID);

    // --- page information ---
    bool GetFormInfoRec(int DevID, int TreeID, TFormInfoRec& Rec);
    bool SetFormInfoRec(int DevID, int TreeID, const TFormInfoRec& Rec);
    bool GetIDInfoRec(const QString& FormKey, TIDInfoRec& Rec);
    QString GetFormKey(int DevID, int TreeID, int ID);
    int GetFormCount(int DevID, int TreeID);
    int GetNodeCount(int DevID, int TreeID);
    int GetNodeID(int TreeID, int Parent_ID, const QString& Name);

    // --- aliases and base names ---
    bool LoadFormAliasWithID(int DevID, int TreeID, int ID, QString& Alias);
    bool SaveFormAliasWithID(int DevID, int TreeID, int ID, const QString& Alias);
    QString GetFormBaseName(int DevID, int TreeID, int ID);
    bool SetFormBaseName(int DevID, int TreeID, int ID, const QString& Value);

    // --- extended properties ---
    int SaveExtPropsByID(const QString& ExtProps, int ID);
    int AddExtPropsByID(const QString& FormKey, const QString& ExtProps);
    void SaveExtPropsToLines(const QString& KeyStr, TStrings* Lines);
    void WriteExtPropsFromLines(const QString& KeyStr, TStrings* Lines);
    bool DeleteDevExtRecord(int ID);
    QString LoadCustomExtStr(int DevID, int TreeID, int ID, const QString& Key);
    void LoadSaveCustomExtStr(int DevID, int TreeID, int ID, const QString& Key, QString& Value, bool DoRead);

    // --- identifier maintenance: all or nothing per call ---
    bool SetNewIDValue(int DevID, int TreeID, int ID, int NewID);
    int RenumberID(int TreeID, int ID);
    int ReplaceDevID(int DevID);
    bool ClearFormDataWithID(int DevID, int TreeID, int ID);

    // --- whole-database passes ---
    void ProcessAllFormsData(TUpdateFormKind UpdateKind, const TLinesDataSetProc& Proc,
                             const TDataSetFunc& EndProc = nullptr);
    int UpdateFormBinData();
    bool LoadComponentFromBinData(const QString& FormKey, QObject* Comp);
    void SaveLoadChildrenWithList(int DevID, int TreeID, int ID, TStrings* List, const TDataSetFunc& NewProc,
                                  bool DoLoad);
    void EnableLoadChildren(bool) {}

    TFDConnection *DBCon, *dbcGlobal, *dbcDevice, *IntfDevCon, *IntfCon, *dbcIntfDsgn, *dbcCustom, *LangCon;
    TFDQuery *fdqLibNames, *fdqVendors, *fdqTreeTypes, *fdqCtlTypes, *fdqCtlTemps, *fdqDevData,
        *fdqDevBinData, *fdqImages, *fdqAllForms, *fdqFormData, *fdqFormDataRu, *fdqFormIDData, *fdqTreeData,
        *fdqTreeDataRu, *fdqItemList, *fdqDevExtData, *fdqBinData, *fdqEqnData, *fdqFormEqn, *fdqDevImages,
        *fdqExtData, *fdqTreeData_Lang, *fdqFormDataLang, *fdqLangData, *fdqLangItems;
    TFDTable *fdtProgStorage, *fdtDevStorage, *fdtGlobStorage, *fdtExtStorage, *fdtLangStorage, *fdtWords,
        *fdtUnics, *fdtLangForms, *fdtLangCaps;
    TFDCommand* fdcSaveFormData;

private:
    TFDQuery* NewQuery(const char* Name, TFDConnection* Con, const QString& SQL);
    TFDTable* NewTable(const char* Name, TFDConnection* Con, const QString& Table, const QString& Index);
    TFDConnection* NewConnection(const char* Name, bool Cache);
    // Opens Con on Path, then its queries and tables.
    bool OpenWithDataSets(TFDConnection* Con, const QString& Path);
    void OpenDataSetsOf(TFDConnection* Con);
    void RefreshPageSets();
    bool OpenAllForms();
    // The current language's form-text column as it stands in FormData; "" when there is none.
    QString FormTextColumn();
    QString CheckedFormDataColumn(const QString& Field);
    bool SetStorageValue(TFDConnection* Con, const QString& Table, const QString& StorageKey,
                         const QString& Value);
    void ClearSaveHook();
    TTranslator& Translator();
    // Lang as a quoted column name of Table on Con (qualify it in a SELECT); "" when it is no language ident or no such column.
    static QString LangColumn(TFDConnection* Con, const QString& Table, const QString& Lang);

    int fLangID = 1;
    QString fLangName;
    bool fHookInstalled = false;
    std::unique_ptr<TStringList> fTransLangs;
    std::unique_ptr<TTranslator> fTranslator;
};

extern TdmData* dmData;
// The single module, owned by the application object.
TdmData* CreatedmData();
void FreedmData();

} // namespace IntfDesign
