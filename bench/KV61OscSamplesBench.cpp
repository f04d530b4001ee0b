// Sample lines of a 20-second oscillogram recorded one phasor record a period: 1 000 periods of 8
// channels rebuilt at 32 samples a period (32 000 lines). Target: under 500 ms.
#include "KV61/KV61Forms/Osc/uOscilManager.h"

#include "TStrings.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int Periods = 1000;
constexpr int Channels = 8;
constexpr int Samples = 32;

void BM_KV61OscSamples(benchmark::State& state)
{
    TBytes records[Periods];
    for (int p = 0; p < Periods; ++p) {
        for (int c = 0; c < 2 * Channels; ++c) {
            const int v = int(1000 * std::sin(0.1 * p + c)) & 0xFFFF;
            records[p].append(char(v >> 8)).append(char(v & 0xFF));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        TOscilManager m;
        m.SetCount(Periods, true);
        m.SetBufferSize(Channels);
        m.SetCalcOptions(0xFFFF, 2, true);
        TStringList lines;
        for (int p = 0; p < Periods; ++p) {
            m.AddWordValuesFromArray(records[p]);
            lines.AddIntObject(QStringLiteral("0,1,0,0,0,0,0,0"), 0x8813);
        }
        state.ResumeTiming();
        m.BuildOscilSamples(&lines, Samples, 1000000, false);
        benchmark::DoNotOptimize(lines.Count());
    }
}
BENCHMARK(BM_KV61OscSamples)->Unit(benchmark::kMillisecond);

} // namespace
