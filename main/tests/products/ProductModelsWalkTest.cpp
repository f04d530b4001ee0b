// End to end over the product model databases (not the test fixtures): each of the ten models opens from the
// emulated-device list, every tab of its window shows content, every node of its settings, configuration,
// information and measurement trees shows a grid with values, and every log lists its records. One
// screenshot per model and tab is left in the test artefacts.

#include "ProductModelsFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "StdCtrls.h"
#include "TreeView.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace ProductModelsWalk_impl {

struct TModelCase
{
    const char* Name;
    bool KV61G;
};

const TModelCase cModels[] = {
    {"KV61G-JR6", true},      {"KV61RT-JR6-N4", false}, {"KV61RT-RK6-N4", false}, {"KV61RT-E6-N4", false},
    {"KV61G-RK6", true},      {"KV61G-RK6-TZO", true},  {"KV61RT-U6-N5", false},  {"KV61RT-Y6-N4", false},
    {"KV61RT-U6-N4", false},  {"KV61G-Y6", true},
};

// The tabs of the window's top page control, in their order.
QList<TTabSheet*> TopTabs(QWidget* Window)
{
    QList<TTabSheet*> tabs;
    for (TTabSheet* t : Window->findChildren<TTabSheet*>()) {
        if (!t->PageControl()) continue;
        bool nested = false;
        for (QWidget* p = t->parentWidget(); p && p != Window; p = p->parentWidget())
            if (qobject_cast<TTabSheet*>(p)) nested = true;
        if (!nested) tabs << t;
    }
    std::sort(tabs.begin(), tabs.end(), [](TTabSheet* a, TTabSheet* b) { return a->TabIndex() < b->TabIndex(); });
    return tabs;
}

void ShowTab(TTabSheet* Tab)
{
    Tab->PageControl()->TabBar()->setCurrentIndex(Tab->TabIndex());
    scantest::Settle(50);
}

// A page shows content when something below it is visible besides empty panels.
bool ShowsContent(QWidget* Tab)
{
    for (QWidget* w : Tab->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<TStringGrid*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                               qobject_cast<TTreeView*>(w) || qobject_cast<TButton*>(w)))
            return true;
    return false;
}

bool IsLogPage(QWidget* W)
{
    return W->findChild<TButton*>(QStringLiteral("btnReadRecords"), Qt::FindDirectChildrenOnly) ||
           QByteArray(W->metaObject()->className()).contains("_Log");
}

// A grid holds values: more than its title row and at least one non-empty value cell.
bool GridHasValues(TStringGrid* G)
{
    if (!G || G->RowCount() < 2 || G->ColCount() < 2) return false;
    for (int r = 1; r < G->RowCount(); ++r)
        for (int c = 1; c < G->ColCount(); ++c)
            if (!G->DisplayText(c, r).trimmed().isEmpty()) return true;
    return false;
}

// Every node of every settings-like tree on the tab shows its grid with values, once selected; the number
// of nodes visited.
int WalkTrees(QWidget* Tab, const QString& Where)
{
    int visited = 0;
    for (KV61RT::TfrmTreeBig* tree : Tab->findChildren<KV61RT::TfrmTreeBig*>()) {
        bool inLog = false;
        for (QWidget* p = tree->parentWidget(); p && p != Tab; p = p->parentWidget())
            if (IsLogPage(p)) inLog = true;
        if (inLog) continue;
        std::vector<std::pair<TTreeNode*, QPointer<KV61RT::TfrmPage_Grid>>> pages;
        tree->EnumPageListItems([&](TTreeNode* Node, KV61RT::TfrmPage_Grid* Grid) { pages.emplace_back(Node, Grid); });
        for (auto& [node, grid] : pages) {
            if (!node) continue;
            node->SetSelected(true);
            scantest::Settle(5);
            EXPECT_TRUE(grid && GridHasValues(grid->grd()))
                << qPrintable(Where) << " node " << qPrintable(node->Text()) << " grid "
                << (grid && grid->grd() ? qPrintable(QStringLiteral("%1x%2").arg(grid->grd()->ColCount()).arg(grid->grd()->RowCount()))
                                        : "none");
            ++visited;
        }
    }
    return visited;
}

// Reads every log page on the tab; the rows each listed.
QStringList ReadLogs(QWidget* Tab)
{
    QStringList counts;
    for (TButton* read : Tab->findChildren<TButton*>(QStringLiteral("btnReadRecords"))) {
        QWidget* page = read->parentWidget();
        while (page && !page->findChild<QTableWidget*>()) page = page->parentWidget();
        if (!page) continue;
        auto* list = page->findChild<QTableWidget*>();
        read->Click();
        scantest::WaitFor(5000, [&] { return list->rowCount() > 0; });
        counts << QString::number(list->rowCount());
    }
    return counts;
}

} // namespace ProductModelsWalk_impl

using scantest::ProductModelsEmulation;

TEST_F(ProductModelsEmulation, EveryModelShowsEveryPageOfItsProductDatabase)
{
    using namespace ProductModelsWalk_impl;
    for (const TModelCase& model : cModels) {
        const QString name = QString::fromLatin1(model.Name);
        SCOPED_TRACE(model.Name);
        QPointer<QWidget> window = OpenEmulated(name);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство %1 - (Эмуляция)").arg(name));
        window->resize(1100, 700);
        const QList<TTabSheet*> tabs = TopTabs(window);
        EXPECT_GE(tabs.size(), 6);
        int nodes = 0;
        for (TTabSheet* tab : tabs) {
            const QString where = name + u'/' + tab->objectName();
            ShowTab(tab);
            EXPECT_TRUE(ShowsContent(tab)) << qPrintable(where) << " is empty";
            for (const QString& rows : ReadLogs(tab))
                EXPECT_NE(rows, u"0") << qPrintable(where) << " lists no record";
            nodes += WalkTrees(tab, where);
            KeepGrab(window, QStringLiteral("walk-%1-%2.png").arg(name.toLower(), tab->objectName()));
        }
        EXPECT_GE(nodes, 15);
        for (const TMessageBoxRequest& box : Boxes())
            ADD_FAILURE() << model.Name << ": " << qPrintable(box.Text);
        fBoxes->Service().Requests.clear();
        CloseWindow(window);
    }
}
