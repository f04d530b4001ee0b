// A structure grid filled with N records of 12 columns (six numbers and a six-bit field) and exported to
// CSV. Targets: 10x the records takes at most 12x the time (a column only grows to fit the new cell, no
// re-measuring of every row), and 10 000 records with the export in under 1 s.
// Run with --benchmark_counters_tabular=true.
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TMBTypeInfo.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BuildTypes(TMBTypeInfo& Types)
{
    TMBRegTypeNumber* n = Types.TypeNumbers()->Add();
    n->SetName("N");
    n->MaxValue = 65535;
    n->Multiplier = 1;
    n->IntPart = 2;
    n->SetStep(1);
    TMBRegTypeBin* b = Types.TypeBins()->Add();
    b->SetName("F");
    for (int bit = 0; bit < 6; ++bit) {
        b->SetBitName(bit, QStringLiteral("Flag %1").arg(bit));
        b->SetValue(bit, false, "no");
        b->SetValue(bit, true, "yes");
    }
    for (int i = 0; i < 7; ++i) {
        TMBRegTypeStructure* s = Types.TypeStructurs()->Add();
        const bool bits = i == 6;
        s->SetName(QStringLiteral("I%1").arg(i));
        s->SetRegType(bits ? rtBin : rtNum);
        s->StructurName = "LOG";
        s->RegTypeName = bits ? "F" : "N";
        s->Offset = std::int16_t(2 * i);
        s->Size = 2;
        s->Caption = QStringLiteral("Item %1").arg(i);
    }
}

void BM_AddAndExport(benchmark::State& state)
{
    TMBTypeInfo types;
    BuildTypes(types);
    QTemporaryDir dir;
    const int records = int(state.range(0));
    for (auto _ : state) {
        TKVGrid grid;
        grid.SetFixedCols(0);
        grid.SetTypyInfo(&types);
        grid.SetTypyInfoName("LOG");
        grid.GetTypeInfo();
        TBytes record(14, '\0');
        for (int r = 0; r < records; ++r) {
            record[1] = char(r);
            record[3] = char(r >> 8);
            record[13] = char(r & 0x3F);
            grid.AddData(record);
        }
        grid.SaveToCSVVisibleCol(dir.filePath("log.csv"), ';', '"', TEncoding::UTF8());
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.SetComplexityN(records);
    state.counters["records"] = records;
}

} // namespace

BENCHMARK(BM_AddAndExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
