#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class TDataSet;

// Shows a dataset in a table view: one row per record, one column per field, headed by the fields'
// display labels and aligned as the fields say. Follows the dataset as it opens, closes, posts,
// deletes and refreshes. Read-only.
class TDataSetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDataSetTableModel(TDataSet* DataSet = nullptr, QObject* Parent = nullptr);

    TDataSet* DataSet() const { return fDataSet.data(); }
    void SetDataSet(TDataSet* DataSet);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    QPointer<TDataSet> fDataSet;
};
