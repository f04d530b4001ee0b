/*
 * Checks conversions between text and numbers, bytes, bit strings, handles, dates and a quoted
 * code notation. Most cases pair an input with its exact result; failing input is checked for what
 * it leaves in the output variable and for whether it raises. Several converters are run in both
 * directions, so a change to one side has to be matched on the other. Two tests alter process-wide
 * settings, the date format and the object handle function, and put them back before they end.
 */
#include "TConvertUtils.h"
#include "DateUtils.h"
#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TMemUtils.h"
#include "TStrings.h"

#include <QRect>
#include <gtest/gtest.h>

namespace {

// The cast to char lets values above 127 be written as plain integers, and zero bytes are kept
// because the array is built by appending.
TBytes Bytes(std::initializer_list<int> values)
{
    TBytes r;
    for (int v : values)
        r.append(char(v));
    return r;
}

} // namespace

TEST(TConvertUtils, FloatsTakeTheFirstCommaAsDecimalPoint)
{
    double v = -1;
    EXPECT_TRUE(TConvertUtils::TryStrToFloat("3,5", &v));
    EXPECT_DOUBLE_EQ(v, 3.5);
    EXPECT_TRUE(TConvertUtils::TryStrToFloat("3.5", &v));
    EXPECT_DOUBLE_EQ(v, 3.5);
    // Only the first comma turns into a point, so 1,234,5 is read as 1.234,5 and fails. The -1
    // shows that the variable is not written on failure.
    v = -1;
    EXPECT_FALSE(TConvertUtils::TryStrToFloat("1,234,5", &v));
    EXPECT_DOUBLE_EQ(v, -1); // untouched
    try {
        TConvertUtils::TryStrToFloat("1,234,5", &v, true);
        FAIL() << "RaiseError must raise";
    } catch (const Exception& e) {
        // The message quotes the text as it was passed in, not the one with the comma replaced.
        EXPECT_EQ(e.Message(), "Conversion to float error in: 1,234,5");
    }
    // The query list's reader of the same rule never raises: the two stay apart.
    EXPECT_NO_THROW(EXPECT_FALSE(QueryList::TryStrToFloat("1,234,5", &v)));

    // Unlike the plain version, this one does write on failure: the variable gets the default.
    EXPECT_FALSE(TConvertUtils::TryStrToFloatEx("x", v, 7.5));
    EXPECT_DOUBLE_EQ(v, 7.5);
    int i = 0;
    // The dollar sign marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_TRUE(TConvertUtils::TryStrToInt("$1F", &i));
    EXPECT_EQ(i, 31);
    EXPECT_THROW(TConvertUtils::TryStrToInt("1.5", &i, true), Exception);
    qint64 big = 0;
    EXPECT_TRUE(TConvertUtils::TryStrToInt64("9000000000", &big));
    EXPECT_EQ(big, 9000000000LL);
}

TEST(TConvertUtils, TruthValues)
{
    struct Case
    {
        const char* text;
        qint8 boolAsInt;
        bool ok;
        bool value;
    };
    // The mode selects the accepted notation: 0 takes the words, 1 takes the digits, and -1 takes
    // both. The words are case-sensitive, so lower-case true fails even with -1.
    for (const Case& c :
         {Case{"true", -1, false, false}, Case{"True", 0, true, true}, Case{"False", -1, true, false},
          Case{"1", 0, false, false}, Case{"1", -1, true, true}, Case{"1", 1, true, true},
          Case{"True", 1, false, false}, Case{"0", 1, true, false}}) {
        // Starts as the opposite of the expected value, so a result that was never written is
        // noticed.
        bool res = !c.value;
        EXPECT_EQ(TConvertUtils::TryStrToBool(c.text, &res, false, c.boolAsInt), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(res, c.value) << c.text;
    }
    EXPECT_THROW(TConvertUtils::TryStrToBool("yes", nullptr, true), Exception);
}

TEST(TConvertUtils, FloatZerosAndRanges)
{
    // Trailing zeros go from the fraction, and the separator goes with them if nothing remains:
    // 1,000 becomes 1. A number without a separator keeps its zeros, as 100 does, and an exponent
    // is carried over unchanged. The comma is not turned into a point.
    for (const auto& [in, out] :
         std::initializer_list<std::pair<const char*, const char*>>{{"1,2300", "1,23"},
                                                                    {"1,000", "1"},
                                                                    {"2.50e3", "2.5e3"},
                                                                    {"1.500", "1.5"},
                                                                    {"1,500", "1,5"},
                                                                    {"100", "100"},
                                                                    {"10.0E-2", "10E-2"}})
        EXPECT_EQ(TConvertUtils::DeleteFloatZeros(in), out) << in;
    EXPECT_EQ(TConvertUtils::SmartFormatFloat(2.5, "0.000"), "2.5");
    EXPECT_EQ(TConvertUtils::SmartFormatFloat(2, "0.00"), "2");
    // The bounds are reversed on purpose to show the order of the tests: 5 is below the minimum 10
    // and becomes 10, while 12 passes that test and is then cut to the maximum 1.
    EXPECT_DOUBLE_EQ(TConvertUtils::EnsureFloatRange(5, 10, 1), 10); // minimum tested first
    EXPECT_DOUBLE_EQ(TConvertUtils::EnsureFloatRange(12, 10, 1), 1);
    // NaN is neither below nor above a bound, so simple comparisons would let it through; the
    // minimum is expected instead.
    EXPECT_DOUBLE_EQ(TConvertUtils::EnsureFloatRange(std::nan(""), 0, 1), 0);
}

TEST(TConvertUtils, HexAndBinaryTexts)
{
    int notConverted = -1;
    // Conversion stops at the first bad pair. The result keeps its full length with zeros from
    // there on, and the count of 2 includes the valid 34 behind the bad pair.
    EXPECT_EQ(TConvertUtils::HexStrToBytes("12 zz 34", " ", &notConverted), Bytes({0x12, 0, 0}));
    EXPECT_EQ(notConverted, 2);
    // An odd last digit is dropped.
    EXPECT_EQ(TConvertUtils::HexStrToBytes("abC", {}, &notConverted), Bytes({0xAB}));

    // The 0xEE filling shows which bytes were written: with a count of 1 the second stays as it
    // was, although the text holds two.
    std::array<std::uint8_t, 2> dest{0xEE, 0xEE};
    EXPECT_EQ(TConvertUtils::HexStrToDest("$0A0B", "", dest, 1), 1);
    EXPECT_EQ(dest[0], 0x0A);
    EXPECT_EQ(dest[1], 0xEE);
    EXPECT_EQ(TConvertUtils::HexStrToDest("", "", dest, 2), 2); // nothing to convert: the count asked for
    EXPECT_EQ(dest[0], 0x0A);
    EXPECT_THROW(TConvertUtils::HexStrToDest("0102030405", "", dest, 5), Exception);

    // The prefix is put once in front of the whole text, not before the single bytes, and it is
    // there even without any data.
    EXPECT_EQ(TConvertUtils::BytesToHexStr(Bytes({0x12, 0x34, 0x56}), " ", u'$'), "$12 34 56");
    EXPECT_EQ(TConvertUtils::BytesToHexStr(TBytes(), " ", u'$'), "$");
    const TBytes reg = Bytes({0xAB, 0xCD});
    EXPECT_EQ(TConvertUtils::BytesToHexStr(ConstMemBlock(reg), 1), "AB");
    EXPECT_THROW(TConvertUtils::BytesToHexStr(ConstMemBlock(reg), 3), Exception);

    // Bit texts start with the lowest bit, so a leading 1 is 0x01. In the ten-digit text the 1 is
    // at index 9, which is bit 1 of the second byte, 0x02. By the same rule the low four bits of
    // 0xAB, 1011, are written 1101.
    EXPECT_EQ(TConvertUtils::BinStrToBytes("10000000"), Bytes({0x01}));
    EXPECT_EQ(TConvertUtils::BytesToBinStr(Bytes({0x01})), "10000000");
    EXPECT_EQ(TConvertUtils::BinStrToBytes("0000000001"), Bytes({0x00, 0x02}));
    EXPECT_EQ(TConvertUtils::DataToBinStr(ConstMemBlock(reg), 4), "1101");
    EXPECT_THROW(TConvertUtils::DataToBinStr(ConstMemBlock(reg), 17), Exception);
    EXPECT_EQ(TConvertUtils::MixedStrToBytes("0A,t1,FF", u','), Bytes({0x0A, 0x01, 0xFF}));
    // Here the dollar sign is required: without it the result is empty, not a conversion.
    EXPECT_EQ(TMemUtils::StrToBytes("$0A0B"), Bytes({0x0A, 0x0B}));
    EXPECT_TRUE(TMemUtils::StrToBytes("$").isEmpty());
    EXPECT_TRUE(TMemUtils::StrToBytes("0A").isEmpty());
}

TEST(TConvertUtils, EncodingsStayInsideTheirBlocks)
{
    std::array<std::uint8_t, 4> block{9, 9, 9, 9};
    // Three characters are written and counted, and the rest of the four bytes asked for is set to
    // zero.
    EXPECT_EQ(TConvertUtils::ANSI_Bytes("Ток", block, 4), 3);
    EXPECT_EQ(block, (std::array<std::uint8_t, 4>{0xD2, 0xEE, 0xEA, 0}));
    // The count limits the copy: two of six characters go in, and the bytes behind them keep their
    // old contents.
    EXPECT_EQ(TConvertUtils::ASCII_Bytes("abcdef", block, 2), 2);
    EXPECT_EQ(block, (std::array<std::uint8_t, 4>{'a', 'b', 0xEA, 0}));
    EXPECT_EQ(TConvertUtils::ASCII_Bytes("", block, 4), 0);
    EXPECT_EQ(block[0], 'a');
    EXPECT_THROW(TConvertUtils::ASCII_Bytes("abcdef", block, 5), Exception);
    EXPECT_EQ(TConvertUtils::ANSI_String(ConstMemBlock(block), 2), "ab");
    EXPECT_THROW(TConvertUtils::ANSI_String(ConstMemBlock(block), 5), Exception);
    EXPECT_EQ(TConvertUtils::ASCII_String(Bytes({'O', 'K', 0xC0})), "OK?");

    std::array<char16_t, 4> wide{};
    // Four elements hold three characters and the terminating zero, so the exclamation mark is cut
    // off.
    TConvertUtils::Wide_Chars("Ток!", wide, 4);
    EXPECT_EQ(QString::fromUtf16(wide.data()), "Ток");
}

TEST(TConvertUtils, HandlesAndDisplayTexts)
{
    // Handles are shown as 32 bits, so -1 has eight digits, and reading them back restores the
    // sign. Text that is no number gives 0.
    EXPECT_EQ(TConvertUtils::PtrToStr(-1), "$FFFFFFFF");
    EXPECT_EQ(TConvertUtils::PtrToHex(-1), "FFFFFFFF");
    EXPECT_EQ(TConvertUtils::PtrToStr(0x2A), "$0000002A");
    EXPECT_EQ(TConvertUtils::StrToPtr("$FFFFFFFF"), -1);
    EXPECT_EQ(TConvertUtils::StrToPtr("42"), 42);
    EXPECT_EQ(TConvertUtils::StrToPtr("x"), 0);
    EXPECT_EQ(TConvertUtils::BoundsToStr(QRect(10, 20, 30, 40), true), "L: 10; T: 20; W: 30; H: 40");
    // Right and bottom are the sums 10 + 30 and 20 + 40, one more than QRect::right() and bottom()
    // return.
    EXPECT_EQ(TConvertUtils::BoundsToStr(QRect(10, 20, 30, 40), false), "L: 10; T: 20; R: 40; B: 60");
    EXPECT_EQ(TConvertUtils::VisibleToStr(true, true), "V: 1");
    EXPECT_EQ(TConvertUtils::VisibleToStr(false, false), "V: False");
    // frFindNext has no counterpart among the search options and is dropped.
    EXPECT_EQ(TConvertUtils::ConvertFindOptions({frDown, frFindNext, frWholeWord}),
              (TStringSearchOptions{soDown, soWholeWord}));

    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 123);
    // FormatSettings is global, so it is copied here and restored at the end. The separator is set
    // to a dot to show that the slashes in the result do not depend on it.
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DateSeparator = u'.';
    EXPECT_EQ(TConvertUtils::DateTimeStrDef(dt, true, "-"), "05/03/2024,14:07:09.123");
    EXPECT_EQ(TConvertUtils::DateTimeStrDef(dt, false, "-"), "05/03/2024,14:07:09");
    EXPECT_EQ(TConvertUtils::DateTimeStrDef(0, true, "none"), "none");
    FormatSettings = saved;
}

TEST(TConvertUtils, QuotedCodeNotation)
{
    // Printable ASCII stands in quotes; an apostrophe, a control character or a non-ASCII letter
    // is written as # and its decimal code outside them. So the apostrophe is #39 and a line break
    // #13#10.
    EXPECT_EQ(TConvertUtils::Str2Uni(""), "''");
    EXPECT_EQ(TConvertUtils::Str2Uni("It's"), "'It'#39's'");
    EXPECT_EQ(TConvertUtils::Str2Uni("a''b"), "'a'#39#39'b'");
    EXPECT_EQ(TConvertUtils::Str2Uni("a'b\r\n"), "'a'#39'b'#13#10");
    EXPECT_EQ(TConvertUtils::Str2Uni("Ток 5"), "#1058#1086#1082' 5'");
    // Quotes are left off when the text needs no codes. The prefix marks coded text, which is why
    // the reader below decodes @#1078 but returns @abc unchanged.
    EXPECT_EQ(TConvertUtils::Str2UniDeqt("abc", true, QChar()), "abc");
    EXPECT_EQ(TConvertUtils::Str2UniDeqt("ж", true, u'@'), "@#1078");

    EXPECT_EQ(TConvertUtils::Uni2Str("'abc'#1078"), "abcж");
    // A doubled quote inside quotes stands for one. With true the text stays in its quoted form,
    // and a text without quotes passes as it is.
    EXPECT_EQ(TConvertUtils::Uni2Str("'a''b'"), "a'b");
    EXPECT_EQ(TConvertUtils::Uni2Str("'a''b'", true), "'a''b'");
    EXPECT_EQ(TConvertUtils::Uni2Str("abc", true), "abc");
    EXPECT_EQ(TConvertUtils::Uni2Str("'ab'x'cd'"), "ab"); // any other character ends the scan
    // A line break inside an open quote is an error, unlike a stray character outside the quotes.
    EXPECT_THROW(TConvertUtils::Uni2Str("'a\nb'"), Exception);
    EXPECT_EQ(TConvertUtils::Uni2StrPref("@#1078", u'@'), "ж");
    EXPECT_EQ(TConvertUtils::Uni2StrPref("@abc", u'@'), "@abc");
}

TEST(TConvertUtils, LongTextsSpanLinesAndReadBackWhole)
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QChar(u'a' + i % 26);
    TStringList lines;
    // A long text is split after 64 characters with a plus sign at the joint: 100 letters give
    // lines of 64 and 36 below an opening line that holds just the indent.
    TConvertUtils::WriteStr2Uni(text, &lines, "  ");
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], "  ");
    EXPECT_EQ(lines[1], "  '" + text.left(64) + "' +");
    EXPECT_EQ(lines[2], "  '" + text.mid(64) + "'");

    const QString joined = TConvertUtils::Str2Uni(text);
    EXPECT_EQ(TConvertUtils::Uni2Str(joined), text);
    // Stored line by line, with line breaks after the joints.
    EXPECT_EQ(TConvertUtils::Uni2Str(TConvertUtils::Str2Uni(text).replace(" +", " +\r\n")), text);
    // The 70 letters are written as codes, so here the joints fall between codes instead of inside
    // quoted text.
    const QString mixed = QString(70, u'ж') + "'end";
    EXPECT_EQ(TConvertUtils::Uni2Str(TConvertUtils::Str2Uni(mixed)), mixed);

    TStringList src, coded, back;
    src.Add(text);
    src.Add("It's");
    TConvertUtils::SaveToUni(&src, &coded, QString());
    EXPECT_EQ(coded.Count(), 4);
    // The list is refilled with one whole text per entry before loading. Loaded entries keep their
    // outer quotes, and the apostrophe comes back doubled.
    coded.Clear();
    coded.Add(joined);
    coded.Add("'It'#39's'");
    TConvertUtils::LoadFromUni(&coded, &back);
    EXPECT_EQ(back.ToStringList(), QStringList({"'" + text + "'", "'It''s'"}));
}

TEST(TConvertUtils, ObjectAndControlArrays)
{
    TObject a, b;
    EXPECT_EQ(TConvertUtils::ObjArrayToStringArray({&a, &b}, [&](TObject* o) { return o == &a ? "A" : "B"; }),
              QStringList({"A", "B"}));
    // The function is shared by later calls and captures the local a by reference, so it is
    // cleared before the test ends.
    TConvertUtils::SetObjectHandleFunc([&](const TObject* o) { return o == &a ? 7 : 8; });
    // The function would answer 8 for a null pointer, so the 0 shows that a null entry is handled
    // without calling it.
    EXPECT_EQ(TConvertUtils::ObjArrayToStringArray({&b, nullptr, &a}), QStringList({"8", "0", "7"}));
    TConvertUtils::SetObjectHandleFunc(nullptr);

    QObject x, y, z;
    // A rejected object leaves a null in its place, so the result keeps the length and positions
    // of the input.
    const QList<QObject*> comps =
        TConvertUtils::CtlArrayToCompArray({&x, &y, &z}, [&](QObject* o) { return o != &y; });
    EXPECT_EQ(comps, (QList<QObject*>{&x, nullptr, &z}));
}
