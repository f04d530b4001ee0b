/*
 * Turns an SQL text and its parameters into either an open dataset or an executed statement; both
 * ways close the query first and depend on the text's change handler to rebuild the parameter
 * list.
 */
#include "TFDQuery.h"

#include "SQLite.h"
#include "TFDConnection.h"

TFDCustomQuery::TFDCustomQuery(QObject* owner) : TFDRdbmsDataSet(owner)
{
    fSQL.OnChange = [this](TStrings*) {
        Close();
        Params().ParseSQL(fSQL.Text());
    };
}

void TFDCustomQuery::AssignValues(const QVariantList& values)
{
    for (int i = 0; i < Params().Count() && i < values.size(); ++i)
        Params().Items(i)->SetValue(values[i]);
}

void TFDCustomQuery::Open(const QString& sql, const QVariantList& values)
{
    Close();
    fSQL.SetText(sql);
    // Must follow SetText, which rebuilds the parameters. Surplus values are ignored, and
    // parameters beyond the last value keep what they had.
    AssignValues(values);
    TDataSet::Open();
}

void TFDCustomQuery::ExecSQL()
{
    Close();
    TFDConnection* con = CheckConnection();
    const QString text = fSQL.Text().trimmed();
    TSQLiteStatementLease st(con->Database(), text, text);
    BindParams(*st, Params());
    while (st->Step()) {
    }
    fRowsAffected = con->Database().Changes();
}

int TFDCustomQuery::ExecSQL(const QString& sql, const QVariantList& values)
{
    Close();
    fSQL.SetText(sql);
    AssignValues(values);
    ExecSQL();
    return fRowsAffected;
}
