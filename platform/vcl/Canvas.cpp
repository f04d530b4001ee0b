/*
 * Turns pen, brush and font settings into QPainter calls on the current target. The shape and text
 * methods hand a lambda to Draw, which chooses and sets up the painter and then reports through
 * OnChange. The pen position is kept here and not in a painter, so it moves even when nothing
 * could be drawn.
 */
#include "Canvas.h"

#include "ExtCtrlsExt.h"
#include "Graphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

TCanvas::TCanvas(QPaintDevice* device, QObject* parent)
    : QObject(parent), fDevice(device), fPen(new TPen(this)), fBrush(new TBrush(this)), fFont(new TFont(this))
{
}

TCanvas::~TCanvas() = default;

// An open paint bracket wins over the device, and its painter is saved and restored so that the
// settings do not leak into later painting. For any other device the local painter ends with its
// block, before OnChange runs, so a handler may open a painter on the same device.
bool TCanvas::Draw(const std::function<void(QPainter&)>& draw)
{
    auto setUp = [this](QPainter& p) {
        QPen pen = fPen->ToQPen();
        // Lines end flat at their end points: the end point itself is not drawn.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(fBrush->ToQBrush());
        p.setFont(fFont->ToQFont());
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    if (fPaintPainter) {
        fPaintPainter->save();
        setUp(*fPaintPainter);
        draw(*fPaintPainter);
        fPaintPainter->restore();
    } else if (auto* widget = dynamic_cast<QWidget*>(fDevice)) {
        widget->update();
        return false;
    } else if (fDevice) {
        QPainter p(fDevice);
        setUp(p);
        draw(p);
    } else {
        return false;
    }
    if (OnChange) OnChange();
    return true;
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = fPenPos;
    const QPoint to(x, y);
    // Moved before the early return and the drawing, so an OnChange handler already sees the new
    // position.
    fPenPos = to;
    if (from == to) return;
    // Flat ends (set in Draw) leave out the end point, as the platform does.
    Draw([&](QPainter& p) { p.drawLine(from, to); });
}

void TCanvas::Polyline(const QList<QPoint>& points)
{
    if (points.isEmpty()) return;
    const QPoint keep = fPenPos;
    // Each segment goes through LineTo and therefore through Draw, so OnChange may run once per
    // segment.
    MoveTo(points[0].x(), points[0].y());
    for (qsizetype i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
    fPenPos = keep; // a poly-line leaves the pen position alone
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) return;
    Draw([&](QPainter& p) {
        const int w = fPen->Style() == VclExt::psClear ? 0 : fPen->Width();
        if (w == 0) {
            p.setPen(Qt::NoPen);
            p.drawRect(QRect(left, top, right - left, bottom - top));
            return;
        }
        // Qt draws the outline of a QRect one pixel wider and higher than its size: Rectangle(0,
        // 0, 10, 10) passes 9 x 9 and covers pixels 0 to 9.
        if (w == 1) {
            // A one-pixel outline on left..right-1 and top..bottom-1.
            p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
            return;
        }
        // The outline's centre line runs half the pen inside the rectangle's exclusive edges.
        const double inset = w / 2.0;
        // With a pen of 4 on 0..20 the inset is 2: the centre line runs from 2 to 18 and the ink
        // from 0 to 20.
        p.drawRect(QRectF(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset));
    });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) return;
    Draw([&](QPainter& p) {
        const int w = fPen->Style() == VclExt::psClear ? 0 : std::max(1, fPen->Width());
        // The same inset as in Rectangle; a clear pen has no width, so the fill reaches the full
        // bounds.
        const double inset = w / 2.0;
        p.drawEllipse(QRectF(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset));
    });
}

void TCanvas::FillRect(const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    Draw([&](QPainter& p) { p.fillRect(r, fBrush->ToQBrush()); });
}

void TCanvas::TextOut(int x, int y, const QString& text, PaintedTexts::TKind Kind)
{
    const bool drawn = Draw([&](QPainter& p) {
        const QFont font = fFont->ToQFont();
        const QFontMetrics fm(font);
        if (fBrush->Style() != VclExt::bsClear)
            p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), fBrush->ToQBrush());
        p.setPen(ColorToQColor(fFont->Color()));
        // drawText wants the baseline, y is the top of the text: with an ascent of 12, y = 5
        // becomes 17.
        p.drawText(x, y + fm.ascent(), text);
    });
    // Recorded once the painter of an image has ended; in a paint bracket, on the widget painted.
    if (drawn) PaintedTexts::Record(fPaintPainter ? fPaintPainter->device() : fDevice, text, Kind);
    // The pen ends at the right of the text, still at its top, whether or not it was drawn.
    fPenPos = QPoint(x + TextWidth(text), y);
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(fFont->ToQFont()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    // The font's line height, the same for every text, even an empty one.
    return QFontMetrics(fFont->ToQFont()).height();
}
