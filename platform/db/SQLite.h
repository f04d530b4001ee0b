#pragma once

#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// Raises the exception class (kind Database) with SQLite's own message for the handle's last error.
[[noreturn]] void RaiseSQLiteError(sqlite3* db, int rc);

// One SQLite database handle, closed when the object goes.
class TSQLiteConnection
{
public:
    // How a file is opened: ReadWrite never creates a missing file.
    enum class TOpenMode
    {
        ReadWrite,
        ReadOnly,
        CreateUTF8
    };

    TSQLiteConnection() = default;
    TSQLiteConnection(const TSQLiteConnection&) = delete;
    TSQLiteConnection& operator=(const TSQLiteConnection&) = delete;
    ~TSQLiteConnection();

    // ":memory:" (or an empty path) opens a private in-memory database whatever the mode.
    void Open(const QString& path, TOpenMode mode);
    void Close();
    bool IsOpen() const { return fDB != nullptr; }
    sqlite3* Handle() const { return fDB; }
    QString Path() const { return fPath; }

    void SetBusyTimeout(int milliseconds);
    qint64 LastInsertRowId() const;
    int Changes() const;

    // Runs every statement of a text that has no parameters (schema scripts, pragmas).
    void ExecScript(const QString& sql);

    // Called with the text of every statement the layer sends, before it runs.
    std::function<void(const QString&)> OnTrace;

private:
    sqlite3* fDB = nullptr;
    QString fPath;
};

// A prepared statement; values only ever reach SQLite through the bind calls.
class TSQLiteStatement
{
public:
    // traceText is what the trace hook reports; the prepared text when empty.
    TSQLiteStatement(TSQLiteConnection& db, const QString& sql, const QString& traceText = {});
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;
    ~TSQLiteStatement();

    // Parameters count from 1; the name is given without its ':', '@' or '$' (empty for '?').
    int ParamCount() const;
    QString ParamName(int index) const;
    void Bind(int index, const QVariant& value);
    void ClearBindings();

    // Runs to the next row: true while a row is there, false when done; errors raise.
    bool Step();
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    QString DeclType(int column) const;     // empty for expressions
    QString OriginTable(int column) const;  // empty unless the column is a table column
    QString OriginColumn(int column) const; // the column's own name in that table
    QVariant Column(int column) const;      // qint64, double, QString, QByteArray or null

    // The text after the first statement (what sqlite3_prepare left over), trimmed.
    QString Tail() const { return fTail; }

private:
    TSQLiteConnection& fDB;
    sqlite3_stmt* fStmt = nullptr;
    QString fTrace;
    QString fTail;
    bool fTraced = false;
};

// The online backup: copies the whole main database of source into dest, replacing dest's contents.
void SQLiteBackup(TSQLiteConnection& source, TSQLiteConnection& dest);

// An identifier put into SQL text between double quotes, quotes inside doubled.
QString QuoteIdentifier(const QString& name);
