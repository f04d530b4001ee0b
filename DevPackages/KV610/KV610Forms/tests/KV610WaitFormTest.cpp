// The IEC wait window and the board commands on an emulated relay.
#include "KV610Model.h"

#include "KV610/KV610Forms/IEC/uComComands.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610Test.h"
#include "ModbusTestSlave.h"
#include "TMBClient.h"

#include <QPointer>
#include <QProgressBar>
#include <QWidget>

TEST(KV610WaitForm, StaysItsPlannedStepsAndAnotherOneReplacesIt)
{
    // The owner outlives every window of the loop, so each of them goes away through its own
    // timing or through replacement and not through its parent.
    QWidget owner;
    struct TCase
    {
        std::uint8_t ShowTime;
        int PlannedMs;
    };
    // The planned times fit (ShowTime + 1) * 100 ms: 0 gives 100, 14 gives 1500 and 20 gives 2100.
    for (const TCase& c : {TCase{0, 100}, TCase{14, 1500}, TCase{20, 2100}}) {
        SCOPED_TRACE(int(c.ShowTime));
        int closed = 0;
        // The QPointer turns null when the window is destroyed, which lets the test see its end
        // without touching freed memory.
        QPointer<TfrmIECWaitForm> form = TfrmIECWaitForm::ShowWaitForm(&owner, c.ShowTime, [&closed] { ++closed; });
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(frmIECWaitForm, form);
        EXPECT_EQ(form->PlannedMs(), c.PlannedMs);
        EXPECT_EQ(form->Caption(), "Please wait...");
        EXPECT_EQ(form->size(), QSize(257, 66));
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(form->isVisible());
        // With Qt's default minimum of 0, a maximum of 0 makes the bar a busy indicator with no
        // percentage.
        EXPECT_EQ(form->pbWait->maximum(), 0);
        if (c.ShowTime == 0) {
            // The shortest wait ends by itself and clears the global reference.
            ASSERT_TRUE(ProcessEventsUntil([&] { return form.isNull(); }, 3000));
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(frmIECWaitForm, nullptr);
            continue;
        }
        // The longer cases are cut short here. The old window must be destroyed within this call,
        // as no events run before the check, and its procedure must stay uncalled.
        QPointer<TfrmIECWaitForm> next = TfrmIECWaitForm::ShowWaitForm(&owner, 0);
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(frmIECWaitForm, next);
        ASSERT_TRUE(ProcessEventsUntil([&] { return next.isNull(); }, 3000));
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(frmIECWaitForm, nullptr);
    }
    // A window freed with its owner is gone, its procedure never runs.
    int closed = 0;
    {
        QWidget gone;
        TfrmIECWaitForm::ShowWaitForm(&gone, 3, [&closed] { ++closed; });
    }
    EXPECT_EQ(frmIECWaitForm, nullptr);
    // The predicate is never true, so this waits the full 500 ms, past the 400 ms that a ShowTime
    // of 3 would plan.
    ProcessEventsUntil([] { return false; }, 500);
    EXPECT_EQ(closed, 0);
}

class KV610EmulatedBoard : public KV610Model
{
};

TEST_F(KV610EmulatedBoard, ACommandToAnEmulatedRelaySendsNothingButWaits)
{
    StartModel();
    TKV610Test_DevInfo descriptor(true);
    descriptor.ModBusMap = fMap.get();
    // CreateDevInfo hands over ownership, and the address 0 passed here sets up the first command
    // below.
    std::unique_ptr<TKV610_RootInfo> info(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
    QWidget owner;
    // At address 0 nothing happens at all.
    TComComands::EraseGooseLog(info->Client, &owner);
    EXPECT_EQ(frmIECWaitForm, nullptr);
    info->SetAdres(5);
    int done = 0;
    TComComands::EraseGooseLog(info->Client, &owner, [&done] { ++done; });
    ASSERT_NE(frmIECWaitForm, nullptr);
    EXPECT_EQ(frmIECWaitForm->PlannedMs(), 500);
    // Checked while the window is still open and again after it closes, so that a request queued
    // late would be noticed too.
    EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
    ASSERT_TRUE(ProcessEventsUntil([&] { return done == 1; }, 3000));
    EXPECT_EQ(frmIECWaitForm, nullptr);
    EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
}
