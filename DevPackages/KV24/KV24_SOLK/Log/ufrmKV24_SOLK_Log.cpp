/*
 * Adapts the family's log view to fixed-size event records, one record per request. A stored reply
 * is accepted by its exact length, a short record has its missing state bytes filled, and the
 * record number is then read from the raw bytes for display. The table class gives the record's
 * size and start within a reply, and the constants derived from the record type keep these steps
 * in agreement. The page control creates the event view on its own tab and brings that tab to the
 * front.
 */
#include "ufrmKV24_SOLK_Log.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "MBRegTypeItems.h"
#include "MBRegTypes.h"
#include "uKV24_SOLK_Types.h"

#include <algorithm>

namespace ufrmKV24_SOLK_Log_impl {

// The layout of the record type is the wire layout here: a member added or moved changes the reply
// length and the offsets below.
constexpr int cRecSize = int(sizeof(TKV24_SOLK_LogEventRec));
// The function code, two bytes before the record, the record, the CRC.
constexpr int cRecStart = 3;
// With a record of 20 bytes this is 3 + 20 + 2 = 25.
constexpr int cReplySize = cRecStart + cRecSize + 2;
constexpr int cStateWords = int(offsetof(TKV24_SOLK_LogEventRec, DIValues));
constexpr int cCountAt = int(offsetof(TKV24_SOLK_LogEventRec, ID));

} // namespace ufrmKV24_SOLK_Log_impl

using namespace ufrmKV24_SOLK_Log_impl;

TdmKV24_SOLK_LogEventTable::TdmKV24_SOLK_LogEventTable(QObject* AOwner) : TdmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmKV24_SOLK_LogEventTable"));
    fRec_Size = cRecSize;
    fRec_Start = cRecStart;
}

int TdmKV24_SOLK_LogEventTable::GetRecNumber(int)
{
    // The size passed in is ignored, so a larger value does not lead to several records per
    // request.
    return 1;
}

namespace KV24 {

void FillShortEventRecord(TBytes& Record)
{
    if (Record.isEmpty()) return;
    // The first byte holds the length the relay gave the record; it is read as unsigned so that
    // values from 128 up do not turn negative.
    const int size = std::uint8_t(Record[0]);
    if (size >= cRecSize) return;
    // With a length of 16, a 20-byte record and state words from offset 12, the end is min(20, 12
    // + 4) = 16, so bytes 12 to 15 become 0xFF. The minimum keeps a small length from writing past
    // the buffer.
    const int end = std::min<int>(int(Record.size()), cStateWords + (cRecSize - size));
    for (int i = cStateWords; i < end; ++i)
        Record[i] = char(0xFF);
}

bool EventRecordCount(const TBytes& Record, int& Count)
{
    if (Record.size() < cCountAt + 2) return false;
    // Bytes 0x01 and 0x2C give 256 + 44 = 300. The casts stop a signed char from spreading its
    // sign into the high bits.
    Count = std::uint8_t(Record[cCountAt]) << 8 | std::uint8_t(Record[cCountAt + 1]);
    return true;
}

} // namespace KV24

// ---------------------------------------------------------------------------------------------------

TfrmKV24_SOLK_LogEventTable::TfrmKV24_SOLK_LogEventTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV61_Ext_LogAlarmTable(AOwner,
                                 AdmLogClass ? AdmLogClass : KV61LogAlarmTableClass<TdmKV24_SOLK_LogEventTable>())
{
    setObjectName(QStringLiteral("frmKV24_SOLK_LogEventTable"));
}

TfrmKV24_SOLK_LogEventTable::~TfrmKV24_SOLK_LogEventTable()
{
    // The hidden columns go to the storage while the page is still whole.
    Guarded([this] { SaveHiddenColumnsToStorage(); });
}

void TfrmKV24_SOLK_LogEventTable::Init(TKV61Common_Info* Info)
{
    InitWithInfo(Info);
}

int TfrmKV24_SOLK_LogEventTable::BinDataRecSize()
{
    return cRecSize;
}

bool TfrmKV24_SOLK_LogEventTable::VerifyChunkSize(int ChunkLength, const TBytes&, int)
{
    return ChunkLength == cReplySize;
}

TRegValue TfrmKV24_SOLK_LogEventTable::OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                                        const TBytes& Data, const TBytes& Line, bool& Done)
{
    TRegValue value = TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(Sender, StructurItem, Data, Line, Done);
    // A value the base has already finished is left alone, and members other than "Count" keep the
    // base's text.
    if (Done || !StructurItem || StructurItem->Name() != QLatin1String("Count")) return value;
    // The number comes from the record's bytes, whatever type the structure gives the member.
    int count = 0;
    if (KV24::EventRecordCount(Line, count)) {
        value.Srt = QString::number(count);
        value.Int = count;
        value.R = count;
    } else {
        // Only the text is replaced here; the numeric fields keep what the base put in them.
        value.Srt = QStringLiteral("<Error>");
    }
    // Set on failure too, so the error text stands as the final value.
    Done = true;
    return value;
}

void TfrmKV24_SOLK_LogEventTable::showEvent(QShowEvent* Event)
{
    TfrmKV61_Ext_LogAlarmTable::showEvent(Event);
    // Without an info object there is no device to read, so activation waits for a later show.
    if (IsFirstActive() && Info()) Guarded([this] { KVActive(); });
}

// ---------------------------------------------------------------------------------------------------

TfrmKV24_SOLK_pgcLog::TfrmKV24_SOLK_pgcLog(QObject* AOwner)
    : TfrmKV61_pgcLog(AOwner), tsLogAlarmTable(tsAlarmLog), tsLogEventTable(tsEventLog), tsLogLoadTable(tsLoadLog)
{
    setObjectName(QStringLiteral("frmKV24_SOLK_pgcLog"));
    resize(451, 304);
}

void TfrmKV24_SOLK_pgcLog::Init(TKV61Common_Info* Info)
{
    TfrmKV61_pgcLog::Init(Info);
    tsLogEventTable->SetTabVisible(true);
    // The event tab is made visible and active before the alarm tab is hidden, so the page control
    // is not left to pick another page when its current one disappears.
    pgc->SetActivePage(tsLogEventTable);
    tsLogAlarmTable->SetTabVisible(false);
    frmLogEventTable = new TfrmKV24_SOLK_LogEventTable(this);
    frmLogEventTable->SetParent(tsLogEventTable);
    frmLogEventTable->SetAlign(alClient);
    // Called last, when the view already has its parent tab and alignment.
    frmLogEventTable->Init(Info);
}

void TfrmKV24_SOLK_pgcLog::showEvent(QShowEvent* Event)
{
    TfrmKV61_pgcLog::showEvent(Event);
    if (Info()) Guarded([this] { KVActive(); });
}
