#include "MBExceptions.h"
#include "ModbusTestSupport.h"
#include "TMBLib.h"
#include "TStrings.h"

#include "TestExceptions.h"

#include <QDateTime>
#include <cmath>

namespace {

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new PointDecimalSeparator);

} // namespace

TEST(MBLibBits, NumberedFromTheLastByteWithHiFirst)
{
    const TBytes data = B({0x01, 0x80});
    struct Case
    {
        int bit;
        bool hiFirst;
        bool expected;
    };
    for (const Case& c :
         {Case{7, true, true}, Case{0, true, false}, Case{8, true, true}, Case{15, true, false},
          Case{0, false, true}, Case{15, false, true}, Case{7, false, false}})
        EXPECT_EQ(TMBLib::BitFromAr(data, c.bit, c.hiFirst), c.expected) << c.bit << " " << c.hiFirst;
    EXPECT_EQ(ExceptionText([&] { TMBLib::BitFromAr(data, 16, true); }), "BitNum error");
    EXPECT_EQ(ExceptionText([&] { TMBLib::BitFromAr(data, -1, true); }), "BitNum error");
    EXPECT_EQ(ExceptionText([] { TMBLib::BitFromWord(0xFFFF, 16); }), "BitNum error");
    EXPECT_EQ(ExceptionText([] { TMBLib::BitFromByte(0xFF, 8); }), "BitNum error");
    EXPECT_EQ(ExceptionText([] { TMBLib::BitToCardinal(0, 32, true); }), "BitNum error");

    EXPECT_EQ(TMBLib::BitToCardinal(0x10, 4, true), 0x10u);
    EXPECT_EQ(TMBLib::BitToCardinal(0x10, 4, false), 0u);
    EXPECT_EQ(TMBLib::BitToByte(0x00, 7, true), 0x80);

    TBytes target = B({0x00, 0x00});
    TMBLib::BitToAr(target, 9, true, true); // bit 1 of the first byte
    EXPECT_EQ(target, B({0x02, 0x00}));
    TMBLib::BitCopy(B({0x80}), target, 7, 0, true);
    EXPECT_EQ(target, B({0x02, 0x01}));
    TBytes empty;
    EXPECT_TRUE(TMBLib::BitToAr(empty, 40, true, true).isEmpty());

    EXPECT_EQ(TMBLib::ByteToBinStr(0x01), "10000000");
    EXPECT_EQ(TMBLib::ByteArToBinStr(B({0x01, 0x80}), true), "0000000110000000");
}

TEST(MBLibHex, TextsBothWays)
{
    EXPECT_EQ(TMBLib::ByteArToHexStr(B({0x12, 0x34})), "$3412");
    EXPECT_EQ(TMBLib::ByteArrayToHexStr(B({0x12, 0x34}), true), "$1234");
    EXPECT_EQ(TMBLib::ByteArToHexStrSmooth(B({0x01, 0xA0})), "$01 $A0");

    EXPECT_EQ(TMBLib::HexStrToByteAr("$1234"), B({0x34, 0x12}));
    EXPECT_EQ(TMBLib::HexStrToByteArray("$1234", true), B({0x12, 0x34}));
    EXPECT_EQ(TMBLib::HexStrToByteAr("$ab"), B({0xAB}));
    for (const char* bad : {"$123", "1234", ""})
        EXPECT_TRUE(TMBLib::HexStrToByteAr(QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_THROW(TMBLib::HexStrToByteAr("$12zz"), Exception);

    EXPECT_EQ(TMBLib::HexStrToByteArSep("$0A;zz;1F", u';'), B({0x0A, 0x1F}));
    EXPECT_EQ(TMBLib::HexStrToByteArSep("$1FF;;$", u';'), B({0xFF}));
}

TEST(MBLibFixedPoint, Reading)
{
    struct Case
    {
        TBytes data;
        int intPart, realPart, first;
        bool isSigned;
        double expected;
    };
    const Case cases[] = {
        {B({0x02, 0x80}), 1, 1, 0, false, 2.5},
        {B({0x00, 0x02, 0x80}), 1, 1, 1, false, 2.5},
        {B({0x82, 0x80}), 1, 1, 0, true, -2.5},
        {B({0xFF}), 1, 0, 0, true, -1},
        {B({0xFF, 0x9C}), 2, 0, 0, true, -100},
        {B({0xFF, 0xFF, 0xFF, 0xFE}), 4, 0, 0, true, -2},
        {B({0xFF, 0xFF, 0xFE}), 3, 0, 0, true, 16777214},
        {B({0x80, 0x00, 0x00, 0x00, 0x00, 0x01}), 6, 0, 0, true, -1}, // sign and magnitude above 4 bytes
        {B({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}), 8, 0, 0, false, 72623859790382856.0},
    };
    for (const Case& c : cases) {
        const double v = c.isSigned ? TMBLib::ByteArToSignedReal(c.data, c.intPart, c.realPart, c.first)
                                    : TMBLib::ByteArToReal(c.data, c.intPart, c.realPart, c.first);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.data.toHex().constData();
    }

    // The bytes asked for must all be inside the data, and more than 8 would overflow the reading.
    const QString error = "Length of data byte array error";
    EXPECT_EQ(ExceptionText([] { TMBLib::ByteArToReal(B({0x00, 0x02, 0x80}), 1, 1, 2); }), error);
    EXPECT_EQ(ExceptionText([] { TMBLib::ByteArToReal(B({0x02}), 1, 1, 0); }), error);
    EXPECT_EQ(ExceptionText([] { TMBLib::ByteArToReal(B({0x02, 0x80}), 1, 1, -1); }), error);
    EXPECT_EQ(ExceptionText([] { TMBLib::ByteArToSignedReal(B({0x82, 0x80}), 1, 1, 1); }), error);
    EXPECT_EQ(ExceptionText([] { TMBLib::ByteArToReal(TBytes(12, '\0'), 6, 3, 0); }), error);
}

TEST(MBLibFixedPoint, Writing)
{
    struct Case
    {
        double value;
        int intPart, realPart;
        TBytes expected;
    };
    const Case cases[] = {
        {2.5, 1, 1, B({0x02, 0x80})},
        {0.3, 1, 1, B({0x00, 0x4D})},   // 76.8 -> 77
        {0.29, 0, 1, B({0x4B})},        // 74.24 -> 75: above 0.1 rounds up
        {0.1, 0, 1, B({0x1A})},         // 25.6 -> 26
        {2.999, 1, 1, B({0x03, 0x00})}, // the rounded fraction carries into the integer part
        {3.9999, 1, 1, B({0x04, 0x00})},
        {1000, 2, 0, B({0x03, 0xE8})},
        {4294967295.0, 4, 0, B({0xFF, 0xFF, 0xFF, 0xFF})},
        {7, 6, 0, B({0, 0, 0, 0, 0, 7})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMBLib::RealToByteAr(c.value, c.intPart, c.realPart), c.expected) << c.value;

    EXPECT_EQ(ExceptionText([] { TMBLib::RealToByteAr(-0.5, 1, 1); }),
              QStringLiteral("Отрицательные числа не поддерживаются."));
    // Values that do not fit their integer bytes are refused rather than written as another value.
    EXPECT_EQ(ExceptionText([] { TMBLib::RealToByteAr(300, 1, 0); }),
              "RealToByteAr: 300 does not fit 1 integer byte(s)");
    for (double v : {255.999, 65536.0, 4294967296.0, double(INFINITY), double(NAN)}) {
        const int bytes = v < 300 ? 1 : (v < 70000 ? 2 : 4);
        EXPECT_THROW(TMBLib::RealToByteAr(v, bytes, 1), TOutBoundException) << v;
    }
    EXPECT_THROW(TMBLib::RealToByteAr(1, 0, 1), TOutBoundException);
}

TEST(MBLibNumbers, IntegersAndTimeStamps)
{
    EXPECT_EQ(TMBLib::ByteArToCardinal(B({0x01, 0x02, 0x03, 0x04, 0x05})), 0x01020304u);
    EXPECT_EQ(TMBLib::ByteArToInt64(B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE})), -2);
    EXPECT_EQ(TMBLib::CardinalToAr(0x01020304, true), B({1, 2, 3, 4}));
    EXPECT_EQ(TMBLib::CardinalToAr(0x01020304, false), B({4, 3, 2, 1}));
    EXPECT_EQ(TMBLib::ByteFromCardinal(0x01020304, 3), 1);
    EXPECT_EQ(TMBLib::ByteFromCardinal(0x01020304, 4), 0);
    EXPECT_EQ(TMBLib::CorrectIntValue(0xFF80, 1), -128);
    EXPECT_EQ(TMBLib::CorrectIntValue(0xFF80, 2), -128);
    EXPECT_EQ(TMBLib::CorrectIntValue(0xFF80, 3), 0xFF80);

    TBytes reversed;
    TMBLib::ReverseBytes(B({1, 2, 3, 4}), reversed, 3);
    EXPECT_EQ(reversed, B({3, 2, 1}));
    EXPECT_THROW(TMBLib::ReverseBytes(B({1, 2}), reversed, 3), Exception);

    const QDateTime stamp(QDate(2025, 1, 31), QTime(23, 59, 58, 500));
    EXPECT_EQ(DateTimeToQDateTime(TMBLib::DateTimeToValue(B({25, 1, 31, 23, 59, 58, 0x01, 0xF4}))), stamp);
    EXPECT_EQ(DateTimeToQDateTime(TMBLib::DateTimeToValue(B({25, 1, 31, 23, 59, 58, 50}))), stamp);
    EXPECT_EQ(TMBLib::DateTimeToValue(B({25, 1, 31, 23, 59, 58})), 0);
    EXPECT_THROW(TMBLib::DateTimeToValue(B({25, 2, 30, 0, 0, 0, 0})), Exception);
    EXPECT_THROW(TMBLib::DateTimeToValue(B({25, 1, 1, 0, 0, 0, 0x03, 0xE8})), Exception); // 1000 ms
}

TEST(MBLibMasks, Expansion)
{
    const auto decode = [](const QString& mask, int chanel = -1, const QString& chanelMask = "%d") {
        return TMBLib::RegNameDecode(mask, "%", "|", "!", chanel, chanelMask);
    };
    const QStringList di = decode("UseNameAlg_DI%|1|44|2");
    ASSERT_EQ(di.size(), 44);
    EXPECT_EQ(di.first(), "UseNameAlg_DI01");
    EXPECT_EQ(di[9], "UseNameAlg_DI10");
    EXPECT_EQ(di.last(), "UseNameAlg_DI44");
    EXPECT_EQ(decode("UseNameAlg_ZMN%|1|4"),
              QStringList({"UseNameAlg_ZMN1", "UseNameAlg_ZMN2", "UseNameAlg_ZMN3", "UseNameAlg_ZMN4"}));
    const QStringList bits = decode("[%]|2|15");
    ASSERT_EQ(bits.size(), 14);
    EXPECT_EQ(bits.first(), "[2]");
    EXPECT_EQ(bits.last(), "[15]");

    EXPECT_EQ(decode("UST_GRP!_ToAI_DT_It0", 2), QStringList{"UST_GRP2_ToAI_DT_It0"});
    EXPECT_EQ(decode("UST_GRP!_ToAI_DT_It0", -1), QStringList{"UST_GRP!_ToAI_DT_It0"});
    EXPECT_EQ(decode("VD!_DI", 3, "%.2d"), QStringList{"VD03_DI"});
    EXPECT_EQ(decode("G!_MTZ%|1|2", 4), QStringList({"G4_MTZ1", "G4_MTZ2"}));

    EXPECT_EQ(ExceptionText([&] { decode("A%|1"); }),
              "TMBLib.RegNameDecode - Wrong format of register name mask");
    EXPECT_EQ(ExceptionText([&] { decode("A%|1|2|3|4"); }),
              "TMBLib.RegNameDecode - Wrong format of register name mask");
    EXPECT_TRUE(decode("A%|5|3").isEmpty());
    try {
        decode("A%|x|3");
        ADD_FAILURE() << "no conversion error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }

    EXPECT_EQ(TMBLib::RegStrDynArDecode({"A!", "B%|1|2"}, 7, "%d"), QStringList({"A7", "B1", "B2"}));
    TStringList list;
    list.SetText("X%|1|2\r\nY");
    TMBLib::RegNameListDecode(&list, "%", "|");
    EXPECT_EQ(list.ToStringList(), QStringList({"X1", "X2", "Y"}));
    TMBLib::RegNameListDecode(nullptr, "%", "|");
}

TEST(MBLibMasks, NameParts)
{
    EXPECT_EQ(TMBLib::DeleteBitFromRegName("MODE[3]"), "MODE");
    EXPECT_EQ(TMBLib::DeleteBitFromRegName("MODE[3"), "MODE[3");
    EXPECT_EQ(TMBLib::BitValueFromRegName("MODE[3]"), 3);
    EXPECT_EQ(TMBLib::BitValueFromRegName("MODE"), -1);
    EXPECT_EQ(TMBLib::BitValueFromRegName("MODE[x]"), -1);
    EXPECT_EQ(TMBLib::DeleteMaskFromRegName("A{m}B"), "AB");
    EXPECT_EQ(TMBLib::DeleteCountMaskFromRegName("A%|1|4"), "A%");
}

TEST(MBLibTexts, AnsiTextAndStringArrays)
{
    EXPECT_EQ(TMBLib::ByteArToStr(B({0xCF, 0xD0, 0xC8, 0xC2, 0xC5, 0xD2})), QStringLiteral("ПРИВЕТ"));
    EXPECT_EQ(TMBLib::ByteArToStr(B({0xCF, 0xD0, 0xC8}), 2), QStringLiteral("ПР"));
    EXPECT_EQ(TMBLib::WordToChar(0xCFD0), QStringLiteral("ПР"));

    EXPECT_EQ(TMBLib::StringDynArrToString({"a", "b"}, ", "), "a, b");
    EXPECT_EQ(TMBLib::StringDynArrToString({}, ", "), "");
    EXPECT_EQ(TMBLib::DelStrFromStrDynAr({"a", "b", "A", "a"}, "a"), QStringList({"b", "A"}));
    TStringList list;
    TMBLib::StrDynArrayToList(&list, {"x", "", "y"}, true);
    EXPECT_EQ(TMBLib::ListToStrDynArray(&list), QStringList({"x", "y"}));
}
