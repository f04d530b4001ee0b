// The display character coding of text registers: plain Windows-1251 text and the relays' display set.
#include "KV61/KV61Forms/Units/uKV61_Lib.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

TEST(KV61DisplayCoding, EncodesAndDecodesEachCoding)
{
    TBytes bytes = "old";
    // The previous contents, "old", are replaced, not appended to. In coding 2 Р, В, Е and Т take
    // the codes of the Latin letters P, B, E and T (50, 42, 45, 54), while П and И have display
    // codes of their own, A8 and A5.
    KV61::EncodeString(bytes, QString::fromUtf8("ПРИВЕТ"), 2);
    EXPECT_EQ(bytes, Hex("A850A5424554"));
    KV61::EncodeString(bytes, QString::fromUtf8("Ток"), 0);
    EXPECT_EQ(bytes, Hex("D2EEEA"));
    KV61::EncodeString(bytes, QString::fromUtf8("Ток"), 1);
    EXPECT_EQ(bytes, Hex("D2EEEA"));
    KV61::EncodeString(bytes, "", 2);
    EXPECT_TRUE(bytes.isEmpty());

    struct Case
    {
        const char* bytes;
        int encoding;
        const char* text;
    };
    // Decoding is not a strict inverse of encoding: one display byte may give several characters,
    // as F2 gives the three of "1/2".
    const Case cases[] = {
        {"A850A5424554", 2, "ПPИBET"}, // P, B, E and T of the display are Latin letters
        {"F2", 2, "1/2"},
        {"D3", 2, "!!"},
        {"D2EEEA", 0, "Ток"},
        {"D2EEEA", 1, "Ток"},
        {"", 0, ""},
        {"", 1, ""},
        {"", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KV61::DecodeString(Hex(c.bytes), c.encoding), QString::fromUtf8(c.text))
            << c.bytes << " " << c.encoding;

    // Two of the three bytes are decoded; F2 would have added "1/2".
    EXPECT_EQ(KV61::DecodeArray(Hex("A850F2"), 2, 2), QString::fromUtf8("ПP"));
    TBytes partly = Hex("CFCF");
    // The buffer is recoded in place and just for the given count: the first CF becomes A8, the
    // second stays.
    KV61::EncodeSymbols(partly, 1, 2);
    EXPECT_EQ(partly, Hex("A8CF"));
    KV61::EncodeSymbols(partly, 9, 0);
    EXPECT_EQ(partly, Hex("A8CF"));
}
