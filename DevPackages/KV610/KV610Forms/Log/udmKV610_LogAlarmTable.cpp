#include "udmKV610_LogAlarmTable.h"

#include "Exception.h"
#include "ModbusFileRecord.h"
#include "TMBClient.h"
#include "uDBAutoFill.h"
#include "TField.h"
#include "uMBStructurDataSet.h"

#include <algorithm>

void ReadJournalRecords(TMBClient* Client, std::uint16_t FileID, int ItemsInLog, int RecordLenght,
                        TLetterOwner Owner)
{
    if (!Client || ItemsInLog <= 0) return;
    // One bound for every journal: the request and the reply of a group must both fit a frame.
    const int perRequest = RecordLenght > 242 ? 0 : FileRecordsPerRequest(RecordLenght);
    if (perRequest == 0)
        throw Exception(
            QStringLiteral("ReadLogItems: record length %1 does not fit a Modbus frame").arg(RecordLenght));
    const auto registers = std::uint16_t((RecordLenght + 1) / 2);
    TModbusFileRecordList records;
    for (int first = 0; first < ItemsInLog; first += perRequest) {
        records.Clear();
        for (int record = first; record < std::min(ItemsInLog, first + perRequest); ++record)
            records.Add(FileID, std::uint16_t(record), registers);
        Client->ReadFileRecord(records, Owner);
    }
}

TBytes JournalRecordBytes(const TModbusFileRecord& Record)
{
    TBytes data;
    data.reserve(Record.Values.size() * 2);
    for (const quint16 value : Record.Values) {
        data.append(char(value >> 8));
        data.append(char(value & 0xFF));
    }
    return data;
}

TdmKV610_LogAlarmTable::TdmKV610_LogAlarmTable(QObject* AOwner) : TdmLog(AOwner)
{
    // A record's new value may be a long text; every column reads from the left.
    mbCDS->OnAddFieldDef = [](TFieldDefs::TFieldDef& Def) {
        if (Def.Name == QLatin1String("NewValue")) Def.Size = 200;
    };
    mbCDS->OnAddFieldObj = [](TField* Field) { Field->SetAlignment(Qt::AlignLeft); };
}

TdmKV610_LogAlarmTable::~TdmKV610_LogAlarmTable()
{
    if (fListened) fListened->OnReadFile.Remove(this);
}

TMBClient* TdmKV610_LogAlarmTable::Client() const
{
    return DBLetter ? DBLetter->Client() : nullptr;
}

void TdmKV610_LogAlarmTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmLog::Init(MBClient, MBTypeInfo, DBCon);
    if (fListened) fListened->OnReadFile.Remove(this);
    fListened = MBClient;
    if (MBClient)
        MBClient->OnReadFile.Add(this, [this](TMBClient* Sender, TServerReply Reply,
                                              const TModbusFileRecordList& Records, TLetterOwner Owner) {
            OnReadFile(Sender, Reply, Records, Owner);
        });
}

void TdmKV610_LogAlarmTable::ReadLogItems(std::uint16_t FileID, int ItemsInLog, int RecordLenght)
{
    ReadJournalRecords(Client(), FileID, ItemsInLog, RecordLenght, this);
}

void TdmKV610_LogAlarmTable::OnReadFile(TMBClient*, TServerReply ServerReply,
                                        const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner)
{
    // A failed reply hands back the request's records without values: they are no journal entries.
    if (LetterOwner != this || ServerReply != srNormalReply) return;
    for (const TModbusFileRecord& record : FileRecList.Records()) {
        TBytes data = JournalRecordBytes(record);
        if (OnBeforAddRecord) OnBeforAddRecord(this, record.RecordNumber, data);
        // A record the page emptied is left out of the table; its after-event still counts it.
        if (!data.isEmpty()) mbCDS->AddData(data);
        if (OnAfterAddRecord) OnAfterAddRecord(this, record.RecordNumber, data);
    }
}
