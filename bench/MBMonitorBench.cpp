// The Modbus monitor under a scan or bulk read: a request and its reply listed per iteration (targets
// under 20 us a frame), and one timer refresh of the memo with 1000 lines (target under 20 ms).
#include "ModbusConnection.h"
#include "uMBMonitor.h"

#include <QApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

const QByteArray Request("\x01\x03\x00\x00\x00\x0A\xC5\xCD", 8);
const QByteArray Reply("\x01\x03\x04\x12\x34\x56\x78\xAA\xBB", 9);

void BM_Frames(benchmark::State& State)
{
    TModbusConnection connection;
    TfrmMBMonitor monitor(nullptr, &connection);
    const QDateTime t = QDateTime::currentDateTime();
    for (auto _ : State) {
        monitor.FrameSent(Request, t);
        monitor.FrameReceived(Reply, t.addMSecs(12));
    }
    State.counters["frames"] = benchmark::Counter(double(State.iterations()) * 2, benchmark::Counter::kIsRate);
}

void BM_Refresh(benchmark::State& State)
{
    TModbusConnection connection;
    TfrmMBMonitor monitor(nullptr, &connection);
    const QDateTime t = QDateTime::currentDateTime();
    for (auto _ : State) {
        State.PauseTiming();
        for (int i = 0; i < 500; ++i) {
            monitor.FrameSent(Request, t);
            monitor.FrameReceived(Reply, t);
        }
        State.ResumeTiming();
        monitor.RefreshMemo();
    }
}

} // namespace

BENCHMARK(BM_Frames)->Iterations(50000);
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
