/*
 * Checks small helpers that turn key state and transfer progress into values or control updates.
 * Progress arrives as plain integers: a negative one announces the maximum, later ones are
 * positions. The last test covers lifetime, because updating a progress bar also processes events
 * and so may close the window that owns the bar.
 */
#include "ComCtrls.h"
#include "Forms.h"
#include "SysUtils.h"
#include "TEventUtils.h"
#include "TKeybdUtils.h"
#include "uProcessMessages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(KeybdUtils, FlagIndexAndNoModifiersOffscreen)
{
    // Just one set flag has an index: 1 gives 0 and 2 gives 1, while both together (3) give -1.
    for (auto [state, index] : {std::pair{0, -1}, {1, 0}, {2, 1}, {3, -1}, {-7, -1}})
        EXPECT_EQ(TKeybdUtils::Flag_Index(state), index) << state;
    EXPECT_EQ(TKeybdUtils::Ctrl_Shift_Down(), 0);
    EXPECT_FALSE(TKeybdUtils::Ctrl_Is_Down());
    EXPECT_FALSE(TKeybdUtils::Shift_Is_Down());
}

TEST(EventUtils, PercentTextUsesTheSettingsSeparator)
{
    // FormatSettings is shared by the whole program, so it is put back at the end.
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u'.';
    QString s = QStringLiteral("old");
    TEventUtils::StrProgressEvent(50, s, 200, QStringLiteral("0.0"));
    EXPECT_EQ(s, QStringLiteral("25.0%"));
    // A negative position or a zero maximum empties the text, and the latter avoids a division by
    // zero.
    TEventUtils::StrProgressEvent(-50, s, 200, QStringLiteral("0.0"));
    EXPECT_EQ(s, QString());
    TEventUtils::StrProgressEvent(5, s, 0, QStringLiteral("0.0"));
    EXPECT_EQ(s, QString());
    FormatSettings.DecimalSeparator = u',';
    TEventUtils::StrProgressEvent(1, s, 3, QStringLiteral("0.0"));
    EXPECT_EQ(s, QStringLiteral("33,3%"));
    FormatSettings = saved;
}

TEST(EventUtils, ProgressBarTakesTheAnnouncedMaximumThenPositions)
{
    TProgressBar bar;
    // Starts away from 0 so that the reset made by the announcement can be seen.
    bar.SetPosition(5);
    TEventUtils::IntProgressEvent(-40, &bar);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.Max(), 40);
    TEventUtils::IntProgressEvent(10, &bar);
    EXPECT_EQ(bar.Position(), 10);
}

TEST(EventUtils, AWindowClosedDuringAProgressCallIsDeletedOnlyAfterIt)
{
    QPointer<TForm> form = new TForm();
    // Closing now schedules a deletion instead of merely hiding the form.
    form->setAttribute(Qt::WA_DeleteOnClose);
    auto* bar = new TProgressBar(form);
    bar->SetParent(form);
    form->Show();
    QPointer<TProgressBar> watch(bar);
    // The user closes the window while the transfer loop processes events.
    QTimer::singleShot(0, form, [form] { form->close(); });
    // Nothing else here pumps events, so the close can run only inside IntProgressEvent; bar is a
    // raw pointer and is passed on only while watch holds.
    for (int step = 0; step < 20 && watch; ++step) {
        TEventUtils::IntProgressEvent(step, bar);
        ASSERT_TRUE(watch) << "freed inside the call at step " << step;
    }
    EXPECT_FALSE(form->isVisible());
    // Back in the event loop the window goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // The bar is a child of the form and goes with it.
    EXPECT_TRUE(watch.isNull());
}
