// Reads 2 000 holding registers as 16 reads of 125 from the test slave over the in-process line paced at
// 115200 baud, 11 bits a character, the slave answering after the 1.75 ms idle time. Reports payload bytes
// per second against the line rate and against the framing bound of 125-register reads, and the
// transactions on the wire against the minimum. Run with --benchmark_counters_tabular=true.
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int LineRate = 115200;
constexpr int BitsPerChar = 11;
constexpr int Registers = 2000;
constexpr int PerRead = 125;
constexpr int Reads = (Registers + PerRead - 1) / PerRead; // the minimum, 16
constexpr double GapSeconds = 0.00175;

// Bytes of payload per second when the line carries nothing but 125-register reads: the request (8 bytes),
// the reply (5 + 250) and the two idle gaps before them.
double FramingBound()
{
    const double frameSeconds = (8 + 5 + 2 * PerRead) * double(BitsPerChar) / LineRate;
    return 2 * PerRead / (frameSeconds + 2 * GapSeconds);
}

void BM_Read2000RegistersAt115200(benchmark::State& state)
{
    auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair(LineRate, BitsPerChar);
    TModbusConnection connection;
    connection.SetTransport(std::move(masterEnd));
    TModbusTestSlave slave(std::move(slaveEnd));
    for (int i = 0; i < Registers; ++i)
        slave.Holding(quint16(i)) = quint16(i);
    connection.SetPort(QStringLiteral("paced loop"));
    connection.SetBaudRate(br115200);
    connection.SetReceiveTimeout(100);
    connection.Open();
    TModbusClient client;
    client.SetConnection(&connection);
    client.SetServerAddress(1);

    QEventLoop loop;
    int done = 0;
    qint64 payload = 0;
    bool allNormal = true;
    client.OnCustomTransactionComplete = [&](TModbusClient*, TModbusTransaction& t, quint8) {
        allNormal = allNormal && t.Reply() == srNormalReply;
        payload += t.ReplyBuffer().size() - 5;
        if (++done == Reads) loop.quit();
    };

    qsizetype transactions = 0;
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    for (auto _ : state) {
        clock.start();
        done = 0;
        slave.ClearRequests();
        for (int r = 0; r < Reads; ++r) {
            const int start = r * PerRead;
            const int count = qMin(PerRead, Registers - start);
            QByteArray pdu;
            for (int word : {start, count}) {
                pdu.append(char(word >> 8));
                pdu.append(char(word & 0xFF));
            }
            client.InitCustomTransaction(3, pdu);
        }
        loop.exec();
        elapsedNs += clock.nsecsElapsed();
        transactions = slave.Requests().size();
    }
    if (!allNormal) state.SkipWithError("a read failed");

    const double lineLimit = double(LineRate) / BitsPerChar;
    const double seconds = elapsedNs / 1e9;
    const double payloadRate = payload / seconds;
    const double boundSecondsPerRead = 2 * PerRead / FramingBound();
    state.counters["payload_Bps"] = payloadRate;
    state.counters["pct_of_bound"] = 100.0 * payloadRate / FramingBound();
    state.counters["master_ms_per_tx"] =
        1000.0 * (seconds / (Reads * double(state.iterations())) - boundSecondsPerRead);
    state.counters["line_limit_Bps"] = lineLimit;
    state.counters["framing_bound_Bps"] = FramingBound();
    state.counters["bound_pct_of_line"] = 100.0 * FramingBound() / lineLimit;
    state.counters["transactions"] = double(transactions);
    state.counters["min_transactions"] = Reads;
}

} // namespace

BENCHMARK(BM_Read2000RegistersAt115200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
