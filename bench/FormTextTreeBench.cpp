// Form text as a tree and back, and the language items of a page.
// Targets: ParseDFMList plus ExportAsDFMList of a 2 000-line page under 60 ms and of a 4 000-line page
// within 2.2 times that; CollectLangItems of the 2 000-line page under 60 ms.
#include "QueryList.h"
#include "TStrings.h"
#include "uDFMTreeBuilder.h"

#include <benchmark/benchmark.h>

namespace FormTextTreeBench_impl {

// A panel of check boxes and combo boxes, about Lines lines long.
void MakePage(TStringList& Page, int Lines)
{
    Page.Clear();
    Page.Add(QStringLiteral("object pnlBench: TRegPanel"));
    for (int c = 0; Page.Count() < Lines - 12; ++c) {
        Page.Add(QStringLiteral("  object chk%1: TRegCheck").arg(c));
        Page.Add(QStringLiteral("    Top = %1").arg(c * 24));
        Page.Add(QStringLiteral("    Caption = #1042#1082#1083#1102#1095#1077#1085#1086 %1").arg(c));
        Page.Add(QStringLiteral("    LinkID = '$1A2B%1'").arg(c, 4, 16, QChar(u'0')));
        Page.Add(QStringLiteral("  end"));
        Page.Add(QStringLiteral("  object cb%1: TRegCombo").arg(c));
        Page.Add(QStringLiteral("    Top = %1").arg(c * 24 + 12));
        Page.Add(QStringLiteral("    Items.Strings = ("));
        Page.Add(QStringLiteral("      #1040#1074#1090#1086"));
        Page.Add(QStringLiteral("      'Manual')"));
        Page.Add(QStringLiteral("  end"));
    }
    Page.Add(QStringLiteral("end"));
}

void BM_ParseAndExport(benchmark::State& State)
{
    TStringList page, out;
    MakePage(page, int(State.range(0)));
    for (auto _ : State) {
        TQueryList tree;
        IntfDesign::ParseDFMList(&page, &tree, nullptr);
        IntfDesign::ExportAsDFMList(&tree, &out, 0);
        benchmark::DoNotOptimize(out.Count());
    }
}

void BM_CollectLangItems(benchmark::State& State)
{
    TStringList page, items, keys;
    MakePage(page, 2000);
    for (auto _ : State) {
        keys.Clear();
        IntfDesign::CollectLangItems(&page, &items, &keys);
        benchmark::DoNotOptimize(items.Count());
    }
}

} // namespace FormTextTreeBench_impl

BENCHMARK(FormTextTreeBench_impl::BM_ParseAndExport)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(FormTextTreeBench_impl::BM_CollectLangItems)->Unit(benchmark::kMillisecond);
