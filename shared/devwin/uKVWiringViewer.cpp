/*
 * Builds a page with a button bar above a drawing viewer and connects buttons and viewer signals
 * to the zoom methods. Loading a file makes the viewer report afterLoad, on which the layer is
 * sized to the shapes; the fit calculation then divides by that layer size. A right-button drag is
 * kept in ZoomRect between press and release and ends in a zoom to the rectangle.
 */
#include "uKVWiringViewer.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

TfrmKVWiringViewer::TfrmKVWiringViewer(QObject* AOwner) : TfrmPage(AOwner)
{
    setObjectName(QStringLiteral("frmKVWiringViewer"));
    SetAlign(alClient);
    tlb = new QWidget(this);
    tlb->setObjectName(QStringLiteral("tlb"));
    tlb->setAutoFillBackground(true);
    // The selector matches the object name set above, which keeps the colour off the buttons
    // inside the bar; renaming the widget would lose the background.
    tlb->setStyleSheet(QStringLiteral("#tlb { background: #c0c0c0; }"));
    auto* bar = new QHBoxLayout(tlb);
    bar->setContentsMargins(2, 2, 2, 2);
    // B is a reference to the member pointer, so each call fills in the page's own field.
    auto button = [&](QPushButton*& B, const char* Name, const char* Caption) {
        B = new QPushButton(QString::fromUtf8(Caption), tlb);
        B->setObjectName(QString::fromLatin1(Name));
        B->setFixedSize(72, 21);
        bar->addWidget(B);
    };
    button(btn1, "btn1", "Open...");
    button(btnZoomIn, "btnZoomIn", "Zoom +");
    button(btnZoomOut, "btnZoomOut", "Zoom -");
    button(btnVisible, "btnVisible", "Visible");
    button(btnAutoZoom, "btnAutoZoom", "Fit");
    bar->addStretch(1);

    pnlWiring = new QWidget(this);
    pnlWiring->setObjectName(QStringLiteral("pnlWiring"));
    fWiringViewer = new TKVWiringViewer(pnlWiring);
    fWiringViewer->setObjectName(QStringLiteral("WiringViewer"));
    fWiringViewer->SetIndent(3);
    auto* inner = new QVBoxLayout(pnlWiring);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(fWiringViewer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tlb);
    // The stretch of 1 gives the viewer's panel all the spare height, while the bar keeps its own.
    layout->addWidget(pnlWiring, 1);

    dlgOpen = new TOpenDialog(this);
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgOpen->SetFilter(QStringLiteral("Drawings (*.svg)|*.svg|Any files (*.*)|*.*"));

    connect(btn1, &QPushButton::clicked, this, GuardedSlot([this] { OpenDrawing(); }));
    connect(btnZoomIn, &QPushButton::clicked, this, GuardedSlot([this] { WiringZoomIn(10); }));
    connect(btnZoomOut, &QPushButton::clicked, this, GuardedSlot([this] { WiringZoomOut(10); }));
    connect(btnAutoZoom, &QPushButton::clicked, this, GuardedSlot([this] { WiringAutoZoom(true, true); }));
    TDrawingViewer* v = fWiringViewer;
    connect(v, &TDrawingViewer::afterLoad, this, GuardedSlot([this] { WiringLayerAutoSize(10, 10); }));
    // Each resize fits the whole drawing again and so replaces a zoom the user had chosen.
    connect(v, &TDrawingViewer::resized, this, GuardedSlot([this] { WiringAutoZoom(true, true); }));
    connect(v, &TDrawingViewer::doubleClicked, this, [this](QMouseEvent*) { Guarded([this] { WiringAutoZoom(true, true); }); });
    connect(v, &TDrawingViewer::mousePressed, this, [this](QMouseEvent* E) { Guarded([&] { ViewerMouseDown(E); }); });
    connect(v, &TDrawingViewer::mouseReleased, this, [this](QMouseEvent* E) { Guarded([&] { ViewerMouseUp(E); }); });
    connect(v, &TDrawingViewer::wheelTurned, this, GuardedSlot([this](int Steps) {
                if (Steps > 0)
                    WiringZoomIn(10);
                else
                    WiringZoomOut(10);
            }));
}

void TfrmKVWiringViewer::WiringZoomIn(int DZoom)
{
    fWiringViewer->SetZoom(fWiringViewer->Zoom() + DZoom);
}

void TfrmKVWiringViewer::WiringZoomOut(int DZoom)
{
    fWiringViewer->SetZoom(fWiringViewer->Zoom() - DZoom);
}

void TfrmKVWiringViewer::WiringAutoZoom(bool ByWidth, bool ByHight)
{
    const QRect r = fWiringViewer->PaintRect();
    const int indent = fWiringViewer->Indent();
    // The indent on both sides and 3 more pixels are taken off before the ratio is formed. A paint
    // width of 809 with indent 3 leaves 800, which for a layer 400 wide gives 200 percent.
    const int zoomW = int(std::lround((r.width() - 2 * indent - 3) / fWiringViewer->LayerWidth() * 100));
    const int zoomH = int(std::lround((r.height() - 2 * indent - 3) / fWiringViewer->LayerHeight() * 100));
    // The smaller zoom lets both directions fit: 200 by width and 100 by height give 100. With
    // both flags false the zoom stays as it is.
    if (ByWidth && ByHight)
        fWiringViewer->SetZoom(std::min(zoomW, zoomH));
    else if (ByWidth)
        fWiringViewer->SetZoom(zoomW);
    else if (ByHight)
        fWiringViewer->SetZoom(zoomH);
}

void TfrmKVWiringViewer::WiringLayerAutoSize(int WidthMargin, int HeightMargin)
{
    int w = 0, h = 0;
    for (const TDrawingLayer& layer : fWiringViewer->Drawing().Layers())
        for (const TDrawingShape& s : layer.Shapes) {
            w = std::max(w, int(std::lround(s.Bounds.right())));
            h = std::max(h, int(std::lround(s.Bounds.bottom())));
        }
    // Sizes are measured from the origin to the farthest right and bottom edges, with at least 100
    // each way before the margin. Shapes reaching 250.4 and 80 with margins of 10 give 260 by 110;
    // an empty drawing gives 110 by 110.
    fWiringViewer->SetLayerSize(WidthMargin + std::max(w, 100), HeightMargin + std::max(h, 100));
}

void TfrmKVWiringViewer::ChildProcShapes(TDrawingViewer* Viewer,
                                         const std::function<bool(const TDrawingShape&)>& Func)
{
    if (!Func || !Viewer) return;
    // The break leaves only the inner loop: for two layers with shapes, a Func that answers true
    // at once is called twice.
    for (const TDrawingLayer& layer : Viewer->Drawing().Layers())
        for (const TDrawingShape& s : layer.Shapes)
            if (Func(s)) break;
}

void TfrmKVWiringViewer::OpenDrawing()
{
    // Cancelling the dialog keeps the current drawing; a failed load is raised as an exception
    // with the viewer's error text.
    if (!dlgOpen->Execute()) return;
    QString error;
    if (!fWiringViewer->LoadFromFile(dlgOpen->FileName(), &error)) throw Exception(error);
}

void TfrmKVWiringViewer::ViewerMouseDown(QMouseEvent* Event)
{
    if (Event->button() != Qt::RightButton) return;
    ZoomRect.Work = true;
    // The corner is stored in drawing coordinates at the press, so turning the wheel during the
    // drag does not shift it. The opposite corner is still that of the previous drag until the
    // release sets it.
    ZoomRect.Rect.setTopLeft(fWiringViewer->MapToDrawing(Event->position().toPoint()));
}

void TfrmKVWiringViewer::ViewerMouseUp(QMouseEvent* Event)
{
    // A release counts only after a press seen here, so one whose press went to another widget
    // does not zoom.
    if (Event->button() != Qt::RightButton || !ZoomRect.Work) return;
    ZoomRect.Work = false;
    ZoomRect.Rect.setBottomRight(fWiringViewer->MapToDrawing(Event->position().toPoint()));
    fWiringViewer->ZoomToRect(ZoomRect.Rect);
}
