/*
 * Checks the blob helpers against a real SQLite file: reading and writing a field of the current
 * record, and the variants that first find the record by key names and values. Each test opens its
 * own temporary copy, so the records it appends or changes cannot affect another test. Results are
 * mostly confirmed by separate SQL on the same connection, which shows that the data was posted
 * and not just held in the dataset's edit buffer.
 */
#include "DiagTestSupport.h"

#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "uBinUtils.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace DiagEdit {

namespace {

// Field names are separated by a semicolon and their values by a bar, in the same order.
const QString DiagKeys = QStringLiteral("Section;Key");
const QString DiagValues = QStringLiteral("frmMain.frmConfig.pnlDiag|DiagramChart");
const QString NewValues = QStringLiteral("frmMain.frmConfig.pnlNew|DiagramChart");

// A private copy of DiagStore.db with its Storage table open.
class DiagStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("DiagStore.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/DiagStore.db"), path));
        // QFile::copy carries the source's permissions over, so a read-only fixture would give a
        // copy that cannot be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con.Params().Add(QStringLiteral("Database=") + path);
        con.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con.Open();
        storage.SetConnection(&con);
        storage.SetTableName(QStringLiteral("Storage"));
        storage.Open();
    }

    qint64 Scalar(const QString& sql) { return con.ExecSQLScalar(sql, {}).toLongLong(); }
    TField* Blob() const { return storage.FieldByName(QStringLiteral("BinData_Ru")); }

    QTemporaryDir dir;
    TFDConnection con;
    TFDTable storage;
};

} // namespace

TEST_F(DiagStoreTest, ReadsDiagramAndCreatesMissingRecords)
{
    QBuffer s;
    s.open(QIODevice::ReadWrite);
    s.write("old content");
    // The 11 bytes already in the stream must be replaced, not appended to: the result is exactly
    // 264 bytes with the position at their end.
    ASSERT_EQ(ReadDataToStream(Blob(), &s, DiagKeys, DiagValues), 264);
    EXPECT_EQ(s.data(), TwoBlocksDiagram());
    EXPECT_EQ(s.pos(), 264);

    // Keys that no record has: the record is appended with a null blob, the stream left as it was.
    QBuffer t;
    t.open(QIODevice::ReadWrite);
    t.write("keep");
    EXPECT_EQ(ReadDataToStream(Blob(), &t, DiagKeys, NewValues), 0);
    EXPECT_EQ(t.data(), QByteArray("keep"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM Storage WHERE Section = 'frmMain.frmConfig.pnlNew' "
                                    "AND \"Key\" = 'DiagramChart' AND BinData_Ru IS NULL")),
              1);

    // The earlier read left the position at 264, so the stream is rewound to offer its whole
    // content to the write.
    s.seek(0);
    EXPECT_EQ(WriteDataFromStream(Blob(), &s, DiagKeys, NewValues), 264);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT length(BinData_Ru) FROM Storage WHERE Section = "
                                    "'frmMain.frmConfig.pnlNew'")),
              264);
    // One record came with the fixture and one was appended by the read with new keys; the write
    // must find that one and not add a third.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM Storage")), 2);
}

TEST_F(DiagStoreTest, BlobRoutinesResults)
{
    ASSERT_TRUE(storage.Locate(DiagKeys, QVariantList{QStringLiteral("frmMain.frmConfig.pnlDiag"),
                                                      QStringLiteral("DiagramChart")}));
    TField* en = storage.FieldByName(QStringLiteral("BinData_En"));
    QByteArray data("unchanged");
    // Minus one covers a null blob, a field that is no blob and a missing field alike, and the
    // caller's array stays untouched.
    EXPECT_EQ(ReadBlobData(en, data), -1); // null
    EXPECT_EQ(ReadBlobData(storage.FieldByName(QStringLiteral("Note")), data), -1);
    EXPECT_EQ(ReadBlobData(nullptr, data), -1);
    EXPECT_EQ(data, QByteArray("unchanged"));

    EXPECT_EQ(WriteBlobData(en, QByteArray::fromHex("0102")), 2);
    EXPECT_EQ(ReadBlobData(en, data), 2);
    EXPECT_EQ(data, QByteArray::fromHex("0102"));
    EXPECT_EQ(WriteBlobData(en, QByteArray()), 0);
    // Writing an empty array stores a blob of length zero, which differs from null: length() of a
    // null is null and would not be counted.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM Storage WHERE length(BinData_En) = 0")), 1);
    EXPECT_EQ(WriteBlobData(storage.FieldByName(QStringLiteral("Note")), data), -1);

    EXPECT_EQ(ReadDataToArray(nullptr, data, DiagKeys, DiagValues, true), -1);
    // The keyed writers answer -2 for a missing field, whereas the keyed reader answers -1.
    EXPECT_EQ(WriteDataFromArray(nullptr, data, DiagKeys, DiagValues, true), -2);
    EXPECT_EQ(WriteDataFromStream(nullptr, nullptr, DiagKeys, DiagValues), -2);
    EXPECT_EQ(ReadDataToArray(Blob(), data, DiagKeys, DiagValues, true), 264);

    // Raw text values go through the field's native form.
    TField* note = storage.FieldByName(QStringLiteral("Note"));
    EXPECT_EQ(WriteDataFromArray(note, QByteArray("plain"), DiagKeys, DiagValues, false), 5);
    EXPECT_EQ(ReadDataToArray(note, data, DiagKeys, DiagValues, false), 5);
    EXPECT_EQ(data, QByteArray("plain"));
}

TEST_F(DiagStoreTest, PendingInsertIsPostedBeforeBlobWrite)
{
    storage.Append();
    storage.FieldByName(QStringLiteral("Section"))->SetAsString(QStringLiteral("pending"));
    // The record is still being inserted here, so the routine has to post it before the blob can
    // be written to a stored row.
    EXPECT_EQ(WriteBlobData(Blob(), QByteArray::fromHex("0A0B0C")), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT length(BinData_Ru) FROM Storage WHERE Section = 'pending'")), 3);
}

} // namespace DiagEdit
