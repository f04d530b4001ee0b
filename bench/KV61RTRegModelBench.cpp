// Targets: LoadFromList of 3 000 lines under 20 ms, ValueAsString of 3 000 registers under 5 ms,
// a 40-column, 60-row register set under 10 ms.
#include "KV61RT/Lib/RegInfo.h"
#include "TStrings.h"

#include "KV61RTSettingsLayout.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace KV61RT {
namespace {

constexpr int cGroups = 50;
constexpr int cRegsPerGroup = 60;

// 50 groups of 60 two-byte settings: 3 000 registers in one cluster.
struct BenchLayout : TSettingsBenchLayout
{
    BenchLayout() : TSettingsBenchLayout(cGroups, cRegsPerGroup) {}

    void Lines(TStringList& lines, int step) const
    {
        lines.Clear();
        for (const auto& reg : cluster->ListRegWithData())
            lines.Add(reg->RegInfo()->FullPath() +
                      QStringLiteral("=$%1").arg(step % 200, 2, 16, QLatin1Char('0')).toUpper() +
                      QStringLiteral("80"));
    }
};

void BM_LoadFromList3000(benchmark::State& state)
{
    BenchLayout layout;
    TStringList lines;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layout.Lines(lines, ++step);
        state.ResumeTiming();
        layout.cluster->LoadFromList(lines, {}, [](TRegWithData*, const QString&, int, const QString&) {});
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_LoadFromList3000)->Unit(benchmark::kMillisecond);

void BM_ValueAsString3000(benchmark::State& state)
{
    BenchLayout layout;
    TStringList lines;
    layout.Lines(lines, 25);
    layout.cluster->LoadFromList(lines, {});
    for (auto _ : state) {
        qsizetype total = 0;
        for (const auto& reg : layout.cluster->ListRegWithData())
            total += reg->ValueAsString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ValueAsString3000)->Unit(benchmark::kMillisecond);

void BM_RegisterSet40x60(benchmark::State& state)
{
    BenchLayout layout;
    for (auto _ : state) {
        TDirMaskRegWithData set;
        set.DirMask.Mask = QStringLiteral("MapSetingsB_UST\\Set_GRP??");
        set.DirMask.AddReplaceInfoItem(QStringLiteral("??"), 1, 40, 2);
        set.LoadItems(layout.lib.get(), 0);
        if (set.RowCount() != cRegsPerGroup || set.ColCount() != 40)
            state.SkipWithError("register set has the wrong size");
    }
}
BENCHMARK(BM_RegisterSet40x60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace KV61RT

BENCHMARK_MAIN();
