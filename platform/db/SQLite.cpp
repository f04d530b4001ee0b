/*
 * Wraps SQLite handles and prepared statements so that failed opens, prepares, binds and steps
 * arrive as exceptions and a repeated text need not be compiled again. A lease asks its connection
 * for an idle statement under its SQL text, prepares one if there is none, and hands it back when
 * the lease ends; in between, the holder binds values, steps and reads columns. Open handles are
 * also listed in one process-wide map under a mutex, through which the two release functions reach
 * them. An opening counter keeps a statement from an earlier opening out of the cache. Scripts
 * bypass the cache.
 */
#include "SQLite.h"

#include "Exception.h"

#include <QDate>
#include <QDateTime>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

// With a handle the message is that of its latest failed call and rc is not used, so raise before
// making another call on the handle. Without one, rc gives SQLite's general text for the code.
void RaiseSQLiteError(sqlite3* db, int rc)
{
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw Exception(msg, ExceptionKind::Database);
}

// ================================================================ TSQLiteConnection

namespace {

// Set once, before the first connection starts SQLite up: a connection's page cache grows a page at a
// time as pages are read, instead of starting with a block of twenty pages. The program opens some
// forty connections at start, most of which read a schema and a few rows: the blocks were megabytes of
// resident memory that held nothing. Pages are cached as before, up to each connection's cache size.
void ConfigureSQLiteOnce()
{
    // The static's initialiser runs once even with several threads. sqlite3_config is refused once
    // SQLite is initialised, which the first open does, so Open calls this before sqlite3_open_v2.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    (void)configured;
}

// Every handle open through this layer with its connection, for ReleaseCachedPagesOfAll and
// ReleaseKeptStatementsOfAll.
std::mutex gOpenHandlesLock;
// The map owns nothing. Open adds a handle only after it opened successfully and Close removes it
// before closing, so the keys are live handles.
std::unordered_map<sqlite3*, TSQLiteConnection*> gOpenHandles;

} // namespace

TSQLiteConnection::TSQLiteConnection() = default;

TSQLiteConnection::~TSQLiteConnection()
{
    Close();
}

// Reopening closes the old database first. If the new one then fails to open, the object stays
// closed and fOpenings keeps its value.
void TSQLiteConnection::Open(const QString& path, TOpenMode mode)
{
    Close();
    const bool inMemory = path.isEmpty() || path == QLatin1String(":memory:");
    int flags = SQLITE_OPEN_READWRITE;
    // An in-memory database starts empty, so read-only mode is ignored for it: it gets READWRITE
    // plus CREATE. A file in ReadWrite mode gets no CREATE, so a missing file is an error.
    if (mode == TOpenMode::ReadOnly && !inMemory) flags = SQLITE_OPEN_READONLY;
    if (mode == TOpenMode::CreateUTF8 || inMemory) flags |= SQLITE_OPEN_CREATE;
    // URI names are off, so a path is always taken as a plain file name.
    const QByteArray name = inMemory ? QByteArray(":memory:") : path.toUtf8();
    sqlite3* db = nullptr;
    ConfigureSQLiteOnce();
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually hands out a handle even when opening fails, and it must be closed. The
        // message is copied first because it lives in that handle; closing a null handle does
        // nothing.
        sqlite3_close(db);
        throw Exception(msg, ExceptionKind::Database);
    }
    sqlite3_extended_result_codes(db, 0);
    {
        const std::lock_guard<std::mutex> lock(gOpenHandlesLock);
        gOpenHandles.emplace(db, this);
    }
    fDB = db;
    ++fOpenings;
    fPrepared = 0;
    fPath = inMemory ? QStringLiteral(":memory:") : path;
}

void TSQLiteConnection::Close()
{
    // Makes a second call harmless; Open and the destructor call Close without checking.
    if (!fDB) return;
    // The kept statements go first; statements still held elsewhere are finalised by their owners, and
    // close_v2 copes with those stragglers.
    fCache.clear();
    {
        const std::lock_guard<std::mutex> lock(gOpenHandlesLock);
        gOpenHandles.erase(fDB);
    }
    // If a statement is still held elsewhere, SQLite keeps the handle alive internally until the
    // last one is finalised. This object counts as closed at once.
    sqlite3_close_v2(fDB);
    fDB = nullptr;
    fPath.clear();
}

void TSQLiteConnection::ReleaseCachedPagesOfAll()
{
    // Held for the whole loop, so a Close on another thread cannot remove and close a handle while
    // it is being used here.
    const std::lock_guard<std::mutex> lock(gOpenHandlesLock);
    for (const auto& [db, connection] : gOpenHandles)
        sqlite3_db_release_memory(db);
}

void TSQLiteConnection::ReleaseKeptStatementsOfAll()
{
    const std::lock_guard<std::mutex> lock(gOpenHandlesLock);
    // Leased statements are not in fCache, so they survive this. The lock protects the map of
    // handles, not fCache, which TakeCached and GiveBack change without it; hence the rule about
    // the calling thread.
    for (const auto& [db, connection] : gOpenHandles)
        connection->fCache.clear();
}

void TSQLiteConnection::SetBusyTimeout(int milliseconds)
{
    // The timeout belongs to the handle: it does nothing while closed and must be set again after
    // each Open.
    if (fDB) sqlite3_busy_timeout(fDB, milliseconds);
}

qint64 TSQLiteConnection::LastInsertRowId() const
{
    return fDB ? sqlite3_last_insert_rowid(fDB) : 0;
}

int TSQLiteConnection::Changes() const
{
    return fDB ? sqlite3_changes(fDB) : 0;
}

qint64 TSQLiteConnection::TotalChanges() const
{
    // The count restarts at 0 with a new handle. A reader that saw 5 before a reopening and 5
    // after it can tell the difference only by comparing Openings as well.
    return fDB ? qint64(sqlite3_total_changes64(fDB)) : 0;
}

// Each pass prepares the first statement, runs it to its end, discards any rows and goes on with
// the tail. From "CREATE TABLE a(x); INSERT INTO a VALUES(1);" the second pass gets only the
// INSERT. An error stops the script, and earlier statements stay in effect unless the script
// opened a transaction around them.
void TSQLiteConnection::ExecScript(const QString& sql)
{
    QString rest = sql;
    while (!rest.trimmed().isEmpty()) {
        TSQLiteStatement st(*this, rest);
        while (st.Step()) {
        }
        rest = st.Tail();
    }
}

std::unique_ptr<TSQLiteStatement> TSQLiteConnection::TakeCached(const QString& key)
{
    const auto it = fCache.find(key);
    if (it == fCache.end()) return nullptr;
    std::unique_ptr<TSQLiteStatement> st = std::move(it->second.Statement);
    // Taking removes the entry, so the cache holds only idle statements and eviction cannot
    // finalise one in use.
    fCache.erase(it);
    return st;
}

void TSQLiteConnection::GiveBack(const QString& key, std::unique_ptr<TSQLiteStatement> statement)
{
    // Reset releases the statement's read lock; cleared values keep no blob or text alive.
    statement->Reset();
    statement->ClearBindings();
    if (fCache.count(key)) return; // one kept per text: a second reader's statement is finalised
    // With 100 kept, the entry with the smallest LastUse goes, then the new one makes 100 again.
    // Among stamps 7, 3 and 9, the 3 goes. fUseClock rises with each statement stored, so stamps
    // do not tie.
    if (int(fCache.size()) >= MaxCachedStatements) {
        auto oldest = fCache.begin();
        for (auto it = fCache.begin(); it != fCache.end(); ++it)
            if (it->second.LastUse < oldest->second.LastUse) oldest = it;
        fCache.erase(oldest);
    }
    fCache.emplace(key, TCached{std::move(statement), ++fUseClock});
}

// ================================================================ TSQLiteStatementLease

static QString LeaseKey(const QString& sql, const QString& traceText)
{
    // The trace text belongs to the statement, so it is part of what must match.
    return traceText.isEmpty() ? sql : sql + QChar(0) + traceText;
}

TSQLiteStatementLease::TSQLiteStatementLease(TSQLiteConnection& db, const QString& sql,
                                             const QString& traceText)
    : fDB(db), fKey(LeaseKey(sql, traceText)), fOpening(db.fOpenings)
{
    if (db.IsOpen()) fStatement = db.TakeCached(fKey);
    fWasCached = fStatement != nullptr;
    // Also reached when the connection is closed; the statement's constructor then raises.
    if (!fStatement) fStatement = std::make_unique<TSQLiteStatement>(db, sql, traceText);
}

// The connection object must outlive the lease, since fDB is read here. A lease made at opening 1
// and ended after a reopening sees 2, so its statement, which belongs to the old handle, is not
// kept.
TSQLiteStatementLease::~TSQLiteStatementLease()
{
    if (!fStatement) return;
    if (!fDB.IsOpen() || fDB.fOpenings != fOpening) return; // finalised with the unique_ptr
    // Giving back resets the statement, which only reports the last run's error again: nothing to raise.
    fDB.GiveBack(fKey, std::move(fStatement));
}

// ================================================================ TSQLiteStatement

TSQLiteStatement::TSQLiteStatement(TSQLiteConnection& db, const QString& sql, const QString& traceText)
    : fDB(db), fTrace(traceText)
{
    if (!db.IsOpen()) throw Exception(QStringLiteral("Connection is not open"), ExceptionKind::Database);
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Only the first statement of the text is compiled. The tail points into the UTF-8 bytes of
    // text, so lengths are taken in bytes before converting back. On failure fStmt stays null, so
    // raising from the constructor leaks nothing.
    const int rc = sqlite3_prepare_v2(db.Handle(), text.constData(), int(text.size()), &fStmt, &tail);
    ++db.fPrepared;
    if (rc != SQLITE_OK) RaiseSQLiteError(db.Handle(), rc);
    const QString first =
        QString::fromUtf8(text.constData(), tail ? qsizetype(tail - text.constData()) : text.size());
    if (tail) fTail = QString::fromUtf8(tail).trimmed();
    if (fTrace.isEmpty()) fTrace = first.trimmed();
}

TSQLiteStatement::~TSQLiteStatement()
{
    sqlite3_finalize(fStmt);
}

int TSQLiteStatement::ParamCount() const
{
    return fStmt ? sqlite3_bind_parameter_count(fStmt) : 0;
}

QString TSQLiteStatement::ParamName(int index) const
{
    const char* name = fStmt ? sqlite3_bind_parameter_name(fStmt, index) : nullptr;
    // ":id" gives "id"; "?" and "?5" give an empty name.
    if (!name || !*name || *name == '?') return {};
    return QString::fromUtf8(name + 1);
}

void TSQLiteStatement::Bind(int index, const QVariant& value)
{
    if (!fStmt) return;
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(fStmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(fStmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // SQLite integers are signed 64-bit, so values above 9223372036854775807 wrap:
            // 18446744073709551615 is stored as -1.
            rc = sqlite3_bind_int64(fStmt, index, qint64(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(fStmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the data during the call; the local buffer is
            // gone before the statement runs.
            rc = sqlite3_bind_blob64(fStmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime:
            // Fixed-width text such as "2024-03-05 07:08:09.010" sorts in time order for
            // four-digit years. No time zone is written.
            rc = sqlite3_bind_text16(
                fStmt, index, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).utf16(),
                -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QDate:
            rc = sqlite3_bind_text16(fStmt, index, value.toDate().toString(Qt::ISODate).utf16(), -1,
                                     SQLITE_TRANSIENT);
            break;
        default: {
            const QString s = value.toString();
            // The length is in bytes, two per UTF-16 unit: "abc" passes 6.
            rc = sqlite3_bind_text16(fStmt, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // An index outside 1 to ParamCount raises here, as does binding to a statement that has been
    // stepped and not reset.
    if (rc != SQLITE_OK) RaiseSQLiteError(fDB.Handle(), rc);
}

void TSQLiteStatement::ClearBindings()
{
    if (fStmt) sqlite3_clear_bindings(fStmt);
}

bool TSQLiteStatement::Step()
{
    if (!fStmt) return false; // an empty text (only blanks or a comment) prepares to nothing
    // Reports a run once, at its first step, however many rows follow; Reset arms it for the next
    // run.
    if (!fTraced) {
        fTraced = true;
        if (fDB.OnTrace) fDB.OnTrace(fTrace);
    }
    const int rc = sqlite3_step(fStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The step error code alone is generic; reset yields the statement's real error.
    const int rc2 = sqlite3_reset(fStmt);
    RaiseSQLiteError(fDB.Handle(), rc2 != SQLITE_OK ? rc2 : rc);
}

// Bound values survive a reset; ClearBindings drops them.
void TSQLiteStatement::Reset()
{
    if (fStmt) sqlite3_reset(fStmt);
    fTraced = false;
}

int TSQLiteStatement::RePrepareCount() const
{
    // The 0 leaves SQLite's counter running, so a statement from the cache may start above zero.
    // Compare with an earlier reading.
    return fStmt ? sqlite3_stmt_status(fStmt, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
}

int TSQLiteStatement::ColumnCount() const
{
    return fStmt ? sqlite3_column_count(fStmt) : 0;
}

QString TSQLiteStatement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(fStmt, column));
}

QString TSQLiteStatement::DeclType(int column) const
{
    return QString::fromUtf8(sqlite3_column_decltype(fStmt, column));
}

// Looks through aliases: for "SELECT a.x AS y FROM t a" this gives "t", OriginColumn "x" and
// ColumnName "y".
QString TSQLiteStatement::OriginTable(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(fStmt, column));
}

QString TSQLiteStatement::OriginColumn(int column) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(fStmt, column));
}

QVariant TSQLiteStatement::Column(int column) const
{
    // Goes by the type of the value in this row, not the declared type, so one column can give
    // different types from row to row. Valid only after Step returned true.
    switch (sqlite3_column_type(fStmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(fStmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(fStmt, column));
    case SQLITE_TEXT: {
        const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(fStmt, column));
        // Asked after the text call, which may convert the value to UTF-16; the size then fits
        // that form, e.g. 6 bytes for 3 units. The QString is a copy and outlives the next Step.
        const int bytes = sqlite3_column_bytes16(fStmt, column);
        return QVariant(QString::fromUtf16(p, bytes / 2));
    }
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(fStmt, column);
        const int bytes = sqlite3_column_bytes(fStmt, column);
        return QVariant(QByteArray(static_cast<const char*>(p), bytes));
    }
    default:
        return QVariant();
    }
}

// ================================================================ backup and quoting

void SQLiteBackup(TSQLiteConnection& source, TSQLiteConnection& dest)
{
    if (!source.IsOpen() || !dest.IsOpen())
        throw Exception(QStringLiteral("Connection is not open"), ExceptionKind::Database);
    sqlite3_backup* b = sqlite3_backup_init(dest.Handle(), "main", source.Handle(), "main");
    // SQLite records a failed start in the destination handle, so the message is read from there.
    if (!b) RaiseSQLiteError(dest.Handle(), sqlite3_errcode(dest.Handle()));
    sqlite3_backup_step(b, -1);
    const int rc = sqlite3_backup_finish(b);
    if (rc != SQLITE_OK) RaiseSQLiteError(dest.Handle(), rc);
}

QString QuoteIdentifier(const QString& name)
{
    QString s = name;
    // The name a"b becomes "a""b", so a quote inside cannot end the identifier early.
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}
