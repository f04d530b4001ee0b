// Joins the CPU points of an oscillogram that wraps around the ring end (2 000 points of 24 bytes, a
// wrapped pre-fault part), then builds its AI sample buffer: 24 AI points per CPU point, 16 channels
// (32-byte points), a partly filled pre-fault buffer, 48 000 points in all.
#include "KV61RT/Log/uOscData.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace {

KV61RT::TKV61RT_OscHeader OscBenchHeader()
{
    KV61RT::TKV61RT_OscHeader h;
    h.TagOsc = 1;
    h.IndPre.SetValue(3000);
    h.IndOsn.SetValue(3200);
    h.IndCur.SetValue(1000);
    h.IndPreEnd.SetValue(3100);
    return h;
}

void BM_OscAssembly(benchmark::State& State)
{
    const KV61RT::TKV61RT_OscHeader h = OscBenchHeader();
    const KV61RT::TKV61RT_OscReadPlan plan = KV61RT::PlanOscReading(h, 4000, 24, 24, 200, 32);
    const QByteArray ring(4000 * 24, char(0x5A));
    const QByteArray aiPoints(plan.AITotalSize, char(0x33));
    QByteArray buffer;
    for (auto _ : State) {
        QByteArray cpu = KV61RT::JoinOscCPUPoints(ring, plan);
        KV61RT::RotateOscPredBuffer(cpu, h, plan);
        benchmark::DoNotOptimize(KV61RT::RebuildOscAIBuffer(aiPoints, 4000, plan, buffer));
        benchmark::DoNotOptimize(cpu.data());
    }
    State.counters["ai_points"] = double(plan.AIPointCount);
    State.counters["ai_bytes"] = double(buffer.size());
}
BENCHMARK(BM_OscAssembly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
