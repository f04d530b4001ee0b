#pragma once

#include "DynArrays.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "uDMLog.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class TModbusFileRecordList;
struct TModbusFileRecord;

class TdmKV610_LogAlarmTable;
// StartReg: the record's number in the file; Data: its bytes, which a "before" handler may replace.
using TOnAddRecord = std::function<void(TdmKV610_LogAlarmTable* Sender, std::uint16_t StartReg, TBytes& Data)>;

// Queues the reads of records 0 .. ItemsInLog - 1 of a journal file, as many records a request as a
// Modbus frame carries, all at once with Owner as letter owner. Nothing without a client or records;
// a record length that no frame can carry raises before anything is sent.
void ReadJournalRecords(TMBClient* Client, std::uint16_t FileID, int ItemsInLog, int RecordLenght,
                        TLetterOwner Owner);
// A file record's registers as bytes in wire order (high byte first).
TBytes JournalRecordBytes(const TModbusFileRecord& Record);

// Reads the relay's alarm journal, a file of fixed-length records, into one decoded row a record.
class TdmKV610_LogAlarmTable : public TdmLog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV610_LogAlarmTable(QObject* AOwner = nullptr);
    ~TdmKV610_LogAlarmTable() override;

    TOnAddRecord OnBeforAddRecord;
    TOnAddRecord OnAfterAddRecord;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmLog::Init;
    void ReadLogItems(std::uint16_t FileID, int ItemsInLog, int RecordLenght);
    virtual void OnReadFile(TMBClient* Sender, TServerReply ServerReply, const TModbusFileRecordList& FileRecList,
                            TLetterOwner LetterOwner);

private:
    TMBClient* Client() const;

    QPointer<TMBClient> fListened; // the client whose file-record listeners hold this module
};
