#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrlsExt.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uBaseConst.h"
#include "uBaseInputQuery.h"
#include "uBaseTextViewer.h"

#include "Exception.h"

#include <QBuffer>
#include <QPushButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TTagObject : TObject
{};

void AnswerInput(const QString& text, bool ok = true)
{
    WhenModal<TfmBaseInputQuery>([text, ok](TfmBaseInputQuery* f) {
        f->lbeValue->SetText(text);
        (ok ? f->OKBtn : f->CancelBtn)->PushButton()->click();
    });
}

void PressOk()
{
    WhenModal<TBaseTextViewer>([](TBaseTextViewer* v) { v->btnOK->PushButton()->click(); });
}

QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Answers every file dialog with one name while it lives.
struct TScopedFileAnswer
{
    explicit TScopedFileAnswer(QString name)
    {
        previous = TFileDialog::SetRunner([name](TFileDialog& d) {
            d.SetFileName(name);
            return true;
        });
    }
    ~TScopedFileAnswer() { TFileDialog::SetRunner(previous); }
    TFileDialog::TRunner previous;
};

} // namespace

TEST(InputPrompts, InputIntegerChecksTheRangeAndReportsWithTheCallersTexts)
{
    struct Case
    {
        QString answer;
        bool ok;
        int res;
    };
    const Case cases[] = {{"11", false, 4}, {"$A", true, 10}, {"5", true, 5}, {"", false, 4}, {"x", false, 4}};
    for (const Case& c : cases) {
        TScopedRecordingMessageBoxes boxes;
        int res = -1;
        AnswerInput(c.answer);
        EXPECT_EQ(TDialogUtils::InputInteger("Cap", "From %d to %d", "", "Bad %s", 4, 1, 10, res), c.ok) << c.answer.toStdString();
        EXPECT_EQ(res, c.res) << c.answer.toStdString();
        ASSERT_EQ(boxes.Requests().size(), c.ok ? 0u : 1u) << c.answer.toStdString();
        if (!c.ok) {
            EXPECT_EQ(boxes.Requests()[0].Caption, "Cap");
            EXPECT_EQ(boxes.Requests()[0].Text, "Bad %s"); // shown unchanged
        }
    }
}

TEST(InputPrompts, CancelLeavesTheValueAndQuickInputRaisesOnText)
{
    int res = 0;
    AnswerInput("7", false);
    EXPECT_FALSE(TDialogUtils::InputInteger("Cap", "%d..%d", "", "", 3, 1, 10, res));
    EXPECT_EQ(res, 3);

    int value = 0x1F;
    QString shown;
    WhenModal<TfmBaseInputQuery>([&shown](TfmBaseInputQuery* f) {
        shown = f->lbeValue->Text();
        f->lbeValue->SetText("abc");
        f->OKBtn->PushButton()->click();
    });
    EXPECT_THROW(TDialogUtils::QuickInputInteger("Cap", "Value", value, true), Exception);
    EXPECT_EQ(shown, "$00001F");
}

TEST(TextViewer, EditedStreamHoldsTheMarkAndTheMemoText)
{
    QBuffer buffer;
    buffer.setData("old\r\ntext");
    buffer.open(QIODevice::ReadWrite);
    WhenModal<TBaseTextViewer>([](TBaseTextViewer* v) {
        v->meTextViewer->SetText("one\r\ntwo");
        v->btnOK->PushButton()->click();
    });
    EXPECT_TRUE(TDialogUtils::EditListAsText(&buffer, "Edit", {}, false, 0));
    EXPECT_EQ(buffer.data(), QByteArray("\xEF\xBB\xBFone\r\ntwo\r\n"));
}

TEST(TextViewer, ListObjectsAreKeptOnlyWhileTheLineCountStays)
{
    TTagObject a, b;
    TStringList list;
    list.AddObject("a", &a);
    list.AddObject("b", &b);
    WhenModal<TBaseTextViewer>([](TBaseTextViewer* v) {
        v->meTextViewer->SetText("A\r\nB");
        v->btnOK->PushButton()->click();
    });
    EXPECT_TRUE(TDialogUtils::EditListAsText(&list, "Edit", {}, false, cEnableObjects));
    EXPECT_EQ(list.Text(), "A\r\nB\r\n");
    EXPECT_EQ(list.Objects(0), &a);
    EXPECT_EQ(list.Objects(1), &b);

    WhenModal<TBaseTextViewer>([](TBaseTextViewer* v) {
        v->meTextViewer->Lines()->Add("C");
        v->btnOK->PushButton()->click();
    });
    EXPECT_TRUE(TDialogUtils::EditListAsText(&list, "Edit", {}, false, cEnableObjects));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Objects(0), nullptr);
}

TEST(TextViewer, ReadOnlyViewHasNoButtonsAndEscapeClosesIt)
{
    bool buttonsShown = true;
    WhenModal<TBaseTextViewer>([&buttonsShown](TBaseTextViewer* v) {
        buttonsShown = v->pnlButtons->isVisible();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(v->meTextViewer->Editor(), &esc);
    });
    EXPECT_FALSE(uBaseTextViewer::ViewListAsText(nullptr, "text", "View"));
    EXPECT_FALSE(buttonsShown);
    EXPECT_EQ(uBaseTextViewer::frmTextViewer(), nullptr);
}

TEST(TextViewer, StatusPanelsCaretAndCommandsThroughTheInterfaces)
{
    TBaseTextViewer viewer;
    viewer.AcceptParams(nullptr, "first\r\nsecond", QString(), {}, false, 0);
    auto* status = qobject_cast<IStatusCommands*>(&viewer);
    auto* owner = qobject_cast<IListOwner*>(&viewer);
    auto* commands = qobject_cast<ICustomCommands*>(&viewer);
    ASSERT_TRUE(status && owner && commands);

    status->ShowStatusText("last", 5);
    EXPECT_EQ(viewer.sbStatus->Panel(1)->Text(), "last");

    QTextCursor cursor = viewer.meTextViewer->Editor()->textCursor();
    cursor.setPosition(QStringLiteral("first\n").size() + 2);
    viewer.meTextViewer->Editor()->setTextCursor(cursor);
    owner->ShowCaretPos();
    EXPECT_EQ(viewer.sbStatus->Panel(0)->Text(), "Row: 2 | Col: 3 | Pos: 8");
    EXPECT_EQ(owner->GetListObj()->Count(), 2);

    EXPECT_EQ(commands->AddCommand("One", TNotifyEvent(), nullptr), 0);
    EXPECT_EQ(commands->AddCommand("Two", TNotifyEvent(), nullptr), 1);
    EXPECT_TRUE(viewer.btnCustomCmd->Visible());
    EXPECT_EQ(viewer.btnCustomCmd->Caption(), "Custom Cmd");
    EXPECT_EQ(qobject_cast<TMenuItem*>(commands->GetCommandObj(1))->Caption(), "Two");
    EXPECT_EQ(commands->GetCommandObj(2), nullptr);
}

TEST(TextViewer, SaveAndLoadUtf8WithAndWithoutTheMark)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    TBaseTextViewer viewer;
    viewer.AcceptParams(nullptr, QString::fromUtf8("Привет\r\nb"), QString(), {}, false, cEnableSave);
    {
        TScopedFileAnswer answer(name);
        viewer.SaveTextToFile();
    }
    EXPECT_EQ(FileBytes(name), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Привет\r\nb\r\n").toUtf8());
    EXPECT_EQ(viewer.File_Name, name);
    EXPECT_TRUE(viewer.sbStatus->Panel(0)->Text().startsWith("20 bytes | "));
    EXPECT_EQ(viewer.sbStatus->Panel(1)->Text(), name);

    const QString plain = dir.filePath("plain.txt");
    QFile f(plain);
    f.open(QIODevice::WriteOnly);
    f.write(QString::fromUtf8("ä\nz").toUtf8());
    f.close();
    for (const QString& file : {name, plain}) {
        TScopedFileAnswer answer(file);
        viewer.LoadTextFromFile();
    }
    EXPECT_EQ(viewer.meTextViewer->Lines()->Count(), 2);
    EXPECT_EQ(viewer.meTextViewer->Lines()->Strings(0), QString::fromUtf8("ä"));
}

TEST(TextViewer, LoadOfAMissingFileShowsTheErrorAndTheViewerStaysOpen)
{
    QTemporaryDir dir;
    TScopedRecordingMessageBoxes boxes;
    TScopedFileAnswer answer(dir.filePath("missing.txt"));
    bool openAfter = false;
    WhenModal<TBaseTextViewer>([&openAfter](TBaseTextViewer* v) {
        v->btnLoad->PushButton()->click();
        openAfter = v->isVisible();
        v->btnCancel->PushButton()->click();
    });
    EXPECT_FALSE(uBaseTextViewer::EditListAsText(nullptr, "x", "Edit", {}, false, cEnableLoad));
    EXPECT_TRUE(openAfter);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("missing.txt"));
}
