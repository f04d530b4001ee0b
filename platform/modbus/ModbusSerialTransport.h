#pragma once

#include "ModbusTransport.h"

#include <QElapsedTimer>

class QSerialPort;
class QTimer;

// The transport over a real serial port.
class TModbusSerialTransport : public TModbusTransport
{
    Q_OBJECT
public:
    explicit TModbusSerialTransport(QObject* parent = nullptr);
    ~TModbusSerialTransport() override;

    bool Open(const TSerialSettings& settings, QString& error) override;
    void Close() override;
    bool IsOpen() const override;
    void Write(const QByteArray& bytes) override;

private:
    void HandleBytesWritten();
    void HandleError();

    QSerialPort* fPort;
    QTimer* fWireTimer; // the bytes handed to the driver still have to cross the line
    QElapsedTimer fWriteClock;
    qint64 fWireNs = 0; // line time of the bytes written since fWriteClock started
    int fBitsPerChar = 10;
    qint32 fBaudRate = 9600;
};
