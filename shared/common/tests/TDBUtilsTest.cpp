#include "TDBUtils.h"
#include "DbTestFixture.h"
#include "Exception.h"
#include "TFDMemTable.h"
#include "TStrings.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QString Storage(DbTestFixture& db, const char* section, const char* key)
{
    return db
        .Scalar(QStringLiteral("SELECT Value FROM Storage WHERE Section = ? AND \"Key\" = ?"),
                {QString::fromUtf8(section), QString::fromUtf8(key)})
        .toString();
}

} // namespace

TEST(TDBUtils, ReadBlobDataChecksTheRange)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    char dest[16] = {};
    struct Case
    {
        const char* key;
        int offset, size;
        size_t destSize;
        int result;
    } cases[] = {
        {"Ten", 10, -1, 16, -1},                               // nothing left after the offset
        {"Sixteen", 10, -1, 16, 6},                            // up to the end
        {"Sixteen", 10, 7, 16, -1},                            // past the end
        {"Sixteen", 0, 0, 16, -1},  {"Sixteen", 0, 16, 8, -1}, // more than the destination holds
        {"Ten", 2, 3, 16, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(
            t->Locate(QStringLiteral("Section;Key"), {QStringLiteral("Blob"), QString::fromLatin1(c.key)}));
        EXPECT_EQ(TDBUtils::ReadBlobData(t->FieldByName(QStringLiteral("Data")),
                                         std::span<char>(dest, c.destSize), c.offset, c.size),
                  c.result);
    }
    EXPECT_EQ(QByteArray(dest, 3), QByteArray("\x02\x03\x04", 3));
    EXPECT_EQ(TDBUtils::ReadBlobData(t->FieldByName(QStringLiteral("Value")), std::span<char>(dest), 0, 1),
              -1);
    EXPECT_EQ(TDBUtils::GetBlobDataSize(t->FieldByName(QStringLiteral("Data"))), 10);
}

TEST(TDBUtils, WriteBlobDataPostsAroundTheWrite)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Items"));
    TField* data = t->FieldByName(QStringLiteral("Data"));
    const char bytes[] = "abcdef";

    EXPECT_EQ(TDBUtils::WriteBlobData(data, std::span<const char>(bytes, 6), 2, 3, true), 6);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Data FROM Items WHERE ID = 1")).toByteArray(),
              QByteArray("abcdef"));

    EXPECT_EQ(TDBUtils::WriteBlobData(data, std::span<const char>(bytes, 6), 4, 2, true),
              -1); // longer than AData
    EXPECT_EQ(TDBUtils::WriteBlobData(data, std::span<const char>(bytes, 6), 1, 0, true), 0);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT length(Data) FROM Items WHERE ID = 1")).toInt(), 0);

    EXPECT_EQ(TDBUtils::WriteBlobData(data, TBytes(), true), 0);
    EXPECT_EQ(TDBUtils::WriteBlobData(t->FieldByName(QStringLiteral("Name")), TBytes("x"), true), -1);

    QBuffer stream;
    stream.setData("xyz");
    stream.open(QIODevice::ReadOnly);
    stream.seek(1);
    EXPECT_THROW(TDBUtils::WriteBlobData(data, &stream, true), Exception); // fewer bytes left than the size
    EXPECT_EQ(t->State(), dsBrowse);
    stream.seek(0);
    EXPECT_EQ(TDBUtils::WriteBlobData(data, &stream, true), 3);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    out.write("<");
    EXPECT_EQ(TDBUtils::ReadBlobData(t.get(), QStringLiteral("Data"), &out), 3);
    EXPECT_EQ(out.data(), QByteArray("<xyz"));
}

TEST(TDBUtils, ListTextsInFields)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Items"));
    TStringList list;
    list.SetText(QStringLiteral("one\ntwo"));
    EXPECT_TRUE(
        TDBUtils::SaveListToDataSet(t.get(), QStringLiteral("ID"), {7}, &list, QStringLiteral("Name")));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Name FROM Items WHERE ID = 7")).toString(),
              QStringLiteral("one\r\ntwo\r\n"));
    TStringList back;
    back.Add(QStringLiteral("stale"));
    EXPECT_TRUE(
        TDBUtils::LoadListFromDataSet(t.get(), QStringLiteral("ID"), {7}, &back, QStringLiteral("Name")));
    EXPECT_EQ(back.ToStringList(), QStringList({"one", "two"}));
    EXPECT_FALSE(
        TDBUtils::LoadListFromDataSet(t.get(), QStringLiteral("ID"), {8}, &back, QStringLiteral("Name")));
    EXPECT_EQ(back.Count(), 0);
}

TEST(TDBUtils, LocatingByVariantKeys)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Numbers"));
    QObject notADataSet;
    EXPECT_EQ(TDBUtils::BatchLocateRecord(t.get(), QStringLiteral("ID;Val"), {3}), -1);
    EXPECT_EQ(TDBUtils::BatchLocateRecord(&notADataSet, QStringLiteral("ID"), {3}), 0);
    EXPECT_EQ(TDBUtils::BatchLocateRecord(t.get(), QStringLiteral("ID;Val"), {3, 9}), 1);
    EXPECT_EQ(TDBUtils::BatchLocateRecord(t.get(), QStringLiteral("ID;Val"), {3, 8}), -2);

    EXPECT_EQ(TDBUtils::BatchLocateRecordStr(t.get(), {"Nope", "Code"}, {"k4"}), 1);
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    EXPECT_EQ(TDBUtils::BatchLocateRecordStr(t.get(), {"Nope"}, {"k4"}), -1);
    EXPECT_EQ(TDBUtils::SplitStrAndLocateRecord(t.get(), QStringLiteral("ID=5;Code=k5")), 1);
    EXPECT_EQ(TDBUtils::SplitStrAndLocateRecord(t.get(), QStringLiteral("ID=5;Code=k4")), -2);

    TStringList codes;
    codes.AddStrings(QStringList{"k3", "zz", "k5"});
    EXPECT_EQ(TDBUtils::FindRecordsInDataSet(t.get(), QStringLiteral("ID"), {1}, &codes,
                                             QStringLiteral("Code"), true),
              2);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Numbers")).toInt(), 3);
    EXPECT_EQ(TDBUtils::FindRecordsInDataSet(t.get(), QStringLiteral("ID"), {99}, &codes,
                                             QStringLiteral("Code"), false),
              0);
}

TEST(TDBUtils, AssigningChecksNamesAndValuesFirst)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Numbers"));
    t->Edit();
    EXPECT_FALSE(TDBUtils::AssignValuesInDataSet(t.get(), QStringLiteral("Val;Code;Ratio"),
                                                 {1, QStringLiteral("c")}, false));
    EXPECT_EQ(t->FieldByName(QStringLiteral("Val"))->AsInteger(), 5); // nothing assigned
    EXPECT_TRUE(TDBUtils::AssignValuesInDataSet(t.get(), QStringLiteral("Val;Code"), {1, QStringLiteral("c")},
                                                false));
    EXPECT_TRUE(TDBUtils::AssignValuesInDataSet(t.get(), QStringLiteral("Val;Code"),
                                                {QStringLiteral("1"), QStringLiteral("c")}, true));
    EXPECT_FALSE(TDBUtils::AssignValuesInDataSet(t.get(), QStringLiteral("Val;Nope"), {1, 2}, true));
    t->Cancel();
}

TEST(TDBUtils, SavingCreatesOrEditsTheRecord)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    const QString keys = QStringLiteral("Section;Key");
    auto setValue = [](const char* v) {
        return [v](TDataSet* ds) {
            ds->FieldByName(QStringLiteral("Value"))->SetAsString(QString::fromUtf8(v));
        };
    };

    EXPECT_TRUE(TDBUtils::SaveObjectToDataSet(t.get(), keys, {QStringLiteral("New"), QStringLiteral("K")},
                                              setValue("v1")));
    EXPECT_TRUE(TDBUtils::SaveObjectToDataSet(t.get(), keys, {QStringLiteral("New"), QStringLiteral("K")},
                                              setValue("v2")));
    EXPECT_EQ(Storage(db, "New", "K"), QStringLiteral("v2"));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Storage WHERE Section = 'New'")).toInt(), 1);

    QString res = QStringLiteral("old");
    EXPECT_FALSE(TDBUtils::LoadSaveStringInDataSet(
        t.get(), keys, QStringLiteral("Value"), {QStringLiteral("No"), QStringLiteral("Such")}, res, true));
    EXPECT_EQ(res, QString());
    EXPECT_TRUE(TDBUtils::LoadSaveStringInDataSet(t.get(), keys, QStringLiteral("Value"),
                                                  {QStringLiteral("Module"), QStringLiteral("Objects")}, res,
                                                  true));
    EXPECT_EQ(res, QStringLiteral("obj"));
    res = QStringLiteral("written");
    EXPECT_TRUE(TDBUtils::LoadSaveStringInDataSet(t.get(), keys, QStringLiteral("Value"),
                                                  {QStringLiteral("Module"), QStringLiteral("Objects")}, res,
                                                  false));
    EXPECT_EQ(Storage(db, "Module", "Objects"), QStringLiteral("written"));
}

TEST(TDBUtils, AFailingSaveCancelsOnlyWhatItStarted)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    const QString keys = QStringLiteral("Section;Key");
    const TDataSetProc fails = [](TDataSet*) { throw Exception(QStringLiteral("no")); };
    const int rows = t->RecordCount();

    EXPECT_FALSE(
        TDBUtils::SaveObjectToDataSet(t.get(), keys, {QStringLiteral("X"), QStringLiteral("Y")}, fails));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), rows);
    EXPECT_FALSE(TDBUtils::SaveObjectToDataSetEx(t.get(), keys, {QStringLiteral("X"), QStringLiteral("Y")},
                                                 fails, false, false));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM Storage")).toInt(), rows);

    // The caller's own edit survives a failure inside.
    t->Locate(keys, {QStringLiteral("Module"), QStringLiteral("Objects")});
    t->Edit();
    t->FieldByName(QStringLiteral("Value"))->SetAsString(QStringLiteral("mine"));
    EXPECT_FALSE(TDBUtils::SaveObjectToDataSetEx(
        t.get(), keys, {QStringLiteral("Module"), QStringLiteral("Objects")}, fails, true, true));
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_EQ(t->FieldByName(QStringLiteral("Value"))->AsString(), QStringLiteral("mine"));
    t->Post();
    EXPECT_EQ(Storage(db, "Module", "Objects"), QStringLiteral("mine"));
}

TEST(TDBUtils, VisitingRecords)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Numbers"));
    t->Locate(QStringLiteral("ID"), 3);
    EXPECT_EQ(TDBUtils::ProcessDataSetValues(t.get(), nullptr, true), 5);
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    EXPECT_EQ(TDBUtils::ProcessDataSetValues(t.get(), nullptr, false), 5);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(TDBUtils::ProcessDataSetValues(
                  t.get(),
                  [](TDataSet* ds) { return ds->FieldByName(QStringLiteral("Val"))->AsInteger() > 5; }, true),
              2);

    t->Locate(QStringLiteral("ID"), 2);
    EXPECT_THROW(TDBUtils::ProcessDataSetValues(
                     t.get(),
                     [](TDataSet* ds) -> bool {
                         if (ds->RecNo() == 4) throw Exception(QStringLiteral("stop"));
                         return true;
                     },
                     true),
                 Exception);
    EXPECT_EQ(t->FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    EXPECT_FALSE(t->ControlsDisabled());

    TStringList list;
    EXPECT_EQ(TDBUtils::SaveFieldValuesToList(t.get(), &list, QStringLiteral("Code")), 5);
    EXPECT_EQ(list.ToStringList(), QStringList({"12", "x", "k3", "k4", "k5"}));
    EXPECT_EQ(TDBUtils::SaveFieldValuesToList(t.get(), &list, QStringLiteral("Nope")), -1);

    EXPECT_EQ(TDBUtils::GetListItemsFast2(t.get(), QStringLiteral("ID"), QStringLiteral("Code"), &list, u':'),
              5);
    EXPECT_EQ(list[0], QStringLiteral("1:12"));
    EXPECT_EQ(list.IntObjects(0), 12);
    EXPECT_EQ(list.IntObjects(1), 0);
    EXPECT_EQ(TDBUtils::GetListItemsFast2(t.get(), QStringLiteral("ID"), QStringLiteral("Nope"), &list, u':'),
              0);
}

TEST(TDBUtils, CollectingSkipsDisabledKeys)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Numbers"));
    TStringDynArray result{"stale"};
    QList<int> indexes;
    TDBUtils::CollectDataSetValues(
        t.get(), QStringLiteral("Code"), QStringLiteral("Val"), {"k5", "k4", "none", "k3", "x"}, result,
        QStringLiteral("v"), QStringLiteral("Disabled"), [&](int i, const QVariant&) { indexes.append(i); });
    // k5 and x are disabled (true); k4 has a null flag and stays.
    EXPECT_EQ(result, TStringDynArray({"v-3", "v9"}));
    EXPECT_EQ(indexes, QList<int>({1, 3}));
}

TEST(TDBUtils, LargestValues)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Numbers"));
    double v = 0;
    EXPECT_TRUE(
        TDBUtils::GetMaxValueFromDataSet(t.get(), QStringLiteral("Val"), v)); // a null value is skipped
    EXPECT_EQ(v, 9);
    EXPECT_TRUE(TDBUtils::GetMaxValueFromDataSet(t.get(), QStringLiteral("Ratio"), v));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(TDBUtils::GetMaxValueFromDataSet(t.get(), QStringLiteral("Code"), v));

    auto empty = db.Table(QStringLiteral("EmptyNumbers"));
    EXPECT_TRUE(TDBUtils::GetMaxValueFromDataSet(empty.get(), QStringLiteral("ID"), v));
    EXPECT_EQ(v, -2147483646);
    EXPECT_TRUE(TDBUtils::GetMaxValueFromDataSet(empty.get(), QStringLiteral("F"), v));
    EXPECT_EQ(v, -1.7976931348623157e308);

    struct Case
    {
        TFieldType type;
        int status;
    } cases[] = {{ftSmallint, 0}, {ftInteger, 0},     {ftLargeint, 0}, {ftByte, 0},
                 {ftFloat, 1},    {ftCurrency, 1},    {ftSingle, 1},   {ftAutoInc, -1},
                 {ftBCD, -1},     {ftWideString, -1}, {ftBlob, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TDBUtils::GetFloatStatus(c.type), c.status) << c.type;
}

TEST(TDBUtils, CopyingRecordsByFieldName)
{
    DbTestFixture db;
    auto src = db.Table(QStringLiteral("Items"));
    TFDMemTable dst;
    dst.FieldDefs().Add(QStringLiteral("name"), ftWideString);
    dst.FieldDefs().Add(QStringLiteral("Extra"), ftInteger);
    dst.CreateDataSet();
    EXPECT_EQ(TDBUtils::CopyDataSetValues(src.get(), &dst), 2);
    dst.First();
    EXPECT_EQ(dst.FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("First"));
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("Extra"))->IsNull());
}
