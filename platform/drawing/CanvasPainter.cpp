/*
 * Loads a drawing through TDrawingLoader, remembers its size in whole pixels, and renders it into
 * an image that PaintTo allocates anew on each call. A failed load leaves both drawing and size
 * empty.
 */
#include "CanvasPainter.h"

#include <QImage>
#include <QPainter>
#include <cmath>

bool TCanvasPainter::LoadFromLines(const QStringList& Lines, QString* Error)
{
    return LoadFromData(Lines.join(u'\n').toUtf8(), Error);
}

bool TCanvasPainter::LoadFromData(const QByteArray& Data, QString* Error)
{
    Clear();
    if (!TDrawingLoader::LoadFromData(Data, fDrawing, Error)) {
        fDrawing.Clear();
        return false;
    }
    const QRectF box = fDrawing.ViewBox();
    // Rounding up keeps a fractional edge inside the bitmap: a 10.2 by 5 view box gives 11 by 5.
    fSize = QSize(int(std::ceil(box.width())), int(std::ceil(box.height())));
    return true;
}

void TCanvasPainter::Clear()
{
    fDrawing.Clear();
    fSize = QSize();
}

void TCanvasPainter::PaintTo(QImage& Bitmap, const QSize& Size, bool NativeSize) const
{
    const QSize base = Size.isEmpty() ? fSize : Size;
    const QSize target = NativeSize ? base
                                    : QSize(int(std::lround(base.width() * fZoom)),
                                            int(std::lround(base.height() * fZoom)));
    if (target.isEmpty()) {
        Bitmap = QImage();
        return;
    }
    Bitmap = QImage(target, QImage::Format_ARGB32_Premultiplied);
    Bitmap.fill(fBackground);
    if (fSize.isEmpty()) return;
    QPainter p(&Bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The zoomed rectangle stays unrounded so the scale is exact: 10 pixels at zoom 1.25 are drawn
    // 12.5 wide on a 13 pixel bitmap.
    const QRectF drawn = NativeSize ? QRectF(QPointF(0, 0), QSizeF(target))
                                    : QRectF(0, 0, fSize.width() * fZoom, fSize.height() * fZoom);
    fDrawing.Paint(p, drawn);
}
