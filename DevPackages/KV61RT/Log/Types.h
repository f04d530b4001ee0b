#pragma once

// The records of the relay's log area: the log information record at its start, the event, failure and
// load records of the rings behind it, and what a log read asks for. Words of the device are big-endian
// and are read through the accessors; the records are byte images, never cast onto device bytes.

#include "KV61RT/ChannelVars.h"
#include "uLibTypes.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstring>

namespace KV61RT {

// A big-endian word of a device record.
struct TKV61RT_BEWord
{
    std::array<std::uint8_t, 2> Bytes{};
    quint16 Value() const { return quint16((Bytes[0] << 8) | Bytes[1]); }
    void SetValue(quint16 V)
    {
        Bytes[0] = std::uint8_t(V >> 8);
        Bytes[1] = std::uint8_t(V & 0xFF);
    }
};
static_assert(sizeof(TKV61RT_BEWord) == 2);

// The 16 bytes at the start of the log area: sizes and ring capacities, then stored counts and the number
// of the newest record, for the event and the failure log.
struct TKV61RT_LogInfoRec
{
    TKV61RT_BEWord eRecEvSize;
    TKV61RT_BEWord eCountEvMax;
    TKV61RT_BEWord eRecFLSize;
    TKV61RT_BEWord eCountFLMax;
    TKV61RT_BEWord eCountEv;
    TKV61RT_BEWord eIndexEv;
    TKV61RT_BEWord eCountFL;
    TKV61RT_BEWord eIndexFL;

    // False (and Rec untouched) when fewer than 16 bytes are given.
    static bool ReadFrom(const std::uint8_t* Data, qsizetype Size, TKV61RT_LogInfoRec& Rec)
    {
        if (!Data || Size < qsizetype(sizeof(TKV61RT_LogInfoRec))) return false;
        std::memcpy(&Rec, Data, sizeof(TKV61RT_LogInfoRec));
        return true;
    }
};
static_assert(sizeof(TKV61RT_LogInfoRec) == 16);

// The head of the load log: records per ring and the newest one.
struct TKV61RT_LoadInfoRec
{
    std::uint8_t LoadSize = 0;
    std::uint8_t IndLoad = 0;
};
static_assert(sizeof(TKV61RT_LoadInfoRec) == 2);

// An event: code, time stamp and the old and new states of its signals.
struct TKV61RT_LogEventRec
{
    std::uint8_t Code = 0;
    TDateTimeRec DT;
    std::array<std::uint8_t, 7> DEPCOD{};
};
static_assert(sizeof(TKV61RT_LogEventRec) == 16);

// The fixed head of a failure record; bit 7 of the code marks the record that carries its group's data.
struct TKV61RT_LogFailRec
{
    std::uint8_t Code = 0;
    std::uint8_t NUst = 0;
    std::array<std::uint8_t, 5> KLs{};
    std::array<std::uint8_t, 5> DIs{};
    TDateTimeRec DT;
};
static_assert(sizeof(TKV61RT_LogFailRec) == 20);

// A load record: time stamp and the phase voltages (big-endian words).
struct TKV61RT_LogLoadRec
{
    TDateTimeRec DT;
    std::array<TKV61RT_BEWord, 3> Meas{};
};
static_assert(sizeof(TKV61RT_LogLoadRec) == 14);

enum TLogRequestType
{
    lrtHeader,
    lrtEvents,
    lrtAlarms
};

} // namespace KV61RT
