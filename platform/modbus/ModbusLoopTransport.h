#pragma once

#include "ModbusTransport.h"

#include <QList>
#include <memory>
#include <utility>

class TModbusLine;

// An in-process serial line: two ends, each a transport; what one end writes arrives at the other.
// Unpaced, bytes arrive on the next turn of the event loop; paced to a line rate, each direction carries
// one character per bitsPerChar / rate seconds, so the timing of a master can be measured without hardware.
// Each end records every frame written and every chunk received, for tests that look at the wire.
class TModbusLoopTransport : public TModbusTransport
{
    Q_OBJECT
public:
    ~TModbusLoopTransport() override;

    // Both ends of one line. lineRate 0: unpaced.
    static std::pair<std::unique_ptr<TModbusLoopTransport>, std::unique_ptr<TModbusLoopTransport>>
    CreatePair(qint32 lineRate = 0, int bitsPerChar = 11);

    bool Open(const TSerialSettings& settings, QString& error) override;
    void Close() override;
    bool IsOpen() const override { return fOpen; }
    void Write(const QByteArray& bytes) override { WriteAfter(bytes, 0); }
    // Starts sending after the line has been idle for delayNs more (a slave's turnaround).
    void WriteAfter(const QByteArray& bytes, qint64 delayNs);

    const QList<QByteArray>& Written() const { return fWritten; }
    const QList<QByteArray>& Received() const { return fReceived; }
    void ClearRecords();

    // Makes the next Open fail with this text (empty: opens again).
    void SetOpenError(const QString& error) { fOpenError = error; }
    // The line breaks as when a device is unplugged: fatalError, and nothing more arrives at this end.
    void Break(const QString& message = QStringLiteral("Device removed"));

    qint32 LineRate() const;
    // Line time of one character in nanoseconds; 0 unpaced.
    qint64 CharacterNs() const;

private:
    friend class TModbusLine;
    TModbusLoopTransport(std::shared_ptr<TModbusLine> line, int side);
    void Deliver(const QByteArray& bytes);

    std::shared_ptr<TModbusLine> fLine;
    int fSide;
    bool fOpen = false;
    bool fBroken = false;
    QString fOpenError;
    QList<QByteArray> fWritten;
    QList<QByteArray> fReceived;
};
