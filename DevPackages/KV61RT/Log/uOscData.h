#pragma once

// What the oscillogram page computes without a window: which header slots hold listed oscillograms, where
// one oscillogram's CPU points and AI samples lie, the request bodies and reply copies of the maker's
// functions 0x44, 0x45 and 0x46, and the joining of what was read into one CPU point sequence and one AI
// sample buffer with the trigger at the same place in both. Every device value is untrusted: indexes,
// counts and sizes are checked before they address anything.

#include "KV61RT/Log/Types.h"
#include "uBaseTypes.h"

#include <QString>
#include <QtGlobal>
#include <vector>

struct TModBusInfoRec;

namespace KV61RT {

// The part of the oscillogram area the record list needs.
struct TKV61RT_OscHeaderTable
{
    TKV61RT_OscInfoRec Info;
    const quint8* Headers = nullptr; // the first header slot
    int HeadersSize = 0;             // bytes of the area from the first slot on
    int RecSize = 0;                 // header size found in the structure tables
};

// Header slots the area really holds: HeaderCountMax, limited to the table's bytes.
int OscHeaderSlotCount(const TKV61RT_OscHeaderTable& Table);
// The header of Slot; false outside the slots.
bool OscHeaderAt(const TKV61RT_OscHeaderTable& Table, int Slot, TKV61RT_OscHeader& Header);
// A header the page can read: a tag, indexes inside the ring and the trigger between the first and the
// last point.
bool OscHeaderIsConsistent(const TKV61RT_OscHeader& Header, int PointCountMax);
// The slots of the listed oscillograms, newest first. Raises "Oscil header size is wrong" for a record
// size other than 18 and "GetOscilCount: OscTags Length is %d instead of %s" when the tag table does not
// have one entry per slot; an empty tag table lists nothing.
std::vector<quint16> GetOscilKeys(const TKV61RT_OscHeaderTable& Table, const TBytes& OscTags);
// The tag of each slot (0xFF for an unused one).
TBytes OscTagsFromHeaders(const TKV61RT_OscHeaderTable& Table);

// CPU points distance from ring index A forward to B.
int OscRingDist(int A, int B, int M);
// The points wrap around the ring end; IndCurOrMinus1 is IndCur when IndPre lies behind it, else -1.
bool OscDataAreBroken(const TKV61RT_OscHeader& Header, int& IndCurOrMinus1);

// Where one oscillogram's data lie and how much of it there is.
struct TKV61RT_OscReadPlan
{
    int M = 0;            // CPU ring length
    int S = 0;            // CPU point size
    int P = 0;            // AI points per CPU point
    int PredBufCount = 0; // AI pre-fault buffer in CPU points
    int PointSize = 0;    // AI point size
    int IndCur = 0;
    int IndOsnCor = 0; // pre-fault length in CPU points
    int CPUPointsCount = 0;
    bool Broken = false;
    int CpuDataOffset = 0; // first CPU segment, bytes into the ring image
    int CPUDataSize = 0;
    int CpuDataOffsetN = 0; // second segment (ring start) when broken
    int CPUDataSizeN = 0;
    int AIPointCount = 0; // AI points to read
    int AITotalSize = 0;
};
TKV61RT_OscReadPlan PlanOscReading(const TKV61RT_OscHeader& Header, int M, int S, int P, int PredBufCount,
                                   int AIPointSize);
// The CPU points in time order from the ring image: the first segment, then the second one.
TBytes JoinOscCPUPoints(const TBytes& Ring, const TKV61RT_OscReadPlan& Plan);
// Puts a pre-fault part that was itself written as a ring in time order.
void RotateOscPredBuffer(TBytes& CPUPoints, const TKV61RT_OscHeader& Header, const TKV61RT_OscReadPlan& Plan);
// The AI sample buffer from the AI points read (pre-fault buffer first, then the points from the trigger
// on) and the reported pre-fault count: the trigger sample lands at IndOsnCor * P. The buffer always holds
// CPUPointsCount * P points; surplus points are dropped at its end, missing ones stay 0xFF. Answers the
// number of empty leading points; an empty AIPoints leaves AIBuffer as it is and answers -1.
int RebuildOscAIBuffer(const TBytes& AIPoints, int AIPredCount, const TKV61RT_OscReadPlan& Plan,
                       TBytes& AIBuffer);

// Request bodies and reply copies of the page's requests.
class TKV61RT_OscRequests
{
public:
    static constexpr quint32 TradeInfoAddress = 0x800011;

    int AICoefSize = 0;
    int AIBlockSize = 0;
    int PredBufCount = 100; // in CPU points
    int PointCoef = 0;
    int AIPredCount = 0; // reported with the first AI block, 0xFFFF turned into the full buffer

    // The body after the function code; Step < 0 asks for the body's length only. Answers the item size,
    // 0 for a request it does not build.
    int GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int Step);
    // Copies the reply frame (slave address first, CRC last) of part Position into Dest; answers the bytes
    // copied, -1 for a reply that does not answer the request.
    int HandleReplyFunc(const TBytes& Reply, TBytes& Dest, const TModBusInfoRec& Info, int Position);
};

} // namespace KV61RT
