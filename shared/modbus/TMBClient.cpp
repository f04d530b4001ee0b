/*
 * Turns a function code, an address and an owner into Modbus request bytes, queues them on the RTU
 * client and translates completions back into listener calls. A TLetterOwnerInfo travels with a
 * request, so that its completion can be reported with the owner and start address of the call.
 * Emulated requests go through the emulation client instead and end in the same CallReadListeners
 * and CallWriteListeners. fConnection becomes null when its connection is deleted elsewhere, so
 * the request methods test it and bind the RTU client again on use.
 */
#include "TMBClient.h"

#include "Exception.h"
#include "KV610Command.h"
#include "MBRegTypeItems.h"
#include "ModbusErrors.h"
#include "TEmulClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TRTUClient.h"
#include "TTCPClient.h"

#include <algorithm>

namespace {

constexpr qsizetype CrcSize = 2;
constexpr int MaxF65F66Bytes = 128;
constexpr std::uint8_t ReportServerIdFunction = 0x11;
constexpr std::uint8_t FileRecordFunction = 0x14;

// Keeps the low 8 bits of each value, so callers split an address by shifting alone: for Start
// 0x1234, the pair Start >> 8, Start gives 0x12, 0x34.
TBytes Bytes(std::initializer_list<std::uint32_t> values)
{
    TBytes b;
    b.reserve(int(values.size()));
    for (std::uint32_t v : values)
        b.append(char(v & 0xFF));
    return b;
}

// The read functions whose data is asked from OnGetEmulData. EmulRead and EmulReadAhead must share
// this test, or the registers announced ahead would differ from those asked one by one.
bool IsEmulatedReadFunction(std::uint8_t f)
{
    return f == 1 || f == 3 || f == 4 || f == 0x21 || f == 0x43 || f == 0x44;
}

} // namespace

// The client starts with a connection of its own, parented to it; that parentage is what later
// tells SetConnection to free it. The hooks capture this, so they must not be called once the
// client's members are gone.
TMBClient::TMBClient(QObject* AOwner)
    : TComponent(AOwner), fRTUClient(new TRTUClient(this)), fTCPClient(new TTCPClient(this)),
      fEmulClient(new TEmulClient(this))
{
    SetName(QStringLiteral("MBClient"));
    auto* own = new TMBConnection(this);
    own->SetName(QStringLiteral("Connection"));
    fConnection = own;

    fRTUClient->OnCustomTransactionComplete = [this](TModbusClient* sender, TModbusTransaction& t, quint8 f) {
        CustomTransactionComplete(sender, t, f);
    };
    fRTUClient->OnServerIdReport = [this](TModbusClient*, const TTransactionInfo& info,
                                          const QByteArray& data) { ServerIdReport(info, data); };
    fRTUClient->OnFileRecordsRead = [this](TModbusClient*, const TTransactionInfo& info,
                                           const TModbusFileRecordList& records) {
        FileRecordsRead(info, records);
    };
    fRTUClient->OnTransactionsDiscarded = [this](TModbusClient*) { OtherClientDiscarded(); };
    fEmulClient->OnRead = [this](TMBReg* reg, TLetterOwner owner) { EmulRead(reg, owner); };
    fEmulClient->OnReadAhead = [this](const std::vector<const TMBReg*>& regs) { EmulReadAhead(regs); };
    fEmulClient->OnWrite = [this](TMBReg* reg, const TBytes& value, TLetterOwner owner) {
        EmulWrite(reg, value, owner);
    };
}

TMBClient::~TMBClient()
{
    // The RTU client leaves its connection before any handler of ours could be reached.
    fRTUClient->SetConnection(nullptr);
}

void TMBClient::SetConnection(TMBConnection* c)
{
    // Only a connection parented to this client is freed, and not when the same one is set again,
    // which would leave c dangling. A connection shared from elsewhere is just let go.
    if (fConnection && fConnection != c && fConnection->parent() == this) delete fConnection.data();
    if (c && !c->IsEmul()) fRTUClient->SetConnection(c->RTU());
    fConnection = c;
}

void TMBClient::Assign(QObject* Source)
{
    auto* source = qobject_cast<TMBClient*>(Source);
    if (!source)
        throw Exception(
            QStringLiteral("Cannot assign a %1 to a TMBClient")
                .arg(Source ? QString::fromLatin1(Source->metaObject()->className()) : QStringLiteral("nil")),
            ExceptionKind::InvalidCast);
    // The connection is shared, not copied: afterwards both clients point to the same object,
    // which keeps its parent. If that parent deletes it, the QPointer here turns null and requests
    // answer 0.
    SetConnection(source->Connection());
}

std::uint8_t TMBClient::Adres() const
{
    return fRTUClient->ServerAddress();
}

void TMBClient::SetAdres(std::uint8_t Value)
{
    fRTUClient->SetServerAddress(Value);
}

// Emulation answers -1, so a test for non-zero accepts it while a test for 1, as in
// ReadFileRecord, means a line that is really open.
std::int8_t TMBClient::Active() const
{
    if (!fConnection) return 0;
    switch (fConnection->ConnectionType()) {
    case mbRtu:
    case mbTCP:
        return fConnection->RTU() && fConnection->RTU()->Active() ? 1 : 0;
    case mbEmul:
        return -1;
    }
    return 0;
}

TMBRTUConnection* TMBClient::ActiveRTU() const
{
    if (!fConnection || fConnection->ConnectionType() != mbRtu) return nullptr;
    TMBRTUConnection* rtu = fConnection->RTU();
    return rtu && rtu->Active() ? rtu : nullptr;
}

// Rebinds on each request, because the connection may have been switched or changed its type since
// the last one. When the line is not active the RTU client keeps the binding it had, and the
// caller gives up.
bool TMBClient::BindRTU()
{
    TMBRTUConnection* rtu = ActiveRTU();
    if (rtu) fRTUClient->SetConnection(rtu);
    return rtu != nullptr;
}

// Answers 1 or 0 rather than a bool so that callers can add up the transactions of a split
// request.
int TMBClient::Send(std::uint8_t Func, const TBytes& Data, const std::shared_ptr<TLetterOwnerInfo>& Info,
                    TReplyFraming Framing)
{
    return fRTUClient->InitCustomTransaction(Func, Data, Info, Framing) ? 1 : 0;
}

void TMBClient::WorkStart()
{
    if (OnWorkStart) OnWorkStart(this);
}

int TMBClient::Read(std::uint8_t Func, std::uint32_t Start, std::uint16_t CountInBytes,
                    TLetterOwner LetterOwner, const TBytes& Data)
{
    if (!fConnection) return 0;
    if (fConnection->ConnectionType() == mbTCP) {
        fTCPClient->SetConnection(fConnection->TCP());
        return 0;
    }
    // Leaving here skips OnWorkStart as well. Past this point it is called even when nothing was
    // queued, for instance for an unknown function.
    if (!BindRTU()) return 0;
    auto info = std::make_shared<TLetterOwnerInfo>(LetterOwner, Start);
    int sent = 0;
    switch (Func) {
    case 1:
    case 2:
        sent = Send(Func, Bytes({Start >> 8, Start, std::uint32_t(CountInBytes) >> 8, CountInBytes}), info);
        break;
    case 3:
    case 4: {
        // The caller counts in bytes, the request in 16-bit registers: 10 bytes ask for 5
        // registers, and an odd byte is dropped, so 5 bytes ask for 2.
        const std::uint32_t registers = CountInBytes / 2;
        sent = Send(Func, Bytes({Start >> 8, Start, registers >> 8, registers}), info);
        break;
    }
    case ReportServerIdFunction:
        sent = fRTUClient->ReportServerId(info) ? 1 : 0;
        break;
    case 0x14:
    case 0x18:
        // The maker's four-byte bodies on the file-record and FIFO codes: their replies follow neither
        // standard layout, so they end by silence and their callers check them.
        if (!Data.isEmpty()) sent = Send(Func, Data, info, TReplyFraming::Silence());
        break;
    // These need a ready body from the caller; with empty Data nothing is sent and the answer is
    // 0. CustomTransactionComplete has no case for them, so their replies reach
    // OnCastomTrunsaction and not the read listeners.
    case 0x20:
    case 0x24:
    case 0x41:
        if (!Data.isEmpty()) sent = Send(Func, Data, info);
        break;
    case 0x21:
        sent = Send(Func, Bytes({Start >> 8, Start, 0, 0}), info);
        break;
    case 0x43:
    case 0x44: {
        // The count travels in one byte, so only the low 8 bits count: 256 becomes 0. The count >
        // 0 test below matters for such a zero: with Start 0x20000 the last byte would come out as
        // 0x1FFFF, on another page, and cause a false split.
        const std::uint32_t count = CountInBytes & 0xFF;
        const std::uint32_t page = (Start >> 16) & 0xFF;
        // Split only when the last byte lies on the next 64 K page; each half answers for its own start.
        if (count > 0 && (((Start + count - 1) >> 16) & 0xFF) != page) {
            // For Start 0x1FFF0 and count 0x20 the last byte is 0x2000F, so the boundary is
            // 0x20000: the first request reads 0x10 bytes from 0x1FFF0 on page 1, the second 0x10
            // bytes from offset 0 on page 2.
            const std::uint32_t boundary = (page + 1) << 16;
            sent = Send(Func, Bytes({page, Start >> 8, Start, boundary - Start}), info);
            // The second half needs a record of its own. With the first one shared, both replies
            // would be reported at Start and the listeners would place the second half over the
            // first.
            auto second = std::make_shared<TLetterOwnerInfo>(LetterOwner, boundary);
            sent += Send(Func, Bytes({page + 1, 0, 0, Start + count - boundary}), second);
        } else {
            sent = Send(Func, Bytes({page, Start >> 8, Start, count}), info);
        }
        break;
    }
    default:
        break;
    }
    WorkStart();
    return sent;
}

int TMBClient::Write(std::uint8_t Func, std::uint32_t Start, const TBytes& Value, TLetterOwner LetterOwner)
{
    if (!BindRTU()) return 0;
    auto info = std::make_shared<TLetterOwnerInfo>(LetterOwner, Start);
    const auto length = std::uint32_t(Value.size());
    // The cast through uint8_t keeps bytes from 0x80 up from being sign-extended where char is
    // signed.
    const auto byte = [&Value](std::uint32_t i) { return std::uint32_t(std::uint8_t(Value[i])); };
    int sent = 0;
    switch (Func) {
    case 5:
    case 6:
    case 0x6C:
        if (length == 2) {
            sent = Send(Func, Bytes({Start >> 8, Start, byte(0), byte(1)}), info);
        } else if (length > 2 && length % 2 == 0) {
            // One transaction per word: 4 bytes at address 100 send bytes 0 and 1 to 100, then
            // bytes 2 and 3 to 101. All share one record, so each completion is reported with
            // start address 100, and the caller gets as many completions as the returned count. An
            // odd length sends nothing.
            for (std::uint32_t i = 0; i < length / 2; ++i) {
                const std::uint32_t address = Start + i;
                sent += Send(Func, Bytes({address >> 8, address, byte(2 * i), byte(2 * i + 1)}), info);
            }
        }
        break;
    case 0x10: {
        const std::uint32_t registers = length / 2;
        sent = Send(Func, Bytes({Start >> 8, Start, registers >> 8, registers, length}) + Value, info);
        break;
    }
    case 0x65:
    case 0x66:
        // Checked before sending, so a value that is too long raises with nothing queued and
        // without OnWorkStart.
        if (length > MaxF65F66Bytes)
            throw Exception(
                QStringLiteral("Максимально допустимое кол-во байт для записи по $66, $65 функции = 128"));
        sent = Send(Func, Bytes({Start >> 16, Start >> 8, Start, length}) + Value, info);
        break;
    default:
        break;
    }
    WorkStart();
    return sent;
}

bool TMBClient::InitCustomTransaction(std::uint8_t Func, const TBytes& Data, TLetterOwner LetterOwner)
{
    return InitCustomTransaction(Func, Data, LetterOwner, TReplyFraming{});
}

bool TMBClient::InitCustomTransaction(std::uint8_t Func, const TBytes& Data, TLetterOwner LetterOwner,
                                      TReplyFraming Framing)
{
    // Asks for an RTU connection but, unlike Read and Write, does not ask whether it is active.
    // OnWorkStart is not called on this path either.
    if (!fConnection || fConnection->ConnectionType() != mbRtu || !fConnection->RTU()) return false;
    fRTUClient->SetConnection(fConnection->RTU());
    return Send(Func, Data, std::make_shared<TLetterOwnerInfo>(LetterOwner, 0), Framing) > 0;
}

int TMBClient::ReadFileRecord(const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner)
{
    if (!fConnection) return 0;
    if (fConnection->ConnectionType() == mbEmul) {
        WorkStart();
        return 0;
    }
    if (Active() != 1) return 0;
    int sent = 0;
    if (fConnection->ConnectionType() == mbRtu && BindRTU())
        sent = fRTUClient->ReadFileRecord(FileRecList, std::make_shared<TLetterOwnerInfo>(LetterOwner, 0))
                   ? 1
                   : 0;
    WorkStart();
    return sent;
}

int FileRecordsPerRequest(int RecordBytes)
{
    constexpr int frameData = 245; // a 0x14 PDU's byte count is one byte and the frame 256 at most
    if (RecordBytes <= 0) return 0;
    // A record's bytes are rounded up to whole registers, plus two head bytes. A 10-byte record
    // takes 12, so 245 / 12 = 20 fit, fewer than the 35 the request allows. A 1-byte record takes
    // 4 and is held to 35 by the request. A 243-byte record takes 246 and gives 0.
    const int replyBytes = 2 + 2 * ((RecordBytes + 1) / 2);
    return std::min(frameData / 7, frameData / replyBytes);
}

int TMBClient::ReadFileByStructur(std::uint16_t FileId, std::uint16_t FirstRecordIndex,
                                  std::uint16_t NeedRecords, const TMBRegTypeStructureArray& StructurInfoAr,
                                  TLetterOwner LetterOwner)
{
    if (StructurInfoAr.isEmpty() || !StructurInfoAr.last())
        throw Exception(QStringLiteral("ReadFileByStructur: empty structure"));
    const TMBRegTypeStructure* last = StructurInfoAr.last();
    // The record size is taken from the last item alone, so the items must be ordered by offset: a
    // last item at offset 8 of size 2 makes a 10-byte record, read as 5 registers.
    const int size = last->Offset + last->Size;
    const int perRequest = FileRecordsPerRequest(size);
    const int registers = (size + 1) / 2;
    // This also guards the loop below, which divides by perRequest.
    if (perRequest == 0)
        throw Exception(
            QStringLiteral("ReadFileByStructur: record size %1 does not fit a Modbus frame").arg(size));
    TModbusFileRecordList records;
    int sent = 0;
    // The upper bound is inclusive to catch a partial last batch. With 20 records per request and
    // FirstRecordIndex 0, 45 records go out as 0 to 19, 20 to 39 and 40 to 44. For exactly 40, the
    // third pass collects nothing and the count check skips it.
    for (int d = FirstRecordIndex; d <= NeedRecords / perRequest; ++d) {
        records.Clear();
        for (int i = 0; i < perRequest; ++i) {
            const int record = i + perRequest * d;
            if (record < NeedRecords) records.Add(FileId, std::uint16_t(record), std::uint16_t(registers));
        }
        if (records.Count() > 0) sent += ReadFileRecord(records, LetterOwner);
    }
    return sent;
}

// The answer comes from the event loop, not from inside this call, so OnWorkStart runs before the
// listeners hear of this read.
void TMBClient::ReadEmul(TMBReg* Reg, TLetterOwner LetterOwner)
{
    fEmulClient->ReadRegs(Reg, LetterOwner);
    WorkStart();
}

void TMBClient::WriteEmul(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner)
{
    fEmulClient->WriteReg(Reg, Value, LetterOwner);
    WorkStart();
}

bool TMBClient::ConfirmComandKV610()
{
    if (!fConnection || fConnection->ConnectionType() != mbRtu || !fConnection->RTU()) return false;
    fRTUClient->SetConnection(fConnection->RTU());
    // No request record: the completion is ignored.
    return fRTUClient->InitCustomTransaction(KV610CommandFunction, KV610CommandData(KV610ConfirmCommand)) !=
           0;
}

// Only an RTU line has its queue discarded here; the OnClearWaitQueue listeners are told whatever
// the connection, even with none.
void TMBClient::ClearWaitQueueAllLetters()
{
    if (fConnection && fConnection->ConnectionType() == mbRtu && fConnection->RTU()) {
        // Other clients on the line that lose transactions are told by the pack; this one tells its own
        // listeners once, below.
        fClearing = true;
        fConnection->RTU()->DiscardPendingTransactions();
        fClearing = false;
    }
    CallClearWaitQueue();
}

// On an RTU line this counts the transactions of the whole connection, other clients' included,
// whereas CountPendingWrites passes fRTUClient to count its own. For emulation it is reads and
// writes together.
int TMBClient::CountPendingTransactions() const
{
    if (!fConnection) return 0;
    switch (fConnection->ConnectionType()) {
    case mbRtu:
        return fConnection->RTU() ? fConnection->RTU()->PendingTransactionCount() : 0;
    case mbEmul:
        return fEmulClient->CountPendingTransactions();
    case mbTCP:
        break;
    }
    return 0;
}

int TMBClient::CountPendingWrites() const
{
    if (!fConnection) return 0;
    switch (fConnection->ConnectionType()) {
    case mbRtu:
        return fConnection->RTU() ? fConnection->RTU()->PendingTransactionCount(fRTUClient, [](quint8 Func) {
            switch (Func) {
            case 0x05:
            case 0x06:
            case 0x10:
            case 0x65:
            case 0x66:
            case 0x67:
            case 0x6C:
                return true;
            default:
                return false;
            }
        })
                                  : 0;
    case mbEmul:
        return fEmulClient->CountPendingWrites();
    case mbTCP:
        break;
    }
    return 0;
}

// Reached through the RTU client's OnTransactionsDiscarded. fClearing is set while this client
// does the discarding itself, which keeps its listeners from being told twice.
void TMBClient::OtherClientDiscarded()
{
    if (!fClearing) CallClearWaitQueue();
}

void TMBClient::CallClearWaitQueue()
{
    OnClearWaitQueue.ForEach(
        [this](const auto& handler) { CallModbusHandler("OnClearWaitQueue", [&] { handler(this); }); });
}

// Works in a fixed order: cut the values out of the frame, drop them unless the reply is still
// normal, let ReplyCheck report a failure, then call the listeners for the kind of function. A
// transaction without a TLetterOwnerInfo stops at the cast, which is how the KV610 confirmation
// stays silent.
void TMBClient::CustomTransactionComplete(TModbusClient* Sender, TModbusTransaction& t, std::uint8_t Func)
{
    if (DisableHandling) return;
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(t.Info().UserData.get());
    if (!info) return;
    const QByteArray& frame = t.ReplyBuffer();
    const qsizetype dataEnd = frame.size() - CrcSize; // values never reach into the CRC
    TServerReply reply = t.Reply();
    // A broadcast completes without a reply frame: nothing to take values from, and nothing missing.
    const bool broadcast = !t.RequestBuffer().isEmpty() && t.RequestBuffer()[0] == 0;
    const bool normal = reply == srNormalReply && !broadcast;
    TBytes values;
    // Copies count bytes only if they end before the CRC; otherwise the reply is downgraded to
    // unmatched instead of handing over a short value. In a 9-byte reply to function 3 with byte
    // count 4, dataEnd is 7 and 3 + 4 just fits; a byte count of 5 would not.
    const auto take = [&](qsizetype from, qsizetype count) {
        if (from >= 0 && count >= 0 && from + count <= dataEnd)
            values = frame.mid(from, count);
        else
            reply = srUnmatchedReply;
    };
    enum
    {
        Read,
        Write,
        Custom
    } kind = Custom;
    switch (Func) {
    case 1:
    case 2:
    case 3:
    case 4:
        kind = Read;
        // Byte 2 holds the byte count. When the frame is too short to have one, -1 makes take
        // refuse it.
        if (normal) take(3, frame.size() > 2 ? std::uint8_t(frame[2]) : -1);
        break;
    case 0x21: {
        kind = Read;
        const QByteArray& request = t.RequestBuffer();
        // The reply's layout depends on the address asked, so the low address byte is read back
        // from the request: server address, function, high byte, low byte. For 1 and 2 the four
        // data bytes start at index 3, for others at index 2.
        const std::uint8_t low = request.size() > 3 ? std::uint8_t(request[3]) : 0;
        if (normal) take(low == 1 || low == 2 ? 3 : 2, 4);
        break;
    }
    case 5:
    case 6:
    case 0x10:
    case 0x6C:
        kind = Write;
        if (normal) take(4, 2);
        break;
    case 0x43:
    case 0x44:
        kind = Read;
        // The length must be checked before frame[5], the byte count, is read. Data follows from
        // index 6.
        if (normal && frame.size() < 6) {
            ReportModbusError(QStringLiteral("Error replay: function $%1 reply of %2 bytes")
                                  .arg(Func, 2, 16, QLatin1Char('0'))
                                  .arg(frame.size()));
            reply = srInvalidFrame;
        } else if (normal) {
            take(6, std::uint8_t(frame[5]));
        }
        break;
    case 0x65:
    case 0x66:
        kind = Write;
        // The reply carries no written data, only a count in byte 5. The listeners get that many
        // zero bytes, so just the size of Values has a meaning here. The second condition keeps
        // the count from being taken out of the CRC: at least 8 bytes are needed.
        if (normal) {
            if (frame.size() >= 6 && 6 <= dataEnd)
                values = TBytes(std::uint8_t(frame[5]), '\0');
            else
                reply = srUnmatchedReply;
        }
        break;
    default:
        break;
    }
    // A broadcast keeps srNormalReply and reaches the listeners with empty values, so an empty
    // value alone does not mean failure.
    if (reply != srNormalReply) values.clear();
    ReplyCheck(reply, Func, info->StartAdres);
    switch (kind) {
    case Read:
        CallReadListeners(reply, Func, info->StartAdres, values, info->LetterOwner);
        break;
    case Write:
        CallWriteListeners(reply, Func, info->StartAdres, values, info->LetterOwner);
        break;
    case Custom:
        // Custom listeners get the transaction itself and must judge its reply and frame on their
        // own.
        OnCastomTrunsaction.ForEach([&](const auto& handler) {
            CallModbusHandler("OnCastomTrunsaction", [&] { handler(Sender, t, Func); });
        });
        break;
    }
}

void TMBClient::ServerIdReport(const TTransactionInfo& Info, const TBytes& Data)
{
    if (DisableHandling) return;
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Info.UserData.get());
    if (!info) return;
    ReplyCheck(Info.Reply, ReportServerIdFunction, info->StartAdres);
    CallReadListeners(Info.Reply, ReportServerIdFunction, info->StartAdres,
                      Info.Reply == srNormalReply ? Data : TBytes(), info->LetterOwner);
}

void TMBClient::FileRecordsRead(const TTransactionInfo& Info, const TModbusFileRecordList& Records)
{
    if (DisableHandling) return;
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Info.UserData.get());
    const TLetterOwner owner = info ? info->LetterOwner : nullptr;
    // One failed file request drops what is still queued on the RTU line, so OnClearWaitQueue is
    // heard before the error hooks and OnReadFile.
    if (Info.Reply != srNormalReply) ClearWaitQueueAllLetters();
    // File requests have no register address; the error hooks get the server address in its place.
    ReplyCheck(Info.Reply, FileRecordFunction, Info.ServerAddress);
    OnReadFile.ForEach([&](const auto& handler) {
        CallModbusHandler("OnReadFile", [&] { handler(this, Info.Reply, Records, owner); });
    });
}

// Silence and a bad reply go to different hooks, and a normal reply to neither. The read and write
// listeners are called afterwards in each case, so a waiting caller hears of failures too.
void TMBClient::ReplyCheck(TServerReply Reply, std::uint8_t Func, std::uint32_t StartAdres)
{
    if (Reply == srNone && OnNoneAnswer)
        CallModbusHandler("OnNoneAnswer", [&] { OnNoneAnswer(this, Reply, Func, StartAdres); });
    else if (Reply != srNone && Reply != srNormalReply && OnExeptionAnswer)
        CallModbusHandler("OnExeptionAnswer", [&] { OnExeptionAnswer(this, Reply, Func, StartAdres); });
}

// MBCntrlOn switches off only the list; the single OnRead hook is called regardless, and after it.
void TMBClient::CallReadListeners(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg,
                                  const TBytes& Values, TLetterOwner LetterOwner)
{
    if (MBCntrlOn)
        OnReadList.ForEach(
            [&](const auto& handler) {
                CallModbusHandler("OnReadList",
                                  [&] { handler(this, Reply, Func, StartReg, Values, LetterOwner); });
            },
            LetterOwner);
    if (OnRead)
        CallModbusHandler("OnRead", [&] { OnRead(this, Reply, Func, StartReg, Values, LetterOwner); });
}

void TMBClient::CallWriteListeners(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg,
                                   const TBytes& Values, TLetterOwner LetterOwner)
{
    if (MBCntrlOn)
        OnWriteList.ForEach(
            [&](const auto& handler) {
                CallModbusHandler("OnWriteList",
                                  [&] { handler(this, Reply, Func, StartReg, Values, LetterOwner); });
            },
            LetterOwner);
    if (OnWrite)
        CallModbusHandler("OnWrite", [&] { OnWrite(this, Reply, Func, StartReg, Values, LetterOwner); });
}

void TMBClient::EmulRead(TMBReg* Reg, TLetterOwner LetterOwner)
{
    TBytes data;
    TServerReply reply = srNormalReply;
    // A function outside the emulated set, or a missing OnGetEmulData, is answered as a normal
    // reply with no data. Only a failed handler call makes the reply invalid.
    if (IsEmulatedReadFunction(Reg->MBFuncRead()) && OnGetEmulData &&
        !CallModbusHandler("OnGetEmulData", [&] { OnGetEmulData(Reg, data); })) {
        // Answered all the same, so counters of waiting groups still fall.
        reply = srInvalidFrame;
        data.clear();
    }
    CallReadListeners(reply, Reg->MBFuncRead(), Reg->Adress(), data, LetterOwner);
}

// Passes on just the registers EmulRead will ask data for, in the same order. An empty list from
// the emulation client means the walk has ended and is forwarded as it is.
void TMBClient::EmulReadAhead(const std::vector<const TMBReg*>& Regs)
{
    if (!OnGetEmulDataAhead) return;
    std::vector<const TMBReg*> asked;
    asked.reserve(Regs.size());
    for (const TMBReg* reg : Regs)
        if (IsEmulatedReadFunction(reg->MBFuncRead())) asked.push_back(reg);
    // Nothing to fetch is told as the end of the burst only when the burst has really ended.
    if (asked.empty() && !Regs.empty()) return;
    OnGetEmulDataAhead(asked);
}

void TMBClient::EmulWrite(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner)
{
    // The store handler may change this copy, and the write listeners then receive the changed
    // bytes, not those the caller asked to write. Without a handler the write is still answered as
    // normal, with empty data.
    TBytes data = Value;
    TServerReply reply = srNormalReply;
    if (!OnSetEmulData) {
        data.clear();
    } else if (!CallModbusHandler("OnSetEmulData", [&] { OnSetEmulData(Reg, data); })) {
        reply = srInvalidFrame;
        data.clear();
    }
    CallWriteListeners(reply, Reg->MBFuncWrite(), Reg->Adress(), data, LetterOwner);
}
