#pragma once

#include "uModBusTypes.h"

// The device side of a batch queue: what a caller needs to fill and run one.
class TModBusProxy : public TObject
{
public:
    virtual void ClearModBusQueue() = 0;
    virtual void InitModBusQueue(THandleReplyFunc HandleReplyFunc, TGenerateRequestFunc GenerateFunc) = 0;
    virtual TModBusInfoRec* AddQueueModBusInfo(quint8 FuncNum, quint8 SubFunc, int TotalSize, int ItemSize,
                                               TModBusImage ReplyData, int DataIndex, int DataOffset,
                                               int RetryCount, int DelayTime, quint32 ExtraData,
                                               std::shared_ptr<TObject> UserData,
                                               TModBusProgressEvent OnProgressEvent,
                                               TModBusCompleteEvent OnCompleteEvent) = 0;
    virtual void RunModBusQueue() = 0;
};
