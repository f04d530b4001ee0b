#pragma once

// The data sets of an IID file: named lists of the device's discrete inputs (DI05) and output relays
// (KL12), each item optionally narrowed to one attribute (DI05.stVal, KL12.q). GOOSE control blocks refer
// to them by name. No widgets here: the page that edits them is ufrmICDDataSetFrame.

#include "Classes.h"
#include "TStrings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TICDDataSet : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TICDDataSet(QObject* AOwner = nullptr);
    ~TICDDataSet() override;

    // "Name" and "desc".
    TStringList dsInfo;
    QStringList dsItems;

    QString DataSetName() const { return dsInfo.Values(QStringLiteral("Name")); }
    void SetDataSetName(const QString& Value) { dsInfo.SetValue(QStringLiteral("Name"), Value); }
    QString Desc() const { return dsInfo.Values(QStringLiteral("desc")); }
    void SetDesc(const QString& Value) { dsInfo.SetValue(QStringLiteral("desc"), Value); }
};

class TICDDataSetList : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TICDDataSetList(QObject* AOwner = nullptr);
    ~TICDDataSetList() override;

    int Count = 0; // counter of the names given; only grows
    bool UseAllDI = false;
    bool UseAllKL = false;

    const std::vector<std::unique_ptr<TICDDataSet>>& dsList() const { return fdsList; }
    int Size() const { return int(fdsList.size()); }
    // nullptr out of range.
    TICDDataSet* Item(int Index) const;
    // The first data set of that name; nullptr when none.
    TICDDataSet* Find(const QString& Name) const;
    int IndexOf(const TICDDataSet* DataSet) const;

    TICDDataSet* AddDataSet(const QString& dsName);
    // "DataSet" + the counter; names in use are skipped, the counter moving past them.
    TICDDataSet* AddDataSet();
    // Frees the data set at Index; nothing out of range.
    void Delete(int Index);
    void Clear();
    // 0 or less empties the list; more appends with AddDataSet(), fewer cuts from the end.
    void SetdsListLength(int Value);

private:
    std::vector<std::unique_ptr<TICDDataSet>> fdsList;
};
