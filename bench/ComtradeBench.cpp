// Builds the data lines of a COMTRADE pair: 2 000 CPU points of 24 bytes, 24 AI points each (48 000 lines),
// 16 analog channels (32-byte points) and 32 digital channels (four DI/KL bytes of each CPU point).
#include "KV61RT/Log/uComTrade.h"

#include <QByteArray>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

KV61RT::TKV61RT_ComTradeSamples ComtradeBenchSamples()
{
    KV61RT::TKV61RT_ComTradeSamples s;
    s.PointCoef = 24;
    s.CPUPointsCount = 2000;
    s.PointSize = 32;
    s.CPUPointSize = 24;
    s.Buffer = QByteArray(qsizetype(s.TotalPoints()) * s.PointSize, char(0x5A));
    s.CPUPoints = QByteArray(qsizetype(s.CPUPointsCount) * s.CPUPointSize, char(0xA5));
    s.CalibRecs.resize(16);
    for (int i = 0; i < 32; ++i)
        s.OscBitList.append(
            TCpuDataRec{QStringLiteral("pOSC_Points_Point1_DIs"), QStringLiteral("DI"), 1 + i / 8, i % 8, 1});
    return s;
}

void BM_ComtradeData(benchmark::State& State)
{
    const KV61RT::TKV61RT_ComTradeSamples s = ComtradeBenchSamples();
    QStringList lines;
    for (auto _ : State) {
        KV61RT::GenerateComTradeDataLines(s, lines);
        benchmark::DoNotOptimize(lines.size());
    }
    State.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_ComtradeData)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
