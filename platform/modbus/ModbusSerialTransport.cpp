/*
 * Runs the transport over a QSerialPort and works out when written bytes have really left the
 * line. Write notes the start and the computed line time; once Qt's buffer is empty, a timer
 * covers what remains and then raises writeFinished. Incoming bytes are passed on as they come,
 * without any framing, and only the loss of the device is reported as fatal.
 */
#include "ModbusSerialTransport.h"

#include <QSerialPort>
#include <QTimer>

namespace {

QSerialPort::Parity ToQt(TParityScheme parity)
{
    switch (parity) {
    case psOdd:
        return QSerialPort::OddParity;
    case psEven:
        return QSerialPort::EvenParity;
    case psMark:
        return QSerialPort::MarkParity;
    case psSpace:
        return QSerialPort::SpaceParity;
    case psNone:
        break;
    }
    return QSerialPort::NoParity;
}

} // namespace

TModbusSerialTransport::TModbusSerialTransport(QObject* parent)
    : TModbusTransport(parent), fPort(new QSerialPort(this)), fWireTimer(new QTimer(this))
{
    fWireTimer->setSingleShot(true);
    fWireTimer->setTimerType(Qt::PreciseTimer);
    connect(fWireTimer, &QTimer::timeout, this, &TModbusTransport::writeFinished);
    connect(fPort, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = fPort->readAll();
        if (!bytes.isEmpty()) emit bytesArrived(bytes);
    });
    connect(fPort, &QSerialPort::bytesWritten, this, [this] { HandleBytesWritten(); });
    connect(fPort, &QSerialPort::errorOccurred, this, [this] { HandleError(); });
}

TModbusSerialTransport::~TModbusSerialTransport() = default;

bool TModbusSerialTransport::Open(const TSerialSettings& settings, QString& error)
{
    // Also ends a wire timer still running from an earlier session.
    Close();
    // Write divides by the rate, so zero must never get as far as fBaudRate.
    if (settings.BaudRate <= 0) {
        error = QStringLiteral("No baud rate set for port %1").arg(settings.Port);
        return false;
    }
    fPort->setPortName(settings.Port);
    const bool configured =
        fPort->setBaudRate(settings.BaudRate) && fPort->setParity(ToQt(settings.Parity)) &&
        fPort->setDataBits(settings.DataBits == db7 ? QSerialPort::Data7 : QSerialPort::Data8) &&
        fPort->setStopBits(settings.StopBits == sb2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        fPort->setFlowControl(QSerialPort::NoFlowControl);
    // The settings are applied again by open(); a rate the driver refuses fails there.
    if (!configured || !fPort->open(QIODevice::ReadWrite)) {
        // The text is read before close and clearError, which would reset it.
        error = QStringLiteral("Cannot open port %1: %2").arg(settings.Port, fPort->errorString());
        fPort->close();
        fPort->clearError();
        return false;
    }
    // Drops bytes the driver collected earlier; this works only on an open port.
    fPort->clear();
    fBaudRate = settings.BaudRate;
    fBitsPerChar = BitsPerCharacter(settings.DataBits, settings.Parity, settings.StopBits);
    return true;
}

void TModbusSerialTransport::Close()
{
    // Without this, writeFinished could still arrive for a request of the closed port.
    fWireTimer->stop();
    if (fPort->isOpen()) fPort->close();
    fPort->clearError();
}

bool TModbusSerialTransport::IsOpen() const
{
    return fPort->isOpen();
}

void TModbusSerialTransport::Write(const QByteArray& bytes)
{
    if (!fPort->isOpen()) return;
    fWriteClock.start();
    // 8 bytes of 10 bits at 9600 baud take about 8.33 ms.
    fWireNs = bytes.size() * fBitsPerChar * 1'000'000'000LL / fBaudRate;
    fPort->write(bytes);
}

void TModbusSerialTransport::HandleBytesWritten()
{
    // One write may be reported in several portions; only the last leaves the buffer empty.
    if (fPort->bytesToWrite() > 0) return;
    // The driver took the bytes; the receive time-out starts once they are on the wire.
    const qint64 leftNs = fWireNs - fWriteClock.nsecsElapsed();
    // Rounded up so that writeFinished is not early: 7.33 ms left becomes 8. When the line time
    // has already passed, the timer fires on the next turn of the event loop.
    fWireTimer->start(int(qMax<qint64>(0, (leftNs + 999'999) / 1'000'000)));
}

void TModbusSerialTransport::HandleError()
{
    const QSerialPort::SerialPortError code = fPort->error();
    // Clearing an error can signal again with NoError, and a failure while opening is already
    // reported by Open.
    if (code == QSerialPort::NoError || !fPort->isOpen()) return;
    const QString message = QStringLiteral("Port %1: %2").arg(fPort->portName(), fPort->errorString());
    // Qt gives this code when the device disappears.
    if (code == QSerialPort::ResourceError) {
        emit fatalError(message);
        // A listener may have closed the port by now, so it is not touched again.
        return;
    }
    fPort->clearError();
}
