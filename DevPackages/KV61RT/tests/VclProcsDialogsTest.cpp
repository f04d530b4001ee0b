#include "ModalDriver.h"
#include "../../../shared/devwin/tests/FormsOnKVLib.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/VclProcs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "uBaseInputQuery.h"
#include "uKVFormEnv.h"
#include "uTimeCounter.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV61RT {
namespace {

struct TBox
{
    const char* caption;
    const char* text;
    int icon;
};

void ExpectBoxes(const TScopedRecordingMessageBoxes& boxes, std::initializer_list<TBox> expected)
{
    ASSERT_EQ(boxes.Requests().size(), expected.size());
    int i = 0;
    for (const TBox& b : expected) {
        const TMessageBoxRequest& r = boxes.Requests()[std::size_t(i++)];
        EXPECT_EQ(r.Caption, QString::fromUtf8(b.caption));
        EXPECT_EQ(r.Text, QString::fromUtf8(b.text));
        EXPECT_EQ(r.Icon(), b.icon);
    }
}

TEST(KV61RTKeyedDialogs, PlainBoxesAndTheirDefaults)
{
    TScopedRecordingMessageBoxes boxes;
    ShowConnectionErrorDlgDef();
    ExpectBoxes(boxes, {{"Ошибка в работе программы", "Нет связи с устройством", MB_ICONERROR}});

    TScopedRecordingMessageBoxes questions;
    EXPECT_FALSE(ShowYesNoQuestionDialog("C", "T"));
    EXPECT_EQ(ShowYesNoCancelDialog("C", "T"), -1);
    questions.Answer({IDYES, IDNO});
    EXPECT_EQ(ShowYesNoCancelDialog("C", "T"), 1);
    EXPECT_EQ(ShowYesNoCancelDialog("C", "T"), 0);
    EXPECT_EQ(questions.Requests()[0].DefaultButton(), IDNO);
    EXPECT_EQ(questions.Requests()[1].DefaultButton(), IDCANCEL);
    EXPECT_EQ(ShowCustomInfoDialog("C", "T", dlgNumber), -1);
    EXPECT_EQ(questions.Requests().size(), 4u);
}

TEST(KV61RTKeyedDialogs, KeysWithoutLanguageRows)
{
    TScopedRecordingMessageBoxes boxes;
    ShowInfoWaitForEndDialogDef();
    EXPECT_EQ(ShowCustomMessageDlg("LogLoad\\DataReady", {}, dlgInfo), -1);
    EXPECT_EQ(ShowCustomMessageDlg("A\\B\\C", {}, dlgInfo), -1);
    EXPECT_EQ(ShowCustomMessageDlg("NoSeparator", {}, dlgInfo), -2);
    ExpectBoxes(
        boxes,
        {{"Warning",
          "Currently execution is not available.\nWait for the end of current operation and try again.",
          MB_ICONWARNING},
         {"LogLoad", "DataReady", MB_ICONINFORMATION},
         {"A", "B\\C", MB_ICONINFORMATION}});

    TScopedRecordingMessageBoxes questions;
    EXPECT_EQ(ShowYesNoQuestionDialogEx("No bar here", "x"), 255);
    questions.Answer({IDYES});
    EXPECT_EQ(ShowYesNoQuestionDialogEx("Журнал|Стереть %s?", "события"), 1);
    ExpectBoxes(questions, {{"Журнал", "Стереть события?", MB_ICONQUESTION}});

    try {
        ShowCustomInfoDlgWithKey("NoSeparator", dlgInfo);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("ShowCustomInfoDlgWithKey: Failed to find separator in CaptionMsgKey"));
    }
    try {
        ShowYesNoDlgWithKey("A\\B");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("ShowYesNoDlgWithKey: Number of token count in CaptionMsgKey must be = 3"));
    }
}

// The service object on a copy of the built program database; the keyed dialogs need its language rows.
class KV61RTKeyedDialogsOnKVLib : public ::FormsOnKVLib
{
protected:
    void Start()
    {
        FormsOnKVLib::Start();
        ASSERT_FALSE(KVGlobal::FormLangStr(QStringLiteral("MainProg\\LibModuleNotFound")).isEmpty());
    }
};

TEST_F(KV61RTKeyedDialogsOnKVLib, WaitForEndTextComesFromTheLanguageRow)
{
    Exec("INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru) VALUES "
         "('MainProg', '-', 'MainProg', 'Cap', 'string', 'Вопрос'), "
         "('MainProg', '-', 'MainProg', 'Msg1', 'string', 'a\\nb'), "
         "('MainProg', '-', 'MainProg', 'Msg2', 'string', 'c'), "
         "('MainProg', '-', 'MainProg', 'Msg3', 'string', 'd')");
    Exec("INSERT OR REPLACE INTO Storage (Section, Key, Value) VALUES ('Export', 'DeviceInfo.Ru', 'Устройство "
         "$DevName')");
    Start();
    EXPECT_EQ(GetDevInfoStorageStr(), QStringLiteral("Устройство $DevName"));
    TScopedRecordingMessageBoxes boxes;
    ShowInfoWaitForEndDialogDef();
    EXPECT_FALSE(ShowYesNoDlgWithKey("MainProg\\Cap\\Msg;1-3"));
    EXPECT_FALSE(ShowYesNoDlgWithKey("MainProg\\Cap\\Msg;3-1"));
    ExpectBoxes(boxes,
                {{"Внимание",
                  "Выполнение сейчас недоступно.\nДождитесь окончания текущей операции и повторите попытку.",
                  MB_ICONWARNING},
                 {"Вопрос", "a\nbcd", MB_ICONQUESTION},
                 {"Вопрос", "", MB_ICONQUESTION}});
}

void AnswerIntegerInput(const QString& text, QString* caption = nullptr, QString* prompt = nullptr,
                        QString* initial = nullptr)
{
    WhenModal<TfmBaseInputQuery>([=](TfmBaseInputQuery* f) {
        if (caption) *caption = f->Caption();
        if (prompt) *prompt = f->lbeValue->EditLabel()->Caption();
        if (initial) *initial = f->lbeValue->Text();
        f->lbeValue->SetText(text);
        f->OKBtn->PushButton()->click();
    });
}

TEST(KV61RTKeyedDialogs, IntegerInputWithRowSelectionDefaults)
{
    TScopedRecordingMessageBoxes boxes;
    QString caption, prompt, initial;
    int v = 0;
    AnswerIntegerInput("11", &caption, &prompt, &initial);
    EXPECT_FALSE(CustomInputInteger("", 5, 1, 10, v));
    EXPECT_EQ(v, 5);
    EXPECT_EQ(caption, QStringLiteral("Table row selection"));
    EXPECT_EQ(prompt, QStringLiteral("1..10"));
    EXPECT_EQ(initial, QStringLiteral("5"));
    ExpectBoxes(boxes, {{"Table row selection", "Row selection error", MB_ICONERROR}});

    AnswerIntegerInput("7");
    EXPECT_TRUE(CustomInputInteger("", 5, 1, 10, v));
    EXPECT_EQ(v, 7);

    TScopedRecordingMessageBoxes done;
    AnswerIntegerInput("7");
    EXPECT_TRUE(InputInteger("Строки", "%d..%d", "Строка %d", "", 1, 1, 10, v));
    ExpectBoxes(done, {{"Строки", "Строка 7", MB_ICONINFORMATION}});
}

TEST(KV61RTStatusProgress, PanelTextOnAFakeClock)
{
    TStatusBar bar;
    bar.AddPanel(200, "before");
    std::int64_t now = 0;
    TTimeCounter counter;
    counter.SetClock([&now] { return now; });
    int anim = 0, total = 0;
    ShowTextProgressInStatusBar(&bar, 0, &counter, anim, total, -200);
    EXPECT_EQ(total, 200);
    now = 100'000'000; // 0.1 s
    ShowTextProgressInStatusBar(&bar, 0, &counter, anim, total, 50);
    EXPECT_EQ(bar.Panel(0)->Text(), QStringLiteral("before"));
    ShowTextProgressInStatusBar(&bar, 0, &counter, anim, total, 200);
    EXPECT_TRUE(bar.Panel(0)->Text().endsWith(QStringLiteral(" | 0.1 c | 100.0%")));
    EXPECT_FALSE(counter.Counting());
    ShowTextProgressInStatusBar(&bar, 0, &counter, anim, total, 0);
    EXPECT_TRUE(bar.Panel(0)->Text().isEmpty());
}

// Answers every file dialog while it lives, recording what it showed.
struct TKV61RTFileAnswer
{
    TKV61RTFileAnswer(QString name, bool accept)
    {
        previous = TFileDialog::SetRunner([this, name, accept](TFileDialog& d) {
            shown << d.Title() << d.Filter() << d.FileName() << (d.IsSaveDialog() ? "save" : "open");
            d.SetFileName(name);
            return accept;
        });
    }
    ~TKV61RTFileAnswer() { TFileDialog::SetRunner(previous); }
    TFileDialog::TRunner previous;
    QStringList shown;
};

TEST(KV61RTFileDialogs, KindsNamesAndWrittenBytes)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("out.dat");
    {
        TKV61RTFileAnswer answer(target, true);
        EXPECT_EQ(GetCustomFileName(nullptr, dir.path() + "/", "Full Cluster", "MapLogs", false), target);
        EXPECT_EQ(answer.shown,
                  (QStringList{"Select file name for cluster MapLogs", "Data files (*.dat)|*.dat",
                               dir.filePath("MapLogs.dat"), "save"}));
        answer.shown.clear();
        EXPECT_TRUE(GetCustomFileName(nullptr, "", "Full Cluster", "", false).isEmpty());
        EXPECT_TRUE(GetCustomFileName(nullptr, "", "Unknown", "x", false).isEmpty());
        EXPECT_TRUE(answer.shown.isEmpty());
        EXPECT_EQ(GetCustomFileName(nullptr, dir.path() + "/", "Osc CPU Points", "osc1", true), target);
        EXPECT_EQ(answer.shown.at(2), dir.filePath("osc1.cpu"));
        std::unique_ptr<TFileDialog> excel(CreateFileDialogEx(nullptr, "Excel", "", false));
        EXPECT_EQ(excel->Filter(), QStringLiteral("Excel files (*.xlsx)|*.xlsx"));
        EXPECT_EQ(SaveBytesToFileByDialog(QByteArray("\x01\x02\x00\x03", 4), nullptr, "T", "Data files",
                                          "dat", "d.dat"),
                  target);
    }
    {
        TKV61RTFileAnswer cancel(target, false);
        EXPECT_TRUE(GetCustomFileName(nullptr, "", "Binary", "b", true).isEmpty());
    }
    TBytes read;
    ProcessFileWithCustomProcRef(
        target, [&](TBytes& b) { read = b; }, true);
    EXPECT_EQ(read, QByteArray("\x01\x02\x00\x03", 4));
}

TEST(KV61RTFileDialogs, AProcedureThatRaisesLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("settings.bin");
    SaveBytes(QByteArray("keep"), QByteArray(), name);
    EXPECT_THROW(ProcessFileWithCustomProcRef(
                     name, [](TBytes&) { throw Exception(QStringLiteral("no data")); }, false),
                 Exception);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    ProcessFileWithCustomProcRef(
        name, [](TBytes& b) { b = "new"; }, false);
    f.seek(0);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
}

} // namespace
} // namespace KV61RT
