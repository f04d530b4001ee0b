// What the KV61-E5P measurement units compute without a window: the clock's write bytes.

#include "uKV61_E5P_frmMeasurement.h"

#include <gtest/gtest.h>

TEST(KV61E5PMeasurementUnits, TheClockIsWrittenAsYearFrom2000ThenDateTimeAndTheMillisecondsHighByte)
{
    const struct
    {
        QDateTime Value;
        const char* Hex;
    } cases[] = {{QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890)), "1903040506070300"},
                 {QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 255)), "000c1f173b3b0000"},
                 {QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0, 999)), "ff01010000000300"}};
    for (const auto& c : cases)
        EXPECT_EQ(TKV61_E5P_frmMeasurement::ClockBytes(c.Value).toHex(), c.Hex) << c.Hex;
}
