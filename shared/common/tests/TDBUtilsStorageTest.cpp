#include "DbTestFixture.h"
#include "TDBUtils.h"
#include "TEncoding.h"
#include "TFDMemTable.h"
#include "TStrings.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

TEST(TDBUtilsStorage, KeyTextsNameSectionAndKey)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("Module\\Objects")),
              QStringLiteral("obj"));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("Module|Objects")),
              QStringLiteral("obj"));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("A\\B\\C")), QStringLiteral("abc"));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("A"), QStringLiteral("B\\C")),
              QStringLiteral("abc"));
    EXPECT_FALSE(TDBUtils::PrepareAndLocateInDataSet(t.get(), QStringLiteral("Section;Key"),
                                                     QStringLiteral("A\\B\\C")));
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("No\\Such")), QString());

    t->Close();
    EXPECT_EQ(TDBUtils::ReadDataToStringDef(t.get(), QStringLiteral("Module\\Objects")), QString());
    EXPECT_FALSE(
        TDBUtils::WriteDataAsStringDef(t.get(), QStringLiteral("Module\\Objects"), QStringLiteral("x")));
}

TEST(TDBUtilsStorage, WritingCreatesAMissingRecord)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    EXPECT_TRUE(
        TDBUtils::WriteDataAsStringDef(t.get(), QStringLiteral("MainProg\\OnlyOneDev"), QStringLiteral("1")));
    EXPECT_EQ(
        db.Scalar(QStringLiteral(
                      "SELECT Value FROM Storage WHERE Section = 'MainProg' AND \"Key\" = 'OnlyOneDev'"))
            .toString(),
        QStringLiteral("1"));
    EXPECT_TRUE(
        TDBUtils::WriteDataAsStringDef(t.get(), QStringLiteral("MainProg|OnlyOneDev"), QStringLiteral("0")));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(Value) FROM Storage WHERE Section = 'MainProg'"))
                  .toString(),
              QStringLiteral("0"));
}

TEST(TDBUtilsStorage, BlobsBySectionAndKey)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    const QString fields = QStringLiteral("Section;Key;Data");
    QBuffer in;
    in.setData("new bytes");
    in.open(QIODevice::ReadOnly);
    struct Case
    {
        const char* key;
        const char* fields;
        int result;
    } refused[] = {
        {"No\\Such", "Section;Key;Data", -1}, // writing never creates the record
        {"Blob", "Section;Key;Data", -1},     // one part
        {"Blob\\Ten", "Section;Key", -1},     // two field names
    };
    for (const Case& c : refused) {
        in.seek(0);
        EXPECT_EQ(TDBUtils::ReadWriteDataToStreamDef(t.get(), &in, false, QString::fromUtf8(c.key),
                                                     QString::fromUtf8(c.fields)),
                  c.result)
            << c.key;
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Storage")).toInt(), 4);

    in.seek(0);
    EXPECT_EQ(TDBUtils::ReadWriteDataToStreamDef(t.get(), &in, false, QStringLiteral("Blob\\Ten"), fields),
              9);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(TDBUtils::ReadWriteDataToStreamDef(t.get(), &out, true, QStringLiteral("Blob|Ten"), fields), 9);
    EXPECT_EQ(out.data(), QByteArray("new bytes"));

    t->Locate(QStringLiteral("Section;Key"), {QStringLiteral("Module"), QStringLiteral("Objects")});
    EXPECT_EQ(TDBUtils::InitTableData(t.get(), QStringLiteral("Section;Key"),
                                      QStringLiteral("Module|Objects"), QStringLiteral("Data"), 4, 0xAB),
              4);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT hex(Data) FROM Storage WHERE Section = 'Module'")).toString(),
              QStringLiteral("ABABABAB"));
    EXPECT_EQ(TDBUtils::InitTableData(t.get(), QStringLiteral("Section;Key"),
                                      QStringLiteral("Module|Objects"), QStringLiteral("Data"), 8, 0),
              4); // only an empty blob is filled
}

TEST(TDBUtilsStorage, DataSetTextFile)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Items"));
    const QString file = db.dir.filePath(QStringLiteral("items.txt"));
    TDBUtils::SaveDataSetToFile(file, t.get());

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              QStringLiteral("[Fields]\r\nID=0\r\nName=1\r\nData=2\r\n\r\n[Data]\r\n"
                             "0=1|First|<BLOB>\r\n1=2|<NULL>|<BLOB>\r\n"));

    TStringList lines;
    TDBUtils::SaveDataSetToFile(db.dir.filePath(QStringLiteral("empty.txt")),
                                db.Table(QStringLiteral("EmptyNumbers")).get(), &lines);
    EXPECT_EQ(lines.ToStringList(), QStringList({"[Fields]", "ID=0", "N=1", "F=2"}));
}

TEST(TDBUtilsStorage, LoadingDataSetTextSkipsMissingFieldsAndBlobs)
{
    DbTestFixture db;
    const QString file = db.dir.filePath(QStringLiteral("in.txt"));
    TStringList text;
    text.SetText(
        QStringLiteral("[Fields]\nID=0\nName=1\nData=2\n\n[Data]\n0=3|<NULL>|<BLOB>\n1=4|Четвёртый|<BLOB>"));
    text.SetWriteBOM(false);
    text.SaveToFile(file, TEncoding::ANSI()); // a file of the Windows installations: Windows-1251, no mark

    auto items = db.Table(QStringLiteral("Items"));
    TDBUtils::LoadDataSetFromFile(file, items.get());
    EXPECT_TRUE(
        db.Scalar(QStringLiteral("SELECT Name IS NULL AND Data IS NULL FROM Items WHERE ID = 3")).toBool());
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Name FROM Items WHERE ID = 4")).toString(),
              QStringLiteral("Четвёртый"));

    auto noName = db.Table(QStringLiteral("NoName"));
    TDBUtils::LoadDataSetFromFile(file, noName.get());
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(ID) FROM NoName")).toString(),
              QStringLiteral("3,4"));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(Data) FROM NoName")).toInt(), 0);

    // The file the program writes (UTF-8 with its mark) reads back the same.
    TDBUtils::SaveDataSetToFile(file, items.get());
    TFDMemTable copy;
    copy.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    copy.FieldDefs().Add(QStringLiteral("Name"), ftWideString);
    TDBUtils::LoadDataSetFromFile(file, &copy);
    EXPECT_TRUE(copy.Locate(QStringLiteral("Name"), QStringLiteral("Четвёртый")));
    EXPECT_EQ(copy.RecordCount(), 4);
}

TEST(TDBUtilsStorage, TextsOfRecordsAndItems)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Items"));
    EXPECT_EQ(
        TDBUtils::GetListFieldsStrVal(t.get(), {"ID", "Nope", "Name"}, QStringLiteral(", "), nullptr, true),
        QStringLiteral("ID=1, Name=First"));
    EXPECT_EQ(TDBUtils::GetListFieldsStrVal(
                  t.get(), {"Name", "Data"}, QStringLiteral("|"),
                  [](TObject* f) { return static_cast<TField*>(f)->FieldName() != "Name"; }, false),
              QStringLiteral("<BLOB>"));

    TStringList src;
    src.AddStrings(QStringList{"a", "b"});
    TStringList dst;
    dst.Add(QStringLiteral("kept"));
    TDBUtils::SaveStringItemsAsIniSection(&src, &dst, QStringLiteral("S"), true);
    TDBUtils::SaveStringItemsAsIniSection(&src, &dst, QString(), false);
    EXPECT_EQ(dst.ToStringList(), QStringList({"kept", "[S]", "a=0", "b=1", "0=a", "1=b"}));
}
