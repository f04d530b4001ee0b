/*
 * Sorts out which oscillogram header slots can be listed, plans the byte ranges one record needs,
 * and puts the bytes read back into time order. GetOscilKeys picks the slots, PlanOscReading turns
 * one header into offsets and counts, and JoinOscCPUPoints, RotateOscPredBuffer and
 * RebuildOscAIBuffer work from that plan, so all of them need the same one. The request class
 * builds the body for each part and copies its reply. It also keeps the pre-fault count from the
 * first AI block, which RebuildOscAIBuffer takes as AIPredCount.
 */
#include "KV61RT/Log/uOscData.h"

#include "Exception.h"
#include "KV61RT/Lib/Procs.h"
#include "uModBusTypes.h"

#include <algorithm>
#include <cstring>

namespace KV61RT {

namespace uOscData_impl {

// The cast keeps bytes from 0x80 up positive where char is signed; without it, counts and tags
// such as 0xFF would compare as negative numbers.
int PduByte(const TBytes& Pdu, int I)
{
    return quint8(Pdu.at(I));
}

// Count bytes at Pos of a buffer of Size.
bool InsideBuffer(qint64 Pos, qint64 Count, qint64 Size)
{
    // The sum is formed in 64 bits, so an offset and a count that each fit an int cannot overflow
    // past the check.
    return Pos >= 0 && Count >= 0 && Pos + Count <= Size;
}

} // namespace uOscData_impl

int OscHeaderSlotCount(const TKV61RT_OscHeaderTable& Table)
{
    if (!Table.Headers || Table.HeadersSize <= 0) return 0;
    // Integer division drops a slot that is only partly present: with 18-byte headers, 100 bytes
    // hold 5 slots, even when HeaderCountMax says 8.
    return qMin<int>(Table.Info.HeaderCountMax, Table.HeadersSize / TKV61RT_OscHeader::Size);
}

bool OscHeaderAt(const TKV61RT_OscHeaderTable& Table, int Slot, TKV61RT_OscHeader& Header)
{
    if (Slot < 0 || Slot >= OscHeaderSlotCount(Table)) return false;
    const int at = Slot * TKV61RT_OscHeader::Size;
    return TKV61RT_OscHeader::ReadFrom(Table.Headers + at, Table.HeadersSize - at, Header);
}

int OscRingDist(int A, int B, int M)
{
    if (M <= 0) return 0;
    // With M = 100, going from 90 to 10 gives (100 - 90 + 10) % 100 = 20. The second modulo
    // matters when A lies beyond the ring: from 250 to 10 the first remainder is -40, which
    // becomes 60.
    return ((M - A + B) % M + M) % M;
}

bool OscHeaderIsConsistent(const TKV61RT_OscHeader& Header, int M)
{
    if (Header.TagOsc == 0xFF || M <= 0) return false;
    const int pre = Header.IndPre.Value();
    const int osn = Header.IndOsn.Value();
    const int cur = Header.IndCur.Value();
    // Indexes beyond the ring would address outside its image.
    if (pre >= M || osn >= M || cur >= M) return false;
    // The trigger must be nearer to the end than the first point is. With M = 100, pre = 90 and
    // cur = 10, osn = 95 passes (15 < 20) and osn = 50 fails (60 < 20). Equal pre and osn fail
    // too, as does an empty record with pre equal to cur.
    return OscRingDist(osn, cur, M) < OscRingDist(pre, cur, M);
}

std::vector<quint16> GetOscilKeys(const TKV61RT_OscHeaderTable& Table, const TBytes& OscTags)
{
    if (Table.RecSize != TKV61RT_OscHeader::Size)
        throw Exception(QStringLiteral("Oscil header size is wrong"));
    std::vector<quint16> keys;
    if (OscTags.isEmpty()) return keys;
    const int count = OscHeaderSlotCount(Table);
    if (OscTags.size() != count)
        throw Exception(QStringLiteral("GetOscilCount: OscTags Length is %1 instead of %2")
                            .arg(OscTags.size())
                            .arg(QString::number(count)));
    // The newest header is the one before IndHdr; an IndHdr beyond the slots names none of them.
    int last = int(Table.Info.IndHdr) - 1;
    // From here the order runs down from last to 0 and then from the top slot down to last + 1.
    // With 8 slots and IndHdr 3 that is 2, 1, 0, 7, 6, 5, 4, 3. With last at -1 the first loop
    // does nothing and the second covers all the slots.
    if (last >= count) last = -1;
    std::vector<int> order;
    for (int s = last; s >= 0; --s)
        order.push_back(s);
    for (int s = count - 1; s > last; --s)
        order.push_back(s);
    const int m = Table.Info.PointCountMax.Value();
    for (int s : order) {
        TKV61RT_OscHeader h;
        if (!OscHeaderAt(Table, s, h)) continue;
        // The separately supplied tag has to match the one inside the header, so a slot whose two
        // sources disagree is not listed.
        if (h.TagOsc == 0xFF || quint8(OscTags.at(s)) != h.TagOsc) continue;
        if (!OscHeaderIsConsistent(h, m)) continue;
        keys.push_back(quint16(s));
    }
    return keys;
}

TBytes OscTagsFromHeaders(const TKV61RT_OscHeaderTable& Table)
{
    const int count = OscHeaderSlotCount(Table);
    // A slot whose header cannot be read keeps 0xFF, the value GetOscilKeys passes over as unused.
    TBytes tags(count, char(0xFF));
    for (int s = 0; s < count; ++s) {
        TKV61RT_OscHeader h;
        if (OscHeaderAt(Table, s, h)) tags[s] = char(h.TagOsc);
    }
    return tags;
}

bool OscDataAreBroken(const TKV61RT_OscHeader& Header, int& IndCurOrMinus1)
{
    const int pre = Header.IndPre.Value();
    const int cur = Header.IndCur.Value();
    // The two answers differ when cur is 0: IndCurOrMinus1 becomes 0, yet the result is false,
    // because the points end exactly at the ring end and no second segment exists.
    IndCurOrMinus1 = pre > cur ? cur : -1;
    return pre > cur && cur > 0;
}

TKV61RT_OscReadPlan PlanOscReading(const TKV61RT_OscHeader& Header, int M, int S, int P, int PredBufCount,
                                   int AIPointSize)
{
    TKV61RT_OscReadPlan plan;
    plan.M = qMax(M, 0);
    plan.S = qMax(S, 0);
    plan.P = qMax(P, 0);
    plan.PredBufCount = qMax(PredBufCount, 0);
    plan.PointSize = qMax(AIPointSize, 0);
    // For an inconsistent header the plan keeps only the limits; its counts and sizes stay 0, so
    // there is nothing to read.
    if (!OscHeaderIsConsistent(Header, plan.M)) return plan;
    const int pre = Header.IndPre.Value();
    plan.IndCur = Header.IndCur.Value();
    plan.IndOsnCor = OscRingDist(pre, Header.IndOsn.Value(), plan.M);
    plan.CPUPointsCount = OscRingDist(pre, plan.IndCur, plan.M);
    int unused = 0;
    plan.Broken = OscDataAreBroken(Header, unused);
    plan.CpuDataOffset = pre * plan.S;
    // With M = 100, S = 4, pre = 90 and cur = 10, the first segment is 40 bytes at offset 360 and
    // the second 40 bytes at offset 0, together the 20 points of CPUPointsCount.
    if (plan.Broken) {
        plan.CPUDataSize = (plan.M - pre) * plan.S;
        plan.CpuDataOffsetN = 0;
        plan.CPUDataSizeN = plan.IndCur * plan.S;
    } else {
        plan.CPUDataSize = plan.CPUPointsCount * plan.S;
    }
    // The AI side delivers its whole pre-fault buffer, however long the record's own pre-fault
    // part is, and then the points from the trigger on. With 20 CPU points, 5 of them before the
    // trigger, a buffer of 100 and P = 2, that is (20 + 100 - 5) * 2 = 230 points.
    plan.AIPointCount = qMax(plan.CPUPointsCount + plan.PredBufCount - plan.IndOsnCor, 0) * plan.P;
    plan.AITotalSize = plan.AIPointCount * plan.PointSize;
    return plan;
}

TBytes JoinOscCPUPoints(const TBytes& Ring, const TKV61RT_OscReadPlan& Plan)
{
    using namespace uOscData_impl;
    TBytes points;
    // A segment that does not fit the image is left out whole, so the result can be shorter than
    // the plan says.
    if (InsideBuffer(Plan.CpuDataOffset, Plan.CPUDataSize, Ring.size()))
        points.append(Ring.constData() + Plan.CpuDataOffset, Plan.CPUDataSize);
    if (Plan.CPUDataSizeN > 0 && InsideBuffer(Plan.CpuDataOffsetN, Plan.CPUDataSizeN, Ring.size()))
        points.append(Ring.constData() + Plan.CpuDataOffsetN, Plan.CPUDataSizeN);
    return points;
}

void RotateOscPredBuffer(TBytes& CPUPoints, const TKV61RT_OscHeader& Header, const TKV61RT_OscReadPlan& Plan)
{
    const quint16 preEnd = Header.IndPreEnd.Value();
    if ((preEnd >> 8) == 0xFF || Plan.M <= 0) return;
    const int d = OscRingDist(Header.IndPre.Value(), preEnd, Plan.M);
    // The split point must fall strictly inside the pre-fault part; at either edge there are no
    // two pieces to exchange.
    if (d <= 0 || d >= Plan.IndOsnCor) return;
    const int len = Plan.IndOsnCor * Plan.S;
    // JoinOscCPUPoints may have returned fewer bytes than planned, so the length is compared
    // before the exchange touches the buffer.
    if (len > CPUPoints.size()) return;
    ExchangeSegments(TMemBlock(reinterpret_cast<std::uint8_t*>(CPUPoints.data()), size_t(CPUPoints.size())),
                     d * Plan.S, len);
}

int RebuildOscAIBuffer(const TBytes& AIPoints, int AIPredCount, const TKV61RT_OscReadPlan& Plan,
                       TBytes& AIBuffer)
{
    if (AIPoints.isEmpty()) return -1;
    const int ps = Plan.PointSize;
    const int x = Plan.IndOsnCor * Plan.P;
    const int b = Plan.PredBufCount * Plan.P;
    // The pre-fault buffer's unused end, when the relay filled only part of it.
    TBytes points = AIPoints;
    // Cutting the unfilled end moves the trigger sample to index AIPredCount. With b = 200 and
    // AIPredCount = 150, points 150 to 199 go and the first point after the trigger follows point
    // 149 directly.
    if (AIPredCount > 0 && AIPredCount < b) {
        const qint64 from = qint64(AIPredCount) * ps;
        const qint64 len = qint64(b - AIPredCount) * ps;
        if (from < points.size()) points.remove(from, qMin<qint64>(len, points.size() - from));
    }
    AIBuffer = TBytes(qint64(Plan.CPUPointsCount) * Plan.P * ps, char(0xFF));
    // A positive d leaves a gap at the front, a negative one skips the oldest points. With x = 10,
    // a count of 6 starts writing at point 4 and a count of 15 starts reading at point 5; either
    // way the trigger lands at point 10.
    const int d = x - AIPredCount;
    qint64 dst = 0;
    qint64 src = 0;
    int firstEmpty = 0;
    if (d > 0) {
        dst = qMin<qint64>(qint64(d) * ps, AIBuffer.size());
        firstEmpty = int(dst / qMax(ps, 1));
    } else {
        src = qMin<qint64>(qint64(-d) * ps, points.size());
    }
    // Whatever does not fit is dropped at the end; points that never came stay 0xFF.
    const qint64 n = qMin<qint64>(points.size() - src, AIBuffer.size() - dst);
    if (n > 0) std::memcpy(AIBuffer.data() + dst, points.constData() + src, size_t(n));
    return firstEmpty;
}

int TKV61RT_OscRequests::GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int Step)
{
    switch (Info.FuncNum) {
    case 0x44: {
        quint32 base = 0;
        if (Info.SubFunc == 0 || Info.SubFunc == 2)
            base = Info.ExtraData;
        else if (Info.SubFunc == 1)
            base = TradeInfoAddress;
        else
            return 0;
        // The length query needs just the size of the body, so zeros stand in for the address.
        if (Step < 0) {
            Request = TBytes(4, '\0');
            return Info.ItemSize;
        }
        const int pos = Step * Info.ItemSize;
        const int len = CorrectItemSize(pos, Info.ItemSize, Info.TotalSize);
        if (len <= 0) return 0;
        // The address goes out as three bytes, high byte first. With base 0x800011, ItemSize 128,
        // DataOffset 0 and Step 2 it is 0x800111, sent as 80 01 11.
        const quint32 address = base + quint32(pos) + quint32(Info.DataOffset);
        Request = TBytes();
        Request.append(char((address >> 16) & 0xFF));
        Request.append(char((address >> 8) & 0xFF));
        Request.append(char(address & 0xFF));
        Request.append(char(len & 0xFF));
        return Info.ItemSize;
    }
    case 0x45:
        if (Info.SubFunc != 2) return 0;
        Request = Step < 0 ? TBytes(4, '\0') : TBytes("\x03\x02", 2) + char(Step & 0xFF) + char(1);
        return Info.ItemSize;
    case 0x46:
        if (Info.SubFunc == 1) {
            Request = TBytes(4, '\0');
            // The length query also drops the count of an earlier read; HandleReplyFunc sets it
            // again from the reply at Position 0.
            if (Step < 0) {
                AIPredCount = 0;
                return 0;
            }
            Request[0] = char(1);
            Request[1] = char(Info.DataIndex & 0xFF);
            Request[2] = char((Step >> 8) & 0xFF);
            Request[3] = char(Step & 0xFF);
            return Info.ItemSize;
        }
        if (Info.SubFunc == 4) {
            Request = TBytes(1, char(4));
            return Info.ItemSize;
        }
        return 0;
    default:
        return 0;
    }
}

int TKV61RT_OscRequests::HandleReplyFunc(const TBytes& Reply, TBytes& Dest, const TModBusInfoRec& Info,
                                         int Position)
{
    using namespace uOscData_impl;
    // Four bytes are the slave address, a function code and the two CRC bytes, so the body cut out
    // below has at least its function code.
    if (Reply.size() < 4 || Position < 0) return -1;
    const TBytes pdu = Reply.mid(1, Reply.size() - 3); // function code first, CRC left off
    switch (PduByte(pdu, 0)) {
    case 0x44: {
        if (pdu.size() < 5) return -1;
        const int n = PduByte(pdu, 4);
        // Both ends are checked before the copy: the reply must really contain the n bytes it
        // announces, and Dest must have room for them at Position.
        if (n < 1 || pdu.size() < 5 + n || !InsideBuffer(Position, n, Dest.size())) return -1;
        std::memcpy(Dest.data() + Position, pdu.constData() + 5, size_t(n));
        return n;
    }
    case 0x45: {
        if (pdu.size() < 4 || PduByte(pdu, 2) != 2) return -1;
        const int n = qMin(PduByte(pdu, 3), Info.TotalSize - Position);
        if (n < 1 || pdu.size() < 4 + n || !InsideBuffer(Position, n, Dest.size())) return -1;
        std::memcpy(Dest.data() + Position, pdu.constData() + 4, size_t(n));
        return n;
    }
    case 0x46:
        if (pdu.size() < 2) return -1;
        // Coefficients come in one piece and go to the start of Dest, whatever Position says.
        if (PduByte(pdu, 1) == 4) {
            if (AICoefSize < 1 || pdu.size() < 3 + AICoefSize || AICoefSize > Dest.size()) return -1;
            std::memcpy(Dest.data(), pdu.constData() + 3, size_t(AICoefSize));
            return AICoefSize;
        }
        if (PduByte(pdu, 1) != 1 || pdu.size() < 6) return -1;
        // The request carried only the low byte of DataIndex, so only that byte is compared; -1
        // accepts a reply for any index.
        if (Info.DataIndex != -1 && (Info.DataIndex & 0xFF) != PduByte(pdu, 3)) return -1;
        // The first block alone is followed by the pre-fault count, high byte first. With
        // PredBufCount 100 and PointCoef 8, a reported 0xFFFF becomes 800.
        if (Position == 0) {
            const int at = 6 + AIBlockSize;
            if (pdu.size() < at + 2) return -1;
            const int value = (PduByte(pdu, at) << 8) | PduByte(pdu, at + 1);
            AIPredCount = value == 0xFFFF ? PredBufCount * PointCoef : value;
        }
        {
            // The last part may be shorter than a block, so only what TotalSize still lacks is
            // copied.
            const int n = qMin(AIBlockSize, Info.TotalSize - Position);
            if (n < 1 || pdu.size() < 6 + n || !InsideBuffer(Position, n, Dest.size())) return -1;
            std::memcpy(Dest.data() + Position, pdu.constData() + 6, size_t(n));
            return n;
        }
    default:
        return -1;
    }
}

} // namespace KV61RT
