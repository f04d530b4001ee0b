// Automatic refresh of the KV61G window in emulation: the stored period and its switch, the period asked
// from the user, and the ticks that only advance the cycle text while the measurement page is shown.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uBaseInputQuery.h"

namespace {

// Each test opens a window through the fixture and drives it with menu clicks, key combinations or
// direct calls of the timer handler. The outcome is read back from captions, state flags, stored
// values and the list of message boxes in Boxes. Answers to dialogs and boxes are prepared before
// the action that raises them. ShowMeasurements selects the outer page first and then the inner
// one, which the cycle counting depends on.
class KV61GRefresh : public KV61GWindowFixture
{
protected:
    void ShowMeasurements(KV61GDemo::TKV61G_TestForm* W)
    {
        W->pgcMain->SetActivePage(W->pMeasPager);
        W->pgcMeasPager->SetActivePage(W->pMeas);
    }
};

} // namespace

TEST_F(KV61GRefresh, StoredPeriodGivesThePeriodAndTheSwitch)
{
    struct TCase
    {
        int Stored, Period;
        bool Checked;
    };
    // The sign of the stored number carries the switch and its magnitude the period: -500 gives
    // 500 ms with refresh off, 700 gives 700 ms with refresh on. Zero gives the default of 250 ms,
    // switched on.
    for (const TCase& c : {TCase{-500, 500, false}, TCase{0, 250, true}, TCase{700, 700, true}}) {
        SCOPED_TRACE(c.Stored);
        // Stored before the window opens, because the checks follow directly on opening and
        // nothing reloads the option.
        GlobalStorage("Options\\AutoRefreshPeriod", c.Stored);
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->AutoUpdatePeriod(), c.Period);
        EXPECT_EQ(w->MenuItem("mnuEnableAutoRefresh")->Checked(), c.Checked);
        EXPECT_EQ(w->TimerRunning(), c.Checked);
        EXPECT_EQ(w->MenuItem("mnuAutoRefreshPeriod")->Caption(),
                  QStringLiteral("Период автообновления, мс : %1").arg(c.Period));
        // The window goes at the end of each pass, so the next stored value is met by a newly
        // opened one.
        delete Window.data();
    }
}

TEST_F(KV61GRefresh, AnEnteredPeriodHasAFloorAndTextIsRefused)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Only prepares the reply to the period dialog, so it has to run before the click that opens
    // it.
    auto enter = [](const char* Value) {
        WhenModal<TfmBaseInputQuery>([Value](TfmBaseInputQuery* d) {
            d->lbeValue->SetText(Value);
            d->OKBtn->Click();
        });
    };
    enter("1000");
    w->MenuItem("mnuAutoRefreshPeriod")->Click();
    EXPECT_EQ(w->AutoUpdatePeriod(), 1000);
    // 100 is below the floor, so the period becomes 250 and does not stay at 1000: a low number is
    // raised, not refused.
    enter("100");
    w->MenuItem("mnuAutoRefreshPeriod")->Click();
    EXPECT_EQ(w->AutoUpdatePeriod(), 250);
    // Raising the value shows no box, so the single request counted below belongs to "abc".
    EXPECT_TRUE(Boxes->Requests().empty());
    enter("abc");
    w->MenuItem("mnuAutoRefreshPeriod")->Click();
    EXPECT_EQ(w->AutoUpdatePeriod(), 250);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_TRUE(Boxes->Requests()[0].Text.contains("abc")) << Boxes->Requests()[0].Text.toStdString();
}

TEST_F(KV61GRefresh, EmulatedTicksCountCyclesOnlyOnTheMeasurementPage)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    TStatusPanel* panel = w->StatusBar()->Panel(0);
    // Another page: the tick does nothing.
    w->pgcMain->SetActivePage(w->pSettings);
    const QString before = panel->Text();
    // The handler is called directly, so the number of ticks does not depend on real time.
    w->tmrAutoUpdateTimer();
    EXPECT_EQ(panel->Text(), before);
    EXPECT_EQ(w->TimerCycle(), 0);

    ShowMeasurements(w);
    w->tmrAutoUpdateTimer();
    EXPECT_EQ(panel->Text(), "Timer Cycle: 1 (250 ms)");
    w->tmrAutoUpdateTimer();
    // The time shown is cycles times period: 2 * 250 = 500 ms.
    EXPECT_EQ(panel->Text(), "Timer Cycle: 2 (500 ms)");
    EXPECT_FALSE(w->Busy());
    // Runs the counter up to 100000; the next tick starts again at 1, not 0.
    while (w->TimerCycle() < 100000)
        w->tmrAutoUpdateTimer();
    w->tmrAutoUpdateTimer();
    EXPECT_EQ(panel->Text(), "Timer Cycle: 1 (250 ms)");

    // The auto-check item switched off stops the timer.
    w->MenuItem("mnuEnableAutoRefresh")->Click();
    EXPECT_FALSE(w->TimerRunning());
}

TEST_F(KV61GRefresh, ARefreshOfAPageWithoutAGridReleasesTheBusyState)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->pgcMain->SetActivePage(w->pAboutInfo);
    ASSERT_EQ(w->GetActiveGridControl(), nullptr);
    // The second pass shows that a refresh can be asked for again after the first.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        w->MenuItem("mnuRefresh")->Click();
        EXPECT_FALSE(w->Busy());
        EXPECT_TRUE(w->TimerRunning());
    }
}

TEST_F(KV61GRefresh, HiddenKeyCombinationsMatchTheirShiftStateExactly)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // With Alt as well nothing happens.
    EXPECT_FALSE(w->FormKeyUp(Qt::Key_F10, ctrlShift | Qt::AltModifier));
    EXPECT_FALSE(w->MenuItem("mnuLogs")->Visible());
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_F10, ctrlShift));
    EXPECT_TRUE(w->MenuItem("mnuLogs")->Visible());
    EXPECT_TRUE(w->MenuItem("mnuSaveDefaults")->Visible());
    EXPECT_TRUE(w->MenuItem("mnuSplitter")->Visible());

    // F12 toggles the item, so its state is read first and the opposite expected, whatever it was
    // at the start.
    const bool com = w->MenuItem("mnuComModule")->Visible();
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_F12, ctrlShift));
    EXPECT_EQ(w->MenuItem("mnuComModule")->Visible(), !com);

    Boxes->Answer({IDYES});
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_F11, ctrlShift));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Saving Debug Option Value");
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith("Now Debug Option is disabled. "));
    // Cancel is the default button, so neither Yes nor No is preselected.
    EXPECT_EQ(Boxes->Requests()[0].DefaultButton(), IDCANCEL);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageIntValue("MainForm\\DebugOption"), 1);
    // No switches them off again.
    Boxes->Answer({IDNO});
    w->FormKeyUp(Qt::Key_F11, ctrlShift);
    // The list still holds the first box, so the second is at index 1.
    EXPECT_TRUE(Boxes->Requests()[1].Text.startsWith("Now Debug Option is enabled. "));
    EXPECT_EQ(w->Map()->DBDev()->GetStorageIntValue("MainForm\\DebugOption"), 0);
    // F10 had made this item visible above; answering No hides it.
    EXPECT_FALSE(w->MenuItem("mnuLogs")->Visible());
}
