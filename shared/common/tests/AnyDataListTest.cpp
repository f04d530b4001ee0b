#include "Exception.h"
#include "TStrings.h"
#include "uAnyDataList.h"
#include "uBitMatrix.h"

#include <climits>
#include <gtest/gtest.h>

TEST(TAny32DataList, KeyOrderOwnershipAndSearch)
{
    TAny32DataList list;
    int a = 1, b = 2, c = 3, d = 4;
    list.Add(5, &a);
    list.Add(1, &b);
    list.Add(3, &c);
    list.Add(3, &d); // a present key keeps its record
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0).Key, 1);
    EXPECT_EQ(list.Items(1).Key, 3);
    EXPECT_EQ(list.Items(2).Key, 5);
    EXPECT_EQ(list.LookFor(3)->Data, &c);

    list.Add(INT_MAX, nullptr);
    list.Add(INT_MIN, nullptr);
    EXPECT_EQ(list.Items(0).Key, INT_MIN);
    EXPECT_EQ(list.Items(list.Count() - 1).Key, INT_MAX);
    TAny32IntRec* p = nullptr;
    EXPECT_TRUE(list.Find(INT_MIN, p));
    EXPECT_TRUE(list.Exists(INT_MAX));
    EXPECT_FALSE(list.Find(2, p));
    EXPECT_EQ(p, nullptr);

    TAny32DataList owned;
    TAny32IntRec* rec = owned.GetIntRec(7, 16);
    ASSERT_EQ(rec->Size, 16);
    const auto* bytes = static_cast<const std::uint8_t*>(rec->Data);
    EXPECT_EQ(std::count(bytes, bytes + 16, 0), 16);
    EXPECT_EQ(owned.GetIntRec(7, 32), rec);
    const std::uint8_t src[] = {9, 8, 7};
    owned.AddMemData(2, 3, src);
    EXPECT_EQ(static_cast<const std::uint8_t*>(owned.LookFor(2)->Data)[2], 7);
    EXPECT_THROW(owned.AddMemData(4, 8, src), Exception); // the source is shorter than asked
    int calls = 0, ownsMem = 0;
    owned.ForEach([&](int, bool owns, TAny32IntRec*) { ++calls, ownsMem += owns; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ownsMem, 2);

    TIntegerDynArray values{1, 3, 5};
    EXPECT_EQ(TAny32DataList::InsertIntValue(4, values), 2);
    EXPECT_EQ(TAny32DataList::InsertIntValue(3, values), 1);
    EXPECT_EQ(values, TIntegerDynArray({1, 3, 4, 5}));

    struct Item
    {
        std::int32_t key;
        std::int32_t payload;
    };
    const Item items[] = {{1, 0}, {4, 0}, {4, 1}, {9, 0}};
    const TConstMemBlock block(reinterpret_cast<const std::uint8_t*>(items), sizeof items);
    int index = -1;
    EXPECT_TRUE(TAny32DataList::FindIntValue(block, 4, sizeof(Item), 4, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(TAny32DataList::FindIntValue(block, 4, sizeof(Item), 5, index));
    EXPECT_EQ(index, 3);
    EXPECT_THROW(TAny32DataList::FindIntValue(block, 5, sizeof(Item), 4, index), Exception); // past the block
    const std::int32_t keys[] = {2, 6};
    const std::int32_t* ptrs[] = {&keys[0], &keys[1]};
    EXPECT_TRUE(
        TAny32DataList::FindIntValue(TConstMemBlock(reinterpret_cast<const std::uint8_t*>(ptrs), sizeof ptrs),
                                     2, sizeof(void*), 6, index, true));
    EXPECT_EQ(index, 1);
}

TEST(TBitMatrix, LoadsNamedBitLines)
{
    const auto text = [](const QString& chars, const QString& line1, const QString& line2) {
        return QStringLiteral(
                   "Options\n\tHeaders=Cols\n\tTitles=Rows\n\tChars=%1\nCols\n\tA\n\tB\nRows\n\tX\n\tY\n"
                   "BitLines\n\t%2\n\t%3\n")
            .arg(chars, line1, line2);
    };
    TBitMatrix m;
    ASSERT_EQ(m.LoadFromStr(text("01", "10", "01")), 1);
    EXPECT_TRUE(m.BitValue("X", "A"));
    EXPECT_FALSE(m.BitValue("X", "B"));
    EXPECT_TRUE(m.BitValue("Y", "B"));
    EXPECT_FALSE(m.BitValue("Z", "A"));
    m.SetDefValue(true);
    EXPECT_TRUE(m.BitValue("Z", "A"));
    EXPECT_TRUE(m.BitValue(0, 5));
    ASSERT_NE(m.GetListItems("Cols"), nullptr);
    EXPECT_EQ(m.GetListItems("Cols")->Count(), 2);
    EXPECT_EQ(m.GetListItems("None"), nullptr);

    EXPECT_EQ(m.LoadFromStr(text("01", "1", "01")), 0);
    EXPECT_EQ(m.LoadFromStr(text("00", "10", "01")), 0);
    EXPECT_EQ(m.LoadFromStr(text("01", "1x", "01")), 0);
    EXPECT_EQ(m.LoadFromStr(QStringLiteral("Rows\n\tX\n")), 0);

    QString wide = QStringLiteral("Options\n\tHeaders=Cols\n\tTitles=Rows\n\tChars=01\nCols\n");
    for (int c = 0; c < 33; ++c)
        wide += QStringLiteral("\tC%1\n").arg(c);
    wide += QStringLiteral("Rows\n\tX\nBitLines\n\t") + QString(33, u'1') + u'\n';
    EXPECT_EQ(m.LoadFromStr(wide), 0); // a row is one 32-bit word
}
