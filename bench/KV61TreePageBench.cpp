// A tree page as large as the biggest settings pages of the family: 40 pages, 20 of them channels of
// one protection stage sharing a template script, each page with a work combo its script reads.
#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "JvPageList.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uPropInfoCompiler.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kChannels = 20;
constexpr int kOwnPages = 20;

const QStringList Stage = {"Enabled = TCustomCombo(cbb_%1_Work).ItemIndex", "Enabled = Enabled > 0",
                           "Node.SelectedIndex = Enabled, Event", "Node.ImageIndex = Enabled, Update"};

std::unique_ptr<Tfrm61_TreePage> MakePage(TStringList& Scripts)
{
    auto page = std::make_unique<Tfrm61_TreePage>();
    page->sthCommon->AddStrings({"--Common--", "<Prepare>", "Ready = 1", "Fired = 0", "Shown = 0", "<Fire>",
                                 "Fired = Ready, Event", "<Update>", "Shown = Fired, Update"});
    Scripts.AddStrings({"--Pages--", "pgMTZ!", "--pgMTZ!--"});
    for (const QString& line : Stage)
        Scripts.Add(QString(line).replace(QStringLiteral("%1"), QStringLiteral("MTZ!")));
    TTreeNode* stage = page->pgTreeView->Items()->Add(nullptr, QStringLiteral("МТЗ"));
    TJvPageListTreeView::SetPageIndexOf(stage, 0);
    for (int i = 0; i < kChannels + kOwnPages; ++i) {
        const bool channel = i < kChannels;
        const QString key = channel ? QStringLiteral("MTZ%1").arg(i + 1) : QStringLiteral("P%1").arg(i);
        auto* p = new TJvStandardPage(page.get());
        p->SetName(QStringLiteral("pg") + key);
        p->SetPageList(page->pgPageList);
        p->SetTag(channel ? i + 1 : 0);
        auto* combo = new TComboBox(page.get());
        combo->SetName(QStringLiteral("cbb_%1_Work").arg(key));
        combo->SetParent(p);
        combo->Items()->SetText(QStringLiteral("Off\r\nOn"));
        combo->SetItemIndex(i % 2);
        TTreeNode* node = page->pgTreeView->Items()->AddChild(channel ? stage : nullptr, key);
        TJvPageListTreeView::SetPageIndexOf(node, i);
        if (channel) continue;
        Scripts.Add(QStringLiteral("--pg%1--").arg(key));
        for (const QString& line : Stage)
            Scripts.Add(QString(line).replace(QStringLiteral("%1"), key));
    }
    return page;
}

void BM_FillCompilersAndLoadScripts(benchmark::State& state)
{
    TStringList scripts;
    auto page = MakePage(scripts);
    for (auto _ : state) {
        page->FillCompilers();
        page->LoadScripts(&scripts);
    }
    if (!page->EnableStyles) state.SkipWithError("the scripts did not compile");
}
BENCHMARK(BM_FillCompilersAndLoadScripts)->Unit(benchmark::kMillisecond);

void BM_ExecuteScriptsForAllPages(benchmark::State& state)
{
    TStringList scripts;
    auto page = MakePage(scripts);
    page->FillCompilers();
    page->LoadScripts(&scripts);
    TPropInfoCompiler* first = page->CompilerOf(QStringLiteral("pgMTZ1"));
    const int lines = first->SrcLines()->Count();
    for (auto _ : state)
        page->ExecuteScriptsForAllPages();
    // Running never compiles again.
    if (first->SrcLines()->Count() != lines) state.SkipWithError("a run recompiled a page");
    if (!page->EnableStyles) state.SkipWithError("no page produced a style");
}
BENCHMARK(BM_ExecuteScriptsForAllPages)->Unit(benchmark::kMicrosecond);

} // namespace
