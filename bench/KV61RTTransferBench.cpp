// Reads a 4 096-byte cluster through the transfer component from the test slave over the in-process
// line paced at 115200 baud, 11 bits a character, the slave answering after the 1.75 ms idle time.
// Reports the requests on the wire (18 at 240 bytes a step) and the payload rate against the framing
// bound of 240-byte reads: an 8-byte request, a 248-byte reply and two idle gaps.
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "ModbusConnection.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>

namespace {

constexpr int LineRate = 115200;
constexpr int BitsPerChar = 11;
constexpr int ClusterSize = 4096;
constexpr int Step = 240;
constexpr double GapSeconds = 0.00175;

double FramingBound()
{
    const double frameSeconds = (8 + Step + 8) * double(BitsPerChar) / LineRate;
    return Step / (frameSeconds + 2 * GapSeconds);
}

struct TBenchDone
{
    QEventLoop* Loop = nullptr;
    void OnGot(KV61RT::TCluster*) { Loop->quit(); }
};

void BM_ReadCluster4096At115200(benchmark::State& state)
{
    auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair(LineRate, BitsPerChar);
    TModbusConnection connection;
    connection.SetTransport(std::move(masterEnd));
    TModbusTestSlave slave(std::move(slaveEnd));
    connection.SetPort(QStringLiteral("paced loop"));
    connection.SetBaudRate(br115200);
    connection.SetReceiveTimeout(100);
    connection.Open();

    KV61RT::TDevModBus bus;
    bus.MBClient()->SetConnection(&connection);
    bus.MBClient()->SetServerAddress(1);
    KV61RT::TMBInfo mb(QStringLiteral("mbMem"), 0x44, 0x66, 1);
    KV61RT::TStructur structur;
    structur.MBInfo = &mb;
    KV61RT::TCluster cluster;
    cluster.SetStructur(&structur);
    cluster.Adres = 0x010000;
    cluster.CreateData(ClusterSize);
    QEventLoop loop;
    TBenchDone done{&loop};
    cluster.AddAfterGetDataEvent({&done, &TBenchDone::OnGot});

    qsizetype requests = 0;
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    for (auto _ : state) {
        slave.ClearRequests();
        clock.start();
        bus.ReadClusterData(&cluster);
        loop.exec();
        elapsedNs += clock.nsecsElapsed();
        requests = slave.Requests().size();
    }
    const double seconds = elapsedNs / 1e9;
    const double payloadRate = double(ClusterSize) * double(state.iterations()) / seconds;
    state.counters["requests"] = double(requests);
    state.counters["payload_Bps"] = payloadRate;
    state.counters["framing_bound_Bps"] = FramingBound();
    state.counters["pct_of_bound"] = 100.0 * payloadRate / FramingBound();
}

} // namespace

BENCHMARK(BM_ReadCluster4096At115200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
