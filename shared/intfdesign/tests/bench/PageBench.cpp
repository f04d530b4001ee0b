// Opening a large settings page: the registration pass and the load of every control, and one stage
// change that notifies the combo box's clients.

#include "../PageStandIn.h"
#include "uRegCombo.h"
#include "uRegLabel.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// One page with its manager and data buffer. Combo i is bound to byte i and has three labels that
// name it as their data sender, so N combos make 4N controls. The manager is given a raw pointer
// into buf, which must therefore not be resized after construction.
struct TBenchPage
{
    explicit TBenchPage(int combos) : buf(std::size_t(combos), 0)
    {
        mgr.AddSource("Buf", buf.data(), int(buf.size()));
        for (int i = 0; i < combos; ++i) {
            auto* c = new TRegCombo(&page);
            c->SetParent(&page);
            c->SetTemplate("Buf\\V");
            c->SetDataOffset(i);
            c->SetDataSize(1);
            for (int v = 0; v < 4; ++v)
                c->Items()->AddIntObject(QString::number(v), v);
            c->SetItemIndex(0);
            all.append(c);
            for (int k = 0; k < 3; ++k) {
                auto* l = new TRegLabel(&page);
                l->SetParent(&page);
                l->SetDataSenderID(c->LinkID());
                for (int v = 0; v < 4; ++v)
                    l->Items()->Add(QString::number(v));
                all.append(l);
            }
            combosList.append(c);
        }
    }
    TStandInPage page;
    TStandInManager mgr;
    std::vector<std::uint8_t> buf;
    QList<QObject*> all;
    QList<TRegCombo*> combosList;
};

void BM_RegisterAndLoad(benchmark::State& state)
{
    for (auto _ : state) {
        // Building and destroying the page stay outside the clock. Each iteration needs a new
        // page, because registering controls a second time would not measure a first opening.
        state.PauseTiming();
        auto p = std::make_unique<TBenchPage>(int(state.range(0)));
        state.ResumeTiming();
        CollectOwnerRegControls(&p->page, false);
        p->mgr.RegisterAll(p->all);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    // Complexity is fitted against the number of controls, not combos: an argument of 25 stands
    // for 100 controls.
    state.SetComplexityN(state.range(0) * 4);
}
BENCHMARK(BM_RegisterAndLoad)->Arg(25)->Arg(50)->Arg(100)->Complexity(benchmark::oN);

void BM_ComboChange(benchmark::State& state)
{
    TBenchPage p(100);
    CollectOwnerRegControls(&p.page, false);
    p.mgr.RegisterAll(p.all);
    int index = 0;
    for (auto _ : state) {
        // The index moves on every iteration, as QComboBox sends no change signal when the current
        // index is set again.
        index = (index + 1) % 4;
        p.combosList[50]->ComboBox()->setCurrentIndex(index);
    }
}
BENCHMARK(BM_ComboChange);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the variable must be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
