#include "Exception.h"
#include "TDBUtils.h"
#include "TFDCommand.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TParams.h"
#include "TStrings.h"
#include "uAdvProcs.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A copy of tests/advprocs.sql's database, opened with InitConnection; every statement sent is kept.
struct Db
{
    Db()
    {
        path = dir.filePath(QStringLiteral("advprocs.db"));
        QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/advprocs.db"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(InitConnection(&con, path, false));
        con.SetOnTrace([this](const QString& sql) { sent.append(sql); });
    }
    QVariant Scalar(const QString& sql) { return con.ExecSQLScalar(sql); }

    QTemporaryDir dir;
    QString path;
    TFDConnection con;
    QStringList sent;
};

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

TEST(AdvProcsDB, InitConnectionOpensExistingFilesWithTheSystemSettings)
{
    Db db;
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA locking_mode")).toString(), QStringLiteral("normal"));
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
    EXPECT_EQ(db.con.Params().Values(QStringLiteral("OpenMode")), QStringLiteral("ReadWrite"));

    EXPECT_FALSE(InitConnection(&db.con, db.dir.filePath(QStringLiteral("none.db")), false));
    EXPECT_TRUE(db.con.Connected());
    EXPECT_EQ(db.con.Params().Values(QStringLiteral("Database")), db.path);
    EXPECT_FALSE(QFile::exists(db.dir.filePath(QStringLiteral("none.db"))));
    EXPECT_TRUE(InitConnection(&db.con, db.dir.filePath(QStringLiteral("other.db")), true));
    EXPECT_EQ(db.con.Params().Values(QStringLiteral("Database")), db.path);

    EXPECT_TRUE(ReOpenConnection(&db.con));
    EXPECT_TRUE(db.con.Connected());
    db.con.Close();
    EXPECT_FALSE(ReOpenConnection(&db.con));
}

TEST(AdvProcsDB, SchemaProbes)
{
    Db db;
    TStringList tables;
    EXPECT_EQ(GetTypeItems(&db.con, &tables, QStringLiteral("table")), 5);
    EXPECT_EQ(tables.ToStringList(),
              QStringList({"Storage", "Langs", "T", "Auto", "Meas"})); // no sqlite_sequence
    EXPECT_TRUE(TypeItemExists(&db.con, QStringLiteral("view"), QStringLiteral("MeasEthView")));
    EXPECT_FALSE(TypeItemExists(&db.con, QStringLiteral("view"), QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(ColumnExists(&db.con, QStringLiteral("Langs"), QStringLiteral("Lang")));
    EXPECT_FALSE(ColumnExists(&db.con, QStringLiteral("Langs"), QStringLiteral("Nope")));
    EXPECT_FALSE(ColumnExists(&db.con, QStringLiteral("Nope"), QStringLiteral("Lang")));

    TFDConnection closed;
    EXPECT_EQ(GetTypeItems(&closed, &tables, QStringLiteral("table")), -1);
    EXPECT_FALSE(TypeItemExists(nullptr, QStringLiteral("table"), QStringLiteral("T")));
    EXPECT_FALSE(ColumnExists(&closed, QStringLiteral("Langs"), QStringLiteral("Lang")));
    EXPECT_FALSE(AddTextColumn(&closed, QStringLiteral("Langs"), QStringLiteral("EN"), 0, false));
}

TEST(AdvProcsDB, AddTextColumnSendsTheColumnType)
{
    Db db;
    EXPECT_TRUE(AddTextColumn(&db.con, QStringLiteral("Langs"), QStringLiteral("UA"), 40, false));
    EXPECT_TRUE(db.sent.contains(QStringLiteral("ALTER TABLE Langs ADD COLUMN UA VARCHAR(40)")));
    EXPECT_TRUE(AddTextColumn(&db.con, QStringLiteral("Langs"), QStringLiteral("EN"), 0, false));
    EXPECT_TRUE(db.sent.contains(QStringLiteral("ALTER TABLE Langs ADD COLUMN EN TEXT")));

    db.sent.clear();
    EXPECT_TRUE(AddTextColumn(&db.con, QStringLiteral("Langs"), QStringLiteral("lang"), 10, true));
    EXPECT_FALSE(db.sent.join(u'\n').contains(QStringLiteral("ALTER")));
    EXPECT_EQ(Raised([&] {
                  AddTextColumn(&db.con, QStringLiteral("Langs"), QStringLiteral("X TEXT; DROP"), 0, false);
              }),
              QStringLiteral("AddTextColumn: 'X TEXT; DROP' is not a valid column name"));
    EXPECT_EQ(Raised([&] { AddTextColumn(&db.con, QStringLiteral("Nope"), QStringLiteral("X"), 0, false); }),
              QStringLiteral("no such table: Nope"));
}

TEST(AdvProcsDB, InsertFieldValuesBindsEveryValue)
{
    Db db;
    EXPECT_EQ(InsertFieldValues(&db.con, QStringLiteral("T"), {"A", "B"}, {1, QStringLiteral("it's")}), 1);
    EXPECT_EQ(db.sent.last(), QStringLiteral("INSERT INTO T (A,B) VALUES (:A,:B)"));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT B FROM T WHERE A = 1")).toString(), QStringLiteral("it's"));

    db.sent.clear();
    EXPECT_EQ(InsertFieldValues(&db.con, QStringLiteral("T"), {"A", "B"}, {1}), -1);
    EXPECT_EQ(InsertFieldValues(&db.con, QStringLiteral("T"), {}, {}), -1);
    EXPECT_TRUE(db.sent.isEmpty());
    EXPECT_EQ(Raised([&] {
                  InsertFieldValues(&db.con, QStringLiteral("T"), {"A", "C"}, {1, 2});
              }),
              QStringLiteral("table T has no column named C"));
}

TEST(AdvProcsDB, BatchAssignParamValues)
{
    Db db;
    TFDQuery q;
    q.SetConnection(&db.con);
    q.SQL().SetText(QStringLiteral("SELECT * FROM Meas WHERE Kind = :A OR ID = :B OR Name = :C"));
    q.ParamByName(QStringLiteral("C"))->SetAsString(QStringLiteral("kept"));

    EXPECT_EQ(BatchAssignParamValues(&q, QStringLiteral(" A;;B "), {2, 3}, false), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral("B"))->AsInteger(), 3);
    EXPECT_EQ(BatchAssignParamValues(&q, QStringLiteral("A;B;C"), {1, 4}, true), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral("C"))->AsString(), QStringLiteral("kept"));
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 3); // Kind 1 (two rows) or ID 4

    EXPECT_EQ(BatchAssignParamValues(&q, QStringLiteral("X;A"), {9, 2}, true),
              1); // X still takes the first value
    EXPECT_EQ(q.ParamByName(QStringLiteral("A"))->AsInteger(), 2);
    EXPECT_EQ(BatchAssignParamValues(&q, QStringLiteral("X;Y"), {1, 2}, true), 0);
    EXPECT_FALSE(q.Active()); // closed, and not opened without a parameter set

    TFDCommand cmd;
    cmd.SetConnection(&db.con);
    cmd.CommandText().SetText(QStringLiteral("DELETE FROM Meas WHERE Kind = :Kind"));
    db.sent.clear();
    EXPECT_EQ(BatchAssignParamValues(&cmd, QStringLiteral("Nope"), {2}, true), 0);
    EXPECT_TRUE(db.sent.isEmpty());
    EXPECT_EQ(BatchAssignParamValues(&cmd, QStringLiteral("Kind"), {2}, true), 1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Meas")).toInt(), 2);

    TFDParams params;
    params.ParseSQL(QStringLiteral(":P1 :P2"));
    TParams plain;
    plain.Add(QStringLiteral("P1"));
    TStringList list;
    QObject other;
    EXPECT_EQ(BatchAssignParamValues(&params, QStringLiteral("P2"), {5}, false), 1);
    EXPECT_EQ(BatchAssignParamValues(&plain, QStringLiteral("P1"), {5}, false), 0);
    EXPECT_TRUE(plain.Items(0)->IsNull());
    EXPECT_EQ(BatchAssignParamValues(&list, QStringLiteral("P1"), {5}, false), 0);
    EXPECT_EQ(BatchAssignParamValues(&other, QStringLiteral("P1"), {5}, false), 0);
}

TEST(AdvProcsDB, StorageRowsBySectionAndKey)
{
    Db db;
    auto rs =
        GetStorageDataSet(&db.con, QStringLiteral("Storage"), QStringLiteral("O'Brien"), QStringLiteral("K"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->FieldByName(QStringLiteral("Value"))->AsString(), QStringLiteral("ob"));
    EXPECT_EQ(db.sent.last(), QStringLiteral("SELECT * FROM Storage WHERE Section = ? and \"Key\" = ?"));

    const QString injected = QStringLiteral("x' OR '1'='1");
    EXPECT_FALSE(GetStorageDataSet(&db.con, QStringLiteral("Storage"), injected, injected));
    EXPECT_EQ(SaveFieldValue(&db.con, QStringLiteral("Storage"), QStringLiteral("Value"),
                             QStringLiteral("Section"), u'\'' + injected + u'\'', QStringLiteral("changed")),
              -1); // not a well-formed literal: refused
    EXPECT_EQ(SaveFieldValue(&db.con, QStringLiteral("Storage"), QStringLiteral("Value"),
                             QStringLiteral("Section"), QStringLiteral("'x'' OR ''1''=''1'"),
                             QStringLiteral("changed")),
              0); // a literal naming no row
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Storage WHERE Value = 'changed'")).toInt(), 0);

    auto added =
        InsertStorageRecord(&db.con, QStringLiteral("Storage"), QStringLiteral("New"), QStringLiteral("Key"));
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->FieldByName(QStringLiteral("Value"))->IsNull());
    TFDConnection closed;
    EXPECT_FALSE(
        GetStorageDataSet(&closed, QStringLiteral("Storage"), QStringLiteral("New"), QStringLiteral("Key")));
    EXPECT_EQ(Raised([&] { GetStorageDataSet(&db.con, QStringLiteral("Nope"), QString(), QString()); }),
              QStringLiteral("no such table: Nope"));
}

TEST(AdvProcsDB, SaveFieldValueBindsTheKey)
{
    Db db;
    EXPECT_EQ(CreateUpdateSQL(QStringLiteral("Meas"), QStringLiteral("Name"), QStringLiteral("ID"),
                              QStringLiteral("2")),
              QStringLiteral("UPDATE Meas SET Name = :Value WHERE ID=2"));
    struct Case
    {
        const char* keyName;
        const char* key;
        int result;
    } cases[] = {
        {"ID", "2", 1},     {"ID", "-1", 0},        {"ID", " +3 ", 1},
        {"Name", "'d'", 1}, {"ID", "1 OR 1=1", -1}, {"ID", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveFieldValue(&db.con, QStringLiteral("Meas"), QStringLiteral("Kind"),
                                 QString::fromUtf8(c.keyName), QString::fromUtf8(c.key), 7),
                  c.result)
            << c.key;
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(Kind) FROM Meas")).toString(),
              QStringLiteral("1,7,7,7"));
    EXPECT_EQ(Raised([&] {
                  SaveFieldValue(&db.con, QStringLiteral("Meas"), QStringLiteral("Nope"),
                                 QStringLiteral("ID"), QStringLiteral("1"), 7);
              }),
              QStringLiteral("no such column: Nope"));
}

TEST(AdvProcsDB, SelectingTablesAndViews)
{
    Db db;
    std::unique_ptr<TDataSet> ds;
    EXPECT_TRUE(GetSelectDataSet(&db.con, QStringLiteral("MeasEthView"), ds, QStringLiteral("Name DESC")));
    EXPECT_EQ(db.sent.last(), QStringLiteral("SELECT * FROM MeasEthView ORDER BY Name DESC"));
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("c"));
    EXPECT_EQ(Raised([&] { GetSelectDataSet(&db.con, QStringLiteral("Meas; DROP TABLE T"), ds); }),
              QStringLiteral("no such table: Meas; DROP TABLE T"));
    EXPECT_EQ(Raised([&] {
                  GetSelectDataSet(&db.con, QStringLiteral("Meas"), ds, QStringLiteral("1; DROP TABLE T"));
              }),
              QStringLiteral("no such column: 1"));

    QObject owner;
    TFDTable* table = nullptr;
    EXPECT_TRUE(GetSelectTable(&owner, &db.con, QStringLiteral("Storage"),
                               QStringLiteral("Section;Value;Key"), table));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parent(), &owner);
    EXPECT_EQ(table->FieldByName(QStringLiteral("Section"))->AsString(), QStringLiteral("MainProg"));
    EXPECT_EQ(
        Raised([&] {
            GetSelectTable(&owner, &db.con, QStringLiteral("Storage"), QStringLiteral("Section;Nope"), table);
        }),
        QStringLiteral("GetSelectTable: Failed to create table object for 'Storage' with IndexFieldNames = "
                       "Section;Nope"));
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(owner.children().size(), 1); // the failed table object is gone
}

TEST(AdvProcsDB, EnumeratingAndOpeningQueries)
{
    Db db;
    QObject owner;
    TFDConnection closed;
    EXPECT_EQ(Raised([&] {
                  ExecSQLAndEnumRec(&owner, &closed, QStringLiteral("SELECT 1"), {}, [](TFDCustomQuery*) {});
              }),
              QStringLiteral("No connection to DB"));
    QStringList names;
    ExecSQLAndEnumRec(&owner, &db.con, QStringLiteral("SELECT Name FROM Meas WHERE Kind = :K ORDER BY ID"),
                      {2}, [&](TFDCustomQuery* q) { names.append(q->Fields(0)->AsString()); });
    EXPECT_EQ(names, QStringList({"b", "d"}));
    EXPECT_TRUE(owner.children().isEmpty());

    auto* good = new TFDQuery(&owner);
    good->SetName(QStringLiteral("qryGood"));
    good->SetConnection(&db.con);
    good->SQL().SetText(QStringLiteral("SELECT * FROM Meas"));
    auto* bad = new TFDQuery(&owner);
    bad->SetName(QStringLiteral("qryBad"));
    bad->SetConnection(&db.con);
    bad->SQL().SetText(QStringLiteral("SELECT * FROM Missing"));
    EXPECT_EQ(Raised([&] { OpenAllDataSets(&db.con, &owner, false); }),
              QStringLiteral("Failed to open TDataSet: qryBad"));
    EXPECT_TRUE(good->Active());
}

TEST(AdvProcsDB, EmptyDataSetExDeletesTheChosenRows)
{
    Db db;
    std::unique_ptr<TDataSet> ds;
    GetSelectDataSet(&db.con, QStringLiteral("Meas"), ds, QStringLiteral("ID"));
    int visits = 0;
    EmptyDataSetEx(ds.get(), [&](TDataSet*) { return ++visits % 2 == 0; });
    EXPECT_EQ(visits, 4);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(ID) FROM Meas")).toString(),
              QStringLiteral("1,3"));
    EmptyDataSet(ds.get());
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Meas")).toInt(), 0);
}

TEST(AdvProcsDB, BlobsOfOneRow)
{
    Db db;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(ReadBlobDataToStreamEx(&db.con, QStringLiteral("Meas"), QStringLiteral("ID"),
                                     QStringLiteral("2"), QStringLiteral("EmulData"), &out),
              2);
    EXPECT_EQ(out.data(), QByteArray("\x0B\x0B"));
    EXPECT_TRUE(db.sent.last().contains(QStringLiteral("WHERE ID = ?")));
    EXPECT_EQ(ReadBlobDataToStreamEx(&db.con, QStringLiteral("Meas"), QStringLiteral("ID"),
                                     QStringLiteral("9"), QStringLiteral("EmulData"), &out),
              0);
    EXPECT_EQ(ReadBlobDataToStreamEx(&db.con, QStringLiteral("Meas"), QStringLiteral("ID"),
                                     QStringLiteral("2"), QStringLiteral("Nope"), &out),
              0);
    EXPECT_EQ(ReadBlobDataToStreamEx(&db.con, QStringLiteral("Meas"), QStringLiteral("Kind;Name"),
                                     QStringLiteral("1|c"), QStringLiteral("EmulData"), nullptr),
              1);

    QBuffer in;
    in.setData("new");
    in.open(QIODevice::ReadOnly);
    const QString fields = QStringLiteral("Section;Key;EmulData");
    EXPECT_EQ(ReadWriteDataToStreamDef(&db.con, &in, false, QStringLiteral("Storage"), fields,
                                       QStringLiteral("No\\Row")),
              -1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Storage")).toInt(), 3);
    EXPECT_EQ(ReadWriteDataToStreamDef(&db.con, &in, false, QStringLiteral("Storage"),
                                       QStringLiteral("Section;Key"), QStringLiteral("Map\\Image")),
              -1);
    in.seek(0);
    EXPECT_EQ(ReadWriteDataToStreamDef(&db.con, &in, false, QStringLiteral("Storage"), fields,
                                       QStringLiteral("Map\\Image")),
              3);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT EmulData FROM Storage WHERE Section = 'Map'")).toByteArray(),
              QByteArray("new"));
}

TEST(AdvProcsDB, ProgramSettingsCopiedIntoMemory)
{
    Db db;
    db.con.Close();
    TFDConnection file;
    ASSERT_TRUE(InitConnection(&file, db.path, false));
    TFDConnection memory;
    memory.Params().Add(QStringLiteral("Database=:memory:"));
    memory.Open();
    file.BackupTo(memory);

    TFDTable settings;
    settings.SetConnection(&memory);
    settings.SetTableName(QStringLiteral("Storage"));
    settings.Open();
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(&settings, QStringLiteral("MainProg\\OnlyOneDev")),
              QStringLiteral("1"));

    TFDTable stored;
    stored.SetConnection(&file);
    stored.SetTableName(QStringLiteral("Storage"));
    stored.Open();
    EXPECT_TRUE(
        TDBUtils::WriteDataAsStringDef(&stored, QStringLiteral("MainProg\\OnlyOneDev"), QStringLiteral("0")));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(&settings, QStringLiteral("MainProg\\OnlyOneDev")),
              QStringLiteral("1"));

    ASSERT_TRUE(ReOpenConnection(&file));
    stored.Open();
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(&stored, QStringLiteral("MainProg\\OnlyOneDev")),
              QStringLiteral("0"));
}
