/*
 * Draws the timing diagrams of a relay: a row for the forcing signal and, below it, one or two
 * rows for what the relay does, each with a label. A change of type or size only queues a redraw;
 * Redraw then clears the panel and calls pnlPaint, which divides the height into rows and picks
 * the Show method for the type. The Show methods share three labels, hiding or recaptioning them
 * as needed, so each sets what it relies on. Bars and dashed lines use one horizontal scale, which
 * makes equal positions line up across the rows.
 */
#include "uKV24_SQZ_TimeDiagram.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "uTimeChart.h"
#include "ExceptionGuard.h"

#include <QMetaObject>

#include <QList>

namespace {

// One X-axis text for every diagram of the package, read once.
QString& XAxisText()
{
    static QString text;
    return text;
}

TKV24_SQZ_TimeDiagram::TChartFactory& ChartFactory()
{
    // Empty until SetChartFactory is called; pnlPaint then makes a plain TTimeChart. A local
    // static exists from its first use, whatever the order in which other statics are set up.
    static TKV24_SQZ_TimeDiagram::TChartFactory factory;
    return factory;
}

// TColor holds blue in the high byte and red in the low one: the bars are light blue and the texts
// red.
constexpr TColor cBarColor = 0xF0CAA6;
constexpr TColor cTextColor = 0xFF;
constexpr TColor cNoText = 0x1FFFFFFF;

} // namespace

void TKV24_SQZ_TimeDiagram::SetChartFactory(const TChartFactory& Factory)
{
    // Holds for all diagrams at once and takes effect with the next drawing, as the chart is made
    // anew each time.
    ChartFactory() = Factory;
}

TKV24_SQZ_TimeDiagram::TKV24_SQZ_TimeDiagram(QObject* AOwner) : TfrmDiagram(AOwner)
{
    setObjectName(QStringLiteral("KV24_SQZ_TimeDiagram"));
    SetTag(1);
    pnl->SetBounds(0, 16, 633, 353);
    // Taken from the bounds just set: 633 / 353, about 1.79. Without the cast the integer division
    // would give 1.
    pnlRatio = double(pnl->Width()) / pnl->Height();
    // The captions given here stand only until Init or a Show method sets the texts of the current
    // language.
    lblSignal = NewLabel("lblSignal", QStringLiteral("Вынуждающий сигнал"), 20, 16, 26);
    lblPotentialMode = NewLabel("lblPotentialMode", QStringLiteral("Работа реле в потенциальном режиме"), 20, 80, 49);
    lblImpulseMode = NewLabel("lblImpulseMode", QStringLiteral("Работа реле в импульсном режиме"), 28, 184, 49);
    pnlOffset = new TPanel(this);
    pnlOffset->setObjectName(QStringLiteral("pnlOffset"));
    pnlOffset->SetParent(pnl);
    pnlOffset->SetCaption(QString());
    pnlOffset->SetBevelOuter(bvNone);
    pnlOffset->SetWidth(10);
    pnlOffset->SetAlign(alLeft);
}

TKV24_SQZ_TimeDiagram::~TKV24_SQZ_TimeDiagram() = default;

TLabel* TKV24_SQZ_TimeDiagram::NewLabel(const char* Name, const QString& Caption, int Left, int Top, int Height)
{
    auto* label = new TLabel(this);
    label->setObjectName(QString::fromLatin1(Name));
    label->SetParent(pnl);
    // With automatic sizing off the label keeps its 80 pixels of width, and longer captions wrap
    // inside it.
    label->SetAutoSize(false);
    label->SetLayout(Vcl::tlCenter);
    label->SetWordWrap(true);
    label->SetCaption(Caption);
    label->SetBounds(Left, Top, 80, Height);
    // The margin keeps the text off the panel's edge.
    label->setContentsMargins(10, 0, 0, 0);
    return label;
}

QString TKV24_SQZ_TimeDiagram::LangStr(const QString& Key)
{
    // The same default serves for a missing library and for a key without text, so callers get a
    // visible word and need no check.
    const QString def = QStringLiteral("string");
    return KV61::KV61_Lib ? KV61::KV61_Lib->LangReadStr(QStringLiteral("KV61Forms"), QStringLiteral("TimeDiagram"),
                                                        Key, QStringLiteral("-"), def)
                          : def;
}

void TKV24_SQZ_TimeDiagram::Init()
{
    // Read only while still empty: the first text found serves all later diagrams, whereas the
    // label captions are read again for each one.
    if (XAxisText().isEmpty()) XAxisText() = LangStr(QStringLiteral("XAxisText"));
    lblSignal->SetCaption(LangStr(QStringLiteral("ForcingSignal")));
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("PotentialMode")));
    lblImpulseMode->SetCaption(LangStr(QStringLiteral("ImpulseMode")));
}

void TKV24_SQZ_TimeDiagram::ExtendCanvasPanel()
{
    fExtended = true;
    pnl->SetAlign(alClient);
}

void TKV24_SQZ_TimeDiagram::resizeEvent(QResizeEvent* event)
{
    // An extended panel follows its alignment; otherwise the frame keeps the panel's proportions.
    if (fExtended)
        TFrame::resizeEvent(event);
    else
        TfrmDiagram::resizeEvent(event);
    ScheduleRedraw();
}

void TKV24_SQZ_TimeDiagram::ScheduleRedraw()
{
    // The drawing moves and shows the row labels, which repaints the panel: it is made on the panel's
    // surface outside its paint, once per change, and stays there.
    if (fRedrawPending) return;
    fRedrawPending = true;
    // With this object as context, the queued call is dropped if the diagram is deleted first.
    // Several changes before control returns to the event loop end in one drawing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before drawing, so that a change made during the drawing can queue another
            // one, and a failed drawing does not block later ones.
            fRedrawPending = false;
            Guarded([this] { Redraw(); });
        },
        Qt::QueuedConnection);
}

void TKV24_SQZ_TimeDiagram::Redraw()
{
    // The order matters: the old picture stays on the surface until it is cleared, pnlPaint draws
    // the new one, and Repaint brings it to the screen.
    pnl->ClearImage();
    pnlPaint(pnl);
    pnl->Repaint();
}

void TKV24_SQZ_TimeDiagram::SetDiagramType(TTimeDiagramType Value)
{
    // Setting the same type again neither redraws nor raises the count.
    if (Value == fDiagramType) return;
    fDiagramType = Value;
    ++fInvalidateCount;
    ScheduleRedraw();
}

void TKV24_SQZ_TimeDiagram::pnlPaint(QObject*)
{
    // With no type chosen the panel stays as Redraw left it, cleared.
    if (fDiagramType == tdNone) return;
    // The divisor is one more than the number of rows: three rows for tdKvit and tdFixedVD, two
    // for the others. At 633 by 353 pixels two rows give H = 117, W = 63 and T = 14; three rows
    // give H = 88 and T = 11.
    const int k = fDiagramType == tdKvit || fDiagramType == tdFixedVD ? 4 : 3;
    const int H = pnl->Height() / k;
    const int W = pnl->Width() / 10;
    const int T = H / 8;
    // A fresh chart per repaint, freed also when drawing fails.
    std::unique_ptr<DiagEdit::TTimeChart> chart =
        ChartFactory() ? ChartFactory()(pnl->Handle()) : std::make_unique<DiagEdit::TTimeChart>(pnl->Handle());
    switch (fDiagramType) {
    case tdImpulse:
        ShowImpulseTimeChart(chart.get(), H, W, T);
        break;
    case tdPotential:
        ShowPotentialTimeChart(chart.get(), H, W, T);
        break;
    case tdKvit:
        ShowKvitTimeChart(chart.get(), H, W, T);
        break;
    case tdDeshunt:
        ShowDeshuntTimeChart(chart.get(), H, W, T);
        break;
    case tdFixedVD:
        ShowFixedVDTimeChart(chart.get(), H, W, T);
        break;
    case tdPotentialVD:
        ShowPotentialVDTimeChart(chart.get(), H, W, T);
        break;
    case tdNone:
        break;
    }
}

void TKV24_SQZ_TimeDiagram::PrepareFirstRow(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    // Multiplying before halving keeps the fraction's worth: with W = 63 the result is 94, while 3
    // / 2 taken first would give 63. This call must come before any bar, line or NextRow, which
    // work on the area it sets.
    Chart->PrepareRectArea(T, T, (3 * W) / 2, 10, 8 * W, H, lblSignal, XAxisText(), pnl->Color(), true);
}

void TKV24_SQZ_TimeDiagram::NextRow(DiagEdit::TTimeChart* Chart, int H, int T, TLabel* Label)
{
    // Every row is H high.
    Chart->ShiftRectArea(0, H - T, 0, 0, Label, XAxisText(), false);
}

void TKV24_SQZ_TimeDiagram::Bar(DiagEdit::TTimeChart* Chart, int X1, int X2, const QString& Key)
{
    // X1 and X2 are positions on the row's scale, where the callers stay between 5 and 95. Key
    // names the text to show, not the text itself.
    Chart->ShowRectWithArrow(X1, X2, 50, 75, cBarColor, cTextColor, LangStr(Key), true, 1, psDash);
}

void TKV24_SQZ_TimeDiagram::PlainBar(DiagEdit::TTimeChart* Chart, int X1, int X2)
{
    Chart->ShowRectWithArrow(X1, X2, 50, 75, cBarColor, cNoText, QString(), false, 1, psDash);
}

void TKV24_SQZ_TimeDiagram::ShowImpulseTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    // This diagram has two rows, so the label of the unused one is hidden; NextRow is given the
    // other.
    lblPotentialMode->SetVisible(false);
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 5, 80, QStringLiteral("SignalTime"));
    Chart->PaintLines({15}, 1, psDash);
    NextRow(Chart, H, T, lblImpulseMode);
    // The relay's pulse ends at 15 although the signal lasts until 80; the dashed line at 15 in
    // both rows shows this.
    Bar(Chart, 5, 15, QStringLiteral("OnSignalTime"));
    Chart->PaintLines({15}, 1, psDash);
}

void TKV24_SQZ_TimeDiagram::ShowPotentialTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    lblImpulseMode->SetVisible(false);
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 5, 80, QStringLiteral("SignalTime"));
    // Other diagrams put their own text on this label, so the caption is set again here and not
    // left to Init.
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("PotentialMode")));
    NextRow(Chart, H, T, lblPotentialMode);
    Bar(Chart, 5, 80, QStringLiteral("StopSignalTime"));
    // The relay's bar runs as long as the signal, 5 to 80, and this one adds the release time up
    // to 95.
    Bar(Chart, 80, 95, QStringLiteral("OffSignalTime"));
}

void TKV24_SQZ_TimeDiagram::ShowDeshuntTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    lblImpulseMode->SetVisible(false);
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 5, 80, QStringLiteral("SignalTime"));
    // Laid out like the potential diagram; only the row's caption and the text of the last bar
    // differ.
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("DeshuntMode")));
    NextRow(Chart, H, T, lblPotentialMode);
    Bar(Chart, 5, 80, QStringLiteral("StopSignalTime"));
    Bar(Chart, 80, 95, QStringLiteral("Range"));
}

void TKV24_SQZ_TimeDiagram::ShowKvitTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 5, 60, QStringLiteral("SignalTime"));
    Chart->PaintLines({5, 30, 45, 60, 75}, 1, psDash);
    // With three rows both labels are in use, and their names no longer tell their content: the
    // impulse label heads the second row and the potential label the third.
    lblImpulseMode->SetCaption(LangStr(QStringLiteral("KL4_Work")));
    NextRow(Chart, H, T, lblImpulseMode);
    Bar(Chart, 5, 75, QStringLiteral("ResetTime"));
    Chart->PaintLines({5, 45, 75}, 1, psDash);
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("AppearSignal")));
    NextRow(Chart, H, T, lblPotentialMode);
    // Two bars of equal length, 15 units each: the first begins while the signal is still on, the
    // second where the reset time ends at 75.
    PlainBar(Chart, 30, 45);
    PlainBar(Chart, 75, 90);
    // The last row repeats the lines of the rows above and adds the end of the second bar at 90,
    // so each edge can be followed downwards.
    Chart->PaintLines({5, 30, 45, 60, 75, 90}, 1, psDash);
}

void TKV24_SQZ_TimeDiagram::ShowFixedVDTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 5, 55, QStringLiteral("SignalTime"));
    Chart->PaintLines({5, 30, 55, 80}, 1, psDash);
    lblImpulseMode->SetCaption(LangStr(QStringLiteral("FixedVDTime")));
    NextRow(Chart, H, T, lblImpulseMode);
    // This time runs on to 80, past the end of the signal at 55. The second plain bar of the third
    // row starts at that same 80, so the two numbers must change together.
    Bar(Chart, 5, 80, QStringLiteral("AcknTime"));
    Chart->PaintLines({5, 30, 55, 80}, 1, psDash);
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("AppearResetSignal")));
    NextRow(Chart, H, T, lblPotentialMode);
    PlainBar(Chart, 30, 45);
    PlainBar(Chart, 80, 95);
    // 45 and 95 are the ends of the plain bars and are marked in this row alone; the other four
    // lines run through all three.
    Chart->PaintLines({5, 30, 45, 55, 80, 95}, 1, psDash);
}

void TKV24_SQZ_TimeDiagram::ShowPotentialVDTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T)
{
    PrepareFirstRow(Chart, H, W, T);
    Bar(Chart, 20, 80, QStringLiteral("SignalTime"));
    Chart->PaintLines({20, 80}, 1, psDash);
    lblImpulseMode->SetVisible(false);
    lblPotentialMode->SetCaption(LangStr(QStringLiteral("PotentialVDTime")));
    NextRow(Chart, H, T, lblPotentialMode);
    // The relay's bar has the same edges as the signal, 20 and 80, and no release bar follows as
    // in the potential diagram.
    Bar(Chart, 20, 80, QStringLiteral("StopSignalTime"));
    Chart->PaintLines({20, 80}, 1, psDash);
}
