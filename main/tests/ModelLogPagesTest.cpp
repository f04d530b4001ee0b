// End to end: the log pages of a model window opened from the emulated-device list are the model's own
// pages, read the log area of the model database and show the model's tree groups.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TreeView.h"

#include <QCoreApplication>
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
        if (QByteArray(log.Tab) != "tsEvents") continue;
        // The newest event (code 2) shows the old and new states of the ten inputs the model database names.
        page->findChild<QTableWidget*>()->selectRow(0);
        QWidget* states = PageOfClass(page, "KV61RT::TfrmNewOldStates");
        ASSERT_NE(states, nullptr);
        auto* status = states->findChild<TStatusBar*>();
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(scantest::WaitFor(2000, [&] { return status->Panel(0)->Text() == u"Строк: 10"; }))
            << qPrintable(status->Panel(0)->Text());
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
    } logs[] = {{"pEventLog", "KV61RTModels::TModelG_LogEventsPage", 3},
                {"pAlarmLog", "KV61RTModels::TModelG_LogFailsPage", 5},
                {"pLoadLog", "KV61RTModels::TModelG_LogLoadsPage", 3},
                {"pOscil", "KV61RTModels::TModelG_LogOscilPage", 3}};
    // The KV61G pages; the oscillogram page of an emulated relay reads its tags first and lists the three
    // tagged records.
    for (const auto& log : logs) {
        SCOPED_TRACE(log.Tab);
        auto* tab = window->findChild<TTabSheet*>(QString::fromLatin1(log.Tab));
        ASSERT_NE(tab, nullptr);
        QWidget* page = PageOfClass(tab, log.Class);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ReadList(page, log.Rows), log.Rows);
    }
    ShowTab(window, QStringLiteral("pAlarmLog"));
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("kv61g-jr6-logs.png"));
    CloseWindow(window);
}

// The models of the second database (voltage relays) open on either platform and read its log area.
TEST_F(ModelPackagesEmulation, ModelsOfTheSecondDatabaseOpenAndListTheirLogs)
{
    using namespace ModelLogPagesTest_impl;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    const struct
    {
        const char* Name;
        const char* EventTab;
        const char* EventPage;
    } models[] = {{"KV61RT-U6-N5", "tsEvents", "KV61RTModels::TModel_LogEventsPage"},
                  {"KV61G-Y6", "pEventLog", "KV61RTModels::TModelG_LogEventsPage"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.Name);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(m.Name));
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Устройство %1 - (Эмуляция)").arg(QLatin1StringView(m.Name)));
        ShowTab(window, QString::fromLatin1(m.EventTab));
        QWidget* events = PageOfClass(window->findChild<TTabSheet*>(QString::fromLatin1(m.EventTab)), m.EventPage);
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(ReadList(events, 22), 22);
        for (const TMessageBoxRequest& box : Boxes())
            ADD_FAILURE() << qPrintable(box.Text);
        KeepGrab(window, QStringLiteral("%1.png").arg(QString::fromLatin1(m.Name).toLower()));
        CloseWindow(window);
    }
}

using scantest::ModelPackagesOverLine;

TEST_F(ModelPackagesOverLine, KV61RTModelFailureGridReadsTheRelay)
{
    using namespace ModelLogPagesTest_impl;
    // The shipped model database as it stands: its command list and a settings area without a CRC register.
    StartRelay(QByteArray("KV61RT-JR6-N4\xFF"));
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61RT-JR6-N4"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    const qsizetype readsBefore = MemoryReads().size();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    // The pages come once the window's start-up reads are in.
    TTabSheet* tab = nullptr;
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        tab = window ? window->findChild<TTabSheet*>(QStringLiteral("tsLogFails")) : nullptr;
        return tab != nullptr;
    })) << qPrintable(fSlave.RelaySimLog().join(u'\n'));
    // The relay's edit status from the command list, then the settings areas; with no CRC register in the
    // settings there is nothing to compare and the pages come at once.
    const QStringList areas{"00 E0 00", "01 05 00", "01 00 00", "01 04 00", "02 00 00"};
    EXPECT_EQ(AreaReads(readsBefore, areas).mid(0, 5), areas) << qPrintable(MemoryReads().join(u','));
    ShowTab(window, QStringLiteral("tsLogFails"));
    TStringGrid* grid = tab->findChild<TStringGrid*>();
    auto* get = tab->findChild<TControl*>(QStringLiteral("btnGet"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(get, nullptr);
    // The window reads the relay's password last; the grid's read is refused while that runs.
    ASSERT_TRUE(
        scantest::WaitFor(5000, [&] { return MemoryReads().mid(readsBefore).contains(u"00 F1 00"); }));
    scantest::Settle(200);
    const qsizetype before = MemoryReads().size();
    get->Click();
    // The count, the newest index, then the five 32-byte records, each read once the previous one is in.
    ASSERT_TRUE(scantest::WaitFor(10000, [&] { return grid->RowCount() == 6; }))
        << grid->RowCount() << qPrintable(fSlave.RelaySimLog().join(u'\n'));
    EXPECT_EQ(MemoryReads().mid(before), QStringList({"05 00 0C", "05 00 0E", "05 00 90"}));
    EXPECT_EQ(grid->ColCount(), 28);
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("kv61rt-jr6-n4-failgrid-pty.png"));
    CloseWindow(window);
}

TEST_F(ModelPackagesOverLine, ModelOfTheSecondDatabaseReadsTheRelay)
{
    using namespace ModelLogPagesTest_impl;
    StartRelay(QByteArray("KV61G-Y6\xFF"), {}, QStringLiteral("F39EDC62.db"));
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61G-Y6"));
    const qsizetype readsBefore = MemoryReads().size();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    // The window's five areas, then its event log from the relay: the header, then the three records.
    QWidget* events = nullptr;
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        auto* tab = window ? window->findChild<TTabSheet*>(QStringLiteral("pEventLog")) : nullptr;
        events = tab ? PageOfClass(tab, "KV61RTModels::TModelG_LogEventsPage") : nullptr;
        return events != nullptr;
    })) << qPrintable(fSlave.RelaySimLog().join(u'\n'));
    const QStringList areas{"01 05 00", "01 00 00", "02 00 00", "00 F0 00", "01 04 00"};
    EXPECT_EQ(AreaReads(readsBefore, areas).mid(0, 5), areas) << qPrintable(MemoryReads().join(u','));
    ShowTab(window, QStringLiteral("pEventLog"));
    scantest::Settle(200);
    const qsizetype before = MemoryReads().size();
    EXPECT_EQ(ReadList(events, 22), 22) << qPrintable(fSlave.RelaySimLog().join(u'\n'));
    EXPECT_TRUE(MemoryReads().mid(before).contains(u"05 00 00")) << qPrintable(MemoryReads().join(u','));
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("kv61g-y6-pty.png"));
    CloseWindow(window);
}
