#pragma once

// The test model's journal and oscillogram pages: the alarm journal (file 256, records of 100 bytes), the
// event journal (file 768) as a tree, both under the family's journal page, and the oscillogram list
// (information file 512, data files from 513). Each page reads its count register on refresh; "Прочитать"
// reads the count again and then the journal.

#include "DynArrays.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"

#include <QList>
#include <QPointer>

class TKV610_RootInfo;
class TMBClient;
class TOscilRead;
class Tdm;

class TfrmKV610Test_Alarms : public TfrmKV610_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_Alarms(QObject* AOwner = nullptr);
    ~TfrmKV610Test_Alarms() override;
    void Init(TKV610_RootInfo* Info);
    void KVUpdate() override;
    // The count, then the journal's records.
    void ReadLog();
    bool Reading() const { return fExpected >= 0 || fWantLog; }

private:
    void CountArrived(int Count);
    void RecordAdded();
    void Finish();

    QPointer<TMBClient> fClient;
    bool fWantLog = false;
    int fExpected = -1; // records still to come while a read runs
};

class TfrmKV610Test_Events : public TfrmKV610_LogEventTable
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_Events(QObject* AOwner = nullptr);
    ~TfrmKV610Test_Events() override;
    void ColumnCreate() override;
    void Init(TKV610_RootInfo* Info);
    using TfrmKV610_LogEventTable::Init;
    void KVUpdate() override;
    void ReadLog();
    bool Reading() const { return fExpected >= 0 || fWantLog; }

private:
    void CountArrived(int Count);
    // One top node a record: "<number>. (<time>) - <event>", the values before and after below it.
    void RecordAdded();
    void Finish();

    QPointer<TMBClient> fClient;
    bool fWantLog = false;
    int fExpected = -1;
};

// The family's journal page with the test model's alarm and event pages on its first two tabs.
class TfrmKV610Test_Log : public TfrmKV610_pgcLog
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_Log(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info) override;

    TfrmKV610Test_Alarms* frmAlarms = nullptr; // owned, on tsLogAlarmTable
    TfrmKV610Test_Events* frmEvents = nullptr; // owned, on tsLogEventTable (named frmLogIvent)
};

// The stored oscillograms, one grid row each; "Сохранить" reads the selected one's data file (513 + its
// row) into Points, then writes them as a COMTRADE pair into the data folder and, by the model's rule text
// ("frmKV610Test_Osc\ChannelRules") and the device's ratios, the pair with the derived channels.
class TfrmKV610Test_Osc : public TfrmKV610_OscilRead
{
    Q_OBJECT
    // For the program's tests, which reach the page through its family class.
    Q_PROPERTY(QString SavedSource MEMBER SavedSource)
    Q_PROPERTY(QString SavedDerived MEMBER SavedDerived)
public:
    explicit TfrmKV610Test_Osc(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info) override;
    void KVUpdate() override;

    TOscilRead* Reader = nullptr; // owned
    Tdm* dmCount = nullptr;       // owned: the count register
    Tdm* dmRatios = nullptr;      // owned: the registers the rule text reads
    QList<TBytes> Infos;          // the information records in grid order
    QList<TBytes> Points;         // the sample points of the last oscillogram read
    bool Saved = false;           // every point of it arrived
    QString SavedSource;          // the written pairs, without ".cfg" and ".dat"
    QString SavedDerived;

    // Reads the data file of the oscillogram in data row Index (from 0).
    void SaveOscil(int Index);

protected:
    void FirstActive() override;

private:
    void CountArrived();
    void WriteComtrade();
    int fSaving = -1;
};
