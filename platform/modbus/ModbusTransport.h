#pragma once

#include "ModbusTypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Line timing is kept in nanoseconds; timers take milliseconds.
inline constexpr qint64 NsPerMs = 1'000'000;

// Line settings handed to a transport when it opens.
struct TSerialSettings
{
    QString Port; // a device path: /dev/ttyUSB0, /dev/pts/3, /dev/serial/by-id/...
    qint32 BaudRate = 9600;
    TParityScheme Parity = psNone;
    TDataBits DataBits = db8;
    TStopBits StopBits = sb1;
};

// The byte pipe under a Modbus connection. Everything is asynchronous and reported through signals from
// the event loop; nothing blocks.
class TModbusTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the line; on failure answers false and puts the port's error text into `error`.
    virtual bool Open(const TSerialSettings& settings, QString& error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Queues bytes for sending; writeFinished follows once they have left.
    virtual void Write(const QByteArray& bytes) = 0;

signals:
    void bytesArrived(const QByteArray& bytes);
    void writeFinished();
    // The line is gone (the device was unplugged, the other end closed): the connection closes.
    void fatalError(const QString& message);
};
