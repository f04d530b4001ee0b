// The store step of a device-to-database transfer: 2 000 registers' bytes written under their names in
// one transaction. Counters: statements executed per store (through the connection's trace hook) and the
// registers stored. Target: the whole store under 300 ms, its two statements prepared once per call.
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Registers = 2000;

void BM_DevToDBStore(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    con.ExecSQL(QStringLiteral("CREATE TABLE RegData (RegName VARCHAR(50) PRIMARY KEY, DevUstData BLOB, "
                               "DevUst INTEGER NOT NULL DEFAULT 1)"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    TMBLetter letter;
    for (int r = 0; r < Registers; ++r) {
        const QString name = QStringLiteral("REG%1").arg(r, 4, 10, QLatin1Char('0'));
        con.ExecSQL(QStringLiteral("INSERT INTO RegData (RegName) VALUES (?)"), {name});
        TMBReg* reg = letter.Regs()->Add();
        reg->SetName(name);
        reg->SetBytesInOneReg(2);
        reg->SetCount(1);
        reg->SetData(0, std::uint8_t(r >> 8));
        reg->SetData(1, std::uint8_t(r));
    }
    con.ExecSQL(QStringLiteral("COMMIT"));
    int sent = 0;
    con.SetOnTrace([&sent](const QString&) { ++sent; });
    for (auto _ : state) {
        sent = 0;
        TKVLibRoutines::WriteRegDataToDB(letter.Regs(), QStringLiteral("RegData"), QStringLiteral("RegName"),
                                         QStringLiteral("DevUstData"), &con);
    }
    state.counters["sent"] = sent;
    state.counters["registers"] = Registers;
}

} // namespace

BENCHMARK(BM_DevToDBStore)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
