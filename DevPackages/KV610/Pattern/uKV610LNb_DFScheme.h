#pragma once

// The geometry of a DF function's scheme: the logic element beside the signal column, the wires from the
// inversion editors to its inputs, the timer box and the two output labels. Pure arithmetic, shared by the
// page's layout pass (which places the logic combo and the timer editor) and its paint.

#include "uKVDiagrams.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

namespace KV610Pattern {

// A DF or breaker scheme element's rectangle and pin ends (inputs on the left, outputs on the right).
struct TSchemeBox
{
    QRect Rect;
    QList<QPoint> In;
    QList<QPoint> Out;
};

struct TDFSchemeInput
{
    QSize Panel;               // pnlSb
    int SignalLeft = 0;        // pnlDFSignal
    int SignalWidth = 0;
    int ComboHeight = 0;       // cbbLogic
    QList<int> InvCentreY;     // the inversion editors' vertical centres in panel coordinates, in signal order
    int EditHeight = 0;        // edtTWork
    int LabelTextWidth = 0;    // the widest line of the output labels; a label is never narrower than it + 10
};

struct TDFSchemeLayout
{
    static constexpr int PinLength = 20;
    TSchemeBox L;              // the AND/OR element, one input per inversion editor
    QRect Combo;               // cbbLogic over L
    QList<QPolygon> Wires;     // editor i to input i
    TSchemeBox D;              // the timer
    QRect Edit;                // edtTWork inside D
    TSchemeBox Delayed;        // the label after the timer
    TSchemeBox Start;          // the undelayed start label, twice its height above
    QPolygon Branch;           // from D's input up and across to Start's input
};

// Rounds halves away from zero, as the element rectangles do.
int DFRound(double Value);
// Pin ends of an element of that rectangle: n inputs at (Left - Pin, Top + (2i + 1) (H div 2n)), m outputs
// at (Right + Pin, Top + (i + 1) (H div (m + 1))).
TSchemeBox SchemeElement(const QRect& Rect, int Inputs, int Outputs, int Pin);
// Moves E so that input (or output) k ends at P.
TSchemeBox SchemePlaceBy(const TSchemeBox& E, int k, bool Input, const QPoint& P, int Pin);

TDFSchemeLayout LayoutDFScheme(const TDFSchemeInput& In);

} // namespace KV610Pattern
