// The family's database routines on a copy of a small model database (tests/KV61DBUtils.sql).
#include "KV61/KV61Forms/Units/uDBUtils.h"

#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "TestBytes.h"
#include "TestExceptions.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own writable copy of the model database, with the connection open and the
// Storage table ready, so rows and tables that one test adds cannot reach another.
class KV61DBUtils : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("model.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/KV61DBUtils.db"), path));
        // QFile::copy carries the source's permissions over, so a read-only source would give a
        // copy that the writing tests could not change.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        KV61::InitConnection(&con, path);
        storage.SetConnection(&con);
        storage.SetTableName(QStringLiteral("Storage"));
        storage.Open();
    }

    int Count(const QString& sql) { return con.ExecSQLScalar(sql).toInt(); }

    // Members are destroyed in reverse order: the table goes before its connection, and the
    // connection before the directory that holds its file.
    QTemporaryDir dir;
    QString path;
    TFDConnection con;
    TFDTable storage;
};

} // namespace

TEST_F(KV61DBUtils, ConnectionsAndTables)
{
    EXPECT_EQ(con.ExecSQLScalar("PRAGMA busy_timeout").toInt(), 5000);
    EXPECT_EQ(con.ExecSQLScalar("PRAGMA locking_mode").toString(), "normal");
    EXPECT_EQ(con.Params().Values("OpenMode"), "ReadWrite");

    EXPECT_TRUE(KV61::TableExists(&con, "AddressMap"));
    // The lookup is case-sensitive, although SQLite itself treats both spellings as the same
    // table.
    EXPECT_FALSE(KV61::TableExists(&con, "addressmap"));

    // The backslash splits the key names: Section and Key become two STRING columns, and the last
    // argument names the BLOB column.
    EXPECT_TRUE(KV61::CreateTable(&con, "Blobs", "Section\\Key", "Value"));
    EXPECT_EQ(con.ExecSQLScalar("SELECT sql FROM sqlite_master WHERE name = 'Blobs'").toString(),
              "CREATE TABLE Blobs ([Section] STRING, [Key] STRING, [Value] BLOB)");
    EXPECT_FALSE(KV61::CreateTable(&con, "Blobs", "Section\\Key", "Value")); // exists already
    EXPECT_FALSE(KV61::CreateTable(&con, "Other", "Section", "Value"));
    EXPECT_FALSE(KV61::CreateTable(&con, "Other", "Section\\Key", ""));
    // Names reach the statement text: anything but a plain name is refused and nothing runs.
    const int tables = Count("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    EXPECT_FALSE(KV61::CreateTable(&con, "Blobs2 (a BLOB); DROP TABLE Storage; --", "Section\\Key", "Value"));
    // Column names stand in square brackets in the statement, so a closing bracket inside a name
    // would end the quoting early.
    EXPECT_FALSE(KV61::CreateTable(&con, "Other", "Section\\Key]", "Value"));
    EXPECT_EQ(Count("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), tables);
    EXPECT_TRUE(KV61::TableExists(&con, "Storage"));

    con.Close();
    EXPECT_FALSE(KV61::TableExists(&con, "AddressMap"));
    EXPECT_FALSE(KV61::CreateTable(&con, "Other", "Section\\Key", "Value"));
    EXPECT_EQ(ExceptionText([&] { KV61::InitConnection(&con, dir.filePath("none.db")); }),
              "unable to open database file");
    // The failed open must not leave an empty file behind, as SQLite does when it may create the
    // database.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db")));
    KV61::InitConnection(&con, path); // an open connection is closed first
    KV61::InitConnection(&con, path);
    EXPECT_TRUE(con.Connected());
}

TEST_F(KV61DBUtils, BlobsBySectionAndKey)
{
    struct Case
    {
        const char* key;
        int size, offset;
        int result;
        const char* bytes;
    };
    // A size of 0 with offset 0 reads the whole blob, but with offset 3 it reads nothing.
    // Otherwise the read stops at the blob's end: of 10 bytes, size 4 at offset 8 gives the 2
    // bytes 08 09.
    const Case cases[] = {
        {"Osc\\Ten", 0, 0, 10, "00010203040506070809"},
        {"Osc\\Ten", 4, 8, 2, "0809"},
        {"Osc\\Ten", 4, 2, 4, "02030405"},
        {"Osc\\Ten", 0, 3, 0, ""},
        {"Osc\\Ten", 4, 10, 0, ""},
        {"Osc\\Ten", 4, 12, 0, ""}, // beyond the blob: nothing is read
        {"Osc\\None", 0, 0, 0, ""},
        {"OscTen", 0, 0, 0, ""},
        {"Osc\\Ten\\x", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // The old content shows that a lookup that finds nothing empties the buffer and does not
        // leave it as it was.
        TBytes data = "old";
        EXPECT_EQ(KV61::LoadBinData(&storage, c.key, data, c.size, c.offset), c.result)
            << c.key << " " << c.offset;
        EXPECT_EQ(data, Hex(c.bytes)) << c.key << " " << c.offset;
    }
    TBytes data;
    // -1 stands for a missing table object, while 0 from a load means that no bytes were read.
    EXPECT_EQ(KV61::LoadBinData(nullptr, "Osc\\Ten", data), -1);
    EXPECT_EQ(KV61::SaveBinData(nullptr, "Osc\\Ten", data), -1);

    const int rows = Count("SELECT count(*) FROM Storage");
    EXPECT_EQ(KV61::SaveBinData(&storage, "New\\Blob", Hex("0102")), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Storage"), rows + 1);
    EXPECT_EQ(con.ExecSQLScalar("SELECT hex(Value) FROM Storage WHERE Section = 'New' AND \"Key\" = 'Blob'")
                  .toString(),
              "0102");
    EXPECT_EQ(KV61::SaveBinData(&storage, "New\\Blob", Hex("030405")), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Storage"), rows + 1);
    EXPECT_EQ(KV61::LoadBinData(&storage, "New\\Blob", data), 3);
    EXPECT_EQ(data, Hex("030405"));
    // Without a backslash there is no key part: the result is 0 as after a real save, yet no row
    // is added.
    EXPECT_EQ(KV61::SaveBinData(&storage, "NoKey", Hex("01")), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Storage"), rows + 1);

    // The stream forms agree with the byte forms.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Leaves 23 bytes and the position at their end; a result of exactly 10 bytes shows that the
    // load cuts the old content and writes from the start.
    stream.write("leftover that is longer");
    EXPECT_EQ(KV61::LoadBinData(&storage, "Osc\\Ten", &stream), 10);
    EXPECT_EQ(stream.data(), Hex("00010203040506070809"));
    QBuffer source;
    source.setData(Hex("AABBCC"));
    source.open(QIODevice::ReadOnly);
    // The stream form returns the number of bytes stored, where the byte form returns 0 for
    // success.
    EXPECT_EQ(KV61::SaveBinData(&storage, "Stream\\Key", &source), 3);
    EXPECT_EQ(KV61::LoadBinData(&storage, "Stream\\Key", data), 3);
    EXPECT_EQ(data, Hex("AABBCC"));
    EXPECT_EQ(KV61::SaveBinData(&storage, "Stream\\Key", static_cast<QIODevice*>(nullptr)), -1);
}

TEST_F(KV61DBUtils, TextListsByBoundConditions)
{
    TStringList list;
    // Names and values pair up by position, here Section = Help and Key = Text, so both lists must
    // keep the same order.
    const TStringDynArray names{"Section", "Key"};
    EXPECT_TRUE(KV61::LoadListByDBCon(&con, "Storage", "BinData_Ru", names, {"Help", "Text"}, &list));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(0), QString::fromUtf8("Строка 1"));
    EXPECT_EQ(list.Get(1), QString::fromUtf8("Строка 2"));

    list.Clear();
    // Two rows have the section Twice, as RecordWalks shows; this lookup gives false and adds no
    // line to the list.
    EXPECT_FALSE(KV61::LoadListByDBCon(&con, "Storage", "BinData_Ru", names, {"Twice", "Text"}, &list));
    // An unknown value field just gives false, whereas an unknown table or condition column,
    // below, raises SQLite's error.
    EXPECT_FALSE(KV61::LoadListByDBCon(&con, "Storage", "NoSuchField", names, {"Help", "Text"}, &list));
    // Values are bound, never spliced into the statement.
    EXPECT_FALSE(
        KV61::LoadListByDBCon(&con, "Storage", "BinData_Ru", names, {"Help", "x' OR '1'='1"}, &list));
    EXPECT_EQ(list.Count(), 0);

    EXPECT_EQ(ExceptionText([&] {
                  KV61::LoadListByDBCon(&con, "Nothing", "BinData_Ru", names, {"a", "b"}, &list);
              }),
              "no such table: Nothing");
    EXPECT_EQ(
        ExceptionText([&] {
            KV61::LoadListByDBCon(&con, "Storage; DROP TABLE Storage", "Value", names, {"a", "b"}, &list);
        }),
        "no such table: Storage; DROP TABLE Storage");
    EXPECT_EQ(
        ExceptionText([&] {
            KV61::LoadListByDBCon(&con, "Storage", "BinData_Ru", {"Section", "Nope"}, {"a", "b"}, &list);
        }),
        "no such column: Nope");
    EXPECT_TRUE(KV61::TableExists(&con, "Storage"));
    con.Close();
    EXPECT_FALSE(KV61::LoadListByDBCon(&con, "Storage", "BinData_Ru", names, {"Help", "Text"}, &list));
}

TEST_F(KV61DBUtils, RecordWalks)
{
    QStringList seen;
    KV61::EnumerateRecords(&storage, [&](TDataSet* ds) { seen << ds->FieldByName("Section")->AsString(); });
    EXPECT_EQ(seen, (QStringList{"Osc", "Help", "Twice", "Twice"}));

    seen.clear();
    KV61::EnumerateRecords(&storage, [&](TDataSet* ds) {
        seen << ds->FieldByName("Section")->AsString();
        // The result decides whether the walk goes on: after Osc one entry is seen and 1
        // continues, after Help two are seen and 0 stops it before the Twice rows.
        return seen.size() < 2 ? 1 : 0;
    });
    EXPECT_EQ(seen, (QStringList{"Osc", "Help"}));
}

TEST(KV61FormsDatabase, ShippedFileHasTheFamilyTablesAndItsVersion)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("KV610Forms.db");
    ASSERT_TRUE(QFile::copy(KV61_FORMS_DB, copy));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TFDConnection con;
    KV61::InitConnection(&con, copy);
    EXPECT_TRUE(KV61::TableExists(&con, "Storage"));
    EXPECT_TRUE(KV61::TableExists(&con, "Language"));
    TStringList version;
    EXPECT_TRUE(KV61::LoadListByDBCon(&con, "Storage", "Value", {"Section", "Key"}, {"KV610Forms", "Version"},
                                      &version));
    ASSERT_EQ(version.Count(), 1);
    EXPECT_GT(version[0].toInt(), 0);
    EXPECT_EQ(con.ExecSQLScalar("SELECT count(*) FROM pragma_table_info('Language')").toInt(), 8);
}
