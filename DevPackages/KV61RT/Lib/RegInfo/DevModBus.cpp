#include "KV61RT/Lib/RegInfo/DevModBus.h"

#include "KV610Command.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uModBusQueue.h"

#include <QGuiApplication>
#include <QtEndian>
#include <cstring>

namespace KV61RT {

namespace uDevModBus_impl {

// The user data of a cluster's steps: a guarded pointer, so a late reply to a destroyed cluster is dropped.
class TClusterStepData : public TObject
{
public:
    explicit TClusterStepData(TCluster* C) : Cluster(C) {}
    QPointer<TCluster> Cluster;
};

// The data part of a whole frame (address, function, data, CRC).
QByteArray PduData(const QByteArray& Frame)
{
    return Frame.size() >= 4 ? Frame.mid(2, Frame.size() - 4) : QByteArray();
}

quint32 Address24(const QByteArray& Data)
{
    return (quint32(quint8(Data[0])) << 16) | (quint32(quint8(Data[1])) << 8) | quint8(Data[2]);
}

// A memory reply that echoes its request's address and count and carries the data it promises (0x44).
bool EchoMatches(const TModbusTransaction& T, quint8 FuncNum, quint32& Address, int& Count)
{
    const QByteArray req = PduData(T.RequestBuffer());
    const QByteArray rep = PduData(T.ReplyBuffer());
    if (req.size() < 4 || rep.size() < 4) return false;
    if (Address24(req) != Address24(rep) || req[3] != rep[3]) return false;
    Address = Address24(rep);
    Count = quint8(rep[3]);
    return FuncNum != 0x44 || rep.size() >= 4 + Count;
}

QString HexOf(const QByteArray& B)
{
    return QString::fromLatin1(B.toHex(' ').toUpper());
}

} // namespace uDevModBus_impl

// --- transfer destinations ------------------------------------------------------------------

TTransferDest::TTransferDest(TModBusImage Image, int Offset, int Size, QObject* Requester)
    : fImage(std::move(Image)), fRequester(Requester), fOffset(qMax(0, Offset)), fSize(Size),
      fGuarded(Requester != nullptr)
{}

TTransferDest::TTransferDest(TCluster* Cluster, int Offset, int Size, QObject* Requester)
    : fCluster(Cluster), fRequester(Requester), fOffset(qMax(0, Offset)), fSize(Size), fIsCluster(true),
      fGuarded(Requester != nullptr)
{}

bool TTransferDest::Alive() const
{
    return (!fGuarded || fRequester) && (!fIsCluster || fCluster);
}

std::span<quint8> TTransferDest::Bytes() const
{
    if (!Alive()) return {};
    TBytes* bytes = nullptr;
    if (fIsCluster)
        bytes = fCluster->Data() ? &fCluster->Data()->Bytes() : nullptr;
    else
        bytes = fImage.get();
    if (!bytes || fOffset > bytes->size()) return {};
    qsizetype size = bytes->size() - fOffset;
    if (fSize >= 0) size = qMin<qsizetype>(size, fSize);
    return std::span<quint8>(reinterpret_cast<quint8*>(bytes->data()) + fOffset, size_t(size));
}

TDevModBus::TDevModBus(QObject* AOwner) : TComponent(AOwner)
{
    auto* client = new TModbusClient(this);
    client->SetServerAddress(0);
    client->OnCustomTransactionComplete = [this](TModbusClient*, TModbusTransaction& T, quint8 Fn) {
        OnCustomTransactionComplete(T, Fn);
    };
    fMBClient = client;
    fModBusQueue = std::make_unique<TModBusQueue>(
        [this](quint8 Fn, const TBytes& Data, std::shared_ptr<TObject> UserData) {
            return InitTransactionFast(Fn, Data, std::move(UserData));
        },
        [this](TModbusReplyFunc Func) { SetModbusReplyFunc(std::move(Func)); }, TModBusNotifyEvent{},
        [](bool Running) { SetRequestState(Running); });
}

TDevModBus::~TDevModBus()
{
    if (fMBClient && fMBClient->parent() == this) fMBClient->OnCustomTransactionComplete = {};
}

bool TDevModBus::Emulated() const
{
    return !fMBClient || fMBClient->ServerAddress() == 0;
}

bool TDevModBus::LineActive() const
{
    return fMBClient && fMBClient->Connection() && fMBClient->Connection()->Active();
}

bool TDevModBus::CheckConnectionActive(QObject* Sender)
{
    const bool active = LineActive();
    if (!active && OnDisconnectEvent) OnDisconnectEvent(Sender);
    return active;
}

int TDevModBus::StepCount(int Count)
{
    const int max = qMax(1, MaxBufSize());
    return qMax(1, Count / max + (Count % max ? 1 : 0));
}

quint32 TDevModBus::Send(quint8 FuncNum, const TBytes& Data, std::shared_ptr<TObject> UserData)
{
    if (Emulated()) return 0;
    return fMBClient->InitCustomTransaction(FuncNum, Data, std::move(UserData));
}

void TDevModBus::FileCluster(TCluster* Cluster, int Steps)
{
    if (!fSendDic.contains(Cluster))
        connect(Cluster, &QObject::destroyed, this, [this, Cluster] { fSendDic.remove(Cluster); });
    fSendDic.insert(Cluster, Steps);
    Cluster->SendCount = Steps;
}

// --- clusters -------------------------------------------------------------------------------

quint32 TDevModBus::ReadClusterData(TCluster* Cluster)
{
    if (Emulated() || !Cluster || !Cluster->Structur() || !Cluster->Structur()->MBInfo || !Cluster->Data() ||
        fSendDic.contains(Cluster))
        return 0;
    fArrayDataMode = false;
    const quint8 fn = Cluster->Structur()->MBInfo->FuncRead();
    if (fn == 3) throw TKV61RT_Exception(this, QStringLiteral("function 03 is not supported"));
    auto data = std::make_shared<uDevModBus_impl::TClusterStepData>(Cluster);
    if (fn == 0x11) return fMBClient->ReportServerId(data);
    if (fn != 0x44) return 0;
    const int total = Cluster->Data()->GetCount();
    const int n = StepCount(total);
    FileCluster(Cluster, n);
    if (Cluster->ProgressEvent) Cluster->ProgressEvent(-n);
    quint32 result = 0;
    for (int i = 0; i < n; ++i) {
        TBytes request;
        Fill_x44_Request(request, i, MaxBufSize(), total, 0, Cluster->Adres, 0);
        result += Send(0x44, request, data);
    }
    return result;
}

quint32 TDevModBus::WriteClusterData(TCluster* Cluster)
{
    return Cluster && Cluster->Data() ? WriteClusterDataEx(Cluster, 0, Cluster->Data()->GetCount()) : 0;
}

quint32 TDevModBus::WriteClusterDataEx(TCluster* Cluster, int Offset, int Count)
{
    if (!Cluster || !CheckConnectionActive(Cluster) || Emulated() || !Cluster->Structur() ||
        !Cluster->Structur()->MBInfo || !Cluster->Data() || fSendDic.contains(Cluster))
        return 0;
    if (Cluster->Structur()->MBInfo->FuncWrite() != 0x66) return 0;
    const TBytes& image = Cluster->Data()->Bytes();
    if (Offset < 0 || Count < 0 || qint64(Offset) + Count > image.size()) return 0;
    fArrayDataMode = false;
    const int n = StepCount(Count);
    FileCluster(Cluster, n);
    if (Cluster->ProgressEvent) Cluster->ProgressEvent(-n);
    auto data = std::make_shared<uDevModBus_impl::TClusterStepData>(Cluster);
    quint32 result = 0;
    int sent = 0;
    for (int i = 0; i < n && LineActive(); ++i) {
        const int size = qMin(MaxBufSize(), Count - sent);
        TBytes request(4 + size, '\0');
        Fill_x66_Request(request, 0, 0, size, Offset + sent, Cluster->Adres, image);
        result += Send(0x66, request, data);
        sent += size;
    }
    return result;
}

quint32 TDevModBus::ConfirmComandForPC(TCluster* Cluster)
{
    if (Emulated() || !Cluster || fSendDic.contains(Cluster)) return 0;
    FileCluster(Cluster, 1);
    return Send(KV610CommandFunction, KV610CommandData(KV610ConfirmCommand),
                std::make_shared<uDevModBus_impl::TClusterStepData>(Cluster));
}

void TDevModBus::RemoveCluster(TCluster* Cluster)
{
    fSendDic.remove(Cluster);
}

void TDevModBus::ClearUnCompleteTransactions()
{
    fSendDic.clear();
    if (fMBClient && fMBClient->Connection()) fMBClient->Connection()->DiscardPendingTransactions();
}

void TDevModBus::OnCustomTransactionComplete(TModbusTransaction& Transaction, quint8 FuncNum)
{
    auto* step = dynamic_cast<uDevModBus_impl::TClusterStepData*>(Transaction.Info().UserData.get());
    if (fQueueDataMode && fModbusReplyFunc && !step) {
        fModBusQueue->TransactionDone(Transaction);
        fModbusReplyFunc(Transaction.ReplyBuffer(), Transaction.Info().UserData,
                         Transaction.Reply() == srNormalReply);
        return;
    }
    if (step) {
        TCluster* c = step->Cluster.data();
        if (c && fSendDic.contains(c)) OnClusterTransactionComplete(Transaction, FuncNum, c);
        return;
    }
    if (fArrayDataMode) OnArrayTransactionComplete(Transaction, FuncNum);
}

void TDevModBus::ClusterError(TModbusTransaction& Transaction, quint8 FuncNum, const QString& Text)
{
    if (LineActive())
        fMBClient->Connection()->DiscardPendingTransactions();
    else if (OnDisconnectEvent)
        OnDisconnectEvent(nullptr);
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    fSendDic.clear();
    if (!Text.isEmpty()) throw TKV61RT_Exception(this, Text);
    TModBusLastTransaction last{Transaction.RequestBuffer(), Transaction.ReplyBuffer(), Transaction.Info()};
    throw TKV61RT_Exception(this, GetExceptionStr(last, FuncNum));
}

void TDevModBus::OnClusterTransactionComplete(TModbusTransaction& T, quint8 FuncNum, TCluster* Cluster)
{
    if (T.Reply() != srNormalReply) ClusterError(T, FuncNum);
    if (FuncNum == 0x44 || FuncNum == 0x66) {
        quint32 address = 0;
        int count = 0;
        const bool echo = uDevModBus_impl::EchoMatches(T, FuncNum, address, count);
        const qint64 offset = qint64(address) - Cluster->Adres;
        if (!echo || !Cluster->Data() || offset < 0 || offset + count > Cluster->Data()->GetCount())
            ClusterError(
                T, FuncNum,
                QStringLiteral("Reply does not fit its request: %1 / %2")
                    .arg(uDevModBus_impl::HexOf(T.RequestBuffer()), uDevModBus_impl::HexOf(T.ReplyBuffer())));
        if (FuncNum == 0x44 && count > 0)
            std::memcpy(Cluster->Data()->Bytes().data() + offset,
                        uDevModBus_impl::PduData(T.ReplyBuffer()).constData() + 4, size_t(count));
    }
    const int before = fSendDic.value(Cluster);
    if ((FuncNum == 0x44 || FuncNum == 0x66) && Cluster->ProgressEvent)
        Cluster->ProgressEvent(Cluster->SendCount - before + 1);
    if (before - 1 > 0) {
        fSendDic.insert(Cluster, before - 1);
        return;
    }
    fSendDic.remove(Cluster);
    if (FuncNum == 0x44)
        Cluster->DoOnAfterGetData();
    else if (FuncNum == 0x66)
        Cluster->DoOnAfterSetData();
    else if (FuncNum == 0x67 || FuncNum == 0x69)
        Cluster->DoOnAfterApplyData();
}

// --- arrays ---------------------------------------------------------------------------------

void TDevModBus::StartArray(quint32 StartReg, int Expected, const TTransferDest& Dest,
                            const TKV61RTBlockEvent& Block, const TKV61RTNotifyEvent& Complete,
                            const TKV61RTCompleteProc& Proc)
{
    fDest = Dest;
    SrcAddress = StartReg;
    fOnRWBlockEvent = Block;
    fOnCompleteEvent = Complete;
    fOnCompleteProc = Proc;
    fSendCount = Expected;
    fReplySize = 0;
    fReceiveCount = 0;
    fIndexTagMode = false;
    fStepSize = 0;
    // The caller's own transfer: replies come here, not to the batch queue.
    fQueueDataMode = false;
}

void TDevModBus::EndArrayQuietly()
{
    fArrayDataMode = false;
    fIndexTagMode = false;
    fDest = {};
    fOnCompleteEvent = {};
    fOnCompleteProc = {};
    fOnRWBlockEvent = {};
}

quint32 TDevModBus::ReadArrayDataEx(quint32 StartReg, quint8 FuncNum, int Count, const TTransferDest& Dest,
                                    const TKV61RTBlockEvent& OnReadBlockEvent,
                                    const TKV61RTNotifyEvent& OnCompleteEvent,
                                    const TKV61RTCompleteProc& OnCompleteProc,
                                    std::shared_ptr<TObject> UserData)
{
    if (Emulated() || !LineActive()) return 0;
    StartArray(StartReg, Count, Dest, OnReadBlockEvent, OnCompleteEvent, OnCompleteProc);
    if (FuncNum != 0x44) return 0;
    fArrayDataMode = true;
    const int n = StepCount(Count);
    if (fOnRWBlockEvent) fOnRWBlockEvent(-n);
    quint32 result = 0;
    for (int i = 0; i < n; ++i) {
        TBytes request;
        Fill_x44_Request(request, i, MaxBufSize(), Count, 0, StartReg, 0);
        result += Send(0x44, request, UserData);
    }
    return result;
}

quint32 TDevModBus::ReadArrayData(quint32 StartReg, quint8 FuncNum, int Count, TModBusImage& Answer,
                                  const TKV61RTBlockEvent& OnReadBlockEvent,
                                  const TKV61RTNotifyEvent& OnCompleteEvent,
                                  const TKV61RTCompleteProc& OnCompleteProc,
                                  std::shared_ptr<TObject> UserData, QObject* Requester)
{
    if (!Answer) Answer = std::make_shared<TBytes>();
    Answer->resize(qMax(0, Count));
    if (Count <= 0) return 0;
    return ReadArrayDataEx(StartReg, FuncNum, Count, TTransferDest(Answer, 0, Count, Requester),
                           OnReadBlockEvent, OnCompleteEvent, OnCompleteProc, std::move(UserData));
}

quint32 TDevModBus::WriteArrayDataEx(quint32 StartReg, quint8 FuncNum, int Count, const TBytes& Source,
                                     const TKV61RTBlockEvent& OnBlockEvent,
                                     const TKV61RTNotifyEvent& OnCompleteEvent,
                                     const TKV61RTCompleteProc& OnCompleteProc,
                                     std::shared_ptr<TObject> UserData, QObject* Requester)
{
    if (Emulated() || !CheckConnectionActive(nullptr)) return 0;
    if (Count < 0 || Count > Source.size()) return 0;
    StartArray(StartReg, Count, TTransferDest(TModBusImage(), 0, -1, Requester), OnBlockEvent,
               OnCompleteEvent, OnCompleteProc);
    if (FuncNum != 0x66) return 0;
    fArrayDataMode = true;
    const int n = StepCount(Count);
    if (fOnRWBlockEvent) fOnRWBlockEvent(-n);
    quint32 result = 0;
    int sent = 0;
    for (int i = 0; i < n && LineActive(); ++i) {
        const int size = qMin(MaxBufSize(), Count - sent);
        TBytes request(4 + size, '\0');
        Fill_x66_Request(request, 0, 0, size, sent, StartReg, Source);
        result += Send(0x66, request, UserData);
        sent += size;
    }
    return result;
}

quint32 TDevModBus::ReadArrayDataByStep(quint32 StartReg, quint8 FuncNum, int Count, int Step, int Size,
                                        const TTransferDest& Dest, const TKV61RTBlockEvent& OnReadBlockEvent,
                                        const TKV61RTNotifyEvent& OnCompleteEvent,
                                        const TKV61RTCompleteProc& OnCompleteProc)
{
    if (Size > MaxBufSize())
        throw TKV61RT_Exception(this, QStringLiteral("ReadArrayDataByStep: MaxBufSize has been exceeded"));
    if (Emulated() || !LineActive()) return 0;
    StartArray(StartReg, Size * Count, Dest, OnReadBlockEvent, OnCompleteEvent, OnCompleteProc);
    fIndexTagMode = true;
    fStepSize = Step;
    if (FuncNum != 0x44) return 0;
    fArrayDataMode = true;
    if (fOnRWBlockEvent) fOnRWBlockEvent(-Count);
    quint32 result = 0;
    for (int i = 0; i < Count; ++i) {
        TBytes request;
        Fill_x44_Request(request, i, Step, 0, 0, StartReg, Size);
        result += Send(0x44, request, {});
    }
    return result;
}

quint32 TDevModBus::ReadArrayDataBySteps(quint32 StartReg, quint8 FuncNum, int Size,
                                         const std::vector<TOffsetRec>& Steps, const TTransferDest& Dest,
                                         const TKV61RTBlockEvent& OnReadBlockEvent,
                                         const TKV61RTNotifyEvent& OnCompleteEvent,
                                         const TKV61RTCompleteProc& OnCompleteProc)
{
    if (Size > MaxBufSize())
        throw TKV61RT_Exception(this, QStringLiteral("ReadArrayDataBySteps: MaxBufSize has been exceeded"));
    if (Emulated() || !LineActive()) return 0;
    StartArray(StartReg, Size * int(Steps.size()), Dest, OnReadBlockEvent, OnCompleteEvent, OnCompleteProc);
    fIndexTagMode = true;
    fStepSize = Size;
    if (FuncNum != 0x44) return 0;
    fArrayDataMode = true;
    if (fOnRWBlockEvent) fOnRWBlockEvent(-int(Steps.size()));
    quint32 result = 0;
    for (const TOffsetRec& step : Steps) {
        TBytes request;
        Fill_x44_Request(request, 0, 0, 0, step.Offset, StartReg, Size);
        result += Send(0x44, request, std::make_shared<TIdentObject>(step.Index, step.Offset));
    }
    return result;
}

quint32 TDevModBus::ExecCustomTransaction(quint32 StartReg, quint8 FuncNum, const TBytes& RequestData,
                                          const TTransferDest& Answer,
                                          const TKV61RTNotifyEvent& OnCompleteEvent,
                                          std::shared_ptr<TObject> UserData)
{
    if (Emulated()) return 0;
    StartArray(StartReg, 1, Answer, {}, OnCompleteEvent, {});
    fArrayDataMode = true;
    if (FuncNum == 0x69) {
        TBytes request;
        request.append(char(StartReg & 0xFF));
        request.append(char((StartReg >> 8) & 0xFF));
        request.append('\0');
        request.append(char((RequestData.size() + 1) / 2));
        request.append(RequestData);
        return Send(0x69, request, {});
    }
    if (FuncNum == 0x67) return Send(0x67, RequestData, std::move(UserData));
    return 0;
}

int TDevModBus::ApplyArrayReply(TModbusTransaction& T, quint8 FuncNum)
{
    const QByteArray& reply = T.ReplyBuffer();
    const std::span<quint8> dest = fDest.Bytes();
    if (TransferDataFunc) return TransferDataFunc(reply, dest, 1, FuncNum);
    quint32 address = 0;
    int count = 0;
    if (!uDevModBus_impl::EchoMatches(T, FuncNum, address, count)) return -1;
    if (FuncNum == 0x66) return count;
    const QByteArray data = uDevModBus_impl::PduData(reply).mid(4, count);
    auto* ident = dynamic_cast<TIdentObject*>(T.Info().UserData.get());
    if (fIndexTagMode && ident) {
        if (count != fStepSize)
            throw TKV61RT_Exception(
                this, QStringLiteral("ReadDataFromReplyBuffer: Count of bytes in response is wrong"));
        const qint64 at = qint64(fStepSize + 8) * fReceiveCount;
        if (at + 8 + count > qint64(dest.size())) return -1;
        quint8* p = dest.data() + at;
        qToLittleEndian<qint32>(ident->ID, p);
        qToLittleEndian<qint32>(ident->Key, p + 4);
        std::memcpy(p + 8, data.constData(), size_t(count));
        ++fReceiveCount;
        return count;
    }
    const qint64 offset = qint64(address) - SrcAddress;
    if (offset < 0) return 0;
    if (offset + count > qint64(dest.size())) return -1;
    if (count > 0) std::memcpy(dest.data() + offset, data.constData(), size_t(count));
    return count;
}

void TDevModBus::OnArrayTransactionComplete(TModbusTransaction& T, quint8 FuncNum)
{
    if (!fDest.Alive()) {
        // Whoever asked is gone: nothing of this transfer may reach it.
        EndArrayQuietly();
        return;
    }
    if (T.Reply() != srNormalReply) {
        TModBusLastTransaction last{T.RequestBuffer(), T.ReplyBuffer(), T.Info()};
        throw TKV61RT_Exception(this, GetExceptionStr(last, FuncNum));
    }
    TObject* userData = T.Info().UserData.get();
    if (FuncNum == 0x44 || FuncNum == 0x46 || FuncNum == 0x66) {
        const int count = ApplyArrayReply(T, FuncNum);
        if (count < 0)
            throw TKV61RT_Exception(this, QStringLiteral("Reply does not fit its request: %1 / %2")
                                              .arg(uDevModBus_impl::HexOf(T.RequestBuffer()),
                                                   uDevModBus_impl::HexOf(T.ReplyBuffer())));
        if (count == 0) throw TKV61RT_Exception(this, QStringLiteral("Error in ReadDataFromReplyBuffer"));
        fReplySize += count;
        if (fOnRWBlockEvent) fOnRWBlockEvent(fReplySize);
        if (fReplySize >= fSendCount) {
            fIndexTagMode = false;
            if (fOnCompleteEvent || fOnCompleteProc) {
                fArrayDataMode = false;
                const TKV61RTNotifyEvent event = std::exchange(fOnCompleteEvent, {});
                const TKV61RTCompleteProc proc = std::exchange(fOnCompleteProc, {});
                if (fOnRWBlockEvent) fOnRWBlockEvent(0);
                if (event)
                    event(userData);
                else
                    proc(userData);
            }
        }
        return;
    }
    if (FuncNum == 0x67 || FuncNum == 0x69) {
        if (fDest.Image()) *fDest.Image() = T.ReplyBuffer();
        if (fOnCompleteEvent) fOnCompleteEvent(userData);
        return;
    }
    if (fDest.Image()) fDest.Image()->clear();
}

// --- queue mode -----------------------------------------------------------------------------

void TDevModBus::InitModBusQueue(const TGenerateRequestFunc& GenerateFunc,
                                 const THandleReplyFunc& HandleReplyFunc)
{
    fModBusQueue->SetClientFunctions(HandleReplyFunc, GenerateFunc);
}

TRequestRunner* TDevModBus::AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                               TModBusImage ReplyData, int DataIndex, int DataOffset,
                                               int RetryCount, int DelayTime, quint32 ExtraData,
                                               std::shared_ptr<TObject> UserData,
                                               TModBusProgressEvent OnProgressEvent,
                                               TModBusCompleteEvent OnCompleteEvent)
{
    return fModBusQueue->AddModBusInfo(FuncNum, SubFunc, TotalSize, ItemSize, std::move(ReplyData), DataIndex,
                                       DataOffset, RetryCount, DelayTime, ExtraData, std::move(UserData),
                                       std::move(OnProgressEvent), std::move(OnCompleteEvent));
}

void TDevModBus::RunModBusQueue()
{
    fArrayDataMode = true;
    fQueueDataMode = true;
    fModBusQueue->Execute();
}

void TDevModBus::ClearModBusQueue()
{
    fModBusQueue->Clear();
}

void TDevModBus::SetModbusReplyFunc(TModbusReplyFunc Func)
{
    fDest = {};
    fQueueDataMode = bool(Func);
    fModbusReplyFunc = std::move(Func);
}

quint32 TDevModBus::InitTransactionFast(quint8 FuncNum, const TBytes& Data, std::shared_ptr<TObject> UserData)
{
    return Send(FuncNum, Data, std::move(UserData));
}

} // namespace KV61RT
