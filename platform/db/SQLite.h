#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class TSQLiteStatement;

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

    TSQLiteConnection();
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
    // Rows changed through this handle since it opened, and how often the object has opened a database:
    // together they tell whether anything may have changed since a read, without a statement.
    qint64 TotalChanges() const;
    std::uint64_t Openings() const { return fOpenings; }

    // Runs every statement of a text that has no parameters (schema scripts, pragmas).
    void ExecScript(const QString& sql);

    // Called with the text of every statement the layer sends, before it runs.
    std::function<void(const QString&)> OnTrace;

    // Statements compiled by the layer on this handle since it opened (SQLite's own re-preparing after a
    // schema change is not counted).
    int PreparedCount() const { return fPrepared; }
    // Statements kept prepared for their next run (see TSQLiteStatementLease).
    int CachedStatementCount() const { return int(fCache.size()); }
    // At most this many statements are kept; the one unused longest goes first.
    static constexpr int MaxCachedStatements = 100;

    // Frees the cached pages of every open connection that no statement holds; a page read again comes
    // from the file. For after the program's start, when the connections have read their schemas and
    // the maps are built, and the pages read for them would otherwise stay until the connection closes.
    static void ReleaseCachedPagesOfAll();
    // Finalises the statements every open connection keeps prepared for their next run; a statement run
    // again is prepared again. For after the program's start too: the start runs some three hundred
    // statements once (1.3 MB of compiled statements). Only on the thread that uses the connections.
    static void ReleaseKeptStatementsOfAll();

private:
    friend class TSQLiteStatement;
    friend class TSQLiteStatementLease;

    struct TCached
    {
        std::unique_ptr<TSQLiteStatement> Statement;
        std::uint64_t LastUse = 0;
    };
    std::unique_ptr<TSQLiteStatement> TakeCached(const QString& key);
    void GiveBack(const QString& key, std::unique_ptr<TSQLiteStatement> statement);

    sqlite3* fDB = nullptr;
    QString fPath;
    int fPrepared = 0;
    std::uint64_t fOpenings = 0; // counts Open calls, so a statement of an earlier opening is never kept
    std::uint64_t fUseClock = 0;
    std::unordered_map<QString, TCached> fCache;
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
    // How often SQLite compiled the statement again since it was prepared (a schema change, a new
    // authorizer): the column descriptions read before such a run may be out of date.
    int RePrepareCount() const;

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

// A statement run through its connection's cache: the first lease of a text prepares it, later ones
// take the kept statement, reset with its values cleared, so a text read again and again is compiled
// once. A leased statement belongs to its holder alone: a second lease of the same text while the first
// is held prepares a statement of its own, so two readers never share one cursor. Closing the connection
// finalises what it keeps; a statement given back to a connection that was closed meanwhile is finalised.
class TSQLiteStatementLease
{
public:
    TSQLiteStatementLease(TSQLiteConnection& db, const QString& sql, const QString& traceText = {});
    TSQLiteStatementLease(const TSQLiteStatementLease&) = delete;
    TSQLiteStatementLease& operator=(const TSQLiteStatementLease&) = delete;
    ~TSQLiteStatementLease();

    TSQLiteStatement& operator*() const { return *fStatement; }
    TSQLiteStatement* operator->() const { return fStatement.get(); }
    // True when the statement was kept from an earlier run rather than prepared for this one.
    bool WasCached() const { return fWasCached; }
    // Finalises the statement instead of keeping it (it is known to be of no further use).
    void Discard() { fStatement.reset(); }

private:
    TSQLiteConnection& fDB;
    QString fKey;
    std::uint64_t fOpening; // which opening of the connection the statement was prepared on
    std::unique_ptr<TSQLiteStatement> fStatement;
    bool fWasCached = false;
};

// The online backup: copies the whole main database of source into dest, replacing dest's contents.
void SQLiteBackup(TSQLiteConnection& source, TSQLiteConnection& dest);

// An identifier put into SQL text between double quotes, quotes inside doubled.
QString QuoteIdentifier(const QString& name);
