/*
 * Drives three edit dialogs through the functions that callers use: a number within a range, a
 * segment's size and angle, and a choice from a list. In most tests a runner takes the place of
 * the modal run: it receives the finished form, checks or edits its controls and returns the modal
 * result. Result 1 accepts and lets the edits reach the caller; result 2 cancels and leaves the
 * caller's data alone. The last test sets no runner, so the forms run modally and a queued answer
 * closes them.
 */
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "ufmEditSegmentParams.h"
#include "ufmEditSizeValue.h"
#include "ufmSelectItem.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace DiagDialogsTest_impl {

class DiagDialogs : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runners outlive the test that set them, so one left behind would answer dialogs in a
        // later test. FormsRunModally depends on the null runners to get a real modal run.
        DiagEdit::SetSizeValueRunner(nullptr);
        DiagEdit::SetSegmentParamsRunner(nullptr);
        DiagEdit::SetSelectItemRunner(nullptr);
    }
};

// Answers the next modal form with modal result.
void AnswerModal(int result)
{
    // The zero timer fires once the dialog's modal loop handles events, so queue the answer before
    // the blocking call. One call answers one form; if no TForm is modal at that moment, nothing
    // is answered.
    QTimer::singleShot(0, [result] {
        if (auto* form = qobject_cast<TForm*>(QApplication::activeModalWidget())) form->SetModalResult(result);
    });
}

} // namespace DiagDialogsTest_impl

using DiagDialogsTest_impl::DiagDialogs;

TEST_F(DiagDialogs, SizeValueStartsWithinItsRange)
{
    DiagEdit::SetSizeValueRunner([](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSizeValue&>(form);
        EXPECT_EQ(f.lbeSize->Value(), 30);
        EXPECT_EQ(f.lbeSize->MinValue(), 4);
        EXPECT_EQ(f.lbeSize->MaxValue(), 30);
        EXPECT_EQ(f.Caption(), QStringLiteral("Input Count"));
        EXPECT_EQ(f.lblSize->Caption(), QStringLiteral("Value"));
        f.lbeSize->SetValue(99); // kept within the range
        return 1;
    });
    int value = 30;
    EXPECT_TRUE(DiagEdit::EditSizeValue(value, 4, 30, 1, QStringLiteral("Input Count")));
    EXPECT_EQ(value, 30);

    DiagEdit::SetSizeValueRunner([](TForm& form) {
        // 5 lies within 4..30, so it is the result 2, not the range, that keeps value at 30.
        static_cast<DiagEdit::TfmEditSizeValue&>(form).lbeSize->SetValue(5);
        return 2;
    });
    EXPECT_FALSE(DiagEdit::EditSizeValue(value, 4, 30, 1, QStringLiteral("Input Count")));
    EXPECT_EQ(value, 30);
}

TEST_F(DiagDialogs, FixedAngleIsGreyedAndKept)
{
    DiagEdit::SetSegmentParamsRunner([](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSegmentParams&>(form);
        EXPECT_FALSE(f.lbeAngle->Enabled());
        EXPECT_EQ(f.lbeAngle->MinValue(), -360);
        EXPECT_EQ(f.lbeAngle->MaxValue(), 360);
        f.lbeSize->SetValue(40);
        return 1;
    });
    // The third field fixes the angle: its editor is disabled, yet 90 must come back beside the
    // new size 40.
    DiagEdit::TSegmentParamRec rec{30, 90, true};
    EXPECT_TRUE(DiagEdit::EditSegmentParams(rec));
    EXPECT_EQ(rec.Size, 40);
    EXPECT_EQ(rec.Angle, 90);

    DiagEdit::SetSegmentParamsRunner([](TForm&) { return 2; });
    EXPECT_FALSE(DiagEdit::EditSegmentParams(rec));
    EXPECT_EQ(rec.Size, 40);
}

TEST_F(DiagDialogs, SelectItemLaysOutAndPreselects)
{
    const QStringList items{QStringLiteral("Direct"), QStringLiteral("Inversion"), QStringLiteral("Arrow")};
    struct Case
    {
        int index;
        int checked;
    };
    // Index 7 is outside 0..2 and falls back to item 0, while 2 is used as it stands.
    for (const Case c : {Case{7, 0}, Case{2, 2}}) {
        DiagEdit::SetSelectItemRunner([&](TForm& form) {
            auto& f = static_cast<DiagEdit::TfmSelectItem&>(form);
            EXPECT_EQ(f.RadioGroup1->ItemIndex(), c.checked);
            EXPECT_EQ(f.RadioGroup1->Height(), 99);
            EXPECT_EQ(f.bbOk->Top(), 106);
            EXPECT_EQ(f.bbCancel->Top(), 106);
            EXPECT_EQ(f.ClientHeight(), 138);
            return 1;
        });
        EXPECT_EQ(DiagEdit::SelectItemFromArray(QStringLiteral("Select marker type"), items, c.index), c.checked);
    }
    DiagEdit::SetSelectItemRunner([](TForm&) { return 2; });
    // A cancelled choice gives -1, because 0 is a valid item index.
    EXPECT_EQ(DiagEdit::SelectItemFromArray(QStringLiteral("Select marker type"), items, 1), -1);
}

TEST_F(DiagDialogs, FormsRunModally)
{
    DiagDialogsTest_impl::AnswerModal(1);
    int value = 12;
    EXPECT_TRUE(DiagEdit::EditSizeValue(value, 4, 30, 1, QStringLiteral("Horiz Margin")));
    EXPECT_EQ(value, 12);
    DiagDialogsTest_impl::AnswerModal(1);
    DiagEdit::TSegmentParamRec rec{30, 90, false};
    EXPECT_TRUE(DiagEdit::EditSegmentParams(rec));
    EXPECT_EQ(rec.Angle, 90);
    DiagDialogsTest_impl::AnswerModal(2);
    EXPECT_EQ(DiagEdit::SelectItemFromArray(QString(), {QStringLiteral("A"), QStringLiteral("B")}, 1), -1);
}
