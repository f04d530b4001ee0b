// One 64 KiB blob read by key from a map table of 50 or 500 rows, each row holding such a blob.
// Target: the 500-row case within 2x of the 50-row case (only the keyed row is read).
#include "TFDConnection.h"
#include "uAdvProcs.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

void FillMap(TFDConnection& con, int rows)
{
    con.ExecSQL(
        QStringLiteral("CREATE TABLE Map (ID INTEGER PRIMARY KEY, Name TEXT, Adres INTEGER, EmulData BLOB)"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    const QByteArray image(64 * 1024, '\x5A');
    for (int i = 0; i < rows; ++i)
        con.ExecSQL(QStringLiteral("INSERT INTO Map (Name, Adres, EmulData) VALUES (?, ?, ?)"),
                    {QStringLiteral("Area%1").arg(i), i * 65536, image});
    con.ExecSQL(QStringLiteral("COMMIT"));
}

void BM_ReadOneBlob(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    FillMap(con, rows);
    const QString key = QStringLiteral("Area%1").arg(rows / 2);
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const int n = ReadBlobDataToStreamEx(&con, QStringLiteral("Map"), QStringLiteral("Name"), key,
                                             QStringLiteral("EmulData"), &out);
        if (n != 64 * 1024) state.SkipWithError("wrong blob size");
        benchmark::DoNotOptimize(out.data().constData());
    }
}

} // namespace

BENCHMARK(BM_ReadOneBlob)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
