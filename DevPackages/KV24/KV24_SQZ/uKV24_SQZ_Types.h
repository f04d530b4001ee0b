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

namespace KV24 {

// Where a record begins in a stored log reply, counted from the function code: the alarm reply has a
// two-byte length in front of it, the load reply one byte.
constexpr int cAlarmRecStart = 3;
constexpr int cLoadRecStart = 2;
// The length a stored reply must have to carry one record: function code, the bytes in front of the
// record, the record and the CRC.
constexpr int cAlarmChunkSize = int(sizeof(TKV24_SQZ_LogAlarmRec)) + 5;
constexpr int cLoadChunkSize = int(sizeof(TKV24_SQZ_LogLoadRec)) + 4;
// The alarm record's measured values are decoded only when its size byte says 40.
constexpr int cAlarmDecodedSize = 40;

// Oscillograms: one sample a record at 1200 samples a second, five analog and 22 digital channels; a
// stored data record is the 6 bytes of its reply frame in front of the record, the record and 2 bytes.
constexpr int cOscSampleRate = 1200;
constexpr int cOscAnalogChannels = 5;
constexpr int cOscDigitalChannels = 22;
constexpr int cOscStreamHeader = 6;
constexpr int cOscStoredRecPrefix = 6;
constexpr int cOscStoredRecSize = cOscStoredRecPrefix + int(sizeof(TKV24_SQZ_OscilDataRec)) + 2;

} // namespace KV24
