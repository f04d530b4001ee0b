#include "TCRCUtils.h"
#include "Crc16.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TMemUtils.h"
#include "TStringUtils.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Check values from the CRC catalogue (CRC-16/MODBUS, CRC-32/ISO-HDLC), not from our own code.
TEST(TCRCUtils, CatalogueCheckValues)
{
    const QByteArray check("123456789");
    EXPECT_EQ(TCRCUtils::CalcCRC16(check.constData(), 9), 0x4B37);
    EXPECT_EQ(TMemUtils::CRC16_Of_Data(ConstMemBlock(check), 9), 0x4B37);
    EXPECT_EQ(Crc16Modbus(reinterpret_cast<const quint8*>(check.constData()), 9), 0x4B37);
    EXPECT_EQ(TCRCUtils::CalcCRC32(check.constData(), 9), 0xCBF43926u);
    EXPECT_EQ(TCRCUtils::CalcCRC32(ConstMemBlock(check)), 0xCBF43926u);

    EXPECT_EQ(TCRCUtils::CalcCRC16(check.constData(), 0), 0xFFFF);
    EXPECT_EQ(TCRCUtils::CalcCRC16(nullptr, 9), 0xFFFF);
    EXPECT_EQ(TMemUtils::CRC16_Of_Data({}, 9), 0xFFFF);
    EXPECT_EQ(TMemUtils::CRC16_Of_Data(ConstMemBlock(check), -5), 0xFFFF);
    EXPECT_EQ(TCRCUtils::CalcCRC32(check.constData(), 0), 0u);
    EXPECT_EQ(TCRCUtils::CalcCRC32(nullptr, 9), 0u);
    // A count beyond the block is refused rather than read past it.
    EXPECT_THROW(TMemUtils::CRC16_Of_Data(ConstMemBlock(check), 10), Exception);

    EXPECT_EQ(TCRCUtils::CalcCRC16(ConstMemBlock(QByteArray::fromHex("010300000001"))), 0x0A84);
    EXPECT_EQ(TCRCUtils::CalcCRC16(ConstMemBlock(QByteArray::fromHex("0111"))), 0x2CC0);
}

TEST(TCRCUtils, LinkIdTextsReadBackAsTheNumber)
{
    const QRegularExpression form(QStringLiteral("^\\$[0-9A-F]{8}$"));
    for (int i = 0; i < 200; ++i) {
        const QString text = TCRCUtils::NewLinkIDStr(true);
        ASSERT_TRUE(form.match(text).hasMatch()) << text.toStdString();
        EXPECT_NE(StrToIntDef(text, 0), 0) << text.toStdString(); // 0 only by a one-in-four-billion chance
        EXPECT_EQ(TCRCUtils::NewLinkIDStr(false).size(), 8);
    }
    EXPECT_EQ(std::uint32_t(StrToIntDef("$FFFFFFFF", 0)), 0xFFFFFFFFu);
    EXPECT_EQ(std::uint32_t(StrToIntDef("$00000A1B", 0)), 0xA1Bu);
}

// The request "read one holding register at 0 from slave 1" as an RTU master sends and logs it.
TEST(TCRCUtils, ModbusRequestFrameEndToEnd)
{
    const std::uint8_t pdu[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x01};
    TBytes frame = TMemUtils::GetBytes(pdu, sizeof pdu);
    const std::uint16_t crc = TCRCUtils::CalcCRC16(ConstMemBlock(frame));
    TMemUtils::AppendBytes(TBytes(1, char(crc & 0xFF)) + TBytes(1, char(crc >> 8)), frame);

    EXPECT_EQ(TStringUtils::BytesToHexDelim(frame), "01 03 00 00 00 01 84 0A");
    EXPECT_EQ(TMemUtils::CRC16_Of_Data(ConstMemBlock(frame), int(frame.size())), 0);
}
