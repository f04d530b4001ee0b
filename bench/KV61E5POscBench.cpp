// The ".dat" lines of the longest KV61-E5P oscillogram: 1129 phasor records, 36 128 lines of six analog
// and 60 digital values, the text built in one buffer. Target: under 100 ms.
#include "uKV61_E5P_OscilRead.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int Records = 1129;

void Put(TBytes& B, int Pos, int V)
{
    B[Pos] = char((V >> 8) & 0xFF);
    B[Pos + 1] = char(V & 0xFF);
}

void BM_KV61E5POscLines(benchmark::State& state)
{
    TBytes header(22, '\0');
    Put(header, 1, Records);
    TBytes frames;
    for (int k = 0; k < Records; ++k) {
        TBytes f(58, '\0');
        f[0] = 1;
        f[1] = 0x14;
        f[2] = 1;
        f[3] = 1;
        Put(f, 4, k);
        Put(f, 6, 5000 + k % 7);
        for (int c = 0; c < 18; ++c)
            Put(f, 8 + 2 * c, int(1000 * std::sin(0.05 * k + c)));
        Put(f, 44, k & 0xFFFF);
        Put(f, 46, ~k & 0xFFFF);
        frames += f;
    }
    TBytes stream;
    for (int v : {Records, 58, int(frames.size() & 0xFFFF)})
        stream.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    stream += frames;
    const KV61Comtrade::TPhasorLayout& layout = KV61_E5P_OscModel().Layout;
    for (auto _ : state) {
        QString text;
        if (!KV61Comtrade::SampleLines(header, stream, layout, text)) state.SkipWithError("no lines");
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_KV61E5POscLines)->Unit(benchmark::kMillisecond);

} // namespace
