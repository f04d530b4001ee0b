#pragma once

// The grid of a signal frame: the signals chosen for one region of the Ethernet table, one group row
// per signal group with its signal rows directly below it (name, information number, optional class,
// hint and, in the value group, the value sent). Laid out from the table configuration of the
// description database merged with the device's own; the rows come from and go back to the region's
// signal list, and to the two text forms of the settings files.
//
// Row 0 holds the column titles, column 0 the node marks; the configured columns start at column 1.
// Cell objects: a group's kind cell holds its number of signal rows, a signal's number cell its
// information number, a value cell its position in the group + 1.

#include "Grids.h"
#include "uBaseTypes.h"
#include "uEthData.h"
#include "uEtherTypes.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QBuffer;
class TAdvTreeViewNode;
class TImageList;
class TQueryList;
class TStrings;
class TWinControl;

class TEtherGrid : public TStringGrid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEtherGrid(QObject* AOwner = nullptr);
    ~TEtherGrid() override;

    // ---- layout ----
    // The whole layout: columns, groups of the device list then of the common one (the device list
    // wins), empty groups dropped, formats, value hints, then Init with the "Options" item.
    void LoadLayoutFromConfigList(TWinControl* AParent, TQueryList* ConfigList, TQueryList* CfgDevList,
                                  const TEtherFloatParamsFunc& AParamsFunc, const TStrStrFunc& LangStrFunc,
                                  bool HideVolColumn, bool HideClsColumn);
    // Columns and group rows from the layout; AOptions may be missing (bold titles, 23, 26).
    void Init(TWinControl* AParent, TQueryList* AOptions);
    // The captions of the value rows become the value group's hints (and its "Hints" in ConfigList
    // when that list is empty there).
    void CollectFloatHints(TQueryList* ConfigList);
    // Images 0 and 1: the collapsed and expanded node marks; fewer than two change nothing.
    void AssignIconImages(const TImageList* Images);

    // The first hints of a group stay; each line goes through TranslateHint.
    void SetNodeHints(const QString& NodeCaption, const QStringList& NodeHints);
    // nullptr when the group has none.
    const QStringList* GetNodeHints(const QString& NodeCaption) const;
    QString TranslateHint(const QString& Hint) const;
    QStringList TranslateHints(const QStringList& Src) const;
    void SetClassID(const QString& Name, int ClassID);
    int GetClassID(const QString& Name) const;
    void AddHiddenKey(const QString& Key);
    bool ExistsHiddenKey(const QString& Key) const;

    bool HideClsCol() const { return fHideClsCol; }
    // Only with a class column.
    void SetHideClsCol(bool Value);
    bool HideVCol() const { return fHideVCol; }
    // Only with a value column and without a class column.
    void SetHideVCol(bool Value);
    // Widths of all columns, column 0 first, joined by "|".
    QString GridColWidthStr() const;
    TEtherLayoutParams* LayoutPtr() { return &fLayout; }
    TEtherNodeKeyRangeRecs* RangeRecsPtr() { return &fLayout.RangeRecs; }
    QString EthFloatKey() const { return FloatKey; }
    void SetEthFloatKey(const QString& Value) { FloatKey = Value; }
    bool UseIndex() const { return fUseIndex; }
    TEtherFloatParamsFunc ParamsFunc() const { return fParamsFunc; }
    void SetParamsFunc(const TEtherFloatParamsFunc& Value) { fParamsFunc = Value; }

    QString HintSection;

    // ---- rows ----
    void AddRootItem(const QString& AText, int AKey);
    // Inserts a signal row below ARow; returns the new row. Hints nullptr: the group's hints.
    int InsertChildAt(int ARow, int AIndex, int LineIdx, const QString& NodeCaption, const QString& AText,
                      const QString& AInfo, const QStringList* Hints, bool AddFloat, bool AddKey);
    // In name order among the group's rows; selects the new row.
    int InsertChild(int AParentRow, int AIndex, int LineIdx, const QString& AText, const QString& AInfo,
                    bool AddFloat);
    // The whole group: every key chosen, a row per position in the order of the ranges.
    void InsertChildren(int AParentRow, int ACount, bool AddFloat, int ATag = 0);
    // Rows 0 and 1 are never removed. InfNum 0 is read from the row's number cell.
    void RemoveChild(int ARow, int InfNum, const QString& AName);
    void RemoveChildren(int AParentRow, const QString& AName);
    void ClearAllChildren();
    // Every signal row and the destination list.
    void ClearNodes();
    // A check change in the signal tree.
    void ChangeChildStateEvent(TAdvTreeViewNode* ANode);

    int FindParent(const QString& AText) const;
    bool FindParentRow(const QString& AText);
    int FindChild(int AParentRow, int ACol, const QString& AText) const;
    int FindInfNumIndex(int AParentRow, int InfNum) const;
    int FindChildPlace(int AParentRow, int ACol, const QString& AText) const;
    QString GetParentTextAt(int ARow) const;
    QString GetParentText() const;
    QString GetChildText(int ARow, int ACol) const;
    void SetInfoNumAtRow(int ARow, int InfNum);
    int GetInfoNumAtRow(int ARow) const;
    void SetNodeStyleInfo(int AParentRow);
    // The selected cell's text to the clipboard, with the hint "Copied: <text>" for 800 ms.
    void CopyCell(QWidget* AParent = nullptr);

    // ---- node rows ----
    bool IsNode(int ARow) const;
    // The group row of a row (the row itself for a group row), -1 for the title row or none.
    int GetNodeRow(int ARow) const;
    // Number of signal rows of a group row.
    int GetChildCount(int ANodeRow) const;
    bool IsExpanded(int ANodeRow) const;
    void ExpandNode(int ANodeRow);
    void ContractNode(int ANodeRow);
    void ExpandAll();
    void ContractAll();
    // How a cell is drawn: size 10, the title row bold (as configured), column 1 of a group with rows bold.
    QFont CellFont(const QFont& Base, int ACol, int ARow) const;
    // Whether the title row was laid out over several lines.
    bool MultiLineTitles() const { return fMultiLineTitles; }

    // ---- value editing ----
    // Whether a value editor opens in the cell: the value column shown and the cell's object above 0.
    bool CanEditCell(int ACol, int ARow) const;
    // The editor is chosen: remembers the text and the value group's row; false when there is no
    // editor for the cell.
    bool BeginValueEdit(int ACol, int ARow);
    // Validation of a typed text: not a number restores the previous text (false); a number is kept
    // within its limits, written back and the change step runs.
    bool ValidateValueText(int ACol, int ARow, const QString& AText);
    // When the text differs from the remembered one: stored into the destination list, OnCellChanged.
    void CellValueChanged(int ACol, const QString& AText, int ARow);
    void EndValueEdit();
    bool CellChanged() const { return fCellChanged; }
    bool ChangeMode() const { return fChangeMode; }
    TNotifyEvent OnCellChanged() const { return fOnCellChanged; }
    void SetOnCellChanged(const TNotifyEvent& Event) { fOnCellChanged = Event; }

    // ---- signal lists and values ----
    void LoadNodes();
    void SaveNodes();
    void LoadSrcDataFromStream(QBuffer& Src, int RegID);
    void LoadNodesFromStream(QBuffer& Src, int RegID);
    void SaveSrcDataToStream(QBuffer& Dst, int RegID);
    void SyncronizeBuffers(bool FromSrcData);
    bool DataChanged() const;
    // A TQueryList takes the grouped form, any other list the flat form.
    void LoadNodesFromList(TStrings* List, int RegID);
    void SaveNodesToList(TStrings* List, int RegID);
    bool GetNodeInfo(const TInfData& InfData, TEtherCellData& CellData);
    void FillCellData(const TEtherNodeRec& NodeRec, TEtherCellData& CellData) const;
    void AddRowByCellInfo(const TEtherCellData& CellData);
    // Option: "", "Min", "Max" or "Mid".
    QString GetFormattedValue(int AIndex, double AValue, const QString& DefValue, const QString& Option = {});
    QString GetFloatValueStr(int AIndex, double AValue);
    void SaveFloatValues();
    bool SaveFloatValueEx(int FParentRow, int FChildRow, TInfData& InfData, double AValue);
    bool UpdateDstData(int ARow, int ACol, const QString& AValue);
    int IndexInDstData(int InfNum) const;
    int GetNodeRecIndex(int InfNum) const;
    void SetInfData(TInfData& InfData, const TEtherNodeRec& NodeRec) const;
    static void CopyInfDataArray(const TInfDataArray& Src, TInfDataArray& Dst) { Dst = Src; }
    // Kept for the callers of the old interface; they only empty the lists or do nothing.
    void SaveItemStates(const QMap<QString, QList<int>>& SrDic, TInfDataArray& Dst) const;
    void SaveItemStatesDef(const QMap<QString, QList<int>>& SrDic);
    void InitWorkData() {}
    void OnInsertKeyValueRange(int, int, const QString&) {}
    int GetNodeRecIndex(const QString&) const { return -1; }
    const TEtherNodeRecArray* GetNodeRecsPtr() const { return nullptr; }
    TInfDataArray* SrcDataPtr() { return &fSrcData; }
    const TInfDataArray& DstData() const { return fDstData; }

private:
    void LoadColumns(TQueryList* ConfigList, bool HideVolColumn);
    void LoadRanges(TQueryList* Ranges, bool WithClasses);
    QString ColumnTitle(const QString& Key, const QString& LangSection) const;
    void InstallGridEvents();
    void UpdateNodeMark(int ANodeRow);
    void SetNodeRowHidden(int ANodeRow, bool Hidden);
    void SelectCell(int ACol, int ARow);
    bool FetchParams(int AIndex);
    int FindValueGroupRow() const;
    bool ValueColumnShown() const;

    TEtherLayoutParams fLayout;
    QStringList fHiddenKeys;
    QString FloatKey;
    bool fUseIndex = false;
    bool fHideVCol = false;
    bool fHideClsCol = false;
    bool fMultiLineTitles = false;
    bool fTitleBold = true;
    TEtherFloatParamsFunc fParamsFunc;
    TEtherFloatParamsAnswer fParams;
    TStrStrFunc fLangFunc;
    QPixmap fNodeMarks[2];

    TInfDataArray fSrcData;
    TInfDataArray fDstData;
    QString EditStr;
    QString ValueStr;
    int fPntFloatRow = -1;
    TNotifyEvent fOnCellChanged;
    bool fCellChanged = false;
    bool fChangeMode = false;
};
