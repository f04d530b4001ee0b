// Sorting list items with the quicksort of the string utilities, and renaming captions with search/replace
// tasks imported from query-list text.
// Targets: 100 000 items take at most about 15x the time of 10 000 (n log n); each task expression is
// compiled once per import and never per caption (the compile counter must not move while applying).
#include "QueryList.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uRegExpUtils.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

void FillRandom(TStringList& list, int count)
{
    QRandomGenerator gen(12345);
    list.Clear();
    for (int i = 0; i < count; ++i)
        list.Add(QStringLiteral("Item%1").arg(gen.bounded(1000000), 7, 10, QChar(u'0')));
}

void BM_QuickSortList(benchmark::State& state)
{
    const int count = int(state.range(0));
    TStringList list;
    // Ordinal comparison: the benchmark measures the sort, not the collator.
    const TRefListCompareFunc cmp = [](TStrings* l, int a, int b) { return l->Get(a).compare(l->Get(b)); };
    for (auto _ : state) {
        state.PauseTiming();
        FillRandom(list, count);
        state.ResumeTiming();
        TStringUtils::QuickSortList(&list, 0, list.Count() - 1, cmp);
    }
    for (int i = 1; i < list.Count(); ++i)
        if (list[i - 1] > list[i]) {
            state.SkipWithError("not sorted");
            break;
        }
    state.SetComplexityN(count);
}

QString TaskText(int tasks)
{
    QString text = QStringLiteral("Captions\n");
    for (int i = 0; i < tasks; ++i) {
        text += QStringLiteral("\tTask%1\n").arg(i);
        if (i % 2 == 0)
            text += QStringLiteral("\t\tSubText = Ток%1\n\t\tReplace = Current%1\n").arg(i);
        else
            text += QStringLiteral("\t\tSubText = Фаза\\s*(\\d+)_%1\n\t\tReplace = Phase $1/%1\n").arg(i);
    }
    return text;
}

void BM_ReplaceCaptions(benchmark::State& state)
{
    TQueryList source;
    source.ImportFromStrWithTabs(TaskText(20), true);
    TRegExTaskArray tasks;
    ImportRegExpArray(&source, tasks, QStringLiteral("Captions"));
    if (tasks.size() != 20) state.SkipWithError("tasks not imported");
    TStringList captions;
    for (int i = 0; i < 5000; ++i)
        captions.Add(i % 3 == 0 ? QStringLiteral("Ток%1 А").arg(i % 20)
                                : QStringLiteral("Фаза %1_%2").arg(i).arg(2 * (i % 10) + 1));

    const int compiledBefore = RegExCompileCount();
    for (auto _ : state) {
        TStringList work;
        work.Assign(captions);
        ReplaceStringsWithTaskArray(&work, tasks);
        benchmark::DoNotOptimize(work.Count());
    }
    if (RegExCompileCount() != compiledBefore)
        state.SkipWithError("an expression was compiled while applying the tasks");
    state.counters["compiled"] = double(RegExCompileCount() - compiledBefore);
}

} // namespace

BENCHMARK(BM_QuickSortList)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_ReplaceCaptions)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
