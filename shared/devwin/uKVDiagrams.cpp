/*
 * Draws the parts of logic diagrams (boxes with input and output leads, texts, lamps) and a time
 * axis with its marks, on a TCanvas made for the given paint device. Setters only keep geometry;
 * drawing is left to Paint and the calls that add marks. TElIORect spreads its lead ends evenly
 * again whenever the rectangle, lead length or text height changes, so single positions have to be
 * set after those. Painting goes from base to derived: TElRect sets font, brush and pen and draws
 * the box, and the later steps draw over it with those settings. TTimeLine places its marks in
 * percent of its rectangle.
 */
#include "uKVDiagrams.h"

#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "Spin.h"

#include <QLabel>
#include <cmath>

namespace uKVDiagrams_impl {

// Two strokes meeting at Tip, Length long, opening towards Dir (-1: left of the tip, +1: right).
void ArrowHeadX(TCanvas* C, QPoint Tip, int Length, int Dir)
{
    // The half opening is 0.4 of the length: tip (100, 50), Length 10 and Dir -1 give strokes from
    // (90, 46) to the tip and on to (90, 55).
    const int d = int(std::lround(0.4 * Length));
    C->MoveTo(Tip.x() + Dir * Length, Tip.y() - d);
    C->LineTo(Tip.x(), Tip.y());
    C->LineTo(Tip.x() + Dir * Length, Tip.y() + d + 1);
}

void Circle(TCanvas* C, QPoint Centre, int R)
{
    // The box reaches one further right and down, so it spans 2 * R + 1 and has Centre in its
    // middle: R 3 around 10 gives 7 to 14.
    C->Ellipse(Centre.x() - R, Centre.y() - R, Centre.x() + R + 1, Centre.y() + R + 1);
}

} // namespace uKVDiagrams_impl

// --- TElRect ---

TElRect::TElRect(QPaintDevice* DC) : fCanvas(new TCanvas(DC)) {}

TElRect::~TElRect()
{
    delete fCanvas;
}

// From 0 upwards the ratio ties the width to the height, at once and in later SetRect calls:
// height 40 and ratio 1.5 give width 60. A negative ratio leaves the width free.
void TElRect::SetRatio(double Value)
{
    fRatio = Value;
    if (fRatio >= 0) {
        QRect r = fRect;
        r.setWidth(int(std::lround(r.height() * fRatio)));
        SetRect(r);
    }
}

void TElRect::SetRect(const QRect& Value)
{
    fRect = Value;
    // The width passed in is replaced while a ratio is set; the top left corner and the height
    // stay.
    if (fRatio >= 0) fRect.setWidth(int(std::lround(fRect.height() * fRatio)));
}

void TElRect::SetTextHeight(std::uint8_t Value)
{
    fTextHeight = Value;
}

// Sets font height, brush and pen anew each time, so the box does not depend on what was drawn
// before. Derived Paint methods go on with the silver brush and the thin black pen left here.
void TElRect::Paint()
{
    fCanvas->Font()->SetHeight(fTextHeight);
    fCanvas->Brush()->SetStyle(VclExt::bsSolid);
    fCanvas->Brush()->SetColor(clSilver);
    fCanvas->Pen()->SetColor(clBlack);
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Pen()->SetStyle(VclExt::psSolid);
    fCanvas->Rectangle(fRect);
}

// --- TElIORect ---

TElIORect::TElIORect(QPaintDevice* DC) : TElRect(DC) {}

// Each input gets the middle of an equal band: two inputs on height 80 give step 20 and sit 20 and
// 60 below the top. P is the outer end of the lead, fDeltaWidth left of the box. Only P is
// written, so the types survive.
void TElIORect::PlaceInputs()
{
    const int n = int(fInputs.size());
    // Without inputs the step below would divide by zero.
    if (n == 0) return;
    const int step = fRect.height() / (2 * n);
    for (int i = 0; i < n; ++i)
        fInputs[i].P = QPoint(Left() - fDeltaWidth, Top() + (2 * i + 1) * step);
}

// Outputs are spaced differently from inputs, with equal gaps above, between and below: two on
// height 80 give step 26 and sit at 26 and 52. A single output lands at half height, level with a
// single input.
void TElIORect::PlaceOutputs()
{
    const int m = int(fOutPuts.size());
    if (m == 0) return;
    const int step = fRect.height() / (m + 1);
    for (int i = 0; i < m; ++i)
        fOutPuts[i].P = QPoint(Right() + fDeltaWidth, Top() + (i + 1) * step);
}

void TElIORect::SetInCount(int Value)
{
    // The list is built anew, so types and positions set earlier are lost; set the count first. A
    // negative count gives an empty list.
    fInputs = QList<TIO>(std::max(0, Value));
    PlaceInputs();
}

void TElIORect::SetOutCount(int Value)
{
    fOutPuts = QList<TIO>(std::max(0, Value));
    PlaceOutputs();
}

void TElIORect::SetDeltaWidth(int Value)
{
    fDeltaWidth = Value;
    PlaceInputs();
    PlaceOutputs();
}

void TElIORect::SetRect(const QRect& Value)
{
    TElRect::SetRect(Value);
    PlaceInputs();
    PlaceOutputs();
}

// Spreads the points evenly again, so places given through SetInPosEx or SetOutPosEx must be set
// after the text height.
void TElIORect::SetTextHeight(std::uint8_t Value)
{
    TElRect::SetTextHeight(Value);
    PlaceInputs();
    PlaceOutputs();
}

// Spreads inputs i1 to i2, both included, over y1 to y2, which are canvas coordinates and not
// offsets from the top. Inputs 1 and 2 over 100 to 140 give step 10 and land at 110 and 130. A bad
// index or reversed pair changes nothing.
void TElIORect::SetInPosEx(int i1, int i2, int y1, int y2)
{
    if (i1 < 0 || i2 < 0 || i1 >= fInputs.size() || i2 >= fInputs.size() || i2 < i1) return;
    const int step = (y2 - y1) / (2 * (i2 - i1 + 1));
    for (int i = i1; i <= i2; ++i)
        fInputs[i].P = QPoint(Left() - fDeltaWidth, y1 + (2 * (i - i1) + 1) * step);
}

void TElIORect::SetOutPosEx(int i1, int i2, int y1, int y2)
{
    if (i1 < 0 || i2 < 0 || i1 >= fOutPuts.size() || i2 >= fOutPuts.size() || i2 < i1) return;
    const int step = (y2 - y1) / (2 * (i2 - i1 + 1));
    for (int i = i1; i <= i2; ++i)
        fOutPuts[i].P = QPoint(Right() + fDeltaWidth, y1 + (2 * (i - i1) + 1) * step);
}

void TElIORect::AllInputsType(TIOType IOType)
{
    for (TIO& io : fInputs)
        io.IOType = IOType;
}

void TElIORect::AllOutputsType(TIOType IOType)
{
    for (TIO& io : fOutPuts)
        io.IOType = IOType;
}

void TElIORect::SetInputType(int Index, TIOType IOType)
{
    if (Index >= 0 && Index < fInputs.size()) fInputs[Index].IOType = IOType;
}

void TElIORect::SetOutputType(int Index, TIOType IOType)
{
    if (Index >= 0 && Index < fOutPuts.size()) fOutPuts[Index].IOType = IOType;
}

// Moves the box so that the chosen lead end comes to Value, which lets one element be hung on a
// point of another. With lead length 10 and width 60, an output asked to x 200 puts the left edge
// at 130. The offset comes from the point's present place, and SetRect then lays out the points
// again.
void TElIORect::LocateByIO(int IOnumber, const QPoint& Value, bool IsInput)
{
    const QList<TIO>& list = IsInput ? fInputs : fOutPuts;
    if (IOnumber < 0 || IOnumber >= list.size()) return;
    const QPoint p = list[IOnumber].P;
    QRect r = fRect;
    if (IsInput)
        r.moveTopLeft(QPoint(Value.x() + (Left() - p.x()), Value.y() - (p.y() - Top())));
    else
        r.moveTopLeft(QPoint(Value.x() - (p.x() - Right()) - fRect.width(), Value.y() - (p.y() - Top())));
    SetRect(r);
}

// Marks a junction with a filled circle whose radius follows the text height (16 gives 3). The
// brush colour is put back, but the pen stays black.
void TElIORect::Dot(const QPoint& P)
{
    const TColor brush = fCanvas->Brush()->Color();
    fCanvas->Pen()->SetColor(clBlack);
    fCanvas->Brush()->SetColor(clBlack);
    uKVDiagrams_impl::Circle(fCanvas, P, fTextHeight / 5);
    fCanvas->Brush()->SetColor(brush);
}

void TElIORect::PaintIO(const TIO& IO, bool IsInput)
{
    const int edge = IsInput ? Left() : Right() - 1;
    const int y = IO.P.y();
    fCanvas->MoveTo(IO.P.x(), y);
    fCanvas->LineTo(edge, y);
    // The circle is drawn after the lead and centred on the box edge, so it covers the lead's end.
    // The arrow has its tip on the edge and opens outwards along the lead; other types leave the
    // plain line.
    if (IO.IOType == itInversion) {
        const TColor brush = fCanvas->Brush()->Color();
        fCanvas->Brush()->SetColor(clWhite);
        uKVDiagrams_impl::Circle(fCanvas, QPoint(edge, y), fTextHeight / 3);
        fCanvas->Brush()->SetColor(brush);
    } else if (IO.IOType == itArrow) {
        uKVDiagrams_impl::ArrowHeadX(fCanvas, QPoint(edge, y), fTextHeight / 2, IsInput ? -1 : 1);
    }
}

void TElIORect::Paint()
{
    // The box comes first, because the signs on its edge would otherwise be covered by the silver
    // fill.
    TElRect::Paint();
    for (const TIO& io : fInputs)
        PaintIO(io, true);
    for (const TIO& io : fOutPuts)
        PaintIO(io, false);
}

// --- elements ---

void TElText::Paint()
{
    TElIORect::Paint();
    if (fStrAr.isEmpty()) return;
    // Each line is centred in its own band: three lines on height 60 get 20 each, and a text 14
    // high starts 3 below the band's top. The empty list has returned already, so the division is
    // sound.
    const int band = fRect.height() / int(fStrAr.size());
    for (int i = 0; i < fStrAr.size(); ++i) {
        const int x = Left() + fRect.width() / 2 - fCanvas->TextWidth(fStrAr[i]) / 2;
        fCanvas->TextOut(x, Top() + i * band + (band - fCanvas->TextHeight(fStrAr[i])) / 2, fStrAr[i]);
    }
}

void TElLogical::Paint()
{
    TElIORect::Paint();
    fCanvas->TextOut(Left() + fRect.width() / 4, Top() + fTextHeight / 4,
                     ElType == etAnd ? QStringLiteral("&") : QStringLiteral("1"));
}

TElTriger::TElTriger(QPaintDevice* DC) : TElIORect(DC)
{
    SetInCount(2);
    SetOutCount(1);
}

void TElTriger::SetRect(const QRect& Value)
{
    TElIORect::SetRect(Value);
    // Setting the counts rebuilds both lists, so input and output types must be set after every
    // change of the rectangle.
    SetInCount(2);
    SetOutCount(1);
}

void TElTriger::Paint()
{
    TElIORect::Paint();
    const int w = fRect.width(), h = fRect.height();
    const int mid = Left() + w / 2;
    fCanvas->MoveTo(mid, Top());
    fCanvas->LineTo(mid, Bottom());
    // Splits the left half into two cells. The evenly spread inputs at a quarter and three
    // quarters of the height meet the middles of these cells, where their captions stand.
    fCanvas->MoveTo(Left(), Top() + h / 2);
    fCanvas->LineTo(mid, Top() + h / 2);
    auto centred = [&](const QString& s, int x0, int y0, int cw, int ch) {
        fCanvas->TextOut(x0 + (cw - fCanvas->TextWidth(s)) / 2, y0 + (ch - fCanvas->TextHeight(s)) / 2, s);
    };
    centred(In1_Caption, Left(), Top(), w / 2, h / 2);
    centred(In2_Caption, Left(), Top() + h / 2, w / 2, h / 2);
    const QString t = QStringLiteral("T");
    fCanvas->TextOut(mid + (w / 2 - fCanvas->TextWidth(t)) / 2, Top() + fTextHeight / 3, t);
}

TElDelay::TElDelay(QPaintDevice* DC) : TElIORect(DC)
{
    SetInCount(1);
    SetOutCount(1);
}

void TElDelay::Paint()
{
    TElIORect::Paint();
    const int pen = fCanvas->Pen()->Width();
    if (Edit) {
        // The font is set before the height is read, so the centring uses the height the editor
        // has with that font.
        Edit->Font()->SetHeight(fTextHeight);
        const int h = Edit->Height();
        Edit->SetBounds(Left() + 2 * pen, Top() + (fRect.height() - h) / 2, fRect.width() - 4 * pen, h);
    }
    const TColor brush = fCanvas->Brush()->Color();
    // The caption stands above the silver box (19 up for text height 16), so it is written with
    // the parent's colour in the brush, which is then put back.
    fCanvas->Brush()->SetColor(ParentColor);
    fCanvas->TextOut(Left() + (fRect.width() - fCanvas->TextWidth(Caption)) / 2,
                     Top() - int(std::lround(1.2 * fTextHeight)), Caption);
    fCanvas->Brush()->SetColor(brush);
}

TELLamp::TELLamp(QPaintDevice* DC) : fCanvas(new TCanvas(DC)) {}

TELLamp::~TELLamp()
{
    delete fCanvas;
}

void TELLamp::Paint(const QPoint& P)
{
    // The circle is filled in one go rather than flooded up to the pen's colour.
    const TColor brush = fCanvas->Brush()->Color();
    fCanvas->Brush()->SetStyle(VclExt::bsSolid);
    fCanvas->Brush()->SetColor(Color);
    uKVDiagrams_impl::Circle(fCanvas, P, Radius);
    fCanvas->Brush()->SetColor(brush);
    if (!Cross) return;
    // Radius / sqrt(2) is the x and y distance of a diagonal's end on the circle: radius 10 gives
    // 7. The pen is not set here, so circle and cross use the one the canvas has.
    const int d = int(std::lround(Radius / std::sqrt(2.0)));
    fCanvas->MoveTo(P.x() - d, P.y() - d);
    fCanvas->LineTo(P.x() + d + 1, P.y() + d + 1);
    fCanvas->MoveTo(P.x() + d, P.y() - d);
    fCanvas->LineTo(P.x() - d - 1, P.y() + d + 1);
}

// --- TTimeLine ---

TTimeLine::TTimeLine(QPaintDevice* DC) : fCanvas(new TCanvas(DC)) {}

TTimeLine::~TTimeLine()
{
    delete fCanvas;
}

// The label is only referred to, and the destructor does not delete it. Passing nullptr leaves the
// axis without a caption on the Y side.
void TTimeLine::SetCaptionY(QLabel* Value)
{
    fCaptionY = Value;
    if (!fCaptionY) return;
    fCaptionY->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fCaptionY->setWordWrap(true);
}

void TTimeLine::Paint()
{
    const int dw = fDeltaWidth;
    // The axes cross fDeltaWidth in from the left and bottom: with left 0, bottom 100 and 10 the
    // origin is (10, 90).
    const QPoint o(Left() + dw, Bottom() - dw), yEnd(Left() + dw, Top()), xEnd(Right(), Bottom() - dw);
    fCanvas->Pen()->SetColor(clBlack);
    fCanvas->Pen()->SetStyle(VclExt::psSolid);
    fCanvas->Pen()->SetWidth(2);
    if (ArrowY) {
        fCanvas->MoveTo(yEnd.x() - dw / 2, Top() + dw);
        fCanvas->LineTo(yEnd.x(), yEnd.y());
        fCanvas->LineTo(yEnd.x() + dw / 2, Top() + dw);
    }
    fCanvas->MoveTo(yEnd.x(), yEnd.y());
    fCanvas->LineTo(o.x(), o.y());
    fCanvas->LineTo(xEnd.x(), xEnd.y());
    fCanvas->MoveTo(Right() - dw, xEnd.y() - dw / 2);
    fCanvas->LineTo(xEnd.x(), xEnd.y());
    fCanvas->LineTo(Right() - dw, xEnd.y() + dw / 2);
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Font()->SetHeight(fTextHeight);
    fCanvas->Brush()->SetColor(ParentColor);
    fCanvas->TextOut(Right() - fCanvas->TextWidth(CaptionX), Bottom(), CaptionX);
    if (fCaptionY) {
        QFont f = fCaptionY->font();
        // Qt accepts only pixel sizes above 0, hence the lower limit of 1.
        f.setPixelSize(std::max(1, int(fTextHeight)));
        fCaptionY->setFont(f);
        // The label takes the strip left of the rectangle. Qt reads this geometry in the label's
        // parent, so that parent must share the drawing's coordinates.
        fCaptionY->setGeometry(Left() - TextXOfset, Top(), TextXOfset, Rect.height());
    }
}

void TTimeLine::PaintLines(const QList<std::uint8_t>& LineAr)
{
    const double xp = Rect.width() / 100.0;
    fCanvas->Pen()->SetStyle(VclExt::psDash);
    fCanvas->Pen()->SetWidth(1);
    for (std::uint8_t p : LineAr) {
        // Percent counts from the rectangle's left side, not from the Y axis: 25 on width 400 is
        // 100 from Left. The dashed pen stays set afterwards.
        const int x = Left() + int(std::lround(p * xp));
        fCanvas->MoveTo(x, Top());
        fCanvas->LineTo(x, Bottom());
    }
}

void TTimeLine::FillBetwinLine(int Line1, int Line2, int H, TColor C)
{
    const double xp = Rect.width() / 100.0, yp = Rect.height() / 100.0;
    const int left = Left() + int(std::lround(Line1 * xp));
    const int h = int(std::lround(H * yp));
    const int top = Bottom() - fDeltaWidth - h;
    // Both ends are rounded separately and then subtracted, so the bar meets the lines of
    // PaintLines: 10 to 20 on width 333 runs from 33 to 67 and is 34 wide.
    const int width = int(std::lround(Line2 * xp)) - int(std::lround(Line1 * xp));
    const TColor brush = fCanvas->Brush()->Color();
    fCanvas->Brush()->SetColor(C);
    // The bar stands on the X axis, and one row less in height keeps its lower end off the axis
    // line.
    fCanvas->FillRect(QRect(left, top, width, h - 1));
    fCanvas->Brush()->SetColor(brush);
}

void TTimeLine::TextBetwinLine(int Line1, int Line2, int H, const QString& Str, TColor C)
{
    const double xp = Rect.width() / 100.0, yp = Rect.height() / 100.0;
    // The height counts from Bottom here, while FillBetwinLine counts from the axis, so for the
    // same H this arrow lies fDeltaWidth below the bar's top.
    const int y = Bottom() - int(std::lround(H * yp));
    const QPoint p1(Left() + int(std::lround(Line1 * xp)), y), p2(Left() + int(std::lround(Line2 * xp)), y);
    const TColor pen = fCanvas->Pen()->Color(), font = fCanvas->Font()->Color();
    fCanvas->Pen()->SetStyle(VclExt::psSolid);
    fCanvas->Pen()->SetWidth(1);
    fCanvas->Pen()->SetColor(C);
    uKVDiagrams_impl::ArrowHeadX(fCanvas, p1, fDeltaWidth, 1);
    fCanvas->MoveTo(p1.x(), p1.y());
    fCanvas->LineTo(p2.x(), p2.y());
    uKVDiagrams_impl::ArrowHeadX(fCanvas, p2, fDeltaWidth, -1);
    fCanvas->Font()->SetColor(C);
    const int tw = fCanvas->TextWidth(Str);
    // The text is centred between the lines and starts 1.5 text heights above the arrow, which
    // leaves half a height free between them.
    fCanvas->TextOut((p1.x() + p2.x()) / 2 - tw / 2, y - int(std::lround(1.5 * fCanvas->TextHeight(Str))), Str);
    fCanvas->Pen()->SetColor(pen);
    fCanvas->Font()->SetColor(font);
}
