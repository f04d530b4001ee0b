#pragma once

#include "ModbusClient.h"
#include "uBaseTypes.h"
#include "uModBusProxy.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class TModBusQueue;
class TModbusConnection;
class TModbusTransaction;
class TRequestRunner;
class TSafeBoolObject;
struct TModBusLastTransaction;

// Owns a batch queue and supplies its device side: request bytes for the maker's memory, analog-input and
// command functions, transactions on a Modbus client, and the copy of each reply into the memory image.
// Replies are untrusted: every count and position is checked against the frame, the request and the image.
class TDevModBusProxyExt : public TModBusProxy
{
public:
    explicit TDevModBusProxyExt(quint8 PointCoef, TBoolValueProc RequestStateProc = {});
    TDevModBusProxyExt(TModbusClient* Client, quint8 PointCoef);
    ~TDevModBusProxyExt() override;

    // The proxy installs its own functions; calling this is an error of the contract.
    void InitModBusQueue(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc) override;
    void ClearModBusQueue() override;
    TModBusInfoRec* AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                       TModBusImage ReplyData, int DataIndex, int DataOffset, int RetryCount,
                                       int DelayTime, quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                       TModBusProgressEvent OnProgressEvent,
                                       TModBusCompleteEvent OnCompleteEvent) override;
    void RunModBusQueue() override;

    TModbusClient* MBClient() const { return fClient; }
    void SetMBClient(TModbusClient* Client);
    void InitConnection(TModbusConnection* Connection, quint8 ServerAddress);
    void InitWithClient(TModbusClient* Client, TModBusNotifyEvent AOnCancelRunning);

    // A raw request (Req[0] the function code); DataSize as for the queue's raw requests. With
    // SaveReplyToStream the reply lands in the proxy's memory image. Raises when nothing could be added.
    void RunRequestWithProc(const TBytes& Req, TModbusDataProc DataProc, int DataSize, bool SaveReplyToStream,
                            TFailRequestProc FailProc = {});

    void SetAICoefAndBlockSize(int CoefSize, int BlockSize);
    int AICoefSize() const { return fAICoefSize; }
    int AIBlockSize() const { return fAIBlockSize; }
    void SetCPUPredCount(int Count);
    void SetMemDataSize(int Size);
    TModBusImage GetMemDataPtr() const { return fMemory; }
    int GetRequestCount() const;
    TModBusInfoRec* GetLastInfoRec() const;
    TRequestRunner* GetLastRequestRunner() const;
    const QStringList& GetLogMsgList() const;
    const QStringList& GetFailMessages() const;
    TSafeBoolObject* GetCancelObj() const;

    bool UseIndexAsProgressValue() const;
    void SetUseIndexAsProgressValue(bool Value);
    bool DirectProgressCall() const;
    void SetDirectProgressCall(bool Value);
    bool EnableLogMessages() const;
    void SetEnableLogMessages(bool Value);

    int AIPredCount() const { return fAIPredCount; }
    int CPUPointsCount() const { return fCPUPointsCount; }
    int PointCoef = 0;
    TModBusNotifyEvent TransactionEvent;
    TModBusQueue* ModBusQueue() const { return fQueue.get(); }

    // The queue's device functions, public so callers and tests can drive them directly.
    int GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int CurIndex, int DataSize);
    int HandleReplyFunc(const TBytes& Src, TBytes& Dst, int DataSize, int CurSize, const TModBusInfoRec& Info,
                        TObject* UserData);

private:
    quint32 InitTransactionFast(quint8 Command, const TBytes& RequestData, std::shared_ptr<TObject> UserData);
    void CustomTransactionComplete(TModbusTransaction& Transaction);
    void CancelRunEvent();
    void InstallQueueHandlers();
    void Unhook();
    int HandleMemoryReply(const TBytes& Pdu, TBytes& Dst, int CurSize, const TModBusInfoRec& Info);
    int HandleAIReply(const TBytes& Pdu, TBytes& Dst, int CurSize, const TModBusInfoRec& Info);

    int fAICoefSize = 0;
    int fAIBlockSize = 0;
    int fAIPredCount = 0;
    int fCPUPointsCount = 100;
    QPointer<TModbusClient> fClient;
    TModBusNotifyEvent fOnCancelRunning;
    TModbusReplyFunc fReplyFunc;
    TModBusImage fMemory;
    QString fExceptionText;
    bool fFreeClient = false;
    bool fCancelled = false;
    std::unique_ptr<TModBusQueue> fQueue;
};
