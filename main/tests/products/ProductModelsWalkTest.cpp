// The product walk: the program started as a user starts it, every row of its emulation list opened in
// turn inside the main window's work area. Each window opens at a usable size inside the work area; every
// tab of its page control shows content; no message box, other modal window or Qt warning appears (a
// password question is answered); the window closes. The KV61RT/KV61G windows also show a grid with values
// for every node of their settings trees and list records in every log. One picture per model and tab is
// left in the test artefacts ("walk-<model>-<tab>.png"). One test case per row, so the models run apart.

#include "ProductModelsFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "StdCtrls.h"
#include "TreeView.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <utility>
#include <vector>

namespace ProductModelsWalk_impl {

// Whether a widget shows something to read: a filled table, list or tree, an editor with a value, a
// drawing with items.
bool ShowsValue(QWidget* W)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(W)) {
        const QAbstractItemModel* m = view->model();
        if (!m) return false;
        for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
            for (int c = 0; c < std::min(m->columnCount(), 20); ++c)
                if (!m->index(r, c).data().toString().trimmed().isEmpty()) return true;
        // A log read over the line only: in emulation its table stands empty under its named columns.
        if (qobject_cast<QTableView*>(W))
            for (int c = 0; c < m->columnCount(); ++c)
                if (!m->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty()) return true;
        return false;
    }
    if (auto* e = qobject_cast<QLineEdit*>(W)) return !e->text().trimmed().isEmpty();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(W)) return !e->text().trimmed().isEmpty();
    if (auto* c = qobject_cast<QComboBox*>(W)) return !c->currentText().trimmed().isEmpty();
    if (auto* t = qobject_cast<QPlainTextEdit*>(W)) return !t->toPlainText().trimmed().isEmpty();
    if (auto* t = qobject_cast<QTextEdit*>(W)) return !t->toPlainText().trimmed().isEmpty();
    if (auto* g = qobject_cast<QGraphicsView*>(W)) return g->scene() && !g->scene()->items().isEmpty();
    return false;
}

// A page shows content when a visible widget below it shows a value.
bool ShowsContent(QWidget* Tab)
{
    for (QWidget* w : Tab->findChildren<QWidget*>())
        if (w->isVisible() && w->width() > 1 && w->height() > 1 && ShowsValue(w)) return true;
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
        tree->EnumPageListItems(
            [&](TTreeNode* Node, KV61RT::TfrmPage_Grid* Grid) { pages.emplace_back(Node, Grid); });
        for (auto& [node, grid] : pages) {
            if (!node) continue;
            node->SetSelected(true);
            scantest::Settle(5);
            EXPECT_TRUE(grid && GridHasValues(grid->grd()))
                << qPrintable(Where) << " node " << qPrintable(node->Text()) << " grid "
                << (grid && grid->grd() ? qPrintable(QStringLiteral("%1x%2")
                                                         .arg(grid->grd()->ColCount())
                                                         .arg(grid->grd()->RowCount()))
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
        while (page && !page->findChild<QTableWidget*>())
            page = page->parentWidget();
        if (!page) continue;
        auto* list = page->findChild<QTableWidget*>();
        read->Click();
        scantest::WaitFor(5000, [&] { return list->rowCount() > 0; });
        counts << QString::number(list->rowCount());
    }
    return counts;
}

} // namespace ProductModelsWalk_impl

// One case per row of the emulation list.
class ProductModelsWalk : public scantest::TProductProgram, public ::testing::WithParamInterface<std::string>
{
protected:
    // Fails naming the model and the place for every problem seen since the last check, with a picture.
    void ReportProblems(const QString& Where)
    {
        const QStringList problems = TakeProblems();
        for (const QString& p : problems)
            ADD_FAILURE() << qPrintable(Where) << ": " << qPrintable(p);
        if (!problems.isEmpty())
            KeepPicture(QStringLiteral("walk-failed-%1.png").arg(QString(Where).replace(u'/', u'-')));
    }
};

std::vector<std::string> EmulationListCases()
{
    std::vector<std::string> rows;
    for (const QString& row : scantest::EmulationListRows())
        rows.push_back(row.toStdString());
    return rows;
}

TEST_P(ProductModelsWalk, EveryModelShowsEveryPageOfItsProductDatabase)
{
    using namespace ProductModelsWalk_impl;
    const QString name = QString::fromStdString(GetParam());
    ASSERT_TRUE(ShownRows().contains(name)) << qPrintable(ShownRows().join(u' '));
    ReportProblems(QStringLiteral("start"));
    QPointer<QWidget> window = OpenRow(name);
    ReportProblems(name);
    ASSERT_FALSE(window.isNull()) << "no window opened";
    EXPECT_TRUE(window->windowTitle().contains(name)) << window->windowTitle().toStdString();

    {
        SCOPED_TRACE(name.toStdString() + " in the work area");
        scantest::ExpectUsableInWorkArea(Main()->MdiArea(), window);
    }
    ReportProblems(name + QStringLiteral("/geometry"));

    const QList<TTabSheet*> tabs = OuterTabs(window);
    EXPECT_FALSE(tabs.isEmpty()) << "no tabs";
    for (TTabSheet* tab : tabs) {
        if (!window) break;
        const QString where = name + u'/' + tab->objectName();
        ShowTab(tab);
        EXPECT_EQ(tab->PageControl()->ActivePage(), tab) << qPrintable(where) << " is not shown";
        const QString picture = QStringLiteral("walk-%1-%2.png").arg(name.toLower(), tab->objectName());
        for (const QString& rows : ReadLogs(tab))
            EXPECT_NE(rows, u"0") << qPrintable(where) << " lists no record";
        EXPECT_TRUE(ShowsContent(tab)) << qPrintable(where) << " is empty (" << qPrintable(picture) << ')';
        WalkTrees(tab, where);
        KeepPicture(picture);
        ReportProblems(where);
    }
    CloseWindow(window);
    EXPECT_TRUE(Main()->DevForms().isEmpty()) << "the work area still holds a window";
    ReportProblems(name + QStringLiteral("/closing"));
}

INSTANTIATE_TEST_SUITE_P(EmulationList, ProductModelsWalk, ::testing::ValuesIn(EmulationListCases()),
                         [](const ::testing::TestParamInfo<std::string>& Info) {
                             return scantest::EmulationRowTestName(QString::fromStdString(Info.param));
                         });

// The cases above are the rows the program shows: none left out, none the list does not have.
using ProductModelsList = scantest::TProductProgram;

TEST_F(ProductModelsList, TheWalkHasOneCaseForEveryRowOfTheEmulationList)
{
    EXPECT_FALSE(scantest::EmulationListRows().isEmpty());
    EXPECT_EQ(ShownRows(), scantest::EmulationListRows());
}
