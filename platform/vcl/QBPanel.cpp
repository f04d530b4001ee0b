#include "QBPanel.h"

#include "Canvas.h"
#include "Graphics.h"

#include <QPainter>
#include <QResizeEvent>

TQBPanel::TQBPanel(QObject* AOwner) : TPanel(AOwner)
{
    fImage = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    fCanvas = new TCanvas(&fImage, this);
    ClearImage();
}

TQBPanel::~TQBPanel() = default;

void TQBPanel::ClearImage()
{
    fImage.fill(ColorToQColor(Color()));
    PaintedTexts::Clear(fImage);
}

void TQBPanel::FitImage(QSize Size)
{
    if (fImage.size() == Size || Size.isEmpty()) return;
    // Assigning keeps the object, and with it every canvas that draws on it.
    fImage = QImage(Size, QImage::Format_RGB32);
    ClearImage();
}

void TQBPanel::SetBounds(int left, int top, int width, int height)
{
    TPanel::SetBounds(left, top, width, height);
    FitImage(QSize(width, height));
}

void TQBPanel::resizeEvent(QResizeEvent* event)
{
    TPanel::resizeEvent(event);
    FitImage(event->size());
}

void TQBPanel::paintEvent(QPaintEvent*)
{
    // Drawings made outside a paint handler stay; a handler redraws the whole surface each time.
    if (fOnPaint.Assigned())
    {
        ClearImage();
        fOnPaint(this);
    }
    QPainter p(this);
    p.drawImage(0, 0, fImage);
}
