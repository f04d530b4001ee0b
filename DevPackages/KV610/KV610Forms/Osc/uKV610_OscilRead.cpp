#include "uKV610_OscilRead.h"

#include "Exception.h"
#include "ModbusFileRecord.h"
#include "TMBClient.h"

namespace {

const QString NeedInfo = QStringLiteral("NeedInfo");
const QString NeedData = QStringLiteral("NeedData");

int LengthOf(const TMBRegTypeStructureArray& Items)
{
    if (Items.isEmpty() || !Items.last()) return 0;
    return Items.last()->Offset + Items.last()->Size;
}

} // namespace

TOscilRead::TOscilRead(QObject* AOwner) : TComponent(AOwner) {}

TOscilRead::~TOscilRead()
{
    if (fClient) {
        fClient->OnReadFile.Remove(this, 0);
        fClient->OnReadFile.Remove(this, 1);
    }
}

void TOscilRead::SetClient(TMBClient* Value)
{
    if (fClient) {
        fClient->OnReadFile.Remove(this, 0);
        fClient->OnReadFile.Remove(this, 1);
    }
    fClient = Value;
    if (!Value) return;
    Value->OnReadFile.Add(
        this,
        [this](TMBClient*, TServerReply Reply, const TModbusFileRecordList& Records, TLetterOwner Owner) {
            InfoReply(Reply, Records, Owner);
        },
        0);
    Value->OnReadFile.Add(
        this,
        [this](TMBClient*, TServerReply Reply, const TModbusFileRecordList& Records, TLetterOwner Owner) {
            DataReply(Reply, Records, Owner);
        },
        1);
}

void TOscilRead::CheckClient() const
{
    if (!fClient) throw Exception(QStringLiteral("Client not assigned"));
}

void TOscilRead::GetInfo(std::uint8_t OscilCount)
{
    CheckClient();
    if (OscilCount == 0 || FileIDInfo < 0) return;
    fWorkType = NeedInfo;
    fOscilCount = OscilCount;
    fStartCount = -1;
    fClient->ReadFileByStructur(std::uint16_t(FileIDInfo), 0, OscilCount, StructureInfoAr, this);
}

void TOscilRead::GetData(std::uint16_t OscilFileId, std::uint16_t NeedRecords)
{
    CheckClient();
    const int pointBytes = LengthOf(StructureDataAr);
    const int registers = (pointBytes * PointsPerCycle + 2) / 2;
    // One period a request: its register count must fit a reply (2 head bytes, 2 bytes a register).
    if (pointBytes <= 0 || PointsPerCycle <= 0 || 5 + 2 + 2 * registers > MaxRtuFrameSize)
        throw Exception(QStringLiteral("GetData: a period of %1 points of %2 bytes does not fit a Modbus frame")
                            .arg(PointsPerCycle)
                            .arg(pointBytes));
    fWorkType = NeedData;
    fPointsInDataFile = NeedRecords * PointsPerCycle;
    TModbusFileRecordList records;
    for (int record = 0; record < NeedRecords; ++record) {
        records.Clear();
        records.Add(OscilFileId, std::uint16_t(record), std::uint16_t(registers));
        fClient->ReadFileRecord(records, this);
    }
}

void TOscilRead::Failed(TServerReply ServerReply)
{
    if (OnExcept) OnExcept(this, ServerReply);
}

void TOscilRead::InfoReply(TServerReply ServerReply, const TModbusFileRecordList& FileRecList,
                           TLetterOwner LetterOwner)
{
    if (LetterOwner != this || fWorkType != NeedInfo) return;
    if (ServerReply != srNormalReply) {
        Failed(ServerReply);
        return;
    }
    if (!OnInfo) return;
    for (const TModbusFileRecord& record : FileRecList.Records()) {
        TBytes data;
        for (const quint16 value : record.Values) {
            data.append(char(value >> 8));
            data.append(char(value & 0xFF));
        }
        --fOscilCount;
        ++fStartCount;
        OnInfo(this, StructureInfoAr, std::uint16_t(fStartCount), data, fOscilCount == 0);
    }
}

void TOscilRead::DataReply(TServerReply ServerReply, const TModbusFileRecordList& FileRecList,
                           TLetterOwner LetterOwner)
{
    // A failed reply of any owner is taken: the client clears its queue after it, this reader's
    // requests included, so waiting on would wait for ever.
    if (fWorkType != NeedData) return;
    if (ServerReply == srNormalReply && LetterOwner != this) return;
    if (ServerReply != srNormalReply) {
        Failed(ServerReply);
        return;
    }
    if (!OnData) return;
    const int pointBytes = LengthOf(StructureDataAr);
    if (pointBytes <= 0) return;
    for (const TModbusFileRecord& record : FileRecList.Records()) {
        if (record.Values.isEmpty()) continue;
        const auto oscilIndex = std::uint16_t(record.Values.first());
        TBytes point;
        for (qsizetype i = 1; i < record.Values.size(); ++i) {
            point.append(char(record.Values[i] >> 8));
            point.append(char(record.Values[i] & 0xFF));
            if (point.size() >= pointBytes) {
                // An odd point length leaves the low byte of its last register out.
                point.truncate(pointBytes);
                --fPointsInDataFile;
                OnData(this, StructureDataAr, record.RecordNumber, oscilIndex, point, fPointsInDataFile <= 0);
                point.clear();
            }
        }
    }
}
