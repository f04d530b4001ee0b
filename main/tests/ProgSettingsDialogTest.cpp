/*
 * Drives the settings dialog and the data module against the fixture's temporary program folder,
 * then checks what reached the database, the global language and the recorded message boxes. Moves
 * between the two type lists and a new language choice are followed by Apply(), after which the
 * stored values are read. An answer to a message box has to be queued before the call that raises
 * the box. The last test uses no fixture, because it needs KVLib to be null.
 */
#include "ScanFixture.h"

#include "TFDConnection.h"
#include "uDataModule.h"
#include "uFrmProgSettings.h"
#include "uVirtualList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace scantest;

namespace {
class ProgSettingsDialog : public TProgramFixture
{
protected:
    // Queries the database on each call, so it shows what was stored and not what the dialog
    // lists. The fixture starts both types, 1 (TestDevA) and 2 (TestDevB), at 1.
    int Active(int LibID)
    {
        return KVLib->DBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT Active FROM LibInfo WHERE LibID = ?"), {LibID})
            .toInt();
    }
};
} // namespace

TEST_F(ProgSettingsDialog, TypeWithAnOpenWindowStaysActive)
{
    // The list of emulated devices is shown on a first start.
    QAction* virtualList = Main()->Action(QStringLiteral("actVirtual"));
    // trigger() toggles a checkable action, so calling it on a checked one would hide the list
    // instead.
    if (!virtualList->isChecked()) virtualList->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    list->List()->setCurrentRow(0);
    list->OpenDevForm();
    ASSERT_EQ(Windows().size(), 1);

    int changes = 0;
    TfrmProgSettings dlg(nullptr, Main());
    dlg.SetOnDevForScanListChange([&] { ++changes; });
    dlg.LoadLeftAndRigthItems();
    EXPECT_EQ(dlg.frmTabScan->LeftNames(),
              QStringList({QStringLiteral("TestDevA"), QStringLiteral("TestDevB")}));
    EXPECT_TRUE(dlg.frmTabScan->RightNames().isEmpty());

    EXPECT_FALSE(dlg.frmTabScan->MoveRight({QStringLiteral("TestDevA")}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].Text.contains(QStringLiteral("окно устройства")));
    EXPECT_TRUE(dlg.frmTabScan->LeftNames().contains(QStringLiteral("TestDevA")));
    EXPECT_FALSE(dlg.frmTabScan->IsChange());

    // Deleting the sub-window takes the device form, its child, along at once, with no event loop
    // turn needed before the next check.
    delete Windows()[0]->parentWidget();
    ASSERT_TRUE(Windows().isEmpty());
    EXPECT_TRUE(dlg.frmTabScan->MoveRight({QStringLiteral("TestDevA")}));
    EXPECT_EQ(dlg.frmTabScan->RightNames(), QStringList({QStringLiteral("TestDevA")}));
    dlg.Apply();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Active(1), 0);
    EXPECT_EQ(Active(2), 1);
    EXPECT_FALSE(dlg.EndProgram());

    // Back again: the next saving activates it.
    EXPECT_TRUE(dlg.frmTabScan->MoveLeft({QStringLiteral("TestDevA")}));
    dlg.Apply();
    EXPECT_EQ(Active(1), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(ProgSettingsDialog, AnotherLanguageIsStoredOnlyAfterConfirmationAndEndsTheProgram)
{
    TfrmProgSettings dlg(nullptr, Main());
    QComboBox* lang = dlg.frmTabBasic->cbbLang;
    ASSERT_EQ(lang->count(), 3);
    EXPECT_EQ(lang->currentData().toString(), QStringLiteral("Ru"));
    dlg.Apply();
    EXPECT_TRUE(Boxes().empty());

    // Looked up by the stored ident, so the test depends on neither the order nor the shown names
    // of the languages.
    lang->setCurrentIndex(lang->findData(QStringLiteral("En")));
    AnswerBoxes({IDCANCEL});
    dlg.Apply();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Caption, QStringLiteral("Язык"));
    EXPECT_EQ(Boxes()[0].Buttons(), MB_OKCANCEL);
    EXPECT_EQ(ProgLanguage.Ident, QStringLiteral("Ru"));
    EXPECT_FALSE(dlg.EndProgram());

    // The combo box still holds En after the cancelled attempt, so a second Apply() asks again
    // without a new selection.
    AnswerBoxes({IDOK});
    dlg.Apply();
    EXPECT_EQ(ProgLanguage.Ident, QStringLiteral("En"));
    EXPECT_TRUE(dlg.EndProgram());
    EXPECT_EQ(KVLib->ProgSettings()
                  ->VariableRead(QStringLiteral("-"), QStringLiteral("Lang"), QStringLiteral("Language"),
                                 TVariable::NoNumber, QString())
                  .Str,
              QStringLiteral("En"));
}

TEST_F(ProgSettingsDialog, ConfirmedLanguageClosesTheMainWindowAfterTheDialog)
{
    QPointer<TfrmMain> main = Main();
    AnswerBoxes({IDOK});
    // Queued before ProgSetExecute(), which blocks in the modal dialog; the timer then fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TfrmProgSettings*>(QApplication::activeModalWidget());
        if (!dlg) return;
        QComboBox* lang = dlg->frmTabBasic->cbbLang;
        lang->setCurrentIndex(lang->findData(QStringLiteral("Ua")));
        dlg->btnOk->click();
    });
    main->ProgSetExecute();
    EXPECT_EQ(ProgLanguage.Ident, QStringLiteral("Ua"));
    EXPECT_TRUE(WaitFor(2000, [&main] { return !main || !main->isVisible(); }));
}

TEST_F(ProgSettingsDialog, IdentValueIsWrittenIntoTheLibraryTable)
{
    TdmData dm;
    EXPECT_TRUE(dm.WriteIdentValue(2, QStringLiteral("NEW-IDENT")));
    EXPECT_EQ(KVLib->DBCon()
                  ->ExecSQLScalar(QStringLiteral("SELECT Ident FROM LibNames WHERE LibID = 2"))
                  .toString(),
              QStringLiteral("NEW-IDENT"));
    // No LibNames row has LibID 99, and that must be reported as a failure.
    EXPECT_FALSE(dm.WriteIdentValue(99, QStringLiteral("X")));
}

TEST(DataModule, WithoutProgramDatabaseNothingIsWritten)
{
    ASSERT_EQ(KVLib, nullptr);
    TdmData dm;
    EXPECT_FALSE(dm.WriteIdentValue(1, QStringLiteral("X")));
}
