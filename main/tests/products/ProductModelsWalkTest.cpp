// End to end over the product model databases (not the test fixtures): each of the ten models opens from the
// emulated-device list, every tab of its window shows content, every node of its settings, configuration,
// information and measurement trees shows a grid with values, and every log lists its records. One
// screenshot per model and tab is left in the test artefacts.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "TreeView.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTableWidget>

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
        if (w->isVisible() && (qobject_cast<TStringGrid*>(w) || qobject_cast<QTableWidget*>(w) ||
                               qobject_cast<TTreeView*>(w) || qobject_cast<TButton*>(w)))
            return true;
    return false;
}

bool IsLogPage(QWidget* W)
{
    return W->findChild<TButton*>(QStringLiteral("btnReadRecords"), Qt::FindDirectChildrenOnly) ||
           QByteArray(W->metaObject()->className()).contains("_Log");
}

// The visible grid that holds values: more than its title row and at least one non-empty value cell.
bool VisibleGridHasValues(QWidget* Tab, QString& Seen)
{
    for (TStringGrid* g : Tab->findChildren<TStringGrid*>()) {
        if (!g->isVisible()) continue;
        Seen = QStringLiteral("%1x%2").arg(g->ColCount()).arg(g->RowCount());
        if (g->RowCount() < 2 || g->ColCount() < 2) continue;
        for (int r = 1; r < g->RowCount(); ++r)
            for (int c = 1; c < g->ColCount(); ++c)
                if (!g->DisplayText(c, r).trimmed().isEmpty()) return true;
    }
    return false;
}

// Every node of every settings-like tree on the tab that leads to a grid shows it with values; the number of
// nodes visited.
int WalkTrees(QWidget* Tab, const QString& Where)
{
    int visited = 0;
    for (TTreeView* tree : Tab->findChildren<TTreeView*>()) {
        bool inLog = false;
        for (QWidget* p = tree->parentWidget(); p && p != Tab; p = p->parentWidget())
            if (IsLogPage(p)) inLog = true;
        if (inLog || !tree->isVisible()) continue;
        std::vector<TTreeNode*> nodes;
        for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNext())
            nodes.push_back(n);
        for (TTreeNode* n : nodes) {
            if (n->HasChildren()) continue;
            n->SetSelected(true);
            scantest::Settle(5);
            QString seen;
            EXPECT_TRUE(VisibleGridHasValues(Tab, seen))
                << qPrintable(Where) << " node " << qPrintable(n->Text()) << " grid " << qPrintable(seen);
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

using scantest::ModelPackagesEmulation;

TEST_F(ModelPackagesEmulation, EveryModelShowsEveryPageOfItsProductDatabase)
{
    using namespace ProductModelsWalk_impl;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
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
        EXPECT_GT(nodes, 20);
        for (const TMessageBoxRequest& box : Boxes())
            ADD_FAILURE() << model.Name << ": " << qPrintable(box.Text);
        fBoxes->Service().Requests.clear();
        CloseWindow(window);
    }
}
