// One refresh of the three KV61-E5P status windows' memos: 15 inputs with the stage-blocking record, 8
// relays and 18 LEDs with their signal records and function decodes, every register read. Target: under
// 5 ms, the records loaded once beforehand.
#include "Measurement/uKV61_E5P_MeasIOForm.h"
#include "QueryList.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// In the records below, each leading > stands for one tab of depth, which keeps the nesting
// readable in source. Every > is replaced, so a record's text cannot contain one. The caller owns
// the list.
std::unique_ptr<TQueryList> List(const QString& Text)
{
    auto list = std::make_unique<TQueryList>();
    list->ImportFromStrWithTabs(QString(Text).replace(u'>', u'\t'), false);
    return list;
}

QString SignalRecord(const char* Key, int Tiles)
{
    // With KL and 8 this gives the source keys 1-8 and the mask KL!.
    QString text = QStringLiteral("%1\n>Common\n>>StrNo\n>>>Ru\n>>>>Нет назначений\n>Signal\n>>SrcKey\n>>>1-%2\n>>SrcMask\n"
                                  ">>>%1!\n>>DstName\n>>>%1!\n>>DstKey\n>>>0-0\n>>DstMask\n>>>#_Signal\n>>BackAnswer\n>>>1\n"
                                  ">>Decodes\n>>>Bits\n>>>>Values\n>>>>>0-7\n>>>>Ru\n")
                       .arg(QString::fromLatin1(Key))
                       .arg(Tiles);
    // One name for each value of the range 0-7 above; the two must be changed together.
    for (int f = 0; f < 8; ++f)
        text += QStringLiteral(">>>>>Функция %1\n").arg(f);
    text += QStringLiteral(">>>Lists\n>>>>Mode\n>>>>>Range\n>>>>>>8-9\n>>>>>Ru\n");
    // Bits 8-9 hold a number from 0 to 3, hence four modes.
    for (int v = 0; v < 4; ++v)
        text += QStringLiteral(">>>>>>%1\n>>>>>>>Режим %1\n").arg(v);
    return text;
}

void BM_KV61E5PAssignRefresh(benchmark::State& state)
{
    // The evaluators get plain pointers to these lists, which stay owned here and live until the
    // benchmark ends.
    const auto di = List(QStringLiteral(
        "DI\n>Common\n>>StrNo\n>>>Ru\n>>>>Нет назначений\n>Block\n>>SrcKey\n>>>1-15\n>>SrcMask\n>>>DI!\n>>DstName\n"
        ">>>MTZ!\n>>DstKey\n>>>1-3\n>>DstMask\n>>>#_1_BlockDI\n>>Offset\n>>>-1\n>>BackAnswer\n>>>1\n>>DefaultYes\n>>>Ru\n"
        ">>>>Блокировка #\n"));
    const auto kl = List(SignalRecord("KL", 8));
    const auto vd = List(SignalRecord("VD", 16));
    // Every register read: the blocking words with input 3, the signal words with functions 0, 1 and mode 1.
    const TKV61_RegTextFunc regs = [](const QString& Name, int Bit, bool, QString& Text, int& Value) {
        // 0x0004 has only bit 2 set, which is input 3 when inputs count from 1. 0x0103 sets bits 0
        // and 1 and puts 1 into bits 8-9.
        const int word = Name.endsWith(QLatin1String("BlockDI")) ? 0x0004 : 0x0103;
        // A negative Bit asks for the whole word: a signal word gives 259, while its bit 1 alone
        // gives 1.
        Value = Bit >= 0 ? (word >> Bit) & 1 : word;
        Text = QString::number(Value);
        return true;
    };
    TKV61_E5X_AssignEvaluator inputs(QStringLiteral("DI"), QStringLiteral("Ru"));
    TKV61_E5X_AssignEvaluator relays(QStringLiteral("KL"), QStringLiteral("Ru"));
    TKV61_E5X_AssignEvaluator leds(QStringLiteral("VD"), QStringLiteral("Ru"));
    // The callback captures nothing, so all three evaluators can share it.
    for (auto* e : {&inputs, &relays, &leds})
        e->RegText = regs;
    inputs.Load(di.get());
    relays.Load(kl.get());
    leds.Load(vd.get());
    for (auto _ : state) {
        // Adding up the sizes gives every result a use, so none of the 41 calls in a pass can be
        // optimized away.
        qsizetype size = 0;
        for (int t = 1; t <= 15; ++t)
            size += inputs.GroupBackAssignStrings(t).size();
        for (int t = 1; t <= 8; ++t)
            size += relays.GroupBackAssignStrings(t).size();
        for (int t = 1; t <= 18; ++t)
            size += leds.GroupBackAssignStrings(t).size();
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_KV61E5PAssignRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
