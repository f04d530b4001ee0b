/*
 * Pins the byte-level coding of register values with literal bytes: numbers and bits, then fields
 * bound to a buffer through a TMemRec. The binding tests follow one path: SetPtrForMem ties a
 * field to the buffer, MemToDataVar or DataToMemVar converts it, and SaveToRoot writes it back.
 * Refusals are checked by exact message where the text matters, so rewording an exception breaks
 * these tests.
 */
#include "TestHelpers.h"
#include "uDataProcs.h"

#include <gtest/gtest.h>

#include <vector>

namespace ValueCodingTest_impl {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(double v, int intPart, int realPart, bool sign)
{
    // FloatToByteAr fills the front of a larger fixed array: integer bytes first, then fraction
    // bytes. Only that part is returned, so the vectors compare no unused tail.
    TMemBytes r{};
    FloatToByteAr(v, intPart, realPart, sign, r);
    return Bytes(r.begin(), r.begin() + intPart + realPart);
}

TInfoRec Field(int offset, int size, int type, int bit = -1, int frac = 0)
{
    // The default bit index of -1 marks a field that is not a bit, and the large maximum keeps the
    // limit out of the way of tests that do not set their own.
    TInfoRec info;
    info.Offset = offset;
    info.DataSize = std::uint8_t(size);
    info.DataType = std::uint8_t(type);
    info.BitIndex = std::int16_t(bit);
    info.fi.FracSize = std::uint8_t(frac);
    info.fi.MaxValue = 1e9;
    return info;
}

} // namespace ValueCodingTest_impl

using namespace ValueCodingTest_impl;

TEST(ValueCoding, FixedPointVectors)
{
    // The fraction is scaled by 256 and rounded up: 0.1 gives 25.6, stored as 0x1A (26), and
    // 3.0001 gives 0.0256, stored as 1. An excess as tiny as that of 3.000001 (0.000256) still
    // counts as zero.
    struct Case
    {
        double value;
        int intPart, realPart;
        bool sign;
        Bytes bytes;
    } cases[] = {
        {1.5, 1, 1, false, {0x01, 0x80}},
        {0.1, 1, 1, false, {0x00, 0x1A}},
        {3.0001, 1, 1, false, {0x03, 0x01}},
        {3.000001, 1, 1, false, {0x03, 0x00}},
        {-3.25, 2, 1, true, {0x80, 0x03, 0x40}},
        // The rounded-up fraction carries into the integer part instead of wrapping to 0.
        {2.999, 1, 1, false, {0x03, 0x00}},
        {3.9999, 1, 1, false, {0x04, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Encode(c.value, c.intPart, c.realPart, c.sign), c.bytes) << c.value;

    // The sign is the top bit of the first byte, not two's complement. Read without a sign, the
    // same bytes are 0x8003 + 0x40/256 = 32771 + 0.25.
    const Bytes neg{0x80, 0x03, 0x40};
    EXPECT_DOUBLE_EQ(ByteArToFloat(neg, 2, 1, true), -3.25);
    EXPECT_DOUBLE_EQ(ByteArToFloat(neg, 2, 1, false), 32771.25);
    EXPECT_DOUBLE_EQ(ByteArToFloat(Bytes{0x01, 0x80}, 1, 1, false), 1.5);
    EXPECT_DOUBLE_EQ(ByteArToFloat(Bytes{0x00, 0x1A}, 1, 1, false), 26.0 / 256);
}

TEST(ValueCoding, IntegerPartThatDoesNotFitIsRefused)
{
    EXPECT_EQ(ErrorText([] { Encode(300, 1, 0, false); }),
              "FloatToByteAr: 300 does not fit 1 integer byte(s)");
    // With a sign the top bit of the first byte is taken.
    EXPECT_EQ(ErrorText([] { Encode(-128, 1, 0, true); }),
              "FloatToByteAr: -128 does not fit 1 integer byte(s)");
    // Sign bit 0x80 plus magnitude 0x7F gives 0xFF, the lowest value one signed byte can hold.
    EXPECT_EQ(Encode(-127, 1, 0, true), (Bytes{0xFF}));
    // 255 itself fits, but the fraction 0.9999 rounds up to 256/256 and carries, which makes the
    // integer part 256.
    EXPECT_THROW(Encode(255.9999, 1, 1, false), TDataConvertException);
}

TEST(ValueCoding, DataToFloatSignByMaximum)
{
    // The field's maximum decides how the top bit is read. 0x8005 is 32773 unsigned: above a
    // maximum of 1000 it is taken as sign and magnitude, -5, while a maximum of 33000 leaves it
    // unsigned. 0xFFFF stays 65535 whatever the maximum.
    TInfoRec info = Field(0, 2, dtFloat);
    info.fi.MaxValue = 1000;
    EXPECT_DOUBLE_EQ(DataToFloat(Bytes{0x80, 0x05}, info), -5);
    info.fi.MaxValue = 33000;
    EXPECT_DOUBLE_EQ(DataToFloat(Bytes{0x80, 0x05}, info), 32773);
    for (double max : {0.0, 1000.0, 1e6}) {
        info.fi.MaxValue = max;
        EXPECT_DOUBLE_EQ(DataToFloat(Bytes{0xFF, 0xFF}, info), 65535);
    }
}

TEST(ValueCoding, CardinalBytesAndBits)
{
    // Bytes are stored high byte first, and a short destination keeps the low ones, so 0x12 is
    // lost here. Reading goes the other way: of six bytes only the first four are used, and a size
    // of 0 gives 0.
    Bytes dest(3);
    CardinalToByteAr(0x12345678, 3, dest);
    EXPECT_EQ(dest, (Bytes{0x34, 0x56, 0x78}));
    EXPECT_EQ(ByteArToCardinal(dest, 3), 0x00345678u);
    Bytes four{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    EXPECT_EQ(ByteArToCardinal(four, 6), 0x12345678u);
    EXPECT_EQ(ByteArToCardinal(four, 0), 0u);

    // A bit's position and value share one signed number: position plus one, negative for false.
    // The shift by one lets position 0 carry a sign too, which is why 0 itself is refused in
    // ErrorTexts.
    EXPECT_EQ(GetBitIndex(9, true), 10);
    EXPECT_EQ(GetBitIndex(9, false), -10);
    EXPECT_EQ(GetBoolRec(-10).Index, 9);
    EXPECT_FALSE(GetBoolRec(-10).Value);
    EXPECT_EQ(BitToByte(0, 3, true), 0x08);

    Bytes two{0x01, 0x80};
    EXPECT_TRUE(BitFromBits(two.data(), 2, 15, false));
    EXPECT_TRUE(BitFromBits(two.data(), 2, 7, true));
}

TEST(ValueCoding, ErrorTexts)
{
    TMemRec rec;
    const struct
    {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[] { GetBoolRec(0); }, "Failed to get data of Boolean type"},
        {[] { BitToByte(0, 8, true); }, "Data size is too large"},
        {[&rec] { rec.CalcBitParams(-1, false); }, "Error in TMemRec.CalcBitParams: BitIndex<0"},
        {[] {
             Bytes b(2);
             BitFromBits(b.data(), 2, 16, false);
         },
         "BitNum error"},
        {[] { BitFromBits(nullptr, 0, 0, false); }, "BitNum error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.call), c.text);
}

TEST(ValueCoding, BindingChecksOffsetAndSize)
{
    // The binding remembers the offset and size it was made for. Converting with a field
    // description that differs in either is refused rather than reading the wrong bytes.
    Bytes buf(8, 0);
    buf[2] = 0x12;
    buf[3] = 0x34;
    TMemRec mem;
    TInfoRec info = Field(2, 2, dtInteger);
    SetPtrForMem(buf, info, false, mem);
    TDataRec data;
    MemToDataVar(mem, info, data);
    EXPECT_EQ(data.VInt, 0x1234);

    TInfoRec moved = info;
    moved.Offset = 3;
    EXPECT_EQ(ErrorText([&] { MemToDataVar(mem, moved, data); }), "Data offset is wrong");
    TInfoRec wider = info;
    wider.DataSize = 3;
    EXPECT_EQ(ErrorText([&] { MemToDataVar(mem, wider, data); }), "Data size is wrong");
}

TEST(ValueCoding, BindingOutsideTheBufferIsRefused)
{
    Bytes buf(4, 0);
    const struct
    {
        // The buffer has four bytes, so bit 25 falls in byte 3 and is accepted while bit 32 would
        // need byte 4. A refused binding must also leave the TMemRec not ready.
        TInfoRec info;
        bool ok;
    } cases[] = {
        {Field(-1, 1, dtInteger), false},
        {Field(3, 2, dtInteger), false}, // reaches past the end
        {Field(2, 2, dtInteger), true},
        {Field(0, 9, dtText), false}, // text longer than the buffer
        {Field(0, 4, dtText), true},
        {Field(0, 1, dtBit, 32), false}, // the bit's byte lies past the buffer
        {Field(0, 1, dtBit, 25), true},  // past the declared size but inside the buffer
        {Field(0, 0, dtBit, 1), false},  // a one-bit field without size
    };
    for (const auto& c : cases) {
        TMemRec mem;
        if (c.ok) {
            EXPECT_NO_THROW(SetPtrForMem(buf, c.info, true, mem))
                << c.info.Offset << "/" << int(c.info.DataSize);
            EXPECT_TRUE(mem.Ready());
        } else {
            EXPECT_EQ(ErrorText([&] { SetPtrForMem(buf, c.info, true, mem); }),
                      "Data range is outside the buffer")
                << c.info.Offset << "/" << int(c.info.DataSize) << "/" << c.info.BitIndex;
            EXPECT_FALSE(mem.Ready());
        }
    }
    // Nine bytes would fit this buffer, yet an integer of that size is refused even without a
    // copy. Bit 70 lies in byte 8, inside the 20 bytes but past the copy's last byte, 7.
    Bytes big(20, 0);
    TMemRec mem;
    EXPECT_THROW(SetPtrForMem(big, Field(0, 9, dtInteger), false, mem), TDataConvertException);
    // In copy mode a bit's byte must also lie inside the 8-byte private copy.
    EXPECT_THROW(SetPtrForMem(big, Field(0, 1, dtBit, 70), true, mem), TDataConvertException);
    EXPECT_NO_THROW(SetPtrForMem(big, Field(0, 1, dtBit, 70), false, mem));
}

TEST(ValueCoding, OneBitFieldInCopyModeTouchesOnlyItsByte)
{
    Bytes buf{0xAA, 0x02, 0x55};
    // Bit 9 is bit 1 of byte 1. It is set in 0x02, so the binding starts with BitIdx at 9 + 1 =
    // 10.
    TInfoRec info = Field(0, 2, dtBit, 9);
    TMemRec mem;
    SetPtrForMem(buf, info, true, mem);
    EXPECT_EQ(mem.BitIdx, 10);
    EXPECT_EQ(mem.Mem[0], 0); // only the bit's byte was copied
    EXPECT_EQ(mem.Mem[1], 0x02);

    TDataRec data;
    data.VBool = false;
    DataToMemVar(data, info, mem);
    EXPECT_EQ(mem.BitIdx, -10);
    EXPECT_EQ(buf, (Bytes{0xAA, 0x02, 0x55})); // not yet written back
    buf[1] = 0xF2;                             // the device changed other bits meanwhile
    // The bit is merged into the byte as it is now, not as it was copied: 0xF2 with bit 1 cleared
    // is 0xF0. Writing back the old copy would lose the bits changed in between.
    SaveToRoot(mem);
    EXPECT_EQ(buf, (Bytes{0xAA, 0xF0, 0x55}));
}

TEST(ValueCoding, TextFieldIsPaddedWindows1251)
{
    // The 0xEE at both ends lies outside the four-byte field and shows any write beyond it.
    Bytes buf(6, 0xEE);
    QString text = QStringLiteral("AB");
    TInfoRec info = Field(1, 4, dtText);
    TMemRec mem;
    mem.Str = &text;
    SetPtrForMem(buf, info, false, mem);
    SaveToRoot(mem);
    EXPECT_EQ(buf, (Bytes{0xEE, 0x41, 0x42, 0x20, 0x20, 0xEE}));
    // Clearing the string first proves that the text comes back from the buffer, with the padding
    // blanks removed, into the same QString that mem.Str points to.
    text.clear();
    TDataRec data;
    MemToDataVar(mem, info, data);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(data.VStr, &text);

    text = QStringLiteral("Ток");
    SaveToRoot(mem);
    EXPECT_EQ(buf, (Bytes{0xEE, 0xD2, 0xEE, 0xEA, 0x20, 0xEE}));
}
