/*
 * Paints a TPicture on a panel. The setters store a value and invalidate, so the flags take effect
 * at the next paint: paintEvent runs the inherited painting, then Paint leads to PaintBackGnd,
 * which reads them.
 */
#include "uImagePanel.h"

#include "ExtCtrlsExt.h"

#include <QPainter>

TImagePanel::TImagePanel(QObject* AOwner) : TPanel(AOwner), FPicture(new TPicture(this))
{
    FPicture->OnChange = [this] { PictureChanged(); };
}

TImagePanel::~TImagePanel()
{
    // The callback captures this; a change reported during destruction must not reach a panel that
    // is partly gone.
    FPicture->OnChange = nullptr;
}

void TImagePanel::SetPicture(const TPicture* Value)
{
    if (Value) FPicture->Assign(*Value);
    else FPicture->Clear();
    Invalidate();
}

void TImagePanel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    Invalidate();
}

void TImagePanel::SetAutoStretch(bool Value)
{
    FAutoStretch = Value;
    Invalidate();
}

void TImagePanel::SetTransparent(bool Value)
{
    FTransParent = Value;
    Invalidate();
}

void TImagePanel::SetText(const QString& value)
{
    TPanel::SetText(value);
    Invalidate();
}

void TImagePanel::FontChanged()
{
    TPanel::FontChanged();
    Invalidate();
}

void TImagePanel::PictureChanged()
{
    Invalidate();
}

void TImagePanel::paintEvent(QPaintEvent* event)
{
    TPanel::paintEvent(event);
    QPainter canvas(this);
    Paint(canvas);
}

void TImagePanel::Paint(QPainter& Canvas)
{
    PaintBackGnd(Canvas);
}

void TImagePanel::PaintBackground(QPainter&) {}

void TImagePanel::DefaultPaint(QPainter& Canvas)
{
    Canvas.fillRect(ClientRect(), ColorToQColor(Color()));
    PaintBackground(Canvas);
}

void TImagePanel::PaintBackGnd(QPainter& Canvas)
{
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setFont(Font()->ToQFont());
    if (FPicture->Empty()) {
        DefaultPaint(Canvas);
        return;
    }
    // Sizing happens while painting. The comparison skips SetBounds once the sizes agree, so the
    // repaint that a resize causes doesn't start another: a 100x50 panel takes a 32x32 picture's
    // size once.
    if (FAutoSize && (Width() != FPicture->Width() || Height() != FPicture->Height()))
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
    // An opaque picture covers what lies under it; a transparent one keeps its alpha.
    const QImage image = FTransParent ? FPicture->Image()
                                      : FPicture->Image().convertToFormat(QImage::Format_RGB32);
    if (FAutoStretch) {
        // This branch returns before DefaultPaint, so PaintBackground isn't called for a stretched
        // picture.
        Canvas.drawImage(ClientRect(), image);
        return;
    }
    DefaultPaint(Canvas);
    Canvas.drawImage(QPoint(FStartX, FStartY), image);
}
