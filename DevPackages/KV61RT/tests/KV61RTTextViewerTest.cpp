/*
 * Runs the text viewer in its shared, editing and viewing forms and checks what it shows, returns
 * and saves. The modal calls block, so each test first arms a handler with KV61RTWhenModal, which
 * inspects the open dialog and closes it; the results are checked after the call returns. The
 * fixture redirects the data folder and frees the shared viewer after each test.
 */
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RTModal.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uBaseTextViewer.h"

#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using KV61RT::TKV61RT_TextViewer;

class KV61RTTextViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        // Points the data folder at a temporary directory, which the saving test relies on for the
        // offered path.
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
    }
    void TearDown() override
    {
        // The shared viewer outlives the call that made it, so it is freed here to keep its text
        // and caption out of the next test.
        KV61RT::TextViewer::FreeTextViewer();
        // The saving test installs a runner that refers to its own local variables, so it must not
        // stay installed after that test.
        TFileDialog::SetRunner(nullptr);
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QTemporaryDir Data;
    QByteArray OldXdg;
};

} // namespace

TEST_F(KV61RTTextViewerTest, SharedViewerIsReused)
{
    TForm owner;
    TKV61RT_TextViewer* first = KV61RT::TextViewer::ShowTextViewer(&owner, nullptr, "один", "Данные");
    TStringList list;
    list.Add("два");
    list.Add("три");
    // The list now supplies the text, and the empty caption leaves the earlier one in place, as
    // checked below.
    TKV61RT_TextViewer* second = KV61RT::TextViewer::ShowTextViewer(&owner, &list, {}, {});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->meTextViewer->Lines()->Text(), list.Text());
    EXPECT_EQ(second->Caption(), "Данные");
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->meTextViewer->ReadOnly());
}

TEST_F(KV61RTTextViewerTest, EditorModesAndCancel)
{
    // The mode picks the controls: 0 gives load and status bar, 1 gives save and status bar, 2
    // gives none of the three.
    struct Case
    {
        int Mode;
        bool Load, Save, Status;
    } cases[] = {{0, true, false, true}, {1, false, true, true}, {2, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        TStringList list;
        list.Add("Ток фазы A");
        bool seen = false;
        // Armed before EditListAsText, because that call returns only when the dialog has been
        // closed.
        KV61RTWhenModal<TKV61RT_TextViewer>([&](TKV61RT_TextViewer* v) {
            seen = true;
            EXPECT_EQ(v->btnLoad->Visible(), c.Load);
            EXPECT_EQ(v->btnSave->Visible(), c.Save);
            EXPECT_EQ(v->sbStatus->Visible(), c.Status);
            EXPECT_FALSE(v->meTextViewer->ReadOnly());
            EXPECT_EQ(v->Caption(), "Подписи");
            // Changes the text and then cancels, so the unchanged list below shows that edits are
            // dropped.
            v->meTextViewer->Lines()->SetText("изменено");
            v->SetModalResult(mrCancel);
        });
        EXPECT_FALSE(KV61RT::TextViewer::EditListAsText(&list, "Подписи", c.Mode));
        // Without this check a handler that never ran would let the expectations inside it pass
        // unnoticed.
        EXPECT_TRUE(seen);
        EXPECT_EQ(list.Strings(0), "Ток фазы A");
    }
    TStringList list;
    list.Add("a");
    KV61RTWhenModal<TKV61RT_TextViewer>([](TKV61RT_TextViewer* v) {
        // One text with a line break replaces the single item "a" and comes back as two items.
        v->meTextViewer->Lines()->SetText("b\nc");
        v->SetModalResult(mrOk);
    });
    EXPECT_TRUE(KV61RT::TextViewer::EditListAsText(&list, {}, 2));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), "c");
}

TEST_F(KV61RTTextViewerTest, ViewsStreamsAsUtf8)
{
    QBuffer buffer;
    // Cyrillic letters take two bytes each in UTF-8, so decoding with a one-byte character set
    // would change the text.
    buffer.setData(QString("Ток фазы A").toUtf8());
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Starts with a mark that neither viewing shows, so a handler that didn't run can't look like
    // an empty text.
    QString shown = "-";
    KV61RTWhenModal<TKV61RT_TextViewer>([&](TKV61RT_TextViewer* v) {
        shown = v->meTextViewer->Editor()->toPlainText();
        v->Close();
    });
    KV61RT::TextViewer::ViewListAsText(&buffer, {}, {});
    EXPECT_EQ(shown, "Ток фазы A");

    KV61RTWhenModal<TKV61RT_TextViewer>([&](TKV61RT_TextViewer* v) {
        shown = v->meTextViewer->Editor()->toPlainText();
        // Esc closes the viewer.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent to the editor rather than the form; the blocking call below returns only if the key
        // gets through and closes the dialog. The null stream is shown as empty text.
        QApplication::sendEvent(v->meTextViewer->Editor(), &esc);
    });
    KV61RT::TextViewer::ViewListAsText(nullptr, {}, {});
    EXPECT_EQ(shown, "");
}

TEST_F(KV61RTTextViewerTest, SavingOffersTheDefaultNameInTheDataFolder)
{
    QString offered;
    const QString target = Data.filePath("saved.txt");
    // Stands in for the file dialog: it records the offered name, puts in the target and returns
    // true as if the user had accepted.
    TFileDialog::SetRunner([&](TFileDialog& d) {
        offered = d.FileName();
        d.SetFileName(target);
        return true;
    });
    KV61RTWhenModal<TKV61RT_TextViewer>([&](TKV61RT_TextViewer* v) {
        v->meTextViewer->Lines()->SetText("строка");
        v->SaveTextToFile();
        // After saving, the first status panel holds the size text and the second the path that
        // was really used.
        EXPECT_TRUE(v->sbStatus->Panel(0)->Text().contains(" bytes | ")) << v->sbStatus->Panel(0)->Text().toStdString();
        EXPECT_EQ(v->sbStatus->Panel(1)->Text(), target);
        v->SetModalResult(mrCancel);
    });
    TStringList list;
    KV61RT::TextViewer::EditListAsText(&list, {}, 1);
    EXPECT_EQ(QFileInfo(offered).fileName(), "Default.txt");
    EXPECT_TRUE(QFileInfo(offered).absolutePath().startsWith(QDir(Data.path()).absolutePath()))
        << offered.toStdString();
    // The dialog ended with mrCancel, yet the file is there: saving doesn't wait for the edit to
    // be accepted.
    EXPECT_TRUE(QFileInfo::exists(target));
}
