#pragma once

#include "DynArrays.h"
#include "uBaseTypes.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

class QObject;
class TControl;
class TWinControl;
class TForm;
class TStrings;
class TStringGrid;
class TStatusBar;
class TTimeCounter;
class TTreeNode;
class TTreeNodes;
class TFileDialog;
class TListBox;
class TSplitter;

// Message and question boxes whose texts come from language keys, integer input, file dialogs, the
// status-bar progress text, tree and control paths, placement of forms, and string-grid columns.
// Everything runs on the UI thread.
namespace KV61RT {

// -- plain boxes (caption first)
int ShowErrorDialog(const QString& Caption, const QString& Text);
int ShowInfoDialog(const QString& Caption, const QString& Text);
int ShowWarningDialog(const QString& Caption, const QString& Text);
bool ShowYesNoQuestionDialog(const QString& Caption, const QString& Text);
// 1 Yes, 0 No, -1 Cancel.
int ShowYesNoCancelDialog(const QString& Caption, const QString& Text);
// 1/0 for dlgQuery, -1 for every other type; no box for dlgCancel and dlgNumber.
int ShowCustomInfoDialog(const QString& Caption, const QString& Text, TCustomDialogType Type);
void ShowConnectionErrorDlgDef();
void ShowInfoWaitForEndDialogDef();

// -- keyed boxes
QString GetLangStrValue(const QString& Section, const QString& Key);
void ShowLangErrorDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                         const QString& Arg = {});
// The caption and text a key gives: a key holding "\" is looked up, a text holding "|" is split.
QStringList ResolveCaptionMsgKey(const QString& Key, const QString& Arg);
// 255 when the key gives no caption and text.
int ShowYesNoQuestionDialogEx(const QString& Key, const QString& Arg);
int CustomInputQuery(const QString& Key, QString& Value);
int ShowCustomInfoDialogEx(const QString& Key, const QString& Arg, TCustomDialogType Type);
// Text split at Separator into caption and text; fewer than two parts raise.
int ShowCustomInfoDialog(const QString& Text, TCustomDialogType Type, QChar Separator);
int ShowCustomInfoDlgWithKey(const QString& Key, TCustomDialogType Type);
// -2 and no box when no caption and text can be formed.
int ShowCustomMessageDlg(const QString& Key, const QString& Default, TCustomDialogType Type,
                         const QString& Arg = {});
// "Section\CaptionName\TextKey", the text key possibly "Stem;A-B" joining several entries.
bool ShowYesNoDlgWithKey(const QString& Key);

// -- input
bool InputInteger(const QString& Caption, const QString& PromptFormat, const QString& DoneText,
                  const QString& ErrorText, int Default, int Min, int Max, int& Value);
bool CustomInputInteger(const QString& Key, int Default, int Min, int Max, int& Value);
void AutoSizeControl(TControl* Control, int Margin, const QString& Text, TCustomControlType ControlType);

// -- status-bar progress: a negative position starts a run of -Position steps, 0 clears the panel
void ShowTextProgressInStatusBar(TStatusBar* StatusBar, int PanelIndex, TTimeCounter* Counter, int& AnimIndex,
                                 int& Total, int Position);

// -- file dialogs (the caller frees a dialog it gets)
TFileDialog* CreateFileDialog(QObject* Owner, const QString& Title, const QString& FilterCaption,
                              const QString& Ext, bool IsOpen);
// nullptr for an unknown kind.
TFileDialog* CreateFileDialogEx(QObject* Owner, const QString& Kind, const QString& Name, bool IsOpen);
// A dialog for the type TypeName of the platform's file types text ("MainProg\\FileTypes": a type's name on
// a line of its own, its settings indented below it); nullptr when the text has no such type or its
// settings are incomplete.
TFileDialog* CreateFileDialogByFileType(const QString& FileTypes, const QString& TypeName, bool IsOpen);
QString GetFileNameByDialog(TFileDialog* Dialog, const QString& DefaultName);
QString GetCustomFileName(QObject* Owner, const QString& Folder, const QString& Kind, const QString& Name,
                          bool IsOpen);
void ProcessFileWithDialog(TFileDialog* Dialog, const TFileNameProc& Proc, const QString& DefaultName);
QString SaveBinDataToFileByDialog(TConstMemBlock Data, int Size, QObject* Owner, const QString& Title,
                                  const QString& FilterCaption, const QString& Ext,
                                  const QString& DefaultName);
QString SaveBytesToFileByDialog(const TBytes& Bytes, QObject* Owner, const QString& Title,
                                const QString& FilterCaption, const QString& Ext, const QString& DefaultName);
// Reading passes the file's bytes to Proc; writing stores what Proc filled, and only when it returned.
using TBytesProc = std::function<void(TBytes& Bytes)>;
void ProcessFileWithCustomProcRef(const QString& FileName, const TBytesProc& Proc, bool IsRead);
bool ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool IsRead);

// -- trees and control paths
TTreeNodes* GetTreeNodes(TControl* Control);
TTreeNode* GetChildByText(TTreeNode* Node, const QString& Text, bool MakeVisible);
TTreeNode* GetNodeByText(TTreeNodes* Nodes, const QString& Text, bool MakeVisible);
int SaveNodesWithText(TTreeNodes* Nodes, TStrings* List);
int LoadTextIntoNodes(TTreeNodes* Nodes, const TStrings* List);
TIntegerDynArray GetNodeStepDownIntArray(TTreeNode* Node);
TStringDynArray GetNodeStepDownStringArray(TTreeNode* Node);
TStringDynArray GetControlStepDownStringArray(TControl* Control);
QString GetControlStepDownString(TControl* Control, const QString& Separator);

// -- placement
void DisplayFormInsideWinControl(TForm* Form, TWinControl* Container, TForm* HostForm, bool InContainer,
                                 bool Visible);
// Mode 0 hide, 1 show, -2 toggle, -1 apply the current state again; the visibility afterwards.
bool ToggleWinControlVisibility(TControl* Control, TSplitter* Splitter, int Mode);
// Mode 1 right, 0 bottom, -1 the current kind again; true when the control ends at a side.
bool ToggleWinControlLayOut(TControl* Control, TControl* Other, TSplitter* Splitter, int Mode, int Margin);
void AdjustFormPosition(TControl* Anchor, TControl* Form, int Horizontal, int Vertical, bool Above);
// Proc(object, page index, depth) for the control and, depth first, every page below it.
using TPageDepthProc = std::function<void(QObject* Page, int Index, int Depth)>;
void EnumControlPages(TWinControl* Control, const TCustomGetPageOrCountFunc& PageFunc,
                      const TPageDepthProc& Proc);

// -- string grids, dual lists and list boxes
void ImportTitlesFromArray(TStringGrid* Grid, const TStringDynArray& Titles);
void SetGridColWidths(TStringGrid* Grid, const TIntegerDynArray& Widths);
// Compare(list, index, value): item minus value.
using TVarItemSortFunc = std::function<int(const TStrings* List, int Index, const QVariant& Value)>;
int CompareItemObject(const TStrings* List, int Index, const QVariant& Value);
bool QuickFindVariant(int& Index, const TStrings* List, const QVariant& Value,
                      const TVarItemSortFunc& Compare);
void MoveListBoxItemsWithObjects(TListBox* Source, TListBox* Target, bool All, int FromIndex);

// The two lists of a dual-list dialog (first: shown columns, second: hidden ones) and its run.
class TDualListDialog
{
public:
    virtual ~TDualListDialog() = default;
    virtual TStrings* List1() = 0;
    virtual TStrings* List2() = 0;
    // True when the user confirmed.
    virtual bool Execute() = 0;
};

QString GetColumnVisibilityStr(TStringGrid* Grid);
void ApplyColumnVisibilityStr(TStringGrid* Grid, const QString& Text);
void ChangeColumnVisibility(TStringGrid* Grid, TDualListDialog& Dialog, int FirstColumn);
using TWidthArray = QList<std::uint16_t>;
// Order entries come from stored text: one outside the widths or the columns is skipped.
void GetColumnWidthArray(TStringGrid* Grid, int FirstColumn, const TIntegerDynArray* Order,
                         TWidthArray& Widths);
void NormalizeColumnWidthArray(TWidthArray& Widths, const TIntegerDynArray& Order, int FirstIndex);
void ApplyColumnWidthArray(TStringGrid* Grid, const TWidthArray& Widths, int FirstColumn,
                           const TIntegerDynArray* Order);

} // namespace KV61RT
