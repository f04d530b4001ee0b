// The KV610-GHT measurement tab in the program: from the emulated list its six windows show the emulated
// states; over a line the input window reads its 44 states, the clock, the remote commands and the
// acknowledgement write the relay, and the automatic refresh follows the window in front and the tab.

#include "KV610PackagesFixture.h"

#include "ButtonGroup.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "uMDIWorkArea.h"

#include <QMdiSubWindow>
#include <QTabBar>

using namespace scantest;

namespace {

// Drives the measurement tab once over the emulated device and once over a simulated relay, whose
// log of received frames shows what the program sent. In emulation the buttons, captions and lamps
// are compared with the emulated states. Over the line a test notes the length of the log, acts on
// a window, then waits until the expected Modbus frames appear behind that mark. Count serves the
// automatic refresh, where the repetition of one frame matters and not its place in the log.
class KV610GHTMeasurement : public KV610PackagesFixture
{
protected:
    // Compares whole frames, checksum included, over the log from its beginning. The result is
    // therefore a running total, and callers take it twice and compare the difference.
    int Count(const QString& Request) const
    {
        int n = 0;
        for (const QString& r : fSlave.RelaySimRequests())
            if (r == Request) ++n;
        return n;
    }
};

} // namespace

TEST_F(KV610GHTMeasurement, TheEmulatedTabShowsSixWindowsWithTheirButtonsAndStates)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    window->resize(1500, 950);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    auto* tele = page->findChild<TfrmTeleMesurment*>();
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* kl = page->findChild<TForm*>(QStringLiteral("frmKLStatus"));
    auto* vd = page->findChild<TForm*>(QStringLiteral("frmVDStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_TRUE(mdi && tele && di && kl && vd && clock && tu);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("frmChart")), nullptr);
    EXPECT_EQ(mdi->ButtonCount(), 6);
    // The list gives the expected order of the buttons from left to right: each button must lie
    // further right than the one before it. The first has no predecessor and skips that check.
    TToolButton* previous = nullptr;
    for (TForm* w : std::initializer_list<TForm*>{tele, di, kl, vd, clock, tu}) {
        TToolButton* button = mdi->ButtonOf(w);
        ASSERT_NE(button, nullptr) << qPrintable(w->Caption());
        EXPECT_EQ(button->Caption(), w->Caption());
        EXPECT_EQ(button->Hint(), w->Hint());
        if (previous) EXPECT_GT(button->x(), previous->x()) << qPrintable(w->Caption());
        previous = button;
    }
    EXPECT_EQ(mdi->ButtonOf(di)->Caption(), QStringLiteral("DI"));
    EXPECT_EQ(mdi->ButtonOf(di)->Hint(), QStringLiteral("Состояние дискретных входов"));

    for (TForm* w : std::initializer_list<TForm*>{tele, di, kl, vd, clock, tu}) w->show();
    page->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] { return On(di, "MEAS_DI02") && On(kl, "MEAS_KL05") && On(vd, "MEAS_VD03"); }));
    // A lamp that has not been filled yet is off as well, so this says something only after the
    // wait above has seen DI02 lit in the same window.
    EXPECT_FALSE(On(di, "MEAS_DI01"));
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }));
    EXPECT_TRUE(WaitFor(5000, [&] { return tu->btnGroup->Item(4) && tu->btnGroup->Item(4)->ImageIndex() == 1; }));
    // Lays the windows out in rows for the picture. A window that would pass 1480 starts a new row
    // 330 lower: at x = 1200 a window 400 wide would end at 1600, so it goes to x = 0, y = 330.
    int x = 0, y = 0;
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, clock, tu, tele})
        if (QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(w)) {
            if (x + sub->width() > 1480) x = 0, y += 330;
            sub->move(x, y);
            x += sub->width();
        }
    KeepGrab(window, QStringLiteral("kv610-ght-measurement-emul.png"));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    CloseWindow(window);
}

TEST_F(KV610GHTMeasurement, OverTheLineTheWindowsReadAndTheCommandsAndTheClockWriteTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GHT.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    // Taken before the tab is shown, so that a read sent by the opening itself counts too.
    qsizetype before = fSlave.RelaySimRequests().size();
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_TRUE(di && clock && tu);
    di->show();
    page->KVUpdate();
    // Device 01, function 03, first register 0400, 002C = 44 registers, one for each input state,
    // then the checksum.
    EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 03 04 00 00 2C 45 27"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }))
        << qPrintable(clock->lblDate->Caption());
    // The fields are filled last, after the change of source, so that the clock writes a fixed
    // time and the frame can be compared byte by byte.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    // The six data bytes are the time in hexadecimal: 18 03 05 0A 14 1E is 24-03-05 10:20:30. The
    // same three registers at 04B0 must be read back after the write.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 47 04 B0 00 03 06 18 03 05 0A 14 1E 29 B2", "01 03 04 B0 00 03 05 1C"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    tu->show();
    // The command's state has to arrive before the button is pressed; until then the item may not
    // exist, hence the null test in front of its image.
    ASSERT_TRUE(WaitFor(5000, [&] { return tu->btnGroup->Item(6) && tu->btnGroup->Item(6)->ImageIndex() == 0; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    before = fSlave.RelaySimRequests().size();
    // The three presses follow one another without waiting for answers. Each must give its own
    // single-register write of FF00, at 0476, 04A2 and 04A3, in the order of the presses.
    tu->btnGroupButtonClicked(6);
    tu->btnKvit->Click();
    tu->btnOscilStart->Click();
    EXPECT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 06 04 76 FF 00 28 D0", "01 06 04 A2 FF 00 68 E8", "01 06 04 A3 FF 00 39 28"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    KeepGrab(window, QStringLiteral("kv610-ght-measurement-pty.png"));

    // "Авто." reads the visible windows again while this window is in front; another device's window in
    // front stops the reads; leaving the tab stops the timer.
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    const QString diRead = QStringLiteral("01 03 04 00 00 2C 45 27");
    mdi->btnAutoUpdate->SetDown(true);
    mdi->btnAutoUpdate->Click();
    // Counted after the press. Two further reads are asked for because a single one would not show
    // that the reading repeats.
    int reads = Count(diRead);
    EXPECT_TRUE(WaitFor(5000, [&] { return Count(diRead) >= reads + 2; })) << Count(diRead) - reads;
    QPointer<QWidget> other = OpenEmulated(QStringLiteral("KV610-W4"));
    ASSERT_TRUE(other);
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo());
    TMBClient* client = main->DevInfo()->GetClient();
    // A read already under way when the other window came to the front would still reach the
    // relay, so the line must be idle before the count is taken.
    ASSERT_TRUE(WaitFor(5000, [&] { return client->CountPendingTransactions() == 0; }));
    reads = Count(diRead);
    // The condition never holds, so this waits the full 1.5 seconds, giving the refresh time to
    // send a read if it were still working.
    WaitFor(1500, [] { return false; });
    EXPECT_EQ(Count(diRead), reads);
    CloseWindow(other);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    // Checked without a wait: the timer must already be stopped when the change of tab returns.
    EXPECT_FALSE(mdi->tmrAutoUpdate->isActive());
    CloseWindow(window);
}
