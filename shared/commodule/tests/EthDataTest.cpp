/*
 * Pins down the byte layout of the region image and the code that reads and writes it. An image
 * opens with a header of 10-byte lines, one per region, and data follows from offset 100 on;
 * header addresses count lines, not bytes. Tests write through a QBuffer opened on the image array
 * itself, then compare raw lines with LineHex or read the list back with ReadRegion. Later tests
 * move on to the bit groups and the check list filled from such an image.
 */
#include "Exception.h"
#include "uEthData.h"
#include "uSimpleCheckList.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// An image whose header lists regions 1-7 (region 7 ending at 1200) with recognisable reserved bytes.
QByteArray ImageWithLowerRegions()
{
    QByteArray image(1200, '\0');
    for (int r = 1; r <= 7; ++r) {
        // Addresses go in as line numbers, 10 to 70 here, and a count of 0 leaves these regions
        // without records.
        THeaderRec::WriteRegionHeader(image, 10 + (r - 1) * 10, r, 0, 10);
        image[(r - 1) * 10 + 1] = char(0xA0 + r); // reserved bytes the writer must keep
        image[(r - 1) * 10 + 9] = char(0xB0 + r);
    }
    // Region 7: lines 110..118 hold 8 records of 10 bytes, its end line ends at 1200.
    THeaderRec::WriteRegionHeader(image, 111, 7, 8, 10);
    image[7 * 10 + 1] = char(0xC8); // region 8's reserved bytes, before it is present
    image[7 * 10 + 8] = char(0xD8);
    return image;
}

QString LineHex(const QByteArray& image, int offset)
{
    TEthServRecBytes line;
    for (int i = 0; i < 10; ++i)
        line.Bytes[std::size_t(i)] = std::uint8_t(image[offset + i]);
    return line.ToString();
}

TInfDataArray ReadRegion(QByteArray& image, int reg)
{
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    TInfDataArray data;
    LoadArrayFromStream(data, buf, reg);
    return data;
}

} // namespace

TEST(EthTableImage, WritesRegionsAfterTheLowerOnesAndPads)
{
    QByteArray image = ImageWithLowerRegions();
    ASSERT_EQ(THeaderRec::MaxNextOffset(image), 1200);
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);

    const TInfDataArray rnd{{1, 160, 0}, {1, 161, 1.5f}, {6, 300, -2}};
    EXPECT_EQ(SaveArrayToStream(rnd, buf, 8), 3);
    // ID 1, number 160 as A0 00, a zero float and three filler bytes; a region 8 record takes 20
    // bytes, so its second line is zeros.
    EXPECT_EQ(LineHex(image, 1200), "01 A0 00 00 00 00 00 FF FF FF");
    EXPECT_EQ(LineHex(image, 1210), "00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(LineHex(image, 1260), "FF FF FF FF FF FF FF FF FF FF");
    // Address 120 is 78 hex, then come 3 records of 20 (14 hex) bytes; C8 and D8 survive from the
    // fixture.
    EXPECT_EQ(LineHex(image, 70), "08 C8 00 00 78 00 03 14 D8 00");

    const TInfDataArray gen{{1, 160, 0}, {1, 205, 0}};
    EXPECT_EQ(SaveArrayToStream(gen, buf, 9), 2);
    EXPECT_EQ(THeaderRec::GetNextOffset(image, 8), 1270);
    const auto r9 = THeaderRec::InitRegionPtr(image, 9);
    ASSERT_TRUE(r9);
    EXPECT_EQ(r9->RegAddr, 127);
    EXPECT_EQ(r9->RecNum, 2);
    EXPECT_EQ(r9->RecLen, 10);
    EXPECT_EQ(THeaderRec::MaxNextOffset(image), 1300);
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(std::uint8_t(image[(r - 1) * 10 + 1]), 0xA0 + r);
        EXPECT_EQ(std::uint8_t(image[(r - 1) * 10 + 9]), 0xB0 + r);
    }

    EXPECT_EQ(buf.pos(), 1300);
    // 31468 filler bytes take the image from 1300 to 32768; a second call finds nothing to add.
    EXPECT_EQ(FinishStream(buf), 31468);
    EXPECT_EQ(image.size(), 32768);
    EXPECT_EQ(image.mid(1300), QByteArray(31468, char(0xFF)));
    EXPECT_EQ(FinishStream(buf), 0);

    EXPECT_EQ(ReadRegion(image, 8), rnd);
    EXPECT_EQ(ReadRegion(image, 9), gen);
    EXPECT_TRUE(ReadRegion(image, 7).empty()) << "only the list regions are read";
}

TEST(EthTableImage, HeaderQueriesAndRecords)
{
    const QByteArray empty(100, '\0');
    EXPECT_EQ(THeaderRec::MaxNextOffset(empty), 0);
    EXPECT_EQ(THeaderRec::MaxNextOffset(QByteArray()), 0);
    const QByteArray image = ImageWithLowerRegions();
    // Region 0 has no header line, and 10 and 8 are not listed; region 8 has reserved bytes set,
    // but these alone do not make it present.
    EXPECT_EQ(THeaderRec::GetNextOffset(image, 0), -1);
    EXPECT_EQ(THeaderRec::GetNextOffset(image, 10), -1);
    EXPECT_EQ(THeaderRec::GetNextOffset(image, 8), -1);
    EXPECT_EQ(THeaderRec::GetLastRegID(image), 1);

    // The region-8 record of the writing test in a header line of zeros.
    QByteArray zeros(100, '\0');
    THeaderRec::WriteRegionHeader(zeros, 120, 8, 3, 20);
    EXPECT_EQ(LineHex(zeros, 70), "08 00 00 00 78 00 03 14 00 00");
    // The count sits in byte 6 of the region's line, hence byte 76; region 9 is not listed, so its
    // call reports false.
    EXPECT_TRUE(THeaderRec::WriteRecNum(zeros, 8, 4));
    EXPECT_FALSE(THeaderRec::WriteRecNum(zeros, 9, 4));
    EXPECT_EQ(zeros[76], char(4));

    TEthGenRec rec;
    rec.InfID = 13;
    rec.InfLSB = 0xE8;
    rec.InfMSB = 0x03;
    rec.FR = 12.5f;
    char line[10];
    rec.ToBytes(line);
    // 1000 is 03E8 hex, stored low byte first, and 12.5 is 41480000 hex, stored as 00 00 48 41.
    EXPECT_EQ(QByteArray(line, 10), QByteArray::fromHex("0DE80300004841FFFFFF"));
}

TEST(EthTableImage, FirstRegionStartsAfterTheHeader)
{
    QByteArray image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    EXPECT_EQ(SaveArrayToStream({{13, 1000, 12.5f}}, buf, 9), 1);
    EXPECT_EQ(image.mid(100, 10), QByteArray::fromHex("0DE80300004841FFFFFF"));
    EXPECT_EQ(LineHex(image, 80), "09 00 00 00 0A 00 01 0A 00 00");
    EXPECT_EQ(ReadRegion(image, 9), (TInfDataArray{{13, 1000, 12.5f}}));
}

TEST(EthTableImage, EntryStreamsRoundTripThroughARegion)
{
    const TInfDataArray entries{{1, 160, 0}, {6, 339, 2.5f}};
    QByteArray src;
    QBuffer srcBuf(&src);
    srcBuf.open(QIODevice::ReadWrite);
    for (const TInfData& d : entries)
        WriteInfData(srcBuf, d);
    src.append("\x01\x02", 2); // a partial entry at the end is not one

    QByteArray image = ImageWithLowerRegions();
    QBuffer imageBuf(&image);
    imageBuf.open(QIODevice::ReadWrite);
    // An entry takes 8 bytes in these streams, so the 2 appended bytes are dropped and dst ends up
    // with 16, its old text gone.
    EXPECT_EQ(SaveDataToStream(srcBuf, imageBuf, 8), 2);
    QByteArray dst("old");
    QBuffer dstBuf(&dst);
    dstBuf.open(QIODevice::ReadWrite);
    EXPECT_EQ(LoadDataFromStream(imageBuf, dstBuf, 8), 2);
    EXPECT_EQ(dst, src.left(16));
}

TEST(EthTableImage, TooManyRecordsRaiseBeforeWriting)
{
    QByteArray image = ImageWithLowerRegions();
    const QByteArray before = image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    try {
        // The header keeps the count in one byte, which 300 exceeds; the check must come before
        // any write, as the unchanged image shows.
        SaveArrayToStream(TInfDataArray(300), buf, 9);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SaveArrayToStream: 300 records do not fit region 9");
    }
    EXPECT_EQ(image, before);
}

TEST(EthTableImage, RegionsReachingPastTheImageRaiseTheReadError)
{
    // Region 9 claims 200 records of 10 bytes from line 10 in a 300-byte image.
    QByteArray image(300, '\0');
    THeaderRec::WriteRegionHeader(image, 10, 9, 200, 10);
    TInfDataArray data{{1, 2, 3}};
    QBuffer buf(&image);
    buf.open(QIODevice::ReadOnly);
    EXPECT_THROW(LoadArrayFromStream(data, buf, 9), Exception);
    EXPECT_EQ(data.size(), 1u) << "the list is left as it was";
    TEthDataBytes bytes;
    EXPECT_THROW(LoadDataBits(image, bytes.GetDataPtr("DI"), 9, 0, 65535, 0), Exception);
    TParsedDataRec parsed(0, 65536);
    EXPECT_THROW(parsed.ParseData(image, 9), Exception);

    // An address past the image, and a record length below a line (one line per record).
    THeaderRec::WriteRegionHeader(image, 40, 9, 1, 10);
    EXPECT_THROW(LoadArrayFromStream(data, buf, 9), Exception);
    // At offset 200, eight records of one line each end at 280, inside the 300 bytes; the stated
    // length of 5 does not shorten them.
    THeaderRec::WriteRegionHeader(image, 20, 9, 8, 5);
    EXPECT_EQ(LoadArrayFromStream(data, buf, 9), 8);
}

TEST(EthTableImage, GroupBitsAndEntries)
{
    EXPECT_EQ(EthDataCodeInt("DQ"), 3);
    EXPECT_EQ(EthDataCodeInt("XX"), -1);
    TEthDataBytes bytes;
    EXPECT_TRUE(bytes.GetDataPtr("AV").empty());
    // A group has 5 bytes for 40 bits: DI at 0, KL at 5 and DQ, code 3, at 15, so bit 39 of DQ is
    // the top bit of byte 19.
    EXPECT_EQ(bytes.GetDataPtr("KL").data(), bytes.Bytes.data() + 5);

    bytes.Bytes[0] = 0x01;  // DI bit 0
    bytes.Bytes[19] = 0x80; // DQ bit 39
    QByteArray entries;
    QBuffer out(&entries);
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(bytes.SaveToStream(out), 2);
    // Bit 39 of DQ becomes number 339 (0153 hex) because DQ counts from 300, and DI bit 0 becomes
    // 160 (A0).
    EXPECT_EQ(entries, QByteArray::fromHex("0100A00000000000" "0600530100000000"));

    TEthGenRndBytes both;
    both.Rnd.Bytes[5] = 0x04; // KL bit 2 already set
    QBuffer in(&entries);
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(both.LoadFromStream(in, 8), 2);
    EXPECT_EQ(both.Rnd.Bytes[0], 0x01);
    EXPECT_EQ(both.Rnd.Bytes[19], 0x80);
    EXPECT_EQ(both.Rnd.Bytes[5], 0x04);
    EXPECT_EQ(both.LoadFromStream(in, 7), -1);
    both.Clear();
    EXPECT_EQ(both.Rnd.Bytes[0], 0);
}

TEST(EthTableImage, ParsedListsAndBitLoading)
{
    QByteArray image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    SaveArrayToStream({{1, 160, 0}, {1, 205, 0}, {1, 85, 0}, {1, 999, 0}}, buf, 9);

    // Each pair is a first number and a count, giving DI 160-199, KL 200-239 and VI 80-119; 999
    // belongs to none, so three are parsed.
    TEthParsedData parsed(160, 40, 200, 40, 80, 40);
    EXPECT_EQ(parsed.ParseData(image, 9), 3);
    EXPECT_EQ(parsed.DI_Data.fData, std::vector<std::uint16_t>{160});
    EXPECT_EQ(parsed.GetParsedDataRecPtr("KL")->fData, std::vector<std::uint16_t>{205});
    EXPECT_EQ(parsed.VI_Data.fData, std::vector<std::uint16_t>{85});
    EXPECT_EQ(parsed.GetParsedDataRecPtr("DQ"), nullptr);

    // A shift that would place bits past the group's 40 sets nothing there.
    TEthDataBytes bytes;
    // 160 moves to bit 38, which is 40 hex in byte 4; 205 would land on bit 83 and must not spill
    // into KL's bytes.
    EXPECT_EQ(LoadDataBits(image, bytes.GetDataPtr("DI"), 9, 160, 999, 38), 1);
    EXPECT_EQ(bytes.Bytes[4], 0x40);
    EXPECT_EQ(bytes.Bytes[5], 0x00);
}

TEST(EthTableImage, CheckListLoadsItsGroupFromTheImage)
{
    QByteArray image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    SaveArrayToStream({{1, 160, 0}, {1, 161, 0}, {1, 205, 0}}, buf, 9);

    TSimpleCheckList list;
    list.SetName("lstDI");
    list.SetItemCount(40);
    list.SetUseMemTable(true);
    list.SetRegionID(9);
    list.SetCodeStr("DI");
    list.SetInfoStart(160);
    TEthGenRndBytes bytes;
    EXPECT_EQ(list.LoadEthBinData(image, bytes), 0);
    EXPECT_EQ(bytes.Gen.Bytes[0], 0x03);
    EXPECT_EQ(bytes.Gen.Bytes[5], 0x00) << "205 lies outside the list's 40 rows";

    list.SetRegionID(7);
    bytes.Clear();
    try {
        // Region 7 has no byte set to fill, so loading and saving raise, and the bytes stay clear.
        list.LoadEthBinData(image, bytes);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error in LoadEthBinData: Invalid Dst Value. Component Name: lstDI");
    }
    EXPECT_THROW(list.SaveEthBinData(image, bytes), Exception);
    EXPECT_EQ(TEthGenRndBytes{}.Gen.Bytes, bytes.Gen.Bytes);
}
