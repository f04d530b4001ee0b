/*
 * Wraps a QTableWidget that fills the control and presents it as a string grid addressed column
 * first, while Qt's calls take the row first. Sizes, texts, the current cell and hidden columns
 * are kept in the table itself; the fixed counts, default sizes, options and colours are kept in
 * the control and pushed to the table by the setters. Cell items are created only when something
 * has to be stored in them, so a missing item means an empty cell. Whatever adds cells or changes
 * the fixed counts must restyle the fixed cells afterwards, because their look and flags sit on
 * the items. The JVCL variant adds column sizing by text on top of the same calls.
 */
#include "Grids.h"

#include "Exception.h"
#include "ExceptionGuard.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>

TStringGrid::TStringGrid(QObject* AOwner) : TCustomControl(AOwner), fTable(new QTableWidget(5, 5, this))
{
    SetTabStop(true);
    SetInitialBounds(320, 120);
    SetColor(clWindow);
    fOptions = TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
    fTable->horizontalHeader()->hide();
    fTable->verticalHeader()->hide();
    // Without this the style's own minimum would stop narrow columns and rows; with 0 a size such
    // as 2 pixels is kept as given.
    fTable->horizontalHeader()->setMinimumSectionSize(0);
    fTable->verticalHeader()->setMinimumSectionSize(0);
    fTable->horizontalHeader()->setDefaultSectionSize(fDefaultColWidth);
    fTable->verticalHeader()->setDefaultSectionSize(fDefaultRowHeight);
    fTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reads fOptions, so it has to run after they are set above.
    ApplySelectionMode();
    // Follows the current cell, so it also runs when code moves it through SetCol, SetRow or
    // SetSelection. OnSelectionChanged, connected in InstallEditors, follows the selected block
    // instead.
    connect(fTable, &QTableWidget::currentCellChanged, this, GuardedSlot([this] {
                if (fOnSelectionChange.Assigned()) fOnSelectionChange(this);
            }));
    StyleFixedCells();
    // Qt reports row then column; the grid's event takes column then row.
    connect(fTable, &QTableWidget::cellClicked, this, GuardedSlot([this](int row, int col) {
                if (OnClickCell) OnClickCell(col, row);
            }));
    // Arrives for every kind of item change, including text and flags; CellItemChanged picks out
    // the box toggles.
    connect(fTable, &QTableWidget::itemChanged, this,
            GuardedSlot([this](QTableWidgetItem* item) { CellItemChanged(item); }));
    InstallCellHints();
    InstallEditors();
}

int TStringGrid::ColCount() const
{
    return fTable->columnCount();
}

// A negative count becomes 0. New columns also lengthen the fixed rows, so styling starts at row 0
// again.
void TStringGrid::SetColCount(int value)
{
    fTable->setColumnCount(std::max(0, value));
    StyleFixedCells();
}

int TStringGrid::RowCount() const
{
    return fTable->rowCount();
}

void TStringGrid::SetRowCount(int value)
{
    // The old count must be read before the table is resized. Growing from 5 to 8 rows styles rows
    // 5 to 7; shrinking from 8 to 5 starts at row 5, where nothing is left to visit.
    const int old = RowCount();
    fTable->setRowCount(std::max(0, value));
    // Rows that were there keep their looks; only new rows need their fixed cells styled.
    StyleFixedCells(std::min(old, RowCount()));
}

void TStringGrid::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount()) throw Exception::ListIndexError(row);
    fTable->removeRow(row);
}

// Unlike DeleteRow, row may equal RowCount, which appends. Styling runs from the new row
// downwards, so appending visits one row, while an insert near the top also visits the rows that
// moved down.
void TStringGrid::InsertRow(int row)
{
    if (row < 0 || row > RowCount()) throw Exception::ListIndexError(row);
    fTable->insertRow(row);
    fTable->setRowHeight(row, fDefaultRowHeight);
    StyleFixedCells(row);
}

void TStringGrid::SetFixedCols(int value)
{
    fFixedCols = std::max(0, value);
    StyleFixedCells();
}

void TStringGrid::SetFixedRows(int value)
{
    fFixedRows = std::max(0, value);
    StyleFixedCells();
}

// Applies to existing columns too, so widths set one by one through SetColWidths are replaced.
// SetDefaultRowHeight does the same for rows.
void TStringGrid::SetDefaultColWidth(int value)
{
    fDefaultColWidth = value;
    fTable->horizontalHeader()->setDefaultSectionSize(value);
    for (int c = 0; c < ColCount(); ++c)
        fTable->setColumnWidth(c, value);
}

void TStringGrid::SetDefaultRowHeight(int value)
{
    fDefaultRowHeight = value;
    fTable->verticalHeader()->setDefaultSectionSize(value);
    for (int r = 0; r < RowCount(); ++r)
        fTable->setRowHeight(r, value);
}

void TStringGrid::SetOptions(TGridOptions value)
{
    fOptions = value;
    // With goEditing each of Qt's triggers may start an edit; whether a given cell really opens an
    // editor is decided in the delegate through CanEditCell.
    fTable->setEditTriggers(value.testFlag(goEditing) ? QAbstractItemView::AllEditTriggers
                                                      : QAbstractItemView::NoEditTriggers);
    ApplySelectionMode();
    // Qt has one switch for both directions, so either line option alone shows horizontal and
    // vertical lines.
    fTable->setShowGrid(value.testFlag(goVertLine) || value.testFlag(goHorzLine));
}

void TStringGrid::ApplySelectionMode()
{
    fTable->setSelectionBehavior(fOptions.testFlag(goRowSelect) ? QAbstractItemView::SelectRows
                                                                : QAbstractItemView::SelectItems);
    // One block at most, as the platform's grids have: Ctrl does not add a second one.
    fTable->setSelectionMode(fOptions.testFlag(goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                              : QAbstractItemView::SingleSelection);
}

// Starts from the current cell, lets the first selected range replace it and widens the result to
// the bounding box of further ranges. With no current cell and no selection all four values are
// -1, unless row selection sets the columns below.
TGridRect TStringGrid::Selection() const
{
    TGridRect r{Col(), Row(), Col(), Row()};
    const QList<QTableWidgetSelectionRange> ranges = fTable->selectedRanges();
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const QTableWidgetSelectionRange& g = ranges[i];
        if (i == 0) r = {g.leftColumn(), g.topRow(), g.rightColumn(), g.bottomRow()};
        r = {std::min(r.Left, g.leftColumn()), std::min(r.Top, g.topRow()),
             std::max(r.Right, g.rightColumn()), std::max(r.Bottom, g.bottomRow())};
    }
    // Row selection reports the data columns whatever Qt returned: 5 columns with 1 fixed give 1
    // to 4. If every column is fixed, Left falls back to the last column so that it never passes
    // Right.
    if (fOptions.testFlag(goRowSelect) && ColCount() > 0) {
        r.Left = std::min(fFixedCols, ColCount() - 1);
        r.Right = ColCount() - 1;
    }
    return r;
}

// Corners are put in order first: (3,4) to (1,2) becomes columns 1 to 3 and rows 2 to 4, with the
// cell at column 3, row 4 current. Both checks come before any change, so a bad corner leaves the
// grid as it was.
void TStringGrid::SetSelection(const TGridRect& value)
{
    const int left = std::min(value.Left, value.Right), right = std::max(value.Left, value.Right);
    const int top = std::min(value.Top, value.Bottom), bottom = std::max(value.Top, value.Bottom);
    if (left < 0 || right >= ColCount()) throw Exception::ListIndexError(left < 0 ? left : right);
    if (top < 0 || bottom >= RowCount()) throw Exception::ListIndexError(top < 0 ? top : bottom);
    QItemSelectionModel* model = fTable->selectionModel();
    // NoUpdate moves the current cell without touching the selection; the block is then selected
    // as a separate step. If the current cell changes, OnSelectionChange runs here, before the new
    // block is in place.
    model->setCurrentIndex(fTable->model()->index(bottom, right), QItemSelectionModel::NoUpdate);
    fTable->clearSelection();
    fTable->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

// A bar that is allowed still appears only when the cells do not fit; the others are switched off.
void TStringGrid::SetScrollBars(TScrollStyle value)
{
    fScrollBars = value;
    const bool h = value == ssHorizontal || value == ssBoth;
    const bool v = value == ssVertical || value == ssBoth;
    fTable->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    fTable->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// No item exists for a cell that was never written or lies outside the table, and both read as an
// empty string.
QString TStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* item = fTable->item(row, col);
    return item ? item->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& value)
{
    if (col < 0 || col >= ColCount()) throw Exception::ListIndexError(col);
    if (row < 0 || row >= RowCount()) throw Exception::ListIndexError(row);
    QTableWidgetItem* item = fTable->item(row, col);
    // The item is made on the first write. A fixed cell gets its look and flags at that moment, as
    // a new item starts out editable and selectable.
    if (!item) {
        item = new QTableWidgetItem;
        fTable->setItem(row, col, item);
        if (row < fFixedRows || col < fFixedCols) StyleFixedCell(item);
    }
    item->setText(value);
}

int TStringGrid::ColWidths(int col) const
{
    return fTable->columnWidth(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    fTable->setColumnWidth(col, width);
}

int TStringGrid::RowHeights(int row) const
{
    return fTable->rowHeight(row);
}

void TStringGrid::SetRowHeights(int row, int height)
{
    fTable->setRowHeight(row, height);
}

int TStringGrid::Col() const
{
    return fTable->currentColumn();
}

void TStringGrid::SetCol(int value)
{
    // Row() is -1 while no cell is current; the column is then set in row 0. SetRow treats the
    // column the same way.
    fTable->setCurrentCell(std::max(0, Row()), value);
}

int TStringGrid::Row() const
{
    return fTable->currentRow();
}

void TStringGrid::SetRow(int value)
{
    fTable->setCurrentCell(value, std::max(0, Col()));
}

// The row at the viewport's top edge, counted even if partly scrolled away, or -1 when no row is
// there.
int TStringGrid::TopRow() const
{
    return fTable->rowAt(0);
}

int TStringGrid::LeftCol() const
{
    return fTable->columnAt(0);
}

// The viewport test is needed because columnAt looks only at x and rowAt only at y, so a point
// over a scroll bar could still match a cell.
bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    const QPoint p = fTable->viewport()->mapFrom(this, QPoint(x, y));
    col = fTable->viewport()->rect().contains(p) ? fTable->columnAt(p.x()) : -1;
    row = fTable->viewport()->rect().contains(p) ? fTable->rowAt(p.y()) : -1;
    // A point right of the last column may still lie in a row; both results are reset so that
    // callers never see half a cell.
    if (col < 0 || row < 0) {
        col = row = -1;
        return false;
    }
    return true;
}

// Qt gives the rectangle in viewport coordinates, so it is mapped to the control. A partly visible
// cell returns its full rectangle, not the visible part.
QRect TStringGrid::CellRect(int col, int row) const
{
    const QModelIndex index = fTable->model()->index(row, col);
    if (!index.isValid()) return {};
    const QRect r = fTable->visualRect(index);
    if (!fTable->viewport()->rect().intersects(r)) return {};
    return QRect(fTable->viewport()->mapTo(this, r.topLeft()), r.size());
}

// Only fixed cells are visited, so growing a long grid by a row costs a row, not the whole grid.
void TStringGrid::StyleFixedCells(int fromRow)
{
    const int rows = RowCount(), cols = ColCount();
    const auto style = [this](int r, int c) {
        QTableWidgetItem* item = fTable->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            fTable->setItem(r, c, item);
        }
        StyleFixedCell(item);
    };
    // Fixed rows are styled across all columns, then fixed columns only in the rows below, so
    // corner cells are done once. A 5 by 5 grid with one fixed row and column visits 5 + 4 = 9
    // cells.
    for (int r = fromRow; r < std::min(fFixedRows, rows); ++r)
        for (int c = 0; c < cols; ++c)
            style(r, c);
    for (int r = std::max(fFixedRows, fromRow); r < rows; ++r)
        for (int c = 0; c < std::min(fFixedCols, cols); ++c)
            style(r, c);
}

// clBtnFace takes the palette's button brush as it is at this moment; other colours are converted.
// Only the edit and select flags are removed, the rest of the item's flags stay.
void TStringGrid::StyleFixedCell(QTableWidgetItem* item)
{
    item->setBackground(fFixedColor == clBtnFace ? palette().button() : QBrush(ColorToQColor(fFixedColor)));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable);
}

void TStringGrid::SizeChanged(const QSize& oldSize)
{
    fTable->setGeometry(rect());
    TCustomControl::SizeChanged(oldSize);
}

// --- TJvStringGrid ---

void TStringGrid::HideColumn(int col)
{
    if (col >= 0 && col < ColCount()) fTable->setColumnHidden(col, true);
}

void TStringGrid::UnHideColumn(int col)
{
    if (col >= 0 && col < ColCount()) fTable->setColumnHidden(col, false);
}

void TStringGrid::UnHideColumnsAll()
{
    for (int c = 0; c < ColCount(); ++c)
        fTable->setColumnHidden(c, false);
}

bool TStringGrid::IsHiddenColumn(int col) const
{
    return col >= 0 && col < ColCount() && fTable->isColumnHidden(col);
}

int TStringGrid::NumHiddenColumns() const
{
    int n = 0;
    for (int c = 0; c < ColCount(); ++c)
        n += fTable->isColumnHidden(c) ? 1 : 0;
    return n;
}

TJvStringGrid::TJvStringGrid(QObject* AOwner) : TStringGrid(AOwner) {}

void TJvStringGrid::HideCol(int col)
{
    HideColumn(col);
}

// The width from before hiding is not brought back: with a default of 64, ShowCol(2) gives 64 and
// ShowCol(2, 100) gives 100.
void TJvStringGrid::ShowCol(int col, int width)
{
    if (col < 0 || col >= ColCount()) return;
    Table()->setColumnHidden(col, false);
    SetColWidths(col, width > 0 ? width : DefaultColWidth());
}

bool TJvStringGrid::IsHidden(int col) const
{
    return IsHiddenColumn(col);
}

// Measures in the table's font without any margins; callers allow for those through padding.
int TJvStringGrid::CellTextWidth(const QString& text) const
{
    return Table()->fontMetrics().horizontalAdvance(text);
}

// Reads every row and may also narrow the column. A widest text of 70 with padding 10 and minWidth
// 60 gives 80; an empty column gives 60.
void TJvStringGrid::AutoSizeCol(int col, int minWidth, int padding)
{
    if (col < 0 || col >= ColCount()) return;
    int widest = 0;
    for (int r = 0; r < RowCount(); ++r)
        widest = std::max(widest, CellTextWidth(Cells(col, r)));
    SetColWidths(col, std::max(minWidth, widest + padding));
}

void TJvStringGrid::GrowColToFit(int col, const QString& text, int minWidth, int padding)
{
    if (col < 0 || col >= ColCount()) return;
    // With a column 64 wide and padding 8, a text of 50 wants 58 and changes nothing, while one of
    // 70 widens the column to 78.
    const int wanted = std::max(minWidth, CellTextWidth(text) + padding);
    if (ColWidths(col) < wanted) SetColWidths(col, wanted);
}
