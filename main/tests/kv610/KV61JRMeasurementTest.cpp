// The KV61-JR measurement tab in the program: from the emulated list its seven windows, the chart last,
// show the emulated states and phasors; over a line the input window, the chart and the clock read the
// relay, and the relay and breaker commands write it.

#include "KV610PackagesFixture.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVRegImage.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "uMDIWorkArea.h"

#include <QMdiSubWindow>
#include <QTabBar>

using namespace scantest;

namespace {

// Drives the measurement page twice, once on emulated data and once against the relay simulator.
// Both tests open a device window, fetch the page's child forms by object name, show them, call
// KVUpdate and poll until the expected text appears. Over the line, the requests the simulator
// received are checked as well, counted from a mark taken just before the action under test. Both
// end on the information tab before the window is closed.
class KV61JRMeasurement : public KV610PackagesFixture
{
protected:
    static QString Leaf(const TKV610_frmChart* Chart, const char* Caption)
    {
        // A missing node gives a placeholder instead of a null dereference, so a poll may start
        // before the tree is filled and simply goes on until the text matches.
        TAdvTreeViewNode* node = Chart->NodeByText(QString::fromLatin1(Caption));
        return node ? node->Text(1) : QStringLiteral("<none>");
    }
    static void LeaveTab(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    }
};

} // namespace

TEST_F(KV61JRMeasurement, TheEmulatedTabShowsSevenWindowsWithTheChartLast)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    window->resize(1500, 950);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* kl = page->findChild<TForm*>(QStringLiteral("frmKLStatus"));
    auto* vd = page->findChild<TForm*>(QStringLiteral("frmVDStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    auto* chart = page->findChild<TKV610_frmChart*>(QStringLiteral("frmChart"));
    ASSERT_TRUE(mdi && di && kl && vd && clock && tu && chart);
    // Six windows are looked up by name; the seventh is covered by this count alone.
    ASSERT_EQ(mdi->ButtonCount(), 7);
    TToolButton* last = mdi->ButtonOf(chart);
    ASSERT_NE(last, nullptr);
    // Order is judged by the buttons' x positions, so "last" means strictly to the right of the
    // five compared here.
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, clock, tu}) {
        ASSERT_NE(mdi->ButtonOf(w), nullptr) << qPrintable(w->Caption());
        EXPECT_LT(mdi->ButtonOf(w)->x(), last->x()) << qPrintable(w->Caption());
    }
    EXPECT_EQ(last->Caption(), chart->Caption());

    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, clock, tu, chart}) w->show();
    page->KVUpdate();
    // All three forms must show their state in the same poll; a signal that appears and drops
    // again before the others would not pass.
    ASSERT_TRUE(WaitFor(5000, [&] { return On(di, "MEAS_DI02") && On(kl, "MEAS_KL05") && On(vd, "MEAS_VD03"); }));
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }));
    EXPECT_TRUE(WaitFor(5000, [&] {
        return Leaf(chart, "Ia") == QStringLiteral("1.00 < 0") && Leaf(chart, "Ib") == QStringLiteral("1.00 < -120");
    })) << qPrintable(Leaf(chart, "Ib"));
    // Read at once, without a wait of its own: it leans on the wait for Ia and Ib having seen the
    // phasors arrive.
    EXPECT_EQ(Leaf(chart, "3Uo"), QStringLiteral("0.00 < 30"));
    // The windows are tiled for the picture, left to right in rows a fixed 330 pixels apart,
    // whatever their heights.
    int x = 0, y = 0;
    for (TForm* w : std::initializer_list<TForm*>{chart, di, kl, vd, clock, tu})
        if (QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(w)) {
            // Wraps when the right edge would pass 1480 in the 1500 wide window. With widths 600,
            // 500 and 500 the first two land at x 0 and 600; the third would end at 1600, so it
            // goes to x 0, y 330.
            if (x + sub->width() > 1480) x = 0, y += 330;
            sub->move(x, y);
            x += sub->width();
        }
    KeepGrab(window, QStringLiteral("kv61-jr-measurement-emul.png"));
    LeaveTab(window);
    CloseWindow(window);
}

TEST_F(KV61JRMeasurement, OverTheLineTheWindowsReadAndTheCommandsWriteTheRelay)
{
    // A fatal assertion inside a helper leaves just that helper, so the wrapper is needed to stop
    // the test when the relay did not start.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_JR.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    // Taken before the page opens, so that the reads caused by opening it count too.
    qsizetype before = fSlave.RelaySimRequests().size();
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    auto* chart = page->findChild<TKV610_frmChart*>(QStringLiteral("frmChart"));
    ASSERT_TRUE(di && clock && tu && chart);
    di->show();
    chart->show();
    page->KVUpdate();
    // A Modbus read (function 03) of 0x2C = 44 registers from 0x0400.
    EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 03 04 00 00 2C 45 27"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Leaf(chart, "Ib") == QStringLiteral("1.00 < -120"); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }));
    // SourceChanged is called by hand, so the test does not depend on SetItemIndex raising it.
    // FillFields comes last, leaving the fixed date in the fields when the save is clicked.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    // The six data bytes 18 03 05 0A 14 1E are 24, 3, 5, 10, 20, 30: the year without its century,
    // month, day, hour, minute and second filled in above. The second frame reads the same three
    // registers from 0x04B0 back.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 47 04 B0 00 03 06 18 03 05 0A 14 1E 29 B2", "01 03 04 B0 00 03 05 1C"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    tu->show();
    // Button 6 may not exist yet on the first polls, hence the null check; the command is given
    // once its picture is number 0.
    ASSERT_TRUE(WaitFor(5000, [&] { return tu->btnGroup->Item(6) && tu->btnGroup->Item(6)->ImageIndex() == 0; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    before = fSlave.RelaySimRequests().size();
    // The group's handler is called directly with the button's index, while the second command
    // goes through a real click. The frames below are expected in this same order, each writing FF
    // 00 to its own register, 0x0476 and then 0x04A2.
    tu->btnGroupButtonClicked(6);
    tu->btnKvit->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 06 04 76 FF 00 28 D0", "01 06 04 A2 FF 00 68 E8"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    KeepGrab(window, QStringLiteral("kv61-jr-measurement-pty.png"));
    LeaveTab(window);
    CloseWindow(window);
}
