/*
 * Builds RTU frames, tells a receiver where a reply ends, and judges whether a finished reply
 * answers its request. One table of lengths serves both ends of that path: ExpectedReplyLength
 * reads it while bytes still arrive, and LayoutMatches reads it again once the frame is whole. A
 * request's own TReplyFraming can take the place of the table, but exception replies are
 * recognised before it is consulted.
 */
#include "ModbusFrame.h"

#include "Crc16.h"
#include "ModbusFileRecord.h"

namespace {

// Where a reply announces its own length. A maker function whose layout becomes known gets a line here.
struct TReplyLengthRule
{
    quint8 Function;
    qint8 CountAt;    // byte of the frame holding the count; -1 for a fixed length
    qint8 CountBytes; // 1, or 2 for a big-endian 16-bit count
    qint16 Fixed;     // bytes of the frame besides the counted ones
};

// The frame length is Fixed plus the count found at CountAt. A 0x03 reply with count 4 has 5 + 4 =
// 9 bytes; a 0x43 reply with count 10 has 8 + 10 = 18.
constexpr TReplyLengthRule ReplyLengthRules[] = {
    {0x01, 2, 1, 5},  {0x02, 2, 1, 5},  {0x03, 2, 1, 5},  {0x04, 2, 1, 5},  // read bits, registers
    {0x05, -1, 0, 8}, {0x06, -1, 0, 8}, {0x0F, -1, 0, 8}, {0x10, -1, 0, 8}, // writes: echo
    {0x11, 2, 1, 5},  {0x14, 2, 1, 5},  {0x15, 2, 1, 5},  {0x17, 2, 1, 5},  // server ID, file records
    {0x18, 2, 2, 6},                                                        // FIFO queue
    {0x43, 5, 1, 8},  {0x44, 5, 1, 8},                                      // maker's memory reads
    {0x65, -1, 0, 8}, {0x66, -1, 0, 8},                                     // maker's memory writes
};
constexpr qsizetype ExceptionFrameSize = 5;

const TReplyLengthRule* RuleFor(quint8 function)
{
    for (const TReplyLengthRule& rule : ReplyLengthRules)
        if (rule.Function == function) return &rule;
    // Null means the function has no known layout; the callers then fall back to silence or skip
    // the length check.
    return nullptr;
}

quint16 Crc(const QByteArray& bytes, qsizetype len)
{
    return Crc16Modbus(reinterpret_cast<const quint8*>(bytes.constData()), len);
}

// Whether a normal reply of the request's function has the layout the request asks for.
bool LayoutMatches(const QByteArray& request, const QByteArray& reply)
{
    const quint8 function = quint8(request[1]);
    const qsizetype size = reply.size();
    // Every rule with a count: the frame must be exactly as long as it announces.
    if (const TReplyLengthRule* rule = RuleFor(function)) {
        if (rule->CountAt < 0) {
            if (size != rule->Fixed) return false;
        } else {
            // The count must lie inside the frame before it is read.
            if (size < rule->CountAt + rule->CountBytes) return false;
            const qsizetype count =
                rule->CountBytes == 2 ? FrameWord(reply, rule->CountAt) : quint8(reply[rule->CountAt]);
            if (size != rule->Fixed + count) return false;
        }
    }
    // Address, function, two words and CRC make 8 bytes. A shorter request has no quantity to
    // compare, so the functions that need one refuse the reply.
    const bool requestHasQuantity = request.size() >= 8;
    switch (function) {
    case 0x01:
    case 0x02:
        // Bits are packed eight to a byte, rounded up: 10 coils need (10 + 7) / 8 = 2 bytes. The
        // length check above has already ensured that reply[2] exists.
        return requestHasQuantity && quint8(reply[2]) == (FrameWord(request, 4) + 7) / 8;
    case 0x03:
    case 0x04:
        // The product is computed as an int, so a quantity of 128 asks for 256 and cannot match a
        // one-byte count by wrapping round.
        return requestHasQuantity && quint8(reply[2]) == 2 * FrameWord(request, 4);
    case 0x05:
    case 0x06:
        return requestHasQuantity && reply.mid(2, 4) == request.mid(2, 4);
    case 0x0F:
    case 0x10:
        // A multiple write is answered with its start address and quantity, not with the data
        // written.
        return requestHasQuantity && reply.mid(2, 4) == request.mid(2, 4);
    case 0x17:
        return requestHasQuantity && quint8(reply[2]) == 2 * FrameWord(request, 4);
    case 0x14: {
        TModbusFileRecordList records;
        // The list is rebuilt only to test the fit: each group of the reply must have the size its
        // record asked for. The registers read here are thrown away.
        return records.ParseRequest(request) && records.ReadReply(reply);
    }
    default:
        // The remaining functions are held only to the length rule, if they have one.
        return true;
    }
}

} // namespace

QByteArray BuildRtuFrame(quint8 address, const QByteArray& pdu)
{
    // With address and CRC added, the longest PDU that fits is 253 bytes.
    if (pdu.isEmpty() || 1 + pdu.size() + 2 > MaxRtuFrameSize) return QByteArray();
    QByteArray frame;
    frame.reserve(pdu.size() + 3);
    frame.append(char(address));
    frame.append(pdu);
    const quint16 crc = Crc(frame, frame.size());
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

bool RtuFrameValid(const QByteArray& frame)
{
    const qsizetype size = frame.size();
    if (size < 4 || size > MaxRtuFrameSize) return false;
    const quint16 crc = Crc(frame, size - 2);
    return quint8(frame[size - 2]) == (crc & 0xFF) && quint8(frame[size - 1]) == (crc >> 8);
}

qsizetype ExpectedReplyLength(const QByteArray& head)
{
    if (head.size() < 2) return -1;
    const quint8 function = quint8(head[1]);
    // The high bit marks an exception whatever the function, so it is tested before the table,
    // which has no entries for such codes.
    if (function & 0x80) return ExceptionFrameSize;
    const TReplyLengthRule* rule = RuleFor(function);
    if (!rule) return 0;
    if (rule->CountAt < 0) return rule->Fixed;
    if (head.size() < rule->CountAt + rule->CountBytes) return -1;
    const qsizetype count =
        rule->CountBytes == 2 ? FrameWord(head, rule->CountAt) : quint8(head[rule->CountAt]);
    // A damaged count can announce more than a frame may hold, as 5 + 255 = 260 shows; the cap
    // lets the receiver stop at 256 and leave the verdict to the CRC.
    return qMin<qsizetype>(rule->Fixed + count, MaxRtuFrameSize);
}

qsizetype ExpectedReplyLength(const QByteArray& head, const TReplyFraming& framing)
{
    switch (framing.Kind) {
    case TReplyFraming::TKind::Table:
        return ExpectedReplyLength(head);
    case TReplyFraming::TKind::Silence:
        if (head.size() < 2) return -1;
        return quint8(head[1]) & 0x80 ? ExceptionFrameSize : 0;
    case TReplyFraming::TKind::Fixed:
        if (head.size() < 2) return -1;
        return quint8(head[1]) & 0x80 ? ExceptionFrameSize
                                      : qsizetype(qBound(4, framing.Length, MaxRtuFrameSize));
    }
    return 0;
}

TServerReply ClassifyReply(const QByteArray& request, const QByteArray& reply, quint8& exceptionCode)
{
    return ClassifyReply(request, reply, exceptionCode, TReplyFraming());
}

TServerReply ClassifyReply(const QByteArray& request, const QByteArray& reply, quint8& exceptionCode,
                           const TReplyFraming& framing)
{
    exceptionCode = 0;
    // Nothing in the reply can be believed until its CRC holds, so this comes first. The size
    // check on the request makes its address and function readable below.
    if (!RtuFrameValid(reply) || request.size() < 4) return srInvalidFrame;
    if (reply[0] != request[0]) return srUnexpectedReply;
    const quint8 requested = quint8(request[1]);
    const quint8 answered = quint8(reply[1]);
    // A request for 0x03 is refused with 0x83. The slave's code is handed out only when the frame
    // has exactly address, function, code and CRC.
    if (answered == (requested | 0x80)) {
        if (reply.size() != ExceptionFrameSize) return srUnmatchedReply;
        exceptionCode = quint8(reply[2]);
        return srExceptionReply;
    }
    if (answered != requested) return srUnexpectedReply;
    switch (framing.Kind) {
    case TReplyFraming::TKind::Table:
        return LayoutMatches(request, reply) ? srNormalReply : srUnmatchedReply;
    case TReplyFraming::TKind::Silence:
        return srNormalReply;
    case TReplyFraming::TKind::Fixed:
        return reply.size() == framing.Length ? srNormalReply : srUnmatchedReply;
    }
    return srUnmatchedReply;
}
