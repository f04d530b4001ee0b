#pragma once

// The database routines of the KV61 family: opening a model or forms database, creating and finding
// tables, blobs stored under a section and a key, a text list kept as a blob, walks over the rows of a
// dataset, and the widths and titles of data grid columns. Values always travel as statement parameters; a
// table or column name that reaches SQL text is a plain identifier, and one that is read from must exist in
// the schema.

#include "DynArrays.h"

#include <QString>
#include <concepts>
#include <functional>
#include <type_traits>

class QIODevice;
class QObject;
class TColumn;
class TDataSet;
class TDBGrid;
class TFDConnection;
class TStrings;

namespace KV61 {

// Opens Connection on the file Path (closed first when open): read-write, busy time-out 5000 ms,
// normal locking. A missing file raises the database layer's error.
void InitConnection(TFDConnection* Connection, const QString& Path);
// "CREATE TABLE <TableName> ([<section>] STRING, [<key>] STRING, [<DataField>] BLOB)", KeyFields being
// "<section>\<key>". False for a closed connection, a name that is not a plain identifier, a KeyFields
// without two parts, or a statement that failed.
bool CreateTable(TFDConnection* Connection, const QString& TableName, const QString& KeyFields,
                 const QString& DataField);
// A table of exactly that name (letter case counts); false for a closed connection.
bool TableExists(TFDConnection* Connection, const QString& TableName);

// The blob "Value" of the row whose Section and Key are the two parts of SectionAndKey ("Sec\Key").
// With a Size or an Offset only the part of at most Size bytes from Offset; an Offset at or beyond the
// blob's end gives no bytes. Returns the byte count: -1 without a dataset, 0 without a blob field
// "Value", a two-part key or a matching row.
int LoadBinData(TDataSet* DataSet, const QString& SectionAndKey, TBytes& Data, int Size = 0, int Offset = 0);
// Stores Data in the row of that section and key, appending it when there is none. -1 without a
// dataset, else 0.
int SaveBinData(TDataSet* DataSet, const QString& SectionAndKey, const TBytes& Data);
// The stream is emptied and receives the bytes; returns their count.
int LoadBinData(TDataSet* DataSet, const QString& SectionAndKey, QIODevice* Stream);
// Saves the stream's whole content when it has any; returns its size, -1 without a stream.
int SaveBinData(TDataSet* DataSet, const QString& SectionAndKey, QIODevice* Stream);

// The UTF-8 text of DataField of the one row of Table where every WhereNames[i] equals WhereVals[i],
// into List. False unless exactly one row matches and it has that field. An unknown table or
// where-name raises "no such table: X" / "no such column: X".
bool LoadListByDBCon(TFDConnection* Connection, const QString& Table, const QString& DataField,
                     const TStringDynArray& WhereNames, const TStringDynArray& WhereVals, TStrings* List);

// Proc for every row from the first to the last.
void EnumerateRecords(TDataSet* DataSet, const std::function<void(TDataSet*)>& Proc);
// Func for every row from the first while it answers non-zero.
void EnumerateRecords(TDataSet* DataSet, const std::function<int(TDataSet*)>& Func);
// A closure goes to the procedure or the function form by what it returns.
template <typename F>
requires std::invocable<F&, TDataSet*> &&
    (!std::same_as<std::remove_cvref_t<F>, std::function<void(TDataSet*)>>)&&(
        !std::same_as<std::remove_cvref_t<F>,
                      std::function<int(TDataSet*)>>)void EnumerateRecords(TDataSet* DataSet, F&& Callback)
{
    if constexpr (std::is_void_v<std::invoke_result_t<F&, TDataSet*>>) {
        const std::function<void(TDataSet*)> proc(Callback);
        EnumerateRecords(DataSet, proc);
    } else {
        const std::function<int(TDataSet*)> func(Callback);
        EnumerateRecords(DataSet, func);
    }
}

// --- data grids (TDBGrid; the family registers the class for its form texts) ---

// The first column of a data grid whose field name equals FieldName without regard to case; nullptr
// for any other control or no such column.
TColumn* FindDBGridColumn(QObject* Control, const QString& FieldName);
// Fits the column of that field to the widest text of the field over all records, measured in the
// grid's font, and with WithTitle also to its title in the title's font: the width becomes that plus
// Margin and is returned. The dataset's controls are disabled while its records are walked, and its
// current record is restored. Without such a column, or with nothing wider than 0, the width stays and
// 0 is returned.
int SetMaxColumnWidth(QObject* Control, const QString& FieldName, bool WithTitle, int Margin);
// For the column of that field: Mode -1 toggles whether it is shown, 0 hides it, 1 shows it, a value
// above 1 shows it that wide, and the largest integer shows it and fits it (with its title, plus Margin).
void SetColumnWidth(TDBGrid* Grid, const QString& FieldName, int Mode, int Margin);
// The sum of the column widths, of the shown columns only when VisibleOnly.
int TotalGridWidth(TDBGrid* Grid, bool VisibleOnly);
// Column i takes Titles[i] as its caption, for the columns both reach by position; an empty title, or
// a hidden column when VisibleOnly, keeps its caption.
void SetColumnTitles(TDBGrid* Grid, const TStringDynArray& Titles, bool VisibleOnly);

} // namespace KV61
