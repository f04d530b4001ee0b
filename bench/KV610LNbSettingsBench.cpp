// The KV610-LNb settings window over the shipped model database: its function channels created with their
// data modules for sixteen groups, then the OZ function's first activation, which fills its 128 modules
// (29 masks each) from the database. Target: under 300 ms (Release, one core).
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"

#include <QObject>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_KV610LNbSettingsCreateAndActivateOZ(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=" LNB_MODEL_DB));
    con.Open();
    TMBClient client;
    TMBTypeInfo types;
    const TKV610PatternModel& model = KV610Pattern::ModelLNb();
    const int groups = model.SettingsGroupCount;
    for (auto _ : state) {
        QObject owner;
        std::vector<TfrmSettingsChanel*> chanels;
        for (const TKV610SettingsFunc& f : model.SettingsFuncs) {
            TfrmSettingsChanel* c = f.CreateChanel(&owner, f.Masks);
            c->Init(&client, &types, &con, groups, f.Stages, QStringLiteral("!"), nullptr);
            chanels.push_back(c);
        }
        chanels.front()->FirstActive();
        benchmark::DoNotOptimize(chanels.front()->DMOf(groups - 1, 7));
        state.PauseTiming();
        chanels.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KV610LNbSettingsCreateAndActivateOZ)->Unit(benchmark::kMillisecond);

} // namespace
