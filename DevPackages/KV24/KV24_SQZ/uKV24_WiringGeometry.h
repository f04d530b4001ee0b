#pragma once

// The KV24-SQZ terminal diagram's measures and drawing surface. The geometry turns the surface size into
// the diagram's units (a hundredth of the height and of the width), terminal sizes and block rectangles,
// and answers the points of terminal columns and contacts; the canvas is what the block painters draw
// on: a painter on an image for the page, a recorder for checks of what was drawn where.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace KV24 {

// The first three places of the relay's type code: analog input variant, input rated voltage,
// deshunting and supply-transformer variant. A missing or non-digit place reads 0.
struct TWiringSpec
{
    int Analog = 0;
    int DIVoltage = 0;
    int Deshunt = 0;

    static TWiringSpec Parse(const QString& Spec);
    bool HasDeshunt() const { return Deshunt == 1 || Deshunt == 3; }
    bool HasSupplyTT() const { return Deshunt > 1; }
};

// One terminal square: its box, its number and the wiring point (the middle of the side facing the
// block's interior).
struct TClem
{
    QRect Box;
    int Number = 0;
    QPoint Point;
};

// The points a relay contact is drawn through.
struct TKLContact
{
    QPoint BladeEnd;
    QPoint StubEnd;
    QPoint Result; // where a changeover contact's third wire meets the blade
};

class TWiringGeometry
{
public:
    TWiringGeometry(int Width, int Height);

    // Rounding to the nearest integer, halves to even.
    static int Rnd(double Value);

    int W, H;
    double a, e;
    int t, S;

    QRect KLBlock() const;
    QRect PowerBlock() const;
    QRect RS485Block() const;
    QRect ButBlock() const;
    QRect DeshBlock() const;
    QRect AIBlock() const;
    QRect AITTBlock() const; // below the analog block
    QRect DIBlock() const;

    // Side 3: the block's left edge, 4: its right edge.
    static QList<TClem> Clems(const QRect& Block, int Start, bool Ascending, int Side, int Size, int Count);
    static TKLContact KLPaint(QPoint Pivot, QPoint Fixed, bool Up, bool LongStub);
    // The corners of a vertical contact from Top down to Bottom: the polyline before the blade, the blade,
    // the line after it.
    struct TAIKL
    {
        QList<QPoint> Lead;
        QPoint BladeFrom, BladeTo;
    };
    static TAIKL AIKL(QPoint Top, QPoint Bottom);
};

// The first pixel height of Font at which Text reaches the box's width or height (1 at least); found by
// bisection, the same answer as raising the height one pixel at a time.
int FittedTextHeight(QFont Font, const QSize& Box, const QString& Text);
// The one-pixel loop itself (the reference the bisection is checked against).
int FittedTextHeightLoop(QFont Font, const QSize& Box, const QString& Text);

// What the block painters draw on.
class TWiringCanvas
{
public:
    virtual ~TWiringCanvas() = default;

    QFont Font;
    int PenWidth = 1;
    QColor Fill;

    QSize TextSize(const QString& Text) const;
    // Fills then frames Box (the frame on its outer pixels).
    virtual void Rect(const QRect& Box) = 0;
    virtual void Line(QPoint From, QPoint To) = 0;
    // An arc of the ellipse in Box from StartAngle over SpanAngle, in 1/16 degrees.
    virtual void Arc(const QRect& Box, int StartAngle, int SpanAngle) = 0;
    // Text with its top-left at At; turned by Tenths tenths of a degree anticlockwise about At.
    virtual void Text(QPoint At, const QString& Text, int Tenths = 0) = 0;
};

class TPainterCanvas : public TWiringCanvas
{
public:
    explicit TPainterCanvas(QPainter& Painter);
    void Rect(const QRect& Box) override;
    void Line(QPoint From, QPoint To) override;
    void Arc(const QRect& Box, int StartAngle, int SpanAngle) override;
    void Text(QPoint At, const QString& Text, int Tenths = 0) override;

private:
    void Apply();
    QPainter& fPainter;
};

// Keeps every text with its place and height, and counts the rest.
class TRecordingCanvas : public TWiringCanvas
{
public:
    struct TTextItem
    {
        QPoint At;
        QString Text;
        int Height = 0;
        int Tenths = 0;
    };
    QList<TTextItem> Texts;
    QList<QRect> Rects;
    int Lines = 0;
    int Arcs = 0;

    void Rect(const QRect& Box) override { Rects << Box; }
    void Line(QPoint, QPoint) override { ++Lines; }
    void Arc(const QRect&, int, int) override { ++Arcs; }
    void Text(QPoint At, const QString& Text, int Tenths = 0) override;
    QStringList TextList() const;
    int Count(const QString& Text) const;
};

} // namespace KV24
