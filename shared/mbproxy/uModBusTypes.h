#pragma once

#include "DynArrays.h"
#include "ModbusTransaction.h"
#include "TObject.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

struct TModBusInfoRec;

// A memory image that a request reads into or writes from. Shared, so a request never outlives the bytes
// it copies to, and every copy is checked against the image's size.
using TModBusImage = std::shared_ptr<TBytes>;

// Progress of a request: the value (negative: -steps at the start, then the steps done).
using TModBusProgressEvent = std::function<void(int Value)>;
// Completion of a request; Sender is the request's runner.
using TModBusCompleteEvent = std::function<void(TObject* Sender)>;
// Completion with the data: the image and the request's total size.
using TModbusDataProc = std::function<void(const TBytes& Data, int Size)>;
// Failure of a request with the information of the last transaction.
using TFailRequestProc = std::function<void(const TTransactionInfo& Info)>;
// Failure or an error that ended a run; Sender is the queue, or nullptr for an error raised in handling.
using TModBusFatalEvent = std::function<void(TObject* Sender, const QString& Message)>;
using TModBusNotifyEvent = std::function<void(TObject* Sender)>;

// Builds part CurIndex of a request into Request and answers its data size.
using TGenerateRequestFunc =
    std::function<int(const TModBusInfoRec& ModBusInfo, TBytes& Request, int CurIndex, int DataSize)>;
// Starts one transaction; answers the pack's transaction number, 0 when nothing could be queued.
using TInitTransactionFunc =
    std::function<quint32(quint8 Command, const TBytes& RequestData, std::shared_ptr<TObject> UserData)>;
// Copies one reply into place; answers the bytes the part accounts for, below 1 when it does not fit.
using THandleReplyFunc = std::function<int(const TBytes& Src, TBytes& Dst, int DataSize, int CurSize,
                                           const TModBusInfoRec& ModBusInfo, TObject* UserData)>;
// The queue's entry for every reply.
using TModbusReplyFunc =
    std::function<int(const TBytes& Src, const std::shared_ptr<TObject>& UserData, bool NormalReply)>;
using TSetModbusReplyFuncProc = std::function<void(TModbusReplyFunc ReplyFunc)>;

// One request description.
struct TModBusInfoRec
{
    quint8 FuncNum = 0; // 0: a raw request of the caller's bytes
    quint8 SubFunc = 0;
    int TotalSize = 0;
    int ItemSize = 0;
    int DataIndex = 0;
    int RetryCount = 0;
    int DelayTime = 0;
    int DataOffset = 0;
    int NextPos = 0;
    int PrevSize = 0;
    int CurIndex = 0;
    TModBusImage ReplyData;
    quint32 ExtraData = 0; // for memory functions: the device address of the image's byte 0
    std::shared_ptr<TObject> UserData;
    TModBusProgressEvent OnProgressEvent;
    TModBusCompleteEvent OnCompleteEvent;
    TModBusNotifyEvent OnExceptionEvent; // kept for callers; the queue does not call it
    TModBusCompleteEvent OnCompleteProc;
    TModbusDataProc RefDataProc;
    TFailRequestProc FailRstProc;
    QString RequestName; // at most 32 characters
    TBytes CustomRequest;
    TModBusImage ReplyBytes;
    bool EnableLogMessages = false;
    bool PrepareRequests = false; // not supported: parts are always generated one at a time
    bool DoCustomRequest = false;

    bool HasCompletion() const { return OnCompleteEvent || OnCompleteProc || RefDataProc; }
};

// The user data of one sent part.
class TIdentObject : public TObject
{
public:
    TIdentObject(int AID, int AKey, int AValue = 0) : ID(AID), Key(AKey), Value(AValue) {}
    int ID;    // part number
    int Key;   // request index
    int Value; // failed attempts of this part
};

class TIdentObjectList
{
public:
    std::shared_ptr<TIdentObject> AddObject(int Index, int Key, int Value = 0);
    bool Contains(const TObject* Part) const;
    void Clear() { fItems.clear(); }
    int Count() const { return int(fItems.size()); }

private:
    std::vector<std::shared_ptr<TIdentObject>> fItems;
};

struct TSizePosRec
{
    int Size = 0;
    int Pos = 0;
};
using TSizePosArray = std::vector<TSizePosRec>;

// Steps over a total: each step adds the previous size to Pos and yields min(Step, Total - Pos).
struct TCalcNextSizeRec
{
    int Pos = 0;
    int Total = 0;
    int Step = 0;
    int Next = 0;

    explicit TCalcNextSizeRec(int ATotal, int AStep = 0) : Total(ATotal), Step(AStep) {}
    bool GetNextPos() { return GetNextPos1(Step); }
    bool GetNextPos1(int AStep)
    {
        int size = 0;
        return GetNextPos2(AStep, size);
    }
    bool GetNextPos2(int AStep, int& Size);
};
