#pragma once

#include <QObject>

// Enumerations of the list, tree, shape, image and splitter controls, under the platform's names.
// A namespace of their own: Qt's meta-object of a namespace is declared once (Vcl is VclTypes.h's).
namespace VclExt {
Q_NAMESPACE

enum TShapeType
{
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle
};
Q_ENUM_NS(TShapeType)

enum TBrushStyle
{
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

enum TPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};
Q_ENUM_NS(TPenStyle)

enum TViewStyle
{
    vsIcon,
    vsSmallIcon,
    vsList,
    vsReport
};
Q_ENUM_NS(TViewStyle)

enum TResizeStyle
{
    rsNone,
    rsLine,
    rsUpdate,
    rsPattern
};
Q_ENUM_NS(TResizeStyle)

enum TListBoxStyle
{
    lbStandard,
    lbOwnerDrawFixed,
    lbOwnerDrawVariable,
    lbVirtual,
    lbVirtualOwnerDraw
};
Q_ENUM_NS(TListBoxStyle)

enum TSortType
{
    stNone,
    stData,
    stText,
    stBoth
};
Q_ENUM_NS(TSortType)

// The value kinds of the JVCL spin edit.
enum TValueType
{
    vtInteger,
    vtFloat,
    vtHex
};
Q_ENUM_NS(TValueType)

} // namespace VclExt

using VclExt::TShapeType;
using enum VclExt::TShapeType;
using VclExt::TBrushStyle;
using enum VclExt::TBrushStyle;
using VclExt::TPenStyle;
using enum VclExt::TPenStyle;
using VclExt::TViewStyle;
using enum VclExt::TViewStyle;
using VclExt::TResizeStyle;
using enum VclExt::TResizeStyle;
using VclExt::TListBoxStyle;
using enum VclExt::TListBoxStyle;
using VclExt::TSortType;
using enum VclExt::TSortType;
using VclExt::TValueType;
using enum VclExt::TValueType;
