#pragma once

#include "ModbusConnection.h"

#include <QString>
#include <cstdint>

// The serial settings of a connection as one record; stored in the program settings field by field.
struct TComSet
{
    QString Name; // the port: a device path such as /dev/ttyUSB0
    TBaudRate Speed = br9600;
    TParityScheme Parity = psNone;
    TDataBits DataBits = db8;
    TStopBits StopBits = sb1;
    std::uint8_t MaxRetries = 3;
    std::uint32_t ReceiveTimeout = 100; // milliseconds

    friend bool operator==(const TComSet&, const TComSet&) = default;
};

// The pack's serial connection with its settings as one record.
class TMBRTUConnection : public TModbusConnection
{
    Q_OBJECT
public:
    explicit TMBRTUConnection(QObject* AOwner = nullptr);

    TComSet ComSettings() const;
    // Sets port, rate, parity, data bits, stop bits, retries and time-out, in that order.
    void SetComSettings(const TComSet& Value);
};
