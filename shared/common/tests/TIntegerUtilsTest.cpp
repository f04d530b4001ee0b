#include "TIntegerUtils.h"
#include "Exception.h"

#include <array>
#include <gtest/gtest.h>

TEST(TIntegerUtils, SearchesInBlocks)
{
    const std::array<std::uint16_t, 3> words{7, 7, 9};
    EXPECT_EQ(TIntegerUtils::IndexOfWordNotEqual(7, words, 3), 2);
    EXPECT_EQ(TIntegerUtils::IndexOfWordValue(9, words, 3), 2);
    EXPECT_EQ(TIntegerUtils::IndexOfWordValue(9, words, 2), -1);
    const std::array<std::int32_t, 3> same{4, 4, 4};
    EXPECT_EQ(TIntegerUtils::IndexOfLongNotEqual(4, same, 3), -1);
    EXPECT_EQ(TIntegerUtils::IndexOfIntValue(4, {}, 3), -1);
    EXPECT_THROW(TIntegerUtils::IndexOfIntValue(4, same, 4), Exception);

    const QList<int> sorted{1, 3, 5, 7, 9};
    EXPECT_EQ(TIntegerUtils::BinarySearchInt(sorted, 0, 4, 7), 3);
    EXPECT_EQ(TIntegerUtils::BinarySearchInt(sorted, 0, 4, 4), -1);
    EXPECT_THROW(TIntegerUtils::BinarySearchInt(sorted, 0, 5, 4), Exception);

    int value = 0;
    EXPECT_EQ(TIntegerUtils::IndexOfMaxInt(std::array<std::int32_t, 4>{3, 8, 8, 1}, 4, &value), 1);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(TIntegerUtils::IndexOfMinInt(same, 0, &value), -1);
    EXPECT_EQ(TIntegerUtils::MultiplyInts(std::array<std::int32_t, 2>{100000, 100000}, 2), 10000000000LL);
    EXPECT_EQ(TIntegerUtils::SumOfBytes(std::array<std::uint8_t, 2>{200, 100}, 2), 300u);
}

TEST(TIntegerUtils, SizesAndDivision)
{
    EXPECT_EQ(TIntegerUtils::CorrectItemSize(90, 16, 100), 10);
    EXPECT_EQ(TIntegerUtils::CorrectItemSize(0, 16, 100), 16);
    EXPECT_EQ(TIntegerUtils::CorrectItemSize(100, 16, 100), 0);
    EXPECT_EQ(TIntegerUtils::CorrectItemSize(101, 16, 100), -1);
    int q = 0, r = 0;
    TIntegerUtils::DivModLong(17, 5, q, r);
    EXPECT_EQ(q, 3);
    EXPECT_EQ(r, 2);
    TIntegerUtils::DivModLong(-1, 16, q, r); // the dividend counts as unsigned
    EXPECT_EQ(q, 0x0FFFFFFF);
    EXPECT_EQ(r, 15);
    try {
        TIntegerUtils::DivModLong(1, 0, q, r);
        ADD_FAILURE() << "a zero divisor must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Range);
    }
}

TEST(TIntegerUtils, PackedIndexCombinations)
{
    const QList<int> counts{3, 2};
    EXPECT_EQ(TIntegerUtils::GetMaxCount(counts), 8);
    EXPECT_EQ(TIntegerUtils::GetMaxCount({}), 0);
    QList<int> packed;
    EXPECT_EQ(
        TIntegerUtils::EnumIndexesWithCounts(counts, 8, [&](int v, std::span<const int>) { packed << v; }),
        6);
    EXPECT_EQ(packed, QList<int>({0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(TIntegerUtils::EnumIndexesWithCounts(counts, 8, {}), -1);

    // Packing uses the enumeration's field widths, so the highest index of a count that is not a power
    // of two fits: (2, 1) with counts (3, 2) is the value 2 + (1 << 2).
    EXPECT_EQ(TIntegerUtils::GetIndexByCounts(QList<int>{2, 1}, counts), 6);
    EXPECT_EQ(TIntegerUtils::GetIndexByCounts(QList<int>{2}, counts), -1);
    EXPECT_EQ(TIntegerUtils::GetIndexByCounts({}, {}), -1);
    try {
        TIntegerUtils::GetIndexByCounts(QList<int>{-1, 0}, counts);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TIntegerUtils.GetIndexByCounts: Bad CurIndex Value");
    }
    try {
        TIntegerUtils::GetIndexByCounts(QList<int>{0, 0}, QList<int>{3, 1});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TIntegerUtils.GetIndexByCounts: Bad MaxBit Value");
    }

    QList<int> sizes(2), seen;
    EXPECT_EQ(TIntegerUtils::EnumIndexes(sizes, counts, 8,
                                         [&](std::span<const int>, std::span<const int> idx, int n) {
                                             EXPECT_EQ(n, 2);
                                             seen << idx[0] * 10 + idx[1];
                                         }),
              6);
    EXPECT_EQ(sizes, QList<int>({2, 1}));
    EXPECT_EQ(seen, QList<int>({0, 10, 20, 1, 11, 21}));

    // 16 counts of 5 need 48 bits: more than a packed value holds.
    EXPECT_THROW(TIntegerUtils::GetMaxCount(QList<int>(16, 5)), Exception);
}

TEST(TIntegerUtils, GroupedIntegerTexts)
{
    struct Case
    {
        QList<int> values;
        QChar delim;
        int base;
        const char* text;
    };
    for (const Case& c : {Case{{0, 1, 2, 5, 6, 9}, u',', 0, "0-2,5-6,9"}, Case{{1, 2, 3}, u',', 1, "3"},
                          Case{{0, 2, 3}, u';', 0, "0;2-3"}, Case{{3, 4, 8}, u',', 0, "3-4,8"},
                          Case{{7}, u',', 0, "7"}, Case{{}, u',', 0, ""}})
        EXPECT_EQ(TIntegerUtils::GroupIntegers(c.values, c.delim, c.base), c.text) << c.text;

    struct Back
    {
        const char* text;
        QList<int> values;
    };
    for (const Back& c : {Back{"1-5,7", {1, 2, 3, 4, 5, 7}}, Back{"3", {3}}, Back{"5,2,6", {5, 6}},
                          Back{"", {}}, Back{"2-4", {2, 3, 4}}})
        EXPECT_EQ(TIntegerUtils::UnGroupIntegers(c.text), c.values) << c.text;

    EXPECT_TRUE(TIntegerUtils::CheckForTwoValues(QList<int>{1, 3}));
    EXPECT_FALSE(TIntegerUtils::CheckForTwoValues(QList<int>{1, 2}));
    QList<int> rest;
    TIntegerUtils::ExcludeIntArray({2, 4}, 1, 5, rest);
    EXPECT_EQ(rest, QList<int>({1, 3, 5}));
}

TEST(TIntegerUtils, IntegerTexts)
{
    QList<int> eleven;
    for (int i = 0; i < 11; ++i)
        eleven << i * 3;
    const QString text = TIntegerUtils::IntsToStringEx(eleven, 11, ",");
    EXPECT_EQ(text.split(u',').size(), 11);
    EXPECT_FALSE(text.endsWith(u','));
    EXPECT_EQ(TIntegerUtils::IntsToStringEx(eleven, 2, "-", 9), "27-30");
    EXPECT_THROW(TIntegerUtils::IntsToStringEx(eleven, 3, "-", 9), Exception);
    EXPECT_EQ(TIntegerUtils::ConvertToStr({1, 2}, ";"), "1;2");
    EXPECT_EQ(TIntegerUtils::StringToIntArray("10,-2,$1F", u','), QList<int>({10, -2, 31}));
    EXPECT_THROW(TIntegerUtils::AnsiStringToIntegers("1,,2", ','), Exception);
    EXPECT_EQ(TIntegerUtils::BytesToHex(QByteArray::fromHex("0AFF10"), 2, ":", 1), "FF:10");
    EXPECT_EQ(TIntegerUtils::ByteArrayToString(QByteArray::fromHex("0AFF"), ","), "10,255");
}
