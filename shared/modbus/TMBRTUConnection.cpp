/*
 * Copies the serial settings between the connection's separate properties and one TComSet record,
 * field by field, so a record read with ComSettings can later be handed to SetComSettings to
 * restore the same settings.
 */
#include "TMBRTUConnection.h"

TMBRTUConnection::TMBRTUConnection(QObject* AOwner) : TModbusConnection(AOwner) {}

TComSet TMBRTUConnection::ComSettings() const
{
    TComSet s;
    s.Name = Port();
    s.Speed = BaudRate();
    s.Parity = Parity();
    s.DataBits = DataBits();
    s.StopBits = StopBits();
    s.MaxRetries = MaxRetries();
    s.ReceiveTimeout = ReceiveTimeout();
    return s;
}

void TMBRTUConnection::SetComSettings(const TComSet& Value)
{
    SetPort(Value.Name);
    SetBaudRate(Value.Speed);
    SetParity(Value.Parity);
    SetDataBits(Value.DataBits);
    SetStopBits(Value.StopBits);
    SetMaxRetries(Value.MaxRetries);
    SetReceiveTimeout(Value.ReceiveTimeout);
}
