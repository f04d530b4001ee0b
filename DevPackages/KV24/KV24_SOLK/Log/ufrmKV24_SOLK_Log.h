#pragma once

// The KV24-SOLK log tab: the relay keeps one log, the event log (transfer-scheme events with the
// inputs', outputs' and scheme's states at each event), read on the maker's function 0x20 one 20-byte
// record a request, in the family's log view; the alarm and load tabs stay hidden.

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"

#include <QPointer>

class TdmKV24_SOLK_LogEventTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV24_SOLK_LogEventTable(QObject* AOwner = nullptr);
    int GetRecNumber(int RecSize) override;
};

namespace KV24 {

// A record the relay sent shorter than 20 bytes lacks its state words: the bytes from offset 12 on
// become 0xFF, as many as 20 - Size and never past the record; a Size of 20 or above changes nothing.
void FillShortEventRecord(TBytes& Record);
// The record number of an event record: bytes 2 and 3, the high byte first; false for a shorter record.
bool EventRecordCount(const TBytes& Record, int& Count);

} // namespace KV24

class TfrmKV24_SOLK_LogEventTable : public TfrmKV61_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmKV24_SOLK_LogEventTable(QObject* AOwner = nullptr, const TdmKV61_LogAlarmTableClass& AdmLogClass = {});
    ~TfrmKV24_SOLK_LogEventTable() override;

    void Init(TKV61Common_Info* Info);

    QString GetStructurName() override { return QStringLiteral("EVItem"); }
    QString BinDataSectionKey() override { return QStringLiteral("BinData\\LogEvents"); }
    int BinDataRecSize() override;
    TKV61_RecordComparer GetRecordComparer() override { return GetShiftRecordComparer(2); }
    // A stored reply yields a record when it is exactly the function code, two bytes, the record and
    // the CRC long.
    bool VerifyChunkSize(int ChunkLength, const TBytes& Rec, int RecSize) override;
    void Handle_LogAlarmRec(TBytes& Rec) override { KV24::FillShortEventRecord(Rec); }
    TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem, const TBytes& Data,
                               const TBytes& Line, bool& Done) override;

protected:
    // Shown the first time, the page activates itself (its tab's control does not always do it).
    void showEvent(QShowEvent* Event) override;
};

class TfrmKV24_SOLK_pgcLog : public TfrmKV61_pgcLog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV24_SOLK_pgcLog(QObject* AOwner = nullptr);

    // The family's tabs under the names this page gives them.
    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    TTabSheet* tsLogLoadTable;
    // Owned by this page control.
    QPointer<TfrmKV24_SOLK_LogEventTable> frmLogEventTable;

    void Init(TKV61Common_Info* Info) override;

protected:
    void showEvent(QShowEvent* Event) override;
};
