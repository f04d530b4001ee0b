/*
 * Computes block schemes and time diagrams as plain layout data and paints from that data. A
 * builder makes elements on a scratch image, places them and records copies; the frames use the
 * resulting layout twice, to position the child controls by name and to draw on the panel. Since
 * both uses compute the layout anew, size, captions, logic and inversion must be the only things
 * it depends on, and a change of these has to be followed by Relayout.
 */
#include "uKV610LNb_KLScheme.h"

#include "Canvas.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "QBPanel.h"
#include "StdCtrls.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <cfenv>
#include <cmath>

namespace KV610Pattern {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 49.5 gives 50.
int RoundEven(double Value)
{
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int r = int(std::nearbyint(Value));
    // The caller's rounding mode is restored, as it applies to the whole thread.
    std::fesetround(old);
    return r;
}

// Searches from the end, so of several elements with one name the last recorded is found. The
// result points into the layout's list and should not be kept while more elements are recorded; it
// is null for an unknown name.
const TSchemeElement* TSchemeLayout::Element(const QString& Name) const
{
    for (auto it = Elements.rbegin(); it != Elements.rend(); ++it)
        if (it->Name == Name) return &*it;
    return nullptr;
}

// The one-pixel image only serves as the paint device the elements' constructors ask for; the
// builder never paints on it.
TSchemeBuilder::TSchemeBuilder(TSchemeLayout& Layout, int TextHeight, int DeltaWidth)
    : fLayout(Layout), fTextHeight(TextHeight), fDeltaWidth(DeltaWidth), fScratch(1, 1, QImage::Format_RGB32)
{}

TSchemeBuilder::~TSchemeBuilder() = default;

// The builder owns the element, and the pointer returned stays valid until the builder is
// destroyed, however many more are made.
TElIORect* TSchemeBuilder::Make(TSchemeKind Kind, int Left, int Top, int Height, double Ratio, int InCount,
                                int OutCount)
{
    std::unique_ptr<TElIORect> el;
    switch (Kind) {
    case TSchemeKind::Logical:
        el = std::make_unique<TElLogical>(&fScratch);
        break;
    case TSchemeKind::Delay:
        el = std::make_unique<TElDelay>(&fScratch);
        break;
    case TSchemeKind::Triger:
        el = std::make_unique<TElTriger>(&fScratch);
        break;
    case TSchemeKind::Text:
        el = std::make_unique<TElText>(&fScratch);
        break;
    }
    // The height is stored in a byte; without the clamp 300 would wrap to 44.
    el->SetTextHeight(std::uint8_t(std::clamp(fTextHeight, 0, 255)));
    el->SetDeltaWidth(fDeltaWidth);
    el->SetRect(Box(Left, Top, Height, Ratio));
    el->SetInCount(InCount);
    el->SetOutCount(OutCount);
    fElements.push_back(std::move(el));
    return fElements.back().get();
}

// Takes a snapshot: rectangle, connection points and gate type are copied, so the element must be
// placed and its input types set before the call. The reference returned may become invalid with
// the next Record.
const TSchemeElement& TSchemeBuilder::Record(const QString& Name, TElIORect* El, const QString& Caption,
                                             const QStringList& Lines)
{
    TSchemeElement e;
    e.Name = Name;
    if (dynamic_cast<TElLogical*>(El))
        e.Kind = TSchemeKind::Logical;
    else if (dynamic_cast<TElDelay*>(El))
        e.Kind = TSchemeKind::Delay;
    else if (dynamic_cast<TElTriger*>(El))
        e.Kind = TSchemeKind::Triger;
    else
        e.Kind = TSchemeKind::Text;
    if (auto* l = dynamic_cast<TElLogical*>(El)) e.ElType = l->ElType;
    e.Rect = El->Rect();
    e.DeltaWidth = El->DeltaWidth();
    e.Inputs = El->Inputs();
    e.Outputs = El->OutPuts();
    e.Caption = Caption;
    e.Lines = Lines;
    fLayout.Elements.push_back(e);
    return fLayout.Elements.back();
}

// Without inversion nothing is recorded and Out comes back unchanged. Otherwise a one-input OR
// gate with an inverted input is attached at Out and its output is returned, so callers continue
// from the result in both cases.
QPoint AddInverter(TSchemeBuilder& B, const QPoint& Out, int Height, bool Inversion)
{
    if (!Inversion) return Out;
    TElIORect* inv = B.Make(TSchemeKind::Logical, 0, 0, Height, 1.0, 1, 1);
    static_cast<TElLogical*>(inv)->ElType = etOr;
    inv->SetInputType(0, itInversion);
    TSchemeBuilder::Place(inv, 0, Out, true);
    return B.Record(QStringLiteral("Inverter"), inv).Out();
}

// The input lies two units of P above Out, and the connecting line is left to the caller.
const TSchemeElement& AddOutputBox(TSchemeBuilder& B, const QPoint& Out, int U, int P, const QString& Line1,
                                   const QString& Line2)
{
    // The lower bound of 1 prevents a division by zero on a very low panel; the exact U by P
    // rectangle is then set directly, free of the rounding a ratio brings.
    TElIORect* box = B.Make(TSchemeKind::Text, 0, 0, P, double(U) / std::max(1, P), 1, 0);
    box->SetRect(QRect(0, 0, U, P));
    box->SetInputType(0, itArrow);
    TSchemeBuilder::Place(box, 0, QPoint(Out.x(), Out.y() - 2 * P), true);
    return B.Record(QStringLiteral("OutBox"), box, {}, {Line1, Line2});
}

// Rebuilds each recorded element on the real device, since those of the builder belong to the
// scratch image. Later steps cover earlier ones: elements, lines, dots, the lamp panel, then the
// lamps.
void PaintScheme(const TSchemeLayout& Layout, QPaintDevice* DC, TColor ParentColor)
{
    if (!Layout.Drawn) return;
    const auto textHeight = std::uint8_t(std::clamp(Layout.T, 0, 255));
    for (const TSchemeElement& e : Layout.Elements) {
        std::unique_ptr<TElIORect> el;
        switch (e.Kind) {
        case TSchemeKind::Logical: {
            auto l = std::make_unique<TElLogical>(DC);
            l->ElType = e.ElType;
            el = std::move(l);
            break;
        }
        case TSchemeKind::Delay: {
            auto d = std::make_unique<TElDelay>(DC);
            d->Caption = e.Caption;
            d->ParentColor = ParentColor;
            el = std::move(d);
            break;
        }
        case TSchemeKind::Triger:
            el = std::make_unique<TElTriger>(DC);
            break;
        case TSchemeKind::Text: {
            auto t = std::make_unique<TElText>(DC);
            t->SetStrAr(e.Lines);
            el = std::move(t);
            break;
        }
        }
        el->SetTextHeight(textHeight);
        el->Canvas()->Font()->SetHeight(textHeight);
        el->SetDeltaWidth(e.DeltaWidth);
        el->SetRect(e.Rect);
        el->SetInCount(int(e.Inputs.size()));
        el->SetOutCount(int(e.Outputs.size()));
        // The types follow the counts, which create the inputs and outputs that the indexes refer
        // to.
        for (int i = 0; i < e.Inputs.size(); ++i)
            el->SetInputType(i, e.Inputs[i].IOType);
        for (int i = 0; i < e.Outputs.size(); ++i)
            el->SetOutputType(i, e.Outputs[i].IOType);
        el->Paint();
    }
    // This element is never painted itself; it lends its canvas for the lines and its Dot method
    // for the junctions.
    TElIORect pen(DC);
    pen.SetTextHeight(textHeight);
    TCanvas* c = pen.Canvas();
    c->Pen()->SetColor(clBlack);
    for (const QPolygon& line : Layout.Lines) {
        if (line.isEmpty()) continue;
        c->MoveTo(line[0].x(), line[0].y());
        // The polygon is drawn as an open path, with no line from the last point back to the
        // first.
        for (int i = 1; i < line.size(); ++i)
            c->LineTo(line[i].x(), line[i].y());
    }
    for (const QPoint& p : Layout.Dots)
        pen.Dot(p);
    if (!Layout.LedRect.isNull()) {
        c->Brush()->SetColor(ParentColor);
        c->Rectangle(Layout.LedRect);
    }
    for (const auto& lamp : Layout.Lamps) {
        TELLamp l(DC);
        l.Radius = Layout.LampRadius;
        l.Color = lamp.second;
        l.Paint(lamp.first);
    }
}

namespace {

// Platform buttons do not wrap: the caption is broken into lines that fit the button's width.
void WrapButtonCaption(TButton* Button)
{
    // The caption without breaks is kept as a property of the button, because the wrapped text
    // replaces the caption itself and must be wrapped afresh at every new width.
    QVariant plain = Button->property("vornaPlainCaption");
    if (!plain.isValid() || Button->Caption().remove(u'\n') != plain.toString().remove(u' ')) {
        plain = Button->Caption().replace(u'\n', u' ');
        Button->setProperty("vornaPlainCaption", plain);
    }
    const QFontMetrics fm(Button->font());
    const int room = std::max(1, Button->Width() - 6);
    QStringList lines;
    // Words are added to the last line while they fit; one wider than the room gets a line of its
    // own and is not split.
    for (const QString& word : plain.toString().split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + u' ' + word) <= room)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    Button->SetCaption(lines.join(u'\n'));
}

// The keys must equal the controls' object names; a name without a control is passed over. A font
// height of 0 leaves the font alone, as for the editors inside delay blocks. Font and bounds are
// set before the caption is wrapped, since wrapping measures with both.
void ApplyPlaces(QWidget* Panel, const QHash<QString, TControlPlace>& Places)
{
    for (auto it = Places.begin(); it != Places.end(); ++it) {
        auto* c = Panel->findChild<TControl*>(it.key());
        if (!c) continue;
        if (it.value().FontHeight > 0) c->Font()->SetHeight(it.value().FontHeight);
        const QRect& r = it.value().Rect;
        c->SetBounds(r.left(), r.top(), r.width(), r.height());
        if (auto* b = qobject_cast<TButton*>(c)) WrapButtonCaption(b);
    }
}

} // namespace

TSchemeFrame::TSchemeFrame(QObject* AOwner, int DesignWidth, int DesignHeight) : TKV610_frmDiagram(AOwner)
{
    pnl->SetBounds(0, 0, DesignWidth, DesignHeight);
    pnlRatio = double(DesignWidth) / DesignHeight;
    resize(DesignWidth, DesignHeight);
    pnl->SetOnPaint(TNotifyEvent([this](QObject* Sender) { Guarded([&] { pnlPaint(Sender); }); }));
}

void TSchemeFrame::SetLogic(TElType Value)
{
    fLogic = Value;
    Relayout();
}

// Inversion inserts or removes a gate before the output, which moves the output box and the button
// beside it, so a repaint alone would not do.
void TSchemeFrame::SetKLInversion(bool Value)
{
    fKLInversion = Value;
    Relayout();
}

// A layout that is not drawn leaves the controls where they were, yet the panel is repainted so
// that an outdated scheme disappears.
void TSchemeFrame::Relayout()
{
    const TSchemeLayout l = CurrentLayout();
    if (l.Drawn) ApplyPlaces(pnl, l.Controls);
    pnl->Repaint();
}

void TSchemeFrame::pnlPaint(QObject*)
{
    PaintScheme(CurrentLayout(), pnl->Handle(), pnl->Color());
}

void TSchemeFrame::resizeEvent(QResizeEvent* event)
{
    TKV610_frmDiagram::resizeEvent(event);
    Relayout();
}

// A non-negative EntryCount must be matched exactly, a negative one asks for at least one caption.
// For 600 by 400 with divisor 5 and no lamp column, L is 80, D is 10 and X10 is 60; the lines then
// start at x 60 and are 540 wide, and a marker at 50 percent falls on 60 + 270 = 330.
TTimeDiagramLayout LayoutTimeDiagram(const TTimeDiagramSpec& Spec, int W, int H, int CaptionCount)
{
    TTimeDiagramLayout l;
    if (Spec.EntryCount >= 0 ? CaptionCount != Spec.EntryCount : CaptionCount < 1) return l;
    l.Drawn = true;
    l.L = H / std::max(1, Spec.LineDivisor);
    l.D = l.L / 8;
    l.X10 = W / 10;
    QRect r = Spec.Led ? QRect(2 * l.X10, 5, 8 * l.X10, l.L) : QRect(l.X10, 5, 9 * l.X10, l.L);
    const int labelWidth = Spec.Led ? 2 * l.X10 : l.X10;
    for (const std::uint8_t m : Spec.Markers)
        l.MarkerX << r.left() + int(std::lround(m * (r.width() / 100.0)));
    for (const TTimeLineSpec& line : Spec.Lines) {
        l.LineRects << r;
        l.Controls.insert(line.Label, {QRect(r.left() - labelWidth, r.top(), labelWidth, r.height()), l.D});
        // Neighbouring lines overlap by D: with L 80 and D 10 their tops are 5, 75 and 145.
        r.translate(0, l.L - l.D);
    }
    return l;
}

TTimeDiagramFrame::TTimeDiagramFrame(QObject* AOwner, const TTimeDiagramSpec& Spec, int DesignWidth,
                                     int DesignHeight)
    : TKV610_frmDiagram(AOwner), fSpec(Spec)
{
    pnl->SetBounds(0, 0, DesignWidth, DesignHeight);
    pnlRatio = double(DesignWidth) / DesignHeight;
    resize(DesignWidth, DesignHeight);
    pnl->SetOnPaint(TNotifyEvent([this](QObject* Sender) { Guarded([&] { pnlPaint(Sender); }); }));
}

// Automatic sizing is off because the layout sets the label's bounds; long texts wrap inside them.
TLabel* TTimeDiagramFrame::NewLabel(const QString& Name, const QString& Caption)
{
    auto* l = new TLabel(this);
    l->SetName(Name);
    l->SetParent(pnl);
    l->SetWordWrap(true);
    l->SetAutoSize(false);
    l->SetCaption(Caption);
    return l;
}

// The label names are the keys by which the specification's lines find them, so both must be
// changed together.
TKLTimeDiagram::TKLTimeDiagram(QObject* AOwner, const TTimeDiagramSpec& Spec, int DesignWidth,
                               int DesignHeight, const QString& RelayCaption, const QString& VirtualCaption)
    : TTimeDiagramFrame(AOwner, Spec, DesignWidth, DesignHeight)
{
    lblSignal = NewLabel(QStringLiteral("lblSignal"), QStringLiteral("Вынуждающий сигнал"));
    lblTimeSplit = NewLabel(QStringLiteral("lblTimeSplit"),
                            QStringLiteral("Отсечка времени срабатывания (задержка на сраб. реле)"));
    lblKLImpuls = NewLabel(QStringLiteral("lblKLImpuls"), RelayCaption);
    lblKLVirtual = NewLabel(QStringLiteral("lblKLVirtual"), VirtualCaption);
}

void TTimeDiagramFrame::Relayout()
{
    const TTimeDiagramLayout l = CurrentLayout();
    if (l.Drawn) ApplyPlaces(pnl, l.Controls);
    pnl->Repaint();
}

void TTimeDiagramFrame::resizeEvent(QResizeEvent* event)
{
    TKV610_frmDiagram::resizeEvent(event);
    Relayout();
}

// Entry 0 of the captions names the time axis, while the arrows pick their texts by their own
// entry numbers; a missing entry gives an empty text.
void TTimeDiagramFrame::pnlPaint(QObject*)
{
    const TTimeDiagramLayout l = CurrentLayout();
    if (!l.Drawn) return;
    // One line object drawn at each line's place in turn.
    TTimeLine line(pnl->Handle());
    line.SetDeltaWidth(l.D);
    line.SetTextHeight(std::uint8_t(std::clamp(l.D, 0, 255)));
    line.ParentColor = pnl->Color();
    line.CaptionX = CaptionAr.value(0);
    line.TextXOfset = fSpec.Led ? 2 * l.X10 : l.X10;
    for (int i = 0; i < fSpec.Lines.size() && i < l.LineRects.size(); ++i) {
        const TTimeLineSpec& s = fSpec.Lines[i];
        line.Rect = l.LineRects[i];
        line.ArrowY = i == 0;
        line.Paint();
        // The fills come before the lines and the arrow texts last, so that the shading hides
        // neither.
        for (const auto& f : s.Fills)
            line.FillBetwinLine(f.first, f.second, 50, RGB(166, 202, 240));
        line.PaintLines(fSpec.Markers);
        for (const TTimeLineSpec::Arrow& a : s.Arrows)
            line.TextBetwinLine(a.From, a.To, 75, CaptionAr.value(a.Entry), RGB(255, 0, 0));
    }
}

} // namespace KV610Pattern
