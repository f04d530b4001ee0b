// The connection keeps one prepared statement per text between runs: datasets, scalar reads and commands
// compile a text once, get fresh values bound on each run, never share a cursor, survive schema changes
// and never carry a statement over to another opening of the connection.
#include "DbFixture.h"
#include "Exception.h"
#include "TFDCommand.h"
#include "TFDQuery.h"

#include <gtest/gtest.h>

namespace {

QStringList NamesOf(TDataSet& ds)
{
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
        names.append(ds.FieldByName(QStringLiteral("Name"))->AsString());
    return names;
}

int Prepared(DbFixture& db)
{
    return db.con->Database().PreparedCount();
}

} // namespace

TEST(TSQLiteStatementCache, ReopeningATextCompilesItOnceAndBindsTheNewValues)
{
    struct Case
    {
        const char* sql;
        bool writable;
        QStringList firstNames; // :N = 1
        QStringList laterNames; // :N = 3
    } cases[] = {
        {"SELECT * FROM Items WHERE ID <= :N ORDER BY ID", true, {"Alpha"}, {"Alpha", "beta", "Gamma"}},
        {"SELECT ID, Name FROM ItemNames WHERE ID >= :N ORDER BY ID", false,
         {"Alpha", "beta", "Gamma", "Alpha"}, {"Gamma", "Alpha"}},
        {"SELECT i.Name FROM Items i JOIN Tags t ON t.ItemID = i.ID WHERE t.ItemID = :N", false,
         {"Alpha", "Alpha"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        DbFixture db;
        TFDQuery q;
        q.SetConnection(db.con.get());
        q.Open(QString::fromUtf8(c.sql), {1});
        EXPECT_EQ(NamesOf(q), c.firstNames);
        EXPECT_EQ(q.CanModify(), c.writable);
        const int afterFirst = Prepared(db);
        for (int i = 0; i < 3; ++i) {
            q.Close();
            q.Open(QString::fromUtf8(c.sql), {3});
            EXPECT_EQ(NamesOf(q), c.laterNames);
            EXPECT_EQ(q.CanModify(), c.writable);
        }
        EXPECT_EQ(Prepared(db), afterFirst);
        // A second dataset of the same text opened later takes the kept statement too.
        TFDQuery other;
        other.SetConnection(db.con.get());
        other.Open(QString::fromUtf8(c.sql), {1});
        EXPECT_EQ(NamesOf(other), c.firstNames);
        EXPECT_EQ(Prepared(db), afterFirst);
    }
}

TEST(TSQLiteStatementCache, ScalarReadsAndCommandsCompileOnce)
{
    DbFixture db;
    TFDCommand cmd;
    cmd.SetConnection(db.con.get());
    cmd.CommandText().SetText(QStringLiteral("UPDATE Items SET Qty = :Q WHERE ID = :ID"));
    const QString read = QStringLiteral("SELECT Qty FROM Items WHERE ID = ?");
    const int before = Prepared(db);
    for (int id = 1; id <= 4; ++id) {
        cmd.ParamByName(QStringLiteral("Q"))->SetAsInteger(100 + id);
        cmd.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        EXPECT_EQ(cmd.Execute(), 1);
        EXPECT_EQ(db.con->ExecSQLScalar(read, {id}).toInt(), 100 + id);
        EXPECT_EQ(db.con->ExecSQL(QStringLiteral("UPDATE Tags SET Tag = ? WHERE ItemID = ?"),
                                  {QStringLiteral("t"), id}),
                  id == 1 ? 2 : id == 2 ? 1 : 0);
    }
    EXPECT_EQ(Prepared(db), before + 3);
    // A kept read statement is reset after its row, so it holds no lock against a writer.
    TFDConnection other;
    DbFixture::SetParams(other, db.path);
    other.Params().SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("100"));
    other.Open();
    EXPECT_NO_THROW(other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE; COMMIT")));
}

TEST(TSQLiteStatementCache, TwoReadersOfOneTextNeverShareACursor)
{
    DbFixture db;
    const QString sql = QStringLiteral("SELECT * FROM Items WHERE Qty >= :Min ORDER BY ID");
    // Two leases at once, stepped in turns.
    {
        TSQLiteStatementLease a(db.con->Database(), sql);
        TSQLiteStatementLease b(db.con->Database(), sql);
        a->Bind(1, 30);
        b->Bind(1, 10);
        ASSERT_TRUE(a->Step());
        ASSERT_TRUE(b->Step());
        EXPECT_EQ(a->Column(0).toInt(), 3);
        EXPECT_EQ(b->Column(0).toInt(), 1);
        ASSERT_TRUE(b->Step());
        ASSERT_TRUE(a->Step());
        EXPECT_EQ(a->Column(0).toInt(), 4);
        EXPECT_EQ(b->Column(0).toInt(), 2);
    }
    EXPECT_EQ(db.con->Database().CachedStatementCount(), 1); // one kept, the second finalised

    // A dataset opened while another of the same text is still reading (here from the trace hook that
    // the first one's run calls) reads with a statement of its own.
    TFDQuery inner;
    inner.SetConnection(db.con.get());
    bool nested = false;
    db.con->SetOnTrace([&](const QString&) {
        if (nested) return;
        nested = true;
        inner.Open(sql, {40});
    });
    TFDQuery outer;
    outer.SetConnection(db.con.get());
    outer.Open(sql, {20});
    EXPECT_EQ(NamesOf(outer), (QStringList{"beta", "Gamma", "Alpha"}));
    EXPECT_EQ(NamesOf(inner), (QStringList{"Alpha"}));
}

TEST(TSQLiteStatementCache, ClosingFinalisesTheKeptStatementsAndNoneCrossesToTheNextOpening)
{
    DbFixture db;
    DbFixture second;
    second.con->ExecSQL(QStringLiteral("UPDATE Items SET Name = 'Other' WHERE ID = 1"));
    const QString sql = QStringLiteral("SELECT Name FROM Items WHERE ID = ?");
    EXPECT_EQ(db.con->ExecSQLScalar(sql, {1}).toString(), QStringLiteral("Alpha"));
    EXPECT_GT(db.con->Database().CachedStatementCount(), 0);
    db.con->Close();
    EXPECT_EQ(db.con->Database().CachedStatementCount(), 0);

    // A statement still held while its connection closes and opens another file is finalised when
    // given back, not kept for the new opening.
    db.con->Open();
    {
        TSQLiteStatementLease held(db.con->Database(), sql);
        db.con->Close();
        db.con->Params().SetValue(QStringLiteral("Database"), second.path);
        db.con->Open();
    }
    EXPECT_EQ(db.con->Database().CachedStatementCount(), 0);
    EXPECT_EQ(db.con->ExecSQLScalar(sql, {1}).toString(), QStringLiteral("Other"));

    // Reopened on the first file, a query reads it again.
    db.con->Close();
    db.con->Params().SetValue(QStringLiteral("Database"), db.path);
    db.con->Open();
    TFDQuery q;
    q.SetConnection(db.con.get());
    q.Open(QStringLiteral("SELECT Name FROM Items WHERE ID = :ID"), {1});
    EXPECT_EQ(NamesOf(q), QStringList{"Alpha"});
}

TEST(TSQLiteStatementCache, ASchemaChangeAfterAKeptStatementIsSeenOnTheNextOpen)
{
    struct Case
    {
        const char* name;
        const char* sql;
        const char* change;
        bool byOtherConnection;
        bool writableAtFirst; // the first open after the change
        bool writableAfter;   // every later one
        QStringList columnsAfter;
    } cases[] = {
        {"column added", "SELECT * FROM Tags", "ALTER TABLE Tags ADD COLUMN Note TEXT DEFAULT 'n'", false, true,
         true, {"ItemID", "Tag", "Note"}},
        {"column added elsewhere", "SELECT * FROM Tags",
         "ALTER TABLE Tags ADD COLUMN Note TEXT DEFAULT 'n'", true, true, true, {"ItemID", "Tag", "Note"}},
        {"table became a view", "SELECT * FROM Tags",
         "DROP TABLE Tags; CREATE VIEW Tags AS SELECT ID AS ItemID, Name AS Tag FROM Items", false, false,
         false, {"ItemID", "Tag"}},
        {"table lost its rowid", "SELECT * FROM Tags",
         "DROP TABLE Tags; CREATE TABLE Tags (ItemID INTEGER PRIMARY KEY, Tag TEXT) WITHOUT ROWID; "
         "INSERT INTO Tags VALUES (1, 'red')",
         true, false, false, {"ItemID", "Tag"}},
        // A text known to be read-only is read as written once more, which shows the change.
        {"view became a table", "SELECT * FROM ItemNames",
         "DROP VIEW ItemNames; CREATE TABLE ItemNames (ID INTEGER, Name TEXT); "
         "INSERT INTO ItemNames VALUES (1, 'x')",
         false, false, true, {"ID", "Name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture db;
        TFDQuery q;
        q.SetConnection(db.con.get());
        q.Open(QString::fromUtf8(c.sql));
        q.Close();
        if (c.byOtherConnection) {
            TFDConnection other;
            DbFixture::SetParams(other, db.path);
            other.Open();
            other.ExecSQL(QString::fromUtf8(c.change));
        } else {
            db.con->ExecSQL(QString::fromUtf8(c.change));
        }
        for (const bool writable : {c.writableAtFirst, c.writableAfter, c.writableAfter}) {
            q.Close();
            q.Open();
            QStringList columns;
            for (int i = 0; i < q.FieldCount(); ++i)
                columns.append(q.Fields(i)->FieldName());
            EXPECT_EQ(columns, c.columnsAfter);
            EXPECT_EQ(q.CanModify(), writable);
            EXPECT_FALSE(q.IsEmpty());
        }
        if (c.writableAfter) {
            q.Edit();
            q.Fields(1)->SetAsString(QStringLiteral("edited"));
            q.Post();
            q.Refresh();
            EXPECT_EQ(q.Fields(1)->AsString(), QStringLiteral("edited"));
        }
    }
}

TEST(TSQLiteStatementCache, KeepsAtMostItsLimitDroppingTheLeastRecentlyUsed)
{
    DbFixture db;
    TSQLiteConnection& sqlite = db.con->Database();
    const int limit = TSQLiteConnection::MaxCachedStatements;
    auto text = [](int i) { return QStringLiteral("SELECT %1 FROM Items WHERE ID = ?").arg(i); };
    for (int i = 0; i < limit + 20; ++i) {
        db.con->ExecSQLScalar(text(i), {1});
        if (i >= 1) db.con->ExecSQLScalar(text(0), {1}); // text 0 stays in use
    }
    EXPECT_EQ(sqlite.CachedStatementCount(), limit);
    const int before = sqlite.PreparedCount();
    EXPECT_EQ(db.con->ExecSQLScalar(text(0), {1}).toInt(), 0);
    EXPECT_EQ(db.con->ExecSQLScalar(text(limit + 19), {1}).toInt(), limit + 19);
    EXPECT_EQ(sqlite.PreparedCount(), before);
    db.con->ExecSQLScalar(text(1), {1}); // dropped long ago
    EXPECT_EQ(sqlite.PreparedCount(), before + 1);
}

// After the start every connection gives back the statements it keeps: a lease held meanwhile reads on,
// is kept again when given back, and a text run again is prepared again with the same rows.
TEST(TSQLiteStatementCache, GivingBackTheKeptStatementsSparesTheOnesInUse)
{
    DbFixture db, other;
    const QString sql = QStringLiteral("SELECT Name FROM Items WHERE Qty >= ? ORDER BY ID");
    const QString name = db.con->ExecSQLScalar(sql, {10}).toString();
    other.con->ExecSQLScalar(sql, {10});
    ASSERT_GT(other.con->Database().CachedStatementCount(), 0);
    {
        TSQLiteStatementLease held(db.con->Database(), QStringLiteral("SELECT ID FROM Items ORDER BY ID"));
        ASSERT_TRUE(held->Step());
        TSQLiteConnection::ReleaseKeptStatementsOfAll();
        EXPECT_EQ(db.con->Database().CachedStatementCount(), 0);
        EXPECT_EQ(other.con->Database().CachedStatementCount(), 0);
        ASSERT_TRUE(held->Step());
        EXPECT_EQ(held->Column(0).toInt(), 2);
    }
    EXPECT_EQ(db.con->Database().CachedStatementCount(), 1);
    const int before = Prepared(db);
    EXPECT_EQ(db.con->ExecSQLScalar(sql, {10}).toString(), name);
    EXPECT_EQ(Prepared(db), before + 1);
}
