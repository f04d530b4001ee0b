/*
 * Tests the blob and data set helpers against a small database: converting bytes to and from
 * decimal or hex text, reading and writing a record found by its key values, and walking a whole
 * table. Each test opens its own writable copy, so its changes never reach another test. Many
 * results are counts, with negative values or zero for input that can't be used, and the helpers
 * also move or restore the table's current record, so the order of calls inside a test matters.
 */
#include "Exception.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "TStrings.h"
#include "uKVBlobs.h"
#include "uKVDataSets.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace KVGlobal;

namespace {

// A private copy of tests/kvglobal.sql's database.
class KVGlobalDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("kvglobal.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/kvglobal.db"), path));
        // QFile::copy() carries the source's permissions over, so a read-only source would make
        // the copy unwritable.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con.Params().Add(QStringLiteral("Database=") + path);
        con.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con.Open();
        storage = Table("Storage");
    }

    // Ordering by ID fixes which record Next() and RecNo() refer to. The connection must be open
    // before this is called.
    std::unique_ptr<TFDTable> Table(const QString& name)
    {
        auto t = std::make_unique<TFDTable>();
        t->SetConnection(&con);
        t->SetTableName(name);
        t->SetIndexFieldNames(QStringLiteral("ID"));
        t->Open();
        return t;
    }

    // Gives the message of a raised Exception, or a fixed text when nothing was raised; other
    // exception types pass through and fail the test.
    QString Raised(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no exception");
    }

    // Members are destroyed in reverse order: the table first, then its connection, and the folder
    // with the database file last.
    QTemporaryDir dir;
    TFDConnection con;
    std::unique_ptr<TFDTable> storage;
};

} // namespace

TEST_F(KVGlobalDb, BlobTexts)
{
    TField* data = storage->FieldByName("Data");
    EXPECT_EQ(ReadBlobData(data, false), "10,255");
    EXPECT_EQ(ReadBlobData(data, true), "0AFF");
    // The second record has no data: the byte form answers -1 and leaves the buffer as it was,
    // while the text form gives an empty string.
    storage->Next();
    TBytes bytes = "kept";
    EXPECT_EQ(ReadBlobData(data, bytes), -1);
    EXPECT_EQ(bytes, "kept");
    EXPECT_EQ(ReadBlobData(data, true), "");
    EXPECT_EQ(ReadBlobData(storage->FieldByName("Value"), bytes), -1);
    EXPECT_EQ(ReadBlobData(nullptr, false), "");

    // The last argument picks the notation, false for decimal numbers separated by commas and true
    // for hex digit pairs. The result is the number of bytes written.
    EXPECT_EQ(WriteBlobData(data, QStringLiteral("1,2,255"), true, false), 3);
    EXPECT_EQ(data->AsBytes(), QByteArray::fromHex("0102FF"));
    // Browse state shows that the write was posted and no edit is left open.
    EXPECT_EQ(storage->State(), dsBrowse);
    EXPECT_EQ(Raised([&] { WriteBlobData(data, QStringLiteral("1,256"), true, false); }),
              "Invalid data: 256 > 255");
    EXPECT_EQ(Raised([&] { WriteBlobData(data, QStringLiteral("1,x"), true, false); }),
              "Not numeric data: x");
    // Empty text is valid input that writes zero bytes, unlike the -1 given below for the Key
    // field.
    EXPECT_EQ(WriteBlobData(data, QString(), true, false), 0);
    EXPECT_EQ(WriteBlobData(data, QStringLiteral("0a0B"), true, true), 2);
    EXPECT_EQ(data->AsBytes(), QByteArray::fromHex("0A0B"));
    EXPECT_EQ(WriteBlobData(storage->FieldByName("Key"), TBytes("ab"), true), -1);

    // What was posted is in the table.
    storage->Refresh();
    // Refresh() may move the current record, so the written one is looked up again by its ID.
    ASSERT_TRUE(storage->Locate("ID", 2));
    EXPECT_EQ(ReadBlobData(data, true), "0A0B");
}

TEST_F(KVGlobalDb, RecordsByKey)
{
    TField* data = storage->FieldByName("Data");
    // A backslash separates the key values here and a bar in the next line; both forms find their
    // record.
    EXPECT_EQ(ReadDataToStringDef(storage.get(), QStringLiteral("MainProg\\OnlyOneDev")), "1");
    EXPECT_EQ(ReadDataToStringDef(storage.get(), QStringLiteral("MainProg|Lang")), "Ru");
    EXPECT_EQ(ReadDataToString(storage.get(), "Value", "Section;Key", "Dev|Image", "def"), "x");
    // One value for two key fields can't be matched, so the default comes back.
    EXPECT_EQ(ReadDataToString(storage.get(), "Value", "Section;Key", "Dev", "def"), "def");

    TBytes bytes;
    EXPECT_EQ(ReadDataToArray(data, bytes, "Section;Key", "MainProg", true), 0); // fewer values than keys
    EXPECT_EQ(ReadDataToArray(data, bytes, "Section;Key", "Dev|Image", true), 3);
    EXPECT_EQ(bytes, QByteArray::fromHex("010203"));
    // A null field gives -1 when reading but -2 when writing.
    EXPECT_EQ(ReadDataToArray(nullptr, bytes, "Section;Key", "Dev|Image", true), -1);
    EXPECT_EQ(WriteDataFromArray(nullptr, bytes, "Section;Key", "Dev|Image", true), -2);
    EXPECT_EQ(WriteDataFromArray(data, QByteArray::fromHex("AA"), "Section;Key", "MainProg|Lang", true), 1);
    EXPECT_EQ(ReadDataToArray(data, bytes, "Section;Key", "MainProg|Lang", true), 1);
    EXPECT_EQ(bytes, QByteArray::fromHex("AA"));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Sixteen bytes of old content make sure that a read replaces the buffer: afterwards it holds
    // exactly the three bytes of the record, with the position at their end.
    buffer.write("previous content");
    EXPECT_EQ(ReadDataToStream(data, &buffer, "Section;Key", "Dev|Image", true), 1);
    EXPECT_EQ(ReadDataToStream(data, &buffer, "Section;Key", "Dev|Nothing", false), 0);
    EXPECT_EQ(ReadDataToStream(data, &buffer, "Section;Key", "Dev|Image", false), 3);
    EXPECT_EQ(buffer.data(), QByteArray::fromHex("010203"));
    EXPECT_EQ(buffer.pos(), 3);

    // The read left the position at 3, so the buffer is rewound to put all three bytes ahead of
    // it.
    buffer.seek(0);
    EXPECT_EQ(WriteDataFromStream(data, &buffer, "Section;Key", "MainProg|OnlyOneDev"), 3);
    // No lookup is needed here, because the write leaves the table on the record it wrote to.
    EXPECT_EQ(ReadBlobData(data, true), "010203");
    EXPECT_EQ(storage->FieldByName("Key")->AsString(), "OnlyOneDev");
    EXPECT_EQ(WriteDataFromStream(nullptr, &buffer, "Section;Key", "MainProg|OnlyOneDev"), -2);

    QVariant v;
    PrepareDataSet(storage.get(), "Section;Key", "A|B", v);
    EXPECT_EQ(v.toList(), (QVariantList{"A", "B"}));
    // The variant still holds the list from the call before, so this also shows that a mismatch in
    // the number of values clears it.
    PrepareDataSet(storage.get(), "Section;Key", "A", v);
    EXPECT_FALSE(v.isValid());
}

TEST_F(KVGlobalDb, RawFieldDataRoundTrip)
{
    auto typed = Table("Typed");
    const struct
    {
        const char* field;
        const char* raw;
    } cases[] = {{"Small", "feff"},
                 {"Num", "70110100"},
                 {"Big", "00f2052a01000000"},
                 {"Ratio", "000000000000f83f"},
                 {"Flag", "ffff"},
                 {"Name", "d0a2d0bed0ba"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        TField* f = typed->FieldByName(c.field);
        // Writing back the very bytes that were read must leave the field's value unchanged,
        // whatever its type.
        const QVariant before = f->Value();
        TBytes raw;
        // The call stands apart from the comparison because the order in which function arguments
        // are evaluated is unspecified, and raw.size() could be taken before raw is filled.
        const int read = ReadDataToArray(f, raw, "ID", "1", false);
        EXPECT_EQ(read, raw.size());
        EXPECT_EQ(raw.toHex(), QByteArray(c.raw));
        EXPECT_EQ(WriteDataFromArray(f, raw, "ID", "1", false), raw.size());
        EXPECT_EQ(f->Value(), before);
    }
}

TEST_F(KVGlobalDb, WalkersComeBackToTheirRecord)
{
    // Starting on the second record makes the return visible; from the first one, a walker that
    // merely rewound would pass too.
    storage->Next();
    int calls = 0;
    bool disabled = false;
    // The result counts the callbacks that returned true, not the records visited: three calls, of
    // which two are in section MainProg.
    EXPECT_EQ(ProcessDataSetValues(storage.get(),
                                   [&](TDataSet* ds) {
                                       ++calls;
                                       disabled = ds->ControlsDisabled();
                                       return ds->FieldByName("Section")->AsString() == "MainProg";
                                   }),
              2);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(disabled);
    EXPECT_FALSE(storage->ControlsDisabled());
    EXPECT_EQ(storage->RecNo(), 2);

    int param = 0;
    EXPECT_EQ(ProcessDataSetValuesWithParam(storage.get(), &param,
                                            [](TDataSet*, void* p) { return ++*static_cast<int*>(p) > 0; }),
              3);
    EXPECT_EQ(param, 3);
    EXPECT_EQ(ProcessFieldValues(
                  storage->FieldByName("Data"), [](TField*) { return true; }, false),
              -1);
    EXPECT_EQ(ProcessFieldValues(
                  storage->FieldByName("Data"), [](TField*) { return true; }, true),
              3);
    auto empty = Table("Empty");
    // The two fields belong to different tables here, and the answer is -1 and not a count.
    EXPECT_EQ(ProcessKeyFieldValues(
                  empty->FieldByName("ID"), storage->FieldByName("Key"),
                  [](TField*, TField*) { return true; }, false),
              -1);
    // With no records the callback is never run, so calls stays at 3.
    EXPECT_EQ(ProcessDataSetValues(empty.get(), [&](TDataSet*) { return ++calls > 0; }), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(storage->RecNo(), 2);

    TStringList list;
    list.Add("old");
    // The list is emptied before it is filled, so "old" does not survive.
    EXPECT_EQ(GetListItemsFast(storage.get(), "Key", &list), 3);
    EXPECT_EQ(list.ToStringList(), (QStringList{"OnlyOneDev", "Lang", "Image"}));
    // Each item joins the two fields with the given separator, such as Dev and Image into
    // Dev\Image.
    EXPECT_EQ(GetListItemsFast2(storage.get(), "Section", "Key", u'\\', &list), 3);
    EXPECT_EQ(list[2], "Dev\\Image");
    EXPECT_EQ(GetListItemsFast(empty.get(), "Name", &list), 0);
    EXPECT_NE(Raised([&] { GetListItemsFast(storage.get(), "Nope", &list); }), "no exception");
}
