// The oscillogram page's logic without a window: which header slots are listed, where an oscillogram's
// data lie, the maker's request frames and reply copies, and the joining of CPU points and AI samples.

#include "KV61RT/Log/uOscData.h"

#include "Crc16.h"
#include "Exception.h"
#include "uModBusTypes.h"

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <vector>

namespace {

using KV61RT::TKV61RT_OscHeader;
using KV61RT::TKV61RT_OscHeaderTable;
using KV61RT::TKV61RT_OscReadPlan;

// Aggregate rows fill these fields in order, so {1, 0, 20, 60} is tag 1, points from 0, trigger at
// 20, end at 60. Reordering the fields would silently change the rows.
struct OscSlot
{
    // 0xFF marks a slot without a record, and such a slot is not listed.
    int Tag = 0xFF;
    int Pre = 0;
    int Osn = 0;
    int Cur = 0;
    // A high byte of 0xFF says the pre-fault part did not wrap; otherwise the value is the ring
    // index where its oldest point lies.
    int PreEnd = 0xFF00;
};

// Writes the low 16 bits of V high byte first, the order the header and point words use here.
// Callers size B beforehand so that At and At + 1 exist.
void PutWord(QByteArray& B, int At, int V)
{
    B[At] = char((V >> 8) & 0xFF);
    B[At + 1] = char(V & 0xFF);
}

// A header table of Slots (18 bytes each) with its information record.
struct OscArea
{
    // Owns the memory that Table.Headers points into, so the area must live as long as its table
    // is used.
    QByteArray Bytes;
    TKV61RT_OscHeaderTable Table;

    // HeaderCountMax and RecSize are set apart from the real slot count and the 18-byte stride, so
    // a test can claim 12 slots over an area of 8 or a record size of 17.
    OscArea(const std::vector<OscSlot>& Slots, int HeaderCountMax, int IndHdr, int PointCountMax,
            int RecSize = 18)
    {
        // Zero filling leaves bytes 10 to 17 of each slot at 0, as only the first ten are set
        // below.
        Bytes = QByteArray(int(Slots.size()) * 18, '\0');
        for (int i = 0; i < int(Slots.size()); ++i) {
            const OscSlot& s = Slots[size_t(i)];
            const int at = i * 18;
            PutWord(Bytes, at, s.Cur);
            Bytes[at + 2] = char(1);
            Bytes[at + 3] = char(s.Tag);
            PutWord(Bytes, at + 4, s.Pre);
            PutWord(Bytes, at + 6, s.Osn);
            PutWord(Bytes, at + 8, s.PreEnd);
        }
        Table.Info.PointSize = 4;
        Table.Info.PointCountMax.SetValue(quint16(PointCountMax));
        Table.Info.PointCoef = 6;
        Table.Info.HeaderSize = 18;
        Table.Info.HeaderCountMax = quint8(HeaderCountMax);
        Table.Info.IndHdr = quint8(IndHdr);
        // The pointer is taken after the last write, because writing through a QByteArray may move
        // its data.
        Table.Headers = reinterpret_cast<const quint8*>(Bytes.constData());
        Table.HeadersSize = int(Bytes.size());
        Table.RecSize = RecSize;
    }
};

// Slots with tags 1 to Count and points 0 to 59 with the trigger at 20, all sound in a 200-point
// ring. A test then spoils one slot and expects just that one to drop out.
std::vector<OscSlot> TaggedSlots(int Count)
{
    std::vector<OscSlot> list;
    for (int i = 0; i < Count; ++i)
        list.push_back({i + 1, 0, 20, 60});
    return list;
}

struct OscKeysCase
{
    const char* Name;
    std::vector<OscSlot> Slots;
    int HeaderCountMax;
    int IndHdr;
    int PointCountMax;
    bool EmptyTags;
    // Expected slot indexes, compared in order as well as in content.
    std::vector<quint16> Keys;
};

// Listing starts at the slot before IndHdr and goes down, wrapping to the last slot: with 8 slots,
// IndHdr 3 gives 2, 1, 0, 7 and so on to 3. IndHdr 0, 8 or 20 starts at slot 7.
TEST(KV61RTOscData, RecordKeysNewestFirstAndOnlySoundHeaders)
{
    std::vector<OscSlot> badOsn = TaggedSlots(8);
    badOsn[1].Osn = 100; // trigger behind the last point
    std::vector<OscSlot> outside = TaggedSlots(8);
    outside[0].Cur = 250; // beyond a 200-point ring
    std::vector<OscSlot> unused = TaggedSlots(8);
    unused[7].Tag = 0xFF;
    const std::vector<OscKeysCase> cases = {
        {"IndHdr 3", TaggedSlots(8), 8, 3, 200, false, {2, 1, 0, 7, 6, 5, 4, 3}},
        {"IndHdr 0", TaggedSlots(8), 8, 0, 200, false, {7, 6, 5, 4, 3, 2, 1, 0}},
        {"IndHdr beyond the slots", TaggedSlots(8), 8, 20, 200, false, {7, 6, 5, 4, 3, 2, 1, 0}},
        {"trigger outside its points", badOsn, 8, 3, 200, false, {2, 0, 7, 6, 5, 4, 3}},
        {"index beyond the ring", outside, 8, 3, 200, false, {2, 1, 7, 6, 5, 4, 3}},
        {"unused slot", unused, 8, 8, 200, false, {6, 5, 4, 3, 2, 1, 0}},
        {"ring of 0 points", TaggedSlots(8), 8, 3, 0, false, {}},
        {"no tags read yet", TaggedSlots(8), 8, 3, 200, true, {}},
        {"HeaderCountMax beyond the area", TaggedSlots(8), 12, 3, 200, false, {2, 1, 0, 7, 6, 5, 4, 3}},
    };
    for (const OscKeysCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OscArea area(c.Slots, c.HeaderCountMax, c.IndHdr, c.PointCountMax);
        // Tags taken from the same headers match by construction. An empty tag table is a valid
        // state that yields an empty list, unlike a partly filled one, which raises an error.
        const QByteArray tags = c.EmptyTags ? QByteArray() : KV61RT::OscTagsFromHeaders(area.Table);
        if (!c.EmptyTags) {
            EXPECT_EQ(tags.size(), 8); // never more slots than the area holds
        }
        EXPECT_EQ(KV61RT::GetOscilKeys(area.Table, tags), c.Keys);
    }
}

TEST(KV61RTOscData, RecordKeysRefuseBadSizes)
{
    // Only the record size differs from 18. The tags are built inside the try as well, so the
    // error may come from either call.
    OscArea shortRec(TaggedSlots(8), 8, 3, 200, 17);
    try {
        KV61RT::GetOscilKeys(shortRec.Table, KV61RT::OscTagsFromHeaders(shortRec.Table));
        // Without this line a call that raises nothing would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Oscil header size is wrong"));
    }
    OscArea area(TaggedSlots(8), 8, 3, 200);
    try {
        KV61RT::GetOscilKeys(area.Table, KV61RT::OscTagsFromHeaders(area.Table).left(7));
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("GetOscilCount: OscTags Length is 7 instead of 8"));
    }
    // A tag table of another reading: the slot's tag no longer matches and the slot is not listed.
    QByteArray tags = KV61RT::OscTagsFromHeaders(area.Table);
    tags[0] = char(0x30);
    EXPECT_EQ(KV61RT::GetOscilKeys(area.Table, tags), (std::vector<quint16>{2, 1, 7, 6, 5, 4, 3}));
}

// Packs the values into a one-slot table and decodes them with OscHeaderAt, so the tests use
// headers read from real bytes. The ring limit 0xFFFF keeps the indexes used here within range.
// The area is gone on return, so only values held in the header itself may be used afterwards.
TKV61RT_OscHeader OscHeaderOf(int Pre, int Osn, int Cur, int PreEnd = 0xFF00)
{
    OscArea area({{1, Pre, Osn, Cur, PreEnd}}, 1, 1, 0xFFFF);
    TKV61RT_OscHeader h;
    KV61RT::OscHeaderAt(area.Table, 0, h);
    return h;
}

TEST(KV61RTOscData, ReadPlanSegmentsOfTheRing)
{
    const int s = 4;
    // Cur is the index just behind the last point. In a ring of 1000 this record holds 900 to 999
    // and then 0 to 99, with the trigger 50 points after its start.
    const TKV61RT_OscHeader broken = OscHeaderOf(900, 950, 100);
    int out = 0;
    EXPECT_TRUE(KV61RT::OscDataAreBroken(broken, out));
    EXPECT_EQ(out, 100);
    const TKV61RT_OscReadPlan p = KV61RT::PlanOscReading(broken, 1000, s, 6, 100, 8);
    EXPECT_TRUE(p.Broken);
    EXPECT_EQ(p.IndOsnCor, 50);
    // Trigger position counted from the record's first point: 950 - 900.
    EXPECT_EQ(p.CPUPointsCount, 200);
    EXPECT_EQ(p.CpuDataOffset, 900 * s);
    // Offsets and sizes are in bytes, the N pair describing the part that continues at the ring's
    // start.
    EXPECT_EQ(p.CPUDataSize, 100 * s);
    EXPECT_EQ(p.CpuDataOffsetN, 0);
    EXPECT_EQ(p.CPUDataSizeN, 100 * s);
    // The AI points cover the CPU points from the trigger on, 200 - 50 = 150, plus the 100 of the
    // pre-fault buffer, at 6 AI points each: 1500 points, or 12000 bytes.
    EXPECT_EQ(p.AIPointCount, (200 + 100 - 50) * 6);
    EXPECT_EQ(p.AITotalSize, p.AIPointCount * 8);

    // The ring image with each point's index in its first two bytes: the joined points run 900..999, 0..99.
    QByteArray ring(1000 * s, '\0');
    for (int i = 0; i < 1000; ++i)
        PutWord(ring, i * s, i);
    const QByteArray joined = KV61RT::JoinOscCPUPoints(ring, p);
    ASSERT_EQ(joined.size(), 200 * s);
    EXPECT_EQ(quint8(joined[0]) << 8 | quint8(joined[1]), 900);
    EXPECT_EQ(quint8(joined[100 * s]) << 8 | quint8(joined[100 * s + 1]), 0);
    EXPECT_EQ(quint8(joined[199 * s]) << 8 | quint8(joined[199 * s + 1]), 99);

    // Cur 0 means the record ends exactly at the ring's end. It is one piece of 800 points, not a
    // broken one with an empty second part.
    const TKV61RT_OscHeader atEnd = OscHeaderOf(200, 300, 0);
    EXPECT_FALSE(KV61RT::OscDataAreBroken(atEnd, out));
    EXPECT_EQ(out, 0);
    const TKV61RT_OscReadPlan q = KV61RT::PlanOscReading(atEnd, 1000, s, 6, 100, 8);
    EXPECT_FALSE(q.Broken);
    EXPECT_EQ(q.CpuDataOffset, 200 * s);
    EXPECT_EQ(q.CPUDataSize, 800 * s);
    EXPECT_EQ(q.CPUDataSizeN, 0);
    EXPECT_EQ(KV61RT::JoinOscCPUPoints(ring, q).size(), 800 * s);
}

// The pre-fault part is itself a small ring. With PreEnd 120 the oldest point is 120, so the 50
// points must come out as 120 to 149 and then 100 to 119. A distance of 0 or of the whole 50
// points leaves the order as it is.
TEST(KV61RTOscData, PreFaultRotation)
{
    struct RotationCase
    {
        const char* Name;
        int PreEnd;
        int FirstPoint; // point index found first after the rotation
    };
    // IndPre 100, IndOsn 150: 50 pre-fault points.
    const std::vector<RotationCase> cases = {
        {"no wrap", 0xFF10, 100},
        {"d = 0", 100, 100},
        {"d = IndOsnCor", 150, 100},
        {"wrapped at 120", 120, 120},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKV61RT_OscHeader h = OscHeaderOf(100, 150, 180, c.PreEnd);
        const TKV61RT_OscReadPlan p = KV61RT::PlanOscReading(h, 200, 2, 6, 10, 8);
        QByteArray ring(400, '\0');
        for (int i = 0; i < 200; ++i)
            PutWord(ring, i * 2, i);
        QByteArray points = KV61RT::JoinOscCPUPoints(ring, p);
        KV61RT::RotateOscPredBuffer(points, h, p);
        EXPECT_EQ(quint8(points[0]) << 8 | quint8(points[1]), c.FirstPoint);
        // The points from the trigger on never move.
        EXPECT_EQ(quint8(points[100]) << 8 | quint8(points[101]), 150);
        if (c.FirstPoint == 120) {
            // Byte 60 is point 30 at two bytes each: the 30 points 120 to 149 come first, then
            // 100.
            EXPECT_EQ(quint8(points[60]) << 8 | quint8(points[61]), 100); // wrapped head follows
        }
    }
}

// AI points numbered 0.. in their first two bytes (8 bytes each).
QByteArray NumberedAIPoints(int Count)
{
    // Bytes 2 to 7 stay 0, which keeps a numbered point from being taken for an empty one.
    QByteArray b(Count * 8, '\0');
    for (int i = 0; i < Count; ++i)
        PutWord(b, i * 8, i);
    return b;
}

// The number of AI point I of Buffer, or -1 for an empty (0xFF) point.
int AIPointNo(const QByteArray& Buffer, int I)
{
    // Byte 2 is checked too, since a number from 0xFF00 up also has 0xFF in its first byte.
    if (quint8(Buffer[I * 8]) == 0xFF && quint8(Buffer[I * 8 + 2]) == 0xFF) return -1;
    return quint8(Buffer[I * 8]) << 8 | quint8(Buffer[I * 8 + 1]);
}

TEST(KV61RTOscData, AISampleBufferPutsTheTriggerInPlace)
{
    struct AICase
    {
        const char* Name;
        int Pre, Osn, Cur, PredBuf, Reported;
        // The expected return value, which is the count of empty points ahead of the first real
        // one: X less the reported count, 120 - 60 = 60, and 0 when more was reported than X
        // holds.
        int FirstEmpty;
        // Expected point numbers at buffer indexes (index, number; -1 empty).
        std::vector<std::pair<int, int>> At;
    };
    // P 6; the 10:00 record: 20 pre-fault CPU points (X 120), 60 in all (360 AI points), buffer B 60;
    // 300 points read.
    const std::vector<AICase> cases = {
        {"full buffer", 60, 80, 120, 10, 60, 60, {{0, -1}, {59, -1}, {60, 0}, {359, 299}}},
        {"reported 0", 60, 80, 120, 10, 0, 120, {{119, -1}, {120, 0}, {359, 239}}},
        {"reported beyond the buffer",
         60,
         80,
         120,
         10,
         100,
         20,
         {{19, -1}, {20, 0}, {319, 299}, {320, -1}, {359, -1}}},
        // 50 pre-fault CPU points (X 300), B 600, 150 points in all: 360 unused pre-fault points go.
        {"part of the buffer",
         0,
         50,
         150,
         100,
         240,
         60,
         {{59, -1}, {60, 0}, {299, 239}, {300, 600}, {899, 1199}}},
        // X 30 < B 60: the oldest 30 pre-fault points are dropped.
        {"more pre-fault than wanted", 0, 5, 20, 10, 60, 0, {{0, 30}, {29, 59}, {30, 60}, {119, 149}}},
    };
    // With 0 reported, point 0 lands on the trigger at 120 and the last 60 of the 300 points read
    // find no room. With 100 reported, the data start at 20 and run out at 319, leaving 40 empty
    // points at the end.
    for (const AICase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKV61RT_OscReadPlan p =
            KV61RT::PlanOscReading(OscHeaderOf(c.Pre, c.Osn, c.Cur), 200, 4, 6, c.PredBuf, 8);
        QByteArray buffer;
        EXPECT_EQ(KV61RT::RebuildOscAIBuffer(NumberedAIPoints(p.AIPointCount), c.Reported, p, buffer),
                  c.FirstEmpty);
        // The size follows the CPU points, not the AI points read. The assertion stops the test
        // before the indexes below could pass the end of a shorter buffer.
        ASSERT_EQ(buffer.size(), p.CPUPointsCount * 6 * 8);
        for (const auto& [index, number] : c.At)
            EXPECT_EQ(AIPointNo(buffer, index), number) << "point " << index;
    }
    // Nothing read: the buffer stays as it was.
    QByteArray kept("abc");
    const TKV61RT_OscReadPlan p = KV61RT::PlanOscReading(OscHeaderOf(60, 80, 120), 200, 4, 6, 10, 8);
    EXPECT_EQ(KV61RT::RebuildOscAIBuffer(QByteArray(), 60, p, kept), -1);
    EXPECT_EQ(kept, QByteArray("abc"));
}

// Completes a request body to a whole Modbus RTU frame for slave 1. The CRC covers address,
// function and body, and goes out low byte first.
QString OscFrameHex(const QByteArray& Body, quint8 Func)
{
    QByteArray f;
    f.append(char(1));
    f.append(char(Func));
    f.append(Body);
    const quint16 crc = Crc16Modbus(reinterpret_cast<const quint8*>(f.constData()), f.size());
    f.append(char(crc & 0xFF));
    f.append(char(crc >> 8));
    return QString::fromLatin1(f.toHex(' ').toUpper());
}

// Base goes into ExtraData, the start address of memory reads. DataOffset is not set here; a test
// that needs it sets it on a copy.
TModBusInfoRec OscInfo(int Func, int Sub, int Total, int Item, int DataIndex = 0, quint32 Base = 0)
{
    TModBusInfoRec info;
    info.FuncNum = quint8(Func);
    info.SubFunc = quint8(Sub);
    info.TotalSize = Total;
    info.ItemSize = Item;
    info.DataIndex = DataIndex;
    info.ExtraData = Base;
    return info;
}

TEST(KV61RTOscData, RequestFrames)
{
    struct FrameCase
    {
        const char* Name;
        TModBusInfoRec Info;
        int Step;
        // Size of the data the request asks for, 0 when no request is made.
        int Result;
        const char* Frame; // nullptr: no request
    };
    const std::vector<FrameCase> cases = {
        {"trade information", OscInfo(0x44, 1, 8, 8), 0, 8, "01 44 80 00 11 08 D5 93"},
        {"AI block", OscInfo(0x46, 1, 80, 80, 5), 0, 80, "01 46 01 05 00 00 99 F8"},
        {"coefficients", OscInfo(0x46, 4, 16, 16), 0, 16, "01 46 04 13 A3"},
        {"AI debug", OscInfo(0x45, 2, 8, 8), 0, 8, "01 45 03 02 00 01 AC 41"},
        {"header index as tag", OscInfo(0x46, 1, 80, 80, 300), 0, 80, nullptr},
        {"unknown function", OscInfo(0x03, 0, 8, 8), 0, 0, nullptr},
        {"AI block, buffer only", OscInfo(0x46, 1, 80, 80, 5), -1, 0, nullptr},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        KV61RT::TKV61RT_OscRequests r;
        QByteArray body;
        EXPECT_EQ(r.GenerateRequestFunc(c.Info, body, c.Step), c.Result);
        // The row with tag 300 returns 80 yet lists no frame, as its body is checked after the
        // loop.
        if (c.Frame) EXPECT_EQ(OscFrameHex(body, c.Info.FuncNum), QString::fromLatin1(c.Frame));
    }
    KV61RT::TKV61RT_OscRequests r;
    QByteArray body;
    r.GenerateRequestFunc(OscInfo(0x46, 1, 80, 80, 300), body, 0);
    // The tag travels as one byte: 300 - 256 = 44.
    EXPECT_EQ(quint8(body[1]), 44);
    // Memory reads step through the total from the base and cut the last part.
    const TModBusInfoRec points = OscInfo(0x44, 0, 240, 100, 0, 0x060000);
    TModBusInfoRec shifted = points;
    shifted.DataOffset = 0xF0;
    // Step 2 skips 2 * 100 = 200 bytes (0xC8). Base 0x060000 + 0xF0 + 0xC8 gives address 0x0601B8,
    // and 240 - 200 leaves 40 bytes (0x28) to read.
    r.GenerateRequestFunc(shifted, body, 2);
    EXPECT_EQ(body.toHex(' '), QByteArray("06 01 b8 28"));
}

// A reply frame: slave 1, the PDU, two CRC bytes.
QByteArray OscReply(std::initializer_list<int> Pdu, int Extra = 0, int ExtraByte = 0)
{
    // The CRC bytes are plain zeros, so these replies depend on HandleReplyFunc not checking the
    // CRC.
    QByteArray f(1, char(1));
    for (int b : Pdu)
        f.append(char(b));
    f.append(QByteArray(Extra, char(ExtraByte)));
    f.append(QByteArray(2, '\0'));
    return f;
}

TEST(KV61RTOscData, ReplyCopies)
{
    KV61RT::TKV61RT_OscRequests r;
    r.AIBlockSize = 80;
    r.AICoefSize = 16;
    r.PredBufCount = 10;
    r.PointCoef = 6;
    QByteArray dest(160, '\0');

    // First block of tag 2 with the pre-fault buffer full.
    QByteArray block = OscReply({0x46, 1, 0, 2, 0, 0}, 80, 0x11);
    // The count word follows the 80 data bytes, ahead of the CRC. 0xFFFF stands for a full buffer,
    // hence 10 * 6 = 60 AI points below.
    block.insert(block.size() - 2, QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(r.HandleReplyFunc(block, dest, OscInfo(0x46, 1, 160, 80, 2), 0), 80);
    EXPECT_EQ(r.AIPredCount, 60);
    EXPECT_EQ(quint8(dest[79]), 0x11);
    // The next block lands behind it and carries no count.
    EXPECT_EQ(
        r.HandleReplyFunc(OscReply({0x46, 1, 0, 2, 0, 1}, 80, 0x22), dest, OscInfo(0x46, 1, 160, 80, 2), 80),
        80);
    EXPECT_EQ(quint8(dest[80]), 0x22);

    struct RejectCase
    {
        const char* Name;
        QByteArray Reply;
        TModBusInfoRec Info;
        int Position;
    };
    // Each reply breaks one rule. The short memory reply announces 9 bytes but brings 2, and the
    // one at position 159 would end at 161 in a 160-byte buffer.
    const std::vector<RejectCase> rejected = {
        {"block of another tag", OscReply({0x46, 1, 0, 3, 0, 1}, 80), OscInfo(0x46, 1, 160, 80, 2), 80},
        {"debug reply without 2", OscReply({0x45, 3, 1, 4, 1, 2, 3, 4}), OscInfo(0x45, 2, 8, 8), 0},
        {"other function", OscReply({0x03, 2, 0, 1}), OscInfo(0x03, 0, 2, 2), 0},
        {"memory reply shorter than its count", OscReply({0x44, 6, 0, 0, 9, 1, 2}), OscInfo(0x44, 0, 9, 9),
         0},
        {"memory reply beyond the buffer", OscReply({0x44, 6, 0, 0, 2, 1, 2}), OscInfo(0x44, 0, 2, 2), 159},
        {"first block without its count", OscReply({0x46, 1, 0, 2, 0, 0}, 80), OscInfo(0x46, 1, 160, 80, 2),
         0},
    };
    for (const RejectCase& c : rejected) {
        SCOPED_TRACE(c.Name);
        // QByteArray copies on write, so this keeps the old content even if the call changes dest.
        const QByteArray before = dest;
        EXPECT_EQ(r.HandleReplyFunc(c.Reply, dest, c.Info, c.Position), -1);
        EXPECT_EQ(dest, before);
    }

    QByteArray coefs(16, '\0');
    EXPECT_EQ(r.HandleReplyFunc(OscReply({0x46, 4, 0}, 16, 0x33), coefs, OscInfo(0x46, 4, 16, 16), 0), 16);
    EXPECT_EQ(coefs, QByteArray(16, char(0x33)));
    QByteArray debug(8, '\0');
    // The byte after the 2 is the data length, so 3 bytes are copied and returned although 8 were
    // asked for.
    EXPECT_EQ(r.HandleReplyFunc(OscReply({0x45, 3, 2, 3, 7, 8, 9}), debug, OscInfo(0x45, 2, 8, 8), 0), 3);
    EXPECT_EQ(debug.left(3), QByteArray("\x07\x08\x09"));
}

} // namespace
