// CRC-16 of Modbus RTU frames: the bit-by-bit routine every frame goes through, against a table-driven
// one. Target: under 5 us per 256-byte frame (such a frame takes over 20 ms on the wire at 115200 baud).
#include "Crc16.h"
#include "TCRCUtils.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

std::array<std::uint16_t, 256> MakeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t crc = std::uint16_t(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0xA001) : std::uint16_t(crc >> 1);
        table[i] = crc;
    }
    return table;
}

std::uint16_t TableCrc16(const std::uint8_t* data, std::size_t count)
{
    static const std::array<std::uint16_t, 256> table = MakeTable();
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < count; ++i)
        crc = std::uint16_t((crc >> 8) ^ table[(crc ^ data[i]) & 0xFF]);
    return crc;
}

std::array<std::uint8_t, 256> Frame()
{
    std::array<std::uint8_t, 256> frame{};
    std::mt19937 random(256);
    for (auto& b : frame)
        b = std::uint8_t(random());
    if (TableCrc16(frame.data(), frame.size()) !=
        TCRCUtils::CalcCRC16(frame.data(), std::uint32_t(frame.size()))) {
        std::fprintf(stderr, "the two CRC-16 routines disagree\n");
        std::abort();
    }
    return frame;
}

void BM_CalcCRC16_BitByBit(benchmark::State& state)
{
    const auto frame = Frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(TCRCUtils::CalcCRC16(frame.data(), std::uint32_t(frame.size())));
    state.SetBytesProcessed(state.iterations() * qint64(frame.size()));
}
BENCHMARK(BM_CalcCRC16_BitByBit);

void BM_Crc16_TableDriven(benchmark::State& state)
{
    const auto frame = Frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableCrc16(frame.data(), frame.size()));
    state.SetBytesProcessed(state.iterations() * qint64(frame.size()));
}
BENCHMARK(BM_Crc16_TableDriven);

} // namespace

BENCHMARK_MAIN();
