/*
 * Computes the Modbus CRC lowest bit first, without a table; empty input gives 0xFFFF.
 */
#include "Crc16.h"

quint16 Crc16Modbus(const quint8* data, qsizetype len)
{
    quint16 crc = 0xFFFF;
    for (qsizetype i = 0; i < len; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}
