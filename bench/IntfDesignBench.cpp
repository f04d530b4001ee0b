#include "uDataProcs.h"
#include "uRegCommon.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct TPageField
{
    TInfoRec Info;
    TTemplateRec Template;
    TMemRec Mem;
    QString Text;
};

// A page of mixed fields (bits, 2-byte integers, 1 + 1 fixed point, 8-byte text) in blocks of 16 bytes,
// each block addressed through a two-token template.
std::vector<TPageField> MakePage(int count, int& bufferSize)
{
    std::vector<TPageField> fields(count);
    for (int i = 0; i < count; ++i) {
        TPageField& f = fields[i];
        const int block = i / 4;
        f.Template = {QStringLiteral("Grp%\\Stg%\\Val"), QStringLiteral("Grp=1024|Stg=16"),
                      QStringLiteral("%1|%2").arg(block / 64).arg(block % 64)};
        f.Info.fi.MaxValue = 1000;
        switch (i % 4) {
        case 0:
            f.Info.Offset = 0;
            f.Info.DataSize = 1;
            f.Info.DataType = dtBit;
            f.Info.BitIndex = 3;
            break;
        case 1:
            f.Info.Offset = 2;
            f.Info.DataSize = 2;
            f.Info.DataType = dtInteger;
            break;
        case 2:
            f.Info.Offset = 4;
            f.Info.DataSize = 2;
            f.Info.DataType = dtFloat;
            f.Info.fi.FracSize = 1;
            break;
        default:
            f.Info.Offset = 6;
            f.Info.DataSize = 8;
            f.Info.DataType = dtText;
            f.Mem.Str = &f.Text;
            break;
        }
    }
    bufferSize = ((count / 4) / 64 + 1) * 1024;
    return fields;
}

void BM_ResolveBindDecode(benchmark::State& state)
{
    int size = 0;
    std::vector<TPageField> fields = MakePage(int(state.range(0)), size);
    std::vector<std::uint8_t> buffer(size, 0x31);
    for (auto _ : state) {
        for (TPageField& f : fields) {
            f.Info.ResetOffset();
            CalcRealOffsetForInfoRec(f.Info, f.Template);
            SetPtrForMem(buffer, f.Info, f.Info.DataType != dtText, f.Mem);
            TDataRec data;
            MemToDataVar(f.Mem, f.Info, data);
            benchmark::DoNotOptimize(data);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResolveBindDecode)->Arg(500)->Arg(2000)->Arg(8000);

} // namespace

BENCHMARK_MAIN();
