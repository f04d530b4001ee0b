/*
 * Paints a direction diagram in two layers: Init draws the bare circle with axes and ticks into
 * fBitMap, and MTZArea paints a sector with its arrow on a copy of it. Init must run first, since
 * the centre, radii and bitmap come from it; until then MTZArea does nothing. GetAngPoint supplies
 * the points for ticks, direction line and arrow head, so they share one angle convention.
 */
#include "ufrmKV61RK5_Circle.h"

#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "PaintedTexts.h"

#include <QPainter>
#include <QPen>
#include <QString>
#include <cmath>
#include <numbers>

namespace {

// The sector's colour, as the relay's other tools show it.
constexpr TColor SectorColor = 9806549;
constexpr TColor DirectionColor = 255;

void DrawLabel(QPainter& P, int X, int Y, const QString& S, PaintedTexts::TKind Kind = PaintedTexts::TKind::Interface)
{
    // The canvas places a text by its top-left corner.
    P.drawText(QRect(X, Y, 200, 40), Qt::AlignLeft | Qt::AlignTop, S);
    PaintedTexts::Record(P.device(), S, Kind);
}

} // namespace

TfrmKV61RK5_Circle::TfrmKV61RK5_Circle(QObject* AOwner) : TFrame(AOwner)
{
    SetAlign(alClient);
    img = new TImage(this);
    img->SetName(QStringLiteral("img"));
    img->SetParent(this);
    img->SetVisible(false);
}

QPoint TfrmKV61RK5_Circle::GetAngPoint(QPoint Center, int Radius, int Angle)
{
    // Screen y grows downwards, so the angle is negated: centre (100,100), radius 100 and angle 90
    // give (100,0), the top.
    const double a = -Angle * std::numbers::pi / 180.0;
    return QPoint(int(std::nearbyint(Center.x() + Radius * std::cos(a))),
                  int(std::nearbyint(Center.y() + Radius * std::sin(a))));
}

void TfrmKV61RK5_Circle::Init()
{
    const int w = ClientWidth();
    const int h = ClientHeight();
    img->SetBounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    fCenter = QPoint(w / 2, h / 2);
    // Both radii follow the width alone and are cut to whole pixels: a width of 200 gives 65 and
    // 70.
    fRadius.Inner = std::int16_t(w / 2.0 * 0.65);
    fRadius.Outer = std::int16_t(w / 2.0 * 0.7);
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    DrawCir(image);
    fBitMap = image;
    img->Picture()->SetImage(image);
    img->SetVisible(true);
}

void TfrmKV61RK5_Circle::DrawCir(QImage& Image) const
{
    const int W = Image.width();
    const int H = Image.height();
    const int ro = fRadius.Outer;
    const int ri = fRadius.Inner;
    const int cx = fCenter.x();
    const int cy = fCenter.y();
    Image.fill(ColorToQColor(Color()));
    QPainter p(&Image);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // With W 200 and Outer 70, l is 30 and r is 200 - 65 / 2 = 168, so the ellipse's rectangle is
    // 138 wide.
    const int l = (W - 2 * ro) / 2;
    const int t = (H - 2 * ro) / 2;
    const int r = W - (W - 2 * ro + 5) / 2;
    const int b = H - (H - 2 * ro + 5) / 2;
    p.drawEllipse(QRect(l, t, r - l, b - t));
    DrawLabel(p, cx + 3, 0, QStringLiteral("90°"));
    p.drawLine(cx, 0, cx, H);
    DrawLabel(p, cx + 3, H - 15, QStringLiteral("-90°"));
    DrawLabel(p, 0, cy + 3, QStringLiteral("180°"));
    p.drawLine(0, cy, W, cy);
    DrawLabel(p, W - 10, cy + 3, QStringLiteral("0°"));
    for (int a = 10; a < 360; a += 10) {
        if (a == 90 || a == 180 || a == 270) continue;
        // With radii 65 and 70 a tick starts at 67 and runs 10 outwards to 77, crossing the
        // circle.
        const QPoint p1 = GetAngPoint(fCenter, ri + 2, a);
        p.drawLine(p1, GetAngPoint(p1, ro - ri + 5, a));
    }
}

void TfrmKV61RK5_Circle::MTZArea(std::int16_t Directions, std::int16_t Segment)
{
    if (Directions < -180 || Directions > 180 || Segment < 10 || Segment > 180) return;
    if (fBitMap.isNull()) return; // not initialised: there is no circle to draw on
    // QImage shares its data until one copy is painted on, so fBitMap keeps the bare circle and
    // sectors do not pile up.
    QImage image = fBitMap;
    // Direction -30 and width 90 give h 45, s -75 + 360 = 285 and e 15. An odd width loses a
    // degree: 85 gives h 42, a sector of 84.
    const int h = Segment / 2;
    int s = Directions - h;
    if (s < 0) s += 360;
    int e = Directions + h;
    if (e > 359) e -= 360;
    SetSegment(image, s, e, Directions);
    img->Picture()->SetImage(image);
}

void TfrmKV61RK5_Circle::SetSegment(QImage& Image, int StartAngle, int EndAngle, int Direction)
{
    const int W = Image.width();
    const int H = Image.height();
    const int ro = fRadius.Outer;
    QPainter p(&Image);
    // The sector in one colour: the pie's outline and its filling.
    const QColor sector = ColorToQColor(SectorColor);
    p.setPen(QPen(sector, 1, Qt::SolidLine));
    p.setBrush(sector);
    const int d = (W - 2 * ro) / 2 + 1;
    // Brings the difference into 0 to 359 when the sector crosses 0 degrees: 15 - 285 = -270
    // becomes 90. The second + 360 is needed because % keeps the sign in C++.
    const int span = ((EndAngle - StartAngle) % 360 + 360) % 360;
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from the right, which
    // matches GetAngPoint.
    p.drawPie(QRect(d, d, W - 2 * d, H - 2 * d), StartAngle * 16, (span == 0 ? 360 : span) * 16);
    // The direction, its label and its arrow head.
    const QColor red = ColorToQColor(DirectionColor);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 3, Qt::SolidLine));
    const QPoint q = GetAngPoint(fCenter, ro + 15, Direction);
    p.drawLine(fCenter, q);
    fLabel = QStringLiteral("%1 °").arg(Direction);
    // The direction is the stage's setting.
    DrawLabel(p, q.x() + 5, q.y() + 3, fLabel, PaintedTexts::TKind::Data);
    Arrow(p, GetAngPoint(fCenter, ro - 7, Direction), q, Direction, red);
}

void TfrmKV61RK5_Circle::Arrow(QPainter& Painter, QPoint Base, QPoint Tip, int Angle, const QColor& Color)
{
    Painter.setPen(QPen(Color, 3, Qt::SolidLine));
    // 270 and 450 are a quarter turn to either side of the direction, so the head's base is 6 wide
    // and lies across the line.
    const QPoint a = GetAngPoint(Base, 3, Angle + 270);
    const QPoint b = GetAngPoint(Base, 3, Angle + 450);
    Painter.drawLine(Tip, a);
    Painter.drawLine(a, b);
    Painter.drawLine(b, Tip);
}
