/*
 * Keeps the arrows, maxima, labels and axes of a phasor dial and paints them. Each quantity has a
 * state in fQuantities and two entries in the flat fAxes, joined by its letter, which begins the
 * axis titles. Polar values are stored as end points in chart units, and PixelOf scales them by
 * the axis range that SetMaxRoundValue last set. Changes only ask cht for a repaint; its
 * paintEvent then reads the series back through the chart.
 */
#include "uRoundChart.h"

#include "Buttons.h"
#include "Exception.h"
#include "Format.h"
#include "StdCtrls.h"
#include "uBasicLib.h"
#include "uWindowTexts.h"

#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace uRoundChart_impl {

// The fixed range of the dial's own axes: the circles stand for 25..100 % of a quantity's maximum.
constexpr double cAxisRange = 105;
constexpr int cLabelShift = 15;
constexpr int cHeadSize = 8;
constexpr int cButtonSize = 22;
constexpr int cEdge = 4;

QColor ToQColor(TColor C)
{
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// Rounded to one decimal (a half to the even one) below 1, else up to the next integer; never 0.
double RoundMax(double X)
{
    // 0.25 gives 2 tenths, so 0.2; 0.04 gives 0 and is lifted to 0.1, which keeps the axis range
    // above 0; 1.2 gives 2.
    double r = X < 1 ? std::nearbyint(X / 0.1) * 0.1 : std::ceil(X);
    if (r == 0) r = 0.1;
    return r;
}

QPointF Polar(double Value, double Angle)
{
    return {Value * std::cos(qDegreesToRadians(Angle)), Value * std::sin(qDegreesToRadians(Angle))};
}

} // namespace uRoundChart_impl

// Label and button are created with the chart as their owner, so these pointers only borrow them;
// Button stays null when the quantity has no slot.
struct TRoundChart::TQuantityState
{
    TRoundQuantity Rule;
    TRoundArrowSeries Series;
    TLabel* Label = nullptr;
    TSpeedButton* Button = nullptr;
    double Max = 0;
};

int TRoundArrowSeries::IndexOf(const QString& Caption) const
{
    for (size_t i = 0; i < Points.size(); ++i)
        if (Points[i].Caption == Caption) return int(i);
    return -1;
}

TRoundChart::TRoundChart(QObject* AOwner, TRoundChartRules Rules) : TFrame(AOwner), fRules(std::move(Rules))
{
    SetName(QStringLiteral("frmRoundChart"));
    SetColor(clWhite);
    cht = new TRoundChartArea(this);
    cht->SetName(QStringLiteral("cht"));
    cht->SetParent(this);
    const double r = fRules.InitialAxisRange;
    for (const TRoundQuantity& rule : fRules.Quantities) {
        auto q = std::make_unique<TQuantityState>();
        q->Rule = rule;
        q->Series.Name = QStringLiteral("s%1Arrow").arg(rule.Letter);
        // The letter must begin both titles: SetMaxRoundValue rescales by that prefix, and PixelOf
        // looks up the Bottom one by its full title.
        fAxes.push_back({rule.Letter + QStringLiteral("Bottom"), true, -r, r});
        fAxes.push_back({rule.Letter + QStringLiteral("Left"), false, -r, r});

        q->Label = new TLabel(this);
        q->Label->SetName(QStringLiteral("lbl%1Max").arg(rule.Letter));
        q->Label->SetParent(this);
        q->Label->SetVisible(false);
        q->Label->SetBounds(uRoundChart_impl::cEdge, rule.LabelOffset, 120, 15);
        if (rule.ButtonSlot >= 0) {
            auto* b = new TSpeedButton(this);
            b->SetName(QStringLiteral("btnReset%1").arg(rule.Letter));
            b->SetParent(this);
            b->SetCaption(QString(rule.Letter));
            b->SetHint(WindowTexts::Translate(QStringLiteral("Сбросить %1 макс.")).arg(rule.Letter));
            const QChar letter = rule.Letter;
            b->SetOnClick(TNotifyEvent([this, letter](QObject*) { ResetMaxValue(letter); }));
            q->Button = b;
        }
        fQuantities.push_back(std::move(q));
    }
    // Comes after the loop because SizeChanged lays nothing out until there is a state for each
    // quantity in the rules.
    SetBounds(0, 0, fRules.FrameSize.width(), fRules.FrameSize.height());
    for (const auto& q : fQuantities)
        ResetMaxValue(q->Rule.Letter);
    ClearAllArrow();
}

// Defined here because the header only forward-declares TQuantityState, and unique_ptr needs the
// complete type to delete it.
TRoundChart::~TRoundChart() = default;

// An exact match of the letter; an unknown one gives nullptr, which callers must test. The pointer
// stays valid for the chart's life, since fQuantities grows only in the constructor.
TRoundChart::TQuantityState* TRoundChart::StateOf(QChar Letter) const
{
    for (const auto& q : fQuantities)
        if (q->Rule.Letter == Letter) return q.get();
    return nullptr;
}

TRoundArrowSeries* TRoundChart::Series(QChar Letter)
{
    TQuantityState* q = StateOf(Letter);
    return q ? &q->Series : nullptr;
}

const TRoundArrowSeries* TRoundChart::Series(QChar Letter) const
{
    const TQuantityState* q = StateOf(Letter);
    return q ? &q->Series : nullptr;
}

TLabel* TRoundChart::MaxLabel(QChar Letter) const
{
    const TQuantityState* q = StateOf(Letter);
    return q ? q->Label : nullptr;
}

TSpeedButton* TRoundChart::ResetButton(QChar Letter) const
{
    const TQuantityState* q = StateOf(Letter);
    return q ? q->Button : nullptr;
}

double TRoundChart::MaxRoundValue(QChar Letter) const
{
    const TQuantityState* q = StateOf(Letter);
    return q ? q->Max : -1;
}

const TRoundAxis* TRoundChart::Axis(const QString& Title) const
{
    for (const TRoundAxis& a : fAxes)
        if (a.Title == Title) return &a;
    return nullptr;
}

bool TRoundChart::HasArrow(const QString& Caption) const
{
    return std::any_of(fQuantities.begin(), fQuantities.end(),
                       [&](const auto& q) { return q->Series.IndexOf(Caption) >= 0; });
}

void TRoundChart::AddArrow(QChar Letter, const QString& Caption, TColor Color)
{
    TQuantityState* q = StateOf(Letter);
    // Captions name arrows across all quantities.
    if (!q || HasArrow(Caption)) return;
    q->Series.Points.push_back({Caption, 0, 0, 0, 0, Color});
    // SetMaxRoundValue updates the label's text but not its visibility, so a label hidden earlier
    // comes back here.
    q->Label->SetVisible(true);
    cht->update();
}

// Moves only the end; a start set by NewBetwenValue stays. An unchanged end needs no repaint but
// still counts as found. With ValueRaisesMax the value is compared with the rounded maximum: after
// 2.4 has set 3, 2.9 leaves it and 3.1 makes it 4.
bool TRoundChart::NewValue(QChar Letter, const QString& Caption, double Value, double Angle)
{
    TQuantityState* q = StateOf(Letter);
    if (!q) return false;
    const QPointF end = uRoundChart_impl::Polar(Value, Angle);
    bool found = false, changed = false;
    for (TRoundArrow& a : q->Series.Points) {
        if (a.Caption != Caption) continue;
        found = true;
        if (a.X1 != end.x() || a.Y1 != end.y()) {
            a.X1 = end.x();
            a.Y1 = end.y();
            changed = true;
        }
    }
    if (changed) cht->update();
    // A magnitude is never negative: one below 0 sets no maximum (some quantities refuse it).
    if (found && fRules.ValueRaisesMax && Value >= 0 && Value > q->Max) SetMaxRoundValue(Letter, Value);
    return found;
}

// Sets both ends, so an arrow can join the tips of two others. Unlike NewValue it changes only the
// first match, reports nothing back and may raise the maximum whatever ValueRaisesMax says.
void TRoundChart::NewBetwenValue(QChar Letter, double FromValue, double FromAngle, double ToValue,
                                 double ToAngle, const QString& Caption)
{
    TQuantityState* q = StateOf(Letter);
    if (!q) return;
    const int i = q->Series.IndexOf(Caption);
    if (i < 0) return;
    TRoundArrow& a = q->Series.Points[size_t(i)];
    const QPointF from = uRoundChart_impl::Polar(FromValue, FromAngle);
    const QPointF to = uRoundChart_impl::Polar(ToValue, ToAngle);
    a.X0 = from.x();
    a.Y0 = from.y();
    a.X1 = to.x();
    a.Y1 = to.y();
    // The first coordinate beyond the maximum; a negative one sets none (after a reset the maximum is
    // -1, and some quantities refuse a negative maximum).
    for (double v : {a.X0, a.Y0, a.X1, a.Y1})
        if (v > q->Max && v >= 0) {
            SetMaxRoundValue(Letter, v);
            break;
        }
    cht->update();
}

// Changes the maximum, both axes and the label text together, so the scale drawn and the number
// shown agree. A negative X never gets as far as the rounding: each Negative rule returns or
// throws.
void TRoundChart::SetMaxRoundValue(QChar Letter, double X)
{
    TQuantityState* q = StateOf(Letter);
    if (!q) return;
    if (X < 0) {
        switch (q->Rule.Negative) {
        case TRoundNegativeMax::HideLabel:
            q->Label->SetVisible(false);
            return;
        case TRoundNegativeMax::Ignore:
            return;
        case TRoundNegativeMax::Raise:
        {
            const QString text = QStringLiteral("Max value mus be greate then 0");
            throw Exception(fRules.ErrorText ? fRules.ErrorText(QStringLiteral("eMaxValZero"), text) : text);
        }
        }
    }
    if (X == q->Max) return;
    q->Max = uRoundChart_impl::RoundMax(X);
    // The 1.05 matches cAxisRange: a maximum of 3 gives -3.15..3.15, so a phasor of 3 ends at
    // 3/3.15 of the half width, the same as the 100 of 105 where PaintFigure draws the outer
    // circle. Change both together.
    for (TRoundAxis& a : fAxes)
        if (a.Title.startsWith(Letter)) {
            a.Minimum = -1.05 * q->Max;
            a.Maximum = 1.05 * q->Max;
        }
    // The format in the program's language: its unit is written in Russian.
    q->Label->SetCaption(Format(WindowTexts::Translate(q->Rule.LabelFormat), {q->Max}));
    PlaceLabel(*q);
    cht->update();
}

void TRoundChart::ResetMaxValue(QChar Letter)
{
    TQuantityState* q = StateOf(Letter);
    if (!q) return;
    // Forget leaves axes and label text as they were. Since -1 lies below any accepted value, with
    // ValueRaisesMax even a 0 then sets a maximum, of 0.1.
    if (fRules.Reset == TRoundReset::Forget)
        q->Max = -1;
    else
        SetMaxRoundValue(Letter, CalcMaxValue(q->Series));
    cht->update();
}

// Measures from the centre to each end and ignores the start, so an arrow from NewBetwenValue
// counts by where it ends, not by its own length.
double TRoundChart::CalcMaxValue(const TRoundArrowSeries& Series)
{
    double max = -1;
    for (const TRoundArrow& a : Series.Points)
        max = std::max(max, std::hypot(a.X1, a.Y1));
    return max;
}

void TRoundChart::ChangeArrowColor(const QString& ArrowCaption, TColor NewColor)
{
    for (const auto& q : fQuantities) {
        const int i = q->Series.IndexOf(ArrowCaption);
        if (i < 0) continue;
        q->Series.Points[size_t(i)].Color = NewColor;
        cht->update();
        return;
    }
}

void TRoundChart::DeleteArrow(const QString& ArrowCaption)
{
    for (const auto& q : fQuantities) {
        const int i = q->Series.IndexOf(ArrowCaption);
        if (i < 0) continue;
        q->Series.Points.erase(q->Series.Points.begin() + i);
        cht->update();
        return;
    }
}

void TRoundChart::ClearAllArrow()
{
    for (const auto& q : fQuantities) {
        q->Series.Points.clear();
        q->Label->SetVisible(false);
    }
    cht->update();
}

// The centre of the area is the origin, and the Bottom range serves both directions because
// SetMaxRoundValue gives the Left axis the same one. With a range of 3.15 and an area 294 pixels
// wide, X = 3 lands at 147 + 140 = 287.
QPointF TRoundChart::PixelOf(const TRoundArrowSeries& Series, double X, double Y) const
{
    // The series "s<L>Arrow" is drawn on the axes of quantity L.
    const TRoundAxis* ax = Axis(Series.Name.mid(1, 1) + QStringLiteral("Bottom"));
    // A range of 1 stands in when the axis is missing, or when InitialAxisRange was 0 and no
    // maximum has come yet; dividing by 0 would give no usable point.
    const double range = ax && ax->Maximum > 0 ? ax->Maximum : 1.0;
    const double halfW = cht->Width() / 2.0;
    const double halfH = cht->Height() / 2.0;
    // Chart Y grows upwards, pixels downwards.
    return {halfW + X / range * halfW, halfH - Y / range * halfH};
}

QPointF TRoundChart::HeadPoint(const TRoundArrowSeries& Series, int Index) const
{
    if (Index < 0 || Index >= int(Series.Points.size())) return {};
    const TRoundArrow& a = Series.Points[size_t(Index)];
    return PixelOf(Series, a.X1, a.Y1);
}

QPointF TRoundChart::LabelPoint(const TRoundArrowSeries& Series, int Index) const
{
    using uRoundChart_impl::cLabelShift;
    if (Index < 0 || Index >= int(Series.Points.size())) return {};
    const TRoundArrow& a = Series.Points[size_t(Index)];
    const QPointF head = HeadPoint(Series, Index);
    // Further out than the head: right/left and up/down as the head lies.
    return {head.x() + (a.X1 >= 0 ? cLabelShift : -cLabelShift),
            head.y() + (a.Y1 >= 0 ? -cLabelShift : cLabelShift)};
}

void TRoundChart::PlaceLabel(const TQuantityState& Q)
{
    using uRoundChart_impl::cEdge;
    TLabel* l = Q.Label;
    switch (Q.Rule.LabelCorner) {
    case TRoundCorner::TopLeft:
        l->SetLeft(cEdge);
        l->SetTop(Q.Rule.LabelOffset);
        break;
    case TRoundCorner::BottomLeft:
        l->SetLeft(cEdge);
        l->SetTop(Height() - l->Height() - Q.Rule.LabelOffset);
        break;
    case TRoundCorner::BottomRight:
        l->SetLeft(Width() - l->Width() - cEdge);
        l->SetTop(Height() - l->Height() - Q.Rule.LabelOffset);
        break;
    }
}

void TRoundChart::SizeChanged(const QSize& OldSize)
{
    using namespace uRoundChart_impl;
    TFrame::SizeChanged(OldSize);
    if (!cht || fQuantities.size() != fRules.Quantities.size()) return; // still being built
    // A square area keeps the circles round. A 300 x 200 frame gives a side of 194, and a frame
    // smaller than 6 pixels gives 0 instead of a negative size.
    const int side = std::max(0, std::min(Width(), Height()) - 6);
    cht->SetBounds(0, 0, side, side);
    TBasicLib::ControlToCenter(cht, TKVCenter{true, true}, this);
    for (const auto& q : fQuantities) {
        PlaceLabel(*q);
        // Slot 0 sits at the right: in a frame 300 wide its left edge is 276 and that of slot 1 is
        // 252, with 2 pixels between buttons.
        if (q->Button)
            q->Button->SetBounds(Width() - (q->Rule.ButtonSlot + 1) * (cButtonSize + 2), 2, cButtonSize,
                                 cButtonSize);
    }
}

// --- painting ---

TRoundChartArea::TRoundChartArea(TRoundChart* Chart) : TWinControl(Chart), fChart(Chart) {}

void TRoundChartArea::paintEvent(QPaintEvent*)
{
    fPainted.Restart();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    PaintFigure(p);
    for (const TRoundQuantity& q : fChart->Rules().Quantities) {
        // Needs no null test: the constructor made a state for each of these same rules. Later
        // quantities are painted over earlier ones.
        const TRoundArrowSeries* s = fChart->Series(q.Letter);
        for (int i = 0; i < int(s->Points.size()); ++i)
            PaintArrow(p, *s, i);
    }
}

// The circles for 25..100 % of the maxima, the lines every 30 degrees and the angle marks.
void TRoundChartArea::PaintFigure(QPainter& P) const
{
    using uRoundChart_impl::cAxisRange;
    const double half = Width() / 2.0;
    const QPointF c(half, Height() / 2.0);
    const double px = half / cAxisRange; // pixels per unit of the fixed axes
    P.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine));
    for (int r : {100, 75, 50, 25})
        P.drawEllipse(c, r * px, r * px);
    // Each angle draws a full diameter, so 30 also covers 210; 0 and 90 are the solid axes drawn
    // next.
    for (int a : {30, 60, 120, 150}) {
        const QPointF d = uRoundChart_impl::Polar(cAxisRange * px, a);
        P.drawLine(QPointF(c.x() + d.x(), c.y() - d.y()), QPointF(c.x() - d.x(), c.y() + d.y()));
    }
    P.setPen(QPen(Qt::gray, 1));
    P.drawLine(QPointF(0, c.y()), QPointF(Width(), c.y()));
    P.drawLine(QPointF(c.x(), 0), QPointF(c.x(), Height()));
    P.setPen(Qt::black);
    const TRoundChartRules& r = fChart->Rules();
    const auto mark = [&P](const QRectF& Box, Qt::Alignment Align, const QString& Text) {
        P.drawText(Box, Align, Text);
        PaintedTexts::Record(P.device(), Text);
    };
    mark(QRectF(Width() - 30, c.y() + 2, 28, 14), Qt::AlignRight, r.BottomMaxLabel);
    mark(QRectF(c.x() + 3, 2, 30, 14), Qt::AlignLeft, r.LeftMaxLabel);
    mark(QRectF(2, c.y() + 2, 30, 14), Qt::AlignLeft, r.BottomMinLabel);
    mark(QRectF(c.x() + 3, Height() - 16, 30, 14), Qt::AlignLeft, r.LeftMinLabel);
}

void TRoundChartArea::PaintArrow(QPainter& P, const TRoundArrowSeries& Series, int Index) const
{
    using namespace uRoundChart_impl;
    const TRoundArrow& a = Series.Points[size_t(Index)];
    const QPointF head = fChart->HeadPoint(Series, Index);
    const QPointF from = fChart->PixelOf(Series, a.X0, a.Y0);
    const QColor color = ToQColor(a.Color);
    P.setPen(QPen(color, 2));
    P.drawLine(from, head);
    // An 8 x 8 head pointing along the arrow.
    const QLineF line(head, from);
    // The line runs from the head back to the start; when it is this short it has no clear
    // direction, as for an arrow not yet given a value.
    if (line.length() > 0.5) {
        QLineF l1 = line, l2 = line;
        l1.setLength(cHeadSize);
        l2.setLength(cHeadSize);
        l1.setAngle(line.angle() + 30);
        l2.setAngle(line.angle() - 30);
        QPainterPath tip;
        tip.moveTo(head);
        tip.lineTo(l1.p2());
        tip.lineTo(l2.p2());
        tip.closeSubpath();
        P.fillPath(tip, color);
    }
    P.setPen(color);
    // The caption centred on its label point, moved inside the area when the point lies near an edge.
    const QPointF lp = fChart->LabelPoint(Series, Index);
    QRectF box(lp.x() - 30, lp.y() - 8, 60, 16);
    // With a label point of (302, 132) in a 294 pixel area, the left edge of 272 becomes 294 - 60
    // = 234. The inner max keeps the upper bound at 0 or more in an area smaller than the box, as
    // std::clamp must not get a high bound below the low one.
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, Width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, Height() - box.height())));
    P.drawText(box, Qt::AlignCenter, a.Caption);
    PaintedTexts::Record(P.device(), a.Caption);
}
