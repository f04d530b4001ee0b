#pragma once

#include "DrawingViewer.h"
#include "uFrmPage.h"

#include <functional>

class QPushButton;
class TOpenDialog;

// The viewer of wiring drawings; the page sets it up.
class TKVWiringViewer : public TDrawingViewer
{
    Q_OBJECT
public:
    using TDrawingViewer::TDrawingViewer;
};

// A rectangle in drawing coordinates drawn with the right mouse button.
struct TZoomRect
{
    QRectF Rect;
    bool Work = false;
};

// The page that shows a device's terminal wiring drawing with zoom by buttons, wheel, fit to page and a
// rectangle drawn with the right mouse button. The drawing's layer is sized to the drawing after each load.
class TfrmKVWiringViewer : public TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKVWiringViewer(QObject* AOwner = nullptr);

    TKVWiringViewer* WiringViewer() const { return fWiringViewer; }
    void WiringZoomIn(int DZoom);
    void WiringZoomOut(int DZoom);
    void WiringAutoZoom(bool ByWidth, bool ByHight);
    void WiringLayerAutoSize(int WidthMargin, int HeightMargin);
    // For every layer in order, Func for its shapes until it answers true; then the next layer.
    static void ChildProcShapes(TDrawingViewer* Viewer, const std::function<bool(const TDrawingShape&)>& Func);
    void OpenDrawing();

    QWidget* tlb;
    QPushButton* btn1;
    QPushButton* btnZoomIn;
    QPushButton* btnZoomOut;
    QPushButton* btnVisible;
    QPushButton* btnAutoZoom;
    QWidget* pnlWiring;
    TOpenDialog* dlgOpen;
    TZoomRect ZoomRect;

private:
    void ViewerMouseDown(QMouseEvent* Event);
    void ViewerMouseUp(QMouseEvent* Event);

    TKVWiringViewer* fWiringViewer;
};
