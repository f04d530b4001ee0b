#pragma once

#include "ModbusConnection.h"
#include "ModbusTypes.h"
#include "PtyModbusSlave.h"

// Opens the master's serial connection on a pty line the way the device tests use it: fast, no
// retries, a short reply timeout, so a missing reply fails a test quickly instead of stalling it.
inline void OpenOnPty(TModbusConnection& Connection, const TPtyModbusSlave& Line)
{
    Connection.SetPort(Line.MasterPath());
    Connection.SetBaudRate(br115200);
    Connection.SetMaxRetries(0);
    Connection.SetReceiveTimeout(300);
    Connection.Open();
}
