// Request packing of register groups. Generated maps: 2 000 holding registers of 1-4 words in runs separated
// by gaps of 1-20 registers (some runs longer than 256 registers), 500 coils and 4 KiB of 0x44 byte
// registers. Reports the requests one group read makes against
//   (a) the least the Modbus size limits allow, per contiguous run: ceil(run / 125) holding registers,
//       ceil(run / 2000) coils, ceil(bytes / 255) for 0x44 (its count is one byte), and
//   (b) the least the group's own rules allow (125 holding registers, 128 coils or bytes, a new block at
//       every register that starts at an address with low byte 0), counted by a separate greedy pass here.
// The target is exactly (b). Also: the 0x66 writes for 4 KiB of contiguous byte registers against
// ceil(4096 / 127) = 33, and the time ReadRegs spends sorting and cutting 2 000 registers (target < 1 ms).
// Run with --benchmark_counters_tabular=true.
#include "ModbusLoopTransport.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "uMBLetters.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct TSpec
{
    std::uint32_t Adress;
    int Units; // words, coils or bytes
};

struct TMap
{
    std::vector<TSpec> Holding, Coils, Bytes;
};

// Runs of registers of 1..maxUnits units, separated by gaps of 1-20 units; every fifth run is long.
std::vector<TSpec> Runs(std::mt19937& rng, std::uint32_t start, int registers, int maxUnits, int longRun)
{
    std::vector<TSpec> specs;
    std::uniform_int_distribution<int> units(1, maxUnits), gap(1, 20), shortRun(5, 60);
    std::uint32_t at = start;
    int run = 0;
    while (int(specs.size()) < registers) {
        const int inRun = ++run % 5 == 0 ? longRun : shortRun(rng);
        for (int i = 0; i < inRun && int(specs.size()) < registers; ++i) {
            const int u = units(rng);
            specs.push_back({at, u});
            at += std::uint32_t(u);
        }
        at += std::uint32_t(gap(rng));
    }
    return specs;
}

TMap MakeMap()
{
    std::mt19937 rng(20240601);
    TMap map;
    map.Holding = Runs(rng, 0, 2000, 4, 150); // 150 registers of 2.5 words: runs of ~375 words
    map.Coils = Runs(rng, 0, 500, 1, 300);
    // 4 KiB of byte registers within one 64 K page, so no request is split at a page boundary.
    std::vector<TSpec> bytes = Runs(rng, 0x1000, 1000, 8, 120);
    int total = 0;
    std::vector<TSpec> fourKiB;
    for (const TSpec& s : bytes) {
        if (total + s.Units > 4096) break;
        fourKiB.push_back(s);
        total += s.Units;
    }
    if (total < 4096)
        fourKiB.push_back({fourKiB.back().Adress + std::uint32_t(fourKiB.back().Units) + 1, 4096 - total});
    map.Bytes = fourKiB;
    return map;
}

void Fill(TMBLetter& group, const std::vector<TSpec>& specs, int func, int bytesPerUnit)
{
    for (const TSpec& s : specs) {
        TMBReg* reg = group.Regs()->Add();
        reg->SetAdress(s.Adress);
        reg->SetMBFuncRead(std::uint8_t(func));
        reg->SetMBFuncWrite(0x66);
        reg->SetBytesInOneReg(std::uint8_t(bytesPerUnit));
        reg->SetCount(s.Units);
    }
}

// Contiguous runs (no gap between one register's end and the next start), in units.
std::vector<std::int64_t> RunLengths(const std::vector<TSpec>& specs)
{
    std::vector<std::int64_t> runs;
    std::int64_t end = -1;
    for (const TSpec& s : specs) {
        if (std::int64_t(s.Adress) != end) runs.push_back(0);
        runs.back() += s.Units;
        end = std::int64_t(s.Adress) + s.Units;
    }
    return runs;
}

std::int64_t ModbusMinimum(const std::vector<TSpec>& specs, std::int64_t perRequest)
{
    std::int64_t requests = 0;
    for (std::int64_t run : RunLengths(specs))
        requests += (run + perRequest - 1) / perRequest;
    return requests;
}

// The group's rules as a plain greedy pass over address-ordered registers.
std::int64_t RulesMinimum(const std::vector<TSpec>& specs, std::int64_t maxUnits, bool registerUnits)
{
    std::int64_t requests = 0, lo = 0, hi = -1;
    for (const TSpec& s : specs) {
        const std::int64_t a = s.Adress, end = a + s.Units;
        const bool fresh =
            hi < 0 || a > hi || std::max(hi, end) - lo > maxUnits || (registerUnits && (a & 0xFF) == 0);
        if (fresh) {
            ++requests;
            lo = a;
            hi = end;
        } else {
            hi = std::max(hi, end);
        }
    }
    return requests;
}

// A client on an open line whose other end nobody reads: requests are queued and counted, never sent.
struct TQueueingClient
{
    TQueueingClient()
    {
        auto [master, slave] = TModbusLoopTransport::CreatePair();
        other = std::move(slave);
        rtu.SetTransport(std::move(master));
        rtu.SetPort(QStringLiteral("loop"));
        rtu.Open();
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
    }
    TMBRTUConnection rtu;
    std::unique_ptr<TModbusLoopTransport> other;
    TMBClient client;
};

void BM_RequestsPerGroupRead(benchmark::State& state)
{
    const TMap map = MakeMap();
    TQueueingClient line;
    TMBLetter group;
    group.SetClient(&line.client);
    Fill(group, map.Holding, 3, 2);
    Fill(group, map.Coils, 1, 1);
    Fill(group, map.Bytes, 0x44, 1);
    std::uint32_t fc3 = 0, fc1 = 0, fc44 = 0;
    for (auto _ : state) {
        group.ReadAllRegs();
        fc3 = group.WaitCount(3);
        fc1 = group.WaitCount(1);
        fc44 = group.WaitCount(0x44);
        line.client.ClearWaitQueueAllLetters();
    }
    const struct
    {
        const char* name;
        double requests;
        std::int64_t rules, modbus;
    } rows[] = {
        {"fc3", double(fc3), RulesMinimum(map.Holding, 125, true), ModbusMinimum(map.Holding, 125)},
        {"coils", double(fc1), RulesMinimum(map.Coils, 128, true), ModbusMinimum(map.Coils, 2000)},
        {"fc44", double(fc44), RulesMinimum(map.Bytes, 128, false), ModbusMinimum(map.Bytes, 255)},
    };
    bool atRules = true;
    for (const auto& r : rows) {
        const std::string n = r.name;
        state.counters[n + "_requests"] = r.requests;
        state.counters[n + "_min_rules"] = double(r.rules);
        state.counters[n + "_min_modbus"] = double(r.modbus);
        state.counters[n + "_x_modbus"] = r.requests / double(r.modbus);
        atRules = atRules && r.requests == double(r.rules);
    }
    if (!atRules) state.SkipWithError("more requests than the group's rules need");
}

void BM_BlockWrites4KiB(benchmark::State& state)
{
    const TMap map = MakeMap();
    TQueueingClient line;
    TMBLetter group;
    group.SetClient(&line.client);
    std::uint32_t at = 0x2000;
    for (const TSpec& s : map.Bytes) { // the same register sizes, without gaps
        Fill(group, {{at, s.Units}}, 0x43, 1);
        at += std::uint32_t(s.Units);
    }
    std::uint32_t writes = 0;
    for (auto _ : state) {
        group.WriteAllF66F65();
        writes = group.WaitCount(0x66);
        line.client.ClearWaitQueueAllLetters();
    }
    state.counters["bytes"] = double(at - 0x2000);
    state.counters["writes"] = double(writes);
    state.counters["min_writes"] = double((at - 0x2000 + 126) / 127);
}

void BM_ReadRegsSortAndCut2000(benchmark::State& state)
{
    const TMap map = MakeMap();
    std::vector<TSpec> shuffled = map.Holding;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    TMBClient client; // its connection is closed: nothing is queued
    TMBLetter group;
    group.SetClient(&client);
    Fill(group, shuffled, 3, 2);
    for (auto _ : state)
        group.ReadAllRegs();
}

} // namespace

BENCHMARK(BM_RequestsPerGroupRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockWrites4KiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadRegsSortAndCut2000)->Unit(benchmark::kMicrosecond);
