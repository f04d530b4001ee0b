#pragma once

#include "DynArrays.h"
#include "TSet.h"

#include <QString>
#include <cstdint>
#include <limits>

// How a register's bytes are to be read; the numbers are stored in register databases.
enum TRegType : std::uint8_t
{
    rtNone = 0,
    rtList = 1,
    rtBin = 2,
    rtNum = 3,
    rtStr = 4,
    rtStructur = 5,
    rtCollection = 6,
};

using TRegTypes = TSet<TRegType>;

// The value decoded from a register. The cleared state (empty text, smallest integer, most negative
// double) is what every consumer reads as "no value"; a default-constructed value is cleared.
struct TRegValue
{
    static constexpr std::int32_t NoInt = std::numeric_limits<std::int32_t>::min();
    static constexpr double NoReal = std::numeric_limits<double>::lowest();

    QString Srt;
    std::int32_t Int = NoInt;
    double R = NoReal;

    void Clear()
    {
        Srt.clear();
        Int = NoInt;
        R = NoReal;
    }
    bool IsCleared() const { return Srt.isEmpty() && Int == NoInt && R == NoReal; }
    friend bool operator==(const TRegValue&, const TRegValue&) = default;
};
