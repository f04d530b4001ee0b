#pragma once

#include "SQLite.h"
#include "TStrings.h"

#include <QObject>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>

class TDataSet;
class TFDParams;

// A connection to one SQLite database, configured the platform's way: a driver name and a parameter
// list of "name=value" lines, read when the connection opens:
//   Database     the file path, or ":memory:" for a private in-memory database
//   OpenMode     "ReadWrite" (an existing file only), "ReadOnly", "CreateUTF8" (the default: creates)
//   LockingMode  "Normal" (the default here) or "Exclusive"  -> PRAGMA locking_mode
//   BusyTimeout  milliseconds SQLite waits for another connection's lock (default 10000)
// The owner given to the constructor is the Qt parent; Name is the object name.
class TFDConnection : public QObject
{
    Q_OBJECT

public:
    explicit TFDConnection(QObject* owner = nullptr);
    ~TFDConnection() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    QString DriverName() const { return fDriverName; }
    void SetDriverName(const QString& name) { fDriverName = name; }
    TStringList& Params() { return fParams; }
    const TStringList& Params() const { return fParams; }

    void Open(); // errors of SQLite pass unchanged ("unable to open database file", ...)
    void Close();
    bool Connected() const { return fDB.IsOpen(); }
    void SetConnected(bool on) { on ? Open() : Close(); }

    // A statement with its values bound in the order of its parameters; returns the rows changed.
    int ExecSQL(const QString& sql, const QVariantList& values = {});
    // A statement that may return rows: resultSet receives them (an open, read-only query unless the
    // statement reads one table) or nullptr when the statement returns no columns. Returns the number
    // of rows that came back, or the rows changed for a statement without columns.
    int ExecSQL(const QString& sql, std::unique_ptr<TDataSet>& resultSet);
    int ExecSQL(const QString& sql, const QVariantList& values, std::unique_ptr<TDataSet>& resultSet);
    // The first column of the first row; null when there is none.
    QVariant ExecSQLScalar(const QString& sql, const QVariantList& values = {});

    // The online backup: dest's database becomes a copy of this one (both must be open).
    void BackupTo(TFDConnection& dest);

    // Called with the text of every statement sent through this connection (queries as written).
    void SetOnTrace(std::function<void(const QString&)> trace) { fDB.OnTrace = std::move(trace); }

    TSQLiteConnection& Database() { return fDB; }

    // Single-table query texts found not to write back (a view's rows, a table without rowid), so that a
    // dataset opening one again does not try the rowid form first; forgotten when the connection closes.
    bool IsKnownReadOnlySelect(const QString& sql) const { return fReadOnlySelects.contains(sql); }
    void SetKnownReadOnlySelect(const QString& sql, bool readOnly);

signals:
    void AfterConnect();
    void BeforeDisconnect();

private:
    QString fDriverName;
    TStringList fParams;
    TSQLiteConnection fDB;
    QSet<QString> fReadOnlySelects;
};

// Binds values to a statement's parameters in order (1..n); missing values bind null.
void BindValues(TSQLiteStatement& statement, const QVariantList& values);
// Binds a parameter list: named markers by name, "?" markers to the unnamed parameters in order;
// missing ones bind null.
void BindParams(TSQLiteStatement& statement, const TFDParams& params);
