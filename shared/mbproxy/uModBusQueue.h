#pragma once

#include "uBaseTypes.h"
#include "uModBusTypes.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TModBusQueue;
class TModbusTransaction;
class TSafeBoolObject;
class TSyncEvent;
struct TMessage;

// Messages of the queue's hidden window.
constexpr int WM_MBQ_COMPLETE = 0x0400 + 2;
constexpr int WM_MBQ_PROGRESS = 0x0400 + 3;
constexpr int WM_MBQ_RUN = 0x0400 + 4;
constexpr int WM_MBQ_EXCEPTION = 0x0400 + 5;
constexpr int WM_MBQ_CANCEL = 0x0400 + 6;
constexpr int WM_MBQ_FAILED = 0x0400 + 7;

// What the queue keeps of the last completed transaction, for failure texts and failure handlers.
struct TModBusLastTransaction
{
    TBytes Request;
    TBytes Reply;
    TTransactionInfo Info;
};

// Cuts one request into parts, sends them one at a time through the queue's owner and ends it.
class TRequestRunner : public TObject
{
public:
    TRequestRunner(TModBusQueue* Queue, int Index) : fQueue(Queue), fIndex(Index) {}

    int Index() const { return fIndex; }
    int DoneSize() const { return fDone; }
    TModBusInfoRec& Info();
    const TIdentObjectList& Parts() const { return fParts; }

private:
    friend class TModBusQueue;
    void Run();
    void SendPart(int ID, int Failures);
    void HandleReply(const TBytes& Src, TIdentObject& Part, bool NormalReply);
    void NormalReply(const TBytes& Src, TIdentObject& Part);
    void FailedReply(TIdentObject& Part);
    void Fail(const QString& Message);
    void Finish();

    TModBusQueue* fQueue;
    int fIndex;
    int fDone = 0;
    TIdentObjectList fParts;
};

// Runs a list of request descriptions against one device, one after the other, on the main thread.
// Steps that must not run inside a reply event are posted to a hidden window; waits between parts are
// single-shot timers, so the event loop (and the line's own timers) keep running.
class TModBusQueue : public TObject
{
public:
    TModBusQueue(TInitTransactionFunc TransactionFunc, TSetModbusReplyFuncProc SetReplyProc,
                 TModBusNotifyEvent OnCancelRunning = {}, TBoolValueProc RequestStateProc = {});
    ~TModBusQueue() override;

    void SetClientFunctions(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc);

    TRequestRunner* AddModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                  TModBusImage ReplyData, int DataIndex, int DataOffset, int RetryCount,
                                  int DelayTime, quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                  TModBusProgressEvent OnProgressEvent, TModBusCompleteEvent OnCompleteEvent);
    TRequestRunner* CreateRequestRunner(quint8 FuncNum, int TotalSize, int ItemSize, TModBusImage ReplyData,
                                        int RetryCount);
    // A raw request: Req[0] is the function code. Size 0: the reply is as long as Req; negative: |Size|
    // more. Nothing (nullptr) for an empty request or without DataProc.
    TRequestRunner* AddRequestRunner(const TBytes& Req, TModbusDataProc DataProc, int Size,
                                     bool CollectReply);

    void Execute();
    void Clear();

    TModBusInfoRec* GetLastInfoRec();
    TRequestRunner* GetLastRequestRunner();
    int GetRequestCount() const { return int(fInfos.size()); }
    TModBusInfoRec& InfoAt(int Index) { return *fInfos.at(std::size_t(Index)); }

    void AddFailMessage(const QString& Text) { fFailMessages.append(Text); }
    void AddLogMessage(const TModBusInfoRec& Info, const TIdentObject& Ident, const TBytes& Request);
    bool CheckMemory(void* Source, int Start, int Total, int Size);
    // Posts an error met outside the queue's own handling to the fatal-failure event.
    void HandleException(const QString& Message);

    // The owner tells the queue of every completed transaction.
    void TransactionDone(const TModbusTransaction& Transaction);
    void TransactionDone(const TTransactionInfo& Info);
    const TModBusLastTransaction& LastTransaction() const { return fLast; }

    bool UseIndexAsProgressValue = false;
    bool DirectProgressCall = true;
    bool EnableLogMessages = false;
    // The text a request log line shows of a request; empty: its bytes as sent. Lets an owner keep a
    // device password out of the log.
    std::function<QString(quint8 FuncNum, const TBytes& Request)> LogRequestText;
    TModBusFatalEvent OnFatalException;
    TModBusNotifyEvent OnCancelRunning;
    TCheckMemoryFunc CheckMemFunc;

    const QStringList& FailMessages() const { return fFailMessages; }
    const QStringList& LogMsgList() const { return fLogMessages; }
    TSafeBoolObject* CancelObj() const { return fCancel.get(); }
    bool Running() const { return fRunning; }

private:
    friend class TRequestRunner;
    int ReplyEntry(const TBytes& Src, const std::shared_ptr<TObject>& UserData, bool NormalReply);
    void WndProc(TMessage& Message);
    void RunRequest(int Index);
    void Post(int Msg, int Index);
    // Runs Proc after DelayMs on the event loop, unless the queue was cleared meanwhile.
    void After(int DelayMs, std::function<void()> Proc);
    enum class TProgressKind
    {
        Start,
        Bytes,
        Completed
    };
    void Progress(TRequestRunner& Runner, int Value, TProgressKind Kind);
    void CallProgress(int Index, int Value);
    void CallCompletion(int Index);
    void SetRequestState(bool Running);
    void Cancelled();
    void Failed(int Index);
    bool Cancelling() const;

    std::unique_ptr<TSyncEvent> fWaitEvent;
    std::unique_ptr<TSafeBoolObject> fCancel;
    TGenerateRequestFunc fGenerate;
    TInitTransactionFunc fTransaction;
    TSetModbusReplyFuncProc fSetReply;
    THandleReplyFunc fHandleReply;
    std::vector<std::unique_ptr<TModBusInfoRec>> fInfos;
    std::vector<std::unique_ptr<TRequestRunner>> fRunners;
    QStringList fFailMessages;
    QStringList fLogMessages;
    QObject* fWindow;
    std::unique_ptr<QObject> fTimerContext;
    int fGoodCount = 0;
    int fLogCount = 0;
    TModBusLastTransaction fLast;
    TBoolValueProc fRequestState;
    QStringList fPendingErrors;
    QList<int> fPendingProgress; // values of posted progress messages, in posting order
    quint32 fGeneration = 0;     // changes at every Clear: stale messages and timers are dropped
    bool fRunning = false;
    bool fCancelReported = false;
};

// "Query: ..." CR LF "Reply: ..." CR LF "Function: XX" CR LF "Reason: ...".
QString GetExceptionStr(const TModBusLastTransaction& Transaction, quint8 FuncNum);
