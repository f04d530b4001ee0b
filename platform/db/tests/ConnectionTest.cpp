/*
 * Runs TFDConnection against real SQLite databases and checks what callers can observe: error
 * texts, lock waiting, copies between databases, traced statements, result sets and cache release.
 * Tests build their own databases, so changes made by one do not reach the next. Where two
 * connections are involved, the order of opening, locking and closing is part of what is checked.
 */
#include "DbFixture.h"
#include "Exception.h"
#include "TDataSet.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(TFDConnection, ReadWriteOpenNeverCreatesAMissingFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.db"));
    TFDConnection con;
    DbFixture::SetParams(con, missing);
    // FAIL leaves the test at once, so the checks after the handler run only when Open has raised.
    try {
        con.Open();
        FAIL() << "a missing file opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Database);
        EXPECT_EQ(e.Message(), QStringLiteral("unable to open database file"));
    }
    EXPECT_FALSE(con.Connected());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(TFDConnection, AppliesLockingModeAndBusyTimeout)
{
    DbFixture db;
    db.con->Close();
    db.con->Params().SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("5000"));
    db.con->Open();
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("PRAGMA locking_mode")).toString(),
              QStringLiteral("normal"));
    // Asks SQLite itself for the timeout, which shows that the text "5000" reached the engine and
    // was not merely stored in Params.
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
}

TEST(TFDConnection, WriteFailsWithDatabaseIsLockedAfterTheBusyTimeout)
{
    DbFixture db;
    db.con->Close();
    db.con->Params().SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("200"));
    db.con->Open();

    TFDConnection other;
    DbFixture::SetParams(other, db.path);
    other.Open();
    // An exclusive transaction takes its lock immediately, without waiting for a first write.
    other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE"));

    QElapsedTimer timer;
    timer.start();
    try {
        db.con->ExecSQL(QStringLiteral("UPDATE Items SET Qty = ? WHERE ID = ?"), {1, 1});
        FAIL() << "the write went through a held lock";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("database is locked"));
    }
    // The wait is set to 200 ms; the lower bound of 150 leaves room for timer granularity while
    // still ruling out an immediate failure.
    EXPECT_GE(timer.elapsed(), 150);
    other.ExecSQL(QStringLiteral("ROLLBACK"));
    // The same statement now changes one row, so the earlier lock error has not left the
    // connection unusable.
    EXPECT_EQ(db.con->ExecSQL(QStringLiteral("UPDATE Items SET Qty = ? WHERE ID = ?"), {1, 1}), 1);
}

TEST(TFDConnection, BackupCopiesFileToMemoryAndBack)
{
    DbFixture db;
    TFDConnection mem;
    mem.Params().Add(QStringLiteral("Database=:memory:"));
    mem.Open();
    db.con->BackupTo(mem);
    EXPECT_EQ(mem.ExecSQLScalar(QStringLiteral("SELECT Name FROM Items WHERE ID = ?"), {3}).toString(),
              QStringLiteral("Gamma"));

    // The change is made only in memory, so finding "Delta" in the last file proves that its
    // content came from mem and not from the first database.
    mem.ExecSQL(QStringLiteral("UPDATE Items SET Name = ? WHERE ID = ?"), {QStringLiteral("Delta"), 3});
    const QString copy = db.dir.filePath(QStringLiteral("copy.db"));
    TFDConnection file;
    file.Params().Add(QStringLiteral("Database=") + copy); // default mode creates the file
    file.Open();
    mem.BackupTo(file);
    // Reopening makes the final read come from the copied file instead of from state the
    // connection held after the backup.
    file.Close();
    file.Open();
    EXPECT_EQ(file.ExecSQLScalar(QStringLiteral("SELECT Name FROM Items WHERE ID = ?"), {3}).toString(),
              QStringLiteral("Delta"));
}

TEST(TFDConnection, TraceSeesTheStatementTextWithParameterMarkers)
{
    DbFixture db;
    const QString sql = QStringLiteral("UPDATE Items SET Name = :Name WHERE ID = :ID");
    // Values are matched to the markers in order. The text contains quotes that would change the
    // statement if pasted into it; the trace must show the markers, and the row must hold the text
    // unchanged.
    db.con->ExecSQL(sql, {QStringLiteral("x' OR '1'='1"), 2});
    ASSERT_FALSE(db.sent.isEmpty());
    EXPECT_EQ(db.sent.last(), sql);
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("SELECT Name FROM Items WHERE ID = 2")).toString(),
              QStringLiteral("x' OR '1'='1"));
}

TEST(TFDConnection, ExecSQLWithResultSet)
{
    DbFixture db;
    std::unique_ptr<TDataSet> rs;
    // For a query the return value is the number of rows, here the two named Alpha.
    EXPECT_EQ(
        db.con->ExecSQL(QStringLiteral("SELECT * FROM Items WHERE Name = ?"), {QStringLiteral("Alpha")}, rs),
        2);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->Active());
    EXPECT_EQ(rs->FieldByName(QStringLiteral("qty"))->AsInteger(), 10);

    // A query that finds nothing still delivers a dataset, an empty one; a statement without a
    // result set, as below, resets rs to null and returns the rows it changed.
    EXPECT_EQ(db.con->ExecSQL(QStringLiteral("SELECT * FROM Items WHERE ID = ?"), {99}, rs), 0);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->IsEmpty());

    EXPECT_EQ(db.con->ExecSQL(QStringLiteral("DELETE FROM Tags WHERE ItemID = 1"), rs), 2);
    EXPECT_FALSE(rs);
}

TEST(TFDConnection, ClosingClosesItsDatasets)
{
    DbFixture db;
    std::unique_ptr<TDataSet> rs;
    db.con->ExecSQL(QStringLiteral("SELECT * FROM Items"), rs);
    db.con->Close();
    // The caller still owns rs after the connection closes; the object stays usable and merely
    // reports itself inactive.
    EXPECT_FALSE(rs->Active());
}

// Pages given back after the start come from the file again on the next read; a connection closed
// before leaves the set of open ones with its handle.
TEST(TFDConnection, GivingBackCachedPagesKeepsEveryOpenConnectionReadingTheSameRows)
{
    const auto names = [](DbFixture& db) {
        return db.con->ExecSQLScalar(QStringLiteral("SELECT group_concat(Name, ',') FROM Items")).toString();
    };
    const auto cacheBytes = [](DbFixture& db) {
        int used = 0, highest = 0;
        sqlite3_db_status(db.con->Database().Handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return used;
    };
    DbFixture kept;
    auto closed = std::make_unique<DbFixture>();
    // This read also fills the page cache, without which there would be nothing to measure or
    // release below.
    const QString before = names(kept);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(names(*closed), before);
    // One connection goes away before the release call, so that call must cope with a connection
    // that has left the set.
    closed.reset();
    const int cachedBefore = cacheBytes(kept);
    ASSERT_GT(cachedBefore, 0);

    TSQLiteConnection::ReleaseCachedPagesOfAll();
    EXPECT_LT(cacheBytes(kept), cachedBefore);
    EXPECT_EQ(names(kept), before);
}
