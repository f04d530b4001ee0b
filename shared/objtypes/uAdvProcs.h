#pragma once

// Helpers of the object library. The database connection and SQL helpers belong to this unit as well and
// are declared below the string routines.

#include "DynArrays.h"
#include "uBaseTypes.h"
#include "uLibTypes.h"
#include "uProgVariables.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVariant>
#include <functional>
#include <cstdint>
#include <memory>

class QIODevice;
class QObject;
class TDataSet;
class TFDConnection;
class TFDCustomQuery;
class TFDTable;
class TObject;
class TStrings;
class TField;
class TTreeNode;
class TTreeNodes;
class TTreeView;
class TWinControl;
class TControl;
struct QMetaObject;
using TClass = const QMetaObject*;

// --- string routines ---

// The items of list, each enclosed in quote (inner quotes doubled) unless quote is the null character,
// joined with delim. Only the first maxCount items are taken when maxCount is above 0; an item i is skipped
// when boolFunc is given and answers false for i.
QString JoinItems(const TStrings& list, const QString& delim, QChar quote = QChar(),
                  const std::function<bool(int)>& boolFunc = nullptr, int maxCount = 0);
// s without the length of delim at its end, when s and delim are not empty and either checkDelim is false
// or s ends with delim (compared without regard to case); otherwise s unchanged.
QString TrimStrWithDelim(const QString& s, const QString& delim, bool checkDelim);
// True when the text is not empty and begins with "#".
bool IsSharpStr(const QByteArray& s);
bool IsSharpStr(const QString& s);

// --- database connections and SQL helpers ---
// Values always travel as statement parameters. A table, view or column name that goes into SQL text
// must be in the schema (names are matched without regard to case) and is written as it stands when it
// is a plain identifier, else as a quoted identifier. Errors of the database layer pass unchanged, except
// where a routine gives its own text.

// Opens DBCon on an existing file with the system's settings (driver SQLite, LockingMode Normal,
// OpenMode ReadWrite, BusyTimeout 5000). With CheckActive an open connection is kept (true). False, and
// nothing changed, when there is no file at Path.
bool InitConnection(TFDConnection* DBCon, const QString& Path, bool CheckActive = false);
// An open connection closed and opened again on its own file; false for a closed one.
bool ReOpenConnection(TFDConnection* DBCon);
// Opens (and refreshes) every query among Owner's children that uses DBCon, in order; the first failure
// raises "Failed to open TDataSet: <name>".
void OpenAllDataSets(TFDConnection* DBCon, QObject* Owner, bool DoRefresh);

// Gives the parameters named in FieldNames (";"-separated, empty names skipped without using a value)
// the values in order; a query or command looks the names up, other datasets have no lookup. When one
// was set and DoOpen: a dataset is opened, a command executed once. Returns how many were set; 0 for an
// object that is no dataset or command.
int BatchAssignParamValues(QObject* DataObj, const QString& FieldNames, const QVariantList& Values,
                           bool DoOpen);
// The same for a parameter list (TFDParams looks names up; a plain TParams or a string list has no
// lookup); 0 for other objects.
int BatchAssignParamValues(TObject* DataObj, const QString& FieldNames, const QVariantList& Values,
                           bool DoOpen);

// Schema probes: false, -1 or nothing for a missing or closed connection, and for a missing table.
// The user objects of a type ("table", "view", "index") into List (cleared when any); their number.
int GetTypeItems(TFDConnection* Con, TStrings* List, const QString& TypeName);
bool TypeItemExists(TFDConnection* Con, const QString& TypeName, const QString& ItemName);
bool ColumnExists(TFDConnection* Con, const QString& ATable, const QString& AColumn);
// "ALTER TABLE ... ADD COLUMN ... VARCHAR(n)" (ALength > 0) or "... TEXT"; whether the column exists
// afterwards. With CheckFirst an existing column answers true at once. The column name must be an
// identifier.
bool AddTextColumn(TFDConnection* Con, const QString& ATable, const QString& AColumn, int ALength,
                   bool CheckFirst);

// "SELECT * FROM <table> [ORDER BY <names>]" (OrderName: names separated by "," or ";", each optionally
// followed by ASC or DESC); DS receives the open result set. Always true.
bool GetSelectDataSet(TFDConnection* Con, const QString& ATable, std::unique_ptr<TDataSet>& DS,
                      const QString& OrderName = {});
// An open table dataset owned by Owner (nullptr: the caller owns it) ordered by OrderName; any failure
// raises "GetSelectTable: Failed to create table object for '<table>' with IndexFieldNames = <names>".
bool GetSelectTable(QObject* Owner, TFDConnection* Con, const QString& ATable, const QString& OrderName,
                    TFDTable*& DS);
// The rows of a storage table with that section and key; nothing when none or the connection is closed.
std::unique_ptr<TDataSet> GetStorageDataSet(TFDConnection* Con, const QString& Table, const QString& Section,
                                            const QString& Key);
std::unique_ptr<TDataSet> InsertStorageRecord(TFDConnection* Con, const QString& Table,
                                              const QString& Section, const QString& Key);
// Proc on every row of the statement, through a query owned by Owner and freed at the end (also when
// Proc raises). Raises "No connection to DB" for a missing or closed connection.
void ExecSQLAndEnumRec(QObject* Owner, TFDConnection* Con, const QString& SQL, const QVariantList& AParams,
                       const std::function<void(TFDCustomQuery*)>& Proc);

// "UPDATE <table> SET <field> = :Value WHERE <key>=<value>": the text for callers that show it.
QString CreateUpdateSQL(const QString& ATable, const QString& AField, const QString& KeyName,
                        const QString& KeyValue);
// The same update with the key bound: a decimal key with optional sign as an integer, a quoted literal
// ('it''s') as its text. Any other key is refused: -1, nothing sent. Otherwise the rows changed.
int SaveFieldValue(TFDConnection* Con, const QString& ATable, const QString& AField, const QString& KeyName,
                   const QString& KeyValue, const QVariant& Value);
// "INSERT INTO T (A,B) VALUES (:A,:B)" with the values bound in order; -1 and nothing sent for no names or
// arrays of different lengths.
int InsertFieldValues(TFDConnection* Con, const QString& ATable, const TStringDynArray& Names,
                      const QVariantList& Values);

// The blob FieldName of the row whose KeyFields (";"-separated) hold the key text KeyValues (split at
// "|", else "\"), appended to Stream; 0 when the field or the row is missing. Without a stream: 1 when
// the row exists. Only that row and column are read.
int ReadBlobDataToStreamEx(TFDConnection* Con, const QString& KeyTable, const QString& KeyFields,
                           const QString& KeyValues, const QString& FieldName, QIODevice* Stream);
// Reads or writes the blob of a storage row: KeyFields names the section field, the key field and the
// blob field; KeyValues the section and the key ("S\K" or "S|K"). The bytes copied; -1 for field or key
// texts of another shape, or a missing row (writing never creates one).
int ReadWriteDataToStreamDef(TFDConnection* Con, QIODevice* Stream, bool DoRead, const QString& KeyTable,
                             const QString& KeyFields, const QString& KeyValues);

// Deletes every row; EmptyDataSetEx those for which Func is true (each row visited once).
void EmptyDataSet(TDataSet* DataSet);
void EmptyDataSetEx(TDataSet* DataSet, const TDataSetEnableFunc& Func);

// --- frames from form text ---
// A page text saved from a design form, a design frame or a single control is wrapped into the container
// the reader wants, through the empty form and frame headers kept in the "IntfDesigner" section of a
// storage table. The hooks below are process-wide and set once by the window that builds pages.

// (owner, parent, page text) -> a count, negative on failure.
using TReadCompFunc = std::function<int(QObject* Owner, TWinControl* AParent, TStrings* Src)>;
// (component, destination text, work list or nullptr) -> the line count, negative on failure.
using TWriteCompFunc = std::function<int(QObject* Owner, TStrings* Src, TStrings* Tmp)>;

// Installs Func when one is given; returns the function installed now.
TSaveVarByKeyFunc GetSetSaveVarByKeyFunc(const TSaveVarByKeyFunc& Func = nullptr);
// Removes the installed save hook (its owner goes away).
void ClearSaveVarByKeyFunc();
void SetUseOwnerAsParent(bool Value);
void SetStdFrameTypes(TConvertToFrameType ReadType, TConvertToFrameType WriteType);
void SetStdFrameClasses(TClass FrameClass, TClass FormClass);
void SetReadCompFunc(const TReadCompFunc& Func);
void SetWriteCompFunc(const TWriteCompFunc& Func);
TReadCompFunc GetReadCompFunc();
TWriteCompFunc GetWriteCompFunc();
// The standard hooks for the current types and classes; raises when a header or class they need is
// missing (the hooks set so far stay).
void SetStdReadWriteCompFuncs();
// Loads FormHeader and FrameHeader from a storage dataset; 1 for a form header, plus 2 for a frame header.
int SetFrameHeaders(TDataSet* DS);
// The same from a whole table; -1 for a closed connection or a missing table.
int SetFrameHeadersWithFDCon(TFDConnection* Con, const QString& TableName);

// With AsLine: the type of an object line (cftNone for other lines); without: Text is a class name.
TConvertToFrameType GetConvertType(const QString& Text, bool AsLine);
// The size properties of a container type; false for types without them.
bool GetSizeParamNames(TConvertToFrameType FrameType, QString& WidthName, QString& HeightName);
// Converts Src into FrameType with Init as the header; Result (when given) receives the list holding
// the result, Src itself when it already had the type. Returns the type of the source.
TConvertToFrameType ConvertToFrame(TStrings* Src, TStrings* Dst, TStrings* Init, TStrings** Result,
                                   TConvertToFrameType FrameType);
// The list holding the converted text, nullptr when nothing was converted. Without Dst the source is
// rewritten with the result.
TStrings* AdvConvertToFrame(TStrings* Src, TStrings* Dst, TConvertToFrameType FrameType);
// A new container of the read type with the text read into it; nullptr when the type or class is missing.
TWinControl* AdvReadFrame(QObject* Owner, TWinControl* AParent, TStrings* List, TStrings* Items);
// The standard read hook: the control count of a new, uniquely named container; -1 on failure.
int ReadFrameFromList(QObject* Owner, TWinControl* AParent, TStrings* List);
// The standard write hook: the line count of List; -1 on failure.
int WriteFrameToList(QObject* Component, TStrings* List, TStrings* Tmp);

// --- page lists and child frames from page tables ---
// A page table has a row per page: ID (at least 1, below 10000), Parent_ID (0 at the top), Level, OrdNum,
// Name (caption), optional CompName, FormKey, TreeID, Disabled, LazyLoad and the page text (DFM). A tab
// carries its page's ID as Tag; the page control that holds a page's children carries ID + 10000, the
// one at the top 10000.

// Progress of a page fill: -n announces n pages, then 1 .. n after each page.
using TIntProgressEvent = std::function<void(int Value)>;

// True when the field has a value that reads as true.
bool IsFieldActive(TField* F);
// True when the field is missing or active: a table without the column counts as disabled.
bool IsValueDisabled(TField* F);
bool IsValueLazy(TField* F);
// True when the field exists and its text is not empty.
bool IsFormEnabled(TField* F);
// Hands a non-empty form key to an owner that answers IFormKeyList.
void AcceptFormKeyByOwner(QObject* Owner, TWinControl* AParent, const QString& FormKey);
// Hands a key of at least 1 to an owner answering IParentKeyList when the parent answers IPageItem.
bool AcceptParentKeyByOwner(QObject* Owner, TWinControl* AParent, int Key);
// Enabled pages with a form key of the tree (any tree for TreeID <= 0); their keys go to FormKeys.
// -2 without a dataset, -1 when a needed column is missing.
int GetAvailableFormCount(TDataSet* DS, int TreeID, TStrings* FormKeys = nullptr);
// Frees AParent's children and builds the tabs of the table's pages (rows of level 0 left out); each
// tab goes to PageList as its decimal ID with the control. CreateFunc nil: TVclUtils::CreateStdPageControl.
void LoadPagesFromDS(QObject* AOwner, TWinControl* AParent, TDataSet* DS, const TCreatePageControlFunc& CreateFunc,
                     TStrings* PageList, const QString& Prefix);
// Reads each listed page's text into its control; Progress gets -n, then 1 .. n.
void FillPagesFromDS(QObject* AOwner, TStrings* PageList, TDataSet* DS, bool FullMode,
                     const TIntProgressEvent& ProgressEvent = nullptr);
// Each line naming a page ID found in the table becomes that page's FormKey.
void ReplaceIDWithFormKeys(TStrings* List, TDataSet* DS);
void SaveLoadChildrenWithDFM(TStrings* List, TWinControl* AParent, QObject* Owner, bool DoLoad, bool FullMode);
// Loads (DoLoad) or saves the page ID of the table; see the read, write and save hooks above. Lazy pages
// are handed to the owner unless AlwaysLoad; disabled ones are not loaded.
void SaveLoadChildrenByDataSet(TDataSet* DS, TWinControl* AParent, QObject* Owner, int ID,
                               const QString& DataField, const TDataSetProc& Proc, bool DoLoad,
                               const TIntProgressEvent& ProgressEvent, bool FullMode,
                               const std::function<void(TStrings*)>& ListProc, bool DeleteEmpty,
                               bool AlwaysLoad);
// Stores the list's text in the row of ID (appended when missing); an empty list with DeleteEmpty
// removes the row instead. Values travel through the dataset only.
void SaveListToDataSet(TDataSet* DS, TStrings* List, int ID, const QString& DataField, const TDataSetProc& Proc,
                       bool DeleteEmpty);

// --- tree views in tables (ID, Parent_ID, Level with the root at 0, OrdNum, a text column) ---
// A node's data is its ID.

int LoadTreeFromDataSetEx(TDataSet* DS, TTreeView* Tree, TStrings* List, const QString& TextField, int ALevel);
void LoadTreeFromDataSet(TDataSet* DS, TTreeView* Tree, const QString& TextField);
void LoadTreeFromDB(TFDConnection* Con, TTreeView* Tree, const QString& TableName, int TargetID);
void SaveTreeNodeToDBEx(TFDConnection* Con, TTreeNode* Node, const QString& TableName, int Level, int ParentID,
                        int OrdNum);
// With CheckCount a node with children is inserted with its whole branch, parents before children.
void SaveTreeNodeToDB(TFDConnection* Con, TTreeNode* Node, const QString& TableName, bool CheckCount);
void ChangeOrdNumInDataSet(TDataSet* DS, int ID, int OrdNum);
void ChangeOrdNumInDB(TFDConnection* Con, const QString& TableName, int ID, int OrdNum);
// Only the texts of rows whose ID a node carries.
void SaveTreeToDataSetFast(TDataSet* DS, TTreeView* Tree, const QString& TextField);
// Appends a row per node; raises "SaveTreeToDataSet: Root Item must be alone!" for a second top node.
void SaveTreeToDataSet(TDataSet* DS, TTreeView* Tree, const TDataSetProc& Proc, const QString& TextField);
// Replaces the rows with ID >= 0 by the tree, as one unit: on any error the table stays as it was.
void SaveTreeToDB(TFDConnection* Con, TTreeView* Tree, const QString& TableName);
TTreeNode* FindTreeItemByData(TTreeNodes* Nodes, std::intptr_t Data);
// The largest data value (-1 for no nodes) and the position of the first node holding it.
std::intptr_t GetMaxDataValue(TTreeNodes* Nodes, int* Index = nullptr);
