/*
 * Takes finished transactions of four memory functions, decodes them from the request and reply
 * buffers and passes them to the read or write event. Everything else goes to the base class,
 * including these functions when no handler is set.
 */
#include "TRTUClient.h"

#include "ModbusFrame.h"

namespace {
// Request frames of the memory functions: address, function, page, start high, start low, count, ...
constexpr qsizetype MemoryRequestHeader = 6;
constexpr qsizetype CrcSize = 2;
} // namespace

TRTUClient::TRTUClient(QObject* AOwner) : TModbusClient(AOwner) {}

void TRTUClient::DoCustomTransactionComplete(TModbusTransaction& t)
{
    const std::uint8_t function = t.Info().Function;
    const QByteArray& request = t.RequestBuffer();
    const QByteArray& reply = t.ReplyBuffer();
    // At least 8 bytes are required, so request[2] to request[5] can be read below without further
    // checks.
    const bool memoryRequest = request.size() >= MemoryRequestHeader + CrcSize;
    const bool read = function == 0x43 || function == 0x44;
    const bool write = function == 0x65 || function == 0x66;
    if (memoryRequest && read && OnKV610Read) {
        const std::uint8_t count = std::uint8_t(request[5]);
        TBytes data;
        if (t.Reply() == srNormalReply) {
            // -1 marks a reply too short to hold its count byte. A 12-byte reply may announce at
            // most 4 data bytes, since 6 + 4 must fit in 12 - 2.
            const qsizetype announced = reply.size() >= MemoryRequestHeader ? std::uint8_t(reply[5]) : -1;
            if (announced >= 0 && MemoryRequestHeader + announced <= reply.size() - CrcSize)
                data = reply.mid(MemoryRequestHeader, announced);
            else
                t.SetReply(srUnmatchedReply);
        }
        // Failed transactions are reported too, with empty data.
        OnKV610Read(this, t.Info(), std::uint8_t(request[2]), FrameWord(request, 3), count, data);
        return;
    }
    if (memoryRequest && write && OnKV610Write) {
        const std::uint8_t count = std::uint8_t(request[5]);
        if (t.Reply() == srNormalReply &&
            (reply.size() < MemoryRequestHeader + CrcSize || std::uint8_t(reply[5]) != count))
            t.SetReply(srUnmatchedReply);
        OnKV610Write(this, t.Info(), std::uint8_t(request[2]), FrameWord(request, 3), count);
        return;
    }
    TModbusClient::DoCustomTransactionComplete(t);
}
