/*
 * Tests snapshots of a byte area together with its CRC word: SaveData records them, CheckDataDef
 * compares the buffer with them, and LoadDataDef writes them back. The last test joins two such
 * areas in one TBigDataBlock.
 */
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RTTestSupport.h"
#include "uBaseTypes.h"
#include "uDataBlock.h"

#include <gtest/gtest.h>

namespace {

using KV61RT::TDataBlock;

// 20 bytes of the emulation image and their CRC word, low byte first.
QByteArray DataBlockImage()
{
    // The last two bytes, 1C EE, sit at offset 20 and read as the word 0xEE1C.
    return KV61RTBytes("0C80 012C 03 01 8005 1400 03E8 08 02 0005 0190 0064 1CEE");
}

TEST(KV61RTDataBlock, SnapshotWithCrcWordInTheBuffer)
{
    QByteArray image = DataBlockImage();
    TDataBlock block;
    block.SaveData(image, 0, 20, &image, 20);
    EXPECT_TRUE(block.CheckDataDef(true));
    EXPECT_EQ(block.NotEqIdx, -1);
    EXPECT_EQ(block.OldCRC, 0xEE1C);
    EXPECT_EQ(block.CRC_All_Str(true, true), QStringLiteral("$EE1C|$EE1C"));

    image[17] = char(0x55);
    EXPECT_FALSE(block.CheckDataDef(true));
    EXPECT_EQ(block.NotEqIdx, 17);
    EXPECT_TRUE(block.CRC_All_Str(false, false).endsWith(QStringLiteral("|17")));

    // Damages the low CRC byte as well, so the comparison below proves that both the data and the
    // CRC word are restored.
    image[20] = 0;
    block.LoadDataDef();
    EXPECT_EQ(image, DataBlockImage());
}

TEST(KV61RTDataBlock, MisuseAndStaleAreas)
{
    QByteArray image = DataBlockImage();
    TDataBlock unsaved;
    EXPECT_THROW(unsaved.CheckDataDef(false), KV61RT::TDataBlockException);

    TDataBlock block;
    block.SaveData(image, 0, 20, &image, 20);
    QByteArray other(10, 'x');
    quint16 crc = 1;
    // Ten bytes are asked for from a 20-byte snapshot. The call leaves the target untouched but
    // still sets crc to 0xFFFF before it raises.
    EXPECT_THROW(block.LoadData(other, 0, 10, crc), KV61RT::TDataBlockException);
    EXPECT_EQ(other, QByteArray(10, 'x'));
    EXPECT_EQ(crc, 0xFFFF);

    // The image grew (and moved) after the snapshot: the area is looked up again and still compares.
    image.append(QByteArray(64 * 1024, '\0'));
    EXPECT_TRUE(block.CheckDataDef(true));
    // It shrank: the area and its CRC word are no longer inside it.
    image.resize(8);
    // Gives up the spare memory, so the old bytes do not just stay behind the shorter array.
    image.squeeze();
    EXPECT_THROW(block.CheckDataDef(true), KV61RT::TDataBlockException);
    EXPECT_THROW(block.LoadDataDef(), KV61RT::TDataBlockException);
}

TEST(KV61RTDataBlock, BigBlockFailsWhenEitherHalfFails)
{
    QByteArray image = DataBlockImage();
    QByteArray crcWords(4, '\0');
    const quint16 crc0 = TDataBlock::CRC16(image, 0, 10);
    const quint16 crc1 = TDataBlock::CRC16(image, 10, 10);
    crcWords[0] = char(crc0 & 0xFF);
    crcWords[1] = char(crc0 >> 8);
    crcWords[2] = char(crc1 & 0xFF);
    crcWords[3] = char(crc1 >> 8);
    KV61RT::TBigDataBlock big;
    big.SaveData(0, image, 0, 10, &crcWords, 0);
    big.SaveData(1, image, 10, 10, &crcWords, 2);
    EXPECT_TRUE(big.CheckDataDef(true));
    // Offset 15 lies in the second half (10 to 19), so only part 1 may fail.
    image[15] = char(0x77);
    EXPECT_FALSE(big.CheckDataDef(true));
    EXPECT_TRUE(big.IsCRCValid(0));
    EXPECT_FALSE(big.IsCRCValid(1));
}

} // namespace
