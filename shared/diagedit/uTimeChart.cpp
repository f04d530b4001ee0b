/*
 * Draws a chart frame with two axes and marks spans on it with filled bars, vertical lines and
 * labelled arrows. Positions come in as percentages of fRect, which X and Dy turn into pixels.
 * PrepareRectArea sets the rectangle, sizes and colours and paints the axes, so it comes before
 * ShowRectWithArrow and before ShiftRectArea, which reuses those settings for a moved frame. Pen,
 * brush and font settings carry over between drawing calls through the shared canvas.
 */
#include "uTimeChart.h"

#include "Canvas.h"
#include "StdCtrls.h"

#include <cmath>

namespace DiagEdit {

namespace uTimeChart_impl {
// Nearest integer, halves to even.
int RoundEven(double v)
{
    return int(std::nearbyint(v));
}
} // namespace uTimeChart_impl

TTimeChart::TTimeChart(QPaintDevice* DC) : fCanvas(std::make_unique<TCanvas>(DC))
{
}

TTimeChart::~TTimeChart() = default;

int TTimeChart::X(int percent) const
{
    // With left 40 and width 250, 25 percent is 62.5 pixels, rounded to the even 62, so the result
    // is 102.
    return fRect.left() + uTimeChart_impl::RoundEven(percent * (fRect.width() / 100.0));
}

int TTimeChart::Dy(int percent) const
{
    return uTimeChart_impl::RoundEven(percent * (fRect.height() / 100.0));
}

void TTimeChart::Line(int x1, int y1, int x2, int y2)
{
    fCanvas->MoveTo(x1, y1);
    fCanvas->LineTo(x2, y2);
}

void TTimeChart::SetCaptionLabel(TLabel* Label)
{
    fCaptionLabel = Label;
    if (!Label) return;
    Label->SetVisible(true);
    Label->SetAutoSize(false);
    Label->SetLayout(Vcl::tlCenter);
    Label->SetAlignment(Vcl::taLeftJustify);
    Label->SetWordWrap(true);
}

void TTimeChart::Paint()
{
    const int d = fDeltaWidth;
    const int h = d / 2;
    const int left = fRect.left(), top = fRect.top();
    // The edges are added up because QRect's own right() and bottom() are one less than these
    // sums.
    const int right = fRect.left() + fRect.width(), bottom = fRect.top() + fRect.height();
    const QPoint a(left + d, top), o(left + d, bottom - d), e(right, bottom - d);
    fCanvas->Pen()->SetWidth(2);
    fCanvas->Pen()->SetColor(clBlack);
    fCanvas->Pen()->SetStyle(psSolid);
    if (fArrowY) {
        Line(a.x() - h, a.y() + d, a.x(), a.y());
        fCanvas->LineTo(a.x() + h, a.y() + d);
    }
    Line(a.x(), a.y(), o.x(), o.y());
    fCanvas->LineTo(e.x(), e.y());
    Line(e.x() - d, e.y() - h, e.x(), e.y());
    fCanvas->LineTo(e.x() - d, e.y() + h);
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Font()->SetHeight(fTextHeight);
    fCanvas->Brush()->SetColor(fParentColor);
    if (!fHorizCaption.isEmpty()) fCanvas->TextOut(right - fCanvas->TextWidth(fHorizCaption), bottom, fHorizCaption);
    if (fCaptionLabel) {
        fCaptionLabel->Font()->SetHeight(fTextHeight);
        // fTextXOfset keeps the Left given to PrepareRectArea: after a shift from 40 to 140 the
        // label fills x 100 to 140.
        fCaptionLabel->SetBounds(left - fTextXOfset, top, fTextXOfset, fRect.height());
    }
}

void TTimeChart::PaintLines(const QList<std::uint8_t>& Positions, int Width, TPenStyle Style)
{
    // The pen colour is not set here: the lines take what the last drawing left, which is black
    // after FillBetweenLines.
    fCanvas->Pen()->SetStyle(Style);
    fCanvas->Pen()->SetWidth(Width);
    const int bottom = fRect.top() + fRect.height();
    for (std::uint8_t p : Positions) {
        const int x = X(p);
        Line(x, fRect.top(), x, bottom);
    }
}

void TTimeChart::FillBetweenLines(int X1, int X2, int Y, TColor Color)
{
    const int y = Dy(Y);
    const int x1 = X(X1) - fRect.left();
    const int x2 = X(X2) - fRect.left();
    const int bottom = fRect.top() + fRect.height();
    // The bar stands on the horizontal axis, fDeltaWidth above the bottom. With top 0, height 200,
    // fDeltaWidth 10 and Y 50 it covers rows 90 to 188, ending short of the axis at 190.
    const QRect r(fRect.left() + x1, bottom - fDeltaWidth - y, x2 - x1, y - 1);
    const TColor saved = fCanvas->Brush()->Color();
    fCanvas->Brush()->SetColor(Color);
    fCanvas->FillRect(r);
    fCanvas->Brush()->SetColor(saved);
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Pen()->SetColor(clBlack);
    fCanvas->Pen()->SetStyle(psSolid);
    Line(r.left(), r.top(), r.left() + r.width(), r.top());
}

void TTimeChart::TextBetweenLines(int X1, int X2, int Y, const QString& Text, TColor Color)
{
    // This height counts from the rectangle's bottom, not from the axis as in FillBetweenLines, so
    // the same percentage lies fDeltaWidth lower.
    const int y = fRect.top() + fRect.height() - Dy(Y);
    const int xa = X(X1);
    const int xb = X(X2);
    const TColor penColor = fCanvas->Pen()->Color();
    const TColor fontColor = fCanvas->Font()->Color();
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Pen()->SetColor(Color);
    fCanvas->Pen()->SetStyle(psSolid);
    PaintArrow(xa, y, fDeltaWidth, true);
    Line(xa, y, xb, y);
    PaintArrow(xb, y, fDeltaWidth, false);
    fCanvas->Font()->SetColor(Color);
    const int th = fCanvas->TextHeight(Text);
    // Text wider than the span sticks out evenly on both sides; going up 1.5 text heights leaves
    // half a height free above the line.
    fCanvas->TextOut(xa + (xb - xa - fCanvas->TextWidth(Text)) / 2, y - uTimeChart_impl::RoundEven(1.5 * th), Text);
    fCanvas->Pen()->SetColor(penColor);
    fCanvas->Font()->SetColor(fontColor);
}

void TTimeChart::PaintArrow(int X, int Y, int Size, bool PointLeft)
{
    // Size 10 gives legs that run 10 pixels across and end 4 above and 4 below Y.
    const int a = uTimeChart_impl::RoundEven(0.4 * Size);
    const int end = PointLeft ? X + Size : X - Size;
    Line(X, Y - 1, end, Y - a);
    Line(X, Y - 1, end, Y + a);
}

void TTimeChart::PrepareRectArea(int TextHeight, int DeltaWidth, int Left, int Top, int Width, int Height,
                                 TLabel* Label, const QString& HorizCaption, TColor ParentColor, bool ArrowY)
{
    fTextHeight = std::uint8_t(TextHeight);
    fDeltaWidth = DeltaWidth;
    fParentColor = ParentColor;
    fArrowY = ArrowY;
    fRect = QRect(Left, Top, Width, Height);
    SetCaptionLabel(Label);
    fHorizCaption = HorizCaption;
    fTextXOfset = Left;
    Paint();
}

void TTimeChart::ShiftRectArea(int DX, int DY, int Width, int Height, TLabel* Label, const QString& Text,
                               bool ArrowY)
{
    fRect.translate(DX, DY);
    // A width or height of 0 or less keeps the previous one. Setting it moves only the far edge,
    // so the translated corner stays.
    if (Width > 0) fRect.setWidth(Width);
    if (Height > 0) fRect.setHeight(Height);
    fArrowY = ArrowY;
    SetCaptionLabel(Label);
    if (!Text.isEmpty()) fHorizCaption = Text;
    Paint();
}

void TTimeChart::ShowRectWithArrow(int X1, int X2, int FillHeight, int TextY, TColor FillColor, TColor TextColor,
                                   const QString& Text, bool ShowLines, int LineWidth, TPenStyle LineStyle)
{
    // The fill goes first, since it would otherwise cover the lines and the text. A TextColor of
    // clNone drops the arrow together with the text.
    FillBetweenLines(X1, X2, FillHeight, FillColor);
    if (ShowLines) PaintLines({std::uint8_t(X1), std::uint8_t(X2)}, LineWidth, LineStyle);
    if (TextColor != clNone) TextBetweenLines(X1, X2, TextY, Text, TextColor);
}

} // namespace DiagEdit
