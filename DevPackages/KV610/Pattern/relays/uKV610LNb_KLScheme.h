#pragma once

// What the relay and LED drawings of the output pages share: the geometry of a block scheme or a time
// diagram as plain data computed from the panel size (element rectangles with their pin ends, lines, dots
// and the places of the controls that sit on the drawing), and the frames that apply such a layout to
// their controls when resized and paint it with the diagram elements. Every size follows the panel, so
// a drawing scales with the window; controls move only in the layout pass, never while painting.

#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"
#include "QBPanel.h"
#include "uKVDiagrams.h"

#include <QHash>

#include <algorithm>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TLabel;

namespace KV610Pattern {

// Rounds halves to even, as the drawings' sizes are specified.
int RoundEven(double Value);

enum class TSchemeKind
{
    Logical,
    Delay,
    Triger,
    Text
};

// One drawn element as it stood when the layout recorded it.
struct TSchemeElement
{
    QString Name;
    TSchemeKind Kind = TSchemeKind::Logical;
    QRect Rect;
    int DeltaWidth = 0;
    QList<TIO> Inputs;
    QList<TIO> Outputs;
    TElType ElType = etOr;
    QString Caption;   // a delay's caption above it
    QStringList Lines; // a text element's lines
    QPoint In(int i) const { return i >= 0 && i < Inputs.size() ? Inputs[i].P : QPoint(); }
    QPoint Out(int i = 0) const { return i >= 0 && i < Outputs.size() ? Outputs[i].P : QPoint(); }
};

// A control placed on a drawing and the font height it gets.
struct TControlPlace
{
    QRect Rect;
    int FontHeight = 0;
};

struct TSchemeLayout
{
    bool Drawn = false; // false: nothing is drawn and the controls stay where they are
    int U = 0, P = 0, T = 0, R = 0;
    std::vector<TSchemeElement> Elements;
    QList<QPolygon> Lines;
    QList<QPoint> Dots;
    QHash<QString, TControlPlace> Controls;
    // Green and red lamps of the LED schemes: centre and colour.
    QList<QPair<QPoint, TColor>> Lamps;
    int LampRadius = 0;
    QRect LedRect;

    // The last element recorded under Name; nullptr when there is none.
    const TSchemeElement* Element(const QString& Name) const;
};

// Computes pin ends with the diagram elements themselves on a scratch surface, so that the recorded
// geometry is the one the elements paint.
class TSchemeBuilder
{
public:
    TSchemeBuilder(TSchemeLayout& Layout, int TextHeight, int DeltaWidth);
    ~TSchemeBuilder();

    // A new element of Kind with Height and width round(Height × Ratio) at (Left, Top).
    TElIORect* Make(TSchemeKind Kind, int Left, int Top, int Height, double Ratio, int InCount, int OutCount);
    // Moves El so that its pin Index ends at P.
    static void Place(TElIORect* El, int Index, const QPoint& P, bool IsInput)
    {
        El->LocateByIO(Index, P, IsInput);
    }
    static QRect Box(int Left, int Top, int Height, double Ratio)
    {
        return {Left, Top, RoundEven(Height * Ratio), Height};
    }
    // Records El's state under Name.
    const TSchemeElement& Record(const QString& Name, TElIORect* El, const QString& Caption = {},
                                 const QStringList& Lines = {});
    void Line(std::initializer_list<QPoint> Points) { fLayout.Lines << QPolygon(QList<QPoint>(Points)); }
    void Dot(const QPoint& P) { fLayout.Dots << P; }
    void Control(const QString& Name, const QRect& Rect, int FontHeight)
    {
        fLayout.Controls.insert(Name, {Rect, FontHeight});
    }

private:
    TSchemeLayout& fLayout;
    int fTextHeight;
    int fDeltaWidth;
    QImage fScratch;
    std::vector<std::unique_ptr<TElIORect>> fElements;
};

// The relay schemes' common steps: the output after an optional inverter. Returns the output point.
QPoint AddInverter(TSchemeBuilder& B, const QPoint& Out, int Height, bool Inversion);
// The output box with its two lines, placed by its input at (Out.X, Out.Y − 2p); returns it.
const TSchemeElement& AddOutputBox(TSchemeBuilder& B, const QPoint& Out, int U, int P, const QString& Line1,
                                   const QString& Line2);

// Draws a recorded layout on a paint device.
void PaintScheme(const TSchemeLayout& Layout, QPaintDevice* DC, TColor ParentColor);

// A block scheme frame: the layout of the current panel size, applied to the named controls on the panel
// whenever the panel is resized or the drawing changes.
class TSchemeFrame : public TKV610_frmDiagram
{
    Q_OBJECT
public:
    explicit TSchemeFrame(QObject* AOwner, int DesignWidth, int DesignHeight);

    TElType Logic() const { return fLogic; }
    void SetLogic(TElType Value);
    bool KLInversion() const { return fKLInversion; }
    void SetKLInversion(bool Value);
    // Filled by the host; the relay schemes draw only with their exact count of texts unless
    // AnyCaptionCount is set (a missing text is then empty).
    QStringList CaptionAr;
    bool AnyCaptionCount = false;

    virtual TSchemeLayout Layout(int W, int H) const = 0;
    TSchemeLayout CurrentLayout() const { return Layout(pnl->Width(), pnl->Height()); }
    // Moves the controls to the places of the current layout and repaints.
    void Relayout();
    void pnlPaint(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    TElType fLogic = etAnd;
    bool fKLInversion = false;
};

// One line of a time diagram: its label, the filled intervals and the red arrows with the CaptionAr entry
// each shows (percentages of the line width).
struct TTimeLineSpec
{
    QString Label;
    QList<QPair<int, int>> Fills;
    struct Arrow
    {
        int From, To, Entry;
    };
    QList<Arrow> Arrows;
};

struct TTimeDiagramSpec
{
    int LineDivisor = 4; // L = H div LineDivisor
    bool Led = false;    // the LED diagrams start at 2 × X10 and are 8 × X10 wide
    int EntryCount = -1; // the exact count of CaptionAr entries; -1: at least one
    QList<std::uint8_t> Markers;
    QList<TTimeLineSpec> Lines;
};

struct TTimeDiagramLayout
{
    bool Drawn = false;
    int L = 0, D = 0, X10 = 0;
    QList<QRect> LineRects;
    QList<int> MarkerX; // the dashed markers' X on the first line
    QHash<QString, TControlPlace> Controls;
};

TTimeDiagramLayout LayoutTimeDiagram(const TTimeDiagramSpec& Spec, int W, int H, int CaptionCount);

class TTimeDiagramFrame : public TKV610_frmDiagram
{
    Q_OBJECT
public:
    TTimeDiagramFrame(QObject* AOwner, const TTimeDiagramSpec& Spec, int DesignWidth, int DesignHeight);

    QStringList CaptionAr;
    // Draws whatever the count of CaptionAr (a missing text is then empty).
    bool AnyCaptionCount = false;
    const TTimeDiagramSpec& Spec() const { return fSpec; }
    TTimeDiagramLayout Layout(int W, int H) const
    {
        const int count = AnyCaptionCount ? std::max(fSpec.EntryCount, 1) : int(CaptionAr.size());
        return LayoutTimeDiagram(fSpec, W, H, count);
    }
    TTimeDiagramLayout CurrentLayout() const { return Layout(pnl->Width(), pnl->Height()); }
    void Relayout();
    void pnlPaint(QObject* Sender);

protected:
    TLabel* NewLabel(const QString& Name, const QString& Caption);
    void resizeEvent(QResizeEvent* event) override;

private:
    TTimeDiagramSpec fSpec;
};

} // namespace KV610Pattern
