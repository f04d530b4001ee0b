#pragma once

#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "uDMLog.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class QObject;
class TFDMemTable;
class TMBStructurDataSet;
class TModbusFileRecordList;

// Reads the relay's event journal, a file of fixed-length records, into mbCDS (the record's number + 1
// as "Item", its event code as "Code_Int", then the structure's fields), and turns the decoded
// before/after values of one event (mbTemp) into rows of cdsAdition.
class TdmLogEventTable : public TdmLog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmLogEventTable(QObject* AOwner = nullptr);
    ~TdmLogEventTable() override;

    TMBStructurDataSet* mbTemp; // owned
    TFDMemTable* cdsAdition;    // owned
    std::function<void(QObject* Sender)> OnAfterAddRecord;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmLog::Init;
    // Builds mbCDS's columns for its structure: "Item" and "Code_Int" first.
    void CreateLogTable();
    // The record length is that of mbCDS's structure.
    void ReadLogItems(std::uint16_t FileID, int ItemsInLog);
    virtual void OnReadFile(TMBClient* Sender, TServerReply ServerReply, const TModbusFileRecordList& FileRecList,
                            TLetterOwner LetterOwner);
    void CopyDataFromTempCDS(int Item, bool WithAcceleration);
    // The structure's record length in bytes; 0 without items.
    int RecordLength() const;

private:
    TMBClient* Client() const;
    int CodeOf(const TBytes& Data) const;

    QPointer<TMBClient> fListened; // the client whose file-record listeners hold this module
};
