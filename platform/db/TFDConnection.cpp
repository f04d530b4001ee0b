/*
 * Keeps one SQLite database open under settings read from text parameters and runs SQL on it,
 * either directly or through a query object when rows come back. Opening applies the locking mode
 * and busy timeout before announcing the connection; closing announces itself first, so that
 * datasets let go while the database is still open. The two binding functions also serve the
 * dataset code, which shares this connection's statements and its record of texts that do not
 * write back.
 */
#include "TFDConnection.h"

#include "DBTypes.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TFDQuery.h"
#include "TParams.h"

TFDConnection::TFDConnection(QObject* owner) : QObject(owner) {}

TFDConnection::~TFDConnection()
{
    // Close has to send its signal here, before the QObject base destructor drops the signal
    // connections through which datasets close.
    Close();
}

static TSQLiteConnection::TOpenMode OpenModeOf(const QString& text)
{
    if (text.compare(QLatin1String("ReadWrite"), Qt::CaseInsensitive) == 0)
        return TSQLiteConnection::TOpenMode::ReadWrite;
    if (text.compare(QLatin1String("ReadOnly"), Qt::CaseInsensitive) == 0)
        return TSQLiteConnection::TOpenMode::ReadOnly;
    // Anything else lands here, an empty or misspelled mode included, and creates the file when it
    // is missing.
    return TSQLiteConnection::TOpenMode::CreateUTF8;
}

void TFDConnection::Open()
{
    if (Connected()) return;
    // The DriverID parameter wins over the DriverName property; with both empty the check below
    // lets the open go on.
    const QString driver = fParams.Values(QStringLiteral("DriverID")).isEmpty()
                               ? fDriverName
                               : fParams.Values(QStringLiteral("DriverID"));
    if (!driver.isEmpty() && driver.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) != 0)
        DatabaseError(QStringLiteral("Driver not supported: %1").arg(driver), Name());

    fDB.Open(fParams.Values(QStringLiteral("Database")),
             OpenModeOf(fParams.Values(QStringLiteral("OpenMode"))));
    try {
        const QString locking = fParams.Values(QStringLiteral("LockingMode"));
        const bool exclusive = locking.compare(QLatin1String("Exclusive"), Qt::CaseInsensitive) == 0;
        fDB.ExecScript(exclusive ? QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")
                                 : QStringLiteral("PRAGMA locking_mode = NORMAL"));
        fDB.SetBusyTimeout(StrToIntDef(fParams.Values(QStringLiteral("BusyTimeout")), 10000));
    } catch (...) {
        // A half-configured database must not stay open: Connected() would be true and the next
        // Open would return at once without applying the settings.
        fDB.Close();
        throw;
    }
    emit AfterConnect();
}

void TFDConnection::Close()
{
    if (!Connected()) return;
    emit BeforeDisconnect();
    fDB.Close();
    // The next open may name another database, where the same text can behave differently.
    fReadOnlySelects.clear();
}

void TFDConnection::SetKnownReadOnlySelect(const QString& sql, bool readOnly)
{
    if (readOnly)
        fReadOnlySelects.insert(sql);
    else
        fReadOnlySelects.remove(sql);
}

void BindValues(TSQLiteStatement& statement, const QVariantList& values)
{
    for (int i = 1; i <= statement.ParamCount(); ++i)
        statement.Bind(i, values.value(i - 1));
}

void BindParams(TSQLiteStatement& statement, const TFDParams& params)
{
    // The k-th "?" marker takes the k-th parameter without a name.
    std::vector<const TParam*> unnamed;
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->Name().isEmpty()) unnamed.push_back(params.Items(i));
    size_t next = 0;
    for (int i = 1; i <= statement.ParamCount(); ++i) {
        const QString name = statement.ParamName(i);
        // In "a = :x AND b = ? AND c = ?" markers 2 and 3 take the first and second unnamed
        // parameters; a named marker does not advance next.
        const TParam* p =
            name.isEmpty() ? (next < unnamed.size() ? unnamed[next++] : nullptr) : params.FindParam(name);
        statement.Bind(i, p ? p->Value() : QVariant());
    }
}

int TFDConnection::ExecSQL(const QString& sql, const QVariantList& values)
{
    if (values.isEmpty()) {
        // Without values a text may hold several statements (schema scripts); each one runs.
        int changes = 0;
        QString rest = sql;
        do {
            TSQLiteStatement st(fDB, rest);
            if (st.ParamCount() > 0) BindValues(st, {});
            while (st.Step()) {
            }
            // Overwritten by each statement: a script that inserts 2 rows and then updates 3
            // returns 3, not 5.
            changes = fDB.Changes();
            rest = st.Tail();
        } while (!rest.isEmpty());
        return changes;
    }
    TSQLiteStatementLease st(fDB, sql);
    BindValues(*st, values);
    while (st->Step()) {
    }
    return fDB.Changes();
}

int TFDConnection::ExecSQL(const QString& sql, std::unique_ptr<TDataSet>& resultSet)
{
    return ExecSQL(sql, QVariantList(), resultSet);
}

int TFDConnection::ExecSQL(const QString& sql, const QVariantList& values,
                           std::unique_ptr<TDataSet>& resultSet)
{
    resultSet.reset();
    {
        // A statement without columns runs once and gives no result set.
        TSQLiteStatementLease probe(fDB, sql);
        // The probe is only prepared at this point. A statement with columns is left unstepped, so
        // that the query below is the one to run it.
        if (probe->ColumnCount() == 0) {
            BindValues(*probe, values);
            while (probe->Step()) {
            }
            return fDB.Changes();
        }
    }
    auto query = std::make_unique<TFDQuery>();
    query->SetConnection(this);
    query->Open(sql, values);
    const int rows = query->RecordCount();
    resultSet = std::move(query);
    return rows;
}

QVariant TFDConnection::ExecSQLScalar(const QString& sql, const QVariantList& values)
{
    TSQLiteStatementLease st(fDB, sql);
    BindValues(*st, values);
    if (st->Step() && st->ColumnCount() > 0) return st->Column(0);
    return QVariant();
}

void TFDConnection::BackupTo(TFDConnection& dest)
{
    SQLiteBackup(fDB, dest.fDB);
}
