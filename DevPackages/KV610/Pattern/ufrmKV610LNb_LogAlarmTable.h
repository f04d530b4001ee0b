#pragma once

// The LNb alarm journal page: fault records of file 256 (100 bytes each) decoded by "sAlarmLog" after
// the bytes are put in the order the structure describes, the stage's mode and acceleration added to the
// event text, and the line and loop values computed from the recorded phasors.

#include "DynArrays.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"

#include <QPointer>

class TKV610_RootInfo;
class TMBClient;
class TStrings;

class TfrmKV610LNb_LogAlarmTable : public TfrmKV610_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmKV610LNb_LogAlarmTable(QObject* AOwner = nullptr);
    ~TfrmKV610LNb_LogAlarmTable() override;

    void Init(TKV610_RootInfo* Info);
    void KVUpdate() override;
    // "Прочитать": the count again, then the journal.
    void btnGetClick();
    bool Reading() const { return fExpected >= 0 || fWantLog; }
    // The lines the exports put above the table.
    void OnNeedHeders(TStrings* Lines);

private:
    void MoveComputedColumnsLast();
    void CountArrived(int Count);
    // Code: the record's stage code, whose user-defined name follows the code's text.
    void CompleteRow(int Code);
    // The user-defined name of stage code Code ("sLog_Alg_Work" names its register); empty without one.
    QString UserName(int Code) const;
    void CalculateRow();
    void Finish();

    QPointer<TKV610_RootInfo> fDevInfo;
    QPointer<TMBClient> fClient;
    bool fWantLog = false;
    int fExpected = -1; // records still to come while a read runs
};
