#pragma once

// The geometry of the breaker-control scheme: the gates that collect each group, the enable, off-command,
// set and block gates, the latch, the text boxes, the "КС" path with its button and switch. Pure
// arithmetic from the group boxes and panel sizes, used by the frame's layout pass and its paint.

#include "uKV610LNb_DFScheme.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

namespace KV610Pattern {

struct TVVSchemeInput
{
    QSize Shem;                // pnlShem
    int MainHeight = 0;        // pnlMain
    int BtnBarHeight = 0;      // pnlBtn
    QRect VVOn, Blocking, VVOff, Protect; // Protect's height is recomputed
    int VVOnControls = 0, BlockingControls = 0, VVOffControls = 0; // child controls of each box
    QSize Button;              // btnKC
    QSize Switch;              // cbbKC
    int TextWidth = 0;         // the widest text of the boxes; a box is 70 wide or that + 10, its right edge kept
};

struct TVVTextBox
{
    TSchemeBox Box;
    QList<int> Entries;        // indexes into the frame's texts
};

struct TVVSchemeLayout
{
    int ProtectHeight = 0;
    TSchemeBox ON, BL, OFF, EM, EN, OC, ST, T, BK, K1, K2, OUT;
    QList<TVVTextBox> Texts;
    QList<QPoint> Dots;
    QList<QPolygon> Lines;
    QRect Button;              // btnKC
    QRect Switch;              // cbbKC
};

TVVSchemeLayout LayoutVVScheme(const TVVSchemeInput& In);

} // namespace KV610Pattern
