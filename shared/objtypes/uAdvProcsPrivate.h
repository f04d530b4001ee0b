#pragma once

// Helpers the units of uAdvProcs share; not for callers outside the library.

#include "uLibTypes.h"

#include <QString>

class TFDConnection;
class TStrings;
struct QMetaObject;

namespace uAdvProcsPrivate {

bool IsPlainIdentifier(const QString& name);
// A checked name as it goes into SQL text (quoted unless a plain identifier).
QString SqlName(const QString& name);
// The schema's own spelling of a table or view / a column, "" when there is none.
QString SchemaObject(TFDConnection* con, const QString& name);
QString SchemaColumn(TFDConnection* con, const QString& table, const QString& column);
// As above; SQLite's own error text when the schema has no such table, view or column.
QString CheckedTable(TFDConnection* con, const QString& table);
QString CheckedColumn(TFDConnection* con, const QString& table, const QString& column);

} // namespace uAdvProcsPrivate
