// Targets: loading a 40 x 100 register set into a grid page under 100 ms, one full refresh of its
// cells under 20 ms.
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Lib/RegInfo.h"

#include "KV61RTSettingsLayout.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace KV61RT {
namespace {

constexpr int cGridGroups = 40;
constexpr int cGridRows = 100;

// 40 groups of 100 two-byte settings in one cluster.
struct GridBenchLayout : TSettingsBenchLayout
{
    GridBenchLayout() : TSettingsBenchLayout(cGridGroups, cGridRows) {}

    TDirMaskRegWithData* NewSet(QObject* Owner) const
    {
        auto* set = new TDirMaskRegWithData(Owner);
        set->DirMask.Mask = QStringLiteral("MapSetingsB_UST\\Set_GRP??");
        set->DirMask.AddReplaceInfoItem(QStringLiteral("??"), 1, cGridGroups, 2);
        set->LoadItems(lib.get(), 0);
        return set;
    }
};

void BM_GridPageLoad40x100(benchmark::State& state)
{
    GridBenchLayout layout;
    TfrmPage_Grid page;
    page.SetClusterName(QStringLiteral("MapSetingsB_UST"));
    TDirMaskRegWithData* set = layout.NewSet(&page);
    for (auto _ : state) {
        page.LoadDirMaskRegWithData(set);
        if (page.grd()->ColCount() != cGridGroups + 1 || page.grd()->RowCount() != cGridRows + 1)
            state.SkipWithError("page has the wrong size");
    }
}
BENCHMARK(BM_GridPageLoad40x100)->Unit(benchmark::kMillisecond);

void BM_GridPageRefresh40x100(benchmark::State& state)
{
    GridBenchLayout layout;
    TfrmPage_Grid page;
    page.SetClusterName(QStringLiteral("MapSetingsB_UST"));
    page.LoadDirMaskRegWithData(layout.NewSet(&page));
    for (auto _ : state)
        page.UpdateAllCellValues({ucvBoolean, ucvNotBoolean});
}
BENCHMARK(BM_GridPageRefresh40x100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace KV61RT
