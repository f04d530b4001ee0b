#include "DrawingViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TDrawingViewer::TDrawingViewer(QWidget* Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TDrawingViewer::LoadFromFile(const QString& FileName, QString* Error)
{
    const bool ok = TDrawingLoader::LoadFromFile(FileName, fDrawing, Error);
    fOrigin = {};
    emit afterLoad();
    update();
    return ok;
}

bool TDrawingViewer::LoadFromData(const QByteArray& Data, QString* Error)
{
    const bool ok = TDrawingLoader::LoadFromData(Data, fDrawing, Error);
    fOrigin = {};
    emit afterLoad();
    update();
    return ok;
}

void TDrawingViewer::SetZoom(int Percent)
{
    fZoom = qMax(1, Percent);
    update();
}

void TDrawingViewer::SetIndent(int Value)
{
    fIndent = qMax(0, Value);
    update();
}

void TDrawingViewer::SetLayerSize(double Width, double Height)
{
    fLayerWidth = qMax(1.0, Width);
    fLayerHeight = qMax(1.0, Height);
    update();
}

void TDrawingViewer::ZoomToRect(const QRectF& Rect)
{
    const QRectF r = Rect.normalized();
    if (r.width() <= 0 || r.height() <= 0) return;
    const double w = PaintRect().width() - 2.0 * fIndent, h = PaintRect().height() - 2.0 * fIndent;
    fZoom = qMax(1, int(std::lround(qMin(w / r.width(), h / r.height()) * 100)));
    fOrigin = r.topLeft();
    update();
}

QPointF TDrawingViewer::MapToDrawing(const QPoint& P) const
{
    const double scale = fZoom / 100.0;
    return QPointF((P.x() - fIndent) / scale, (P.y() - fIndent) / scale) + fOrigin;
}

void TDrawingViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const double scale = fZoom / 100.0;
    p.translate(fIndent, fIndent);
    p.scale(scale, scale);
    p.translate(-fOrigin);
    p.fillRect(QRectF(0, 0, fLayerWidth, fLayerHeight), Qt::white);
    fDrawing.Paint(p, fDrawing.ViewBox());
}

void TDrawingViewer::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    emit resized();
}

void TDrawingViewer::mousePressEvent(QMouseEvent* Event)
{
    emit mousePressed(Event);
}

void TDrawingViewer::mouseMoveEvent(QMouseEvent* Event)
{
    emit mouseMoved(Event);
}

void TDrawingViewer::mouseReleaseEvent(QMouseEvent* Event)
{
    emit mouseReleased(Event);
}

void TDrawingViewer::mouseDoubleClickEvent(QMouseEvent* Event)
{
    emit doubleClicked(Event);
}

void TDrawingViewer::wheelEvent(QWheelEvent* Event)
{
    const int steps = Event->angleDelta().y() / 120;
    if (steps != 0) emit wheelTurned(steps);
    Event->accept();
}
