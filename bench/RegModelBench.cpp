// Targets: decoding averages under 2 us per register over a mix of list, 16-bit bit-name, 2+1-byte
// number and 12-byte structure registers; a name lookup grows logarithmically (10x the registers at
// most 2x per lookup).
#include <TMBRegs.h>
#include <TMBTypeInfo.h>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

TBytes Bytes(std::initializer_list<int> values)
{
    TBytes r;
    for (int v : values)
        r.append(char(v));
    return r;
}

void FillTypes(TMBTypeInfo& ti)
{
    TMBRegTypeList* list = ti.TypeLists()->Add();
    list->SetName("Mode");
    for (int k = 0; k < 8; ++k)
        list->SetValue(k, QStringLiteral("Mode %1").arg(k));
    TMBRegTypeBin* bin = ti.TypeBins()->Add();
    bin->SetName("Inputs");
    for (int bit = 0; bit < 16; ++bit) {
        bin->SetValue(bit, false, QStringLiteral("off"));
        bin->SetValue(bit, true, QStringLiteral("on"));
    }
    TMBRegTypeNumber* number = ti.TypeNumbers()->Add();
    number->SetName("Current");
    number->IntPart = 2;
    number->RealPart = 1;
    number->Multiplier = 1;
    number->MaxValue = 60000;
    number->SetStep(0.01);
    const struct
    {
        const char* name;
        int offset;
        int size;
        TRegType type;
        const char* typeName;
    } items[] = {{"Mode", 0, 2, rtList, "Mode"},
                 {"I1", 2, 3, rtNum, "Current"},
                 {"I2", 5, 3, rtNum, "Current"},
                 {"Inputs", 8, 2, rtBin, "Inputs"},
                 {"Mode2", 10, 2, rtList, "Mode"}};
    for (const auto& it : items) {
        TMBRegTypeStructure* item = ti.TypeStructurs()->Add();
        item->SetName(it.name);
        item->StructurName = "Stage";
        item->Offset = std::int16_t(it.offset);
        item->Size = std::uint16_t(it.size);
        item->SetRegType(it.type);
        item->RegTypeName = it.typeName;
    }
}

// kind -1 mixes all four kinds in turn.
void AddRegs(TMBRegs& regs, int count, int kind = -1)
{
    const struct
    {
        TRegType type;
        const char* typeName;
        TBytes data;
    } kinds[] = {{rtList, "Mode", Bytes({0x00, 0x03})},
                 {rtBin, "Inputs", Bytes({0xA5, 0x5A})},
                 {rtNum, "Current", Bytes({0x01, 0xF4, 0x40})},
                 {rtStructur, "Stage", Bytes({0, 1, 0, 2, 0x80, 0, 3, 0x40, 0xA5, 0x5A, 0, 2})}};
    for (int i = 0; i < count; ++i) {
        const auto& k = kinds[kind < 0 ? i % 4 : kind];
        TMBReg* reg = regs.Add();
        reg->SetName(QStringLiteral("Reg_%1").arg((i * 7919) % count, 6, 10, QChar(u'0')));
        reg->SetRegType(k.type);
        reg->SetRegTypeName(QString::fromLatin1(k.typeName));
        reg->SetDataAr(k.data);
    }
}

// A structure register is shown item by item, the way the structure grids and memos read it.
// Argument: -1 the mix, 0 list, 1 bit names, 2 number, 3 structure.
void BM_DecodeRegisters(benchmark::State& state)
{
    TMBTypeInfo ti;
    FillTypes(ti);
    TMBRegs regs;
    regs.SetMBTypeInfo(&ti);
    AddRegs(regs, 10000, int(state.range(0)));
    QStringList values;
    for (auto _ : state)
        for (const auto& reg : regs) {
            if (reg->RegType() == rtStructur)
                ti.TypeStructurs()->ValuesByStructurName(reg->RegTypeName(), reg->DataAr(), &ti, nullptr,
                                                         values);
            else
                benchmark::DoNotOptimize(reg->DataToValue());
        }
    state.SetItemsProcessed(state.iterations() * regs.Count());
}
BENCHMARK(BM_DecodeRegisters)->DenseRange(-1, 3)->Unit(benchmark::kMillisecond);

void BM_LookupByName(benchmark::State& state)
{
    const int count = int(state.range(0));
    TMBRegs regs;
    AddRegs(regs, count);
    QStringList names;
    for (int i = 0; i < 10000; ++i)
        names << QStringLiteral("reg_%1").arg((i * 31) % count, 6, 10, QChar(u'0'));
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(regs.GetItemByName(name));
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_LookupByName)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
