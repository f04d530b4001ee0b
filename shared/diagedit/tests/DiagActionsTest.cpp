/*
 * Exercises diagram modules from loading to storage: a process-wide list creates one module per
 * panel name, the module fills its container from a table record or a file, and saving writes it
 * back. The fixture gives each test a page panel and a private database copy with two tables. A
 * list must be created before a page can be loaded, and it is freed after each test because an
 * existing list is kept when another is requested. The tests also cover design mode, menu
 * commands, mouse editing, painting and lists that work without the process-wide one.
 */
#include "DiagPageFixture.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "uDMDiagActions.h"
#include "uDiagConnections.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <cstring>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace DiagActionsTest_impl {

// The page with copies of DiagStore.db's Storage and Plain tables open.
class ActionsPage : public DiagPageFixture::ContainerPage
{
protected:
    void SetUp() override
    {
        ContainerPage::SetUp();
        const QString path = dir.filePath(QStringLiteral("DiagStore.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/DiagStore.db"), path));
        // The copy inherits the fixture's permissions, so it is made writable before being opened
        // for writing.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con.Params().Add(QStringLiteral("Database=") + path);
        con.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con.Open();
        storage.SetConnection(&con);
        storage.SetTableName(QStringLiteral("Storage"));
        storage.Open();
        plain.SetConnection(&con);
        plain.SetTableName(QStringLiteral("Plain"));
        plain.Open();
    }

    void TearDown() override
    {
        // The list refers to this fixture's tables and panel, so it goes before they do. A list
        // left behind would also win over the one the next test creates.
        DiagEdit::FreeDiagActionsList();
        ContainerPage::TearDown();
    }

    QByteArray StoredBlob(const QString& section)
    {
        return con.ExecSQLScalar(QStringLiteral("SELECT BinData_Ru FROM Storage WHERE Section = ?"), {section})
            .toByteArray();
    }

    qint64 Rows(const QString& section)
    {
        return con.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM Storage WHERE Section = ?"), {section})
            .toLongLong();
    }

    DiagEdit::TdmDiagActions* LoadPage(bool design = false)
    {
        // The panel name is the same in each call, so a repeated call returns the existing module
        // and loads its diagram again.
        return DiagEdit::CreateAndLoadDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas(), design);
    }

    QTemporaryDir dir;
    TFDConnection con;
    TFDTable storage;
    TFDTable plain;
};

// The section that a module for "pnlDiag" reads and writes when no tab name is given.
const QString StoredSection = QStringLiteral("frmMain.frmConfig.pnlDiag");

} // namespace DiagActionsTest_impl

using DiagActionsTest_impl::ActionsPage;
using DiagActionsTest_impl::StoredSection;

TEST_F(ActionsPage, TheFirstListHoldsAndTheSuffixNamesTheBlob)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TDiagActionsList* first = DiagEdit::DiagActionsList();
    // A second creation is ignored as a whole: the list pointer stays and so does the language,
    // which is why the blob column is still the Russian one.
    DiagEdit::CreateDiagActionsList(nullptr, &plain, QStringLiteral("frmKV61Test"), QStringLiteral("En"));
    EXPECT_EQ(DiagEdit::DiagActionsList(), first);
    EXPECT_EQ(DiagEdit::DiagBlobFieldName(), QStringLiteral("BinData_Ru"));
    DiagEdit::FreeDiagActionsList();

    // An empty language suffix leaves the bare column name, without an underscore.
    DiagEdit::CreateDiagActionsList(nullptr, &plain, QStringLiteral("frmKV61Test"), QString());
    EXPECT_EQ(DiagEdit::DiagBlobFieldName(), QStringLiteral("BinData"));
    auto* module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 0);
}

TEST_F(ActionsPage, TableModulesLoadReloadAndSaveOnlyAfterDesignMode)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TdmDiagActions* module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(DiagEdit::CurrentDiagActions(), module);
    DiagEdit::TDiagContainer* c = module->DiagContr();
    ASSERT_EQ(c->ObjList()->Count(), 2);
    // The object is removed from memory alone. The next load must return the same module with both
    // objects, which proves that it read the table again.
    c->ObjList()->DeleteObject(c->ObjList()->Items(0), true);
    EXPECT_EQ(LoadPage(), module);
    EXPECT_EQ(c->ObjList()->Count(), 2);

    const QByteArray original = StoredBlob(StoredSection);
    // An empty name addresses the modules without a filter, yet nothing may be written as long as
    // design mode has not been on.
    DiagEdit::SaveDiagActionsDiagrams(QString());
    EXPECT_EQ(StoredBlob(StoredSection), original);
    EXPECT_FALSE(DiagEdit::IsDesignModeEnabled());

    DiagEdit::EnableDesignMode(true, false);
    EXPECT_TRUE(DiagEdit::IsDesignModeEnabled());
    // A name that matches no module must leave the stored record alone, even in design mode.
    DiagEdit::SaveDiagActionsDiagrams(QStringLiteral("pnlNone"));
    EXPECT_EQ(StoredBlob(StoredSection), original);
    DiagEdit::SaveDiagActionsDiagrams(QStringLiteral("pnlDiag"));
    const QByteArray saved = StoredBlob(StoredSection);
    // The fixture has 264 bytes and the saved form 298. The first 252 agree, so the last 12 bytes
    // of the fixture give way to a tail of 46.
    ASSERT_EQ(saved.size(), 298);
    EXPECT_EQ(saved.left(252), original.left(252));
}

TEST_F(ActionsPage, TabNamesKeyTheRecordAndNewNamesAppendOne)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    auto* module = qobject_cast<DiagEdit::TdmTableDiagActions*>(DiagEdit::CreateAndLoadDiagActionsEx(
        QStringLiteral("pnlDiag"), QStringLiteral("frmTabKL"), panel, panel->Canvas(), true, true));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->KeyFields, QStringLiteral("Section;Key"));
    // The given tab name takes the place of "frmConfig" in the section. No record has that key, so
    // loading appends one with a null blob and the diagram starts empty.
    EXPECT_EQ(module->KeyValues, QStringLiteral("frmMain.frmTabKL.pnlDiag|DiagramChart"));
    EXPECT_EQ(Rows(QStringLiteral("frmMain.frmTabKL.pnlDiag")), 1);
    EXPECT_TRUE(StoredBlob(QStringLiteral("frmMain.frmTabKL.pnlDiag")).isNull());
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 0);
    EXPECT_TRUE(DiagEdit::IsDesignModeEnabled());
}

TEST_F(ActionsPage, FileModulesWriteToTheDataFolder)
{
    // Test mode points QStandardPaths at separate folders, so the file written and removed here is
    // not one in the user's real data folder. It is switched off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString file = DiagEdit::TdmDiagActions::DiagramWritePath(QStringLiteral("pnlDiag.dgm"));
    QFile::remove(file);
    // Without a table the list creates modules that keep their diagram in a file; the failed cast
    // below confirms the kind.
    DiagEdit::CreateDiagActionsList(nullptr, nullptr, QString(), QString());
    DiagEdit::TdmDiagActions* module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(qobject_cast<DiagEdit::TdmTableDiagActions*>(module), nullptr);
    DiagEdit::TDiagContainer* c = module->DiagContr();
    DiagPageFixture::Load(*c, TwoBlocksDiagram());
    ASSERT_EQ(c->ObjList()->Count(), 2);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    // The file is expected although this test makes no call to EnableDesignMode, unlike the table
    // case above.
    ASSERT_TRUE(QFile::exists(file));

    // Emptying the container first means that the two objects counted next can only have come from
    // the file.
    c->Clear(false);
    LoadPage();
    EXPECT_EQ(c->ObjList()->Count(), 2);
    QFile::remove(file);
    LoadPage();
    EXPECT_EQ(c->ObjList()->Count(), 2); // no file: the diagram stays
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(ActionsPage, MenusCarryTheirNamesAndRunTheCommands)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TdmDiagActions* module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->MenuItem(QStringLiteral("mnuAddSegment"))->Caption(), QStringLiteral("Add Segment ..."));
    EXPECT_EQ(module->MenuItem(QStringLiteral("mnuEndWithSegment"))->Parent(),
              module->MenuItem(QStringLiteral("mnuEndConnections")));
    struct Sub
    {
        const char* menu;
        QStringList names;
    };
    const Sub subs[] = {{"mnuCreate", {"mnuText", "mnuAndLogic", "mnuOrLogic", "mnuRSTrigger"}},
                        {"mnuChangeConType", {"mnuDirect", "mnuInversion", "mnuArrow"}}};
    for (const Sub& s : subs) {
        TMenuItem* sub = module->MenuItem(QString::fromLatin1(s.menu));
        ASSERT_EQ(sub->Count(), s.names.size()) << s.menu;
        for (int i = 0; i < sub->Count(); ++i) {
            EXPECT_EQ(sub->Items(i)->Name(), s.names[i]);
            // Tags count from 1 under "mnuCreate" and from 0 under "mnuChangeConType":
            // "mnuRSTrigger" has 4 and "mnuArrow" has 2. The QByteArray makes the comparison one
            // of text and not of pointers.
            EXPECT_EQ(sub->Items(i)->Tag(), s.menu == QByteArray("mnuCreate") ? i + 1 : i);
        }
    }

    // "Create" -> "Text" at the last click point; "Save To ..." through the dialog runner.
    module->DiagContr()->SetClickPoint({200, 120});
    module->MenuItem(QStringLiteral("mnuText"))->Click();
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 3);
    const QString target = dir.filePath(QStringLiteral("saved.dgm"));
    // The runner stands in for the file dialog and answers both the save and the load below with
    // the same path. The previous runner is put back at the end.
    auto previous = TFileDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(target);
        return true;
    });
    module->MenuItem(QStringLiteral("mnuSaveToFile"))->Click();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), DiagPageFixture::Saved(*module->DiagContr()));
    // Saving to a file clears the need to save, while loading from one sets it, even though the
    // content here is the same.
    EXPECT_FALSE(module->NeedSave());
    module->MenuItem(QStringLiteral("mnuLoadFromFile"))->Click();
    EXPECT_TRUE(module->NeedSave());
    TFileDialog::SetRunner(previous);
}

TEST_F(ActionsPage, FreeingTheListForgetsEverything)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    // Loading in design mode attaches the paint handler to the panel, which gives the checks after
    // the list is freed something to lose.
    ASSERT_NE(LoadPage(true), nullptr);
    EXPECT_TRUE(panel->OnPaint().Assigned());
    DiagEdit::FreeDiagActionsList();
    EXPECT_EQ(DiagEdit::CurrentDiagActions(), nullptr);
    EXPECT_EQ(LoadPage(), nullptr);
    EXPECT_EQ(DiagEdit::CreateDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas()), nullptr);
    EXPECT_FALSE(DiagEdit::IsDesignModeEnabled());
    EXPECT_EQ(DiagEdit::GetCurrentNodeControl(), nullptr);
    // With no list these calls must simply return; the test passes if they do not crash.
    DiagEdit::EnableDesignMode(true, true);
    DiagEdit::ClearDiagActionsDiagram(false);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    EXPECT_FALSE(panel->OnPaint().Assigned());
    EXPECT_FALSE(panel->OnMouseUp().Assigned());
    // A repaint is forced because a handler still attached to the panel would now call into a
    // freed module.
    panel->Repaint();
    QApplication::processEvents();
}

namespace DiagActionsTest_impl {

// The blob as the sqlite3 shell reads it from the database file, so no connection state is involved.
QByteArray ShellBlob(const QString& db, const QString& section)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {db, QStringLiteral("SELECT hex(BinData_Ru) FROM Storage WHERE Section = '%1';").arg(section)});
    if (!p.waitForFinished(10000)) return {};
    return QByteArray::fromHex(p.readAllStandardOutput().trimmed());
}

std::int32_t IntAt(const QByteArray& b, int offset)
{
    std::int32_t v = 0;
    // The numbers sit at odd offsets such as 97, so they are copied out and not read through an
    // int pointer, which could be misaligned.
    std::memcpy(&v, b.constData() + offset, 4);
    return qFromLittleEndian(v);
}

} // namespace DiagActionsTest_impl

TEST_F(ActionsPage, PageShowsMovesAndStoresItsDiagram)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TdmDiagActions* module = LoadPage();
    ASSERT_NE(module, nullptr);
    QApplication::processEvents();
    QImage shown = panel->grab().toImage();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(shown.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/diagram-page.png")));
    EXPECT_EQ(shown.pixelColor(50, 90), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixelColor(190, 90), QColor(0xC0, 0xC0, 0xC0));
    // This point lies on the first leg of the connecting line, which runs along y = 58; the two
    // grey points above are inside the blocks.
    EXPECT_EQ(shown.pixelColor(100, 58), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(29, 81), QColor(Qt::white));

    DiagEdit::EnableDesignMode(true, false);
    shift = true;
    DiagEdit::TDiagObject* orBlock = module->DiagContr()->ObjList()->Items(1);
    Send(orBlock, QEvent::MouseButtonPress, {30, 30});
    // The drag goes 40 to the right and 20 down, and must leave the block's top left corner at
    // (200, 30).
    Send(orBlock, QEvent::MouseMove, {70, 50});
    Send(orBlock, QEvent::MouseButtonRelease, {30, 30});
    shift = false;
    EXPECT_EQ(orBlock->BoundsRect().topLeft(), QPoint(200, 30));
    // Design mode is off again before the save, and the moved diagram must still reach the
    // database.
    DiagEdit::EnableDesignMode(false, true);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    DiagEdit::FreeDiagActionsList();

    const QByteArray blob =
        DiagActionsTest_impl::ShellBlob(dir.filePath(QStringLiteral("DiagStore.db")), StoredSection);
    ASSERT_EQ(blob.size(), 298);
    const QByteArray fixture = TwoBlocksDiagram();
    EXPECT_EQ(blob.left(97), fixture.left(97));
    // Four integers from offset 97 hold left, top, right and bottom: 260 - 200 gives the width 60
    // and 130 - 30 the height 100, the rectangle expected after reopening.
    EXPECT_EQ((QList<int>{DiagActionsTest_impl::IntAt(blob, 97), DiagActionsTest_impl::IntAt(blob, 101),
                          DiagActionsTest_impl::IntAt(blob, 105), DiagActionsTest_impl::IntAt(blob, 109)}),
              (QList<int>{200, 30, 260, 130}));
    QList<int> points;
    // Eight integers make four points of the line: (78, 58), (120, 58), (120, 55), (200, 55). It
    // runs right, steps up by 3 and ends at the moved block's left edge, x = 200.
    for (int offset = 208; offset < 240; offset += 4)
        points << DiagActionsTest_impl::IntAt(blob, offset);
    EXPECT_EQ(points, (QList<int>{78, 58, 120, 58, 120, 55, 200, 55}));
    EXPECT_EQ(blob.mid(252, 38).toHex().toUpper(),
              QByteArray("0100000007000000700006E006C0048006F00730074002C010000B40000007C010000DC000000")
                  .replace("700006E", "70006E"));
    EXPECT_EQ(blob.right(8), QByteArray(8, '\0'));

    // Opened again: the moved block with its re-routed line.
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->DiagContr()->ObjList()->Items(1)->BoundsRect(), QRect(200, 30, 60, 100));
    QApplication::processEvents();
    shown = panel->grab().toImage();
    EXPECT_TRUE(shown.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/diagram-page-moved.png")));
    EXPECT_EQ(shown.pixelColor(230, 90), QColor(0xC0, 0xC0, 0xC0));
    // This point is on the last leg of the new route, which runs along y = 55 from 120 to 200.
    EXPECT_EQ(shown.pixelColor(160, 55), QColor(Qt::black));
}

TEST_F(ActionsPage, AnswerErrorsOfMenuCommandsBecomeErrorBoxes)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TdmDiagActions* module = LoadPage(true);
    ASSERT_NE(module, nullptr);
    DiagEdit::TDiagObject* andBlock = module->DiagContr()->ObjList()->Items(0);
    Click(andBlock, {30, 30});
    const QRect before = andBlock->BoundsRect();
    SetInputQueryRunner([](const QString&, const QString&, QString& value) {
        // The second part is no number, so the command has to fail as a whole: the block must not
        // move by the valid 5 either.
        value = QStringLiteral("5,x");
        return true;
    });
    // Message boxes are recorded while this object lives, so the error is examined without a
    // window waiting for an answer.
    TScopedRecordingMessageBoxes boxes;
    module->MenuItem(QStringLiteral("mnuShiftBy"))->Click();
    EXPECT_EQ(andBlock->BoundsRect(), before);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Icon(), int(MB_ICONERROR));
}

TEST_F(ActionsPage, TheProgramsOwnDiagramLivesInTheDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = DiagEdit::TdmDiagActions::DiagramWritePath(QStringLiteral("vorna.dgm"));
    QFile::remove(file);
    MakeContainer(true, false);
    container->LoadDefaultDiagramFile(); // no file: nothing happens
    EXPECT_EQ(container->ObjList()->Count(), 0);
    DiagPageFixture::Load(*container, TwoBlocksDiagram());
    container->SaveDefaultDiagramFile();
    // The container is emptied so that the two objects can only come back from the default file.
    container->Clear(false);
    container->LoadDefaultDiagramFile();
    EXPECT_EQ(container->ObjList()->Count(), 2);
    QFile::remove(file);
    QStandardPaths::setTestModeEnabled(false);
}

// A window's own list reads its language's blob column without the program's list, and two such lists
// hold modules of the same name side by side.
TEST_F(ActionsPage, OwnListsReadTheirColumnWithoutTheProgramsListAndKeepTheirModulesApart)
{
    // This has to hold first, or the modules below might be getting their column from the
    // process-wide list.
    ASSERT_EQ(DiagEdit::DiagActionsList(), nullptr);
    DiagEdit::TDiagActionsList first(nullptr, &storage, QStringLiteral("frmConfig"), QStringLiteral("Ru"));
    DiagEdit::TDiagActionsList second(nullptr, &storage, QStringLiteral("frmConfig"), QStringLiteral("Ru"));
    DiagEdit::TdmDiagActions* a = first.CreateDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas());
    DiagEdit::TdmDiagActions* b = second.CreateDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->LoadDiagram(QString());
    EXPECT_EQ(a->DiagContr()->ObjList()->Count(), 2);
    // Clearing the first list must not disturb the second list's module, although both have the
    // same name, table and panel. The pointer a is not used after this.
    first.Clear();
    b->LoadDiagram(QString());
    EXPECT_EQ(b->DiagContr()->ObjList()->Count(), 2);
}
