/*
 * Renders the dial into fImage and hands that image to a child picture control. Init must run
 * first: it takes the size from the frame, derives centre and radii, draws the empty dial and
 * keeps a copy in fDial. ZNZArea then starts from that copy each time, so an earlier sector never
 * shines through, and DrawSector paints the new zone on it. Angles pass through GetAngPoint, which
 * turns degrees into pixels.
 */
#include "KV61/KV61Forms/ufrmKV61_Circle.h"

#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "PaintedTexts.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

TfrmKV61_Circle::TfrmKV61_Circle(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmKV61_Circle"));
    imgCircle = new TImage(this);
    imgCircle->SetName(QStringLiteral("imgCircle"));
    imgCircle->SetParent(this);
    imgCircle->SetVisible(false);
}

// The angle is negated because pixel rows grow downwards: from (100, 100) with R 50, 90 degrees
// gives (100, 50), above the centre.
QPoint TfrmKV61_Circle::GetAngPoint(const QPoint& P, double R, double Angle)
{
    const double rad = -Angle * std::numbers::pi / 180.0;
    return QPoint(int(std::nearbyint(P.x() + R * std::cos(rad))), int(std::nearbyint(P.y() + R * std::sin(rad))));
}

void TfrmKV61_Circle::Init()
{
    const QSize size = ClientRect().size();
    fImage = QImage(size, QImage::Format_RGB32);
    imgCircle->SetBounds((size.width() - fImage.width()) / 2, (size.height() - fImage.height()) / 2, fImage.width(),
                         fImage.height());
    fCentre = QPoint(fImage.width() / 2, fImage.height() / 2);
    // Both radii come from the width alone and are cut to whole pixels: a width of 150 gives 48
    // and 52.
    fRadius.Inner = std::uint16_t(std::trunc(fImage.width() / 2.0 * 0.65));
    fRadius.Outer = std::uint16_t(std::trunc(fImage.width() / 2.0 * 0.7));
    DrawDial();
    fDial = fImage.copy();
    imgCircle->SetVisible(true);
    Show();
}

void TfrmKV61_Circle::DrawDial()
{
    const int w = fImage.width(), h = fImage.height();
    fImage.fill(ColorToQColor(Color()));
    QPainter p(&fImage);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const int mx = (w - 2 * fRadius.Outer) / 2, my = (h - 2 * fRadius.Outer) / 2;
    p.drawEllipse(QRect(mx, my, w - 2 * mx - 1, h - 2 * my - 1));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    const auto mark = [&](int x, int y, const QString& text) {
        p.drawText(x, y, text);
        PaintedTexts::Record(&fImage, text);
    };
    mark(fCentre.x() + 3, ascent, QStringLiteral("90"));
    mark(fCentre.x() + 3, h - 20 + ascent, QStringLiteral("270"));
    mark(0, fCentre.y() + 3 + ascent, QStringLiteral("180"));
    mark(w - 10, fCentre.y() + 3 + ascent, QStringLiteral("0"));
    p.drawLine(fCentre.x(), 0, fCentre.x(), h);
    p.drawLine(0, fCentre.y(), w, fCentre.y());
    // Ticks run from the inner radius to 5 pixels past the circle, every 15 degrees except where
    // the axis lines already stand.
    const int tick = fRadius.Outer - fRadius.Inner + 5;
    for (int angle = 15; angle < 360; angle += 15) {
        if (angle % 90 == 0) continue;
        p.drawLine(GetAngPoint(fCentre, fRadius.Inner, angle), GetAngPoint(fCentre, fRadius.Inner + tick, angle));
    }
}

void TfrmKV61_Circle::ZNZArea(int Directions, int Segment)
{
    // Before Init the empty dial is null, so the call does nothing.
    if (Directions < 0 || Directions > 359 || Segment < 0 || Segment > 359 || fDial.isNull()) return;
    fImage = fDial.copy();
    const int half = Segment / 2;
    // The edges wrap into 0..359: direction 10 with width 60 gives from 340 and to 40.
    int from = Directions - half;
    if (from < 0) from += 360;
    int to = Directions + half;
    if (to >= 360) to -= 360;
    DrawSector(from, to, Directions);
    Show();
}

void TfrmKV61_Circle::DrawSector(int From, int To, int Direction)
{
    const int w = fImage.width(), h = fImage.height();
    QPainter p(&fImage);
    const QColor sector = QColor::fromRgb(SectorRgb);
    p.setPen(QPen(sector, 1));
    p.setBrush(sector);
    const int ex = (w - 2 * fRadius.Outer) / 2 + 1, ey = (h - 2 * fRadius.Outer) / 2 + 1;
    // A sector across 0 degrees comes out negative and is wrapped back: 40 - 340 = -300 becomes
    // 60.
    int span = To - From;
    if (span < 0) span += 360;
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from the right, which
    // matches the dial.
    p.drawPie(QRect(ex, ey, w - 2 * ex, h - 2 * ey), From * 16, span * 16);

    p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QPoint tip = GetAngPoint(fCentre, fRadius.Outer + 5, Direction);
    p.drawLine(fCentre, tip);
    // The arrow head's base lies 12 pixels behind the tip, with a corner 3 pixels to each side.
    const QPoint base = GetAngPoint(fCentre, fRadius.Outer - 7, Direction);
    p.drawPolyline(QPolygon({tip, GetAngPoint(base, 3, Direction + 270), GetAngPoint(base, 3, Direction + 90), tip}));
}

void TfrmKV61_Circle::Show()
{
    imgCircle->Picture()->SetImage(fImage);
    imgCircle->update();
}
