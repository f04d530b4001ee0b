#pragma once

// The per-group bit sets of the board's signal tables: which signals of each group a region reports.

#include <array>
#include <cstdint>

// One region's groups, bit n of the group's bytes standing for the group's n-th signal:
// DI bytes 0-4, KL 5-9, VI 10-14, DQ 15-19, AV 20-26.
struct TEthDataBytes
{
    std::array<std::uint8_t, 27> Bytes{};
};
static_assert(sizeof(TEthDataBytes) == 27);

// Both regions: Gen (region 9) in bytes 0-26, Rnd (region 8) in bytes 27-53.
struct TEthGenRndBytes
{
    TEthDataBytes Gen;
    TEthDataBytes Rnd;

    // The 54 bytes as one block (the two records lie back to back, no padding).
    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(this); }
    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(this); }
    static constexpr int Size() { return 54; }
};
static_assert(sizeof(TEthGenRndBytes) == 54);
