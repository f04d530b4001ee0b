#include "TDataSetTableModel.h"

#include "TDataSet.h"
#include "TField.h"

TDataSetTableModel::TDataSetTableModel(TDataSet* DataSet, QObject* Parent) : QAbstractTableModel(Parent)
{
    SetDataSet(DataSet);
}

void TDataSetTableModel::SetDataSet(TDataSet* DataSet)
{
    beginResetModel();
    if (fDataSet) disconnect(fDataSet, nullptr, this, nullptr);
    fDataSet = DataSet;
    if (fDataSet) {
        connect(fDataSet, &TDataSet::RecordsChanged, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(fDataSet, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    endResetModel();
}

int TDataSetTableModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() || !fDataSet || !fDataSet->Active() ? 0 : fDataSet->RecordCount();
}

int TDataSetTableModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() || !fDataSet || !fDataSet->Active() ? 0 : fDataSet->FieldCount();
}

QVariant TDataSetTableModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.column() >= columnCount() || Index.row() >= rowCount()) return {};
    if (Role == Qt::DisplayRole) return VariantToText(fDataSet->RecordValue(Index.row(), Index.column()));
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(fDataSet->Fields(Index.column())->Alignment() | Qt::AlignVCenter);
    return {};
}

QVariant TDataSetTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= columnCount())
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    if (Role == Qt::DisplayRole) return fDataSet->Fields(Section)->DisplayLabel();
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(fDataSet->Fields(Section)->Alignment() | Qt::AlignVCenter);
    return {};
}
