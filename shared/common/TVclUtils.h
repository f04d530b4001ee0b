#pragma once

#include "Events.h"
#include "uBaseTypes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QFont;
class QObject;
class TCheckListBox;
class TCollection;
class TCollectionItem;
class TComboBox;
class TListItem;
class TListItems;
class TListView;
class TPopupMenu;
class TQueryList;
class TTreeNode;
class TTreeNodes;
class TTreeView;
class TControl;
class TFont;
class TForm;
class TMenuItem;
class TQueryList;
class TRegExTask;
struct TGraphic;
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
// The options of a control tree: each names the property stored (the option name without "sp").
enum TSaveParentProp : std::uint8_t
{
    spName,
    spHash,
    spCaption,
    spText,
    spTitle,
    spLinkID,
    spTag,
    spVisible
};
using TSaveParentProps = TSet<TSaveParentProp>;
// Decides whether a component's value line is made; it may change the values first.
using TCompValuesEnableFunc = std::function<bool(QObject* C, TStringDynArray& Values)>;
using TIntProgressProc = std::function<void(int Value)>;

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

    // --- control descriptions and caption lists ---
    static QString GetControlText(TControl* Control);    // trimmed
    static QString GetTextOfControl(TControl* Control);  // untrimmed
    static QString GetMinControlInfo(QObject* Control);  // "name:class", "<Empty:Empty>" for none
    static QString GetControlPropStrDef(QObject* Control, const QString& Prefix);
    // "shown name" + PropDelim + value text; with SkipEmpty an empty value gives "".
    static QString GetPropTypeValueStr(QObject* Control, TControlPropType PropType, QChar PropDelim,
                                       bool SkipEmpty);
    // Prefix + property text + CR LF per kind, the whole trimmed at the right end.
    static QString GetControlPropStr(QObject* Control, const TControlPropArray& PropTypes, const QString& Prefix,
                                     QChar PropDelim);
    static QString GetControlPropStrWithLevel(QObject* Control, const TControlPropArray& PropTypes, int Level,
                                              QChar PropDelim, bool FirstIsName);
    static void GetControlPropList(QObject* Control, const TControlPropArray& PropTypes, TStrings* List, int Level,
                                   QChar PropDelim, bool FirstIsName, bool SkipEmpty);
    // The control tree as a query list: a node per control keyed by its HeaderProp value, the stored
    // options inside the node (or under PropNodeName), children below.
    static void ScanParentWithQueryList(TWinControl* AParent, const TControlFunc& EnableFunc, TQueryList* QParent,
                                        const QString& PropNodeName, const QString& EmptyPropValue,
                                        TSaveParentProps SaveOptions, TSaveParentProp HeaderProp, bool SaveParent);
    static QString GetParentTreeStr(TWinControl* AParent, const TControlFunc& EnableFunc,
                                    const QString& PropNodeName, const QString& EmptyPropValue,
                                    TSaveParentProps SaveOptions, TSaveParentProp HeaderProp, bool SaveParent);
    // That tree, as tab-indented text, loaded into the tree view (its nodes replaced).
    static void GetTreeOfControl(TTreeView* Tree, TWinControl* Control, const TControlFunc& EnableFunc,
                                 const QString& PropNodeName, const QString& EmptyPropValue,
                                 TSaveParentProps SaveOptions, TSaveParentProp HeaderProp, bool SaveParent);
    static int GetCompPropValues(const TComponentArray& Comps, TStrings* List, const QString& PropName);
    // "@Local" and "@Total" give the numbers as eight digits, "@text" the constant text, other names
    // the property at that path; returns how many values are not empty.
    static int CollectPropValues(QObject* C, const TStringDynArray& PropNames, TStringDynArray& PropValues,
                                 bool UseEqualSign, bool UseQuotes, int Local, int Total);
    static int CollectComponentCaptionsEx(QObject* AOwner, TStrings* List, const TCompValuesEnableFunc& EnableFunc,
                                          QChar Delim, bool UseEqualSign, bool UseQuotes,
                                          const QString& SemiColPropNames, const TIntProgressProc& ProgressProc);
    static int CollectControlCaptionsEx(TControl* AParent, TStrings* List, const TCompValuesEnableFunc& EnableFunc,
                                        QChar Delim, bool UseEqualSign, bool UseQuotes,
                                        const QString& SemiColPropNames, const TIntProgressProc& ProgressProc);
    static void ReplaceCaptionsOfControls(TControl* AParent, const QList<TRegExTask>& ATaskArray);
    // A new bitmap of the control's width and height with its image; nullptr for no control.
    static std::unique_ptr<TGraphic> GetControlBitmap(TControl* AControl);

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

    // --- tree views (tree-view text: one node per line, one leading TAB per level) ---
    static TTreeNode* FindNodeByData(TTreeView* Tree, std::intptr_t AData);
    static TTreeNode* FindChildNodeByFunc(TTreeNode* AParent, const std::function<bool(TTreeNode*)>& Func);
    static TTreeNode* FindChildNodeByText(TTreeNode* AParent, const QString& AText);
    // Exchanges the node with its next (Down) or previous sibling; expanded states stay.
    static void SwapTreeNodes(TTreeNode* Node1, bool Down);
    static void LoadTreeFromList(TTreeView* Tree, const TStrings* List);
    static void LoadTreeFromString(TTreeView* Tree, const QString& s);
    static QString SaveTreeAsString(TTreeView* Tree);
    static void SaveTreeToList(TTreeView* Tree, TStrings* List);
    static void LoadTreeFromQueryList(TTreeView* Tree, const TQueryList* List);
    // An item whose child is a plain string list gets no node.
    static void LoadNodesFromQueryList(TTreeNodes* Nodes, const TQueryList* QList);
    // Level >= 0: the node's line (Level TABs + Func(Node)); then its children one level deeper.
    static void SaveNodeToList(TTreeNode* Node, TStrings* List, const std::function<QString(TTreeNode*)>& Func,
                               int Level);
    static void LoadNodeFromList(TTreeNode* AParent, const TStrings* List,
                                 const std::function<TTreeNode*(TTreeNode*, const QString&)>& Func);
    static void EnumNestedNodeChildren(TTreeNode* AParent, const std::function<void(TTreeNode*)>& Proc,
                                       bool UseParent);
    static void EnumTreeNodeChildren(TTreeNode* AParent, const std::function<void(TTreeNode*)>& Proc);
    // -1 without a list; else the children's texts (with the nodes) and bit i = Func(child i) for the
    // bits the block holds; the number of true answers.
    static int SendTreeNodesToCheckList(TTreeNode* AParent, TStrings* List, TMemBlock CheckedBits,
                                        const std::function<bool(TTreeNode*)>& Func, bool DoClear);

    // --- list views ---
    static QString GetItemCaption(const TListItem* Item, int Index);
    static TListItem* FindItemByData(TListView* ListView, std::intptr_t AData);
    static void EnumListItems(TListView* ListView, const std::function<void(TListItem*)>& Proc);
    static void EnumListItemsEx(TListItems* Items, const std::function<bool(TListItem*)>& Func);
    static void EnumColnItemsEx(TCollection* Coln, const std::function<bool(TCollectionItem*)>& Func);
    // "Caption:width|Caption|..." onto the columns (a width that is no integer leaves the width).
    static void SetColCaptions(TListView* ListView, const QString& ACaptions);
    static void SetColCaptions(TStringGrid* Grid, const QString& ACaptions);
    // The index selected after the deletion, -1 for none.
    static int DeleteItemInListView(TListView* ListView);
    // Appends a title line and one delimited line per item inside one update; returns List's count.
    static int SaveListItemsToListFast(TListView* AOwner, TStrings* List, QChar Delim, bool SaveTitles);
    static int SaveStringItemsToListFast(TStringGrid* AOwner, TStrings* List, QChar Delim, bool SaveTitles);
    // A list view or a string grid; other controls write nothing and give List's count.
    static int SaveItemsToListFast(QObject* AOwner, TStrings* List, QChar Delim, bool SaveTitles);
    static QString ExtractItemCaptions(TListView* ListView, TStrings* Strings, QStringList* Captions, int Index,
                                       const QString& Before, const QString& After, const QString& Delim);
    // Param > 1 inverts every check, else sets it to Param.
    static void ToggleItemsCheck(TListView* LV, int Param);
    // Bits beyond the block are not written; the counts cover every item.
    static void SaveListViewSelection(TListView* LV, TMemBlock Dest, int* Zeros, int* Ones);
    static void LoadListViewSelection(TListView* LV, TConstMemBlock Source, int* Zeros, int* Ones);

    // --- string lists and combo boxes ---
    static int DeleteItemInListEx(TStrings* List, int Index, const TListOperProc& Proc);
    static int DeleteItemInList(int Index, const TListOperProc& Proc);
    static int LoadItemsInComboBox(TComboBox* ComboBox, const QStringList& Source, int IdxBeg, int IdxEnd, int Index,
                                   bool DoClear);
    static int DeleteItemInComboBox(TComboBox* ComboBox);

    // --- check list boxes (bit i is item i; items beyond the block are neither read nor written) ---
    static void SaveCLBSelection(TCheckListBox* CLB, TStrings* Dest);
    static QString GetCLBSelection(TCheckListBox* CLB, const QString& Delim);
    static std::uint32_t GetCLBSelectionInt(TCheckListBox* CLB, TMemBlock Res = {});
    static std::uint32_t SetCLBSelection(TCheckListBox* CLB, TConstMemBlock Src);

    // --- menus ---
    static int IndexOfCheckedItem(TMenuItem* Menu);
    static int IndexOfEnabledItem(TMenuItem* Menu);
    static void ExecFirstEnabledItem(TMenuItem* Item);
    // Shows the menu on a right click (with Ctrl when UseCtrlKey); true when shown.
    static bool InvokePopupMenu(TControl* Control, TPopupMenu* PopupMenu, Qt::MouseButton Button,
                                Qt::KeyboardModifiers Shift, int X, int Y, bool UseCtrlKey);
    static TMenuItem* CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                     const TNotifyEvent& OnClickEvent, QObject* EventOwner, int AtIndex);

    // --- plain message boxes and inputs ---
    static int ShowCustomTypeDialog(const QString& ACaption, const QString& AMessage, int DlgType);
    static bool GetYesNoReply(const QString& ACaption, const QString& AMessage);
    static void ShowErrorDialog(const QString& ACaption, const QString& AMessage);
    static void ShowInfoDialog(const QString& ACaption, const QString& AMessage);
    static void ShowWarningDialog(const QString& ACaption, const QString& AMessage);
    static bool SelectDateOrTime(const QString& Title, double& Value, bool AsTime);
    // A blank or non-integer answer, or one outside Min..Max, shows AError (with the answer for "%s").
    static bool InputInteger(int Value, int Min, int Max, int& Res, const QString& ACaption, const QString& AFormat,
                             const QString& AMessage, const QString& AError);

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
