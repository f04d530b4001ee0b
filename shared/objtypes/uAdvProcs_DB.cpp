// The database connection and SQL helpers of uAdvProcs.
#include "uAdvProcs.h"
#include "uAdvProcsPrivate.h"

#include "DBTypes.h"
#include "Exception.h"
#include "Format.h"
#include "SQLite.h"
#include "TDBUtils.h"
#include "TFDCommand.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TParams.h"
#include "TStrings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace uAdvProcsPrivate {

// ASCII letters, digits and underscores, not starting with a digit. "my table", "2nd" and an empty
// name fail, and SqlName then quotes them.
bool IsPlainIdentifier(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(name).hasMatch();
}

// A checked name as it goes into SQL text.
QString SqlName(const QString& name)
{
    return IsPlainIdentifier(name) ? name : QuoteIdentifier(name);
}

// The schema's own spelling of a table or view, "" when there is none.
QString SchemaObject(TFDConnection* con, const QString& name)
{
    // The name is bound, not written into the text. A lookup of "TREE" returns "Tree" if the
    // schema spells it so; an index of that name is not found. The connection is used without a
    // check, so callers must pass an open one.
    return con
        ->ExecSQLScalar(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                           "COLLATE NOCASE"),
            {name})
        .toString();
}

QString SchemaColumn(TFDConnection* con, const QString& table, const QString& column)
{
    return con
        ->ExecSQLScalar(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                        {table, column})
        .toString();
}

// The table as it goes into SQL text; SQLite's own error when the schema has no such table or view.
QString CheckedTable(TFDConnection* con, const QString& table)
{
    // Returns the schema's spelling without quotes; callers still pass it through SqlName before
    // it enters a statement.
    const QString name = SchemaObject(con, table);
    if (name.isEmpty())
        throw Exception(QStringLiteral("no such table: %1").arg(table), ExceptionKind::Database);
    return name;
}

QString CheckedColumn(TFDConnection* con, const QString& table, const QString& column)
{
    // The column must belong to the given table. An unknown table also ends in "no such column",
    // so callers resolve the table first.
    const QString name = SchemaColumn(con, table, column);
    if (name.isEmpty())
        throw Exception(QStringLiteral("no such column: %1").arg(column), ExceptionKind::Database);
    return name;
}

} // namespace uAdvProcsPrivate

namespace {

// Lets the public routines treat a null connection and a closed one alike.
bool Connected(const TFDConnection* con)
{
    return con && con->Connected();
}

using uAdvProcsPrivate::CheckedColumn;
using uAdvProcsPrivate::IsPlainIdentifier;
using uAdvProcsPrivate::SchemaColumn;
using uAdvProcsPrivate::SchemaObject;
using uAdvProcsPrivate::CheckedTable;
using uAdvProcsPrivate::SqlName;

// The query has no owner, so the returned pointer alone frees it. If Open raises, it is freed on
// the way out.
std::unique_ptr<TFDQuery> OpenQuery(TFDConnection* con, const QString& sql, const QVariantList& values)
{
    auto q = std::make_unique<TFDQuery>();
    q->SetConnection(con);
    q->Open(sql, values);
    return q;
}

} // namespace

// ================================================================ connections

bool InitConnection(TFDConnection* DBCon, const QString& Path, bool CheckActive)
{
    if (!DBCon) return false;
    if (CheckActive && DBCon->Connected()) return true;
    // Tested before Close, so a wrong path leaves an open connection as it was.
    if (!QFileInfo(Path).isFile()) return false;
    // The settings below are meant for the next Open, so the old connection has to go first.
    DBCon->Close();
    DBCon->SetDriverName(QStringLiteral("SQLite"));
    TStringList& params = DBCon->Params();
    params.SetValue(QStringLiteral("Database"), Path);
    params.SetValue(QStringLiteral("DriverID"), QStringLiteral("SQLite"));
    params.SetValue(QStringLiteral("LockingMode"), QStringLiteral("Normal"));
    params.SetValue(QStringLiteral("OpenMode"), QStringLiteral("ReadWrite"));
    params.SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("5000"));
    DBCon->Open();
    return true;
}

bool ReOpenConnection(TFDConnection* DBCon)
{
    if (!Connected(DBCon)) return false;
    // CheckActive must be false here: with true the connection, still open, would be returned as
    // it is. If its file has disappeared the result is false and the connection stays open.
    return InitConnection(DBCon, DBCon->Params().Values(QStringLiteral("Database")), false);
}

void OpenAllDataSets(TFDConnection* DBCon, QObject* Owner, bool DoRefresh)
{
    if (!Owner) return;
    // Looks at direct children; queries nested deeper are not reached.
    for (QObject* child : Owner->children()) {
        auto* q = qobject_cast<TFDCustomQuery*>(child);
        // Children that are no queries, and queries on another connection, are passed over.
        if (!q || q->Connection() != DBCon) continue;
        try {
            q->Open();
            if (DoRefresh) q->Refresh();
        } catch (const std::exception&) {
            // Replaces the database layer's error text with the query's name. Later queries are
            // not tried, and those opened before stay open.
            throw Exception(QStringLiteral("Failed to open TDataSet: ") + q->Name());
        }
    }
}

// ================================================================ program variables

namespace uAdvProcs_DB_vars {

// Shared by the statements on Variables. Values are passed as a list in the order of the markers,
// so DevName, FormName and Name must follow each other as they do here.
const QString TripleWhere =
    QStringLiteral(" WHERE (DevName = :DevName) AND (FormName = :FormName) AND (Name = :Name)");

} // namespace uAdvProcs_DB_vars

bool VariableExists(TFDConnection* DBCon, const QString& DevName, const QString& FormName, const QString& Name)
{
    if (!Connected(DBCon)) return false;
    // Count(*) gives a row even when nothing matches, so the answer is 0 and not an empty result.
    return DBCon
               ->ExecSQLScalar(QStringLiteral("SELECT Count(*) FROM Variables") + uAdvProcs_DB_vars::TripleWhere,
                               {DevName, FormName, Name})
               .toLongLong() > 0;
}

QString StrVariableRead(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                        const QString& Name)
{
    if (!Connected(DBCon)) return {};
    const QVariant v = DBCon->ExecSQLScalar(
        QStringLiteral("SELECT SValue FROM Variables") + uAdvProcs_DB_vars::TripleWhere + QStringLiteral(" LIMIT 1"),
        {DevName, FormName, Name});
    // A missing row and a null SValue both read as an empty string; VariableExists tells them
    // apart.
    return v.isNull() ? QString() : v.toString();
}

void VariableSaveColumn(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                        const QString& Name, const QString& Column, const QVariant& Value)
{
    if (!Connected(DBCon)) return;
    // Only the two value columns; the name goes into the statement text.
    if (Column != QLatin1String("SValue") && Column != QLatin1String("IValue"))
        throw Exception(QStringLiteral("VariableSaveColumn: '%1' is not a value column").arg(Column),
                        ExceptionKind::Database);
    // Updates the row if there is one, else inserts it. An update leaves the other value column
    // alone. The value comes first in one list and last in the other, because :Value stands first
    // in the UPDATE text and last in the INSERT.
    if (VariableExists(DBCon, DevName, FormName, Name))
        DBCon->ExecSQL(QStringLiteral("UPDATE Variables SET %1 = :Value").arg(Column) + uAdvProcs_DB_vars::TripleWhere,
                       {Value, DevName, FormName, Name});
    else
        DBCon->ExecSQL(QStringLiteral("INSERT INTO Variables (DevName, FormName, Name, %1) "
                                      "VALUES (:DevName, :FormName, :Name, :Value)")
                           .arg(Column),
                       {DevName, FormName, Name, Value});
}

void VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName, const QString& Name,
                  const QString& SValue)
{
    VariableSaveColumn(DBCon, DevName, FormName, Name, QStringLiteral("SValue"), SValue);
}

// ================================================================ parameters

namespace {

using TParamLookup = std::function<TParam*(const QString&)>;

// Pairs names with values by position. For "A; ;B" with the values 1 and 2 the blank name is
// skipped without using a value, so A gets 1 and B gets 2. If A has no parameter, B still gets 2
// and the count is 1.
int AssignParams(const QString& FieldNames, const QVariantList& Values, const TParamLookup& lookup)
{
    int count = 0;
    int index = 0;
    for (const QString& item : FieldNames.split(u';')) {
        const QString name = item.trimmed();
        if (name.isEmpty()) continue;
        TParam* p = lookup ? lookup(name) : nullptr;
        // Names beyond the end of the value list keep the parameter values they have.
        if (p && index < Values.size()) {
            p->SetValue(Values[index]);
            ++count;
        }
        ++index; // a name without a parameter still takes its value's place
    }
    return count;
}

} // namespace

int BatchAssignParamValues(QObject* DataObj, const QString& FieldNames, const QVariantList& Values,
                           bool DoOpen)
{
    auto* ds = qobject_cast<TDataSet*>(DataObj);
    auto* cmd = qobject_cast<TFDCommand*>(DataObj);
    if (!ds && !cmd) return 0;
    TParamLookup lookup;
    if (ds) {
        // Closed before its parameters change. It stays closed when DoOpen is false or when no
        // parameter was set.
        ds->Close();
        // A dataset that is not a TFDCustomQuery leaves the lookup empty, so the count is 0 and
        // nothing is opened.
        if (auto* q = qobject_cast<TFDCustomQuery*>(ds))
            lookup = [q](const QString& name) { return q->FindParam(name); };
    } else {
        lookup = [cmd](const QString& name) { return cmd->FindParam(name); };
    }
    const int count = AssignParams(FieldNames, Values, lookup);
    // With no parameter set, a command is not executed, so a misspelt name list cannot run it with
    // old values.
    if (count > 0 && DoOpen) {
        if (ds)
            ds->Open();
        else
            cmd->Execute();
    }
    return count;
}

// Overload for parameter lists that are not reached as QObject. There is nothing to open or
// execute, hence the last argument has no name.
int BatchAssignParamValues(TObject* DataObj, const QString& FieldNames, const QVariantList& Values, bool)
{
    if (auto* params = dynamic_cast<TFDParams*>(DataObj))
        return AssignParams(FieldNames, Values,
                            [params](const QString& name) { return params->FindParam(name); });
    if (dynamic_cast<TParams*>(DataObj) || dynamic_cast<TStrings*>(DataObj))
        return AssignParams(FieldNames, Values, nullptr);
    return 0;
}

// ================================================================ schema probes

int GetTypeItems(TFDConnection* Con, TStrings* List, const QString& TypeName)
{
    if (!Connected(Con)) return -1;
    std::unique_ptr<TDataSet> rs;
    // The LIKE pattern leaves out SQLite's own objects, such as sqlite_sequence.
    const int count = Con->ExecSQL(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%'"),
        {TypeName}, rs);
    // The list is touched only when there are rows; with none it keeps its old items and 0 is
    // returned.
    if (rs && count > 0 && List) return TDBUtils::SaveFieldValuesToList(rs.get(), List, QString());
    return count;
}

bool TypeItemExists(TFDConnection* Con, const QString& TypeName, const QString& ItemName)
{
    if (!Connected(Con)) return false;
    std::unique_ptr<TDataSet> rs;
    // This comparison respects case, unlike the one in SchemaObject: "tree" does not find a table
    // created as "Tree".
    return Con->ExecSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name = ?"),
                        {TypeName, ItemName}, rs) > 0;
}

bool ColumnExists(TFDConnection* Con, const QString& ATable, const QString& AColumn)
{
    if (!Connected(Con)) return false;
    // Uses SchemaObject and not CheckedTable, so an unknown table answers false instead of
    // raising.
    const QString table = SchemaObject(Con, ATable);
    if (table.isEmpty()) return false;
    std::unique_ptr<TDataSet> rs;
    if (Con->ExecSQL(QStringLiteral("PRAGMA table_info(%1)").arg(SqlName(table)), rs) <= 0 || !rs)
        return false;
    TField* name = rs->FindField(QStringLiteral("name"));
    for (rs->First(); name && !rs->Eof(); rs->Next())
        if (name->AsString().compare(AColumn, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool AddTextColumn(TFDConnection* Con, const QString& ATable, const QString& AColumn, int ALength,
                   bool CheckFirst)
{
    if (!Connected(Con)) return false;
    // Without CheckFirst an existing column reaches ALTER TABLE, and SQLite reports the duplicate
    // name as an error.
    if (CheckFirst && ColumnExists(Con, ATable, AColumn)) return true;
    const QString table = CheckedTable(Con, ATable);
    // A new column is not in the schema yet, so it cannot be looked up there; its form is checked
    // instead, before it enters the text unquoted.
    if (!IsPlainIdentifier(AColumn))
        throw Exception(QStringLiteral("AddTextColumn: '%1' is not a valid column name").arg(AColumn),
                        ExceptionKind::Database);
    // A length of 50 gives VARCHAR(50); 0 or a negative length gives TEXT.
    const QString sql =
        ALength > 0 ? Format(QStringLiteral("ALTER TABLE %s ADD COLUMN %s VARCHAR(%d)"),
                             {SqlName(table), AColumn, ALength})
                    : Format(QStringLiteral("ALTER TABLE %s ADD COLUMN %s TEXT"), {SqlName(table), AColumn});
    Con->ExecSQL(sql);
    // The answer comes from the schema after the change, not from the result of the ALTER.
    return ColumnExists(Con, ATable, AColumn);
}

// ================================================================ selecting

bool GetSelectDataSet(TFDConnection* Con, const QString& ATable, std::unique_ptr<TDataSet>& DS,
                      const QString& OrderName)
{
    // There is no test for a closed or null connection here, so the caller must pass an open one.
    const QString table = CheckedTable(Con, ATable);
    QString sql = Format(QStringLiteral("SELECT * FROM %s"), {SqlName(table)});
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList order;
    // "Level desc; OrdNum" becomes "ORDER BY Level DESC, OrdNum". Extra spaces are collapsed, and
    // an item made of blanks is dropped.
    for (const QString& item : OrderName.split(separators, Qt::SkipEmptyParts)) {
        QStringList words = item.simplified().split(u' ');
        if (words.isEmpty() || words.first().isEmpty()) continue;
        QString direction;
        if (words.size() == 2 && (words[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
                                  words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0))
            direction = u' ' + words[1].toUpper();
        else if (words.size() != 1)
            throw Exception(QStringLiteral("no such column: %1").arg(item.trimmed()),
                            ExceptionKind::Database);
        // The resolved column name is what enters the statement, so an order text cannot carry an
        // expression.
        order.append(SqlName(CheckedColumn(Con, table, words[0])) + direction);
    }
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    Con->ExecSQL(sql, DS);
    return true;
}

bool GetSelectTable(QObject* Owner, TFDConnection* Con, const QString& ATable, const QString& OrderName,
                    TFDTable*& DS)
{
    // Cleared first, so after a failure the caller does not hold an old pointer.
    DS = nullptr;
    // Held by a unique_ptr although it may have an owner: if a step below raises, the half-built
    // table is deleted at once and does not linger among the owner's children.
    auto table = std::make_unique<TFDTable>(Owner);
    try {
        table->SetConnection(Con);
        table->SetTableName(ATable);
        table->SetIndexFieldNames(OrderName);
        table->Open();
    } catch (const std::exception&) {
        throw Exception(Format(QStringLiteral("GetSelectTable: Failed to create table object for %s with "
                                              "IndexFieldNames = %s"),
                               {u'\'' + ATable + u'\'', OrderName}));
    }
    DS = table.release(); // Owner frees it; without an owner the caller does
    return true;
}

std::unique_ptr<TDataSet> GetStorageDataSet(TFDConnection* Con, const QString& Table, const QString& Section,
                                            const QString& Key)
{
    if (!Connected(Con)) return nullptr;
    // Key is an SQL keyword, hence the double quotes around the column name.
    const QString sql = Format(QStringLiteral("SELECT * FROM %s WHERE Section = ? and \"Key\" = ?"),
                               {SqlName(CheckedTable(Con, Table))});
    std::unique_ptr<TDataSet> rs;
    // No match gives nullptr, so a returned dataset has at least one row.
    if (Con->ExecSQL(sql, {Section, Key}, rs) <= 0) return nullptr;
    return rs;
}

std::unique_ptr<TDataSet> InsertStorageRecord(TFDConnection* Con, const QString& Table,
                                              const QString& Section, const QString& Key)
{
    if (!Connected(Con)) return nullptr;
    // Inserts without looking for an existing row; a caller who wants one row per key asks
    // GetStorageDataSet first.
    Con->ExecSQL(Format(QStringLiteral("INSERT INTO %s (Section, \"Key\") VALUES(?, ?)"),
                        {SqlName(CheckedTable(Con, Table))}),
                 {Section, Key});
    // Read back, so the caller gets the row with the defaults the table filled in.
    return GetStorageDataSet(Con, Table, Section, Key);
}

void ExecSQLAndEnumRec(QObject* Owner, TFDConnection* Con, const QString& SQL, const QVariantList& AParams,
                       const std::function<void(TFDCustomQuery*)>& Proc)
{
    // Comes before the test of Proc, so a missing connection raises even when there is nothing to
    // call.
    if (!Connected(Con)) throw Exception(QStringLiteral("No connection to DB"));
    if (!Proc) return;
    // Freed when the function ends, also if Proc raises; the owner does not keep it.
    const std::unique_ptr<TFDQuery> q = std::make_unique<TFDQuery>(Owner);
    q->SetConnection(Con);
    q->Open(SQL, AParams);
    // Proc receives the live query standing on the current row. It must not close or move it, as
    // Next continues from that position.
    for (q->First(); !q->Eof(); q->Next())
        Proc(q.get());
    q->Close();
}

// ================================================================ writing

QString CreateUpdateSQL(const QString& ATable, const QString& AField, const QString& KeyName,
                        const QString& KeyValue)
{
    // Just builds text: ("T", "Name", "ID", "5") gives "UPDATE T SET Name = :Value WHERE ID=5".
    // The key has to be an SQL literal already, and names are neither looked up nor quoted.
    return Format(QStringLiteral("UPDATE %s SET %s = :Value WHERE %s=%s"),
                  {ATable, AField, KeyName, KeyValue});
}

int SaveFieldValue(TFDConnection* Con, const QString& ATable, const QString& AField, const QString& KeyName,
                   const QString& KeyValue, const QVariant& Value)
{
    // The key comes as SQL text: a number, or a literal in single quotes.
    QVariant key;
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    // Inside the outer quotes a single quote counts only when doubled, so the literal has to span
    // the whole text.
    static const QRegularExpression literal(QStringLiteral("^\\s*'((?:[^']|'')*)'\\s*$"));
    if (number.match(KeyValue).hasMatch()) {
        bool ok = false;
        key = KeyValue.trimmed().toLongLong(&ok);
        // Digits that do not fit 64 bits match the pattern but fail to convert, and are refused
        // like any other bad key.
        if (!ok) return -1;
    } else if (const auto m = literal.match(KeyValue); m.hasMatch()) {
        key = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    } else {
        // Anything else, such as 1.5 or a bare word, ends here before the table is looked up.
        return -1;
    }
    const QString table = CheckedTable(Con, ATable);
    const QString sql = Format(QStringLiteral("UPDATE %s SET %s = :Value WHERE %s=:Key"),
                               {SqlName(table), SqlName(CheckedColumn(Con, table, AField)),
                                SqlName(CheckedColumn(Con, table, KeyName))});
    // The values follow the markers in the text: the new value, then the key.
    return Con->ExecSQL(sql, {Value, key});
}

int InsertFieldValues(TFDConnection* Con, const QString& ATable, const TStringDynArray& Names,
                      const QVariantList& Values)
{
    if (Names.isEmpty() || Names.size() != Values.size()) return -1;
    const QString table = CheckedTable(Con, ATable);
    QStringList columns;
    QStringList markers;
    for (int i = 0; i < Names.size(); ++i) {
        // SchemaColumn is used instead of CheckedColumn, so that an unknown name can raise the
        // message naming the table, as an INSERT would.
        const QString column = SchemaColumn(Con, table, Names[i]);
        if (column.isEmpty())
            throw Exception(QStringLiteral("table %1 has no column named %2").arg(table, Names[i]),
                            ExceptionKind::Database);
        columns.append(SqlName(column));
        // A marker cannot contain a space, so a column "my col" in second place is bound as :p2.
        // The values go by position, which is why the marker's name need not match the column.
        markers.append(u':' + (IsPlainIdentifier(column) ? column : QStringLiteral("p%1").arg(i + 1)));
    }
    const QString sql = QStringLiteral("INSERT INTO ") + SqlName(table) + u' ' + u'(' + columns.join(u',') +
                        u')' + QStringLiteral(" VALUES ") + u'(' + markers.join(u',') + u')';
    return Con->ExecSQL(sql, Values);
}

// ================================================================ blobs

namespace {

// The rows whose key columns equal the key values as SQLite compares, with the columns asked for. The
// caller's Locate on the result then decides exactly, as a locate over the whole table would.
std::unique_ptr<TFDQuery> SelectKeyedRows(TFDConnection* Con, const QString& table,
                                          const QStringList& keyFields, const TStringDynArray& keyValues,
                                          const QStringList& columns)
{
    QStringList where;
    QVariantList values;
    for (int i = 0; i < keyFields.size(); ++i) {
        where.append(SqlName(CheckedColumn(Con, table, keyFields[i])) + QStringLiteral(" = ?"));
        // keyValues is read without a bounds check, so both lists must have the same length and
        // not be empty; the two callers see to that. The values are text, yet "5" matches 5 in an
        // integer column because SQLite converts by the column's type.
        values.append(keyValues[i]);
    }
    QStringList selected;
    for (const QString& c : columns)
        selected.append(SqlName(CheckedColumn(Con, table, c)));
    const QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + SqlName(table) + QStringLiteral(" WHERE ") +
                        where.join(QStringLiteral(" AND "));
    return OpenQuery(Con, sql, values);
}

} // namespace

int ReadBlobDataToStreamEx(TFDConnection* Con, const QString& KeyTable, const QString& KeyFields,
                           const QString& KeyValues, const QString& FieldName, QIODevice* Stream)
{
    const QString table = CheckedTable(Con, KeyTable);
    // A missing column gives 0, whereas a missing table has already raised above.
    if (SchemaColumn(Con, table, FieldName).isEmpty()) return 0;
    const QStringList keys = TDBUtils::SplitKeyFields(KeyFields);
    const TStringDynArray values = TDBUtils::SplitKeyValues(KeyValues);
    // Fields "A;B" with the one value "1" cannot name a row, so the answer is 0.
    if (keys.isEmpty() || keys.size() != values.size()) return 0;
    // The key columns are selected along with the blob, because the row is located again by them
    // in the result.
    QStringList columns = keys;
    columns.append(FieldName);
    const auto rows = SelectKeyedRows(Con, table, keys, values, columns);
    TField* field = rows->FieldByName(FieldName);
    // Without a stream nothing is copied; the call just tells whether the row exists.
    if (!Stream) return TDBUtils::ReadDataToStream(field, nullptr, KeyFields, KeyValues, true);
    return TDBUtils::ReadDataToStream(field, Stream, KeyFields, KeyValues, false);
}

int ReadWriteDataToStreamDef(TFDConnection* Con, QIODevice* Stream, bool DoRead, const QString& KeyTable,
                             const QString& KeyFields, const QString& KeyValues)
{
    const QStringList fields = TDBUtils::SplitKeyFields(KeyFields);
    QString key = KeyValues;
    // Only the first backslash becomes "|". "S\A\B" turns into "S|A\B" and splits into the section
    // S and the key A\B, so a key may contain backslashes.
    if (const qsizetype slash = key.indexOf(u'\\'); slash >= 0) key[slash] = u'|';
    const TStringDynArray values = TDBUtils::SplitKeyValues(key);
    // Exactly section field, key field and blob field, with two values for the first two. Other
    // shapes end here, before the table is looked up.
    if (fields.size() != 3 || values.size() != 2) return -1;
    const QString table = CheckedTable(Con, KeyTable);
    // The first two fields select the row; all three are read, since the locate needs the keys and
    // the copy needs the blob.
    const auto rows = SelectKeyedRows(Con, table, fields.mid(0, 2), values, fields);
    return TDBUtils::ReadWriteDataToStreamDef(rows.get(), Stream, DoRead, KeyValues, KeyFields);
}

// ================================================================ datasets

void EmptyDataSet(TDataSet* DataSet)
{
    if (!DataSet) return;
    // A closed dataset is opened first and is left open afterwards.
    if (!DataSet->Active()) DataSet->Open();
    DataSet->First();
    // Counts again after each deletion and relies on Delete moving to a remaining row, so no Next
    // is needed.
    while (DataSet->RecordCount() > 0)
        DataSet->Delete();
}

void EmptyDataSetEx(TDataSet* DataSet, const TDataSetEnableFunc& Func)
{
    if (!DataSet) return;
    if (!DataSet->Active()) DataSet->Open();
    DataSet->First();
    while (!DataSet->Eof()) {
        // After a Delete the cursor already stands on the following row, so Next is called for
        // kept rows only; calling it in both cases would skip a row. Without a Func nothing is
        // deleted.
        if (Func && Func(DataSet))
            DataSet->Delete();
        else
            DataSet->Next();
    }
}
