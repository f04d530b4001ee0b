#pragma once

#include <QtGlobal>

// CRC-16 as Modbus RTU frames carry it: polynomial 0xA001 (reflected 0x8005), initial value 0xFFFF,
// computed bit by bit. The frame carries the low byte first.
quint16 Crc16Modbus(const quint8* data, qsizetype len);
