#pragma once

#include "Controls.h"

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QTableWidget;
class QTableWidgetItem;
class QWidget;
class TObject;
class TImageList;
namespace GridsEditors_impl { class TGridCellDelegate; }

// The in-place editor a cell gets (the TMS grid's editor kinds this system uses).
enum TEditorType
{
    edNone,
    edNormal,
    edSpinEdit,
    edFloatSpinEdit,
    edComboList,
    edCheckBox
};

// What an editor is set up with: spin range and step, digits after the point, the longest text, and
// the items of a drop-down list, each with the object it stands for.
struct TGridEditorProp
{
    double MinValue = 0;
    double MaxValue = 0;
    double Increment = 1;
    int Precision = 0;
    int MaxLength = 0; // 0: no limit
    QStringList ComboItems;
    std::vector<TObject*> ComboObjects;
};

// How a cell is drawn: its background, bold font and point size, and alignment.
struct TGridCellLook
{
    TColor Color = clWindow;
    bool Bold = false;
    int FontSize = 0; // 0: the grid's font
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A rectangle of cells in cell coordinates, corners included.
struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// A grid of text cells. Fixed rows and columns are ordinary cells (row 0 and column 0 count in
// cell coordinates) that are drawn as headers and cannot be edited.
class TStringGrid : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(Vcl::TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(int Col READ Col WRITE SetCol STORED false)
    Q_PROPERTY(int Row READ Row WRITE SetRow STORED false)
    Q_PROPERTY(TNotifyEvent OnSelectionChange READ OnSelectionChange WRITE SetOnSelectionChange)
public:
    Q_INVOKABLE explicit TStringGrid(QObject* AOwner = nullptr);

    int ColCount() const;
    void SetColCount(int value);
    int RowCount() const;
    void SetRowCount(int value);
    int FixedCols() const { return fFixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return fFixedRows; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return fDefaultColWidth; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return fDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    TGridOptions Options() const { return fOptions; }
    void SetOptions(TGridOptions value);
    TScrollStyle ScrollBars() const { return fScrollBars; }
    void SetScrollBars(TScrollStyle value);

    // Cells[ACol, ARow]; reading outside the grid gives "", writing there raises the index error.
    QString Cells(int col, int row) const;
    // Removes one row (the platform's protected DeleteRow, public here for the grids built on this one).
    void DeleteRow(int row);
    // Inserts an empty row before row (row == RowCount appends); the rows below move down.
    void InsertRow(int row);
    void SetCells(int col, int row, const QString& value);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int Col() const;
    void SetCol(int value);
    int Row() const;
    void SetRow(int value);
    // The selected block: with goRangeSelect the user extends it from the current cell (Shift with a
    // click or the arrows), without it the block is the current cell. With goRowSelect it spans the
    // data columns. The current cell alone when nothing is selected.
    TGridRect Selection() const;
    // Selects the block (corners in any order) and makes its bottom-right cell current; a corner
    // outside the grid raises the index error.
    void SetSelection(const TGridRect& value);
    int TopRow() const;
    int LeftCol() const;
    // The cell under a point of the control's client area; false (and -1, -1) outside the cells.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // The cell's rectangle in client coordinates (empty when scrolled out of view).
    QRect CellRect(int col, int row) const;

    TNotifyEvent OnSelectionChange() const { return fOnSelectionChange; }
    void SetOnSelectionChange(const TNotifyEvent& e) { fOnSelectionChange = e; }

    // Hidden columns keep their place: ColCount counts them, and a column's header is its cell in row 0.
    void HideColumn(int col);
    void UnHideColumn(int col);
    void UnHideColumnsAll();
    bool IsHiddenColumn(int col) const;
    int NumHiddenColumns() const;

    QTableWidget* Table() const { return fTable; }

    // --- check-box cells, an integer per cell, click and hint events (the TMS grid's extras) ---
    // A two-state box (AllowGrayed false) or a three-state one (unchecked, checked, grayed) in the cell.
    void AddCheckBox(int col, int row, TCheckBoxState state, bool allowGrayed);
    void RemoveCheckBox(int col, int row);
    bool HasCheckBox(int col, int row) const;
    // cbUnchecked for a cell without a box.
    TCheckBoxState CheckBoxState(int col, int row) const;
    // Setting a state raises no click event.
    void SetCheckBoxState(int col, int row, TCheckBoxState state);
    // Whether the user may toggle the boxes of the cell.
    void SetCheckBoxEnabled(int col, int row, bool enabled);
    // The integer kept with a cell (0 when none); writing outside the grid raises the index error.
    // Picture cells: an index into Images drawn centred in the cell, changed in place (status grids
    // show a lamp per cell this way). ImageIdx is -1 for a cell without a picture; SetImageIdx changes
    // only a cell that has one. A picture index outside Images draws nothing.
    TImageList* Images() const;
    void SetImages(TImageList* value);
    void AddImageIdx(int col, int row, int imageIndex);
    void SetImageIdx(int col, int row, int imageIndex);
    int ImageIdx(int col, int row) const;
    bool HasImage(int col, int row) const { return ImageIdx(col, row) >= 0; }

    std::intptr_t CellObject(int col, int row) const;
    void SetCellObject(int col, int row, std::intptr_t value);

    // An object per cell, like the platform grid's Objects[ACol, ARow]; the grid does not own it.
    TObject* Objects(int col, int row) const;
    void SetObjects(int col, int row, TObject* value);

    // --- typed in-place editors and the cell events of the TMS grid ---
    // Colours stay TColor (BGR) and convert when painting.
    TColor ActiveCellColor() const { return fActiveCellColor; }
    void SetActiveCellColor(TColor value);
    bool ActiveCellShow() const { return fActiveCellShow; }
    void SetActiveCellShow(bool value);
    TColor FixedColor() const { return fFixedColor; }
    void SetFixedColor(TColor value);
    TColor HoverRowColor() const { return fHoverRowColor; }
    void SetHoverRowColor(TColor value) { fHoverRowColor = value; }

    // Whether the user may edit the cell: editing on, a data cell, and OnCanEditCell agreeing.
    bool CanEditCell(int col, int row) const;
    // The editor a cell gets and its set-up, as the events choose them (edNormal without events).
    TEditorType CellEditorType(int col, int row) const;
    TGridEditorProp CellEditorProp(int col, int row) const;
    // The text shown and the text editing starts from (the cell text unless the events change it).
    QString DisplayText(int col, int row) const;
    QString EditText(int col, int row) const;
    TGridCellLook CellLook(int col, int row) const;
    // Opens the in-place editor of the cell as a user's double click would; nullptr when the cell
    // cannot be edited or takes no editor.
    QWidget* ShowInplaceEditor(int col, int row);
    QWidget* InplaceEditor() const;
    // What a user's edit does: a typed text, a chosen list item, a toggled box. Each is refused
    // (false) where the user could not do it.
    bool EditCellText(int col, int row, const QString& text);
    bool SelectComboItem(int col, int row, int itemIndex);
    bool ToggleCheckBox(int col, int row);

    std::function<void(int col, int row, TEditorType& editor)> OnGetEditorType;
    std::function<void(int col, int row, TEditorType editor, TGridEditorProp& prop)> OnGetEditorProp;
    std::function<void(int col, int row, bool& canEdit)> OnCanEditCell;
    std::function<void(int col, int row, bool selected, TGridCellLook& look)> OnGetCellColor;
    std::function<void(int col, int row, Qt::Alignment& alignment)> OnGetAlignment;
    std::function<void(int col, int row, QString& value)> OnGetDisplText;
    std::function<void(int col, int row, QString& value)> OnGetEditText;
    std::function<void(int col, int row, bool& canToggle)> OnCheckBoxCanToggle;
    std::function<void(int col, int row, int itemIndex)> OnComboChange;
    std::function<void(int col, int row, const QString& value)> OnEditChange;
    std::function<void(int col, int row, int value)> OnSpinClick;
    std::function<void(int col, int row, double value)> OnFloatSpinClick;
    std::function<void()> OnSelectionChanged;

    std::function<void(int col, int row)> OnClickCell;
    // The user toggled a box; state is the new one.
    std::function<void(int col, int row, TCheckBoxState state)> OnCheckBoxClick;
    // The text shown as the tool tip of the cell under the mouse (becomes the grid's Hint).
    std::function<QString(int col, int row)> OnGetCellHint;

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    void ApplySelectionMode();
    void StyleFixedCells(int fromRow = 0);
    void StyleFixedCell(QTableWidgetItem* item);
    QTableWidgetItem* CheckedItem(int col, int row);
    void CellItemChanged(QTableWidgetItem* item);
    void InstallCellHints();

    friend class GridsEditors_impl::TGridCellDelegate;
    void InstallEditors();
    void RunEditChange(int col, int row, const QString& text);
    void RunComboChange(int col, int row, int itemIndex, const QString& text);

    bool fSettingCheck = false;
    GridsEditors_impl::TGridCellDelegate* fDelegate = nullptr;
    TColor fActiveCellColor = TColor(10472095);
    bool fActiveCellShow = false;
    TColor fFixedColor = clBtnFace;
    TColor fHoverRowColor = clCream;

    QTableWidget* fTable;
    QPointer<QObject> fImages; // a TImageList
    int fFixedCols = 1;
    int fFixedRows = 1;
    int fDefaultColWidth = 64;
    int fDefaultRowHeight = 24;
    TGridOptions fOptions;
    TScrollStyle fScrollBars = ssBoth;
    TNotifyEvent fOnSelectionChange;
};

// The JVCL string grid: columns can be hidden and shown again, and sized to their texts.
class TJvStringGrid : public TStringGrid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TJvStringGrid(QObject* AOwner = nullptr);

    void HideCol(int col);
    // Shows the column again with the given width (the default width for 0 or less).
    void ShowCol(int col, int width = 0);
    bool IsHidden(int col) const;
    // Width of the widest text in the column plus padding, at least minWidth.
    void AutoSizeCol(int col, int minWidth, int padding);
    // The same rule for one new text: the column only grows, so filling a long grid stays linear.
    void GrowColToFit(int col, const QString& text, int minWidth, int padding);
    int CellTextWidth(const QString& text) const;
};
