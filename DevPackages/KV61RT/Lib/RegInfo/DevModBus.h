#pragma once

// Moves bytes between device memory and the register model over the maker's Modbus functions: 0x44
// reads and 0x66 writes with 24-bit byte addresses, in steps of at most MaxBufSize bytes; 0x67 confirms
// written settings, 0x69 sets the clock. Nothing is sent while the client's server address is 0 (the
// window emulates the device; on an open line 0 would reach every relay).

#include "Classes.h"
#include "DynArrays.h"
#include "ModbusClient.h"
#include "uBaseTypes.h"
#include "uModBusTypes.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TModbusClient;
class TModbusTransaction;
class TModBusQueue;
class TRequestRunner;

namespace KV61RT {

class TCluster;

// Told the transaction's user data as sender.
using TKV61RTNotifyEvent = std::function<void(TObject* Sender)>;
using TKV61RTDisconnectEvent = std::function<void(QObject* Sender)>;
using TKV61RTBlockEvent = std::function<void(int Value)>;
using TKV61RTCompleteProc = std::function<void(TObject* UserData)>;
// Copies one array reply (raw frame) into the destination itself; returns the bytes it accounts for.
using TTransferDataFunc =
    std::function<int(const TBytes& Reply, std::span<quint8> Dest, int Key, quint8 FuncNum)>;

// Where the replies of an array transfer land. Replies come long after the call returned, so the transfer
// never keeps a caller's raw buffer: it shares the caller's bytes, or looks a cluster's image up again at
// each reply. A requester, when given, is watched: once it (or the cluster) is destroyed, later replies are
// dropped and no event of the transfer runs.
class TTransferDest
{
public:
    TTransferDest() = default;
    // Bytes shared with the caller: Size bytes from Offset (-1: up to the end).
    TTransferDest(TModBusImage Image, int Offset = 0, int Size = -1, QObject* Requester = nullptr);
    // A cluster's image: Size bytes from Offset (-1: up to the end).
    TTransferDest(TCluster* Cluster, int Offset, int Size = -1, QObject* Requester = nullptr);

    // The requester and the cluster (if any) still exist.
    bool Alive() const;
    const TModBusImage& Image() const { return fImage; }
    // The bytes of the range, empty when gone; cut to what the bytes hold now.
    std::span<quint8> Bytes() const;

private:
    TModBusImage fImage;
    QPointer<TCluster> fCluster;
    QPointer<QObject> fRequester;
    int fOffset = 0;
    int fSize = -1;
    bool fIsCluster = false;
    bool fGuarded = false; // a requester was given (a null guard cannot tell "none" from "destroyed")
};

class TDevModBus : public TComponent
{
    Q_OBJECT
public:
    explicit TDevModBus(QObject* AOwner = nullptr);
    ~TDevModBus() override;

    TModbusClient* MBClient() const { return fMBClient; }
    // Replaces the client reference only.
    void SetMBClient(TModbusClient* Value) { fMBClient = Value; }
    TModBusQueue* ModBusQueue() const { return fModBusQueue.get(); }
    TKV61RTDisconnectEvent OnDisconnectEvent;
    TTransferDataFunc TransferDataFunc;

    // Clusters: the results are the sums of the client's transaction numbers (0 when nothing was sent).
    quint32 ReadClusterData(TCluster* Cluster);
    quint32 WriteClusterData(TCluster* Cluster);
    quint32 WriteClusterDataEx(TCluster* Cluster, int Offset, int Count);
    quint32 ConfirmComandForPC(TCluster* Cluster);
    void RemoveCluster(TCluster* Cluster);
    void ClearUnCompleteTransactions();
    bool IsOutstanding(TCluster* Cluster) const { return fSendDic.contains(Cluster); }

    // Arrays: every reply is checked against the destination as it is when the reply comes.
    quint32 ReadArrayDataEx(quint32 StartReg, quint8 FuncNum, int Count, const TTransferDest& Dest,
                            const TKV61RTBlockEvent& OnReadBlockEvent,
                            const TKV61RTNotifyEvent& OnCompleteEvent,
                            const TKV61RTCompleteProc& OnCompleteProc,
                            std::shared_ptr<TObject> UserData = {});
    // Answer is sized to Count at once (created when null) and filled as the replies come.
    quint32 ReadArrayData(quint32 StartReg, quint8 FuncNum, int Count, TModBusImage& Answer,
                          const TKV61RTBlockEvent& OnReadBlockEvent,
                          const TKV61RTNotifyEvent& OnCompleteEvent,
                          const TKV61RTCompleteProc& OnCompleteProc, std::shared_ptr<TObject> UserData = {},
                          QObject* Requester = nullptr);
    quint32 WriteArrayDataEx(quint32 StartReg, quint8 FuncNum, int Count, const TBytes& Source,
                             const TKV61RTBlockEvent& OnBlockEvent, const TKV61RTNotifyEvent& OnCompleteEvent,
                             const TKV61RTCompleteProc& OnCompleteProc,
                             std::shared_ptr<TObject> UserData = {}, QObject* Requester = nullptr);
    // Count reads of Size bytes at StartReg + Step * i; each reply lands at its address - StartReg in Dest.
    quint32 ReadArrayDataByStep(quint32 StartReg, quint8 FuncNum, int Count, int Step, int Size,
                                const TTransferDest& Dest, const TKV61RTBlockEvent& OnReadBlockEvent,
                                const TKV61RTNotifyEvent& OnCompleteEvent,
                                const TKV61RTCompleteProc& OnCompleteProc);
    // Records of (Index, Offset, Size bytes) per step, in reply order.
    quint32 ReadArrayDataBySteps(quint32 StartReg, quint8 FuncNum, int Size,
                                 const std::vector<TOffsetRec>& Steps, const TTransferDest& Dest,
                                 const TKV61RTBlockEvent& OnReadBlockEvent,
                                 const TKV61RTNotifyEvent& OnCompleteEvent,
                                 const TKV61RTCompleteProc& OnCompleteProc);
    // Answer (its image; may be null) takes the whole reply frame; its requester guards the event.
    quint32 ExecCustomTransaction(quint32 StartReg, quint8 FuncNum, const TBytes& RequestData,
                                  const TTransferDest& Answer, const TKV61RTNotifyEvent& OnCompleteEvent,
                                  std::shared_ptr<TObject> UserData = {});

    // Queue mode: the queue makes the requests and takes every raw reply.
    void InitModBusQueue(const TGenerateRequestFunc& GenerateFunc, const THandleReplyFunc& HandleReplyFunc);
    TRequestRunner* AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                       TModBusImage ReplyData, int DataIndex, int DataOffset, int RetryCount,
                                       int DelayTime, quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                       TModBusProgressEvent OnProgressEvent,
                                       TModBusCompleteEvent OnCompleteEvent);
    void RunModBusQueue();
    void ClearModBusQueue();
    void SetModbusReplyFunc(TModbusReplyFunc Func);
    quint32 InitTransactionFast(quint8 FuncNum, const TBytes& Data, std::shared_ptr<TObject> UserData);

    bool CheckConnectionActive(QObject* Sender);

private:
    bool Emulated() const;
    bool LineActive() const;
    static int StepCount(int Count);
    quint32 Send(quint8 FuncNum, const TBytes& Data, std::shared_ptr<TObject> UserData);
    void FileCluster(TCluster* Cluster, int Steps);
    void OnCustomTransactionComplete(TModbusTransaction& Transaction, quint8 FuncNum);
    void OnClusterTransactionComplete(TModbusTransaction& Transaction, quint8 FuncNum, TCluster* Cluster);
    void OnArrayTransactionComplete(TModbusTransaction& Transaction, quint8 FuncNum);
    // Copies a checked reply into the array destination; the bytes it accounts for, -1 when it does not
    // fit its request or the destination.
    int ApplyArrayReply(TModbusTransaction& Transaction, quint8 FuncNum);
    [[noreturn]] void ClusterError(TModbusTransaction& Transaction, quint8 FuncNum, const QString& Text = {});
    void StartArray(quint32 StartReg, int Expected, const TTransferDest& Dest, const TKV61RTBlockEvent& Block,
                    const TKV61RTNotifyEvent& Complete, const TKV61RTCompleteProc& Proc);
    // The running array transfer's requester is gone: its replies and events are dropped.
    void EndArrayQuietly();

    TTransferDest fDest;
    quint32 SrcAddress = 0;
    int fReplySize = 0;
    int fReceiveCount = 0;
    int fSendCount = 0;
    int fStepSize = 0;
    std::unique_ptr<TModBusQueue> fModBusQueue;
    QPointer<TModbusClient> fMBClient;
    QHash<TCluster*, int> fSendDic;
    TKV61RTNotifyEvent fOnCompleteEvent;
    TKV61RTBlockEvent fOnRWBlockEvent;
    TModbusReplyFunc fModbusReplyFunc;
    TKV61RTCompleteProc fOnCompleteProc;
    bool fArrayDataMode = false;
    bool fQueueDataMode = false;
    bool fIndexTagMode = false;
};

} // namespace KV61RT
