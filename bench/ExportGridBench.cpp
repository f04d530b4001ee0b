// A device log of 10 000 rows and 12 columns in the export grid: written to .xlsx and read back into
// the grid. Targets on the CI machine: export under 2 s, import under 3 s; the writer streams rows in
// constant memory, so memory is bounded by the grid itself.
#include "ufrmExcelExportBase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int cRows = 10000;
constexpr int cCols = 12;

void FillLog(TfrmExcelExportBase& f)
{
    f.SetColsAndRows(cCols + 1, cRows + 1);
    for (int r = 0; r < cRows; ++r) {
        QStringList items{QString::number(r + 1),
                          QStringLiteral("01.03.2026 08:%1:%2").arg(r / 60 % 60).arg(r % 60)};
        for (int c = 2; c < cCols; ++c)
            items << (c % 3 == 0 ? QStringLiteral("Срабатывание ступени %1").arg(c)
                                 : QString::number(r * c % 977));
        f.ImportStrItemsEx(QPoint(1, r + 1), items);
    }
}

void BM_ExportLog(benchmark::State& state)
{
    QTemporaryDir dir;
    TfrmExcelExportBase f;
    FillLog(f);
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.XLSExport(path, false, QStringLiteral("Log")));
}

void BM_ImportLog(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    {
        TfrmExcelExportBase f;
        FillLog(f);
        f.XLSExport(path, false, QStringLiteral("Log"));
    }
    for (auto _ : state) {
        TfrmExcelExportBase in;
        benchmark::DoNotOptimize(in.XLSImport(path, false));
        state.PauseTiming();
        if (in.sgData->RowCount() != cRows + 1) state.SkipWithError("rows lost on import");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ExportLog)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportLog)->Unit(benchmark::kMillisecond)->Iterations(3);
