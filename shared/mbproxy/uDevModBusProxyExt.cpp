/*
 * Connects a request queue of its own to a Modbus client and knows the device's function codes.
 * The queue calls GenerateRequestFunc for the bytes of each part and InitTransactionFast to send
 * them; the client's completion hooks pass the reply through fReplyFunc back to the queue, and
 * HandleReplyFunc checks it and copies its data into the image. A client must be set before a run,
 * by constructor, SetMBClient or InitConnection. After a cancel, replies are dropped until
 * ClearModBusQueue resets fCancelled.
 */
#include "uDevModBusProxyExt.h"

#include "Exception.h"
#include "KV610Command.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uModBusQueue.h"
#include "uModBusUtils.h"
#include "uSafeObjects.h"

#include <algorithm>

namespace uDevModBusProxyExt_impl {

// The cast stops sign extension: a stored 0x80 would otherwise read as -128 where char is signed.
// There is no range check, so callers test the size first.
int Byte(const TBytes& Bytes, int Pos)
{
    return quint8(Bytes[Pos]);
}

// High byte first, as Modbus sends words: 01 2C gives 300.
int Word(const TBytes& Bytes, int Pos)
{
    return Byte(Bytes, Pos) << 8 | Byte(Bytes, Pos + 1);
}

// Whether [Pos, Pos + Count) lies inside [0, Size).
bool Inside(qint64 Pos, qint64 Count, qint64 Size)
{
    // The 64-bit operands keep Pos + Count from overflowing when the values come from int sizes
    // and wire fields.
    return Pos >= 0 && Count >= 0 && Pos + Count <= Size;
}

} // namespace uDevModBusProxyExt_impl

// The queue knows neither client nor functions; it reaches both through these lambdas. They
// capture this, so the proxy must not be moved or copied while the queue lives.
TDevModBusProxyExt::TDevModBusProxyExt(quint8 APointCoef, TBoolValueProc RequestStateProc)
    : PointCoef(APointCoef), fMemory(std::make_shared<TBytes>())
{
    fQueue = std::make_unique<TModBusQueue>(
        [this](quint8 Command, const TBytes& Data, std::shared_ptr<TObject> UserData) {
            return InitTransactionFast(Command, Data, std::move(UserData));
        },
        [this](TModbusReplyFunc Func) { fReplyFunc = std::move(Func); }, TModBusNotifyEvent{},
        std::move(RequestStateProc));
    fQueue->SetClientFunctions(
        [this](const TBytes& Src, TBytes& Dst, int DataSize, int CurSize, const TModBusInfoRec& Info,
               TObject* UserData) { return HandleReplyFunc(Src, Dst, DataSize, CurSize, Info, UserData); },
        [this](const TModBusInfoRec& Info, TBytes& Request, int CurIndex, int DataSize) {
            return GenerateRequestFunc(Info, Request, CurIndex, DataSize);
        });
    InstallQueueHandlers();
}

// The client stays the caller's: fFreeClient is not set here, so the destructor unhooks it without
// deleting it.
TDevModBusProxyExt::TDevModBusProxyExt(TModbusClient* Client, quint8 APointCoef)
    : TDevModBusProxyExt(APointCoef)
{
    SetMBClient(Client);
}

TDevModBusProxyExt::~TDevModBusProxyExt()
{
    // The client hooks use fQueue, so they are removed before the queue is destroyed. An owned
    // client goes last.
    Unhook();
    fQueue.reset();
    if (fFreeClient) delete fClient.data();
}

void TDevModBusProxyExt::InstallQueueHandlers()
{
    // Clear drops the cancel handler; without it a later cancel would neither stop the line nor tell
    // the caller, so it goes back after every Clear.
    fQueue->OnCancelRunning = [this](TObject*) { CancelRunEvent(); };
    fQueue->UseIndexAsProgressValue = false;
    fQueue->DirectProgressCall = true;
}

// The functions set in the constructor rely on this object's block sizes and counts, so a caller's
// replacements are refused loudly and not ignored.
void TDevModBusProxyExt::InitModBusQueue(THandleReplyFunc, TGenerateRequestFunc)
{
    throw Exception(QStringLiteral("TDevModBusProxyExt installs its own queue functions"));
}

void TDevModBusProxyExt::Unhook()
{
    if (!fClient) return;
    fClient->OnCustomTransactionComplete = nullptr;
    fClient->OnServerIdReport = nullptr;
}

// Moves the hooks to another client, clearing them on the old one so that it cannot call into this
// proxy later. Null is allowed and leaves the proxy without a client; InitTransactionFast then
// returns 0.
void TDevModBusProxyExt::SetMBClient(TModbusClient* Client)
{
    if (fClient && fClient != Client) Unhook();
    fClient = Client;
    if (!Client) return;
    Client->OnCustomTransactionComplete = [this](TModbusClient*, TModbusTransaction& Transaction, quint8) {
        CustomTransactionComplete(Transaction);
    };
    // Function 0x11 is sent with ReportServerId and comes back here, with its data bytes alone and
    // not a whole frame. HandleReplyFunc depends on that difference.
    Client->OnServerIdReport = [this](TModbusClient*, const TTransactionInfo& Info, const QByteArray& Data) {
        fQueue->TransactionDone(Info);
        if (TransactionEvent) TransactionEvent(nullptr);
        if (fCancelled || !fReplyFunc) return;
        const bool normal = Info.Reply == srNormalReply;
        // A failed report passes empty data and false, so the queue can tell it from a normal one.
        fReplyFunc(normal ? Data : TBytes(), Info.UserData, normal);
    };
}

void TDevModBusProxyExt::InitConnection(TModbusConnection* Connection, quint8 ServerAddress)
{
    // Makes the owned client on first use. A client set from outside is unhooked and replaced by
    // it; later calls keep the owned client and change only its connection and address.
    if (!fFreeClient) {
        auto* client = new TModbusClient();
        SetMBClient(client);
        fFreeClient = true;
    }
    fClient->SetConnection(Connection);
    fClient->SetServerAddress(ServerAddress);
    if (Connection) Connection->DiscardPendingTransactions();
}

// Takes only the connection and the address from the given client and runs the requests on the
// proxy's own one. Without a client the connection is null and the address 1.
void TDevModBusProxyExt::InitWithClient(TModbusClient* Client, TModBusNotifyEvent AOnCancelRunning)
{
    fOnCancelRunning = std::move(AOnCancelRunning);
    InitConnection(Client ? Client->Connection() : nullptr, Client ? Client->ServerAddress() : 1);
}

// Prepares for a new set of requests, also after a cancel. RunModBusQueue does not reset
// fCancelled, so running again without this call would drop the replies.
void TDevModBusProxyExt::ClearModBusQueue()
{
    fQueue->Clear();
    InstallQueueHandlers();
    // Empties the shared buffer in place, so every record that still points to it sees it empty.
    fMemory->clear();
    if (fClient && fClient->Connection()) fClient->Connection()->DiscardPendingTransactions();
    fCancelled = false;
}

TModBusInfoRec* TDevModBusProxyExt::AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize,
                                                       int ItemSize, TModBusImage ReplyData, int DataIndex,
                                                       int DataOffset, int RetryCount, int DelayTime,
                                                       quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                                       TModBusProgressEvent OnProgressEvent,
                                                       TModBusCompleteEvent OnCompleteEvent)
{
    fQueue->AddModBusInfo(FuncNum, SubFunc, TotalSize, ItemSize, std::move(ReplyData), DataIndex, DataOffset,
                          RetryCount, DelayTime, ExtraData, std::move(UserData), std::move(OnProgressEvent),
                          std::move(OnCompleteEvent));
    // This is the queue's own record, so a caller can still adjust it, for example its RetryCount.
    return fQueue->GetLastInfoRec();
}

void TDevModBusProxyExt::RunModBusQueue()
{
    fQueue->Execute();
}

// Runs a single raw request and discards whatever was queued before. The fail procedure and the
// buffer are set on the record before the run starts.
void TDevModBusProxyExt::RunRequestWithProc(const TBytes& Req, TModbusDataProc DataProc, int DataSize,
                                            bool SaveReplyToStream, TFailRequestProc FailProc)
{
    ClearModBusQueue();
    TRequestRunner* runner = fQueue->AddRequestRunner(Req, std::move(DataProc), DataSize, !SaveReplyToStream);
    if (!runner) throw Exception(QStringLiteral("Failed to add Custom Modbus Function"));
    TModBusInfoRec& info = runner->Info();
    if (SaveReplyToStream) {
        // Has to come after ClearModBusQueue, which empties fMemory. HandleReplyFunc rejects a
        // custom reply when the target is smaller than the expected data, so the buffer gets its
        // full size now.
        SetMemDataSize(info.TotalSize);
        info.ReplyData = fMemory;
    }
    info.FailRstProc = std::move(FailProc);
    RunModBusQueue();
}

void TDevModBusProxyExt::SetAICoefAndBlockSize(int CoefSize, int BlockSize)
{
    fAICoefSize = CoefSize;
    fAIBlockSize = BlockSize;
}

// Zero or a negative count selects 100. The value is used only when a block reply gives 0xFFFF as
// its count.
void TDevModBusProxyExt::SetCPUPredCount(int Count)
{
    fCPUPointsCount = Count > 0 ? Count : 100;
}

void TDevModBusProxyExt::SetMemDataSize(int Size)
{
    fMemory->resize(std::max(0, Size));
}

// Returns -1 when there is no queue, as distinct from 0 for an empty one.
int TDevModBusProxyExt::GetRequestCount() const
{
    return fQueue ? fQueue->GetRequestCount() : -1;
}

TModBusInfoRec* TDevModBusProxyExt::GetLastInfoRec() const
{
    return fQueue->GetLastInfoRec();
}

TRequestRunner* TDevModBusProxyExt::GetLastRequestRunner() const
{
    return fQueue->GetLastRequestRunner();
}

const QStringList& TDevModBusProxyExt::GetLogMsgList() const
{
    return fQueue->LogMsgList();
}

const QStringList& TDevModBusProxyExt::GetFailMessages() const
{
    return fQueue->FailMessages();
}

TSafeBoolObject* TDevModBusProxyExt::GetCancelObj() const
{
    return fQueue->CancelObj();
}

bool TDevModBusProxyExt::UseIndexAsProgressValue() const
{
    return fQueue->UseIndexAsProgressValue;
}

void TDevModBusProxyExt::SetUseIndexAsProgressValue(bool Value)
{
    fQueue->UseIndexAsProgressValue = Value;
}

bool TDevModBusProxyExt::DirectProgressCall() const
{
    return fQueue->DirectProgressCall;
}

void TDevModBusProxyExt::SetDirectProgressCall(bool Value)
{
    fQueue->DirectProgressCall = Value;
}

bool TDevModBusProxyExt::EnableLogMessages() const
{
    return fQueue->EnableLogMessages;
}

void TDevModBusProxyExt::SetEnableLogMessages(bool Value)
{
    fQueue->EnableLogMessages = Value;
}

// Returns 0 without a client, as nothing was sent. Function 0x11 has its own client call, which
// takes no request data.
quint32 TDevModBusProxyExt::InitTransactionFast(quint8 Command, const TBytes& RequestData,
                                                std::shared_ptr<TObject> UserData)
{
    if (!fClient) return 0;
    if (Command == 0x11) return fClient->ReportServerId(std::move(UserData));
    return fClient->InitCustomTransaction(Command, RequestData, std::move(UserData));
}

// The queue is told of the end of every transaction, cancelled ones included; only the reply is
// held back. fCancelled is tested after TransactionEvent, so a cancel made in that handler still
// stops this reply.
void TDevModBusProxyExt::CustomTransactionComplete(TModbusTransaction& Transaction)
{
    fQueue->TransactionDone(Transaction);
    if (TransactionEvent) TransactionEvent(nullptr);
    if (fCancelled || !fReplyFunc) return;
    fExceptionText.clear();
    fReplyFunc(Transaction.ReplyBuffer(), Transaction.Info().UserData, Transaction.Reply() == srNormalReply);
}

void TDevModBusProxyExt::CancelRunEvent()
{
    if (fCancelled) return;
    // Set before the line is emptied and the owner told, so a cancel arriving from either of those
    // calls returns at once and the owner is notified once.
    fCancelled = true;
    if (fClient && fClient->Connection()) fClient->Connection()->DiscardPendingTransactions();
    if (fOnCancelRunning) fOnCancelRunning(this);
}

// Fills Request with the bytes that follow the function code and returns a size for the part. A
// subfunction without a branch here leaves Request as it was and returns ItemSize.
int TDevModBusProxyExt::GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int CurIndex,
                                            int DataSize)
{
    const int pos = Info.ItemSize * CurIndex;
    switch (Info.FuncNum) {
    case 0x00:
        Request = Info.CustomRequest;
        return Info.ItemSize;
    case 0x11:
        Request.clear();
        return 0;
    case 0x42:
        Request = KV610Func42Arg();
        return 4;
    case 0x43:
    case 0x44:
        Request.clear();
        return TRequestUtils::Fill_Read_Request(Request, CurIndex, Info.ItemSize, DataSize, Info.DataOffset,
                                                Info.ExtraData);
    case 0x45:
        if (Info.SubFunc != 2) break;
        // For CurIndex 5 the bytes are 03 02 05 01. The explicit length 2 makes the array from
        // exactly the two leading bytes.
        Request = TBytes("\x03\x02", 2) + char(CurIndex & 0xFF) + char(1);
        return Info.ItemSize;
    case 0x46:
        if (Info.SubFunc == 1) {
            // Block index high byte first: DataIndex 3 and CurIndex 300 give 01 03 01 2C.
            Request = TBytes(1, char(1)) + char(Info.DataIndex & 0xFF) + char((CurIndex >> 8) & 0xFF) +
                      char(CurIndex & 0xFF);
        } else if (Info.SubFunc == 4) {
            Request = TBytes(1, char(4));
        }
        return Info.ItemSize;
    case 0x65:
    case 0x66: {
        // The last part may be shorter: with 300 bytes in parts of 128, part 2 starts at 256 and
        // has 44.
        const int count = std::min(Info.ItemSize, DataSize - pos);
        Request.clear();
        // ReplyData is the source of the bytes for a write; without an image an empty array is
        // passed.
        return TRequestUtils::Fill_Write_Request(Request, CurIndex, Info.ItemSize, count, Info.DataOffset,
                                                 Info.ExtraData, Info.ReplyData ? *Info.ReplyData : TBytes());
    }
    case 0x67:
        if (Info.SubFunc != 2) break;
        Request = KV610CommandData(KV610ConfirmCommand);
        return 4;
    case 0x68:
        Request = KV610Func68Arg();
        return 2;
    default:
        break;
    }
    return Info.ItemSize;
}

// Returns the number of bytes the part accounts for, or -1 to reject the reply. Every branch
// checks sizes before it copies, so a rejected reply leaves Dst unchanged.
int TDevModBusProxyExt::HandleReplyFunc(const TBytes& Src, TBytes& Dst, int DataSize, int CurSize,
                                        const TModBusInfoRec& Info, TObject*)
{
    using namespace uDevModBusProxyExt_impl;
    // The identification report hands its data bytes alone, also when a named request asked for it.
    if (Info.FuncNum == 0x11) {
        if (DataSize < 1 || Src.size() < DataSize || Dst.size() < DataSize) return -1;
        std::copy_n(Src.constData(), DataSize, Dst.data());
        return DataSize;
    }
    // Address, one PDU byte and two CRC bytes are the least that leaves something to read: four
    // bytes give a PDU of one.
    if (Src.size() < 4) return -1;
    const TBytes pdu = Src.mid(1, Src.size() - 3); // function code first, CRC left off
    if (Info.DoCustomRequest) {
        // A short reply fails the request instead of handing on bytes that never came.
        if (DataSize < 1 || pdu.size() - 1 < DataSize || Dst.size() < DataSize) return -1;
        std::copy_n(pdu.constData() + 1, DataSize, Dst.data());
        return DataSize;
    }
    // Goes by the function code in the reply. An exception reply has the high bit set, 0xC4 for
    // 0x44, and so ends in the default branch.
    switch (Byte(pdu, 0)) {
    case 0x43:
    case 0x44:
    case 0x65:
    case 0x66:
        return HandleMemoryReply(pdu, Dst, CurSize, Info);
    case 0x45: {
        if (pdu.size() < 4 || Byte(pdu, 2) != 2) return -1;
        // Records are joined one after another at CurSize, and the last is cut to the space left:
        // with TotalSize 40 and 31 bytes already there, a 31-byte record gives 9.
        const int n = std::min(Byte(pdu, 3), Info.TotalSize - CurSize);
        if (n < 1 || pdu.size() < 4 + n || !Inside(CurSize, n, Dst.size())) return -1;
        std::copy_n(pdu.constData() + 4, n, Dst.data() + CurSize);
        return n;
    }
    case 0x46:
        return HandleAIReply(pdu, Dst, CurSize, Info);
    case 0x42:
        // Nothing is copied; the 4 equals the size GenerateRequestFunc returned for this function.
        return pdu.size() >= 5 ? 4 : -1;
    case 0x67:
        return pdu.size() >= 5 && Byte(pdu, 1) == KV610ConfirmCommand ? 4 : -1;
    case 0x68:
        return pdu.size() >= 3 ? 2 : -1;
    case 0x11:
        if (pdu.size() < 19 || Dst.size() < 17) return -1;
        std::copy_n(pdu.constData() + 2, 17, Dst.data());
        return 17;
    default:
        return -1;
    }
}

// The PDU has the function code at 0, the address at 1 to 3, the count at 4 and, for reads, data
// from 5.
int TDevModBusProxyExt::HandleMemoryReply(const TBytes& Pdu, TBytes& Dst, int CurSize,
                                          const TModBusInfoRec& Info)
{
    using namespace uDevModBusProxyExt_impl;
    if (Pdu.size() < 5) return -1;
    // Signed 64-bit arithmetic makes an address below the base negative, so the checks below
    // reject it; unsigned subtraction would wrap to a large number.
    const qint64 position = qint64(TRequestUtils::GetAddress(Pdu, 1)) - qint64(Info.ExtraData);
    const int count = Byte(Pdu, 4);
    const quint8 function = quint8(Pdu[0]);
    if (function == 0x65 || function == 0x66) {
        // The echo must name the part that was sent; anything else is not a confirmation of it.
        const int expected = std::min(Info.ItemSize, Info.TotalSize - CurSize);
        if (position != qint64(Info.DataOffset) + CurSize || count != expected) return -1;
        return count;
    }
    if (count < 1 || Pdu.size() < 5 + count) return -1;
    // Read data goes where its own address says, not to CurSize. With base 0x010000, a reply for
    // 0x0100A0 with 128 bytes fills positions 160 to 287, provided that this lies in the requested
    // block and in the image.
    if (position < Info.DataOffset || position + count > qint64(Info.DataOffset) + Info.TotalSize) return -1;
    if (!Inside(position, count, Dst.size())) return -1;
    std::copy_n(Pdu.constData() + 5, count, Dst.data() + position);
    return count;
}

// Handles two layouts by subfunction: 4 brings coefficients from byte 3, written to the start of
// Dst, and 1 brings a data block from byte 6 with its block number at 4. The sizes come from
// SetAICoefAndBlockSize and not from the reply; a size below 1 is rejected.
int TDevModBusProxyExt::HandleAIReply(const TBytes& Pdu, TBytes& Dst, int CurSize, const TModBusInfoRec& Info)
{
    using namespace uDevModBusProxyExt_impl;
    if (Pdu.size() < 2) return -1;
    if (Byte(Pdu, 1) == 4) {
        const int size = fAICoefSize;
        if (size < 1 || Pdu.size() < 3 + size || size > Info.TotalSize || size > Dst.size()) return -1;
        std::copy_n(Pdu.constData() + 3, size, Dst.data());
        return size;
    }
    if (Byte(Pdu, 1) != 1 || Pdu.size() < 6) return -1;
    // A DataIndex of -1 accepts a reply for any index.
    if (Info.DataIndex != -1 && Info.DataIndex != Byte(Pdu, 3)) return -1;
    if (CurSize == 0) {
        // The first reply also has a count word right behind the block: with a block size of 16 it
        // lies at 22, so 24 bytes are needed.
        const int at = fAIBlockSize + 6;
        if (Pdu.size() < at + 2) return -1;
        const int value = Word(Pdu, at);
        // 0xFFFF selects the configured count instead, for example 100 points with PointCoef 2
        // give 200.
        fAIPredCount = value == 0xFFFF ? fCPUPointsCount * PointCoef : value;
    }
    // The last block is cut to what is left: 40 bytes in blocks of 16 end with 8.
    const int n = std::min(fAIBlockSize, Info.TotalSize - CurSize);
    const qint64 position = qint64(Word(Pdu, 4)) * fAIBlockSize;
    if (n < 1 || Pdu.size() < 6 + n) return -1;
    // The block number comes from the device, so the position is held to the smaller of the
    // requested size and the image.
    if (!Inside(position, n, std::min<qint64>(Info.TotalSize, Dst.size()))) return -1;
    std::copy_n(Pdu.constData() + 6, n, Dst.data() + position);
    return n;
}
