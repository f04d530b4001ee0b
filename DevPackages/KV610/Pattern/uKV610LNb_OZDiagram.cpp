/*
 * Draws the plane and the current stage's curves on a square panel inside the frame. The settings
 * page writes the public fields and then repaints the panel, since setting a field triggers
 * nothing. Each paint draws the plane first, has CurrentCurves compute the radii afresh from those
 * fields, and lays the arrow and both curves on top. No curve is cached, so there is nothing to
 * invalidate when a parameter changes.
 */
#include "uKV610LNb_OZDiagram.h"

#include "Graphics.h"
#include "ModbusErrors.h"
#include "PaintedTexts.h"
#include "QBPanel.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace KV610Pattern {

TfrmOZDiagram::TfrmOZDiagram(QObject* AOwner) : TFrame(AOwner)
{
    setObjectName(QStringLiteral("frmOZDiagram"));
    SetBounds(0, 0, 308, 308);
    pnlDiagram = new TQBPanel(this);
    pnlDiagram->setObjectName(QStringLiteral("pnlDiagram"));
    pnlDiagram->SetParent(this);
    pnlDiagram->SetCaption(QString());
    pnlDiagram->SetColor(clWhite);
    // Only a starting size: FrameResize replaces it with the centred square.
    pnlDiagram->SetBounds(0, 0, 300, 300);
    pnlDiagram->SetOnPaint(TNotifyEvent([this](QObject*) {
        // Nothing a drawing raises may leave the paint.
        CallModbusHandler("OZ diagram paint", [this] { pnlDiagramPaint(); });
    }));
}

void TfrmOZDiagram::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    FrameResize();
}

void TfrmOZDiagram::FrameResize()
{
    const int side = std::min(Width(), Height());
    // A collapsed frame keeps the panel's last bounds. Otherwise the spare space is halved: 400 x
    // 300 gives a side of 300 at left 50, top 0.
    if (side <= 0) return;
    pnlDiagram->SetBounds((Width() - side) / 2, (Height() - side) / 2, side, side);
}

TOZCurves TfrmOZDiagram::CurrentCurves() const
{
    if (!Drowing) return {};
    switch (FunctionName) {
    case fnCircute:
        return CircleCurves(DiagramParamCircute, DirectEnable);
    case fnEliptical:
        return EllipseCurves(DiagramParamEliptical);
    case fnPoligon:
        return PolygonCurves(DiagramParamPoligon);
    // This shape has no curve builder, so it ends in empty curves.
    case fnPoligonx2:
        break;
    }
    return {};
}

double TfrmOZDiagram::CurrentAngleMaxSensitivity() const
{
    switch (FunctionName) {
    case fnCircute:
        return DiagramParamCircute.angleMaxSensitivity;
    case fnEliptical:
        return DiagramParamEliptical.angleMaxSensitivity;
    case fnPoligon:
        return DiagramParamPoligon.angleMaxSensitivity;
    case fnPoligonx2:
        break;
    }
    return 0;
}

void TfrmOZDiagram::pnlDiagramPaint()
{
    QPainter painter(pnlDiagram->Handle());
    const int w = pnlDiagram->Width();
    const int h = pnlDiagram->Height();
    PaintCoordinations(painter, w, h);
    if (Drowing && FunctionName != fnPoligonx2) PaintLine(painter, CurrentCurves(), DrawSenterArrow);
}

void TfrmOZDiagram::PaintCoordinations(QPainter& Painter, int W, int H)
{
    const int cx = W / 2;
    const int cy = H / 2;
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setPen(QPen(QColor(30, 30, 30), 1));
    Painter.setBrush(QColor(226, 226, 226));
    Painter.drawEllipse(2, 2, W - 2 - 1, H - 2 - 1);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawLine(cx, 1, cx, H - 1);
    Painter.drawLine(1, cy, 2 * cx - 1, cy);
    Painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    // Dotted rings from the outside in: with W = 300, n = 12 spans 27 to 274 and n = 3 spans 102
    // to 199. They follow the panel size alone, not the impedance scale, so no value can be read
    // off them.
    for (int n : {12, 6, 4, 3}) {
        const QPoint a(W / n + 2, H / n + 2);
        const QPoint b((W - 2) - (W - 2) / n, (H - 2) - (H - 2) / n);
        Painter.drawEllipse(QRect(a, b));
    }
    Painter.setPen(Qt::black);
    const QFontMetrics fm = Painter.fontMetrics();
    const auto label = [&](const QString& Text, int x, int y) {
        // drawText expects the baseline; adding the ascent makes y the top edge of the text.
        Painter.drawText(x, y + fm.ascent(), Text);
        PaintedTexts::Record(Painter.device(), Text);
    };
    label(QStringLiteral("0°"), W - fm.horizontalAdvance(QStringLiteral("0°")) - 5, cy);
    label(QStringLiteral("+90°"), cx - fm.horizontalAdvance(QStringLiteral("+90°")) - 5, 5);
    label(QStringLiteral("180°"), 5, cy);
    label(QStringLiteral("-90°"), cx - fm.horizontalAdvance(QStringLiteral("-90°")) - 5, 2 * cy - 20);
}

void TfrmOZDiagram::PaintLine(QPainter& Painter, const TOZCurves& Curves, bool Arrow)
{
    const int W = pnlDiagram->Width();
    const int H = pnlDiagram->Height();
    // One maximum for both curves keeps their proportion. With P = 10 and Q = 10.5 on a width of
    // 300, Q lies 135 pixels from the centre and P about 129.
    double m = 0;
    for (int e = 0; e < 360; ++e) {
        if (std::isfinite(Curves.P[e])) m = std::max(m, Curves.P[e]);
        if (std::isfinite(Curves.Q[e])) m = std::max(m, Curves.Q[e]);
    }
    // Without a positive radius there is no scale, and the arrow is left out too.
    if (m <= 0) return;
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setBrush(Qt::NoBrush);
    if (Arrow) {
        Painter.setPen(QPen(Qt::blue, 1));
        Painter.drawLine(QPoint(W / 2, H / 2), SensitivityArrowEnd(W, H, CurrentAngleMaxSensitivity()));
    }
    const auto curve = [&](const TOZCurve& c, const QColor& Color) {
        QPainterPath path;
        bool started = false;
        // Degrees cut to zero fall on the centre, so the edges of a sector show up as lines to the
        // origin. Non-finite values are skipped and their neighbours joined.
        for (int e = 0; e < 360; ++e) {
            if (!std::isfinite(c[e])) continue;
            const QPoint p = CurvePoint(W, H, e, c[e], m);
            if (!started)
                path.moveTo(p);
            else
                path.lineTo(p);
            started = true;
        }
        // Closes the outline from 359 degrees back to 0.
        if (std::isfinite(c[0])) path.lineTo(CurvePoint(W, H, 0, c[0], m));
        Painter.setPen(QPen(Color, 1));
        Painter.drawPath(path);
    };
    curve(Curves.P, Qt::red);
    // Drawn last, so green covers red where the two coincide.
    curve(Curves.Q, QColor(0, 128, 0));
}

} // namespace KV610Pattern
