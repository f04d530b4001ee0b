// The terminal diagram of the KV24-SQZ wiring page: the blocks, terminals, contacts, transformers and
// texts, drawn on a canvas in the units of the drawing surface.

#include "ufrmKV24_SQZ_Wiring.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "QBPanel.h"
#include "uKV24_SQZ_Info.h"

#include <array>
#include <climits>

namespace KV24 {

namespace {

// Rounds by the geometry's own rule, so the lines drawn here meet the coordinates that
// TWiringGeometry calculates.
int Rnd(double Value)
{
    return TWiringGeometry::Rnd(Value);
}

// A marking of the housing in the user's language (Russian when there is no library or row).
QString Word(const QString& Russian)
{
    return KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(Russian) : Russian;
}

// Leaves the fitted size in C.Font. A text must be fitted first, then measured with TextSize, then
// placed; measured before the fit, it would be centred by the size of the previous font.
void FitFont(TWiringCanvas& C, const QSize& Box, const QString& Text)
{
    C.Font.setPixelSize(FittedTextHeight(C.Font, Box, Text));
}

} // namespace

void TextToRect(TWiringCanvas& C, const QRect& Box, const QString& Text)
{
    // An empty text draws nothing and leaves the canvas font as it was.
    if (Text.isEmpty()) return;
    FitFont(C, Box.size(), Text);
    const QSize size = C.TextSize(Text);
    C.Text(QPoint(Box.left() + Rnd((Box.width() - size.width()) / 2.0),
                  Box.top() + Rnd((Box.height() - size.height()) / 2.0)),
           Text);
}

// Side 4 puts the caption strip on the block's right edge, any other value on the left. The
// painters pass the side opposite the one they give to ClemPaint, so the strip and the terminals
// do not meet.
void BlockCaption(TWiringCanvas& C, const TWiringGeometry& G, int Side, int Orientation, const QString& Text,
                  const QRect& Block)
{
    const int s = Rnd(4 * G.e);
    const int left = Side == 4 ? Block.left() + Block.width() - s : Block.left();
    const QRect strip(left, Block.top(), s, Block.height());
    C.Rect(strip);
    // The huge width leaves the height as the only limit of the font: a strip 20 wide gives the
    // text 20 - 8 = 12.
    FitFont(C, QSize(INT_MAX / 2, s - Rnd(0.4 * s)), Text);
    const QSize size = C.TextSize(Text);
    // At 900 tenths of a degree the text runs upwards: its height lies across the strip and its
    // width along it. It therefore starts half its width below the middle; in a strip from 100 to
    // 300 a text 40 wide starts at 220 and ends at 180.
    C.Text(QPoint(strip.left() + Rnd((s - size.height()) / 2.0),
                  strip.top() + strip.height() / 2 + Rnd(size.width() / 2.0)),
           Text, Orientation);
}

QList<QPoint> ClemPaint(TWiringCanvas& C, const QRect& Block, int Start, bool Ascending, int Side, int Size,
                        int Count)
{
    QList<QPoint> points;
    for (const TClem& clem : TWiringGeometry::Clems(Block, Start, Ascending, Side, Size, Count)) {
        C.Rect(clem.Box);
        TextToRect(C, clem.Box, QString::number(clem.Number));
        points << clem.Point;
    }
    return points;
}

QPoint KLPaint(TWiringCanvas& C, QPoint Pivot, QPoint Fixed, bool Up, bool LongStub)
{
    // The geometry places the blade and the stub; the point handed back is where the caller joins
    // the wire of a changeover terminal.
    const TKLContact c = TWiringGeometry::KLPaint(Pivot, Fixed, Up, LongStub);
    C.Line(Pivot, c.BladeEnd);
    C.Line(Fixed, c.StubEnd);
    return c.Result;
}

void AIKL(TWiringCanvas& C, QPoint Top, QPoint Bottom)
{
    const TWiringGeometry::TAIKL c = TWiringGeometry::AIKL(Top, Bottom);
    // Starts at the second point because each line joins a point to the one before it; fewer than
    // two points draw no lead.
    for (int i = 1; i < c.Lead.size(); ++i)
        C.Line(c.Lead[i - 1], c.Lead[i]);
    C.Line(c.BladeFrom, c.BladeTo);
    C.Line(c.BladeTo, Bottom);
}

// Draws Count half circles side by side on the line Y and answers the point where the winding
// ends, so the caller can go on with the wire. With X 100, Width 20 and Count 3 they start at 100,
// 120 and 140, and the end is 160.
QPoint TT(TWiringCanvas& C, int X, int Y, int Width, int Count, const QString& Caption)
{
    const int r = Rnd(Width / 2.0);
    for (int i = 0; i < Count; ++i) {
        const int x = X + i * Width;
        // The upper half of the circle, anticlockwise from its right end to its left end.
        C.Arc(QRect(QPoint(x, Y - r), QPoint(x + Width, Y + r)), 0, 180 * 16);
    }
    const QPoint end(X + Count * Width, Y);
    const int c = Rnd(end.x() - Width * Count / 2.0);
    // The caption box is centred over the winding and twice as long: for a winding from 100 to 160
    // it reaches from 70 to 190, directly above the arcs.
    TextToRect(C, QRect(QPoint(c - Count * Width, Y - r - Rnd(0.7 * Width)), QPoint(c + Count * Width, Y - r)),
               Caption);
    return end;
}

} // namespace KV24

using namespace KV24;

namespace {

// One relay contact by the numbers of its terminals, not by indexes into the point list. The
// contact is drawn on the row of Fixed, and the wires lead from there to the rows of Pivot and
// Third.
struct TRelayDef
{
    const char* Label;
    int Fixed, Pivot, Third; // Third 0: no changeover contact
    bool Up, LongStub;
    int LabelTerminal; // the label box's top is half a terminal above this one's point (0: KL5's box)
};

// Each terminal from 1 to 20 stands in exactly one row, so no two contacts share a wire. Up is
// true where Third has a higher number than Fixed and so lies above it in the drawing.
// LabelTerminal is the middle one of a relay's three terminals.
constexpr TRelayDef cWiringRelays[] = {
    {"KL5", 20, 19, 0, true, true, 0},     {"KL4.2", 16, 17, 18, true, false, 17},
    {"KL4.1", 15, 14, 13, false, false, 14}, {"KL3.2", 10, 11, 12, true, false, 11},
    {"KL3.1", 9, 8, 7, false, false, 8},   {"KL2", 5, 4, 6, true, false, 5},
    {"KL1", 2, 1, 3, true, false, 2},
};

// First and Second are terminal numbers counted from 1, and Coils is the number of half circles
// drawn between them.
struct TTransformerDef
{
    int First, Second, Coils;
    QString Caption; // empty: none on these terminals
};

// Label boxes right of the terminals; answers the wiring points moved to the boxes' right edges.
QList<QPoint> LabelBoxes(TWiringCanvas& C, const TWiringGeometry& G, const QList<QPoint>& Points,
                         const QStringList& Labels)
{
    QList<QPoint> wired;
    for (int i = 0; i < Points.size(); ++i) {
        const QPoint p = Points[i];
        const QRect box(QPoint(p.x() - 1, p.y() - TWiringGeometry::Rnd(G.S / 2.0)),
                        QPoint(p.x() + TWiringGeometry::Rnd(1.5 * G.S), p.y() + TWiringGeometry::Rnd(G.S / 2.0)));
        C.Rect(box);
        // A sixth of the box's width is taken off at the top and at the bottom, which keeps the
        // text clear of the frame.
        const int shrink = TWiringGeometry::Rnd(box.width() / 6.0);
        TextToRect(C, box.adjusted(0, shrink, 0, -shrink), Word(Labels.value(i)));
        // Wires must start at the label box; from the terminal's own point they would cross the
        // label.
        wired << QPoint(box.right(), p.y());
    }
    return wired;
}

// Each transformer is one closed path: from the first terminal to the right, through the winding
// to the common vertical at xr, down to the second terminal's row and back. A half circle takes 8
// percent of the block's width, 24 of 300.
void Transformers(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block, const QList<QPoint>& Points,
                  const QList<TTransformerDef>& Defs)
{
    const int w = TWiringGeometry::Rnd(Block.width() * 8 / 100.0);
    const int xr = Block.left() + Block.width() - TWiringGeometry::Rnd(5 * G.e);
    for (const TTransformerDef& d : Defs) {
        // An empty caption leaves out the whole transformer, wires included. A terminal number
        // beyond the drawn points is skipped too, since the indexing below needs it in range.
        if (d.Caption.isEmpty() || d.First > Points.size() || d.Second > Points.size()) continue;
        const QPoint a = Points[d.First - 1];
        const QPoint b = Points[d.Second - 1];
        C.Line(a, QPoint(a.x() + w, a.y()));
        const QPoint end = TT(C, a.x() + w, a.y(), w, d.Coils, Word(d.Caption));
        C.Line(end, QPoint(xr, end.y()));
        C.Line(QPoint(xr, end.y()), QPoint(xr, b.y()));
        C.Line(QPoint(xr, b.y()), QPoint(b.x() + 1, b.y()));
    }
}

} // namespace

// Besides drawing, this brings the page in line with the type code: the relay lists get new
// heights, the deshunting panel is shown or hidden and the list fonts are set. It therefore
// changes controls even when the canvas is not the page's own.
void TfrmKV24_SQZ_Wiring::PaintWiring(TWiringCanvas& C, const QColor& Color, const QString& Spec, const QSize& Size)
{
    const TWiringGeometry g(Size.width(), Size.height());
    const TWiringSpec spec = TWiringSpec::Parse(Spec);
    C.Fill = Color;
    // The thick pen is for the outer frame only; the blocks rely on the width of 1 set after it.
    C.PenWidth = 3;
    C.Rect(QRect(QPoint(0, 0), Size));
    C.PenWidth = 1;

    // fInfo is a QPointer and becomes null when the device object is deleted, so the title needs a
    // name of its own.
    const QString device = fInfo ? fInfo->DeviceName() : QStringLiteral("KV24-SQ");
    const QString title = device + u' ' + Spec;
    C.Font.setPixelSize(FittedTextHeight(C.Font, QSize(g.Rnd(80 * g.e), g.Rnd(5 * g.a)), title));
    // The title is centred on the middle of the surface.
    C.Text(QPoint(g.W / 2 - C.TextSize(title).width() / 2, g.Rnd(2 * g.a)), title);

    KLTerminalsPaint(C, g, g.KLBlock());
    PowerTerminalsPaint(C, g, g.PowerBlock());
    RS485TerminalsPaint(C, g, g.RS485Block());
    if (spec.HasDeshunt())
        KLDeshPaint(C, g, g.DeshBlock());
    // Acts only on a change, otherwise each paint would start a new layout of the page.
    if (pnlDeshant->Visible() != spec.HasDeshunt()) {
        pnlDeshant->SetVisible(spec.HasDeshunt());
        pnlMainResize();
    }
    AITerminalsPaint(C, g, g.AIBlock(), spec.Analog);
    if (spec.HasSupplyTT()) AITTPitPaint(C, g, g.AITTBlock());
    DITerminalsPaint(C, g, g.DIBlock(), spec.DIVoltage);
    // The diagram is still drawn for such a code, with fewer transformers; see AITerminalsPaint.
    if (spec.Analog > 3) WarnSpecOnce(Spec);
    SetFontList();
}

void TfrmKV24_SQZ_Wiring::KLTerminalsPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block)
{
    C.Rect(Block);
    BlockCaption(C, G, 3, 900, QStringLiteral("KL"), Block);
    const QList<QPoint> points = ClemPaint(C, Block, 0, false, 4, G.S, 20);
    // The points run from terminal 20 at the top down to 1, so number n is at index 20 - n: P(20)
    // is the first point, P(1) the last. A number out of range gives the point 0,0.
    const auto P = [&points](int n) { return points.value(20 - n); };
    const int x0 = P(1).x();
    const int p = G.Rnd(Block.width() / 10.0);
    // The drawing stands in three columns left of the terminals, a tenth of the block apart: the
    // fixed contact at x0 - p, the pivot at x0 - 2p and the vertical wire at x0 - 3p.
    const int xq = x0 - 3 * p;
    for (const TRelayDef& r : cWiringRelays) {
        const int y = P(r.Fixed).y();
        C.Line(P(r.Fixed), QPoint(x0 - p, y));
        const QPoint pivot(x0 - 2 * p, y);
        const QPoint meet = KLPaint(C, pivot, QPoint(x0 - p, y), r.Up, r.LongStub);
        // The pivot's wire goes round the contact on the left. For KL1 the contact lies on the row
        // of terminal 2, and the wire runs left to xq, down to the row of terminal 1 and right to
        // that terminal.
        C.Line(pivot, QPoint(xq, y));
        C.Line(QPoint(xq, y), QPoint(xq, P(r.Pivot).y()));
        C.Line(QPoint(xq, P(r.Pivot).y()), P(r.Pivot));
        if (r.Third > 0) {
            C.Line(meet, QPoint(meet.x(), P(r.Third).y()));
            C.Line(QPoint(meet.x(), P(r.Third).y()), P(r.Third));
        }
    }
    // The labels fill the space between the caption strip, 4 units of e wide, and the vertical
    // wires at xq; each is one terminal step high.
    const int left = Block.left() + G.Rnd(4 * G.e) + p;
    const QSize box(xq - left, P(19).y() - P(20).y());
    for (const TRelayDef& r : cWiringRelays) {
        const int top = r.LabelTerminal == 0 ? P(20).y() : P(r.LabelTerminal).y() - G.Rnd(G.S / 2.0);
        TextToRect(C, QRect(QPoint(left, top), box), QString::fromLatin1(r.Label));
    }
    // The relay lists line up with their terminals (each panel's top as the column places it).
    LayoutKL();
    // The numbers are the lowest terminals of each relay, where its list has to end. The order is
    // from the top of the column down, because a panel's height moves the ones after it.
    const std::array<std::pair<TWinControl*, int>, 4> follow{
        {{pnlKL5, 19}, {pnlKL4, 13}, {pnlKL3, 7}, {pnlKL2, 4}}};
    bool changed = false;
    for (const auto& [panel, n] : follow) {
        // At least 1, so that a very small surface never asks for a zero or negative height.
        const int height = std::max(1, P(n).y() + Block.top() - panel->Top());
        if (panel->Height() != height) {
            panel->SetHeight(height);
            // The next panel's Top is read in the following pass, so the column must be placed
            // again first.
            LayoutKL();
            changed = true;
        }
    }
    Q_UNUSED(changed);
}

void TfrmKV24_SQZ_Wiring::DITerminalsPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block,
                                           int Digit2)
{
    C.Rect(Block);
    BlockCaption(C, G, 4, 900, QStringLiteral("DI"), Block);
    const int w = Block.width() - G.Rnd(4 * G.e) + 1;
    const int h = G.Rnd(Block.height() / 4.0);
    // Any digit other than 1 and 2 is shown as the word error on the first three inputs; the
    // fourth is marked as a dry contact whatever the digit.
    const QString voltage = Digit2 == 1   ? Word(QStringLiteral("110В"))
                            : Digit2 == 2 ? Word(QStringLiteral("220В"))
                                          : QStringLiteral("error");
    QString dry = Word(QStringLiteral("сухой конт."));
    dry = dry.left(16);
    for (int i = 0; i < 4; ++i) {
        // The step is h - 1, so neighbouring frames share one line: with h 50 the tops lie at 0,
        // 49, 98 and 147.
        const QRect sub(Block.left(), Block.top() + i * (h - 1), w, h);
        if (i < 3) C.Rect(sub);
        const QList<QPoint> points = ClemPaint(C, sub, 2 * i, true, 3, G.S, 2);
        const int top = G.Rnd(points.value(0).y() - G.S / 2.0);
        QRect box(QPoint(sub.left() + G.S, top), QPoint(sub.left() + sub.width() - 1, top + G.S - 1));
        const int tenth = box.width() / 10;
        box.adjust(tenth, 0, -tenth, 0);
        TextToRect(C, box, QStringLiteral("DI%1").arg(i + 1));
        TextToRect(C, box.translated(0, G.S - 1), i < 3 ? voltage : dry);
    }
}

void TfrmKV24_SQZ_Wiring::RS485TerminalsPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block)
{
    C.Rect(Block);
    BlockCaption(C, G, 3, 900, QStringLiteral("RS"), Block);
    const int t = G.t;
    const QList<QPoint> points = ClemPaint(C, Block, 0, false, 4, t, 4);
    // The boxes are placed from the first point, so without terminals there is nothing to line
    // them up with.
    if (points.isEmpty()) return;
    const int left = points[0].x() - t + 1;
    const int top = points[0].y() - G.Rnd(t / 2.0);
    const char* const letters[] = {"C", "B", "A", "R"};
    for (int i = 0; i < 4; ++i) {
        const QRect box(left, top + i * (t - 1), t, t);
        C.Rect(box);
        TextToRect(C, box, QString::fromLatin1(letters[i]));
    }
    // The height is that of four letter boxes with shared borders: for t 20 it is 4 * 19 + 1 = 77.
    const QRect box(left - t, top, t + 1, 4 * (t - 1) + 1);
    C.Rect(box);
    const QString text = QStringLiteral("RS485");
    // Width and height are swapped because the text is turned by 90 degrees and runs along the
    // box's height.
    C.Font.setPixelSize(FittedTextHeight(C.Font, QSize(box.height(), box.width()), text));
    const QSize size = C.TextSize(text);
    C.Text(QPoint(box.left() + G.Rnd((box.width() - size.height()) / 2.0),
                  box.top() + G.Rnd((box.height() + size.width()) / 2.0)),
           text, 900);
}

void TfrmKV24_SQZ_Wiring::PowerTerminalsPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block)
{
    C.Rect(Block);
    BlockCaption(C, G, 3, 900, QStringLiteral("PW"), Block);
    const int t = G.t;
    const QList<QPoint> points = ClemPaint(C, Block, 0, false, 4, t, 2);
    if (points.isEmpty()) return;
    // Ends a little short of the terminals: with t 20 the box starts 57 left of the wiring point
    // and is 50 wide. It serves only to place the text and gets no frame.
    const QRect box(points[0].x() - 3 * t + 3, points[0].y() - G.Rnd(t / 2.0), G.Rnd(2.5 * t), t);
    const QString supply = Word(QStringLiteral("~/=Uпит"));
    TextToRect(C, box, supply);
    TextToRect(C, box.translated(0, t - 1), supply);
}

void TfrmKV24_SQZ_Wiring::AITerminalsPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block,
                                           int Digit1)
{
    C.Rect(Block);
    BlockCaption(C, G, 4, 900, QStringLiteral("AI"), Block);
    const QList<QPoint> points = LabelBoxes(C, G, ClemPaint(C, Block, 0, true, 3, G.S, 8),
                                            {"*3U0", "3U0", "*Ia", "Ia", "*3I0", "3I0", "*Ic", "Ic"});
    // The variant digit decides what hangs on terminals 1-2 and 5-6. Digits 1 and 2 show the 3U0
    // and 3I0 transformers; digit 3 shows TTB and no 3U0; a digit above 3 leaves both pairs bare,
    // so only TTA and TTC remain.
    const QString zero = Digit1 <= 2 ? QStringLiteral("TT 3I0") : Digit1 == 3 ? QStringLiteral("TTB") : QString();
    Transformers(C, G, Block, points,
                 {{1, 2, 3, Digit1 < 3 ? QStringLiteral("ТН 3U0") : QString()},
                  {3, 4, 2, QStringLiteral("TTA")},
                  {5, 6, 2, zero},
                  {7, 8, 2, QStringLiteral("TTC")}});
}

void TfrmKV24_SQZ_Wiring::AITTPitPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block)
{
    C.Rect(Block);
    BlockCaption(C, G, 4, 900, QStringLiteral("ВР"), Block);
    const QList<QPoint> points =
        LabelBoxes(C, G, ClemPaint(C, Block, 0, true, 3, G.S, 4), {"*Iaп", "Iaп", "*Icп", "Icп"});
    Transformers(C, G, Block, points,
                 {{1, 2, 2, QStringLiteral("ТТ пит А")}, {3, 4, 2, QStringLiteral("ТТ пит С")}});
}

void TfrmKV24_SQZ_Wiring::KLDeshPaint(TWiringCanvas& C, const TWiringGeometry& G, const QRect& Block)
{
    C.Rect(Block);
    BlockCaption(C, G, 4, 900, QStringLiteral("DSH"), Block);
    const QList<QPoint> points =
        LabelBoxes(C, G, ClemPaint(C, Block, 0, true, 3, G.S, 4), {"*Iaд", "Iaд", "*Icд", "Iсд"});
    // Both pairs are indexed directly below, so all four points must exist.
    if (points.size() < 4) return;
    const int xc = Block.left() + Block.width() - G.Rnd(10 * G.e);
    const int u = G.Rnd(Block.width() * 5 / 100.0);
    // Pair 0 takes points 0 and 1, pair 1 takes 2 and 3. Each wire goes out to xc, through the
    // contact and back.
    for (int pair = 0; pair < 2; ++pair) {
        const QPoint a = points[2 * pair];
        const QPoint b = points[2 * pair + 1];
        C.Line(a, QPoint(xc, a.y()));
        AIKL(C, QPoint(xc, a.y()), QPoint(xc, b.y()));
        C.Line(QPoint(xc, b.y()), b);
        TextToRect(C, QRect(QPoint(xc + u, a.y()), QPoint(xc + 4 * u - 1, b.y())), Word(QStringLiteral("Деш.")));
    }
}
