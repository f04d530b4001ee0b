#pragma once

// A polar dial (0 to 360 degrees, 0 to the right, counter-clockwise) on which a protection's
// directional zone shows as a filled sector with a red arrow along its direction. A settings page places
// one frame per zone, calls Init once it is sized and ZNZArea whenever the zone's angle or width change.

#include "Forms.h"

#include <QImage>
#include <QPoint>
#include <cstdint>

class TImage;

struct TRadius
{
    std::uint16_t Inner = 0;
    std::uint16_t Outer = 0;
};

class TfrmKV61_Circle : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_Circle(QObject* AOwner = nullptr);

    // The dial at the frame's client size.
    void Init();
    // The zone of direction Directions and angular width Segment (degrees, each 0..359; otherwise the
    // dial stays as it is), drawn on a fresh dial.
    void ZNZArea(int Directions, int Segment);

    // The point at radius R and Angle degrees (counter-clockwise, 0 to the right) from P.
    static QPoint GetAngPoint(const QPoint& P, double R, double Angle);

    const QImage& Image() const { return fImage; }
    QPoint Centre() const { return fCentre; }
    TRadius Radius() const { return fRadius; }

    static constexpr std::uint32_t SectorRgb = 0xD5A395; // RGB 213, 163, 149

    TImage* imgCircle = nullptr;

private:
    void DrawDial();
    void DrawSector(int From, int To, int Direction);
    void Show();

    QPoint fCentre;
    TRadius fRadius;
    QImage fImage;
    QImage fDial; // the empty dial
};
