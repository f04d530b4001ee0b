// The messages of the KV61-Y7 ratio-meter calibration table.

#include "uKV61Y7_KalibLog_Exchange.h"

#include <gtest/gtest.h>

namespace kalibtest {

using KV61Y7Kalib::TRecord;
using KV61Y7Kalib::cFieldCount;

QByteArray KHex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text).replace(' ', ""));
}

TEST(KV61Y7Kalib, RequestsCarryTheRecordNumberAndAWriteRepeatsTheCountAfterItsMarker)
{
    EXPECT_EQ(KV61Y7Kalib::CountRequest(), KHex("00 00 00 00"));
    EXPECT_EQ(KV61Y7Kalib::ReadRequest(1), KHex("00 00 00 01"));
    EXPECT_EQ(KV61Y7Kalib::ReadRequest(3), KHex("00 00 00 03"));
    TRecord one;
    one.Fields[0] = 1;
    EXPECT_EQ(KV61Y7Kalib::WriteRequest(one), KHex("64 46 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_TRUE(KV61Y7Kalib::IsWriteRequest(KHex("01 64 64 46 00 01")));
    EXPECT_FALSE(KV61Y7Kalib::IsWriteRequest(KHex("01 64 00 00 00 01")));
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00 00 00 03 30 03")), 3);
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00 00 00 00 70 02")), 0);
    EXPECT_EQ(KV61Y7Kalib::RequestedRecord(KHex("01 64 00")), -1);
    const auto counts = KV61Y7Kalib::CountsOf(KHex("01 64 00 03 00 02 00 00"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->Capacity, 3);
    EXPECT_EQ(counts->Records, 2);
    EXPECT_FALSE(KV61Y7Kalib::CountsOf(KHex("01 64 00 03")));
}

TEST(KV61Y7Kalib, AReadReplySetsNoMoreFieldsThanTheRecordHasOrTheFrameHolds)
{
    const QByteArray words = KHex("00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A");
    const QByteArray crc(2, '\0');
    struct Case
    {
        int B;
        int DataBytes;
        int Set;
    };
    for (const Case& c : {Case{16, 16, 8}, Case{8, 8, 4}, Case{20, 20, 8}, Case{16, 8, 4}, Case{255, 2, 1},
                          Case{16, 0, 0}}) {
        const QByteArray reply = KHex("01 64") + char(c.B >> 8) + char(c.B) + words.left(c.DataBytes) + crc;
        const TRecord r = KV61Y7Kalib::RecordOf(reply);
        EXPECT_EQ(r.FieldsSet, c.Set) << "B " << c.B << ", " << c.DataBytes << " bytes";
        for (int i = 0; i < c.Set; ++i)
            EXPECT_EQ(r.Fields[std::size_t(i)], i + 1);
        for (int i = c.Set; i < cFieldCount; ++i)
            EXPECT_EQ(r.Fields[std::size_t(i)], 0);
    }
    EXPECT_EQ(KV61Y7Kalib::RecordOf(KHex("01 64 00")).FieldsSet, 0);
}

} // namespace kalibtest
