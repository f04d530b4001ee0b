#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/Str.h"
#include "KV61RTTestSupport.h"
#include "uBaseTypes.h"

#include <gtest/gtest.h>

namespace {

using KV61RT::TKV61RT_Lib_Str;
using KV61RT::TLib_Num;

QByteArray Ascii(const char* s)
{
    return QByteArray(s);
}

TEST(KV61RTLibNum, ChecksumsOfTheCatalogueInput)
{
    const QByteArray check = Ascii("123456789");
    EXPECT_EQ(TLib_Num::CRC16_Of_Data(ConstMemBlock(check), 9), 0x4B37);
    EXPECT_EQ(TLib_Num::CRC16(QByteArray()), 0xFFFF);
    EXPECT_EQ(TLib_Num::CRC8_Of_Data(ConstMemBlock(check), 9), 0x0B);
    // A count beyond the block is refused instead of read past it.
    EXPECT_THROW(TLib_Num::CRC16_Of_Data(ConstMemBlock(check), 10), Exception);
    EXPECT_THROW(TLib_Num::CRC8_Of_Data(ConstMemBlock(check), 10), Exception);
}

TEST(KV61RTLibNum, WholeNumbersInByteArrays)
{
    EXPECT_EQ(TLib_Num::CardinalToByteAr(0x1234, 2), KV61RTBytes("1234"));
    EXPECT_EQ(TLib_Num::CardinalToAr(0x1234, false, 3), KV61RTBytes("341200"));
    EXPECT_EQ(TLib_Num::ByteArToCardinal(KV61RTBytes("1234")), 0x1234u);
    quint32 c = 7;
    EXPECT_FALSE(TLib_Num::TryByteArToCardinal(KV61RTBytes("0102030405"), c));
    EXPECT_EQ(c, 7u);
    const qint64 v = Q_INT64_C(0x0102030405060708);
    EXPECT_EQ(TLib_Num::Int64ToByteAr(v, 8), KV61RTBytes("0102030405060708"));
    EXPECT_EQ(TLib_Num::ByteArToInt64(TLib_Num::Int64ToByteAr(-2, 8)), -2);
    EXPECT_EQ(TLib_Num::ByteFromCardinal(0xA1B2C3D4, 1), 0xC3);
}

TEST(KV61RTLibNum, FixedPointNumbers)
{
    EXPECT_DOUBLE_EQ(TLib_Num::ByteArToReal(KV61RTBytes("0C80"), 1, 1, 0, true), 12.5);
    EXPECT_DOUBLE_EQ(TLib_Num::ByteArToReal(KV61RTBytes("8C80"), 1, 1, 0, true), -12.5);
    EXPECT_EQ(TLib_Num::RealToByteAr(12.5, 1, 1, 0, true), KV61RTBytes("0C80"));
    EXPECT_EQ(TLib_Num::RealToByteAr(-12.5, 1, 1, 0, true), KV61RTBytes("8C80"));
    EXPECT_EQ(TLib_Num::RealToByteAr(0, 2, 2, 0, true), KV61RTBytes("00000000"));
    // A fraction that rounds up to a whole one carries into the integer part.
    EXPECT_EQ(TLib_Num::RealToByteAr(12.999, 1, 1, 0, true), KV61RTBytes("0D00"));
    EXPECT_EQ(TLib_Num::RealToByteAr(65535, 2, 0, 0, false), KV61RTBytes("FFFF"));
    try {
        TLib_Num::RealToByteAr(300, 1, 0, 0, false);
        FAIL() << "300 in one byte must not be written as 44";
    } catch (const KV61RT::TRangeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Value 300 does not fit 1 integer byte(s)"));
    }
    try {
        TLib_Num::ByteArToReal(KV61RTBytes("0C8000"), 2, 2, 0, true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Length of data byte array error"));
    }
}

TEST(KV61RTLibNum, BitsOfByteArrays)
{
    const QByteArray bytes = KV61RTBytes("0180");
    struct Case
    {
        int bit;
        bool hiFirst;
        bool expected;
    };
    for (const Case& c : {Case{0, false, true}, Case{0, true, false}, Case{15, false, true},
                          Case{15, true, false}, Case{8, true, true}, Case{7, true, true}})
        EXPECT_EQ(TLib_Num::BitFromAr(bytes, c.bit, c.hiFirst), c.expected) << c.bit << " " << c.hiFirst;
    try {
        TLib_Num::BitFromAr(bytes, 16, false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("BitNum error"));
    }
    EXPECT_THROW(TLib_Num::BitFromByte(0xFF, 8), Exception);
    EXPECT_THROW(TLib_Num::BitFromBits(ConstMemBlock(bytes), 3, 0, false), Exception);

    QByteArray empty;
    TLib_Num::WriteBitToAr(empty, 3, true, false);
    EXPECT_TRUE(empty.isEmpty());
    QByteArray two = KV61RTBytes("0000");
    TLib_Num::WriteBitToAr(two, 0, true, true);
    EXPECT_EQ(two, KV61RTBytes("0001"));
    EXPECT_EQ(TLib_Num::BitToAr(two, 9, true, false), KV61RTBytes("0003"));

    QByteArray swapped = KV61RTBytes("010203");
    TLib_Num::SwapBytes(swapped);
    EXPECT_EQ(swapped, KV61RTBytes("020103"));
    const QList<QByteArray> pieces = TLib_Num::SplitArray(QByteArray(10, '\0'), 4);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].size(), 4);
    EXPECT_EQ(pieces[1].size(), 4);
    EXPECT_EQ(pieces[2].size(), 2);
}

TEST(KV61RTLibNum, DecimalCountsAndNumberTextsUnderBothSeparators)
{
    EXPECT_EQ(TLib_Num::NumberCountAfterPoint(0.05), 2);
    EXPECT_EQ(TLib_Num::NumberCountAfterPoint(0.001), 3);
    EXPECT_EQ(TLib_Num::NumberCountAfterPoint(12), 0);
    EXPECT_EQ(TLib_Num::NumberCountBeforPoint(123.4), 3);
    EXPECT_EQ(TLib_Num::NumberCountBeforPoint(0.5), 0);
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        KV61RTDecimalScope scope(sep);
        double v = -1;
        EXPECT_TRUE(TLib_Num::ConvertStrToValue(QStringLiteral("1,5"), &v));
        EXPECT_DOUBLE_EQ(v, 1.5);
        EXPECT_TRUE(TLib_Num::ConvertStrToValue(QStringLiteral("1.5"), &v));
        EXPECT_DOUBLE_EQ(v, 1.5);
        EXPECT_FALSE(TLib_Num::ConvertStrToValue(QStringLiteral("1,5x"), &v));
        EXPECT_EQ(v, 0);
    }
}

TEST(KV61RTLibStr, HexTextsAndByteTexts)
{
    EXPECT_EQ(TKV61RT_Lib_Str::HexStrToByteAr(QStringLiteral("$0102"), true), KV61RTBytes("0102"));
    EXPECT_EQ(TKV61RT_Lib_Str::HexStrToByteAr(QStringLiteral("$0102"), false), KV61RTBytes("0201"));
    EXPECT_TRUE(TKV61RT_Lib_Str::HexStrToByteAr(QStringLiteral("$010"), true).isEmpty());
    EXPECT_TRUE(TKV61RT_Lib_Str::HexStrToByteAr(QStringLiteral("0102"), true).isEmpty());
    try {
        TKV61RT_Lib_Str::HexStrToByteAr(QStringLiteral("$0G"), true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }
    EXPECT_EQ(TKV61RT_Lib_Str::DataToHexStr(KV61RTBytes("0C80")), QStringLiteral("$0C80"));
    EXPECT_EQ(TKV61RT_Lib_Str::DataToStr(KV61RTBytes("0C80"), QStringLiteral("["), QStringLiteral(","),
                                         QStringLiteral("]"), true),
              QStringLiteral("[0C,80]"));
    EXPECT_EQ(TKV61RT_Lib_Str::DataToStr(KV61RTBytes("0C80")), QStringLiteral("12128"));
    const QByteArray ascii("AB\xC0", 3);
    EXPECT_EQ(TKV61RT_Lib_Str::DataToStr(ConstMemBlock(ascii), 3), QStringLiteral("AB?"));
    EXPECT_THROW(TKV61RT_Lib_Str::DataToStr(ConstMemBlock(ascii), 4), Exception);
}

TEST(KV61RTLibStr, BitNamesAndCodePage)
{
    EXPECT_EQ(TKV61RT_Lib_Str::GetBitName(QStringLiteral("Mode[En]")), QStringLiteral("En"));
    EXPECT_EQ(TKV61RT_Lib_Str::GetBitName(QStringLiteral("Mode")), QStringLiteral("-"));
    EXPECT_EQ(TKV61RT_Lib_Str::DelBitName(QStringLiteral("Mode[En]")), QStringLiteral("Mode"));
    EXPECT_EQ(TKV61RT_Lib_Str::DelBitName(QStringLiteral("Mode")), QString());
    QString name = QStringLiteral("Mode[En]");
    EXPECT_EQ(TKV61RT_Lib_Str::ExtractBitName(name), QStringLiteral("En"));
    EXPECT_EQ(name, QStringLiteral("Mode"));
    EXPECT_EQ(TKV61RT_Lib_Str::ANSIStrToByteAr(QStringLiteral("Ток")), KV61RTBytes("D2EEEA"));
    EXPECT_EQ(TKV61RT_Lib_Str::ByteArToANSIStr(KV61RTBytes("D2EEEA")), QStringLiteral("Ток"));
}

TEST(KV61RTLibStr, StringDictionary)
{
    KV61RT::TStrStrDictionary dic;
    dic.LoadFromStr(QStringLiteral("a=1\r\nb=2"));
    EXPECT_EQ(dic.Transform(QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(dic.Transform(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(dic.Transform(7, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_THROW(dic.LoadFromStr(QStringLiteral("a=1\r\na=2")), Exception);
}

TEST(KV61RTLibCnst, BufferLimitIgnoresTooSmallValues)
{
    KV61RT::SetMaxBufSize(30);
    EXPECT_EQ(KV61RT::MaxBufSize(), 240);
    KV61RT::SetMaxBufSize(128);
    EXPECT_EQ(KV61RT::MaxBufSize(), 128);
    KV61RT::SetMaxBufSize(240);
}

} // namespace
