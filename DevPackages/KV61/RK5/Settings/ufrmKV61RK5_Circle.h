#pragma once

// The direction diagram of a directional protection stage: a protractor-like circle painted once, and on
// it the operating sector of a given width around the direction of maximum sensitivity. Angles are in
// degrees, 0 to the right, growing counter-clockwise on the screen.

#include "Forms.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>

class QPainter;
class TImage;

struct TRadius
{
    std::int16_t Inner = 0;
    std::int16_t Outer = 0;
};

class TfrmKV61RK5_Circle : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RK5_Circle(QObject* AOwner = nullptr);

    TImage* img;

    // Sizes the image and the radii from the frame's client size now and paints the circle; later size
    // changes do not repaint it.
    void Init();
    // The sector on a fresh copy of the circle; directions outside -180..180 or widths outside 10..180
    // leave the picture as it is.
    void MTZArea(std::int16_t Directions, std::int16_t Segment);

    QPoint Center() const { return fCenter; }
    // The direction's label of the sector shown; empty before the first sector.
    QString Label() const { return fLabel; }
    TRadius Radius() const { return fRadius; }
    // The point at Radius and Angle from Center, each coordinate to the nearest integer (ties to even).
    static QPoint GetAngPoint(QPoint Center, int Radius, int Angle);

private:
    void DrawCir(QImage& Image) const;
    void SetSegment(QImage& Image, int StartAngle, int EndAngle, int Direction);
    static void Arrow(QPainter& Painter, QPoint Base, QPoint Tip, int Angle, const QColor& Color);

    QPoint fCenter;
    TRadius fRadius;
    QImage fBitMap; // the circle without a sector
    QString fLabel;
};
