#pragma once

// The KV61-VS5 control-building library: the KV61-RK5 package's library, carried whole (its register
// controls, layout helpers, bit and structure writes, confirmations and text helpers), the shared types of
// the package's pages, and the page interfaces under this package's names (the same interfaces).

#include "uBasicLib.h"
#include "uBasicLibRK5.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QtEndian>
#include <cstdint>

using TBasicLibVS5 = TBasicLibRK5;

using IKVFrameVS5 = IKVFrame;
using IKVActiveVS5 = IKVActive;
using INeedReadAwareVS5 = INeedReadAware;
using IMDIMeasurmentVS5 = IMDIMeasurment;
using IKV61Pswd_interfaceVS5 = IKV61_Pswd_interface;

using TTargetFuncModeVS5 = KV61::TTargetFuncMode;
using TGetSetValueFuncVS5 = TGetSetValueFunc;

namespace KV61VS5 {

// One event of the relay's event log as the relay sends it (16 bytes, words big-endian).
struct TKV61_VS5_LogEventRec
{
    static constexpr int cSize = 16;

    std::uint8_t Size = 0;
    std::uint16_t ID = 0;
    std::uint8_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MilliSec = 0;
    std::uint16_t Code = 0;
    std::uint16_t NewValue = 0;
    std::uint16_t EventSrc = 0;

    // The record at Data; false (and nothing read) when fewer than 16 bytes are there.
    bool Read(const std::uint8_t* Data, qsizetype Length)
    {
        if (!Data || Length < cSize) return false;
        Size = Data[0];
        ID = qFromBigEndian<std::uint16_t>(Data + 1);
        Year = Data[3];
        Month = Data[4];
        Day = Data[5];
        Hour = Data[6];
        Minute = Data[7];
        Second = Data[8];
        MilliSec = Data[9];
        Code = qFromBigEndian<std::uint16_t>(Data + 10);
        NewValue = qFromBigEndian<std::uint16_t>(Data + 12);
        EventSrc = qFromBigEndian<std::uint16_t>(Data + 14);
        return true;
    }
};

} // namespace KV61VS5
