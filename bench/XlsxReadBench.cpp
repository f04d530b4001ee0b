// The .xlsx sheet reader on a long sheet (10 000 rows x 12 columns), a wide one (100 rows x 16 384
// columns) and the wide-row file (600 one-cell rows, then one row of 16 384 cells). Cells per second is
// the figure to compare: it stays about the same for all three, the reading being linear in the cells.
#include "XlsIO.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void ReadSheet(benchmark::State& state, int Rows, int Cols)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.xlsx"));
    xlsio::WriteXlsx(path, Rows, Cols, [](int r, int c) {
        return c % 3 == 0 ? QStringLiteral("Текст %1").arg(r) : QString::number(r * 16384 + c);
    });
    for (auto _ : state) {
        const xlsio::TSheetData s = xlsio::ReadFirstSheet(path);
        if (s.Rows != Rows || s.Cols != Cols) state.SkipWithError("sheet read wrong");
        benchmark::DoNotOptimize(s.RowCells.data());
    }
    state.counters["cells"] = benchmark::Counter(double(Rows) * Cols, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadLongSheet(benchmark::State& state)
{
    ReadSheet(state, 10000, 12);
}

void BM_ReadWideSheet(benchmark::State& state)
{
    ReadSheet(state, 100, 16384);
}

void BM_ReadWideRowFile(benchmark::State& state)
{
    for (auto _ : state) {
        const xlsio::TSheetData s = xlsio::ReadFirstSheet(QStringLiteral(VORNA_XLSX_WIDE_ROW));
        if (s.Cols != 16384) state.SkipWithError("wide row lost");
        benchmark::DoNotOptimize(s.RowCells.data());
    }
    state.counters["cells"] = benchmark::Counter(600 + 16384, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_ReadLongSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWideSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWideRowFile)->Unit(benchmark::kMillisecond);
