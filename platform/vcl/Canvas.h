#pragma once

#include "PaintedTexts.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;
class TBrush;
class TFont;
class TPen;

// A drawing surface with the platform's pen, brush, font and pen position, over any paint device.
//
// Pixel rules as on the platform: LineTo leaves out its end point; Rectangle, Ellipse and FillRect
// leave out the right and bottom edge. On an image (or any device that is not a widget) every
// operation draws at once with a painter of its own, so no two painters ever overlap on one device.
// On a widget it draws only inside a paint bracket (BeginPaint/EndPaint, through the paint event's
// painter); outside one it draws nothing and asks the widget to repaint.
class TCanvas : public QObject
{
    Q_OBJECT
public:
    explicit TCanvas(QPaintDevice* device = nullptr, QObject* parent = nullptr);
    ~TCanvas() override;

    TPen* Pen() const { return fPen; }
    TBrush* Brush() const { return fBrush; }
    TFont* Font() const { return fFont; }
    // The device drawn on (the platform's device context).
    QPaintDevice* Handle() const { return fDevice; }
    void SetHandle(QPaintDevice* device) { fDevice = device; }

    void MoveTo(int x, int y) { fPenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return fPenPos; }
    void SetPenPos(const QPoint& p) { fPenPos = p; }
    void Polyline(const QList<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    void Ellipse(int left, int top, int right, int bottom);
    // Fills left..right-1, top..bottom-1 with the brush; r is the platform's rectangle (right, bottom
    // exclusive), given as a QRect whose width and height are right - left and bottom - top.
    void FillRect(const QRect& r);
    // Text with its top-left corner at (x, y), on the brush colour unless the brush is clear. The text is
    // recorded on the device drawn on (see PaintedTexts), as Kind says what it is.
    void TextOut(int x, int y, const QString& text,
                 PaintedTexts::TKind Kind = PaintedTexts::TKind::Interface);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Paint bracket of a widget's paint event: the canvas draws through painter until EndPaint.
    void BeginPaint(QPainter* painter) { fPaintPainter = painter; }
    void EndPaint() { fPaintPainter = nullptr; }
    bool InPaint() const { return fPaintPainter != nullptr; }
    QPainter* Painter() const { return fPaintPainter; }

    // Told after every drawing operation.
    std::function<void()> OnChange;

private:
    // Runs draw with a painter set up from pen and brush; false when nothing could be drawn.
    bool Draw(const std::function<void(QPainter&)>& draw);

    QPaintDevice* fDevice;
    QPainter* fPaintPainter = nullptr;
    TPen* fPen;
    TBrush* fBrush;
    TFont* fFont;
    QPoint fPenPos;
};
