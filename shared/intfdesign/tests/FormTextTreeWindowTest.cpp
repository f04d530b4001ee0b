/*
 * Drives the modal DFM tree builder window from start to finish. A test first queues a check with
 * a zero-delay timer and then calls EditDFMTree, which blocks in its modal loop while the timer
 * runs the check. The check looks at the window and ends it through a named action or by closing
 * it. The string list handed to EditDFMTree is both input and output, so the tests compare it
 * afterwards, together with the returned flag that tells whether the text was saved.
 */
#include "uDFMTreeBuilderForm.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBaseTextViewer.h"

#include <QDir>
#include <QFile>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace FormTextTreeWindowTest_impl {

const char* const kWindowPage = R"(object pnlSettings: TRegPanel
  Left = 0
  object chkOn: TRegCheck
    Caption = #1042#1082#1083#1102#1095#1077#1085#1086
  end
  object cbMode: TRegCombo
    Items.Strings = (
      #1040#1074#1090#1086
      #1056#1091#1095#1085#1086#1081)
  end
end)";

// Runs Check on the window once it is shown modally.
void OnWindow(const std::function<void(IntfDesign::TDFMTreeBuilder*)>& Check)
{
    // Check is captured by copy, because the timer fires after OnWindow has returned. It has to be
    // queued before EditDFMTree is called, as nothing else runs in the test until that call
    // returns.
    QTimer::singleShot(0, [Check] {
        auto* w = dynamic_cast<IntfDesign::TDFMTreeBuilder*>(QApplication::activeModalWidget());
        if (!w) {
            ADD_FAILURE() << "no window";
            // Another modal widget is closed too, otherwise its modal loop would keep the test
            // blocked.
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
            return;
        }
        Check(w);
    });
}

// Finds an action by its object name, so the tests depend on those names and not on menu texts or
// positions.
void Trigger(IntfDesign::TDFMTreeBuilder* W, const char* Name)
{
    auto* a = W->findChild<QAction*>(QString::fromLatin1(Name));
    ASSERT_NE(a, nullptr) << Name;
    a->trigger();
}

} // namespace FormTextTreeWindowTest_impl

TEST(FormTextTreeWindow, ShowsTreeAndSavesOnRequest)
{
    using namespace FormTextTreeWindowTest_impl;
    TStringList list;
    list.SetText(QString::fromUtf8(kWindowPage));
    OnWindow([](IntfDesign::TDFMTreeBuilder* w) {
        EXPECT_EQ(w->Caption(), QStringLiteral("DFM Tree Builder: Settings"));
        EXPECT_EQ(w->ClientWidth(), 871);
        ASSERT_EQ(w->pgc->PageCount(), 4);
        const QStringList tabs{QStringLiteral("Source"), QStringLiteral("Text"), QStringLiteral("Tree"),
                               QStringLiteral("Dest")};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->pgc->Pages(i)->Caption(), tabs.at(i));
        TTreeNodes* nodes = w->tv->Items();
        ASSERT_EQ(nodes->Count(), 3);
        EXPECT_EQ(nodes->Item(0)->Text(), QStringLiteral("pnlSettings: TRegPanel"));
        EXPECT_EQ(nodes->Item(1)->Text(), QStringLiteral("chkOn: TRegCheck"));
        EXPECT_EQ(nodes->Item(2)->Text(), QStringLiteral("cbMode: TRegCombo"));
        EXPECT_TRUE(nodes->Item(0)->Expanded());
        // The tree page is brought to the front first, so that the picture saved below shows it.
        w->pgc->SetActivePage(w->tsTree);
        QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
        EXPECT_TRUE(w->grab().save(VORNA_BUILD_DIR "/artefacts/dfm-tree-builder.png"));
        Trigger(w, "mnuSaveAndQuit");
    });
    // True because the check left through the saving action; the list then holds the text rebuilt
    // from the tree, with its indents and character codes as before.
    EXPECT_TRUE(IntfDesign::EditDFMTree(&list, QStringLiteral("Settings"), nullptr));
    EXPECT_EQ(list.Get(0), QStringLiteral("object pnlSettings: TRegPanel"));
    EXPECT_EQ(list.Get(3), QStringLiteral("    Caption = #1042#1082#1083#1102#1095#1077#1085#1086"));
    EXPECT_EQ(list.Get(7), QStringLiteral("      #1040#1074#1090#1086"));
}

TEST(FormTextTreeWindow, QuitWithoutSavingAndCtrlClose)
{
    using namespace FormTextTreeWindowTest_impl;
    TStringList list;
    list.SetText(QStringLiteral("  object p: TRegPanel\n    Tag = 1\n  end"));
    const QStringList before = list.ToStringList();
    // Three lines of form text plus this one make four. It stands after the closing end and
    // belongs to no component, so quitting without saving keeps it and a rebuild from the tree
    // drops it.
    list.Add(QStringLiteral("garbage-kept"));
    OnWindow([](IntfDesign::TDFMTreeBuilder* w) { Trigger(w, "mnuJustQuit"); });
    EXPECT_FALSE(IntfDesign::EditDFMTree(&list, QStringLiteral("P"), nullptr));
    EXPECT_EQ(list.Count(), 4);

    // Simulates a held Ctrl key, which turns a plain close of the window into a save. The source
    // is cleared again after the call so that later tests do not see the key as pressed.
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    OnWindow([](IntfDesign::TDFMTreeBuilder* w) { w->Close(); });
    EXPECT_TRUE(IntfDesign::EditDFMTree(&list, QStringLiteral("P"), nullptr));
    KeyState::SetModifierSource({});
    EXPECT_EQ(list.ToStringList(), before); // rebuilt from two blanks, the stray line gone
}

TEST(FormTextTreeWindow, RefusesToSaveWhatTheTreeCannotHold)
{
    using namespace FormTextTreeWindowTest_impl;
    TScopedRecordingMessageBoxes boxes;
    TStringList list;
    list.SetText(
        QStringLiteral("object img: TRegCheck\n  Picture.Data = {\n    0A0B}\n  Caption = 'Pic'\nend"));
    const QStringList before = list.ToStringList();
    OnWindow([](IntfDesign::TDFMTreeBuilder* w) { Trigger(w, "mnuSaveAndQuit"); });
    EXPECT_FALSE(IntfDesign::EditDFMTree(&list, QStringLiteral("Img"), nullptr));
    EXPECT_EQ(list.ToStringList(), before);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("ParseDFMList: multi-line value of Picture.Data at line 2 is not supported"));
}

TEST(FormTextTreeWindow, EditsNodePropertiesAndSavesText)
{
    using namespace FormTextTreeWindowTest_impl;
    TStringList list;
    list.SetText(QString::fromUtf8(kWindowPage));
    QString editorCaption, savedName;
    // Answers the file dialog without showing it: the proposed name is recorded and accepted. The
    // previous runner is kept and put back at the end, since the runner is shared by all file
    // dialogs.
    TFileDialog::TRunner previous = TFileDialog::SetRunner([&savedName](TFileDialog& d) {
        savedName = d.FileName();
        return true;
    });
    OnWindow([&](IntfDesign::TDFMTreeBuilder* w) {
        // without a selected node nothing is edited
        w->tv->SetSelected(nullptr);
        w->tv->OnDblClick()(w->tv);
        EXPECT_TRUE(editorCaption.isEmpty());

        // Queued before the double click, because that handler opens a second modal loop and
        // returns only when the list editor closes. By then the active modal widget is the editor
        // and not the tree builder.
        QTimer::singleShot(0, [&] {
            auto* viewer = dynamic_cast<TBaseTextViewer*>(QApplication::activeModalWidget());
            if (!viewer) {
                ADD_FAILURE() << "no list editor";
                return;
            }
            editorCaption = viewer->Caption();
            QString text = viewer->meTextViewer->Lines()->Text();
            EXPECT_TRUE(text.contains(QStringLiteral("'Включено'"))) << text.toStdString();
            text.replace(QStringLiteral("'Включено'"), QStringLiteral("'Вкл.'"));
            viewer->meTextViewer->Lines()->SetText(text);
            // Ends the editor as accepted, which is what carries the changed text back into the
            // node.
            viewer->SetModalResult(mrOk);
        });
        w->tv->SetSelected(w->tv->Items()->Item(1));
        w->tv->OnDblClick()(w->tv);
        EXPECT_EQ(w->pgc->ActivePage(), w->tsText);
        Trigger(w, "mnuRefreshDest");
        // Letters outside ASCII are written as decimal codes and ASCII characters as quoted text,
        // so the four characters of the new caption become three codes followed by a quoted dot.
        EXPECT_TRUE(
            w->meDest->Lines()->ToStringList().contains(QStringLiteral("    Caption = #1042#1082#1083'.'")));

        Trigger(w, "mnuSaveTextAs");
        EXPECT_TRUE(savedName.endsWith(QStringLiteral("/Default.txt"))) << savedName.toStdString();
        EXPECT_TRUE(w->sbStatus->Panel(0)->Text().contains(QStringLiteral(" bytes |")));
        EXPECT_EQ(w->sbStatus->Panel(1)->Text(), savedName);
        // The accepted dialog led to a real file, so it is removed again.
        QFile::remove(savedName);
        Trigger(w, "mnuJustQuit");
    });
    // The node was edited and the text even written to a file, but leaving without saving still
    // returns false.
    EXPECT_FALSE(IntfDesign::EditDFMTree(&list, QStringLiteral("Settings"), nullptr));
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(editorCaption, QStringLiteral("Properties for: chkOn"));
}
