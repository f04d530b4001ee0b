#pragma once

#include "ModbusTypes.h"

#include <QByteArray>

// RTU framing: slave address, PDU (function code first), CRC-16 low byte first.

// The frame for a PDU; empty when it would exceed MaxRtuFrameSize.
QByteArray BuildRtuFrame(quint8 address, const QByteArray& pdu);
// At least 4 bytes, at most MaxRtuFrameSize, and the CRC matches.
bool RtuFrameValid(const QByteArray& frame);

// How one request's reply ends when its caller knows better than the table: the maker reuses some function
// codes with bodies of its own (0x14 and 0x18 with four bytes), whose replies the table would misread.
struct TReplyFraming
{
    enum class TKind : quint8
    {
        Table,   // the table below decides, and the reply's layout is checked against the request
        Silence, // the reply ends after a silence; its layout is the caller's to check
        Fixed    // the reply frame is exactly Length bytes; its layout is the caller's to check
    };
    TKind Kind = TKind::Table;
    int Length = 0;

    static TReplyFraming Silence() { return {TKind::Silence, 0}; }
    static TReplyFraming Fixed(int length) { return {TKind::Fixed, length}; }
};

// How long the reply that begins with `head` is, from the one table of reply layouts:
//   > 0  the frame ends after that many bytes (capped at MaxRtuFrameSize);
//   -1   the header is not complete yet, wait for more bytes;
//    0   the function has no known layout: the frame ends after a silence.
qsizetype ExpectedReplyLength(const QByteArray& head);
// The same under a request's own rule; an exception reply keeps its fixed length under every rule.
qsizetype ExpectedReplyLength(const QByteArray& head, const TReplyFraming& framing);

// Classifies a complete reply frame against the request frame it answers.
// `exceptionCode` receives the slave's code for srExceptionReply, else 0.
TServerReply ClassifyReply(const QByteArray& request, const QByteArray& reply, quint8& exceptionCode);
TServerReply ClassifyReply(const QByteArray& request, const QByteArray& reply, quint8& exceptionCode,
                           const TReplyFraming& framing);

// Big-endian 16-bit word at `pos`; the caller has checked the bounds.
inline quint16 FrameWord(const QByteArray& frame, qsizetype pos)
{
    return quint16(quint8(frame[pos]) << 8 | quint8(frame[pos + 1]));
}
