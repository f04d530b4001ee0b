#pragma once

#include "TFDRdbmsDataSet.h"

// All rows of one table or view, ordered by IndexFieldNames ("A;B", a name followed by ":D" descending).
// The table and the order fields must exist: otherwise opening fails with SQLite's "no such table: X" or
// "no such column: X". A table posts back by rowid; a view is read-only.
class TFDTable : public TFDRdbmsDataSet
{
    Q_OBJECT

public:
    explicit TFDTable(QObject* owner = nullptr) : TFDRdbmsDataSet(owner) {}

    QString TableName() const { return fTableName; }
    void SetTableName(const QString& name);
    QString IndexFieldNames() const { return fIndexFieldNames; }
    void SetIndexFieldNames(const QString& names);

protected:
    QString SelectText() const override;

private:
    QString fTableName;
    QString fIndexFieldNames;
};
