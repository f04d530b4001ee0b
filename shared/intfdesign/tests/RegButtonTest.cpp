/*
 * Drives a register button the way a page does: a target and tokens are set, an index arrives from
 * a list, a token or the page's register variables, and a simulated click hands the result to a
 * recording show procedure. The recorded string has the target, then the tokens with the index put
 * in, then the caption. Other tests cover the paths that open nothing, such as disabled clicks, a
 * missing show procedure or a token value that is no number. The last ones check target parsing
 * and the round trip through form text. Message boxes and the application exception handler are
 * replaced by recorders, so failures can be compared as text.
 */
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "uRegForm.h"
#include "PictureTestSupport.h"
#include "TestControls.h"
#include "TestHelpers.h"
#include "FormStreaming.h"
#include "uRegButton.h"
#include "uRegControls.h"
#include "uRegVars.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace RegButtonTest_impl {

// Sends a press and a release straight to the inner push button, as both are needed for a click.
// The release carries NoButton as its button state because nothing is held down any more.
// sendEvent delivers synchronously, so the click's effects can be checked as soon as this returns.
void ClickWith(TRegButton& button, Qt::KeyboardModifiers keys)
{
    QWidget* w = button.PushButton();
    const QPoint at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, keys);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, keys);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Stands in for the code that opens design forms and logs what it was asked to open. The procedure
// captures this, so the object has to outlive the button holding it; the tests declare it before
// the button for that reason.
struct TShown
{
    QStringList Calls;
    TShowDesignFormProc Proc()
    {
        return [this](const QString& key, const QString& tokens) { Calls << key + " / " + tokens; };
    }
};

} // namespace RegButtonTest_impl

TEST(RegButton, ListDrivesCaptionEnabledStateAndTheTargetsTokens)
{
    RegButtonTest_impl::TShown shown;
    TPictureTestList list;
    TRegButton button;
    button.SetBounds(0, 0, 75, 25);
    button.SetTargetStr("FormKey=StageBlock");
    EXPECT_EQ(button.ActionType(), regShowForm);
    button.AcceptTokens("STG=0");
    button.SetCaptionMask("Stage $N");
    button.SetApplyDataType(adEnabled);
    button.AcceptShowProc(shown.Proc());
    // Ties the button to the list: the later SetCurIndex calls on the list reach the button
    // without further help.
    button.NotifyServerOrClient(&list, 1);
    EXPECT_EQ(button.Caption(), "") << "no item chosen changes nothing";
    // With adEnabled the index also works as a switch: 0 disables the button and 2 enables it.
    list.SetCurIndex(0);
    EXPECT_FALSE(button.Enabled());
    list.SetCurIndex(2);
    EXPECT_TRUE(button.Enabled());
    // $N counts from one while the token counts from zero, so index 2 shows as "Stage 3" but is
    // sent as STG=2.
    EXPECT_EQ(button.Caption(), "Stage 3");
    RegButtonTest_impl::ClickWith(button, Qt::NoModifier);
    EXPECT_EQ(shown.Calls, QStringList{"FormKey=StageBlock / STG=2@Caption=Stage 3"});

    button.SetCaptionMask("");
    list.SetCurIndex(1);
    EXPECT_EQ(button.Caption(), "") << "an empty mask empties the caption";
    button.SetCaptionMask("$V and $V");
    // $V is the index itself, without the added one, and just the first occurrence in the mask is
    // replaced.
    EXPECT_EQ(button.ApplyCaptionMask(7), "7 and $V");
}

TEST(RegButton, TokensForAnIndex)
{
    TRegButton button;
    button.SetCaption("Open");
    button.AcceptTokens("IDX=0|GRP=1");
    // With a valid index the first token name is kept and gets the index, and the GRP part is
    // dropped. An index of -1 returns the tokens unchanged.
    EXPECT_EQ(button.ApplyDataIndex(4) + "@Caption=" + button.Caption(), "IDX=4@Caption=Open");
    EXPECT_EQ(button.ApplyDataIndex(-1), "IDX=0|GRP=1");

    // A token from the manager, renamed on the way.
    button.AcceptTokens("IDX=0");
    EXPECT_FALSE(button.ApplyTokenNameAndValue("IDX=5")) << "only with adToken";
    button.SetApplyDataType(adToken);
    // The pair reads incoming name, then own name: a value arriving as STAGE is stored under IDX,
    // so "STAGE=5" gives a token index of 5. OTHER matches neither name and is refused.
    button.SetReplaceTokens("STAGE=IDX");
    EXPECT_TRUE(button.ApplyTokenNameAndValue("STAGE=5"));
    EXPECT_EQ(button.TokenIndex(), 5);
    EXPECT_EQ(button.TokenWithParams(), "IDX=5@Caption=");
    EXPECT_FALSE(button.ApplyTokenNameAndValue("OTHER=2"));

    // Group and tab share one number, with the group above the low eight bits: 1 * 256 + 4 = 260.
    // Decoding has to give both parts back.
    EXPECT_EQ(EncodeGrpTabToInt64(1, 4), 260);
    int grp = 0, tab = 0;
    DecodeInt64ToGrpTab(260, grp, tab);
    EXPECT_EQ(grp, 1);
    EXPECT_EQ(tab, 4);
}

TEST(RegButton, TabIndexFromThePagesRegisterVariables)
{
    TWinControl plain;
    auto* orphan = new TRegButton(&plain);
    orphan->SetApplyDataType(adTabIndex);
    EXPECT_EQ(orphan->GetDataIndex(), -1) << "an owner holding no register variables";

    TRegForm page;
    QObject* found = nullptr;
    // Hash -1 is the key under which a page hands out its register variables, and the button on
    // this page takes its tab and group from that same object.
    ASSERT_TRUE(page.GetCompByHash(-1, found));
    auto* vars = qobject_cast<TRegVariables*>(found);
    ASSERT_NE(vars, nullptr);
    vars->SetTabIndex(4);
    vars->SetGroupIdx(1);
    auto* button = new TRegButton(&page);
    button->SetParent(&page);
    button->SetApplyDataType(adTabIndex);
    button->AcceptTokens("GRP=0|TAB=0");
    button->SetCaptionMask("G$G-T$T");
    EXPECT_EQ(button->GetDataIndex(), 260);
    // The tokens carry the positions from zero, group 1 and tab 4, while the $G and $T masks add
    // one for the reader, giving G2-T5.
    EXPECT_EQ(button->TokenWithParams(), "GRP=1|TAB=4@Caption=G2-T5");
    vars->SetTabIndex(200);
    EXPECT_EQ(button->GetDataIndex(), -1) << "positions from 128 are none";
}

TEST(RegButton, ClicksCtrlClicksMissingShowProcAndClosing)
{
    TScopedRecordingMessageBoxes boxes;
    TRegButton button;
    button.SetBounds(0, 0, 75, 25);
    button.SetTargetStr("FormKey=X");
    int ctrl = 0;
    // Ctrl-click has its own event, separate from the action. It must get through while ordinary
    // clicks are disabled, and an ordinary click must not raise it.
    button.SetCtrlClickEvent(TNotifyEvent([&](QObject*) { ++ctrl; }));
    button.SetDisableClicks(true);
    RegButtonTest_impl::ClickWith(button, Qt::NoModifier);
    EXPECT_TRUE(boxes.Requests().empty()) << "clicks disabled";
    RegButtonTest_impl::ClickWith(button, Qt::ControlModifier);
    EXPECT_EQ(ctrl, 1) << "Ctrl-click still works";
    button.SetDisableClicks(false);
    RegButtonTest_impl::ClickWith(button, Qt::NoModifier);
    // Exactly one request in total also shows that the Ctrl-click before it did not run the show
    // action.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "ShowDesignForm");
    EXPECT_EQ(boxes.Requests()[0].Text, "ShowProc is not assigned");
    EXPECT_EQ(ctrl, 1);

    TForm form;
    auto* closer = new TRegButton(&form);
    closer->SetParent(&form);
    closer->SetActionType(regCloseOwner);
    form.show();
    ASSERT_TRUE(form.isVisible());
    RegButtonTest_impl::ClickWith(*closer, Qt::NoModifier);
    EXPECT_FALSE(form.isVisible());
    TRegButton orphan;
    orphan.SetActionType(regCloseOwner);
    // Without an owning form the call has to return quietly, so reaching the end of the test is
    // the check.
    orphan.CloseOwner(); // no form: nothing
}

TEST(RegButton, BadTokenValueReachesTheHandlerAndOpensNothing)
{
    RegButtonTest_impl::TShown shown;
    QStringList errors;
    // The handler is process-wide and the lambda refers to the local errors list, so the previous
    // one is put back right after the click, before the checks and before the list goes out of
    // scope.
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { errors << e.Message(); });
    TRegForm page;
    auto* block = new TTestContainer(&page);
    block->SetParent(&page);
    block->fTemplate = "Buf";
    block->fValues = "x";
    auto* button = new TRegButton(&page);
    // The page owns the button but the block is its parent, and the token value is taken from that
    // block. The block's "x" therefore overrides the 0 in "IDX=0" and fails to convert.
    button->SetParent(block);
    button->SetBounds(0, 0, 75, 25);
    button->SetTargetStr("FormKey=X");
    button->AcceptTokens("IDX=0");
    button->AcceptShowProc(shown.Proc());
    RegButtonTest_impl::ClickWith(*button, Qt::NoModifier);
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(errors, QStringList{"TRegButton.TokenIndex: Failed to get int value for 'x'"});
    EXPECT_TRUE(shown.Calls.isEmpty());
    block->fValues = "1|3";
    EXPECT_EQ(button->TokenIndex(), 3) << "the last value";
}

TEST(RegButton, TargetsByIndexAndPageRecords)
{
    TRegButton button;
    button.SetUseTargetIdx(true);
    TStringList values;
    values.AddStrings(QStringList{"A", "B"});
    button.SetTargetValues(&values);
    // An index past the end grows the list: two values and index 3 give four entries, the new ones
    // empty. An empty entry yields an empty target, without the FormKey prefix.
    button.SetTargetIdx(3);
    EXPECT_EQ(button.TargetValues()->Count(), 4);
    EXPECT_EQ(button.GetTargetStr(), "");
    button.SetTargetIdx(1);
    EXPECT_EQ(button.GetTargetStr(), "FormKey=B");
    // In index mode the target is written into the value list at the current index, here 1, and
    // without its prefix, which GetTargetStr adds again when reading.
    button.SetTargetStr("FormKey=C");
    EXPECT_EQ(button.TargetValues()->Get(1), "C");

    // A page record needs exactly three numbers. Too few, too many and a part that is no number
    // are each refused.
    struct
    {
        const char* target;
        bool ok;
    } const cases[] = {{"1_2_3", true}, {"1_2", false}, {"1_x_3", false}, {"1_2_3_4", false}};
    for (const auto& k : cases) {
        button.SetTargetStr(k.target);
        EXPECT_EQ(button.ParseTargetStr(), k.ok) << k.target;
    }
    button.SetTargetStr("1_2_3");
    button.ParseTargetStr();
    EXPECT_EQ(button.FormDataRec().TreeID, 2);
}

TEST(RegButton, PageTextKeepsActionModalAndApplyTypesByName)
{
    RegisterControls();
    TRegButton button;
    button.setObjectName("btnOpen");
    button.SetTargetStr("FormKey=StageBlock");
    button.SetModalType(mtCancel);
    button.SetApplyDataType(adTabIndex);
    const QStringList lines = WriteComponentToLines(&button);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains("ActionType = regShowForm")) << text.toStdString();
    EXPECT_TRUE(text.contains("ModalType = mtCancel"));
    EXPECT_TRUE(text.contains("ApplyDataType = adTabIndex"));
    EXPECT_FALSE(text.contains("Code")) << "the codes are not written themselves";

    TRegButton read;
    ReadComponentFromText(&read, text);
    EXPECT_EQ(read.ActionType(), regShowForm);
    EXPECT_EQ(read.ModalType(), mtCancel);
    EXPECT_EQ(read.ApplyDataType(), adTabIndex);
    EXPECT_EQ(read.GetTargetStr(), "FormKey=StageBlock");
    // A name that is no known action type has to stop the reading with an exception instead of
    // leaving a default action in place.
    EXPECT_THROW(ReadComponentFromText(&read, "object btnOpen: TRegButton\n  ActionType = regFly\nend"), Exception);
}
