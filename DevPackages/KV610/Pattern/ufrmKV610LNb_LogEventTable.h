#pragma once

// The LNb event journal page: the records of file 768 decoded by "sEventLog", one top node a record,
// in the order of their record numbers.

#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"

#include <QPointer>
#include <QMap>
#include <QStringList>
#include "DynArrays.h"

class TKV610_RootInfo;
class TMBClient;

// Puts the tree's top nodes in the order of the record number each carries (in its data), whatever
// the number of digits.
void SortEventTreeByItem(QTreeWidget* Tree);

class TfrmKV610LNb_LogEventTable : public TfrmKV610_LogEventTable
{
    Q_OBJECT
public:
    explicit TfrmKV610LNb_LogEventTable(QObject* AOwner = nullptr);
    ~TfrmKV610LNb_LogEventTable() override;

    void ColumnCreate() override;
    void Init(TKV610_RootInfo* Info);
    using TfrmKV610_LogEventTable::Init;
    void KVUpdate() override;
    void btnGetClick();
    bool Reading() const { return fExpected >= 0 || fWantLog; }

    QStringList CaptionAr;
    QString DetailStr;
    QString JumpMaskStr;

private:
    void CountArrived(int Count);
    // The event's values before and after it, by the structure its code names, into the detail table.
    void OnAftermbCDSAddData(const TBytes& Data);
    void AfterAddNewRecord();
    void Finish();
    // A protection event's field Index (0 for the first stage) captioned with the stage's user name, if any.
    QString StageCaption(int Index, const QString& Caption) const;

    QPointer<TKV610_RootInfo> fDevInfo;
    QPointer<TMBClient> fClient;
    bool fWantLog = false;
    int fExpected = -1;
    QString fStructur; // the structure of the record being added
    QMap<int, QString> fStructurNames; // event code → structure of its values ("lstLogEvent")
};
