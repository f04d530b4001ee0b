// End to end: the log pages of a model window opened from the emulated-device list are the model's own
// pages, read the log area of the model database and show the model's tree groups.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TreeView.h"

#include <QTableWidget>

namespace ModelLogPagesTest_impl {

// The page of a class inside a tab, when there is exactly one.
QWidget* PageOfClass(QWidget* Tab, const char* ClassName)
{
    QWidget* found = nullptr;
    for (QWidget* w : Tab->findChildren<QWidget*>())
        if (qstrcmp(w->metaObject()->className(), ClassName) == 0) {
            if (found) return nullptr;
            found = w;
        }
    return found;
}

// Shows a tab as a click on its title does.
void ShowTab(QWidget* Window, const QString& Name)
{
    auto* sheet = Window->findChild<TTabSheet*>(Name);
    ASSERT_NE(sheet, nullptr) << qPrintable(Name);
    ASSERT_NE(sheet->PageControl(), nullptr) << qPrintable(Name);
    sheet->PageControl()->TabBar()->setCurrentIndex(sheet->TabIndex());
    QCoreApplication::processEvents();
}

// Presses the page's read button and waits for its list; the list's row count afterwards (-1: no list).
int ReadList(QWidget* Page, int Expected)
{
    auto* read = Page->findChild<TButton*>(QStringLiteral("btnReadRecords"));
    auto* list = Page->findChild<QTableWidget*>();
    if (!read || !list) return -1;
    read->Click();
    scantest::WaitFor(5000, [&] { return list->rowCount() == Expected; });
    return list->rowCount();
}

QStringList TopNodes(QWidget* Page)
{
    QStringList nodes;
    for (TTreeView* tree : Page->findChildren<TTreeView*>())
        for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling())
            nodes << n->Text();
    return nodes;
}

} // namespace ModelLogPagesTest_impl

using scantest::ModelPackagesEmulation;

TEST_F(ModelPackagesEmulation, KV61RTModelWindowListsTheModelDatabaseLogs)
{
    using namespace ModelLogPagesTest_impl;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61RT-JR6-N4"));
    ASSERT_FALSE(window.isNull());
    const struct
    {
        const char* Tab;
        const char* Class;
        int Rows;
    } logs[] = {{"tsEvents", "KV61RTModels::TModel_LogEventsPage", 3},
                {"tsAlarms", "KV61RTModels::TModel_LogFailsPage", 5},
                {"tsLoads", "KV61RTModels::TModel_LogLoadsPage", 3},
                {"tsOscil", "KV61RTModels::TModel_LogOscilPage", -1}};
    QPointer<QWidget> fails;
    for (const auto& log : logs) {
        SCOPED_TRACE(log.Tab);
        ShowTab(window, QString::fromLatin1(log.Tab));
        QWidget* page = PageOfClass(window->findChild<TTabSheet*>(QString::fromLatin1(log.Tab)), log.Class);
        ASSERT_NE(page, nullptr);
        if (log.Rows >= 0) EXPECT_EQ(ReadList(page, log.Rows), log.Rows);
        if (log.Rows == 5) fails = page;
    }
    ASSERT_FALSE(fails.isNull());
    // The newest failure's tree: the groups carry the model's captions.
    ShowTab(window, QStringLiteral("tsAlarms"));
    fails->findChild<QTableWidget*>()->selectRow(0);
    ASSERT_TRUE(scantest::WaitFor(3000, [&] { return !TopNodes(fails).isEmpty(); }));
    const QStringList nodes = TopNodes(fails);
    for (const char* caption : {"Общие", "Состояния", "Дата и время", "Аналог. измерения"})
        EXPECT_TRUE(nodes.contains(QString::fromUtf8(caption)))
            << caption << " in " << qPrintable(nodes.join(u','));

    // The failure grid of the same log: five records, the 25 data columns and the three of its own.
    ShowTab(window, QStringLiteral("tsLogFails"));
    auto* failTab = window->findChild<TTabSheet*>(QStringLiteral("tsLogFails"));
    TStringGrid* grid = failTab->findChild<TStringGrid*>();
    auto* get = failTab->findChild<TControl*>(QStringLiteral("btnGet"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(get, nullptr);
    get->Click();
    EXPECT_TRUE(scantest::WaitFor(5000, [&] { return grid->RowCount() == 6; })) << grid->RowCount();
    EXPECT_EQ(grid->ColCount(), 28);
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("kv61rt-jr6-n4-failgrid.png"));
    CloseWindow(window);
}

TEST_F(ModelPackagesEmulation, KV61GModelWindowMakesTheModelLogPages)
{
    using namespace ModelLogPagesTest_impl;
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-JR6"));
    ASSERT_FALSE(window.isNull());
    const struct
    {
        const char* Tab;
        const char* Class;
        int Rows;
    } logs[] = {{"pEventLog", "KV61RTModels::TModel_LogEventsPage", 3},
                {"pAlarmLog", "KV61RTModels::TModel_LogFailsPage", 5},
                {"pLoadLog", "KV61RTModels::TModel_LogLoadsPage", 3},
                {"pOscil", "KV61RTModels::TModel_LogOscilPage", -1}};
    for (const auto& log : logs) {
        SCOPED_TRACE(log.Tab);
        auto* tab = window->findChild<TTabSheet*>(QString::fromLatin1(log.Tab));
        ASSERT_NE(tab, nullptr);
        QWidget* page = PageOfClass(tab, log.Class);
        ASSERT_NE(page, nullptr);
        if (log.Rows >= 0) EXPECT_EQ(ReadList(page, log.Rows), log.Rows);
    }
    ShowTab(window, QStringLiteral("pAlarmLog"));
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("kv61g-jr6-logs.png"));
    CloseWindow(window);
}
