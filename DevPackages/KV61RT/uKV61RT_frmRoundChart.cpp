#include "KV61RT/uKV61RT_frmRoundChart.h"

#include "Buttons.h"
#include "Exception.h"
#include "Format.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "uBasicLib.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace KV61RT {

namespace frmRoundChart_impl {

// The fixed range of the dial's own axes: the circles stand for 25..100 % of a quantity's maximum.
constexpr double cAxisRange = 105;
constexpr int cLabelShift = 15;
constexpr int cHeadSize = 8;

QColor ToQColor(TColor C)
{
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// Rounded to one decimal (a half to the even one) below 1, else up to the next integer; never 0.
double RoundMax(double X)
{
    double r = X < 1 ? std::nearbyint(X / 0.1) * 0.1 : std::ceil(X);
    if (r == 0) r = 0.1;
    return r;
}

} // namespace frmRoundChart_impl

int TRoundArrowSeries::IndexOf(const QString& Caption) const
{
    for (size_t i = 0; i < Points.size(); ++i)
        if (Points[i].Caption == Caption) return int(i);
    return -1;
}

TfrmRoundChart::TfrmRoundChart(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmRoundChart"));
    SetBounds(0, 0, 300, 300);
    sUArrow.Name = QStringLiteral("sUArrow");
    sIArrow.Name = QStringLiteral("sIArrow");
    sZArrow.Name = QStringLiteral("sZArrow");
    for (const auto& [title, hor] :
         {std::pair{"IBottom", true}, std::pair{"ILeft", false}, std::pair{"ZBottom", true},
          std::pair{"UBottom", true}, std::pair{"ULeft", false}, std::pair{"ZLeft", false}})
        fAxes.push_back({QString::fromLatin1(title), hor, 0, 0});

    cht = new TRoundChartArea(this);
    cht->SetName(QStringLiteral("cht"));
    cht->SetParent(this);

    auto newLabel = [this](const QString& Name) {
        auto* l = new TLabel(this);
        l->SetName(Name);
        l->SetParent(this);
        l->SetVisible(false);
        return l;
    };
    lblUMax = newLabel(QStringLiteral("lblUMax"));
    lblUMax->SetBounds(4, 4, 120, 15);
    lblIMax = newLabel(QStringLiteral("lblIMax"));
    lblIMax->SetBounds(4, 20, 120, 15);
    lblZMax = newLabel(QStringLiteral("lblZMax"));
    lblZMax->SetBounds(0, 0, 120, 15);

    auto newButton = [this](const QString& Name, const QString& Caption, const QString& Hint,
                            const std::function<void()>& Proc) {
        auto* b = new TSpeedButton(this);
        b->SetName(Name);
        b->SetParent(this);
        b->SetCaption(Caption);
        b->SetHint(Hint);
        b->SetOnClick(TNotifyEvent([Proc](QObject*) { Proc(); }));
        return b;
    };
    btnResetI = newButton(QStringLiteral("btnResetI"), QStringLiteral("I"),
                          QStringLiteral("Сбросить I макс."), [this] { ResetMaxIValue(); });
    btnResetU = newButton(QStringLiteral("btnResetU"), QStringLiteral("U"),
                          QStringLiteral("Сбросить U макс."), [this] { ResetMaxUValue(); });

    pmReset = new TPopupMenu(this);
    pmReset->SetName(QStringLiteral("pmReset"));
    for (const auto& [caption, proc] :
         {std::pair<QString, std::function<void()>>{QStringLiteral("Reset I"), [this] { ResetMaxIValue(); }},
          std::pair<QString, std::function<void()>>{QStringLiteral("Reset U"), [this] { ResetMaxUValue(); }},
          std::pair<QString, std::function<void()>>{QStringLiteral("Reset Z"),
                                                    [this] { ResetMaxZValue(); }}}) {
        auto* item = new TMenuItem(pmReset);
        item->SetCaption(caption);
        item->SetOnClick(TNotifyEvent([p = proc](QObject*) { p(); }));
        pmReset->Items()->Add(item);
    }
    ResetMaxUValue();
    ResetMaxIValue();
    ResetMaxZValue();
    ClearAllArrow();
}

const TRoundAxis* TfrmRoundChart::Axis(const QString& Title) const
{
    for (const TRoundAxis& a : fAxes)
        if (a.Title == Title) return &a;
    return nullptr;
}

bool TfrmRoundChart::HasArrow(const QString& Caption) const
{
    return sUArrow.IndexOf(Caption) >= 0 || sIArrow.IndexOf(Caption) >= 0 || sZArrow.IndexOf(Caption) >= 0;
}

TLabel* TfrmRoundChart::LabelOf(const TRoundArrowSeries& Series) const
{
    return &Series == &sUArrow ? lblUMax : &Series == &sIArrow ? lblIMax : lblZMax;
}

void TfrmRoundChart::AddArrow(TRoundArrowSeries& Series, const QString& Caption, TColor Color)
{
    // Captions name arrows across all quantities.
    if (HasArrow(Caption)) return;
    Series.Points.push_back({Caption, 0, 0, 0, 0, Color});
    LabelOf(Series)->SetVisible(true);
    cht->update();
}

bool TfrmRoundChart::NewValue(TRoundArrowSeries& Series, const QString& Caption, double Value, double Angle)
{
    const double x = Value * std::cos(qDegreesToRadians(Angle));
    const double y = Value * std::sin(qDegreesToRadians(Angle));
    bool found = false, changed = false;
    for (TRoundArrow& a : Series.Points) {
        if (a.Caption != Caption) continue;
        found = true;
        if (a.X1 != x || a.Y1 != y) {
            a.X1 = x;
            a.Y1 = y;
            changed = true;
        }
    }
    if (changed) cht->update();
    return found;
}

void TfrmRoundChart::NewBetwenValue(TRoundArrowSeries& Series, double FromValue, double FromAngle,
                                    double ToValue, double ToAngle, const QString& Caption)
{
    const int i = Series.IndexOf(Caption);
    if (i < 0) return;
    TRoundArrow& a = Series.Points[size_t(i)];
    a.X0 = FromValue * std::cos(qDegreesToRadians(FromAngle));
    a.Y0 = FromValue * std::sin(qDegreesToRadians(FromAngle));
    a.X1 = ToValue * std::cos(qDegreesToRadians(ToAngle));
    a.Y1 = ToValue * std::sin(qDegreesToRadians(ToAngle));
    const double max = &Series == &sUArrow   ? fMaxURoundValue
                       : &Series == &sIArrow ? fMaxIRoundValue
                                             : fMaxZRoundValue;
    for (double v : {a.X0, a.Y0, a.X1, a.Y1})
        if (v > max) {
            SetMaxOf(Series, v);
            break;
        }
    cht->update();
}

void TfrmRoundChart::SetMaxOf(const TRoundArrowSeries& Series, double X)
{
    if (&Series == &sUArrow)
        SetMaxURoundValue(X);
    else if (&Series == &sIArrow)
        SetMaxIRoundValue(X);
    else
        SetMaxZRoundValue(X);
}

void TfrmRoundChart::SetMax(double& Max, double X, TLabel* Label, const QString& Quantity, const QString& Fmt)
{
    using namespace frmRoundChart_impl;
    if (X < 0) {
        Label->SetVisible(false);
        return;
    }
    if (X == Max) return;
    Max = RoundMax(X);
    for (TRoundAxis& a : fAxes)
        if (a.Title.startsWith(Quantity)) {
            a.Minimum = -1.05 * Max;
            a.Maximum = 1.05 * Max;
        }
    Label->SetCaption(Format(Fmt, {Max}));
    if (Label == lblZMax) PlaceZLabel();
    cht->update();
}

void TfrmRoundChart::SetMaxURoundValue(double X)
{
    SetMax(fMaxURoundValue, X, lblUMax, QStringLiteral("U"), QStringLiteral("U max = %.1f В"));
}

void TfrmRoundChart::SetMaxIRoundValue(double X)
{
    SetMax(fMaxIRoundValue, X, lblIMax, QStringLiteral("I"), QStringLiteral("I max = %.1f A"));
}

void TfrmRoundChart::SetMaxZRoundValue(double X)
{
    SetMax(fMaxZRoundValue, X, lblZMax, QStringLiteral("Z"), QStringLiteral("Z max = %.1f Ω"));
}

void TfrmRoundChart::PlaceZLabel()
{
    lblZMax->SetLeft(Width() - lblZMax->Width() - 4);
    lblZMax->SetTop(Height() - lblZMax->Height() - 4);
}

double TfrmRoundChart::CalcMaxValue(const TRoundArrowSeries& Series)
{
    double max = -1;
    for (const TRoundArrow& a : Series.Points)
        max = std::max(max, std::hypot(a.X1, a.Y1));
    return max;
}

void TfrmRoundChart::ResetMaxUValue()
{
    SetMaxURoundValue(CalcMaxValue(sUArrow));
}

void TfrmRoundChart::ResetMaxIValue()
{
    SetMaxIRoundValue(CalcMaxValue(sIArrow));
}

void TfrmRoundChart::ResetMaxZValue()
{
    SetMaxZRoundValue(CalcMaxValue(sZArrow));
}

void TfrmRoundChart::ChangeArrowColor(const QString& ArrowCaption, TColor NewColor)
{
    for (TRoundArrowSeries* s : {&sUArrow, &sIArrow, &sZArrow}) {
        const int i = s->IndexOf(ArrowCaption);
        if (i >= 0) s->Points[size_t(i)].Color = NewColor;
    }
    cht->update();
}

void TfrmRoundChart::DeleteArrow(const QString& ArrowCaption)
{
    for (TRoundArrowSeries* s : {&sUArrow, &sIArrow, &sZArrow}) {
        const int i = s->IndexOf(ArrowCaption);
        if (i >= 0) s->Points.erase(s->Points.begin() + i);
    }
    cht->update();
}

void TfrmRoundChart::ClearAllArrow()
{
    for (TRoundArrowSeries* s : {&sUArrow, &sIArrow, &sZArrow})
        s->Points.clear();
    for (TLabel* l : {lblUMax, lblIMax, lblZMax})
        l->SetVisible(false);
    cht->update();
}

QPointF TfrmRoundChart::HeadPoint(const TRoundArrowSeries& Series, int Index) const
{
    if (Index < 0 || Index >= int(Series.Points.size())) return {};
    const QString q = Series.Name.mid(1, 1); // "U", "I" or "Z"
    const TRoundAxis* ax = Axis(q + QStringLiteral("Bottom"));
    const double range = ax && ax->Maximum > 0 ? ax->Maximum : 1.0;
    const double half = cht->Width() / 2.0;
    const TRoundArrow& a = Series.Points[size_t(Index)];
    return {half + a.X1 / range * half, cht->Height() / 2.0 - a.Y1 / range * (cht->Height() / 2.0)};
}

QPointF TfrmRoundChart::LabelPoint(const TRoundArrowSeries& Series, int Index) const
{
    using namespace frmRoundChart_impl;
    if (Index < 0 || Index >= int(Series.Points.size())) return {};
    const TRoundArrow& a = Series.Points[size_t(Index)];
    const QPointF head = HeadPoint(Series, Index);
    // Further out than the head: right/left and up/down as the head lies.
    return {head.x() + (a.X1 >= 0 ? cLabelShift : -cLabelShift),
            head.y() + (a.Y1 >= 0 ? -cLabelShift : cLabelShift)};
}

void TfrmRoundChart::SizeChanged(const QSize& OldSize)
{
    TFrame::SizeChanged(OldSize);
    if (!cht || !btnResetU) return; // still being built
    const int side = std::max(0, std::min(Width(), Height()) - 6);
    cht->SetBounds(0, 0, side, side);
    TBasicLib::ControlToCenter(cht, TKVCenter{true, true}, this);
    btnResetU->SetBounds(Width() - 24, 2, 22, 22);
    btnResetI->SetBounds(Width() - 48, 2, 22, 22);
    if (lblZMax->Visible()) PlaceZLabel();
}

// --- painting ---

TRoundChartArea::TRoundChartArea(TfrmRoundChart* Chart) : TWinControl(Chart), fChart(Chart) {}

void TRoundChartArea::paintEvent(QPaintEvent*)
{
    using namespace frmRoundChart_impl;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double half = Width() / 2.0;
    const QPointF c(half, Height() / 2.0);
    const double px = half / cAxisRange; // pixels per unit of the fixed axes
    QPen dashed(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine);
    p.setPen(dashed);
    for (int r : {100, 75, 50, 25})
        p.drawEllipse(c, r * px, r * px);
    for (int a : {30, 60, 120, 150}) {
        const double dx = cAxisRange * px * std::cos(qDegreesToRadians(double(a)));
        const double dy = cAxisRange * px * std::sin(qDegreesToRadians(double(a)));
        p.drawLine(QPointF(c.x() + dx, c.y() - dy), QPointF(c.x() - dx, c.y() + dy));
    }
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(QPointF(0, c.y()), QPointF(Width(), c.y()));
    p.drawLine(QPointF(c.x(), 0), QPointF(c.x(), Height()));
    p.setPen(Qt::black);
    p.drawText(QRectF(Width() - 30, c.y() + 2, 28, 14), Qt::AlignRight, QStringLiteral("0"));
    p.drawText(QRectF(c.x() + 3, 2, 30, 14), Qt::AlignLeft, QStringLiteral("90"));
    p.drawText(QRectF(2, c.y() + 2, 30, 14), Qt::AlignLeft, QStringLiteral("180"));
    p.drawText(QRectF(c.x() + 3, Height() - 16, 30, 14), Qt::AlignLeft, QStringLiteral("270"));

    for (const TRoundArrowSeries* s : {&fChart->sUArrow, &fChart->sIArrow, &fChart->sZArrow}) {
        const TRoundAxis* ax = fChart->Axis(s->Name.mid(1, 1) + QStringLiteral("Bottom"));
        const double range = ax && ax->Maximum > 0 ? ax->Maximum : 1.0;
        for (int i = 0; i < int(s->Points.size()); ++i) {
            const TRoundArrow& a = s->Points[size_t(i)];
            const QPointF from(c.x() + a.X0 / range * half, c.y() - a.Y0 / range * half);
            const QPointF to = fChart->HeadPoint(*s, i);
            const QColor color = ToQColor(a.Color);
            p.setPen(QPen(color, 2));
            p.drawLine(from, to);
            // An 8 x 8 head pointing along the arrow.
            const QLineF line(to, from);
            if (line.length() > 0.5) {
                QLineF l1 = line, l2 = line;
                l1.setLength(cHeadSize);
                l2.setLength(cHeadSize);
                l1.setAngle(line.angle() + 30);
                l2.setAngle(line.angle() - 30);
                QPainterPath head;
                head.moveTo(to);
                head.lineTo(l1.p2());
                head.lineTo(l2.p2());
                head.closeSubpath();
                p.fillPath(head, color);
            }
            p.setPen(color);
            const QPointF lp = fChart->LabelPoint(*s, i);
            p.drawText(QRectF(lp.x() - 30, lp.y() - 8, 60, 16), Qt::AlignCenter, a.Caption);
        }
    }
}

} // namespace KV61RT
