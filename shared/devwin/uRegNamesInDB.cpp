/*
 * Asks AddressMap in one parameterised query which of the given names it holds, then filters the
 * caller's list by the answer.
 */
#include "uRegNamesInDB.h"

#include "TDataSet.h"
#include "TFDConnection.h"

#include <QSet>
#include <QVariantList>
#include <memory>

QStringList RegNamesInDB(TFDConnection* DBCon, const QStringList& Names)
{
    if (!DBCon || !DBCon->Connected() || Names.isEmpty()) return {};
    QStringList marks;
    QVariantList values;
    for (const QString& name : Names) {
        marks << QStringLiteral("?");
        values << name;
    }
    std::unique_ptr<TDataSet> rows;
    DBCon->ExecSQL(QStringLiteral("SELECT Name FROM AddressMap WHERE Name IN (%1)").arg(marks.join(u',')), values,
                   rows);
    QSet<QString> found;
    if (rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            found.insert(rows->Fields(0)->Value().toString());
    // Walking Names instead of the rows keeps the caller's order and its duplicates; the query
    // promises neither.
    QStringList names;
    for (const QString& name : Names)
        if (found.contains(name)) names << name;
    return names;
}
