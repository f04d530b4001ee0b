// Words, bits, byte arrays, searching, comparers and angles of the family's utility module, with the
// results the device packages rely on.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "TestBytes.h"
#include "TestExceptions.h"
#include "Variants.h"
#include "uKVLibRoutines.h"

#include <QRandomGenerator>
#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace KV61;

namespace {

// Runs the helpers on short inputs written out by hand and compares the results with exact values,
// so byte order, bit order and index base are all pinned down here. Hex turns text into bytes,
// Block wraps them for the functions that take a memory block, and ExceptionText runs a call and
// returns its message, or "<no exception>" when nothing was raised. The tests share no state and
// can run in any order. Where a result comes back through a reference, the variable often starts
// at a value that cannot be a result, which proves the call wrote it.
constexpr double Pi = std::numbers::pi;

TConstMemBlock Block(const QByteArray& bytes)
{
    return ConstMemBlock(bytes);
}

} // namespace

TEST(KV61CtrlUtilsNum, WordsAndSwaps)
{
    // The low part comes first in both calls: 0x34 is the low byte and 0x12 the high one.
    EXPECT_EQ(MakeWord(0x34, 0x12), 0x1234);
    EXPECT_EQ(MakeLong(0x5678, 0x1234), 0x12345678u);
    EXPECT_EQ(HiWord(0x12345678), 0x1234);
    EXPECT_EQ(HiByte(0x1234), 0x12);
    EXPECT_EQ(WSwap(0x1234), 0x3412);
    std::int32_t a = 1, b = -2;
    SwapArgs(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1);
}

TEST(KV61CtrlUtilsNum, BitsAndBitTexts)
{
    // Bits count from the lowest bit of the first byte: 33 is byte 4 (33 / 8), bit 1 (33 % 8),
    // which is the 0x02 in the last byte.
    EXPECT_EQ(GetBit(Block(Hex("0000000002")), 33), 1);
    EXPECT_EQ(GetBit(Block(Hex("0000000002")), 32), 0);

    // Every bit of an 8-byte block set alone reads back alone.
    for (int n = 0; n < 64; ++n) {
        QByteArray block(8, '\0');
        SetBit(MemBlock(block), n, true);
        // Reading all 64 bits back catches a write that touches a neighbour and a shift that wraps
        // at 32 bits.
        for (int k = 0; k < 64; ++k)
            ASSERT_EQ(GetBit(Block(block), k), k == n ? 1 : 0) << n << " " << k;
        SetBit(MemBlock(block), n, false);
        ASSERT_EQ(block, QByteArray(8, '\0'));
    }

    // 0x05 is 101 in binary, and the texts run from the lowest bit upwards.
    EXPECT_EQ(GetBitStr(Block(Hex("05")), 3, true), "0:1,1:0,2:1");
    EXPECT_EQ(GetBitStr(Block(Hex("05")), 3, false), "101");
    // Three bits from bit 1 of 0x0A (1010) are 1, 0, 1, each returned as a byte of its own.
    EXPECT_EQ(Bit_Get(0x0A, 1, 3), Hex("010001"));
    EXPECT_EQ(DataToBinStr(Block(Hex("05")), 4), "1010");
    // One character per byte, not per bit: 0x80 gives "0" although it is not zero.
    EXPECT_EQ(BytesToBinStr(Hex("0580")), "10");
    EXPECT_EQ(BytesToBinStr({}), "");
}

TEST(KV61CtrlUtilsNum, ByteArrayValuesAndBinaryTexts)
{
    EXPECT_EQ(ArrayByte_To_UInt16(Block(Hex("1234")), 0), 0x1234);
    EXPECT_EQ(ArrayByte_To_Int16(Block(Hex("FFFE")), 0), -2);
    // The separator also follows the last bit.
    EXPECT_EQ(ArrayByte_To_String_Binary(Block(Hex("05")), 0, 0, 3, ";"), "1;0;1;");
    EXPECT_EQ(ArrayByte_To_String_Binary(Block(Hex("FF05")), 1, 0, 3, ";"), "1;0;1;");
    // The two bytes form a word with the high byte first, so bit 0 is the lowest bit of the second
    // byte.
    EXPECT_EQ(ArrayByte_To_String_Binary_Inverse(Block(Hex("0005")), 0, 0, 3, ","), "1,0,1,");
    // Six arguments: the last two of ByteCount bytes, one byte for a ByteCount of 1.
    EXPECT_EQ(ArrayByte_To_String_Binary_Inverse(Block(Hex("05")), 0, 1, 0, 3, ","), "1,0,1,");
    // The last two of three bytes make 0x8005. Bits 14 and 15 are 0 and 1, and bit 16 lies above
    // the word and reads as 0; the leading FF does not supply it.
    EXPECT_EQ(ArrayByte_To_String_Binary_Inverse(Block(Hex("FF8005")), 0, 3, 14, 3, ""), "010");
}

// Offsets and bit counts come from relay replies: past the block they raise, they never read beyond.
TEST(KV61CtrlUtilsNum, BlocksAreNeverReadPastTheirEnd)
{
    const QByteArray two = Hex("1234");
    EXPECT_EQ(ExceptionText([&] { ArrayByte_To_UInt16(Block(two), 1); }),
              "ArrayByte_To_UInt16: items 1 .. 2 lie outside a block of 2");
    EXPECT_EQ(ExceptionText([&] { ArrayByte_To_Int16(Block(two), -1); }),
              "ArrayByte_To_Int16: items -1 .. 0 lie outside a block of 2");
    // Two bytes hold bits 0 to 15, so 16 is the first one outside.
    EXPECT_NE(ExceptionText([&] { GetBit(Block(two), 16); }), "<no exception>");
    EXPECT_NE(ExceptionText([&] { GetBitStr(Block(two), 17, false); }), "<no exception>");
    EXPECT_NE(ExceptionText([&] { DataToBinStr(Block(two), 17); }), "<no exception>");
    // Five bits from bit 4 of the last byte would need bit 8, which is already in the next byte.
    EXPECT_NE(ExceptionText([&] { ArrayByte_To_String_Binary(Block(two), 1, 4, 5, ","); }), "<no exception>");
    EXPECT_NE(ExceptionText([&] { ArrayByte_To_String_Binary_Inverse(Block(two), 1, 2, 0, 1, ","); }),
              "<no exception>");
    int index = 0;
    // The length passed by the caller is checked against the block as well: 3 items are claimed, 2
    // exist.
    EXPECT_NE(ExceptionText([&] { BinSearchByte(Block(two), 3, 1, index); }), "<no exception>");
    EXPECT_NE(ExceptionText([&] { SearchByte(1, Block(two), 3); }), "<no exception>");
    QByteArray block(2, '\0');
    EXPECT_NE(ExceptionText([&] { SetBit(MemBlock(block), 16, true); }), "<no exception>");
    // A refused write leaves the block as it was.
    EXPECT_EQ(block, QByteArray(2, '\0'));
}

TEST(KV61CtrlUtilsNum, SerialNumberTexts)
{
    struct Case
    {
        const char* bytes;
        const char* serial;
        const char* fast;
        const char* reverse;
    };
    // The first text joins two decimal words: 0x000C is 12 and 0x3039 is 12345, giving 01212345;
    // 14640 and 3072 give 146403072, of which the last eight digits stay. The fast form reads the
    // bytes lowest first as a signed number, so 000000FF becomes -16777216. The reverse form reads
    // them highest first: 0x000C3039 is 798777, padded to eight digits. Fewer than four bytes give
    // eight zeros in all three.
    const Case cases[] = {
        {"000C3039", "01212345", "959450112", "00798777"}, {"39300C00", "46403072", "00798777", "959450112"},
        {"000000FF", "00000255", "-16777216", "00000255"}, {"000C30", "00000000", "00000000", "00000000"},
        {"", "00000000", "00000000", "00000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerialBytesToStr(Hex(c.bytes)), c.serial) << c.bytes;
        EXPECT_EQ(FastSerialBytesToStr(Hex(c.bytes)), c.fast) << c.bytes;
        EXPECT_EQ(ReverseSerialBytesToStr(Hex(c.bytes)), c.reverse) << c.bytes;
    }
}

TEST(KV61CtrlUtilsNum, ByteTextsAndNumbers)
{
    EXPECT_EQ(ByteArrayToString(Hex("000005"), "%.2x", true), "05");
    EXPECT_EQ(ByteArrayToString(Hex("000005"), "%.2x", false), "000005");
    // The digits come out in upper case although the format asks for %x.
    EXPECT_EQ(ByteArrayToString(Hex("0000AB"), "%.2x", true), "AB");
    // With an empty format the bytes are read as Windows-1251 text.
    EXPECT_EQ(ByteArrayToString(Hex("D2EEEA"), "", false), QString::fromUtf8("Ток"));
    EXPECT_EQ(ConvertBytesToStr(Hex("123456"), " ", u'$'), "$12 34 56");
    EXPECT_EQ(ConvertBytesToStr(Hex("0AFF"), ""), "0AFF");
    EXPECT_EQ(ReverseBytesArray(Hex("010203")), Hex("030201"));
    // One whole byte and one fraction byte: 1 + 0x80 / 256 = 1.5, times the factor 2.0. The last
    // argument is the offset, which skips the FF below.
    EXPECT_DOUBLE_EQ(ConvertArrayToFloat(Hex("0180"), 1, 1, 2.0, 0), 3.0);
    EXPECT_DOUBLE_EQ(ConvertArrayToFloat(Hex("FF0180"), 1, 1, 1.0, 1), 1.5);
    for (const char* stamp : {"180317100512", "18031710051209", "1803171005120123"})
        EXPECT_EQ(KV61_DateTimeToValue(Hex(stamp)), TKVLibRoutines::ByteArToDateTime(Hex(stamp))) << stamp;
    // Guards the comparison above, which would also hold if both functions returned the same zero.
    EXPECT_GT(KV61_DateTimeToValue(Hex("18031710051209")), 0.0);
}

TEST(KV61CtrlUtilsNum, ByteSearches)
{
    struct Case
    {
        const char* bytes;
        std::uint8_t value;
        bool found;
        int index;
    };
    // A missing value reports where it would be inserted: 4 belongs at 2 in 01 03 05, and 9 at the
    // end. Of equal bytes the first is reported. An empty array gives -1, not 0.
    const Case cases[] = {
        {"010305", 4, false, 2},   {"01030305", 3, true, 1}, {"01030305", 0, false, 0},
        {"01030305", 9, false, 4}, {"", 1, false, -1},
    };
    for (const Case& c : cases) {
        int index = 99;
        EXPECT_EQ(BinSearchByte(Block(Hex(c.bytes)), int(Hex(c.bytes).size()), c.value, index), c.found)
            << c.bytes;
        EXPECT_EQ(index, c.index) << c.bytes;
        index = 99;
        EXPECT_EQ(BinSearchByte(Hex(c.bytes), c.value, index), c.found) << c.bytes;
        EXPECT_EQ(index, c.index) << c.bytes;
    }
    EXPECT_EQ(SearchByte(7, Block(Hex("010707")), 3), 1);
    // The length limits the search: the 7 at index 1 is not reached.
    EXPECT_EQ(SearchByte(7, Block(Hex("010707")), 1), -1);
    EXPECT_EQ(SearchByte(7, Block(Hex("010707")), 0), -1);
    int index = 0;
    EXPECT_TRUE(SearchByte(Hex("010707"), 7, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(SearchByte(Hex("0101"), 7, index));
    EXPECT_EQ(index, -1);
}

TEST(KV61CtrlUtilsNum, QuickSortAndFindAgreeWithTheStandardLibrary)
{
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    QRandomGenerator random(83);
    TIntegerDynArray values;
    for (int i = 0; i < 200; ++i)
        values.append(random.bounded(-1000, 1000));
    TIntegerDynArray expected = values;
    std::sort(expected.begin(), expected.end());
    // The upper bound is the last index, not the count; passing the count raises, as the end of
    // this test checks.
    QuickSortIntArray(values, 0, int(values.size()) - 1);
    ASSERT_EQ(values, expected);

    // The probes start below the smallest possible value and end at 1001, above the largest, so
    // both ends of the list are covered.
    for (int probe = -1001; probe <= 1001; probe += 7) {
        int index = -5;
        // An empty comparer means ascending order here. The index must match lower_bound: the
        // first equal item, or the insertion place.
        const bool found = QuickFindItemPosition(values, int(values.size()), probe, {}, index);
        const auto it = std::lower_bound(expected.begin(), expected.end(), probe);
        EXPECT_EQ(index, int(it - expected.begin())) << probe;
        EXPECT_EQ(found, it != expected.end() && *it == probe) << probe;
    }

    // Descending through the caller's comparer.
    const TIntCompareFunc descending = [](int a, int b) { return b - a; };
    QuickSortIntArray(values, 0, int(values.size()) - 1, descending);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end(), std::greater<int>()));

    int ints[] = {5, 1, 4, 1};
    // The list holds pointers into ints, so sorting moves the pointers and leaves the array alone.
    QList<const void*> items{&ints[0], &ints[1], &ints[2], &ints[3]};
    const TItemCompareFunc byValue = [](const void* a, const void* b) {
        return *static_cast<const int*>(a) - *static_cast<const int*>(b);
    };
    QuickSortItemArray(items, 0, 3, byValue);
    EXPECT_EQ(*static_cast<const int*>(items[0]), 1);
    EXPECT_EQ(*static_cast<const int*>(items[3]), 5);
    const int four = 4;
    int index = 0;
    EXPECT_TRUE(QuickFindItemIndex(items, 4, &four, byValue, index));
    // The sorted values are 1, 1, 4, 5.
    EXPECT_EQ(index, 2);

    // Untyped items have no natural order, so unlike the integer versions these raise without a
    // comparer.
    EXPECT_EQ(ExceptionText([&] { QuickFindItemIndex(items, 4, &four, {}, index); }),
              "QuickFindItemIndex: SCompare func is not defined");
    EXPECT_EQ(ExceptionText([&] { QuickSortItemArray(items, 0, 3, {}); }),
              "QuickSortItemArray: SCompare func is not defined");
    EXPECT_NE(ExceptionText([&] { QuickSortIntArray(values, 0, int(values.size())); }), "<no exception>");
}

TEST(KV61CtrlUtilsNum, RecordComparers)
{
    // A width of 3 is not supported and yields an empty function, which must be tested before it
    // is called.
    EXPECT_FALSE(GetCustomRecordComparer(1, 3));
    const TRecordComparer byte = GetCustomRecordComparer(1, 1);
    // Offset 1 compares 05 with 02; the first bytes would give the opposite sign.
    EXPECT_EQ(byte(Block(Hex("0005")), Block(Hex("FF02"))), 3);
    const TRecordComparer word = GetCustomRecordComparer(0, 2);
    // Words are read high byte first: 0x0100 is greater than 0x00FF.
    EXPECT_GT(word(Block(Hex("0100")), Block(Hex("00FF"))), 0);
    const TRecordComparer dword = GetCustomRecordComparer(0, 4);
    // Four-byte values are signed and read low byte first, unlike words: -1 - 1 = -2.
    EXPECT_EQ(dword(Block(Hex("FFFFFFFF")), Block(Hex("01000000"))), -2);
    EXPECT_EQ(ExceptionText([&] { dword(Block(Hex("FFFFFF")), Block(Hex("01000000"))); }),
              "GetCustomRecordComparer: items 0 .. 3 lie outside a block of 3");
}

TEST(KV61CtrlUtilsNum, AnglesAndPolarCoordinates)
{
    EXPECT_EQ(VarToIntDef(VarNull(), 7), 7);
    EXPECT_EQ(VarToIntDef(QVariant(12), 7), 12);

    double angle = -1;
    // The hypotenuse comes first. A ratio of 3 / 2 has no arcsine, and a zero hypotenuse no ratio;
    // both give 0.
    CalcArcSin(2, 3, angle, false);
    EXPECT_EQ(angle, 0.0);
    CalcArcSin(2, 1, angle, true);
    EXPECT_NEAR(angle, 30.0, 1e-12);
    CalcArcSin(0, 0, angle, false);
    EXPECT_EQ(angle, 0.0);

    struct Case
    {
        double x, y;
        bool degrees;
        double magnitude, angle;
    };
    // Angles cover all four quadrants as atan2 does: (-1, -1) is -135 degrees, not 45. The origin
    // gets angle 0.
    const Case cases[] = {
        {0, 5, false, 5, Pi / 2},         {-1, 0, false, 1, Pi},      {0, 0, false, 0, 0},
        {1, 1, true, std::sqrt(2.0), 45}, {0, -5, false, 5, -Pi / 2}, {-1, -1, true, std::sqrt(2.0), -135},
    };
    for (const Case& c : cases) {
        double magnitude = -1;
        angle = -1;
        CalcPolarCoords(c.x, c.y, magnitude, angle, c.degrees);
        EXPECT_NEAR(magnitude, c.magnitude, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.x << "," << c.y;
    }
}

TEST(KV61CtrlUtilsNum, ComplexValuesRelativeToTheFirstValidPair)
{
    QList<double> re, im, magnitude, angle;
    // Real and imaginary parts alternate in the input. The first pair's angle is subtracted from
    // the others.
    CalculateComplexValues({100, 0, 0, 100}, re, im, magnitude, angle, 0.5);
    EXPECT_EQ(magnitude, (QList<double>{1, 1}));
    EXPECT_NEAR(angle[0], 0, 1e-12);
    EXPECT_NEAR(angle[1], Pi / 2, 1e-12);

    // The first pair is below the minimum: the single valid pair keeps its absolute angle.
    CalculateComplexValues({0, 0, 0, 100}, re, im, magnitude, angle, 0.5);
    EXPECT_EQ(magnitude, (QList<double>{0, 1}));
    EXPECT_EQ(angle[0], 0.0);
    EXPECT_NEAR(angle[1], Pi / 2, 1e-12);

    // Differences wrap into -pi .. pi.
    CalculateComplexValues({0, -100, -100, 1}, re, im, magnitude, angle, 0.5);
    // The angles are about 3.13 and -1.57; their difference 4.70 exceeds pi, so a full turn is
    // taken off, leaving about -1.58.
    EXPECT_NEAR(angle[1], std::atan2(1, -100) + Pi / 2 - 2 * Pi, 1e-12);

    // Only 32 pairs fit the set of valid pairs: the 33rd is all zero, whatever it holds.
    QList<std::int16_t> pairs;
    for (int j = 0; j < 33; ++j)
        pairs << 100 << 100;
    CalculateComplexValues(pairs, re, im, magnitude, angle, 0.5);
    ASSERT_EQ(magnitude.size(), 33);
    // The pair's length 141.42 is scaled by 100. Dividing by the first pair's length would give 1,
    // so only the angles are relative.
    EXPECT_NEAR(magnitude[31], std::sqrt(2.0), 1e-12);
    EXPECT_EQ(re[32], 0.0);
    EXPECT_EQ(im[32], 0.0);
    EXPECT_EQ(magnitude[32], 0.0);
    EXPECT_EQ(angle[32], 0.0);
}
