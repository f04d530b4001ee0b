// The time diagrams of the KV24-SQZ output and LED modes: the drawing steps of each type (recorded through
// the chart factory), one repaint per type change, the row height of a low panel and the texts without the
// language rows; each type is grabbed as an artefact.

#include "KV24Fixture.h"

#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "TestImages.h"
#include "uKV24_SQZ_TimeDiagram.h"
#include "uTimeChart.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kv24sqz_timediagram_test {

// Records every drawing step, then draws it.
class TRecordingChart : public DiagEdit::TTimeChart
{
public:
    // Log is borrowed, not owned, so it must outlive the chart; the fixture passes its own fLog
    // and destroys the frame in TearDown, before that list goes.
    TRecordingChart(QPaintDevice* DC, QStringList* Log) : DiagEdit::TTimeChart(DC), fLog(Log) {}
    // The label is written by object name, or "-" when there is none. A background equal to
    // fPanelColor is written as "panel", so the expected lines do not depend on the colour the
    // panel happens to have.
    void PrepareRectArea(int TextHeight, int DeltaWidth, int Left, int Top, int Width, int Height, TLabel* Label,
                         const QString& HorizCaption, TColor ParentColor, bool ArrowY) override
    {
        *fLog << QStringLiteral("Prepare %1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                     .arg(TextHeight).arg(DeltaWidth).arg(Left).arg(Top).arg(Width).arg(Height)
                     .arg(Label ? Label->objectName() : QStringLiteral("-"), HorizCaption)
                     .arg(ParentColor == fPanelColor ? QStringLiteral("panel") : QString::number(ParentColor))
                     .arg(Bool(ArrowY));
        DiagEdit::TTimeChart::PrepareRectArea(TextHeight, DeltaWidth, Left, Top, Width, Height, Label, HorizCaption,
                                              ParentColor, ArrowY);
    }
    void ShiftRectArea(int DX, int DY, int Width, int Height, TLabel* Label, const QString& Text, bool ArrowY) override
    {
        *fLog << QStringLiteral("Shift %1 %2 %3 %4 %5 %6 %7")
                     .arg(DX).arg(DY).arg(Width).arg(Height)
                     .arg(Label ? Label->objectName() : QStringLiteral("-"), Text)
                     .arg(Bool(ArrowY));
        DiagEdit::TTimeChart::ShiftRectArea(DX, DY, Width, Height, Label, Text, ArrowY);
    }
    // Colours are logged in hexadecimal without a prefix. fInBar is raised only around the
    // inherited call, because that call reaches the overridden PaintLines for the bar's edges;
    // without the flag those edges would appear in the log as separate "Lines" steps.
    void ShowRectWithArrow(int X1, int X2, int FillHeight, int TextY, TColor FillColor, TColor TextColor,
                           const QString& Text, bool ShowLines, int LineWidth, TPenStyle LineStyle) override
    {
        *fLog << QStringLiteral("Bar %1-%2 %3 %4 %5 %6 %7 %8 %9 %10")
                     .arg(X1).arg(X2).arg(FillHeight).arg(TextY)
                     .arg(FillColor, 0, 16).arg(TextColor, 0, 16)
                     .arg(Text)
                     .arg(Bool(ShowLines)).arg(LineWidth).arg(LineStyle == psDash ? "dash" : "other");
        // The bar's own lines are part of the bar.
        fInBar = true;
        DiagEdit::TTimeChart::ShowRectWithArrow(X1, X2, FillHeight, TextY, FillColor, TextColor, Text, ShowLines,
                                                LineWidth, LineStyle);
        fInBar = false;
    }
    void PaintLines(const QList<std::uint8_t>& Positions, int Width, TPenStyle Style) override
    {
        // Inside a bar the lines are drawn but not logged, so a "Lines" entry always stands for a
        // call made outside a bar.
        if (fInBar) {
            DiagEdit::TTimeChart::PaintLines(Positions, Width, Style);
            return;
        }
        QStringList at;
        for (std::uint8_t p : Positions)
            at << QString::number(p);
        *fLog << QStringLiteral("Lines %1 %2 %3").arg(at.join(u',')).arg(Width).arg(Style == psDash ? "dash" : "other");
        DiagEdit::TTimeChart::PaintLines(Positions, Width, Style);
    }
    // Static because the charts are made by the factory inside the frame, out of the test's reach.
    // Paint sets it before each painting.
    static TColor fPanelColor;

private:
    static QString Bool(bool Value) { return Value ? QStringLiteral("true") : QStringLiteral("false"); }
    QStringList* fLog;
    bool fInBar = false;
};
TColor TRecordingChart::fPanelColor = 0;

// Installs the recording factory for the whole frame class, and paints one frame repeatedly so
// that a test can also see what one diagram type leaves behind for the next.
class KV24SQZTimeDiagram : public KV24Program
{
protected:
    void SetUp() override
    {
        KV24Program::SetUp();
        // The factory is held by the class, not by one frame, and the lambda captures this
        // fixture. TearDown must therefore take it back, or a later test would write into a
        // destroyed log.
        TKV24_SQZ_TimeDiagram::SetChartFactory([this](QPaintDevice* DC) -> std::unique_ptr<DiagEdit::TTimeChart> {
            ++fCharts;
            return std::make_unique<TRecordingChart>(DC, &fLog);
        });
    }
    void TearDown() override
    {
        // The factory goes first, then the frame, and the family library last, so the library is
        // still there while the frame is being destroyed.
        TKV24_SQZ_TimeDiagram::SetChartFactory({});
        fFrame.reset();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // The family library over the shipped forms database.
    void WithForms()
    {
        MakeInfo();
        KV61::CreateKV61_Lib();
    }
    // A frame whose panel is Width x Height, initialised and of Type, painted once.
    TKV24_SQZ_TimeDiagram* Paint(TTimeDiagramType Type, int Width = 633, int Height = 353)
    {
        // The frame is created once and kept for later calls in the same test, so label captions
        // and visibility carry over from the previous type.
        if (!fFrame) {
            fFrame = std::make_unique<TKV24_SQZ_TimeDiagram>();
            fFrame->Init();
            fFrame->ExtendCanvasPanel();
        }
        fFrame->resize(Width, Height);
        fFrame->pnl->SetBounds(0, 0, Width, Height);
        TRecordingChart::fPanelColor = fFrame->pnl->Color();
        fFrame->SetDiagramType(Type);
        // Cleared after the type is set, so the log holds just the steps of the direct pnlPaint
        // call below, not anything the type change may have drawn.
        fLog.clear();
        fFrame->pnlPaint(fFrame->pnl);
        return fFrame.get();
    }

    QStringList fLog;
    int fCharts = 0;
    std::unique_ptr<TKV24_SQZ_TimeDiagram> fFrame;
};

TEST_F(KV24SQZTimeDiagram, EachTypeDrawsItsRowsBarsAndLines)
{
    WithForms();
    const QString x = QStringLiteral("t, с");
    // Read as fill height 50, text position 75, fill colour, text colour, the caption put in for
    // %1, lines shown, width 1, dashed. The second pattern has two blanks in a row where its
    // caption is empty.
    const QString bar = QStringLiteral("50 75 f0caa6 ff %1 true 1 dash");
    const QString plain = QStringLiteral("50 75 f0caa6 1fffffff  false 1 dash");
    Paint(tdImpulse);
    // Each later row moves down by the row height less the text height, so neighbouring rows
    // overlap by one line of text: 117 - 14 = 103 here, and 88 - 11 = 77 for the three-row type
    // below.
    EXPECT_EQ(fLog, QStringList({QStringLiteral("Prepare 14 14 94 10 504 117 lblSignal %1 panel true").arg(x),
                                 QStringLiteral("Bar 5-80 ") + bar.arg(QStringLiteral("Время действия сигнала")),
                                 QStringLiteral("Lines 15 1 dash"),
                                 QStringLiteral("Shift 0 103 0 0 lblImpulseMode %1 false").arg(x),
                                 QStringLiteral("Bar 5-15 ") + bar.arg(QStringLiteral("Время включения")),
                                 QStringLiteral("Lines 15 1 dash")}));
    // The impulse type has two rows, so the label of the third stays hidden. The next painting
    // uses the same frame and has to bring it back.
    EXPECT_TRUE(fFrame->lblPotentialMode->isHidden());

    // Three rows of H 88 and T 11.
    Paint(tdKvit);
    EXPECT_EQ(fLog, QStringList({QStringLiteral("Prepare 11 11 94 10 504 88 lblSignal %1 panel true").arg(x),
                                 QStringLiteral("Bar 5-60 ") + bar.arg(QStringLiteral("Время действия сигнала")),
                                 QStringLiteral("Lines 5,30,45,60,75 1 dash"),
                                 QStringLiteral("Shift 0 77 0 0 lblImpulseMode %1 false").arg(x),
                                 QStringLiteral("Bar 5-75 ") + bar.arg(QStringLiteral("Время до сброса")),
                                 QStringLiteral("Lines 5,45,75 1 dash"),
                                 QStringLiteral("Shift 0 77 0 0 lblPotentialMode %1 false").arg(x),
                                 QStringLiteral("Bar 30-45 ") + plain, QStringLiteral("Bar 75-90 ") + plain,
                                 QStringLiteral("Lines 5,30,45,60,75,90 1 dash")}));
    // The chart made the hidden label visible again, with the type's own text.
    EXPECT_FALSE(fFrame->lblPotentialMode->isHidden());
    EXPECT_EQ(fFrame->lblImpulseMode->Caption(), "Работа реле KL4");

    // The log was cleared before this painting, so an empty list proves that no step was drawn,
    // although the same frame had just shown a full diagram.
    Paint(tdNone);
    EXPECT_TRUE(fLog.isEmpty());

    // A panel 23 pixels high: three rows of 7 pixels, no text height and no overlap.
    Paint(tdDeshunt, 633, 23);
    // Stops the test here when nothing was drawn, since the next line reads the first entry.
    ASSERT_FALSE(fLog.isEmpty());
    EXPECT_TRUE(fLog[0].startsWith("Prepare 0 0 94 10 504 7 ")) << fLog[0].toStdString();
    // With a text height of 0 the step equals the full row height, 7 - 0 = 7.
    EXPECT_TRUE(fLog.contains(QStringLiteral("Shift 0 7 0 0 lblPotentialMode %1 false").arg(x)));
}

TEST_F(KV24SQZTimeDiagram, TheSameTypeTwiceRepaintsOnceAndEveryTypeDrawsSomething)
{
    WithForms();
    // A frame of its own, not the fixture's, so the invalidate count starts from this test's calls
    // alone.
    TKV24_SQZ_TimeDiagram frame;
    frame.Init();
    frame.SetDiagramType(tdImpulse);
    frame.SetDiagramType(tdImpulse);
    // The second call with an unchanged type must not ask for another repaint; a different type
    // adds exactly one.
    EXPECT_EQ(frame.InvalidateCount(), 1);
    frame.SetDiagramType(tdPotential);
    EXPECT_EQ(frame.InvalidateCount(), 2);

    // With the real chart each type is grabbed as an artefact.
    TKV24_SQZ_TimeDiagram::SetChartFactory({});
    const QString dir = QStringLiteral(VORNA_BUILD_DIR "/artefacts");
    // QImage::save does not create missing folders, so the folder has to exist before the loop.
    QDir().mkpath(dir);
    const struct
    {
        TTimeDiagramType Type;
        const char* Name;
    } types[] = {{tdImpulse, "impulse"}, {tdPotential, "potential"}, {tdKvit, "kvit"},
                 {tdDeshunt, "deshunt"}, {tdFixedVD, "fixedvd"},     {tdPotentialVD, "potentialvd"}};
    for (const auto& t : types) {
        // A new frame for each type, so no label state from the previous diagram gets into the
        // picture.
        auto diagram = std::make_unique<TKV24_SQZ_TimeDiagram>();
        diagram->Init();
        diagram->ExtendCanvasPanel();
        diagram->resize(633, 353);
        diagram->SetDiagramType(t.Type);
        diagram->show();
        // Lets the pending show and resize events run before the widget is grabbed.
        QCoreApplication::processEvents();
        const QImage image = diagram->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(image)) << t.Name;
        // The bar colour is on the panel.
        bool bar = false;
        // Every second pixel is enough to hit an area as large as a bar, and both loops stop at
        // the first match. The recorded fill colour f0caa6 has its bytes in blue, green, red
        // order, so as a QColor it is A6, CA, F0.
        for (int y = 0; y < image.height() && !bar; y += 2)
            for (int x = 0; x < image.width() && !bar; x += 2)
                bar = image.pixelColor(x, y) == QColor(0xA6, 0xCA, 0xF0);
        EXPECT_TRUE(bar) << t.Name;
        EXPECT_TRUE(image.save(dir + QStringLiteral("/kv24-timediagram-%1.png").arg(QLatin1String(t.Name))));
    }
}

TEST_F(KV24SQZTimeDiagram, WithoutLanguageRowsEveryTextReadsString)
{
    // No family library: no language rows either (the X-axis text is read once per process, so it is not
    // looked at here).
    KV61::DestroyKV61_Lib();
    // Entry 0 is the Prepare step and entry 1 the first bar, hence the size check before indexing.
    // In that bar "ff" is the text colour and "true" the flag for shown lines, so the match pins
    // the caption between them.
    Paint(tdPotential);
    ASSERT_GE(fLog.size(), 2);
    EXPECT_TRUE(fLog[1].contains(" ff string true ")) << fLog[1].toStdString();
    EXPECT_EQ(fFrame->lblSignal->Caption(), "string");
    EXPECT_EQ(fFrame->lblPotentialMode->Caption(), "string");
}

} // namespace kv24sqz_timediagram_test
