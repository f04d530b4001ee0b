/*
 * Fills a dataset from a SELECT and writes edits back to the table behind it. A small tokenizer
 * decides whether the text reads a single table; if so, the text is run with an extra leading
 * rowid column, and the columns' origins must confirm that table. Texts that fail either test run
 * as written and leave the update table empty, which makes the dataset read-only. Posting and
 * deleting address rows by the rowid stored at fetch time, and posting reads the stored row back
 * through RETURNING. The connection remembers texts that failed the rowid form, so later fetches
 * skip the attempt.
 */
#include "TFDRdbmsDataSet.h"

#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"

#include <optional>

namespace {

// Quoted names and literals keep their quotes in text, so a quoted "where" is not mistaken for the
// keyword, nor a literal '.' for the dot in schema.table.
struct TToken
{
    enum Kind
    {
        Word,
        QuotedName,
        Literal,
        Punct
    } kind;
    QString text;
};

// The tokens of a statement outside parentheses; a parenthesised part shows as one "(" token.
std::vector<TToken> TopLevelTokens(const QString& sql)
{
    std::vector<TToken> tokens;
    const qsizetype n = sql.size();
    int depth = 0;
    qsizetype i = 0;
    // Starts with i on the opening quote and leaves it just past the closing one. An unterminated
    // quote runs to the end of the text, where mid() cuts the length to what exists. Brackets have
    // no doubled form, hence the exception for "]".
    auto quoted = [&](QChar close) {
        const qsizetype start = i;
        for (++i; i < n; ++i) {
            if (sql[i] == close) {
                if (i + 1 < n && sql[i + 1] == close && close != u']') {
                    ++i; // a doubled quote stays inside
                    continue;
                }
                break;
            }
        }
        ++i;
        return sql.mid(start, i - start);
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'') {
            // Quoted parts are scanned inside parentheses too, though not stored there; otherwise
            // a ")" within a string would end the parenthesis early.
            const QString t = quoted(u'\'');
            if (depth == 0) tokens.push_back({TToken::Literal, t});
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const QString t = quoted(c == u'[' ? QChar(u']') : c);
            if (depth == 0) tokens.push_back({TToken::QuotedName, t});
        } else if (c == u'(') {
            if (depth++ == 0) tokens.push_back({TToken::Punct, QStringLiteral("(")});
            ++i;
        } else if (c == u')') {
            // A stray ")" must not push the depth below zero, or the tokens after it would be
            // dropped.
            depth = std::max(0, depth - 1);
            ++i;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            if (depth == 0) tokens.push_back({TToken::Word, sql.mid(start, i - start)});
        } else {
            if (depth == 0) tokens.push_back({TToken::Punct, QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool IsWord(const std::vector<TToken>& t, size_t i, const char* word)
{
    return i < t.size() && t[i].kind == TToken::Word &&
           t[i].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsName(const std::vector<TToken>& t, size_t i)
{
    if (i >= t.size()) return false;
    if (t[i].kind == TToken::QuotedName) return true;
    if (t[i].kind != TToken::Word) return false;
    // These words can follow a table name without being its alias. In "FROM t WHERE x = 1" the
    // WHERE must stay unconsumed for the caller to find it.
    for (const char* kw : {"WHERE", "ORDER", "LIMIT", "INDEXED", "NOT", "JOIN", "NATURAL", "LEFT", "INNER",
                           "CROSS", "ON", "USING"})
        if (IsWord(t, i, kw)) return false;
    return true;
}

} // namespace

static QString Unquoted(const QString& name)
{
    // Strips the outer quotes and halves doubled ones inside: "a""b" becomes a"b. An unquoted name
    // is returned as it is.
    if (name.size() >= 2 && QStringLiteral("\"`[").contains(name.at(0)))
        return name.mid(1, name.size() - 2).replace(QString(2, name.at(0)), QString(name.at(0)));
    return name;
}

bool TFDRdbmsDataSet::IsSingleTableSelect(const QString& sql, QString* table)
{
    // Works on tokens alone, without the schema, and refuses in doubt. For "SELECT a FROM main.t
    // AS x WHERE a = 1" FROM is token 2; k starts at 4, moves to 6 past ".t" and to 8 past "AS x",
    // where WHERE ends the check with true. A comma or JOIN at that place gives false. The columns
    // themselves are judged later by their origins.
    const std::vector<TToken> t = TopLevelTokens(sql);
    if (!IsWord(t, 0, "SELECT") || IsWord(t, 1, "DISTINCT") || IsWord(t, 1, "ALL")) return false;
    // Zero can stand for "not found" because token 0 is SELECT.
    size_t from = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        for (const char* kw : {"GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "WINDOW", "VALUES"})
            if (IsWord(t, i, kw)) return false;
        if (from == 0 && IsWord(t, i, "FROM")) from = i;
    }
    if (from == 0 || !IsName(t, from + 1)) return false;
    size_t k = from + 2;
    if (table) *table = Unquoted(t[from + 1].text);
    if (k + 1 < t.size() && t[k].text == QLatin1String(".") && IsName(t, k + 1)) {
        if (table) *table = Unquoted(t[k + 1].text); // schema.table
        k += 2;
    }
    // AS without a name after it sets k past the end, so that both the end test and the keyword
    // tests below fail.
    if (IsWord(t, k, "AS"))
        k = IsName(t, k + 1) ? k + 2 : t.size() + 1;
    else if (IsName(t, k))
        ++k; // alias
    if (k == t.size()) return true;
    if (k < t.size() && t[k].text == QLatin1String(";")) return k + 1 == t.size();
    return IsWord(t, k, "WHERE") || IsWord(t, k, "ORDER") || IsWord(t, k, "LIMIT");
}

TFDConnection* TFDRdbmsDataSet::Connection() const
{
    return fConnection;
}

void TFDRdbmsDataSet::SetConnection(TFDConnection* connection)
{
    if (fConnection == connection) return;
    // The records and the update table belong to the old connection, so the dataset closes before
    // switching. The old hook goes too, or a disconnect over there would still close this dataset.
    Close();
    disconnect(fDisconnectHook);
    fConnection = connection;
    if (connection)
        fDisconnectHook = connect(connection, &TFDConnection::BeforeDisconnect, this, [this] { Close(); });
}

TFDConnection* TFDRdbmsDataSet::CheckConnection() const
{
    // The QPointer turns null when the connection object is destroyed, so that case is reported
    // here as well.
    if (!fConnection) Error(QStringLiteral("Connection is not defined"));
    if (!fConnection->Connected()) Error(QStringLiteral("Connection is not open"));
    return fConnection;
}

// The columns of a statement from its first data column on. Read after the first step: a schema change
// since the statement was prepared recompiles it inside that step.
void TFDRdbmsDataSet::DescribeColumns(const TSQLiteStatement& st, int first, std::vector<TColumn>& columns)
{
    for (int c = first; c < st.ColumnCount(); ++c) {
        int size = 0;
        const TFieldType type = FieldTypeFromDecl(st.DeclType(c), &size);
        columns.push_back({st.ColumnName(c), type, size});
    }
}

// The rows of a statement already stepped once (row tells whether that step gave one); with first 1 the
// leading column is the rowid.
void TFDRdbmsDataSet::ReadRows(TSQLiteStatement& st, int first, bool row, std::vector<TRecord>& records)
{
    for (; row; row = st.Step()) {
        TRecord r;
        if (first == 1) r.RowId = st.Column(0).toLongLong();
        for (int c = first; c < st.ColumnCount(); ++c)
            r.Values.append(st.Column(c));
        records.push_back(std::move(r));
    }
}

// The table and its columns behind a rowid-form statement's data columns; false when any column comes
// from elsewhere (a view's columns come from its tables: only the table named after FROM is written).
static bool UpdateColumns(const TSQLiteStatement& st, const QString& fromTable, QString& table,
                          QStringList& origins)
{
    table.clear();
    origins.clear();
    // Column 0 is the added rowid. Expressions such as count(*) have no origin table and fail the
    // comparison, which is how aggregates without GROUP BY are turned away.
    for (int c = 1; c < st.ColumnCount(); ++c) {
        const QString t = st.OriginTable(c);
        if (t.compare(fromTable, Qt::CaseInsensitive) != 0) return false;
        table = t;
        origins.append(st.OriginColumn(c));
    }
    return !table.isEmpty();
}

bool TFDRdbmsDataSet::FetchWithRowId(TFDConnection& con, const QString& text, const QString& fromTable,
                                     std::vector<TColumn>* columns, std::vector<TRecord>& records)
{
    // Splices after the six letters of SELECT: "SELECT a FROM t" becomes "SELECT rowid AS
    // "$rowid",  a FROM t". The text must therefore begin with that word.
    const QString withRowId = text.left(6) + QStringLiteral(" rowid AS \"$rowid\", ") + text.mid(6);
    std::optional<TSQLiteStatementLease> st;
    try {
        // A mistake in the text itself also ends up in this catch; it surfaces when Fetch prepares
        // the plain form.
        st.emplace(con.Database(), withRowId, text);
    } catch (const Exception&) {
        return false; // a table without rowid
    }
    QString table;
    QStringList origins;
    if (!UpdateColumns(**st, fromTable, table, origins)) {
        st->Discard();
        return false;
    }
    BindParams(**st, fParams);
    // Taken before the step, so that a recompile inside the step shows as a changed count.
    const int compiled = (*st)->RePrepareCount();
    bool row = false;
    try {
        row = (*st)->Step();
    } catch (const Exception&) {
        // A kept statement that no longer compiles after a schema change: forget it and prepare afresh.
        if (!st->WasCached()) throw;
        // The lease is given up before the retry asks for the same text. The retry happens once,
        // since a failure of a freshly prepared statement is rethrown.
        st->Discard();
        st.reset();
        return FetchWithRowId(con, text, fromTable, columns, records);
    }
    // After a recompile the origins read earlier may be out of date, so they are checked again
    // before any row is used.
    if ((*st)->RePrepareCount() != compiled && !UpdateColumns(**st, fromTable, table, origins)) {
        st->Discard();
        return false;
    }
    // A refresh passes no columns; fields, update table and origins then stay as the last open set
    // them.
    if (columns) {
        DescribeColumns(**st, 1, *columns);
        fUpdateTable = table;
        fOriginColumns = origins;
    }
    ReadRows(**st, 1, row, records);
    return true;
}

void TFDRdbmsDataSet::Fetch(std::vector<TColumn>* columns, std::vector<TRecord>& records)
{
    TFDConnection* con = CheckConnection();
    const QString text = SelectText().trimmed();
    QString fromTable;
    // The tokenizer skips leading comments but the rowid splice does not, so a text that begins
    // with a comment is run as written and is read-only.
    const bool singleTable = text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
                             IsSingleTableSelect(text, &fromTable);
    if (singleTable && !con->IsKnownReadOnlySelect(text)) {
        if (FetchWithRowId(*con, text, fromTable, columns, records)) return;
        con->SetKnownReadOnlySelect(text, true);
    }
    TSQLiteStatementLease st(con->Database(), text, text);
    BindParams(*st, fParams);
    const int compiled = st->RePrepareCount();
    const bool row = st->Step();
    // Recompiled: the schema may have changed, so the next open tries the rowid form again.
    if (singleTable && st->RePrepareCount() != compiled) con->SetKnownReadOnlySelect(text, false);
    if (columns) {
        DescribeColumns(*st, 0, *columns);
        fUpdateTable.clear();
        fOriginColumns.clear();
    }
    ReadRows(*st, 0, row, records);
}

void TFDRdbmsDataSet::InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records)
{
    Fetch(&columns, records);
}

bool TFDRdbmsDataSet::InternalRefresh(std::vector<TRecord>& records)
{
    Fetch(nullptr, records);
    return true;
}

QString TFDRdbmsDataSet::ReturningClause() const
{
    // The order is fixed: rowid in column 0, then field i in column i + 1, which is how
    // InternalPost reads it.
    QString s = QStringLiteral(" RETURNING rowid");
    for (const QString& c : fOriginColumns)
        s += QStringLiteral(", ") + QuoteIdentifier(c);
    return s;
}

void TFDRdbmsDataSet::InternalPost(TRecord& record, bool inserting, const std::vector<bool>& changed)
{
    TFDConnection* con = CheckConnection();
    QStringList names;
    QVariantList values;
    for (int i = 0; i < fOriginColumns.size(); ++i) {
        // Only changed fields are sent. On insert the others get the table's defaults; on update
        // they keep what the row holds now, even if it was altered since the fetch.
        if (i < int(changed.size()) && changed[size_t(i)]) {
            names.append(QuoteIdentifier(fOriginColumns[i]));
            values.append(record.Values.value(i));
        }
    }
    QString sql;
    const QString table = QuoteIdentifier(fUpdateTable);
    if (inserting) {
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(u','), marks.join(u','));
        }
    } else {
        // An update with no changed field sends nothing and leaves the record untouched.
        if (names.isEmpty()) return;
        // With A and C changed, SET lists "A" = ?, "C" = ? and the rowid takes the last marker, so
        // it is appended after the values. Both texts go into one arg() call, which keeps a "%2"
        // inside a table name from being replaced.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(table, names.join(QStringLiteral(" = ?, ")));
        values.append(record.RowId);
    }
    TSQLiteStatementLease lease(con->Database(), sql + ReturningClause());
    TSQLiteStatement& st = *lease;
    BindValues(st, values);
    // No returned row means that nothing was written, for example because the row was deleted
    // after the fetch.
    if (!st.Step()) Error(QStringLiteral("Update command updated 0 instead of 1 record"));
    // What the table made of the values (defaults, affinity, a new rowid) is what the record shows.
    record.RowId = st.Column(0).toLongLong();
    for (int i = 0; i < fOriginColumns.size(); ++i)
        record.Values[i] = st.Column(i + 1);
    // The statement is complete only once Step reports no further row.
    while (st.Step()) {
    }
}

void TFDRdbmsDataSet::InternalDelete(const TRecord& record)
{
    TFDConnection* con = CheckConnection();
    TSQLiteStatementLease st(con->Database(),
                             QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(fUpdateTable)));
    st->Bind(1, record.RowId);
    // Unlike a post, a delete that finds no row raises no error.
    while (st->Step()) {
    }
}
