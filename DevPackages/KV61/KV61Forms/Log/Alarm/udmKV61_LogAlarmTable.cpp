/*
 * Reads a relay's alarm log over Modbus, first the number of records and then the records, and
 * gives access to streams stored in the model database. Init comes first: it subscribes to the
 * client and opens the tables. ReadLogCount and ReadLogItems send requests marked with this object
 * as owner; the replies return through CustomTransactionComplete, which sorts them by fWorkType
 * and start address and passes them to the view's events. fWorkType also allows just one read at a
 * time, so each path through the code has to set it back to lwtNone.
 */
#include "udmKV61_LogAlarmTable.h"

#include "KV61/KV61Forms/Log/udmAddrMap.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "ModbusTransaction.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBStructurDataSet.h"
#include "uProgSettings.h"

namespace udmKV61_LogAlarmTable_impl {

// A count reply: address, function, capacity (word), stored records (word), CRC.
constexpr int cCountFrameSize = 8;

TBytes Data4(int b0, int b1, int b2, int b3)
{
    TBytes data(4, '\0');
    data[0] = char(b0);
    data[1] = char(b1);
    data[2] = char(b2);
    data[3] = char(b3);
    return data;
}

// High byte first: 0x01 0x2C gives 300. The casts keep bytes from 0x80 up from turning negative.
// The caller has to make sure that Pos + 1 lies inside the frame.
int Word(const TBytes& Bytes, int Pos)
{
    return std::uint8_t(Bytes[Pos]) << 8 | std::uint8_t(Bytes[Pos + 1]);
}

// The family library's language goes before the program's, and "Ru" stands in when the chosen one
// is empty.
QString LanguageColumn()
{
    const QString lang = KVLib ? KVLib->LangIdent() : ProgLanguage.Ident;
    return lang.isEmpty() ? QStringLiteral("Ru") : lang;
}

} // namespace udmKV61_LogAlarmTable_impl


TdmKV61_LogAlarmTable::TdmKV61_LogAlarmTable(QObject* AOwner)
    : TdmLog(AOwner), AddrMap(new KV61::TdmAddrMap(this))
{
    setObjectName(QStringLiteral("dmKV61_LogAlarmTable"));
}

TdmKV61_LogAlarmTable::~TdmKV61_LogAlarmTable()
{
    // The handlers capture this object, so they must be off the client before it is destroyed.
    if (fListened) {
        fListened->OnCastomTrunsaction.Remove(this);
        fListened->OnClearWaitQueue.Remove(this);
    }
}

TMBClient* TdmKV61_LogAlarmTable::Client() const
{
    return DBLetter ? DBLetter->Client() : nullptr;
}

void TdmKV61_LogAlarmTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmLog::Init(MBClient, MBTypeInfo, DBCon);
    fMBCommand = GetFunctionCode();
    mbCDS->SetMBTypeInfo(MBTypeInfo);
    // A second Init with the same client adds no second pair of handlers, which would process each
    // reply twice. With another client the old subscriptions are removed first.
    if (fListened != MBClient) {
        if (fListened) {
            fListened->OnCastomTrunsaction.Remove(this);
            fListened->OnClearWaitQueue.Remove(this);
        }
        fListened = MBClient;
        if (MBClient) {
            MBClient->OnCastomTrunsaction.Add(
                this, [this](TModbusClient* Sender, TModbusTransaction& t, std::uint8_t Command) {
                    CustomTransactionComplete(Sender, t, Command);
                });
            // A cleared queue (a tab change) drops the request a one-by-one read waits for.
            MBClient->OnClearWaitQueue.Add(this, [this](QObject*) {
                if (OneRequestPerReply && fWorkType != KV61::lwtNone) ReadFailed();
            });
        }
    }
    fDBCon = DBCon;
    if (!DBCon) return;
    // An older model database has no table for stored streams yet; it is made in the data folder's copy of
    // the model, the program folder's file stays as installed. The move reopens the connection, so the
    // dictionaries are opened after it.
    const bool tableThere =
        KV61::TableExists(DBCon, QStringLiteral("BinData")) ||
        (TKVPaths::MakeWritable(DBCon) &&
         KV61::CreateTable(DBCon, QStringLiteral("BinData"), QStringLiteral("Section\\Key"), QStringLiteral("Value")));
    AddrMap->Init(DBCon, udmKV61_LogAlarmTable_impl::LanguageColumn());
    // Without the table the log can still be read and its addresses named; only the stored streams
    // are unavailable, and GetBinDataSet then has no open query to return.
    if (!tableThere) return;
    // Init may run again for another connection, so the earlier query is dropped before a new one
    // is made.
    delete fBinData;
    fBinData = new TFDQuery(this);
    fBinData->setObjectName(QStringLiteral("fdqBinData"));
    fBinData->SetConnection(DBCon);
    fBinData->SQL().SetText(QStringLiteral("SELECT * FROM BinData"));
    fBinData->Open();
}

int TdmKV61_LogAlarmTable::GetRecNumber(int RecSize)
{
    // Whole records that fit into 248 bytes: a size of 50 gives 4. A size of zero or less gives 0
    // instead of a division by zero.
    return RecSize > 0 ? 248 / RecSize : 0;
}

TDataSet* TdmKV61_LogAlarmTable::GetBinDataSet() const
{
    return fBinData && fBinData->Active() ? fBinData : nullptr;
}

// Returns null when there is no table or the model cannot be made writable, so callers must check
// the result before storing anything.
TDataSet* TdmKV61_LogAlarmTable::GetWritableBinDataSet()
{
    if (!fBinData || !fDBCon) return nullptr;
    // The path is compared before and after, because only an actual move closes the queries. In
    // that case the dictionaries are opened again here and the stream query just below.
    const QString before = fDBCon->Database().Path();
    if (!TKVPaths::MakeWritable(fDBCon)) return nullptr;
    // Moving the model to the data folder reopens the connection and closes its queries.
    if (fDBCon->Database().Path() != before) AddrMap->Init(fDBCon, udmKV61_LogAlarmTable_impl::LanguageColumn());
    if (!fBinData->Active()) fBinData->Open();
    return GetBinDataSet();
}

int TdmKV61_LogAlarmTable::LoadBinData(const QString& SectionKey, TBytes& AData, int Size, int Start)
{
    return KV61::LoadBinData(GetBinDataSet(), SectionKey, AData, Size, Start);
}

int TdmKV61_LogAlarmTable::LoadBinData(const QString& SectionKey, QIODevice* Stream)
{
    return KV61::LoadBinData(GetBinDataSet(), SectionKey, Stream);
}

// Does nothing while another read is running. The function code and fWorkType are set before the
// request goes out, because CustomTransactionComplete ignores replies that do not match both.
void TdmKV61_LogAlarmTable::ReadLogCount(int MBFunc)
{
    TMBClient* client = Client();
    if (!client || fWorkType != KV61::lwtNone) return;
    fMBCommand = MBFunc == 0 ? GetFunctionCode() : MBFunc;
    fWorkType = KV61::lwtReadCount;
    if (client->Read(std::uint8_t(fMBCommand), cCountRequest, 2, this, udmKV61_LogAlarmTable_impl::Data4(0, 0, 0, 0)) <= 0)
        fWorkType = KV61::lwtNone; // nothing went out (no line): nothing to wait for
}

// Works in two ways. With OneRequestPerReply the next record is requested only after the previous
// reply; otherwise all requests are queued at once and fPendingItems counts the replies still to
// come. A RecSize of 0 keeps the size set earlier, and records of an earlier read are removed
// first.
void TdmKV61_LogAlarmTable::ReadLogItems(int MBFunc, int ItemsInLog, int RecSize)
{
    TMBClient* client = Client();
    if (ItemsInLog < 1 || !client || fWorkType != KV61::lwtNone) return;
    fWorkType = KV61::lwtReadItems;
    const int func = MBFunc == 0 ? fMBCommand : MBFunc;
    if (RecSize != 0) fRec_Size = RecSize;
    if (mbCDS->Active()) EmptyDataSet(mbCDS);
    // The item number travels in one byte.
    const int items = std::min(ItemsInLog, 255);
    fPendingItems = 0;
    if (OneRequestPerReply) {
        fMBCommand = func;
        fNextItem = 1;
        fLastItem = items;
        if (!ReadNextLogItem()) fWorkType = KV61::lwtNone;
        return;
    }
    for (int i = 1; i <= items; ++i)
        fPendingItems += client->Read(std::uint8_t(func), cItemRequest, 2, this, udmKV61_LogAlarmTable_impl::Data4(0, i, 0, 1)) > 0 ? 1 : 0;
    if (fPendingItems == 0) fWorkType = KV61::lwtNone;
}

// Returns false when no request went out: no client, no read in progress, the last record already
// asked for, or a failed send. The callers treat each of these as the end of the read. The item
// number moves on only after a successful send.
bool TdmKV61_LogAlarmTable::ReadNextLogItem()
{
    TMBClient* client = Client();
    if (!client || fWorkType != KV61::lwtReadItems || fNextItem > fLastItem) return false;
    if (client->Read(std::uint8_t(fMBCommand), cItemRequest, 2, this,
                     udmKV61_LogAlarmTable_impl::Data4(0, fNextItem, 0, 1)) <= 0)
        return false;
    ++fNextItem;
    fPendingItems = 1;
    return true;
}

void TdmKV61_LogAlarmTable::AddData(const TBytes& Data)
{
    mbCDS->AddData(Data);
}

QString TdmKV61_LogAlarmTable::EventTypeByValue(std::uint16_t Value)
{
    return AddrMap->EventTypeByValue(Value);
}

QString TdmKV61_LogAlarmTable::EventValueByCode(std::uint16_t Code, const TBytes& AData)
{
    return AddrMap->EventValueByCode(Code, AData);
}

QString TdmKV61_LogAlarmTable::ParamNameByAddress(std::uint16_t Address)
{
    return AddrMap->ParamNameByAddress(Address);
}

KV61::TOnAssignResultValue TdmKV61_LogAlarmTable::OnAssignResultEvent() const
{
    return AddrMap->OnAssignResultEvent;
}

void TdmKV61_LogAlarmTable::SetOnAssignResultEvent(const KV61::TOnAssignResultValue& Value)
{
    AddrMap->OnAssignResultEvent = Value;
}

void TdmKV61_LogAlarmTable::CustomTransactionComplete(TModbusClient*, TModbusTransaction& Transaction,
                                                      std::uint8_t Command)
{
    // Two logs may share one client: each takes only the transactions it sent.
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Transaction.Info().UserData.get());
    // A transaction without owner data, from another owner or with another function code is left
    // alone.
    if (!info || info->LetterOwner != this || Command != fMBCommand) return;
    const bool normal = Transaction.Reply() == srNormalReply;
    if (fWorkType == KV61::lwtReadCount && info->StartAdres == cCountRequest)
        CountCompleted(normal, Transaction.ReplyBuffer());
    else if (fWorkType == KV61::lwtReadItems && info->StartAdres == cItemRequest && OneRequestPerReply)
        NextItemCompleted(normal, info->StartAdres, Transaction.ReplyBuffer());
    else if (fWorkType == KV61::lwtReadItems && info->StartAdres == cItemRequest)
        ItemCompleted(normal, info->StartAdres, Transaction.ReplyBuffer());
}

void TdmKV61_LogAlarmTable::ReadFailed()
{
    // The state is cleared before the event, so the handler may start a new read at once.
    fWorkType = KV61::lwtNone;
    fPendingItems = 0;
    fLastItem = 0;
    if (OnReadFailed) OnReadFailed(this);
}

void TdmKV61_LogAlarmTable::NextItemCompleted(bool Normal, std::uint32_t StartReg, TBytes Frame)
{
    fPendingItems = 0;
    // One failed reply ends the whole one-by-one read and the remaining records are not requested,
    // unlike in ItemCompleted, where a failure costs a single record.
    if (!Normal) {
        ReadFailed();
        return;
    }
    if (OnBeforAddRecord) OnBeforAddRecord(this, std::uint16_t(StartReg), Frame);
    if (OnAfterAddRecord) OnAfterAddRecord(this, std::uint16_t(StartReg), Frame);
    // The view may have ended the read with this record; else the next one is asked.
    if (fWorkType != KV61::lwtReadItems || ReadNextLogItem()) return;
    // fWorkType is still lwtReadItems during this event, so a new read started from the handler
    // would be refused.
    if (OnItemsEnded) OnItemsEnded(this);
    fWorkType = KV61::lwtNone;
}

void TdmKV61_LogAlarmTable::CountCompleted(bool Normal, const TBytes& Frame)
{
    // Reset first, so that a handler of OnChangeTotalCount can go straight on to ReadLogItems,
    // which refuses to start during another read.
    fWorkType = KV61::lwtNone;
    // A failed or short count ends the read; the client has reported the relay's answer already.
    if (!Normal || Frame.size() < udmKV61_LogAlarmTable_impl::cCountFrameSize) {
        if (OnCountFailed) OnCountFailed(this);
        if (OneRequestPerReply && OnReadFailed) OnReadFailed(this);
        return;
    }
    LogItemCount = udmKV61_LogAlarmTable_impl::Word(Frame, 4);
    // Both numbers travel in one value, the capacity in the upper 16 bits and the stored count in
    // the lower. A capacity of 100 with 7 records gives 100 * 65536 + 7 = 6553607.
    if (OnChangeTotalCount) OnChangeTotalCount(this, (LogItemCount & 0xFFFF) | (udmKV61_LogAlarmTable_impl::Word(Frame, 2) << 16));
}

void TdmKV61_LogAlarmTable::ItemCompleted(bool Normal, std::uint32_t StartReg, TBytes Frame)
{
    // Failed replies are counted down as well, or the read would never end. With three requests
    // and the second failing, the count goes 2, 1, 0, two records are delivered and then the end
    // is reported.
    if (fPendingItems > 0) --fPendingItems;
    // A failed item is skipped; the others still count.
    if (Normal) {
        if (OnBeforAddRecord) OnBeforAddRecord(this, std::uint16_t(StartReg), Frame);
        if (OnAfterAddRecord) OnAfterAddRecord(this, std::uint16_t(StartReg), Frame);
    }
    // If a handler has already ended the read, OnItemsEnded is not raised on top of that.
    if (fPendingItems > 0 || fWorkType != KV61::lwtReadItems) return;
    // Nothing more will come: the read ends with what arrived, whether or not a view ends it.
    if (OnItemsEnded) OnItemsEnded(this);
    fWorkType = KV61::lwtNone;
}
