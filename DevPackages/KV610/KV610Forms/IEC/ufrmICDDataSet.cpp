/*
 * Keeps an ordered, owning list of named data sets, where Count supplies both default names and
 * component names and is separate from the number of sets held.
 */
#include "ufrmICDDataSet.h"

TICDDataSet::TICDDataSet(QObject* AOwner) : TComponent(AOwner)
{
}

TICDDataSet::~TICDDataSet() = default;

TICDDataSetList::TICDDataSetList(QObject* AOwner) : TComponent(AOwner)
{
}

TICDDataSetList::~TICDDataSetList() = default;

TICDDataSet* TICDDataSetList::Item(int Index) const
{
    return Index >= 0 && Index < Size() ? fdsList[std::size_t(Index)].get() : nullptr;
}

TICDDataSet* TICDDataSetList::Find(const QString& Name) const
{
    for (const auto& ds : fdsList)
        if (ds->DataSetName() == Name) return ds.get();
    return nullptr;
}

// Compares addresses, not names; -1 means the pointer is not in the list.
int TICDDataSetList::IndexOf(const TICDDataSet* DataSet) const
{
    for (int i = 0; i < Size(); ++i)
        if (fdsList[std::size_t(i)].get() == DataSet) return i;
    return -1;
}

TICDDataSet* TICDDataSetList::AddDataSet(const QString& dsName)
{
    // The list owns its data sets; no Qt parent, so the vector alone frees them.
    auto ds = std::make_unique<TICDDataSet>();
    ds->SetDataSetName(dsName);
    ds->SetName(QStringLiteral("I%1").arg(Count));
    ++Count;
    fdsList.push_back(std::move(ds));
    return fdsList.back().get();
}

TICDDataSet* TICDDataSetList::AddDataSet()
{
    // Two data sets of one name would make an ambiguous datSet in the file.
    while (Find(QStringLiteral("DataSet%1").arg(Count)))
        ++Count;
    // With Count at 0 and "DataSet0" taken, Count moves to 1, the set is named "DataSet1" with
    // component name "I1", and Count ends at 2.
    return AddDataSet(QStringLiteral("DataSet%1").arg(Count));
}

void TICDDataSetList::Delete(int Index)
{
    if (Index < 0 || Index >= Size()) return;
    // Erasing frees the set, so pointers to it go stale, and later sets move down one index.
    fdsList.erase(fdsList.begin() + Index);
}

void TICDDataSetList::Clear()
{
    fdsList.clear();
}

void TICDDataSetList::SetdsListLength(int Value)
{
    if (Value <= 0) {
        Clear();
        return;
    }
    while (Size() < Value)
        AddDataSet();
    while (Size() > Value)
        fdsList.pop_back();
}
