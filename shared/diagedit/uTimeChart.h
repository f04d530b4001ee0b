#pragma once

#include "ExtCtrlsExt.h"
#include "Graphics.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QPaintDevice;
class TCanvas;
class TLabel;

namespace DiagEdit {

// Paints time charts of protection functions on a device: axes, filled spans, vertical marker lines and
// dimension lines with a label, and places the chart's caption label left of it. Horizontal positions
// are percentages of the chart width, heights percentages of its height above the bottom.
class TTimeChart
{
public:
    explicit TTimeChart(QPaintDevice* DC);
    virtual ~TTimeChart();
    TTimeChart(const TTimeChart&) = delete;
    TTimeChart& operator=(const TTimeChart&) = delete;

    TCanvas* Canvas() const { return fCanvas.get(); }
    QRect Area() const { return fRect; }
    void SetCaptionLabel(TLabel* Label);
    void SetDeltaWidth(int Value) { fDeltaWidth = Value; }
    void SetTextHeight(std::uint8_t Value) { fTextHeight = Value; }

    virtual void Paint();
    // The drawing steps of a diagram; virtual so that a diagram's steps can be recorded.
    virtual void PaintLines(const QList<std::uint8_t>& Positions, int Width, TPenStyle Style);
    void FillBetweenLines(int X1, int X2, int Y, TColor Color);
    void TextBetweenLines(int X1, int X2, int Y, const QString& Text, TColor Color);
    void PaintArrow(int X, int Y, int Size, bool PointLeft);
    virtual void PrepareRectArea(int TextHeight, int DeltaWidth, int Left, int Top, int Width, int Height, TLabel* Label,
                         const QString& HorizCaption, TColor ParentColor, bool ArrowY);
    virtual void ShiftRectArea(int DX, int DY, int Width, int Height, TLabel* Label, const QString& Text, bool ArrowY);
    virtual void ShowRectWithArrow(int X1, int X2, int FillHeight, int TextY, TColor FillColor, TColor TextColor,
                           const QString& Text, bool ShowLines, int LineWidth, TPenStyle LineStyle);

private:
    int X(int percent) const;
    int Dy(int percent) const;
    void Line(int x1, int y1, int x2, int y2);

    std::unique_ptr<TCanvas> fCanvas;
    std::uint8_t fTextHeight = 0;
    int fDeltaWidth = 0;
    QPointer<TLabel> fCaptionLabel;
    QRect fRect; // right and bottom exclusive: width and height are the area's
    QString fHorizCaption;
    TColor fParentColor = 0;
    bool fArrowY = false;
    int fTextXOfset = 0;
};

// Kept for the pages that name it; it has no content.
class TTimeDiagram
{
};

} // namespace DiagEdit
