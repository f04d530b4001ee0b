#pragma once

#include "uModBusProxy.h"

class TModBusQueue;

// Forwards the proxy contract to a queue that somebody else created and configured.
class TDevModBusProxy : public TModBusProxy
{
public:
    explicit TDevModBusProxy(TModBusQueue* Queue) : ModBusQueue(Queue) {}

    void ClearModBusQueue() override;
    void InitModBusQueue(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc) override;
    // Adds to the queue; the description is not handed out (nullptr), as the wrapped queue's owner keeps it.
    TModBusInfoRec* AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                       TModBusImage ReplyData, int DataIndex, int DataOffset, int RetryCount,
                                       int DelayTime, quint32 ExtraData, std::shared_ptr<TObject> UserData,
                                       TModBusProgressEvent OnProgressEvent,
                                       TModBusCompleteEvent OnCompleteEvent) override;
    void RunModBusQueue() override;

    bool UseIndexAsProgressValue() const;
    void SetUseIndexAsProgressValue(bool Value);
    bool DirectProgressCall() const;
    void SetDirectProgressCall(bool Value);

    TModBusQueue* ModBusQueue;
};
