#include "Variants.h"
#include "Exception.h"

#include <gtest/gtest.h>

TEST(Variants, TypeCodesOfValues)
{
    struct Case
    {
        QVariant value;
        int type;
    };
    const Case cases[] = {
        {QVariant(), varEmpty},
        {VarNull(), varNull},
        {QVariant(7), varInteger},
        {QVariant::fromValue<qint8>(1), varShortInt},
        {QVariant(qlonglong(1) << 40), varInt64},
        {QVariant(1.5), varDouble},
        {QVariant(true), varBoolean},
        {QVariant(QStringLiteral("x")), varUString},
        {VarFromDateTime(45000), varDate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VarType(c.value), c.type) << c.type;
    EXPECT_TRUE(VarIsClear(QVariant()));
    EXPECT_TRUE(VarIsClear(VarNull()));
    EXPECT_FALSE(VarIsClear(QVariant(0)));
}

TEST(Variants, TextsAndConversions)
{
    EXPECT_EQ(VarToStr(VarNull()), QString());
    EXPECT_EQ(VarToStr(QVariant(true)), QStringLiteral("True"));
    EXPECT_EQ(VarToStr(VarFromDateTime(EncodeDate(2024, 5, 1))), QStringLiteral("01.05.2024"));
    EXPECT_EQ(VarToInt(QStringLiteral("$1F")), 31);
    EXPECT_EQ(VarToInt(QVariant(2.5)), 2); // banker's rounding
    EXPECT_DOUBLE_EQ(VarToDouble(QVariant(3)), 3.0);
    try {
        VarToInt(QStringLiteral("abc"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"));
    }
    EXPECT_THROW(VarToInt(QVariant(qlonglong(1) << 40)), Exception);
}
