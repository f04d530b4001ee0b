/*
 * Turns the raw bytes of log entries and oscillogram blocks into four packed records. Each Read
 * passes ReadRecord a lambda that takes the fields one after another, so the order of the calls in
 * the lambda decides which bytes land in which field. The declarations follow the same order, and
 * the asserts at the end pin the packed sizes. A field that is added, widened or moved therefore
 * has to change in the declaration, the lambda and the assert together.
 */
#pragma once

// The records of the KV61-E58 relay's logs and oscillograms, read as the KV61-E5P records are.

#include "uKV61_E5P_Types.h"

#pragma pack(push, 1)
struct TKV61_E58_LogAlarmRec
{
    std::uint8_t Size = 0;
    std::uint16_t ID = 0;
    std::uint8_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MilliSec = 0;
    std::uint8_t Code = 0;
    std::uint16_t DIValues = 0;
    std::uint16_t KLValues = 0;
    std::uint16_t w_Ia = 0, w_Ib = 0, w_Ic = 0, w_I0_mc = 0, w_I2 = 0, w_Ktt = 0, w_Ktt0 = 0, w_Iwork = 0,
                  w_Twork = 0, w_TReal = 0;
    std::uint8_t w_Mode = 0;
    std::uint16_t w_Reserved = 0;

    bool Read(const QByteArray& Data)
    {
        // The reader moves on with each call: Size is byte 0, ID bytes 1-2, Year byte 3, Code byte
        // 10, w_Ia starts at 15 and w_Mode is byte 35. A call left out or swapped shifts every
        // field after it.
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E58_LogAlarmRec& x) {
            x.Size = r.Byte();
            x.ID = r.Word();
            x.Year = r.Byte();
            x.Month = r.Byte();
            x.Day = r.Byte();
            x.Hour = r.Byte();
            x.Minute = r.Byte();
            x.Second = r.Byte();
            x.MilliSec = r.Byte();
            x.Code = r.Byte();
            x.DIValues = r.Word();
            x.KLValues = r.Word();
            x.w_Ia = r.Word();
            x.w_Ib = r.Word();
            x.w_Ic = r.Word();
            x.w_I0_mc = r.Word();
            x.w_I2 = r.Word();
            x.w_Ktt = r.Word();
            x.w_Ktt0 = r.Word();
            x.w_Iwork = r.Word();
            x.w_Twork = r.Word();
            x.w_TReal = r.Word();
            x.w_Mode = r.Byte();
            x.w_Reserved = r.Word();
        });
    }
};

struct TKV61_E58_LogEventRec
{
    std::uint8_t Size = 0;
    std::uint16_t ID = 0;
    KV61::TDateTimeRec DateTime;
    std::uint16_t Code = 0;
    std::uint16_t NewValue = 0;
    std::uint16_t EventSrc = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E58_LogEventRec& x) {
            x.Size = r.Byte();
            x.ID = r.Word();
            // The date and time fill 7 bytes, the 16 of the record less the 9 of the other fields.
            r.DateTime(x.DateTime);
            x.Code = r.Word();
            x.NewValue = r.Word();
            x.EventSrc = r.Word();
        });
    }
};

struct TKV61_E58_OscilInfoRec
{
    std::uint8_t Number = 0;
    std::uint16_t Records = 0;
    std::uint16_t Ktt = 0;
    std::uint16_t Ktt0 = 0;
    std::uint16_t TBefore = 0;
    KV61::TFullDateTimeRec DateTime;
    std::uint16_t Source = 0;
    std::uint8_t Mode = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E58_OscilInfoRec& x) {
            x.Number = r.Byte();
            x.Records = r.Word();
            x.Ktt = r.Word();
            x.Ktt0 = r.Word();
            x.TBefore = r.Word();
            // This date form is one byte longer than the event record's: it covers bytes 9-16,
            // which puts Source at 17 and Mode at 19.
            r.FullDateTime(x.DateTime);
            x.Source = r.Word();
            x.Mode = r.Byte();
        });
    }
};

struct TKV61_E58_OscilDataRec
{
    std::uint16_t Freq = 0, Ia_r = 0, Ia_m = 0, Ib_r = 0, Ib_m = 0, Ic_r = 0, Ic_m = 0, I0_r = 0, I0_m = 0, DI = 0,
                  KL = 0;
    std::uint8_t Start = 0, Work = 0, Protection = 0, Reserved = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E58_OscilDataRec& x) {
            // Eleven words come first (22 bytes), then four single bytes, so DI starts at 18, KL
            // at 20 and Start is byte 22.
            x.Freq = r.Word();
            x.Ia_r = r.Word();
            x.Ia_m = r.Word();
            x.Ib_r = r.Word();
            x.Ib_m = r.Word();
            x.Ic_r = r.Word();
            x.Ic_m = r.Word();
            x.I0_r = r.Word();
            x.I0_m = r.Word();
            x.DI = r.Word();
            x.KL = r.Word();
            x.Start = r.Byte();
            x.Work = r.Byte();
            x.Protection = r.Byte();
            x.Reserved = r.Byte();
        });
    }
};
#pragma pack(pop)

// The sums hold only under pack(1): 1 + 2 + 7 + 1 + 2 + 2 + 20 + 1 + 2 = 38 here. Default
// alignment would pad after the leading byte.
static_assert(sizeof(TKV61_E58_LogAlarmRec) == 38);
static_assert(sizeof(TKV61_E58_LogEventRec) == 16);
static_assert(sizeof(TKV61_E58_OscilInfoRec) == 20);
static_assert(sizeof(TKV61_E58_OscilDataRec) == 26);
