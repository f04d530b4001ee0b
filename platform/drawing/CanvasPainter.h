#pragma once

#include "Drawing.h"

#include <QColor>
#include <QSize>
#include <QStringList>

class QImage;

// Paints a drawing held as text onto a bitmap: the page pictures keep their drawings as lines of text
// and show them at the page's zoom on the colour of the control behind them.
class TCanvasPainter
{
public:
    TCanvasPainter() = default;
    TCanvasPainter(const TCanvasPainter&) = delete;
    TCanvasPainter& operator=(const TCanvasPainter&) = delete;

    // Reads the drawing from its lines (joined by line feeds). False with Error set, and the painter
    // empty, when they hold no readable drawing.
    bool LoadFromLines(const QStringList& Lines, QString* Error = nullptr);
    bool LoadFromData(const QByteArray& Data, QString* Error = nullptr);
    bool IsEmpty() const { return fSize.isEmpty(); }
    void Clear();

    // The scale the drawing is painted at; 0 or less counts as 1.
    double Zoom() const { return fZoom; }
    void SetZoom(double Value) { fZoom = Value > 0 ? Value : 1.0; }
    QColor BackgroundColor() const { return fBackground; }
    void SetBackgroundColor(const QColor& Value) { fBackground = Value; }
    // The drawing's size at zoom 1 (its view box, rounded up).
    QSize ImageSize() const { return fSize; }

    // Sizes Bitmap and paints the drawing on the background colour. With NativeSize the drawing fills
    // Size, the size the control shows it at; otherwise Bitmap is Size (the drawing's size when Size
    // is empty) times the zoom and the drawing is drawn at the zoom from the top-left corner.
    void PaintTo(QImage& Bitmap, const QSize& Size, bool NativeSize) const;

private:
    TDrawing fDrawing;
    QSize fSize;
    double fZoom = 1.0;
    QColor fBackground = Qt::white;
};
