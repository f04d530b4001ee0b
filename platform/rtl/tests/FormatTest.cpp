#include "Format.h"
#include "Exception.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct FormatCase
{
    const char* format;
    std::vector<TVarRec> args;
    const char* expected;
};

TFormatSettings Dot()
{
    TFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.CurrencyString = QStringLiteral("$");
    return s;
}

} // namespace

TEST(Format, FollowsThePlatformSpecifiers)
{
    const std::vector<FormatCase> cases = {
        {"%d", {42}, "42"},
        {"%d", {-42}, "-42"},
        {"%.4d", {7}, "0007"},
        {"%.4d", {-7}, "-0007"},
        {"%5d|%-5d|", {3, 4}, "    3|4    |"},
        {"%d", {std::numeric_limits<qint64>::min()}, "-9223372036854775808"},
        {"%u", {-1}, "4294967295"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {qint64(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%s and %s", {"a", QStringLiteral("б")}, "a and б"},
        {"%.2s", {"abc"}, "ab"},
        {"%S < %S", {"-", "-"}, "- < -"},
        {"[%-4s][%4s]", {"ab", "cd"}, "[ab  ][  cd]"},
        {"100%%", {}, "100%"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d|%-*d|%.*f", {4, 1, 3, 2, 1, 2.25}, "   1|2  |2.3"},
        {"%f", {3.14159}, "3.14"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {0.125}, "0.13"},
        {"%.2f", {1.005}, "1.00"},
        {"%.2f", {-0.001}, "0.00"},
        {"%.3f", {-1.5}, "-1.500"},
        {"%7.4f", {3.14159265}, " 3.1416"},
        {"%6.2f%%", {99.999}, "100.00%"},
        {"%.1f", {1e20}, "1E020"},
        {"%e", {1234.5}, "1.23450000000000E+003"},
        {"%.3e", {-0.000123456}, "-1.23E-004"},
        {"%e", {0.0}, "0.00000000000000E+000"},
        {"%g", {2.0}, "2"},
        {"%g", {123.456}, "123.456"},
        {"%g", {0.1}, "0.1"},
        {"%g", {1.0 / 3}, "0.333333333333333"},
        {"%.3g", {123456789.0}, "1.23E008"},
        {"%g", {1.5e-6}, "1.5E-006"},
        {"%g", {0.0}, "0"},
        {"%.2g", {9.99}, "10"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%.0n", {-999.5}, "-1,000"},
        {"%m", {-12.5}, "($12.50)"},
        {"%f|%g", {std::numeric_limits<double>::infinity(), std::nan("")}, "INF|NAN"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args, Dot()), QString::fromUtf8(c.expected))
            << c.format;
}

TEST(Format, UsesTheSettingsDecimalSeparator)
{
    TFormatSettings comma = Dot();
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u' ';
    EXPECT_EQ(Format(QStringLiteral("%.2f"), {2.5}, comma), QStringLiteral("2,50"));
    EXPECT_EQ(Format(QStringLiteral("%e"), {2.5}, comma), QStringLiteral("2,50000000000000E+000"));
    EXPECT_EQ(Format(QStringLiteral("%g"), {2.5}, comma), QStringLiteral("2,5"));
    EXPECT_EQ(Format(QStringLiteral("%n"), {12345.0}, comma), QStringLiteral("12 345,00"));
}

TEST(Format, MismatchOrMissingArgumentRaisesTheConversionError)
{
    const std::vector<FormatCase> cases = {
        {"%d", {1.5}, nullptr},     {"%d", {"7"}, nullptr},       {"%s", {7}, nullptr},
        {"%f", {7}, nullptr},       {"%d %d", {1}, nullptr},      {"%2:d", {1, 2}, nullptr},
        {"%", {1}, nullptr},        {"%5", {1}, nullptr},         {"%q", {1}, nullptr},
        {"%*d", {"x", 1}, nullptr}, {"%99999999d", {1}, nullptr},
    };
    for (const FormatCase& c : cases) {
        try {
            Format(QString::fromUtf8(c.format), c.args, Dot());
            ADD_FAILURE() << c.format << " did not raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Format '%1' invalid or incompatible with argument").arg(c.format));
        }
    }
}

TEST(Format, DefaultSettingsAreTheProcessWideOnes)
{
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u',';
    const QString text = Format(QStringLiteral("%.1f"), {0.5});
    FormatSettings = saved;
    EXPECT_EQ(text, QStringLiteral("0,5"));
}
