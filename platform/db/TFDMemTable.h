#pragma once

#include "TFDDataSet.h"

// The field definitions of a dataset made in code.
class TFieldDefs
{
public:
    struct TFieldDef
    {
        QString Name;
        TFieldType DataType = ftUnknown;
        int Size = 0;
    };

    void Add(const QString& name, TFieldType type, int size = 0) { fDefs.push_back({name, type, size}); }
    void Clear() { fDefs.clear(); }
    int Count() const { return int(fDefs.size()); }
    const TFieldDef& Items(int index) const { return fDefs.at(size_t(index)); }

private:
    std::vector<TFieldDef> fDefs;
};

// A table that lives only in memory, with fields defined in code. Closing it drops its records.
class TFDMemTable : public TFDDataSet
{
    Q_OBJECT

public:
    explicit TFDMemTable(QObject* owner = nullptr) : TFDDataSet(owner) {}

    TFieldDefs& FieldDefs() { return fFieldDefs; }
    // Opens the table empty (closing it first when open).
    void CreateDataSet();

    // The order of the records: field names separated by ";", a name followed by ":D" descending. Setting
    // it sorts the records at once (stable, nulls first); records added later stay where they were added
    // until it is set again.
    QString IndexFieldNames() const { return fIndexFieldNames; }
    void SetIndexFieldNames(const QString& names);

protected:
    void InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records) override;
    void InternalPost(TRecord& record, bool inserting, const std::vector<bool>& changed) override;
    bool InternalRefresh(std::vector<TRecord>& records) override;

private:
    TFieldDefs fFieldDefs;
    QString fIndexFieldNames;
    qint64 fLastRowId = 0; // row ids let a reordering keep the current record and the bookmarks
};
