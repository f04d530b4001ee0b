/*
 * Works out where the terminal diagram's blocks, terminals and contacts lie, finds text heights
 * for given boxes, and draws through a painter or records what was drawn. The constructor turns
 * the surface size into units, the block methods scale fixed percentages by them, and Clems lays
 * terminals along a block. A canvas holds font, pen width and fill as open fields, which callers
 * set before they draw.
 */
#include "uKV24_WiringGeometry.h"

#include "PaintedTexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace KV24 {

TWiringSpec TWiringSpec::Parse(const QString& Spec)
{
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a large
    // number; the test against 128 leaves ASCII digits only. "1x3" gives 1, 0, 3.
    const auto digit = [&Spec](int Index) {
        return Index < Spec.size() && Spec[Index].isDigit() && Spec[Index].unicode() < 128
                   ? Spec[Index].unicode() - u'0'
                   : 0;
    };
    TWiringSpec spec;
    spec.Analog = digit(0);
    spec.DIVoltage = digit(1);
    spec.Deshunt = digit(2);
    return spec;
}

// S is computed from t, so t must stay declared before S. A height of 600 gives a = 6, t = 21 and
// S = 25 (25.2 rounded).
TWiringGeometry::TWiringGeometry(int Width, int Height)
    : W(Width), H(Height), a(Height / 100.0), e(Width / 100.0), t(Rnd(3.5 * Height / 100.0)), S(Rnd(1.2 * t))
{
}

int TWiringGeometry::Rnd(double Value)
{
    return int(std::nearbyint(Value));
}

QRect TWiringGeometry::KLBlock() const
{
    return {W - Rnd(22 * e) - 1, Rnd(2 * a), Rnd(22 * e), Rnd(95 * a)};
}

QRect TWiringGeometry::PowerBlock() const
{
    return {Rnd(55 * e), Rnd(20 * a), Rnd(20 * e), Rnd(12 * a)};
}

QRect TWiringGeometry::RS485Block() const
{
    return {Rnd(55 * e), Rnd(37 * a), Rnd(20 * e), Rnd(15 * a)};
}

QRect TWiringGeometry::ButBlock() const
{
    return {Rnd(55 * e), Rnd(57 * a), Rnd(20 * e), Rnd(10 * a)};
}

QRect TWiringGeometry::DeshBlock() const
{
    return {1, Rnd(2 * a), Rnd(22 * e), Rnd(46 * a)};
}

QRect TWiringGeometry::AIBlock() const
{
    return {Rnd(27 * e), Rnd(20 * a), Rnd(22 * e), Rnd(40 * a)};
}

QRect TWiringGeometry::AITTBlock() const
{
    const QRect ai = AIBlock();
    return {ai.left(), ai.top() + ai.height() + Rnd(5 * a), ai.width(), Rnd(0.8 * ai.height())};
}

QRect TWiringGeometry::DIBlock() const
{
    // Adds the same rounded parts as DeshBlock, then a gap: at height 600, 12 + (12 + 276) = 300,
    // which leaves 288 for this block.
    const int top = Rnd(2 * a) + (Rnd(2 * a) + Rnd(46 * a));
    return {1, top, Rnd(22 * e), H - top - Rnd(2 * a)};
}

// Centres the column with a step of Size - 1, so neighbours share a border line. Four terminals of
// size 11 in a block 100 high from 0 start at 30, 40, 50 and 60; with Start 0 they read 1 to 4, or
// 4 to 1 when descending. Ascending also puts the wiring point on the box's right side, descending
// on its left.
QList<TClem> TWiringGeometry::Clems(const QRect& Block, int Start, bool Ascending, int Side, int Size, int Count)
{
    QList<TClem> clems;
    if (Count <= 0 || Size <= 0) return clems;
    const int left = Side == 4 ? Block.left() + Block.width() - Size : Block.left();
    const int first = Block.top() + Rnd((Block.height() - Count * (Size - 1)) / 2.0);
    for (int i = 0; i < Count; ++i) {
        TClem c;
        c.Box = QRect(left, first + i * (Size - 1), Size, Size);
        c.Number = Ascending ? Start + i + 1 : Start + Count - i;
        const int y = c.Box.top() + Size / 2;
        c.Point = QPoint(Ascending ? left + Size - 1 : left, y);
        clems << c;
    }
    return clems;
}

// The blade is 35% longer than the gap and leans 30 degrees: a gap of 40 gives L = 54 and a blade
// end 47 to the right and 27 up or down. It extends to the right whichever side Fixed is on, so
// Pivot belongs on the left.
TKLContact TWiringGeometry::KLPaint(QPoint Pivot, QPoint Fixed, bool Up, bool LongStub)
{
    const int d = std::abs(Fixed.x() - Pivot.x());
    const int L = d + Rnd(0.35 * d);
    const int dy = Rnd(L * std::sin(qDegreesToRadians(30.0)));
    TKLContact c;
    c.BladeEnd = QPoint(Pivot.x() + Rnd(L * std::cos(qDegreesToRadians(30.0))), Pivot.y() + (Up ? -dy : dy));
    const int stub = LongStub ? Rnd(L / 2.0) : Rnd(L / 5.0);
    c.StubEnd = QPoint(Fixed.x(), Fixed.y() + (Up ? -stub : stub));
    c.Result = QPoint(Pivot.x() + Rnd(L / 2.0), c.BladeEnd.y() + (Up ? Rnd(L / 3.0) : -Rnd(L / 3.0)));
    return c;
}

// Works in thirds of the height: from (0,0) to (0,90), k = 30 and m = 8, so the lead turns at
// (0,30) to (30,30) and the blade runs from (22,22) to (0,60).
TWiringGeometry::TAIKL TWiringGeometry::AIKL(QPoint Top, QPoint Bottom)
{
    const int k = Rnd((Bottom.y() - Top.y()) / 3.0);
    const int m = Rnd(k / 4.0);
    TAIKL c;
    c.Lead = {Top, QPoint(Top.x(), Top.y() + k), QPoint(Top.x() + k, Top.y() + k)};
    c.BladeFrom = QPoint(Top.x() + k - m, Top.y() + k - m);
    c.BladeTo = QPoint(Bottom.x(), Bottom.y() - k);
    return c;
}

namespace {

bool Fits(const QFont& Font, int Height, const QSize& Box, const QString& Text)
{
    QFont f(Font);
    f.setPixelSize(Height);
    const QFontMetrics m(f);
    return m.horizontalAdvance(Text) < Box.width() && m.height() < Box.height();
}

} // namespace

int FittedTextHeightLoop(QFont Font, const QSize& Box, const QString& Text)
{
    if (Text.isEmpty()) return 1;
    int h = 1;
    while (Fits(Font, h, Box, Text) && h < 4096)
        ++h;
    return h;
}

int FittedTextHeight(QFont Font, const QSize& Box, const QString& Text)
{
    if (Text.isEmpty()) return 1;
    // The loop stops at the first height that does not fit; heights grow the text's both measures, so
    // the first misfit is found by halving the range between a fitting and a misfitting height.
    if (!Fits(Font, 1, Box, Text)) return 1;
    // From here on lo fits and hi does not. With a first misfit of 13 in a box 20 high the range
    // goes 1-21, 11-21, 11-16, 11-13, 12-13.
    int lo = 1; // fits
    int hi = std::min(std::max(Box.height(), 1) + 1, 4096);
    if (Fits(Font, hi, Box, Text)) return FittedTextHeightLoop(Font, Box, Text);
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (Fits(Font, mid, Box, Text))
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

QSize TWiringCanvas::TextSize(const QString& Text) const
{
    const QFontMetrics m(Font);
    return {m.horizontalAdvance(Text), m.height()};
}

TPainterCanvas::TPainterCanvas(QPainter& Painter) : fPainter(Painter) {}

void TPainterCanvas::Apply()
{
    QPen pen(Qt::black);
    pen.setWidth(PenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    fPainter.setPen(pen);
    fPainter.setFont(Font);
}

void TPainterCanvas::Rect(const QRect& Box)
{
    Apply();
    fPainter.fillRect(Box, Fill);
    // The frame lies on the box's outer pixels, however wide the pen.
    const int inset = PenWidth / 2;
    // A pen of 3 on a box 10 wide insets by 1 and draws 7 wide, so the strokes cover pixels 0 to
    // 9.
    fPainter.setBrush(Qt::NoBrush);
    fPainter.drawRect(Box.adjusted(inset, inset, -inset - 1, -inset - 1));
}

void TPainterCanvas::Line(QPoint From, QPoint To)
{
    Apply();
    fPainter.drawLine(From, To);
}

void TPainterCanvas::Arc(const QRect& Box, int StartAngle, int SpanAngle)
{
    Apply();
    fPainter.drawArc(Box, StartAngle, SpanAngle);
}

void TPainterCanvas::Text(QPoint At, const QString& Text, int Tenths)
{
    Apply();
    const QFontMetrics m(Font);
    fPainter.save();
    fPainter.translate(At);
    // Qt turns clockwise for positive angles, hence the minus; drawText takes a baseline, hence
    // the ascent below.
    fPainter.rotate(-Tenths / 10.0);
    fPainter.drawText(QPoint(0, m.ascent()), Text);
    fPainter.restore();
    PaintedTexts::Record(fPainter.device(), Text);
}

void TRecordingCanvas::Text(QPoint At, const QString& Text, int Tenths)
{
    Texts << TTextItem{At, Text, Font.pixelSize(), Tenths};
}

QStringList TRecordingCanvas::TextList() const
{
    QStringList list;
    for (const TTextItem& item : Texts)
        list << item.Text;
    return list;
}

int TRecordingCanvas::Count(const QString& Text) const
{
    return int(std::count_if(Texts.begin(), Texts.end(), [&](const TTextItem& i) { return i.Text == Text; }));
}

} // namespace KV24
