#include "DBGrids.h"

#include "ExceptionGuard.h"
#include "Graphics.h"
#include "TDataSet.h"
#include "TDataSetTableModel.h"
#include "TField.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTableView>

#include <algorithm>

namespace DBGrids_impl {

// The grid's columns over the dataset's table model: column i shows the field its TColumn names,
// headed by the column's title. Texts and alignment come from the dataset's model, so the grid shows
// values exactly as every other dataset view does.
class TDBGridModel : public QAbstractTableModel
{
public:
    TDBGridModel(TDBGrid* grid, TDataSetTableModel* source)
        : QAbstractTableModel(grid), fGrid(grid), fSource(source)
    {}

    void BeginSourceReset() { beginResetModel(); }
    void EndSourceReset()
    {
        fFieldIndex = Mapping();
        endResetModel();
    }
    // The columns changed: a new field mapping resets the view, anything else only the headings.
    void ColumnsChanged()
    {
        std::vector<int> mapping = Mapping();
        if (mapping != fFieldIndex) {
            beginResetModel();
            fFieldIndex = std::move(mapping);
            endResetModel();
        } else if (!fFieldIndex.empty()) {
            emit headerDataChanged(Qt::Horizontal, 0, int(fFieldIndex.size()) - 1);
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : fSource->rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(fFieldIndex.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int field = FieldIndex(index.column());
        if (!index.isValid() || field < 0) return {};
        if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole) return {};
        return fSource->data(fSource->index(index.row(), field), role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const TColumn* column = orientation == Qt::Horizontal ? fGrid->Column(section) : nullptr;
        if (!column || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (role) {
        case Qt::DisplayRole:
            return column->Title()->Caption();
        case Qt::FontRole:
            return column->Title()->Font()->ToQFont();
        case Qt::ForegroundRole: {
            const QColor color = ColorToQColor(column->Title()->Font()->Color());
            return color.isValid() ? QVariant(color) : QVariant();
        }
        case Qt::TextAlignmentRole: {
            const int field = FieldIndex(section);
            return field < 0 ? QVariant() : fSource->headerData(field, Qt::Horizontal, role);
        }
        default:
            return {};
        }
    }

private:
    int FieldIndex(int column) const
    {
        return column >= 0 && column < int(fFieldIndex.size()) ? fFieldIndex[size_t(column)] : -1;
    }
    std::vector<int> Mapping() const
    {
        std::vector<int> mapping;
        for (int i = 0; i < fGrid->ColumnCount(); ++i) {
            const TField* field = fGrid->Column(i)->Field();
            mapping.push_back(field ? field->Index() : -1);
        }
        return mapping;
    }

    TDBGrid* fGrid;
    TDataSetTableModel* fSource;
    std::vector<int> fFieldIndex; // per column the dataset's field index, -1 for none
};

} // namespace DBGrids_impl

using DBGrids_impl::TDBGridModel;

// --- TColumnTitle ---

TColumnTitle::TColumnTitle(TColumn* column) : QObject(column), fColumn(column), fFont(new TFont(this))
{
    fFont->OnChange = [this] {
        if (fFollowing) return;
        fFontAssigned = true;
        fColumn->TitleChanged();
    };
}

QString TColumnTitle::Caption() const
{
    if (fCaptionAssigned) return fCaption;
    const TField* field = fColumn->Field();
    return field ? field->DisplayLabel() : fColumn->FieldName();
}

void TColumnTitle::SetCaption(const QString& value)
{
    fCaption = value;
    fCaptionAssigned = true;
    fColumn->TitleChanged();
}

void TColumnTitle::SetFont(TFont* value)
{
    if (value && value != fFont) fFont->Assign(*value);
}

void TColumnTitle::FollowGridFont(const TFont& gridFont)
{
    if (fFontAssigned || fFont->Equals(gridFont)) return;
    fFollowing = true;
    fFont->Assign(gridFont);
    fFollowing = false;
}

// --- TColumn ---

TColumn::TColumn(TCollection* collection) : TCollectionItem(collection), fTitle(new TColumnTitle(this)) {}

void TColumn::SetFieldName(const QString& value)
{
    if (value == fFieldName) return;
    fFieldName = value;
    // Re-pointing a column the grid made turns them all into the caller's: none may be rebuilt now.
    if (TDBGrid* grid = Grid(); grid && fDefault)
        for (int i = 0; i < grid->ColumnCount(); ++i)
            grid->Column(i)->fDefault = false;
    Changed();
}

void TColumn::SetWidth(int value)
{
    fWidth = std::max(0, value);
    Changed();
}

void TColumn::SetVisible(bool value)
{
    fVisible = value;
    Changed();
}

TDBGrid* TColumn::Grid() const
{
    return Collection() ? qobject_cast<TDBGrid*>(Collection()->parent()) : nullptr;
}

TField* TColumn::Field() const
{
    const TDBGrid* grid = Grid();
    TDataSet* dataSet = grid ? grid->DataSet() : nullptr;
    if (!dataSet || !dataSet->Active() || fFieldName.isEmpty()) return nullptr;
    return dataSet->FindField(fFieldName);
}

void TColumn::TitleChanged()
{
    Changed();
}

// --- TDBGrid ---

TDBGrid::TDBGrid(QObject* AOwner)
    : TCustomControl(AOwner), fSource(new TDataSetTableModel(nullptr, this)),
      fModel(new TDBGridModel(this, fSource)), fView(new QTableView(this)),
      fColumns(new TCollection(this, &TColumn::staticMetaObject)), fTitleFont(new TFont(this))
{
    SetTabStop(true);
    SetInitialBounds(320, 120);
    SetColor(clWindow);
    fView->setModel(fModel);
    fView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fView->setSelectionBehavior(QAbstractItemView::SelectRows);
    fView->setSelectionMode(QAbstractItemView::SingleSelection);
    fView->verticalHeader()->hide();
    fView->horizontalHeader()->setMinimumSectionSize(0);
    fView->horizontalHeader()->setHighlightSections(false);

    // The grid's model follows the dataset's first, then the grid fits its columns to the new fields.
    connect(fSource, &QAbstractItemModel::modelAboutToBeReset, fModel,
            [this] { fModel->BeginSourceReset(); });
    connect(fSource, &QAbstractItemModel::modelReset, fModel, [this] { fModel->EndSourceReset(); });
    connect(fSource, &QAbstractItemModel::modelReset, this, GuardedSlot([this] { DataLayoutChanged(); }));
    connect(fView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            GuardedSlot([this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid()) RecordChosen(current.row());
            }));
    connect(fView->horizontalHeader(), &QHeaderView::sectionResized, this,
            GuardedSlot([this](int index, int, int newSize) { SectionResized(index, newSize); }));
    fColumns->OnChange = [this] { ColumnsChanged(); };
    fTitleFont->OnChange = [this] { ColumnsChanged(); };
    ApplyTitleFont();
}

TDBGrid::~TDBGrid()
{
    fColumns->OnChange = nullptr;
    fTitleFont->OnChange = nullptr;
    fSource->disconnect();
    delete fView;
    delete fModel;
}

TDataSet* TDBGrid::DataSet() const
{
    return fSource->DataSet();
}

void TDBGrid::SetDataSet(TDataSet* value)
{
    if (value != DataSet()) fSource->SetDataSet(value);
}

int TDBGrid::ColumnCount() const
{
    return fColumns->Count();
}

TColumn* TDBGrid::Column(int index) const
{
    return index >= 0 && index < fColumns->Count() ? static_cast<TColumn*>(fColumns->Items(index)) : nullptr;
}

TColumn* TDBGrid::AddColumn(const QString& fieldName)
{
    fColumns->BeginUpdate();
    auto* column = static_cast<TColumn*>(fColumns->Add());
    column->SetFieldName(fieldName);
    fColumns->EndUpdate();
    return column;
}

bool TDBGrid::DefaultColumns() const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (!Column(i)->fDefault) return false;
    return true;
}

void TDBGrid::SetTitleFont(TFont* value)
{
    if (value && value != fTitleFont) fTitleFont->Assign(*value);
}

void TDBGrid::SizeChanged(const QSize& oldSize)
{
    fView->setGeometry(rect());
    TCustomControl::SizeChanged(oldSize);
}

void TDBGrid::DataLayoutChanged()
{
    ColumnsChanged();
    ShowCurrentRecord();
}

// Default columns are made from the fields when there are none, remade when the fields differ, and
// give way as soon as a column of the caller's joins them.
void TDBGrid::ColumnsChanged()
{
    if (fBusy > 0) return;
    ++fBusy;
    const auto done = qScopeGuard([this] { --fBusy; });
    if (!DefaultColumns())
        DropDefaultColumns();
    else if (DefaultColumnsStale())
        BuildDefaultColumns();
    ApplyTitleFont();
    fModel->ColumnsChanged();
    ApplyColumnGeometry();
}

bool TDBGrid::DefaultColumnsStale() const
{
    TDataSet* dataSet = DataSet();
    const int fields = dataSet && dataSet->Active() ? dataSet->FieldCount() : 0;
    if (fields != ColumnCount()) return true;
    for (int i = 0; i < fields; ++i)
        if (dataSet->Fields(i)->FieldName() != Column(i)->FieldName()) return true;
    return false;
}

void TDBGrid::BuildDefaultColumns()
{
    fColumns->BeginUpdate();
    const auto done = qScopeGuard([this] { fColumns->EndUpdate(); });
    fColumns->Clear();
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active()) return;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        auto* column = static_cast<TColumn*>(fColumns->Add());
        column->fFieldName = dataSet->Fields(i)->FieldName();
        column->fDefault = true;
    }
}

void TDBGrid::DropDefaultColumns()
{
    fColumns->BeginUpdate();
    const auto done = qScopeGuard([this] { fColumns->EndUpdate(); });
    for (int i = ColumnCount() - 1; i >= 0; --i)
        if (Column(i)->fDefault) fColumns->Delete(i);
}

void TDBGrid::ApplyTitleFont()
{
    fView->horizontalHeader()->setFont(fTitleFont->ToQFont());
    for (int i = 0; i < ColumnCount(); ++i)
        Column(i)->Title()->FollowGridFont(*fTitleFont);
}

// A reset of the view forgets hidden sections and sizes: the columns say them again.
void TDBGrid::ApplyColumnGeometry()
{
    ++fBusy;
    const auto done = qScopeGuard([this] { --fBusy; });
    QHeaderView* header = fView->horizontalHeader();
    for (int i = 0; i < ColumnCount() && i < header->count(); ++i) {
        const TColumn* column = Column(i);
        fView->setColumnHidden(i, !column->Visible());
        if (column->Visible()) header->resizeSection(i, column->Width());
    }
}

void TDBGrid::ShowCurrentRecord()
{
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->RecNo() < 1) return;
    const QModelIndex index = fModel->index(dataSet->RecNo() - 1, 0);
    if (!index.isValid()) return;
    ++fBusy;
    const auto done = qScopeGuard([this] { --fBusy; });
    fView->selectionModel()->setCurrentIndex(index,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The user chose a row: the dataset moves there, unless it is being edited or walked by code.
void TDBGrid::RecordChosen(int row)
{
    TDataSet* dataSet = DataSet();
    if (fBusy > 0 || !dataSet || dataSet->State() != dsBrowse || dataSet->ControlsDisabled()) return;
    dataSet->SetRecNo(row + 1);
}

// The user dragged a column border: the column keeps the width the view shows.
void TDBGrid::SectionResized(int index, int newSize)
{
    TColumn* column = Column(index);
    if (fBusy > 0 || !column || !column->Visible() || newSize <= 0) return;
    column->fWidth = newSize;
}
