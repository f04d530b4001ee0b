/*
 * Passes the calls of the proxy contract straight to a queue owned elsewhere, which does the
 * sending, reply handling and completion. The proxy keeps no state but the queue pointer, so the
 * queue must outlive it, and settings changed here are seen by all other users of that queue.
 */
#include "uDevModBusProxy.h"

#include "uModBusQueue.h"

// Puts both progress options back to their defaults, so a caller wanting others must set them
// after this call.
void TDevModBusProxy::ClearModBusQueue()
{
    ModBusQueue->Clear();
    ModBusQueue->UseIndexAsProgressValue = false;
    ModBusQueue->DirectProgressCall = true;
}

// Replaces the functions on the shared queue itself; TDevModBusProxyExt, which has its own, throws
// here instead.
void TDevModBusProxy::InitModBusQueue(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc)
{
    ModBusQueue->SetClientFunctions(std::move(HandleReplyFunc), std::move(GenerateFunc));
}

TModBusInfoRec* TDevModBusProxy::AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize,
                                                    int ItemSize, TModBusImage ReplyData, int DataIndex,
                                                    int DataOffset, int RetryCount, int DelayTime,
                                                    quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                                    TModBusProgressEvent OnProgressEvent,
                                                    TModBusCompleteEvent OnCompleteEvent)
{
    ModBusQueue->AddModBusInfo(FuncNum, SubFunc, TotalSize, ItemSize, std::move(ReplyData), DataIndex,
                               DataOffset, RetryCount, DelayTime, ExtraData, std::move(UserData),
                               std::move(OnProgressEvent), std::move(OnCompleteEvent));
    return nullptr;
}

void TDevModBusProxy::RunModBusQueue()
{
    ModBusQueue->Execute();
}

bool TDevModBusProxy::UseIndexAsProgressValue() const
{
    return ModBusQueue->UseIndexAsProgressValue;
}

void TDevModBusProxy::SetUseIndexAsProgressValue(bool Value)
{
    ModBusQueue->UseIndexAsProgressValue = Value;
}

bool TDevModBusProxy::DirectProgressCall() const
{
    return ModBusQueue->DirectProgressCall;
}

void TDevModBusProxy::SetDirectProgressCall(bool Value)
{
    ModBusQueue->DirectProgressCall = Value;
}
