/*
 * Plays a Modbus slave on one end of a loop line, for tests of a master. OnBytes gathers chunks
 * into a request and Answer picks the reply: the next one in the script, or one computed by
 * DefaultReplyPdu from register, coil and memory tables that writes really change. Replies leave
 * after the idle time a slave would keep. ProcessEventsUntil runs the event loop while a test
 * waits for a result.
 */
#include "ModbusTestSlave.h"

#include "ModbusFileRecord.h"
#include "ModbusFrame.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace {

constexpr qint64 StaleInputNs = 20'000'000; // bytes older than this belong to no frame any more

// Function 0x03 refused with code 2 gives the bytes 83 02.
QByteArray ExceptionPdu(quint8 function, quint8 code)
{
    QByteArray pdu;
    pdu.append(char(function | 0x80));
    pdu.append(char(code));
    return pdu;
}

void AppendWord(QByteArray& pdu, quint16 word)
{
    pdu.append(char(word >> 8));
    pdu.append(char(word & 0xFF));
}

} // namespace

TModbusTestSlave::TReply TModbusTestSlave::Pdu(quint8 address, const QByteArray& pdu)
{
    return Raw(BuildRtuFrame(address, pdu));
}

TModbusTestSlave::TModbusTestSlave(std::unique_ptr<TModbusLoopTransport> end, QObject* parent)
    : QObject(parent), fEnd(std::move(end)), fHolding(65536), fInput(65536), fCoils(65536), fDiscrete(65536)
{
    // A slave waits out the same idle time a master keeps before its frames: 3.5 characters, fixed at
    // 1.75 ms above 19200 baud.
    fReplyDelayNs = fEnd->LineRate() > 19200 ? 1'750'000 : fEnd->CharacterNs() * 7 / 2;
    // File 4, record 1, index 2 gives 0x0403, so a register read from the wrong place shows in its
    // value.
    FileRegister = [](quint16 file, quint16 record, quint16 index) {
        return quint16(file * 0x100 + record + index);
    };
    QString error;
    // The end must be open before a master writes, since a closed end drops what arrives.
    fEnd->Open(TSerialSettings{}, error);
    connect(fEnd.get(), &TModbusTransport::bytesArrived, this, &TModbusTestSlave::OnBytes);
    fLastByte.start();
}

TModbusTestSlave::~TModbusTestSlave() = default;

// Each queued reply serves one request sent to this slave's address, in the order queued.
void TModbusTestSlave::QueueReplies(int count, const TReply& reply)
{
    for (int i = 0; i < count; ++i)
        fScript.push_back(reply);
}

void TModbusTestSlave::OnBytes(const QByteArray& bytes)
{
    // The remains of a damaged request would otherwise stand in front of the next one and spoil
    // its CRC too.
    if (fLastByte.nsecsElapsed() > StaleInputNs) fRx.clear();
    fLastByte.restart();
    fRx.append(bytes);
    // A master sends whole frames with a gap between them: a buffer whose CRC holds is one request.
    if (RtuFrameValid(fRx)) {
        const QByteArray request = fRx;
        fRx.clear();
        // Recorded before the address is checked, so requests meant for other slaves are listed as
        // well.
        fRequests.append(request);
        Answer(request);
    } else if (fRx.size() > MaxRtuFrameSize) {
        fRx.clear();
    }
}

void TModbusTestSlave::Answer(const QByteArray& request)
{
    // A request for another address gets no answer and uses up no scripted reply.
    if (quint8(request[0]) != fAddress) return;
    TReply reply;
    if (!fScript.empty()) {
        reply = fScript.front();
        fScript.pop_front();
    }
    switch (reply.Kind) {
    case TReply::TKind::Silence:
        return;
    case TReply::TKind::Raw:
        fEnd->WriteAfter(reply.Frame, fReplyDelayNs);
        return;
    case TReply::TKind::Default:
        // A PDU too long for a frame comes back from BuildRtuFrame empty, and WriteAfter then
        // sends nothing.
        fEnd->WriteAfter(BuildRtuFrame(fAddress, DefaultReplyPdu(request)), fReplyDelayNs);
        return;
    }
}

QByteArray TModbusTestSlave::DefaultReplyPdu(const QByteArray& request)
{
    const quint8 function = quint8(request[1]);
    // Address and CRC are cut off, so the offsets below count from the function code: the first
    // word is at 1, the second at 3.
    const QByteArray pdu = request.mid(1, request.size() - 3);
    // A word beyond the end reads as 0, so a short request can be taken apart first and refused by
    // the size checks of its case.
    const auto word = [&pdu](qsizetype pos) { return pos + 1 < pdu.size() ? FrameWord(pdu, pos) : 0; };
    // Held in 32 bits so that start + quantity cannot wrap: 65535 + 2 stays 65537 and is refused.
    const quint32 start = word(1);
    const quint32 quantity = word(3);
    QByteArray reply(1, char(function));
    switch (function) {
    case 0x01:
    case 0x02: {
        // A bad size or quantity is answered with code 3 before the address range is looked at,
        // which gives code 2.
        if (pdu.size() != 5 || quantity < 1 || quantity > 2000) return ExceptionPdu(function, 3);
        if (start + quantity > 65536) return ExceptionPdu(function, 2);
        const std::vector<bool>& bits = function == 1 ? fCoils : fDiscrete;
        QByteArray data((quantity + 7) / 8, 0);
        // The first bit goes into the lowest bit of the first byte; bit 10 lands in byte 1 at
        // position 2.
        for (quint32 i = 0; i < quantity; ++i)
            if (bits[start + i]) data[i / 8] = char(quint8(data[i / 8]) | (1 << (i % 8)));
        reply.append(char(data.size()));
        return reply + data;
    }
    case 0x03:
    case 0x04: {
        // 125 registers fill 250 data bytes, which the one-byte count can still express.
        if (pdu.size() != 5 || quantity < 1 || quantity > 125) return ExceptionPdu(function, 3);
        if (start + quantity > 65536) return ExceptionPdu(function, 2);
        const std::vector<quint16>& regs = function == 3 ? fHolding : fInput;
        reply.append(char(2 * quantity));
        for (quint32 i = 0; i < quantity; ++i)
            AppendWord(reply, regs[start + i]);
        return reply;
    }
    case 0x05:
        // Here the second word is the coil's new value: 0xFF00 for on, 0 for off, and nothing
        // else.
        if (pdu.size() != 5 || (quantity != 0xFF00 && quantity != 0)) return ExceptionPdu(function, 3);
        // A 16-bit address cannot pass the end of a table of 65536, so no range check is needed.
        fCoils[start] = quantity == 0xFF00;
        return pdu;
    case 0x06:
        if (pdu.size() != 5) return ExceptionPdu(function, 3);
        fHolding[start] = quint16(quantity);
        return pdu;
    case 0x0F:
    case 0x10: {
        const bool registers = function == 0x10;
        // Without a byte count this is -1, which can never equal the size needed.
        const qsizetype byteCount = pdu.size() > 5 ? quint8(pdu[5]) : -1;
        // 3 registers need 6 bytes, 10 coils need 2.
        const qsizetype needed = registers ? 2 * qsizetype(quantity) : (qsizetype(quantity) + 7) / 8;
        // The announced count must agree with both the quantity and the bytes present, so the loop
        // below reads only inside the PDU.
        if (quantity < 1 || byteCount != needed || pdu.size() != 6 + byteCount)
            return ExceptionPdu(function, 3);
        if (start + quantity > 65536) return ExceptionPdu(function, 2);
        for (quint32 i = 0; i < quantity; ++i) {
            if (registers)
                fHolding[start + i] = FrameWord(pdu, 6 + 2 * i);
            else
                fCoils[start + i] = quint8(pdu[6 + i / 8]) & (1 << (i % 8));
        }
        // Function, start and quantity are what LayoutMatches compares with the request.
        return pdu.left(5);
    }
    case 0x11:
        reply.append(char(ServerId.size()));
        return reply + ServerId;
    case 0x14: {
        TModbusFileRecordList records;
        if (!records.ParseRequest(request)) return ExceptionPdu(function, 3);
        QByteArray data;
        for (const TModbusFileRecord& r : records.Records()) {
            // The length counts the reference type byte too, as ReadReply expects: 2 registers
            // give 5.
            data.append(char(1 + 2 * r.RegCount));
            data.append(char(6));
            for (quint16 i = 0; i < r.RegCount; ++i)
                AppendWord(data, FileRegister(r.FileId, r.RecordNumber, i));
        }
        // Groups have an even size, so 250 is the largest total that fits: the frame is then 255
        // bytes, while 252 would make it 257.
        if (data.size() > 250) return ExceptionPdu(function, 3);
        reply.append(char(data.size()));
        return reply + data;
    }
    case 0x43:
    case 0x44:
    case 0x65:
    case 0x66: {
        if (pdu.size() < 5) return ExceptionPdu(function, 3);
        // The address has three bytes, high byte first: 01 02 03 is 0x010203.
        const quint32 address = quint32(quint8(pdu[1])) << 16 | quint32(quint8(pdu[2])) << 8 | quint8(pdu[3]);
        const quint8 count = quint8(pdu[4]);
        // Repeating address and count puts the count at byte 5 of the frame, where the length
        // table looks for it.
        reply.append(pdu.mid(1, 4));
        if (function == 0x43 || function == 0x44) {
            // 8 + 248 is exactly the 256 bytes a frame may have.
            if (count > 248) return ExceptionPdu(function, 3);
            for (quint32 i = 0; i < count; ++i)
                reply.append(char(Memory(address + i)));
        } else {
            // The data must match the count exactly. The reply to a write is only the repeated
            // header, 8 bytes as a frame.
            if (pdu.size() != 5 + count) return ExceptionPdu(function, 3);
            for (quint32 i = 0; i < count; ++i)
                fMemory[address + i] = quint8(pdu[5 + i]);
        }
        return reply;
    }
    default:
        // Asked only for functions without a case above; when it gives no value, the slave answers
        // with code 1.
        if (CustomHandler)
            if (const std::optional<QByteArray> custom = CustomHandler(request)) return *custom;
        return ExceptionPdu(function, 1);
    }
}

// Answers true as soon as done() holds, without running the event loop if it holds at the start,
// and false when the time is up.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The tests' one wait factor (see tests/support/TestWait.h): a sanitizer build runs slower.
    timeoutMs *= std::max(1, qEnvironmentVariableIntValue("VORNA_TEST_WAIT_FACTOR"));
    // done() can hold at a poll and no longer when the loop returns: the rest of that pass of the event
    // loop may start something new (a read after a moment of an idle line). Then the wait goes on, so
    // only the time limit ends it unanswered.
    while (!done()) {
        // Each pass gets only the time still left, so repeated passes cannot stretch the limit.
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0) return false;
        QEventLoop loop;
        QTimer poll;
        // The condition is polled every millisecond, because nothing signals when it becomes true.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        poll.start(1);
        // Tied to the loop object, so a shot still pending is dropped when that loop goes out of
        // scope.
        QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}
