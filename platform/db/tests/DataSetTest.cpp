/*
 * Exercises the dataset classes through tables, query results and memory tables: field types,
 * cursor movement, searching, editing, blobs, bookmarks and sorting. Edits follow one path, from
 * Edit, Append or Insert through field writes to Post or Cancel, and are then checked on the
 * dataset or by separate SQL. Many expectations depend on which record is current, so the order of
 * Locate, Delete and column walks within a test matters. Database-backed tests create a fresh
 * DbFixture, while memory tables need none.
 */
#include "DbFixture.h"
#include "Exception.h"
#include "TFDMemTable.h"
#include "TFDQuery.h"
#include "TFDTable.h"

#include <QIODevice>
#include <gtest/gtest.h>

namespace {

// Opens a table named "tbl", the prefix expected in the error texts below. The table uses the
// fixture's connection, so db must outlive the returned object; the tests declare db first for
// that reason.
std::unique_ptr<TFDTable> OpenTable(DbFixture& db, const QString& table, const QString& order = {})
{
    auto t = std::make_unique<TFDTable>();
    t->SetName(QStringLiteral("tbl"));
    t->SetConnection(db.con.get());
    t->SetTableName(table);
    t->SetIndexFieldNames(order);
    t->Open();
    return t;
}

// Joins one field over all records, in cursor order. It moves the cursor and leaves it at the end,
// so a test that needs a particular record must locate it again afterwards.
QString Column(TDataSet& ds, const QString& field)
{
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.append(ds.FieldByName(field)->AsString());
    return out.join(u',');
}

// Returns the message of the raised Exception. The marker text makes a missing error show up as a
// plain mismatch; exceptions of other types pass through and fail the test.
QString Raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nothing raised>");
}

} // namespace

TEST(TDataSet, FieldTypesFollowTheDeclaredTypes)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Types"));
    struct Case
    {
        const char* field;
        TFieldType type;
        int size;
    } cases[] = {
        {"ID", ftInteger, 0},         {"Small", ftSmallint, 0}, {"Big", ftLargeint, 0},
        {"Ratio", ftFloat, 0},        {"Dbl", ftFloat, 0},      {"Name", ftWideString, 0},
        {"Code", ftWideString, 40},   {"Data", ftBlob, 0},      {"Flag", ftBoolean, 0},
        {"Stamp", ftDateTime, 0},     {"Amount", ftFloat, 0},   {"Day", ftFloat, 0},
        {"Untyped", ftWideString, 0},
    };
    // Has to stop the test on a mismatch, because the loop uses the field index to read cases and
    // could run past its end.
    ASSERT_EQ(t->FieldCount(), int(std::size(cases)));
    for (int i = 0; i < t->FieldCount(); ++i) {
        SCOPED_TRACE(cases[i].field);
        EXPECT_EQ(t->Fields(i)->FieldName(), QString::fromLatin1(cases[i].field)); // in column order
        EXPECT_EQ(t->Fields(i)->DataType(), cases[i].type);
        EXPECT_EQ(t->Fields(i)->Size(), cases[i].size);
    }
    EXPECT_TRUE(t->FieldByName(QStringLiteral("flag"))->AsBoolean());
    EXPECT_EQ(t->FieldByName(QStringLiteral("Stamp"))->AsString(), QStringLiteral("2024-05-01 10:00:00.000"));
    // Amount is a float field, so this read goes through the rounding in VariantToInt64.
    EXPECT_EQ(t->FieldByName(QStringLiteral("Amount"))->AsInteger(), 12);
}

TEST(TDataSet, CursorWalksForwardAndBack)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(Column(*t, QStringLiteral("ID")), QStringLiteral("1,2,3,4"));
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(),
              4); // Next at the end stays on the last record

    // Last sets Eof by itself, without a further Next; Prior then moves from record 4 to 3, as
    // RecNo counts from 1.
    t->Last();
    EXPECT_TRUE(t->Eof());
    t->Prior();
    EXPECT_EQ(t->RecNo(), 3);
    t->First();
    // Moving back from the first record only sets Bof; the position stays at 1.
    t->Prior();
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(t->RecNo(), 1);

    std::unique_ptr<TDataSet> empty;
    db.con->ExecSQL(QStringLiteral("SELECT * FROM Items WHERE ID < 0"), empty);
    empty->First();
    // With no records both ends are true at once, and a field reads as null instead of raising.
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_TRUE(empty->FieldByName(QStringLiteral("Name"))->IsNull());
}

TEST(TDataSet, FieldLookupByName)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"));
    // Lookup ignores case. FindField answers a miss with null, whereas FieldByName raises, so only
    // the first suits optional columns.
    EXPECT_EQ(t->FindField(QStringLiteral("NAME")), t->Fields(1));
    EXPECT_EQ(t->FindField(QStringLiteral("Nope")), nullptr);
    EXPECT_EQ(Raised([&] { t->FieldByName(QStringLiteral("Nope")); }),
              QStringLiteral("tbl: Field 'Nope' not found"));
    EXPECT_THROW(t->Fields(9), Exception);
}

TEST(TDataSet, LocateNoCaseFoldsUnicodeText)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    t->Locate(QStringLiteral("ID"), 3);
    t->Edit();
    // Puts Cyrillic text into record 3, since folding only ASCII letters would pass the ALPHA
    // search but miss this one.
    t->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Ток"));
    t->Post();

    EXPECT_TRUE(t->LocateNoCase(QStringLiteral("Name"), QStringLiteral("ALPHA")));
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    // Field names are separated by semicolons and paired with the values by position; 31 instead
    // of 30 below is enough to make the whole search fail.
    EXPECT_TRUE(t->LocateNoCase(QStringLiteral("Name;Qty"), {QStringLiteral("ток"), 30}));
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    EXPECT_FALSE(t->LocateNoCase(QStringLiteral("Name;Qty"), {QStringLiteral("ток"), 31}));
    // The key is only the beginning of the stored name, and a partial match must not count.
    EXPECT_FALSE(t->LocateNoCase(QStringLiteral("Name"), QStringLiteral("То")));
    EXPECT_TRUE(t->LocateNoCase(QStringLiteral("Data"), QVariant())); // null still matches null only
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
}

TEST(TDataSet, LocateMatchesEveryKeyExactly)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    // Two records are named Alpha, with IDs 1 and 4; Qty 40 singles out the second, so stopping at
    // the first name match would be caught.
    EXPECT_TRUE(t->Locate(QStringLiteral("Name;Qty"), {QStringLiteral("Alpha"), 40}));
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);

    EXPECT_FALSE(t->Locate(QStringLiteral("Name"), QStringLiteral("alpha"))); // no case folding
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);          // a miss does not move
    // Fewer values than fields is a miss, not an error.
    EXPECT_FALSE(t->Locate(QStringLiteral("Name;Qty"), QVariantList{QStringLiteral("Alpha")}));
    // Text that cannot be a number simply matches nothing in an integer column, whereas an unknown
    // field name, checked at the end, raises.
    EXPECT_FALSE(t->Locate(QStringLiteral("Qty"), QStringLiteral("ten")));

    EXPECT_TRUE(t->Locate(QStringLiteral("ID"), QStringLiteral("3"))); // text key on an integer column
    EXPECT_EQ(t->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Gamma"));
    EXPECT_TRUE(t->Locate(QStringLiteral("Data"), QVariant())); // null matches null only
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    EXPECT_THROW(t->Locate(QStringLiteral("Nope"), 1), Exception);
}

TEST(TDataSet, TablePostsEditsInsertsAndDeletesByRowId)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    auto scalar = [&](const char* sql) { return db.con->ExecSQLScalar(QString::fromLatin1(sql)); };

    // The edits below go to whichever record is current, so a failed search has to end the test
    // here.
    ASSERT_TRUE(t->Locate(QStringLiteral("ID"), 2));
    t->Edit();
    EXPECT_EQ(t->State(), dsEdit);
    t->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Beta"));
    t->Post();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(scalar("SELECT Name FROM Items WHERE ID = 2").toString(), QStringLiteral("Beta"));

    // Empties the statement log so that only what the unchanged Post sends would appear in it.
    db.sent.clear();
    t->Edit();
    t->Post(); // nothing changed, nothing sent
    EXPECT_TRUE(db.sent.isEmpty());

    t->Append();
    t->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Epsilon"));
    t->Post();
    // ID was never assigned here: the new key comes from the database and is read back into the
    // current record, as is the default for Qty.
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
    EXPECT_EQ(t->FieldByName(QStringLiteral("Qty"))->AsInteger(), 7); // the column default, read back
    EXPECT_EQ(scalar("SELECT count(*) FROM Items").toInt(), 5);

    t->Append();
    t->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Dropped"));
    // Cancel discards the appended record before it reaches the table, so the count stays at 5.
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 5);

    ASSERT_TRUE(t->Locate(QStringLiteral("ID"), 1));
    t->Delete();
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 2); // the next record is current
    EXPECT_EQ(scalar("SELECT count(*) FROM Items WHERE ID = 1").toInt(), 0);
}

TEST(TDataSet, FailedPostLeavesTheEditPending)
{
    DbFixture db;
    db.con->ExecSQL(QStringLiteral("CREATE TABLE Strict (A TEXT NOT NULL)"));
    auto t = OpenTable(db, QStringLiteral("Strict"));
    t->Append();
    EXPECT_EQ(Raised([&] { t->Post(); }), QStringLiteral("NOT NULL constraint failed: Strict.A"));
    // The failed insert stays open with its values, letting the caller fill in the missing field
    // and post again; the final count of 1 shows that only the second attempt was stored.
    EXPECT_EQ(t->State(), dsInsert);
    t->FieldByName(QStringLiteral("A"))->SetAsString(QStringLiteral("ok"));
    t->Post();
    EXPECT_EQ(t->RecordCount(), 1);
}

TEST(TDataSet, WritesNeedEditStateAndAWritableDataset)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"));
    EXPECT_EQ(Raised([&] { t->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("x")); }),
              QStringLiteral("tbl: Dataset not in edit or insert mode"));
    // Field 2 is Qty, for which "many" is no number. The state error still comes first, because
    // SetValue checks the state before converting.
    EXPECT_EQ(Raised([&] { t->Fields(2)->SetAsString(QStringLiteral("many")); }),
              QStringLiteral("tbl: Dataset not in edit or insert mode"));

    auto view = OpenTable(db, QStringLiteral("ItemNames"));
    EXPECT_EQ(view->RecordCount(), 4);
    // ItemNames can be read like a table, but its records cannot be changed, and Edit refuses
    // before any field is touched.
    EXPECT_FALSE(view->CanModify());
    EXPECT_EQ(Raised([&] { view->Edit(); }), QStringLiteral("tbl: Cannot modify a read-only dataset"));

    t->Edit();
    // Now in edit state, the same text gets as far as the conversion and raises there.
    EXPECT_THROW(t->FieldByName(QStringLiteral("Qty"))->SetAsString(QStringLiteral("many")), Exception);
    t->Cancel();
}

TEST(TDataSet, TableOrderAndNamesAreCheckedAgainstTheSchema)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("Name;ID:D"));
    // ":D" makes ID descending within equal names, so the two Alpha records come as 4, 1.
    EXPECT_EQ(Column(*t, QStringLiteral("ID")), QStringLiteral("4,1,3,2"));
    EXPECT_EQ(db.sent.last(), QStringLiteral("SELECT * FROM \"Items\" ORDER BY \"Name\", \"ID\" DESC"));

    EXPECT_EQ(Raised([&] { OpenTable(db, QStringLiteral("Items"), QStringLiteral("Name;Nope")); }),
              QStringLiteral("tbl: no such column: Nope"));
    // The quote and semicolons are treated as part of one table name, which is looked up in the
    // schema and reported back unchanged.
    EXPECT_EQ(Raised([&] { OpenTable(db, QStringLiteral("Items\"; DROP TABLE Items; --")); }),
              QStringLiteral("tbl: no such table: Items\"; DROP TABLE Items; --"));
}

TEST(TDataSet, BlobStreamsReadAndReplace)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    TField* data = t->FieldByName(QStringLiteral("Data"));
    EXPECT_TRUE(data->IsBlob());
    EXPECT_EQ(t->CreateBlobStream(data, bmRead)->readAll(), QByteArray("\x01\x02", 2));
    // Opening a stream for writing needs edit state, just as setting a field does.
    EXPECT_THROW(t->CreateBlobStream(data, bmWrite), Exception);

    t->Edit();
    {
        // The inner block ends the stream's life before Post; bytes still held by it would
        // otherwise miss the update.
        auto w = t->CreateBlobStream(data, bmWrite);
        w->write("xyz", 3);
    } // freeing the stream stores what was written, replacing the old bytes
    t->Post();
    EXPECT_EQ(db.con->ExecSQLScalar(QStringLiteral("SELECT Data FROM Items WHERE ID = 1")).toByteArray(),
              QByteArray("xyz"));
}

TEST(TDataSet, BookmarksFollowTheirRecord)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    t->Locate(QStringLiteral("ID"), 3);
    const TBookmark third = t->GetBookmark();
    t->First();
    // Deleting record 1 moves ID 3 from third to second place, so a bookmark that stored a
    // position would now lead to ID 4.
    t->Delete();
    t->Refresh();
    EXPECT_TRUE(t->BookmarkValid(third));
    t->GotoBookmark(third);
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    t->Delete();
    EXPECT_FALSE(t->BookmarkValid(third));
    EXPECT_EQ(Raised([&] { t->GotoBookmark(third); }), QStringLiteral("tbl: Record not found"));
}

TEST(TDataSet, RefreshSeesOtherWritersAndKeepsThePosition)
{
    DbFixture db;
    auto t = OpenTable(db, QStringLiteral("Items"), QStringLiteral("ID"));
    t->Locate(QStringLiteral("ID"), 3);
    db.con->ExecSQL(QStringLiteral("DELETE FROM Items WHERE ID = 1"));
    db.con->ExecSQL(QStringLiteral("UPDATE Items SET Name = 'G' WHERE ID = 3"));
    // Row 1 is gone and the rows have moved up, yet ID 3 must stay current and show its new name.
    t->Refresh();
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(t->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("G"));
}

TEST(TDataSet, DeletingWhileWalkingVisitsEachRecordOnce)
{
    TFDMemTable m;
    m.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    m.CreateDataSet();
    for (int i = 1; i <= 5; ++i) {
        m.Append();
        m.Fields(0)->SetAsInteger(i);
        m.Post();
    }
    QList<int> visited;
    m.First();
    while (!m.Eof()) {
        visited.append(m.Fields(0)->AsInteger());
        // Delete already makes the following record current, so calling Next as well would skip
        // one: after 1 is deleted the cursor is on 2. Removing 5, the last record, must leave Eof
        // set for the loop to end there.
        if (m.Fields(0)->AsInteger() % 2 == 1)
            m.Delete();
        else
            m.Next();
    }
    EXPECT_EQ(visited, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(Column(m, QStringLiteral("N")), QStringLiteral("2,4"));
}

TEST(TDataSet, MemTableSortsByIndexFieldNames)
{
    TFDMemTable m;
    m.FieldDefs().Add(QStringLiteral("Adres"), ftByte);
    m.FieldDefs().Add(QStringLiteral("Name"), ftWideString, 20);
    m.Open();
    // "c" and "b" share the key 12 and are added in that order, which makes an unstable sort
    // visible. The value 200 would sort first if the byte were taken as signed.
    for (const auto& [adres, name] : {std::pair{12, "c"}, {3, "a"}, {12, "b"}, {200, "d"}}) {
        m.Append();
        m.FieldByName(QStringLiteral("Adres"))->SetValue(adres);
        m.FieldByName(QStringLiteral("Name"))->SetAsString(QString::fromLatin1(name));
        m.Post();
    }
    m.Locate(QStringLiteral("Name"), QStringLiteral("b"));
    m.SetIndexFieldNames(QStringLiteral("Adres"));
    EXPECT_EQ(Column(m, QStringLiteral("Name")), QStringLiteral("a,c,b,d")); // stable among equal keys
    // The column walk has left the cursor at the end, so "b" is located again before checking that
    // a new sort order keeps the current record.
    m.Locate(QStringLiteral("Name"), QStringLiteral("b"));
    m.SetIndexFieldNames(QStringLiteral("Adres:D;Name"));
    EXPECT_EQ(m.FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("b")); // still current
    EXPECT_EQ(Column(m, QStringLiteral("Name")), QStringLiteral("d,b,c,a"));
}

TEST(TDataSet, MemTableKeepsRecordsUntilClosed)
{
    TFDMemTable m;
    m.FieldDefs().Add(QStringLiteral("Key"), ftWideString, 20);
    m.FieldDefs().Add(QStringLiteral("Count"), ftInteger);
    m.Open();
    m.Edit(); // on an empty dataset, edit inserts
    EXPECT_EQ(m.State(), dsInsert);
    m.FieldByName(QStringLiteral("Key"))->SetAsString(QStringLiteral("b"));
    // Text given to an integer field is stored as a 64-bit integer, which is why the search for
    // the number 12 and the type check below succeed.
    m.FieldByName(QStringLiteral("Count"))->SetAsString(QStringLiteral("12"));
    m.Post();
    m.Insert(); // before the current record
    m.FieldByName(QStringLiteral("Key"))->SetAsString(QStringLiteral("a"));
    m.Post();
    EXPECT_EQ(Column(m, QStringLiteral("Key")), QStringLiteral("a,b"));
    EXPECT_TRUE(m.Locate(QStringLiteral("Count"), 12));
    EXPECT_EQ(m.FieldByName(QStringLiteral("Count"))->Value().typeId(), QMetaType::LongLong);
    m.Close();
    // Reopening works without adding the fields again: Close drops the records but keeps the field
    // definitions.
    m.Open();
    EXPECT_TRUE(m.IsEmpty());
}
