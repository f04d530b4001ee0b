#include "udmLogEventTable.h"

#include "Exception.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "ModbusFileRecord.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBStructurDataSet.h"
#include "udmKV610_LogAlarmTable.h"

#include <limits>

TdmLogEventTable::TdmLogEventTable(QObject* AOwner)
    : TdmLog(AOwner), mbTemp(new TMBStructurDataSet(this)), cdsAdition(new TFDMemTable(this))
{
    mbTemp->setObjectName(QStringLiteral("mbTemp"));
    cdsAdition->setObjectName(QStringLiteral("cdsAdition"));
    cdsAdition->FieldDefs().Add(QStringLiteral("Count"), ftInteger);
    cdsAdition->FieldDefs().Add(QStringLiteral("Item"), ftSmallint);
    cdsAdition->FieldDefs().Add(QStringLiteral("Caption"), ftWideString, 50);
    cdsAdition->FieldDefs().Add(QStringLiteral("Befor"), ftWideString, 20);
    cdsAdition->FieldDefs().Add(QStringLiteral("After"), ftWideString, 20);
    cdsAdition->FieldDefs().Add(QStringLiteral("Acceleration"), ftWideString, 20);
    mbCDS->SetStructurName(QStringLiteral("sEventLog"));
}

TdmLogEventTable::~TdmLogEventTable()
{
    if (fListened) fListened->OnReadFile.Remove(this);
}

TMBClient* TdmLogEventTable::Client() const
{
    return DBLetter ? DBLetter->Client() : nullptr;
}

void TdmLogEventTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmLog::Init(MBClient, MBTypeInfo, DBCon);
    mbTemp->SetMBTypeInfo(MBTypeInfo);
    if (fListened) fListened->OnReadFile.Remove(this);
    fListened = MBClient;
    if (MBClient)
        MBClient->OnReadFile.Add(this, [this](TMBClient* Sender, TServerReply Reply,
                                              const TModbusFileRecordList& Records, TLetterOwner Owner) {
            OnReadFile(Sender, Reply, Records, Owner);
        });
    cdsAdition->CreateDataSet();
}

void TdmLogEventTable::CreateLogTable()
{
    mbCDS->FieldDefs().Clear();
    mbCDS->FieldDefs().Add(QStringLiteral("Item"), ftInteger);
    mbCDS->FieldDefs().Add(QStringLiteral("Code_Int"), ftInteger);
    mbCDS->CreateMemTableByStructurName();
}

int TdmLogEventTable::RecordLength() const
{
    TMBTypeInfo* types = mbCDS->MBTypeInfo();
    if (!types) return 0;
    const TMBRegTypeStructureArray items = types->TypeStructurs()->ItemsByStructurName(mbCDS->StructurName());
    if (items.isEmpty() || !items.last()) return 0;
    return items.last()->Offset + items.last()->Size;
}

void TdmLogEventTable::ReadLogItems(std::uint16_t FileID, int ItemsInLog)
{
    if (ItemsInLog <= 0 || !Client()) return;
    ReadJournalRecords(Client(), FileID, ItemsInLog, RecordLength(), this);
}

int TdmLogEventTable::CodeOf(const TBytes& Data) const
{
    TMBTypeInfo* types = mbCDS->MBTypeInfo();
    const TMBRegTypeStructure* code =
        types ? types->TypeStructurs()->GetItemByName(QStringLiteral("Code"), mbCDS->StructurName()) : nullptr;
    if (!code) return std::numeric_limits<int>::max();
    // The code's bytes as an unsigned big-endian number; bytes beyond a short record count as absent.
    qint64 value = 0;
    for (int i = 0; i < std::min<int>(code->Size, 4); ++i) {
        const int at = code->Offset + i;
        value = (value << 8) | (at >= 0 && at < Data.size() ? quint8(Data[at]) : 0);
    }
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

void TdmLogEventTable::OnReadFile(TMBClient*, TServerReply ServerReply, const TModbusFileRecordList& FileRecList,
                                  TLetterOwner LetterOwner)
{
    // A failed reply hands back the request's records without values: they are no journal entries.
    if (LetterOwner != this || ServerReply != srNormalReply) return;
    for (const TModbusFileRecord& record : FileRecList.Records()) {
        const TBytes data = JournalRecordBytes(record);
        mbCDS->Append();
        try {
            mbCDS->FieldByName(QStringLiteral("Item"))->SetAsInteger(record.RecordNumber + 1);
            mbCDS->FieldByName(QStringLiteral("Code_Int"))->SetAsInteger(CodeOf(data));
            mbCDS->AppendData(data);
            mbCDS->Post();
        } catch (...) {
            mbCDS->Cancel();
            throw;
        }
        if (mbCDS->OnAfterAddData) mbCDS->OnAfterAddData(mbCDS, data);
    }
}

void TdmLogEventTable::CopyDataFromTempCDS(int Item, bool WithAcceleration)
{
    if (!mbTemp->Active() || mbTemp->FieldCount() == 0)
        throw Exception(QStringLiteral("Temp client data set not assigned"));
    const int rows = WithAcceleration ? 3 : 2;
    QList<QStringList> texts; // per decoded row, the text of every field
    mbTemp->First();
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int k = 0; k < mbTemp->FieldCount(); ++k)
            row << (mbTemp->Eof() ? QString() : mbTemp->Fields(k)->AsString());
        texts << row;
        if (!mbTemp->Eof()) mbTemp->Next();
    }
    if (!cdsAdition->Active()) cdsAdition->CreateDataSet();
    for (int k = 0; k < mbTemp->FieldCount(); ++k) {
        cdsAdition->Append();
        cdsAdition->FieldByName(QStringLiteral("Count"))->SetAsInteger(k + 1);
        cdsAdition->FieldByName(QStringLiteral("Item"))->SetAsInteger(Item);
        cdsAdition->FieldByName(QStringLiteral("Caption"))->SetAsString(mbTemp->Fields(k)->DisplayLabel());
        cdsAdition->FieldByName(QStringLiteral("Befor"))->SetAsString(texts[0][k]);
        cdsAdition->FieldByName(QStringLiteral("After"))->SetAsString(texts[1][k]);
        cdsAdition->FieldByName(QStringLiteral("Acceleration"))
            ->SetAsString(WithAcceleration ? texts[2][k] : QStringLiteral("0"));
        cdsAdition->Post();
    }
    if (OnAfterAddRecord) OnAfterAddRecord(this);
}
