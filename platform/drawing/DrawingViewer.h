#pragma once

#include "Drawing.h"

#include <QWidget>

// Shows a drawing at a zoom in percent, Indent pixels inside the paint area, on a layer (the drawing's
// page) of LayerWidth x LayerHeight drawing units. Mouse and wheel input is reported as signals.
class TDrawingViewer : public QWidget
{
    Q_OBJECT
public:
    explicit TDrawingViewer(QWidget* Parent = nullptr);

    TDrawing& Drawing() { return fDrawing; }
    bool LoadFromFile(const QString& FileName, QString* Error = nullptr);
    bool LoadFromData(const QByteArray& Data, QString* Error = nullptr);

    int Zoom() const { return fZoom; }
    void SetZoom(int Percent);
    int Indent() const { return fIndent; }
    void SetIndent(int Value);
    double LayerWidth() const { return fLayerWidth; }
    double LayerHeight() const { return fLayerHeight; }
    void SetLayerSize(double Width, double Height);
    // The area the drawing is painted in.
    QRect PaintRect() const { return rect(); }
    // Zooms and scrolls so that the rectangle of drawing coordinates fills the paint area.
    void ZoomToRect(const QRectF& Rect);
    // Drawing coordinates shown at the top-left corner inside the indent.
    QPointF Origin() const { return fOrigin; }
    QPointF MapToDrawing(const QPoint& P) const;

signals:
    void afterLoad();
    void resized();
    void mousePressed(QMouseEvent* Event);
    void mouseMoved(QMouseEvent* Event);
    void mouseReleased(QMouseEvent* Event);
    void doubleClicked(QMouseEvent* Event);
    // Positive for turns away from the user.
    void wheelTurned(int Steps);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    TDrawing fDrawing;
    int fZoom = 100;
    int fIndent = 0;
    double fLayerWidth = 100;
    double fLayerHeight = 100;
    QPointF fOrigin;
};
