// A 64 KiB memory image read through the device proxy (function 0x44) from the test slave over the
// in-process line paced at 115200 baud, 11 bits a character; and a burst of 100 reads sent at once.
// Reports the payload rate against the framing bound and the requests on the wire against the minimum;
// the burst reports the line time left idle beyond the gaps. Run with --benchmark_counters_tabular=true.
#include "ModbusConnection.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "uDevModBusProxyExt.h"
#include "uFastModBus.h"
#include "uModBusQueue.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int LineRate = 115200;
constexpr int BitsPerChar = 11;
constexpr int ImageSize = 65536;
constexpr double CharSeconds = double(BitsPerChar) / LineRate;
constexpr double LineGapSeconds = 0.00175; // the idle time the line keeps before each frame above 19200 baud

// Seconds one part of `item` bytes takes on the wire: request 8 bytes, reply 8 + item, two gaps.
double PartSeconds(int item, double gapSeconds)
{
    return (8 + 8 + item) * CharSeconds + 2 * gapSeconds;
}

struct TLine
{
    TLine()
    {
        auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair(LineRate, BitsPerChar);
        connection.SetTransport(std::move(masterEnd));
        slave = std::make_unique<TModbusTestSlave>(std::move(slaveEnd));
        connection.SetPort(QStringLiteral("paced loop"));
        connection.SetBaudRate(br115200);
        connection.SetReceiveTimeout(100);
        connection.Open();
    }
    TModbusConnection connection;
    std::unique_ptr<TModbusTestSlave> slave;
};

void BM_ReadImage(benchmark::State& state)
{
    const int item = int(state.range(0));
    const int delay = int(state.range(1));
    TLine line;
    TDevModBusProxyExt proxy(2);
    proxy.InitConnection(&line.connection, 1);
    QEventLoop loop;
    bool failed = false;
    proxy.ModBusQueue()->OnFatalException = [&](TObject*, const QString&) {
        failed = true;
        loop.quit();
    };
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    qsizetype requests = 0;
    for (auto _ : state) {
        line.slave->ClearRequests();
        proxy.ClearModBusQueue();
        auto image = std::make_shared<QByteArray>(ImageSize, '\0');
        proxy.AddQueueModBusInfo(0x44, 0, ImageSize, item, image, 0, 0, 0, delay, 0x010000, {}, {},
                                 [&](TObject*) { loop.quit(); });
        clock.start();
        proxy.RunModBusQueue();
        loop.exec();
        elapsedNs += clock.nsecsElapsed();
        requests = line.slave->Requests().size();
    }
    if (failed) state.SkipWithError("the read failed");
    const double seconds = elapsedNs / 1e9 / double(state.iterations());
    const double rate = ImageSize / seconds;
    const double bound = item / PartSeconds(item, LineGapSeconds);
    const double boundCharGaps = item / PartSeconds(item, 3.5 * CharSeconds);
    state.counters["payload_Bps"] = rate;
    state.counters["framing_bound_Bps"] = bound;
    state.counters["pct_of_bound"] = 100.0 * rate / bound;
    state.counters["bound_3_5char_Bps"] = boundCharGaps;
    state.counters["pct_of_3_5char_bound"] = 100.0 * rate / boundCharGaps;
    state.counters["requests"] = double(requests);
    state.counters["min_requests"] = std::ceil(double(ImageSize) / item);
}

void BM_Burst100(benchmark::State& state)
{
    constexpr int Count = 100;
    constexpr int Item = 32;
    TLine line;
    TFastModBus burst;
    burst.Init(&line.connection, 1);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    bool ok = true;
    for (auto _ : state) {
        burst.Clear();
        for (int i = 0; i < Count; ++i)
            burst.AddTransaction(0x44, QByteArray::fromHex("010000") + char(Item));
        clock.start();
        burst.Execute([&] { loop.quit(); });
        loop.exec();
        elapsedNs += clock.nsecsElapsed();
        ok = ok && burst.CompleteOK() && burst.CompleteCount() == Count;
    }
    if (!ok) state.SkipWithError("the burst failed");
    const double seconds = elapsedNs / 1e9 / double(state.iterations());
    const double busy = Count * PartSeconds(Item, LineGapSeconds);
    state.counters["ms"] = seconds * 1000;
    state.counters["line_ms"] = busy * 1000;
    state.counters["idle_beyond_gaps_ms"] = (seconds - busy) * 1000;
}

} // namespace

BENCHMARK(BM_ReadImage)
    ->Args({240, 0})
    ->Args({120, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_Burst100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
