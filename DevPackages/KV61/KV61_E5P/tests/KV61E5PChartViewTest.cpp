// The characteristic chart dialog, shown modally through ShowChartViewDialog as a settings page shows it:
// a timer inspects the running dialog and closes it. The shipped "Char" equations draw the curves.

#include "E5PConfigFixture.h"

#include "uKV61_E58_ChartView.h"
#include "uKV61_E5P_ChartView.h"
#include "udmKV61_E58_Config.h"
#include "udmKV61_E5P_Config.h"

#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TestImages.h"
#include "uBaseTextViewer.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QValueAxis>
#include <cmath>

namespace {

using TInspect = std::function<void(TfrmKV61_E5P_ChartView*)>;

// Brings a computed time to three decimals: 73.3742 becomes 73374 and then 73.374. The last
// division gives the double nearest to that decimal, so EXPECT_DOUBLE_EQ can compare it with a
// literal. NaN passes through and matches no literal.
double Round3(double Value)
{
    return std::round(Value * 1000) / 1000;
}

// The curve's trip time at ratio X (NaN when the curve has no point there).
double CurveAt(const TfrmKV61_E5P_ChartView* D, double X)
{
    // The ratios come from dividing currents, so a plain == could miss a point. 1e-9 is far below
    // the finest ratio step used here, 0.005, so two neighbours cannot both match.
    for (const QPointF& p : D->Series->points())
        if (std::abs(p.x() - X) < 1e-9) return p.y();
    // NaN equals nothing, so a missing point fails the caller's comparison instead of passing for
    // a time of 0.
    return std::nan("");
}

// A left-button release over the chart at the axis values (X, Y) with the keys Mods held.
void ReleaseAt(TfrmKV61_E5P_ChartView* D, double X, double Y, Qt::KeyboardModifiers Mods)
{
    QChartView* view = D->ChartView();
    // Axis values become chart coordinates, then scene coordinates, then viewport pixels on the
    // next line. D->Series tells Qt which axes X and Y are measured on, so the same values land on
    // other pixels once an axis range changes.
    const QPointF scene = D->Chart()->mapToScene(D->Chart()->mapToPosition(QPointF(X, Y), D->Series));
    const QPointF local = view->viewportTransform().map(scene);
    // LeftButton is the button that caused the event; NoButton says that none is still held, as on
    // a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, view->viewport()->mapToGlobal(local),
                        Qt::LeftButton, Qt::NoButton, Mods);
    // A graphics view gets its mouse events on the viewport. sendEvent returns after the handlers
    // have run, so a caller can check the dialog on its next line.
    QCoreApplication::sendEvent(view->viewport(), &release);
}

void PressKey(QWidget* Target, int Key)
{
    // The event goes straight to Target, whether or not it has the focus, and is handled before
    // PressKey returns.
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &press);
}

void SaveShot(TfrmKV61_E5P_ChartView* D, const char* Name)
{
    // Pending layout and paint events are worked off first, so the picture shows the state just
    // set up.
    QCoreApplication::processEvents();
    const QImage shot = D->grab().toImage();
    // QImage::save does not create directories; mkpath makes the missing ones and accepts a path
    // that exists.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + QLatin1String(Name)));
    EXPECT_TRUE(ImageNotBlank(shot));
}

// A test calls Open first and then Run once per dialog. Run lends the module to the dialog as a
// raw pointer, so the module has to outlive the modal call; TearDown frees it before the base
// fixture is taken down.
class KV61E5PChartView : public E5PConfig
{
protected:
    void TearDown() override
    {
        fModule.reset();
        E5PConfig::TearDown();
    }
    // The configuration module of model DeviceID (303 KV61-E5P, 304 KV61-E58).
    void Open(int DeviceID = 303)
    {
        // Whatever is not 303 gets the E58 module. It is held through the E5P type, so Run needs
        // no case of its own for it.
        if (DeviceID == 303)
            fModule = std::make_unique<TdmKV61_E5P_Config>();
        else
            fModule = std::make_unique<TdmKV61_E58_Config>();
        fModule->Init(MakeInfo(DeviceID));
    }
    // Shows the dialog as a page does (the page's configuration module picks the model's dialog), runs
    // Inspect on it while it is up, then closes it.
    void Run(int ChartID, double IMTZ, double TMTZ, double IBef, const TInspect& Inspect, bool E58 = false)
    {
        // Without this flag a dialog that never opened would pass, since the expectations inside
        // Inspect would simply not run.
        bool seen = false;
        // Has to be set up before ShowChartViewDialog, which blocks until the dialog closes. That
        // blocking also keeps the locals captured by reference alive.
        WhenModal<TfrmKV61_E5P_ChartView>([&](TfrmKV61_E5P_ChartView* D) {
            seen = true;
            // A failed ASSERT inside Inspect returns from that lambda alone, so the next line
            // still closes the dialog and the test does not hang.
            Inspect(D);
            D->SetModalResult(mrOk);
        });
        // E58 changes just the section name handed over; the module comes from Open. A caller has
        // to keep the two in step: Open(304) goes with E58 = true.
        const QString section = E58 ? QStringLiteral("KV61-E58") : QStringLiteral("KV61-E5P");
        ShowChartViewDialog(section, ChartID, IMTZ, TMTZ, IBef, QStringLiteral("Характеристика"),
                            QStringLiteral("Ru"), fModule.get());
        EXPECT_TRUE(seen) << "the dialog never came up";
    }
    std::unique_ptr<TdmKV61_E5P_Config> fModule;
};

TEST_F(KV61E5PChartView, TheCurveTheMarkerAndTheReadoutOfACharacteristic)
{
    Open();
    // Kept outside the lambdas because each Run shows a new dialog: the first one stores the
    // height, the second compares with it.
    int shortPanel = 0;
    Run(2, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        ASSERT_TRUE(D->IsReady());
        EXPECT_EQ(qobject_cast<TfrmKV61_E58_ChartView*>(D), nullptr);
        EXPECT_EQ(D->Chart()->title(), "Нормально инверсная");
        EXPECT_EQ(D->windowTitle(), "График ВТХ");
        // I from 5.1 A to 50.1 A in steps of 0.1 A: ratios 1.02 .. 10.02, the first beyond 10 included.
        const QList<QPointF> points = D->Series->points();
        // (50.1 - 5.1) / 0.1 + 1 = 451 points. The last ratio is 50.1 / 5 = 10.02.
        ASSERT_EQ(points.size(), 451);
        EXPECT_DOUBLE_EQ(points.front().x(), 1.02);
        // The times expected here fit 0.14 / (x^0.02 - 1) at a time setting of 1 s: 353.418 at
        // 1.02, 73.374 at 1.1 and 2.968 at 10.02.
        EXPECT_DOUBLE_EQ(Round3(points.front().y()), 353.418);
        EXPECT_DOUBLE_EQ(points.back().x(), 10.02);
        EXPECT_DOUBLE_EQ(Round3(points.back().y()), 2.968);
        const auto colours = D->Series->pointsConfiguration();
        ASSERT_EQ(colours.size(), 451);
        // ASSERT rather than EXPECT: a wrong colour stops at the first point instead of reporting
        // up to 451 failures. The points have their own green, apart from the pen of the line
        // checked below.
        for (const auto& c : colours)
            ASSERT_EQ(c.value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(0, 128, 0));
        EXPECT_EQ(D->Series->pen().color(), QColor(0x44, 0x66, 0xA3));
        EXPECT_EQ(D->Series->pen().width(), 2);
        EXPECT_DOUBLE_EQ(D->AxisY->min(), 0);
        // The axis ends 5 % above the highest time: 353.418 * 1.05 = 371.089.
        EXPECT_DOUBLE_EQ(Round3(D->AxisY->max()), 371.089);
        // The axis stops at 10 although the last point lies at 10.02, so the curve runs up to the
        // right edge.
        EXPECT_DOUBLE_EQ(D->AxisX->max(), 10);

        // The marker spans the curve at 1.1 (I = 5.5 A), where the trip time is read.
        const QList<QPointF> marker = D->SeriesLine->points();
        // Two points make a vertical line: index 0 is its lower end at the curve's smallest time,
        // index 1 the upper end at the largest.
        ASSERT_EQ(marker.size(), 2);
        EXPECT_DOUBLE_EQ(marker[0].x(), 1.1);
        EXPECT_DOUBLE_EQ(Round3(marker[0].y()), 2.968);
        EXPECT_DOUBLE_EQ(marker[1].x(), 1.1);
        EXPECT_DOUBLE_EQ(Round3(marker[1].y()), 353.418);
        EXPECT_EQ(D->SeriesLine->color(), QColor(255, 0, 0));
        EXPECT_EQ(D->seI->Text(), "5.50");
        EXPECT_EQ(D->seIoe->Text(), "1.10");
        EXPECT_EQ(D->lblCalcValue->Caption(), "73.374");

        // Only the thermal characteristic takes a pre-fault current.
        EXPECT_FALSE(D->seIBef->Visible());
        // The height without the pre-fault editor. The run with characteristic 8 needs it, so this
        // dialog has to come first.
        shortPanel = D->pnlChartSettings->Height();
        SaveShot(D, "kv61-e5p-chartview.png");
    });
    Run(8, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        EXPECT_TRUE(D->seIBef->Visible());
        // The panel grows by exactly the height of the editor that became visible.
        EXPECT_EQ(D->pnlChartSettings->Height() - shortPanel, D->seIBef->Height());
    });

    // At 20 A the 0.1 A steps are ratio steps of 0.005; the readout is at 22 A.
    Run(1, 20, 1, 16, [&](TfrmKV61_E5P_ChartView* D) {
        const QList<QPointF> points = D->Series->points();
        ASSERT_GE(points.size(), 2);
        // 20.1 / 20 = 1.005 and 20.2 / 20 = 1.01. The readout starts at ratio 1.1, hence 20 * 1.1
        // = 22.00 A below.
        EXPECT_DOUBLE_EQ(points[0].x(), 1.005);
        EXPECT_DOUBLE_EQ(points[1].x(), 1.01);
        EXPECT_EQ(D->seI->Text(), "22.00");
        EXPECT_EQ(D->lblCalcValue->Caption(), "1.000");
    });
    // Trip times from 1000 s up stay off the curve: 13.5 / (1.01 - 1) is 1350 s, 13.5 / 0.015 is 900 s.
    Run(3, 20, 1, 16, [&](TfrmKV61_E5P_ChartView* D) {
        ASSERT_FALSE(D->Series->points().isEmpty());
        // 20.3 / 20 = 1.015 is the first ratio kept; 1.005 would give 2700 s and is dropped like
        // 1.01. The readout at 1.1 is 13.5 / 0.1 = 135 s.
        EXPECT_DOUBLE_EQ(D->Series->at(0).x(), 1.015);
        EXPECT_EQ(D->lblCalcValue->Caption(), "135.000");
    });
}

TEST_F(KV61E5PChartView, AClickMovesTheMarkerAndThePreFaultCurrentReshapesTheThermalCurve)
{
    Open();
    Run(2, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        // Without Shift or Ctrl, or at a ratio up to 1.01, the marker stays.
        ReleaseAt(D, 2.0, 50, Qt::NoModifier);
        // Shift is held here, so the ratio alone has to keep the marker in place.
        ReleaseAt(D, 1.005, 50, Qt::ShiftModifier);
        EXPECT_EQ(D->seIoe->Text(), "1.10");
        EXPECT_EQ(D->lblCalcValue->Caption(), "73.374");

        // 2.0 * 5 A = 10.00 A. The height of the click, 50, does not enter the readout: the time
        // 10.029 comes from the characteristic at ratio 2.
        ReleaseAt(D, 2.0, 50, Qt::ShiftModifier);
        EXPECT_EQ(D->seI->Text(), "10.00");
        EXPECT_EQ(D->seIoe->Text(), "2.00");
        EXPECT_EQ(D->lblCalcValue->Caption(), "10.029");
        // Still two points: the marker is replaced, and no second one is added to the series.
        ASSERT_EQ(D->SeriesLine->count(), 2);
        EXPECT_DOUBLE_EQ(D->SeriesLine->at(0).x(), 2.0);

        ReleaseAt(D, 3.0, 50, Qt::ControlModifier);
        EXPECT_EQ(D->seIoe->Text(), "3.00");
        // Moving over the chart shows where the cursor is.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), QPointF(300, 200), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // No button is held. The numbers depend on the window's size, so just the fixed start of
        // each caption is compared.
        QCoreApplication::sendEvent(D->ChartView()->viewport(), &move);
        EXPECT_TRUE(D->pnlXCoord->Caption().startsWith("  I/Iy: ")) << D->pnlXCoord->Caption().toStdString();
        // The time axis in seconds, "с" in Russian.
        EXPECT_TRUE(D->pnlYCoord->Caption().startsWith("  Т, с: ")) << D->pnlYCoord->Caption().toStdString();
    });

    Run(8, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        EXPECT_DOUBLE_EQ(D->seIBef->MinValue(), 0);
        // 4.95 is 0.99 of the 5 A setting, which keeps the pre-fault current below it; the 4 A
        // passed in fits and is shown unchanged.
        EXPECT_DOUBLE_EQ(D->seIBef->MaxValue(), 4.95);
        EXPECT_EQ(D->seIBef->Text(), "4.00");
        // The value fits ln((x^2 - Kp^2) / (x^2 - 1)) with Kp = 4 / 5 = 0.8: ln(0.57 / 0.21) =
        // 0.999. With no pre-fault current it is ln(1.21 / 0.21) = 1.751, as expected after the
        // key press below.
        EXPECT_DOUBLE_EQ(Round3(CurveAt(D, 1.1)), 0.999);

        // A typed 0 and Enter: the curve without pre-fault current; the box never sees the key.
        auto* box = qobject_cast<QAbstractSpinBox*>(D->seIBef->Editor());
        ASSERT_NE(box, nullptr);
        bool boxSawEnter = false;
        // A spin box emits editingFinished when it handles Return itself. The flag staying false
        // shows that the key was taken before it got there.
        QObject::connect(box, &QAbstractSpinBox::editingFinished, [&] { boxSawEnter = true; });
        D->seIBef->LineEdit()->setText("0");
        PressKey(D->seIBef->LineEdit(), Qt::Key_Return);
        EXPECT_FALSE(boxSawEnter);
        EXPECT_DOUBLE_EQ(D->seIBef->Value(), 0);
        EXPECT_DOUBLE_EQ(Round3(CurveAt(D, 1.1)), 1.751);
    });
}

TEST_F(KV61E5PChartView, AxisRangesKeepTheirOrderAndResetRestoresEverything)
{
    Open();
    // The pointers to members let one table name editors of a dialog that does not exist yet.
    // Other is null where a row needs a single edit.
    struct TCase
    {
        const char* What;
        TJvSpinEdit* TfrmKV61_E5P_ChartView::*Edit;
        double Value;
        TJvSpinEdit* TfrmKV61_E5P_ChartView::*Other;
        double OtherValue;
        double Expected;
    };
    // The rows run in order on one dialog, and each starts from what the last one left. A crossing
    // value is pushed to the proper side of its partner: X min 5 against X max 4 gives 3, Y max 20
    // against Y min 30 gives 40, and Y min 700 gives 600 - 10 = 590.
    const TCase cases[] = {
        {"X max above its maximum", &TfrmKV61_E5P_ChartView::seXMax, 15, nullptr, 0, 10},
        {"Y min above its maximum", &TfrmKV61_E5P_ChartView::seYMin, 700, nullptr, 0, 590},
        {"X min not below X max", &TfrmKV61_E5P_ChartView::seXMin, 5, &TfrmKV61_E5P_ChartView::seXMax, 4, 3},
        {"Y max not above Y min", &TfrmKV61_E5P_ChartView::seYMax, 20, &TfrmKV61_E5P_ChartView::seYMin, 30,
         40},
    };
    Run(8, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        for (const TCase& c : cases) {
            // The partner is set first, because the correction of the edited value is measured
            // from it.
            if (c.Other) (D->*c.Other)->SetValue(c.OtherValue);
            (D->*c.Edit)->SetValue(c.Value);
            EXPECT_DOUBLE_EQ((D->*c.Edit)->Value(), c.Expected) << c.What;
        }
        // The axes follow the edits.
        EXPECT_DOUBLE_EQ(D->AxisX->min(), 3);
        // 3..4 and 30..40 are what the last two rows left in the editors.
        EXPECT_DOUBLE_EQ(D->AxisX->max(), 4);
        EXPECT_DOUBLE_EQ(D->AxisY->min(), 30);
        EXPECT_DOUBLE_EQ(D->AxisY->max(), 40);

        D->seIBef->SetValue(0);
        D->RebuildChart();
        // Proves that the curve really changed; otherwise finding 0.999 after the reset would say
        // nothing.
        ASSERT_DOUBLE_EQ(Round3(CurveAt(D, 1.1)), 1.751);
        // One click has to bring back the four range editors, the X axis, the pre-fault current of
        // 4 A and the curve that belongs to it.
        D->btnReset->Click();
        EXPECT_DOUBLE_EQ(D->seXMin->Value(), 0);
        EXPECT_DOUBLE_EQ(D->seXMax->Value(), 10);
        EXPECT_DOUBLE_EQ(D->seYMin->Value(), 0);
        EXPECT_DOUBLE_EQ(D->seYMax->Value(), 600);
        EXPECT_DOUBLE_EQ(D->AxisX->min(), 0);
        EXPECT_DOUBLE_EQ(D->AxisX->max(), 10);
        EXPECT_EQ(D->seIBef->Text(), "4.00");
        EXPECT_DOUBLE_EQ(Round3(CurveAt(D, 1.1)), 0.999);
    });
}

TEST_F(KV61E5PChartView, ACurrentSettingOfZeroOrAnUnknownCharacteristicDrawsNothing)
{
    Open();
    struct TCase
    {
        int ChartID;
        double IMTZ;
    };
    // A ratio to a setting of 0 would divide by zero, and a negative setting gives no usable
    // ratio. 42 comes with a valid setting, so there the characteristic alone is the cause.
    for (const TCase c : {TCase{2, 0}, TCase{2, -5}, TCase{42, 5}}) {
        SCOPED_TRACE(testing::Message() << "characteristic " << c.ChartID << ", setting " << c.IMTZ);
        Run(c.ChartID, c.IMTZ, 1, 0, [&](TfrmKV61_E5P_ChartView* D) {
            EXPECT_FALSE(D->IsReady());
            EXPECT_EQ(D->Series->count(), 0);
            EXPECT_EQ(D->SeriesLine->count(), 0);
            EXPECT_EQ(D->lblCalcValue->Caption(), "0.00");
            EXPECT_FALSE(D->seI->Text().contains("nan", Qt::CaseInsensitive));
            EXPECT_FALSE(D->seIoe->Text().contains("nan", Qt::CaseInsensitive));
            // A click that moves the marker on a drawn chart must not create one here or fill in
            // the readout.
            ReleaseAt(D, 2.0, 50, Qt::ShiftModifier);
            EXPECT_EQ(D->SeriesLine->count(), 0);
            EXPECT_EQ(D->lblCalcValue->Caption(), "0.00");
        });
    }
}

TEST_F(KV61E5PChartView, SavesPrintsClosesOnEscapeAndListsItsCaptions)
{
    Open();
    QTemporaryDir dir;
    Run(2, 5, 1, 4, [&](TfrmKV61_E5P_ChartView* D) {
        QString offered, extension;
        const QString answer = dir.filePath("curve.png");
        // The runner stands in for the file dialog: it notes what was offered, answers with a .png
        // name and returns true for accepted. The previous runner is put back right after the
        // click.
        const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& F) {
            offered = F.FileName();
            extension = F.DefaultExt();
            F.SetFileName(answer);
            return true;
        });
        D->btnSave->Click();
        TFileDialog::SetRunner(previous);
        // The offered name joins the section, the window title and the chart title.
        EXPECT_EQ(offered, "KV61-E5P - График ВТХ - Нормально инверсная.jpg");
        EXPECT_EQ(extension, "jpg");
        // Reading with the format fixed to PNG shows that the chosen name decides the format, not
        // the offered jpg.
        const QImage picture(answer, "PNG");
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(ImageNotBlank(picture));

        const QString pdf = dir.filePath("curve.pdf");
        // The output goes to a PDF file, so no printer is needed; this has to be set before the
        // print handler runs.
        D->Printer()->setOutputFormat(QPrinter::PdfFormat);
        D->Printer()->setOutputFileName(pdf);
        D->btnPrintClick(nullptr);
        QFile printed(pdf);
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        // A PDF file starts with these four characters; the size check below rules out a nearly
        // empty document.
        EXPECT_TRUE(printed.read(4) == "%PDF");
        EXPECT_GT(printed.size(), 1000);

        // The control captions from the dialog's menu entry 2027, in Russian only.
        QAction* entry = nullptr;
        // The entry is found by its number, which does not depend on the language of its text.
        for (QAction* a : D->SystemMenu()->actions())
            if (a->data().toInt() == 2027) entry = a;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), "Show Ctl. Captions...");
        // A right click on the chart brings the menu up.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(200, 200),
                                D->ChartView()->mapToGlobal(QPoint(200, 200)));
        QCoreApplication::sendEvent(D->ChartView()->viewport(), &click);
        EXPECT_TRUE(D->SystemMenu()->isVisible());
        // Hidden again so that the open popup does not take part in the steps that follow.
        D->SystemMenu()->hide();
        QString title, text;
        // Set up before the trigger, which blocks while the viewer is open.
        WhenModal<TBaseTextViewer>([&](TBaseTextViewer* V) {
            title = V->windowTitle();
            text = V->GetListObj()->Text();
            V->SetModalResult(mrOk);
        });
        entry->trigger();
        EXPECT_EQ(title, "TfrmKV61_E5P_ChartView.ShowCtlCaptions");
        EXPECT_TRUE(text.contains("btnSave\tСохранить")) << text.toStdString();
        EXPECT_TRUE(text.contains("grpX\tОсь X"));

        // ProgLanguage is shared by the whole program, so it goes back to Ru before the next step.
        // The recorder collects the message box, so nothing waits for an answer.
        ProgLanguage.Ident = QStringLiteral("En");
        TScopedRecordingMessageBoxes boxes;
        entry->trigger();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "Show CtlCaptions");
        EXPECT_EQ(boxes.Requests()[0].Text, "CtlCaptions are enabled only for Russian language!");
        ProgLanguage.Ident = QStringLiteral("Ru");

        // Escape closes the dialog like its Close button.
        PressKey(D->btnSave, Qt::Key_Escape);
        // The key went to a button, which has no use for Escape, so it passed up to the dialog.
        // The result is checked here, before Run sets mrOk.
        EXPECT_EQ(D->ModalResult(), mrCancel);
    });
}

TEST_F(KV61E5PChartView, TheKV61E58DialogBehavesTheSameUnderItsName)
{
    Open(304);
    Run(
        8, 5, 1, 4,
        [&](TfrmKV61_E5P_ChartView* D) {
            // The E58 dialog is also a TfrmKV61_E5P_ChartView, which is why the same Run and
            // Inspect types serve it.
            ASSERT_NE(qobject_cast<TfrmKV61_E58_ChartView*>(D), nullptr);
            EXPECT_EQ(D->windowTitle(), "График ВТХ");
            EXPECT_EQ(D->Chart()->title(), "Тепловая с учетом предварительного тока");
            EXPECT_EQ(D->Series->count(), 451);
            EXPECT_EQ(D->lblCalcValue->Caption(), "0.999");
            EXPECT_TRUE(D->seIBef->Visible());
            QString title;
            WhenModal<TBaseTextViewer>([&](TBaseTextViewer* V) {
                title = V->windowTitle();
                V->SetModalResult(mrOk);
            });
            // Calls the system command directly, without the menu entry. The viewer's title
            // carries the name of the E58 class.
            D->WMSysCommand(TfrmKV61_E5P_ChartView::cmdShowCtlCaptions);
            EXPECT_EQ(title, "TfrmKV61_E58_ChartView.ShowCtlCaptions");
            SaveShot(D, "kv61-e58-chartview.png");
        },
        true);

    // In English the captions and the title come in English, stored under the E58 dialog's name.
    ProgLanguage.Ident = QStringLiteral("En");
    // Run still passes Ru as the dialog's language, so the English texts come from
    // ProgLanguage.Ident, set before the dialog is created.
    Run(
        2, 5, 1, 4,
        [&](TfrmKV61_E5P_ChartView* D) {
            EXPECT_EQ(D->windowTitle(), "Time-current curve");
            EXPECT_EQ(D->btnSave->Caption(), "Save");
            EXPECT_EQ(D->grpCalculate->Caption(), "Calculated value");
            EXPECT_EQ(D->Chart()->title(), "Normal inverse");
        },
        true);
}

} // namespace
