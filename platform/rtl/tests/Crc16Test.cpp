#include "Crc16.h"

#include <QByteArray>
#include <gtest/gtest.h>

TEST(Crc16, ModbusCheckValues)
{
    struct Case
    {
        QByteArray bytes;
        quint16 crc;
    };
    for (const Case& c :
         {Case{QByteArray(), 0xFFFF}, Case{QByteArrayLiteral("123456789"), 0x4B37},
          Case{QByteArray::fromHex("01030100000A"), 0x31C4}, Case{QByteArray::fromHex("0111"), 0x2CC0}})
        EXPECT_EQ(Crc16Modbus(reinterpret_cast<const quint8*>(c.bytes.constData()), c.bytes.size()), c.crc)
            << c.bytes.toHex().constData();
}
