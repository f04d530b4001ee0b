#include "uModBusQueue.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Messages.h"
#include "ModbusTransaction.h"
#include "TWinUtils.h"
#include "uSafeObjects.h"

#include <QObject>
#include <QTimer>
#include <algorithm>

namespace uModBusQueue_impl {

QString HexBytes(const TBytes& Bytes)
{
    QStringList parts;
    for (char byte : Bytes)
        parts << QStringLiteral("%1").arg(quint8(byte), 2, 16, QChar(u'0')).toUpper();
    return parts.join(u' ');
}

QString Hex2(int Value)
{
    return QStringLiteral("%1").arg(Value & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

} // namespace uModBusQueue_impl

QString GetExceptionStr(const TModBusLastTransaction& Transaction, quint8 FuncNum)
{
    using namespace uModBusQueue_impl;
    // A device exception names its code; a missing or malformed reply names what the line saw.
    const QString reason = Transaction.Info.Reply == srExceptionReply
                               ? ServerExceptionName(Transaction.Info.ServerException)
                               : ServerReplyName(Transaction.Info.Reply);
    return QStringLiteral("Query: ") + HexBytes(Transaction.Request) + QStringLiteral("\r\nReply: ") +
           HexBytes(Transaction.Reply) + QStringLiteral("\r\nFunction: ") + Hex2(FuncNum) +
           QStringLiteral("\r\nReason: ") + reason;
}

// ------------------------------------------------------------------------------------------ runner

TModBusInfoRec& TRequestRunner::Info()
{
    return fQueue->InfoAt(fIndex);
}

void TRequestRunner::Run()
{
    fDone = 0;
    fQueue->Progress(*this, -Info().TotalSize, TModBusQueue::TProgressKind::Start);
    SendPart(0, 0);
}

void TRequestRunner::SendPart(int ID, int Failures)
{
    TModBusInfoRec& info = Info();
    TBytes request;
    try {
        if (info.DoCustomRequest && ID == 0)
            request = info.CustomRequest;
        else if (fQueue->fGenerate)
            fQueue->fGenerate(info, request, ID, info.TotalSize);
    } catch (const Exception& e) {
        Fail(e.Message());
        return;
    }
    info.CurIndex = ID;
    info.NextPos = info.ItemSize * ID;
    const std::shared_ptr<TIdentObject> part = fParts.AddObject(ID, fIndex, Failures);
    fQueue->AddLogMessage(info, *part, request);
    const quint32 id = fQueue->fTransaction ? fQueue->fTransaction(info.FuncNum, request, part) : 0;
    // Nothing was queued (closed line, oversized frame): no completion will come, so the request ends here.
    if (id == 0)
        Fail(QStringLiteral("Transaction of function %1 was not started")
                 .arg(uModBusQueue_impl::Hex2(info.FuncNum)));
}

void TRequestRunner::HandleReply(const TBytes& Src, TIdentObject& Part, bool Normal)
{
    try {
        if (Normal)
            NormalReply(Src, Part);
        else
            FailedReply(Part);
    } catch (const Exception& e) {
        Fail(e.Message());
    } catch (const std::exception& e) {
        Fail(QString::fromLocal8Bit(e.what()));
    }
}

void TRequestRunner::NormalReply(const TBytes& Src, TIdentObject& Part)
{
    TModBusInfoRec& info = Info();
    Part.Value = 0;
    TBytes none;
    TBytes& dst = info.ReplyData ? *info.ReplyData : none;
    const int size = fQueue->fHandleReply ? fQueue->fHandleReply(Src, dst, info.TotalSize,
                                                                 info.ItemSize * Part.ID, info, &Part)
                                          : -1;
    if (size < 1) {
        Fail(QStringLiteral("GoodModbusReplyFunc: Invalid DataSize = %1").arg(size));
        return;
    }
    const bool keepGoing =
        fQueue->CheckMemory(info.ReplyData ? info.ReplyData->data() : nullptr, fDone, info.TotalSize, size);
    info.PrevSize = size;
    fDone += size;
    fQueue->Progress(*this, fDone, TModBusQueue::TProgressKind::Bytes);
    if (!keepGoing) fQueue->fCancel->SetValue(true);
    if (fQueue->Cancelling() || fDone >= info.TotalSize) {
        Finish();
        return;
    }
    const int next = Part.ID + 1;
    fQueue->After(info.DelayTime, [this, next] {
        if (fQueue->Cancelling())
            Finish();
        else
            SendPart(next, 0);
    });
}

void TRequestRunner::FailedReply(TIdentObject& Part)
{
    TModBusInfoRec& info = Info();
    if (fQueue->Cancelling()) {
        Finish();
        return;
    }
    if (!info.FailRstProc && Part.Value < info.RetryCount) {
        const int id = Part.ID;
        const int failures = Part.Value + 1;
        fQueue->After(5 * info.DelayTime, [this, id, failures] {
            if (fQueue->Cancelling())
                Finish();
            else
                SendPart(id, failures);
        });
        return;
    }
    fQueue->AddFailMessage(GetExceptionStr(fQueue->fLast, info.FuncNum));
    Finish();
}

void TRequestRunner::Fail(const QString& Message)
{
    fQueue->AddFailMessage(Message);
    Finish();
}

void TRequestRunner::Finish()
{
    TModBusQueue& queue = *fQueue;
    if (queue.Cancelling()) {
        queue.Post(WM_MBQ_CANCEL, fIndex);
        return;
    }
    if (!queue.fFailMessages.isEmpty()) {
        queue.Post(WM_MBQ_FAILED, fIndex);
        return;
    }
    ++queue.fGoodCount;
    queue.Progress(*this, queue.fGoodCount, TModBusQueue::TProgressKind::Completed);
    const bool last = fIndex + 1 >= int(queue.fRunners.size());
    if (!last) {
        queue.CallCompletion(fIndex);
        const int next = fIndex + 1;
        queue.After(Info().DelayTime, [&queue, next] { queue.Post(WM_MBQ_RUN, next); });
        return;
    }
    // The end check runs before the last completion, so the caller sees the queue stopped.
    queue.Post(WM_MBQ_RUN, fIndex + 1);
    if (Info().HasCompletion()) queue.Post(WM_MBQ_COMPLETE, fIndex);
}

// ------------------------------------------------------------------------------------------- queue

TModBusQueue::TModBusQueue(TInitTransactionFunc TransactionFunc, TSetModbusReplyFuncProc SetReplyProc,
                           TModBusNotifyEvent AOnCancelRunning, TBoolValueProc RequestStateProc)
    : OnCancelRunning(std::move(AOnCancelRunning)), fWaitEvent(std::make_unique<TSyncEvent>(true)),
      fCancel(std::make_unique<TSafeBoolObject>()), fTransaction(std::move(TransactionFunc)),
      fSetReply(std::move(SetReplyProc)), fTimerContext(std::make_unique<QObject>()),
      fRequestState(std::move(RequestStateProc))
{
    fWindow = TWinUtils::CreateHiddenWindow([this](TMessage& Message) { WndProc(Message); });
    if (fSetReply)
        fSetReply([this](const TBytes& Src, const std::shared_ptr<TObject>& UserData, bool Normal) {
            return ReplyEntry(Src, UserData, Normal);
        });
}

TModBusQueue::~TModBusQueue()
{
    if (fSetReply) fSetReply(nullptr);
    TWinUtils::DestroyHiddenWindow(fWindow);
}

void TModBusQueue::SetClientFunctions(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc)
{
    fHandleReply = std::move(HandleReplyFunc);
    fGenerate = std::move(GenerateFunc);
}

TRequestRunner* TModBusQueue::AddModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                            TModBusImage ReplyData, int DataIndex, int DataOffset,
                                            int RetryCount, int DelayTime, quint32 ExtraData,
                                            std::shared_ptr<TObject> UserData,
                                            TModBusProgressEvent OnProgressEvent,
                                            TModBusCompleteEvent OnCompleteEvent)
{
    auto info = std::make_unique<TModBusInfoRec>();
    info->FuncNum = FuncNum;
    info->SubFunc = SubFunc;
    info->TotalSize = TotalSize;
    info->ItemSize = ItemSize;
    info->ReplyData = std::move(ReplyData);
    info->DataIndex = DataIndex;
    info->DataOffset = DataOffset;
    info->RetryCount = RetryCount;
    info->DelayTime = DelayTime;
    info->ExtraData = ExtraData;
    info->UserData = std::move(UserData);
    info->OnProgressEvent = std::move(OnProgressEvent);
    info->OnCompleteEvent = std::move(OnCompleteEvent);
    fInfos.push_back(std::move(info));
    fRunners.push_back(std::make_unique<TRequestRunner>(this, int(fRunners.size())));
    return fRunners.back().get();
}

TRequestRunner* TModBusQueue::CreateRequestRunner(quint8 FuncNum, int TotalSize, int ItemSize,
                                                  TModBusImage ReplyData, int RetryCount)
{
    return AddModBusInfo(FuncNum, 0, TotalSize, ItemSize, std::move(ReplyData), 0, 0, RetryCount, 0, 0, {},
                         {}, {});
}

TRequestRunner* TModBusQueue::AddRequestRunner(const TBytes& Req, TModbusDataProc DataProc, int Size,
                                               bool CollectReply)
{
    if (Req.isEmpty() || !DataProc) return nullptr;
    const int length = int(Req.size());
    const int total = Size > 0 ? Size : Size == 0 ? length : length - Size;
    TRequestRunner* runner = AddModBusInfo(quint8(Req[0]), 0, total, total, {}, 0, 0, 5, 100, 0, {}, {}, {});
    TModBusInfoRec& info = InfoAt(runner->Index());
    info.CustomRequest = Req.mid(1);
    info.DoCustomRequest = true;
    info.RefDataProc = std::move(DataProc);
    if (CollectReply) {
        info.ReplyBytes = std::make_shared<TBytes>(total, '\0');
        info.ReplyData = info.ReplyBytes;
    }
    return runner;
}

void TModBusQueue::Execute()
{
    fCancelReported = false;
    SetRequestState(true);
    RunRequest(0);
}

void TModBusQueue::Clear()
{
    // A cancel given to the run that is cleared, and not reported yet, is reported once here: the run's
    // caller learns of it although the run's own report is dropped with the run. A flag set while nothing
    // runs (a cancel window between two runs) is no run's cancel; it is reset like the rest, so it can
    // never end a later run before its first frame.
    const TModBusNotifyEvent reportCancel =
        fRunning && Cancelling() && !fCancelReported ? OnCancelRunning : TModBusNotifyEvent();
    ++fGeneration;
    fGoodCount = 0;
    fLogCount = 0;
    fRunners.clear();
    fFailMessages.clear();
    fLogMessages.clear();
    fInfos.clear();
    fPendingErrors.clear();
    fPendingProgress.clear();
    EnableLogMessages = false;
    OnCancelRunning = nullptr;
    CheckMemFunc = nullptr;
    fCancel->SetValue(false);
    fCancelReported = false;
    // A run cleared before its end is over: the program-wide request flag must say so too, or every
    // window would refuse its commands from then on.
    if (fRunning) SetRequestState(false);
    if (reportCancel) reportCancel(this);
}

TModBusInfoRec* TModBusQueue::GetLastInfoRec()
{
    return fInfos.empty() ? nullptr : fInfos.back().get();
}

TRequestRunner* TModBusQueue::GetLastRequestRunner()
{
    return fRunners.empty() ? nullptr : fRunners.back().get();
}

void TModBusQueue::AddLogMessage(const TModBusInfoRec& Info, const TIdentObject& Ident, const TBytes& Request)
{
    if (!EnableLogMessages) return;
    ++fLogCount;
    const double percentage = Info.TotalSize ? Info.NextPos * 100.0 / Info.TotalSize : 0.0;
    fLogMessages << QStringLiteral("[%1]").arg(fLogCount, 5, 10, QChar(u'0'))
                 << QStringLiteral("ReqName: ") + Info.RequestName
                 << QStringLiteral("Request: %1 %2")
                        .arg(uModBusQueue_impl::Hex2(Info.FuncNum),
                             [&] {
                                 const QString text =
                                     LogRequestText ? LogRequestText(Info.FuncNum, Request) : QString();
                                 return text.isEmpty() ? uModBusQueue_impl::HexBytes(Request) : text;
                             }())
                 << QStringLiteral("NextPos: %1").arg(Info.NextPos)
                 << QStringLiteral("PrevSize: %1").arg(Info.PrevSize)
                 << QStringLiteral("Progress: %1 of %2").arg(Info.NextPos).arg(Info.TotalSize)
                 << QStringLiteral("Percentage: %1").arg(percentage, 0, 'f', 2)
                 << QStringLiteral("Index: %1").arg(Ident.ID) << QStringLiteral("Fails: %1").arg(Ident.Value)
                 << QStringLiteral("ReqIdx: %1").arg(Ident.Key) << QString();
}

bool TModBusQueue::CheckMemory(void* Source, int Start, int Total, int Size)
{
    return CheckMemFunc ? CheckMemFunc(Source, Start, Total, Size) : true;
}

void TModBusQueue::HandleException(const QString& Message)
{
    fPendingErrors << Message;
    PostMessage(fWindow, WM_MBQ_EXCEPTION, fGeneration, 0);
}

void TModBusQueue::TransactionDone(const TModbusTransaction& Transaction)
{
    fLast.Request = Transaction.RequestBuffer();
    fLast.Reply = Transaction.ReplyBuffer();
    fLast.Info = Transaction.Info();
}

void TModBusQueue::TransactionDone(const TTransactionInfo& Info)
{
    fLast = TModBusLastTransaction{{}, {}, Info};
}

int TModBusQueue::ReplyEntry(const TBytes& Src, const std::shared_ptr<TObject>& UserData, bool NormalReply)
{
    if (Cancelling()) {
        Post(WM_MBQ_CANCEL, -1);
        return 0;
    }
    auto* part = dynamic_cast<TIdentObject*>(UserData.get());
    // A reply for a part this run did not send (a cleared run's straggler) is not ours to handle.
    if (!part || part->Key < 0 || part->Key >= int(fRunners.size())) return 0;
    TRequestRunner& runner = *fRunners[std::size_t(part->Key)];
    if (!runner.fParts.Contains(part)) return 0;
    runner.HandleReply(Src, *part, NormalReply);
    return 1;
}

bool TModBusQueue::Cancelling() const
{
    return fCancel->GetValue();
}

void TModBusQueue::Post(int Msg, int Index)
{
    PostMessage(fWindow, Msg, std::intptr_t(fGeneration), Index);
}

void TModBusQueue::After(int DelayMs, std::function<void()> Proc)
{
    if (DelayMs <= 0) {
        Proc();
        return;
    }
    const quint32 generation = fGeneration;
    QTimer::singleShot(DelayMs, fTimerContext.get(), [this, generation, Proc = std::move(Proc)] {
        if (generation == fGeneration) Guarded(Proc);
    });
}

void TModBusQueue::WndProc(TMessage& Message)
{
    if (quint32(Message.WParam) != fGeneration) return; // posted before a Clear
    const int index = int(Message.LParam);
    switch (Message.Msg) {
    case WM_MBQ_COMPLETE:
        CallCompletion(index);
        break;
    case WM_MBQ_PROGRESS:
        if (!fPendingProgress.isEmpty()) {
            const int value = fPendingProgress.takeFirst();
            if (index < int(fInfos.size()) && InfoAt(index).OnProgressEvent)
                InfoAt(index).OnProgressEvent(value);
        }
        break;
    case WM_MBQ_RUN:
        RunRequest(index);
        break;
    case WM_MBQ_EXCEPTION:
        while (!fPendingErrors.isEmpty()) {
            const QString message = fPendingErrors.takeFirst();
            if (OnFatalException) OnFatalException(nullptr, message);
        }
        break;
    case WM_MBQ_CANCEL:
        Cancelled();
        break;
    case WM_MBQ_FAILED:
        Failed(index);
        break;
    default:
        break;
    }
}

void TModBusQueue::RunRequest(int Index)
{
    if (Index >= 0 && Index < int(fRunners.size())) {
        fRunners[std::size_t(Index)]->Run();
        return;
    }
    if (fGoodCount == int(fRunners.size())) {
        SetRequestState(false);
        return;
    }
    // Every abnormal end takes the failure path, so a caller that disabled itself is told.
    AddFailMessage(
        QStringLiteral("fGoodCount <> fRunnerList.Count: %1 <> %2").arg(fGoodCount).arg(fRunners.size()));
    Failed(-1);
}

void TModBusQueue::Progress(TRequestRunner& Runner, int Value, TProgressKind Kind)
{
    const TModBusInfoRec& info = Runner.Info();
    if (!info.OnProgressEvent) return;
    if (UseIndexAsProgressValue) {
        // By request: the first request's start gives -(number of requests), each completion the count.
        if (Kind == TProgressKind::Bytes || (Kind == TProgressKind::Start && Runner.Index() != 0)) return;
        if (Kind == TProgressKind::Start) Value = -int(fRunners.size());
    } else if (Kind == TProgressKind::Completed) {
        return;
    }
    CallProgress(Runner.Index(), Value);
}

void TModBusQueue::CallProgress(int Index, int Value)
{
    if (DirectProgressCall) {
        InfoAt(Index).OnProgressEvent(Value);
        return;
    }
    fPendingProgress.push_back(Value);
    Post(WM_MBQ_PROGRESS, Index);
}

void TModBusQueue::CallCompletion(int Index)
{
    if (Index < 0 || Index >= int(fRunners.size())) return;
    TModBusInfoRec& info = InfoAt(Index);
    TRequestRunner* runner = fRunners[std::size_t(Index)].get();
    if (info.OnCompleteEvent)
        info.OnCompleteEvent(runner);
    else if (info.OnCompleteProc)
        info.OnCompleteProc(runner);
    else if (info.RefDataProc)
        info.RefDataProc(info.ReplyData ? *info.ReplyData : TBytes(), info.TotalSize);
}

void TModBusQueue::SetRequestState(bool Running)
{
    fRunning = Running;
    if (fRequestState) fRequestState(Running);
}

void TModBusQueue::Cancelled()
{
    if (fCancelReported) return;
    fCancelReported = true;
    if (OnCancelRunning) OnCancelRunning(this);
    SetRequestState(false);
}

void TModBusQueue::Failed(int Index)
{
    SetRequestState(false);
    const TModBusInfoRec* info = Index >= 0 && Index < int(fInfos.size()) ? &InfoAt(Index) : nullptr;
    if (info && info->FailRstProc) {
        info->FailRstProc(fLast.Info);
        return;
    }
    if (OnFatalException) OnFatalException(this, fFailMessages.isEmpty() ? QString() : fFailMessages.last());
}
