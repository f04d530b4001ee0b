// The progress window (items run from the event loop, Cancel, closing), the progress procedure a
// caller drives, the data dialog's button layout and the record-selection dialog over a memory table.
#include "KV61/KV61Forms/uKV61_DataDialog.h"
#include "KV61/KV61Forms/uKV61_SelectItemDlg.h"
#include "KV61/KV61Forms/uKV61_frmProgress.h"

#include "ComCtrls.h"
#include "DBGrids.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace KV61;

namespace KV61ProgressDialogsTest_impl {

// Runs the event loop until Done or about two seconds.
template <class F> bool Await(F Done)
{
    // The condition is tested once more after the loop, so a result that arrives in the last pass
    // before the time limit still counts as success.
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return Done();
}

// Destroys windows that were closed with a delayed delete. processEvents alone may leave
// DeferredDelete events waiting when it is called outside a running event loop, so they are sent
// explicitly; without this a QPointer to a closed window could still be set.
void FreeClosedWindows()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The modal progress window while it is up.
TKV61_frmProgress* ModalProgress()
{
    // Gives null when no modal window is up or when it is of another class, so callers can use it
    // as a test for the progress window.
    return qobject_cast<TKV61_frmProgress*>(QApplication::activeModalWidget());
}

} // namespace KV61ProgressDialogsTest_impl

using namespace KV61ProgressDialogsTest_impl;

// Records the item numbers handed to the procedure. A run of n items gives 1 to n and then a
// closing 0, which tells the caller that the run is over.
TEST(KV61Progress, RunsEachItemThenTellsTheRunIsOver)
{
    QList<int> calls;
    int setups = 0;
    // With a count of 0 there is no window to set up: the setup callback is skipped and the
    // procedure gets just the closing 0.
    RunProgress(0, "Run", "Stop", true, [&](TKV61_frmProgress*) { ++setups; }, [&](int i) { calls << i; });
    EXPECT_EQ(calls, QList<int>({0}));
    EXPECT_EQ(setups, 0);

    // AutoClose: the window goes after item 3; the bar runs 0 .. 3, one step behind each item.
    calls.clear();
    QList<int> positions;
    bool shownAtSetup = true;
    int max = 0;
    RunProgress(
        3, "Run", "Stop", true,
        [&](TKV61_frmProgress* f) {
            // The setup callback runs before the window is shown, with the bar's maximum and the
            // captions already in place, so a caller can still change them unseen.
            shownAtSetup = f->isVisible();
            max = f->pb->Max();
            EXPECT_EQ(f->Caption(), "Run");
            EXPECT_EQ(f->btnCancel->Caption(), "Stop");
        },
        [&](int i) {
            calls << i;
            // The bar moves after an item has finished, so item 1 sees 0 and item 3 sees 2. The
            // closing call adds no position, because by then the modal window is gone.
            if (TKV61_frmProgress* f = ModalProgress()) positions << f->pb->Position();
        });
    EXPECT_EQ(calls, QList<int>({1, 2, 3, 0}));
    EXPECT_EQ(positions, QList<int>({0, 1, 2}));
    EXPECT_FALSE(shownAtSetup);
    EXPECT_EQ(max, 3);

    // Without AutoClose the window stays after the last item until it is closed.
    calls.clear();
    bool stayed = false;
    RunProgress(3, "Run", "Stop", false, nullptr, [&](int i) {
        calls << i;
        if (i != 3) return;
        // The timer fires in the window's own modal loop, after item 3 has returned and the bar
        // has reached 3. Closing the window here is what lets RunProgress return; without it the
        // test would hang.
        QTimer::singleShot(100, [&] {
            TKV61_frmProgress* f = ModalProgress();
            stayed = f && f->isVisible() && f->pb->Position() == 3;
            if (f) f->Close();
        });
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(calls, QList<int>({1, 2, 3, 0}));
    FreeClosedWindows();
}

// Three ways to stop a run early, each ending with the closing 0: Cancel during an item, Cancel
// while the window idles after the last one, and an exception from an item.
TEST(KV61Progress, CancelOrAFailingItemEndsTheRunAfterTheItemInProgress)
{
    QList<int> calls;
    RunProgress(5, "Run", "Stop", true, nullptr, [&](int i) {
        calls << i;
        // The click comes from inside item 2, which still runs to its end. Items 3 to 5 are then
        // skipped and the closing 0 follows.
        if (i == 2) ModalProgress()->btnCancel->Click();
    });
    EXPECT_EQ(calls, QList<int>({1, 2, 0}));

    // Cancel between items (after the last one, without AutoClose) closes the window at once.
    calls.clear();
    RunProgress(2, "Run", "Stop", false, nullptr, [&](int i) {
        calls << i;
        if (i == 2) QTimer::singleShot(50, [] { ModalProgress()->btnCancel->Click(); });
    });
    EXPECT_EQ(calls, QList<int>({1, 2, 0}));

    QStringList errors;
    // An exception thrown by an item goes to the application's handler instead of out of
    // RunProgress, so the test has to swap the handler to see it.
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&errors](const Exception& e) { errors << e.Message(); });
    calls.clear();
    RunProgress(4, "Run", "Stop", false, nullptr, [&](int i) {
        calls << i;
        if (i == 2) throw Exception("item 2 failed");
    });
    // The handler holds a reference to the local errors list, so the earlier one is put back
    // before that list goes out of scope.
    SetApplicationExceptionHandler(previous);
    // The failure ends the run although AutoClose is off: items 3 and 4 are never started and
    // nobody has to close the window.
    EXPECT_EQ(calls, QList<int>({1, 2, 0}));
    EXPECT_EQ(errors, QStringList({"item 2 failed"}));
    FreeClosedWindows();
}

TEST(KV61Progress, TheEventLoopTurnsBetweenItemsAndASecondShowRunsNothing)
{
    int ticks = 0;
    QTimer ticker;
    // The interval of 10 ms is shorter than the 15 ms each item keeps busy, so a tick is due after
    // every item. The count can grow between two items only if the event loop turns there.
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QList<int> ticksAtItem;
    RunProgress(5, "Run", "Stop", true, nullptr, [&](int i) {
        // The closing call is left out, so that the list holds one entry per item.
        if (i == 0) return;
        ticksAtItem << ticks;
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 15) {}
    });
    ticker.stop();
    ASSERT_EQ(ticksAtItem.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(ticksAtItem[i], ticksAtItem[i - 1]) << i;

    TKV61_frmProgress form;
    QList<int> calls;
    form.FProc = [&](int i) { calls << i; };
    // A negative value sets the number of items: -2 makes a run of two.
    form.SetProgressValue(-2);
    form.Show();
    ASSERT_TRUE(Await([&] { return calls.size() == 2; }));
    // Hiding and showing again is the case under test: the items must not start a second time.
    form.Hide();
    form.Show();
    QElapsedTimer settle;
    settle.start();
    // The condition here is time itself, so the loop keeps turning for just over 100 ms.
    Await([&] { return settle.elapsed() > 100; }); // time for a second run to start, if it would
    EXPECT_EQ(calls, QList<int>({1, 2}));
    // IsRunning stays set after the items are done, and the second Show found it so.
    EXPECT_TRUE(form.IsRunning);
}

// Here the caller's own loop moves the bar through the returned procedure: a negative number sets
// the maximum, a positive one the position. The QPointer shows when the window has been destroyed.
TEST(KV61ProgressProc, TheCallerDrivesTheBarAndTheWindowGoesWhenItCloses)
{
    QPointer<TKV61_frmProgress> window;
    TProgressProc proc = CreateProgressProc("Files", "Stop", TNotifyEvent(), [&](TKV61_frmProgress* f) {
        window = f;
    }, true);
    // The setup callback has already run when CreateProgressProc returns, so window is set at this
    // point.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    proc(-4);
    EXPECT_EQ(window->pb->Max(), 4);
    for (int i = 1; i <= 3; ++i) {
        proc(i);
        EXPECT_EQ(window->pb->Position(), i);
    }
    // Reaching the maximum of 4 closes the window, since the last argument of CreateProgressProc
    // is true.
    proc(4);
    FreeClosedWindows();
    EXPECT_TRUE(window.isNull());
    proc(1); // the window is gone: nothing happens

    int stops = 0;
    proc = CreateProgressProc("Files", "Stop", TNotifyEvent([&](QObject*) { ++stops; }),
                              [&](TKV61_frmProgress* f) { window = f; }, false);
    proc(-4);
    proc(1);
    window->btnCancel->Click();
    // A second click must not report the stop again; stops is expected to be 1.
    window->btnCancel->Click();
    proc(3);
    // After Cancel the procedure ignores further positions: the bar stays at 1 although 3 was
    // passed.
    EXPECT_EQ(window->pb->Position(), 1);
    FreeClosedWindows();
    EXPECT_TRUE(window.isNull());
    // The procedure may outlive its window, so a caller that goes on after the stop does no harm.
    proc(3);
    EXPECT_EQ(stops, 1);
}

TEST(KV61DataDialog, ButtonPropsSetCaptionPlaceVisibilityAndWidth)
{
    struct Case
    {
        const char* Button;
        QString StartCaption;
        bool StartVisible;
        QString Caption;
        int Left, Width, Margin;
        bool Visible;
        // Width carries commands as well as sizes: 0 hides the button, -1 flips its visibility, 1
        // shows it at its present width, and larger values set a width. An empty Caption leaves
        // the old text.
        int ExpectedWidth; // -1: the caption's width in the button's font + 2 * Margin
    };
    const QString wide = QStringLiteral("Сохранить все изменения");
    const Case cases[] = {
        {"OK", "OK", true, "", 10, 0, 0, false, 75},
        {"OK", "OK", true, "", 5, -1, 0, false, 75},
        {"OK", "OK", false, "", 5, -1, 0, true, 75},
        {"OK", "OK", false, "", 5, 1, 0, true, 75},
        {"OK", "OK", false, "", 5, 120, 0, true, 120},
        {"OK", "OK", true, wide, 5, 40, 6, true, -1},
        {"Cancel", "Cancel", true, "", 5, 100, 6, true, 112},
        {"OK", "", true, "", 5, 40, 6, true, 75},
        {"Cancel", "Cancel", false, "X", 7, -2, 0, false, 75},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no caption, width or visibility carries over from
        // the case before.
        TKV61_DataDialog dialog;
        auto* button = qobject_cast<TButton*>(dialog.FindComponent(QStringLiteral("btn") + c.Button));
        ASSERT_NE(button, nullptr);
        button->SetCaption(c.StartCaption);
        button->SetVisible(c.StartVisible);
        dialog.SetButtonProps(c.Button, c.Caption, c.Left, c.Width, c.Margin);
        const QString caption = c.Caption.isEmpty() ? c.StartCaption : c.Caption;
        // With a margin the text can widen the button: the long caption asks for its own width +
        // 12, not 40 + 12. A short caption leaves the given width in force, as in Cancel's 100 + 2
        // * 6 = 112.
        const int width = c.ExpectedWidth >= 0 ? c.ExpectedWidth : GetTextWidth(caption, button->Font()) + 2 * c.Margin;
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Button).arg(c.Width).arg(c.Margin).toStdString());
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->Left(), c.Left);
        EXPECT_EQ(button->Visible(), c.Visible);
        EXPECT_EQ(button->Width(), width);
    }
    TKV61_DataDialog dialog;
    dialog.SetButtonProps("Help", "X", 1, 100, 0); // no such button: nothing
    EXPECT_EQ(dialog.FindComponent("btnHelp"), nullptr);
}

TEST(KV61DataDialog, ButtonsSpreadOverTheClientWidthWhenTheyFit)
{
    TKV61_DataDialog dialog;
    dialog.SetClientWidth(300);
    dialog.HorizSpreadButtons(10, 8);
    EXPECT_EQ(dialog.btnCancel->Left(), 8);
    // The right button ends 8 before the edge: 300 - 8 - 75 = 217.
    EXPECT_EQ(dialog.btnOK->Left(), 217);

    dialog.SetClientWidth(160);
    dialog.btnCancel->SetLeft(1);
    dialog.btnOK->SetLeft(2);
    // Two buttons of 75 and two side margins of 8 need at least 166, more than the 160 there is,
    // so both keep the positions they had.
    dialog.HorizSpreadButtons(10, 8);
    EXPECT_EQ(dialog.btnCancel->Left(), 1);
    EXPECT_EQ(dialog.btnOK->Left(), 2);

    dialog.btnCancel->SetVisible(false);
    dialog.HorizSpreadButtons(10, 8);
    // A hidden button takes no space: OK alone fits into 160 and goes to the left margin.
    EXPECT_EQ(dialog.btnOK->Left(), 8);
}

namespace KV61ProgressDialogsTest_impl {

// The caller owns the table. The cursor is left on the first record, because the dialog's answer
// depends on the current one.
std::unique_ptr<TFDMemTable> Items()
{
    auto t = std::make_unique<TFDMemTable>();
    t->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("Name"), ftWideString);
    t->CreateDataSet();
    for (const auto& [id, name] : {std::pair{1, "Alpha"}, std::pair{2, "Beta"}}) {
        t->Append();
        t->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        t->FieldByName(QStringLiteral("Name"))->SetAsString(QString::fromUtf8(name));
        t->Post();
    }
    t->First();
    return t;
}

} // namespace KV61ProgressDialogsTest_impl

TEST(KV61SelectItem, OkGivesTheChosenRecordsValuesAndCancelNothing)
{
    const auto table = Items();
    int rows = 0, columns = 0;
    // The action is registered before the call that opens the dialog, because that call blocks
    // until the dialog is closed.
    WhenModal<TKV61_SelectItemDlg>([&](TKV61_SelectItemDlg* d) {
        rows = d->dbgItems->View()->model()->rowCount();
        columns = d->dbgItems->ColumnCount();
        // Rows count from 0, so this is the record with ID 2.
        d->dbgItems->View()->selectRow(1);
        d->btnOK->Click();
    });
    QString v1 = "x", v2 = "x";
    EXPECT_TRUE(SelectItemFromDataSet(table.get(), "ID", "Name", v1, v2, nullptr));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(v1, "2");
    EXPECT_EQ(v2, "Beta");

    WhenModal<TKV61_SelectItemDlg>([](TKV61_SelectItemDlg* d) { d->btnCancel->Click(); });
    EXPECT_FALSE(SelectItemFromDataSet(table.get(), "ID", "Name", v1, v2, nullptr));
    // Cancel empties both results, which still held "2" and "Beta" from the first call; a caller
    // can't take them for a new choice.
    EXPECT_TRUE(v1.isEmpty());
    EXPECT_TRUE(v2.isEmpty());

    // OK is clicked without selecting a row this time, so the current record decides the answer.
    table->First();
    WhenModal<TKV61_SelectItemDlg>([](TKV61_SelectItemDlg* d) { d->btnOK->Click(); });
    bool setupRan = false;
    // The table has no field "Code". The dialog still works: Fld2 stays null and the second value
    // comes back empty.
    EXPECT_TRUE(SelectItemFromDataSet(table.get(), "Name", "Code", v1, v2,
                                      [&](TKV61_SelectItemDlg* d) { setupRan = d->Fld1 && !d->Fld2; }));
    EXPECT_TRUE(setupRan);
    EXPECT_EQ(v1, "Alpha");
    EXPECT_EQ(v2, "");
}

TEST(KV61SelectItem, CaptionsTitlesAndWidthsFollowTheColumns)
{
    const auto table = Items();
    TKV61_SelectItemDlg dialog;
    dialog.AcceptParams(table.get(), "ID", "Name");
    dialog.SetCaptionAndTitles("Выбор", "Записи", {"№", "Имя"});
    EXPECT_EQ(dialog.Caption(), "Выбор");
    EXPECT_EQ(dialog.gbxData->Caption(), "Записи");
    EXPECT_EQ(dialog.dbgItems->Column(0)->Title()->Caption(), "№");
    EXPECT_EQ(dialog.dbgItems->Column(1)->Title()->Caption(), "Имя");
    // Empty texts and an empty title list mean "leave as it is", so the captions set above remain.
    dialog.SetCaptionAndTitles("", "", {});
    EXPECT_EQ(dialog.Caption(), "Выбор");
    EXPECT_EQ(dialog.gbxData->Caption(), "Записи");

    dialog.SetColumnWidth("Name", 150, 0);
    // The first number widens the grid beyond its columns, the second the form beyond the grid:
    // columns + 10, then + 20 more.
    dialog.AdjustFormWidth(10, 20);
    const int columns = dialog.dbgItems->Column(0)->Width() + 150;
    EXPECT_EQ(dialog.dbgItems->Column(1)->Width(), 150);
    EXPECT_EQ(dialog.dbgItems->Width(), columns + 10);
    EXPECT_EQ(dialog.ClientWidth(), columns + 30);
}
