#include "TDialogUtils.h"

#include "Exception.h"
#include "MessageBoxService.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// A language table as the program's lookup serves it: a missing key gives "".
TStrStrFunc Lang(const QHash<QString, QString>& texts)
{
    return [texts](const QString& key) { return texts.value(key); };
}

} // namespace

TEST(DialogUtils, CaptionAndMessageComeFromOneText)
{
    TScopedRecordingMessageBoxes boxes;
    const auto lang = Lang({{"Main\\Two", "Title|One\\nTwo"}, {"Main\\Args", "Cap|%1 of %2"}});
    TDialogUtils::ShowCustomInfoDlgWithParams("Main\\Two", {}, lang, dlgInfo);
    TDialogUtils::ShowCustomInfoDialogEx("Main\\Two", QString(), lang, dlgInfo);
    TDialogUtils::ShowCustomInfoDlgFast("|", dlgError);
    TDialogUtils::ShowCustomInfoDlgWithParams("Main\\Args", {"3", "7"}, lang, dlgInfo);
    TDialogUtils::ShowCustomInfoDlgWithParams("Main\\Args", {}, lang, dlgInfo);
    TDialogUtils::ShowCustomInfoDlgFast("Only a caption", dlgWarning);
    const auto& r = boxes.Requests();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].Caption, "Title");
    EXPECT_EQ(r[0].Text, "One\r\nTwo");
    EXPECT_EQ(r[0].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(r[1].Text, "One\\nTwo");
    EXPECT_EQ(r[2].Caption, "Error Message");
    EXPECT_EQ(r[2].Text, "Uknown Error");
    EXPECT_EQ(r[2].Icon(), MB_ICONERROR);
    EXPECT_EQ(r[3].Text, "3 of 7");
    EXPECT_EQ(r[4].Text, "%1 of %2");
    EXPECT_EQ(r[5].Caption, "Only a caption");
    EXPECT_EQ(r[5].Text, "Uknown Error");
    EXPECT_EQ(r[5].Icon(), MB_ICONWARNING);
}

TEST(DialogUtils, ArgumentsAreReplacedInOnePass)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("v%1").arg(i);
    ten[2] = "%1"; // a value that looks like a placeholder stays as it is
    EXPECT_EQ(TDialogUtils::ReplaceArgsWithValues("%10|%1|%3|%11|%0|%", ten), "v10|v1|%1|v11|%0|%");
    EXPECT_EQ(TDialogUtils::ReplaceArgsWithValues("%12", {"a", "b"}), "a2");
    EXPECT_EQ(TDialogUtils::ReplaceArgsWithValues("%1", {}), "%1");
}

TEST(DialogUtils, LangDialogTakesANamedCaptionAndAnswersByKind)
{
    TScopedRecordingMessageBoxes boxes;
    const auto lang = Lang({{"ImportError\\WrongDevName", "Wrong device"},
                            {"ImportError\\Import_Error_Caption", "Import"},
                            {"ImportError\\Both", "Cap|Msg"},
                            {"ImportError\\Three", "a|b|c"}});
    EXPECT_EQ(
        TDialogUtils::ShowCustomLangDialog("ImportError\\WrongDevName|Import_Error_Caption", lang, dlgInfo),
        -1);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Import");
    EXPECT_EQ(boxes.Requests()[0].Text, "Wrong device");

    boxes.Answer({IDYES, IDNO, IDCANCEL});
    EXPECT_EQ(TDialogUtils::ShowCustomLangDialog("ImportError\\Both|Ignored", lang, dlgCancel), 1);
    EXPECT_EQ(TDialogUtils::ShowCustomLangDialog("ImportError\\Both", lang, dlgCancel), 0);
    EXPECT_EQ(TDialogUtils::ShowCustomLangDialog("ImportError\\Both", lang, dlgCancel), -1);
    EXPECT_EQ(boxes.Requests()[1].Caption, "Cap");
    EXPECT_EQ(boxes.Requests()[1].Flags, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    EXPECT_EQ(boxes.Requests()[1].DefaultButton(), IDCANCEL);

    const size_t before = boxes.Requests().size();
    EXPECT_EQ(TDialogUtils::ShowCustomLangDialog("ImportError\\Three", lang, dlgInfo), -1);
    EXPECT_EQ(TDialogUtils::ShowCustomInfoDialogEx("ImportError\\WrongDevName", "x", lang, dlgInfo), -1);
    EXPECT_EQ(boxes.Requests().size(), before); // nothing shown
    EXPECT_EQ(TDialogUtils::ShowCustomInfoDialog("c", "m", dlgNumber), -1);
    EXPECT_EQ(boxes.Requests().size(), before);
}

TEST(DialogUtils, QuestionBoxesDefaultAsTheirFlagsSay)
{
    TScopedRecordingMessageBoxes boxes; // no scripted answers: the default button answers
    EXPECT_FALSE(TDialogUtils::ShowYesNoQuestionDialog("c", "m"));
    EXPECT_EQ(TDialogUtils::ShowYesNoCancelDialog(), -1);
    EXPECT_TRUE(TDialogUtils::ShowOKCancelDialog("c", "m"));
    const auto& r = boxes.Requests();
    EXPECT_EQ(r[0].Flags, 0x124);
    EXPECT_EQ(r[1].Flags, 0x223);
    EXPECT_EQ(r[1].Caption, "Confirm saving or cancel");
    EXPECT_EQ(r[1].Text, "Some changes were made. Do you want to save changes?");
    EXPECT_EQ(r[2].Flags, 0x21);
    boxes.Answer({IDYES});
    EXPECT_EQ(TDialogUtils::ShowCustomInfoDialog("c", "m", dlgQuery), 1);
}

TEST(DialogUtils, JoinedTextsAndNumberedRanges)
{
    TScopedRecordingMessageBoxes boxes;
    const auto lang = Lang({{"Sec\\Msg1", "first\\n"},
                            {"Sec\\Msg2", "second"},
                            {"Sec\\Msg4", "fourth"},
                            {"Sec\\Cap", "Caption|with bar"}});
    EXPECT_EQ(TDialogUtils::JoinLangValues("Sec", "Msg;2-1", lang), "");
    EXPECT_EQ(TDialogUtils::JoinLangValues("Sec", "Msg;4", lang), "fourth");
    EXPECT_EQ(TDialogUtils::JoinLangValues("Sec", "Msg;1-2", lang), "first\nsecond");
    EXPECT_EQ(TDialogUtils::JoinLangValues("Sec", "Msg2", lang), "second");
    EXPECT_THROW(TDialogUtils::JoinLangValues("Sec", "Msg;x-2", lang), Exception);

    TDialogUtils::ShowJoinedMessageDialog("Sec\\Cap\\Msg;1-2", lang, dlgInfo);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Caption|with bar");
    EXPECT_EQ(boxes.Requests()[0].Text, "first\nsecond");
    try {
        TDialogUtils::ShowJoinedMessageDialog("Sec\\Cap", lang, dlgInfo);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ShowJoinedMessageDialog: Number of token count in CaptionMsgKey must be = 3");
    }
}

TEST(DialogUtils, StoredTextsNeverFailToFormat)
{
    const auto lang = Lang({{"A", "Cap|Port %s: %d%% done"}, {"B", "no percent"}, {"C", "Cap|%s and %s"}});
    EXPECT_EQ(TDialogUtils::GetMessageArray("A", "COM1", lang), (QStringList{"Cap", "Port COM1: %d% done"}));
    EXPECT_EQ(TDialogUtils::GetMessageArray("B", "x", lang), QStringList{"no percent"});
    EXPECT_EQ(TDialogUtils::GetMessageArray("C", "x", lang), (QStringList{"Cap", "x and %s"}));
    EXPECT_EQ(TDialogUtils::GetMessageArray("C", "", lang), (QStringList{"Cap", "%s and %s"}));
}
