#pragma once

// The event journal page of the KV610-pattern models: the records of file 768 decoded by "sEventLog",
// one top node a record, in the order of their record numbers. W4 and W5 add the acceleration column
// (a protection event carries which stages operated accelerated) and take their texts by number.

#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"

#include <QPointer>
#include <QMap>
#include <QStringList>
#include "DynArrays.h"

class TKV610_RootInfo;
class TMBClient;
class TStrings;
struct TKV610PatternModel;

// Puts the tree's top nodes in the order of the record number each carries (in its data), whatever
// the number of digits.
void SortEventTreeByItem(QTreeWidget* Tree);

class TfrmKV610LNb_LogEventTable : public TfrmKV610_LogEventTable
{
    Q_OBJECT
public:
    // Model: the model's record, LNb's when none.
    explicit TfrmKV610LNb_LogEventTable(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    ~TfrmKV610LNb_LogEventTable() override;

    void ColumnCreate() override;
    void Init(TKV610_RootInfo* Info);
    using TfrmKV610_LogEventTable::Init;
    void KVUpdate() override;
    void btnGetClick();
    bool Reading() const { return fExpected >= 0 || fWantLog; }
    // W4 and W5: the alarm journal's header lines above the exported tree.
    void OnNeedHeders(TStrings* Lines) override;

    QStringList CaptionAr;
    QString DetailStr;
    QString JumpMaskStr;
    // The changed-field line of a field that operated accelerated (W4 and W5).
    QString JumpAccelMaskStr;

private:
    void CountArrived(int Count);
    // The event's values before and after it, by the structure its code names, into the detail table.
    void OnAftermbCDSAddData(const TBytes& Data);
    void AfterAddNewRecord();
    void Finish();
    // A protection event's field Index (0 for the first stage) captioned with the stage's user name, if any.
    QString StageCaption(int Index, const QString& Caption) const;

    const TKV610PatternModel& fModel;
    QPointer<TKV610_RootInfo> fDevInfo;
    QPointer<TMBClient> fClient;
    bool fWantLog = false;
    int fExpected = -1;
    QString fStructur; // the structure of the record being added
    QMap<int, QString> fStructurNames; // event code → structure of its values ("lstLogEvent")
};
