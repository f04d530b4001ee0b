/*
 * Drives the measurement area with its window buttons, the handing of a toolbar to the main
 * window, and the device clock with its status variant. Small window classes with the needed
 * interfaces count refreshes or keep the toolbar they receive. Timers are let run by processing
 * events for a short time, and handlers are called directly where no real read takes place. The
 * refresh switch, the exception handler and the application's main window are global, so the tests
 * save them and put them back.
 */
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uDBAutoFill.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A measurement window that counts its refreshes.
class TCountingMeas : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    int Updates = 0, AutoUpdates = 0;
    void KVUpdate() override { ++Updates; }
    void KVAutoUpdate() override { ++AutoUpdates; }
};

// AddToolBarToMainForm accepts this window because of its interface, while a plain QMainWindow is
// refused. Inserted shows which toolbar arrived.
class TMainWithBar : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    QWidget* Inserted = nullptr;
    void InsertToolBar(QWidget* ToolBar) override { Inserted = ToolBar; }
    void SelectDevInList(const QString&, std::uint8_t, const QString&, bool) override {}
};

// Processes events for at least Ms milliseconds so that running timers can fire. The short sleep
// keeps the loop from taking a whole processor core.
void SpinMeasurement(int Ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace

TEST(MeasurementArea, ButtonsFollowTheirWindowsAndTheRefreshSwitch)
{
    // The argument -1 only asks for the switch; 0 and 1 set it, as the last statement of this test
    // does.
    const bool savedSwitch = EnableAutoUpdate(-1);
    TfrmMDIWithBtn area;
    area.SetBounds(0, 0, 600, 400);
    TCountingMeas* forms[3];
    const char* captions[] = {"Измерения", "Входы", "Часы"};
    for (int i = 0; i < 3; ++i) {
        forms[i] = new TCountingMeas;
        // The flags are passed along because setParent with the parent alone would strip the
        // window type from them. From here on the area owns the form.
        forms[i]->setParent(&area, forms[i]->windowFlags());
        area.AddFormWithBtn(forms[i], QString::fromUtf8(captions[i]), QImage(), QString());
    }
    area.show();
    for (int i = 0; i < 3; ++i) {
        TToolButton* b = area.ButtonOf(forms[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Name(), QStringLiteral("btn%1").arg(i));
        EXPECT_EQ(b->Width(),
                  QFontMetrics(area.pnlToolBar->font()).horizontalAdvance(QString::fromUtf8(captions[i])) +
                      20);
        EXPECT_TRUE(b->Down());
    }
    EXPECT_EQ(area.frmMDIWorkArea->ActiveControl, forms[2]);

    // Hiding the active window activates the first visible one.
    area.ButtonOf(forms[2])->Click();
    EXPECT_FALSE(area.ButtonOf(forms[2])->Down());
    EXPECT_EQ(area.frmMDIWorkArea->ActiveControl, forms[0]);

    area.KVUpdate();
    EXPECT_EQ(forms[0]->Updates, 1);
    EXPECT_EQ(forms[2]->Updates, 0);

    // The click handler takes the new setting from Down, so each step sets Down first and then
    // clicks: down starts the 500 ms timer and turns the switch on, up reverses both.
    area.btnAutoUpdate->SetDown(true);
    bool told = false;
    area.OnAutoUpdateChange = [&](bool v) { told = v; };
    area.btnAutoUpdate->Click();
    EXPECT_TRUE(area.tmrAutoUpdate->isActive());
    EXPECT_EQ(area.tmrAutoUpdate->interval(), 500);
    EXPECT_TRUE(EnableAutoUpdate(-1));
    EXPECT_TRUE(told);
    area.btnAutoUpdate->SetDown(false);
    area.btnAutoUpdate->Click();
    EXPECT_FALSE(area.tmrAutoUpdate->isActive());
    EXPECT_FALSE(EnableAutoUpdate(-1));
    EXPECT_FALSE(told);

    area.hide();
    area.KVAutoUpdate();
    EXPECT_EQ(forms[0]->AutoUpdates, 0);
    area.KVUpdate(); // refreshes even while hidden
    EXPECT_EQ(forms[0]->Updates, 2);

    // A child that cannot refresh: the tick's error goes to the exception guard.
    auto* plain = new TForm;
    area.AddFormWithBtn(plain, "x", QImage(), QString());
    EXPECT_THROW(area.KVUpdate(), Exception);
    QStringList guarded;
    auto oldHandler =
        SetApplicationExceptionHandler([&](const Exception& e) { guarded.append(e.Message()); });
    // An exception must not pass through Qt's event loop, so GuardedSlot hands it to the handler
    // set above. With a tick each millisecond, the 50 ms may bring several messages, and only the
    // first is compared.
    QObject::connect(area.tmrAutoUpdate, &QTimer::timeout, &area, GuardedSlot([&] { area.KVUpdate(); }));
    area.tmrAutoUpdate->start(1);
    SpinMeasurement(50);
    area.tmrAutoUpdate->stop();
    SetApplicationExceptionHandler(oldHandler);
    ASSERT_FALSE(guarded.isEmpty());
    EXPECT_EQ(guarded[0], "MDI for not support IMDIMeasurment interface");
    EnableAutoUpdate(savedSwitch ? 1 : 0);
}

TEST(MeasurementArea, ToolBarGoesToAMainWindowWithTheInterface)
{
    QObject owner;
    auto* bar = new QToolBar;
    bar->setParent(nullptr);
    QWidget holder;
    bar->setParent(&holder);
    IfrmMain* main = nullptr;
    TMainWithBar mainWindow;
    QWidget* oldMain = Application()->MainWindow();
    Application()->SetMainWindow(&mainWindow);
    // The toolbar is found as a child of holder, and main is set to the window that took it.
    EXPECT_TRUE(AddToolBarToMainForm(&holder, main));
    EXPECT_EQ(mainWindow.Inserted, bar);
    EXPECT_EQ(main, static_cast<IfrmMain*>(&mainWindow));
    QMainWindow plainMain;
    Application()->SetMainWindow(&plainMain);
    EXPECT_FALSE(AddToolBarToMainForm(&holder, main));
    // Both main windows are locals of this test, so the application must not keep a pointer to
    // either.
    Application()->SetMainWindow(oldMain);

    // Actions of one category, after the present ones or before them.
    QToolBar tb;
    QAction first("first"), a("a"), b("b"), other("other");
    tb.addAction(&first);
    a.setProperty("Category", "Dev");
    b.setProperty("Category", "Dev");
    other.setProperty("Category", "Else");
    a.setVisible(false);
    // The action other is left out because of its category, and a becomes visible although it was
    // hidden before. The last argument puts the actions after the present ones when false and
    // before them when true.
    AddActionsToToolBarEx(&tb, {&a, &other, &b}, "Dev", false);
    EXPECT_EQ(tb.actions(), (QList<QAction*>{&first, &a, &b}));
    EXPECT_TRUE(a.isVisible());
    QToolBar tb2;
    tb2.addAction(&first);
    AddActionsToToolBarEx(&tb2, {&other}, "Else", true);
    EXPECT_EQ(tb2.actions(), (QList<QAction*>{&other, &first}));
}

TEST(DeviceClock, FieldsLabelsAndStatusSteps)
{
    TFormDateTime clock;
    EXPECT_NE(qobject_cast<IMDIMeasurment*>(&clock), nullptr);
    clock.DevDate = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    // Called by hand in place of a finished read; it carries DevDate into the labels.
    clock.DBLetter->OnReadAllRegs(clock.DBLetter);
    EXPECT_EQ(clock.lblDate->Caption(), "15.03.2024");
    EXPECT_EQ(clock.lblTime->Caption(), "10:20:30");

    // The computer's clock fills the fields on every tick until the hand source is chosen.
    QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));
    // Replacing the time source lets the test move the computer's clock by itself.
    clock.Now = [&] { return now; };
    clock.btnSinhron->SetDown(true);
    clock.rg->SetItemIndex(0);
    EXPECT_TRUE(clock.pnlSetDate->Visible());
    EXPECT_FALSE(clock.grpDateTime->Enabled());
    EXPECT_EQ(clock.edtYear->Value(), 2025);
    EXPECT_EQ(clock.edtSec->Value(), 5);
    // The seconds go from 5 to 5 + 2 = 7. The interval is cut to 5 ms so that a tick falls within
    // the 40 ms of waiting.
    now = now.addSecs(2);
    clock.tmr->setInterval(5);
    SpinMeasurement(40);
    EXPECT_EQ(clock.edtSec->Value(), 7);
    clock.rg->SetItemIndex(1);
    EXPECT_TRUE(clock.grpDateTime->Enabled());
    EXPECT_FALSE(clock.tmr->isActive());
    now = now.addSecs(10);
    EXPECT_EQ(clock.edtSec->Value(), 7);
    EXPECT_EQ(clock.ReadDate(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 7)));

    clock.edtYear->SetText("1999");
    // Leaving the field applies its range, so 1999 becomes 2000. The event is sent directly
    // because the form is not shown and has no real focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(clock.edtYear->LineEdit(), &out);
    EXPECT_EQ(clock.edtYear->Value(), 2000);
    EXPECT_EQ(clock.edtHour->MaxValue(), 23);
    EXPECT_EQ(clock.edtMin->MaxValue(), 59);
    EXPECT_EQ(clock.edtSec->MaxValue(), 59);

    // The 31st of February exists in no year, so ReadDate must throw a conversion error instead of
    // returning a date.
    clock.edtDay->SetText("31");
    clock.edtMonth->SetText("2");
    try {
        clock.ReadDate();
        ADD_FAILURE() << "no conversion error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }

    TUpdDateTimeFrame frame;
    EXPECT_NE(qobject_cast<IUpdateStatus*>(&frame), nullptr);
    QList<TUpdateStatusKind> asked;
    int callbacks = 0;
    // Refuses usBefore, the question asked before an answer is shown. The label then keeps its
    // initial date, and no usAfter follows.
    frame.OnUpdateStatus = [&](QObject*, TUpdateStatusKind k) {
        asked.append(k);
        return k != TUpdateStatusKind::usBefore;
    };
    frame.DevDate = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    frame.DBLetter->OnReadAllRegs(frame.DBLetter);
    EXPECT_EQ(frame.lblDate->Caption(), "10.12.1980");
    EXPECT_EQ(asked, QList<TUpdateStatusKind>({TUpdateStatusKind::usBefore}));
    EXPECT_EQ(callbacks, 0);
}

#include "MeasurementAreaTest.moc"
