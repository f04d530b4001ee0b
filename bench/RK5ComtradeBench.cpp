// The ".dat" lines of a KV61-RK5 oscillogram of 500 phasor records in the twelve-channel layout (16 000
// lines of 12 analog and 66 digital values), and of a KV61-VS5 one of 500 records (12 analog and 56 digital
// values). Target: under 100 ms each.
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int Records = 500;

void Put(TBytes& B, int Pos, int V)
{
    B[Pos] = char((V >> 8) & 0xFF);
    B[Pos + 1] = char(V & 0xFF);
}

void BM_RK5Comtrade(benchmark::State& state)
{
    TBytes header(22, '\0');
    Put(header, 1, Records);
    header[21] = 0x04;
    TBytes frames;
    for (int k = 0; k < Records; ++k) {
        TBytes f(58, '\0');
        f[0] = 5;
        f[1] = 0x14;
        f[2] = 1;
        f[3] = 1;
        Put(f, 4, k);
        Put(f, 6, 5000 + k % 7);
        for (int c = 0; c < 18; ++c)
            Put(f, 8 + 2 * c, int(1000 * std::sin(0.05 * k + c)));
        Put(f, 6 + 38, k & 0xFFFF);
        frames += f;
    }
    TBytes stream;
    for (int v : {Records, 58, int(frames.size())})
        stream.append(char(v & 0xFF)).append(char(v >> 8));
    stream += frames;
    const KV61Comtrade::TPhasorLayout layout = KV61Comtrade::RK5Layout(true);
    for (auto _ : state) {
        QString text;
        KV61Comtrade::SampleLines(header, stream, layout, text);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_RK5Comtrade)->Unit(benchmark::kMillisecond);

void BM_VS5Comtrade(benchmark::State& state)
{
    TBytes header(23, '\0');
    Put(header, 1, Records);
    TBytes frames;
    for (int k = 0; k < Records; ++k) {
        TBytes f(68, '\0');
        f[0] = 5;
        f[1] = 0x14;
        f[2] = 1;
        f[3] = 1;
        Put(f, 4, k);
        Put(f, 6, 5000 + k % 7);
        for (int c = 0; c < 24; ++c)
            Put(f, 8 + 2 * c, int(1000 * std::sin(0.05 * k + c)));
        Put(f, 6 + 50, k & 0xFFFF);
        frames += f;
    }
    TBytes stream;
    for (int v : {Records, 68, int(frames.size())})
        stream.append(char(v & 0xFF)).append(char(v >> 8));
    stream += frames;
    const KV61Comtrade::TPhasorLayout layout = KV61Comtrade::VS5Layout();
    for (auto _ : state) {
        QString text;
        KV61Comtrade::SampleLines(header, stream, layout, text);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_VS5Comtrade)->Unit(benchmark::kMillisecond);

} // namespace
