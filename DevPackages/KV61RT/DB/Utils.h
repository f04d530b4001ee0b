#pragma once

// Byte ranges of the image columns of tblAdresMap. The column name is checked against the table
// before it reaches a statement; every value is bound.

#include "DynArrays.h"

#include <QString>
#include <QStringList>
#include <memory>

class TDataSet;
class TFDConnection;

namespace KV61RT::DBUtils {

// True when Column is a column of Table (the check every column name from outside passes).
bool IsTableColumn(TFDConnection* Connection, const QString& Table, const QString& Column);
// The column quoted as an identifier; raises "Column '<c>' not in table '<t>'" for any other name.
QString CheckedColumn(TFDConnection* Connection, const QString& Table, const QString& Column);

// Size bytes at Offset of the cluster's blob into Buf: Size, or -1 (no row, no such column, the
// blob shorter than Offset + Size).
int ReadClusterData(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                    quint8* Buf, int Offset, int Size);
// With Offset 0 the blob becomes the Size bytes; with Offset > 0 they replace that range. Size; -1 (no
// row, no column, Size <= 0); -2 when the blob is shorter than Offset + Size (nothing written).
int WriteClusterData(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                     const quint8* Buf, int Offset, int Size);
// The whole blob: its length, or -1 without row or column.
int ReadClusterBytes(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                     TBytes& Bytes);
// Replaces the whole blob: the byte count, or -1.
int WriteClusterBytes(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                      const TBytes& Bytes);

// One line to the current diagnostic log; with none open, appended to the data folder's
// "AppMessages.log" (an open log is never restarted for it).
void AppendDiagLine(const QString& Msg);

// The cluster's row of tblAdresMap (all rows for an empty name), the name bound as a value; nullptr when
// the connection is closed or nothing came back.
std::unique_ptr<TDataSet> GetDataSetByClusterName(TFDConnection* Connection, const QString& ClusterName);
// A text dump: "[Fields]", "name=index" per field, an empty line, "[Data]", then "nnnn=v1|v2|..." per record.
void SaveDataSetToStrings(TDataSet* DataSet, QStringList& Lines);

// Size bytes at Offset of the current record's blob field: Size, or -1 (no such blob field, short blob).
int ReadBytesFromDataSet(TDataSet* DataSet, const QString& FieldName, quint8* Buf, int Offset, int Size);
// Posts a pending edit, edits the record and writes the bytes (Offset 0: the blob becomes them; else
// they replace that range) and posts: Size; -1 (no blob field, Size <= 0); -2 when the blob is shorter
// than Offset + Size (nothing written).
int WriteBytesForDataSet(TDataSet* DataSet, const QString& FieldName, const quint8* Buf, int Offset,
                         int Size);

// The range rules on a blob held in memory: the result codes of WriteClusterData.
int WriteBytesToBlob(QByteArray& Blob, const quint8* Buf, int Offset, int Size);

} // namespace KV61RT::DBUtils
