// ExecuteServerChain of one server with 3 dependent clients, on pages of 50 and 500 equation clients
// (the others depend on other servers): the run must not grow with the page. CalcOffsetsByIndexes of
// counts 17,17,17 against 16,16,16: the cost follows the number of combinations, not 2^(bit widths).
#include "Controls.h"
#include "TStrings.h"
#include "uMem32TextBits.h"
#include "uPropExprList.h"

#include <QHash>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class TBenchClient : public TWinControl
{
public:
    explicit TBenchClient(QObject* owner) : TWinControl(owner) {}
};

void ServerChain(benchmark::State& state)
{
    const int clients = int(state.range(0));
    TWinControl owner;
    QHash<int, QObject*> comps;
    // Servers are plain controls (their Tag is read); clients get Visible computed.
    const int servers = clients / 3 + 1;
    for (int s = 0; s < servers; ++s) {
        auto* c = new TBenchClient(&owner);
        comps.insert(0x10000000 + s, c);
    }
    QStringList lines{"MapSetingsB_UST"};
    for (int c = 0; c < clients; ++c) {
        auto* client = new TBenchClient(&owner);
        comps.insert(0x20000000 + c, client);
        lines << QStringLiteral("\t$%1").arg(0x20000000 + c, 8, 16, QLatin1Char('0')) << "\t\tVisible"
              << QStringLiteral("\t\t\t$%1.Tag = 2").arg(0x10000000 + c / 3, 8, 16, QLatin1Char('0'));
    }
    TStringList list;
    for (const QString& l : lines)
        list.Add(l);
    TPropExprList eqns;
    eqns.ImportCompCode(&list, [&](int hash) { return comps.value(hash, nullptr); });
    for (auto _ : state)
        eqns.ExecuteServerChain(0);
    state.counters["clients"] = clients;
}
BENCHMARK(ServerChain)->Arg(50)->Arg(500);

void OffsetsByIndexes(benchmark::State& state)
{
    const int count = int(state.range(0));
    const TIntegerDynArray sizes{1000, 50, 2};
    const TIntegerDynArray counts{count, count, count};
    TIntegerDynArray offsets;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcOffsetsByIndexes(offsets, sizes, counts));
        benchmark::DoNotOptimize(offsets.size());
    }
    state.counters["offsets"] = double(offsets.size());
}
BENCHMARK(OffsetsByIndexes)->Arg(16)->Arg(17);

} // namespace
