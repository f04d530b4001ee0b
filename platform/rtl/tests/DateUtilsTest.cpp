#include "DateUtils.h"
#include "Exception.h"

#include <gtest/gtest.h>

TEST(DateUtils, DayNumbersOfKnownDates)
{
    struct Case
    {
        int y, m, d;
        double days;
    };
    for (const Case& c :
         {Case{1899, 12, 30, 0}, Case{1900, 1, 1, 2}, Case{1970, 1, 1, 25569}, Case{2000, 1, 1, 36526},
          Case{2024, 2, 29, 45351}, Case{1899, 12, 29, -1}, Case{1, 1, 1, -693593}}) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        DecodeDate(c.days, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
    }
}

TEST(DateUtils, TimeOfDayRoundTripsToTheMillisecond)
{
    const TDateTime v = EncodeDateTime(2024, 3, 15, 10, 20, 30, 500);
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(v, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(QList<int>({y, mo, d, h, mi, s, ms}), QList<int>({2024, 3, 15, 10, 20, 30, 500}));
    DecodeDateTime(EncodeDateTime(2024, 3, 15, 23, 59, 59, 999), y, mo, d, h, mi, s, ms);
    EXPECT_EQ(QList<int>({d, h, mi, s, ms}), QList<int>({15, 23, 59, 59, 999}));
    // Before the epoch the fraction still counts forward from midnight.
    DecodeDateTime(-1.25, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(QList<int>({y, mo, d, h}), QList<int>({1899, 12, 29, 6}));
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateUtils, FieldsOutOfRangeAreRefused)
{
    TDateTime v = 7;
    for (auto [y, m, d] :
         {std::tuple{2024, 0, 1}, {2024, 13, 1}, {2024, 4, 31}, {2023, 2, 29}, {0, 1, 1}, {10000, 1, 1}})
        EXPECT_FALSE(TryEncodeDate(y, m, d, v)) << y << "-" << m << "-" << d;
    for (auto [h, mi, s, ms] :
         {std::tuple{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}})
        EXPECT_FALSE(TryEncodeTime(h, mi, s, ms, v));
    EXPECT_DOUBLE_EQ(v, 7);
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, v));
    EXPECT_THROW(EncodeDate(2024, 4, 31), Exception);
}

TEST(DateUtils, QtConversionsAgree)
{
    const QDateTime qdt(QDate(2024, 3, 15), QTime(10, 20, 30, 500));
    EXPECT_EQ(DateTimeToQDateTime(QDateTimeToDateTime(qdt)), qdt);
    EXPECT_NEAR(Now(), QDateTimeToDateTime(QDateTime::currentDateTime()), 1.0 / SecsPerDay);
}
