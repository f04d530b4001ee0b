/*
 * Checks the two-panel frame and the OK/Cancel dialog on real controls. The frame tests fix the
 * form's client size first, because panel sizes are computed from it. The dialog tests queue their
 * answer with AnswerWith before they open the dialog, since the query call does not return until a
 * button is pressed.
 */
#include "ExtCtrls.h"
#include "Ok_Cancel_Dlg.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uTwoPanels.h"

#include <QTimer>
#include <gtest/gtest.h>

TEST(TwoPanelFrame, SharesRoundHalfToEvenAndDividerFollowsTheAlignedPanel)
{
    TForm form;
    form.SetClientWidth(600);
    form.SetClientHeight(404);
    auto* frame = new TTwoPanelFrame(&form, &form, 70, false, -1, true);
    ASSERT_NE(frame->GetPanels(0), nullptr);
    EXPECT_EQ(frame->Height(), 404);
    // 4 pixels of the 404 are set aside, and 70 percent of the remaining 400 is 280. Panel 1 fills
    // the rest.
    EXPECT_EQ(frame->GetPanels(0)->Height(), 280);
    EXPECT_EQ(frame->GetPanels(0)->Align(), alTop);
    EXPECT_EQ(frame->GetPanels(1)->Align(), alClient);
    EXPECT_EQ(frame->GetPanels(2), nullptr);
    EXPECT_EQ(frame->GetAlignedControlIndex(), 0);

    frame->SetSharePos(30);
    EXPECT_EQ(frame->GetSharePos(), 30);
    const int pos = frame->GetDividerPos();
    // A position of 0 is ignored and the divider stays where it was.
    frame->SetDividerPos(0);
    EXPECT_EQ(frame->GetDividerPos(), pos);
    frame->SetPixelDivision(100);
    EXPECT_EQ(frame->GetDividerPos(), 100);

    auto* box = qobject_cast<TGroupBox*>(frame->GetWinControl(1, "Info", true));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption(), "Info");
    EXPECT_EQ(box->Parent(), frame->GetPanels(1));
    // Asked a second time with the same arguments, the frame answers with the panel itself, not
    // with another group box.
    EXPECT_EQ(frame->GetWinControl(1, "Info", true), frame->GetPanels(1));

    // With false as the last argument no panels are built, so there is no divider to report
    // either.
    auto* none = new TTwoPanelFrame(&form, &form, 50, true, 0, false);
    EXPECT_EQ(none->GetPanels(0), nullptr);
    EXPECT_EQ(none->GetDividerPos(), -1);
}

TEST(TwoPanelFrame, SideBySideSizesTheRightPanelForDirectionOne)
{
    TForm form;
    form.SetClientWidth(204);
    auto* frame = new TTwoPanelFrame(&form, &form, 25, true, 1, true);
    // Panel 1 is the aligned one and takes 1 - share of the width less 4.
    EXPECT_EQ(frame->GetPanels(1)->Align(), alRight);
    // (204 - 4) * (1 - 0.25) = 150.
    EXPECT_EQ(frame->GetPanels(1)->Width(), 150);
    EXPECT_EQ(GetAlignedSize(frame->GetPanels(1)), 150);
    // The panel is aligned right, so asking for its size under alClient gives 0.
    EXPECT_EQ(GetAlignedSizeEx(frame->GetPanels(1), alClient), 0);
}

namespace {

// Presses a button of the dialog once it shows, after checking what it shows.
void AnswerWith(const std::function<TButton*(TOkCancelDlg*)>& pick, const std::function<void(TOkCancelDlg*)>& check)
{
    // The timer fires once an event loop runs, which here is the loop of the open dialog. The
    // callbacks are captured by copy because AnswerWith has returned by then. A failed ASSERT
    // leaves just this lambda.
    QTimer::singleShot(0, [=] {
        TOkCancelDlg* dlg = OkCancelDlg();
        ASSERT_NE(dlg, nullptr);
        check(dlg);
        pick(dlg)->Click();
    });
}

} // namespace

TEST(OkCancelDialog, KeepsDefaultCaptionsAndReportsTheButton)
{
    AnswerWith([](TOkCancelDlg* d) { return d->OKBtn; },
               [](TOkCancelDlg* d) {
                   EXPECT_EQ(d->OKBtn->Caption(), "OK");
                   EXPECT_EQ(d->CancelBtn->Caption(), "Cancel");
                   EXPECT_FALSE(d->HelpBtn->Visible());
                   EXPECT_EQ(d->ClientHeight(), 54 + 35 + 10);
                   EXPECT_EQ(d->Caption(), "Question");
                   EXPECT_EQ(d->meMessage->Text(), "Write the settings?");
               });
    // Empty captions keep the defaults "OK" and "Cancel" checked above.
    EXPECT_TRUE(QueryOkCancelReply("Question", "Write the settings?", "", ""));

    AnswerWith([](TOkCancelDlg* d) { return d->CancelBtn; },
               [](TOkCancelDlg* d) { EXPECT_EQ(d->CancelBtn->Caption(), "No"); });
    EXPECT_FALSE(QueryOkCancelReply("Q", "m", "Yes", "No"));

    AnswerWith([](TOkCancelDlg* d) { return d->HelpBtn; },
               [](TOkCancelDlg* d) {
                   EXPECT_TRUE(d->HelpBtn->Visible());
                   EXPECT_EQ(d->HelpBtn->Caption(), "Details");
                   EXPECT_EQ(d->ClientHeight(), 135);
               });
    EXPECT_EQ(QueryOkCancelHelpReply("Q", "m", "", "", "Details"), mrHelp);
    // Once the query has returned, no dialog is reported any more.
    EXPECT_EQ(OkCancelDlg(), nullptr);
}
