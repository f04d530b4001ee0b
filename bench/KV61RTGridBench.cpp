// Targets: loading a 40 x 100 register set into a grid page under 100 ms, one full refresh of its
// cells under 20 ms.
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Lib/RegInfo.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace KV61RT {
namespace {

constexpr int cGridGroups = 40;
constexpr int cGridRows = 100;

// 40 groups of 100 two-byte settings in one cluster.
struct GridBenchLayout
{
    TRegTypeNumber number{QStringLiteral("tnSet")};
    std::unique_ptr<TClusterLib> lib = std::make_unique<TClusterLib>();
    std::unique_ptr<TStructur> structur = std::make_unique<TStructur>();
    TCluster* cluster = nullptr;

    GridBenchLayout()
    {
        number.Init(0, 1000, 1, 1, 0.5, 1, 0, QString());
        for (int g = 1; g <= cGridGroups; ++g) {
            const QString dir = QStringLiteral("Set_GRP%1").arg(g, 2, 10, QLatin1Char('0'));
            TDataCaption caption;
            caption.Init(QStringLiteral("Группа %d"), QString(), QString(), g);
            structur->AddDirCaption(dir, caption);
            for (int r = 1; r <= cGridRows; ++r) {
                auto* info = new TRegInfo(dir + QStringLiteral("_R%1").arg(r),
                                          quint32(((g - 1) * cGridRows + r - 1) * 2), 2, -1);
                info->fRegType = &number;
                info->fCaption.Init(QStringLiteral("Уставка %1").arg(r), QString());
                structur->AddRegInfo(info);
            }
        }
        cluster = new TCluster;
        cluster->SetName(QStringLiteral("MapSetingsB_UST"));
        cluster->SetStructur(structur.get());
        cluster->CreateData(cGridGroups * cGridRows * 2);
        cluster->CreateRegWithDataByStructur();
        lib->AddItem(cluster);
    }
    ~GridBenchLayout() { lib.reset(); }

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
