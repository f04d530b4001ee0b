#include "Exception.h"
#include "SysUtils.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SysUtils, IntegerTexts)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    for (const Case& c : {Case{"9600", 9600}, Case{"-12", -12}, Case{"  7", 7}, Case{"$1F", 31},
                          Case{"$FFFFFFFF", -1}, Case{"$000000001", 1}, Case{"0x10", 16},
                          Case{"-2147483648", std::numeric_limits<int>::min()}})
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), 99), c.expected) << c.text;
    for (const char* bad : {"", "$100000000", "1.5", "7 ", "2147483648", "$", "abc"})
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(bad), 99), 99) << bad;
    EXPECT_THROW(StrToInt(QStringLiteral("x1y")), Exception);
}

TEST(SysUtils, FloatTextsFollowTheSettingsSeparator)
{
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    TFormatSettings dot;
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("2,5"), v, comma));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("2.5"), v, comma));
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(" -1.5E3 "), v, dot));
    EXPECT_DOUBLE_EQ(v, -1500);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("2,5"), v, dot));

    struct Case
    {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{2.5, "2.5"}, Case{-100, "-100"}, Case{0.1 + 0.2, "0.3"},
                          Case{1e15, "1E15"}, Case{123456789012345.0, "123456789012345"},
                          Case{0.00001, "0.00001"}, Case{1.5e-6, "1.5E-6"}, Case{1.0 / 3, "0.333333333333333"}})
        EXPECT_EQ(FloatToStr(c.value, dot), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(FloatToStr(2.5, comma), QStringLiteral("2,5"));
}

TEST(SysUtils, TrimAndPositions)
{
    EXPECT_EQ(Trim(QStringLiteral("\t a b \x01")), QStringLiteral("a b"));
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abcb")), 2);
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abcb"), 3), 4);
    EXPECT_EQ(Pos(QStringLiteral("z"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Copy(QStringLiteral("abc"), 5, 1), QString());
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(IntToHex(-1, 8), QStringLiteral("FFFFFFFF"));
}

TEST(SysUtils, RoundGoesToEvenOnHalves)
{
    const struct { double value; qint64 expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {97.5, 98}, {2.4, 2}, {2.6, 3}, {-0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

// Texts compare by code unit with only the ASCII letters folded: other letters keep their case, a
// character between 'Z' and 'a' sorts after the letters, a prefix sorts first.
TEST(SysUtils, CompareTextFoldsOnlyAsciiLetters)
{
    const struct
    {
        const char16_t* a;
        const char16_t* b;
        int order;
    } cases[] = {
        {u"", u"", 0},        {u"Grp1", u"gRP1", 0}, {u"grp1", u"grp2", -1}, {u"grp", u"GRP1", -1},
        {u"GRP1", u"grp", 1}, {u"_", u"a", 1},       {u"[", u"z", 1},        {u"Группа", u"группа", -1},
        {u"ÄB", u"äb", -1},   {u"", u"a", -1},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(CompareText(a, b), c.order) << a.toStdString() << " " << b.toStdString();
        EXPECT_EQ(CompareText(b, a), -c.order) << a.toStdString() << " " << b.toStdString();
        EXPECT_EQ(SameText(a, b), c.order == 0) << a.toStdString() << " " << b.toStdString();
    }
}
