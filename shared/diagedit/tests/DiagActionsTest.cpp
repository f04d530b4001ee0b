#include "DiagPageFixture.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "uDMDiagActions.h"
#include "uDiagConnections.h"

#include <QFile>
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
        return DiagEdit::CreateAndLoadDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas(), design);
    }

    QTemporaryDir dir;
    TFDConnection con;
    TFDTable storage;
    TFDTable plain;
};

const QString StoredSection = QStringLiteral("frmMain.frmConfig.pnlDiag");

} // namespace DiagActionsTest_impl

using DiagActionsTest_impl::ActionsPage;
using DiagActionsTest_impl::StoredSection;

TEST_F(ActionsPage, TheFirstListHoldsAndTheSuffixNamesTheBlob)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    DiagEdit::TDiagActionsList* first = DiagEdit::DiagActionsList();
    DiagEdit::CreateDiagActionsList(nullptr, &plain, QStringLiteral("frmKV61Test"), QStringLiteral("En"));
    EXPECT_EQ(DiagEdit::DiagActionsList(), first);
    EXPECT_EQ(DiagEdit::DiagBlobFieldName(), QStringLiteral("BinData_Ru"));
    DiagEdit::FreeDiagActionsList();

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
    c->ObjList()->DeleteObject(c->ObjList()->Items(0), true);
    EXPECT_EQ(LoadPage(), module);
    EXPECT_EQ(c->ObjList()->Count(), 2);

    const QByteArray original = StoredBlob(StoredSection);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    EXPECT_EQ(StoredBlob(StoredSection), original);
    EXPECT_FALSE(DiagEdit::IsDesignModeEnabled());

    DiagEdit::EnableDesignMode(true, false);
    EXPECT_TRUE(DiagEdit::IsDesignModeEnabled());
    DiagEdit::SaveDiagActionsDiagrams(QStringLiteral("pnlNone"));
    EXPECT_EQ(StoredBlob(StoredSection), original);
    DiagEdit::SaveDiagActionsDiagrams(QStringLiteral("pnlDiag"));
    const QByteArray saved = StoredBlob(StoredSection);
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
    EXPECT_EQ(module->KeyValues, QStringLiteral("frmMain.frmTabKL.pnlDiag|DiagramChart"));
    EXPECT_EQ(Rows(QStringLiteral("frmMain.frmTabKL.pnlDiag")), 1);
    EXPECT_TRUE(StoredBlob(QStringLiteral("frmMain.frmTabKL.pnlDiag")).isNull());
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 0);
    EXPECT_TRUE(DiagEdit::IsDesignModeEnabled());
}

TEST_F(ActionsPage, FileModulesWriteToTheDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = DiagEdit::TdmDiagActions::DiagramWritePath(QStringLiteral("pnlDiag.dgm"));
    QFile::remove(file);
    DiagEdit::CreateDiagActionsList(nullptr, nullptr, QString(), QString());
    DiagEdit::TdmDiagActions* module = LoadPage();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(qobject_cast<DiagEdit::TdmTableDiagActions*>(module), nullptr);
    DiagEdit::TDiagContainer* c = module->DiagContr();
    DiagPageFixture::Load(*c, TwoBlocksDiagram());
    ASSERT_EQ(c->ObjList()->Count(), 2);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    ASSERT_TRUE(QFile::exists(file));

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
            EXPECT_EQ(sub->Items(i)->Tag(), s.menu == QByteArray("mnuCreate") ? i + 1 : i);
        }
    }

    // "Create" -> "Text" at the last click point; "Save To ..." through the dialog runner.
    module->DiagContr()->SetClickPoint({200, 120});
    module->MenuItem(QStringLiteral("mnuText"))->Click();
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 3);
    const QString target = dir.filePath(QStringLiteral("saved.dgm"));
    auto previous = TFileDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(target);
        return true;
    });
    module->MenuItem(QStringLiteral("mnuSaveToFile"))->Click();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), DiagPageFixture::Saved(*module->DiagContr()));
    EXPECT_FALSE(module->NeedSave());
    module->MenuItem(QStringLiteral("mnuLoadFromFile"))->Click();
    EXPECT_TRUE(module->NeedSave());
    TFileDialog::SetRunner(previous);
}

TEST_F(ActionsPage, FreeingTheListForgetsEverything)
{
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));
    ASSERT_NE(LoadPage(true), nullptr);
    EXPECT_TRUE(panel->OnPaint().Assigned());
    DiagEdit::FreeDiagActionsList();
    EXPECT_EQ(DiagEdit::CurrentDiagActions(), nullptr);
    EXPECT_EQ(LoadPage(), nullptr);
    EXPECT_EQ(DiagEdit::CreateDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas()), nullptr);
    EXPECT_FALSE(DiagEdit::IsDesignModeEnabled());
    EXPECT_EQ(DiagEdit::GetCurrentNodeControl(), nullptr);
    DiagEdit::EnableDesignMode(true, true);
    DiagEdit::ClearDiagActionsDiagram(false);
    DiagEdit::SaveDiagActionsDiagrams(QString());
    EXPECT_FALSE(panel->OnPaint().Assigned());
    EXPECT_FALSE(panel->OnMouseUp().Assigned());
    panel->Repaint();
    QApplication::processEvents();
}
