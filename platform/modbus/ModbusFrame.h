#pragma once

#include "ModbusTypes.h"

#include <QByteArray>

// RTU framing: slave address, PDU (function code first), CRC-16 low byte first.

// The frame for a PDU; empty when it would exceed MaxRtuFrameSize.
QByteArray BuildRtuFrame(quint8 address, const QByteArray& pdu);
// At least 4 bytes, at most MaxRtuFrameSize, and the CRC matches.
bool RtuFrameValid(const QByteArray& frame);

// How long the reply that begins with `head` is, from the one table of reply layouts:
//   > 0  the frame ends after that many bytes (capped at MaxRtuFrameSize);
//   -1   the header is not complete yet, wait for more bytes;
//    0   the function has no known layout: the frame ends after a silence.
qsizetype ExpectedReplyLength(const QByteArray& head);

// Classifies a complete reply frame against the request frame it answers.
// `exceptionCode` receives the slave's code for srExceptionReply, else 0.
TServerReply ClassifyReply(const QByteArray& request, const QByteArray& reply, quint8& exceptionCode);

// Big-endian 16-bit word at `pos`; the caller has checked the bounds.
inline quint16 FrameWord(const QByteArray& frame, qsizetype pos)
{
    return quint16(quint8(frame[pos]) << 8 | quint8(frame[pos + 1]));
}
