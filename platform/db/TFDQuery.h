#pragma once

#include "TFDRdbmsDataSet.h"
#include "TStrings.h"

// A query: SQL text with ":name" parameters, opened as a dataset or executed.
// Changing the text closes the query and rebuilds its parameter list (values of kept names stay).
class TFDCustomQuery : public TFDRdbmsDataSet
{
    Q_OBJECT

public:
    explicit TFDCustomQuery(QObject* owner = nullptr);

    TStringList& SQL() { return fSQL; }
    const TStringList& SQL() const { return fSQL; }

    using TDataSet::Open;
    // Sets the text, gives the parameters the values in order and opens.
    void Open(const QString& sql, const QVariantList& values = {});
    // Runs the text as a statement without result rows.
    void ExecSQL();
    // Sets the text, gives the parameters the values in order and runs it; returns the rows changed.
    int ExecSQL(const QString& sql, const QVariantList& values = {});
    int RowsAffected() const { return fRowsAffected; }

protected:
    QString SelectText() const override { return fSQL.Text(); }

private:
    void AssignValues(const QVariantList& values);

    TStringList fSQL;
    int fRowsAffected = 0;
};

class TFDQuery : public TFDCustomQuery
{
    Q_OBJECT

public:
    explicit TFDQuery(QObject* owner = nullptr) : TFDCustomQuery(owner) {}
};
