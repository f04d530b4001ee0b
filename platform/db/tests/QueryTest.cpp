/*
 * Checks how parameter markers are found in SQL text, how queries and commands bind values to
 * them, and which query results can be edited. Tests that need data build their own DbFixture, so
 * rows changed in one test never show in another. The fixture also lists the statements sent,
 * which lets a test compare the exact text that a Post or an Execute produced.
 */
#include "DbFixture.h"
#include "Exception.h"
#include "TFDCommand.h"
#include "TFDQuery.h"

#include <gtest/gtest.h>

TEST(TFDParams, ParameterNamesComeFromMarkersOutsideQuotesAndComments)
{
    // Names come in order of first appearance, and a repeat in another case folds into the first
    // spelling, so :x, :X and :y give x and y. Both ? and ?2 keep an entry with an empty name, and
    // a double colon starts no parameter.
    struct Case
    {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"INSERT INTO T (A,B) VALUES (:A,:B)", {"A", "B"}},
        {"SELECT * FROM T WHERE a = :x OR b = :X OR c = :y", {"x", "y"}},
        {"SELECT ':no', \":no\", [:no] FROM T -- :no\n WHERE /* :no */ k = :yes", {"yes"}},
        {"SELECT 'it''s :no' FROM T WHERE k = :k1", {"k1"}},
        {"SELECT a::text, b FROM T", {}},
        {"SELECT * FROM T WHERE a = ? AND b = :b AND c = ?2", {"", "b", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(ParamNamesOfSQL(QString::fromUtf8(c.sql)), c.names);
    }
}

TEST(TFDQuery, NamedParametersBindByName)
{
    DbFixture db;
    TFDQuery q;
    q.SetName(QStringLiteral("qry"));
    q.SetConnection(db.con.get());
    q.SQL().SetText(QStringLiteral("SELECT * FROM Items WHERE Name = :Name AND Qty > :Min"));
    ASSERT_EQ(q.Params().Count(), 2);
    // Lookup ignores case, so min finds :Min. Items 1 and 4 are both named Alpha and a Min of 15
    // leaves only 4, so the row found shows that both values arrived.
    q.ParamByName(QStringLiteral("min"))->SetAsInteger(15);
    q.ParamByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Alpha"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    EXPECT_THROW(q.ParamByName(QStringLiteral("Nope")), Exception);
    EXPECT_EQ(q.FindParam(QStringLiteral("Nope")), nullptr);

    // A new text closes the query; a kept name keeps its value.
    q.SQL().SetText(QStringLiteral("SELECT * FROM Items WHERE Qty > :Min"));
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);

    // Listed values go to the parameters in order, A = 1 and B = 3, and the new text replaces the
    // one still open.
    q.Open(QStringLiteral("SELECT Name FROM Items WHERE ID = :A OR ID = :B"), {1, 3});
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST(TFDQuery, SingleTableQueriesWriteBackOthersAreReadOnly)
{
    DbFixture db;
    struct Case
    {
        const char* sql;
        bool writable;
    } cases[] = {
        {"SELECT * FROM Items", true},
        {"select Name, Qty from Items i where i.Qty > 10 order by Name", true},
        {"SELECT Name AS Title FROM \"Items\" AS x LIMIT 2", true},
        {"SELECT * FROM ItemNames", false},
        {"SELECT DISTINCT Name FROM Items", false},
        {"SELECT Name FROM Items GROUP BY Name", false},
        {"SELECT i.Name FROM Items i JOIN Tags t ON t.ItemID = i.ID", false},
        {"SELECT i.Name FROM Items i, Tags t WHERE t.ItemID = i.ID", false},
        {"SELECT Name, Qty + 1 FROM Items", false},
        {"SELECT * FROM (SELECT * FROM Items)", false},
        {"SELECT Name FROM Items UNION SELECT Tag FROM Tags", false},
        {"PRAGMA table_info(Items)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TFDQuery q;
        q.SetConnection(db.con.get());
        q.SQL().SetText(QString::fromUtf8(c.sql));
        q.Open();
        EXPECT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.CanModify(), c.writable);
        // Rows are written back by rowid, as the UPDATE below shows, but no field called $rowid
        // may appear among the query's own.
        EXPECT_EQ(q.FindField(QStringLiteral("$rowid")), nullptr);
    }

    TFDQuery q;
    q.SetConnection(db.con.get());
    q.Open(QStringLiteral("SELECT Name AS Title FROM Items WHERE ID = :ID"), {2});
    q.Edit();
    q.FieldByName(QStringLiteral("Title"))->SetAsString(QStringLiteral("Beta"));
    q.Post();
    // The alias Title has to be turned back into the real column Name, since the table knows no
    // Title.
    EXPECT_EQ(db.sent.last(),
              QStringLiteral("UPDATE \"Items\" SET \"Name\" = ? WHERE rowid = ? RETURNING rowid, \"Name\""));
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("SELECT Name FROM Items WHERE ID = 2")).toString(),
              QStringLiteral("Beta"));
}

TEST(TFDCommand, ExecutesOnceWithItsParameters)
{
    DbFixture db;
    TFDCommand cmd;
    cmd.SetConnection(db.con.get());
    cmd.CommandText().SetText(QStringLiteral("INSERT INTO Tags (ItemID, Tag) VALUES (:ID, :Tag)"));
    cmd.ParamByName(QStringLiteral("ID"))->SetAsInteger(3);
    cmd.ParamByName(QStringLiteral("Tag"))->SetAsString(QStringLiteral("green"));
    EXPECT_EQ(cmd.Execute(), 1);
    EXPECT_EQ(db.sent.last(), QStringLiteral("INSERT INTO Tags (ItemID, Tag) VALUES (:ID, :Tag)"));
    // Item 3 has no tags in the fixture, so this read can only find the row just inserted.
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("SELECT Tag FROM Tags WHERE ItemID = 3")).toString(),
              QStringLiteral("green"));
}
