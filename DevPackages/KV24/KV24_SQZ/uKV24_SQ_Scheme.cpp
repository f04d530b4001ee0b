/*
 * Draws the logic scheme of one protection stage, from its measuring inputs on the left to its
 * trip output on the right. PrepareScheme stores the data and picks the paint handler by scheme
 * type, and ShowScheme then opens the form modally. The handlers chain their elements: a drawing
 * helper returns the point where its element ends, and the next line starts there. Sizes follow
 * the canvas, so the drawing scales with the form. Two stage kinds share PaintStage, while the
 * earth-fault scheme has its own layout.
 */
#include "uKV24_SQ_Scheme.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"

#include "Canvas.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"

#include <cmath>

namespace {

// An inverter's centre lies one radius left of the gate edge and its line arrives two radii left,
// so the circle exactly fills the gap.
constexpr int cInversRadius = 5;
constexpr int cDotRadius = 4;
constexpr int cArrowSize = 8;

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3, where a plain cast would give
// 2.
int R(double V)
{
    return int(std::lround(V));
}

// Position and size are rounded separately, so the right edge can differ by a pixel from the
// rounded sum: left 10.4 and width 20.4 end at 30, not 31. Lines should therefore start from the
// finished rectangle's edges.
QRect Box(double Left, double Top, double Width, double Height)
{
    return QRect(R(Left), R(Top), R(Width), R(Height));
}

} // namespace

TKV24_SQ_Scheme::TKV24_SQ_Scheme(QObject* AOwner) : TfrmKV61_Scheme(AOwner)
{
    SetName(QStringLiteral("KV24_SQ_Scheme"));
}

// Sets the form up without showing it. The caption and handler are replaced on every call, so one
// form can serve different stages in turn.
void TKV24_SQ_Scheme::PrepareScheme(TKV61Common_Info* DevInfo, const TSchemePaintInfo& PaintInfo)
{
    fInfo = DevInfo;
    fPaintInfo = PaintInfo;
    Init(DevInfo);
    switch (fPaintInfo.SchemeType) {
    case schMTZ: SetPaintEvent(TNotifyEvent(this, &TKV24_SQ_Scheme::On_MTZ_Paint)); break;
    case schTO: SetPaintEvent(TNotifyEvent(this, &TKV24_SQ_Scheme::On_TO_Paint)); break;
    case schZNZ: SetPaintEvent(TNotifyEvent(this, &TKV24_SQ_Scheme::On_ZNZ_Paint)); break;
    // Clearing the handler keeps a reused form from painting the previous stage's scheme.
    default: SetPaintEvent({}); break;
    }
    SetCaption(fPaintInfo.ACaption);
}

void TKV24_SQ_Scheme::ShowScheme(TKV61Common_Info* DevInfo, const TSchemePaintInfo& PaintInfo)
{
    PrepareScheme(DevInfo, PaintInfo);
    ShowModal();
}

// The text is both the lookup key and the fallback when the library is absent, so rewording a
// literal also changes its key.
QString TKV24_SQ_Scheme::Lang(const QString& Text) const
{
    return KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(Text) : Text;
}

QString TKV24_SQ_Scheme::SpecText() const
{
    return fInfo ? fInfo->Spec().trimmed() : QString();
}

// Prefers the size of the surface the canvas is drawing on; the paint box size serves while the
// canvas has no handle.
QSize TKV24_SQ_Scheme::Area() const
{
    if (TCanvas* c = Canvas(); c && c->Handle()) return QSize(c->Handle()->width(), c->Handle()->height());
    return pbMain->size();
}

void TKV24_SQ_Scheme::On_MTZ_Paint(QObject*)
{
    PaintStage(true);
}

void TKV24_SQ_Scheme::On_TO_Paint(QObject*)
{
    PaintStage(false);
}

// WithChart adds the characteristic's name and, if a BKVName is given, the acceleration branch
// below the main line.
void TKV24_SQ_Scheme::PaintStage(bool WithChart)
{
    TCanvas* c = Canvas();
    if (!c) return;
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetStyle(psSolid);
    c->Font()->SetSize(10);
    if (pnlMain) pnlMain->SetCaption(fPaintInfo.EntityName);
    const QSize area = Area();
    const double w = area.width();
    // Four fifths of the height, centred. At height 500 the box is 400 high from 50; the main line
    // lies at 250, or at 202 when the acceleration branch needs room, and that branch lies at 378.
    const double boxH = area.height() * 4.0 / 5;
    const double top = (area.height() - boxH) / 2;
    const double col = w / 10;
    const double yMain = top + boxH * (WithChart && !fPaintInfo.BKVName.isEmpty() ? 0.38 : 0.5);
    const QString& entity = fPaintInfo.EntityName;

    // 1. The analog input and the line to the blocking gate's column.
    QPoint p = AI(Box(10, yMain - 30, col, 60), SpecText(), QStringLiteral("I ") + entity, fPaintInfo.IWork);
    QPoint gateIn(p.x() + R(col), p.y());
    c->MoveTo(p.x(), p.y());
    c->LineTo(gateIn.x(), gateIn.y());
    // 2. The blocking input, inverted into the gate's second input.
    if (fPaintInfo.DIBlock.contains(QStringLiteral("DI"))) {
        // The gate spans 25 above to 35 below yMain, so the main line enters its upper half and
        // the inverted input, at three quarters, enters 20 below the main line.
        const QRect gate = Box(gateIn.x(), yMain - 25, col / 2, 60);
        const QPoint in = InPut(Box(gateIn.x() - col * 1.6, yMain + 45, col * 1.2, 30), fPaintInfo.DIBlock,
                                Lang(QStringLiteral("DI бл. ")) + entity);
        const QPoint second(gate.left() - 2 * cInversRadius, gate.top() + R(gate.height() * 0.75));
        c->MoveTo(in.x(), in.y());
        c->LineTo(second.x(), in.y());
        c->LineTo(second.x(), second.y());
        c->LineTo(second.x() + cInversRadius, second.y());
        Invers(QPoint(gate.left() - cInversRadius, second.y()), cInversRadius);
        c->MoveTo(gateIn.x() - 2 * cInversRadius, gateIn.y());
        c->LineTo(gate.left(), gateIn.y());
        p = SAnd(gate);
    } else {
        p = gateIn;
    }
    // The gate's box is not centred on yMain, so the height is set back here to keep the rest of
    // the chain on the main line.
    p = QPoint(p.x(), R(yMain));
    // 3. The start signal leaves the main line upward.
    const QPoint branch(p.x() + R(col / 2), p.y());
    c->MoveTo(p.x(), p.y());
    c->LineTo(branch.x(), branch.y());
    Dot(branch, cDotRadius);
    // Branches off before the time element, so the start signal is shown undelayed.
    const int startY = R(top + 10);
    c->MoveTo(branch.x(), branch.y());
    c->LineTo(branch.x(), startY);
    ArrowWithCaption(QPoint(branch.x(), startY), QPoint(R(w - 10), startY), cArrowSize,
                     Lang(QStringLiteral("Пуск ")) + entity);
    // 4. The time element, and under it the characteristic's name.
    const QRect delay = Box(branch.x() + col / 2, yMain - 20, col * 1.2, 40);
    c->MoveTo(branch.x(), branch.y());
    c->LineTo(delay.left(), branch.y());
    const QPoint out = Delay(delay, QStringLiteral("Ty=") + fPaintInfo.TWork + QStringLiteral(" c"));
    if (WithChart) {
        c->Font()->SetSize(10); // the elements fit their own texts
        TextToPoint(QPoint(delay.left(), delay.bottom() + 22), fPaintInfo.ChartKind);
    }
    // 5. The trip output.
    const QPoint end(R(w - 10), out.y());
    ArrowWithCaption(out, end, cArrowSize, Lang(QStringLiteral("Работа ")) + entity);
    // The same condition raised yMain to 0.38 above; change both together, or the branch is drawn
    // under a line that was not moved for it.
    if (!WithChart || fPaintInfo.BKVName.isEmpty()) return;

    // 6. Acceleration: the breaker contact, 1 s, gated by the not-started stage, held, then the shortened
    // time joins the output.
    const double y2 = top + boxH * 0.82;
    const QPoint bkv = InPut(Box(10, y2 - 15, col * 1.2, 30), fPaintInfo.BKVName, Lang(QStringLiteral("БКВ")));
    const QRect oneSec = Box(bkv.x() + col / 3, y2 - 15, col, 30);
    c->MoveTo(bkv.x(), bkv.y());
    c->LineTo(oneSec.left(), bkv.y());
    QPoint q = Delay(oneSec, QStringLiteral("T=1c"));
    const QRect gate2 = Box(q.x() + col / 3, y2 - 25, col / 2, 50);
    c->MoveTo(q.x(), q.y());
    c->LineTo(gate2.left(), q.y());
    // The second input: the main line, inverted.
    const int tapX = (branch.x() + delay.left()) / 2;
    Dot(QPoint(tapX, branch.y()), cDotRadius);
    const int inY = gate2.top() + R(gate2.height() * 0.8);
    // Down, over to the left of the gate, and into its inverted input.
    const int aboveGate = gate2.top() - 12;
    // Keeps the vertical clear of the inverter, 18 pixels left of the gate. No dot is drawn where
    // it crosses the line from the 1 s element, so the two read as unconnected.
    const int leftOfGate = gate2.left() - 2 * cInversRadius - 8;
    c->MoveTo(tapX, branch.y());
    c->LineTo(tapX, aboveGate);
    c->LineTo(leftOfGate, aboveGate);
    c->LineTo(leftOfGate, inY);
    c->LineTo(gate2.left() - 2 * cInversRadius, inY);
    Invers(QPoint(gate2.left() - cInversRadius, inY), cInversRadius);
    q = SAnd(gate2);
    QPoint setIn;
    const QRect trig = Box(q.x() + col / 3, y2 - 25, col * 0.8, 50);
    c->MoveTo(q.x(), q.y());
    c->LineTo(trig.left(), q.y());
    q = Triger(trig, setIn);
    const QRect speed = Box(q.x() + col / 3, y2 - 20, col, 40);
    c->MoveTo(q.x(), q.y());
    c->LineTo(speed.left(), q.y());
    q = Delay(speed, Lang(QStringLiteral("T уск.")));
    // Takes the further right of the two time elements' ends, so the riser clears both and meets
    // the trip line after the main delay. Ends at 700 and 480 with col 100 give 733.
    const int joinX = std::max(q.x() + R(col / 3), out.x() + R(col / 3));
    c->MoveTo(q.x(), q.y());
    c->LineTo(joinX, q.y());
    c->LineTo(joinX, out.y());
    Dot(QPoint(joinX, out.y()), cDotRadius);
}

// Up to three conditions (voltage, current, direction) meet in one AND gate. Those switched on add
// their exit height to gateInputs, from which the gate is sized afterwards.
void TKV24_SQ_Scheme::On_ZNZ_Paint(QObject*)
{
    TCanvas* c = Canvas();
    if (!c) return;
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetStyle(psSolid);
    c->Font()->SetSize(10);
    if (pnlMain) pnlMain->SetCaption(fPaintInfo.EntityName);
    const QSize area = Area();
    // Horizontal unit of the layout: at width 1450 it is 100, elements are 130 wide and the gate
    // starts at 800.
    const double u = area.width() / 14.5;
    const double ew = 1.3 * u;
    const double h = area.height() / 4.0;
    const bool u0 = fPaintInfo.U0Start == 1;
    const bool i0 = fPaintInfo.I0Start == 1;
    const bool dir = fPaintInfo.Direction == 1;
    const double gateX = 8 * u;
    QList<int> gateInputs; // the heights at which lines reach the AND gate

    const auto line = [c](int X1, int Y1, int X2, int Y2) {
        c->MoveTo(X1, Y1);
        c->LineTo(X2, Y2);
    };
    // 1-4. The zero-sequence voltage and current inputs and their threshold elements.
    const int yU = R(2 * h), yI = R(2.5 * h);
    // The direction element needs both quantities, so it brings in both input lines even when
    // their threshold elements are off.
    if (u0 || dir) {
        TextToPoint(QPoint(2, yU - 18), QStringLiteral("3U0"));
        line(0, yU, R(u), yU);
    }
    if (i0 || dir) {
        TextToPoint(QPoint(2, yI - 18), QStringLiteral("3I0"));
        line(0, yI, R(u), yI);
    }
    // Thresholds stand right of the direction element, and their lines must pass around it. With h
    // = 100 it spans 165 to 260, the voltage line runs above at 100 and the current line below at
    // about 288.
    const double stepX = 4 * u + ew;
    if (u0) {
        const QRect step = Box(stepX, h - 0.3 * h, ew, 0.6 * h);
        line(R(u), yU, R(u), step.center().y());
        line(R(u), step.center().y(), step.left(), step.center().y());
        // A dot marks a real junction; without the direction element the line merely bends here.
        if (dir) Dot(QPoint(R(u), yU), cDotRadius);
        const QPoint o = Step(step, QStringLiteral("3U0"), Lang(QStringLiteral("Uср=")) + fPaintInfo.UWork + Lang(QStringLiteral("B")));
        line(o.x(), o.y(), R(gateX), o.y());
        gateInputs << o.y();
    }
    if (i0) {
        const QRect step = Box(stepX, 2.5 * h + 10, ew, 0.55 * h);
        line(R(u), yI, R(u), step.center().y());
        line(R(u), step.center().y(), step.left(), step.center().y());
        if (dir) Dot(QPoint(R(u), yI), cDotRadius);
        const QPoint o = Step(step, QStringLiteral("3I0"), QStringLiteral("Icp=") + fPaintInfo.IWork + QStringLiteral("A"));
        line(o.x(), o.y(), R(gateX), o.y());
        gateInputs << o.y();
    }
    // 5. The direction element fed by both inputs.
    if (dir) {
        const QRect d = Box(2.6 * u, 1.75 * h - 10, ew, 0.75 * h + 20);
        line(R(u), yU, d.left(), yU);
        line(R(u), yI, d.left(), yI);
        const QPoint o = Deraction(d, Lang(QStringLiteral("ОНМ")), Lang(QStringLiteral("Фмч=")) + fPaintInfo.Angle + QStringLiteral("°"),
                                   Lang(QStringLiteral("Фшз=")) + fPaintInfo.AngleWidth + QStringLiteral("°"));
        line(o.x(), o.y(), R(gateX), o.y());
        gateInputs << o.y();
    }
    // 6. The AND gate over the inputs, the time element and the output.
    int gateTop = R(1.5 * h), gateBottom = R(2.9 * h);
    // Stretches the gate to hold every input with a 10 pixel margin. With h = 100 it starts as 150
    // to 290; an input at 100 moves the top to 90, and the blocking input at 360 moves the bottom
    // to 370.
    for (int y : gateInputs) {
        gateTop = std::min(gateTop, y - 10);
        gateBottom = std::max(gateBottom, y + 10);
    }
    const bool block = fPaintInfo.DIBlock.contains(QStringLiteral("DI"));
    if (block) gateBottom = std::max(gateBottom, R(3.6 * h) + 10);
    const QRect gate(R(gateX), gateTop, R(ew), gateBottom - gateTop);
    const QPoint g = SAnd(gate);
    // Centred on the gate's exit height, so the connecting line stays straight.
    const QRect delay = Box(g.x() + 0.7 * u, g.y() - 0.3 * h, ew, 0.6 * h);
    line(g.x(), g.y(), delay.left(), g.y());
    const QPoint o = Delay(delay, Lang(QStringLiteral("Tу=")) + fPaintInfo.TWork + QStringLiteral("c"));
    const QPoint end(area.width() - 10, o.y());
    Arrow(o, end, cArrowSize);
    c->Font()->SetSize(10); // the elements fit their own texts
    TextToPoint(QPoint(o.x() + 8, o.y() - 22), Lang(QStringLiteral("Работа ЗНЗ ")) + QString::number(fPaintInfo.ChannelID));
    // 7. The blocking input, inverted into the gate.
    if (block) {
        const QPoint in = InPut(Box(3 * u, 3.6 * h - 15, 1.6 * u, 30), Lang(QStringLiteral("DI бл. ЗНЗ")),
                                fPaintInfo.DIBlock);
        // The same 3.6 h that extended the gate's bottom; the two must match for this line to meet
        // the gate.
        const int y = R(3.6 * h);
        line(in.x(), in.y(), in.x(), y);
        line(in.x(), y, gate.left() - 2 * cInversRadius, y);
        Invers(QPoint(gate.left() - cInversRadius, y), cInversRadius);
    }
}
