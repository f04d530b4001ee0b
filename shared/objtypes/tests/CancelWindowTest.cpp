/*
 * Drives the cancel window through its free routines and through the window that frmCancelWindow()
 * returns. The fixture owns the flag handed to ShowCancelWindow and restores the number format
 * after each test. Clicks and ticks are called by hand, so no test waits for real seconds. Freeing
 * the window only posts its deletion, so DeferredDelete events are sent explicitly before the
 * window can be expected to be gone.
 */
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "uCancelWindow.h"
#include "uSafeObjects.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Needs a live window, so call it between ShowCancelWindow and FreeCancelWindow.
QString PanelText(int index)
{
    return frmCancelWindow()->sbStatus->Panel(index)->Text();
}

class CancelWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = FormatSettings;
        // Expected texts such as "Time: 3.0 s" contain a point, so the separator is fixed whatever
        // the system locale.
        FormatSettings.DecimalSeparator = u'.';
    }
    void TearDown() override
    {
        FreeCancelWindow();
        // Finishes the deletion while flag still exists: the window was given its address, and
        // fixture members are destroyed after TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormatSettings = saved;
    }
    TFormatSettings saved;
    TSafeBoolObject flag;
};

} // namespace

TEST_F(CancelWindowFixture, LayoutOfTheWindow)
{
    TfrmCancelWindow window;
    EXPECT_EQ(window.Caption(), QStringLiteral("Ожидание отмены операции"));
    EXPECT_EQ(window.ClientWidth(), 358);
    EXPECT_EQ(window.ClientHeight(), 129);
    EXPECT_EQ(window.btnCancel->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(window.btnCancel->BoundsRect(), QRect(86, 28, 193, 49));
    ASSERT_EQ(window.sbStatus->Panels()->Count(), 4);
    EXPECT_EQ(window.sbStatus->Panel(0)->Text(), QStringLiteral("Осталось"));
    EXPECT_EQ(window.sbStatus->Panel(1)->Width(), 120);
    EXPECT_EQ(window.tmrWait->interval(), 1000);
    EXPECT_FALSE(window.tmrWait->isActive());
}

TEST_F(CancelWindowFixture, RemainingTimeCountsDownOncePerTick)
{
    ShowCancelWindow(QStringLiteral("Reading the log"), QStringLiteral("Stop"), &flag, true);
    ASSERT_TRUE(CancelWindowVisible());
    EXPECT_EQ(frmCancelWindow()->Caption(), QStringLiteral("Reading the log"));
    EXPECT_TRUE(frmCancelWindow()->tmrWait->isActive());
    SetRemainedTime(3);
    EXPECT_EQ(PanelText(2), QStringLiteral("Time: 3.0 s"));
    frmCancelWindow()->tmrWaitTimer(nullptr);
    EXPECT_EQ(PanelText(2), QStringLiteral("Time: 2.0 s"));
    frmCancelWindow()->tmrWaitTimer(nullptr);
    EXPECT_EQ(PanelText(2), QStringLiteral("Time: 1.0 s"));
    // The remaining time goes 3, 2, 1 and then to zero or below; this last tick leaves the panel
    // text at 1.0.
    frmCancelWindow()->tmrWaitTimer(nullptr);
    EXPECT_EQ(PanelText(2), QStringLiteral("Time: 1.0 s"));
    EXPECT_LE(frmCancelWindow()->RemainedTime(), 0);
}

TEST_F(CancelWindowFixture, FirstClickSetsTheFlagSecondClearsItAndHides)
{
    ShowCancelWindow(QStringLiteral("Reading"), QStringLiteral("Cancel"), &flag, false);
    EXPECT_FALSE(frmCancelWindow()->sbStatus->isVisible());
    frmCancelWindow()->btnCancel->Click();
    EXPECT_TRUE(flag.Value());
    EXPECT_TRUE(CancelWindowVisible());
    EXPECT_FALSE(frmCancelWindow()->tmrWait->isActive());
    // Code that polls the flag has to see it before this click, since afterwards it reads false
    // again.
    frmCancelWindow()->btnCancel->Click();
    EXPECT_FALSE(flag.Value());
    EXPECT_FALSE(CancelWindowVisible());

    // Showing again resets the window; hiding clears the flag.
    ShowCancelWindow(QStringLiteral("Again"), QStringLiteral("Cancel"), &flag, true);
    frmCancelWindow()->btnCancel->Click();
    HideCancelWindow();
    EXPECT_FALSE(flag.Value());
    EXPECT_FALSE(CancelWindowVisible());
}

TEST_F(CancelWindowFixture, StatusStringsFillOnlyExistingPanels)
{
    ShowCancelWindow(QStringLiteral("x"), QStringLiteral("Cancel"), &flag, true);
    // The 2 is the first panel to fill: "a" goes to panel 2 and "b" to panel 3, while "c" would
    // need panel 4 and is dropped.
    SetStatusStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2);
    EXPECT_EQ(PanelText(2), QStringLiteral("a"));
    EXPECT_EQ(PanelText(3), QStringLiteral("b"));
    EXPECT_EQ(frmCancelWindow()->sbStatus->Panels()->Count(), 4);
    EXPECT_EQ(PanelText(0), QStringLiteral("Осталось"));
}

TEST_F(CancelWindowFixture, FreedDuringItsOwnClickItGoesOnlyAfterTheClick)
{
    ShowCancelWindow(QStringLiteral("x"), QStringLiteral("Cancel"), &flag, true);
    QPointer<TfrmCancelWindow> window = frmCancelWindow();
    // A zero timer fires once events are processed, so the window is freed inside Click, not here.
    QTimer::singleShot(0, [] { FreeCancelWindow(); });
    window->btnCancel->Click(); // processes events: the window is freed meanwhile
    // The accessor already returns null, but the object must outlive the click handler that is
    // still running on it.
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(frmCancelWindow(), nullptr);
    EXPECT_FALSE(CancelWindowVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The routines do nothing without a window.
    HideCancelWindow();
    SetRemainedTime(5);
    SetStatusStrings({QStringLiteral("a")}, 0);
}
