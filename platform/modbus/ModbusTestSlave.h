#pragma once

#include "ModbusLoopTransport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A Modbus RTU slave on one end of a loop line, for tests and benchmarks. It keeps coils, discrete inputs,
// holding and input registers, a byte memory for the maker functions 0x43/0x44/0x65/0x66 and file records,
// answers the standard functions from them, and can be scripted reply by reply (silence, any raw frame).
class TModbusTestSlave : public QObject
{
    Q_OBJECT
public:
    // One scripted answer, used for the next request addressed to this slave.
    struct TReply
    {
        enum class TKind
        {
            Default,
            Silence,
            Raw
        };
        TKind Kind = TKind::Default;
        QByteArray Frame; // sent exactly as given
    };
    static TReply Silence() { return TReply{TReply::TKind::Silence, {}}; }
    static TReply Raw(const QByteArray& frame) { return TReply{TReply::TKind::Raw, frame}; }
    // A frame from `address` carrying `pdu`, with a correct CRC.
    static TReply Pdu(quint8 address, const QByteArray& pdu);

    explicit TModbusTestSlave(std::unique_ptr<TModbusLoopTransport> end, QObject* parent = nullptr);
    ~TModbusTestSlave() override;

    quint8 Address() const { return fAddress; }
    void SetAddress(quint8 address) { fAddress = address; }
    // Turnaround before each reply; on a paced line 3.5 characters (1.75 ms above 19200 baud) by default,
    // else none.
    void SetReplyDelayNs(qint64 ns) { fReplyDelayNs = ns; }

    void QueueReply(const TReply& reply) { fScript.push_back(reply); }
    void QueueReplies(int count, const TReply& reply);

    quint16& Holding(quint16 address) { return fHolding[address]; }
    quint16& Input(quint16 address) { return fInput[address]; }
    void SetCoil(quint16 address, bool on) { fCoils[address] = on; }
    bool Coil(quint16 address) const { return fCoils[address]; }
    void SetDiscrete(quint16 address, bool on) { fDiscrete[address] = on; }
    // Bytes of the maker memory; unset bytes read as the low byte of their address.
    quint8 Memory(quint32 address) const { return fMemory.value(address, quint8(address)); }
    void SetMemory(quint32 address, quint8 value) { fMemory[address] = value; }
    QByteArray ServerId = QByteArrayLiteral("VORNA-TEST\xFF");
    // Register `index` of record `record` in file `file`; by default file * 0x100 + record + index.
    std::function<quint16(quint16 file, quint16 record, quint16 index)> FileRegister;
    // Reply PDU for a function the slave does not know; none: exception 1.
    std::function<std::optional<QByteArray>(const QByteArray& request)> CustomHandler;

    // Every complete request frame received, whichever slave it was for.
    const QList<QByteArray>& Requests() const { return fRequests; }
    void ClearRequests() { fRequests.clear(); }
    TModbusLoopTransport* Transport() const { return fEnd.get(); }

private:
    void OnBytes(const QByteArray& bytes);
    void Answer(const QByteArray& request);
    QByteArray DefaultReplyPdu(const QByteArray& request);

    std::unique_ptr<TModbusLoopTransport> fEnd;
    quint8 fAddress = 1;
    qint64 fReplyDelayNs = 0;
    std::deque<TReply> fScript;
    std::vector<quint16> fHolding;
    std::vector<quint16> fInput;
    std::vector<bool> fCoils;
    std::vector<bool> fDiscrete;
    QHash<quint32, quint8> fMemory;
    QByteArray fRx;
    QElapsedTimer fLastByte;
    QList<QByteArray> fRequests;
};

// Runs the event loop until `done` answers true when the loop returns, or `timeoutMs` (times the tests'
// wait factor) have passed; answers `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 3000);
