// The KV61G window's state kept from one run to the next: placement, the pages shown, the status bar and
// the reconnection question, and what closing stores.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "Menus.h"

#include <QCoreApplication>

TEST_F(KV61GWindowFixture, StoredPlacementPagesAndOptionsAreRestored)
{
    // The last four numbers are left, top, right and bottom, so this stores a window from (10, 20)
    // to (810, 620), 800 by 600.
    DevStorage("MainForm\\FormSize", "44,0,1,-1,-1,-1,-1,10,20,810,620");
    // Both page numbers share one value: 258 = 2 + 1 * 256, main page 2 (pSettings) in the low
    // byte and log page 1 (pAlarmLog) in the next.
    DevStorage("MainForm\\PageIndexes", 258);
    DevStorage("MainForm\\StatusBar.Visible", 1);
    DevStorage("MainForm\\ShowReconnectDlg", 1);
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // QRect takes its second point as the last pixel inside, so right 810 and bottom 620 in the
    // stored text become 809 and 619 here.
    EXPECT_EQ(w->geometry(), QRect(QPoint(10, 20), QPoint(809, 619)));
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pSettings);
    EXPECT_EQ(w->pgcLogPager->ActivePage(), w->pAlarmLog);
    EXPECT_EQ(w->ActiveGridPage(), w->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ1"));
    EXPECT_TRUE(w->GetStatusBarVisible());
    EXPECT_TRUE(w->MenuItem("mnuShowReconnectDlg")->Checked());
    EXPECT_TRUE(Boxes->Requests().empty());

    // Closing stores them back, with the refresh period.
    w->pgcMain->SetActivePage(w->pConfig);
    w->SetStatusBarVisible(false);
    // Called directly instead of closing the window, so that its map can still be asked for the
    // stored values.
    w->SaveOnClose();
    KV61RT::TKV61RT_Dev_DB* db = w->Map()->DBDev();
    EXPECT_EQ(db->GetStorageIntValue("MainForm\\PageIndexes"), 1 + 256);
    EXPECT_EQ(db->GetStorageIntValue("MainForm\\StatusBar.Visible"), 0);
    EXPECT_EQ(db->GetStorageIntValue("MainForm\\ShowReconnectDlg"), 1);
    // The window was not moved, so the same text must come back; a corner stored as the last pixel
    // would give 809 and 619.
    EXPECT_EQ(db->GetStorageStrValue("MainForm\\FormSize"), "44,0,1,-1,-1,-1,-1,10,20,810,620");
    EXPECT_EQ(w->Map()->DBGlobal()->GetStorageIntValue("Options\\AutoRefreshPeriod"), 250);
    EXPECT_FALSE(w->TimerRunning());
}

TEST_F(KV61GWindowFixture, PlacementTextsThatDoNotFitAreIgnoredOrRefused)
{
    struct TCase
    {
        const char* Text;
        bool Message;
    };
    // The first text has ten numbers instead of eleven and the second starts with 40 instead of
    // 44: both are passed over silently. The third is complete, but its right equals its left
    // (10), a width of zero, and that one is reported.
    for (const TCase& c : {TCase{"44,0,1,-1,-1,-1,-1,10,20,810", false}, TCase{"40,0,1,-1,-1,-1,-1,10,20,810,620", false},
                           TCase{"44,0,1,-1,-1,-1,-1,10,20,10,620", true}}) {
        SCOPED_TRACE(c.Text);
        // The recorder lives through the whole loop, so requests of the previous case would spoil
        // the count.
        Boxes->Service().Requests.clear();
        DevStorage("MainForm\\FormSize", c.Text);
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->geometry().topLeft(), QPoint(10, 20));
        // ASSERT rather than EXPECT, because the lines below index the first request.
        ASSERT_EQ(Boxes->Requests().size(), c.Message ? 1u : 0u);
        if (c.Message) {
            EXPECT_EQ(Boxes->Requests()[0].Caption, "Loading Error");
            EXPECT_EQ(Boxes->Requests()[0].Text, "Failed to restore placement");
        }
        // OpenWindow only overwrites the pointer, so each window is deleted before the next one
        // opens. The descriptor is kept and reused.
        delete Window.data();
    }
    // Nothing stored: the first pages, no status bar, no reconnection question.
    DevStorage("MainForm\\FormSize", "");
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pgcMain->ActivePageIndex(), 0);
    EXPECT_EQ(w->ActiveGridPage(), nullptr) << "the measurements are read-only";
    EXPECT_FALSE(w->GetStatusBarVisible());
    EXPECT_FALSE(w->MenuItem("mnuShowReconnectDlg")->Checked());
}

TEST_F(KV61GWindowFixture, DisconnectionWorkWaitsForTheHandlerAndSkipsAClosedWindow)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The menu off and a request marked as running are the two states the disconnection work
    // reverses, which makes its run visible.
    w->EnableMainMenu(false);
    KV61RT::SetRequestState(true);
    ASSERT_TRUE(w->Map()->ModBus()->OnDisconnectEvent);
    w->Map()->ModBus()->OnDisconnectEvent(nullptr);
    // Nothing yet: the handler that reported the loss is still running.
    EXPECT_FALSE(w->MenuItem("mnuFile")->Enabled());
    EXPECT_TRUE(KV61RT::RequestIsRunning());
    // Runs the work that the handler left queued in the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
    EXPECT_FALSE(KV61RT::RequestIsRunning());

    // A window gone before its turn: nothing runs.
    KV61RT::SetRequestState(true);
    w->OnDisconnectEvent();
    delete Window.data();
    QCoreApplication::processEvents();
    // The flag is still set, which shows that the queued work was dropped along with the window.
    EXPECT_TRUE(KV61RT::RequestIsRunning());
    // The flag is not held by the window, so deleting that does not clear it.
    KV61RT::SetRequestState(false);
}
