#pragma once

#include "uBaseTypes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class QFont;
class QObject;
class TControl;
class TFont;
class TForm;
class TMenuItem;
class TProgressBar;
class TStatusBar;
class TDataSet;
class TQueryList;
class TStringGrid;
class TStrings;
class TWinControl;
struct QMetaObject;

using TClass = const QMetaObject*;
using TClassArray = QList<TClass>;
using TControlArray = QList<TControl*>;
using TComponentArray = QList<QObject*>;
using TControlFunc = std::function<bool(TControl*)>;
using TControlProc = std::function<void(TControl*)>;
using TComponentFunc = std::function<bool(QObject*)>;
using TObjectProc = std::function<void(QObject*)>;
// A page of a walk with its index and level; a nil page with index -1 marks "children follow".
using TPageLevelProc = std::function<void(QObject* Page, int Index, int Level)>;

// Controls built from descriptions, walks and searches over the control tree, page navigation,
// layout, saved positions and text measurement. Components are QObjects; controls are TControls.
class TVclUtils
{
public:
    TVclUtils() = delete;

    // --- class registry and control factory ---
    static void RegisterClassesEx(const TClassArray& AClasses,
                                  const std::function<void(TClass)>& Proc = nullptr);
    // TPageControl, TTabSheet, TPanel, TGroupBox, TButton, TToolButton, TToolBar, TComboBox,
    // TCheckBox, TLabel, TEdit, TLabeledEdit, TSpinEdit, in this order.
    static void RegisterStandardVCLTypes(const std::function<void(TClass)>& Proc = nullptr);
    // Raises "Component with name <name> already exists"; a tab sheet only under a page control.
    static TControl* CreateControlByClassAndName(QObject* AOwner, TWinControl* AParent, TClass AClass,
                                                 const QString& AName, const QString& ACaption);
    // A tab sheet with a caption on the page control AParent, else a client-aligned page control.
    static TControl* CreateStdPageControl(QObject* AOwner, TWinControl* AParent, const QString& AName,
                                          const QString& ACaption);
    // AName when free, else the class name without its leading "T" and the first free number
    // ("Panel1"); without an owner the application's global components are avoided.
    static QString GetValidComponentName(QObject* AOwner, const QString& AClassName, const QString& AName);
    // The same test against an owner's components, a string list's strings (its own case rule) or,
    // for nil and other objects, the global components; AClassName is used as it is.
    static QString GetUniqueName(QObject* AOwner, const QString& AClassName, const QString& CurrentName);
    static QString GetUniqueName(TStrings* AOwner, const QString& AClassName, const QString& CurrentName);

    // --- walks ---
    // Pre-order from AParent itself; stops at the first true and returns whether it stopped.
    static bool EnumNestedChildren(TControl* AParent, const TControlFunc& Func);
    static bool EnumNestedControlsWithFunc(TControl* AParent, const TControlFunc& Func);
    static bool EnumNestedMenuItems(TMenuItem* AParent, const std::function<bool(TMenuItem*)>& Func);
    static void EnumChildren(TWinControl* AParent, const TControlProc& Proc);
    static void EnumChildrenWithLevel(TWinControl* AParent, const TControlProc& Proc, int Level,
                                      int MaxLevel);
    static void EnumComponents(QObject* AOwner, const TEnumCompsProc& Proc);
    static void EnumComponents(const TComponentArray& AComps, const TEnumCompsProc& Proc);
    static int GetNestedChildrenCount(TControl* AParent);

    // --- searches (nullptr when nothing is found) ---
    static TControl* FindControlByClass(TControl* AParent, TClass AClass);
    static TControl* FindControlByName(TControl* AParent, const QString& AName); // with case
    static TControl* GetFirstNestedChild(TControl* AParent, const TControlFunc& Func);
    static TControl* FirstChildOfClass(TWinControl* AParent, TClass AClass);
    static TControl* FirstChildOfName(TWinControl* AParent, const QString& AName); // without case
    static TControl* FirstChildOfClassName(TWinControl* AParent, const QString& AClassName);
    static TControl* GetFirstChild(TWinControl* AParent, bool CountIsOne);
    static TControl* GetFirstChild(const TControlArray& Children, bool CountIsOne);
    // The index of the first class Obj is an instance of (descendants count); -1.
    static int IndexOfClass(const QObject* Obj, const TClassArray& AClasses);
    static int IndexOfType(const QObject* Obj, const TClassArray& AClasses);
    static TForm* FindParentForm(TControl* Control);
    static TForm* GetOwnerForm(QObject* AOwner);
    // Steps up the parents until one of AClasses or the owner (nullptr: the control's owner).
    static TWinControl* FirstParentOfClass(TControl* Control, const TClassArray& AClasses,
                                           QObject* AOwner = nullptr);
    static QObject* FindComponentByTag(QObject* AOwner, std::intptr_t ATag);
    static TForm* GetFirstMDIChild();

    // --- collections ---
    static void CollectComponents(QObject* AOwner, TStrings* List);
    static void CollectCompNames(const TComponentArray& AComps, TStrings* List);
    static void CollectCompsToArray(TComponentArray& AList, QObject* AOwner, const TComponentFunc& Func,
                                    bool DoClear);
    static void CollectCompsToArrayByGUID(TComponentArray& AList, QObject* AOwner,
                                          const QList<QByteArray>& IIDs, bool DoClear);
    static void CollectNestedChildren(TControlArray& AList, TControl* AParent, const TControlFunc& Func,
                                      bool DoClear);
    static void CollectNestedChildrenByGUID(TControlArray& AList, TControl* AParent, const QByteArray& IID);
    static void CollectChildren(TWinControl* AParent, TControlArray& AList);
    static TControlArray GetChildrenArray(TWinControl* AParent);
    static void FreeChildren(TWinControl* AParent);

    // --- page navigation ---
    // >= 0: that page of a page control; -1 page count; -2 active page; -3 first page control of the
    // nested walk (the control included); -4 active page index.
    static TPageOrCount StdGetPageOrCountByIndex(TWinControl* AControl, int Index);
    // >= 0: that child; -1 and -3 child count; -2 and -4 zero.
    static TPageOrCount StdGetChildOrCountByIndex(TWinControl* AControl, int Index);
    static int StdGetPageIndex(TWinControl* APage); // a tab sheet's index, else -1
    // Flag false: the parent; true: a tab sheet's index, else -1.
    static TPageOrCount StdGetPageIndexOrParent(TControl* AControl, bool GetIndex);
    static TWinControl* GetLastActivePage(TWinControl* Pager,
                                          const TCustomGetPageOrCountFunc& GetPageFunc = nullptr,
                                          const TObjectProc& PageProc = nullptr);
    static TIntegerDynArray GetActivePageStepDownArray(TWinControl* Pager,
                                                       const TCustomGetPageOrCountFunc& GetPageFunc = nullptr,
                                                       const TCustomGetPageIndexFunc& IndexFunc = nullptr);
    static TIntegerDynArray GetBackStepDownArray(TControl* Control,
                                                 const TCustomGetPageIndexOrParentFunc& IndexFunc = nullptr);
    static void EnumControlPages(TWinControl* AParent, const TCustomGetPageOrCountFunc& GetPageFunc,
                                 const TPageLevelProc& PageProc, bool AddChildrenStr);
    static void EnumParentChildren(TWinControl* AParent, const TPageLevelProc& PageProc, bool AddChildrenStr);
    static void EnumControlPagesEx(TWinControl* AParent, const TCustomGetPageOrCountFunc& GetPageFunc,
                                   const TPageLevelProc& PageProc, bool AddChildrenStr, int Level);

    // --- saved states ---
    // Eleven numbers, the first 44: see TWinUtils.
    static bool SaveLoadWindowPos(QString& SizePosStr, TWinControl* Ctl, bool DoSave);
    // "left,top,right,bottom"; a control of 20 pixels or less either way is neither saved nor restored,
    // and a restored one keeps at least 20 pixels from the parent's left and top.
    static bool SaveLoadControlPos(QString& SizePosStr, TControl* Ctl, bool DoSave);

    // --- sizes and fitting ---
    static QSize GetControlSize(TControl* Ctl, bool UseClientArea);
    static void GetMaxChildCoords(TWinControl* AParent, int& XMax, int& YMax, const TControlFunc& EnableFunc,
                                  int DefValue);
    static QPoint GetMaxChildBound(TWinControl* AParent);
    static bool GetBestPageBounds(TWinControl* Page, QRect& Bounds, bool UseScreenCoords);
    static bool SetPageBoundsSmart(TWinControl* Page, const QRect& Bounds);
    static void SetBoundByScreenBottomRight(TForm* Form, const QPoint& BottomRight);
    static void DisplayFormInsideWinControl(TForm* Form, TWinControl* ParentControl, TForm* ParentForm,
                                            bool InsideControl, bool DoVisible);
    static void ReplaceFirstChildForm(TWinControl* AParent, TForm* AChild);
    static void HideControl(TControl* Control, bool Hidden);

    // --- arranging ---
    static int CountControls(const TControlArray& Controls, bool CountHidden);
    static int SumOfControlWidths(const TControlArray& Controls, bool CountHidden);
    static int CenterControlsHoriz(TWinControl* AParent, const TControlArray& Controls, bool CountHidden);
    static int CenterControlsHoriz(TWinControl* AParent, bool CountHidden);
    static void SpreadControlsWithEqualIntervals(TWinControl* AParent, bool Horiz, int Margin);
    static QString CenterCaptionByFont(TFont* Font, const QString& ACaption, int Width, bool PadRight);
    static void CenterControlCaption(TControl* Control, const QString& ACaption = QString());
    static int GetControlAutoWidth(TControl* Control, int Shift, const QString& ACaption,
                                   TCustomControlType ControlType);
    static void AutoSizeControl(TControl* Control, int Shift, const QString& ACaption,
                                TCustomControlType ControlType);

    // --- text measurement (a font object or a Qt font) ---
    static int GetTextWidth(const QString& Str, TFont* Font);
    static int GetTextWidth(const QString& Str, const QFont& Font);
    static int GetTextHeight(const QString& Str, TFont* Font);
    static int GetTextHeight(const QString& Str, const QFont& Font);
    static QSize GetTextSize(const QString& Str, TFont* Font);
    static QSize GetTextSize(const QString& Str, const QFont& Font);
    static int MaxTextWidth(const QStringList& Value, TFont* Font); // -1 for none
    static int MaxTextWidth(TStrings* List, TFont* Font);

    // --- pointer and status bar ---
    static QPoint ControlClickPoint(TControl* Control);
    static QPoint GridClickCell(TStringGrid* AOwner); // (col, row), (-1, -1) outside the cells
    // The panel at a client x: borders count for the later panel, the last panel takes the rest;
    // 0 in simple-panel mode, -1 without panels.
    static int IndexOfPanelUnderMouse(TStatusBar* StatusBar, int AX);
    static int IndexOfPanelClickInStatusBar(TStatusBar* StatusBar);
    static void InsertProgressInStatusBar(TProgressBar* Child, TStatusBar* Parent, int PanelIndex, int Color);

    // The progress receiver of TEventUtils: -n sets position 0 and maximum n, a value of 0 or more the
    // position; then pending events are processed (main thread only).
    static void IntProgressEvent(int Value, TProgressBar* Progress);

    // --- page trees from data sets of page records (ID, Parent_ID, Level, OrdNum, optional CompName
    // and Visible, a caption field). A page carries its ID as Tag; the page control that holds the
    // pages of parent P carries P + 10000, the root page control RootID + 10000. ---
    // Frees AParent's children and builds the tree level by level; CreateFunc nil: CreateStdPageControl.
    static void LoadPagesFromDataSet(QObject* AOwner, TWinControl* AParent, TDataSet* DS,
                                     const TCreatePageControlFunc& CreateFunc, const TCreatePageHandler& PageHandler,
                                     const TNotifyEvent& CreateChildEvent, const QString& TextField, int RootID);
    // The pages of one level; the number created. A page control made for a parent gets a generated
    // name (the row's CompName belongs to the page); a page the creator does not make is skipped.
    static int LoadPagesFromDataSetEx(QObject* AOwner, TDataSet* DS, TStrings* List, int ALevel,
                                      const TCreatePageControlFunc& CreateFunc,
                                      const TCreatePageHandler& PageHandler, const TNotifyEvent& CreateChildEvent,
                                      const QString& TextField);
    // Dest["$level"]["$sort"]["$key"] (upper-case hex of at least four digits) for every record of a
    // level other than 0; levels and sort keys sorted by text, keys in order of appearance.
    static void ParseDataSetByLevels(TDataSet* DS, const QString& LevelName, const QString& SortName,
                                     const QString& KeyName, TQueryList* Dest);
};

// Sorts QList itself (FirstLevel) or the child list of each of its items.
void SortQueryListItems(TQueryList* QList, bool FirstLevel);

// --- controls from one-line definitions "name:class name" and property lines "path=value" ---
TControl* CreateControl(QObject* AOwner, TWinControl* AParent, const QString& Definition);
// The number of lines written; a line whose value does not fit, or whose write fails, is skipped
// and the rest still applied.
int LoadControlProps(QObject* Control, TStrings* Props);
TControl* CreateControlAndLoadProps(QObject* AOwner, TWinControl* AParent, const QString& Definition,
                                    TStrings* Props);
