#pragma once

// The KV24-SOLK event-log record as the relay sends it. The log page reads its fields through a structure
// of the model database; this type fixes the layout. Words come high byte first.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TKV24_SOLK_LogEventRec
{
    std::uint8_t Size; // valid bytes of this record, 20 for a full one
    std::uint8_t Reserved;
    std::uint8_t ID[2]; // record number
    std::uint8_t Year;
    std::uint8_t Month;
    std::uint8_t Day;
    std::uint8_t Hour;
    std::uint8_t Minute;
    std::uint8_t Second;
    std::uint8_t MilliSec;
    std::uint8_t Code; // event code
    std::uint8_t DIValues[2];
    std::uint8_t KLValues[2];
    std::uint8_t AVR_Basic[2];
    std::uint8_t AVR_State[2];
};
#pragma pack(pop)

static_assert(sizeof(TKV24_SOLK_LogEventRec) == 20);
static_assert(offsetof(TKV24_SOLK_LogEventRec, ID) == 2);
static_assert(offsetof(TKV24_SOLK_LogEventRec, Code) == 11);
static_assert(offsetof(TKV24_SOLK_LogEventRec, DIValues) == 12);
static_assert(offsetof(TKV24_SOLK_LogEventRec, AVR_State) == 18);

using PKV24_SOLK_LogEventRec = TKV24_SOLK_LogEventRec*;

namespace KV24 {

// A word of the record, high byte first.
inline std::uint16_t RecWord(const std::uint8_t (&Word)[2])
{
    return std::uint16_t((Word[0] << 8) | Word[1]);
}

} // namespace KV24
