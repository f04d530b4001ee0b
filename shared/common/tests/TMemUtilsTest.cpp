#include "TMemUtils.h"
#include "Exception.h"

#include <array>
#include <gtest/gtest.h>

TEST(TMemUtils, ByteArrays)
{
    TBytes res("xyz");
    TMemUtils::SwapBytes(QByteArray::fromHex("12345678"), res);
    EXPECT_EQ(res, QByteArray::fromHex("34127856"));
    TMemUtils::SwapBytes(QByteArray::fromHex("123456"), res);
    EXPECT_EQ(res.size(), 3);

    TBytes bytes = QByteArray::fromHex("010203");
    TMemUtils::InvertBytes(bytes);
    EXPECT_EQ(bytes, QByteArray::fromHex("030201"));
    TMemUtils::InvertBytes(MemBlock(bytes), 2);
    EXPECT_EQ(bytes, QByteArray::fromHex("020301"));
    EXPECT_EQ(TMemUtils::GetInvertBytes(ConstMemBlock(bytes), 3), QByteArray::fromHex("010302"));

    std::array<std::uint8_t, 4> block{};
    TMemUtils::CopyBytes(MemBlock(block), ConstMemBlock(bytes), -3); // reversed
    EXPECT_EQ(block, (std::array<std::uint8_t, 4>{1, 3, 2, 0}));
    TBytes zeros;
    TMemUtils::CopyBytes(TConstMemBlock(), 2, zeros);
    EXPECT_EQ(zeros, QByteArray(2, '\0'));
    EXPECT_EQ(TMemUtils::BytesToStr(block, 3, "[", ",", "]", false), "[1,3,2]");
    EXPECT_EQ(TMemUtils::BytesToStr(block, 0, "[", ",", "]", true), "[");
    EXPECT_TRUE(TMemUtils::CompareBytes({}, {}));

    PFrameData frame = TMemUtils::CreateFrameData(4);
    EXPECT_EQ(*frame, QByteArray(4, '\0'));
    TMemUtils::DestroyFrameData(frame);
    EXPECT_EQ(frame, nullptr);
    TMemUtils::DestroyFrameData(frame);
    EXPECT_EQ(frame, nullptr);
}

TEST(TMemUtils, Searches)
{
    const TBytes data = QByteArray::fromHex("0A0B0C0B0C");
    EXPECT_EQ(TMemUtils::FastLocateByte(ConstMemBlock(data), 2, 5, 0x0B), 3);
    EXPECT_EQ(TMemUtils::FastLocateByte(ConstMemBlock(data), 5, 5, 0x0B), -1);
    EXPECT_EQ(TMemUtils::FastLocateWord(ConstMemBlock(data), 2, 5, 0x0C0B), 3);
    EXPECT_EQ(TMemUtils::FastLocateWord(ConstMemBlock(data), 0, 4, 0x0C0B), 1);
    EXPECT_EQ(TMemUtils::FastLocateInt(std::array<std::int32_t, 3>{5, 6, 7}, 3, 7), 2);
    EXPECT_EQ(TMemUtils::IndexOfByteNotEqual(0x0A, ConstMemBlock(data), 5), 1);

    int keys[] = {3, 0, 1};
    void* items[] = {&keys[0], &keys[1], &keys[2]};
    const auto key = [](void* p) { return *static_cast<int*>(p); };
    EXPECT_EQ(TMemUtils::SortPtrList(items, 3, key), QList<void*>({&keys[2], &keys[0]}));
    EXPECT_EQ(TMemUtils::SortPtrList(items, 1, {}), QList<void*>());
    EXPECT_EQ(TMemUtils::SortPtrList(items, 1, key), QList<void*>({&keys[0]}));

    int sorted[] = {10, 20, 30};
    void* list[] = {&sorted[0], &sorted[1], &sorted[2]};
    const auto compare = [](const void* a, const void* b) {
        return *static_cast<const int*>(a) - *static_cast<const int*>(b);
    };
    int wanted = 25, index = -1;
    EXPECT_FALSE(TMemUtils::QuickFindItemIndex(list, 3, &wanted, compare, index));
    EXPECT_EQ(index, 2);
    wanted = 10;
    EXPECT_TRUE(TMemUtils::QuickFindItemIndex(list, 3, &wanted, compare, index));
    EXPECT_EQ(index, 0);
    try {
        TMemUtils::QuickFindItemIndex(list, 3, &wanted, {}, index);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "QuickFindItemIndex: SCompare func is not defined");
    }
}

TEST(TMemUtils, CountsBeyondTheBlockRaise)
{
    std::array<std::uint8_t, 3> block{1, 2, 3};
    const TBytes four(4, 'x');
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { TMemUtils::MoveMemory(block, ConstMemBlock(four), 4); },
             [&] { TMemUtils::FillMemory(block, 4, 0); }, [&] { TMemUtils::InvertBytes(block, 4); },
             [&] { TMemUtils::CopyBytes(four, TMemBlock(block), 4); }, [&] { TMemUtils::GetBytes(block, 4); },
             [&] { TMemUtils::FastLocateByte(block, 0, 4, 1); },
             [&] { TMemUtils::BytesToStr(block, 4, "", "", "", true); }}) {
        try {
            call();
            ADD_FAILURE() << "no range error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Range) << e.what();
        }
    }
    EXPECT_EQ(block, (std::array<std::uint8_t, 3>{1, 2, 3}));
}
