#pragma once

#include "TFDDataSet.h"
#include "TParams.h"

#include <QPointer>

class TFDConnection;
class TSQLiteStatement;

// A dataset filled by one SELECT on a connection. When the statement reads plain columns of one table
// (no grouping, no joins, no compound select), the records carry that table's rowid and Post/Delete
// write back by rowid; otherwise the dataset is read-only. Disconnecting closes it.
class TFDRdbmsDataSet : public TFDDataSet
{
    Q_OBJECT

public:
    explicit TFDRdbmsDataSet(QObject* owner = nullptr) : TFDDataSet(owner) {}

    TFDConnection* Connection() const;
    void SetConnection(TFDConnection* connection);

    TFDParams& Params() { return fParams; }
    TParam* FindParam(const QString& name) const { return fParams.FindParam(name); }
    TParam* ParamByName(const QString& name) const { return fParams.ParamByName(name); }

    bool CanModify() const override { return !fUpdateTable.isEmpty(); }
    // The table that posts go to; empty for a read-only dataset.
    QString UpdateTableName() const { return fUpdateTable; }

    // True when a SELECT text reads one table in a form whose rows map one to one onto table rows;
    // table receives the name after FROM, unquoted.
    static bool IsSingleTableSelect(const QString& sql, QString* table = nullptr);

protected:
    // The statement that fills the dataset.
    virtual QString SelectText() const = 0;
    TFDConnection* CheckConnection() const;

    void InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records) override;
    void InternalPost(TRecord& record, bool inserting, const std::vector<bool>& changed) override;
    void InternalDelete(const TRecord& record) override;
    bool InternalRefresh(std::vector<TRecord>& records) override;

private:
    // Fills records (and columns on open) from the text; statements come from the connection's cache.
    void Fetch(std::vector<TColumn>* columns, std::vector<TRecord>& records);
    // The rowid-form read of a single-table text; false (nothing read) when its rows cannot be written back.
    bool FetchWithRowId(TFDConnection& con, const QString& text, const QString& fromTable,
                        std::vector<TColumn>* columns, std::vector<TRecord>& records);
    QString ReturningClause() const;
    static void DescribeColumns(const TSQLiteStatement& st, int first, std::vector<TColumn>& columns);
    static void ReadRows(TSQLiteStatement& st, int first, bool row, std::vector<TRecord>& records);

    QPointer<TFDConnection> fConnection;
    QMetaObject::Connection fDisconnectHook;
    TFDParams fParams;
    QString fUpdateTable;
    QStringList fOriginColumns; // per field: its column in the update table
};
