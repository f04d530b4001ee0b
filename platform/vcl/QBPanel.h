#pragma once

#include "ExtCtrls.h"
#include "PaintedTexts.h"

#include <QImage>

class TCanvas;

// A panel with an exposed drawing surface: an image as large as the panel that drawings paint on
// (through the canvas, or with a painter of their own on Handle()) and that the panel shows. The image
// keeps its address for the panel's life, so canvases attached to Handle() stay valid across resizes;
// a resize starts a fresh image in the panel's colour.
class TQBPanel : public TPanel
{
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPaint READ OnPaint WRITE SetOnPaint)
    Q_PROPERTY(QStringList PaintedTexts READ PaintedTexts)
public:
    Q_INVOKABLE explicit TQBPanel(QObject* AOwner = nullptr);
    ~TQBPanel() override;

    TCanvas* Canvas() const { return fCanvas; }
    // The device the drawings attach to.
    QPaintDevice* Handle() { return &fImage; }
    const QImage& Image() const { return fImage; }
    // Shows what was drawn.
    void Repaint() { update(); }
    // Fills the image with the panel's colour; what was drawn on it is forgotten.
    void ClearImage();
    // The interface texts drawn on the image since it was last cleared.
    QStringList PaintedTexts() const { return PaintedTexts::Of(fImage); }
    // The image follows the bounds at once, also while the panel is hidden.
    void SetBounds(int left, int top, int width, int height) override;
    // Fired at every paint with the surface cleared to the panel colour, before it is shown.
    TNotifyEvent OnPaint() const { return fOnPaint; }
    void SetOnPaint(const TNotifyEvent& e) { fOnPaint = e; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitImage(QSize Size);

    QImage fImage;
    TCanvas* fCanvas;
    TNotifyEvent fOnPaint;
};
