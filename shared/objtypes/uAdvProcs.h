#pragma once

// Helpers of the object library. The database connection and SQL helpers belong to this unit as well and
// are declared below the string routines.

#include "DynArrays.h"
#include "uBaseTypes.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QIODevice;
class QObject;
class TDataSet;
class TFDConnection;
class TFDCustomQuery;
class TFDTable;
class TObject;
class TStrings;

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
