// The string grid's check-box cells, cell integers and cell hints.
#include "Exception.h"
#include "Grids.h"
#include "ImgList.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTableWidget>
#include <QToolTip>

namespace GridsCells_impl {

// The state last seen on a box cell, so a text change is not taken for a click.
constexpr int kLastCheckRole = Qt::UserRole + 41;
// Holds the integer that SetCellObject stores and CellObject reads.
constexpr int kObjectRole = Qt::UserRole + 42;
// Must match the delegate's picture role (GridsEditors.cpp).
constexpr int kImageRole = Qt::UserRole + 43;

// Grayed maps to Qt's partial state. FromQt is the exact inverse, so a state survives the round
// trip.
Qt::CheckState ToQt(TCheckBoxState state)
{
    return state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

TCheckBoxState FromQt(Qt::CheckState state)
{
    return state == Qt::Checked ? cbChecked : state == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
}

// Shows the grid's own cell hint when the viewport asks for a tool tip.
class HintFilter : public QObject
{
public:
    // The grid is the QObject parent and so deletes the filter; fGrid is only a back pointer.
    HintFilter(TStringGrid* grid) : QObject(grid), fGrid(grid) {}

    // Returning false passes the event on to Qt's normal handling, true ends it here. Without a
    // hint handler, or away from the cells, the grid stays out of it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !fGrid->OnGetCellHint) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The filter sits on the viewport, so the event position is already in the coordinates
        // that indexAt expects.
        const QModelIndex index = fGrid->Table()->indexAt(help->pos());
        if (!index.isValid()) return false;
        try {
            fGrid->SetHint(fGrid->OnGetCellHint(index.column(), index.row()));
        } catch (const std::exception&) {
            return false; // no exception crosses the event loop; the hint just stays
        }
        // An empty hint must hide the tip explicitly, or the text of the previously visited cell
        // could stay on screen.
        if (fGrid->Hint().isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), fGrid->Hint(), qobject_cast<QWidget*>(watched));
        return true;
    }

private:
    TStringGrid* fGrid;
};

} // namespace GridsCells_impl

// Installed on the viewport, not the table, because that is the widget under the mouse and so the
// one that gets the tool tip events.
void TStringGrid::InstallCellHints()
{
    fTable->viewport()->installEventFilter(new GridsCells_impl::HintFilter(this));
}

// Gives the setters an item to write to. A missing one is created through SetCells so that a fixed
// cell is styled as well; after the range checks the result is never null.
QTableWidgetItem* TStringGrid::CheckedItem(int col, int row)
{
    if (col < 0 || col >= ColCount()) throw Exception::ListIndexError(col);
    if (row < 0 || row >= RowCount()) throw Exception::ListIndexError(row);
    QTableWidgetItem* item = fTable->item(row, col);
    if (!item) {
        SetCells(col, row, QString());
        item = fTable->item(row, col);
    }
    return item;
}

// Also works on a cell that already has a box, whose state and tristate flag are replaced.
// fSettingCheck stays on throughout, since each change to the item signals itemChanged and would
// otherwise reach CellItemChanged as a possible click.
void TStringGrid::AddCheckBox(int col, int row, TCheckBoxState state, bool allowGrayed)
{
    QTableWidgetItem* item = CheckedItem(col, row);
    fSettingCheck = true;
    Qt::ItemFlags flags = item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    flags.setFlag(Qt::ItemIsUserTristate, allowGrayed);
    item->setFlags(flags);
    const Qt::CheckState s = GridsCells_impl::ToQt(state);
    item->setData(GridsCells_impl::kLastCheckRole, int(s));
    item->setCheckState(s);
    fSettingCheck = false;
}

// A box exists as long as the check state role holds a value, which is what HasCheckBox tests, so
// storing an empty QVariant takes it away. The cell's text stays.
void TStringGrid::RemoveCheckBox(int col, int row)
{
    QTableWidgetItem* item = fTable->item(row, col);
    if (!item || !HasCheckBox(col, row)) return;
    fSettingCheck = true;
    item->setData(Qt::CheckStateRole, QVariant());
    item->setData(GridsCells_impl::kLastCheckRole, QVariant());
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsUserTristate);
    fSettingCheck = false;
}

bool TStringGrid::HasCheckBox(int col, int row) const
{
    const QTableWidgetItem* item = fTable->item(row, col);
    return item && item->data(Qt::CheckStateRole).isValid();
}

TCheckBoxState TStringGrid::CheckBoxState(int col, int row) const
{
    if (!HasCheckBox(col, row)) return cbUnchecked;
    return GridsCells_impl::FromQt(fTable->item(row, col)->checkState());
}

void TStringGrid::SetCheckBoxState(int col, int row, TCheckBoxState state)
{
    if (!HasCheckBox(col, row)) return;
    QTableWidgetItem* item = fTable->item(row, col);
    fSettingCheck = true;
    const Qt::CheckState s = GridsCells_impl::ToQt(state);
    // The remembered state moves with the shown one; if it lagged behind, the next text change in
    // the cell would look like a click.
    item->setData(GridsCells_impl::kLastCheckRole, int(s));
    item->setCheckState(s);
    fSettingCheck = false;
}

// Only the user's right to toggle changes: the box stays visible with its state, and
// SetCheckBoxState still works on it.
void TStringGrid::SetCheckBoxEnabled(int col, int row, bool enabled)
{
    if (!HasCheckBox(col, row)) return;
    QTableWidgetItem* item = fTable->item(row, col);
    fSettingCheck = true;
    item->setFlags(item->flags().setFlag(Qt::ItemIsUserCheckable, enabled));
    fSettingCheck = false;
}

std::intptr_t TStringGrid::CellObject(int col, int row) const
{
    const QTableWidgetItem* item = fTable->item(row, col);
    return item ? std::intptr_t(item->data(GridsCells_impl::kObjectRole).toLongLong()) : 0;
}

void TStringGrid::SetCellObject(int col, int row, std::intptr_t value)
{
    QTableWidgetItem* item = CheckedItem(col, row);
    // The earlier value is put back instead of plain false, so a call made while another update
    // holds the flag does not end that update's protection.
    const bool was = fSettingCheck;
    fSettingCheck = true;
    item->setData(GridsCells_impl::kObjectRole, qlonglong(value));
    fSettingCheck = was;
}

// Tells a toggle from other item changes by comparing the shown state with the remembered one. A
// new text in a checked cell finds 2 and 2 and stops; a click on an unchecked box finds 0
// remembered and 2 shown and goes on.
void TStringGrid::CellItemChanged(QTableWidgetItem* item)
{
    if (fSettingCheck || !item || !item->data(Qt::CheckStateRole).isValid()) return;
    const int now = int(item->checkState());
    const int last = item->data(GridsCells_impl::kLastCheckRole).toInt();
    if (last == now) return;
    bool canToggle = true;
    // The box already shows the new state when the question is asked. The item is used again
    // afterwards, so the handler must leave the cell in place.
    if (OnCheckBoxCanToggle) OnCheckBoxCanToggle(item->column(), item->row(), canToggle);
    if (!canToggle) {
        // Refused: the box shows its old state again and nobody is told of a click.
        fSettingCheck = true;
        item->setCheckState(Qt::CheckState(last));
        fSettingCheck = false;
        return;
    }
    // This write signals itemChanged again, but the nested call finds both states equal and
    // returns. Recording before the click event also lets the handler write to the cell without
    // causing a second click.
    item->setData(GridsCells_impl::kLastCheckRole, now);
    if (OnCheckBoxClick)
        OnCheckBoxClick(item->column(), item->row(), GridsCells_impl::FromQt(Qt::CheckState(now)));
}

// The list is not owned. fImages is a QPointer, so Images() returns null once the list has been
// destroyed, and the delegate then draws no pictures.
void TStringGrid::SetImages(TImageList* value)
{
    fImages = value;
    fTable->viewport()->update();
}

// Negative indexes are stored as 0, because -1 is what ImageIdx uses for a cell without a picture.
void TStringGrid::AddImageIdx(int col, int row, int imageIndex)
{
    QTableWidgetItem* item = CheckedItem(col, row);
    const bool was = fSettingCheck;
    fSettingCheck = true;
    item->setData(GridsCells_impl::kImageRole, std::max(0, imageIndex));
    fSettingCheck = was;
}

void TStringGrid::SetImageIdx(int col, int row, int imageIndex)
{
    if (!HasImage(col, row)) return;
    QTableWidgetItem* item = fTable->item(row, col);
    // The clamped index is compared, so setting the same picture again signals no change and costs
    // no repaint.
    if (item->data(GridsCells_impl::kImageRole).toInt() == std::max(0, imageIndex)) return;
    const bool was = fSettingCheck;
    fSettingCheck = true;
    item->setData(GridsCells_impl::kImageRole, std::max(0, imageIndex));
    fSettingCheck = was;
}

int TStringGrid::ImageIdx(int col, int row) const
{
    const QTableWidgetItem* item = fTable->item(row, col);
    if (!item) return -1;
    const QVariant v = item->data(GridsCells_impl::kImageRole);
    return v.isValid() ? v.toInt() : -1;
}

TImageList* TStringGrid::Images() const
{
    return qobject_cast<TImageList*>(fImages.data());
}
