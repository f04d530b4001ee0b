/*
 * Builds the SELECT for a whole table or view from its name and sort fields, leaving fetching and
 * posting to the base class. The text is built anew for each open and refresh, so the names are
 * checked against the current schema every time. A new table name closes the dataset, while a new
 * order only refreshes it.
 */
#include "TFDTable.h"

#include "SQLite.h"
#include "TFDConnection.h"

void TFDTable::SetTableName(const QString& name)
{
    if (name == fTableName) return;
    Close();
    fTableName = name;
}

void TFDTable::SetIndexFieldNames(const QString& names)
{
    if (names == fIndexFieldNames) return;
    fIndexFieldNames = names;
    if (Active()) Refresh();
}

QString TFDTable::SelectText() const
{
    TFDConnection* con = CheckConnection();
    // Names go into the text quoted, and only after the schema has them: a double-quoted name that
    // is no column would otherwise be taken as a text constant.
    const QVariant type = con->ExecSQLScalar(
        QStringLiteral(
            "SELECT type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"),
        {fTableName});
    if (type.isNull()) DatabaseError(QStringLiteral("no such table: %1").arg(fTableName), Name());
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QuoteIdentifier(fTableName));
    QStringList order;
    for (const QString& item : fIndexFieldNames.split(u';', Qt::SkipEmptyParts)) {
        QString name = item.trimmed();
        bool descending = false;
        const qsizetype colon = name.lastIndexOf(u':');
        // A colon at the very start is kept as part of the name.
        if (colon > 0) {
            descending = name.mid(colon + 1).trimmed().contains(u'D', Qt::CaseInsensitive);
            name = name.left(colon).trimmed();
        }
        if (name.isEmpty()) continue;
        const QVariant found = con->ExecSQLScalar(
            QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
            {fTableName, name});
        if (found.isNull()) DatabaseError(QStringLiteral("no such column: %1").arg(name), Name());
        order.append(QuoteIdentifier(name) + (descending ? QStringLiteral(" DESC") : QString()));
    }
    // "A;B:D" ends as ORDER BY "A", "B" DESC; without usable fields the rows come in whatever
    // order SQLite reads them.
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return sql;
}
