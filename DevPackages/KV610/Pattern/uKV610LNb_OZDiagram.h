#pragma once

// The zone characteristic of an OZ stage drawn on the complex plane: the pickup boundary in red, the return
// boundary in green and the line of maximum sensitivity in blue, from the fields the settings page writes.

#include "Forms.h"
#include "uKV610LNb_OZCurves.h"

class TQBPanel;
class QPainter;

namespace KV610Pattern {

class TfrmOZDiagram : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOZDiagram(QObject* AOwner = nullptr);

    TQBPanel* pnlDiagram;

    TFunctionName FunctionName = fnCircute;
    TDiagramParamCircute DiagramParamCircute;
    TDiagramParamEliptical DiagramParamEliptical;
    TDiagramParamPoligon DiagramParamPoligon;
    bool Drowing = false;
    bool DrawSenterArrow = false;
    bool DirectEnable = false;

    // The curves of the shape the fields describe, as the next paint draws them; empty without a shape.
    TOZCurves CurrentCurves() const;
    // The angle the blue line points at: the maximum sensitivity of the shape being drawn.
    double CurrentAngleMaxSensitivity() const;
    // Keeps the drawing square and centred in the frame.
    void FrameResize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void pnlDiagramPaint();
    void PaintCoordinations(QPainter& Painter, int Width, int Height);
    void PaintLine(QPainter& Painter, const TOZCurves& Curves, bool Arrow);
};

} // namespace KV610Pattern
