#pragma once

// The records of the KV24-SQZ logs and oscillograms as the relay sends them: the alarm log (41 bytes),
// the load log (31 bytes), an oscillogram's header (26 bytes) and one sample (18 bytes). Their fields are
// read through the model database's structures; here they are byte images of the right size.

#include <cstdint>

#pragma pack(push, 1)
struct TKV24_SQZ_LogAlarmRec
{
    std::uint8_t Data[41];
};
struct TKV24_SQZ_LogLoadRec
{
    std::uint8_t Data[31];
};
struct TKV24_SQZ_OscilInfoRec
{
    std::uint8_t Data[26];
};
struct TKV24_SQZ_OscilDataRec
{
    std::uint8_t Data[18];
};
#pragma pack(pop)

static_assert(sizeof(TKV24_SQZ_LogAlarmRec) == 41);
static_assert(sizeof(TKV24_SQZ_LogLoadRec) == 31);
static_assert(sizeof(TKV24_SQZ_OscilInfoRec) == 26);
static_assert(sizeof(TKV24_SQZ_OscilDataRec) == 18);

using PKV24_SQZ_LogAlarmRec = TKV24_SQZ_LogAlarmRec*;
using PKV24_SQZ_LogLoadRec = TKV24_SQZ_LogLoadRec*;
using PKV24_SQZ_OscilInfoRec = TKV24_SQZ_OscilInfoRec*;
using PKV24_SQZ_OscilDataRec = TKV24_SQZ_OscilDataRec*;
