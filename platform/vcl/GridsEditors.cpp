// The string grid's typed in-place editors, per-cell objects and drawing events: one item delegate
// chooses the editor through the grid's events and draws each cell as they say.
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Grids.h"
#include "ImgList.h"
#include "TObject.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>
#include <limits>

namespace GridsEditors_impl {

constexpr int kCellObjectRole = Qt::UserRole + 43;

// A spin box's own text field (Qt keeps its accessor protected).
QLineEdit* SpinLine(QAbstractSpinBox* spin)
{
    // Finds the line edit as a child widget of the spin box, which gives access to the raw text
    // and its length limit.
    return spin->findChild<QLineEdit*>();
}

// Runs a grid event so that nothing it throws reaches Qt; the error goes to the application handler.
template <class F> void RunGuarded(F&& f)
{
    Guarded(std::forward<F>(f));
}

// The picture of a picture cell (GridsCells.cpp keeps the same role).
constexpr int kImageRole = Qt::UserRole + 43;

// Links Qt's editing and painting to the grid. For an edit Qt calls createEditor, then
// setEditorData, and setModelData on commit; for painting, paint reaches initStyleOption through
// the base class. The decisions come from the grid's own methods, which ask the events, so the
// delegate keeps nothing but the last editor.
class TGridCellDelegate : public QStyledItemDelegate
{
public:
    explicit TGridCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid->Table()), fGrid(grid) {}

    // A null result means that Qt opens no editor. Permission is asked first, then the kind, then
    // the set-up. CellEditorProp asks for the kind again, so OnGetEditorType runs twice per editor
    // and should give the same answer both times.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = index.column(), row = index.row();
        if (!fGrid->CanEditCell(col, row)) return nullptr;
        const TEditorType type = fGrid->CellEditorType(col, row);
        // Box cells have no editor widget; they are toggled in place.
        if (type == edNone || type == edCheckBox) return nullptr;
        const TGridEditorProp prop = fGrid->CellEditorProp(col, row);
        QWidget* editor = MakeEditor(parent, type, prop, col, row);
        fEditor = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = fGrid->EditText(index.column(), index.row());
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A text that is not in the list gives -1, which leaves the box with nothing chosen.
            combo->setCurrentIndex(combo->findText(text));
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(editor)) {
            // The text goes into the field directly, as EditText returned it, instead of being set
            // as a number that the spin box would format.
            SpinLine(dspin)->setText(text);
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            SpinLine(spin)->setText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
        }
    }

    // Bypasses the model argument and commits through the grid, so a typed edit takes the same
    // path as EditCellText and SelectComboItem: the cell is written and the event follows.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int col = index.column(), row = index.row();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            fGrid->RunComboChange(col, row, combo->currentIndex(), combo->currentText());
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(editor)) {
            // Takes the field's text, not value(), so the cell gets the text as it stands in the
            // editor.
            fGrid->RunEditChange(col, row, SpinLine(dspin)->text());
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            fGrid->RunEditChange(col, row, SpinLine(spin)->text());
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            fGrid->RunEditChange(col, row, line->text());
        }
    }

    QWidget* Editor() const { return fEditor; }

    // The base class draws background, text and box first; the picture goes on top, centred in the
    // cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant picture = index.data(kImageRole);
        TImageList* images = fGrid->Images();
        if (!picture.isValid() || !images) return;
        const QImage image = images->GetImage(picture.toInt());
        if (image.isNull()) return;
        // Shrinks a picture to fit but never enlarges it. In a 64 by 24 cell a 32 by 32 picture is
        // drawn at 24 by 24; a 16 by 16 one would scale to 24 by 24 and is held at 16 by 16.
        QRect target(QPoint(0, 0), image.size().scaled(option.rect.size(), Qt::KeepAspectRatio).boundedTo(image.size()));
        target.moveCenter(option.rect.center());
        painter->drawImage(target, image);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = index.column(), row = index.row();
        // A box cell without text keeps its empty text, so OnGetDisplText is not asked about it
        // while painting.
        if (!option->text.isEmpty() || !index.data(Qt::CheckStateRole).isValid())
            option->text = fGrid->DisplayText(col, row);
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        TGridCellLook look = fGrid->CellLook(col, row);
        // The active cell's colour and bold font win over what CellLook chose. The selected state
        // is cleared because the style would otherwise paint its highlight over that colour.
        if (fGrid->ActiveCellShow() && col == fGrid->Col() && row == fGrid->Row()) {
            look.Color = fGrid->ActiveCellColor();
            look.Bold = true;
            option->state.setFlag(QStyle::State_Selected, false);
        } else if (option->state.testFlag(QStyle::State_MouseOver) && row >= fGrid->FixedRows() &&
                   col >= fGrid->FixedCols() && !selected) {
            look.Color = fGrid->HoverRowColor();
        }
        const QColor bg = ColorToQColor(look.Color);
        // Replaces the background stored on the item, also for fixed cells; an invalid colour
        // leaves the item's own brush in use.
        if (bg.isValid()) option->backgroundBrush = bg;
        option->font.setBold(look.Bold);
        if (look.FontSize > 0) option->font.setPointSize(look.FontSize);
        option->displayAlignment = look.Alignment;
    }

private:
    // The spin events capture col and row by value, so they keep naming the cell the editor was
    // opened for. The connections use the spin box as context and end with it.
    QWidget* MakeEditor(QWidget* parent, TEditorType type, const TGridEditorProp& prop, int col, int row) const
    {
        switch (type) {
        case edSpinEdit: {
            auto* spin = new QSpinBox(parent);
            // Limits are rounded to whole numbers, 2.5 becoming 3. TGridEditorProp starts with
            // both limits at 0, so OnGetEditorProp has to supply a range for the value to move at
            // all.
            spin->setRange(int(std::lround(prop.MinValue)), int(std::lround(prop.MaxValue)));
            // A step of 0.25 rounds to 0, which would leave the arrows without effect, so 1 is the
            // least.
            spin->setSingleStep(std::max(1, int(std::lround(prop.Increment))));
            if (prop.MaxLength > 0) SpinLine(spin)->setMaxLength(prop.MaxLength);
            QObject::connect(spin, &QSpinBox::valueChanged, spin, GuardedSlot([this, col, row](int v) {
                                 if (fGrid->OnSpinClick) fGrid->OnSpinClick(col, row, v);
                             }));
            return spin;
        }
        case edFloatSpinEdit: {
            auto* spin = new QDoubleSpinBox(parent);
            // Decimals must be set before the range, since Qt rounds the limits to the current
            // number of decimals. With Precision 3 a minimum of 0.001 would become 0 under Qt's
            // default of two.
            spin->setDecimals(prop.Precision);
            spin->setRange(prop.MinValue, prop.MaxValue);
            spin->setSingleStep(prop.Increment);
            if (prop.MaxLength > 0) SpinLine(spin)->setMaxLength(prop.MaxLength);
            QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin,
                             GuardedSlot([this, col, row](double v) {
                                 if (fGrid->OnFloatSpinClick) fGrid->OnFloatSpinClick(col, row, v);
                             }));
            return spin;
        }
        case edComboList: {
            auto* combo = new QComboBox(parent);
            for (int i = 0; i < prop.ComboItems.size(); ++i) {
                // ComboObjects may be shorter than ComboItems: with three items and two objects
                // the third item carries a null pointer.
                TObject* obj = i < int(prop.ComboObjects.size()) ? prop.ComboObjects[std::size_t(i)] : nullptr;
                combo->addItem(prop.ComboItems[i], QVariant::fromValue(static_cast<void*>(obj)));
            }
            return combo;
        }
        default: {
            auto* line = new QLineEdit(parent);
            if (prop.MaxLength > 0) line->setMaxLength(prop.MaxLength);
            return line;
        }
        }
    }

    TStringGrid* fGrid;
    // Mutable because Qt's createEditor is const. The QPointer becomes null when Qt deletes the
    // closed editor, so Editor() never returns a dead widget.
    mutable QPointer<QWidget> fEditor;
};

} // namespace GridsEditors_impl

// The table is the delegate's QObject parent and deletes it; setItemDelegate itself takes no
// ownership.
void TStringGrid::InstallEditors()
{
    fDelegate = new GridsEditors_impl::TGridCellDelegate(this);
    fTable->setItemDelegate(fDelegate);
    // Without tracking, the mouse moves only count while a button is held, and the hover colour
    // would not follow the pointer.
    fTable->setMouseTracking(true);
    connect(fTable, &QTableWidget::itemSelectionChanged, this, GuardedSlot([this] {
                if (OnSelectionChanged) OnSelectionChanged();
            }));
}

TObject* TStringGrid::Objects(int col, int row) const
{
    const QTableWidgetItem* item = fTable->item(row, col);
    return item ? static_cast<TObject*>(item->data(GridsEditors_impl::kCellObjectRole).value<void*>()) : nullptr;
}

void TStringGrid::SetObjects(int col, int row, TObject* value)
{
    QTableWidgetItem* item = CheckedItem(col, row);
    const bool was = fSettingCheck;
    fSettingCheck = true;
    item->setData(GridsEditors_impl::kCellObjectRole, QVariant::fromValue(static_cast<void*>(value)));
    fSettingCheck = was;
}

void TStringGrid::SetActiveCellColor(TColor value)
{
    fActiveCellColor = value;
    fTable->viewport()->update();
}

void TStringGrid::SetActiveCellShow(bool value)
{
    fActiveCellShow = value;
    fTable->viewport()->update();
}

// The items of the fixed cells carry the colour, so all of them are restyled, which also makes
// them repaint.
void TStringGrid::SetFixedColor(TColor value)
{
    fFixedColor = value;
    StyleFixedCells();
}

// The event is asked last and can only refuse: without goEditing, or for a fixed or outside cell,
// it is never called.
bool TStringGrid::CanEditCell(int col, int row) const
{
    if (!fOptions.testFlag(goEditing)) return false;
    if (col < fFixedCols || row < fFixedRows || col >= ColCount() || row >= RowCount()) return false;
    bool can = true;
    if (OnCanEditCell) OnCanEditCell(col, row, can);
    return can;
}

// Runs the event anew on each call and stores nothing, so a cell's kind may change between edits.
TEditorType TStringGrid::CellEditorType(int col, int row) const
{
    TEditorType type = edNormal;
    if (OnGetEditorType) OnGetEditorType(col, row, type);
    return type;
}

TGridEditorProp TStringGrid::CellEditorProp(int col, int row) const
{
    TGridEditorProp prop;
    if (OnGetEditorProp) OnGetEditorProp(col, row, CellEditorType(col, row), prop);
    return prop;
}

QString TStringGrid::DisplayText(int col, int row) const
{
    QString text = Cells(col, row);
    if (OnGetDisplText) OnGetDisplText(col, row, text);
    return text;
}

// Builds on the displayed text, not the stored one. If a cell holds 5 and OnGetDisplText makes it
// "5 kg", OnGetEditText receives "5 kg" and can strip the unit again.
QString TStringGrid::EditText(int col, int row) const
{
    QString text = DisplayText(col, row);
    if (OnGetEditText) OnGetEditText(col, row, text);
    return text;
}

TGridCellLook TStringGrid::CellLook(int col, int row) const
{
    TGridCellLook look;
    const bool fixed = col < fFixedCols || row < fFixedRows;
    look.Color = fixed ? fFixedColor : Color();
    // The selected argument is true for the current cell only, not for the other cells of a
    // selected block.
    if (OnGetCellColor) OnGetCellColor(col, row, col == Col() && row == Row(), look);
    // Runs after the colour event and starts from the alignment that event left, so its answer is
    // the final one.
    if (OnGetAlignment) OnGetAlignment(col, row, look.Alignment);
    return look;
}

QWidget* TStringGrid::ShowInplaceEditor(int col, int row)
{
    if (!CanEditCell(col, row)) return nullptr;
    // The cell becomes current before the editor opens, so the selection events may run first.
    // This happens even if the cell's kind then turns out to take no editor.
    fTable->setCurrentCell(row, col);
    fTable->edit(fTable->model()->index(row, col));
    return InplaceEditor();
}

QWidget* TStringGrid::InplaceEditor() const
{
    // fDelegate stays null until InstallEditors runs at the end of the constructor.
    return fDelegate ? fDelegate->Editor() : nullptr;
}

bool TStringGrid::EditCellText(int col, int row, const QString& text)
{
    if (!CanEditCell(col, row)) return false;
    const TEditorType type = CellEditorType(col, row);
    // A list cell takes its values through SelectComboItem, so free text is refused along with
    // cells that have no editor.
    if (type == edNone || type == edCheckBox || type == edComboList) return false;
    RunEditChange(col, row, text);
    return true;
}

bool TStringGrid::SelectComboItem(int col, int row, int itemIndex)
{
    if (!CanEditCell(col, row) || CellEditorType(col, row) != edComboList) return false;
    const TGridEditorProp prop = CellEditorProp(col, row);
    // The list is fetched afresh from the events, and the index must lie inside it: three items
    // allow 0 to 2.
    if (itemIndex < 0 || itemIndex >= prop.ComboItems.size()) return false;
    RunComboChange(col, row, itemIndex, prop.ComboItems[itemIndex]);
    return true;
}

// Unchecked and grayed both go to checked, checked goes to unchecked. SetCheckBoxEnabled(false)
// removes the flag tested here and so makes this return false.
bool TStringGrid::ToggleCheckBox(int col, int row)
{
    if (!HasCheckBox(col, row)) return false;
    QTableWidgetItem* item = fTable->item(row, col);
    if (!item->flags().testFlag(Qt::ItemIsUserCheckable)) return false;
    // The item change runs the same permission and click path as a mouse click.
    const Qt::CheckState next = item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    item->setCheckState(next);
    // The item change is handled before setCheckState returns. If OnCheckBoxCanToggle refused,
    // CellItemChanged has already put the old state back, and the comparison yields false.
    return item->checkState() == next;
}

// The cell is written before the event, so a handler that reads Cells finds the new text. An
// exception from the write skips the event.
void TStringGrid::RunEditChange(int col, int row, const QString& text)
{
    GridsEditors_impl::RunGuarded([&] {
        SetCells(col, row, text);
        if (OnEditChange) OnEditChange(col, row, text);
    });
}

// The cell stores only the item's text; the index is passed to the event and not kept.
void TStringGrid::RunComboChange(int col, int row, int itemIndex, const QString& text)
{
    GridsEditors_impl::RunGuarded([&] {
        SetCells(col, row, text);
        if (OnComboChange) OnComboChange(col, row, itemIndex);
    });
}
