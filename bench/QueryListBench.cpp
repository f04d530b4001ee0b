// Targets: reading and writing grow linearly with the lines (10x the lines at most ~12x the time);
// a sorted lookup grows logarithmically (10x the keys under 2x per lookup). Sizes stop at 20 000 lines:
// far beyond that, first touches of fresh heap pages dominate on virtual machines, not the list.
#include <QueryList.h>
#include <SysUtils.h>

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// A three-level text: groups of 10 keys with 9 values each (lines = 100 per group).
QString TabText(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        const int level = i % 100 == 0 ? 0 : (i % 10 == 0 ? 1 : 2);
        text += QString(level, u'\t') + QStringLiteral("Key%1").arg(i) + QStringLiteral("\r\n");
    }
    return text;
}

// Keys in a scrambled order, so a sorted list inserts everywhere.
QStringList Keys(int count)
{
    QStringList keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i)
        keys << QStringLiteral("Reg_%1").arg((i * 7919) % count, 6, 10, QChar(u'0'));
    return keys;
}

void Setup()
{
    SetCollationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void BM_ReadTabText(benchmark::State& state)
{
    Setup();
    const QString text = TabText(int(state.range(0)));
    TQueryList list;
    for (auto _ : state)
        list.ImportFromStrWithTabs(text, false); // frees the previous tree first, as a re-read does
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteTabText(benchmark::State& state)
{
    Setup();
    TQueryList list;
    list.ImportFromStrWithTabs(TabText(int(state.range(0))), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.GetTextWithTabs());
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename List> void Lookup(benchmark::State& state)
{
    Setup();
    const QStringList keys = Keys(int(state.range(0)));
    List list;
    for (const QString& key : keys)
        list.SetValueByKey(key, QStringLiteral("1"));
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.FindItemStrings(keys[next], false, qlNewQueryList));
        next = (next + 7) % keys.size();
    }
    state.SetComplexityN(state.range(0));
}

void BM_SortedLookup(benchmark::State& state)
{
    Lookup<TQuerySortedList>(state);
}

void BM_UnsortedLookup(benchmark::State& state)
{
    Lookup<TQueryList>(state);
}

} // namespace

BENCHMARK(BM_ReadTabText)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTabText)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedLookup)->Arg(1000)->Arg(10000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_UnsortedLookup)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
