/*
 * Checks bit arithmetic on single values and on byte blocks, where bit 0 is the lowest bit of the
 * first byte and bit 8 the lowest of the second. The first test covers widths and sizes, the
 * second reading, writing, copying and combining fields. The last one asks for bits past the
 * block's end and checks that the call raises a range error and leaves the block alone.
 */
#include "TBitUtils.h"
#include "Exception.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Failures here are non-fatal, so the remaining calls of a test still run, and the text tells
// which call failed. Another kind of Exception is reported as a mismatch.
void ExpectRangeError(const std::function<void()>& call, const char* what)
{
    try {
        call();
        ADD_FAILURE() << what << ": no range error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Range) << what;
    }
}

} // namespace

TEST(TBitUtils, WidthsOfValues)
{
    struct Case
    {
        std::uint32_t value;
        int maxBit, maxBitSafe, maxByteSize;
    };
    // MaxBit is the index of the highest set bit. MaxBitSafe is the number of bits that can tell
    // that many values apart, at least 1: 8 values need 3 bits, 9 need 4. MaxByteSize counts the
    // bytes up to the highest set bit, so 255 fits in 1 and 256 takes 2. Zero gives -1 in all
    // three.
    for (const Case& c :
         {Case{0, -1, -1, -1}, Case{1, 0, 1, 1}, Case{2, 1, 1, 1}, Case{5, 2, 3, 1}, Case{8, 3, 3, 1},
          Case{9, 3, 4, 1}, Case{255, 7, 8, 1}, Case{256, 8, 8, 2}, Case{0x80000000u, 31, 31, 4},
          Case{0x80000001u, 31, 32, 4}, Case{0xFFFFFFFFu, 31, 32, 4}}) {
        EXPECT_EQ(TBitUtils::MaxBit(c.value), c.maxBit) << c.value;
        EXPECT_EQ(TBitUtils::MaxBitSafe(c.value), c.maxBitSafe) << c.value;
        EXPECT_EQ(TBitUtils::MaxByteSize(c.value), c.maxByteSize) << c.value;
    }
    // 17 in steps of 8 takes 3 steps, the last of size 1. An exact multiple such as 16 has a full
    // last step of 8, not 0.
    EXPECT_EQ(TBitUtils::GetMaxSize(17, 8), 3);
    EXPECT_EQ(TBitUtils::GetLastStep(17, 8), 1);
    EXPECT_EQ(TBitUtils::GetLastStep(16, 8), 8);
    EXPECT_EQ(TBitUtils::MaxSizeByItemBits(0, 8), -1);
    EXPECT_EQ(TBitUtils::MaxSizeByItemBits(0x1FF, 4), 3);
    ExpectRangeError([] { TBitUtils::GetMaxSize(8, 0); }, "GetMaxSize");
    ExpectRangeError([] { TBitUtils::GetLastStep(8, -1); }, "GetLastStep");
    ExpectRangeError([] { TBitUtils::MaxSizeByItemBits(5, 0); }, "MaxSizeByItemBits");
}

TEST(TBitUtils, FieldsInABlock)
{
    std::array<std::uint8_t, 4> block{};
    TBitUtils::SetBits(block, 3, 5, 0); // three bits 1, 0, 1
    EXPECT_EQ(block[0], 0b0010'1000);
    block.fill(0xFF);
    // With the values 1 and 0 the size of 4 is not used: bits 1 to 3 and 9 to 11 keep their ones.
    TBitUtils::SetBits(block, 0, 1, 4); // one bit only
    TBitUtils::SetBits(block, 8, 0, 4);
    EXPECT_EQ(block[0], 0xFF);
    EXPECT_EQ(block[1], 0xFE);
    block.fill(0);
    // The field covers bits 6 to 17 and so touches three bytes. Block bit 8 is bit 2 of 0xABC,
    // which is set.
    TBitUtils::SetBits(block, 6, 0xABC, 12); // across a byte border
    EXPECT_EQ(TBitUtils::SelectBits(block, 6, 12), 0xABC);
    EXPECT_TRUE(TBitUtils::GetBit(block, 8));

    std::array<std::uint8_t, 2> bits{0b0010'0100, 0};
    // Bits 2 and 5 are set and the lower index comes back. A count of 2 looks at bits 0 and 1
    // alone, hence -1.
    EXPECT_EQ(TBitUtils::MaxActiveBit(bits, 16), 2);
    EXPECT_EQ(TBitUtils::MaxActiveBit(bits, 2), -1);

    std::array<std::uint8_t, 1> src{0b0000'0001};
    std::array<std::uint8_t, 2> dst{};
    TBitUtils::CopyBits(src, dst, 0, 6, 4, false); // the first source bit into all four
    EXPECT_EQ(dst[0], 0b1100'0000);
    EXPECT_EQ(dst[1], 0b0000'0011);
    dst.fill(0);
    // With true the source advances as well: bits 1, 0, 0 land on positions 1 to 3.
    TBitUtils::CopyBits(src, dst, 0, 1, 3, true);
    EXPECT_EQ(dst[0], 0b0000'0010);

    std::array<std::uint8_t, 1> a{0b1100}, b{0b1010}, res{};
    TBitUtils::ProcessBits(a, b, res, 8, bpXor);
    EXPECT_EQ(res[0], 0b0110);
    // bpNone leaves the destination as it was, so the XOR result is still there.
    TBitUtils::ProcessBits(a, b, res, 8, bpNone);
    EXPECT_EQ(res[0], 0b0110);
    int differing = 0;
    TBitUtils::CompareBits(a, b, 4, [&](int, bool x, bool y) { differing += x != y; });
    EXPECT_EQ(differing, 2);
}

// Bit indexes and counts come from register buffers: one past the block raises instead of touching it.
TEST(TBitUtils, BitsOutsideTheBlockRaise)
{
    std::array<std::uint8_t, 2> block{};
    ExpectRangeError([&] { TBitUtils::GetBit(block, 16); }, "GetBit");
    ExpectRangeError([&] { TBitUtils::SetBit(block, -1, true); }, "SetBit");
    ExpectRangeError([&] { TBitUtils::SetBits(block, 10, 0xFF, 8); }, "SetBits");
    ExpectRangeError([&] { TBitUtils::SetBits(block, 0, 1, 33); }, "SetBits size");
    ExpectRangeError([&] { TBitUtils::SelectBits(block, 9, 8); }, "SelectBits");
    ExpectRangeError([&] { TBitUtils::CopyBits(block, block, 0, 12, 5); }, "CopyBits");
    ExpectRangeError([&] { TBitUtils::MaxActiveBit(block, 17); }, "MaxActiveBit");
    // The second operand has just 8 bits, so a count of 9 is refused although the other blocks
    // could hold it.
    ExpectRangeError([&] { TBitUtils::ProcessBits(block, std::array<std::uint8_t, 1>{}, block, 9, bpOr); },
                     "ProcessBits");
    // SetBits at 10 had room for six of its eight bits, so a block still all zero shows that
    // nothing is written before the range check.
    EXPECT_EQ(block, (std::array<std::uint8_t, 2>{}));
}
