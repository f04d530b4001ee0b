#pragma once

#include <QObject>

// The enumerations and sets that published properties use, under the platform's names. Form texts
// and property texts write them as identifiers ("alClient") and sets as "[fsBold,fsItalic]".
namespace Vcl {
Q_NAMESPACE

// The platform's Boolean as an enumeration, so Boolean properties have type information like any
// other enumeration (names "False" and "True"); not brought out of the namespace.
enum Boolean
{
    False,
    True
};
Q_ENUM_NS(Boolean)

enum TAlign
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient,
    alCustom
};
Q_ENUM_NS(TAlign)

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};
Q_ENUM_NS(TAlignment)

enum TVerticalAlignment
{
    taAlignTop,
    taAlignBottom,
    taVerticalCenter
};
Q_ENUM_NS(TVerticalAlignment)

enum TTextLayout
{
    tlTop,
    tlCenter,
    tlBottom
};
Q_ENUM_NS(TTextLayout)

enum TFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFontPitch
{
    fpDefault,
    fpVariable,
    fpFixed
};
Q_ENUM_NS(TFontPitch)

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};
Q_ENUM_NS(TBevelCut)

enum TBorderStyle
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};
Q_ENUM_NS(TBorderStyle)

enum TBorderIcon
{
    biSystemMenu = 0x1,
    biMinimize = 0x2,
    biMaximize = 0x4,
    biHelp = 0x8
};
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

enum TAnchorKind
{
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8
};
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TPosition
{
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
Q_ENUM_NS(TPosition)

enum TWindowState
{
    wsNormal,
    wsMinimized,
    wsMaximized
};
Q_ENUM_NS(TWindowState)

enum TFormStyle
{
    fsNormal,
    fsMDIChild,
    fsMDIForm,
    fsStayOnTop
};
Q_ENUM_NS(TFormStyle)

enum TComboBoxStyle
{
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};
Q_ENUM_NS(TComboBoxStyle)

enum TCheckBoxState
{
    cbUnchecked,
    cbChecked,
    cbGrayed
};
Q_ENUM_NS(TCheckBoxState)

enum TTabPosition
{
    tpTop,
    tpBottom,
    tpLeft,
    tpRight
};
Q_ENUM_NS(TTabPosition)

enum TScrollStyle
{
    ssNone,
    ssHorizontal,
    ssVertical,
    ssBoth
};
Q_ENUM_NS(TScrollStyle)

enum TLabelPosition
{
    lpAbove,
    lpBelow,
    lpLeft,
    lpRight
};
Q_ENUM_NS(TLabelPosition)

enum TStatusPanelStyle
{
    psText,
    psOwnerDraw
};
Q_ENUM_NS(TStatusPanelStyle)

enum TToolButtonStyle
{
    tbsButton,
    tbsCheck,
    tbsDropDown,
    tbsSeparator,
    tbsDivider,
    tbsTextButton
};
Q_ENUM_NS(TToolButtonStyle)

enum TProgressBarOrientation
{
    pbHorizontal,
    pbVertical
};
Q_ENUM_NS(TProgressBarOrientation)

enum TGridOption
{
    goFixedVertLine = 0x1,
    goFixedHorzLine = 0x2,
    goVertLine = 0x4,
    goHorzLine = 0x8,
    goRangeSelect = 0x10,
    goDrawFocusSelected = 0x20,
    goRowSizing = 0x40,
    goColSizing = 0x80,
    goRowMoving = 0x100,
    goColMoving = 0x200,
    goEditing = 0x400,
    goTabs = 0x800,
    goRowSelect = 0x1000,
    goAlwaysShowEditor = 0x2000,
    goThumbTracking = 0x4000
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_FLAG_NS(TGridOptions)

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};
Q_ENUM_NS(TMouseButton)

enum TShiftStateItem
{
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateItem)
Q_FLAG_NS(TShiftState)

enum TDragMode
{
    dmManual,
    dmAutomatic
};
Q_ENUM_NS(TDragMode)

enum TDragState
{
    dsDragEnter,
    dsDragLeave,
    dsDragMove
};
Q_ENUM_NS(TDragState)

enum TOwnerDrawStateItem
{
    odSelected = 0x1,
    odGrayed = 0x2,
    odDisabled = 0x4,
    odChecked = 0x8,
    odFocused = 0x10
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateItem)
Q_FLAG_NS(TOwnerDrawState)

} // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBorderIcons)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TOwnerDrawState)

// The platform's names are global; bring them out of the namespace that Qt's meta-objects need.
using Vcl::TAlign;
using enum Vcl::TAlign;
using Vcl::TAlignment;
using enum Vcl::TAlignment;
using Vcl::TVerticalAlignment;
using enum Vcl::TVerticalAlignment;
using Vcl::TTextLayout;
using enum Vcl::TTextLayout;
using Vcl::TFontStyle;
using Vcl::TFontStyles;
using enum Vcl::TFontStyle;
using Vcl::TFontPitch;
using enum Vcl::TFontPitch;
using Vcl::TBevelCut;
using enum Vcl::TBevelCut;
using Vcl::TBorderStyle;
using enum Vcl::TBorderStyle;
using Vcl::TBorderIcon;
using Vcl::TBorderIcons;
using enum Vcl::TBorderIcon;
using Vcl::TAnchorKind;
using Vcl::TAnchors;
using enum Vcl::TAnchorKind;
using Vcl::TPosition;
using enum Vcl::TPosition;
using Vcl::TWindowState;
using enum Vcl::TWindowState;
using Vcl::TFormStyle;
using enum Vcl::TFormStyle;
using Vcl::TComboBoxStyle;
using enum Vcl::TComboBoxStyle;
using Vcl::TCheckBoxState;
using enum Vcl::TCheckBoxState;
using Vcl::TTabPosition;
using enum Vcl::TTabPosition;
using Vcl::TScrollStyle;
using enum Vcl::TScrollStyle;
using Vcl::TLabelPosition;
using enum Vcl::TLabelPosition;
using Vcl::TStatusPanelStyle;
using enum Vcl::TStatusPanelStyle;
using Vcl::TToolButtonStyle;
using enum Vcl::TToolButtonStyle;
using Vcl::TProgressBarOrientation;
using enum Vcl::TProgressBarOrientation;
using Vcl::TGridOption;
using Vcl::TGridOptions;
using enum Vcl::TGridOption;
using Vcl::TMouseButton;
using enum Vcl::TMouseButton;
using Vcl::TShiftState;
using Vcl::TShiftStateItem;
using enum Vcl::TShiftStateItem;
using Vcl::TDragMode;
using enum Vcl::TDragMode;
using Vcl::TDragState;
using enum Vcl::TDragState;
using Vcl::TOwnerDrawState;
using Vcl::TOwnerDrawStateItem;
using enum Vcl::TOwnerDrawStateItem;
