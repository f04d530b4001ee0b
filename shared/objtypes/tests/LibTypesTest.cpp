#include "Exception.h"
#include "TStrings.h"
#include "uLibTypes.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

TDateTimeRec FromDevice(std::initializer_list<int> bytes)
{
    std::vector<std::uint8_t> raw;
    for (int b : bytes)
        raw.push_back(std::uint8_t(b));
    TDateTimeRec rec;
    EXPECT_TRUE(rec.ReadFrom(raw, 0));
    return rec;
}

QList<int> Fields(TDateTime value)
{
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    return {y, mo, d, h, mi, s, ms};
}

} // namespace

TEST(DeviceTimeStamp, ConvertsAsReceivedWithOrWithoutMilliseconds)
{
    TDateTime value = 0;
    TDateTimeRec rec = FromDevice({24, 3, 15, 10, 20, 30, 1, 244});
    ASSERT_TRUE(rec.TryConvertCorrectedDateTime(false, value));
    EXPECT_EQ(Fields(value), QList<int>({2024, 3, 15, 10, 20, 30, 500}));
    EXPECT_DOUBLE_EQ(value, EncodeDateTime(2024, 3, 15, 10, 20, 30, 500));

    rec = FromDevice({24, 3, 15, 10, 20, 30, 1, 244});
    ASSERT_TRUE(rec.TryConvertCorrectedDateTime(true, value));
    EXPECT_EQ(Fields(value), QList<int>({2024, 3, 15, 10, 20, 30, 0}));

    // A second correction swaps the bytes back.
    rec = FromDevice({24, 3, 15, 10, 20, 30, 1, 244});
    rec.ATime.CorrectMilliSecond(false);
    rec.ATime.CorrectMilliSecond(false);
    EXPECT_EQ(int(rec.ATime.mSecond), 0xF401); // packed fields are compared by value
}

TEST(DeviceTimeStamp, FieldsOutOfRangeAreRefused)
{
    struct Case
    {
        const char* what;
        std::initializer_list<int> bytes;
    };
    for (const Case& c :
         {Case{"month 0", {24, 0, 15, 10, 20, 30, 0, 0}}, Case{"31 April", {24, 4, 31, 10, 20, 30, 0, 0}},
          Case{"29 February 2023", {23, 2, 29, 0, 0, 0, 0, 0}}, Case{"hour 24", {24, 3, 15, 24, 0, 0, 0, 0}},
          Case{"minute 60", {24, 3, 15, 0, 60, 0, 0, 0}}, Case{"second 60", {24, 3, 15, 0, 0, 60, 0, 0}},
          Case{"1000 ms", {24, 3, 15, 0, 0, 0, 0x03, 0xE8}}}) {
        TDateTimeRec rec = FromDevice(c.bytes);
        TDateTime value = 0;
        EXPECT_FALSE(rec.TryConvertCorrectedDateTime(false, value)) << c.what;
    }
    TDateTimeRec leap = FromDevice({24, 2, 29, 23, 59, 59, 0x03, 0xE7});
    TDateTime value = 0;
    EXPECT_TRUE(leap.TryConvertCorrectedDateTime(false, value));
}

TEST(DeviceTimeStamp, ConvertToTheMinuteAndItsErrorText)
{
    TDateTimeRec rec = FromDevice({24, 3, 15, 10, 20, 59, 0, 0});
    EXPECT_EQ(Fields(rec.ConvertToDateTime()), QList<int>({2024, 3, 15, 10, 20, 0, 0}));

    TDateTimeRec bad = FromDevice({24, 4, 31, 10, 20, 0, 0, 0});
    try {
        bad.ConvertToDateTime();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to convert data to TDateTime for: 31.04.2024 10:20"));
    }
    EXPECT_THROW(bad.ConvertCorrectedDateTime(true), Exception);

    TSysDateTimeRec sys;
    sys.AcceptDateTime(EncodeDateTime(2031, 12, 31, 23, 59, 58, 7));
    EXPECT_DOUBLE_EQ(sys.ConvertToDateTime(), EncodeDateTime(2031, 12, 31, 23, 59, 58, 7));
    sys.ATime.mSecond = 1000;
    EXPECT_THROW(sys.ConvertToDateTime(), Exception);
}

TEST(DeviceTimeStamp, AcceptedValuesAreStoredInHostOrder)
{
    TDateTimeRec rec;
    rec.AcceptDateTime(EncodeDateTime(2010, 7, 4, 1, 2, 3, 0x0102));
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&rec);
    EXPECT_EQ(QList<int>({raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], raw[6], raw[7]}),
              QList<int>({10, 7, 4, 1, 2, 3, 0x02, 0x01}));
    // Such a record converts without correction.
    TDateTime value = 0;
    ASSERT_TRUE(rec.TryConvertToDateTime(value));
    EXPECT_EQ(Fields(value), QList<int>({2010, 7, 4, 1, 2, 3, 258}));

    TDateTimeRec split;
    split.AcceptDateAndTime(EncodeDate(2024, 1, 2), EncodeTime(3, 4, 5, 6));
    EXPECT_EQ(QList<int>({split.ADate.Day, split.ATime.Hour, split.ATime.mSecond}), QList<int>({2, 3, 6}));

    TDateTimeRec copy;
    copy.SetDateTimeRec(FromDevice({24, 3, 15, 10, 20, 30, 1, 244}), false);
    EXPECT_EQ(int(copy.ATime.mSecond), 500);
}

TEST(DeviceTimeStamp, ReadingOutsideTheBufferIsRefused)
{
    const std::vector<std::uint8_t> buffer(10, 1);
    TDateTimeRec rec;
    EXPECT_TRUE(rec.ReadFrom(buffer, 2));
    EXPECT_FALSE(rec.ReadFrom(buffer, 3));
    EXPECT_FALSE(rec.ReadFrom(buffer, std::size_t(-1)));
    EXPECT_FALSE(rec.ReadFrom(TConstMemBlock(), 0));
}

TEST(SimpleTypes, RecordLayoutsAndNames)
{
    EXPECT_EQ(TTypeIdentRec::ToType(QStringLiteral("Num")), tiUnknown);
    EXPECT_EQ(TTypeIdentRec::ToType(QStringLiteral("struc")), tiStructur);
    EXPECT_EQ(TTypeIdentRec::ToType(QStringLiteral("error")), tiUnknown);
    EXPECT_EQ(TTypeIdentRec::ToType(QStringLiteral("image")), tiImage);
    for (int i = tiUnknown; i <= tiImage; ++i)
        if (i != tiUnknown)
            EXPECT_EQ(TTypeIdentRec::ToType(TTypeIdentHelper::ToString(TTypeIdent(i))), TTypeIdent(i));

    TStringList items;
    items.Add(QStringLiteral("Off"));
    TCellType cell;
    EXPECT_EQ(cell.GetItemName(0), QStringLiteral("<E>(0)"));
    cell.ItemNames = &items;
    EXPECT_EQ(cell.GetItemName(0), QStringLiteral("Off"));
    EXPECT_EQ(cell.GetItemName(-1), QStringLiteral("<E>(-1)"));
    EXPECT_EQ(cell.GetItemName(1), QStringLiteral("<E>(1)"));

    QObject btn;
    btn.setObjectName(QStringLiteral("btn1"));
    EXPECT_EQ(TControlEventRec::Create(&btn, QStringLiteral("OnClick")).Evt, QStringLiteral("btn1@OnClick"));

    // Both first names of the request types are ordinal 0; the frame conversion kinds are scoped.
    static_assert(int(rqNone) == 0);
    static_assert(int(TConvertToFrameType::cftChildren) == 5);
}

TEST(SimpleTypes, CellEntriesWithIndexesOutsideTheTablesGiveNothing)
{
    TCellDeskTypeRec table;
    table.CellDesc = {TCellDataRec{4, 2, 1, -1}, TCellDataRec{8, 4, 0, 3}};
    table.CellTypes = {TCellType{}};
    PCellDataRec data = nullptr;
    PCellType type = nullptr;

    TCellTypeDataRec entry;
    entry.DataRecIdx = 1;
    ASSERT_TRUE(GetCellDataTypeRecs(table, entry, data, type));
    EXPECT_EQ(int(data->Offset), 8);
    EXPECT_EQ(type, &table.CellTypes[0]);

    for (auto [d, c] : {std::pair{2, 0}, {-1, 0}, {0, 1}, {0, -5}}) {
        entry.DataRecIdx = d;
        entry.CellTypeIdx = c;
        EXPECT_FALSE(GetCellDataTypeRecs(table, entry, data, type)) << d << "," << c;
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(type, nullptr);
    }
}
