/*
 * Drives the small modal input dialogs and the curtain form without a user. A callback is queued
 * with WhenModal before the blocking call; it fills in the fields and presses a button, and the
 * test then checks the returned value. The curtain case checks that closing is tied to the form it
 * was opened for.
 */
#include "AdvSpin.h"
#include "Exception.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uBaseInputFloat.h"
#include "uCurtainForm.h"
#include "ufrmDateTime.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(InputFloat, IntegerRangeOffersItsValuesAndClampsAnyEntry)
{
    TOutputNumberRec value;
    value.I = 95;
    QStringList offered;
    WhenModal<TfrmBaseInputFloat>([&offered](TfrmBaseInputFloat* f) {
        offered = f->cmbValues->Items()->ToStringList();
        EXPECT_EQ(f->cmbValues->ItemIndex(), 1);
        // Switching the list off makes the free entry count instead of the selected list item.
        f->cbxUseList->SetChecked(false);
        f->seValue->SpinBox()->setMaximum(1000); // what a user might type past the limit
        f->seValue->SetFloatValue(500);
        f->btnOK->PushButton()->click();
    });
    // The list runs from 90 in steps of 5 for 7 values, so it ends at 90 + 6 * 5 = 120. The 95
    // passed in is index 1, and the typed 500 is cut to 120.
    ASSERT_TRUE(InputFloatSmart("Delay", &value, 90, 5, 7, 0, true, true));
    EXPECT_EQ(offered, QStringList({"90", "95", "100", "105", "110", "115", "120"}));
    EXPECT_EQ(value.I, 120);

    // A value outside the list starts with the free entry.
    value.I = 7;
    // Starts as true, so the check also fails if the callback never runs.
    bool listUsed = true;
    WhenModal<TfrmBaseInputFloat>([&listUsed](TfrmBaseInputFloat* f) {
        listUsed = f->cbxUseList->Checked();
        f->btnOK->PushButton()->click();
    });
    ASSERT_TRUE(InputFloatSmart("Delay", &value, 90, 5, 7, 0, true, true));
    EXPECT_FALSE(listUsed);
    EXPECT_EQ(value.I, 90);
}

TEST(InputFloat, ParamsFormatAndRange)
{
    TInputFloatParams p;
    p.Init(0.5, 0.25, 3, 2, false, false, {});
    EXPECT_EQ(p.FFormat, "0.00");
    // Index -1 gives the end of the range: 0.5 + 2 * 0.25 = 1.0.
    EXPECT_DOUBLE_EQ(p.GetRangeValue(-1), 1.0);
    EXPECT_EQ(p.FormatValue(0.75), "0.75");
    p.Init(1, 1, 3, 0, true, true, {});
    EXPECT_EQ(p.FFormat, "%d");
    EXPECT_EQ(p.FormatValue(2.5), "2"); // half to even
    EXPECT_THROW(IntValueSortFunc("1", "x"), Exception);
}

TEST(InputDate, PickedValueComesBackOnOkOnly)
{
    TDateTime value = 45000;
    WhenModal<TfrmDateTime>([](TfrmDateTime* f) {
        f->dtpValue->SetDateTime(45001);
        f->OKBtn->PushButton()->click();
    });
    EXPECT_TRUE(InputDateTime("Date", value, dtkDate));
    EXPECT_DOUBLE_EQ(value, 45001);
    WhenModal<TfrmDateTime>([](TfrmDateTime* f) {
        // The picker is changed before Cancel, so the unchanged 45001 shows that the pick was
        // dropped.
        f->dtpValue->SetDateTime(1);
        f->CancelBtn->PushButton()->click();
    });
    EXPECT_FALSE(InputDateTime("Date", value, dtkDate));
    EXPECT_DOUBLE_EQ(value, 45001);
}

TEST(Curtain, CoversItsHostAndRefusesAnotherForm)
{
    TForm host, other;
    host.SetClientWidth(200);
    host.SetClientHeight(100);
    ShowCurtainForm(&host);
    ASSERT_NE(fmCurtain(), nullptr);
    EXPECT_EQ(fmCurtain()->parentWidget(), &host);
    EXPECT_EQ(fmCurtain()->size(), QSize(200, 100));
    // The refusal must not alter anything: the curtain is still there afterwards, and its real
    // host can close it.
    try {
        CloseCurtainForm(&other);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Host Form is not the same as it was on the Create moment");
    }
    EXPECT_NE(fmCurtain(), nullptr);
    CloseCurtainForm(&host);
    EXPECT_EQ(fmCurtain(), nullptr);
}
